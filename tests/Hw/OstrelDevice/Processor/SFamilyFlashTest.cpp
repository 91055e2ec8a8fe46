// S-family flash access and the factory reset against simulated senders:
// the 0xAA and 0xAF frames, the status nibble of the answers, the bulk
// transfers and the settings blocks of the SPI map, laid out by hand.
#include <gtest/gtest.h>

#include <string>

#include <chrono>
#include <cstring>
#include <thread>

#include "DeviceManager.h"
#include "FrameTestUtil.h"
#include "ProcessorTestUtil.h"
#include "ResultCode.h"
#include "SFamilyTestUtil.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

const std::string kDone = Hex("AA 03");
const std::string kData = Hex("01 02 03");
const unsigned char kDataBytes[] = {1, 2, 3};

std::string Pattern(size_t n, unsigned char start) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += char(static_cast<unsigned char>(start + i));
    return s;
}

using SFamilyFlash = CProcessorFixture;

TEST_F(SFamilyFlash, PrimitivesCarryCommandAndAddressField) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    unsigned char reply[4096];
    unsigned int len = sizeof reply;
    auto read = [&](std::function<uint32_t(unsigned char*, unsigned int&)> f) {
        len = sizeof reply;
        return f(reply, len);
    };
    const std::string page = kDone + std::string(256, '\0');
    const std::string block = kDone + std::string(1024, '\0');
    const std::vector<SRow> rows = {
        {"main 64 KB erase names the sector beside the sender nibble",
         [](CProcessorSOP& o) { return o.MainSpiFlashOpErase64K(2, 0x050000, 1, false); },
         FlashFrame(0x23, Hex("26 00 00")),
         {kDone},
         RC_OK},
        {"main 64 KB erase, extended addressing",
         [](CProcessorSOP& o) { return o.MainSpiFlashOpErase64K(2, 0x050000, 1, true); },
         FlashFrame(0x67, Hex("20 06 00")),
         {kDone},
         RC_OK},
        {"main 64 KB erase of sector 9: all four sector bits beside the nibble",
         [](CProcessorSOP& o) { return o.MainSpiFlashOpErase64K(2, 0x090000, 0, false); },
         FlashFrame(0x23, Hex("29 00 00")),
         {kDone},
         RC_OK},
        {"main 4 KB erase",
         [](CProcessorSOP& o) { return o.MainSpiFlashOpErase4K(2, 0x050000, 0, false); },
         FlashFrame(0xED, Hex("25 00 00")),
         {kDone},
         RC_OK},
        {"main 4 KB erase, extended addressing",
         [](CProcessorSOP& o) { return o.MainSpiFlashOpErase4K(2, 0x050000, 0, true); },
         FlashFrame(0x66, Hex("20 05 00")),
         {kDone},
         RC_OK},
        {"main write of page 7 to sender 2",
         [](CProcessorSOP& o) {
             return o.MainSpiFlashOpWrite(2, 0x050000, 7, false, kDataBytes, 3);
         },
         FlashFrame(0x85, Hex("25 07 00"), kData),
         {kDone},
         RC_OK},
        {"main write, extended addressing",
         [](CProcessorSOP& o) {
             return o.MainSpiFlashOpWrite(2, 0x050000, 7, true, kDataBytes, 3);
         },
         FlashFrame(0x77, Hex("20 05 07"), kData),
         {kDone},
         RC_OK},
        {"main read",
         [&](CProcessorSOP& o) {
             return read([&](unsigned char* r, unsigned int& l) {
                 return o.MainSpiFlashOpRead256B(2, 0x050000, 7, false, r, l);
             });
         },
         FlashFrame(0x55, Hex("25 07 00")),
         {page},
         RC_OK},
        {"main read, extended addressing",
         [&](CProcessorSOP& o) {
             return read([&](unsigned char* r, unsigned int& l) {
                 return o.MainSpiFlashOpRead256B(2, 0x050000, 7, true, r, l);
             });
         },
         FlashFrame(0x96, Hex("20 05 07")),
         {page},
         RC_OK},
        {"front 64 KB erase",
         [](CProcessorSOP& o) { return o.FrontSpiFlashOpErase64K(2, 0x010000, 2, false); },
         FlashFrame(0x68, Hex("23 00 00")),
         {kDone},
         RC_OK},
        {"front 64 KB erase, extended addressing",
         [](CProcessorSOP& o) { return o.FrontSpiFlashOpErase64K(2, 0x010000, 2, true); },
         FlashFrame(0x68, Hex("20 03 00")),
         {kDone},
         RC_OK},
        {"front write",
         [](CProcessorSOP& o) { return o.FrontSpiFlashOpWrite(2, 0, 3, false, kDataBytes, 3); },
         FlashFrame(0x78, Hex("20 03 00"), kData),
         {kDone},
         RC_OK},
        {"front read, extended addressing",
         [&](CProcessorSOP& o) {
             return read([&](unsigned char* r, unsigned int& l) {
                 return o.FrontSpiFlashOpRead256B(2, 0x120000, 1, true, r, l);
             });
         },
         FlashFrame(0x63, Hex("20 12 01")),
         {page},
         RC_OK},
        {"main ARM 16 KB erase: address bits 8-15 and 0-7",
         [](CProcessorSOP& o) { return o.MainArmFlashOpErase16K(2, 0x4000); },
         FlashFrame(0x70, Hex("20 40 00")),
         {kDone},
         RC_OK},
        {"main ARM write",
         [](CProcessorSOP& o) { return o.MainArmFlashOpWrite(2, 0x0812, kDataBytes, 3); },
         FlashFrame(0x72, Hex("20 08 12"), kData),
         {kDone},
         RC_OK},
        {"main ARM read of block 2",
         [&](CProcessorSOP& o) {
             return read([&](unsigned char* r, unsigned int& l) {
                 return o.MainArmFlashOpRead1024B(2, 0x1000, 2, r, l);
             });
         },
         FlashFrame(0x71, Hex("20 18 00")),
         {block},
         RC_OK},
        {"front ARM 64 KB erase",
         [](CProcessorSOP& o) { return o.FrontArmFlashOpErase64K(2, 0x12345); },
         FlashFrame(0x60, Hex("20 23 45")),
         {kDone},
         RC_OK},
        {"front ARM write",
         [](CProcessorSOP& o) { return o.FrontArmFlashOpWrite(2, 0x1234, kDataBytes, 3); },
         FlashFrame(0x61, Hex("20 12 34"), kData),
         {kDone},
         RC_OK},
        {"front ARM read of block 3",
         [&](CProcessorSOP& o) {
             return read([&](unsigned char* r, unsigned int& l) {
                 return o.FrontArmFlashOpRead1024B(2, 0, 3, r, l);
             });
         },
         FlashFrame(0x62, Hex("20 0C 00")),
         {block},
         RC_OK},
        {"FPGA erase",
         [](CProcessorSOP& o) { return o.LatticeErase64K(2, 0x020000, 1); },
         LatticeFrame(0x32, Hex("02 03 00")),
         {kDone},
         RC_OK},
        {"FPGA write of page 3",
         [](CProcessorSOP& o) { return o.LatticeWrite(2, 0x020000, 3, kDataBytes, 3); },
         LatticeFrame(0x86, Hex("02 02 03"), kData),
         {kDone},
         RC_OK},
        {"FPGA read of page 5",
         [&](CProcessorSOP& o) {
             return read([&](unsigned char* r, unsigned int& l) {
                 return o.LatticeRead(2, 0x010000, 5, r, l);
             });
         },
         LatticeFrame(0x56, Hex("02 01 05")),
         {Hex("00 03") + std::string(256, '\0')},
         RC_OK},
    };
    RunRows(rows);
}

