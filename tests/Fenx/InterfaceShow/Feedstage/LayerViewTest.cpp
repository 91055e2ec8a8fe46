// The canvas scene: its items, the grab against the model, the messages and
// the zoom.
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPaintEngine>
#include <QWheelEvent>

#include "ConstantData.h"
#include "CustomTilesItem.h"
#include "InterfaceTexts.h"
#include "LayerViewTestEnv.h"
#include "Port.h"
#include "PortProject.h"
#include "Tile.h"
#include "TileSet.h"

namespace {
bool Near(QColor a, QColor b, int tol = 2) {
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol &&
           qAbs(a.blue() - b.blue()) <= tol;
}
int CountColour(const QImage& img, QRect area, QColor c) {
    int n = 0;
    for (int x = qMax(0, area.left()); x <= qMin(img.width() - 1, area.right()); ++x)
        for (int y = qMax(0, area.top()); y <= qMin(img.height() - 1, area.bottom()); ++y)
            if (Near(QColor(img.pixel(x, y)), c, 0)) ++n;
    return n;
}
void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers mods) {
    const QPoint p(100, 100);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

// Records the texts a paint draws.
class CTextEngine : public QPaintEngine {
public:
    CTextEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
    QStringList texts;
};
class CTextDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 2000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return 1;
        }
    }
    mutable CTextEngine engine;
};
}  // namespace

TEST_F(FeedstageViewTest, ItemsOfTheSceneWithTheirTypesAndLabels) {
    Layer(0, 0, QRect(100, 100, 400, 300));
    Show(0.25f);
    QList<int> types;
    QStringList labels;
    QList<QPointF> at;
    for (QGraphicsItem* item : view->Scene()->items(Qt::AscendingOrder)) {
        types << item->type();
        if (auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
            labels << t->toPlainText();
            at << t->pos();
            EXPECT_TRUE(t->flags() & QGraphicsItem::ItemIgnoresTransformations);
        }
    }
    EXPECT_TRUE(types.contains(65540));
    EXPECT_TRUE(types.contains(65537));
    EXPECT_EQ(labels, QStringList({"1920", "1080", "1920x1080"}));
    EXPECT_EQ(at, QList<QPointF>({{1920, 0}, {0, 1080}, {1920, 1080}}));
    ASSERT_EQ(view->LayerItems().size(), 1);
    EXPECT_EQ(view->LayerItems()[0]->GetShowRect(), QRect(100, 100, 400, 300));
    EXPECT_EQ(view->LayerItems()[0]->zValue(), 300);
}

