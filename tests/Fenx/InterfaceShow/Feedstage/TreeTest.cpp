// The video-source tree: nodes built from the device set, their state and
// icons, pressing nodes, the drag of inputs onto the canvas, senders moved
// into groups and the debounced re-detection.
#include <QImage>
#include <QKeyEvent>

#include "CustomMessageBox.h"
#include "FeedstageTreeDlg.h"
#include "NullMonitorLogic.h"
#include "ProcessorTreeToolBar.h"
#include "TreeTestEnv.h"

TEST_F(FeedstageTreeTest, EmptyProjectShowsOnlyTheRootPressed) {
    GetProjectData()->DeleteSender(GetProjectData()->GetSender(0)->GetId());
    GetRuntimeData()->SetFeedstageSubDlg(enSingleSenderView);
    Build();
    EXPECT_EQ(Nodes(), QStringList{"0 0 所有主控(0)"});
    EXPECT_EQ(tree->CurItem(), tree->GetRootNode());
    EXPECT_TRUE(tree->GetRootNode()->isSelected());
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSenderPresetView);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5C01});
}

// Models 17 and 36 gather inputs 1 to 4 under "DVIx4" and 34 to 37 under
// "SDIx4"; an input 2 before any input 1 stays a plain input.
TEST_F(FeedstageTreeTest, FourInputBoardsAreGrouped) {
    for (uint32_t model : {17u, 36u}) {
        tsender.typeCode[0] = model;
        Inputs({2, 1, 3, 4, 34, 35, 36, 37, 16});
        tlogic.connected = {3, 16, 35};
        Build();
        const QStringList expected = {
            "0 0 所有主控(1)",       "  2 0 S1",        "    5 2 IN2",
            "    5 80 DVIx4",        "      6 1 IN1",   "      6 3 IN3 (F3)",
            "      6 4 IN4",         "    5 96 SDIx4",  "      6 34 IN34",
            "      6 35 IN35 (F35)", "      6 36 IN36", "      6 37 IN37",
            "    5 16 IN16 (F16)",
        };
        EXPECT_EQ(Nodes(), expected) << model;
        EXPECT_EQ(Icon(Find(EnSignalSubNode, 3)), ":/Signals/online_drag/DVI.svg");
        EXPECT_EQ(Icon(Find(EnSignalSubNode, 34)), ":/Signals/offline_drag/SDI.svg");
        EXPECT_EQ(Icon(Find(EnSignalNode, 96)), ":/Signals/online_drag/SDI.svg");
        EXPECT_EQ(Icon(Find(EnSignalNode, 16)), ":/Signals/online_drag/HDMI.svg");
    }
    // Another model lists the same inputs plainly.
    tsender.typeCode[0] = 5;
    Build();
    EXPECT_EQ(Nodes().size(), 2 + 9);
    EXPECT_EQ(Find(EnSignalNode, 80), nullptr);
}

// A quad-link input stands for four SDI inputs; it has a signal when any of
// them has one.
TEST_F(FeedstageTreeTest, QuadLinkInputHasFourSubNodes) {
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20009;
    Inputs({105, 18});
    tlogic.connected = {37};
    tlogic.notAddable = {18};
    Build();
    const QStringList expected = {
        "0 0 所有主控(1)",       "  2 0 S1",        "    5 105 IN105", "      6 36 IN36",
        "      6 37 IN37 (F37)", "      6 38 IN38", "      6 39 IN39", "    5 18 IN18",
    };
    EXPECT_EQ(Nodes(), expected);
    CProcessorTreeWidgetItem* quad = Find(EnSignalNode, 105);
    EXPECT_TRUE(quad->GetNodeInfo().bOnline);
    EXPECT_EQ(Icon(quad), ":/Signals/online_drag/SDI.svg");
    EXPECT_EQ(Icon(Find(EnSignalSubNode, 36)), ":/Signals/offline_disdrag/SDI.svg");
    EXPECT_EQ(Icon(Find(EnSignalSubNode, 37)), ":/Signals/online_disdrag/SDI.svg");
    // Input 18 is SDI on a V-class set, not its pure type text.
    EXPECT_EQ(Icon(Find(EnSignalNode, 18)), ":/Signals/offline_disdrag/SDI.svg");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(quad->child(k)->childCount(), 0);
    tlogic.connected.clear();
    Build();
    EXPECT_FALSE(Find(EnSignalNode, 105)->GetNodeInfo().bOnline);
}

// The icons are the page's own resources, drawn on the screen: online
// inputs green, offline ones grey.
TEST_F(FeedstageTreeTest, InputIconsAreDrawn) {
    Inputs({16, 48});
    tlogic.connected = {16};
    tlogic.pure = {{16, "HDMI"}, {48, "DP"}};
    tlogic.cycleOn = true;  // while a scene cycle runs, plain inputs cannot be dragged
    Build();
    Show();
    EXPECT_EQ(Icon(Find(EnSignalNode, 16)), ":/Signals/online_disdrag/HDMI.svg");
    EXPECT_EQ(Icon(Find(EnSignalNode, 48)), ":/Signals/offline_disdrag/DP.svg");
    const QImage shot = tree->viewport()->grab().toImage();
    auto rowHas = [&](QTreeWidgetItem* item, QColor colour) {
        const QRect r = tree->visualItemRect(item);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 80 && x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == colour) return true;
        return false;
    };
    const QColor green(0x2E, 0x7D, 0x32), grey(0x5A, 0x5A, 0x5A);
    EXPECT_TRUE(rowHas(Find(EnSignalNode, 16), green));
    EXPECT_FALSE(rowHas(Find(EnSignalNode, 16), grey));
    EXPECT_TRUE(rowHas(Find(EnSignalNode, 48), grey));
    EXPECT_FALSE(rowHas(Find(EnSignalNode, 48), green));
}

