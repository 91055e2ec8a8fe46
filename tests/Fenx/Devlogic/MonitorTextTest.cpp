// The texts of a monitoring cycle worked by hand: the receiver display
// texts, the alarm report with its card lists and loop texts, the repeat
// rule of the alert mails and the daily record on the monitoring's clock.
#include <QDir>
#include <QFile>
#include <functional>

#include "ConfigData.h"
#include "ConstantData.h"
#include "DataRefreshMailLog.h"
#include "DataRefreshRcvShow.h"
#include "TipDataSender.h"
#include "DevlogicFixture.h"
#include "InterfaceTexts.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "Monitor/MonitorData.h"
#include "MonitorFakes.h"
#include "MonitorLogic.h"
#include "MonitorMailOutbox.h"
#include "MonitorMainLogic.h"
#include "Port.h"
#include "RuntimeData.h"
#include "SenderLogic.h"
#include "Tile.h"
#include "TileSet.h"

using namespace devlogictest;

namespace {

// A client that records what it is given and sends nothing.
struct SMailLog {
    int clients = 0;
    QString host;
    int port = 0;
    int type = -1;
    std::vector<QString> texts;
};

class CRecordingClient : public SmtpClient {
public:
    CRecordingClient(SMailLog& log, const QString& host, int port, ConnectionType type)
        : SmtpClient(host, port, type), m_log(log) {}
    bool connectToHost() override {
        m_log.host = getHost();
        m_log.port = getPort();
        m_log.type = getConnectionType();
        return true;
    }
    bool login() override { return true; }
    bool sendMail(MimeMessage& message) override {
        const QByteArray bytes = message.toBytes();
        const int body = bytes.indexOf("\r\n\r\n");
        m_log.texts.push_back(
            QString::fromUtf8(QByteArray::fromBase64(bytes.mid(body + 4)).replace("\r\n", "\n")));
        return true;
    }
    void quit() override {}

private:
    SMailLog& m_log;
};

class MonitorText : public CDevlogicFixture {
protected:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        logic = new CMonitorLogic(&devices, &clock);
        delete g_pMonitorLogic;
        g_pMonitorLogic = logic;
        monitor = nullptr;
        AddProjectSenders(1, 4);
        GetProjectData()->GetSender(0)->SetIndex(0);
        saved = CDataRefreshMailLog::NewClient();
        CDataRefreshMailLog::NewClient() = [this](const QString& host, int port,
                                                  SmtpClient::ConnectionType type) {
            ++mails.clients;
            return std::unique_ptr<SmtpClient>(new CRecordingClient(mails, host, port, type));
        };
    }
    void TearDown() override {
        CDataRefreshMailLog::NewClient() = saved;
        CDevlogicFixture::TearDown();
    }
    CMonitorMainLogic& Main() { return logic->MainLogic(); }
    void Expect(int port, int n) { ExpectCards(port, n); }
    // Port `port` of sender 1 (given index 1) backs up port `srcPort` of
    // sender 0.
    void BackUpOnSender1(int port, int srcPort) {
        GetProjectData()->GetSender(1)->SetIndex(1);
        CPort* dest = GetProjectData()->GetSender(1)->GetPort(port);
        dest->m_bBackupDest = true;
        dest->m_backupSrcSenderId = GetProjectData()->GetSender(0)->GetId();
        dest->m_backupSrcPortIndex = srcPort;
    }
    SDetectReceiverData* Card(int port, int position) {
        auto* r = new SDetectReceiverData;
        r->portIndex = port;
        r->connectionIndex = position;
        r->bCableOK = true;
        Main().DetectData().AddRcvData(0, port, position, r);
        return r;
    }
    QString Report() {
        CDataRefreshMailLog job;
        job.InitData(&Main().DetectData(), &Main().InterfaceData(),
                     const_cast<CMonitorWarningData*>(&Main().WarningData()));
        job.MakeMailLogString();
        return job.MailLog();
    }
    // One mail-and-record job on the given warnings.
    void Cycle(const CMonitorWarningData& warnings) {
        CMonitorWarningData w = warnings;
        CDataRefreshMailLog* job = new CDataRefreshMailLog;
        job->InitData(&Main().DetectData(), &Main().InterfaceData(), &w);
        RunMonitorWorkers({job});
        // The cycle's mail goes out beside it.
        Main().MailOutbox().WaitIdle();
    }
    QString Record(const QString& name) {
        QFile f(CConstantData::GetMonitoringRecordPath() + name);
        if (!f.open(QIODevice::ReadOnly)) return "(missing)";
        return QString::fromUtf8(f.readAll());
    }
    void SetTime(int y, int mo, int d, int h, int mi, int s) {
        std::lock_guard<std::mutex> l(clock.m);
        clock.now = QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch();
    }
    CFakeMonitorClock clock;
    CFakeMonitorDevices devices{clock};
    CMonitorLogic* logic = nullptr;
    CDataRefreshMailLog::ClientFactory saved;
    SMailLog mails;
};

TEST_F(MonitorText, ReceiverDisplayTexts) {
    Expect(0, 1);
    SDetectReceiverData* r = Card(0, 0);
    CDataRefreshRcvShow job;
    job.InitData(&Main().DetectData(), &Main().InterfaceData(), nullptr);
    r->bTemperatureValid = true;
    r->temperature = 45.5;
    EXPECT_EQ(job.MakeRcvTempShowStr(0, 0, 0), "45.50°C");
    GetConfigData()->SetEnableFahrenheit(true);
    // 45.5 x 1.7999999523 + 32, the factor a float.
    EXPECT_EQ(job.MakeRcvTempShowStr(0, 0, 0), "113.90°F");
    GetConfigData()->SetEnableFahrenheit(false);
    r->cableDetection[0] = 0x15;  // cable 1 red and blue, cable 2 red
    EXPECT_EQ(job.MakeCableDetectionShowStr(0, 0, 0), "排线异常:\n\n R1,B1\n R2");
    for (int k = 0; k < 3; ++k) r->cableDetection[k] = 0x11;  // cables 1 to 6 red
    r->cableDetection[3] = 0;
    EXPECT_EQ(job.MakeCableDetectionShowStr(0, 0, 0), "排线异常:\n\n R1\n R2\n R3\n...");
    r->bCableOK = false;
    r->cableErrorRate = 12.5;
    EXPECT_EQ(job.MakeRcvCableErrorShowStr(0, 0, 0), "误码率(12.50/1000,000)");
    r->bFan1DataValid = r->bFan1Enable = r->bSpeed1Valid = true;
    r->fan1RSpeed = 1200;
    EXPECT_EQ(job.MakeRcvFanShowStr(0, 0, 0), "风扇1已启动\n转速1200转/分");
    EXPECT_EQ(job.MakeRcvHumidityShowStr(0, 0, 0), "--") << "no valid reading";
    EXPECT_EQ(job.MakeRcvHumidityShowStr(0, 0, 1), "") << "no card";
    r->bHumidityValid = true;
    r->humidity = 55.5;
    EXPECT_EQ(job.MakeRcvHumidityShowStr(0, 0, 0), "55.50%") << "two decimals";
}

