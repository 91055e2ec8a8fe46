#pragma once
// The model of one video processor: its processor-level records, its boards
// by slot (from the board-count reply), its screen groups by group index,
// and the input hot-backup and grouping state.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BoardInfo.h"
#include "DeviceOtherInfo.h"
#include "DeviceRegularInfo.h"
#include "HwCommonDef.h"
#include "HwProcessorVParts.h"
#include "ProcessorVDefine.h"
#include "ScreenGroupInfo.h"

// One 12-byte record of the board-count reply.
struct SBoardCountPackage : SProcessorVReplyRecord<12> {};

struct SScreenGroupIndexInfo {
    int32_t count = 0;
    int32_t currentGroupIndex = 0;
    std::vector<uint8_t> groupIndexes;  // count bytes; empty: no list
    bool hasArray = false;
};

// The project data has records of these names too, of another layout; the
// engine's live in their own namespace so that the two never merge at link
// time (one program holds both).
namespace hwvideo {
struct SInputVideoBackupPair {
    uint8_t number = 0;
    bool bOn = false;
    sVideoMark first;
    sVideoMark second;
};

struct SInputVideoHotBackup {
    bool bEnabled = false;
    uint16_t pairCount = 0;
    std::vector<SInputVideoBackupPair> pairs;
};
}  // namespace hwvideo
using hwvideo::SInputVideoBackupPair;
using hwvideo::SInputVideoHotBackup;

class CHwProcessorInfo {
public:
    CHwProcessorInfo();
    virtual ~CHwProcessorInfo();
    CHwProcessorInfo(const CHwProcessorInfo&) = delete;
    CHwProcessorInfo& operator=(const CHwProcessorInfo&) = delete;

