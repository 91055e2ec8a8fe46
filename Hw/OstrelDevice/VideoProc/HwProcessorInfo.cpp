#include "HwProcessorInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ResultCode.h"

using ProcessorVWire::Le16;

namespace {

constexpr uint32_t kGroupMissing = 0xE0830258u;

const char* TypeName(uint32_t type) {
    switch (type) {
        case 0x20002:
            return "Yarrowin";
        case 0x20003:
        case 0x20004:
            return "Xantrel";
        case 0x20005:
            return "Valdorin";
        case 0x20009:
            return "Ulvestra";
        case 0x2000A:
            return "Rostavel Pro";
        case 0x2000B:
            return "Trevassin";
        case 0x20013:
            return "Quarrin";
        case 0x20017:
            return "Yallorin";
        case 0x2001C:
            return "LorvennePro";
        case 0x2001D:
            return "Nestrovan";
        case 0x2001E:
            return "Lammerin";
        case 0x2001F:
            return "Umbrevan";
        default:
            return "Unknow Type";
    }
}

bool SameEntry(const SBoardProtocolIndex& a, const SBoardProtocolIndex& b) {
    return a.boardClass == b.boardClass && a.slotNum == b.slotNum && a.boardType == b.boardType &&
           a.boardIndex == b.boardIndex && a.bValid == b.bValid;
}

}  // namespace

CHwProcessorInfo::CHwProcessorInfo() {
    m_regularInfo.m_nID = 0xFFFFFFFFu;
    m_regularInfo.m_status = 0;
    m_regularInfo.m_bSimulate = 0;
}

CHwProcessorInfo::~CHwProcessorInfo() {
    m_screenGroupIndexInfo = SScreenGroupIndexInfo();
    m_mapBoard.clear();
    m_mapScreenGroup.clear();
}

// ---------------------------------------------------------------- boards

void CHwProcessorInfo::SetBoardProtocolMark(const SBoardCountPackage* records, int count) {
    if (!records || count > kMaxSlotList) return;
    std::vector<SBoardProtocolIndex> list;
    for (int i = 0; i < count; ++i) {
        const uint8_t* b = records[i].bytes;
        SBoardProtocolIndex e;
        e.boardClass = enumBoardClass(b[0]);
        e.bValid = (b[1] & 1) != 0;
        e.slotNum = Le16(b + 2);
        e.boardType = b[4];
        e.boardIndex = b[5];
        list.push_back(e);
    }
    m_bBoardCountChanged = false;
    std::lock_guard<std::mutex> g(m_mutexBoardIndex);
    if (list.size() == m_vecBoardProtocolIndex.size()) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (SameEntry(list[i], m_vecBoardProtocolIndex[i])) continue;
            m_vecBoardProtocolIndex[i] = list[i];
            m_bBoardCountChanged = true;
        }
        return;
    }
    m_bBoardCountChanged = true;
    m_vecBoardProtocolIndex = list;
}

void CHwProcessorInfo::ClearBoardCountMarkInfo() {
    std::lock_guard<std::mutex> g(m_mutexBoardIndex);
    m_vecBoardProtocolIndex.clear();
}

void CHwProcessorInfo::CreatBoardInfoObjectEx() {
    if (m_vecBoardProtocolIndex.empty()) {
        m_mapBoard.clear();
        return;
    }
    if (m_bBoardCountChanged && !m_mapBoard.empty()) m_mapBoard.clear();
    uint32_t counters[6] = {};
    for (const SBoardProtocolIndex& e : m_vecBoardProtocolIndex) {
        if (!IsBoardClassBuilt(e.boardClass)) continue;
        SBoardMark mark;
        mark.boardClass = e.boardClass;
        mark.boardType = e.boardType;
        mark.boardIndex = e.boardIndex;
        mark.bValid = e.bValid;
        mark.slotNum = e.slotNum;
        mark.classIndex = counters[e.boardClass]++;
        CreateBoardInfoObject(mark);
    }
}

CBoardInfo* CHwProcessorInfo::CreateBoardInfoObject(const SBoardMark& mark) {
    auto it = m_mapBoard.find(int(mark.slotNum));
    if (it != m_mapBoard.end() && it->second) {
        const SBoardMark& held = it->second->GetBoardMark();
        if (held.boardClass != mark.boardClass || held.boardType != mark.boardType ||
            held.boardIndex != mark.boardIndex || held.bValid != mark.bValid)
            it->second->ClearBoardInfo();
        it->second->SetBoardMark(mark);
        return it->second.get();
    }
    auto& slot = m_mapBoard[int(mark.slotNum)];
    slot.reset(new CBoardInfo(mark));
    return slot.get();
}

