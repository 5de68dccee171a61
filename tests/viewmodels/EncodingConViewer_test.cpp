// The text encoding converter's view model: the mutual update of text and byte string with its
// notifications, the direction button, the encoding switch in both directions, and the list of
// encodings the selector shows; the sides as the page shows them when a text is too large for a box
// (preview, copy, clear and paste of the whole text, beside the viewer's own notifications).
#include "ViewModelTestSupport.h"

#include "viewmodels/EncodingConViewer.h"

#include "encoding/Encoding.h"
#include "encoding/EncodingNameConverter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariant>

#include <stdexcept>
#include <string>

namespace Tarnix::Testing {
namespace {

using CalcHelper::AllEncodings;
using Viewer::EncodingConViewer;

// Throws rather than returning -1, because SelectEncoding ignores an index out of range: a test
// would then run on with the encoding selected before and check the wrong conversion.
int IndexOf(int codePage) {
    const auto& all = AllEncodings();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].CodePage == codePage) return static_cast<int>(i);
    }
    throw std::runtime_error("code page not offered: " + std::to_string(codePage));
}

// What the one instance looked like before any test touched it.
struct StartState {
    // Points into the list that AllEncodings returns, so a test can compare addresses and not only
    // code pages.
    const CalcHelper::Encoding* encod = nullptr;
    bool updateOther = false;
    QString button, text, bytes;
};
// Filled once by SetUpTestSuite. The tests cannot read these values from the instance, since SetUp
// has changed it by the time a test body runs.
StartState g_start;

// The recorder's possible answers for a single step. The "enc." prefix is the name under which
// SetUp watches the viewer.
const QStringList kNone;
const QStringList kText{QStringLiteral("enc.StrText")};
const QStringList kBytes{QStringLiteral("enc.StrBytes")};
const QStringList kButton{QStringLiteral("enc.EncodingButtonText")};

class EncodingConViewerTest : public ::testing::Test {
protected:
    // Runs before the first SetUp, which selects another encoding. The snapshot shows the true
    // start only if nothing earlier in the process has used the instance.
    static void SetUpTestSuite() {
        EncodingConViewer& vm = EncodingConViewer::Instance();
        g_start = {EncodingConViewer::Encod(), EncodingConViewer::UpdateOther(), vm.EncodingButtonText(),
                   vm.StrText(), vm.StrBytes()};
    }

    // Text direction, code page 65001, both sides empty; then records from here on.
    void SetUp() override {
        // One toggle is enough from any state, since every button text other than "Text" turns
        // into "Text".
        if (vm.EncodingButtonText() != QLatin1String("Text")) vm.ToggleDirection();
        vm.SelectEncoding(IndexOf(65001));
        vm.SetStrText(QString());
        // Clearing the text alone may not empty the bytes. After an unreadable byte string such as
        // "48 G9" the text is already empty, so setting it to empty counts as unchanged and
        // recomputes nothing.
        vm.SetStrBytes(QString());
        ASSERT_EQ(vm.StrText(), QString());
        ASSERT_EQ(vm.StrBytes(), QString());
        // Watching starts last, so that the notifications of the reset above do not reach the
        // test.
        rec.Watch(&vm, QStringLiteral("enc"));
    }

    // UpdateOther is false only while one side recomputes the other. A test that left it false
    // would disturb the ones after it, as the viewer is shared.
    void TearDown() override { EXPECT_TRUE(EncodingConViewer::UpdateOther()); }

    // Types `bytes` into the byte box at code page `codePage`, then forgets the notifications.
    void TypeBytes(int codePage, const QString& bytes) {
        // The encoding is selected first, so the bytes are decoded with `codePage`. Bytes equal to
        // those already in the box count as unchanged and are not decoded again.
        vm.SelectEncoding(IndexOf(codePage));
        vm.SetStrBytes(bytes);
        rec.Take();
    }

    // The one instance lives on from test to test, while the recorder is new for each test.
    // Anything a test connects to the instance must therefore be disconnected before its locals
    // go.
    EncodingConViewer& vm = EncodingConViewer::Instance();
    Recorder rec;
};

TEST_F(EncodingConViewerTest, StartsWithTheFirstEncodingTheTextDirectionAndEmptySides) {
    // These checks read the snapshot, not the instance, which SetUp has already moved to code page
    // 65001.
    EXPECT_EQ(g_start.encod, &AllEncodings().front());
    EXPECT_EQ(g_start.encod->CodePage, 932);
    EXPECT_TRUE(g_start.updateOther);
    EXPECT_EQ(g_start.button, "Text");
    EXPECT_EQ(g_start.text, QString());
    EXPECT_EQ(g_start.bytes, QString());
    EXPECT_EQ(&EncodingConViewer::Instance(), &vm);
}

