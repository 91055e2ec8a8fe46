// The canvas's context menus opened by the right button through the menu
// runner: their entries and enabling per selection, and the actions they
// run on the model (paste at the pointer, merging into multi-card cabinets,
// changing and selecting types, the custom marking, exporting a type file).
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include "BackgroundImageDlg.h"
#include "CabinetInfoDlg.h"
#include "ChangeTileTypeDlg.h"
#include "ConstantData.h"
#include "CustomSpinBox.h"
#include "NullFeedstageLogic.h"
#include "ResultCode.h"
#include "SetCanvasDlg.h"
#include "SetDepthRateDlg.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

// Drives the canvas's right-button menus without showing one: SetUp puts a runner in place of the
// menu, which stores the entries in offered and answers with the action named by pick. A test lays
// out cabinets, sets pick when an entry is to run, and calls RightClick. The menu opens and its
// action finishes inside that call, so the model, the undo history and the recorded messages can
// be checked on the next line. Tests that need no menu call the view's functions or ActionSlots
// directly on the same model.
class CanvasMenu : public CToolBarFixture {
protected:
    void SetUp() override {
        CToolBarFixture::SetUp();
        // The entries are recorded before the choice is returned, so offered shows the menu as it
        // stood before the action changed anything. With pick empty the runner returns no action,
        // like a menu that was dismissed, and the test only looks at the entries.
        layout::SetMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
            offered << Entries(menu, true);
            return pick.isEmpty() ? nullptr : FindAction(menu, pick);
        });
    }
    // Expected texts go through the translation context of the canvas class, so the comparisons
    // follow whatever language the entries are shown in.
    static QString T(const char* text) { return Tr("CTilesViewArea", text); }
    static QStringList WithoutSeparators(QStringList entries) {
        // Only entries that are exactly "-" are separators; a text that merely contains a dash
        // stays.
        entries.removeAll("-");
        return entries;
    }
    // The canvas rebuilt from the tiles, then a right press at a scene point.
    void RightClick(QPointF at) {
        // Tiles added straight to the model are not on the canvas yet; without this rebuild the
        // press would be judged against the scene as it was before.
        View()->UpdataFromTile(0x4000);
        // The view works in whole pixels, so the scene point read back from the pointer can differ
        // slightly from the one asked for.
        const QPoint p = View()->mapFromScene(at);
        QMouseEvent move(QEvent::MouseMove, p, View()->viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The move goes first so that the canvas has a current pointer position when the menu
        // opens; paste puts its cabinets there.
        QApplication::sendEvent(View()->viewport(), &move);
        QTest::mousePress(View()->viewport(), Qt::RightButton, {}, p);
    }
    void OnNode(int type) {
        // Reads the current node, changes its type alone and writes it back, so the sender and
        // port that the node refers to stay as Open left them.
        SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
        node.nodeType = PrcTreeNodeType(type);
        GetRuntimeData()->SetCurSelectNode(node);
    }
    // A type of several cards: its cabinet size and card grid.
    CProduct* MultiType(const QString& name, char type, QSize size, int across, int down) {
        // The product number is made from the letter, so types with different letters do not
        // collide: 'q' is 113 and gives 9213.
        CProduct* p = AddProduct(name, type, 9100 + type, size);
        // The receiver fake is keyed by the path of the parameter file, and three of its tables
        // must agree on a type: that it has several cards, its cabinet size and its card grid.
        rcv.multi << p->GetParamPath();
        rcv.sizes[p->GetParamPath()] = size;
        SHwRcvInCabinetInfo cards;
        cards.columns = uint8_t(across);
        cards.rows = uint8_t(down);
        // Positions run row by row from 0, so a 2 x 2 type gets 0, 1, 2, 3.
        for (int i = 0; i < across * down; ++i) cards.positions.push_back(uint8_t(i));
        rcv.cards[p->GetParamPath()] = cards;
        p->SetMulti(true);
        return p;
    }
    // A block of selected 64 x 64 cabinets, numbered row by row from `first`.
    void Block(CSender* s, int cols, int rows, int first = 0, int x0 = 0) {
        // With 4 columns and 2 rows the upper row gets 0 to 3 and the lower 4 to 7. With first = 2
        // and x0 = 128 a 2 x 2 block gets 2 to 5 and covers x from 128 up to 256. The cabinets go
        // to port 0, and no undo step is recorded here.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                AddTile(s, 0, x0 + c * 64, r * 64, 64, 64, true, first + r * cols + c);
    }
    // The count of steps that can be undone also serves as the index of the newest one, as in
    // GetUndoStepType(Steps()).
    int Steps() { return History()->GetCanUndoStep(); }
    // The host's refreshes less the preview's, which every pointer move asks.
    QList<uint32_t> Masks() {
        QList<uint32_t> m = host.Masks();
        // Every RightClick moves the pointer first, so without this the preview's requests would
        // be mixed into each list that is compared.
        m.removeAll(0x80000u);
        return m;
    }

    // One list for each opened menu, oldest first. "~" before a text means disabled, "-" is a
    // separator, ">" after a text opens a submenu and "<" ends it, and "[x]" marks a checked
    // entry.
    QList<QStringList> offered;
    // The full text of the entry to run, including a trailing "..." where the menu shows one. It
    // stays set between clicks until a test clears or changes it.
    QString pick;
};

