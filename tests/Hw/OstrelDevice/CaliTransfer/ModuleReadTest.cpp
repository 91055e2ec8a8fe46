// Reading module coefficients back through a simulated S sender: quick
// requests answered with whole images, flash reads 1 KiB at a time; line
// CRCs from python3's zlib.crc32.
#include <gtest/gtest.h>

#include "CaliTestUtil.h"
#include "DeviceManager.h"
#include "ResultCode.h"

using namespace fenxtest;

namespace {

const char* kLine0 = "00 80 FF 80 FF FF FF 80 8B 62 17 A6";
const char* kLine1 = "FF FF FF 40 FF FF FF 00 54 AF D1 9E";

struct ModuleRead : CaliSim {
    ModuleRead() : CaliSim("127.0.54.10") {}
    void SetUp() override {
        CaliSim::SetUp();
        io->SetModuleRecords(
            [this](uint32_t, int port, int card, std::vector<CCaliDataIO::SModuleCard>& out) {
                if (port == 1 && card == 2) out.push_back(record);
            });
        record.port = 1;
        record.card = 2;
        record.rect = SRect{0, 0, 3, 2};
        CCaliDataIO::SModuleEntry m;
        m.first = 0;
        m.second = 1;
        m.present = true;
        m.rect = SRect{0, 0, 2, 2};
        record.modules.push_back(m);
        m.second = 2;
        m.present = false;  // absent: never read, its pixels left alone
        m.rect = SRect{2, 0, 3, 2};
        record.modules.push_back(m);
    }
    CCaliDataIO::SModuleCard record;
};

TEST_F(ModuleRead, OneModuleQuicklyWithItsLineChecked) {
    QuickSender();
    AddCard(1, 2, 3, 2, 20, 0x04);
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    const std::string image = Hex(kLine0) + Hex(kLine1);
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x10000, 24, 4, 7, 0x0001)), {QuickFrame(image)});
    ASSERT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[3].coef[0], 1.0f);

    // A line that never matches its CRC: three attempts, then 0xE0830037.
    std::string bad = image;
    bad[14] ^= 1;
    for (int i = 0; i < 3; ++i)
        sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x10000, 24, 4, 7, 0x0001)),
                      {QuickFrame(bad)});
    std::vector<S9FloatCoef> kept(4, NeutralFloat());
    EXPECT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, kept.data(), false),
              0xE0830037u);
    EXPECT_FLOAT_EQ(kept[0].coef[4], 1.0f);
}

// The one-module readers under their own names: the quick brightness reader
// asks for the module's image as the entry does, and every reader refuses
// a module without width or a missing destination before any request.
TEST_F(ModuleRead, OneModuleReadersByName) {
    QuickSender();
    AddCard(1, 2, 3, 2, 20, 0x04);
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x10000, 24, 4, 7, 0x0001)),
                  {QuickFrame(Hex(kLine0) + Hex(kLine1))});
    ASSERT_EQ(io->ReadBrightnessCoefFromOneMoudleQuick(1, 2, 0x0001, 2, 2, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    S9FloatCoef* d = out.data();
    EXPECT_EQ(io->ReadChromaCoefFromOneMoudleQuick(1, 2, 1, 0, 2, d, false), 0xE0830000u);
    EXPECT_EQ(io->ReadBrightnessCoefFromOneMoudleQuick(1, 2, 1, 2, 2, nullptr, false), 0xE0830000u);
    EXPECT_EQ(io->ReadChromaCoefFromOneMoudleQuick14Bit(1, 2, 1, 2, 0, d, false, 0), 0xE0830000u);
    EXPECT_EQ(io->ReadBrightnessCoefFromOneMoudleQuick14Bit(1, 2, 1, 0, 2, d, false, true, 0),
              0xE0830000u);
    EXPECT_EQ(io->ReadChromaCoefFromOneMoudle(1, 2, 1, 0, 2, d), 0xE0830000u);
    EXPECT_EQ(io->ReadBrightnessCoefFromOneMoudle(1, 2, 1, 2, 2, nullptr), 0xE0830000u);
}

// 14-bit chroma of a double-calibration card: the second region lies right
// behind the first (sector 8 + 3 for a small module), the second
// calibration from sector 21 on; other cards keep sectors 8 and 21.
TEST_F(ModuleRead, FourteenBitChromaRegionsOfADoubleCalibrationCard) {
    QuickSender();
    SRcvCardInfo* c = AddCard(1, 2, 3, 2, 30, 0x44, 0x10);
    // Two lines of two zero points, each with its CRC-32.
    const std::string line = std::string(16, '\0') + Hex("55 4B BB EC");
    const std::string image = line + line;
    auto expect = [&](uint32_t first, uint32_t second) {
        sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, first, 40, 4, 7, 0x0001)),
                      {QuickFrame(image)});
        sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, second, 40, 4, 7, 0x0001)),
                      {QuickFrame(image)});
    };
    std::vector<S9FloatCoef> out(6, NeutralFloat());
    expect(0x80000, 0xB0000);
    ASSERT_EQ(io->ReadCoefFromOneMoudle(nullptr, true, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.0f);
    // The whole card's read with bank 1 takes the second calibration.
    expect(0x150000, 0x180000);
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, true, 1, 2, out.data(), false, 1), 0u);
    // 10 of 100 at the start, 90 / 2 (two entries in the module list) for the module read.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 55.0f);
    c->caliCapB = 0;
    expect(0x80000, 0x150000);
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, true, 1, 2, out.data(), false, 1), 0u);
}

