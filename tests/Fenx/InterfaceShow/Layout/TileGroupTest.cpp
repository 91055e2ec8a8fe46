// Grouping, ungrouping and deleting cabinets of the current port.
#include "LayoutFixture.h"

using namespace layouttest;

namespace {

class TileGroups : public CLayoutFixture {
protected:
    void SetUp() override {
        CLayoutFixture::SetUp();
        s = AddSender(4);
        a = AddTile(s, 0, 0, 0, 64, 32, true);
        b = AddTile(s, 0, 64, 0, 64, 32, true);
        c = AddTile(s, 0, 200, 100, 50, 20, false);
    }
    // Groups a and b into G, then selects what the case names.
    CTileGroup* MakeG() {
        EXPECT_TRUE(Data().CreateGroupSelected());
        CTileGroup* g = Groups(s, 0).GetDirectGroupByDirIndex(0);
        EXPECT_NE(g, nullptr);
        return g;
    }
    void Select(std::initializer_list<CTile*> tiles) {
        Tiles(s, 0).UnSelectAll(kPage);
        for (CTile* t : tiles) t->SetSelected(true, kPage, -1);
    }

    CSender* s = nullptr;
    CTile *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(TileGroups, TwoLooseTilesMakeOneGroupOfTheirBound) {
    EXPECT_TRUE(Data().SelectedCanGrouped());
    EXPECT_FALSE(Data().SelectedCanUngrouped(nullptr)) << "loose tiles only";
    ASSERT_TRUE(Data().CreateGroupSelected());
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 1);
    CTileGroup* g = Groups(s, 0).GetDirectGroupByDirIndex(0);
    EXPECT_EQ(a->GetGroupId(), g->GetID());
    EXPECT_EQ(b->GetGroupId(), g->GetID());
    EXPECT_TRUE(c->GetGroupId().isNull());
    EXPECT_TRUE(g->IsSelected(kPage));
    EXPECT_TRUE(g->GetParentGroupID().isNull());
    const SRotateParam* r = g->GetRotateParam();
    EXPECT_FALSE(r->m_bValid);
    EXPECT_EQ(r->m_Width, 128);
    EXPECT_EQ(r->m_Height, 32);
    EXPECT_EQ(r->m_LeftTop.x(), -100);
    EXPECT_EQ(r->m_Center.y(), -100);
}

TEST_F(TileGroups, AGroupAndATileNestTheGroupAndUngroupOneLevel) {
    CTileGroup* g = MakeG();
    const QUuid gid = g->GetID();
    Select({a, b, c});
    EXPECT_TRUE(Data().SelectedCanGrouped());
    ASSERT_TRUE(Data().CreateGroupSelected());
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 1) << "G moved under H";
    CTileGroup* h = Groups(s, 0).GetDirectGroupByDirIndex(0);
    EXPECT_NE(h->GetID(), gid);
    EXPECT_EQ(c->GetGroupId(), h->GetID());
    EXPECT_EQ(a->GetGroupId(), gid);
    ASSERT_EQ(h->GetSubGroupSet()->GetDirectCount(), 1);
    EXPECT_EQ(h->GetSubGroupSet()->GetDirectGroupByDirIndex(0), g);
    EXPECT_EQ(g->GetParentGroupID(), h->GetID());
    EXPECT_EQ(h->GetRotateParam()->m_Width, 250) << "bound of a, b and c";
    EXPECT_EQ(h->GetRotateParam()->m_Height, 120);

    QUuid found;
    ASSERT_TRUE(Data().SelectedCanUngrouped(&found));
    EXPECT_EQ(found, h->GetID());
    ASSERT_TRUE(Data().UngroupedSelected());
    EXPECT_TRUE(c->GetGroupId().isNull());
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 1);
    EXPECT_EQ(Groups(s, 0).GetDirectGroupByDirIndex(0), g);
    EXPECT_TRUE(g->GetParentGroupID().isNull());
    EXPECT_EQ(a->GetGroupId(), gid);
    EXPECT_TRUE(a->IsSelected(kPage) && b->IsSelected(kPage) && c->IsSelected(kPage));
}

TEST_F(TileGroups, PartOfAGroupWithALooseTileIsOfferedButRefused) {
    MakeG();
    Select({a, c});
    EXPECT_TRUE(Data().SelectedCanGrouped());
    EXPECT_FALSE(Data().CreateGroupSelected());
    EXPECT_EQ(Groups(s, 0).GetDirectCount(), 1);
    EXPECT_TRUE(c->GetGroupId().isNull());
    Select({a});
    EXPECT_FALSE(Data().SelectedCanUngrouped(nullptr)) << "G is only partly selected";
}

