// The history: the ring that keeps the newest 1,000 entries, the entries each kind of change adds
// (committed expressions, operations between boxes), and what each entry action does.
#include "ViewModelTestSupport.h"

#include "viewmodels/CopyAsViewer.h"
#include "viewmodels/HistoryList.h"
#include "viewmodels/HistoryViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

namespace Tarnix::Testing {
namespace {

using Viewer::HistoryEntry;
using Viewer::HistoryList;
using Viewer::HistoryViewer;
using BoxOperator = NumberBox::BoxOperator;

// Text and value both carry n, so a list of texts is enough to tell which entries survived and in
// what order.
HistoryEntry Numbered(int n) {
    HistoryEntry e;
    e.text = QString::number(n);
    e.value = CalcHelper::UnionNumber(std::int64_t{n});
    return e;
}

// Reads by row, and row 0 is the newest entry, so the result runs from newest to oldest.
QStringList Texts(const HistoryList& list) {
    QStringList r;
    for (int row = 0; row < list.Count(); ++row)
        r << list.At(row)->text;
    return r;
}

TEST(HistoryList, KeepsTheNewestFirstAndDropsTheOldestWhenFull) {
    HistoryList list(3);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    for (int n = 1; n <= 3; ++n)
        list.Add(Numbered(n));
    EXPECT_EQ(Texts(list), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(removed.count(), 0);
    // The ring is full at 3 entries: adding 4 drops 1, and adding 5 drops 2.
    for (int n = 4; n <= 5; ++n)
        list.Add(Numbered(n));
    EXPECT_EQ(Texts(list), (QStringList{"5", "4", "3"}));
    // Each addition to a full ring removes its last row and inserts a first one.
    EXPECT_EQ(inserted.count(), 5);
    ASSERT_EQ(removed.count(), 2);
    // Argument 1 of rowsRemoved is the first removed row. Row 2 is the last of three, so the
    // removal is announced before the insertion; after it, the oldest entry would sit in row 3.
    EXPECT_EQ(removed[0][1].toInt(), 2);
    // Chronological runs the other way from the rows: its front is the oldest entry kept.
    EXPECT_EQ(list.Chronological().front().text, QStringLiteral("3"));
}

TEST(HistoryList, AThousandEntriesAtMost) {
    HistoryList list;
    EXPECT_EQ(list.Capacity(), 1000);
    // 2,500 is no multiple of the capacity, so the newest entry ends up away from the ring's own
    // boundary. The oldest one kept is 2500 - 999 = 1501.
    for (int n = 1; n <= 2500; ++n)
        list.Add(Numbered(n));
    EXPECT_EQ(list.Count(), 1000);
    EXPECT_EQ(list.At(0)->text, QStringLiteral("2500"));
    EXPECT_EQ(list.At(999)->text, QStringLiteral("1501"));
    // Row 1000 is one past the end; At answers with a null pointer, so callers have to stay below
    // Count or test the result.
    EXPECT_EQ(list.At(1000), nullptr);
}

TEST(HistoryList, RemoveClearAndResetAroundTheRingsEnd) {
    HistoryList list(4);
    for (int n = 1; n <= 6; ++n)
        list.Add(Numbered(n)); // the ring has wrapped: 6 5 4 3
    // Row 1 holds 5. Taking it from the middle of a wrapped ring must close the gap without
    // disturbing the order on either side.
    list.RemoveAt(1);
    EXPECT_EQ(Texts(list), (QStringList{"6", "4", "3"}));
    // 7 fills the free place (7 6 4 3); 8 finds the ring full again and pushes out 3.
    list.Add(Numbered(7));
    list.Add(Numbered(8));
    EXPECT_EQ(Texts(list), (QStringList{"8", "7", "6", "4"}));
    // From 8 7 6 4 this takes 4, then 8. The rows -1 and 7 do not exist, and removing them must
    // change nothing.
    list.RemoveAt(3);
    list.RemoveAt(0);
    list.RemoveAt(-1);
    list.RemoveAt(7);
    EXPECT_EQ(Texts(list), (QStringList{"7", "6"}));
    std::vector<HistoryEntry> many;
    for (int n = 10; n < 16; ++n)
        many.push_back(Numbered(n));
    // Reset takes its entries oldest first. Six go into four places, so 10 and 11 are dropped and
    // 15 comes out in row 0.
    list.Reset(many);
    EXPECT_EQ(Texts(list), (QStringList{"15", "14", "13", "12"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // An addition after Clear shows that the ring starts over properly, with no old entry turning
    // up behind the new one.
    list.Add(Numbered(1));
    EXPECT_EQ(Texts(list), (QStringList{"1"}));
}

// The ring grows with the entries up to its capacity: removals and resets before it is full leave
// the order as it is once it fills and wraps.
TEST(HistoryList, RemoveAndResetBeforeTheRingIsFull) {
    HistoryList list(4);
    list.Add(Numbered(1));
    list.Add(Numbered(2));
    // Row 0 is 2, the newest, so 1 stays and 3 goes in front of it. 4 and 5 then fill the ring (5
    // 4 3 1), and 6 drops 1.
    list.RemoveAt(0);
    list.Add(Numbered(3));
    EXPECT_EQ(Texts(list), (QStringList{"3", "1"}));
    for (int n = 4; n <= 6; ++n)
        list.Add(Numbered(n));
    EXPECT_EQ(Texts(list), (QStringList{"6", "5", "4", "3"}));
    // Two entries in a ring of four leave two places free: 12 and 13 fill them, and 14 is the
    // first to drop one, which is 10.
    list.Reset({Numbered(10), Numbered(11)});
    for (int n = 12; n <= 14; ++n)
        list.Add(Numbered(n));
    EXPECT_EQ(Texts(list), (QStringList{"14", "13", "12", "11"}));
    EXPECT_EQ(list.Chronological().front().text, QStringLiteral("11"));
}

TEST(HistoryList, ShowsTheResultInItsRadixWithTheType) {
    struct Case {
        int size;
        bool isSigned;
        HistoryEntry::Mode mode;
        int radix;
        std::uint64_t value;
        const char* result;
        const char* label;
    };
    // The value is read at the entry's size and sign: 0xFF in one signed byte is 255 - 256 = -1 in
    // decimal but stays FF in hex. In the float modes it is a bit pattern and the radix plays no
    // part: 0x3FC00000 has exponent 0 and fraction 1.5, and the double is 1.25 times 2.
    const Case cases[] = {
        {1, true, HistoryEntry::Mode::Integer, 16, 0xFF, "FF", "Int8"},
        {1, true, HistoryEntry::Mode::Integer, 10, 0xFF, "-1", "Int8"},
        {2, false, HistoryEntry::Mode::Integer, 10, 0xFFFF, "65535", "UInt16"},
        {4, false, HistoryEntry::Mode::Integer, 8, 8, "10", "UInt32"},
        {8, true, HistoryEntry::Mode::Integer, 2, 5, "101", "Int64"},
        {4, true, HistoryEntry::Mode::Single, 16, 0x3FC00000, "1.5", "Int32 · single"},
        {8, true, HistoryEntry::Mode::Double, 16, 0x4004000000000000, "2.5", "Int64 · double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        HistoryEntry e;
        e.size = c.size;
        e.isSigned = c.isSigned;
        e.mode = c.mode;
        e.radix = c.radix;
        e.value = CalcHelper::UnionNumber(c.value);
        e.text = QStringLiteral("x");
        EXPECT_EQ(Viewer::ShownResult(e), QString::fromUtf8(c.result));
        EXPECT_EQ(Viewer::TypeLabel(e), QString::fromUtf8(c.label));
        HistoryList list;
        list.Add(e);
        // The spoken text is checked for its parts, not as a whole, so its wording may change as
        // long as the type and the result are in it.
        const QString spoken = list.data(list.index(0), HistoryList::SpokenRole).toString();
        EXPECT_TRUE(spoken.contains(QString::fromUtf8(c.label))) << spoken.toStdString();
        EXPECT_TRUE(spoken.contains(QString::fromUtf8(c.result))) << spoken.toStdString();
    }
    // With hasMessage set, the message takes the place of the number, whatever the value, size and
    // radix fields hold.
    HistoryEntry message;
    message.hasMessage = true;
    message.message = QStringLiteral("undefined");
    EXPECT_EQ(Viewer::ShownResult(message), QStringLiteral("undefined"));
}

TEST(HistoryList, ALongTextIsShortenedForDisplayOnly) {
    HistoryList list;
    HistoryEntry e;
    e.text = QString(100000, QLatin1Char('1'));
    list.Add(e);
    // Shortening belongs to the TextRole alone. The entry has to keep its full text, because
    // putting it back or working it out again needs the whole expression.
    EXPECT_LT(list.data(list.index(0), HistoryList::TextRole).toString().size(), 200);
    EXPECT_EQ(list.At(0)->text.size(), 100000);
}

// The history and its entries belong to a singleton and would carry over from test to test, hence
// the Clear in SetUp. Type drives the expression page, the commit calls turn what it holds into
// entries, and `entries` is the list in which the results are looked up.
class History : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetToStart();
        history.Clear();
    }
    // The expression page's type selection (ExpSet) with `text` typed.
    void Type(int typeIndex, const QString& text) {
        // The type is chosen before the text is evaluated, so the result is in that type. As the
        // tests below show, indexes 1 to 4 are Int8 to Int64, 6 is UInt16 and 8 is UInt64.
        Viewer::ExpressionViewer::Instance().SetSelectIndex(typeIndex, text);
        Viewer::ExpressionViewer::Instance().ExpressionChanged(text);
    }
    // Needs at least one entry, since the pointer is dereferenced unchecked. Tests therefore
    // assert that a commit or an operation added something before they call it.
    const HistoryEntry& Newest() { return *entries.At(0); }

    HistoryViewer& history = HistoryViewer::Instance();
    HistoryList& entries = *HistoryViewer::Instance().Entries();
};

TEST_F(History, TheNumberModeIsReadOffTheText) {
    // The mode hangs on the leading marks alone, after any blanks: one apostrophe is single, two
    // apostrophes or one double quote are double, anything else is integer. A lone apostrophe
    // already counts.
    EXPECT_EQ(HistoryViewer::ModeOf(QStringLiteral("1 + 2")), HistoryEntry::Mode::Integer);
    EXPECT_EQ(HistoryViewer::ModeOf(QStringLiteral("  '1.5")), HistoryEntry::Mode::Single);
    EXPECT_EQ(HistoryViewer::ModeOf(QStringLiteral("''sin(1)")), HistoryEntry::Mode::Double);
    EXPECT_EQ(HistoryViewer::ModeOf(QStringLiteral("\"pow(2,10)")), HistoryEntry::Mode::Double);
    EXPECT_EQ(HistoryViewer::ModeOf(QStringLiteral("'")), HistoryEntry::Mode::Single);
    EXPECT_EQ(HistoryViewer::ModeOf(QString()), HistoryEntry::Mode::Integer);
}

TEST_F(History, ACommittedExpressionKeepsItsTextTypeAndResult) {
    struct Case {
        int typeIndex;
        const char* text;
        int size;
        bool isSigned;
        HistoryEntry::Mode mode;
        const char* shown;
    };
    // Integer results show in hex: -1 in Int8 is FF, and 0x10 * 3 = 48 is 30. Float results show
    // in decimal. 5 % 0 has no value, yet it is committed with its message.
    const Case cases[] = {
        {1, "-1", 1, true, HistoryEntry::Mode::Integer, "FF"},
        {6, "0x10 * 3", 2, false, HistoryEntry::Mode::Integer, "30"},
        {3, "'1.5 + 2", 4, true, HistoryEntry::Mode::Single, "3.5"},
        {8, "''2 * 1.25", 8, false, HistoryEntry::Mode::Double, "2.5"},
        {4, "5 % 0", 8, true, HistoryEntry::Mode::Integer, "undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Type(c.typeIndex, QString::fromUtf8(c.text));
        // An ASSERT, because after a refused commit Newest would still be the entry of the case
        // before.
        ASSERT_TRUE(history.CommitExpression(QString::fromUtf8(c.text)));
        const HistoryEntry& e = Newest();
        EXPECT_EQ(e.kind, HistoryEntry::Kind::Expression);
        EXPECT_EQ(e.text, QString::fromUtf8(c.text));
        EXPECT_EQ(e.size, c.size);
        EXPECT_EQ(e.isSigned, c.isSigned);
        EXPECT_EQ(e.mode, c.mode);
        EXPECT_EQ(Viewer::ShownResult(e), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(entries.Count(), 5);
}

TEST_F(History, ACommitSkipsNonExpressionsAndRepeats) {
    Type(4, QStringLiteral("1 +* ("));
    EXPECT_FALSE(history.CommitExpression(QStringLiteral("1 +* (")));
    // Text that does not parse and text of blanks alone are both refused, and leave the list
    // empty.
    EXPECT_FALSE(history.CommitExpression(QStringLiteral("   ")));
    // The commit works from the text it is given; the page was never told to show 7. The second
    // call repeats the newest entry in text and type, so it is refused.
    EXPECT_TRUE(history.CommitExpression(QStringLiteral("7")));
    EXPECT_FALSE(history.CommitExpression(QStringLiteral("7")));
    // The same text in another type is another entry.
    Type(2, QStringLiteral("7"));
    EXPECT_TRUE(history.CommitExpression(QStringLiteral("7")));
    EXPECT_EQ(entries.Count(), 2);
}

// The variables page evaluates in signed 64 bits; a commit is in the expression's own type.
TEST_F(History, ACommitUsesTheExpressionsOwnType) {
    Type(1, QStringLiteral("100 + 100"));
    // NumSize is one setting shared by whoever evaluates. Setting it to 8 here stands for the
    // variables page having run last; the commit must work in the one byte of Int8 regardless.
    CalcHelper::ExpNumber::SetNumSize(8);
    ASSERT_TRUE(history.CommitExpression(QStringLiteral("100 + 100")));
    EXPECT_EQ(Newest().size, 1);
    // 100 + 100 = 200 is C8 in hex at either width, so it is the size above that tells the two
    // types apart.
    EXPECT_EQ(Viewer::ShownResult(Newest()), QStringLiteral("C8"));
    EXPECT_EQ(CalcHelper::ExpNumber::NumSize(), 1) << "the expression's type is back";
}

TEST_F(History, LeavingTheExpressionPageCommitsAChange) {
    Type(4, QStringLiteral("6 * 7"));
    EXPECT_TRUE(history.ExpressionPageLeft());
    // The text has not changed since the first leave, so leaving again adds nothing and says so by
    // returning false.
    EXPECT_FALSE(history.ExpressionPageLeft());
    Type(4, QStringLiteral("6 * 8"));
    EXPECT_TRUE(history.ExpressionPageLeft());
    EXPECT_EQ(Texts(entries), (QStringList{"6 * 8", "6 * 7"}));
}

TEST_F(History, EveryOperationBetweenBoxesAddsAnEntry) {
    struct Case {
        BoxOperator op;
        int selected;
        int radix;
        std::int64_t a, b;
        const char* text;
        const char* shown;
    };
    // The names in the text count from 1 and the indexes from 0. -1 shr 60 leaves four of 64 one
    // bits, F. Rol by 64 lies outside 0 to 63. Ror of 1 by 3 sets bit 61, and 2^61 = 2 * 8^20 is a
    // 2 with twenty zeros in octal.
    const Case cases[] = {
        {BoxOperator::Add, 2, 10, 5, 3, "nb3 + nb4 → nb3", "8"},
        {BoxOperator::Sub, 0, 16, 0x10, 1, "nb1 − nb2 → nb1", "F"},
        {BoxOperator::Mul, 1, 10, 6, 7, "nb2 × nb3 → nb2", "42"},
        {BoxOperator::Div, 2, 10, 7, 2, "nb3 ÷ nb4 → nb3", "3"},
        {BoxOperator::Mod, 2, 10, 7, 0, "nb3 mod nb4 → nb3", "undefined"},
        {BoxOperator::And, 2, 2, 0b1100, 0b1010, "nb3 and nb4 → nb3", "1000"},
        {BoxOperator::Or, 2, 2, 0b1100, 0b1010, "nb3 or nb4 → nb3", "1110"},
        {BoxOperator::Xor, 2, 2, 0b1100, 0b1010, "nb3 xor nb4 → nb3", "110"},
        {BoxOperator::Shl, 2, 16, 1, 8, "nb3 shl nb4 → nb3", "100"},
        {BoxOperator::Shr, 2, 16, -1, 60, "nb3 shr nb4 → nb3", "F"},
        {BoxOperator::Sar, 2, 10, -16, 2, "nb3 sar nb4 → nb3", "-4"},
        {BoxOperator::Rol, 2, 16, 1, 64, "nb3 rol nb4 → nb3", "undefined"},
        // The last box works on box 3, with itself as the operand.
        {BoxOperator::Ror, 3, 8, 1, 3, "nb3 ror nb4 → nb3", "200000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        history.Clear();
        // A box works with the next one, and the last box with the one before it: index 0 gives
        // target 0 and operand 1, while indexes 2 and 3 both give target 2 and operand 3.
        const int target = c.selected == 3 ? 2 : c.selected;
        const int operand = c.selected == 3 ? 3 : (c.selected == 2 ? 3 : c.selected + 1);
        // Clears a message left by the case before, such as the one from mod 0. With it still
        // showing, the next operation would be refused and no entry added.
        for (int i = 0; i < NumberBox::Count; ++i)
            Num(i).Reset(false);
        // The radix is set before the operation because the entry keeps the target's radix and
        // shows its result in it.
        Num(target).SetFromBase(c.radix);
        Num(target).TakeRawValue(c.a);
        Num(operand).TakeRawValue(c.b);
        NumberBox::Select(c.selected);
        NumberBox::Operate(c.op);
        ASSERT_EQ(entries.Count(), 1);
        const HistoryEntry& e = Newest();
        EXPECT_EQ(e.kind, HistoryEntry::Kind::BoxOperation);
        EXPECT_EQ(e.text, QString::fromUtf8(c.text));
        EXPECT_EQ(Viewer::ShownResult(e), QString::fromUtf8(c.shown));
        EXPECT_EQ(e.radix, c.radix);
        EXPECT_EQ(e.size, 8);
        // The entry holds both operands from before the operation. The target is overwritten by
        // the result, so 5 + 3 leaves 8 in the box but 5 in `left`.
        EXPECT_EQ(e.left.Int64(), c.a);
        EXPECT_EQ(e.right.Int64(), c.b);
        // Puts the radix back so that it does not linger in a box the next case does not set.
        Num(target).SetFromBase(10);
    }
}

TEST_F(History, AnOperationRefusedForAMessageAddsNothing) {
    // Text that does not parse leaves a message in the box, and an operator then stops before it
    // computes or records anything.
    Num(2).PasteCore(QStringLiteral("not a number"));
    ASSERT_TRUE(Num(2).HasMessage());
    NumberBox::Select(2);
    NumberBox::Operate(BoxOperator::Add);
    EXPECT_EQ(entries.Count(), 0);
}

TEST_F(History, PutBackAnExpressionWithItsType) {
    Type(6, QStringLiteral("0x10 + 1"));
    history.CommitExpression(QStringLiteral("0x10 + 1"));
    QSignalSpy back(&history, &HistoryViewer::expressionPutBack);
    history.PutBack(0);
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back[0][0].toString(), QStringLiteral("0x10 + 1"));
    // The signal carries the index into ExpSet, the same one Type was given, so the page can
    // select the type again along with the text.
    EXPECT_EQ(back[0][1].toInt(), 6);
    EXPECT_EQ(Viewer::ExpressionViewer::Instance().ExpSet()[back[0][1].toInt()], QStringLiteral("UInt16"));
    // There is one entry, so row 5 does not exist and no signal may follow.
    history.PutBack(5);
    EXPECT_EQ(back.count(), 1);
}

TEST_F(History, PutBackAnOperationWritesTheSelectedBox) {
    Num(2).TakeRawValue(40);
    Num(3).TakeRawValue(2);
    NumberBox::Select(2);
    NumberBox::Operate(BoxOperator::Add);
    Num(0).PasteCore(QStringLiteral("nonsense"));
    NumberBox::Select(0);
    // The entry came from the box at index 2, but the value goes to the box selected now, and
    // replaces the message there: 40 + 2 = 42.
    history.PutBack(0);
    EXPECT_FALSE(Num(0).HasMessage());
    EXPECT_EQ(Raw(0), 42);
    // An entry with a message puts nothing back.
    Num(3).TakeRawValue(0);
    NumberBox::Select(2);
    // 42 divided by 0 adds an entry in row 0 that holds a message instead of a result.
    NumberBox::Operate(BoxOperator::Div);
    NumberBox::Select(1);
    Num(1).TakeRawValue(9);
    history.PutBack(0);
    EXPECT_EQ(Raw(1), 9);
}

TEST_F(History, AgainWorksTheEntryOutInTheCurrentType) {
    Type(1, QStringLiteral("-1"));
    history.CommitExpression(QStringLiteral("-1"));
    // Changes the current type to Int16, while the entry in row 0 stays Int8. Working it out again
    // must follow the current type: -1 becomes FFFF.
    Type(2, QStringLiteral("0"));
    ASSERT_TRUE(history.Reevaluate(0));
    EXPECT_EQ(Viewer::ShownResult(Newest()), QStringLiteral("FFFF"));
    EXPECT_EQ(Newest().size, 2);
    EXPECT_EQ(Newest().text, QStringLiteral("-1"));

    Num(2).TakeRawValue(200);
    Num(3).TakeRawValue(100);
    NumberBox::Select(2);
    NumberBox::Operate(BoxOperator::Add);
    EXPECT_EQ(Viewer::ShownResult(Newest()), QStringLiteral("300"));
    Viewer::NumberTypeViewer& types = Viewer::NumberTypeViewer::Instance();
    // ChangeSize goes one step at a time, so the loop turns until Size, a text in bits, reads 8.
    while (types.Size() != QLatin1String("8"))
        types.ChangeSize();
    ASSERT_TRUE(history.Reevaluate(0));
    // Works from the stored operands 200 and 100, not from the box: 300 - 256 = 44 in one byte.
    EXPECT_EQ(Viewer::ShownResult(Newest()), QStringLiteral("44"));
    EXPECT_EQ(Newest().size, 1);
    // Reevaluate adds an entry and keeps the old one: two originals and two repeats make four.
    EXPECT_EQ(entries.Count(), 4);
    EXPECT_FALSE(history.Reevaluate(10));
}

TEST_F(History, CopiesEachFormAndEachFormatAtTheEntrysType) {
    Type(2, QStringLiteral("-2"));
    history.CommitExpression(QStringLiteral("-2"));
    // Forms 0 to 2 are hex, signed and unsigned decimal; 5 is octal and 6 binary. In 16 bits -2 is
    // 65536 - 2 = 65534.
    const QStringList forms{"FFFE", "-2", "65534"};
    for (int form = 0; form < 3; ++form)
        EXPECT_EQ(history.FormText(0, form), forms[form]);
    EXPECT_EQ(history.FormText(0, 5), QStringLiteral("177776"));
    EXPECT_EQ(history.FormText(0, 6), QStringLiteral("1111111111111110"));
    // The expression shows the same value at the same type: each copy format gives the same text.
    Viewer::CopyAsViewer& copyAs = Viewer::CopyAsViewer::Instance();
    // The expression page serves as the yardstick, so this must run before another expression is
    // typed. Its result row 0 matches the integer formats, row 4 the float formats below.
    for (const QVariant& f : copyAs.IntegerFormats()) {
        const QString name = f.toMap().value(QStringLiteral("name")).toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(history.CopyAsText(0, name, false), copyAs.ResultText(0, name));
    }
    for (const QVariant& f : copyAs.FloatFormats()) {
        const QString name = f.toMap().value(QStringLiteral("name")).toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(history.CopyAsText(0, name, true), copyAs.ResultText(4, name));
    }
    // Then the expression changes, and the entry still copies its own value and type.
    Type(4, QStringLiteral("1"));
    EXPECT_EQ(history.FormText(0, 0), QStringLiteral("FFFE"));
    // Empties the clipboard first, so that the text read back can only come from CopyForm.
    QGuiApplication::clipboard()->setText(QString());
    history.CopyForm(0, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("65534"));
    history.CopyAs(0, QStringLiteral("prefixed"), false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0xFFFE"));
    // An unknown format name gives an empty text rather than some default format.
    EXPECT_EQ(history.CopyAsText(0, QStringLiteral("no such format"), false), QString());
}

TEST_F(History, AnEntryWithAMessageCopiesAndDragsNoValue) {
    Type(4, QStringLiteral("1/0"));
    history.CommitExpression(QStringLiteral("1/0"));
    // The plain forms give the message itself, while a copy format, meant for a number, gives an
    // empty text.
    EXPECT_EQ(history.FormText(0, 0), QStringLiteral("undefined"));
    EXPECT_EQ(history.CopyAsText(0, QStringLiteral("c"), false), QString());
    qint64 raw = 7;
    EXPECT_FALSE(history.Value(0, raw));
    Type(4, QStringLiteral("0x1235"));
    history.CommitExpression(QStringLiteral("0x1235"));
    // Value answers through its result whether there is a number at all; `raw` is to be used only
    // when it returns true.
    EXPECT_TRUE(history.Value(0, raw));
    EXPECT_EQ(raw, 0x1235);
}

// An entry drags the number its type reads, whatever the bits above its width were; a float entry
// its bit pattern.
TEST_F(History, AnEntryDragsTheNumberItsTypeReads) {
    // 32767+1 wraps in 16 bits to -32768, and 0-1 in UInt16 reads 65535. For '1.5 the type has 16
    // bits but the pattern needs 32, so a float entry must not be cut to the type's width.
    struct Case {
        int type;
        const char* text;
        qint64 raw;
    } const cases[] = {{2, "min", -32768},
                       {2, "32767+1", -32768},
                       {6, "0-1", 65535},
                       {1, "~0", -1},
                       {2, "'1.5", 0x3FC00000}};
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        Type(c.type, text);
        ASSERT_TRUE(history.CommitExpression(text)) << c.text;
        qint64 raw = 0;
        ASSERT_TRUE(history.Value(0, raw));
        EXPECT_EQ(raw, c.raw) << c.text << " at type " << c.type;
    }
}

TEST_F(History, RemoveAndClear) {
    for (const char* t : {"1", "2", "3"}) {
        Type(4, QString::fromUtf8(t));
        history.CommitExpression(QString::fromUtf8(t));
    }
    // Row 1 is the middle entry, 2, so its neighbours on both sides must stay.
    history.Remove(1);
    EXPECT_EQ(Texts(entries), (QStringList{"3", "1"}));
    history.Clear();
    EXPECT_EQ(entries.Count(), 0);
}

} // namespace
} // namespace Tarnix::Testing