TEST_F(ModuleRead, AllModulesFromFlashABadLineReadAgain) {
    AddCard(1, 2, 3, 2, 20, 0);
    std::vector<S9FloatCoef> out(6, NeutralFloat());
    out[2].coef[0] = 0.25f;  // the absent module's column keeps the caller's values
    std::string bad = Hex(kLine0) + Hex(kLine1);
    bad[14] ^= 1;
    // First pass at page 0x100; line 1 fails and its 1 KiB is fetched again.
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x100)), {ModuleReply(bad)});
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x100)),
                  {ModuleReply(Hex(kLine0) + Hex(kLine1))});
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 2, out.data(), false, 0), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);  // (0, 0)
    EXPECT_FLOAT_EQ(out[3].coef[0], 1.0f);          // (0, 1)
    EXPECT_FLOAT_EQ(out[2].coef[0], 0.25f);         // (2, 0): not a module
    EXPECT_FLOAT_EQ(out[5].coef[0], 1.0f);
    EXPECT_EQ(slept, std::vector<unsigned>(2, 20));
}

// One module read from flash, 8-bit chroma: 24 bytes a region, one 1 KiB
// request from page 0x100 and one from page 0x300; 1 request x 20 x 2.
TEST_F(ModuleRead, OneModuleOfChromaFromFlash) {
    AddCard(1, 2, 3, 2, 20, 0);
    const std::string zeros = std::string(8, '\0') + Hex("69 DF 22 65");
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x100)),
                  {ModuleReply(Hex(kLine0) + Hex(kLine1))});
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x300)), {ModuleReply(zeros + zeros)});
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    out[0].coef[3] = 0.5f;
    ASSERT_EQ(io->ReadCoefFromOneMoudle(nullptr, true, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[0].coef[1], 0.0f);  // 0x80 AND 0x3F
    EXPECT_FLOAT_EQ(out[0].coef[3], 0.0f);  // from the second region
    EXPECT_FLOAT_EQ(out[3].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 40.0f);
    EXPECT_EQ(slept, std::vector<unsigned>(2, 20));

    // A module that reports a failed read (byte 12 = 9, byte 14 = 0).
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x100)),
                  {ReadReply(0x09, Hex("01 00") + Hex(kLine0) + Hex(kLine1))});
    EXPECT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, out.data(), false),
              0xE0830035u);
}

