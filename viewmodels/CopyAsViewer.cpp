/*
 * Fills the Copy as menus and copies the last expression result in a chosen format. The
 * constructor sorts the table of copy formats once into an integer list and a float list.
 * ResultText makes every check and answers a failed one with the empty text, which CopyResult
 * takes as the sign to leave the clipboard as it is.
 */
#include "viewmodels/CopyAsViewer.h"

#include "core/CopyFormats.h"
#include "viewmodels/ExpressionViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantMap>

namespace Tarnix::Viewer {

using CalcHelper::CopyFormatInfo;
using CalcHelper::ExpNumber;

CopyAsViewer& CopyAsViewer::Instance() {
    static CopyAsViewer* s_instance = new CopyAsViewer(); // lives as long as the process
    return *s_instance;
}

CopyAsViewer::CopyAsViewer() {
    for (const CopyFormatInfo& f : CalcHelper::CopyFormats()) {
        const QVariantMap entry{{QStringLiteral("name"), QString::fromLatin1(f.Name.data(), f.Name.size())},
                                {QStringLiteral("label"), QString::fromUtf8(f.Label.data(), f.Label.size())}};
        // The two flags are tested separately, so a format that suits both kinds is listed in both
        // menus.
        if (f.ForInteger) _integer.append(entry);
        if (f.ForFloat) _float.append(entry);
    }
}

QString CopyAsViewer::ResultText(int form, const QString& format) const {
    const ExpNumber& r = ExpressionViewer::LastResult();
    const CopyFormatInfo* info = CalcHelper::FindCopyFormat(format.toStdString());
    // The range test has to precede the cast to ResultForm below.
    if (r.HasMessage() || info == nullptr || form < 0 || form > 6) return {};
    const CalcHelper::CopySource source =
        CalcHelper::ResultFormSource(r.ValueBuffer(), ExpNumber::NumSize(), ExpNumber::Signed(),
                                     static_cast<CalcHelper::ResultForm>(form));
    return QString::fromStdString(CalcHelper::FormatCopy(info->Format, source));
}

void CopyAsViewer::CopyResult(int form, const QString& format) const {
    const QString text = ResultText(form, format);
    if (text.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

} // namespace Tarnix::Viewer
