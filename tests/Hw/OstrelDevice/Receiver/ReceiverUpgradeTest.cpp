// Program read-back and upgrades, second-controller firmware, fonts and logos,
// and pictures of the receiving cards; the packets expected are written from
// the packet layouts and the CRCs were worked with python3's zlib.crc32.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "CardSimFixture.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HwReceiverUpgrade.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;

namespace {

// A 128-byte receiver packet: code at byte 0, receiver at 3-4, then bytes
// from 5 on.
std::string Packet(uint8_t code, unsigned rcv, const std::string& from5) {
    std::string p(128, '\0');
    p[0] = char(code);
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p.replace(5, from5.size(), from5);
    return p;
}

// 2048 bytes, frames starting EE, marker 1 at 2043 and the CRC-32 of the
// first 2044 bytes (0xD82474EC) most significant byte first.
std::string ProgramImage() {
    std::string img = Pattern(2048, 7, 1);
    img[0] = img[1024] = char(0xEE);
    img[2043] = 1;
    img.replace(2044, 4, Hex("D8 24 74 EC"));
    return img;
}

// A quick-read frame from an S sender: EE and 18 head bytes, then 1 KB.
std::string ReadFrame(const std::string& kb) {
    return Hex("EE") + std::string(18, '\0') + kb;
}

struct Upgrade : CCardSimFixture {
    Upgrade() : CCardSimFixture("127.0.40.7", true) {}
};

// A second-controller upgrade of the whole image `img` for `count` items.
SOtherRcvFirmwareUpgradeParam OtherParam(const std::string& img, uint32_t kind,
                                         SRcvUpgradeItem* items, int count) {
    SOtherRcvFirmwareUpgradeParam p;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = uint32_t(img.size());
    p.nKind = kind;
    p.nItemCount = count;
    p.pItems = items;
    return p;
}

}  // namespace

TEST(ProgramTrailer, Cases) {
    const std::string good = ProgramImage();
    std::string bad = good;
    bad[2047] = char(bad[2047] ^ 1);
    std::string unmarked = bad;
    unmarked[2043] = 2;
    struct Case {
        const std::string* image;
        uint32_t length;
        uint32_t rc;
    } cases[] = {
        {&good, 2048, RC_OK},     {&bad, 2048, 0xE0830037u},
        {&unmarked, 2048, RC_OK},  // no marker, no check
        {&good, 2100, RC_OK},      // the trailer sits at the 256-byte boundary
        {&good, 4, RC_OK},        {&good, 0, RC_OK},
    };
    for (const auto& c : cases) {
        std::string copy = *c.image;
        copy.resize(std::max<size_t>(copy.size(), c.length));
        EXPECT_EQ(CReceiverOP::CheckProgramTrailer(
                      reinterpret_cast<const unsigned char*>(copy.data()), c.length),
                  c.rc)
            << c.length;
    }
}

TEST_F(Upgrade, QuickReadBackRoundsDownAndChecksTheTrailer) {
    for (bool corrupt : {false, true}) {
        std::string img = ProgramImage();
        if (corrupt) img[100] = char(img[100] ^ 0xFF);
        // 2100 asked: 2048 read from 0x123456 -> address bytes 00 12 00 34.
        sim.ExpectUdp(SFrame(0, 1, Packet(0x1A, 3, Hex("06 01 06 00 00 00 00 08 00 00 12 00 34"))),
                      {ReadFrame(img.substr(0, 1024)), ReadFrame(img.substr(1024))});
        std::string buffer(2100, '\0');
        SQuickReadRcvUpgradeProgramParam p;
        p.pData = reinterpret_cast<unsigned char*>(&buffer[0]);
        p.nLength = 2100;
        p.nStartAddress = 0x123456;
        EXPECT_EQ(s->Op()->QuickReadRcvProgram(0, 1, 3, p), corrupt ? 0xE0830037u : RC_OK);
        EXPECT_EQ(p.nLength, 2048u);
        EXPECT_TRUE(buffer.substr(0, 2048) == img);
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    }
}

// 4353 bytes (one page past 4 KB and one byte) ask for 4096: whole KB only.
TEST_F(Upgrade, QuickReadBackAsksForWholeKBOnly) {
    const std::string img = Pattern(4096, 5, 9);  // byte 4091 is not 1: no trailer
    std::vector<std::string> frames;
    for (size_t k = 0; k < 4; ++k) frames.push_back(ReadFrame(img.substr(1024 * k, 1024)));
    sim.ExpectUdp(SFrame(0, 0, Packet(0x1A, 0, Hex("06 01 06 00 00 00 00 10 00 00 00 00 00"))),
                  frames);
    std::string buffer(4353, '\x5A');
    SQuickReadRcvUpgradeProgramParam p;
    p.pData = reinterpret_cast<unsigned char*>(&buffer[0]);
    p.nLength = 4353;
    EXPECT_EQ(s->Op()->QuickReadRcvProgram(0, 0, 0, p), RC_OK);
    EXPECT_EQ(p.nLength, 4096u);
    EXPECT_TRUE(buffer.substr(0, 4096) == img);
    EXPECT_EQ(buffer.substr(4096), std::string(257, '\x5A'));
}

TEST_F(Upgrade, QuickReadBackWithoutBufferIsRefused) {
    SQuickReadRcvUpgradeProgramParam p;
    p.nLength = 1024;
    EXPECT_EQ(s->Op()->QuickReadRcvProgram(0, 1, 3, p), RC_BAD_ARGUMENT);
}

TEST_F(Upgrade, SecondControllerKind99) {
    // 300 bytes at sector 5: erase 0x40, two pages 0x42, CRC check 0x43 with
    // the CRC 0xC326FC23 little-endian and one range (0x50000, 300).
    const std::string img = Pattern(300, 3, 5);
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x40, 0, 0x05, 0x00)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x42, 0, 0x05, 0x00, img.substr(0, 256))));
    sim.ExpectUdp(SFrame(
        0, 1, CardFlash(0x26, 2, 0x42, 0, 0x05, 0x01, img.substr(256) + std::string(212, '\0'))));
    sim.ExpectUdp(SFrame(
        0, 1, Packet(0x06, 2, Hex("43 00 00 00 00 00 23 FC 26 C3 00 01 00 05 00 00 00 00 01 2C"))));
    SRcvUpgradeItem items[2];
    SOtherRcvFirmwareUpgradeParam p = OtherParam(img, 99, items, 2);
    p.nStartAddress = 0x50000;
    EXPECT_EQ(s->Op()->UpgradeOtherRcvFirmware(0, 1, 2, p), RC_OK);
    EXPECT_EQ(items[0].wStatus, 14);
    EXPECT_EQ(items[1].wStatus, 14);
    EXPECT_EQ(g_slept.load(), 40u * 150 + 1 + 2 * 150 + 150 * 100);
}

