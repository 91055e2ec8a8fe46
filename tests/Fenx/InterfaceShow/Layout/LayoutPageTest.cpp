// The page module's entry and the page widget: panes and their sizes, the
// refresh routing by mask and the fibre-mode tips bar.
#include <QCoreApplication>
#include <QPushButton>

#include "RecordingLayerDeletion.h"
#include "ConnectionSidePanelDlg.h"
#include "ConnectionViewDlg.h"
#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "GlobalTipsInfo.h"
#include "PageFixture.h"
#include "SenderViewSidePanelDlg.h"
#include "TilesViewArea.h"
#include "ToolBarDlg.h"

using namespace layouttest;

namespace {

// Adds a selection helper to the page fixture. The selected tree node lives in the runtime data,
// not in the page, so a test can set it without the tree pane taking part.
class LayoutPage : public CPageFixture {
protected:
    // Only the runtime data is written here; tests that look at the tips bar refresh the page
    // afterwards. Indexes left out are 0, so a bare EnProcessorNode means sender 0 and a bare
    // EnProcessorGroupNode means group 0.
    void SelectNode(PrcTreeNodeType type, int group = 0, int senderIndex = 0, int port = 0) {
        SNodeSelect node;
        node.nodeType = type;
        node.nodeGroupIndex = group;
        node.nodeSenderIndex = senderIndex;
        node.nodePortIndex = port;
        GetRuntimeData()->SetCurSelectNode(node);
    }
};

TEST_F(LayoutPage, EntryRefusesNullsAndKeepsOneFace) {
    // A marker address that is only compared, never dereferenced. Unlike nullptr, it would reveal
    // a refused call that cleared the output.
    auto* const untouched = reinterpret_cast<IFenxLabel*>(0x10);
    IFenxLabel* out = untouched;
    EXPECT_FALSE(Layout_Init(nullptr, &out));
    EXPECT_EQ(out, untouched);
    EXPECT_FALSE(Layout_Init(&host, nullptr));
    EXPECT_EQ(layout::g_pIQuarvelindLabel, &host) << "the fixture's own setting";
    // The global already held &host, so a refused call that stored its host first would have gone
    // unnoticed above. Starting from null makes such a store visible.
    layout::g_pIQuarvelindLabel = nullptr;
    EXPECT_FALSE(Layout_Init(&host, nullptr));
    EXPECT_EQ(layout::g_pIQuarvelindLabel, nullptr) << "a refused call changes nothing";

    ASSERT_TRUE(Layout_Init(&host, &out));
    ASSERT_NE(out, nullptr);
    auto* widget = dynamic_cast<CLayout*>(out);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), parent.get());
    EXPECT_EQ(layout::g_pProjectData, GetProjectData());
    EXPECT_EQ(layout::g_pRuntimeData, GetRuntimeData());
    // A second entry call returns the page that exists already but takes over the new host.
    CRecordingHost other;
    IFenxLabel* second = nullptr;
    ASSERT_TRUE(Layout_Init(&other, &second));
    EXPECT_EQ(second, out);
    EXPECT_EQ(layout::g_pIQuarvelindLabel, &other);
    // The second host is a local of this test, so the global must not keep pointing at it after
    // the test body ends.
    layout::g_pIQuarvelindLabel = &host;
}

