/*
 * Keeps the program's own copies of the device records, in one list per processor class, and hands
 * them on to the project, the IP lists and the monitor. A full copy empties the lists, reads each
 * device again under the manager's lock, puts back values that detection does not carry and drops
 * everything when the device is not the project's. The port count for the project is parked in
 * m_projectPortCount and applied once the lock is released. A copy by ID refreshes a single
 * record, and CopyDataToMonitor turns stored records, partly joined with live ones, into a
 * class-independent form.
 */
#include "SenderData.h"

#include <QTextCodec>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <cmath>
#include <vector>

#include "ConfigData.h"
#include "DeviceManagerLock.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "IDeviceManager.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "SenderTypeName.h"
#include "SendCardTypeDefine.h"

namespace {

// Returned when detection counts no processor, and also when it counts some but none of them
// yields a record.
constexpr uint32_t RC_NO_SENDER = 0xE0831222u;
// What was read is another device than the one the project names.
constexpr uint32_t RC_DEVICE_NOT_PROJECTS = 0xE083010Au;
// Port slots a sender has; counts read from a device never reach past them.
constexpr int kMaxPorts = 160;
// Upper limit for walking a record's boards where the count comes from the device.
constexpr int kMaxBoards = 64;

// Optional hook that CopyRecordsFromHw calls after the old records are gone; null means no hook,
// and a non-zero result ends the copy with that code. Atomic because it can be set while another
// thread copies.
std::atomic<uint32_t (*)()> g_copySeam{nullptr};

// Forces a count into 0 to 160: -3 becomes 0 and 200 becomes 160, so port loops and port bits stay
// within the slots.
int ClampPorts(int count) {
    return std::max(0, std::min(count, kMaxPorts));
}

// Types for which a full copy sets the fixed 20-port layout, and for which the monitor halves the
// live port count and marks ports 20 to 39 as backups.
bool IsMultiFiberZ(int type) {
    return type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Corvellin ||
           type == SEND_CARD_TYPE_Mystrel || type == SEND_CARD_TYPE_VerrandelPRO_G2;
}

bool IsNoFiberZ(int type) {
    return type == SEND_CARD_TYPE_Gestrin || type == SEND_CARD_TYPE_GestrinEx ||
           type == SEND_CARD_TYPE_Tambrelis || type == SEND_CARD_TYPE_Selvadon;
}

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

bool IsMonitoringNow() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
}

void RemovePortRcvs(int sender, int port) {
    if (g_pReceiverLogic) g_pReceiverLogic->RemovePortRcvs(sender, port);
}

// Compares the first four bytes of each record with the ID, so a record type used here must have
// its 32-bit ID as its first member. Null entries are skipped, and the first match wins when an ID
// occurs twice.
template <typename T>
T* FindById(const QList<T*>& list, unsigned int id) {
    for (T* r : list)
        if (r && *reinterpret_cast<const uint32_t*>(r) == id) return r;
    return nullptr;
}

// Relies on the same ID-first layout as FindById, but removes each match, not just the first.
// Walking from the end keeps removeAt from shifting entries that are still to be visited.
template <typename T>
void DeleteById(QList<T*>& list, unsigned int id) {
    for (int i = list.size() - 1; i >= 0; --i) {
        T* r = list.at(i);
        if (r && *reinterpret_cast<const uint32_t*>(r) == id) {
            delete r;
            list.removeAt(i);
        }
    }
}

// Gives null for an index outside the list, so callers can pass an unchecked index and test the
// result.
template <typename T>
T* At(const QList<T*>& list, int index) {
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

// Stops at the first zero byte or at size, whichever comes first, so a field filled to its last
// byte needs no terminator. Latin-1 takes over when Qt has no GBK codec.
QString Gbk(const char* bytes, int size) {
    const int n = int(qstrnlen(bytes, uint(size)));
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(bytes, n) : QString::fromLatin1(bytes, n);
}

// Lowest bit first: bit 10 is mask 4 in byte 1. Numbers outside 0 to 159 are ignored, so bits must
// point to at least 20 bytes.
void SetBit(uint8_t* bits, int bit) {
    if (bit >= 0 && bit < 160) bits[bit / 8] |= uint8_t(1u << (bit % 8));
}

// 2.5 gives 3 and -2.5 gives -3; a plain cast would cut both towards zero.
int RoundHalfAway(double v) {
    return int(std::lround(v));
}

}  // namespace

CSenderData::CSenderData() = default;

CSenderData::~CSenderData() {
    DeleteAllProcessorInfo();
}

// The lists own their records, so pointers obtained from the getters dangle after this call. The
// port count waiting for the project is left alone.
void CSenderData::DeleteAllProcessorInfo() {
    qDeleteAll(m_senderInfos);
    m_senderInfos.clear();
    qDeleteAll(m_newSenderInfos);
    m_newSenderInfos.clear();
    qDeleteAll(m_processorVInfos);
    m_processorVInfos.clear();
}

// The returned record still belongs to the list: it lives until its ID is deleted or the next full
// copy clears the lists.
SSenderCardInfo* CSenderData::GetSenderInfo(int index) const {
    return At(m_senderInfos, index);
}
SNewSenderCardInfo* CSenderData::GetNewSenderInfo(int index) const {
    return At(m_newSenderInfos, index);
}
SProcessorVInfo* CSenderData::GetProcessorVInfo(int index) const {
    return At(m_processorVInfos, index);
}
SSenderCardInfo* CSenderData::GetSenderInfoById(unsigned int id) const {
    return FindById(m_senderInfos, id);
}
SNewSenderCardInfo* CSenderData::GetNewSenderInfoById(unsigned int id) const {
    return FindById(m_newSenderInfos, id);
}
SProcessorVInfo* CSenderData::GetProcessorVinfoById(unsigned int id) const {
    return FindById(m_processorVInfos, id);
}

// Tries the three lists in turn, so the caller need not know which class the ID belongs to; an
// unknown ID changes nothing.
void CSenderData::DeleteSenderInfo(unsigned int id) {
    DeleteById(m_senderInfos, id);
    DeleteById(m_newSenderInfos, id);
    DeleteById(m_processorVInfos, id);
}

