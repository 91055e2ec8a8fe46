#include "BoardInfo.h"

#include <cstring>

#include "ResultCode.h"

using ProcessorVWire::Bit;
using ProcessorVWire::Le16;
using ProcessorVWire::Le32;

namespace {

bool IsNetPortBoardType(uint32_t t) {
    return (t >= 129 && t <= 133) || t == 136;
}

bool IsFiberBoardType(uint32_t t) {
    return t == 128 || t == 134 || t == 135;
}

template <typename T, typename Record>
uint32_t Forward(T* target, uint32_t (T::*setter)(const Record&), const Record& r) {
    return target ? (target->*setter)(r) : RC_GENERAL_FAILURE;
}

}  // namespace

CBoardInfo::CBoardInfo(const SBoardMark& mark)
    : m_boardMark(mark),
      m_pOutputVideoInfo(new COutputVideoInfo),
      m_pInputVideoInfo(new CInputVideoInfo),
      m_pVersionInfo(new CProgramVersionInfo),
      m_pOutputNetPortInfo(new COutputNetPortInfo) {}

CBoardInfo::~CBoardInfo() {
    m_pInputVideoInfo.reset();
    m_pOutputVideoInfo.reset();
    m_pVersionInfo.reset();
    m_pOutputNetPortInfo.reset();
}

void CBoardInfo::ClearBoardInfo() {
    m_pOutputVideoInfo->ClearOutputVideoInfoObject();
    m_pInputVideoInfo->ClearInputVideoInfoObject();
    m_pVersionInfo->ClearARMVersionInfoObject();
    m_pVersionInfo->ClearFPGAVersionInfoObject();
    m_vecChipInfo.clear();
}

uint32_t CBoardInfo::CreateFeedstageObject(const SFeedstageCountPackage& record) {
    if (m_boardMark.boardClass == enBoardClassOutput) {
        const uint32_t type = m_boardMark.boardType;
        if (IsNetPortBoardType(type)) return m_pOutputNetPortInfo->CreateNetPortInfoObject(record);
        if (IsFiberBoardType(type)) return m_pOutputNetPortInfo->CreateFiberPortInfoObject(record);
        if (type == 160 || type == 161)
            return m_pOutputVideoInfo->CreateFeedstageObject(m_boardMark, record);
        return RC_OK;
    }
    if (m_boardMark.boardClass == enBoardClassInput)
        return m_pInputVideoInfo->CreateFeedstageObject(m_boardMark, record);
    return RC_OK;
}

uint32_t CBoardInfo::SetInputVideoName(const SInputVideoNamePackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoName, r);
}
uint32_t CBoardInfo::SetInputVideoSignal(const SInputVideoSignalPackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoSignal, r);
}
uint32_t CBoardInfo::SetInputVideoClip(const SInputVideoClipPackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoClip, r);
}
uint32_t CBoardInfo::SetInputVideoEDID(const SInputVideoEDIDPackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoEDID, r);
}
uint32_t CBoardInfo::SetInputVideoSubtitle(const SInputVideoSubtitlePackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoSubtitle, r);
}
uint32_t CBoardInfo::SetInputVideoLogoCoordinate(const SInputVideoLogoPackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoLogoCoordinate, r);
}
uint32_t CBoardInfo::SetInputVideoColor(const SInputVideoColorPackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoColor, r);
}
uint32_t CBoardInfo::SetInputVideoBalanced(const SInputVideoBalancePackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideBalanced, r);
}
uint32_t CBoardInfo::SetInputVideo14WayColor(const SInputVideo14WayColorPackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideo14WayColor, r);
}
uint32_t CBoardInfo::SetInputVideoColorCurve(const SInputVideoColorCurvePackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideoColorCurve, r);
}
uint32_t CBoardInfo::SetInputVieo3DLUT(const SInputVideo3DLUTPackage& r) {
    return Forward(m_pInputVideoInfo.get(), &CInputVideoInfo::SetInputVideo3DLUT, r);
}
uint32_t CBoardInfo::SetOutputVideoSignal(const SOutputVideoSignalPackage& r) {
    return m_pOutputVideoInfo ? m_pOutputVideoInfo->SetOutputVideoSignal(&r) : RC_GENERAL_FAILURE;
}
uint32_t CBoardInfo::SetOutputVideoName(const SOutputVideoNamePackage& r) {
    return m_pOutputVideoInfo ? m_pOutputVideoInfo->SetOutputVideoName(&r) : RC_GENERAL_FAILURE;
}

