// The input-crop dialog: how a stored crop is fitted to the canvas when it
// opens, and what dragging the crop rectangle's handles and body does.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "CustomCutBackGroundItem.h"
#include "CustomCutRectItem.h"
#include <QGraphicsScene>
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "FeedstageTestEnv.h"
#include "SettingCutDlg.h"
#include "SettingCutLayerView.h"
#include "SettingCutSidePanelDlg.h"

namespace {

class CCutLogic : public CFakeFeedstageLogic {
public:
    SSenderVideoAndClipInfo stored;
    bool online = false;
    QList<int> askedTypes;  // source types whose signal was asked for
    bool IsInputSignalConnected(int, const SSignalPosInfo& p) override {
        askedTypes << p.sourceType;
        return online;
    }
    bool GetInputSignalCutInfo(int, const SSignalPosInfo&, SSenderVideoAndClipInfo& out) override {
        out = stored;
        return true;
    }
};

QRect Corners(int l, int t, int r, int b) {
    return QRect(QPoint(l, t), QPoint(r, b));
}

}  // namespace

class SettingCutDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pFeedstageLogic = &cut;
        GetProjectData()->SetCurrentSender(0);
        cut.stored.sourceType = 17;
        cut.stored.refWidth = 1920;
        cut.stored.refHeight = 1080;
        cut.stored.bCutOn = 1;
    }
    void Crop(int x, int y, int w, int h) {
        cut.stored.cutX = uint16_t(x);
        cut.stored.cutY = uint16_t(y);
        cut.stored.cutWidth = uint16_t(w);
        cut.stored.cutHeight = uint16_t(h);
    }
    QList<SSenderVideoAndClipInfo> Queued() {
        QList<SSenderVideoAndClipInfo> out;
        for (const SDataToSend& item : Drain())
            if (const SSendCut* c = item.Get<SSendCut>()) out << c->crop;
        return out;
    }
    static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // Drags from one view point to another with the operation given.
    void Drag(CSettingCutDlg& dlg, EOpDirection op, QPoint from, QPoint to) {
        QWidget* vp = dlg.GetCutView()->viewport();
        data->SetSignalOpType(op);
        Mouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton);
        now += 100;
        Mouse(vp, QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(vp, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    CCutLogic cut;
};

TEST_F(SettingCutDlgTest, DialogIsTheCropSubPageWhileItLives) {
    Crop(0, 0, 1920, 1080);
    {
        CSettingCutDlg dlg(0, SSignalPosInfo());
        EXPECT_EQ(dlg.size(), QSize(900, 600));
        EXPECT_EQ(dlg.windowTitle(), "IN0");
        EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enCutSetDlgView);
        EXPECT_EQ(data->GetCutCanvasSize(), QSize(1920, 1080));
        EXPECT_EQ(data->GetShowRect(), Corners(0, 0, 1919, 1079));
        EXPECT_TRUE(Queued().isEmpty());  // it fitted: nothing sent
    }
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSingleSenderView);
}

// The dialog opens at 900 x 600 but can be enlarged or maximised; a larger
// dialog fits the canvas again at a larger zoom.
TEST_F(SettingCutDlgTest, DialogCanBeEnlargedAndRefitsTheCanvas) {
    Crop(0, 0, 1920, 1080);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.size(), QSize(900, 600));
    const float small = dlg.GetCutView()->Scale();
    dlg.resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.size(), QSize(1400, 900));
    EXPECT_GT(dlg.GetCutView()->Scale(), small);
}

// The panel's own button closes the dialog, maximised too (it had none: a
// dialog without its title bar could not be left).
TEST_F(SettingCutDlgTest, PanelButtonClosesTheDialog) {
    Crop(0, 0, 1920, 1080);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.showMaximized();
    QCoreApplication::processEvents();
    QPushButton* close = dlg.GetSidePanel()->CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "关闭");
    EXPECT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(Queued().isEmpty());  // closing undoes and sends nothing
}

