// The page: its entry, panes, refresh routing, tips bar and main view.
#include <QMenu>
#include <QScrollBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>

#include "CustomMessageBox.h"
#include "Feedstage.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageScaleDlg.h"
#include "FeedstageSidePanelDlg.h"
#include "FeedstageToolBarDlg.h"
#include "FeedstageTreeDlg.h"
#include "FeedstageTestEnv.h"
#include "GlobalTipsInfo.h"
#include "PresetViewDlg.h"
#include "SendDataSyncThread.h"

class FeedstagePageTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        GetProjectData()->SetCurrentSender(0);
        IFenxLabel* face = nullptr;
        ASSERT_TRUE(Feedstage_Init(&host, &face));
        page = dynamic_cast<CFeedstage*>(face);
        ASSERT_NE(page, nullptr);
        // The entry bound the real logic; the cases use the fakes.
        feedstage::g_pSenderLogic = &sender;
        feedstage::g_pFeedstageLogic = &logic;
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
        Select(EnProcessorNode);
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        delete page;
        EXPECT_EQ(feedstage::g_pLabelFeedstage, nullptr);
        FeedstageTest::TearDown();
    }
    CFeedstage* page = nullptr;
    QStringList messages;
};

TEST_F(FeedstagePageTest, EntryRefusesNullsAndKeepsOneFace) {
    IFenxLabel* face = nullptr;
    EXPECT_FALSE(Feedstage_Init(nullptr, &face));
    EXPECT_EQ(face, nullptr);
    EXPECT_FALSE(Feedstage_Init(&host, nullptr));
    CRecordingPageHost other;
    ASSERT_TRUE(Feedstage_Init(&other, &face));
    EXPECT_EQ(face, static_cast<IFenxLabel*>(page));
    EXPECT_EQ(feedstage::g_pIQuarvelindLabel, &other);
    feedstage::g_pIQuarvelindLabel = &host;
}

TEST_F(FeedstagePageTest, RefreshBitsReachTheirAreasInOrder) {
    page->RefreshWindow(0x4000 | 0x800, false, false);
    EXPECT_EQ(trace, (QStringList{"side panel", "rulers", "canvas 4800", "preset ffffffff"}));

    trace.clear();
    page->RefreshWindow(0x10000 | 0x1000 | 0x8000, false, false);
    EXPECT_EQ(trace, (QStringList{"tree", "tool bar", "rulers"}));

    // The inner refresh with nothing stored only re-arms detection.
    trace.clear();
    data->SetEnableShowLowDelay(true, true);
    page->RefreshWindow(0x100, false, false);
    EXPECT_EQ(trace, QStringList{"tree detection"});
    data->SetEnableShowLowDelay(true, false);
    trace.clear();
    page->RefreshWindow(0x100, false, false);
    EXPECT_TRUE(trace.isEmpty());

    data->AddInnerRefresh(0xFF);
    page->RefreshWindow(0x100, false, false);
    EXPECT_EQ(trace, (QStringList{"tree tool bar", "tree nodes", "canvas 100", "rulers",
                                  "side panel signals", "side panel window", "side panel others",
                                  "tool bar"}));
    EXPECT_EQ(data->GetInnerRefresh(), 0xFF);  // read, not cleared
}

// The tree's detection asks the canvas to paint again, not to rebuild; and
// whether detection runs is read after the refreshes that may switch it.
TEST_F(FeedstagePageTest, TheTreesUpdateRepaintsAndDetectionIsReadAfterTheRefreshes) {
    emit page->findChild<CFeedstageTreeDlg*>()->UpdateMainView();
    EXPECT_EQ(trace, QStringList{"canvas repaint"});

    // The tree's own refresh switches detection on: the full refresh re-arms it.
    data->SetEnableShowLowDelay(true, false);
    feedstage::SetRefreshTrace([this](const QString& area) {
        trace << area;
        if (area == "tree" || area == "tool bar") data->SetEnableShowLowDelay(true, true);
    });
    trace.clear();
    page->RefreshWindow(0xFFFFFFFF, false, false);
    ASSERT_GE(trace.size(), 2);
    EXPECT_EQ(trace.mid(0, 2), (QStringList{"tree", "tree detection"}));
    // The inner refresh's last bit switches it on: read after the bits.
    data->SetEnableShowLowDelay(true, false);
    data->AddInnerRefresh(0x80);
    trace.clear();
    page->RefreshWindow(0x100, false, false);
    EXPECT_EQ(trace, (QStringList{"tool bar", "tree detection"}));
}

