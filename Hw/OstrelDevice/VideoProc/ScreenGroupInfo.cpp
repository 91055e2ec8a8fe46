#include "ScreenGroupInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ProcessorVBoardReplies.h"
#include "ResultCode.h"

using ProcessorVWire::Bit;
using ProcessorVWire::BitDepthOf;
using ProcessorVWire::Le16;
using ProcessorVWire::Le32;
using ProcessorVWire::VideoMarkAt;

namespace {

constexpr uint32_t kLayerOutOfRange = 0xE083025Cu;
constexpr uint32_t kOutputOutOfRange = 0xE0830254u;
constexpr uint32_t kSceneOutOfRange = 0xE0830255u;
constexpr uint32_t kSceneLayerOutOfRange = 0xE0830256u;

SGroupVideoMark GroupMarkFromWire(const uint8_t* b) {
    SGroupVideoMark m;
    m.slotNum = Le16(b);
    m.boardType = b[2];
    m.boardIndex = b[3];
    m.sourceType = b[4];
    m.sourceIndex = b[5];
    return m;
}

void PutText(char* to, size_t size, const char* text) {
    std::memset(to, 0, size);
    std::memcpy(to, text, strnlen(text, size));
}

}  // namespace

CScreenGroupInfo::CScreenGroupInfo() {
    CreatePresetSceneInfoObject();
}

CScreenGroupInfo::~CScreenGroupInfo() = default;

