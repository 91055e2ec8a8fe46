/*
 * Answers questions about senders and processors from cached device records and fetches the engine
 * views that changes go through. A typical query takes the manager's recursive lock, rules out
 * device classes it does not serve, looks the record up by sender ID, then reads it through ZRec
 * or hands the question to CVideoLayerLimit or CSenderEdidLimit. Where no record fits, the answer
 * is a neutral one such as false, -1, 0xFF or an empty string. UpdateInterface has to succeed
 * before the view members are used, and it also marks the device set in use until the thread's
 * outermost lock ends. The limit tables work on a selected sender, so some queries select it
 * first.
 */
#include "FeedstageLogic.h"

#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "DevlogicGlobal.h"
#include "FeedstageData.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceManager.h"
#include "IDeviceSet.h"
#include "SenderEdidLimit.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// Both ends belong to the range: InRange(0x8B, 0x88, 0x8B) is true.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

// ---------------------------------------------------------------- frame

bool CFeedstageLogic::UpdateInterface() {
    // The guard must come before UseSet below, which does nothing unless this thread already holds
    // a CFeedstageLock.
    FEEDSTAGE_LOGIC_GUARD;
    // In demo mode the answer is true although no view was fetched, so callers must settle the
    // demo case, for example with SetOKInDemoMode, before they use a view pointer.
    if (Src().IsDemo()) return true;
    IDeviceManager* manager = Src().DeviceManager();
    if (!manager) return false;
    // This hold is separate from the guard's and is not counted in the thread's depth, so it has
    // to be given back by the matching Unlock at the end; the lock being recursive makes the
    // second hold possible.
    const bool locked = manager->Lock();
    // The views are used after the lock is let go: the set stays as it is
    // until the operation ends.
    CFeedstageLock::UseSet(manager);
    bool ok = false;
    m_pDeviceSet = manager->GetCurDeviceSet();
    IDeviceOP* op = m_pDeviceSet ? m_pDeviceSet->GetDeviceOP() : nullptr;
    // Each step down from set to device to processor depends on the one before; a null anywhere
    // leaves m_pProcessorOP null and the answer false.
    m_pProcessorOP = op ? op->GetProcessorOP() : nullptr;
    if (m_pProcessorOP) {
        // Class 1 is the S family, 2 the Z family and 4 the V processors. Only the view of the
        // current class is refreshed; the other two members keep their earlier values, so a true
        // answer vouches for this class's view alone.
        switch (int(m_pDeviceSet->GetPrcClass())) {
            case 1:
                m_pProcessorSOP = m_pProcessorOP->GetProcessorSOP();
                ok = m_pProcessorSOP != nullptr;
                break;
            case 2:
                m_pProcessorZOP = m_pProcessorOP->GetProcessorZOP();
                ok = m_pProcessorZOP != nullptr;
                break;
            case 4:
                m_pProcessorVOP = m_pProcessorOP->GetProcessorVOP();
                ok = m_pProcessorVOP != nullptr;
                break;
            default:
                break;
        }
    }
    // Releases only the extra hold taken above; the guard keeps the lock until the method returns.
    if (locked) manager->Unlock();
    return ok;
}

bool CFeedstageLogic::SetOKInDemoMode(uint32_t& result) {
    // Outside demo mode result is left as it was, so a caller can put this first and return result
    // at once on true.
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsDemo()) return false;
    result = 0;
    return true;
}

void CFeedstageLogic::GetOperatorTarget(int* indexes, int count, unsigned int* ids, int& found) {
    // Turns sender indexes into device IDs. Null indexes with count -1 mean all senders; null
    // indexes with another count give none. Offline senders are dropped, so found can be smaller
    // than count: indexes 0, 1, 2 with sender 1 offline give two IDs. An index given twice yields
    // its ID twice.
    FEEDSTAGE_LOGIC_GUARD;
    found = 0;
    if (!ids) return;
    // ID lists hold at most 255 devices.
    auto add = [&](int i) {
        // The caller's array needs room for up to 255 IDs; further online senders are passed over
        // without a sign.
        if (found < 255 && Src().IsSenderOnline(i)) ids[found++] = Src().SenderId(i);
    };
    if (!indexes && count == -1) {
        const int n = Src().SenderCount();
        for (int i = 0; i < n; ++i) add(i);
        return;
    }
    if (!indexes) return;
    for (int k = 0; k < count; ++k) add(indexes[k]);
}

bool CFeedstageLogic::IsShowFeedstage(int index) {
    // S senders never show the page, Z senders do except for the four models listed, and of the
    // remaining classes only V processors do.
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsSenderS()) return false;
    if (Src().IsSenderZ()) {
        const int t = Src().SenderType(index);
        return t != SEND_CARD_TYPE_Gestrin && t != SEND_CARD_TYPE_Hallimor &&
               t != SEND_CARD_TYPE_GestrinEx && t != SEND_CARD_TYPE_Irvasco;
    }
    return Src().IsProcessorV();
}

