// The cabinet canvas: items painted into an image and sampled, the build
// from the project, the load warning and the undo step of a mouse move.
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "ConnectionViewDlg.h"
#include "LayoutProcessorsView.h"
#include "ConstantData.h"
#include "CustomItemGroup.h"
#include "CustomLineItem.h"
#include "CustomLinkLayer.h"
#include "CustomRectItem.h"
#include "DesignBackground.h"
#include "FeedstageDefine.h"
#include "LayoutGlobal.h"
#include "NullFeedstageLogic.h"
#include "PageFixture.h"
#include "PortProject.h"
#include "ProjectUndoRedo.h"
#include "ScaleDlg.h"
#include "SenderWholeView.h"
#include "StyleSheetDefine.h"
#include "TileGroup.h"
#include "TilesViewArea.h"

using namespace layouttest;

namespace {

constexpr QRgb kRoute = qRgb(250, 250, 160);

class Canvas : public CPageFixture {
protected:
    // The scene region from `origin` painted 1:1 into an image.
    static QImage Render(QGraphicsScene& scene, QPoint origin, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(origin, size));
        return image;
    }
    static bool Near(QRgb a, QRgb b, int tolerance) {
        return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
               qAbs(qBlue(a) - qBlue(b)) <= tolerance;
    }
    CCustomRectItem* Cabinet(QGraphicsScene& scene, QRect r, QColor colour, int port = 0) {
        auto* item = new CCustomRectItem;
        item->SetShowRect(r);
        item->SetColor(colour);
        item->SetTileInfo(0, port, -1, -1);
        scene.addItem(item);
        return item;
    }
    CTilesViewArea* View() { return page->GetConnectionViewDlg()->GetViewArea(); }
    // The page shown at 1200 x 700 with its canvas built, at scale 1 from
    // the scene's origin; false without a page.
    bool ShowCanvasAtOrigin() {
        if (!MakePage()) return false;
        QRect rect(0, 0, 1200, 700);
        page->MoveWindow(rect);
        parent->show();
        View()->UpdataFromTile(0x4000);
        View()->setTransform(QTransform());
        View()->horizontalScrollBar()->setValue(0);
        View()->verticalScrollBar()->setValue(0);
        return true;
    }
    void SelectPort(int senderIndex, int port) {
        SNodeSelect node;
        node.nodeType = EnPortNode;
        node.nodeSenderIndex = senderIndex;
        node.nodePortIndex = port;
        GetRuntimeData()->SetCurSelectNode(node);
        Project().SetCurrentSender(senderIndex);
        SenderAt(senderIndex)->SetRecentPortIndex(port);
    }
    QGraphicsScene scene{0, 0, 32768, 16384};
};

// A canvas as built, before any rebuild: the whole scene, its dark
// background, rubber-band selection and a selection that tells the tree.
TEST_F(Canvas, AFreshCanvasStartsAsBuilt) {
    QWidget holder;
    CTilesViewArea view(&holder);
    ASSERT_NE(view.scene(), nullptr);
    EXPECT_EQ(view.scene()->sceneRect(), QRectF(0, 0, 32768, 16384));
    EXPECT_EQ(view.scene()->backgroundBrush().color(), QColor(17, 17, 17));
    EXPECT_EQ(view.dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(view.isInteractive());
    EXPECT_TRUE(view.hasMouseTracking());
    EXPECT_FALSE(view.acceptDrops());
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(view.TellsTreeOnSelect());
}

TEST_F(Canvas, ACabinetInItsPortColourTurnsRedPastTheCanvasByTwo) {
    AddSender(4);  // canvas 1920 x 1080
    const QColor blue(20, 40, 200);
    Cabinet(scene, QRect(100, 100, 64, 64), blue);
    Cabinet(scene, QRect(1920 - 64 + 1, 300, 64, 64), blue);  // 1 unit past
    Cabinet(scene, QRect(1920 - 64 + 2, 500, 64, 64), blue);  // 2 units past
    const QImage near = Render(scene, QPoint(0, 0), QSize(300, 300));
    EXPECT_EQ(near.pixel(132, 132), blue.rgb());
    const QImage edge = Render(scene, QPoint(1800, 0), QSize(200, 600));
    EXPECT_EQ(edge.pixel(1919 - 1800, 332), blue.rgb());
    EXPECT_LT(qRed(edge.pixel(1920 - 1800, 332)), 200) << "one unit past paints normally";
    EXPECT_EQ(edge.pixel(1900 - 1800, 532), blue.rgb());
    EXPECT_EQ(edge.pixel(1920 - 1800, 532), qRgb(255, 0, 0)) << "the outside part is red";

    // The same at the bottom edge.
    Cabinet(scene, QRect(300, 1080 - 64 + 1, 64, 64), blue);  // 1 unit past
    Cabinet(scene, QRect(500, 1080 - 64 + 2, 64, 64), blue);  // 2 units past
    const QImage bottom = Render(scene, QPoint(0, 900), QSize(600, 200));
    EXPECT_LT(qRed(bottom.pixel(332, 1080 - 900)), 200) << "one unit past paints normally";
    EXPECT_EQ(bottom.pixel(532, 1079 - 900), blue.rgb());
    EXPECT_EQ(bottom.pixel(532, 1080 - 900), qRgb(255, 0, 0));
}

// A cabinet's first card counts as detected when the port has more cards
// than its number: with 2 cards detected, cards 0 and 1 are, 2 is not.
TEST_F(Canvas, ACabinetIsDetectedWhenItsFirstCardIsAmongThoseFound) {
    AddSender(4);
    receiver.rcvCounts[0] = 2;
    struct {
        int firstReceiver;
        bool detected;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstReceiver);
        CCustomRectItem* item = Cabinet(scene, QRect(100, 100, 64, 64), Qt::gray);
        item->SetTileInfo(0, 0, 0, c.firstReceiver);
        EXPECT_EQ(item->IsDetected(), c.detected);
        const QImage image = Render(scene, QPoint(100, 100), QSize(64, 64));
        EXPECT_EQ(image.pixel(10, 10) == qRgb(105, 185, 55), c.detected) << "the green dot";
        // 12 units across, from 4 to 15 on both axes.
        const QRgb green = qRgb(105, 185, 55);
        EXPECT_EQ(Near(image.pixel(4, 10), green, 40) && Near(image.pixel(15, 10), green, 40) &&
                      Near(image.pixel(10, 4), green, 40),
                  c.detected);
        EXPECT_FALSE(Near(image.pixel(3, 10), green, 40) || Near(image.pixel(16, 10), green, 40));
        delete item;
    }  // An unnumbered cabinet shows no dot, detected or not.
    CCustomRectItem* loose = Cabinet(scene, QRect(100, 100, 64, 64), Qt::gray);
    loose->SetTileInfo(0, 0, -1, 0);
    EXPECT_TRUE(loose->IsDetected());
    EXPECT_NE(Render(scene, QPoint(100, 100), QSize(64, 64)).pixel(10, 10), qRgb(105, 185, 55));
}

// The frame is a one-pixel line: drawn half a unit in, it covers whole
// pixels of the image.
TEST_F(Canvas, TheFrameColour) {
    AddSender(4);
    const QColor blue(20, 40, 200);
    Cabinet(scene, QRect(100, 100, 64, 64), blue);
    QImage image(QSize(300, 300), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 300, 300), QRectF(-0.5, -0.5, 300, 300));
    painter.end();
    const QRgb frame = qRgb(180, 200, 165);
    for (QPoint at : {QPoint(100, 130), QPoint(130, 100), QPoint(164, 130), QPoint(130, 164)})
        EXPECT_TRUE(Near(image.pixel(at), frame, 3))
            << at.x() << "," << at.y() << " " << QColor(image.pixel(at)).name().toStdString();
    EXPECT_TRUE(Near(image.pixel(130, 130), blue.rgb(), 3));
    EXPECT_EQ(image.pixel(98, 130), qRgb(0, 0, 0));
}

// The number inside the first cabinet's circle is its port's, counted from
// 1; a backup cabinet shows its main port's number in its main port's colour.
TEST_F(Canvas, ThePortNumberInTheFirstCircle) {
    CSender* s = AddSender(4);
    const QColor fill(0, 0, 90);
    for (int p = 0; p < 3; ++p) s->GetPort(p)->SetPortColor(fill);
    s->GetPort(3)->SetBeBackupDest(s->GetId(), 0);
    // The circle's inside, radius 120 / 6 = 20 less the pen, around (59, 59).
    auto inside = [&](int port) {
        QGraphicsScene own(0, 0, 1000, 1000);
        CCustomRectItem* item = Cabinet(own, QRect(0, 0, 120, 120), fill, port);
        item->SetTileInfo(0, port, 0, -1);
        item->SetDrawType(0);
        return Render(own, QPoint(0, 0), QSize(120, 120)).copy(QRect(43, 43, 33, 33));
    };
    auto routePixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Near(image.pixel(x, y), kRoute, 60)) ++n;
        return n;
    };
    const QImage one = inside(0), two = inside(1), three = inside(2), backup = inside(3);
    EXPECT_GT(routePixels(one), 5) << "a digit is drawn";
    EXPECT_GT(routePixels(three), routePixels(one)) << "a 3 has more ink than a 1";
    EXPECT_NE(one, two);
    EXPECT_NE(two, three);
    EXPECT_EQ(backup, one) << "port 4 backs up port 1: it shows 1";
}

// An unconnected cabinet shows its port number in grey (180, 180, 190) in
// its bottom-right corner: for 160 units a box of 20 + 6 from (129, 126). A
// cabinet of the chain shows it there no more, but with sort numbers on its
// own number past the first, centred in its frame's colour.
TEST_F(Canvas, ThePortNumberOfAnUnconnectedCabinetAndTheSortNumbers) {
    AddSender(4);
    const QColor fill(0, 0, 90);
    auto pixels = [&](int connection, QRect area, QRgb colour) {
        QGraphicsScene own(0, 0, 1000, 1000);
        CCustomRectItem* item = Cabinet(own, QRect(0, 0, 160, 160), fill, 2);
        item->SetTileInfo(0, 2, connection, -1);
        item->SetDrawType(1);
        const QImage image = Render(own, QPoint(0, 0), QSize(160, 160)).copy(area);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Near(image.pixel(x, y), colour, 40)) ++n;
        return n;
    };
    const QRect corner(129, 126, 26, 26), middle(50, 50, 60, 60);
    const QRgb grey = qRgb(180, 180, 190), frame = qRgb(180, 200, 165);
    EXPECT_GT(pixels(-1, corner, grey), 5);
    EXPECT_EQ(pixels(0, corner, grey), 0);
    EXPECT_EQ(pixels(-1, middle, frame), 0);
    GetConfigData()->SetShowTileSort(true);
    EXPECT_GT(pixels(3, middle, frame), 5);
    {
        // At 20 points (an eighth of 160) the digit stands some 19 pixels
        // high; at twice the size it would pass 30.
        QGraphicsScene own(0, 0, 1000, 1000);
        CCustomRectItem* item = Cabinet(own, QRect(0, 0, 160, 160), fill, 2);
        item->SetTileInfo(0, 2, 3, -1);
        item->SetDrawType(1);
        const QImage image = Render(own, QPoint(0, 0), QSize(160, 160)).copy(middle);
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Near(image.pixel(x, y), frame, 40)) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        EXPECT_GT(bottom - top + 1, 12);
        EXPECT_LT(bottom - top + 1, 28);
    }
    EXPECT_EQ(pixels(0, middle, frame), 0) << "the first has its circle instead";
    GetConfigData()->SetShowTileSort(false);
    EXPECT_EQ(pixels(3, middle, frame), 0);
}

TEST_F(Canvas, ChainEndsAndTheirMarks) {
    AddSender(4);
    CCustomRectItem* first = Cabinet(scene, QRect(0, 0, 120, 120), QColor(0, 0, 90));
    first->SetTileInfo(0, 2, 0, -1);
    first->SetDrawType(0);
    CCustomRectItem* last = Cabinet(scene, QRect(200, 0, 120, 120), QColor(0, 0, 90));
    last->SetTileInfo(0, 2, 1, -1);
    last->SetDrawType(2);
    const QImage image = Render(scene, QPoint(0, 0), QSize(400, 200));
    // The circle of the first: radius 120 / 6 = 20 around (59, 59), width 3.
    EXPECT_TRUE(Near(image.pixel(59, 39), kRoute, 40))
        << QColor(image.pixel(59, 39)).name().toStdString();
    EXPECT_TRUE(Near(image.pixel(20, 59), qRgb(0, 0, 90), 0)) << "outside the circle";
    // The dot of the last: radius 120 / 18 = 6 around its centre.
    EXPECT_EQ(image.pixel(259, 59), kRoute);
    EXPECT_EQ(image.pixel(259, 80), qRgb(0, 0, 90));
    last->SetDrawType(7);
    EXPECT_EQ(last->GetDrawType(), 2) << "other draw types are ignored";

    // 360 wide: radius 360 / 18 = 20 around (579, 179), from x 559 on.
    CCustomRectItem* wide = Cabinet(scene, QRect(400, 0, 360, 360), QColor(0, 0, 90));
    wide->SetTileInfo(0, 2, 1, -1);
    wide->SetDrawType(2);
    const QImage dot = Render(scene, QPoint(0, 0), QSize(800, 400));
    EXPECT_TRUE(Near(dot.pixel(560, 179), kRoute, 10));
    EXPECT_TRUE(Near(dot.pixel(558, 179), qRgb(0, 0, 90), 10)) << "outside the dot";
}

