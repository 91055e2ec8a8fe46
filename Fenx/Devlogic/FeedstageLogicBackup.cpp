// Input hot backup, signal backup, mosaic groups and fibre video loops.
// A hot-backup pair is kept as the processor reports it: pair number at byte
// 0, on flag at 1, main input at 4, backup input at 32.
#include <algorithm>
#include <cstring>

#include "FeedstageLogic.h"
#include "FeedstagePositions.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorZDefine.h"
#include "Sender.h"

namespace {

// Returned when the sender's family has no such feature here, and also by the fibre setters in
// demo mode or when no board carries the loop.
constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;
constexpr uint32_t kOffline = 0xE0830000u;
constexpr int kPairMain = 4;
// Each side sits in a slot as wide as a whole sVideoMark. With the backup side at 32 that slot is
// 28 bytes, of which PairSide and SetPairSide touch only the first 20.
constexpr int kPairBackup = 4 + int(sizeof(sVideoMark));

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// Gives null for any sender that is not of the V family, so callers can test the family and the
// record with one null check. It does not look at whether the sender is online, which lets the
// setters update the cache in demo mode too.
SProcessorVInfo* VOf(int index) {
    return Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
}

SProcessorVInfo* OnlineV(int index) {
    return Src().IsSenderOnline(index) ? VOf(index) : nullptr;
}

// Fibre f of board k, looked up again after an engine call: the record
// may have been replaced meanwhile.
SVFiberEntry* CachedLoop(SProcessorVInfo* v, int k, size_t f, int loopNumber) {
    // k and f were found before the engine call, so both are checked again against the current
    // sizes. The loop number is compared as well: if loop 3 was at position 1 and position 1 now
    // holds loop 4, the result is null and the wrong loop is not changed.
    if (!v || k >= std::min(std::max(v->boardCount, 0), kVMaxBoards)) return nullptr;
    std::vector<SVFiberEntry>& fibers = v->boards[k].fibers;
    if (f >= std::min<size_t>(fibers.size(), kVMaxFibers) || fibers[f].fiberNum != loopNumber)
        return nullptr;
    return &fibers[f];
}

// Reads five consecutive 32-bit integers starting at byte offset at, in the order slot, board
// type, board index, source type, source index. SetPairSide must keep the same order. Going
// through memcpy avoids reading integers from a byte array that may not be aligned for them.
SSignalPosInfo PairSide(const SHwInputVideoBackupPair& p, int at) {
    int32_t v[5];
    std::memcpy(v, p.bytes + at, sizeof v);
    SSignalPosInfo s;
    s.slotNum = v[0];
    s.boardType = v[1];
    s.boardIndex = v[2];
    s.sourceType = v[3];
    s.sourceIndex = v[4];
    return s;
}

void SetPairSide(SHwInputVideoBackupPair& p, int at, const SSignalPosInfo& s) {
    const int32_t v[5] = {s.slotNum, s.boardType, s.boardIndex, s.sourceType, s.sourceIndex};
    // Overwrites 20 bytes only; whatever the processor reported in the rest of that side's slot
    // stays as it was.
    std::memcpy(p.bytes + at, v, sizeof v);
}

SInputVideoBackupSide SideOf(const SSignalPosInfo& s) {
    SInputVideoBackupSide side;
    side.slotNum = s.slotNum;
    side.boardType = s.boardType;
    side.boardIndex = s.boardIndex;
    side.sourceType = s.sourceType;
    side.sourceIndex = s.sourceIndex;
    return side;
}

// The result points into the cached record, so it must be looked up after an engine call and not
// held across one. With duplicate numbers the first pair wins.
SHwInputVideoBackupPair* CachedPair(SProcessorVInfo* v, int pairNumber) {
    if (!v) return nullptr;
    for (SHwInputVideoBackupPair& p : v->hotBackup.pairs)
        if (p.bytes[0] == pairNumber) return &p;
    return nullptr;
}

// The project keeps the pairs of a sender that is edited offline.
template <typename Change>
void ChangeProjectPairs(int index, int pairNumber, Change change) {
    // An online sender keeps its pairs in the cached processor record instead, so callers may call
    // this without checking the state themselves.
    if (Src().IsSenderOnline(index)) return;
    CSender* s = Src().ProjectSender(index);
    if (!s) return;
    SInputVideoHotBackup h;
    // The pairs are edited in a local copy, so the change reaches the project only through the
    // SetHotBackupInfo call at the end. A pair number that is not found adds nothing.
    s->GetHotBackupInfo(h);
    for (SInputVideoBackupPair& p : h.pairs)
        if (p.id == pairNumber) change(p);
    s->SetHotBackupInfo(h);
}

SBoardMark MarkOf(const SBoardInfo& b) {
    SBoardMark m;
    m.boardType = uint32_t(b.boardType);
    m.boardIndex = uint32_t(b.boardIndex);
    m.slotNum = uint32_t(b.slotNum);
    return m;
}

// Mosaic queries are answered for two sender types only, and only while the sender is online.
bool MosaicModel(int index) {
    const int type = Src().SenderType(index);
    return Src().IsSenderOnline(index) && (type == 0x20017 || type == 0x2001C);
}

}  // namespace

