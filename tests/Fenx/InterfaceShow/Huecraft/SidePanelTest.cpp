// The colour-adjustment page's side panel: its controls for each state, the
// read-back of the screen information and its direct commands on the cards.
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "HuecraftFixture.h"
#include "HuecraftTreeDlg.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "SidePanelHuecraftDlg.h"

namespace huecrafttest {
namespace {

// Holds what the panel tests share. Make comes first in a test, since it fills senders and sets
// panel; Select, SelectAllNode and Matching work on what it built. A test then changes the fakes
// (sender, receiver, bright) or the tree's selection and calls RefreshWindow on the panel, because
// the controls follow these states only through a refresh.
class SidePanel : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        // The memory of the first read-back is reached through a static call, not through one
        // panel, so it would pass from test to test. Without this reset the 0x9000 refresh, which
        // comes with the first read-back only, would depend on which tests ran before.
        CSidePanelHuecraftDlg::ForgetFirstReadBack();
    }
    void TearDown() override {
        // The flag sits in the shared m_instance and outlives the page. Left true, it would give
        // the next test's panel the taller frames and the additional buttons of the known state.
        CModuleDataHuecraft::m_instance->m_bOriginalKnown = false;
        CHuecraftFixture::TearDown();
    }
    // The page with n senders of four ports each in its tree.
    void Make(int n) {
        // The senders exist before the tree is refreshed, so that Node can find an item for each
        // index. A test that adds a sender later has to refresh the tree again before it selects
        // that sender.
        for (int i = 0; i < n; ++i) senders << AddSender();
        // A fatal assertion of GoogleTest returns from the function around it, so it compiles only
        // where that function returns void; Make therefore hands its result over in panel.
        ASSERT_NE(MakePage(), nullptr);
        panel = page->GetSidePanel();
        page->GetTreeDlg()->RefreshWindow();
    }
    CProcessorTreeWidget* Tree() { return page->GetTreeDlg()->GetTreeWidget(); }
    // Looks through the tree's nodes for the first one with this type and index and gives null
    // when there is none. Select uses the result directly, so the indexes given to it must be
    // senders already shown in the tree.
    CProcessorTreeWidgetItem* Node(int type, int index) {
        for (CProcessorTreeWidgetItem* i : Tree()->AllNodes()) {
            if (i->GetNodeType() == type && i->GetNodeIndex() == index) return i;
        }
        return nullptr;
    }
    void Select(const QList<int>& list) {
        Tree()->clearSelection();
        for (int i : list) Node(EnProcessorNode, i)->setSelected(true);
        // Making an item current may itself change the selection, depending on the tree's
        // selection mode. The listed nodes are therefore marked once before and once again after
        // it, which leaves the whole list selected with its first entry as the current item.
        if (!list.isEmpty()) Tree()->setCurrentItem(Node(EnProcessorNode, list.first()));
        for (int i : list) Node(EnProcessorNode, i)->setSelected(true);
    }
    void SelectAllNode() {
        Tree()->clearSelection();
        // The root stands for all senders: it becomes the current item after the selection is
        // emptied, and no sender node is marked by hand. The allSenders cases of the read-back
        // start from here.
        Tree()->setCurrentItem(Tree()->GetRootNode());
    }
    // One cabinet on port 0 of sender s that the cards report in the same
    // place, so that the comparison passes.
    void Matching(int s) {
        // Cabinet, count and area have to agree for the comparison to pass: one cabinet at (0, 0,
        // 64, 64), one card counted under "s/0" and the same rectangle reported for card s/0/0.
        // Tests break one of the three to get a particular difference.
        AddTile(senders[s], 0, QRect(0, 0, 64, 64), 0, 1, true);
        receiver.counts[QString("%1/0").arg(s)] = 1;
        receiver.areas[Key(s, 0, 0)] = QRect(0, 0, 64, 64);
    }
    static QString Tip(QWidget* w) { return w->toolTip(); }

    QList<CSender*> senders;
    CSidePanelHuecraftDlg* panel = nullptr;
};

TEST_F(SidePanel, NothingSelectedLeavesOnlyTheReadBack) {
    Make(1);
    Tree()->clearSelection();
    // Set to true first, so that the false expected below can only come from the refresh, which
    // drops the information when no sender is selected.
    Runtime().SetGotScreenInfo(true);
    bright.oneBatch = true;  // the logic's answer without a selection
    panel->RefreshWindow();

    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_TRUE(panel->GetPushButton(0)->isEnabled());
    // Button 0 starts the read-back and stays usable; 1 to 4 are the simple, advanced and
    // multi-batch adjustments and the same-batch selection, which need more than a tree without a
    // selection.
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(panel->GetPushButton(i)->isEnabled()) << i;
    EXPECT_EQ(Tip(panel->GetPushButton(1)), "箱体未启用调整");
    EXPECT_EQ(Tip(panel->GetPushButton(2)), "箱体未启用调整");
    EXPECT_EQ(Tip(panel->GetPushButton(3)), "请先选择箱体");
    EXPECT_EQ(Tip(panel->GetPushButton(4)), "");
    EXPECT_FALSE(panel->GetSwitch()->isOpen());
    EXPECT_EQ(Tip(panel->GetSwitch()), "请先选择箱体");
    EXPECT_FALSE(panel->GetSwitch()->isEnabled());
    EXPECT_FALSE(panel->GetResetButton()->isEnabled());
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(panel->GetTestButton(i)->isEnabled());

    // These are the heights with the original values unknown and with cyan, magenta and yellow on
    // offer. Frame 1 shrinks to 70 with a single row of colours; frames 3 and 4 grow to 100 and
    // 186 once the originals are known.
    const int heights[5] = {44, 100, 40, 70, 96};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->GetFrame(i)->height(), heights[i]) << i;
    EXPECT_EQ(panel->GetFrame(1)->FullText(), "屏幕显示");
    EXPECT_EQ(panel->GetFrame(3)->FullText(), "原始颜色和亮度");
    EXPECT_EQ(panel->GetFrame(4)->FullText(), "调整");

    // A locked page disables the read-back as well.
    GetConfigData()->SetInterfaceReadOnly(kPage, true);
    panel->RefreshWindow();
    EXPECT_FALSE(panel->GetPushButton(0)->isEnabled());
    // The lock is put in the configuration and not in the panel, so the test takes it back itself
    // before it ends.
    GetConfigData()->SetInterfaceReadOnly(kPage, false);
}