// With custom cabinets marked, a custom-size cabinet is grey, other ones
// keep their port colour; unmarked it shows the port colour too.
TEST_F(Canvas, MarkedCustomCabinetsAreGrey) {
    AddSender(4);
    CTile custom, library;
    custom.SetType(MD5_CUSTOM);
    CCustomRectItem* a = Cabinet(scene, QRect(0, 0, 100, 100), QColor(0, 0, 90));
    a->SetBindTile(&custom);
    CCustomRectItem* b = Cabinet(scene, QRect(200, 0, 100, 100), QColor(0, 0, 90));
    b->SetBindTile(&library);
    GetRuntimeData()->SetMarkCustomTile(true);
    QImage image = Render(scene, QPoint(0, 0), QSize(400, 200));
    EXPECT_EQ(image.pixel(50, 50), qRgb(200, 200, 200));
    EXPECT_EQ(image.pixel(250, 50), qRgb(0, 0, 90));
    GetRuntimeData()->SetMarkCustomTile(false);
    image = Render(scene, QPoint(0, 0), QSize(400, 200));
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 90));
    delete a;
    delete b;
}

// A link straight down has its arrow as one across does: the ends differ
// by more than half the arrow in y only. Cabinets of 100 give an arrow of
// 12; ends 6 apart are too close for it.
TEST_F(Canvas, AVerticalLinkHasItsArrow) {
    AddSender(4);
    const struct {
        int dy;
        bool arrow;
    } cases[] = {{1000, true}, {7, true}, {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        QGraphicsScene links;
        CCustomRectItem* a = Cabinet(links, QRect(0, 0, 100, 100), QColor(0, 0, 90));
        a->SetTileInfo(0, 0, 0, -1);
        CCustomRectItem* b = Cabinet(links, QRect(0, c.dy, 100, 100), QColor(0, 0, 90));
        b->SetTileInfo(0, 0, 1, -1);
        auto* link = new CCustomLineItem(a, b);
        links.addItem(link);
        Render(links, QPoint(0, 0), QSize(200, 1200));
        EXPECT_EQ(!link->GetArrow().isEmpty(), c.arrow);
    }
}

// A cabinet of 2 x 2 receiving cards, 200 x 200, cards in the order
// top-left, bottom-left, bottom-right, top-right (centres (49, 49),
// (49, 149), (149, 149), (149, 49)): its grid, the dashed route from card to
// card, arrowheads on a fixed route, the port number on card 0 and, alone on
// its port, the chain's end dot on the last card.
TEST_F(Canvas, AMultiReceiverCabinetShowsItsCardsAndTheirRoute) {
    CSender* s = AddSender(4);
    const QRgb fill = qRgb(0, 0, 90);
    CTile* tile = AddTile(s, 0, 0, 0, 200, 200, false, 0);
    tile->SetBeMultiRcvsTile(true);
    tile->SetMultiRcvsSize(QSize(2, 2));
    tile->SetMultiRcvsOrdered(true);
    const unsigned char order[4] = {0, 1, 3, 2};
    tile->SetMultiRcvsLine(order);
    auto shot = [&](bool fixed) {
        tile->SetBeMultiFixedLine(fixed);
        QGraphicsScene own(0, 0, 1000, 1000);
        CCustomRectItem* item = Cabinet(own, QRect(0, 0, 200, 200), QColor(fill));
        item->SetBindTile(tile);
        item->SetTileInfo(0, 0, 0, -1);
        item->SetDrawType(0);
        return Render(own, QPoint(0, 0), QSize(200, 200));
    };
    // Pixels of a column or row stretch that are not the fill.
    auto marked = [&](const QImage& image, QPoint from, QPoint to) {
        int n = 0;
        const QPoint step(from.x() == to.x() ? 0 : 1, from.x() == to.x() ? 1 : 0);
        for (QPoint p = from; p != to; p += step)
            if (image.pixel(p) != fill) ++n;
        return n;
    };
    const QImage loose = shot(false);
    EXPECT_GT(marked(loose, QPoint(100, 5), QPoint(100, 30)), 4) << "the grid's vertical line";
    EXPECT_GT(marked(loose, QPoint(5, 100), QPoint(30, 100)), 4) << "the grid's horizontal line";
    EXPECT_GT(marked(loose, QPoint(49, 70), QPoint(49, 130)), 10) << "route from card 0 to 1";
    EXPECT_GT(marked(loose, QPoint(70, 149), QPoint(130, 149)), 10) << "route from card 1 to 2";
    EXPECT_GT(marked(loose, QPoint(149, 70), QPoint(149, 130)), 10) << "route from card 2 to 3";
    // The circle (radius 100 / 6 = 16) around card 0's centre, the dot
    // (radius 100 / 18 = 5) at the last card's.
    EXPECT_TRUE(Near(loose.pixel(49, 33), kRoute, 60))
        << QColor(loose.pixel(49, 33)).name().toStdString();
    EXPECT_EQ(loose.pixel(149, 49), kRoute);
    EXPECT_EQ(loose.pixel(46, 92), fill) << "no arrowhead on a route that is not fixed";
    // Fixed: the arrowhead of the first segment at (49, 99), its wings at
    // (42, 87) and (56, 87), pointing down to card 1.
    const QImage fixed = shot(true);
    EXPECT_TRUE(Near(fixed.pixel(47, 92), kRoute, 40))
        << QColor(fixed.pixel(47, 92)).name().toStdString();
    EXPECT_TRUE(Near(fixed.pixel(51, 92), kRoute, 40));
    EXPECT_EQ(fixed.pixel(46, 106), fill) << "nothing below the tip";
}

// A cabinet selected alone on a port node shows the eight white points that
// resize the selection; a locked one, or one of two selected, shows none.
TEST_F(Canvas, ACabinetSelectedAloneShowsItsResizePoints) {
    AddSender(4);
    SNodeSelect node;
    node.nodeType = EnPortNode;
    node.nodeSenderIndex = 0;
    node.nodePortIndex = 0;
    GetRuntimeData()->SetCurSelectNode(node);
    const QRgb white = qRgb(255, 255, 255);
    CCustomRectItem* item = Cabinet(scene, QRect(100, 100, 120, 80), QColor(0, 0, 90));
    // The points at the corners and the middles of the sides, 10 wide.
    const QPoint points[] = {{100, 100}, {160, 100}, {220, 100}, {100, 140},
                             {220, 140}, {100, 180}, {160, 180}, {220, 180}};
    auto whites = [&] {
        const QImage image = Render(scene, QPoint(0, 0), QSize(300, 300));
        int n = 0;
        for (QPoint p : points)
            if (image.pixel(p + QPoint(2, 2)) == white) ++n;
        return n;
    };
    EXPECT_EQ(whites(), 0) << "not selected";
    item->setSelected(true);
    EXPECT_EQ(whites(), 8);
    EXPECT_EQ(Render(scene, QPoint(0, 0), QSize(300, 300)).pixel(163, 143), qRgb(0, 0, 90))
        << "none at the centre";
    CCustomRectItem* other = Cabinet(scene, QRect(400, 100, 60, 60), QColor(0, 0, 90));
    other->setSelected(true);
    EXPECT_EQ(whites(), 0) << "two selected";
    other->setSelected(false);
    GetRuntimeData()->SetSpecialOpType(eSot_SingleCabinet);
    EXPECT_EQ(whites(), 0) << "single-cabinet editing";
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
    node.nodeType = EnProcessorNode;
    GetRuntimeData()->SetCurSelectNode(node);
    EXPECT_EQ(whites(), 0) << "a sender node";
}

TEST_F(Canvas, ABackupCabinetShowsItsMainPortAndCannotMove) {
    CSender* s = AddSender(4);
    s->GetPort(0)->SetPortColor(QColor(200, 10, 10));
    s->GetPort(1)->SetBeBackupDest(s->GetId(), 0);
    CCustomRectItem* item = Cabinet(scene, QRect(0, 0, 64, 64), QColor(0, 0, 0), 1);
    EXPECT_TRUE(item->IsBackup());
    EXPECT_EQ(item->GetColor(), QColor(200, 10, 10));
    EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsSelectable);
    ASSERT_NE(item->GetCornerMark(), nullptr);
    EXPECT_TRUE(item->GetCornerMark()->isVisible());
    s->GetPort(2)->SetFlagLock(true);
    CCustomRectItem* locked = Cabinet(scene, QRect(0, 100, 64, 64), QColor(0, 0, 0), 2);
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_TRUE(locked->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_FALSE(locked->flags() & QGraphicsItem::ItemIsMovable);
}

// The pin keeps its size on screen once the cabinet is 40 view pixels wide
// at a scaling up to 1.
TEST_F(Canvas, PinMarkScale) {
    CSender* s = AddSender(4);
    s->GetPort(0)->SetFlagLock(true);
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    bg->SetClientRect(0, QRect(0, 0, 1, 1));
    struct {
        int width;
        float scaling;
        double scale;
    } cases[] = {{30, 1.0f, 1.23}, {100, 0.5f, 2.46}, {50, 0.5f, 1.23}, {90, 0.5f, 2.46},
                 {80, 0.5f, 2.46}, {79, 0.5f, 1.23},  {400, 2.0f, 1.23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        bg->SetViewScaling(c.scaling, QPoint(-1, -1));
        ASSERT_FLOAT_EQ(bg->GetViewScaling(nullptr), c.scaling);
        CCustomRectItem* item = Cabinet(scene, QRect(0, 0, c.width, 64), Qt::gray);
        QGraphicsSvgItem* pin = item->GetCornerMark();
        ASSERT_NE(pin, nullptr);
        EXPECT_NEAR(pin->scale(), c.scale, 1e-6);
        const double m = pin->boundingRect().width() * c.scale;
        EXPECT_EQ(pin->pos().x(), std::trunc(c.width - std::trunc(m) - 4));
        EXPECT_EQ(pin->pos().y(), 2);
    }
}

TEST_F(Canvas, ArrowAtTheMiddlePointsAlongTheLink) {
    const QPolygonF arrow = CCustomLineItem::ArrowAt(QPointF(0, 0), QPointF(100, 0), 14);
    ASSERT_EQ(arrow.size(), 4);
    EXPECT_EQ(arrow[0], QPointF(50, 0));
    // Both wings lie behind the tip, one on each side of the line.
    EXPECT_LT(arrow[1].x(), 50);
    EXPECT_LT(arrow[3].x(), 50);
    EXPECT_NEAR(arrow[1].y(), -arrow[3].y(), 1e-9);
    EXPECT_NEAR(QLineF(arrow[0], arrow[1]).length(), 14, 1e-9);
    // Wings at 60 degrees from the line, the notch halfway from their middle
    // to the tip.
    EXPECT_NEAR(arrow[1].x(), 37.8756443, 1e-6);
    EXPECT_NEAR(arrow[1].y(), -7, 1e-9);
    EXPECT_NEAR(arrow[3].y(), 7, 1e-9);
    EXPECT_NEAR(arrow[2].x(), 43.9378222, 1e-6);
    EXPECT_NEAR(arrow[2].y(), 0, 1e-9);
}

// The arrow of a link is a tenth of the shortest side of its two cabinets'
// bounding rectangles (10 beyond each edge), between 8 and 30.
TEST_F(Canvas, ALinksArrowSizeFromItsCabinetsBounds) {
    AddSender(4);
    struct {
        int a, b;  // sides of the two square cabinets
        qreal size;
    } cases[] = {{100, 100, 12}, {100, 300, 12}, {40, 100, 8},  {60, 100, 8},
                 {70, 300, 9},   {280, 300, 30}, {400, 500, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        QGraphicsScene links;
        CCustomRectItem* a = Cabinet(links, QRect(0, 0, c.a, c.a), QColor(0, 0, 90));
        a->SetTileInfo(0, 0, 0, -1);
        CCustomRectItem* b = Cabinet(links, QRect(1000, 0, c.b, c.b), QColor(0, 0, 90));
        b->SetTileInfo(0, 0, 1, -1);
        auto* link = new CCustomLineItem(a, b);
        links.addItem(link);
        Render(links, QPoint(0, 0), QSize(200, 200));
        EXPECT_DOUBLE_EQ(link->ArrowSize(), c.size);
    }
}

// A link from the first cabinet of a chain starts at the edge of its
// circle: 120 / 6 = 20 past the centre (60, 60), towards the next cabinet;
// from any other cabinet it starts at the centre. A cabinet covering the
// other, either way round, has no link to show.
TEST_F(Canvas, ALinkStartsAtTheFirstCircleAndACoveredOneShowsNothing) {
    AddSender(4);
    QGraphicsScene links;
    CCustomRectItem* a = Cabinet(links, QRect(0, 0, 120, 120), QColor(0, 0, 90));
    a->SetTileInfo(0, 0, 0, -1);
    a->SetDrawType(0);
    CCustomRectItem* b = Cabinet(links, QRect(1000, 0, 120, 120), QColor(0, 0, 90));
    b->SetTileInfo(0, 0, 1, -1);
    auto* link = new CCustomLineItem(a, b);
    links.addItem(link);
    Render(links, QPoint(0, 0), QSize(200, 200));
    EXPECT_EQ(link->DrawnLine().p1(), QPointF(80, 60));
    EXPECT_EQ(link->line().p1(), QPointF(60, 60)) << "the line itself is unchanged";
    a->SetDrawType(1);
    Render(links, QPoint(0, 0), QSize(200, 200));
    EXPECT_EQ(link->DrawnLine().p1(), QPointF(60, 60));

    for (bool bigFirst : {true, false}) {
        SCOPED_TRACE(bigFirst);
        QGraphicsScene covered;
        CCustomRectItem* big = Cabinet(covered, QRect(0, 0, 400, 400), QColor(0, 0, 90));
        CCustomRectItem* small = Cabinet(covered, QRect(100, 100, 50, 50), QColor(0, 0, 90));
        auto* over = bigFirst ? new CCustomLineItem(big, small) : new CCustomLineItem(small, big);
        covered.addItem(over);
        Render(covered, QPoint(0, 0), QSize(400, 400));
        EXPECT_TRUE(over->GetArrow().isEmpty());
        EXPECT_EQ(over->ArrowSize(), 0);
    }
}

// A group on a locked port, like its cabinets, can be chosen but not moved.
TEST_F(Canvas, AGroupOfALockedPortStaysWhereItIs) {
    CSender* s = AddSender(4);
    s->GetPort(1)->SetFlagLock(true);
    CCustomItemGroup locked, free;
    locked.SetPortInfo(0, 1);
    free.SetPortInfo(0, 0);
    EXPECT_FALSE(locked.flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(locked.flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(free.flags() & QGraphicsItem::ItemIsMovable);
    // A locked page fixes the groups of every port.
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    CCustomItemGroup onLockedPage;
    onLockedPage.SetPortInfo(0, 0);
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);
    EXPECT_TRUE(onLockedPage.IsLocked());
    EXPECT_FALSE(onLockedPage.flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(onLockedPage.flags() & QGraphicsItem::ItemIsSelectable);
}

// A link follows its cabinets from one paint to the next.
TEST_F(Canvas, ALinkFollowsAMovedCabinet) {
    AddSender(4);
    CCustomRectItem* a = Cabinet(scene, QRect(0, 0, 100, 100), QColor(0, 0, 90));
    a->SetTileInfo(0, 0, 0, -1);
    CCustomRectItem* b = Cabinet(scene, QRect(200, 0, 100, 100), QColor(0, 0, 90));
    b->SetTileInfo(0, 0, 1, -1);
    auto* link = new CCustomLineItem(a, b);
    scene.addItem(link);
    Render(scene, QPoint(0, 0), QSize(600, 400));
    EXPECT_EQ(link->line(), QLineF(50, 50, 250, 50));
    b->setPos(200, 200);
    const QImage image = Render(scene, QPoint(0, 0), QSize(600, 400));
    EXPECT_EQ(link->line(), QLineF(50, 50, 250, 250));
    // Between the cabinets on the new link, off its arrow, lies its colour,
    // half covered on black by a one-pixel diagonal.
    const QRgb half = qRgb(125, 125, 80);
    EXPECT_TRUE(Near(image.pixel(120, 120), half, 25))
        << QColor(image.pixel(120, 120)).name().toStdString();
    EXPECT_EQ(image.pixel(150, 50), qRgb(0, 0, 0)) << "nothing left on the old path";
}

// The canvas paints its links in one pass per level: the same pixels as
// links painted each as its own item, at every zoom, with a selected
// cabinet's link over the cabinets below it; clicks never land on them.
TEST_F(Canvas, LinksPaintedTogetherMatchLinksPaintedAlone) {
    AddSender(4);
    auto chain = [&](QGraphicsScene& own, QList<CCustomRectItem*>& items) {
        // A zigzag of cabinets, some far apart, one covering another.
        const QRect places[] = {{0, 0, 64, 64},       {64, 0, 64, 64},     {64, 64, 64, 64},
                                {300, 200, 96, 48},   {20, 300, 64, 64},   {20, 300, 64, 64},
                                {500, 40, 40, 160},   {560, 400, 64, 64},  {128, 64, 64, 64},
                                {3000, 2000, 64, 64}, {2900, 1900, 64, 64}};
        for (int i = 0; i < int(std::size(places)); ++i) {
            CCustomRectItem* item = Cabinet(own, places[i], QColor(0, 0, 90 + 10 * i));
            item->SetTileInfo(0, 0, i, -1);
            item->SetDrawType(i == 0 ? 0 : 1);
            items << item;
        }
        items[3]->setZValue(LAYOUT_Z_SELECTED);
    };
    QGraphicsScene alone(0, 0, 32768, 16384), together(0, 0, 32768, 16384);
    QList<CCustomRectItem*> a, b;
    chain(alone, a);
    chain(together, b);
    auto* lower = new CCustomLinkLayer;
    lower->setZValue(LAYOUT_Z_ITEM);
    auto* upper = new CCustomLinkLayer(lower);
    upper->setZValue(LAYOUT_Z_SELECTED);
    for (int i = 0; i + 1 < a.size(); ++i) {
        auto* own = new CCustomLineItem(a[i], a[i + 1]);
        own->setZValue(a[i]->zValue());
        alone.addItem(own);
        auto* shared = new CCustomLineItem(b[i], b[i + 1]);
        shared->setZValue(b[i]->zValue());
        lower->AddLink(shared);
    }
    together.addItem(lower);
    together.addItem(upper);
    auto shot = [](QGraphicsScene& scene, double scale) {
        QImage image(QSize(700, 500), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 700, 500), QRectF(0, 0, 700 / scale, 500 / scale));
        return image;
    };
    for (double scale : {0.1, 0.37, 0.5, 1.0, 1.6, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage want = shot(alone, scale);
        EXPECT_EQ(shot(together, scale), want);
    }
    // A window over part of the links, as a frame at a readable zoom: the
    // layer reads only the links filed near it, and draws the same.
    auto window = [](QGraphicsScene& scene, QPointF origin, double scale) {
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setBackgroundBrush(Qt::black);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(320, 240);
        view.setTransform(QTransform::fromScale(scale, scale));
        view.setSceneRect(QRectF(origin, QSizeF(320 / scale, 240 / scale)));
        return view.viewport()->grab().toImage();
    };
    for (double scale : {1.0, 2.0})
        for (QPointF origin : {QPointF(0, 0), QPointF(60, 20), QPointF(400, 300),
                               QPointF(1500, 1000), QPointF(2850, 1850)}) {
            SCOPED_TRACE(
                QString("%1 at %2,%3").arg(scale).arg(origin.x()).arg(origin.y()).toStdString());
            EXPECT_EQ(window(together, origin, scale), window(alone, origin, scale));
        }
    // The link of a cabinet that moves up a level follows it.
    b[5]->setZValue(LAYOUT_Z_SELECTED);
    lower->Links()[5]->setZValue(LAYOUT_Z_SELECTED);
    a[5]->setZValue(LAYOUT_Z_SELECTED);
    for (QGraphicsItem* item : alone.items())
        if (auto* l = qgraphicsitem_cast<CCustomLineItem*>(item))
            if (l->GetFromItem() == a[5]) l->setZValue(LAYOUT_Z_SELECTED);
    EXPECT_EQ(shot(together, 1.0), shot(alone, 1.0));
    // A cabinet moved: its links follow.
    a[6]->setPos(a[6]->pos() + QPointF(90, 120));
    b[6]->setPos(b[6]->pos() + QPointF(90, 120));
    EXPECT_EQ(shot(together, 0.5), shot(alone, 0.5));
    EXPECT_EQ(shot(together, 1.0), shot(alone, 1.0));

    int links = 0;
    for (QGraphicsItem* item : together.items())
        if (item->type() == LAYOUT_ITEM_LINE) ++links;
    EXPECT_EQ(links, a.size() - 1) << "the links stay in the scene";
    const QList<QGraphicsItem*> under = together.items(QPointF(96, 32));
    ASSERT_FALSE(under.isEmpty());
    EXPECT_EQ(under.first(), b[1]) << "a click on a link means the cabinet under it";
    for (QGraphicsItem* item : under) EXPECT_NE(item->type(), LAYOUT_ITEM_LINK_LAYER);
}

// A link with a cabinet a few screen pixels wide at an end is drawn
// unsmoothed, like the cabinet; larger, it is smoothed.
TEST_F(Canvas, ALinkOfTinyCabinetsIsNotSmoothed) {
    AddSender(4);
    const QRgb fill = qRgb(0, 0, 90);
    CCustomRectItem* a = Cabinet(scene, QRect(0, 0, 64, 64), QColor(fill));
    CCustomRectItem* b = Cabinet(scene, QRect(64, 0, 64, 64), QColor(fill));
    a->SetTileInfo(0, 0, 0, -1);
    b->SetTileInfo(0, 0, 1, -1);
    auto* lower = new CCustomLinkLayer;
    lower->setZValue(LAYOUT_Z_ITEM);
    auto* upper = new CCustomLinkLayer(lower);
    upper->setZValue(LAYOUT_Z_SELECTED);
    lower->AddLink(new CCustomLineItem(a, b));
    scene.addItem(lower);
    scene.addItem(upper);
    auto shot = [&](double scale) {
        QImage image(QSize(200, 100), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 200, 100), QRectF(0, 0, 200 / scale, 100 / scale));
        return image;
    };
    // At 0.1 the cabinets are 6.4 pixels: the link from (3.2, 3.2) to
    // (9.6, 3.2), a tenth of a pixel wide and so a tenth opaque, takes row 3
    // and leaves the rows beside it alone (column 6 is the frames').
    QImage small = shot(0.1);
    for (int x : {3, 4, 5, 7, 8, 9}) {
        EXPECT_TRUE(Near(small.pixel(x, 3), qRgb(25, 25, 97), 2)) << x;
        EXPECT_EQ(small.pixel(x, 2), fill) << x;
        EXPECT_EQ(small.pixel(x, 4), fill) << x;
    }
    // At 1 the line at y 32 lies on a pixel edge: both rows beside it blend.
    QImage large = shot(1.0);
    for (int y : {31, 32}) {
        const QRgb p = large.pixel(50, y);
        EXPECT_NE(p, kRoute) << y;
        EXPECT_NE(p, fill) << y;
        EXPECT_TRUE(Near(p, qRgb(125, 125, 125), 60)) << y << " halfway between the two";
    }
}

// A cabinet a few pixels wide paints its frame by filling: on the pixels the
// one-pixel outline took, 6.4 pixels apart at 0.1 (columns 0 and 6), the
// body between them, nothing past them.
TEST_F(Canvas, ATinyCabinetsFrameTakesTheOutlinesPixels) {
    AddSender(4);
    const QRgb fill = qRgb(20, 40, 200), frame = qRgb(180, 200, 165);
    Cabinet(scene, QRect(0, 0, 64, 64), QColor(fill));
    QImage image(QSize(20, 20), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 20, 20), QRectF(0, 0, 200, 200));
    painter.end();
    for (int k : {0, 3, 6}) {
        EXPECT_EQ(image.pixel(0, k), frame) << k;
        EXPECT_EQ(image.pixel(6, k), frame) << k;
        EXPECT_EQ(image.pixel(k, 0), frame) << k;
        EXPECT_EQ(image.pixel(k, 6), frame) << k;
        EXPECT_EQ(image.pixel(7, k), qRgb(0, 0, 0)) << k;
        EXPECT_EQ(image.pixel(k, 7), qRgb(0, 0, 0)) << k;
    }
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) EXPECT_EQ(image.pixel(x, y), fill) << x << "," << y;
}

TEST_F(Canvas, BuildChainsBackupsAndTheCountText) {
    CSender* s = AddSender(4);
    for (int i = 0; i < 3; ++i) AddTile(s, 0, i * 64, 0, 64, 64, false, i);
    AddTile(s, 0, 0, 200, 64, 64);
    ASSERT_NE(MakePage(), nullptr);
    View()->UpdataFromTile(0xFFFFFFFF);
    QList<int> lines;
    int drawTypes[3] = {-1, -1, -1};
    for (QGraphicsItem* item : View()->scene()->items()) {
        if (item->type() == LAYOUT_ITEM_LINE) lines << 1;
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item)) {
            const int n = rect->GetConnectIndex();
            if (n >= 0) drawTypes[n] = rect->GetDrawType();
        }
    }
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(drawTypes[0], 0);
    EXPECT_EQ(drawTypes[1], 1);
    EXPECT_EQ(drawTypes[2], 2);

    // Port 1 backs up port 0 of the same sender: with port 1 chosen it is
    // drawn in port 0's place, its chain fed from the other end.
    s->GetPort(1)->SetBeBackupDest(s->GetId(), 0);
    SelectPort(0, 1);
    View()->UpdataFromTile(0xFFFFFFFF);
    QList<int> shown;
    for (CCustomRectItem* rect : View()->CabinetItems()) {
        EXPECT_EQ(rect->GetTileInfo()[1], 1);
        shown << rect->GetConnectIndex();
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, QList<int>({-1, 0, 1, 2}));
    const CCustomRectItem* atOrigin = nullptr;
    for (CCustomRectItem* rect : View()->CabinetItems())
        if (rect->GetBindTile()->GetPosition() == QPoint(0, 0)) atOrigin = rect;
    ASSERT_NE(atOrigin, nullptr);
    EXPECT_EQ(atOrigin->GetConnectIndex(), 2) << "index 0 of three shows 3 - 1 - 0";

    // The tree on the sender: the same-sender backup is not drawn at all,
    // its source port is, with its own numbers.
    SNodeSelect senderNode;
    senderNode.nodeType = EnProcessorNode;
    senderNode.nodeSenderIndex = 0;
    GetRuntimeData()->SetCurSelectNode(senderNode);
    View()->UpdataFromTile(0xFFFFFFFF);
    ASSERT_EQ(View()->CabinetItems().size(), 4);
    for (CCustomRectItem* rect : View()->CabinetItems()) {
        EXPECT_EQ(rect->GetTileInfo()[1], 0);
        if (rect->GetBindTile()->GetPosition() == QPoint(0, 0)) {
            EXPECT_EQ(rect->GetConnectIndex(), 0);
        }
    }

    // A block of 4 x 3 cabinets selected on port 2: "4x3" past its corner.
    SAddTileInfo block;
    block.senderId = s->GetId();
    block.portIndex = 2;
    block.columns = 4;
    block.rows = 3;
    block.tileWidth = 64;
    block.tileHeight = 32;
    block.x = 300;
    block.y = 400;
    ASSERT_TRUE(s->GetPort(2)->m_portProject.AddTile(block));
    SelectPort(0, 2);
    View()->UpdataFromTile(0xFFFFFFFF);
    QGraphicsTextItem* text = View()->GetSelCountText();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->toPlainText(), "4x3");
    EXPECT_EQ(text->pos(), QPointF(300 + 256, 400 + 96));
}