TEST_F(FeedstagePageTest, TheFullRefreshReloadsAndShowsTheWantedPage) {
    GetRuntimeData()->SetUpdateLayer(true);
    logic.layers[0] = {DeviceLayer(0, 0, 100, 100)};
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_FALSE(GetRuntimeData()->GetUpdateLayer());
    EXPECT_EQ(trace, (QStringList{"tree", "side panel", "tool bar", "rulers", "canvas ffffffff",
                                  "preset ffffffff"}));
    EXPECT_FALSE(page->MainView()->isHidden());
    EXPECT_TRUE(page->PresetView()->isHidden());

    Select(EnAllProcessorNode);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_TRUE(page->MainView()->isHidden());
    EXPECT_FALSE(page->PresetView()->isHidden());
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSenderPresetView);
    // Model 59 shows neither page for the all-processors node.
    sender.typeCode[0] = 59;
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_TRUE(page->MainView()->isHidden());
    EXPECT_TRUE(page->PresetView()->isHidden());
}

TEST_F(FeedstagePageTest, TipsBarOverFibreSenders) {
    Select(EnProcessorNode);
    page->RefreshWindow(0x800, false, false);
    EXPECT_TRUE(page->TipsBar()->isHidden());
    sender.fibre = {0};
    page->RefreshWindow(0x800, false, false);
    EXPECT_FALSE(page->TipsBar()->isHidden());
    EXPECT_EQ(page->TipsBar()->GetButton(0)->text(), QString("视频处理器模式"));
    EXPECT_EQ(page->TipsBar()->GetButton(1)->text(), QString("Bypass模式"));

    // A group node without senders: hidden.
    GetProjectData()->AddGroupInfo("g");
    Select(EnProcessorGroupNode, 0, 0);
    page->RefreshWindow(0x800, false, false);
    EXPECT_TRUE(page->TipsBar()->isHidden());

    // The all-processors node with every sender in fibre mode, then none.
    Select(EnAllProcessorNode);
    page->RefreshWindow(0x800, false, false);
    EXPECT_FALSE(page->TipsBar()->isHidden());
    GetProjectData()->DeleteSender(GetProjectData()->GetSender(0)->GetId());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    sender.fibre.clear();
    page->RefreshWindow(0x800, false, false);
    EXPECT_FALSE(page->TipsBar()->isHidden());
}

