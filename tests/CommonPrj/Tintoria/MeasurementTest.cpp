// Single- and multi-colour measurement against the fake meter.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "MeasureScript.h"
#include "MinoltaVistor.h"
#include "MultiColorMeasurement.h"
#include "SingleColorMeasurement.h"
#include "Tintoria.h"

namespace {

// Counts the ends a measurement reports; can hold the worker inside one.
class CEndWatcher : public ISingleColorMeasurementWatcher, public IMultiColorMeasurementWatcher {
public:
    // The end is counted and announced before any hold, so WaitForEnd returns even while the
    // worker is kept here. The wait gives up the mutex, which lets Unhold and the getters in, and
    // its 30 s limit keeps a failed test from hanging. The flag is read after the hold, while this
    // callback is still running.
    uint32_t OnMeasureFinish() override {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_ends;
        m_cond.notify_all();
        if (m_hold) {
            m_entered = true;
            m_cond.notify_all();
            m_cond.wait_for(lock, std::chrono::seconds(30), [this] { return !m_hold; });
            m_stopHadReturned = m_stopReturned->load();
        }
        return 0;
    }
    uint32_t OnChangeScnShow(unsigned char r, unsigned char g, unsigned char b) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Red goes into the lowest byte: (255, 0, 0) becomes 0x0000FF and (0, 0, 255) becomes
        // 0xFF0000.
        m_colors.push_back(uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16);
        // Asked from inside the callback, on the thread that reports the change, so the status
        // belongs to exactly this moment. The mutex is held meanwhile, so GetMeasureStatus must
        // not call back into this watcher.
        if (m_probe != nullptr) m_statuses.push_back(m_probe->GetMeasureStatus());
        return 0;
    }
    uint32_t OnSingleMeasureFinish() override { return 0; }
    uint32_t OnMinoltaConnected() override { return 0; }
    uint32_t OnMinoltaDisconnected() override { return 0; }

    // The count is tested before waiting, so an end that came earlier is not missed. It is not
    // reset either: a second measurement with the same watcher would need another condition. False
    // means that 30 s passed without an end.
    bool WaitForEnd() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(30), [this] { return m_ends > 0; });
    }
    int Ends() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ends;
    }
    // Returns a copy made under the lock, since the worker may still be appending.
    std::vector<uint32_t> Colors() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_colors;
    }
    // The measurement's status as each colour was asked for.
    void Probe(IMultiColorMeasure* multi) {
        // Set before the measurement starts, so that no colour change goes by without a status.
        // The pointer is not owned and must stay valid while callbacks can come.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_probe = multi;
    }
    std::vector<int32_t> StatusesAtColourChange() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_statuses;
    }
    // The next end blocks until Unhold; it notes whether StopMeasure had
    // returned meanwhile.
    void Hold(std::atomic<bool>* stopReturned) {
        // Call it before StartMeasure, or the end may pass before the hold is set. The flag
        // belongs to the caller and has to outlive the held callback, which reads it last.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hold = true;
        m_stopReturned = stopReturned;
    }
    // Once this returns true, the worker is known to be inside OnMeasureFinish and stays there
    // until Unhold or the 30 s limit.
    bool WaitEntered() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(30), [this] { return m_entered; });
    }
    void Unhold() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hold = false;
        m_cond.notify_all();
    }
    bool StopHadReturned() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopHadReturned;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_ends = 0;
    std::vector<uint32_t> m_colors;
    IMultiColorMeasure* m_probe = nullptr;
    std::vector<int32_t> m_statuses;
    bool m_hold = false;
    bool m_entered = false;
    // Starts as true so that a test expecting false fails if the held callback did not run to its
    // end.
    bool m_stopHadReturned = true;
    std::atomic<bool>* m_stopReturned = nullptr;
};

class Measurement : public ::testing::Test {
protected:
    // The measurements local to a test are destroyed before this runs, so no worker of theirs
    // should still be using the meter.
    void TearDown() override { meter.Verify(); }

    CFakeMeter meter;
    CEndWatcher watcher;
};

