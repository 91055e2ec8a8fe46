// The crop canvas items: the handle zones by zoom, where the crop is
// placed, the operation hovering picks, and what the items paint.
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "CustomCutBackGroundItem.h"
#include "CustomFont.h"
#include "CustomCutRectItem.h"
#include "FeedstageTestEnv.h"

namespace {
QRect Corners(int l, int t, int r, int b) {
    return QRect(QPoint(l, t), QPoint(r, b));
}
QImage Render(QGraphicsScene& scene, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    scene.render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return img;
}
}  // namespace

using CutItemsTest = FeedstageTest;

// About four screen pixels: round(4 / scale), halves away from zero.
TEST_F(CutItemsTest, HandleThicknessFollowsTheZoom) {
    const struct {
        float scale;
        int e;
    } cases[] = {{1.0f, 4}, {5.0f, 1}, {0.15f, 27}, {8.0f, 1}, {0.5f, 8}, {1.6f, 3}};
    for (const auto& c : cases) {
        CCustomCutRectItem item;
        item.SetShowRect(QRect(0, 0, 200, 100), c.scale);
        EXPECT_EQ(item.HandleThickness(), c.e) << c.scale;
        EXPECT_EQ(item.Zone(eod_LeftTop), Corners(0, 0, c.e - 1, c.e - 1)) << c.scale;
    }
    CCustomCutRectItem item;
    EXPECT_EQ(item.type(), 65540);
    item.SetShowRect(QRect(0, 0, 200, 100), 0.15f);
    item.SetShowRect(QRect(0, 0, 300, 100), -1);  // keeps the scale
    EXPECT_EQ(item.HandleThickness(), 27);
    EXPECT_EQ(item.Zone(eod_Right), Corners(273, 27, 299, 72));
    item.SetScaling(1.0f);
    EXPECT_EQ(item.Zone(eod_Right), Corners(296, 4, 299, 95));
}

TEST_F(CutItemsTest, CropIsPlacedOnTheCanvas) {
    CCustomCutRectItem item;
    item.SetShowRect(Corners(100, 50, 1059, 589), 1.0f);
    EXPECT_EQ(item.pos(), QPointF(100, 50));
    EXPECT_EQ(item.rect(), QRectF(0, 0, 960, 540));
    EXPECT_EQ(item.GetCurShowRect(), Corners(100, 50, 1059, 589));
    item.SetShowRect(Corners(-20, -5, 99, 44), 1.0f);  // kept its size at 0
    EXPECT_EQ(item.pos(), QPointF(0, 0));
    EXPECT_EQ(item.GetCurShowRect(), Corners(0, 0, 119, 49));
    EXPECT_EQ(item.boundingRect(), QRectF(-8.5, -8.5, 137, 67));  // the pen's half pixel too
    // The margin is 8 screen pixels: 4 canvas pixels at a zoom of 2.
    item.SetShowRect(Corners(0, 0, 99, 49), 2.0f);
    EXPECT_EQ(item.boundingRect(), QRectF(-4.5, -4.5, 109, 59));
    // A scaling of 0 keeps the zoom as -1 does.
    item.SetShowRect(Corners(0, 0, 99, 49), 0.0f);
    EXPECT_EQ(item.HandleThickness(), 2);
    EXPECT_EQ(item.boundingRect(), QRectF(-4.5, -4.5, 109, 59));
}