bool CHwProcessorInfo::IsExistBoardInfoObject(int slot) const {
    return Board(slot) != nullptr;
}

const CBoardInfo* CHwProcessorInfo::Board(int slot) const {
    auto it = m_mapBoard.find(slot);
    return it == m_mapBoard.end() ? nullptr : it->second.get();
}

CBoardInfo* CHwProcessorInfo::GetBoardInfo(int slot) const {
    return const_cast<CBoardInfo*>(Board(slot));
}

const SBoardMark* CHwProcessorInfo::GetBoardMark(int slot) const {
    const CBoardInfo* b = Board(slot);
    return b ? &b->GetBoardMark() : nullptr;
}

void CHwProcessorInfo::ClearBoardInfoObject() {
    m_mapBoard.clear();
}

void CHwProcessorInfo::ClearAllObject() {
    ClearScreenGroupObject();
    ClearBoardInfoObject();
}

uint32_t CHwProcessorInfo::CreateFeedstageInfoObject(const SFeedstageCountPackage& record) {
    uint32_t rc = RC_OK;
    for (auto& e : m_mapBoard) {
        const SBoardMark& m = e.second->GetBoardMark();
        if (!m.bValid || m.boardType != record.BoardType()) continue;
        rc = e.second->CreateFeedstageObject(record);
    }
    return rc;
}

void CHwProcessorInfo::ClearVersionInfoAllObject() {
    for (auto& e : m_mapBoard) {
        e.second->GetVersionInfo()->ClearARMVersionInfoObject();
        e.second->GetVersionInfo()->ClearFPGAVersionInfoObject();
    }
}

bool CHwProcessorInfo::ClearVersionBySlotNum(int slot) {
    CBoardInfo* b = GetBoardInfo(slot);
    if (!b) return false;
    b->GetVersionInfo()->ClearARMVersionInfoObject();
    b->GetVersionInfo()->ClearFPGAVersionInfoObject();
    return true;
}

// ---------------------------------------------------------- slot queries

bool CHwProcessorInfo::IsEffectiveBoard(int slot) const {
    for (const auto& e : m_vecBoardProtocolIndex)
        if (int(e.slotNum) == slot) return e.bValid;
    return false;
}

uint32_t CHwProcessorInfo::GetBoardMarkBySlotNum(int slot,
                                                 SBoardProtocolCoordinate& coordinate) const {
    for (const auto& e : m_vecBoardProtocolIndex) {
        if (int(e.slotNum) != slot) continue;
        coordinate.slotNum = static_cast<uint16_t>(slot);
        coordinate.boardType = static_cast<uint8_t>(e.boardType);
        coordinate.boardIndex = static_cast<uint8_t>(e.boardIndex);
        return RC_OK;
    }
    return 0xE0810120u;
}

void CHwProcessorInfo::GetVaildBoardMark(std::vector<SBoardProtocolIndex>& out,
                                         enumBoardClass boardClass) const {
    for (const auto& e : m_vecBoardProtocolIndex) {
        if (!e.bValid) continue;
        const bool match = boardClass == enBoardClassAll ? e.boardClass != 0
                           : boardClass == enBoardClassOutput || boardClass == enBoardClassInput
                               ? e.boardClass == boardClass
                               : false;
        if (match) out.push_back(e);
    }
}

uint32_t CHwProcessorInfo::GetBoardSlotNumIndex(int* slots, int* count, int boardClass) const {
    if (!slots || !count) return RC_BAD_ARGUMENT;
    int n = 0;
    for (const auto& e : m_mapBoard) {
        if (n >= kMaxReportedSlots) break;
        const SBoardMark& m = e.second->GetBoardMark();
        if (!m.bValid) continue;
        const bool match = boardClass == enBoardClassAll ||
                           (boardClass >= 1 && boardClass <= 5 && m.boardClass == boardClass);
        if (match) slots[n++] = e.first;
    }
    *count = n;
    return RC_OK;
}