// -------------------------------------------------------- hot backup

bool CFeedstageLogic::IsHotBackupEnable(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    // An offline sender or one outside the V family reads as off, the same as a processor with hot
    // backup switched off.
    const SProcessorVInfo* v = OnlineV(index);
    return v && v->hotBackup.value1 != 0;
}

bool CFeedstageLogic::GetHotBackupMainVideo(int index,
                                            std::vector<std::pair<int, SSignalPosInfo>>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = OnlineV(index);
    if (!v) return false;
    // Cleared only once a record is found, so a false result leaves the caller's list untouched.
    // Pairs that are switched off are listed too, since byte 1 is not tested here;
    // IsVideoHasBackup does test it.
    list.clear();
    for (const SHwInputVideoBackupPair& p : v->hotBackup.pairs)
        list.emplace_back(p.bytes[0], PairSide(p, kPairMain));
    return true;
}

bool CFeedstageLogic::GetHotBackupBackVideo(int index,
                                            std::vector<std::pair<int, SSignalPosInfo>>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = OnlineV(index);
    if (!v) return false;
    list.clear();
    for (const SHwInputVideoBackupPair& p : v->hotBackup.pairs)
        list.emplace_back(p.bytes[0], PairSide(p, kPairBackup));
    return true;
}

bool CFeedstageLogic::IsVideoHasBackup(int index, int pairNumber, SSignalPosInfo& backup) {
    FEEDSTAGE_LOGIC_GUARD;
    const SHwInputVideoBackupPair* p = CachedPair(OnlineV(index), pairNumber);
    // A pair that exists but is switched off counts as having no backup, and the caller's backup
    // is then left unchanged.
    if (!p || !p->bytes[1]) return false;
    backup = PairSide(*p, kPairBackup);
    return true;
}

uint32_t CFeedstageLogic::SetHotBackupEnable(int index, bool on) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsProcessorV()) return kClassNotServed;
    // Demo mode has no processor to call, so the setting goes straight to the cached record below.
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        SVHotBackupGlobalEnable r;
        r.bEnable = on;
        if (const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SetInputVideoHotBackupEnable,
                                     Src().SenderId(index), r))
            return rc;
    }
    // Reached only in demo mode or after the engine accepted the change, so the cache never shows
    // a state the processor refused.
    if (SProcessorVInfo* v = VOf(index)) v->hotBackup.value1 = on ? 1 : 0;
    return 0;
}

uint32_t CFeedstageLogic::SetSignalHotBackUpEnable(int index, int pairNumber, bool on) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsProcessorV()) return kClassNotServed;
    uint32_t rc = 0;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        SVHotBackupSingleEnable r;
        r.pairIndex = pairNumber;
        r.bEnable = on;
        rc = Call(m_pProcessorVOP, &IProcessorVOP::SetInputVideoSingleHotBackupEnable,
                  Src().SenderId(index), r);
    }
    // Looked up after the call, and only on success. A pair number missing from the cache is
    // passed over and the call still returns 0.
    if (!rc)
        if (SHwInputVideoBackupPair* p = CachedPair(VOf(index), pairNumber)) p->bytes[1] = on;
    // Runs whatever rc is: the project copy of an offline sender takes the edit even if the engine
    // call failed, and the caller still gets the error.
    ChangeProjectPairs(index, pairNumber, [&](SInputVideoBackupPair& p) { p.bEnable = on; });
    return rc;
}

uint32_t CFeedstageLogic::SetHotBackupPair(int index, int pairNumber, const SSignalPosInfo& main,
                                           const SSignalPosInfo& backup) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsProcessorV()) return kClassNotServed;
    uint32_t rc = 0;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        SVHotBackupRelation r;
        r.pairIndex = pairNumber;
        // Setting a relation also switches the pair on, which is why byte 1 of the cached pair is
        // set along with the two sides.
        r.bEnable = 1;
        r.mainVideo = MarkOfPos(main);
        r.backupVideo = MarkOfPos(backup);
        rc = Call(m_pProcessorVOP, &IProcessorVOP::SetInputVideoHotBackupRelation,
                  Src().SenderId(index), r);
    }
    if (!rc)
        if (SHwInputVideoBackupPair* p = CachedPair(VOf(index), pairNumber)) {
            p->bytes[1] = 1;
            SetPairSide(*p, kPairMain, main);
            SetPairSide(*p, kPairBackup, backup);
        }
    ChangeProjectPairs(index, pairNumber, [&](SInputVideoBackupPair& p) {
        p.main = SideOf(main);
        p.backup = SideOf(backup);
    });
    return rc;
}

