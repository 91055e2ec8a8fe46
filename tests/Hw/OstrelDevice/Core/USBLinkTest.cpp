// The USB link over a fake of the USB platform: packets, pacing, reply
// reading and its verdicts, and the reply analysis of each family.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "EngineFixture.h"
#include "CmdAnalysis.h"
#include "DeviceChainIOUSB.h"
#include "VirtualSlot.h"
#include "DeviceManager.h"
#include "DeviceSimulator.h"
#include "FakeUSBBackend.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "TestEnv.h"

namespace {

using fenxtest::Hex;
using ms = std::chrono::milliseconds;
using clock_t_ = std::chrono::steady_clock;

std::string Bytes(size_t n, unsigned char first = 0) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char(uint8_t(first + i));
    return s;
}

// One USB read as the device sends it: [count][number][payload].
std::string Packet(int count, int number, const std::string& payload) {
    return std::string(1, char(count)) + char(number) + payload;
}

// A data frame of several packets, as one bulk read.
std::string PacketRun(const std::string& frame) {
    const int n = int((frame.size() + 61) / 62);
    std::string out;
    for (int i = 0; i < n; ++i) out += Packet(n, i + 1, frame.substr(size_t(i) * 62, 62));
    return out;
}

void Command(CSendCmdReceiveData& r, const std::string& bytes, bool reply, unsigned op = 0x8001,
             EnPrcClass cls = enSenderS) {
    r.SetToDefault();
    r.SetSendData(reinterpret_cast<const unsigned char*>(bytes.data()), unsigned(bytes.size()));
    r.SetHasRetData(reply);
    r.SetOpType(op);
    r.SetPrcClass(cls);
}

std::string Stored(CSendCmdReceiveData& r) {
    std::string s(r.GetAllReceiveDataLen(), '\0');
    r.GetAllReceiveData(reinterpret_cast<unsigned char*>(&s[0]), -1);
    return s;
}
using USBLink = fenxtest::CEngineFixture;
using CmdAnalysis = fenxtest::CEngineFixture;
using CmdAnalysisDeathTest = fenxtest::CEngineFixture;

TEST_F(USBLink, CommandsGoOutAsPacketsInOneTransfer) {
    const struct {
        size_t len;
        size_t transfer;  // bytes of the one bulk transfer; 0: refused
    } cases[] = {{1, 3}, {62, 64}, {63, 67}, {124, 128}, {3968, 4096}, {3969, 0}, {0, 0}};
    for (const auto& c : cases) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        CSendCmdReceiveData r;
        const std::string cmd = Bytes(c.len, 0x10);
        Command(r, cmd, false);
        EXPECT_FALSE(link.WriteRead(&r));
        const auto sends = usb.Sends();
        if (c.transfer == 0) {
            EXPECT_TRUE(sends.empty()) << c.len;
            EXPECT_NE(r.GetRetHRESULT(), RC_OK) << c.len;
            continue;
        }
        ASSERT_EQ(sends.size(), 1u) << c.len;
        const std::string& t = sends[0].bytes;
        ASSERT_EQ(t.size(), c.transfer) << c.len;
        const size_t packets = (c.len + 61) / 62;
        std::string payload;
        for (size_t p = 0; p < packets; ++p) {
            EXPECT_EQ(uint8_t(t[p * 64]), packets) << c.len;
            EXPECT_EQ(uint8_t(t[p * 64 + 1]), p + 1) << c.len;
            payload += t.substr(p * 64 + 2, 62);
        }
        EXPECT_EQ(payload, cmd) << c.len;
        EXPECT_EQ(r.GetRetHRESULT(), RC_OK) << "sent, no reply expected";
    }
    // The 63-byte case byte by byte: [02 01 62 bytes][02 02 1 byte].
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(1);
    CSendCmdReceiveData r;
    Command(r, Bytes(63), false);
    link.WriteRead(&r);
    EXPECT_EQ(usb.Sends()[0].bytes, Hex("02 01") + Bytes(62) + Hex("02 02 3E"));
}

// Records which product each open asks for.
class CProductLog : public CFakeUSBBackend {
public:
    Handle Open(uint16_t vendor, uint16_t product) override {
        products.push_back(product);
        return CFakeUSBBackend::Open(vendor, product);
    }
    std::vector<uint16_t> products;
};