TEST_F(SettingCutDlgTest, StoredCropIsFittedToTheCanvas) {
    // A crop of the input's former 3840 x 2160 is cut to the canvas and sent.
    Crop(0, 0, 3840, 2160);
    {
        CSettingCutDlg dlg(0, SSignalPosInfo());
        const SSenderVideoAndClipInfo* r = dlg.GetVideoAndClipInfo();
        EXPECT_EQ(r->cutWidth, 1920);
        EXPECT_EQ(r->cutHeight, 1080);
        EXPECT_TRUE(r->bCutOn);
        const auto queued = Queued();
        ASSERT_EQ(queued.size(), 1);
        EXPECT_EQ(queued[0].cutWidth, 1920);
    }
    // Starting at x 1900 leaves fewer than 64 pixels: the whole canvas, off.
    Crop(1900, 0, 20, 1080);
    now += 1000;
    CSettingCutDlg dlg(0, SSignalPosInfo());
    const SSenderVideoAndClipInfo* r = dlg.GetVideoAndClipInfo();
    EXPECT_FALSE(r->bCutOn);
    EXPECT_EQ(QRect(r->cutX, r->cutY, r->cutWidth, r->cutHeight), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(data->GetShowRect(), Corners(0, 0, 1919, 1079));
    EXPECT_EQ(Queued().size(), 1);
    dlg.show();  // the first resize draws the crop as it now stands
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.GetCutRectItem(), nullptr);  // nothing to drag while off
}

TEST_F(SettingCutDlgTest, CanvasIsTheInputsOwnSizeWhenAsked) {
    cut.stored.bSignal = 1;
    cut.stored.signalWidth = 1280;
    cut.stored.signalHeight = 720;
    Crop(0, 0, 1280, 720);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    EXPECT_EQ(data->GetCutCanvasSize(), QSize(1280, 720));
}

// With the even limit, a left-handle drag to width 355 gives 354 with the
// right edge fixed; the odd height is made even by the bottom edge.
TEST_F(SettingCutDlgTest, EvenLimitRoundsTheDraggedEdge) {
    cut.evenLimit = true;
    Crop(100, 50, 400, 301);  // right 499, bottom 350
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.RefreshWindow(0x4000, true);
    ASSERT_NE(dlg.GetCutRectItem(), nullptr);
    Drag(dlg, eod_Left, QPoint(101, 200), QPoint(145, 200));
    EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), Corners(146, 50, 499, 349));
    const SSenderVideoAndClipInfo* r = dlg.GetVideoAndClipInfo();
    EXPECT_EQ(r->cutX, 146);
    EXPECT_EQ(r->cutWidth, 354);
    EXPECT_EQ(r->cutHeight, 300);
    EXPECT_EQ(data->GetShowRect(), Corners(146, 50, 499, 349));
    const auto queued = Queued();  // the move throttled, then the release
    ASSERT_EQ(queued.size(), 2);
    EXPECT_EQ(queued[1].cutWidth, 354);
}

TEST_F(SettingCutDlgTest, HandlesKeepAtLeast64PixelsAndStayOnTheCanvas) {
    const struct {
        QPoint to;
        QRect expected;
    } cases[] = {{{130, 200}, Corners(100, 50, 163, 349)},    // within 64 of the left
                 {{50, 200}, Corners(100, 50, 163, 349)},     // past it
                 {{1980, 200}, Corners(100, 50, 1919, 349)},  // past the canvas
                 {{700, 200}, Corners(100, 50, 700, 349)}};
    for (const auto& c : cases) {
        Crop(100, 50, 400, 300);
        CSettingCutDlg dlg(0, SSignalPosInfo());
        dlg.RefreshWindow(0x4000, true);
        Drag(dlg, eod_Right, QPoint(498, 200), c.to);
        EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), c.expected) << c.to.x();
    }
}