uint32_t CHwProcessorInfo::GetSupportSlotIndexAndCount(int* slots, int* count) const {
    if (!slots || !count) return RC_BAD_ARGUMENT;
    *count = int(m_vecBoardProtocolIndex.size());
    for (size_t i = 0; i < m_vecBoardProtocolIndex.size(); ++i)
        slots[i] = int(m_vecBoardProtocolIndex[i].slotNum);
    return RC_OK;
}

void CHwProcessorInfo::GetAllBoardSlotNumInfo(std::vector<SBoardProtocolIndex>& out) const {
    out = m_vecBoardProtocolIndex;
}

// -------------------------------------------------------- per-slot reads

int CHwProcessorInfo::GetBoardVideoCount(int slot) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetBoardVideoCount() : 0;
}

int CHwProcessorInfo::GetChipCount(int slot) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetChipCount() : 0;
}

const SChipInfo* CHwProcessorInfo::GetChipInfo(int slot, int index) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetChipInfo(index) : nullptr;
}

int CHwProcessorInfo::GetFPGAVersionCount(int slot) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetVersionInfo()->GetFPGAVersionCount() : 0;
}

const SVersionInfo* CHwProcessorInfo::GetFPGAVersionInfo(int slot, int index) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetVersionInfo()->GetFPGAVersionInfo(index) : nullptr;
}

int CHwProcessorInfo::GetARMVersionCount(int slot) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetVersionInfo()->GetARMVersionCount() : 0;
}

const SVersionInfo* CHwProcessorInfo::GetARMVersionInfo(int slot, int index) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetVersionInfo()->GetARMVersionInfo(index) : nullptr;
}

#define FENX_INPUT_GETTER(Getter, Type)                           \
    const Type* CHwProcessorInfo::Getter(int slot, int i) const { \
        const CBoardInfo* b = Board(slot);                        \
        return b ? b->GetInputVideoInfo()->Getter(i) : nullptr;   \
    }
FENX_INPUT_GETTER(GetInputVideoSignalInfo, SInputVideoSignalInfo)
FENX_INPUT_GETTER(GetInputVideoClipInfo, SInputVideoClipInfo)
FENX_INPUT_GETTER(GetInputVideoEDIDInfo, SInputVideoEDIDInfo)
FENX_INPUT_GETTER(GetInputVideoSubtitleInfo, SInputVideoSubtitleInfo)
FENX_INPUT_GETTER(GetInputVideoLogoInfo, SInputVideoLogoInfo)
FENX_INPUT_GETTER(GetInputVideoColorInfo, SInputVideoColorInfo)
FENX_INPUT_GETTER(GetInputVideoBalancedInfo, SInputVideoBalancedInfo)
FENX_INPUT_GETTER(GetInputVideo14WayColorInfo, SInputVideo14WayColorInfo)
FENX_INPUT_GETTER(GetInputVideoColorCurveInfo, SInputVideoColorCurveInfo)
FENX_INPUT_GETTER(GetInputVideo3DLUTInfo, SInputVideo3DLUTInfo)
#undef FENX_INPUT_GETTER

const SInputVideoNameInfo* CHwProcessorInfo::GetInputVideoName(int slot, int i) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetInputVideoInfo()->GetInputVideoNameInfo(i) : nullptr;
}

const sVideoMark* CHwProcessorInfo::GetInputVideoProtocolIndex(int slot, int i) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetInputVideoInfo()->GetInputFeedstageProtocolIndex(i) : nullptr;
}

const sVideoMark* CHwProcessorInfo::GetOutputVideoProtocolIndex(int slot, int i) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetOutputVideoInfo()->GetOutputVideoProtocolIndex(i) : nullptr;
}

const SOutputVideoSignal* CHwProcessorInfo::GetOutputVideoSignalInfo(int slot, int i) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetOutputVideoInfo()->GetOutputVideoSignalInfo(i) : nullptr;
}

const SOutputVideoName* CHwProcessorInfo::GetOutputVideoNameInfo(int slot, int i) const {
    const CBoardInfo* b = Board(slot);
    return b ? b->GetOutputVideoInfo()->GetOutputVideoNameInfo(i) : nullptr;
}

// ------------------------------------------------- ports by absolute index

