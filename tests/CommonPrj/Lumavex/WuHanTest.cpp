// The 115200-baud colour meter against the fake meter.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "ChromameterWuHanJingCe.h"
#include "MeterExchange.h"
#include "MeterFixture.h"

namespace {

class WuHan : public MeterFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a port
        // that did not open.
        ASSERT_TRUE(OpenPort(115200));
        Listen();
    }
};

TEST(WuHanParse, MeasurementLines) {
    struct SCase {
        const char* reply;
        bool ok;
        double lumi, x, y;
    };
    // The first two fields are ten-thousandths, 3127 giving 0.3127, and the third is taken as it
    // stands. The closing \r may be absent, but the space after OK00 and all three fields are
    // required.
    const SCase cases[] = {
        {"OK00 3127;3290;120.5\r", true, 120.5, 0.3127, 0.3290},
        {"OK00 3127;3290;120.5", true, 120.5, 0.3127, 0.3290},
        {"OK00 3127;3290\r", false, 0, 0, 0},
        {"OK003127;3290;120.5\r", false, 0, 0, 0},
        {"ER10 3127;3290;120.5\r", false, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        double lumi = 0, x = 0, y = 0;
        EXPECT_EQ(CChromameterWuHanJingCe::ParseMeasureReply(c.reply, lumi, x, y), c.ok) << c.reply;
        if (!c.ok) continue;
        EXPECT_DOUBLE_EQ(lumi, c.lumi);
        // Compared as floats, so the last bits lost in scaling the field do not matter.
        EXPECT_FLOAT_EQ(static_cast<float>(x), static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(static_cast<float>(y), static_cast<float>(c.y));
    }
}

TEST_F(WuHan, MeasurementReadsTheLine) {
    CChromameterWuHanJingCe driver;
    meter.Expect("MES\n", "OK00 3127;3290;120.5\r", 115200);
    // A return of 0 means only that the task was started. The reading comes later, so the test
    // waits for the watcher before it calls ReadLvXy.
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.Finished(), 1);
    double lumi = 0, x = 0, y = 0;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(lumi, 120.5);
    EXPECT_FLOAT_EQ(static_cast<float>(x), 0.3127f);
    EXPECT_FLOAT_EQ(static_cast<float>(y), 0.3290f);
}

TEST_F(WuHan, ThreeRepliesWithTwoFieldsFail) {
    CChromameterWuHanJingCe driver;
    // Three bad replies are queued for one Measure call: the driver asks again after a bad line,
    // and only the whole series counts as one failure.
    for (int i = 0; i < 3; ++i) meter.Expect("MES\n", "OK00 3127;3290\r");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0x80000008u});
    EXPECT_EQ(watcher.Finished(), 0);
    double lumi = 0, x = 0, y = 0;
    // The failure stays with the driver, so reading afterwards returns the same code the watcher
    // got.
    EXPECT_EQ(driver.ReadLvXy(lumi, x, y), 0x80000008u);
}

TEST_F(WuHan, ZeroCalibrationAcknowledgedTellsTheWatchers) {
    CChromameterWuHanJingCe driver;
    meter.Expect("ZRC\r\n", "OK00\r");
    EXPECT_EQ(driver.ZeroCalibrate(), 0u);
    ASSERT_TRUE(watcher.WaitForZero());
    EXPECT_EQ(watcher.ZeroCodes(), std::vector<unsigned long>{0u});
}

TEST_F(WuHan, ZeroCalibrationWithoutAnswerTellsNobody) {
    // Held by pointer so that the test can destroy the driver before it looks at the watcher;
    // otherwise an empty list might only mean that the task was still running.
    auto driver = std::make_unique<CChromameterWuHanJingCe>();
    meter.Expect("ZRC\r\n");
    EXPECT_EQ(driver->ZeroCalibrate(), 0u);
    driver.reset();  // waits for the task
    EXPECT_TRUE(watcher.ZeroCodes().empty());
    // The meter's clock has moved at least 10 s, which shows that the silence was waited out and
    // not cut short.
    EXPECT_GE(meter.NowMs(), 10000);
}