TEST_F(CanvasMenu, TheCanvasMenuOffersClearingConnectionsOnlyOnAPortNode) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    AddTile(s, 0, 64, 0, 64, 64, false, 1);
    // The point lies far outside the two cabinets, which reach only to x = 128, so the canvas menu
    // opens and not the cabinet menu.
    RightClick(QPointF(2000, 2000));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0], (QStringList{"~" + T("撤销"), "~" + T("恢复"), "-", T("全选"), "-",
                                       T("清除连接关系"), "-", T("帧率和色深设置") + "...", "-",
                                       T("画布大小设置..."), T("背景图片设置") + "..."}));
    OnNode(EnProcessorNode);
    // On a sender whose canvas cannot be changed because it is frozen, the size entry stays in the
    // menu, but disabled and with the reason in its text.
    sender.At(0).canvasChangeable = false;
    sender.At(0).frozen = true;
    RightClick(QPointF(2000, 2000));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[1],
              (QStringList{"~" + T("撤销"), "~" + T("恢复"), "-", T("全选"), "-",
                           T("帧率和色深设置") + "...", "-", "~" + T("画布大小设置...(关闭冻结)"),
                           T("背景图片设置") + "..."}));
    // The video processor showing its video output has no canvas size.
    sender.At(0).type = 0x20017;
    sender.At(0).videoOutputMode = 1;
    RightClick(QPointF(2000, 2000));
    ASSERT_EQ(offered.size(), 3);
    // Joining the entries makes this a substring search, so a disabled entry or one with a suffix
    // would be found too; contains on the list itself matches whole entries only.
    EXPECT_FALSE(offered[2].join('|').contains(T("画布大小设置...")));
    // The cabinets were unselected by the press on empty canvas and stay so.
    EXPECT_FALSE(Tiles(s, 0).GetTile(0)->IsSelected(kPage));
}

TEST_F(CanvasMenu, ASelectionOverTwoPortsOffersOnlyTheEditingEntries) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0);
    AddTile(s, 1, 64, 0, 64, 64, true);
    // The recorded step is what makes undo appear enabled in the expected list; redo has nothing
    // to repeat and stays disabled.
    Step(s, 1, CSenderRecordItem::Operation_Type_Move_Tiles);
    // The recent port is the one of the cabinet that will be pressed, while the selection also
    // reaches onto port 1. It is the selection over two ports that drops grouping, select all,
    // fill colours and parameters from the menu.
    s->SetRecentPortIndex(0);
    RightClick(QPointF(32, 32));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(WithoutSeparators(offered[0]),
              (QStringList{T("撤销"), "~" + T("恢复"), T("剪切"), T("复制"), T("删除箱体"),
                           T("清除连接关系")}));
    // Both ports stay selected: the press opened the menu on the selection.
    EXPECT_TRUE(Tiles(s, 1).GetTile(0)->IsSelected(kPage));
}

// A right press on a cabinet of an unselected group chooses the group and
// the cabinet, and opens the cabinet menu on them; on empty canvas it
// clears the choice and opens the canvas menu.
TEST_F(CanvasMenu, ARightPressOnACabinetOfAGroupChoosesTheGroup) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0);
    AddTile(s, 0, 64, 0, 64, 64, true, 1);
    ASSERT_TRUE(Data().CreateGroupSelected());
    // CreateGroupSelected needs the cabinets selected, so both the cabinets and the group are
    // unselected afterwards. Otherwise the press would land on an existing selection and show
    // nothing about choosing.
    Project().CancelAllTileSelect(enLayoutDesignDlg);
    Groups(s, 0).CancelAllSelect(kPage);
    RightClick(QPointF(32, 32));
    CTileGroup* group = Groups(s, 0).GetDirectGroupByDirIndex(0);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsSelected(kPage));
    EXPECT_TRUE(Tiles(s, 0).GetTile(0)->IsSelected(kPage));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered[0].contains(T("删除箱体"))) << "the cabinet menu";

    // A bare press without RightClick, so the canvas is not rebuilt in between and the choice made
    // by the first press is what this one has to clear. The point lies outside the group, which
    // covers 128 x 64.
    QTest::mousePress(View()->viewport(), Qt::RightButton, {},
                      View()->mapFromScene(QPointF(600, 400)));
    EXPECT_FALSE(Tiles(s, 0).GetTile(0)->IsSelected(kPage));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_FALSE(offered[1].contains(T("删除箱体"))) << "the canvas menu";
}

TEST_F(CanvasMenu, AOnePortSelectionOffersGroupingColoursAndParameters) {
    // These settings make the saving and read-back entries part of the parameter submenu, which
    // the full list below expects.
    LoadUiSettings(
        "SupportBaseParam=1\nSupportBaseParamSave=1\nEnableBaseParam=1\nEnableBaseParamSave=1\n");
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0)->SetType(Type('a'));
    AddTile(s, 0, 64, 0, 64, 64, true, 1)->SetType(Type('a'));
    RightClick(QPointF(32, 32));
    ASSERT_EQ(offered.size(), 1);
    const QString n = T("箱体参数") + ">";
    // The whole menu in order, with two submenus, fill colour and cabinet parameters, each closed
    // by "<". Read-back is listed but disabled, since it needs exactly one selected cabinet and
    // two are selected here.
    EXPECT_EQ(offered[0], (QStringList{"~" + T("撤销"),
                                       "~" + T("恢复"),
                                       "-",
                                       T("建组"),
                                       "-",
                                       T("全选"),
                                       "-",
                                       T("剪切"),
                                       T("复制"),
                                       T("删除箱体"),
                                       "-",
                                       T("清除连接关系"),
                                       "-",
                                       T("箱体填充色") + ">",
                                       T("当前输出口..."),
                                       T("所有输出口使用默认"),
                                       "<",
                                       "-",
                                       n,
                                       T("标注自定义箱体"),
                                       T("选择相同类型箱体"),
                                       T("更改箱体类型") + "...",
                                       T("保存箱体参数..."),
                                       "-",
                                       "~" + T("回读箱体参数..."),
                                       "<",
                                       T("箱体信息") + "..."}));
    // One cabinet of a library type can export its file; a custom one not.
    Tiles(s, 0).GetTile(1)->SetSelected(false, kPage, -1);
    RightClick(QPointF(32, 32));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(offered[1].contains(T("导出箱体参数...")));
    // The same single selection now has the custom type, so the type alone decides that the export
    // entry goes away.
    Tiles(s, 0).GetTile(0)->SetType(MD5_CUSTOM);
    RightClick(QPointF(32, 32));
    ASSERT_EQ(offered.size(), 3);
    EXPECT_FALSE(offered[2].contains(T("导出箱体参数...")));
}

