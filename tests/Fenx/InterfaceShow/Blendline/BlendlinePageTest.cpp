// The soft-edge page made through its entry: one face per process, the
// refresh masks routed to the tree, the view, the rulers and the tool bar,
// the splitter, the fibre overlay and a grab of the panes.
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

#include "Blendline.h"
#include "BlendlineFixture.h"
#include "BlendlineProcessorsView.h"
#include "BlendlineScaleDlg.h"
#include "BlendlineTreeDlg.h"
#include "BlendlineViewArea.h"
#include "BlendlineViewDlg.h"
#include "CustomComboBox.h"
#include "GlobalTipsInfo.h"
#include "ProductDirectorySet.h"
#include "ProcessorTreeWidget.h"
#include "RecordingLayerDeletion.h"
#include "SidePanelAdvanceBlendlineDlg.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "ToolBarBlendline.h"

namespace blendlinetest {
namespace {

class BlendlinePageTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        parent->resize(1600, 900);
        host.parent = parent.get();
    }
    void TearDown() override {
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    CBlendline* MakePage() {
        IFenxLabel* face = nullptr;
        if (!Blendline_Init(&host, &face)) return nullptr;
        // The entry fetched the real logic; the cases run against the fakes.
        blendline::g_pSenderLogic = &sender;
        blendline::g_pReceiverLogic = &receiver;
        blendline::g_pCaliBlendlineLogic = &cali;
        blendline::g_pAdvancedBlendlineLogic = &advanced;
        blendline::g_pMonitorLogic = &monitor;
        page = dynamic_cast<CBlendline*>(face);
        return page;
    }

    std::unique_ptr<QWidget> parent;
    CBlendline* page = nullptr;
};

TEST_F(BlendlinePageTest, OneFacePerProcessAndTheLatestHost) {
    IFenxLabel* face = nullptr;
    EXPECT_FALSE(Blendline_Init(nullptr, &face));
    EXPECT_FALSE(Blendline_Init(&host, nullptr));
    ASSERT_NE(MakePage(), nullptr);
    CRecordingHost other;
    IFenxLabel* again = nullptr;
    ASSERT_TRUE(Blendline_Init(&other, &again));
    EXPECT_EQ(again, static_cast<IFenxLabel*>(page));
    EXPECT_EQ(blendline::g_pIQuarvelindLabel, &other);
    blendline::g_pIQuarvelindLabel = &host;
    // Tree and pane side by side, 10 to 90.
    QSplitter* splitter = page->GetSplitter();
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), page->GetTreeDlg());
    EXPECT_EQ(splitter->widget(1), page->GetContainer());
    EXPECT_EQ(splitter->widget(0)->sizePolicy().horizontalStretch(), 10);
    EXPECT_EQ(splitter->widget(1)->sizePolicy().horizontalStretch(), 90);
}

TEST_F(BlendlinePageTest, MasksReachTheirParts) {
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 64, 64);
    RememberNode(EnAllProcessorNode);
    ASSERT_NE(MakePage(), nullptr);
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    CBlendlineProcessorsView* view = page->GetViewDlg()->GetProcessorsView();
    CCustomComboBox* zoom = page->GetToolBar()->ZoomBox();
    page->GetTreeDlg()->RefreshWindow();
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);

    // Scales and tool bar: the view keeps its (empty) scene.
    Back().SetViewScaling(0.5f, QPoint(-1, -1));
    page->RefreshWindow(0x9000, false, false);
    EXPECT_TRUE(view->GetScene()->items().isEmpty());
    EXPECT_EQ(zoom->text(), "50%");
    const QImage ruler = page->GetViewDlg()->GetHorizontalScale()->GetPixmap().toImage();
    // Step 20 at scale 0.5: a tick at x = 10.
    EXPECT_EQ(ruler.pixelColor(10, 12), QColor(149, 149, 149));

    // Side panel, view and tool bar: the view rebuilds.
    Back().SetViewScaling(0.25f, QPoint(-1, -1));
    page->RefreshWindow(0x5800, false, false);
    EXPECT_EQ(view->GetScene()->items().size(), 1);
    EXPECT_EQ(zoom->text(), "25%");
}

