#pragma once
// Shared pieces of the view-model tests: a recorder of change notifications across several view
// models, and a reset of the process-wide state to the start state through the public interface.
#include "viewmodels/BitPad1.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/NumberTypeViewer.h"
#include "viewmodels/ScannerHooks.h"
#include "viewmodels/VarViewer.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace Tarnix::Testing {

// Records "<tag>.<name>" for every PropertyChanged of the watched objects, in order. Take() also
// checks that each watched NOTIFY signal fired exactly as often as the names that belong to it.
class Recorder {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() {
        for (const QMetaObject::Connection& c : _connections) QObject::disconnect(c);
    }

    void Watch(Viewer::ViewModelBase* object, const QString& tag) {
        Watched w;
        w.object = object;
        w.tag = tag;
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.hasNotifySignal()) continue;
            const int signal = p.notifySignalIndex();
            w.signalOf[QString::fromLatin1(p.name())] = signal;
            if (w.spies.count(signal) == 0) w.spies[signal] = std::make_unique<QSignalSpy>(object, p.notifySignal());
        }
        _watched.push_back(std::move(w));
        _connections.push_back(QObject::connect(object, &Viewer::ViewModelBase::PropertyChanged,
                                                [this, tag](const QString& name) {
                                                    _names << tag + QLatin1Char('.') + name;
                                                }));
    }

    // The names recorded since the last Take, in order; then starts afresh.
    QStringList Take() {
        for (Watched& w : _watched) {
            std::map<int, int> expected;
            for (const QString& full : _names) {
                if (!full.startsWith(w.tag + QLatin1Char('.'))) continue;
                const QString name = full.mid(w.tag.size() + 1);
                const auto it = w.signalOf.find(name);
                if (it == w.signalOf.end()) {
                    ADD_FAILURE() << "no NOTIFY property named " << full.toStdString();
                    continue;
                }
                ++expected[it->second];
            }
            for (auto& [signal, spy] : w.spies) {
                EXPECT_EQ(spy->count(), expected[signal])
                    << w.tag.toStdString() << "." << w.object->metaObject()->method(signal).name().toStdString();
                spy->clear();
            }
        }
        QStringList r = _names;
        _names.clear();
        return r;
    }

private:
    struct Watched {
        Viewer::ViewModelBase* object = nullptr;
        QString tag;
        std::map<QString, int> signalOf;
        std::map<int, std::unique_ptr<QSignalSpy>> spies;
    };
    std::vector<Watched> _watched;
    QStringList _names;
    std::vector<QMetaObject::Connection> _connections;
};

inline CalcHelper::CalcNumber& Num(int box) { return *NumberBox::Box(box).Number(); }

inline std::int64_t Raw(int box) { return Num(box).ValueBuffer().Int64(); }

// Brings the process-wide state back to the start state: 64 bits signed, four boxes holding 0 in
// radix 10, box 3 selected and shown by the bit pads, "Inherit" with an empty expression, no
// variables, keys enabled.
inline void ResetToStart() {
    Viewer::InstallScannerHooks();
    Viewer::NumberTypeViewer& types = Viewer::NumberTypeViewer::Instance();
    while (types.Size() != QLatin1String("64")) types.ChangeSize();
    if (types.Signed() != QLatin1String("INT")) types.ChangeSigned();
    Viewer::ExpressionViewer& exp = Viewer::ExpressionViewer::Instance();
    exp.SetSelectIndex(0, QString());
    exp.SetSelectIndexCore(0, QString());
    Viewer::VarViewer& vars = Viewer::VarViewer::Instance();
    while (vars.Vars()->Count() > 0) vars.ClearDate(vars.Vars()->At(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vars.VarNameChanged(QStringLiteral("\x01"));
    vars.VarNameChanged(QString());
    vars.VarValueChanged(QString());
    for (int i = 0; i < NumberBox::Count; ++i) {
        Num(i).Reset(false);
        Num(i).SetFromBase(10);
        Num(i).TakeRawValue(0);
    }
    Viewer::GlobalShortCutKeyViewer::Instance().PivotSelectionChanged(0);
    NumberBox::Select(2);
    Viewer::GlobalShortCutKeyViewer::Instance().SetRadixGroups(10);
    BitPad1::UpdateNum();
    NumberBox::ClearFlags();
}

// The seven result texts, in the order Hex, INT, UINT, FLOAT, DOUBLE, OCT, BIN.
inline QStringList Results() {
    const Viewer::ExpressionViewer& e = Viewer::ExpressionViewer::Instance();
    return {e.Hex(), e.INT(), e.UINT(), e.FLOAT(), e.DOUBLE(), e.OCT(), e.BIN()};
}

inline const QStringList kResultNames{QStringLiteral("exp.Hex"),    QStringLiteral("exp.INT"),
                                      QStringLiteral("exp.UINT"),   QStringLiteral("exp.FLOAT"),
                                      QStringLiteral("exp.DOUBLE"), QStringLiteral("exp.BIN"),
                                      QStringLiteral("exp.OCT")};

} // namespace Tarnix::Testing

// Readable failure messages for Qt texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace Tarnix::Testing {

// Sets the entry number type through the number type view model, as the page's buttons do.
inline void SetEntryType(int bytes, bool isSigned) {
    Viewer::NumberTypeViewer& types = Viewer::NumberTypeViewer::Instance();
    while (CalcHelper::CalcNumber::NumSize() != bytes) types.ChangeSize();
    if (CalcHelper::CalcNumber::Signed() != isSigned) types.ChangeSigned();
}

inline const char* TypeName(int bytes, bool isSigned) {
    static const char* const names[2][4] = {{"UInt8", "UInt16", "UInt32", "UInt64"}, {"Int8", "Int16", "Int32", "Int64"}};
    return names[isSigned ? 1 : 0][bytes == 1 ? 0 : bytes == 2 ? 1 : bytes == 4 ? 2 : 3];
}

} // namespace Tarnix::Testing