TEST_F(CanvasMenu, PasteComesOnlyFromTheCanvasMenuAtThePointer) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    // Fills the clipboard first, so that the missing paste entry in the next menu comes from
    // pressing on a cabinet and not from having nothing to paste.
    ASSERT_TRUE(Op()->ToolBarOperation(eTbo_Copy, -1, -1, -1));
    RightClick(QPointF(32, 32));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_FALSE(offered[0].contains(T("粘贴")));
    pick = T("粘贴");
    RightClick(QPointF(300, 200));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(offered[1].contains(T("粘贴")));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 2);
    const QPointF at = View()->GetCurPos();
    // Compared within one unit because the pointer was rounded to whole view pixels on its way
    // there.
    EXPECT_NEAR(at.x(), 300, 1);
    EXPECT_NEAR(at.y(), 200, 1);
    const CTile* pasted = Tiles(s, 0).GetTile(1);
    // The exact check uses the canvas's own pointer position with its fraction cut off, not the
    // 300, 200 asked for: 299.6 would give 299.
    EXPECT_EQ(pasted->GetPosition(), QPoint(int(at.x()), int(at.y())));
    // Off a port node the canvas menu has no paste.
    Tiles(s, 0).UnSelectAll(kPage);
    // The clipboard still holds the copied cabinet and the selection is empty, so the node type is
    // the only thing left that can remove the paste entry.
    OnNode(EnProcessorNode);
    RightClick(QPointF(2000, 2000));
    EXPECT_FALSE(offered.last().contains(T("粘贴")));
}

TEST_F(CanvasMenu, MergingAFourByTwoBlockMakesTwoCabinetsInANewGroup) {
    CSender* s = Open();
    CProduct* type = MultiType("Quad", 'q', QSize(128, 128), 2, 2);
    // Eight cabinets of 64 x 64 cover 256 x 128. Two cards across and two down go into each new
    // cabinet, so the block yields 4 / 2 by 2 / 2, that is two cabinets of 128 x 128 side by side.
    Block(s, 4, 2);
    const int before = Steps();
    ASSERT_TRUE(View()->MergeToMultiType(type));
    CTileSet& tiles = Tiles(s, 0);
    ASSERT_EQ(tiles.GetCount(), 2);
    ASSERT_EQ(Groups(s, 0).GetDirectCount(), 1);
    QList<int> numbers;
    for (int i = 0; i < 2; ++i) {
        const CTile* t = tiles.GetTile(i);
        EXPECT_EQ(t->GetPosition(), QPoint(128 * i, 0)) << i;
        EXPECT_EQ(t->GetSize(), QSize(128, 128)) << i;
        EXPECT_EQ(t->GetType(), Type('q')) << i;
        EXPECT_TRUE(t->IsMultiRcvTile()) << i;
        EXPECT_EQ(t->GetMultiRcvsSize(), QSize(2, 2)) << i;
        EXPECT_NE(Groups(s, 0).GetDirectGroupByDirID(t->GetGroupId()), nullptr) << i;
        numbers << t->GetConnectionIndex();
    }
    // The numbers are sorted first because only the set 0 and 1 matters here; which cabinet gets
    // which number is checked in the test on the old order.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{0, 1}));
    // Deleting eight cabinets, adding two and grouping them must count as a single step, or one
    // undo would leave the layout half merged.
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(History()->GetUndoStepType(Steps()), CSenderRecordItem::Operation_Type_Add_Tiles);
}

TEST_F(CanvasMenu, ABlockThatDoesNotDivideIntoTheCardsIsRefused) {
    CSender* s = Open();
    CProduct* type = MultiType("Quad", 'q', QSize(128, 128), 2, 2);
    // Three cards across cannot be shared out two by two, so the horizontal check refuses,
    // although the two rows would fit.
    Block(s, 3, 2);
    const int before = Steps();
    EXPECT_FALSE(View()->MergeToMultiType(type));
    EXPECT_EQ(shown, QStringList{T("水平方向接收卡数量无法合并到指定类型的一箱多卡类型。")});
    Tiles(s, 0).DeleteAllTiles();
    shown.clear();
    // Now the width fits and the three rows do not, which reaches the vertical check with its own
    // message.
    Block(s, 2, 3);
    EXPECT_FALSE(View()->MergeToMultiType(type));
    EXPECT_EQ(shown, QStringList{T("垂直方向接收卡数量无法合并到指定类型的一箱多卡类型。")});
    // Both refusals leave the model alone: all six cabinets of the second block remain and no undo
    // step was added.
    EXPECT_EQ(Tiles(s, 0).GetCount(), 6);
    EXPECT_EQ(Steps(), before);
}

// One type-sized block becomes one cabinet that keeps the smallest number,
// and the merge is one undo step like the larger ones.
TEST_F(CanvasMenu, MergingOneBlockKeepsTheSmallestNumberAndCanBeUndone) {
    CSender* s = Open();
    CProduct* type = MultiType("Quad", 'q', QSize(128, 128), 2, 2);
    // Two numbered cabinets outside the selection, to show that the merge takes only the selected
    // ones and keeps clear of numbers 0 and 1.
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    AddTile(s, 0, 64, 0, 64, 64, false, 1);
    Block(s, 2, 2, 2, 128);
    // Undo goes back to a recorded state, so the layout of six cabinets must be in the history
    // before the merge.
    ASSERT_TRUE(History()->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles));
    const int before = Steps();
    ASSERT_TRUE(View()->MergeToMultiType(type));
    CTileSet& tiles = Tiles(s, 0);
    // Four of the six cabinets become one: 6 - 4 + 1 = 3. The new one stands last, at index 2, and
    // takes 2 as the smallest of 2, 3, 4 and 5.
    ASSERT_EQ(tiles.GetCount(), 3);
    const CTile* merged = tiles.GetTile(2);
    EXPECT_EQ(merged->GetPosition(), QPoint(128, 0));
    EXPECT_EQ(merged->GetConnectionIndex(), 2);
    EXPECT_TRUE(merged->IsMultiRcvTile());
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(History()->GetUndoStepType(Steps()), CSenderRecordItem::Operation_Type_Add_Tiles);
    ASSERT_TRUE(Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 6);
}

