// The transfer as the receiver operations run it, with nothing of the
// engine stood in for: module records from the receiver operations' own
// module detection, and the cards' save-finished bit from their own quick
// detection, both answered by a simulated S sender with hand-laid bytes.
#include <gtest/gtest.h>

#include <array>

#include "../Receiver/CardSimFixture.h"
#include "CNewBrightCorrectCoef.h"
#include "CaliTestUtil.h"
#include "HwRcvCaliParam.h"
#include "ReceiverCaliBridge.h"
#include "ResultCode.h"

using namespace fenxtest;

namespace {

// Module-state answer of a card: status (bit 1: answered), bitmap row r at
// byte 8 + r; row 2 g holds data group g (g below 16).
std::string ModuleState(std::vector<std::pair<int, uint8_t>> rows) {
    std::string a(40, '\0');
    a[0] = 2;
    for (const auto& r : rows) a[size_t(8 + r.first)] = char(r.second);
    return a;
}

// A card's module table: count at byte 5, entries of group, module, x, y,
// width, height (big-endian 16-bit) from byte 22.
std::string ModuleTable(const std::vector<std::array<int, 6>>& entries) {
    std::string t(1024, '\0');
    t[5] = char(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        t.replace(22 + 10 * i, 10,
                  std::string{char(e[0]), char(e[1])} + Be16(unsigned(e[2])) +
                      Be16(unsigned(e[3])) + Be16(unsigned(e[4])) + Be16(unsigned(e[5])));
    }
    return t;
}

// The card-block bytes that the save-finished polls ask for (use type 2),
// in the ascending order of the pack.
std::vector<int> PollAddresses() {
    std::vector<int> a;
    auto range = [&a](int from, int to) {
        for (int i = from; i <= to; ++i) a.push_back(i);
    };
    range(0, 5);
    range(17, 24);
    a.push_back(29);
    range(38, 49);
    range(62, 65);
    range(81, 85);
    range(109, 111);
    range(115, 116);
    range(125, 126);
    range(128, 129);
    range(133, 134);
    range(160, 161);
    return a;
}

// S port frame of a quick detection of port 1 asking for those bytes.
std::string PollRequest() {
    std::string pack = Hex("07 00 00 FF FF 01 01");
    const std::vector<int> a = PollAddresses();
    pack += char(a.size());
    for (int v : a) pack += Le16(unsigned(v));
    return std::string{char(0xCC), 1} + Be16(unsigned(pack.size()) + 8) + pack +
           std::string(4, '\0');
}

// One 8-bit SDRAM card of type 20 at (0, 0), 2 x 1: flags byte 0 bit 2
// with a block length of 200, so bytes 128 to 161 stand; byte 133 bit 2
// SDRAM, bytes 160 and 161 the memory and byte B, byte 128 the save state.
std::string CardAnswer(uint8_t saveState) {
    std::string block(276, '\0');
    block[0] = 0x04;
    block[1] = 20;
    block.replace(17, 8, Be16(0) + Be16(0) + Be16(2) + Be16(1));
    block.replace(62, 2, Be16(200));
    block[128] = char(saveState);
    block[133] = 0x04;
    block[160] = 0x02;  // the high half of the memory-size code
    block[161] = 0x10;
    std::string data;
    for (int v : PollAddresses()) data += block[size_t(v)];
    return Answer(data);
}

struct EnginePath : CaliSim {
    explicit EnginePath(const char* ip = "127.0.54.12") : CaliSim(ip) {}
    void SetUp() override {
        CaliSim::SetUp();
        op = s->Op();
        set.AllocateCaliBuf(4, 1);
        // (2, 0) and (3, 0): the two points of the written module.
        std::vector<S3WordCoef> words{{{0xFFFF, 0x8080, 0x0000}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
        set.SetParam(2, 0, 2, 1, words.data());
        ASSERT_EQ(op->SetCaliCoefSet(0, &set), 0u);
        ASSERT_NE(op->GetCaliBridge(), nullptr);
        CCaliDataIO* t = op->GetCaliBridge()->Transfer();
        // Its own detections stay; only its pauses and clock are the test's.
        t->SetSleep([this](unsigned ms) {
            slept.push_back(ms);
            now += ms;
        });
        t->SetClock([this] { return now; });
    }
    size_t Polls() const {
        size_t n = 0;
        for (const auto& r : sim.Received())
            if (!r.bytes.empty() && uint8_t(r.bytes[0]) == 0xCC) ++n;
        return n;
    }
    CReceiverOP* op = nullptr;
    CCNewBrightCorrectCoef set;
    CCountedSleeps receiverSleeps;
};

}  // namespace

TEST_F(EnginePath, DetectedModulesAreWrittenAndReadBack) {
    // Card 0 of port 1, 4 x 1; its table has module (2, 4) at x 0 and
    // (2, 3) at x 2, each 2 x 1; only (2, 3) has its bit (row 4, bit 3).
    AddCard(1, 0, 4, 1);
    sim.ExpectUdp(Hex("CC 01"), {Answer(ModuleState({{4, 0x08}})), Answer("", false)}, true);
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x06, 0, 0x44, 1, 7, 6)),
                  {MemoryReply(ModuleTable({{2, 4, 0, 0, 2, 1}, {2, 3, 2, 0, 2, 1}}))});
    std::unique_ptr<SDetectModuleStateParam> states(new SDetectModuleStateParam);
    ASSERT_EQ(op->DetectModuleStateInfos(0, 1, *states), RC_OK);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    // Only the present module is written, from the card's place plus its own.
    const std::string line = Hex("00 80 FF 80 FF FF FF 80 8B 62 17 A6");
    std::string page = line;
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(0, 0x34, 2, 3)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(0, 0x23, 2, 3, 1)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(0, 0x85, 2, 3, 1, page)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(0, 0x33, 2, 3)));
    sim.ExpectUdp(SFrame(0, 1, Reload()));
    SSendOrSaveCaliCoefParam save;
    EXPECT_EQ(op->SaveCaliCoefToModule(1, 0, save), 0u);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    // The whole card read back: the module lands at x 2, the absent one's
    // pixels keep the caller's values.
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(0, 2, 3, 0x100)), {ModuleReply(line)});
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    out[0].coef[0] = 0.25f;
    SReadCaliCoefParam read;
    read.pCoef = out.data();
    int port = 1, card = 0;
    uint16_t module = 0;
    EXPECT_EQ(op->ReadbackCaliCoefFromModule(&port, &card, &module, -1, read), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.25f);
    EXPECT_FLOAT_EQ(out[2].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[2].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[2].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[3].coef[8], 1.0f);
}