uint32_t CFeedstageLogic::SetSignalBackup(int index, unsigned char mode) {
    FEEDSTAGE_LOGIC_GUARD;
    if (index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    if (!UpdateInterface()) return kViewsUnavailable;
    const bool demo = Src().IsDemo();
    // Not const, because the Z family call below takes a pointer to a list of sender ids, here a
    // list of one.
    unsigned int id = Src().SenderId(index);
    if (Src().IsProcessorV()) {
        SProcessorVInfo* v = VOf(index);
        if (!v) return kClassNotServed;
        if (!demo) {
            if (!m_pProcessorVOP) return kViewsUnavailable;
            SVSetSignalBackup r;
            // For the V family the mode belongs to a screen group, and the one changed is the
            // group currently selected in the cached record.
            r.groupIndex = v->curGroupIndex;
            r.backupValue = mode;
            if (const uint32_t rc =
                    Call(m_pProcessorVOP, &IProcessorVOP::SetScreenGroupSignalbackup, id, r))
                return rc;
            // The pointer taken before the call may be stale by now, so the record is fetched
            // again; the null test below covers a record that has gone.
            v = VOf(index);
        }
        // CurGroup hands out a const pointer, yet the group lies in the cached record, which this
        // method may change.
        if (SScreenGroupVInfo* g = v ? const_cast<SScreenGroupVInfo*>(v->CurGroup()) : nullptr)
            g->signalBackup = mode;
        return 0;
    }
    if (Src().IsSenderZ()) {
        SNewSenderCardInfo* z = Src().ZRecord(id);
        if (!z) return kViewsUnavailable;
        if (!demo) {
            if (!m_pProcessorZOP) return kViewsUnavailable;
            SZVideoBackupStyle r;
            r.style = mode;
            if (const uint32_t rc =
                    Call(m_pProcessorZOP, &IProcessorZOP::SetFeedstageBackupStyle, &id, 1, r))
                return rc;
            z = Src().ZRecord(id);
        }
        if (z) z->signalBackupMode = mode;
    }
    return 0;
}

// ------------------------------------------------------------ mosaic

bool CFeedstageLogic::GetMosaicSupportSignals(int index, std::vector<SSignalPosInfo>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!MosaicModel(index)) return false;
    std::vector<SSignalPosInfo> inputs;
    GetProcessorInputNumberList(index, inputs);
    // Source types 18 and 37 are left out. The others are appended, so entries already in the
    // caller's list stay.
    for (const SSignalPosInfo& p : inputs)
        if (p.sourceType != 18 && p.sourceType != 37) list.push_back(p);
    return true;
}

bool CFeedstageLogic::GetMosaicMatchingSignal(int index, const SSignalPosInfo& input,
                                              SSignalPosInfo& partner) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!MosaicModel(index)) return false;
    // Types 17 and 32 pair with each other and any other type pairs with itself. An input of type
    // 17 looks for the first input of type 32, while one of type 5 looks for another input of type
    // 5.
    const int type = input.sourceType == 17 ? 32 : input.sourceType == 32 ? 17 : input.sourceType;
    // Written before the search, so the caller learns the wanted type even when no partner is
    // found and the result is false.
    partner.sourceType = type;
    std::vector<SSignalPosInfo> inputs;
    GetProcessorInputNumberList(index, inputs);
    for (const SSignalPosInfo& p : inputs) {
        // Matters for types that pair with themselves: without it an input would be returned as
        // its own partner.
        const bool same = p.slotNum == input.slotNum && p.boardType == input.boardType &&
                          p.boardIndex == input.boardIndex && p.sourceType == input.sourceType &&
                          p.sourceIndex == input.sourceIndex;
        if (p.sourceType != type || same) continue;
        partner = p;
        return true;
    }
    return false;
}

uint32_t CFeedstageLogic::GetMosaicInfo(int index, SInputVideoGrouping& grouping) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    const SProcessorVInfo* v = VOf(index);
    // Only the first grouping is reported. Having none gives 1, and the caller's grouping is not
    // touched.
    if (!v || v->groupings.empty()) return 1;
    grouping = v->groupings.front();
    return 0;
}

