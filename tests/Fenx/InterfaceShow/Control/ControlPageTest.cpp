// The page module's entry and the page widget: its parts and their sizes,
// the refresh of tree, tool bar and main view, the fibre-mode tip bar and its
// device-mode buttons, and a grab of the panels under the tab bar.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollArea>
#include <QSplitter>

#include "BaseWidget.h"
#include "ControlFixture.h"
#include "ControlToolBar.h"
#include "CustomLabel.h"
#include "CustomScrollArea.h"
#include "GlobalTipsInfo.h"
#include "MainView.h"

using namespace controltest;

namespace {

// Writes the selection straight into the runtime data, so these tests need no tree node to click,
// and drives the page through RefreshWindow or the tip bar's ButtonClicked signal.
class ControlPage : public CControlFixture {
protected:
    // Events are processed at the end so that pending layout and resize events have arrived before
    // a test reads geometry.
    void Show() {
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        parent->show();
        QCoreApplication::processEvents();
    }
    void SelectNode(PrcTreeNodeType type, int group = 0, int senderIndex = 0) {
        SNodeSelect node;
        node.nodeType = type;
        node.nodeGroupIndex = group;
        node.nodeSenderIndex = senderIndex;
        // A sender node is described in two places, the project's current sender and the node
        // record, so both get the same index. The other kinds leave the current sender as it was.
        if (type == EnProcessorNode) Project().SetCurrentSender(senderIndex);
        GetRuntimeData()->SetCurSelectNode(node);
    }
    // Asks isHidden rather than isVisible, because isVisible is also false while a parent window
    // has not been shown.
    bool TipsShown() const { return !page->GetTipsInfo()->isHidden(); }
};

TEST_F(ControlPage, EntryRefusesNullsAndKeepsOneFace) {
    // SetUp has already stored a host, so it is cleared here; otherwise a refused call that stored
    // one could go unnoticed.
    control::g_pIQuarvelindLabel = nullptr;
    // A made-up address that is compared but never dereferenced. It shows that a refused call
    // leaves the output alone instead of writing nullptr to it.
    auto* const untouched = reinterpret_cast<IFenxLabel*>(0x10);
    IFenxLabel* out = untouched;
    EXPECT_FALSE(Control_Init(nullptr, &out));
    EXPECT_EQ(out, untouched);
    EXPECT_FALSE(Control_Init(&host, nullptr));
    EXPECT_EQ(control::g_pIQuarvelindLabel, nullptr) << "a refused call stores nothing";
    EXPECT_EQ(control::g_pLabelControl, nullptr);

    ASSERT_TRUE(Control_Init(&host, &out));
    auto* widget = dynamic_cast<CControl*>(out);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(control::g_pLabelControl, widget);
    EXPECT_EQ(widget->parentWidget(), parent.get());
    EXPECT_EQ(control::g_pProjectData, GetProjectData());
    EXPECT_EQ(control::g_pRuntimeData, GetRuntimeData());
    EXPECT_EQ(Data().GetTreeView(), widget->GetTreeView());

    // With the fakes back in place, a second fetch of the globals would replace &sender, which the
    // check after the second call would notice.
    Bind();
    CRecordingHost other;
    IFenxLabel* second = nullptr;
    ASSERT_TRUE(Control_Init(&other, &second));
    EXPECT_EQ(second, out);
    EXPECT_EQ(control::g_pIQuarvelindLabel, &other);
    EXPECT_EQ(control::g_pSenderLogic, &sender) << "the globals are not fetched again";
    // The second host is a local of this test, so the global is turned back to the fixture's host
    // before that local goes out of scope.
    control::g_pIQuarvelindLabel = &host;
    // Deleting the page by hand takes it out of its parent's children, so TearDown does not delete
    // it again. The page's end has to clear both pointers to it, or they would dangle.
    delete widget;
    EXPECT_EQ(control::g_pLabelControl, nullptr);
    EXPECT_EQ(Data().GetTreeView(), nullptr);
}

TEST_F(ControlPage, PartsAndTheirPlaces) {
    ASSERT_NE(MakePage(), nullptr);
    EXPECT_EQ(page->windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(18, 18, 18));
    QSplitter* splitter = page->GetSplitter();
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), page->GetTreeView());
    EXPECT_EQ(splitter->widget(1), page->GetRightWidget());
    EXPECT_EQ(splitter->handleWidth(), 1);
    EXPECT_FALSE(splitter->childrenCollapsible());
    // QSplitter keeps a stretch factor in the widget's size policy, which is where it can be read
    // back.
    EXPECT_EQ(splitter->widget(0)->sizePolicy().horizontalStretch(), 10);
    EXPECT_EQ(splitter->widget(1)->sizePolicy().horizontalStretch(), 90);
    EXPECT_EQ(page->GetTreeView()->minimumWidth(), 250);
    EXPECT_EQ(page->GetRightWidget()->minimumWidth(), 900);
    EXPECT_EQ(page->GetToolBar()->height(), 37);
    EXPECT_EQ(page->GetToolBar()->maximumHeight(), 37);
    EXPECT_EQ(page->GetMainView()->minimumSize(), QSize(1230, 750));
    EXPECT_EQ(page->GetScrollArea()->widget(), page->GetMainView());
    EXPECT_TRUE(page->GetScrollArea()->widgetResizable());
    EXPECT_EQ(page->GetTipsInfo()->parentWidget(), page->GetRightWidget());
    EXPECT_TRUE(page->GetTipsInfo()->isHidden());
    Show();
    // The two minimum widths and the handle need 250 + 900 + 1 = 1151 pixels, so a page 1600 wide
    // can satisfy both.
    EXPECT_GE(page->GetTreeView()->width(), 250);
    EXPECT_GE(page->GetRightWidget()->width(), 900);
    // Both corners are mapped to the page, since positions relative to different parents could not
    // be compared.
    const QPoint bar = page->GetToolBar()->mapTo(page, QPoint(0, 0));
    const QPoint area = page->GetScrollArea()->mapTo(page, QPoint(0, 0));
    EXPECT_EQ(area.y(), bar.y() + 37) << "the scroll area right under the tool bar";
    // Key presses stop at the page.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(page, &press);
    page->InterShowWindow(false);
    EXPECT_TRUE(page->isHidden());
}