TEST_F(SidePanel, KnownShowsTheBatchCommandsAndPresetsFollowTheirValidity) {
    Make(1);
    Select({0});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetPushButton(2)->isHidden());
    EXPECT_TRUE(panel->GetOriginalButton()->isHidden());

    // The array counts from 0 and the menu texts from 1: entries 1 and 3 being valid gives "原始值2"
    // and "原始值4", and the two invalid presets get no menu entry at all.
    bright.presetValid[1] = bright.presetValid[3] = true;
    panel->RadioButtonSlots(1);
    EXPECT_TRUE(CModuleDataHuecraft::m_instance->m_bOriginalKnown);
    EXPECT_TRUE(panel->GetRadioButton(1)->isChecked());
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(panel->GetPushButton(i)->isHidden()) << i;
    EXPECT_FALSE(panel->GetOriginalButton()->isHidden());
    EXPECT_EQ(panel->GetFrame(4)->height(), 186);
    EXPECT_EQ(panel->GetFrame(3)->height(), 100);
    ASSERT_EQ(panel->GetOriginalButton()->menu(), panel->GetPresetMenu());
    QStringList entries;
    for (QAction* a : panel->GetPresetMenu()->actions()) entries << a->text();
    EXPECT_EQ(entries, QStringList({"设置为“原始值2”", "设置为“原始值4”"}));

    // With no valid preset left the button has no menu, rather than an empty one; the null pointer
    // below checks that the refresh takes away a menu set earlier.
    bright.presetValid[1] = bright.presetValid[3] = false;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetOriginalButton()->menu(), nullptr);

    panel->RadioButtonSlots(0);
    EXPECT_TRUE(panel->GetPushButton(4)->isHidden());
    EXPECT_EQ(panel->GetFrame(4)->height(), 96);
    EXPECT_EQ(panel->GetFrame(3)->height(), 70);
}

TEST_F(SidePanel, ReadyStateEnablesByTheAdjustmentFlags) {
    Make(1);
    Select({0});
    panel->RefreshWindow();
    // The order matters: the refresh before this line takes over the new selection, and a changed
    // selection clears the flag. Set ahead of that refresh, the flag would be lost and the rows
    // would test the state before a read-back.
    Runtime().SetGotScreenInfo(true);
    struct SRow {
        // The first four are what the logic answers, the next four what the controls must show. On
        // and off both true means a mixed selection: the simple and advanced adjustments are then
        // disabled and the switch shows closed, with a tip that only some cabinets are enabled.
        bool tile, on, off, batch;
        bool simple, multi, same, switchOn;
        const char* tip;
        const char* switchTip;
    };
    const SRow rows[] = {
        {true, true, false, true, true, false, true, true, "", ""},
        {true, true, true, true, false, false, true, false, "部分箱体未启用调整",
         "部分箱体未启用调整"},
        {true, false, true, true, false, false, true, false, "箱体未启用调整", "箱体未启用调整"},
        {true, true, false, false, false, true, false, true, "选择的箱体非同一批次", ""},
    };
    for (const SRow& r : rows) {
        bright.tileSelected = r.tile;
        bright.adjOn = r.on;
        bright.adjOff = r.off;
        bright.oneBatch = r.batch;
        panel->RefreshWindow();
        ASSERT_TRUE(Runtime().IsGotScreenInfo());
        EXPECT_EQ(panel->GetPushButton(1)->isEnabled(), r.simple) << r.tip;
        EXPECT_EQ(panel->GetPushButton(2)->isEnabled(), r.simple) << r.tip;
        EXPECT_EQ(panel->GetPushButton(3)->isEnabled(), r.multi) << r.tip;
        EXPECT_EQ(panel->GetPushButton(4)->isEnabled(), r.same) << r.tip;
        EXPECT_EQ(Tip(panel->GetPushButton(1)), r.tip);
        EXPECT_EQ(panel->GetSwitch()->isOpen(), r.switchOn) << r.tip;
        EXPECT_EQ(Tip(panel->GetSwitch()), r.switchTip);
        EXPECT_TRUE(panel->GetResetButton()->isEnabled());
    }
    // The last row left oneBatch false, so the multi-batch adjustment is enabled here and has no
    // tip. Turning only that flag back gives the tip that there is just one batch.
    EXPECT_EQ(Tip(panel->GetPushButton(3)), "");
    bright.oneBatch = true;
    panel->RefreshWindow();
    EXPECT_EQ(Tip(panel->GetPushButton(3)), "选择的箱体中只有一个批次信息");
}