TEST_F(FeedstageTreeTest, GroupsAndUngroupedSenders) {
    AddSenders(3);
    GetProjectData()->AddGroupInfo("G");
    const QUuid g = GetProjectData()->GetSenderGroupID(0);
    GetProjectData()->GetSender(1)->m_groupId = g;
    GetProjectData()->GetSender(2)->m_groupId = QUuid::createUuid();  // no such group
    tsender.offline = {0, 1, 2};
    Build();
    const QStringList expected = {"0 0 所有主控(3)", "  1 0 G(1)", "    2 0 S2", "  2 0 S1"};
    EXPECT_EQ(Nodes(), expected);
}

TEST_F(FeedstageTreeTest, PressingNodesPicksSenderAndSubPage) {
    AddSenders(2);
    Inputs({16});
    Build();
    Show();
    host.refreshes.clear();
    Press(Find(EnSignalNode, 16));
    SNodeSelect sel = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(sel.nodeType, EnSignalNode);
    EXPECT_EQ(sel.nodeSenderIndex, 0);
    EXPECT_EQ(sel.nodeSignalInfo.sourceType, 16);
    EXPECT_EQ(GetRuntimeData()->GetSelInputInfo().sourceType, 16);
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSingleSenderView);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5C01});

    host.refreshes.clear();
    Press(Find(EnProcessorNode, 0, 1));
    EXPECT_EQ(GetProjectData()->GetCurSenderIndex(), 1);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5C01});

    // Two senders selected: the preset sub-page, the current sender kept.
    Find(EnProcessorNode, 0, 0)->setSelected(true);
    Find(EnProcessorNode, 0, 1)->setSelected(true);
    tree->OnItemPressed(Find(EnProcessorNode, 0, 0));
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSenderPresetView);
    EXPECT_EQ(GetProjectData()->GetCurSenderIndex(), 1);
    EXPECT_EQ(data->GetSelSenderIndex(), (QList<int>{0, 1}));

    tree->OnItemPressed(tree->GetRootNode());
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnAllProcessorNode);
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSenderPresetView);
}

// A selected input survives a rebuild, also one under an input group or a
// quad-link node.
TEST_F(FeedstageTreeTest, SelectedInputsSurviveRebuilds) {
    tsender.typeCode[0] = 17;
    Inputs({1, 2, 3, 4, 16, 106});
    Build();
    struct SCase {
        int kind, code;
    };
    for (SCase c : {SCase{EnSignalNode, 16}, SCase{EnSignalSubNode, 3}, SCase{EnSignalSubNode, 2},
                    SCase{EnSignalSubNode, 42}, SCase{EnSignalSubNode, 43}}) {
        CProcessorTreeWidgetItem* item = Find(c.kind, c.code);
        ASSERT_NE(item, nullptr) << c.code;
        tree->clearSelection();
        item->setSelected(true);
        tree->OnItemPressed(item);
        tree->RefreshWindow();
        ASSERT_NE(tree->CurItem(), nullptr);
        EXPECT_EQ(tree->CurItem()->GetNodeType(), c.kind) << c.code;
        EXPECT_EQ(tree->CurItem()->GetNodeInfo().signalType, c.code);
        EXPECT_TRUE(tree->CurItem()->isSelected());
        EXPECT_EQ(tree->selectedItems().size(), 1);
        EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSingleSenderView);
    }
}

// Selecting a layer whose input the model does not list (the demo sender's
// inputs are all number 0, its layer shows input 16) keeps the sender and the
// canvas; the root and its preset page took over before.
TEST_F(FeedstageTreeTest, ALayerOfAnUnlistedInputKeepsItsSender) {
    Inputs({0, 0});
    GetRuntimeData()->SetFeedstageSubDlg(enSingleSenderView);
    Build();
    tree->OnItemPressed(Find(EnProcessorNode, 0, 0));
    Layer(0, 0, QRect(0, 0, 1920, 1080), 16);
    data->SetCurSelectLayer(0, 0);
    host.refreshes.clear();
    tree->SelectLayerChanged();
    ASSERT_NE(tree->CurItem(), nullptr);
    EXPECT_EQ(tree->CurItem()->GetNodeType(), EnProcessorNode);
    EXPECT_TRUE(tree->CurItem()->isSelected());
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnSignalNode);
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSingleSenderView);
    EXPECT_EQ(data->GetCurSelectLayer(0), 0);
    EXPECT_FALSE(host.Masks().contains(0x5C01));  // nothing pressed, no page switch
    // A sender that is gone still leaves the root.
    SNodeSelect sel = GetRuntimeData()->GetCurSelectNode();
    sel.nodeSenderIndex = 5;
    GetRuntimeData()->SetCurSelectNode(sel);
    tree->RefreshWindow();
    EXPECT_EQ(tree->CurItem(), tree->GetRootNode());
}

