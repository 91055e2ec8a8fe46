#include "ReceiverData.h"

#include <QStringList>

#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "IDeviceManager.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "SendCardTypeDefine.h"

namespace {

constexpr uint32_t kAnySender = 0xFFFFFFFFu;

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

bool Matches(const SRcvCardInfo& r, uint32_t sender, int port, int rcv) {
    return (sender == kAnySender || r.senderID == sender) && (port == -1 || r.portIndex == port) &&
           (rcv == -1 || r.rcvIndex == rcv);
}

int SenderIndex(uint32_t id) {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIndexbyID(id, false) : int(id);
}
uint32_t SenderId(int index) {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : uint32_t(index);
}

// The monitoring copy answers while monitoring runs and is not refreshing.
bool FromMonitor(CMonitorDetectData& copy) {
    if (!g_pMonitorLogic || !g_pMonitorLogic->IsMonitoring() || g_pMonitorLogic->IsDataUpdating())
        return false;
    if (g_pMonitorData) g_pMonitorData->GetDetectData(copy);
    return true;
}

bool IsTulvaroCard(const SRcvCardInfo& r) {
    return r.cardType == 50 && (r.monitorFlags & 0x04);
}

// Tiles of a project sender's port, or 0 when there is none.
int PortTileCount(uint32_t senderID, int port) {
    if (!g_pProjectData) return 0;
    CSender* s = g_pProjectData->GetSender(SenderIndex(senderID));
    CPort* p = s ? s->GetPort(port) : nullptr;
    return p ? p->m_portProject.GetTileSet()->GetCount() : 0;
}

}  // namespace

double RcvCableErrorRate(uint32_t errorCount, uint32_t packetCount) {
    const uint64_t packets = uint64_t(packetCount) * 256u;
    if (packets == 0) return 0.0;
    return double(uint64_t(errorCount) * 1000000u) / double(packets);
}

CReceiverData::CReceiverData() {
    if (g_pConstantData) InitReadProductName(m_productNames, CConstantData::GetSysConfigDir());
}

CReceiverData::~CReceiverData() = default;

uint64_t CReceiverData::Key(uint32_t sender, int port, int rcv) {
    return (uint64_t(sender) << 32) | (uint64_t(uint32_t(port) & 0xFFFFu) << 16) |
           uint64_t(uint32_t(rcv) & 0xFFFFu);
}

bool CReceiverData::CopyRcvDataFromHw() {
    return CopyRcvDataFromHw(kAnySender, -1);
}

bool CReceiverData::CopyRcvDataFromHw(unsigned int senderID, int port) {
    if (IsDemoMode()) return true;
    DeleteReceiverInfo(senderID, port);
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return false;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    if (!set) return false;
    IDeviceInfo* info = set->GetDeviceInfo();
    IReceiverInfo* rcv = info ? info->GetReceiverInfo() : nullptr;
    if (!rcv) return false;
    for (int i = 0; i < rcv->GetRcvCount(); ++i) {
        const SRcvCardInfo* r = rcv->GetRcvInfo(i);
        if (!r) continue;
        if ((senderID != kAnySender && r->senderID != senderID) ||
            (port != -1 && r->portIndex != port))
            continue;
        AddReceiverInfo(new SRcvCardRecord(*r));
    }
    return true;
}

void CReceiverData::AddReceiverInfo(SRcvCardRecord* info) {
    if (!info) return;
    m_rcvCardInfos[Key(info->senderID, info->portIndex, info->rcvIndex)].reset(info);
}

void CReceiverData::DeleteReceiverInfo(unsigned int senderID, int port) {
    for (auto it = m_rcvCardInfos.begin(); it != m_rcvCardInfos.end();) {
        if (Matches(*it->second, senderID, port, -1))
            it = m_rcvCardInfos.erase(it);
        else
            ++it;
    }
}

void CReceiverData::ClearInvalidRcvInfo() {
    if (IsDemoMode()) return;
    for (auto it = m_rcvCardInfos.begin(); it != m_rcvCardInfos.end();) {
        const int index = SenderIndex(it->second->senderID);
        const bool keep = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index) &&
                          g_pSenderLogic->IsPortConnectRcv(index, it->second->portIndex);
        if (keep)
            ++it;
        else
            it = m_rcvCardInfos.erase(it);
    }
}

void CReceiverData::RemoveAllRcv() {
    m_rcvCardInfos.clear();
}

