#pragma once
// The input videos of one input board, keyed by source index: for each its
// address and the parts the per-input replies fill (name, signal, crop
// window, EDID, subtitle, logo, colour, balance, 14-way colour, colour
// curves, 3D LUT). Values named only by their bit are kept as they come.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "ProcessorVBoardReplies.h"
#include "ProcessorVDefine.h"
#include "InputVideoColourTools.h"
#include "ProcessorVEdidInfo.h"

struct SInputVideoNamePackage : SProcessorVReplyRecord<72> {};
struct SInputVideoSignalPackage : SProcessorVReplyRecord<28> {};
struct SInputVideoClipPackage : SProcessorVReplyRecord<20> {};
struct SInputVideoEDIDPackage : SProcessorVReplyRecord<272> {};
struct SInputVideoSubtitlePackage : SProcessorVReplyRecord<158> {};
struct SInputVideoLogoPackage : SProcessorVReplyRecord<16> {};
struct SInputVideoColorPackage : SProcessorVReplyRecord<32> {};
struct SInputVideoBalancePackage : SProcessorVReplyRecord<12> {};
struct SInputVideo14WayColorPackage : SProcessorVReplyRecord<100> {};
struct SInputVideoColorCurvePackage : SProcessorVReplyRecord<348> {};
struct SInputVideo3DLUTPackage : SProcessorVReplyRecord<268> {};

struct SInputVideoNameInfo {
    sVideoMark videoMark;
    char name[64];  // not necessarily terminated
};

// The video-source logic has a record of this name of another layout; the
// engine's lives in its own namespace so that the two never merge at link
// time.
namespace hwvideo {
struct SInputVideoSignalInfo {
    sVideoMark videoMark;
    bool bSignal;
    bool bInputRange;
    bool bHDR;
    bool bInterlaced;
    bool bNoDelay;
    bool bGrayExpand;
    uint32_t interfaceRate;
    uint16_t width;
    uint16_t height;
    uint16_t frameRate;  // hundredths of a hertz
    uint32_t bitDepth;
    uint32_t colorFormat;  // 0 RGB, 1 YCbCr 4:4:4, 2 4:2:2, 3 4:2:0
    bool bStatusBit7;
    bool bExtraStatusBit2;
};
}  // namespace hwvideo
using hwvideo::SInputVideoSignalInfo;

struct SInputVideoClipInfo {
    sVideoMark videoMark;
    bool bClipOn;
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
};

struct SInputVideoSubtitleInfo {
    sVideoMark videoMark;
    bool bSubtitleShown;
    uint16_t x;
    uint16_t y;
    bool bStyle0;
    bool bStyle1;
    bool bStyle2;
    char fontName[64];
    uint16_t subtitleValue1;
    uint16_t subtitleValue2;
    uint16_t subtitleValue3;
    bool bSubtitleExtra;
    char text[64];
};

struct SInputVideoLogoInfo {
    sVideoMark videoMark;
    bool bLogoShown;
    uint16_t x;
    uint16_t y;
};

struct SInputVideoColorInfo {
    sVideoMark videoMark;
    uint16_t brightness;
    bool bColorTempOn;
    uint16_t colorTemperature;
    uint32_t red;  // ten-thousandths
    uint32_t green;
    uint32_t blue;
    uint16_t hue;
    uint32_t saturation;
    int32_t luminanceCompensation;
    uint32_t contrast;
};

struct SInputVideoInfo {
    sVideoMark videoMark;
    SInputVideoNameInfo nameInfo;
    SInputVideoSignalInfo signalInfo;
    SInputVideoClipInfo clipInfo;
    SInputVideoEDIDInfo edidInfo;
    SInputVideoSubtitleInfo subtitleInfo;
    SInputVideoLogoInfo logoInfo;
    SInputVideoColorInfo colorInfo;
    SInputVideoBalancedInfo balancedInfo;
    SInputVideo14WayColorInfo color14WayInfo;
    SInputVideoColorCurveInfo colorCurveInfo;
    SInputVideo3DLUTInfo lut3DInfo;
};

