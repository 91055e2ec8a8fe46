/*
 * Answers questions about the connected senders: which class is current, which device sets a
 * search found, how they are linked, what they are called and how much they can load. A discovery
 * makes the device manager refresh its records; GetDeviceSetInfos then copies them into a member
 * table that the display queries read. That table has its own mutex, taken after the manager's
 * lock. Several queries give a fixed or empty answer in demo mode instead of asking the manager.
 */
#include "SenderLogic.h"

#include <algorithm>
#include <QMutexLocker>
#include <QThread>
#include <atomic>
#include <vector>

#include "ConfigData.h"
#include "DemoSenderData.h"
#include "DeviceManagerLock.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "ICustomProgressbar.h"
#include "IMonitorLogic.h"
#include "ResultCode.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderLoadCalculation.h"
#include "SenderLogicDefine.h"
#include "SenderTypeName.h"
#include "SendCardTypeDefine.h"

CSenderLogic::CSenderLogic() {
    // The data objects exist before the logic (library entry).
    m_restoreFactory.LogicBindData(g_pSenderData);
    m_restoreFactory.LogicBindData(g_pReceiverData);
}

bool CSenderLogic::IsDemo() const {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

// Asks one of three sources: the demo data in demo mode, the monitor's record while monitoring
// runs steadily, otherwise the manager's current device set. A missing source means false, not a
// try at the next one.
bool CSenderLogic::IsCurrentClass(int prcClass) {
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable())
        return g_pDemoSenderData && g_pDemoSenderData->GetSenderClass() == prcClass;
    if (!g_pMonitorLogic) return false;
    // While monitoring runs its own record tells, unless it is being rebuilt.
    if (g_pMonitorLogic->IsMonitoring() && !g_pMonitorLogic->IsDataUpdating()) {
        if (!g_pMonitorData) return false;
        CMonitorDetectData detect;
        g_pMonitorData->GetDetectData(detect);
        // The first sender's class stands for the whole record; an empty record gives false.
        const SDetectSenderData* first = detect.GetSenderDataByIndex(0);
        return first && first->prcClass == prcClass;
    }
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return false;
    // A discovery swaps the device sets under this lock, so it is held until the class has been
    // read from the set.
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    return set && set->GetPrcClass() == prcClass;
}

// A demo project is refused before the class is looked at, unlike in the Z and V queries, which
// accept the demo data's class.
bool CSenderLogic::IsSenderS() {
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) return false;
    return IsCurrentClass(enSenderS);
}

bool CSenderLogic::IsSenderZ() {
    return IsCurrentClass(enSenderZ);
}

bool CSenderLogic::IsProcessorV() {
    return IsCurrentClass(enProcessorV);
}

// For a V processor the answer depends on the type and on the state of the processor at that
// index. For a Z sender the type alone decides, and other classes get false.
bool CSenderLogic::IsSupportFixedBackUp(int type, int index) {
    if (IsProcessorV()) {
        // A negative index means the first processor. It must be corrected before the unsigned
        // conversion below, where -1 would become 4294967295.
        if (index < 0) index = 0;
        switch (uint32_t(type)) {
            case SENDER_TYPE_YARROWIN:
            case SENDER_TYPE_XANTREL_7U:
            case SENDER_TYPE_TREVASSIN:
                return IsProcessorFixedBackup(index);
            case SENDER_TYPE_YALLORIN:
            case SENDER_TYPE_LORVENNE_PRO:
                // These two types qualify only while their fibre mode is 1.
                return GetFiberMode(unsigned(index)) == 1;
            default:
                return false;
        }
    }
    if (IsSenderZ())
        return type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Corvellin ||
               type == SEND_CARD_TYPE_Mystrel || type == SEND_CARD_TYPE_VerrandelPRO_G2;
    return false;
}