TEST_F(SettingCutDlgTest, MovingStopsAtTheCanvasEdgeWithoutResizing) {
    Crop(100, 50, 400, 300);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.RefreshWindow(0x4000, true);
    Drag(dlg, eod_Inside, QPoint(300, 200), QPoint(2300, 100));
    EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), Corners(1520, 0, 1919, 299));
    Drag(dlg, eod_Inside, QPoint(1600, 100), QPoint(1700, 900));
    EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), Corners(1520, 780, 1919, 1079));
}

TEST_F(SettingCutDlgTest, PressOffTheCropStartsNoDrag) {
    Crop(100, 50, 400, 300);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.RefreshWindow(0x4000, true);
    Drag(dlg, eod_Right, QPoint(900, 900), QPoint(1000, 900));
    EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), Corners(100, 50, 499, 349));
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
}

// What the canvas shows, read from a grab of the view: the dark scene
// around the input's area, the area in its signal colour, the yellow size
// labels beside it, and the crop as a dashed outline with yellow handles or,
// switched off, as a plain solid outline without handles.
TEST_F(SettingCutDlgTest, CanvasShowsTheInputTheSizesAndTheCrop) {
    cut.online = true;
    Crop(100, 50, 400, 300);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.show();
    QCoreApplication::processEvents();
    CSettingCutLayerView* view = dlg.GetCutView();
    auto at = [view](double x, double y) { return view->mapFromScene(QPointF(x, y)); };
    // Thin lines are blended with the area below: a colour is told by its
    // channels being near full or near empty.
    auto white = [](QColor c) { return c.red() > 0xe0 && c.green() > 0xe0 && c.blue() > 0xe0; };
    auto yellow = [](QColor c) { return c.red() > 0xe0 && c.green() > 0xe0 && c.blue() < 0x40; };
    auto near = [](const QImage& img, QPoint p, const std::function<bool(QColor)>& is) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (is(img.pixelColor(p + QPoint(dx, dy)))) return true;
        return false;
    };
    // Columns of the top edge between the handles that are drawn white.
    auto topEdge = [&](const QImage& img) {
        int drawn = 0, all = 0;
        const int y = at(0, 50).y();
        for (int x = at(140, 0).x(); x < at(260, 0).x(); ++x, ++all)
            drawn += white(img.pixelColor(x, y - 1)) || white(img.pixelColor(x, y)) ||
                             white(img.pixelColor(x, y + 1))
                         ? 1
                         : 0;
        return std::make_pair(drawn, all);
    };
    QImage img = view->viewport()->grab().toImage();
    EXPECT_EQ(img.pixelColor(at(2000, 1150)), QColor(17, 17, 17));
    EXPECT_EQ(img.pixelColor(at(1500, 900)), QColor(165, 165, 255));
    int label = 0;  // "1920" right of the area's top right corner
    for (int y = 0; y < 20; ++y)
        for (int x = at(1920, 0).x(); x < at(1920, 0).x() + 40; ++x)
            label += yellow(img.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(label, 10);
    label = 0;  // "1080" below its bottom left corner
    for (int y = at(0, 1080).y(); y < at(0, 1080).y() + 20; ++y)
        for (int x = 0; x < 40; ++x) label += yellow(img.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(label, 10);
    for (QPointF handle : {QPointF(100, 50), QPointF(300, 50), QPointF(500, 350)})
        EXPECT_TRUE(near(img, at(handle.x(), handle.y()), yellow)) << handle.x();
    auto edge = topEdge(img);
    EXPECT_GT(edge.first, 5);
    EXPECT_LT(edge.first, edge.second);  // dashed

    dlg.GetSidePanel()->OnCutButtonChecked(true);
    QCoreApplication::processEvents();
    img = view->viewport()->grab().toImage();
    EXPECT_FALSE(near(img, at(500, 350), yellow));
    edge = topEdge(img);
    EXPECT_EQ(edge.first, edge.second);  // solid
    EXPECT_TRUE(near(img, at(500, 200), white));
}

// Shift and the wheel scroll sideways by the notch times the zoom; Control
// and the wheel zoom by 1.2 a notch and stop once at 5 or at 0.15 (the
// crop's handles follow); Control with Shift scrolls up and down.
TEST_F(SettingCutDlgTest, WheelScrollsAndZooms) {
    Crop(100, 50, 400, 300);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.show();
    QCoreApplication::processEvents();
    CSettingCutLayerView* view = dlg.GetCutView();
    auto wheel = [view](int delta, Qt::KeyboardModifiers mods) {
        const QPointF at(100, 100);
        QWheelEvent e(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &e);
    };
    QScrollBar* hori = view->horizontalScrollBar();
    QScrollBar* vert = view->verticalScrollBar();
    const float start = view->Scale();
    ASSERT_FLOAT_EQ(start, 0.29f);
    wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->Scale(), 0.29 * 1.2, 1e-4);
    EXPECT_NEAR(dlg.GetCutRectItem()->Scaling(), 0.29 * 1.2, 1e-4);
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 0.29 * 1.2, 1e-4);
    for (int i = 0; i < 3; ++i) wheel(120, Qt::ControlModifier);  // both bars have room
    hori->setValue(200);
    const int v = vert->value();
    wheel(120, Qt::ShiftModifier);
    EXPECT_EQ(hori->value(), 127);  // 200 - 120 x 0.6013, cut to an integer
    EXPECT_EQ(vert->value(), v);
    vert->setValue(vert->maximum());
    const int h = hori->value();
    wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_LT(vert->value(), vert->maximum());
    EXPECT_EQ(hori->value(), h);
    EXPECT_NEAR(view->Scale(), 0.29 * std::pow(1.2, 4), 1e-4);  // not a zoom
    for (int i = 0; i < 30; ++i) wheel(120, Qt::ControlModifier);
    EXPECT_NEAR(view->Scale(), 0.29 * std::pow(1.2, 16), 1e-3);  // the first step past 5
    for (int i = 0; i < 40; ++i) wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(view->Scale(), 0.29 * std::pow(1.2, -4), 1e-4);  // the first step below 0.15
}