TEST_F(SFamilyFlash, StatusNibbleOfTheAnswerDecides) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto write = [](CProcessorSOP& o) {
        return o.MainSpiFlashOpWrite(2, 0x050000, 7, false, kDataBytes, 3);
    };
    const std::string frame = FlashFrame(0x85, Hex("25 07 00"), kData);
    const std::vector<SRow> rows = {
        {"status 3 in the low nibble is done", write, frame, {Hex("AA 13")}, RC_OK},
        {"another status", write, frame, {Hex("AA 02")}, RC_REPLY_CHECK1},
        {"an answer without a status byte", write, frame, {Hex("AA")}, RC_REPLY_CHECK1},
        {"no answer: the transport's code", write, frame, {}, RC_NO_REPLY},
        {"an unanswered FPGA erase is judged by its missing status",
         [](CProcessorSOP& o) { return o.LatticeErase64K(2, 0, 0); },
         LatticeFrame(0x32, Hex("02 00 00")),
         {},
         RC_REPLY_CHECK1},
        {"an unanswered FPGA write gives the transport's code",
         [](CProcessorSOP& o) { return o.LatticeWrite(2, 0, 0, kDataBytes, 3); },
         LatticeFrame(0x86, Hex("02 00 00"), kData),
         {},
         RC_NO_REPLY},
        {"an FPGA read that is not done",
         [](CProcessorSOP& o) {
             unsigned char r[512];
             unsigned int l = sizeof r;
             return o.LatticeRead(2, 0, 0, r, l);
         },
         LatticeFrame(0x56, Hex("02 00 00")),
         {Hex("00 05")},
         RC_REPLY_CHECK1},
    };
    RunRows(rows);
}

