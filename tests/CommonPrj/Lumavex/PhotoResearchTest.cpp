// The PR-655 remote mode against the fake meter.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "MeterFixture.h"
#include "PhotoResearch.h"

namespace {

class PhotoResearch : public MeterFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenPort());
        Listen();
    }
    // Puts the driver into remote mode for tests that need a connection. It returns void because
    // ASSERT_EQ can only be used in such functions; a failure there leaves the helper, not the
    // calling test.
    void Connected(CPhotoResearch& driver) {
        meter.Expect("PHOTO", " REMOTE MODE\r\n");
        ASSERT_EQ(driver.Connect(), 0u);
    }
};

TEST_F(PhotoResearch, PhotoGoesOneByteAtATimeAndRemoteModeConnects) {
    CPhotoResearch driver;
    Connected(driver);
    // The fake keeps "P", "PH" and so on as the beginning of the expected request and answers only
    // after the fifth byte. The parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(meter.WriteSizes(), (QList<qint64>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 1);
    EXPECT_EQ(driver.GetMeterType(), -1);
}

TEST_F(PhotoResearch, RemoteModeWithoutTheLeadingSpaceIsRefused) {
    CPhotoResearch driver;
    meter.Expect("PHOTO", "REMOTE MODE\r\n");
    EXPECT_EQ(driver.Connect(), 0x80000008u);
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 0);
}

TEST_F(PhotoResearch, MeasurementReplyGivesLuminanceAndChromaticity) {
    CPhotoResearch driver;
    Connected(driver);
    // Scripted before Measure, because the measurement thread may send its command at once.
    meter.Expect("M1\n", "00000,cd,1.234e+02,0.3127,0.3290\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.Finished(), 1);
    double lumi = 0, x = 0, y = 0;
    // No further request is scripted, so the values must come from the measurement's own reply:
    // 1.234e+02 is read as 123.4.
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(lumi, 123.4);
    EXPECT_DOUBLE_EQ(x, 0.3127);
    EXPECT_DOUBLE_EQ(y, 0.3290);
}

// Each read is one wait of 1000 ms: the reply must come within the read
// limit's seconds.
TEST_F(PhotoResearch, TheMeasurementWaitsOneSecondPerRead) {
    struct SCase {
        int limit;
        int delayMs;
        bool ok;
    };
    // With a limit of 10, nine waits pass in silence and the tenth, from 9000 to 10000 ms, meets
    // the reply at 9500. With a limit of 1, a reply at 1500 misses the only wait. That case stands
    // last because its late reply stays queued and would fall due in a later wait.
    const SCase cases[] = {{10, 9500, true}, {1, 500, true}, {1, 1500, false}};
    CPhotoResearch driver;
    Connected(driver);
    int ends = 0;
    for (const SCase& c : cases) {
        driver.SetLimitTimes(c.limit);
        meter.ExpectChunks("M1\n", {{c.delayMs, "00000,cd,1.234e+02,0.3127,0.3290\r\n"}});
        ASSERT_EQ(driver.Measure(), 0u);
        // The count runs on over all cases, as the watcher is not reset between them.
        ASSERT_TRUE(watcher.WaitForEnd(++ends));
        EXPECT_EQ(driver.IsMeasureSucced(), c.ok) << c.limit << " " << c.delayMs;
    }
    EXPECT_EQ(watcher.Finished(), 2);
}

// Values come from the cache only after a measurement that ended well.
TEST_F(PhotoResearch, ReadLvXyWithoutAMeasurementAsksTheMeterEachTime) {
    CPhotoResearch driver;
    // The two replies differ, so the values checked at the end can only stem from the second
    // request.
    meter.Expect("D1\n", "00000,cd,1.234e+02,0.3127,0.3290\r\n");
    meter.Expect("D1\n", "00000,cd,80,0.64,0.33\r\n");
    double lumi = 0, x = 0, y = 0;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(lumi, 80);
    EXPECT_DOUBLE_EQ(x, 0.64);
    EXPECT_DOUBLE_EQ(y, 0.33);
}

// Measure returns 0 because the measurement did start; the status 00010 in the reply reaches the
// test only through the watcher's fail code.
TEST_F(PhotoResearch, InstrumentErrorFailsTheMeasurement) {
    CPhotoResearch driver;
    Connected(driver);
    driver.SetLimitTimes(1);
    meter.Expect("M1\n", "00010,cd,1.234e+02,0.3127,0.3290\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0x80000008u});
}

TEST_F(PhotoResearch, SecondMeasureWhileMeasuringIsRefused) {
    CPhotoResearch driver;
    EXPECT_EQ(driver.Measure(), 0x80000008u);  // not connected
    Connected(driver);
    // Holding the reply keeps the first measurement in its wait, so the second Measure is sure to
    // come while it runs. Release must come before WaitForEnd, or the measurement could not end.
    meter.ExpectHeld("M1\n", "00000,cd,1.234e+02,0.3127,0.3290\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    EXPECT_EQ(driver.Measure(), 0x80000008u);
    meter.Release();
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.Finished(), 1);
}

// The measurement thread used to be detached; the detection deletes drivers
// while it tries the next kind.
TEST_F(PhotoResearch, DestructorWaitsForTheMeasurementThread) {
    auto driver = std::make_unique<CPhotoResearch>();
    Connected(*driver);
    meter.ExpectHeld("M1\n", "00000,cd,1.234e+02,0.3127,0.3290\r\n");
    ASSERT_EQ(driver->Measure(), 0u);
    // The helper releases the reply from another thread, since the deletion itself blocks until
    // the measurement ends, and then checks that exactly one end was reported.
    DeleteDuringMeasurement(std::move(driver));
}

TEST_F(PhotoResearch, LatestDataWithoutValuesIsZero) {
    CPhotoResearch driver;
    meter.Expect("D1\n");
    EXPECT_EQ(driver.ReadLastestData(), 0.0);
}

TEST_F(PhotoResearch, DisconnectSendsQAndClosesThePort) {
    CPhotoResearch driver;
    Connected(driver);
    // Q gets no reply, and Verify still makes sure that it reached the fake.
    meter.Expect("Q");
    EXPECT_EQ(driver.Disconnect(), 0u);
    EXPECT_EQ(watcher.Disconnected(), 1);
    EXPECT_FALSE(Port().isOpen());
}

TEST(PhotoResearchParse, ResultFields) {
    struct SCase {
        const char* reply;
        bool ok;
    };
    // The status must be exactly five zeros, so both 00001 and the four-digit 0000 are refused,
    // and so is a reply that lacks the last value.
    const SCase cases[] = {
        {"00000,cd,1.234e+02,0.3127,0.3290", true},
        {"00000,cd,1.234e+02,0.3127", false},
        {"00001,cd,1.234e+02,0.3127,0.3290", false},
        {"0000,cd,1.234e+02,0.3127,0.3290", false},
        {"", false},
    };
    CPhotoResearch driver;
    for (const SCase& c : cases) {
        EXPECT_EQ(driver.DealResultData(c.reply, "M1\n") == 0u, c.ok) << c.reply;
    }
    EXPECT_EQ(driver.DealResultData(nullptr, "M1\n"), 0x80000008u);
    EXPECT_EQ(driver.DealResultData("00000,a,1,2,3", ""), 0x80000008u);
    EXPECT_EQ(driver.SendData(""), 0x80000008u);
}

}  // namespace
