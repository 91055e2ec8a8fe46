// The calibration module's entry and its page: layout, tips bar, refresh
// masks and the device-mode buttons.
#include <QSplitter>
#include <QTest>

#include "RecordingLayerDeletion.h"
#include "ByReveiverEditViewDlg.h"
#include "CalibrationFixture.h"
#include "CalibrationScaleDlg.h"
#include "ConfigData.h"
#include "CustomGroupBox.h"
#include "DesignBackground.h"
#include "RuntimeData.h"
#include "CalibrationSiderPanelDlg.h"
#include "CalibrationToolBarDlg.h"
#include "CalibrationTreeView.h"
#include "GlobalTipsInfo.h"
#include "MainViewDlg.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"

namespace calitest {
namespace {

class CalibrationPage : public CCalibrationFixture {
protected:
    void SelectNode(PrcTreeNodeType type, int group = 0, int sender = 0) {
        SNodeSelect node;
        node.nodeType = type;
        node.nodeGroupIndex = group;
        node.nodeSenderIndex = sender;
        GetRuntimeData()->SetCurSelectNode(node);
    }
    bool TipsShown() const { return !page->GetTipsInfo()->isHidden(); }
};

TEST_F(CalibrationPage, EntryRefusesNullsAndKeepsOneFace) {
    auto* const untouched = reinterpret_cast<IFenxLabel*>(0x10);
    IFenxLabel* out = untouched;
    calibration::g_pIQuarvelindLabel = nullptr;
    EXPECT_FALSE(Calibration_Init(nullptr, &out));
    EXPECT_EQ(out, untouched);
    EXPECT_FALSE(Calibration_Init(&host, nullptr));
    EXPECT_EQ(calibration::g_pIQuarvelindLabel, nullptr);

    ASSERT_NE(MakePage(), nullptr);
    EXPECT_EQ(page->parentWidget(), parent.get());
    EXPECT_EQ(calibration::g_pModuleDataCalibration, CModuleDataCalibration::m_instance);
    EXPECT_DOUBLE_EQ(calibration::g_interfaceZoomRate, 1.0);
    EXPECT_NE(calibration::g_pInterfaceOperation, nullptr);
    layouttest::CRecordingHost other;
    IFenxLabel* second = nullptr;
    ASSERT_TRUE(Calibration_Init(&other, &second));
    EXPECT_EQ(second, static_cast<IFenxLabel*>(page));
    EXPECT_EQ(calibration::g_pIQuarvelindLabel, &other);
}

TEST_F(CalibrationPage, PanesStandInTheirPlaces) {
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    page->resize(1400, 800);
    page->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->GetToolBar()->height(), 37);
    EXPECT_EQ(page->GetSidePanel()->width(), 230);
    EXPECT_EQ(page->GetTreeView()->minimumWidth(), 250);
    EXPECT_EQ(page->GetTreeView()->sizePolicy().horizontalStretch(), 10);
    EXPECT_EQ(page->GetRightWidget()->sizePolicy().horizontalStretch(), 90);
    EXPECT_EQ(page->GetSplitter()->handleWidth(), 1);
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(18, 18, 18));

    // The grab: the tool bar strip right of the tree, the main view below
    // it and the side panel at the right edge, each where the layout put it
    // (the strip's top margin shows its own background).
    const QImage shot = page->grab().toImage();
    const QPoint bar = page->GetToolBar()->mapTo(page, QPoint(100, 1));
    EXPECT_EQ(QColor(shot.pixel(bar)), QColor(40, 40, 40));
    const QPoint panel = page->GetSidePanel()->mapTo(page, QPoint(0, 0));
    EXPECT_EQ(panel.x(), 1400 - 230);
    const QPoint view = page->GetMainView()->mapTo(page, QPoint(0, 0));
    EXPECT_EQ(view.y(), bar.y() - 1 + 37 + 1);
    EXPECT_GT(page->GetTreeView()->width(), 0);
    EXPECT_LT(page->GetTreeView()->width(), view.x());
}

TEST_F(CalibrationPage, TipsBarFollowsTheCurrentNode) {
    ASSERT_NE(MakePage(), nullptr);
    page->resize(1200, 700);
    SelectNode(EnAllProcessorNode);
    page->RefreshWindow(0, false, false);
    EXPECT_TRUE(TipsShown()) << "no sender: the bar covers the page";
    EXPECT_EQ(page->GetTipsInfo()->size(), page->GetRightWidget()->size());
    // Mask 0 updates the bar only: no child is asked to refresh.
    EXPECT_EQ(page->GetToolBar()->RefreshCount(), 0);
    EXPECT_EQ(page->GetMainView()->GetByReceiverView()->RefreshCount(), 0);

    NewSender(4);
    NewSender(4);
    Project().AddGroupInfo("empty");
    SelectNode(EnProcessorGroupNode, 0);
    page->RefreshWindow(0, false, true);
    EXPECT_FALSE(TipsShown()) << "a group without senders";
    SelectNode(EnAllProcessorNode);
    cs.At(0).fibre = true;
    page->RefreshWindow(0, false, false);
    EXPECT_FALSE(TipsShown()) << "one sender of two in fibre mode";
    cs.At(1).fibre = true;
    page->RefreshWindow(0, false, false);
    EXPECT_TRUE(TipsShown());
    // A sender node stands for the project's current sender.
    Project().SetCurrentSender(1);
    SelectNode(EnProcessorNode, 0, 1);
    cs.At(1).fibre = false;
    page->RefreshWindow(0, false, false);
    EXPECT_FALSE(TipsShown());
}