// Overwrites the counts a Z device reported. With both flags set noFiber comes last and wins for
// the fibre fields, while the port count of 20 stays.
void CSenderData::FixZCounts(SNewSenderCardInfo& info, bool fixedBackup, bool noFiber) const {
    // Two fibres of ten ports each.
    if (fixedBackup) {
        info.outputPortCount = 20;
        info.fibrePortCount = 2;
        info.fibreSlotCount = 20;
    }
    if (noFiber) {
        info.fibrePortCount = 0;
        info.fibreSlotCount = 0;
    }
}

namespace {

// What no detection answer carries keeps the value last set: a Z card's
// fading time, internal frame rate, virtual-pixel offsets, dynamic-brightness
// adjustment coefficients and per-port brightness coefficients, its presets
// when their query went unanswered (one saved since among them), a processor
// group's original canvas, and a processor's groups whole, its groups'
// preset scenes, or its net ports' areas, when the read that follows missed
// some of their answers. Taken
// before a copy, put back after it when the same ID still holds a device of
// the same type.
class CKeptValues {
public:
    // Copies values rather than keeping pointers, since a full copy deletes the source records
    // before Restore runs. The default for only takes all records; any other value limits the
    // snapshot to that ID.
    CKeptValues(const QList<SNewSenderCardInfo*>& z, const QList<SProcessorVInfo*>& v,
                unsigned int only = 0xFFFFFFFFu) {
        for (const SNewSenderCardInfo* r : z) {
            if (only != 0xFFFFFFFFu && r->senderID != only) continue;
            // The initialiser follows SZ's member order, so a field added there must be added here
            // in the same place. The empty braces stand for the two arrays filled by memcpy just
            // below.
            m_z.push_back({r->senderID,
                           r->senderType,
                           r->fadingTime,
                           r->insideVsyncFreq,
                           r->virtualPixRowOffset,
                           r->virtualPixColOffset,
                           {r->peakBrightnessAdjCoef[0], r->peakBrightnessAdjCoef[1],
                            r->peakBrightnessAdjCoef[2], r->peakBrightnessAdjCoef[3]},
                           {},
                           r->presetValidMask,
                           {},
                           r->presetsUnread});
            std::memcpy(m_z.back().portBright, r->portBrightCoef, sizeof(r->portBrightCoef));
            std::memcpy(m_z.back().presets, r->presets, sizeof(r->presets));
        }
        for (const SProcessorVInfo* r : v) {
            if (only != 0xFFFFFFFFu && r->processorID != only) continue;
            // Positional like the Z entry above; the empty braces are the port list, which the
            // loop below fills from output boards only.
            m_v.push_back({r->processorID,
                           r->processorType,
                           r->groupsUnread,
                           r->curGroupIndex,
                           r->groupCount,
                           r->groups,
                           r->portAreasUnread,
                           {},
                           r->scenesUnread});
            // The smaller of the two limits keeps a reported board count from running past the
            // boards array; a negative count gives no pass at all.
            for (int b = 0; b < std::min(r->boardCount, kVMaxBoards); ++b)
                if (r->boards[b].boardClass == enBoardClassOutput)
                    m_v.back().ports.push_back({r->boards[b].slotNum, r->boards[b].ports});
        }
    }
    // Expects the lists to hold the new records already. Each one is matched with the snapshot by
    // ID and type, and a record without a match stays as it was read.
    void Restore(const QList<SNewSenderCardInfo*>& z, const QList<SProcessorVInfo*>& v) const {
        for (SNewSenderCardInfo* r : z)
            for (const SZ& k : m_z)
                if (k.id == r->senderID && k.type == r->senderType) {
                    r->fadingTime = k.fading;
                    r->insideVsyncFreq = k.vsync;
                    r->virtualPixRowOffset = k.row;
                    r->virtualPixColOffset = k.col;
                    std::memcpy(r->peakBrightnessAdjCoef, k.adjCoef, sizeof(k.adjCoef));
                    std::memcpy(r->portBrightCoef, k.portBright, sizeof(k.portBright));
                    // Presets that were read this time win over the kept ones.
                    if (!r->presetsUnread) continue;
                    // Takes over the old flag together with the old presets: if those had never
                    // been read either, the record goes on saying so.
                    r->presetsUnread = k.presetsUnread;
                    r->presetValidMask = k.presetMask;
                    std::memcpy(r->presets, k.presets, sizeof(k.presets));
                }
        for (SProcessorVInfo* r : v)
            for (const SV& k : m_v) {
                if (k.id != r->processorID || k.type != r->processorType) continue;
                // Old areas are used only when they were complete themselves; otherwise the partly
                // read ones stay, still flagged as unread.
                if (r->portAreasUnread && !k.portAreasUnread) RestorePorts(k, *r);
                // Groups whose read missed answers: the groups known before
                // stand whole, rather than partly empty ones.
                if (r->groupsUnread && !k.groupsUnread) {
                    r->groupsUnread = 0;
                    r->scenesUnread = 0;
                    r->curGroupIndex = k.curGroupIndex;
                    r->groupCount = k.groupCount;
                    r->groups = k.groups;
                    // The groups just copied bring their canvas sizes and scenes with them, so the
                    // merge per group below has nothing left to do.
                    continue;
                }
                // Scenes whose read missed answers: each group keeps the
                // scenes known before.
                const bool keepScenes = r->scenesUnread && !k.scenesUnread;
                if (keepScenes) r->scenesUnread = 0;
                // Groups are paired by groupIndex and not by position, so a reordered list still
                // matches; a group that was not there before keeps what was read. The original
                // canvas is carried over in any case, the scenes only with keepScenes.
                for (SScreenGroupVInfo& g : r->groups)
                    for (const SScreenGroupVInfo& was : k.groups)
                        if (was.groupIndex == g.groupIndex) {
                            g.originalCanvasWidth = was.originalCanvasWidth;
                            g.originalCanvasHeight = was.originalCanvasHeight;
                            if (!keepScenes) continue;
                            g.presetCount = was.presetCount;
                            std::copy(std::begin(was.presetNumbers), std::end(was.presetNumbers),
                                      std::begin(g.presetNumbers));
                            std::copy(std::begin(was.presets), std::end(was.presets),
                                      std::begin(g.presets));
                        }
            }
    }

private:
    // Declared ahead because RestorePorts names SV in its parameter list before the struct is
    // defined.
    struct SV;
    // Net ports whose read missed answers: each output board takes the
    // areas its ports had, or its ports whole when it came without them.
    static void RestorePorts(const SV& k, SProcessorVInfo& r) {
        // Cleared before the merge, so the record counts as complete even when a board finds no
        // earlier ports under its slot number.
        r.portAreasUnread = 0;
        for (int b = 0; b < std::min(r.boardCount, kVMaxBoards); ++b) {
            SBoardInfo& board = r.boards[b];
            if (board.boardClass != enBoardClassOutput) continue;
            for (const auto& was : k.ports) {
                if (was.first != board.slotNum) continue;
                // A board that arrived without ports takes the old entries with all their fields.
                // Otherwise only the position and size are taken over below, and the other port
                // fields stay as newly read.
                if (board.ports.empty()) {
                    board.ports = was.second;
                    continue;
                }
                for (SVOutputPortEntry& e : board.ports)
                    for (const SVOutputPortEntry& old : was.second)
                        if (old.portNum == e.portNum) {
                            e.x = old.x;
                            e.y = old.y;
                            e.width = old.width;
                            e.height = old.height;
                        }
            }
        }
    }
    // A device of another type under the same ID keeps nothing.
    struct SZ {
        unsigned int id;
        uint32_t type;
        uint16_t fading;
        uint32_t vsync, row, col;
        uint8_t adjCoef[4];
        // Must have the same byte size as the record's portBrightCoef: the constructor copies by
        // the record's size and Restore by this one.
        float portBright[64];
        uint32_t presetMask;
        // decltype ties the type to the record, so the two memcpy calls keep fitting when the
        // preset array changes.
        decltype(SNewSenderCardInfo::presets) presets;
        uint8_t presetsUnread;  // the presets kept were never read either
    };
    struct SV {
        unsigned int id;
        int32_t type;
        uint8_t groupsUnread;
        int32_t curGroupIndex, groupCount;
        // Full copies of the groups, independent of the record they came from.
        std::vector<SScreenGroupVInfo> groups;
        uint8_t portAreasUnread;
        // The output boards' net ports by slot.
        std::vector<std::pair<int32_t, std::vector<SVOutputPortEntry>>> ports;
        uint8_t scenesUnread;
    };
    std::vector<SZ> m_z;
    std::vector<SV> m_v;
};

}  // namespace

