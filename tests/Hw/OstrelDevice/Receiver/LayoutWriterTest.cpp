// The receiver layout writer: the card-area and output-offset packs, the
// cascade counts, the connection records and checks, and the whole save
// through a simulated S sender, whose recorded frames are compared with
// bytes laid out from the frame and packet tables.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <utility>

#include "../RcvLayout/LayoutFixture.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HWParamSendingCard.h"
#include "ProcessorOP.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ProcessorZOP.h"
#include "ProgressWatcher.h"
#include "RcvLayoutSendAndWriter.h"
#include "ReceiverInfo.h"
#include "ReceiverTestUtil.h"
#include "ResultCode.h"
#include "SendControl.h"
#include "TestEnv.h"
#include "ProcessorVAnalyzer.h"
#include "VideoProcNet.h"

using namespace fenxtest;
using layouttest::Chain;
using layouttest::Fill;
using layouttest::kInited;
using layouttest::Rcv;
using nettest::Ip;

namespace {

class CTestWriter : public CRcvLayoutSendAndWriter {
public:
    using CRcvLayoutSendAndWriter::CRcvLayoutSendAndWriter;
    void Counted() {
        m_sleep = [this](unsigned ms) { slept += ms; };
        m_clock = [this] { return now; };
    }
    using CRcvLayoutSendAndWriter::BuildLayoutImage;
    using CRcvLayoutSendAndWriter::kCardReadBackBudgetMs;
    using CRcvLayoutSendAndWriter::m_bHasPortBackup;
    using CRcvLayoutSendAndWriter::m_bManualPortArea;
    using CRcvLayoutSendAndWriter::m_bRcvCountOver;
    using CRcvLayoutSendAndWriter::m_bSendOnly;
    using CRcvLayoutSendAndWriter::m_bSendRealTimePacks;
    using CRcvLayoutSendAndWriter::m_fElapsed;
    using CRcvLayoutSendAndWriter::m_fReadBackTime;
    using CRcvLayoutSendAndWriter::m_fTotalTime;
    using CRcvLayoutSendAndWriter::m_layoutImage;
    using CRcvLayoutSendAndWriter::m_nBackupConnCount;
    using CRcvLayoutSendAndWriter::m_nConnCount;
    using CRcvLayoutSendAndWriter::m_nUsedPortCount;
    using CRcvLayoutSendAndWriter::m_pBackupConnRecords;
    using CRcvLayoutSendAndWriter::m_pConnRecords;
    using CRcvLayoutSendAndWriter::m_pProcessorVOP;
    using CRcvLayoutSendAndWriter::m_pRcvLayout;
    using CRcvLayoutSendAndWriter::m_pSenderSOP;
    using CRcvLayoutSendAndWriter::m_pWatcherCallback;
    using CRcvLayoutSendAndWriter::m_readEeprom;
    using CRcvLayoutSendAndWriter::m_unconfirmed;
    using CRcvLayoutSendAndWriter::m_vecPortRcvCounts;
    using CRcvLayoutSendAndWriter::m_vecPortRcvLists;
    using CRcvLayoutSendAndWriter::m_vecRealTimePacks;
    using CRcvLayoutSendAndWriter::PortAreaRule;
    using CRcvLayoutSendAndWriter::PortCountOf;
    using CRcvLayoutSendAndWriter::SenderID;
    using CRcvLayoutSendAndWriter::WriteSenderTables;
    using CRcvLayoutSendAndWriter::ZPortBackupMask;
    void Lists() {
        m_pRcvLayout->GetInitedSenderPortRcvCountEx(m_vecPortRcvCounts);
        m_pRcvLayout->GetInitedSenderPortRcvList(m_vecPortRcvLists);
    }
    long slept = 0;
    int64_t now = 1000;
};

// One 10-byte card-area entry: left, top, right, bottom big-endian, 0.
std::string Entry(unsigned l, unsigned t, unsigned r, unsigned b) {
    return Be16(l) + Be16(t) + Be16(r) + Be16(b) + Be16(0);
}

std::string EntryAt(const SCardAreaPack& p, unsigned j) {
    return std::string(reinterpret_cast<const char*>(p.data) + 4 + 10 * j, 10);
}

void NoCascade(CRcvLayout& l, int sender, int port, int count) {
    SSenderPortInfo info;
    info.multiCntShow = uint8_t(count);
    ASSERT_TRUE(l.SetSenderInfo(sender, port, info));
}

// ---- card-area and output-offset packs -----------------------------------------

TEST(LayoutWriterPacks, EntriesFillThePackCyclicallyAndSpillIntoNextPacks) {
    struct Case {
        const char* what;
        int receivers;
        int cascade;
        unsigned packs;
    } cases[] = {
        {"3 receivers: one pack repeating 0, 1, 2", 3, 1, 1},
        {"129 receivers: the second pack repeats receiver 128", 129, 1, 2},
        {"10 receivers shown 3 times: 30 entries", 10, 3, 1},
        {"100 receivers shown 11 times: only 8 packs", 100, 11, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRcvLayout l;
        // 16 wide, so that 129 of them stay inside 16-bit positions.
        std::vector<Rcv> rcvs;
        for (int k = 0; k < c.receivers; ++k) rcvs.push_back({0, 1, k, 16 * k, 40, 16, 8, kInited});
        Fill(l, rcvs);
        l.SetAutoCalPortArea(true);  // origin: the receivers' corner (0, 40)
        NoCascade(l, 0, 1, c.cascade);
        CTestWriter w(&l);
        SCardAreaPack packs[8];
        std::memset(packs, 0, sizeof packs);
        unsigned n = 8;
        ASSERT_EQ(w.GetCardAreaPacksEx(&l, packs, &n, 0, 0, 1, true), RC_OK);
        ASSERT_EQ(n, c.packs);
        const unsigned total = unsigned(c.receivers * c.cascade);
        for (unsigned k = 0; k < n; ++k) {
            EXPECT_EQ(packs[k].data[3], k);
            const unsigned first = 128 * k;
            const unsigned used = std::min(128u, total - first);
            for (unsigned j = 0; j < 128; ++j) {
                const unsigned e = first + (j < used ? j : j % used);
                const unsigned rcv = e % unsigned(c.receivers);
                ASSERT_EQ(EntryAt(packs[k], j), Entry(16 * rcv, 0, 16 * rcv + 16, 8))
                    << "pack " << k << " entry " << j;
            }
        }
    }
}

TEST(LayoutWriterPacks, OriginYOffsetAndTheDefaultPack) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 300, 200, 64, 32, kInited}, {0, 0, 1, 364, 200, 64, 32, kInited}});
    // The port record (0, 0 by default) is the origin of a layout whose
    // port areas are set by hand.
    l.SetAutoCalPortArea(false);
    CTestWriter w(&l);
    SCardAreaPack packs[8];
    std::memset(packs, 0, sizeof packs);
    unsigned n = 8;
    ASSERT_EQ(w.GetCardAreaPacksEx(&l, packs, &n, 7, 0, 0, true), RC_OK);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(EntryAt(packs[0], 0), Entry(300, 207, 364, 239)) << "port record as origin";
    EXPECT_EQ(EntryAt(packs[0], 1), Entry(364, 207, 428, 239));

    SSenderPortInfo info;
    info.x = 10;  // right of the leftmost receiver: the receivers' corner
    ASSERT_TRUE(l.SetSenderInfo(0, 0, info));
    n = 8;
    ASSERT_EQ(w.GetCardAreaPacksEx(&l, packs, &n, 0, 0, 0, true), RC_OK);
    EXPECT_EQ(EntryAt(packs[0], 1), Entry(64, 0, 128, 32));

    n = 8;
    ASSERT_EQ(w.GetCardAreaPacksEx(&l, packs, &n, 0, 0, 0, false), RC_OK);
    EXPECT_EQ(EntryAt(packs[0], 0), Entry(300, 200, 364, 232)) << "absolute";

    n = 8;
    ASSERT_EQ(w.GetCardAreaPacksEx(&l, packs, &n, 0, 0, 3, true), RC_OK);
    EXPECT_EQ(n, 0u) << "an empty port relative to itself has no pack";
    n = 8;
    ASSERT_EQ(w.GetCardAreaPacksEx(&l, packs, &n, 0, 0, 3, false), RC_OK);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(EntryAt(packs[0], 0), Entry(0, 0, 128, 128));
    EXPECT_EQ(EntryAt(packs[0], 127), Entry(0, 0, 128, 128));
}

TEST(LayoutWriterPacks, SendOnlyGivesAreaPacksThenOneOffsetPackPerReceiver) {
    CRcvLayout l;
    std::vector<Rcv> rcvs = Chain(0, 2, 40);
    // Listed last first in the layout: the packs carry the chain position.
    std::reverse(rcvs.begin(), rcvs.end());
    rcvs.push_back({0, 3, 0, 0, 128, 128, 128, kInited});
    Fill(l, rcvs);
    for (int i = 0; i < 40; ++i)
        for (int b = 0; b < 64; ++b) l.GetRcvRegion(i)->outOffset[b] = uint8_t(i + b);
    CTestWriter w(&l);
    std::vector<CSendControl*> packs;
    ASSERT_EQ(w.GetCardAreaParamPacks(&l, packs, 0, true), RC_OK);
    ASSERT_EQ(packs.size(), 1u + 40u + 1u + 1u);
    const auto bytes = [](CSendControl* c) {
        return std::string(reinterpret_cast<char*>(c->GetBufAddress()), c->GetBufferLen());
    };
    const std::string marker = Hex("11 22 33 44 55 66 22 22 33 44 55 66");
    EXPECT_EQ(packs[0]->GetBufferLen(), 12u + 1284u);
    EXPECT_EQ(bytes(packs[0]).substr(0, 16), marker + Hex("02 00 00 00"));
    EXPECT_EQ(packs[0]->m_nPort, 2);
    for (int k = 0; k < 40; ++k) {
        const std::string p = bytes(packs[size_t(1 + k)]);
        ASSERT_EQ(p.size(), 12u + 69u);
        // In layout order: record k holds chain position 39 - k.
        std::string off;
        for (int b = 0; b < 64; ++b) off += char(k + b);
        EXPECT_EQ(p.substr(12), Hex("11 00 00") + Be16(unsigned(39 - k)) + off) << k;
        EXPECT_EQ(packs[size_t(1 + k)]->m_nPort, 2);
    }
    EXPECT_EQ(packs[41]->m_nPort, 3);
    EXPECT_EQ(packs[42]->GetBufferLen(), 12u + 69u);
    for (CSendControl* c : packs) delete c;
}

TEST(LayoutWriterPacks, CascadeCountFromTheDetectedReceivers) {
    CRcvLayout l;
    Fill(l, Chain(0, 0, 30));
    CTestWriter w(&l);
    std::vector<sScAndPortIndex> changed;
    w.ResetScrnMult(0, 0, 70, 30, changed);
    EXPECT_EQ(l.GetSenderInfo(0, 0)->multiCntShow, 3);
    w.ResetScrnMult(0, 0, 25, 30, changed);
    EXPECT_EQ(l.GetSenderInfo(0, 0)->multiCntShow, 1);
    w.ResetScrnMult(0, 1, 25, 0, changed);
    EXPECT_EQ(l.GetSenderInfo(0, 1)->multiCntShow, 1);
    ASSERT_EQ(changed.size(), 3u);
    w.RecovScrnMulti(changed);
    EXPECT_EQ(l.GetSenderInfo(0, 0)->multiCntShow, 255);
    EXPECT_EQ(l.GetSenderInfo(0, 1)->multiCntShow, 255);
}

// ---- connection records ----------------------------------------------------------

TEST(LayoutWriterRecords, CascadeCopiesRepeatTheRectanglesAndAnEmptyLayoutHasNone) {
    CRcvLayout l;
    std::vector<Rcv> rcvs;
    for (int k = 0; k < 10; ++k) rcvs.push_back({0, 0, k, 100 + 10 * k, 50, 10, 20, kInited});
    Fill(l, rcvs);
    l.SetAutoCalPortArea(true);
    NoCascade(l, 0, 0, 3);
    CTestWriter w(&l);
    w.Lists();
    ASSERT_EQ(w.CalculateRcvCount(), RC_OK);
    EXPECT_EQ(w.m_nConnCount, 30);
    ASSERT_EQ(w.PrepareData(), RC_OK);
    ASSERT_EQ(w.m_nConnCount, 30);
    for (int i = 0; i < 30; ++i) {
        const SRcvConnectionRecord& r = w.m_pConnRecords[i];
        EXPECT_EQ(r.position, i);
        EXPECT_EQ(r.port, 0);
        EXPECT_EQ(r.left, 10 * (i % 10));
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, 10 * (i % 10) + 10);
        EXPECT_EQ(r.bottom, 20);
    }

    CRcvLayout empty;
    CTestWriter e(&empty);
    e.Lists();
    EXPECT_EQ(e.CalculateRcvCount(), 0xE083121Fu);
}

// Regression: a connection save to cards that did not answer the EEPROM
// read-back read each block twice, and before each read the link waited for
// the reply it had missed: about 10 s a card (41.3 s for 4) before the save
// failed. A card that does not answer is read once; a card whose block
// reads back other bytes is read again only within one card's budget.
TEST(LayoutWriterRecords, TheReadBackOfACardIsBoundedByOneCardsBudget) {
    const int64_t budget = CTestWriter::kCardReadBackBudgetMs;
    // Records of the default area (0, 0)-(64, 64), no offsets: the
    // EEPROM from 2 to 177 as the cards keep it (left, top, right, bottom,
    // reserved big-endian, 32 offsets at 2; other items, here 0xFF, up to
    // the 32 offsets at 146).
    std::string record(176, '\xFF');
    record.replace(0, 42, std::string(42, '\0'));
    record[5] = record[7] = 0x40;
    record.replace(144, 32, std::string(32, '\0'));
    const struct {
        const char* what;
        int64_t costMs;  // clock time one read takes
        uint64_t rc;
        bool right;  // the bytes read back are the record's
        int reads;   // per card
        bool held;
    } cases[] = {
        {"no answer at the read's time-out", 520, RC_NO_REPLY, false, 1, false},
        {"no answer, the link first waiting for the reply it missed", 4520, RC_NO_REPLY, false, 1,
         false},
        {"other bytes, read again", 20, RC_OK, false, 2, false},
        {"other bytes, slowly: no time for a second read", 1100, RC_OK, false, 1, false},
        {"the record held: both blocks in one read", 520, RC_OK, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRcvLayout layout;
        CTestWriter w(&layout);
        w.Counted();
        const int cards = 4;
        w.m_nConnCount = cards;
        w.m_pConnRecords = new SRcvConnectionRecord[cards];
        for (int i = 0; i < cards; ++i) w.m_pConnRecords[i].position = i;
        std::vector<int> reads(cards, 0);
        std::vector<int64_t> spent(cards, 0);
        w.m_readEeprom = [&](uint32_t, int, int card, uint32_t address, uint32_t length,
                             uint8_t* got) {
            ++reads[size_t(card)];
            spent[size_t(card)] += c.costMs;
            w.now += c.costMs;
            EXPECT_EQ(address, 2u);
            EXPECT_EQ(length, record.size());
            if (c.rc == RC_OK) std::memcpy(got, record.data(), length);
            // The second block's last byte: the first alone is not enough.
            if (!c.right) got[175] ^= 1;
            return c.rc;
        };
        w.ConfirmConnectionRecords(false);
        for (int i = 0; i < cards; ++i) {
            EXPECT_EQ(reads[size_t(i)], c.reads) << i;
            // A read that took longer than the budget is the only one.
            EXPECT_TRUE(spent[size_t(i)] <= budget || reads[size_t(i)] == 1) << i;
        }
        EXPECT_EQ(w.m_unconfirmed.size(), c.held ? 0u : size_t(cards));
    }
}

// The read-back of the cards' records is the program's own, beyond the
// estimate of the writes: it has its share of the progress, a record's
// weight a card, and the progress rises card by card through it up to the
// end of the bar.
TEST(LayoutWriterRecords, ProgressRisesThroughTheReadBackOfTheRecords) {
    CDeviceManager* m = CDeviceManager::getInstance();
    CRcvLayout l;
    CTestWriter w(&l);
    w.Counted();
    int dummy = 0;
    w.m_pWatcherCallback = reinterpret_cast<IProgressNotify*>(&dummy);
    const int cards = 10;
    w.m_nConnCount = cards;
    w.m_pConnRecords = new SRcvConnectionRecord[cards];
    for (int i = 0; i < cards; ++i) w.m_pConnRecords[i].position = i;
    w.m_pConnRecords[3].held = false;  // a place no receiver holds is not read
    EXPECT_FLOAT_EQ(w.ReadBackTime(), 9 * 20.0f);
    w.m_fTotalTime = 180;  // the writes: half of the bar
    w.m_fReadBackTime = w.ReadBackTime();
    w.m_fElapsed = 180;
    std::vector<float> seen;
    w.m_readEeprom = [&](uint32_t, int, int, uint32_t, uint32_t, uint8_t*) {
        seen.push_back(m->GetCurrentProgressValue(enTfLayout));
        w.now += 200;  // past the 121 ms between two publications
        return uint64_t(RC_NO_REPLY);
    };
    w.ConfirmConnectionRecords(false);
    ASSERT_EQ(seen.size(), 9u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_FLOAT_EQ(seen[i], (180.0f + 20.0f * float(i + 1)) / 360.0f) << i;
    EXPECT_FLOAT_EQ(w.m_fElapsed, w.m_fTotalTime + w.m_fReadBackTime);
    m->SetCurrentProgressValue(enTfLayout, 0.0f);
}

TEST(LayoutWriterRecords, ProgressAtMostEvery121MsUnlessForced) {
    CDeviceManager* m = CDeviceManager::getInstance();
    CRcvLayout l;
    CTestWriter w(&l);
    w.Counted();
    w.m_fTotalTime = 100;
    w.m_fElapsed = 0;
    w.NotifyProgress(true);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 0.0f) << "no callback, nothing";
    int dummy = 0;
    w.m_pWatcherCallback = reinterpret_cast<IProgressNotify*>(&dummy);
    m->SetCurrentProgressValue(enTfLayout, 0.5f);
    w.m_fElapsed = 25;
    w.NotifyProgress(true);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 0.25f);
    w.now += 50;
    w.m_fElapsed = 50;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 0.25f) << "50 ms later";
    w.NotifyProgress(true);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 0.5f) << "forced";
    w.now += 120;
    w.m_fElapsed = 75;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 0.5f) << "120 ms after the last";
    w.now += 1;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 0.75f) << "121 ms after the last";
    w.m_fElapsed = -50;
    w.NotifyProgress(true);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 0.0f) << "clamped at 0";
    w.now += 121;
    w.m_fElapsed = 200;
    w.NotifyProgress(false);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfLayout), 1.0f) << "clamped";
    m->SetCurrentProgressValue(enTfLayout, 0.0f);
}

