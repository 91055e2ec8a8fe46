// The page's cabinet clipboard: copy, cut and paste with groups, numbering
// and the per-port cabinet limit.
#include "LayoutFixture.h"

using namespace layouttest;

namespace {

class Clipboard : public CLayoutFixture {
protected:
    void SetUp() override {
        CLayoutFixture::SetUp();
        s = AddSender(4);
    }
    // The chain of groups from a top-level group down its first sub-groups.
    static QList<QUuid> Chain(CTileGroup* g) {
        QList<QUuid> ids;
        while (g) {
            ids << g->GetID();
            g = g->GetSubGroupSet()->GetDirectGroupByDirIndex(0);
        }
        return ids;
    }
    CSender* s = nullptr;
};

TEST_F(Clipboard, APortTakesAtMost1024Cabinets) {
    for (int i = 0; i < 1000; ++i) AddTile(s, 0, (i % 100) * 10, (i / 100) * 10, 10, 10);
    QList<CTile*> source;
    for (int i = 0; i < 25; ++i) source << AddTile(s, 1, i * 10, 200, 10, 10, true);
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    EXPECT_FALSE(Data().ClipboardPaste(false)) << "1000 + 25";
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1000);
    source.last()->SetSelected(false, kPage, -1);
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    ASSERT_TRUE(Data().ClipboardPaste(false)) << "1000 + 24";
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1024);
    const CTile* pasted = Tiles(s, 0).GetTile(1000);
    EXPECT_EQ(pasted->GetPortIndex(), 0);
    EXPECT_EQ(pasted->GetSenderId(), s->GetId());
    EXPECT_TRUE(pasted->IsSelected(kPage));
    EXPECT_FALSE(Tiles(s, 0).GetTile(0)->IsSelected(kPage));
}

TEST_F(Clipboard, TwoPastesOfAGroupMakeTwoNewGroups) {
    CTile* a = AddTile(s, 0, 0, 0, 10, 10, true);
    CTile* b = AddTile(s, 0, 10, 0, 10, 10, true);
    ASSERT_TRUE(Data().CreateGroupSelected());
    const QUuid g = a->GetGroupId();
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    ASSERT_TRUE(Data().GetTilesClipboardValid());
    ASSERT_TRUE(Data().ClipboardPaste(false));
    ASSERT_TRUE(Data().ClipboardPaste(false));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 6);
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 3);
    const QUuid first = Groups(s, 0).GetDirectGroupByDirIndex(1)->GetID();
    const QUuid second = Groups(s, 0).GetDirectGroupByDirIndex(2)->GetID();
    EXPECT_NE(first, g);
    EXPECT_NE(second, g);
    EXPECT_NE(first, second);
    EXPECT_EQ(Tiles(s, 0).GetTile(2)->GetGroupId(), first);
    EXPECT_EQ(Tiles(s, 0).GetTile(3)->GetGroupId(), first);
    EXPECT_EQ(Tiles(s, 0).GetTile(4)->GetGroupId(), second);
    EXPECT_EQ(Tiles(s, 0).GetTile(5)->GetGroupId(), second);
    EXPECT_EQ(b->GetGroupId(), g) << "the source keeps its group";
    EXPECT_TRUE(Data().GetTilesClipboardValid()) << "a copy pastes any number of times";
}

// Content copied from one sender pastes onto another: the cabinets take
// the target sender, the pasted group keeps the source group's rotation,
// and the target port's own selected group is deselected.
TEST_F(Clipboard, APasteOntoAnotherSenderTakesItsIdKeepsTheRotationAndDeselectsItsGroups) {
    AddTile(s, 0, 0, 0, 10, 10, true);
    AddTile(s, 0, 10, 0, 10, 10, true);
    ASSERT_TRUE(Data().CreateGroupSelected());
    SRotateParam turned;
    turned.m_bValid = true;
    turned.m_Angle = 30;
    turned.m_Width = 20;
    turned.m_Height = 10;
    Groups(s, 0).GetDirectGroupByDirIndex(0)->SetRotateParam(&turned);
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));

    CSender* other = AddSender(4);
    AddTile(other, 0, 100, 100, 10, 10, true);
    AddTile(other, 0, 110, 100, 10, 10, true);
    ASSERT_TRUE(Project().SetCurrentSender(1));
    ASSERT_TRUE(Data().CreateGroupSelected());
    CTileGroup* own = Groups(other, 0).GetDirectGroupByDirIndex(0);
    ASSERT_TRUE(own->IsSelected(kPage));

    ASSERT_TRUE(Data().ClipboardPaste(false));
    EXPECT_FALSE(own->IsSelected(kPage));
    ASSERT_EQ(Tiles(other, 0).GetCount(), 4);
    EXPECT_EQ(Tiles(other, 0).GetTile(2)->GetSenderId(), other->GetId());
    EXPECT_EQ(Tiles(other, 0).GetTile(3)->GetSenderId(), other->GetId());
    ASSERT_EQ(Groups(other, 0).GetDirectCount(), 2);
    const SRotateParam* pasted = Groups(other, 0).GetDirectGroupByDirIndex(1)->GetRotateParam();
    EXPECT_TRUE(pasted->m_bValid);
    EXPECT_EQ(pasted->m_Angle, 30);
    EXPECT_EQ(pasted->m_Width, 20);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2) << "the source sender is unchanged";
}

