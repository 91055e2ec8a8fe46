// Adding cabinets: the add-cabinet menu with the types in use and the
// library, the size check of a chosen type, the custom size dialog, the
// serpentine cells of a block and the block dragged out on the canvas.
#include <QDir>
#include <QtAlgorithms>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomLineItem.h"
#include "CustomRectItem.h"
#include "CustomSpinBox.h"
#include "DesignBackground.h"
#include "Product.h"
#include "ProductDirectory.h"
#include "ProductDirectorySet.h"
#include "SetTileWHDlg.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

class AddCabinet : public CToolBarFixture {
protected:
    // A mouse gesture on the canvas in scene coordinates.
    void Press(QPointF at) {
        QTest::mousePress(View()->viewport(), Qt::LeftButton, {}, View()->mapFromScene(at));
    }
    void MoveTo(QPointF at) {
        const QPoint p = View()->mapFromScene(at);
        QMouseEvent move(QEvent::MouseMove, p, View()->viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &move);
    }
    void Release(QPointF at) {
        QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, View()->mapFromScene(at));
    }
    // Cells of the preview's cabinets, in units of the cabinet size.
    QList<QPoint> PreviewCells(QSize size) {
        QList<QPoint> out;
        for (CCustomRectItem* item : View()->AddPreviewTiles()) {
            const QRectF r = item->TrueSceneRect();
            out << QPoint(qRound(r.left()) / size.width(), qRound(r.top()) / size.height());
        }
        return out;
    }
    void StartDrag(QSize size) {
        ASSERT_TRUE(GetRuntimeData()->SetAddTileDrageValid(true, Type('a'), size));
    }
};

TEST_F(AddCabinet, TheCellsOfEachConnectionType) {
    // A 3 x 2 block, worked by hand from each type's first cabinet and runs.
    const QList<QList<QPoint>> expected = {
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}},
        {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}},
        {{2, 1}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}},
        {{0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}},
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}},
        {{2, 0}, {2, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}},
        {{2, 1}, {2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
        {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}},
    };
    for (int type = 0; type < 8; ++type) {
        QList<QPoint> cells;
        for (int i = 0; i < 6; ++i)
            cells << CTilesViewArea::GetRectFromAddTileDrageInfo(QSize(3, 2), type, i);
        EXPECT_EQ(cells, expected[type]) << "type " << type;
    }
    // Three rows: types 2 and 3 still start in the bottom row.
    EXPECT_EQ(CTilesViewArea::GetRectFromAddTileDrageInfo(QSize(2, 3), 2, 0), QPoint(1, 2));
    EXPECT_EQ(CTilesViewArea::GetRectFromAddTileDrageInfo(QSize(2, 3), 3, 2), QPoint(1, 1));
    EXPECT_EQ(CTilesViewArea::GetRectFromAddTileDrageInfo(QSize(3, 2), 8, 0), QPoint(-1, -1));
    EXPECT_EQ(CTilesViewArea::GetRectFromTileCountChanging(QSize(3, 2), 2, 5), QPoint(2, 0));
}

// The drag-add cursor is at most 300 a side; its outline reaches the last
// pixel only on a side that was cut to that, not on one exactly 300.
TEST_F(AddCabinet, TheCursorsOutlineGainsAPixelOnlyOnACutSide) {
    Open();
    GetRuntimeData()->GetDesignBackground()->SetViewScaling(1.0f, QPoint(-1, -1));
    struct SCase {
        QSize cabinet, cursor;
        bool lastColumn, lastRow;
    };
    const SCase cases[] = {
        {{300, 64}, {300, 64}, false, false}, {{400, 64}, {300, 64}, true, false},
        {{64, 300}, {64, 300}, false, false}, {{64, 400}, {64, 300}, false, true},
        {{301, 500}, {300, 300}, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(
            QString("%1 x %2").arg(c.cabinet.width()).arg(c.cabinet.height()).toStdString());
        StartDrag(c.cabinet);
        View()->CreateAddTileCursor();
        const QImage image = View()->viewport()->cursor().pixmap().toImage();
        ASSERT_EQ(image.size(), c.cursor);
        int column = 0, row = 0;
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(image.width() - 1, y)) > 0) ++column;
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, image.height() - 1)) > 0) ++row;
        // The outline's side runs from 0 to the other side's last outline pixel.
        EXPECT_EQ(column, c.lastColumn ? c.cursor.height() - 1 + (c.lastRow ? 1 : 0) : 0);
        EXPECT_EQ(row, c.lastRow ? c.cursor.width() - 1 + (c.lastColumn ? 1 : 0) : 0);
    }
}