TEST_F(SFamilyFlash, CommandsForAllSendersAreNotAnswered) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::vector<SRow> rows = {
        // Sent without waiting: a wait would end in the no-answer code.
        {"main erase to every sender",
         [](CProcessorSOP& o) { return o.MainSpiFlashOpErase64K(0xFFFFFFFFu, 0x070000, 0, false); },
         FlashFrame(0x23, Hex("F7 00 00")),
         {},
         RC_OK},
        {"main write to sender 255",
         [](CProcessorSOP& o) {
             return o.MainSpiFlashOpWrite(255, 0x050000, 7, false, kDataBytes, 3);
         },
         FlashFrame(0x85, Hex("F5 07 00"), kData),
         {},
         RC_OK},
        {"ARM write to every sender",
         [](CProcessorSOP& o) { return o.MainArmFlashOpWrite(0xFFFFFFFFu, 0x0812, kDataBytes, 3); },
         FlashFrame(0x72, Hex("F0 08 12"), kData),
         {},
         RC_OK},
        {"FPGA write to 0xFFFF",
         [](CProcessorSOP& o) { return o.LatticeWrite(0xFFFF, 0x020000, 3, kDataBytes, 3); },
         LatticeFrame(0x86, Hex("FF 02 03"), kData),
         {},
         RC_OK},
        {"a front read names one sender",
         [](CProcessorSOP& o) {
             unsigned char r[512];
             unsigned int l = sizeof r;
             return o.FrontSpiFlashOpRead256B(0xFFFFFFFFu, 0, 0, false, r, l);
         },
         "",
         {},
         RC_NO_FIELD},
        {"an FPGA read names one sender",
         [](CProcessorSOP& o) {
             unsigned char r[512];
             unsigned int l = sizeof r;
             return o.LatticeRead(255, 0, 0, r, l);
         },
         "",
         {},
         RC_NO_FIELD},
    };
    RunRows(rows);
}

// A play box is one device: its FPGA frames for all wait for its status.
TEST_F(SFamilyFlash, PlayBoxAnswersFpgaFramesForAll) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto write = [](CProcessorSOP& o) {
        return o.LatticeWrite(0xFFFF, 0x020000, 3, kDataBytes, 3);
    };
    const std::string frame = LatticeFrame(0x86, Hex("FF 02 03"), kData);
    const std::vector<SRow> rows = {
        {"done", write, frame, {kDone}, RC_OK},
        {"not done", write, frame, {Hex("AA 01")}, RC_REPLY_CHECK1},
        {"erase not answered",
         [](CProcessorSOP& o) { return o.LatticeErase64K(0xFFFFFFFFu, 0, 0); },
         LatticeFrame(0x32, Hex("FF 00 00")),
         {},
         RC_REPLY_CHECK1},
    };
    RunRows(rows, enCnntUDPCascade, enPrcSubPlayBox);
}