// A press on the switch while it is disabled says what to do first; a
// locked page says nothing.
TEST_F(SidePanel, PressOnTheDisabledSwitchSaysWhatToDoFirst) {
    Make(1);
    Select({0});
    // Each row is a reason for the switch to be disabled, with the text a press must give. The
    // last row equals the second except for the lock, so its missing message comes from the lock
    // alone. The first row, without screen information, also lets the panel take over the
    // selection before later rows set the flag.
    struct SRow {
        bool got, tile, unsupported, locked;
        const char* text;
    };
    const SRow rows[] = {
        {false, true, false, false, "请先点击“获取屏幕信息”，再启用调整。"},
        {true, false, false, false, "请先在视图中选择要调整的箱体（Ctrl+A 全选），再启用调整。"},
        {true, true, true, false, "选择的箱体中有接收卡不支持色域调整，请只选择支持的箱体。"},
        {true, false, false, true, nullptr},
    };
    for (const SRow& r : rows) {
        bright.tileSelected = r.tile;
        bright.unsupported = r.unsupported;
        GetConfigData()->SetInterfaceReadOnly(kPage, r.locked);
        Runtime().SetGotScreenInfo(r.got);
        panel->RefreshWindow();
        ASSERT_FALSE(panel->GetSwitch()->isEnabled());
        messages.clear();
        QTest::mouseClick(panel->GetSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_EQ(messages, r.text ? QStringList{r.text} : QStringList{}) << r.got << r.tile;
        EXPECT_FALSE(panel->GetSwitch()->isOpen());
    }
    GetConfigData()->SetInterfaceReadOnly(kPage, false);
}

TEST_F(SidePanel, SelectionChangeClearsTheScreenInformation) {
    Make(2);
    Select({0});
    panel->RefreshWindow();
    Runtime().SetGotScreenInfo(true);
    // A second refresh with the same selection must keep the flag. Without this check the loss
    // after selecting sender 1 could just as well come from refreshing at all.
    panel->RefreshWindow();
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
    Select({1});
    panel->RefreshWindow();
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_TRUE(Runtime().IsSenderSelected(kPage, 1));
    EXPECT_FALSE(Runtime().IsSenderSelected(kPage, 0));

    // No selected sender online: the information is gone as well.
    Runtime().SetGotScreenInfo(true);
    // The selection stays the same here, so the flag can only fall because the one selected sender
    // is offline.
    sender.At(1).online = false;
    panel->RefreshWindow();
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
}

TEST_F(SidePanel, TestColoursFollowTheSenderAndItsModel) {
    Make(2);
    Select({0});
    panel->RefreshWindow();
    Runtime().SetGotScreenInfo(true);
    struct SRow {
        int mode;
        SHwCustomerRGB rgb;
        int checked;
    };
    // Mode 15 is a custom pattern whose colour picks the button: 255, 0, 255 is button 6 and 0,
    // 255, 255 is button 5, while 255, 128, 0 matches none and falls back to 0. Mode 3 maps
    // straight to button 3, and mode 9, which has no button, gives 0 as well.
    const SRow rows[] = {
        {15, {255, 0, 255}, 6},
        {15, {255, 128, 0}, 0},
        {15, {0, 255, 255}, 5},
        {3, {}, 3},
        {9, {}, 0},
    };
    for (const SRow& r : rows) {
        sender.testMode[0] = r.mode;
        sender.customRgb[0] = r.rgb;
        panel->RefreshWindow();
        EXPECT_EQ(panel->GetTestColor(), r.checked) << r.mode;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(panel->GetTestButton(i)->isChecked(), i == r.checked) << i;
    }
    EXPECT_TRUE(panel->GetTestButton(0)->isEnabled());
    int row = -1, column = -1, span = 0;
    QGridLayout* grid = panel->GetTestLayout();
    // Eight buttons stand in two rows of four, so button 6 is at row 6 / 4 = 1 and column 6 % 4 =
    // 2. The spans are not checked, which is why both go into one variable.
    grid->getItemPosition(grid->indexOf(panel->GetTestButton(6)), &row, &column, &span, &span);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 2);

    // Without cyan, magenta and yellow: one row of five.
    sender.cmy = false;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetFrame(1)->height(), 70);
    EXPECT_TRUE(panel->GetTestButton(5)->isHidden());
    grid->getItemPosition(grid->indexOf(panel->GetTestButton(4)), &row, &column, &span, &span);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 4);
    // A button that is not offered leaves the layout as well as being hidden; otherwise it would
    // still hold a cell in the grid.
    EXPECT_EQ(grid->indexOf(panel->GetTestButton(6)), -1);

    // The first selected sender decides whether the frame shows.
    sender.noTestMode << 0;
    // Sender 1 still has a test mode, yet the frame goes, because sender 0 comes first and has
    // none.
    Select({0, 1});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetFrame(1)->isHidden());
}

// The same senders in another order are another selection.
TEST_F(SidePanel, ReorderedSendersClearTheScreenInformation) {
    Make(2);
    Select({0, 1});
    panel->RefreshWindow();
    Runtime().SetGotScreenInfo(true);
    panel->RefreshWindow();
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    Select({1, 0});
    QList<int> order;
    CModuleDataHuecraft::m_instance->GetSelSenderArray(order);
    // Makes sure that the tree really reports the senders in the order they were picked. If it
    // sorted them, the selection would be unchanged and the check after the refresh would be about
    // something else.
    ASSERT_EQ(order, QList<int>({1, 0}));
    panel->RefreshWindow();
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_TRUE(Runtime().IsSenderSelected(kPage, 0));
    EXPECT_TRUE(Runtime().IsSenderSelected(kPage, 1));
}

// Ready, adjustment on, one batch, but no cabinet selected: the simple and
// advanced adjustments follow the flags alone and name what is missing; the
// commands on cabinets wait for one.
TEST_F(SidePanel, WithoutACabinetTheCabinetCommandsWait) {
    Make(1);
    Select({0});
    panel->RefreshWindow();
    Runtime().SetGotScreenInfo(true);
    CModuleDataHuecraft::m_instance->m_bOriginalKnown = true;
    bright.presetValid[0] = true;
    bright.tileSelected = false;
    bright.adjOn = true;
    bright.adjOff = false;
    bright.oneBatch = true;
    panel->RefreshWindow();
    ASSERT_TRUE(Runtime().IsGotScreenInfo());
    // Enabled and yet with a tip: these two buttons do not look at the cabinet selection, so the
    // tip alone tells the user what is still to be chosen.
    EXPECT_TRUE(panel->GetPushButton(1)->isEnabled());
    EXPECT_EQ(Tip(panel->GetPushButton(1)), "请先选择箱体");
    EXPECT_EQ(Tip(panel->GetPushButton(2)), "请先选择箱体");
    EXPECT_FALSE(panel->GetPushButton(4)->isEnabled());
    EXPECT_FALSE(panel->GetResetButton()->isEnabled());
    EXPECT_FALSE(panel->GetSwitch()->isEnabled());
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(panel->GetRadioButton(i)->isEnabled()) << i;
    EXPECT_FALSE(panel->GetOriginalButton()->isEnabled());

    bright.tileSelected = true;
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetPushButton(4)->isEnabled());
    EXPECT_EQ(Tip(panel->GetPushButton(4)), "");
    EXPECT_TRUE(panel->GetResetButton()->isEnabled());
    EXPECT_TRUE(panel->GetSwitch()->isEnabled());
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(panel->GetRadioButton(i)->isEnabled()) << i;
    EXPECT_TRUE(panel->GetOriginalButton()->isEnabled());
    bright.oneBatch = false;
    panel->RefreshWindow();
    EXPECT_EQ(Tip(panel->GetPushButton(4)), "选择的箱体非同一批次");

    // A radio index other than 0 and 1 changes nothing.
    panel->RadioButtonSlots(2);
    EXPECT_TRUE(CModuleDataHuecraft::m_instance->m_bOriginalKnown);
}