TEST_F(Clipboard, PartOfAGroupAndSingleCabinetModePasteWithoutGroups) {
    CTile* a = AddTile(s, 0, 0, 0, 10, 10, true);
    AddTile(s, 0, 10, 0, 10, 10, true);
    ASSERT_TRUE(Data().CreateGroupSelected());
    Tiles(s, 0).UnSelectAll(kPage);
    a->SetSelected(true, kPage, -1);
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    EXPECT_EQ(Data().GetTileGroupSetClipboard()->GetDirectCount(), 0);
    ASSERT_TRUE(Data().ClipboardPaste(false));
    EXPECT_TRUE(Tiles(s, 0).GetTile(2)->GetGroupId().isNull());

    Tiles(s, 0).SelectAll(kPage);
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, true));
    ASSERT_TRUE(Data().ClipboardPaste(true));
    for (int i = 3; i < Tiles(s, 0).GetCount(); ++i)
        EXPECT_TRUE(Tiles(s, 0).GetTile(i)->GetGroupId().isNull()) << i;
    EXPECT_EQ(Groups(s, 0).GetDirectCount(), 1);
}

TEST_F(Clipboard, NestedGroupsAreRebuiltInEveryPaste) {
    CTile* a = AddTile(s, 0, 0, 0, 10, 10, true);
    CTile* b = AddTile(s, 0, 10, 0, 10, 10, true);
    CTile* c = AddTile(s, 0, 20, 0, 10, 10, false);
    CTile* d = AddTile(s, 0, 30, 0, 10, 10, false);
    ASSERT_TRUE(Data().CreateGroupSelected());  // G3 = a, b
    c->SetSelected(true, kPage, -1);
    ASSERT_TRUE(Data().CreateGroupSelected());  // G2 = G3, c
    d->SetSelected(true, kPage, -1);
    ASSERT_TRUE(Data().CreateGroupSelected());  // G1 = G2, d
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 1);
    const QList<QUuid> source = Chain(Groups(s, 0).GetDirectGroupByDirIndex(0));
    ASSERT_EQ(source.size(), 3);

    // The tiles listed with the deepest group last and first.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Tiles(s, 0).UnSelectAll(kPage);
        for (CTile* t : {a, b, c, d}) t->SetSelected(true, kPage, -1);
        if (reversed) Tiles(s, 0).ExchangeTile(0, 3);
        ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
        CTileGroupSet* clip = Data().GetTileGroupSetClipboard();
        ASSERT_EQ(clip->GetDirectCount(), 1);
        EXPECT_EQ(Chain(clip->GetDirectGroupByDirIndex(0)), source);
        const int before = Groups(s, 0).GetDirectCount();
        ASSERT_TRUE(Data().ClipboardPaste(false));
        ASSERT_EQ(Groups(s, 0).GetDirectCount(), before + 1);
        CTileGroup* pasted = Groups(s, 0).GetDirectGroupByDirIndex(before);
        const QList<QUuid> chain = Chain(pasted);
        ASSERT_EQ(chain.size(), 3);
        for (const QUuid& id : chain) EXPECT_FALSE(source.contains(id));
        EXPECT_EQ(pasted->GetSubGroupSet()->GetDirectGroupByDirIndex(0)->GetParentGroupID(),
                  chain[0]);
    }
}

TEST_F(Clipboard, PastedNumbersFollowThePortsNumberedCabinets) {
    for (int i = 0; i < 5; ++i) AddTile(s, 0, i * 10, 0, 10, 10, false, i);
    AddTile(s, 1, 0, 0, 10, 10, true, 0);
    AddTile(s, 1, 10, 0, 10, 10, true);
    AddTile(s, 1, 20, 0, 10, 10, true, 1);
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    ASSERT_TRUE(Data().ClipboardPaste(false));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 8);
    EXPECT_EQ(Tiles(s, 0).GetTile(5)->GetConnectionIndex(), 5);
    EXPECT_EQ(Tiles(s, 0).GetTile(6)->GetConnectionIndex(), -1);
    EXPECT_EQ(Tiles(s, 0).GetTile(7)->GetConnectionIndex(), 7);
}

TEST_F(Clipboard, ACutPastesOnceAndAnEmptyCopyEmptiesTheClipboard) {
    AddTile(s, 1, 0, 0, 10, 10, true);
    ASSERT_TRUE(Data().SelectTilesToClipboard(true, false));
    EXPECT_TRUE(Data().ClipboardPaste(false));
    EXPECT_FALSE(Data().ClipboardPaste(false));
    EXPECT_FALSE(Data().GetTilesClipboardValid());
    EXPECT_EQ(Data().GetTileSetClipboard(), nullptr);

    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    ASSERT_TRUE(Data().GetTilesClipboardValid());
    Tiles(s, 0).UnSelectAll(kPage);
    Tiles(s, 1).UnSelectAll(kPage);
    EXPECT_FALSE(Data().SelectTilesToClipboard(false, false));
    EXPECT_FALSE(Data().GetTilesClipboardValid());
    EXPECT_FALSE(Data().ClipboardPaste(false));
}

TEST_F(Clipboard, PasteWithoutACurrentSenderIsRefused) {
    AddTile(s, 0, 0, 0, 10, 10, true);
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    Project().DeleteAllSender();
    EXPECT_FALSE(Data().ClipboardPaste(false));
    EXPECT_TRUE(Data().GetTilesClipboardValid()) << "the clipboard outlives the project";
}

}  // namespace