// The erase, write and check codes of every firmware kind; kind 97 checks
// the image from its byte 4 (CRC-32 of bytes 4 to 299: 0xFF0E94B2).
TEST_F(Upgrade, SecondControllerCodesOfEveryKind) {
    const struct {
        uint32_t kind;
        uint8_t erase, write, check;
        const char* crc;
    } kinds[] = {
        {92, 0x50, 0x52, 0x53, "23 FC 26 C3"}, {96, 0x30, 0x32, 0x33, "23 FC 26 C3"},
        {97, 0x30, 0x32, 0x33, "B2 94 0E FF"}, {98, 0x30, 0x32, 0x33, "23 FC 26 C3"},
        {99, 0x40, 0x42, 0x43, "23 FC 26 C3"}, {100, 0x50, 0x52, 0x53, "23 FC 26 C3"},
    };
    const std::string img = Pattern(300, 3, 5);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, k.erase, 0, 0x05, 0x00)));
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, k.write, 0, 0x05, 0x00, img.substr(0, 256))));
        sim.ExpectUdp(SFrame(
            0, 1,
            CardFlash(0x26, 2, k.write, 0, 0x05, 0x01, img.substr(256) + std::string(212, '\0'))));
        const std::string check =
            Hex("00 00 00 00 00") + Hex(k.crc) + Hex("00 01 00 05 00 00 00 00 01 2C");
        std::string tail = check;
        tail.insert(0, 1, char(k.check));
        sim.ExpectUdp(SFrame(0, 1, Packet(0x06, 2, tail)));
        SRcvUpgradeItem items[1];
        SOtherRcvFirmwareUpgradeParam p = OtherParam(img, k.kind, items, 1);
        p.nStartAddress = 0x50000;
        EXPECT_EQ(s->Op()->UpgradeOtherRcvFirmware(0, 1, 2, p), RC_OK);
        EXPECT_EQ(items[0].wStatus, k.kind == 99 ? 14 : 0);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    }
}

TEST_F(Upgrade, FontWithoutItemsIsRefused) {
    const std::string font = Pattern(512, 5, 1);
    SWriteFontToRcvParam p;
    p.pData = reinterpret_cast<const unsigned char*>(font.data());
    p.nLength = 512;
    EXPECT_EQ(s->Op()->WriteFontToRcv(0, 1, 0, p), RC_BAD_ARGUMENT);
    EXPECT_EQ(g_slept.load(), 0u);
}

namespace {

// Every send after the first `passing` fails as a link without an answer
// would.
struct FailingIO : CDeviceSetIO {
    explicit FailingIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    using CDeviceSetIO::SendData;
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        return ++sends > passing ? RC_NO_REPLY : RC_OK;
    }
    int sends = 0;
    int passing = 0;
};

}  // namespace

TEST(SecondControllerFailure, EraseFailureIsReturnedOnTheCallersThread) {
    SCreateSetInfo info;
    FailingIO io(info);
    CReceiverOP op(nullptr, nullptr, &io);
    const CCountedSleeps sleeps;
    const std::string img = Pattern(300, 3, 5);
    SRcvUpgradeItem items[3];
    SOtherRcvFirmwareUpgradeParam p = OtherParam(img, 92, items, 3);
    EXPECT_EQ(op.UpgradeOtherRcvFirmware(0, 0, 0, p), RC_NO_REPLY);
    EXPECT_EQ(io.sends, 1) << "nothing written after a failed erase";
    for (const auto& it : items) EXPECT_EQ(it.wStatus, 3);
    p.pData = nullptr;
    EXPECT_EQ(op.UpgradeOtherRcvFirmware(0, 0, 0, p), RC_BAD_ARGUMENT);
}

// The erase passes, the first page is lost: the items say "write failed"
// (4), nothing more is sent and no check is asked for.
TEST(SecondControllerFailure, WriteFailureMarksTheItemsAndStops) {
    SCreateSetInfo info;
    FailingIO io(info);
    io.passing = 1;
    CReceiverOP op(nullptr, nullptr, &io);
    const CCountedSleeps sleeps;
    const std::string img = Pattern(600, 3, 5);
    SRcvUpgradeItem items[2];
    SOtherRcvFirmwareUpgradeParam p = OtherParam(img, 99, items, 2);
    EXPECT_EQ(op.UpgradeOtherRcvFirmware(0, 0, 0, p), RC_NO_REPLY);
    EXPECT_EQ(io.sends, 2);
    for (const auto& it : items) EXPECT_EQ(it.wStatus, 4);
    EXPECT_EQ(g_slept.load(), 40u * 150 + 1);
}

TEST_F(Upgrade, FontWrittenToEveryCardAndVerifiedOnTheLast) {
    // 600 bytes: sector 0x30 erased, pages 0x30:00..02 written to every
    // card, the first KB read back from the last item's card.
    const std::string font = Pattern(600, 5, 1);
    for (bool differ : {false, true}) {
        g_slept = 0;
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 0xFFFF, 0x23, 0, 0x30, 0x00)));
        for (int i = 0; i < 3; ++i) {
            std::string page = font.substr(size_t(i) * 256, 256);
            page.resize(256, '\0');
            sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 0xFFFF, 0x85, 0, 0x30, uint8_t(i), page)));
        }
        std::string back = font + std::string(424, '\x77');
        if (differ) back[599] = char(back[599] ^ 1);
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 4, 0x44, 1, 0x30, 0x00)),
                      {ReadReply(0x09, std::string(2, '\0') + back)});
        SRcvUpgradeItem items[2];
        items[0].wRcvIndex = 9;
        items[1].wRcvIndex = 4;
        items[0].wStatus = items[1].wStatus = 77;
        SWriteFontToRcvParam p;
        p.pData = reinterpret_cast<const unsigned char*>(font.data());
        p.nLength = 600;
        p.nItemCount = 2;
        p.pItems = items;
        EXPECT_EQ(s->Op()->WriteFontToRcv(0, 1, 0, p), differ ? RC_GENERAL_FAILURE : RC_OK);
        EXPECT_EQ(items[0].wStatus, differ ? 5 : 12);
        EXPECT_EQ(items[1].wStatus, differ ? 5 : 12);
        EXPECT_EQ(g_slept.load(), 60u * 100 + 3 * 15 + 1);
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    }
}

