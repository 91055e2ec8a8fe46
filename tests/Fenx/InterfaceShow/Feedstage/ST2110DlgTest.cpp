// The ST 2110 board information: the texts of every row, the address
// forms, and the command that reads the board's record.
#include <QApplication>
#include <QLabel>
#include <QImage>
#include <cstring>

#include "InterfaceTexts.h"
#include "FeedstageTestEnv.h"
#include "HwSenderInfo.h"
#include "ST2110Dlg.h"
#include "ST2110InfoWidget.h"

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// Stands in for the sender logic in the command test and serves one board record for whatever slot
// is asked.
class CNetworkSender : public CFakeSenderLogic {
public:
    bool has = true;
    SBoardNetworkCommunicationInfo info;
    QList<int> boards;
    bool GetBoardNetworkCommunicationInfo(int, int slot,
                                          SBoardNetworkCommunicationInfo& out) override {
        // The slot is noted before has is looked at, so a read that is refused still counts as
        // asked. When has is false, out is left untouched and the return value is all the caller
        // gets.
        boards << slot;
        if (has) out = info;
        return has;
    }
};

// Sixteen bytes, high byte of each pair first: 0x20, 0x01 gives 2001. The expected text keeps four
// digits per group and does not shorten the run of zeros.
const uint8_t kIPv6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
const char* const kIPv6Text = "2001 : 0db8 : 0000 : 0000 : 0000 : 0000 : 0000 : 0001";

}  // namespace

// SetUp fills a fully connected record, and each test then changes just the fields it is about.
// The dialog tests hand info to the dialog directly; the command test copies it into net first.
class ST2110DlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pSenderLogic = &net;
        SBoardNetworkCommunicationInfo& i = info;
        i.bValid = true;
        i.bRj45Connected = true;
        const uint8_t rj45[4] = {192, 168, 0, 10};
        std::memcpy(i.rj45Address, rj45, 4);
        i.bSfp1Link = i.bSfp2Link = true;
        // SFP1 carries both streams and SFP2 neither, so SFP2's row is left with the in-use mark
        // alone.
        i.bSfp1Audio = i.bSfp1Video = true;
        i.bSfp2InUse = true;  // SFP2 in use
        const uint8_t stream[4] = {10, 0, 5, 20};
        std::memcpy(i.sfp1VideoAddress, stream, 4);
        i.sfp1VideoPort = 5004;
        i.bPtpConnected = i.bPtpSynced = true;
        // Above 2147483647, so a conversion through a signed 32-bit integer would show a negative
        // time.
        i.ptpTime = 4000000000u;
        i.swVersion[0] = 1;
        i.swVersion[1] = 2;
        i.swVersion[2] = 3;
        i.swVersionBuild = 45;
        // The middle two bytes form one number, high byte first: 1 * 256 + 2 = 258. Read the other
        // way round they would give 513.
        const uint8_t pcb[4] = {1, 0x01, 0x02, 7};  // middle part 258
        std::memcpy(i.pcbVersion, pcb, 4);
        i.fpgaVersion[0] = 4;
        i.fpgaVersion[1] = 10;
        i.fpgaVersion[2] = 0;
    }

    CNetworkSender net;
    SBoardNetworkCommunicationInfo info;
};

TEST_F(ST2110DlgTest, EveryRowReadsTheRecord) {
    CST2110Dlg dlg(&info);
    EXPECT_EQ(dlg.windowTitle(), "网络讯息");
    EXPECT_EQ(dlg.width(), 320);
    EXPECT_EQ(dlg.Section(0)->Title(), "RJ45信息");
    EXPECT_EQ(
        dlg.Section(0)->Rows(),
        (Rows{{"连接状态 :", "已连接"}, {"网络协议 :", "IPV4"}, {"IP地址 :", "192.168.0.10"}}));
    EXPECT_EQ(dlg.Section(1)->Title(), "SFP状态");
    // Rows() follows the screen, but GetValueString counts differently inside this section: 4 and
    // 5 are the states of SFP1 and SFP2, and 6 is SFP1's address, which is shown between them.
    EXPECT_EQ(dlg.Section(1)->Rows(), (Rows{{"网络协议 :", "IPV4"},
                                            {"SFP1 :", "音频流、视频流"},
                                            {"", "视频流 IP : 10.0.5.20 : 5004"},
                                            {"SFP2 :", "(正在使用)"},
                                            {"", "视频流 IP : --"}}));
    EXPECT_EQ(dlg.Section(2)->Title(), "PTP(2059)状态");
    EXPECT_EQ(dlg.Section(2)->Rows(),
              (Rows{{"服务器 :", "已连接"}, {"同步状态 :", "已同步"}, {"时间 :", "4000000000"}}));
    EXPECT_EQ(dlg.Section(3)->Title(), "MATROX");
    EXPECT_EQ(dlg.Section(3)->Rows(),
              (Rows{{"SW :", "1.02.03.045"}, {"FGPA :", "4.10.0"}, {"PCB :", "1.258.7"}}));
    // The four sections hold 3 + 5 + 3 + 3 = 14 rows, so 13 is the last index. 14 and -1 lie just
    // outside and give empty texts.
    EXPECT_TRUE(dlg.GetKeyString(14).isEmpty());
    EXPECT_TRUE(dlg.GetValueString(-1).isEmpty());
}

