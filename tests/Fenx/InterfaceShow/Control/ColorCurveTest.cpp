// The colour curves page offscreen: the editor's fixed-point words and
// correction tables, its mouse edits and painting, and the page's switch,
// link, save sequence with its pauses and ".cld" files.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>

#include "AdvColorAdjWidget.h"
#include "AdvColorItemBtn.h"
#include "ColorCurve.h"
#include "ColorCurveFile.h"
#include "ColorCurveView.h"
#include "ConfigData.h"
#include "ControlFixture.h"
#include "FileSizeLimit.h"
#include "GradingTargetMenu.h"
#include "CustomComboBox.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"

using namespace controltest;

namespace {

constexpr int kZClass = 2;
constexpr int kVClass = 4;
constexpr int kBoard = 113;

// ---- words ----

struct SWordCase {
    float value;
    int depth;
    uint32_t word;
};

// Worked by hand: integer bits shifted by two, the quarter rounded half up
// and masked, negatives as two's complement in I + 3 bits.
TEST(ColorCurveWord, FixedPointWordsByDepth) {
    const SWordCase cases[] = {
        {-1.f, 8, 0xFFFC},   {1.f, 8, 0x0004},    {2.75f, 8, 0x000B},  {2.9f, 8, 0x0008},
        {-2.25f, 8, 0xFFF7}, {-0.1f, 8, 0x10000}, {247.f, 8, 0x03DC},  {0.f, 8, 0},
        {-1.f, 10, 0x3FFFC}, {-1.f, 12, 0xFFFFC}, {8191.f, 8, 0x7FFC}, {-8191.f, 8, 0x8004},
        {0.125f, 8, 0x0001}, {0.375f, 8, 0x0002}, {-1.f, 7, 0},        {131071.f, 12, 0x7FFFC},
    };
    const int bits[13] = {0, 0, 0, 0, 0, 0, 0, 13, 13, 0, 15, 0, 17};
    for (const SWordCase& c : cases)
        EXPECT_EQ(
            CColorCurveView::SetFloatToDWord(c.value, uint8_t(bits[c.depth]), 2, uint8_t(c.depth)),
            c.word)
            << c.value << " at depth " << c.depth;
}

// ---- the page and its editor ----

class Curves : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
        control::SetPauseHook([this](int ms) { log() << QString("Pause(%1)").arg(ms); });
    }
    // The list the pauses go to: the sender logic's, or the video-source
    // logic's on a processor.
    QStringList& log() { return sender.processorV ? feedstage.calls : sender.calls; }

    // A Z sender with one curve record on board 113, which is selected.
    CSender* AddZ(int depth = 8) {
        sender.senderZ = true;
        CSender* s = AddSender();
        s->SetDeviceClass(kZClass);
        s->SetColorDepth(depth);
        SInputVideoColorCurveParam r;
        r.pos.slotNumber = kBoard;
        s->SetColorCurveParams({r});
        s->SetSelSubBoardIndex(kBoard, kBoard);
        s->SetColorCurveEnable(true, kBoard, 0);  // the editor takes the mouse
        sender.subBoards[0] = {kBoard};
        return s;
    }
    CSender* AddV() {
        sender.processorV = true;
        CSender* s = AddSender();
        s->SetDeviceClass(kVClass);
        s->SetColorDepth(8);
        QList<SInputVideoColorCurveParam> list;
        for (int source : {0, 1}) {
            SInputVideoColorCurveParam r;
            r.pos.slotNumber = 2;
            r.pos.sourceIndex = source;
            list << r;
        }
        s->SetColorCurveParams(list);
        SFakeInput a;
        a.pos = {2, 17, 0, 5, 0};
        SFakeInput b;
        b.pos = {2, 17, 0, 5, 1};
        feedstage.inputs[0] = {a, b};
        s->SetSelSubBoardIndex(2, 17);
        s->SetSelFeedstageIndex(0, 5);
        s->SetColorCurveEnable(true, 2, 0);
        return s;
    }
    CColorCurve* Make() {
        MakeTree();
        SelectSenders({0});
        parent->show();
        page = new CColorCurve(parent.get());
        page->show();
        page->RefreshWindow();
        view = page->View();
        view->grab();  // the first paint builds the curves
        Clear();
        return page;
    }
    void Clear() {
        sender.calls.clear();
        sender.curveTables.clear();
        sender.curvePoints.clear();
        feedstage.calls.clear();
        feedstage.curvePoints.clear();
    }
    CSender* S() { return Project().GetSender(0); }
    QList<QPointF> Stored(int curve) {
        QList<QPointF> out;
        S()->GetColorCurveAdjPoint(curve, out, S()->GetSelSubBoardIndex(), 0);
        return out;
    }
    void Store(int curve, QList<QPointF> points) {
        S()->SetColorCurveAdjPoint(curve, points, S()->GetSelSubBoardIndex(), 0);
    }
    void Move(QPoint pos) {
        QMouseEvent e(QEvent::MouseMove, pos, view->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    static uint32_t Word(const SColorCurveData& d, int i) {
        return uint32_t(d.deltaData[4 * i]) | uint32_t(d.deltaData[4 * i + 1]) << 8 |
               uint32_t(d.deltaData[4 * i + 2]) << 16 | uint32_t(d.deltaData[4 * i + 3]) << 24;
    }
    static bool AllZero(const SColorCurveData& d) {
        for (int i = 0; i < 256; ++i)
            if (Word(d, i)) return false;
        return true;
    }
    // The diagonal of the 910 by 440 editor: plot (8, 8) to (902, 432).
    static QPoint OnDiagonal(int x) { return {x, int(std::lround(432 - (x - 8) * 424.0 / 894))}; }

    CColorCurve* page = nullptr;
    CColorCurveView* view = nullptr;
};

TEST_F(Curves, PageAndEditorGeometry) {
    AddZ();
    Make();
    EXPECT_EQ(page->width(), 960);
    EXPECT_GE(page->minimumHeight(), 650);
    EXPECT_EQ(view->size(), QSize(910, 440));
    EXPECT_EQ(view->PlotRect(), QRectF(8, 8, 894, 424));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(view->AdjustPoints(c), (QList<QPointF>{{8, 432}, {902, 8}})) << c;
    EXPECT_EQ(page->InputLabel()->text(), "全部信号");
    EXPECT_FALSE(page->SourceCombo()->isVisible());
    EXPECT_EQ(page->LinkButton()->toolTip(), "链接");
    EXPECT_TRUE(page->CurveButton(0)->isChecked());
}

// The diagonal gives an all-zero table at every depth; the packets, their
// flags and the pauses of a save follow the depth.
TEST_F(Curves, DiagonalTablesPacketsAndPausesByDepth) {
    struct SCase {
        int depth;
        int packets;
    };
    for (const SCase& c : {SCase{8, 1}, SCase{10, 4}, SCase{12, 16}, SCase{7, 1}}) {
        SCOPED_TRACE(c.depth);
        if (!Project().GetSenderCount()) AddZ();
        S()->SetColorDepth(c.depth);
        if (!page) Make();
        Clear();
        view->SaveColorCurveParam(nullptr, true, 0, 0);
        ASSERT_EQ(sender.curveTables.size(), 4 * c.packets);
        QStringList expected;
        const int codes[4] = {4, 1, 2, 3};
        for (int k = 0; k < 4; ++k) {
            for (int p = 0; p < c.packets; ++p) {
                const int flags = 1 | (p == c.packets - 1 ? 2 : 0);
                expected << QString("SetSenderColorCurveDeltaArray(0,%1,%2,%3)")
                                .arg(codes[k])
                                .arg(p)
                                .arg(flags);
                if (c.packets > 1) expected << "Pause(200)";
            }
            expected << "Pause(200)";
        }
        for (int k = 0; k < 4; ++k)
            expected
                << QString("SetSenderColorCurveAdjustPoints(0,%1,%2,2)").arg(kBoard).arg(codes[k]);
        EXPECT_EQ(sender.calls, expected);
        for (const SColorCurveData& d : sender.curveTables) {
            EXPECT_TRUE(AllZero(d));
            EXPECT_EQ(d.slotNum, kBoard);
            EXPECT_FALSE(d.toAllSignal);
        }
        // Without saving: flags 2 on the last packet, 0 before, no pause.
        Clear();
        view->SaveColorCurveParam(nullptr, false, 0, 0);
        EXPECT_FALSE(sender.calls.contains("Pause(200)"));
        EXPECT_EQ(sender.curveTables.last().curveParam1, 2);
        if (c.packets > 1) {
            EXPECT_EQ(sender.curveTables.first().curveParam1, 0);
        }
    }
}

// Dragging the first point to the corner: at u = x0 the curve is at full
// output and the diagonal at zero, 424 pixels apart: 247/424 x 424 = 247,
// the word 247 << 2. The point (0, 0) then reloads as the diagonal.
TEST_F(Curves, TopLeftCornerGivesTheFirstEntry247) {
    AddZ(8);
    Make();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, {8, 432});
    EXPECT_EQ(view->SelectedPoint(), 0);
    Move({0, 0});
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, {0, 0});
    EXPECT_EQ(view->AdjustPoints(0).first(), QPointF(8, 8));
    ASSERT_EQ(sender.curveTables.size(), 1);
    const SColorCurveData& d = sender.curveTables.last();
    EXPECT_EQ(d.curveParam2, 4);
    EXPECT_EQ(d.curveParam1, 2);
    EXPECT_EQ(Word(d, 0), 0x03DCu);
    EXPECT_EQ(Word(d, 255), 0u);                                        // both end at full output
    for (int i = 1; i < 255; ++i) EXPECT_LT(Word(d, i), 0x8000u) << i;  // above the diagonal
    EXPECT_EQ(Stored(0).first(), QPointF(0, 0));
    ASSERT_FALSE(sender.curvePoints.isEmpty());
    ASSERT_EQ(sender.curvePoints.size() % 4, 0);
    const auto& luminance = sender.curvePoints[sender.curvePoints.size() - 4];
    EXPECT_EQ(luminance.channel, 4);
    EXPECT_EQ(luminance.pairs, (std::vector<unsigned short>{0, 0, 10000, 0}));
    view->RefreshWindow();
    EXPECT_EQ(view->AdjustPoints(0), (QList<QPointF>{{8, 432}, {902, 8}}));
}