TEST_F(ControlPage, TreeOnlyOnItsBitToolBarAndViewAlways) {
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    Show();
    page->RefreshWindow(0xFFFFFFFF, false, false);
    CProcessorTreeWidget* tree = page->GetTreeView()->GetTreeWidget();
    EXPECT_EQ(tree->GetRootNode()->childCount(), 1);
    AddSender();
    // The tool bar and the view follow the selection; the tree is not rebuilt.
    sender.typeName = "Verrandel";
    // Hidden by hand as a marker: its return proves that the main view was refreshed although the
    // mask lacks the tree's bit.
    page->GetMainView()->GetWidgetByID(0)->hide();
    // 0x4000 does not contain 0x10000, so the tree still has one child while the project holds two
    // senders. The refresh with 0x10000 below brings the second one in.
    page->RefreshWindow(0x4000, false, false);
    EXPECT_EQ(tree->GetRootNode()->childCount(), 1);
    EXPECT_EQ(page->GetToolBar()->GetProcessorLabel()->isHidden(), false);
    EXPECT_FALSE(page->GetMainView()->GetWidgetByID(0)->isHidden()) << "the view refreshed";
    page->RefreshWindow(0x10000, false, false);
    EXPECT_EQ(tree->GetRootNode()->childCount(), 2);
}