TEST_F(CutItemsTest, HoverPicksTheOperationAndCursor) {
    QGraphicsScene scene;
    auto* item = new CCustomCutRectItem;
    scene.addItem(item);
    item->SetShowRect(Corners(0, 0, 99, 49), 1.0f);
    const struct {
        QPointF at;
        EOpDirection d;
        Qt::CursorShape cursor;
    } cases[] = {{{1.9, 20}, eod_Left, Qt::SizeHorCursor},
                 {{97, 20}, eod_Right, Qt::SizeHorCursor},
                 {{50, 0}, eod_Top, Qt::SizeVerCursor},
                 {{50, 49}, eod_Bottom, Qt::SizeVerCursor},
                 {{3, 3}, eod_LeftTop, Qt::SizeFDiagCursor},
                 {{96, 46}, eod_RightBottom, Qt::SizeFDiagCursor},
                 {{99, 0}, eod_RightTop, Qt::SizeBDiagCursor},
                 {{0, 49}, eod_LeftBottom, Qt::SizeBDiagCursor},
                 {{50, 25}, eod_Inside, Qt::SizeAllCursor}};
    for (const auto& c : cases) {
        QGraphicsSceneHoverEvent move(QEvent::GraphicsSceneHoverMove);
        move.setPos(c.at);
        scene.sendEvent(item, &move);
        EXPECT_EQ(data->GetSignalOpType(), c.d) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(item->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
    }
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(item, &leave);
    EXPECT_EQ(item->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(data->GetSignalOpType(), eod_Inside);  // unchanged
    // Narrower than two zones: the top zone (x 4 back to 1) wins over the
    // corner.
    item->SetShowRect(Corners(0, 0, 5, 49), 1.0f);
    EXPECT_EQ(item->DirectionAt(QPointF(2, 2)), eod_Top);
    EXPECT_EQ(item->DirectionAt(QPointF(0, 2)), eod_LeftTop);
    EXPECT_EQ(item->DirectionAt(QPointF(3, 20)), eod_Left);
}

TEST_F(CutItemsTest, CropPaintsDashedOutlineAndYellowHandles) {
    QGraphicsScene scene(0, 0, 200, 120);
    auto* item = new CCustomCutRectItem;
    scene.addItem(item);
    item->SetShowRect(Corners(20, 20, 119, 69), 1.0f);
    const QImage img = Render(scene, QSize(200, 120));
    for (QPoint handle : {QPoint(20, 20), QPoint(70, 20), QPoint(120, 45), QPoint(120, 70),
                          QPoint(20, 70), QPoint(20, 45)})
        EXPECT_EQ(img.pixelColor(handle), QColor(255, 255, 0)) << handle.x() << "," << handle.y();
    EXPECT_EQ(img.pixelColor(60, 45), QColor(Qt::black));  // no fill
    int white = 0;
    for (int x = 30; x < 60; ++x) white += img.pixelColor(x, 20) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 5);   // the top edge is drawn
    EXPECT_LT(white, 30);  // and dashed
}

TEST_F(CutItemsTest, BackgroundShowsWhetherTheInputHasSignal) {
    QGraphicsScene scene(0, 0, 200, 120);
    auto* item = new CCustomCutBackGroundItem;
    scene.addItem(item);
    item->setRect(0, 0, 200, 120);
    item->SetDrawText("HDMI");
    EXPECT_EQ(Render(scene, QSize(200, 120)).pixelColor(5, 5), QColor(103, 103, 103));
    QSignalSpy changed(&scene, &QGraphicsScene::changed);
    item->SetOnline(true);  // repaints without a rebuild
    QCoreApplication::processEvents();
    EXPECT_FALSE(changed.isEmpty());
    QImage img = Render(scene, QSize(200, 120));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(165, 165, 255));
    int text = 0;
    for (int y = 40; y < 80; ++y)
        for (int x = 60; x < 140; ++x)
            text += img.pixelColor(x, y) == QColor(165, 165, 255) ? 0 : 1;
    EXPECT_GT(text, 10);  // the caption in the middle
    // A quarter of a group gets the dotted frame.
    item->setRect(10, 10, 100, 60);
    item->SetSingle(false);
    img = Render(scene, QSize(200, 120));
    int frame = 0;
    for (int x = 10; x < 111; ++x) frame += img.pixelColor(x, 10) == QColor(64, 64, 112) ? 1 : 0;
    EXPECT_GT(frame, 15);
    EXPECT_LT(frame, 40);
    // The frame's right and bottom lines stand one pixel past the area:
    // x 10 + 100 + 1 and y 10 + 60 + 1.
    int right = 0, bottom = 0;
    for (int y = 10; y <= 71; ++y) right += img.pixelColor(111, y) == QColor(64, 64, 112) ? 1 : 0;
    for (int x = 10; x <= 111; ++x) bottom += img.pixelColor(x, 71) == QColor(64, 64, 112) ? 1 : 0;
    EXPECT_GT(right, 10);
    EXPECT_GT(bottom, 15);
}

// The caption's point size is the shorter side over 14, cut: 8 for an area
// of 200 by 120; the item paints as a painter with that font would.
TEST_F(CutItemsTest, BackgroundCaptionSizeFollowsTheShorterSide) {
    QGraphicsScene scene(0, 0, 200, 120);
    auto* item = new CCustomCutBackGroundItem;
    scene.addItem(item);
    item->setRect(0, 0, 200, 120);
    item->SetDrawText("HDMI1");
    const QImage shown = Render(scene, QSize(200, 120));
    QImage want(200, 120, QImage::Format_ARGB32);
    want.fill(Qt::black);
    {
        QPainter p(&want);
        p.fillRect(QRectF(-0.5, -0.5, 201, 121), QColor(103, 103, 103));
        QFont font = p.font();
        font.setPointSize(8);
        font.setFamily(GetFontFamily());
        p.setFont(font);
        p.setPen(QColor(Qt::black));
        p.drawText(QRectF(0, 0, 200, 120), Qt::AlignCenter, "HDMI1");
    }
    int differ = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) differ += shown.pixel(x, y) != want.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
}
