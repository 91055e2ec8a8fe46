// The basic-parameter writer: its addressing, progress, the real-time packs
// (full and by mask) in their order with their kinds and lengths, the time
// estimates, and the packets it sends over a loopback link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BasicParamSendAndWriter.h"
#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "EngineFixture.h"
#include "FakeDeviceObjects.h"
#include "HWParamRcvGeneral.h"
#include "RCVMultiModuleDataManager.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SendControl.h"
#include "SendAndSaveRcvParam.h"
#include "SenderLinkFixture.h"
#include "SocketPlatform.h"
#include "TestEnv.h"
#include "XmSerialChipData.h"

namespace {

using fenxtest::Hex;

// Lifts inherited members to public with using-declarations, so a case can set image buffers,
// index list, clock and sleep directly and call ApplyAddress alone. The constructors are inherited
// too: nullptr gives a writer without a device, which is enough for building packs and estimates,
// while the link tests pass op.
class CTestWriter : public CBasicParamSendAndWriter {
public:
    using CBasicParamSendAndWriter::ApplyAddress;
    using CBasicParamSendAndWriter::CBasicParamSendAndWriter;
    using CBasicParamSendAndWriter::m_elapsedTime;
    using CBasicParamSendAndWriter::m_nowMs;
    using CBasicParamSendAndWriter::m_opKind;
    using CBasicParamSendAndWriter::m_packets;
    using CBasicParamSendAndWriter::m_pGammaCaliBuf;
    using CBasicParamSendAndWriter::m_pGammaTableBuf;
    using CBasicParamSendAndWriter::m_portIndex;
    using CBasicParamSendAndWriter::m_pParamBackupExOneBuf;
    using CBasicParamSendAndWriter::m_pParamBackupExTwoBuf;
    using CBasicParamSendAndWriter::m_pRcvGeneral;
    using CBasicParamSendAndWriter::m_pRcvParamBuf;
    using CBasicParamSendAndWriter::m_pRouteTableExBuf;
    using CBasicParamSendAndWriter::m_pWatcher;
    using CBasicParamSendAndWriter::m_rcvIndexList;
    using CBasicParamSendAndWriter::m_senderIndex;
    using CBasicParamSendAndWriter::m_sleep;
    using CBasicParamSendAndWriter::m_totalTime;
};

// A view of one packet, not a copy: bytes points into the CSendControl's own buffer, so an SPacket
// must not be used after Free has deleted the list it came from.
struct SPacket {
    uint8_t kind;
    unsigned length;
    uint32_t sender;
    uint8_t port;
    const uint8_t* bytes;
};

std::vector<SPacket> Packets(const std::vector<CSendControl*>& list) {
    std::vector<SPacket> v;
    // The first 12 bytes of a packet's buffer are not part of what the tests compare. Kind is the
    // byte at offset 12, and length is the buffer length less 12, so a 272-byte buffer is reported
    // as 260.
    for (CSendControl* c : list)
        v.push_back({c->GetBufAddress()[12], c->GetBufferLen() - 12, c->m_nSenderIndex, c->m_nPort,
                     c->GetBufAddress() + 12});
    return v;
}

// Kinds in list order, runs folded: "05x1 10x1 03x4".
std::string Runs(const std::vector<CSendControl*>& list) {
    std::string s;
    uint8_t last = 0;
    int run = 0;
    char buf[16];
    // Writes the run collected so far and does nothing while run is 0, which covers both the first
    // packet and an empty list. The longest text, two hex digits, 'x', ten digits, a space and the
    // terminator, takes 15 of the 16 bytes.
    auto flush = [&] {
        if (!run) return;
        std::snprintf(buf, sizeof buf, "%02Xx%d ", last, run);
        s += buf;
    };
    for (const SPacket& p : Packets(list)) {
        if (run && p.kind == last) {
            ++run;
            continue;
        }
        flush();
        last = p.kind;
        run = 1;
    }
    // The last run has no following kind to trigger its flush, so it is written here.
    flush();
    // Drops the space after the last run. A search such as " 17x1 " with a space on both sides
    // therefore also proves that another run comes before it and after it.
    if (!s.empty()) s.pop_back();
    return s;
}

// Counts the kind over the whole list, so packets of one kind are added up even when they are not
// adjacent; Runs would show them as separate runs.
int CountKind(const std::vector<CSendControl*>& list, uint8_t kind) {
    int n = 0;
    for (const SPacket& p : Packets(list)) n += p.kind == kind;
    return n;
}

// The pack builders leave the packets to the caller, so the tests delete them here. Clearing the
// list as well lets it be passed to another build without dangling pointers.
void Free(std::vector<CSendControl*>& list) {
    for (CSendControl* c : list) delete c;
    list.clear();
}

// Page count of a flash image: the last 16-bit entry of its directory.
template <class T>
void SetPages(T* image, unsigned offset, uint16_t pages) {
    // Going through a byte pointer makes offset a byte count whatever T is. The value is stored
    // low byte first: 48 pages become 30 00, 0x1FF becomes FF 01.
    auto* p = reinterpret_cast<uint8_t*>(image) + offset;
    p[0] = uint8_t(pages);
    p[1] = uint8_t(pages >> 8);
}

// Lengths of the main image's thirteen segments (offsets do not matter).
void SetSegments(SRcvParamBufForSPIFlash* image, const std::vector<uint16_t>& lengths) {
    // Directory entries are four bytes apart and the length is the 16 bits at 65538 + 4 * i, so
    // segment 0 is written at 65538 and segment 12 at 65586. The other two bytes of an entry stay
    // as they were.
    for (size_t i = 0; i < lengths.size(); ++i)
        SetPages(image, unsigned(65538 + 4 * i), lengths[i]);
}

// Gives each test a new configuration g and a writer w without a device. Cases that need card
// records or a link use WriterLinkTest instead.
struct WriterTest : fenxtest::CEngineFixture {
    CHWParamRcvGeneral g;
    CTestWriter w{nullptr};
    void TearDown() override {
        // m_customID is static and outlives the test. ItemEstimates sets it to 25, which changes
        // the EEPROM extension time, so it is put back here, where it also happens after a failed
        // assertion.
        CHWParamRcvGeneral::m_customID = 0;
        fenxtest::CEngineFixture::TearDown();
    }
};

// ---- addressing --------------------------------------------------------------

TEST_F(WriterTest, AddressingRule) {
    // Three receivers with a count of 2 in the cases: the stored list {3, 5} shows that count
    // limits the copy and the 9 is left out.
    const int32_t rcvs[] = {3, 5, 9};
    struct {
        const char* name;
        uint32_t sender;
        uint8_t port;
        const int32_t* array;
        int32_t count;
        uint32_t rc;
        std::vector<int32_t> list;
        uint32_t storedSender;
        uint8_t storedPort;
    } const cases[] = {
        {"every sender ignores the array",
         0xFFFFFFFF,
         1,
         rcvs,
         2,
         RC_OK,
         {0xFFFF},
         0xFFFFFFFF,
         255},
        {"every port", 2, 255, rcvs, 2, RC_OK, {0xFFFF}, 2, 255},
        {"named receivers", 2, 1, rcvs, 2, RC_OK, {3, 5}, 2, 1},
        {"no array leaves the list", 2, 1, nullptr, 3, RC_OK, {}, 2, 1},
        {"count 0 stores nothing", 2, 1, rcvs, 0, RC_NULL_OUTPUT, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new writer for each case, so that the list, sender and port left at their initial
        // values in "count 0 stores nothing" cannot come from an earlier case.
        CTestWriter fresh(nullptr);
        EXPECT_EQ(fresh.ApplyAddress(c.sender, c.port, c.array, c.count, false), c.rc);
        EXPECT_EQ(fresh.m_rcvIndexList, c.list);
        EXPECT_EQ(fresh.m_senderIndex, c.storedSender);
        EXPECT_EQ(fresh.m_portIndex, c.storedPort);
    }
    // A missing configuration is refused even for a broadcast address, which needs no receiver
    // array. The last call has a configuration, but names a sender and port with a count of 0, so
    // the addressing rule refuses it with the same code.
    EXPECT_EQ(w.SendOrSave(nullptr, nullptr, 0xFFFFFFFF, 255, nullptr, 0, false), RC_NULL_OUTPUT);
    EXPECT_EQ(w.SendOrSaveEx(nullptr, 1, 0xFFFFFFFF, 255, nullptr, 0), RC_NULL_OUTPUT);
    EXPECT_EQ(w.SendOrSaveEx(&g, 1, 2, 1, rcvs, 0), RC_NULL_OUTPUT);
}

// ---- progress ------------------------------------------------------------------

// The 120 ms window runs on the writer's clock, so no expectation depends on
// how fast the machine is.
TEST_F(WriterTest, ProgressWithinTheWatchersRange) {
    CDeviceManager* m = CDeviceManager::getInstance();
    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 40;
    watcher.rangeEnd = 80;
    w.m_pWatcher = &watcher;
    uint64_t now = 5000;
    // The clock reads now by reference, so adding to now moves the writer's time forward without
    // waiting.
    w.m_nowMs = [&now] { return now; };
    auto value = [&] { return m->GetCurrentProgressValue(enTfBasicParam); };

    // Seeds a value that the later steps do not produce, so an unwanted publish would show. With a
    // total time of 0 even a forced call leaves it alone.
    m->SetCurrentProgressValue(enTfBasicParam, 0.25f);
    w.m_totalTime = 0.0f;
    w.NotifyProgress(true);
    EXPECT_FLOAT_EQ(value(), 0.25f) << "no estimate, nothing published";

    // Half of the estimate done places the bar halfway through the watcher's range: 40 + 0.5 * (80
    // - 40) = 60, published as 0.6.
    w.m_totalTime = 1000.0f;
    w.m_elapsedTime = 500.0f;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(value(), 0.6f);
    // The full estimate would give 0.8, but the clock stands at 5120, exactly 120 ms after the
    // last publish, and the window must be exceeded, not just reached.
    w.m_elapsedTime = 1000.0f;
    now += 120;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(value(), 0.6f) << "120 ms after the last value, the window is still open";
    now += 1;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(value(), 0.8f) << "121 ms after it";
    // A quarter of the estimate maps to 40 + 0.25 * 40 = 50. The unforced call is held back
    // because the window restarted at 5121; the forced one ignores the window and also moves the
    // bar backwards.
    w.m_elapsedTime = 250.0f;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(value(), 0.8f) << "the window starts again at the value just published";
    w.NotifyProgress(true);
    EXPECT_FLOAT_EQ(value(), 0.5f) << "forced";
    // Three times the estimate would land at 40 + 3 * 60 = 220, that is 2.2, without a limit.
    w.m_elapsedTime = 3000.0f;
    watcher.rangeEnd = 100;
    w.NotifyProgress(true);
    EXPECT_FLOAT_EQ(value(), 1.0f) << "clamped";
}

// ---- real-time packs -------------------------------------------------------------

TEST_F(WriterTest, PlainConfigurationPacksInOrder) {
    std::vector<CSendControl*> list;
    ASSERT_EQ(w.GetParamPacksBasic(&g, list, 2, 3, false), RC_OK);
    const std::vector<SPacket> v = Packets(list);
    // Fatal, because v[1] is read further down.
    ASSERT_GE(v.size(), 9u);
    // Kind and length of each pack kind.
    const std::map<uint8_t, unsigned> lengths = {
        {0x05, 260},  {0x10, 1028}, {0x03, 772}, {0x1F, 1036}, {0x32, 1036},
        {0x76, 1159}, {0x17, 773},  {0x37, 789}, {0x1B, 270},  {0x18, 1028}};
    for (const SPacket& p : v) {
        // The kind is checked before lengths.at, which throws for a key that is not in the map.
        ASSERT_TRUE(lengths.count(p.kind)) << int(p.kind);
        EXPECT_EQ(p.length, lengths.at(p.kind)) << int(p.kind);
        EXPECT_EQ(p.sender, 2u);
        EXPECT_EQ(p.port, 3);
    }
    // basic, void point, pixel order, 2 void-line and 4 anti-void-line packs
    // (no large load), one 8-bit gamma pack, the single scan pack of a chip
    // with high refresh, module positions, routes, EEPROM.
    ASSERT_TRUE(g.IsHighRefreshValid());
    const std::string runs = Runs(list);
    // The number of pixel-order packs is left open: the head stops at "03x" and the next search
    // starts at the void-line runs.
    const std::string head = "05x1 10x1 03x";
    ASSERT_EQ(runs.substr(0, head.size()), head) << runs;
    EXPECT_NE(runs.find(" 1Fx2 32x4 76x1 18x1 17x1 "), std::string::npos) << runs;
    // The text after the last space is the final run, so the EEPROM packs must close the list,
    // whatever their number.
    EXPECT_EQ(runs.substr(runs.rfind(' ') + 1, 3), "1Bx") << runs;
    // The void-point pack of mode 0 is zero but for its kind.
    EXPECT_EQ(std::count(v[1].bytes + 1, v[1].bytes + 1028, 0), 1027);
    // The packs with a receiver field address every card.
    for (const SPacket& p : v)
        if (p.kind == 0x17 || p.kind == 0x1B) {
            // Bytes 3 and 4 hold the receiver index, high byte first, the same place BlockWrite
            // fills; 0xFFFF stands for every card although the call named sender 2 and port 3.
            EXPECT_EQ(p.bytes[3], 0xFF);
            EXPECT_EQ(p.bytes[4], 0xFF);
        }
    Free(list);
}

TEST_F(WriterTest, GammaGroupsFollowSourceDepthAndSwitches) {
    // The expected counts are written as one addend per gamma table. HDR adds a second table of
    // the same size, so 12-bit gives 57 + 57, and an 8-bit source with both switches gives 1 + 1 +
    // 1. Chip type 26 needs three packs for a table even at 8 bits, hence 3 + 3.
    struct {
        const char* name;
        uint8_t source;
        uint8_t hdr, hlg;
        uint16_t chip;
        int gammaPacks;
    } const cases[] = {
        {"8-bit", 0, 0, 0, 0, 1},
        {"12-bit with HDR", 4, 1, 0, 0, 57 + 57},
        {"10-bit with HDR", 2, 1, 0, 0, 9 + 9},
        {"8-bit with HDR and HLG", 0, 1, 1, 0, 3},
        {"8-bit SCL8080 with HLG", 0, 0, 1, 26, 3 + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHWParamRcvGeneral cfg;
        cfg.m_videoDepthCode = c.source;
        // The hdr column goes into m_hdrByte and the hlg column into m_hdrSwitch; the two switch
        // on separate tables.
        cfg.m_hdrByte = c.hdr;
        cfg.m_hdrSwitch = c.hlg;
        cfg.SetChipType(c.chip);
        std::vector<CSendControl*> list;
        ASSERT_EQ(w.GetParamPacksBasic(&cfg, list, 0xFFFFFFFF, 255, false), RC_OK);
        EXPECT_EQ(CountKind(list, 0x76), c.gammaPacks);
        Free(list);
    }
}

TEST_F(WriterTest, GammaCalibrationAndDefaultAreaPacks) {
    // With the switch on, the full build puts the two calibration kinds, six packs each, between
    // the anti-void-line packs and the gamma pack.
    g.SetGammaCalibrationEnable(true);
    std::vector<CSendControl*> list;
    // The last argument asks for the default area pack, kind 02, which
    // PlainConfigurationPacksInOrder builds without.
    ASSERT_EQ(w.GetParamPacksBasic(&g, list, 0xFFFFFFFF, 255, true), RC_OK);
    const std::string runs = Runs(list);
    EXPECT_NE(runs.find(" 32x4 7Bx6 7Fx6 76x1 "), std::string::npos) << runs;
    EXPECT_NE(runs.find(" 02x1 17x1 "), std::string::npos) << "area pack before positions";
    Free(list);

    ASSERT_EQ(w.GetParamPacksLayoutDefault(384, 192, list, 7, 4), RC_OK);
    ASSERT_EQ(list.size(), 1u);
    const SPacket p = Packets(list)[0];
    // 4 head bytes and 128 entries of 10 bytes: 4 + 1280 = 1284.
    EXPECT_EQ(p.length, 1284u);
    EXPECT_EQ(p.kind, 0x02);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.bytes + 1), 3), Hex("00 00 00"));
    // Width and height sit big-endian in bytes 4 to 7 of an entry: 384 is 01 80 and 192 is 00 C0.
    // The same entry is repeated in all 128 places.
    const std::string entry = Hex("00 00 00 00 01 80 00 C0 00 00");
    for (int k = 0; k < 128; ++k)
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.bytes + 4 + 10 * k), 10), entry) << k;
    EXPECT_EQ(p.sender, 7u);
    EXPECT_EQ(p.port, 4);
    Free(list);
}