// Cabinet items numbered 0, 1, 1 and 3 (the project renumbers its own, so
// the items are told): three numbers are filed, so only 0 and 1 are
// linked; of the two items numbered 1 the lower in the stack (made first)
// takes the link, and 3 is past the count.
TEST_F(Canvas, ASharedNumberGoesToTheLowerCabinetAndAGapEndsTheChain) {
    CSender* s = AddSender(1);
    QList<CTile*> tiles;
    for (int i = 0; i < 4; ++i) tiles << AddTile(s, 0, 64 * i, 0, 64, 64, false, i);
    ASSERT_NE(MakePage(), nullptr);
    View()->UpdataFromTile(0xFFFFFFFF);
    const int numbers[4] = {0, 1, 1, 3};
    for (CCustomRectItem* r : View()->CabinetItems())
        r->SetTileInfo(0, 0, numbers[tiles.indexOf(r->GetBindTile())], -1);
    View()->AutoSetLine();
    QList<CCustomLineItem*> links;
    for (QGraphicsItem* item : View()->scene()->items())
        if (auto* l = qgraphicsitem_cast<CCustomLineItem*>(item)) links << l;
    ASSERT_EQ(links.size(), 1);
    auto* from = qgraphicsitem_cast<CCustomRectItem*>(links[0]->GetFromItem());
    auto* to = qgraphicsitem_cast<CCustomRectItem*>(links[0]->GetToItem());
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->GetBindTile(), tiles[0]);
    EXPECT_EQ(to->GetBindTile(), tiles[1]);
    EXPECT_EQ(from->GetDrawType(), 0);
    EXPECT_EQ(from->GetLineItem(), links[0]);
    // The chain's last link (1 to 2) is missing: no item ends it. Lines of
    // the former build are gone from every item.
    EXPECT_EQ(to->GetDrawType(), 1);
    for (CCustomRectItem* r : View()->CabinetItems()) {
        if (r == from) continue;
        EXPECT_EQ(r->GetLineItem(), nullptr) << tiles.indexOf(r->GetBindTile());
    }
}