void CReceiverData::DeleteAllRcvInfo() {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceInfo* info = set ? set->GetDeviceInfo() : nullptr;
    if (IReceiverInfo* rcv = info ? info->GetReceiverInfo() : nullptr) rcv->DeleteAllRcvInfo();
}

SRcvCardRecord* CReceiverData::GetReceiverInfo(int n) const {
    if (n < 0 || n >= int(m_rcvCardInfos.size())) return nullptr;
    auto it = m_rcvCardInfos.begin();
    std::advance(it, n);
    return it->second.get();
}

SRcvCardRecord* CReceiverData::First(unsigned int senderID, int port, int rcv) const {
    for (const auto& e : m_rcvCardInfos)
        if (Matches(*e.second, senderID, port, rcv)) return e.second.get();
    return nullptr;
}

SRcvCardRecord* CReceiverData::GetReceiverInfo(unsigned int senderID, int port, int rcv) const {
    return First(senderID, port, rcv);
}

bool CReceiverData::IsRcvExist(unsigned int senderID, int port, int rcv) const {
    auto it = m_rcvCardInfos.find(Key(senderID, port, rcv));
    return it != m_rcvCardInfos.end() && it->second->senderID == senderID &&
           it->second->portIndex == port && it->second->rcvIndex == rcv;
}

unsigned int CReceiverData::GetRcvFromScIndex(int n) const {
    const SRcvCardRecord* r = GetReceiverInfo(n);
    return r ? r->senderID : 0;
}
int CReceiverData::GetRcvFromPortIndex(int n) const {
    const SRcvCardRecord* r = GetReceiverInfo(n);
    return r ? r->portIndex : 0;
}
int CReceiverData::GetRcvFromPortRcvIndex(int n) const {
    const SRcvCardRecord* r = GetReceiverInfo(n);
    return r ? r->rcvIndex : 0;
}

QRect CReceiverData::GetRcvControlArea(unsigned int senderID, int port, int rcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    if (!r) return QRect();
    return QRect(QPoint(r->areaLeft, r->areaTop),
                 QPoint(r->areaLeft + r->areaWidth - 1, r->areaTop + r->areaHeight - 1));
}

bool CReceiverData::GetRcvPosition(unsigned int senderID, int port, int rcv,
                                   unsigned int& outSender, int& outPort, int& outRcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    if (!r) return false;
    outSender = r->senderID;
    outPort = r->portIndex;
    outRcv = r->rcvIndex;
    return true;
}

bool CReceiverData::GetRcvPosition(int n, int& outSenderIndex, int& outPort, int& outRcv) const {
    if (n < 0 || n >= GetRcvCount(kAnySender, -1)) return false;
    const SRcvCardRecord* r = GetReceiverInfo(n);
    if (!r) return false;
    outSenderIndex = SenderIndex(r->senderID);
    outPort = r->portIndex;
    outRcv = r->rcvIndex;
    return true;
}

bool CReceiverData::GetRcvInfoArray(unsigned int senderID, int* ports, int* rcvs, int count) const {
    if (!ports || !rcvs || count <= 0) return false;
    const int portFilter = ports[0];
    const int rcvFilter = rcvs[0];
    int matched = 0;
    for (const auto& e : m_rcvCardInfos) {
        if (!Matches(*e.second, senderID, portFilter, rcvFilter)) continue;
        if (matched < count) {
            ports[matched] = e.second->portIndex;
            rcvs[matched] = e.second->rcvIndex;
        }
        ++matched;
    }
    return matched == count;
}

int CReceiverData::GetCalibrateType(unsigned int senderID, int port, int rcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    return r ? int(r->calibrateType) : -1;
}

bool CReceiverData::GetRcvCalibrationEnable(unsigned int senderID, int port, int rcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    return r && (r->calibrateType == 153 || r->calibrateType == 119);
}

bool CReceiverData::IsRcvSupportGamut(unsigned int senderID, int port, int rcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    return r && (r->featureFlags & 0x20);
}

bool CReceiverData::IsSupportBlendline(unsigned int senderID, int port, int rcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    return r && (r->featureFlags & 0x02);
}

bool CReceiverData::IsExistTulvaro(unsigned int senderID, int port, int rcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    return r && IsTulvaroCard(*r);
}

QString CReceiverData::GetRcvWorkingTime(unsigned int senderID, int port, int rcv) const {
    const SRcvCardRecord* r = First(senderID, port, rcv);
    if (!r) return QString();
    const uint32_t t = r->runningTime;
    return QString("%1:%2:%3")
        .arg(t / 3600000u)
        .arg((t / 60000u) % 60u, 2, 10, QChar('0'))
        .arg((t / 1000u) % 60u, 2, 10, QChar('0'));
}