TEST_F(FeedstageViewTest, GrabShowsCanvasLinesLabelsWatermarkAndMessage) {
    DeviceLines({540}, {});
    data->UpdateSenderLayerInfos(0);
    Show(0.25f);  // the canvas is 480 x 270 on the screen
    const QImage img = Grab();
    EXPECT_EQ(Pixel(img, At(200, 200)), QColor(45, 45, 45));
    EXPECT_EQ(Pixel(img, At(1000, 900)), QColor(45, 45, 45));
    EXPECT_EQ(Pixel(img, QPoint(600, 350)), QColor(17, 17, 17));
    // The dashed line at y = 540: grey dashes along the row.
    const int row = At(0, 540).y();
    const int grey = CountColour(img, QRect(0, row, 480, 1), QColor(130, 130, 130));
    EXPECT_GT(grey, 100);
    EXPECT_LT(grey, 380);
    // White label text right of the canvas's top-right corner and below its bottom.
    int white = 0;
    for (int x = 480; x < 530; ++x)
        for (int y = 0; y < 20; ++y)
            if (QColor(img.pixel(x, y)).lightness() > 150) ++white;
    EXPECT_GT(white, 5);
    // The watermark, its bottom-right corner 20 pixels in from the view's.
    const QImage mark = QImage(":/WaterMark_Level.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(mark.isNull());
    QImage expect(img.size(), QImage::Format_ARGB32);
    expect.fill(QColor(17, 17, 17));
    QPainter(&expect).drawImage(view->width() - mark.width() - 20,
                                view->height() - mark.height() - 20, mark);
    const QRect markRect(view->width() - mark.width() - 20, view->height() - mark.height() - 20,
                         mark.width(), mark.height());
    int same = 0, total = 0;
    for (int x = markRect.left(); x <= qMin(markRect.right(), img.width() - 1); ++x)
        for (int y = markRect.top(); y <= qMin(markRect.bottom(), img.height() - 1); ++y) {
            ++total;
            if (Near(QColor(img.pixel(x, y)), QColor(expect.pixel(x, y)), 3)) ++same;
        }
    ASSERT_GT(total, 0);
    EXPECT_EQ(same, total);
    EXPECT_NE(expect.pixel(markRect.center()), QColor(17, 17, 17).rgb());
    // No layer: the message in red near the bottom left.
    EXPECT_EQ(view->Message(), "无输出窗口，请为画布添加输出窗口。");
    EXPECT_GT(CountColour(img, QRect(0, 480, 400, 120), QColor(255, 0, 0)), 20);
}

// With both scroll bars the corner between them is a 12 x 12 label in
// #282828; with either bar gone the label goes.
TEST_F(FeedstageViewTest, CornerLabelOfTwelvePixelsWhileBothBarsShow) {
    Show(1.0f);  // the 1920 x 1080 canvas overflows the 800 x 600 view
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    QWidget* corner = view->cornerWidget();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->minimumSize(), QSize(12, 12));
    EXPECT_EQ(corner->maximumSize(), QSize(12, 12));
    EXPECT_EQ(corner->size(), QSize(12, 12));
    // Wider than the 10-pixel bars, it sits in the view's own bottom-right
    // corner, whole.
    const QPoint at = corner->mapTo(view.get(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint(view->width() - 12, view->height() - 12));
    const QImage img = view->grab().toImage();
    for (const QPoint& p : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
        EXPECT_EQ(QColor(img.pixel(at + p)), QColor(0x28, 0x28, 0x28)) << p.x() << "," << p.y();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->repaint();
    EXPECT_EQ(view->cornerWidget(), nullptr);
}

TEST_F(FeedstageViewTest, MessagesInTheirPrecedence) {
    // Canvas past the load limit, with and without layers.
    sender.hasLoad = true;
    sender.load = {3840, 2160, 3840 * 2160};
    Canvas(0, QSize(4000, 1000));
    EXPECT_EQ(view->Message(), "无输出窗口，请为画布添加输出窗口。");
    Layer(0, 0, QRect(0, 0, 400, 300));
    EXPECT_EQ(view->Message(), "画布大小超出合理范围，请修改。");
    sender.offline << 0;
    EXPECT_EQ(view->Message(), "");
    sender.offline.clear();
    Canvas(0, QSize(3840, 2160));
    EXPECT_EQ(view->Message(), "");
    Canvas(0, QSize(3000, 3000));  // each side fits, the area does not
    EXPECT_EQ(view->Message(), "画布大小超出合理范围，请修改。");
    // With 3D on the limit is the halved one: the message says why.
    sender.has3D = true;
    sender.settings3D.bEnable3D = true;
    EXPECT_EQ(view->Message(),
              "画布大小超出合理范围：3D开启时带载宽度和面积减半，请修改画布或关闭3D。");
    sender.has3D = false;
    sender.hasLoad = false;
    Canvas(0, QSize(7680, 4320));

    // Two 3840 x 2160 layers (8294400 each): on one board over 10485760.
    logic.areaLimit = true;
    logic.boards = 2;
    Layer(0, 1, QRect(0, 0, 3840, 2160));
    data->SetLocalLayerPosition(0, 0, QRect(3840, 0, 3840, 2160));
    EXPECT_EQ(view->Message(), "单张板卡信号图层总面积大于10485760。");
    Board(1, 1);
    EXPECT_EQ(view->Message(), "");
    Board(1, 5);  // outside the board list: the walk ends quietly
    Board(0, 5);
    EXPECT_EQ(view->Message(), "");
}

// The area walk ends at the first layer whose board lies outside the list,
// so later layers over the limit on a listed board say nothing.
TEST_F(FeedstageViewTest, AreaWalkEndsAtTheFirstUnlistedBoard) {
    Canvas(0, QSize(7680, 4320));
    logic.areaLimit = true;
    logic.boards = 2;
    Layer(0, 0, QRect(0, 0, 100, 100));
    Layer(0, 1, QRect(0, 0, 3840, 2160));
    Layer(0, 2, QRect(3840, 0, 3840, 2160));
    EXPECT_EQ(view->Message(), "单张板卡信号图层总面积大于10485760。");
    Board(0, 2);  // one past the last entry
    EXPECT_EQ(view->Message(), "");
}

// A zoom step re-sizes the line labels by the scale before the step:
// (x, y - 20/s0, 100/s0, 40/s0) right of the canvas for a horizontal line,
// (x - 100/s0, y, 200/s0, 40/s0) below it for a vertical one.
TEST_F(FeedstageViewTest, ZoomStepResizesTheLineLabels) {
    DeviceLines({540}, {960});
    data->UpdateSenderLayerInfos(0);
    Show(0.5f);
    auto labels = [this] {
        QList<QRectF> out;
        for (QGraphicsItem* item : view->Scene()->items(Qt::AscendingOrder))
            if (item->data(14).isValid() && !item->data(16).toBool())
                out << static_cast<QGraphicsRectItem*>(item)->rect();
        return out;
    };
    // As built: 200 x 80 screen pixels centred on the line.
    EXPECT_EQ(labels(), (QList<QRectF>{{1920, 460, 400, 160}, {760, 1080, 400, 160}}));
    Wheel(Port(), 120, Qt::ControlModifier);
    EXPECT_EQ(labels(), (QList<QRectF>{{1920, 500, 200, 80}, {760, 1080, 400, 80}}));
}

// Each of the load's three limits alone puts the canvas out of range.
TEST_F(FeedstageViewTest, EachLoadLimitAloneIsOutOfRange) {
    Layer(0, 0, QRect(0, 0, 400, 300));
    sender.hasLoad = true;
    sender.load = {3840, 2160, 3840 * 2160};
    const struct {
        QSize canvas;
        bool over;
    } cases[] = {
        {{3841, 100}, true}, {{100, 2161}, true}, {{3000, 3000}, true}, {{3840, 2160}, false}};
    for (const auto& c : cases) {
        Canvas(0, c.canvas);
        EXPECT_EQ(view->Message(), c.over ? "画布大小超出合理范围，请修改。" : "")
            << c.canvas.width() << "x" << c.canvas.height();
    }
}

// The sender's picture at (0, 0): smaller than the canvas it keeps its size,
// larger it is cut to the canvas, stretched it fills it; its alpha is the
// sender's. The file is read again only on 0x20000.
TEST_F(FeedstageViewTest, BackgroundPictureKeptCutOrStretched) {
    CSender* s = GetProjectData()->GetSender(0);
    s->SetBKImgShow(true);
    s->SetBKImgAlpha(128);
    const QString file = CConstantData::GetSenderBKImgName(0, true);
    ASSERT_TRUE(file.startsWith(QDir::homePath())) << "a case's own folder";
    auto write = [&](QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(200, 10, 10));
        img.setPixel(size.width() - 1, 0, qRgb(10, 200, 10));
        return img.save(file);
    };
    auto picture = [&] {
        for (QGraphicsItem* item : view->Scene()->items())
            if (auto* p = qgraphicsitem_cast<QGraphicsPixmapItem*>(item)) {
                EXPECT_EQ(p->pos(), QPointF(0, 0));
                return p->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            }
        return QImage();
    };
    ASSERT_TRUE(write(QSize(100, 50)));
    view->RefreshWindow(0);
    QImage img = picture();
    EXPECT_EQ(img.size(), QSize(100, 50));
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(qAlpha(img.pixel(10, 10)), 128, 1);
    ASSERT_TRUE(write(QSize(2000, 500)));
    view->RefreshWindow(0);
    EXPECT_EQ(picture().size(), QSize(100, 50));  // not read again
    view->RefreshWindow(0x20000);
    img = picture();
    EXPECT_EQ(img.size(), QSize(1920, 500));  // its top-left part, not scaled
    EXPECT_NEAR(QColor(img.pixel(1919, 0)).red(), 200, 2);
    s->SetBKImgStretch(true);
    view->RefreshWindow(0);
    EXPECT_EQ(picture().size(), QSize(1920, 1080));
    s->SetBKImgShow(false);
    view->RefreshWindow(0);
    EXPECT_TRUE(picture().isNull());
}

// A rebuild keeps the scroll position unless the store asks for the top-left
// corner once.
TEST_F(FeedstageViewTest, RebuildKeepsTheScrollUnlessTheTopLeftIsAsked) {
    Show(1.0f);
    view->horizontalScrollBar()->setValue(300);
    view->verticalScrollBar()->setValue(200);
    view->RefreshWindow(0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 300);
    EXPECT_EQ(view->verticalScrollBar()->value(), 200);
    GetRuntimeData()->GetDesignBackground()->SetLockLeftTopScaling(true);
    view->RefreshWindow(0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    view->horizontalScrollBar()->setValue(300);
    view->RefreshWindow(0);  // the request was used up
    EXPECT_EQ(view->horizontalScrollBar()->value(), 300);
}

// Entering the view sets the drag mode and interactivity by the page's
// special operation.
TEST_F(FeedstageViewTest, EnteringFollowsTheSpecialOperation) {
    const struct {
        EnSpecialOpType op;
        QGraphicsView::DragMode mode;
        bool interactive;
    } cases[] = {{eSot_ViewMove, QGraphicsView::ScrollHandDrag, false},
                 {eSot_Normal, QGraphicsView::NoDrag, true},
                 {eSot_DragAddCabinet, QGraphicsView::NoDrag, true}};
    for (const auto& c : cases) {
        GetRuntimeData()->SetSpecialOpType(c.op);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(view.get(), &enter);
        EXPECT_EQ(view->dragMode(), c.mode) << c.op;
        EXPECT_EQ(view->isInteractive(), c.interactive) << c.op;
    }
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
}

TEST_F(FeedstageViewTest, ARunningSceneCycleHidesTheLayersAndSaysSo) {
    Layer(0, 0, QRect(0, 0, 400, 300));
    auto layerItems = [this] {
        int n = 0;
        for (QGraphicsItem* item : view->scene()->items())
            n += dynamic_cast<CCustomLayerItem*>(item) != nullptr;
        return n;
    };
    view->RefreshWindow(0);
    EXPECT_EQ(layerItems(), 1);
    logic.cycleOn = true;
    view->RefreshWindow(0);
    EXPECT_EQ(layerItems(), 0);
    EXPECT_EQ(view->Message(),
              "预置场景轮巡中，暂不支持图层操作，可在\"预置场景管理\"界面关闭轮巡");
}

TEST_F(FeedstageViewTest, CtrlWheelZoomsBySixFifthsWithinTheBounds) {
    const struct {
        float from;
        int delta;
        double after;
    } cases[] = {{4.9f, 120, 5.88}, {0.11f, -120, 0.11 / 1.2}, {1.0f, 120, 1.2}};
    for (const auto& c : cases) {
        Show(c.from);
        host.refreshes.clear();
        Wheel(Port(), c.delta, Qt::ControlModifier);
        EXPECT_NEAR(view->transform().m11(), c.after, 1e-4) << c.from;
        EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), c.after,
                    1e-4);
        // A zoom under the mouse may scroll first (0x8000 for each move).
        const QList<uint32_t> masks = host.Masks();
        ASSERT_GE(masks.size(), 2);
        EXPECT_EQ(masks.mid(masks.size() - 2), QList<uint32_t>({0x8000, 0x1000}));
        EXPECT_EQ(masks.count(0x1000), 1);
    }
    // Past the bounds the next step is refused.
    Show(5.88f);
    Wheel(Port(), 120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 5.88, 1e-4);
    Show(0.0917f);
    Wheel(Port(), -120, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 0.0917, 1e-4);
}