TEST_F(ControlPage, TipBarForFibreSenders) {
    // The empty group is added first and gets index 0, so group A is index 1 in the table below.
    // Senders 0 and 1 belong to A, sender 2 to no group.
    const QUuid empty = AddGroup("empty");
    const QUuid a = AddGroup("A");
    AddSender(a);
    AddSender(a);
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    Show();
    // The root shows the bar when all three senders are in fibre mode, so {true, true, false}
    // hides it. The same flags show it for group 1, whose members are senders 0 and 1. Group 0 has
    // no members, and having none outside fibre mode must not count as a match. A sender node
    // looks at its own sender, and port and signal nodes show no bar even with all three in fibre
    // mode.
    struct {
        PrcTreeNodeType node;
        int group, senderIndex;
        QList<bool> fibre;
        bool shown;
    } cases[] = {
        {EnAllProcessorNode, 0, 0, {true, true, false}, false},
        {EnAllProcessorNode, 0, 0, {true, true, true}, true},
        {EnProcessorGroupNode, 1, 0, {true, true, false}, true},
        {EnProcessorGroupNode, 0, 0, {true, true, true}, false},
        {EnProcessorNode, 0, 2, {false, false, true}, true},
        {EnProcessorNode, 0, 1, {false, false, true}, false},
        {EnPortNode, 0, 0, {true, true, true}, false},
        {EnSignalNode, 0, 0, {true, true, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("node %1 group %2 sender %3")
                         .arg(c.node)
                         .arg(c.group)
                         .arg(c.senderIndex)
                         .toStdString());
        for (int i = 0; i < 3; ++i) sender.At(i).fibre = c.fibre[i];
        SelectNode(c.node, c.group, c.senderIndex);
        // The mask is 0, so the bar's state has to be worked out on a refresh with no bit set.
        page->RefreshWindow(0, false, false);
        EXPECT_EQ(TipsShown(), c.shown);
        // Checked for hidden cases too: a refresh sizes the bar whether or not it shows it.
        EXPECT_EQ(page->GetTipsInfo()->size(), page->GetRightWidget()->size());
    }
    Q_UNUSED(empty);
}

// A shown tip bar keeps covering the right-hand part when the page or the
// right-hand part alone is resized; a hidden one is left at the size of the last refresh.
TEST_F(ControlPage, AShownTipBarFollowsTheRightHandSize) {
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    Show();
    sender.At(0).fibre = true;
    SelectNode(EnProcessorNode, 0, 0);
    page->RefreshWindow(0, false, false);
    ASSERT_TRUE(TipsShown());
    QRect wider(0, 0, 1800, 1000);
    page->MoveWindow(wider);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->GetTipsInfo()->size(), page->GetRightWidget()->size());
    // The splitter handle dragged: the right-hand part alone is resized.
    const QList<int> sizes = page->GetSplitter()->sizes();
    // The 100 pixels move from one side to the other, so the sum stays the same and QSplitter has
    // nothing to rescale. The right part must also stay above its minimum width of 900, or the
    // exact width check below would not hold.
    page->GetSplitter()->setSizes({sizes[0] + 100, sizes[1] - 100});
    QCoreApplication::processEvents();
    const QSize right = page->GetRightWidget()->size();
    EXPECT_EQ(right.width(), sizes[1] - 100);
    EXPECT_EQ(page->GetTipsInfo()->size(), right);

    sender.At(0).fibre = false;
    // This refresh hides the bar while the right part still has the size in right, which is
    // therefore the size the bar must keep.
    page->RefreshWindow(0, false, false);
    ASSERT_FALSE(TipsShown());
    QRect narrower(0, 0, 1500, 850);
    page->MoveWindow(narrower);
    QCoreApplication::processEvents();
    // Makes sure the right part really changed size; without that the next check would pass
    // without proving anything.
    EXPECT_NE(page->GetRightWidget()->size(), right);
    EXPECT_EQ(page->GetTipsInfo()->size(), right) << "hidden, it keeps its size";
}

// With no senders at all, the condition "all in fibre mode" holds trivially, so the root needs
// this case of its own.
TEST_F(ControlPage, NoSendersNoTipBar) {
    ASSERT_NE(MakePage(), nullptr);
    SelectNode(EnAllProcessorNode);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_TRUE(page->GetTipsInfo()->isHidden());
}