// Zooming moves the scroll bars, whose refresh the host passes back to the
// page while the zoom is under way: the new zoom stays, in the view, in the
// design background and in the tool bar, for the wheel and for the tool
// bar's zoom box.
TEST_F(BlendlinePageTest, AZoomKeepsThroughTheRefreshItsScrollBarsAskFor) {
    ASSERT_NE(MakePage(), nullptr);
    host.page = [this](uint32_t mask, bool partial, bool layout) {
        page->RefreshWindow(mask, partial, layout);
    };
    page->resize(1200, 700);
    parent->show();
    page->show();
    QMenu* menu = page->GetToolBar()->ZoomBox()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* name;
        bool multi;
        const char* box;  // the zoom box's choice, else Ctrl with the wheel up
        double to;
    } cases[] = {
        {"seam view, wheel", false, nullptr, 1.2},
        {"seam view, zoom box", false, "50%", 0.5},
        {"processors view, wheel", true, nullptr, 1.2},
        {"processors view, zoom box", true, "50%", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime().SetBlendlineSubDlg(c.multi ? enMultiProcessorsView : enSingleProcessorView);
        Back().SetLockLeftTopScaling(false);
        Back().SetViewScaling(1.0f, QPoint(-1, -1));
        page->RefreshWindow(0xD000, false, false);  // view, rulers, tool bar
        QCoreApplication::processEvents();
        CBlendlineViewDlg* dlg = page->GetViewDlg();
        QGraphicsView* view = c.multi ? static_cast<QGraphicsView*>(dlg->GetProcessorsView())
                                      : static_cast<QGraphicsView*>(dlg->GetSeamViewArea());
        ASSERT_TRUE(view->isVisible());
        ASSERT_EQ(view->transform().m11(), 1.0);
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        const int h = view->horizontalScrollBar()->value();
        const int v = view->verticalScrollBar()->value();
        ASSERT_GT(h, 0);
        const int before = host.refreshes.size();
        if (c.box) {
            for (QAction* a : menu->actions())
                if (a->text() == c.box) a->trigger();
        } else {
            const QPointF at(300, 200);
            QWheelEvent event(at, view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->viewport(), &event);
        }
        QCoreApplication::processEvents();
        // The scroll bars moved and asked for their refresh on the way.
        EXPECT_TRUE(view->horizontalScrollBar()->value() != h ||
                    view->verticalScrollBar()->value() != v);
        bool scrolled = false;
        for (int i = before; i < host.refreshes.size(); ++i)
            scrolled = scrolled || host.refreshes[i].mask == 0x8000;
        EXPECT_TRUE(scrolled);
        EXPECT_NEAR(view->transform().m11(), c.to, 1e-6);
        EXPECT_NEAR(Back().GetViewScaling(nullptr), c.to, 1e-6);
        page->RefreshWindow(0x1000, false, false);
        EXPECT_EQ(page->GetToolBar()->ZoomBox()->text(), QString("%1%").arg(int(c.to * 100)));
    }
}

// The parts a mask names are refreshed in their fixed order.
TEST_F(BlendlinePageTest, MasksRefreshTheirPartsInOrder) {
    ASSERT_NE(MakePage(), nullptr);
    QStringList parts;
    blendline::SetRefreshTrace([&parts](const char* part) { parts << part; });
    const struct {
        uint32_t mask;
        QStringList parts;
    } cases[] = {
        {0x5800, {"side", "view", "toolbar"}},
        {0x9000, {"scale", "toolbar"}},
        {0x1D800, {"tree", "side", "view", "scale", "toolbar"}},
        {0xFFFFFFFF, {"tree", "toolbar", "side", "view", "scale"}},
    };
    for (const auto& c : cases) {
        parts.clear();
        page->RefreshWindow(c.mask, false, false);
        EXPECT_EQ(parts, c.parts) << std::hex << c.mask;
    }
    blendline::SetRefreshTrace(nullptr);
}