// A grab of the canvas against the project: each cabinet's rectangle in its
// port's colour, one link for each pair of consecutive numbers.
TEST_F(Canvas, GrabShowsEachCabinetInItsPortColour) {
    CSender* s = AddSender(4);
    s->GetPort(0)->SetPortColor(QColor(200, 40, 40));
    s->GetPort(1)->SetPortColor(QColor(40, 160, 60));
    for (int i = 0; i < 3; ++i) AddTile(s, 0, 50 + i * 100, 50, 100, 100, false, i);
    AddTile(s, 1, 50, 250, 100, 100, false, 0);
    AddTile(s, 1, 150, 250, 100, 100);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    EXPECT_EQ(View()->scene()->sceneRect(), QRectF(0, 0, 32768, 16384));
    const QImage shot = View()->viewport()->grab().toImage();
    int links = 0;
    for (QGraphicsItem* item : View()->scene()->items())
        if (item->type() == LAYOUT_ITEM_LINE) ++links;
    EXPECT_EQ(links, 2) << "0-1 and 1-2 on port 0; port 1 has one number";
    for (int port = 0; port < 2; ++port) {
        const CTileSet& tiles = Tiles(s, port);
        const QRgb colour = s->GetPort(port)->m_portColor.rgb();
        for (int i = 0; i < tiles.GetCount(); ++i) {
            const CTile* t = tiles.GetTile(i);
            // A point inside the cabinet away from its numbers and marks.
            const QPoint at = View()->mapFromScene(QPointF(t->GetX() + 80, t->GetY() + 25));
            EXPECT_EQ(shot.pixel(at), colour) << port << "/" << i;
        }
    }
}

// A paint does not read the tile: the canvas's partial refresh carries a
// tile hidden or shown again to the grab.
TEST_F(Canvas, APartialRefreshHidesAndShowsACabinetWithItsTile) {
    CSender* s = AddSender(4);
    s->GetPort(0)->SetPortColor(QColor(200, 40, 40));
    for (int i = 0; i < 3; ++i) AddTile(s, 0, 50 + i * 100, 50, 100, 100, false, i);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    CTile* middle = Tiles(s, 0).GetTile(1);
    ASSERT_EQ(middle->GetX(), 150);
    const QPoint body = View()->mapFromScene(QPointF(150 + 80, 50 + 25));
    // The link from the first cabinet's centre towards the middle one.
    const QPoint link = View()->mapFromScene(QPointF(130, 100));
    auto grab = [&] { return View()->viewport()->grab().toImage(); };
    const QRgb port = qRgb(200, 40, 40), canvas = qRgb(45, 45, 45);
    QImage shot = grab();
    ASSERT_EQ(shot.pixel(body), port);
    const QRgb linked = shot.pixel(link);
    ASSERT_TRUE(Near(linked, kRoute, 110)) << "the link shows over the first cabinet";

    middle->SetTileVisible(false);
    page->RefreshWindow(0x4000, true, false);
    shot = grab();
    EXPECT_EQ(shot.pixel(body), canvas) << "the hidden tile's cabinet is gone";
    EXPECT_EQ(shot.pixel(link), port) << "and so are its links";
    EXPECT_EQ(shot.pixel(View()->mapFromScene(QPointF(50 + 80, 50 + 25))), port);

    middle->SetTileVisible(true);
    page->RefreshWindow(0x4000, true, false);
    shot = grab();
    EXPECT_EQ(shot.pixel(body), port);
    EXPECT_EQ(shot.pixel(link), linked);
}

TEST_F(Canvas, ACanvasBeyondTheLoadLimitsOfAnOnlineSender) {
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(3841, 1080));
    sender.At(0).loadWidth = 3840;
    ASSERT_NE(MakePage(), nullptr);
    parent->resize(1200, 700);
    QRect rect(0, 0, 1200, 700);
    page->MoveWindow(rect);
    parent->show();
    View()->UpdataFromTile(0x4000);
    EXPECT_TRUE(View()->IsCanvasTooLarge());
    const QImage shot = View()->viewport()->grab().toImage();
    const int h = View()->viewport()->height();
    int red = 0;
    for (int y = h - 30; y < h - 10; ++y)
        for (int x = 10; x < 300; ++x)
            if (qRed(shot.pixel(x, y)) > 200 && qGreen(shot.pixel(x, y)) < 80) ++red;
    EXPECT_GT(red, 20) << "the red warning at the bottom left";
    EXPECT_EQ(View()->CanvasTooLargeText(), "画布大小超出合理范围，请修改。");
    // With 3D on the limits are the halved ones: the warning says why.
    sender.At(0).enable3D = true;
    View()->UpdataFromTile(0x4000);
    EXPECT_EQ(View()->CanvasTooLargeText(),
              "画布大小超出合理范围：3D开启时带载宽度和面积减半，请修改画布或关闭3D。");
    sender.At(0).enable3D = false;
    sender.At(0).online = false;
    View()->UpdataFromTile(0x4000);
    EXPECT_FALSE(View()->IsCanvasTooLarge()) << "an offline sender is never checked";
    s->SetCanvasSize(QSize(3840, 1080));
    sender.At(0).online = true;
    View()->UpdataFromTile(0x4000);
    EXPECT_FALSE(View()->IsCanvasTooLarge());

    // Each limit at its edge and one past it: height 2160, area 3840 x 2000.
    sender.At(0).loadHeight = 2160;
    sender.At(0).loadArea = 3840 * 2000;
    struct {
        QSize canvas;
        bool tooLarge;
    } sizes[] = {
        {{3000, 2160}, false}, {{3000, 2161}, true}, {{3840, 2000}, false}, {{3840, 2001}, true}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(testing::Message() << c.canvas.width() << " x " << c.canvas.height());
        s->SetCanvasSize(c.canvas);
        ASSERT_EQ(s->GetCanvasSize(), c.canvas);
        View()->UpdataFromTile(0x4000);
        EXPECT_EQ(View()->IsCanvasTooLarge(), c.tooLarge);
    }
}

