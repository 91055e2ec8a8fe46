// The detection's port rules and the meter facade.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "LuminanceMeter.h"
#include "Minolta.h"
#include "MeterFixture.h"

namespace {

using Ports = QList<SMeterPortInfo>;

class Detection : public MeterFixture {
protected:
    void TearDown() override {
        Detector()->SetPortLister(nullptr);
        MeterFixture::TearDown();
    }
    static CChromameterDetector* Detector() { return CChromameterDetector::GetInstance(); }
    void ListPorts(const Ports& ports) {
        Detector()->SetPortLister([ports] { return ports; });
    }
    void ScriptCs2000() {
        meter.Expect("STR,4\r", "ER00\r\n", 9600);
        meter.Expect("RMTS,1\r\n", "OK00\r\n", 9600);
    }
    // A device path of the given name that leads to the fake meter.
    QString LinkNamed(const QString& name) {
        const QString link = QDir::homePath() + QLatin1Char('/') + name;
        EXPECT_TRUE(QFile::link(meter.DevicePath(), link));
        return link;
    }
};

TEST_F(Detection, SearchByNumberSkipsBluetoothAndNumbersOutOfRange) {
    ListPorts({{"COM5", "", "标准蓝牙串行链接"},
               {"COM0", "", ""},
               {"COM300", "", ""},
               {"ttyUSB0", "", ""}});
    EXPECT_EQ(Detector()->FindProlificComNumber(), -1);
    EXPECT_EQ(Detector()->GetPortNumber(), 0);
    int number = 0;
    ListPorts({{"COM0", "", ""}, {"COM12", "", "USB-SERIAL CH340"}});
    EXPECT_FALSE(Detector()->DetectByNumber(&number));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(Detector()->GetPortNumber(), 12);
    EXPECT_FALSE(Detector()->DetectByNumber(nullptr));
    // 254 is the last number tried, 255 the first refused.
    ListPorts({{"COM254", "", ""}});
    EXPECT_EQ(Detector()->FindProlificComNumber(), -1);
    EXPECT_EQ(Detector()->GetPortNumber(), 254);
    EXPECT_FALSE(Detector()->TryConnect(255));
    EXPECT_EQ(Detector()->GetPortNumber(), 254);
}

TEST(DetectionNames, TheSearchByNameTriesUsbSerialAdaptersOnly) {
    struct SCase {
        const char* name;
        bool tried;
    };
    const SCase cases[] = {
        {"ttyUSB0", true},
        {"ttyACM3", true},
        {"/dev/ttyUSB1", true},
        {"cu.usbserial-1410", true},
        {"rfcomm0", false},
        {"ttyS0", false},
        {"cu.Bluetooth-Incoming-Port", false},
        {"COM3", false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CChromameterDetector::IsMeterPortName(QString::fromUtf8(c.name)), c.tried)
            << c.name;
    }
}

TEST_F(Detection, SearchByNameSkipsRfcommAndFindsTheAdapter) {
    Detector()->SetDevicePath(QString());
    const QString bluetooth = LinkNamed(QStringLiteral("rfcomm0"));
    const QString adapter = LinkNamed(QStringLiteral("ttyUSB0"));
    ListPorts({{bluetooth, "", ""}, {adapter, "", ""}});
    ScriptCs2000();
    QString found;
    ASSERT_TRUE(Detector()->DetectByName(found));
    EXPECT_EQ(found, adapter);
    EXPECT_EQ(Detector()->GetMeterType(), 0);
    ASSERT_NE(Detector()->GetMinolta(), nullptr);
    EXPECT_TRUE(Detector()->GetMinolta()->IsConnected());
}

TEST_F(Detection, NoPortNoMeter) {
    Detector()->SetDevicePath(QString());
    ListPorts({});
    QString found = QStringLiteral("x");
    EXPECT_FALSE(Detector()->DetectByName(found));
    EXPECT_TRUE(found.isEmpty());
    CMinolta facade;
    EXPECT_EQ(facade.Connect(), 0x80000008u);
    EXPECT_FALSE(facade.IsConnected());
}

class Facade : public Detection {
protected:
    void SetUp() override { ASSERT_EQ(CreateLumavex(&raw), 0); }
    void TearDown() override {
        delete raw;
        Detection::TearDown();
    }
    IMinolta* raw = nullptr;
};

TEST_F(Facade, TwoFacadesShareOneMeter) {
    std::unique_ptr<IMinolta> second;
    IMinolta* other = nullptr;
    ASSERT_EQ(CreateLumavex(&other), 0);
    second.reset(other);
    EXPECT_FALSE(second->IsConnected());
    ScriptCs2000();
    EXPECT_EQ(raw->Connect(), 0u);
    EXPECT_EQ(raw->GetMeterType(), 0);
    EXPECT_TRUE(second->IsConnected());
    EXPECT_EQ(CreateLumavex(nullptr), static_cast<long>(0x80000008u));
}

TEST_F(Facade, AFreshFacadeHoldsNoMeterUntilItLearnsTheDetectorsOne) {
    std::unique_ptr<IMinolta> second(new CMinolta());
    EXPECT_EQ(raw->GetMeterType(), -1);
    EXPECT_EQ(second->GetMeterType(), -1);
    EXPECT_FALSE(raw->IsConnected());
    EXPECT_FALSE(raw->IsMeasureSucced());
    EXPECT_FALSE(raw->IsReaded());
    ScriptCs2000();
    ASSERT_EQ(raw->Connect(), 0u);
    EXPECT_EQ(second->GetMeterType(), -1) << "a facade learns the type on registering";
    EXPECT_EQ(second->RegisterWatcher(&watcher), 1u);
    EXPECT_EQ(second->GetMeterType(), 0);
    EXPECT_FALSE(second->IsMeasureSucced());
    EXPECT_FALSE(second->IsReaded());
    EXPECT_EQ(second->UnregisterWatcher(&watcher), 1u);
}

TEST_F(Facade, WatchersAreListedOnceAndShared) {
    CRecordingWatcher other;
    std::unique_ptr<IMinolta> second(new CMinolta());
    EXPECT_EQ(raw->RegisterWatcher(&watcher), 1u);
    EXPECT_EQ(raw->RegisterWatcher(&watcher), 1u);
    EXPECT_EQ(second->RegisterWatcher(&other), 1u);
    EXPECT_EQ(CMinoltaVistor::GetInstance()->Watchers(),
              (QList<IMinoltaWatcher*>{&watcher, &other}));
    CRecordingWatcher never;
    EXPECT_EQ(raw->UnregisterWatcher(&never), 1u);
    ScriptCs2000();
    ASSERT_EQ(raw->Connect(), 0u);
    meter.Expect("RMTS,0\r\n", "OK00\r\n");
    EXPECT_EQ(raw->Disconnect(), 0u);
    EXPECT_FALSE(raw->IsConnected());
    EXPECT_EQ(watcher.Connected(), 1);
    EXPECT_EQ(watcher.Disconnected(), 1);
    EXPECT_EQ(other.Disconnected(), 1);
    EXPECT_EQ(second->UnregisterWatcher(&other), 1u);
    EXPECT_EQ(CMinoltaVistor::GetInstance()->Watchers(), QList<IMinoltaWatcher*>{&watcher});
}

TEST_F(Facade, RequestsWithoutAMeterDoNothing) {
    raw->RegisterWatcher(&watcher);
    EXPECT_EQ(raw->Measure(), 0u);
    EXPECT_EQ(raw->Disconnect(), 0u);
    EXPECT_EQ(raw->ReadLastestData(), -1.0);
    double lumi = 0, x = 0, y = 0;
    EXPECT_EQ(raw->ReadLvXy(lumi, x, y), 0x80000008u);
    EXPECT_EQ(static_cast<CMinolta*>(raw)->ZeroCalibrate(), 0xE0830003u);
    EXPECT_EQ(watcher.Finished(), 0);
    EXPECT_TRUE(watcher.FailCodes().empty());
    EXPECT_TRUE(meter.Received().isEmpty());
}

// A facade whose disconnection the meter did not acknowledge stays
// connected and still forwards a measurement.
TEST_F(Facade, AnUnacknowledgedDisconnectKeepsTheFacadeConnected) {
    raw->RegisterWatcher(&watcher);
    ScriptCs2000();
    ASSERT_EQ(raw->Connect(), 0u);
    meter.Expect("RMTS,0\r\n");
    EXPECT_EQ(raw->Disconnect(), 0u);
    EXPECT_EQ(raw->Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.FailCodes().size(), 1u);
}

TEST_F(Facade, MeasureAndReadThroughTheFacade) {
    raw->RegisterWatcher(&watcher);
    ScriptCs2000();
    ASSERT_EQ(raw->Connect(), 0u);
    EXPECT_EQ(static_cast<CMinolta*>(raw)->ZeroCalibrate(), 0xE0830003u);
    meter.Expect("MEAS,1\r\n", "OK00\r\n");
    EXPECT_EQ(raw->Measure(), 0u);
    ASSERT_TRUE(watcher.WaitForEnd());
    EXPECT_EQ(watcher.Finished(), 1);
    meter.Expect("MEDR,2,0,2\r\n", "OK00,0.3127,0.3290,120.5\r\n");
    double lumi = 0, x = 0, y = 0;
    EXPECT_EQ(raw->ReadLvXy(lumi, x, y), 0u);
    EXPECT_DOUBLE_EQ(lumi, 120.5);
    EXPECT_DOUBLE_EQ(raw->ReadLastestData(), 120.5);
    EXPECT_FALSE(raw->IsMeasureSucced());
}

}  // namespace