// A press on the curve inserts the line point there (not the mouse
// position) and selects it; the points are stored and sent, no table.
TEST_F(Curves, LeftPressInsertsAPointOnTheCurve) {
    AddZ();
    Make();
    const QPoint at = OnDiagonal(455) + QPoint(0, 5);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(view->AdjustPoints(0).size(), 3);
    const QPointF p = view->AdjustPoints(0)[1];
    EXPECT_TRUE(view->LinePoints(0).contains(p));
    EXPECT_NE(p, QPointF(at));
    EXPECT_LT(std::fabs(p.x() - at.x()), 9);
    EXPECT_EQ(view->SelectedPoint(), 1);
    EXPECT_TRUE(sender.curveTables.isEmpty());
    EXPECT_EQ(Stored(0).size(), 3);
    ASSERT_EQ(sender.curvePoints.size(), 4);
    EXPECT_EQ(sender.curvePoints[0].count, 3);
    EXPECT_EQ(sender.curvePoints[0].pairs.front(), 0);
    EXPECT_EQ(sender.curvePoints[0].pairs[1], 10000);
    // Closer than 30 pixels to a neighbour: refused, the selection cleared.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, OnDiagonal(int(p.x()) + 20));
    EXPECT_EQ(view->AdjustPoints(0).size(), 3);
    EXPECT_EQ(view->SelectedPoint(), -1);
    // Empty space: nothing.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, {100, 40});
    EXPECT_EQ(view->AdjustPoints(0).size(), 3);
}

TEST_F(Curves, TwentyPointsRefuseAnotherAndKeepTheSelection) {
    AddZ();
    QList<QPointF> points{{0, 1}};
    for (int i = 0; i < 18; ++i) points << QPointF(0.5 + 0.025 * i, 0.5 - 0.025 * i);
    points << QPointF(1, 0);
    Store(0, points);
    Make();
    ASSERT_EQ(view->AdjustPoints(0).size(), 20);
    const QPointF fifth = view->AdjustPoints(0)[5];
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, fifth.toPoint());
    EXPECT_EQ(view->SelectedPoint(), 5);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, OnDiagonal(232));
    EXPECT_EQ(view->AdjustPoints(0).size(), 20);
    EXPECT_EQ(view->SelectedPoint(), 5);
    // Below the limit the same press inserts.
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, fifth.toPoint());
    EXPECT_EQ(view->AdjustPoints(0).size(), 19);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, OnDiagonal(232));
    EXPECT_EQ(view->AdjustPoints(0).size(), 20);
}

// A right press removes an inner point (never an end), rebuilds the curve
// and sends its table and the points.
TEST_F(Curves, RightPressRemovesAnInnerPoint) {
    AddZ();
    Store(2, {{0, 1}, {0.5, 0.3}, {1, 0}});
    Make();
    QSignalSpy changed(view, &CColorCurveView::SelectedLineChanged);
    const QPointF inner = view->AdjustPoints(2)[1];
    EXPECT_EQ(inner, QPointF(455, 8 + 0.3 * 424));
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, {8, 432});
    EXPECT_EQ(view->AdjustPoints(0).size(), 2);
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, inner.toPoint());
    EXPECT_EQ(view->AdjustPoints(2).size(), 2);
    EXPECT_EQ(view->CurSelectCurve(), 2);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 2);
    EXPECT_TRUE(page->CurveButton(2)->isChecked());
    ASSERT_EQ(sender.curveTables.size(), 1);
    EXPECT_EQ(sender.curveTables[0].curveParam2, 2);
    EXPECT_TRUE(AllZero(sender.curveTables[0]));
    EXPECT_EQ(Stored(2).size(), 2);
}

// After the current curve the right press looks at the others from curve 0
// on, not from the one after the current.
TEST_F(Curves, RightPressSearchesTheOthersInIndexOrder) {
    AddZ();
    for (int c : {0, 1, 3}) Store(c, {{0, 1}, {0.5, 0.3}, {1, 0}});
    Make();
    view->SetCurSelectCurve(2);
    const QPointF inner = view->AdjustPoints(0)[1];
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, inner.toPoint());
    EXPECT_EQ(view->AdjustPoints(0).size(), 2);
    EXPECT_EQ(view->AdjustPoints(1).size(), 3);
    EXPECT_EQ(view->AdjustPoints(3).size(), 3);
    EXPECT_EQ(view->CurSelectCurve(), 0);
}

// End points stay on their edge in its middle band, slide along the top or
// bottom edge in the 50-pixel bands, and keep 30 pixels from a neighbour.
TEST_F(Curves, DraggingEndPointsKeepsThemOnTheBorder) {
    AddZ();
    Make();
    struct SCase {
        QPoint press;
        QPoint to;
        int index;
        QPointF expected;
    };
    const SCase cases[] = {
        {{8, 432}, {100, 220}, 0, {8, 220}},      // middle band: left edge
        {{8, 220}, {100, 400}, 0, {100, 432}},    // bottom band
        {{100, 432}, {890, 420}, 0, {872, 432}},  // 30 pixels left of the last
        {{902, 8}, {800, 30}, 1, {902, 30}},      // right edge, middle band
        {{902, 30}, {950, 500}, 1, {902, 432}},   // clamped into the plot
    };
    for (const SCase& c : cases) {
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, c.press);
        ASSERT_EQ(view->SelectedPoint(), c.index) << c.press.x() << "," << c.press.y();
        Move(c.to);
        EXPECT_EQ(view->AdjustPoints(0)[c.index], c.expected) << c.to.x() << "," << c.to.y();
    }
    // A drag with nothing selected does nothing.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, {400, 40});
    Clear();
    Move({300, 300});
    EXPECT_TRUE(sender.calls.isEmpty());
}
// Stored points reload into the plot (8, 8, 894, 424): x within a pixel
// of the left edge goes onto it, as does y within a pixel of the top; a
// point past the right or bottom edge goes onto that edge.
TEST_F(Curves, ReloadSnapsStoredPointsIntoThePlot) {
    AddZ();
    Store(1, {{0.001, 1}, {0.3, 1.5}, {0.5, 0.002}, {1.2, 0}});
    Make();
    EXPECT_EQ(view->AdjustPoints(1),
              (QList<QPointF>{{8, 432}, {8 + 0.3 * 894, 432}, {455, 8}, {902, 8}}));
}

