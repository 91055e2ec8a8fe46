// The page module's entry and the page widget: panes and their sizes, the
// refresh routing by mask, the side panel's visibility, the fibre-mode tips
// bar and its device-mode buttons, and a grab of the panes.
#include <QCoreApplication>
#include <QLabel>
#include <QSplitter>
#include <QTest>

#include "GlobalTipsInfo.h"
#include "Monitor/MonitorData.h"
#include "MonitorMainViewDlg.h"
#include "MonitorSidePanelDlg.h"
#include "MonitorToolBarDlg.h"
#include "MonitorTreeDlg.h"
#include "MonitoringFixture.h"

using namespace monitoringtest;

namespace {

class MonitoringPage : public CMonitoringFixture {
protected:
    // Needs MakePage first. The rectangle matches the parent's size from SetUp, and the parent has
    // to be shown too, since a child counts as visible only when its ancestors are.
    void Show() {
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        parent->show();
    }
    // Refresh counts of tree, side panel, tool bar and main view.
    QList<int> Counts() const {
        return {page->GetTreeDlg()->RefreshCount(), page->GetSidePanelDlg()->RefreshCount(),
                page->GetToolBarDlg()->RefreshCount(), page->GetMainViewDlg()->RefreshCount()};
    }
};

TEST_F(MonitoringPage, EntryRefusesNullsAndKeepsOneFace) {
    // SetUp has already stored the host here. Clearing it lets the check below notice a refused
    // call that stores its argument.
    monitoring::g_pIQuarvelindLabel = nullptr;
    // A marker address that is only compared, never dereferenced. Starting from null would not
    // tell "left alone" from "set to null".
    auto* const untouched = reinterpret_cast<IFenxLabel*>(0x10);
    IFenxLabel* out = untouched;
    EXPECT_FALSE(Monitoring_Init(nullptr, &out));
    EXPECT_EQ(out, untouched);
    EXPECT_FALSE(Monitoring_Init(&host, nullptr));
    EXPECT_EQ(monitoring::g_pIQuarvelindLabel, nullptr) << "a refused call stores nothing";
    EXPECT_EQ(monitoring::g_pLabelMonitoring, nullptr);

    // Called directly rather than through MakePage, so that the pointers the entry fetched can be
    // checked before Bind puts the fakes in.
    ASSERT_TRUE(Monitoring_Init(&host, &out));
    auto* widget = dynamic_cast<CMonitoring*>(out);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), parent.get());
    EXPECT_EQ(monitoring::g_pProjectData, GetProjectData());
    EXPECT_EQ(monitoring::g_pMonitorData, GetMonitorData());
    EXPECT_EQ(static_cast<IMonitorRefreshWnd*>(widget)->GetWnd(), widget);

    // A second call with another host stores it and fetches nothing again.
    Bind();
    CRecordingHost other;
    IFenxLabel* second = nullptr;
    // The fakes are bound at this point, so a second fetch would replace them and the pointer
    // checks below would fail.
    ASSERT_TRUE(Monitoring_Init(&other, &second));
    EXPECT_EQ(second, out);
    EXPECT_EQ(monitoring::g_pIQuarvelindLabel, &other);
    EXPECT_EQ(monitoring::g_pSenderLogic, &sender) << "the globals are not fetched again";
    EXPECT_EQ(monitoring::g_pMonitorLogic, &monitor);
    EXPECT_TRUE(monitor.bound.isEmpty()) << "bound once, at creation";
    // The other host is a local and ends with this body, before TearDown destroys the page, so the
    // global must not keep pointing at it.
    monitoring::g_pIQuarvelindLabel = &host;
}

