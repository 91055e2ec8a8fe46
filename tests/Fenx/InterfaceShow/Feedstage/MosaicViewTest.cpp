// The mosaic preview: the cells it keeps for each arrangement and what it
// paints, rendered into an image.
#include <QImage>
#include <QPainter>

#include "FeedstageTestEnv.h"
#include "MosaicView.h"

namespace {

SSignalPosInfo P(int slot) {
    SSignalPosInfo p;
    p.slotNum = slot;
    p.sourceType = 16;
    return p;
}
QList<QRectF> Rects(CMosaicView& v) {
    QList<QRectF> out;
    for (const SSignalViewInfo& s : v.GetMosaicInfo()) out << s.signalRect;
    return out;
}
QImage Render(CMosaicView& v) {
    QImage img(v.size(), QImage::Format_ARGB32);
    img.fill(Qt::magenta);
    v.render(&img);
    return img;
}
// Background, and a cell's brush over it: 31 + (c - 31) * 51 / 255.
const QColor kBack(31, 31, 31);
const QColor kCell(49, 61, 76);
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}
int Light(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) > 120 ? 1 : 0;
    return n;
}

}  // namespace

class MosaicViewTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        view.resize(289, 90);
        view.SetSignalSize(1920, 1080);
    }
    CMosaicView view;
};

TEST_F(MosaicViewTest, NewViewIsEmptyAndPaintsOnlyTheBackground) {
    CMosaicView fresh;
    fresh.resize(289, 90);
    EXPECT_EQ(fresh.minimumSize(), QSize(289, 90));
    EXPECT_EQ(fresh.GetSignalCount(), 0);
    int rows = 0, columns = 0;
    fresh.GetRowColoumn(rows, columns);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(fresh.GetWholeSize(), QSize(0, 0));
    const QImage img = Render(fresh);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(288, 89), QColor(Qt::black));
    for (int x = 1; x < 288; ++x)
        for (int y = 1; y < 89; ++y) ASSERT_EQ(img.pixelColor(x, y), kBack) << x << "," << y;
}