// Every port (255): the font goes out to port 255 and is read back from the
// last item's own port. Its first KB gets no answer: the items say "read
// back failed" (5), the record keeps the link's code, and the bar stands at
// 6000 + 6 x 15 + 50 of 6000 + 6 x 15 + 2 x 50 units.
TEST_F(Upgrade, FontToEveryPortIsReadBackFromTheLastItemsPort) {
    const std::string font = Pattern(1500, 3, 2);
    sim.ExpectUdp(SFrame(0, 255, CardFlash(0x26, 0xFFFF, 0x23, 0, 0x30, 0x00)));
    for (int i = 0; i < 6; ++i) {
        std::string page = font.substr(size_t(i) * 256, 256);
        page.resize(256, '\0');
        sim.ExpectUdp(SFrame(0, 255, CardFlash(0x26, 0xFFFF, 0x85, 0, 0x30, uint8_t(i), page)));
    }
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 4, 0x44, 1, 0x30, 0x00)), {});
    SRcvUpgradeItem items[2];
    items[0].byPort = 0;
    items[0].wRcvIndex = 9;
    items[1].byPort = 1;
    items[1].wRcvIndex = 4;
    SProgressWatcherEx2 watcher;
    SWriteFontToRcvParam p;
    p.pWatcher = &watcher;
    p.pData = reinterpret_cast<const unsigned char*>(font.data());
    p.nLength = 1500;
    p.nItemCount = 2;
    p.pItems = items;
    CDeviceManager* m = CDeviceManager::getInstance();
    ASSERT_EQ(s->Op()->WriteFontToRcv(0, 255, 0, p), RC_OK) << "started on the worker";
    for (int i = 0; i < 30000 && !m->GetCurrentProgressbFinish(enTfUpgrade); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(m->GetCurrentProgressbFinish(enTfUpgrade));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), RC_NO_REPLY);
    EXPECT_EQ(items[0].wStatus, 5);
    EXPECT_EQ(items[1].wStatus, 5);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfUpgrade), 6140.0f / 6190.0f);
}

// A set on a TCP cascade paces the font pages by 35 ms instead of 15.
TEST_F(Upgrade, FontPagesOnATcpCascadeWait35Ms) {
    CDeviceSimulator tsim("127.0.40.15", 9099, 0);
    StartSim(tsim);
    const std::string font = Pattern(300, 5, 3);
    tsim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 0xFFFF, 0x23, 0, 0x30, 0x00)));
    for (int i = 0; i < 2; ++i) {
        std::string page = font.substr(size_t(i) * 256, 256);
        page.resize(256, '\0');
        tsim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 0xFFFF, 0x85, 0, 0x30, uint8_t(i), page)));
    }
    tsim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 4, 0x44, 1, 0x30, 0x00)),
                   {ReadReply(0x09, std::string(2, '\0') + font + std::string(724, '\0'))});
    CDeviceChainIOUDP tlink(nettest::Ip("127.0.40.15"), 9099);
    SRcvSet t(enSenderS, enCnntTCPCascade, &tlink);
    t.AddS(0, 2);
    SRcvUpgradeItem item;
    item.wRcvIndex = 4;
    SWriteFontToRcvParam p;
    p.pData = reinterpret_cast<const unsigned char*>(font.data());
    p.nLength = 300;
    p.nItemCount = 1;
    p.pItems = &item;
    EXPECT_EQ(t.Op()->WriteFontToRcv(0, 1, 0, p), RC_OK);
    EXPECT_EQ(item.wStatus, 12);
    EXPECT_EQ(g_slept.load(), 60u * 100 + 2 * 35 + 1);
    EXPECT_TRUE(tsim.WaitDone(std::chrono::milliseconds(500)));
    for (const std::string& u : tsim.Unexpected()) ADD_FAILURE() << u;
}

// One byte past a sector: sectors 0x30 and 0x31 erased, page 256 at 0x31:00
// holding the last byte; the read-back walks the same addresses.
TEST_F(Upgrade, FontOneBytePastASectorTakesTheNextSector) {
    const std::string font = Pattern(65537, 7, 5);
    std::string padded = font;
    padded.resize(257 * 256, '\0');
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 0xFFFF, 0x23, 0, 0x30, 0x00)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 0xFFFF, 0x23, 0, 0x31, 0x00)));
    for (unsigned i = 0; i < 257; ++i)
        sim.ExpectUdp(SFrame(0, 1,
                             CardFlash(0x26, 0xFFFF, 0x85, 0, uint8_t(0x30 + i / 256),
                                       uint8_t(i % 256), padded.substr(i * 256, 256))));
    std::string back = font;
    back.resize(65 * 1024, '\0');
    for (unsigned k = 0; k < 65; ++k)
        sim.ExpectUdp(
            SFrame(0, 1,
                   CardFlash(0x26, 2, 0x44, 1, uint8_t(0x30 + 4 * k / 256), uint8_t(4 * k % 256))),
            {ReadReply(0x09, std::string(2, '\0') + back.substr(k * 1024, 1024))});
    SRcvUpgradeItem item;
    item.wRcvIndex = 2;
    SWriteFontToRcvParam p;
    p.pData = reinterpret_cast<const unsigned char*>(font.data());
    p.nLength = 65537;
    p.nItemCount = 1;
    p.pItems = &item;
    EXPECT_EQ(s->Op()->WriteFontToRcv(0, 1, 0, p), RC_OK);
    EXPECT_EQ(item.wStatus, 12);
    EXPECT_EQ(g_slept.load(), 2u * 60 * 100 + 257 * 15 + 1);
}

