// The colour tools of a processor input: 14-way colour (also for every
// online processor at once), colour curves and the 3D look-up table. Their
// records name an input by slot number and source index only.
#include <algorithm>
#include <cstring>
#include <functional>

#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "InputVideoColourTools.h"
#include "ProcessorZDefine.h"

namespace {

// Returned for a null record and when the current source is not of the class a call serves.
// Several setters also pass it as viewsCode, so for them a failed UpdateInterface gives this same
// number.
constexpr uint32_t kClassNotServed = 0x80000008u;
// Means that the engine view pointer is null even though UpdateInterface succeeded. The on/off,
// gamma, threshold and balance setters also use it as their viewsCode.
constexpr uint32_t kViewsUnavailable = 0xE0830001u;

// The pointer is dereferenced without a test, so the shared source has to exist before any call
// into this code.
CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// The result can be null, and each caller tests it before use.
SProcessorVInfo* VById(unsigned int id) {
    return Src().VRecord(id);
}

// Visits the input the record names (the first match), or with allInputs
// every input of every input board.
void ForInputs(SProcessorVInfo* v, int slotNum, int sourceIndex, bool allInputs,
               const std::function<void(SVInputEntry&)>& change) {
    // A null record counts as nothing to change, so callers may pass a lookup result straight in.
    if (!v) return;
    for (SBoardInfo& b : v->boards) {
        // Boards of class 4 are the ones whose inputs are searched; a matching slot and source on
        // another class of board is passed over.
        if (b.boardClass != 4) continue;
        // The smaller of the real entry count and kVMaxInputs bounds the loop, so entries past
        // kVMaxInputs are not visited even with allInputs.
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i) {
            SVInputEntry& e = b.inputs[i];
            // Tested first, so slotNum and sourceIndex play no part once allInputs is set.
            if (allInputs) {
                change(e);
            } else if (e.slotNum == slotNum && e.sourceIndex == sourceIndex) {
                change(e);
                // Leaves both loops. A second board holding the same slot and source keeps its old
                // values, which is the one difference from ForInputsPerBoard.
                return;
            }
        }
    }
}

// The first matching input of each input board, or every input of each.
void ForInputsPerBoard(SProcessorVInfo* v, int slotNum, int sourceIndex, bool allInputs,
                       const std::function<void(SVInputEntry&)>& change) {
    if (!v) return;
    for (SBoardInfo& b : v->boards) {
        if (b.boardClass != 4) continue;
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i) {
            SVInputEntry& e = b.inputs[i];
            if (allInputs) {
                change(e);
            } else if (e.slotNum == slotNum && e.sourceIndex == sourceIndex) {
                change(e);
                // Leaves only the inner loop, so the next board is still searched. If two boards
                // both hold slot 2, source 1, this changes two entries where ForInputs changes
                // one.
                break;
            }
        }
    }
}

// The input by slot number and source index, with its board.
const SVInputEntry* ShortLookup(const SProcessorVInfo& v, int slotNum, int sourceIndex,
                                const SBoardInfo** board) {
    // On a hit both the board and the entry point into v, so they hold only as long as that
    // record's vectors stay unchanged. On a miss *board keeps whatever the caller put there.
    for (const SBoardInfo& b : v.boards) {
        if (b.boardClass != 4) continue;
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i)
            if (b.inputs[i].slotNum == slotNum && b.inputs[i].sourceIndex == sourceIndex) {
                *board = &b;
                return &b.inputs[i];
            }
    }
    return nullptr;
}

// Joins the two halves of an input's identity: board type and board index come from the board, the
// rest from the entry itself.
sVideoMark MarkOf(const SBoardInfo& b, const SVInputEntry& e) {
    sVideoMark m;
    m.slotNum = e.slotNum;
    m.boardType = b.boardType;
    m.boardIndex = b.boardIndex;
    m.sourceType = e.signalType;
    m.sourceIndex = e.sourceIndex;
    return m;
}

