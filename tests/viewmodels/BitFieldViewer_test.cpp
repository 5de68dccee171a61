// The bit field of the bits page: the selection and the field's value, the facts of the whole value
// following every change of the number and of the width, the actions going through the box's text
// and the hub, and extract and insert between the selected box and its partner.
#include "ViewModelTestSupport.h"

#include "core/BitField.h"
#include "viewmodels/BitFieldViewer.h"

namespace Tarnix::Testing {
namespace {

using CalcHelper::CalcNumber;
using Viewer::BitFieldViewer;
using Viewer::ExpressionViewer;

class BitFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetToStart();
        view.SetNumber(&Num(2));
    }
    // The bits shown by the eight pads, as one value.
    static std::uint64_t PadsValue() {
        std::uint64_t v = 0;
        for (BitPad1* pad : BitPad1::BitPadList())
            for (int k = 0; k < 8; ++k)
                v |= pad->MBitViewer()->V(k) << (pad->T0() + k);
        return v;
    }
    QStringList Field() const { return {view.FieldHex(), view.FieldUnsigned(), view.FieldSigned()}; }
    QList<int> Facts() const {
        return {view.PopCount(),      view.LeadingZeros(), view.TrailingZeros(),
                view.HighestSetBit(), view.LowestSetBit(), view.Parity()};
    }

    BitFieldViewer view;
};

TEST_F(BitFieldTest, ASelectionInEitherOrderGivesTheFieldAndItsValues) {
    Num(2).TakeRawValue(0xA5);
    EXPECT_FALSE(view.HasSelection());
    EXPECT_EQ(Field(), (QStringList{"", "", ""}));
    view.SelectRange(2, 5);
    EXPECT_EQ(view.Hi(), 5);
    EXPECT_EQ(view.Lo(), 2);
    EXPECT_EQ(view.FieldWidth(), 4);
    EXPECT_EQ(Field(), (QStringList{"0x9", "9", "-7"}));
    view.SelectRange(7, 0);
    EXPECT_EQ(Field(), (QStringList{"0xA5", "165", "-91"}));
    view.SelectRange(63, 0);
    EXPECT_EQ(view.FieldWidth(), 64);
    EXPECT_EQ(Field(), (QStringList{"0xA5", "165", "165"}));
    Num(2).TakeRawValue(-1);
    EXPECT_EQ(Field(), (QStringList{"0xFFFFFFFFFFFFFFFF", "18446744073709551615", "-1"}));
    view.SelectRange(0, 0);
    EXPECT_EQ(Field(), (QStringList{"0x1", "1", "-1"}));
    // Bits beyond the width are brought inside it.
    view.SelectRange(-3, 99);
    EXPECT_EQ(view.Hi(), 63);
    EXPECT_EQ(view.Lo(), 0);
    view.ClearSelection();
    EXPECT_FALSE(view.HasSelection());
    EXPECT_EQ(view.FieldWidth(), 0);
    EXPECT_FALSE(view.Contains(0));
}

TEST_F(BitFieldTest, ExtendingKeepsTheAnchorOrStartsAtTheOrigin) {
    view.ExtendTo(9, 4);
    EXPECT_EQ(view.Hi(), 9);
    EXPECT_EQ(view.Lo(), 4);
    view.ExtendTo(1, 30); // the anchor 4 stays; the origin is for a new selection only
    EXPECT_EQ(view.Hi(), 4);
    EXPECT_EQ(view.Lo(), 1);
    EXPECT_TRUE(view.Contains(4));
    EXPECT_TRUE(view.Contains(1));
    EXPECT_FALSE(view.Contains(5));
    EXPECT_FALSE(view.Contains(0));
    // From the bit last clicked, while nothing is selected.
    view.ClearSelection();
    view.SetOrigin(12);
    view.ExtendTo(15);
    EXPECT_EQ(view.Hi(), 15);
    EXPECT_EQ(view.Lo(), 12);
}