TEST_F(Upgrade, ShowPictureSendsTheManualPacketAndWaitsOneSecond) {
    sim.ExpectUdp(SFrame(0, 1, Packet(0x12, 5, Hex("01 03 00"))));
    SPreviewPictureParam p;
    p.byPictureIndex = 3;
    EXPECT_EQ(s->Op()->ShowPictureToScreen(0, 1, 5, p), RC_OK);
    EXPECT_EQ(g_slept.load(), 1000u);
}

namespace {

struct RecordingNotify : IProgressNotify {
    void OnStart(uint32_t, uint32_t) override { ++starts; }
    void OnProgress(uint32_t, uint32_t, int, float f) override { fractions.push_back(f); }
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 0; }
    void OnFinish(uint32_t, uint32_t, uint64_t r, int, int) override { result = r; }
    int starts = 0;
    std::vector<float> fractions;
    uint64_t result = 1;
};

}  // namespace

TEST_F(Upgrade, SlowReadBackPageByPageWithTheTrailerCheck) {
    // 2048 bytes from 0x10200: pages 0x0102 and 0x0106, packet code 0x26.
    for (bool corrupt : {false, true}) {
        std::string img = ProgramImage();
        if (corrupt) img[5] = char(img[5] ^ 1);
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x01, 0x02)),
                      {ReadReply(0x09, std::string(2, '\0') + img.substr(0, 1024))});
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x01, 0x06)),
                      {ReadReply(0x09, std::string(2, '\0') + img.substr(1024))});
        RecordingNotify notify;
        SProgressWatcherEx2 watcher;
        watcher.pNotify = &notify;
        std::string buffer(2048, '\0');
        SSlowReadRcvUpgradeProgramParam p;
        p.pWatcher = &watcher;
        p.pData = reinterpret_cast<unsigned char*>(&buffer[0]);
        p.nLength = 2048;
        p.nStartAddress = 0x10200;
        p.byCommand = 0x26;
        const uint64_t want = corrupt ? 0xE0830037u : RC_OK;
        EXPECT_EQ(s->Op()->SlowReadRcvProgram(0, 1, 2, p), want);
        EXPECT_TRUE(buffer == img);
        EXPECT_EQ(notify.starts, 1);
        EXPECT_EQ(notify.fractions, (std::vector<float>{0.0f, 0.5f}));
        EXPECT_EQ(notify.result, want);
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    }
    SSlowReadRcvUpgradeProgramParam none;
    std::string buffer(16, '\0');
    none.pData = reinterpret_cast<unsigned char*>(&buffer[0]);
    EXPECT_EQ(s->Op()->SlowReadRcvProgram(0, 1, 2, none), RC_BAD_ARGUMENT) << "no watcher";
}

// Regression: one block reply lost or cut on the way failed the whole
// read-back (10 of 16 at 1 % loss). A block is read up to three times.
TEST_F(Upgrade, SlowReadBackRetriesALostOrShortBlock) {
    link->SetLateReplyLimitMs(0);  // a lost reply is not waited for
    std::string img = Pattern(1024, 9, 2);
    img[1019] = 0;  // no trailer
    const std::string good = MemoryReply(img);
    struct SCase {
        const char* what;
        std::vector<std::vector<std::string>> replies;  // one list per read
        uint64_t result;
    } cases[] = {
        {"lost reply", {{}, {good}}, RC_OK},
        {"short reply", {{good.substr(0, 600)}, {good}}, RC_OK},
        {"lost twice", {{}, {good.substr(0, 15)}, {good}}, RC_OK},
        {"lost three times", {{}, {}, {}}, RC_NO_REPLY},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& r : c.replies)
            sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x01, 0x02)), r);
        RecordingNotify notify;
        SProgressWatcherEx2 watcher;
        watcher.pNotify = &notify;
        std::string buffer(1024, 'x');
        SSlowReadRcvUpgradeProgramParam p;
        p.pWatcher = &watcher;
        p.pData = reinterpret_cast<unsigned char*>(&buffer[0]);
        p.nLength = 1024;
        p.nStartAddress = 0x10200;
        p.byCommand = 0x26;
        EXPECT_EQ(s->Op()->SlowReadRcvProgram(0, 1, 2, p), c.result);
        EXPECT_EQ(notify.result, c.result);
        if (c.result == RC_OK) {
            EXPECT_TRUE(buffer == img);
        }
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
        EXPECT_TRUE(sim.Unexpected().empty());
    }
}

namespace {

// SDRAM packets: 128 bytes for the commands (type 5: bytes 6-7 = 04 00,
// type 11: 0D 00; type 7: 09 and the value), 1038 for a KB at an offset.
std::string Sdram(unsigned rcv, uint8_t sub, uint8_t b6, uint8_t b7, uint32_t length) {
    std::string p(128, '\0');
    p[0] = 0x1A;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(sub);
    p[6] = char(b6);
    p[7] = char(b7);
    p.replace(10, 4, Be16(length >> 16) + Be16(length & 0xFFFF));
    return p;
}
std::string SdramKB(unsigned rcv, uint32_t offset, const std::string& data) {
    std::string p(1038, '\0');
    p[0] = 0x1A;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = 1;
    p[7] = char(offset >> 16);
    p[8] = char(offset >> 8);
    p[9] = char(offset);
    const uint32_t n = uint32_t(data.size());
    p.replace(10, 4, Be16(n >> 16) + Be16(n & 0xFFFF));
    p.replace(14, data.size(), data);
    return p;
}

// Detection asks use type 1 of a card; the 55 bytes answered put card
// byte 128 (bit 1: the card has programmed its flash) at data byte 42.
std::string ReadyCard(bool ready) {
    std::string d(55, '\0');
    d[42] = ready ? 2 : 0;
    return d;
}

}  // namespace

