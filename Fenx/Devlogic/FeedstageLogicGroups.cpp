// Outputs and screen groups of video processors, their Ethernet port
// switches, the end of a batch of output settings, and the split lines of
// both families.
#include <algorithm>
#include <cstring>

#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorZDefine.h"

namespace {

// Reads and changes the cached records of processors and senders, and passes changes on to the
// device through the operator interfaces. Getters go from an index to a sender id, a record and,
// for processors, its current group, and fail when a link is absent. Screen-group setters give
// RunGroupChange a device call and a matching cache change, while the port and split-line setters
// do both steps themselves, device first, so that a refused change does not reach the cache. In
// demo mode those two skip the device and change just the cache.
constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;
constexpr uint32_t kNoRecord = 0xE0830000u;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// Null unless the current set is of the processor class, which lets callers test class and record
// with one check.
SProcessorVInfo* VOf(int index) {
    return Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
}

// The output index is also the position in the group's fixed array, so an index outside it gives
// null instead of a stray write.
SVGroupOutputEntry* OutputOf(SScreenGroupVInfo& g, int outputIndex) {
    return outputIndex >= 0 && outputIndex < kVMaxGroupOutputs ? &g.outputs[outputIndex] : nullptr;
}

const SScreenGroupVInfo* CurGroupOf(int index) {
    const SProcessorVInfo* v = VOf(index);
    return v ? v->CurGroup() : nullptr;
}

// Bit j of a port bitmap; false for a bit the bitmap does not hold.
bool PortBit(const SEnablePortOutput& ports, int j) {
    // Bits count from the lowest of each byte: port 10 is bit 2 of byte 1. The size check covers a
    // bitmap shorter than its portCount claims.
    const size_t byte = size_t(j) / 8;
    return j >= 0 && j < int(ports.portCount) && byte < ports.portBits.size() &&
           ((ports.portBits[byte] >> (j % 8)) & 1);
}

}  // namespace

// Returns 0 both for group 0 and when there is no processor record, so the result cannot tell the
// two apart.
int CFeedstageLogic::GetCurScreenGroupIndex(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    return v ? v->curGroupIndex : 0;
}

// ------------------------------------------------- screen-group queries

bool CFeedstageLogic::GetProcessorOutVideoList(int index, std::vector<SHwVideoOutPortMark>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    // Cleared before the lookup, so a failed call leaves an empty list and not the previous
    // device's outputs.
    list.clear();
    const SProcessorVInfo* v = VOf(index);
    if (!v) return false;
    for (const SBoardInfo& b : v->boards) {
        // Boards of class 5 are the ones whose outputs are listed; a processor without such a
        // board still gives true with an empty list.
        if (b.boardClass != 5 || !b.present) continue;
        const size_t n = std::min<size_t>(b.outputVideos.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i) {
            const SVOutputVideoEntry& o = b.outputVideos[i];
            SHwVideoOutPortMark m;
            m.slotNum = o.slotNum;
            m.sourceIndex = o.sourceIndex;
            m.sourceType = o.sourceType;
            m.boardSeq = b.boardSeq;
            m.flag = o.flag != 0;
            list.push_back(m);
        }
    }
    return true;
}

// On failure info is left untouched, so callers must look at the result before using it. The
// splice, canvas mode and cabinet fields read here are the ones the setters below write.
bool CFeedstageLogic::GetOutputSpliceInfo(int index, SGroupOutputSpliceInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const SScreenGroupVInfo* g = CurGroupOf(index);
    if (!g) return false;
    info.groupIndex = g->groupIndex;
    info.canvasWidth = g->canvasWidth;
    info.canvasHeight = g->canvasHeight;
    info.outputCount = g->spliceOutputCount;
    info.spliceFlag = g->spliceFlag;
    info.spliceRows = g->spliceRows;
    info.spliceColumns = g->spliceColumns;
    info.canvasAuto = g->canvasAuto;
    info.cabinetColumns = g->cabinetColumns;
    info.cabinetRows = g->cabinetRows;
    info.cabinetWidth = g->cabinetWidth;
    info.cabinetHeight = g->cabinetHeight;
    return true;
}