TEST_F(FeedstagePageTest, ModeSwitchFromTheTipsBar) {
    AddSenders(3);
    sender.fibre = {0, 2};
    Select(EnAllProcessorNode);
    emit page->TipsBar()->ButtonClicked(1);
    EXPECT_EQ(sender.calls, (QStringList{"mode 0 1", "save 0", "mode 2 1", "save 2"}));
    EXPECT_EQ(logic.calls, (QStringList{"delete all 0", "delete all 2"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});

    // A failure stops at that sender and refreshes nothing.
    sender.calls.clear();
    host.refreshes.clear();
    sender.modeResult = 0xE0830001;
    emit page->TipsBar()->ButtonClicked(0);
    EXPECT_EQ(sender.calls, QStringList{"mode 0 0"});
    EXPECT_EQ(messages, QStringList{"保存失败。"});
    EXPECT_TRUE(host.Masks().isEmpty());
}

// A refusal after a switched sender still stops there, but the page is
// redrawn: the switched sender's layers are gone from the device (the page
// kept showing them).
TEST_F(FeedstagePageTest, ModeSwitchRefusedInTheMiddleShowsTheSwitchedSenders) {
    AddSenders(3);
    sender.fibre = {0, 1, 2};
    sender.modeRefusedBy = {1};
    Select(EnAllProcessorNode);
    emit page->TipsBar()->ButtonClicked(1);
    EXPECT_EQ(sender.calls, (QStringList{"mode 0 1", "save 0", "mode 1 1"}));
    EXPECT_EQ(logic.calls, QStringList{"delete all 0"});
    EXPECT_EQ(messages, QStringList{"保存失败。"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
}

TEST_F(FeedstagePageTest, ShowingStartsTheWorkerAndHidingStopsIt) {
    page->InterShowWindow(true);
    EXPECT_TRUE(page->SendThread()->isRunning());
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(data->IsActiveDetectTimer());
    data->SetEnableShowLowDelay(true, false);
    page->InterShowWindow(true);  // already visible: the flags stay
    EXPECT_FALSE(data->IsActiveDetectTimer());
    data->FinishOperation(0, 0x800, true, 0, false);
    page->InterShowWindow(false);
    EXPECT_FALSE(page->SendThread()->isRunning());
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(logic.finished, QList<QList<int>>{{0}});
    // The finished operation reaches the page on the interface thread.
    trace.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(trace, QStringList{"side panel"});
}

TEST_F(FeedstagePageTest, PanesAtTheirSizesAndColours) {
    page->resize(1600, 900);
    page->InterShowWindow(true);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    QCoreApplication::processEvents();
    const QImage img = page->grab().toImage();
    const int treeW = page->TreePane()->width();
    EXPECT_GE(treeW, 250);
    EXPECT_LE(treeW, 500);
    EXPECT_EQ(page->ToolBar()->height(), 37);
    EXPECT_EQ(page->SidePanel()->width(), 462);
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(18, 18, 18));
    auto at = [&](int x, int y) { return QColor(img.pixel(x, y)); };
    EXPECT_EQ(at(treeW / 2, 450), QColor(42, 42, 42));       // the tree below its nodes
    EXPECT_EQ(at(treeW, 450), QColor(18, 18, 18));           // the 1-px splitter handle
    EXPECT_EQ(at(1600 - 463 - 10, 20), QColor(40, 40, 40));  // tool bar, past its buttons
    EXPECT_EQ(at(treeW + 300, 37), QColor(18, 18, 18));      // the 1-px gap under it
    EXPECT_EQ(at(1600 - 231, 450), QColor(42, 42, 42));      // side panel
    EXPECT_EQ(at(1600 - 463, 450), QColor(18, 18, 18));      // the gap before it
    // Rulers of 14 px, then the canvas at scale 1 from the view's corner.
    const QPoint view = page->MainView()->mapTo(page, QPoint(0, 0));
    EXPECT_EQ(page->MainView()->width(), 1600 - treeW - 1 - 1 - 462);
    EXPECT_EQ(at(view.x() + 14 + 100, view.y() + 14 + 100), QColor(45, 45, 45));
    EXPECT_EQ(at(view.x() + 5, view.y() + 5), QColor(40, 40, 40));  // the corner

    // The tips bar covers the whole right area.
    sender.fibre = {0};
    page->RefreshWindow(0x800, false, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->TipsBar()->size(), page->RightArea()->size());
    EXPECT_EQ(page->TipsBar()->mapTo(page, QPoint(0, 0)), QPoint(treeW + 1, 0));
    page->InterShowWindow(false);
}

TEST_F(FeedstagePageTest, MainViewHidesForTheRootAndGroupNodes) {
    CFeedstageMainViewDlg* view = page->MainView();
    Select(EnAllProcessorNode);
    view->RefreshWindow(0xFFFFFFFF);
    EXPECT_TRUE(view->isHidden());
    GetProjectData()->AddGroupInfo("g");
    Select(EnProcessorGroupNode);
    view->RefreshWindow(0xFFFFFFFF);
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(trace.isEmpty());  // the canvas was not refreshed

    Select(EnSignalNode);
    view->RefreshWindow(0x4000);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(trace, (QStringList{"rulers", "canvas 4000"}));
}

// Shown again while shown, the page reloads the windows from the device
// record; a canvas drawn while that record lagged the window just added
// gets it back, as no other refresh follows.
TEST_F(FeedstagePageTest, ShownAgainTheCanvasDrawsTheReloadedWindows) {
    page->InterShowWindow(true);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    CFeedstageLayerView* canvas = page->MainView()->LayerView();
    ASSERT_TRUE(canvas->LayerItems().isEmpty());
    logic.layers[0] = {DeviceLayer(10, 20, 300, 200)};
    page->InterShowWindow(true);
    ASSERT_EQ(canvas->LayerItems().size(), 1);
    EXPECT_EQ(canvas->LayerItems().first()->data(3).toInt(), 0);
    trace.clear();
    page->InterShowWindow(true);  // nothing changed: no redraw
    EXPECT_TRUE(trace.isEmpty()) << trace.join('|').toStdString();
    page->InterShowWindow(false);
}

// A reload while the worker still hands a window just added to the device
// keeps it: the record lacks it until then. The reload runs, and the canvas
// shows its windows, once the worker is done.
TEST_F(FeedstagePageTest, AReloadWhileTheWorkerSendsWaitsForIt) {
    page->InterShowWindow(true);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    QSemaphore entered, release;
    logic.onFinish = [&] {
        entered.release();
        release.acquire();
    };
    SLocalLayerInfo added;
    added.x = 10;
    added.y = 20;
    added.width = 300;
    added.height = 200;
    data->InsertLocalLayer(0, 0, added);
    data->FinishOperation(0, 0, false, 0, false);
    ASSERT_TRUE(entered.tryAcquire(1, 10000));
    page->InterShowWindow(true);
    EXPECT_EQ(data->GetLocalLayerCount(0), 1) << "the window on its way was taken back";
    logic.layers[0] = {DeviceLayer(10, 20, 320, 200)};
    trace.clear();
    release.release();
    CFeedstageLayerView* canvas = page->MainView()->LayerView();
    const auto reloaded = [&] {
        return data->GetLocalLayerCount(0) == 1 &&
               data->GetLocalLayerInfo(0, 0).Rect() == QRect(10, 20, 320, 200);
    };
    EXPECT_TRUE(QTest::qWaitFor(reloaded, 10000));
    EXPECT_TRUE(trace.contains("canvas 4800")) << trace.join('|').toStdString();
    EXPECT_EQ(canvas->LayerItems().size(), 1);
    logic.onFinish = nullptr;
    page->InterShowWindow(false);
}

// Back from the preset page the canvas starts at its top-left corner; a
// refresh while it stays shown keeps the scroll. The old scroll, restored at
// a new scale, left the canvas's edge and the window's title bar off screen.
TEST_F(FeedstagePageTest, ReturningFromThePresetPageShowsTheCanvasCorner) {
    page->resize(1600, 900);
    page->InterShowWindow(true);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    QCoreApplication::processEvents();
    CFeedstageMainViewDlg* view = page->MainView();
    QAbstractScrollArea* canvas = view->LayerView();
    auto scrollTo = [&](int x, int y) {
        canvas->horizontalScrollBar()->setValue(x);
        canvas->verticalScrollBar()->setValue(y);
    };
    auto scroll = [&] {
        return QPoint(canvas->horizontalScrollBar()->value(), canvas->verticalScrollBar()->value());
    };
    scrollTo(300, 200);
    view->RefreshWindow(0x4000);
    EXPECT_EQ(scroll(), QPoint(300, 200));
    Select(EnAllProcessorNode);
    view->RefreshWindow(0x4000);
    ASSERT_TRUE(view->isHidden());
    Select(EnProcessorNode);
    view->RefreshWindow(0x4000);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(scroll(), QPoint(0, 0));
    page->InterShowWindow(false);
}

TEST_F(FeedstagePageTest, RulersGetTheLinesOfTheirDirections) {
    CFeedstageMainViewDlg* view = page->MainView();
    sender.splitLines = false;
    data->UpdateSenderLayerInfos(0);
    view->RefreshScaleDlg();
    EXPECT_TRUE(view->HoriScale()->SplitLinePos().isEmpty());
    EXPECT_TRUE(view->VertScale()->SplitLinePos().isEmpty());

    sender.splitLines = true;
    DeviceLines({100, 500}, {960});
    data->UpdateSenderLayerInfos(0);
    view->RefreshScaleDlg();
    EXPECT_EQ(view->VertScale()->SplitLinePos(), (QList<int>{100, 500}));
    EXPECT_EQ(view->HoriScale()->SplitLinePos(), QList<int>{960});
}

TEST_F(FeedstagePageTest, PositionDialogAndDeleteFromTheRulerMenu) {
    CFeedstageMainViewDlg* view = page->MainView();
    DeviceLines({100, 500}, {});
    data->UpdateSenderLayerInfos(0);
    data->SetSelectSplitLine(0, 0, true, 500);
    host.refreshes.clear();

    int runs = 0;
    feedstage::SetDialogRunner([&](QDialog*) {
        ++runs;
        return 0;  // cancelled
    });
    view->ChangeSelectedSplitlinePos(true, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(host.Masks().isEmpty());
    feedstage::SetDialogRunner([](QDialog*) { return 1; });
    view->ChangeSelectedSplitlinePos(true, 1);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xC000});

    // The ruler's menu: its second entry deletes the line.
    host.refreshes.clear();
    QStringList entries;
    feedstage::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions()) entries << a->text();
        return menu->actions().value(1);
    });
    view->VertScale()->SetSplitLinePos({100, 500});
    emit view->VertScale()->OpenSplitLineRightMenu(QPoint(0, 0), true, 1);
    EXPECT_EQ(entries, (QStringList{"修改选中参考线位置...", "删除选中参考线"}));
    EXPECT_EQ(Lines(true), QList<int>{100});
    EXPECT_TRUE(host.Masks().contains(0xD000));
    bool hori = false;
    int pos = 0;
    EXPECT_FALSE(data->GetSelectSplitLine(0, 0, hori, pos));

    // A ruler drag without a selected line moves nothing.
    logic.calls.clear();
    emit view->VertScale()->MoveSplitLine(0);
    EXPECT_TRUE(logic.calls.isEmpty());
}