const SNetPortInfo* CHwProcessorInfo::GetNetPortInfoByAbsPortIndex(int absIndex) const {
    const SVRegularBasicInfo& basic = m_regularInfo.GetBasicInfo();
    const bool special = basic.processorType == 0x20017 || basic.processorType == 0x2001C;
    for (const auto& e : m_mapBoard) {
        const uint32_t t = e.second->GetBoardMark().boardType;
        if (!((t >= 128 && t <= 136) || t == 138 || t == 139)) continue;
        if (special && basic.modelFlag && t == 129) continue;
        if (special && !basic.modelFlag && t == 128 && absIndex < 10) continue;
        if (const SNetPortInfo* p =
                e.second->GetOutputNetPortInfo()->GetNetPortInfoByabsIndex(absIndex))
            return p;
    }
    return nullptr;
}

const SFiberPortInfo* CHwProcessorInfo::GetFiberPortInfoByAbsFirberIndex(int absIndex) const {
    for (const auto& e : m_mapBoard) {
        const uint32_t t = e.second->GetBoardMark().boardType;
        if (t != 128 && t != 130 && t != 134 && t != 135) continue;
        if (const SFiberPortInfo* f =
                e.second->GetOutputNetPortInfo()->GetNetFiberInfoByabsIndex(absIndex))
            return f;
    }
    return nullptr;
}

COutputNetPortInfo* CHwProcessorInfo::GetOutputNetPortInfoByAbsIndex(int absIndex) const {
    for (const auto& e : m_mapBoard) {
        const uint32_t t = e.second->GetBoardMark().boardType;
        if (t < 128 || t > 136) continue;
        COutputNetPortInfo* ports = e.second->GetOutputNetPortInfo();
        if (ports->GetNetPortInfoByabsIndex(absIndex)) return ports;
    }
    return nullptr;
}

bool CHwProcessorInfo::IsPortCnntRcv(int absIndex) const {
    const SNetPortInfo* p = GetNetPortInfoByAbsPortIndex(absIndex);
    return p && p->bCnntRcv;
}

// ------------------------------------------------------ name, port load

std::string CHwProcessorInfo::GetTypeNameAndMainVersion() const {
    const SVRegularBasicInfo& b = m_regularInfo.GetBasicInfo();
    char version[32];
    std::snprintf(version, sizeof version, " %d.%2d", b.versionMajor, b.versionMinor);
    return std::string(TypeName(b.processorType)) + version;
}

double CHwProcessorInfo::GetPortUsePercent(const SRect& area) const {
    const int32_t width = int32_t(area.right - area.left);
    const int32_t height = int32_t(area.bottom - area.top);
    if (width == 0 || height == 0) return 0.0;
    const SVRegularBasicInfo& basic = m_regularInfo.GetBasicInfo();
    double m = 1.0;
    if (basic.portSpeed == 1) m = 5.0;
    if (basic.portSpeed == 2) m = 2.5;
    if (basic.portSpeed == 3) m = 10.0;
    const double rows = double(int64_t(height) << (basic.IsRowDouble() ? 1 : 0));
    const double pixels = m * 1280.0 * 512.0 / width;
    const int64_t bytesPerRow =
        1542LL * (width / 497) + (width % 497 == 0 ? 0 : 3LL * (width % 497) + 51) + 16;
    const double bandwidth =
        m * 1000.0 * 1000.0 * 1000.0 * 99.0 / 100.0 / 60.0 * 0.125 / double(bytesPerRow);
    return rows / std::min(pixels, bandwidth);
}

// --------------------------------------------------------- screen groups

bool CHwProcessorInfo::IsGroupVaildCountChange(const SScreenGroupIndexInfo& info) const {
    if (info.count != m_screenGroupIndexInfo.count) return true;
    if (info.count <= 0) return false;
    const size_t n = size_t(info.count);
    if (info.groupIndexes.size() < n || m_screenGroupIndexInfo.groupIndexes.size() < n) return true;
    return !std::equal(info.groupIndexes.begin(), info.groupIndexes.begin() + long(n),
                       m_screenGroupIndexInfo.groupIndexes.begin());
}

uint32_t CHwProcessorInfo::SetScreenGroupCountInfo(const SScreenGroupIndexInfo& info) {
    if (!info.hasArray) return RC_BAD_ARGUMENT;
    if (IsGroupVaildCountChange(info)) m_bGroupCountChanged = true;
    m_screenGroupIndexInfo = info;
    // Never more indexes than the count names, and never fewer.
    m_screenGroupIndexInfo.groupIndexes.resize(size_t(std::max(info.count, 0)), 0);
    if (m_bGroupCountChanged) {
        ClearScreenGroupObject();
        CreateScreenGroupInfoObject();
    }
    return RC_OK;
}