TEST_F(FeedstageViewTest, ShiftWheelScrollsByDeltaTimesScale) {
    Show(0.5f);
    view->horizontalScrollBar()->setValue(100);
    Wheel(Port(), -120, Qt::ShiftModifier);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 160);
    Wheel(Port(), 120, Qt::ShiftModifier);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 100);
    EXPECT_NEAR(view->transform().m11(), 0.5, 1e-6);
}

TEST_F(FeedstageViewTest, LayerItemZonesAtScaleOne) {
    CCustomLayerItem item;
    item.SetShowRect(QRect(100, 100, 400, 300), 1.0f);
    const int x2 = 399;  // item coordinates
    EXPECT_EQ(item.MaxButtonRect(), QRect(QPoint(x2 - 55, 0), QPoint(x2 - 27, 27)));
    EXPECT_EQ(item.CloseButtonRect(), QRect(QPoint(x2 - 27, 0), QPoint(x2, 27)));
    EXPECT_EQ(item.LeftRect().width(), 5);
    EXPECT_EQ(item.RightRect(), QRect(QPoint(x2 - 4, 28), QPoint(x2, 28 + 300 - 5 - 28 - 1)));
    EXPECT_EQ(item.type(), 65540);
    EXPECT_EQ(CCustomTilesItem().type(), 65537);
}