TEST_F(USBLink, DeviceIdentityByClass) {
    const struct {
        int cls;
        std::vector<uint16_t> opened;
    } cases[] = {{1, {0x5710}}, {2, {0x5710}}, {3, {0x5710}}, {4, {0x4810}},
                 {7, {0x5710}}, {8, {}},       {0, {}}};
    for (const auto& c : cases) {
        CProductLog usb;
        usb.processor = true;
        CDeviceChainIOUSB link(c.cls);
        EXPECT_EQ(usb.products, c.opened) << c.cls;
        EXPECT_EQ(link.Open(), !c.opened.empty()) << c.cls;
    }
    // Presence asks the bus, not the link: any of the two products counts.
    CFakeUSBBackend usb;
    usb.sender = false;
    usb.processor = true;
    EXPECT_TRUE(CUSBPlatform::GetbOpen());
    EXPECT_FALSE(CUSBPlatform::IsSenderUSBConnected());
    EXPECT_TRUE(CUSBPlatform::IsProcessorUSBConnected());
    EXPECT_TRUE(CDeviceChainIOUSB(8).IsOpen());
    usb.processor = false;
    EXPECT_FALSE(CUSBPlatform::GetbOpen());
}

TEST_F(USBLink, PacingBetweenCommands) {
    CFakeUSBBackend usb;
    const auto built = clock_t_::now();
    CDeviceChainIOUSB link(3);
    CSendCmdReceiveData r;
    for (size_t len : {100u, 50u, 50u}) {
        Command(r, Bytes(len), false);
        link.WriteRead(&r);
    }
    const auto s = usb.Sends();
    ASSERT_EQ(s.size(), 3u);
    // The gap counts from just before the previous transfer; allow for the
    // transfer call itself.
    const auto slack = std::chrono::microseconds(300);
    EXPECT_GE(s[0].when - built, ms(6)) << "first command waits 6 ms from construction";
    EXPECT_GE(s[1].when - s[0].when, ms(8) - slack) << "after a longer command";
    EXPECT_GE(s[2].when - s[1].when, ms(6) - slack);
    EXPECT_LT(s[2].when - s[0].when, ms(500)) << "the gap is slept to its end, not longer";
}

// Regression: the pace was waited out by spinning, a whole core for as long
// as commands went out back to back. 40 full commands: 39 gaps of 6 ms.
TEST_F(USBLink, PacingSleepsInsteadOfSpinning) {
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(3);
    CSendCmdReceiveData r;
    const std::string full = Bytes(size_t(CDeviceChainIOUSB::kMaxCommandLen));
    const double cpu0 = fenxtest::ThreadCpuSeconds();
    const auto t0 = clock_t_::now();
    for (int i = 0; i < 40; ++i) {
        Command(r, full, false);
        link.WriteRead(&r);
        ASSERT_EQ(r.GetRetHRESULT(), RC_OK);
    }
    const double wall = std::chrono::duration<double>(clock_t_::now() - t0).count();
    const double cpu = fenxtest::ThreadCpuSeconds() - cpu0;
    EXPECT_GE(wall, 0.234) << "the 6 ms gaps are kept";
    EXPECT_LT(cpu, 0.25 * wall) << "cpu " << cpu << " s in " << wall << " s";
}

TEST_F(USBLink, SendRetriedOnceAfterReopen) {
    {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        usb.failSends = 1;
        usb.QueueRead(Packet(1, 1, Hex("AA 01 02")));
        CSendCmdReceiveData r;
        Command(r, Hex("AA 44"), true);
        link.WriteRead(&r);
        EXPECT_EQ(usb.Sends().size(), 2u);
        EXPECT_EQ(usb.Sends()[1].bytes, usb.Sends()[0].bytes);
        EXPECT_EQ(r.GetRetHRESULT(), RC_OK);
        EXPECT_EQ(Stored(r), Hex("AA 01 02"));
    }
    {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        usb.failSends = 2;
        CSendCmdReceiveData r;
        Command(r, Hex("AA 44"), true);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), RC_SEND_FAILED);
        EXPECT_EQ(usb.Reads(), 0) << "nothing is read after a failed send";
        // Opened at construction, again after each failed transfer.
        EXPECT_EQ(usb.opens, 3);
    }
}

// A read that brings nothing reopens the device before the next read.
TEST_F(USBLink, EmptyReadReopensTheDevice) {
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(3);
    ASSERT_EQ(usb.opens, 1);
    CSendCmdReceiveData r;
    Command(r, Hex("AA 44"), true);
    link.WriteRead(&r);
    EXPECT_EQ(r.GetRetHRESULT(), RC_NO_REPLY);
    ASSERT_GE(usb.Reads(), 1);
    EXPECT_EQ(usb.opens, 1 + usb.Reads());
}

