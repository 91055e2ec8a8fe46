// The automatic measurement dialog, offscreen, against the fake meter.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QColor>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <memory>
#include <thread>

#include "ChromaMeasureDlg.h"
#include "InterfaceTexts.h"
#include "MeasureScript.h"
#include "Tintoria.h"

namespace {

// The calling page: records the colours it is asked to show.
class CColourPage : public QWidget {
    Q_OBJECT
public:
    // Kept in order of arrival with repeats included, because the tests compare both the order and
    // the number of requests.
    QList<QColor> colours;

public slots:
    // Connected by its text signature through SLOT(), so renaming it or changing the parameter
    // type still compiles and fails only at run time, when the connection is made.
    void SenderScrColor(QColor color) { colours.append(color); }
};

class MeasureDialog : public ::testing::Test {
protected:
    // Runs after the locals of the test body are destroyed, so a dialog declared there is already
    // gone when the meter is verified.
    void TearDown() override { meter.Verify(); }

    // Delivers what the measurement's thread queued for the widgets.
    static void Settle() {
        // Handling one event can post another, so a few passes are made; none of them blocks when
        // the queue is empty.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // Sends the dialog a timer event with its own timer id, synchronously, so the dots advance
    // without waiting out the 500 ms interval. The measurement has to be running, or the id is not
    // that of a live timer.
    static void Tick(CChromaMeasureDlg& dlg) {
        QTimerEvent tick(dlg.MeasureTimerId());
        QCoreApplication::sendEvent(&dlg, &tick);
    }
    // Gives up after 4000 rounds of at least 5 ms each, so not before 20 s. Events are processed
    // here because the caller is the GUI thread and the worker's queued calls would otherwise not
    // arrive. The last done() lets a condition met in the final round count.
    static bool WaitUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000 && !done(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QTest::qSleep(5);  // real time for the worker threads, not a wait of the logic
        }
        return done();
    }

    CFakeMeter meter;
    CColourPage page;
};

TEST_F(MeasureDialog, FactoryAndFixedTexts) {
    IChromameterDlg* raw = nullptr;
    EXPECT_EQ(CreateMeasureDlg(&raw, nullptr), 0x80000008u);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(CreateMeasureDlg(nullptr, &page), 0x80000008u);
    ASSERT_EQ(CreateMeasureDlg(&raw, &page), 0u);
    // Owns the dialog through its interface; widget below is a second view of the same object and
    // must not be deleted.
    std::unique_ptr<IChromameterDlg> dlg(raw);
    auto* widget = dynamic_cast<CChromaMeasureDlg*>(raw);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->size(), QSize(350, 120));
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
    EXPECT_TRUE(widget->testAttribute(Qt::WA_ShowModal));
    EXPECT_EQ(G_AutoMeasureDlg_GetSupportType(),
              QStringLiteral("当前支持的设备类型：柯尼卡美能达CS-2000，Photo Research PR-655。"));
    EXPECT_EQ(widget->GetTipsString(), G_AutoMeasureDlg_GetSupportType());
    EXPECT_TRUE(dlg->ConnectToScrColorSignal(&page, SLOT(SenderScrColor(QColor))));
    // Called directly, with no meter involved. No events are processed before the check, so the
    // page must have the colour by the time the call returns.
    EXPECT_EQ(widget->OnChangeScnShow(255, 0, 0), 0u);
    ASSERT_EQ(page.colours.size(), 1);
    EXPECT_EQ(page.colours[0], QColor(255, 0, 0, 255));
    CLxy lxy;
    EXPECT_EQ(dlg->GetMesureDataAutoCalced(&lxy), 0x80000008u);
    EXPECT_EQ(dlg->SetWatcher(nullptr), 0xE0830002u);
    // Without a page to show the colour there is nothing to ask.
    CChromaMeasureDlg orphan(nullptr);
    EXPECT_TRUE(orphan.ConnectToScrColorSignal(&page, SLOT(SenderScrColor(QColor))));
    // The connection to the page succeeded, so the refusal comes from the null page given at
    // construction; the count staying at 1 shows that nothing was emitted either.
    EXPECT_EQ(orphan.OnChangeScnShow(0, 255, 0), 0x80000008u);
    EXPECT_EQ(page.colours.size(), 1);
}