TEST_F(MosaicViewTest, ArrangementsPlaceTheCells) {
    view.SetMosaicSignal({P(1), P(2)});
    EXPECT_EQ(Rects(view), (QList<QRectF>{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}));
    EXPECT_EQ(view.GetWholeSize(), QSize(3840, 1080));
    view.SetMosaicWay(enMosaic2x1);  // moves the cells at once
    EXPECT_EQ(Rects(view), (QList<QRectF>{{0, 0, 1920, 1080}, {0, 1080, 1920, 1080}}));
    EXPECT_EQ(view.GetWholeSize(), QSize(1920, 2160));
    int rows = 0, columns = 0;
    view.GetRowColoumn(rows, columns);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 1);
    view.SetMosaicWay(enMosaic2x2);
    EXPECT_EQ(view.GetWholeSize(), QSize(1920, 2160));  // two signals: the left column
    // Four signals: top left, bottom left, top right, bottom right.
    view.SetMosaicSignal({P(1), P(2), P(3), P(4)});
    EXPECT_EQ(Rects(view), (QList<QRectF>{{0, 0, 1920, 1080},
                                          {0, 1080, 1920, 1080},
                                          {1920, 0, 1920, 1080},
                                          {1920, 1080, 1920, 1080}}));
    view.SetSignalSize(1280, 720);
    EXPECT_EQ(view.GetWholeSize(), QSize(2560, 1440));
    view.SetMosaicWay(CMosaicWay(7));
    EXPECT_EQ(Rects(view).first(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(view.GetWholeSize(), QSize(0, 0));
    EXPECT_EQ(view.GetMosaicInfo()[2].signalPos.slotNum, 3);
}

// Two side-by-side signals in 286 x 87: fitted by width, cells 143 x 80.4
// from (1, 3.3).
TEST_F(MosaicViewTest, SideBySideFitsByWidth) {
    view.SetMosaicSignal({P(1), P(2)});
    const QImage img = Render(view);
    EXPECT_TRUE(Near(img.pixelColor(50, 2), kBack));
    EXPECT_TRUE(Near(img.pixelColor(100, 70), kCell));
    EXPECT_TRUE(Near(img.pixelColor(250, 70), kCell));
    EXPECT_TRUE(Near(img.pixelColor(100, 86), kBack));
    EXPECT_EQ(img.pixelColor(144, 40), QColor(196, 222, 255));  // the line between the cells
}

// Four signals in 286 x 87: fitted by height, cells 77.3 x 43.5 from
// (65.7, 1), the numbers in the cells' top left corners.
// Before any size is given a signal is 64 x 64, side by side; the view is
// transparent around what it paints.
TEST_F(MosaicViewTest, ANewViewTakesSixtyFourPixelSignalsSideBySide) {
    CMosaicView fresh;
    EXPECT_EQ(fresh.styleSheet(), "QWidget{background:transparent;}");
    fresh.SetMosaicSignal({P(1), P(2)});
    EXPECT_EQ(Rects(fresh), (QList<QRectF>{QRectF(0, 0, 64, 64), QRectF(64, 0, 64, 64)}));
    EXPECT_EQ(fresh.GetWholeSize(), QSize(128, 64));
    EXPECT_EQ(fresh.GetMosaicInfo()[1].signalPos.slotNum, 2);
}

TEST_F(MosaicViewTest, TwoByTwoIsPaintedColumnByColumn) {
    view.SetMosaicWay(enMosaic2x2);
    view.SetMosaicSignal({P(1), P(2), P(3), P(4)});
    const QImage img = Render(view);
    EXPECT_TRUE(Near(img.pixelColor(60, 40), kBack));
    EXPECT_TRUE(Near(img.pixelColor(227, 40), kBack));
    for (QPoint cell : {QPoint(66, 1), QPoint(66, 45), QPoint(143, 1), QPoint(143, 45)})
        EXPECT_TRUE(Near(img.pixelColor(cell + QPoint(70, 36)), kCell)) << cell.x() << cell.y();
    const QRect number(69, 47, 10, 12);  // cell 2's number
    EXPECT_GT(Light(img, number), 5);
    view.SetShowNumber(false);
    EXPECT_EQ(Light(Render(view), number), 0);
}

TEST_F(MosaicViewTest, NarrowCellsKeepTheMinimumSize) {
    view.resize(289, 300);  // 286 x 297: two stacked signals fit by height, 264 wide
    view.SetMosaicWay(enMosaic2x1);
    view.SetSignalSize(64, 2048);  // 286 x 297 for 64 x 4096: a cell 4.6 wide
    view.SetMosaicSignal({P(1), P(2)});
    const QImage img = Render(view);
    // 60 wide, centred: x0 = (286 - 60) / 2 = 113.
    EXPECT_TRUE(Near(img.pixelColor(110, 150), kBack));
    EXPECT_TRUE(Near(img.pixelColor(120, 150), kCell));
    EXPECT_TRUE(Near(img.pixelColor(170, 150), kCell));
    EXPECT_TRUE(Near(img.pixelColor(176, 150), kBack));
}

// Two side-by-side 2048 x 64 signals in 286 x 87 fit by width only 4.5
// high: the cells are drawn 22 high instead, centred, y0 = (87 - 22) / 2.
TEST_F(MosaicViewTest, LowCellsKeepTheMinimumHeight) {
    view.SetSignalSize(2048, 64);
    view.SetMosaicSignal({P(1), P(2)});
    const QImage img = Render(view);
    EXPECT_TRUE(Near(img.pixelColor(100, 30), kBack));
    EXPECT_TRUE(Near(img.pixelColor(100, 36), kCell));
    EXPECT_TRUE(Near(img.pixelColor(100, 52), kCell));
    EXPECT_TRUE(Near(img.pixelColor(100, 57), kBack));
}

// Each cell carries the input's name in its middle, asked for at each paint.
TEST_F(MosaicViewTest, CellsShowTheInputNames) {
    class CNamed : public CFakeFeedstageLogic {
    public:
        QString name = "HDMI1";
        QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) override { return name; }
    } named;
    feedstage::g_pFeedstageLogic = &named;
    view.SetShowNumber(false);
    view.SetMosaicSignal({P(1), P(2)});
    const QRect middle(50, 35, 45, 16);  // around the centre of the left cell
    EXPECT_GT(Light(Render(view), middle), 5);
    named.name.clear();  // renamed to nothing: nothing drawn there
    EXPECT_EQ(Light(Render(view), middle), 0);
    feedstage::g_pFeedstageLogic = &logic;
}