TEST_F(Canvas, AMoveRecordsOneUndoStepAndAClickNone) {
    CSender* s = AddSender(4);
    CTile* t = AddTile(s, 0, 100, 100, 128, 128);
    ASSERT_NE(MakePage(), nullptr);
    QRect rect(0, 0, 1200, 700);
    page->MoveWindow(rect);
    parent->show();
    View()->UpdataFromTile(0x4000);
    CProjectUndoRedo* undo = GetRuntimeData()->GetUndoRedoInfo();
    ASSERT_TRUE(undo->SenderUndoRedoInit(s));  // as opening the project does
    const int before = undo->GetCanUndoStep();
    QWidget* vp = View()->viewport();
    const QPoint at = View()->mapFromScene(QPointF(164, 164));
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(undo->GetCanUndoStep(), before) << "a click moves nothing";
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent move(QEvent::MouseMove, at + QPoint(40, 20), vp->mapToGlobal(at + QPoint(40, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    host.refreshes.clear();
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 20));
    EXPECT_EQ(undo->GetCanUndoStep(), before + 1);
    EXPECT_EQ(undo->GetUndoStepType(undo->GetCanUndoStep()),
              CSenderRecordItem::Operation_Type_Move_Tiles);
    EXPECT_TRUE(host.Masks().contains(0x1000)) << "the tool bar's undo follows";
    for (const auto& r : host.refreshes) {
        if (r.mask == 0x1000) {
            EXPECT_TRUE(r.partial) << "a partial refresh of the side panel";
        }
    }
    EXPECT_NE(t->GetPosition(), QPoint(100, 100)) << "the move reached the tile";
    EXPECT_FALSE(Data().GetIsChangePos());
}

// The columns x rows text follows the selection while it is dragged, not
// only once the selection changes.
TEST_F(Canvas, TheCountTextFollowsADraggedSelection) {
    CSender* s = AddSender(4);
    CTile* t = AddTile(s, 0, 100, 100, 128, 128, true);
    SelectPort(0, 0);
    GetConfigData()->SetShowGrid(false);  // no snapping to the grid
    ASSERT_TRUE(ShowCanvasAtOrigin());
    QGraphicsTextItem* text = View()->GetSelCountText();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->pos(), QPointF(228, 228));
    QWidget* vp = View()->viewport();
    const QPoint at = View()->mapFromScene(QPointF(164, 164));
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent move(QEvent::MouseMove, at + QPoint(40, 20), vp->mapToGlobal(at + QPoint(40, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    ASSERT_EQ(t->GetPosition(), QPoint(140, 120));
    EXPECT_EQ(text->pos(), QPointF(268, 248)) << "during the drag";
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 20));
    EXPECT_EQ(text->pos(), QPointF(268, 248));
}

// A new view is ready for the rubber band before the pointer first enters
// it, and outside the sender's canvas shows the scene's dark grey.
TEST_F(Canvas, ANewViewsSceneScrollBarsAndCorner) {
    CTilesViewArea bare(nullptr);
    ASSERT_NE(bare.scene(), nullptr);
    EXPECT_EQ(bare.scene()->sceneRect(), QRectF(0, 0, 32768, 16384));
    EXPECT_EQ(bare.scene()->backgroundBrush().color(), QColor(17, 17, 17));
    EXPECT_EQ(bare.dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(bare.isInteractive());
    EXPECT_FALSE(bare.acceptDrops());
    EXPECT_TRUE(bare.hasMouseTracking());
    EXPECT_EQ(bare.styleSheet(), "QGraphicsView{background:transparent; border:0px;}");
    EXPECT_EQ(bare.viewport()->styleSheet(), "background:transparent; border:0px;");
    EXPECT_EQ(bare.verticalScrollBar()->styleSheet(), g_scrollBarVer);
    EXPECT_EQ(bare.horizontalScrollBar()->styleSheet(), g_scrollBarHor);
    auto* corner = qobject_cast<QLabel*>(bare.cornerWidget());
    ASSERT_NE(corner, nullptr);
    // It fills the corner the styled bars leave, inside the view.
    EXPECT_TRUE(bare.rect().contains(corner->geometry()));
    EXPECT_LE(corner->width(), 12);
    EXPECT_EQ(corner->styleSheet(), "QLabel{background:#282828;}");

    AddSender(4);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    // At a quarter the 1920 x 1080 canvas takes 480 x 270 pixels.
    View()->setTransform(QTransform::fromScale(0.25, 0.25));
    const QImage shot = View()->viewport()->grab().toImage();
    ASSERT_GT(shot.height(), 300);
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(45, 45, 45)) << "the canvas";
    EXPECT_EQ(shot.pixelColor(100, 300), QColor(17, 17, 17)) << "below it";
}

TEST_F(Canvas, BackgroundCanvasAndItsSize) {
    AddSender(4);
    ASSERT_NE(MakePage(), nullptr);
    View()->UpdataFromTile(0x4000);
    ASSERT_NE(View()->GetCanvasItem(), nullptr);
    EXPECT_EQ(View()->GetCanvasItem()->rect(), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(View()->GetCanvasItem()->brush().color(), QColor(45, 45, 45));
    EXPECT_EQ(View()->GetCanvasItem()->zValue(), 100);
    const QList<QGraphicsTextItem*> labels = View()->GetSizeLabels();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->toPlainText(), "1920");
    EXPECT_EQ(labels[0]->pos(), QPointF(1920, 0));
    EXPECT_EQ(labels[1]->toPlainText(), "1080");
    EXPECT_EQ(labels[1]->pos(), QPointF(0, 1080));
    EXPECT_EQ(labels[2]->toPlainText(), "1920x1080");
    EXPECT_EQ(labels[2]->pos(), QPointF(1920, 1080));
    EXPECT_TRUE(View()->GetGridLines().isEmpty()) << "the grid is off";
}

// The sender's background picture under the cabinets: cut to the canvas
// unless stretched over it, at the sender's opacity, read from its file
// again only when the refresh asks for it.
TEST_F(Canvas, TheSendersBackgroundPicture) {
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(300, 200));
    ASSERT_NE(MakePage(), nullptr);
    const QString file = CConstantData::GetSenderBKImgName(0, true);
    auto write = [&](QSize size, QColor corner) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 200));
        picture.setPixel(0, 0, corner.rgb());
        ASSERT_TRUE(picture.save(file, "PNG"));
    };
    write(QSize(400, 100), QColor(250, 0, 0));
    View()->UpdataFromTile(0);
    EXPECT_EQ(View()->GetPictureItem(), nullptr) << "the picture is not shown";
    s->SetBKImgShow(true);
    s->SetBKImgAlpha(128);
    struct SCase {
        bool stretch;
        QSize size;
    };
    for (const SCase& c : {SCase{false, QSize(300, 100)}, SCase{true, QSize(300, 200)}}) {
        SCOPED_TRACE(c.stretch);
        s->SetBKImgStretch(c.stretch);
        View()->UpdataFromTile(0);
        QGraphicsPixmapItem* item = View()->GetPictureItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->pos(), QPointF(0, 0));
        EXPECT_EQ(item->zValue(), 100);
        const QImage shown = item->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), c.size);
        EXPECT_EQ(qAlpha(shown.pixel(shown.width() / 2, shown.height() / 2)), 128);
        if (!c.stretch) {
            // The pixmap keeps its colours premultiplied: within one step.
            EXPECT_TRUE(Near(shown.pixel(0, 0), qRgb(250, 0, 0), 2)) << "cut, not scaled";
            EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 128);
            EXPECT_TRUE(Near(shown.pixel(299, 99), qRgb(0, 0, 200), 2));
        }
    }
    // A smaller picture keeps its own size; opacity 0 hides it.
    s->SetBKImgStretch(false);
    s->SetBKImgAlpha(0);
    write(QSize(100, 50), QColor(0, 250, 0));
    View()->UpdataFromTile(0);
    ASSERT_NE(View()->GetPictureItem(), nullptr);
    EXPECT_EQ(View()->GetPictureItem()->pixmap().size(), QSize(300, 100)) << "the old picture";
    View()->UpdataFromTile(0x20000);
    ASSERT_NE(View()->GetPictureItem(), nullptr);
    const QImage small =
        View()->GetPictureItem()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(small.size(), QSize(100, 50));
    EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(small.pixel(50, 25)), 0);
    QFile::remove(file);
    View()->UpdataFromTile(0x20000);
    EXPECT_EQ(View()->GetPictureItem(), nullptr) << "no file";
}

TEST_F(Canvas, GridOfTheCabinetSize) {
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(300, 300));
    GetConfigData()->SetShowGrid(true);
    ASSERT_NE(MakePage(), nullptr);
    CTile* a = AddTile(s, 0, 0, 0, 20, 128);
    View()->UpdataFromTile(0x4000);
    EXPECT_TRUE(View()->GetGridLines().isEmpty()) << "a cell 20 wide draws nothing";
    a->SetWidth(128);
    View()->UpdataFromTile(0x4000);
    QList<QLineF> lines;
    for (QGraphicsLineItem* l : View()->GetGridLines()) lines << l->line();
    EXPECT_EQ(lines, QList<QLineF>({QLineF(0, 128, 299, 128), QLineF(0, 256, 299, 256),
                                    QLineF(128, 0, 128, 299), QLineF(256, 0, 256, 299)}));
    // 21 high is enough, 20 is not.
    a->SetHeight(20);
    View()->UpdataFromTile(0x4000);
    EXPECT_TRUE(View()->GetGridLines().isEmpty()) << "a cell 20 high draws nothing";
    // A cell of 150 x 21: no line on the canvas's own edge at 300.
    a->SetWidth(150);
    a->SetHeight(21);
    View()->UpdataFromTile(0x4000);
    lines.clear();
    for (QGraphicsLineItem* l : View()->GetGridLines()) lines << l->line();
    ASSERT_EQ(lines.size(), 14 + 1);
    EXPECT_EQ(lines.first(), QLineF(0, 21, 299, 21));
    EXPECT_EQ(lines[13], QLineF(0, 294, 299, 294));
    EXPECT_EQ(lines.last(), QLineF(150, 0, 150, 299));
}

// A press draws the background again without a rebuild: each change of
// what it shows appears, and with none its items stay as they are.
TEST_F(Canvas, TheBackgroundDrawnAgainFollowsWhatItShows) {
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(300, 300));
    GetConfigData()->SetShowGrid(true);
    ASSERT_NE(MakePage(), nullptr);
    CTile* a = AddTile(s, 0, 0, 0, 128, 128);
    CTile* b = AddTile(s, 0, 128, 0, 100, 100);
    const QString file = CConstantData::GetSenderBKImgName(0, true);
    QImage picture(QSize(50, 40), QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    ASSERT_TRUE(picture.save(file, "PNG"));
    View()->UpdataFromTile(0x4000);
    auto grid = [&] {
        QList<QLineF> lines;
        for (QGraphicsLineItem* l : View()->GetGridLines()) lines << l->line();
        return lines;
    };
    ASSERT_TRUE(grid().isEmpty()) << "cabinets of two sizes";
    struct SCase {
        const char* what;
        std::function<void()> change;
        std::function<void()> check;
    };
    QGraphicsRectItem* canvas = nullptr;
    const std::vector<SCase> cases = {
        {"nothing changed", [] {}, [&] { EXPECT_EQ(View()->GetCanvasItem(), canvas); }},
        {"one size selected", [&] { a->SetSelected(true, kPage, -1); },
         [&] {
             EXPECT_EQ(grid(), QList<QLineF>({QLineF(0, 128, 299, 128), QLineF(0, 256, 299, 256),
                                              QLineF(128, 0, 128, 299), QLineF(256, 0, 256, 299)}));
         }},
        {"the canvas's size", [&] { s->SetCanvasSize(QSize(400, 200)); },
         [&] {
             EXPECT_EQ(View()->GetCanvasItem()->rect(), QRectF(0, 0, 400, 200));
             ASSERT_EQ(View()->GetSizeLabels().size(), 3);
             EXPECT_EQ(View()->GetSizeLabels()[2]->toPlainText(), "400x200");
             EXPECT_EQ(grid(), QList<QLineF>({QLineF(0, 128, 399, 128), QLineF(128, 0, 128, 199),
                                              QLineF(256, 0, 256, 199), QLineF(384, 0, 384, 199)}));
         }},
        {"two sizes selected", [&] { b->SetSelected(true, kPage, -1); },
         [&] { EXPECT_TRUE(grid().isEmpty()); }},
        {"the picture shown", [&] { s->SetBKImgShow(true); },
         [&] {
             ASSERT_NE(View()->GetPictureItem(), nullptr);
             EXPECT_EQ(View()->GetPictureItem()->pixmap().size(), QSize(50, 40));
         }},
        {"stretched", [&] { s->SetBKImgStretch(true); },
         [&] {
             ASSERT_NE(View()->GetPictureItem(), nullptr);
             EXPECT_EQ(View()->GetPictureItem()->pixmap().size(), QSize(400, 200));
         }},
        {"another opacity", [&] { s->SetBKImgAlpha(0); },
         [&] {
             ASSERT_NE(View()->GetPictureItem(), nullptr);
             const QImage shown = View()->GetPictureItem()->pixmap().toImage();
             EXPECT_EQ(qAlpha(shown.convertToFormat(QImage::Format_ARGB32).pixel(10, 10)), 0);
         }},
        {"hidden", [&] { s->SetBKImgShow(false); },
         [&] { EXPECT_EQ(View()->GetPictureItem(), nullptr); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        canvas = View()->GetCanvasItem();
        c.change();
        View()->DrawBackground(0);
        ASSERT_NE(View()->GetCanvasItem(), nullptr);
        c.check();
    }
    QFile::remove(file);
}

TEST_F(Canvas, WheelZoomAndSideScroll) {
    AddSender(4);
    ASSERT_NE(MakePage(), nullptr);
    QRect rect(0, 0, 1200, 700);
    page->MoveWindow(rect);
    parent->show();
    CTilesViewArea* view = View();
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        QWheelEvent e(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    };
    view->setTransform(QTransform::fromScale(8, 8));
    wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 9.6, 1e-9);
    EXPECT_EQ(host.Masks().last(), 0x9000u);
    view->setTransform(QTransform::fromScale(9, 9));
    host.refreshes.clear();
    wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 9.0, 1e-9) << "past 10: refused";
    EXPECT_TRUE(host.refreshes.isEmpty());
    wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 7.5, 1e-9);
    // Out: from 0.12 to 0.1, and from 0.1 or below no further.
    view->setTransform(QTransform::fromScale(0.12, 0.12));
    wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.1, 1e-9);
    wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.1, 1e-9) << "at 0.1: refused";
    view->setTransform(QTransform::fromScale(0.09, 0.09));
    wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.09, 1e-9);

    view->setTransform(QTransform::fromScale(2, 2));
    view->horizontalScrollBar()->setValue(1000);
    host.refreshes.clear();
    wheel(120, Qt::ShiftModifier);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 760);
    // The scroll position is the start point the rulers draw from.
    EXPECT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewStartPt(nullptr).x(), 760);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x8000});
}

