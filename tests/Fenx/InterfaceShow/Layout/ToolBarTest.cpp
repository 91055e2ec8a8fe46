// The layout tool bar: its buttons and separators, the enabling per sub-view
// against a grab, zoom, the history menus and their locked ports, the mode
// switches, demarcation and the first opening of the cabinet-type library.
#include <QBoxLayout>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "DesignBackground.h"
#include "TileGroupSet.h"
#include "TileTypeManageDlg.h"
#include "ToolBarFixture.h"
#include "ToolButton.h"

using namespace layouttest;

namespace {

// Exercises the layout page's tool bar, whose buttons are addressed by index 0 to 16 throughout.
// The cases set up senders, ports and runtime state directly, then click a button, call its slot
// or trigger a menu entry, and read the outcome from the runtime data, the history, the host's
// refresh masks and the receiver's recorded calls. State changed behind the bar reaches the
// buttons through RefreshWindow, and UpdateMenu with index 2, 3 or 14 fills a menu before it is
// read.
class ToolBar : public CToolBarFixture {
protected:
    // Two selected numbered cabinets on port 0, the clipboard holding a copy,
    // one undo and one redo step.
    CSender* OpenEditable() {
        // The order matters: the copy is taken while both cabinets are selected, and the steps
        // follow it.
        CSender* s = Open(4, 0);
        AddTile(s, 0, 0, 0, 64, 64, true, 0);
        AddTile(s, 0, 64, 0, 64, 64, true, 1);
        EXPECT_TRUE(Data().SelectTilesToClipboard(false, false));
        Step(s, 0, CSenderRecordItem::Operation_Type_Move_Tiles);
        Step(s, 0, CSenderRecordItem::Operation_Type_Move_Tiles);
        // Undo gets a buffer for the touched ports, with count passed in as its size.
        int ports[160];
        int count = 160;
        // Two steps recorded and one taken back leave one to undo and one to redo, which enables
        // both history buttons.
        EXPECT_TRUE(History()->Undo(1, ports, &count));
        // Selecting port 0 again fixes the starting point, whatever the undo left current.
        SelectPort(0, 0);
        return s;
    }
    // The indices come out ascending, so expected lists have to be written in ascending order.
    QList<int> Enabled() {
        QList<int> out;
        for (int i = 0; i < CToolBarDlg::kButtonCount; ++i)
            if (Bar()->Button(i)->isEnabled()) out << i;
        return out;
    }
    // Light icon strokes within the button's icon part: its enabled icon.
    static bool LooksEnabled(const QImage& grab, const QRect& r) {
        // One matching pixel is enough, since an icon may consist of thin strokes.
        int light = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 28 && x <= r.right(); ++x) {
                // A pixel counts when it is bright and nearly neutral: red 0xC0 with blue 0xC8
                // differs by 8 and passes, while a saturated blue fails. The scan stops after 28
                // columns, which leaves out the menu part of the 46 wide buttons.
                const QColor c = grab.pixelColor(x, y);
                if (c.red() >= 0xB0 && qAbs(c.red() - c.blue()) < 16) ++light;
            }
        return light > 0;
    }
};