uint32_t CHwProcessorInfo::CreateScreenGroupInfoObject() {
    if (!m_screenGroupIndexInfo.hasArray) return 0xE0830249u;
    for (uint8_t index : m_screenGroupIndexInfo.groupIndexes) {
        std::lock_guard<std::mutex> g(m_mutexScreenGroup);
        m_mapScreenGroup[index].reset(new CScreenGroupInfo());
    }
    return RC_OK;
}

void CHwProcessorInfo::ClearScreenGroupObject() {
    if (m_mapScreenGroup.empty()) return;
    {
        std::lock_guard<std::mutex> g(m_mutexScreenGroup);
        m_mapScreenGroup.clear();
    }
    m_bGroupCountChanged = false;
}

bool CHwProcessorInfo::IsExistGroupMap(int group) const {
    auto it = m_mapScreenGroup.find(group);
    return it != m_mapScreenGroup.end() && it->second;
}

CScreenGroupInfo* CHwProcessorInfo::GetGroupInfo(int group) const {
    auto it = m_mapScreenGroup.find(group);
    return it == m_mapScreenGroup.end() ? nullptr : it->second.get();
}

void CHwProcessorInfo::GetAllGroupInfo(std::vector<int>& out) const {
    out.clear();
    for (const auto& e : m_mapScreenGroup) out.push_back(e.first);
}

uint32_t CHwProcessorInfo::ClearScreenGroupOutputInfoObject(unsigned char group) {
    CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->ClearOutputInfoObject() : 0xE0830244u;
}

uint32_t CHwProcessorInfo::ClearScreenGroupLayerInfoObject(unsigned char group) {
    CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->ClearLayerInfoObject() : 0xE0830244u;
}

uint32_t CHwProcessorInfo::ClearScreenGroupSceneInfoObject(unsigned char group) {
    CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->ClearPresetSceneInfoObject() : 0xE0830244u;
}

#define FENX_GROUP_RECORD(Getter, Type, Accessor)           \
    const Type* CHwProcessorInfo::Getter(int group) const { \
        const CScreenGroupInfo* g = GetGroupInfo(group);    \
        return g ? &g->Accessor() : nullptr;                \
    }
FENX_GROUP_RECORD(GetScreenGroupNameInfo, SGroupNameInfo, Name)
FENX_GROUP_RECORD(GetScreenGroupEDIDInfo, SGroupEDIDInfo, EDID)
FENX_GROUP_RECORD(GetScreenGroupLogoInfo, SGroupLogoInfo, Logo)
FENX_GROUP_RECORD(GetScreenGroupSubtitleInfo, SGroupSubtitleInfo, Subtitle)
FENX_GROUP_RECORD(GetScreenGroupColorInfo, SGroupColorInfo, Color)
FENX_GROUP_RECORD(GetScreenGroupOutputSpliceInfo, SGroupSpliceInfo, Splice)
FENX_GROUP_RECORD(GetScreenGroupSplitLineInfo, SGroupCuttingLineInfo, CuttingLine)
FENX_GROUP_RECORD(GetScreenGroupVideoOutSplitLineInfo, SGroupSplitLineInfo, SplitLine)
FENX_GROUP_RECORD(GetSceneCountInfo, SGroupSceneCountInfo, SceneCount)
FENX_GROUP_RECORD(GetSceneCycleInfo, SGroupSceneCycleInfo, SceneCycle)
FENX_GROUP_RECORD(GetScreenGroupSignalBackUpInfo, SGroupSignalBackUpInfo, SignalBackup)
FENX_GROUP_RECORD(GetScreenGroup3DInfo, SGroup3DInfo, ThreeD)
FENX_GROUP_RECORD(GetScreenStateInfo, SGroupOtherInfo, Other)
#undef FENX_GROUP_RECORD

int32_t CHwProcessorInfo::GetScreenGroupLayerCount(int group) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetLayerCount() : int32_t(kGroupMissing);
}

int32_t CHwProcessorInfo::GetScreenGroupOutputCount(int group) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetOutputCount() : int32_t(kGroupMissing);
}