bool CFeedstageLogic::GetOutputCoordinateInfo(int index,
                                              std::vector<SGroupOutputCoordinateInfo>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    list.clear();
    const SScreenGroupVInfo* g = CurGroupOf(index);
    if (!g) return false;
    // The cached count is limited to the array size before it is used as an index; a negative
    // count gives an empty list.
    const int n = std::min(std::max(g->outputCount, 0), kVMaxGroupOutputs);
    for (int k = 0; k < n; ++k) {
        const SVGroupOutputEntry& o = g->outputs[k];
        SGroupOutputCoordinateInfo c;
        c.groupIndex = g->groupIndex;
        c.outputIndex = int32_t(o.outputIndex);
        c.boardType = int32_t(o.boardType);
        c.boardIndex = int32_t(o.boardIndex);
        c.sourceType = int32_t(o.sourceType);
        c.slotNum = int32_t(o.slotNum);
        c.sourceIndex = int32_t(o.sourceIndex);
        c.x = int32_t(o.x);
        c.y = int32_t(o.y);
        c.width = int32_t(o.width);
        c.height = int32_t(o.height);
        list.push_back(c);
    }
    return true;
}

bool CFeedstageLogic::GetGroupEDIDInfo(int index, SGroupEDIDInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const SScreenGroupVInfo* g = CurGroupOf(index);
    if (!g) return false;
    info = g->groupEdid;
    return true;
}

bool CFeedstageLogic::GetVideoOutSpiltLineInfo(int index, SVGroupVideoOutSpiltLineInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const SScreenGroupVInfo* g = CurGroupOf(index);
    if (!g) return false;
    info = g->splitLineInfo;
    return true;
}

QSize CFeedstageLogic::GetSenderOriginalCanvasSize(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    // Any cached processor record answers, whatever the set's class.
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    const SScreenGroupVInfo* g = v ? v->CurGroup() : nullptr;
    // (-1, -1) marks an unknown size, which a caller must test for before calculating with it.
    if (!g) return QSize(-1, -1);
    return QSize(g->originalCanvasWidth, g->originalCanvasHeight);
}

// -------------------------------------------------- screen-group setters
// The canvas mode and the cabinet arrangement are not reported back by the
// processor: the cache keeps what was set until the next detection.

uint32_t CFeedstageLogic::SetScreenGroupEDID(int index, SVSetGrounpEDID r) {
    // Both lambdas capture r by reference, as in the other group setters, so they must run before
    // this method returns. The first talks to the processor, the second edits the cached group
    // that GetGroupEDIDInfo returns.
    FEEDSTAGE_LOGIC_GUARD;
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupEDID(id, r); },
        [&](SScreenGroupVInfo& g) {
            // Kept as the processor reports the group's EDID back: the
            // depth, standard and timing kinds it encodes, and the custom
            // timing only for timing kind 1.
            SGroupEDIDInfo& e = g.groupEdid;
            // Starting from a fresh record keeps porch, sync and total values of an earlier custom
            // timing from surviving a change to another timing kind.
            e = SGroupEDIDInfo{};
            e.groupNumber = uint32_t(r.groupIndex);
            e.frameRate = r.rate;
            e.width = r.width;
            e.height = r.height;
            // Depths other than 10 and 12 are stored as 8, so a request for 16 reads back as 8.
            e.bitDepth = r.colorDepth == 10 || r.colorDepth == 12 ? uint32_t(r.colorDepth) : 8u;
            e.optionBit8 = r.standard == 1 ? 1u : 0u;
            e.bOptionBit11 = r.extendedMode;
            e.timingMode = r.edidType == 1 || r.edidType == 2 ? uint32_t(r.edidType) : 0u;
            if (e.timingMode != 1) return;
            e.hFrontPorch = r.hFrontPorch;
            e.vFrontPorch = r.vFrontPorch;
            e.hSyncWidth = r.hSyncWidth;
            e.vSyncWidth = r.vSyncWidth;
            e.hSyncPol = uint32_t(r.hSyncPolarity);
            e.vSyncPol = uint32_t(r.vSyncPolarity);
            e.hBackPorch = r.hBackPorch;
            e.vBackPorch = r.vBackPorch;
            e.hTotal = r.hTotal;
            e.vTotal = r.vTotal;
            e.pixelFreq = r.pixelFrequency;
        });
}

