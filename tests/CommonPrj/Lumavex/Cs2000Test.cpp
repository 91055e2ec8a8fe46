// The CS-2000 command set against the fake meter.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "Lumavex.h"
#include "MeterFixture.h"

namespace {

class Cs2000 : public MeterFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenPort());
        Listen();
    }
    // Connects a driver through a scripted identification.
    void Connected(CLumavex& driver) {
        meter.Expect("STR,4\r", "ER00\r\n");
        meter.Expect("RMTS,1\r\n", "OK00\r\n");
        ASSERT_EQ(driver.Connect(), 0u);
    }
    // A measurement acknowledged at once.
    void Measured(CLumavex& driver) {
        meter.Expect("MEAS,1\r\n", "OK00\r\n");
        ASSERT_EQ(driver.Measure(), 0u);
        ASSERT_TRUE(watcher.WaitForEnd());
        ASSERT_EQ(watcher.Finished(), 1);
    }
};

TEST_F(Cs2000, IdentificationWithEr00AndRemoteModeConnects) {
    CLumavex driver;
    meter.Expect("STR,4\r", "ER00\r\n");
    meter.Expect("RMTS,1\r\n", "OK00\r\n");
    EXPECT_EQ(driver.Connect(), 0u);
    EXPECT_TRUE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 1);
    EXPECT_EQ(meter.Received(), QByteArray("STR,4\rRMTS,1\r\n"));
}

TEST_F(Cs2000, IdentificationWithoutEr00FailsBeforeRemoteMode) {
    CLumavex driver;
    meter.Expect("STR,4\r", "OK00\r\n");
    EXPECT_EQ(driver.Connect(), 0x80000008u);
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 0);
    EXPECT_EQ(meter.Received(), QByteArray("STR,4\r"));
}

TEST_F(Cs2000, UnacknowledgedRemoteModeFails) {
    CLumavex driver;
    meter.Expect("STR,4\r", "ER00\r\n");
    meter.Expect("RMTS,1\r\n", "ER10\r\n");
    EXPECT_EQ(driver.Connect(), 0x80000008u);
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 0);
}

// A silent identification used to leave the meter in remote mode and report
// it connected although the driver failed.
TEST_F(Cs2000, SilentIdentificationLeavesRemoteModeAndStaysUnconnected) {
    CLumavex driver;
    meter.Expect("STR,4\r");
    meter.Expect("RMTS,1\r\n", "OK00\r\n");
    meter.Expect("RMTS,0\r\n", "OK00\r\n");
    EXPECT_EQ(driver.Connect(), 0x80000008u);
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 0);
    EXPECT_EQ(watcher.Disconnected(), 0);
}

TEST_F(Cs2000, MeasureSucceedsOnTheSecondReadAfterAnInterimReply) {
    CLumavex driver;
    Connected(driver);
    meter.ExpectChunks("MEAS,1\r\n", {{0, "OK00,010\r\n"}, {4000, "OK00\r\n"}});
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.Finished(), 1);
    EXPECT_TRUE(watcher.FailCodes().empty());
    EXPECT_TRUE(driver.IsMeasureSucced());
    EXPECT_GE(meter.NowMs(), 4000);
}

TEST_F(Cs2000, ReadLimitOfOneSucceedsWhenTheAcknowledgementComesOnIt) {
    CLumavex driver;
    driver.SetLimitTimes(1);
    Measured(driver);
}