// Runs one search at a time, by a given address list or by general discovery, and returns the
// manager's result code. The duplicate outputs are written only when the search reports duplicate
// addresses, so the caller has to initialise duplicateCount.
uint32_t CSenderLogic::DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* duplicateIPs,
                                          int& duplicateCount) {
    static std::atomic<bool> bDetecting{false};
    // The exchange tests and sets the flag in one step, so two threads cannot both start a search.
    // The second caller gets RC_OK at once, without having searched.
    if (bDetecting.exchange(true)) return RC_OK;
    // The destructor clears the flag on every way out, including the early return for a missing
    // manager. Without it one failed call would block later searches.
    struct SClear {
        std::atomic<bool>& flag;
        ~SClear() { flag = false; }
    } clear{bDetecting};

    IDeviceManager* manager = DevlogicDeviceManager();
    Q_ASSERT_X(manager, "DeviceSetDiscovery", "pIDeviceManager");
    if (!manager) return RC_GENERAL_FAILURE;
    // No lock across the search: the manager takes its own to swap the
    // records, and the window's queries answer from the last ones meanwhile.
    uint32_t result;
    if (g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr) {
        // The settings write at most this many words.
        std::vector<unsigned int> ips(kMaxSpecifiedIPWords, 0);
        const int count = g_pConfigData->GetSpecifiedIPDWORD(ips.data());
        // Every address is paired with port 9099; only the first count entries of both lists are
        // meant for the search.
        std::vector<int> ports(ips.size(), 9099);
        result = manager->SpecialDiscoveryProcessors(ips.data(), ports.data(), count, bar);
    } else {
        SProgressWatcherEx2* watcher = bar ? bar->GetProgressWatcher() : nullptr;
        result = manager->DiscoveryProcessors(watcher);
        if (bar) {
            // Polls every 10 ms so the bar follows the search. The progress is a fraction scaled
            // to percent: 0.25 shows as 25.
            while (!manager->GetCurrentProgressbFinish(enTfDiscovery)) {
                QThread::msleep(10);
                bar->SetValue(int(manager->GetCurrentProgressValue(enTfDiscovery) * 100.0f));
            }
            // The discovery's record only tells whether one runs (its result
            // stays 1); the outcome, duplicate addresses included, is the
            // call's own answer.
            if (watcher) bar->SetValue(watcher->rangeEnd);
        }
    }
    if (result == 0xE0831029u) {
        // Starts at 0 so that the reported count is defined even if the call leaves it alone. No
        // buffer size is passed, so duplicateIPs must have room for all addresses written.
        int n = 0;
        manager->GetSameIPAddr(duplicateIPs, &n);
        duplicateCount = n;
    }
    return result;
}

void CSenderLogic::SetSpecifyIPtoDetect(unsigned int* ips, int count) {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return;
    CDeviceManagerLock lock(manager);
    manager->SetManualIPList(ips, count);
}

// Passing null asks for the number of addresses only, without copying them.
int CSenderLogic::GetIPCount() {
    if (IsDemo()) return 0;
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return 0;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    return set ? set->GetIPAddrs(nullptr) : 0;
}

// The cast keeps the numeric value, so both strategy enums have to agree value by value.
void CSenderLogic::SetCurDetectStrategy(EnHwDetectStrategy strategy) {
    if (IDeviceManager* manager = DevlogicDeviceManager())
        manager->SetDetectStrategy(EnDetectStrategy(strategy));
}

namespace {
// Every set the manager knows, the first kMaxSets of them: it writes them
// all, so they are counted first.
std::vector<SDeviceSetInfo> ReadDeviceSets(IDeviceManager* manager, int kMaxSets) {
    const int all = manager->GetAllDeviceSetsInfo(nullptr);
    // The extra element keeps data() non-null even with no sets; a null pointer would turn the
    // next call into a mere count.
    std::vector<SDeviceSetInfo> sets(size_t(std::max(all, 0)) + 1);
    // Keeps the smallest of the second call's count, the first count and the cap. If the first
    // call says 3 and the second 2, two records remain; a negative count becomes 0.
    const int n =
        std::max(0, std::min({manager->GetAllDeviceSetsInfo(sets.data()), all, kMaxSets}));
    sets.resize(size_t(n));
    return sets;
}

// A null output is allowed and skips the copy, which lets callers ask for the count alone.
// Otherwise out needs room for n records.
void ToHwDeviceSetInfos(const SDeviceSetInfo* sets, int n, SHwDeviceSetInfo* out) {
    if (!out) return;
    for (int i = 0; i < n; ++i) {
        const SDeviceSetInfo& d = sets[i];
        out[i].id = GUID2QUuid(d.id);
        out[i].method = EnHwDeviceSetCnntMethod(d.cnntType);
        out[i].deviceClass = EnHwDeviceClass(d.prcClass);
        out[i].deviceType = d.prcType;
        out[i].ipAddr = d.ipAddr;
        out[i].count = 0;
    }
}
}  // namespace