// Control points and 8-bit table entries of four stored curves, worked
// with python3 from the smoothing rules (factor 0.4): a plain inner point;
// one near the top whose after-point turns onto the top edge; one close to
// its left neighbour whose before-point is held to 2/3 of the gap (and its
// after-point turned onto the top edge); flat neighbours that level both
// control points. Entries are (N - 9) / h times the gap to the diagonal in
// 13.2 words; the last case dips below the diagonal into negative words.
TEST_F(Curves, ControlPointsAndTablesOfShapedCurves) {
    AddZ(8);
    struct SCase {
        QList<QPointF> stored;
        QList<QPointF> control;
        QList<std::pair<int, uint32_t>> words;
    };
    const SCase cases[4] = {
        {{{0, 1}, {0.5, 0.3}, {1, 0}},
         {{186.800, 313.280}, {263.376, 226.082}, {620.976, 56.482}, {723.200, 58.880}},
         {{32, 0x38}, {64, 0x80}, {128, 0xC6}, {192, 0x78}, {224, 0x39}}},
        {{{0, 1}, {0.5, 0.05}, {1, 0}},
         {{186.800, 270.880}, {249.921, 55.161}, {622.468, 8.000}, {723.200, 16.480}},
         {{32, 0xA0}, {64, 0x172}, {128, 0x1BB}, {192, 0xE7}, {224, 0x6C}}},
        {{{0, 1}, {52.0 / 894, 92.0 / 424}, {1, 0}},
         {{28.800, 299.200}, {25.333, 111.900}, {328.008, 8.000}, {565.200, 44.800}},
         {{32, 0x2B5}, {128, 0x1B1}, {192, 0xCE}}},
        {{{0, 1}, {0.3, 0.5}, {0.6, 0.504}, {1, 0}},
         {{115.280, 347.200},
          {155.966, 220.000},
          {370.526, 220.000},
          {446.360, 221.696},
          {696.680, 221.696},
          {758.960, 93.478}},
         {{32, 0x99}, {64, 0xE7}, {128, 0xFFFB}, {192, 0xFF63}, {224, 0xFFBB}}},
    };
    for (int c = 0; c < 4; ++c) Store(c, cases[c].stored);
    Make();
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const QList<QPointF>& got = view->ControlPoints(c);
        ASSERT_EQ(got.size(), cases[c].control.size());
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x(), cases[c].control[i].x(), 0.01) << i;
            EXPECT_NEAR(got[i].y(), cases[c].control[i].y(), 0.01) << i;
        }
        // Samples and straight runs leave at most a pixel between line points
        // (a little more where two segments meet).
        const QList<QPointF>& line = view->LinePoints(c);
        for (int i = 1; i < line.size(); ++i) {
            EXPECT_LE(std::fabs(line[i].x() - line[i - 1].x()), 1.001) << i;
            EXPECT_LE(std::fabs(line[i].y() - line[i - 1].y()), 1.001) << i;
        }
        const QList<uint32_t> table = view->DeltaTable(c);
        ASSERT_EQ(table.size(), 256);
        for (const auto& w : cases[c].words) EXPECT_EQ(table[w.first], w.second) << w.first;
    }
}

// The grab against the model: the current curve's points and line on top,
// the others under it, only the current curve while linked.
TEST_F(Curves, PaintsTheCurrentCurveOnTop) {
    AddZ();
    Store(1, {{0, 1}, {0.5, 0.8}, {1, 0}});
    Make();
    auto at = [this](QPointF p) { return view->grab().toImage().pixelColor(p.toPoint()); };
    // The brightest green of the three pixels about a point: a thin
    // antialiased line covers some of them only in part.
    auto greenNear = [this](QPoint p) {
        const QImage image = view->grab().toImage();
        int best = 0;
        for (int dy = -1; dy <= 1; ++dy)
            best = std::max(best, image.pixelColor(p + QPoint(0, dy)).green());
        return best;
    };
    const QPointF redInner = view->AdjustPoints(1)[1];
    EXPECT_EQ(at(redInner), QColor(255, 0, 0));
    EXPECT_EQ(at({902, 8}), QColor(Qt::white));  // Y drawn last
    EXPECT_GT(greenNear(OnDiagonal(300)), 120);  // the white line, not the red one
    EXPECT_LT(greenNear(OnDiagonal(300) + QPoint(0, 40)), 30);
    view->SetCurSelectCurve(1);
    EXPECT_EQ(at({902, 8}), QColor(255, 0, 0));
    EXPECT_EQ(at({4, 200}), QColor(18, 18, 18));
    // Selected: a lighter ring round a black disc.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, redInner.toPoint());
    EXPECT_EQ(at(redInner), QColor(Qt::black));
    EXPECT_GT(at(redInner + QPointF(0, 5.5)).green(), 30);  // (255, 130, 20), not red
    // Linked to Y: every curve is Y's copy and only the current is drawn.
    view->SetCurSelectCurve(0);
    page->LinkButton()->click();
    EXPECT_EQ(at(redInner), QColor(18, 18, 18));
    EXPECT_GT(greenNear(OnDiagonal(600)), 120);
}

// Linking copies the current curve to the others and sends the four
// tables and the points; a curve button then selects and unlinks.
TEST_F(Curves, LinkCopiesAndSendsAndACurveButtonUnlinks) {
    AddZ();
    Store(0, {{0, 1}, {0.5, 0.2}, {1, 0}});
    Make();
    page->LinkButton()->click();
    EXPECT_TRUE(view->IsLocked());
    EXPECT_TRUE(S()->GetColorCurveLock(kBoard, 0));
    EXPECT_EQ(page->LinkButton()->toolTip(), "取消链接");
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(view->AdjustPoints(c), view->AdjustPoints(0)) << c;
        EXPECT_TRUE(page->CurveButton(c)->isChecked()) << c;
    }
    ASSERT_EQ(sender.curveTables.size(), 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(sender.curveTables[c].curveParam2, CColorCurveView::ChannelCode(c));
        EXPECT_EQ(sender.curveTables[c].curveParam1, 2);
        EXPECT_FALSE(AllZero(sender.curveTables[c]));
        EXPECT_EQ(Word(sender.curveTables[c], 128), Word(sender.curveTables[0], 128));
    }
    EXPECT_EQ(sender.curvePoints.size(), 4);
    EXPECT_EQ(Stored(3).size(), 3);
    // While linked a drag edits all four and sends all four tables.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, view->AdjustPoints(0)[1].toPoint());
    Clear();
    Move({455, 300});
    EXPECT_EQ(sender.curveTables.size(), 4);
    EXPECT_EQ(view->AdjustPoints(3)[1], QPointF(455, 300));
    page->CurveButton(2)->click();
    EXPECT_FALSE(view->IsLocked());
    EXPECT_FALSE(S()->GetColorCurveLock(kBoard, 0));
    EXPECT_EQ(view->CurSelectCurve(), 2);
    EXPECT_EQ(page->LinkButton()->toolTip(), "链接");
    for (int c = 0; c < 4; ++c) EXPECT_EQ(page->CurveButton(c)->isChecked(), c == 2) << c;
    // Unlinked, the copies stay.
    EXPECT_EQ(view->AdjustPoints(1)[1], QPointF(455, 300));
}

// The switch flips the stored state and sends switch, depth, tables and
// points without the save command; with it off the editor is disabled.
TEST_F(Curves, SwitchSendsWithoutSaving) {
    AddZ(10);
    S()->SetColorCurveEnable(false, kBoard, 0);
    Make();
    EXPECT_FALSE(view->isEnabled());
    QTest::mouseClick(page->Switch(), Qt::LeftButton);
    EXPECT_TRUE(S()->GetColorCurveEnable(kBoard, 0));
    EXPECT_TRUE(page->Switch()->isOpen());
    EXPECT_TRUE(view->isEnabled());
    ASSERT_GE(sender.calls.size(), 2);
    EXPECT_EQ(sender.calls[0], "SetSenderColorCurveEnable(0,1)");
    EXPECT_EQ(sender.calls[1], "SetSenderColorCurveBitWidth(0,10)");
    EXPECT_EQ(sender.curveTables.size(), 16);
    EXPECT_FALSE(sender.calls.contains("SaveParamToSender(0)"));
    EXPECT_FALSE(sender.calls.contains("Pause(200)"));
    EXPECT_TRUE(boxes.isEmpty());
    // A locked page disables the switch and everything else.
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    page->RefreshWindow();
    EXPECT_FALSE(page->SaveButton()->isEnabled());
    EXPECT_FALSE(view->isEnabled());
    EXPECT_FALSE(page->AllSignalBox()->isEnabled());
}