// ---- the whole save through a simulated S sender ---------------------------------

// Receiver packets as the cards take them (layouts of the packet tables).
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

// The cards behind a simulated sender as far as their EEPROM goes: each
// keeps the EEPROM writes sent to it or to all (FFFF) and answers reads
// from what it holds. head: where the card packet starts in a frame (5 S,
// 16 Z); portAt: the frame's port byte; z: answers framed as a Z sender's.
struct SCardEeprom {
    size_t head;
    size_t portAt;
    bool z;
    std::map<std::pair<unsigned, unsigned>, std::string> cards;
    // The cards each port chains.
    unsigned count = 8;
    std::string& Card(unsigned port, unsigned card) {
        std::string& c = cards[{port, card}];
        if (c.empty()) c.assign(512, '\xFF');
        return c;
    }
    bool operator()(const std::string& f, std::vector<std::string>& replies) {
        if (f.size() < head + 14 || uint8_t(f[0]) != 0xCD || uint8_t(f[head]) != 0x19) return false;
        const std::string p = f.substr(head);
        const unsigned port = uint8_t(f[portAt]);
        const unsigned card = unsigned(uint8_t(p[3])) << 8 | uint8_t(p[4]);
        auto be32 = [&p](size_t at) {
            return uint32_t(uint8_t(p[at])) << 24 | uint32_t(uint8_t(p[at + 1])) << 16 |
                   uint32_t(uint8_t(p[at + 2])) << 8 | uint8_t(p[at + 3]);
        };
        const uint32_t address = be32(6), length = be32(10);
        if (address > 512 || length > 512 - address) return false;
        if (uint8_t(p[5]) == 0x85 && p.size() >= 14 + length) {
            for (unsigned k = 0; k < count; ++k)
                if (card == 0xFFFF || card == k)
                    Card(port, k).replace(address, length, p.substr(14, length));
            return true;
        }
        if (uint8_t(p[5]) != 0x44 || card >= count) return false;
        const std::string a =
            std::string(12, '\0') + Hex("09 00 00") + Card(port, card).substr(address, length);
        replies.push_back(z ? Hex("EE 00") + Le16(unsigned(4 + a.size())) + a
                            : Hex("EE 00 00 00") + a);
        return true;
    }
};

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

std::string WithSum(const std::string& bytes) {
    unsigned sum = 0;
    for (char c : bytes) sum += static_cast<unsigned char>(c);
    return bytes + char(sum & 0xFF);
}

// A 262-byte S flash command: 0xAA, command, address field, data, sum.
std::string SFlash(uint8_t command, const std::string& address, const std::string& data = "") {
    std::string f = std::string(1, char(0xAA)) + char(command) + address + data;
    f.resize(261, '\0');
    return WithSum(f);
}

struct LayoutSave : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        // The cards keep their EEPROM records and answer their read-back.
        sim.SetUdpResponder(SCardEeprom{5, 2, false, {}});
        link.reset(new CDeviceChainIOUDP(Ip("127.0.43.2"), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(0, 2);
        ASSERT_NE(s->Op(), nullptr);
        // Two 50 x 50 receivers side by side on port 0 of sender 0.
        Fill(layout, {{0, 0, 0, 0, 0, 50, 50, kInited}, {0, 0, 1, 50, 0, 50, 50, kInited}});
        layout.SetAutoCalPortArea(true);
        for (int b = 0; b < 64; ++b) {
            layout.GetRcvRegion(0)->outOffset[b] = uint8_t(b);
            layout.GetRcvRegion(1)->outOffset[b] = uint8_t(0x80 + b);
        }
    }
    void TearDown() override {
        s.reset();
        link.reset();
        CProcessorFixture::TearDown();
    }
    std::unique_ptr<CTestWriter> Writer() {
        auto* op = dynamic_cast<CProcessorOP*>(s->set->GetDeviceOP()->GetProcessorOP());
        auto* info = dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo());
        std::unique_ptr<CTestWriter> w(new CTestWriter(op, s->Op(), info));
        w->Counted();
        return w;
    }
    std::vector<std::string> Got() {
        std::vector<std::string> got;
        for (const auto& r : sim.Received()) got.push_back(r.bytes);
        return got;
    }
    CDeviceSimulator sim{"127.0.43.2", 9099, 0};
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
    CRcvLayout layout;
};

TEST_F(LayoutSave, SaveSendsPacksAreasEepromFlashCopyTableAndSaveInOrder) {
    // The connection image: marks, the layout image's length, the image
    // with its container, zeros to a multiple of 256.
    std::string img(layout.GetFileLength(true), '\0');
    int len = int(img.size());
    ASSERT_EQ(layout.SaveToBufferEx(reinterpret_cast<uint8_t*>(&img[0]), len, true), RC_OK);
    img.resize(size_t(len));
    const uint32_t L = uint32_t(len);
    std::string image = Hex("11 22 33 44 55 66") + Le16(L & 0xFFFF) + Le16(L >> 16) + img;
    image.resize((image.size() + 255) / 256 * 256, '\0');

    std::string area = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) area += Entry(0, 0, 50, 50) + Entry(50, 0, 100, 50);
    std::string off0, off1;
    for (int b = 0; b < 64; ++b) {
        off0 += char(b);
        off1 += char(0x80 + b);
    }
    std::vector<std::string> want = {SFrame(0, 0, area)};
    // Port areas: 100 x 50 enlarged to 128 x 128; y, height, x, width.
    want.push_back(
        WithSum(Hex("99 00 00 37 A7 00 FF 00 00 80 00 00 00 80 00") + std::string(40, '\0')));
    want.push_back(SFrame(0, 0, Eeprom(0xFFFF, 2, Entry(0, 0, 50, 50) + off0.substr(0, 32))));
    want.push_back(SFrame(0, 0, Eeprom(1, 2, Entry(50, 0, 100, 50) + off1.substr(0, 32))));
    want.push_back(SFrame(0, 0, Eeprom(0xFFFF, 146, off0.substr(32))));
    want.push_back(SFrame(0, 0, Eeprom(1, 146, off1.substr(32))));
    want.push_back("reload");
    // Each card's two EEPROM blocks are read back in one read, 2 to 177.
    for (unsigned card : {0u, 1u}) want.push_back(SFrame(0, 0, EepromRead(card, 2, 176)));
    want.push_back(SFrame(0, 0, Flash(0x26, 0x23, 29, 0)));
    for (size_t b = 0; b < image.size() / 256; ++b)
        want.push_back(SFrame(0, 0, Flash(0x26, 0x85, 29, uint8_t(b), image.substr(256 * b, 256))));
    // The sender's basic parameters with the port areas, into its flash
    // sector 5: erase, pages 0, 4, 5, 6 and 7, the confirming read. The
    // record is empty, so only the input type (1 + 16 + 64), the fibre flag
    // (1, none) and port 0's area (y, height, x, width) are not zero.
    std::string page0(200, '\0');
    page0.replace(0, 2, Hex("06 33"));
    page0[13] = 0x51;
    page0.replace(16, 8, Hex("00 00 80 00 00 00 80 00"));
    page0[37] = 1;
    const std::vector<std::string> basic = {
        SFlash(0x23, Hex("05 00 00")), SFlash(0x85, Hex("05 00 00"), page0),
        SFlash(0x85, Hex("05 04 00")), SFlash(0x85, Hex("05 05 00")),
        SFlash(0x85, Hex("05 06 00")), SFlash(0x85, Hex("05 07 00"), std::string(200, '\0')),
        SFlash(0x55, Hex("06 00 00"))};
    want.insert(want.end(), basic.begin(), basic.end());
    std::string table = Hex("9E 00 00 05 08 00 00") + Entry(0, 0, 50, 50) + Entry(50, 0, 100, 50);
    table.resize(1287, '\0');
    want.push_back(WithSum(table));
    want.push_back("save");

    for (const std::string& f : want) {
        // The cards' EEPROM packets go to the cards' responder.
        if (f == "reload" || f == "save" || uint8_t(f[5]) == 0x19) continue;
        std::vector<std::string> replies;
        if (f[0] == char(0x99)) replies = {Hex("99 03")};
        if (f[0] == char(0xAA)) replies = {Hex("AA 03")};
        if (f == basic.back()) replies = {Hex("AA 03") + std::string(256, '\0')};
        sim.ExpectUdp(f, replies);
    }

    // Port 1 leaves its cascade count to the detected receivers.
    layout.GetSenderInfo(0, 1)->multiCntShow = 255;
    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, false, true), RC_OK);
    EXPECT_EQ(layout.GetSenderInfo(0, 1)->multiCntShow, 255) << "set back after the request";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<std::string> got = Got();
    ASSERT_EQ(got.size(), want.size());
    size_t served = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] == "reload") {
            // Every card of every port reloads, keeping its EEPROM items.
            EXPECT_EQ(got[i], SFrame(0xFF, 0xFF, Flash(0x06, 0x77, 0, 0, Hex("01 01 00 00 00"))))
                << ToHex(got[i].substr(0, 24));
            continue;
        }
        if (want[i] == "save") {
            EXPECT_EQ(got[i],
                      WithSum(Hex("98 FF 00 2A FA 00 00 00 FF") + std::string(32, char(0xFF))))
                << ToHex(got[i]);
            continue;
        }
        EXPECT_EQ(got[i], want[i]) << "frame " << i << ": " << ToHex(got[i].substr(0, 24));
        ++served;
    }
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    // 103 after each broadcast EEPROM write, 100 twice, 20 before the
    // read-back, 1, the erase and its wait, the blocks, 50 before the card
    // areas and the save.
    const long blocks = long(image.size() / 256);
    EXPECT_EQ(w->slept,
              2 * 103 + 100 + 100 + 20 + 1 + 5 + 3000 + blocks * (5 + 10) + 50 + 1000 + 50);
    EXPECT_EQ(layout.GetSenderInfo(0, 0)->multiCntShow, 1);
}

TEST_F(LayoutSave, SendOnlyWithoutTablesAndAnEmptyLayout) {
    {
        SCOPED_TRACE("send only, no sender tables: packs and card areas only");
        // Frame heads: CD, sender, port, length of the pack + 9.
        sim.ExpectUdp(Hex("CD 00 00") + Be16(1284 + 9) + Hex("02 00 00 00"), {}, true);
        sim.ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00 00 00 00 01 02"), {}, true);
        sim.ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00 00 01 80 81 82"), {}, true);
        sim.ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
        SProgressWatcherEx2 watcher;
        int callback = 0;
        watcher.pNotify = reinterpret_cast<IProgressNotify*>(&callback);
        watcher.rangeBegin = 20;
        watcher.rangeEnd = 60;
        CDeviceManager::getInstance()->SetCurrentProgressValue(enTfLayout, 0.0f);
        auto w = Writer();
        EXPECT_EQ(w->SendOrSave(&layout, &watcher, 0, false, true, true), RC_OK);
        EXPECT_FLOAT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfLayout), 0.6f)
            << "the end of the caller's range";
        CDeviceManager::getInstance()->SetCurrentProgressValue(enTfLayout, 0.0f);
        // Every frame sent so far has been handled, unexpected ones too.
        EXPECT_TRUE(sim.Sync());
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_EQ(sim.Received().size(), 4u);
        EXPECT_TRUE(sim.Unexpected().empty());
    }
    {
        SCOPED_TRACE("an empty layout sends nothing");
        CRcvLayout empty;
        SProgressWatcherEx2 watcher;
        auto w = Writer();
        EXPECT_EQ(w->SendOrSave(&empty, &watcher, 1, false, false, true), 0xE083121Fu);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(sim.Received().size(), 4u);
    }
}

// A set of one family and processor type over a link nobody answers; the
// cases below send nothing.
struct STypedSet {
    STypedSet(EnPrcClass cls, uint32_t type, EnPrcSetCnntType cnnt = enCnntUDPCascade)
        : link(Ip("127.0.43.9"), 9099) {
        create.cnntType = cnnt;
        create.prcClass = cls;
        create.prcType = int32_t(type);
        create.pChainIO = &link;
        set.reset(new CDeviceSet(create));
    }
    std::unique_ptr<CTestWriter> Writer() {
        auto* op = dynamic_cast<CProcessorOP*>(set->GetDeviceOP()->GetProcessorOP());
        auto* rop = dynamic_cast<CReceiverOP*>(set->GetDeviceOP()->GetReceiverOP());
        std::unique_ptr<CTestWriter> w(
            new CTestWriter(op, rop, dynamic_cast<CDeviceInfo*>(set->GetDeviceInfo())));
        w->Counted();
        return w;
    }
    CDeviceChainIOUDP link;
    SCreateSetInfo create;
    std::unique_ptr<CDeviceSet> set;
};

using LayoutLimits = CProcessorFixture;

TEST_F(LayoutLimits, ZPortsBeyondTheirLimitWhenTheSenderHoldsTheLayout) {
    struct Case {
        const char* what;
        uint32_t type;
        int receivers, cascade;
        uint8_t holds;
        uint32_t rc;
    } cases[] = {
        {"128 receivers pass", 7, 128, 1, 1, RC_OK},
        {"129 receivers, the sender holds the layout", 7, 129, 1, 1, 0xE0831228u},
        {"129 receivers, the sender does not hold it: no tables", 7, 129, 1, 0, RC_OK},
        {"70 shown twice beyond 128", 7, 70, 2, 1, 0xE0831232u},
        {"101 on a type-30 sender (limit 100)", 30, 101, 1, 1, 0xE0831227u},
        {"60 shown twice on a type-30 sender", 30, 60, 2, 1, 0xE0831231u},
        {"128 shown twice: the copies, not the receivers", 7, 128, 2, 1, 0xE0831232u},
        {"101 on a type-54 sender (limit 100)", 54, 101, 1, 1, 0xE0831227u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STypedSet t(enSenderZ, c.type);
        auto* z = dynamic_cast<CProcessorZInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
        ASSERT_NE(z, nullptr);
        auto* r = new SNewSenderCardInfo{};
        r->senderID = 0;
        r->portCount = 4;
        r->layoutFromProcessor = c.holds;
        z->AddSenderZInfo(r);
        CRcvLayout l;
        std::vector<Rcv> rcvs;
        for (int k = 0; k < c.receivers; ++k) rcvs.push_back({0, 0, k, 8 * k, 0, 8, 8, kInited});
        Fill(l, rcvs);
        NoCascade(l, 0, 0, c.cascade);
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->Lists();
        ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
        EXPECT_EQ(w->PrepareData(), c.rc);
        EXPECT_EQ(w->m_bRcvCountOver, c.holds == 0 && c.receivers * c.cascade > 128);
    }
}

// 101 receivers on a port of a sender that holds the layout: refused for
// the types limited to 100, passed for every other type.
TEST_F(LayoutLimits, ZTypesLimitedToOneHundredReceivers) {
    const std::set<uint32_t> limited = {21, 22, 30, 34, 42, 43, 45, 54};
    CRcvLayout l;
    std::vector<Rcv> rcvs;
    for (int k = 0; k < 101; ++k) rcvs.push_back({0, 0, k, 8 * k, 0, 8, 8, kInited});
    Fill(l, rcvs);
    NoCascade(l, 0, 0, 1);
    for (uint32_t type = 1; type <= 110; ++type) {
        SCOPED_TRACE(type);
        STypedSet t(enSenderZ, type);
        auto* z = dynamic_cast<CProcessorZInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
        ASSERT_NE(z, nullptr);
        auto* r = new SNewSenderCardInfo{};
        r->senderID = 0;
        r->portCount = 4;
        r->layoutFromProcessor = 1;
        z->AddSenderZInfo(r);
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->Lists();
        ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
        EXPECT_EQ(w->PrepareData(), limited.count(type) ? 0xE0831227u : uint32_t(RC_OK));
    }
}

TEST_F(LayoutLimits, RightAndBottomLimitOfEachSenderType) {
    struct Row {
        uint32_t type;
        int right, bottom;
    } const rows[] = {
        {16, 4096, 4096},        {63, 4096, 4096},        {17, 8192, 8192},     {49, 8192, 8192},
        {73, 8192, 8192},        {20, 4096, 2560},        {65, 4096, 2560},     {51, 16384, 16384},
        {0x2001F, 16384, 16384}, {0x20004, 32767, 32767}, {18, 0xFFFF, 0xFFFF},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        STypedSet s(enSenderS, row.type);
        auto* si = dynamic_cast<CProcessorSInfo*>(s.set->GetDeviceInfo()->GetProcessorInfo());
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        si->AddSenderSInfo(r);
        int right = 0, bottom = 0;
        s.Writer()->GetMaxRightAndBottom(0, &right, &bottom);
        EXPECT_EQ(right, row.right);
        EXPECT_EQ(bottom, row.bottom);
        s.Writer()->GetMaxRightAndBottom(1, &right, &bottom);
        EXPECT_EQ(right, 0xFFFF) << "no second sender in the set";
    }
}

TEST_F(LayoutLimits, LargestPortAreaOfAZSenderByFrameRateAndDepth) {
    struct Row {
        uint8_t rate, type, depth;
        int area;
    } const rows[] = {
        {1, 30, 0, 1310720},  // 39321600 / 30
        {3, 30, 0, 655360},   // 60 Hz
        {9, 30, 0, 655360},   // any other index: 60 Hz
        {3, 17, 1, 491520},   // 655360 x 0.75
        {2, 36, 1, 589824},   // 786432 x 0.75
        {2, 36, 0, 786432},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.rate) * 1000 + row.type * 10 + row.depth);
        STypedSet z(enSenderZ, 30);
        auto* zi = dynamic_cast<CProcessorZInfo*>(z.set->GetDeviceInfo()->GetProcessorInfo());
        auto* r = new SNewSenderCardInfo{};
        r->selfFrameRate = row.rate;
        r->senderType = row.type;
        r->outputColorDepth = row.depth;
        zi->AddSenderZInfo(r);
        EXPECT_EQ(z.Writer()->CalMaxArea(0), row.area);
    }
}