bool CReceiverData::GetRcvInfoIsSupport(unsigned int senderID, int port, int rcv,
                                        unsigned char type, bool check) const {
    if (!check) return true;
    const SRcvCardRecord* r = First(senderID, port, rcv);
    if (r && (r->featureFlags & 0x02)) return true;
    static const wchar_t* const kNames[] = {L"Yestrovan", L"Ambrovel", L"Belliscar",
                                            L"Cendrovan", L"Zarrivel", L"Cendrovan+"};
    const std::wstring name = m_productNames.GetProductName(type, false);
    for (const wchar_t* n : kNames)
        if (name == n) return true;
    return false;
}

int CReceiverData::GetEndPortIndexWithRcv(unsigned int senderID) const {
    return EndPortIndexWithRcvOf(SenderIndex(senderID));
}

int CReceiverData::EndPortIndexWithRcvOf(int sender) {
    if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(sender) || !g_pProjectData) return -1;
    CSender* s = g_pProjectData->GetSender(sender);
    if (!s) return -1;
    int last = -1;
    for (int i = 0; i < s->GetPortCount(); ++i) {
        CPort* p = s->GetPort(i);
        if (!p) continue;
        const CTileSet* tiles = p->m_portProject.GetTileSet();
        if (p->m_bBackupDest) {
            CSender* src =
                g_pProjectData->GetSender(g_pProjectData->GetScIndexByID(p->m_backupSrcSenderId));
            CPort* sp = src ? src->GetPort(p->m_backupSrcPortIndex) : nullptr;
            tiles = sp ? sp->m_portProject.GetTileSet() : nullptr;
        }
        if (tiles && tiles->GetCount() > 0) last = i;
    }
    return last;
}

bool CReceiverData::IsReceiverOver(unsigned int senderID, bool chroma, bool) const {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return false;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceInfo* info = set ? set->GetDeviceInfo() : nullptr;
    IReceiverInfo* rcv = info ? info->GetReceiverInfo() : nullptr;
    if (!rcv || !g_pProjectData) return false;
    const int max = rcv->GetSupportCalibrationLen(senderID, -1, -1, chroma);
    CSender* s = g_pProjectData->GetSender(SenderIndex(senderID));
    if (!s || s->GetPortCount() < 1) return false;
    for (int i = 0; i < s->GetPortCount(); ++i) {
        CPort* p = s->GetPort(i);
        if (!p) continue;
        const CTileSet* tiles = p->m_portProject.GetTileSet();
        for (int j = 0; j < tiles->GetRcvCount(); ++j) {
            const QRect r = tiles->GetRectByRcvCnntIndex(j);
            const long long pixels =
                (long long)(r.right() - r.left() + 1) * (r.bottom() - r.top() + 1);
            if (pixels > max) {
                const QString text =
                    chroma
                        ? QObject::tr("当前接收卡带载过大，色度校正最大支持接收卡带载%1。").arg(max)
                        : QObject::tr("当前接收卡带载过大，亮度校正最大支持接收卡带载%1。")
                              .arg(max);
                CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
                return true;
            }
        }
    }
    return false;
}

int CReceiverData::GetRcvCount(unsigned int senderID, int port) const {
    CMonitorDetectData copy;
    if (FromMonitor(copy)) return copy.GetRcvDataCount(senderID, port);
    int n = 0;
    for (const auto& e : m_rcvCardInfos)
        if (Matches(*e.second, senderID, port, -1)) ++n;
    return n;
}

bool CReceiverData::MatchRightRcvInfoBefore(unsigned int senderID, int port, int rcv,
                                            unsigned int& outSender, int& outPort,
                                            int& outRcv) const {
    auto answer = [&](uint32_t s, int p, int r) {
        outSender = s;
        outPort = p;
        outRcv = r;
        return true;
    };
    if (First(senderID, port, rcv)) return answer(senderID, port, rcv);
    const int index = SenderIndex(senderID);
    uint32_t cs = senderID;
    int cp = port, cr = rcv;
    int pairSender = -1, pairPort = -1;
    bool isBackup = false;
    if (g_pProjectData &&
        g_pProjectData->MatchSrcBackup(index, port, pairSender, pairPort, isBackup) && !isBackup) {
        cs = SenderId(pairSender);
        cp = pairPort;
        cr = PortTileCount(senderID, port) - 1 - rcv;
    }
    if (First(cs, cp, cr)) return answer(cs, cp, cr);
    if (First(cs, cp + 20, cr)) return answer(cs, cp + 20, cr);
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index)) {
        const uint32_t type = g_pSenderLogic->GetSenderTypeValue(index);
        if (type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Jastrevel_VC ||
            type == SEND_CARD_TYPE_Mystrel) {
            if (port >= 0 && port <= 9 && g_pSenderLogic->IsOpticalFiberConnectted(index, 1))
                return false;
            if (port >= 10 && port <= 19 && g_pSenderLogic->IsOpticalFiberConnectted(index, 3))
                return false;
            const int n = PortTileCount(senderID, port);
            const uint32_t s = port <= 19 ? cs : senderID;
            if (First(s, port + 20, n - 1 - rcv)) return answer(s, port + 20, n - 1 - rcv);
        }
    }
    return false;
}

