// Run-time state: selections per page, the detection queue, address mapping,
// tree nodes and the canvas operations.
#include <thread>

#include "ProjectTestSupport.h"
#include "TileGroup.h"

namespace {

class RuntimeDataTest : public DataLibraryTest {
protected:
    CRuntimeData* R() { return GetRuntimeData(); }
};

TEST_F(RuntimeDataTest, FreshState) {
    EXPECT_EQ(R()->GetCurInterfaceDlg(), enDeviceInfoDlg);
    struct Case {
        EInterfaceDlg page;
        int lastSelected;
    } cases[] = {{enSenderControlDlg, 7},
                 {enBlendlineDlg, 3},
                 {enColorBrightDlg, 3},
                 {enCalibrationDlg, 0},
                 {enLayoutDesignDlg, -1}};
    for (const Case& c : cases) {
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(R()->IsSenderSelected(c.page, i), i <= c.lastSelected) << c.page << " " << i;
    }
    EXPECT_EQ(R()->GetSelInputIndex(), -1);
    EXPECT_EQ(R()->GetCurSelectNode().nodeType, EnProcessorNode);
    EXPECT_EQ(R()->GetNeedOneDetectIdx(), -2);
    const SNewParameter* n = R()->GetNewPrjTmpParam();
    EXPECT_EQ(n->canvasSize, QSize(1920, 1080));
    EXPECT_EQ(n->portCount, 4);
    EXPECT_EQ(n->signalFreq, 60);
    EXPECT_EQ(n->colorDp, 8);
    EXPECT_TRUE(R()->GetClearBackupSet());
    EXPECT_TRUE(R()->IsShowVideoArea());
}

// Sender 64 used to share bit 0 with sender 0; every sender of a project
// (up to 255) now has its own.
TEST_F(RuntimeDataTest, SelectionCoversEverySender) {
    for (int i = 0; i < 70; ++i) GetProjectData()->AddSender(new CSender);
    R()->SetAllDisselected(enSenderControlDlg);
    R()->SetSenderSelected(enSenderControlDlg, 0);
    EXPECT_FALSE(R()->IsSenderSelected(enSenderControlDlg, 64));
    EXPECT_EQ(R()->GetSelectSenderCount(enSenderControlDlg), 1);
    R()->SetSenderSelected(enSenderControlDlg, 254);
    EXPECT_TRUE(R()->IsSenderSelected(enSenderControlDlg, 254));
    EXPECT_EQ(R()->GetSelectSenderCount(enSenderControlDlg), 1);  // only 70 senders exist
    R()->SetSenderSelected(enSenderControlDlg, 69);
    EXPECT_EQ(R()->GetSelectSenderCount(enSenderControlDlg), 2);
    R()->SetSenderDisselected(enSenderControlDlg, 69);
    EXPECT_FALSE(R()->IsSenderSelected(enSenderControlDlg, 69));
    R()->SetSenderSelected(enSenderControlDlg, 300);  // out of range: ignored
    R()->SetSenderSelected(enSenderControlDlg, -1);
    // A 64-bit mask still works for the first 64 senders.
    R()->SetSenderSelectMask(enBlendlineDlg, 0x5);
    EXPECT_TRUE(R()->IsSenderSelected(enBlendlineDlg, 2));
    EXPECT_FALSE(R()->IsSenderSelected(enBlendlineDlg, 1));
    R()->SetSenderSelected(enBlendlineDlg, 63);
    EXPECT_EQ(R()->GetSenderSelectMask(enBlendlineDlg),
              static_cast<int64_t>(0x8000000000000005ull));
    R()->SetSenderSelected(enLayoutDesignDlg, 1);  // no entry for the page
    EXPECT_FALSE(R()->IsSenderSelected(enLayoutDesignDlg, 1));
    EXPECT_EQ(R()->GetSelectSenderCount(enLayoutDesignDlg), 0);
}

TEST_F(RuntimeDataTest, TilesOfSelectedSendersPerPage) {
    CSender* s = OneSender();
    CTile* t = PlaceTile(s, 0, 0, 0, 10, 10);
    EXPECT_FALSE(R()->IsTileSelectedForBlendline(enBlendlineDlg));
    EXPECT_TRUE(R()->SelectAllRecvBySenderFlag(enBlendlineDlg));
    EXPECT_TRUE(t->IsSelected(enBlendlineDlg));
    EXPECT_TRUE(R()->IsTileSelectedForBlendline(enBlendlineDlg));
    EXPECT_TRUE(R()->CancelAllSelectForBlendline(enBlendlineDlg));
    EXPECT_FALSE(t->IsSelected(enBlendlineDlg));
}

TEST_F(RuntimeDataTest, DetectionQueueAcrossThreads) {
    R()->AddNeedOneDetectIdx(3, false);
    R()->AddNeedOneDetectIdx(5, true);
    EXPECT_TRUE(R()->IsNeedOneDetect());
    EXPECT_EQ(R()->GetNeedOneDetectIdx(), 3);
    EXPECT_EQ(R()->GetNeedOneDetectIdx(), 5);
    EXPECT_EQ(R()->GetNeedOneDetectIdx(), -2);
    EXPECT_TRUE(R()->IsAfterOneDetectNeedRefresh());
    R()->ClearAfterOneDetectNeedRefresh();
    EXPECT_FALSE(R()->IsAfterOneDetectNeedRefresh());
    R()->AddNeedOneDetectIdx(7, false);
    R()->AddNeedOneDetectIdx(-1, false);  // empties first
    R()->AddNeedOneDetectIdx(2, false);
    EXPECT_EQ(R()->GetNeedOneDetectIdx(), -1);
    EXPECT_EQ(R()->GetNeedOneDetectIdx(), -2);

    // A producer thread and this consumer share the queue under its mutex.
    const int kCount = 5000;
    std::thread producer([this]() {
        for (int i = 0; i < kCount; ++i) R()->AddNeedOneDetectIdx(i, i == kCount - 1);
    });
    int next = 0;
    while (next < kCount) {
        const int v = R()->GetNeedOneDetectIdx();
        if (v == -2) continue;
        ASSERT_EQ(v, next);
        ++next;
    }
    producer.join();
    EXPECT_TRUE(R()->IsAfterOneDetectNeedRefresh());
}

TEST_F(RuntimeDataTest, IndexAndDeviceIdentifier) {
    for (int i = 0; i < 3; ++i) {
        CSender* s = new CSender;
        s->SetIndex(i);
        GetProjectData()->AddSender(s);
    }
    const QUuid set = QUuid::createUuid();
    R()->UpdateSetIPArray(set, {0x0A00A8C0u, 0x0B00A8C0u, 0x0C00A8C0u});
    R()->SetCurrentDeviceSet(set);
    R()->UpdateIPArray();
    EXPECT_EQ(R()->GetSenderIDbyIndex(-1, true), 0xFFFFFFFFu);
    EXPECT_EQ(R()->GetSenderIDbyIndex(7, true), 7u);
    EXPECT_EQ(R()->GetSenderIDbyIndex(1, true), 0x0B00A8C0u);
    GetProjectData()->GetSender(1)->SetIndex(2);  // the index the document gave it
    EXPECT_EQ(R()->GetSenderIDbyIndex(1, true), 0x0C00A8C0u);
    EXPECT_EQ(R()->GetSenderIndexbyID(0x0C00A8C0u, true), 2);
    EXPECT_EQ(R()->GetSenderIndexbyID(0x0C00A8C0u, false), 2);
    EXPECT_EQ(R()->GetSenderIndexbyID(99u, true), 99);
    EXPECT_EQ(R()->GetSenderIDbyIndexForNotSpecifyIP(0), 0x0A00A8C0u);
    EXPECT_EQ(R()->GetSenderIDbyIndexForNotSpecifyIP(3), 3u);
    EXPECT_EQ(R()->GetSenderIndexbyIDForNotSpecifyIP(0x0A00A8C0u), 0);
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(R()->GetSenderIDbyIndex(1, true), 2u);
    EXPECT_EQ(R()->GetSenderIndexbyID(0x0C00A8C0u, true), static_cast<int>(0x0C00A8C0u));
    EXPECT_EQ(R()->GetSenderCountLimit(false), 252);
}

// With the specified-address strategy the specified addresses count too:
// 10 senders and 250 addresses leave 255 - 250 = 5.
TEST_F(RuntimeDataTest, SenderCountLimitWithSpecifiedAddresses) {
    for (int i = 0; i < 10; ++i) GetProjectData()->AddSender(new CSender);
    CConfigData* config = GetConfigData();
    for (int i = 0; i < 250; ++i)
        config->AddSpecifiedIP(QString("10.0.%1.%2").arg(i / 200).arg(i % 200 + 1), "");
    config->SetDetectStrategy(enDsSpecifyIPAddr);
    EXPECT_EQ(R()->GetSenderCountLimit(true), 5);
    EXPECT_EQ(R()->GetSenderCountLimit(false), 245);
}

TEST_F(RuntimeDataTest, TreeNodeRules) {
    R()->SetCurInterfaceDlg(enLayoutDesignDlg);
    SNodeSelect node;
    node.nodeType = EnPortNode;
    node.nodeSenderIndex = 2;
    node.nodePortIndex = 5;
    R()->SetCurSelectNode(node);
    R()->SetCurInterfaceDlg(enFeedstageDlg);
    EXPECT_EQ(R()->GetCurSelectNode().nodeType, EnProcessorNode);  // reset: sender changed
    R()->SetCurInterfaceDlg(enLayoutDesignDlg);
    EXPECT_EQ(R()->GetCurSelectNode().nodeType, EnPortNode);

    R()->SetCurInterfaceDlg(enFeedstageDlg);
    SNodeSelect signal;
    signal.nodeType = EnSignalNode;
    signal.nodeSenderIndex = 2;
    signal.nodeSignalIndex = 4;
    signal.nodeSignalInfo.slotNum = 9;
    R()->SetCurSelectNode(signal);
    EXPECT_EQ(R()->GetSelInputIndex(), 4);
    EXPECT_EQ(R()->GetSelInputInfo().slotNum, 9);
    R()->SetCurInterfaceDlg(enSenderControlDlg);
    EXPECT_EQ(R()->GetSelInputIndex(), -1);  // no signal nodes on the control tree
    EXPECT_EQ(R()->GetCurSelectNode().nodeType, EnProcessorNode);

    SNodeSelect all;
    all.nodeType = EnAllProcessorNode;
    all.nodeSenderIndex = 2;
    R()->SetCurSelectNode(all);
    for (int p : {0, 1, 2, 3, 7}) {
        R()->SetCurInterfaceDlg(static_cast<EInterfaceDlg>(p));
        EXPECT_EQ(R()->GetCurSelectNode().nodeType, EnAllProcessorNode) << p;
    }
    EXPECT_EQ(R()->GetSelInputIndex(), -1);

    EXPECT_FALSE(R()->GetProcessorExpand(3));
    R()->SetProcessorExpand(3, true);
    EXPECT_TRUE(R()->GetProcessorExpand(3));
    R()->SetDeviceProExpand(1, 2, true);
    EXPECT_TRUE(R()->GetDeviceProExpand(1, 2));
    EXPECT_FALSE(R()->GetDeviceProExpand(2, 1));
    EXPECT_FALSE(R()->GetProcessorSignalExpand(0, 0));
    R()->SetProcessorSignalExpand(0, 1, true);
    EXPECT_TRUE(R()->GetProcessorSignalExpand(0, 1));
}

// Each rule of the tree-node selection, page by page, from every page on
// the all-processors node (the expected row lists pages 0 to 8).
TEST_F(RuntimeDataTest, TreeNodeRulesPageByPage) {
    const PrcTreeNodeType A = EnAllProcessorNode, P = EnProcessorNode, O = EnPortNode,
                          S = EnSignalNode, F = EnFiberNode;
    struct SCase {
        EInterfaceDlg page;
        PrcTreeNodeType type;
        int sender;  // the stored sender is 0
        bool controlHasSignal;
        PrcTreeNodeType expect[9];
    } cases[] = {
        {enDeviceInfoDlg, O, 1, false, {O, P, P, A, A, A, A, A, A}},
        {enDeviceInfoDlg, O, 0, false, {O, A, A, A, A, A, A, A, A}},
        {enLayoutDesignDlg, O, 1, false, {P, P, P, O, P, P, P, P, A}},
        {enLayoutDesignDlg, O, 0, false, {A, A, A, O, A, A, A, A, A}},
        {enSenderControlDlg, S, 1, true, {P, S, S, P, P, P, P, P, A}},
        {enSenderControlDlg, S, 1, false, {A, A, S, A, A, A, A, A, A}},
        {enMonitorDlg, F, 1, false, {F, P, P, F, P, P, P, F, A}},
        {enLayoutDesignDlg, F, 0, false, {F, A, A, F, A, A, A, F, A}},
        {enCalibrationDlg, F, 1, false, {A, A, A, A, F, A, A, A, A}},
        {enProjectSelectDlg, O, 1, false, {A, A, A, A, A, A, A, A, O}},
    };
    for (const SCase& c : cases) {
        SNodeSelect all;
        all.nodeType = A;
        for (int p = 0; p < 9; ++p) {
            R()->SetCurInterfaceDlg(static_cast<EInterfaceDlg>(p));
            R()->SetCurSelectNode(all);
        }
        R()->SetControlHasSignalNode(c.controlHasSignal);
        R()->SetCurInterfaceDlg(c.page);
        SNodeSelect node;
        node.nodeType = c.type;
        node.nodeSenderIndex = c.sender;
        node.nodeFiberIndex = 3;
        R()->SetCurSelectNode(node);
        for (int p = 0; p < 9; ++p) {
            R()->SetCurInterfaceDlg(static_cast<EInterfaceDlg>(p));
            EXPECT_EQ(R()->GetCurSelectNode().nodeType, c.expect[p])
                << "page " << c.page << " type " << c.type << ", page " << p;
        }
        EXPECT_EQ(R()->GetCurSelectNode().nodeFiberIndex, 3);
    }
    // The refresh request stays once made.
    R()->AddNeedOneDetectIdx(3, true);
    R()->AddNeedOneDetectIdx(5, false);
    EXPECT_TRUE(R()->IsAfterOneDetectNeedRefresh());
}

TEST_F(RuntimeDataTest, SpecialOperationsAndCursors) {
    EXPECT_TRUE(R()->SetSpecialOpType(eSot_ViewMove));
    EXPECT_EQ(R()->GetCursorType(), emst_HandOpen);
    R()->SetSpecialOpType(eSot_SingleCabinet);
    EXPECT_EQ(R()->GetCursorType(), emst_HandOpen);
    R()->SetSpecialOpType(eSot_Rotate);
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);
    R()->SetCursorType(emst_Rotating);
    EXPECT_TRUE(R()->SetCurInterfaceDlg(enLayoutDesignDlg));  // ends the operation
    EXPECT_EQ(R()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);
    R()->SetSpecialOpType(eSot_ManualNumber);
    EXPECT_FALSE(R()->SetCurInterfaceDlg(enLayoutDesignDlg));
    EXPECT_EQ(R()->GetSpecialOpType(), eSot_ManualNumber);