// One row per text of the other kinds, worked from their rules: the parts
// present joined by one line break, "--" when none is.
TEST_F(MonitorText, ReceiverDisplayTextsOfEachKind) {
    Expect(0, 1);
    using Edit = std::function<void(SRecevierSetting&, SDetectReceiverData&)>;
    using Make = QString (CDataRefreshRcvShow::*)(unsigned int, int, int);
    const Make power = &CDataRefreshRcvShow::MakeRcvPowerShowStr;
    const Make volts = &CDataRefreshRcvShow::MakeRcvVoltageShowStr;
    const Make fans = &CDataRefreshRcvShow::MakeRcvFanShowStr;
    const auto noPower = [](SRecevierSetting& s) {
        s.bMonitorPower1 = s.bMonitorPower2 = s.bMonitorPower3 = s.bMonitorPower4 =
            s.bMonitorPower5 = false;
    };
    const struct {
        const char* name;
        Make make;
        Edit edit;
        QString text;
    } cases[] = {
        {"smoke", &CDataRefreshRcvShow::MakeRcvSmogShowStr,
         [](auto&, auto& r) { r.bSmogValid = r.bHasSmog = true; }, "有烟雾"},
        {"no smoke", &CDataRefreshRcvShow::MakeRcvSmogShowStr,
         [](auto&, auto& r) { r.bSmogValid = true; }, "正常"},
        {"smoke not valid", &CDataRefreshRcvShow::MakeRcvSmogShowStr,
         [](auto&, auto& r) { r.bHasSmog = true; }, "--"},
        {"door open", &CDataRefreshRcvShow::MakeRcvCabinetShowStr,
         [](auto&, auto& r) { r.bCabinetDoorValid = r.bCabinetDoorOpen = true; }, "箱体门已打开"},
        {"door closed", &CDataRefreshRcvShow::MakeRcvCabinetShowStr,
         [](auto&, auto& r) { r.bCabinetDoorValid = true; }, "箱体门已关闭"},
        {"door not valid", &CDataRefreshRcvShow::MakeRcvCabinetShowStr, [](auto&, auto&) {}, "--"},
        {"cable normal", &CDataRefreshRcvShow::MakeRcvCableErrorShowStr, [](auto&, auto&) {},
         "网线正常"},
        {"power 1 and 4 normal", power,
         [&](auto& s, auto& r) {
             noPower(s);
             s.bMonitorPower1 = s.bMonitorPower4 = true;
             r.bPower1DataValid = r.bPower4DataValid = true;
             r.bPower2DataValid = r.bPower2Error = true;  // switched off
         },
         "电源1正常\n电源4正常"},
        {"power 5 alone", power,
         [&](auto& s, auto& r) {
             noPower(s);
             s.bMonitorPower5 = true;
             r.bPower5DataValid = r.bPower5Error = true;
         },
         "电源5异常"},
        {"power 3 fault, 2 normal", power,
         [](auto&, auto& r) {
             r.bPower2DataValid = true;
             r.bPower3DataValid = r.bPower3Error = true;
         },
         "电源2正常\n电源3异常"},
        {"power not valid", power, [](auto&, auto& r) { r.bPower1Error = true; }, "--"},
        {"voltages", volts,
         [](auto& s, auto& r) {
             s.bMonitorVoltage1 = s.bMonitorVoltage3 = s.bMonitorVoltage4 = true;
             r.bVoltage1DataValid = r.bVoltage3DataValid = r.bVoltage4DataValid = true;
             r.voltage1Value = 5.04;
             r.voltage3Value = 12.0;
             r.voltage4Value = 4.96;
         },
         "外部电压1:5.0V\n外部电压3:12.0V\n接收卡电压:5.0V"},
        {"voltage 2 alone", volts,
         [](auto& s, auto& r) {
             s.bMonitorVoltage2 = r.bVoltage2DataValid = true;
             r.bVoltage1DataValid = true;  // switched off
             r.voltage2Value = 3.24;
         },
         "外部电压2:3.2V"},
        {"voltage not valid", volts, [](auto& s, auto&) { s.bMonitorVoltage1 = true; }, "--"},
        {"fan 2 only, stopped", fans, [](auto&, auto& r) { r.bFan2DataValid = true; },
         "风扇2未启动"},
        {"both fans", fans,
         [](auto&, auto& r) {
             r.bFan1DataValid = r.bFan1Enable = true;
             r.bFan2DataValid = r.bFan2Enable = r.bSpeed2Valid = true;
             r.fan2RSpeed = 900;
         },
         "风扇1已启动\n风扇2已启动\n转速900转/分"},
        {"no fan", fans, [](auto&, auto&) {}, "--"},
        {"ribbon normal", &CDataRefreshRcvShow::MakeCableDetectionShowStr, [](auto&, auto&) {},
         "排线正常"},
        {"ribbon cables 16 and 3", &CDataRefreshRcvShow::MakeCableDetectionShowStr,
         [](auto&, auto& r) {
             r.cableDetection[1] = 0x0E;  // cable 3 green and blue, bit 3 unused
             r.cableDetection[7] = 0xF0;  // cable 16 all three, bit 7 unused
         },
         "排线异常:\n\n G3,B3\n R16,G16,B16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SRecevierSetting& set = *Main().InterfaceData().GetReceiverSetting();
        set = SRecevierSetting();
        Main().DetectData().SetToDefault();
        SDetectReceiverData* r = Card(0, 0);
        c.edit(set, *r);
        CDataRefreshRcvShow job;
        job.InitData(&Main().DetectData(), &Main().InterfaceData(), nullptr);
        EXPECT_EQ((job.*c.make)(0, 0, 0), c.text);
        EXPECT_EQ((job.*c.make)(0, 0, 1), "") << "no card";
    }
}

// A backup-destination port whose source sender was not detected writes
// its cards' texts under the source sender and port, counted from the far
// end; the kinds switched on are made, the others not.
TEST_F(MonitorText, ADestinationPortKeysItsTextsOnTheSource) {
    AddProjectSenders(1, 4);
    BackUpOnSender1(2, 1);
    Expect(1, 3);
    SRecevierSetting& set = *Main().InterfaceData().GetReceiverSetting();
    set.bMonitorHumidity = false;
    set.bMonitorSmog = true;
    Main().DetectData().AddSenderData(1, new SDetectSenderData);
    for (int k = 0; k < 2; ++k) {
        auto* r = new SDetectReceiverData;
        r->senderID = 1;
        r->portIndex = 2;
        r->connectionIndex = k;
        r->bTemperatureValid = true;
        r->temperature = 20 + k;
        Main().DetectData().AddRcvData(1, 2, k, r);
    }
    CMonitorRcvShowData texts;
    auto* job = new CDataRefreshRcvShow;
    job->InitData(&Main().DetectData(), &Main().InterfaceData(), &texts);
    RunMonitorWorkers({job});
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 0, 1, 2), "20.00°C");
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 0, 1, 1), "21.00°C");
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 0, 1, 0), "") << "no card there";
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvSmoke, 0, 1, 2), "--");
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvPower, 0, 1, 2), "--");
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvHumidity, 0, 1, 2), "") << "switched off";
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvFan, 0, 1, 2), "") << "switched off";
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 1, 2, 0), "") << "not under itself";
}