// The first move over the canvas without a drag fills the side panel from
// the shown crop; later ones leave it.
TEST_F(SettingCutDlgTest, FirstHoverRefreshesThePanelOnce) {
    Crop(100, 50, 400, 300);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.show();
    QCoreApplication::processEvents();
    CCustomSpinBox* x = dlg.GetSidePanel()->Field(CSettingCutSidePanelDlg::kX);
    QWidget* vp = dlg.GetCutView()->viewport();
    data->SetShowRect(Corners(200, 50, 599, 349));
    Mouse(vp, QEvent::MouseMove, QPoint(300, 300), Qt::NoButton);
    EXPECT_EQ(int(x->value()), 200);
    data->SetShowRect(Corners(300, 50, 699, 349));
    Mouse(vp, QEvent::MouseMove, QPoint(310, 300), Qt::NoButton);
    EXPECT_EQ(int(x->value()), 200);
}

// An input the logic cannot find leaves the record empty: a 0 x 0 canvas,
// the crop off, nothing sent (there is nothing to fit), and a dialog that
// still opens.
TEST_F(SettingCutDlgTest, InputNotFoundOpensOnAnEmptyCanvas) {
    cut.stored = SSenderVideoAndClipInfo();
    CSettingCutDlg dlg(0, SSignalPosInfo());
    EXPECT_EQ(data->GetCutCanvasSize(), QSize(0, 0));
    EXPECT_FALSE(dlg.GetVideoAndClipInfo()->bCutOn);
    EXPECT_TRUE(Queued().isEmpty());
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.GetCutRectItem(), nullptr);
    EXPECT_FLOAT_EQ(dlg.GetCutView()->Scale(), 1.0f);  // nothing to fit
}