TEST_F(FeedstageTreeTest, SendersDraggedIntoAGroup) {
    AddSenders(3);
    GetProjectData()->AddGroupInfo("G");
    const QUuid g = GetProjectData()->GetSenderGroupID(0);
    Build();
    SDragData d;
    d.dragIndex = {0, 2};
    d.destType = EnProcessorGroupNode;
    d.destIndex = 0;
    emit tree->DragDrop(QVariant::fromValue(d));  // not connected on a bare tree
    tree->DragDropSlots(QVariant::fromValue(d));
    EXPECT_EQ(GetProjectData()->GetSender(0)->m_groupId, g);
    EXPECT_TRUE(GetProjectData()->GetSender(1)->m_groupId.isNull());
    EXPECT_EQ(GetProjectData()->GetSender(2)->m_groupId, g);
    d.destType = EnAllProcessorNode;
    tree->DragDropSlots(QVariant::fromValue(d));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(GetProjectData()->GetSender(i)->m_groupId.isNull());
    // Onto another kind, or nothing dragged: ignored.
    d.destType = EnProcessorNode;
    tree->DragDropSlots(QVariant::fromValue(d));
    d.destType = EnProcessorGroupNode;
    d.dragIndex.clear();
    tree->DragDropSlots(QVariant::fromValue(d));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(GetProjectData()->GetSender(i)->m_groupId.isNull());
}

class FeedstageTreeDragTest : public FeedstageTreeTest {
protected:
    void SetUp() override {
        FeedstageTreeTest::SetUp();
        Inputs({16});
        Build();
        Show();
        item = Find(EnSignalNode, 16);
        start = tree->visualItemRect(item).center();
    }
    void PressInput() { Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton); }
    void MoveBy(int dx, int dy) {
        Mouse(QEvent::MouseMove, start + QPoint(dx, dy), Qt::NoButton, Qt::LeftButton);
    }
    void ReleaseAtTree(QPoint p) {
        Mouse(QEvent::MouseButtonRelease, FromTree(p), Qt::LeftButton, Qt::NoButton);
    }
    bool Dragging() const {
        SSignalPosInfo p;
        return data->IsDragSignalAddLayer(p);
    }
    CProcessorTreeWidgetItem* item = nullptr;
    QPoint start;
};

// The drag starts once the pointer is more than 10 pixels away, measured as
// a distance.
TEST_F(FeedstageTreeDragTest, DragStartsPastTenPixels) {
    struct SCase {
        int dx, dy;
        bool starts;
    };
    for (SCase c : {SCase{10, 0, false}, SCase{6, 8, false}, SCase{0, -10, false},
                    SCase{11, 0, true}, SCase{8, 8, true}}) {
        PressInput();
        MoveBy(c.dx, c.dy);
        EXPECT_EQ(Dragging(), c.starts) << c.dx << "," << c.dy;
        host.refreshes.clear();
        MoveBy(c.dx + 1, c.dy);
        if (c.starts) {
            EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
        }
        ReleaseAtTree(QPoint(10, 10));
        EXPECT_FALSE(Dragging());
    }
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
}

// Only a release over the right edge drops; the layer takes the canvas's
// drop rectangle when it is at least 64 x 64 after clipping.
TEST_F(FeedstageTreeDragTest, ReleaseOverTheCanvasAddsALayer) {
    const int w = tree->width();
    struct SCase {
        int x;
        QRect drop;
        int layers;
    };
    for (SCase c :
         {SCase{w - 6, QRect(300, 200, 400, 300), 0},
          SCase{w - 5, QRect(1920 - 63, 200, 400, 300), 0},
          SCase{w - 5, QRect(300, 1080 - 63, 400, 300), 0},
          SCase{w - 5, QRect(300, 200, 64, 64), 1}, SCase{w + 300, QRect(300, 400, 400, 300), 2}}) {
        PressInput();
        MoveBy(20, 0);
        ASSERT_TRUE(Dragging());
        data->SetDragAddLayerRect(c.drop);
        ReleaseAtTree(QPoint(c.x, 40));
        EXPECT_EQ(data->GetLocalLayerCount(0), c.layers) << c.x << " " << c.drop.x();
        EXPECT_FALSE(Dragging());
    }
    const SLocalLayerInfo first = data->GetLocalLayerInfo(0, 0);
    EXPECT_EQ(first.sourceType, 16);
    EXPECT_GE(first.width, 64);
    EXPECT_GE(first.height, 64);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).width, 400);
    EXPECT_EQ(data->GetCurSelectLayer(0), 1);
    EXPECT_EQ(data->GetDragAddLayerRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

// Escape cancels a drag; the next release is only passed on.
TEST_F(FeedstageTreeDragTest, EscapeCancelsTheDrag) {
    PressInput();
    MoveBy(20, 0);
    ASSERT_TRUE(Dragging());
    host.refreshes.clear();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(tree.get(), &esc);
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5800});
    data->SetDragAddLayerRect(QRect(300, 200, 400, 300));
    ReleaseAtTree(QPoint(tree->width() + 100, 40));
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// An input that cannot go on a layer, or a page that is locked, never drags.
TEST_F(FeedstageTreeDragTest, NoDragWhenNotAddableOrLocked) {
    tlogic.notAddable = {16};
    PressInput();
    MoveBy(30, 0);
    EXPECT_FALSE(Dragging());
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the forbidden cursor";
    ReleaseAtTree(QPoint(10, 10));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    tlogic.notAddable.clear();
    GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, true);
    PressInput();
    MoveBy(30, 0);
    EXPECT_FALSE(Dragging());
    ReleaseAtTree(QPoint(tree->width() + 10, 40));
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
}