QString CFeedstageLogic::GetVideoInputString(int index, int inputCode) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV() || !g_pFeedstageData) return QString();
    return g_pFeedstageData->GetVideoInputTypeString(index, inputCode);
}

bool CFeedstageLogic::GetIsNewLayer(int, int layer) {
    // The sender index is ignored: the eight flags are shared by all senders. A layer outside 0 to
    // 7 reads as not new, and setting one has no effect.
    FEEDSTAGE_LOGIC_GUARD;
    return layer >= 0 && layer < 8 && m_bNewLayer[layer];
}

void CFeedstageLogic::SetIsNewLayer(int, int layer, bool on) {
    FEEDSTAGE_LOGIC_GUARD;
    if (layer >= 0 && layer < 8) m_bNewLayer[layer] = on;
}

const SVInputEntry* CFeedstageLogic::FindInput(const SProcessorVInfo& v, int slotNum,
                                               int sourceIndex, int sourceType, int* boardSeq) {
    // The pointer returned points into v itself, so it holds only while that record's boards stay
    // unchanged; look the input up again after an engine call. boardSeq is written only on a hit,
    // and the first match wins, which matters with kAnySourceType.
    FEEDSTAGE_LOGIC_GUARD;
    for (const SBoardInfo& b : v.boards) {
        if (b.boardClass != 4) continue;
        // Entries beyond kVMaxInputs are not looked at, even when the board's list is longer.
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i) {
            const SVInputEntry& e = b.inputs[i];
            if (e.slotNum == slotNum && e.sourceIndex == sourceIndex &&
                (sourceType == kAnySourceType || int(e.signalType) == sourceType)) {
                if (boardSeq) *boardSeq = b.boardSeq;
                return &e;
            }
        }
    }
    return nullptr;
}

// --------------------------------------------------------- EDID limits

bool CFeedstageLogic::GetEdidLimitInfo(int index, int inputCode, CSenderEdidLimitData* limits) {
    FEEDSTAGE_LOGIC_GUARD;
    // For a processor the answer is true with limits untouched, so the caller has to fill it
    // beforehand if it reads it afterwards.
    if (Src().IsProcessorV()) return true;
    // An offline index does not change the table's selected sender. The input code is then cut to
    // its low byte for the query.
    if (Src().IsSenderOnline(index)) CSenderEdidLimit::SetSenderIndex(index);
    return CSenderEdidLimit::GetEdidInfo(index, static_cast<uint8_t>(inputCode), limits);
}

unsigned int CFeedstageLogic::GetVideoEdidErrorInfo(int width, int height, int limit,
                                                    QString& text) {
    FEEDSTAGE_LOGIC_GUARD;
    // 0 stands for no error here, and text keeps what the caller had in it.
    if (Src().IsProcessorV()) return 0;
    return CSenderEdidLimit::GetVideoEdidErrorInfo(width, height, limit, text);
}

// --------------------------------------------------------------- boards