// The menu's change-type entry with a multi-card type chosen in the dialog.
TEST_F(CanvasMenu, ChangingTheTypeFromTheMenuMerges) {
    LoadUiSettings("SupportBaseParamSave=1\nEnableBaseParamSave=1\n");
    CSender* s = Open();
    MultiType("Quad", 'q', QSize(128, 128), 2, 2);
    Block(s, 4, 2);
    // The handler runs while the dialog is open inside RightClick, so it must be set before the
    // click. It picks the type by its text and then presses the button that accepts the choice;
    // other windows are left alone.
    OnModal([](QWidget* w) {
        auto* dlg = qobject_cast<CChangeTileTypeDlg*>(w);
        if (!dlg) return;
        for (QAction* a : dlg->Menu()->actions())
            if (a->text() == "Quad") dlg->ComboBoxSelect(a);
        dlg->ButtonClicked(1);
    });
    pick = T("更改箱体类型") + "...";
    RightClick(QPointF(32, 32));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2);
    // MultiType adds the product without AddEntry; after the change its name is listed, and only
    // once.
    EXPECT_EQ(EntryNames(), QStringList{"Quad"});
}

TEST_F(CanvasMenu, ASingleCardTypeResizesAndRetypesTheSelection) {
    CSender* s = Open();
    CProduct* wide = AddProduct("Wide", 'w', 9200, QSize(128, 64));
    AddTile(s, 0, 0, 0, 64, 64, true);
    AddTile(s, 0, 64, 0, 64, 64, true);
    AddTile(s, 0, 0, 64, 64, 64, false);
    const int before = Steps();
    // A type with one card replaces the type and size of each selected cabinet in place, so the
    // count stays the same. The third cabinet is unselected and keeps its 64 x 64.
    View()->SetTileType(wide);
    const CTileSet& tiles = Tiles(s, 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tiles.GetTile(i)->GetSize(), QSize(128, 64)) << i;
        EXPECT_EQ(tiles.GetTile(i)->GetType(), Type('w')) << i;
    }
    EXPECT_EQ(tiles.GetTile(2)->GetSize(), QSize(64, 64));
    // Both cabinets change in one undo step, whose kind differs from the one a merge records.
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(History()->GetUndoStepType(Steps()),
              CSenderRecordItem::Operation_Type_Change_Tile_Type);
    EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)"));
    // A type without a size changes nothing.
    CProduct* none = AddProduct("None", 'z', 9201, QSize(0, 0));
    View()->SetTileType(none);
    EXPECT_EQ(tiles.GetTile(0)->GetType(), Type('w'));
}

TEST_F(CanvasMenu, SelectingTheSameTypeTakesSizeIntoAccountForCustomCabinets) {
    CSender* s = Open();
    CTile* a = AddTile(s, 0, 0, 0, 64, 64, true);
    a->SetType(Type('a'));
    AddTile(s, 0, 64, 0, 64, 64)->SetType(Type('b'));
    AddTile(s, 0, 128, 0, 32, 32)->SetType(Type('a'));
    // For a library type the type alone counts: the third cabinet is 32 x 32 and is still selected
    // along with the 64 x 64 one.
    View()->ActionSlots(27);
    QList<bool> sel;
    for (int i = 0; i < 3; ++i) sel << Tiles(s, 0).GetTile(i)->IsSelected(kPage);
    EXPECT_EQ(sel, (QList<bool>{true, false, true}));
    // Custom cabinets share one type whatever their size, so the size has to tell them apart. The
    // first selected cabinet, 64 x 64, is the pattern: the second joins the selection and the
    // third, selected until now, drops out. The result replaces the old selection and does not add
    // to it.
    for (int i = 0; i < 3; ++i) Tiles(s, 0).GetTile(i)->SetType(MD5_CUSTOM);
    View()->ActionSlots(27);
    sel.clear();
    for (int i = 0; i < 3; ++i) sel << Tiles(s, 0).GetTile(i)->IsSelected(kPage);
    EXPECT_EQ(sel, (QList<bool>{true, true, false}));
}

TEST_F(CanvasMenu, MarkingCustomCabinetsShowsItsStateAndSwitches) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    // The setting lives in the shared runtime data, so the test starts from whatever value it
    // finds and expects the opposite.
    const bool was = GetRuntimeData()->GetMarkCustomTile();
    pick = T("标注自定义箱体");
    RightClick(QPointF(32, 32));
    EXPECT_EQ(GetRuntimeData()->GetMarkCustomTile(), !was);
    // With nothing picked the second click only shows the menu, so the mark seen there reflects
    // the switch made by the first click.
    pick.clear();
    RightClick(QPointF(32, 32));
    EXPECT_TRUE(offered.last().contains(T("标注自定义箱体") + (was ? "" : "[x]")));
}

TEST_F(CanvasMenu, SavingParametersOfUnnumberedCabinetsAsksForConnectionsFirst) {
    LoadUiSettings("SupportBaseParamSave=1\nEnableBaseParamSave=1\n");
    CSender* s = Open();
    // The sender is offline as well, yet the message is about connections: the missing number is
    // checked before the sender's state.
    sender.At(0).online = false;
    AddTile(s, 0, 0, 0, 64, 64, true)->SetType(Type('a'));
    pick = T("保存箱体参数...");
    RightClick(QPointF(32, 32));
    EXPECT_EQ(shown, QStringList{T("请先设置连接关系。")});
}