TEST_F(MonitorText, ReportLinesAndCardLists) {
    // An unnamed sender that is not detected.
    Main().MakeNewWarningData();
    EXPECT_EQ(Report(), "\t主控异常\n\t\t主控1:未连接\n");
    GetProjectData()->GetSender(0)->SetSenderName("East");
    EXPECT_EQ(Report(), "\t主控异常\n\t\t主控1(East):未连接\n");
    GetProjectData()->GetSender(0)->SetSenderName("");

    // Too hot at positions 0, 1, 2 and 4 of port 0.
    auto* s = new SDetectSenderData;
    s->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, s);
    Expect(0, 5);
    for (int k = 0; k < 5; ++k) {
        SDetectReceiverData* r = Card(0, k);
        r->bTemperatureValid = true;
        r->temperature = k == 3 ? 20.0 : 90.0;
    }
    Main().MakeNewWarningData();
    EXPECT_EQ(Report(), "\t接收卡异常\n\t\t主控1,输出口1,接收卡(1-3,5):温度超标\n");
    // A name that reads like a placeholder stays as it is.
    GetProjectData()->GetSender(0)->SetSenderName("A%2%3");
    EXPECT_EQ(Report(), "\t接收卡异常\n\t\t主控1(A%2%3),输出口1,接收卡(1-3,5):温度超标\n");
    GetProjectData()->GetSender(0)->SetSenderName("");

    const struct {
        std::vector<unsigned> positions;
        const char* list;
    } lists[] = {{{4}, "5:"},
                 {{3, 4}, "4-5:"},
                 {{0, 1, 2, 4}, "(1-3,5):"},
                 {{0, 4, 5, 6, 9}, "(1,5-7,10):"},
                 {{}, ""}};
    for (const auto& c : lists) {
        QMap<unsigned, unsigned> cards;
        for (unsigned k = 0; k < 10; ++k) cards.insert(k, 0x40);
        for (unsigned k : c.positions) cards[k] |= 0x2;
        EXPECT_EQ(CDataRefreshMailLog::GetWarningRcvs(0x2, cards), c.list);
    }
    EXPECT_EQ(CDataRefreshMailLog::BreakText(5, 0xFFFF),
              "备份输出口与接收卡断开连接，接收卡5-6断开连接");
    EXPECT_EQ(CDataRefreshMailLog::BreakText(0, 0xFFFF), "所有接收卡断开连接");
    EXPECT_EQ(CDataRefreshMailLog::BreakText(3, 3), "接收卡3-4断开连接");
}

// A report of all three sections worked line by line: signal and control
// area lines, each position part of a loop line (one twice), each break
// rule, and card lines in the table's order with the fan flag silent.
TEST_F(MonitorText, ReportOfAllThreeSections) {
    AddProjectSenders(1, 4);
    GetProjectData()->GetSender(1)->SetIndex(1);
    SInputSignalSetting hdmi;
    hdmi.senderIndex = 0;
    hdmi.signalType = 17;
    hdmi.slotNum = 2;
    hdmi.sourceIndex = 1;
    hdmi.typeName = "HDMI1";
    Main().InterfaceData().GetSenderSetting()->allInputVideos = {hdmi};
    auto* record = new SDetectSenderData;
    record->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, record);
    Expect(0, 3);
    CMonitorWarningData& w = const_cast<CMonitorWarningData&>(Main().WarningData());
    w.SetToDefault();
    w.SetSenderSignalWarning(0, 0x110201, 2);
    w.SetSenderWarning(0, 0x2 | 0x10 | 0x20);
    w.SetSenderWarning(1, 0x8);
    auto loop = [&](unsigned at, int port, uint64_t ms, uint64_t mp, uint64_t bs, uint64_t bp,
                    uint64_t m, uint64_t b) {
        w.SetSenderPortWarning(
            at, unsigned(port),
            (long long)(ms << 56 | mp << 48 | bs << 40 | bp << 32 | m << 16 | b));
    };
    loop(0, 1, 0, 1, 0, 21, 0, 3);
    loop(0, 2, 0, 2, 1, 3, 2, 5);
    loop(0, 3, 0, 0, 0, 0, 0, 0);
    loop(1, 2, 0, 2, 1, 3, 2, 5);  // the same line again
    w.SetSenderPortRcvWarning(0, 0, 0, 0x800 | 0x2);
    w.SetSenderPortRcvWarning(0, 0, 1, 0x800);
    w.SetSenderPortRcvWarning(0, 0, 2, 0x40 | 0x10);
    const QString senders =
        "\t主控异常\n"
        "\t\t主控1:信号HDMI1的格式与设置不匹配\n"
        "\t\t主控1:控制区域被置黑\n"
        "\t\t主控1:控制区域亮度为0\n"
        "\t\t主控2:控制区域被冻结\n";
    EXPECT_EQ(Report(), senders +
                            "\t环路备份异常\n"
                            "\t\t主控1:主输出口2,备输出口22:"
                            "主输出口与接收卡断开连接，接收卡3-4断开连接\n"
                            "\t\t主主控1,主输出口3,备主控2,备输出口4:接收卡2-3，5-6断开连接\n"
                            "\t\t主输出口与接收卡断开连接\n"
                            "\t接收卡异常\n"
                            "\t\t主控1,输出口1,接收卡3:存在误码\n"
                            "\t\t主控1,输出口1,接收卡1:温度超标\n"
                            "\t\t主控1,输出口1,接收卡1-2:电源5异常\n");
    // Behind a video-output processor the report is the sender section.
    record->bVideoOutput = true;
    EXPECT_EQ(Report(), senders);
    // The fan flag alone makes no report.
    record->bVideoOutput = false;
    w.SetToDefault();
    w.SetSenderPortRcvWarning(0, 0, 1, 0x10);
    EXPECT_EQ(Report(), "");
}