// An input without a signal whose format the device did not tell has no
// canvas to fit its crop into: the crop the device keeps is shown as it
// is, on the canvas that holds it, switched on, and nothing is sent (it was
// switched off at 0 x 0 and sent, so opening the dialog destroyed it).
TEST_F(SettingCutDlgTest, CropOfAnInputWithoutAKnownSizeIsShownAndKept) {
    cut.stored.refWidth = 0;
    cut.stored.refHeight = 0;
    Crop(100, 50, 640, 360);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    const SSenderVideoAndClipInfo* r = dlg.GetVideoAndClipInfo();
    EXPECT_TRUE(r->bCutOn);
    EXPECT_EQ(QRect(r->cutX, r->cutY, r->cutWidth, r->cutHeight), QRect(100, 50, 640, 360));
    EXPECT_EQ(data->GetCutCanvasSize(), QSize(740, 410));
    EXPECT_EQ(data->GetShowRect(), Corners(100, 50, 739, 409));
    dlg.show();
    QCoreApplication::processEvents();
    CSettingCutSidePanelDlg* panel = dlg.GetSidePanel();
    EXPECT_TRUE(panel->Switch()->isOpen());
    const int shown[4] = {int(panel->Field(CSettingCutSidePanelDlg::kX)->value()),
                          int(panel->Field(CSettingCutSidePanelDlg::kY)->value()),
                          int(panel->Field(CSettingCutSidePanelDlg::kCutWidth)->value()),
                          int(panel->Field(CSettingCutSidePanelDlg::kCutHeight)->value())};
    EXPECT_EQ(shown[0], 100);
    EXPECT_EQ(shown[1], 50);
    EXPECT_EQ(shown[2], 640);
    EXPECT_EQ(shown[3], 360);
    EXPECT_NE(dlg.GetCutRectItem(), nullptr);
    EXPECT_TRUE(Queued().isEmpty());
}

// Return in a crop field ends the edit and leaves the dialog open (the
// panel's close button took it as the dialog's default and closed it).
TEST_F(SettingCutDlgTest, ReturnInACropFieldKeepsTheDialogOpen) {
    Crop(0, 0, 1920, 1080);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.show();
    QCoreApplication::processEvents();
    for (int code : {CSettingCutSidePanelDlg::kX, CSettingCutSidePanelDlg::kCutWidth}) {
        CCustomSpinBox* field = dlg.GetSidePanel()->Field(code);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        EXPECT_TRUE(dlg.isVisible()) << code;
        EXPECT_EQ(dlg.result(), 0) << code;
    }
}

// A crop with exactly 64 pixels left on an axis is kept; 63 on the other
// axis resets it to the whole canvas, switched off.
TEST_F(SettingCutDlgTest, SixtyFourPixelsLeftKeepTheStoredCrop) {
    Crop(1856, 0, 64, 1080);
    {
        CSettingCutDlg dlg(0, SSignalPosInfo());
        const SSenderVideoAndClipInfo* r = dlg.GetVideoAndClipInfo();
        EXPECT_TRUE(r->bCutOn);
        EXPECT_EQ(QRect(r->cutX, r->cutY, r->cutWidth, r->cutHeight), QRect(1856, 0, 64, 1080));
        EXPECT_TRUE(Queued().isEmpty());  // nothing changed, nothing sent
    }
    for (QRect crop : {QRect(0, 1017, 1920, 63), QRect(1857, 0, 63, 1080)}) {
        Crop(crop.x(), crop.y(), crop.width(), crop.height());
        now += 1000;
        CSettingCutDlg dlg(0, SSignalPosInfo());
        const SSenderVideoAndClipInfo* r = dlg.GetVideoAndClipInfo();
        EXPECT_FALSE(r->bCutOn) << crop.x();
        EXPECT_EQ(QRect(r->cutX, r->cutY, r->cutWidth, r->cutHeight), QRect(0, 0, 1920, 1080));
    }
}

// Processors re-read the input boards of the input's slot; other senders
// are detected again whole.
TEST_F(SettingCutDlgTest, OpeningRereadsTheDevice) {
    SSignalPosInfo input;
    input.slotNum = 3;
    sender.v = true;
    { CSettingCutDlg dlg(0, input); }
    EXPECT_EQ(sender.detectFlags, QList<int>{7});
    EXPECT_TRUE(sender.detected.isEmpty());
    sender.v = false;
    sender.detectFlags.clear();
    { CSettingCutDlg dlg(0, input); }
    EXPECT_TRUE(sender.detectFlags.isEmpty());
    EXPECT_EQ(sender.detected, QList<int>{0});
}