// The masked build takes its items from the bits alone. 0x4000 gives the calibration packs
// although the switch is off, which the full build would obey. 0x8000 belongs to the block that
// SendOrSaveEx writes apart from the packs, so the builder returns an empty list for it, and the
// bits from 0x40000 up are ignored without an error.
TEST_F(WriterTest, MaskedPacks) {
    struct {
        const char* name;
        uint32_t mask;
        bool gammaCalibration;
        std::string runs;  // exact, or a prefix ending in 'x'
    } const cases[] = {
        {"nothing", 0, false, ""},
        {"gamma alone, 8-bit", 0x8, false, "76x1"},
        {"calibration without the switch", 0x4000, false, "7Bx6 7Fx6"},
        {"basic and void point", 0x3, false, "05x1 10x1"},
        {"void lines", 0x800, false, "1Fx2 32x4"},
        {"current block alone builds nothing", 0x8000, false, ""},
        {"unknown bits", 0xFFFC0000, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // g is shared by all cases, so the switch is set again for each one.
        g.SetGammaCalibrationEnable(c.gammaCalibration);
        std::vector<CSendControl*> list;
        ASSERT_EQ(w.GetParamPacksBasicEx(&g, list, 0xFFFFFFFF, 255, c.mask), RC_OK);
        EXPECT_EQ(Runs(list), c.runs);
        Free(list);
    }
    // Routes come right after the pixel order; positions and EEPROM packs
    // before the chip packs.
    std::vector<CSendControl*> list;
    ASSERT_EQ(w.GetParamPacksBasicEx(&g, list, 0xFFFFFFFF, 255, 0x20000 | 0x40 | 0x20 | 0x8 | 0x4),
              RC_OK);
    const std::string runs = Runs(list);
    // Positions in the folded text stand for the build order. A missing run gives npos, the
    // largest size_t, so a missing gamma or positions run fails the comparisons below without a
    // check of its own.
    const size_t pixels = runs.find("03x"), routes = runs.find("37x"), gamma = runs.find("76x1"),
                 pos = runs.find("17x1"), eeprom = runs.find("1Bx");
    ASSERT_NE(pixels, std::string::npos) << runs;
    ASSERT_NE(eeprom, std::string::npos) << runs;
    EXPECT_EQ(pixels, 0u) << runs;
    // Whether there are route packs depends on the configuration, and npos would fail the
    // comparison, so their order is checked when they exist.
    if (routes != std::string::npos) {
        EXPECT_LT(routes, gamma) << runs;
    }
    EXPECT_LT(gamma, pos) << runs;
    EXPECT_LT(pos, eeprom) << runs;
    Free(list);
}

// A failing getter ends the build with its code; what came before stays.
TEST_F(WriterTest, FailingGetterEndsTheBuild) {
    // Packs built before the failing item remain in the list, so a caller must delete them after
    // an error code too. An unknown void-point mode, for example, leaves the basic pack behind.
    struct {
        const char* name;
        uint32_t voidMode;
        bool noMultiModule;
        bool masked;
        uint32_t rc;
        std::string runs;  // "..." at the end: only the start is fixed
    } const cases[] = {
        {"unknown void-point mode", 3, false, false, RC_GENERAL_FAILURE, "05x1"},
        {"unknown void-point mode, masked", 3, false, true, RC_GENERAL_FAILURE, "05x1"},
        {"no multi-module owner", 0, true, false, RC_BAD_ARGUMENT, "05x1 10x1 03x..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHWParamRcvGeneral cfg;
        cfg.m_voidPointMode = c.voidMode;
        if (c.noMultiModule) {
            delete cfg.m_pMultiModule;
            // Cleared after the delete, so that the build sees a missing owner and not a dangling
            // pointer.
            cfg.m_pMultiModule = nullptr;
        }
        std::vector<CSendControl*> list;
        const uint32_t rc = c.masked ? w.GetParamPacksBasicEx(&cfg, list, 1, 1, 0x3 | 0x40)
                                     : w.GetParamPacksBasic(&cfg, list, 1, 1, false);
        EXPECT_EQ(rc, c.rc);
        const std::string runs = Runs(list);
        // The last three characters are only a marker and are cut off before comparing. For "05x1
        // 10x1 03x..." the start "05x1 10x1 03x" must match, since the number of pixel-order packs
        // is not fixed here.
        if (c.runs.size() > 3 && c.runs.substr(c.runs.size() - 3) == "...") {
            EXPECT_EQ(runs.substr(0, c.runs.size() - 3), c.runs.substr(0, c.runs.size() - 3));
            // Shows where the build stopped: the module positions were still added, the EEPROM
            // packs that would close the list were not.
            EXPECT_EQ(CountKind(list, 0x1B), 0) << runs;
            EXPECT_EQ(runs.substr(runs.size() - 4), "17x1") << runs;
        } else {
            EXPECT_EQ(runs, c.runs);
        }
        Free(list);
    }
}

// Chip families that add packs of their own: the two-piece scan table takes
// as many pieces as its getter reports (FM6128 two, D8027 one), and the
// XM11202G register list of 341 registers (1023 bytes) goes in two packs
// after the scan table, before the module positions. The chip packs keep a
// packet's default address, sender 0 and every port, in the full and the
// masked build; the rest are addressed as the call is.
TEST_F(WriterTest, ChipFamilyPacks) {
    // A scanPieces of -1 marks a chip without this scan-table check; its family is recognised by
    // the register packs of kind 1C.
    struct {
        const char* name;
        uint16_t chip;
        int scanPieces;
        const char* runs;
    } const cases[] = {
        {"FM6128", 120, 2, " 76x1 18x2 17x1 "},
        {"D8027, one piece", 117, 1, " 76x1 18x1 17x1 "},
        {"XM11202G", 114, -1, " 76x1 1Cx2 17x1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHWParamRcvGeneral cfg;
        cfg.SetChipType(c.chip);
        if (c.chip == 114) {
            CXM11202GRegData regs;
            // 341 registers of a 16-bit address and an 8-bit value make 341 * 3 = 1023 bytes. The
            // value wraps at 256, so the last register, 0xC000 + 340, holds 84.
            for (int i = 0; i < 341; ++i)
                regs.AddData(SXM11202GRegBase{uint16_t(0xC000 + i), uint8_t(i)});
            cfg.SetXM11202GRegData(regs);
        }
        // Asks the getter for its piece count first, so a wrong number of 18 packs below can be
        // told apart from a getter that reports another count. The buffer has room for two pieces,
        // the most any case expects.
        if (c.scanPieces > 0) {
            CSendAndSaveRcvParam rp(&cfg);
            std::vector<SScanTablePack> scan(2);
            int count = 0;
            ASSERT_EQ(rp.GetScanTable(scan.data(), &count), RC_OK);
            ASSERT_EQ(count, c.scanPieces) << "the model's own count";
        }
        std::vector<CSendControl*> list;
        ASSERT_EQ(w.GetParamPacksBasic(&cfg, list, 2, 3, false), RC_OK);
        EXPECT_NE(Runs(list).find(c.runs), std::string::npos) << Runs(list);
        // Checks a whole list: kind 1C must have sender 0 and port 255, all other kinds the sender
        // 2 and port 3 of the call.
        auto addressed = [](const std::vector<CSendControl*>& l) {
            for (const SPacket& p : Packets(l)) {
                const bool chip = p.kind == 0x1C;
                EXPECT_EQ(p.sender, chip ? 0u : 2u) << int(p.kind);
                EXPECT_EQ(p.port, chip ? 255 : 3) << int(p.kind);
            }
        };
        addressed(list);
        Free(list);
        // The basic item, 0x1, is in the mask so that the masked list also holds a pack with the
        // call's address, even for a chip that adds no 1C packs.
        ASSERT_EQ(w.GetParamPacksBasicEx(&cfg, list, 2, 3, 0x2000 | 0x10 | 0x1), RC_OK);
        EXPECT_EQ(CountKind(list, 0x1C), c.chip == 114 ? 2 : 0) << Runs(list);
        addressed(list);
        Free(list);
    }
}

// Whether kinds 41 and 83 are added depends on the first card's record. A writer built with
// nullptr has no record to read, so a broadcast build leaves them out;
// RemappingPacksKeepTheDefaultAddress covers the opposite case.
TEST_F(WriterTest, FreshWriterNeverAddsRemappingPacks) {
    std::vector<CSendControl*> list;
    ASSERT_EQ(w.GetParamPacksBasic(&g, list, 0xFFFFFFFF, 255, false), RC_OK);
    EXPECT_EQ(CountKind(list, 0x41), 0);
    EXPECT_EQ(CountKind(list, 0x83), 0);
    Free(list);
}

// ---- time estimates --------------------------------------------------------------

TEST_F(WriterTest, ItemEstimates) {
    // Gamma image page count at 65552, gamma calibration at 65544, route
    // table at 65540.
    auto setList = [&](std::vector<int32_t> l) { w.m_rcvIndexList = std::move(l); };
    // For n named receivers the three table items follow 3000 + 5n + pages * (10 + 5n), with n = 0
    // for a broadcast or an empty list. Receivers 3 and 5 with 24 pages: 3000 + 10 + 24 * 20 =
    // 3490. EEPROM and its extension take 140 and 900 per receiver, where a broadcast counts as
    // one and an empty list as none. The reload is 100 + 5n.
    struct {
        const char* name;
        std::vector<int32_t> list;
        uint16_t gammaPages, caliPages, routePages;
        float gamma, cali, route, eeprom, eepromEx, load;
    } const cases[] = {
        {"broadcast", {0xFFFF}, 24, 0, 0, 3240, 3000, 0, 140, 900, 100},
        {"receivers 3 and 5", {3, 5}, 24, 0, 0, 3490, 3010, 0, 280, 1800, 110},
        {"three receivers", {1, 2, 3}, 0, 2, 1, 3015, 3015 + 2 * 25, 3015 + 25, 420, 2700, 115},
        {"empty list", {}, 7, 0, 3, 3070, 3000, 3030, 0, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setList(c.list);
        // All three page counts are written for each case, zeros included, because the images
        // belong to the shared writer and would keep the previous case's values.
        SetPages(w.m_pGammaTableBuf, 65552, c.gammaPages);
        SetPages(w.m_pGammaCaliBuf, 65544, c.caliPages);
        SetPages(w.m_pRouteTableExBuf, 65540, c.routePages);
        EXPECT_FLOAT_EQ(w.GetTimeForGammaTable(), c.gamma);
        EXPECT_FLOAT_EQ(w.GetTimeForGammaCaliTable(), c.cali);
        EXPECT_FLOAT_EQ(w.GetTimeForRouteTableEx(), c.route);
        EXPECT_FLOAT_EQ(w.GetTimeForEeprom(), c.eeprom);
        EXPECT_FLOAT_EQ(w.GetTimeForEepromEx(), c.eepromEx);
        EXPECT_FLOAT_EQ(w.GetTimeForLoadParam(), c.load);
    }
    // With custom ID 25 the EEPROM extension costs 1000 per receiver in place of 900; a broadcast
    // still counts as one.
    CHWParamRcvGeneral::m_customID = 25;
    setList({1, 2, 3});
    EXPECT_FLOAT_EQ(w.GetTimeForEepromEx(), 3000.0f);
    setList({0xFFFF});
    EXPECT_FLOAT_EQ(w.GetTimeForEepromEx(), 1000.0f);

    // Main image: segments 6, 7, 8, 11 and 12 are not counted; a length
    // below a page counts nothing.
    SetSegments(w.m_pRcvParamBuf, {0x100, 0x400, 0x100, 0, 0x300, 0x200, 0x800, 0x1000, 0x3000,
                                   0x400, 0x800, 0x1000, 0x7000});
    // The skipped segments are numbered from one, so they are indices 5, 6, 7, 10 and 11 of the
    // list. A page is 0x100 bytes: 0x3000 gives 48 and 0x7000 gives 112, in all 173 pages and 4730
    // ms.
    EXPECT_FLOAT_EQ(w.GetTimeForSeparate(), 3000.0f + 10.0f * (1 + 4 + 1 + 3 + 48 + 4 + 112));
    // Lengths are rounded down to whole pages: 0xFF counts 0 and 0x1FF counts 1, which leaves 3000
    // + 10.
    SetSegments(w.m_pRcvParamBuf, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1FF});
    EXPECT_FLOAT_EQ(w.GetTimeForSeparate(), 3010.0f);

    // The time steps up at 65536 pixels: 65535 costs 1000 and 65536 already 2000. The serial case
    // of 70000 pixels has 2000 for its pixels and 1000 more for its pins, while 100 pins without
    // the serial flag cost nothing.
    struct {
        bool serial;
        long long pixels, pins;
        float ms;
    } const shapes[] = {
        {false, 65535, 0, 1000}, {false, 65536, 0, 2000}, {true, 70000, 100, 3000},
        {false, 0, 100, 0},      {true, 0, 0, 0},
    };
    for (const auto& s : shapes)
        EXPECT_FLOAT_EQ(CBasicParamSendAndWriter::ShapeModuleSaveTime(s.serial, s.pixels, s.pins),
                        s.ms)
            << s.pixels << " " << s.pins;
}

TEST_F(WriterTest, TotalEstimate) {
    // Twelve packs at 20 ms each give the 240 in every sum below; the content of a pack does not
    // matter here.
    for (int i = 0; i < 12; ++i) {
        const unsigned char b = 1;
        w.m_packets.push_back(new CSendControl(&b, 1));
    }
    w.m_pRcvGeneral = &g;
    // Operation kind 5 is a send and 3, used further down, a save; only the save adds the flash
    // and EEPROM items.
    w.m_opKind = 5;
    w.CalculateTime();
    EXPECT_FLOAT_EQ(w.m_totalTime, 240.0f) << "a send counts its packs only";
    w.CalculateTimeEx(0);
    EXPECT_FLOAT_EQ(w.m_totalTime, 240.0f);

    // A broadcast save of a plain configuration without card records:
    // packs, gamma (48 pages), route table (none), main image, EEPROM,
    // EEPROM extension, reload and the closing 380.
    w.m_opKind = 3;
    w.m_rcvIndexList = {0xFFFF};
    SetPages(w.m_pGammaTableBuf, 65552, 48);
    SetSegments(w.m_pRcvParamBuf, {0x100, 0x400, 0x100, 0, 0x300, 0x200, 0x800, 0x1000, 0x3000,
                                   0x400, 0x800, 0x1000, 0x7000});
    w.CalculateTime();
    // Gamma is 3000 + 48 * 10 = 3480, and the main image is the 4730 of ItemEstimates. The route
    // table adds 0, not the 3000 that its own estimate gives for zero pages, because the item is
    // left out when there is no table.
    EXPECT_FLOAT_EQ(w.m_totalTime, 240 + 3480 + 0 + 4730 + 140 + 900 + 100 + 380);
    // Gamma calibration adds its item, erase wait included for an empty image.
    g.SetGammaCalibrationEnable(true);
    w.CalculateTime();
    EXPECT_FLOAT_EQ(w.m_totalTime, 240 + 3480 + 0 + 4730 + 140 + 900 + 3000 + 100 + 380);
}

// ---- a device set over a loopback link --------------------------------------------

struct WriterLinkTest : fenxtest::CSenderLinkFixture {
    WriterLinkTest() : CSenderLinkFixture("127.0.35.2") {}
    void SetUp() override {
        CSenderLinkFixture::SetUp();
        // Fills the block with a pattern that BlockWrite can work out again from the index. It
        // repeats after 256 bytes, so the first ten pages carry equal data and are told apart by
        // the page number in byte 8.
        for (int i = 0; i < 2576; ++i) g.m_pRemapBlock[i] = uint8_t(i * 7);
    }
    // Datagrams against the packets worked out; a mismatch shows its start.
    void ExpectDatagrams(const std::vector<std::string>& got, const std::vector<std::string>& want,
                         size_t at = 0) {
        // Accepts more datagrams than wanted, so callers check the total themselves. A fatal
        // failure leaves this helper only and the calling test goes on.
        ASSERT_GE(got.size(), at + want.size());
        for (size_t i = 0; i < want.size(); ++i)
            if (got[at + i] != want[i])
                ADD_FAILURE() << "datagram " << at + i << ": "
                              << fenxtest::ToHex(got[at + i].substr(0, 12)) << " ("
                              << got[at + i].size() << " bytes), want "
                              << fenxtest::ToHex(want[i].substr(0, 12)) << " (" << want[i].size()
                              << " bytes)";
    }
    // Copies what the simulator has received up to now. After unanswered sends call sim->Sync()
    // first, or late datagrams may be missing.
    std::vector<std::string> Datagrams() {
        std::vector<std::string> v;
        for (const auto& r : sim->Received()) v.push_back(r.bytes);
        return v;
    }
    // The block write of one receiver: the erase of its 4 KB block at sector
    // 0x93, then eleven pages from the area's first page, the last with the
    // block's final 16 bytes and zeros.
    std::vector<std::string> BlockWrite(uint16_t rcv, uint8_t firstPage) {
        std::vector<std::string> v;
        // The erase is a 128-byte command: 26 in byte 0, the receiver index high byte first in
        // bytes 3 and 4, the operation ED in byte 5, the sector in byte 7 and the page in byte 8.
        // Receiver 0xFFFF gives FF FF, every card.
        std::string erase(128, '\0');
        erase[0] = char(0x26);
        erase[3] = char(rcv >> 8);
        erase[4] = char(rcv);
        erase[5] = char(0xED);
        erase[7] = char(0x93);
        erase[8] = char(firstPage);
        v.push_back(erase);
        for (int p = 0; p < 11; ++p) {
            // A page write is 10 head bytes and 256 data bytes. With firstPage 0x30 the eleven
            // pages run from 0x30 to 0x3A.
            std::string page(266, '\0');
            page[0] = char(0x26);
            page[3] = char(rcv >> 8);
            page[4] = char(rcv);
            page[5] = char(0x85);
            page[7] = char(0x93);
            page[8] = char(firstPage + p);
            // 2576 bytes are ten full pages and 16 bytes. On the last page, p = 10, the second
            // condition stops at i = 16 and the rest keeps its zeros.
            for (int i = 0; i < 256 && 256 * p + i < 2576; ++i)
                page[size_t(10 + i)] = char(uint8_t((256 * p + i) * 7));
            v.push_back(page);
        }
        return v;
    }
    // The same to a single card, each page read back (the 1 KB read at the
    // page): the simulator answers each read with the page, and the
    // datagrams are the block write with a read after each page.
    std::vector<std::string> ConfirmedBlockWrite(uint16_t rcv, uint8_t firstPage) {
        // Has a side effect: besides returning the expected datagrams it registers them with the
        // simulator. It must be called before the send, and for several cards in the order in
        // which they will be written.
        const std::vector<std::string> plain = BlockWrite(rcv, firstPage);
        std::vector<std::string> v{plain[0]};
        sim->ExpectUdp(plain[0]);
        for (size_t p = 1; p < plain.size(); ++p) {
            std::string read(128, '\0');
            read[0] = char(0x26);
            read[3] = char(rcv >> 8);
            read[4] = char(rcv);
            read[5] = char(0x44);
            read[6] = 1;
            read[7] = char(0x93);
            // plain[0] is the erase, so page datagram p has page number firstPage + p - 1, and the
            // read must name the same page.
            read[8] = char(firstPage + p - 1);
            // 4 head bytes the set takes off, then the data from byte 15.
            const std::string reply =
                std::string(19, '\0') + plain[p].substr(10, 256) + std::string(768, '\0');
            // The page write itself gets no reply; the read after it does, with the page just
            // written as its first 256 data bytes. One card thus takes 1 + 11 * 2 = 23 datagrams.
            sim->ExpectUdp(plain[p]);
            sim->ExpectUdp(read, {reply});
            v.push_back(plain[p]);
            v.push_back(read);
        }
        return v;
    }
};

TEST_F(WriterLinkTest, FirstCardDecidesTheFeatures) {
    auto* info = factory.lastReceiverInfo;
    ASSERT_NE(info, nullptr);
    SRcvCardInfo first{0, 0, 0};
    // The top bit of dataRemapping is the support flag and the low bits are the size code. 0x87 is
    // supported with code 7, 640 bytes; the fifth card's 0x06 has no flag, yet its size still
    // reads as 512.
    first.dataRemapping = 0x87;
    first.extendFlashOne = 1;
    SRcvCardInfo fifth{2, 1, 5};
    fifth.multiModuleParam = 1;
    fifth.extendFlashOne = 1;
    fifth.extendFlashTwo = 1;
    fifth.capability = 0x40;
    fifth.dataRemapping = 0x06;
    info->rcvs = {first, fifth};
    struct {
        const char* name;
        uint32_t sender;
        uint8_t port;
        std::vector<int32_t> list;
        bool remap, multi, one, two, realPins;
        int size;
    } const cases[] = {
        {"broadcast takes the first record", 2, 1, {0xFFFF}, true, false, true, false, false, 640},
        {"receiver 5 of sender 2, port 1", 2, 1, {5, 0}, false, true, true, true, true, 512},
        {"no such card", 2, 1, {6}, false, false, false, false, false, 0},
        {"other port", 2, 2, {5}, false, false, false, false, false, 0},
        {"empty list", 2, 1, {}, false, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestWriter w(op.get());
        // Without an array ApplyAddress stores sender and port and leaves the list alone, so the
        // list can be set directly afterwards, even to an empty one that a call with count 0 would
        // refuse.
        ASSERT_EQ(w.ApplyAddress(c.sender, c.port, nullptr, 1, false), RC_OK);
        // The first entry alone decides: {5, 0} is answered from card 5. A broadcast takes the
        // first record, even though that card sits on another sender and port than the address.
        w.m_rcvIndexList = c.list;
        EXPECT_EQ(w.IsSupportDataRemapping(), c.remap);
        EXPECT_EQ(w.IsSupportMultiModuleParam(), c.multi);
        EXPECT_EQ(w.IsSupportExtendFlashOne(), c.one);
        EXPECT_EQ(w.IsSupportExtendFlashTwo(), c.two);
        EXPECT_EQ(w.IsUseChipRealPinNum(), c.realPins);
        EXPECT_EQ(w.GetDataRemappingSize(), c.size);
    }
    const struct {
        uint8_t code;
        int size;
    } sizes[] = {{0, 0}, {1, 16}, {3, 64}, {6, 512}, {7, 640}, {15, 1664}};
    CTestWriter w(op.get());
    w.m_rcvIndexList = {0xFFFF};
    for (const auto& s : sizes) {
        // The record is changed under the same writer, so the size has to be worked out from the
        // current record on each call and not kept from the first one.
        info->rcvs[0].dataRemapping = uint8_t(0x80 | s.code);
        EXPECT_EQ(w.GetDataRemappingSize(), s.size) << int(s.code);
    }
}

// The extension items join the save estimate by the first card's flags:
// one with the first flag (3000 + 10 x 2 pages), two only with both
// (3000 + 10 x 3 more).
TEST_F(WriterLinkTest, ExtensionItemsInTheEstimate) {
    auto* info = factory.lastReceiverInfo;
    ASSERT_NE(info, nullptr);
    struct {
        const char* name;
        uint8_t one, two;
        float extra;
    } const cases[] = {
        {"neither", 0, 0, 0},
        {"first extension only", 1, 0, 3020},
        {"second flag alone", 0, 1, 0},
        {"both", 1, 1, 3020 + 3030},
    };
    // The estimate without extensions, set by the case "neither". That case must stay first, as
    // the others are measured against it.
    float plain = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SRcvCardInfo card{0, 0, 0};
        card.extendFlashOne = c.one;
        card.extendFlashTwo = c.two;
        info->rcvs = {card};
        CTestWriter w(op.get());
        w.m_pRcvGeneral = &g;
        w.m_opKind = 3;
        w.m_rcvIndexList = {0xFFFF};
        // Both images have pages in all cases, so it is the card flags and not empty images that
        // keep an item out.
        SetPages(w.m_pParamBackupExOneBuf, 65540, 2);
        SetPages(w.m_pParamBackupExTwoBuf, 65540, 3);
        w.CalculateTime();
        if (c.one == 0 && c.two == 0) plain = w.m_totalTime;
        EXPECT_FLOAT_EQ(w.m_totalTime - plain, c.extra);
    }
}

// The remapping and anti-pixel-sequence packs keep a packet's default
// address, sender 0 and every port, in the full and the masked build.
TEST_F(WriterLinkTest, RemappingPacksKeepTheDefaultAddress) {
    auto* info = factory.lastReceiverInfo;
    SRcvCardInfo card{0, 0, 0};
    // Support flag with size code 1, enough to make both builds add the remapping packs.
    card.dataRemapping = 0x81;
    info->rcvs = {card};
    CTestWriter w(op.get());
    w.m_rcvIndexList = {0xFFFF};
    for (bool masked : {false, true}) {
        SCOPED_TRACE(masked);
        std::vector<CSendControl*> list;
        ASSERT_EQ(masked ? w.GetParamPacksBasicEx(&g, list, 4, 2, 0x10000 | 0x1)
                         : w.GetParamPacksBasic(&g, list, 4, 2, false),
                  RC_OK);
        EXPECT_GT(CountKind(list, 0x41), 0);
        EXPECT_GT(CountKind(list, 0x83), 0);
        EXPECT_EQ(CountKind(list, 0x05), 1);
        for (const SPacket& p : Packets(list)) {
            const bool remap = p.kind == 0x41 || p.kind == 0x83;
            EXPECT_EQ(p.sender, remap ? 0u : 4u) << int(p.kind);
            EXPECT_EQ(p.port, remap ? 255 : 2) << int(p.kind);
            // Pins the lengths of kinds 41 and 83; for any other kind the wanted length is the
            // packet's own, so the check passes.
            const unsigned want = p.kind == 0x41 ? 1054u : p.kind == 0x83 ? 776u : p.length;
            EXPECT_EQ(p.length, want) << int(p.kind);
        }
        Free(list);
    }
}

TEST_F(WriterLinkTest, ExtendedSendToOnePortWritesBlockThenPacks) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    StartSimulator();
    CTestWriter w(op.get());
    std::vector<int> waits;
    // Records the requested waits in place of sleeping, so the test can check them and loses no
    // time.
    w.m_sleep = [&](int ms) { waits.push_back(ms); };
    const int32_t all[] = {0xFFFF};
    // 0x8000 asks for the block and 0x1 for the basic pack. The receiver list is a broadcast, so
    // the pages go out without the read-back that a single card gets: 12 datagrams for the block
    // and one pack.
    ASSERT_EQ(w.SendOrSaveEx(&g, 0x8000 | 0x1, 0, 2, all, 1), RC_OK);
    // The packs are unanswered: wait until the simulator has them.
    ASSERT_TRUE(sim->Sync());
    std::vector<std::string> want = BlockWrite(0xFFFF, 0x30);
    const std::vector<std::string> got = Datagrams();
    ASSERT_EQ(got.size(), want.size() + 1) << "the block, then the basic pack";
    ExpectDatagrams(got, want);
    EXPECT_EQ(got.back().size(), 260u);
    EXPECT_EQ(got.back()[0], 0x05);
    EXPECT_EQ(waits, std::vector<int>{200}) << "one wait after the packs";

    // Mask 0 to every sender builds and sends nothing, and still waits.
    CTestWriter none(op.get());
    waits.clear();
    none.m_sleep = [&](int ms) { waits.push_back(ms); };
    ASSERT_EQ(none.SendOrSaveEx(&g, 0, 0xFFFFFFFF, 255, nullptr, 0), RC_OK);
    ASSERT_TRUE(sim->Sync());
    EXPECT_EQ(Datagrams().size(), got.size());
    EXPECT_EQ(waits, std::vector<int>{200});
}

TEST_F(WriterLinkTest, NarrowAddressesReachOnlyTheirCards) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    StartSimulator();
    const int32_t cards[] = {3, 5};
    {
        SCOPED_TRACE("the block goes to each listed card");
        CTestWriter w(op.get());
        // The order matters: the expectations for card 3 are registered before those for card 5,
        // as the writer goes through the list.
        std::vector<std::string> want = ConfirmedBlockWrite(3, 0x30);
        const std::vector<std::string> five = ConfirmedBlockWrite(5, 0x30);
        want.insert(want.end(), five.begin(), five.end());
        ASSERT_EQ(w.SendOrSaveEx(&g, 0x8000, 2, 1, cards, 2), RC_OK);
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(1000)));
        EXPECT_TRUE(sim->Unexpected().empty());
        EXPECT_EQ(Datagrams().size(), want.size());
        ExpectDatagrams(Datagrams(), want);
    }
    // Baseline for the calls below, none of which may send anything.
    const size_t before = Datagrams().size();
    {
        SCOPED_TRACE("packs cannot single out cards");
        CTestWriter w(op.get());
        // The mask holds the block and a pack. The call is refused as a whole, so the block is not
        // written either, although it could go to single cards.
        EXPECT_EQ(w.SendOrSaveEx(&g, 0x8001, 2, 1, cards, 2), RC_CANNOT_SERVE);
        SProgressWatcherEx2 watcher;
        watcher.opKind = 5;
        CTestWriter s(op.get());
        EXPECT_EQ(s.SendOrSave(&g, &watcher, 2, 1, cards, 2, false), RC_CANNOT_SERVE);
    }
    {
        SCOPED_TRACE("the block flag off writes nothing, mask 0 nothing either");
        // With this byte at 0 the block is skipped even when its mask bit is set, and the call
        // still returns RC_OK.
        g.m_imageByte6 = 0;
        CTestWriter w(op.get());
        EXPECT_EQ(w.SendOrSaveEx(&g, 0x8000, 0xFFFFFFFF, 255, nullptr, 0), RC_OK);
        EXPECT_EQ(w.SendOrSaveEx(&g, 0, 0xFFFFFFFF, 255, nullptr, 0), RC_OK);
    }
    EXPECT_EQ(Datagrams().size(), before);
}