    EXPECT_TRUE(R()->SetDragDirection(eod_Top));
    EXPECT_FALSE(R()->SetDragDirection(eod_Top));
    EXPECT_EQ(R()->GetCursorType(), emst_DirectionTB);
    R()->SetDragDirection(static_cast<EOpDirection>(4));
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);
    R()->SetDragDirection(eod_Inside);
    EOpDirection d = eod_max;
    EXPECT_FALSE(R()->GetDragDirection(&d));
    EXPECT_EQ(d, eod_Inside);
    R()->SetDragDirection(eod_RightTop);
    EXPECT_EQ(R()->GetCursorType(), emst_DirectionRTLB);
    EXPECT_TRUE(R()->GetDragDirection(nullptr));

    EXPECT_TRUE(R()->SetSelTileMoved(true, QSize(10, 0)));
    EXPECT_FALSE(R()->SetSelTileMoved(true, QSize(10, 0)));
    QSize off;
    EXPECT_TRUE(R()->GetSelTileMoved(&off));
    EXPECT_EQ(off, QSize(10, 0));
    EXPECT_TRUE(R()->SetSelTileMoved(false, QSize()));
    EXPECT_FALSE(R()->GetSelTileMoved(&off));
    EXPECT_FALSE(R()->SetSelTileMoved(false, QSize()));
    R()->SetCabinetCountChanging(true, QSize(2, 3));
    QSize size;
    EXPECT_TRUE(R()->GetCabinetCountChanging(&size));
    EXPECT_EQ(size, QSize(2, 3));
    R()->SetCabinetCountChanging(false, QSize(2, 3));
    EXPECT_FALSE(R()->GetCabinetCountChanging(&size));
    EXPECT_EQ(size, QSize(0, 0));
}