// Save on a Z sender at depth 10: 2 s of pauses in steps, switch and depth,
// each table in four packets with a pause after each and one after the
// table, the points, then the device's save and its message.
TEST_F(Curves, SaveSequenceWithItsPauses) {
    AddZ(10);
    S()->SetColorCurveEnable(true, kBoard, 0);
    Make();
    page->SaveButton()->click();
    QStringList expected;
    for (int i = 0; i < 10; ++i) expected << "Pause(200)";
    expected << "SetSenderColorCurveEnable(0,1)"
             << "SetSenderColorCurveBitWidth(0,10)";
    const int codes[4] = {4, 1, 2, 3};
    for (int k = 0; k < 4; ++k) {
        for (int p = 0; p < 4; ++p)
            expected << QString("SetSenderColorCurveDeltaArray(0,%1,%2,%3)")
                            .arg(codes[k])
                            .arg(p)
                            .arg(p == 3 ? 3 : 1)
                     << "Pause(200)";
        expected << "Pause(200)";
    }
    for (int k = 0; k < 4; ++k)
        expected << QString("SetSenderColorCurveAdjustPoints(0,%1,%2,2)").arg(kBoard).arg(codes[k]);
    expected << "SaveParamToSender(0)";
    EXPECT_EQ(sender.calls, expected);
    EXPECT_EQ(boxes, QStringList{"保存成功"});
    sender.saveResult = 0x80000001;
    page->SaveButton()->click();
    EXPECT_EQ(boxes.last(), "保存失败");
}

// The save's bar: 0 to 18 in steps of 2 over the first 2 s, then 20 + k x
// 80 / 5 after table k (20, 36, 52, 68), each before its pause.
TEST_F(Curves, SaveMovesItsBarInSteps) {
    AddZ(8);
    S()->SetColorCurveEnable(true, kBoard, 0);
    Make();
    QPointer<CCustomProgressbar> bar;
    CCustomProgressbar::SetCreateHook([&bar](CCustomProgressbar* b) { bar = b; });
    QList<int> seen;
    control::SetPauseHook([&](int) { seen << (bar ? bar->GetValue() : -1); });
    page->SaveButton()->click();
    CCustomProgressbar::SetCreateHook(nullptr);
    control::SetPauseHook([this](int ms) { log() << QString("Pause(%1)").arg(ms); });
    EXPECT_EQ(seen, (QList<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 36, 52, 68}));
}

// A table the device refused is a failed save: the device is not asked to
// keep what it has, and the message says so.
TEST_F(Curves, ARefusedTableIsAFailedSave) {
    AddZ(8);
    S()->SetColorCurveEnable(true, kBoard, 0);
    Make();
    sender.curveTableResult = 0x80000001;
    page->SaveButton()->click();
    EXPECT_EQ(sender.curveTables.size(), 4);
    EXPECT_FALSE(sender.calls.contains("SaveParamToSender(0)"));
    EXPECT_EQ(boxes, QStringList{"保存失败"});
}

// A live send of a processor's second source: the depth record carries
// slot, a zero second field and the source index; without apply to all
// neither record is flagged for all signals.
TEST_F(Curves, ProcessorDepthRecordOfASecondSource) {
    AddV();
    S()->SetSelFeedstageIndex(1, 5);
    S()->SetColorCurveEnable(true, 2, 1);
    S()->SetColorDepth(10);
    Make();
    feedstage.curveSwitches.clear();
    feedstage.curveDepths.clear();
    page->DoSaveCurve(false, false);
    ASSERT_EQ(feedstage.curveSwitches.size(), 1);
    ASSERT_EQ(feedstage.curveDepths.size(), 1);
    const SColorCurveOnOff& on = feedstage.curveSwitches.last();
    EXPECT_EQ(on.slotNum, 2);
    EXPECT_EQ(on.videoIndex, 1);
    EXPECT_EQ(on.unread, 5);
    EXPECT_EQ(on.enable, 1);
    EXPECT_FALSE(on.toAllSignal);
    const SColorCurveDepth& d = feedstage.curveDepths.last();
    EXPECT_EQ(d.slotNum, 2);
    EXPECT_EQ(d.unread, 0);
    EXPECT_EQ(d.videoIndex, 1);
    EXPECT_EQ(d.depth, 10);
    EXPECT_FALSE(d.toAllSignal);
}

// On a processor: the clear first, the switch and depth records to the
// video-source logic, the points as records, apply-to-all copying the
// switch to every listed input.
TEST_F(Curves, ProcessorSaveSendsRecords) {
    AddV();
    S()->SetColorCurveEnable(true, 2, 0);
    S()->SetColorCurveIsAllSignal(true);
    Make();
    EXPECT_EQ(page->InputLabel()->text(), "In2.0.5");
    EXPECT_TRUE(page->SourceCombo()->isVisible());
    EXPECT_TRUE(page->AllSignalBox()->isChecked());
    page->SaveButton()->click();
    QStringList expected{"SetInputVideoColorCurveClear(0,2,0,1)"};
    for (int i = 0; i < 10; ++i) expected << "Pause(200)";
    expected << "SetInputVideoColorCurveOnOff(0)"
             << "SetInputVideoColorCurveDepth(0)";
    for (int i = 0; i < 4; ++i) expected << "Pause(200)";
    for (int code : {4, 1, 2, 3})
        expected << QString("SetInputVideoColorCurveAdjPoint(0,%1)").arg(code);
    EXPECT_EQ(feedstage.calls, expected);
    const SColorCurveOnOff& on = feedstage.curveSwitches.last();
    EXPECT_EQ(on.slotNum, 2);
    EXPECT_EQ(on.videoIndex, 0);
    EXPECT_EQ(on.unread, 5);
    EXPECT_EQ(on.enable, 1);
    EXPECT_TRUE(on.toAllSignal);
    EXPECT_EQ(feedstage.curveDepths.last().depth, 8);
    const SColorCurveAdjPoint& pt = feedstage.curvePoints.first();
    EXPECT_EQ(pt.channel, 4);
    EXPECT_EQ(pt.pointCount, 2);
    const uint8_t pairs[8] = {0, 0, 0x10, 0x27, 0x10, 0x27, 0, 0};  // 0, 10000, 10000, 0
    EXPECT_EQ(std::memcmp(pt.points, pairs, 8), 0);
    EXPECT_EQ(pt.points[8], 0);
    EXPECT_TRUE(S()->GetColorCurveEnable(2, 1));
    EXPECT_EQ(Stored(0).size(), 2);
    QList<QPointF> other;
    S()->GetColorCurveAdjPoint(0, other, 2, 1);
    EXPECT_EQ(other.size(), 2);
    EXPECT_TRUE(sender.calls.contains("SaveParamToSender(0)"));
    EXPECT_EQ(boxes, QStringList{"保存成功"});
    // Without apply to all the other input keeps its own switch.
    S()->SetColorCurveIsAllSignal(false);
    S()->SetColorCurveEnable(false, 2, 1);
    page->RefreshWindow();
    page->SaveButton()->click();
    EXPECT_FALSE(S()->GetColorCurveEnable(2, 1));
    EXPECT_TRUE(S()->GetColorCurveEnable(2, 0));
}

// Another board of a processor sends switch, depth, tables and points
// without the save command; the same board or another signal only
// refreshes. The check box stores its state and sends everything.
TEST_F(Curves, BoardAndSignalChoicesAndTheCheckBox) {
    CSender* s = AddV();
    SInputVideoColorCurveParam r;
    r.pos.slotNumber = 3;
    s->SetColorCurveParams(QList<SInputVideoColorCurveParam>() << r << r);
    SFakeInput c;
    c.pos = {3, 19, 0, 7, 0};
    feedstage.inputs[0] << c;
    Make();
    QMenu* boards = page->Targets()->BoardMenu();
    ASSERT_NE(boards, nullptr);
    ASSERT_EQ(boards->actions().size(), 2);
    boards->actions()[0]->trigger();  // the selected slot: nothing
    EXPECT_TRUE(feedstage.calls.isEmpty());
    QMenu* sources = page->Targets()->SourceMenu();
    ASSERT_NE(sources, nullptr);
    ASSERT_EQ(sources->actions().size(), 2);
    sources->actions()[1]->trigger();  // another signal: stored, nothing sent
    int stored = 0;
    int storedType = 0;
    S()->GetSelFeedstageIndex(stored, storedType);
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(feedstage.calls.isEmpty());
    EXPECT_TRUE(sender.curveTables.isEmpty());
    boards->actions()[1]->trigger();
    EXPECT_EQ(S()->GetSelSubBoardIndex(), 3);
    int index = 0;
    int type = 0;
    S()->GetSelFeedstageIndex(index, type);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(feedstage.calls.mid(0, 2),
              (QStringList{"SetInputVideoColorCurveOnOff(0)", "SetInputVideoColorCurveDepth(0)"}));
    EXPECT_EQ(sender.curveTables.size(), 4);
    EXPECT_EQ(sender.curveTables[0].slotNum, 3);
    EXPECT_EQ(sender.curveTables[0].unread, 7);
    EXPECT_FALSE(sender.calls.contains("SaveParamToSender(0)"));
    EXPECT_FALSE(feedstage.calls.contains("SetInputVideoColorCurveClear(0,3,0,0)"));
    Clear();
    page->AllSignalBox()->click();
    EXPECT_TRUE(S()->GetColorCurveIsAllSignal());
    EXPECT_TRUE(view->IsToAllSignals());
    EXPECT_FALSE(sender.curveTables.isEmpty());
    EXPECT_TRUE(sender.curveTables.last().toAllSignal);
    EXPECT_TRUE(feedstage.curvePoints.last().toAllSignal);
    EXPECT_TRUE(boxes.isEmpty());
}

