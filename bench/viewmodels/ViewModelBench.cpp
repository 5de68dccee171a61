// The keystroke path of the number boxes, the cost of pasting long texts into a box, which must
// grow linearly with the text, undo and redo of a keystroke, whose cost must not depend on how many
// steps the history holds, the variables page with many variables, and adding to a full history.
//
// One keystroke is a digit keyed into the selected box: the digit, "NumberString", the bit pads
// redrawn, the expression (40 characters, two references to the box) re-evaluated and its seven
// result texts rebuilt and raised. It is measured with no listener and with one listener on every
// notification that reads the property, as a binding does.
#include "core/NumberCulture.h"
#include "expression/ExpressionHooks.h"
#include "viewmodels/BitPad1.h"
#include "viewmodels/BoxUndo.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/HistoryList.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/ScannerHooks.h"
#include "viewmodels/VarViewer.h"

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>
#include <vector>

namespace {

using Tarnix::BitPad1;
using Tarnix::NumberBox;
using Tarnix::CalcHelper::CalcNumber;
using Tarnix::Viewer::ExpressionViewer;
using Tarnix::Viewer::VarViewer;
using Tarnix::Viewer::ViewModelBase;

// The clipboard needs the application object; the offscreen platform serves without a display.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_viewmodels";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the view models it serves live to the end of the process as well.
    static QGuiApplication* app = nullptr;
    if (app == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QGuiApplication(argc, argv);
    }
}

// Reads one property when its NOTIFY signal fires, as a binding does.
class PropertyReader : public QObject {
    Q_OBJECT
public:
    PropertyReader(QObject* source, QMetaProperty property, long& reads, QObject* parent)
        : QObject(parent), _source(source), _property(property), _reads(reads) {}

public slots:
    void Read() {
        const QVariant v = _property.read(_source);
        benchmark::DoNotOptimize(v.constData());
        ++_reads;
    }

private:
    QObject* _source;
    QMetaProperty _property;
    long& _reads;
};

// A listener on every notification: each NOTIFY signal reads its property, and PropertyChanged
// counts its names.
class Listener : public QObject {
public:
    void Watch(ViewModelBase* object) {
        const QMetaObject* meta = object->metaObject();
        std::vector<int> seen; // properties may share one signal; the first stands for it
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.hasNotifySignal() || std::find(seen.begin(), seen.end(), p.notifySignalIndex()) != seen.end())
                continue;
            seen.push_back(p.notifySignalIndex());
            auto* reader = new PropertyReader(object, p, reads, this);
            const QMetaMethod read = reader->metaObject()->method(reader->metaObject()->indexOfSlot("Read()"));
            _connections.push_back(connect(object, p.notifySignal(), reader, read));
        }
        _connections.push_back(connect(object, &ViewModelBase::PropertyChanged, this, [this](const QString& n) {
            benchmark::DoNotOptimize(n.size());
            ++names;
        }));
    }
    ~Listener() override {
        for (const auto& c : _connections) disconnect(c);
    }
    long reads = 0;
    long names = 0;

private:
    std::vector<QMetaObject::Connection> _connections;
};

constexpr char16_t kExpression[] = u"(nb3 * 3 + 0x1F) & 0xFFFF ^ (nb3 >> 2) - 7";
static_assert(sizeof(kExpression) / sizeof(char16_t) - 1 == 42);

void SetUpKeystrokes(int radix) {
    EnsureApplication();
    Tarnix::Viewer::InstallScannerHooks();
    NumberBox::Select(2);
    CalcNumber& n = *NumberBox::Box(2).Number();
    n.Reset(false);
    n.SetFromBase(radix);
    n.TakeRawValue(0x1234);
    ExpressionViewer::Instance().ExpressionChanged(QString::fromUtf16(kExpression));
}