// Cabinets 64 wide: the count follows the drag with the half-cabinet rule.
TEST_F(AddCabinet, TheDragDecidesTheColumns) {
    Open();
    struct SCase {
        int press, to, columns, start;
    };
    const SCase cases[] = {
        {200, 231, 1, 200},       // 31 units right
        {200, 232, 2, 200},       // 32
        {200, 296, 3, 200},       // 96
        {100, 100 - 150, 2, 36},  // three columns leftwards, cut at the scene's edge
    };
    for (const SCase& c : cases) {
        StartDrag(QSize(64, 64));
        Press(QPointF(c.press, 300));
        MoveTo(QPointF(c.to, 301));
        const QList<CCustomRectItem*> tiles = View()->AddPreviewTiles();
        ASSERT_EQ(tiles.size(), c.columns) << c.to;
        int left = 32768;
        for (CCustomRectItem* t : tiles) left = qMin(left, qRound(t->TrueSceneRect().left()));
        EXPECT_EQ(left, c.start) << c.to;
        // A right press ends the drag-add without adding.
        QTest::mousePress(View()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_FALSE(GetRuntimeData()->GetAddTileDrageValid());
        EXPECT_TRUE(View()->AddPreviewTiles().isEmpty());
    }
}

TEST_F(AddCabinet, ABlockOntoAFullPortLosesColumns) {
    CSender* s = Open();
    for (int i = 0; i < 1000; ++i) AddTile(s, 0, (i % 100) * 10, 5000 + (i / 100) * 10, 10, 10);
    StartDrag(QSize(10, 10));
    Press(QPointF(2000, 100));
    MoveTo(QPointF(2095, 195));
    EXPECT_EQ(View()->AddPreviewTiles().size(), 20) << "two columns of ten";
    Release(QPointF(2095, 195));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1020);
}

// A block dragged out on the canvas is added and numbered in the order of
// the drag; undo and redo take it away and bring it back.
TEST_F(AddCabinet, ADraggedBlockIsNumberedFromThePressAndUndone) {
    CSender* s = Open(4, 1);
    StartDrag(QSize(64, 64));
    // Up and to the left from the press: type 2, the first cabinet at the
    // bottom right.
    Press(QPointF(1000, 1000));
    MoveTo(QPointF(1000 - 130, 1000 - 70));
    EXPECT_EQ(PreviewCells(QSize(64, 64)).size(), 6);
    host.refreshes.clear();
    Release(QPointF(1000 - 130, 1000 - 70));
    CTileSet& tiles = Tiles(s, 1);
    ASSERT_EQ(tiles.GetCount(), 6);
    const QList<QPoint> order = {{1000, 1000 - 64 + 64}, {1000 - 64, 1000},
                                 {1000 - 128, 1000},     {1000 - 128, 1000 - 64},
                                 {1000 - 64, 1000 - 64}, {1000, 1000 - 64}};
    for (int k = 0; k < 6; ++k) {
        CTile* t = tiles.GetTileByConnection(k);
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(t->GetPosition(), order[k]) << k;
    }
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x5800, 0x400}));
    ASSERT_EQ(History()->GetUndoStepType(History()->GetCanUndoStep()),
              CSenderRecordItem::Operation_Type_Add_Tiles);

    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    EXPECT_EQ(Tiles(s, 1).GetCount(), 0);
    Op()->ToolBarOperation(eTbo_Redo, -1, -1, -1);
    ASSERT_EQ(Tiles(s, 1).GetCount(), 6);
    EXPECT_EQ(Tiles(s, 1).GetTileByConnection(0)->GetPosition(), QPoint(1000, 1000));
}

