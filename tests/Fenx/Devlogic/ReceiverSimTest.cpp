// The main road against a simulated S sender: receiver detection through
// the engine's receiver operations, then the connection of the project's
// cabinets sent to the cards, the frames laid out by hand.
#include <arpa/inet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "DeviceChainIOTCP.h"
#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "CardFlash.h"
#include "DeviceSimulator.h"
#include "ProcessorSInfo.h"
#include "ProcessorZInfo.h"
#include "ProjectData.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderData.h"
#include "SimRoad.h"
#include "TestEnv.h"

using namespace devlogictest;
using fenxtest::Hex;

namespace {

// A card's 64-byte quick-detection answer from an S sender: EE, length 64
// big-endian at bytes 2-3, 38, bit 0 of byte 7 while more follow.
std::string Answer(bool more) {
    std::string r = Hex("EE 00 00 40 38 00 00") + Hex(more ? "01 08" : "00 00");
    r.resize(64, '\0');
    return r;
}

// One card-area entry: left, top, right, bottom big-endian and a zero word.
std::string Entry(unsigned l, unsigned t, unsigned r, unsigned b) {
    return Be16(l) + Be16(t) + Be16(r) + Be16(b) + Be16(0);
}

std::string WithSum(const std::string& bytes) {
    unsigned sum = 0;
    for (char c : bytes) sum += static_cast<unsigned char>(c);
    return bytes + char(sum & 0xFF);
}

// Z command to sender 0: command, 0, length + 48, one sender in the bitmap.
std::string ZCmd(uint8_t command, const std::string& payload) {
    return std::string{char(command), '\0'} + Le16(unsigned(payload.size()) + 48) +
           Hex("00 00 00 01") + std::string(8, '\0') + Hex("01") + std::string(31, '\0') + payload;
}

// The same to every sender: sender FFFF, no bitmap.
std::string ZCmdAll(uint8_t command, const std::string& payload) {
    return std::string{char(command), '\0'} + Le16(unsigned(payload.size()) + 16) +
           Hex("FF FF 00 00") + std::string(8, '\0') + payload;
}

// A card EEPROM write: 19, the card (FFFF for all), 85, address and length
// big-endian, the data, padded to 128.
std::string Eeprom(unsigned rcv, uint32_t address, const std::string& data) {
    std::string p(std::max<size_t>(128, data.size() + 14), '\0');
    p[0] = 0x19;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(0x85);
    for (int i = 0; i < 4; ++i) {
        p[size_t(6 + i)] = char(address >> (24 - 8 * i));
        p[size_t(10 + i)] = char(uint32_t(data.size()) >> (24 - 8 * i));
    }
    p.replace(14, data.size(), data);
    return p;
}

// A card EEPROM read: 19, the card, 44, address and length big-endian; as
// long as the length and 18 when that is above 128.
std::string EepromRead(unsigned rcv, uint32_t address, uint32_t length) {
    std::string p = Eeprom(rcv, address, "");
    p.resize(std::max<size_t>(128, length + 18), '\0');
    p[5] = 0x44;
    for (int i = 0; i < 4; ++i) p[size_t(10 + i)] = char(length >> (24 - 8 * i));
    return p;
}

// A Z port frame to sender 0, port 0 asking for one reply frame.
std::string ZRead(const std::string& packet) {
    std::string f = ZFrame(0, 0, 2, packet);
    f[14] = 1;
    return f;
}

// A card flash packet to every card: code, FFFF, operation, sector, page.
std::string Flash(uint8_t code, uint8_t op, uint8_t sector, uint8_t page,
                  const std::string& data = "") {
    std::string p(std::max<size_t>(128, data.size() + 10), '\0');
    p[0] = char(code);
    p[3] = p[4] = char(0xFF);
    p[5] = char(op);
    p[7] = char(sector);
    p[8] = char(page);
    p.replace(10, data.size(), data);
    return p;
}

// A 262-byte S sender flash command: AA, command, address, data, sum.
std::string SFlash(uint8_t command, const std::string& address, const std::string& data = "") {
    std::string f = std::string(1, char(0xAA)) + char(command) + address + data;
    f.resize(261, '\0');
    return WithSum(f);
}

// Checks the frames received against the expected ones; "blocks" in the
// list stands for the run of the connection image's 256-byte flash blocks,
// whose heads are given and whose first block starts with the image marks.
void ExpectFrames(const std::vector<std::string>& got, const std::vector<std::string>& want,
                  const std::string& blockHead, size_t blockHeadAt) {
    size_t g = 0;
    for (const std::string& w : want) {
        if (w != "blocks") {
            ASSERT_LT(g, got.size()) << "missing " << fenxtest::ToHex(w.substr(0, 24));
            EXPECT_EQ(got[g], w) << "frame " << g << ": " << fenxtest::ToHex(got[g].substr(0, 24));
            ++g;
            continue;
        }
        size_t n = 0;
        for (; g < got.size() &&
               got[g].compare(0, blockHead.size() - 1, blockHead, 0, blockHead.size() - 1) == 0;
             ++g, ++n)
            EXPECT_EQ(uint8_t(got[g][blockHead.size() - 1]), n) << "block page " << n;
        ASSERT_GT(n, 0u) << "no image blocks";
        const std::string first = got[g - n].substr(blockHeadAt, 10);
        EXPECT_EQ(first.substr(0, 6), Hex("11 22 33 44 55 66"));
        const uint32_t len = uint8_t(first[6]) | uint8_t(first[7]) << 8 | uint8_t(first[8]) << 16 |
                             uint32_t(uint8_t(first[9])) << 24;
        EXPECT_EQ(n, (10 + len + 255) / 256) << "blocks for an image of " << len;
    }
    EXPECT_EQ(g, got.size());
}

// A card's connection read through an S sender: the 1 KB at sector 29.
std::string MappingRead(unsigned card) {
    return SFrame(0, 0, Flash(0x26, 0x44, 29, 0).replace(3, 4, Be16(card) + Hex("44 01")));
}

class MainRoadS : public MainRoad {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Make(enSenderS, "127.0.60.2");
    }
};