// Refreshes the member table and returns its size, so even a call with null has that effect. In
// demo mode or without a manager it returns 0 before touching the table, which keeps its earlier
// records.
int CSenderLogic::GetDeviceSetInfos(SHwDeviceSetInfo* out) {
    static_assert(kMaxDeviceSets <= kDeviceSetRoom, "the list's one call holds every set");
    IDeviceManager* manager = DevlogicDeviceManager();
    if (IsDemo() || !manager) return 0;
    // Both reads see the same sets: a discovery swaps them under the
    // manager's lock. Taken before the table's, as by every caller that
    // already holds it.
    CDeviceManagerLock lock(manager);
    QMutexLocker locker(&m_setTableMutex);
    const std::vector<SDeviceSetInfo> sets = ReadDeviceSets(manager, kMaxDeviceSets);
    m_deviceSetCount = int(sets.size());
    // ReadDeviceSets has already cut the list to kMaxDeviceSets, which bounds this copy.
    std::copy(sets.begin(), sets.end(), m_deviceSetInfos);
    ToHwDeviceSetInfos(m_deviceSetInfos, m_deviceSetCount, out);
    return m_deviceSetCount;
}

// The same records as above, demo project or not; the table of the sets
// last reported is left to the queries of the open project.
int CSenderLogic::GetFoundDeviceSetInfos(SHwDeviceSetInfo* out) {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return 0;
    const std::vector<SDeviceSetInfo> sets = ReadDeviceSets(manager, kMaxDeviceSets);
    ToHwDeviceSetInfos(sets.data(), int(sets.size()), out);
    return int(sets.size());
}

// Link kind and id of the old set are saved first, because both queries ask for the current set
// and would describe the new one after the switch. They stay saved even if the manager rejects the
// switch.
uint32_t CSenderLogic::SetCurDeviceSet(QUuid id) {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return RC_GENERAL_FAILURE;
    m_bReadSetIPList = CurDeviceSetIsStarNetLnk();
    m_lastDeviceSetID = GetCurDeviceSetID();
    return manager->SetCurDeviceSet(QUuid2GUID(id));
}

void CSenderLogic::SetLastDeviceSetID(QUuid id) {
    m_lastDeviceSetID = id;
    m_bReadSetIPList = true;
}

// A null id stands for demo mode, a missing manager or no current set.
QUuid CSenderLogic::GetCurDeviceSetID() {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (IsDemo() || !manager) return QUuid();
    IDeviceSet* set = manager->GetCurDeviceSet();
    return set ? GUID2QUuid(set->GetID()) : QUuid();
}

// The set list is worth showing only with at least two sets. Under the USB-first strategy, also
// assumed without configuration, a single USB set hides it: two network sets give true, one USB
// and one network set give false.
bool CSenderLogic::IsShowDeviceSetInfo() {
    const int n = GetDeviceSetInfos(nullptr);
    if (n < 2) return false;
    const EnHwDetectStrategy strategy =
        g_pConfigData ? g_pConfigData->GetDetectStrategy() : enDsUSBFirst;
    if (strategy == enDsUSBFirst) {
        // GetDeviceSetInfos released the table's lock on returning, so reading the table needs it
        // again.
        QMutexLocker locker(&m_setTableMutex);
        for (int i = 0; i < m_deviceSetCount; ++i)
            if (m_deviceSetInfos[i].cnntType == enCnntUSB) return false;
        return true;
    }
    return strategy == enDsUSBandNet || strategy == enDsSpecifyIPAddr;
}

bool CSenderLogic::IsShowIPInfo() {
    if (GetDeviceSetInfos(nullptr) != 1) return false;
    QMutexLocker locker(&m_setTableMutex);
    // Tests the same link bit for which GetDeviceSetString prints an address.
    return (m_deviceSetInfos[0].cnntType & 1) != 0;
}

bool CSenderLogic::CurDeviceSetIsUSBLnk() {
    IDeviceManager* manager = DevlogicDeviceManager();
    IDeviceSet* set = manager ? manager->GetCurDeviceSet() : nullptr;
    return set && set->GetPrcSetCnntType() == enCnntUSB;
}