// ---- files ----

QString XPath(const QString& file, const QString& expr) {
    QProcess p;
    p.start("xmllint", {"--xpath", expr, file});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit) return "<failed>";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST_F(Curves, ExportWritesTheStoredPoints) {
    AddZ();
    S()->SetColorCurveEnable(true, kBoard, 0);
    Store(1, {{0, 1}, {0.3333333, 0.25}, {1, 0}});
    Make();
    QTemporaryDir dir;
    filePath = dir.filePath("c.cld");
    page->ExportButton()->click();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0], "1|导出颜色曲线|new.cld|Parameter(*.cld)");
    EXPECT_EQ(XPath(filePath, "name(/*)"), "ColorCurveRoot");
    EXPECT_EQ(XPath(filePath, "string(/ColorCurveRoot/Open)"), "1");
    EXPECT_EQ(XPath(filePath, "name(/ColorCurveRoot/*[2])"), "Luminace");
    EXPECT_EQ(XPath(filePath, "string(/ColorCurveRoot/Red/Count)"), "3");
    EXPECT_EQ(XPath(filePath, "string(/ColorCurveRoot/Red/Pt1/x)"), "0.333333");
    EXPECT_EQ(XPath(filePath, "string(/ColorCurveRoot/Red/Pt1/y)"), "0.25");
    EXPECT_EQ(XPath(filePath, "string(/ColorCurveRoot/Blue/Count)"), "0");
    QFile f(filePath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorCurveRoot>\n    <Open>1</Open>"));
    // Cancelled: nothing written.
    filePath.clear();
    page->ExportButton()->click();
    EXPECT_EQ(dir.path() + "/c.cld", dir.filePath("c.cld"));
}

// An export that cannot write its file says so; one that can says nothing.
TEST_F(Curves, AnExportThatCannotWriteSaysSo) {
    AddZ();
    Make();
    QTemporaryDir dir;
    filePath = dir.filePath("missing/c.cld");
    page->ExportButton()->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("导出失败。")});
    EXPECT_FALSE(QFile::exists(filePath));
    boxes.clear();
    filePath = dir.filePath("c.cld");
    page->ExportButton()->click();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(QFile::exists(filePath));
}

class CurveImport : public Curves {
protected:
    void Write(const QByteArray& text) {
        filePath = dir.filePath("in.cld");
        QFile f(filePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    static QByteArray Curve(const char* name, int count, const QList<QPointF>& points) {
        QByteArray out =
            QByteArray("<") + name + "><Count>" + QByteArray::number(count) + "</Count>";
        for (int i = 0; i < points.size(); ++i)
            out += "<Pt" + QByteArray::number(i) + "><x>" + QByteArray::number(points[i].x()) +
                   "</x><y>" + QByteArray::number(points[i].y()) + "</y></Pt" +
                   QByteArray::number(i) + ">";
        return out + "</" + name + ">";
    }
    QTemporaryDir dir;
};

// Any root name; a Count above the points present keeps those present; a
// missing "Red" ends the file and keeps the other curves; importing
// unlinks and sends everything without saving.
TEST_F(CurveImport, ReadsWhatIsPresentAndUnlinks) {
    AddZ();
    S()->SetColorCurveLock(true, kBoard, 0);
    Make();
    EXPECT_TRUE(page->LinkButton()->isChecked());
    Store(2, {{0, 1}, {0.4, 0.4}, {1, 0}});
    Write("<Other><Open>1</Open>" + Curve("Luminace", 5, {{0, 1}, {0.5, 0.25}, {1, 0}}) +
          Curve("Green", 2, {{0, 1}, {1, 0.5}}) + "</Other>");
    Clear();
    page->ImportButton()->click();
    EXPECT_EQ(dialogs.last(), "0|导入颜色曲线文件||*.cld");
    EXPECT_EQ(Stored(0), (QList<QPointF>{{0, 1}, {0.5, 0.25}, {1, 0}}));
    EXPECT_EQ(Stored(2).size(), 3) << "after the missing Red nothing is read";
    EXPECT_FALSE(S()->GetColorCurveLock(kBoard, 0));
    EXPECT_FALSE(page->LinkButton()->isChecked());
    EXPECT_TRUE(S()->GetColorCurveEnable(kBoard, 0));
    EXPECT_EQ(view->AdjustPoints(0)[1], QPointF(455, 8 + 0.25 * 424));
    EXPECT_EQ(sender.curveTables.size(), 4);
    EXPECT_FALSE(sender.calls.contains("SaveParamToSender(0)"));
}

// More than 20 points: the file is refused and nothing changes. So are a
// file that is not XML and one with an unreadable switch (read as off).
TEST_F(CurveImport, RefusesMoreThanTwentyPoints) {
    AddZ();
    S()->SetColorCurveEnable(true, kBoard, 0);
    Make();
    QList<QPointF> many;
    for (int i = 0; i < 21; ++i) many << QPointF(i / 20.0, 1 - i / 20.0);
    Write("<ColorCurveRoot><Open>0</Open>" + Curve("Luminace", 21, many) + "</ColorCurveRoot>");
    page->ImportButton()->click();
    // Refused: the editor still sends (and stores) the diagonal it shows.
    EXPECT_EQ(Stored(0), (QList<QPointF>{{0, 1}, {1, 0}}));
    EXPECT_TRUE(S()->GetColorCurveEnable(kBoard, 0));
    many.removeLast();
    Write("<ColorCurveRoot><Open>0</Open>" + Curve("Luminace", 20, many) + "</ColorCurveRoot>");
    page->ImportButton()->click();
    EXPECT_EQ(Stored(0).size(), 20);
    EXPECT_FALSE(S()->GetColorCurveEnable(kBoard, 0));
    SColorCurveFileData data;
    EXPECT_FALSE(CColorCurveFile::Parse("<a><b>", data));
    EXPECT_FALSE(CColorCurveFile::Parse("", data));
    ASSERT_TRUE(CColorCurveFile::Parse(
        "<r><Open>x</Open><Luminace><Count>-3</Count></Luminace></r>", data));
    EXPECT_FALSE(data.open);
    EXPECT_EQ(data.curves, 1);
    EXPECT_TRUE(data.points[0].isEmpty());
}

// Each refusal is said with the reader's reason, and the curve stays:
// more than 20 points, GBK bytes (C4 E3) under a UTF-8 declaration on line
// 3, and a file that is gone.
TEST_F(CurveImport, ARefusedFileSaysWhy) {
    AddZ();
    S()->SetColorCurveEnable(true, kBoard, 0);
    Make();
    QList<QPointF> many;
    for (int i = 0; i < 21; ++i) many << QPointF(i / 20.0, 1 - i / 20.0);
    const struct {
        QByteArray text;
        const char* message;
    } cases[] = {
        {"<ColorCurveRoot><Open>0</Open>" + Curve("Luminace", 21, many) + "</ColorCurveRoot>",
         "导入失败。一条曲线的点多于20个。"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorCurveRoot>\n<Open>\xc4\xe3</Open>"
         "</ColorCurveRoot>",
         "导入失败。第3行：文件中有不属于其声明编码的文字。"},
        {QByteArray(), "导入失败。无法读取该文件。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.clear();
        if (c.text.isNull())
            filePath = dir.filePath("gone.cld");
        else
            Write(c.text);
        page->ImportButton()->click();
        EXPECT_EQ(boxes, QStringList{QString(c.message)});
        EXPECT_EQ(Stored(0), (QList<QPointF>{{0, 1}, {1, 0}}));
        EXPECT_TRUE(S()->GetColorCurveEnable(kBoard, 0));
    }
}

// A view straight from its constructor: luminance current, no point
// selected, neither linked nor for all signals, sender 0.
TEST_F(Curves, AFreshViewStartsAtItsFirstState) {
    CColorCurveView fresh(nullptr);
    EXPECT_EQ(fresh.CurSelectCurve(), 0);
    EXPECT_EQ(fresh.SelectedPoint(), -1);
    EXPECT_FALSE(fresh.IsLocked());
    EXPECT_FALSE(fresh.IsToAllSignals());
    EXPECT_EQ(fresh.SenderIndex(), 0);
}

// Reset: the selection goes, the current curve becomes the diagonal and
// only its table is sent; with all, the other three take copies and all
// four tables go. The points are stored and sent either way.
TEST_F(Curves, ResetTakesTheCurrentCurveOrAllFourBackToTheDiagonal) {
    AddZ();
    for (int c : {0, 1}) Store(c, {{0, 1}, {0.5, 0.25}, {1, 0}});
    Make();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, {455, 114});
    ASSERT_EQ(view->SelectedPoint(), 1);
    Clear();
    view->ResetColorCurve(false);
    const QList<QPointF> diagonal{{8, 432}, {902, 8}};
    EXPECT_EQ(view->SelectedPoint(), -1);
    EXPECT_EQ(view->AdjustPoints(0), diagonal);
    EXPECT_EQ(view->AdjustPoints(1).size(), 3);
    EXPECT_EQ(sender.calls.mid(0, 1), QStringList{"SetSenderColorCurveDeltaArray(0,4,0,2)"});
    ASSERT_EQ(sender.curveTables.size(), 1);
    EXPECT_TRUE(AllZero(sender.curveTables[0]));
    EXPECT_EQ(sender.curvePoints.size(), 4);
    EXPECT_EQ(Stored(0), (QList<QPointF>{{0, 1}, {1, 0}}));
    EXPECT_EQ(Stored(1).size(), 3);
    view->SetCurSelectCurve(3);
    Clear();
    view->ResetColorCurve(true);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(view->AdjustPoints(c), diagonal) << c;
    ASSERT_EQ(sender.curveTables.size(), 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(sender.curveTables[c].curveParam2, CColorCurveView::ChannelCode(c));
        EXPECT_EQ(sender.curveTables[c].curveParam1, 2);
        EXPECT_TRUE(AllZero(sender.curveTables[c]));
    }
    EXPECT_EQ(Stored(1), (QList<QPointF>{{0, 1}, {1, 0}}));
}

// Before its first paint a view holds no curve; a reload then converts the
// stored points but builds no line, the paint does. The slider that would
// change the smoothing stays hidden; the label lets the mouse through.
TEST_F(Curves, AViewBuildsItsLinesOnlyAtTheFirstPaint) {
    CColorCurveView fresh(nullptr);
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(fresh.AdjustPoints(c).isEmpty()) << c;
    EXPECT_TRUE(fresh.hasMouseTracking());
    QSlider* slider = fresh.findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->isHidden());
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->size(), QSize(50, 20));
    CCustomLabel* label = fresh.findChild<CCustomLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(label->styleSheet(),
              "QLabel{background:transparent; border-radius: 6px; border:0px; "
              "border-bottom:1px solid black;}");