// What hovering a 400 x 300 layer at scale 1 offers under each state: zones
// e = 5, title 28 high, buttons x 344..372 and 372..399.
TEST_F(FeedstageViewTest, LayerItemHoverZonesByState) {
    enum { kNone = 0, kLocked = 1, kFixedLeftTop = 2, kFixed = 4, kKeepRatio = 8, kMax = 16 };
    const struct {
        QPoint at;
        int state;
        EOpDirection d;
        Qt::CursorShape cursor;
    } cases[] = {
        {{200, 150}, kNone, eod_Inside, Qt::SizeAllCursor},
        {{200, 150}, kFixedLeftTop, eod_inValid, Qt::ArrowCursor},
        {{100, 10}, kNone, eod_InsideMax, Qt::ArrowCursor},
        {{100, 10}, kFixedLeftTop, eod_InsideMax, Qt::ArrowCursor},
        {{100, 10}, kLocked, eod_inValid, Qt::ArrowCursor},
        {{2, 150}, kNone, eod_Left, Qt::SizeHorCursor},
        {{2, 150}, kFixedLeftTop, eod_inValid, Qt::ArrowCursor},
        {{2, 150}, kKeepRatio, eod_Inside, Qt::SizeAllCursor},
        {{2, 150}, kMax, eod_Inside, Qt::SizeAllCursor},
        {{397, 150}, kFixedLeftTop, eod_Right, Qt::SizeHorCursor},
        {{397, 150}, kKeepRatio, eod_Inside, Qt::SizeAllCursor},
        {{200, 2}, kNone, eod_Top, Qt::SizeVerCursor},
        {{200, 2}, kFixedLeftTop, eod_InsideMax, Qt::ArrowCursor},
        {{200, 297}, kFixedLeftTop, eod_Bottom, Qt::SizeVerCursor},
        {{2, 2}, kNone, eod_LeftTop, Qt::SizeFDiagCursor},
        {{2, 2}, kKeepRatio, eod_LeftTop, Qt::SizeFDiagCursor},
        {{2, 2}, kFixedLeftTop, eod_InsideMax, Qt::ArrowCursor},
        {{2, 297}, kNone, eod_LeftBottom, Qt::SizeBDiagCursor},
        {{2, 297}, kFixedLeftTop, eod_inValid, Qt::ArrowCursor},
        {{397, 297}, kFixedLeftTop, eod_RightBottom, Qt::SizeFDiagCursor},
        {{397, 297}, kMax, eod_Inside, Qt::SizeAllCursor},
        {{360, 10}, kNone, eod_max, Qt::ArrowCursor},
        {{360, 10}, kLocked, eod_lock, Qt::ArrowCursor},
        {{360, 10}, kFixed, eod_inValid, Qt::ArrowCursor},
        {{390, 10}, kFixed, eod_close, Qt::ArrowCursor},
        {{372, 10}, kNone, eod_close, Qt::ArrowCursor},  // the overlap goes to close
    };
    for (const auto& c : cases) {
        QGraphicsScene scene;
        auto* item = new CCustomLayerItem;
        scene.addItem(item);
        item->setData(1, 0);
        item->setData(3, 0);
        item->setData(9, bool(c.state & kKeepRatio));
        item->setData(10, bool(c.state & kLocked));
        item->setData(11, bool(c.state & kFixedLeftTop));
        item->setData(12, bool(c.state & kFixed));
        item->SetIsMax(c.state & kMax, QRect());
        item->SetShowRect(QRect(0, 0, 400, 300), 1.0f);
        QImage img(400, 300, QImage::Format_ARGB32);
        {
            QPainter painter(&img);  // the buttons react once painted
            item->paint(&painter, nullptr, nullptr);
        }
        QGraphicsSceneHoverEvent move(QEvent::GraphicsSceneHoverMove);
        move.setPos(c.at);
        scene.sendEvent(item, &move);
        EXPECT_EQ(data->GetSignalOpType(), c.d) << c.at.x() << "," << c.at.y() << " " << c.state;
        EXPECT_EQ(item->cursor().shape(), c.cursor)
            << c.at.x() << "," << c.at.y() << " " << c.state;
    }
    // Before a paint has shown them the buttons are only title bar.
    QGraphicsScene scene;
    auto* item = new CCustomLayerItem;
    scene.addItem(item);
    item->SetShowRect(QRect(0, 0, 400, 300), 1.0f);
    QGraphicsSceneHoverEvent move(QEvent::GraphicsSceneHoverMove);
    move.setPos(QPointF(390, 10));
    scene.sendEvent(item, &move);
    EXPECT_EQ(data->GetSignalOpType(), eod_InsideMax);
    EXPECT_FALSE(item->IsMouseClose());
}