TEST_F(USBLink, ReplyVerdicts) {
    struct SCase {
        const char* name;
        EnPrcClass cls;
        unsigned timeout;
        std::vector<std::string> reads;
        uint64_t rc;
        std::string stored;
        int minMs;
    };
    const std::string p62 = Bytes(62, 0x20);
    const SCase cases[] = {
        {"silent device", enSenderS, 500, {}, RC_NO_REPLY, "", 500},
        {"two-packet reply",
         enSenderS,
         500,
         {Packet(2, 1, p62), Packet(2, 2, Hex("01 02 03"))},
         RC_OK,
         p62 + Hex("01 02 03"),
         0},
        {"last packet missing",
         enSenderZ,
         100,
         {Packet(3, 1, p62), Packet(3, 2, p62)},
         RC_OK,
         p62 + p62,
         100},
        {"Z reply beginning 0xEE is not ours",
         enSenderZ,
         100,
         {Hex("EE 01 05")},
         RC_NO_REPLY,
         "",
         100},
        {"class without analysis",
         EnPrcClass(8),
         100,
         {Packet(1, 1, Hex("01"))},
         RC_NO_REPLY,
         "",
         100},
        {"packet number past its count",
         enSenderS,
         100,
         {Packet(1, 2, Hex("01"))},
         RC_NO_REPLY,
         "",
         100},
    };
    for (const auto& c : cases) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        for (const auto& rd : c.reads) usb.QueueRead(rd);
        CSendCmdReceiveData r;
        Command(r, Hex("01 02"), true, 0x8001, c.cls);
        r.SetTimeOut(c.timeout);
        const auto t0 = clock_t_::now();
        link.WriteRead(&r);
        const auto took = clock_t_::now() - t0;
        EXPECT_EQ(r.GetRetHRESULT(), c.rc) << c.name;
        EXPECT_EQ(fenxtest::ToHex(Stored(r)), fenxtest::ToHex(c.stored)) << c.name;
        EXPECT_GE(took, ms(c.minMs)) << c.name;
        EXPECT_LT(took, ms(c.minMs + 1500)) << c.name;
    }
}

// Regression: the device keeps what it sends until the host reads it, so a
// reply that came after its command gave up was read as the next command's.
TEST_F(USBLink, LateReplyIsReadBeforeTheNextSend) {
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(3);
    // Each look at the clock is a millisecond later.
    std::atomic<int64_t> now{0};
    link.SetLateReplyClock([&now] { return now++; });
    const std::string late = Packet(1, 1, Hex("AA AA")), own = Packet(1, 1, Hex("BB BB"));
    CSendCmdReceiveData r;
    Command(r, Hex("01 01"), true);
    r.SetTimeOut(50);
    link.WriteRead(&r);
    EXPECT_EQ(r.GetRetHRESULT(), RC_NO_REPLY);
    usb.QueueRead(late);
    usb.QueueReadAfterSend(2, own);
    Command(r, Hex("01 02"), true);
    r.SetTimeOut(500);
    link.WriteRead(&r);
    EXPECT_EQ(r.GetRetHRESULT(), RC_OK);
    EXPECT_EQ(fenxtest::ToHex(Stored(r)), "BB BB") << "another command's reply is not this one's";
    EXPECT_EQ(usb.Sends().size(), 2u) << "the owed reply came: nothing to confirm";
}

TEST_F(USBLink, WhileAReplyIsUnsettledEachReplyIsConfirmed) {
    const std::string stale = Packet(1, 1, Hex("AA")), own = Packet(1, 1, Hex("BB")),
                      other = Packet(1, 1, Hex("CC"));
    const struct {
        const char* what;
        std::vector<std::string> replies;  // to each send of the second command
        uint64_t result;
    } cases[] = {
        {"the stale reply first", {stale, own, own, own}, RC_OK},
        {"its own reply three times", {own, own, own}, RC_OK},
        {"the stale reply between", {own, stale, own, own}, RC_OK},
        {"never one three times", {stale, own, Packet(1, 1, Hex("DD")), own}, RC_REPLY_CHECK1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        std::atomic<int64_t> now{0};
        link.SetLateReplyClock([&now] { return now.load(); });
        CSendCmdReceiveData r;
        Command(r, Hex("01 01"), true);
        r.SetTimeOut(50);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), RC_NO_REPLY);
        // Given up on; the clock stands still from here.
        now = CDeviceChainIO::kLateReplyLimitMs;
        for (size_t i = 0; i < c.replies.size(); ++i)
            if (!c.replies[i].empty()) usb.QueueReadAfterSend(int(i) + 2, c.replies[i]);
        Command(r, Hex("01 02"), true);
        r.SetTimeOut(50);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), c.result);
        EXPECT_EQ(fenxtest::ToHex(Stored(r)), c.result == RC_OK ? "BB" : "");
        EXPECT_EQ(usb.Sends().size(), c.replies.size() + 1);
        // Settled: one send again.
        now = 4 * CDeviceChainIO::kLateReplyLimitMs + 1000;
        const int sends = int(usb.Sends().size());
        usb.QueueReadAfterSend(sends + 1, other);
        Command(r, Hex("01 02"), true);
        r.SetTimeOut(50);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), RC_OK);
        EXPECT_EQ(fenxtest::ToHex(Stored(r)), "CC");
        EXPECT_EQ(int(usb.Sends().size()), sends + 1);
    }
}