int32_t CHwProcessorInfo::GetScreenGroupSceneCount(int group) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetSceneCount() : int32_t(kGroupMissing);
}

const SLayerInfo* CHwProcessorInfo::GetScreenGroupLayerInfo(int group, int layer) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetLayerInfo(layer) : nullptr;
}

const SGroupOutputInfo* CHwProcessorInfo::GetScreenGroupOutputNameInfo(int group,
                                                                       int output) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetOutputNameInfo(output) : nullptr;
}

bool CHwProcessorInfo::GetScreenGroupOutputCoordinateInfo(int group, int output,
                                                          SGroupOutputCoordinate& out) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    if (!g) return false;
    bool found = false;
    const SGroupOutputCoordinate c = g->GetOutputCoordinate(output, &found);
    if (found) out = c;
    return found;
}

bool CHwProcessorInfo::IsEffectiveScene(int group, int scene) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g && g->IsEffectiveScene(scene);
}

bool CHwProcessorInfo::IsScenePresetColorBright(int group, int scene) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g && g->IsPresetColorBright(scene);
}

const SSceneInfo* CHwProcessorInfo::GetScreenGroupSceneNameInfo(int group, int scene) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetSceneNameInfo(scene) : nullptr;
}

const SGroupCuttingLineInfo* CHwProcessorInfo::GetScreenGroupSceneCuttingLineInfo(int group,
                                                                                  int scene) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetSCuttingLineInfo(scene) : nullptr;
}

const SGroupColorInfo* CHwProcessorInfo::GetScreenGroupSceneColorInfo(int group, int scene) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetColorInfo(scene) : nullptr;
}

int32_t CHwProcessorInfo::GetScreenGroupSceneLayerCount(int group, int scene) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetSceneLayerCount(scene) : int32_t(kGroupMissing);
}

const SLayerInfo* CHwProcessorInfo::GetScreenGroupSceneLayerInfo(int group, int scene,
                                                                 int layer) const {
    const CScreenGroupInfo* g = GetGroupInfo(group);
    return g ? g->GetSceneLayerInfo(scene, layer) : nullptr;
}

// ------------------------------------------------------------------ demo

uint32_t CHwProcessorInfo::DemoDevice_Init(int id, int type) {
    m_regularInfo.DemoDeviceInfo_Init(id, type);
    struct SRow {
        enumBoardClass boardClass;
        uint32_t type;
        uint32_t index;
    };
    std::vector<SRow> rows = {{enBoardClass1, 240, 0},    {enBoardClass2, 241, 0},
                              {enBoardClass3, 248, 0},    {enBoardClassInput, 16, 0},
                              {enBoardClassInput, 17, 0}, {enBoardClassInput, 16, 1},
                              {enBoardClassInput, 17, 1}};
    if (type == 0x20002 || type == 0x20003)
        for (uint32_t i = 0; i < 4; ++i)
            rows.push_back({enBoardClassOutput, type == 0x20002 ? 128u : 130u, i});
    std::lock_guard<std::mutex> g(m_mutexBoardIndex);
    m_vecBoardProtocolIndex.clear();
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        SBoardProtocolIndex e;
        e.boardClass = rows[slot].boardClass;
        e.boardType = rows[slot].type;
        e.boardIndex = rows[slot].index;
        e.bValid = true;
        e.slotNum = uint32_t(slot);
        m_vecBoardProtocolIndex.push_back(e);
    }
    m_bBoardCountChanged = true;
    CreatBoardInfoObjectEx();
    for (auto& e : m_mapBoard) e.second->SimulativeInfo_Initialize();
    m_screenGroupIndexInfo = SScreenGroupIndexInfo();
    m_screenGroupIndexInfo.count = 1;
    m_screenGroupIndexInfo.currentGroupIndex = 0;
    m_screenGroupIndexInfo.groupIndexes = {0};
    m_screenGroupIndexInfo.hasArray = true;
    m_mapScreenGroup.clear();
    CreateScreenGroupInfoObject();
    {
        std::lock_guard<std::mutex> lock(m_mutexScreenGroup);
        m_mapScreenGroup[0]->SimulativeScreenGroupInfo_Initialize();
    }
    return RC_OK;
}

// ---------------------------------------------------------- demo settings

namespace {
// The slot or group names no object of the model.
constexpr uint32_t kNoObject = 0xE0830258u;
}  // namespace