uint32_t CScreenGroupInfo::SetScreenGroupName(const SGroupNamePackage& r) {
    m_name = SGroupNameInfo{};
    m_name.groupNumber = r.bytes[0];
    std::memcpy(m_name.name, r.bytes + 1, sizeof m_name.name);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupEDID(const SGroupEDIDPackage& r) {
    const uint8_t* b = r.bytes;
    m_edid = SGroupEDIDInfo{};
    m_edid.groupNumber = b[0];
    m_edid.frameRate = Le16(b + 3);
    m_edid.width = Le16(b + 5);
    m_edid.height = Le16(b + 7);
    const uint16_t flags = Le16(b + 9);
    m_edid.bitDepth = BitDepthOf(flags);
    m_edid.optionBit8 = Bit(flags, 8) ? 1 : 0;
    m_edid.bOptionBit11 = Bit(flags, 11);
    m_edid.timingMode = Bit(flags, 12) ? 1 : (Bit(flags, 13) ? 2 : 0);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupLogo(const SScreenGroupLogoPackage& r) {
    const uint8_t* b = r.bytes;
    m_logo = SGroupLogoInfo{};
    m_logo.groupNumber = b[0];
    m_logo.bShown = Bit(b[1], 0);
    m_logo.x = Le16(b + 2);
    m_logo.y = Le16(b + 4);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupSubtitle(const SGroupSubtitlePackage& r) {
    const uint8_t* b = r.bytes;
    SGroupSubtitleInfo& s = m_subtitle;
    s = SGroupSubtitleInfo{};
    s.groupNumber = b[0];
    s.bShown = Bit(b[1], 0);
    for (int i = 0; i < 5; ++i) s.area[i] = Le16(b + 2 + 2 * i);
    for (int i = 0; i < 3; ++i) s.bStyle[i] = Bit(b[14], i);
    std::memcpy(s.fontName, b + 15, sizeof s.fontName);
    s.value1 = Le16(b + 79);
    s.value2 = Le16(b + 81);
    s.value3 = Le16(b + 83);
    s.bExtra = Bit(b[85], 0);
    std::memcpy(s.text, b + 90, sizeof s.text);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupColor(const SGroupColorPackage& r) {
    const uint8_t* b = r.bytes;
    SGroupColorInfo& c = m_color;
    // The colour record holds the exact colour and HDR too: all cleared.
    c = SGroupColorInfo{};
    c.groupNumber = b[0];
    c.brightness = Le16(b + 1);
    c.bColorTempOn = Bit(b[3], 0);
    c.bLowBrightOn = Bit(b[3], 1);
    c.colorTemp = Le16(b + 4);
    c.redGain = Le16(b + 6);
    c.greenGain = Le16(b + 8);
    c.blueGain = Le16(b + 10);
    c.tone = Le16(b + 16);
    c.saturation = Le16(b + 18);
    c.brightCompensation = Le16(b + 20);
    c.contrast = Le16(b + 22);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupExactColor(const SGroupExactColorPackage& r) {
    const uint8_t* b = r.bytes;
    SGroupColorInfo& c = m_color;
    c.bExactColorOn = Bit(b[1], 0);
    c.outColorSpaceMode = b[4];
    std::memcpy(c.customColor, b + 5, sizeof c.customColor);
    c.lcpColorMode = b[40];
    std::memcpy(c.lcpMeasured, b + 41, sizeof c.lcpMeasured);
    c.lcbColorMode = b[92];
    c.lcbStandardSpace = b[93];
    c.lcbLuminance = Le16(b + 94);
    std::memcpy(c.lcbMeasured, b + 96, sizeof c.lcbMeasured);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupHdr(const SGroupHdrPackage& r) {
    m_color.hdrMode = r.bytes[1];
    m_color.bHdrDynamicCali = Bit(r.bytes[2], 0);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupOutputSplice(const SGroupSplicePackage& r) {
    const uint8_t* b = r.bytes;
    m_splice = SGroupSpliceInfo{};
    m_splice.groupNumber = b[0];
    m_splice.canvasWidth = Le32(b + 1);
    m_splice.canvasHeight = Le32(b + 5);
    m_splice.outputCount = b[9];
    m_splice.bSplice = Bit(b[10], 0);
    m_splice.spliceCount1 = b[11];
    m_splice.spliceCount2 = b[12];
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupCuttingLineInfo(const SGroupCuttingLinePackage& r) {
    const uint8_t* b = r.bytes;
    m_cuttingLine = SGroupCuttingLineInfo{};
    m_cuttingLine.groupNumber = b[0];
    m_cuttingLine.bShown = Bit(b[1], 0);
    m_cuttingLine.count1 = b[2];
    m_cuttingLine.count2 = b[3];
    for (int i = 0; i < 32; ++i) {
        m_cuttingLine.list1[i] = Le16(b + 8 + 2 * i);
        m_cuttingLine.list2[i] = Le16(b + 72 + 2 * i);
    }
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenStateInfo(const SScreenStateInfoPackage& r) {
    const uint8_t* b = r.bytes;
    m_other.bScreenOn = Bit(b[1], 0);
    m_other.bScreenLocked = Bit(b[2], 0);
    m_other.testMode = b[7];
    m_other.testRed = Le16(b + 8);
    m_other.testGreen = Le16(b + 10);
    m_other.testBlue = Le16(b + 12);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupVideoOutSpiltLineInfo(
    const SVSHGroupVideoOutSpiltLinePackage& r) {
    const uint8_t* b = r.bytes;
    m_splitLine = SGroupSplitLineInfo{};
    m_splitLine.groupNumber = b[0];
    m_splitLine.bShown = Bit(b[1], 0);
    m_splitLine.value1 = b[2];
    m_splitLine.value2 = b[3];
    for (int i = 0; i < 32; ++i) {
        m_splitLine.positions[i] = Le16(b + 8 + 2 * i);
        m_splitLine.positions2[i] = Le16(b + 72 + 2 * i);
    }
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroup3DInfo(const SVSH3DInfoPackage& r) {
    const uint8_t* b = r.bytes;
    m_3d.groupNumber = b[0];
    m_3d.bFlag1 = b[1] != 0;
    m_3d.bFlag2 = b[2] != 0;
    m_3d.value1 = Le32(b + 3);
    m_3d.value2 = b[7];
    m_3d.value3 = Le16(b + 8);
    m_3d.value4 = Le16(b + 10);
    // The model holds 8 entries: a longer list is cut to them.
    m_3d.count = std::min<uint32_t>(b[16], 8);
    for (uint32_t i = 0; i < m_3d.count; ++i) {
        const uint8_t* e = b + 17 + 10 * i;
        m_3d.entries[i] = VideoMarkAt(e);
        m_3d.entries[i].cutID = e[6];
    }
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupBackUp(const SVSHSignalBackUpPackage& r) {
    const uint8_t* b = r.bytes;
    m_signalBackup.groupNumber = b[0];
    m_signalBackup.value = b[1];
    // The model holds 26 entries: a longer list is cut to them.
    m_signalBackup.count = std::min<uint32_t>(b[4], 26);
    for (uint32_t i = 0; i < m_signalBackup.count; ++i)
        m_signalBackup.entries[i] = VideoMarkAt(b + 5 + 6 * i);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupOtherInfo(const SVSHScreenGroupOtherPackage& r) {
    const uint8_t* b = r.bytes;
    m_other.groupNumber = b[0];
    m_other.bFlag2 = Bit(b[4], 2);
    m_other.bFlag1 = b[13] == 1;
    m_other.value1 = Le16(b + 14);
    m_other.value2 = b[28];
    for (int i = 0; i < 7; ++i) m_other.bOption[i] = Bit(b[29], i);
    m_other.value3 = Le32(b + 44);
    m_other.value4 = Le32(b + 48);
    m_other.byte1 = b[52];
    m_other.byte2 = b[53];
    m_other.value5 = float(Le16(b + 60)) / 1000.0f;
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetFilePathInfo(const SVSHGroupFilePathInfoPackage& r) {
    std::memcpy(m_filePath.path1, r.bytes + 8, sizeof m_filePath.path1);
    std::memcpy(m_filePath.path2, r.bytes + 136, sizeof m_filePath.path2);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetPicSendProgress(const SVSHGroupPicSendProgressPackage& r) {
    const uint8_t* b = r.bytes;
    if (b[1] > 1 || b[2] != 0) return RC_OK;
    SGroupPicSendProgress& p = m_picProgress[b[1]];
    p.kind = b[1];
    p.bFlag0 = Bit(b[6], 0);
    p.bFlag1 = Bit(b[6], 1);
    p.progress = b[7];
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupOutputName(const SGroupOutputNamePackage& r) {
    const uint8_t* b = r.bytes;
    std::lock_guard<std::mutex> g(m_outputLock);
    if (b[1] >= m_outputs.size()) return kOutputOutOfRange;
    SGroupOutputInfo& o = *m_outputs[b[1]];
    o.groupNumber = b[0];
    o.outputIndex = b[1];
    std::memcpy(o.name, b + 2, sizeof o.name);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupOutputCoordinate(const SGroupOutputCoordinatePackage& r) {
    const uint8_t* b = r.bytes;
    std::lock_guard<std::mutex> g(m_outputLock);
    if (b[1] >= m_outputs.size()) return kOutputOutOfRange;
    SGroupOutputInfo& o = *m_outputs[b[1]];
    o.coordGroupNumber = b[0];
    o.coordOutputIndex = b[1];
    o.mark = GroupMarkFromWire(b + 2);
    o.x = Le32(b + 8);
    o.y = Le32(b + 12);
    o.width = Le32(b + 16);
    o.height = Le32(b + 20);
    return RC_OK;
}

void CScreenGroupInfo::FillLayer(SLayerInfo& l, const uint8_t* b) {
    l.groupNumber = b[0];
    l.layerIndex = b[1];
    l.mark = GroupMarkFromWire(b + 2);
    for (int i = 0; i < 3; ++i) l.bFlag[i] = Bit(b[8], i);
    l.value1 = b[9];
    l.value2 = Le16(b + 11);
    l.x = Le32(b + 13);
    l.y = Le32(b + 17);
    l.width = Le32(b + 21);
    l.height = Le32(b + 25);
}

uint32_t CScreenGroupInfo::SetScreenGroupLayerInfo(const SGroupLayerPackage& r) {
    const uint32_t rc = InsertLayerInfoToVector(r.bytes[1]);
    if (rc != RC_OK) return rc;
    std::lock_guard<std::mutex> g(m_layerLock);
    FillLayer(*m_layers[r.bytes[1]], r.bytes);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetPresetSceneCount(const SPresetSceneCountPackage& r) {
    const uint8_t* b = r.bytes;
    m_sceneCount.groupNumber = b[0];
    // The list holds 128 numbers: a larger count is cut to them.
    m_sceneCount.count = std::min<uint16_t>(Le16(b + 1), 128);
    for (int i = 0; i < 128; ++i) m_sceneCount.scenes[i] = Le16(b + 3 + 2 * i);
    std::lock_guard<std::mutex> g(m_sceneLock);
    for (auto& s : m_scenes) s->bValid = 0;
    for (int i = 0; i < m_sceneCount.count; ++i) {
        const uint16_t n = m_sceneCount.scenes[i];
        if (n < m_scenes.size()) m_scenes[n]->bValid = 1;
    }
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetScreenGroupSceneName(const SPresetSceneNamePackage& r) {
    const uint16_t index = Le16(r.bytes);
    std::lock_guard<std::mutex> g(m_sceneLock);
    if (index >= m_scenes.size()) return kSceneOutOfRange;
    SSceneInfo& s = *m_scenes[index];
    s.sceneIndex = index;
    std::memcpy(s.name, r.bytes + 6, sizeof s.name);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetSceneCycleInfo(const SVSHSceneCycleContent& r) {
    const uint8_t* b = r.bytes;
    m_sceneCycle.groupNumber = b[0];
    m_sceneCycle.bSceneMode = b[1] == 1;
    m_sceneCycle.bCycleOn = b[2] == 1;
    m_sceneCycle.interval = Le32(b + 3);
    m_sceneCycle.value = Le16(b + 7);
    m_sceneCycle.listCount = Le16(b + 14);
    for (int i = 0; i < 128; ++i) m_sceneCycle.list[i] = Le16(b + 16 + 2 * i);
    return RC_OK;
}

uint32_t CScreenGroupInfo::SetGroupSceneLayer(const SSceneContentPackage& r, int scene) {
    std::lock_guard<std::mutex> g(m_sceneLock);
    if (scene < 0 || size_t(scene) >= m_scenes.size()) return kSceneOutOfRange;
    auto& layers = m_scenes[size_t(scene)]->layers;
    if (r.bytes[1] >= layers.size()) return kSceneLayerOutOfRange;
    FillLayer(*layers[r.bytes[1]], r.bytes);
    return RC_OK;
}

void CScreenGroupInfo::CreatSplicePortObject(int count) {
    std::lock_guard<std::mutex> g(m_outputLock);
    if (count >= 0 && m_outputs.size() == size_t(count)) return;
    m_outputs.clear();
    for (int i = 0; i < count; ++i) m_outputs.emplace_back(new SGroupOutputInfo());
}

uint32_t CScreenGroupInfo::ClearOutputInfoObject() {
    std::lock_guard<std::mutex> g(m_outputLock);
    m_outputs.clear();
    return RC_OK;
}

uint32_t CScreenGroupInfo::ClearLayerInfoObject() {
    std::lock_guard<std::mutex> g(m_layerLock);
    m_layers.clear();
    return RC_OK;
}

uint32_t CScreenGroupInfo::ClearPresetSceneInfoObject() {
    std::lock_guard<std::mutex> g(m_sceneLock);
    m_scenes.clear();
    return RC_OK;
}

uint32_t CScreenGroupInfo::InsertLayerInfoToVector(int index) {
    std::lock_guard<std::mutex> g(m_layerLock);
    const int n = int(m_layers.size());
    if (index < 0 || index > n) return kLayerOutOfRange;
    if (index == n) m_layers.emplace_back(new SLayerInfo());
    return RC_OK;
}

void CScreenGroupInfo::ChangeLayerOrder(int index, int kind) {
    std::lock_guard<std::mutex> g(m_layerLock);
    const int n = int(m_layers.size());
    if (index < 0 || index >= n || !m_layers[size_t(index)]) return;
    switch (kind) {
        case 1:
        case 2: {
            std::unique_ptr<SLayerInfo> taken = std::move(m_layers[size_t(index)]);
            m_layers.erase(m_layers.begin() + index);
            if (kind == 1)
                m_layers.push_back(std::move(taken));
            else
                m_layers.insert(m_layers.begin(), std::move(taken));
            break;
        }
        case 3:
            if (index >= n - 1) return;
            std::swap(m_layers[size_t(index)], m_layers[size_t(index) + 1]);
            break;
        case 4:
            if (index < 1) return;
            std::swap(m_layers[size_t(index)], m_layers[size_t(index) - 1]);
            break;
        default:
            return;
    }
    for (size_t i = 0; i < m_layers.size(); ++i) m_layers[i]->layerIndex = uint32_t(i);
}

void CScreenGroupInfo::LayerSortUp() {
    std::lock_guard<std::mutex> g(m_layerLock);
    for (size_t i = 0; i < m_layers.size(); ++i) m_layers[i]->layerIndex = uint32_t(i);
}

void CScreenGroupInfo::CreatePresetSceneInfoObject() {
    std::lock_guard<std::mutex> g(m_sceneLock);
    for (int i = 0; i < kScenes; ++i) m_scenes.emplace_back(new SSceneInfo());
}

uint32_t CScreenGroupInfo::CreateSceneLayerObject(int scene, int count) {
    std::lock_guard<std::mutex> g(m_sceneLock);
    if (scene < 0 || size_t(scene) >= m_scenes.size()) return kSceneOutOfRange;
    auto& layers = m_scenes[size_t(scene)]->layers;
    layers.clear();
    for (int i = 0; i < count; ++i) layers.emplace_back(new SLayerInfo());
    return RC_OK;
}

void CScreenGroupInfo::ClearSceneLayerObject(int scene) {
    std::lock_guard<std::mutex> g(m_sceneLock);
    if (scene < 0 || size_t(scene) >= m_scenes.size()) return;
    m_scenes[size_t(scene)]->layers.clear();
}

const SLayerInfo* CScreenGroupInfo::GetLayerInfo(int i) const {
    if (i < 0 || size_t(i) >= m_layers.size()) return nullptr;
    return m_layers[size_t(i)].get();
}

const SGroupOutputInfo* CScreenGroupInfo::GetOutputNameInfo(int i) const {
    if (i < 0 || size_t(i) >= m_outputs.size()) return nullptr;
    return m_outputs[size_t(i)].get();
}

SGroupOutputCoordinate CScreenGroupInfo::GetOutputCoordinate(int i, bool* found) const {
    SGroupOutputCoordinate c{};
    const SGroupOutputInfo* o = GetOutputNameInfo(i);
    if (found) *found = o != nullptr;
    if (!o) return c;
    c.groupNumber = o->coordGroupNumber;
    c.outputIndex = o->coordOutputIndex;
    c.mark = o->mark;
    c.x = o->x;
    c.y = o->y;
    c.width = o->width;
    c.height = o->height;
    return c;
}

const SSceneInfo* CScreenGroupInfo::GetSceneNameInfo(int i) const {
    if (i < 0 || size_t(i) >= m_scenes.size()) return nullptr;
    return m_scenes[size_t(i)].get();
}

const SGroupCuttingLineInfo* CScreenGroupInfo::GetSCuttingLineInfo(int i) const {
    const SSceneInfo* s = GetSceneNameInfo(i);
    return s ? &s->cuttingLine : nullptr;
}

const SGroupColorInfo* CScreenGroupInfo::GetColorInfo(int i) const {
    const SSceneInfo* s = GetSceneNameInfo(i);
    return s ? &s->color : nullptr;
}

int CScreenGroupInfo::GetSceneLayerCount(int i) const {
    const SSceneInfo* s = GetSceneNameInfo(i);
    return s ? int(s->layers.size()) : -1;
}

const SLayerInfo* CScreenGroupInfo::GetSceneLayerInfo(int i, int j) const {
    const SSceneInfo* s = GetSceneNameInfo(i);
    if (!s || j < 0 || size_t(j) >= s->layers.size()) return nullptr;
    return s->layers[size_t(j)].get();
}

bool CScreenGroupInfo::IsEffectiveScene(int i) const {
    const SSceneInfo* s = GetSceneNameInfo(i);
    return s && s->bValid != 0;
}

bool CScreenGroupInfo::IsPresetColorBright(int i) const {
    const SSceneInfo* s = GetSceneNameInfo(i);
    return s && s->bColorBright != 0;
}

void CScreenGroupInfo::SimulativeScreenGroupInfo_Initialize() {
    m_groupNumber = 0;
    m_name = SGroupNameInfo{};
    // Names and fonts are GBK, as a processor sends them: "模拟分组1".
    PutText(m_name.name, sizeof m_name.name,
            "\xC4\xA3\xC4\xE2\xB7\xD6\xD7\xE9"
            "1");

    m_edid = SGroupEDIDInfo{};
    m_edid.frameRate = 6000;
    m_edid.width = 1920;
    m_edid.height = 1080;
    m_edid.timingMode = 1;

    m_logo = SGroupLogoInfo{};
    m_subtitle = SGroupSubtitleInfo{};
    m_subtitle.bShown = true;
    for (bool& s : m_subtitle.bStyle) s = true;
    PutText(m_subtitle.fontName, sizeof m_subtitle.fontName, "\xBA\xDA\xCC\xE5");  // "黑体"
    m_subtitle.value1 = 32;
    m_subtitle.value2 = 0xFFFF;
    m_subtitle.value3 = 0;
    m_subtitle.bExtra = true;
    PutText(m_subtitle.text, sizeof m_subtitle.text, "Welcome to use!");

    m_color = SGroupColorInfo{};
    m_color.brightness = 10000;
    m_color.bColorTempOn = true;
    m_color.colorTemp = 6500;
    m_color.redGain = m_color.greenGain = m_color.blueGain = 10000;
    m_color.saturation = 20000;
    m_color.contrast = 20000;

    m_splice = SGroupSpliceInfo{};
    m_splice.canvasWidth = 3840;
    m_splice.canvasHeight = 2160;
    m_splice.outputCount = 4;
    m_splice.bSplice = true;
    m_splice.spliceCount1 = 2;
    m_splice.spliceCount2 = 2;

    m_cuttingLine = SGroupCuttingLineInfo{};
    m_cuttingLine.bShown = true;
    m_cuttingLine.count1 = 1;
    m_cuttingLine.count2 = 1;
    m_cuttingLine.list1[0] = 1920;
    m_cuttingLine.list2[0] = 1080;

    m_other = SGroupOtherInfo{};
    m_other.testRed = m_other.testGreen = m_other.testBlue = 10000;

    CreatSplicePortObject(int(m_splice.outputCount));
    {
        std::lock_guard<std::mutex> g(m_outputLock);
        for (size_t i = 0; i < m_outputs.size(); ++i) {
            SGroupOutputInfo& o = *m_outputs[i];
            o = SGroupOutputInfo{};
            o.outputIndex = uint32_t(i);
            std::snprintf(o.name, sizeof o.name, "OUTPUT %d", int(i));
            o.coordOutputIndex = uint32_t(i);
            o.mark.boardType = o.mark.boardIndex = o.mark.sourceType = 255;
            o.mark.slotNum = o.mark.sourceIndex = 0xFFFFFFFFu;
            o.x = (i == 1 || i == 3) ? 1920 : 0;
            o.y = (i == 2 || i == 3) ? 1080 : 0;
            o.width = 1920;
            o.height = 1080;
        }
    }

    m_demoLayerCount = 2;
    std::lock_guard<std::mutex> g(m_layerLock);
    m_layers.clear();
    for (uint32_t j = 0; j < m_demoLayerCount; ++j) {
        std::unique_ptr<SLayerInfo> l(new SLayerInfo());
        l->layerIndex = j;
        l->mark.boardType = 16;
        l->mark.boardIndex = j;
        l->mark.sourceType = 16;
        l->mark.slotNum = 3;
        l->mark.sourceIndex = j;
        l->bFlag[0] = true;
        l->bFlag[2] = true;
        l->x = l->origX = 1920 * j;
        l->width = l->origWidth = 1920;
        l->height = l->origHeight = 1080;
        m_layers.push_back(std::move(l));
    }
}