TEST_F(BlendlinePageTest, FibreOverlayOnlyWhenEverySenderOfTheNodeIsToFibre) {
    ASSERT_NE(MakePage(), nullptr);
    parent->show();
    CGlobalTipsInfo* tips = page->GetTipsOverlay();
    RememberNode(EnAllProcessorNode);
    page->RefreshWindow(0x1000, false, false);
    EXPECT_TRUE(tips->isHidden());  // an empty project
    AddSenders(3);
    Project().AddGroupInfo("Empty");
    RememberNode(EnProcessorGroupNode, 0);
    page->RefreshWindow(0x1000, false, false);
    EXPECT_TRUE(tips->isHidden());  // a group without senders
    sender.fibre = {0, 1, 2};
    RememberNode(EnAllProcessorNode);
    page->RefreshWindow(0x1000, false, false);
    EXPECT_FALSE(tips->isHidden());
    EXPECT_EQ(tips->size(), page->GetContainer()->size());
    sender.fibre = {0, 1};
    page->RefreshWindow(0x1000, false, false);
    EXPECT_TRUE(tips->isHidden());
}

TEST_F(BlendlinePageTest, GrabShowsTheTreeAndTheToolBar) {
    AddSenders(1);
    ASSERT_NE(MakePage(), nullptr);
    page->resize(1200, 700);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    parent->show();
    page->show();
    QCoreApplication::processEvents();
    const QImage grab = page->grab().toImage();
    // The tool bar's background right of its buttons and zoom box.
    const QPoint bar =
        page->GetToolBar()->mapTo(page, QPoint(page->GetToolBar()->width() - 40, 18));
    EXPECT_EQ(grab.pixelColor(bar), QColor(40, 40, 40));
    // The tree lists the root and the one processor.
    EXPECT_EQ(page->GetTreeDlg()->GetTreeWidget()->AllNodes().size(), 2);
    EXPECT_GT(page->GetTreeDlg()->width(), 0);
}

TEST_F(BlendlinePageTest, AdvancedPanelTakesTheSidePanelBitAndTheTreesScreenInformation) {
    ShowPages(false, true);
    AddSenders(1);
    sender.senderCount = 1;
    RememberNode(EnAllProcessorNode);
    ASSERT_NE(MakePage(), nullptr);
    CSidePanelAdvanceBlendlineDlg* panel = page->GetAdvancePanel();
    page->resize(1200, 700);
    parent->show();
    page->show();
    page->RefreshWindow(0x14000, false, false);
    EXPECT_TRUE(panel->isHidden());
    page->RefreshWindow(0x5800, false, false);
    EXPECT_FALSE(panel->isHidden());
    // The refresh marked the tree's processors selected on the page.
    EXPECT_TRUE(Runtime().IsSenderSelected(enBlendlineDlg, 0));
    QCoreApplication::processEvents();
    const QImage grab = page->grab().toImage();
    // The panel's content background right of its sections.
    const QPoint inside = panel->mapTo(page, QPoint(panel->width() - 4, panel->height() - 4));
    EXPECT_EQ(grab.pixelColor(inside), QColor(42, 42, 42));
    emit page->GetTreeDlg()->GotInfoSignal();
    EXPECT_TRUE(receiver.calls.contains("DetectPortReceiver(-1,-1)"))
        << receiver.calls.join("|").toStdString();
}

TEST_F(BlendlinePageTest, NormalVariantShowsAndReadsWithTheNormalPanel) {
    ShowPages(true, false);
    ASSERT_NE(MakePage(), nullptr);
    parent->show();
    page->show();
    page->RefreshWindow(0x800, false, false);
    EXPECT_TRUE(page->GetAdvancePanel()->isHidden());
    EXPECT_FALSE(page->GetNormalPanel()->isHidden());
    emit page->GetTreeDlg()->GotInfoSignal();
    // The single-processor read releases the cards' correction first.
    EXPECT_EQ(receiver.calls.value(0), "RcvSingleSetCorrectRelease");
}