// A quick-layout S sender (type 52): its cards get the engine's rebuilt
// image, so only their EEPROM records are compared.
class MainRoadQuick : public MainRoad {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Make(enSenderS, "127.0.60.5", false, 52);
    }
};

class MainRoadZ : public MainRoad {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Make(enSenderZ, "127.0.60.3");
    }
};

class MainRoadZTcp : public MainRoad {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Make(enSenderZ, "127.0.60.4", true);
    }
};

TEST_F(MainRoadS, DetectThenSendTheConnection) {
    // Detection of port 0: an S port frame (CC, sender << 4 | port), two
    // cards, then the empty answer that ends the chain.
    sim->ExpectUdp(Hex("CC 00"), {Answer(true), Answer(true), Answer(false)}, true);
    ASSERT_EQ(Logic().DetectPortReceiver(0, 0, nullptr), RC_OK);
    EXPECT_EQ(Logic().GetRcvCount(0, 0), 2);
    EXPECT_TRUE(Logic().IsRcvExist(0, 0, 1));

    // Two 50 x 50 cabinets side by side; sent without saving, first on this
    // thread, then with a dialog on the engine's worker, polled through
    // record 5.
    Cabinets(0, 0, 2, 50, 50);
    std::string pack = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) pack += Entry(0, 0, 50, 50) + Entry(50, 0, 100, 50);
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    for (ICustomProgressbar* dialog :
         {static_cast<ICustomProgressbar*>(nullptr), static_cast<ICustomProgressbar*>(&bar)}) {
        SCOPED_TRACE(dialog ? "with a dialog" : "without a dialog");
        sim->ExpectUdp(Hex("CD 00 00") + Be16(unsigned(pack.size()) + 9) + pack +
                       std::string(4, '\0'));
        // One output-offset pack per receiver: 11, 0, 0, its chain
        // position, 64 offset bytes (none set here).
        for (unsigned k = 0; k < 2; ++k)
            sim->ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00") + Be16(k) +
                           std::string(64, '\0') + std::string(4, '\0'));
        // The sender's port area, then its real-time copy of the layout.
        sim->ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
        sim->ExpectUdp(Hex("9E 00 00 05 08"), {}, true);
        EXPECT_EQ(Logic().SavePortConnection(0, 0, dialog, false), RC_OK);
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(1000)));
        EXPECT_TRUE(sim->Unexpected().empty())
            << (sim->Unexpected().empty() ? "" : sim->Unexpected()[0]);
    }
    EXPECT_EQ(bar.watcher.opKind, 2u);  // sending only
    ASSERT_FALSE(bar.values.empty());
    EXPECT_EQ(bar.values.back(), 100);
    EXPECT_TRUE(texts.empty());
}

// Regression: the answer records name no card, so a doubled record gave 3
// cards for 2 and a lost one 1, both with 0 and nothing to tell.
TEST_F(MainRoadS, DetectionCountsAgainstTheCardsTheProjectPlaces) {
    Cabinets(0, 0, 2, 50, 50);
    struct Case {
        const char* what;
        int answers;  // records before the one that ends the chain
        bool mismatch;
    } const cases[] = {
        {"both cards once", 2, false},
        {"the second record doubled", 3, true},
        {"the middle record lost", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> replies(size_t(c.answers), Answer(true));
        replies.push_back(Answer(false));
        sim->ExpectUdp(Hex("CC 00"), replies, true);
        // The pages go on with the cards found: the code stays 0.
        EXPECT_EQ(Logic().DetectPortReceiver(0, 0, nullptr), RC_OK);
        EXPECT_EQ(Logic().GetRcvCount(0, 0), c.answers);
        ASSERT_EQ(Logic().GetDetectMismatchCount(), c.mismatch ? 1 : 0);
        int s = -1, p = -1, found = -1, expected = -1;
        EXPECT_EQ(Logic().GetDetectMismatch(0, s, p, found, expected), c.mismatch);
        if (c.mismatch) {
            EXPECT_EQ((std::vector<int>{s, p, found, expected}),
                      (std::vector<int>{0, 0, c.answers, 2}));
        }
    }
    Served();
}

}  // namespace