// Missing signals are named in the warnings' key order, each setting that
// matches once (a setting listed twice is named twice); with mails off the
// record still follows every change and the fault count stays at 0.
TEST_F(MonitorText, MissingSignalNamesAndMailsOff) {
    SInputSignalSetting hdmi;
    hdmi.senderIndex = 0;
    hdmi.signalType = 17;
    hdmi.slotNum = 2;
    hdmi.sourceIndex = 1;
    hdmi.typeName = "HDMI1";
    SInputSignalSetting dvi = hdmi;
    dvi.signalType = 3;
    dvi.slotNum = 0;
    dvi.sourceIndex = 0;
    dvi.typeName = "DVI";
    SInputSignalSetting other = hdmi;
    other.senderIndex = 1;  // another sender's signal of the same key
    other.typeName = "SDI";
    Main().InterfaceData().GetSenderSetting()->allInputVideos = {hdmi, other, dvi, hdmi};
    auto* record = new SDetectSenderData;
    record->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, record);
    CMonitorWarningData& w = const_cast<CMonitorWarningData&>(Main().WarningData());
    w.SetToDefault();
    w.SetSenderSignalWarning(0, 0x110201, 1);
    w.SetSenderSignalWarning(0, 0x030000, 1);
    EXPECT_EQ(Report(), "\t主控异常\n\t\t主控1:信号DVI,HDMI1,HDMI1未连接\n");

    SEmailSetting& mail = *Main().InterfaceData().GetMailSetting();
    mail.bEnable = false;
    mail.repeatErrorTimes = 0;
    mail.receivers = {SMailInfo{"Ops", "ops@example.com"}};
    GetRuntimeData()->ResetMonitorMailInfo();
    const QString path = logic->GetCurrentLogFile();
    auto blocks = [&] { return Record(QFileInfo(path).fileName()).count("通知]"); };
    CMonitorWarningData a, b;
    a.SetSenderWarning(0, 0x8);
    b.SetSenderWarning(0, 0x10);
    const int before = blocks();
    for (const CMonitorWarningData* c : {&a, &a, &b}) Cycle(*c);
    EXPECT_EQ(blocks(), before + 2);
    EXPECT_EQ(GetRuntimeData()->GetMonitorMailCount(), 0);
    EXPECT_TRUE(mails.texts.empty());
    EXPECT_EQ(mails.clients, 0);
}

// Mails on, repeat 3: a cycle without faults sets the count back, so two
// faulty cycles on each side of it send nothing; with no fault before, a
// cycle without faults sends no recovery mail.
TEST_F(MonitorText, AFaultFreeCycleRestartsTheCount) {
    SEmailSetting& mail = *Main().InterfaceData().GetMailSetting();
    mail.bEnable = true;
    mail.bRecoverNotice = false;
    mail.repeatErrorTimes = 3;
    mail.receivers = {SMailInfo{"Ops", "ops@example.com"}};
    auto* s = new SDetectSenderData;
    s->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, s);
    CMonitorWarningData a, none;
    a.SetSenderWarning(0, 0x8);
    for (const CMonitorWarningData* w : {&a, &a, &none, &a, &a}) Cycle(*w);
    EXPECT_TRUE(mails.texts.empty());
    Cycle(a);
    EXPECT_EQ(mails.texts.size(), 1u) << "the third in a row";
    GetRuntimeData()->ResetMonitorMailInfo();
    mails.texts.clear();
    mail.bRecoverNotice = true;
    Cycle(none);
    Cycle(none);
    EXPECT_TRUE(mails.texts.empty());
}

TEST_F(MonitorText, AlertMailsFollowTheRepeatRule) {
    SEmailSetting& mail = *Main().InterfaceData().GetMailSetting();
    mail.bEnable = true;
    mail.bRecoverNotice = true;
    mail.sslEncryption = false;
    mail.senderAddress = "alerts@example.com";
    mail.repeatErrorTimes = 3;
    mail.receivers = {SMailInfo{"Ops", "ops@example.com"}};
    CMonitorWarningData a, b, none;
    a.SetSenderWarning(0, 0x1);  // the sender is not detected
    b.SetSenderWarning(0, 0x8);
    auto* s = new SDetectSenderData;
    s->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, s);
    const QString path = logic->GetCurrentLogFile();
    auto blocks = [&] { return Record(QFileInfo(path).fileName()).count("通知]"); };
    std::vector<int> mailed, written;
    const CMonitorWarningData* cycles[] = {&a, &a, &a, &a, &b};
    for (int k = 0; k < 5; ++k) {
        const size_t m = mails.texts.size();
        const int w = blocks();
        Cycle(*cycles[k]);
        if (mails.texts.size() > m) mailed.push_back(k + 1);
        if (blocks() > w) written.push_back(k + 1);
    }
    EXPECT_EQ(mailed, (std::vector<int>{3, 5}));
    EXPECT_EQ(written, (std::vector<int>{1, 5}));
    EXPECT_EQ(mails.texts.back(), "\t主控异常\n\t\t主控1:控制区域被冻结\n");

    // A fault that clears before a mail was due: one recovery mail.
    GetRuntimeData()->ResetMonitorMailInfo();
    mails.texts.clear();
    const int w = blocks();
    Cycle(a);
    Cycle(none);
    ASSERT_EQ(mails.texts.size(), 1u);
    EXPECT_EQ(mails.texts[0], "您的屏幕已经恢复正常。");
    EXPECT_EQ(blocks(), w + 2) << "the fault and the recovery";
    // SSL off: port 25 without SSL whatever the configured port.
    mail.senderPort = 587;
    mail.senderServer = "mail.example.com";
    Cycle(a);
    Cycle(a);
    Cycle(a);
    EXPECT_EQ(mails.host, "mail.example.com");
    EXPECT_EQ(mails.port, 25);
    EXPECT_EQ(mails.type, int(SmtpClient::TcpConnection));
    // The default variant: nothing with mails off, else the report as it
    // stands (here empty) to each receiver.
    {
        CMonitorWarningData w;
        CDataRefreshMailLog job;
        job.InitData(&Main().DetectData(), &Main().InterfaceData(), &w);
        mail.bEnable = false;
        const int before = mails.clients;
        EXPECT_TRUE(job.SendMailToDefault());
        EXPECT_EQ(mails.clients, before);
        mail.bEnable = true;
        mails.texts.clear();
        EXPECT_TRUE(job.SendMailToDefault());
        EXPECT_EQ(mails.texts, std::vector<QString>{QString()});
    }
    // No receivers: no client at all.
    mail.receivers.clear();
    GetRuntimeData()->ResetMonitorMailInfo();
    const int clients = mails.clients;
    for (int k = 0; k < 3; ++k) Cycle(a);
    EXPECT_EQ(mails.clients, clients);
}