// The lock taken inside CopyRecordsFromHw is released when that call returns, so the project's
// senders are changed without it. The second step also runs after an error, where the reset count
// normally makes it do nothing.
uint32_t CSenderData::CopySenderDataFromHw() {
    const uint32_t rc = CopyRecordsFromHw();
    PortCountToProject();
    return rc;
}

// Takes effect with the next copy; passing null removes the hook.
void CSenderData::SetCopySeam(uint32_t (*seam)()) {
    g_copySeam = seam;
}

// Drops a count that is waiting, so a later PortCountToProject leaves the project's senders as
// they are.
void CSenderData::DiscardProjectPortCount() {
    m_projectPortCount = 0;
}

// exchange reads and clears the count in one step, so each parked count is applied at most once
// even with two callers. Every sender in the project gets the same number, the one from the last
// record copied.
void CSenderData::PortCountToProject() {
    const int portCount = m_projectPortCount.exchange(0);
    if (portCount > 0 && g_pProjectData)
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
            if (CSender* s = g_pProjectData->GetSender(i)) s->SetPortCount(portCount);
}

// The order matters: snapshot, delete, read, restore, then check the device against the project.
// Failures before the read loop leave the lists empty, while demo mode returns before anything is
// touched. The port count is only parked here; the caller hands it on after the lock is gone.
uint32_t CSenderData::CopyRecordsFromHw() {
    if (IsDemoMode()) return RC_OK;
    IDeviceManager* manager = DevlogicDeviceManager();
    Q_ASSERT_X(manager, "CopySenderDataFromHw", "pIDeviceManager");
    if (!manager) return RC_GENERAL_FAILURE;
    // Taken before the records go: the window's queries, under the same
    // lock, see the old records or the new ones.
    CDeviceManagerLock lock(manager);
    // Reset before the first step that can fail, so an early return cannot pass on a count left by
    // an earlier copy.
    m_projectPortCount = 0;
    const CKeptValues kept(m_newSenderInfos, m_processorVInfos);
    DeleteAllProcessorInfo();

    IDeviceSet* set = manager->GetCurDeviceSet();
    if (!set) return RC_GENERAL_FAILURE;
    // Loaded once into a local, so the pointer tested is the pointer called even if SetCopySeam
    // changes it in between.
    if (uint32_t(*seam)() = g_copySeam.load())
        if (const uint32_t rc = seam()) return rc;
    const int prcClass = set->GetPrcClass();
    IDeviceInfo* devInfo = set->GetDeviceInfo();
    IProcessorInfo* prcInfo = devInfo ? devInfo->GetProcessorInfo() : nullptr;
    if (!prcInfo) return RC_GENERAL_FAILURE;
    const int count = prcInfo->GetProcessorCount();
    if (count <= 0) return RC_NO_SENDER;

    // -1 means that no record has been copied yet; afterwards it holds the count of the latest
    // one.
    int lastPortCount = -1;
    for (int i = 0; i < count; ++i) {
        if (prcClass == enSenderS) {
            IProcessorSInfo* view = prcInfo->GetProcessorSInfo();
            SSenderCardInfo* hw = view ? view->GetSenderSInfoByIndex(i) : nullptr;
            // A device without a record is skipped and the rest are still read, so a list can be
            // shorter than count and a list position can differ from i.
            if (!hw) continue;
            auto* info = new SSenderCardInfo(*hw);
            m_senderInfos.append(info);
            lastPortCount = info->portCount;
            // Receivers assigned to a port with nothing connected are removed from the receiver
            // logic. The query goes by sender ID, while the removal goes by the device index i.
            for (int p = 0; p < ClampPorts(int(info->portCount)); ++p)
                if (!prcInfo->IsPortConnectRcvsByID(info->senderID, p)) RemovePortRcvs(i, p);
        } else if (prcClass == enProcessorV) {
            IProcessorVInfo* view = prcInfo->GetProcessorVInfo();
            auto* info = new SProcessorVInfo;
            // The record is filled in place, so it must exist before the call; it joins the list
            // only when the fill succeeds and is deleted otherwise.
            if (!view || !view->GetProcessVInfoByIndex(i, info, -1)) {
                delete info;
                continue;
            }
            m_processorVInfos.append(info);
            // With a fixed backup the reported totals are halved: 40 ports become 20 and 4 fibres
            // become 2. This comes before the port count is noted and the ports are walked, so
            // both use the halved number.
            if (IsSupportBackUpFixed(info)) {
                info->portCount /= 2;
                info->fiberCount /= 2;
            }
            lastPortCount = info->portCount;
            for (int p = 0; p < ClampPorts(info->portCount); ++p)
                if (!view->IsPortConnectRcvsByIndex(i, p)) RemovePortRcvs(i, p);
        } else if (prcClass == enSenderZ) {
            IProcessorZInfo* view = prcInfo->GetProcessorZInfo();
            SNewSenderCardInfo* hw = view ? view->GetSenderZInfoByIndex(i) : nullptr;
            if (!hw) continue;
            auto* info = new SNewSenderCardInfo(*hw);
            // Must come before outputPortCount is read below: a multi-fibre type gets 20 ports
            // here, whatever the device reported.
            FixZCounts(*info, IsMultiFiberZ(info->senderType), IsNoFiberZ(info->senderType));
            m_newSenderInfos.append(info);
            lastPortCount = info->outputPortCount;
            int ports = info->outputPortCount;
            // outputPortCount leaves the backup half out, so the walk is doubled to reach it: 20
            // ports mean slots 0 to 39 are checked.
            if (g_pSenderLogic && g_pSenderLogic->IsSupportFixedBackUp(info->senderType, 0))
                ports *= 2;
            for (int p = 0; p < ClampPorts(ports); ++p)
                if (!view->IsPortConnectRcvsByIndex(i, p)) RemovePortRcvs(i, p);
        }
    }

    // Runs once all records are in the lists, and before anything outside this class is told about
    // them.
    kept.Restore(m_newSenderInfos, m_processorVInfos);

    // 4 stands in when no record was copied. A count of 0 from a device is parked as it is and
    // later ignored by PortCountToProject.
    m_projectPortCount = lastPortCount < 0 ? 4 : lastPortCount;

    // Another device's records never stand for the project's senders,
    // whatever the road that read them: the project keeps its own, offline.
    if (g_pSenderLogic && !g_pSenderLogic->IsProjectDeviceRead()) {
        DeleteAllProcessorInfo();
        // Without this reset the caller would still give the rejected device's port count to the
        // project's senders.
        m_projectPortCount = 0;
        return RC_DEVICE_NOT_PROJECTS;
    }

    // Placed after the project check, so a rejected device never becomes the current device set in
    // the runtime data.
    if (g_pRuntimeData) g_pRuntimeData->SetCurrentDeviceSet(GUID2QUuid(set->GetID()));

    // While monitoring runs, the IP lists stay as they are and the check for empty lists is
    // skipped, so RC_OK does not prove here that a record was copied.
    if (IsMonitoringNow()) return RC_OK;
    RebuildIPLists(manager, set);
    // The device count was positive, yet each device may have been skipped in the loop, so the
    // lists themselves decide.
    const bool empty =
        m_senderInfos.isEmpty() && m_newSenderInfos.isEmpty() && m_processorVInfos.isEmpty();
    return empty ? RC_NO_SENDER : RC_OK;
}