// Gathers the preconditions of the readers in one place: a processor source, a non-null result
// pointer, a cached record and a matching input. Any failure gives nullptr, which the readers turn
// into false before they write to out. The pointer is void because it is only compared with null.
const SVInputEntry* Found(int index, int slotNum, int sourceIndex, const void* out,
                          const SBoardInfo** board) {
    if (!Src().IsProcessorV() || !out) return nullptr;
    const SProcessorVInfo* v = VById(Src().SenderId(index));
    return v ? ShortLookup(*v, slotNum, sourceIndex, board) : nullptr;
}

}  // namespace

// ---------------------------------------------------------- readers

bool CFeedstageLogic::GetInputVideo14WayColorInfo(int index, int slotNum, int sourceIndex,
                                                  SInputVideo14WayColorInfo* out) {
    FEEDSTAGE_LOGIC_GUARD;
    const SBoardInfo* b = nullptr;
    const SVInputEntry* e = Found(index, slotNum, sourceIndex, out, &b);
    // Past this test b is set as well, because ShortLookup assigns the board on the same path that
    // returns an entry.
    if (!e) return false;
    out->videoMark = MarkOf(*b, *e);
    out->b14WayOn = e->wayOn != 0;
    out->threshold = e->wayThreshold;
    out->gamma = e->wayGamma;
    // The sizes are those of the destination arrays, so the cached arrays must be at least that
    // large and of the same element type. Changing either record means checking both.
    std::memcpy(out->commonParams, e->wayGeneral, sizeof out->commonParams);
    std::memcpy(out->wayParams, e->wayColors, sizeof out->wayParams);
    return true;
}

bool CFeedstageLogic::GetInputVideoColorCurveInfo(int index, int slotNum, int sourceIndex,
                                                  SInputVideoColorCurveInfo* out) {
    FEEDSTAGE_LOGIC_GUARD;
    const SBoardInfo* b = nullptr;
    const SVInputEntry* e = Found(index, slotNum, sourceIndex, out, &b);
    if (!e) return false;
    out->videoMark = MarkOf(*b, *e);
    out->bCurveOn = e->curveOn != 0;
    out->depth = e->curveDepth;
    // Position k is channel k + 1 of SetInputVideoColorCurveAdjPoint, so channels[0] shows what
    // was set for channel 1.
    for (int k = 0; k < 4; ++k) {
        out->channels[k].pointCount = e->curveCounts[k];
        // The whole point array is copied whatever the count says; pointCount tells the reader how
        // many of the points are in use.
        std::memcpy(out->channels[k].points, e->curvePoints[k], sizeof out->channels[k].points);
    }
    return true;
}

bool CFeedstageLogic::GetInputVideo3DLUTInfo(int index, int slotNum, int sourceIndex,
                                             SInputVideo3DLUTInfo* out) {
    FEEDSTAGE_LOGIC_GUARD;
    const SBoardInfo* b = nullptr;
    const SVInputEntry* e = Found(index, slotNum, sourceIndex, out, &b);
    if (!e) return false;
    out->videoMark = MarkOf(*b, *e);
    out->lutOn = e->lutOn;
    // The strength setter stores the value as a signed 16-bit number, and this cast undoes that. A
    // strength of 40000 is stored as -25536 and comes out here as 40000 again.
    out->strength = uint16_t(e->lutStrength);
    out->bitWidth = e->lutBitWidth;
    std::memcpy(out->lutName1, e->lutNames, sizeof out->lutName1);
    // Both names lie back to back in lutNames, so the second starts right after the bytes of the
    // first. SetInputVideo3DLUTName writes the pair in one copy, which ties the two layouts
    // together.
    std::memcpy(out->lutName2, e->lutNames + sizeof out->lutName1, sizeof out->lutName2);
    return true;
}

// ------------------------------------------------- several processors