TEST_F(WuHan, ConnectNeedsTheDateLineAcknowledged) {
    CChromameterWuHanJingCe driver;
    meter.Expect("COM,0\n", "OK00\r");
    meter.Expect("COM,1\n", "OK00\r");
    meter.Expect("ZRC,1,2024,03,05,14,07,09\n", "OK00\r");
    EXPECT_EQ(driver.Connect(), 0u);
    EXPECT_TRUE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 1);
    // Queued only now, because disconnecting sends the same "COM,0" that opened the connection.
    meter.Expect("COM,0\n", "OK00\r");
    EXPECT_EQ(driver.Disconnect(), 0u);
    EXPECT_EQ(watcher.Disconnected(), 1);
    EXPECT_FALSE(Port().isOpen());
}

// The date line is given 100 waits of 100 ms: a meter that takes 9 s to
// acknowledge it still connects, one that takes 11 s does not.
TEST_F(WuHan, TheDateLineMayTakeUpToTenSeconds) {
    struct SCase {
        int delayMs;
        unsigned long rc;
    };
    const SCase cases[] = {{9000, 0u}, {11000, 0x80000008u}};
    for (const SCase& c : cases) {
        CChromameterWuHanJingCe driver;
        meter.Expect("COM,0\n", "OK00\r");
        meter.Expect("COM,1\n", "OK00\r");
        // The line is built from the meter's clock in each pass, since the time may have moved on
        // by the second case.
        meter.ExpectChunks(CMeterExchange::DateLine(meter.LocalNow()), {{c.delayMs, "OK00\r"}});
        EXPECT_EQ(driver.Connect(), c.rc) << c.delayMs;
        EXPECT_EQ(driver.IsConnected(), c.rc == 0u) << c.delayMs;
    }
}

TEST_F(WuHan, ASecondMeasureWaitsForTheFirstTask) {
    CChromameterWuHanJingCe driver;
    // The held reply keeps the first task open until Release, so the second Measure is called
    // while the first may still be running.
    meter.ExpectHeld("MES\n", "OK00 3127;3290;120.5\r");
    meter.Expect("MES\n", "OK00 3000;3100;99.5\r");
    ASSERT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    // -1 can't be a count of finished measurements, so it would show that the thread never stored
    // one.
    std::atomic<int> finishedWhenReturned{-1};
    std::thread second([&] {
        driver.Measure();
        finishedWhenReturned = watcher.Finished();
    });
    meter.Release();
    second.join();
    EXPECT_EQ(finishedWhenReturned.load(), 1);
    // Two ends are asked for, because the first is already counted; the value read must then be
    // 99.5 from the second reply, not 120.5.
    ASSERT_TRUE(watcher.WaitForEnd(2));
    double lumi = 0, x = 0, y = 0;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(lumi, 99.5);
}

TEST_F(WuHan, AnAdapterPulledMidMeasurementIsReportedAsLost) {
    CChromameterWuHanJingCe driver;
    meter.ExpectHeld("MES\n", QByteArray());
    ASSERT_EQ(driver.Measure(), 0u);
    // The command has reached the meter by now, so the hang-up falls while the driver is waiting
    // for its answer.
    ASSERT_TRUE(meter.WaitHeld());
    meter.Hangup();
    ASSERT_TRUE(watcher.WaitForEnd());
    // A lost port has its own code, apart from the 0x80000008 of unusable replies, and leaves the
    // port closed.
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0xE0833000u});
    EXPECT_FALSE(Port().isOpen());
}

// A silent "COM,0" fails the connection; the watchers used to hear of a
// connection all the same.
TEST_F(WuHan, FailedConnectionIsNotAnnounced) {
    CChromameterWuHanJingCe driver;
    meter.Expect("COM,0\n");
    // Good answers to the later lines must not make up for the silent first one.
    meter.Expect("COM,1\n", "OK00\r");
    meter.Expect("ZRC,1,2024,03,05,14,07,09\n", "OK00\r");
    EXPECT_EQ(driver.Connect(), 0x80000008u);
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 0);
}

}  // namespace