TEST_F(LayoutLimits, CascadeCountsLeftOpenAreWorkedOutFromTheDetectedCards) {
    // Sender 0: port 0 holds 2 receivers and 4 cards answer; port 1 holds
    // none and backs up port 0; port 5, the last an S sender has checked,
    // holds 1 receiver and 3 cards answer. All three are left open (255).
    STypedSet s(enSenderS, 7);
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 64, 64, kInited},
             {0, 0, 1, 64, 0, 64, 64, kInited},
             {0, 5, 0, 0, 0, 64, 64, kInited}});
    for (int port : {0, 1, 5}) {
        SSenderPortInfo info;
        info.multiCntShow = 255;
        if (port == 1) info.backupSrcSender = 0, info.backupSrcPort = 0;
        ASSERT_TRUE(l.SetSenderInfo(0, port, info)) << port;
    }
    auto* store = dynamic_cast<CReceiverInfo*>(s.set->GetDeviceInfo()->GetReceiverInfo());
    ASSERT_NE(store, nullptr);
    const std::pair<int, int> cards[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {5, 0}, {5, 1}, {5, 2}};
    for (const auto& c : cards) {
        auto* r = new SRcvCardInfo;
        r->portIndex = c.first;
        r->rcvIndex = c.second;
        store->AddRcvInfo(r);
    }
    auto w = s.Writer();
    w->m_pRcvLayout = &l;
    w->Lists();
    std::vector<sScAndPortIndex> changed;
    w->RecalScrnMulti(changed);
    EXPECT_EQ(l.GetSenderInfo(0, 0)->multiCntShow, 2) << "4 / 2";
    EXPECT_EQ(l.GetSenderInfo(0, 1)->multiCntShow, 2) << "those of the port it backs up";
    EXPECT_EQ(l.GetSenderInfo(0, 5)->multiCntShow, 3) << "3 / 1";
    EXPECT_EQ(changed.size(), 3u);
    w->RecovScrnMulti(changed);
    EXPECT_EQ(l.GetSenderInfo(0, 5)->multiCntShow, 255);
    // 255 itself would read as left open again.
    w->ResetScrnMult(0, 0, 1000, 2, changed);
    EXPECT_EQ(l.GetSenderInfo(0, 0)->multiCntShow, 254);
}

TEST_F(LayoutLimits, SenderLimitsAreasAndChecks) {
    {
        SCOPED_TRACE("limits by sender and type");
        STypedSet s19(enSenderS, 19);
        auto* si = dynamic_cast<CProcessorSInfo*>(s19.set->GetDeviceInfo()->GetProcessorInfo());
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->r3B = 30;
        si->AddSenderSInfo(r);
        auto w = s19.Writer();
        int right = 0, bottom = 0;
        w->GetMaxRightAndBottom(300, &right, &bottom);
        EXPECT_EQ(right, 0xFFFF);
        EXPECT_EQ(bottom, 0xFFFF);
        w->GetMaxRightAndBottom(0, &right, &bottom);
        EXPECT_EQ(right, 4096);
        EXPECT_EQ(bottom, 2560);
        EXPECT_EQ(w->CalMaxArea(0), 1310720) << "an S sender at 30 Hz";
        EXPECT_EQ(w->CalMaxArea(300), 655360);

        // Bottom 2604 beyond 2560; a receiver on a second sender the set lacks.
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 2540, 64, 64, kInited}});
        l.SetAutoCalPortArea(true);
        w->m_pRcvLayout = &l;
        EXPECT_EQ(w->CheckSenderPortArea(), 0xE0831235u);
        EXPECT_EQ(w->m_nErrSender, 0);
        EXPECT_EQ(w->m_nErrPort, 0);
        auto w2 = s19.Writer();
        CRcvLayout two;
        Fill(two, {{0, 0, 0, 0, 0, 64, 64, kInited}, {1, 0, 0, 0, 64, 64, 64, kInited}});
        ASSERT_TRUE(two.SetSenderInfo(1, 0, SSenderPortInfo()));
        w2->m_pRcvLayout = &two;
        EXPECT_EQ(w2->CheckSenderPortArea(), 0xE083121Cu);
        EXPECT_EQ(w2->m_nErrSender, 1);
    }
    {
        SCOPED_TRACE("a Z sender at 50 Hz");
        STypedSet z(enSenderZ, 30);
        auto* zi = dynamic_cast<CProcessorZInfo*>(z.set->GetDeviceInfo()->GetProcessorInfo());
        auto* r = new SNewSenderCardInfo{};
        r->selfFrameRate = 2;
        zi->AddSenderZInfo(r);
        EXPECT_EQ(z.Writer()->CalMaxArea(0), 786432);
    }
    {
        SCOPED_TRACE("port areas below 128 x 128 are enlarged, wider ones kept");
        STypedSet s(enSenderS, 7);
        auto w = s.Writer();
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 10, 20, 100, 100, kInited}, {0, 1, 0, 0, 0, 200, 100, kInited}});
        l.SetAutoCalPortArea(true);
        w->m_pRcvLayout = &l;
        w->Lists();
        const SRect a = w->PortAreaRule(0, 0, SRect{});
        EXPECT_EQ(a.left, 10);
        EXPECT_EQ(a.top, 20);
        EXPECT_EQ(a.right, 138);
        EXPECT_EQ(a.bottom, 148);
        const SRect b = w->PortAreaRule(0, 1, SRect{});
        EXPECT_EQ(b.right, 200);
        EXPECT_EQ(b.bottom, 100);
    }
}

// ---- a failing flash copy ends the save --------------------------------------------

// Records each receiver packet; fails the one whose code, operation and
// sector bytes are given.
class CFailingIO : public CDeviceSetIO {
public:
    explicit CFailingIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int port, unsigned char,
                      unsigned char* payload, unsigned int len) override {
        sent.emplace_back(reinterpret_cast<char*>(payload), len);
        std::vector<std::string> none;
        cards(Frame(port, sent.back()), none);
        const bool fail = len > 8 && payload[5] == failOp && payload[7] == 29;
        return fail ? RC_NOT_CONNECTED : RC_OK;
    }
    // The cards answer the read-back of their EEPROM records.
    uint32_t SendReceiveData(unsigned int, unsigned int, unsigned char, int port, unsigned char,
                             unsigned char* payload, unsigned int len, unsigned int,
                             unsigned char* reply, unsigned int& replyLen) override {
        const std::string f = Frame(port, std::string(reinterpret_cast<char*>(payload), len));
        sent.push_back(f.substr(5));
        std::vector<std::string> replies;
        if (!cards(f, replies) || replies.empty()) return RC_NO_REPLY;
        const std::string r = replies[0].substr(4);  // the set IO takes off the head
        replyLen = std::min<unsigned>(replyLen, unsigned(r.size()));
        std::memcpy(reply, r.data(), replyLen);
        return RC_OK;
    }
    // The packet as an S sender's frame carries it (its port at byte 2).
    static std::string Frame(int port, const std::string& packet) {
        return SFrame(0, unsigned(port), packet);
    }
    int failOp = -1;
    std::vector<std::string> sent;
    SCardEeprom cards{5, 2, false, {}};
};

TEST(LayoutWriterFlashCopy, AFailedEraseOrBlockIsReturned) {
    for (int op : {0x23, 0x85}) {
        SCOPED_TRACE(op);
        SCreateSetInfo info;
        CFailingIO io(info);
        io.failOp = op;
        CReceiverOP rop(nullptr, nullptr, &io);
        CTestWriter w(nullptr, &rop, nullptr);
        w.Counted();
        CRcvLayout l;
        Fill(l, Chain(0, 0, 2));
        SProgressWatcherEx2 watcher;
        EXPECT_EQ(w.SendOrSave(&l, &watcher, 0, false, false, true), RC_NOT_CONNECTED);
        ASSERT_FALSE(io.sent.empty());
        EXPECT_EQ(uint8_t(io.sent.back()[5]), op) << "nothing after the failure";
    }
}

TEST(LayoutWriterFlashCopy, WithoutLivePacksTheFirstCardIsWrittenItself) {
    SCreateSetInfo info;
    CFailingIO io(info);
    CReceiverOP rop(nullptr, nullptr, &io);
    CTestWriter w(nullptr, &rop, nullptr);
    w.Counted();
    CRcvLayout l;
    Fill(l, Chain(0, 0, 2));
    SProgressWatcherEx2 watcher;
    ASSERT_EQ(w.SendOrSave(&l, &watcher, 0, false, false, false), RC_OK);
    ASSERT_GE(io.sent.size(), 5u);
    // No packs: the first packets are the EEPROM writes of cards 0 and 1.
    EXPECT_EQ(ToHex(io.sent[0].substr(0, 6)), "19 00 00 00 00 85");
    EXPECT_EQ(ToHex(io.sent[1].substr(0, 6)), "19 00 00 00 01 85");
    const long blocks = long(w.m_layoutImage.Size() / 256);
    EXPECT_EQ(w.slept, 100 + 100 + 20 + 1 + 5 + 3000 + blocks * (5 + 10)) << "no broadcast pauses";
}

TEST_F(LayoutSave, TablesGoPerPortInBlocksOf128) {
    // Sender 0 has one receiver on port 0; sender 1 has 130 on port 1.
    std::vector<Rcv> rcvs = {{0, 0, 0, 0, 0, 16, 16, kInited}};
    for (int k = 0; k < 130; ++k) rcvs.push_back({1, 1, k, 16 * k, 0, 16, 16, kInited});
    Fill(layout, rcvs);
    ASSERT_TRUE(layout.SetSenderInfo(1, 1, SSenderPortInfo()));
    auto table = [](unsigned port, unsigned mode, int first, int count) {
        std::string t = Hex("9E 01") + char(port) + Hex("05 08 00") + char(mode);
        for (int k = first; k < first + count; ++k)
            t += Entry(unsigned(16 * k), 0, unsigned(16 * k + 16), 16);
        t.resize(1287, '\0');
        return WithSum(t);
    };
    sim.ExpectUdp(table(0, 0, 0, 0));  // the port the records start with
    sim.ExpectUdp(table(1, 0, 0, 128));
    sim.ExpectUdp(table(1, 1, 128, 2));
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    w->Lists();
    ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w->PrepareData(), RC_OK);
    EXPECT_EQ(w->DoWriteConnectionToSender(1), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

// Regression: a port whose chain had a gap (a card number missing from a
// layout file) got an empty record at the gap, and the room, one record a
// card, ran out before port 1's card: place 2 got an empty area written,
// port 1's card kept its old one, and the read-back, of the records made,
// found nothing amiss. Each card gets its record at its own place; the
// sender's table keeps place 2, empty.
TEST_F(LayoutSave, AChainWithAGapWritesEveryCardAndNothingAtTheGap) {
    Fill(layout, {{0, 0, 0, 0, 0, 16, 16, kInited},
                  {0, 0, 1, 16, 0, 16, 16, kInited},
                  {0, 0, 3, 48, 0, 16, 16, kInited},
                  {0, 1, 0, 0, 0, 16, 16, kInited}});
    auto table = [](unsigned port, const std::string& entries) {
        std::string t = Hex("9E 00") + char(port) + Hex("05 08 00 00") + entries;
        t.resize(1287, '\0');
        return WithSum(t);
    };
    sim.ExpectUdp(table(
        0, Entry(0, 0, 16, 16) + Entry(16, 0, 32, 16) + Entry(0, 0, 0, 0) + Entry(48, 0, 64, 16)));
    sim.ExpectUdp(table(1, Entry(0, 0, 16, 16)));
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    // Each card's records go to the card itself, none to all of a port.
    w->m_bSendRealTimePacks = false;
    w->Lists();
    ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w->PrepareData(), RC_OK);
    ASSERT_EQ(w->DoWriteConnectionToEeprom(), RC_OK);
    w->ConfirmConnectionRecords(false);
    EXPECT_TRUE(w->m_unconfirmed.empty());
    EXPECT_EQ(w->DoWriteConnectionToSender(0), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500))) << "the two tables";
    // The cards' packets (19, card, 85 write or 44 read) as "op port.card".
    std::vector<std::string> cards;
    for (const std::string& f : Got())
        if (f.size() > 10 && uint8_t(f[5]) == 0x19)
            cards.push_back((uint8_t(f[10]) == 0x85 ? "write " : "read ") +
                            std::to_string(uint8_t(f[2])) + "." +
                            std::to_string(uint8_t(f[8]) << 8 | uint8_t(f[9])));
    const std::vector<std::string> placed = {"0.0", "0.1", "0.3", "1.0"};
    std::vector<std::string> want;
    for (const char* op : {"write ", "write "})
        for (const std::string& c : placed) want.push_back(op + c);
    // Both blocks of a card's record come back in one read.
    for (const std::string& c : placed) want.push_back("read " + c);
    EXPECT_EQ(cards, want);
}

// Regression: on the real-time road (a file's layout, the program's own
// connection save) place 0's record went to every card of the port first, so
// a card at a gap, or before a card the chain does not have, kept card 0's
// area. Four cards a port; each row gives the cards of port 0 the layout
// names and what the cards hold afterwards.
TEST_F(LayoutSave, OnTheRealTimeRoadNoCardIsLeftWithCardZerosArea) {
    const std::string untouched(8, '\xFF');
    const std::string zero = Entry(0, 0, 16, 16).substr(0, 8);
    auto at = [](int card) { return Entry(16 * card, 0, 16 * card + 16, 16).substr(0, 8); };
    struct Case {
        const char* what;
        std::vector<int> named;
        int port1Cards;
        int port2Cards;                 // the layout's record count holds card 7 with eight
        std::vector<std::string> held;  // cards 0 to 3 of port 0
        std::vector<std::array<int, 3>> unconfirmed;
    } cases[] = {
        {"a gap at card 2: it keeps its own", {0, 1, 3}, 1, 0, {zero, at(1), untouched, at(3)}, {}},
        {"card 7 beyond the chain: 1 to 3 keep theirs, 7 is named",
         {0, 7},
         4,
         2,
         {zero, untouched, untouched, untouched},
         {{0, 0, 7}}},
        {"no gap: the cards past the wall's end take card 0's area",
         {0, 1},
         1,
         0,
         {zero, at(1), zero, zero},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto cards = std::make_shared<SCardEeprom>(SCardEeprom{5, 2, false, {}});
        cards->count = 4;
        sim.SetUdpResponder(
            [cards](const std::string& f, std::vector<std::string>& r) { return (*cards)(f, r); });
        std::vector<Rcv> rcvs;
        for (int k : c.named) rcvs.push_back({0, 0, k, 16 * k, 0, 16, 16, kInited});
        for (int k = 0; k < c.port1Cards; ++k)
            rcvs.push_back({0, 1, k, 16 * k, 0, 16, 16, kInited});
        for (int k = 0; k < c.port2Cards; ++k)
            rcvs.push_back({0, 2, k, 16 * k, 0, 16, 16, kInited});
        CRcvLayout l;
        Fill(l, rcvs);
        l.SetAutoCalPortArea(true);
        auto w = Writer();
        w->m_pRcvLayout = &l;
        ASSERT_TRUE(w->m_bSendRealTimePacks) << "the road the file's save takes";
        ASSERT_EQ(w->CheckEveryCardPlaced(), RC_OK);
        w->Lists();
        ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
        ASSERT_EQ(w->PrepareData(), RC_OK);
        ASSERT_EQ(w->DoWriteConnectionToEeprom(), RC_OK);
        w->ConfirmConnectionRecords(false);
        EXPECT_EQ(w->m_unconfirmed, c.unconfirmed);
        ASSERT_TRUE(sim.Sync());
        for (unsigned k = 0; k < 4; ++k)
            EXPECT_EQ(ToHex(cards->Card(0, k).substr(2, 8)), ToHex(c.held[k])) << "card 0." << k;
        EXPECT_EQ(ToHex(cards->Card(1, 0).substr(2, 8)), ToHex(zero)) << "port 1's card";
    }
}

// A file naming one card twice, or a card past its record count (which no
// chain holds): a record was lost and the save passed, card 0's area going
// to the cards after the lost one. Refused before anything is sent.
TEST_F(LayoutSave, ALayoutThatCannotBeWrittenWholeIsRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* what;
        std::vector<int> named;
    } cases[] = {
        {"card 0.1 twice", {0, 1, 1, 2}},
        {"card 0.7 in a layout of three records", {0, 1, 7}},
    };
    IReceiverOP* face = s->set->GetDeviceOP()->GetReceiverOP();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Rcv> rcvs;
        for (int k : c.named) rcvs.push_back({0, 0, k, 16 * int(rcvs.size()), 0, 16, 16, kInited});
        Fill(layout, rcvs);
        const std::string path = HomeDir() + "/layout-not-whole.file";
        ASSERT_EQ(layout.SaveToFile(path.c_str()), RC_OK);
        EXPECT_EQ(face->SaveLayoutFromFile(path.c_str(), true, false), RC_LAYOUT_CARDS_NOT_WHOLE);
        SProgressWatcherEx2 watcher;
        EXPECT_EQ(Writer()->SendOrSave(&layout, &watcher, 1, false, false, true),
                  RC_LAYOUT_CARDS_NOT_WHOLE);
        ASSERT_TRUE(sim.Sync());
        EXPECT_TRUE(sim.Received().empty());
        // Each card named once, within the count: nothing to refuse.
        layout.GetRcvRegion(2)->cardIndex = int16_t(rcvs.size() - 1);
        auto w = Writer();
        w->m_pRcvLayout = &layout;
        EXPECT_EQ(w->CheckEveryCardPlaced(), RC_OK);
    }
}