TEST_F(Canvas, RulerTickSteps) {
    const struct {
        double scale;
        int step;
    } cases[] = {{1.0, 10}, {0.5, 20}, {0.25, 50}, {0.1, 100},
                 {6.0, 1},  {8.0, 1},  {5.99, 2},  {0.01, 1000}};
    for (const auto& c : cases) EXPECT_EQ(CScaleDlg::TickStep(c.scale), c.step) << c.scale;
}

// Scale 1 from canvas value 250: the tick of 250 (a middle tick) at 0, the
// label tick of 300 across the whole strip at 50, nothing at 45.
TEST_F(Canvas, RulerTicksFromTheStartPoint) {
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    bg->SetClientRect(0, QRect(0, 0, 1, 1));
    bg->SetViewScaling(1.0f, QPoint(-1, -1));
    ASSERT_FLOAT_EQ(bg->GetViewScaling(nullptr), 1.0f);
    bg->SetViewStartPt(QPoint(250, 0), false, QSize(1920, 1080));
    CScaleDlg ruler(parent.get());
    ruler.resize(400, LAYOUT_RULER_THICKNESS);
    ruler.SetVertical(false);
    const QImage image = ruler.GetPixmap().toImage();
    const QRgb line = qRgb(149, 149, 149), fill = qRgb(40, 40, 40);
    EXPECT_EQ(image.pixel(0, 11), line);
    EXPECT_EQ(image.pixel(0, 5), fill) << "a middle tick reaches two thirds in";
    EXPECT_EQ(image.pixel(50, 1), line) << "a label tick runs across";
    EXPECT_EQ(image.pixel(45, 11), fill);
    EXPECT_EQ(image.pixel(40, 11), line);
    EXPECT_EQ(image.pixel(40, 9), fill) << "a small tick is the shortest";
    EXPECT_EQ(image.pixel(45, 13), line) << "the border line";
}

// A vertical ruler at scale 0.5 (step 20) with its zero 14 pixels down:
// canvas value v at 14 + v / 2, ticks running in from the right side.
TEST_F(Canvas, AVerticalRulerFromItsEdgeAtTwoScales) {
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    bg->SetClientRect(0, QRect(0, 0, 1, 1));
    bg->SetViewScaling(0.5f, QPoint(-1, -1));
    ASSERT_FLOAT_EQ(bg->GetViewScaling(nullptr), 0.5f);
    bg->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    CScaleDlg ruler(parent.get());
    ruler.resize(LAYOUT_RULER_THICKNESS, 400);
    ruler.SetLeftTopEdge(14);
    ruler.SetVertical(true);
    const QImage image = ruler.GetPixmap().toImage();
    const QRgb line = qRgb(149, 149, 149), fill = qRgb(40, 40, 40);
    EXPECT_EQ(image.pixel(1, 14), line) << "the label tick of 0 runs across";
    EXPECT_EQ(image.pixel(1, 10), fill) << "nothing above the edge";
    EXPECT_EQ(image.pixel(13, 10), fill);
    EXPECT_EQ(image.pixel(13, 40), line) << "the border line";
    EXPECT_EQ(image.pixel(10, 64), line) << "the middle tick of 100";
    EXPECT_EQ(image.pixel(8, 64), fill);
    EXPECT_EQ(image.pixel(11, 84), line) << "the small tick of 140";
    EXPECT_EQ(image.pixel(9, 84), fill);
    EXPECT_EQ(image.pixel(11, 79), fill) << "nothing at 130, between two ticks";
    EXPECT_EQ(image.pixel(1, 114), line) << "the label tick of 200";

    // Scale 1 from 250: 250 at the edge, 240 (at 4) skipped, and ticks
    // as far down as 250 + 386 - the label of 600 at 364.
    bg->SetViewScaling(1.0f, QPoint(-1, -1));
    bg->SetViewStartPt(QPoint(0, 250), false, QSize(1920, 1080));
    ASSERT_EQ(bg->GetViewStartPt(nullptr), QPoint(0, 250));
    ruler.RefreshWindow();
    const QImage from250 = ruler.GetPixmap().toImage();
    EXPECT_EQ(from250.pixel(10, 14), line) << "the middle tick of 250";
    EXPECT_EQ(from250.pixel(11, 4), fill) << "240 lies above the edge";
    EXPECT_EQ(from250.pixel(1, 364), line) << "the label tick of 600";
    EXPECT_EQ(from250.pixel(11, 394), line) << "the small tick of 630";
}

// Dragged against the left edge, a selection stops whole: each cabinet
// keeps its distance from the selection's corner.
TEST_F(Canvas, ASelectionDraggedLeftStopsWholeAtZero) {
    CSender* s = AddSender(4);
    CTile* a = AddTile(s, 0, 100, 100, 64, 64, true);
    CTile* b = AddTile(s, 0, 200, 100, 64, 64, true);
    ASSERT_NE(MakePage(), nullptr);
    QRect rect(0, 0, 1200, 700);
    page->MoveWindow(rect);
    parent->show();
    View()->UpdataFromTile(0x4000);
    View()->setTransform(QTransform());
    ASSERT_EQ(View()->scene()->selectedItems().size(), 2);
    QWidget* vp = View()->viewport();
    const QPoint at = View()->mapFromScene(QPointF(232, 132));
    const QPoint to = at - QPoint(300, 0);
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(a->GetX(), 0);
    EXPECT_EQ(b->GetX(), 100);
}

// A selected group on a port node shows the eight resize points around
// its cabinets; deselected or on a locked port, none.
TEST_F(Canvas, ASelectedGroupsResizePointsAndItsDeselection) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 100, 100, 64, 64, true);
    AddTile(s, 0, 164, 100, 64, 64, true);
    ASSERT_TRUE(Data().CreateGroupSelected());
    ASSERT_TRUE(ShowCanvasAtOrigin());
    SelectPort(0, 0);
    CCustomItemGroup* group = nullptr;
    for (QGraphicsItem* item : View()->scene()->items())
        if (auto* g = qgraphicsitem_cast<CCustomItemGroup*>(item)) group = g;
    ASSERT_NE(group, nullptr);
    group->setSelected(true);
    // The group spans (100, 100) to (228, 164): points at its corners and
    // the middles of its sides, 12 wide, sampled on their outer half (the
    // cabinets are painted over the inner one).
    const QPoint points[] = {{97, 97},   {164, 97}, {231, 97},  {97, 132},
                             {231, 132}, {97, 167}, {164, 167}, {231, 167}};
    auto whites = [&] {
        const QImage image = Render(*View()->scene(), QPoint(0, 0), QSize(300, 300));
        int n = 0;
        for (QPoint p : points)
            if (image.pixel(p) == qRgb(255, 255, 255)) ++n;
        return n;
    };
    EXPECT_EQ(whites(), 8);
    EXPECT_EQ(Render(*View()->scene(), QPoint(0, 0), QSize(300, 300)).pixel(94, 132),
              qRgb(255, 255, 255))
        << "12 wide";
    CTile* other = AddTile(s, 2, 400, 100, 64, 64, true);
    EXPECT_EQ(whites(), 0) << "a selection over two ports";
    other->SetSelected(false, enLayoutDesignDlg, -1);
    EXPECT_EQ(whites(), 8);
    group->setSelected(false);
    EXPECT_EQ(whites(), 0);
    s->GetPort(0)->SetFlagLock(true);
    group->SetPortInfo(0, 0);
    group->setSelected(true);
    EXPECT_EQ(whites(), 0) << "a locked port";
}

TEST_F(Canvas, AMovedGroupWritesItsCabinets) {
    CSender* s = AddSender(4);
    CTile* a = AddTile(s, 0, 100, 100, 64, 64, true);
    CTile* b = AddTile(s, 0, 164, 100, 64, 64, true);
    ASSERT_TRUE(Data().CreateGroupSelected());
    ASSERT_NE(MakePage(), nullptr);
    View()->UpdataFromTile(0x4000);
    CCustomItemGroup* group = nullptr;
    for (QGraphicsItem* item : View()->scene()->items())
        if (auto* g = qgraphicsitem_cast<CCustomItemGroup*>(item)) group = g;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->childItems().size(), 2);
    group->moveBy(50, 20);
    EXPECT_EQ(a->GetPosition(), QPoint(150, 120));
    EXPECT_EQ(b->GetPosition(), QPoint(214, 120));
    EXPECT_TRUE(Data().GetIsChangePos());
    // While a handle is held the side panel shows the count being dragged:
    // a move does not refresh it with the old block.
    GetRuntimeData()->SetDragDirection(eod_Right);
    host.refreshes.clear();
    group->moveBy(10, 0);
    GetRuntimeData()->SetDragDirection(eod_inValid);
    EXPECT_EQ(a->GetX(), 160);
    EXPECT_FALSE(host.Masks().contains(0x800u));
    group->moveBy(-10, 0);
    EXPECT_TRUE(host.Masks().contains(0x800u));
    group->moveBy(-500, 0);
    EXPECT_EQ(a->GetX(), 0) << "the group stops at the edge";
    EXPECT_EQ(b->GetX(), 64);
}

// A group placed by its true corner takes its cabinets along; selecting it
// marks its tile group on the layout page.
TEST_F(Canvas, AGroupPlacedByItsCornerAndSelected) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 100, 100, 64, 64, true);
    AddTile(s, 0, 164, 100, 64, 64, true);
    ASSERT_TRUE(Data().CreateGroupSelected());
    ASSERT_NE(MakePage(), nullptr);
    View()->UpdataFromTile(0x4000);
    CCustomItemGroup* group = nullptr;
    for (QGraphicsItem* item : View()->scene()->items())
        if (auto* g = qgraphicsitem_cast<CCustomItemGroup*>(item)) group = g;
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->GetBindTileGroup(), nullptr);
    group->SetSelected(false);
    EXPECT_FALSE(group->isSelected());
    EXPECT_FALSE(group->GetBindTileGroup()->IsSelected(enLayoutDesignDlg));
    group->SetPos(10, 20);
    EXPECT_EQ(group->mapRectToScene(group->RealboundingRect()), QRectF(10, 20, 128, 64));
    QList<QPointF> corners;
    for (QGraphicsItem* child : group->childItems())
        if (auto* r = qgraphicsitem_cast<CCustomRectItem*>(child))
            corners << r->TrueSceneRect().topLeft();
    std::sort(corners.begin(), corners.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    EXPECT_EQ(corners, (QList<QPointF>{QPointF(10, 20), QPointF(74, 20)}));
    group->SetSelected(true);
    EXPECT_TRUE(group->isSelected());
    EXPECT_TRUE(group->GetBindTileGroup()->IsSelected(enLayoutDesignDlg));

    // Demarcation chooses a cabinet of a group by itself.
    group->SetSelected(false);
    auto* cabinet = qgraphicsitem_cast<CCustomRectItem*>(group->childItems().value(0));
    ASSERT_NE(cabinet, nullptr);
    ASSERT_FALSE(cabinet->GetBindTile()->IsSelected(enLayoutDesignDlg));
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    cabinet->setSelected(true);
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
    EXPECT_TRUE(cabinet->GetBindTile()->IsSelected(enLayoutDesignDlg));
}