TEST_F(FeedstagePageTest, RulerSignalsSelectAndMoveTheLineAndClearTheMarks) {
    CFeedstageMainViewDlg* view = page->MainView();
    DeviceLines({100, 500}, {});
    data->UpdateSenderLayerInfos(0);
    view->RefreshScaleDlg();
    host.refreshes.clear();

    // A press on the vertical ruler's second mark, a drag to 450, a release.
    emit view->VertScale()->SplitLineSelect(0, true, 500);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xC000});
    emit view->VertScale()->SplitLineSelect(0, true, 450);
    bool hori = false;
    int pos = -1;
    ASSERT_TRUE(data->GetSelectSplitLine(0, 0, hori, pos));
    EXPECT_TRUE(hori);
    EXPECT_EQ(pos, 450);
    emit view->VertScale()->MoveSplitLine(1);
    EXPECT_EQ(Lines(true), (QList<int>{100, 450}));

    // Lines hidden: the rulers draw no marks.
    data->ChangeLocalSplitLineShow(0, 0);
    view->RefreshScaleDlg();
    EXPECT_TRUE(view->VertScale()->MarkRects().isEmpty());
    data->ChangeLocalSplitLineShow(0, 0);
    view->RefreshScaleDlg();
    EXPECT_EQ(view->VertScale()->MarkRects().size(), 2);

    // The tool bar's clear and a deletion both drop the rulers' highlight.
    ASSERT_EQ(view->VertScale()->SelectPos(), 450);
    emit view->ClearSelectSplitLine();
    EXPECT_EQ(view->VertScale()->SelectPos(), -1);
    view->VertScale()->RefreshWindow();
    ASSERT_EQ(view->VertScale()->SelectPos(), 450);
    view->DeleteSelectedSplitline(true, 1);
    EXPECT_EQ(view->VertScale()->SelectPos(), -1);
    EXPECT_EQ(Lines(true), QList<int>{100});
}