// The test colour is read from the first selected sender by index; a
// negative mode is normal.
TEST_F(SidePanel, TestColourComesFromTheFirstSelectedSender) {
    Make(2);
    // Sender 1 is picked first, but the expected 2 is the mode of sender 0. The colour goes by the
    // lower index, although the order of picking does count when the panel decides whether the
    // selection has changed.
    Select({1, 0});
    sender.testMode[0] = 2;
    sender.testMode[1] = 3;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetTestColor(), 2);
    sender.testMode[0] = -1;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetTestColor(), 0);
}

TEST_F(SidePanel, TestColourButtonsShowTheirColour) {
    Make(1);
    Select({0});
    panel->RefreshWindow();
    Runtime().SetGotScreenInfo(true);
    // The buttons are grabbed and one pixel of each is compared, so the panel gets a real size and
    // is laid out and shown before the loop.
    panel->resize(230, 600);
    panel->RefreshWindow();
    panel->show();
    const QColor expected[8] = {QColor(),  Qt::red,  Qt::green,   Qt::blue,
                                Qt::white, Qt::cyan, Qt::magenta, Qt::yellow};
    // Starts at 1 because button 0 is the normal picture and has no single colour; its entry in
    // the table is an invalid QColor that only keeps the indexes in step.
    for (int i = 1; i < 8; ++i) {
        QToolButton* b = panel->GetTestButton(i);
        ASSERT_TRUE(b->isEnabled());
        const QImage image = b->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), expected[i]) << i;
    }
}

// One way for the read-back to fail, and what it must leave behind. The name does two jobs:
// Arrange picks the set-up by it and GoogleTest uses it as part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct SFailure {
    const char* name;
    const char* message;
    bool released;  // the cached records were dropped
    bool gotAfter;  // the screen information still counts as read
};

// GoogleTest finds this overload through the namespace of SFailure and prints the parameter by its
// name instead of as raw bytes.
void PrintTo(const SFailure& f, std::ostream* os) {
    *os << f.name;
}

class SidePanelFailure : public SidePanel, public ::testing::WithParamInterface<SFailure> {
protected:
    // Turns a case's name into the state of the fakes and the tree. It needs the two senders and
    // the tree from Make, so it runs after it. A name without a branch here changes nothing, so a
    // new row in kFailures needs its branch as well.
    void Arrange(const QString& name) {
        if (name == "allSendersFirstWithoutCards") {
            SelectAllNode();
        } else if (name == "exactColour") {
            sender.exact << 0;
            sender.At(0).name = "A";
            Select({0});
        } else if (name == "nothingSelected") {
            Select({0});
            // Clearing the selection in Qt leaves the current item in place, so sender 0 is still
            // current but not selected. This differs from SelectAllNode, where the root is the
            // current item and stands for all senders.
            Tree()->clearSelection();
        } else if (name == "oneOfflineSender") {
            sender.At(1).online = false;
            Select({1});
        } else if (name == "secondOffline") {
            sender.At(1).online = false;
            Select({0, 1});
        } else if (name == "secondPortAreasUnread") {
            sender.At(1).unreadParts = ISenderLogic::kUnreadPortAreas;
            Select({0, 1});
        } else if (name == "noCardsAfterDetection") {
            Select({0});
        } else if (name == "noSenderDetected") {
            receiver.detectResult = 0xE0831222;
            Select({0});
        } else if (name == "countsDiffer") {
            Matching(0);
            // The project has one cabinet on this port and the cards now report two, which gives
            // the message about numbers. The next case keeps the number at one and moves the card
            // by 64 instead, which gives the message about connections.
            receiver.counts["0/0"] = 2;
            Select({0});
        } else if (name == "connectionsDiffer") {
            Matching(0);
            receiver.areas[Key(0, 0, 0)] = QRect(64, 0, 64, 64);
            Select({0});
        } else if (name == "allSendersSecondOffline") {
            Matching(0);
            sender.At(1).online = false;
            SelectAllNode();
        } else if (name == "allSendersExactColour") {
            Matching(0);
            sender.exact << 1;
            SelectAllNode();
        } else if (name == "loopBackup") {
            Matching(0);
            // The loop-backup text takes the name from the project's sender, set here, while the
            // exact-colour case puts its name into the fake sender.
            senders[0]->SetSenderName("A");
            sender.fixedBackup = true;
            // With fixed backup the four ports 0 to 3 have their backup sides at 4 to 7. Cards
            // found at 4 and 6 belong to ports 0 and 2, written from 1 in the message: 4 - 4 + 1 =
            // 1 and 6 - 4 + 1 = 3.
            receiver.counts["0/4"] = 1;  // backup side of port 1
            receiver.counts["0/6"] = 2;  // backup side of port 3
            receiver.counts["0/-1"] = 1;
            Select({0});
        }
    }
};

TEST_P(SidePanelFailure, GivesItsMessageAndFlag) {
    const SFailure& r = GetParam();
    Make(2);
    Arrange(r.name);
    panel->RefreshWindow();
    // Set after the refresh, which would clear it for a new selection, and right before the
    // read-back. What is left of it afterwards then tells whether the read-back itself dropped it.
    Runtime().SetGotScreenInfo(true);
    host.refreshes.clear();
    panel->PushButtonSlots(0);
    EXPECT_EQ(messages, QStringList({r.message}));
    EXPECT_EQ(bright.calls.contains("Release"), r.released);
    EXPECT_EQ(Runtime().IsGotScreenInfo(), r.gotAfter);
    // No range means that neither the originals nor the coefficients were read after a failure.
    // The read-back button must also be enabled again, so that the user can repeat the attempt.
    EXPECT_TRUE(bright.ranges.isEmpty());
    EXPECT_TRUE(panel->GetPushButton(0)->isEnabled());
    if (QString(r.name) == "secondOffline") {
        EXPECT_EQ(host.Masks(), QList<uint32_t>({0x4800}));
    }
}