TEST_F(MonitorText, DailyRecordBlocksAndMidnight) {
    SetTime(2024, 3, 7, 23, 59, 50);
    logic->MonitorStop();  // the end block of a stopped monitor
    const QString day1 = "cpf_2024-03-07.txt";
    EXPECT_EQ(QFileInfo(logic->GetCurrentLogFile()).fileName(), day1);
    EXPECT_EQ(Record(day1), "23:59:50\t[状态通知]\n\t本轮监控结束\n\n\n");
    Main().StartMonitorLog();
    // A fault 20 s later lands in the next day's file.
    SetTime(2024, 3, 8, 0, 0, 10);
    CMonitorWarningData a;
    a.SetSenderWarning(0, 0x1);
    Cycle(a);
    EXPECT_EQ(Record(day1),
              "23:59:50\t[状态通知]\n\t本轮监控结束\n\n\n"
              "23:59:50\t[状态通知]\n\t新一轮监控启动\n\n");
    EXPECT_EQ(Record("cpf_2024-03-08.txt"),
              "00:00:10\t[异常通知]\n\t主控异常\n\t\t主控1:未连接\n\n");
    // The folder deleted meanwhile: the next block makes it again.
    QDir(CConstantData::GetMonitoringRecordPath()).removeRecursively();
    SetTime(2024, 3, 8, 0, 1, 0);
    Cycle(CMonitorWarningData());
    EXPECT_EQ(Record("cpf_2024-03-08.txt"), "00:01:00\t[状态通知]\n\t屏幕已经恢复正常\n\n");
    // Hours below ten keep their zero in the start block too.
    SetTime(2024, 3, 8, 7, 5, 9);
    Main().StartMonitorLog();
    EXPECT_EQ(Record("cpf_2024-03-08.txt"),
              "00:01:00\t[状态通知]\n\t屏幕已经恢复正常\n\n"
              "07:05:09\t[状态通知]\n\t新一轮监控启动\n\n");
}

// Switched to English between blocks: the later blocks carry the English
// tags and messages, the stamp and the layout stay.
TEST_F(MonitorText, DailyRecordInEnglishAndWithoutAFolder) {
    const QString day = "cpf_2024-06-01.txt";
    SetTime(2024, 6, 1, 8, 0, 0);
    Main().StartMonitorLog();
    {
        fenxtest::CEnglishInterface english;
        ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
        SetTime(2024, 6, 1, 8, 0, 12);
        CMonitorWarningData a;
        a.SetSenderWarning(0, 0x1);
        const QString report = [&] {
            CMonitorWarningData w = a;
            CDataRefreshMailLog job;
            job.InitData(&Main().DetectData(), &Main().InterfaceData(), &w);
            job.MakeMailLogString();
            return job.MailLog();
        }();
        ASSERT_FALSE(report.isEmpty());
        Cycle(a);
        SetTime(2024, 6, 1, 8, 10, 40);
        Cycle(CMonitorWarningData());
        SetTime(2024, 6, 1, 18, 0, 0);
        Main().FinishMonitorLog();
        EXPECT_EQ(Record(day),
                  "08:00:00\t[状态通知]\n\t新一轮监控启动\n\n"
                  "08:00:12\t[Fault notice]\n" +
                      report +
                      "\n"
                      "08:10:40\t[Status notice]\n\tThe screen is back to normal\n\n"
                      "18:00:00\t[Status notice]\n\tThis round of monitoring ended\n\n\n");
    }
    // A plain file where the folder should be: no record, no crash, and
    // monitoring goes on.
    const QString folder = CConstantData::GetMonitoringRecordPath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const QString blocked = folder.left(folder.size() - 1);
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(logic->GetCurrentLogFile(), QString());
    Main().StartMonitorLog();
    CMonitorWarningData a;
    a.SetSenderWarning(0, 0x1);
    Cycle(a);
    Main().FinishMonitorLog();
    EXPECT_TRUE(QFileInfo(blocked).isFile());
    EXPECT_EQ(QFileInfo(blocked).size(), 0);
    EXPECT_EQ(GetRuntimeData()->GetMonitorLastLog(), "\t主控异常\n\t\t主控1:未连接\n")
        << "kept as the previous report";
    QFile::remove(blocked);
}