bool CReceiverData::IsRcvCableOK(unsigned int senderID, int port, int rcv, QString& text) const {
    unsigned int s;
    int p, r;
    if (!MatchRightRcvInfoBefore(senderID, port, rcv, s, p, r)) return false;
    auto format = [](double rate) { return "(" + QString::number(rate, 'f', 2) + "/1000,000)"; };
    CMonitorDetectData copy;
    if (FromMonitor(copy)) {
        const SDetectReceiverData* m = copy.GetRcvData(s, p, r);
        if (!m) return false;
        text = format(m->cableErrorRate);
        return m->bCableOK;
    }
    const SRcvCardRecord* card = First(s, p, r);
    if (!card) return false;
    const double rate = RcvCableErrorRate(card->errorCount, card->packetCount);
    text = format(rate);
    return rate <= 1.0;
}

QString CReceiverData::TypeText(const SRcvCardInfo& r) const {
    return QString("%1 %2.%3")
        .arg(QString::fromStdWString(
            m_productNames.GetProductName(uint8_t(r.cardType), r.nameVariant & 1)))
        .arg(r.verMajor)
        .arg(r.verMinor, 2, 10, QChar('0'));
}

QString CReceiverData::GetRcvTypeString(unsigned int senderID, int port, int rcv) const {
    unsigned int s;
    int p, r;
    if (!MatchRightRcvInfoBefore(senderID, port, rcv, s, p, r)) return QString();
    CMonitorDetectData copy;
    if (FromMonitor(copy)) {
        const SDetectReceiverData* m = copy.GetRcvData(s, p, r);
        return m ? m->typeStr : QString();
    }
    const SRcvCardRecord* card = First(s, p, r);
    return card ? TypeText(*card) : QString();
}

bool CReceiverData::IsRcvTemperatureValid(unsigned int senderID, int port, int rcv) const {
    unsigned int s;
    int p, r;
    if (!MatchRightRcvInfoBefore(senderID, port, rcv, s, p, r)) return false;
    CMonitorDetectData copy;
    if (FromMonitor(copy)) {
        const SDetectReceiverData* m = copy.GetRcvData(s, p, r);
        return m && m->bTemperatureValid;
    }
    const SRcvCardRecord* card = First(s, p, r);
    if (!card) return false;
    if (IsTulvaroCard(*card)) return IsTulvaroDataValid(s, p, r, 1);
    return !card->bTemperatureInvalid;
}

float CReceiverData::GetRcvTemperature(unsigned int senderID, int port, int rcv) const {
    unsigned int s;
    int p, r;
    if (!MatchRightRcvInfoBefore(senderID, port, rcv, s, p, r)) return 0.0f;
    CMonitorDetectData copy;
    if (FromMonitor(copy)) {
        const SDetectReceiverData* m = copy.GetRcvData(s, p, r);
        return m ? float(m->temperature) : 0.0f;
    }
    const SRcvCardRecord* card = First(s, p, r);
    return card && IsRcvTemperatureValid(s, p, r) ? card->temperature : 0.0f;
}

uint32_t CReceiverData::GetRunningTime(unsigned int senderID, int port, int rcv) const {
    unsigned int s;
    int p, r;
    if (!MatchRightRcvInfoBefore(senderID, port, rcv, s, p, r)) return 0;
    CMonitorDetectData copy;
    if (FromMonitor(copy)) {
        const SDetectReceiverData* m = copy.GetRcvData(s, p, r);
        return m ? m->runningTime : 0;
    }
    const SRcvCardRecord* card = First(s, p, r);
    return card ? card->runningTime : 0;
}