int CFeedstageLogic::GetInputSignalBoardIndex(int index, unsigned char inputNumber) {
    // Builds one list of input numbers per board and answers with the position of the first list
    // that holds inputNumber, or -1. Records with board entries are read directly; otherwise the
    // lists are derived from the older type descriptors.
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return -1;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return -1;
    std::vector<std::vector<uint8_t>> lists;
    const int n = ZRec::BoardCount(*z);
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            const ZRec::SBoard r = ZRec::Board(*z, i);
            std::vector<uint8_t> l;
            // These four types carry one input whose number follows from the type: 0x88 gives 0x68
            // and 0x8B gives 0x6B.
            if (InRange(r.type, 0x88, 0x8B)) {
                l.push_back(uint8_t(r.type - 0x20));
            } else {
                // Only the first four places are read; 0 and 0xFF mark a place without an input.
                for (int k = 0; k < 4; ++k)
                    if (r.inputNumbers[k] != 0 && r.inputNumbers[k] != 0xFF)
                        l.push_back(r.inputNumbers[k]);
            }
            // Added even when empty, so that a list's position stays equal to the board's index in
            // the record.
            lists.push_back(l);
        }
    } else {
        const int descriptors = ZRec::OldBoardCount(*z);
        // With neither board entries nor descriptors, the sender counts as a single board, so any
        // input number belongs to board 0.
        if (descriptors == 0) return 0;
        std::vector<int> types;
        bool baseSdi = false;
        const bool dp = ZRec::HdmiDpBoard(*z);
        // Counts how often a code occurs among the sender's active inputs; a code may occur more
        // than once.
        auto active = [&](uint8_t c) {
            int k = 0;
            for (int e = 0; e < ZRec::ActiveInputCount(*z); ++e)
                if (z->activeInputs[e] == c) ++k;
            return k;
        };
        // At most four lists are built. Descriptors skipped with continue take no place, so the
        // result counts recognised boards: an unknown type followed by type 1 puts input 1 on
        // board 0.
        for (int d = 0; d < descriptors && int(lists.size()) < 4; ++d) {
            const int t = ZRec::OldBoardType(*z, d);
            std::vector<uint8_t> l;
            // Chooses between the two codes of a switchable input: the first if it is active, else
            // the second. With neither active the list stays empty but still takes its board
            // position.
            auto pair = [&](uint8_t first, uint8_t second) {
                const int a = active(first);
                for (int k = 0; k < a; ++k) l.push_back(first);
                if (a == 0)
                    for (int k = active(second); k > 0; --k) l.push_back(second);
            };
            // Four consecutive numbers per type: type 1 gives 1 to 4, type 2 gives 5 to 8, type 3
            // gives 9 to 12.
            if (InRange(t, 1, 3)) {
                for (int c = 4 * t - 3; c <= 4 * t; ++c) l.push_back(uint8_t(c));
            } else if (t == 4) {
                for (int c = 0x90; c <= 0x93; ++c) l.push_back(uint8_t(c));
            } else if (InRange(t, 0x30, 0x33)) {
                // Type 0x31 gives input 0x11, or on an HDMI/DP board 0x11 if active and otherwise
                // 0x31. The branch for 0x10 to 0x13 reaches the same pair from the other side, so
                // types 0x11 and 0x31 agree on such a board.
                if (!dp)
                    l.push_back(uint8_t(t - 0x20));
                else
                    pair(uint8_t(t - 0x20), uint8_t(t));
            } else if (InRange(t, 0x10, 0x13)) {
                if (!dp)
                    l.push_back(uint8_t(t));
                else
                    pair(uint8_t(t), uint8_t(t + 0x20));
            } else if (t == 0x20 || t == 0x22 || t == 0x24) {
                // Four codes per type without overlap: 0x20 gives 0x20 to 0x23, 0x22 gives 0x24 to
                // 0x27, 0x24 gives 0x28 to 0x2B.
                for (int c = 2 * t - 32; c <= 2 * t - 29; ++c) l.push_back(uint8_t(c));
            } else if (t == 0x26) {
                std::puts("error subboard en_sub_boardType_sdi4");
                std::fflush(stdout);
                continue;
            } else if (t == 0x40) {
                l = {0x20, 0x21};
                baseSdi = true;
            } else {
                continue;
            }
            // types and lists must grow together, because the shift below reads a list's type by
            // the same position.
            types.push_back(t);
            lists.push_back(l);
        }
        const int model = int(z->senderType);
        if (model == SEND_CARD_TYPE_Oskarel || model == SEND_CARD_TYPE_Pemberlin ||
            model == SEND_CARD_TYPE_Quintrel) {
            // These models have inputs 0x20 and 0x21 even when no descriptor of type 0x40 names
            // them; they are then appended as the last board, provided that a place of the four is
            // left.
            if (!baseSdi && lists.size() <= 3) {
                types.push_back(0x40);
                lists.push_back({0x20, 0x21});
            }
            // Codes 0x20 and 0x21 belong to the type 0x40 board on these models, so the others
            // move up by two: type 0x20 now covers 0x22 to 0x25. Type 0x40 lies outside the range
            // and keeps its codes.
            for (size_t b = 0; b < lists.size(); ++b)
                if (InRange(types[b], 0x20, 0x27))
                    for (uint8_t& c : lists[b]) c = uint8_t(c + 2);
        }
    }
    for (size_t b = 0; b < lists.size(); ++b)
        if (std::find(lists[b].begin(), lists[b].end(), inputNumber) != lists[b].end())
            return int(b);
    return -1;
}

uint16_t CFeedstageLogic::GetSubBoardTypeByInputNumber(int index, unsigned char inputNumber) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return 0xFF;
    const int reported = ZRec::ReportedBoardCount(*z);
    // A reported count of 0 or above 4 is taken as no usable board list, and the answer is 0xFF,
    // the same value as for an input that is not found.
    if (reported == 0 || reported > 4) return 0xFF;
    for (int i = 0; i < ZRec::BoardCount(*z); ++i) {
        const ZRec::SBoard r = ZRec::Board(*z, i);
        // inputCount comes from the device record; the cap of 8 bounds the places read whatever it
        // says.
        const int n = std::min<int>(r.inputCount, 8);
        for (int k = 0; k < n; ++k)
            if (r.inputNumbers[k] == inputNumber) return r.type;
    }
    return 0xFF;
}