TEST_F(ST2110DlgTest, InvalidRecordStillListsItsRows) {
    info.bValid = false;
    info.bSfp1Link = false;
    info.bSfp1Video = false;
    info.bPtpSynced = false;
    std::memset(info.swVersion, 0, sizeof info.swVersion);
    info.swVersionBuild = 0;
    CST2110Dlg dlg(&info);
    EXPECT_EQ(dlg.windowTitle(), "网络讯息(无效)");
    EXPECT_EQ(dlg.GetValueString(4), "");
    EXPECT_EQ(dlg.GetValueString(6), "视频流 IP : --");
    EXPECT_EQ(dlg.GetValueString(10), "");
    // A version whose parts are all zero is left blank, not written as 0.00.00.000.
    EXPECT_EQ(dlg.GetValueString(11), "");
    {
        // In English each reads as one text.
        fenxtest::CEnglishInterface english;
        ASSERT_TRUE(english.Loaded());
        // A second dialog is built while English is loaded; dlg keeps the Chinese labels it was
        // built with, which the checks below rely on.
        CST2110Dlg shown(&info);
        EXPECT_EQ(shown.windowTitle(), "Network info (invalid)");
        EXPECT_EQ(shown.GetValueString(6), "Video stream IP: --");
    }
    // A row without a value gets its key label alone; one without a key
    // starts in the value column.
    const QList<QLabel*> labels = dlg.Section(1)->findChildren<QLabel*>();
    QStringList keys, values;
    for (QLabel* l : labels) {
        if (l->objectName() == "key") keys << l->text();
        if (l->objectName() == "value") values << l->text();
    }
    // Of the five rows two have no key, leaving three key labels; only SFP1's state has no value,
    // leaving four value labels. SFP2's mark is still there, so an invalid record does not blank
    // its rows.
    EXPECT_EQ(keys, (QStringList{"网络协议 :", "SFP1 :", "SFP2 :"}));
    EXPECT_EQ(values, (QStringList{"IPV4", "视频流 IP : --", "(正在使用)", "视频流 IP : --"}));
}

TEST_F(ST2110DlgTest, AddressForms) {
    uint32_t v4 = 0;
    const uint8_t bytes[4] = {239, 1, 1, 1};
    // Copying the bytes keeps them in address order in memory whatever the machine's byte order; a
    // numeric literal would not.
    std::memcpy(&v4, bytes, 4);
    EXPECT_EQ(CST2110Dlg::BuildIPv4String(v4, 5004), "239.1.1.1 : 5004");
    // A port of -1 leaves the port out.
    EXPECT_EQ(CST2110Dlg::BuildIPv4String(v4, -1), "239.1.1.1");
    EXPECT_EQ(CST2110Dlg::BuildIPv6String(kIPv6, -1), kIPv6Text);
    // With a port the IPv6 address goes into brackets and the colon has no spaces, unlike the IPv4
    // form.
    EXPECT_EQ(CST2110Dlg::BuildIPv6String(kIPv6, 5004), QString("[%1]:5004").arg(kIPv6Text));
    info.bRj45IPv6 = true;
    std::memcpy(info.rj45Address, kIPv6, 16);
    info.bSfpIPv6 = true;
    std::memcpy(info.sfp1VideoAddress, kIPv6, 16);
    CST2110Dlg dlg(&info);
    EXPECT_EQ(dlg.GetValueString(1), "IPV6");
    EXPECT_EQ(dlg.GetValueString(2), kIPv6Text);
    EXPECT_EQ(dlg.GetValueString(6), QString("视频流 IP : [%1]:5004").arg(kIPv6Text));
    // The IPv6 addresses are shown whole: the dialog widens past 320 pixels
    // for them, and each value names itself in its tip.
    dlg.show();
    // Lets the pending show and layout events run before the width and the labels are measured.
    QApplication::processEvents();
    EXPECT_GT(dlg.width(), 320);
    for (const auto& t : fenxtest::CutTexts(&dlg))
        ADD_FAILURE() << "cut: " << t.where.toStdString() << ": " << t.text.toStdString();
    QStringList tips;
    for (QLabel* l : dlg.findChildren<QLabel*>("value")) tips << l->toolTip();
    EXPECT_TRUE(tips.contains(QString("视频流 IP : [%1]:5004").arg(kIPv6Text)))
        << tips.join('|').toStdString();
}