// The two flags show how far the read-back came. False and true: it stopped before touching
// anything. True and true: the cached records were released but the screen information still
// counts. True and false: both are gone. Thus the missing cards of allSendersFirstWithoutCards
// stop it at once, while noCardsAfterDetection gives the same message only after the detection.
const SFailure kFailures[] = {
    {"allSendersFirstWithoutCards", "当前选择的主控中没有探测到接收卡。", false, true},
    {"exactColour", "主控（A）的精确颜色管理已开启，接收卡颜色调整不生效。", false, true},
    {"nothingSelected", "请选择主控。", true, true},
    {"oneOfflineSender", "没有探测到指定的主控。", true, true},
    {"secondOffline", "没有探测到主控2。", true, false},
    // Its port areas unread, none known: the cards would be placed wrong.
    {"secondPortAreasUnread", "未能读取主控2的全部信息，请重新探测。", true, false},
    {"noCardsAfterDetection", "当前选择的主控中没有探测到接收卡。", true, false},
    {"noSenderDetected", "没有探测到指定的主控。", true, false},
    {"countsDiffer", "箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。", true, false},
    {"connectionsDiffer", "连接关系不一致，请到布局页面回读或保存连接关系。", true, false},
    {"loopBackup", "A(输出口1,3)的环路备份出现异常，请修复。", true, false},
    // Only sender 0 offline stops the check for all senders.
    {"allSendersSecondOffline", "没有探测到主控2。", true, false},
    {"allSendersExactColour", "主控（Sender 2）的精确颜色管理已开启，接收卡颜色调整不生效。", false,
     true},
};