// Works in one of two ways. With detection by given IP addresses, all lists are rebuilt from what
// the manager reports; otherwise only the current set gets a list, made from the records just
// copied. Without runtime data there is nowhere to store them and nothing happens.
void CSenderData::RebuildIPLists(IDeviceManager* manager, IDeviceSet* set) {
    if (!g_pRuntimeData) return;
    const bool specified = g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr;
    if (specified) {
        g_pRuntimeData->DeleteAllIPArray();
        // The engine writes at most 255 entries into these tables.
        std::vector<unsigned int> netIPs(256, 0);
        // Clamped at both ends: a negative result means no entries, and no larger result can lead
        // the loop past the 256 slots.
        const int netCount =
            std::max(0, std::min(manager->GetAllNetProcessorIPs(netIPs.data()), 256));
        QList<unsigned int> found;
        for (int i = 0; i < netCount; ++i) found.append(netIPs[size_t(i)]);

        std::vector<SDeviceSetInfo> sets(255);
        const int setCount = std::max(0, std::min(manager->GetAllDeviceSetsInfo(sets.data()), 255));
        std::vector<unsigned int> setIPs(256, 0);
        QList<QUuid> starSets;
        for (int s = 0; s < setCount; ++s) {
            // Tests a single bit of cnntType: 3 passes and 1 does not. Sets without it get no
            // list.
            if (!(sets[size_t(s)].cnntType & 2)) continue;
            const int n = std::max(
                0, std::min(manager->GetDeviceSetIPList(sets[size_t(s)].id, setIPs.data()), 256));
            // Keeps only those addresses of the set that were also found on the network, so a set
            // may end up with an empty list.
            QList<unsigned int> list;
            for (int i = 0; i < n; ++i)
                if (found.contains(setIPs[size_t(i)])) list.append(setIPs[size_t(i)]);
            SortDWORDByIP(list);
            const QUuid id = GUID2QUuid(sets[size_t(s)].id);
            g_pRuntimeData->UpdateSetIPArray(id, list);
            starSets.append(id);
        }
        QList<unsigned int> unconnected;
        if (g_pConfigData) g_pConfigData->GetAllUnconnectedIPs(found, unconnected);
        if (unconnected.isEmpty()) return;
        // Second pass: addresses reported as unconnected belong to no set in particular, so each
        // set kept above gets all of them. The list is sorted again because appending breaks the
        // order.
        for (const QUuid& id : starSets) {
            QList<unsigned int> list;
            g_pRuntimeData->GetSetIPArray(id, list);
            list.append(unconnected);
            SortDWORDByIP(list);
            g_pRuntimeData->UpdateSetIPArray(id, list);
        }
        return;
    }
    // Without a star network link the stored lists are left untouched; the clearing comes only
    // after this test.
    if (!g_pSenderLogic || !g_pSenderLogic->CurDeviceSetIsStarNetLnk()) return;
    const QUuid id = GUID2QUuid(set->GetID());
    g_pRuntimeData->DeleteAllIPArray();
    g_pRuntimeData->SetCurrentDeviceSet(id);
    // Record IDs are used as addresses here: they are sorted by the IP rule and stored as the
    // set's IP list. Only the list of the current processor class is read.
    QList<unsigned int> ids;
    if (g_pSenderLogic->IsSenderS()) {
        for (const SSenderCardInfo* r : m_senderInfos)
            if (r) ids.append(r->senderID);
    } else if (g_pSenderLogic->IsSenderZ()) {
        for (const SNewSenderCardInfo* r : m_newSenderInfos)
            if (r) ids.append(r->senderID);
    } else if (g_pSenderLogic->IsProcessorV()) {
        for (const SProcessorVInfo* r : m_processorVInfos)
            if (r) ids.append(r->processorID);
    }
    SortDWORDByIP(ids);
    g_pRuntimeData->UpdateSetIPArray(id, ids);
}