namespace {

// Two 50 x 50 cabinets side by side on port 0, their two card areas.
const std::string kE0 = Entry(0, 0, 50, 50), kE1 = Entry(50, 0, 100, 50);

std::string AreaPack(const std::string& a, const std::string& b) {
    std::string pack = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) pack += a + b;
    return pack;
}

// A Z connection block: port, 1, 0, the count little-endian, three zeros,
// 128 entries; unused ones repeat the first.
std::string ZBlock(unsigned port, unsigned count, const std::vector<std::string>& entries) {
    std::string b = std::string{char(port), 1, 0} + Le16(count) + std::string(3, '\0');
    for (size_t e = 0; e < 128; ++e) b += entries[e < entries.size() ? e : 0];
    return b;
}

// Port areas of the 44 Z ports (x, y, width, height little-endian): port 0
// takes its 100 x 50 cabinets enlarged to 128 x 128, the others the zeros
// the sender reported.
std::string ZAreas() {
    return Hex("00 00 00 00 80 00 80 00") + std::string(43 * 8, '\0');
}

// Port areas of an S sender: 128 x 128 at 0, 0 for port 0 (y, height, x,
// width).
std::string SAreas() {
    return WithSum(Hex("99 00 00 37 A7 00 FF 00 00 80 00 00 00 80 00") + std::string(40, '\0'));
}

// The sender's basic parameters into its flash sector 5: erase, pages 0, 4,
// 5, 6, 7, and the confirming read. Page 0 carries the input type (1 + 16 +
// 64), no fibre (1) and port 0's area; the rest is zero.
std::vector<std::string> SBasic() {
    std::string page0(200, '\0');
    page0.replace(0, 2, Hex("06 33"));
    page0[13] = 0x51;
    page0.replace(16, 8, Hex("00 00 80 00 00 00 80 00"));
    page0[37] = 1;
    return {SFlash(0x23, Hex("05 00 00")), SFlash(0x85, Hex("05 00 00"), page0),
            SFlash(0x85, Hex("05 04 00")), SFlash(0x85, Hex("05 05 00")),
            SFlash(0x85, Hex("05 06 00")), SFlash(0x85, Hex("05 07 00"), std::string(200, '\0')),
            SFlash(0x55, Hex("06 00 00"))};
}

// The sender answers its area and flash commands; the last read confirms
// with the page read back.
void ScriptSSave(fenxtest::CDeviceSimulator& sim) {
    sim.ExpectUdp(SAreas(), {Hex("99 03")});
    const std::vector<std::string> basic = SBasic();
    for (const std::string& f : basic)
        sim.ExpectUdp(f,
                      {f == basic.back() ? Hex("AA 03") + std::string(256, '\0') : Hex("AA 03")});
}

// A card's answer through an S sender: the 4-byte head, then the packet.
std::string SReply(const std::string& answer) {
    return Hex("EE 00 00 00") + answer;
}

// What a save of two 50 x 50 cards on port 0 sends, and the sender's and
// cards' answers to it.
std::vector<std::string> ScriptTwoCardSave(fenxtest::CDeviceSimulator& sim) {
    const std::string none(32, '\0');
    const std::vector<std::string> basic = SBasic();
    std::string table = Hex("9E 00 00 05 08 00 00") + kE0 + kE1;
    table.resize(1287, '\0');

    std::vector<std::string> want = {
        SFrame(0, 0, AreaPack(kE0, kE1)), SAreas(), SFrame(0, 0, Eeprom(0xFFFF, 2, kE0 + none)),
        SFrame(0, 0, Eeprom(1, 2, kE1 + none)), SFrame(0, 0, Eeprom(0xFFFF, 146, none)),
        SFrame(0, 0, Eeprom(1, 146, none)),
        // Every card of every port reloads, keeping its EEPROM items.
        SFrame(0xFF, 0xFF, Flash(0x06, 0x77, 0, 0, Hex("01 01 00 00 00"))),
        // Each card's EEPROM record is read back.
        SFrame(0, 0, EepromRead(0, 2, 176)), SFrame(0, 0, EepromRead(1, 2, 176)),
        SFrame(0, 0, Flash(0x26, 0x23, 29, 0)), "blocks"};
    want.insert(want.end(), basic.begin(), basic.end());
    want.push_back(WithSum(table));
    // Save on every sender.
    want.push_back(WithSum(Hex("98 FF 00 2A FA 00 00 00 FF") + std::string(32, char(0xFF))));
    // Each card's connection is read back.
    want.push_back(MappingRead(0));
    want.push_back(MappingRead(1));

    ScriptSSave(sim);
    sim.SetUdpResponder(CCardFlash(5, SReply, 2));
    return want;
}