TEST_F(MonitoringPage, PanesAndTheirPlaces) {
    ASSERT_NE(MakePage(), nullptr);
    EXPECT_EQ(page->windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    EXPECT_TRUE(page->hasMouseTracking());
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(18, 18, 18));
    QSplitter* splitter = page->GetSplitter();
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), page->GetTreeDlg());
    EXPECT_EQ(splitter->widget(1), page->GetRightWidget());
    EXPECT_EQ(splitter->handleWidth(), 1);
    EXPECT_FALSE(splitter->childrenCollapsible());
    // QSplitter keeps its stretch factors in the children's size policies, so the 1 to 20 split is
    // read from there.
    EXPECT_EQ(splitter->widget(0)->sizePolicy().horizontalStretch(), 1);
    EXPECT_EQ(splitter->widget(1)->sizePolicy().horizontalStretch(), 20);
    EXPECT_EQ(page->GetTreeDlg()->minimumWidth(), 250);
    EXPECT_EQ(page->GetTreeDlg()->maximumWidth(), 500);
    // Equal minimum and maximum fix the height at 37; the side panel's width is fixed at 65 in the
    // same way. The tree may range from 250 to 500.
    EXPECT_EQ(page->GetToolBarDlg()->minimumHeight(), 37);
    EXPECT_EQ(page->GetToolBarDlg()->maximumHeight(), 37);
    EXPECT_EQ(page->GetSidePanelDlg()->minimumWidth(), 65);
    EXPECT_EQ(page->GetSidePanelDlg()->maximumWidth(), 65);
    EXPECT_EQ(page->GetGlobalTipsInfo()->parentWidget(), page->GetRightWidget());
    EXPECT_TRUE(page->GetGlobalTipsInfo()->isHidden());

    AddSender();
    // The side panel shows only for a sender or port node, and the positions measured below need
    // it in the layout.
    SelectNode(EnProcessorNode);
    page->RefreshWindow(0, false, false);
    Show();
    // Tool bar over the main view, the side panel at its right, the whole
    // right-hand part right of the tree.
    const QPoint bar = page->GetToolBarDlg()->mapTo(page, QPoint(0, 0));
    const QPoint view = page->GetMainViewDlg()->mapTo(page, QPoint(0, 0));
    const QPoint side = page->GetSidePanelDlg()->mapTo(page, QPoint(0, 0));
    // A lower bound only, as the tree may be wider than its minimum of 250.
    EXPECT_GE(bar.x(), 250);
    // The tool bar's 37 pixels plus a gap of 1: a bar at y 0 puts the view at y 38.
    EXPECT_EQ(view.y(), bar.y() + 37 + 1);
    EXPECT_EQ(side.x() + 65, 1600);
    // The side panel starts at 1600 - 65 = 1535, so the view's width has to end at 1534, leaving
    // the same gap of 1.
    EXPECT_EQ(view.x() + page->GetMainViewDlg()->width() + 1, side.x());
    page->InterShowWindow(false);
    EXPECT_TRUE(page->isHidden());
}

TEST_F(MonitoringPage, RefreshRoutingByMask) {
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    // A node that hides the side panel would leave its count at 0 in the 0x800 and 0xFFFFFFFF
    // rows.
    SelectNode(EnProcessorNode);
    // Single bits each reach one pane, and 0x5000 is 0x1000 and 0x4000 together, reaching two. The
    // bits 0x8000 and 0x400 refresh no pane.
    struct {
        uint32_t mask;
        QList<int> added;  // tree, side panel, tool bar, main view
    } cases[] = {
        {0x10000, {1, 0, 0, 0}}, {0x800, {0, 1, 0, 0}},      {0x1000, {0, 0, 1, 0}},
        {0x4000, {0, 0, 0, 1}},  {0x5000, {0, 0, 1, 1}},     {0x8000, {0, 0, 0, 0}},
        {0x400, {0, 0, 0, 0}},   {0xFFFFFFFF, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // Counts keep growing through the test, so each row is judged by its difference from here.
        const QList<int> before = Counts();
        page->RefreshWindow(c.mask, false, false);
        QList<int> added;
        for (int i = 0; i < 4; ++i) added << Counts()[i] - before[i];
        EXPECT_EQ(added, c.added);
    }
    page->RefreshWindow(0xFFFFFFFF, false, false);
    // Counts can't show order, so the stamps are compared: in one full refresh the tree comes
    // first, then side panel, tool bar and main view.
    EXPECT_LT(page->GetTreeDlg()->RefreshStamp(), page->GetSidePanelDlg()->RefreshStamp());
    EXPECT_LT(page->GetSidePanelDlg()->RefreshStamp(), page->GetToolBarDlg()->RefreshStamp());
    EXPECT_LT(page->GetToolBarDlg()->RefreshStamp(), page->GetMainViewDlg()->RefreshStamp());

    // The monitoring logic's refresh is a full one.
    const QList<int> before = Counts();
    static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Counts()[i], before[i] + 1);
}