TEST_F(EncodingConViewerTest, TypingTextRaisesOnlyTheBytes) {
    // U+0048 is 48 00 with the low byte first (1200) and 00 48 with the high byte first (1201).
    // What a code page cannot represent becomes 3F, the question mark, so the byte side can lose
    // characters that the text side keeps.
    const struct {
        int codePage;
        QString text;
        QString bytes;
    } rows[] = {
        {65001, QStringLiteral("Hi"), QStringLiteral("48 69")},
        {1200, QStringLiteral("Hi"), QStringLiteral("48 00 69 00")}, // no byte-order mark
        {1201, QStringLiteral("Hi"), QStringLiteral("00 48 00 69")},
        {932, QString::fromUtf16(u"\u65E5\u672C"), QStringLiteral("93 FA 96 7B")},
        {20127, QString::fromUtf16(u"A\u00E9"), QStringLiteral("41 3F")}, // unrepresentable: "?"
        {65001, QString(QChar(0xD800)), QStringLiteral("3F")},            // an unpaired surrogate
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.codePage);
        vm.SelectEncoding(IndexOf(row.codePage));
        // Several rows type the same "Hi". Without clearing first, the second of them would be an
        // unchanged value and would raise nothing.
        vm.SetStrText(QString());
        rec.Take();
        vm.SetStrText(row.text);
        EXPECT_EQ(vm.StrBytes(), row.bytes);
        EXPECT_EQ(vm.StrText(), row.text);
        EXPECT_EQ(rec.Take(), kBytes);
    }
}

TEST_F(EncodingConViewerTest, TypingBytesRaisesOnlyTheText) {
    // Every accepted form of Hi; the byte box keeps the form typed.
    const QString forms[] = {
        QStringLiteral("48 69"),     QStringLiteral("4869"),         QStringLiteral("0x48,0x69"),
        QStringLiteral("0X48 0x69"), QStringLiteral("48\t69\r\n"), QStringLiteral("48 69 "),
    };
    for (const QString& form : forms) {
        SCOPED_TRACE(form.toStdString());
        // Clearing the bytes empties the text as well. Otherwise the text would still be "Hi" from
        // the form before, and a form that decodes to the same text raises nothing.
        vm.SetStrBytes(QString());
        rec.Take();
        vm.SetStrBytes(form);
        EXPECT_EQ(vm.StrText(), "Hi");
        EXPECT_EQ(vm.StrBytes(), form);
        EXPECT_EQ(rec.Take(), kText);
    }
}

TEST_F(EncodingConViewerTest, UnreadableByteStringsGiveTheEmptyText) {
    // A digit that is not hexadecimal or a lone digit before the end makes the whole string
    // unreadable, even after a good pair: "48 6G" gives no text. A lone digit at the very end is
    // only dropped, so "48 6" gives "H" while its last byte is still being typed. A tab and line
    // ends separate bytes, a vertical tab does not.
    const struct {
        QString bytes;
        QString text;
    } rows[] = {
        {QStringLiteral("4"), QString()},     {QStringLiteral("4 8"), QString()},
        {QStringLiteral("0 48"), QString()},  {QStringLiteral("48 G9"), QString()},
        {QStringLiteral("48 6G"), QString()}, {QStringLiteral("48\v69"), QString()},
        {QStringLiteral("   "), QString()},   {QStringLiteral("48 6"), QStringLiteral("H")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.toStdString());
        TypeBytes(65001, QStringLiteral("61 62")); // text "ab", so that every row changes it
        vm.SetStrBytes(row.bytes);
        EXPECT_EQ(vm.StrText(), row.text);
        EXPECT_EQ(vm.StrBytes(), row.bytes);
        EXPECT_EQ(rec.Take(), kText);
    }
}

TEST_F(EncodingConViewerTest, ClearingOneSideClearsTheOther) {
    vm.SetStrText(QStringLiteral("Hi"));
    rec.Take();
    // Only the other side is raised. The side that was set is not announced back to the box it
    // came from.
    vm.SetStrText(QString());
    EXPECT_EQ(vm.StrBytes(), QString());
    EXPECT_EQ(rec.Take(), kBytes);

    TypeBytes(65001, QStringLiteral("48 69"));
    vm.SetStrBytes(QString());
    EXPECT_EQ(vm.StrText(), QString());
    EXPECT_EQ(rec.Take(), kText);
}