// Refreshes one device and leaves the other records alone. For the S and Z classes, a device that
// is no longer reported loses its record; a V record already stored stays even when its fill
// fails. A device that is gone still gives RC_OK, so callers must look the ID up to learn whether
// it exists.
uint32_t CSenderData::CopySenderDataFromHw(unsigned int id, int flag, bool toProject) {
    IDeviceManager* manager = DevlogicDeviceManager();
    Q_ASSERT_X(manager, "CopySenderDataFromHw", "pIDeviceManager");
    if (!manager) return RC_GENERAL_FAILURE;
    {
        CDeviceManagerLock lock(manager);
        IDeviceSet* set = manager->GetCurDeviceSet();
        IDeviceInfo* devInfo = set ? set->GetDeviceInfo() : nullptr;
        if (!devInfo) return RC_GENERAL_FAILURE;
        IProcessorInfo* prcInfo = devInfo->GetProcessorInfo();
        switch (set->GetPrcClass()) {
            case enSenderS: {
                IProcessorSInfo* view = prcInfo ? prcInfo->GetProcessorSInfo() : nullptr;
                SSenderCardInfo* hw = view ? view->GetSenderSInfoByID(id) : nullptr;
                // An existing record is overwritten in place rather than replaced, so pointers to
                // it stay valid across a refresh.
                SSenderCardInfo* stored = GetSenderInfoById(id);
                if (!hw) {
                    DeleteSenderInfo(id);
                } else if (stored) {
                    *stored = *hw;
                } else {
                    m_senderInfos.append(new SSenderCardInfo(*hw));
                }
                break;
            }
            case enSenderZ: {
                IProcessorZInfo* view = prcInfo ? prcInfo->GetProcessorZInfo() : nullptr;
                SNewSenderCardInfo* hw = view ? view->GetSenderZInfoByID(id) : nullptr;
                if (!hw) {
                    DeleteSenderInfo(id);
                    break;
                }
                SNewSenderCardInfo* info = GetNewSenderInfoById(id);
                if (info) {
                    // Taken before the assignment overwrites the record. Restore walks the whole
                    // lists, but only this ID is in the snapshot, so other records are not
                    // changed.
                    const CKeptValues kept(m_newSenderInfos, m_processorVInfos, id);
                    *info = *hw;
                    kept.Restore(m_newSenderInfos, m_processorVInfos);
                } else {
                    info = new SNewSenderCardInfo(*hw);
                    m_newSenderInfos.append(info);
                }
                const bool fixed =
                    g_pSenderLogic && g_pSenderLogic->IsSupportFixedBackUp(info->senderType, 0);
                // Needed after each refresh, since the assignment from the hardware record brings
                // the uncorrected counts back.
                FixZCounts(*info, fixed, hw->fibreOutput && IsNoFiberZ(info->senderType));
                break;
            }
            case enProcessorV: {
                IProcessorVInfo* view = prcInfo ? prcInfo->GetProcessorVInfo() : nullptr;
                if (!view) return 1;
                SProcessorVInfo* info = GetProcessorVinfoById(id);
                const bool isNew = info == nullptr;
                // Stays outside the list until it is filled, so Restore below cannot reach a new
                // record; it has no earlier values to get back anyway.
                if (isNew) info = new SProcessorVInfo;
                const CKeptValues kept(m_newSenderInfos, m_processorVInfos, id);
                const bool filled = view->GetProcessVInfoByID(id, info, flag);
                kept.Restore(m_newSenderInfos, m_processorVInfos);
                if (isNew && !filled) {
                    // An empty record would stand for a processor that is not there.
                    delete info;
                    break;
                }
                // Only the -1 fill, the one the full copy uses too, is followed by halving.
                // Halving counts that a fill had left alone would turn an already halved 20 into
                // 10.
                if (filled && flag == -1 && IsSupportBackUpFixed(info)) {
                    info->portCount /= 2;
                    info->fiberCount /= 2;
                }
                if (isNew) m_processorVInfos.append(info);
                break;
            }
            default:
                break;
        }
    }
    // Called after the block above has ended, so the project update does not start with this
    // function's lock held.
    if (toProject) UpDateDataToProjectSender();
    return RC_OK;
}

