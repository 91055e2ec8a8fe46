// Texts the logic library hands to the interface: the Chinese source texts
// without a translator, their English with the program's translation.
#include <QPushButton>

#include <functional>

#include "InterfaceTexts.h"
#include "Port.h"
#include "ProjectData.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderLogic.h"
#include "TileSet.h"
#include "VideoLayerLimit.h"

using namespace devlogictest;

namespace {

// SetUp is public here because Expect, a free function, calls it again for each row; the row
// lambdas likewise reach Port and SaveTexts from outside the class.
class LogicTexts : public CReceiverFixture {
public:
    // Two S senders of 4 ports; three 64 x 32 cabinets on port 0 of the
    // first, detected.
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderS, 2, 4, 7);
        Cabinets(0, 0, 3, 64, 32);
        Detected(0, 0, 3);
    }
    // Both indexes count from 0, while the texts count from 1: port 2 of sender 0 reads as output
    // port 3 of sender 1. Neither lookup is checked, so the sender must exist.
    CPort* Port(int s, int p) { return GetProjectData()->GetSender(s)->GetPort(p); }
    // The texts of the message boxes the save shows, one per line.
    QString SaveTexts(int sender) {
        // Emptied and answered before the save, because the boxes appear during that call; texts
        // left from an earlier one would be joined in.
        texts.clear();
        answer = CMB_No;
        Logic().SavePortConnection(sender, -1, nullptr, true);
        QStringList all;
        for (const QString& t : texts) all << t;
        return all.join("|");
    }
};

// The text is made by a function, not stored, so that it is produced under the language in force
// when the row runs.
struct SText {
    const char* what;
    std::function<QString(LogicTexts&)> make;
    QString chinese;
    QString english;
};

QString DeviceSet(EnHwDeviceSetCnntMethod method, EnHwDeviceClass deviceClass, unsigned type,
                  bool bracketed) {
    SHwDeviceSetInfo info;
    info.method = method;
    info.deviceClass = deviceClass;
    info.deviceType = type;
    info.ipAddr = 10u | 0u << 8 | 0u << 16 | 7u << 24;
    return g_pSenderLogic->GetDeviceSetString(&info, bracketed);
}

const std::vector<SText>& Rows() {
    // Built once and shared by both tests. This is sound because building it runs none of the
    // lambdas and fixes no language.
    static const std::vector<SText> rows = {
        {"network-USB set, bracketed",
         [](LogicTexts&) { return DeviceSet(enHwUDPUSBCascade, enHwSenderZ, 44, true); },
         "网络-USB(Corvellin(10.0.0.7))", "Network-USB(Corvellin(10.0.0.7))"},
        {"star network set, plain",
         [](LogicTexts&) { return DeviceSet(enHwTCPStarNetLnk, enHwProcessorV, 0x17, false); },
         "星型网络:Yallorin", "Star network: Yallorin"},
        {"star network set, bracketed",
         [](LogicTexts&) { return DeviceSet(enHwTCPStarNetLnk, enHwProcessorV, 0x17, true); },
         "星型网络(Yallorin)", "Star network(Yallorin)"},
        {"USB set",
         [](LogicTexts&) { return DeviceSet(EnHwDeviceSetCnntMethod(0), enHwSenderZ, 44, false); },
         "USB设备", "USB device"},
        {"input without signal",
         [](LogicTexts&) { return CVideoLayerLimit::GetVideoInputString(0x00); }, "无信号",
         "No signal"},
        {"internal media input",
         [](LogicTexts&) { return CVideoLayerLimit::GetVideoInputString(0x8F); }, "内部媒体",
         "Internal media"},
        {"save without receivers",
         [](LogicTexts& t) {
             t.Rcv().RemoveAllRcv();
             return t.SaveTexts(0);
         },
         "没有连接接收卡。", "No receiving card is connected."},
        {"save of cabinets without connection",
         [](LogicTexts& t) {
             // Receivers and cabinets stay; only the order of connection goes, which leads to a
             // different message from the row above.
             t.Port(0, 0)->m_portProject.GetTileSet()->ClearConnectIndex();
             return t.SaveTexts(0);
         },
         "请先设置连接关系。", "Set the connection first."},
        {"question: one port over height",
         [](LogicTexts& t) {
             // Placed from y = 64, below the 32 high cabinets of the set-up. Detecting the port as
             // well keeps the message about missing receivers out of the expected text.
             t.Cabinets(0, 2, 2, 1024, 400, 0, 64);
             t.Detected(0, 2, 2);
             return t.SaveTexts(0);
         },
         "第1台主控的输出口3：在当前宽度下高度超限！",
         "Sender 1, output port 3: the height is over the limit at the current width!"},
        {"question: senders beyond the canvas",
         [](LogicTexts& t) {
             // A 64 wide cabinet at x = 1900 ends at 1964, which is what puts the sender over the
             // canvas edge.
             t.Cabinets(0, 3, 1, 64, 32, 1900, 0);
             t.Detected(0, 3, 1);
             return t.SaveTexts(0);
         },
         "第1台主控超出画布区域，继续吗？", "These senders are outside the canvas: 1. Continue?"},
        {"question: ports of two senders",
         [](LogicTexts& t) {
             // Neither of these two ports is detected, so both are listed, while port 0 of the
             // first sender, detected in the set-up, is not. Sender -1 makes the save cover both
             // senders.
             t.Cabinets(0, 1, 1, 64, 32, 0, 64);
             t.Cabinets(1, 0, 1, 64, 32);
             return t.SaveTexts(-1);
         },
         "以下输出口没有连接接收卡：\r\n主控1：输出口2\r\n主控2：输出口1\r\n是否继续？",
         "No receiving card is connected to these output ports:\r\nSender 1: output port 2"
         "\r\nSender 2: output port 1\r\nContinue?"},
    };
    return rows;
}

void Expect(LogicTexts& fixture, bool english) {
    for (const SText& row : Rows()) {
        SCOPED_TRACE(row.what);
        // Rows change receivers, cabinets and connections, so each starts from a fresh set-up. The
        // first pass closes the set-up the test framework made, and the framework's own TearDown
        // closes the last one made here, so the calls stay paired.
        fixture.TearDown();
        fixture.SetUp();
        // EXPECT lets the remaining rows run after a mismatch, and the trace above tells which row
        // failed.
        EXPECT_EQ(row.make(fixture).toStdString(),
                  (english ? row.english : row.chinese).toStdString());
    }
}

}  // namespace

TEST_F(LogicTexts, ChineseSourcesWithoutTranslator) {
    Expect(*this, false);
}

TEST_F(LogicTexts, EnglishWithTheProgramsTranslation) {
    // Must exist before Expect runs, since the rows make their texts there. If the translation did
    // not load, the next line ends the test instead of letting the rows fail one by one.
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
    Expect(*this, true);
}