uint32_t CFeedstageLogic::SetScreenGroupOutputSplice(int index, SVSetGroupOutputSplice r) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupOutputSplice(id, r); },
        [&](SScreenGroupVInfo& g) {
            g.spliceOutputCount = r.outputCount;
            g.spliceFlag = r.splice ? 1 : 0;
            g.spliceRows = r.spliceCount1;
            g.spliceColumns = r.spliceCount2;
        });
}

uint32_t CFeedstageLogic::SetScreenGroupOutputSignal(int index, SVSetSignalForGroupOutput r) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupOutputSignal(id, r); },
        [&](SScreenGroupVInfo& g) {
            // Just the signal fields of the entry change; its position and size belong to
            // SetScreenGroupOutputCoordinate. outputCount is not raised either, and
            // GetOutputCoordinateInfo lists entries below that count alone.
            SVGroupOutputEntry* o = OutputOf(g, r.outputIndex);
            if (!o) return;
            o->outputIndex = uint32_t(r.outputIndex);
            o->slotNum = uint32_t(r.slotNum);
            // The three unread values carry the board type, board index and source type, in that
            // order.
            o->boardType = uint32_t(r.unread[0]);
            o->boardIndex = uint32_t(r.unread[1]);
            o->sourceType = uint32_t(r.unread[2]);
            o->sourceIndex = uint32_t(r.videoIndex);
        });
}

uint32_t CFeedstageLogic::SetScreenGroupOutputCoordinate(int index, SVSetGroupOutputCoordinate r) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupOutputCoordinate(id, r); },
        [&](SScreenGroupVInfo& g) {
            // An index outside the array leaves the cache as it is, independent of what the device
            // call returned.
            SVGroupOutputEntry* o = OutputOf(g, r.outputIndex);
            if (!o) return;
            o->x = uint32_t(r.rect.x);
            o->y = uint32_t(r.rect.y);
            o->width = uint32_t(r.rect.width);
            o->height = uint32_t(r.rect.height);
        });
}

uint32_t CFeedstageLogic::SetScreenGroupCanvasCalMode(int index, SVSetGroupCanvasMode r) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupCanvasCalMode(id, r); },
        [&](SScreenGroupVInfo& g) { g.canvasAuto = r.mode; });
}

uint32_t CFeedstageLogic::SetScreenGroupCanvasCabinetsArrange(int index,
                                                              SVSetGroupCanvasCabinetArrange r) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) {
            return op.SetScreenGroupCanvasCabinetsArrange(id, r);
        },
        [&](SScreenGroupVInfo& g) {
            // The four values are positional: width, height, columns, then rows. Swapping a pair
            // here would make GetOutputSpliceInfo disagree with what was sent.
            g.cabinetWidth = r.arrangeValue1;
            g.cabinetHeight = r.arrangeValue2;
            g.cabinetColumns = r.arrangeValue3;
            g.cabinetRows = r.arrangeValue4;
        });
}