TEST_F(RuntimeDataTest, DragToAddArithmetic) {
    EXPECT_FALSE(R()->SetAddTileDrageValid(true, Md5('a'), QSize(0, 50)));
    ASSERT_TRUE(R()->SetAddTileDrageValid(true, Md5('a'), QSize(100, 50)));
    EXPECT_EQ(R()->GetSpecialOpType(), eSot_DragAddCabinet);
    EXPECT_EQ(R()->GetCursorType(), emst_DragAddCabinet);
    EXPECT_FALSE(R()->SetAddTileDrageDownMove(QPoint(1, 1), 1.0f));  // not pressed
    ASSERT_TRUE(R()->SetAddTileDrageDown(true, QPoint(500, 300)));

    struct Case {
        QPoint move;
        float scale;
        QSize count;
        int connection;
        bool vertical;
    } cases[] = {
        // threshold 50: (200 + 200 - 50) / 100 = 3 columns, (0 + 100 - 50) / 50 = 1 row
        {{700, 300}, 1.0f, {3, 1}, 0, false},
        // (200 + 150) / 100 = 3, (120 + 50) / 50 = 3: left and down
        {{300, 420}, 1.0f, {3, 3}, 1, false},
        // threshold 100 at scale 10: (160 + 100) / 100 = 2, (200 + 0) / 50 = 4
        {{660, 500}, 10.0f, {2, 4}, 0, false},
    };
    SMD5 type;
    QSize tile, count;
    QPoint press, cur;
    BYTE connection = 9;
    for (const Case& c : cases) {
        EXPECT_TRUE(R()->SetAddTileDrageDownMove(c.move, c.scale));
        ASSERT_TRUE(R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection));
        EXPECT_EQ(count, c.count) << c.move.x() << "," << c.move.y();
        EXPECT_EQ(connection, c.connection) << c.move.x() << "," << c.move.y();
    }
    R()->SetAddTileDrageDownMove(QPoint(300, 420), 1.0f);
    QPoint start;
    ASSERT_TRUE(R()->GetAddTileDrageStartPt(start));
    EXPECT_EQ(start, QPoint(300, 300));

    // Only rows: vertical; 40 x 30 cabinets are refused and the count stays.
    R()->SetAddTileDrageDownMove(QPoint(500, 500), 1.0f);
    R()->SetAddTileDrageDownMove(QPoint(560, 500), 1.0f);
    R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection);
    EXPECT_EQ(connection, 4);  // vertical, right and down
    EXPECT_FALSE(R()->SetAddTileDrageDownMove(QPoint(500 + 3900, 300 + 1475), 1.0f));
    R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection);
    EXPECT_EQ(count, QSize(2, 5));  // the last accepted count

    R()->SetAddTileDrageDown(true, QPoint(120, 80));
    EXPECT_TRUE(R()->SetAddTileDrageDownMove(QPoint(-200, -100), 1.0f));
    R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection);
    EXPECT_EQ(count, QSize(4, 4));
    ASSERT_TRUE(R()->GetAddTileDrageStartPt(start));
    EXPECT_EQ(start, QPoint(20, 30));
    R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection);
    EXPECT_EQ(count, QSize(2, 2));

    EXPECT_TRUE(R()->SetAddTileDrageValid(false, SMD5(), QSize()));
    EXPECT_FALSE(R()->GetAddTileDrageValid());
    EXPECT_EQ(R()->GetSpecialOpType(), eSot_Normal);
    EXPECT_FALSE(R()->GetAddTileDrageStartPt(start));
}