// A whole group alone is one item: nothing to group. A loose tile beside
// it is something to group, not a group to dissolve.
TEST_F(TileGroups, OneWholeGroupAloneIsNotGroupedAgainAndALooseTileBlocksUngrouping) {
    MakeG();
    Select({a, b});
    EXPECT_FALSE(Data().SelectedCanGrouped());
    EXPECT_TRUE(Data().SelectedCanUngrouped(nullptr));
    Select({a, b, c});
    EXPECT_TRUE(Data().SelectedCanGrouped());
    EXPECT_FALSE(Data().SelectedCanUngrouped(nullptr)) << "c is loose";
    EXPECT_FALSE(Data().UngroupedSelected());
    EXPECT_EQ(Groups(s, 0).GetDirectCount(), 1);
}

// Ungrouping selects the selection again in full: every card of a
// multi-receiver cabinet, not only the one picked.
TEST_F(TileGroups, UngroupingSelectsEveryCardOfTheSelection) {
    a->SetBeMultiRcvsTile(true);
    a->SetMultiRcvsSize(QSize(2, 1));
    MakeG();
    a->SetSelected(false, kPage, -1);
    a->SetSelected(true, kPage, 1);
    ASSERT_FALSE(a->IsRcvSelected(0));
    ASSERT_TRUE(Data().UngroupedSelected());
    EXPECT_TRUE(a->IsRcvSelected(0));
    EXPECT_TRUE(a->IsRcvSelected(1));
}

TEST_F(TileGroups, ALockedPortOffersNothing) {
    s->GetPort(0)->SetFlagLock(true);
    EXPECT_FALSE(Data().SelectedCanGrouped());
    s->GetPort(0)->SetFlagLock(false);
    MakeG();
    s->GetPort(0)->SetFlagLock(true);
    EXPECT_FALSE(Data().SelectedCanUngrouped(nullptr));
    EXPECT_FALSE(Data().SelectedCanGrouped());
}

TEST_F(TileGroups, DeletingAllOfAGroupRemovesItAndDeletingPartKeepsIt) {
    CTileGroup* g = MakeG();
    const QUuid gid = g->GetID();
    Select({a});
    ASSERT_TRUE(Data().DeleteSelectedTiles());
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2);
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 1);
    EXPECT_EQ(Groups(s, 0).GetDirectGroupByDirIndex(0)->GetID(), gid);
    Select({b});
    ASSERT_TRUE(Data().DeleteSelectedTiles());
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1);
    EXPECT_EQ(Groups(s, 0).GetDirectCount(), 0);
    EXPECT_EQ(Tiles(s, 0).GetTile(0), c);
    Select({});
    EXPECT_FALSE(Data().DeleteSelectedTiles()) << "nothing selected";
}

TEST_F(TileGroups, DeletingEmptiesNestedGroupsOnEveryPort) {
    MakeG();
    Select({a, b, c});
    ASSERT_TRUE(Data().CreateGroupSelected());
    AddTile(s, 2, 0, 0, 10, 10, true);
    ASSERT_TRUE(Data().DeleteSelectedTiles());
    EXPECT_EQ(Tiles(s, 0).GetCount(), 0);
    EXPECT_EQ(Groups(s, 0).GetDirectCount(), 0) << "H and G inside it both go";
    EXPECT_EQ(Tiles(s, 2).GetCount(), 0);
}

// H holds c and G; deleting G's cabinets keeps H for c and drops G inside it.
TEST_F(TileGroups, DeletingANestedGroupsCabinetsDropsItAndKeepsItsParent) {
    CTileGroup* g = MakeG();
    const QUuid gid = g->GetID();
    Select({a, b, c});
    ASSERT_TRUE(Data().CreateGroupSelected());
    CTileGroup* h = Groups(s, 0).GetDirectGroupByDirIndex(0);
    ASSERT_NE(h->GetID(), gid);
    Select({a, b});
    ASSERT_TRUE(Data().DeleteSelectedTiles());
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 1);
    EXPECT_EQ(Groups(s, 0).GetDirectGroupByDirIndex(0), h);
    EXPECT_EQ(h->GetSubGroupSet()->GetDirectCount(), 0) << "the empty G goes";
    EXPECT_EQ(c->GetGroupId(), h->GetID());
}

}  // namespace