int CFeedstageLogic::TranBoardPhyToSeq(int index, int board, int sourceIndex, int) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v =
        Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
    // An unchanged sourceIndex is the answer both for non-processors and when no board matches, so
    // the caller cannot tell a fallback from a board sequence number.
    if (!v) return sourceIndex;
    // Input boards name their inputs, the fibre board its video outputs.
    for (const SBoardInfo& b : v->boards) {
        if (b.boardClass == 4) {
            for (const SVInputEntry& e : b.inputs)
                if (e.slotNum == board && e.sourceIndex == sourceIndex) return b.boardSeq;
        } else if (b.boardClass == 5) {
            for (const SVOutputVideoEntry& o : b.outputVideos)
                if (o.slotNum == board && o.sourceIndex == sourceIndex) return b.boardSeq;
        }
    }
    return sourceIndex;
}

bool CFeedstageLogic::IsNewMainBoard(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    return z && ZRec::NewMainBoard(*z);
}

bool CFeedstageLogic::IsNewMainBoard3DOskarel(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    // The nested query takes the guard again, which the recursive lock allows. The answer needs a
    // new main board, 3D switched on and one of the four model numbers below.
    if (!z || !static_cast<IFeedstageLogic*>(this)->IsNewMainBoard(index)) return false;
    const int t = int(z->senderType);
    return ZRec::ThreeDEnabled(*z) && (t == 27 || t == 28 || t == 29 || t == 37);
}

bool CFeedstageLogic::IsSupportNIn1Board(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    return z && ZRec::NIn1Board(*z);
}

bool CFeedstageLogic::IsSupportDPBoard(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    return z && ZRec::HdmiDpBoard(*z);
}

bool CFeedstageLogic::IsBoardExist(int index, int inputNumber) {
    FEEDSTAGE_LOGIC_GUARD;
    // Input number 0 means no input, so it is refused before the table is asked.
    if (Src().IsProcessorV() || inputNumber == 0) return false;
    return CVideoLayerLimit::IsBoardExist(inputNumber, Src().ZRecord(Src().SenderId(index)));
}

int CFeedstageLogic::GetBoardInfo(int index, std::vector<SBoardSignalInfo>& boards, int count) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::GetBoardInfo(index, boards, count);
}

int CFeedstageLogic::GetBoardInfoForOskarelPRO(int index, std::vector<SBoardSignalInfo>& boards,
                                               int count) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::GetBoardInfoForOskarelPRO(index, boards, count);
}

int CFeedstageLogic::GetBoardInfoForJorrimacOskarel(int index,
                                                    std::vector<SBoardSignalInfo>& boards,
                                                    bool withSwitch) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::GetBoardInfoForJorrimacOskarel(index, boards, withSwitch);
}

void CFeedstageLogic::GetSingleBoardInfo(int index, SBoardSignalInfo& board, int position) {
    FEEDSTAGE_LOGIC_GUARD;
    CVideoLayerLimit::GetSingleBoardInfo(index, board, position);
}

void CFeedstageLogic::GetInputNumberBySendCardType(int index, int& count, bool flag) {
    FEEDSTAGE_LOGIC_GUARD;
    CVideoLayerLimit::GetInputNumberBySendCardType(index, count, flag);
}

bool CFeedstageLogic::GetInputNumberListForAll(int index, unsigned char* numbers, int& count) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    // The table takes the index as one byte, so only 0 to 255 arrive unchanged.
    return CVideoLayerLimit::GetInputNumberListForAll(static_cast<unsigned char>(index), numbers,
                                                      count);
}

// ---------------------------------------------------------- layer rules

bool CFeedstageLogic::IsLayerEvenLimit(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::IsLayerEvenLimit(index);
}

bool CFeedstageLogic::IsLayerSDILimit(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::IsLayerSDILimit(index);
}

bool CFeedstageLogic::IsLayerTotalMaxAreaLimit(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::IsLayerTotalMaxAreaLimit(index);
}

bool CFeedstageLogic::IsMustBeTmodeByOutput(int index, unsigned int& reasons) {
    FEEDSTAGE_LOGIC_GUARD;
    // On the early false answers reasons is not written, so it means something only if the caller
    // initialised it.
    if (!Src().IsSenderOnline(index) || !Src().IsSenderZ()) return false;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return false;
    // The query below passes the model and its layers but no index, so the sender is selected
    // first.
    CVideoLayerLimit::SetSenderIndex(index);
    return CVideoLayerLimit::IsMustBeTModeByOutput(Src().SenderType(index), z->layers, reasons);
}