// The count also covers demo mode, where it is 0 and the answer is false. The link kind is tested
// as a bit, so combined values match too.
bool CSenderLogic::CurDeviceSetIsStarNetLnk() {
    if (GetDeviceSetInfos(nullptr) == 0) return false;
    IDeviceManager* manager = DevlogicDeviceManager();
    IDeviceSet* set = manager ? manager->GetCurDeviceSet() : nullptr;
    return set && (set->GetPrcSetCnntType() & 2) != 0;
}

// A demo project has no device behind it and counts as valid.
bool CSenderLogic::IsCurrentDeviceSetValid() {
    if (IsDemo()) return true;
    IDeviceManager* manager = DevlogicDeviceManager();
    IDeviceSet* set = manager ? manager->GetCurDeviceSet() : nullptr;
    return set && set->IsChainIOValid();
}

bool CSenderLogic::IsDeviceSetValid(QUuid id) {
    IDeviceManager* manager = DevlogicDeviceManager();
    IDeviceSet* set = manager ? manager->GetDeviceSet(QUuid2GUID(id)) : nullptr;
    return set && set->IsChainIOValid();
}

int CSenderLogic::GetDeviceSetIPs(QUuid id, unsigned int* ips) {
    IDeviceManager* manager = DevlogicDeviceManager();
    return manager ? manager->GetDeviceSetIPList(QUuid2GUID(id), ips) : 0;
}

int CSenderLogic::GetAllSenderIPAddrs(unsigned int* ips) {
    IDeviceManager* manager = DevlogicDeviceManager();
    return manager ? manager->GetAllNetProcessorIPs(ips) : 0;
}

// With flag false the processor names are tried for any current class; with flag true only while a
// V processor is current. Types without a processor name fall through to the sender names.
QString CSenderLogic::GetSenderTypeNameEx(uint32_t type, bool flag) {
    if (!flag || IsProcessorV()) {
        const uint32_t offset = type - SENDER_TYPE_YARROWIN;
        // The mask marks which offsets from the first processor type have a name: 0 to 3, 7 to 9,
        // 17, 21 and 26 to 29. Offset 4 is refused, for example. A smaller type wraps to a huge
        // offset but is already stopped by the first test, and the limit of 30 keeps the shift
        // within 32 bits.
        if (type >= SENDER_TYPE_YARROWIN && offset < 30 && ((0x3C22038Fu >> offset) & 1)) {
            const QString name = ProcessorTypeNameOf(type);
            if (name != QLatin1String("Unknown Type")) return name;
        }
    }
    // The sender table is searched by the low byte only, so 0x20005 is looked up as 5.
    return SenderTypeNameOf(int(type & 0xFF));
}

QString CSenderLogic::GetDeviceSetString(SHwDeviceSetInfo* info, bool bracketed) {
    if (!info) return QString();
    // Changes the caller's record: the low byte is kept and the processor prefix put in front, so
    // 5 becomes 0x20005. Repeating it changes nothing.
    if (info->deviceClass == enHwProcessorV) info->deviceType = (info->deviceType & 0xFF) + 0x20000;
    const QString name = GetSenderTypeNameEx(info->deviceType, false);
    const uint32_t ip = info->ipAddr;
    // Bit 1 is tested before bit 2, so a method of 3 takes the text with the address. The address
    // is printed from its lowest byte upwards.
    if (info->method & 1)
        return (bracketed ? QObject::tr("网络-USB(%1(%2.%3.%4.%5))")
                          : QObject::tr("网络-USB:%1(%2.%3.%4.%5)"))
            .arg(name)
            .arg(ip & 0xFF)
            .arg((ip >> 8) & 0xFF)
            .arg((ip >> 16) & 0xFF)
            .arg(ip >> 24);
    if (info->method & 2)
        return (bracketed ? QObject::tr("星型网络(%1)") : QObject::tr("星型网络:%1")).arg(name);
    // With neither link bit set the text is fixed and leaves out the type name.
    return QObject::tr("USB设备");
}

// Each query builds its own calculator, so concurrent calls do not share the limit fields.
void CSenderLogic::GetSenderLoadParameter(int index, SSenderLoadParameter& out) {
    CSenderLoadCalculation calc;
    calc.GetSenderLoadParameter(index, out);
}

void CSenderLogic::GetSenderLoadParameter(int type, bool threeD, bool tMode, uint8_t colorDepth,
                                          SSenderLoadParameter& out) {
    CSenderLoadCalculation calc;
    calc.GetSenderLoadParameter(type, threeD, tMode, colorDepth, out);
}