uint32_t CHwProcessorInfo::SetDemoDeviceInfo(int opCode, const char* record, bool flag) {
    if (!record) return RC_BAD_ARGUMENT;
    const uint8_t* r = reinterpret_cast<const uint8_t*>(record);
    switch (opCode) {
        case 0x54:
            m_otherInfo.SetRealMapping(r[4] != 0);
            break;
        case 0x55:
            m_otherInfo.SetVideoAbnormalCloseOut(r[0] != 0);
            break;
        case 0x5C:
            m_otherInfo.SetVideoBitWidth(r[0]);
            break;
        default:
            m_regularInfo.SetDemoSetting(opCode, r, flag);
            break;
    }
    return RC_OK;
}

uint32_t CHwProcessorInfo::SetDemoDeviceInputBoardInfo(int opCode, int slot, const char* record) {
    CBoardInfo* b = GetBoardInfo(slot);
    if (!b) return kNoObject;
    b->GetInputVideoInfo()->SetSimulativeInfo(opCode, record);
    return RC_OK;
}

uint32_t CHwProcessorInfo::SetDemoDeviceOutputBoardInfo(int opCode, int slot, const char* record) {
    CBoardInfo* b = GetBoardInfo(slot);
    if (!b) return kNoObject;
    b->GetOutputVideoInfo()->SetSimulativeInfo(opCode, record);
    return RC_OK;
}

uint32_t CHwProcessorInfo::SetDemoDeviceOutputNetPortInfo(int opCode, int absPort,
                                                          const char* record) {
    COutputNetPortInfo* ports = GetOutputNetPortInfoByAbsIndex(absPort);
    if (!ports) return RC_BAD_ARGUMENT;
    ports->SetSimulativeInfo(opCode, record);
    return RC_OK;
}

uint32_t CHwProcessorInfo::SetDemoDeviceOutputMultiNetPortInfo(
    int opCode, const SVMultiPortControlArea& record) {
    if (record.count <= 0) return RC_NULL_OUTPUT;
    const int n = std::min(record.count, kVMaxControlAreas);
    for (int i = 0; i < n; ++i) {
        const SVPortControlArea& area = record.entries[i];
        const uint32_t rc = SetDemoDeviceOutputNetPortInfo(opCode, area.portIndex,
                                                           reinterpret_cast<const char*>(&area));
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

uint32_t CHwProcessorInfo::SetDemoDeviceGroupInfo(int opCode, int group, const char* record) {
    if (!record) return RC_BAD_ARGUMENT;
    if (!GetGroupInfo(group)) return kNoObject;
    if (opCode == 0x1072) {
        std::lock_guard<std::mutex> g(m_mutexScreenGroup);
        m_screenGroupIndexInfo.currentGroupIndex =
            int32_t(ProcessorVWire::Le32(reinterpret_cast<const uint8_t*>(record)));
        return RC_OK;
    }
    CScreenGroupInfo* info = GetGroupInfo(group);
    if (opCode == 0x1020) {
        SVSetInputLayerFeedstage r;
        std::memcpy(static_cast<void*>(&r), record, sizeof r);
        const int32_t slot = r.slotNum;
        const int32_t input = r.videoIndex;
        static const sVideoMark kNoMark{};
        const sVideoMark* mark = &kNoMark;  // a negative source: no mark
        if (slot >= 0 && input >= 0) {
            if (!GetBoardInfo(slot)) return kNoObject;
            mark = GetInputVideoProtocolIndex(slot, input);
            if (!mark) return RC_BAD_ARGUMENT;
        }
        std::lock_guard<std::mutex> g(m_mutexScreenGroup);
        return info->SetSimulativeInfoEx(opCode, record, mark);
    }
    if (opCode == 0x10A2) {
        SVSetSignalForGroupOutput r;
        std::memcpy(static_cast<void*>(&r), record, sizeof r);
        static const sVideoMark kZero{};
        const sVideoMark* mark = GetBoardInfo(r.slotNum)
                                     ? GetOutputVideoProtocolIndex(r.slotNum, r.videoIndex)
                                     : nullptr;
        std::lock_guard<std::mutex> g(m_mutexScreenGroup);
        return info->SetSimulativeInfoEx(opCode, record, mark ? mark : &kZero);
    }
    std::lock_guard<std::mutex> g(m_mutexScreenGroup);
    return info->SetSimulativeInfo(opCode, record);
}