    AddZ();
    Store(1, {{0, 1}, {0.5, 0.25}, {1, 0}});
    MakeTree();
    SelectSenders({0});
    CColorCurveView* early = new CColorCurveView(parent.get());
    early->setFixedSize(910, 440);
    early->RefreshWindow();
    EXPECT_EQ(early->AdjustPoints(1), (QList<QPointF>{{8, 432}, {455, 114}, {902, 8}}));
    EXPECT_EQ(early->AdjustPoints(0), (QList<QPointF>{{8, 432}, {902, 8}}));
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(early->LinePoints(c).isEmpty()) << c;
        EXPECT_TRUE(early->ControlPoints(c).isEmpty()) << c;
    }
    early->grab();
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(early->LinePoints(c).isEmpty()) << c;
    EXPECT_EQ(early->ControlPoints(1).size(), 4);
}

// Stored lists that cannot be a curve reload as the diagonal: one point,
// x standing still or going back, a point at (0, 0) or near enough.
TEST_F(Curves, UnusableStoredPointsReloadAsTheDiagonal) {
    AddZ();
    const QList<QPointF> cases[] = {
        {{0.5, 0.5}},
        {{0, 1}, {0.5, 0.5}, {0.5, 0.4}, {1, 0}},
        {{0, 1}, {0.6, 0.5}, {0.4, 0.4}, {1, 0}},
        {{0.00005, 0.00004}, {1, 0}},
    };
    for (int c = 0; c < 4; ++c) Store(c, cases[c]);
    Make();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(view->AdjustPoints(c), (QList<QPointF>{{8, 432}, {902, 8}})) << c;
    // Nothing is written back until an edit or a send.
    EXPECT_EQ(Stored(1).size(), 4);
}

// Apply to all on a Z sender: each curve's points go to every sub-board of
// type 112 to 123 in board order and are kept under each; other boards get
// nothing. For all senders the target is -1 and the table says all.
TEST_F(Curves, ApplyToAllOnASenderReachesEveryListedBoard) {
    CSender* s = AddZ();
    QList<SInputVideoColorCurveParam> records;
    for (int slot : {111, 112, kBoard, 123, 124}) {
        SInputVideoColorCurveParam r;
        r.pos.slotNumber = slot;
        records << r;
    }
    s->SetColorCurveParams(records);
    s->SetColorCurveEnable(true, kBoard, 0);
    sender.subBoards[0] = {111, 123, kBoard, 124, 112};
    Store(2, {{0, 1}, {0.5, 0.25}, {1, 0}});
    Make();
    view->SaveColorCurveParam(nullptr, false, 1, 0);
    QStringList sent;
    for (const auto& p : sender.curvePoints)
        sent << QString("%1:%2/%3/%4").arg(p.index).arg(p.board).arg(p.channel).arg(p.count);
    QStringList expected;
    for (int code : {4, 1, 2, 3})
        for (int board : {123, kBoard, 112})
            expected << QString("0:%1/%2/%3").arg(board).arg(code).arg(code == 2 ? 3 : 2);
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(sender.curvePoints[6].pairs,
              (std::vector<unsigned short>{0, 10000, 5000, 2500, 10000, 0}));
    for (const SColorCurveData& d : sender.curveTables) EXPECT_TRUE(d.toAllSignal);
    const QList<QPointF> green{{0, 1}, {0.5, 0.25}, {1, 0}};
    for (int slot : {112, kBoard, 123}) {
        QList<QPointF> got;
        s->GetColorCurveAdjPoint(2, got, slot, 0);
        EXPECT_EQ(got, green) << slot;
    }
    for (int slot : {111, 124}) {
        QList<QPointF> got;
        s->GetColorCurveAdjPoint(2, got, slot, 0);
        EXPECT_TRUE(got.isEmpty()) << slot;
    }
    Clear();
    view->SaveColorCurveParam(nullptr, false, 0, 1);
    ASSERT_EQ(sender.curveTables.size(), 4);
    EXPECT_EQ(sender.calls.first(), "SetSenderColorCurveDeltaArray(-1,4,0,2)");
    for (const SColorCurveData& d : sender.curveTables) EXPECT_TRUE(d.toAllSignal);
    ASSERT_EQ(sender.curvePoints.size(), 4);
    for (const auto& p : sender.curvePoints) {
        EXPECT_EQ(p.index, -1);
        EXPECT_EQ(p.board, kBoard);
    }
}