TEST_F(Upgrade, UpgradeStateDetectionFillsOneEntryPerAnswer) {
    // Answer data byte k is answer byte k: status, 16-17, flags 18, 19, pairs.
    std::string a(27, '\0');
    a[0] = 2;
    a[16] = 0x11;
    a[17] = 0x22;
    a[18] = 0x0A;  // bits 1 and 3
    a[19] = 0x33;
    a.replace(21, 6, Hex("34 12 78 56 BC 9A"));
    std::string b(27, '\0');  // status bit 1 clear
    b[16] = 0x44;
    sim.ExpectUdp(Hex("CC 01"), {Answer(a), Answer(b), Answer("", false)}, true);
    SRcvUpgradeDetectInfo infos[2];
    SQuickDetectRcvUpgradeParam p;
    p.abySelector[0] = 5;
    p.pInfos = infos;
    p.nCount = 2;
    EXPECT_EQ(s->Op()->QuickDetectRcvUpgrade(0, 1, p), RC_OK);
    EXPECT_EQ(p.nCount, 2) << "capacity 2 of 3 answers";
    EXPECT_EQ(infos[0].nPort, 1);
    EXPECT_EQ(infos[0].bValid, 1);
    EXPECT_EQ(infos[0].abyInfo[0], 0x11);
    EXPECT_EQ(infos[0].abyInfo[1], 0x22);
    EXPECT_EQ(infos[0].abFlag[0], 0);
    EXPECT_EQ(infos[0].abFlag[1], 1);
    EXPECT_EQ(infos[0].abFlag[3], 1);
    EXPECT_EQ(infos[0].byInfo19, 0x33);
    EXPECT_EQ(infos[0].awInfo[0], 0x1234);
    EXPECT_EQ(infos[0].awInfo[2], 0x9ABC);
    EXPECT_EQ(infos[1].nRcvIndex, 1);
    EXPECT_EQ(infos[1].bValid, 0);
    EXPECT_EQ(infos[1].abyInfo[0], 0x44);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    const auto got = sim.Received();
    ASSERT_FALSE(got.empty());
    // The selector follows the tag and kind 9.
    EXPECT_NE(got.back().bytes.find(Hex("09 05 00")), std::string::npos);
}

TEST(UpgradeDetectRecords, NetworkCardRecordsOfTwoKB) {
    std::string reply(3 * 2048, '\0');
    reply[13] = 2;
    reply[13 + 16] = 0x5A;
    reply[2048 + 13] = 0;  // no answer bit: that card, not answered
    reply[2048 + 13 + 16] = 0x77;
    reply[4096 + 13] = 2;
    SRcvUpgradeDetectInfo infos[4];
    infos[1].byInfo19 = 9;
    const auto* r = reinterpret_cast<const unsigned char*>(reply.data());
    EXPECT_EQ(CReceiverOP::ReadUpgradeDetectRecords(r, uint32_t(reply.size()), 3, 2, infos, 4), 3);
    EXPECT_EQ(infos[0].abyInfo[0], 0x5A);
    EXPECT_EQ(infos[0].nSender, 3);
    EXPECT_EQ(infos[1].abyInfo[0], 0);
    EXPECT_EQ(infos[1].byInfo19, 0);
    // Marked as that card, failed, never an all-zero record of card 0.
    EXPECT_EQ(infos[1].nSender, 3);
    EXPECT_EQ(infos[1].nPort, 2);
    EXPECT_EQ(infos[1].nRcvIndex, 1);
    EXPECT_EQ(infos[1].bValid, 0);
    EXPECT_EQ(infos[2].nRcvIndex, 2);
    EXPECT_EQ(CReceiverOP::ReadUpgradeDetectRecords(r, 2047, 0, 0, infos, 4), 0) << "short";
    EXPECT_EQ(CReceiverOP::ReadUpgradeDetectRecords(r, uint32_t(reply.size()), 0, 0, infos, 1), 1);
}

TEST_F(Upgrade, QuickUpgradeWithBackupAndNoCardReady) {
    // 2500 bytes, area 13: erase, three KB writes, program; the cards are
    // given 500 + 10 x 3 ms, too short for a detection.
    const std::string img = Pattern(2500, 11, 3);
    sim.ExpectUdp(SFrame(0, 1, Sdram(0xFFFF, 5, 13, 0, 2500)));
    for (uint32_t k = 0; k < 3; ++k)
        sim.ExpectUdp(SFrame(0, 1, SdramKB(0xFFFF, k * 1024, img.substr(k * 1024, 1024))));
    sim.ExpectUdp(SFrame(0, 1, Sdram(0xFFFF, 3, 13, 0, 2500)));
    SRcvUpgradeItem item;
    item.byPort = 1;
    SQuickUpgradeRcvParam p;
    p.nFlags = 2;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 2500;
    p.bOnePort = 1;
    p.bBackup = 1;
    p.nItemCount = 1;
    p.pItems = &item;
    EXPECT_EQ(s->Op()->QuickUpgradeRcv(0, 1, 0xFFFF, p), 0xE0830034u);
    EXPECT_EQ(g_slept.load(), 1u + 3 * 3 + 1 + 1 + 530 + 30 * 100);
}

// On the worker, with a total of 2000 units: 9 units for the three KB, 530
// waiting for the cards (no detection before 1000 ms), then 100-unit steps
// while the next would stay at or below 100 %: 14 of them, 1939 units.
// The cards never said ready: the record holds the failure, not success.
TEST_F(Upgrade, QuickUpgradeOnTheWorkerPublishesItsUnitsAndStoresTheFailure) {
    const std::string img = Pattern(2500, 11, 3);
    sim.ExpectUdp(SFrame(0, 1, Sdram(0xFFFF, 5, 4, 0, 2500)));
    for (uint32_t k = 0; k < 3; ++k)
        sim.ExpectUdp(SFrame(0, 1, SdramKB(0xFFFF, k * 1024, img.substr(k * 1024, 1024))));
    sim.ExpectUdp(SFrame(0, 1, Sdram(0xFFFF, 3, 4, 0, 2500)));
    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 20;
    watcher.rangeEnd = 80;
    SRcvUpgradeItem item;
    item.byPort = 1;
    SQuickUpgradeRcvParam p;
    p.pWatcher = &watcher;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 2500;
    p.bOnePort = 1;
    p.bBackup = 1;
    p.nItemCount = 1;
    p.nProgressTotal = 2000;
    p.pItems = &item;
    CDeviceManager* m = CDeviceManager::getInstance();
    ASSERT_TRUE(m->GetAllProgressbFinish());
    ASSERT_EQ(s->Op()->QuickUpgradeRcv(0, 1, 0xFFFF, p), RC_OK) << "started on the worker";
    for (int i = 0; i < 30000 && !m->GetCurrentProgressbFinish(enTfUpgrade); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(m->GetCurrentProgressbFinish(enTfUpgrade));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), 0xE0830034u);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfUpgrade), float((20 + 0.9695 * 60) / 100));
    EXPECT_EQ(g_slept.load(), 1u + 3 * 3 + 1 + 1 + 530 + 14 * 100);
}