// While a scene cycle runs the drag does not start, and the press stays
// armed: once the cycle stops a further move starts it.
TEST_F(FeedstageTreeDragTest, ASceneCycleHoldsTheDragBack) {
    tlogic.cycleOn = true;
    PressInput();
    MoveBy(30, 0);
    EXPECT_FALSE(Dragging());
    tlogic.cycleOn = false;
    MoveBy(31, 0);
    EXPECT_TRUE(Dragging());
    ReleaseAtTree(QPoint(10, 10));
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
}

// Calls 200 ms apart each schedule a timer; only the last one re-detects,
// one second after it. Calls 20 ms apart schedule one timer.
TEST_F(FeedstageTreeTest, LowDelayReDetectionIsDebounced) {
    tsender.typeCode[0] = 0x20009;
    tsender.lowDelay = true;
    Build();
    int updates = 0;
    QObject::connect(tree.get(), &CFeedstageTreeWidget::UpdateMainView, [&] { ++updates; });
    later.clear();
    for (int k = 0; k < 3; ++k) {
        tree->ActiveDetectTimer();
        now += 200;
    }
    ASSERT_EQ(later.size(), 3u);
    for (const SLater& l : later) EXPECT_EQ(l.ms, 1000);
    EXPECT_EQ(tree->DetectPending(), 3);
    later[0].call();
    later[1].call();
    EXPECT_TRUE(tsender.detectFlags.isEmpty());
    EXPECT_EQ(updates, 0);
    later[2].call();
    EXPECT_EQ(tsender.detectFlags, QList<int>{enPrcVScreenGroupOther});
    EXPECT_EQ(updates, 1);

    later.clear();
    now += 1000;
    tree->ActiveDetectTimer();
    now += 20;
    tree->ActiveDetectTimer();
    EXPECT_EQ(later.size(), 1u);
    now += 50;
    tree->ActiveDetectTimer();
    EXPECT_EQ(later.size(), 2u);
}

// The models that read an input's limited-to-full state as its range, the
// other Z models that ask the Z record, and a set of another class that
// asks neither; the models whose re-detection waits for low delay.
TEST_F(FeedstageTreeTest, ModelSetsPickTheRangeReadingAndTheLowDelay) {
    const QList<uint32_t> rangeModels = {0x20002, 0x20005, 0x20009, 0x2000A, 0x2000B, 0x20013,
                                         0x20017, 0x2001C, 0x2001D, 0x2001E, 0x2001F};
    const QList<uint32_t> lowDelayModels = {0x20009, 0x2000A, 0x20013, 0x20017, 0x2001C};
    const QList<uint32_t> others = {0x20001, 0x20003, 0x2000C, 0x20016, 0x20020, 5};
    Inputs({20});
    tlogic.fullRange = {20};
    tsender.lowDelay = true;
    for (uint32_t model : rangeModels + others) {
        for (bool z : {true, false}) {
            tsender.typeCode[0] = model;
            tsender.z = z;
            tlogic.rangeAsked.clear();
            tlogic.zRangeAsked.clear();
            Build();
            const bool reads = rangeModels.contains(model);
            EXPECT_EQ(tlogic.rangeAsked.isEmpty(), !reads) << std::hex << model << z;
            EXPECT_EQ(tlogic.zRangeAsked.isEmpty(), reads || !z) << std::hex << model << z;
            EXPECT_EQ(Find(EnSignalNode, 20)->GetNodeInfo().bReduceToFull, reads || z)
                << std::hex << model << z;
        }
        later.clear();
        now += 100;  // past the 50 ms of the call before
        tree->ActiveDetectTimer();
        EXPECT_EQ(later.size(), lowDelayModels.contains(model) ? 1u : 0u) << std::hex << model;
    }
}