uint32_t CFeedstageLogic::RunOnTargets(int index, uint32_t viewsCode, const InputStep& send,
                                       const std::function<void(SProcessorVInfo&)>& update,
                                       bool save) {
    // Works in three passes: send to each target, then change the cached records, then save if
    // asked. The records change only when no target refused, so one refusal leaves the cache of
    // all targets as it was.
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    if (!UpdateInterface()) return viewsCode;
    unsigned int ids[255];
    int count = 0;
    int one = index;
    // An index of -1 goes on as a null list with count -1, any other index as a list of one.
    // GetOperatorTarget fills ids and count, and the later passes all use that same list.
    if (index == -1)
        GetOperatorTarget(nullptr, -1, ids, count);
    else
        GetOperatorTarget(&one, 1, ids, count);
    // A demo has no device to send to, but it still goes through the cache update and the optional
    // save below.
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        // Every target is tried; the first refusal is what the caller hears.
        uint32_t first = 0;
        for (int k = 0; k < count; ++k) {
            // The view pointer is copied into the lambda when it is built, so the send uses the
            // view tested above whatever happens to the member during the call.
            const uint32_t rc = Free([&, op = m_pProcessorVOP] { return send(*op, ids[k]); });
            if (rc && !first) first = rc;
        }
        // With results 0, 5 and 7 the third target is still sent to and 5 is returned, before any
        // record is touched.
        if (first) return first;
    }
    for (int k = 0; k < count; ++k) {
        SProcessorVInfo* v = VById(ids[k]);
        if (!v) return 0;
        update(*v);
    }
    // One call saves the whole target list, and its code becomes the result; without save the
    // result is 0.
    return save ? Free([&] { return Src().SaveParamToSenders(ids, count); }) : 0;
}

uint32_t CFeedstageLogic::SetInputVideo14WayOnOff(int index, S14WayColorOnOff* r) {
    FEEDSTAGE_LOGIC_GUARD;
    // Has to come before the lambdas are used, because they read r without a test. They run before
    // RunOnTargets returns, so r need only live as long as this call.
    if (!r) return kClassNotServed;
    return RunOnTargets(
        index, kViewsUnavailable,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo14WayOnOff(id, r); },
        [&](SProcessorVInfo& v) {
            // The same slot and source are looked up in the record of each target, and the first
            // match in each one is changed.
            ForInputs(&v, r->slotNum, r->videoIndex, false,
                      [&](SVInputEntry& e) { e.wayOn = r->enable; });
        },
        false);
}

uint32_t CFeedstageLogic::SetInputVideo14WayGamma(int index, S14WayColorGamma* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunOnTargets(
        index, kViewsUnavailable,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo14WayGamma(id, r); },
        [&](SProcessorVInfo& v) {
            // Runs once per target after all of them accepted the gamma, so the reader and the
            // devices agree.
            ForInputs(&v, r->slotNum, r->videoIndex, false,
                      [&](SVInputEntry& e) { e.wayGamma = r->gamma; });
        },
        false);
}

// Unlike the other 14-way setters this one can save, can reach all inputs, and reports a failed
// UpdateInterface as kClassNotServed.
uint32_t CFeedstageLogic::SetInputVideo14WayParam(int index, S14WayColorParam* r, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunOnTargets(
        index, kClassNotServed,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo14WayParam(id, r); },
        [&](SProcessorVInfo& v) {
            // Without toAllSignal this still changes one input on each board that has a match, not
            // just the first match of the processor.
            ForInputsPerBoard(&v, r->slotNum, r->videoIndex, r->toAllSignal, [&](SVInputEntry& e) {
                // The record carries 42 values in a row: 0 to 5 are the general ones and 6 to 41
                // the colour ones.
                std::copy(r->values, r->values + 6, e.wayGeneral);
                // Writes 36 values through a pointer to the first element, filling wayColors row
                // by row. The array therefore needs 36 elements in all, in the same row order as
                // the record.
                std::copy(r->values + 6, r->values + 42, &e.wayColors[0][0]);
            });
        },
        save);
}

// ------------------------------------------------------- one processor