TEST_F(LayoutPage, PanesAndTheirPlaces) {
    ASSERT_NE(MakePage(), nullptr);
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(18, 18, 18));
    EXPECT_TRUE(page->autoFillBackground());
    EXPECT_TRUE(page->windowFlags() & Qt::FramelessWindowHint);
    QSplitter* splitter = page->GetSplitter();
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), page->GetLayoutTreeDlg());
    EXPECT_EQ(splitter->widget(1), page->GetRightWidget());
    EXPECT_EQ(splitter->handleWidth(), 1);
    EXPECT_EQ(page->GetLayoutTreeDlg()->minimumWidth(), 260);
    EXPECT_EQ(page->GetLayoutTreeDlg()->maximumWidth(), 500);
    EXPECT_EQ(page->GetToolBarDlg()->height(), 37);
    EXPECT_EQ(page->GetConnectionSidePanelDlg()->width(), 230);
    EXPECT_EQ(page->GetSenderViewSidePanelDlg()->maximumWidth(), 230);
    EXPECT_TRUE(page->GetSenderViewSidePanelDlg()->isHidden());
    EXPECT_TRUE(page->GetGlobalTipsInfo()->isHidden());

    QRect rect(0, 0, 1600, 900);
    page->MoveWindow(rect);
    page->InterShowWindow(true);
    // Positions are read only after showing, because Qt lays out the children of a window when it
    // becomes visible.
    parent->show();
    EXPECT_EQ(page->geometry(), rect);
    // The tool bar sits over the view row in the right-hand part; the view
    // pane, then the connection side panel, run left to right.
    const QPoint bar = page->GetToolBarDlg()->mapTo(page, QPoint(0, 0));
    const QPoint view = page->GetConnectionViewDlg()->mapTo(page, QPoint(0, 0));
    const QPoint side = page->GetConnectionSidePanelDlg()->mapTo(page, QPoint(0, 0));
    // Only a lower bound: the tree on the left is at least 260 wide, but the splitter may give it
    // more.
    EXPECT_GE(bar.x(), 260);
    // 37 is the tool bar's height, and one pixel separates it from the view row.
    EXPECT_EQ(view.y(), bar.y() + 37 + 1);
    EXPECT_EQ(side.x() + 230, 1600);
    EXPECT_EQ(view.x() + page->GetConnectionViewDlg()->width(), side.x());
    page->InterShowWindow(false);
    EXPECT_TRUE(page->isHidden());
}

TEST_F(LayoutPage, RefreshRoutingByMask) {
    AddSender(4);
    ASSERT_NE(MakePage(), nullptr);
    CConnectionViewDlg* view = page->GetConnectionViewDlg();
    CToolBarDlg* bar = page->GetToolBarDlg();
    CConnectionSidePanelDlg* side = page->GetConnectionSidePanelDlg();

    // The counts are totals since the page was made, while serials are compared across panes to
    // give the order of their refreshes. Mask 0x5000 reaches the view pane and then the tool bar,
    // but neither the side panel nor the scale.
    page->RefreshWindow(0x5000, true, false);
    ASSERT_EQ(view->m_viewRefresh.count, 1);
    ASSERT_EQ(bar->m_refresh.count, 1);
    EXPECT_LT(view->m_viewRefresh.serial, bar->m_refresh.serial) << "view pane before tool bar";
    EXPECT_EQ(view->m_viewRefresh.mask, 0x5000u);
    EXPECT_TRUE(view->m_viewRefresh.flag);
    EXPECT_EQ(side->m_refresh.count, 0);
    EXPECT_EQ(view->m_scaleRefresh.count, 0);

    // With all bits set, the tool bar follows the scale refresh and the side panel comes last. The
    // partial flag is true in this call, yet the side panel receives false.
    page->RefreshWindow(0xFFFFFFFF, true, false);
    EXPECT_EQ(view->m_viewRefresh.mask, 0xFFFFFFFFu);
    EXPECT_TRUE(view->m_viewRefresh.flag) << "partial passed to the view pane";
    ASSERT_EQ(side->m_refresh.count, 1);
    EXPECT_FALSE(side->m_refresh.flag) << "never to the side panel";
    EXPECT_EQ(view->m_scaleRefresh.count, 1);
    EXPECT_GT(bar->m_refresh.serial, view->m_scaleRefresh.serial);
    EXPECT_GT(side->m_refresh.serial, bar->m_refresh.serial);

    page->RefreshWindow(0x800, true, false);
    EXPECT_TRUE(side->m_refresh.flag) << "a side-panel refresh takes partial";
    // The count was 1 after the full mask, so the 0x800 and 0x8000 refreshes together may add just
    // one scale refresh.
    page->RefreshWindow(0x8000, false, false);
    EXPECT_EQ(view->m_scaleRefresh.count, 2);
}