TEST_F(LayoutSave, ReceiversThatDoNotAnswerAtAUsedPort) {
    // The sender answers no detection: no card is found on port 0.
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    EXPECT_EQ(w->CheckHasRcvConnectedInEnd(true), 0xE083122Cu);
    auto quiet = Writer();
    quiet->m_pRcvLayout = &layout;
    EXPECT_EQ(quiet->CheckHasRcvConnectedInEnd(false), RC_OK);
    EXPECT_FALSE(sim.Received().empty()) << "the detection still runs";
}

}  // namespace

// ---- backup connections ---------------------------------------------------------

// Port `port` of `sender` is fed from the far end by (srcSender, srcPort);
// srcPort 0xFF makes the whole sender the backup of srcSender.
void BackupOf(CRcvLayout& l, int sender, int port, int srcSender, int srcPort) {
    SSenderPortInfo* info = l.GetSenderInfo(sender, port);
    ASSERT_NE(info, nullptr);
    info->backupSrcSender = uint8_t(srcSender);
    info->backupSrcPort = uint8_t(srcPort);
}

TEST(LayoutWriterBackup, RecordsCountFromTheFarEndOfTheChain) {
    struct Case {
        const char* what;
        bool backupSender;  // sender 1 backs up sender 0, else port 1 backs up port 0
        int receivers, cascade;
        int sender, port;
        std::vector<int> positions;
    } cases[] = {
        {"5 receivers on port 0 backed up by port 1", false, 5, 1, 0, 1, {4, 3, 2, 1, 0}},
        {"a backup sender of 3 receivers shown twice", true, 3, 2, 1, 0, {2, 1, 0, 5, 4, 3}},
        {"no receivers on the source port", false, 0, 1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRcvLayout l;
        std::vector<Rcv> rcvs;
        for (int k = 0; k < c.receivers; ++k)
            rcvs.push_back({0, 0, k, 100 + 10 * k, 50, 10, 20, kInited});
        rcvs.push_back({0, 7, 0, 0, 0, 8, 8, kInited});  // past the six ports looked at
        Fill(l, rcvs);
        l.SetAutoCalPortArea(true);
        ASSERT_TRUE(l.ChangeSenderInfoV2(2));
        NoCascade(l, 0, 0, c.cascade);
        if (c.backupSender)
            BackupOf(l, 1, 0, 0, 0xFF);
        else
            BackupOf(l, 0, 1, 0, 0);
        CTestWriter w(&l);
        w.Lists();
        ASSERT_EQ(w.PrepareDataForBackup(), RC_OK);
        ASSERT_EQ(w.m_nBackupConnCount, int(c.positions.size()));
        for (size_t i = 0; i < c.positions.size(); ++i) {
            const SRcvConnectionRecord& r = w.m_pBackupConnRecords[i];
            const int j = int(i) % c.receivers;  // the main position of the receiver
            EXPECT_EQ(r.sender, c.sender);
            EXPECT_EQ(r.port, c.port);
            EXPECT_EQ(r.position, c.positions[i]);
            EXPECT_EQ(r.left, 10 * j);
            EXPECT_EQ(r.top, 0);
            EXPECT_EQ(r.right, 10 * j + 10);
            EXPECT_EQ(r.bottom, 20);
        }
    }
}

TEST(LayoutWriterBackup, RecordsAreSizedByWhatTheyHoldNotByTheMainPaths) {
    // Ports 1, 2 and 3 all back up port 0: three times the main records.
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 10, 10, kInited}, {0, 0, 1, 10, 0, 10, 10, kInited}});
    l.SetAutoCalPortArea(true);
    for (int p = 1; p <= 3; ++p) BackupOf(l, 0, p, 0, 0);
    CTestWriter w(&l);
    w.Lists();
    ASSERT_EQ(w.CalculateRcvCount(), RC_OK);
    EXPECT_EQ(w.m_nConnCount, 2);
    ASSERT_EQ(w.PrepareDataForBackup(), RC_OK);
    ASSERT_EQ(w.m_nBackupConnCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.m_pBackupConnRecords[i].port, 1 + i / 2);
        EXPECT_EQ(w.m_pBackupConnRecords[i].position, 1 - i % 2);
    }
}

TEST(LayoutWriterBackup, TheTimeEstimateCountsTheBackupPortsCopyOfTheImage) {
    // Weights 20 per pack and record, 5 ms per packet, 10 ms per block round,
    // 3000 ms for an erase; one sender, one used port, two image blocks,
    // three main and three backup records, no packs.
    struct Case {
        const char* what;
        bool backup, sendOnly;
        float total;
    } cases[] = {
        // 20 + (120 + 120 + 3005 + 10 + 40 + 20) + 120
        {"no backup port", false, false, 3455},
        // ... + 5 + 3000 + 10 + 40 + 20 for the one backed-up port
        {"port 0 backed up by port 1", true, false, 6530},
        {"send only: the senders alone", true, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 10, 10, kInited}, {0, 0, 1, 10, 0, 10, 10, kInited}});
        if (c.backup) BackupOf(l, 0, 1, 0, 0);
        CTestWriter w(&l);
        w.Lists();
        ASSERT_EQ(w.m_vecPortRcvLists.size(), 1u);
        w.m_bSendOnly = c.sendOnly;
        w.m_nConnCount = 3;
        w.m_nBackupConnCount = 3;
        w.m_nUsedPortCount = 1;
        w.m_layoutImage.SetBufSize(512);
        w.CalculateTime();
        EXPECT_FLOAT_EQ(w.m_fTotalTime, c.total);
    }
}

using LayoutBackupFlags = CProcessorFixture;

TEST_F(LayoutBackupFlags, ZMaskMirroredTypesAndPortsBeyondTheMask) {
    struct Case {
        const char* what;
        uint32_t type;
        int ports;
        std::vector<int> backupPorts;  // backed up by port 0 in the layout
        uint64_t mask;
    } cases[] = {
        {"type 44, 24 ports: 20 to 23 whatever the layout says",
         44,
         24,
         {1},
         0x0000000000F00000ull},
        {"type 44, 40 ports: 20 to 39, past bit 31", 44, 40, {}, 0x000000FFFFF00000ull},
        {"type 7: the layout's backup ports, 33 and 63", 7, 64, {1, 33, 63}, 0x8000000200000002ull},
        {"type 7, 80 ports: port 70 has no bit", 7, 80, {70}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STypedSet t(enSenderZ, c.type);
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited}});
        for (int p : c.backupPorts) BackupOf(l, 0, p, 0, 0);
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        EXPECT_EQ(w->ZPortBackupMask(0, c.ports), c.mask);
    }
}

TEST_F(LayoutSave, SPortBackupFlagsGoToSendersThatTakeThem) {
    BackupOf(layout, 0, 1, 0, 0);
    BackupOf(layout, 0, 4, 0, 0);
    BackupOf(layout, 0, 5, 0, 0);  // the last port the byte covers
    BackupOf(layout, 0, 7, 0, 0);  // beyond the six ports the byte covers
    auto* si = dynamic_cast<CProcessorSInfo*>(s->set->GetDeviceInfo()->GetProcessorInfo());
    ASSERT_NE(si, nullptr);
    {
        SCOPED_TRACE("a sender without the capability gets nothing");
        auto w = Writer();
        w->m_pRcvLayout = &layout;
        w->Lists();
        EXPECT_EQ(w->SavePortBackup(), RC_OK);
        EXPECT_FALSE(w->m_bHasPortBackup);
        EXPECT_EQ(w->slept, 0);
    }
    si->GetSenderSInfoByID(0)->rBA[4] = 0x04;  // detect-reply byte 0xBE, bit 2
    // 0x98 frame to sender 0: length 43, command 0x1C, one slot, bitmap
    // with bit 0, flags byte with bits 1, 4 and 5.
    const std::string frame =
        WithSum(Hex("98 00 00 2B 1C 00 00 00 01 01") + std::string(31, '\0') + Hex("32"));
    sim.ExpectUdp(frame, {});
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    w->Lists();
    EXPECT_EQ(w->SavePortBackup(), RC_OK);
    EXPECT_TRUE(w->m_bHasPortBackup);
    EXPECT_EQ(w->slept, 300);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::string> got = Got();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], frame) << ToHex(got[0]);
}

TEST_F(LayoutSave, BackupPortGetsReversedEepromFlashCopyAndTable) {
    // Port 1 feeds the two receivers of port 0 from the far end.
    BackupOf(layout, 0, 1, 0, 0);
    std::string off0, off1;
    for (int b = 0; b < 64; ++b) {
        off0 += char(b);
        off1 += char(0x80 + b);
    }
    const std::string image(256, char(0x5A));
    std::string table = Hex("9E 00 01 05 08 00 00") + Entry(50, 0, 100, 50) + Entry(0, 0, 50, 50);
    table.resize(1287, '\0');
    // The far receiver is position 0 (broadcast), the near one position 1.
    const std::vector<std::string> want = {
        SFrame(0, 1, Eeprom(0xFFFF, 2, Entry(50, 0, 100, 50) + off1.substr(0, 32))),
        SFrame(0, 1, Eeprom(1, 2, Entry(0, 0, 50, 50) + off0.substr(0, 32))),
        SFrame(0, 1, Eeprom(0xFFFF, 146, off1.substr(32))),
        SFrame(0, 1, Eeprom(1, 146, off0.substr(32))),
        SFrame(0xFF, 0xFF, Flash(0x06, 0x77, 0, 0, Hex("01 01 00 00 00"))),
        SFrame(0, 1, Flash(0x26, 0x23, 29, 0)),
        SFrame(0, 1, Flash(0x26, 0x85, 29, 0, image)),
        WithSum(table),
    };
    for (const std::string& f : want) sim.ExpectUdp(f, {});
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    w->Lists();
    ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w->PrepareData(), RC_OK);
    ASSERT_EQ(w->PrepareDataForBackup(), RC_OK);
    ASSERT_EQ(w->m_nBackupConnCount, 2);
    w->m_layoutImage.SetBufSize(256);
    std::memset(w->m_layoutImage.Data(), 0x5A, 256);
    EXPECT_EQ(w->DoWriteConnectionToEepromForBackup(), RC_OK);
    EXPECT_EQ(w->WriteBackUpConncetionForBackup(), RC_OK);
    EXPECT_EQ(w->DoWriteConnectionToSenderForBackup(0), RC_OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<std::string> got = Got();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "frame " << i << ": " << ToHex(got[i].substr(0, 24));
    // 103 after each broadcast, 100 twice; one erase, its wait, one block.
    EXPECT_EQ(w->slept, 2 * 103 + 100 + 100 + 5 + 3000 + 5 + 10);
}

TEST(LayoutWriterBackup, PacksForTheBackupPortListTheChainLastFirst) {
    // Port 0 of sender 0 holds 5 receivers, backed up by port 1.
    CRcvLayout l;
    std::vector<Rcv> rcvs;
    for (int k = 0; k < 5; ++k) rcvs.push_back({0, 0, k, 100 + 10 * k, 50, 10, 20, kInited});
    Fill(l, rcvs);
    for (int i = 0; i < 5; ++i)
        for (int b = 0; b < 64; ++b) l.GetRcvRegion(i)->outOffset[b] = uint8_t(16 * i + b);
    BackupOf(l, 0, 1, 0, 0);
    CTestWriter w(&l);
    std::vector<CSendControl*> packs;
    ASSERT_EQ(w.GetCardAreaParamPacksForBackup(&l, packs, 0, true), RC_OK);
    ASSERT_EQ(packs.size(), 1u + 5u);
    const auto bytes = [](CSendControl* c) {
        return std::string(reinterpret_cast<char*>(c->GetBufAddress()) + 12,
                           c->GetBufferLen() - 12);
    };
    // Last receiver first, relative to the receivers' corner (100, 50);
    // the 128 entries repeat the five.
    std::string area = Hex("02 00 00 00");
    for (int j = 0; j < 128; ++j) {
        const unsigned x = 10 * unsigned(4 - j % 5);
        area += Entry(x, 0, x + 10, 20);
    }
    for (CSendControl* p : packs) {
        EXPECT_EQ(p->m_nSenderIndex, 0u);
        EXPECT_EQ(p->m_nPort, 1);
    }
    EXPECT_EQ(bytes(packs[0]), area);
    for (int k = 0; k < 5; ++k) {
        std::string off;
        for (int b = 0; b < 64; ++b) off += char(16 * k + b);
        EXPECT_EQ(bytes(packs[size_t(1 + k)]), Hex("11 00 00") + Be16(unsigned(4 - k)) + off) << k;
    }
    for (CSendControl* p : packs) delete p;

    SCOPED_TRACE("a port nobody backs up gets no packs");
    CRcvLayout plain;
    Fill(plain, rcvs);
    std::vector<CSendControl*> none;
    ASSERT_EQ(w.GetCardAreaParamPacksForBackup(&plain, none, 0, true), RC_OK);
    EXPECT_TRUE(none.empty());
}

// ---- the S senders' port areas and basic parameters ----------------------------

// Keeps what the writer hands the S sender in place of sending it.
class CKeptSOP : public CProcessorSOP {
public:
    using CProcessorSOP::CProcessorSOP;
    uint32_t SetPrcPortArea(unsigned int, SSPortArea& a) override {
        areas.push_back(a);
        return RC_OK;
    }
    uint32_t SendPrcBasicParam(unsigned int, SSPrcBasicParam& p) override {
        basic.push_back(p);
        return basicRc;
    }
    uint32_t basicRc = RC_OK;
    std::vector<SSPortArea> areas;
    std::vector<SSPrcBasicParam> basic;
};