TEST_F(MainRoadS, SaveIntoTheCardsWithTheSendersConfirmationThenTheBackupFlags) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    // Flags left by an earlier save; nothing is backed up now.
    SSenderCardInfo* cached = Store().GetSenderInfoById(0);
    ASSERT_NE(cached, nullptr);
    cached->r4E[3] = 0x3F;
    const std::vector<std::string> want = ScriptTwoCardSave(*sim);

    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), RC_OK);
    EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500)));
    ASSERT_TRUE(sim->Sync());  // every frame sent has reached the simulator
    // Image blocks: CD 0 0, 266 + 9, then flash code 26, all cards, write,
    // sector 29 and the page.
    ExpectFrames(Got(), want, Hex("CD 00 00 01 13 26 00 00 FF FF 85 00 1D 00"), 15);
    EXPECT_EQ(bar.watcher.opKind, 1u) << "saving";
    ASSERT_FALSE(bar.values.empty());
    EXPECT_EQ(bar.values.back(), 100);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(Logic().GetUnsavedRcvCount(), 0);
    // After the save: no port backed up, and port 0's area as laid out.
    EXPECT_EQ(cached->r4E[3], 0);
    EXPECT_EQ(cached->portAreas[0][2], 100u);
    EXPECT_EQ(cached->portAreas[0][3], 50u);
}

// Regression: the dialog's watcher carries no notification object, so the
// engine published nothing and the bar stood still until the save's end,
// its read-backs of the cards included. The bar now moves while the engine
// works, and the watcher is handed back as it came.
TEST_F(MainRoadS, TheBarMovesDuringTheSaveAndItsWatcherComesBackAsItWas) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    ScriptSSave(*sim);
    sim->SetUdpResponder(CCardFlash(5, SReply, 2));
    CFakeBar bar;
    bar.watcher.rangeBegin = 10;
    bar.watcher.rangeEnd = 90;
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), RC_OK);
    ASSERT_FALSE(bar.values.empty());
    EXPECT_EQ(bar.values.back(), 90);
    int between = 0;
    for (int v : bar.values) between += v > 10 && v < 90;
    EXPECT_GE(between, 3) << "the bar moved before the end";
    EXPECT_TRUE(std::is_sorted(bar.values.begin(), bar.values.end()))
        << testing::PrintToString(bar.values);
    EXPECT_EQ(bar.watcher.rangeBegin, 10);
    EXPECT_EQ(bar.watcher.rangeEnd, 90);
    EXPECT_EQ(bar.watcher.pNotify, nullptr);
}

// Regression: a block of the image lost on its way to one card (it goes
// unanswered) left that card with another connection, and the save
// reported 0.
TEST_F(MainRoadS, ACardThatMissedABlockIsReportedAndARetryHoldsIt) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    CCardFlash cards(5, SReply, 2);
    cards.dropped = {{1, 0}};
    auto* flash = &cards;
    sim->SetUdpResponder(
        [flash](const std::string& f, std::vector<std::string>& r) { return (*flash)(f, r); });
    ScriptSSave(*sim);
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), 0xE0830037u);
    EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500)));
    ASSERT_EQ(Logic().GetUnsavedRcvCount(), 1);
    int s = -1, p = -1, r = -1;
    ASSERT_TRUE(Logic().GetUnsavedRcv(0, s, p, r));
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 0, 1}));
    // The page names the cards: the logic says nothing of its own.
    EXPECT_TRUE(texts.empty());

    // The save of the port again reaches both cards.
    cards.dropped.clear();
    texts.clear();
    ScriptSSave(*sim);
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(Logic().GetUnsavedRcvCount(), 0);
    EXPECT_TRUE(texts.empty());
}

// Regression: the EEPROM writes of the connection records get no answer
// and were never read back, so a card that lost them (its area still
// erased) passed the save. The card is listed as for a missing image.
TEST_F(MainRoadS, ACardThatLostItsEepromRecordIsReported) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    CCardFlash cards(5, SReply, 2);
    cards.lossyEeprom = {{0, 1}};
    auto* flash = &cards;
    sim->SetUdpResponder(
        [flash](const std::string& f, std::vector<std::string>& r) { return (*flash)(f, r); });
    ScriptSSave(*sim);
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), 0xE0830037u);
    EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500)));
    ASSERT_EQ(Logic().GetUnsavedRcvCount(), 1);
    int s = -1, p = -1, r = -1;
    ASSERT_TRUE(Logic().GetUnsavedRcv(0, s, p, r));
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 0, 1}));
    // The page names the cards: the logic says nothing of its own.
    EXPECT_TRUE(texts.empty());
}