// An alert mail that could not be sent is named under the tool bar after the
// monitoring logic's refresh, until one goes or the user clicks it away.
TEST_F(MonitoringPage, AMailThatDidNotGoIsShownUnderTheToolBar) {
    ASSERT_NE(MakePage(), nullptr);
    // Must come before the isVisible checks, which fail for any widget whose parents are not
    // shown.
    Show();
    QLabel* notice = page->GetMailNotice();
    EXPECT_TRUE(notice->isHidden());
    const QString text = "09:30:05  报警邮件未能发送：邮件服务器没有及时应答。";
    // This only stores the text; the notice changes at the refresh that follows.
    GetMonitorData()->SetMailFailure(text);
    static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), text);
    const QPoint bar = page->GetToolBarDlg()->mapTo(page, QPoint(0, 0));
    EXPECT_EQ(notice->mapTo(page, QPoint(0, 0)).y(), bar.y() + 37 + 1);
    // A later mail went: gone with the next refresh.
    GetMonitorData()->SetMailFailure(QString());
    static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
    EXPECT_TRUE(notice->isHidden());
    // Clicked: closed, and not shown again by a refresh.
    GetMonitorData()->SetMailFailure(text);
    // The notice is brought up by a refresh through RefreshWindow as well, not just by the
    // monitoring logic's call.
    page->RefreshWindow(0xFFFFFFFF, false, false);
    ASSERT_TRUE(notice->isVisible());
    QTest::mouseClick(notice, Qt::LeftButton);
    EXPECT_TRUE(notice->isHidden());
    // The click also empties the stored text. Hiding the label alone would let the next refresh
    // bring it back.
    EXPECT_TRUE(GetMonitorData()->GetMailFailure().isEmpty());
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(MonitoringPage, SidePanelOnlyForASenderAndHiddenItIsNotRefreshed) {
    AddSender();
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    // With both senders in fibre mode, the tips bar's state in the rows below depends on the node
    // type alone.
    sender.At(0).fibre = sender.At(1).fibre = true;
    struct {
        PrcTreeNodeType node;
        bool shown;
    } cases[] = {{EnAllProcessorNode, false},
                 {EnProcessorGroupNode, false},
                 {EnProcessorNode, true},
                 {EnPortNode, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.node));
        SelectNode(c.node);
        const int side = page->GetSidePanelDlg()->RefreshCount();
        const int tree = page->GetTreeDlg()->RefreshCount();
        // 0x8000 touches no child yet sets the panel's visibility and the tips bar.
        page->GetGlobalTipsInfo()->hide();
        // The bar was hidden just before, so if it shows afterwards this call did it and not an
        // earlier row.
        page->RefreshWindow(0x8000, false, false);
        // The parent is never shown in this test, so isVisible would be false throughout; isHidden
        // tells whether the panel itself was hidden.
        EXPECT_EQ(!page->GetSidePanelDlg()->isHidden(), c.shown);
        EXPECT_EQ(page->GetTreeDlg()->RefreshCount(), tree);
        EXPECT_EQ(page->GetSidePanelDlg()->RefreshCount(), side);
        // Comes out as true, false, true, false for the four rows. It relies on EnPortNode having
        // a higher enum value than EnProcessorNode.
        EXPECT_EQ(!page->GetGlobalTipsInfo()->isHidden(),
                  c.node <= EnProcessorNode && c.node != EnProcessorGroupNode)
            << "tips for all senders and for the sender, not for the empty group";
        page->RefreshWindow(0xFFFFFFFF, false, false);
        // The 0x8000 call added nothing, so the count taken before it still serves as the base:
        // one more for the sender and port nodes, unchanged for the other two.
        EXPECT_EQ(page->GetSidePanelDlg()->RefreshCount(), side + (c.shown ? 1 : 0));
    }
}