// A block meeting the scene's edges keeps only whole cabinets inside: cut at
// the top like at the left (press y 100, three rows up of 64: start 100 % 64
// = 36 with 100 / 64 + 1 = 2 rows) and at the right and bottom to whole
// cabinets before 32768 and 16384.
TEST_F(AddCabinet, TheBlockIsCutAtTheTopRightAndBottomSceneEdges) {
    Open();
    struct SCase {
        QPoint press, to;
        int tiles;
        QPoint first;  // smallest left and top of the preview
    };
    const SCase cases[] = {
        // 150 up: (150 + 128 - 32) / 64 = 3 rows, cut to 2 from y 36.
        {{300, 100}, {301, 100 - 150}, 2, {300, 36}},
        // 200 right from 32700: 4 columns wanted, (32768 - 32700) / 64 = 1.
        {{32700, 300}, {32900, 301}, 1, {32700, 300}},
        // 200 down from 16250: 4 rows wanted, (16384 - 16250) / 64 = 2.
        {{300, 16250}, {301, 16450}, 2, {300, 16250}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.press.x());
        StartDrag(QSize(64, 64));
        Press(c.press);
        MoveTo(c.to);
        const QList<CCustomRectItem*> tiles = View()->AddPreviewTiles();
        ASSERT_EQ(tiles.size(), c.tiles);
        QPoint first(32768, 16384);
        for (CCustomRectItem* t : tiles) {
            first.setX(qMin(first.x(), qRound(t->TrueSceneRect().left())));
            first.setY(qMin(first.y(), qRound(t->TrueSceneRect().top())));
        }
        EXPECT_EQ(first, c.first);
        QTest::mousePress(View()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    }
}

// The port limit of 1024 cabinets: a 10 x 10 block onto 1004 keeps the two
// columns that reach 1024 exactly; onto 1020, no column of ten fits and
// nothing is added; onto 924 all of it fits. A block the limit cut is told
// (regression: it was cut without a word).
class AddCabinetLimit : public AddCabinet, public ::testing::WithParamInterface<QList<int>> {};

TEST_P(AddCabinetLimit, ABlockReachingTheLimitExactlyIsAddedOnePastIsNot) {
    const int held = GetParam()[0], preview = GetParam()[1], after = GetParam()[2];
    CSender* s = Open();
    for (int i = 0; i < held; ++i) AddTile(s, 0, (i % 100) * 10, 5000 + (i / 100) * 10, 10, 10);
    StartDrag(QSize(10, 10));
    Press(QPointF(2000, 100));
    MoveTo(QPointF(2095, 195));
    EXPECT_EQ(View()->AddPreviewTiles().size(), preview);
    shown.clear();
    Release(QPointF(2095, 195));
    EXPECT_EQ(Tiles(s, 0).GetCount(), after);
    const QStringList told =
        preview < 100
            ? QStringList{QString("单输出口的箱体不能超过1024个。\n拖出的100个箱体已减为%1个。")
                              .arg(preview)}
            : QStringList{};
    EXPECT_EQ(shown, told);
}

INSTANTIATE_TEST_SUITE_P(HeldCabinets, AddCabinetLimit,
                         ::testing::Values(QList<int>{1004, 20, 1024}, QList<int>{1020, 0, 1020},
                                           QList<int>{924, 100, 1024}));

// A drag on an empty port past its 1,024 cabinets keeps the last count it
// held and says so (regression: cut without a word). Cabinets of 10 x 10
// with a threshold of max(10 / 2, 10) = 10: 310 pixels give (310 + 20 - 10)
// / 10 = 32 columns and rows, 450 give 46, 46 x 46 = 2,116 cabinets.
TEST_F(AddCabinet, ADragPastThePortLimitOnAnEmptyPortIsTold) {
    CSender* s = Open();
    StartDrag(QSize(10, 10));
    Press(QPointF(2000, 100));
    MoveTo(QPointF(2310, 410));
    EXPECT_EQ(View()->AddPreviewTiles().size(), 1024);
    MoveTo(QPointF(2450, 550));
    shown.clear();
    Release(QPointF(2450, 550));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1024);
    EXPECT_EQ(shown, QStringList{"单输出口的箱体不能超过1024个。\n拖出的2116个箱体已减为1024个。"});
}

// A type whose card file holds a receivers-in-cabinet block makes the
// dragged cabinets multi-card cabinets with that file's grid, line and
// fixed-line flag.
TEST_F(AddCabinet, ATypeWithCardsInTheCabinetAddsMultiCardCabinets) {
    CSender* s = Open();
    CProduct* p = AddProduct("Duo", 'm', 1, QSize(128, 64));
    rcv.multi << p->GetParamPath();
    SHwRcvInCabinetInfo cards;
    cards.fixedDirection = 1;
    cards.columns = 2;
    cards.rows = 1;
    cards.positions = {1, 0};
    rcv.cards[p->GetParamPath()] = cards;
    ASSERT_TRUE(GetRuntimeData()->SetAddTileDrageValid(true, Type('m'), QSize(128, 64)));
    Press(QPointF(1000, 1000));
    MoveTo(QPointF(1001, 1001));
    Release(QPointF(1001, 1001));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 1);
    const CTile* t = Tiles(s, 0).GetTile(0);
    EXPECT_TRUE(t->IsMultiRcvTile());
    EXPECT_TRUE(t->IsMultiFixedLine());
    EXPECT_EQ(t->GetMultiRcvsSize(), QSize(2, 1));
    EXPECT_EQ(t->GetMultiRcvsLine()[0], 1);
    EXPECT_EQ(t->GetMultiRcvsLine()[1], 0);
}

// The preview's cabinets take the port's colour and stand above the
// cabinets, joined in their order by lines; the side panel hears of each
// preview.
TEST_F(AddCabinet, ThePreviewTakesThePortsColourAndIsChained) {
    CSender* s = Open();
    s->GetPort(0)->m_portColor = QColor(12, 34, 56);
    StartDrag(QSize(64, 64));
    Press(QPointF(1000, 1000));
    host.refreshes.clear();
    // 130 right: (130 + 128 - 32) / 64 = 3 columns.
    MoveTo(QPointF(1130, 1001));
    const QList<CCustomRectItem*> tiles = View()->AddPreviewTiles();
    ASSERT_EQ(tiles.size(), 3);
    for (CCustomRectItem* t : tiles) {
        EXPECT_EQ(t->GetColor(), QColor(12, 34, 56));
        EXPECT_EQ(t->zValue(), 300);
    }
    int lines = 0;
    for (QGraphicsItem* item : View()->scene()->items())
        if (dynamic_cast<CCustomLineItem*>(item)) ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(host.Masks().contains(0x800));
    QTest::mousePress(View()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
}

// A cursor of at least 15 a side has the plus sign in its corner and the
// dots only outside the corner's 12 x 12; a smaller one has dots there and
// no plus: points (j - 1, i) on even rows i with (i - 1 + j) a multiple of 4.
TEST_F(AddCabinet, TheCursorsPlusSignAndDots) {
    Open();
    GetRuntimeData()->GetDesignBackground()->SetViewScaling(1.0f, QPoint(-1, -1));
    struct SCase {
        int side;
        QPoint at;
        bool drawn;
    };
    const SCase cases[] = {
        {64, {6, 5}, true},                         // the plus's upright
        {64, {5, 6}, true},                         // its bar
        {64, {2, 2}, false},                        // a dot's place inside the corner
        {64, {14, 2}, true},                        // the first dot of row 2 outside it
        {64, {15, 2}, false}, {10, {6, 5}, false},  // no plus
        {10, {2, 2}, true},   {10, {4, 4}, true},  {10, {3, 4}, false},
    };
    for (const SCase& c : cases) {
        StartDrag(QSize(c.side, c.side));
        View()->CreateAddTileCursor();
        const QImage image = View()->viewport()->cursor().pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(c.side, c.side));
        EXPECT_EQ(qAlpha(image.pixel(c.at)) > 0, c.drawn)
            << c.side << " at " << c.at.x() << "," << c.at.y();
    }
}