TEST_F(CanvasMenu, ExportingATypeFileCopiesItAndSaysWhenItCannot) {
    CSender* s = Open();
    AddEntry("Cab", 'a');
    AddTile(s, 0, 0, 0, 64, 64, true)->SetType(Type('a'));
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    QString folder = out;
    // The folder is captured by reference, so each later assignment changes what the next export
    // gets from the chooser.
    layout::SetFolderRunners(nullptr, [&folder](QWidget*, const QString&, const QString&,
                                                const QString&) { return folder; });
    View()->ActionSlots(23);
    // The file is named after the library entry with .rcvbp added, and success shows no message.
    EXPECT_TRUE(QFile::exists(out + "/Cab.rcvbp"));
    EXPECT_TRUE(shown.isEmpty());
    // A folder that cannot be written to.
    folder = dir.filePath("missing/deeper");
    View()->ActionSlots(23);
    EXPECT_EQ(shown, QStringList{T("导出失败。")});
    // Cancelled: nothing.
    shown.clear();
    // An empty folder name stands for a cancelled chooser, which must be told apart from a failed
    // copy: no message appears.
    folder.clear();
    View()->ActionSlots(23);
    EXPECT_TRUE(shown.isEmpty());
    // The runner refers to a local variable, so it has to be removed before the test returns.
    layout::SetFolderRunners(nullptr, nullptr);
}

TEST_F(CanvasMenu, CabinetInformationOpensOnTheSelection) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true);
    AddTile(s, 0, 64, 0, 64, 64, false);
    // No dialog has a count of -1, so this value surviving would show that the information dialog
    // did not open.
    int count = -1;
    OnModal([&count](QWidget* w) {
        if (auto* dlg = qobject_cast<CCabinetInfoDlg*>(w)) count = dlg->GetTotalCount();
        // Closes whatever window came up, so that the modal call returns and RightClick can
        // finish.
        w->close();
    });
    pick = T("箱体信息") + "...";
    RightClick(QPointF(32, 32));
    EXPECT_EQ(count, 1);
}

// The video source hears of a new canvas size only while the sender is
// online.
class CRecordingFeedstage : public CNullFeedstageLogic {
public:
    // Every call is written down in order with its arguments, flags as 1 or 0, so one list
    // comparison checks the sends, their values and their sequence.
    QStringList calls;
    // The layers call answers 0 when all is well; the cases below use 1 for layers that could not
    // be fitted.
    int layersAnswer = 0;
    // Result codes for the other three calls. Zero means accepted, so a fresh object answers as a
    // sender on which everything works.
    uint32_t sizeAnswer = 0, originalAnswer = 0, confirmAnswer = 0;
    int SetLayerByCanvas(int sender, QSize size, bool a, bool b) override {
        calls << QString("SetLayerByCanvas(%1,%2x%3,%4,%5)")
                     .arg(sender)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(a)
                     .arg(b);
        return layersAnswer;
    }
    uint32_t SetOutPutSize(int sender, int w, int h, bool a) override {
        calls << QString("SetOutPutSize(%1,%2,%3,%4)").arg(sender).arg(w).arg(h).arg(a);
        return sizeAnswer;
    }
    uint32_t SetOutPutOriginalSize(int sender, int w, int h, bool a) override {
        calls << QString("SetOutPutOriginalSize(%1,%2,%3,%4)").arg(sender).arg(w).arg(h).arg(a);
        return originalAnswer;
    }
    uint32_t ConfirmProcessorAnswers(int sender) override {
        calls << QString("ConfirmProcessorAnswers(%1)").arg(sender);
        return confirmAnswer;
    }
};

TEST_F(CanvasMenu, TheCanvasSizeEntrySetsTheSenderAndTheVideoSource) {
    CSender* s = Open();
    CRecordingFeedstage feed;
    // The canvas code reaches the video source through this global pointer, and the object is a
    // local of the test, so the pointer is set back to null at the end.
    layout::g_pFeedstageLogic = &feed;
    for (bool online : {true, false}) {
        sender.At(0).online = online;
        feed.calls.clear();
        host.refreshes.clear();
        OnModal([online](QWidget* w) {
            auto* dlg = qobject_cast<CSetCanvasDlg*>(w);
            if (!dlg) return;
            // The boxes are taken in the order of the dialog's children: width first, then height.
            const QList<CCustomSpinBox*> boxes = dlg->findChildren<CCustomSpinBox*>();
            ASSERT_GE(boxes.size(), 2);
            // The two rounds use different sizes, so the offline round cannot pass on the size
            // left behind by the online one.
            boxes[0]->setValue(online ? 1920 : 1280);
            boxes[1]->setValue(online ? 1080 : 720);
            dlg->ButtonClicked(3);
        });
        pick = T("画布大小设置...");
        RightClick(QPointF(2000, 2000));
        const QSize want = online ? QSize(1920, 1080) : QSize(1280, 720);
        EXPECT_EQ(s->GetCanvasSize(), want) << online;
        // Online, the layers are fitted first, then the output size and the original size are
        // sent, and the confirmation comes last because it covers the sends before it. Offline,
        // the project alone changes.
        EXPECT_EQ(feed.calls, online ? (QStringList{"SetLayerByCanvas(0,1920x1080,1,1)",
                                                    "SetOutPutSize(0,1920,1080,1)",
                                                    "SetOutPutOriginalSize(0,1920,1080,1)",
                                                    "ConfirmProcessorAnswers(0)"})
                                     : QStringList())
            << online;
        // The host is asked to refresh exactly once and with the same mask in both rounds, whether
        // or not anything was sent.
        EXPECT_EQ(Masks(), QList<uint32_t>{0xC800}) << online;
        EXPECT_TRUE(shown.isEmpty()) << online;
    }
    layout::g_pFeedstageLogic = nullptr;
}