TEST_F(LayoutLimits, SPortAreasByTheAreaRuleAndTheBasicParametersFromTheRecord) {
    STypedSet t(enSenderS, 7);
    auto* si = dynamic_cast<CProcessorSInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
    auto* r = new SSenderCardInfo;
    r->senderID = 0;
    r->portCount = 6;
    const uint32_t reported[6][4] = {{0, 0, 0, 0}, {5, 6, 300, 200}, {0, 0, 1000, 1000},
                                     {0, 0, 0, 0}, {0, 0, 0, 0},     {0, 0, 0, 0}};
    std::memcpy(r->portAreas, reported, sizeof reported);
    si->AddSenderSInfo(r);
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 10, 20, 100, 100, kInited},
             {0, 4, 0, 200, 0, 300, 50, kInited},
             {0, 5, 0, 600, 600, 200, 200, kInited},
             {1, 5, 0, 0, 300, 200, 200, kInited}});
    l.SetAutoCalPortArea(true);
    ASSERT_TRUE(l.ChangeSenderInfoV2(2));
    BackupOf(l, 0, 3, 0, 4);  // no receivers of its own: shows port 4
    BackupOf(l, 0, 5, 1, 5);  // backed by another sender: shows that sender's port 5
    auto w = t.Writer();
    w->m_pRcvLayout = &l;
    w->Lists();
    CKeptSOP sop(dynamic_cast<CDeviceInfo*>(t.set->GetDeviceInfo()), nullptr);
    w->m_pSenderSOP = &sop;

    // x, y, width, height: port 0 enlarged to 128 x 128; port 1 as the
    // sender reports it; port 2 overloads a type-7 sender (1000 x 1000).
    const uint16_t want[6][4] = {{10, 20, 128, 128}, {5, 6, 300, 200},  {0, 0, 512, 512},
                                 {200, 0, 300, 50},  {200, 0, 300, 50}, {0, 300, 200, 200}};
    w->m_fElapsed = 0;
    ASSERT_EQ(w->SendSenderCardArea(false), RC_OK);
    ASSERT_EQ(sop.areas.size(), 2u) << "one per sender with receivers";
    EXPECT_FLOAT_EQ(w->m_fElapsed, 2 * 20.0f) << "20 a sender";
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        const SSPortAreaEntry& e = sop.areas[0].ports[p];
        EXPECT_EQ((std::vector<unsigned>{e.x, e.y, e.width, e.height}),
                  (std::vector<unsigned>{want[p][0], want[p][1], want[p][2], want[p][3]}));
        EXPECT_EQ((std::vector<unsigned>(r->portAreas[p], r->portAreas[p] + 4)),
                  (std::vector<unsigned>{want[p][0], want[p][1], want[p][2], want[p][3]}))
            << "the sender's record keeps the area sent";
    }

    // The record's detect-reply values, each into its basic parameter.
    r->stateFlags = 0x2C;  // bits 2, 3 and 5: auto brightness, zero delay, end time
    r->r29 = 1;
    r->lineModeFlag = 1;
    r->r3B = 60;
    r->r64 = 0x5A;
    r->brightness = 200;
    r->colorTemp[0] = 0x19;
    r->colorTemp[1] = 0x64;
    r->inputWidth = 1920;
    r->inputHeight = 1080;
    r->syncByte = 4;  // 3D, and HDCP since it is not zero
    r->rAB[0] = 2;    // fibre
    r->rAB[1] = 3;    // work mode
    r->layoutFromProcessor = 1;
    r->r4E[1] = 7;     // sync source, byte 0xB0
    r->r4E[3] = 0x11;  // the sender's own backup byte 0xB2
    r->r48 = 3;        // sent as 2
    r->secondDateTime = SSenderDateTime{2027, 12, 3, 31, 23, 59, 58};
    r->betterGray = 0;
    r->videoBits = 10;
    r->initInputType = 1;
    r->noInputNoOutput = 1;
    r->autoSwitch = 0;
    struct Case {
        const char* what;
        uint8_t takesFlags;  // byte 0xBE
        uint8_t backup;
    } cases[] = {{"the sender's own byte", 0, 0x11},
                 {"the layout's backup ports 3 and 5", 4, 0x28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->rBA[4] = c.takesFlags;
        sop.basic.clear();
        ASSERT_EQ(w->SaveSenderCardArea(false), RC_OK);
        ASSERT_EQ(sop.basic.size(), 1u) << "only the sender with a record";
        CHWParamSendingCard card;
        ASSERT_EQ(sop.basic[0].length, card.GetNeedSaveBufLen());
        ASSERT_EQ(card.LoadFromBuffer(sop.basic[0].buffer, sop.basic[0].length), RC_OK);
        for (int p = 0; p < 6; ++p) {
            const SUSCAreaInfo a = card.GetOutputRect(p);
            EXPECT_EQ((std::vector<unsigned>{a.x, a.y, a.width, a.height}),
                      (std::vector<unsigned>{want[p][0], want[p][1], want[p][2], want[p][3]}))
                << p;
        }
        EXPECT_EQ(card.GetPortBackup(), c.backup);
        EXPECT_EQ(card.GetSplit(), 1);
        EXPECT_TRUE(card.GetBigPack());
        EXPECT_EQ(card.IsAutoBright(), 1);
        EXPECT_EQ(card.GetFrameRate(), 60);
        EXPECT_EQ(card.GetRealParamFlags(), 0x5A);
        EXPECT_EQ(card.GetSavedBright(), 200);
        EXPECT_EQ(card.GetColorTempture().value, 0x1964);
        EXPECT_EQ(card.GetWidth(), 1920);
        EXPECT_EQ(card.GetHeight(), 1080);
        EXPECT_EQ(card.IsHasEndTime(), 1);
        EXPECT_EQ(card.GetbHDCPArea(), 5) << "HDCP bit 0, 3D bit 2";
        EXPECT_EQ(card.GetOpticFibereFlags(), 2);
        EXPECT_EQ(card.GetWorkMode(), 3);
        EXPECT_TRUE(card.GetSendRcvLayOut());
        EXPECT_EQ(card.GetSyncSource(), 7);
        EXPECT_EQ(card.GetSyncMethod() & 3, 3) << "method 2";
        EXPECT_EQ(ToHex(std::string(reinterpret_cast<const char*>(card.GetEndTime().bytes), 8)),
                  "00 27 12 31 23 59 58 03");
        EXPECT_EQ(card.GetZeroDelay(), 1);
        EXPECT_EQ(card.GetBrightColorFrom(), 0) << "from the card when betterGray is 0";
        EXPECT_EQ(card.GetTenBitFlag(), 1);
        EXPECT_EQ(card.GetInputType(), 64) << "0 for input type 1, + 64 without auto switch";
    }
    EXPECT_EQ(w->slept, 50 + 2 * 1000);
    {
        SCOPED_TRACE("zero delay alone, 12-bit video");
        r->stateFlags = 0x08;
        r->videoBits = 12;
        sop.basic.clear();
        ASSERT_EQ(w->SaveSenderCardArea(false), RC_OK);
        ASSERT_EQ(sop.basic.size(), 1u);
        CHWParamSendingCard card;
        ASSERT_EQ(card.LoadFromBuffer(sop.basic[0].buffer, sop.basic[0].length), RC_OK);
        EXPECT_EQ(card.GetZeroDelay(), 1);
        EXPECT_EQ(card.IsAutoBright(), 0);
        EXPECT_EQ(card.IsHasEndTime(), 0);
        EXPECT_EQ(card.GetTenBitFlag(), 2);
    }
}

TEST_F(LayoutLimits, AnEmptyPortBackedByAPortBeyondTheCount) {
    // A six-port S sender with receivers on ports 0 and 7; port 1 has none.
    struct Case {
        const char* what;
        int srcSender;
        uint32_t rc;
        int errPort;
    } cases[] = {
        {"backed by port 7 of its own sender", 0, 0xE083121Du, 7},
        {"backed by port 7 of another sender: not this sender's port", 1, RC_OK, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STypedSet t(enSenderS, 7);
        auto* si = dynamic_cast<CProcessorSInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->portCount = 6;
        si->AddSenderSInfo(r);
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 64, 64, kInited}, {0, 7, 0, 0, 64, 64, 64, kInited}});
        l.SetAutoCalPortArea(true);
        BackupOf(l, 0, 1, c.srcSender, 7);
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->m_nErrPort = -1;
        EXPECT_EQ(w->CheckSenderPortArea(), c.rc);
        EXPECT_EQ(w->m_nErrPort, c.errPort);
    }
    SCOPED_TRACE("a 1000 x 1000 port overloads a sender at 8 bits");
    STypedSet t(enSenderS, 7);
    auto* si = dynamic_cast<CProcessorSInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
    auto* r = new SSenderCardInfo;
    r->senderID = 0;
    r->portCount = 6;
    si->AddSenderSInfo(r);
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 64, 64, kInited}, {0, 2, 0, 0, 64, 1000, 1000, kInited}});
    l.SetAutoCalPortArea(true);
    auto w = t.Writer();
    w->m_pRcvLayout = &l;
    EXPECT_EQ(w->CheckSenderPortArea(), 0xE083121Eu);
    EXPECT_EQ(w->m_nErrSender, 0);
    EXPECT_EQ(w->m_nErrPort, 2);
}

TEST_F(LayoutSave, ABackupSenderIsNotAskedForItsReceivers) {
    // Sender 1 backs up sender 0; its own receivers are not detected.
    Fill(layout, {{0, 0, 0, 0, 0, 50, 50, kInited}, {1, 0, 0, 0, 0, 50, 50, kInited}});
    ASSERT_TRUE(layout.ChangeSenderInfoV2(2));
    BackupOf(layout, 1, 0, 0, 0xFF);
    s->AddS(1, 2);
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    EXPECT_EQ(w->CheckHasRcvConnectedInEnd(false), RC_OK);
    const std::vector<std::string> got = Got();
    // One batched detection, of sender 0's port (sender 1 would add its own).
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(ToHex(got[0].substr(0, 2)), "CC 00");
}

TEST_F(LayoutSave, BackupTableStartsOnThePortOfTheLastBackupRecord) {
    // Sender 0: port 1 backs up its two receivers on port 0; sender 1:
    // port 3 backs up its receiver on port 2, which makes the last record.
    Fill(layout, {{0, 0, 0, 0, 0, 50, 50, kInited},
                  {0, 0, 1, 50, 0, 50, 50, kInited},
                  {1, 2, 0, 0, 0, 16, 16, kInited}});
    ASSERT_TRUE(layout.ChangeSenderInfoV2(2));
    BackupOf(layout, 0, 1, 0, 0);
    BackupOf(layout, 1, 3, 1, 2);
    auto table = [](unsigned port, const std::string& entries) {
        std::string t = Hex("9E 00") + char(port) + Hex("05 08 00 00") + entries;
        t.resize(1287, '\0');
        return WithSum(t);
    };
    sim.ExpectUdp(table(3, ""), {});  // sender 0 has no record there
    sim.ExpectUdp(table(1, Entry(50, 0, 100, 50) + Entry(0, 0, 50, 50)), {});
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    w->Lists();
    ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w->PrepareData(), RC_OK);
    ASSERT_EQ(w->PrepareDataForBackup(), RC_OK);
    ASSERT_EQ(w->m_nBackupConnCount, 3);
    EXPECT_EQ(w->DoWriteConnectionToSenderForBackup(0), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(LayoutLimits, QuickLayoutSenderGetsOneSenderEntryPerReceiver) {
    struct Case {
        const char* what;
        EnPrcClass cls;
        uint32_t type;
        int receivers;
        bool rebuilt;
    } cases[] = {
        {"type 52, one receiver: used as given", enSenderS, 52, 1, false},
        {"type 52, three receivers: rebuilt", enSenderS, 52, 3, true},
        {"type 52 on a Z set, two receivers: rebuilt", enSenderZ, 52, 2, true},
        {"another type, three receivers: used as given", enSenderS, 7, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STypedSet t(c.cls, c.type);
        CRcvLayout l;
        std::vector<Rcv> rcvs;
        for (int k = 0; k < c.receivers; ++k) rcvs.push_back({0, 0, k, 64 * k, 0, 64, 32, kInited});
        Fill(l, rcvs);
        const uint16_t senders = l.GetTotalSenderInfoCount();
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->InitForradinRcvLayout(nullptr, &l);
        EXPECT_EQ(l.GetTotalSenderInfoCount(), senders) << "the caller's layout is untouched";
        if (!c.rebuilt) {
            EXPECT_EQ(w->m_pRcvLayout, &l);
            continue;
        }
        ASSERT_NE(w->m_pRcvLayout, &l);
        EXPECT_EQ(w->m_pRcvLayout->GetTotalSenderInfoCount(), c.receivers);
        for (int k = 0; k < c.receivers; ++k) EXPECT_EQ(w->m_pRcvLayout->GetSenderRcvCount(k), 1);
    }
}

// ---- the whole save through a simulated Z sender ---------------------------------

namespace {

// A Z command frame to sender 0 alone: command, 0, length + 48, sender 0,
// 0, flags 01, six zeros, frame count 0, the bitmap of sender 0, payload.
std::string ZCmd(uint8_t command, const std::string& payload) {
    return std::string{char(command), '\0'} + Le16(unsigned(payload.size()) + 48) +
           Hex("00 00 00 01") + std::string(8, '\0') + Hex("01") + std::string(31, '\0') + payload;
}

// The same to every sender: sender FFFF, flags 0, no bitmap.
std::string ZCmdAll(uint8_t command, const std::string& payload) {
    return std::string{char(command), '\0'} + Le16(unsigned(payload.size()) + 16) +
           Hex("FF FF 00 00") + std::string(8, '\0') + payload;
}

// A connection block: port, 1, 0, the receiver count little-endian, three
// zeros, 128 big-endian entries; unused entries repeat the first.
std::string ZBlock(unsigned port, unsigned count, const std::vector<std::string>& entries) {
    std::string b = std::string{char(port), 1, 0} + Le16(count) + std::string(3, '\0');
    for (size_t e = 0; e < 128; ++e) b += entries[e < entries.size() ? e : 0];
    return b;
}

// 44 port areas of x, y, width, height little-endian; the given ports get
// 128 x 128 at 0, 0, the others the zeros their sender reports.
std::string ZAreas(const std::vector<int>& ports) {
    std::string a;
    for (int p = 0; p < 44; ++p) {
        const bool set = std::find(ports.begin(), ports.end(), p) != ports.end();
        a += set ? Hex("00 00 00 00 80 00 80 00") : std::string(8, '\0');
    }
    return a;
}

struct ZLayoutSave : LayoutSave {
    // A Z set of the given type whose sender 0 reports `ports` ports.
    void Make(uint32_t type, uint8_t ports) {
        sim.SetUdpResponder(SCardEeprom{16, 6, true, {}});
        s.reset(new SRcvSet(enSenderZ, enCnntUDPCascade, link.get()));
        s->create.prcType = int32_t(type);
        s->set.reset(new CDeviceSet(s->create));
        s->AddZ(0, ports, 0);
        ASSERT_NE(s->Op(), nullptr);
    }
    // The connection image as the cards keep it, in 256-byte blocks.
    std::vector<std::string> ImageBlocks(CRcvLayout& l) {
        std::string img(l.GetFileLength(true), '\0');
        int len = int(img.size());
        EXPECT_EQ(l.SaveToBufferEx(reinterpret_cast<uint8_t*>(&img[0]), len, true), RC_OK);
        img.resize(size_t(len));
        const uint32_t L = uint32_t(len);
        std::string image = Hex("11 22 33 44 55 66") + Le16(L & 0xFFFF) + Le16(L >> 16) + img;
        image.resize((image.size() + 255) / 256 * 256, '\0');
        std::vector<std::string> blocks;
        for (size_t b = 0; b < image.size() / 256; ++b)
            blocks.push_back(image.substr(256 * b, 256));
        return blocks;
    }
    void ExpectInOrder(const std::vector<std::string>& want) {
        for (const std::string& f : want) sim.ExpectUdp(f, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::vector<std::string> got = Got();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << "frame " << i << ": " << ToHex(got[i].substr(0, 24));
    }
    std::string Offsets(unsigned from) {
        std::string o;
        for (unsigned b = 0; b < 64; ++b) o += char(from + b);
        return o;
    }
    // The reload of every card of every port, keeping its EEPROM items.
    const std::string kReload =
        ZFrame(0xFFFF, 0xFF, 2, 0, Flash(0x06, 0x77, 0, 0, Hex("01 01 00 00 00")));
};

TEST_F(ZLayoutSave, SaveSendsFlagsPacksAreasEepromFlashCopyTableAndSaveInOrder) {
    Make(40, 2);
    const std::string off0 = Offsets(0), off1 = Offsets(0x80);
    const std::string e0 = Entry(0, 0, 50, 50), e1 = Entry(50, 0, 100, 50);
    std::string area = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) area += e0 + e1;
    // No backup source: the mask is sent all zero.
    std::vector<std::string> want = {
        ZCmd(0x69, std::string(8, '\0')), ZFrame(0, 0, 2, 0, area),
        // Port 0: 100 x 50 enlarged to 128 x 128.
        ZCmd(0x29, ZAreas({0})), ZFrame(0, 0, 2, 0, Eeprom(0xFFFF, 2, e0 + off0.substr(0, 32))),
        ZFrame(0, 0, 2, 0, Eeprom(1, 2, e1 + off1.substr(0, 32))),
        ZFrame(0, 0, 2, 0, Eeprom(0xFFFF, 146, off0.substr(32))),
        ZFrame(0, 0, 2, 0, Eeprom(1, 146, off1.substr(32))), kReload,
        // Each card's EEPROM blocks are read back.
        ZFrame(0, 0, 2, 1, EepromRead(0, 2, 176)), ZFrame(0, 0, 2, 1, EepromRead(1, 2, 176)),
        ZFrame(0, 0, 2, 0, Flash(0x26, 0x23, 29, 0))};
    const std::vector<std::string> blocks = ImageBlocks(layout);
    for (size_t b = 0; b < blocks.size(); ++b)
        want.push_back(ZFrame(0, 0, 2, 0, Flash(0x26, 0x85, 29, uint8_t(b), blocks[b])));
    want.push_back(ZCmd(0x64, ZBlock(0, 2, {e0, e1})));
    want.push_back(ZCmdAll(0x10, Hex("03")));  // save, both flags

    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, false, true), RC_OK);
    ExpectInOrder(want);
    // 300 after the flags, 50 before the areas, 103 after each broadcast
    // EEPROM write, 100 twice, 20 before the read-back, 1, the erase and
    // its wait, the blocks.
    EXPECT_EQ(w->slept,
              300 + 50 + 2 * 103 + 100 + 100 + 20 + 1 + 5 + 3000 + long(blocks.size()) * (5 + 10));
    const SNewSenderCardInfo* zi = s->ZInfo()->GetSenderZInfoByID(0);
    ASSERT_NE(zi, nullptr);
    EXPECT_EQ(zi->portAreas[0].width, 128) << "the sender's record takes the area sent";
    EXPECT_EQ(zi->portAreas[0].height, 128);
}

// A chain with a gap: the Z table keeps the empty place, card 3 at entry 3
// and the count of places, as each card's own record now stands at its place.
TEST_F(ZLayoutSave, TheTableOfAChainWithAGapKeepsTheEmptyPlace) {
    Make(40, 2);
    Fill(layout, {{0, 0, 0, 0, 0, 16, 16, kInited},
                  {0, 0, 1, 16, 0, 16, 16, kInited},
                  {0, 0, 3, 48, 0, 16, 16, kInited},
                  {0, 1, 0, 0, 0, 16, 16, kInited}});
    const std::string e0 = Entry(0, 0, 16, 16);
    sim.ExpectUdp(
        ZCmd(0x64,
             ZBlock(0, 4, {e0, Entry(16, 0, 32, 16), Entry(0, 0, 0, 0), Entry(48, 0, 64, 16)})),
        {});
    sim.ExpectUdp(ZCmd(0x64, ZBlock(1, 1, {e0})), {});
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    w->Lists();
    ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w->PrepareData(), RC_OK);
    EXPECT_EQ(w->DoWriteConnectionToNewSender(0), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(ZLayoutSave, SendOnlyGivesFlagsPacksAreasAndTheTableWithoutSave) {
    Make(40, 2);
    const std::string e0 = Entry(0, 0, 50, 50), e1 = Entry(50, 0, 100, 50);
    std::string area = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) area += e0 + e1;
    const std::vector<std::string> want = {
        ZCmd(0x69, std::string(8, '\0')),
        ZFrame(0, 0, 2, 0, area),
        ZFrame(0, 0, 2, 0, Hex("11 00 00 00 00") + Offsets(0)),
        ZFrame(0, 0, 2, 0, Hex("11 00 00 00 01") + Offsets(0x80)),
        ZCmd(0x29, ZAreas({0})),
        ZCmd(0x64, ZBlock(0, 2, {e0, e1}))};
    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, true, true), RC_OK);
    ExpectInOrder(want);
}

