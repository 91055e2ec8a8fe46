#pragma once
// The output net ports and fibre ports of one output board, keyed by their
// position in the last reply (0, 1, 2 ...).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "HwCommonDef.h"
#include "ProcessorVBoardReplies.h"
#include "ProcessorVDefine.h"

struct SNetPortInfo {
    int32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t portNum = 0;
    int32_t absPortIndex = 0;
    int32_t value9 = 0;
    uint8_t bCnntRcv = 0;  // receiving cards connected to the port
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    int32_t ctrlSlotNum = 0;
    int32_t ctrlBoardType = 0;
    int32_t ctrlBoardIndex = 0;
    int32_t ctrlPortNum = 0;
    int32_t ctrlAbsPortIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct SFiberPortInfo {
    int32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t absFiberIndex = 0;
    int32_t values[3] = {};  // status bytes 7, 8, 9
    uint8_t flag0 = 0;
    uint8_t flag4 = 0;
    uint8_t bVideoLoop = 0;
    int32_t videoLoopCount = 0;
    std::vector<sVideoMark> videoLoopSources;
};

class COutputNetPortInfo {
public:
    COutputNetPortInfo() = default;
    virtual ~COutputNetPortInfo() = default;
    COutputNetPortInfo(const COutputNetPortInfo&) = delete;
    COutputNetPortInfo& operator=(const COutputNetPortInfo&) = delete;

    uint32_t SetNetPortBasicInfo(const SNetPortBasicInfoPackage* records, int count);
    uint32_t SetNetPortControlArea(const SNetPortControlAreaPackage* records, int count);
    uint32_t SetFiberPortInfo(const SFiberPortStatusPackage* records, int count);
    // 1 when count is not the head's source count or no fibre port matches.
    uint32_t SetFiberVideoLoop(const SFiberVideoLoopInfoPackage& head,
                               const SFiberOutputVideoInfoPackage* sources, int count);
    void SetNetPortControlAreaByPortIndex(int portIndex, const SRect& area);
    uint32_t CreateFiberPortInfoObject(const SFeedstageCountPackage& record);
    uint32_t CreateNetPortInfoObject(const SFeedstageCountPackage& record);

    SFiberPortInfo* GetFiberPortInfo(int key);
    SNetPortInfo* GetNetPortInfo(int key);
    bool IsExistFiberMap(int key) const { return m_fibers.count(key) != 0; }
    bool IsExistNetPortMap(int key) const { return m_netPorts.count(key) != 0; }
    SNetPortInfo* GetNetPortInfoByabsIndex(int index);
    SFiberPortInfo* GetNetFiberInfoByabsIndex(int index);
    int GetNetPortCount() const { return int(m_netPorts.size()); }
    int GetFiberPortCount() const { return int(m_fibers.size()); }
    void ClearFiberPortInfoObject() { m_fibers.clear(); }
    void ClearNetPortInfoObject() { m_netPorts.clear(); }

    // Demo content: a net-port board, and a fibre board with net ports.
    void SimulativeInfo_Initialize(const SBoardMark& mark, int count);
    void SimulativeInfo_InitializeFibertPort(const SBoardMark& mark, int fibreCount, int netCount);
    // Demo settings: the control area of one port (ops 0xB30 and 0xB35;
    // the record: port index, x, y, width, height, 32-bit each).
    void SetSimulativeInfo(int opCode, const char* record);

    static constexpr int kMaxFibers = 255;

private:
    void AddDemoNetPorts(const SBoardMark& mark, int count);

    std::map<int, std::unique_ptr<SFiberPortInfo>> m_fibers;
    std::map<int, std::unique_ptr<SNetPortInfo>> m_netPorts;
};
