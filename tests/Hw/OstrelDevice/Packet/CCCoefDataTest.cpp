// The calibration transfer's work list of cards and modules.
#include <gtest/gtest.h>

#include "CCCoefData.h"

namespace {

// Compares the four edges one by one, so two rectangles of equal size at different places count as
// different.
bool Same(const SRect& a, const SRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Three rectangles of one size at different places, so a check of the stored rectangle shows which
// call it came from. Giving two of them the same edges would blind the tie and replacement checks
// below.
const SRect kA{0, 0, 64, 32};
const SRect kB{64, 0, 128, 32};
const SRect kC{0, 32, 64, 64};
const SRect kZero{0, 0, 0, 0};

TEST(CCCoefData, ReaddingACardMovesItToTheEnd) {
    CCCCoefData list;
    list.AddRcvCCCoef(1, 4, kA, 100, false);
    list.AddRcvCCCoef(1, 5, kB, 200, true);
    list.AddMoudleCCCoef(1, 4, 2, 3, kC, 8);
    // Card (1, 4) leaves index 0 and comes back at the end, so card (1, 5) moves down from index 1
    // to 0 and the count stays 2.
    list.AddRcvCCCoef14Bit(1, 4, kC, 300);  // replaces the card with its modules

    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.FindRcvCCCoef(1, 5), 0);
    EXPECT_EQ(list.FindRcvCCCoef(1, 4), 1);
    const SCCCoefDataItem* card = list.GetItem(1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Same(card->m_rect, kC));
    EXPECT_EQ(card->m_validLen, 300);
    EXPECT_TRUE(card->m_itemMoudleDatas.empty());
    for (int64_t t : card->m_moduleWriteTimes) EXPECT_EQ(t, 0);

    EXPECT_EQ(list.FindRcvCCCoef(2, 4), -1);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(2), nullptr);
}

TEST(CCCoefData, ModuleEntriesReplaceRatherThanDuplicate) {
    CCCCoefData list;
    // No card (1, 4) exists yet, so the module call creates one: keys filled in, valid length 0
    // and an all-zero rectangle.
    list.AddMoudleCCCoef(1, 4, 2, 3, kA, 10);
    ASSERT_EQ(list.GetCount(), 1);
    // This pointer is used across the next module calls, so they must change the card in place
    // rather than rebuild it.
    SCCCoefDataItem* card = list.GetItem(0);
    EXPECT_EQ(card->m_port, 1);
    EXPECT_EQ(card->m_rcvIndex, 4);
    EXPECT_EQ(card->m_validLen, 0);
    EXPECT_TRUE(Same(card->m_rect, kZero));
    ASSERT_EQ(card->m_itemMoudleDatas.size(), 1u);

    list.AddMoudleCCCoef(1, 4, 2, 4, kB, 20);
    // The old entry for (2, 3) goes out and the new one is appended, so the order turns from 3, 4
    // into 4, 3.
    list.AddMoudleCCCoef14Bit(1, 4, 2, 3, kC, 30);  // same module again
    ASSERT_EQ(list.GetCount(), 1);
    ASSERT_EQ(card->m_itemMoudleDatas.size(), 2u);
    EXPECT_EQ(card->m_itemMoudleDatas[0]->m_addrLow, 4);
    const ItemMoudleData* m = card->FindModuleData(2, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, card->m_itemMoudleDatas[1].get());
    EXPECT_TRUE(Same(m->m_rect, kC));
    EXPECT_EQ(m->m_validLen, 30);
    // The two parts of the key are ordered: (3, 2) does not find the entry stored as (2, 3).
    EXPECT_EQ(card->FindModuleData(3, 2), nullptr);

    list.DeleteItemMoudleData16(1, 4, 2, 4);
    ASSERT_EQ(card->m_itemMoudleDatas.size(), 1u);
    EXPECT_EQ(card->m_itemMoudleDatas[0]->m_addrLow, 3);

    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(CCCoefData, LargestValidLength) {
    CCCCoefData list;
    // Four distinct non-zero edges, so a call that finds nothing but still writes the rectangle
    // would be noticed.
    SRect out{1, 2, 3, 4};
    EXPECT_EQ(list.GetMaxValidLen(out), 0);
    EXPECT_TRUE(Same(out, SRect{1, 2, 3, 4}));

    list.AddRcvCCCoef(0, 0, kA, 8, false);
    list.AddRcvCCCoef(0, 1, kB, 12, false);
    list.AddRcvCCCoef(0, 2, kC, 12, false);
    EXPECT_EQ(list.GetMaxValidLen16(out), 0);  // no module entries
    EXPECT_TRUE(Same(out, SRect{1, 2, 3, 4}));
    EXPECT_EQ(list.GetMaxValidLen(out), 12);
    EXPECT_TRUE(Same(out, kB));  // the first of the tie

    // Over the modules of all cards, card by card.
    list.AddMoudleCCCoef(0, 0, 1, 1, kA, 5);
    list.AddMoudleCCCoef(0, 2, 1, 1, kC, 9);
    list.AddMoudleCCCoef(0, 2, 1, 2, kB, 9);
    // Added last but walked second: the lengths are met as 5, 7, 9, 9. The first 9 belongs to kC,
    // so a later equal length must not replace it.
    list.AddMoudleCCCoef(0, 1, 1, 1, kB, 7);
    EXPECT_EQ(list.GetMaxValidLen16(out), 9);
    EXPECT_TRUE(Same(out, kC));
}

// Keys are stored cut to their widths and never match the full argument.
TEST(CCCoefData, KeysOutsideTheirWidthsAreNotFound) {
    CCCCoefData list;
    // 256 does not fit the stored port, which keeps its low byte, 0. A search for 256 then
    // compares the full number with 0 and fails, while a search for 0 succeeds.
    list.AddRcvCCCoef(256, 4, kA, 8, false);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0)->m_port, 0);
    EXPECT_EQ(list.FindRcvCCCoef(256, 4), -1);
    EXPECT_EQ(list.FindRcvCCCoef(0, 4), 0);

    // 257 is 0x101 and is stored as 1, so the repeated call below finds no entry for 257 to
    // replace.
    list.AddMoudleCCCoef(0, 4, 1, 257, kB, 9);
    list.AddMoudleCCCoef(0, 4, 1, 257, kB, 9);  // not found, so added again
    EXPECT_EQ(list.GetItem(0)->m_itemMoudleDatas.size(), 2u);
    EXPECT_EQ(list.GetItem(0)->m_itemMoudleDatas[0]->m_addrLow, 1);

    // A cut port leaves two items of card (0, 4); a module goes to the last.
    list.AddRcvCCCoef(256, 4, kC, 16, false);
    ASSERT_EQ(list.GetCount(), 2);
    list.AddMoudleCCCoef(0, 4, 2, 3, kA, 5);
    EXPECT_EQ(list.GetItem(0)->m_itemMoudleDatas.size(), 2u);
    ASSERT_EQ(list.GetItem(1)->m_itemMoudleDatas.size(), 1u);
    EXPECT_EQ(list.GetItem(1)->FindModuleData(2, 3)->m_validLen, 5);
}

}  // namespace