// While a layer is dragged the layers above it are see-through, those below
// are not; on an even-limit sender a layer above the bottom one is drawn
// with its transparency.
TEST_F(FeedstageViewTest, LayerBodiesAboveAMovingLayerAndTransparency) {
    Canvas(0, QSize(600, 400));
    Layer(0, 0, QRect(20, 220, 150, 150));
    Layer(0, 1, QRect(20, 20, 150, 150));
    Layer(0, 2, QRect(300, 220, 150, 150));
    data->SetCurSelectLayer(0, 1);
    data->SetLayerPosChanging(true);
    Show(1.0f);
    QImage img = Grab();
    // Brush (45, 47, 83) at alpha int(0.5 * 255) = 127 over the canvas (45, 45, 45).
    const QColor seeThrough(45, 46, 64);
    EXPECT_EQ(Pixel(img, At(150, 350)), QColor(45, 47, 83));
    EXPECT_EQ(Pixel(img, At(150, 150)), QColor(62, 63, 103));
    EXPECT_TRUE(Near(Pixel(img, At(430, 350)), seeThrough))
        << Pixel(img, At(430, 350)).name().toStdString();
    data->SetLayerPosChanging(false);
    data->SetCurSelectLayer(0, -1);
    data->SetLocalLayerAlpha(0, 0, 0.5f);
    data->SetLocalLayerAlpha(0, 2, 0.5f);
    Show(1.0f);
    img = Grab();
    EXPECT_EQ(Pixel(img, At(430, 350)), QColor(45, 47, 83));  // not even-limited: opaque
    logic.evenLimit = true;
    Show(1.0f);
    img = Grab();
    EXPECT_EQ(Pixel(img, At(150, 350)), QColor(45, 47, 83));  // the bottom layer stays opaque
    EXPECT_TRUE(Near(Pixel(img, At(430, 350)), seeThrough))
        << Pixel(img, At(430, 350)).name().toStdString();
}