// A group's selection reaches its tile group only while the group shows and
// single-cabinet editing is off; the side panel and tool bar are asked to
// follow once the last selected item goes.
TEST_F(Canvas, AGroupsSelectionChangeOnlyWhenShownOutsideSingleCabinetEditing) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 100, 100, 64, 64, true);
    AddTile(s, 0, 164, 100, 64, 64, true);
    ASSERT_TRUE(Data().CreateGroupSelected());
    AddTile(s, 0, 400, 100, 64, 64);
    ASSERT_NE(MakePage(), nullptr);
    View()->UpdataFromTile(0x4000);
    QGraphicsScene* sc = View()->scene();
    CCustomItemGroup* group = nullptr;
    CCustomRectItem* loose = nullptr;
    for (QGraphicsItem* item : sc->items()) {
        if (auto* g = qgraphicsitem_cast<CCustomItemGroup*>(item)) group = g;
        auto* r = qgraphicsitem_cast<CCustomRectItem*>(item);
        if (r && !r->parentItem()) loose = r;
    }
    ASSERT_NE(group, nullptr);
    ASSERT_NE(loose, nullptr);
    CTileGroup* tiles = group->GetBindTileGroup();
    ASSERT_NE(tiles, nullptr);
    sc->clearSelection();
    // Only the items' own refreshes: the view's selection handler asks too.
    const QSignalBlocker quiet(sc);
    auto refreshes = [&] { return host.Masks().count(0x1800u); };

    // Shown, normal editing: both follow; with the cabinet still selected
    // no refresh, alone it is asked once.
    loose->setSelected(true);
    group->setSelected(true);
    EXPECT_EQ(group->zValue(), LAYOUT_Z_SELECTED);
    EXPECT_TRUE(tiles->IsSelected(enLayoutDesignDlg));
    host.refreshes.clear();
    group->setSelected(false);
    EXPECT_EQ(group->zValue(), LAYOUT_Z_ITEM);
    EXPECT_FALSE(tiles->IsSelected(enLayoutDesignDlg));
    EXPECT_EQ(refreshes(), 0) << "the cabinet is still selected";
    loose->setSelected(false);
    group->setSelected(true);
    host.refreshes.clear();
    QGraphicsTextItem* count = View()->GetSelCountText();
    ASSERT_NE(count, nullptr);
    count->show();
    group->setSelected(false);
    EXPECT_EQ(refreshes(), 1);
    EXPECT_FALSE(count->isVisible()) << "the selected-count label follows the deselection";

    // Hidden while selected: it loses the flag, but stacking, tile group
    // and panels are left alone.
    group->setSelected(true);
    host.refreshes.clear();
    group->setVisible(false);
    EXPECT_FALSE(group->isSelected());
    EXPECT_EQ(group->zValue(), LAYOUT_Z_SELECTED);
    EXPECT_TRUE(tiles->IsSelected(enLayoutDesignDlg));
    EXPECT_EQ(refreshes(), 0);
    group->setVisible(true);
    group->setSelected(true);
    group->setSelected(false);

    // Single-cabinet editing: the group's selection changes nothing else.
    GetRuntimeData()->SetSpecialOpType(eSot_SingleCabinet);
    host.refreshes.clear();
    group->setSelected(true);
    EXPECT_TRUE(group->isSelected());
    EXPECT_EQ(group->zValue(), LAYOUT_Z_ITEM);
    EXPECT_FALSE(tiles->IsSelected(enLayoutDesignDlg));
    group->setSelected(false);
    EXPECT_EQ(refreshes(), 0);
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
}

// A build in steps (under an open's bar; here every port is a step) lets
// the event loop run while the canvas fills. A build asked for meanwhile
// waits until that one is complete and then runs: each cabinet shows once.
TEST_F(Canvas, ABuildInStepsLetsTheLoopRunAndOneAskedMeanwhileFollows) {
    CSender* s = AddSender(4);
    for (int port = 0; port < 4; ++port)
        for (int i = 0; i < 5; ++i) AddTile(s, port, i * 64, port * 64, 64, 64, false, i);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    struct SSteps {
        int before = CTilesViewArea::s_buildStepMs;
        SSteps() {
            CTilesViewArea::s_buildStepMs = 0;
            GetRuntimeData()->SetCanvasBuildInSteps(true);
        }
        ~SSteps() {
            CTilesViewArea::s_buildStepMs = before;
            GetRuntimeData()->SetCanvasBuildInSteps(false);
        }
    } steps;
    int partial = 0;
    bool asked = false;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const int shown = View()->CabinetItems().size();
        if (shown == 0 || shown == 20) return;
        ++partial;
        if (!asked) {
            asked = true;
            View()->UpdataFromTile(0x4000);
        }
    });
    look.start();
    const int built = View()->BuildCount();
    View()->UpdataFromTile(0x4000);
    look.stop();
    EXPECT_GT(partial, 0);
    ASSERT_TRUE(asked);
    EXPECT_EQ(View()->BuildCount(), built + 2) << "the one asked for meanwhile came after";
    QSet<const CTile*> shown;
    for (CCustomRectItem* rect : View()->CabinetItems()) shown << rect->GetBindTile();
    EXPECT_EQ(View()->CabinetItems().size(), 20);
    EXPECT_EQ(shown.size(), 20);
}

// The reset button puts the canvas back at its origin; every sub-view but
// the single-sender one shows the whole view in the canvas's place.
TEST_F(Canvas, ResetViewAndTheWholeViewOfTheOtherSubViews) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 64, 64);
    ASSERT_NE(MakePage(), nullptr);
    QRect rect(0, 0, 1200, 700);
    page->MoveWindow(rect);
    parent->show();
    CConnectionViewDlg* pane = page->GetConnectionViewDlg();
    QToolButton* reset = pane->GetResetButton();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->toolTip(), QString("回到原点"));
    EXPECT_EQ(reset->size(), QSize(14, 14));
    EXPECT_EQ(pane->palette().color(QPalette::Window), QColor(40, 40, 40));
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    View()->UpdataFromTile(0x4000);
    View()->setTransform(QTransform::fromScale(2, 2));
    View()->horizontalScrollBar()->setValue(900);
    View()->verticalScrollBar()->setValue(500);
    bg->SetViewStartPt(QPoint(450, 250), false, QSize(1920, 1080));
    host.refreshes.clear();
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(View()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(View()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(bg->GetViewStartPt(nullptr), QPoint(0, 0));
    ASSERT_FALSE(host.Masks().isEmpty());
    EXPECT_EQ(host.Masks().first(), 0x8000u);

    CSenderWholeView* whole = pane->GetWholeView();
    ASSERT_NE(whole, nullptr);
    EXPECT_FALSE(whole->isVisible());
    for (EDesignSubDlg sub : {enSenderTypeInfo, enBackupSenders}) {
        SCOPED_TRACE(int(sub));
        ASSERT_TRUE(GetRuntimeData()->SetDesignSubDlg(sub));
        const int refreshes = whole->GetRefreshCount();
        pane->RefreshWindow(0x4000, false);
        EXPECT_TRUE(whole->isVisible());
        EXPECT_FALSE(View()->isVisible());
        EXPECT_EQ(whole->GetRefreshCount(), refreshes + 1);
        EXPECT_EQ(whole->geometry(), View()->geometry()) << "in the canvas's place";
    }
    ASSERT_TRUE(GetRuntimeData()->SetDesignSubDlg(enSingleSenderLayout));
    pane->RefreshWindow(0x4000, false);
    EXPECT_TRUE(View()->isVisible());
    EXPECT_FALSE(whole->isVisible());

    // In the multi-sender layout the zoom, the start and the reset are the
    // plane's: the canvas keeps its zoom and scroll bars.
    View()->horizontalScrollBar()->setValue(900);
    View()->verticalScrollBar()->setValue(500);
    ASSERT_TRUE(GetRuntimeData()->SetDesignSubDlg(enMultiSendersLayout));
    pane->RefreshWindow(0x4000, false);
    CLayoutProcessorsView* plane = whole->GetProcessorsView();
    ASSERT_NE(plane, nullptr);
    pane->SetScale(0.5f);
    EXPECT_DOUBLE_EQ(plane->transform().m11(), 0.5);
    EXPECT_DOUBLE_EQ(View()->transform().m11(), 2.0);
    pane->SetStartPos(QPoint(10, 20));
    EXPECT_EQ(View()->horizontalScrollBar()->value(), 900);
    EXPECT_EQ(View()->verticalScrollBar()->value(), 500);
    pane->SetScale(4.0f);
    plane->horizontalScrollBar()->setValue(300);
    ASSERT_EQ(plane->horizontalScrollBar()->value(), 300);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(plane->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(View()->horizontalScrollBar()->value(), 900);
    EXPECT_EQ(View()->verticalScrollBar()->value(), 500);
    ASSERT_TRUE(GetRuntimeData()->SetDesignSubDlg(enSingleSenderLayout));
}

}  // namespace

// The layers' area and the level mark. A Z sender's two layers, (100, 50)
// 400 x 300 and (300, 200) 2000 x 100, joined and cut at the 1920 x 1080
// canvas, lie under the cabinets in (130, 130, 130) at alpha 80: over the
// canvas's (45, 45, 45) that is 45 + 85 * 80 / 255 = 71.7. The mark sits 20
// pixels inside the view's bottom-right corner. Once neither was drawn.
class CLayerFeedstage : public CNullFeedstageLogic {
public:
    QList<SHwSenderLayer> layers;
    QSize signal;
    int GetLayerCount(int) override { return layers.size(); }
    bool GetLayerInfo(int, int i, SHwSenderLayer& out) override {
        if (i < 0 || i >= layers.size()) return false;
        out = layers[i];
        return true;
    }
    QSize GetSenderVideoSignalSize(int) override { return signal; }
    bool connected = false;
    bool IsInputSignalConnected(int, const SSignalPosInfo&) override { return connected; }
};

// Without layers the area is the input signal: a Gestrin's whenever it has
// a size, an S sender's only while a signal is connected; cut at the canvas.
TEST_F(Canvas, TheLayersAreaFromTheInputSignal) {
    CLayerFeedstage feed;
    SHwSenderLayer unused;
    unused.width = 100, unused.height = 100;
    feed.layers = {unused};
    feed.signal = QSize(2400, 720);
    AddSender(4);
    SelectPort(0, 0);
    ASSERT_NE(MakePage(), nullptr);
    layout::g_pFeedstageLogic = &feed;
    struct SReset {
        ~SReset() { layout::g_pFeedstageLogic = nullptr; }
    } reset;
    sender.familyZ = false;
    sender.familyS = true;
    const QRectF cut(0, 0, 1920, 720);
    EXPECT_TRUE(View()->CalcLayersPolygon().isEmpty()) << "an S sender without a signal";
    feed.connected = true;
    EXPECT_EQ(View()->CalcLayersPolygon().boundingRect(), cut);
    feed.connected = false;
    sender.At(0).typeName = "Gestrin";
    EXPECT_EQ(View()->CalcLayersPolygon().boundingRect(), cut) << "its layers play no part";
    feed.signal = QSize(1280, 0);
    EXPECT_TRUE(View()->CalcLayersPolygon().isEmpty()) << "a signal without area";
}

// A bypassed Yallorin processor with one layer of 1000 x 500 has that
// layer as its canvas: a cabinet past x = 1001 turns red there, inside the
// sender's own 1920 x 1080.
TEST_F(Canvas, ABypassedProcessorsOneLayerIsTheCanvasOfItsCabinets) {
    CLayerFeedstage feed;
    SHwSenderLayer a;
    a.width = 1000, a.height = 500;
    feed.layers = {a};
    layout::g_pFeedstageLogic = &feed;
    struct SReset {
        ~SReset() { layout::g_pFeedstageLogic = nullptr; }
    } reset;
    AddSender(4);
    sender.At(0).type = 0x20017;
    sender.At(0).bypass = true;
    const QColor blue(20, 40, 200);
    CCustomRectItem* item = Cabinet(scene, QRect(1000 - 64 + 2, 100, 64, 64), blue);
    QImage image = Render(scene, QPoint(900, 0), QSize(200, 200));
    EXPECT_EQ(image.pixel(990 - 900, 132), blue.rgb());
    EXPECT_EQ(image.pixel(1000 - 900, 132), qRgb(255, 0, 0));
    delete item;
    sender.At(0).bypass = false;
    Cabinet(scene, QRect(1000 - 64 + 2, 100, 64, 64), blue);
    image = Render(scene, QPoint(900, 0), QSize(200, 200));
    EXPECT_EQ(image.pixel(1000 - 900, 132), blue.rgb()) << "not in bypass: the sender's canvas";
}

// A bypassed Yallorin with exactly one layer is checked against the load
// limits by that layer's size, not by its canvas; with two layers, or not
// in bypass, the canvas counts. Load width 3840.
TEST_F(Canvas, ABypassedProcessorsOneLayerMeetsTheLoadLimits) {
    CLayerFeedstage feed;
    layout::g_pFeedstageLogic = &feed;
    struct SReset {
        ~SReset() { layout::g_pFeedstageLogic = nullptr; }
    } reset;
    CSender* s = AddSender(4);
    sender.At(0).type = 0x20017;
    sender.At(0).loadWidth = 3840;
    ASSERT_NE(MakePage(), nullptr);
    layout::g_pFeedstageLogic = &feed;
    QRect rect(0, 0, 1200, 700);
    page->MoveWindow(rect);
    parent->show();
    SHwSenderLayer small, wide, other;
    small.width = 1000, small.height = 500;
    wide.width = 3841, wide.height = 500;
    other.width = 100, other.height = 100;
    struct {
        const char* name;
        QSize canvas;
        bool bypass;
        QList<SHwSenderLayer> layers;
        bool tooLarge;
    } const cases[] = {
        {"small layer on a wide canvas", {3841, 1080}, true, {small}, false},
        {"wide layer on a small canvas", {1000, 500}, true, {wide}, true},
        {"not in bypass", {3841, 1080}, false, {small}, true},
        {"two layers", {3841, 1080}, true, {small, other}, true},
        {"two layers, a wide one", {1000, 500}, true, {wide, other}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->SetCanvasSize(c.canvas);
        sender.At(0).bypass = c.bypass;
        feed.layers = c.layers;
        View()->UpdataFromTile(0x4000);
        EXPECT_EQ(View()->IsCanvasTooLarge(), c.tooLarge);
    }
}

// The page's first two resizes fit a canvas too big for the view, so the
// page first shows fitted, not at 100 %; later resizes keep the scale.
// Shown, the view has had one resize of its own.
class CanvasFit : public Canvas {
protected:
    float Scale() { return GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr); }
    void Show() {
        CSender* s = AddSender(4);
        s->SetCanvasSize(QSize(3840, 2160));
        SelectPort(0, 0);
        ASSERT_NE(MakePage(), nullptr);
        QRect rect(0, 0, 1200, 700);
        page->MoveWindow(rect);
        parent->show();
        QCoreApplication::processEvents();
        ASSERT_LT(Scale(), 0.5f) << "3840 wide in a view narrower than 1200";
        EXPECT_FLOAT_EQ(float(View()->transform().m11()), Scale());
    }
};

TEST_F(CanvasFit, TheFirstTwoResizesFitTheCanvas) {
    Show();
    const float first = Scale();
    // 0.09 x 3840 = 345.6 fits a view 400 wide less 20, 0.10 x 3840 does not.
    View()->resize(400, 300);
    EXPECT_FLOAT_EQ(Scale(), 0.09f) << first;
    View()->resize(1000, 600);
    EXPECT_FLOAT_EQ(Scale(), 0.09f) << "the third resize keeps the scale";
}

// A zoom set after the first fit is the engineer's: the second resize keeps it.
TEST_F(CanvasFit, AZoomSetAfterTheFirstFitIsKept) {
    Show();
    page->GetConnectionViewDlg()->SetScale(2.0f);
    ASSERT_FLOAT_EQ(Scale(), 2.0f);
    View()->resize(900, 500);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FLOAT_EQ(float(View()->transform().m11()), 2.0f);
}

// Deleting the selection rebuilds the canvas from the project: a cabinet
// the project no longer holds leaves the scene.
TEST_F(Canvas, DeleteSelectItemRebuildsFromTheProject) {
    CSender* s = AddSender(4);
    CTile* a = AddTile(s, 0, 100, 100, 64, 64);
    AddTile(s, 0, 164, 100, 64, 64);
    SelectPort(0, 0);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    auto cabinets = [&] {
        int n = 0;
        for (QGraphicsItem* item : View()->scene()->items()) n += item->type() == LAYOUT_ITEM_RECT;
        return n;
    };
    ASSERT_EQ(cabinets(), 2);
    const int builds = View()->BuildCount();
    Tiles(s, 0).DeleteTile(a);
    View()->DeleteSelectItem();
    EXPECT_EQ(View()->BuildCount(), builds + 1);
    EXPECT_EQ(cabinets(), 1);
}

TEST_F(Canvas, TheLayersAreaUnderTheCabinetsAndTheLevelMark) {
    CLayerFeedstage feed;
    SHwSenderLayer a, b;
    a.x = 100, a.y = 50, a.width = 400, a.height = 300;
    b.x = 300, b.y = 200, b.width = 2000, b.height = 100;
    feed.layers = {a, b};
    CSender* s = AddSender(4);
    AddTile(s, 0, 150, 100, 64, 64);
    SelectPort(0, 0);
    GetConfigData()->SetShowGrid(false);  // no grid line under the mark
    ASSERT_TRUE(ShowCanvasAtOrigin());
    layout::g_pFeedstageLogic = &feed;
    struct SReset {
        ~SReset() { layout::g_pFeedstageLogic = nullptr; }
    } reset;
    sender.familyZ = true;
    View()->UpdataFromTile(0x4000);
    QGraphicsPolygonItem* area = View()->GetLayerAreaItem();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->brush().color(), QColor(130, 130, 130, 80));
    EXPECT_EQ(area->pen().style(), Qt::NoPen);
    EXPECT_LT(area->zValue(), 200);
    const QRectF bounds = area->polygon().boundingRect();
    EXPECT_EQ(bounds, QRectF(100, 50, 1820, 300));
    const QImage shot = View()->viewport()->grab().toImage();
    const QRgb layer = qRgb(72, 72, 72), canvas = qRgb(45, 45, 45);
    ASSERT_GT(shot.width(), 500) << shot.width();
    const struct {
        QPoint at;
        QRgb colour;
    } samples[] = {
        {{120, 60}, layer},    // the first layer
        {{480, 250}, layer},   // the second
        {{480, 370}, canvas},  // below both
        {{50, 40}, canvas},    // outside both
    };
    for (const auto& c : samples)
        EXPECT_TRUE(Near(shot.pixel(c.at), c.colour, 2))
            << c.at.x() << "," << c.at.y() << ": " << std::hex << shot.pixel(c.at);
    // A cabinet paints over the area.
    EXPECT_FALSE(Near(shot.pixel(182, 132), layer, 2));

    // The mark: the picture over the canvas, 20 pixels inside the corner.
    const QImage mark(":/WaterMark_Level.png");
    ASSERT_FALSE(mark.isNull());
    QImage want(mark.size(), QImage::Format_RGB32);
    want.fill(canvas);
    QPainter(&want).drawImage(0, 0, mark);
    const QPoint corner(View()->viewport()->width() - mark.width() - 20,
                        View()->viewport()->height() - mark.height() - 20);
    int differing = 0, marked = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            if (!Near(want.pixel(x, y), canvas, 2)) ++marked;
            if (!Near(shot.pixel(corner + QPoint(x, y)), want.pixel(x, y), 2)) ++differing;
        }
    EXPECT_GT(marked, 20) << "the picture shows on the canvas";
    EXPECT_EQ(differing, 0);

    // A Gestrin takes its input signal's size; no signal, no area.
    sender.At(0).typeName = "Gestrin";
    feed.signal = QSize(800, 600);
    View()->UpdataFromTile(0x4000);
    EXPECT_EQ(View()->GetLayerAreaItem()->polygon().boundingRect(), QRectF(0, 0, 800, 600));
    feed.signal = QSize();
    View()->UpdataFromTile(0x4000);
    EXPECT_TRUE(View()->GetLayerAreaItem()->polygon().isEmpty());
}