class CInputVideoInfo {
public:
    CInputVideoInfo() = default;
    virtual ~CInputVideoInfo();
    CInputVideoInfo(const CInputVideoInfo&) = delete;
    CInputVideoInfo& operator=(const CInputVideoInfo&) = delete;

    void ClearInputVideoInfoObject();
    void SetVideoCount(int count);
    uint32_t CreateFeedstageObject(const SBoardMark& mark, const SFeedstageCountPackage& record);
    bool CheckIndexInInputVideoMap(int sourceIndex) const {
        return m_mapInputVideo.count(sourceIndex) != 0;
    }
    int GetInputVideoCount() const { return int(m_mapInputVideo.size()); }

    uint32_t SetInputVideoName(const SInputVideoNamePackage& record);
    uint32_t SetInputVideoSignal(const SInputVideoSignalPackage& record);
    uint32_t SetInputVideoClip(const SInputVideoClipPackage& record);
    uint32_t SetInputVideoEDID(const SInputVideoEDIDPackage& record);
    uint32_t SetInputVideoSubtitle(const SInputVideoSubtitlePackage& record);
    uint32_t SetInputVideoLogoCoordinate(const SInputVideoLogoPackage& record);
    uint32_t SetInputVideoColor(const SInputVideoColorPackage& record);
    uint32_t SetInputVideBalanced(const SInputVideoBalancePackage& record);
    uint32_t SetInputVideo14WayColor(const SInputVideo14WayColorPackage& record);
    uint32_t SetInputVideoColorCurve(const SInputVideoColorCurvePackage& record);
    uint32_t SetInputVideo3DLUT(const SInputVideo3DLUTPackage& record);

    const sVideoMark* GetInputFeedstageProtocolIndex(int sourceIndex) const;
    int GetInputFeedstageTypeBySourceIndex(int sourceIndex) const;
    const SInputVideoInfo* GetInputVideoInfo(int sourceIndex) const;
    const SInputVideoNameInfo* GetInputVideoNameInfo(int i) const;
    const SInputVideoSignalInfo* GetInputVideoSignalInfo(int i) const;
    const SInputVideoClipInfo* GetInputVideoClipInfo(int i) const;
    const SInputVideoEDIDInfo* GetInputVideoEDIDInfo(int i) const;
    const SInputVideoSubtitleInfo* GetInputVideoSubtitleInfo(int i) const;
    const SInputVideoLogoInfo* GetInputVideoLogoInfo(int i) const;
    const SInputVideoColorInfo* GetInputVideoColorInfo(int i) const;
    const SInputVideoBalancedInfo* GetInputVideoBalancedInfo(int i) const;
    const SInputVideo14WayColorInfo* GetInputVideo14WayColorInfo(int i) const;
    const SInputVideoColorCurveInfo* GetInputVideoColorCurveInfo(int i) const;
    const SInputVideo3DLUTInfo* GetInputVideo3DLUTInfo(int i) const;

    // Demo content: count inputs of one source type, or the 4K set (HDMI
    // 2.0 inputs with input 1 a DP input).
    void SimulativeInfo_Initialize(const SBoardMark& mark, int sourceType, int count);
    void SimulativeInfo_InitializeFor4K(const SBoardMark& mark, int count);
    // Demo settings: one setting's op code and parameter record (slot and
    // source index first, 32-bit each). Codes the demo does not apply, a
    // null record or an input the board lacks change nothing.
    void SetSimulativeInfo(int opCode, const char* record);

private:
    void DemoInputsLocked(const SBoardMark& mark, int count, bool fourK, int sourceType);
    // The record of the source index at byte 5 of a reply, or null.
    SInputVideoInfo* Find(int sourceIndex) const;
    void RebuildLocked(int count);

    std::map<int, std::unique_ptr<SInputVideoInfo>> m_mapInputVideo;
    std::mutex m_mutexInputVideo;
};