// Each cabinet of the current sender gets a white dotted outline (one on,
// three off) just outside its bound: a cabinet at (100, 100) of 200 x 100
// has its edges on the columns 100 and 300 and the rows 100 and 200.
TEST_F(FeedstageViewTest, TilesItemOutlinesEveryCabinet) {
    CSender* s = GetProjectData()->GetSender(0);
    if (s->GetPortCount() < 1) s->SetPortCount(1);
    auto* t = new CTile;
    t->SetSenderId(s->GetId());
    t->SetPortIndex(0);
    t->SetX(100);
    t->SetY(100);
    t->SetWidth(200);
    t->SetHeight(100);
    s->GetPort(0)->m_portProject.GetTileSet()->AddTile(t);
    QGraphicsScene scene(0, 0, 400, 300);
    auto* tiles = new CCustomTilesItem;
    tiles->setRect(0, 0, 400, 300);
    scene.addItem(tiles);
    QImage img(400, 300, QImage::Format_ARGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        scene.render(&p, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    }
    auto white = [&](QRect r) { return CountColour(img, r, QColor(Qt::white)); };
    for (const QRect& edge : {QRect(100, 110, 1, 80), QRect(300, 110, 1, 80),
                              QRect(110, 100, 180, 1), QRect(110, 200, 180, 1)}) {
        EXPECT_GT(white(edge), edge.width() * edge.height() / 6) << edge.x() << "," << edge.y();
        EXPECT_LT(white(edge), edge.width() * edge.height() / 2) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(white(QRect(101, 101, 199, 99)), 0);  // nothing inside
}

// A layer item told not to paint as selected draws the plain body until
// told again.
TEST_F(FeedstageViewTest, PaintDisabledLayerLooksUnselected) {
    Layer(0, 0, QRect(20, 20, 200, 200));
    data->SetCurSelectLayer(0, 0);
    Show(1.0f);
    view->FindLayerItem(0)->SetPaintDisabled();
    view->viewport()->update();
    EXPECT_EQ(Pixel(Grab(), At(200, 200)), QColor(45, 47, 83));
    view->FindLayerItem(0)->SetPaintEnabled();
    view->viewport()->update();
    EXPECT_EQ(Pixel(Grab(), At(200, 200)), QColor(62, 63, 103));
}

// Maximising, restoring and locking from the item mark the window
// information and the tool bar (0xA0) for the inner refresh.
TEST_F(FeedstageViewTest, ItemOperationsRefreshTheWindowInformation) {
    Layer(0, 0, QRect(20, 20, 200, 200));
    Show(1.0f);
    CCustomLayerItem* item = view->FindLayerItem(0);
    data->AddInnerRefresh(0);
    item->SetToMax();
    EXPECT_EQ(data->GetInnerRefresh(), 0xA0);
    EXPECT_EQ(item->GetShowRect(), QRect(0, 0, 1920, 1080));
    data->AddInnerRefresh(0);
    item->SetToRestoreDown();
    EXPECT_EQ(data->GetInnerRefresh(), 0xA0);
    EXPECT_EQ(item->GetShowRect(), QRect(20, 20, 200, 200));
    data->AddInnerRefresh(0);
    item->SetToLockUnLock();
    EXPECT_EQ(data->GetInnerRefresh(), 0xA0);
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bLocked);
    // None of the three finishes is timed: each trims the queue to the
    // newest item, its own change, and ends the operation at once, also
    // right after another one.
    Drain();
    item->SetToLockUnLock();
    item->SetToMax();
    item->SetToRestoreDown();
    const QList<int> kinds = Kinds(Drain());
    ASSERT_EQ(kinds.size(), 2);
    EXPECT_EQ(kinds.last(), SDataToSend::kFinish);
    item->SetToLockUnLock();
    item->SetToLockUnLock();
    const QList<int> locks = Kinds(Drain());
    ASSERT_EQ(locks.size(), 2);
    EXPECT_EQ(locks.last(), SDataToSend::kFinish);
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 0).bLocked);  // toggled three times more
}