// What the main view passes on: the tool bar's reference-line requests to
// the canvas, the canvas's selection change out, its clear to both rulers;
// and the ruler menu's first entry opens the position dialog.
TEST_F(FeedstagePageTest, TheMainViewRelaysAndItsMenuOpensThePositionDialog) {
    CFeedstageMainViewDlg* view = page->MainView();
    EXPECT_EQ(view->VertScale()->width(), 14);
    EXPECT_EQ(view->HoriScale()->height(), 14);
    bool hori = false;
    emit view->AddVertSplitLine();
    ASSERT_TRUE(data->IsAddNewSplitLine(hori));
    EXPECT_FALSE(hori);
    emit view->AddHoriSplitLine();
    ASSERT_TRUE(data->IsAddNewSplitLine(hori));
    EXPECT_TRUE(hori);
    emit view->CloseAddSplitLine();
    EXPECT_FALSE(data->IsAddNewSplitLine(hori));

    int relayed = 0;
    QObject::connect(view, &CFeedstageMainViewDlg::SelectLayerChanged, [&] { ++relayed; });
    emit view->LayerView()->SelectLayerChanged();
    EXPECT_EQ(relayed, 1);

    DeviceLines({100, 500}, {700});
    data->UpdateSenderLayerInfos(0);
    view->RefreshScaleDlg();
    data->SetSelectSplitLine(0, 0, true, 500);
    view->VertScale()->RefreshWindow();
    data->SetSelectSplitLine(0, 0, false, 700);
    view->HoriScale()->RefreshWindow();
    ASSERT_EQ(view->VertScale()->SelectPos(), 500);
    ASSERT_EQ(view->HoriScale()->SelectPos(), 700);
    emit view->LayerView()->ClearSelectSplitLine();
    EXPECT_EQ(view->VertScale()->SelectPos(), -1);
    EXPECT_EQ(view->HoriScale()->SelectPos(), -1);

    QStringList opened, icons;
    feedstage::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        return 0;
    });
    feedstage::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions()) icons << QString::number(a->icon().isNull());
        EXPECT_EQ(menu->parent(), view);
        EXPECT_EQ(menu->sizeIncrement(), QSize(235, 26));
        return menu->actions().value(0);
    });
    host.refreshes.clear();
    emit view->HoriScale()->OpenSplitLineRightMenu(QPoint(0, 0), false, 0);
    EXPECT_EQ(opened, QStringList{"CSplitLineChangePosition"});
    EXPECT_EQ(icons, (QStringList{"0", "0"}));
    EXPECT_TRUE(host.Masks().isEmpty()) << "cancelled";
    EXPECT_EQ(Lines(false), QList<int>{700});
    feedstage::SetMenuRunner(nullptr);
    feedstage::SetDialogRunner(nullptr);
}