namespace {

class DetectionOrder : public Detection {
protected:
    // The requests of each driver that finds nothing, in the search's order.
    void SilentCs2000() {
        meter.Expect("STR,4\r", QByteArray(), 9600);
        meter.Expect("RMTS,1\r\n");
    }
    void SilentCas40() {
        meter.Expect("COM,0\n", QByteArray(), 9600);
        meter.Expect("COM,1\n");
    }
    void SilentWuHan() {
        meter.Expect("COM,0\n", QByteArray(), 115200);
        meter.Expect("COM,1\n");
    }
    void SilentLuminance() {
        meter.Expect(CLuminanceMeter::CommandFrame(CLuminanceMeter::kInit), QByteArray(), 9600);
    }
};

TEST_F(DetectionOrder, SilentPortCostsEveryDriversExchange) {
    SilentCs2000();
    SilentCas40();
    SilentWuHan();
    SilentLuminance();
    meter.Expect("PHOTO", QByteArray(), 9600);
    QString found;
    EXPECT_FALSE(Detector()->DetectByName(found));
    // 1.5 + 1.5 + 1.8 + 0.9 + 0.6 seconds.
    EXPECT_EQ(meter.NowMs(), 6300);
    EXPECT_EQ(Detector()->GetMeterType(), -1);
    EXPECT_FALSE(Port().isOpen());
}

TEST_F(DetectionOrder, The115200BaudMeterIsFoundThirdAtItsSpeed) {
    SilentCs2000();
    SilentCas40();
    meter.Expect("COM,0\n", "OK00\r", 115200);
    meter.Expect("COM,1\n", "OK00\r", 115200);
    meter.Expect("ZRC,1,2024,03,05,14,07,12\n", "OK00\r", 115200);
    CMinolta facade;
    EXPECT_EQ(facade.Connect(), 0u);
    EXPECT_EQ(facade.GetMeterType(), 4);
    EXPECT_TRUE(Port().isOpen());
    EXPECT_EQ(meter.Baud(), 115200);
}

TEST_F(DetectionOrder, TheLuminanceMeterIsFoundAfterReopeningAt9600) {
    SilentCs2000();
    SilentCas40();
    SilentWuHan();
    QByteArray initReply(
        "INIG\x34\x00\x00\x00OK  \x00\x00\x00\x00\x34\x00\x00\x00\x01\x00\x00\x00"
        "\x01\x00\x00\x00",
        28);
    const QByteArray init = CLuminanceMeter::CommandFrame(CLuminanceMeter::kInit);
    meter.Expect(init, initReply, 9600);
    meter.Expect(init, initReply, 9600);
    QString found;
    EXPECT_TRUE(Detector()->DetectByName(found));
    EXPECT_EQ(Detector()->GetMeterType(), 2);
    EXPECT_EQ(meter.Baud(), 9600);
}

}  // namespace