// Once a line failed its CRC every later line is read again, good or not;
// a line still bad after five re-reads ends the read with 0x80000008.
TEST_F(ModuleRead, LinesAfterABadOneAreReadAgainFiveTriesAtMost) {
    AddCard(1, 2, 3, 2, 20, 0);
    std::string bad = Hex(kLine0) + Hex(kLine1);
    bad[1] ^= 1;  // line 0
    const std::string good = Hex(kLine0) + Hex(kLine1);
    const std::string request = SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x100));
    sim.ExpectUdp(request, {ModuleReply(bad)});
    sim.ExpectUdp(request, {ModuleReply(good)});  // line 0 again
    sim.ExpectUdp(request, {ModuleReply(good)});  // line 1 again, though it was good
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    ASSERT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    for (int i = 0; i < 6; ++i) sim.ExpectUdp(request, {ModuleReply(bad)});
    std::vector<S9FloatCoef> kept(4, NeutralFloat());
    EXPECT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, kept.data(), false),
              0x80000008u);
    EXPECT_FLOAT_EQ(kept[0].coef[4], 1.0f);
}

// A 14-bit card read quickly: packed brightness from sector 34 in 4 bytes
// a point; chroma has no packed form and keeps its regions at 8 and 21.
TEST_F(ModuleRead, PackedFormOnlyForFourteenBitBrightness) {
    QuickSender();
    AddCard(1, 2, 3, 2, 30, 0x44);
    // 0x1C0 is 7.0 (1.0), 0x240 is -7.0 (0.0), 0x200 is 0 (0.5).
    const std::string line = Hex("1C 09 02 00 1C 09 02 00 FF AE 4E B1");
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x220000, 24, 4, 7, 0x0001)),
                  {QuickFrame(line + line)});
    std::vector<S9FloatCoef> out(6, NeutralFloat());
    ASSERT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, out.data(), true), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.0f);
    EXPECT_FLOAT_EQ(out[3].coef[8], 0.5f);

    const std::string zeros = std::string(16, '\0') + Hex("55 4B BB EC");
    for (int i = 0; i < 2; ++i) {
        sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x80000, 40, 4, 7, 0x0001)),
                      {QuickFrame(zeros + zeros)});
        sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x150000, 40, 4, 7, 0x0001)),
                      {QuickFrame(zeros + zeros)});
    }
    ASSERT_EQ(io->ReadCoefFromOneMoudle(nullptr, true, 1, 2, 0x0001, out.data(), true), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.0f);
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, true, 1, 2, out.data(), true, 0), 0u);
}

// A 14-bit card without the quick transfer is read from module flash with
// 8-byte points and lines of 8 W + 4 bytes, where the module writer puts
// 14-bit data (sector 8).
TEST_F(ModuleRead, FourteenBitCardWithoutQuickTransferFromFlash) {
    AddCard(1, 2, 3, 2, 30, 0x40);
    const std::string line = Hex("3F FF 00 00 20 00 00 01  00 00 00 00 00 00 00 00  BD 4F 50 80");
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x800)), {ModuleReply(line + line)});
    std::vector<S9FloatCoef> out(6, NeutralFloat());
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 2, out.data(), false, 0), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 16383 / 16384.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.5f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 1 / 16384.0f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2].coef[0], 1.0f);  // not a module
    // ceil(4 x 2 x 3 / 1024) = 1 request of 20, the 8-bit line length for 14-bit data too.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 20.0f);
    EXPECT_EQ(slept, std::vector<unsigned>{20});
}

TEST_F(ModuleRead, FcclOfOneModuleQuickly) {
    QuickSender();
    AddCard(1, 2, 3, 2, 20, 0x04);
    record.modules[0].rect = SRect{0, 0, 2, 1};
    std::vector<S9FloatCoef> out(2, NeutralFloat());
    // 6 bits blue, green, red and a marker a pixel; the row's CRC-32.
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x220000, 12, 4, 7, 0x0001)),
                  {QuickFrame(Hex("00 20 3F 80 3F 3F 3F 80 59 00 4C DC"))});
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1].coef[4], 1.0f);

    // Chip bytes: the request carries the chip-byte mark (0x80 in byte 18).
    std::string marked = QuickRequest(2, 6, 0x220000, 12, 4, 7, 0x0001);
    marked[18] = char(0x80);
    sim.ExpectUdp(SFrame(0, 1, marked), {QuickFrame(Hex("28 28 28 00 28 28 28 00 09 68 99 56"))});
    out[0].coef[8] = 0.0f;
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), true), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 1.0f);  // chip byte 40

    // A first exchange left unanswered ends the FCCL read: no second request.
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x220000, 12, 4, 7, 0x0001)));
    EXPECT_NE(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
}

