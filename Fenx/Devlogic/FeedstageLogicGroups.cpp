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

constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;
constexpr uint32_t kNoRecord = 0xE0830000u;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

SProcessorVInfo* VOf(int index) {
    return Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
}

SVGroupOutputEntry* OutputOf(SVScreenGroupInfo& g, int outputIndex) {
    return outputIndex >= 0 && outputIndex < kVMaxGroupOutputs ? &g.outputs[outputIndex] : nullptr;
}

// Bit j of a port bitmap; false for a bit the bitmap does not hold.
bool PortBit(const SEnablePortOutput& ports, int j) {
    const size_t byte = size_t(j) / 8;
    return j >= 0 && j < int(ports.portCount) && byte < ports.portBits.size() &&
           ((ports.portBits[byte] >> (j % 8)) & 1);
}

}  // namespace

int CFeedstageLogic::GetCurScreenGroupIndex(int index) {
    const SProcessorVInfo* v = VOf(index);
    return v ? v->curGroupIndex : 0;
}

// -------------------------------------------------- screen-group setters
// The cached record keeps a group's outputs; its EDID, splice, canvas mode,
// cabinet arrangement and output split lines come with the next detection.

uint32_t CFeedstageLogic::SetScreenGroupEDID(int index, SVSetGrounpEDID r) {
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupEDID(id, r); },
        [](SVScreenGroupInfo&) {});
}

uint32_t CFeedstageLogic::SetScreenGroupOutputSplice(int index, SVSetGroupOutputSplice r) {
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupOutputSplice(id, r); },
        [](SVScreenGroupInfo&) {});
}

uint32_t CFeedstageLogic::SetScreenGroupOutputSignal(int index, SVSetSignalForGroupOutput r) {
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupOutputSignal(id, r); },
        [&](SVScreenGroupInfo& g) {
            SVGroupOutputEntry* o = OutputOf(g, r.outputIndex);
            if (!o) return;
            o->outputIndex = uint32_t(r.outputIndex);
            o->slotNum = uint32_t(r.slotNum);
            o->boardType = uint32_t(r.unread[0]);
            o->boardIndex = uint32_t(r.unread[1]);
            o->sourceType = uint32_t(r.unread[2]);
            o->sourceIndex = uint32_t(r.videoIndex);
        });
}

uint32_t CFeedstageLogic::SetScreenGroupOutputCoordinate(int index, SVSetGroupOutputCoordinate r) {
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupOutputCoordinate(id, r); },
        [&](SVScreenGroupInfo& g) {
            SVGroupOutputEntry* o = OutputOf(g, r.outputIndex);
            if (!o) return;
            o->x = uint32_t(r.rect.x);
            o->y = uint32_t(r.rect.y);
            o->width = uint32_t(r.rect.width);
            o->height = uint32_t(r.rect.height);
        });
}

uint32_t CFeedstageLogic::SetScreenGroupCanvasCalMode(int index, SVSetGroupCanvasMode r) {
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) { return op.SetScreenGroupCanvasCalMode(id, r); },
        [](SVScreenGroupInfo&) {});
}

uint32_t CFeedstageLogic::SetScreenGroupCanvasCabinetsArrange(int index,
                                                              SVSetGroupCanvasCabinetArrange r) {
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) {
            return op.SetScreenGroupCanvasCabinetsArrange(id, r);
        },
        [](SVScreenGroupInfo&) {});
}

uint32_t CFeedstageLogic::SetScreenGroupVideoOutSpiltLinePos(int index,
                                                             SVSetVideoOutSpiltLinePos r) {
    return RunGroupChange(
        index,
        [&](IProcessorVOP& op, unsigned id) {
            return op.SetScreenGroupVideoOutSpiltLinePos(id, r);
        },
        [](SVScreenGroupInfo&) {});
}

// ------------------------------------------------------ output ports