TEST_F(ZLayoutSave, LayoutFromAFileIsSentAsTheFileHoldsIt) {
    Make(40, 2);
    IReceiverOP* face = s->set->GetDeviceOP()->GetReceiverOP();
    EXPECT_EQ(face->SaveLayoutFromFile(nullptr, true, false), RC_BAD_ARGUMENT);
    const std::string missing = HomeDir() + "/no-such-layout.file";
    EXPECT_NE(face->SaveLayoutFromFile(missing.c_str(), true, false), RC_OK);
    const std::string path = HomeDir() + "/layout-43.file";
    ASSERT_EQ(layout.SaveToFile(path.c_str()), RC_OK);
    const std::string e0 = Entry(0, 0, 50, 50), e1 = Entry(50, 0, 100, 50);
    std::string area = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) area += e0 + e1;
    // Not saved: flags, packs with the output offsets, areas and the table
    // of the one sender the set has. The file keeps offsets only of
    // receivers flagged for them, so these read as zeros.
    const std::vector<std::string> want = {
        ZCmd(0x69, std::string(8, '\0')),
        ZFrame(0, 0, 2, 0, area),
        ZFrame(0, 0, 2, 0, Hex("11 00 00 00 00") + std::string(64, '\0')),
        ZFrame(0, 0, 2, 0, Hex("11 00 00 00 01") + std::string(64, '\0')),
        ZCmd(0x29, ZAreas({0})),
        ZCmd(0x64, ZBlock(0, 2, {e0, e1}))};
    EXPECT_EQ(face->SaveLayoutFromFile(path.c_str(), false, false), RC_OK);
    ExpectInOrder(want);
}

TEST_F(ZLayoutSave, MirroredSenderBacksUpTheLowerHalfOfItsPorts) {
    // A type-44 sender of 20 ports: ports 20 to 39 feed each chain from
    // its far end. Two receivers on port 3.
    Make(44, 20);
    Fill(layout, {{0, 3, 0, 0, 0, 50, 50, kInited}, {0, 3, 1, 50, 0, 50, 50, kInited}});
    layout.SetAutoCalPortArea(true);
    for (int b = 0; b < 64; ++b) {
        layout.GetRcvRegion(0)->outOffset[b] = uint8_t(b);
        layout.GetRcvRegion(1)->outOffset[b] = uint8_t(0x80 + b);
    }
    const std::string off0 = Offsets(0), off1 = Offsets(0x80);
    const std::string e0 = Entry(0, 0, 50, 50), e1 = Entry(50, 0, 100, 50);
    std::string area = Hex("02 00 00 00"), backArea = Hex("02 00 00 00");
    for (int j = 0; j < 64; ++j) {
        area += e0 + e1;
        backArea += e1 + e0;  // last receiver first
    }
    // Bits 20 to 39 of the 64-bit mask, little-endian.
    std::vector<std::string> want = {
        ZCmd(0x69, Hex("00 00 F0 FF FF 00 00 00")), ZFrame(0, 3, 2, 0, area),
        ZFrame(0, 23, 2, 0, backArea),
        // The area of port 3 also stands for its backup port 23.
        ZCmd(0x29, ZAreas({3, 23})), ZFrame(0, 3, 2, 0, Eeprom(0xFFFF, 2, e0 + off0.substr(0, 32))),
        ZFrame(0, 3, 2, 0, Eeprom(1, 2, e1 + off1.substr(0, 32))),
        ZFrame(0, 3, 2, 0, Eeprom(0xFFFF, 146, off0.substr(32))),
        ZFrame(0, 3, 2, 0, Eeprom(1, 146, off1.substr(32))), kReload,
        // Through port 23 the far receiver is position 0.
        ZFrame(0, 23, 2, 0, Eeprom(0xFFFF, 2, e1 + off1.substr(0, 32))),
        ZFrame(0, 23, 2, 0, Eeprom(1, 2, e0 + off0.substr(0, 32))),
        ZFrame(0, 23, 2, 0, Eeprom(0xFFFF, 146, off1.substr(32))),
        ZFrame(0, 23, 2, 0, Eeprom(1, 146, off0.substr(32))), kReload,
        // Both chains' cards are read back.
        ZFrame(0, 3, 2, 1, EepromRead(0, 2, 176)), ZFrame(0, 3, 2, 1, EepromRead(1, 2, 176)),
        // The backup chain's records run from its far end.
        ZFrame(0, 23, 2, 1, EepromRead(1, 2, 176)), ZFrame(0, 23, 2, 1, EepromRead(0, 2, 176)),
        ZFrame(0, 3, 2, 0, Flash(0x26, 0x23, 29, 0))};
    const std::vector<std::string> blocks = ImageBlocks(layout);
    for (size_t b = 0; b < blocks.size(); ++b)
        want.push_back(ZFrame(0, 3, 2, 0, Flash(0x26, 0x85, 29, uint8_t(b), blocks[b])));
    // The backup copy goes with flags 0.
    want.push_back(ZFrame(0, 23, 2, 0, Flash(0x26, 0x23, 29, 0)));
    for (size_t b = 0; b < blocks.size(); ++b)
        want.push_back(ZFrame(0, 23, 0, 0, Flash(0x26, 0x85, 29, uint8_t(b), blocks[b])));
    want.push_back(ZCmd(0x64, ZBlock(3, 2, {e0, e1})));
    want.push_back(ZCmd(0x64, ZBlock(23, 2, {e1, e0})));
    want.push_back(ZCmdAll(0x10, Hex("03")));

    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, false, true), RC_OK);
    EXPECT_TRUE(w->m_bHasPortBackup);
    ExpectInOrder(want);
    const long copy = 5 + 3000 + long(blocks.size()) * (5 + 10);
    EXPECT_EQ(w->slept, 300 + 50 + 2 * (2 * 103 + 100 + 100) + 20 + 1 + 2 * copy + 5);
    // The sender's record keeps port 3's area: 100 x 50 enlarged to 128 x 128.
    const SZPortArea& kept = s->ZInfo()->GetSenderZInfoByID(0)->portAreas[3];
    EXPECT_EQ((std::vector<unsigned>{kept.x, kept.y, kept.width, kept.height}),
              (std::vector<unsigned>{0, 0, 128, 128}));
}

TEST_F(ZLayoutSave, MirroredMaskOfMoreThan32PortsStopsAtBit63) {
    // 40 ports: bits 40 to 79 would be the backup half; the mask holds 64.
    Make(44, 40);
    sim.ExpectUdp(ZCmd(0x69, Hex("00 00 00 00 00 FF FF FF")), {});
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    w->Lists();
    EXPECT_EQ(w->SavePortBackupCorvellin(), RC_OK);
    EXPECT_TRUE(w->m_bHasPortBackup);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

}  // namespace

TEST_F(LayoutLimits, ModelPathsAndWhatTheyCount) {
    struct Case {
        const char* what;
        EnPrcClass cls;
        uint32_t type;
        bool mirrored;
        int counted;  // sender 1, the backup of sender 0, counts sender 0's two
    } cases[] = {
        {"Z type 44: mirrored, backup senders counted", enSenderZ, 44, true, 4},
        {"Z type 68: mirrored", enSenderZ, 68, true, 4},
        {"Z type 40: generic, backup senders skipped", enSenderZ, 40, false, 2},
        {"S type 44: generic", enSenderS, 44, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STypedSet t(c.cls, c.type);
        if (auto* z = dynamic_cast<CProcessorZInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo())) {
            for (uint32_t id : {0u, 1u}) {
                auto* r = new SNewSenderCardInfo{};
                r->senderID = id;
                r->portCount = 4;
                z->AddSenderZInfo(r);
            }
        }
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited}, {0, 0, 1, 8, 0, 8, 8, kInited}});
        ASSERT_TRUE(l.SetSenderInfo(1, 0, SSenderPortInfo()));
        BackupOf(l, 1, 0, 0, 0xFF);
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->Lists();
        EXPECT_EQ(w->IsSaveVerrandelProLayout(), c.mirrored);
        ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
        EXPECT_EQ(w->m_nConnCount, c.counted);
        if (c.mirrored) {
            // The backup sender's empty places make no records: nothing
            // would write empty areas over sender 0's cards through it.
            ASSERT_EQ(w->PrepareDataCorvellin(), RC_OK);
            ASSERT_EQ(w->m_nConnCount, 2);
            for (int i = 0; i < 2; ++i) EXPECT_EQ(w->m_pConnRecords[i].sender, 0);
            ASSERT_EQ(w->PrepareDataForCorvellinBackup(), RC_OK);
            EXPECT_EQ(w->m_nBackupConnCount, 2);
        }
        EXPECT_EQ(w->DoSendCorvellinCardArea(false, 0, -1, nullptr), RC_OK) << "no list";
        if (c.cls != enSenderZ) {
            EXPECT_EQ(w->DoSendCorvellinCardArea(false, 0, -1, w->m_vecPortRcvLists[0]),
                      0xE0831222u);
        }
    }
}

namespace {

// Takes every frame; the port areas of one sender are refused.
class CAreaRefusingIO : public CDeviceSetIO {
public:
    explicit CAreaRefusingIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        ++packets;
        return RC_OK;
    }
    uint32_t SendData(std::vector<unsigned int>& senders, unsigned int op, unsigned char, int,
                      unsigned char, unsigned char*, unsigned int,
                      std::vector<SReturnInfo*>& outcomes) override {
        const unsigned id = senders.empty() ? 0 : senders[0];
        commands.push_back({op, id});
        // A sender that never answers: nothing was sent to it.
        if (op == refusedOp && id == silent) return 0;
        auto* o = new SReturnInfo;
        o->nDevice = id;
        o->nRet = op == refusedOp && id == refused ? 1 : 0;
        outcomes.push_back(o);
        return 1;
    }
    unsigned refusedOp = 0x8005;
    unsigned refused = 0;
    unsigned silent = ~0u;
    int packets = 0;
    std::vector<std::pair<unsigned, unsigned>> commands;  // op, first sender
};

}  // namespace

TEST_F(LayoutLimits, ARefusedPortAreaIsReturnedAndTheSaveGoesNoFurther) {
    struct Case {
        const char* what;
        uint32_t type;
        std::vector<std::pair<unsigned, unsigned>> commands;
    } cases[] = {
        {"generic Z: the areas stop at the refusing sender",
         40,
         {{0x8022, 0}, {0x8022, 1}, {0x8005, 0}}},
        {"mirrored Z: every sender gets its areas, the first refusal is returned",
         44,
         {{0x8022, 0}, {0x8022, 1}, {0x8005, 0}, {0x8005, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCreateSetInfo create;
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderZ;
        create.prcType = int32_t(c.type);
        CDeviceInfo info(create);
        auto* z = dynamic_cast<CProcessorZInfo*>(info.GetProcessorInfo());
        ASSERT_NE(z, nullptr);
        for (uint32_t id : {0u, 1u}) {
            auto* r = new SNewSenderCardInfo{};
            r->senderID = id;
            r->portCount = 2;
            z->AddSenderZInfo(r);
        }
        CAreaRefusingIO io(create);
        CProcessorZOP zop(&info, &io);
        CReceiverOP rop(&zop, &info, &io);
        CTestWriter w(&zop, &rop, &info);
        w.Counted();
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited}, {1, 0, 0, 0, 0, 8, 8, kInited}});
        ASSERT_TRUE(l.SetSenderInfo(1, 0, SSenderPortInfo()));
        SProgressWatcherEx2 watcher;
        EXPECT_EQ(w.SendOrSave(&l, &watcher, 2, false, false, true), RC_GENERAL_FAILURE);
        EXPECT_EQ(io.commands, c.commands);
        // Only the live packs went to the cards: nothing was written to
        // their EEPROM or flash.
        EXPECT_EQ(io.packets, c.type == 44 ? 4 : 2);
    }
}

// A refusal of the backup flags by the first sender is not hidden by a later
// sender that takes them.
TEST(LayoutBackupFlagsRefused, TheFirstRefusalIsReturned) {
    SCreateSetInfo create;
    create.cnntType = enCnntUDPCascade;
    create.prcClass = enSenderZ;
    create.prcType = 40;
    CDeviceInfo info(create);
    auto* z = dynamic_cast<CProcessorZInfo*>(info.GetProcessorInfo());
    ASSERT_NE(z, nullptr);
    for (uint32_t id : {0u, 1u}) {
        auto* r = new SNewSenderCardInfo{};
        r->senderID = id;
        r->portCount = 2;
        z->AddSenderZInfo(r);
    }
    struct Case {
        unsigned refused, silent;
        uint32_t expected;
    };
    // With both senders failing in different ways, the first sender's code
    // is the one returned.
    for (const Case& c : {Case{0, ~0u, RC_GENERAL_FAILURE}, Case{1, ~0u, RC_GENERAL_FAILURE},
                          Case{0, 1, RC_GENERAL_FAILURE}, Case{1, 0, RC_NOTHING_TO_SEND}}) {
        SCOPED_TRACE(testing::Message() << "refused " << c.refused << " silent " << c.silent);
        CAreaRefusingIO io(create);
        io.refusedOp = 0x8022;
        io.refused = c.refused;
        io.silent = c.silent;
        CProcessorZOP zop(&info, &io);
        CReceiverOP rop(&zop, &info, &io);
        CTestWriter w(&zop, &rop, &info);
        w.Counted();
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited}, {1, 0, 0, 0, 0, 8, 8, kInited}});
        ASSERT_TRUE(l.SetSenderInfo(1, 0, SSenderPortInfo()));
        w.m_pRcvLayout = &l;
        w.Lists();
        EXPECT_EQ(w.SavePortBackup(), c.expected);
        const std::vector<std::pair<unsigned, unsigned>> sent = {{0x8022, 0}, {0x8022, 1}};
        EXPECT_EQ(io.commands, sent) << "every sender still gets its flags";
    }
}

// ---- video processors ----------------------------------------------------------

namespace {

// A video-processor set over TCP to a simulated processor 0 of the given
// type byte, net-port and fibre-port counts; the layout: two 50 x 50
// receivers side by side on port 0.
struct VLayoutSave : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        Fill(layout, {{0, 0, 0, 0, 0, 50, 50, kInited}, {0, 0, 1, 50, 0, 50, 50, kInited}});
        layout.SetAutoCalPortArea(true);
    }
    void Make(uint8_t type, unsigned ports, uint8_t fibres, bool realMapping = false) {
        v.reset(new SVNet("127.0.43.4"));
        ASSERT_TRUE(v->Service()->AddProcessorInfo(0));
        std::string b = CVideoProcSimulator::WholeBlock(0x60, 256);
        b[16] = char(type);
        b[30] = char(ports & 0xFF);
        b[31] = char(ports >> 8);
        b[32] = char(fibres);
        auto* parser = v->Service()->GetProcessorVAnalyzer();
        ASSERT_EQ(parser->AnalyzeProcessorBasicInfo(
                      0, reinterpret_cast<const unsigned char*>(b.data()), int(b.size())),
                  RC_OK);
        std::string other = CVideoProcSimulator::WholeBlock(0x67, 55);
        other[12] = realMapping ? 1 : 0;
        ASSERT_EQ(parser->AnalyzeOthreInfo(0, reinterpret_cast<const unsigned char*>(other.data()),
                                           int(other.size())),
                  RC_OK);
    }
    void TearDown() override {
        v.reset();
        CProcessorFixture::TearDown();
    }
    std::unique_ptr<CTestWriter> Writer() {
        auto* op = dynamic_cast<CProcessorOP*>(v->set->GetDeviceOP()->GetProcessorOP());
        auto* rop = dynamic_cast<CReceiverOP*>(v->set->GetDeviceOP()->GetReceiverOP());
        auto* info = dynamic_cast<CDeviceInfo*>(v->set->GetDeviceInfo());
        std::unique_ptr<CTestWriter> w(new CTestWriter(op, rop, info));
        w->Counted();
        return w;
    }
    // The frames that reached the processor: command word and what follows
    // the 16-byte head (the 0xCD receiver frames whole).
    std::vector<std::pair<unsigned, std::string>> Frames(size_t atLeast) {
        sim.WaitFrames(atLeast, std::chrono::milliseconds(3000));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<std::pair<unsigned, std::string>> out;
        for (const std::string& f : sim.Frames()) {
            if (f.size() < 16) continue;
            const unsigned word = unsigned(uint8_t(f[0])) | unsigned(uint8_t(f[1])) << 8;
            out.emplace_back(word, word == 0xCD ? f : f.substr(16));
        }
        return out;
    }
    static std::string Table(unsigned port, bool save, unsigned count,
                             const std::vector<std::string>& entries) {
        std::string t =
            Le16(port) + char(save ? 1 : 0) + Le16(1) + Le16(count) + std::string(3, '\0');
        for (int e = 0; e < 128; ++e) t += entries[size_t(e) < entries.size() ? size_t(e) : 0];
        return t;
    }
    CVideoProcSimulator sim{"127.0.43.4"};
    std::unique_ptr<SVNet> v;
    CRcvLayout layout;
};