TEST_F(Upgrade, QuickUpgradeRunsPortsAndWaitsForTheCards) {
    // 131073 bytes without backup, items on ports 0, 0, 1, 0: port 0, port 1
    // and port 0 again. The cards are given 3 x 500 + 513 x 3 = 3039 ms and
    // are asked at 1000 ms (one not ready) and 2000 ms (both ready).
    const std::string img = Pattern(131073, 13, 7);
    for (unsigned port : {0u, 1u, 0u}) {
        for (uint32_t k = 0; k < 129; ++k)
            sim.ExpectUdp(SFrame(0, port, SdramKB(0xFFFF, k * 1024, img.substr(k * 1024, 1024))));
        sim.ExpectUdp(SFrame(0, port, Sdram(0xFFFF, 5, 4, 0, 131073)));
        sim.ExpectUdp(SFrame(0, port, Sdram(0xFFFF, 3, 4, 0, 131073)));
    }
    for (bool second : {false, true}) {
        sim.ExpectUdp(Hex("CC 00"),
                      {Answer(ReadyCard(true)), Answer(ReadyCard(second)), Answer("", false)},
                      true);
        sim.ExpectUdp(Hex("CC 01"), {Answer(ReadyCard(true)), Answer("", false)}, true);
    }
    SRcvUpgradeItem items[4];
    const uint8_t ports[] = {0, 0, 1, 0};
    const uint16_t slots[] = {0, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        items[i].byPort = ports[i];
        items[i].wIndex = slots[i];
    }
    SQuickUpgradeRcvParam p;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 131073;
    p.nItemCount = 4;
    p.pItems = items;
    EXPECT_EQ(s->Op()->QuickUpgradeRcv(0, 255, 0xFFFF, p), RC_OK);
    EXPECT_EQ(g_slept.load(), 3u * (129 * 3 + 1 + 1 + 1) + 2000 + 30 * 100);
}

TEST_F(Upgrade, QuickUpgradeRefusesASlotWithoutCardRecord) {
    const std::string img = Pattern(100, 1, 1);
    SRcvUpgradeItem item;
    item.wIndex = 1024;
    SQuickUpgradeRcvParam p;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 100;
    p.nItemCount = 1;
    p.pItems = &item;
    EXPECT_EQ(s->Op()->QuickUpgradeRcv(0, 1, 0xFFFF, p), RC_BAD_ARGUMENT);
    p.pData = nullptr;
    EXPECT_EQ(s->Op()->QuickUpgradeRcv(0, 1, 0xFFFF, p), 0xE0830004u);
    EXPECT_EQ(g_slept.load(), 0u);
}

TEST_F(Upgrade, SlowUpgradeToOneCard) {
    // 300 bytes from 0x2FF00 with packet code 0x26: writable on, erase
    // sectors 2 and 3, pages at 02:FF and 03:00, writable off.
    const std::string img = Pattern(300, 9, 2);
    sim.ExpectUdp(SFrame(0, 1, Packet(0x23, 2, Hex("FF"))));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x23, 0, 0x02, 0x00)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x23, 0, 0x03, 0x00)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x85, 0, 0x02, 0xFF, img.substr(0, 256))));
    sim.ExpectUdp(SFrame(
        0, 1, CardFlash(0x26, 2, 0x85, 0, 0x03, 0x00, img.substr(256) + std::string(212, '\0'))));
    sim.ExpectUdp(SFrame(0, 1, Packet(0x23, 2, Hex("00"))));
    // The card's program is read back from the first page and compared.
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x02, 0xFF)),
                  {MemoryReply(img + std::string(724, '\xFF'))});
    SSlowUpgradeRcvParam p;
    p.nCommand = 0x126;
    p.nStartAddress = 0x2FF00;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 300;
    EXPECT_EQ(s->Op()->SlowUpgradeRcv(0, 1, 2, p), RC_OK);
    // The pages reach two sectors: 3 s each, 2 s more after the first;
    // 100 ms a page; 1 ms before the read-back.
    EXPECT_EQ(g_slept.load(), 30u + 2 * 3000 + 2000 + 2 * 100 + 30 + 1);
}

// A Z sender, every card of port 1, no items: one packet each, 35 ms
// between pages. Units: the writes restart at 3000 x 1 + 2000 and count 15
// a page; the last publish is at page 0 (every 20th page): 5015 of 10000.
TEST_F(Upgrade, SlowUpgradeThroughAZSenderOnTheWorker) {
    CDeviceSimulator zsim("127.0.40.14", 9099, 0);
    StartSim(zsim);
    const std::string img = Pattern(300, 9, 4);
    zsim.ExpectUdp(ZFrame(0, 1, 0, 0, Packet(0x23, 0xFFFF, Hex("FF"))));
    zsim.ExpectUdp(ZFrame(0, 1, 0, 0, CardFlash(0x26, 0xFFFF, 0x23, 0, 0x05, 0x00)));
    zsim.ExpectUdp(
        ZFrame(0, 1, 0, 0, CardFlash(0x26, 0xFFFF, 0x85, 0, 0x05, 0x00, img.substr(0, 256))));
    zsim.ExpectUdp(ZFrame(
        0, 1, 0, 0,
        CardFlash(0x26, 0xFFFF, 0x85, 0, 0x05, 0x01, img.substr(256) + std::string(212, '\0'))));
    zsim.ExpectUdp(ZFrame(0, 1, 0, 0, Packet(0x23, 0xFFFF, Hex("00"))));
    CDeviceChainIOUDP zlink(nettest::Ip("127.0.40.14"), 9099);
    SRcvSet z(enSenderZ, enCnntUDPCascade, &zlink);
    z.AddZ(0, 2, 0x3);
    SProgressWatcherEx2 watcher;
    SSlowUpgradeRcvParam p;
    p.pWatcher = &watcher;
    p.nCommand = 0x26;
    p.nStartAddress = 0x50000;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 300;
    p.nProgressTotal = 10000;
    CDeviceManager* m = CDeviceManager::getInstance();
    ASSERT_EQ(z.Op()->SlowUpgradeRcv(0, 1, 0xFFFF, p), RC_OK) << "started on the worker";
    for (int i = 0; i < 30000 && !m->GetCurrentProgressbFinish(enTfUpgrade); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(m->GetCurrentProgressbFinish(enTfUpgrade));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), RC_OK);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfUpgrade), 0.5015f);
    EXPECT_EQ(g_slept.load(), 30u + 3000 + 2000 + 2 * 35 + 30);
    EXPECT_TRUE(zsim.WaitDone(std::chrono::milliseconds(500)));
    for (const std::string& u : zsim.Unexpected()) ADD_FAILURE() << u;
}