TEST_F(RuntimeDataTest, RotationParameters) {
    SRotateParam base;
    base.m_Center = CPointD(0, 0);
    base.m_Angle = 300;
    SRotateParam cur;
    cur.m_LeftTop = CPointD(10, 0);
    R()->SetCurRotateParam(&cur, CTileSet(), 0);
    R()->SetCurrentRotateParamAfterLbuttonUp(&base, CTileSet(), 90);
    SRotateParam out;
    double angle = -1;
    R()->GetCurRotateParam(&out, &angle);
    EXPECT_EQ(out.m_LeftTop, CPointD(0, -10));
    EXPECT_EQ(out.m_Angle, 30);
    EXPECT_TRUE(out.m_bValid);
    EXPECT_EQ(angle, 0);
    R()->SetCurRotateParam(nullptr, CTileSet(), 5);
    R()->GetCurRotateParam(&out, &angle);
    EXPECT_EQ(out.m_LeftTop, CPointD(-100, -100));
    EXPECT_FALSE(out.m_bValid);

    CSender* s = OneSender();
    CTileSet two;
    two.AddTile(PlaceTile(s, 0, 10, 20, 100, 50));
    two.AddTile(PlaceTile(s, 0, 110, 20, 100, 50));
    R()->GetRotateParam(&two, out);  // ungrouped: from the bound
    EXPECT_EQ(out.m_LeftTop, CPointD(10, 20));
    EXPECT_EQ(out.m_Center, CPointD(109, 44));
    EXPECT_EQ(out.m_Width, 200);
    EXPECT_EQ(out.m_Height, 50);
    EXPECT_FALSE(R()->IsInSameGroupAndALLGroupSelect(&two));
    CTileGroup* g = new CTileGroup;
    g->GetRotateParam()->m_Angle = 45;
    s->GetPort(0)->m_portProject.GetTileGroupSet()->AddGroup(g, false);
    two.GetTile(0)->SetGroupId(g->GetID());
    two.GetTile(1)->SetGroupId(g->GetID());
    EXPECT_TRUE(R()->IsInSameGroupAndALLGroupSelect(&two));
    R()->GetRotateParam(&two, out);
    EXPECT_EQ(out.m_Angle, 45);
}

