// The page module's entry, the page's panes and their refresh routing, the
// fibre-mode tips bar and the mode switch from it.
#include <QApplication>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include "RecordingLayerDeletion.h"
#include "GlobalTipsInfo.h"
#include "HuecraftFixture.h"
#include "HuecraftTreeDlg.h"
#include "HuecraftViewDlg.h"
#include "SidePanelHuecraftDlg.h"
#include "ToolBarHuecraft.h"

namespace huecrafttest {
namespace {

using huecraft::PaneTrace;

class HuecraftPage : public CHuecraftFixture {
protected:
    void ShowPage() {
        parent->resize(1200, 700);
        parent->show();
        page->setGeometry(0, 0, 1200, 700);
        page->show();
        QApplication::processEvents();
    }
    void SetNode(PrcTreeNodeType type, int group = 0, int sender = 0) {
        SNodeSelect node = Runtime().GetCurSelectNode();
        node.nodeType = type;
        node.nodeGroupIndex = group;
        node.nodeSenderIndex = sender;
        Runtime().SetCurSelectNode(node);
        // A sender node stands for the project's current sender.
        if (type == EnProcessorNode) Project().SetCurrentSender(sender);
    }
};

TEST_F(HuecraftPage, EntryRefusesNullAndHandsOutOneFaceStoringEachHost) {
    IFenxLabel* face = nullptr;
    EXPECT_FALSE(Huecraft_Init(nullptr, &face));
    EXPECT_FALSE(Huecraft_Init(&host, nullptr));
    EXPECT_EQ(face, nullptr);

    ASSERT_NE(MakePage(), nullptr);
    EXPECT_EQ(page->parentWidget(), parent.get());
    CRecordingHost other;
    IFenxLabel* again = nullptr;
    ASSERT_TRUE(Huecraft_Init(&other, &again));
    EXPECT_EQ(again, static_cast<IFenxLabel*>(page));
    EXPECT_EQ(huecraft::g_pIQuarvelindLabel, &other);
    EXPECT_EQ(huecraft::g_pModuleDataHuecraft, CModuleDataHuecraft::m_instance);
}

TEST_F(HuecraftPage, PanesAreLaidOutAsTheirSizesSay) {
    ASSERT_NE(MakePage(), nullptr);
    ShowPage();
    EXPECT_EQ(page->GetToolBar()->height(), 37);
    EXPECT_EQ(page->GetSidePanel()->width(), 230);
    EXPECT_EQ(page->GetTreeDlg()->minimumWidth(), 250);
    EXPECT_EQ(page->GetTreeDlg()->maximumWidth(), 500);
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(18, 18, 18));
    EXPECT_EQ(page->GetSplitter()->handleWidth(), 1);
    EXPECT_FALSE(page->GetSplitter()->childrenCollapsible());

    // The tool bar over the view, the side panel right of the view.
    const QRect bar = page->GetToolBar()->geometry();
    const QRect view = page->GetViewDlg()->geometry();
    const QRect side = page->GetSidePanel()->geometry();
    EXPECT_LT(bar.bottom(), page->GetViewDlg()->parentWidget()->geometry().top() + 1);
    EXPECT_EQ(side.left(), view.right() + 1);

    // The grab: the splitter handle in the page colour, the tool bar's
    // (40, 40, 40), and the cabinet view's scene background (17, 17, 17).
    const QImage shot = page->grab().toImage();
    const int handle = page->GetTreeDlg()->width();
    EXPECT_EQ(shot.pixelColor(handle, 350), QColor(18, 18, 18));
    const QPoint content = page->GetContentWidget()->mapTo(page, QPoint(0, 0));
    EXPECT_EQ(shot.pixelColor(content.x() + bar.width() - 5, content.y() + 1), QColor(40, 40, 40));
    const QPoint mid = page->GetViewDlg()->mapTo(page, view.center() - view.topLeft());
    EXPECT_EQ(shot.pixelColor(mid), QColor(17, 17, 17));
}

TEST_F(HuecraftPage, HostMasksReachThePanesBitByBit) {
    ASSERT_NE(MakePage(), nullptr);
    const struct {
        uint32_t mask;
        QStringList panes;
    } rows[] = {
        {0xFFFFFFFF, {"tool bar", "tree", "side panel", "view", "rulers"}},
        {0x5801, {"side panel", "view", "tool bar"}},
        {0x10000, {"tree"}},
        {0x8000, {"rulers"}},
        {0x9000, {"rulers", "tool bar"}},
        {0x1, {}},
    };
    for (const auto& row : rows) {
        PaneTrace().clear();
        page->RefreshWindow(row.mask, false, false);
        EXPECT_EQ(PaneTrace(), row.panes) << std::hex << row.mask;
    }
}

TEST_F(HuecraftPage, TipsBarCoversTheContentWhenTheNodesSendersAreAllFibre) {
    ASSERT_NE(MakePage(), nullptr);
    ShowPage();
    CGlobalTipsInfo* tips = page->GetTipsInfo();

    // No sender and the all-senders node.
    SetNode(EnAllProcessorNode);
    page->RefreshWindow(0x1, false, false);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->size(), page->GetContentWidget()->size());