TEST_F(ToolBar, ButtonsSeparatorsZoomChoicesAndBackground) {
    Open();
    CToolBarDlg* bar = Bar();
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(0x28, 0x28, 0x28));
    EXPECT_TRUE(bar->autoFillBackground());
    // The order of the tips is the order of the button indices that the other cases rely on.
    const char* tips[] = {"型号管理",
                          "打印（Command+P）",
                          "撤销（Command+Z）",
                          "恢复（Command+Shift+Z）",
                          "剪切（Command+X）",
                          "复制（Command+C）",
                          "粘贴（Command+V）",
                          "删除（Fn+Delete）",
                          "清除连接关系",
                          "建组（Command+G）",
                          "拆组（Command+Shift+G）",
                          "正常",
                          "视图移动",
                          "手动布线",
                          "标定",
                          "旋转",
                          "首尾交换"};
    for (int i = 0; i < CToolBarDlg::kButtonCount; ++i) {
        EXPECT_EQ(bar->Button(i)->toolTip(), Tr("CToolBarDlg", tips[i])) << i;
        // Undo, redo and demarcation are the three with a menu, and its part adds 16 to the plain
        // width of 30.
        const int width = i == 2 || i == 3 || i == 14 ? 46 : 30;
        EXPECT_EQ(bar->Button(i)->size(), QSize(width, 30)) << i;
        // From 11 on the buttons are modes that stay pressed; the ones below run a command once.
        EXPECT_EQ(bar->Button(i)->isCheckable(), i >= 11) << i;
        EXPECT_EQ(bar->Button(i)->menu() != nullptr, i == 2 || i == 3 || i == 14) << i;
    }
    // Qt maps Ctrl in a key sequence to the Command key on macOS, which is the key the tips name.
    EXPECT_EQ(bar->Button(9)->shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_EQ(bar->Button(10)->shortcut(), QKeySequence("Ctrl+Shift+G"));
    EXPECT_EQ(bar->Button(2)->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(bar->Button(11)->isChecked());

    // What stands before each separator in the row.
    auto* row = qobject_cast<QBoxLayout*>(bar->layout());
    ASSERT_NE(row, nullptr);
    // Records the index of the button left of each separator, or -1 if something other than a
    // button stands there.
    QList<int> before;
    for (QFrame* line : bar->Separators()) {
        const int at = row->indexOf(line);
        // Needs a widget directly before the line: a separator at the very start, or one after a
        // stretch, would have none.
        QWidget* prev = row->itemAt(at - 1)->widget();
        int id = -1;
        for (int i = 0; i < CToolBarDlg::kButtonCount; ++i)
            if (bar->Button(i) == prev) id = i;
        before << id;
    }
    // The groups are thus 0, 1, 2 to 3, 4 to 8, 9 to 10 and the modes 11 to 16.
    EXPECT_EQ(before, (QList<int>{0, 1, 3, 8, 10, 16}));
    // The zoom box follows the last separator directly, which is why the two are later expected to
    // show and hide together.
    EXPECT_EQ(row->indexOf(bar->ZoomBox()), row->indexOf(bar->Separators().last()) + 1);
    QStringList zoom;
    for (QAction* a : bar->ZoomMenu()->actions()) zoom << a->text();
    EXPECT_EQ(zoom, (QStringList{"25%", "50%", "75%", "100%", "150%", "250%", "500%", "1000%"}));
    EXPECT_EQ(bar->ZoomBox()->size(), QSize(80, 26));
    EXPECT_EQ(bar->ZoomBox()->toolTip(), Tr("CToolBarDlg", "缩放（Command+鼠标滚轮）"));
}

// Every history step's menu name and icon, and the types that have neither.
TEST_F(ToolBar, TheNameAndIconOfEachHistoryStep) {
    using R = CSenderRecordItem;
    // The types are given as numbers rather than enumerators, so an enumerator that shifts its
    // value is noticed.
    const struct {
        R::VIEW_OPERATION_TYPE type;
        const char* name;
        const char* icon;
    } rows[] = {
        {R::VIEW_OPERATION_TYPE(1), "添加箱体", ":/TreeCtr/Add/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(2), "手动布线", ":/ToolBar/Cut/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(3), "快速连接", ""},
        {R::VIEW_OPERATION_TYPE(4), "改变箱体数量", ""},
        {R::VIEW_OPERATION_TYPE(5), "改变箱体形状", ""},
        {R::VIEW_OPERATION_TYPE(6), "改变箱体尺寸", ""},
        {R::VIEW_OPERATION_TYPE(7), "改变箱体类型", ""},
        {R::VIEW_OPERATION_TYPE(8), "箱体移动", ""},
        {R::VIEW_OPERATION_TYPE(9), "视图移动", ":/ToolBar/Cut/Hand.svg"},
        {R::VIEW_OPERATION_TYPE(10), "备份输出口", ""},
        {R::VIEW_OPERATION_TYPE(11), "取消备份", ""},
        {R::VIEW_OPERATION_TYPE(12), "建组", ":/ToolBar/Group/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(13), "拆组", ":/ToolBar/Ungroup/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(14), "剪切", ":/ToolBar/Cut/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(15), "复制", ":/ToolBar/Copy/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(16), "粘贴", ":/ToolBar/Past/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(17), "删除", ":/ToolBar/Cancel/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(18), "清除连接关系", ":/ToolBar/ClearConnection/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(19), "导入主控连接关系", ":/ToolBar/Import/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(20), "导入输出口连接关系", ":/ToolBar/Import/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(21), "回读", ""},
        {R::VIEW_OPERATION_TYPE(22), "打开工程", ":/ToolBar/Open/Normal.svg"},
        {R::VIEW_OPERATION_TYPE(23), "新建工程", ":/ToolBar/New/Normal.svg"},
    };
    for (const auto& r : rows) {
        // Both strings start non-empty, so an empty icon proves that the function wrote it and did
        // not just leave the argument alone.
        QString name = "x", icon = "x";
        CToolBarDlg::GetTypeNameAndImagePath(r.type, name, icon);
        EXPECT_EQ(name, Tr("CToolBarDlg", r.name)) << int(r.type);
        EXPECT_EQ(icon, QString::fromUtf8(r.icon)) << int(r.type);
    }
    // One value below the table and two above it: both outputs must be cleared.
    for (int other : {0, 24, 25}) {
        QString name = "x", icon = "x";
        CToolBarDlg::GetTypeNameAndImagePath(R::VIEW_OPERATION_TYPE(other), name, icon);
        EXPECT_TRUE(name.isEmpty()) << other;
        EXPECT_TRUE(icon.isEmpty()) << other;
    }
}

// A fresh tool bar hides the sender label until a refresh gives it a text.
TEST_F(ToolBar, TheSenderLabelStartsHidden) {
    QWidget host;
    // The host owns the bar and deletes it at the end of the case.
    auto* bar = new CToolBarDlg(&host);
    // A child of a hidden parent is never visible, so the host has to be shown for the next check
    // to say anything about the label.
    host.show();
    EXPECT_FALSE(bar->SenderLabel()->isVisible());
    EXPECT_TRUE(bar->SenderLabel()->text().isEmpty());
    EXPECT_TRUE(bar->Button(11)->isChecked());
}

TEST_F(ToolBar, TheSenderLabelEndsWithDemoInDemoMode) {
    Open();
    // With a blank name the suffix is still expected, so it cannot depend on the sender having a
    // name.
    sender.At(0).name = "";
    Project().SetDemoModeEnable(true);
    Bar()->RefreshWindow(false);
    EXPECT_TRUE(Bar()->SenderLabel()->text().endsWith(Tr("CToolBarDlg", " (演示)")));
    EXPECT_FALSE(Bar()->SenderLabel()->isHidden());
}

// The buttons enabled per sub-view and state, and a grab that shows each
// visible button's icon as enabled exactly when the table says so.
TEST_F(ToolBar, EnablingPerSubViewAndTheGrab) {
    OpenEditable();
    struct SCase {
        const char* name;
        EDesignSubDlg sub;
        bool locked;
        EnSpecialOpType mode;
        QList<int> enabled;
        bool zoomShown;
    };
    // Index 10 is missing because the two cabinets form no group that could be taken apart.
    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    // Rows of note: a read-only page leaves printing alone enabled, and manual routing takes away
    // cut, copy, paste, delete and clearing of connections, 4 to 8, but keeps the modes.
    const SCase cases[] = {
        {"single sender", enSingleSenderLayout, false, eSot_Normal, all, true},
        {"sender types", enSenderTypeInfo, false, eSot_Normal, {0, 1, 11}, false},
        {"backup senders", enBackupSenders, false, eSot_Normal, {0, 1, 11}, false},
        {"multi-sender", enMultiSendersLayout, false, eSot_Normal, {0, 1, 11, 12}, true},
        {"read-only page", enSingleSenderLayout, true, eSot_Normal, {1}, true},
        {"manual routing",
         enSingleSenderLayout,
         false,
         eSot_ManualNumber,
         {0, 1, 2, 3, 9, 11, 12, 13, 14, 15, 16},
         true},
    };
    // Rotation must be switched on, or its button would be hidden and drop out of the comparison
    // with the grab.
    GetConfigData()->SetEnableRotate(true);
    for (const SCase& c : cases) {
        // The rows share one page, so each sets interface, sub-view, lock and mode anew and
        // inherits nothing from the row before.
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
        GetRuntimeData()->SetDesignSubDlg(c.sub);
        GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, c.locked);
        GetRuntimeData()->SetSpecialOpType(c.mode);
        // False asks for the full refresh; true would update undo and redo alone.
        Bar()->RefreshWindow(false);
        EXPECT_EQ(Enabled(), c.enabled) << c.name;
        EXPECT_EQ(Bar()->ZoomBox()->isVisible(), c.zoomShown) << c.name;
        EXPECT_EQ(Bar()->Separators().last()->isVisible(), c.zoomShown) << c.name;
        // A locked page falls back to normal mode, so button 11 is the checked one whatever mode
        // the row had set.
        EXPECT_EQ(Bar()->Button(13)->isChecked(), c.mode == eSot_ManualNumber && !c.locked)
            << c.name;
        EXPECT_EQ(Bar()->Button(11)->isChecked(), c.mode == eSot_Normal || c.locked) << c.name;
        const QImage grab = Bar()->grab().toImage();
        for (int i = 0; i < CToolBarDlg::kButtonCount; ++i) {
            CToolButton* b = Bar()->Button(i);
            // A hidden button can still report itself enabled, as exchange does without a
            // multi-card cabinet, but it leaves no pixels in the grab.
            if (!b->isVisible()) continue;
            EXPECT_EQ(LooksEnabled(grab, b->geometry()), c.enabled.contains(i))
                << c.name << " button " << i;
        }
    }
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);
}