uint32_t CFeedstageLogic::RunColourChange(int index, uint32_t viewsCode, bool demoSkipsCache,
                                          const InputStep& send,
                                          const std::function<void(SProcessorVInfo&)>& update) {
    // The single-processor counterpart of RunOnTargets: check, send, then update the cached record
    // once the device has accepted. Nothing is saved here, and index is not treated as a list.
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    if (!UpdateInterface()) return viewsCode;
    unsigned int id = Src().SenderId(index);
    if (Src().IsDemo()) {
        // Reports success without touching the cache. Callers that pass false instead get their
        // update in a demo too, so later reads show the new value.
        if (demoSkipsCache) return 0;
    } else {
        // Reached only after UpdateInterface succeeded, so this is a separate case from viewsCode:
        // the interface is there but not its processor view.
        if (!m_pProcessorVOP) return kViewsUnavailable;
        // A non-zero code goes back at once, which keeps the cached record equal to what the
        // device last accepted.
        if (const uint32_t rc = Free([&, op = m_pProcessorVOP] { return send(*op, id); }))
            return rc;
    }
    // Callers that only send pass nullptr, which makes an empty std::function; calling that would
    // throw. A missing record is no error either, as the send has already succeeded.
    if (update)
        if (SProcessorVInfo* v = VById(id)) update(*v);
    return 0;
}

// Goes to one processor only, while the 14-way switch, gamma and parameters go through
// RunOnTargets.
uint32_t CFeedstageLogic::SetInputVideo14WayThreshold(int index, S14WayColorThreshold* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kViewsUnavailable, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo14WayThreshold(id, r); },
        [&](SProcessorVInfo& v) {
            ForInputs(&v, r->slotNum, r->videoIndex, false,
                      [&](SVInputEntry& e) { e.wayThreshold = r->threshold; });
        });
}

// Only sends. With no update passed, the curve points and switch in the cached record stay as they
// are.
uint32_t CFeedstageLogic::SetInputVideoColorCurveClear(int index, int slotNum, int sourceIndex,
                                                       bool allInputs) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunColourChange(
        index, kClassNotServed, true,
        [&](IProcessorVOP& op, unsigned id) {
            return op.SetInputVideoColorCurveClear(id, slotNum, sourceIndex, allInputs);
        },
        nullptr);
}

// The curve switch is the shared engine record's 8-bit field; any value but
// 0 means on.
uint32_t CFeedstageLogic::SetInputVideoColorCurveOnOff(int index, SColorCurveOnOff* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorCurveOnOff(id, r); },
        [&](SProcessorVInfo& v) {
            // With toAllSignal every input of every input board gets the switch and the slot and
            // source are ignored; otherwise only the first match does.
            ForInputs(&v, r->slotNum, r->videoIndex, r->toAllSignal,
                      [&](SVInputEntry& e) { e.curveOn = r->enable ? 1 : 0; });
        });
}

uint32_t CFeedstageLogic::SetInputVideoColorCurveDepth(int index, SColorCurveDepth* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorCurveDepth(id, r); },
        [&](SProcessorVInfo& v) {
            // The depth is stored as given, without a range check here; the engine call before it
            // is what can refuse a value.
            ForInputs(&v, r->slotNum, r->videoIndex, r->toAllSignal,
                      [&](SVInputEntry& e) { e.curveDepth = r->depth; });
        });
}

// Only sends the data. The cached points are written by SetInputVideoColorCurveAdjPoint, not by
// this call.
uint32_t CFeedstageLogic::SetInputVideoColorCurveData(int index, SColorCurveData* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, true,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorCurveData(id, r); },
        nullptr);
}

uint32_t CFeedstageLogic::SetInputVideoColorCurveAdjPoint(int index, SColorCurveAdjPoint* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorCurveAdjPoint(id, r); },
        [&](SProcessorVInfo& v) {
            ForInputs(&v, r->slotNum, r->videoIndex, r->toAllSignal, [&](SVInputEntry& e) {
                // Channels count from 1 in the record and from 0 in the cache, so channel 3 lands
                // in index 2. A number outside 1 to 4 would index past the arrays, so the cache
                // ignores it.
                if (r->channel < 1 || r->channel > 4) return;
                e.curveCounts[r->channel - 1] = r->pointCount;
                // Copies the full point array along with the count, so points beyond pointCount
                // are replaced too.
                std::memcpy(e.curvePoints[r->channel - 1], r->points, sizeof r->points);
            });
        });
}