// A running scene cycle holds back plain inputs only: a quad-link node and a
// four-input group keep the drag state the logic gives them.
TEST_F(FeedstageTreeTest, ASceneCycleLeavesGroupAndQuadLinkIconsAlone) {
    tlogic.cycleOn = true;
    tsender.typeCode[0] = 17;
    Inputs({1, 2, 105, 16});
    tlogic.connected = {2, 36};
    Build();
    EXPECT_EQ(Icon(Find(EnSignalNode, 80)), ":/Signals/online_drag/DVI.svg");
    EXPECT_EQ(Icon(Find(EnSignalSubNode, 2)), ":/Signals/online_drag/DVI.svg");
    EXPECT_EQ(Icon(Find(EnSignalNode, 105)), ":/Signals/online_drag/SDI.svg");
    EXPECT_EQ(Icon(Find(EnSignalNode, 16)), ":/Signals/offline_disdrag/HDMI.svg");
}

// The pane: the tool bar above the tree, its buttons reaching the tree.
TEST_F(FeedstageTreeTest, PaneHoldsToolBarAndTree) {
    CFeedstageTreeDlg pane;
    pane.resize(300, 600);
    pane.show();
    QApplication::processEvents();
    EXPECT_EQ(pane.ToolBar()->geometry(), QRect(0, 0, 300, 37));
    EXPECT_EQ(pane.Tree()->geometry(), QRect(0, 38, 300, 562));
    pane.Tree()->GetRootNode()->setSelected(true);
    emit pane.ToolBar()->AddNodes(-2);
    SenderGroupArray groups;
    GetProjectData()->GetAllSenderGroup(groups);
    EXPECT_EQ(groups.size(), 1);
    emit pane.ToolBar()->AddNodes(-3);  // ignored
    pane.Tree()->clearSelection();
    pane.Tree()->GetRootNode()->setSelected(true);
    emit pane.ToolBar()->AddNodes(1);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 2);
    emit pane.ToolBar()->DetectSender();
    EXPECT_EQ(tsender.ops.last(), "detect all 0");
    EXPECT_FALSE(pane.ToolBar()->IsDetecting());
}

// Where an input dropped from the tree lands, which transparency it takes,
// and the bypassed Yallorin's pixel limit.
TEST_F(FeedstageTreeDragTest, DroppedLayerPlaceAndTransparencyByModel) {
    GetConfigData()->SetEnableAttraction(false);
    QStringList boxes;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(CMB_Ok);
    });
    struct SRestore {
        ~SRestore() {
            CCustomMessageBox::SetShowHook(nullptr);
            GetConfigData()->SetEnableAttraction(true);
        }
    } restore;
    const struct {
        const char* what;
        uint32_t model;
        bool bypass, even, fixedTopLeft, fixed, selectDuring;
        QPoint layer1At;
        QRect drop, expected, expectedLayer1;
        float alpha;
        const char* box;
    } cases[] = {
        {"plain",
         5,
         false,
         false,
         false,
         false,
         false,
         {},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 640, 360),
         QRect(0, 0, 200, 200),
         0.0f,
         nullptr},
        {"top-left",
         5,
         false,
         false,
         true,
         false,
         false,
         {},
         QRect(1800, 900, 400, 300),
         QRect(0, 0, 400, 300),
         QRect(0, 0, 200, 200),
         0.0f,
         nullptr},
        {"pair",
         5,
         false,
         true,
         false,
         false,
         false,
         {1600, 900},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 320, 180),
         QRect(1600, 900, 320, 180),
         0.3f,
         nullptr},
        {"Yallorin, none selected",
         0x20017,
         false,
         false,
         false,
         false,
         false,
         {},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 640, 360),
         QRect(0, 0, 200, 200),
         1.0f,
         nullptr},
        {"Yallorin, selected",
         0x20017,
         false,
         false,
         false,
         false,
         true,
         {},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 640, 360),
         QRect(0, 0, 200, 200),
         0.6f,
         nullptr},
        // Bypassed, a fixed window keeps the drop's size beyond the canvas.
        {"bypass fixed",
         0x20017,
         true,
         false,
         false,
         true,
         false,
         {},
         QRect(1800, 900, 2000, 300),
         QRect(0, 0, 2000, 300),
         QRect(0, 0, 200, 200),
         1.0f,
         nullptr},
        {"bypass limit",
         0x20017,
         true,
         false,
         false,
         false,
         false,
         {},
         QRect(0, 0, 2561, 2560),
         QRect(),
         QRect(0, 0, 200, 200),
         0.0f,
         "视频源总像素点数超过6553600，请调整视频源分辨率后重试。"},
    };
    Canvas(0, QSize(1920, 1080));
    for (const auto& c : cases) {
        data->DeleteAllLocalLayer(0);
        Layer(0, 0, QRect(0, 0, 1920, 1080));
        Layer(0, 1, QRect(0, 0, 200, 200));
        data->SetLocalLayerAlpha(0, 0, 0.6f);
        data->SetLocalLayerAlpha(0, 1, 0.3f);
        tlogic.layers[0] = {DeviceLayer(0, 0, 1920, 1080),
                            DeviceLayer(c.layer1At.x(), c.layer1At.y(), 200, 200)};
        tsender.typeCode[0] = c.model;
        tsender.bypass = c.bypass;
        tlogic.evenLimit = c.even;
        tsender.fixedLeftTop = c.fixedTopLeft;
        tsender.fixedPosition = c.fixed;
        boxes.clear();
        now += 200;
        PressInput();
        MoveBy(20, 0);
        ASSERT_TRUE(Dragging()) << c.what;
        if (c.selectDuring) data->SetCurSelectLayer(0, 0);
        data->SetDragAddLayerRect(c.drop);
        ReleaseAtTree(QPoint(tree->width() + 100, 40));
        EXPECT_EQ(boxes, c.box ? QStringList{c.box} : QStringList{}) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
        EXPECT_EQ(data->GetLocalLayerInfo(0, 1).Rect(), c.expectedLayer1) << c.what;
        if (c.expected.isNull()) {
            EXPECT_EQ(data->GetLocalLayerCount(0), 2) << c.what;
            continue;
        }
        ASSERT_EQ(data->GetLocalLayerCount(0), 3) << c.what;
        EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), c.expected) << c.what;
        EXPECT_EQ(data->GetLocalLayerInfo(0, 2).sourceType, 16) << c.what;
        EXPECT_FLOAT_EQ(data->GetLocalLayerInfo(0, 2).transparency, c.alpha) << c.what;
    }
}