// Each iteration keys one digit and takes it back with backspace: two keystrokes, each changing the
// box, the pads and the results.
void RunKeystrokes(benchmark::State& state) {
    CalcNumber& n = *NumberBox::Box(2).Number();
    int d = 1;
    for (auto _ : state) {
        n.AppendNumber(d);
        n.Bksp();
        d = d == 9 ? 1 : d + 1;
    }
    state.counters["per_key"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Keystroke(benchmark::State& state) {
    SetUpKeystrokes(static_cast<int>(state.range(0)));
    RunKeystrokes(state);
}
BENCHMARK(BM_Keystroke)->ArgName("radix")->Arg(10)->Arg(16);

void BM_KeystrokeWithListeners(benchmark::State& state) {
    SetUpKeystrokes(static_cast<int>(state.range(0)));
    Listener listener;
    listener.Watch(NumberBox::Box(2).Number());
    listener.Watch(&ExpressionViewer::Instance());
    for (BitPad1* pad : BitPad1::BitPadList()) listener.Watch(pad->MBitViewer());
    RunKeystrokes(state);
    state.counters["notifications_per_key"] =
        benchmark::Counter(static_cast<double>(listener.names) / 2, benchmark::Counter::kAvgIterations);
    if (listener.names == 0 || listener.reads != listener.names)
        state.SkipWithError("a NOTIFY signal and PropertyChanged disagree");
}
BENCHMARK(BM_KeystrokeWithListeners)->ArgName("radix")->Arg(10)->Arg(16);

// Each iteration undoes one keystroke and redoes it, with `steps` steps in the history: the box, the
// pads and the results change twice, as for two keystrokes.
void BM_UndoRedoKeystroke(benchmark::State& state) {
    SetUpKeystrokes(10);
    Tarnix::Viewer::BoxUndo& undo = Tarnix::Viewer::BoxUndo::Instance();
    undo.Clear();
    CalcNumber& n = *NumberBox::Box(2).Number();
    // Steps of one digit each: a backspace between two digits ends each run.
    for (long i = 0; i < state.range(0); ++i) {
        n.AppendNumber(1);
        n.Bksp();
    }
    n.AppendNumber(7);
    for (auto _ : state) {
        undo.Undo();
        undo.Redo();
    }
    if (n.RawValue() != 0x1234 * 10 + 7) state.SkipWithError("the undo and redo did not come back");
    state.counters["per_change"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoKeystroke)->ArgName("steps")->Arg(0)->Arg(100)->Arg(1000);

// A long text: one digit and then group separators to the end, so that the parser reads all of it.
QString LongText(qsizetype size) {
    QString s(size, QLatin1Char('_'));
    s[0] = QLatin1Char('7');
    return s;
}

void BM_PasteCoreLongText(benchmark::State& state) {
    EnsureApplication();
    CalcNumber& n = *NumberBox::Box(0).Number();
    n.SetFromBase(10);
    const QString text = LongText(state.range(0));
    for (auto _ : state) {
        n.PasteCore(text);
        benchmark::DoNotOptimize(n.RawValue());
    }
    if (n.RawValue() != 7 || n.HasMessage()) state.SkipWithError("the long text did not parse");
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_PasteCoreLongText)->RangeMultiplier(8)->Range(1 << 10, 10 << 20)->Complexity(benchmark::oN);

// A long decimal text in the grouping of a culture that groups with ".": the radix machines refuse
// it at the first separator, and the culture's reading goes through all of it before the value
// overflows. White space around it is trimmed first.
void BM_PasteCoreCultureGroupedText(benchmark::State& state) {
    EnsureApplication();
    const Tarnix::CalcHelper::NumberCulture saved = Tarnix::CalcHelper::CurrentCulture();
    Tarnix::CalcHelper::SetCurrentCulture({u".", 3, u"-"});
    CalcNumber& n = *NumberBox::Box(0).Number();
    n.SetFromBase(10);
    QString text(QStringLiteral("\n1"));
    while (text.size() < state.range(0)) text += QStringLiteral(".000");
    text += QLatin1Char('\n');
    for (auto _ : state) {
        n.PasteCore(text);
        benchmark::DoNotOptimize(n.RawValue());
    }
    // Far beyond 64 bits: refused.
    if (n.CanOperated()) state.SkipWithError("the long text was not refused");
    n.Reset(false);
    Tarnix::CalcHelper::SetCurrentCulture(saved);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_PasteCoreCultureGroupedText)->RangeMultiplier(8)->Range(1 << 10, 10 << 20)->Complexity(benchmark::oN);

// The whole paste through the clipboard: the asynchronous read, the parse, "NumberString" and the hub.
void BM_PasteLongText(benchmark::State& state) {
    EnsureApplication();
    Tarnix::Viewer::InstallScannerHooks();
    CalcNumber& n = *NumberBox::Box(0).Number();
    n.SetFromBase(10);
    QGuiApplication::clipboard()->setText(LongText(state.range(0)));
    long done = 0;
    QObject context;
    QObject::connect(&n, &CalcNumber::PasteFinished, &context, [&] { ++done; });
    for (auto _ : state) {
        n.Paste();
        QCoreApplication::processEvents();
    }
    if (done != static_cast<long>(state.iterations()) || n.RawValue() != 7)
        state.SkipWithError("a paste did not complete");
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_PasteLongText)->RangeMultiplier(8)->Range(1 << 10, 10 << 20)->Complexity(benchmark::oN);


// "v000007": of the same length, so that no name is a prefix of another.
QString VariableName(std::int64_t i) { return QStringLiteral("v%1").arg(i, 6, 10, QLatin1Char('0')); }

// Removes every variable, last first, and deletes the items.
void ClearVariables(VarViewer& vm) {
    while (vm.Vars()->Count() > 0) vm.ClearDate(vm.Vars()->At(vm.Vars()->Count() - 1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The variables page: defining N variables as the page does (name, value, button) must grow linearly
// with N, and "$name" must be found among N variables in time that does not grow with N.
void BM_DefineVariables(benchmark::State& state) {
    EnsureApplication();
    VarViewer& vm = VarViewer::Instance();
    const std::int64_t n = state.range(0);
    std::vector<QString> names;
    for (std::int64_t i = 0; i < n; ++i) names.push_back(VariableName(i));
    const QString value = QStringLiteral("0x2A+1");
    for (auto _ : state) {
        for (const QString& name : names) {
            vm.VarNameChanged(name);
            vm.VarValueChanged(value);
            vm.EditListDate();
        }
        state.PauseTiming();
        if (vm.Vars()->Count() != n) state.SkipWithError("not every variable was added");
        ClearVariables(vm);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DefineVariables)
    ->ArgName("vars")
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// "$v<N-1>" among N variables whose names share their first characters, through the scanner hook.
// The hook was a walk over the list: the last variable was the slowest to find.
void BM_LookUpVariable(benchmark::State& state) {
    EnsureApplication();
    VarViewer& vm = VarViewer::Instance();
    const std::int64_t n = state.range(0);
    for (std::int64_t i = 0; i < n; ++i) {
        vm.VarNameChanged(VariableName(i));
        vm.VarValueChanged(QString::number(i));
        vm.EditListDate();
    }
    const std::u16string rest = VariableName(n - 1).toStdU16String() + u"+1";
    const Tarnix::CalcHelper::VariableHook hook = Tarnix::CalcHelper::GetVariableHook();
    for (auto _ : state) {
        Tarnix::CalcHelper::UnionNumber value;
        const std::size_t length = hook(rest, value);
        benchmark::DoNotOptimize(value);
        if (length + 2 != rest.size() || value.Int64() != n - 1) state.SkipWithError("wrong variable");
    }
    ClearVariables(vm);
    state.SetComplexityN(n);
}
// Fitted to every curve: the look-up should come out as constant, O(1).
BENCHMARK(BM_LookUpVariable)->ArgName("vars")->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity();

// An entry added to a full history of N entries: the oldest gives its place, nothing moves. Fitted
// to every curve, the addition should come out as constant, O(1).
void BM_HistoryAddToFull(benchmark::State& state) {
    EnsureApplication();
    const int n = static_cast<int>(state.range(0));
    Tarnix::Viewer::HistoryList list(n);
    Tarnix::Viewer::HistoryEntry entry;
    entry.text = QStringLiteral("nb3 + nb4 → nb3");
    for (int i = 0; i < n; ++i) list.Add(entry);
    std::int64_t i = 0;
    for (auto _ : state) {
        Tarnix::Viewer::HistoryEntry e = entry;
        e.value = Tarnix::CalcHelper::UnionNumber(++i);
        list.Add(std::move(e));
    }
    if (list.Count() != n || list.At(0)->value.Int64() != i) state.SkipWithError("wrong history");
    state.SetComplexityN(n);
}
BENCHMARK(BM_HistoryAddToFull)->ArgName("entries")->RangeMultiplier(4)->Range(1 << 4, 1 << 16)->Complexity();

} // namespace

#include "ViewModelBench.moc"