TEST_F(FeedstageViewTest, LayerItemTitleTextsAndSmallLayersWithout) {
    const struct {
        QRect rect;
        bool title;
    } cases[] = {{QRect(10, 20, 400, 300), true},
                 {QRect(10, 20, 400, 27), false},
                 {QRect(10, 20, 55, 300), false},
                 {QRect(10, 20, 56, 28), true}};
    for (const auto& c : cases) {
        CCustomLayerItem item;
        item.setData(1, 0);
        item.setData(3, 1);
        item.setData(4, 16);
        item.SetShowRect(c.rect, 1.0f);
        CTextDevice device;
        {
            QPainter painter(&device);
            item.paint(&painter, nullptr, nullptr);
        }
        EXPECT_EQ(item.IsButtonsShown(), c.title) << c.rect.width() << "x" << c.rect.height();
        // The painter hands the texts over in runs of one script each.
        const QString drawn = device.engine.texts.join("");
        if (!c.title) {
            EXPECT_EQ(drawn, "");
            continue;
        }
        // At the least width the name has no room left beside the buttons.
        EXPECT_EQ(drawn.startsWith("IN16"), c.rect.width() > 56) << drawn.toStdString();
        if (c.rect.height() > 100) {
            EXPECT_EQ(drawn, QString("IN16窗口2位置:(10,20)大小:(%1,%2)")
                                 .arg(c.rect.width())
                                 .arg(c.rect.height()));
        }
    }
}

