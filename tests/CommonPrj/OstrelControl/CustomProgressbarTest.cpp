#include <algorithm>
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "CustomProgressbar.h"

namespace {
int Shown(CCustomProgressbar& bar) {
    return bar.findChild<QProgressBar*>()->value();
}
}  // namespace

TEST(CustomProgressbar, NeverMovesBackAndShows99UntilEnd) {
    CCustomProgressbar bar;
    bar.SetValue(40);
    bar.SetValue(30);
    EXPECT_EQ(bar.GetValue(), 40);
    EXPECT_EQ(Shown(bar), 40);
    bar.SetValue(100);
    EXPECT_EQ(Shown(bar), 99);
    bar.SetValue(250);
    EXPECT_EQ(Shown(bar), 99);
    bar.End();
    EXPECT_EQ(Shown(bar), 100);
    EXPECT_TRUE(bar.IsEnded());
}

TEST(CustomProgressbar, RangeValueMapsIntoTheSubRange) {
    // low + (high - low) * p / 100, rounded half away from zero; low at least 1.
    struct Row {
        int low, high, pct, expected;
    } rows[] = {
        {0, 100, 0, 1},    // low is raised to 1
        {0, 100, 50, 51},  // 1 + 49.5 -> 50 (half away) gives 51
        {5, 30, 50, 18},   // 5 + 12.5 -> 13
        {30, 98, 25, 47},  // 30 + 17
        {30, 98, 100, 98},
    };
    for (const Row& r : rows) {
        CCustomProgressbar bar;
        bar.SetRange(r.low, r.high);
        bar.SetRangeValue(r.pct);
        EXPECT_EQ(bar.GetValue(), r.expected) << r.low << ".." << r.high << " " << r.pct;
    }
}

TEST(CustomProgressbar, CancelledByItsButtonWithoutAPerson) {
    CCustomProgressbar* created = nullptr;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* p) { created = p; });
    CCustomProgressbar bar(nullptr, true);
    CCustomProgressbar::SetCreateHook(nullptr);
    ASSERT_EQ(created, &bar);
    bar.SetVisible(true);
    EXPECT_FALSE(bar.IsCanceled());
    QTest::mouseClick(bar.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    EXPECT_TRUE(bar.IsCanceled());
    bar.SetCancelBtnEnable(false);
    EXPECT_FALSE(bar.findChild<QPushButton*>("cancelButton")->isEnabled());
    // The watcher record carries the range the caller gave, its start held
    // at 1 or above.
    bar.SetRange(5, 30);
    EXPECT_EQ(bar.GetProgressWatcher()->rangeBegin, 5);
    EXPECT_EQ(bar.GetProgressWatcher()->rangeEnd, 30);
    bar.SetRange(0, 40);
    EXPECT_EQ(bar.GetProgressWatcher()->rangeBegin, 1);
    bar.SetRange(-7, 40);
    EXPECT_EQ(bar.GetProgressWatcher()->rangeBegin, 1);
    EXPECT_EQ(bar.GetProgressWatcher()->rangeEnd, 40);
}

TEST(CustomProgressbar, ModalDialogWithACancelButtonOnlyWhenCancellable) {
    CCustomProgressbar plain;
    EXPECT_EQ(plain.findChild<QPushButton*>(), nullptr);
    plain.SetCancelBtnEnable(true);  // nothing to enable
    CCustomProgressbar cancellable(nullptr, true);
    EXPECT_NE(cancellable.findChild<QPushButton*>("cancelButton"), nullptr);
    EXPECT_EQ(plain.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(plain.minimum(), 0);
    EXPECT_EQ(plain.maximum(), 100);
    plain.setLabelText("saving...");
    EXPECT_EQ(plain.labelText(), QString("saving..."));
    // Shown as soon as a value is set.
    EXPECT_FALSE(plain.isVisible());
    plain.SetValue(3);
    EXPECT_TRUE(plain.isVisible());
}

TEST(CustomProgressbar, FirstValuePausesFiftyMilliseconds) {
    CCustomProgressbar bar;
    QElapsedTimer clock;
    clock.start();
    bar.SetValue(10);
    EXPECT_GE(clock.elapsed(), 50);
    // Only the first value waits: a later one that waited would take its 50
    // ms; the quickest of four shows it without a bound on their sum, which
    // a busy machine may pass.
    qint64 quickest = 1000000;
    for (int v = 11; v < 15; ++v) {
        clock.restart();
        bar.SetValue(v);
        quickest = std::min(quickest, clock.elapsed());
    }
    EXPECT_LT(quickest, 50);
}

// On the GUI thread the pause lets timers and painting go on.
TEST(CustomProgressbar, TheFirstValuesPauseKeepsTheEventLoopTurning) {
    CCustomProgressbar bar;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(0);
    QElapsedTimer clock;
    clock.start();
    bar.SetValue(10);
    EXPECT_GE(clock.elapsed(), 50);
    // A plain sleep turns it never; how often it turns depends on the load.
    EXPECT_GT(ticks, 0);
}

TEST(CustomProgressbar, EndShowsAHundredUnlessShownOrNeverStarted) {
    CCustomProgressbar never;
    never.End();
    EXPECT_LT(never.value(), 0);  // no value was ever shown
    CCustomProgressbar partway;
    partway.SetValue(40);
    partway.End();
    EXPECT_EQ(partway.value(), 100);
    CCustomProgressbar full;
    full.SetValue(20);
    full.setValue(100);  // set on the dialog itself
    full.End();
    EXPECT_EQ(full.value(), 100);
}

// A caller without the button (the calibration side panel) cancels through
// the flag the long operation polls, and can clear it again.
TEST(CustomProgressbar, SetCancelSetsAndClearsTheFlagThatIsPolled) {
    CCustomProgressbar bar(nullptr, false);
    ICustomProgressbar* face = &bar;
    EXPECT_FALSE(face->IsCanceled());
    bar.SetCancel(true);
    EXPECT_TRUE(face->IsCanceled());
    bar.SetCancel(false);
    EXPECT_FALSE(face->IsCanceled());
}

// A dialog that shows while the work that follows keeps the event loop
// away is painted before the first value returns: its background and its
// text are on the screen, not an empty rectangle.
TEST(CustomProgressbar, IsPaintedOnTheScreenWhenTheFirstValueReturns) {
    CCustomProgressbar bar;
    bar.setLabelText("opening...");
    bar.resize(300, 90);
    bar.SetValue(1);
    ASSERT_TRUE(bar.isVisible());
    // What the screen holds of the window now, no event handled since.
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(bar.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    ASSERT_GE(shown.width(), 10);
    ASSERT_GE(shown.height(), 10);
    // The style's background in a corner, and the label's text in light
    // pixels within its place.
    EXPECT_EQ(QColor(shown.pixel(2, 2)), QColor(42, 42, 42));
    const QLabel* label = bar.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    const QRect place = label->geometry() & shown.rect();
    int light = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (qGray(shown.pixel(x, y)) > 120) ++light;
    EXPECT_GT(light, 10) << "no text painted";
}

// The window the dialog was shown over is the active one again once it
// ends: its shortcuts (Ctrl+Z on the layout page) work without a click.
TEST(CustomProgressbar, GivesTheActivationBackToItsWindowWhenItEnds) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window);
    {
        CCustomProgressbar bar(&window, false);
        bar.SetValue(10);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &bar);
        bar.End();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &window);
    }
    // Also when the dialog goes without being ended.
    {
        auto* bar = new CCustomProgressbar(&window, false);
        bar->SetValue(10);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), bar);
        delete bar;
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &window);
    }
}