uint32_t CFeedstageLogic::SetInputVideo3DLUTOnOff(int index, S3DLUTOnOff* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo3DLUTOnOff(id, r); },
        [&](SProcessorVInfo& v) {
            // The look-up table records have no switch for all inputs, so these setters change the
            // first match only.
            ForInputs(&v, r->slotNum, r->videoIndex, false,
                      [&](SVInputEntry& e) { e.lutOn = r->enable; });
        });
}

uint32_t CFeedstageLogic::SetInputVideo3DLUTStrength(int index, S3DLUTStrength* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo3DLUTStrength(id, r); },
        [&](SProcessorVInfo& v) {
            // Narrowed to a signed 16-bit number here and widened back as unsigned in
            // GetInputVideo3DLUTInfo.
            ForInputs(&v, r->slotNum, r->videoIndex, false,
                      [&](SVInputEntry& e) { e.lutStrength = int16_t(r->strength); });
        });
}

uint32_t CFeedstageLogic::SetInputVideo3DLUTBitWidth(int index, S3DLUTBitWidth* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    // The true makes a demo return before the update, so the bit width changes in the cache only
    // after a real send.
    return RunColourChange(
        index, kClassNotServed, true,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo3DLUTBitWidth(id, r); },
        [&](SProcessorVInfo& v) {
            ForInputs(&v, r->slotNum, r->videoIndex, false,
                      [&](SVInputEntry& e) { e.lutBitWidth = r->bitWidth; });
        });
}

uint32_t CFeedstageLogic::SetInputVideo3DLUTName(int index, S3DLUTName* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo3DLUTName(id, r); },
        [&](SProcessorVInfo& v) {
            ForInputs(&v, r->slotNum, r->videoIndex, false, [&](SVInputEntry& e) {
                // Copies as many bytes as lutNames holds, so fileName must be at least that long.
                // Both names travel together and the reader splits them.
                std::memcpy(e.lutNames, r->fileName, sizeof e.lutNames);
            });
        });
}

// The table itself goes to the device and is not kept in the cached record.
uint32_t CFeedstageLogic::SetInputVideo3DLUTData(int index, S3DLUTData* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kClassNotServed, true,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideo3DLUTData(id, r); }, nullptr);
}

// Clears on the device only; the switch, strength, bit width and names in the cached record are
// left alone.
uint32_t CFeedstageLogic::SetInputVideo3DLUTClear(int index, int slotNum, int sourceIndex) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunColourChange(
        index, kClassNotServed, true,
        [&](IProcessorVOP& op, unsigned id) {
            return op.SetInputVideo3DLUTClear(id, slotNum, sourceIndex);
        },
        nullptr);
}

// ----------------------------------------------------- signal balance

bool CFeedstageLogic::GetInputVideoBalancedInfo(int index, int slotNum, int sourceIndex,
                                                SInputVideoBalancedInfo* out) {
    FEEDSTAGE_LOGIC_GUARD;
    const SBoardInfo* b = nullptr;
    const SVInputEntry* e = Found(index, slotNum, sourceIndex, out, &b);
    if (!e) return false;
    out->videoMark = MarkOf(*b, *e);
    // The three balance values keep their order everywhere: SetInputVideoBalancedInfo fills 0, 1
    // and 2 with bst, de and vod.
    out->balanceValue1 = e->balance[0];
    out->balanceValue2 = e->balance[1];
    out->balanceValue3 = e->balance[2];
    return true;
}