// A send the sender refused names it, and a video processor, whose settings
// get no reply, is asked once after them. The original canvas is a video
// processor's only: the logic refuses it for the other classes
// (0xE0830000), which is no failure; the demo device keeps the size in the
// project alone.
TEST_F(CanvasMenu, ACanvasSizeTheSenderRefusedOrDidNotConfirmIsToldOnce) {
    // Both codes are nonzero, yet only the second counts as a refusal when the original size is
    // sent to a Z or S sender, so the two must not be treated alike.
    constexpr uint32_t kOffline = 0xE0830000u, kRefused = 0xE0830001u;
    CSender* s = Open();
    CRecordingFeedstage feed;
    layout::g_pFeedstageLogic = &feed;
    // Messages count senders from 1 while the calls count from 0, so sender 0 is named as 1 here.
    const QString failed = T("主控%1画布大小设置失败。").arg(1);
    const QString unconfirmed = T("写入后主控%1没有应答，无法确认已保存。").arg(1);
    // The three sends that go out in each case; the confirmation is added only where the case
    // expects it.
    const QStringList sent{"SetLayerByCanvas(0,1280x720,1,1)", "SetOutPutSize(0,1280,720,1)",
                           "SetOutPutOriginalSize(0,1280,720,1)"};
    // The sender's class: V, Z, S, or the demo device.
    enum EWho { kV, kZ, kS, kDemo };
    const struct {
        const char* what;
        EWho who;
        int layers;
        uint32_t size, original, confirm;
        QStringList told;
        // Whether the confirmation is asked after the sends. It is left out once a send has
        // failed, so one change never brings two messages.
        bool asked;
    } cases[] = {
        {"processor answered", kV, 0, 0, 0, 0, {}, true},
        {"processor silent", kV, 0, 0, 0, RC_SAVE_UNCONFIRMED, {unconfirmed}, true},
        {"layers not fitted", kV, 1, 0, 0, 0, {failed}, false},
        {"processor refused the canvas", kV, 0, kRefused, 0, 0, {failed}, false},
        {"processor refused the original", kV, 0, 0, kRefused, 0, {failed}, false},
        {"Z sender", kZ, 0, 0, kOffline, 0, {}, true},
        {"Z sender refused", kZ, 0, kRefused, kOffline, 0, {failed}, false},
        {"S sender", kS, 0, 0, kOffline, 0, {}, true},
        {"demo device", kDemo, 1, kOffline, kOffline, RC_SAVE_UNCONFIRMED, {}, false},
    };
    pick = T("画布大小设置...");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The demo case sets the processor flag too, so it differs from a real processor only by
        // the project's demo mode. There all the failing answers are ignored and no confirmation
        // is asked, which is why its unconfirmed answer leads to no message.
        sender.processorV = c.who == kV || c.who == kDemo;
        sender.familyZ = c.who == kZ;
        sender.familyS = c.who == kS;
        GetProjectData()->SetDemoModeEnable(c.who == kDemo);
        feed.layersAnswer = c.layers;
        feed.sizeAnswer = c.size;
        feed.originalAnswer = c.original;
        feed.confirmAnswer = c.confirm;
        feed.calls.clear();
        shown.clear();
        OnModal([](QWidget* w) {
            auto* dlg = qobject_cast<CSetCanvasDlg*>(w);
            if (!dlg) return;
            const QList<CCustomSpinBox*> boxes = dlg->findChildren<CCustomSpinBox*>();
            ASSERT_GE(boxes.size(), 2);
            boxes[0]->setValue(1280);
            boxes[1]->setValue(720);
            dlg->ButtonClicked(3);
        });
        RightClick(QPointF(2000, 2000));
        EXPECT_EQ(shown, c.told);
        // Every send goes out whatever the one before answered.
        EXPECT_EQ(feed.calls, c.asked ? sent + QStringList{"ConfirmProcessorAnswers(0)"} : sent);
        // The project takes the new size even when the sender refused it or stayed silent.
        EXPECT_EQ(s->GetCanvasSize(), QSize(1280, 720));
        // Puts another size back, so that 1280 x 720 is a real change in the next case as well.
        s->SetCanvasSize(QSize(1920, 1080));
    }
    GetProjectData()->SetDemoModeEnable(false);
    layout::g_pFeedstageLogic = nullptr;
}

// The canvas menu's two other dialogs open on the canvas and change nothing
// by themselves.
TEST_F(CanvasMenu, TheFrameRateAndBackgroundEntriesOpenTheirDialogs) {
    Open();
    const struct {
        const char* entry;
        std::function<bool(QWidget*)> is;
    } cases[] = {
        {"帧率和色深设置",
         [](QWidget* w) { return qobject_cast<CSetDepthRateDlg*>(w) != nullptr; }},
        {"背景图片设置",
         [](QWidget* w) { return qobject_cast<CBackgroundImageDlg*>(w) != nullptr; }},
    };
    for (const auto& c : cases) {
        bool opened = false;
        OnModal([&](QWidget* w) {
            // The dialog must be of the expected class and also belong to the canvas view, not to
            // some other window.
            opened = c.is(w) && w->parentWidget() == View();
            w->close();
        });
        pick = T(c.entry) + "...";
        // Cleared just before the click, so the empty list checked below speaks for opening and
        // closing this one dialog.
        host.refreshes.clear();
        RightClick(QPointF(2000, 2000));
        EXPECT_TRUE(opened) << c.entry;
        EXPECT_TRUE(Masks().isEmpty()) << c.entry;
    }
}

}  // namespace