INSTANTIATE_TEST_SUITE_P(ReadBack, SidePanelFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<SFailure>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SidePanel, MixedChainEndsQuietly) {
    Make(1);
    Select({0});
    // Another result of the detection than in noSenderDetected: this one ends the read-back
    // without any message, but the button must come back just the same.
    receiver.detectResult = 0xE083122A;
    panel->PushButtonSlots(0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(bright.ranges.isEmpty());
    EXPECT_TRUE(panel->GetPushButton(0)->isEnabled());
}

TEST_F(SidePanel, ReadBackFillsTheProgressPerSenderAndFitsTheScaleOnce) {
    Make(3);
    for (int s = 0; s < 3; ++s) Matching(s);
    Project().SetCurrentSender(0);
    Select({0, 1, 2});
    host.refreshes.clear();
    panel->PushButtonSlots(0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
    // The senders share two stretches of the bar in whole numbers. For the originals 40 / 3 = 13
    // each from 30 on: 30, 43, 56, 69. For the coefficients 29 / 3 = 9 each from 70 on: 70, 79,
    // 88, 97. The remainders are not handed out, so the ranges end at 69 and 97.
    EXPECT_EQ(bright.ranges, QStringList({"O0:30-43", "O1:43-56", "O2:56-69", "C0:70-79",
                                          "C1:79-88", "C2:88-97"}));
    EXPECT_EQ(receiver.calls.first(), "DetectPortReceiver(-1,-1)");
    EXPECT_TRUE(host.Masks().contains(0x4000));
    // Exactly one such refresh after the first read-back, and none after the second one below,
    // which runs on the same panel.
    EXPECT_EQ(host.Masks().count(0x9000), 1);

    host.refreshes.clear();
    panel->PushButtonSlots(0);
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
    EXPECT_EQ(host.Masks().count(0x9000), 0);
}

// One sender takes the coefficients' whole 70 + 29.
TEST_F(SidePanel, ReadBackOfOneSenderFillsTheCoefficientShare) {
    Make(1);
    Matching(0);
    Select({0});
    panel->PushButtonSlots(0);
    EXPECT_EQ(bright.ranges, QStringList({"O0:30-70", "C0:70-99"}));
}

// Cards counted behind the sender but on no port, and no cabinet even after
// the rebuild: the comparison agrees, yet nothing is there to adjust.
TEST_F(SidePanel, AgreementWithoutCabinetsIsNoScreenInformation) {
    Make(1);
    Select({0});
    // Port -1 asks for the cards behind the sender as a whole, so the read-back gets past the
    // check for missing cards although no single port has one.
    receiver.counts["0/-1"] = 1;
    Runtime().SetGotScreenInfo(true);
    panel->PushButtonSlots(0);
    EXPECT_TRUE(receiver.calls.contains("ReadbackConnection(0,-1)"));
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_TRUE(bright.ranges.isEmpty());
}

// The comparison of the project's cabinets with the cards, case by case from
// one cabinet at (0, 0, 64, 64) on port 0 of sender 0 that agrees.
TEST_F(SidePanel, CompareTileDataCases) {
    struct SRow {
        const char* name;
        std::function<void()> change;
        // 0 means agreement, 1 a difference in ports, place or size, and 2 an offline sender that
        // has cabinets. A loop-backup fault gives 3 and is the result that also fills the text, so
        // the text stays empty in these rows.
        int result;
    };
    Make(1);
    Matching(0);
    Select({0});
    const SRow rows[] = {
        {"agrees", [] {}, 0},
        {"ports differ", [this] { sender.portCount[0] = 3; }, 1},
        {"offline with cabinets", [this] { sender.At(0).online = false; }, 2},
        {"offset moves the card onto the cabinet",
         [this] {
             // The port's offset is added to the card's place before comparing: (-5, -10) plus (5,
             // 10) is (0, 0), where the cabinet is. In the row after it an offset of (0, 10) takes
             // a card at (0, 0) away to (0, 10), which no longer agrees.
             sender.offsets["0/0"] = QPoint(5, 10);
             receiver.areas[Key(0, 0, 0)] = QRect(-5, -10, 64, 64);
         },
         0},
        {"offset not applied", [this] { sender.offsets["0/0"] = QPoint(0, 10); }, 1},
        {"height differs", [this] { receiver.areas[Key(0, 0, 0)] = QRect(0, 0, 64, 32); }, 1},
        {"width differs", [this] { receiver.areas[Key(0, 0, 0)] = QRect(0, 0, 32, 64); }, 1},
    };
    for (const SRow& r : rows) {
        // Each row changes the fakes in place, so the sender and the areas are saved and put back
        // afterwards. Port counts and offsets start out empty here and are simply cleared.
        const SFakeSender saved = sender.At(0);
        const auto areas = receiver.areas;
        r.change();
        QString text;
        EXPECT_EQ(panel->CompareTileData(text), r.result) << r.name;
        EXPECT_TRUE(text.isEmpty()) << r.name;
        sender.At(0) = saved;
        sender.portCount.clear();
        sender.offsets.clear();
        receiver.areas = areas;
    }
}

// Loop-backup faults of two senders: the unnamed one is "Processor 1", the
// pieces joined by a comma after the text given.
TEST_F(SidePanel, LoopBackupTextNamesEverySender) {
    Make(2);
    Matching(0);
    Matching(1);
    senders[1]->SetSenderName("B");
    sender.fixedBackup = true;
    receiver.counts["0/4"] = 1;  // backup side of port 1 of sender 0
    receiver.counts["1/5"] = 1;  // backup side of port 2 of sender 1
    Select({0, 1});
    QString text;
    // The cabinets of both senders agree with their cards, so the 3 comes from the backup sides
    // alone.
    EXPECT_EQ(panel->CompareTileData(text), 3);
    EXPECT_EQ(text, "Processor 1(输出口1),B(输出口2)");
    QString given = "X";
    EXPECT_EQ(panel->CompareTileData(given), 3);
    EXPECT_EQ(given, "X,Processor 1(输出口1),B(输出口2)");
}

TEST_F(SidePanel, ReadBackRebuildsMissingCabinetsFirst) {
    Make(1);
    Select({0});
    receiver.counts["0/0"] = 1;
    receiver.areas[Key(0, 0, 0)] = QRect(0, 0, 64, 64);
    // The rebuild puts the card's cabinet into the project and asks once.
    receiver.onReadback = [this](int s, IAskRet* ask) {
        // The rebuild asks through the object it is given; the question appears as a message box,
        // so its text is found in messages. Calling it once is what makes the single entry
        // expected below.
        EXPECT_EQ(ask->AskForLockPort(), CMB_Yes);
        // The cabinet has to arrive during the callback, because the comparison after the rebuild
        // needs it. Without a cabinet the read-back would end without screen information, as in
        // AgreementWithoutCabinetsIsNoScreenInformation.
        AddTile(senders[s], 0, QRect(0, 0, 64, 64), 0);
    };
    panel->PushButtonSlots(0);
    EXPECT_EQ(messages, QStringList({"存在输出口锁定，是否要覆盖锁定输出口？"}));
    EXPECT_TRUE(receiver.calls.contains("ReadbackConnection(0,-1)"));
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
}

// Four gamut-capable selected cards among ten on sender 0; card 3 reads
// back all zero with the adjustment off.
class SidePanelCards : public SidePanel {
protected:
    void SetUp() override {
        SidePanel::SetUp();
        Make(1);
        for (int r = 0; r < 10; ++r) {
            // Cabinets 0 to 3 and 5 are selected, but card 5 gets no gamut support on the next
            // line. Five are selected and four can be written, so a command that forgot the check
            // for support would show up with a call for card 5.
            AddTile(senders[0], 0, QRect(r * 64, 0, 64, 64), r, 1, r < 4 || r == 5);
            if (r != 5) receiver.gamut << Key(0, 0, r);
            bright.AddCoef(0, 0, r, false);
            // Ten values as a card reports them: a 3 x 3 matrix row by row and then the adjustment
            // switch. The cached record orders its nine differently, with the three main terms
            // first, which is why the neutral set looks like 1, 1, 1, 0 and so on there.
            bright.tens[Key(0, 0, r)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
        }
        bright.tens[Key(0, 0, 3)] = QVector<float>(10, 0.0f);
        receiver.counts["0/0"] = 10;
        Select({0});
        Runtime().SetGotScreenInfo(true);
        bright.tileSelected = true;
        bright.adjOff = true;
        panel->RefreshWindow();
        bright.calls.clear();
    }
    // Leaves out the reads of coefficients and keeps the order of the rest, so reloads, test modes
    // and the same-batch selection appear among the writes too.
    QStringList Writes() const {
        QStringList out;
        for (const QString& c : bright.calls) {
            if (!c.startsWith("GetCoeff")) out << c;
        }
        return out;
    }
};

TEST_F(SidePanelCards, SwitchingOnMovesTheProgressPerCard) {
    SProgressLog log;
    panel->OtherSlots(0);
    EXPECT_TRUE(panel->GetSwitch()->isOpen());
    // The all-zero card is given the neutral set and the records are loaded again before any card
    // is switched on. Otherwise card 3 would be enabled with a matrix of zeros.
    EXPECT_EQ(Writes(),
              QStringList({"Zero(0/0/3)", "Load(-1,-1,-1)", "Enable(0/0/0,1)", "Enable(0/0/1,1)",
                           "Enable(0/0/2,1)", "Enable(0/0/3,1)", "Load(-1,-1,-1)"}));
    ASSERT_EQ(log.bars.size(), 1);
    // The step follows the ten cards counted, not the four written: 95 / 10 = 9.5 each after 5,
    // cut to whole numbers, gives 14, 24, 33 and 43. The closing 100 then covers the rest.
    EXPECT_EQ(log.bars[0], QList<int>({2, 5, 14, 24, 33, 43, 100}));
    EXPECT_EQ(bright.coefs[Key(0, 0, 2)].enabled, 1);
    EXPECT_EQ(bright.coefs[Key(0, 0, 4)].enabled, 0);  // not selected
    // The all-zero card took the neutral set.
    const float neutral[9] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bright.coefs[Key(0, 0, 3)].coef[i], neutral[i]);
    EXPECT_EQ(host.refreshes.last().mask, 0x4800u);
    EXPECT_TRUE(host.refreshes.last().relayed);

    // A refused card keeps its cached switch and is named; no message
    // while every card took it.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" ").toStdString();
    // Keys count from 0 and the message from 1, so 0/0/1 and 0/0/3 are named as cards 2 and 4 of
    // port 1 of sender 1.
    bright.failing << Key(0, 0, 1) << Key(0, 0, 3);
    panel->OtherSlots(0);
    EXPECT_FALSE(panel->GetSwitch()->isOpen());
    EXPECT_EQ(bright.coefs[Key(0, 0, 1)].enabled, 1);
    EXPECT_EQ(bright.coefs[Key(0, 0, 0)].enabled, 0);
    EXPECT_EQ(
        messages,
        QStringList{"以下接收卡未能切换调整开关：\n主控1输出口1接收卡2\n主控1输出口1接收卡4"});
}

TEST_F(SidePanelCards, ZeroCardsAreFoundWhereverTheSelectedCabinetsSit) {
    // Only the cabinet with connection 3 selected.
    CTileSet all;
    senders[0]->GetTileSet(all);
    // Only one cabinet is left in the selection, so its position among the selected ones is 0
    // while its card is number 3. Mixing up the two would miss the card.
    for (int t = 0; t < all.GetCount(); ++t) all.GetTile(t)->SetSelected(t == 3, kPage, -1);
    EXPECT_TRUE(panel->ZeroInitCofe());
    EXPECT_EQ(Writes(), QStringList({"Zero(0/0/3)", "Load(-1,-1,-1)"}));
}

TEST_F(SidePanelCards, CyanSendsTheCustomPattern) {
    Project().SetCurrentSender(0);
    panel->ToolButtonSlots(5);
    EXPECT_EQ(Writes(), QStringList({"TestMode(0,15,5)"}));
    // The project's sender keeps the button's index 5, not mode 15, which cyan, magenta and yellow
    // share.
    EXPECT_EQ(senders[0]->GetCurTestModel(), 5);
    EXPECT_EQ(panel->GetTestColor(), 5);
    panel->ToolButtonSlots(2);
    EXPECT_EQ(Writes().last(), "TestMode(0,2,2)");
    // Indexes end at 7; with 8 nothing is sent, so the list still has its two entries.
    panel->ToolButtonSlots(8);
    EXPECT_EQ(Writes().size(), 2);
}

TEST_F(SidePanelCards, PresetsWriteEveryGatheredCard) {
    CSender* b = AddSender();
    senders << b;
    AddTile(b, 1, QRect(0, 0, 64, 64), 0, 1, true);
    receiver.gamut << Key(1, 1, 0);
    // The sender came after Make, so the tree has no item for it yet, and Select needs one.
    page->GetTreeDlg()->RefreshWindow();
    Select({0, 1});
    panel->RefreshWindow();
    // Sender 0 keeps two capable selected cards.
    CTileSet all;
    senders[0]->GetTileSet(all);
    for (int t = 0; t < all.GetCount(); ++t) all.GetTile(t)->SetSelected(t < 2, kPage, -1);
    bright.presetValid[2] = true;
    SProgressLog log;
    host.refreshes.clear();
    panel->OtherSlots(1, 3);
    // The list of cards grows from sender to sender and is written whole in each pass. The two
    // cards of sender 0 are therefore written twice, the second time together with the card of
    // sender 1.
    EXPECT_EQ(Writes(), QStringList({"SaveBright(0/0/0)", "SaveBright(0/0/1)", "SaveBright(0/0/0)",
                                     "SaveBright(0/0/1)", "SaveBright(1/1/0)", "Load(-1,-1,-1)"}));
    EXPECT_EQ(messages, QStringList({"保存成功。"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x4800}));
    ASSERT_EQ(log.bars.size(), 1);
    // First pass in 1..50, second in 50..100, card j at j * 90 / n + 5 of it.
    EXPECT_EQ(log.bars[0], QList<int>({2, 5, 26, 48, 68, 83, 98, 100}));

    // A failing card ends its pass.
    bright.calls.clear();
    messages.clear();
    bright.failing << Key(0, 0, 1);
    panel->OtherSlots(1, 3);
    // Both passes stop at card 0/0/1, so the card of sender 1 is never reached. The records are
    // loaded again all the same, unlike after a failed reset.
    EXPECT_EQ(Writes(), QStringList({"SaveBright(0/0/0)", "SaveBright(0/0/1)", "SaveBright(0/0/0)",
                                     "SaveBright(0/0/1)", "Load(-1,-1,-1)"}));
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
}

TEST_F(SidePanelCards, PresetsWithoutACapableCardFail) {
    receiver.gamut.clear();
    panel->OtherSlots(1, 1);
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
    EXPECT_EQ(Writes(), QStringList({"Load(-1,-1,-1)"}));
    messages.clear();
    panel->OtherSlots(1, 5);  // no such preset
    panel->OtherSlots(1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SidePanelCards, ResetAsksAndCoversTheChosenCabinets) {
    answer = CMB_No;
    panel->OtherSlots(2, 2);
    EXPECT_EQ(messages, QStringList({"确认重置调整系数吗？"}));
    EXPECT_TRUE(Writes().isEmpty());

    answer = CMB_Yes;
    messages.clear();
    // Entry 1 resets the selected cabinets and entry 2 all of the selected sender's. Cabinet 5 is
    // missing from both lists, though selected, because its card does not support the adjustment.
    panel->OtherSlots(2, 1);
    EXPECT_EQ(Writes(), QStringList({"Zero(0/0/0)", "Zero(0/0/1)", "Zero(0/0/2)", "Zero(0/0/3)",
                                     "Load(-1,-1,-1)"}));
    EXPECT_EQ(messages, QStringList({"确认重置调整系数吗？", "重置成功。"}));

    // All cabinets of the selected sender, also those not selected; the
    // other senders stay as they are.
    CSender* other = AddSender();
    AddTile(other, 0, QRect(0, 0, 64, 64), 0, 1, true);
    receiver.gamut << Key(1, 0, 0);
    bright.calls.clear();
    messages.clear();
    panel->OtherSlots(2, 2);
    QStringList expected;
    for (int r = 0; r < 10; ++r) {
        if (r != 5) expected << "Zero(" + Key(0, 0, r) + ")";
    }
    expected << "Load(-1,-1,-1)";
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(bright.coefs[Key(0, 0, 9)].coef[0], 1.0f);

    // A failing card finishes its cabinet, skips the rest and the reload.
    bright.calls.clear();
    messages.clear();
    bright.failing << Key(0, 0, 1);
    panel->OtherSlots(2, 0);
    EXPECT_EQ(Writes(), QStringList({"Zero(0/0/0)", "Zero(0/0/1)"}));
    EXPECT_EQ(messages.last(), "重置失败。");
}

TEST_F(SidePanelCards, EachTestColourSendsItsMode) {
    // The first five buttons send their own index as the mode. The last three share mode 15, so
    // only the third argument tells them apart.
    const int modes[8] = {0, 1, 2, 3, 4, 15, 15, 15};
    for (int i = 0; i < 8; ++i) {
        bright.calls.clear();
        panel->ToolButtonSlots(i);
        EXPECT_EQ(Writes(), QStringList({QString("TestMode(0,%1,%2)").arg(modes[i]).arg(i)}));
    }
}

// Only a card without coefficients and with adjustment off counts as all
// zero: every one of the ten values within 0.0001.
TEST(SidePanelZero, AllTenValuesWithinATenThousandth) {
    struct SRow {
        int index;
        float value;
        bool zero;
    };
    // Index -1 leaves all ten at zero. The negative value shows that the size counts and not the
    // sign, and the rows for index 9 show that the switch counts as well: a card with no
    // coefficients but the adjustment on is not all zero.
    const SRow rows[] = {{-1, 0, true},        {3, 0.00009f, true}, {3, 0.0002f, false},
                         {8, -0.0002f, false}, {9, 1.0f, false},    {9, 0.00009f, true},
                         {0, 0.0002f, false}};
    for (const SRow& r : rows) {
        float v[10] = {};
        if (r.index >= 0) v[r.index] = r.value;
        EXPECT_EQ(CSidePanelHuecraftDlg::IsAllZero(v), r.zero) << r.index << " " << r.value;
    }
    EXPECT_FALSE(CSidePanelHuecraftDlg::IsAllZero(nullptr));
}

// A reset gives the cached record the whole neutral set (red-red,
// green-green, blue-blue 1, the six cross terms 0) and keeps its switch.
TEST_F(SidePanelCards, ResetGivesTheNeutralSetAndKeepsTheSwitch) {
    SColourGamutCoef& rec = bright.coefs[Key(0, 0, 2)];
    rec.enabled = 1;
    // No value of the neutral set is 0.5, so a term that the reset left out would be noticed.
    for (int i = 0; i < 9; ++i) rec.coef[i] = 0.5f;
    answer = CMB_Yes;
    panel->OtherSlots(2, 1);
    EXPECT_EQ(messages.last(), "重置成功。");
    const float neutral[9] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(rec.coef[i], neutral[i]) << i;
    EXPECT_EQ(rec.enabled, 1);
}

// With no receiving card counted the switch opens and closes its progress
// and sends nothing.
TEST_F(SidePanelCards, SwitchWithoutCardsSendsNothing) {
    receiver.counts.clear();
    SProgressLog log;
    panel->OtherSlots(0);
    // Looks for switch commands only; other calls, such as those for the all-zero card, are not
    // part of this check.
    EXPECT_TRUE(Writes().filter("Enable(").isEmpty()) << Writes().join(" ").toStdString();
    ASSERT_EQ(log.bars.size(), 1);
    EXPECT_EQ(log.bars[0], QList<int>({2, 5, 100}));
}

// A cabinet of three cards on port 1 with its middle card not selected: a
// reset of the selection skips that card, a reset of all covers it, and a
// failing first card still lets the third be reset.
TEST_F(SidePanelCards, ResetWalksTheCardsOfASharedCabinet) {
    CTile* shared = AddTile(senders[0], 1, QRect(0, 64, 192, 64), 0, 3, true);
    shared->SetBeMultiRcvsTile(true);
    shared->SetRcvSelected(1, false);
    for (int r = 0; r < 3; ++r) {
        receiver.gamut << Key(0, 1, r);
        bright.AddCoef(0, 1, r, false);
    }
    answer = CMB_Yes;
    EXPECT_TRUE(panel->ResetCoef(false));
    // Keys are sender/port/card, so "/1/" keeps the calls for port 1 and leaves out the ten
    // cabinets on port 0, which the same reset walks through.
    EXPECT_EQ(Writes().filter("/1/"), QStringList({"Zero(0/1/0)", "Zero(0/1/2)"}));

    bright.calls.clear();
    EXPECT_TRUE(panel->ResetCoef(true));
    EXPECT_EQ(Writes().filter("/1/"), QStringList({"Zero(0/1/0)", "Zero(0/1/1)", "Zero(0/1/2)"}));

    bright.calls.clear();
    bright.failing << Key(0, 1, 0);
    EXPECT_FALSE(panel->ResetCoef(false));
    // Card 1 is missing because it is not selected, and card 2 is still reset after card 0 failed:
    // a failure stops the walk between cabinets, not inside one.
    EXPECT_EQ(Writes().filter("/1/"), QStringList({"Zero(0/1/0)", "Zero(0/1/2)"}));
    EXPECT_FALSE(Writes().contains("Load(-1,-1,-1)"));
}

TEST_F(SidePanelCards, HandlersDoNothingWhileRefreshing) {
    bool ran = false;
    // A slot reached from inside a refresh returns at once.
    QObject::connect(panel->GetRadioButton(1), &QRadioButton::toggled, panel, [&] {
        // The signal may also come outside a refresh, where the calls below would really act. The
        // flag ran proves that they were made during one, since otherwise the empty lists at the
        // end would say nothing.
        if (!panel->IsRefreshing()) return;
        ran = true;
        panel->OtherSlots(2, 2);
        panel->ToolButtonSlots(1);
        panel->PushButtonSlots(4);
    });
    // Changed behind the panel's back, so that the next refresh has to check radio button 1 itself
    // and its toggled signal fires in the middle of the refresh.
    CModuleDataHuecraft::m_instance->m_bOriginalKnown = true;
    panel->RefreshWindow();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(Writes().isEmpty());
}

TEST_F(SidePanelCards, SameBatchSelectsAndRefreshesTheView) {
    host.refreshes.clear();
    panel->PushButtonSlots(4);
    EXPECT_EQ(Writes(), QStringList({"SelectSameBatch"}));
    ASSERT_EQ(host.refreshes.size(), 1);
    // Only the selection changes here and no card is written, so the mask is 0x4000, not the
    // 0x4800 seen after switching or saving a preset.
    EXPECT_EQ(host.refreshes[0].mask, 0x4000u);
    EXPECT_TRUE(host.refreshes[0].relayed);
}

}  // namespace
}  // namespace huecrafttest
