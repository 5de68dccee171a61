// Copy as and the byte order: a box copies itself in its radix at the entry type, a result in its
// form at the expression's type; the swap of a box's bytes goes through the hub like every other
// change of a box, and the byte view follows the box's value and the width.
#include "ViewModelTestSupport.h"

#include "viewmodels/ByteOrderViewer.h"
#include "viewmodels/CopyAsViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantMap>

namespace Tarnix::Testing {
namespace {

using Viewer::ByteOrderViewer;
using Viewer::CopyAsViewer;
using Viewer::ExpressionViewer;

// Every test starts from the reset view models and a clipboard that holds "before". That text is a
// sentinel: a test that expects no copy checks that it is still there, since a copy of any text,
// even an empty one, would replace it.
class CopyAsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetToStart();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

// The box is shared by all rows and keeps its state, so each row sets the type, the radix and the
// raw value again before it reads a text.
TEST_F(CopyAsTest, ABoxCopiesItsValueInItsRadixAtTheEntryType) {
    struct Row {
        int bytes;
        bool isSigned;
        int radix;
        std::int64_t raw;
        const char* format;
        const char* text;
    };
    // A negative value keeps its sign in front of the digits: -5 in radix 16 is "-0x5", not the
    // two's complement FFFB. The byte forms use the entry type's width, so 0x1F at four bytes
    // gives four bytes. A byte string is in memory order, low byte first: 0x4142 gives \x42 and
    // then \x41.
    const Row rows[] = {
        {4, false, 16, 0x1F, "c", "0x0000'001Fu"},
        {4, false, 16, 0x1F, "prefixed", "0x1F"},
        {4, false, 2, 0x1F, "prefixed", "0b11111"},
        {4, false, 8, 0x1F, "prefixed", "0o37"},
        {4, false, 16, 0x1F, "padded", "0x0000001F"},
        {4, false, 16, 0x1F, "rust", "0x1F_u32"},
        {4, true, 16, 0x1F, "csharp", "0x0000_001F"},
        {8, true, 10, -5, "c", "-5ll"},
        {8, true, 10, -5, "python", "-5"},
        {2, true, 16, -5, "python", "-0x5"},
        {4, false, 16, 0x1F, "bytes-le", "{ 0x1F, 0x00, 0x00, 0x00 }"},
        {4, false, 16, 0x1F, "bytes-be", "{ 0x00, 0x00, 0x00, 0x1F }"},
        {2, false, 10, 0x4142, "byte-string", "\"\\x42\\x41\""},
        {4, false, 16, 0x1F, "plain", "1F"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << TypeName(r.bytes, r.isSigned) << " radix " << r.radix << " " << r.format);
        SetEntryType(r.bytes, r.isSigned);
        Num(2).SetFromBase(r.radix);
        Num(2).TakeRawValue(r.raw);
        EXPECT_EQ(Num(2).CopyAsText(QString::fromLatin1(r.format)), QString::fromUtf8(r.text));
        // Each row's text differs from the text of the row before, so a copy that wrote nothing
        // would leave the older text behind and fail here.
        Num(2).CopyAs(QString::fromLatin1(r.format));
        EXPECT_EQ(Clipboard(), QString::fromUtf8(r.text));
    }
}

TEST_F(CopyAsTest, ABoxWithAMessageOrAnUnknownFormatCopiesNothing) {
    // The paste puts the box into its message state. The assertion after it matters, because with
    // a value still in the box the loop would test ordinary copies.
    Num(2).PasteCore(QStringLiteral("not a number"));
    ASSERT_TRUE(Num(2).HasMessage());
    for (const char* format : {"plain", "c", "bytes-le"}) {
        EXPECT_TRUE(Num(2).CopyAsText(QString::fromLatin1(format)).isEmpty()) << format;
        Num(2).CopyAs(QString::fromLatin1(format));
    }
    Num(1).CopyAs(QStringLiteral("java"));
    Num(1).CopyAs(QStringLiteral("float")); // a float form of an integer box
    // One check covers all five CopyAs calls above, as any of them that wrote to the clipboard
    // would have replaced the sentinel.
    EXPECT_EQ(Clipboard(), QStringLiteral("before"));
}

// The first argument selects the result form: here 0 is hexadecimal, 1 signed and 2 unsigned
// decimal, 3 floating point, 5 octal and 6 binary. The expression 0x1F has a 64-bit type, hence
// sixteen hex digits and the ll suffixes.
TEST_F(CopyAsTest, AResultCopiesItsFormAtTheExpressionsType) {
    ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("0x1F"));
    CopyAsViewer& copy = CopyAsViewer::Instance();
    EXPECT_EQ(copy.ResultText(0, QStringLiteral("c")), QStringLiteral("0x0000'0000'0000'001Fll"));
    EXPECT_EQ(copy.ResultText(1, QStringLiteral("c")), QStringLiteral("31ll"));
    EXPECT_EQ(copy.ResultText(2, QStringLiteral("c")), QStringLiteral("31ull"));
    EXPECT_EQ(copy.ResultText(5, QStringLiteral("prefixed")), QStringLiteral("0o37"));
    EXPECT_EQ(copy.ResultText(6, QStringLiteral("prefixed")), QStringLiteral("0b11111"));
    EXPECT_TRUE(copy.ResultText(3, QStringLiteral("c")).isEmpty()); // not a float format
    ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("'1.5"));
    EXPECT_EQ(copy.ResultText(3, QStringLiteral("float")), QStringLiteral("1.5f"));
    // The hexadecimal digit after the point counts sixteenths: 1 + 8/16 = 1.5, times two to the
    // power 0.
    EXPECT_EQ(copy.ResultText(3, QStringLiteral("hex-float")), QStringLiteral("0x1.8p+0f"));
    copy.CopyResult(3, QStringLiteral("bytes-be"));
    // 1.5 as a four-byte float is 0x3FC00000: sign 0, exponent field 127, top fraction bit set.
    // The high byte comes first in this format.
    EXPECT_EQ(Clipboard(), QStringLiteral("{ 0x3F, 0xC0, 0x00, 0x00 }"));
    // A message or no expression gives nothing to copy.
    ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("1/0"));
    EXPECT_TRUE(copy.ResultText(0, QStringLiteral("plain")).isEmpty());
    ExpressionViewer::Instance().ExpressionChanged(QStringLiteral(")"));
    copy.CopyResult(0, QStringLiteral("plain"));
    // The bytes of 1.5 copied earlier now serve as the sentinel: the copy from the unreadable
    // expression must leave them in place.
    EXPECT_EQ(Clipboard(), QStringLiteral("{ 0x3F, 0xC0, 0x00, 0x00 }"));
}