TEST_F(WriterLinkTest, SendToOnePortSendsItsPacksAndEndsTheBar) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    StartSimulator();
    SProgressWatcherEx2 watcher;
    watcher.opKind = 5;
    // The bar has to end at the watcher's upper bound, 70, that is 0.7, and not at 1.0.
    watcher.rangeBegin = 20;
    watcher.rangeEnd = 70;
    m->SetCurrentProgressValue(enTfBasicParam, 0.0f);
    CTestWriter w(op.get());
    std::vector<int> waits;
    w.m_sleep = [&](int ms) { waits.push_back(ms); };
    const int32_t all[] = {0xFFFF};
    ASSERT_EQ(w.SendOrSave(&g, &watcher, 0, 2, all, 1, false), RC_OK);
    // The link paces the packs; the send itself waits twice 100 ms at its end.
    EXPECT_EQ(waits, (std::vector<int>{100, 100}));
    ASSERT_TRUE(sim->Sync());
    // The packs the configuration gives once the send has prepared it (the
    // multi-module routes are converted on the way).
    std::vector<CSendControl*> list;
    {
        CTestWriter probe(nullptr);
        // Built after the send and from the same g, because the send changes the configuration;
        // packs built beforehand could differ from those sent.
        ASSERT_EQ(probe.GetParamPacksBasic(&g, list, 0, 2, false), RC_OK);
    }
    const std::vector<std::string> got = Datagrams();
    const std::vector<std::string> block = BlockWrite(0xFFFF, 0x30);
    ASSERT_EQ(got.size(), block.size() + list.size());
    ExpectDatagrams(got, block);
    std::vector<std::string> packs;
    // Takes the bytes behind the 12 leading buffer bytes, which is what arrives as the datagram.
    for (CSendControl* c : list)
        packs.emplace_back(reinterpret_cast<const char*>(c->GetBufAddress() + 12),
                           c->GetBufferLen() - 12);
    ExpectDatagrams(got, packs, block.size());
    // A send is estimated by its packs alone, 20 ms each; the block written before them is not in
    // the total.
    EXPECT_FLOAT_EQ(w.m_totalTime, 20.0f * float(list.size()));
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfBasicParam), 0.7f);
    EXPECT_TRUE(w.m_packets.empty());
    Free(list);
}

}  // namespace