// The rows of the enabling table that hang on the port, the selection, the
// tree node, the clipboard and the mode, one condition changed at a time
// from the editable state (one undo and one redo step); buttons 2 to 10
// read back.
class ToolBarEnabling : public ToolBar, public ::testing::WithParamInterface<int> {};

TEST_P(ToolBarEnabling, FollowsThePortSelectionNodeAndMode) {
    // The whole table is built for each parameter, but just the row picked by the parameter is
    // run.
    struct SCase {
        const char* name;
        std::function<void(CSender*)> change;
        QList<int> enabled;  // of 2 to 10
    };
    const SCase cases[] = {
        {"editable", [](CSender*) {}, {2, 3, 4, 5, 6, 7, 8, 9}},
        // A selected cabinet on another, locked port: no cut, copy or delete.
        {"selection on a locked port",
         [this](CSender* s) {
             // The cabinet is selected, so the selection now spans ports 0 and 1. The lock on port
             // 1 alone takes away cut, copy and delete, 4, 5 and 7, while paste and grouping stay.
             AddTile(s, 1, 0, 200, 64, 64, true, 0);
             s->GetPort(1)->SetFlagLock(true);
         },
         {2, 3, 6, 8, 9}},
        {"current port locked", [](CSender* s) { s->GetPort(0)->SetFlagLock(true); }, {2, 3, 8}},
        {"current port hidden", [](CSender* s) { s->GetPort(0)->SetVisible(false); }, {}},
        {"sender node",
         [](CSender*) {
             // With the sender as the current node there is no port to paste into or group on, so
             // 6 and 9 drop out and the selection commands stay.
             SNodeSelect node;
             node.nodeType = EnProcessorNode;
             node.nodeSenderIndex = 0;
             GetRuntimeData()->SetCurSelectNode(node);
         },
         {2, 3, 4, 5, 7, 8}},
        {"nothing selected",
         [this](CSender*) { Tiles(SenderAt(0), 0).UnSelectAll(kPage); },
         {2, 3, 6, 8}},
        {"nothing selected on a sender node",
         [this](CSender*) {
             // Combines the two conditions above: paste goes with the port node and clearing goes
             // with the selection, so the history buttons alone are left.
             Tiles(SenderAt(0), 0).UnSelectAll(kPage);
             SNodeSelect node;
             node.nodeType = EnProcessorNode;
             node.nodeSenderIndex = 0;
             GetRuntimeData()->SetCurSelectNode(node);
         },
         {2, 3}},
        {"empty clipboard",
         [this](CSender* s) {
             // Copying nothing empties the clipboard.
             Tiles(s, 0).UnSelectAll(kPage);
             ASSERT_FALSE(Data().SelectTilesToClipboard(false, false));
             // Selecting again makes paste, 6, the single difference from the editable row.
             Tiles(s, 0).SelectAll(kPage);
         },
         {2, 3, 4, 5, 7, 8, 9}},
        {"single-cabinet editing",
         [](CSender*) { GetRuntimeData()->SetSpecialOpType(eSot_SingleCabinet); },
         {2, 3, 4, 5, 6, 7, 8}},
    };
    // Ties the table to the range below: a new row needs this count and the range's end raised
    // together, or it would not run.
    ASSERT_EQ(int(sizeof cases / sizeof cases[0]), 9);
    const SCase& c = cases[GetParam()];
    CSender* s = OpenEditable();
    // The change comes after the editable state is complete and before the refresh that reads it.
    c.change(s);
    Bar()->RefreshWindow(false);
    QList<int> enabled;
    for (int i = 2; i <= 10; ++i)
        if (Bar()->Button(i)->isEnabled()) enabled << i;
    EXPECT_EQ(enabled, c.enabled) << c.name;
}