// Select-all sets every cabinet's tile selected and tells the tree once, not
// once per cabinet; the count of selected items the cabinets keep follows
// the scene's own list through a rebuild and a click on the empty canvas.
TEST_F(Canvas, SelectAllTellsTheTreeOnceAndAClickOnTheCanvasClearsIt) {
    CSender* s = AddSender(4);
    for (int port = 0; port < 2; ++port)
        for (int i = 0; i < 20; ++i) AddTile(s, port, i * 64, port * 64, 64, 64, false, i);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    QGraphicsScene* scene = View()->scene();
    ASSERT_EQ(SelectedCanvasItems(scene), 0);
    host.refreshes.clear();
    View()->SelectAllItem();
    EXPECT_EQ(host.Masks().count(0x1800u), 1) << "the selection's bookkeeping ran once";
    for (int port = 0; port < 2; ++port)
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(Tiles(s, port).GetTile(i)->IsSelected(kPage));
    EXPECT_EQ(scene->selectedItems().size(), 40);
    EXPECT_EQ(SelectedCanvasItems(scene), 40);
    // Each cabinet's offset from the whole selection's corner: the one at
    // (128, 64) stops the selection's drag at x = 128 from the left edge.
    for (CCustomRectItem* rect : View()->CabinetItems()) {
        if (rect->GetBindTile()->GetPosition() != QPoint(128, 64)) continue;
        const QPointF before = rect->pos();
        rect->setPos(-500, -500);
        EXPECT_EQ(rect->pos(), QPointF(128, 64)) << "clamped to its offset";
        rect->setPos(before);
    }

    View()->UpdataFromTile(0x4000);
    EXPECT_EQ(SelectedCanvasItems(scene), 40) << "the rebuilt items keep the count";
    EXPECT_EQ(scene->selectedItems().size(), 40);

    host.refreshes.clear();
    QWidget* vp = View()->viewport();
    const QPoint empty = View()->mapFromScene(QPointF(600, 500));
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, empty);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_TRUE(scene->selectedItems().isEmpty());
    EXPECT_EQ(SelectedCanvasItems(scene), 0);
    for (int port = 0; port < 2; ++port)
        for (int i = 0; i < 20; ++i) EXPECT_FALSE(Tiles(s, port).GetTile(i)->IsSelected(kPage));
    EXPECT_EQ(host.Masks().count(0x1800u), 1) << "told once, when the last cabinet went";
}

// Ctrl+A on the canvas itself selects every cabinet, as the menu entry that
// shows the key does; on a locked page it does nothing.
TEST_F(Canvas, CtrlAOnTheCanvasSelectsAll) {
    CSender* s = AddSender(4);
    for (int i = 0; i < 6; ++i) AddTile(s, 0, i * 64, 0, 64, 64, false, i);
    SelectPort(0, 0);
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    QGraphicsScene* scene = View()->scene();
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(scene->selectedItems().isEmpty()) << "the page is locked";
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(scene->selectedItems().size(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Tiles(s, 0).GetTile(i)->IsSelected(kPage));
}

// The page coming back into view keeps the canvas it built while nothing it
// shows changed; a change on another page (the detected card counts, a
// port's lock and a cabinet's size among them), or a refresh while in view,
// builds it again.
TEST_F(Canvas, ThePageComingBackKeepsAnUnchangedCanvas) {
    CSender* s = AddSender(4);
    for (int i = 0; i < 4; ++i) AddTile(s, 0, i * 64, 0, 64, 64, false, i);
    CTile* other = AddTile(s, 1, 0, 128, 64, 64);
    SelectPort(0, 0);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    auto switchBack = [&] {
        page->InterShowWindow(false);
        page->InterShowWindow(true);
        page->RefreshWindow(0xFFFFFFFF, false, false);
    };
    switchBack();
    const int built = View()->BuildCount();
    auto sorted = [](QList<CCustomRectItem*> items) {
        std::sort(items.begin(), items.end());
        return items;
    };
    const QList<CCustomRectItem*> items = sorted(View()->CabinetItems());
    switchBack();
    EXPECT_EQ(View()->BuildCount(), built) << "nothing changed";
    EXPECT_EQ(sorted(View()->CabinetItems()), items);

    // Each of these, made while the page is away, shows on the canvas.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a cabinet moved", [&] { other->SetX(64); }},
        {"a cabinet hidden", [&] { other->SetTileVisible(false); }},
        {"a port's colour", [&] { s->GetPort(1)->m_portColor = QColor(1, 2, 3); }},
        {"a cabinet renumbered", [&] { other->SetConnectionIndex(0, &Tiles(s, 1)); }},
        {"a cabinet added", [&] { AddTile(s, 2, 0, 256, 64, 64); }},
        {"the tree on another port", [&] { SelectPort(0, 1); }},
        {"a cabinet resized", [&] { other->SetWidth(96); }},
        {"a port locked", [&] { s->GetPort(1)->SetFlagLock(true); }},
        {"the cards detected on a port", [&] { receiver.rcvCounts[1] = 3; }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        const int before = View()->BuildCount();
        page->InterShowWindow(false);
        change.second();
        page->InterShowWindow(true);
        page->RefreshWindow(0xFFFFFFFF, false, false);
        EXPECT_EQ(View()->BuildCount(), before + 1);
    }
    const int before = View()->BuildCount();
    page->RefreshWindow(0xFFFFFFFF, false, false);
    EXPECT_EQ(View()->BuildCount(), before + 1) << "a refresh in view builds as before";
}

// A click on one cabinet with every cabinet selected leaves that one
// selected, and the side panel and tool bar are told once, as after
// select-all, not once for each cabinet let go.
TEST_F(Canvas, AClickOnACabinetWithAllSelectedTellsOnce) {
    CSender* s = AddSender(4);
    for (int port = 0; port < 2; ++port)
        for (int i = 0; i < 20; ++i) AddTile(s, port, i * 64, port * 64, 64, 64, false, i);
    SelectPort(0, 0);
    ASSERT_TRUE(ShowCanvasAtOrigin());
    QGraphicsScene* scene = View()->scene();
    View()->SelectAllItem();
    ASSERT_EQ(scene->selectedItems().size(), 40);
    host.refreshes.clear();
    const QPoint at = View()->mapFromScene(QPointF(5 * 64 + 32, 64 + 32));
    QTest::mousePress(View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const QList<QGraphicsItem*> left = scene->selectedItems();
    ASSERT_EQ(left.size(), 1);
    auto* clicked = qgraphicsitem_cast<CCustomRectItem*>(left.first());
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->GetBindTile(), Tiles(s, 1).GetTile(5));
    EXPECT_EQ(SelectedCanvasItems(scene), 1);
    for (int port = 0; port < 2; ++port)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(Tiles(s, port).GetTile(i)->IsSelected(kPage), port == 1 && i == 5);
    EXPECT_EQ(host.Masks().count(0x1800u), 1);
}