    virtual uint8_t GetProcessorStatus() const { return m_regularInfo.m_status; }
    virtual bool IsSimulativeProcessor() const { return m_regularInfo.m_bSimulate != 0; }
    virtual bool IsAutoFindProcessor() const { return m_regularInfo.m_bAutoFound != 0; }
    virtual bool IsVideoOutputProcessor() const { return m_regularInfo.GetBasicInfo().videoOutput; }
    virtual bool IsEffectiveBoard(int slot) const;
    virtual const SVRegularDiscovery* GetProcessorCommInfo() const {
        return &m_regularInfo.GetDiscovery();
    }
    virtual const SVRegularSimpleInfo* GetProcessorSimpleInfo() const {
        return &m_regularInfo.GetSimpleInfo();
    }
    virtual const SVRegularBasicInfo* GetProcessorBasicInfo() const {
        return &m_regularInfo.GetBasicInfo();
    }
    virtual const SVRegularNetInfo* GetProcessorNetInfo() const {
        return &m_regularInfo.GetNetInfo();
    }
    virtual const SVRegularVSyncInfo* GetVSyncInfo() const { return &m_regularInfo.GetVSyncInfo(); }
    virtual const SVRegularAudioInfo* GetAudioInfo() const { return &m_regularInfo.GetAudioInfo(); }
    virtual const SVRegularPortGroup* GetPortGroupInfo() const {
        return m_regularInfo.GetPortGroups();
    }
    virtual const SVRegularFrequencyInfo* GetFrequencyFrameInfo() const {
        return &m_regularInfo.GetFrequencyInfo();
    }
    virtual uint32_t GetProcessorIP() const { return m_regularInfo.GetDiscovery().address; }
    virtual const SVRegularCustomProductType* GetCustomProductModelInfo() const {
        return &m_regularInfo.GetCustomProductType();
    }
    virtual SInputVideoHotBackup* GetVideoHotBackup() { return &m_videoHotBackup; }
    virtual std::vector<SInputVideoGrouping>* GetVideoGrouping() { return &m_vecVideoGrouping; }
    virtual std::string GetTypeNameAndMainVersion() const;
    virtual int GetFPGAVersionCount(int slot) const;
    virtual const SVersionInfo* GetFPGAVersionInfo(int slot, int index) const;
    virtual int GetARMVersionCount(int slot) const;
    virtual const SVersionInfo* GetARMVersionInfo(int slot, int index) const;
    virtual int GetChipCount(int slot) const;
    virtual const SChipInfo* GetChipInfo(int slot, int index) const;
    virtual uint32_t GetBoardSlotNumIndex(int* slots, int* count, int boardClass) const;
    virtual const SBoardMark* GetBoardMark(int slot) const;
    virtual int GetBoardVideoCount(int slot) const;
    virtual void GetAllBoardSlotNumInfo(std::vector<SBoardProtocolIndex>& out) const;
    virtual const SInputVideoNameInfo* GetInputVideoName(int slot, int i) const;
    virtual const SInputVideoSignalInfo* GetInputVideoSignalInfo(int slot, int i) const;
    virtual const SInputVideoClipInfo* GetInputVideoClipInfo(int slot, int i) const;
    virtual const SInputVideoEDIDInfo* GetInputVideoEDIDInfo(int slot, int i) const;
    virtual const SInputVideoSubtitleInfo* GetInputVideoSubtitleInfo(int slot, int i) const;
    virtual const SInputVideoLogoInfo* GetInputVideoLogoInfo(int slot, int i) const;
    virtual const SInputVideoColorInfo* GetInputVideoColorInfo(int slot, int i) const;
    virtual uint32_t GetSupportSlotIndexAndCount(int* slots, int* count) const;
    virtual const SInputVideoBalancedInfo* GetInputVideoBalancedInfo(int slot, int i) const;
    virtual const SInputVideo14WayColorInfo* GetInputVideo14WayColorInfo(int slot, int i) const;
    virtual const SInputVideoColorCurveInfo* GetInputVideoColorCurveInfo(int slot, int i) const;
    virtual const SInputVideo3DLUTInfo* GetInputVideo3DLUTInfo(int slot, int i) const;
    virtual const SOutputVideoSignal* GetOutputVideoSignalInfo(int slot, int i) const;
    virtual const SOutputVideoName* GetOutputVideoNameInfo(int slot, int i) const;
    virtual const SNetPortInfo* GetNetPortInfoByAbsPortIndex(int absIndex) const;
    virtual const SFiberPortInfo* GetFiberPortInfoByAbsFirberIndex(int absIndex) const;
    virtual bool IsPortCnntRcv(int absIndex) const;
    virtual void GetAllGroupInfo(std::vector<int>& out) const;
    virtual int GetScreenGroupCount() const { return int(m_mapScreenGroup.size()); }
    virtual int32_t GetCurrentGroupIndex() const {
        return m_screenGroupIndexInfo.currentGroupIndex;
    }
    virtual const SScreenGroupIndexInfo* GetScreenGroupIndexInfo() const {
        return &m_screenGroupIndexInfo;
    }
    virtual const SGroupNameInfo* GetScreenGroupNameInfo(int group) const;
    virtual const SGroupEDIDInfo* GetScreenGroupEDIDInfo(int group) const;
    virtual const SGroupLogoInfo* GetScreenGroupLogoInfo(int group) const;
    virtual const SGroupSubtitleInfo* GetScreenGroupSubtitleInfo(int group) const;
    virtual const SGroupColorInfo* GetScreenGroupColorInfo(int group) const;
    virtual const SGroupSpliceInfo* GetScreenGroupOutputSpliceInfo(int group) const;
    virtual const SGroupCuttingLineInfo* GetScreenGroupSplitLineInfo(int group) const;
    virtual const SGroupOtherInfo* GetScreenStateInfo(int group) const;
    virtual int32_t GetScreenGroupLayerCount(int group) const;
    virtual const SLayerInfo* GetScreenGroupLayerInfo(int group, int layer) const;
    virtual int32_t GetScreenGroupOutputCount(int group) const;
    virtual const SGroupOutputInfo* GetScreenGroupOutputNameInfo(int group, int output) const;
    virtual bool GetScreenGroupOutputCoordinateInfo(int group, int output,
                                                    SGroupOutputCoordinate& out) const;
    virtual const SGroupSplitLineInfo* GetScreenGroupVideoOutSplitLineInfo(int group) const;
    virtual const SGroup3DInfo* GetScreenGroup3DInfo(int group) const;
    virtual const SGroupSignalBackUpInfo* GetScreenGroupSignalBackUpInfo(int group) const;
    virtual int32_t GetScreenGroupSceneCount(int group) const;
    virtual bool IsEffectiveScene(int group, int scene) const;
    virtual bool IsScenePresetColorBright(int group, int scene) const;
    virtual const SSceneInfo* GetScreenGroupSceneNameInfo(int group, int scene) const;
    virtual const SGroupCuttingLineInfo* GetScreenGroupSceneCuttingLineInfo(int group,
                                                                            int scene) const;
    virtual const SGroupColorInfo* GetScreenGroupSceneColorInfo(int group, int scene) const;
    virtual int32_t GetScreenGroupSceneLayerCount(int group, int scene) const;
    virtual const SLayerInfo* GetScreenGroupSceneLayerInfo(int group, int scene, int layer) const;
    virtual const CDeviceOtherInfo* GetProcessorOtherInfo() const { return &m_otherInfo; }
    virtual int GetTransceiverCount() const { return m_otherInfo.GetTranscevierCount(); }
    virtual int64_t GetTransceiverErrorPack(int index) const {
        return m_otherInfo.GetTranscevierErrorPack(index);
    }
    virtual double GetPortUsePercent(const SRect& area) const;