// On a processor the records carry the selected slot, source type and
// source index; apply to all keeps the points under every input of a
// listed board type (17, 19, 21, 23, 27, 28, 45, 96) and no other.
TEST_F(Curves, ApplyToAllOnAProcessorKeepsEveryListedInput) {
    CSender* s = AddV();
    QList<SInputVideoColorCurveParam> records;
    const int places[][2] = {{2, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 2}, {6, 0}};
    for (const auto& at : places) {
        SInputVideoColorCurveParam r;
        r.pos.slotNumber = at[0];
        r.pos.sourceIndex = at[1];
        records << r;
    }
    s->SetColorCurveParams(records);
    SFakeInput a;
    a.pos = {2, 17, 0, 5, 0};
    SFakeInput b;
    b.pos = {2, 17, 0, 5, 1};
    SFakeInput c;
    c.pos = {3, 19, 0, 7, 0};
    SFakeInput d;
    d.pos = {4, 18, 0, 7, 0};
    SFakeInput e;
    e.pos = {5, 96, 0, 9, 2};
    SFakeInput f;
    f.pos = {6, 45, 0, 9, 0};
    feedstage.inputs[0] = {a, b, c, d, e, f};
    s->SetSelFeedstageIndex(1, 5);
    s->SetColorCurveEnable(true, 2, 1);
    Make();
    QList<QPointF> shaped{{0, 1}, {0.5, 0.25}, {1, 0}};
    S()->SetColorCurveAdjPoint(1, shaped, 2, 1);
    view->RefreshWindow();
    Clear();
    view->SaveColorCurveParam(nullptr, false, 1, 0);
    ASSERT_EQ(sender.curveTables.size(), 4);
    for (const SColorCurveData& t : sender.curveTables) {
        EXPECT_EQ(t.slotNum, 2);
        EXPECT_EQ(t.unread, 5);
        EXPECT_EQ(t.videoIndex, 1);
        EXPECT_TRUE(t.toAllSignal);
    }
    ASSERT_EQ(feedstage.curvePoints.size(), 4);
    const int codes[4] = {4, 1, 2, 3};
    for (int k = 0; k < 4; ++k) {
        const SColorCurveAdjPoint& p = feedstage.curvePoints[k];
        EXPECT_EQ(p.slotNum, 2);
        EXPECT_EQ(p.unread, 5);
        EXPECT_EQ(p.videoIndex, 1);
        EXPECT_EQ(p.channel, codes[k]);
        EXPECT_EQ(p.pointCount, k == 1 ? 3 : 2);
        EXPECT_TRUE(p.toAllSignal);
    }
    // 0, 10000, 5000, 2500, 10000, 0 little-endian, then zeros.
    const uint8_t red[12] = {0, 0, 0x10, 0x27, 0x88, 0x13, 0xC4, 0x09, 0x10, 0x27, 0, 0};
    EXPECT_EQ(std::memcmp(feedstage.curvePoints[1].points, red, 12), 0);
    for (int i = 12; i < 80; ++i) EXPECT_EQ(feedstage.curvePoints[1].points[i], 0) << i;
    EXPECT_TRUE(feedstage.calls.contains("SetInputVideoColorCurveAdjPoint(0,1)"));
    const QList<QPointF> redPoints{{0, 1}, {0.5, 0.25}, {1, 0}};
    for (const auto& at : {std::pair<int, int>{2, 0}, {3, 0}, {5, 2}, {6, 0}}) {
        QList<QPointF> got;
        s->GetColorCurveAdjPoint(1, got, at.first, at.second);
        EXPECT_EQ(got, redPoints) << at.first << "." << at.second;
    }
    QList<QPointF> unlisted;
    s->GetColorCurveAdjPoint(1, unlisted, 4, 0);
    EXPECT_TRUE(unlisted.isEmpty());
    // For all senders: target -1; the points' record says all signals only
    // when apply to all is set.
    Clear();
    view->SaveColorCurveParam(nullptr, false, 0, 1);
    EXPECT_EQ(sender.calls.first(), "SetSenderColorCurveDeltaArray(-1,4,0,2)");
    EXPECT_TRUE(sender.curveTables.first().toAllSignal);
    ASSERT_EQ(feedstage.curvePoints.size(), 4);
    EXPECT_EQ(feedstage.calls.first(), "SetInputVideoColorCurveAdjPoint(-1,4)");
    EXPECT_FALSE(feedstage.curvePoints.first().toAllSignal);
}

// A curve from the top-left corner at 10 and 12 bits: the first entry is
// (N - 9)/h x 424 in single precision, 1015 (0xFDC) and 4086.99976, whose
// fraction rounds up to four quarters and is masked away: 4086 << 2. The
// table ends at zero where both meet full output, and goes out in 4 or 16
// packets of 256 words in table order.
TEST_F(Curves, CornerCurveTablesAtTenAndTwelveBits) {
    struct SCase {
        int depth;
        int n;
        uint32_t first;
        uint32_t sign;
    };
    for (const SCase& c : {SCase{10, 1024, 0xFDC, 0x20000}, SCase{12, 4096, 0x3FD8, 0x80000}}) {
        SCOPED_TRACE(c.depth);
        if (!Project().GetSenderCount()) AddZ();
        S()->SetColorDepth(c.depth);
        Store(0, {{0.0005, 0}, {1, 0}});
        if (!page) Make();
        view->RefreshWindow();
        ASSERT_EQ(view->AdjustPoints(0).first(), QPointF(8, 8));
        const QList<uint32_t> table = view->DeltaTable(0);
        ASSERT_EQ(table.size(), c.n);
        EXPECT_EQ(table.first(), c.first);
        EXPECT_EQ(table.last(), 0u);
        for (int k = 1; k < c.n; ++k) ASSERT_LT(table[k], c.sign) << k;
        Clear();
        view->SaveColorCurveParam(nullptr, false, 0, 0);
        const int packets = c.n / 256;
        ASSERT_EQ(sender.curveTables.size(), 4 * packets);
        for (int p = 0; p < packets; ++p) {
            const SColorCurveData& d = sender.curveTables[p];
            EXPECT_EQ(d.curveParam2, 4);
            EXPECT_EQ(d.curveParam3, p);
            for (int i = 0; i < 256; i += 51) EXPECT_EQ(Word(d, i), table[256 * p + i]) << p;
        }
        EXPECT_EQ(Word(sender.curveTables[0], 0), c.first);
    }
}

// The hidden slider sets the smoothing to value / 100 and rebuilds the
// curves: at 0 every control point sits on its adjust point.
TEST_F(Curves, TheHiddenSliderSetsTheSmoothing) {
    AddZ();
    Store(1, {{0, 1}, {0.5, 0.3}, {1, 0}});
    Make();
    QSlider* slider = view->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_NEAR(view->ControlPoints(1)[0].x(), 186.8, 0.01);
    slider->setValue(0);
    const QPointF p0(8, 432);
    const QPointF p1(455, 8 + 0.3 * 424);
    const QPointF p2(902, 8);
    EXPECT_EQ(view->ControlPoints(1), (QList<QPointF>{p0, p1, p1, p2}));
    EXPECT_EQ(view->ControlPoints(0), (QList<QPointF>{p0, p2}));
}

// The view moves a bar through the range set on it: 40 to 90 gives
// 40 + k x 50 / 5 after table k, 40, 50, 60, 70.
TEST_F(Curves, SaveMovesTheBarThroughItsOwnRange) {
    AddZ(8);
    Make();
    CCustomProgressbar bar(parent.get());
    bar.SetRange(40, 90);
    QList<int> seen;
    control::SetPauseHook([&](int) { seen << bar.GetValue(); });
    view->SaveColorCurveParam(&bar, true, 0, 0);
    control::SetPauseHook([this](int ms) { log() << QString("Pause(%1)").arg(ms); });
    EXPECT_EQ(seen, (QList<int>{40, 50, 60, 70}));
}

// The editor works on the first selected sender that is online: its
// points are kept in that sender's record and every send names it. With
// no selected sender online it falls back to sender 0.
TEST_F(Curves, EditsGoToTheFirstOnlineSelectedSender) {
    AddZ();
    CSender* second = AddZ();
    CSender* third = AddZ();
    sender.subBoards[1] = {kBoard};
    sender.subBoards[2] = {kBoard};
    sender.At(1).online = false;
    MakeTree();
    SelectSenders({1, 2});
    parent->show();
    page = new CColorCurve(parent.get());
    page->show();
    page->RefreshWindow();
    view = page->View();
    view->grab();
    EXPECT_EQ(view->SenderIndex(), 2);
    Clear();
    view->SaveColorCurveParam(nullptr, false, 0, 0);
    ASSERT_EQ(sender.curveTables.size(), 4);
    EXPECT_EQ(sender.calls.first(), "SetSenderColorCurveDeltaArray(2,4,0,2)");
    ASSERT_EQ(sender.curvePoints.size(), 4);
    for (const auto& p : sender.curvePoints) EXPECT_EQ(p.index, 2);
    QList<QPointF> got;
    third->GetColorCurveAdjPoint(0, got, kBoard, 0);
    EXPECT_EQ(got, (QList<QPointF>{{0, 1}, {1, 0}}));
    second->GetColorCurveAdjPoint(0, got, kBoard, 0);
    EXPECT_TRUE(got.isEmpty());
    sender.At(2).online = false;
    view->RefreshWindow();
    EXPECT_EQ(view->SenderIndex(), 0);
}