TEST_F(LayoutPage, OnlyALayoutRefreshSwitchesSidePanels) {
    AddSender(4);
    ASSERT_NE(MakePage(), nullptr);
    // The sub-view changes in the runtime data at once, but the panels stay as they are until a
    // refresh has its third argument set. Until then the hidden panel of the new sub-view is the
    // one refreshed.
    ASSERT_TRUE(GetRuntimeData()->SetDesignSubDlg(enBackupSenders));
    page->RefreshWindow(0x800, false, false);
    EXPECT_FALSE(page->GetConnectionSidePanelDlg()->isHidden());
    EXPECT_TRUE(page->GetSenderViewSidePanelDlg()->isHidden());
    EXPECT_EQ(page->GetSenderViewSidePanelDlg()->m_refresh.count, 1)
        << "the side panel of the sub-view is refreshed";
    // Mask 0 shows that the switch hangs on the layout flag and not on a mask bit.
    page->RefreshWindow(0, false, true);
    EXPECT_TRUE(page->GetConnectionSidePanelDlg()->isHidden());
    EXPECT_FALSE(page->GetSenderViewSidePanelDlg()->isHidden());
    GetRuntimeData()->SetDesignSubDlg(enSingleSenderLayout);
    page->RefreshWindow(0, false, true);
    EXPECT_FALSE(page->GetConnectionSidePanelDlg()->isHidden());
}