TEST_F(EnginePath, AnSdramWriteEndsWhenTheCardsDetectionReportsItSaved) {
    QuickSender();
    // The card comes from a detection too, not yet saved.
    sim.ExpectUdp(PollRequest(), {CardAnswer(0), Answer("", false)});
    std::unique_ptr<SQuickDetectRcvsParam> detect(new SQuickDetectRcvsParam);
    detect->useType = RcvInfoUseType(2);
    ASSERT_EQ(op->QuickDetectReceivers(0, 1, *detect), RC_OK);
    const SRcvCardInfo* c = s->Store()->GetRcvInfoByIndex(0, 1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->caliCapA, 0x04);
    EXPECT_EQ(c->caliMemSize, 0x02);
    EXPECT_EQ(c->caliCapB, 0x10);
    EXPECT_EQ(c->caliSaveFinished, 0);
    EXPECT_EQ(c->areaWidth, 2);

    CCNewBrightCorrectCoef two;
    two.AllocateCaliBuf(2, 1);
    std::vector<S3WordCoef> words{{{0xFFFF, 0x8080, 0x0000}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    two.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(op->SetCaliCoefSet(0, &two), 0u);
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(0, 5, 1, 0, 8)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(0, 0, Hex("00 80 FF 80 FF FF FF 80"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(0, 3, 1, 0, 8)));
    // The first poll finds the save running, the second finished.
    sim.ExpectUdp(PollRequest(), {CardAnswer(0), Answer("", false)});
    sim.ExpectUdp(PollRequest(), {CardAnswer(0x02), Answer("", false)});
    SSendOrSaveCaliCoefParam save;
    int port = 1, card = 0;
    EXPECT_EQ(op->SaveCaliCoefToRcv(&port, &card, 1, save), 0u);
    EXPECT_EQ(Polls(), 3u);
    c = s->Store()->GetRcvInfoByIndex(0, 1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->caliSaveFinished, 0x02);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    // The modules of the card through its SDRAM: every module enabled and
    // disabled around it. The write keeps its cards, which the poll
    // replaced: the transfer holds the new records, not the freed ones.
    sim.ExpectUdp(Hex("CC 01"), {Answer(ModuleState({{0, 0x01}})), Answer("", false)}, true);
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x06, 0, 0x44, 1, 7, 6)),
                  {MemoryReply(ModuleTable({{0, 0, 0, 0, 2, 1}}))});
    std::unique_ptr<SDetectModuleStateParam> states(new SDetectModuleStateParam);
    ASSERT_EQ(op->DetectModuleStateInfos(0, 1, *states), RC_OK);
    sim.ExpectUdp(SFrame(0, 255, ModulePacket(0xFFFF, 0x34, 255, 255)));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(0, 5, 2, 0, 8)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(0, 0, Hex("00 80 FF 80 FF FF FF 80"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(0, 3, 2, 0, 8)));
    sim.ExpectUdp(PollRequest(), {CardAnswer(0x02), Answer("", false)});
    sim.ExpectUdp(SFrame(0, 255, ModulePacket(0xFFFF, 0x33, 255, 255)));
    EXPECT_EQ(op->SaveCaliCoefToModule(1, 0, save), 0u);
    c = s->Store()->GetRcvInfoByIndex(0, 1, 0);
    const std::vector<SRcvCardInfo*>& held = op->GetCaliBridge()->Transfer()->RcvInfos();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], c);
}