// The end of the range is exclusive, so the parameters run from 0 to 8.
INSTANTIATE_TEST_SUITE_P(Cases, ToolBarEnabling, ::testing::Range(0, 9));

TEST_F(ToolBar, RotateAndExchangeShowOnlyWhenTheyApply) {
    CSender* s = Open();
    GetConfigData()->SetEnableRotate(false);
    // No cabinet covers several cards yet, so the refresh must drop this mode and return to
    // normal.
    GetRuntimeData()->SetSpecialOpType(eSot_MultiCabinetExchange);
    Bar()->RefreshWindow(false);
    EXPECT_TRUE(Bar()->Button(15)->isHidden());
    EXPECT_TRUE(Bar()->Button(16)->isHidden());
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal) << "nothing to exchange";
    EXPECT_TRUE(Bar()->Button(11)->isChecked());

    GetConfigData()->SetEnableRotate(true);
    // The cabinet lies on port 1 while port 0 is current, so exchange is offered for the sender as
    // a whole, not for its current port.
    AddTile(s, 1, 0, 0, 64, 64)->SetBeMultiRcvsTile(true);
    // Set a second time because the first refresh has put the mode back to normal.
    GetRuntimeData()->SetSpecialOpType(eSot_MultiCabinetExchange);
    Bar()->RefreshWindow(false);
    EXPECT_FALSE(Bar()->Button(15)->isHidden());
    EXPECT_FALSE(Bar()->Button(16)->isHidden());
    EXPECT_TRUE(Bar()->Button(16)->isChecked());
    EXPECT_FALSE(Bar()->Button(11)->isChecked());
}

TEST_F(ToolBar, PickingTwoHundredFiftyPercentZooms) {
    Open();
    // Emptied so that the mask checked below can come from the zoom alone.
    host.refreshes.clear();
    QAction* choice = nullptr;
    for (QAction* a : Bar()->ZoomMenu()->actions())
        if (a->text() == "250%") choice = a;
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    // The percentage is stored as a factor: 250% becomes 2.5.
    EXPECT_FLOAT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 2.5f);
    EXPECT_EQ(Bar()->ZoomBox()->text(), "250%");
    EXPECT_TRUE(host.Masks().contains(0x8000));
    // A full refresh writes the box's text again and must arrive at the same percentage.
    Bar()->RefreshWindow(false);
    EXPECT_EQ(Bar()->ZoomBox()->text(), "250%");
}

// 45 steps: 30 entries from the newest, a separator and the oldest.
TEST_F(ToolBar, TheUndoMenuListsThirtyStepsAndTheOldest) {
    CSender* s = Open();
    for (int i = 0; i < 45; ++i) Step(s, 0, CSenderRecordItem::Operation_Type_Move_Tiles);
    ASSERT_EQ(History()->GetCanUndoStep(), 45);
    // True gives the undo menu and false the redo menu; the menu is filled by the update, so its
    // actions are read after that.
    QMenu* menu = Bar()->HistoryMenu(true);
    Bar()->UpdateMenu(2);
    const QList<QAction*> actions = menu->actions();
    // 30 single entries, one separator and one entry for the oldest step make 32.
    ASSERT_EQ(actions.size(), 32);
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(actions[i]->isSeparator()) << i;
    EXPECT_TRUE(actions[30]->isSeparator());
    // Ports are counted from 0 inside and from 1 in the text.
    const QString entry = Tr("CToolBarDlg", "输出口 %1: ").arg(1) + Tr("CToolBarDlg", "箱体移动");
    EXPECT_EQ(actions[0]->text(), entry);
    EXPECT_EQ(actions[31]->text(), entry);

    // Entry i undoes i + 1 steps, so index 4 takes 45 down to 40.
    actions[4]->trigger();
    EXPECT_EQ(History()->GetCanUndoStep(), 40) << "the fifth entry undoes five steps";
    Bar()->UpdateMenu(3);
    // The five steps just undone fit below the limit of 30, so there is neither a separator nor an
    // extra entry.
    EXPECT_EQ(Bar()->HistoryMenu(false)->actions().size(), 5);
    // The menu is filled again after the undo, and its actions are fetched afresh rather than
    // taken from the earlier list.
    Bar()->UpdateMenu(2);
    menu->actions().last()->trigger();
    EXPECT_EQ(History()->GetCanUndoStep(), 0) << "the last entry undoes all";
    EXPECT_TRUE(host.Masks().contains(0x5800));
}