TEST_F(Cs2000, MeasureWithoutFinalAcknowledgementFailsAfterTheReadLimit) {
    CLumavex driver;
    driver.SetLimitTimes(2);
    meter.Expect("MEAS,1\r\n", "ER99\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0x80000008u});
    EXPECT_FALSE(driver.IsMeasureSucced());
    // The reply used the first read; the second waited its ten seconds.
    EXPECT_GE(meter.NowMs(), 10000);
}

TEST_F(Cs2000, SecondMeasureWhileOneRunsIsRefused) {
    CLumavex driver;
    meter.ExpectHeld("MEAS,1\r\n", "OK00\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    EXPECT_EQ(driver.Measure(), 0x80000008u);
    meter.Release();
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.Finished(), 1);
    EXPECT_EQ(meter.Received(), QByteArray("MEAS,1\r\n"));
}

// The measurement thread used to be detached and could outlive its driver.
TEST_F(Cs2000, DestructorWaitsForTheMeasurementThread) {
    auto driver = std::make_unique<CLumavex>();
    meter.ExpectHeld("MEAS,1\r\n", "OK00\r\n");
    ASSERT_EQ(driver->Measure(), 0u);
    DeleteDuringMeasurement(std::move(driver));
}

TEST_F(Cs2000, ReadLvXyReadsOnceAfterAMeasurementThenAnswersFromTheCache) {
    CLumavex driver;
    Measured(driver);
    meter.Expect("MEDR,2,0,2\r\n", "OK00,0.3127,0.3290,120.5\r\n");
    double lumi = -1, x = -1, y = -1;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(x, 0.3127);
    EXPECT_DOUBLE_EQ(y, 0.3290);
    EXPECT_DOUBLE_EQ(lumi, 120.5);
    const QByteArray sent = meter.Received();
    lumi = x = y = 0;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(lumi, 120.5);
    EXPECT_DOUBLE_EQ(x, 0.3127);
    EXPECT_EQ(meter.Received(), sent);
    EXPECT_DOUBLE_EQ(driver.ReadLastestData(), 120.5);
}

// The cache answers only after a measurement that ended well: values read
// without one were served again from the cache instead of the meter.
TEST_F(Cs2000, ReadLvXyWithoutAMeasurementAsksTheMeterEachTime) {
    CLumavex driver;
    meter.Expect("MEDR,2,0,2\r\n", "OK00,0.3127,0.3290,120.5\r\n");
    meter.Expect("MEDR,2,0,2\r\n", "OK00,0.64,0.33,80\r\n");
    double lumi = -1, x = -1, y = -1;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(lumi, 80);
    EXPECT_DOUBLE_EQ(x, 0.64);
    EXPECT_DOUBLE_EQ(y, 0.33);
}

TEST_F(Cs2000, ReadSpectralDataReadsTheFourBlocksInOrder) {
    CLumavex driver;
    meter.Expect("MEDR,1,0,1\r\n", "OK00,1.5,2.5\r\n");
    meter.Expect("MEDR,1,0,2\r\n", "OK00,3\r\n");
    meter.Expect("MEDR,1,0,3\r\n", "OK00,4,5\r\n");
    meter.Expect("MEDR,1,0,4\r\n", "OK00,6\r\n");
    std::vector<float> values;
    int first = 0, last = 0;
    ASSERT_EQ(driver.ReadSpectralData(values, first, last), 0u);
    EXPECT_EQ(first, 380);
    EXPECT_EQ(last, 780);
    EXPECT_EQ(values, (std::vector<float>{1.5f, 2.5f, 3, 4, 5, 6}));
}

TEST_F(Cs2000, ReadLvXyRefusesShortOrUnacknowledgedData) {
    struct SCase {
        QByteArray reply;
    };
    const SCase cases[] = {{"OK00,0.3127,0.3290\r\n"}, {"ER20,0.3127,0.3290,120.5\r\n"}};
    for (const SCase& c : cases) {
        CLumavex driver;
        meter.Expect("MEDR,2,0,2\r\n", c.reply);
        double lumi = -1, x = -1, y = -1;
        EXPECT_EQ(driver.ReadLvXy(lumi, x, y), 0x80000008u) << c.reply.constData();
    }
}

TEST_F(Cs2000, ReadMeasureDataTakesTheListedValues) {
    CLumavex driver;
    meter.Expect("MEDR,2,0,0\r\n", "OK00,0,1,2,3,4,5,6,7,8,9,10,11\r\n");
    double v[7] = {};
    ASSERT_EQ(driver.ReadMeasureData(v[0], v[1], v[2], v[3], v[4], v[5], v[6]), 0u);
    const double expected[7] = {2, 3, 4, 1, 5, 6, 11};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(v[i], expected[i]) << i;
    meter.Expect("MEDR,2,0,0\r\n", "OK00,0,1,2,3,4,5,6,7,8,9,10\r\n");
    EXPECT_EQ(driver.ReadMeasureData(v[0], v[1], v[2], v[3], v[4], v[5], v[6]), 0x80000008u);
}

TEST_F(Cs2000, AcknowledgedDisconnectTellsTheWatchersAndClosesThePort) {
    CLumavex driver;
    Connected(driver);
    meter.Expect("RMTS,0\r\n", "OK00\r\n");
    EXPECT_EQ(driver.Disconnect(), 0u);
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(watcher.Disconnected(), 1);
    EXPECT_FALSE(Port().isOpen());
}

TEST_F(Cs2000, SilentDisconnectFailsAndStillClosesThePort) {
    CLumavex driver;
    Connected(driver);
    meter.Expect("RMTS,0\r\n");
    EXPECT_EQ(driver.Disconnect(), 0x80000008u);
    EXPECT_TRUE(driver.IsConnected());
    EXPECT_EQ(watcher.Disconnected(), 0);
    EXPECT_FALSE(Port().isOpen());
}

// A disconnection waited for the measurement's read to give the line up:
// up to 10 s a read, and the measurement took the line back first.
TEST_F(Cs2000, DisconnectDuringAMeasurementTakesTheLineAtOnce) {
    CLumavex driver;
    Connected(driver);
    meter.ExpectHeld("MEAS,1\r\n", QByteArray());
    meter.Expect("RMTS,0\r\n", "OK00\r\n");
    ASSERT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    const int64_t from = meter.NowMs();
    EXPECT_EQ(driver.Disconnect(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_LT(meter.NowMs() - from, 1000);
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0x80000008u});
    EXPECT_FALSE(Port().isOpen());
}

// A pulled adapter was seen only after the remaining reads (about 280 s)
// and then reported as a plain failure.
TEST_F(Cs2000, AnAdapterPulledMidMeasurementIsReportedAtOnce) {
    CLumavex driver;
    meter.ExpectHeld("MEAS,1\r\n", QByteArray());
    ASSERT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    meter.Hangup();
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0xE0833000u});
    EXPECT_LT(meter.NowMs(), 10000);
    EXPECT_FALSE(Port().isOpen());
}