TEST_F(USBLink, DeviceThatKeepsSendingCannotHoldTheReadForever) {
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(3);
    // Packets that never complete the reply, arriving faster than the
    // time-out: each one restarts it.
    for (int i = 0; i < 4000; ++i) usb.QueueRead(Packet(9, 1, Hex("01")));
    CSendCmdReceiveData r;
    Command(r, Hex("01"), true);
    r.SetTimeOut(50);
    const auto t0 = clock_t_::now();
    link.WriteRead(&r);
    EXPECT_LT(clock_t_::now() - t0, ms(6000));
}

// Joined quick-read frame of the S and Z families: 0xEE, length at 2..3,
// 11 22 33 at 10..12, 0x09 at 16, payload from 19.
std::string QuickFrame(uint8_t hi, uint8_t lo, size_t total, unsigned char fill) {
    std::string f = Bytes(total, fill);
    f[0] = char(0xEE);
    f[2] = char(hi);
    f[3] = char(lo);
    f[10] = 0x11;
    f[11] = 0x22;
    f[12] = 0x33;
    f[16] = 0x09;
    return f;
}

// The bulk reads (quick read 0x8080, FPGA read 0x8088) ask for 18 packets
// with 100 ms; every other reply is read a packet at a time with 30 ms.
TEST_F(USBLink, ReadUnitAndTimeOutFollowTheOperation) {
    const struct {
        unsigned op;
        int unit;
        unsigned timeoutMs;
    } rows[] = {{0x8080, 1152, 100}, {0x8088, 1152, 100}, {0x8001, 64, 30}, {0x807E, 64, 30}};
    for (const auto& row : rows) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, row.op, enSenderZ);
        r.SetTimeOut(20);  // nothing answers: the first read is all there is to see
        link.WriteRead(&r);
        const auto asks = usb.ReadAsks();
        ASSERT_FALSE(asks.empty()) << std::hex << row.op;
        EXPECT_EQ(asks[0].first, row.unit) << std::hex << row.op;
        EXPECT_EQ(asks[0].second, row.timeoutMs) << std::hex << row.op;
        EXPECT_EQ(r.GetRetHRESULT(), RC_NO_REPLY) << std::hex << row.op;
    }
}

TEST_F(USBLink, MultiFrameQuickReadCountsFrames) {
    for (int frames : {8, 5}) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        for (int i = 0; i < frames; ++i) usb.QueueRead(PacketRun(QuickFrame(0, 100, 119, 0x40)));
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, 0x8080, enSenderZ);
        r.AddNeedFrameCountLength(8, 100);
        r.SetTimeOut(100);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetReceiveFrameCount(), frames);
        if (frames == 8) {
            EXPECT_EQ(r.GetRetHRESULT(), RC_OK);
            EXPECT_EQ(r.GetAllReceiveDataLen(), 800u);
            EXPECT_EQ(Stored(r).substr(0, 100), QuickFrame(0, 100, 119, 0x40).substr(19, 100));
            EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade), 1.0f);
        } else {
            EXPECT_EQ(r.GetRetHRESULT(), RC_NO_REPLY) << "5 of 8 frames";
        }
    }
}

TEST_F(USBLink, QuickReadLengthIsBigEndianUnlessThatExceedsTheFrame) {
    struct SCase {
        size_t joined;
        int need;
        uint64_t rc;
        unsigned stored;
    } cases[] = {
        // 0x04 0x00 read as 1024 (big-endian) fits 1116 joined bytes.
        {1116, 1024, RC_OK, 1024},
        // With only 600 bytes joined it reads as 4: a short frame.
        {600, 1024, RC_REPLY_CHECK3, 0},
        // Exactly as long as the joined bytes: still big-endian.
        {1024, 1005, RC_OK, 1005},
        // 1024 is past the 600 joined bytes, so 4 is taken: short of 100,
        // though 100 bytes after the header are there.
        {600, 100, RC_REPLY_CHECK3, 0},
    };
    for (const auto& c : cases) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        usb.QueueRead(PacketRun(QuickFrame(0x04, 0x00, c.joined, 0)));
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, 0x8080, enSenderS);
        r.AddNeedFrameCountLength(1, c.need);
        r.SetTimeOut(100);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), c.rc) << c.joined;
        EXPECT_EQ(r.GetAllReceiveDataLen(), c.stored) << c.joined;
    }
}

