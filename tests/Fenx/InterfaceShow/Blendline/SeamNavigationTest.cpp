// Seam keys: the hot-key translation and moving the seam selection to the
// neighbouring seam, segment by segment or as a whole line.
#include "BlendlineFixture.h"

namespace blendlinetest {
namespace {

class SeamNavigationTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        screen = AddSender();
        Runtime().SetAllDisselected(enBlendlineDlg);
        Runtime().SetSenderSelected(enBlendlineDlg, 0);
    }
    CModuleOperationBlendline& Ops() { return Data().m_moduleOperation; }
    static QString Seg(QPoint a, QPoint b) {
        return QString("(%1,%2)-(%3,%4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
    }

    CSender* screen = nullptr;
};

TEST_F(SeamNavigationTest, HotKeysBecomeTheirFixedKeys) {
    struct SCase {
        int key;
        bool ctrl, shift;
        bool section;
        bool found;
        int fixed;
        bool fixedCtrl;
    };
    // Defaults: "+", "-", "A" (+0.4 %), "D" (-0.4 %), arrows, Page Up/Down.
    const SCase cases[] = {
        {Qt::Key_Up, false, false, false, true, Qt::Key_Up, false},
        {Qt::Key_Up, false, false, true, false, Qt::Key_Up, false},
        {Qt::Key_Right, false, false, true, false, Qt::Key_Right, false},
        {Qt::Key_Plus, false, false, true, true, Qt::Key_Plus, false},
        {Qt::Key_A, false, false, false, true, Qt::Key_Plus, true},
        {Qt::Key_D, false, false, true, true, Qt::Key_Minus, true},
        {Qt::Key_PageUp, false, false, false, true, Qt::Key_PageUp, false},
        {Qt::Key_A, false, true, false, false, Qt::Key_A, false},
        {Qt::Key_Z, false, false, false, false, Qt::Key_Z, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(QString("key %1 section %2").arg(c.key).arg(c.section).toStdString());
        cali.lineSection = c.section;
        bool ctrl = c.ctrl, shift = c.shift, alt = false;
        int key = c.key;
        EXPECT_EQ(Ops().TranslateSeamHotKey(ctrl, shift, alt, key), c.found);
        EXPECT_EQ(key, c.fixed);
        EXPECT_EQ(ctrl, c.fixedCtrl);
        EXPECT_EQ(shift, c.found ? false : c.shift);
    }
}

TEST_F(SeamNavigationTest, AdjacentSegmentsOfFourCabinets) {
    AddGrid(screen, 2, 2, 128);
    struct SCase {
        QPoint from, to;
        bool vertical;
        int key;
        bool found;
        QPoint toFrom, toTo;
    };
    const SCase cases[] = {
        {{128, 0}, {128, 128}, true, Qt::Key_Down, true, {128, 128}, {128, 256}},
        {{128, 128}, {128, 256}, true, Qt::Key_Up, true, {128, 0}, {128, 128}},
        {{128, 0}, {128, 128}, true, Qt::Key_Left, true, {0, 0}, {0, 128}},
        {{128, 0}, {128, 128}, true, Qt::Key_Right, true, {256, 0}, {256, 128}},
        {{128, 128}, {128, 256}, true, Qt::Key_Down, false, {128, 128}, {128, 256}},
        {{0, 128}, {128, 128}, false, Qt::Key_Up, true, {0, 0}, {128, 0}},
        {{0, 128}, {128, 128}, false, Qt::Key_Down, true, {0, 256}, {128, 256}},
        {{0, 128}, {128, 128}, false, Qt::Key_Right, true, {128, 128}, {256, 128}},
        {{128, 128}, {256, 128}, false, Qt::Key_Left, true, {0, 128}, {128, 128}},
        {{0, 128}, {128, 128}, false, Qt::Key_PageUp, false, {0, 128}, {128, 128}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(Seg(c.from, c.to).toStdString() + " key " + std::to_string(c.key));
        QPoint from = c.from, to = c.to;
        EXPECT_EQ(Ops().FindAdjacentSegment(from, to, c.key, c.vertical), c.found);
        EXPECT_EQ(Seg(from, to), Seg(c.toFrom, c.toTo));
    }
}

TEST_F(SeamNavigationTest, DownMovesTheSelectedEdgeToTheCabinetBelow) {
    AddGrid(screen, 2, 2, 128);
    cali.SetLine(true, 128, 0, 256);
    cali.Select(0, 128);
    EXPECT_TRUE(Ops().SwitchSeam(Qt::Key_Down));
    EXPECT_EQ(cali.calls, (QStringList{"AddLine(1,128,128,128,0)", "LoadEdgeData",
                                       "CancelAllSel(0)", "EdgeSelected(128,128)"}));
    EXPECT_EQ(advanced.calls,
              (QStringList{"SetLineDataReadEnable(1,128,128)", "BlendlineFlicker"}));
    EXPECT_EQ(waits, QList<int>{10});
    EXPECT_EQ(cali.lock.load(), 0);
}

TEST_F(SeamNavigationTest, TwoRunsAreSplitByCabinets) {
    AddGrid(screen, 2, 3, 128);
    cali.SetLine(true, 128, 0, 384);
    cali.Select(0, 128);
    cali.Select(256, 384);
    EXPECT_TRUE(Ops().SwitchSeam(Qt::Key_Right));
    EXPECT_EQ(cali.calls,
              (QStringList{"CancelAllSel(0)", "AddLine(1,256,0,128,0)", "CancelAllSel(0)",
                           "LoadEdgeData", "EdgeSelected(0,128)", "AddLine(1,256,256,128,0)",
                           "LoadEdgeData", "EdgeSelected(256,128)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
    EXPECT_EQ(Data().GetSeamSelLevel(), 1);
}

TEST_F(SeamNavigationTest, SplitCutsAtTouchingCabinetEnds) {
    // A horizontal seam over two cabinets side by side whose end zones of 4
    // pixels touch at x = 128, all of it selected: along the line it is two
    // segments on either side, so it cannot move as one.
    AddGrid(screen, 2, 2, 128);
    cali.SetLine(false, 128, 0, 256);
    cali.Select(0, 256);
    for (int i : {0, 1, 2, 3, 124, 125, 126, 127, 128, 129, 130, 131, 252, 253, 254, 255}) {
        cali.line.pixels[size_t(i)].lt.flags |= kSideBlankSpot;
        cali.line.pixels[size_t(i)].rb.flags |= kSideBlankSpot;
    }
    QList<SSeamSegment> out;
    EXPECT_FALSE(Ops().SplitSelectedSegments(Qt::Key_Right, out));
    // Across the line the same selection gives both cabinets' edges.
    EXPECT_TRUE(Ops().SplitSelectedSegments(Qt::Key_Down, out));
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(Seg(out[0].from, out[0].to), "(0,128)-(128,128)");
    EXPECT_EQ(Seg(out[1].from, out[1].to), "(128,128)-(256,128)");
}

// Across the line each side counts its own end-zone length: above the line
// the left/top count, below it the right/bottom count.
TEST_F(SeamNavigationTest, EachSideCutsWithItsOwnEndZoneLength) {
    AddGrid(screen, 2, 2, 128);
    cali.leftTop = 4;
    cali.rightBottom = 2;
    cali.SetLine(false, 128, 0, 256);
    cali.Select(0, 256);
    for (SBlendlinePixel& p : cali.line.pixels) {
        p.lt.flags = kSidePresent;
        p.rb.flags = kSidePresent;
    }
    // The two touching cabinet ends, four pixels each, on both sides.
    for (int i = 124; i < 132; ++i) {
        cali.line.pixels[size_t(i)].lt.flags |= kSideBlankSpot;
        cali.line.pixels[size_t(i)].rb.flags |= kSideBlankSpot;
    }
    QList<SSeamSegment> out;
    ASSERT_TRUE(Ops().SplitSelectedSegments(Qt::Key_Up, out));
    ASSERT_EQ(out.size(), 1) << "8 end-zone pixels fit twice the length 4";
    EXPECT_EQ(Seg(out[0].from, out[0].to), "(0,128)-(256,128)");
    ASSERT_TRUE(Ops().SplitSelectedSegments(Qt::Key_Down, out));
    ASSERT_EQ(out.size(), 2) << "twice the length 2 is reached at x = 128";
    EXPECT_EQ(Seg(out[0].from, out[0].to), "(0,128)-(128,128)");
    EXPECT_EQ(Seg(out[1].from, out[1].to), "(128,128)-(256,128)");
}

// Across the line a selected pixel without a cabinet on that side refuses a
// selection longer than one piece: the first cabinet's width on a horizontal
// line, the module's width in module mode.
TEST_F(SeamNavigationTest, ASelectionBeyondTheCabinetsIsRefusedWhenLongerThanAPiece) {
    AddTile(screen, 0, 0, 0, 100, 128, 0);
    AddTile(screen, 0, 100, 0, 100, 128, 1);
    cali.moduleSize = QSize(50, 64);
    const struct {
        const char* name;
        bool modules;
        int selected, lonelyFrom;  // pixels 0 to selected - 1; nothing below from lonelyFrom
        bool ok;
    } cases[] = {
        {"one cabinet's width", false, 100, 90, true},
        {"one pixel more", false, 101, 90, false},
        {"a module's width", true, 50, 40, true},
        {"one pixel more than a module", true, 51, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cali.moduleMode = c.modules;
        cali.SetLine(false, 128, 0, 200);
        cali.Select(0, c.selected);
        for (int i = 0; i < 200; ++i) {
            cali.line.pixels[size_t(i)].lt.flags = kSidePresent;
            cali.line.pixels[size_t(i)].rb.flags = i < c.lonelyFrom ? kSidePresent : 0;
        }
        QList<SSeamSegment> out;
        EXPECT_EQ(Ops().SplitSelectedSegments(Qt::Key_Down, out), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(out.isEmpty());
        }
    }
}

// A whole line steps by the cabinet that borders it on the arrow's side, not
// by the first cabinet of the screen.
TEST_F(SeamNavigationTest, WholeLineStepsByTheBorderingCabinet) {
    AddTile(screen, 0, 0, 0, 128, 128, 0);
    AddTile(screen, 0, 128, 0, 64, 128, 1);
    AddTile(screen, 0, 192, 0, 32, 128, 2);
    const struct {
        int position, key, moved;
    } cases[] = {{128, Qt::Key_Right, 192}, {192, Qt::Key_Right, 224}, {192, Qt::Key_Left, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 key %2").arg(c.position).arg(c.key).toStdString());
        cali.SetLine(true, c.position, 0, 128);
        cali.Select(0, 128);
        for (SBlendlinePixel& p : cali.line.pixels) {
            p.lt.flags = kSidePresent;
            p.rb.flags = kSidePresent;
        }
        cali.calls.clear();
        Data().SetSeamSelLevel(0);
        EXPECT_TRUE(Ops().SwitchSeam(c.key));
        EXPECT_EQ(cali.calls, (QStringList{"CancelAllSel(1)",
                                           QString("SetWholeLineToSel(1,%1)").arg(c.moved)}));
    }
}

TEST_F(SeamNavigationTest, NearestSegmentAcrossAGap) {
    AddTile(screen, 0, 0, 0, 128, 128, 0);
    AddTile(screen, 0, 200, 0, 128, 128, 1);
    QPoint from(128, 0), to(128, 128);
    EXPECT_FALSE(Ops().FindAdjacentSegment(from, to, Qt::Key_Right, true));
    EXPECT_TRUE(Ops().FindNearestSegment(from, to, Qt::Key_Right, true));
    EXPECT_EQ(Seg(from, to), "(200,0)-(200,128)");
    // Down from the bottom of the screen keeps the segment.
    from = QPoint(328, 0);
    to = QPoint(328, 128);
    EXPECT_TRUE(Ops().FindNearestSegment(from, to, Qt::Key_Down, true));
    EXPECT_EQ(Seg(from, to), "(328,0)-(328,128)");
    // A selected processor without connected cabinets ends the search.
    AddSender();
    Runtime().SetSenderSelected(enBlendlineDlg, 1);
    from = QPoint(128, 0);
    to = QPoint(128, 128);
    EXPECT_FALSE(Ops().FindNearestSegment(from, to, Qt::Key_Right, true));
    EXPECT_EQ(Seg(from, to), "(128,0)-(128,128)");
}

// Down looks below the segment as Up looks above it: the cabinet the
// segment lies on ends at its end and is no candidate, so a staggered
// cabinet below is found.
TEST_F(SeamNavigationTest, NearestSegmentDownReachesAStaggeredCabinetBelow) {
    AddTile(screen, 0, 0, 0, 128, 128, 0);
    AddTile(screen, 0, 64, 128, 128, 128, 1);
    QPoint from(0, 0), to(0, 128);
    EXPECT_FALSE(Ops().FindAdjacentSegment(from, to, Qt::Key_Down, true));
    EXPECT_TRUE(Ops().FindNearestSegment(from, to, Qt::Key_Down, true));
    EXPECT_EQ(Seg(from, to), "(64,128)-(64,256)");
    from = QPoint(64, 128);
    to = QPoint(64, 256);
    // Back up: both seams of the cabinet above are 64 away; the right one
    // wins the tie.
    EXPECT_TRUE(Ops().FindNearestSegment(from, to, Qt::Key_Up, true));
    EXPECT_EQ(Seg(from, to), "(128,0)-(128,128)");
}

// Down from the right seam of the first cabinet (100 x 128, the reference
// size; segment midpoint (100, 64)). Two cabinets below cost the same,
// 2 x 10 + |64 - 250| = 206: B (150 to 350, midpoint (150 + 350) / 2 = 250)
// and A (201 to 300, midpoint 501 / 2 = 250); A's gap 300 - 128 = 172 is the
// smaller, so A wins. C's nearer seam lies one reference width away and is
// no candidate.
TEST_F(SeamNavigationTest, NearestSegmentTiesGoToTheSmallerGap) {
    AddTile(screen, 0, 0, 0, 100, 128, 0);
    AddTile(screen, 0, 110, 150, 80, 200, 1);  // B, seam x = 110
    AddTile(screen, 0, 10, 201, 80, 99, 2);    // A, seam x = 90
    QPoint from(100, 0), to(100, 128);
    EXPECT_TRUE(Ops().FindNearestSegment(from, to, Qt::Key_Down, true));
    EXPECT_EQ(Seg(from, to), "(90,201)-(90,300)");
}

TEST_F(SeamNavigationTest, NearestSegmentStaysWithinOneReferenceWidth) {
    AddTile(screen, 0, 0, 0, 100, 128, 0);
    AddTile(screen, 0, 200, 128, 100, 128, 1);  // seam x = 200, 100 away
    QPoint from(100, 0), to(100, 128);
    EXPECT_TRUE(Ops().FindNearestSegment(from, to, Qt::Key_Down, true));
    EXPECT_EQ(Seg(from, to), "(100,0)-(100,128)");
}

TEST_F(SeamNavigationTest, WholeLineMovesByCabinetOrModule) {
    AddGrid(screen, 2, 2, 128);
    struct SCase {
        const char* name;
        bool modules;
        int key;
        bool sideB;
        bool moved;
        int position;
    };
    const SCase cases[] = {
        {"cabinets right", false, Qt::Key_Right, true, true, 256},
        {"modules right", true, Qt::Key_Right, true, true, 192},
        {"modules left", true, Qt::Key_Left, false, true, 64},
        {"along the line", false, Qt::Key_Up, false, false, 0},
        {"nothing beyond", false, Qt::Key_Right, false, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        cali.moduleMode = c.modules;
        cali.SetLine(true, 128, 0, 256);
        cali.Select(0, 256);
        // The cabinets on the arrow's side are present only where the case says.
        for (SBlendlinePixel& p : cali.line.pixels) {
            p.lt.flags = c.sideB ? 0 : kSidePresent;
            p.rb.flags = c.sideB ? kSidePresent : 0;
        }
        if (std::string(c.name) == "nothing beyond")
            for (SBlendlinePixel& p : cali.line.pixels) p.rb.flags = 0;
        cali.calls.clear();
        Data().SetSeamSelLevel(0);
        EXPECT_EQ(Ops().SwitchSeam(c.key), c.moved);
        if (c.moved) {
            EXPECT_EQ(cali.calls,
                      (QStringList{"CancelAllSel(1)",
                                   QString("SetWholeLineToSel(1,%1)").arg(c.position)}));
            EXPECT_EQ(Data().GetSeamSelLevel(), 0);
        } else {
            EXPECT_TRUE(cali.calls.isEmpty());
        }
    }
}

TEST_F(SeamNavigationTest, ModulesArePiecesRowByRow) {
    AddTile(screen, 0, 0, 0, 128, 128, 0);
    AddTile(screen, 0, 128, 0, 100, 100, 1);
    AddTile(screen, 0, 300, 0, 64, 64, -1);  // not connected
    cali.moduleMode = true;
    QList<SSeamPiece> pieces;
    EXPECT_TRUE(CModuleOperationBlendline::CollectPieces(pieces));
    QStringList rects;
    for (const SSeamPiece& p : pieces)
        rects << QString("%1,%2,%3x%4")
                     .arg(p.rect.x())
                     .arg(p.rect.y())
                     .arg(p.rect.width())
                     .arg(p.rect.height());
    EXPECT_EQ(rects, (QStringList{"0,0,64x64", "64,0,64x64", "0,64,64x64", "64,64,64x64",
                                  "128,0,100x100"}));
}

TEST_F(SeamNavigationTest, ScrollKeepsTheNewSeamInView) {
    Back().SetClientRect(2, QRect(0, 0, 1000, 600));
    Back().SetViewScaling(1.0f, QPoint(-1, -1));
    Back().SetViewStartPt(QPoint(0, 100), false, QSize(1920, 1080));
    // Down to y = 800: view y 700 beyond the height 599 by 101, plus 9.
    Ops().ScrollIntoView(Qt::Key_Down, QPoint(0, 700), QPoint(0, 800));
    EXPECT_EQ(Back().GetViewStartPt(nullptr), QPoint(0, 210));
    // Up to y = 205: view y -5, back by 10 + 5.
    Ops().ScrollIntoView(Qt::Key_Up, QPoint(0, 205), QPoint(0, 300));
    EXPECT_EQ(Back().GetViewStartPt(nullptr), QPoint(0, 195));
    // In view already: no move.
    Ops().ScrollIntoView(Qt::Key_Right, QPoint(10, 300), QPoint(20, 300));
    EXPECT_EQ(Back().GetViewStartPt(nullptr), QPoint(0, 195));
}

// The shift is in scene pixels: the view pixels past the edge divided by the
// zoom, truncated.
TEST_F(SeamNavigationTest, ScrollShiftIsDividedByTheZoom) {
    Back().SetClientRect(2, QRect(0, 0, 1000, 600));
    Back().SetViewScaling(0.4f, QPoint(-1, -1));
    Back().SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    // x = 2628 is view x 1051.2, rounded 1051: (1051 - 999 + 9) / 0.4 = 152.5.
    Ops().ScrollIntoView(Qt::Key_Right, QPoint(2600, 50), QPoint(2628, 50));
    EXPECT_EQ(Back().GetViewStartPt(nullptr), QPoint(152, 0));
    // x = 150 is view x -0.8, rounded -1: (10 + 1) / 0.4 = 27.5.
    Ops().ScrollIntoView(Qt::Key_Left, QPoint(150, 50), QPoint(200, 50));
    EXPECT_EQ(Back().GetViewStartPt(nullptr), QPoint(125, 0));
}

TEST_F(SeamNavigationTest, AHeldLineLockGivesUp) {
    cali.SetLine(true, 128, 0, 256);
    cali.Select(0, 128);
    cali.lock = 1;
    QPoint from, to;
    EXPECT_FALSE(Ops().GetSelectedSegment(from, to));
    cali.lock = 0;
    EXPECT_TRUE(Ops().GetSelectedSegment(from, to));
    EXPECT_EQ(Seg(from, to), "(128,0)-(128,128)");
}

}  // namespace
}  // namespace blendlinetest