TEST_F(BitFieldTest, SelectionNotifiesOnlyWhatChangedInItsOrder) {
    Num(2).TakeRawValue(0xF0);
    Recorder rec;
    rec.Watch(&view, QStringLiteral("f"));
    view.SelectRange(7, 4);
    EXPECT_EQ(rec.Take(), (QStringList{"f.HasSelection", "f.Hi", "f.Lo", "f.FieldWidth", "f.FieldHex",
                                       "f.FieldUnsigned", "f.FieldSigned", "f.CanExtract", "f.CanInsert"}));
    view.SelectRange(4, 7);
    EXPECT_EQ(rec.Take(), QStringList{});
    // Another field with the same signed value: only what differs.
    view.SelectRange(6, 4);
    EXPECT_EQ(rec.Take(), (QStringList{"f.Hi", "f.FieldWidth", "f.FieldHex", "f.FieldUnsigned"}));
    EXPECT_EQ(Field(), (QStringList{"0x7", "7", "-1"}));
}

TEST_F(BitFieldTest, TheFactsFollowEveryChangeOfTheValueAndTheWidth) {
    EXPECT_EQ(Facts(), (QList<int>{0, 64, 64, -1, -1, 0}));
    Recorder rec;
    rec.Watch(&view, QStringLiteral("f"));
    // A bit click on the pads.
    BitPad1::Pad(6).ButtonV3_Click(); // bit 11
    EXPECT_EQ(Facts(), (QList<int>{1, 52, 11, 11, 11, 1}));
    // Sign-extended from bit 7, bit 11 is dropped: that text stays "0x0".
    EXPECT_EQ(rec.Take(), (QStringList{"f.PopCount", "f.LeadingZeros", "f.TrailingZeros", "f.HighestSetBit",
                                       "f.LowestSetBit", "f.Parity"}));
    // Digits typed into the box.
    Num(2).AppendNumber(1); // 20481 = 0x5001
    EXPECT_EQ(Facts(), (QList<int>{3, 49, 0, 14, 0, 1}));
    // An operator between boxes writes into the selected box.
    Num(3).TakeRawValue(0xFF);
    NumberBox::Operate(NumberBox::BoxOperator::And);
    EXPECT_EQ(Raw(2), 1);
    EXPECT_EQ(Facts(), (QList<int>{1, 63, 0, 0, 0, 1}));
    // The width: -1 at 64, then at 32 bits.
    Num(2).TakeRawValue(-1);
    EXPECT_EQ(Facts(), (QList<int>{64, 0, 0, 63, 0, 0}));
    rec.Take();
    SetEntryType(4, true);
    EXPECT_EQ(Facts(), (QList<int>{32, 0, 0, 31, 0, 0}));
    EXPECT_EQ(view.SignExtended(), QStringLiteral("0xFFFFFFFF"));
    EXPECT_EQ(rec.Take(), (QStringList{"f.PopCount", "f.HighestSetBit", "f.SignExtended"}));
    SetEntryType(2, true);
    // A message: no value.
    Num(2).PasteCore(QStringLiteral("zz"));
    EXPECT_FALSE(view.HasValue());
    EXPECT_EQ(view.SignExtended(), QString());
    EXPECT_EQ(Facts(), (QList<int>{0, 16, 16, -1, -1, 0}));
    // Another box's change leaves the facts alone.
    rec.Take();
    Num(0).TakeRawValue(7);
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(BitFieldTest, AViewMadeAtANarrowWidthStartsWithThatWidthsFacts) {
    SetEntryType(1, false);
    BitFieldViewer fresh;
    EXPECT_FALSE(fresh.HasValue());
    EXPECT_EQ(fresh.LeadingZeros(), 8);
    EXPECT_EQ(fresh.TrailingZeros(), 8);
    fresh.SetNumber(&Num(0));
    Num(0).TakeRawValue(0x10);
    EXPECT_EQ(fresh.LeadingZeros(), 3);
}

TEST_F(BitFieldTest, ANarrowerWidthClipsTheSelectionAndTheSignBit) {
    view.SelectRange(40, 20);
    view.SetSignBit(63);
    SetEntryType(4, false);
    EXPECT_TRUE(view.HasSelection());
    EXPECT_EQ(view.Hi(), 31);
    EXPECT_EQ(view.Lo(), 20);
    EXPECT_EQ(view.SignBit(), 31);
    SetEntryType(2, false);
    EXPECT_FALSE(view.HasSelection()) << "the whole field is above 16 bits";
    EXPECT_EQ(view.SignBit(), 15);
    // Back to 64 bits by way of 8: the clipped selection and sign bit do not come back.
    SetEntryType(8, true);
    EXPECT_FALSE(view.HasSelection());
    EXPECT_EQ(view.SignBit(), 7);
    view.SetSignBit(-4);
    EXPECT_EQ(view.SignBit(), 0);
}

TEST_F(BitFieldTest, ActionsChangeTheNumberAtEveryWidth) {
    // The box holds its pattern at the width: a signed 8-bit -123 is 0x85.
    struct Row {
        int bytes;
        bool isSigned;
        std::uint64_t raw;
        int hi, lo;
        std::uint64_t set, clear, invert, reverse;
    };
    const Row rows[] = {
        {1, false, 0x05, 7, 0, 0xFF, 0, 0xFA, 0xA0},
        {1, true, 0x05, 7, 7, 0x85, 0x05, 0x85, 0x05},
        {1, true, 0x01, 0, 0, 0x01, 0, 0, 0x01},
        {2, false, 0x1234, 11, 4, 0x1FF4, 0x1004, 0x1DC4, 0x1C44},
        {2, true, 0x1234, 15, 12, 0xF234, 0x0234, 0xE234, 0x8234},
        {4, false, 0x80000000, 31, 0, 0xFFFFFFFF, 0, 0x7FFFFFFF, 1},
        {4, true, 1, 31, 31, 0x80000001, 1, 0x80000001, 1},
        {8, true, 1, 63, 0, ~0ull, 0, ~1ull, 0x8000000000000000ull},
        {8, false, 0x00FF, 63, 56, 0xFF000000000000FFull, 0xFF, 0xFF000000000000FFull, 0xFF},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << TypeName(r.bytes, r.isSigned) << " [" << r.hi << ":" << r.lo << "]");
        SetEntryType(r.bytes, r.isSigned);
        view.SelectRange(r.hi, r.lo);
        const std::pair<void (BitFieldViewer::*)(), std::uint64_t> actions[] = {
            {&BitFieldViewer::SetField, r.set},
            {&BitFieldViewer::ClearField, r.clear},
            {&BitFieldViewer::InvertField, r.invert},
            {&BitFieldViewer::ReverseField, r.reverse}};
        for (const auto& [action, expected] : actions) {
            Num(2).TakeRawValue(static_cast<qint64>(r.raw));
            (view.*action)();
            EXPECT_EQ(static_cast<std::uint64_t>(Raw(2)), expected);
            EXPECT_EQ(PadsValue(), expected);
        }
    }
}