// Two model branches of the drop: an Ulvestra (0x20009) marks the new layer
// new; a bypassed Yallorin (0x20017) with one device layer is bounded by that
// layer's size, not by the canvas.
TEST_F(FeedstageTreeDragTest, DropOnTheModelsWithTheirOwnRules) {
    GetConfigData()->SetEnableAttraction(false);
    struct SRestore {
        ~SRestore() { GetConfigData()->SetEnableAttraction(true); }
    } restore;
    Canvas(0, QSize(1920, 1080));
    tsender.typeCode[0] = 0x20009;
    PressInput();
    MoveBy(20, 0);
    ASSERT_TRUE(Dragging());
    data->SetDragAddLayerRect(QRect(100, 100, 640, 360));
    ReleaseAtTree(QPoint(tree->width() + 100, 40));
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_TRUE(tlogic.ops.contains("new layer 0 0 1")) << tlogic.ops.join("; ").toStdString();

    data->DeleteAllLocalLayer(0);
    tlogic.ops.clear();
    tsender.typeCode[0] = 0x20017;
    tsender.bypass = true;
    tlogic.layers[0] = {DeviceLayer(0, 0, 3840, 2160)};
    now += 200;
    PressInput();
    MoveBy(20, 0);
    ASSERT_TRUE(Dragging());
    // Past the 1920 x 1080 canvas, inside the 3840 x 2160 device layer.
    data->SetDragAddLayerRect(QRect(2000, 1200, 640, 360));
    ReleaseAtTree(QPoint(tree->width() + 100, 40));
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(2000, 1200, 640, 360));
    EXPECT_FALSE(tlogic.ops.contains("new layer 0 0 1"));
}

// The tree's drag cursor by the input's type text (exact match).
TEST_F(FeedstageTreeDragTest, DragCursorByTypeText) {
    const struct {
        const char *type, *picture;
    } cases[] = {
        {"HDMI", ":/TreeCtr/HDMI/Normal.svg"},
        {"DP", ":/TreeCtr/DP/Normal.svg"},
        {"DVI", ":/TreeCtr/DVI/Normal.svg"},
        {"SDI", ":/TreeCtr/SDI/Normal.svg"},
        {"VGA", ":/TreeCtr/VGA/Normal.svg"},
        {"CVBS", ":/TreeCtr/SDI/Normal.svg"},
        {"VBO", ":/TreeCtr/VBO/Normal.svg"},
        {"ST2110", ":/TreeCtr/ST2110/Normal.svg"},
        {"Fiber", ""},
    };
    for (const auto& c : cases) {
        tlogic.pure[16] = c.type;
        PressInput();
        MoveBy(20, 0);
        ASSERT_TRUE(Dragging()) << c.type;
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << c.type;
        const QImage shown = QApplication::overrideCursor()->pixmap().toImage();
        if (*c.picture) {
            ASSERT_TRUE(QFile::exists(c.picture)) << c.picture;
            EXPECT_EQ(shown, QPixmap(c.picture).toImage()) << c.type;
        } else {
            EXPECT_TRUE(shown.isNull()) << c.type;
        }
        ReleaseAtTree(QPoint(10, 10));
    }
}