// Regression: a sender with fixed backup ports (a Corvellin) saves through
// its own road, which answered a card that did not keep the save with
// 0x80000008, so the page said a bare "Save failed." and the stale notice of
// the detection. It answers as the ordinary road does: the cards differ,
// each one named.
TEST_F(MainRoadZ, AFixedBackupSaveNamesTheCardsThatDidNotKeepIt) {
    Store().GetNewSenderInfoById(0)->senderType = 44;
    ASSERT_TRUE(g_pSenderLogic->IsSupportFixedBackUp(44, 0));
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    CCardFlash cards(
        16, [](const std::string& a) { return Hex("EE 00") + Le16(unsigned(4 + a.size())) + a; },
        2);
    cards.lossyEeprom = {{0, 1}};
    auto* flash = &cards;
    sim->SetUdpResponder(
        [flash](const std::string& f, std::vector<std::string>& r) { return (*flash)(f, r); });
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), 0xE0830037u);
    ASSERT_TRUE(sim->Sync());
    std::vector<std::vector<int>> unsaved;
    int s = -1, p = -1, r = -1;
    for (int n = 0; Logic().GetUnsavedRcv(n, s, p, r); ++n) unsaved.push_back({s, p, r});
    EXPECT_EQ(unsaved, (std::vector<std::vector<int>>{{0, 0, 1}}));
    // The page names the cards: the logic says nothing of its own.
    EXPECT_TRUE(texts.empty());
}

// Regression: a card that answered none of the save's read-backs was read
// three times (its EEPROM record twice, then its flash image), each read a
// reply time-out and the link's wait for the reply it missed: about 10 s a
// card before the save failed with 0xE0830037. It is read once.
TEST_F(MainRoadS, ACardThatAnswersNoReadBackIsReadOnce) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    link->SetLateReplyLimitMs(100);
    CCardFlash cards(5, SReply, 2);
    cards.silent = {1};
    auto* flash = &cards;
    sim->SetUdpResponder(
        [flash](const std::string& f, std::vector<std::string>& r) { return (*flash)(f, r); });
    ScriptSSave(*sim);
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), 0xE0830037u);
    ASSERT_TRUE(sim->Sync());
    ASSERT_EQ(Logic().GetUnsavedRcvCount(), 1);
    // Reads of card 1: its packet (from byte 5 of the S frame) names the
    // card in bytes 3-4 and the read (44) in byte 5; 19 EEPROM, 26 flash.
    int eeprom = 0, flashReads = 0;
    for (const auto& r : sim->Received()) {
        const std::string& f = r.bytes;
        if (f.size() < 11 || uint8_t(f[0]) != 0xCD || f[8] != 0 || f[9] != 1 ||
            uint8_t(f[10]) != 0x44)
            continue;
        if (f[5] == 0x19) ++eeprom;
        if (f[5] == 0x26) ++flashReads;
    }
    EXPECT_EQ(eeprom, 1);
    EXPECT_EQ(flashReads, 0) << "already known not to hold its record";
}

// Regression: each card that did not answer its read-back made the next
// read wait up to 4 s for the reply it missed (about 4.5 s a card, above
// the save's budget for one card). The link no longer waits for it: on the
// link's own clock, which moves 1 ms each time it is read, the save of two
// silent cards never reaches one such wait.
TEST_F(MainRoadS, SilentCardsCostTheSaveNoWaitForTheirReplies) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    std::atomic<int64_t> ticks{0};
    link->SetLateReplyClock([&ticks] { return ticks++; });
    CCardFlash cards(5, SReply, 2);
    cards.silent = {0, 1};
    auto* flash = &cards;
    sim->SetUdpResponder(
        [flash](const std::string& f, std::vector<std::string>& r) { return (*flash)(f, r); });
    ScriptSSave(*sim);
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), 0xE0830037u);
    ASSERT_TRUE(sim->Sync());
    EXPECT_EQ(Logic().GetUnsavedRcvCount(), 2);
    EXPECT_LT(ticks.load(), CDeviceChainIO::kLateReplyLimitMs);
}