uint32_t CFeedstageLogic::SetScreenGroupVideoOutSpiltLinePos(int index,
                                                             SVSetVideoOutSpiltLinePos r) {
    FEEDSTAGE_LOGIC_GUARD;
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) {
            return op.SetScreenGroupVideoOutSpiltLinePos(id, r);
        },
        [&](SScreenGroupVInfo& g) {
            SVGroupVideoOutSpiltLineInfo& l = g.splitLineInfo;
            // Direction 0 selects the first count and position array, and other values the second,
            // so setting one direction leaves the lines of the other alone.
            int32_t& count = r.direction == 0 ? l.lineCount0 : l.lineCount1;
            uint16_t* pos = r.direction == 0 ? l.linePos0 : l.linePos1;
            count = r.count;
            // Cleared first so that a shorter list leaves no old positions behind it.
            std::fill(pos, pos + 32, uint16_t(0));
            const int n = std::min(std::max(r.count, 0), 32);
            for (int k = 0; k < n; ++k)
                pos[k] = uint16_t(r.positions[2 * k] | r.positions[2 * k + 1] << 8);
        });
}

// ------------------------------------------------------ output ports

uint32_t CFeedstageLogic::SetEnablePortOutput(int* indexes, int count, SEnablePortOutput* ports) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!ports) return kClassNotServed;
    unsigned int ids[255];
    int found = 0;
    GetOperatorTarget(indexes, count, ids, found);
    // Having no target, or a set that is not of the processor class, counts as success with
    // nothing done.
    if (!found) return 0;
    if (!Src().IsProcessorV()) return 0;
    // Every processor is tried; the first refusal is what the caller hears,
    // and each record takes the switches only when its processor took them.
    bool took[255];
    // Starts as true so that in demo mode, where no device is asked, each record still takes the
    // switches.
    std::fill(took, took + found, true);
    uint32_t first = 0;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        for (int k = 0; k < found; ++k) {
            uint32_t rc =
                Call(m_pProcessorVOP, &IProcessorVOP::DisableProcessorMultiPort, ids[k], *ports);
            // Noted before the save below, because a processor that took the switches has them
            // even if saving then fails. A failed save is still reported through first.
            took[k] = rc == 0;
            if (!rc) rc = Free([&] { return Src().SaveParamToSenders(ids, found); });
            if (rc && !first) first = rc;
        }
    }
    for (int k = 0; k < found; ++k) {
        SProcessorVInfo* v = Src().VRecord(ids[k]);
        if (!v) break;
        if (!took[k]) continue;
        const int boards = std::min(std::max(v->boardCount, 0), kVMaxBoards);
        // Ports beyond the bitmap's count keep their cached state.
        const int portTotal = std::min<int>(v->portCount, ports->portCount);
        // The bit number is matched against portNum, not against the place in board.ports, so
        // entries may be in different orders on different boards.
        for (int j = 0; j < portTotal; ++j)
            for (int b = 0; b < boards; ++b) {
                SBoardInfo& board = v->boards[b];
                if (!board.present || board.boardClass != 5) continue;
                for (SVOutputPortEntry& p : board.ports)
                    if (p.portNum == j) p.disabled = PortBit(*ports, j) ? 0 : 1;
            }
    }
    return first;
}

uint32_t CFeedstageLogic::SetOutputFinish(int* indexes, int count, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsDemo()) return 0;
    if (!UpdateInterface()) return kClassNotServed;
    unsigned int ids[255];
    int n = 0;
    // A null list gives n = 0, and indexes past the 255 places of ids are dropped.
    for (int k = 0; indexes && k < count && n < 255; ++k) ids[n++] = Src().SenderId(indexes[k]);
    uint32_t rc = 0;
    if (Src().IsProcessorV()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        // ids[0] is the one id passed here, and it is unset when the list is empty, so n must be
        // tested first. Senders below get the whole list.
        if (n) rc = Call(m_pProcessorVOP, &IProcessorVOP::SetBatchOperation, ids[0]);
    } else if (Src().IsSenderZ()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        rc = Call(m_pProcessorZOP, &IProcessorZOP::SetCmdBatchFinished, ids, n);
    } else {
        return 0;
    }
    // Saving comes last and only after the batch call succeeded, so refused settings are not
    // stored.
    if (rc || !save) return rc;
    return Free([&] { return Src().SaveParamToSenders(ids, n); });
}

// ------------------------------------------------------- split lines