    // Builds the demo processor of a type (0x20002 and 0x20003 get four
    // output boards; every other type only the seven common boards).
    uint32_t DemoDevice_Init(int id, int type);
    // Demo settings: a setting on a demo processor changes the model in
    // place of a frame (the op code and parameter record of that frame).
    uint32_t SetDemoDeviceInfo(int opCode, const char* record, bool flag);
    uint32_t SetDemoDeviceInputBoardInfo(int opCode, int slot, const char* record);
    uint32_t SetDemoDeviceOutputBoardInfo(int opCode, int slot, const char* record);
    uint32_t SetDemoDeviceOutputNetPortInfo(int opCode, int absPort, const char* record);
    // Each area to the port that holds its index; the areas before a port
    // that is not found stay applied.
    uint32_t SetDemoDeviceOutputMultiNetPortInfo(int opCode, const SVMultiPortControlArea& record);
    uint32_t SetDemoDeviceGroupInfo(int opCode, int group, const char* record);

    // Board set.
    void SetBoardProtocolMark(const SBoardCountPackage* records, int count);
    void ClearBoardCountMarkInfo();
    void CreatBoardInfoObjectEx();
    CBoardInfo* CreateBoardInfoObject(const SBoardMark& mark);
    bool IsExistBoardInfoObject(int slot) const;
    CBoardInfo* GetBoardInfo(int slot) const;
    void ClearBoardInfoObject();
    void ClearAllObject();
    uint32_t CreateFeedstageInfoObject(const SFeedstageCountPackage& record);
    void ClearVersionInfoAllObject();
    bool ClearVersionBySlotNum(int slot);
    bool IsBoardCountChanged() const { return m_bBoardCountChanged; }
    bool IsLastProcessor() const { return m_regularInfo.GetBasicInfo().lastProcessor; }

    // Slot queries.
    uint32_t GetBoardMarkBySlotNum(int slot, SBoardProtocolCoordinate& coordinate) const;
    void GetVaildBoardMark(std::vector<SBoardProtocolIndex>& out, enumBoardClass boardClass) const;
    const sVideoMark* GetInputVideoProtocolIndex(int slot, int i) const;
    const sVideoMark* GetOutputVideoProtocolIndex(int slot, int i) const;
    COutputNetPortInfo* GetOutputNetPortInfoByAbsIndex(int absIndex) const;

    // Screen groups.
    uint32_t SetScreenGroupCountInfo(const SScreenGroupIndexInfo& info);
    bool IsGroupVaildCountChange(const SScreenGroupIndexInfo& info) const;
    uint32_t CreateScreenGroupInfoObject();
    void ClearScreenGroupObject();
    bool IsExistGroupMap(int group) const;
    CScreenGroupInfo* GetGroupInfo(int group) const;
    uint32_t ClearScreenGroupOutputInfoObject(unsigned char group);
    uint32_t ClearScreenGroupLayerInfoObject(unsigned char group);
    uint32_t ClearScreenGroupSceneInfoObject(unsigned char group);
    const SGroupSceneCountInfo* GetSceneCountInfo(int group) const;
    const SGroupSceneCycleInfo* GetSceneCycleInfo(int group) const;
    bool IsGroupCountChanged() const { return m_bGroupCountChanged; }
    // Marked by a detection whose reads of the groups missed answers: what
    // the groups hold is then not all the processor's.
    void SetGroupsUnread(bool unread) { m_groupsUnread = unread; }
    bool IsGroupsUnread() const { return m_groupsUnread; }
    // The same for the groups' preset scenes alone.
    void SetScenesUnread(bool unread) { m_scenesUnread = unread; }
    bool IsScenesUnread() const { return m_scenesUnread; }
    // The same for the net ports of the output boards and their areas.
    void SetPortAreasUnread(bool unread) { m_portAreasUnread = unread; }
    bool IsPortAreasUnread() const { return m_portAreasUnread; }

    CDeviceRegularInfo m_regularInfo;
    CDeviceOtherInfo m_otherInfo;

    static constexpr int kMaxSlotList = 128;
    static constexpr int kMaxReportedSlots = 64;

private:
    const CBoardInfo* Board(int slot) const;

    std::vector<SBoardProtocolIndex> m_vecBoardProtocolIndex;
    std::map<int, std::unique_ptr<CBoardInfo>> m_mapBoard;
    bool m_bBoardCountChanged = true;
    SScreenGroupIndexInfo m_screenGroupIndexInfo;
    std::map<int, std::unique_ptr<CScreenGroupInfo>> m_mapScreenGroup;
    bool m_bGroupCountChanged = true;
    std::atomic<bool> m_groupsUnread{false};
    std::atomic<bool> m_portAreasUnread{false};
    std::atomic<bool> m_scenesUnread{false};
    SInputVideoHotBackup m_videoHotBackup;
    std::vector<SInputVideoGrouping> m_vecVideoGrouping;
    mutable std::mutex m_mutexBoardIndex;
    mutable std::mutex m_mutexScreenGroup;
};