TEST_F(AddCabinet, UnusedTypesLeaveTheProjectBeforeTheMenuShows) {
    CSender* s = Open();
    AddProduct("TypeA", 'a', 1, QSize(64, 64));
    AddProduct("TypeB", 'b', 2, QSize(64, 64));
    AddTile(s, 2, 0, 0, 64, 64)->SetType(Type('a'));
    AddEntry("TypeA", 'a');
    AddEntry("TypeB", 'b');
    AnswerMenus(QString());
    Op()->ToolBarOperation(eTbo_AddCabinet, 10, 10, -1);
    EXPECT_EQ(EntryNames(), QStringList{"TypeA"});
    ASSERT_EQ(menus.size(), 1);
    const QString inUse = Tr("CShortCutkeyOPLayout", "已使用型号");
    const QString custom = Tr("CShortCutkeyOPLayout", "自定义");
    const QSize last = GetConfigData()->GetCustomerTileSize();
    EXPECT_EQ(menus[0],
              (QStringList{inUse + ">", "TypeA", "<", "-", "TypeA", "TypeB", "-",
                           QString("%1 (%2 x %3)").arg(custom).arg(last.width()).arg(last.height()),
                           custom + "..."}));
}

// Names from a project that would leave the temporary folder are neither
// listed nor opened.
TEST_F(AddCabinet, EntryNamesWithAPathAreRefused) {
    CSender* s = Open();
    AddProduct("TypeA", 'a', 1, QSize(64, 64));
    AddProduct("TypeB", 'b', 2, QSize(64, 64));
    AddProduct("TypeC", 'c', 3, QSize(64, 64));
    for (char c : {'a', 'b', 'c'}) AddTile(s, 2, 0, 0, 64, 64)->SetType(Type(c));
    // Files where the names would lead, so that only the name refuses them.
    const QString temp = CConstantData::GetProjectParamFileTemp();
    ASSERT_TRUE(Write(temp + "../Outside.rcvbp"));
    ASSERT_TRUE(Write(temp + "sub/Inner.rcvbp"));
    AddEntry("../Outside", 'a');
    AddEntry("sub/Inner", 'b');
    AddEntry("Fine", 'c');
    AnswerMenus(QString());
    Op()->ToolBarOperation(eTbo_AddCabinet, 10, 10, -1);
    ASSERT_EQ(menus.size(), 1);
    const QString inUse = Tr("CShortCutkeyOPLayout", "已使用型号");
    EXPECT_EQ(menus[0].mid(0, 3), (QStringList{inUse + ">", "Fine", "<"}));
    rcv.calls.clear();
    EXPECT_FALSE(Op()->AddTileMenuAction(ADD_MENU_IN_USE + 0));
    EXPECT_FALSE(Op()->AddTileMenuAction(ADD_MENU_IN_USE + 1));
    EXPECT_TRUE(rcv.calls.isEmpty()) << "no file was read for them";
    rcv.sizes[temp + "Fine.rcvbp"] = QSize(128, 64);
    EXPECT_TRUE(Op()->AddTileMenuAction(ADD_MENU_IN_USE + 2));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
}

TEST_F(AddCabinet, ALibraryTypeMustBeOneToThousandTwentyFourPixels) {
    Open();
    AddProduct("Wide", 'w', 7, QSize(1025, 64));
    AddProduct("Fits", 'f', 8, QSize(1024, 64));
    AnswerMenus("Wide");
    Op()->ToolBarOperation(eTbo_AddCabinet, 10, 10, -1);
    EXPECT_EQ(shown, QStringList{Tr("CShortCutkeyOPLayout",
                                    "箱体宽或高应该在1-1024之间，该型号宽高为(%1x%2)，不能添加。")
                                     .arg(1025)
                                     .arg(64)});
    EXPECT_FALSE(GetRuntimeData()->GetAddTileDrageValid());
    AnswerMenus("Fits");
    Op()->ToolBarOperation(eTbo_AddCabinet, 10, 10, -1);
    EXPECT_TRUE(GetRuntimeData()->GetAddTileDrageValid());
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
}

