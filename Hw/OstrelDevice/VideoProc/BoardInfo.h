#pragma once
// One board in one slot of a video processor: its identity, its content
// objects (output videos, input videos, program versions, output ports) and
// what belongs to the whole board: chips with their temperatures, the error
// rates of its serial links and the ST 2110 network state.
#include <cstdint>
#include <memory>
#include <vector>

#include "HwSenderInfo.h"
#include "InputVideoInfo.h"
#include "OutputNetPortInfo.h"
#include "OutputVideoInfo.h"
#include "ProcessorVDefine.h"
#include "ProgramVersionInfo.h"

struct SChipInfo {
    uint8_t chipType = 0;  // 1 or 2; any other reply value is kept as 0
    uint8_t chipIndex = 0;
    uint16_t temperature = 0;
    bool bState0 = false;
    bool bState1 = false;
};

struct SBoardErrorRateInfo {
    int32_t serdesIndex = 0;
    bool bFlagA = false;
    uint32_t valueA = 0;
    bool bFlagB = false;
    uint32_t valueB = 0;
    uint16_t valueC = 0;
    uint16_t valueD = 0;
};

class CBoardInfo {
public:
    explicit CBoardInfo(const SBoardMark& mark);
    virtual ~CBoardInfo();
    CBoardInfo(const CBoardInfo&) = delete;
    CBoardInfo& operator=(const CBoardInfo&) = delete;

    void SetBoardMark(const SBoardMark& mark) { m_boardMark = mark; }
    const SBoardMark& GetBoardMark() const { return m_boardMark; }
    // Empties the videos, versions and chips; ports, error rates and the
    // network state stay.
    void ClearBoardInfo();
    uint32_t CreateFeedstageObject(const SFeedstageCountPackage& record);

    uint32_t SetInputVideoName(const SInputVideoNamePackage& r);
    uint32_t SetInputVideoSignal(const SInputVideoSignalPackage& r);
    uint32_t SetInputVideoClip(const SInputVideoClipPackage& r);
    uint32_t SetInputVideoEDID(const SInputVideoEDIDPackage& r);
    uint32_t SetInputVideoSubtitle(const SInputVideoSubtitlePackage& r);
    uint32_t SetInputVideoLogoCoordinate(const SInputVideoLogoPackage& r);
    uint32_t SetInputVideoColor(const SInputVideoColorPackage& r);
    uint32_t SetInputVideoBalanced(const SInputVideoBalancePackage& r);
    uint32_t SetInputVideo14WayColor(const SInputVideo14WayColorPackage& r);
    uint32_t SetInputVideoColorCurve(const SInputVideoColorCurvePackage& r);
    uint32_t SetInputVieo3DLUT(const SInputVideo3DLUTPackage& r);
    uint32_t SetOutputVideoSignal(const SOutputVideoSignalPackage& r);
    uint32_t SetOutputVideoName(const SOutputVideoNamePackage& r);
    uint32_t SetVersionInfo(const SProgramVersionPackage* records, int count);

    uint32_t SetBoardBasicInfo(const SBoardBasicInfoPackage& header);
    uint32_t SetChipInfo(const SSChipInfoPackage* records, int count);
    int GetChipCount() const { return int(m_vecChipInfo.size()); }
    const SChipInfo* GetChipInfo(int i) const;
    uint32_t SetBoardSerdesCount(const SBoardErrorRateBoardInfoHeader& header);
    uint32_t SetBoardErrorRateInfo(const SBoardErrorRateInfoPackage* records, int count);
    int GetSerdesCount() const { return int(m_vecErrorRateInfo.size()); }
    const SBoardErrorRateInfo* GetBoardErrorRateInfo(int i) const;
    uint32_t SetBoardNetworkCommunicationInfo(const SBoardNetworkCommunicationPackage& record);
    const SBoardNetworkCommunicationInfo& GetBoardNetworkCommunicationInfo() const {
        return m_networkCommInfo;
    }

    int GetBoardVideoCount() const;
    int GetOutputBoardNetPortCount() const;
    int GetOutputBoardFiberPortCount() const;
    int32_t GetChipCountFromHeader() const { return m_chipCount; }
    int32_t GetSerdesCountFromHeader() const { return m_serdesCount; }

    // The demo board's content: videos or ports, versions, then the chip.
    void SimulativeInfo_Initialize();

    COutputVideoInfo* GetOutputVideoInfo() const { return m_pOutputVideoInfo.get(); }
    CInputVideoInfo* GetInputVideoInfo() const { return m_pInputVideoInfo.get(); }
    CProgramVersionInfo* GetVersionInfo() const { return m_pVersionInfo.get(); }
    COutputNetPortInfo* GetOutputNetPortInfo() const { return m_pOutputNetPortInfo.get(); }

private:
    SBoardMark m_boardMark;
    int32_t m_chipCount = 0;
    int32_t m_serdesCount = 0;
    std::unique_ptr<COutputVideoInfo> m_pOutputVideoInfo;
    std::unique_ptr<CInputVideoInfo> m_pInputVideoInfo;
    std::unique_ptr<CProgramVersionInfo> m_pVersionInfo;
    std::unique_ptr<COutputNetPortInfo> m_pOutputNetPortInfo;
    std::vector<SChipInfo> m_vecChipInfo;
    std::vector<SBoardErrorRateInfo> m_vecErrorRateInfo;
    SBoardNetworkCommunicationInfo m_networkCommInfo;
};