TEST_F(LayoutPage, TipsBarOverFibreSenders) {
    AddSender(4);
    AddSender(4);
    ASSERT_NE(MakePage(), nullptr);
    QRect rect(0, 0, 1600, 900);
    page->MoveWindow(rect);
    parent->show();
    // The group has no senders yet: a sender belongs to it only once its m_groupId holds this id.
    const QUuid group = [&] {
        Project().AddGroupInfo("G");
        return Project().GetSenderGroupID(0);
    }();
    // Fibre flags are for senders 0 and 1. The all-senders node needs both, while a sender node
    // looks at its own sender, so sender 1 being out of fibre mode does not matter there. An empty
    // group keeps the bar hidden, although no sender in it contradicts fibre mode.
    struct {
        const char* what;
        PrcTreeNodeType node;
        int group;
        int senderIndex;
        bool fibre0, fibre1;
        bool shown;
    } cases[] = {
        {"all senders in fibre mode", EnAllProcessorNode, 0, 0, true, true, true},
        {"one of all not", EnAllProcessorNode, 0, 0, true, false, false},
        {"the sender node", EnProcessorNode, 0, 0, true, false, true},
        {"an empty group", EnProcessorGroupNode, 0, 0, true, true, false},
        {"a group that is gone", EnProcessorGroupNode, 5, 0, true, true, false},
        {"a port node", EnPortNode, 0, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sender.At(0).fibre = c.fibre0;
        sender.At(1).fibre = c.fibre1;
        SelectNode(c.node, c.group, c.senderIndex);
        // Even mask 0 with both flags off works out the bar again, and it must hide as well as
        // show, since shown and hidden cases alternate at first.
        page->RefreshWindow(0, false, false);
        EXPECT_EQ(!page->GetGlobalTipsInfo()->isHidden(), c.shown);
        if (c.shown) {
            EXPECT_EQ(page->GetGlobalTipsInfo()->size(), page->GetRightWidget()->size());
        }
    }
    EXPECT_EQ(
        page->GetGlobalTipsInfo()->GetText(),
        QCoreApplication::translate("CGlobalTipsInfo", "光纤收发器模式已开启，无法进行其他操作。"));
    // A group whose senders are all in fibre mode.
    SenderAt(1)->m_groupId = group;
    sender.At(1).fibre = true;
    // Sender 1 is now the group's one member, so the node that kept the bar hidden while the group
    // was empty shows it.
    SelectNode(EnProcessorGroupNode, 0);
    page->RefreshWindow(0, false, false);
    EXPECT_FALSE(page->GetGlobalTipsInfo()->isHidden());
    // While shown, the bar follows the right-hand part's size.
    QRect smaller(0, 0, 1200, 700);
    page->MoveWindow(smaller);
    // Lets Qt deliver pending layout and resize events; the bar has to follow without another
    // RefreshWindow.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->GetGlobalTipsInfo()->size(), page->GetRightWidget()->size());
    EXPECT_LT(page->GetRightWidget()->width(), 1600 - 260);
}

TEST_F(LayoutPage, TipsButtonStopsAtTheFirstFailure) {
    for (int i = 0; i < 4; ++i) AddSender(4);
    ASSERT_NE(MakePage(), nullptr);
    // Layer deletions are recorded in the same list as the sender calls, so one comparison checks
    // the order across both interfaces.
    CRecordingLayerDeletion layers(&sender.calls);
    layout::g_pFeedstageLogic = &layers;
    // Sender 1 alone is out of fibre mode and must be skipped. Sender 3 then fails its mode
    // change, after 0 and 2 have gone through.
    for (int i = 0; i < 4; ++i) sender.At(i).fibre = i != 1;
    sender.At(3).deviceModeResult = 0x80000008;
    SelectNode(EnAllProcessorNode);
    QStringList shown;
    // The hook answers the message box in place of a user and keeps its text.
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        box->Answer(CMB_Ok);
    });
    // The button's number arrives as the second argument of SetDeviceMode: 1 here, 0 in the next
    // click.
    emit page->GetGlobalTipsInfo()->ButtonClicked(1);
    CCustomMessageBox::SetShowHook(nullptr);
    // Each sender is finished, mode, layers and save, before the next begins. The failure at
    // sender 3 ends the run with no layer deletion or save for it, and senders 0 and 2 are not
    // switched back.
    EXPECT_EQ(sender.calls,
              QStringList({"SetDeviceMode(0,1)", "DeleteAllSignalLayers(0)", "SaveParamToSender(0)",
                           "SetDeviceMode(2,1)", "DeleteAllSignalLayers(2)", "SaveParamToSender(2)",
                           "SetDeviceMode(3,1)"}));
    // CloseLayoutGlobals does not reset this pointer, and the object is local to the test. The
    // later clicks run without it, so their lists hold no layer deletions.
    layout::g_pFeedstageLogic = nullptr;
    EXPECT_EQ(shown, QStringList{QCoreApplication::translate("CLayout", "保存失败。")});
    // A failed run asks the host for no refresh, though two senders were already switched.
    EXPECT_TRUE(host.refreshes.isEmpty());

    sender.calls.clear();
    sender.At(3).deviceModeResult = 0;
    Project().SetCurrentSender(1);
    SelectNode(EnProcessorNode, 0, 1);
    emit page->GetGlobalTipsInfo()->ButtonClicked(0);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(1,0)", "SaveParamToSender(1)"}))
        << "a sender node is switched whatever its mode";
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});

    // A group: its fibre senders only, in index order.
    Project().AddGroupInfo("G");
    const QUuid group = Project().GetSenderGroupID(0);
    // Sender 1 is a member outside fibre mode and sender 2 is in fibre mode but no member, so only
    // 0 and 3 are left to switch.
    for (int i : {0, 1, 3}) SenderAt(i)->m_groupId = group;
    sender.calls.clear();
    // Drops the refresh of the previous click, which Masks() would otherwise still list.
    host.refreshes.clear();
    SelectNode(EnProcessorGroupNode, 0);
    emit page->GetGlobalTipsInfo()->ButtonClicked(1);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(0,1)", "SaveParamToSender(0)",
                                         "SetDeviceMode(3,1)", "SaveParamToSender(3)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
}

}  // namespace

// The language switch builds the pages again; the canvas of the new page is
// drawn at the zoom the tool bar shows, not at 100 %.
TEST_F(LayoutPage, APageBuiltAgainDrawsAtTheZoomShown) {
    ASSERT_NE(MakePage(), nullptr);
    parent->show();
    page->GetConnectionViewDlg()->SetScale(0.34f);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_EQ(page->GetToolBarDlg()->ZoomBox()->text(), "34%");
    // The scale is set only on the first page, so the second can show 34% only from a value that
    // outlives the widget.
    delete page;
    ASSERT_NE(MakePage(), nullptr);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_EQ(page->GetToolBarDlg()->ZoomBox()->text(), "34%");
    const QTransform t = page->GetConnectionViewDlg()->GetViewArea()->transform();
    // The tool bar text alone would not reveal a canvas still drawn at 1.0. The tolerance covers
    // the rounding of 0.34f, which is far below 1e-6.
    EXPECT_NEAR(t.m11(), 0.34, 1e-6);
    EXPECT_NEAR(t.m22(), 0.34, 1e-6);
}