TEST_F(CalibrationPage, MaskBitsReachTheirChildren) {
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    page->RefreshWindow(0x1000, false, false);
    EXPECT_EQ(page->GetToolBar()->RefreshCount(), 1);
    EXPECT_EQ(page->GetMainView()->GetByReceiverView()->RefreshCount(), 0);
    page->RefreshWindow(0x4000, false, true);
    EXPECT_EQ(page->GetMainView()->GetByReceiverView()->RefreshCount(), 1);
    EXPECT_EQ(page->GetToolBar()->RefreshCount(), 1);
    CProcessorTreeWidget* tree = page->GetTreeView()->GetTreeWidget();
    EXPECT_EQ(tree->GetRootNode()->childCount(), 0);
    page->RefreshWindow(0x10000, false, false);
    EXPECT_EQ(tree->GetRootNode()->childCount(), 1);
}

TEST_F(CalibrationPage, DeviceModeButtonActsOnTheNodeAndStopsAtAFailure) {
    for (int i = 0; i < 3; ++i) NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    CRecordingLayerDeletion layers(&cs.calls);
    calibration::g_pFeedstageLogic = &layers;
    // A sender node acts on its sender even outside fibre mode.
    Project().SetCurrentSender(1);
    SelectNode(EnProcessorNode, 0, 1);
    emit page->GetTipsInfo()->ButtonClicked(0);
    EXPECT_EQ(cs.calls, QStringList({"SetDeviceMode(1,0)", "DeleteAllSignalLayers(1)",
                                     "SaveParamToSender(1)"}));
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0xFFFFFFFFu);

    cs.calls.clear();
    host.refreshes.clear();
    for (int i = 0; i < 3; ++i) cs.At(i).fibre = true;
    cs.At(1).deviceModeResult = 0x80000008;
    SelectNode(EnAllProcessorNode);
    emit page->GetTipsInfo()->ButtonClicked(1);
    EXPECT_EQ(cs.calls, QStringList({"SetDeviceMode(0,1)", "DeleteAllSignalLayers(0)",
                                     "SaveParamToSender(0)", "SetDeviceMode(1,1)"}));
    EXPECT_EQ(shown, QStringList{QString::fromUtf8("保存失败。")});
    EXPECT_TRUE(host.refreshes.isEmpty());
    calibration::g_pFeedstageLogic = nullptr;
}

// A group node counts only the senders of its group: the bar shows when all
// of them go to fibre whatever the others do, and the mode buttons switch
// the group's fibre senders alone, in index order.
TEST_F(CalibrationPage, AGroupNodeCountsOnlyItsOwnSenders) {
    for (int i = 0; i < 4; ++i) NewSender(4);
    Project().AddGroupInfo("East");
    const QUuid group = Project().GetSenderGroupID(0);
    Project().GetSender(1)->m_groupId = group;
    Project().GetSender(3)->m_groupId = group;
    ASSERT_NE(MakePage(), nullptr);
    CRecordingLayerDeletion layers(&cs.calls);
    calibration::g_pFeedstageLogic = &layers;
    SelectNode(EnProcessorGroupNode, 0);
    cs.At(1).fibre = true;
    page->RefreshWindow(0, false, false);
    EXPECT_FALSE(TipsShown()) << "sender 4 of the group is not in fibre mode";
    cs.At(3).fibre = true;
    page->RefreshWindow(0, false, false);
    EXPECT_TRUE(TipsShown()) << "senders 1 and 3 outside the group do not count";

    cs.At(0).fibre = true;  // outside the group: not switched
    cs.At(3).fibre = false;
    cs.calls.clear();
    emit page->GetTipsInfo()->ButtonClicked(1);
    EXPECT_EQ(cs.calls, QStringList({"SetDeviceMode(1,1)", "DeleteAllSignalLayers(1)",
                                     "SaveParamToSender(1)"}));
    EXPECT_EQ(host.refreshes.last().mask, 0xFFFFFFFFu);
    calibration::g_pFeedstageLogic = nullptr;
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// 0x800 refreshes the side panel in full (its groups follow the page's
// lock) unless the refresh is partial; 0x8000 redraws the rulers from the
// stored scale.
TEST_F(CalibrationPage, SidePanelAndRulerBits) {
    NewSender(4);
    ASSERT_NE(MakePage(), nullptr);
    CCustomGroupBox* group = page->GetSidePanel()->GetGroup(0);
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
    page->RefreshWindow(0x800, true, false);
    EXPECT_TRUE(group->isEnabled()) << "a partial refresh leaves the groups";
    page->RefreshWindow(0x800, false, false);
    EXPECT_FALSE(group->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false);
    page->RefreshWindow(0x800, false, false);
    EXPECT_TRUE(group->isEnabled());

    CCalibrationScaleDlg* ruler = page->GetMainView()->GetHorRuler();
    const QColor tick(149, 149, 149), back(40, 40, 40);
    auto at60 = [ruler] { return QColor(ruler->Pixmap().toImage().pixel(60, 1)); };
    // Scale 1, step 10: pixel 60 holds a short tick only. Scale 3, step 2:
    // the labelled tick of 20 stands at pixel 60 across the whole ruler.
    GetRuntimeData()->GetDesignBackground()->SetViewScaling(1.0f, QPoint(-1, -1));
    page->RefreshWindow(0x8000, false, false);
    EXPECT_EQ(at60(), back);
    GetRuntimeData()->GetDesignBackground()->SetViewScaling(3.0f, QPoint(-1, -1));
    page->RefreshWindow(0x1000, false, false);
    EXPECT_EQ(at60(), back) << "no ruler redraw without its bit";
    page->RefreshWindow(0x8000, false, false);
    EXPECT_EQ(at60(), tick);
}

}  // namespace
}  // namespace calitest
