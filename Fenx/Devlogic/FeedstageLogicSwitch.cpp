// The HDMI/DP switch and grey-level range of Z-family inputs, and the
// synchronisation source of video processors.
#include <algorithm>

#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorZDefine.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

// RunVSyncChange returns this for a sender that is not a video processor, and the three VSync
// setters return it for a null request.
constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;
constexpr uint32_t kNoRecord = 0xE0830000u;
constexpr uint32_t kWrongClass = 0xE0830003u;
constexpr int kVerrandel = 17;
constexpr int kOskarelPro = 46;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

bool IsHdmi(int n) {
    return n >= 0x10 && n <= 0x13;
}

// DP codes lie 32 above the HDMI codes of the same pair, which the partner calculation in
// SetSwitchHDMIDP depends on.
bool IsDp(int n) {
    return n >= 0x30 && n <= 0x33;
}

}  // namespace

// The device takes the state of its switches in one byte, so a request for one input must restate
// the others. The method gathers one state per switchable board, packs them into bits and sends
// them. The demo path edits the cached record instead.
uint32_t CFeedstageLogic::SetSwitchHDMIDP(int index, unsigned char inputNumber) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderZ()) return kWrongClass;
    if (!UpdateInterface()) return kNoRecord;
    unsigned int id = Src().SenderId(index);
    SNewSenderCardInfo* z = Src().ZRecord(Src().ZRecordId(index));
    if (!z) return kNoRecord;
    const int type = Src().SenderType(index);
    std::vector<uint8_t> states;
    std::vector<SBoardSignalInfo> boards;
    if (type == kVerrandel) {
        GetBoardInfo(index, boards, 4);
        // This model's single state follows from the requested code alone: 1 for DP, 0 for HDMI.
        states.push_back(IsDp(inputNumber) ? 1 : 0);
    } else {
        switch (type) {
            case SEND_CARD_TYPE_Jorrimac:
            case SEND_CARD_TYPE_Oskarel:
            case SEND_CARD_TYPE_Pemberlin:
            case SEND_CARD_TYPE_Quintrel:
            case SEND_CARD_TYPE_ZaberdinLite:
                GetBoardInfoForJorrimacOskarel(index, boards, true);
                break;
            case kOskarelPro:
                GetBoardInfoForOskarelPRO(index, boards, 3);
                break;
            default:
                GetBoardInfo(index, boards, 4);
                break;
        }
        for (SBoardSignalInfo& b : boards) {
            // Boards without a switch take no bit, so the bits count switchable boards and not
            // board positions.
            if (!CVideoLayerLimit::GetBoardBSwitch(b)) continue;
            // A missing place gives -1, which can never equal the unsigned input number.
            const auto at = [&](size_t k) {
                return k < b.inputNumbers.size() ? int(b.inputNumbers[k]) : -1;
            };
            // The board holds its HDMI code in place 1 and its DP code in place 2. When neither is
            // the requested input, the state the board has now is sent again, so that it does not
            // switch along.
            const int present = b.switchState.empty() ? 0 : b.switchState[0];
            if (at(1) == inputNumber)
                states.push_back(0);
            else if (at(2) == inputNumber)
                states.push_back(1);
            else if (IsHdmi(present))
                states.push_back(0);
            else if (IsDp(present))
                states.push_back(1);
        }
    }
    // The first state goes into the lowest bit, so the states 0, 1, 1 give select = 6. States past
    // the eighth have no bit in the byte and are dropped.
    SZHDMIDPSwitch r;
    for (size_t i = 0; i < states.size() && i < 8; ++i)
        if (states[i]) r.select = uint8_t(r.select | (1u << i));
    if (!Src().IsDemo()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        // The batch is closed only after the switch was accepted, and the first error ends the
        // method. On this path the cached record is not edited here.
        if (const uint32_t rc = Call(m_pProcessorZOP, &IProcessorZOP::SetHDMIDPSwitch, &id, 1, r))
            return rc;
        return Call(m_pProcessorZOP, &IProcessorZOP::SetCmdBatchFinished, &id, 1);
    }
    // The demo device switches at once.
    if (!IsHdmi(inputNumber) && !IsDp(inputNumber)) return 0;
    // 0x11 has the partner 0x31, and the other way round. The steps below replace the partner by
    // the requested code, so asking for the connector already in use finds nothing to replace in
    // the inputs and layers.
    const int partner = IsHdmi(inputNumber) ? inputNumber + 32 : inputNumber - 32;
    for (int k = 0; k < ZRec::kInputs; ++k)
        if (z->inputs[k].inputBoard == partner) {
            // The input and its EDID entry share the index k and must change together.
            z->inputs[k].inputBoard = inputNumber;
            z->inputEdids[k].edidIndex = inputNumber;
            break;
        }
    for (int k = 0; k < 32; ++k)
        if (z->layers[k].layerSource == partner) {
            // The layer and its cut entry share the index k as well. The search ends at the first
            // layer that shows the partner.
            z->layers[k].layerSource = inputNumber;
            z->inputCuts[k].cutBoard = inputNumber;
            break;
        }
    // The pair's place in the input list; the OskarelPRO lists its two SDI
    // inputs first and its first board holds no switched pair.
    int k = IsHdmi(inputNumber) ? inputNumber - 0x10 : inputNumber - 0x30;
    if (type == kOskarelPro) k += 2;
    if (k >= 0 && k < ZRec::kInputs) z->activeInputs[k] = uint8_t(inputNumber);
    // On this model 0x32 gives k = 4 and board 3, while 0x33 gives board 4, which the bound below
    // keeps out of the four stored boards.
    const int board = type == kOskarelPro ? k - 1 : k;
    if (board >= 0 && board < ZRec::kBoards)
        z->newInputBoards[board].inputNumbers[0] = uint8_t(inputNumber);
    return 0;
}