// Three steps to undo where the second lies on locked port index 1: a move
// stops everything, a manual routing step does not (a sender each).
TEST_F(ToolBar, UndoingAcrossALockedPort) {
    Open();
    // The second row works on a sender of its own, untouched by the lock and the steps of the
    // first.
    AddSender(4);
    struct SCase {
        int sender;
        CSenderRecordItem::VIEW_OPERATION_TYPE second;
        int undoneLeft;
        bool message;
    };
    // A count of 3 left means nothing was undone, not even the newest step on the unlocked port 0:
    // the check covers all steps before the first is taken back.
    const SCase cases[] = {{0, CSenderRecordItem::Operation_Type_Move_Tiles, 3, true},
                           {1, CSenderRecordItem::Operation_Type_Connection_Manual, 0, false}};
    for (const SCase& c : cases) {
        shown.clear();
        CSender* s = SenderAt(c.sender);
        SelectPort(c.sender, 0);
        History()->SenderUndoRedoInit(s);
        // With a cabinet already on port 1 the second step moves it instead of adding one.
        AddTile(s, 1, 0, 64, 64, 64);
        const int ports[] = {0, 1, 0};
        const CSenderRecordItem::VIEW_OPERATION_TYPE types[] = {
            CSenderRecordItem::Operation_Type_Move_Tiles, c.second,
            CSenderRecordItem::Operation_Type_Move_Tiles};
        for (int i = 0; i < 3; ++i) Step(s, ports[i], types[i]);
        s->SetRecentPortIndex(0);
        // The lock comes after the steps were recorded, so it is the port's state at the time of
        // undoing that decides.
        s->GetPort(1)->SetFlagLock(true);
        Bar()->UndoRedoSlots(true, 3);
        EXPECT_EQ(History()->GetCanUndoStep(), c.undoneLeft) << c.sender;
        if (c.message) {
            // The message gives the port index 1 as number 2.
            EXPECT_EQ(shown, QStringList{Tr("CToolBarDlg", "输出口%1已锁定，不能撤销。").arg(2)});
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
    }
}

// The loading display shows while the library is read, and is gone before
// the library itself shows.
TEST_F(ToolBar, TheFirstLibraryOpeningShowsTheLoadingDisplay) {
    Open();
    // The count is static and decides whether the loading display appears, so this case needs a
    // process in which nothing opened the library before.
    ASSERT_EQ(CToolBarDlg::LibraryOpenCount(), 0) << "no case before opened the library";
    QPointer<CCustomProgressbar> progress;
    QList<int> waits;
    int valueInWaits = -1;
    QString label;
    // Replaces the real waiting, so the case runs fast and can look at the display at each wait.
    layout::SetWaitFn([&](int ms) {
        waits << ms;
        if (progress && progress->isVisible()) {
            // Overwritten at each wait, so the value of the last one remains.
            valueInWaits = progress->GetValue();
            label = progress->labelText();
        }
    });
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* bar) { progress = bar; });
    int libraries = 0;
    bool barShownWithLibrary = true;
    QTimer poll;
    poll.setInterval(5);
    // The library is modal and holds up the click below, so a timer has to find it and close it
    // from inside.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<CTileTypeManageDlg*>(QApplication::activeModalWidget())) {
            ++libraries;
            // Read before the dialog is closed, as the question is whether both are on screen
            // together.
            barShownWithLibrary = progress && progress->isVisible();
            dlg->reject();
        }
    });
    poll.start();
    QTest::mouseClick(Bar()->Button(0), Qt::LeftButton);
    CCustomProgressbar::SetCreateHook(nullptr);
    EXPECT_EQ(libraries, 1);
    // 60 waits with the value counting from 0 end on 59.
    EXPECT_EQ(valueInWaits, 59);
    EXPECT_EQ(label, Tr("CToolBarDlg", "加载中..."));
    EXPECT_EQ(waits, QList<int>() << QVector<int>(60, 10).toList());
    EXPECT_FALSE(barShownWithLibrary) << "the loading display stays under the library";
    // The pointer clears itself when its object is destroyed, so null means the display was
    // deleted and not merely hidden.
    EXPECT_TRUE(progress.isNull());

    bool created = false;
    waits.clear();
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar*) { created = true; });
    // The timer is still running and closes this second library too, which brings its count to 2.
    QTest::mouseClick(Bar()->Button(0), Qt::LeftButton);
    CCustomProgressbar::SetCreateHook(nullptr);
    EXPECT_EQ(libraries, 2);
    EXPECT_FALSE(created) << "later openings show the library at once";
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_EQ(CToolBarDlg::LibraryOpenCount(), 2);
}

// A group exported from the library opened the first time: after its report
// only the page's window and the library are open.
TEST_F(ToolBar, AnExportFromTheFirstOpenedLibraryLeavesNoOtherWindowOpen) {
    Open();
    ASSERT_EQ(CToolBarDlg::LibraryOpenCount(), 0) << "no case before opened the library";
    AddProduct("T", 'a', 1, QSize(64, 64));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // Stands in for the folder chooser and returns the temporary folder at once.
    layout::SetFolderRunners(nullptr, [&](QWidget*, const QString&, const QString&,
                                          const QString&) { return out.path(); });
    layout::SetWaitFn([](int) {});
    QStringList others;
    bool exported = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<CTileTypeManageDlg*>(QApplication::activeModalWidget());
        // While the loading display is up there is no library dialog yet, so the timer keeps
        // trying.
        if (!dlg) return;
        // Stopped before the export, so that no later tick can enter this handler again while it
        // is still at work.
        poll.stop();
        // Exporting from the root takes all types, which land in a folder named after the root.
        dlg->Tree()->setCurrentItem(dlg->RootItem());
        dlg->Export();
        exported = true;
        // Looked at while the library is still open. Class and size are noted so that a failure
        // says which window was left.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != Bar()->window() && w != dlg)
                others << QString("%1 %2x%3")
                              .arg(w->metaObject()->className())
                              .arg(w->width())
                              .arg(w->height());
        dlg->reject();
    });
    poll.start();
    QTest::mouseClick(Bar()->Button(0), Qt::LeftButton);
    layout::SetFolderRunners(nullptr, nullptr);
    ASSERT_TRUE(exported) << "the library did not open";
    EXPECT_EQ(shown, QStringList{Tr("CTileTypeManageDlg", "导出成功。")});
    EXPECT_TRUE(QFileInfo::exists(out.filePath(Tr("CTileTypeManageDlg", "所有型号") + "/T.rcvp")));
    // Compared as text rather than by count, so a failure prints the leftover windows.
    EXPECT_EQ(others.join(", ").toStdString(), "");
}