TEST_F(EncodingConViewerTest, AnUnchangedValueRaisesAndRecomputesNothing) {
    // The byte box holds a form other than the one the text encodes to, so a recomputation
    // would show.
    TypeBytes(65001, QStringLiteral("4869"));
    ASSERT_EQ(vm.StrText(), "Hi");
    vm.SetStrText(QStringLiteral("Hi"));
    vm.SetStrBytes(QStringLiteral("4869"));
    // A recomputation from "Hi" would have written "48 69" with a space.
    EXPECT_EQ(vm.StrBytes(), "4869");
    EXPECT_EQ(rec.Take(), kNone);

    // The bytes of a text the code page cannot represent decode to other text.
    vm.SelectEncoding(IndexOf(20127));
    vm.SetStrText(QString::fromUtf16(u"A\u00E9"));
    ASSERT_EQ(vm.StrBytes(), "41 3F");
    rec.Take();
    vm.SetStrBytes(QStringLiteral("41 3F"));
    // Decoding 41 3F would give "A?" and lose the second character. The unchanged byte string
    // stops before that, which is why a two-way binding can write the value back without harm.
    EXPECT_EQ(vm.StrText(), QString::fromUtf16(u"A\u00E9"));
    EXPECT_EQ(rec.Take(), kNone);

    // A new byte string that decodes to the same text: stored, but the text is not raised.
    vm.SelectEncoding(IndexOf(65001));
    vm.SetStrText(QStringLiteral("Hi"));
    rec.Take();
    vm.SetStrBytes(QStringLiteral("48 69 "));
    EXPECT_EQ(vm.StrBytes(), "48 69 ");
    EXPECT_EQ(vm.StrText(), "Hi");
    EXPECT_EQ(rec.Take(), kNone);
}

TEST_F(EncodingConViewerTest, WritesThroughThePropertySystemFollowTheSameRules) {
    // What the page's two-way bindings do.
    EXPECT_TRUE(vm.setProperty("StrText", QStringLiteral("Hi")));
    EXPECT_EQ(vm.property("StrBytes").toString(), "48 69");
    EXPECT_EQ(rec.Take(), kBytes);
    EXPECT_TRUE(vm.setProperty("StrBytes", QStringLiteral("41")));
    EXPECT_EQ(vm.property("StrText").toString(), "A");
    EXPECT_EQ(rec.Take(), kText);
}

TEST_F(EncodingConViewerTest, TheRecomputedSideIsRaisedWhileUpdateOtherIsFalse) {
    // A listener that writes a raised side back, as the text boxes' two-way bindings do, changes
    // nothing.
    QStringList seen;
    const auto connection = QObject::connect(&vm, &Viewer::ViewModelBase::PropertyChanged, [&](const QString& name) {
        seen << name + (EncodingConViewer::UpdateOther() ? QStringLiteral(" true") : QStringLiteral(" false"));
        // The button text is left out of the write-back because setting it raises even for an
        // equal value: this listener would call itself without end. Both sides stop at an equal
        // value.
        if (name != QLatin1String("EncodingButtonText")) {
            const QByteArray property = name.toLatin1();
            vm.setProperty(property.constData(), vm.property(property.constData()));
        }
    });
    vm.SetStrText(QStringLiteral("Hi"));
    vm.SetStrBytes(QStringLiteral("41"));
    vm.ToggleDirection();
    vm.SelectEncoding(IndexOf(1200));
    // The listener captures `seen` by reference and the viewer outlives this test, so the
    // connection has to end here.
    QObject::disconnect(connection);
    // The typed text raises the bytes and the typed byte raises the text, both with the flag
    // false. The toggle recomputes nothing, so the flag is still true there. In the Bytes
    // direction the switch to 1200 keeps "41" and decodes it anew, which raises the text.
    EXPECT_EQ(seen, (QStringList{"StrBytes false", "StrText false", "EncodingButtonText true", "StrText false"}));
    EXPECT_EQ(vm.StrText(), QString(QChar(0xFFFD))); // one byte is no UTF-16 code unit
    EXPECT_EQ(vm.StrBytes(), "41");
    EXPECT_TRUE(EncodingConViewer::UpdateOther());
    rec.Take();
}

