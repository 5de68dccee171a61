// The variables list finds its items by identity and by name without walking it; removing a row
// must keep both look-ups right for the rows after it.
#include "viewmodels/VarList.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

using Tarnix::VarItem;
using Tarnix::CalcHelper::ExpNumber;
using Tarnix::CalcHelper::UnionNumber;
using Tarnix::Viewer::VarList;

VarItem* Item(const char16_t* name, std::int64_t value) {
    return new VarItem(QString::fromUtf16(name), ExpNumber(UnionNumber(value)));
}

TEST(VarList, LookUpsFollowRemovals) {
    VarList list;
    VarItem* ab = Item(u"ab", 1);
    VarItem* a = Item(u"a", 2);
    VarItem* abc = Item(u"abc", 3);
    VarItem* b = Item(u"b", 4);
    for (VarItem* item : {ab, a, abc, b}) list.Append(item);
    std::size_t length = 0;
    EXPECT_EQ(list.FirstPrefixOf(u"abcd", length), ab);
    EXPECT_EQ(length, 2u);
    EXPECT_EQ(list.FindByName(u"abc"), abc);
    EXPECT_EQ(list.IndexOf(b), 3);

    list.RemoveAt(0); // "ab"
    EXPECT_EQ(list.IndexOf(ab), -1);
    EXPECT_EQ(list.IndexOf(a), 0);
    EXPECT_EQ(list.IndexOf(abc), 1);
    EXPECT_EQ(list.IndexOf(b), 2);
    EXPECT_EQ(list.FindByName(u"ab"), nullptr);
    EXPECT_EQ(list.FirstPrefixOf(u"abcd", length), a); // now the first in list order
    EXPECT_EQ(length, 1u);

    VarItem* again = Item(u"ab", 5); // a name that comes back goes to the end
    list.Append(again);
    EXPECT_EQ(list.IndexOf(again), 3);
    EXPECT_EQ(list.FirstPrefixOf(u"abcd", length), a);
    list.RemoveAt(0); // "a"
    EXPECT_EQ(list.FirstPrefixOf(u"abcd", length), abc); // "abc" was added before the new "ab"
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(list.FirstPrefixOf(u"abx", length), again);
    EXPECT_EQ(list.FirstPrefixOf(u"c", length), nullptr);
    EXPECT_EQ(list.At(list.IndexOf(b)), b);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