TEST_F(ControlPage, DeviceModeButtonsSwitchTheFibreSenders) {
    for (int i = 0; i < 3; ++i) AddSender();
    ASSERT_NE(MakePage(), nullptr);
    for (int i = 0; i < 3; ++i) sender.At(i).fibre = true;
    SelectNode(EnAllProcessorNode);
    // Drops refreshes recorded while the page was being set up, so that the masks below come from
    // the button alone.
    host.refreshes.clear();
    emit page->GetTipsInfo()->ButtonClicked(1);
    // The number in the signal arrives as the device mode. Each sender is switched and saved
    // before the next one is touched, which is what leaves a clear state when a later one fails.
    EXPECT_EQ(sender.calls,
              QStringList({"SetDeviceMode(0,1)", "SaveParamToSender(0)", "SetDeviceMode(1,1)",
                           "SaveParamToSender(1)", "SetDeviceMode(2,1)", "SaveParamToSender(2)"}));
    EXPECT_EQ(feedstage.calls, QStringList({"DeleteAllSignalLayers(0)", "DeleteAllSignalLayers(1)",
                                            "DeleteAllSignalLayers(2)"}));
    // One refresh for the whole run, not one per sender.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});

    // The second fails: "保存失败。", the third is left alone, no refresh.
    sender.calls.clear();
    host.refreshes.clear();
    // A non-zero result makes the switch count as failed.
    sender.At(1).deviceModeResult = 5;
    QStringList shown;
    // The box is answered inside the hook, so the emit below returns without waiting for a click,
    // and the checks can follow directly.
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        box->Answer(CMB_Ok);
    });
    emit page->GetTipsInfo()->ButtonClicked(0);
    // Sender 0 was switched and saved before the failure and is not switched back. Sender 1 is not
    // saved, because the save follows a successful switch.
    EXPECT_EQ(sender.calls,
              QStringList({"SetDeviceMode(0,0)", "SaveParamToSender(0)", "SetDeviceMode(1,0)"}));
    // The expected text goes through translate with the page's context, so the comparison also
    // holds when a translation is loaded.
    EXPECT_EQ(shown, QStringList{QCoreApplication::translate("CControl", "保存失败。")});
    EXPECT_TRUE(host.refreshes.isEmpty());
}

// A group's buttons switch only its members in fibre-converter mode; a
// fibre sender outside the group is left alone.
TEST_F(ControlPage, GroupDeviceModeSwitchesItsFibreMembersOnly) {
    const QUuid a = AddGroup("A");
    AddSender(a);
    AddSender(a);
    AddSender(a);
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    // Senders 0 to 2 form the group. Sender 1 is a member without fibre mode and sender 3 a fibre
    // sender outside, so exactly 0 and 2 may be switched.
    const bool fibre[] = {true, false, true, true};
    for (int i = 0; i < 4; ++i) sender.At(i).fibre = fibre[i];
    SelectNode(EnProcessorGroupNode, 0);
    host.refreshes.clear();
    emit page->GetTipsInfo()->ButtonClicked(0);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(0,0)", "SaveParamToSender(0)",
                                         "SetDeviceMode(2,0)", "SaveParamToSender(2)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
}