// Regression: for a quick-layout sender with more than one card the save
// confirmed nothing at all.
TEST_F(MainRoadQuick, ACardThatLostItsEepromRecordIsReported) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    CCardFlash cards(5, SReply, 2);
    // The engine sends each card of a quick layout as a sender of its own:
    // the second card is sender 1's card 0.
    cards.lossyEeprom = {{1, 0}};
    auto* flash = &cards;
    sim->SetUdpResponder(
        [flash](const std::string& f, std::vector<std::string>& r) { return (*flash)(f, r); });
    // The sender's answers, whatever areas the quick layout gives it: its
    // port areas, its basic parameters into flash sector 5 and the read.
    // The quick layout gives each card a sender entry of its own.
    sim->ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
    sim->ExpectUdp(Hex("99 10 00 37 A7"), {Hex("99 03")}, true);
    for (const char* command : {"AA 23 05 00 00", "AA 85 05 00 00", "AA 85 05 04 00",
                                "AA 85 05 05 00", "AA 85 05 06 00", "AA 85 05 07 00"})
        sim->ExpectUdp(Hex(command), {Hex("AA 03")}, true);
    sim->ExpectUdp(Hex("AA 55 06 00 00"), {Hex("AA 03") + std::string(256, '\0')}, true);
    EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), 0xE0830037u);
    ASSERT_EQ(Logic().GetUnsavedRcvCount(), 1);
    int s = -1, p = -1, r = -1;
    ASSERT_TRUE(Logic().GetUnsavedRcv(0, s, p, r));
    EXPECT_EQ((std::vector<int>{s, p, r}), (std::vector<int>{0, 0, 1}));
}

// Regression: the count a detection found against the project's cabinets
// was said no more after a refused save, though the cards still differed.
// Only a save that the cards kept ends it; a failed save leaves it.
TEST_F(MainRoadS, ADetectedCountMismatchLastsUntilASaveOfItsPortSucceeds) {
    auto mismatches = [this] {
        std::vector<std::vector<int>> all;
        int s = -1, p = -1, found = -1, expected = -1;
        for (int n = 0; Logic().GetDetectMismatch(n, s, p, found, expected); ++n)
            all.push_back({s, p, found, expected});
        return all;
    };
    auto detect = [this](int records) {
        std::vector<std::string> replies(size_t(records), Answer(true));
        replies.push_back(Answer(false));
        sim->ExpectUdp(Hex("CC 00"), replies, true);
        ASSERT_EQ(Logic().DetectPortReceiver(0, 0, nullptr), RC_OK);
        ASSERT_TRUE(sim->WaitDone(std::chrono::milliseconds(1000)));
    };
    Cabinets(0, 0, 3, 50, 50);
    detect(2);
    ASSERT_EQ(mismatches(), (std::vector<std::vector<int>>{{0, 0, 2, 3}}));
    // The user takes the third cabinet away, and the save sends the two
    // cards, with the areas its script answers for.
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    set->DeleteTile(set->GetTile(2));
    Rcv().DeleteReceiverInfo(0, 0);
    Detected(0, 0, 2);
    ScriptTwoCardSave(*sim);
    ASSERT_EQ(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(mismatches().empty()) << "after a save the cards kept";

    // A record doubled: three cards for two. The sender no longer answers
    // its port areas, and the save fails.
    detect(3);
    const std::vector<std::vector<int>> doubled = {{0, 0, 3, 2}};
    ASSERT_EQ(mismatches(), doubled);
    EXPECT_NE(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    EXPECT_EQ(mismatches(), doubled) << "after a failed save";
}

TEST_F(MainRoadS, AFailedSaveLeavesTheBackupFlags) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    SSenderCardInfo* cached = Store().GetSenderInfoById(0);
    ASSERT_NE(cached, nullptr);
    cached->r4E[3] = 0x3F;
    // The sender never answers its port areas: the save fails after the
    // live pack and is reported.
    EXPECT_NE(Logic().SavePortConnection(0, 0, nullptr, true), RC_OK);
    EXPECT_EQ(cached->r4E[3], 0x3F);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QString("保存失败。"));
}