TEST_F(MonitoringPage, TipsBarOverFibreSenders) {
    ASSERT_NE(MakePage(), nullptr);
    Show();
    SelectNode(EnAllProcessorNode);
    // "All senders are in fibre mode" would hold trivially for no senders, so the empty case is
    // checked before any are added.
    page->RefreshWindow(0, false, false);
    EXPECT_TRUE(page->GetGlobalTipsInfo()->isHidden()) << "an empty project";
    AddSender();
    AddSender();
    Project().AddGroupInfo("G");
    // Each row sets both fibre flags, the grouping and the selection, so no row depends on the one
    // before. Sender 0 never joins the group: in "a group all in fibre mode" its flag is false,
    // yet the bar shows because sender 1 is the only member.
    struct {
        const char* what;
        PrcTreeNodeType node;
        int senderIndex;
        bool fibre0, fibre1, grouped1;
        bool shown;
    } cases[] = {
        {"all senders in fibre mode", EnAllProcessorNode, 0, true, true, false, true},
        {"one of all not", EnAllProcessorNode, 0, true, false, false, false},
        {"the sender node", EnProcessorNode, 0, true, false, false, true},
        {"the other sender node", EnProcessorNode, 1, true, false, false, false},
        {"an empty group", EnProcessorGroupNode, 0, true, true, false, false},
        {"a group all in fibre mode", EnProcessorGroupNode, 0, false, true, true, true},
        {"a group not in fibre mode", EnProcessorGroupNode, 0, true, false, true, false},
        {"a port node", EnPortNode, 0, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sender.At(0).fibre = c.fibre0;
        sender.At(1).fibre = c.fibre1;
        // A null id takes sender 1 out of the group again after a row that put it in.
        SenderAt(1)->m_groupId = c.grouped1 ? Project().GetSenderGroupID(0) : QUuid();
        SelectNode(c.node, 0, c.senderIndex);
        page->RefreshWindow(0, false, false);
        EXPECT_EQ(!page->GetGlobalTipsInfo()->isHidden(), c.shown);
        if (c.shown) {
            EXPECT_EQ(page->GetGlobalTipsInfo()->size(), page->GetRightWidget()->size())
                << "over tool bar, main view and side panel";
        }
    }
    // The bar follows a resize of the right-hand part while it shows.
    SelectNode(EnProcessorNode, 0, 0);
    sender.At(0).fibre = true;
    page->RefreshWindow(0, false, false);
    parent->resize(1400, 800);
    QRect smaller(0, 0, 1400, 800);
    page->MoveWindow(smaller);
    // Layout work is posted to the event loop, so the panes reach their new sizes only once it has
    // run.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->GetGlobalTipsInfo()->size(), page->GetRightWidget()->size());
    // Also when only the right-hand part changes size (the splitter moved).
    page->GetRightWidget()->resize(page->GetRightWidget()->width() - 40,
                                   page->GetRightWidget()->height());
    // No event processing is needed here: resizing a visible widget delivers its resize event at
    // once, and the bar has to follow within that call.
    EXPECT_EQ(page->GetGlobalTipsInfo()->size(), page->GetRightWidget()->size());
}

TEST_F(MonitoringPage, TipsButtonsSwitchTheSendersAndStopAtAFailure) {
    for (int i = 0; i < 4; ++i) AddSender();
    ASSERT_NE(MakePage(), nullptr);
    // Sender 1 is the one not in fibre mode, so the all-senders node must pass over it.
    for (int i = 0; i < 4; ++i) sender.At(i).fibre = i != 1;
    // The failure sits on the last sender, so senders 0 and 2 are completed before the run stops.
    sender.At(3).deviceModeResult = 0x80000008;
    SelectNode(EnAllProcessorNode);
    QStringList shown;
    // Answers each box with Ok, so that none waits for a user, and keeps its text for the check
    // below.
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        box->Answer(CMB_Ok);
    });
    // The signal is emitted directly in place of a click. Its argument is handed on as the mode: 1
    // here gives SetDeviceMode(0,1).
    emit page->GetGlobalTipsInfo()->ButtonClicked(1);
    // Both kinds of call share one list, which shows that the mode is set before the save, sender
    // by sender. Sender 3 fails at the mode and is not saved.
    EXPECT_EQ(sender.calls,
              QStringList({"SetDeviceMode(0,1)", "SaveParamToSender(0)", "SetDeviceMode(2,1)",
                           "SaveParamToSender(2)", "SetDeviceMode(3,1)"}));
    // Sender 3 is missing here too: layers are deleted only for a sender whose mode change
    // succeeded.
    EXPECT_EQ(feedstage.calls,
              QStringList({"DeleteAllSignalLayers(0)", "DeleteAllSignalLayers(2)"}));
    EXPECT_EQ(shown, QStringList{QCoreApplication::translate("CMonitoring", "保存失败。")});
    EXPECT_TRUE(host.refreshes.isEmpty()) << "a failure asks for no refresh";

    // The fakes only append, so the first run's entries have to go before the second is compared.
    sender.calls.clear();
    feedstage.calls.clear();
    // Sender 1 is the one skipped above; selected by itself it is switched although it isn't in
    // fibre mode.
    SelectNode(EnProcessorNode, 0, 1);
    emit page->GetGlobalTipsInfo()->ButtonClicked(0);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(1,0)", "SaveParamToSender(1)"}))
        << "a sender node is switched whatever its mode";
    EXPECT_EQ(feedstage.calls, QStringList{"DeleteAllSignalLayers(1)"});
    // Exactly one refresh, with the full mask. An assertion, because the next check reads entry 0
    // and needs it to exist.
    ASSERT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    EXPECT_FALSE(host.refreshes[0].partial || host.refreshes[0].relayed ||
                 host.refreshes[0].layout);
}