// From module flash: sector 34 for six bits, sector 181 for 16-bit words.
TEST_F(ModuleRead, FcclOfOneModuleFromFlash) {
    SRcvCardInfo* c = AddCard(1, 2, 3, 2, 20, 0);
    record.modules[0].rect = SRect{0, 0, 2, 1};
    std::vector<S9FloatCoef> out(2, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x2200)),
                  {ModuleReply(Hex("00 20 3F 80 3F 3F 3F 80 59 00 4C DC"))});
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_EQ(slept, std::vector<unsigned>{20});

    c->caliCapA = 0x80;
    sim.ExpectUdp(
        SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0xB500)),
        {ModuleReply(Hex("00 00 80 80 FF FF 00 80  FF FF FF FF FF FF 00 80  8A F2 2D 92"))});
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0x8080 / 65535.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1].coef[8], 1.0f);
}

// 200 x 200 pixels are 160,800 bytes; from flash only the first 131,072
// are read: 163 whole rows and 5 pixels of the next are taken.
TEST_F(ModuleRead, FcclOfALargeModuleFromFlashTakesTheFirst128KiB) {
    AddCard(1, 2, 200, 200, 20, 0);
    record.rect = SRect{0, 0, 200, 200};
    record.modules[0].rect = SRect{0, 0, 200, 200};
    record.modules.pop_back();
    std::string row;
    for (int x = 0; x < 200; ++x) row += Hex("3F 20 00 00");
    row += Hex("85 D5 83 5B");
    std::string image;
    for (int y = 0; y < 164; ++y) image += row;
    for (unsigned k = 0; k < 128; ++k)
        sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x2200 + 4 * k)),
                      {ModuleReply(image.substr(1024 * k, 1024))});
    std::vector<S9FloatCoef> out(40000, NeutralFloat());
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[162 * 200 + 199].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out[162 * 200 + 199].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(out[163 * 200 + 4].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[163 * 200 + 5].coef[4], 1.0f) << "beyond the bytes read";
    EXPECT_FLOAT_EQ(out[199 * 200 + 199].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 2560.0f);
}

// A row whose CRC-32 fails on the quick read is fetched whole once more.
TEST_F(ModuleRead, FcclQuickReadAgainAfterABadRow) {
    QuickSender();
    AddCard(1, 2, 3, 2, 20, 0x04);
    record.modules[0].rect = SRect{0, 0, 2, 1};
    std::vector<S9FloatCoef> out(2, NeutralFloat());
    const std::string good = Hex("00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    std::string bad = good;
    bad[1] ^= 1;
    const std::string request = QuickRequest(2, 6, 0x220000, 12, 4, 7, 0x0001);
    sim.ExpectUdp(SFrame(0, 1, request), {QuickFrame(bad)});
    sim.ExpectUdp(SFrame(0, 1, request), {QuickFrame(good)});
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    for (int i = 0; i < 3; ++i) sim.ExpectUdp(SFrame(0, 1, request), {QuickFrame(bad)});
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0xE0830037u);
}

// The FCCL module reader's refusals, each before anything is sent.
TEST_F(ModuleRead, FcclRequestChecks) {
    AddCard(1, 2, 3, 2, 20, 0);
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    SProgressWatcherEx2 w;
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(&w, 1, 0xFFFF, 0x0001, out.data(), false), 0xE0830003u);
    EXPECT_EQ(w.opParam, (1u << 16) | 0xFFFFu);
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 255, 2, 0x0001, out.data(), false),
              0xE0830003u);
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 2, 2, 0x0001, out.data(), false), 0xE0830000u)
        << "port 2 of 2";
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, -1, 2, 0x0001, out.data(), false),
              0xE0830000u);
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 3, 0x0001, out.data(), false), 0xE0830041u)
        << "no card 3";
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0103, out.data(), false), 0xE0830042u)
        << "no module 1/3";
    record.modules.clear();
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0xE0830042u);
    EXPECT_TRUE(slept.empty());
}