// The caption drawn on a window, with the low-latency note, is translated
// when it is drawn.
TEST_F(FeedstageViewTest, LayerItemCaptionInEnglish) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    sender.typeCode[0] = 0x20013;  // a model that notes low latency
    Layer(0, 0, QRect(10, 20, 400, 300));
    CCustomLayerItem item;
    item.setData(1, 0);
    item.setData(3, 0);
    item.setData(4, 16);
    item.SetShowRect(QRect(10, 20, 400, 300), 1.0f);
    CTextDevice device;
    {
        QPainter painter(&device);
        item.paint(&painter, nullptr, nullptr);
    }
    EXPECT_EQ(device.engine.texts.join(""),
              "IN16 (low delay on)Window 1Position: (10,20)Size: (400,300)");
}

TEST_F(FeedstageViewTest, LayerBodyColoursSelectedAndOffCanvas) {
    Canvas(0, QSize(600, 400));
    Layer(0, 0, QRect(20, 20, 200, 200));
    Layer(0, 1, QRect(400, 100, 400, 200));  // 200 pixels past the right edge
    Show(1.0f);
    QImage img = Grab();
    EXPECT_EQ(Pixel(img, At(200, 200)), QColor(45, 47, 83));
    EXPECT_EQ(Pixel(img, At(500, 250)), QColor(62, 63, 103));
    EXPECT_EQ(Pixel(img, At(700, 250)), QColor(255, 0, 0));
    data->SetCurSelectLayer(0, 0);
    Show(1.0f);
    img = Grab();
    EXPECT_EQ(Pixel(img, At(200, 200)), QColor(62, 63, 103));
    EXPECT_EQ(Pixel(img, At(700, 250)), QColor(255, 0, 0));
    // A layer wholly inside shows no red.
    EXPECT_EQ(CountColour(img, QRect(At(20, 20), At(219, 219)), QColor(255, 0, 0)), 0);
}