TEST_F(EncodingConViewerTest, TheDirectionButtonTogglesAndRecomputesNothing) {
    vm.SetStrText(QStringLiteral("Hi"));
    rec.Take();
    vm.ToggleDirection();
    EXPECT_EQ(vm.EncodingButtonText(), "Bytes");
    EXPECT_EQ(rec.Take(), kButton);
    vm.ToggleDirection();
    EXPECT_EQ(vm.EncodingButtonText(), "Text");
    EXPECT_EQ(rec.Take(), kButton);
    // Anything but "Text" becomes "Text".
    vm.SetEncodingButtonText(QStringLiteral("other"));
    vm.ToggleDirection();
    EXPECT_EQ(vm.EncodingButtonText(), "Text");
    // One notification is for the direct set to "other", one for the toggle back to "Text".
    EXPECT_EQ(rec.Take(), (QStringList{"enc.EncodingButtonText", "enc.EncodingButtonText"}));
    EXPECT_EQ(vm.StrText(), "Hi");
    EXPECT_EQ(vm.StrBytes(), "48 69");
}

TEST_F(EncodingConViewerTest, SettingTheButtonTextAlwaysRaises) {
    // The text is "Text" already after SetUp, so this sets an equal value. It is raised all the
    // same, unlike an equal value on either side.
    vm.SetEncodingButtonText(QStringLiteral("Text"));
    EXPECT_EQ(rec.Take(), kButton);
}

TEST_F(EncodingConViewerTest, SwitchingTheEncodingRecomputesTheSideThatIsNotKept) {
    // The direction names the side that is kept. In the Bytes direction 48 00 69 00 stays as it is
    // and is read at 1201 as U+4800 U+6900, where 1200 gave "Hi". A recomputed side equal to the
    // old one raises nothing, as with "Hi" between 932 and 20127.
    const struct {
        const char* direction;
        int from;
        QString typed; // into the kept side
        int to;
        QString text;
        QString bytes;
        QStringList names;
    } rows[] = {
        // The text is kept and re-encoded.
        {"Text", 65001, QStringLiteral("Hi"), 1200, QStringLiteral("Hi"), QStringLiteral("48 00 69 00"), kBytes},
        {"Text", 1200, QStringLiteral("Hi"), 1201, QStringLiteral("Hi"), QStringLiteral("00 48 00 69"), kBytes},
        {"Text", 65001, QString::fromUtf16(u"\u65E5"), 932, QString::fromUtf16(u"\u65E5"), QStringLiteral("93 FA"),
         kBytes},
        {"Text", 932, QStringLiteral("Hi"), 20127, QStringLiteral("Hi"), QStringLiteral("48 69"), kNone}, // same bytes
        // The byte string is kept, as typed, and decoded anew.
        {"Bytes", 1200, QStringLiteral("48 00 69 00"), 1201, QString::fromUtf16(u"\u4800\u6900"),
         QStringLiteral("48 00 69 00"), kText},
        {"Bytes", 65001, QStringLiteral("0x93,0xFA"), 932, QString::fromUtf16(u"\u65E5"), QStringLiteral("0x93,0xFA"),
         kText},
        {"Bytes", 65001, QStringLiteral("41"), 20127, QStringLiteral("A"), QStringLiteral("41"), kNone}, // same text
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.direction << " " << row.from << " to " << row.to);
        vm.SelectEncoding(IndexOf(row.from));
        if (QLatin1String(row.direction) == QLatin1String("Text")) {
            vm.SetStrText(row.typed);
        } else {
            vm.SetStrBytes(row.typed);
        }
        // The direction is set after typing. It plays no part in SetStrText and SetStrBytes and
        // matters only to the switch below.
        if (vm.EncodingButtonText() != QLatin1String(row.direction)) vm.ToggleDirection();
        rec.Take();
        vm.SelectEncoding(IndexOf(row.to));
        EXPECT_EQ(EncodingConViewer::Encod()->CodePage, row.to);
        EXPECT_EQ(vm.EncodingIndex(), IndexOf(row.to));
        EXPECT_EQ(vm.StrText(), row.text);
        EXPECT_EQ(vm.StrBytes(), row.bytes);
        EXPECT_EQ(rec.Take(), row.names);
        // Both sides are emptied so that the next row's typed value counts as a change: the first
        // two rows both type "Hi". It also lets the next row select its starting encoding with
        // nothing to convert.
        vm.SetStrText(QString());
        vm.SetStrBytes(QString());
        rec.Take();
    }
}