    AddSender();
    AddSender();
    Project().AddGroupInfo("g1");  // a group without senders
    Project().AddGroupInfo("g2");
    Project().GetSender(1)->m_groupId = Project().GetSenderGroupID(1);
    sender.At(1).fibre = true;
    const struct {
        PrcTreeNodeType type;
        int group, sender;
        bool fibre0;
        bool shown;
    } rows[] = {
        {EnAllProcessorNode, 0, 0, false, false},  {EnAllProcessorNode, 0, 0, true, true},
        {EnProcessorGroupNode, 0, 0, true, false}, {EnProcessorGroupNode, 1, 0, false, true},
        {EnProcessorNode, 0, 0, false, false},     {EnProcessorNode, 0, 1, false, true},
        {EnPortNode, 0, 1, true, false},
    };
    for (const auto& row : rows) {
        sender.At(0).fibre = row.fibre0;
        SetNode(row.type, row.group, row.sender);
        page->RefreshWindow(0x1, false, false);
        EXPECT_EQ(tips->isVisible(), row.shown)
            << row.type << " " << row.group << " " << row.sender;
    }

    // Shown, it follows the content's size; the grab shows it, not the view.
    SetNode(EnProcessorNode, 0, 1);
    page->RefreshWindow(0x1, false, false);
    parent->resize(1000, 600);
    page->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(tips->size(), page->GetContentWidget()->size());
    const QImage shot = page->grab().toImage();
    const QPoint mid = page->GetViewDlg()->mapTo(page, page->GetViewDlg()->rect().center());
    EXPECT_NE(shot.pixelColor(mid), QColor(17, 17, 17));
    EXPECT_EQ(shot.pixelColor(mid), tips->grab().toImage().pixelColor(tips->mapFrom(page, mid)));
}

// Hidden, the tips bar keeps its size through resizes of the page and of
// the content; the next refresh that shows it gives it the content's size.
TEST_F(HuecraftPage, HiddenTipsBarKeepsItsSizeUntilShown) {
    ASSERT_NE(MakePage(), nullptr);
    ShowPage();
    CGlobalTipsInfo* tips = page->GetTipsInfo();
    AddSender();
    SetNode(EnProcessorNode, 0, 0);
    page->RefreshWindow(0x1, false, false);
    ASSERT_FALSE(tips->isVisible());
    const QSize before = tips->size();
    parent->resize(900, 500);
    page->resize(900, 500);
    QApplication::processEvents();
    ASSERT_NE(page->GetContentWidget()->size(), before);
    EXPECT_EQ(tips->size(), before);

    sender.At(0).fibre = true;
    page->RefreshWindow(0x1, false, false);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->size(), page->GetContentWidget()->size());
}

TEST_F(HuecraftPage, ModeButtonsSwitchTheFibreSendersAndStopAtAFailure) {
    ASSERT_NE(MakePage(), nullptr);
    CRecordingLayerDeletion layers(&sender.calls);
    huecraft::g_pFeedstageLogic = &layers;
    for (int i = 0; i < 3; ++i) AddSender();
    sender.At(1).fibre = true;
    sender.At(2).fibre = true;
    SetNode(EnAllProcessorNode);
    QTest::mouseClick(page->GetTipsInfo()->GetButton(1), Qt::LeftButton);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(1,1)", "DeleteAllSignalLayers(1)",
                                         "SaveParamToSender(1)", "SetDeviceMode(2,1)",
                                         "DeleteAllSignalLayers(2)", "SaveParamToSender(2)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0xFFFFFFFF}));
    EXPECT_TRUE(messages.isEmpty());

    // The first refusal is reported; the senders after it stay as they were.
    sender.calls.clear();
    host.refreshes.clear();
    sender.At(1).modeResult = 0xE0830001;
    QTest::mouseClick(page->GetTipsInfo()->GetButton(0), Qt::LeftButton);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(1,0)"}));
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
    EXPECT_TRUE(host.refreshes.isEmpty());

    // A sender node switches its sender without the fibre test.
    sender.calls.clear();
    SetNode(EnProcessorNode, 0, 0);
    QTest::mouseClick(page->GetTipsInfo()->GetButton(0), Qt::LeftButton);
    EXPECT_EQ(sender.calls, QStringList({"SetDeviceMode(0,0)", "DeleteAllSignalLayers(0)",
                                         "SaveParamToSender(0)"}));
    huecraft::g_pFeedstageLogic = nullptr;
}

// A pane that is gone takes the full refresh with it: none of the panes is
// refreshed then, the tips bar still is, and single bits reach the others.
TEST_F(HuecraftPage, FullRefreshNeedsAllFourPanes) {
    ASSERT_NE(MakePage(), nullptr);
    delete page->GetSidePanel();
    SetNode(EnAllProcessorNode);  // no sender: the tips bar shows
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_TRUE(PaneTrace().isEmpty());
    EXPECT_FALSE(page->GetTipsInfo()->isHidden());
    page->RefreshWindow(0x5801, false, false);
    EXPECT_EQ(PaneTrace(), QStringList({"view", "tool bar"}));
}

}  // namespace
}  // namespace huecrafttest