std::vector<unsigned> Words(const std::vector<std::pair<unsigned, std::string>>& frames) {
    std::vector<unsigned> w;
    for (const auto& f : frames) w.push_back(f.first);
    return w;
}

}  // namespace

TEST_F(VLayoutSave, SendOnlyGivesFlagsPacksAreasAndTheTableWithoutSave) {
    Make(3, 2, 0);
    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, true, true), RC_OK);
    const auto f = Frames(7);
    // Port backup flags for both ports, the area pack and the two offset
    // packs, port 0's control area, its connection table; no erase, no save.
    ASSERT_EQ(Words(f), (std::vector<unsigned>{0xB31, 0xB31, 0xCD, 0xCD, 0xCD, 0xB30, 0xB33}));
    EXPECT_EQ(ToHex(f[0].second), "00 00 00");
    EXPECT_EQ(ToHex(f[1].second), "01 00 00");
    // 100 x 50 at 0, 0; no enlarging as the Z senders have.
    EXPECT_EQ(ToHex(f[5].second), "00 00 00 00 00 00 00 00 00 00 64 00 00 00 32 00 00 00");
    const std::string e0 = Entry(0, 0, 50, 50), e1 = Entry(50, 0, 100, 50);
    EXPECT_EQ(ToHex(f[6].second), ToHex(Table(0, false, 2, {e0, e1})));
    EXPECT_EQ(f[6].second.size(), 1290u);
    EXPECT_EQ(w->slept, 50 + 12 + 12);
}

TEST_F(VLayoutSave, SaveErasesTheLayoutFlashWritesTheTableAndSavesWithItsWait) {
    Make(3, 2, 0);
    SProgressWatcherEx2 watcher;
    auto w = Writer();
    // The simulated processor passes no card's answer back, so the read-back
    // of the EEPROM records confirms no card: the save goes through and
    // reports them.
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, false, true), 0xE0830037u);
    EXPECT_EQ(layout.GetUnconfirmedRcvs(), (std::vector<std::array<int, 3>>{{0, 0, 0}, {0, 0, 1}}));
    const long blocks = long((w->m_layoutImage.Size() + 255) / 256);
    // Flags, the area pack, the area, four EEPROM writes and the reload,
    // each card's first EEPROM block read once (no card answers), the flash
    // erase and blocks, the layout-flash erase, the table, save.
    const size_t cards = 1 + 4 + 1 + 2 + 1 + size_t(blocks);
    const auto f = Frames(2 + cards + 4);
    std::vector<unsigned> want = {0xB31, 0xB31, 0xCD, 0xB30};
    want.insert(want.end(), cards - 1, 0xCD);
    want.insert(want.end(), {0x53, 0xB33, 0x50});
    ASSERT_EQ(Words(f), want);
    const size_t n = f.size();
    EXPECT_EQ(ToHex(f[n - 3].second), "01");
    const std::string e0 = Entry(0, 0, 50, 50), e1 = Entry(50, 0, 100, 50);
    EXPECT_EQ(ToHex(f[n - 2].second), ToHex(Table(0, true, 2, {e0, e1})));
    EXPECT_EQ(f[n - 1].second, "");
    // 50 before the areas and 12 after one, 103 after each broadcast EEPROM
    // write, 100 twice, 20 before the read-back, 1, the sector erase and
    // its wait, the blocks, 5 s
    // after the layout-flash erase, 12 after the table, 3 s after the save.
    EXPECT_EQ(w->slept, 50 + 12 + 2 * 103 + 100 + 100 + 20 + 1 + 5 + 3000 + blocks * (5 + 10) +
                            5000 + 12 + 3000);
}

TEST_F(VLayoutSave, LargeProcessorsBackUpFromPort80AndKeepTheirLimit) {
    {
        SCOPED_TRACE("type 0x20002 with 9 fibre ports: backup table on port n, packs on 80");
        Make(2, 4, 9);
        SProgressWatcherEx2 watcher;
        auto w = Writer();
        EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, true, true), RC_OK);
        const auto f = Frames(8);
        // No port backup flags; main packs, backup packs (area, offsets)
        // for port 80; the area; the main and the backup tables.
        ASSERT_EQ(Words(f),
                  (std::vector<unsigned>{0xCD, 0xCD, 0xCD, 0xCD, 0xCD, 0xCD, 0xB30, 0xB33, 0xB33}));
        // The port of a receiver frame: its bytes 16-17.
        EXPECT_EQ(ToHex(f[0].second.substr(16, 2)), "00 00");
        EXPECT_EQ(ToHex(f[3].second.substr(16, 2)), "50 00");
        const std::string e0 = Entry(0, 0, 50, 50), e1 = Entry(50, 0, 100, 50);
        // Half of the 4 net ports are backups: the backup records go to
        // port 0 + 2, the far receiver first.
        EXPECT_EQ(ToHex(f[8].second), ToHex(Table(2, false, 2, {e1, e0})));
    }
    std::vector<Rcv> many;
    for (int k = 0; k < 129; ++k) many.push_back({0, 0, k, 10 * k, 0, 10, 10, kInited});
    Fill(layout, many);
    const struct {
        bool realMapping;
        uint32_t rc;
        size_t tables;
    } cases[] = {{true, 0xE0831228u, 0}, {false, RC_OK, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.realMapping);
        v.reset();
        Make(4, 2, 1, c.realMapping);
        const size_t before = sim.Frames().size();
        SProgressWatcherEx2 watcher;
        auto w = Writer();
        EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, true, true), c.rc);
        EXPECT_EQ(w->m_bRcvCountOver, !c.realMapping);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        size_t tables = 0;
        const auto all = sim.Frames();
        for (size_t i = before; i < all.size(); ++i)
            if (all[i].size() > 1 && uint8_t(all[i][0]) == 0x33 && uint8_t(all[i][1]) == 0x0B)
                ++tables;
        EXPECT_EQ(tables, c.tables);
    }
}

TEST_F(VLayoutSave, ABackupPortIsFlaggedAndDescribesItsSourcePort) {
    Make(3, 2, 0);
    ASSERT_TRUE(layout.SetBackupPort(0, 0, 1));
    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, true, true), RC_OK);
    std::vector<std::pair<unsigned, std::string>> f;
    for (const auto& e : Frames(8))
        if (e.first != 0xCD) f.push_back(e);
    ASSERT_EQ(Words(f), (std::vector<unsigned>{0xB31, 0xB31, 0xB30, 0xB30, 0xB33}));
    EXPECT_EQ(ToHex(f[0].second), "00 00 00");
    EXPECT_EQ(ToHex(f[1].second), "01 00 01");
    // Port 1 has no receivers of its own: it shows port 0's 100 x 50.
    const std::string area = " 00 00 00 00 00 00 00 00 64 00 00 00 32 00 00 00";
    EXPECT_EQ(ToHex(f[2].second), "00 00" + area);
    EXPECT_EQ(ToHex(f[3].second), "01 00" + area);
    // The processor takes no backup flag of ours, so no backup table.
    EXPECT_FALSE(w->m_bHasPortBackup);
    EXPECT_EQ(w->slept, 50 + 12 + 12 + 12);
}

// ---- edges of the record, limit and estimate rules ------------------------------

// A connection image of 10 + L bytes that is already a whole number of
// 256-byte blocks gets no padding; one byte more would add a whole block.
TEST(LayoutWriterRecords, AnImageOfWholeBlocksGetsNoPadding) {
    // The layout image is compressed, so its length is found by trying
    // layouts of scattered receivers.
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(range));
    };
    for (int trial = 0; trial < 3000; ++trial) {
        CRcvLayout l;
        std::vector<Rcv> rcvs;
        const int n = 40 + trial % 60;
        for (int k = 0; k < n; ++k)
            rcvs.push_back(
                {0, k % 4, k / 4, next(4000), next(3000), 1 + next(256), 1 + next(256), kInited});
        Fill(l, rcvs);
        std::vector<uint8_t> image(l.GetFileLength(true));
        int written = int(image.size());
        ASSERT_EQ(l.SaveToBufferEx(image.data(), written, true), RC_OK);
        CTestWriter w(&l);
        ASSERT_EQ(w.BuildLayoutImage(), RC_OK);
        EXPECT_EQ(w.m_layoutImage.Size(), (10 + written + 255) / 256 * 256) << trial;
        if ((10 + written) % 256 == 0) {
            EXPECT_EQ(w.m_layoutImage.Size(), 10 + written);
            return;
        }
    }
    FAIL() << "no layout gave an image of whole blocks";
}

// Cascade count 2 doubles the records; a count of 0 reads as 1.
TEST(LayoutWriterRecords, CascadeCountTwoDoublesTheRecordsAndZeroReadsAsOne) {
    const struct { int cascade, records; } cases[] = {{2, 6}, {0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cascade);
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 10, 10, kInited},
                 {0, 0, 1, 10, 0, 10, 10, kInited},
                 {0, 0, 2, 20, 0, 10, 10, kInited}});
        l.SetAutoCalPortArea(true);
        NoCascade(l, 0, 0, c.cascade);
        CTestWriter w(&l);
        w.Lists();
        ASSERT_EQ(w.CalculateRcvCount(), RC_OK);
        EXPECT_EQ(w.m_nConnCount, c.records);
        ASSERT_EQ(w.PrepareData(), RC_OK);
        ASSERT_EQ(w.m_nConnCount, c.records);
        for (int i = 0; i < c.records; ++i) {
            EXPECT_EQ(w.m_pConnRecords[i].position, i);
            EXPECT_EQ(w.m_pConnRecords[i].left, 10 * (i % 3));
        }
    }
}

// A place of a port's chain that no receiver holds, a card number missing
// or a card not in use, gets no record, and each card's record keeps its
// place: card 3 at place 3, its cascade copy at chain length + 3.
TEST(LayoutWriterRecords, APlaceNoCardHoldsGetsNoRecord) {
    using Place = std::pair<int, int>;  // port, position
    const uint8_t off = kInited | layouttest::kNoUse;
    const struct {
        const char* what;
        uint8_t card2;  // flags of a card 2 on port 0, 0 for none
        int cascade;
        std::vector<Place> records;
    } cases[] = {
        {"card 2 missing", 0, 1, {{0, 0}, {0, 1}, {0, 3}, {1, 0}}},
        {"card 2 not in use", off, 1, {{0, 0}, {0, 1}, {0, 3}, {1, 0}}},
        {"cascade copies", 0, 2, {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 5}, {0, 7}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Rcv> rcvs = {{0, 0, 0, 0, 0, 10, 10, kInited},
                                 {0, 0, 1, 10, 0, 10, 10, kInited},
                                 {0, 0, 3, 30, 0, 10, 10, kInited},
                                 {0, 1, 0, 100, 0, 10, 10, kInited}};
        if (c.card2) rcvs.push_back({0, 0, 2, 20, 0, 10, 10, c.card2});
        CRcvLayout l;
        Fill(l, rcvs);
        l.SetAutoCalPortArea(true);
        NoCascade(l, 0, 0, c.cascade);
        NoCascade(l, 0, 1, 1);
        CTestWriter w(&l);
        w.Lists();
        ASSERT_EQ(w.CalculateRcvCount(), RC_OK);
        ASSERT_EQ(w.PrepareData(), RC_OK);
        std::vector<Place> got;
        for (int i = 0; i < w.m_nConnCount; ++i) {
            const SRcvConnectionRecord& r = w.m_pConnRecords[i];
            got.push_back({r.port, r.position});
            // The card at place p of port 0 lies at 10 p; port 1's at its corner.
            EXPECT_EQ(r.left, r.port == 0 ? 10 * (r.position % 4) : 0) << i;
            EXPECT_TRUE(r.held) << i;
        }
        EXPECT_EQ(got, c.records);
    }
}

// Manual port areas: the port record's corner is the origin unless a
// receiver lies left of or above it (the layout places none below 0, so
// only a record at 0 or less counts); a simple layout always takes the
// receivers' corner.
TEST(LayoutWriterRecords, PortOriginOfManualAreas) {
    const struct {
        const char* what;
        bool simple;
        int x, y;
        int left, top;
    } cases[] = {
        {"the record's corner", false, 0, 0, 20, 30},
        {"a record right of a receiver", false, 5, 0, 0, 0},
        {"a record below a receiver", false, 0, 5, 0, 0},
        {"a simple layout", true, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRcvLayout l;
        if (c.simple) {
            // Two cells side by side; the one on the right is port 0's.
            l.SetSimpleStyle(true);
            ASSERT_EQ(l.ChangeColRowCount(2, 1), RC_OK);
            for (int i = 0; i < 2; ++i) {
                SRcvRegionData* r = l.GetRcvRegion(i);
                r->senderIndex = 0;
                r->portIndex = uint16_t(i == 1 ? 0 : 1);
                r->cardIndex = 0;
                r->width = r->height = 10;
                r->flags = kInited;
            }
            l.ReCalSimpleTopLeft();
            ASSERT_EQ(l.GetRcvRegion(1)->x, 10);
        } else {
            Fill(l, {{0, 0, 0, 20, 30, 10, 10, kInited}});
        }
        l.SetAutoCalPortArea(false);
        SSenderPortInfo info;
        info.x = c.x;
        info.y = c.y;
        info.width = info.height = 100;
        ASSERT_TRUE(l.SetSenderInfo(0, 0, info));
        CTestWriter w(&l);
        w.m_bManualPortArea = true;
        w.Lists();
        ASSERT_EQ(w.CalculateRcvCount(), RC_OK);
        ASSERT_EQ(w.PrepareData(), RC_OK);
        ASSERT_EQ(w.m_nConnCount, c.simple ? 2 : 1);
        EXPECT_EQ(w.m_pConnRecords[0].left, c.left);
        EXPECT_EQ(w.m_pConnRecords[0].top, c.top);
        EXPECT_EQ(w.m_pConnRecords[0].right, c.left + 10);
    }
}

// An S sender is asked about its limit only past 256 receivers a port (or
// with the cascade copies); bit 0 of its byte 0xBE says it takes no more.
TEST_F(LayoutLimits, SPortsBeyond256WhenTheSenderTakesNoMore) {
    const struct {
        const char* what;
        int receivers, cascade;
        uint8_t be, holds;
        uint32_t rc;
        bool over;
    } cases[] = {
        {"256 receivers pass", 256, 1, 1, 1, RC_OK, false},
        {"257, the sender holds the layout", 257, 1, 1, 1, 0xE0831229u, false},
        {"129 shown twice, the sender holds the layout", 129, 2, 1, 1, 0xE0831233u, false},
        {"257, the sender does not hold it: no tables", 257, 1, 1, 0, RC_OK, true},
        {"257 with bit 0 of 0xBE clear", 257, 1, 0xFE, 1, RC_OK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        STypedSet t(enSenderS, 7);
        auto* si = dynamic_cast<CProcessorSInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
        ASSERT_NE(si, nullptr);
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->portCount = 4;
        r->rBA[4] = c.be;
        r->layoutFromProcessor = c.holds;
        si->AddSenderSInfo(r);
        CRcvLayout l;
        std::vector<Rcv> rcvs;
        for (int k = 0; k < c.receivers; ++k) rcvs.push_back({0, 0, k, 8 * k, 0, 8, 8, kInited});
        Fill(l, rcvs);
        NoCascade(l, 0, 0, c.cascade);
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->Lists();
        ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
        EXPECT_EQ(w->PrepareData(), c.rc);
        EXPECT_EQ(w->m_bRcvCountOver, c.over);
    }
}

// A video processor's port past 128 receivers, or past 128 with its copies,
// keeps its records but gets no connection tables.
TEST_F(LayoutLimits, VPortsBeyond128KeepTheirRecordsButGetNoTables) {
    const struct {
        int receivers, cascade;
        bool over;
    } cases[] = {{128, 1, false}, {129, 1, true}, {70, 2, true}, {64, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receivers * 10 + c.cascade);
        STypedSet t(enProcessorV, 3);
        CRcvLayout l;
        std::vector<Rcv> rcvs;
        for (int k = 0; k < c.receivers; ++k) rcvs.push_back({0, 0, k, 8 * k, 0, 8, 8, kInited});
        Fill(l, rcvs);
        NoCascade(l, 0, 0, c.cascade);
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->Lists();
        ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
        EXPECT_EQ(w->PrepareData(), RC_OK);
        EXPECT_EQ(w->m_bRcvCountOver, c.over);
        EXPECT_GE(w->m_nConnCount, c.receivers) << "the records are written all the same";
    }
}

// A Z port whose sender has no record is skipped: no records for it.
TEST_F(LayoutLimits, AZPortWithoutItsSendersRecordHasNoRecords) {
    STypedSet t(enSenderZ, 7);
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited}, {0, 0, 1, 8, 0, 8, 8, kInited}});
    auto w = t.Writer();
    w->m_pRcvLayout = &l;
    w->Lists();
    ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w->m_nConnCount, 2);
    EXPECT_EQ(w->PrepareData(), RC_OK);
    EXPECT_EQ(w->m_nConnCount, 0);
}