TEST_F(AddCabinet, SubMenusForFoldersWithTypesAndNoMenuInManualRouting) {
    Open();
    auto* empty = new CProductDirectory;
    empty->SetFileDirPath(CProductDirectorySet::GetRootDir() + "Empty");
    auto* outer = new CProductDirectory;
    outer->SetFileDirPath(CProductDirectorySet::GetRootDir() + "Outer");
    auto* inner = new CProductDirectory;
    inner->SetFileDirPath(CProductDirectorySet::GetRootDir() + "Outer/Inner");
    outer->AddSubProductDirectory(inner);
    Library()->AddSubProductDirectory(empty);
    Library()->AddSubProductDirectory(outer);
    AddProduct("Deep", 'd', 3, QSize(64, 64), inner);
    AddProduct("Multi", 'm', 4, QSize(64, 64));
    rcv.multi.insert(CProductDirectorySet::GetRootDir() + "Multi.rcvp");
    GetConfigData()->SetEnableRotate(true);
    GetConfigData()->SetSupportMutiTileType(false);
    AnswerMenus(QString());
    Op()->ToolBarOperation(eTbo_AddCabinet, 10, 10, -1);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], (QStringList{"Outer>", "Inner>", "Deep", "<", "<", "-"}))
        << "no multi-card type while rotating, no custom entries";
    GetRuntimeData()->SetSpecialOpType(eSot_ManualNumber);
    Op()->ToolBarOperation(eTbo_AddCabinet, 10, 10, -1);
    EXPECT_EQ(menus.size(), 1);
    GetConfigData()->SetEnableRotate(false);
    GetConfigData()->SetSupportMutiTileType(true);
}

// A type in use that the library no longer has ends the command without a
// menu; a locked port opens none either.
TEST_F(AddCabinet, NoMenuForALostTypeInUseOrALockedPort) {
    CSender* s = Open();
    AddProduct("TypeA", 'a', 1, QSize(64, 64));
    AddTile(s, 0, 0, 0, 64, 64)->SetType(Type('z'));
    AddEntry("Lost", 'z');
    AnswerMenus(QString());
    EXPECT_TRUE(Op()->DoTileAddDrag(nullptr, QPoint(10, 10), true));
    EXPECT_TRUE(menus.isEmpty());
    // The project owns its entries.
    qDeleteAll(Project().GetParamFileInfo());
    Project().GetParamFileInfo().clear();
    s->GetCurPort()->SetFlagLock(true);
    EXPECT_FALSE(Op()->DoTileAddDrag(nullptr, QPoint(10, 10), true));
    EXPECT_TRUE(menus.isEmpty());
    s->GetCurPort()->SetFlagLock(false);
    EXPECT_TRUE(Op()->DoTileAddDrag(nullptr, QPoint(10, 10), true));
    EXPECT_EQ(menus.size(), 1);
}

// A library type whose size is not known yet takes it from its file and
// keeps it.
TEST_F(AddCabinet, ALibraryTypeOfUnknownSizeReadsItsFile) {
    Open();
    CProduct* p = AddProduct("Unsized", 'u', 9, QSize(0, 0));
    QString path;
    ASSERT_TRUE(
        GetRuntimeData()->GetProductDirectorySet()->GetProductAbsolutePath(Type('u'), path));
    rcv.sizes[path] = QSize(128, 96);
    EXPECT_TRUE(Op()->AddTileMenuAction(ADD_MENU_PRODUCT + 9));
    EXPECT_EQ(p->GetPixelWidth(), 128);
    EXPECT_EQ(p->GetPixelHeight(), 96);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
}

// A menu holding folders is 160 wide, or as wide as the last folder's title
// and 60 more when that title is 141 pixels or wider.
TEST_F(AddCabinet, TheLastFolderTitleDecidesTheMenuWidth) {
    Open();
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    font.setWeight(50);
    const QFontMetrics metrics(font);
    QString wide = "W";
    while (metrics.horizontalAdvance(wide) < 141) wide += "W";
    QString narrow = wide.left(wide.size() - 1);
    ASSERT_LT(metrics.horizontalAdvance(narrow), 141);
    auto widthWith = [&](const QStringList& titles) {
        CProductDirectory root;
        for (int i = 0; i < titles.size(); ++i) {
            auto* dir = new CProductDirectory;
            dir->SetFileDirPath(CProductDirectorySet::GetRootDir() + titles[i]);
            root.AddSubProductDirectory(dir);
            AddProduct(QString("T%1%2").arg(titles.size()).arg(i), char('p' + i), uint32_t(20 + i),
                       QSize(64, 64), dir);
        }
        QMenu menu;
        Op()->TravelLoad(&root, &menu, nullptr, true, true);
        return menu.minimumWidth();
    };
    EXPECT_EQ(widthWith({wide}), metrics.horizontalAdvance(wide) + 60);
    EXPECT_EQ(widthWith({narrow}), 160);
    EXPECT_EQ(widthWith({wide, narrow}), 160) << "the last folder decides";
    // A title of exactly 141 pixels, where the font offers one.
    QString exact;
    for (int a = 0; a < 30 && exact.isEmpty(); ++a)
        for (int b = 0; b < 60 && exact.isEmpty(); ++b) {
            const QString t = QString(a, 'W') + QString(b, 'i');
            if (metrics.horizontalAdvance(t) == 141) exact = t;
        }
    if (!exact.isEmpty()) {
        EXPECT_EQ(widthWith({exact}), 201) << exact.toStdString();
    }
}