// An empty text stops the recomputation in both directions. In the Text direction this protects an
// unreadable byte string, which would otherwise be overwritten with the encoding of nothing.
TEST_F(EncodingConViewerTest, WithEmptyTextSwitchingChangesOnlyTheEncoding) {
    for (const char* direction : {"Text", "Bytes"}) {
        SCOPED_TRACE(direction);
        if (vm.EncodingButtonText() != QLatin1String(direction)) vm.ToggleDirection();
        TypeBytes(65001, QStringLiteral("48 G9")); // unreadable: the text stays empty
        vm.SelectEncoding(IndexOf(1200));
        EXPECT_EQ(EncodingConViewer::Encod()->CodePage, 1200);
        EXPECT_EQ(vm.StrText(), QString());
        EXPECT_EQ(vm.StrBytes(), "48 G9");
        EXPECT_EQ(rec.Take(), kNone);
        // The new encoding is the one the next keystroke converts with.
        vm.SetStrText(QStringLiteral("Hi"));
        EXPECT_EQ(vm.StrBytes(), "48 00 69 00");
        vm.SetStrText(QString());
        rec.Take();
    }
}

TEST_F(EncodingConViewerTest, NoSelectionOrTheCurrentEncodingChangesNothing) {
    TypeBytes(65001, QStringLiteral("4869"));
    const auto* before = EncodingConViewer::Encod();
    const int count = static_cast<int>(AllEncodings().size());
    // -1 is what a selector reports when nothing is selected, and `count` is the first index past
    // the end. The last entry is the encoding already in use. The Text direction is set, so a
    // needless re-encoding would turn "4869" into "48 69".
    for (int index : {-1, count, count + 1000, IndexOf(65001)}) {
        SCOPED_TRACE(index);
        vm.SelectEncoding(index);
        EXPECT_EQ(EncodingConViewer::Encod(), before);
        EXPECT_EQ(vm.StrBytes(), "4869"); // not rewritten as "48 69"
        EXPECT_EQ(vm.StrText(), "Hi");
        EXPECT_EQ(rec.Take(), kNone);
    }
}