bool CFeedstageLogic::GetSplitLineInfo(int index, SHwSenderSpiltLineData& data) {
    // A supported device of neither class returns true with data unchanged, so callers should
    // initialise data beforehand.
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSupportSplitLine(index)) return false;
    if (Src().IsProcessorV()) {
        const SScreenGroupVInfo* g = CurGroupOf(index);
        if (!g) return false;
        data.bShow = g->cutLineEnable != 0;
        data.horiCount = uint16_t(g->cutCount0);
        data.vertCount = uint16_t(g->cutCount1);
        // The whole array is copied, including slots past the count. SetSpiltLineData overwrites
        // just the first count positions, so later slots may hold older lines and readers must
        // stop at the count.
        std::memcpy(data.horiPos, g->cutPos0, sizeof data.horiPos);
        std::memcpy(data.vertPos, g->cutPos1, sizeof data.vertPos);
        return true;
    }
    if (!Src().IsSenderZ()) return true;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return false;
    data.bShow = z->splitLineEnabled;
    data.horiCount = z->splitLineWord0;
    data.vertCount = z->splitLineWord1;
    std::memcpy(data.horiPos, z->splitLineData0, sizeof data.horiPos);
    std::memcpy(data.vertPos, z->splitLineData1, sizeof data.vertPos);
    return true;
}

uint32_t CFeedstageLogic::SetSpiltLineData(int index, SHwSetSpiltLine* line) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!line) return kClassNotServed;
    const bool demo = Src().IsDemo();
    if (!demo && !UpdateInterface()) return kClassNotServed;
    unsigned int id = Src().SenderId(index);
    // Limits the cache copies below to the slots available; the device call gets the full position
    // array.
    const int count = std::min<int>(line->count, SPLIT_LINE_SLOTS);
    if (Src().IsProcessorV()) {
        if (!demo) {
            if (!m_pProcessorVOP) return kViewsUnavailable;
            // The lines belong to the group whose cache is changed below.
            SVSetCuttingLineCoordinate r;
            r.groupIndex = GetCurScreenGroupIndex(index);
            r.count = line->count;
            r.direction = line->bVert;
            std::memcpy(r.positions, line->pos, sizeof r.positions);
            if (const uint32_t rc = Call(
                    m_pProcessorVOP, &IProcessorVOP::SetScreenGroupCuttingLineCoordinate, id, r))
                return rc;
        }
        // The const was added by CurGroupOf; the record behind it comes from VRecord as a
        // modifiable one, so it may be written here.
        SScreenGroupVInfo* g = const_cast<SScreenGroupVInfo*>(CurGroupOf(index));
        // Outside demo mode the processor has already accepted the lines at this point, so
        // kNoRecord means the cache could not follow, not that the device refused.
        if (!g) return kNoRecord;
        (line->bVert ? g->cutCount1 : g->cutCount0) = line->count;
        std::memcpy(line->bVert ? g->cutPos1 : g->cutPos0, line->pos,
                    size_t(count) * sizeof line->pos[0]);
        return 0;
    }
    if (!Src().IsSenderZ()) return kClassNotServed;
    if (!demo) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        // The request leads with the count and then the direction, followed by the positions.
        SZSplitLinePosition r;
        r.lead[0] = line->count;
        r.lead[1] = line->bVert;
        std::memcpy(r.positions, line->pos, sizeof r.positions);
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetSplitLinePosition, &id, 1, r))
            return rc;
    }
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!z) return kNoRecord;
    // The same direction test picks both array and count, matching GetSplitLineInfo, where the
    // second pair is read as vertical.
    uint8_t* positions = line->bVert ? z->splitLineData1 : z->splitLineData0;
    (line->bVert ? z->splitLineWord1 : z->splitLineWord0) = line->count;
    // The sender record keeps positions as raw bytes, so the number of lines is multiplied by the
    // size of one position to get the length.
    std::memcpy(positions, line->pos, size_t(count) * sizeof line->pos[0]);
    return 0;
}