TEST_F(Cs2000, ExtrasAnswerTheirFixedCodes) {
    CLumavex driver;
    EXPECT_EQ(driver.RegisterWatcher(&watcher), 0xE0830002u);
    EXPECT_EQ(driver.UnregisterWatcher(&watcher), 0xE0830002u);
    EXPECT_EQ(driver.ZeroCalibrate(), 0xE0830003u);
    EXPECT_EQ(driver.GetMeterType(), 0);
}

TEST(Cs2000Parse, DataReplyFieldsAfterTheStatus) {
    const std::vector<double> v = CLumavex::ParseDataReply("OK00, 0.5,abc,1e2\r\n");
    ASSERT_EQ(v.size(), 3u);
    EXPECT_DOUBLE_EQ(v[0], 0.5);
    EXPECT_DOUBLE_EQ(v[1], 0.0);
    EXPECT_DOUBLE_EQ(v[2], 100.0);
    EXPECT_TRUE(CLumavex::ParseDataReply("OK00\r\n").empty());
    EXPECT_TRUE(CLumavex::IsMeasureDone("OK00\r\n", 6));
    EXPECT_TRUE(CLumavex::IsMeasureDone("OK00\r\nABCD", 10));
    EXPECT_FALSE(CLumavex::IsMeasureDone("OK00,010\r\n", 10));
    EXPECT_FALSE(CLumavex::IsMeasureDone("OK00\r\nA", 7));
}

}  // namespace