TEST_F(SFamilyFlash, StarNetworkSenderNibbleIsZero) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const unsigned self = Ip("127.0.0.2");
    const std::vector<SRow> rows = {
        {"main write",
         [self](CProcessorSOP& o) {
             return o.MainSpiFlashOpWrite(self, 0x050000, 7, false, kDataBytes, 3);
         },
         FlashFrame(0x85, Hex("05 07 00"), kData),
         {kDone},
         RC_OK},
        {"FPGA write: plain address byte 0",
         [self](CProcessorSOP& o) { return o.LatticeWrite(self, 0x020000, 3, kDataBytes, 3); },
         LatticeFrame(0x86, Hex("00 02 03"), kData),
         {kDone},
         RC_OK},
    };
    RunRows(rows, enCnntUDPStarNet);
}

TEST_F(SFamilyFlash, LastFlashOperationMustBeDoneByTheAskedSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto ask2 = [](CProcessorSOP& o) { return o.GetLastFlashOpResult(2); };
    const std::string query = Hex("AA 44 26") + std::string(259, '\0');
    const std::vector<SRow> cascade = {
        {"done by sender 2", ask2, query, {Hex("AA 23")}, RC_OK},
        {"done by another sender", ask2, query, {Hex("AA 33")}, 0xE0831502u},
        {"not done", ask2, query, {Hex("AA 21")}, 0xE0831502u},
        {"no answer", ask2, query, {}, RC_NO_REPLY},
    };
    RunRows(cascade);
    const unsigned self = Ip("127.0.0.2");
    auto askSelf = [self](CProcessorSOP& o) { return o.GetLastFlashOpResult(self); };
    const std::string starQuery = Hex("AA 44 06") + std::string(259, '\0');
    const std::vector<SRow> star = {
        {"star: 0x03 only", askSelf, starQuery, {Hex("AA 03")}, RC_OK},
        {"star: a sender nibble is refused", askSelf, starQuery, {Hex("AA 23")}, 0xE0831502u},
    };
    RunRows(star, enCnntUDPStarNet);
}

TEST(SFamilyFlashAddress, HelpersAndTheSettingsMap) {
    const struct {
        bool erase;
        unsigned id, base, n;
        bool ext;
        const char* field;
    } cases[] = {
        {true, 2, 0x050000, 2, false, "27 00 00"},  {true, 2, 0x050000, 2, true, "20 07 00"},
        {false, 2, 0x050000, 7, false, "25 07 00"}, {false, 2, 0x050000, 7, true, "20 05 07"},
        {false, 0, 0x12345, 0, true, "00 01 23"},
    };
    for (const auto& c : cases) {
        unsigned char out[3] = {0xEE, 0xEE, 0xEE};
        if (c.erase)
            CProcessorSOP::GetSpiFlashEraseAddr(c.id, c.base, c.n, c.ext, out, 3);
        else
            CProcessorSOP::GetSpiFlashReadWriteAddr(c.id, c.base, c.n, c.ext, out, 3);
        EXPECT_EQ(ToHex(std::string(reinterpret_cast<char*>(out), 3)), c.field) << c.field;
    }
    unsigned char small[2] = {0xEE, 0xEE};
    CProcessorSOP::GetSpiFlashEraseAddr(2, 0, 0, false, small, 2);
    CProcessorSOP::GetSpiFlashReadWriteAddr(2, 0, 0, false, nullptr, 3);
    EXPECT_EQ(small[0], 0xEE);
    EXPECT_EQ(small[1], 0xEE);

    const struct {
        int kind;
        unsigned address, size;
    } map[] = {{1, 0x050000, 0x10000}, {8, 0x070000, 256}, {9, 0x030000, 7}};
    for (const auto& m : map) {
        unsigned address = 0, size = 0;
        CProcessorSOP::GetFlashAddressAndOpType(m.kind, address, size);
        EXPECT_EQ(address, m.address) << m.kind;
        EXPECT_EQ(size, m.size) << m.kind;
    }
}