// From module flash a row failing its CRC is read again from the FCCL
// area's own page; a module reporting a failed read ends the read.
TEST_F(ModuleRead, FcclFromFlashReadsABadRowAgainFromItsPage) {
    AddCard(1, 2, 3, 2, 20, 0);
    record.modules[0].rect = SRect{0, 0, 2, 1};
    const std::string good = Hex("00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    std::string bad = good;
    bad[1] ^= 1;
    const std::string request = SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x2200));
    sim.ExpectUdp(request, {ModuleReply(bad)});
    sim.ExpectUdp(request, {ModuleReply(good)});
    std::vector<S9FloatCoef> out(2, NeutralFloat());
    for (int e : {1, 2, 3, 5, 6, 7}) out[0].coef[e] = 7.0f;
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    for (int e : {1, 2, 3, 5, 6, 7}) EXPECT_FLOAT_EQ(out[0].coef[e], 7.0f) << e;
    EXPECT_EQ(slept, std::vector<unsigned>(2, 20));
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    for (int i = 0; i < 6; ++i) sim.ExpectUdp(request, {ModuleReply(bad)});
    std::vector<S9FloatCoef> kept(2, NeutralFloat());
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, kept.data(), false),
              0x80000008u);
    EXPECT_FLOAT_EQ(kept[0].coef[4], 1.0f);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    sim.ExpectUdp(request, {ReadReply(0x09, Hex("01 00") + good)});
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, kept.data(), false),
              0xE0830035u);
}

// One module's FCCL image asked by size: in one exchange from 0x220000 or
// from its flash pages at 0x2200; a size below one pixel or no output is
// refused before anything is sent.
TEST_F(ModuleRead, FcclOfOneModuleBySize) {
    AddCard(1, 2, 3, 2, 20, 0);
    const std::string image = Hex("00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    std::vector<S9FloatCoef> out(2, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x220000, 12, 4, 7, 0x0001)),
                  {QuickFrame(image)});
    ASSERT_EQ(io->ReadFCCLFromOneMoudleQuick(1, 2, 0x0001, 2, 1, out.data(), false, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    out.assign(2, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x2200)), {ModuleReply(image)});
    ASSERT_EQ(io->ReadFCCLFromOneMoudle(1, 2, 0x0001, 2, 1, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 20.0f);
    EXPECT_EQ(slept, std::vector<unsigned>{20});
    EXPECT_EQ(io->ReadFCCLFromOneMoudleQuick(1, 2, 0x0001, 0, 1, out.data(), false, false),
              0xE0830000u);
    EXPECT_EQ(io->ReadFCCLFromOneMoudleQuick(1, 2, 0x0001, 2, 1, nullptr, false, false),
              0xE0830000u);
    EXPECT_EQ(io->ReadFCCLFromOneMoudle(1, 2, 0x0001, 2, 0, out.data(), false), 0xE0830000u);
    EXPECT_EQ(io->DoReadFCCLCoefFromOneMoudle(1, 0xFFFF, 0x0001, out.data(), false), 0xE0830003u);
}

// After a first answered request, a request left unanswered uses up its
// attempt: the third may still bring the image; unanswered as the third,
// the read ends with the exchange's own code.
TEST_F(ModuleRead, FcclQuickReadUnansweredLaterAttempt) {
    QuickSender();
    AddCard(1, 2, 3, 2, 20, 0x04);
    record.modules[0].rect = SRect{0, 0, 2, 1};
    std::vector<S9FloatCoef> out(2, NeutralFloat());
    const std::string good = Hex("00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    std::string bad = good;
    bad[1] ^= 1;
    const std::string request = SFrame(0, 1, QuickRequest(2, 6, 0x220000, 12, 4, 7, 0x0001));
    sim.ExpectUdp(request, {QuickFrame(bad)});
    sim.ExpectUdp(request);
    sim.ExpectUdp(request, {QuickFrame(good)});
    ASSERT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    sim.ExpectUdp(request, {QuickFrame(bad)});
    sim.ExpectUdp(request, {QuickFrame(bad)});
    sim.ExpectUdp(request);
    EXPECT_EQ(io->ReadFCCLCoefFromOneMoudle(nullptr, 1, 2, 0x0001, out.data(), false), RC_NO_REPLY);
}

TEST_F(ModuleRead, RequestChecks) {
    AddCard(1, 2, 3, 2, 20, 0);
    std::vector<S9FloatCoef> out(6, NeutralFloat());
    EXPECT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 0xFFFF, out.data(), false, 0), 0xE0830003u);
    EXPECT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 5, out.data(), false, 0), 0xE0830042u);
    EXPECT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0305, out.data(), false),
              0xE0830042u);
    record.modules[0].present = false;
    EXPECT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 2, out.data(), false, 0), 0xE0831224u);
    // An absent module does not count for a cascade.
    record.modules[0].present = true;
    bool cascade = true;
    EXPECT_EQ(io->IsModuleCascade(1, 2, cascade), 0u);
    EXPECT_FALSE(cascade);
    EXPECT_EQ(io->IsModuleCascade(2, 2, cascade), 0xE0830000u) << "port 2 of 2";
    EXPECT_EQ(io->IsModuleCascade(1, 0xFFFF, cascade), 0xE0830000u);
    // Two present modules behind one first address byte: a cascade.
    record.modules[0].present = record.modules[1].present = true;
    EXPECT_EQ(io->IsModuleCascade(1, 2, cascade), 0u);
    EXPECT_TRUE(cascade);
    record.modules[1].first = 1;
    EXPECT_EQ(io->IsModuleCascade(1, 2, cascade), 0u);
    EXPECT_FALSE(cascade);
    // Two module records of one card; a module record without its card record.
    io->SetModuleRecords(
        [this](uint32_t, int, int card, std::vector<CCaliDataIO::SModuleCard>& out) {
            out.push_back(record);
            if (card == 2) out.push_back(record);
        });
    EXPECT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 2, out.data(), false, 0), 0xE0830042u);
    EXPECT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 4, out.data(), false, 0), 0xE0830041u);
}