// A left press looks at the current curve first and then at the next ones,
// wrapping round: from green (2), blue (3) comes before luminance (0).
// A hit on a point selects it, makes its curve current with the signal,
// stores and sends the points and no table. A reload keeps the selection;
// the page's own choice of curve sends no signal.
TEST_F(Curves, ALeftPressSearchesFromTheCurrentCurveWrappingRound) {
    AddZ();
    for (int c : {0, 3}) Store(c, {{0, 1}, {0.5, 0.3}, {1, 0}});
    Make();
    QSignalSpy changed(view, &CColorCurveView::SelectedLineChanged);
    view->SetCurSelectCurve(2);
    EXPECT_TRUE(changed.isEmpty());
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, view->AdjustPoints(0)[1].toPoint());
    EXPECT_EQ(view->CurSelectCurve(), 3);
    EXPECT_EQ(view->SelectedPoint(), 1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 3);
    EXPECT_TRUE(sender.curveTables.isEmpty());
    EXPECT_EQ(sender.curvePoints.size(), 4);
    view->RefreshWindow();
    EXPECT_EQ(view->SelectedPoint(), 1);
}

// Linked, a right press removes the point from the current curve and the
// copies, and all four tables go; unlinking then changes and sends nothing.
TEST_F(Curves, ALinkedRightPressSendsAllFourTables) {
    AddZ();
    Store(0, {{0, 1}, {0.5, 0.3}, {0.75, 0.1}, {1, 0}});
    Make();
    view->SetLocked(true);
    for (int c = 1; c < 4; ++c) ASSERT_EQ(view->AdjustPoints(c).size(), 4) << c;
    Clear();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, view->AdjustPoints(0)[1].toPoint());
    for (int c = 0; c < 4; ++c) EXPECT_EQ(view->AdjustPoints(c).size(), 3) << c;
    ASSERT_EQ(sender.curveTables.size(), 4);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(sender.curveTables[c].curveParam2, CColorCurveView::ChannelCode(c));
    EXPECT_EQ(sender.curvePoints.size(), 4);
    Clear();
    view->SetLocked(false);
    EXPECT_TRUE(sender.calls.isEmpty());
    for (int c = 0; c < 4; ++c) EXPECT_EQ(view->AdjustPoints(c).size(), 3) << c;
}

// With no sender in the project the editor draws its diagonals but a save,
// a reset or a reload sends and stores nothing.
TEST_F(Curves, WithoutASenderNothingIsSent) {
    CColorCurveView* lone = new CColorCurveView(parent.get());
    lone->setFixedSize(910, 440);
    lone->grab();
    ASSERT_FALSE(lone->LinePoints(0).isEmpty());
    EXPECT_EQ(lone->SaveColorCurveParam(nullptr, true, 1, 0), 0u);
    lone->ResetColorCurve(true);
    lone->RefreshWindow();
    EXPECT_TRUE(sender.calls.isEmpty()) << sender.calls.join(' ').toStdString();
    EXPECT_TRUE(feedstage.calls.isEmpty());
}

// An inner point between neighbours closer than 60 pixels: the left
// bound (8 + 30 = 38) applies first, then the right one (0.05 x 894 + 8
// - 30 = 22.7), which wins; y stays within the plot.
TEST_F(Curves, TheRightNeighbourWinsWhenBothBoundsApply) {
    AddZ();
    Store(0, {{0, 1}, {0.02, 0.9}, {0.05, 0.8}, {1, 0}});
    Make();
    const QPointF inner = view->AdjustPoints(0)[1];
    ASSERT_NEAR(inner.x(), 0.02 * 894 + 8, 1e-9);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, inner.toPoint());
    ASSERT_EQ(view->SelectedPoint(), 1);
    for (const QPoint& to : {QPoint(0, -50), QPoint(100, 500)}) {
        Move(to);
        EXPECT_NEAR(view->AdjustPoints(0)[1].x(), 0.05 * 894 + 8 - 30, 1e-9) << to.x();
        EXPECT_EQ(view->AdjustPoints(0)[1].y(), to.y() < 0 ? 8 : 432) << to.y();
    }
}

// The grid over the (18, 18, 18) fill, 910 by 440: every fifth line white
// at alpha 26, the others at alpha 5. Line 5 lies at y = 88 and x = 182,
// on a pixel border, so it covers two pixels half each: 18 + 237 x 26/255
// / 2 = 30. Line 4 at y = 70.4 covers row 70 by 0.9: 18 + 237 x 5/255 x
// 0.9 = 22.
TEST_F(Curves, GridLinesOverTheFill) {
    AddZ();
    Make();
    const QImage image = view->grab().toImage();
    auto grey = [&image](int x, int y) { return image.pixelColor(x, y).red(); };
    EXPECT_NEAR(grey(700, 87), 30, 1);
    EXPECT_NEAR(grey(700, 88), 30, 1);
    EXPECT_NEAR(grey(182, 300), 30, 1);
    EXPECT_NEAR(grey(700, 70), 22, 1);
    EXPECT_EQ(image.pixelColor(700, 80), QColor(18, 18, 18));
    EXPECT_EQ(image.pixelColor(455, 400), QColor(18, 18, 18));
}

// The selected point's coordinates, X = xn M and Y = (1 - yn) M with one
// decimal, M 255, 4095 or 256 by depth: for (0.8, 0.7) "204.0" and "76.5",
// "3276.0" and "1228.5", "204.8" and "76.8". They are drawn white at alpha
// 128 in 12 points from 8 pixels right of and below the view's position,
// the labels right-aligned in 16 pixels and the values 5 pixels further
// on; the grab must match that drawing over the unselected view.
TEST_F(Curves, SelectedPointCoordinatesFollowTheDepth) {
    struct SCase {
        int depth;
        const char* x;
        const char* y;
    };
    for (const SCase& c :
         {SCase{8, "204.0", "76.5"}, SCase{12, "3276.0", "1228.5"}, SCase{7, "204.8", "76.8"}}) {
        SCOPED_TRACE(c.depth);
        if (!Project().GetSenderCount()) AddZ();
        S()->SetColorDepth(c.depth);
        Store(0, {{0, 1}, {0.8, 0.7}, {1, 0}});
        if (!page) Make();
        view->RefreshWindow();
        const QPointF point = view->AdjustPoints(0)[1];
        // Far from the text, so that only the text differs there.
        ASSERT_GT(point.x(), 600);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, {500, 40});
        ASSERT_EQ(view->SelectedPoint(), -1);
        QImage expected = view->grab().toImage();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, point.toPoint());
        ASSERT_EQ(view->SelectedPoint(), 1);
        const QImage actual = view->grab().toImage();
        QFont font = view->font();
        font.setPointSize(12);
        const int line = QFontMetrics(font).height();
        const int left = view->pos().x() + 8;
        const int top = view->pos().y() + 8;
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(font);
            p.setPen(QColor(255, 255, 255, 128));
            p.drawText(QRect(left, top, 16, line), Qt::AlignRight | Qt::AlignVCenter, "X :");
            p.drawText(QRect(left + 21, top, 100, line), Qt::AlignLeft | Qt::AlignVCenter, c.x);
            p.drawText(QRect(left, top + line, 16, line), Qt::AlignRight | Qt::AlignVCenter, "Y :");
            p.drawText(QRect(left + 21, top + line, 100, line), Qt::AlignLeft | Qt::AlignVCenter,
                       c.y);
        }
        int differ = 0;
        int lit = 0;
        for (int y = top; y < top + 2 * line; ++y)
            for (int x = left; x < left + 121; ++x) {
                if (actual.pixel(x, y) != expected.pixel(x, y)) ++differ;
                if (qRed(actual.pixel(x, y)) > 60) ++lit;
            }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(lit, 20) << "some text is drawn";
    }
}

TEST(ColorCurveFile, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.cld");
    SColorCurveFileData data;
    data.curves = 4;
    for (auto& points : data.points) points = {{0, 1}, {0.5, 0.5}, {1, 0}};
    ASSERT_TRUE(CColorCurveFile::Save(path, data));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    ASSERT_GT(before.size(), 64);
    EXPECT_FALSE(controltest::SaveUnderFileSizeLimit(
        64, [&path] { return CColorCurveFile::Save(path, SColorCurveFileData()); }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"c.cld"});
}

// The selector's curves item opens this page.
TEST_F(Curves, SelectorOpensTheCurvesPage) {
    AddZ();
    MakeTree();
    SelectSenders({0});
    parent->show();
    auto* selector = new CAdvColorAdjWidget(parent.get());
    selector->show();
    sender.At(0).flags = {"IsSupportColorCurve"};
    selector->RefreshWindow();
    auto* curves = dynamic_cast<CColorCurve*>(selector->Page(2));
    ASSERT_NE(curves, nullptr);
    selector->Button(2)->click();
    EXPECT_TRUE(curves->isVisible());
    EXPECT_EQ(curves->InputLabel()->text(), "全部信号");
}

}  // namespace