namespace {

// The availability rows: a locked port allows no cut, copy or delete; clear
// connections needs numbered cabinets; undo and grouping need the
// single-sender layout.
TEST_F(CanvasMenu, AvailabilityFollowsLockNumberingAndLayout) {
    CSender* s = Open();
    OnNode(EnPortNode);
    AddTile(s, 0, 0, 0, 64, 64, true);
    AddTile(s, 0, 64, 0, 64, 64, true);
    // Undo is among the codes asked next and needs a recorded step to be available.
    Step(s, 0, CSenderRecordItem::Operation_Type_Move_Tiles);
    for (int code : {eTbo_Undo, eTbo_Group, eTbo_Cut, eTbo_Copy, eTbo_Delete})
        EXPECT_TRUE(CTilesViewArea::GetDesignPopMenuStatue(code)) << code;
    EXPECT_FALSE(CTilesViewArea::GetDesignPopMenuStatue(eTbo_ClearConnection));
    // One numbered cabinet out of two is enough to make clearing connections available.
    Tiles(s, 0).GetTile(1)->SetConnectionIndex(0, &Tiles(s, 0));
    EXPECT_TRUE(CTilesViewArea::GetDesignPopMenuStatue(eTbo_ClearConnection));
    s->GetPort(0)->SetFlagLock(true);
    for (int code : {eTbo_Cut, eTbo_Copy, eTbo_Delete})
        EXPECT_FALSE(CTilesViewArea::GetDesignPopMenuStatue(code)) << code;
    s->GetPort(0)->SetFlagLock(false);
    // The port is unlocked again and the cabinets are still selected and numbered, so the refusals
    // that follow come from the layout alone.
    GetRuntimeData()->SetDesignSubDlg(enMultiSendersLayout);
    for (int code : {eTbo_Undo, eTbo_Group, eTbo_Cut, eTbo_ClearConnection})
        EXPECT_FALSE(CTilesViewArea::GetDesignPopMenuStatue(code)) << code;
    // The layout choice is held in the shared runtime data and is put back for whatever runs next.
    GetRuntimeData()->SetDesignSubDlg(enSingleSenderLayout);
}

// Saving cabinet parameters refuses, in turn, a custom single-card
// cabinet, an offline sender and a type file without a cabinet size; a
// multi-card cabinet of the custom type is no custom cabinet.
TEST_F(CanvasMenu, SavingParametersRefusesCustomOfflineAndDamagedTypes) {
    CSender* s = Open();
    CTile* t = AddTile(s, 0, 0, 0, 64, 64, true, 0);
    t->SetType(MD5_CUSTOM);
    EXPECT_FALSE(View()->SaveTileParam());
    EXPECT_EQ(shown,
              QStringList{T("自定义箱体不可以保存基本参数。请为箱体选择箱体类型（右击箱体：箱体参数"
                            " > 更改箱体类型...），或先在“型号管理”中导入箱体参数。")});
    // Marked as a cabinet of several cards, it passes the custom check although its type is still
    // the custom one, and so reaches the next check, the offline sender.
    t->SetBeMultiRcvsTile(true);
    sender.At(0).online = false;
    shown.clear();
    EXPECT_FALSE(View()->SaveTileParam());
    EXPECT_EQ(shown, QStringList{T("没有探测到当前主控。")});
    t->SetBeMultiRcvsTile(false);
    // The product itself has a size of 64 x 64, but the receiver fake has none for its file. The
    // check goes by the file, so the type counts as damaged until the entry is added below.
    CProduct* a = AddProduct("A", 'a', 9001, QSize(64, 64));
    t->SetType(a->GetMd5());
    sender.At(0).online = true;
    shown.clear();
    EXPECT_FALSE(View()->SaveTileParam());
    EXPECT_EQ(shown, QStringList{T("产品型号文件损坏。")});
    rcv.sizes[a->GetParamPath()] = QSize(64, 64);
    shown.clear();
    QString opened;
    OnModal([&opened](QWidget* w) {
        opened = w->metaObject()->className();
        static_cast<QDialog*>(w)->reject();
    });
    // The result is false here too, because the dialog is rejected. Only the class name of the
    // opened window and the empty message list show that all checks were passed.
    EXPECT_FALSE(View()->SaveTileParam());
    EXPECT_EQ(opened, "CSaveRcvParameterDlg");
    EXPECT_TRUE(shown.isEmpty());
}

// A selection reaching onto a locked port: cut and copy are offered
// disabled, delete not at all.
TEST_F(CanvasMenu, ASelectionOntoALockedPortOffersNoEditing) {
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0);
    AddTile(s, 1, 64, 0, 64, 64, true);
    s->GetPort(1)->SetFlagLock(true);
    // The pressed cabinet and the recent port are on the unlocked port 0; the lock on port 1
    // counts because the selection reaches it.
    s->SetRecentPortIndex(0);
    RightClick(QPointF(32, 32));
    ASSERT_EQ(offered.size(), 1);
    const QStringList entries = offered[0];
    EXPECT_TRUE(entries.contains("~" + T("剪切"))) << entries.join('|').toStdString();
    EXPECT_TRUE(entries.contains("~" + T("复制")));
    // Searched in the joined text, so a disabled delete entry would be found as well; cut and copy
    // above are matched as whole entries with their "~".
    EXPECT_FALSE(entries.join('|').contains(T("删除箱体")));
}

// Reading a card back needs one selected cabinet whose number lies below the
// port's receiver count, the sender online and no demo project.
TEST_F(CanvasMenu, ReadingBackNeedsACardThatIsThere) {
    LoadUiSettings("SupportBaseParam=1\nEnableBaseParam=1\n");
    CSender* s = Open();
    AddTile(s, 0, 0, 0, 64, 64, true, 0);
    // Selection moves to the second cabinet, whose number is 1, so the receiver count can be set
    // just above it and equal to it.
    AddTile(s, 0, 64, 0, 64, 64, false, 1)->SetSelected(true, kPage, -1);
    Tiles(s, 0).GetTile(0)->SetSelected(false, kPage, -1);
    sender.At(0).online = true;
    const QString entry = T("回读箱体参数...");
    struct SCase {
        int receivers;
        // Number 1 is below a count of 2, so the entry is enabled; with a count of 1 the card with
        // number 1 does not exist. The last row has enough receivers and is refused for the demo
        // project only.
        bool demo, enabled;
    } cases[] = {{2, false, true}, {1, false, false}, {2, true, false}};
    for (const SCase& c : cases) {
        rcv.rcvCounts[0] = c.receivers;
        Project().SetDemoModeEnable(c.demo);
        RightClick(QPointF(96, 32));
        ASSERT_FALSE(offered.isEmpty());
        // The list is searched for the whole entry, so the enabled text does not match a disabled
        // one that starts with "~".
        EXPECT_TRUE(offered.last().contains((c.enabled ? "" : "~") + entry))
            << c.receivers << " " << c.demo << ": " << offered.last().join('|').toStdString();
    }
    Project().SetDemoModeEnable(false);
}