// A cancelled read-back: brightness asks before its first request, chroma
// after each good exchange.
TEST_F(ModuleRead, OneModuleQuickReadCancelled) {
    QuickSender();
    AddCard(1, 2, 3, 2, 20, 0x04);
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    const uint32_t bright =
        io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, out.data(), false);
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x10000, 24, 4, 7, 0x0001)),
                  {QuickFrame(Hex(kLine0) + Hex(kLine1))});
    const uint32_t chroma =
        io->ReadCoefFromOneMoudle(nullptr, true, 1, 2, 0x0001, out.data(), false);
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
    EXPECT_EQ(bright, 0xE0831021u);
    EXPECT_EQ(chroma, 0xE0831021u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 1.0f);
}

// One module of a 14-bit card is read by the quick readers even where the
// card or the sender lacks the quick transfer.
TEST_F(ModuleRead, OneFourteenBitModuleAlwaysQuickly) {
    AddCard(1, 2, 3, 2, 30, 0x40);
    const std::string line = Hex("3F FF 00 00 20 00 00 01  00 00 00 00 00 00 00 00  BD 4F 50 80");
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x80000, 40, 4, 7, 0x0001)),
                  {QuickFrame(line + line)});
    std::vector<S9FloatCoef> out(4, NeutralFloat());
    ASSERT_EQ(io->ReadCoefFromOneMoudle(nullptr, false, 1, 2, 0x0001, out.data(), true), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.5f);
    EXPECT_FLOAT_EQ(out[2].coef[8], 1 / 16384.0f);
}

}  // namespace