// The play boxes of the two paced models wait 15 ms before each page; any
// other play box does not. Every card of port 1, no items: one packet for
// each step, 100 ms between pages (not a Z set).
TEST_F(Upgrade, SlowUpgradeThroughPacedPlayBoxes) {
    const struct {
        const char* model;
        unsigned slept;
    } boxes[] = {{"hennaris", 30 + 3000 + 2000 + 2 * (15 + 100) + 30},
                 {"pestrovel", 30 + 3000 + 2000 + 2 * (15 + 100) + 30},
                 {"joravel", 30 + 3000 + 2000 + 2 * 100 + 30}};
    const std::string img = Pattern(300, 9, 4);
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.model);
        CDeviceSimulator bsim("127.0.40.16", 9099, 0);
        StartSim(bsim);
        CDeviceChainIOUDP blink(nettest::Ip("127.0.40.16"), 9099);
        // The set owns its discovery record.
        auto* discovery = new SPlayBoxDiscoveryInfo{};
        std::strcpy(discovery->type, box.model);
        SCreateSetInfo create;
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderS;
        create.prcSubClass = enPrcSubPlayBox;
        create.prcType = 7;
        create.pChainIO = &blink;
        create.pPlayBoxInfo = discovery;
        CDeviceSet set(create);
        auto* op = dynamic_cast<CReceiverOP*>(set.GetDeviceOP()->GetReceiverOP());
        ASSERT_NE(op, nullptr);
        SSlowUpgradeRcvParam p;
        p.nCommand = 0x26;
        p.nStartAddress = 0x50000;
        p.pData = reinterpret_cast<const unsigned char*>(img.data());
        p.nLength = 300;
        g_slept = 0;
        EXPECT_EQ(op->SlowUpgradeRcv(0, 1, 0xFFFF, p), RC_OK);
        EXPECT_EQ(g_slept.load(), box.slept);
        // Writable on, one erase, two pages, writable off.
        for (int i = 0; i < 500 && bsim.Unexpected().size() < 5; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(bsim.Unexpected().size(), 5u);
    }
}

// Regression: the page writes get no answer, and a slow upgrade over a
// lossy link returned 0 with pages never written. The program read back
// from each card must be the image; the items name the cards that are not.
TEST_F(Upgrade, SlowUpgradeReportsTheCardsWhoseProgramDiffers) {
    const std::string img = Pattern(1500, 5, 1);
    std::string lost = img;
    lost.replace(1024, 256, std::string(256, '\xFF'));  // page 4 never arrived
    sim.ExpectUdp(SFrame(0, 0, Packet(0x23, 0xFFFF, Hex("FF"))));
    for (unsigned r : {3u, 4u}) sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, r, 0x23, 0, 0x05, 0)));
    for (unsigned page = 0; page < 6; ++page)
        for (unsigned r : {3u, 4u}) {
            std::string data = img.substr(page * 256, 256);
            data.resize(256, '\0');
            sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, r, 0x85, 0, 0x05, uint8_t(page), data)));
        }
    sim.ExpectUdp(SFrame(0, 0, Packet(0x23, 0xFFFF, Hex("00"))));
    // Card 3 holds the image, card 4 lacks a page.
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 3, 0x44, 1, 0x05, 0x00)),
                  {MemoryReply(img.substr(0, 1024))});
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 3, 0x44, 1, 0x05, 0x04)),
                  {MemoryReply(img.substr(1024) + std::string(548, '\0'))});
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 4, 0x44, 1, 0x05, 0x00)),
                  {MemoryReply(lost.substr(0, 1024))});
    // A differing block is read again before the card counts as failed.
    for (int i = 0; i < 3; ++i)
        sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 4, 0x44, 1, 0x05, 0x04)),
                      {MemoryReply(lost.substr(1024) + std::string(548, '\0'))});
    SRcvUpgradeItem items[2];
    items[0].wRcvIndex = 3;
    items[1].wRcvIndex = 4;
    SSlowUpgradeRcvParam p;
    p.nCommand = 0x26;
    p.nStartAddress = 0x50000;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 1500;
    p.nItemCount = 2;
    p.pItems = items;
    EXPECT_EQ(s->Op()->SlowUpgradeRcv(0, 0, 0xFFFF, p), 0xE0830037u);
    EXPECT_EQ(items[0].wStatus, 12) << "verified";
    EXPECT_EQ(items[1].wStatus, 5) << "to be upgraded again";
}

// Regression: one read-back reply lost or cut on the way failed an upgrade
// that had written the card right, and the user ran it again. A block is
// read again a few times; only bytes that differ on every read fail it.
TEST_F(Upgrade, SlowUpgradeVerificationRetriesALostOrShortRead) {
    link->SetLateReplyLimitMs(0);  // a lost reply is not waited for
    const std::string img = Pattern(256, 11, 4);
    std::string other = img;
    other[17] = char(other[17] ^ 0x40);
    const std::string good = MemoryReply(img + std::string(768, '\xFF'));
    const std::string bad = MemoryReply(other + std::string(768, '\xFF'));
    struct SCase {
        const char* what;
        std::vector<std::vector<std::string>> replies;  // one list per read
        uint64_t result;
    } cases[] = {
        {"lost reply", {{}, {good}}, RC_OK},
        {"short reply", {{good.substr(0, 100)}, {good}}, RC_OK},
        {"stray reply", {{bad}, {good}}, RC_OK},
        {"a differing byte", {{bad}, {bad}, {bad}}, 0xE0830037u},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        sim.ExpectUdp(SFrame(0, 1, Packet(0x23, 2, Hex("FF"))));
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x23, 0, 0x01, 0x00)));
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x85, 0, 0x01, 0x00, img)));
        sim.ExpectUdp(SFrame(0, 1, Packet(0x23, 2, Hex("00"))));
        for (const auto& r : c.replies)
            sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x01, 0x00)), r);
        SSlowUpgradeRcvParam p;
        p.nCommand = 0x26;
        p.nStartAddress = 0x10000;
        p.pData = reinterpret_cast<const unsigned char*>(img.data());
        p.nLength = 256;
        EXPECT_EQ(s->Op()->SlowUpgradeRcv(0, 1, 2, p), c.result);
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    }
}

