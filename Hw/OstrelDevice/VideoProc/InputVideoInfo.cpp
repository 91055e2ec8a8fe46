#include "InputVideoInfo.h"

#include <cstring>

#include "ProcessorVBoardReplies.h"
#include "ResultCode.h"

using ProcessorVWire::Bit;
using ProcessorVWire::BitDepthOf;
using ProcessorVWire::FillVideoMark;
using ProcessorVWire::Le16;
using ProcessorVWire::Le32;

namespace {}  // namespace

CInputVideoInfo::~CInputVideoInfo() {
    ClearInputVideoInfoObject();
}

void CInputVideoInfo::ClearInputVideoInfoObject() {
    if (m_mapInputVideo.empty()) return;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    m_mapInputVideo.clear();
}

void CInputVideoInfo::RebuildLocked(int count) {
    m_mapInputVideo.clear();
    for (int i = 0; i < count; ++i) m_mapInputVideo[i].reset(new SInputVideoInfo());
}

void CInputVideoInfo::SetVideoCount(int count) {
    if (count == GetInputVideoCount()) return;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    RebuildLocked(count);
}

uint32_t CInputVideoInfo::CreateFeedstageObject(const SBoardMark& mark,
                                                const SFeedstageCountPackage& record) {
    const int n = record.EntryCount();
    if (n == 0) return 0xE0830248u;
    SetVideoCount(n);
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    for (int i = 0; i < n; ++i) {
        sVideoMark& m = m_mapInputVideo[i]->videoMark;
        m.slotNum = int32_t(mark.slotNum);
        m.boardType = int32_t(mark.boardType);
        m.boardIndex = int32_t(mark.boardIndex);
        m.sourceType = record.SourceType(i);
        m.sourceIndex = record.SourceIndex(i);
    }
    return RC_OK;
}

SInputVideoInfo* CInputVideoInfo::Find(int sourceIndex) const {
    auto it = m_mapInputVideo.find(sourceIndex);
    return it == m_mapInputVideo.end() ? nullptr : it->second.get();
}