TEST_F(FeedstagePageTest, DirectOutputSelectedReachesTheCanvasActions) {
    QStringList opened;
    feedstage::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        return 0;
    });
    emit page->MainView()->DirectOutputSelected(0, nullptr);
    EXPECT_EQ(opened, QStringList{"CSetDepthRateDlg"});
}

TEST_F(FeedstagePageTest, EachNodeTypeChoosesItsSubPage) {
    const struct {
        PrcTreeNodeType node;
        EFeedstageSubDlg before, after;
    } cases[] = {
        {EnAllProcessorNode, enSingleSenderView, enSenderPresetView},
        {EnProcessorGroupNode, enCutSetDlgView, enSenderPresetView},
        {EnProcessorNode, enSenderPresetView, enSingleSenderView},
        {EnSignalNode, enCutSetDlgView, enSingleSenderView},
        {EnSignalSubNode, enSenderPresetView, enSingleSenderView},
        {EnFiberNode, enCutSetDlgView, enCutSetDlgView},  // left as it is
        {EnPortNode, enSenderPresetView, enSenderPresetView},
    };
    for (const auto& c : cases) {
        Select(c.node);
        GetRuntimeData()->SetFeedstageSubDlg(c.before);
        page->RefreshWindow(0x800, false, false);
        EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), c.after) << c.node;
    }
}