// A reason is given only when zero delay is switched on but not effective. An unknown ID, or a
// reason number above Moved, gives NoReason, which keeps the cast within the enum's named values.
EnLowLatencyNoEffectReason CSenderData::GetLowLatencyReason(unsigned int id) const {
    const SNewSenderCardInfo* r = GetNewSenderInfoById(id);
    if (!r || !r->zeroDelay || r->bLowLatencyEffective || r->lowLatencyReason > Moved)
        return NoReason;
    return EnLowLatencyNoEffectReason(r->lowLatencyReason);
}

// The loop does not stop at a match, so with two matching boards the last one's data ends up in
// info. When nothing matches, info is left unchanged and the result is false.
bool CSenderData::GetBoardNetworkCommunicationInfo(unsigned int id, int board,
                                                   SBoardNetworkCommunicationInfo& info) const {
    const SProcessorVInfo* r = GetProcessorVinfoById(id);
    if (!r) return false;
    bool matched = false;
    for (const SBoardInfo& b : r->boards) {
        if (b.boardClass == 4 && b.boardIndex == board) {
            info = b.netInfo;
            matched = true;
        }
    }
    return matched;
}

// Decides from the processor type and its boards whether port and fibre totals get halved.
// YARROWIN needs a fibre and a present output board of type 135; XANTREL_7U needs a fibre and no
// board of type 129. With 2 fibres and no such board XANTREL_7U gives true, with 0 fibres false.
// It must see a filled record, as it reads the board list.
bool CSenderData::IsSupportBackUpFixed(const SProcessorVInfo* info) {
    if (!info) return false;
    const int listed = std::max(0, std::min(info->boardCount, kMaxBoards));
    auto anyOutputBoard = [&](int type) {
        for (int b = 0; b < listed; ++b) {
            const SBoardInfo& e = info->boards[b];
            if (e.present && e.boardClass == 5 && e.boardType == type) return true;
        }
        return false;
    };
    switch (uint32_t(info->processorType)) {
        case SENDER_TYPE_YARROWIN:
            return info->fiberCount >= 1 && anyOutputBoard(135);
        case SENDER_TYPE_XANTREL_7U:
            return info->fiberCount >= 1 && !anyOutputBoard(129);
        case SENDER_TYPE_YALLORIN:
        case SENDER_TYPE_LORVENNE_PRO:
            return true;
        default:
            // A Trevassin's fixed backup is not reported: none is assumed.
            return false;
    }
}

// The first octet sits in the lowest byte, so the key reverses the bytes: 0x04030201 becomes
// 0x01020304. A plain numeric sort would order by the last octet first and put 0x01030202 ahead of
// it.
void CSenderData::SortDWORDByIP(QList<unsigned int>& ips) {
    auto key = [](unsigned int ip) {
        return ((ip & 0xFFu) << 24) | ((ip & 0xFF00u) << 8) | ((ip >> 8) & 0xFF00u) | (ip >> 24);
    };
    std::stable_sort(ips.begin(), ips.end(),
                     [&](unsigned int a, unsigned int b) { return key(a) < key(b); });
}

// UTF-8 is tried first and GBK only when that finds invalid bytes, so GBK text that happens to
// form valid UTF-8 is read as UTF-8. Without a GBK codec the UTF-8 result stands, replacement
// characters included.
QString CSenderData::GetCorrectUnicode(const QByteArray& bytes) {
    if (bytes.isNull()) return QString();
    // Names come from fixed fields: the text ends at the first zero byte.
    const int end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString decoded = utf8->toUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars > 0) {
        if (QTextCodec* gbk = QTextCodec::codecForName("GBK")) return gbk->toUnicode(text);
    }
    return decoded;
}