TEST_F(ToolBar, ModeSwitchesLeaveDemarcationAndRefresh) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0);
    host.refreshes.clear();
    QTest::mouseClick(Bar()->Button(12), Qt::LeftButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ViewMove);
    // Leaving normal mode for moving the view causes two refreshes in this order, the second of
    // them relayed.
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xD000, 0x1800}));
    EXPECT_TRUE(host.refreshes[1].relayed);
    EXPECT_FALSE(Tiles(s, 0).GetTile(0)->IsSelected(kPage)) << "the selection is cleared";
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateRelease(0,0,0)"));

    host.refreshes.clear();
    QTest::mouseClick(Bar()->Button(13), Qt::LeftButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ManualNumber);
    // Coming from view move, with nothing selected any more, a single refresh is enough.
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x5000}));
    // The routing picture, its hot spot at the top-left corner.
    EXPECT_EQ(View()->viewport()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(View()->viewport()->cursor().pixmap().isNull());
    EXPECT_EQ(View()->viewport()->cursor().hotSpot(), QPoint(0, 0));

    host.refreshes.clear();
    // Called directly with the mode already set, so the empty refresh list shows the early return.
    Bar()->ActionSlots(13);
    EXPECT_TRUE(host.refreshes.isEmpty()) << "the same mode again does nothing";

    QTest::mouseClick(Bar()->Button(11), Qt::LeftButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
}

// Demarcation with two cabinets selected marks the port's cabinet with
// connection index 0 and demarcates its first card, monitoring paused.
TEST_F(ToolBar, DemarcationOfTwoSelectedMarksTheFirstOfThePort) {
    CSender* s = Open(4, 2);
    // The cabinet numbered 0 is the one left unselected, so marking it proves that the number
    // decides and not the selection.
    CTile* first = AddTile(s, 2, 0, 0, 64, 64, false, 0);
    AddTile(s, 2, 64, 0, 64, 64, true, 1);
    AddTile(s, 2, 128, 0, 64, 64, true, 2);
    // The card index 7 returns in the expected call, which reads sender 0, port 2, card 7, on.
    first->SetBeginRcvCnnt(7);
    monitor.monitoring = true;
    host.refreshes.clear();
    QTest::mouseClick(Bar()->Button(14), Qt::LeftButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Demarcate);
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateEnable(0,2,7,1)"))
        << rcv.calls.join(' ').toStdString();
    EXPECT_TRUE(first->IsSelected(kPage));
    EXPECT_FALSE(Tiles(s, 2).GetTile(1)->IsSelected(kPage));
    EXPECT_EQ(first->GetMultiRcvDemarcateIndex(), 0);
    // One pause and one restore: monitoring must be running again when the slot returns.
    EXPECT_EQ(monitor.pauses, 1);
    EXPECT_EQ(monitor.restores, 1);
    EXPECT_EQ(host.Masks().last(), 0x4000u);

    // The menu offers the two border modes only once one is set.
    GetConfigData()->SetBeaconNoBorder(0);
    Bar()->UpdateMenu(14);
    EXPECT_TRUE(Bar()->DemarcateMenu()->actions().isEmpty());
    GetConfigData()->SetBeaconNoBorder(1);
    Bar()->UpdateMenu(14);
    ASSERT_EQ(Bar()->DemarcateMenu()->actions().size(), 2);
    EXPECT_EQ(Bar()->DemarcateMenu()->actions()[1]->text(), Tr("CToolBarDlg", "标定（无边框）"));
    // The second entry sets border mode 2, so entry i stands for mode i + 1 and 0 means that none
    // is set.
    Bar()->DemarcateMenu()->actions()[1]->trigger();
    EXPECT_EQ(GetConfigData()->GetBeaconNoBorder(), 2);
}

// The undo-and-redo-only refresh enables each by its own count, and neither
// on a read-only page.
TEST_F(ToolBar, TheUndoRedoRefreshFollowsTheCountsAndTheLock) {
    OpenEditable();
    // True limits the refresh to buttons 2 and 3.
    Bar()->RefreshWindow(true);
    EXPECT_TRUE(Bar()->Button(2)->isEnabled());
    EXPECT_TRUE(Bar()->Button(3)->isEnabled());
    int ports[160];
    int count = 160;
    // Redone on the history itself, past the bar, so the buttons learn of it through the next
    // refresh alone.
    ASSERT_TRUE(History()->Redo(1, ports, &count));
    Bar()->RefreshWindow(true);
    EXPECT_TRUE(Bar()->Button(2)->isEnabled());
    EXPECT_FALSE(Bar()->Button(3)->isEnabled()) << "nothing left to redo";
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    // The undo count is still above zero here, so it is the lock that disables the button.
    Bar()->RefreshWindow(true);
    EXPECT_FALSE(Bar()->Button(2)->isEnabled());
    EXPECT_FALSE(Bar()->Button(3)->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);
}

// A page locked read-only takes the canvas back to normal mode.
TEST_F(ToolBar, AReadOnlyPageReturnsTheModeToNormal) {
    Open();
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    // The lock by itself changes no mode; the refresh is what sees it and returns to normal.
    Bar()->RefreshWindow(false);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_TRUE(Bar()->Button(11)->isChecked());
    EXPECT_FALSE(Bar()->Button(12)->isChecked());
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);
}

