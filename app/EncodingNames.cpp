/*
 * Builds one list of code pages for QML, each entry with its number, name and display text, and
 * finds a code page's position in it; list and search both follow the order of AllEncodings, so an
 * index from one fits the other.
 */
#include "EncodingNames.h"

#include "encoding/Encoding.h"
#include "encoding/EncodingNameConverter.h"

#include <QJSEngine>
#include <QString>
#include <QVariantMap>

namespace Tarnix {

EncodingNames& EncodingNames::Instance()
{
    // Allocated once and never deleted, so it outlives any engine that was handed it.
    static EncodingNames* instance = new EncodingNames();
    return *instance;
}

EncodingNames* EncodingNames::create(QQmlEngine*, QJSEngine*)
{
    EncodingNames* instance = &Instance();
    // Without this the QML engine could take ownership and delete the shared instance.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

EncodingNames::EncodingNames()
{
    const auto& encodings = CalcHelper::AllEncodings();
    const auto names = CalcHelper::EncodingNameConverter(encodings);
    _items.reserve(static_cast<qsizetype>(encodings.size()));
    // names[i] is paired with encodings[i] by position alone.
    for (std::size_t i = 0; i < encodings.size(); ++i) {
        const QString name = QString::fromLatin1(names[i].data(), static_cast<qsizetype>(names[i].size()));
        const int cp = encodings[i].CodePage;
        _items.append(QVariantMap{
            {QStringLiteral("codePage"), cp},
            {QStringLiteral("webName"), name},
            {QStringLiteral("text"), QStringLiteral("%1 (%2)").arg(name).arg(cp)},
        });
    }
}

int EncodingNames::IndexOf(int codePage) const
{
    const auto& encodings = CalcHelper::AllEncodings();
    for (std::size_t i = 0; i < encodings.size(); ++i) {
        if (encodings[i].CodePage == codePage) return static_cast<int>(i);
    }
    // No entry has this code page; a match in the third entry would have returned 2.
    return -1;
}

} // namespace Tarnix