uint32_t CBoardInfo::SetVersionInfo(const SProgramVersionPackage* records, int count) {
    return m_pVersionInfo ? m_pVersionInfo->SetVersionInfo(records, count) : RC_GENERAL_FAILURE;
}

uint32_t CBoardInfo::SetBoardBasicInfo(const SBoardBasicInfoPackage& header) {
    m_chipCount = header.bytes[6];
    return RC_OK;
}

uint32_t CBoardInfo::SetChipInfo(const SSChipInfoPackage* records, int count) {
    if (!records || count <= 0) return RC_BAD_ARGUMENT;
    m_vecChipInfo.clear();
    for (int i = 0; i < count; ++i) {
        const uint8_t* b = records[i].bytes;
        SChipInfo c;
        c.chipType = (b[0] == 1 || b[0] == 2) ? b[0] : 0;
        c.chipIndex = b[1];
        c.bState0 = Bit(b[2], 0);
        c.bState1 = Bit(b[2], 1);
        c.temperature = Le16(b + 4);
        m_vecChipInfo.push_back(c);
    }
    return RC_OK;
}

const SChipInfo* CBoardInfo::GetChipInfo(int i) const {
    if (i < 0 || size_t(i) >= m_vecChipInfo.size()) return nullptr;
    return &m_vecChipInfo[size_t(i)];
}

uint32_t CBoardInfo::SetBoardSerdesCount(const SBoardErrorRateBoardInfoHeader& header) {
    m_serdesCount = header.bytes[23];
    return RC_OK;
}

uint32_t CBoardInfo::SetBoardErrorRateInfo(const SBoardErrorRateInfoPackage* records, int count) {
    if (!records || count <= 0) return RC_BAD_ARGUMENT;
    m_vecErrorRateInfo.clear();
    for (int i = 0; i < count; ++i) {
        const uint8_t* b = records[i].bytes;
        SBoardErrorRateInfo e;
        e.serdesIndex = i;
        e.bFlagA = Bit(b[0], 0);
        e.valueA = Le32(b + 1);
        e.bFlagB = Bit(b[5], 0);
        e.valueB = Le32(b + 6);
        e.valueC = Le16(b + 10);
        e.valueD = Le16(b + 12);
        m_vecErrorRateInfo.push_back(e);
    }
    return RC_OK;
}

const SBoardErrorRateInfo* CBoardInfo::GetBoardErrorRateInfo(int i) const {
    if (i < 0 || size_t(i) >= m_vecErrorRateInfo.size()) return nullptr;
    return &m_vecErrorRateInfo[size_t(i)];
}