// Rotate records the selection's rotation parameters; normal clears them
// and unselects the port's groups and cabinets.
TEST_F(ToolBar, RotateRecordsTheSelectionAndNormalClearsItWithTheGroups) {
    CSender* s = Open();
    AddTile(s, 0, 100, 50, 64, 64, true);
    AddTile(s, 0, 164, 50, 64, 64, true);
    ASSERT_TRUE(Op()->ToolBarOperation(eTbo_Group, -1, -1, -1));
    CTileSet selected;
    Tiles(s, 0).GetSelTileSet(selected, kPage);
    ASSERT_EQ(selected.GetCount(), 2);
    SRotateParam want;
    // The expected values are computed from the same selection before the mode is switched.
    GetRuntimeData()->GetRotateParam(&selected, want);
    // Guards against two empty parameter sets comparing as equal.
    ASSERT_GT(want.m_Width, 0);
    Bar()->ActionSlots(15);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Rotate);
    SRotateParam cur;
    GetRuntimeData()->GetCurRotateParam(&cur, nullptr);
    EXPECT_EQ(cur.m_Width, want.m_Width);
    EXPECT_EQ(cur.m_Height, want.m_Height);
    EXPECT_EQ(cur.m_LeftTop.x(), want.m_LeftTop.x());
    EXPECT_EQ(cur.m_LeftTop.y(), want.m_LeftTop.y());

    QList<CTileGroup*> groups;
    // Makes sure a group is selected beforehand, so that the empty list further down means
    // something.
    s->GetPort(0)->m_portProject.GetTileGroupSet()->GetSelTileGroup(groups, kPage);
    ASSERT_EQ(groups.size(), 1);
    Bar()->ActionSlots(11);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    GetRuntimeData()->GetCurRotateParam(&cur, nullptr);
    // A default-constructed parameter set is the cleared state.
    EXPECT_TRUE(cur == SRotateParam());
    groups.clear();
    s->GetPort(0)->m_portProject.GetTileGroupSet()->GetSelTileGroup(groups, kPage);
    EXPECT_TRUE(groups.isEmpty());
    EXPECT_FALSE(Tiles(s, 0).GetTile(0)->IsSelected(kPage));
}

// Zooming hands the scale to the connection view.
TEST_F(ToolBar, ZoomingScalesTheConnectionView) {
    Open();
    for (QAction* a : Bar()->ZoomMenu()->actions())
        if (a->text() == "50%") a->trigger();
    EXPECT_FLOAT_EQ(page->GetConnectionViewDlg()->GetScale(), 0.5f);
}

// The editing buttons run their commands on the selection: clear the
// connections, group, ungroup, cut.
TEST_F(ToolBar, TheEditingButtonsRunTheirCommands) {
    CSender* s = OpenEditable();
    CTileSet& tiles = Tiles(s, 0);
    // The commands build on one selection: clearing and grouping keep it, and the cut comes last
    // because it empties the port.
    Bar()->ActionSlots(8);
    EXPECT_EQ(tiles.GetTile(0)->GetConnectionIndex(), -1);
    EXPECT_EQ(tiles.GetTile(1)->GetConnectionIndex(), -1);
    Bar()->ActionSlots(9);
    EXPECT_FALSE(tiles.GetTile(0)->GetGroupId().isNull());
    Bar()->ActionSlots(10);
    EXPECT_TRUE(tiles.GetTile(0)->GetGroupId().isNull());
    Bar()->ActionSlots(4);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 0);
    // The cut cabinets must remain available for pasting.
    EXPECT_TRUE(Data().GetTilesClipboardValid());
}

// Exchange mode leaves demarcation, clears the selection and refreshes the
// main view; the demarcation menu is offered in border mode 2 too.
TEST_F(ToolBar, ExchangeModeAndTheDemarcationMenuInBorderModeTwo) {
    CSender* s = Open();
    // Without a multi-card cabinet the exchange mode would not hold, so one is marked first.
    AddTile(s, 0, 0, 0, 64, 64, true)->SetBeMultiRcvsTile(true);
    host.refreshes.clear();
    Bar()->ActionSlots(16);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_MultiCabinetExchange);
    // A single refresh is expected, unlike the two for view move.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
    EXPECT_FALSE(Tiles(s, 0).GetTile(0)->IsSelected(kPage));
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateRelease(0,0,0)"));

    GetConfigData()->SetBeaconNoBorder(2);
    Bar()->UpdateMenu(14);
    EXPECT_EQ(Bar()->DemarcateMenu()->actions().size(), 2);
}

// 35 steps to redo: entries for redo steps 1 to 30, each redoing that many,
// then a separator and one entry for all 35.
TEST_F(ToolBar, TheRedoMenuListsThirtyStepsAndTheLast) {
    CSender* s = Open();
    for (int i = 0; i < 35; ++i) Step(s, 0, CSenderRecordItem::Operation_Type_Move_Tiles);
    // All 35 steps are undone in one call, which turns them into redo steps.
    Bar()->UndoRedoSlots(true, 35);
    ASSERT_EQ(History()->GetCanRedoStep(), 35);
    Bar()->UpdateMenu(3);
    QList<QAction*> actions = Bar()->HistoryMenu(false)->actions();
    ASSERT_EQ(actions.size(), 32);
    EXPECT_TRUE(actions[30]->isSeparator());
    // Index 1 redoes two steps, so 35 becomes 33.
    actions[1]->trigger();
    EXPECT_EQ(History()->GetCanRedoStep(), 33) << "the second entry redoes two steps";
    Bar()->UpdateMenu(3);
    actions = Bar()->HistoryMenu(false)->actions();
    // 33 is still above 30, so the separator and the entry for all remain.
    ASSERT_EQ(actions.size(), 32);
    actions.last()->trigger();
    EXPECT_EQ(History()->GetCanRedoStep(), 0) << "the last entry redoes all";
}