TEST_F(Measurement, FiveReadingsAreAveraged) {
    ASSERT_TRUE(DetectCs2000(meter));
    // The values scatter evenly around the expected result: the luminances add up to 500 and x to
    // 3.200, which over five readings gives 100 and 0.640.
    const SReading readings[5] = {{100, 0.640, 0.330},
                                  {102, 0.642, 0.331},
                                  {98, 0.638, 0.329},
                                  {101, 0.641, 0.330},
                                  {99, 0.639, 0.330}};
    for (const SReading& r : readings) ScriptReading(meter, r);
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    single.SetRepeatTimes(5);
    ASSERT_EQ(single.StartMeasure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(single.GetMeasureStatus(), enMesureSucceed);
    // A zero-based index: 4 stands for the fifth reading.
    EXPECT_EQ(single.GetCurrentTimes(), 4);
    SLxy avg;
    ASSERT_EQ(single.GetMesureDataAutoCalced(&avg), 0u);
    EXPECT_NEAR(avg.m_lumi, 100.0, 1e-4);
    EXPECT_NEAR(avg.m_coord.m_x, 0.640, 1e-6);
    EXPECT_NEAR(avg.m_coord.m_y, 0.330, 1e-6);
    EXPECT_EQ(single.GetMesureDataAutoCalced(nullptr), 0x80000008u);
    // Each event waits a quiet 500 ms.
    EXPECT_GE(meter.NowMs(), 6 * 500);
}

TEST_F(Measurement, AFailedReadingIsRetriedAndTheAverageIsStillOverFive) {
    ASSERT_TRUE(DetectCs2000(meter));
    ScriptReading(meter, {100, 0.64, 0.33});
    ScriptReading(meter, {100, 0.64, 0.33});
    // The failure falls between good readings, so the sixth attempt supplies the fifth value. The
    // expected average is (200 + 330) / 5 = 106; dividing by all six attempts would give about
    // 88.3.
    ScriptFailedReading(meter);
    for (int i = 0; i < 3; ++i) ScriptReading(meter, {110, 0.64, 0.33});
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    single.SetRepeatTimes(5);
    ASSERT_EQ(single.StartMeasure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(single.GetMeasureStatus(), enMesureSucceed);
    SLxy avg;
    ASSERT_EQ(single.GetMesureDataAutoCalced(&avg), 0u);
    EXPECT_NEAR(avg.m_lumi, (2 * 100 + 3 * 110) / 5.0, 1e-4);
}

TEST_F(Measurement, AsManyFailuresAsRepetitionsEndTheMeasurement) {
    ASSERT_TRUE(DetectCs2000(meter));
    // Three failing attempts for a repeat count of 2: the first one and then as many retries as
    // there are repetitions.
    for (int i = 0; i < 3; ++i) ScriptFailedReading(meter);
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    single.SetRepeatTimes(2);
    ASSERT_EQ(single.StartMeasure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(single.GetMeasureStatus(), enMesureConnectFail);
}

// A lost adapter ends the measurement at once: no retries, each of which
// costs a quiet 500 ms, for a meter that is gone.
TEST_F(Measurement, ALostAdapterEndsTheMeasurementWithoutRetries) {
    ASSERT_TRUE(DetectCs2000(meter));
    // Held so that the worker is inside a read when the line goes; the empty reply leaves it
    // nothing to take for an answer.
    meter.ExpectHeld("MEAS,1\r\n", QByteArray());
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    single.SetRepeatTimes(5);
    ASSERT_EQ(single.StartMeasure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    // Read before Hangup, so the whole reaction is measured. The limit of 1000 ms is two quiet
    // periods, while five retries would take at least 2500 ms.
    const int64_t pulled = meter.NowMs();
    meter.Hangup();
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(single.GetMeasureStatus(), enMesureConnectFail);
    EXPECT_LT(meter.NowMs() - pulled, 2 * 500);
    EXPECT_EQ(watcher.Ends(), 1);
    single.StopMeasure();
}

TEST_F(Measurement, TheAverageDividesByTheRepeatCount) {
    ASSERT_TRUE(DetectCs2000(meter));
    ScriptReading(meter, {100, 0.64, 0.33});
    ScriptReading(meter, {120, 0.64, 0.33});
    // Two readings are complete and the third is stopped at its first command, which fixes what
    // the partial result must contain.
    meter.ExpectHeld("MEAS,1\r\n", "OK00\r\n");
    meter.Expect("MEDR,2,0,2\r\n", "OK00,0.64,0.33,100\r\n");
    ScriptReading(meter, {100, 0.64, 0.33});
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    single.SetRepeatTimes(4);
    ASSERT_EQ(single.StartMeasure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    SLxy partial;
    ASSERT_EQ(single.GetMesureDataAutoCalced(&partial), 0u);
    // The sum so far is divided by the full repeat count: 220 / 4 = 55, not the mean of 110. A
    // result fetched during a measurement is therefore too low until the last reading is in; the
    // final one is 420 / 4 = 105.
    EXPECT_NEAR(partial.m_lumi, (100 + 120) / 4.0, 1e-4);
    EXPECT_NEAR(partial.m_coord.m_x, 2 * 0.64 / 4, 1e-6);
    meter.Release();
    ASSERT_TRUE(watcher.WaitForEnd());
    SLxy avg;
    single.GetMesureDataAutoCalced(&avg);
    EXPECT_NEAR(avg.m_lumi, 105.0, 1e-4);
}

TEST_F(Measurement, AZeroAverageIsStoredAsTheLeastLuminance) {
    ASSERT_TRUE(DetectCs2000(meter));
    // One reading is enough because no repeat count is set and the default is a single one.
    ScriptReading(meter, {0, 0.3127, 0.3290});
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    ASSERT_EQ(single.StartMeasure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    SLxy avg;
    ASSERT_EQ(single.GetMesureDataAutoCalced(&avg), 0u);
    // Zero luminance is replaced by a small positive value, while the chromaticity is kept as
    // measured.
    EXPECT_FLOAT_EQ(avg.m_lumi, 1.1e-5f);
    EXPECT_FLOAT_EQ(avg.m_coord.m_x, 0.3127f);
}

TEST_F(Measurement, TheLuminanceMeterIsRefused) {
    ScriptLuminanceDetection(meter);
    ISingleColorMeasure* raw = nullptr;
    ASSERT_EQ(CreateSingleMeasurement(&raw), 0u);
    std::unique_ptr<ISingleColorMeasure> single(raw);
    single->SetWatcher(&watcher);
    // The refusal comes from StartMeasure itself and the status is already set when it returns, so
    // there is no end to wait for.
    EXPECT_EQ(single->StartMeasure(), 0x80000008u);
    EXPECT_EQ(single->GetMeasureStatus(), enMesureConnectFail);
    EXPECT_EQ(CreateSingleMeasurement(nullptr), 0x80000008u);
    EXPECT_EQ(CreateMultiMeasurement(nullptr), 0x80000008u);
}

TEST_F(Measurement, NoMeterNoMeasurement) {
    CChromameterDetector::GetInstance()->SetDevicePath(QString());
    // With no device path and an empty port list the search has nothing to open, so the fake meter
    // needs no script here.
    CChromameterDetector::GetInstance()->SetPortLister([] { return QList<SMeterPortInfo>(); });
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    EXPECT_EQ(single.StartMeasure(), 0x80000008u);
    EXPECT_EQ(single.GetMeasureStatus(), enMesureConnectFail);
    // The detector is a singleton, so the lister would stay in force for later tests. The checks
    // above are EXPECTs, which do not leave the test, so this line is reached even if one fails.
    CChromameterDetector::GetInstance()->SetPortLister(nullptr);
}

TEST_F(Measurement, StopWaitsForTheWorkerAndLaterReadingsDoNotCallBack) {
    ASSERT_TRUE(DetectCs2000(meter));
    ScriptReading(meter, {100, 0.64, 0.33});
    meter.Expect("RMTS,0\r\n", "OK00\r\n");
    CSingleColorMeasurement single;
    single.SetWatcher(&watcher);
    std::atomic<bool> stopReturned{false};
    // Has to come before StartMeasure, because the single reading may finish at any time after it.
    watcher.Hold(&stopReturned);
    ASSERT_EQ(single.StartMeasure(), 0u);
    ASSERT_TRUE(watcher.WaitEntered());
    std::atomic<bool> stopping{false};
    // StopMeasure needs its own thread: it waits for the worker, which is held in the callback
    // until this thread calls Unhold. Called here directly, it would block the thread that has to
    // release the worker.
    std::thread stopper([&] {
        stopping = true;
        single.StopMeasure();
        stopReturned = true;
    });
    while (!stopping) std::this_thread::yield();
    watcher.Unhold();
    stopper.join();
    // True would mean that StopMeasure came back while the worker was still inside the callback,
    // when the caller might already be destroying the watcher.
    EXPECT_FALSE(watcher.StopHadReturned());
    EXPECT_FALSE(CMinoltaVistor::GetInstance()->Watchers().contains(&single));
    const int ends = watcher.Ends();
    const int32_t status = single.GetMeasureStatus();
    // Plays a late reading after the stop. The measurement has left the list of watchers, so
    // neither the count of ends nor the status may change.
    CMinoltaVistor::GetInstance()->NotifyMeasureFinish();
    EXPECT_EQ(watcher.Ends(), ends);
    EXPECT_EQ(single.GetMeasureStatus(), status);
    // A stopped measurement cannot be started again; another run needs a new object.
    EXPECT_EQ(single.StartMeasure(), 0x80000008u);
}

class MultiColour : public Measurement {
protected:
    // Scripts one reading for each colour, runs the measurement to its end and leaves the outcome
    // in result. A failed ASSERT leaves this helper but not the calling test, whose own checks
    // still run.
    void Run(enChromameterMesureColorMode mode, const std::vector<SReading>& colours) {
        ASSERT_TRUE(DetectCs2000(meter));
        for (const SReading& r : colours) ScriptReading(meter, r);
        // Made once the meter is there: a facade takes the meter's kind when
        // it registers.
        IMultiColorMeasure* raw = nullptr;
        ASSERT_EQ(CreateMultiMeasurement(&raw), 0u);
        multi.reset(raw);
        multi->SetWatcher(&watcher);
        watcher.Probe(multi.get());
        multi->SetColorMode(mode);
        EXPECT_EQ(multi->GetColorMode(), mode);
        multi->SetRepeatTimes(1);
        ASSERT_EQ(multi->StartMeasure(), 0u);
        ASSERT_TRUE(watcher.WaitForEnd());
        EXPECT_EQ(multi->GetMeasureStatus(), enMesureSucceed);
        // The number is a zero-based index: 2 after three colours, 3 after four and 0 when red
        // alone was measured.
        EXPECT_EQ(multi->GetCurrentColorNum(), static_cast<int>(colours.size()) - 1);
        ASSERT_EQ(multi->GetMesureDataAutoCalced(&result), 0u);
    }
    // A member of the derived fixture, so it is destroyed before the watcher and the meter in the
    // base, both of which it uses.
    std::unique_ptr<IMultiColorMeasure> multi;
    CLxy result;
};

// The y values must not be zero, since WhiteOf and Compensated divide by them.
const SReading kRed{100, 0.64, 0.33};
const SReading kGreen{200, 0.30, 0.60};
const SReading kBlue{50, 0.15, 0.06};

TEST_F(MultiColour, RgbModeMeasuresThreeColoursAndComputesTheWhite) {
    Run(enMesureColorRGB, {kRed, kGreen, kBlue});
    EXPECT_EQ(watcher.Colors(), (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000}));
    const SReading p[3] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(result.GetLxy(i).m_lumi, p[i].lumi, 1e-3) << i;
        EXPECT_NEAR(result.GetLxy(i).m_coord.m_x, p[i].x, 1e-6) << i;
        EXPECT_NEAR(result.GetLxy(i).m_coord.m_y, p[i].y, 1e-6) << i;
    }
    // The white's luminance is the plain sum, 100 + 200 + 50 = 350; its x and y follow from the
    // summed tristimulus values.
    const SReading white = WhiteOf(p);
    EXPECT_NEAR(result.GetLxy(3).m_lumi, white.lumi, 1e-2);
    EXPECT_NEAR(result.GetLxy(3).m_coord.m_x, white.x, 1e-5);
    EXPECT_NEAR(result.GetLxy(3).m_coord.m_y, white.y, 1e-5);
    // Two colour changes of 1.5 s each, while which the status says so.
    EXPECT_GE(meter.NowMs(), 3000);
    const std::vector<int32_t> statuses = watcher.StatusesAtColourChange();
    // Three requests but two changes: the first colour is shown at the start, so its status is
    // left unchecked.
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[1], enMesureChangeScreen);
    EXPECT_EQ(statuses[2], enMesureChangeScreen);
}

// A mode other than 0 and 1 leaves the colour count at 0: red alone is
// measured and neither white nor the compensation is applied.
TEST_F(MultiColour, AnUnknownModeMeasuresRedOnlyAndAppliesNeither) {
    Run(static_cast<enChromameterMesureColorMode>(2), {kRed});
    EXPECT_EQ(watcher.Colors(), (std::vector<uint32_t>{0x0000FF}));
    EXPECT_NEAR(result.GetLxy(0).m_lumi, kRed.lumi, 1e-3);
    EXPECT_NEAR(result.GetLxy(0).m_coord.m_x, kRed.x, 1e-6);
    // A fresh object supplies the expected defaults for the entries 1 to 3, so the test does not
    // depend on what those values are.
    const CLxy untouched;
    for (int i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(result.GetLxy(i).m_lumi, untouched.GetLxy(i).m_lumi) << i;
        EXPECT_FLOAT_EQ(result.GetLxy(i).m_coord.m_x, untouched.GetLxy(i).m_coord.m_x) << i;
    }
}

// Solves the luminances of three primaries whose mix is the white (Cramer).
void Compensated(const SReading p[3], const SReading& w, double out[3]) {
    // Each column holds the X, Y and Z that a primary gives per unit of luminance, which makes the
    // middle row all ones. The unknowns are thus the luminances themselves, and the right side v
    // is the X, Y and Z of the measured white.
    double m[3][3];
    for (int c = 0; c < 3; ++c) {
        m[0][c] = p[c].x / p[c].y;
        m[1][c] = 1;
        m[2][c] = (1 - p[c].x - p[c].y) / p[c].y;
    }
    const double v[3] = {w.x / w.y * w.lumi, w.lumi, (1 - w.x - w.y) / w.y * w.lumi};
    // Expands the determinant along the first row.
    auto det = [](double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    // Zero if the three primaries lie on one line in the xy plane, and the division below would
    // then have no meaning; the red, green and blue used here form a real triangle.
    const double d = det(m);
    for (int c = 0; c < 3; ++c) {
        double a[3][3];
        for (int r = 0; r < 3; ++r) {
            // Cramer's rule: column c is replaced by the white's values and the other two columns
            // stay.
            for (int k = 0; k < 3; ++k) a[r][k] = k == c ? v[r] : m[r][k];
        }
        out[c] = det(a) / d;
    }
}

TEST_F(MultiColour, RgbwModeMeasuresFourColoursAndCompensates) {
    const SReading white{330, 0.29, 0.31};
    Run(enMesureColorRGBW, {kRed, kGreen, kBlue, white});
    EXPECT_EQ(watcher.Colors(), (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}));
    const SReading p[3] = {kRed, kGreen, kBlue};
    double lumi[3];
    // For this white the solution is about 59.7, 241.4 and 28.9, which add up to 330. These
    // replace the measured 100, 200 and 50.
    Compensated(p, white, lumi);
    for (int i = 0; i < 3; ++i) {
        // The tolerance is one percent of the expected luminance; the chromaticities are compared
        // tightly because the compensation leaves them as measured.
        EXPECT_NEAR(result.GetLxy(i).m_lumi, lumi[i], 1e-2 * lumi[i]) << i;
        EXPECT_NEAR(result.GetLxy(i).m_coord.m_x, p[i].x, 1e-6) << i;
    }
    // In this mode the white is the fourth reading itself, not the sum of the primaries, which
    // would be 350.
    EXPECT_NEAR(result.GetLxy(3).m_lumi, 330, 1e-3);
}

TEST_F(MultiColour, WithoutAWatcherNothingStarts) {
    // The calls are refused before anything reaches the meter, so nothing is scripted; stopping a
    // measurement that did not start is refused as well.
    CMultiColorMeasurement lone;
    EXPECT_EQ(lone.StartMeasure(), 0x80000008u);
    EXPECT_EQ(lone.StopMeasure(), 0x80000008u);
    EXPECT_EQ(lone.SetWatcher(nullptr), 0x80000008u);
    EXPECT_EQ(lone.GetMesureDataAutoCalced(nullptr), 0x80000008u);
}

}  // namespace