// On a hit the caller's structure is replaced as a whole by the cached one; on false it is not
// touched.
bool CFeedstageLogic::GetInputVideoEDIDInfo(int index, int slotNum, int sourceIndex,
                                            SInputVideoEDIDInfo* out) {
    FEEDSTAGE_LOGIC_GUARD;
    const SBoardInfo* b = nullptr;
    const SVInputEntry* e = Found(index, slotNum, sourceIndex, out, &b);
    if (!e) return false;
    *out = e->edid;
    return true;
}

bool CFeedstageLogic::GetInputVideoBalancedParam(int index, int slotNum, int sourceIndex,
                                                 SInputVideoBalancedParam* out) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!out) return false;
    // The two families find an input differently: a controller by input number alone, with slotNum
    // ignored, and a processor by slot and source.
    if (Src().IsSenderZ()) {
        // A controller's table is kept by input number; the last entry counts.
        const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
        if (!z) return false;
        bool found = false;
        for (const uint8_t* entry : z->inputBalance) {
            // Byte 0 of an entry is the input number and bytes 1 to 3 are its values. A match does
            // not end the loop, so a later entry with the same number overwrites the result.
            if (int(entry[0]) != sourceIndex) continue;
            out->balanceValue = entry[1];
            out->balanceParam2 = entry[2];
            out->balanceParam3 = entry[3];
            found = true;
        }
        return found;
    }
    if (!Src().IsProcessorV()) return false;
    const SProcessorVInfo* v = VById(Src().SenderId(index));
    if (!v) return false;
    bool found = false;
    for (const SBoardInfo& b : v->boards) {
        if (b.boardClass != 4) continue;
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i) {
            const SVInputEntry& e = b.inputs[i];
            // The search goes on after a match, so the last matching input over all boards is
            // reported. GetInputVideoBalancedInfo stops at the first one.
            if (e.slotNum != slotNum || e.sourceIndex != sourceIndex) continue;
            out->balanceValue = int32_t(e.balance[0]);
            out->balanceParam2 = int32_t(e.balance[1]);
            out->balanceParam3 = int32_t(e.balance[2]);
            found = true;
        }
    }
    return found;
}

uint32_t CFeedstageLogic::SetInputVideoBalancedInfo(int index, SVSetInputVideoBalanced* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunColourChange(
        index, kViewsUnavailable, false,
        [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoBalance(id, *r); },
        [&](SProcessorVInfo& v) {
            // Only HDMI 2.0 inputs keep a balance.
            for (SBoardInfo& b : v.boards) {
                if (b.boardClass != 4) continue;
                const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
                for (size_t i = 0; i < n; ++i) {
                    SVInputEntry& e = b.inputs[i];
                    // All three conditions must hold, so an input with the right slot and source
                    // but another signal type keeps its old values and the search goes on.
                    if (e.slotNum != r->slotNum || e.sourceIndex != r->videoIndex ||
                        e.signalType != 32)
                        continue;
                    e.balance[0] = uint32_t(r->bst);
                    e.balance[1] = uint32_t(r->de);
                    e.balance[2] = uint32_t(r->vod);
                    // Ends the update at the first match; the result of the call is still 0 if no
                    // input matched.
                    return;
                }
            }
        });
}

// The one setter here for controllers, so it uses the Z view and the Z record instead of
// RunColourChange. The order is the same: send first, then change the cache.
uint32_t CFeedstageLogic::SetInputVideoBalancedSetting(int index, SZVideoBalanceSetting setting) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderZ()) return kClassNotServed;
    if (!UpdateInterface()) return kViewsUnavailable;
    unsigned int id = Src().SenderId(index);
    if (!Src().IsDemo()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetVideoBalanceSetting, &id, 1, setting))
            return rc;
    }
    // Every entry with this input number is changed, so the reader, which reports the last one,
    // sees the new values. Byte 0 stays and the three after it are copied: {3, 10, 20, 30} sets
    // input 3 to 10, 20, 30.
    if (SNewSenderCardInfo* z = Src().ZRecord(id))
        for (uint8_t* entry : z->inputBalance)
            if (entry[0] == setting.data[0]) std::memcpy(entry + 1, setting.data + 1, 3);
    return 0;
}