TEST_F(MainRoadZ, SendThenSaveTheConnection) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    SNewSenderCardInfo* cached = Store().GetNewSenderInfoById(0);
    ASSERT_NE(cached, nullptr);
    for (auto& b : cached->portBackupSigns) b = 0xFF;
    const std::string none(32, '\0');
    {
        SCOPED_TRACE("sending only");
        // The backup mask (none), the live packs with the output offsets
        // (none set), the port areas and the sender's table of the port.
        const std::vector<std::string> want = {
            ZCmd(0x69, std::string(8, '\0')),
            ZFrame(0, 0, 2, AreaPack(kE0, kE1)),
            ZFrame(0, 0, 2, Hex("11 00 00 00 00") + std::string(64, '\0')),
            ZFrame(0, 0, 2, Hex("11 00 00 00 01") + std::string(64, '\0')),
            ZCmd(0x29, ZAreas()),
            ZCmd(0x64, ZBlock(0, 2, {kE0, kE1}))};
        EXPECT_EQ(Logic().SavePortConnection(0, 0, nullptr, false), RC_OK);
        ASSERT_TRUE(sim->Sync());  // every frame sent has reached the simulator
        ExpectFrames(Got(), want, "", 0);
        for (auto& b : cached->portBackupSigns) {
            EXPECT_EQ(b, 0) << "written after a send too";
            b = 0xFF;
        }
    }
    const size_t before = Got().size();
    {
        SCOPED_TRACE("saving");
        std::vector<std::string> want = {
            ZCmd(0x69, std::string(8, '\0')), ZFrame(0, 0, 2, AreaPack(kE0, kE1)),
            ZCmd(0x29, ZAreas()), ZFrame(0, 0, 2, Eeprom(0xFFFF, 2, kE0 + none)),
            ZFrame(0, 0, 2, Eeprom(1, 2, kE1 + none)), ZFrame(0, 0, 2, Eeprom(0xFFFF, 146, none)),
            ZFrame(0, 0, 2, Eeprom(1, 146, none)),
            ZFrame(0xFFFF, 0xFF, 2, Flash(0x06, 0x77, 0, 0, Hex("01 01 00 00 00"))),
            // Each card's EEPROM record is read back (one reply frame asked).
            ZRead(EepromRead(0, 2, 176)), ZRead(EepromRead(1, 2, 176)),
            ZFrame(0, 0, 2, Flash(0x26, 0x23, 29, 0)), "blocks",
            ZCmd(0x64, ZBlock(0, 2, {kE0, kE1})), ZCmdAll(0x10, Hex("03"))};  // save, both flags
        // The cards' answers: EE, 0, the frame's length little-endian.
        sim->SetUdpResponder(CCardFlash(
            16,
            [](const std::string& a) { return Hex("EE 00") + Le16(unsigned(4 + a.size())) + a; },
            2));
        CFakeBar bar;
        bar.watcher.rangeEnd = 100;
        EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, true), RC_OK);
        ASSERT_TRUE(sim->Sync());  // every frame sent has reached the simulator
        std::vector<std::string> got = Got();
        got.erase(got.begin(), got.begin() + long(before));
        // Last, each card's connection is read back: the 1 KB at sector 29.
        for (unsigned k = 2; k-- > 0;) {
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.back().substr(16, 10), Hex("26 00 00") + Be16(k) + Hex("44 01 1D 00 00"));
            got.pop_back();
        }
        // Image blocks: CD 0, 266 + 20, sender 0, port 0, flags 2, zeros,
        // then the flash packet's head.
        ExpectFrames(got, want,
                     Hex("CD 00 1E 01 00 00 00 02 00 00 00 00 00 00 00 00") +
                         Hex("26 00 00 FF FF 85 00 1D 00"),
                     26);
        EXPECT_EQ(bar.watcher.opKind, 1u);
        EXPECT_EQ(bar.values.back(), 100);
    }
    EXPECT_TRUE(texts.empty());
    for (auto b : cached->portBackupSigns) EXPECT_EQ(b, 0) << "no port backed up";
    EXPECT_EQ(cached->portAreas[0].width, 100);
    EXPECT_EQ(cached->portAreas[0].height, 50);
}

}  // namespace

namespace {

// Port 1 backs up port 0: its live pack lists the chain from the far end,
// and after the send the cached record marks port 1 as a backup port.
TEST_F(MainRoadS, ABackupPortIsSentLastFirstAndFlagged) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    CSender* s = GetProjectData()->GetSender(0);
    s->GetPort(1)->SetBeBackupDest(s->GetId(), 0);
    sim->ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, false), RC_OK);
    ASSERT_TRUE(sim->Sync());  // every frame sent has reached the simulator
    const std::vector<std::string> got = Got();
    EXPECT_NE(std::find(got.begin(), got.end(), SFrame(0, 0, AreaPack(kE0, kE1))), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), SFrame(0, 1, AreaPack(kE1, kE0))), got.end());
    EXPECT_EQ(Store().GetSenderInfoById(0)->r4E[3], 0x02);
    EXPECT_TRUE(texts.empty());
}

TEST_F(MainRoadZ, ABackupPortIsSentLastFirstAndFlagged) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    CSender* s = GetProjectData()->GetSender(0);
    s->GetPort(1)->SetBeBackupDest(s->GetId(), 0);
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, false), RC_OK);
    ASSERT_TRUE(sim->Sync());  // every frame sent has reached the simulator
    const std::vector<std::string> got = Got();
    ASSERT_FALSE(got.empty());
    // The backup mask, bit 1 little-endian, goes first.
    EXPECT_EQ(got[0], ZCmd(0x69, Hex("02 00 00 00 00 00 00 00")));
    EXPECT_NE(std::find(got.begin(), got.end(), ZFrame(0, 1, 2, AreaPack(kE1, kE0))), got.end());
    const SNewSenderCardInfo* cached = Store().GetNewSenderInfoById(0);
    EXPECT_EQ(cached->portBackupSigns[0], 0x02);
    for (int b = 1; b < 8; ++b) EXPECT_EQ(cached->portBackupSigns[b], 0);
    EXPECT_TRUE(texts.empty());
}

}  // namespace