std::string VideoQuickFrame(size_t total, unsigned char fill);

// The same for the video processor, whose length is at bytes 3 and 4.
TEST_F(USBLink, VideoQuickReadLengthIsBigEndianUnlessThatExceedsTheFrame) {
    const struct {
        size_t joined;
        int need;
        uint64_t rc;
        unsigned stored;
    } cases[] = {{1116, 1024, RC_OK, 1024}, {600, 100, RC_REPLY_CHECK3, 0}};
    for (const auto& c : cases) {
        CFakeUSBBackend usb;
        usb.processor = true;
        CDeviceChainIOUSB link(4);
        std::string f = VideoQuickFrame(c.joined, 0);
        f[3] = 0x04;
        f[4] = 0x00;
        usb.QueueRead(PacketRun(f));
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, 0x8080, enProcessorV);
        r.AddNeedFrameCountLength(1, c.need);
        r.SetTimeOut(100);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), c.rc) << c.joined;
        EXPECT_EQ(r.GetAllReceiveDataLen(), c.stored) << c.joined;
    }
}

// A frame whose length field passes but which does not hold the bytes it
// declares must fail, not be read past its end.
TEST_F(USBLink, ShortDataFramesAreFailuresNotOverReads) {
    struct SCase {
        const char* name;
        unsigned op;
        EnPrcClass cls;
        std::string frame;
        int need;
    };
    std::string fpga = Bytes(40, 0);
    fpga[0] = char(0x8A);
    fpga[12] = 100;  // declares 100 bytes, holds 26
    const SCase cases[] = {
        {"quick read", 0x8080, enSenderS, QuickFrame(0, 100, 110, 0), 100},
        {"fpga read", 0x8088, enSenderS, fpga, 100},
        {"no markers", 0x8080, enSenderZ, Bytes(200, 1), 100},
    };
    for (const auto& c : cases) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        usb.QueueRead(PacketRun(c.frame));
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, c.op, c.cls);
        r.AddNeedFrameCountLength(1, c.need);
        r.SetTimeOut(60);
        link.WriteRead(&r);
        EXPECT_NE(r.GetRetHRESULT(), RC_OK) << c.name;
        EXPECT_EQ(r.GetAllReceiveDataLen(), 0u) << c.name;
    }
}

// Joined quick-read frame of a video processor: 0xEE, length at 3..4,
// 11 22 33 at 15..17, 0x09 at 21, payload from 24.
std::string VideoQuickFrame(size_t total, unsigned char fill) {
    std::string f = Bytes(total, fill);
    f[0] = char(0xEE);
    f[3] = 0x00;
    f[4] = 100;
    f[15] = 0x11;
    f[16] = 0x22;
    f[17] = 0x33;
    f[21] = 0x09;
    return f;
}

TEST_F(USBLink, VideoProcessorReadsUseTheirOwnMarkers) {
    struct SCase {
        const char* name;
        unsigned op;
        std::vector<std::string> reads;
        uint64_t rc;
        std::string stored;
    };
    const std::string v = VideoQuickFrame(124, 0x50);
    const SCase cases[] = {
        {"quick read, payload after 24 bytes",
         0x8080,
         {PacketRun(v), PacketRun(v)},
         RC_OK,
         v.substr(24) + v.substr(24)},
        // The S/Z layout is not a video-processor frame: ignored.
        {"S/Z frame layout", 0x8080, {PacketRun(QuickFrame(0, 100, 124, 0))}, RC_NO_REPLY, ""},
        // The FPGA read is an ordinary reply for a video processor.
        {"fpga read as an ordinary reply",
         0x8088,
         {Packet(1, 1, Hex("8A 00 01"))},
         RC_OK,
         Hex("8A 00 01")},
    };
    for (const auto& c : cases) {
        CFakeUSBBackend usb;
        usb.processor = true;
        CDeviceChainIOUSB link(4);
        for (const auto& rd : c.reads) usb.QueueRead(rd);
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, c.op, enProcessorV);
        r.AddNeedFrameCountLength(2, 100);
        r.SetTimeOut(100);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), c.rc) << c.name;
        EXPECT_EQ(fenxtest::ToHex(Stored(r)), fenxtest::ToHex(c.stored)) << c.name;
    }
}