// The angle after a turn is brought back once into [0, 360) from either side;
// the corner is turned about the base centre and snapped only near whole numbers.
TEST_F(RuntimeDataTest, RotationAfterButtonUpAngleRangeAndSnap) {
    struct Case {
        double baseAngle, delta, angle;
        bool valid;
    };
    const Case cases[] = {
        {300, 90, 30, true},  {270, 90, 0, false},       {269.5, 90, 359.5, true},
        {10, -90, 280, true}, {0, -0.5, 359.5, true},    {90, -90, 0, false},
        {0, -360, 0, false},  {0, 0.0002, 0.0002, true}, {0, 0.00005, 0.00005, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.baseAngle << " + " << c.delta);
        SRotateParam base;
        base.m_Center = CPointD(0, 0);
        base.m_Angle = c.baseAngle;
        R()->SetCurRotateParam(nullptr, CTileSet(), 0);
        R()->SetCurrentRotateParamAfterLbuttonUp(&base, CTileSet(), c.delta);
        SRotateParam out;
        R()->GetCurRotateParam(&out, nullptr);
        EXPECT_DOUBLE_EQ(out.m_Angle, c.angle);
        EXPECT_EQ(out.m_bValid, c.valid);
    }

    struct Snap {
        double x, y, wantX, wantY;
    };
    const Snap snaps[] = {
        {9.9999995, -9.9999995, 10, -10},
        {-2.4, 3.000002, -2.4, 3.000002},  // first step past the snap distance
    };
    for (const Snap& p : snaps) {
        SRotateParam base;
        base.m_Center = CPointD(0, 0);
        SRotateParam cur;
        cur.m_LeftTop = CPointD(p.x, p.y);
        R()->SetCurRotateParam(&cur, CTileSet(), 0);
        R()->SetCurrentRotateParamAfterLbuttonUp(&base, CTileSet(), 0);
        SRotateParam out;
        R()->GetCurRotateParam(&out, nullptr);
        EXPECT_EQ(out.m_LeftTop.x(), p.wantX);
        EXPECT_EQ(out.m_LeftTop.y(), p.wantY);
    }

    // A half turn about (5, 5) takes the corner (10, 0) to (0, 10).
    SRotateParam base;
    base.m_Center = CPointD(5, 5);
    SRotateParam cur;
    cur.m_LeftTop = CPointD(10, 0);
    R()->SetCurRotateParam(&cur, CTileSet(), 0);
    R()->SetCurrentRotateParamAfterLbuttonUp(&base, CTileSet(), 180);
    SRotateParam out;
    R()->GetCurRotateParam(&out, nullptr);
    EXPECT_EQ(out.m_LeftTop, CPointD(0, 10));
    EXPECT_EQ(out.m_Angle, 180);
}