TEST_F(CopyAsTest, TheMenusListTheTableByKind) {
    const QVariantList integer = CopyAsViewer::Instance().IntegerFormats();
    const QVariantList floats = CopyAsViewer::Instance().FloatFormats();
    // The sizes are asserted, not just expected, because first() and at() below need those
    // elements to exist.
    ASSERT_EQ(integer.size(), 10);
    ASSERT_EQ(floats.size(), 6);
    EXPECT_EQ(integer.first().toMap().value(QStringLiteral("name")), QStringLiteral("plain"));
    EXPECT_EQ(integer.at(3).toMap().value(QStringLiteral("label")), QStringLiteral("C/C++"));
    EXPECT_EQ(floats.at(1).toMap().value(QStringLiteral("name")), QStringLiteral("float"));
}

TEST_F(CopyAsTest, SwapBytesGoesThroughTheHub) {
    SetEntryType(4, false);
    Num(2).SetFromBase(16);
    Num(2).TakeRawValue(0x1F);
    ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("nb3"));
    Recorder rec;
    // The box with index 2 is the one that expressions call nb3. The recorder starts after the
    // value is set, so it holds only what the swap raises: a single NumberString.
    rec.Watch(&Num(2), QStringLiteral("nb3"));
    Num(2).SwapBytes();
    EXPECT_EQ(Raw(2), 0x1F000000);
    EXPECT_EQ(Num(2).NumberString(), QStringLiteral("1F00 0000"));
    EXPECT_EQ(rec.Take(), QStringList{QStringLiteral("nb3.NumberString")});
    // The bit pads and the expression follow, as after any change of the shown box.
    EXPECT_EQ(BitPad1::Pad(4).MBitViewer()->V0(), 1u); // byte 3 is the pad at bit 24
    EXPECT_EQ(ExpressionViewer::Instance().Hex(), QStringLiteral("1F000000"));
    // Swapping twice gives the first value back: 0000001F, 1F000000, 0000001F.
    Num(2).SwapBytes();
    EXPECT_EQ(Raw(2), 0x1F);
}

