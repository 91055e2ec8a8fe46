// The rulers: tick steps, ticks and labels drawn, and the reference-line
// marks under the mouse.
#include <QMouseEvent>
#include <QPainter>

#include "FeedstageScaleDlg.h"
#include "FeedstageTestEnv.h"
#include "SplitLinePositonItem.h"

namespace {
// Reads back the ruler's painted buffer pixel by pixel and feeds the widget synthetic mouse
// events. The fixture makes one horizontal ruler for each test, and the helpers turn a buffer
// column into the list of rows in the tick colour, so that a tick's length is compared as a range
// of rows. The zoom, the scroll position and the selected line are set outside the ruler, so a
// test changes them first, has the ruler redraw, and only then looks at the buffer or the marks.
// The mouse tests collect the signalled positions in lists, which checks their order as well as
// their values.
const QRgb kTick = qRgb(149, 149, 149);

// Rows of a buffer column drawn in the tick colour.
QList<int> TickRows(const QImage& img, int x) {
    // The base line on row 13 has the tick colour too, so a column without a tick gives {13} and
    // not an empty list.
    QList<int> rows;
    for (int y = 0; y < CFeedstageScaleDlg::kThickness; ++y)
        if (img.pixel(x, y) == kTick) rows << y;
    return rows;
}
// Both ends are included: Range(13, 13) is one row, and from > to gives an empty list.
QList<int> Range(int from, int to) {
    QList<int> r;
    for (int i = from; i <= to; ++i) r << i;
    return r;
}
bool AnyTick(const QImage& img, QRect area) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (img.pixel(x, y) == kTick) return true;
    return false;
}
// Whether anything but the ground is drawn in the area (labels are smoothed).
bool Inked(const QImage& img, QRect area) {
    // QRect::right() and bottom() are the last column and row inside the rectangle, hence <= in
    // both loops.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (img.pixel(x, y) != qRgb(40, 40, 40)) return true;
    return false;
}