TEST_F(AddCabinet, TheCustomSizeDialogClampsAndStores) {
    Open();
    GetConfigData()->SetCustomerTileSize(QSize(4, 2000));
    {
        CSetTileWHDlg dlg;
        EXPECT_EQ(dlg.size(), QSize(270, 105));
        EXPECT_EQ(dlg.windowTitle(), Tr("CSetTileWHDlg", "自定义箱体信息"));
        EXPECT_EQ(dlg.WidthBox()->value(), 8);
        EXPECT_EQ(dlg.HeightBox()->value(), 1024);
        dlg.ActionSlots(0);
        EXPECT_EQ(dlg.result(), 1);
    }
    EXPECT_EQ(GetConfigData()->GetCustomerTileSize(), QSize(8, 1024));

    // Cancelled from the menu's entry: nothing stored, nothing started.
    OnModal([](QWidget* w) {
        if (auto* dlg = qobject_cast<CSetTileWHDlg*>(w)) {
            dlg->WidthBox()->setValue(100);
            dlg->ActionSlots(1);
        }
    });
    EXPECT_FALSE(Op()->AddTileMenuAction(ADD_MENU_CUSTOM_DIALOG));
    EXPECT_EQ(GetConfigData()->GetCustomerTileSize(), QSize(8, 1024));
    EXPECT_FALSE(GetRuntimeData()->GetAddTileDrageValid());
    OnModal([](QWidget* w) {
        if (auto* dlg = qobject_cast<CSetTileWHDlg*>(w)) {
            dlg->WidthBox()->setValue(100);
            dlg->ActionSlots(0);
        }
    });
    EXPECT_TRUE(Op()->AddTileMenuAction(ADD_MENU_CUSTOM_DIALOG));
    EXPECT_EQ(GetConfigData()->GetCustomerTileSize(), QSize(100, 1024));
    EXPECT_TRUE(GetRuntimeData()->GetAddTileDrageValid());
}

}  // namespace

// Changing a selected block's count by its handles, with real mouse events:
// hovering a handle, pressing it, dragging and releasing.
class CountChange : public AddCabinet {
protected:
    // A selected, grouped block of 64 x 64 cabinets at (x, y) on port 0,
    // shown at scale 1 from the scene's origin.
    CSender* Block(int x, int y, int columns, int rows) {
        CSender* s = Open();
        SAddTileInfo info;
        info.senderId = s->GetId();
        info.x = x;
        info.y = y;
        info.columns = columns;
        info.rows = rows;
        info.tileWidth = info.tileHeight = 64;
        info.tileType = Type('a');
        EXPECT_TRUE(s->GetPort(0)->m_portProject.AddTile(info));
        EXPECT_TRUE(History()->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles));
        ShowAtScaleOne();
        return s;
    }
    void ShowAtScaleOne() {
        View()->resetTransform();
        View()->centerOn(0, 0);
        View()->UpdataFromTile(0);
    }
    void Hover(QPointF at) {
        const QPoint p = View()->mapFromScene(at);
        QMouseEvent move(QEvent::MouseMove, p, View()->viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &move);
    }
    // Drags the handle under `from` to `to`, in scene coordinates.
    void DragHandle(QPointF from, QPointF to) {
        Hover(from);
        Press(from);
        MoveTo(to);
    }
    QRect Bound(CSender* s) { return Tiles(s, 0).GetBound(); }
};

// The left handle of a 4 x 2 block dragged 100 units left adds two columns
// on the left, trunc((-100 - 32) / 64) = -2, keeping the right edge; the
// block is numbered in its old order and undone in one step.
TEST_F(CountChange, TheLeftHandleAddsColumnsInOneUndoStep) {
    CSender* s = Block(640, 640, 4, 2);
    const int steps = History()->GetCanUndoStep();
    // Reach 10 and size 20 at scale 1: the left middle handle spans x 630 to
    // 649 and y 630 + 64 to 649 + 64.
    const QPointF handle(640, 704);
    DragHandle(handle, handle - QPointF(100, 0));
    EXPECT_TRUE(View()->ChangeCountParam().bActive);
    EXPECT_EQ(View()->ChangeCountParam().startCount, QSize(4, 2));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(6, 2));
    EXPECT_EQ(View()->CountPreviewTiles().size(), 12);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 8) << "the project changes only at the release";
    Release(handle - QPointF(100, 0));
    EXPECT_FALSE(View()->ChangeCountParam().bActive);
    ASSERT_EQ(Tiles(s, 0).GetCount(), 12);
    EXPECT_EQ(Bound(s), QRect(640 - 128, 640, 6 * 64, 128));
    EXPECT_EQ(Tiles(s, 0).GetTileByConnection(0)->GetPosition(), QPoint(640 - 128, 640));
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    EXPECT_EQ(History()->GetUndoStepType(History()->GetCanUndoStep()),
              CSenderRecordItem::Operation_Type_Change_Amount);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_FALSE(GetRuntimeData()->GetCabinetCountChanging(nullptr));
    Op()->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 8);
    EXPECT_EQ(Bound(s), QRect(640, 640, 256, 128));
}