// Redoing over a locked port: a clearing of connections or an automatic
// connection passes, a move is refused with the redo message.
TEST_F(ToolBar, RedoingAcrossALockedPort) {
    Open();
    AddSender(4);
    AddSender(4);
    struct SCase {
        int sender;
        CSenderRecordItem::VIEW_OPERATION_TYPE type;
        int redoLeft;
        bool message;
    };
    // The rows use separate senders, so the lock and history of one cannot reach the next.
    const SCase cases[] = {{0, CSenderRecordItem::Operation_Type_Move_Tiles, 2, true},
                           {1, CSenderRecordItem::Operation_Type_Clear_Connection, 0, false},
                           {2, CSenderRecordItem::Operation_Type_Connection_Auto, 0, false}};
    for (const SCase& c : cases) {
        shown.clear();
        CSender* s = SenderAt(c.sender);
        SelectPort(c.sender, 0);
        History()->SenderUndoRedoInit(s);
        AddTile(s, 1, 0, 64, 64, 64);
        Step(s, 0, CSenderRecordItem::Operation_Type_Move_Tiles);
        Step(s, 1, c.type);
        // Undone while port 1 is still unlocked; locking earlier would have refused the move here
        // already.
        Bar()->UndoRedoSlots(true, 2);
        ASSERT_EQ(History()->GetCanRedoStep(), 2) << c.sender;
        s->SetRecentPortIndex(0);
        s->GetPort(1)->SetFlagLock(true);
        Bar()->UndoRedoSlots(false, 2);
        // In the refused row both steps remain, although the first one to redo lies on the
        // unlocked port 0.
        EXPECT_EQ(History()->GetCanRedoStep(), c.redoLeft) << c.sender;
        if (c.message) {
            EXPECT_EQ(shown, QStringList{Tr("CToolBarDlg", "输出口%1已锁定，不能恢复。").arg(2)});
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
    }
}

// Undoing in a project that is no demo makes each touched port current,
// from the last to the first: undoing a step on port 2 back to one on port 1
// touches ports 1 and 2 and ends on port 1, the connection switched on for
// each.
TEST_F(ToolBar, UndoingMakesTheTouchedPortsCurrentFromTheLast) {
    CSender* s = Open();
    // Both ports start empty, so each of these steps adds a cabinet.
    Step(s, 1, CSenderRecordItem::Operation_Type_Move_Tiles);
    Step(s, 2, CSenderRecordItem::Operation_Type_Move_Tiles);
    // Port 3 takes no part in the steps, so ending on port 1 must be the work of the undo.
    s->SetRecentPortIndex(3);
    rcv.calls.clear();
    Bar()->UndoRedoSlots(true, 1);
    EXPECT_EQ(SenderAt(0)->GetRecentPortIndex(), 1);
    // One call for each touched port, 2 first and then 1.
    EXPECT_EQ(rcv.calls.filter("RealConnectionEnable(1)").size(), 2);
}

// Demarcation of one selected cabinet marks that cabinet; of a selection
// whose port holds no cabinet numbered 0, nothing is marked and the cards
// leave demarcation.
TEST_F(ToolBar, DemarcationOfOneSelectedAndOfAPortWithoutTheFirstNumber) {
    CSender* s = Open(4, 1);
    AddTile(s, 1, 0, 0, 64, 64, false, 0);
    CTile* second = AddTile(s, 1, 64, 0, 64, 64, true, 1);
    // Card 9 sets this cabinet apart from the one numbered 0, which a selection of two would have
    // marked.
    second->SetBeginRcvCnnt(9);
    Bar()->ActionSlots(14);
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateEnable(0,1,9,1)"))
        << rcv.calls.join(' ').toStdString();
    EXPECT_TRUE(second->IsSelected(kPage));

    // Back to normal first, because choosing the mode that is already set does nothing.
    Bar()->ActionSlots(11);
    CSender* other = SenderAt(0);
    // Without its number the port has no cabinet 0 left, and selecting both cabinets rules out the
    // path for a single one.
    Tiles(other, 1).GetTileByConnection(0)->SetConnectionIndex(-1, nullptr);
    Tiles(other, 1).SelectAll(kPage);
    rcv.calls.clear();
    Bar()->ActionSlots(14);
    EXPECT_EQ(rcv.calls.filter("EepromDemarcateEnable").size(), 0);
    EXPECT_TRUE(rcv.calls.contains("EepromDemarcateRelease(0,0,0)"));
    EXPECT_FALSE(second->IsSelected(kPage)) << "the selection is cleared";

    // Picking a border mode from the menu checks the button.
    Bar()->ActionSlots(11);
    GetConfigData()->SetBeaconNoBorder(1);
    Bar()->UpdateMenu(14);
    ASSERT_EQ(Bar()->DemarcateMenu()->actions().size(), 2);
    // Picking the border mode also enters demarcation, without a click on the button itself.
    Bar()->DemarcateMenu()->actions()[0]->trigger();
    EXPECT_TRUE(Bar()->Button(14)->isChecked());
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Demarcate);
}

// Paste from the tool bar puts the clipboard at the canvas's pointer.
TEST_F(ToolBar, PasteLandsAtThePointer) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    ASSERT_TRUE(Op()->ToolBarOperation(eTbo_Copy, -1, -1, -1));
    Tiles(s, 0).UnSelectAll(kPage);
    View()->UpdataFromTile(0x4000);
    // Mapping to whole viewport pixels and back can shift the point slightly, hence the tolerance
    // of 1 below.
    const QPoint p = View()->mapFromScene(QPointF(300, 200));
    QMouseEvent move(QEvent::MouseMove, p, View()->viewport()->mapToGlobal(p), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Delivered directly to the viewport and handled before the call returns, so the real mouse
    // pointer plays no part.
    QApplication::sendEvent(View()->viewport(), &move);
    const QPointF at = View()->GetCurPos();
    ASSERT_NEAR(at.y(), 200, 1);
    Bar()->ActionSlots(6);
    ASSERT_EQ(Tiles(s, 0).GetCount(), 2);
    // The pasted cabinet follows the original in the set, and its corner is the pointer's position
    // with the fraction cut off.
    EXPECT_EQ(Tiles(s, 0).GetTile(1)->GetPosition(), QPoint(int(at.x()), int(at.y())));
}

}  // namespace