namespace {

// The card readers under their own names: the flash reader from page 0x100,
// the quick reader with one image request; both leave the absent module's
// column to the caller.
TEST_F(ModuleRead, CardReadersByName) {
    AddCard(1, 2, 3, 2, 20, 0);
    std::vector<S9FloatCoef> out(6, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x100)),
                  {ModuleReply(Hex(kLine0) + Hex(kLine1))});
    ASSERT_EQ(io->ReadBrightnessCoefFromMoudle(1, 2, out.data()), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[3].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[2].coef[0], 1.0f);
    EXPECT_EQ(slept, std::vector<unsigned>{20});
    EXPECT_EQ(io->ReadChromaCoefFromMoudle14Bit(1, 2, nullptr), 0xE0830000u);
    EXPECT_EQ(io->ReadBrightnessCoefFromMoudle(1, 5, out.data()), 0xE0830042u);

    QuickSender();
    std::vector<S9FloatCoef> quick(6, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x10000, 24, 4, 7, 0x0001)),
                  {QuickFrame(Hex(kLine0) + Hex(kLine1))});
    ASSERT_EQ(io->ReadBrightnessCoefFromMoudleQuick(1, 2, quick.data()), 0u);
    EXPECT_FLOAT_EQ(quick[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(quick[2].coef[0], 1.0f);
    // The 8-bit quick readers stay at 10 of 100.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 10.0f);
    // A card rectangle left of its port area has no quick read.
    record.rect = SRect{-1, 0, 2, 2};
    EXPECT_EQ(io->ReadChromaCoefFromMoudleQuick(1, 2, quick.data()), 0xE0830000u);
}

// The estimate: 20 units a 1 KiB request of each valid module, twice for
// chroma, with the 8-bit line length: 2 x 2 points, 4 x 2 x 3 = 24 bytes, 1
// request; 16 x 16 points, 4 x 16 x 17 = 1088 bytes, 2 requests.
TEST_F(ModuleRead, TheEstimateCountsTheRequestsOfEveryValidModule) {
    AddCard(1, 2, 3, 2, 20, 0);
    // A refused request that records port 1 and card 2 as the running ones.
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 2, nullptr, false, 0), 0xE0830000u);
    ASSERT_EQ(io->CalTimeForReadMoudleInfo(false), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 20.0f);
    ASSERT_EQ(io->CalTimeForReadMoudleInfo(true), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 40.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 0.0f);

    record.rect = SRect{0, 0, 19, 16};
    record.modules[0].rect = SRect{0, 0, 16, 16};
    record.modules[1].present = true;  // 3 x 16 at x = 16: 4 x 16 x 4 = 256 bytes, 1 request
    record.modules[1].rect = SRect{16, 0, 19, 16};
    ASSERT_EQ(io->CalTimeForReadMoudleInfo(false), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 60.0f);
    ASSERT_EQ(io->CalTimeForReadMoudleInfo(true), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 120.0f);

    record.modules[0].present = record.modules[1].present = false;
    EXPECT_EQ(io->CalTimeForReadMoudleInfo(false), 0xE0831224u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 0.0f);
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 5, nullptr, false, 0), 0xE0830000u);
    EXPECT_EQ(io->CalTimeForReadMoudleInfo(false), 0xE0830042u);
}

// The estimate runs before the reader: a card without any valid module is
// refused as such, also on the quick road where the reader would refuse the
// empty card rectangle; a card rectangle left of its port area is still read
// from flash, its modules placed by their own positions in the card.
TEST_F(ModuleRead, TheEstimateComesBeforeTheReader) {
    QuickSender();
    SRcvCardInfo* card = AddCard(1, 2, 3, 2, 20, 0x04);
    record.rect = SRect{0, 0, 0, 2};
    std::vector<S9FloatCoef> out(6, NeutralFloat());
    EXPECT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 2, out.data(), false, 0), 0xE0831224u);

    card->caliCapA = 0;  // from flash
    record.rect = SRect{-1, 0, 2, 2};
    sim.ExpectUdp(SFrame(0, 1, ModuleReadPacket(2, 0, 1, 0x100)),
                  {ModuleReply(Hex(kLine0) + Hex(kLine1))});
    ASSERT_EQ(io->ReadCoefFromMoudle(nullptr, false, 1, 2, out.data(), false, 0), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[3].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[2].coef[0], 1.0f);  // (2, 0): the absent module
}

}  // namespace