uint32_t CFeedstageLogic::SetNewSenderInputRange(int index, int inputNumber, bool on) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return kWrongClass;
    if (!UpdateInterface()) return kViewsUnavailable;
    unsigned int id = Src().SenderId(index);
    SNewSenderCardInfo* z = Src().ZRecord(Src().ZRecordId(index));
    if (!z) return 1;
    // Bit 0x08 of inputValid holds the range state. An entry that already has the requested state
    // ends the call before anything is sent.
    for (const SSenderVideoInfo& e : z->inputs)
        if (e.inputBoard == inputNumber && bool(e.inputValid & 0x08) == on) return 1;
    if (!Src().IsDemo()) {
        if (!m_pProcessorZOP) return 1;
        SZVideoGrayscaleRange r;
        r.data[0] = uint8_t(inputNumber);
        r.data[1] = on ? 1 : 0;
        if (Call(m_pProcessorZOP, &IProcessorZOP::SetVideoGrayscaleRange, &id, 1, r)) return 1;
        // The record is looked up again after the device call, so the pointer from before the call
        // is not used further.
        if (!(z = Src().ZRecord(Src().ZRecordId(index)))) return 1;
    }
    // The check above found the matching entries in the opposite state, so flipping the bit gives
    // the requested one: 0x01 becomes 0x09 when switching on.
    for (SSenderVideoInfo& e : z->inputs)
        if (e.inputBoard == inputNumber) e.inputValid = uint8_t(e.inputValid ^ 0x08);
    return 1;
}

// ------------------------------------------------- processor VSync
// The synchronisation record keeps the source kind, the source input's
// slot and source index, and the self-generated rate where the engine's
// settings put them.

bool CFeedstageLogic::GetVSyncInfo(int index, SVSyncInfo* info) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV() || !info) return false;
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    if (!v) return false;
    // The assignment covers just the regular part of the caller's structure; what SVSyncInfo adds
    // to it stays as the caller left it. On a false return nothing is written.
    static_cast<SVRegularVSyncInfo&>(*info) = v->vsyncInfo;
    return true;
}

// The shared course of the VSync setters: send the change, save the settings, then update the
// cached record. If sending or saving fails, the code is returned and the cache keeps its old
// values. A demo device skips straight to the cache.
uint32_t CFeedstageLogic::RunVSyncChange(int index, const InputStep& send,
                                         const std::function<void(SVRegularVSyncInfo&)>& update) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    if (!UpdateInterface()) return kViewsUnavailable;
    unsigned int id = Src().SenderId(index);
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        uint32_t rc = Free([&, op = m_pProcessorVOP] { return send(*op, id); });
        if (!rc) rc = Call(m_pProcessorVOP, &IProcessorVOP::SaveSettings, &id, 1);
        if (rc) return rc;
    }
    // A missing record is no error here, because the device has already taken the change.
    if (SProcessorVInfo* v = Src().VRecord(id)) update(v->vsyncInfo);
    return 0;
}

uint32_t CFeedstageLogic::SetVSyncSource(int index, SVSetVSyncSource* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunVSyncChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetVSyncSource(id, *r); },
        [&](SVRegularVSyncInfo& s) { s.VSyncSource = uint32_t(r->syncSource); });
}

uint32_t CFeedstageLogic::SetVSyncInputSignal(int index, SVSetVSyncInputSiganl* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunVSyncChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetVSyncInputSignal(id, *r); },
        [&](SVRegularVSyncInfo& s) {
            // Slot and index together name the source input, so they are stored as a pair.
            s.SlotNum = uint32_t(r->slotNum);
            s.SourceIndex = uint32_t(r->videoIndex);
        });
}

uint32_t CFeedstageLogic::SetVSyncTimeInterval(int index, SVSetVSyncTimeInterval* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    // Just the interval is changed; the chosen sync source stays as it is.
    return RunVSyncChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetVSyncTimeInterval(id, *r); },
        [&](SVRegularVSyncInfo& s) { s.TimeInterval = uint32_t(r->interval); });
}
