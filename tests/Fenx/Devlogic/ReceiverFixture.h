/*
 * Test doubles that stand in for the receiver side of the engine, plus the fixture that puts them
 * in front of the receiver logic. CRcvDeviceSet ties a card store, a recording set of receiver
 * operations and the sender fakes together, and CRcvManager hands that set out and answers
 * progress polls. A test fills the stores and result fields, runs the logic, then compares the
 * recorded vectors with what it expects. A saved layout is kept as bytes, so later readbacks of
 * the mapping or of flash return what was last saved. SetUp must run before the helpers, and
 * Senders before Cabinets, which looks up project senders by index.
 */
#pragma once
// The receiver logic's view of the engine: a receiver store and receiver
// operations the test fills and reads, a progress record for the layout,
// on top of the recording engine of the sender tests.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "CustomMessageBox.h"
#include "DevlogicFixture.h"
#include "ICustomProgressbar.h"
#include "HwRcvSendParam.h"
#include "HwReceiverParamDefine.h"
#include "IReceiverOP.h"
#include "RcvLayout.h"
#include "ReceiverData.h"
#include "ReceiverLogic.h"
#include "RuntimeData.h"
#include "SenderLogic.h"
#include "StubSOP.h"
#include "Tile.h"

namespace devlogictest {

struct CRcvFakeInfo : IReceiverInfo {
    std::vector<SRcvCardInfo> cards;
    int deletes = 0;
    int GetRcvCount() override { return int(cards.size()); }
    SRcvCardInfo* GetRcvInfo(int i) override {
        // The pointer goes straight into the vector, so adding or deleting cards can invalidate
        // it. An index out of range gives null.
        return i >= 0 && i < int(cards.size()) ? &cards[size_t(i)] : nullptr;
    }
    bool DeleteAllRcvInfo() override {
        // Counts calls, even on an empty store. Only cards are cleared; the module records stay.
        ++deletes;
        cards.clear();
        return true;
    }
    // Matches the port exactly: -1 is no wildcard here, unlike in GetRcvCountByID.
    int GetRcvCountByIndex(uint32_t sender, int port) override {
        int n = 0;
        for (auto& c : cards) n += c.senderID == sender && c.portIndex == port;
        return n;
    }
    int GetRcvCountByID(uint32_t sender, int port) override {
        int n = 0;
        // Port -1 counts the sender's cards on all ports. With cards on ports 0, 0 and 1, port 0
        // gives 2 and port -1 gives 3.
        for (auto& c : cards) n += c.senderID == sender && (port == -1 || c.portIndex == port);
        return n;
    }
    // Module-state records of cards, with -1 matching everything.
    std::vector<std::unique_ptr<SRcvModuleStateInfo>> modules;
    // Each wildcard works on its own: id 0xFFFFFFFF with port 1 and rcv -1 takes every card on
    // port 1 of whatever sender.
    static bool Match(const SRcvModuleStateInfo& m, uint32_t id, int port, int rcv) {
        return (id == 0xFFFFFFFFu || m.nSenderID == id) && (port == -1 || int(m.nPortID) == port) &&
               (rcv == -1 || int(m.nRcvIndex) == rcv);
    }
    int GetRcvModuleCount() override { return int(modules.size()); }
    SRcvModuleStateInfo* GetRcvModuleStateInfo(int i) override {
        return i >= 0 && i < int(modules.size()) ? modules[size_t(i)].get() : nullptr;
    }
    int GetRcvModuleCountByID(uint32_t id, int port, int rcv) override {
        int n = 0;
        for (auto& m : modules) n += Match(*m, id, port, rcv);
        return n;
    }
    // With wildcards several records can match; the one added first wins. No match gives null.
    SRcvModuleStateInfo* GetRcvModuleStateInfoByIndex(uint32_t id, int port, int rcv) override {
        for (auto& m : modules)
            if (Match(*m, id, port, rcv)) return m.get();
        return nullptr;
    }
    // A card of w x h with modules given as {left, top, right, bottom, valid}.
    void AddModules(uint32_t id, int port, int rcv, int w, int h,
                    std::vector<std::array<int, 5>> entries) {
        auto card = std::make_unique<SRcvModuleStateInfo>();
        card->nSenderID = id;
        card->nPortID = uint32_t(port);
        card->nRcvIndex = uint32_t(rcv);
        card->rcArea[0] = 1000;  // the card's place on its port does not matter
        card->rcArea[1] = 500;
        // rcArea holds edges, not sizes: a 128 x 64 card becomes 1000, 500, 1128, 564.
        card->rcArea[2] = 1000 + w;
        card->rcArea[3] = 500 + h;
        for (const auto& e : entries) {
            auto* m = new SModuleStateInfo;
            for (int i = 0; i < 4; ++i) m->rcModule[i] = e[size_t(i)];
            m->bValid = uint8_t(e[4]);
            card->vecModules.push_back(m);
        }
        // Records sit behind unique_ptr, so pointers handed out earlier stay valid when the vector
        // grows, which is not so for cards.
        modules.push_back(std::move(card));
    }
};

// One region of a layout handed over, as the engine would read it.
struct SRegion {
    // notReversed is the lowest bit of the region's flags, so 1 means the bit is set; the other
    // flag bits are dropped.
    int card, sender, port, x, y, w, h, notReversed;
    bool operator==(const SRegion& o) const {
        return card == o.card && sender == o.sender && port == o.port && x == o.x && y == o.y &&
               w == o.w && h == o.h && notReversed == o.notReversed;
    }
};
// Lets a failed comparison print the regions as numbers. It has to stay in this namespace to be
// found through SRegion.
inline std::ostream& operator<<(std::ostream& os, const SRegion& r) {
    return os << "{" << r.card << "," << r.sender << "," << r.port << "," << r.x << "," << r.y
              << "," << r.w << "," << r.h << "," << r.notReversed << "}";
}

struct SHandOver {
    std::vector<SRegion> regions;
    // A plain copy, so pointers in it still lead to the caller's objects, which may be gone when
    // the test looks. That is why regions, watcherKind and port0 are read out during the call.
    SSetLayoutParam param;
    uint32_t watcherKind = 0;
    SSenderPortInfo port0;  // sender 0, port 0
    std::vector<uint32_t> ips;
};

struct CRcvFakeOP : IReceiverOP {
    std::vector<SHandOver> layouts;
    // Only the value returned: the hand-over is recorded, and a save stored, even when this is set
    // to a failure.
    uint64_t layoutResult = 0;
    std::function<void()> duringLayout;  // run inside the hand-over
    std::vector<std::pair<uint32_t, int>> detections;
    std::vector<std::pair<int, int>> purposes;  // purpose code and capacity of each
    std::function<void(uint32_t, int)> onDetect;
    uint64_t detectResult = 0;
    uint64_t eepromResult = 0;
    unsigned char eepromByte = 0;
    std::vector<uint32_t> eepromAddresses;
    std::vector<int> reloads;  // receiver of each reload
    // Works in a fixed order: read the layout out, keep the image of a save, record, run the hook,
    // return the preset result. A null layout is still recorded, with no regions.
    uint64_t SendOrSaveLayout(SSetLayoutParam& p) override {
        SHandOver h;
        h.param = p;
        h.watcherKind = p.pWatcher ? p.pWatcher->opKind : 0;
        CRcvLayout* l = p.pRcvLayout;
        for (int i = 0; l && i < l->GetTotalCount(); ++i) {
            const SRcvRegionData* r = l->GetRcvRegion(i);
            h.regions.push_back({r->cardIndex, r->senderIndex, r->portIndex, r->x, r->y, r->width,
                                 r->height, r->flags & 1});
        }
        if (l) l->GetSenderInfo(0, 0, h.port0);
        // What a save leaves in every card of the layout's ports.
        if (l && !p.bSendOnly) {
            // The buffer is first sized for the whole file and n passes that size on. Only a
            // result of 0 trims it to n; after a failure it keeps its full length.
            stored.assign(l->GetFileLength(true), 0);
            int n = int(stored.size());
            if (l->SaveToBufferEx(stored.data(), n, true) == 0) stored.resize(size_t(n));
        }
        layouts.push_back(h);
        // Runs after the record is added, so the hook can already look at layouts.back(), and
        // before the caller gets its result.
        if (duringLayout) duringLayout();
        return layoutResult;
    }
    // Cards' stored connection images: the last saved one, except on the
    // cards listed as {port, card}, which hold nothing.
    std::vector<uint8_t> stored;
    std::vector<std::pair<int, int>> lostCards;
    std::vector<std::array<int, 3>> mappingReads;  // {id, port, card}
    uint64_t ReadbackRcvLayoutMapping(uint32_t id, int port, int rcv,
                                      SRcvLayoutMappingParam& p) override {
        // Recorded before the outcome is decided, so lost cards and refused reads show up too.
        mappingReads.push_back({int(id), port, rcv});
        const bool lost = std::find(lostCards.begin(), lostCards.end(),
                                    std::make_pair(port, rcv)) != lostCards.end();
        // A lost card is not an error: the read succeeds with a length of 0.
        const size_t n = lost ? 0 : stored.size();
        // pLength brings the buffer's capacity in and takes the byte count out. If the image does
        // not fit, both buffer and length are left as they were.
        if (*p.pLength < n) return 1;
        std::copy(stored.begin(), stored.begin() + long(n), p.pBuffer);
        *p.pLength = uint32_t(n);
        return 0;
    }
    // The same images as a card's flash keeps them (mark, length, image
    // from sector 29), read 1 KB at a time; a lost card's flash is erased,
    // and a byte listed as {port, card, offset} differs.
    std::vector<std::array<int, 4>> flashReads;  // {port, card, offset, length}
    // Offsets count from the start of the mark, not of the image. The mark takes 6 bytes and the
    // length 4, so offset 10 is the first image byte.
    std::vector<std::array<int, 3>> damaged;
    uint64_t ReadFlashToBuffer(uint32_t, int port, int rcv, uint8_t high, uint8_t low,
                               uint32_t length, unsigned char* buffer) override {
        // high and low form a number of 256-byte pages, with 256 pages to a sector. High 29 and
        // low 4 give page 7428; less 7424 that is 4 pages, or offset 1024.
        const int offset = (((int(high) << 8) | low) - (29 << 8)) * 256;
        flashReads.push_back({port, rcv, offset, int(length)});
        std::vector<uint8_t> flash = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
        // The length goes in lowest byte first: 300 bytes are stored as 2C 01 00 00.
        for (int b = 0; b < 4; ++b) flash.push_back(uint8_t(stored.size() >> (8 * b)));
        flash.insert(flash.end(), stored.begin(), stored.end());
        // Erasing keeps the size and comes before the damage, so a damaged byte on a lost card
        // reads 0xFE.
        if (std::find(lostCards.begin(), lostCards.end(), std::make_pair(port, rcv)) !=
            lostCards.end())
            flash.assign(flash.size(), 0xFF);
        // Flips the lowest bit, so the byte is sure to differ whatever it held. Entries beyond the
        // contents are ignored.
        for (const auto& d : damaged)
            if (d[0] == port && d[1] == rcv && size_t(d[2]) < flash.size())
                flash[size_t(d[2])] ^= 1;
        // Outside the contents flash reads as erased. A 300-byte image takes 310 bytes with its
        // header, so a 1024-byte read from offset 0 ends in 714 bytes of 0xFF.
        for (uint32_t i = 0; i < length; ++i)
            buffer[i] =
                offset >= 0 && size_t(offset) + i < flash.size() ? flash[size_t(offset) + i] : 0xFF;
        return 0;
    }
    std::vector<std::pair<uint32_t, int>> moduleDetections;  // with mode 1 each
    int moduleModes = 0;                                     // detections not asking mode 1
    std::function<void(uint32_t, int)> onModuleDetect;
    uint64_t DetectModuleStateInfos(uint32_t id, int port, SDetectModuleStateParam& p) override {
        moduleDetections.push_back({id, port});
        if (onModuleDetect) onModuleDetect(id, port);
        // Despite the name, this also counts requests whose state count is not 0 or whose slot
        // 1023 is not null, so it stays 0 only when the caller passes cleared parameters with mode
        // 1.
        moduleModes += p.byMode != 1 || p.nStateCount != 0 || p.apStateInfo[1023] != nullptr;
        return 0;
    }
    uint64_t QuickDetectReceivers(uint32_t id, int port, SQuickDetectRcvsParam& p) override {
        detections.push_back({id, port});
        purposes.push_back({int(p.useType), int(p.count)});
        // The hook stands for the detection itself: it can add cards to the store, and the logic
        // finds them when this call returns.
        if (onDetect) onDetect(id, port);
        return detectResult;
    }
    uint64_t ReadEepromBuffer(uint32_t, int, int, uint32_t address, uint32_t length,
                              unsigned char* buffer) override {
        eepromAddresses.push_back(address);
        // Only the first byte is written, the same for every address; the rest of the buffer stays
        // as the caller left it.
        if (length) buffer[0] = eepromByte;
        return eepromResult;
    }
    // Shared by all the item writes below in call order. A row does not name its operation, so
    // tests tell them apart by order and value.
    std::vector<std::vector<int>> writes;  // {id, port, receiver, value} of item writes
    uint64_t markResult = 0;
    uint64_t WriteEepromRcvCardLight(uint32_t id, int port, int rcv, SEepromLight& r) override {
        writes.push_back({int(id), port, rcv, r.value});
        return 0;
    }
    uint64_t SetMarkRcvCnntMappingEnable(uint32_t id, int port, int rcv,
                                         SMarkRcvCnntMappingEnable& r) override {
        // The write is recorded even if markResult makes it fail, so a test can check that the
        // logic tried.
        writes.push_back({int(id), port, rcv, r.bEnable});
        return markResult;
    }
    uint64_t ReLoadLocalParam(uint32_t, int, int rcv, SLocalParamInfo&) override {
        // Only the receiver index is kept; sender and port are not.
        reloads.push_back(rcv);
        return 0;
    }
    uint64_t SetMarkRcvPositionEnable(uint32_t id, int port, int rcv,
                                      SMarkRcvPositionEnable& r) override {
        writes.push_back({int(id), port, rcv, r.bEnable});
        return 0;
    }
    uint64_t coefFromResult = 0;
    uint64_t WriteEepromCaliCoefFrom(uint32_t id, int port, int rcv,
                                     SEepromCaliCoefFrom& r) override {
        writes.push_back({int(id), port, rcv, r.value});
        return coefFromResult;
    }
    uint8_t lowBrightByte = 0;
    uint64_t lowBrightResult = 0;
    std::vector<std::array<int, 3>> lowBrightReads;  // {id, port, card}
    uint64_t ReadEepromPlusLowBrightCaliEnable(uint32_t id, int port, int rcv,
                                               SEepromPlusDoubleCaliEnable& r) override {
        lowBrightReads.push_back({int(id), port, rcv});
        // The value is filled in even when lowBrightResult is a failure, so a test can check that
        // the logic does not use it then.
        r.value = lowBrightByte;
        return lowBrightResult;
    }
    uint64_t WriteEepromSeamEnable(uint32_t id, int port, int rcv, SEepromSeamEnable& r) override {
        writes.push_back({int(id), port, rcv, r.value});
        return 0;
    }
    uint64_t WriteEepromPlusLowBrightCaliEnable(uint32_t id, int port, int rcv,
                                                SEepromPlusDoubleCaliEnable& r) override {
        writes.push_back({int(id), port, rcv, r.value});
        return 0;
    }
    std::vector<std::pair<uint32_t, int>> resets;  // {id, port} of cable-error resets
    uint64_t resetResult = 0;
    uint64_t ResetRcvStatisticalData(uint32_t id, int port) override {
        resets.push_back({id, port});
        return resetResult;
    }
    std::vector<std::pair<uint32_t, int>> brightReloads;  // {id, port}
    uint64_t ReloadRcvBrightCaliCoef(uint32_t id, uint8_t port, bool) override {
        brightReloads.push_back({id, port});
        return 0;
    }
};

struct CRcvDeviceInfo : CFakeDeviceInfo {
    IReceiverInfo* rcv = nullptr;
    IReceiverInfo* GetReceiverInfo() override { return rcv; }
};
struct CRcvDeviceOP : CFakeDeviceOP {
    IReceiverOP* rcv = nullptr;
    IReceiverOP* GetReceiverOP() override { return rcv; }
};
// The constructor stores pointers to the set's own members, so a set must not be copied or moved.
// The fixture therefore keeps it behind a unique_ptr.
struct CRcvDeviceSet : CFakeDeviceSet {
    CRcvDeviceInfo rinfo;
    CRcvDeviceOP rop;
    CRcvFakeInfo cards;
    CRcvFakeOP ops;
    CStubSOP sop;
    CRecordingZOP zop;
    CRcvDeviceSet() {
        // Device info and the set share one sender store, so what a test writes to prc is what the
        // logic reads.
        rinfo.prc = &prc;
        rinfo.rcv = &cards;
        rop.rcv = &ops;
        rop.prc.sop = &sop;
        rop.prc.zop = &zop;
    }
    IDeviceInfo* GetDeviceInfo() override { return &rinfo; }
    IDeviceOP* GetDeviceOP() override { return &rop; }
};

// A layout record that reports progress for a number of polls, then the end.
class CRcvManager : public CFakeDeviceManager {
public:
    // Atomic, so that the logic may poll from another thread while the test reads or sets the
    // counters.
    std::atomic<int> pollsLeft{0};
    std::atomic<int> polls{0};
    float value = 0.5f;
    uint64_t layoutRet = 0;
    IDeviceSet* real = nullptr;         // a set of the real engine, when given
    IDeviceManager* records = nullptr;  // the real engine's progress records, when given
    float GetCurrentProgressValue(EnThreadFuncType t) override {
        // Without real records the same value is reported for every type.
        return records ? records->GetCurrentProgressValue(t) : value;
    }
    // Any other type counts as finished at once with result 0, so waiting on it does not use up
    // polls.
    EnThreadFuncType polled = enTfLayout;  // the record that reports progress
    bool GetCurrentProgressbFinish(EnThreadFuncType t) override {
        if (records) return records->GetCurrentProgressbFinish(t);
        if (t != polled) return true;
        ++polls;
        // Compares before it decrements: 2 gives false, false, true, and 0 ends on the first poll.
        // Further polls go below zero and stay finished.
        return pollsLeft-- <= 0;
    }
    uint64_t GetCurrentProgressOpRet(EnThreadFuncType t) override {
        if (records) return records->GetCurrentProgressOpRet(t);
        return t == polled ? layoutRet : 0;
    }
    IDeviceSet* GetCurDeviceSet() override {
        // When real is set, the logic bypasses the fake set, and what RSet() holds no longer
        // reaches it this way.
        return real ? real : CFakeDeviceManager::GetCurDeviceSet();
    }
};

// A progress dialog that records what it is told.
struct CFakeBar : ICustomProgressbar {
    // Part of the bar, so the pointer from GetProgressWatcher is valid only as long as the bar
    // lives.
    SProgressWatcherEx2 watcher;
    std::vector<int> values;
    int ends = 0;
    std::vector<bool> visible;
    // Reads back the last value set, or 0 before the first.
    int GetValue() override { return values.empty() ? 0 : values.back(); }
    void SetValue(int v) override { values.push_back(v); }
    void End() override { ++ends; }
    void SetRangeValue(int) override {}
    void SetVisible(bool v) override { visible.push_back(v); }
    bool IsCanceled() override { return false; }
    SProgressWatcherEx2* GetProgressWatcher() override { return &watcher; }
    void SetCancelBtnEnable(bool) override {}
};

// Position and size default to a 128 x 64 card at the origin, for tests where only the card's
// address matters.
inline SRcvCardInfo Card(uint32_t sender, int port, int rcv, int x = 0, int y = 0, int w = 128,
                         int h = 64) {
    SRcvCardInfo c;
    c.senderID = sender;
    c.portIndex = port;
    c.rcvIndex = rcv;
    c.areaLeft = x;
    c.areaTop = y;
    c.areaWidth = w;
    c.areaHeight = h;
    return c;
}

class CReceiverFixture : public CDevlogicFixture {
public:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        rcvEngine.sets.push_back(std::make_unique<CRcvDeviceSet>());
        rcvEngine.current = 0;
        // Comes after the base SetUp and once the set is in place, so that the logic never gets a
        // manager without a current set.
        SetDevlogicDeviceManager(&rcvEngine);
        // Answers message boxes in place of a user and keeps their texts in order. Questions get
        // answer, which a test can change beforehand; all others get OK.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            texts.push_back(box->Text());
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is.
        CCustomMessageBox::SetShowHook(nullptr);
        EXPECT_EQ(rcvEngine.depth, 0) << "the device manager was left locked";
        // rcvEngine dies with the fixture, so the base engine is put back before the base TearDown
        // runs.
        SetDevlogicDeviceManager(&engine);
        CDevlogicFixture::TearDown();
    }
    // The cast relies on SetUp having put a CRcvDeviceSet at index 0; a test must not replace that
    // set with another type.
    CRcvDeviceSet& RSet() { return *static_cast<CRcvDeviceSet*>(rcvEngine.sets[0].get()); }
    CReceiverLogic& Logic() { return *g_pReceiverLogic; }
    CReceiverData& Rcv() { return *g_pReceiverData; }
    // Senders of a class with their records in the sender store.
    void Senders(int prcClass, int n, int ports, int type) {
        // Must match the list filled below: enSenderZ reads z.records, other classes s.records.
        // Call this once per test, as a second call appends records while count is overwritten.
        RSet().prc.prcClass = prcClass;
        RSet().prc.count = n;
        for (int i = 0; i < n; ++i) {
            if (prcClass == enSenderZ) {
                SNewSenderCardInfo r = ZRecord(unsigned(i), type);
                // Set before push_back, which stores a copy of r.
                r.outputPortCount = uint8_t(ports);
                r.portCount = uint8_t(ports);
                RSet().prc.z.records.push_back(r);
            } else {
                RSet().prc.s.records.push_back(SRecord(unsigned(i), type));
            }
        }
        // The project senders must exist before GetSender(i) is used below.
        AddProjectSenders(n, ports);
        for (int i = 0; i < n; ++i) {
            GetProjectData()->GetSender(i)->SetIndex(i);
            GetProjectData()->GetSender(i)->SetCanvasSize(QSize(1920, 1080));
        }
        // Comes last because it takes over the records filled above; records added later need
        // another copy.
        Store().CopySenderDataFromHw();
    }
    // Connected cabinets of w x h on a port, in a row from x0.
    void Cabinets(int sender, int port, int n, int w, int h, int x0 = 0, int y0 = 0) {
        // The port must exist already, through Senders with enough ports.
        CTileSet* set =
            GetProjectData()->GetSender(sender)->GetPort(port)->m_portProject.GetTileSet();
        for (int k = 0; k < n; ++k) {
            auto* t = new CTile;
            t->SetWidth(w);
            t->SetHeight(h);
            // Three cabinets of width 128 from x0 = 0 stand at 0, 128 and 256, with connection
            // indexes 0, 1 and 2.
            t->SetX(x0 + k * w);
            t->SetY(y0);
            set->AddTile(t);
            t->SetConnectionIndex(k, set);
        }
    }
    // Fills the logic's own receiver data directly, with cards 0 to n - 1 all at the origin. The
    // fake engine's store is untouched, so a new detection would not find them.
    void Detected(uint32_t sender, int port, int n) {
        for (int k = 0; k < n; ++k)
            Rcv().AddReceiverInfo(new SRcvCardRecord(Card(sender, port, k)));
    }

    CRcvManager rcvEngine;
    std::vector<QString> texts;
    StandardButton answer = CMB_Yes;
};

// The virtual slot of a member function, counted from 0.
template <typename M>
size_t Slot(M member) {
    // A pointer to a virtual member holds 1 + its byte offset in the table.
    static_assert(sizeof(member) == 2 * sizeof(void*), "Itanium member pointer");
    // The first word holds the function part and the second the adjustment of this, which is not
    // needed here.
    uintptr_t raw[2];
    std::memcpy(raw, &member, sizeof raw);
    // With 8-byte pointers a first word of 17 means byte offset 16, so slot 2. For a member that
    // is not virtual the word is a code address and the result means nothing.
    return (raw[0] - 1) / sizeof(void*);
}

}  // namespace devlogictest