TEST_F(MonitorText, TipsOfSendersPortsAndCards) {
    CMonitorWarningData& w = const_cast<CMonitorWarningData&>(Main().WarningData());
    CMonitorRcvShowData texts;
    CMonitorTipsData tips;
    auto run = [&] {
        tips.SetToDefault();
        auto* job = new CTipDataSender;
        job->InitData(&Main().DetectData(), &Main().InterfaceData(), &w, &texts, &tips);
        RunMonitorWorkers({job});
    };
    const ERenderType types[] = {ert_Receiver,      ert_RcvTemperature, ert_RcvHumidity,
                                 ert_RcvCableError, ert_RcvPower,       ert_RcvVoltage};
    // Not connected and no partner: the sender tip alone, for every type.
    Expect(0, 2);
    w.SetSenderWarning(0, 0x1);
    w.SetSenderPortRcvWarning(0, 0, 0, 0x1);
    run();
    for (ERenderType t : types) {
        const SMonitorShow show(erp_SingleSender, t);
        EXPECT_EQ(tips.GetSenderWarningStr(show, 0), "未连接") << t;
        EXPECT_EQ(tips.GetFiberPortWarningStr(show, 0, -1, 0), "") << t;
        EXPECT_EQ(tips.GetPortRcvWarningStr(show, 0, -1, 0, 0), "") << t;
    }

    // Connected: cards 1 and 2 too hot, card 2 also with bit errors, and a
    // loop record M = 5, B = 0xFFFF on port 1.
    w.SetToDefault();
    auto* s = new SDetectSenderData;
    s->portCount = 4;
    s->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, s);
    w.SetSenderPortRcvWarning(0, 0, 0, 0x2);
    w.SetSenderPortRcvWarning(0, 0, 1, 0x2 | 0x40);
    w.SetSenderPortWarning(0, 1, (long long)0x0001000100050000LL | 0xFFFF);
    run();
    const SMonitorShow all(erp_SingleSender, ert_Receiver),
        hot(erp_SingleSender, ert_RcvTemperature), humid(erp_SingleSender, ert_RcvHumidity),
        cable(erp_SingleSender, ert_RcvCableError);
    EXPECT_EQ(tips.GetSenderWarningStr(all, 0), "");
    EXPECT_EQ(tips.GetFiberPortWarningStr(hot, 0, -1, 0), "接收卡1-2:温度超标");
    EXPECT_EQ(tips.GetFiberPortWarningStr(all, 0, -1, 0),
              "接收卡1-2:温度超标\n接收卡2:网线存在误码");
    EXPECT_EQ(tips.GetFiberPortWarningStr(humid, 0, -1, 0), "");
    EXPECT_EQ(tips.GetPortRcvWarningStr(hot, 0, -1, 0, 0), "温度超标");
    EXPECT_EQ(tips.GetPortRcvWarningStr(all, 0, -1, 0, 1), "温度超标\n网线存在误码");
    EXPECT_EQ(tips.GetPortRcvWarningStr(cable, 0, -1, 0, 1), "存在误码");
    EXPECT_EQ(tips.GetFiberPortWarningStr(all, 0, -1, 1),
              "备份输出口与接收卡断开连接，接收卡5-6断开连接");

    // A fibre link of two ports: card 3 of the second not connected, with
    // and without a loop record M = B = 2.
    w.SetToDefault();
    s->fiberCount = 1;
    s->fiberPortCount = 2;
    w.SetSenderPortRcvWarning(0, 1, 2, 0x1);
    w.SetSenderPortWarning(0, 1, 0x0001000100020002LL);
    CTipDataSender job;
    job.InitData(&Main().DetectData(), &Main().InterfaceData(), &w, &texts, &tips);
    EXPECT_EQ(job.MakeSenderFiberWarningStr(0, 0), "输出口2: \n接收卡2-3断开连接\n接收卡3:未连接");
    w.SetToDefault();
    w.SetSenderPortRcvWarning(0, 1, 2, 0x1);
    EXPECT_EQ(job.MakeSenderFiberWarningStr(0, 0),
              "输出口2: \n实际连接箱体环路正常，与工程数据存在不一致现象，报警情况有可能不准确");
}

// The sender tip line by line. A fibre fault whose line the fibre mode
// holds back, or a format fault of unnamed signals, left a line feed
// behind with no line: tips carry none at the end or doubled.
TEST_F(MonitorText, SenderTipLines) {
    SInputSignalSetting hdmi;
    hdmi.senderIndex = 0;
    hdmi.signalType = 17;
    hdmi.slotNum = 2;
    hdmi.sourceIndex = 1;
    hdmi.typeName = "HDMI1";
    SInputSignalSetting dvi = hdmi;
    dvi.signalType = 3;
    dvi.typeName = "DVI";
    SInputSignalSetting unnamed = hdmi;
    unnamed.signalType = 5;
    unnamed.typeName.clear();
    Main().InterfaceData().GetSenderSetting()->allInputVideos = {hdmi, dvi, unnamed};
    auto* record = new SDetectSenderData;
    record->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, record);
    CMonitorWarningData w;
    const struct {
        const char* name;
        std::function<void()> edit;
        QString tip;
    } cases[] = {
        {"missing and frozen",
         [&] {
             w.SetSenderSignalWarning(0, 0x110201, 1);
             w.SetSenderWarning(0, 0x2 | 0x8);
         },
         "信号HDMI1未连接\n控制区域被冻结"},
        {"missing and another format",
         [&] {
             w.SetSenderSignalWarning(0, 0x110201, 2);
             w.SetSenderSignalWarning(0, 0x030201, 1);
             w.SetSenderWarning(0, 0x2);
         },
         "信号DVI未连接\n信号HDMI1的格式与设置不匹配"},
        {"both missing",
         [&] {
             w.SetSenderSignalWarning(0, 0x110201, 1);
             w.SetSenderSignalWarning(0, 0x030201, 1);
             w.SetSenderWarning(0, 0x2);
         },
         "信号DVI,HDMI1未连接"},
        {"an unnamed signal of another format",
         [&] {
             w.SetSenderSignalWarning(0, 0x110201, 1);
             w.SetSenderSignalWarning(0, 0x050201, 2);
             w.SetSenderWarning(0, 0x2 | 0x8);
         },
         "信号HDMI1未连接\n控制区域被冻结"},
        {"blacked out, brightness zero", [&] { w.SetSenderWarning(0, 0x10 | 0x20); },
         "控制区域被置黑\n控制区域亮度为0"},
        {"frozen, fibre line held back",
         [&] {
             record->fiberCount = 2;
             record->fiberPortCount = 2;
             w.SetSenderWarning(0, 0x8);
             w.SetSenderFiberWarning(0, 1, CMonitorWarningData::kFiberPortWarning);
         },
         "控制区域被冻结"},
    };
    ASSERT_EQ(g_pSenderLogic->GetFiberMode(0), 0) << "the fibre line is held back here";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.SetToDefault();
        record->fiberCount = 0;
        c.edit();
        CTipDataSender job;
        CMonitorTipsData tips;
        job.InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
        EXPECT_EQ(job.MakeSenderWarningStr(0), c.tip);
    }
}