// Every adjust button ("0", "-0.4%", "-1%", "+1%", "+0.4%") shows its whole
// label inside the panel.
void ExpectAdjustLabelsFit(QWidget* panel, const QList<QPushButton*>& buttons) {
    ASSERT_EQ(buttons.size(), 5);
    for (QPushButton* b : buttons) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_LE(b->mapTo(panel, QPoint(b->width(), 0)).x(), panel->width() - 10);
    }
}

// With the settings file the program writes on its first run (no support
// keys, so neither soft-edge switch reads true) the page showed no side
// panel at all; the advanced one shows, 230 wide, and takes the tree's
// screen information.
TEST_F(BlendlinePageTest, TheFirstRunSettingsShowTheAdvancedPanel) {
    const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
    QFile::remove(ini);
    QuarvelindData_Init();
    ASSERT_TRUE(QFileInfo(ini).isFile());
    QuarvelindData_Init();  // the next start reads it
    ASSERT_FALSE(GetConfigData()->IsShowNormalBlendline());
    ASSERT_FALSE(GetConfigData()->IsShowAdvancedBlendline());
    AddSenders(1);
    sender.senderCount = 1;
    RememberNode(EnAllProcessorNode);
    ASSERT_NE(MakePage(), nullptr);
    page->resize(1200, 800);
    parent->show();
    page->show();
    page->RefreshWindow(0x14000, false, false);
    page->RefreshWindow(0x5800, false, false);
    QCoreApplication::processEvents();
    CSidePanelAdvanceBlendlineDlg* panel = page->GetAdvancePanel();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(page->GetNormalPanel()->isHidden());
    EXPECT_EQ(panel->width(), 230);
    QList<QPushButton*> adjust;
    for (int i = 7; i <= 11; ++i) adjust << panel->GetButton(i);
    ExpectAdjustLabelsFit(panel, adjust);
    const QImage grab = page->grab().toImage();
    const QPoint inside = panel->mapTo(page, QPoint(panel->width() - 4, panel->height() - 4));
    EXPECT_EQ(grab.pixelColor(inside), QColor(42, 42, 42));
    emit page->GetTreeDlg()->GotInfoSignal();
    EXPECT_TRUE(receiver.calls.contains("DetectPortReceiver(-1,-1)"))
        << receiver.calls.join("|").toStdString();
}

TEST_F(BlendlinePageTest, TheNormalPanelIsAsWideAndItsAdjustLabelsFit) {
    ShowPages(true, false);
    ASSERT_NE(MakePage(), nullptr);
    page->resize(1200, 800);
    parent->show();
    page->show();
    page->RefreshWindow(0x800, false, false);
    QCoreApplication::processEvents();
    CSidePanelNormalBlendlineDlg* panel = page->GetNormalPanel();
    ASSERT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->width(), 230);
    QList<QPushButton*> adjust;
    for (int i = 3; i <= 7; ++i) adjust << panel->GetButton(i);
    ExpectAdjustLabelsFit(panel, adjust);
}

// The overlay's button writes the device mode to the node's fibre senders one
// by one (mode, layers dropped, saved) and then refreshes the whole page; the
// first failure stops the switch with a message and no refresh.
class CModeSenderLogic : public CFakeSenderLogic {
public:
    QStringList* log = nullptr;
    QSet<int> refuse;
    uint32_t SetDeviceMode(int i, uint8_t mode) override {
        log->append(QString("SetDeviceMode(%1,%2)").arg(i).arg(mode));
        return refuse.contains(i) ? 0x80000001u : 0u;
    }
    uint32_t SaveParamToSender(int i) override {
        log->append(QString("SaveParamToSender(%1)").arg(i));
        return 0;
    }
};