TEST_F(MeasureDialog, ProgressOfTheSecondGreenReadingThenTheResults) {
    ASSERT_TRUE(DetectCs2000(meter));
    const SReading red{100, 0.64, 0.33}, green{200, 0.30, 0.60}, blue{50, 0.15, 0.06};
    for (int i = 0; i < 5; ++i) ScriptReading(meter, red);
    ScriptReading(meter, green);
    // The second green reading is written out by hand because its acknowledgement is held. That
    // freezes the measurement at a known point while the label, timer and first grab are checked.
    // With one reading before it and three after, green still has its five.
    meter.ExpectHeld("MEAS,1\r\n", "OK00\r\n");
    meter.Expect("MEDR,2,0,2\r\n", "OK00,0.3,0.6,200\r\n");
    for (int i = 0; i < 3; ++i) ScriptReading(meter, green);
    for (int i = 0; i < 5; ++i) ScriptReading(meter, blue);

    CChromaMeasureDlg dlg(&page);
    dlg.SetRepeatTimes(5);
    dlg.SetColorMode(enMesureColorRGB);
    ASSERT_TRUE(dlg.ConnectToScrColorSignal(&page, SLOT(SenderScrColor(QColor))));
    dlg.show();
    ASSERT_TRUE(meter.WaitHeld());
    ASSERT_NE(dlg.MeasureTimerId(), -1);
    int interval = -1;
    // The dispatcher is asked for the interval, since the dialog gives out only the timer's id. If
    // the id is not registered, interval stays -1 and the check fails.
    for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(&dlg)) {
        if (t.timerId == dlg.MeasureTimerId()) interval = t.interval;
    }
    EXPECT_EQ(interval, 500);
    const QString text = QStringLiteral("正在进行绿色的第2次测量，共5次");
    // Three ticks give two, three and then one dot, so the suffix wraps after three instead of
    // growing.
    Tick(dlg);
    Settle();
    EXPECT_EQ(dlg.LabelText(), text + "..");
    Tick(dlg);
    Settle();
    EXPECT_EQ(dlg.LabelText(), text + "...");
    Tick(dlg);
    Settle();
    EXPECT_EQ(dlg.LabelText(), text + ".");
    EXPECT_EQ(dlg.GetMeasureStatus(), enMesuring);
    EXPECT_FALSE(dlg.IsOkButtonShown());
    // Has to be taken before Release(), while the button is still hidden; it is compared with the
    // second grab below.
    const QImage measuring = dlg.grab().toImage();

    meter.Release();
    ASSERT_TRUE(WaitUntil([&] { return dlg.LabelText() == QStringLiteral("测量成功。"); }));
    EXPECT_TRUE(dlg.IsOkButtonShown());
    // Fifteen readings but three requests: a colour is asked for once and then measured five
    // times.
    EXPECT_EQ(page.colours, (QList<QColor>{Qt::red, Qt::green, Qt::blue}));
    CLxy lxy;
    ASSERT_EQ(dlg.GetMesureDataAutoCalced(&lxy), 0u);
    EXPECT_EQ(dlg.GetMeasureStatus(), enMesureSucceed);
    EXPECT_NEAR(lxy.GetLxy(0).m_lumi, 100, 1e-3);
    EXPECT_NEAR(lxy.GetLxy(1).m_lumi, 200, 1e-3);
    EXPECT_NEAR(lxy.GetLxy(2).m_coord.m_y, 0.06, 1e-6);
    const SReading p[3] = {red, green, blue};
    // Index 3 holds the white computed from the primaries. Here X = 418.94, Y = 350 and Z =
    // 700.76, so x = 418.94 / 1469.70, about 0.2851.
    EXPECT_NEAR(lxy.GetLxy(3).m_coord.m_x, WhiteOf(p).x, 1e-5);

    // The OK button's place is plain background while measuring and holds
    // the button at the end.
    Settle();
    const QImage done = dlg.grab().toImage();
    const QPushButton* ok = dlg.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("确定"));
    // Relative to the button's parent but used as pixel coordinates in both grabs, which fits
    // while the dialog itself is the parent and a grab has one pixel per unit.
    const QRect place = ok->geometry();
    ASSERT_TRUE(done.rect().contains(place));
    const QRgb background = qRgb(0x28, 0x28, 0x28);
    int before = 0, after = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            // The mask drops the alpha byte, so an opaque 0xFF282828 counts as background.
            if ((measuring.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++before;
            if ((done.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++after;
        }
    }
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 0);

    // Scripted before the click, because closing the dialog is what sends this command.
    meter.Expect("RMTS,0\r\n", "OK00\r\n");
    QTest::mouseClick(const_cast<QPushButton*>(ok), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

// As a page runs it: ShowMeasureDlg answers 0 once a good measurement was
// closed with the OK button.
TEST_F(MeasureDialog, ShowMeasureDlgAnswersZeroAfterASuccessClosedWithOk) {
    ASSERT_TRUE(DetectCs2000(meter));
    for (const SReading& r :
         {SReading{100, 0.64, 0.33}, SReading{200, 0.30, 0.60}, SReading{50, 0.15, 0.06}}) {
        ScriptReading(meter, r);
    }
    meter.Expect("RMTS,0\r\n", "OK00\r\n");
    IChromameterDlg* raw = nullptr;
    ASSERT_EQ(CreateMeasureDlg(&raw, &page), 0u);
    std::unique_ptr<IChromameterDlg> dlg(raw);
    auto* widget = dynamic_cast<CChromaMeasureDlg*>(raw);
    ASSERT_NE(widget, nullptr);
    dlg->SetRepeatTimes(1);
    dlg->SetColorMode(enMesureColorRGB);
    // ShowMeasureDlg does not return until the dialog is closed, so the click has to come from a
    // timer that fires inside its event loop.
    QTimer okWhenShown;
    QObject::connect(&okWhenShown, &QTimer::timeout, [widget] {
        // The button also appears after a failure, so its being shown does not mean success; the
        // answer and the status are checked for that afterwards.
        if (!widget->IsOkButtonShown()) return;
        QTest::mouseClick(widget->findChild<QPushButton*>(), Qt::LeftButton);
    });
    okWhenShown.start(10);
    EXPECT_EQ(dlg->ShowMeasureDlg(), 0u);
    EXPECT_EQ(dlg->GetMeasureStatus(), enMesureSucceed);
    CLxy lxy;
    EXPECT_EQ(dlg->GetMesureDataAutoCalced(&lxy), 0u);
    EXPECT_NEAR(lxy.GetLxy(1).m_lumi, 200, 1e-3);
}

TEST_F(MeasureDialog, TheLuminanceMeterIsRefusedAndEscapeEndsTheDialog) {
    ScriptLuminanceDetection(meter);
    // One more init frame, this time without a reply, after the two that the detection script
    // answers.
    meter.Expect(CLuminanceMeter::CommandFrame(CLuminanceMeter::kInit));
    CChromaMeasureDlg dlg(&page);
    QString shown;
    bool okShown = false;
    // Queued before the dialog runs and fired by its event loop, when the refusal is already on
    // display. The texts are copied out because Escape closes the dialog before they can be
    // checked.
    QTimer::singleShot(0, &dlg, [&] {
        shown = dlg.LabelText();
        okShown = dlg.IsOkButtonShown();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.ShowMeasureDlg(), 1u);
    EXPECT_EQ(shown, QStringLiteral("色度计连接失败。"));
    EXPECT_TRUE(okShown);
    EXPECT_EQ(dlg.GetMeasureStatus(), enMesureConnectFail);
    EXPECT_FALSE(dlg.isVisible());
}

// In English the refusal reads in English, whole, with nothing Chinese left.
TEST_F(MeasureDialog, TheRefusalInEnglish) {
    // Declared before the dialog, so the translation is in place when the dialog makes its texts
    // and is still there when the dialog is destroyed.
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
    ScriptLuminanceDetection(meter);
    meter.Expect(CLuminanceMeter::CommandFrame(CLuminanceMeter::kInit));
    CChromaMeasureDlg dlg(&page);
    QString shown;
    std::vector<fenxtest::SShownText> chinese, cut;
    QTimer::singleShot(0, &dlg, [&] {
        shown = dlg.LabelText();
        // Collected before Escape is sent, while the dialog is still on screen with the refusal in
        // it.
        chinese = fenxtest::ChineseTexts(&dlg);
        cut = fenxtest::CutTexts(&dlg);
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.ShowMeasureDlg(), 1u);
    EXPECT_EQ(shown.toStdString(), "The colorimeter could not be connected.");
    EXPECT_TRUE(chinese.empty()) << fenxtest::Describe(chinese);
    EXPECT_TRUE(cut.empty()) << fenxtest::Describe(cut);
}

// Closing froze the window while the meter's read held the line (up to
// 10 s a read, and the measurement took the line back first); the fake meter
// is driven by events only: the held reply, then the claim of the closing.
TEST_F(MeasureDialog, ClosingMidMeasurementEndsTheLoopOnTheGuiThread) {
    ScriptPr655Detection(meter);
    // This reply is held and not released anywhere in the test, so the dialog has to end with the
    // read still unanswered.
    meter.ExpectHeld("M1\n", "00000,cd,1.234e+02,0.3127,0.3290\r\n");
    meter.Expect("Q");
    CChromaMeasureDlg dlg(&page);
    dlg.SetRepeatTimes(1);
    bool closedOnGui = false;
    int64_t closedAt = -1;
    QTimer::singleShot(0, &dlg, [&] {
        // Blocks the GUI thread until the worker is inside the read. On a timeout closedAt stays
        // -1, which the assertion after the dialog reports.
        if (!meter.WaitHeld()) return;
        closedOnGui = QThread::currentThread() == qApp->thread();
        // Taken on the meter's clock just before closing; the whole shutdown is then allowed less
        // than 1000 ms on that clock.
        closedAt = meter.NowMs();
        dlg.close();
    });
    EXPECT_EQ(dlg.ShowMeasureDlg(), 1u);
    EXPECT_TRUE(closedOnGui);
    ASSERT_GE(closedAt, 0);
    // One short slice of the meter's read, not its whole wait.
    EXPECT_LT(meter.NowMs() - closedAt, 1000);
    EXPECT_FALSE(dlg.isVisible());
    // The closing text is still the last one set: no result or failure message replaced it
    // afterwards.
    EXPECT_EQ(dlg.LabelText(), QStringLiteral("正在停止，请稍等。"));
}

}  // namespace

#include "MeasureDialogTest.moc"