struct SBulkCase {
    const char* what;
    std::vector<std::pair<std::string, std::vector<std::string>>> script;
    uint32_t rc;
};

void RunScript(const SBulkCase& c, const std::function<uint32_t(CProcessorSOP&)>& call) {
    SCOPED_TRACE(c.what);
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    for (const auto& e : c.script) sim.ExpectUdp(e.first, e.second);
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    EXPECT_EQ(call(*s.Op()), c.rc);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    EXPECT_TRUE(sim.Unexpected().empty()) << (sim.Unexpected().empty() ? "" : sim.Unexpected()[0]);
}

TEST_F(SFamilyFlash, BulkReadsCopyEachChunkFromReplyByteTwo) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string first = Pattern(256, 0x00);
    const std::string second = Pattern(256, 0x80);
    const struct {
        const char* what;
        int kind;  // 0 SPI, 1 ARM, 2 FPGA
        bool front;
        uint32_t length;
        std::vector<std::pair<std::string, std::vector<std::string>>> script;
        uint32_t rc;
        std::string data;  // what lands in the buffer
    } cases[] = {
        {"SPI, 300 bytes in two chunks of 256 and 44",
         0,
         false,
         300,
         {{FlashFrame(0x55, Hex("25 00 00")), {kDone + first}},
          {FlashFrame(0x55, Hex("25 01 00")), {kDone + second}}},
         RC_OK,
         first + second.substr(0, 44)},
        {"front SPI",
         0,
         true,
         10,
         {{FlashFrame(0x63, Hex("25 00 00")), {kDone + first}}},
         RC_OK,
         first.substr(0, 10)},
        {"ARM, 1500 bytes in chunks of 1024",
         1,
         false,
         1500,
         {{FlashFrame(0x71, Hex("20 00 00")), {kDone + Pattern(1024, 1)}},
          {FlashFrame(0x71, Hex("20 04 00")), {kDone + Pattern(1024, 2)}}},
         RC_OK,
         Pattern(1024, 1) + Pattern(476, 2)},
        {"front ARM",
         1,
         true,
         4,
         {{FlashFrame(0x62, Hex("20 00 00")), {kDone + Pattern(1024, 9)}}},
         RC_OK,
         Pattern(4, 9)},
        {"FPGA",
         2,
         false,
         256,
         {{LatticeFrame(0x56, Hex("02 05 00")), {Hex("00 03") + second}}},
         RC_OK,
         second},
        {"a length of 0 reads nothing", 0, false, 0, {}, RC_GENERAL_FAILURE, ""},
        {"a short answer is not read past its end",
         0,
         false,
         300,
         {{FlashFrame(0x55, Hex("25 00 00")), {kDone + first}},
          {FlashFrame(0x55, Hex("25 01 00")), {kDone + second.substr(0, 10)}}},
         RC_REPLY_CHECK3,
         first},
        {"the first failing read ends it",
         0,
         false,
         600,
         {{FlashFrame(0x55, Hex("25 00 00")), {kDone + first}},
          {FlashFrame(0x55, Hex("25 01 00")), {Hex("AA 04") + second}}},
         RC_REPLY_CHECK1,
         first},
    };
    const size_t kBuffer = 1600;  // beyond every length read here
    for (const auto& c : cases) {
        std::string buffer(kBuffer, char(0xEE));
        SSReadFlash p;
        p.address = c.kind == 1 ? 0 : 0x050000;
        p.pBuffer = reinterpret_cast<uint8_t*>(&buffer[0]);
        p.length = c.length;
        p.bFront = c.front;
        RunScript({c.what, c.script, c.rc}, [&](CProcessorSOP& o) {
            return c.kind == 0   ? o.DoReadSPIFlash256B(2, p)
                   : c.kind == 1 ? o.DoReadARMFlash1K(2, p)
                                 : o.DoReadFPGAFlash(2, p);
        });
        EXPECT_EQ(ToHex(buffer.substr(0, c.data.size())), ToHex(c.data)) << c.what;
        EXPECT_EQ(buffer.substr(c.data.size()), std::string(kBuffer - c.data.size(), char(0xEE)))
            << c.what << ": nothing beyond";
    }
    SSReadFlash none;
    none.length = 1;
    RunScript({"a null buffer is refused", {}, RC_NULL_OUTPUT},
              [&](CProcessorSOP& o) { return o.DoReadSPIFlash256B(2, none); });
}