TEST_F(BitFieldTest, AnActionRaisesTheBoxTextAndReevaluatesTheExpression) {
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.ExpressionChanged(QStringLiteral("nb3 + 1"));
    view.SelectRange(3, 0);
    Recorder rec;
    rec.Watch(&Num(2), QStringLiteral("n"));
    rec.Watch(BitPad1::Pad(7).MBitViewer(), QStringLiteral("pad0"));
    rec.Watch(&view, QStringLiteral("f"));
    rec.Watch(&exp, QStringLiteral("exp"));
    view.SetField();
    EXPECT_EQ(Raw(2), 15);
    EXPECT_EQ(exp.INT(), "16");
    const QStringList names = rec.Take();
    for (const char* name : {"n.NumberString", "pad0.V0", "pad0.V3", "f.FieldHex", "f.PopCount", "exp.INT"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // Without a selection the field actions do nothing; sign extension needs none.
    view.ClearSelection();
    rec.Take();
    view.InvertField();
    EXPECT_EQ(Raw(2), 15);
    EXPECT_EQ(rec.Take(), QStringList{});
    view.SetSignBit(3);
    view.SignExtend();
    EXPECT_EQ(Raw(2), -1);
    EXPECT_EQ(exp.INT(), "0");
}

TEST_F(BitFieldTest, SignExtendFromTheChosenBit) {
    SetEntryType(2, false);
    Num(2).TakeRawValue(0x0080);
    EXPECT_EQ(view.SignBit(), 7);
    EXPECT_EQ(view.SignExtended(), QStringLiteral("0xFF80"));
    view.SetSignBit(8);
    EXPECT_EQ(view.SignExtended(), QStringLiteral("0x80"));
    view.SignExtend();
    EXPECT_EQ(Raw(2), 0x80);
    view.SetSignBit(7);
    view.SignExtend();
    EXPECT_EQ(Raw(2), 0xFF80);
}

TEST_F(BitFieldTest, ExtractAndInsertUseThePartnerBox) {
    // Box 3 (index 2) selected: its partner is box 4.
    Num(2).TakeRawValue(0x1234);
    Num(3).TakeRawValue(0xABCD);
    view.SelectRange(11, 4);
    EXPECT_EQ(view.PartnerNumber(), &Num(3));
    view.Extract();
    EXPECT_EQ(Raw(3), 0x23);
    EXPECT_EQ(Raw(2), 0x1234);
    Num(3).TakeRawValue(0x1AB); // only the lowest eight bits go into the eight-bit field
    view.Insert();
    EXPECT_EQ(Raw(2), 0x1AB4);
    EXPECT_EQ(Raw(3), 0x1AB);
    // The last box's partner is box 3.
    NumberBox::Select(3);
    view.SetNumber(&Num(3));
    EXPECT_EQ(view.PartnerNumber(), &Num(2));
    EXPECT_EQ(view.FieldHex(), QStringLiteral("0x1A"));
    view.Extract();
    EXPECT_EQ(Raw(2), 0x1A);
    // A field wider than half the width at a signed type: the extracted pattern, read at the width.
    SetEntryType(1, true);
    view.SelectRange(7, 0);
    Num(3).TakeRawValue(0x80);
    view.Extract();
    EXPECT_EQ(Raw(2), 0x80);
    EXPECT_EQ(Num(2).NumberString(), QStringLiteral("-128"));
}

TEST_F(BitFieldTest, MessagesStopTheActionsOrAreReplaced) {
    view.SelectRange(3, 0);
    EXPECT_TRUE(view.CanExtract());
    EXPECT_TRUE(view.CanInsert());
    // A partner that shows a message has nothing to insert, but takes an extracted field.
    Num(3).PasteCore(QStringLiteral("zz"));
    EXPECT_TRUE(view.CanExtract());
    EXPECT_FALSE(view.CanInsert());
    Num(2).TakeRawValue(6);
    view.Insert();
    EXPECT_EQ(Raw(2), 6);
    view.Extract();
    EXPECT_FALSE(Num(3).HasMessage());
    EXPECT_EQ(Raw(3), 6);
    EXPECT_TRUE(view.CanInsert());
    // The box itself shows a message: no value, no actions.
    Num(2).PasteCore(QStringLiteral("zz"));
    EXPECT_FALSE(view.HasValue());
    EXPECT_FALSE(view.CanExtract());
    EXPECT_FALSE(view.CanInsert());
    EXPECT_EQ(Field(), (QStringList{"", "", ""}));
    for (void (BitFieldViewer::*action)() :
         {&BitFieldViewer::SetField, &BitFieldViewer::ClearField, &BitFieldViewer::InvertField,
          &BitFieldViewer::ReverseField, &BitFieldViewer::Extract, &BitFieldViewer::Insert,
          &BitFieldViewer::SignExtend}) {
        (view.*action)();
        EXPECT_TRUE(Num(2).HasMessage());
        EXPECT_EQ(Raw(3), 6);
    }
    // A number without a box has no partner.
    CalcNumber loose;
    view.SetNumber(&loose);
    EXPECT_TRUE(view.HasValue());
    EXPECT_EQ(view.PartnerNumber(), nullptr);
    EXPECT_FALSE(view.CanExtract());
    view.Extract();
    view.SetNumber(nullptr);
    EXPECT_FALSE(view.HasValue());
}

} // namespace
} // namespace Tarnix::Testing