// The canvas state of a fresh run: no operation, the arrow, no edge dragged,
// no move or count change, no drag of new cabinets, the default rotation.
TEST_F(RuntimeDataTest, CanvasStateStartsIdle) {
    EXPECT_EQ(R()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);
    EOpDirection d = eod_Top;
    EXPECT_FALSE(R()->GetDragDirection(&d));
    EXPECT_EQ(d, eod_inValid);
    QSize size(7, 7);
    EXPECT_FALSE(R()->GetSelTileMoved(&size));
    EXPECT_FALSE(R()->GetCabinetCountChanging(&size));
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_FALSE(R()->GetAddTileDrageValid());
    SRotateParam param;
    param.m_bValid = true;
    double angle = 5;
    R()->GetCurRotateParam(&param, &angle);
    EXPECT_FALSE(param.m_bValid);
    EXPECT_FALSE(param.m_bShowCenter);
    EXPECT_EQ(param.m_Center, CPointD(-100, -100));
    EXPECT_EQ(param.m_LeftTop, CPointD(-100, -100));
    EXPECT_EQ(param.m_Angle, 0);
    EXPECT_EQ(param.m_Width, 0);
    EXPECT_EQ(param.m_Height, 0);
    EXPECT_EQ(angle, 0);
}

// What the other cursor rules and state changes of the canvas give.
TEST_F(RuntimeDataTest, CursorRulesOfOperationsAndEdges) {
    const struct {
        EnSpecialOpType op;
        EnCursorSpecialType cursor;
    } ops[] = {{eSot_DragAddCabinet, emst_DragAddCabinet},
               {eSot_ManualNumber, emst_Pen},
               {eSot_Demarcate, emst_Finger},
               {eSot_MultiCabinetExchange, emst_Exchange},
               {eSot_StaticEnableEdit, emst_TextEdit},
               {eSot_Normal, emst_Arrow}};
    for (const auto& c : ops) {
        R()->SetCursorType(emst_Rotating);
        EXPECT_TRUE(R()->SetSpecialOpType(c.op)) << c.op;
        EXPECT_EQ(R()->GetCursorType(), c.cursor) << c.op;
    }
    // The same operation again changes nothing, the cursor included.
    R()->SetCursorType(emst_Rotating);
    EXPECT_FALSE(R()->SetSpecialOpType(eSot_Normal));
    EXPECT_EQ(R()->GetCursorType(), emst_Rotating);
    EXPECT_TRUE(R()->SetSpecialOpType(static_cast<EnSpecialOpType>(9)));
    EXPECT_EQ(R()->GetCursorType(), emst_Rotating);
    EXPECT_FALSE(R()->SetCursorType(emst_Rotating));
    EXPECT_TRUE(R()->SetCursorType(emst_Pen));

    const struct {
        EOpDirection dir;
        EnCursorSpecialType cursor;
        bool edge;
    } dirs[] = {
        {eod_LeftTop, emst_DirectionLTRB, true}, {eod_RightBottom, emst_DirectionLTRB, true},
        {eod_Bottom, emst_DirectionTB, true},    {eod_LeftBottom, emst_DirectionRTLB, true},
        {eod_Left, emst_DirectionLR, true},      {eod_Right, emst_DirectionLR, true},
        {eod_InsideMax, emst_Arrow, false},      {eod_inValid, emst_Arrow, false}};
    for (const auto& c : dirs) {
        R()->SetCursorType(emst_Rotating);
        EXPECT_TRUE(R()->SetDragDirection(c.dir)) << c.dir;
        EXPECT_EQ(R()->GetCursorType(), c.cursor) << c.dir;
        EXPECT_EQ(R()->GetDragDirection(nullptr), c.edge) << c.dir;
    }

    // A move, then a count change: the count replaces the move; the count's
    // size is written whatever the status.
    EXPECT_TRUE(R()->SetSelTileMoved(true, QSize(4, 5)));
    EXPECT_EQ(R()->GetCursorType(), emst_DirectionALL);
    QSize size;
    EXPECT_FALSE(R()->GetCabinetCountChanging(&size));
    EXPECT_EQ(size, QSize(4, 5));
    R()->SetCursorType(emst_Pen);
    EXPECT_FALSE(R()->SetSelTileMoved(true, QSize(4, 5)));
    EXPECT_EQ(R()->GetCursorType(), emst_DirectionALL);
    EXPECT_TRUE(R()->SetSelTileMoved(true, QSize(4, 6)));
    EXPECT_TRUE(R()->SetCabinetCountChanging(false, QSize(1, 1)));
    EXPECT_FALSE(R()->GetSelTileMoved(&size));
    EXPECT_FALSE(R()->GetCabinetCountChanging(&size));
    EXPECT_EQ(size, QSize(0, 0));
    // Without a move, ending one still brings the arrow back.
    R()->SetCursorType(emst_Pen);
    EXPECT_FALSE(R()->SetSelTileMoved(false, QSize()));
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);

    // A page change ends an operation.
    R()->SetSpecialOpType(eSot_Demarcate);
    EXPECT_TRUE(R()->SetCurInterfaceDlg(enLayoutDesignDlg));
    EXPECT_EQ(R()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);
}

