#pragma once
// The output videos of one output board, keyed by source index: each with
// its position, its signal state and its name.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "ProcessorVBoardReplies.h"
#include "ProcessorVDefine.h"

struct SOutputVideoSignal {
    sVideoMark mark;
    uint8_t bSignal = 0;
    int32_t bSignal2 = 0;
};

struct SOutputVideoName {
    sVideoMark mark;
    char name[64] = {};
};

struct SOutputVideoInfo {
    sVideoMark mark;
    SOutputVideoSignal signal;
    SOutputVideoName name;
};
static_assert(sizeof(SOutputVideoInfo) == 156, "an output video record is 156 bytes");

class COutputVideoInfo {
public:
    COutputVideoInfo() = default;
    virtual ~COutputVideoInfo() = default;
    COutputVideoInfo(const COutputVideoInfo&) = delete;
    COutputVideoInfo& operator=(const COutputVideoInfo&) = delete;

    void SetVideoCount(int count);
    uint32_t CreateFeedstageObject(const SBoardMark& mark, const SFeedstageCountPackage& record);
    uint32_t SetOutputVideoSignal(const SOutputVideoSignalPackage* record);
    uint32_t SetOutputVideoName(const SOutputVideoNamePackage* record);
    bool CheckIndexInOutputVideoMap(int index) const { return m_videos.count(index) != 0; }
    sVideoMark* GetOutputVideoProtocolIndex(int index);
    uint32_t GetOutputFeedstageTypeBySourceIndex(int index);
    SOutputVideoSignal* GetOutputVideoSignalInfo(int index);
    SOutputVideoName* GetOutputVideoNameInfo(int index);
    int GetOutputVideoCount() const { return int(m_videos.size()); }
    void ClearOutputVideoInfoObject() { m_videos.clear(); }

    void SimulativeInfo_Initialize(const SBoardMark& mark, int sourceType, int count);
    // Demo settings: the name of one output (op 0xB01; the record: a 32-bit
    // value, the source index, then the 64 name bytes).
    void SetSimulativeInfo(int opCode, const char* record);

private:
    SOutputVideoInfo* Find(int index);

    std::map<int, std::unique_ptr<SOutputVideoInfo>> m_videos;
    std::mutex m_mutex;
};