TEST_F(ST2110DlgTest, SoftwareVersionWithZeroParts) {
    std::memset(info.swVersion, 0, sizeof info.swVersion);
    // One part other than zero is enough for the whole version to appear, zeros padded.
    info.swVersion[0] = 2;
    info.swVersionBuild = 0;
    CST2110Dlg dlg(&info);
    EXPECT_EQ(dlg.GetValueString(11), "2.00.00.000");
}

// The states the full record leaves out: ports the other way round, one
// stream each, nothing connected, versions all zero but one part.
TEST_F(ST2110DlgTest, OtherStatesOfTheRows) {
    info.bRj45Connected = false;
    info.bSfp2InUse = false;  // SFP1 in use
    info.bSfp1Audio = false;
    info.bSfp2Audio = true;
    info.bPtpConnected = false;  // synchronised, but no server: no time
    std::memset(info.fpgaVersion, 0, sizeof info.fpgaVersion);
    const uint8_t pcb[4] = {0, 0, 1, 0};
    std::memcpy(info.pcbVersion, pcb, 4);
    CST2110Dlg dlg(&info);
    EXPECT_EQ(dlg.GetValueString(0), "未连接");
    // The in-use mark follows the stream names directly, without a space.
    EXPECT_EQ(dlg.GetValueString(4), "视频流(正在使用)");
    EXPECT_EQ(dlg.GetValueString(5), "音频流");
    EXPECT_EQ(dlg.GetValueString(8), "未连接");
    EXPECT_EQ(dlg.GetValueString(9), "已同步");
    EXPECT_EQ(dlg.GetValueString(10), "");
    EXPECT_EQ(dlg.GetValueString(12), "");
    // The middle part is 0 * 256 + 1 = 1, and the zero parts around it are still written.
    EXPECT_EQ(dlg.GetValueString(13), "0.1.0");
    info.bPtpConnected = true;
    info.bPtpSynced = false;
    info.fpgaVersion[1] = 3;  // a zero first part is still a version
    CST2110Dlg unsynced(&info);
    EXPECT_EQ(unsynced.GetValueString(12), "0.3.0");
    EXPECT_EQ(unsynced.GetValueString(9), "未同步");
    // The time needs both the server and the synchronisation: it was blank above with only the
    // second, and is blank here with only the first.
    EXPECT_EQ(unsynced.GetValueString(10), "");
}

// The section's title bar starts in the gradient's first colour.
TEST_F(ST2110DlgTest, TitleBarIsPainted) {
    CST2110Dlg dlg(&info);
    dlg.show();
    QCoreApplication::processEvents();
    const QImage img = dlg.grab().toImage();
    // Two pixels in from the section's left edge, converted to dialog coordinates because the
    // image is of the whole dialog. The gradient has barely moved there, hence the tolerance of 3.
    const QPoint at = dlg.Section(0)->mapTo(&dlg, QPoint(2, 14));
    const QColor c = img.pixelColor(at);
    EXPECT_NEAR(c.red(), 67, 3);
    EXPECT_NEAR(c.green(), 68, 3);
    EXPECT_NEAR(c.blue(), 71, 3);
    const QColor body = img.pixelColor(dlg.width() - 2, dlg.height() - 2);
    EXPECT_EQ(body, QColor(40, 40, 40));
}

TEST_F(ST2110DlgTest, CommandShowsOnlyARecordTheProcessorHas) {
    net.info = info;
    int runs = 0;
    QString title;
    // The runner takes the place of showing the dialog modally, so the test does not block; it
    // counts the runs and keeps the title.
    feedstage::SetDialogRunner([&](QDialog* d) {
        ++runs;
        title = d->windowTitle();
        return 0;
    });
    net.v = false;
    CST2110Dlg::Open(0, 3);
    EXPECT_EQ(runs, 0);
    net.v = true;
    CST2110Dlg::Open(0, 3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(title, "网络讯息");
    EXPECT_EQ(net.detectFlags, QList<int>{14});
    net.has = false;
    CST2110Dlg::Open(0, 3);
    EXPECT_EQ(runs, 1);
    // Open was called three times but only two slots were noted: the first call stopped before
    // reading the board, the last one read it, was refused and showed nothing.
    EXPECT_EQ(net.boards, (QList<int>{3, 3}));
}