TEST_F(SFamilyFlash, ImageWrittenAfterItsSectorsAreErased) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Pattern(300, 7);
    const std::string erase = FlashFrame(0x23, Hex("25 00 00"));
    const std::string page0 = FlashFrame(0x85, Hex("25 00 00"), image.substr(0, 256));
    const std::string page1 = FlashFrame(0x85, Hex("25 01 00"), image.substr(256));
    const struct {
        SBulkCase c;
        const unsigned char* data;
        unsigned length;
    } cases[] = {
        {{"one sector, two pages", {{erase, {kDone}}, {page0, {kDone}}, {page1, {kDone}}}, RC_OK},
         reinterpret_cast<const unsigned char*>(image.data()),
         300},
        {{"a failed erase writes nothing", {{erase, {Hex("AA 00")}}}, RC_REPLY_CHECK1},
         reinterpret_cast<const unsigned char*>(image.data()),
         300},
        {{"a length of 0 sends nothing", {}, RC_OK},
         reinterpret_cast<const unsigned char*>(image.data()),
         0},
        // Nothing is erased for an image that is not there.
        {{"no data", {}, RC_CANNOT_SERVE}, nullptr, 300},
    };
    for (const auto& k : cases)
        RunScript(k.c, [&](CProcessorSOP& o) {
            return o.WriteSendingFlash(0x050000, k.data, k.length, 2);
        });
}

TEST_F(SFamilyFlash, FourKilobyteWriteErasesThenWritesWholePages) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Pattern(300, 0x40);
    SSWriteFlash p;
    p.address = 0x050000;
    p.pData = reinterpret_cast<const uint8_t*>(image.data());
    p.length = 300;
    CDeviceManager::getInstance()->SetCurrentProgressValue(enTfFlashTransfer, 0.0f);
    const auto start = std::chrono::steady_clock::now();
    RunScript({"one erase, two pages, the last padded with zeros",
               {{FlashFrame(0xED, Hex("25 00 00")), {kDone}},
                {FlashFrame(0x85, Hex("25 00 00"), image.substr(0, 256)), {kDone}},
                {FlashFrame(0x85, Hex("25 01 00"), image.substr(256)), {kDone}}},
               RC_OK},
              [&](CProcessorSOP& o) { return o.DoWriteSPIFlash4K(2, p); });
    // 2 s after the erase and 200 ms after each page belong to the protocol.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2400));
    EXPECT_NEAR(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfFlashTransfer),
                2.0f / 3.0f, 1e-6);

    // 4097 bytes: two 4 KB erases (of consecutive sectors, as the erase
    // names only the sector), then 17 pages.
    const std::string big = Pattern(4097, 0x11);
    SSWriteFlash two = p;
    two.pData = reinterpret_cast<const uint8_t*>(big.data());
    two.length = 4097;
    SBulkCase twoErases{"4097 bytes: two erases, 17 pages",
                        {{FlashFrame(0xED, Hex("25 00 00")), {kDone}},
                         {FlashFrame(0xED, Hex("26 00 00")), {kDone}}},
                        RC_OK};
    for (unsigned j = 0; j < 17; ++j) {
        std::string page = big.substr(j * 256, 256);
        page.resize(256, '\0');
        twoErases.script.push_back({FlashFrame(0x85, Hex("25") + char(j) + '\0', page), {kDone}});
    }
    RunScript(twoErases, [&](CProcessorSOP& o) { return o.DoWriteSPIFlash4K(2, two); });
    EXPECT_NEAR(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfFlashTransfer),
                18.0f / 19.0f, 1e-6);

    SSWriteFlash empty = p;
    empty.length = 0;
    RunScript({"a length of 0", {}, RC_GENERAL_FAILURE},
              [&](CProcessorSOP& o) { return o.DoWriteSPIFlash4K(2, empty); });
    SSWriteFlash none = p;
    none.pData = nullptr;
    RunScript({"no data: nothing is erased", {}, RC_CANNOT_SERVE},
              [&](CProcessorSOP& o) { return o.DoWriteSPIFlash4K(2, none); });
}