// A sender inside a group and one outside differ: the fibre-fed Yallorin
// lists its inputs only in a group; input groups and quad-link nodes open
// from the stored state only outside groups; the inputs under a four-input
// group never drag in a group; a quad-link node's tip is its format there.
TEST_F(FeedstageTreeTest, SendersInAndOutsideGroupsDiffer) {
    AddSenders(2);
    GetProjectData()->AddGroupInfo("G");
    GetProjectData()->GetSender(1)->m_groupId = GetProjectData()->GetSenderGroupID(0);
    auto under = [&](int sender, int kind, int code) -> CProcessorTreeWidgetItem* {
        for (CProcessorTreeWidgetItem* i : tree->AllNodes()) {
            QTreeWidgetItem* p = i->parent();
            while (p && CFeedstageTreeWidget::NodeKind(p) != EnProcessorNode) p = p->parent();
            if (p && CFeedstageTreeWidget::TreeItem(p)->GetNodeIndex() == sender &&
                i->GetNodeType() == kind && i->GetNodeInfo().signalType == code)
                return i;
        }
        return nullptr;
    };
    tsender.typeCode[0] = tsender.typeCode[1] = 17;
    Inputs({1, 2, 105});
    tlogic.connected = {2, 37};
    for (int s : {0, 1})
        for (int n : {0, 2}) GetRuntimeData()->SetProcessorSignalExpand(s, n, true);
    Build();
    EXPECT_EQ(Icon(under(0, EnSignalSubNode, 2)), ":/Signals/online_drag/DVI.svg");
    EXPECT_EQ(Icon(under(1, EnSignalSubNode, 2)), ":/Signals/online_disdrag/DVI.svg");
    EXPECT_EQ(under(0, EnSignalNode, 105)->GetNodeInfo().tipText, "IN105");
    EXPECT_EQ(under(1, EnSignalNode, 105)->GetNodeInfo().tipText, "F105");
    EXPECT_TRUE(under(0, EnSignalNode, 80)->isExpanded());
    EXPECT_TRUE(under(0, EnSignalNode, 105)->isExpanded());
    EXPECT_FALSE(under(1, EnSignalNode, 80)->isExpanded());
    EXPECT_FALSE(under(1, EnSignalNode, 105)->isExpanded());

    tsender.typeCode[0] = tsender.typeCode[1] = 0x20017;
    tsender.fibre = {0, 1};
    Build();
    EXPECT_EQ(Find(EnProcessorNode, 0, 0)->childCount(), 0);
    EXPECT_EQ(Find(EnProcessorNode, 0, 1)->childCount(), 3);
    tsender.fibre.clear();
    Build();
    EXPECT_EQ(Find(EnProcessorNode, 0, 0)->childCount(), 3);
}

// On a board of type 45 a connected input 32 adds its format to the node
// before it unless that node shows a format already; 32 gets no node.
TEST_F(FeedstageTreeTest, BoardOfType45NamesItsFirstInput) {
    struct SCase {
        QList<int> connected;
        QString text;
    };
    for (const SCase& c : {SCase{{32}, "IN36 (F32)"}, SCase{{36, 32}, "IN36 (F36)"},
                           SCase{{36}, "IN36 (F36)"}, SCase{{}, "IN36"}}) {
        tlogic.inputs = {In(36, 3, 0, 45), In(32, 3, 1, 45)};
        tlogic.connected = QSet<int>(c.connected.begin(), c.connected.end());
        Build();
        EXPECT_EQ(Nodes(), (QStringList{"0 0 所有主控(1)", "  2 0 S1", "    5 36 " + c.text}))
            << c.text.toStdString();
    }
    // Nothing before it: nothing to name.
    tlogic.inputs = {In(32, 3, 1, 45), In(16)};
    tlogic.connected = {32};
    Build();
    EXPECT_EQ(Nodes(), (QStringList{"0 0 所有主控(1)", "  2 0 S1", "    5 16 IN16"}));
}

// Expanding and collapsing is kept per sender, group and quad-link node,
// except what a refresh of the tree itself opens.
TEST_F(FeedstageTreeTest, ExpansionsAreKeptOutsideTheTree) {
    GetProjectData()->AddGroupInfo("G");
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20009;
    Inputs({105});
    Build();
    Find(EnProcessorNode, 0, 0)->setExpanded(true);
    EXPECT_TRUE(GetRuntimeData()->GetProcessorExpand(0));
    Find(EnSignalNode, 105)->setExpanded(true);
    EXPECT_TRUE(GetRuntimeData()->GetProcessorSignalExpand(0, 0));
    Find(EnSignalNode, 105)->setExpanded(false);
    EXPECT_FALSE(GetRuntimeData()->GetProcessorSignalExpand(0, 0));
    Find(EnProcessorGroupNode, 0)->setExpanded(false);
    SenderGroupArray groups;
    GetProjectData()->GetAllSenderGroup(groups);
    EXPECT_FALSE(groups[0].bExpand);
    Find(EnProcessorNode, 0, 0)->setExpanded(false);
    EXPECT_FALSE(GetRuntimeData()->GetProcessorExpand(0));

    // A restored input opens its sender on screen, not in the stored state.
    SNodeSelect sel = GetRuntimeData()->GetCurSelectNode();
    sel.nodeType = EnSignalNode;
    sel.nodeSenderIndex = 0;
    sel.nodeSignalInfo.sourceType = 105;
    GetRuntimeData()->SetCurSelectNode(sel);
    tree->RefreshWindow();
    EXPECT_EQ(tree->CurItem(), Find(EnSignalNode, 105));
    EXPECT_TRUE(Find(EnProcessorNode, 0, 0)->isExpanded());
    EXPECT_FALSE(GetRuntimeData()->GetProcessorExpand(0));
}