uint32_t CInputVideoInfo::SetInputVideoName(const SInputVideoNamePackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    FillVideoMark(v->nameInfo.videoMark, b);
    std::memcpy(v->nameInfo.name, b + 8, sizeof v->nameInfo.name);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideoSignal(const SInputVideoSignalPackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoSignalInfo& s = v->signalInfo;
    FillVideoMark(s.videoMark, b);
    s.bSignal = Bit(b[6], 0);
    s.bInputRange = !Bit(b[6], 1);
    const uint8_t rate = b[7];
    switch (b[4]) {
        case 16:
            s.interfaceRate = Bit(rate, 0) ? 300 : 165;
            break;
        case 17:
        case 32:
        case 35:
            s.interfaceRate = Bit(rate, 0) ? 600 : 165;
            break;
        case 33:
            s.interfaceRate = Bit(rate, 0) ? 1 : 0;
            break;
        case 34:
            s.interfaceRate = Bit(rate, 0) ? 6 : (Bit(rate, 1) ? 12 : 3);
            break;
        default:
            break;  // no rate rule for this kind: the value stays
    }
    s.bNoDelay = Bit(b[8], 0);
    s.bGrayExpand = Bit(b[8], 1);
    s.width = Le16(b + 13);
    s.height = Le16(b + 15);
    s.frameRate = Le16(b + 21);
    const uint8_t f = b[23];
    s.bitDepth = BitDepthOf(f);
    const bool b2 = Bit(f, 2), b3 = Bit(f, 3);
    s.colorFormat = b2 && b3 ? 3 : (b3 ? 2 : (b2 ? 1 : 0));
    s.bInterlaced = Bit(f, 4);
    s.bHDR = Bit(f, 5);
    s.bStatusBit7 = Bit(f, 7);
    s.bExtraStatusBit2 = Bit(b[24], 2);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideoClip(const SInputVideoClipPackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoClipInfo& c = v->clipInfo;
    FillVideoMark(c.videoMark, b);
    c.bClipOn = Bit(b[6], 0);
    c.x = Le16(b + 7);
    c.y = Le16(b + 9);
    c.width = Le16(b + 11);
    c.height = Le16(b + 13);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideoEDID(const SInputVideoEDIDPackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoEDIDInfo& e = v->edidInfo;
    FillVideoMark(e.videoMark, b);
    e.rate = Le16(b + 6);
    e.width = Le16(b + 8);
    e.height = Le16(b + 10);
    const uint32_t flags = Le32(b + 12);
    e.bitDepth = BitDepthOf(flags);
    e.bOption2 = Bit(flags, 2);
    e.bOption3 = Bit(flags, 3);
    e.bOption4 = Bit(flags, 4);
    e.bOption5 = Bit(flags, 5);
    e.optionBit8 = Bit(flags, 8) ? 1 : 0;
    e.bOptionBit11 = Bit(flags, 11);
    e.timingMode = Bit(flags, 12) ? 1 : (Bit(flags, 13) ? 2 : 0);
    if (e.timingMode != 1) {
        std::memcpy(e.edidData, b + 16, sizeof e.edidData);
        return RC_OK;
    }
    // The custom timing overwrites only its own bytes of the area.
    SInputVideoCustomTiming t;
    t.hFrontPorch = Le16(b + 16);
    t.vFrontPorch = Le16(b + 18);
    t.hSyncWidth = Le16(b + 20);
    t.vSyncWidth = Le16(b + 22);
    t.hSyncPol = b[24];
    t.vSyncPol = b[25];
    t.hBackPorch = Le16(b + 26);
    t.vBackPorch = Le16(b + 28);
    t.hTotal = Le16(b + 30);
    t.vTotal = Le16(b + 32);
    t.pixelFreq = Le32(b + 34);
    std::memcpy(e.edidData, &t, sizeof t);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideoSubtitle(const SInputVideoSubtitlePackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoSubtitleInfo& s = v->subtitleInfo;
    s = SInputVideoSubtitleInfo();
    FillVideoMark(s.videoMark, b);
    s.bSubtitleShown = Bit(b[6], 0);
    s.x = Le16(b + 7);
    s.y = Le16(b + 9);
    s.bStyle0 = Bit(b[13], 0);
    s.bStyle1 = Bit(b[13], 1);
    s.bStyle2 = Bit(b[13], 2);
    std::memcpy(s.fontName, b + 14, sizeof s.fontName);
    s.subtitleValue1 = Le16(b + 78);
    s.subtitleValue2 = Le16(b + 80);
    s.subtitleValue3 = Le16(b + 82);
    s.bSubtitleExtra = Bit(b[84], 0);
    std::memcpy(s.text, b + 94, sizeof s.text);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideoLogoCoordinate(const SInputVideoLogoPackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoLogoInfo& l = v->logoInfo;
    FillVideoMark(l.videoMark, b);
    l.bLogoShown = Bit(b[6], 0);
    l.x = Le16(b + 12);
    l.y = Le16(b + 14);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideoColor(const SInputVideoColorPackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoColorInfo& c = v->colorInfo;
    FillVideoMark(c.videoMark, b);
    c.brightness = Le16(b + 6);
    c.bColorTempOn = Bit(b[8], 0);
    c.colorTemperature = Le16(b + 9);
    c.red = Le16(b + 11);
    c.green = Le16(b + 13);
    c.blue = Le16(b + 15);
    c.hue = Le16(b + 21);
    c.saturation = Le16(b + 23);
    c.luminanceCompensation = int16_t(Le16(b + 25));
    c.contrast = Le16(b + 27);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideBalanced(const SInputVideoBalancePackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoBalancedInfo& c = v->balancedInfo;
    FillVideoMark(c.videoMark, b);
    c.balanceValue1 = b[6];
    c.balanceValue2 = b[7];
    c.balanceValue3 = b[8];
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideo14WayColor(const SInputVideo14WayColorPackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideo14WayColorInfo& c = v->color14WayInfo;
    FillVideoMark(c.videoMark, b);
    c.b14WayOn = b[6] != 0;
    c.threshold = b[7];
    c.gamma = Le16(b + 8);
    for (int i = 0; i < 6; ++i) c.commonParams[i] = Le16(b + 16 + 2 * i);
    for (int k = 0; k < 12; ++k)
        for (int j = 0; j < 3; ++j) c.wayParams[k][j] = Le16(b + 28 + 6 * k + 2 * j);
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideoColorCurve(const SInputVideoColorCurvePackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideoColorCurveInfo& c = v->colorCurveInfo;
    FillVideoMark(c.videoMark, b);
    c.bCurveOn = b[6] != 0;
    c.depth = b[7];
    for (int ch = 0; ch < 4; ++ch) {
        const uint8_t* p = b + 12 + 84 * ch;
        c.channels[ch].pointCount = p[0];
        for (int i = 0; i < 20; ++i) {
            c.channels[ch].points[i][0] = Le16(p + 4 + 4 * i);
            c.channels[ch].points[i][1] = Le16(p + 6 + 4 * i);
        }
    }
    return RC_OK;
}

uint32_t CInputVideoInfo::SetInputVideo3DLUT(const SInputVideo3DLUTPackage& record) {
    const uint8_t* b = record.bytes;
    SInputVideoInfo* v = Find(b[5]);
    if (!v) return RC_GENERAL_FAILURE;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    SInputVideo3DLUTInfo& l = v->lut3DInfo;
    FillVideoMark(l.videoMark, b);
    l.lutOn = b[6];
    l.strength = Le16(b + 7);
    l.bitWidth = b[9];
    std::memcpy(l.lutName1, b + 12, sizeof l.lutName1);
    std::memcpy(l.lutName2, b + 140, sizeof l.lutName2);
    return RC_OK;
}

const sVideoMark* CInputVideoInfo::GetInputFeedstageProtocolIndex(int i) const {
    const SInputVideoInfo* v = Find(i);
    return v ? &v->videoMark : nullptr;
}

int CInputVideoInfo::GetInputFeedstageTypeBySourceIndex(int i) const {
    const SInputVideoInfo* v = Find(i);
    return v ? v->videoMark.sourceType : -1;
}

const SInputVideoInfo* CInputVideoInfo::GetInputVideoInfo(int i) const {
    return Find(i);
}

#define FENX_INPUT_PART_GETTER(Getter, Type, member)   \
    const Type* CInputVideoInfo::Getter(int i) const { \
        const SInputVideoInfo* v = Find(i);            \
        return v ? &v->member : nullptr;               \
    }
FENX_INPUT_PART_GETTER(GetInputVideoNameInfo, SInputVideoNameInfo, nameInfo)
FENX_INPUT_PART_GETTER(GetInputVideoSignalInfo, SInputVideoSignalInfo, signalInfo)
FENX_INPUT_PART_GETTER(GetInputVideoClipInfo, SInputVideoClipInfo, clipInfo)
FENX_INPUT_PART_GETTER(GetInputVideoEDIDInfo, SInputVideoEDIDInfo, edidInfo)
FENX_INPUT_PART_GETTER(GetInputVideoSubtitleInfo, SInputVideoSubtitleInfo, subtitleInfo)
FENX_INPUT_PART_GETTER(GetInputVideoLogoInfo, SInputVideoLogoInfo, logoInfo)
FENX_INPUT_PART_GETTER(GetInputVideoColorInfo, SInputVideoColorInfo, colorInfo)
FENX_INPUT_PART_GETTER(GetInputVideoBalancedInfo, SInputVideoBalancedInfo, balancedInfo)
FENX_INPUT_PART_GETTER(GetInputVideo14WayColorInfo, SInputVideo14WayColorInfo, color14WayInfo)
FENX_INPUT_PART_GETTER(GetInputVideoColorCurveInfo, SInputVideoColorCurveInfo, colorCurveInfo)
FENX_INPUT_PART_GETTER(GetInputVideo3DLUTInfo, SInputVideo3DLUTInfo, lut3DInfo)
#undef FENX_INPUT_PART_GETTER

void CInputVideoInfo::DemoInputsLocked(const SBoardMark& mark, int count, bool fourK,
                                       int sourceType) {
    for (int i = 0; i < count; ++i) {
        SInputVideoInfo& v = *m_mapInputVideo[i];
        sVideoMark m = VideoMarkOf(mark);
        m.sourceType = fourK ? (i == 1 ? 33 : 32) : sourceType;
        m.sourceIndex = i;
        auto head = [&m](sVideoMark& to) {
            to.slotNum = m.slotNum;
            to.boardType = m.boardType;
            to.boardIndex = m.boardIndex;
            to.sourceType = m.sourceType;
            to.sourceIndex = m.sourceIndex;
        };
        head(v.videoMark);
        head(v.nameInfo.videoMark);
        std::memset(v.nameInfo.name, 0, sizeof v.nameInfo.name);
        SInputVideoSignalInfo& s = v.signalInfo;
        head(s.videoMark);
        s.bSignal = s.bHDR = s.bInterlaced = s.bNoDelay = s.bGrayExpand = i == 0;
        s.interfaceRate = 10;
        s.width = 1920;
        s.height = 1080;
        s.frameRate = 6000;
        s.bitDepth = 10;
        s.colorFormat = 0;
        head(v.clipInfo.videoMark);
        v.clipInfo.bClipOn = i == 0;
        v.clipInfo.x = v.clipInfo.y = 0;
        v.clipInfo.width = 960;
        v.clipInfo.height = 540;
        head(v.edidInfo.videoMark);
        v.edidInfo.rate = 2000;
        v.edidInfo.width = 1920;
        v.edidInfo.height = 1080;
        v.edidInfo.optionBit8 = 1;
        v.edidInfo.bOptionBit11 = false;
        v.edidInfo.timingMode = 0;
        v.subtitleInfo.bSubtitleShown = false;
        v.logoInfo.bLogoShown = false;
        SInputVideoColorInfo& c = v.colorInfo;
        head(c.videoMark);
        c.brightness = 10000;
        c.hue = 0;
        c.saturation = 10000;
        c.luminanceCompensation = 0;
        c.contrast = 10000;
    }
    if (!fourK) return;
    int previousType = -1, previousIndex = 0;
    for (auto& e : m_mapInputVideo) {
        sVideoMark& m = e.second->videoMark;
        m.sourecTypeIndex = m.sourceType == previousType ? previousIndex + 1 : 0;
        previousType = m.sourceType;
        previousIndex = m.sourecTypeIndex;
    }
}

void CInputVideoInfo::SimulativeInfo_Initialize(const SBoardMark& mark, int sourceType, int count) {
    SetVideoCount(count);
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    DemoInputsLocked(mark, GetInputVideoCount(), false, sourceType);
}

void CInputVideoInfo::SimulativeInfo_InitializeFor4K(const SBoardMark& mark, int count) {
    SetVideoCount(count);
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    DemoInputsLocked(mark, GetInputVideoCount(), true, 0);
}

// ---------------------------------------------------------- demo settings

namespace {

uint16_t At16(const uint8_t* b, int at) {
    return uint16_t(ProcessorVWire::Le16(b + at));
}

uint32_t At32(const uint8_t* b, int at) {
    return uint32_t(ProcessorVWire::Le32(b + at));
}

void Mark(sVideoMark& mark, const uint8_t* b) {
    mark.slotNum = int32_t(At32(b, 0));
    mark.sourceIndex = int32_t(At32(b, 4));
}

}  // namespace

void CInputVideoInfo::SetSimulativeInfo(int opCode, const char* record) {
    if (!record) return;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(record);
    SInputVideoInfo* v = Find(int32_t(At32(b, 4)));
    if (!v) return;
    std::lock_guard<std::mutex> g(m_mutexInputVideo);
    // Field offsets are those of the parameter records: 8 follows the two
    // 32-bit address fields, later fields sit at their natural alignment.
    switch (opCode) {
        case 0x401:
            std::memset(v->nameInfo.name, 0, sizeof v->nameInfo.name);
            std::memcpy(v->nameInfo.name, b + 8, sizeof v->nameInfo.name);
            break;
        case 0x402:
            Mark(v->clipInfo.videoMark, b);
            v->clipInfo.bClipOn = b[8] != 0;
            break;
        case 0x403:
            Mark(v->clipInfo.videoMark, b);
            v->clipInfo.x = At16(b, 8);
            v->clipInfo.y = At16(b, 10);
            v->clipInfo.width = At16(b, 12);
            v->clipInfo.height = At16(b, 14);
            break;
        case 0x404: {
            SVSetInputVideoEDID r;
            std::memcpy(static_cast<void*>(&r), record, sizeof r);
            SInputVideoEDIDInfo& e = v->edidInfo;
            Mark(e.videoMark, b);
            e.rate = r.rate;
            e.width = r.width;
            e.height = r.height;
            e.bitDepth = uint32_t(r.colorDepth);
            e.optionBit8 = uint32_t(r.standard);
            e.bOptionBit11 = r.extendedMode;
            e.timingMode = uint32_t(r.edidType);
            if (r.edidType == 1) {
                SInputVideoCustomTiming t;
                ProcessorVWire::TakeCustomTiming(t, r);
                std::memcpy(e.edidData, &t, sizeof t);
            }
            break;
        }
        case 0x405:
            v->signalInfo.bNoDelay = b[8] != 0;
            break;
        case 0x406:
            v->signalInfo.bGrayExpand = b[8] != 0;
            break;
        case 0x420: {
            SInputVideoSubtitleInfo& t = v->subtitleInfo;
            Mark(t.videoMark, b);
            t.bStyle0 = b[8] != 0;
            t.bStyle1 = b[9] != 0;
            t.bStyle2 = b[10] != 0;
            std::memcpy(t.fontName, b + 11, sizeof t.fontName);
            t.subtitleValue1 = At16(b, 76);
            t.subtitleValue2 = At16(b, 78);
            t.subtitleValue3 = At16(b, 80);
            std::memcpy(t.text, b + 83, sizeof t.text);
            break;
        }
        case 0x421:
            Mark(v->subtitleInfo.videoMark, b);
            v->subtitleInfo.x = At16(b, 8);
            v->subtitleInfo.y = At16(b, 10);
            break;
        case 0x422:
            Mark(v->subtitleInfo.videoMark, b);
            v->subtitleInfo.bSubtitleShown = b[8] != 0;
            break;
        case 0x430:
            Mark(v->logoInfo.videoMark, b);
            v->logoInfo.x = At16(b, 8);
            v->logoInfo.y = At16(b, 10);
            break;
        case 0x431:
            Mark(v->logoInfo.videoMark, b);
            v->logoInfo.bLogoShown = b[8] != 0;
            break;
        case 0x440:
            Mark(v->colorInfo.videoMark, b);
            v->colorInfo.brightness = At16(b, 8);
            break;
        case 0x442:
            Mark(v->colorInfo.videoMark, b);
            v->colorInfo.colorTemperature = At16(b, 8);
            break;
        case 0x446:
            Mark(v->colorInfo.videoMark, b);
            v->colorInfo.hue = At16(b, 8);
            break;
        case 0x447:
            // The saturation and compensation records carry 16-bit values.
            Mark(v->colorInfo.videoMark, b);
            v->colorInfo.saturation = At16(b, 8);
            break;
        case 0x448:
            // Signed, as the colour reply stores it: a lowered compensation
            // comes as its 16-bit two's complement.
            Mark(v->colorInfo.videoMark, b);
            v->colorInfo.luminanceCompensation = int16_t(At16(b, 8));
            break;
        case 0x449:
            Mark(v->colorInfo.videoMark, b);
            v->colorInfo.contrast = At32(b, 8);
            break;
        case 0x44A:
            Mark(v->balancedInfo.videoMark, b);
            v->balancedInfo.balanceValue1 = At32(b, 8);
            v->balancedInfo.balanceValue2 = At32(b, 12);
            v->balancedInfo.balanceValue3 = At32(b, 16);
            break;
        default:
            // Among them the switch of the colour temperature and the gains:
            // a demo processor keeps them as they are.
            break;
    }
}