TEST_F(CopyAsTest, SwapBytesAtEveryWidth) {
    struct Row {
        int bytes;
        bool isSigned;
        std::int64_t raw;
        std::int64_t swapped;
    };
    // The expected value is the swapped bit pattern, not sign-extended below eight bytes: 0x1280
    // becomes 0x8012, which is 32786 here and not -32750, although the type is signed. One byte
    // has nothing to swap and stays as it is.
    const Row rows[] = {
        {1, true, 0x7F, 0x7F},
        {2, false, 0x1234, 0x3412},
        {2, true, 0x1280, static_cast<std::int64_t>(0x8012)}, // the bytes, then read at the width
        {4, true, 0x11223344, 0x44332211},
        {8, true, 0x0102030405060708, 0x0807060504030201},
        {8, false, 0xFF, static_cast<std::int64_t>(0xFF00000000000000)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(TypeName(r.bytes, r.isSigned));
        SetEntryType(r.bytes, r.isSigned);
        Num(1).TakeRawValue(r.raw);
        Num(1).SwapBytes();
        EXPECT_EQ(Raw(1), r.swapped);
    }
    // A box that shows a message keeps it.
    Num(1).PasteCore(QStringLiteral("zz"));
    Num(1).SwapBytes();
    EXPECT_TRUE(Num(1).HasMessage());
}

TEST_F(CopyAsTest, TheByteViewFollowsTheValueAndTheWidth) {
    ByteOrderViewer view;
    QSignalSpy changes(&view, &ByteOrderViewer::BytesChanged);
    // A view without a box has no bytes. SetNumber then reads the value the box already holds,
    // without waiting for its next change.
    EXPECT_FALSE(view.HasBytes());
    Num(2).TakeRawValue(0x4142007F);
    view.SetNumber(&Num(2));
    EXPECT_EQ(view.MemoryHex(), (QStringList{"7F", "00", "42", "41", "00", "00", "00", "00"}));
    // 7F and 00 are control characters and show as empty strings, so each list keeps one entry a
    // byte and the positions match the hex list.
    EXPECT_EQ(view.MemoryChars(), (QStringList{"", "", "B", "A", "", "", "", ""}));
    EXPECT_EQ(view.BigHex(), (QStringList{"00", "00", "00", "00", "41", "42", "00", "7F"}));
    EXPECT_EQ(view.BigChars().at(4), QStringLiteral("A"));
    SetEntryType(2, true);
    // At two bytes only the low half of 0x4142007F is left, 0x007F, and both lists shrink with the
    // type.
    EXPECT_EQ(view.MemoryHex(), (QStringList{"7F", "00"}));
    view.Swap();
    // The view's swap changes the box itself: 0x007F becomes 0x7F00, and the view then shows the
    // new bytes.
    EXPECT_EQ(Raw(2), 0x7F00);
    EXPECT_EQ(view.MemoryHex(), (QStringList{"00", "7F"}));
    // A new text of the same bytes (another radix) changes nothing here.
    const int before = static_cast<int>(changes.count());
    Num(2).SetFromBase(2);
    EXPECT_EQ(changes.count(), before);
    Num(2).PasteCore(QStringLiteral("zz"));
    EXPECT_FALSE(view.HasBytes());
    EXPECT_EQ(changes.count(), before + 1);
    // Another box: the view leaves the first one.
    view.SetNumber(&Num(0));
    Num(2).TakeRawValue(5);
    // If the view still followed box 2, the 5 would show as "05", "00". These zeros are the value
    // of box 0.
    EXPECT_EQ(view.MemoryHex(), (QStringList{"00", "00"}));
}

} // namespace
} // namespace Tarnix::Testing