TEST_F(EncodingConViewerTest, TheSelectorListShowsEveryOfferedEncodingWithItsCodePage) {
    const auto& all = AllEncodings();
    const QStringList items = vm.property("EncodingItems").toStringList();
    const QStringList webNames = vm.EncodingWebNames();
    const QList<int> codePages = vm.EncodingCodePages();
    // The sizes must agree before the loop, which uses one index for all the lists.
    ASSERT_EQ(items.size(), static_cast<qsizetype>(all.size()));
    ASSERT_EQ(webNames.size(), items.size());
    ASSERT_EQ(codePages.size(), items.size());
    const std::vector<std::string_view> names = CalcHelper::EncodingNameConverter(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].CodePage);
        const auto at = static_cast<qsizetype>(i);
        EXPECT_EQ(codePages[at], all[i].CodePage);
        EXPECT_EQ(webNames[at].toStdString(), names[i]);
        EXPECT_EQ(items[at], QStringLiteral("%1 (%2)").arg(webNames[at]).arg(all[i].CodePage));
    }
    EXPECT_EQ(items.first(), "shift_jis (932)");
    // The two pairs that share a web name stay apart.
    EXPECT_EQ(webNames[IndexOf(50220)], webNames[IndexOf(50222)]);
    EXPECT_NE(items[IndexOf(50220)], items[IndexOf(50222)]);
    EXPECT_NE(items[IndexOf(20932)], items[IndexOf(51932)]);
    QStringList unique = items;
    // removeDuplicates returns how many entries it removed, so zero means that each label is
    // unique. The code page in the label is what keeps entries with the same web name apart.
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST_F(EncodingConViewerTest, LongInputsConvertWhole) {
    // A million characters of byte string and the text it decodes to, both ways.
    QString bytes;
    for (int i = 0; i < 250'000; ++i) bytes += QStringLiteral("41 ");
    vm.SetStrBytes(bytes);
    ASSERT_EQ(vm.StrText().size(), 250'000);
    EXPECT_EQ(vm.StrText().count(QLatin1Char('A')), 250'000);
    EXPECT_EQ(rec.Take(), kText);
    vm.SetStrText(vm.StrText() + QLatin1Char('B'));
    // Each byte takes two digits, with one space between neighbours and none at the end: 250,001 *
    // 3 - 1 = 750,002 characters. The string typed before ended in a space, the encoded one does
    // not.
    EXPECT_EQ(vm.StrBytes().size(), 250'001 * 3 - 1);
    EXPECT_TRUE(vm.StrBytes().endsWith(QLatin1String("41 41 42")));
    EXPECT_EQ(rec.Take(), kBytes);
}

// ---- The sides as the page shows them ----

using Viewer::EncodingConSide;

// Gives exactly `total` characters in lines of at most `lineLength`, not counting the newline. The
// last line may be cut short. The loop ends for a length of zero too, since each round adds at
// least the newline.
QString Lines(qsizetype total, qsizetype lineLength) {
    const QString line = QString(lineLength, QLatin1Char('x')) + QLatin1Char('\n');
    QString text;
    while (text.size() < total) text += line;
    text.truncate(total);
    return text;
}

TEST_F(EncodingConViewerTest, ASideTooLongOrWithTooLongALineIsLargeAndPreviewsItsOpening) {
    const qsizetype display = EncodingConSide::kDisplayLimit;
    const qsizetype line = EncodingConSide::kLineLimit;
    const qsizetype edit = EncodingConSide::kEditLimit;
    const qsizetype editLine = EncodingConSide::kEditLineLimit;
    // A side is large when its length passes the display limit or when any one line passes the
    // line limit. The edit limits work the same way one step higher and take the editing box away.
    // Each limit itself is still allowed, so the cases come in pairs, at the limit and one past
    // it. The long line stands once first and once last, as a last line has no newline to end it.
    struct Case {
        const char* name;
        QString text;
        bool large;
        bool editable; // an editing box is still offered
    } cases[] = {
        {"empty", QString(), false, true},
        {"short lines up to the display limit", Lines(display, 80), false, true},
        {"short lines past the display limit", Lines(display + 1, 80), true, true},
        {"one line at the line limit", QString(line, QLatin1Char('y')), false, true},
        {"one line past the line limit", QString(line + 1, QLatin1Char('y')), true, true},
        {"lines at the line limit", Lines(display, line), false, true},
        {"a long last line after short ones", Lines(1000, 10) + QString(line + 1, QLatin1Char('y')), true, true},
        {"a long first line before short ones", QString(line + 1, QLatin1Char('y')) + Lines(1000, 10), true, true},
        {"short lines up to the edit limit", Lines(edit, 80), true, true},
        {"short lines past the edit limit", Lines(edit + 1, 80), true, false},
        {"one line at the edit line limit", QString(editLine, QLatin1Char('y')), true, true},
        {"one line past the edit line limit", Lines(1000, 10) + QString(editLine + 1, QLatin1Char('y')), true, false},
    };
    EncodingConSide& side = *vm.TextSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vm.SetStrText(c.text);
        EXPECT_EQ(side.Length(), c.text.size());
        EXPECT_EQ(side.Large(), c.large);
        EXPECT_EQ(side.Editable(), c.editable);
        // Compared inside EXPECT_TRUE, so that a failure does not print the whole text. A side
        // that is not large has an empty preview.
        EXPECT_TRUE(side.Preview() == (c.large ? c.text.left(EncodingConSide::kPreviewLength) : QString()));
        // The byte string is one line, three characters a byte.
        EXPECT_EQ(vm.BytesSide()->Large(), vm.StrBytes().size() > line);
    }
    vm.SetStrText(QString());
    rec.Take();
}

TEST_F(EncodingConViewerTest, APreviewNeverSplitsASurrogatePair) {
    const qsizetype cut = EncodingConSide::kPreviewLength;
    // The pair takes the positions cut - 1 and cut, so a plain cut would keep its first half only.
    // The preview ends one character earlier instead. The long tail pushes the line past its
    // limit, without which the side would have no preview at all.
    const QString text = QString(cut - 1, QLatin1Char('a')) + QStringLiteral("\U0001F600") +
                         QString(EncodingConSide::kLineLimit, QLatin1Char('b'));
    vm.SetStrText(text);
    EXPECT_TRUE(vm.TextSide()->Preview() == text.left(cut - 1));
    rec.Take();
}

TEST_F(EncodingConViewerTest, SidesChangeBeforeTheViewerRaisesAndLeaveItsNotificationsAlone) {
    QStringList order;
    // `tag` is captured by value because it ends with each round of the loop, `order` by reference
    // because all the listeners append to the same list.
    for (EncodingConSide* side : {vm.TextSide(), vm.BytesSide()}) {
        const QString tag = side == vm.TextSide() ? QStringLiteral("text.") : QStringLiteral("bytes.");
        QObject::connect(side, &EncodingConSide::LargeChanged, &vm, [&order, tag] { order << tag + "Large"; });
    }
    QObject::connect(&vm, &EncodingConViewer::StrBytesChanged, &vm, [&order] { order << QStringLiteral("StrBytes"); });
    QObject::connect(&vm, &EncodingConViewer::StrTextChanged, &vm, [&order] { order << QStringLiteral("StrText"); });

    // Three characters of byte string a letter: only the byte side is too large.
    vm.SetStrText(QString(EncodingConSide::kLineLimit / 2, QLatin1Char('A')));
    ASSERT_FALSE(vm.TextSide()->Large());
    EXPECT_EQ(rec.Take(), kBytes);
    EXPECT_EQ(order, QStringList({"bytes.Large", "StrBytes"}));
    order.clear();
    // Going back to a small side is a change of Large as well, and it again comes before StrBytes.
    vm.SetStrText(QStringLiteral("A"));
    EXPECT_EQ(rec.Take(), kBytes);
    EXPECT_EQ(order, QStringList({"bytes.Large", "StrBytes"}));
    order.clear();
    // Each 4 is replaced by "41 " and the inserted text is not searched again. That makes
    // kLineLimit / 3 + 1 groups of three characters, just past the limit, while the decoded text
    // is only a third as long.
    vm.SetStrBytes(QString(EncodingConSide::kLineLimit / 3 + 1, QLatin1Char('4')).replace(QLatin1Char('4'), "41 "));
    EXPECT_EQ(rec.Take(), kText);
    EXPECT_EQ(order, QStringList({"bytes.Large", "StrText"}));
    // The listeners write to the local `order`, and both the sides and the viewer outlive this
    // test.
    QObject::disconnect(vm.TextSide(), nullptr, &vm, nullptr);
    QObject::disconnect(vm.BytesSide(), nullptr, &vm, nullptr);
    QObject::disconnect(&vm, &EncodingConViewer::StrBytesChanged, &vm, nullptr);
    QObject::disconnect(&vm, &EncodingConViewer::StrTextChanged, &vm, nullptr);
}

TEST_F(EncodingConViewerTest, ALargePasteReplacesTheSelectionWholeAsTypingWould) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QString large = Lines(EncodingConSide::kDisplayLimit * 3, 70);
    vm.SetStrText(QStringLiteral("abcdef"));
    rec.Take();

    // A short text is handed to the box, which inserts it itself; the side is unchanged.
    clipboard.setText(QStringLiteral("short"));
    // Paste returns a map: `large` says whether the side took the text itself, and `text` is what
    // the box has to insert when it did not. A caller must look at `large` first, or a paste could
    // be lost.
    QVariantMap pasted = vm.TextSide()->Paste(2, 4);
    EXPECT_FALSE(pasted.value("large").toBool());
    EXPECT_EQ(pasted.value("text").toString(), "short");
    EXPECT_EQ(vm.StrText(), "abcdef");
    EXPECT_EQ(rec.Take(), kNone);

    clipboard.setText(large);
    // The positions 4 and 2 select "cd" like 2 and 4 would, so "ab" and "ef" remain around the
    // pasted text.
    ASSERT_TRUE(vm.TextSide()->Paste(4, 2).value("large").toBool()); // either order of the selection's ends
    EXPECT_TRUE(vm.StrText() == "ab" + large + "ef");
    EXPECT_TRUE(vm.StrBytes() == EncodingConViewer::StringEncoding(vm.StrText()));
    EXPECT_EQ(rec.Take(), kBytes);
    EXPECT_TRUE(vm.TextSide()->Large());

    // Positions outside the side are clamped: the whole side is replaced.
    ASSERT_TRUE(vm.TextSide()->Paste(-5, 1LL << 40).value("large").toBool());
    EXPECT_TRUE(vm.StrText() == large);
    EXPECT_EQ(rec.Take(), kBytes);

    // While a large side is edited anyway, a text of up to a line's limit goes to the box.
    clipboard.setText(QString(EncodingConSide::kLineLimit, QLatin1Char('x')));
    // The third argument says that the large side is open in an editing box. The box then gets the
    // text, and the side stays as it is until the box writes its new content back.
    pasted = vm.TextSide()->Paste(0, 0, true);
    EXPECT_FALSE(pasted.value("large").toBool());
    EXPECT_EQ(pasted.value("text").toString().size(), EncodingConSide::kLineLimit);
    EXPECT_TRUE(vm.StrText() == large);
    EXPECT_EQ(rec.Take(), kNone);

    // A byte string pasted into the byte side decodes as typing does.
    clipboard.setText(QString(EncodingConSide::kLineLimit, QLatin1Char('4')).replace(QLatin1Char('4'), "42 "));
    // The clipboard holds three characters for each byte, three times the line limit on a single
    // line, so the side takes the paste itself. The range covers the whole byte string.
    ASSERT_TRUE(vm.BytesSide()->Paste(0, vm.StrBytes().size()).value("large").toBool());
    EXPECT_TRUE(vm.StrText() == QString(EncodingConSide::kLineLimit, QLatin1Char('B')));
    EXPECT_EQ(rec.Take(), kText);

    clipboard.clear();
    // An empty clipboard counts as a short text: nothing is inserted, and the side is neither
    // changed nor raised.
    pasted = vm.TextSide()->Paste(0, 0);
    EXPECT_FALSE(pasted.value("large").toBool());
    EXPECT_TRUE(pasted.value("text").toString().isEmpty());
    EXPECT_EQ(rec.Take(), kNone);
}

TEST_F(EncodingConViewerTest, CopyGivesTheWholeSideAndClearEmptiesBothAsTypingWould) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // The closing "end" makes a cut copy visible: its bytes are 65 6E 64, which the copied byte
    // string must end with.
    const QString large = Lines(2'000'000, 99) + QStringLiteral("end");
    vm.SetStrText(large);
    rec.Take();
    vm.TextSide()->Copy();
    EXPECT_TRUE(clipboard.text() == large);
    vm.BytesSide()->Copy();
    EXPECT_TRUE(clipboard.text() == vm.StrBytes());
    EXPECT_TRUE(clipboard.text().endsWith(QLatin1String("65 6E 64")));

    // Clearing follows the path of an emptied box: the other side is recomputed and is the only
    // one raised, and both sides drop their large state. The bytes side below mirrors this with
    // the text raised.
    vm.TextSide()->Clear();
    EXPECT_EQ(vm.StrText(), QString());
    EXPECT_EQ(vm.StrBytes(), QString());
    EXPECT_EQ(rec.Take(), kBytes);
    EXPECT_FALSE(vm.TextSide()->Large());
    EXPECT_FALSE(vm.BytesSide()->Large());
    EXPECT_EQ(vm.TextSide()->Preview(), QString());

    vm.SetStrText(large);
    rec.Take();
    vm.BytesSide()->Clear();
    EXPECT_EQ(vm.StrText(), QString());
    EXPECT_EQ(rec.Take(), kText);
    // Empties the clipboard, which is shared by the whole process, so that the millions of
    // characters do not stay there for later tests.
    clipboard.clear();
}

TEST_F(EncodingConViewerTest, TextsOfMillionsOfCharactersConvertWholeBothWays) {
    // Long enough to be converted away from the calling thread: the same bytes as a short text's.
    const QString line = QStringLiteral("Grüße, 中文 \U0001F600 text\n");
    // StringEncoding converts with the encoding selected now, 65001 from SetUp. `bytes` therefore
    // holds only for that code page and is compared after the loop, once it is selected again.
    const QString lineBytes = EncodingConViewer::StringEncoding(line);
    QString text, bytes;
    for (int i = 0; i < 300'000; ++i) {
        text += line;
        bytes += lineBytes + QLatin1Char(' ');
    }
    bytes.chop(1);
    // All three code pages can represent every character of the line, so the way back gives
    // exactly the same text.
    for (int codePage : {65001, 1200, 54936}) {
        SCOPED_TRACE(codePage);
        vm.SelectEncoding(IndexOf(codePage));
        const QString one = EncodingConViewer::StringEncoding(line);
        // From the second round on the text is already this one, so the call does nothing. The
        // bytes then come from SelectEncoding, which re-encodes the kept text in the Text
        // direction.
        vm.SetStrText(text);
        // Every line gives its own digits and one separating space, and the last space is missing.
        ASSERT_EQ(vm.StrBytes().size(), 300'000 * (one.size() + 1) - 1);
        EXPECT_TRUE(vm.StrBytes().startsWith(one + QLatin1Char(' ') + one));
        EXPECT_TRUE(vm.StrBytes().endsWith(one));
        // Decodes through the static function, so the viewer's text and bytes stay as they are for
        // the next round.
        EXPECT_TRUE(EncodingConViewer::BytesStringEncoding(vm.StrBytes()) == text);
    }
    vm.SelectEncoding(IndexOf(65001));
    EXPECT_TRUE(vm.StrBytes() == bytes);
    vm.SetStrText(QString());
    rec.Take();
}

} // namespace
} // namespace Tarnix::Testing