// The drag of new cabinets outside its valid time, its directions and what
// a new start keeps.
TEST_F(RuntimeDataTest, DragToAddStatesAndDirections) {
    SMD5 type = Md5('z');
    QSize tile(3, 3), count(3, 3);
    QPoint press(1, 1), cur(2, 2), start(9, 9);
    BYTE connection = 9;
    // Not valid: no press, no move, outputs untouched.
    EXPECT_FALSE(R()->SetAddTileDrageDown(true, QPoint(5, 5)));
    EXPECT_FALSE(R()->SetAddTileDrageDownMove(QPoint(50, 50), 1.0f));
    EXPECT_FALSE(R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection));
    EXPECT_FALSE(R()->GetAddTileDrageStartPt(start));
    EXPECT_EQ(tile, QSize(3, 3));
    EXPECT_EQ(press, QPoint(1, 1));
    EXPECT_EQ(connection, 9);
    EXPECT_EQ(start, QPoint(9, 9));
    // Ending a drag that was not valid answers false and still ends an
    // operation; the cursor of another operation stays with it only while
    // the operation lasts.
    R()->SetSpecialOpType(eSot_ViewMove);
    EXPECT_FALSE(R()->SetAddTileDrageValid(false, SMD5(), QSize()));
    EXPECT_EQ(R()->GetSpecialOpType(), eSot_Normal);
    // A press refused now leaves nothing for the next drag.
    EXPECT_FALSE(R()->SetAddTileDrageDown(true, QPoint(5, 5)));
    ASSERT_TRUE(R()->SetAddTileDrageValid(true, Md5('a'), QSize(100, 50)));
    ASSERT_TRUE(R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection));
    EXPECT_EQ(press, QPoint(0, 0));
    // The end of a valid drag brings the arrow back even when no operation
    // is left to end.
    R()->SetSpecialOpType(eSot_Normal);
    R()->SetCursorType(emst_Pen);
    EXPECT_TRUE(R()->SetAddTileDrageValid(false, SMD5(), QSize()));
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);

    ASSERT_TRUE(R()->SetAddTileDrageValid(true, Md5('a'), QSize(100, 50)));
    ASSERT_TRUE(R()->SetAddTileDrageDown(true, QPoint(500, 300)));
    const struct {
        QPoint move;
        int connection;
        QSize count;
    } cases[] = {
        // (300 + 150) / 100 = 4 columns, (200 + 50) / 50 = 5 rows: both at
        // least 2, so the direction stays horizontal: left and up.
        {{200, 100}, 2, {4, 5}},
        // right and up
        {{800, 100}, 3, {4, 5}},
        // only rows (1 column): vertical, right and up, then left and down,
        // left and up
        {{510, 100}, 7, {1, 5}},
        {{490, 500}, 5, {1, 5}},
        {{490, 100}, 6, {1, 5}},
        // now both at least 2: vertical kept
        {{200, 100}, 6, {4, 5}},
        // no move along y: the type stays, and with one row horizontal again
        {{200, 300}, 6, {4, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(R()->SetAddTileDrageDownMove(c.move, 1.0f));
        ASSERT_TRUE(R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection));
        EXPECT_EQ(+connection, c.connection) << c.move.x() << "," << c.move.y();
        EXPECT_EQ(count, c.count) << c.move.x() << "," << c.move.y();
        EXPECT_EQ(press, QPoint(500, 300));
        EXPECT_EQ(cur, c.move);
    }
    // Exactly 1024 cabinets (32 x 32) are accepted.
    EXPECT_TRUE(R()->SetAddTileDrageDownMove(QPoint(500 + 3050, 300 + 1550), 1.0f));
    R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection);
    EXPECT_EQ(count, QSize(32, 32));

    // A new start takes the type and size and lifts the button; the rest
    // stays. The move then only records the point.
    R()->SetCursorType(emst_Pen);
    ASSERT_TRUE(R()->SetAddTileDrageValid(true, Md5('b'), QSize(40, 20)));
    EXPECT_EQ(R()->GetCursorType(), emst_DragAddCabinet);
    EXPECT_FALSE(R()->SetAddTileDrageDownMove(QPoint(7, 8), 1.0f));
    ASSERT_TRUE(R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection));
    EXPECT_EQ(type, Md5('b'));
    EXPECT_EQ(tile, QSize(40, 20));
    EXPECT_EQ(press, QPoint(500, 300));
    EXPECT_EQ(cur, QPoint(7, 8));
    EXPECT_EQ(count, QSize(32, 32));
    // Its end clears the record and brings the arrow back.
    EXPECT_TRUE(R()->SetAddTileDrageValid(false, SMD5(), QSize()));
    EXPECT_EQ(R()->GetCursorType(), emst_Arrow);
    ASSERT_TRUE(R()->SetAddTileDrageValid(true, Md5('c'), QSize(10, 10)));
    ASSERT_TRUE(R()->GetAddTileDrageInfo(type, tile, press, cur, count, connection));
    EXPECT_EQ(press, QPoint(0, 0));
    EXPECT_EQ(cur, QPoint(0, 0));
    EXPECT_EQ(count, QSize(0, 0));
    EXPECT_EQ(+connection, 0);
}