// The estimate of one sender, one used port, two image blocks, three main
// and three backup records and two packs, by family: the Z senders' save
// adds 1000 ms a sender, the video processors 6000 ms.
TEST_F(LayoutLimits, TheTimeEstimateByFamily) {
    // 20 + 40 + (120 + 120 + 3005 + 10 + 40 + 20) + 120
    const struct {
        EnPrcClass cls;
        float total;
    } cases[] = {{enSenderS, 3495}, {enSenderZ, 4495}, {enProcessorV, 9495}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.cls));
        STypedSet t(c.cls, 3);
        CRcvLayout l;
        Fill(l, {{0, 0, 0, 0, 0, 10, 10, kInited}, {0, 0, 1, 10, 0, 10, 10, kInited}});
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        w->Lists();
        w->m_vecRealTimePacks.assign(2, nullptr);
        w->m_nConnCount = 3;
        w->m_nBackupConnCount = 3;
        w->m_nUsedPortCount = 1;
        w->m_layoutImage.SetBufSize(512);
        w->CalculateTime();
        EXPECT_FLOAT_EQ(w->m_fTotalTime, c.total);
        w->m_vecRealTimePacks.clear();
    }
}

// Each live pack adds 20 to the progress, each EEPROM write of a record 20
// (two passes).
TEST(LayoutWriterFlashCopy, PacksAndEepromWritesAddTheirWeights) {
    SCreateSetInfo info;
    CFailingIO io(info);
    CReceiverOP rop(nullptr, nullptr, &io);
    CTestWriter w(nullptr, &rop, nullptr);
    w.Counted();
    CRcvLayout l;
    Fill(l, Chain(0, 0, 3));
    w.m_pRcvLayout = &l;
    w.Lists();
    ASSERT_EQ(w.CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w.PrepareData(), RC_OK);
    w.GetCardAreaParamPacks(&l, w.m_vecRealTimePacks, 0, true);
    ASSERT_FALSE(w.m_vecRealTimePacks.empty());
    w.m_fElapsed = 0;
    ASSERT_EQ(w.SendRealTimePacks(), RC_OK);
    EXPECT_FLOAT_EQ(w.m_fElapsed, 20.0f * float(w.m_vecRealTimePacks.size()));
    w.m_fElapsed = 0;
    ASSERT_EQ(w.DoWriteConnectionToEeprom(), RC_OK);
    EXPECT_FLOAT_EQ(w.m_fElapsed, 2 * 3 * 20.0f);
}

// The estimate counts every (sender, port) pair that holds a receiver: two
// ports of sender 0 and one of sender 1.
TEST(LayoutWriterRecords, TheEstimateCountsEveryUsedPort) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 10, 10, kInited},
             {0, 1, 0, 10, 0, 10, 10, kInited},
             {1, 0, 0, 20, 0, 10, 10, kInited}});
    ASSERT_TRUE(l.SetSenderInfo(1, 0, SSenderPortInfo()));
    CTestWriter w(&l);
    w.Counted();
    SProgressWatcherEx2 watcher;
    // Without receiver operations the save stops at the first EEPROM write,
    // after the estimate.
    EXPECT_NE(w.SendOrSave(&l, &watcher, 0, false, false, false), RC_OK);
    const float blocks = float(w.m_layoutImage.Size() / 256);
    ASSERT_GE(blocks, 1.0f);
    // 20 x 2 senders + 2 x 20 x 3 records + 5 x 3 ports + 3000
    // + 5 x blocks x 3 + 20 x blocks x 3 + 10 x blocks
    EXPECT_FLOAT_EQ(w.m_fTotalTime, 40 + 120 + 15 + 3000 + 85 * blocks);
}

namespace {

// With one sender to write, its table goes to the first sender that has
// receivers, not to sender 0.
TEST_F(LayoutSave, OneTableGoesToTheFirstSenderWithReceivers) {
    Fill(layout, {{1, 0, 0, 0, 0, 16, 16, kInited}});
    ASSERT_TRUE(layout.SetSenderInfo(1, 0, SSenderPortInfo()));
    std::string t = Hex("9E 01 00 05 08 00 00") + Entry(0, 0, 16, 16);
    t.resize(1287, '\0');
    sim.ExpectUdp(WithSum(t));
    auto w = Writer();
    w->m_pRcvLayout = &layout;
    w->Lists();
    ASSERT_EQ(w->CalculateRcvCount(), RC_OK);
    ASSERT_EQ(w->PrepareData(), RC_OK);
    EXPECT_EQ(w->WriteSenderTables(1, enSenderS), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

}  // namespace

// The area rule at its edges: 127 x 127 is enlarged, 128 wide is not; a
// port backed by another sender shows that sender's same port; an empty
// port shows its backup source port, enlarged.
TEST_F(LayoutLimits, AreaRuleEnlargementAndBackupSources) {
    STypedSet t(enSenderS, 9);
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 10, 20, 127, 127, kInited},
             {0, 1, 0, 200, 0, 128, 100, kInited},
             {0, 2, 0, 400, 0, 200, 200, kInited},
             {0, 4, 0, 700, 700, 50, 50, kInited},
             {1, 2, 0, 0, 500, 200, 200, kInited},
             {1, 3, 0, 0, 900, 200, 200, kInited}});
    l.SetAutoCalPortArea(true);
    ASSERT_TRUE(l.ChangeSenderInfoV2(2));
    BackupOf(l, 0, 2, 1, 3);
    BackupOf(l, 0, 3, 0, 4);
    auto w = t.Writer();
    w->m_pRcvLayout = &l;
    w->Lists();
    const struct {
        int port;
        int64_t left, top, right, bottom;
    } rows[] = {
        {0, 10, 20, 138, 148},
        {1, 200, 0, 328, 100},
        {2, 0, 500, 200, 700},    // sender 1's port 2, not its port 3
        {3, 700, 700, 828, 828},  // port 4's 50 x 50, enlarged
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.port);
        const SRect a = w->PortAreaRule(0, row.port, SRect{});
        EXPECT_EQ((std::vector<int64_t>{a.left, a.top, a.right, a.bottom}),
                  (std::vector<int64_t>{row.left, row.top, row.right, row.bottom}));
    }
}

// The reported area of an empty port is replaced by 512 x 512 only on the
// types that need it and only when it loads the port above 100 %: 1024
// pixels wide, 640 rows load an 8-bit sender exactly 100 %.
TEST_F(LayoutLimits, AReportedAreaIsReplacedOnlyAbove100Percent) {
    const struct {
        uint32_t type;
        uint32_t height;
        bool replaced;
    } cases[] = {{47, 641, true}, {6, 641, true}, {47, 640, false}, {9, 641, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.height);
        STypedSet t(enSenderS, c.type);
        auto* si = dynamic_cast<CProcessorSInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->portCount = 6;
        r->lineModeFlag = 1;
        r->videoBits = 8;
        r->portAreas[0][0] = 3;
        r->portAreas[0][1] = 4;
        r->portAreas[0][2] = 1024;
        r->portAreas[0][3] = c.height;
        si->AddSenderSInfo(r);
        auto w = t.Writer();
        SRect a;
        ASSERT_EQ(w->GetPortAreaAfterChange(&a, 0, 0), RC_OK);
        if (c.replaced)
            EXPECT_EQ((std::vector<int64_t>{a.left, a.top, a.right, a.bottom}),
                      (std::vector<int64_t>{0, 0, 512, 512}));
        else
            EXPECT_EQ((std::vector<int64_t>{a.left, a.top, a.right, a.bottom}),
                      (std::vector<int64_t>{3, 4, 1027, 4 + c.height}));
        SRect given;
        given.left = 3;
        given.top = 4;
        given.right = 1027;
        given.bottom = 4 + c.height;
        bool need = !c.replaced;
        ASSERT_EQ(w->GetIsNeedChangePortArea(&need, 0, given), RC_OK);
        EXPECT_EQ(need, c.replaced);
    }
}

// The S senders' basic parameters: each sender adds 1000 to the progress
// and waits as long; a sender that refuses them fails the step with
// 0xE0831220.
TEST_F(LayoutLimits, SBasicParametersProgressAndRefusal) {
    STypedSet t(enSenderS, 7);
    auto* si = dynamic_cast<CProcessorSInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
    for (unsigned id : {0u, 1u}) {
        auto* r = new SSenderCardInfo;
        r->senderID = id;
        r->portCount = 6;
        si->AddSenderSInfo(r);
    }
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 64, 64, kInited}, {1, 0, 0, 0, 64, 64, 64, kInited}});
    l.SetAutoCalPortArea(true);
    ASSERT_TRUE(l.ChangeSenderInfoV2(2));
    auto w = t.Writer();
    w->m_pRcvLayout = &l;
    w->Lists();
    CKeptSOP sop(dynamic_cast<CDeviceInfo*>(t.set->GetDeviceInfo()), nullptr);
    w->m_pSenderSOP = &sop;
    w->m_fElapsed = 30;
    ASSERT_EQ(w->SaveSenderCardArea(false), RC_OK);
    EXPECT_EQ(sop.basic.size(), 2u);
    EXPECT_FLOAT_EQ(w->m_fElapsed, 30 + 2 * 1000.0f);
    EXPECT_EQ(w->slept, 2 * 1000);
    sop.basicRc = RC_NOT_CONNECTED;
    EXPECT_EQ(w->SaveSenderCardArea(false), 0xE0831220u);
}

// On a star-network link (connection types 18 and 34) a sender index is
// turned into the sender's identifier from the layout; on a cascade the
// index is the identifier.
TEST_F(LayoutLimits, OnAStarNetworkLinkSendersAreAddressedByTheirIDs) {
    const struct {
        EnPrcSetCnntType cnnt;
        unsigned id;
    } cases[] = {{enCnntUDPStarNet, 0x7F000102u},
                 {enCnntTCPStarNet, 0x7F000102u},
                 {enCnntUDPCascade, 1u},
                 {enCnntTCPCascade, 1u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.cnnt));
        STypedSet t(enSenderS, 7, c.cnnt);
        CRcvLayout l;
        l.SetSenderIndexIPList({0x7F000101u, 0x7F000102u});
        auto w = t.Writer();
        w->m_pRcvLayout = &l;
        EXPECT_EQ(w->SenderID(1), c.id);
    }
}

// A processor port's control area is its receivers' bounding box: corner,
// width and height, wherever the receivers start.
TEST_F(VLayoutSave, APortAreaIsItsReceiversBoundingBox) {
    Make(3, 2, 0);
    Fill(layout, {{0, 0, 0, 100, 40, 50, 50, kInited}, {0, 0, 1, 150, 40, 50, 50, kInited}});
    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 0, false, true, true), RC_OK);
    std::vector<std::string> areas;
    for (const auto& e : Frames(6))
        if (e.first == 0xB30) areas.push_back(ToHex(e.second));
    // Port 0 at x 100, y 40, 100 x 50.
    EXPECT_EQ(areas,
              (std::vector<std::string>{"00 00 64 00 00 00 28 00 00 00 64 00 00 00 32 00 00 00"}));
}

// Type 0x20004 takes the large processors' path only with a fibre output
// port; on that path a port of 70 receivers shown twice is past 128 with
// its copies (0xE0831232) when the processor holds the layout.
TEST_F(VLayoutSave, LargeProcessorFibreCountAndTheLimitWithCopies) {
    Make(4, 2, 0);
    EXPECT_FALSE(Writer()->IsSaveXantrel_7ULayout()) << "no fibre port";
    v.reset();
    Make(4, 2, 1, true);
    EXPECT_TRUE(Writer()->IsSaveXantrel_7ULayout());
    std::vector<Rcv> many;
    for (int k = 0; k < 70; ++k) many.push_back({0, 0, k, 10 * k, 0, 10, 10, kInited});
    Fill(layout, many);
    NoCascade(layout, 0, 0, 2);
    SProgressWatcherEx2 watcher;
    auto w = Writer();
    EXPECT_EQ(w->SendOrSave(&layout, &watcher, 1, false, true, true), 0xE0831232u);
}

// The mirrored senders' backup packs go to port b + 20 of the sender
// itself, or to port b of its backup sender when one is recorded.
TEST(LayoutWriterBackup, MirroredBackupPacksGoToTheBackupSenderOrTheUpperPorts) {
    for (bool backupSender : {false, true}) {
        SCOPED_TRACE(backupSender);
        CRcvLayout l;
        Fill(l, {{0, 3, 0, 0, 0, 10, 10, kInited}, {0, 3, 1, 10, 0, 10, 10, kInited}});
        ASSERT_TRUE(l.ChangeSenderInfoV2(2));
        if (backupSender) BackupOf(l, 1, 0, 0, 0xFF);
        CTestWriter w(&l);
        std::vector<CSendControl*> packs;
        ASSERT_EQ(w.GetCardAreaParamPacksForBackupForCorvellin(&l, packs, 0, false), RC_OK);
        ASSERT_FALSE(packs.empty());
        for (CSendControl* p : packs) {
            EXPECT_EQ(p->m_nSenderIndex, backupSender ? 1u : 0u);
            EXPECT_EQ(p->m_nPort, backupSender ? 3 : 23);
            delete p;
        }
    }
}

namespace {

// Keeps the port areas the writer hands a video processor.
class CKeptVOP : public IProcessorVOP {
public:
    uint32_t SetPortControlArea(unsigned int id, SVPortControlArea& a) override {
        ids.push_back(id);
        areas.push_back(a);
        return rc;
    }
    uint32_t rc = RC_OK;
    std::vector<unsigned> ids;
    std::vector<SVPortControlArea> areas;
};

}  // namespace

// Asked of a video-processor set, the senders' card-area step sets the
// ports of the first sender with receivers by the area rule, then ends
// with 1; a refused port is returned.
TEST_F(VLayoutSave, SendersCardAreaStepSetsTheFirstSendersPortsThenEndsWithOne) {
    Make(3, 2, 0);
    CRcvLayout& l = layout;
    Fill(l, {{0, 0, 0, 10, 20, 100, 100, kInited},
             {0, 1, 0, 200, 0, 300, 50, kInited},
             {1, 0, 0, 0, 300, 200, 200, kInited}});
    auto w = Writer();
    w->m_pRcvLayout = &l;
    w->Lists();
    CKeptVOP vop;
    w->m_pProcessorVOP = &vop;
    const int ports = w->PortCountOf(0);
    ASSERT_EQ(ports, 2);
    EXPECT_EQ(w->SendSenderCardArea(false), 1u);
    EXPECT_EQ(w->slept, 50);
    ASSERT_EQ(vop.areas.size(), size_t(ports)) << "every port of the first sender only";
    for (unsigned id : vop.ids) EXPECT_EQ(id, w->SenderID(0));
    // Port 0 enlarged to 128 x 128; port 1 its receiver's box.
    const int want[2][5] = {{0, 10, 20, 128, 128}, {1, 200, 0, 300, 50}};
    for (int p = 0; p < 2; ++p) {
        const SVPortControlArea& a = vop.areas[size_t(p)];
        EXPECT_EQ((std::vector<int>{a.portIndex, a.area.x, a.area.y, a.area.width, a.area.height}),
                  (std::vector<int>(want[p], want[p] + 5)))
            << p;
    }

    vop.areas.clear();
    vop.rc = 0xE0830005u;
    EXPECT_EQ(w->SendSenderCardArea(false), 0xE0830005u);
    EXPECT_EQ(vop.areas.size(), 1u);
}

// The basic parameters carry six output rectangles by the area rule, also
// for ports past the sender's count: a two-port sender with receivers on
// port 3 gets their box there, and the reported areas elsewhere.
TEST_F(LayoutLimits, SBasicParametersGiveAllSixRectanglesByTheAreaRule) {
    STypedSet t(enSenderS, 3);
    auto* si = dynamic_cast<CProcessorSInfo*>(t.set->GetDeviceInfo()->GetProcessorInfo());
    auto* r = new SSenderCardInfo;
    r->senderID = 0;
    r->portCount = 2;
    const uint32_t reported[6][4] = {{1, 2, 30, 40},   {0, 0, 0, 0},  {0, 0, 0, 0},
                                     {5, 6, 300, 200}, {7, 8, 9, 10}, {0, 0, 0, 0}};
    std::memcpy(r->portAreas, reported, sizeof reported);
    si->AddSenderSInfo(r);
    CRcvLayout l;
    Fill(l, {{0, 3, 0, 40, 50, 60, 70, kInited}});
    l.SetAutoCalPortArea(true);
    auto w = t.Writer();
    w->m_pRcvLayout = &l;
    w->Lists();
    CKeptSOP sop(dynamic_cast<CDeviceInfo*>(t.set->GetDeviceInfo()), nullptr);
    w->m_pSenderSOP = &sop;
    ASSERT_EQ(w->SaveSenderCardArea(false), RC_OK);
    ASSERT_EQ(sop.basic.size(), 1u);
    CHWParamSendingCard card;
    ASSERT_EQ(card.LoadFromBuffer(sop.basic[0].buffer, sop.basic[0].length), RC_OK);
    // x, y, width, height; port 3's 60 x 70 box enlarged to 128 x 128.
    const unsigned want[6][4] = {{1, 2, 30, 40},     {0, 0, 0, 0},  {0, 0, 0, 0},
                                 {40, 50, 128, 128}, {7, 8, 9, 10}, {0, 0, 0, 0}};
    for (int p = 0; p < 6; ++p) {
        const SUSCAreaInfo a = card.GetOutputRect(p);
        EXPECT_EQ((std::vector<unsigned>{a.x, a.y, a.width, a.height}),
                  (std::vector<unsigned>(want[p], want[p] + 4)))
            << p;
    }
}