TEST_F(Upgrade, SlowUpgradePerItemWithTheSecondCommandSet) {
    // Mode 3: erase 0x64, write 0x62, code 0x26; three items of port 0 and 1.
    const std::string img = Pattern(256, 3, 3);
    sim.ExpectUdp(SFrame(0, 1, Packet(0x23, 0xFFFF, Hex("FF"))));
    const unsigned ports[] = {0, 1, 1};
    for (int i = 0; i < 3; ++i)
        sim.ExpectUdp(SFrame(0, ports[i], CardFlash(0x26, unsigned(5 + i), 0x64, 0, 0x01, 0x00)));
    for (int i = 0; i < 3; ++i)
        sim.ExpectUdp(
            SFrame(0, ports[i], CardFlash(0x26, unsigned(5 + i), 0x62, 0, 0x01, 0x00, img)));
    sim.ExpectUdp(SFrame(0, 1, Packet(0x23, 0xFFFF, Hex("00"))));
    for (int i = 0; i < 3; ++i)
        sim.ExpectUdp(SFrame(0, ports[i], CardFlash(0x26, unsigned(5 + i), 0x44, 1, 0x01, 0x00)),
                      {MemoryReply(img)});
    SRcvUpgradeItem items[3];
    for (int i = 0; i < 3; ++i) {
        items[i].byPort = uint8_t(ports[i]);
        items[i].wRcvIndex = uint16_t(5 + i);
    }
    SSlowUpgradeRcvParam p;
    p.nMode = 7;
    p.nCommand = 0x99;
    p.nStartAddress = 0x10000;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 256;
    p.nItemCount = 3;
    p.pItems = items;
    EXPECT_EQ(s->Op()->SlowUpgradeRcv(0, 1, 0xFFFF, p), RC_OK);
    // Erase wait 3000 - 9 + 2000; per item 1 ms and 15 - 9 ms; 100 ms; 1 ms
    // before each card's read-back.
    EXPECT_EQ(g_slept.load(), 30u + 2991 + 2000 + 3 + 6 + 100 + 30 + 3);
    for (const auto& item : items) EXPECT_EQ(item.wStatus, 12);
}

TEST_F(Upgrade, SecondControllerLogoAndFont) {
    // A 10 KB logo: sector 9 erased with 0x40, pages 0-40 written with
    // 0x42 (page 40 blank); a 10 KB font: sector 2, pages 0-39.
    const std::string img = Pattern(10240, 7, 9);
    for (bool font : {false, true}) {
        g_slept = 0;
        const uint8_t sector = font ? 2 : 9;
        sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 3, 0x40, 0, sector, 0x00)));
        for (int i = 0; i < (font ? 40 : 41); ++i) {
            const std::string page =
                i < 40 ? img.substr(size_t(i) * 256, 256) : std::string(256, '\0');
            sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 3, 0x42, 0, sector, uint8_t(i), page)));
        }
        SRcvUpgradeItem items[2];
        SWriteFontOrLogoToRcvLcdParam p;
        p.pData = reinterpret_cast<const unsigned char*>(img.data());
        p.nLength = 10240;
        p.nItemCount = 2;
        p.bFont = font;
        p.pItems = items;
        EXPECT_EQ(s->Op()->WriteFontOrLogoToRcvLcd(0, 1, 3, p), RC_OK);
        EXPECT_EQ(items[1].wIndex, 1);
        EXPECT_EQ(items[0].wStatus, 12);
        EXPECT_EQ(g_slept.load(), 20u * 300 + (font ? 40u : 41u) * 150);
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    }
    SWriteFontOrLogoToRcvLcdParam none;
    EXPECT_EQ(s->Op()->WriteFontOrLogoToRcvLcd(0, 1, 3, none), RC_GENERAL_FAILURE);
}

TEST_F(Upgrade, PictureStoredInTheCardsFlash) {
    // 256 x 128 points: 131072 bytes, 2 sectors, 512 pages, 3536 units.
    sim.ExpectUdp(SFrame(0, 1, Sdram(4, 5, 9, 0, 131072)));
    sim.ExpectUdp(SFrame(0, 1, Sdram(4, 3, 9, 0, 131072)));
    SPictureSaveParamEx p;
    p.nWidth = 256;
    p.nHeight = 128;
    EXPECT_EQ(s->Op()->SavePictureToReceiver(0, 1, 4, p), RC_OK);
    EXPECT_EQ(g_slept.load(), 3600u) << "200 ms steps up to 2000, then up to 3536";
    p.nWidth = 0;
    EXPECT_EQ(s->Op()->SavePictureToReceiver(0, 1, 4, p), RC_BAD_ARGUMENT);
}

TEST_F(Upgrade, PictureStoreOnTheWorkerThreadReportsThroughItsRecord) {
    sim.ExpectUdp(SFrame(0, 1, Sdram(4, 5, 9, 0, 1024)));
    sim.ExpectUdp(SFrame(0, 1, Sdram(4, 3, 9, 0, 1024)));
    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 20;
    watcher.rangeEnd = 60;
    SPictureSaveParamEx p;
    p.nWidth = 16;
    p.nHeight = 16;
    p.pWatcher = &watcher;
    CDeviceManager* m = CDeviceManager::getInstance();
    ASSERT_TRUE(m->GetAllProgressbFinish());
    EXPECT_EQ(s->Op()->SavePictureToReceiver(0, 1, 4, p), RC_OK);
    for (int i = 0; i < 30000 && !m->GetCurrentProgressbFinish(enTfPicture); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(m->GetCurrentProgressbFinish(enTfPicture));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfPicture), RC_OK);
    // The whole of the work lands on the top of the caller's sub-range.
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfPicture), 0.6f);
}