// sendEvent delivers before it returns, so the signals a press causes have already reached
// directly connected handlers when the caller goes on.
void Press(QWidget* w, Qt::MouseButton b, QPoint pt) {
    QMouseEvent e(QEvent::MouseButtonPress, pt, w->mapToGlobal(pt), b, b, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
void Move(QWidget* w, QPoint pt) {
    // A move is caused by no button, so the first button argument is NoButton; the held left
    // button goes in the second, which marks the move as a drag.
    QMouseEvent e(QEvent::MouseMove, pt, w->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
void Release(QWidget* w, QPoint pt) {
    // The left button caused the event but is no longer held, so the set of held buttons is empty.
    QMouseEvent e(QEvent::MouseButtonRelease, pt, w->mapToGlobal(pt), Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}  // namespace

class FeedstageRulerTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        GetProjectData()->SetCurrentSender(0);
        ruler = std::make_unique<CFeedstageScaleDlg>();
        ruler->setFixedHeight(CFeedstageScaleDlg::kThickness);
        ruler->resize(2000, CFeedstageScaleDlg::kThickness);
        ruler->show();
        // Lets pending show and resize events reach the ruler before a test looks at it.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The widget goes first, while what the base fixture set up is still there.
        ruler.reset();
        FeedstageTest::TearDown();
    }
    // The zoom has to be set before SetVertical, so that the returned buffer shows the new scale.
    QImage Drawn(float scale) {
        Zoom(scale);
        ruler->SetVertical(false);
        return ruler->Buffer().toImage();
    }
    std::unique_ptr<CFeedstageScaleDlg> ruler;
};

TEST(FeedstageRulerStep, SmallestStepSixPixelsApart) {
    // The step is the smallest one whose width on screen reaches the given pixels. At 0.5 a step
    // of 10 is 5 px, too narrow, so 20 (10 px) is taken; at 6.0 a step of 1 is exactly 6 px, which
    // is enough.
    const struct {
        float scale;
        int step;
    } cases[] = {{1.0f, 10}, {0.5f, 20},   {6.0f, 1},  {7.5f, 1},
                 {2.0f, 5},  {0.02f, 500}, {0.1f, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(CFeedstageScaleDlg::TickStep(c.scale, 6), c.step) << c.scale;
}

TEST_F(FeedstageRulerTest, TicksAndLabelsAtScaleOne) {
    const QImage img = Drawn(1.0f);
    ASSERT_EQ(img.height(), 14);
    EXPECT_EQ(TickRows(img, 200), Range(0, 13));       // a label tick every 100
    EXPECT_EQ(TickRows(img, 150), Range(9, 13));       // 5 px every 50
    EXPECT_EQ(TickRows(img, 160), Range(10, 13));      // 4 px every 10
    EXPECT_EQ(TickRows(img, 165), Range(13, 13));      // only the base line between
    EXPECT_TRUE(AnyTick(img, QRect(204, 0, 20, 11)));  // the label "200"
    // Columns 154 to 158 and rows 0 to 7 lie between the ticks at 150 and 160 and above the base
    // line, so only a label could put the tick colour there.
    EXPECT_FALSE(AnyTick(img, QRect(154, 0, 5, 8)));   // no label at 150
}

TEST_F(FeedstageRulerTest, HalfScaleLabelsEvery200) {
    // The tick step is 20 canvas pixels here, 10 on screen. Every tenth tick is labelled (canvas
    // 200, screen 100) and every fifth is medium (canvas 100, screen 50). Screen 95 is canvas 190,
    // between two ticks.
    const QImage img = Drawn(0.5f);
    for (int x : {0, 100, 200, 300}) EXPECT_EQ(TickRows(img, x), Range(0, 13)) << x;
    EXPECT_EQ(TickRows(img, 50), Range(9, 13));
    EXPECT_EQ(TickRows(img, 110), Range(10, 13));
    EXPECT_EQ(TickRows(img, 95), Range(13, 13));
}

TEST_F(FeedstageRulerTest, SixTimesZoomTicksEveryCanvasPixel) {
    // One canvas pixel is 6 px wide, so the step is 1 and the labelled ticks come every 10 steps,
    // 60 px apart.
    const QImage img = Drawn(6.0f);
    EXPECT_EQ(TickRows(img, 60), Range(0, 13));  // canvas 10
    EXPECT_EQ(TickRows(img, 30), Range(9, 13));  // canvas 5
    EXPECT_EQ(TickRows(img, 6), Range(10, 13));  // canvas 1
}

TEST_F(FeedstageRulerTest, DraggingAMarkStopsAtTheCanvasEdge) {
    Zoom(1.0f);
    ruler->SetSplitLinePos({1900});
    ruler->RefreshWindow();
    // A mark reaches from 5 px before its line to 4 px after it, over the full thickness. Both
    // corner points belong to the rectangle, so it is 10 px wide.
    ASSERT_EQ(ruler->MarkRects(), QList<QRect>{QRect(QPoint(1895, 0), QPoint(1904, 13))});
    QList<int> selected;
    QList<int> moved;
    QObject::connect(ruler.get(), &CFeedstageScaleDlg::SplitLineSelect,
                     [&](int, bool hori, int pos) {
                         EXPECT_FALSE(hori);  // a horizontal ruler reports vertical lines
                         selected << pos;
                     });
    QObject::connect(ruler.get(), &CFeedstageScaleDlg::MoveSplitLine, [&](int i) { moved << i; });
    Press(ruler.get(), Qt::LeftButton, QPoint(1900, 5));
    Move(ruler.get(), QPoint(1950, 5));
    Move(ruler.get(), QPoint(2300, 5));
    Release(ruler.get(), QPoint(2300, 5));
    // The press reports the line where it stands. The first move would give 1950 and is held at
    // 1920, as is the one to 2300. The release adds no position; it reports the index of the moved
    // line instead.
    EXPECT_EQ(selected, (QList<int>{1900, 1920, 1920}));
    EXPECT_EQ(moved, QList<int>{0});
}

TEST_F(FeedstageRulerTest, APressBetweenMarksSelectsNothing) {
    Zoom(1.0f);
    ruler->SetSplitLinePos({100, 300});
    ruler->RefreshWindow();
    QList<int> selected, moved;
    QObject::connect(ruler.get(), &CFeedstageScaleDlg::SplitLineSelect,
                     [&](int, bool, int pos) { selected << pos; });
    QObject::connect(ruler.get(), &CFeedstageScaleDlg::MoveSplitLine, [&](int i) { moved << i; });
    Press(ruler.get(), Qt::LeftButton, QPoint(200, 5));
    Move(ruler.get(), QPoint(250, 5));  // nothing selected: no drag
    Release(ruler.get(), QPoint(250, 5));
    // A miss is still signalled, with -1 as position on the press and -1 as index on the release,
    // so a receiver has to accept -1. The move in between adds nothing.
    EXPECT_EQ(selected, QList<int>{-1});
    EXPECT_EQ(moved, QList<int>{-1});

    // With the marks switched off nothing reacts.
    ruler->SetShowSplitLine(false);
    ruler->RefreshWindow();
    EXPECT_TRUE(ruler->MarkRects().isEmpty());
    // Position 100 was on a mark before the switch. Any signal now would append a second entry to
    // the lists.
    Press(ruler.get(), Qt::LeftButton, QPoint(100, 5));
    Release(ruler.get(), QPoint(100, 5));
    EXPECT_EQ(selected, QList<int>{-1});
    EXPECT_EQ(moved, QList<int>{-1});
}

TEST_F(FeedstageRulerTest, OnlyTheLinesOfItsOwnDirectionAreHighlighted) {
    data->UpdateSenderLayerInfos(0);            // the sender's line record
    data->SetSelectSplitLine(0, 0, true, 300);  // a horizontal line
    ruler->RefreshWindow();
    EXPECT_EQ(ruler->SelectPos(), -1);
    // Same position as before, only the direction flag differs, so the flag alone decides whether
    // this ruler takes the line up.
    data->SetSelectSplitLine(0, 0, false, 300);
    ruler->RefreshWindow();
    EXPECT_EQ(ruler->SelectPos(), 300);
}

TEST_F(FeedstageTest, LineLabelsKeepTheirScreenSize) {
    // The size is 9 divided by the scale, cut to a whole number: 9 / 0.5 = 18, and 9 / 2 = 4.5
    // becomes 4.
    EXPECT_EQ(CSplitLinePositonItem::PointSize(0.5f), 18);
    EXPECT_EQ(CSplitLinePositonItem::PointSize(2.0f), 4);
    EXPECT_EQ(CSplitLinePositonItem::PointSize(1.0f), 9);
    for (const auto& c : {std::make_pair(0.5f, 18), std::make_pair(2.0f, 4)}) {
        Zoom(c.first);
        CSplitLinePositonItem item("540", true);
        item.setRect(0, 0, 60, 30);
        QImage img(80, 40, QImage::Format_ARGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        item.paint(&p, nullptr, nullptr);
        // The font and pen are read after paint() returns, so the test relies on paint() leaving
        // them set on the painter.
        EXPECT_EQ(p.font().pointSize(), c.second);
        EXPECT_EQ(p.pen().color(), QColor(255, 255, 255));
        p.end();
        // The bounding rectangle is the item's rectangle grown by 8 on each side: 60 + 16 = 76 and
        // 30 + 16 = 46.
        EXPECT_EQ(item.boundingRect(), QRectF(-8, -8, 76, 46));
    }
    // Item data 16 draws the label highlighted.
    CSplitLinePositonItem item("540", false);
    item.setRect(0, 0, 60, 30);
    item.setData(16, true);
    QImage img(80, 40, QImage::Format_ARGB32);
    QPainter p(&img);
    item.paint(&p, nullptr, nullptr);
    EXPECT_EQ(p.pen().color(), QColor(25, 64, 161));
}

TEST_F(FeedstageRulerTest, ScrolledTicksStartAtTheViewAndSkipNegativePositions) {
    Zoom(1.0f);
    // From here column x of the buffer shows canvas position 250 + x.
    GetRuntimeData()->GetDesignBackground()->SetViewStartPt(QPoint(250, 0), false, QSize());
    ruler->SetVertical(false);
    QImage img = ruler->Buffer().toImage();
    EXPECT_EQ(TickRows(img, 0), Range(9, 13));    // canvas 250
    EXPECT_EQ(TickRows(img, 10), Range(10, 13));  // canvas 260
    EXPECT_EQ(TickRows(img, 50), Range(0, 13));   // canvas 300, labelled
    EXPECT_EQ(TickRows(img, 100), Range(9, 13));  // canvas 350

    // Label 100 would start at -1 when scrolled by 105; a tick before the
    // ruler's start is not drawn at all, label included.
    GetRuntimeData()->GetDesignBackground()->SetViewStartPt(QPoint(105, 0), false, QSize());
    ruler->RefreshWindow();
    img = ruler->Buffer().toImage();
    // Tick 100 would fall at 100 - 105 = -5 and its label 4 further on. Columns 0 to 3 and rows 0
    // to 8 would catch the rest of that label, but touch neither the tick at column 5 nor the base
    // line.
    EXPECT_FALSE(Inked(img, QRect(0, 0, 4, 9)));
    EXPECT_EQ(TickRows(img, 5), Range(10, 13));  // canvas 110
}

TEST_F(FeedstageRulerTest, AVerticalRulerDrawsAcrossAndLabelsDownwards) {
    // The fixture's ruler is horizontal, so this test builds its own; as a local it is gone before
    // TearDown runs.
    CFeedstageScaleDlg v;
    v.SetVertical(true);
    v.setFixedWidth(CFeedstageScaleDlg::kThickness);
    v.resize(CFeedstageScaleDlg::kThickness, 2000);
    v.show();
    QCoreApplication::processEvents();
    Zoom(1.0f);
    v.RefreshWindow();
    const QImage img = v.Buffer().toImage();
    // The buffer's length does not follow the widget, which is only 2000 high.
    ASSERT_EQ(img.size(), QSize(14, 16384));
    // The counterpart of TickRows: here a tick runs across, so its columns are collected on one
    // row.
    const auto cols = [&](int y) {
        QList<int> c;
        for (int x = 0; x < CFeedstageScaleDlg::kThickness; ++x)
            if (img.pixel(x, y) == kTick) c << x;
        return c;
    };
    EXPECT_EQ(cols(200), Range(0, 13));
    EXPECT_EQ(cols(150), Range(9, 13));
    EXPECT_EQ(cols(160), Range(10, 13));
    EXPECT_EQ(cols(165), Range(13, 13));  // the base line alone
    // "200" reading downwards beside the ticks, from 4 past its tick;
    // nothing written at 150 or just before 200.
    EXPECT_TRUE(Inked(img, QRect(1, 204, 9, 20)));
    EXPECT_FALSE(Inked(img, QRect(0, 151, 9, 8)));
    EXPECT_FALSE(Inked(img, QRect(0, 185, 9, 15)));
}

TEST_F(FeedstageRulerTest, ARightClickOnAMarkSelectsItAndOpensTheMenu) {
    data->UpdateSenderLayerInfos(0);  // the sender's line record
    Zoom(1.0f);
    ruler->SetSplitLinePos({100, 300});
    ruler->RefreshWindow();
    QList<int> selected, menus;
    QObject::connect(ruler.get(), &CFeedstageScaleDlg::SplitLineSelect,
                     [&](int, bool, int pos) { selected << pos; });
    QObject::connect(ruler.get(), &CFeedstageScaleDlg::OpenSplitLineRightMenu,
                     [&](QPoint global, bool hori, int index) {
                         EXPECT_FALSE(hori);
                         EXPECT_EQ(global, ruler->mapToGlobal(QPoint(304, 5)));
                         menus << index;
                     });
    Press(ruler.get(), Qt::RightButton, QPoint(304, 5));  // the mark's right edge
    EXPECT_EQ(menus, QList<int>{1});
    // A right click on a mark sends no SplitLineSelect. The selection goes into the shared data,
    // and the host is asked for a refresh with bit 0x4000.
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(ruler->SelectPos(), 300);
    EXPECT_TRUE(host.Masks().contains(0x4000u));
    // Both start with values the call must replace, so the checks below show that it wrote them.
    bool hori = true;
    int pos = -1;
    ASSERT_TRUE(data->GetSelectSplitLine(0, 0, hori, pos));
    EXPECT_FALSE(hori);
    EXPECT_EQ(pos, 300);

    // Emptied so that the last check sees only refreshes caused by the second click.
    host.refreshes.clear();
    Press(ruler.get(), Qt::RightButton, QPoint(305, 5));  // just past it
    EXPECT_EQ(menus, QList<int>{1});
    EXPECT_EQ(selected, QList<int>{-1});
    EXPECT_EQ(ruler->SelectPos(), -1);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

// A drag to the left at a zoom lands on the whole part of the new position,
// not one pixel to its right.
TEST_F(FeedstageRulerTest, DraggedPositionIsTheWholePartOfTheCanvasPosition) {
    Zoom(2.0f);
    ruler->SetSplitLinePos({100});
    ruler->RefreshWindow();
    QList<int> selected;
    QObject::connect(ruler.get(), &CFeedstageScaleDlg::SplitLineSelect,
                     [&](int, bool, int pos) { selected << pos; });
    // At zoom 2 the line at canvas 100 lies at pixel 200, so the press hits its mark.
    Press(ruler.get(), Qt::LeftButton, QPoint(200, 5));
    Move(ruler.get(), QPoint(195, 5));  // 100 - 2.5
    Move(ruler.get(), QPoint(205, 5));  // 100 + 2.5
    Move(ruler.get(), QPoint(0, 5));    // past the canvas start
    // The sum is cut, not the offset: 100 - 2.5 = 97.5 gives 97, while cutting -2.5 to -2 first
    // would give 98.
    EXPECT_EQ(selected, (QList<int>{100, 97, 102, 0}));
}