// A group of four inputs is drawn as four quarters, top left to bottom
// right, each asked for its own input number and named after it.
TEST_F(SettingCutDlgTest, FourInputGroupsShowTheirQuarters) {
    const struct {
        int code;
        QList<int> numbers;
        QStringList names;
    } cases[] = {{80, {1, 2, 3, 4}, {"DVI1", "DVI2", "DVI3", "DVI4"}},
                 {81, {5, 6, 7, 8}, {"DVI5", "DVI6", "DVI7", "DVI8"}},
                 {82, {9, 10, 11, 12}, {"DVI9", "DVI10", "DVI11", "DVI12"}},
                 {96, {32, 33, 34, 35}, {"SDI1", "SDI2", "SDI3", "SDI4"}},
                 {104, {32, 33, 34, 35}, {"SDI1", "SDI2", "SDI3", "SDI4"}}};
    for (const auto& c : cases) {
        cut.stored.sourceType = uint8_t(c.code);
        cut.stored.refWidth = 3840;
        cut.stored.refHeight = 2160;
        Crop(0, 0, 3840, 2160);
        CSettingCutDlg dlg(0, SSignalPosInfo());
        cut.askedTypes.clear();
        dlg.GetCutView()->RefreshWindow(true);
        EXPECT_EQ(cut.askedTypes, c.numbers) << c.code;
        QList<CCustomCutBackGroundItem*> quarters;
        for (QGraphicsItem* i : dlg.GetCutView()->scene()->items(Qt::AscendingOrder))
            if (auto* b = dynamic_cast<CCustomCutBackGroundItem*>(i)) quarters << b;
        std::sort(quarters.begin(), quarters.end(), [](auto* a, auto* b) {
            return a->rect().y() != b->rect().y() ? a->rect().y() < b->rect().y()
                                                  : a->rect().x() < b->rect().x();
        });
        ASSERT_EQ(quarters.size(), 4) << c.code;
        QStringList names;
        for (auto* q : quarters) names << q->GetDrawText();
        EXPECT_EQ(names, c.names) << c.code;
        EXPECT_EQ(quarters[1]->rect(), QRectF(1920, 0, 1920, 1080)) << c.code;
        EXPECT_EQ(quarters[2]->rect(), QRectF(0, 1080, 1920, 1080)) << c.code;
    }
}

// The left handle keeps the crop at least 64 wide: a pointer 64 from the
// right edge gives exactly 64, one further out follows the pointer. A move
// to the left stops at the canvas edge; no press starts a drag while the
// view itself is being dragged.
TEST_F(SettingCutDlgTest, LeftHandleLimitLeftMoveStopAndViewDrag) {
    const struct { int to, left; } cases[] = {{435, 436}, {434, 434}};
    for (const auto& c : cases) {
        Crop(100, 50, 400, 300);  // right 499
        CSettingCutDlg dlg(0, SSignalPosInfo());
        dlg.RefreshWindow(0x4000, true);
        Drag(dlg, eod_Left, QPoint(101, 200), QPoint(c.to, 200));
        EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), Corners(c.left, 50, 499, 349)) << c.to;
    }
    Crop(100, 50, 400, 300);
    CSettingCutDlg dlg(0, SSignalPosInfo());
    dlg.RefreshWindow(0x4000, true);
    Drag(dlg, eod_Inside, QPoint(300, 200), QPoint(100, 200));
    EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), Corners(0, 50, 399, 349));
    EXPECT_EQ(dlg.GetVideoAndClipInfo()->cutX, 0);
    EXPECT_EQ(data->GetShowRect(), Corners(0, 50, 399, 349));
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    Drag(dlg, eod_Right, QPoint(398, 200), QPoint(700, 200));
    EXPECT_EQ(dlg.GetCutRectItem()->GetCurShowRect(), Corners(0, 50, 399, 349));
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
}