// A group node switches only its members that output to fibre.
TEST_F(MonitoringPage, TipsButtonsOnAGroupSwitchItsFibreMembersOnly) {
    for (int i = 0; i < 4; ++i) AddSender();
    ASSERT_NE(MakePage(), nullptr);
    Project().AddGroupInfo("G");
    const QUuid group = Project().GetSenderGroupID(0);
    // Members are senders 0, 1 and 2, while fibre mode is on for 0, 2 and 3. Only 0 and 2 meet
    // both conditions.
    for (int i = 0; i < 3; ++i) SenderAt(i)->m_groupId = group;
    for (int i = 0; i < 4; ++i) sender.At(i).fibre = i != 1;
    SelectNode(EnProcessorGroupNode, 0);
    emit page->GetGlobalTipsInfo()->ButtonClicked(1);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(0,1)", "SaveParamToSender(0)",
                                         "SetDeviceMode(2,1)", "SaveParamToSender(2)"}))
        << "sender 1 is not in fibre mode, sender 3 is outside the group";
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
}

// The painted page: the tree's dark pane at the left, the tool bar strip
// (40, 40, 40) over the main view (30, 30, 30), the side panel (40, 40, 40)
// at the right edge; with the tips bar shown the right part is covered.
TEST_F(MonitoringPage, GrabShowsThePanes) {
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    SelectNode(EnProcessorNode);
    Show();
    page->RefreshWindow(0xFFFFFFFF, false, false);
    QCoreApplication::processEvents();
    const QImage shot = page->grab().toImage();
    // Maps a point in a pane to the page and reads it from the grab. That holds where one widget
    // unit is one image pixel. QColor ignores the alpha of such a pixel value, so it compares
    // equal to an opaque colour.
    auto at = [&](QWidget* w, int x, int y) {
        return QColor(shot.pixel(w->mapTo(page, QPoint(x, y))));
    };
    QWidget* bar = page->GetToolBarDlg();
    QWidget* view = page->GetMainViewDlg();
    QWidget* side = page->GetSidePanelDlg();
    // Each sampled point has to lie on plain background; a control placed there would change the
    // colour read.
    EXPECT_EQ(at(bar, bar->width() - 200, 1), QColor(40, 40, 40));
    // The selected sender's receiving-card grid, empty.
    EXPECT_EQ(at(view, view->width() / 2, view->height() / 2), QColor(17, 17, 17));
    EXPECT_EQ(at(side, 2, side->height() - 20), QColor(40, 40, 40));

    sender.At(0).fibre = true;
    // Mask 0 refreshes no pane but still updates the tips bar, which is all that has to change
    // here.
    page->RefreshWindow(0, false, false);
    QCoreApplication::processEvents();
    const QImage covered = page->grab().toImage();
    const QPoint mid = view->mapTo(page, QPoint(view->width() / 2, view->height() / 2));
    // The same point read (17, 17, 17) in the first grab, so the difference comes from the bar.
    // Its own colour is left open.
    EXPECT_NE(QColor(covered.pixel(mid)), QColor(17, 17, 17)) << "the tips bar lies over the view";
}

}  // namespace