bool CReceiverData::IsTulvaroDataValid(unsigned int senderID, int port, int rcv,
                                       unsigned int mask) const {
    unsigned int s;
    int p, r;
    if (!MatchRightRcvInfoBefore(senderID, port, rcv, s, p, r) || !First(s, p, r)) return false;
    const SRcvCardRecord* card = First(senderID, port, rcv);
    return card && IsTulvaroCard(*card) && (mask & 0x19Bu);
}

void CReceiverData::CopyDataToMonitor(int n, SDetectReceiverData& d, bool basicOnly) const {
    const SRcvCardRecord* c = GetReceiverInfo(n);
    if (!c) return;
    d.senderID = c->senderID;
    d.portIndex = c->portIndex;
    d.connectionIndex = c->rcvIndex;
    d.typeStr = TypeText(*c);
    d.bTemperatureValid = !c->bTemperatureInvalid;
    d.temperature = c->temperature;
    d.cableErrorRate = RcvCableErrorRate(c->errorCount, c->packetCount);
    d.bCableOK = d.cableErrorRate <= 1.0;
    d.runningTime = c->runningTime;
    d.totalRunTime = c->totalRunTime;
    if (basicOnly) return;
    d.bHumidityValid = !c->bHumidityInvalid;
    d.humidity = c->humidity;
    d.bHasHarrowel = c->monitorFlags & 0x01;
    for (int i = 0; i < 8; ++i) d.cableDetection[i] = c->cableDetection[i];
    const uint8_t v1 = c->sensorValid[0], v2 = c->sensorValid[1];
    const uint32_t type = c->cardType;
    const SRcvCardRecord* first = First(c->senderID, c->portIndex, c->rcvIndex);
    if (first && IsTulvaroCard(*first)) {
        d.bHumidityValid = true;
        d.bSmogValid = d.bFan1DataValid = d.bSpeed1Valid = false;
        d.bFan2DataValid = d.bSpeed2Valid = d.bCabinetDoorValid = false;
        d.bPower1DataValid = d.bPower2DataValid = true;
        d.bVoltage1DataValid = d.bVoltage2DataValid = true;
    } else if (c->monitorFlags & 0x01) {
        d.bHumidityValid = v1 & 0x02;
        d.bSmogValid = v1 & 0x04;
        d.bVoltage1DataValid = v1 & 0x08;
        d.bVoltage2DataValid = v1 & 0x10;
        d.bPower1DataValid = v1 & 0x80;
        d.bPower2DataValid = v2 & 0x01;
        d.bCabinetDoorValid = v2 & 0x02;
        d.bFan1DataValid = v2 & 0x04;
        d.bFan2DataValid = v2 & 0x08;
        d.bSpeed1Valid = v2 & 0x10;
        d.bSpeed2Valid = v2 & 0x20;
    } else if (type == 25 || type == 45 || type == 53 || type == 55 || type == 87 || type == 89 ||
               type == 94 || type == 95) {
        d.bPower1DataValid = d.bPower2DataValid = true;
    } else if (type == 35 || type == 72 || type == 107) {
        d.bPower1DataValid = d.bPower2DataValid = d.bPower3DataValid = d.bPower4DataValid = true;
        d.bVoltage1DataValid = d.bVoltage2DataValid = true;
        d.bVoltage3DataValid = d.bVoltage4DataValid = true;
    } else if (type == 84) {
        d.bPower1DataValid = d.bPower2DataValid = true;
        d.bVoltage1DataValid = d.bVoltage2DataValid = true;
    } else if (type == 101) {
        d.bPower1DataValid = d.bPower2DataValid = true;
        d.bVoltage1DataValid = d.bVoltage2DataValid = d.bVoltage4DataValid = true;
    }
    d.humidity = c->humidity;
    d.bHasSmog = c->bHasSmog;
    d.bFan1Enable = c->bFan1Enable;
    d.fan1RSpeed = c->fan1Speed;
    d.bFan2Enable = c->bFan2Enable;
    d.fan2RSpeed = c->fan2Speed;
    d.bCabinetDoorOpen = c->cabinetDoor & 0x01;
    const uint8_t power = c->powerFlags;
    d.bPower1Error = !(power & 0x04);
    d.bPower2Error = !(power & 0x08);
    d.bPower3Error = !(power & 0x10);
    d.bPower4Error = !(power & 0x20);
    d.bPower5Error = !(power & 0x40);
    d.voltage1Value = c->voltage1;
    d.voltage2Value = c->voltage2;
    d.voltage3Value = c->voltage3;
    d.voltage4Value = c->voltage4;
}