uint32_t CBoardInfo::SetBoardNetworkCommunicationInfo(
    const SBoardNetworkCommunicationPackage& record) {
    const uint8_t* b = record.bytes;
    SBoardNetworkCommunicationInfo& n = m_networkCommInfo;
    n.bValid = Bit(b[6], 0);
    n.bRj45Connected = Bit(b[8], 0);
    n.bRj45IPv6 = Bit(b[8], 7);
    std::memcpy(n.rj45Address, b + 9, sizeof n.rj45Address);
    std::memcpy(n.swVersion, b + 27, sizeof n.swVersion);
    n.swVersionBuild = Le16(b + 30);
    std::memcpy(n.pcbVersion, b + 32, sizeof n.pcbVersion);
    std::memcpy(n.fpgaVersion, b + 36, sizeof n.fpgaVersion);
    n.bSfp1Link = Bit(b[39], 0);
    n.bSfp2Link = Bit(b[39], 1);
    n.bSfpIPv6 = Bit(b[39], 7);
    n.bSfp2InUse = Bit(b[40], 0);
    n.bSfp1Video = Bit(b[40], 1);
    n.bSfp1Audio = Bit(b[40], 2);
    n.bSfp2Video = Bit(b[40], 3);
    n.bSfp2Audio = Bit(b[40], 4);
    n.bPtpConnected = Bit(b[41], 0);
    n.bPtpSynced = Bit(b[41], 1);
    n.ptpTime = Le32(b + 42);
    const int links = b[46] < 2 ? b[46] : 2;
    // An IPv4 stream address takes the first 4 bytes; the rest stay.
    const size_t addressBytes = n.bSfpIPv6 ? 16 : 4;
    if (links >= 1) {
        std::memcpy(n.sfp1VideoAddress, b + 47, addressBytes);
        n.sfp1VideoPort = Le16(b + 47 + 16);
    }
    if (links == 2) {
        std::memcpy(n.sfp2VideoAddress, b + 67, addressBytes);
        n.sfp2VideoPort = Le16(b + 67 + 16);
    }
    return RC_OK;
}

int CBoardInfo::GetBoardVideoCount() const {
    if (m_boardMark.boardClass == enBoardClassOutput)
        return m_pOutputVideoInfo->GetOutputVideoCount();
    if (m_boardMark.boardClass == enBoardClassInput) return m_pInputVideoInfo->GetInputVideoCount();
    return 0;
}

int CBoardInfo::GetOutputBoardNetPortCount() const {
    // Every type that can hold net ports answers the ports it holds.
    return m_pOutputNetPortInfo->GetNetPortCount();
}

int CBoardInfo::GetOutputBoardFiberPortCount() const {
    return IsFiberBoardType(m_boardMark.boardType) ? m_pOutputNetPortInfo->GetFiberPortCount() : 0;
}

void CBoardInfo::SimulativeInfo_Initialize() {
    if (!m_pOutputVideoInfo || !m_pInputVideoInfo || !m_pVersionInfo) return;
    const SBoardMark& m = m_boardMark;
    SChipInfo chip;
    chip.chipType = 1;
    chip.chipIndex = 0;
    chip.temperature = 10000;
    chip.bState0 = true;
    bool withChip = true;
    switch (m.boardClass) {
        case enBoardClassInput:
            if (m.boardType == 16) m_pInputVideoInfo->SimulativeInfo_Initialize(m, 16, 4);
            if (m.boardType == 17) m_pInputVideoInfo->SimulativeInfo_Initialize(m, 32, 4);
            m_pVersionInfo->Simulative_Init(enVersionFPGA);
            break;
        case enBoardClassOutput:
            if (m.boardType == 128) m_pOutputNetPortInfo->SimulativeInfo_Initialize(m, 20);
            if (m.boardType == 130) m_pOutputNetPortInfo->SimulativeInfo_Initialize(m, 8);
            if (m.boardType == 160) m_pOutputVideoInfo->SimulativeInfo_Initialize(m, 160, 4);
            m_pVersionInfo->Simulative_Init(enVersionFPGA);
            break;
        case enBoardClass1:
            m_pVersionInfo->Simulative_Init(enVersionARM);
            m_pVersionInfo->Simulative_Init(enVersionFPGA);
            chip.temperature = 5000;
            break;
        case enBoardClass2:
            m_pVersionInfo->Simulative_Init(enVersionFPGA);
            chip.temperature = 5000;
            chip.bState1 = true;
            break;
        case enBoardClass3:
            m_pVersionInfo->Simulative_Init(enVersionARM);
            m_pVersionInfo->Simulative_Init(enVersionFPGA);
            withChip = false;
            break;
        default:
            return;
    }
    m_vecChipInfo.clear();
    if (withChip) m_vecChipInfo.push_back(chip);
}