// With the current sender in a fibre mode the sender tip names its fibre
// links at fault, 1-based, after the other lines.
TEST_F(MonitorText, SenderTipNamesTheFibreLinksAtFault) {
    SProcessorVInfo v = VRecord(0, 0x20017);
    v.fiberMode = 1;
    CFakeDeviceSet& set = Set(enProcessorV, 1);
    set.prc.v.records = {v};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    ASSERT_EQ(GetProjectData()->GetCurSenderIndex(), 0);
    ASSERT_NE(g_pSenderLogic->GetFiberMode(0), 0);
    auto* record = new SDetectSenderData;
    record->bBrightnessValue = 100;
    record->fiberCount = 3;
    record->fiberPortCount = 2;
    Main().DetectData().AddSenderData(0, record);
    CMonitorWarningData w;
    w.SetSenderWarning(0, 0x8);
    w.SetSenderFiberWarning(0, 0, CMonitorWarningData::kFiberPortWarning);
    w.SetSenderFiberWarning(0, 2, CMonitorWarningData::kFiberPortWarning);
    CTipDataSender job;
    CMonitorTipsData tips;
    job.InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
    EXPECT_EQ(job.MakeSenderWarningStr(0), "控制区域被冻结\n光口1,3存在异常");
    // No fibre links in the record: no fibre line.
    record->fiberCount = 0;
    EXPECT_EQ(job.MakeSenderWarningStr(0), "控制区域被冻结");
}

// The tips a cycle stores for a sender on two fibres of two ports each,
// card 2 of port 3 (fibre 1, its second port) with power 5 at fault: the
// fibre tip for every render type, the port and card tips only where the
// render type lists the flag, the card tip under the absolute port.
TEST_F(MonitorText, TipsStoredForAFibreSender) {
    Expect(3, 2);
    auto* record = new SDetectSenderData;
    record->bBrightnessValue = 100;
    record->fiberCount = 2;
    record->fiberPortCount = 2;
    record->portCount = 4;
    Main().DetectData().AddSenderData(0, record);
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(0, 3, 1, 0x800);
    CMonitorTipsData tips;
    auto* job = new CTipDataSender;
    job->InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
    RunMonitorWorkers({job});
    const struct {
        ERenderType type;
        QString port, card;
    } cases[] = {
        {ert_Receiver, "接收卡2:电源5异常", "电源5异常"},
        {ert_RcvTemperature, "", ""},
        {ert_RcvCableError, "", ""},
        {ert_RcvPower, "接收卡2:电源5异常", "电源5异常"},
        {ert_RcvVoltage, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const SMonitorShow show(erp_SingleSender, c.type);
        EXPECT_EQ(tips.GetSenderWarningStr(show, 0), "");
        EXPECT_EQ(tips.GetSenderFiberWarningStr(show, 0, 1), "输出口2: \n接收卡2:电源5异常");
        EXPECT_EQ(tips.GetSenderFiberWarningStr(show, 0, 0), "");
        EXPECT_EQ(tips.GetFiberPortWarningStr(show, 0, 1, 1), c.port);
        EXPECT_EQ(tips.GetFiberPortWarningStr(show, 0, 1, 0), "");
        EXPECT_EQ(tips.GetPortRcvWarningStr(show, 0, -1, 3, 1), c.card);
        EXPECT_EQ(tips.GetPortRcvWarningStr(show, 0, -1, 1, 1), "");
    }
}

// Which models tip their ports without fibre links though they report
// some, and the ribbon and smoke lines in the table's order.
TEST_F(MonitorText, PortTipsWithAndWithoutFibres) {
    Expect(1, 1);
    const struct {
        int type, fibres;
        bool plain;
    } cases[] = {
        {16, 1, false},     {16, 0, true},      {0x20013, 1, true}, {0x20013, 0, true},
        {0x20005, 1, true}, {0x20009, 2, true}, {0x2000A, 1, true}, {0x20005, -1, false},
    };
    const SMonitorShow all(erp_SingleSender, ert_Receiver);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " " << c.fibres);
        Main().DetectData().SetToDefault();
        auto* record = new SDetectSenderData;
        record->type = c.type;
        record->fiberCount = c.fibres;
        record->fiberPortCount = 2;
        record->portCount = 2;
        Main().DetectData().AddSenderData(0, record);
        CMonitorWarningData w;
        w.SetSenderPortRcvWarning(0, 1, 0, 0x10000 | 0x8);
        CMonitorTipsData tips;
        auto* job = new CTipDataSender;
        job->InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
        RunMonitorWorkers({job});
        const QString port = "接收卡1:排线异常\n接收卡1:烟雾警告";
        const bool any = c.fibres >= 0;
        EXPECT_EQ(tips.GetFiberPortWarningStr(all, 0, -1, 1), c.plain ? port : "");
        EXPECT_EQ(tips.GetFiberPortWarningStr(all, 0, 0, 1), !c.plain && any ? port : "");
        EXPECT_EQ(tips.GetSenderFiberWarningStr(all, 0, 0),
                  !c.plain && any ? "输出口2: \n" + port : "");
        EXPECT_EQ(tips.GetPortRcvWarningStr(all, 0, -1, 1, 0), any ? "排线异常\n烟雾警告" : "");
    }
}

// Port 0 of sender 1 backs up port 0 of sender 0, which was not detected.
// Sender 0's port tips come from sender 1's data; sender 1's card tips are
// counted on sender 0's project ports (sender 1 has no cabinets).
TEST_F(MonitorText, TipsOfABackupPairTakeThePartnersData) {
    AddProjectSenders(1, 4);
    BackUpOnSender1(0, 0);
    Expect(1, 2);
    auto* record = new SDetectSenderData;
    record->senderID = 1;
    record->portCount = 2;
    record->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(1, record);
    CMonitorWarningData w;
    w.SetSenderWarning(0, 0x1);
    w.SetSenderPortRcvWarning(1, 1, 0, 0x2);
    CMonitorTipsData tips;
    auto* job = new CTipDataSender;
    job->InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
    RunMonitorWorkers({job});
    const SMonitorShow hot(erp_SingleSender, ert_RcvTemperature);
    EXPECT_EQ(tips.GetSenderWarningStr(hot, 0), "未连接");
    EXPECT_EQ(tips.GetFiberPortWarningStr(hot, 0, -1, 1), "接收卡1:温度超标");
    EXPECT_EQ(tips.GetFiberPortWarningStr(hot, 0, -1, 0), "");
    EXPECT_EQ(tips.GetSenderWarningStr(hot, 1), "");
    EXPECT_EQ(tips.GetFiberPortWarningStr(hot, 1, -1, 1), "接收卡1:温度超标");
    EXPECT_EQ(tips.GetPortRcvWarningStr(hot, 1, -1, 1, 0), "温度超标");
    // A port tip asked of either side of the pair is the main side's.
    w.SetSenderPortRcvWarning(0, 0, 1, 0x2);
    CTipDataSender ask;
    ask.InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
    EXPECT_EQ(ask.MakeFiberPortWarningStr(hot, 0, -1, 0), "接收卡2:温度超标");
    EXPECT_EQ(ask.MakeFiberPortWarningStr(hot, 1, -1, 0), "接收卡2:温度超标");
}