// The factory reset of sender 1 (nibble 0x10): the EDID page, the test-mode
// block, the basic settings, and the settings sent between them.
struct SResetScript {
    std::vector<std::pair<std::string, std::vector<std::string>>> steps;
    size_t edidWrite = 0;  // index of the EDID page write, matched by its head
};

SResetScript ResetScript(bool fourPorts) {
    const std::string answer = Hex("99 03");
    const std::string test = WithSum(Hex("99 10 00 0B 03 00 00 00 FF FF FF"));
    std::string page0(200, '\0');
    Put(page0, 0, Hex("06 33"));
    Put(page0, 7, Hex("3C"));  // 60 Hz
    Put(page0, 13, Hex("01"));
    Put(page0, 37, Hex("01"));  // no optical fibre
    std::vector<std::string> rects =
        fourPorts ? std::vector<std::string>{Hex("00 00 40 01 00 00 80 07"),
                                             Hex("40 01 40 01 00 00 80 07"),
                                             Hex("80 02 40 01 00 00 80 07"),
                                             Hex("C0 03 78 00 00 00 80 07")}
                  : std::vector<std::string>{Hex("00 00 00 02 00 00 00 05"),
                                             Hex("00 02 00 02 00 00 00 05"), "", ""};
    Put(page0, 16, rects[0]);
    const std::string edidHead = Hex("AA 85 17 00 00") +
                                 (fourPorts ? Hex("01 07 80 04 38") : Hex("01 05 00 04 00")) +
                                 std::string(123, '\0') + Hex("00 FF FF FF FF FF FF 00");
    SResetScript s;
    s.steps = {
        {FlashFrame(0x23, Hex("17 00 00")), {kDone}},
        {edidHead, {kDone}},
        {test, {answer}},
        {FlashFrame(0x23, Hex("13 00 00")), {kDone}},
        {FlashFrame(0x85, Hex("13 00 00"), Hex("FF FF FF FF FF 19 64")), {kDone}},
        {test, {answer}},
        {Frame98(0x01, 0x80, 0x02, Bitmap({1}), Hex("FF")), {}},
        {Frame98(0x01, 0x81, 0x02, Bitmap({1}), Hex("FF FF FF FF 19 64")), {}},
        {Frame98(0x01, 0x15, 0x02, Bitmap({1}), std::string(21, '\0')), {}},
        {Frame98(0x01, 0x83, 0x02, Bitmap({1}),
                 Hex("00 00 00 00 00 00 00 80 3F 00 00 00 00 00 00 80 3F")),
         {}},
        {Hex("84 11 22 33 44 00 10 00"), {}},
        {Hex("81 11 22 33 44 01 10 00"), {}},
        {FlashFrame(0x23, Hex("15 00 00")), {kDone}},
        {FlashFrame(0x85, Hex("15 00 00"), page0), {kDone}},
        {FlashFrame(0x85, Hex("15 04 00"), rects[1]), {kDone}},
        {FlashFrame(0x85, Hex("15 05 00"), rects[2]), {kDone}},
        {FlashFrame(0x85, Hex("15 06 00"), rects[3]), {kDone}},
        {FlashFrame(0x85, Hex("15 07 00")), {kDone}},
        {FlashFrame(0x55, Hex("16 00 00")), {kDone + std::string(256, '\0')}},
    };
    s.edidWrite = 1;
    return s;
}