// Paste is available only with nothing selected.
TEST_F(CanvasMenu, PasteIsUnavailableOverASelection) {
    CSender* s = Open();
    OnNode(EnPortNode);
    AddTile(s, 0, 0, 0, 64, 64, true);
    // The clipboard is filled once and stays as it is, so the two answers differ only by the
    // selection.
    ASSERT_TRUE(Data().SelectTilesToClipboard(false, false));
    EXPECT_FALSE(CTilesViewArea::GetDesignPopMenuStatue(eTbo_Paste));
    Tiles(s, 0).UnSelectAll(kPage);
    EXPECT_TRUE(CTilesViewArea::GetDesignPopMenuStatue(eTbo_Paste));
}

// The read-back action reads the card of the first selected cabinet.
TEST_F(CanvasMenu, ReadingBackTakesTheFirstSelectedCabinetsNumber) {
    CSender* s = Open();
    // The cabinet is the first in its set but has number 3, so the recorded call shows that the
    // connection number is passed and not the index.
    AddTile(s, 0, 0, 0, 64, 64, true, 3);
    layout::SetFileRunners(nullptr, [](QWidget*, const QString&, const QString&, const QString&) {
        // The chosen name has no suffix; .rcvbp is added before the file is written.
        return QString("/tmp/card");
    });
    View()->ActionSlots(eTbo_ReadBackCabinetParam);
    EXPECT_TRUE(rcv.calls.contains("ReadRcvParamToFile(0,0,3,/tmp/card.rcvbp)"))
        << rcv.calls.join(' ').toStdString();
}

// Exporting never overwrites a file of that name in the chosen folder.
TEST_F(CanvasMenu, ExportingKeepsAnExistingFile) {
    CSender* s = Open();
    AddEntry("Cab", 'a');
    AddTile(s, 0, 0, 0, 64, 64, true)->SetType(Type('a'));
    const QString out = dir.filePath("kept");
    ASSERT_TRUE(QDir().mkpath(out));
    {
        // The inner block closes the file, so its content is on disk before the export runs.
        QFile f(out + "/Cab.rcvbp");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    layout::SetFolderRunners(
        nullptr, [&out](QWidget*, const QString&, const QString&, const QString&) { return out; });
    View()->ActionSlots(23);
    layout::SetFolderRunners(nullptr, nullptr);
    QFile f(out + "/Cab.rcvbp");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

// One type-sized block merged: with an unnumbered cabinet among the old ones
// the new cabinet is unnumbered; a fixed card line from the file is kept.
TEST_F(CanvasMenu, MergingOneBlockWithAnUnnumberedCabinetAndAFixedLine) {
    CSender* s = Open();
    CProduct* type = MultiType("Quad", 'q', QSize(128, 128), 2, 2);
    // MultiType writes the whole card record, so the fixed line can be set only after it.
    rcv.cards[type->GetParamPath()].fixedDirection = 1;
    Block(s, 2, 2);
    // The block was numbered 0 to 3 and its last cabinet now has -1. A mix of 0, 1, 2 and -1 gives
    // the merged cabinet -1, not the smallest valid number 0.
    Tiles(s, 0).GetTile(3)->SetConnectionIndex(-1, nullptr);
    ASSERT_TRUE(View()->MergeToMultiType(type));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 1);
    const CTile* merged = Tiles(s, 0).GetTile(0);
    EXPECT_EQ(merged->GetConnectionIndex(), -1);
    EXPECT_TRUE(merged->IsMultiFixedLine());
}

// A single-card type on a grouped rectangular block keeps the grid: the
// cabinet one old width from the left edge goes to one new width from it.
TEST_F(CanvasMenu, ANewSingleCardTypeKeepsTheBlocksGrid) {
    CSender* s = Open();
    CProduct* wide = AddProduct("Wide", 'w', 9200, QSize(128, 64));
    AddTile(s, 0, 0, 0, 64, 64, true);
    AddTile(s, 0, 64, 0, 64, 64, true);
    // Grouping makes the two cabinets one block, whose grid the new type then follows.
    ASSERT_TRUE(Op()->ToolBarOperation(eTbo_Group, -1, -1, -1));
    View()->SetTileType(wide);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetPosition(), QPoint(0, 0));
    // The second cabinet stood at 64, one old width from the edge, and goes to 1 x 128 = 128. Left
    // at 64 it would lie under the first, which is now 128 wide.
    EXPECT_EQ(Tiles(s, 0).GetTile(1)->GetPosition(), QPoint(128, 0));
}

// The merged cabinets are numbered in the pattern the old block followed:
// a 4 x 2 block numbered from the top right gives the right cabinet 0.
TEST_F(CanvasMenu, MergingNumbersTheNewCabinetsInTheOldOrder) {
    CSender* s = Open();
    CProduct* type = MultiType("Quad", 'q', QSize(128, 128), 2, 2);
    Block(s, 4, 2);
    // Replaces the row by row numbers from Block, so that the order the merge has to recognise
    // starts on the right.
    ASSERT_TRUE(Tiles(s, 0).AutoConnection(EnAutoNumberType(1), 0));
    ASSERT_TRUE(View()->MergeToMultiType(type));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 2);
    EXPECT_EQ(Tiles(s, 0).GetTileByConnection(0)->GetPosition(), QPoint(128, 0));
    EXPECT_EQ(Tiles(s, 0).GetTileByConnection(1)->GetPosition(), QPoint(0, 0));
}

}  // namespace