// Every marker byte of a quick-read frame counts: a frame with any one of
// them changed is not a reply of the read.
TEST_F(USBLink, EachMarkerByteOfAQuickReadFrameCounts) {
    const struct {
        EnPrcClass cls;
        std::vector<int> marks;
    } families[] = {{enSenderS, {0, 10, 11, 12, 16}}, {enProcessorV, {0, 15, 16, 17, 21}}};
    for (const auto& fam : families) {
        for (const int at : fam.marks) {
            CFakeUSBBackend usb;
            usb.processor = true;
            CDeviceChainIOUSB link(fam.cls == enProcessorV ? 4 : 3);
            std::string f = fam.cls == enProcessorV ? VideoQuickFrame(124, 0x50)
                                                    : QuickFrame(0, 100, 124, 0x50);
            f[size_t(at)] = char(f[size_t(at)] ^ 0x40);
            usb.QueueRead(PacketRun(f));
            CSendCmdReceiveData r;
            Command(r, Hex("01"), true, 0x8080, fam.cls);
            r.AddNeedFrameCountLength(1, 100);
            r.SetTimeOut(100);
            link.WriteRead(&r);
            EXPECT_EQ(r.GetRetHRESULT(), RC_NO_REPLY) << fam.cls << " byte " << at;
            EXPECT_EQ(r.GetAllReceiveDataLen(), 0u) << fam.cls << " byte " << at;
        }
    }
}

TEST_F(USBLink, FpgaReadStoresPayloadAfterFourteenBytes) {
    CFakeUSBBackend usb;
    CDeviceChainIOUSB link(3);
    std::string f = Bytes(14 + 50, 0x30);
    f[0] = char(0x8A);
    f[1] = 0;
    f[6] = 0;
    f[12] = 50;  // little-endian 50
    f[13] = 0;
    usb.QueueRead(PacketRun(f));
    usb.QueueRead(PacketRun(f));
    CSendCmdReceiveData r;
    Command(r, Hex("01"), true, 0x8088, enSenderS);
    r.AddNeedFrameCountLength(2, 50);
    link.WriteRead(&r);
    EXPECT_EQ(r.GetRetHRESULT(), RC_OK);
    EXPECT_EQ(Stored(r), f.substr(14) + f.substr(14));
}

// Only the S family also requires byte 1 of an FPGA read frame to be 0.
TEST_F(USBLink, FpgaFrameByteOneMattersToTheSFamilyOnly) {
    for (EnPrcClass cls : {enSenderS, enSenderZ}) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        std::string f = Bytes(14 + 50, 0x30);
        f[0] = char(0x8A);
        f[1] = 1;
        f[6] = 0;
        f[12] = 50;
        f[13] = 0;
        usb.QueueRead(PacketRun(f));
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, 0x8088, cls);
        r.AddNeedFrameCountLength(1, 50);
        r.SetTimeOut(100);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetAllReceiveDataLen(), cls == enSenderS ? 0u : 50u) << cls;
        EXPECT_EQ(r.GetRetHRESULT(), cls == enSenderS ? RC_NO_REPLY : RC_OK) << cls;
    }
}

TEST_F(USBLink, QuickDetectionAnswersOfEachFamily) {
    struct SCase {
        const char* name;
        EnPrcClass cls;
        std::vector<std::string> reads;
        std::vector<SCheckData> checks;
        uint64_t rc;
        int blocks;
    };
    // Raw reads; byte 4 0x38 marks an S/Z answer, bit 0 of byte 7 says more follow.
    const std::string more = Hex("02 01 EE 00 38 00 00 01");
    const std::string last = Hex("02 02 EE 00 38 00 00 00");
    const SCase cases[] = {
        {"S skips a one-packet read",
         enSenderS,
         {Hex("01 01 EE 00 38 00 00 00"), more, last},
         {},
         RC_OK,
         2},
        {"Z takes a one-packet read", enSenderZ, {Hex("01 01 EE 00 38 00 00 00")}, {}, RC_OK, 1},
        // Without 0x38 at byte 4 a clear bit 0 does not end the answers.
        {"Z goes on past an answer without 0x38",
         enSenderZ,
         {Hex("02 01 EE 00 37 00 00 00"), last},
         {},
         RC_OK,
         2},
        {"Z check failure", enSenderZ, {more}, {{2, 0xEF}}, RC_REPLY_CHECK2, 0},
        {"S check failure", enSenderS, {more}, {{2, 0xEF}}, RC_REPLY_CHECK1, 0},
        {"V ends on bits 10",
         enProcessorV,
         {Hex("02 01 EE 00 00 00 00 03"), Hex("02 02 EE 00 00 00 00 02")},
         {},
         RC_OK,
         2},
        {"V goes on past bits 00",
         enProcessorV,
         {Hex("02 01 EE 00 00 00 00 03"), Hex("02 01 EE 00 00 00 00 00"),
          Hex("02 02 EE 00 00 00 00 02")},
         {},
         RC_OK,
         3},
    };
    for (const auto& c : cases) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(c.cls == enProcessorV ? 4 : 3);
        usb.processor = true;
        for (const auto& rd : c.reads) usb.QueueRead(rd);
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, 0x807E, c.cls);
        for (const auto& k : c.checks) r.AddCheckData(k);
        r.SetTimeOut(100);
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), c.rc) << c.name;
        EXPECT_EQ(r.GetReceiveFrameCount(), c.blocks) << c.name;
    }
}

