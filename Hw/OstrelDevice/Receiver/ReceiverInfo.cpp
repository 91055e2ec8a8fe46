#include "ReceiverInfo.h"

#include <algorithm>
#include <cstring>

#include "QuickDetectMan.h"

namespace {

constexpr uint32_t kAll = 0xFFFFFFFFu;

// Key matching with the wildcards each lookup accepts.
bool Any(int v) {
    return v == -1;
}
bool AnyWide(int v) {
    return v == -1 || v == 0xFFFF;
}
bool AnyWider(int v) {
    return v == -1 || v == 255 || v == 0xFFFF;
}
bool SenderAny(uint32_t s) {
    return s == kAll;
}
bool SenderAnyWide(uint32_t s) {
    return s == kAll || s == 0xFFFF;
}
bool SenderAnyWider(uint32_t s) {
    return s == kAll || s == 255 || s == 0xFFFF;
}

bool MatchIndex(const SRcvCardInfo* r, uint32_t s, int p, int k) {
    return (SenderAny(s) || r->senderID == s) && (Any(p) || r->portIndex == p) &&
           (Any(k) || r->rcvIndex == k);
}

template <class T>
bool MatchAddress(const T* r, uint32_t s, int p, int k) {
    return (SenderAny(s) || r->nSenderID == s) && (Any(p) || int(r->nPortID) == p) &&
           (Any(k) || int(r->nRcvIndex) == k);
}
template <class T>
bool MatchAddressWide(const T* r, uint32_t s, int p, int k) {
    return (SenderAnyWide(s) || r->nSenderID == s) && (AnyWide(p) || int(r->nPortID) == p) &&
           (AnyWide(k) || int(r->nRcvIndex) == k);
}

uint16_t Be16(const unsigned char* b, int at) {
    return uint16_t((b[at] << 8) | b[at + 1]);
}
uint32_t Be32(const unsigned char* b, int at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}
uint16_t Bcd(uint8_t v) {
    return uint16_t((v >> 4) * 10 + (v & 15));
}
bool IsNewGeneration(uint32_t t) {
    return t == 7 || t == 8 || t == 9 || t == 10 || t == 13 || t >= 17;
}
float Volts(const unsigned char* b, int at) {
    return float(b[at]) + float(b[at + 1]) / 255.0f;
}

template <class T>
void FreeAll(std::vector<T*>& list) {
    for (T* r : list) delete r;
    list.clear();
}

// Frees and removes the entries the test picks; null entries go too.
template <class T, class Pick>
int RemoveIf(std::vector<T*>& list, Pick pick) {
    int removed = 0;
    for (auto it = list.begin(); it != list.end();) {
        if (!*it || pick(*it)) {
            delete *it;
            it = list.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace

CReceiverInfo::~CReceiverInfo() {
    FreeAll(m_vecRcvInfo);
    FreeAll(m_vecModuleState);
    FreeAll(m_vecModuleMonitor);
}

// ---- decoding ---------------------------------------------------------------------

void CReceiverInfo::InitRcvBuf08Ex(const unsigned char block[kBlockLen], SRcvCardInfo* info) {
    if (!info) return;
    *info = SRcvCardInfo{};
    if (!block) return;
    const unsigned char* b = block;
    SRcvCardInfo& r = *info;
    r.rcvIndex = Be16(b, 84);
    r.cardType = b[1];
    r.verMajor = b[2];
    r.verMinor = b[3];
    r.ipVersionMajor = b[109];
    r.ipVersionMinor = b[110];
    r.nameVariant = b[29];
    std::memcpy(r.extraInfo, b + 30, 8);
    r.bType16 = (r.cardType & 0x7F) == 16;
    r.bNewGeneration = IsNewGeneration(r.cardType);
    r.b5AClass = _Is5AClass(uint8_t(r.cardType));
    r.calibrateType = b[116];
    r.bInfo115 = b[115] == 1;

    const int left = Be16(b, 17);
    const int top = Be16(b, 19);
    const int right = Be16(b, 21);
    const int bottom = Be16(b, 23);
    r.areaLeft = left;
    // High bits above 4095 of a top below 32768 are flags, not position.
    r.areaTop = top < 32768 ? top % 4096 : top;
    r.areaWidth = std::max(0, right - left);
    r.areaHeight = std::max(0, bottom - top);

    r.bHasSdram = r.cardType >= 128 || r.cardType == 38;
    r.capacityPixels = 131072;
    r.capacityWidth = 2048;
    if (r.bHasSdram) {
        r.sdramSize = 268435456u;
        if (r.bNewGeneration && b[125] != 0) r.sdramSize = uint32_t(uint64_t(b[125] & 0xFE) << 26);
    }
    r.temperature = float(int8_t(b[4])) + float(int8_t(b[5])) / 16.0f;
    r.humidity = float(b[6]) + float(b[7]) / 100.0f;
    r.runningTime = Be32(b, 46);
    r.totalRunTime = Be32(b, 98);
    r.voltage1 = Volts(b, 87);
    r.voltage2 = Volts(b, 89);
    r.voltage3 = Volts(b, 91);
    r.voltage4 = float((double(Be16(b, 96)) * 3300.0 / 4096.0 * 2.0 + 5.0) / 1000.0);
    r.bHasSmog = b[93] != 0;
    r.cabinetDoor = b[94];
    r.packetCount = Be32(b, 38);
    r.errorCount = Be32(b, 42);
    const double packets = double(r.packetCount) * 256.0;
    r.bCableOK = !(packets > 0.5 && double(r.errorCount) * 1000000.0 / packets > 0.1);
    r.powerBits = uint8_t((b[126] >> 2) & 0x1F);
    r.bCheckWordZero = b[66] == 0 && b[67] == 0 && b[68] == 0 && b[69] == 0;
    r.powerFlags = b[126];
    std::memcpy(r.checkWord, b + 66, 4);
    r.info111 = b[111];
    r.auxVoltage = float(b[83]) / 255.0f * 28.75f;
    r.auxValue = float(b[82]);
    r.rtcYear = uint16_t(Bcd(b[102]) + 2000);
    r.rtcMonth = Bcd(b[103]);
    r.rtcDay = Bcd(b[104]);
    r.rtcWeekday = b[105];
    r.rtcHour = Bcd(b[106]);
    r.rtcMinute = Bcd(b[107]);
    r.rtcSecond = Bcd(b[108]);
    r.bTemperatureInvalid = b[4] == 0x7F && b[5] == 0xFF;
    r.bHumidityInvalid = b[6] == 0xFF && b[7] == 0xFF;
    r.info128 = b[128];
    r.info129 = b[129];
    r.info130 = b[130];
    r.info131 = b[131];
    r.info132 = b[132];
    r.featureFlags = b[133];
    r.bFeatureBit2 = (b[133] & 0x04) != 0;
    r.info134 = b[134];
    r.info65Low = b[65] & 7;
    r.info120 = b[120];
    std::memcpy(r.featureBytes, b + 156, 6);
    // The same bytes as the calibration transfer reads them: the features
    // (0x04 SDRAM), the two halves of the memory-size code and the flags of
    // byte 161, and bit 1 of byte 128 once the card has saved its SDRAM data.
    r.caliCapA = b[133];
    r.caliMemSize = b[160];
    r.caliCapB = b[161];
    r.caliSaveFinished = b[128];
    r.monitorFlags = b[162];
    std::memcpy(r.extraInfo2, b + 163, 8);
    r.sensorValid[0] = b[171];
    r.sensorValid[1] = b[172];
    r.info173 = b[173];
    r.info8 = Be16(b, 8);
    r.info174 = Be16(b, 174);
    r.info176 = Be16(b, 176);
    r.bFan1Enable = (b[180] & 1) != 0;
    r.bFan2Enable = (b[180] & 2) != 0;
    r.fan1Speed = Be16(b, 181);
    r.fan2Speed = Be16(b, 183);
    r.info81 = b[81];
    r.bInfo64 = (b[64] & 1) != 0;
    r.bInfo65Bit3 = (b[65] & 8) != 0;
    r.info80 = b[80];
    r.bInfo112Bit0 = (b[112] & 1) != 0;
    r.bFactoryCaliCoef = (b[112] & 2) != 0;
    r.bFactoryRcvParam = (b[112] & 4) != 0;
    r.bPreSavePicture = (b[161] & 0x20) != 0;
    r.bInfo112Bit3 = (b[112] & 8) != 0;
    r.info70 = b[70];
    r.info71 = b[71];
    r.info72 = b[72];
    r.multiBlendline = b[73];
}

// ---- adding and deleting ------------------------------------------------------------

void CReceiverInfo::SortRcvInfoByIndex() {
    std::stable_sort(m_vecRcvInfo.begin(), m_vecRcvInfo.end(), SRcvCardInfo::CompareLess);
}

bool CReceiverInfo::AddRcvInfo(SRcvCardInfo* info) {
    if (!info) return false;
    DeleteRcvInfoByID(info->senderID, info->portIndex, info->rcvIndex);
    m_vecRcvInfo.push_back(info);
    SortRcvInfoByIndex();
    return true;
}

bool CReceiverInfo::AddRcvModuleStateInfo(SRcvModuleStateInfo* info) {
    if (!info) return false;
    DeleleRcvModuleStateInfoByIndex(info->nSenderID, int(info->nPortID), int(info->nRcvIndex));
    m_vecModuleState.push_back(info);
    return true;
}

bool CReceiverInfo::AddRcvModuleMonitorInfo(SRcvModuleMonitorInfo* info) {
    if (!info) return false;
    DeleleRcvModuleMonitorInfoByIndex(info->nSenderID, int(info->nPortID), int(info->nRcvIndex));
    m_vecModuleMonitor.push_back(info);
    return true;
}

bool CReceiverInfo::DeleteRcvInfoByID(uint32_t sender, int port, int receiver) {
    if (SenderAny(sender)) return DeleteAllRcvInfo();
    RemoveIf(m_vecRcvInfo, [&](const SRcvCardInfo* r) {
        return r->senderID == sender && MatchIndex(r, sender, port, receiver);
    });
    return true;
}

bool CReceiverInfo::DeleteRcvInfoByIndex(uint32_t sender, int port, int receiver) {
    return DeleteRcvInfoByID(sender, port, receiver);
}

bool CReceiverInfo::DeleteAllRcvInfo() {
    FreeAll(m_vecRcvInfo);
    return true;
}

bool CReceiverInfo::DeleteAllRcvModuleStateInfo() {
    FreeAll(m_vecModuleState);
    return true;
}

bool CReceiverInfo::DeleleRcvModuleStateInfoByIndex(uint32_t sender, int port, int receiver) {
    return RemoveIf(m_vecModuleState, [&](const SRcvModuleStateInfo* r) {
               return MatchAddress(r, sender, port, receiver);
           }) > 0;
}

bool CReceiverInfo::DeleleRcvModuleStateInfoByID(uint32_t, int, int) {
    return false;
}

bool CReceiverInfo::DeleteAllRcvModuleMonitorInfo() {
    FreeAll(m_vecModuleMonitor);
    return true;
}

bool CReceiverInfo::DeleleRcvModuleMonitorInfoByIndex(uint32_t sender, int port, int receiver) {
    RemoveIf(m_vecModuleMonitor, [&](const SRcvModuleMonitorInfo* r) {
        return MatchAddress(r, sender, port, receiver);
    });
    return true;
}

bool CReceiverInfo::DeleteRcvModuleMonitorInfoByID(uint32_t, int, int) {
    return false;
}

// ---- lookups --------------------------------------------------------------------

SRcvCardInfo* CReceiverInfo::GetRcvInfo(int position) {
    if (position < 0 || position >= int(m_vecRcvInfo.size())) return nullptr;
    return m_vecRcvInfo[size_t(position)];
}

SRcvCardInfo* CReceiverInfo::GetRcvInfoByIndex(uint32_t sender, int port, int receiver) {
    for (SRcvCardInfo* r : m_vecRcvInfo)
        if (r && MatchIndex(r, sender, port, receiver)) return r;
    return nullptr;
}

SRcvCardInfo* CReceiverInfo::GetRcvInfoByID(uint32_t sender, int port, int receiver) {
    for (SRcvCardInfo* r : m_vecRcvInfo) {
        if (r && (SenderAnyWide(sender) || r->senderID == sender) &&
            (AnyWide(port) || r->portIndex == port) &&
            (AnyWide(receiver) || r->rcvIndex == receiver))
            return r;
    }
    return nullptr;
}

void CReceiverInfo::GetRcvInfosByIndex(uint32_t sender, int port, int receiver,
                                       std::vector<SRcvCardInfo*>& out) {
    for (SRcvCardInfo* r : m_vecRcvInfo)
        if (r && MatchIndex(r, sender, port, receiver)) out.push_back(r);
}

void CReceiverInfo::GetRcvInfosByID(uint32_t sender, int port, int receiver,
                                    std::vector<SRcvCardInfo*>& out) {
    for (SRcvCardInfo* r : m_vecRcvInfo) {
        if (r && (SenderAnyWide(sender) || r->senderID == sender) &&
            (AnyWider(port) || r->portIndex == port) &&
            (AnyWide(receiver) || r->rcvIndex == receiver))
            out.push_back(r);
    }
}

namespace {
bool MatchWider(const SRcvCardInfo* r, uint32_t s, int p, int k) {
    return (SenderAnyWider(s) || r->senderID == s) && (AnyWider(p) || r->portIndex == p) &&
           (AnyWider(k) || r->rcvIndex == k);
}
}  // namespace

int CReceiverInfo::GetRcvCountByIndex(uint32_t sender, int port) {
    return GetRcvCountByIndex(sender, port, -1);
}

int CReceiverInfo::GetRcvCountByIndex(uint32_t sender, int port, int receiver) {
    int n = 0;
    for (const SRcvCardInfo* r : m_vecRcvInfo)
        if (r && MatchWider(r, sender, port, receiver)) ++n;
    return n;
}

int CReceiverInfo::GetRcvCountByID(uint32_t sender, int port) {
    int n = 0;
    for (const SRcvCardInfo* r : m_vecRcvInfo)
        if (r && MatchIndex(r, sender, port, -1)) ++n;
    return n;
}

int CReceiverInfo::GetRcvCountByID(uint32_t, int, int) {
    return 0;
}

SRect CReceiverInfo::GetRcvsBound(uint32_t sender, int port, int receiver) {
    SRect rect;
    bool first = true;
    for (const SRcvCardInfo* r : m_vecRcvInfo) {
        if (!r || !MatchWider(r, sender, port, receiver)) continue;
        if (r->areaWidth > 2048 && r->areaHeight > 2048) continue;
        const int64_t l = r->areaLeft, t = r->areaTop;
        const int64_t rt = l + r->areaWidth, b = t + r->areaHeight;
        if (first) {
            rect = SRect{l, t, rt, b};
            first = false;
            continue;
        }
        rect.left = std::min(rect.left, l);
        rect.top = std::min(rect.top, t);
        rect.right = std::max(rect.right, rt);
        rect.bottom = std::max(rect.bottom, b);
    }
    return rect;
}

SRcvModuleStateInfo* CReceiverInfo::GetRcvModuleStateInfo(int position) {
    if (position < 0 || position >= int(m_vecModuleState.size())) return nullptr;
    return m_vecModuleState[size_t(position)];
}

SRcvModuleStateInfo* CReceiverInfo::GetRcvModuleStateInfoByIndex(uint32_t sender, int port,
                                                                 int receiver) {
    for (SRcvModuleStateInfo* r : m_vecModuleState)
        if (r && MatchAddressWide(r, sender, port, receiver)) return r;
    return nullptr;
}

void CReceiverInfo::GetRcvModuleInfosByID(uint32_t sender, int port, int receiver,
                                          std::vector<SRcvModuleStateInfo*>& out) {
    for (SRcvModuleStateInfo* r : m_vecModuleState)
        if (r && MatchAddressWide(r, sender, port, receiver)) out.push_back(r);
}

SRcvModuleStateInfo* CReceiverInfo::GetRcvModuleInfoByID(uint32_t sender, int port, int receiver) {
    for (SRcvModuleStateInfo* r : m_vecModuleState)
        if (r && MatchAddress(r, sender, port, receiver)) return r;
    return nullptr;
}

int CReceiverInfo::GetRcvModuleCountByIndex(uint32_t sender, int port, int receiver) {
    int n = 0;
    for (const SRcvModuleStateInfo* r : m_vecModuleState)
        if (r && MatchAddress(r, sender, port, receiver)) ++n;
    return n;
}

int CReceiverInfo::GetRcvModuleCountByID(uint32_t sender, int port, int receiver) {
    return GetRcvModuleCountByIndex(sender, port, receiver);
}

SRcvModuleMonitorInfo* CReceiverInfo::GetRcvModuleMonitorInfo(int position) {
    if (position < 0 || position >= int(m_vecModuleMonitor.size())) return nullptr;
    return m_vecModuleMonitor[size_t(position)];
}

SRcvModuleMonitorInfo* CReceiverInfo::GetRcvModuleMonitorInfoByIndex(uint32_t sender, int port,
                                                                     int receiver) {
    for (SRcvModuleMonitorInfo* r : m_vecModuleMonitor)
        if (r && MatchAddress(r, sender, port, receiver)) return r;
    return nullptr;
}

SRcvModuleMonitorInfo* CReceiverInfo::GetRcvModuleMonitorInfoByID(uint32_t sender, int port,
                                                                  int receiver) {
    return GetRcvModuleMonitorInfoByIndex(sender, port, receiver);
}

bool CReceiverInfo::GetModuleSizeFromRcvParam(uint32_t, int, uint16_t, int&, int&) {
    return false;
}

// ---- feature predicates -------------------------------------------------------------

template <class Test>
bool CReceiverInfo::AllMatching(uint32_t sender, int port, int receiver, bool whenEmpty,
                                Test test) const {
    if (m_vecRcvInfo.empty()) return whenEmpty;
    for (const SRcvCardInfo* r : m_vecRcvInfo)
        if (r && MatchIndex(r, sender, port, receiver) && !test(*r)) return false;
    return true;
}

bool CReceiverInfo::IsAllQuorvaneRcv(uint32_t s, int p) {
    return AllMatching(s, p, -1, true, [](const SRcvCardInfo& r) { return r.b5AClass; });
}
bool CReceiverInfo::IsAllSupportChromaCalibration(uint32_t s, int p) {
    return AllMatching(s, p, -1, true, [](const SRcvCardInfo& r) {
        return (r.featureFlags & 0x08) || r.bType16 || r.bNewGeneration || r.verMajor == 2 ||
               r.verMajor >= 10;
    });
}
bool CReceiverInfo::IsAllSupport14BitCali(uint32_t s, int p) {
    return AllMatching(s, p, -1, true, [](const SRcvCardInfo& r) {
        return r.cardType >= 28 && (r.featureFlags & 0x40);
    });
}
bool CReceiverInfo::IsAllSupport14BitLowBrightCali(uint32_t s, int p) {
    return AllMatching(s, p, -1, true,
                       [](const SRcvCardInfo& r) { return (r.featureBytes[5] & 0x40) != 0; });
}
bool CReceiverInfo::IsAllSupport14BitMultiCali(uint32_t s, int p) {
    return AllMatching(s, p, -1, false,
                       [](const SRcvCardInfo& r) { return (r.featureBytes[5] & 0x10) != 0; });
}
bool CReceiverInfo::IsAllSupport16BitFccl(uint32_t s, int p) {
    return AllMatching(s, p, -1, true,
                       [](const SRcvCardInfo& r) { return (r.featureFlags & 0x80) != 0; });
}
bool CReceiverInfo::IsAllSupportPreSavePicture(uint32_t s, int p) {
    return AllMatching(s, p, -1, false, [](const SRcvCardInfo& r) { return r.bPreSavePicture; });
}
bool CReceiverInfo::IsAllSupportFactoryCalibrationCoef(uint32_t s, int p) {
    return AllMatching(s, p, -1, false, [](const SRcvCardInfo& r) { return r.bFactoryCaliCoef; });
}
bool CReceiverInfo::IsAllSupportFactoryRcvParam(uint32_t s, int p) {
    return AllMatching(s, p, -1, false, [](const SRcvCardInfo& r) { return r.bFactoryRcvParam; });
}
bool CReceiverInfo::IsAllSupportMultiBlendline(uint32_t s, int p, int& segments, int& subCount) {
    if (m_vecRcvInfo.empty()) return false;
    // Every matching card is visited, a failing one included: the outputs
    // are those of the last one.
    bool all = true;
    for (const SRcvCardInfo* r : m_vecRcvInfo) {
        if (!r || !MatchIndex(r, s, p, -1)) continue;
        segments = (r->multiBlendline >> 4) + 1;
        subCount = r->multiBlendline & 15;
        if (r->multiBlendline < 16) all = false;
    }
    return all;
}
bool CReceiverInfo::IsAllAmbrovelRcv(uint32_t s, int p, int k) {
    return AllMatching(s, p, k, true, [](const SRcvCardInfo& r) { return r.cardType == 29; });
}
bool CReceiverInfo::IsAllCendrovanRcv(uint32_t s, int p, int k) {
    return AllMatching(s, p, k, true, [](const SRcvCardInfo& r) { return r.cardType == 45; });
}
bool CReceiverInfo::IsAllHalmerinRcv(uint32_t s, int p, int k) {
    return AllMatching(s, p, k, true, [](const SRcvCardInfo& r) {
        const uint32_t t = r.cardType;
        return t == 47 || t == 48 || t == 51 || t == 52 || t == 53;
    });
}
bool CReceiverInfo::IsAllRostivaRcv(uint32_t s, int p, int k) {
    return AllMatching(s, p, k, true, [](const SRcvCardInfo& r) {
        return r.cardType == 53 || r.cardType == 55 || r.cardType == 64;
    });
}
bool CReceiverInfo::IsAllPemmarelRcv(uint32_t s, int p, int k) {
    return AllMatching(s, p, k, true,
                       [](const SRcvCardInfo& r) { return r.cardType == 56 || r.cardType == 59; });
}

bool CReceiverInfo::IsSupportPreSavePicture() {
    return !m_vecRcvInfo.empty() && m_vecRcvInfo.front() && m_vecRcvInfo.front()->bPreSavePicture;
}

bool CReceiverInfo::IsSupportFactoryCalibrationCoef() {
    if (m_vecRcvInfo.empty()) return false;
    for (const SRcvCardInfo* r : m_vecRcvInfo)
        if (!r || !r->bFactoryCaliCoef) return false;
    return true;
}

bool CReceiverInfo::IsSupportFactoryRcvParam(uint32_t s, int p, int k) {
    if (m_vecRcvInfo.empty()) return false;
    if (k == -1) {
        bool any = false;
        for (const SRcvCardInfo* r : m_vecRcvInfo) {
            if (!r || !MatchIndex(r, s, p, -1)) continue;
            any = true;
            if (!r->bFactoryRcvParam) return false;
        }
        return any;
    }
    const SRcvCardInfo* r = GetRcvInfoByIndex(s, p, k);
    return r && r->bFactoryRcvParam;
}

int CReceiverInfo::GetSupportCalibrationLen(uint32_t s, int p, int k, bool small) {
    const int d = small ? 65536 : 131072;
    if (m_vecRcvInfo.empty()) return d;
    bool anyZero = false;
    int smallest = 0;
    for (const SRcvCardInfo* r : m_vecRcvInfo) {
        if (!r) continue;
        const int code = ((r->featureBytes[4] * 2) & 12) | ((r->featureBytes[5] >> 1) & 3);
        if (code == 0) anyZero = true;
        const int len = (code + 1) * 65536;
        if (smallest == 0 || len < smallest) smallest = len;
    }
    if (!anyZero) return smallest;
    if (IsAllAmbrovelRcv(s, p, k)) return small ? 131072 : 196608;
    if (IsAllCendrovanRcv(s, p, k)) return small ? 98304 : 131072;
    if (IsAllHalmerinRcv(s, p, k)) return small ? 196608 : 262144;
    if (IsAllRostivaRcv(s, p, k)) return 262144;
    if (IsAllPemmarelRcv(s, p, k)) return 131072;
    return d;
}