TEST_F(SFamilyFlash, FactoryResetRewritesTheSettingsBlocks) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Only exactly four ports give the larger screen.
    for (int ports : {4, 2, 8}) {
        const bool four = ports == 4;
        SCOPED_TRACE(std::to_string(ports) + " ports");
        const SResetScript script = ResetScript(four);
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        for (size_t i = 0; i < script.steps.size(); ++i)
            sim.ExpectUdp(script.steps[i].first, script.steps[i].second, i == script.edidWrite);
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SSSet s(enCnntUDPCascade, {&link});
        s.AddSender(1, ports);
        SResetFactory p;
        EXPECT_EQ(s.Op()->ResetFactoryByFlashOp(1, p), RC_OK);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty())
            << (sim.Unexpected().empty() ? "" : sim.Unexpected()[0]);

        // The EDID page: a whole frame with its sum, the block a valid EDID
        // base block whose first detailed timing is the screen.
        const auto received = sim.Received();
        ASSERT_GT(received.size(), script.edidWrite);
        const std::string f = received[script.edidWrite].bytes;
        ASSERT_EQ(f.size(), 262u);
        EXPECT_EQ(WithSum(f.substr(0, 261)), f);
        const std::string edid = f.substr(5 + 128, 128);
        unsigned sum = 0;
        for (char c : edid) sum += static_cast<unsigned char>(c);
        EXPECT_EQ(sum % 256, 0u) << "EDID checksum";
        const unsigned w = Byte(edid, 56) | ((Byte(edid, 58) >> 4) << 8);
        const unsigned h = Byte(edid, 59) | ((Byte(edid, 61) >> 4) << 8);
        EXPECT_EQ(w, four ? 1920u : 1280u);
        EXPECT_EQ(h, four ? 1080u : 1024u);
    }
}

// A block of the reset that cannot be written ends it with that block's
// code; nothing after it is sent.
TEST_F(SFamilyFlash, FactoryResetReportsTheFirstFailingWrite) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const SResetScript full = ResetScript(true);
    const struct {
        const char* what;
        size_t failAt;
        std::vector<std::string> reply;
        uint32_t rc;
    } cases[] = {
        {"EDID erase not done", 0, {Hex("AA 01")}, RC_REPLY_CHECK1},
        {"EDID page write unanswered", 1, {}, RC_NO_REPLY},
        {"test-mode erase not done", 3, {Hex("AA 02")}, RC_REPLY_CHECK1},
        {"test-mode block write not done", 4, {Hex("AA 00")}, RC_REPLY_CHECK1},
        {"basic settings not confirmed", 18, {Hex("AA 01")}, RC_REPLY_CHECK1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        for (size_t i = 0; i <= c.failAt; ++i)
            sim.ExpectUdp(full.steps[i].first, i == c.failAt ? c.reply : full.steps[i].second,
                          i == full.edidWrite);
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SSSet s(enCnntUDPCascade, {&link});
        s.AddSender(1, 4);
        SResetFactory p;
        EXPECT_EQ(s.Op()->ResetFactoryByFlashOp(1, p), c.rc);
        // Every frame sent so far has been handled, unexpected ones too.
        EXPECT_TRUE(sim.Sync());
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty())
            << (sim.Unexpected().empty() ? "" : sim.Unexpected()[0]);
    }
}

TEST_F(SFamilyFlash, FactoryResetOfAnUnknownSenderSendsNothing) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    s.AddSender(0, 4);
    SResetFactory p;
    EXPECT_EQ(s.Op()->ResetFactoryByFlashOp(1, p), RC_NO_OBJECT);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(sim.Received().empty());
}

}  // namespace