TEST_F(USBLink, ShortCommandReplyOfTheS_FamilyIsCheckedAgainstItsPayload) {
    for (const bool good : {true, false}) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        usb.QueueRead(Packet(1, 1, good ? Hex("55 66") : Hex("00 66")));
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, 0xFF08, enSenderS);
        r.AddCheckData({0, 0x55});
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), good ? RC_OK : RC_REPLY_CHECK1);
        EXPECT_EQ(r.GetAllReceiveDataLen(), good ? 2u : 0u);
    }
}

// A device unplugged as its reply arrives: the data read does not count.
class CUnpluggedAfterReply : public CFakeUSBBackend {
public:
    int BulkTransfer(Handle h, unsigned char endpoint, unsigned char* data, int length,
                     int* transferred, unsigned int timeoutMs) override {
        const int rc =
            CFakeUSBBackend::BulkTransfer(h, endpoint, data, length, transferred, timeoutMs);
        if (endpoint == 0x81 && *transferred > 0) sender = false;
        return rc;
    }
};

TEST_F(USBLink, ReplyOfADeviceGoneWhenTheReadEndsIsNoReply) {
    CUnpluggedAfterReply usb;
    CDeviceChainIOUSB link(3);
    usb.QueueRead(Packet(1, 1, Hex("55 66")));
    CSendCmdReceiveData r;
    Command(r, Hex("01"), true);
    link.WriteRead(&r);
    EXPECT_EQ(r.GetAllReceiveDataLen(), 2u);
    EXPECT_EQ(r.GetRetHRESULT(), RC_NO_REPLY);
}

// A one-packet reply of the S family to a command from 0xFE00 to 0xFFFF is
// checked against its payload on its own; 0xFDFF is an ordinary reply,
// checked with the joined payloads of its packets.
TEST_F(USBLink, ShortCommandRangeOfTheS_FamilyStartsAt0xFE00) {
    const struct {
        unsigned op;
        uint64_t rc;
        unsigned stored;
        EnPrcClass cls;
    } rows[] = {{0xFE00, RC_REPLY_CHECK1, 0, enSenderS},
                {0xFFFF, RC_REPLY_CHECK1, 0, enSenderS},
                {0xFDFF, RC_REPLY_CHECK2, 2, enSenderS},
                // The Z family has no such range: an ordinary reply.
                {0xFE00, RC_REPLY_CHECK2, 2, enSenderZ}};
    for (const auto& row : rows) {
        CFakeUSBBackend usb;
        CDeviceChainIOUSB link(3);
        usb.QueueRead(Packet(1, 1, Hex("00 66")));
        CSendCmdReceiveData r;
        Command(r, Hex("01"), true, row.op, row.cls);
        r.AddCheckData({0, 0x55});
        link.WriteRead(&r);
        EXPECT_EQ(r.GetRetHRESULT(), row.rc) << std::hex << row.op;
        EXPECT_EQ(r.GetAllReceiveDataLen(), row.stored) << std::hex << row.op;
    }
}