// English tips read "Receiving cards 1-2:: Temperature too high": the card
// list's colon came twice, once from the list and once from the translation.
TEST_F(MonitorText, EnglishTipsCarryOneColonAfterTheCardList) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
    CMonitorWarningData& w = const_cast<CMonitorWarningData&>(Main().WarningData());
    Expect(0, 2);
    auto* s = new SDetectSenderData;
    s->portCount = 4;
    s->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, s);
    w.SetSenderPortRcvWarning(0, 0, 0, 0x2);
    w.SetSenderPortRcvWarning(0, 0, 1, 0x2 | 0x40);
    w.SetSenderPortRcvWarning(0, 0, 3, 0x40);
    CMonitorRcvShowData texts;
    CMonitorTipsData tips;
    CTipDataSender job;
    job.InitData(&Main().DetectData(), &Main().InterfaceData(), &w, &texts, &tips);
    SMonitorShow all(erp_SingleSender, ert_Receiver);
    EXPECT_EQ(job.MakeFiberPortWarningStr(all, 0, -1, 0),
              "Receiving cards 1-2: Temperature too high\n"
              "Receiving cards (2,4): Network cable bit errors");
    // The not-connected line of a fibre link's port, beside its loop text.
    s->fiberCount = 1;
    s->fiberPortCount = 2;
    w.SetToDefault();
    w.SetSenderPortRcvWarning(0, 1, 2, 0x1);
    w.SetSenderPortWarning(0, 1, 0x0001000100020002LL);
    const QString fibre = job.MakeSenderFiberWarningStr(0, 0);
    EXPECT_TRUE(fibre.endsWith("\nReceiving cards 3: Not connected")) << fibre.toStdString();
    EXPECT_FALSE(fibre.contains("::")) << fibre.toStdString();
}

// The port and card tips of each render type over one port: card 1 with
// every flag but "not connected" (the fan flag has no text), card 3 not
// connected. A render type the table does not name lists "not connected"
// only on the port and tips no card.
TEST_F(MonitorText, PortAndCardTipsOfEachRenderType) {
    auto* record = new SDetectSenderData;
    record->portCount = 2;
    record->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, record);
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(
        0, 0, 0, 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x10000 | 0x100 | 0x2000 | 0x8000);
    w.SetSenderPortRcvWarning(0, 0, 2, 0x1);
    CMonitorTipsData tips;
    CTipDataSender job;
    job.InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
    const QString all =
        "接收卡3:未连接\n接收卡1:温度超标\n接收卡1:湿度超标\n接收卡1:排线异常\n"
        "接收卡1:烟雾警告\n接收卡1:箱体门已打开\n接收卡1:网线存在误码\n接收卡1:电源2异常\n"
        "接收卡1:外部电压2异常\n接收卡1:接收卡电压异常";
    const struct {
        int type;
        QString port, card1, card3;
    } cases[] = {
        {0, "", "", ""},
        {1, all,
         "温度超标\n湿度超标\n排线异常\n烟雾警告\n箱体门已打开\n网线存在误码\n电源2异常\n"
         "外部电压2异常\n接收卡电压异常",
         "未连接"},
        {2, "接收卡1:温度超标", "温度超标", ""},
        {3, "接收卡1:湿度超标", "湿度超标", ""},
        {4, "接收卡1:烟雾警告", "烟雾警告", ""},
        {5, "", "", ""},
        {6, "接收卡1:箱体门已打开", "箱体门已打开", ""},
        {7, "接收卡1:网线存在误码", "存在误码", ""},
        {8, "接收卡1:排线异常", "排线异常", ""},
        {9, "接收卡1:电源2异常", "电源2异常", ""},
        {10, "接收卡1:外部电压2异常\n接收卡1:接收卡电压异常", "外部电压2异常\n接收卡电压异常", ""},
        {11, "接收卡3:未连接", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const SMonitorShow show(erp_SingleSender, ERenderType(c.type));
        EXPECT_EQ(job.MakeFiberPortWarningStr(show, 0, -1, 0), c.port);
        EXPECT_EQ(job.MakeRcvWarningStr(show, 0, -1, 0, 0), c.card1);
        EXPECT_EQ(job.MakeRcvWarningStr(show, 0, -1, 0, 2), c.card3);
        EXPECT_EQ(job.MakeRcvWarningStr(show, 0, -1, 0, 1), "") << "a card without flags";
    }
}

// The backup side of a pair whose main sender was detected takes the main
// sender's record and ports for its port tips, though it is connected.
TEST_F(MonitorText, TheBackupSideTakesTheDetectedMainSendersData) {
    AddProjectSenders(1, 4);
    BackUpOnSender1(0, 0);
    Expect(1, 2);
    auto* main = new SDetectSenderData;
    main->portCount = 2;
    main->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(0, main);
    auto* backup = new SDetectSenderData;
    backup->senderID = 1;
    backup->portCount = 1;
    backup->bBrightnessValue = 100;
    Main().DetectData().AddSenderData(1, backup);
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(0, 1, 1, 0x4);
    CMonitorTipsData tips;
    auto* job = new CTipDataSender;
    job->InitData(&Main().DetectData(), &Main().InterfaceData(), &w, nullptr, &tips);
    RunMonitorWorkers({job});
    const SMonitorShow humid(erp_SingleSender, ert_RcvHumidity);
    EXPECT_EQ(tips.GetFiberPortWarningStr(humid, 0, -1, 1), "接收卡2:湿度超标");
    // Two ports from the main sender's record, not the backup's one.
    EXPECT_EQ(tips.GetFiberPortWarningStr(humid, 1, -1, 1), "接收卡2:湿度超标");
}

TEST_F(MonitorText, ReceiverTextsAreKeyedByProjectPosition) {
    Expect(1, 2);
    Main().InterfaceData().GetReceiverSetting()->bMonitorHumidity = false;
    SDetectReceiverData* r = Card(1, 1);
    r->bTemperatureValid = true;
    r->temperature = 30.25;
    CMonitorRcvShowData texts;
    auto* job = new CDataRefreshRcvShow;
    job->InitData(&Main().DetectData(), &Main().InterfaceData(), &texts);
    RunMonitorWorkers({job});
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 0, 1, 1), "30.25°C");
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvTemperature, 0, 1, 0), "") << "no card there";
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvPower, 0, 1, 1), "--") << "no valid power data";
    EXPECT_EQ(texts.GetRcvShowStr(ert_RcvHumidity, 0, 1, 1), "") << "switched off";
}

}  // namespace
