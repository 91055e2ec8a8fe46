// The input-crop dialog: how a stored crop is fitted to the canvas when it
// opens, and what dragging the crop rectangle's handles and body does.
#include <QCoreApplication>
#include <QMouseEvent>

#include "CustomCutRectItem.h"
#include "FeedstageTestEnv.h"
#include "SettingCutDlg.h"
#include "SettingCutLayerView.h"

namespace {

class CCutLogic : public CFakeFeedstageLogic {
public:
    SSenderVideoAndClipInfo stored;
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