TEST_F(BlendlinePageTest, DeviceModeGoesToTheFibreSendersOfTheNode) {
    AddSenders(4);
    const QUuid group = (Project().AddGroupInfo("G"), Project().GetSenderGroupID(0));
    Project().GetSender(1)->m_groupId = group;
    Project().GetSender(2)->m_groupId = group;
    ASSERT_NE(MakePage(), nullptr);
    QStringList log;
    CModeSenderLogic modes;
    modes.log = &log;
    modes.fibre = {0, 2, 3};
    CRecordingLayerDeletion layers(&log);
    IFeedstageLogic* const realLayers = blendline::g_pFeedstageLogic;
    blendline::g_pSenderLogic = &modes;
    blendline::g_pFeedstageLogic = &layers;
    const auto step = [](int i) {
        return QStringList{QString("SetDeviceMode(%1,3)").arg(i),
                           QString("DeleteAllSignalLayers(%1)").arg(i),
                           QString("SaveParamToSender(%1)").arg(i)};
    };
    const struct {
        PrcTreeNodeType kind;
        int index;
        QStringList calls;
    } cases[] = {
        {EnAllProcessorNode, 0, step(0) + step(2) + step(3)},
        {EnProcessorGroupNode, 0, step(2)},
        {EnProcessorNode, 1, step(1)},  // the node's own sender, fibre or not
    };
    for (const auto& c : cases) {
        log.clear();
        host.refreshes.clear();
        RememberNode(c.kind, c.index);
        Project().SetCurrentSender(c.index);
        emit page->GetTipsOverlay()->ButtonClicked(3);
        EXPECT_EQ(log.join(" ").toStdString(), c.calls.join(" ").toStdString()) << int(c.kind);
        ASSERT_EQ(host.refreshes.size(), 1) << int(c.kind);
        const auto& r = host.refreshes.first();
        EXPECT_EQ(r.mask, 0xFFFFFFFFu);
        EXPECT_FALSE(r.partial || r.relayed || r.layout);
        EXPECT_TRUE(messages.isEmpty());
    }

    // Sender 2 refuses: sender 0 stays switched, sender 3 is not reached.
    log.clear();
    host.refreshes.clear();
    modes.refuse = {2};
    RememberNode(EnAllProcessorNode);
    emit page->GetTipsOverlay()->ButtonClicked(3);
    EXPECT_EQ(log.join(" ").toStdString(),
              (step(0) << "SetDeviceMode(2,3)").join(" ").toStdString());
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_EQ(messages, QStringList{QCoreApplication::translate("CBlendline", "保存失败。")});
    blendline::g_pSenderLogic = &sender;
    blendline::g_pFeedstageLogic = realLayers;
}

// Before its first refresh the page shows the normal panel and hides the
// advanced one; the tree keeps to 250..500 wide and a shown fibre overlay
// follows every resize of the pane it covers.
TEST_F(BlendlinePageTest, FirstStateAndTheOverlayFollowsItsPane) {
    AddSenders(1);
    ASSERT_NE(MakePage(), nullptr);
    EXPECT_FALSE(page->GetNormalPanel()->isHidden());
    EXPECT_TRUE(page->GetAdvancePanel()->isHidden());
    EXPECT_EQ(page->GetTreeDlg()->minimumWidth(), 250);
    EXPECT_EQ(page->GetTreeDlg()->maximumWidth(), 500);
    EXPECT_EQ(page->GetToolBar()->height(), 37);
    sender.fibre = {0};
    RememberNode(EnAllProcessorNode);
    parent->show();
    page->RefreshWindow(0x1000, false, false);
    CGlobalTipsInfo* tips = page->GetTipsOverlay();
    ASSERT_FALSE(tips->isHidden());
    page->GetContainer()->resize(700, 400);
    EXPECT_EQ(tips->size(), QSize(700, 400));
    page->GetContainer()->resize(640, 360);
    EXPECT_EQ(tips->size(), QSize(640, 360));
}

}  // namespace
}  // namespace blendlinetest
