// The second text command set and its worker against the fake meter.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "LumavexCas40.h"
#include "MeterExchange.h"
#include "MeterFixture.h"

namespace {

class Cas40 : public MeterFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenPort());
        Listen();
    }
};

TEST_F(Cas40, ConnectSendsTheDateLineOfTheLocalTime) {
    meter.SetLocalNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    CLumavexCas40 driver;
    meter.Expect("COM,0\n", "OK00\n");
    meter.Expect("COM,1\n", "OK00\n");
    meter.Expect("ZRC,1,2024,03,05,14,07,09\n", "OK00\n");
    EXPECT_EQ(driver.Connect(), 0u);
    EXPECT_TRUE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 1);
    ASSERT_FALSE(meter.WriteSizes().isEmpty());
    EXPECT_EQ(meter.WriteSizes().last(), 26);
}

// Every field two digits, the hour on the 24-hour clock: an hour written
// "9" made the line one byte short.
TEST(Cas40DateLine, FieldsAreTwoDigitsOnTheTwentyFourHourClock) {
    struct SCase {
        QDateTime when;
        const char* line;
    };
    const SCase cases[] = {
        {QDateTime(QDate(2024, 12, 31), QTime(9, 5, 3)), "ZRC,1,2024,12,31,09,05,03\n"},
        {QDateTime(QDate(2025, 1, 1), QTime(23, 59, 59)), "ZRC,1,2025,01,01,23,59,59\n"},
        {QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)), "ZRC,1,2025,01,01,00,00,00\n"},
    };
    for (const SCase& c : cases) {
        const QByteArray line = CMeterExchange::DateLine(c.when);
        EXPECT_EQ(line, QByteArray(c.line));
        EXPECT_EQ(line.size(), 26);
    }
}

TEST_F(Cas40, ConnectFailsWithoutAnAcknowledgedComOne) {
    {
        CLumavexCas40 driver;
        meter.Expect("COM,0\n");
        meter.Expect("COM,1\n");
        EXPECT_EQ(driver.Connect(), 0x80000008u);
    }
    {
        meter.SetLocalNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        CLumavexCas40 driver;
        meter.Expect("COM,0\n");
        meter.Expect("COM,1\n", "ER10\n");
        meter.Expect("ZRC,1,2024,03,05,14,07,09\n");
        EXPECT_EQ(driver.Connect(), 0x80000008u);
        EXPECT_FALSE(driver.IsConnected());
    }
    EXPECT_EQ(watcher.Connected(), 0);
}

TEST_F(Cas40, MeasurementTakesFieldsThreeToFiveAndAnswersFromTheCache) {
    CLumavexCas40 driver;
    meter.Expect("MES,1\n", "OK00,1,2,0.3127,0.3290,120.5,7,8\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.Finished(), 1);
    const QByteArray sent = meter.Received();
    double lumi = 0, x = 0, y = 0;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_FLOAT_EQ(static_cast<float>(x), 0.3127f);
    EXPECT_FLOAT_EQ(static_cast<float>(y), 0.3290f);
    EXPECT_FLOAT_EQ(static_cast<float>(lumi), 120.5f);
    EXPECT_EQ(meter.Received(), sent);
}

TEST_F(Cas40, SevenFieldsFailWithTheDefaultLimitOfOne) {
    CLumavexCas40 driver;
    meter.Expect("MES,1\n", "OK00,1,2,0.3127,0.3290,120.5,7\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0x80000008u});
    double lumi = 0, x = 0, y = 0;
    EXPECT_EQ(driver.ReadLvXy(lumi, x, y), 0x80000008u);
    EXPECT_EQ(driver.ReadLastestData(), -1.0);
}

TEST_F(Cas40, MeasureDuringAMeasurementWaitsAndASecondOneFollows) {
    CLumavexCas40 driver;
    meter.ExpectHeld("MES,1\n", "OK00,1,2,0.3127,0.3290,120.5,7,8\r\n");
    meter.Expect("MES,1\n", "OK00,1,2,0.3000,0.3100,99.5,7,8\r\n");
    EXPECT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    std::atomic<int> finishedWhenReturned{-1};
    std::thread second([&] {
        driver.Measure();
        finishedWhenReturned = watcher.Finished();
    });
    meter.Release();
    second.join();
    EXPECT_GE(finishedWhenReturned.load(), 1);
    ASSERT_TRUE(watcher.WaitForEnd(2));
    EXPECT_EQ(watcher.Finished(), 2);
    double lumi = 0, x = 0, y = 0;
    ASSERT_EQ(driver.ReadLvXy(lumi, x, y), 0u);
    EXPECT_FLOAT_EQ(static_cast<float>(lumi), 99.5f);
}

TEST_F(Cas40, AnAdapterPulledMidMeasurementClearsConnectedAndClosesThePort) {
    CLumavexCas40 driver;
    meter.Expect("COM,0\n", "OK00\n");
    meter.Expect("COM,1\n", "OK00\n");
    meter.Expect(CMeterExchange::DateLine(meter.LocalNow()), "OK00\n");
    ASSERT_EQ(driver.Connect(), 0u);
    meter.ExpectHeld("MES,1\n", QByteArray());
    ASSERT_EQ(driver.Measure(), 0u);
    ASSERT_TRUE(meter.WaitHeld());
    meter.Hangup();
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0xE0833000u});
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_FALSE(Port().isOpen());
}

TEST_F(Cas40, SilentDisconnectStillClosesThePortAndStopsTheWorker) {
    CLumavexCas40 driver;
    meter.Expect("COM,0\n");
    EXPECT_EQ(driver.Disconnect(), 0x80000008u);
    EXPECT_FALSE(Port().isOpen());
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(driver.Measure(), 0x80000008u);
    EXPECT_EQ(watcher.Disconnected(), 0);
}

TEST_F(Cas40, AcknowledgedDisconnectTellsTheWatchers) {
    CLumavexCas40 driver;
    meter.Expect("COM,0\n", "OK00\n");
    EXPECT_EQ(driver.Disconnect(), 0u);
    EXPECT_EQ(watcher.Disconnected(), 1);
    EXPECT_FALSE(Port().isOpen());
}

TEST_F(Cas40, ExtrasAnswerTheirFixedCodes) {
    CLumavexCas40 driver;
    char* reply = nullptr;
    EXPECT_EQ(driver.MeasurementDataRead(&reply, 2, 0, 2), 1u);
    EXPECT_EQ(driver.RegisterWatcher(&watcher), 0xE0830002u);
    EXPECT_EQ(driver.UnregisterWatcher(&watcher), 0xE0830002u);
    EXPECT_EQ(driver.ZeroCalibrate(), 0xE0830003u);
    EXPECT_EQ(driver.GetMeterType(), 1);
}

}  // namespace