// Rows go from the bottom handle, and a handle dragged past the block keeps
// one row; a release where the count did not change leaves the block and
// records nothing.
TEST_F(CountChange, TheBottomHandleRemovesRowsAndAnUnchangedCountIsNoStep) {
    CSender* s = Block(640, 640, 2, 3);
    // The bottom middle handle: x 630 + 64 to 649 + 64, y 630 + 192 on.
    const QPointF bottom(704, 832);
    DragHandle(bottom, bottom - QPointF(0, 150));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(2, 1));
    Release(bottom - QPointF(0, 150));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2);
    EXPECT_EQ(Bound(s), QRect(640, 640, 128, 64));

    ShowAtScaleOne();
    CTileSet& tiles = Tiles(s, 0);
    tiles.SelectAll(enLayoutDesignDlg);
    ShowAtScaleOne();
    const int steps = History()->GetCanUndoStep();
    const QPointF right(640 + 128, 640 + 32);  // the right middle handle
    DragHandle(right, right + QPointF(10, 0));
    Release(right + QPointF(10, 0));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2);
    EXPECT_EQ(History()->GetCanUndoStep(), steps) << "nothing changed, nothing recorded";
    for (int i = 0; i < tiles.GetCount(); ++i) EXPECT_TRUE(tiles.GetTile(i)->IsTileVisible());
}

// A cabinet moved to within the snapping distance of another's left edge L
// ends with its last column at L - 1.
TEST_F(CountChange, AMovedCabinetSnapsToItsNeighbour) {
    GetConfigData()->SetEnableAttraction(true);
    GetConfigData()->SetAttractionDistance(20, 1.0);
    CSender* s = Open();
    CTile* moving = AddTile(s, 0, 896, 512, 64, 64);
    AddTile(s, 0, 1024, 512, 64, 64);
    ShowAtScaleOne();
    const int steps = History()->GetCanUndoStep();
    Press(QPointF(928, 544));
    MoveTo(QPointF(928 + 50, 544));
    Release(QPointF(928 + 50, 544));
    // Dragged to 946: its right edge 1009 is 14 from 1024 - 1.
    EXPECT_EQ(moving->GetPosition(), QPoint(960, 512));
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);

    // Beyond the distance nothing pulls.
    GetConfigData()->SetAttractionDistance(8, 1.0);
    ShowAtScaleOne();
    Press(QPointF(992, 544));
    MoveTo(QPointF(992 - 100, 544));
    Release(QPointF(992 - 100, 544));
    EXPECT_EQ(moving->GetPosition(), QPoint(860, 512));
}

// The top handle dragged far above the scene stops at the highest whole row
// inside it: y1 - (y1 / h) x h = 100 - 64 = 36, one row more.
TEST_F(CountChange, TheTopHandleStopsAtTheSceneTop) {
    CSender* s = Block(640, 100, 2, 2);
    // The top middle handle: x 630 + 64 to 649 + 64, y 90 to 109.
    const QPointF top(704, 100);
    DragHandle(top, top - QPointF(0, 400));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(2, 3));
    Release(top - QPointF(0, 400));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 6);
    EXPECT_EQ(Bound(s), QRect(640, 36, 128, 192));
}

// A count past 1024 cabinets shows no preview and keeps the last valid
// count, which the release applies. A 1 x 4 column of 64 wide cabinets at x 0:
// 16300 right gives trunc((16300 + 32) / 64) = 255 more columns, 256 x 4 =
// 1024; 16400 right gives 257 x 4 = 1028.
TEST_F(CountChange, PastTheLimitTheLastValidCountIsApplied) {
    CSender* s = Block(0, 640, 1, 4);
    // The right middle handle: x 54 to 73, y 758 to 777.
    const QPointF right(64, 768);
    DragHandle(right, right + QPointF(16300, 0));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(256, 4));
    EXPECT_EQ(View()->CountPreviewTiles().size(), 1024);
    MoveTo(right + QPointF(16400, 0));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(256, 4));
    EXPECT_TRUE(View()->CountPreviewTiles().isEmpty());
    rcv.calls.clear();
    Release(right + QPointF(16400, 0));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 1024);
    EXPECT_EQ(Bound(s), QRect(0, 640, 256 * 64, 256));
    EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)"));
}

// A Verrandel PRO queues one detection of itself after a count change, and
// the change ends with the refreshes of the main view and side panel and of
// the tool bar.
TEST_F(CountChange, AVerrandelProIsDetectedOnceAfterwards) {
    CSender* s = Block(640, 640, 2, 2);
    s->SetProcessorType(35);
    while (GetRuntimeData()->GetNeedOneDetectIdx() != -2) {
    }
    const QPointF right(640 + 128, 640 + 64);  // the right middle handle
    DragHandle(right, right + QPointF(64, 0));
    host.refreshes.clear();
    Release(right + QPointF(64, 0));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 6);
    EXPECT_EQ(GetRuntimeData()->GetNeedOneDetectIdx(), 0);
    const QList<uint32_t> masks = host.Masks();
    EXPECT_TRUE(masks.contains(0x4800));
    EXPECT_TRUE(masks.contains(0x1400));
}