// The manager's lock is held throughout, so the stored records cannot be swapped by a full copy
// while they are read. Each processor class has its own branch, and a class that matches none
// leaves prcClass at 0.
void CSenderData::CopyDataToMonitor(unsigned int id, SDetectSenderData& data) {
    IDeviceManager* manager = DevlogicDeviceManager();
    Q_ASSERT_X(manager, "CopyDataToMonitor", "pIDeviceManager");
    if (!manager || !g_pSenderLogic) return;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceInfo* devInfo = set ? set->GetDeviceInfo() : nullptr;
    IProcessorInfo* prcInfo = devInfo ? devInfo->GetProcessorInfo() : nullptr;
    if (!prcInfo) return;
    // Set to 0 until a branch has found its records, so 0 afterwards tells the caller that the
    // rest was not filled in. The returns above leave data entirely untouched.
    data.prcClass = 0;
    const int senderIndex = g_pRuntimeData ? g_pRuntimeData->GetSenderIndexbyID(id, false) : 0;

    if (g_pSenderLogic->IsSenderZ()) {
        IProcessorZInfo* view = prcInfo->GetProcessorZInfo();
        SNewSenderCardInfo* hw = view ? view->GetSenderZInfoByID(id) : nullptr;
        SNewSenderCardInfo* r = GetNewSenderInfoById(id);
        // Both are needed: the live record supplies port count and test mode, the stored one the
        // remaining values, including those kept from earlier copies.
        if (!hw || !r) return;
        data.prcClass = enSenderZ;
        data.senderID = id;
        data.portCount = hw->outputPortCount;
        data.testMode = hw->testMode;
        // Cleared first because SetBit only ever adds bits; old ones from an earlier call would
        // otherwise remain.
        std::fill(std::begin(data.portCnntRcvInfo), std::end(data.portCnntRcvInfo), 0);
        for (int p = 0; p < ClampPorts(data.portCount); ++p)
            if (view->IsPortConnectRcvsByID(id, p)) SetBit(data.portCnntRcvInfo, p);
        data.name = Gbk(r->senderName, int(sizeof(r->senderName)));
        data.type = r->senderType;
        data.bFiberx2 = false;
        // A custom name needs both flags; otherwise the name comes from the low byte of the type.
        const bool custom = r->showCustomType && r->customTypeSet;
        data.typeName = custom ? GetCorrectUnicode(QByteArray(r->customTypeName,
                                                              int(qstrnlen(r->customTypeName, 16))))
                               : SenderTypeNameOf(r->senderType & 0xFF);
        // The high part is the major number and the low byte is printed with one decimal: version
        // 0x0103 appears as 1.3.0.
        data.showTypeName = QStringLiteral("%1 %2.%3")
                                .arg(data.typeName)
                                .arg(r->version >> 8)
                                .arg(QString::number(double(r->version & 0xFF), 'f', 1));
        data.bLocked = r->screenFrozen;
        // True when the record's flag is zero; the V branch, in contrast, takes its group's black
        // value as it stands.
        data.bBlack = !r->blackScreen;
        data.bBetterGray = r->betterGray;
        data.bCnntFromSender = r->layoutFromProcessor;
        // The record holds a fraction and the monitor gets percent: 0.5 becomes 50.
        data.bBrightnessValue = RoundHalfAway(double(r->brightness) * 100.0);
        // The temperature word has no stated scale.
        data.temperature = 0.0f;
        data.bVideoOutput = false;
        data.bSupportSaveProject = r->projectAreaStart != 0 && r->projectAreaSize != 0;
        data.fiberCount = r->fibrePortCount;
        // Ports per fibre: 20 slots on 2 fibres give 10. The test avoids a division by zero for
        // types without fibres.
        data.fiberPortCount = r->fibrePortCount ? r->fibreSlotCount / r->fibrePortCount : 0;
        std::fill(std::begin(data.portBackupInfo), std::end(data.portBackupInfo), 0);
        for (int b = 0; b < 8; ++b) data.portBackupInfo[b] = r->portBackupSigns[b];
        const int ports = ClampPorts(r->outputPortCount);
        // Fibre flags follow the port flags in the same array: with 20 ports, fibre 1 is entry 21.
        // An entry past the array's end counts as not linked.
        auto fiberLinked = [&](int f) {
            const int at = ports + f;
            return at < int(sizeof(r->portFlags)) && (r->portFlags[at] & 1);
        };
        if (IsMultiFiberZ(r->senderType)) {
            // Halved only after the connection bits were gathered, so those cover the backup ports
            // too. A live count of 40 becomes 20, and ports 20 to 39 are marked as backups.
            data.portCount /= 2;
            for (int p = 20; p < 40; ++p) SetBit(data.portBackupInfo, p);
            data.fiberCnntPortInfo = 0;
            for (int f = 0; f < 4; ++f)
                if (fiberLinked(f)) data.fiberCnntPortInfo |= 1u << f;
        } else if (r->senderType == SEND_CARD_TYPE_Selvadon) {
            data.fiberCnntPortInfo = 0;
            for (int f = 0; f < 2; ++f)
                if (fiberLinked(f)) data.fiberCnntPortInfo |= 1u << f;
        }
        data.allInputSignal.clear();
        // The outer loop puts the signals in order of inputBoard. For each number only the first
        // matching input is looked at, because the break is taken even when that input has no
        // valid picture.
        for (int j = 0; j < 255; ++j) {
            for (const SSenderVideoInfo& in : r->inputs) {
                if (in.inputBoard != j) continue;
                if (in.inputValid && in.inputWidth * in.inputHeight != 0) {
                    SInputSignalInfo s;
                    s.signalType = uint8_t(j);
                    s.width = in.inputWidth;
                    s.height = in.inputHeight;
                    s.frequency = double(in.frameRate);
                    SSignalPosInfo pos;
                    pos.sourceType = uint32_t(j);
                    if (g_pFeedstageLogic)
                        s.signalName =
                            g_pFeedstageLogic->GetInputSignalTypeString(senderIndex, pos, true);
                    data.allInputSignal.append(s);
                }
                break;
            }
        }
        return;
    }

    if (g_pSenderLogic->IsSenderS()) {
        IProcessorSInfo* view = prcInfo->GetProcessorSInfo();
        SSenderCardInfo* hw = view ? view->GetSenderSInfoByID(id) : nullptr;
        SSenderCardInfo* r = GetSenderInfoById(id);
        if (!hw || !r) return;
        data.prcClass = enSenderS;
        data.senderID = hw->senderID;
        data.portCount = hw->portCount;
        // An S sender reports no test mode and no name; its ports all count
        // as connected.
        data.testMode = 0;
        std::fill(std::begin(data.portCnntRcvInfo), std::end(data.portCnntRcvInfo), 0);
        // The answer is asked for port by port, and a bit is set only where receivers are
        // reported; the walk is capped at 160.
        for (int p = 0; p < ClampPorts(data.portCount); ++p)
            if (prcInfo->IsPortConnectRcvsByID(id, p)) SetBit(data.portCnntRcvInfo, p);
        data.name.clear();
        data.type = r->senderType & 0xFF;
        data.bFiberx2 = false;
        data.typeName = SenderTypeNameOf(r->senderType & 0xFF);
        data.showTypeName = QStringLiteral("%1 %2.%3 arm %4.%5")
                                .arg(data.typeName)
                                .arg(r->fpgaVersionMajor)
                                .arg(QString::number(double(r->fpgaVersionMinor), 'f', 1))
                                .arg(r->armVersionMajor)
                                .arg(QString::number(double(r->armVersionMinor), 'f', 1));
        // Bit 4 means locked, and a clear bit 0 means black: flags of 0x10 give locked and black,
        // 0x01 neither.
        data.bLocked = (r->stateFlags >> 4) & 1;
        data.bBlack = !(r->stateFlags & 1);
        // The better-grey byte alone: the reply names no support bits.
        data.bBetterGray = r->betterGray != 0;
        data.bCnntFromSender = r->layoutFromProcessor != 0;
        data.bVideoOutput = false;
        data.bSupportSaveProject = false;
        // Scales 0 to 255 to a fraction, with a 2.5 power curve when better grey is off. A
        // brightness of 128 is reported as 50 percent with better grey and as 18 without it.
        float level = float(r->brightness) / 255.0f;
        if (!data.bBetterGray) level = std::pow(level, 2.5f);
        data.bBrightnessValue = RoundHalfAway(double(level * 100.0f));
        data.temperature = 0.0f;
        std::fill(std::begin(data.portBackupInfo), std::end(data.portBackupInfo), 0);
        data.portBackupInfo[0] = r->r4E[3];
        // One entry per input the flag byte offers (bit 0 DVI, else HDMI),
        // with the one picture size the record holds.
        data.allInputSignal.clear();
        // A zero width or height means no usable picture, and the signal list stays empty.
        if (r->inputWidth != 0 && r->inputHeight != 0) {
            SInputSignalInfo s;
            // No input-kind flag nor frame period in the record: HDMI, rate unknown.
            s.signalType = 16;
            s.width = r->inputWidth;
            s.height = r->inputHeight;
            s.frequency = 0.0;
            SSignalPosInfo pos;
            pos.sourceType = s.signalType;
            if (g_pFeedstageLogic)
                s.signalName = g_pFeedstageLogic->GetInputSignalTypeString(senderIndex, pos, true);
            data.allInputSignal.append(s);
        }
        return;
    }

    // Only the stored record is read in this branch; the live V view merely has to exist.
    if (g_pSenderLogic->IsProcessorV() && prcInfo->GetProcessorVInfo()) {
        const SProcessorVInfo* r = GetProcessorVinfoById(id);
        if (!r) return;
        data.prcClass = enProcessorV;
        data.senderID = id;
        data.portCount = r->portCount;
        const SScreenGroupVInfo* g = r->CurGroup();
        data.testMode = g ? uint8_t(g->testMode) : 0;
        data.type = r->processorType;
        const int listed = std::max(0, std::min(r->boardCount, kMaxBoards));
        // Board order decides, not the order of types: with {135, 129} the first present output
        // board of either type is returned. Null when there is none.
        auto firstOutput = [&](std::initializer_list<int> types) -> const SBoardInfo* {
            for (int b = 0; b < listed; ++b) {
                const SBoardInfo& e = r->boards[b];
                if (!e.present || e.boardClass != 5) continue;
                for (int t : types)
                    if (e.boardType == t) return &e;
            }
            return nullptr;
        };
        data.bFiberx2 = r->fiberCount >= 1 && firstOutput({128}) != nullptr;
        data.typeName =
            r->customModelFlag
                ? GetCorrectUnicode(QByteArray(r->customModelName, int(sizeof(r->customModelName))))
                : ProcessorTypeNameOf(uint32_t(r->processorType));
        data.showTypeName = data.typeName;
        data.bVideoOutput = r->support.videoOutput != 0;
        data.bSupportSaveProject = r->support.saveProject != 0;
        // Without a current group these fields keep what the caller passed in, while testMode was
        // already set to 0 above.
        if (g) {
            data.bLocked = g->freeze != 0;
            data.bBlack = g->black != 0;
            data.fBlackFadeTime = g->blackFadeTime;
            data.bBetterGray = g->betterGray != 0;
            // Integer division drops the remainder: 7550 becomes 75.
            data.bBrightnessValue = g->brightness / 100;
        }
        data.bCnntFromSender = r->cnntFromSender != 0;
        data.temperature = r->temperature;
        data.fiberCount = r->fiberCount;
        // Derives ports per fibre from a total. For YARROWIN, 8 fibres with a total of 40 give 40
        // / (8 / 4) = 20; below 4 fibres the total is used as it is, since fiberCount / 4 would be
        // zero.
        if (uint32_t(r->processorType) == SENDER_TYPE_YARROWIN && r->fiberCount >= 1)
            data.fiberPortCount =
                r->fiberCount >= 4 ? r->fiberPortTotal / (r->fiberCount / 4) : r->fiberPortTotal;
        else if (uint32_t(r->processorType) == SENDER_TYPE_XANTREL_7U)
            data.fiberPortCount = r->fiberPortTotal / 2;
        else
            data.fiberPortCount = r->fiberPortTotal;
        // Has to follow the calculation above, because it overrides it: a board of type 135 sets
        // 10 ports per fibre, and one of type 129 reports no fibres at all.
        if (r->fiberCount >= 1) {
            if (const SBoardInfo* b = firstOutput({135, 129})) {
                if (b->boardType == 135)
                    data.fiberPortCount = 10;
                else
                    data.fiberCount = 0;
            }
        }
        // Bits from all output boards are merged into these fields below, so they are cleared
        // once, before the board loop.
        std::fill(std::begin(data.portCnntRcvInfo), std::end(data.portCnntRcvInfo), 0);
        std::fill(std::begin(data.portBackupInfo), std::end(data.portBackupInfo), 0);
        data.fiberCnntPortInfo = 0;
        data.allInputSignal.clear();
        for (int b = 0; b < listed; ++b) {
            const SBoardInfo& e = r->boards[b];
            if (!e.present) continue;
            if (e.boardClass == 5) {
                for (const SVOutputPortEntry& p : e.ports) {
                    // Port numbers are used directly as bit positions across all boards; SetBit
                    // drops those outside 0 to 159.
                    if (p.cnntRcv) SetBit(data.portCnntRcvInfo, p.portNum);
                    if (p.backup) SetBit(data.portBackupInfo, p.portNum);
                }
                // Fibre links are collected from these two board types only. The range test keeps
                // the shift within the 32 bits of the mask.
                if (e.boardType == 135 || e.boardType == 128)
                    for (const SVFiberEntry& f : e.fibers)
                        if (f.linked && f.fiberNum >= 0 && f.fiberNum < 32)
                            data.fiberCnntPortInfo |= 1u << f.fiberNum;
            } else if (e.boardClass == 4) {
                // Each input marked present is listed, even with a size of zero, unlike in the S
                // and Z branches.
                for (const SVInputEntry& in : e.inputs) {
                    if (!in.present) continue;
                    SInputSignalInfo s;
                    s.slotNum = in.slotNum;
                    s.sourceIndex = in.sourceIndex;
                    s.signalType = in.signalType;
                    s.width = in.width;
                    s.height = in.height;
                    s.frequency = in.frameRate;
                    if (g_pFeedstageLogic)
                        s.signalName = g_pFeedstageLogic->GetProcessorInputTypeName(
                            senderIndex, in.slotNum, in.sourceIndex, in.signalType, true, true);
                    data.allInputSignal.append(s);
                }
            }
        }
    }
}
