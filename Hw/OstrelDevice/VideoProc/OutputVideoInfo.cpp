/*
 * Keeps the outputs of one board in a map and copies signal and name replies into them. The
 * feed-stage record, or the demo setup, decides how many outputs there are and fills their marks.
 * Signal and name replies pick their output by byte 5 and fail while that key is absent, so the
 * outputs have to be created first.
 */
#include "OutputVideoInfo.h"

#include <cstring>

#include "ResultCode.h"

using ProcessorVWire::FillVideoMark;
using ProcessorVWire::Le16;
using ProcessorVWire::Le32;

namespace {}  // namespace

SOutputVideoInfo* COutputVideoInfo::Find(int index) {
    auto it = m_videos.find(index);
    return it == m_videos.end() ? nullptr : it->second.get();
}

// An equal count returns early, so existing signals, names and pointers survive; any other count
// starts again with fresh entries.
void COutputVideoInfo::SetVideoCount(int count) {
    if (count == GetOutputVideoCount()) return;
    m_videos.clear();
    for (int i = 0; i < count; ++i) m_videos[i].reset(new SOutputVideoInfo());
}

uint32_t COutputVideoInfo::CreateFeedstageObject(const SBoardMark& mark,
                                                 const SFeedstageCountPackage& record) {
    const int n = record.EntryCount();
    if (n == 0) return 0xE0830248u;
    // The first entry's type decides for the whole record: 130 empties the map, 160 and 161 build
    // it, and any other type succeeds without changing it.
    const uint8_t type = record.SourceType(0);
    if (type == 130) {
        m_videos.clear();
        return RC_OK;
    }
    if (type != 160 && type != 161) return RC_OK;
    SetVideoCount(n);
    for (int i = 0; i < n; ++i) {
        // The map key is the entry's position in the record; the source index it reports is kept
        // only in the mark.
        sVideoMark& m = m_videos[i]->mark;
        m.slotNum = int32_t(mark.slotNum);
        m.boardType = int32_t(mark.boardType);
        m.boardIndex = int32_t(mark.boardIndex);
        m.sourceType = record.SourceType(i);
        m.sourceIndex = record.SourceIndex(i);
    }
    return RC_OK;
}

uint32_t COutputVideoInfo::SetOutputVideoSignal(const SOutputVideoSignalPackage* record) {
    if (!record) return RC_BAD_ARGUMENT;
    const uint8_t* b = record->bytes;
    SOutputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutex);
    FillVideoMark(v->signal.mark, b);
    v->signal.bSignal = b[6] & 1;
    // A byte 7 above 1 leaves the previous bSignal2 in place.
    if (b[7] <= 1) v->signal.bSignal2 = b[7] == 1;
    return RC_OK;
}

uint32_t COutputVideoInfo::SetOutputVideoName(const SOutputVideoNamePackage* record) {
    if (!record) return RC_BAD_ARGUMENT;
    const uint8_t* b = record->bytes;
    SOutputVideoInfo* v = Find(b[5]);
    if (!v) return 0xE0830254u;
    std::lock_guard<std::mutex> g(m_mutex);
    FillVideoMark(v->name.mark, b);
    // The field's full width is copied and no terminator is added, so readers must bound the
    // length themselves.
    std::memcpy(v->name.name, b + 8, sizeof v->name.name);
    return RC_OK;
}

sVideoMark* COutputVideoInfo::GetOutputVideoProtocolIndex(int index) {
    SOutputVideoInfo* v = Find(index);
    return v ? &v->mark : nullptr;
}

// 0xFFFFFFFF means there is no output under this index.
uint32_t COutputVideoInfo::GetOutputFeedstageTypeBySourceIndex(int index) {
    SOutputVideoInfo* v = Find(index);
    return v ? uint32_t(v->mark.sourceType) : 0xFFFFFFFFu;
}

SOutputVideoSignal* COutputVideoInfo::GetOutputVideoSignalInfo(int index) {
    SOutputVideoInfo* v = Find(index);
    return v ? &v->signal : nullptr;
}

SOutputVideoName* COutputVideoInfo::GetOutputVideoNameInfo(int index) {
    SOutputVideoInfo* v = Find(index);
    return v ? &v->name : nullptr;
}

void COutputVideoInfo::SimulativeInfo_Initialize(const SBoardMark& mark, int sourceType,
                                                 int count) {
    SetVideoCount(count);
    std::lock_guard<std::mutex> g(m_mutex);
    for (auto& e : m_videos) {
        // The output's own mark and its signal's mark get the same identity, with the map key as
        // source index; the name's mark is not set here.
        for (sVideoMark* m : {&e.second->mark, &e.second->signal.mark}) {
            m->slotNum = int32_t(mark.slotNum);
            m->boardType = int32_t(mark.boardType);
            m->boardIndex = int32_t(mark.boardIndex);
            m->sourceType = sourceType;
            m->sourceIndex = e.first;
        }
        e.second->signal.bSignal = 1;
        e.second->signal.bSignal2 = 1;
    }
}

void COutputVideoInfo::SetSimulativeInfo(int opCode, const char* record) {
    if (!record || opCode != 0xB01) return;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(record);
    // The output index sits at byte 4 and the name starts at byte 8. Only the name text changes.
    SOutputVideoInfo* v = Find(int32_t(Le32(b + 4)));
    if (!v) return;
    std::lock_guard<std::mutex> g(m_mutex);
    std::memcpy(v->name.name, b + 8, sizeof v->name.name);
}