// Downwards a row comes once the pointer passed half a cabinet:
// trunc((40 + 32) / 64) = 1. The preview's cabinets are selected.
TEST_F(CountChange, TheBottomHandleAddsARowPastHalfACabinet) {
    CSender* s = Block(640, 640, 2, 1);
    // The bottom middle handle: x 630 + 64 to 649 + 64, y 630 + 64 on.
    const QPointF bottom(704, 704);
    DragHandle(bottom, bottom + QPointF(0, 31));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(2, 1));
    MoveTo(bottom + QPointF(0, 40));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(2, 2));
    ASSERT_EQ(View()->CountPreviewTiles().size(), 4);
    for (CCustomRectItem* t : View()->CountPreviewTiles()) EXPECT_TRUE(t->isSelected());
    Release(bottom + QPointF(0, 40));
    EXPECT_EQ(Bound(s), QRect(640, 640, 128, 128));
}

// At the release the block is cut to the whole cabinets that fit before
// 32768: a 2 x 1 block at 32576 dragged 200 right wants 5 columns and gets
// (32768 - 32576) / 64 = 3.
TEST_F(CountChange, TheReleasedBlockIsCutAtTheSceneEdge) {
    CSender* s = Block(32576, 640, 2, 1);
    View()->centerOn(32600, 700);
    // The right middle handle: x 32576 - 10 + 128 on, y 630 + 32 on.
    const QPointF right(32576 + 128, 640 + 32);
    DragHandle(right, right + QPointF(200, 0));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(5, 1));
    Release(right + QPointF(200, 0));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 3);
    EXPECT_EQ(Bound(s), QRect(32576, 640, 192, 64));
}

// A release that changed nothing still turns the real-time connection on.
TEST_F(CountChange, AnUnchangedCountStillSwitchesTheRealTimeConnectionOn) {
    CSender* s = Block(640, 640, 2, 1);
    const QPointF right(640 + 128, 640 + 32);
    DragHandle(right, right + QPointF(10, 0));
    rcv.calls.clear();
    Release(right + QPointF(10, 0));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2);
    EXPECT_TRUE(rcv.calls.contains("RealConnectionEnable(1)"));
}

// A block numbered from the top right keeps that order after its count
// changed.
TEST_F(CountChange, TheNewBlockIsNumberedInTheOldOrder) {
    CSender* s = Block(640, 640, 2, 1);
    ASSERT_TRUE(Tiles(s, 0).AutoConnection(EnAutoNumberType(1), 0));
    const QPointF right(640 + 128, 640 + 32);
    DragHandle(right, right + QPointF(64, 0));
    Release(right + QPointF(64, 0));
    ASSERT_EQ(Tiles(s, 0).GetCount(), 3);
    EXPECT_EQ(Tiles(s, 0).GetTileByConnection(0)->GetPosition(), QPoint(768, 640));
    EXPECT_EQ(Tiles(s, 0).GetTileByConnection(2)->GetPosition(), QPoint(640, 640));
}

// Snapping takes an offset of exactly the distance, and the selection's left
// edge goes onto the last column of a cabinet on its left (R - x1).
TEST_F(CountChange, SnappingAtExactlyTheDistanceAndOntoARightEdge) {
    GetConfigData()->SetEnableAttraction(true);
    GetConfigData()->SetAttractionDistance(14, 1.0);
    CSender* s = Open();
    CTile* moving = AddTile(s, 0, 896, 512, 64, 64);
    AddTile(s, 0, 1024, 512, 64, 64);
    ShowAtScaleOne();
    // Dragged to 946: its right edge 1009 is 14 from 1024 - 1.
    Press(QPointF(928, 544));
    MoveTo(QPointF(928 + 50, 544));
    Release(QPointF(928 + 50, 544));
    EXPECT_EQ(moving->GetPosition(), QPoint(960, 512));

    // Dragged to 1366: 3 right of the last column 1363 of a cabinet at 1300,
    // clear of the grid lines every 64.
    AddTile(s, 0, 1300, 512, 64, 64);
    GetConfigData()->SetAttractionDistance(5, 1.0);
    ShowAtScaleOne();
    Press(QPointF(992, 544));
    MoveTo(QPointF(992 + 406, 544));
    Release(QPointF(992 + 406, 544));
    EXPECT_EQ(moving->GetPosition(), QPoint(1363, 512));
}

// The left handle dragged far past the scene's left edge stops at the
// leftmost whole column inside it: x1 - (x1 / w) x w = 100 - 64 = 36.
TEST_F(CountChange, TheLeftHandleStopsAtTheSceneLeft) {
    CSender* s = Block(100, 640, 2, 1);
    // The left middle handle: x 90 to 109, y 662 to 681.
    const QPointF left(100, 672);
    DragHandle(left, left - QPointF(500, 0));
    EXPECT_EQ(View()->ChangeCountParam().newCount, QSize(3, 1));
    Release(left - QPointF(500, 0));
    EXPECT_EQ(Tiles(s, 0).GetCount(), 3);
    EXPECT_EQ(Bound(s), QRect(36, 640, 192, 64));
}
