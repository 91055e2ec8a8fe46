// Snapping of senders on the multi-sender plane and the grid cell.
#include "LayoutFixture.h"
#include "ShortCutkeyOPLayout.h"

using namespace layouttest;

namespace {

class Snapping : public CLayoutFixture {
protected:
    void SetUp() override {
        CLayoutFixture::SetUp();
        GetConfigData()->SetEnableAttraction(true);
        GetConfigData()->SetAttractionDistance(5, 1.0);
        ASSERT_EQ(GetConfigData()->GetAttractionDistance(1.0), 5);
    }
    CShortCutkeyOPLayout op;
};

TEST_F(Snapping, EdgePairs) {
    // Target (100, 0)-(199, 99); the moving rectangle (0, 0)-(49, 99).
    const QRect target(QPoint(100, 0), QPoint(199, 99));
    const QRect moving(QPoint(0, 0), QPoint(49, 99));
    struct {
        const char* what;
        QSize proposed;
        bool x;
        int rx;
        bool y;
        int ry;
    } cases[] = {
        {"left edge 3 px right of the right edge", {202, 0}, true, 199, true, 0},
        {"6 px right: out of reach", {205, 0}, false, 0, false, 0},
        {"right edge 2 px left of the left edge", {48, 0}, true, 51, true, 0},
        {"vertical extents 20 px apart", {202, 120}, false, 0, false, 0},
        {"bottom edge 4 px above the top edge", {120, -103}, false, 0, true, -99},
        {"top edge 3 px below the bottom edge", {120, 102}, false, 0, true, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        op.m_bAttractX = op.m_bAttractY = false;
        QSize result(0, 0);
        op.AttractionCalculateRect(moving, target, c.proposed, result);
        EXPECT_EQ(op.m_bAttractX, c.x);
        if (c.x) {
            EXPECT_EQ(result.width(), c.rx);
        }
        EXPECT_EQ(op.m_bAttractY, c.y);
        if (c.y) {
            EXPECT_EQ(result.height(), c.ry);
        }
    }
    // A target of one column offers nothing.
    op.m_bAttractX = op.m_bAttractY = false;
    QSize result(0, 0);
    op.AttractionCalculateRect(moving, QRect(QPoint(100, 0), QPoint(100, 99)), QSize(52, 0),
                               result);
    EXPECT_FALSE(op.m_bAttractX || op.m_bAttractY);
}

TEST_F(Snapping, TheNearerOfTwoTargetsWinsAndATieKeepsTheFirst) {
    const QRect moving(QPoint(0, 0), QPoint(49, 99));
    QSize result(0, 0);
    op.m_bAttractX = op.m_bAttractY = false;
    // Candidates 199 (distance 3) and 203 (distance 1).
    op.AttractionCalculateRect(moving, QRect(QPoint(100, 0), QPoint(199, 99)), QSize(202, 0),
                               result);
    op.AttractionCalculateRect(moving, QRect(QPoint(203, 0), QPoint(300, 99)), QSize(202, 0),
                               result);
    EXPECT_EQ(result.width(), 203);
    // Candidates 201 and 203 around 202: the first found stays.
    op.m_bAttractX = false;
    op.AttractionCalculateRect(moving, QRect(QPoint(201, 0), QPoint(300, 99)), QSize(202, 0),
                               result);
    op.AttractionCalculateRect(moving, QRect(QPoint(203, 0), QPoint(300, 99)), QSize(202, 0),
                               result);
    EXPECT_EQ(result.width(), 201);
}

TEST_F(Snapping, AWholeSenderSnapsWithinTheDistance) {
    CSender* fixed = AddSender(4);
    CSender* moved = AddSender(4);
    AddTile(fixed, 0, 0, 0, 100, 100);
    fixed->SetOffset(QSize(100, 0));
    AddTile(moved, 0, 0, 0, 50, 100);
    QSize offset(202, 0);
    ASSERT_TRUE(op.DesignWholeSenderAttraction(1, offset));
    EXPECT_EQ(offset, QSize(199, 0)) << "3 px inside the distance of 5";
    offset = QSize(205, 0);
    ASSERT_TRUE(op.DesignWholeSenderAttraction(1, offset));
    EXPECT_EQ(offset, QSize(205, 0)) << "6 px: no snap";
    // Far from every sender, an axis without candidates snaps to 0 within d.
    offset = QSize(1003, 400);
    ASSERT_TRUE(op.DesignWholeSenderAttraction(1, offset));
    EXPECT_EQ(offset, QSize(1003, 400));
    EXPECT_FALSE(op.DesignWholeSenderAttraction(2, offset));
    GetConfigData()->SetEnableAttraction(false);
    offset = QSize(203, 0);
    EXPECT_FALSE(op.DesignWholeSenderAttraction(1, offset));
    EXPECT_EQ(offset, QSize(203, 0));
}

TEST_F(Snapping, AnAxisWithoutCandidatesSnapsToZero) {
    CSender* alone = AddSender(4);
    AddTile(alone, 0, 0, 0, 50, 50);
    QSize offset(3, 9);
    ASSERT_TRUE(op.DesignWholeSenderAttraction(0, offset));
    EXPECT_EQ(offset, QSize(0, 9));
    offset = QSize(9, -3);
    ASSERT_TRUE(op.DesignWholeSenderAttraction(0, offset));
    EXPECT_EQ(offset, QSize(9, 0)) << "each axis on its own";
}

TEST_F(Snapping, GridCell) {
    CSender* s = AddSender(4);
    QSize cell;
    GetConfigData()->SetShowGrid(true);
    EXPECT_FALSE(op.NeedDrawGrid(&cell)) << "no cabinets";
    CTile* a = AddTile(s, 0, 0, 0, 128, 128);
    AddTile(s, 0, 128, 0, 128, 128);
    ASSERT_TRUE(op.NeedDrawGrid(&cell));
    EXPECT_EQ(cell, QSize(128, 128));
    CTile* odd = AddTile(s, 0, 256, 0, 64, 128);
    EXPECT_FALSE(op.NeedDrawGrid(&cell));
    a->SetSelected(true, kPage, -1);
    ASSERT_TRUE(op.NeedDrawGrid(&cell)) << "a selection of equal cabinets decides";
    odd->SetSelected(true, kPage, -1);
    EXPECT_FALSE(op.NeedDrawGrid(&cell));
    GetConfigData()->SetShowGrid(false);
    a->SetSelected(false, kPage, -1);
    odd->SetSelected(false, kPage, -1);
    EXPECT_FALSE(op.NeedDrawGrid(&cell));
}

}  // namespace