// A locked page turns off add, rename, delete, crop and EDID; demo mode only
// add; a device that cannot rename its senders only rename.
TEST_F(FeedstageTreeTest, LockAndDemoTurnOffToolBarButtons) {
    Inputs({16});
    tlogic.support = {16};
    Build();
    STreeControlShow status;
    QObject::connect(tree.get(), &CProcessorTreeWidget::SetToolBarControl,
                     [&](QVariant v) { status = v.value<STreeControlShow>(); });
    struct SCase {
        bool locked, demo, rename;
        bool add, ren, del, cut, edid;
    };
    for (SCase c : {SCase{false, false, true, true, true, true, true, true},
                    SCase{false, true, true, false, true, true, true, true},
                    SCase{true, false, true, false, false, false, false, false},
                    SCase{false, false, false, true, false, true, true, true}}) {
        GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, c.locked);
        GetProjectData()->SetDemoModeEnable(c.demo);
        tsender.rename = c.rename;
        const QString at = QString("%1 %2 %3").arg(c.locked).arg(c.demo).arg(c.rename);
        tree->OnItemPressed(Find(EnProcessorNode, 0, 0));
        tree->RefreshWindow();
        EXPECT_EQ(status.bAddEnable, c.add) << at.toStdString();
        EXPECT_EQ(status.bRenameEnable, c.ren) << at.toStdString();
        EXPECT_EQ(status.bDeleteEnable, c.del) << at.toStdString();
        tree->OnItemPressed(Find(EnSignalNode, 16));
        tree->RefreshWindow();
        EXPECT_EQ(status.bSignalCutEnable, c.cut) << at.toStdString();
        EXPECT_EQ(status.bEdidEnable, c.edid) << at.toStdString();
    }
    GetProjectData()->SetDemoModeEnable(false);
}

// Source types 16, 18, 34, 37, 38 and 132 never offer limited-to-full
// conversion; others offer it when the sender does. An offline sender shows
// no inputs.
TEST_F(FeedstageTreeTest, ConversionOfferedByTypeAndNoInputsOffline) {
    const QList<int> codes = {16, 18, 34, 37, 38, 132, 20, 17, 131};
    Inputs(codes);
    for (bool offered : {true, false}) {
        tsender.reduceToFull = offered;
        Build();
        for (int code : codes) {
            const bool never = QList<int>{16, 18, 34, 37, 38, 132}.contains(code);
            CProcessorTreeWidgetItem* item = Find(EnSignalNode, code);
            ASSERT_NE(item, nullptr) << code;
            EXPECT_EQ(item->GetNodeInfo().bSupportReduceToFull, offered && !never) << code;
        }
    }
    tsender.offline = {0};
    Build();
    EXPECT_EQ(Nodes(), (QStringList{"0 0 所有主控(1)", "  2 0 S1"}));
    EXPECT_FALSE(Find(EnProcessorNode, 0, 0)->GetNodeInfo().bOnline);
}

// A refresh shows sender addresses on a star network and lets senders be
// dragged into groups only while monitoring is off; one selected sender
// leaves the module's sender list as it was, two replace it. A four-input
// group without a signal under it is offline.
TEST_F(FeedstageTreeTest, RefreshSetsAddressesDragAndSelectedSenders) {
    struct SMonitor : CNullMonitorLogic {
        bool on = false;
        bool IsMonitoring() override { return on; }
    } monitor;
    feedstage::g_pMonitorLogic = &monitor;
    struct SRestore {
        ~SRestore() { feedstage::g_pMonitorLogic = nullptr; }
    } restore;
    AddSenders(2);
    tsender.typeCode[0] = 17;
    Inputs({1, 2});
    Build();
    EXPECT_EQ(Icon(Find(EnSignalNode, 80)), ":/Signals/offline_drag/DVI.svg");
    for (bool star : {true, false}) {
        tsender.star = star;
        monitor.on = star;
        tree->RefreshWindow();
        EXPECT_EQ(tree->IsShowIP(), star);
        EXPECT_EQ(tree->IsDragEnabledForSenders(), !star);
    }
    data->SetSelSenderIndex({1});
    tree->clearSelection();
    Find(EnProcessorNode, 0, 0)->setSelected(true);
    tree->OnItemPressed(Find(EnProcessorNode, 0, 0));
    EXPECT_EQ(data->GetSelSenderIndex(), QList<int>{1});
    Find(EnProcessorNode, 0, 1)->setSelected(true);
    tree->OnItemPressed(Find(EnProcessorNode, 0, 1));
    EXPECT_EQ(data->GetSelSenderIndex(), (QList<int>{0, 1}));
}

// The canvas's layer selects the node of its input; an input of the same
// type at another index is another input.
TEST_F(FeedstageTreeTest, CanvasLayerSelectsItsInputNode) {
    tsender.v = true;
    tsender.z = false;
    tlogic.inputs = {In(16, 1, 1), In(16, 1, 0)};
    Build();
    tree->OnItemPressed(tree->GetRootNode());
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    for (int index : {1, 0}) {
        SSignalPosInfo sig = In(16, 1, index);
        data->SetLocalLayerSignalType(0, 0, sig);
        data->SetCurSelectLayer(0, 0);
        tree->SelectLayerChanged();
        ASSERT_NE(tree->CurItem(), nullptr);
        EXPECT_EQ(tree->CurItem()->GetNodeInfo().sourceIndex, index);
        EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeSignalInfo.sourceIndex, index);
    }
}