uint32_t CFeedstageLogic::SetEnablePortOutput(int* indexes, int count, SEnablePortOutput* ports) {
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!ports) return kClassNotServed;
    unsigned int ids[255];
    int found = 0;
    GetOperatorTarget(indexes, count, ids, found);
    if (!found) return 0;
    if (!Src().IsProcessorV()) return 0;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        // Every processor is tried; the first refusal is what the caller hears.
        uint32_t first = 0;
        for (int k = 0; k < found; ++k) {
            uint32_t rc = m_pProcessorVOP->DisableProcessorMultiPort(ids[k], *ports);
            if (!rc) rc = Src().SaveParamToSenders(ids, found);
            if (rc && !first) first = rc;
        }
        if (first) return first;
    }
    for (int k = 0; k < found; ++k) {
        SProcessorVInfo* v = Src().VRecord(ids[k]);
        if (!v) break;
        const int boards = std::min(std::max(v->boardCount, 0), kVMaxBoards);
        // Ports beyond the bitmap's count keep their cached state.
        const int portTotal = std::min<int>(v->portCount, ports->portCount);
        for (int j = 0; j < portTotal; ++j)
            for (int b = 0; b < boards; ++b) {
                SBoardInfo& board = v->boards[b];
                if (!board.present || board.boardClass != 5) continue;
                for (SVOutputPortEntry& p : board.ports)
                    if (p.portNum == j) p.disabled = PortBit(*ports, j) ? 0 : 1;
            }
    }
    return 0;
}

uint32_t CFeedstageLogic::SetOutputFinish(int* indexes, int count, bool save) {
    if (Src().IsDemo()) return 0;
    if (!UpdateInterface()) return kClassNotServed;
    unsigned int ids[255];
    int n = 0;
    for (int k = 0; indexes && k < count && n < 255; ++k) ids[n++] = Src().SenderId(indexes[k]);
    uint32_t rc = 0;
    if (Src().IsProcessorV()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        if (n) rc = m_pProcessorVOP->SetBatchOperation(ids[0]);
    } else if (Src().IsSenderZ()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        rc = m_pProcessorZOP->SetCmdBatchFinished(ids, n);
    } else {
        return 0;
    }
    if (rc || !save) return rc;
    return Src().SaveParamToSenders(ids, n);
}

// ------------------------------------------------------- split lines

bool CFeedstageLogic::GetSplitLineInfo(int index, SHwSenderSpiltLineData& data) {
    if (!Src().IsSupportSplitLine(index)) return false;
    if (Src().IsProcessorV()) return false;  // the cached record keeps no lines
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
    if (!line) return kClassNotServed;
    const bool demo = Src().IsDemo();
    if (!demo && !UpdateInterface()) return kClassNotServed;
    unsigned int id = Src().SenderId(index);
    const int count = std::min<int>(line->count, SPLIT_LINE_SLOTS);
    if (Src().IsProcessorV()) {
        if (!demo) {
            if (!m_pProcessorVOP) return kViewsUnavailable;
            SVSetCuttingLineCoordinate r;
            r.groupIndex = 0;
            r.count = line->count;
            r.direction = line->bVert;
            std::memcpy(r.positions, line->pos, sizeof r.positions);
            if (const uint32_t rc = m_pProcessorVOP->SetScreenGroupCuttingLineCoordinate(id, r))
                return rc;
        }
        return VOf(index) ? 0 : kNoRecord;
    }
    if (!Src().IsSenderZ()) return kClassNotServed;
    if (!demo) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        SZSplitLinePosition r;
        r.lead[0] = line->count;
        r.lead[1] = line->bVert;
        std::memcpy(r.positions, line->pos, sizeof r.positions);
        if (const uint32_t rc = m_pProcessorZOP->SetSplitLinePosition(&id, 1, r)) return rc;
    }
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!z) return kNoRecord;
    uint8_t* positions = line->bVert ? z->splitLineData1 : z->splitLineData0;
    (line->bVert ? z->splitLineWord1 : z->splitLineWord0) = line->count;
    std::memcpy(positions, line->pos, size_t(count) * sizeof line->pos[0]);
    return 0;
}