// The rotation records: what the current parameter takes and keeps.
TEST_F(RuntimeDataTest, CurrentRotationParameterRules) {
    CSender* s = OneSender();
    CTileSet one;
    CTile* t = PlaceTile(s, 0, 10, 20, 100, 50);
    one.AddTile(t);
    SRotateParam own;
    own.m_Angle = 33;
    own.m_Center = CPointD(1, 2);
    t->SetTileRotateParam(&own);

    SRotateParam out;
    out.m_Angle = 77;
    R()->GetRotateParam(nullptr, out);
    CTileSet none;
    R()->GetRotateParam(&none, out);
    EXPECT_EQ(out.m_Angle, 77);
    R()->GetRotateParam(&one, out);
    EXPECT_EQ(out.m_Angle, 33);
    EXPECT_EQ(out.m_Center, CPointD(1, 2));
    EXPECT_FALSE(R()->IsInSameGroupAndALLGroupSelect(&one));
    // Two of a group of three are not the whole group: the bound decides.
    CTileGroup* g = new CTileGroup;
    g->GetRotateParam()->m_Angle = 45;
    s->GetPort(0)->m_portProject.GetTileGroupSet()->AddGroup(g, false);
    CTileSet two;
    two.AddTile(t);
    two.AddTile(PlaceTile(s, 0, 110, 20, 100, 50));
    CTile* third = PlaceTile(s, 0, 210, 20, 100, 50);
    for (CTile* member : {t, two.GetTile(1), third}) member->SetGroupId(g->GetID());
    EXPECT_FALSE(R()->IsInSameGroupAndALLGroupSelect(&two));
    R()->GetRotateParam(&two, out);
    EXPECT_EQ(out.m_Angle, 0);
    EXPECT_EQ(out.m_Width, 200);
    two.AddTile(third);
    EXPECT_TRUE(R()->IsInSameGroupAndALLGroupSelect(&two));

    // The angle of the parameter or the new angle makes it valid; once valid
    // it stays so.
    SRotateParam p;
    p.m_bShowCenter = true;
    p.m_Center = CPointD(3, 4);
    p.m_LeftTop = CPointD(5, 6);
    p.m_Width = 7;
    p.m_Height = 8;
    R()->SetCurRotateParam(&p, one, 0.0002);
    SRotateParam cur;
    double angle = 0;
    R()->GetCurRotateParam(&cur, &angle);
    EXPECT_TRUE(cur.m_bValid);
    EXPECT_TRUE(cur.m_bShowCenter);
    EXPECT_EQ(cur.m_Center, CPointD(3, 4));
    EXPECT_EQ(cur.m_LeftTop, CPointD(5, 6));
    EXPECT_EQ(cur.m_Width, 7);
    EXPECT_EQ(cur.m_Height, 8);
    EXPECT_EQ(angle, 0.0002);
    CTileSet sel;
    R()->GetCurSelectTiles(&sel);
    EXPECT_EQ(sel.GetCount(), 1);
    R()->SetCurRotateParam(&p, one, 0.00005);
    R()->GetCurRotateParam(&cur, nullptr);
    EXPECT_TRUE(cur.m_bValid);
    // A null parameter: the default again, no tiles, the new angle kept.
    R()->SetCurRotateParam(nullptr, one, 9);
    R()->GetCurRotateParam(&cur, &angle);
    EXPECT_FALSE(cur.m_bValid);
    EXPECT_EQ(angle, 0.00005);
    R()->GetCurSelectTiles(&sel);
    EXPECT_EQ(sel.GetCount(), 0);
    R()->SetCurRotateParam(&p, one, 0.00005);
    R()->GetCurRotateParam(&cur, nullptr);
    EXPECT_FALSE(cur.m_bValid);
    p.m_Angle = 0.0002;
    R()->SetCurRotateParam(&p, one, 0);
    R()->GetCurRotateParam(&cur, nullptr);
    EXPECT_TRUE(cur.m_bValid);
    R()->SetCurRotateParam(nullptr, one, 0);
    p.m_Angle = 0;

    // After the button: the tiles are taken and the new angle is 0; a valid
    // parameter stays valid whatever the angle.
    R()->SetCurRotateParam(&p, CTileSet(), 45);
    SRotateParam base;
    base.m_Angle = 270;
    R()->SetCurrentRotateParamAfterLbuttonUp(&base, one, 90);
    R()->GetCurRotateParam(&cur, &angle);
    EXPECT_EQ(cur.m_Angle, 0);
    EXPECT_TRUE(cur.m_bValid);
    EXPECT_TRUE(cur.m_bShowCenter);
    EXPECT_EQ(cur.m_Width, 7);
    EXPECT_EQ(angle, 0);
    R()->GetCurSelectTiles(&sel);
    EXPECT_EQ(sel.GetCount(), 1);
}

}  // namespace

// An input under an input group of the video-source tree keeps its index, so
// the tree can select it again after a rebuild; other pages still drop it.
TEST_F(RuntimeDataTest, VideoSourceSubInputKeepsItsIndex) {
    R()->SetCurInterfaceDlg(enFeedstageDlg);
    SNodeSelect sub;
    sub.nodeType = EnSignalSubNode;
    sub.nodeSenderIndex = 0;
    sub.nodeSignalIndex = 3;
    R()->SetCurSelectNode(sub);
    EXPECT_EQ(R()->GetCurSelectNode().nodeType, EnSignalSubNode);
    EXPECT_EQ(R()->GetCurSelectNode().nodeSignalIndex, 3);

    SNodeSelect sender;
    sender.nodeType = EnProcessorNode;
    R()->SetCurSelectNode(sender);
    EXPECT_EQ(R()->GetCurSelectNode().nodeSignalIndex, -1);
}