// A sender node switches its sender whatever its mode; a node of another
// kind switches nothing, and the page is refreshed all the same.
TEST_F(ControlPage, DeviceModeOfASenderNodeAndOfOtherNodes) {
    AddSender();
    AddSender();
    ASSERT_NE(MakePage(), nullptr);
    // Index 1 rather than 0, so that code falling back to the first sender would be noticed.
    SelectNode(EnProcessorNode, 0, 1);
    host.refreshes.clear();
    emit page->GetTipsInfo()->ButtonClicked(1);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(1,1)", "SaveParamToSender(1)"}));
    EXPECT_EQ(feedstage.calls, QStringList({"DeleteAllSignalLayers(1)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});

    // Both senders are in fibre mode, so the missing calls below can only be due to the kind of
    // node.
    for (int i = 0; i < 2; ++i) sender.At(i).fibre = true;
    for (PrcTreeNodeType other : {EnPortNode, EnSignalNode}) {
        SCOPED_TRACE(int(other));
        sender.calls.clear();
        feedstage.calls.clear();
        host.refreshes.clear();
        SelectNode(other);
        emit page->GetTipsInfo()->ButtonClicked(0);
        EXPECT_TRUE(sender.calls.isEmpty());
        EXPECT_TRUE(feedstage.calls.isEmpty());
        EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    }
}

TEST_F(ControlPage, KeyPressStopsAtThePage) {
    // Qt hands a key press that a widget ignores on to its parent. A filter on the parent
    // therefore counts the presses that got past the page, and returning false lets events run on
    // as usual.
    struct CCounting : QObject {
        int keys = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++keys;
            return false;
        }
    } counting;
    ASSERT_NE(MakePage(), nullptr);
    parent->installEventFilter(&counting);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(page, &press);
    EXPECT_EQ(counting.keys, 0);
    // Taken off while the local filter object still exists.
    parent->removeEventFilter(&counting);
}

// The demo-like page: one online sender, the general panels in their grid
// as rounded (40, 40, 40) tiles of 350 by 250 under the tab bar.
TEST_F(ControlPage, GrabShowsTheTilesUnderTheTabBar) {
    AddSender();
    // Three flags are given, and the input source panel's flag is left out on purpose, so one of
    // the six panels stays hidden.
    sender.At(0).flags = {"IsSupportTestMode", "IsSupportFreeze", "IsSupportPictureAdj"};
    ASSERT_NE(MakePage(), nullptr);
    Show();
    page->RefreshWindow(0xFFFFFFFF, false, false);
    QCoreApplication::processEvents();
    CMainView* view = page->GetMainView();
    // Pixels are read at widget coordinates, which fit the image when the device pixel ratio is 1.
    const QImage grab = page->grab().toImage();
    const int barBottom = page->GetToolBar()->mapTo(page, QPoint(0, 37)).y();
    int tiles = 0;
    // Ids 0 to 5 are the general panels. Hidden ones are skipped here, and the count after the
    // loop keeps the test from passing with no tile at all.
    for (int id = 0; id < 6; ++id) {
        CBaseWidget* panel = view->GetWidgetByID(id);
        if (panel->isHidden()) continue;
        ++tiles;
        SCOPED_TRACE(id);
        EXPECT_EQ(panel->size(), QSize(350, 250));
        const QPoint origin = panel->mapTo(page, QPoint(0, 0));
        EXPECT_GT(origin.y(), barBottom);
        // Below the content area, which the panels fill with their controls.
        EXPECT_EQ(grab.pixelColor(origin + QPoint(175, 244)), QColor(40, 40, 40));
        // The points (1, 1) and (348, 248) lie just inside opposite corners of a 350 by 250 tile.
        // A square tile would be grey there; a rounded one lets the page's (18, 18, 18) through.
        // The point 10 pixels above the tile checks the gap in the same way.
        EXPECT_EQ(grab.pixelColor(origin + QPoint(1, 1)), QColor(18, 18, 18)) << "rounded";
        EXPECT_EQ(grab.pixelColor(origin + QPoint(348, 248)), QColor(18, 18, 18));
        EXPECT_EQ(grab.pixelColor(origin + QPoint(175, -10)), QColor(18, 18, 18));
    }
    EXPECT_EQ(tiles, 5) << "input source hidden without its flag";
    // The first tile in the grid's corner, its margin 30 from the view.
    const QPoint first = view->GetWidgetByID(0)->mapTo(view, QPoint(0, 0));
    EXPECT_GE(first.x(), 30);
    EXPECT_GE(first.y(), 30);
}

}  // namespace