TEST_F(CmdAnalysis, SenderBitmap) {
    struct SCase {
        std::vector<unsigned int> senders;
        uint32_t rc;
        unsigned short slots;
        std::vector<std::pair<int, uint8_t>> bytes;  // non-zero bytes
    } cases[] = {
        {{3, 9, 300}, RC_OK, 301, {{0, 0x08}, {1, 0x02}}},
        {{0}, RC_OK, 1, {{0, 0x01}}},
        {{255, 7}, RC_OK, 256, {{0, 0x80}, {31, 0x80}}},
        {{0x10005}, RC_OK, 6, {}},  // low 16 bits count, no bit above 255
    };
    for (const auto& c : cases) {
        unsigned char map[32] = {};
        unsigned short slots = 0;
        std::vector<unsigned int> s = c.senders;
        EXPECT_EQ(CCmdAnalysis::GetSenderIndexBuf(s.data(), int(s.size()), map, &slots), c.rc);
        EXPECT_EQ(slots, c.slots);
        unsigned char want[32] = {};
        for (const auto& b : c.bytes) want[b.first] = b.second;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(map), 32),
                  std::string(reinterpret_cast<char*>(want), 32))
            << c.senders[0];
    }
    for (unsigned int all : {0xFFFFu, 0xFFFFFFFFu}) {
        unsigned char map[32] = {};
        unsigned short slots = 0;
        EXPECT_EQ(CCmdAnalysis::GetSenderIndexBuf(&all, 1, map, &slots), RC_OK);
        EXPECT_EQ(slots, 255);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(map), 32), std::string(32, '\xFF'));
    }
    unsigned char map[32] = {};
    unsigned int one = 1;
    EXPECT_EQ(CCmdAnalysis::GetSenderIndexBuf(nullptr, 1, map, nullptr), RC_NULL_OUTPUT);
    EXPECT_EQ(CCmdAnalysis::GetSenderIndexBuf(&one, 0, map, nullptr), RC_NULL_OUTPUT);
    EXPECT_EQ(map[0], 0);
}

TEST_F(CmdAnalysis, BitFieldsAndCheckSum) {
    struct SCase {
        uint8_t byte, start, count, value, result;
    } cases[] = {
        {0xFF, 2, 3, 0x00, 0xE3}, {0xFF, 2, 3, 0xFF, 0xFF}, {0x00, 4, 4, 0x0A, 0xA0},
        {0x00, 0, 8, 0x5A, 0x5A}, {0x81, 1, 1, 0x03, 0x83}, {0x00, 7, 1, 0x01, 0x80},
    };
    for (const auto& c : cases) {
        unsigned char b = c.byte;
        CCmdAnalysis::SetBitsInByte(b, c.start, c.count, c.value);
        EXPECT_EQ(b, c.result) << int(c.start) << "/" << int(c.count);
    }
    const std::string ones(300, '\x01');
    EXPECT_EQ(CCmdAnalysis::CalCheck(reinterpret_cast<const unsigned char*>(ones.data()), 300),
              0x2C);
    EXPECT_EQ(CCmdAnalysis::CalCheck(reinterpret_cast<const unsigned char*>(ones.data()), 0), 0);
    const unsigned char mix[] = {0xFF, 0x02, 0x80};
    EXPECT_EQ(CCmdAnalysis::CalCheck(mix, 3), 0x81);
}

// A field outside the byte is a programming error of the caller: debug
// builds stop with the contract's own text, release builds leave the byte.
TEST_F(CmdAnalysisDeathTest, BitFieldOutsideTheByte) {
    const struct { uint8_t start, count; } cases[] = {{6, 3}, {8, 1}, {0, 0}, {0, 9}};
    for (const auto& c : cases) {
        unsigned char b = 0x5A;
#ifndef NDEBUG
        EXPECT_DEATH(CCmdAnalysis::SetBitsInByte(b, c.start, c.count, 0),
                     "\\(\\(startBitPos >= 0\\) && \\(startBitPos < 8\\)\\) && "
                     "\\(\\(bitCount \\+ startBitPos <= 8\\) && \\( bitCount > 0\\)\\)")
            << int(c.start) << "/" << int(c.count);
#else
        CCmdAnalysis::SetBitsInByte(b, c.start, c.count, 0);
        EXPECT_EQ(b, 0x5A);
#endif
    }
}

}  // namespace

// The link's shared operations keep their places in the table of virtual
// functions: two operations added later once sat among them, moving
// WriteRead and everything after it down by one or two slots. Read from the
// Itanium pointer-to-member form (1 + the slot's byte offset); slots 0 and 1
// are the two destructors.
#if defined(FENX_HAS_VIRTUAL_SLOT)
using fenxtest::VirtualSlot;

TEST(LinkInterface, SharedOperationsKeepTheirSlots) {
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::GetIPAddr), 2);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::GetTargetPort), 3);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::IsOpen), 4);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::SetProcessWatcher), 5);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::WriteRead), 6);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::SetNotifyCallback), 7);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::CancelNotifyCallback), 8);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::AnalysisReadDataProcessorS), 9);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::AnalysisReadDataProcessorZ), 10);
    EXPECT_EQ(VirtualSlot(&CDeviceChainIO::AnalysisReadDataProcessorV), 11);
}
#endif