uint32_t CFeedstageLogic::SetMosaicInfo(int index, SInputVideoGrouping& grouping) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsProcessorV()) return kClassNotServed;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        if (const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SetInputVideoGrouping,
                                     Src().SenderId(index), grouping))
            return rc;
    }
    if (SProcessorVInfo* v = VOf(index))
        for (SInputVideoGrouping& g : v->groupings)
            if (g.number == grouping.number) {
                g = grouping;
                break;
            }
    return 0;
}

// --------------------------------------------------- fibre video loops

uint32_t CFeedstageLogic::GetFiberVideoLoopSelectSignals(int index, int loopNumber,
                                                         std::vector<SSignalPosInfo>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index)) return kViewsUnavailable;
    list.clear();
    const SProcessorVInfo* v = VOf(index);
    if (!v) return kClassNotServed;
    // Clamped at both ends: a count of -1 gives 0 boards, and one above kVMaxBoards cannot run
    // past the boards array.
    const int boards = std::min(std::max(v->boardCount, 0), kVMaxBoards);
    for (int k = 0; k < boards; ++k) {
        const SBoardInfo& b = v->boards[k];
        const size_t n = std::min<size_t>(b.fibers.size(), kVMaxFibers);
        // Members are gathered from every board that has a fibre with this number, whereas the two
        // setters stop at the first match. If none matches, the list comes back empty with result
        // 0.
        for (size_t f = 0; f < n; ++f)
            if (b.fibers[f].fiberNum == loopNumber)
                for (const sVideoMark& m : b.fibers[f].loopMembers) list.push_back(PosOfMark(m));
    }
    return 0;
}

uint32_t CFeedstageLogic::SetFiberVideoLoopEnable(int index, int loopNumber, bool on) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    // Unlike the hot backup setters, the loop setters refuse demo mode instead of changing the
    // cache alone.
    if (!Src().IsProcessorV() || Src().IsDemo()) return kClassNotServed;
    SProcessorVInfo* v = VOf(index);
    if (!v || !m_pProcessorVOP) return kClassNotServed;
    const int boards = std::min(std::max(v->boardCount, 0), kVMaxBoards);
    for (int k = 0; k < boards; ++k) {
        SBoardInfo& b = v->boards[k];
        // Only boards that are present and of class 5 are searched for the loop.
        if (!b.present || b.boardClass != 5) continue;
        const size_t n = std::min<size_t>(b.fibers.size(), kVMaxFibers);
        for (size_t f = 0; f < n; ++f) {
            if (b.fibers[f].fiberNum != loopNumber) continue;
            if (const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SetFiberVideoLoopEnable,
                                         Src().SenderId(index), MarkOf(b), loopNumber, on))
                return rc;
            // v and b date from before the call and must not be used after it, so the entry is
            // found again through a fresh record. The return that follows also keeps the loops
            // from going on with them.
            if (SVFiberEntry* loop = CachedLoop(VOf(index), k, f, loopNumber))
                loop->videoLoop = on ? 1 : 0;
            return 0;
        }
    }
    return kClassNotServed;
}

uint32_t CFeedstageLogic::SetFiberVideoLoopSelectSignals(int index, int loopNumber,
                                                         std::vector<SSignalPosInfo>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsProcessorV() || Src().IsDemo()) return kClassNotServed;
    SProcessorVInfo* v = VOf(index);
    // Because a count below 1 is refused here, the clamp below needs only its upper limit.
    if (!v || v->boardCount < 1 || !m_pProcessorVOP) return kClassNotServed;
    const int boards = std::min(v->boardCount, kVMaxBoards);
    for (int k = 0; k < boards; ++k) {
        SBoardInfo& b = v->boards[k];
        if (!b.present || b.boardClass != 5 || b.fibers.empty()) continue;
        const size_t n = std::min<size_t>(b.fibers.size(), kVMaxFibers);
        for (size_t f = 0; f < n; ++f) {
            if (b.fibers[f].fiberNum != loopNumber) continue;
            // The marks replace the loop's whole member list rather than adding to it, so an empty
            // list sends an empty selection.
            std::vector<sVideoMark> marks;
            for (const SSignalPosInfo& p : list) marks.push_back(MarkOfPos(p));
            const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SetFiberVideoLoopSelectInfo,
                                     Src().SenderId(index), MarkOf(b), loopNumber, marks);
            // On failure the cached members stay as they were, and the engine's code is returned
            // either way.
            if (!rc)
                if (SVFiberEntry* loop = CachedLoop(VOf(index), k, f, loopNumber))
                    loop->loopMembers = marks;
            return rc;
        }
    }
    return kClassNotServed;
}