namespace {

// A Z sender reached over TCP takes the same frames on its stream.
TEST_F(MainRoadZTcp, SendTheConnection) {
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    const std::vector<std::string> want = {
        ZCmd(0x69, std::string(8, '\0')),
        ZFrame(0, 0, 2, AreaPack(kE0, kE1)),
        ZFrame(0, 0, 2, Hex("11 00 00 00 00") + std::string(64, '\0')),
        ZFrame(0, 0, 2, Hex("11 00 00 00 01") + std::string(64, '\0')),
        ZCmd(0x29, ZAreas()),
        ZCmd(0x64, ZBlock(0, 2, {kE0, kE1}))};
    for (const std::string& f : want) sim->ExpectTcp(f);
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, false), RC_OK);
    EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(1000)));
    EXPECT_TRUE(sim->Unexpected().empty())
        << (sim->Unexpected().empty() ? "" : sim->Unexpected()[0]);
    EXPECT_EQ(Got(), want);
    EXPECT_EQ(bar.watcher.opKind, 2u);
    EXPECT_TRUE(texts.empty());
}

}  // namespace

namespace {

class MainRoadV : public VRoad {
public:
    MainRoadV() : VRoad("127.0.60.9") {}
};

// A V connection table: port and the save flag, 1, the count, three
// zeros, 128 card areas; unused ones repeat the first.
std::string VTable(unsigned port, bool save, unsigned count,
                   const std::vector<std::string>& entries) {
    std::string t = Le16(port) + char(save ? 1 : 0) + Le16(1) + Le16(count) + std::string(3, '\0');
    for (size_t e = 0; e < 128; ++e) t += entries[e < entries.size() ? e : 0];
    return t;
}

TEST_F(MainRoadV, SendTheConnection) {
    Make(3);
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(Logic().SavePortConnection(0, 0, &bar, false), RC_OK);
    const auto f = Frames(detectFrames);
    // The backup flag of each port (none), the live packs through the
    // processor (the areas, then each card's output offsets), port 0's
    // control area of 100 x 50, its connection table; no save.
    const std::vector<std::pair<unsigned, std::string>> want = {
        {0xB31, Hex("00 00 00")},
        {0xB31, Hex("01 00 00")},
        {0xCD, VFrame(0, AreaPack(kE0, kE1))},
        {0xCD, VFrame(0, Hex("11 00 00 00 00") + std::string(64, '\0'))},
        {0xCD, VFrame(0, Hex("11 00 00 00 01") + std::string(64, '\0'))},
        {0xB30, Hex("00 00") + Hex("00 00 00 00 00 00 00 00 64 00 00 00 32 00 00 00")},
        {0xB33, VTable(0, false, 2, {kE0, kE1})}};
    ASSERT_EQ(Words(f), Words(want));
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(fenxtest::ToHex(f[i].second), fenxtest::ToHex(want[i].second)) << "frame " << i;
    EXPECT_EQ(f[6].second.size(), 1290u);
    EXPECT_EQ(bar.watcher.opKind, 2u);
    EXPECT_EQ(bar.values.back(), 100);
    EXPECT_TRUE(texts.empty());
}

// A Xantrel 7U on fibre holds fixed backups: the project sees half its
// ports, and each port is laid out twice, the backup last first, by the
// fixed-backup save.
TEST_F(MainRoadV, FixedBackupsOfAProcessorOnFibre) {
    Make(4, 2);
    ASSERT_TRUE(
        g_pSenderLogic->IsSupportFixedBackUp(int(g_pSenderLogic->GetSenderTypeValue(0)), 0));
    Detected(0, 0, 2);
    Cabinets(0, 0, 2, 50, 50);
    EXPECT_EQ(Logic().SavePortConnection(0, -1, nullptr, false), RC_OK);
    const auto f = Frames(detectFrames);
    // No port backup flags on this processor; the live packs of port 0,
    // then those of its backup, which the processor takes on port 80, the
    // far card first; port 0's area and table.
    const std::string off0 = Hex("11 00 00 00 00") + std::string(64, '\0');
    const std::string off1 = Hex("11 00 00 00 01") + std::string(64, '\0');
    const std::vector<std::pair<unsigned, std::string>> want = {
        {0xCD, VFrame(0, AreaPack(kE0, kE1))},
        {0xCD, VFrame(0, off0)},
        {0xCD, VFrame(0, off1)},
        {0xCD, VFrame(80, AreaPack(kE1, kE0))},
        {0xCD, VFrame(80, off1)},
        {0xCD, VFrame(80, off0)},
        {0xB30, Hex("00 00") + Hex("00 00 00 00 00 00 00 00 64 00 00 00 32 00 00 00")},
        {0xB33, VTable(0, false, 2, {kE0, kE1})}};
    ASSERT_EQ(Words(f), Words(want));
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(fenxtest::ToHex(f[i].second), fenxtest::ToHex(want[i].second)) << "frame " << i;
    EXPECT_TRUE(texts.empty());
}

}  // namespace
