/*
 * Runs detections of receiving cards and their modules on the sender ports, and answers queries
 * about the cards found. Callers name a sender by its position; the live store and the device
 * engine mostly take its ID, so Id converts on the way in, while the demo store takes the position
 * as it is. A detection first refreshes the engine pointers with UpdateInterface, then runs
 * QuickDetect, and outside monitoring refills the live store before counts are compared and
 * troubled ports noted. Queries try the demo store first and fall back to Live. The long-chain and
 * partial-port lists share one mutex.
 */
#include "ReceiverLogic.h"
#include "DeviceSetUse.h"

#include <QStringList>
#include <QThread>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "BlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "CalibrationData.h"
#include "DemoReceiverData.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IMonitorLogic.h"
#include "IReceiverDetectNotes.h"
#include "LayoutProject.h"
#include "ProjectData.h"
#include "RcvParamFileOps.h"
#include "ReceiverData.h"
#include "ReceiverLogicDemo.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"

namespace {

// What DetectPortReceiver gives outside monitoring when the detected range holds no card, unless
// an overlong chain is the reason.
constexpr uint32_t RC_NO_RECEIVER = 0xE083121Fu;

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

// Turns a sender position into its ID. Without runtime data the position itself stands in, so -1
// becomes 0xFFFFFFFF, the same value DetectPortReceiver passes to mean all senders.
uint32_t Id(int index) {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : uint32_t(index);
}

bool Monitoring() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
}

// The live store answers; in demo mode the demo store does (see the demo
// branches), and where it has no such query the neutral value stands.
template <typename T, typename F>
T Live(T neutral, F f) {
    // Reached in demo mode too, when a query has no demo branch or the demo store is absent; the
    // live store must not answer then, so its cards do not mix with demo ones.
    if (IsDemoMode() || !g_pReceiverData) return neutral;
    return f(*g_pReceiverData);
}

// Blocks the calling thread; that thread handles no events while it waits.
void Sleep(int ms) {
    QThread::msleep(unsigned(ms));
}

}  // namespace

CReceiverLogic::CReceiverLogic() : m_pRealTime(std::make_shared<SRealTimeCnnt>()) {}

CReceiverLogic::~CReceiverLogic() {
    // The worker goes first, since it may still be using the engine pointers and this object.
    StopRealTime();
    // Only markings still shown are released: asking the engine for its
    // current set would otherwise start a discovery on the way out.
    int sender = -1, port = -1, rcv = -1;
    bool on = false, beacon = false;
    if (g_pRuntimeData) {
        g_pRuntimeData->GetEepromDemarcate(sender, port, rcv, on, beacon);
        if (on) EepromDemarcateRelease(false, 0, 0);
        // Cleared between the two queries, so that a sort query which leaves it unwritten cannot
        // inherit the marking's true and release a sort that is not shown.
        on = false;
        g_pRuntimeData->GetEepromSort(sender, port, on);
        if (on) EepromSortRelease();
    }
}

// Refreshes the cached engine pointers and tells whether receiver operations can be called. Demo
// mode answers true without touching the pointers, so a caller must also rule out demo mode before
// it uses m_pRcvOP.
bool CReceiverLogic::UpdateInterface() {
    if (IsDemoMode()) return true;
    // Worked out in locals and stored at the end: the real-time worker may
    // be using the stored ones meanwhile.
    IDeviceManager* manager = DevlogicDeviceManager();
    // Leaves before anything is stored: the members keep their earlier values, and the false
    // result is the sign not to use them.
    if (!manager) return false;
    // Held until the method returns, so the lookups and the stores below happen under one lock.
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
    IProcessorOP* prc = op ? op->GetProcessorOP() : nullptr;
    IProcessorSOP* sop = nullptr;
    IProcessorZOP* zop = nullptr;
    IProcessorVOP* vop = nullptr;
    bool family = false;
    // A processor operation implies a device set, so set needs no test of its own inside. At most
    // one of the three family pointers gets a value; the other two are stored as null.
    if (prc) {
        switch (set->GetPrcClass()) {
            case enSenderS:
                family = (sop = prc->GetProcessorSOP()) != nullptr;
                break;
            case enSenderZ:
                family = (zop = prc->GetProcessorZOP()) != nullptr;
                break;
            case enProcessorV:
                family = (vop = prc->GetProcessorVOP()) != nullptr;
                break;
            default:
                break;
        }
    }
    // Receiver operations count only when the family's own interface was found. A known class
    // without one, or an unknown class, ends in null and a false result.
    IReceiverOP* rcv = family ? op->GetReceiverOP() : nullptr;
    // Stored also when rcv is null, so that pointers from an earlier device set do not stay
    // behind.
    m_pManager = manager;
    m_pDeviceSet = set;
    m_pPrcOP = prc;
    m_pSOP = sop;
    m_pZOP = zop;
    m_pVOP = vop;
    m_pRcvOP = rcv;
    return rcv != nullptr;
}

SRcvCardRecord* CReceiverLogic::GetReceiverInfo(int sender, int port, int rcv) {
    // The type is spelled out because nullptr alone would make T std::nullptr_t, which the record
    // pointer cannot convert to.
    return Live<SRcvCardRecord*>(
        nullptr, [&](CReceiverData& d) { return d.GetReceiverInfo(Id(sender), port, rcv); });
}

SRcvCardRecord* CReceiverLogic::GetReceiverInfo(int n) {
    return Live<SRcvCardRecord*>(nullptr, [&](CReceiverData& d) { return d.GetReceiverInfo(n); });
}

// ---- detection ----

uint32_t CReceiverLogic::QuickDetect(uint32_t id, int port, ICustomProgressbar* bar) {
    // Starts one detection and, given a bar with a watcher, waits for its end. Needs a successful
    // UpdateInterface outside demo mode, as m_pRcvOP and m_pManager are used unchecked. The record
    // lives until the return, so it outlasts the wait below.
    std::unique_ptr<SQuickDetectRcvsParam> param(new SQuickDetectRcvsParam);
    if (Monitoring())
        param->useType = enRcvInfoUseMonitor;
    else if (g_pRuntimeData && g_pRuntimeData->GetCurInterfaceDlg() == enBlendlineDlg)
        param->useType = enRcvInfoUseSoftEdge;
    else
        param->useType = enRcvInfoUseDetect;
    param->count = kQuickDetectRcvInfoCapacity;
    param->pWatcher = bar ? bar->GetProgressWatcher() : nullptr;
    uint32_t rc = uint32_t(m_pRcvOP->QuickDetectReceivers(id, port, *param));
    // Without a watcher, or when the start itself failed, the call's own result is the answer and
    // nothing is polled.
    if (bar && param->pWatcher && rc == RC_OK) {
        // Ends when the manager reports the task finished. Progress comes as a fraction: 0.42 is
        // shown as 42.
        while (!m_pManager->GetCurrentProgressbFinish(enTfQuickDetectRcv)) {
            bar->SetValue(int(m_pManager->GetCurrentProgressValue(enTfQuickDetectRcv) * 100));
            Sleep(10);
        }
        // The RC_OK so far only said that the detection had started; the outcome replaces it.
        rc = uint32_t(m_pManager->GetCurrentProgressOpRet(enTfQuickDetectRcv));
    }
    return rc;
}

// Detects one port, one sender (port -1) or all senders (sender -1). Outside monitoring the live
// store is refilled and the findings noted; under monitoring the ports of all senders are walked
// one by one, whatever sender and port say.
uint32_t CReceiverLogic::DetectPortReceiver(int sender, int port, ICustomProgressbar* bar) {
    // Clears the detecting flag when the method is left, whichever return is taken, so a new early
    // return needs no care of its own.
    struct SFlag {
        std::atomic<bool>& f;
        ~SFlag() { f = false; }
    } flag{m_bDetecting};
    m_bDetecting = true;
    // With RC_OK this just empties the long-chain list, so ports named by an earlier detection do
    // not linger if the method leaves early.
    NoteLongChains(sender, port, RC_OK);
    if (IsDemoMode()) return RC_OK;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    while (IsRealtimeCnntSending()) Sleep(10);

    if (!Monitoring()) {
        // With sender -1 the port argument is not used: all ports of all senders are detected in
        // one go.
        if (sender == -1) {
            uint32_t rc = QuickDetect(0xFFFFFFFFu, -1, bar);
            // Has to come before CheckDetectedCounts, which counts the cards in the live store and
            // would otherwise compare the previous detection's.
            g_pReceiverData->CopyRcvDataFromHw();
            CheckDetectedCounts(-1, -1);
            // Both notes take the detection's own result, before RC_NO_RECEIVER may replace it
            // below. Given that code instead, NotePartialPorts would mark every port as partly
            // read after a clean detection that found no cards.
            NoteLongChains(-1, -1, rc);
            NotePartialPorts(-1, -1, rc);
            // A chain too long is named, also when no port kept a card.
            if (g_pReceiverData->GetRcvCount(0xFFFFFFFFu, -1) < 1 && rc != RC_PORT_CHAIN_TOO_LONG)
                rc = RC_NO_RECEIVER;
            return rc;
        }
        const uint32_t id = Id(sender);
        const uint32_t rc = QuickDetect(id, port, bar);
        // Refills just the detected part of the store; cards of other senders and ports are not
        // asked for again here.
        g_pReceiverData->CopyRcvDataFromHw(id, port);
        CheckDetectedCounts(sender, port);
        NoteLongChains(sender, port, rc);
        NotePartialPorts(sender, port, rc);
        // A port that failed has cards not counted: told over the cards the
        // others gave, as for all senders.
        return GetRcvCount(sender, port) >= 1 || rc == RC_PORT_CHAIN_TOO_LONG ? rc : RC_NO_RECEIVER;
    }

    // Under monitoring: each port once, its backup partner only when the
    // port shows fewer cards than the project places on it.
    m_bStopDetect = false;
    // Maps each port to detect to its backup partner, or to -1 for none. Sender and port are
    // packed as sender * 65536 + port, so sender 2 port 3 is 0x20003. Being keys of a map, ports
    // are detected once each, in order of sender and then port.
    std::map<long long, long long> ports;
    const bool zSet = m_pDeviceSet && m_pDeviceSet->GetPrcClass() == enSenderZ;
    const bool vSet = m_pDeviceSet && m_pDeviceSet->GetPrcClass() == enProcessorV;
    for (int i = 0; g_pProjectData && i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        const int n = g_pSenderLogic ? g_pSenderLogic->GetPortCount(i) : 0;
        const uint32_t id = Id(i);
        // Stays -1, which matches none of the types below, when the set is of another class or the
        // sender has no record.
        int zType = -1;
        if (zSet && g_pSenderData)
            if (const SNewSenderCardInfo* z = g_pSenderData->GetNewSenderInfoById(id))
                zType = int(z->senderType);
        const bool fibreZ = zType == 35 || zType == 44 || zType == 59 || zType == 68;
        // A Trevassin's fixed backup is not reported: its unpaired ports
        // have no partner.
        bool fibreV = false, yarrowin = false;
        if (vSet && g_pSenderData)
            if (const SProcessorVInfo* v = g_pSenderData->GetProcessorVinfoById(id)) {
                fibreV = v->processorType == 0x2000B && v->fiberCount > 0;
                if (v->processorType == 0x20002 && v->fiberCount > 0)
                    for (const auto& b : v->boards)
                        yarrowin =
                            yarrowin || (b.present && b.boardClass == 5 && b.boardType == 135);
            }
        // A sender missing from the project is skipped, and the port count is capped at
        // SENDER_PORT_SLOTS whatever the sender logic reports.
        for (int p = 0; s && p < n && p < SENDER_PORT_SLOTS; ++p) {
            const long long key = ((long long)i << 16) | p;
            int ps = -1, pp = -1;
            bool backup = false;
            // For a paired port, ps and pp name the other end, and backup tells that this port is
            // the backup end.
            if (g_pProjectData->MatchSrcBackup(i, p, ps, pp, backup)) {
                if (fibreZ || fibreV) {
                    // Here the source end alone makes the entry, with its partner's port number
                    // raised by 20: a source paired with port 5 gets port 25.
                    if (backup) continue;
                    ports[key] = ((long long)ps << 16) | (pp + 20);
                } else if (backup) {
                    // Both ends of a pair write the same entry, so the pair is detected once. With
                    // port 1 backed up by port 5 on sender 0, port 1 stores 0x1 -> 0x5, and port 5
                    // stores the same again.
                    ports[((long long)ps << 16) | pp] = key;
                } else {
                    ports[key] = ((long long)ps << 16) | pp;
                }
            } else if (fibreZ) {
                // An unpaired port on such a sender is partnered with a shifted number on the same
                // sender: port 3 with port 23 here, or with port 83 in the next branch.
                ports[key] = ((long long)i << 16) | (p + 20);
            } else if (yarrowin) {
                ports[key] = ((long long)i << 16) | (p + 80);
            } else {
                ports[key] = -1;
            }
        }
    }
    // Stays RC_OK when there is no port to detect.
    uint32_t rc = RC_OK;
    IDeviceInfo* info = m_pDeviceSet ? m_pDeviceSet->GetDeviceInfo() : nullptr;
    IReceiverInfo* rcvInfo = info ? info->GetReceiverInfo() : nullptr;
    for (const auto& e : ports) {
        // Undoes the packing: 0x20003 gives sender 2 and port 3 again.
        const int si = int(e.first >> 16), pi = int(e.first & 0xFFFF);
        rc = QuickDetect(Id(si), pi, nullptr);
        if (e.second == -1) continue;
        CSender* s = g_pProjectData->GetSender(si);
        CPort* p = s ? s->GetPort(pi) : nullptr;
        // The number of cards the project's tiles place on the port; 0 if the port is not in the
        // project, and then the partner is not asked.
        const int want = p ? p->m_portProject.GetTileSet()->GetRcvCount() : 0;
        // The count comes from the engine and is asked by position, not ID, because this branch
        // does not refill the live store. Example: 12 cards placed and 8 found makes the partner
        // port be detected too; 12 found does not.
        if (rcvInfo && rcvInfo->GetRcvCountByIndex(uint32_t(si), pi) < want)
            rc = QuickDetect(Id(int(e.second >> 16)), int(e.second & 0xFFFF), nullptr);
    }
    return rc;
}

// Lists the ports whose card count differs from the project's. The whole list is dropped first,
// even for a single port, so it speaks of the latest check and not of a mix of several.
void CReceiverLogic::CheckDetectedCounts(int sender, int port) {
    m_mismatches.clear();
    if (!g_pProjectData || !g_pSenderLogic) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        // An offline sender is left out; otherwise each of its ports would be listed for cards it
        // had no chance to report.
        if ((sender != -1 && sender != i) || !s || !g_pSenderLogic->IsSenderOnline(i)) continue;
        const int n = std::min(g_pSenderLogic->GetPortCount(i), SENDER_PORT_SLOTS);
        for (int p = 0; p < n; ++p) {
            CPort* pp = (port == -1 || port == p) ? s->GetPort(p) : nullptr;
            // A backup port's cards are its source's, counted there.
            if (!pp || pp->m_bBackupDest) continue;
            // A port on which the project places nothing is not listed, however many cards it has.
            // With 12 placed and 10 found on sender 0 port 2, the entry is {0, 2, 10, 12};
            // GetDetectMismatch reads the four in this order.
            const int expected = pp->m_portProject.GetTileSet()->GetRcvCount();
            const int found = GetRcvCount(i, p);
            if (expected > 0 && found != expected) m_mismatches.push_back({i, p, found, expected});
        }
    }
}

// Replaces the whole long-chain list with the ports the engine names, or empties it for any other
// result.
void CReceiverLogic::NoteLongChains(int sender, int port, uint32_t rc) {
    std::vector<std::array<int, 2>> found;
    // The operations are asked only after a detection that said so: before
    // one (or in demo mode) the cached pointer may name a set already gone.
    auto* notes = rc == RC_PORT_CHAIN_TOO_LONG && m_pRcvOP
                      ? dynamic_cast<IReceiverDetectNotes*>(static_cast<IReceiverOP*>(m_pRcvOP))
                      : nullptr;
    // Zero when the result is another one, when the operations object does not offer the notes
    // interface, or when project or sender logic is missing; the list then ends up empty.
    const int senders =
        g_pProjectData && g_pSenderLogic && notes ? g_pProjectData->GetSenderCount() : 0;
    for (int i = 0; i < senders; ++i) {
        if (sender != -1 && sender != i) continue;
        for (int p = 0; p < g_pSenderLogic->GetPortCount(i); ++p)
            if ((port == -1 || port == p) && notes->IsPortChainTooLong(Id(i), p))
                found.push_back({i, p});
    }
    // The list is built before the lock is taken, so the engine is not called under the mutex and
    // readers see either the old list or the complete new one.
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    m_longChains.swap(found);
}

// Renews the partial marks inside the detected range and leaves those outside alone. A good
// detection of sender 1 port 2 removes just the mark {1, 2}; a failed one of sender 1 with port -1
// marks all its ports.
void CReceiverLogic::NotePartialPorts(int sender, int port, uint32_t rc) {
    // Used for marking as well as for erasing, so that the two cover the same range.
    auto within = [&](const std::array<int, 2>& p) {
        return (sender == -1 || p[0] == sender) && (port == -1 || p[1] == port);
    };
    std::vector<std::array<int, 2>> marked;
    // A chain too long names its ports (they keep no card); any other
    // failure names none, so every port detected may hold another's cards.
    if (rc != RC_OK && rc != RC_PORT_CHAIN_TOO_LONG && g_pProjectData && g_pSenderLogic) {
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
            for (int p = 0; p < g_pSenderLogic->GetPortCount(i); ++p)
                if (within({i, p})) marked.push_back({i, p});
    }
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    // Old marks in the range go before the new ones are added, which also keeps a port from being
    // listed twice after repeated failures.
    m_partialPorts.erase(std::remove_if(m_partialPorts.begin(), m_partialPorts.end(), within),
                         m_partialPorts.end());
    m_partialPorts.insert(m_partialPorts.end(), marked.begin(), marked.end());
}

// False when the port, or with port -1 any port of the sender, carries a partial mark. The sender
// is matched exactly, so -1 does not stand for all senders here. A port with an overlong chain is
// not marked for that; GetLongChain names it.
bool CReceiverLogic::IsPortReadWhole(int sender, int port) {
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    for (const std::array<int, 2>& p : m_partialPorts)
        if (p[0] == sender && (port == -1 || p[1] == port)) return false;
    return true;
}

int CReceiverLogic::GetLongChainCount() {
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    return int(m_longChains.size());
}

bool CReceiverLogic::GetLongChain(int n, int& sender, int& port) {
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    // Out of range leaves sender and port untouched. The list may have shrunk since
    // GetLongChainCount was called, so go by this result and not by the earlier count.
    if (n < 0 || n >= int(m_longChains.size())) return false;
    sender = m_longChains[size_t(n)][0];
    port = m_longChains[size_t(n)][1];
    return true;
}

// One line for each overlong port, or an empty string when there are none.
QString CReceiverLogic::GetLongChainText() {
    // The cards a port holds: as many as one detection answer carries.
    constexpr int kPortCards = 1024;
    QStringList lines;
    int sender = 0, port = 0;
    // Runs until GetLongChain says no, with the lock taken anew for each entry. The mutex is not
    // recursive, so holding it around this loop would deadlock. The text counts from 1: sender 0,
    // port 2 reads as 1 and 3.
    for (int n = 0; GetLongChain(n, sender, port); ++n)
        lines << QObject::tr(
                     "主控%1的输出口%2所接的接收卡超过一个输出口可带的%3张，"
                     "未能完整读取，该输出口不显示接收卡。")
                     .arg(sender + 1)
                     .arg(port + 1)
                     .arg(kPortCards);
    return lines.join('\n');
}

int CReceiverLogic::GetDetectMismatchCount() {
    return int(m_mismatches.size());
}

bool CReceiverLogic::GetDetectMismatch(int n, int& sender, int& port, int& found, int& expected) {
    if (n < 0 || n >= int(m_mismatches.size())) return false;
    const std::array<int, 4>& m = m_mismatches[size_t(n)];
    sender = m[0];
    port = m[1];
    found = m[2];
    expected = m[3];
    return true;
}

// Has the engine read the module states port by port, then lets FindValidModule judge what the
// device info holds. In demo mode no port is asked, and the result is RC_GENERAL_FAILURE because
// FindValidModule answers false.
uint32_t CReceiverLogic::DetectModule(int sender, int port, ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    // A module found by an earlier detection no longer counts.
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->SetMoudleValid(false);
    if (!g_pSenderLogic || g_pSenderLogic->GetSenderCount() < 1 || GetRcvCount(sender, port) == 0)
        return RC_GENERAL_FAILURE;
    // An estimate of the ports to visit, used just to share out the progress range. For all
    // senders it takes one sender's port count for each: 2 senders with 4 ports make 8 steps.
    int steps = 1;
    const int senders = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    if (sender == -1 && port == -1)
        steps = g_pSenderLogic->GetSenderCount() *
                g_pSenderLogic->GetPortCount(g_pSenderLogic->GetFirstONScIndex());
    else if (sender != -1 && port == -1)
        steps = g_pSenderLogic->GetPortCount(sender);
    else if (sender == -1)
        steps = senders;  // one port of every sender
    // Keeps the division below from dividing by zero when a count is 0.
    steps = std::max(steps, 1);
    SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
    // The caller's range may be part of a longer job, so the ports share that range and not a
    // fixed 0 to 100. With 0 to 100 and 8 steps, a step is 12.5: the first port gets 0 to 12, the
    // second 12 to 25.
    const int start = w ? w->rangeBegin : 0, end = w ? w->rangeEnd : 100;
    const float step = float(end - start) / float(steps);
    int k = 0;
    for (int i = 0; i < senders; ++i) {
        if ((sender != -1 && sender != i) || !g_pSenderLogic->IsSenderOnline(i)) continue;
        for (int p = 0; p < g_pSenderLogic->GetPortCount(i); ++p) {
            if (port != -1 && port != p) continue;
            if (w) {
                w->rangeBegin = int(start + k * step);
                w->rangeEnd = int(start + k * step + step);
            }
            if (!IsDemoMode() && m_pRcvOP) {
                std::unique_ptr<SDetectModuleStateParam> record(new SDetectModuleStateParam());
                record->byMode = 1;
                m_pRcvOP->DetectModuleStateInfos(Id(i), p, *record);
            }
            // Counts visited ports and not loop positions, so filtered-out ports leave no gap in
            // the progress.
            ++k;
        }
    }
    // The range was narrowed for each port; the caller gets its own back.
    if (w) {
        w->rangeBegin = start;
        w->rangeEnd = end;
    }
    return FindValidModule(sender, port) ? RC_OK : RC_GENERAL_FAILURE;
}

namespace {

// A module entry lies inside its card: corner not negative, a size, and
// its far corner within the card's area.
bool ModuleFits(const SModuleStateInfo& m, const SRcvModuleStateInfo& card) {
    // Rectangles hold left, top, right, bottom. The module's are measured from the card's corner,
    // so its right and bottom edges are held against the card's width and height. A card from 512
    // to 768 is 256 wide: a module from 128 to 256 fits, one reaching 257 does not.
    const int64_t w = m.rcModule[2] - m.rcModule[0], h = m.rcModule[3] - m.rcModule[1];
    const int64_t cw = card.rcArea[2] - card.rcArea[0], ch = card.rcArea[3] - card.rcArea[1];
    return m.rcModule[0] >= 0 && m.rcModule[1] >= 0 && w > 0 && h > 0 && cw >= m.rcModule[2] &&
           ch >= m.rcModule[3];
}

}  // namespace

// Looks through the engine's module states and stops at the first valid module that fits its card.
// Port -1 and port 255 both mean all ports.
bool CReceiverLogic::FindValidModule(int sender, int port) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (IsDemoMode() || !UpdateInterface()) return false;
    IDeviceInfo* info = m_pDeviceSet ? m_pDeviceSet->GetDeviceInfo() : nullptr;
    IReceiverInfo* rcvInfo = info ? info->GetReceiverInfo() : nullptr;
    IProcessorInfo* prcInfo = info ? info->GetProcessorInfo() : nullptr;
    ISenderLogic* l = g_pSenderLogic;
    if (!rcvInfo || !prcInfo || rcvInfo->GetRcvModuleCount() <= 0 || !l ||
        l->GetSenderCount() < 1 || !g_pProjectData)
        return false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if ((sender != -1 && sender != i) || !l->IsSenderOnline(i)) continue;
        const uint32_t id = Id(i);
        // Saves walking the ports of a sender for which the engine has no module records at all.
        if (rcvInfo->GetRcvModuleCountByID(id, -1, -1) <= 0) continue;
        // The engine's ports of the sender, backup ports included.
        const int ports = prcInfo->GetPortCountByID(id);
        for (int p = 0; p < ports; ++p) {
            if (port != -1 && port != 255 && port != p) continue;
            const int cards = rcvInfo->GetRcvModuleCountByID(id, p, -1);
            for (int k = 0; k < cards; ++k) {
                SRcvModuleStateInfo* card = rcvInfo->GetRcvModuleStateInfoByIndex(id, p, k);
                if (!card) continue;
                for (const SModuleStateInfo* m : card->vecModules) {
                    if (!m || !m->bValid || !ModuleFits(*m, *card)) continue;
                    // The modules report their own size.
                    CCaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
                    if (CBlendlineData* edit = cali ? cali->GetBlendlineData() : nullptr)
                        edit->SetModuleSize(QSize(int(m->rcModule[2] - m->rcModule[0]),
                                                  int(m->rcModule[3] - m->rcModule[1])),
                                            2);
                    // The size and this flag are passed on only where the calibration objects
                    // exist; the answer is true without them as well.
                    if (CCalibrationData* data = cali ? cali->GetCalibrationData() : nullptr)
                        data->SetMoudleValid(true);
                    return true;
                }
            }
        }
    }
    return false;
}

// Reloads the calibration data with the modules of one card and tells whether at least one is
// valid. Unlike FindValidModule it goes through all of them and also lists those that fit but are
// not valid.
bool CReceiverLogic::IsModuleExist(int sender, int port, int rcv) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || IsDemoMode()) return false;
    IDeviceInfo* info = m_pDeviceSet ? m_pDeviceSet->GetDeviceInfo() : nullptr;
    IReceiverInfo* rcvInfo = info ? info->GetReceiverInfo() : nullptr;
    SRcvModuleStateInfo* card =
        rcvInfo ? rcvInfo->GetRcvModuleStateInfoByIndex(Id(sender), port, rcv) : nullptr;
    CCaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    CCalibrationData* data = cali ? cali->GetCalibrationData() : nullptr;
    if (!card || card->vecModules.empty()) {
        if (data) data->SetModuleCount(0);
        return false;
    }
    // Entries are appended below, so the rectangles and flags of the card looked at before have to
    // go first.
    if (data) {
        data->ClearRcvModuleRect();
        data->ClearModuleFlag();
    }
    bool valid = false;
    int count = 0;
    for (const SModuleStateInfo* m : card->vecModules) {
        // An entry that does not fit is neither listed nor counted, which keeps the count in step
        // with the entries added.
        if (!m || !ModuleFits(*m, *card)) continue;
        const int w = int(m->rcModule[2] - m->rcModule[0]);
        const int h = int(m->rcModule[3] - m->rcModule[1]);
        if (CBlendlineData* edit = cali ? cali->GetBlendlineData() : nullptr)
            edit->SetModuleSize(QSize(w, h), 2);
        if (data) {
            // Rectangle, flag and address are added together for each module, so the same position
            // in the three refers to one module. The address joins two bytes: group 0x01 and
            // module 0x02 give 0x0102.
            data->AddRcvModuleRect(QRect(int(m->rcModule[0]), int(m->rcModule[1]), w, h));
            data->AddRcvMoudleFlag(m->bValid != 0);
            // The record keeps the address big-endian: group byte first.
            data->AddRcvModuleAddress(uint16_t((uint16_t(m->byGroup) << 8) | m->byModule));
        }
        ++count;
        if (m->bValid) valid = true;
    }
    if (data) {
        data->SetModuleCount(count);
        // Raised here but not lowered: a card without a valid module leaves the flag as it was.
        if (valid) data->SetMoudleValid(true);
    }
    return valid;
}

// ---- forwarding ----

bool CReceiverLogic::CopyRcvDataFromHw() {
    // Asks the live store without regard to demo mode; false when there is no store.
    return g_pReceiverData && g_pReceiverData->CopyRcvDataFromHw();
}
void CReceiverLogic::ClearInvalidRcvInfo() {
    if (g_pReceiverData) g_pReceiverData->ClearInvalidRcvInfo();
}
void CReceiverLogic::RemovePortRcvs(int sender, int port) {
    // The demo store is addressed by sender position, the live one by ID. Demo mode leaves here
    // even without a demo store, so the live cards stay.
    if (IsDemoMode()) {
        if (g_pDemoReceiverData) g_pDemoReceiverData->RemovePortRcvs(sender, port);
        return;
    }
    if (g_pReceiverData) g_pReceiverData->RemovePortRcvs(Id(sender), port);
}
void CReceiverLogic::DemoAddReceiverInfo(int sender, int port, QRect rect) {
    // Does nothing unless the demo store is in use, so demo cards cannot get among the live ones.
    if (CDemoReceiverData* d = rcvdemo::Store()) d->AddReceiverInfo(sender, port, rect);
}
void CReceiverLogic::DemoSetReceiverData() {
    if (CDemoReceiverData* d = rcvdemo::Store()) d->SetBlendlineColorBright();
}
void CReceiverLogic::CopyDataToMonitor(int n, SDetectReceiverData& record, bool basicOnly) {
    if (CDemoReceiverData* d = rcvdemo::Store())
        return rcvdemo::CopyDataToMonitor(*d, n, record, basicOnly);
    // Live has to return something, so the lambda hands back a 0 that nobody reads.
    Live(0, [&](CReceiverData& d) {
        d.CopyDataToMonitor(n, record, basicOnly);
        return 0;
    });
}
// Counts the cards in the store that is in use. CheckDetectedCounts and DetectPortReceiver rely on
// it, so it reflects the last refill and not the hardware at this moment.
int CReceiverLogic::GetRcvCount(int sender, int port) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->GetRcvCount(sender, port);
    return Live(0, [&](CReceiverData& d) { return d.GetRcvCount(Id(sender), port); });
}
bool CReceiverLogic::GetRcvInfoArray(int sender, int* ports, int* rcvs, int count) {
    if (CDemoReceiverData* d = rcvdemo::Store())
        return rcvdemo::GetRcvInfoArray(*d, sender, ports, rcvs, count);
    return Live(
        false, [&](CReceiverData& d) { return d.GetRcvInfoArray(Id(sender), ports, rcvs, count); });
}
bool CReceiverLogic::IsRcvExist(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->IsRcvExist(sender, port, rcv);
    return Live(false, [&](CReceiverData& d) { return d.IsRcvExist(Id(sender), port, rcv); });
}
int CReceiverLogic::GetRcvFromScIndex(int n) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return rcvdemo::GetRcvFromScIndex(*d, n);
    return Live(0, [&](CReceiverData& d) {
        // An n without a record gives 0, which is also the position of the first sender; check n
        // against the card count first. For a real record the stored ID is turned back into a
        // position, the reverse of Id.
        if (!d.GetReceiverInfo(n)) return 0;
        const uint32_t id = d.GetRcvFromScIndex(n);
        return g_pRuntimeData ? g_pRuntimeData->GetSenderIndexbyID(id, false) : int(id);
    });
}
int CReceiverLogic::GetRcvFromPortIndex(int n) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return rcvdemo::GetRcvFromPortIndex(*d, n);
    // Unlike the sender, a port number is the same in both stores and needs no conversion.
    return Live(0, [&](CReceiverData& d) { return d.GetRcvFromPortIndex(n); });
}
int CReceiverLogic::GetRcvFromPortRcvIndex(int n) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return rcvdemo::GetRcvFromPortRcvIndex(*d, n);
    return Live(0, [&](CReceiverData& d) { return d.GetRcvFromPortRcvIndex(n); });
}
QRect CReceiverLogic::GetRcvControlArea(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->GetRcvControlArea(sender, port, rcv);
    return Live(QRect(),
                [&](CReceiverData& d) { return d.GetRcvControlArea(Id(sender), port, rcv); });
}
bool CReceiverLogic::IsRcvCableOK(int sender, int port, int rcv, QString& text) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->IsRcvCableOK(sender, port, rcv, text);
    return Live(false,
                [&](CReceiverData& d) { return d.IsRcvCableOK(Id(sender), port, rcv, text); });
}
QString CReceiverLogic::GetRcvTypeString(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store())
        return rcvdemo::GetRcvTypeString(*d, sender, port, rcv);
    return Live(QString(),
                [&](CReceiverData& d) { return d.GetRcvTypeString(Id(sender), port, rcv); });
}
bool CReceiverLogic::IsRcvTemperatureValid(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->IsRcvTemperatureValid(sender, port, rcv);
    return Live(false,
                [&](CReceiverData& d) { return d.IsRcvTemperatureValid(Id(sender), port, rcv); });
}
float CReceiverLogic::GetRcvTemperature(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->GetRcvTemperature(sender, port, rcv);
    return Live(0.0f, [&](CReceiverData& d) { return d.GetRcvTemperature(Id(sender), port, rcv); });
}
uint32_t CReceiverLogic::GetRunningTime(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->GetRunningTime(sender, port, rcv);
    return Live(0u, [&](CReceiverData& d) { return d.GetRunningTime(Id(sender), port, rcv); });
}
int CReceiverLogic::GetEndPortIndexWithRcv(int sender) {
    // The demo store is only tested for here; the helper is given the sender alone. The neutral -1
    // stands for no port, as 0 would name the first one.
    if (rcvdemo::Store()) return rcvdemo::GetEndPortIndexWithRcv(sender);
    return Live(-1, [&](CReceiverData& d) { return d.GetEndPortIndexWithRcv(Id(sender)); });
}
bool CReceiverLogic::GetRcvPosition(int n, int& sender, int& port, int& rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store())
        return rcvdemo::GetRcvPosition(*d, n, sender, port, rcv);
    return Live(false, [&](CReceiverData& d) { return d.GetRcvPosition(n, sender, port, rcv); });
}
bool CReceiverLogic::GetRcvPosition(int sender, int port, int rcv, int& outSender, int& outPort,
                                    int& outRcv) {
    if (CDemoReceiverData* d = rcvdemo::Store())
        return rcvdemo::GetRcvPosition(*d, sender, port, rcv, outSender, outPort, outRcv);
    return Live(false, [&](CReceiverData& d) {
        // The live store writes the sender to an unsigned variable, so a local takes it, and
        // outSender is written only on success.
        unsigned int s = 0;
        if (!d.GetRcvPosition(Id(sender), port, rcv, s, outPort, outRcv)) return false;
        outSender = int(s);
        return true;
    });
}
bool CReceiverLogic::IsCoefFromModule() {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->IsCoefFromModule();
    return Live(false, [](CReceiverData& d) { return d.IsCoefFromModule(); });
}
int CReceiverLogic::GetCalibrateType(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->GetCalibrateType(sender, port, rcv);
    // The neutral value is -1 and not 0, so that a missing store does not pass for a type numbered
    // 0.
    return Live(-1, [&](CReceiverData& d) { return d.GetCalibrateType(Id(sender), port, rcv); });
}
bool CReceiverLogic::GetBlendlineEnable() {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->GetBlendlineEnable();
    return Live(false, [](CReceiverData& d) { return d.GetBlendlineEnable(); });
}
bool CReceiverLogic::GetLowBrightCaliEnable() {
    // There is no demo branch here, so demo mode gets the neutral false; the same holds for
    // GetAdvBlendlineFirstRcvPosition and IsReceiverOver.
    return Live(false, [](CReceiverData& d) { return d.GetLowBrightCaliEnable(); });
}
bool CReceiverLogic::GetAdvBlendlineFirstRcvPosition(int& sender, int& port, int& rcv) {
    return Live(false, [&](CReceiverData& d) {
        return d.GetAdvBlendlineFirstRcvPosition(sender, port, rcv);
    });
}
bool CReceiverLogic::GetRcvCalibrationEnable(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store())
        return rcvdemo::GetRcvCalibrationEnable(*d, sender, port, rcv);
    return Live(false,
                [&](CReceiverData& d) { return d.GetRcvCalibrationEnable(Id(sender), port, rcv); });
}
bool CReceiverLogic::IsSupportBlendline(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->IsSupportBlendline(sender, port, rcv);
    return Live(false,
                [&](CReceiverData& d) { return d.IsSupportBlendline(Id(sender), port, rcv); });
}
bool CReceiverLogic::IsRcvSupportGamut(int sender, int port, int rcv) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->IsRcvSupportGamut(sender, port, rcv);
    return Live(false,
                [&](CReceiverData& d) { return d.IsRcvSupportGamut(Id(sender), port, rcv); });
}
bool CReceiverLogic::IsReceiverOver(int sender, bool chroma, bool flag) {
    return Live(false,
                [&](CReceiverData& d) { return d.IsReceiverOver(Id(sender), chroma, flag); });
}
bool CReceiverLogic::IsHasRcvData() {
    // In demo mode, having data means at least one card on any port of any sender.
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->GetRcvCount(-1, -1) > 0;
    return Live(false, [](CReceiverData& d) { return d.IsHasRcvData(); });
}
// The card number is not used: the statistics are reset for the port as a whole.
uint32_t CReceiverLogic::ClearRcvCableError(int sender, int port, int) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    // Must stay between UpdateInterface and the call below, because in demo mode UpdateInterface
    // succeeds without setting m_pRcvOP.
    if (IsDemoMode()) return RC_OK;
    return uint32_t(m_pRcvOP->ResetRcvStatisticalData(Id(sender), port));
}
void CReceiverLogic::DeleteAllRcvInfo() {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->DeleteAllRcvInfo();
    // Demo mode is tested again because it may be on while the demo store is missing; the live
    // store must then be left alone. The setters below follow the same pattern.
    if (!IsDemoMode() && g_pReceiverData) g_pReceiverData->DeleteAllRcvInfo();
}
void CReceiverLogic::RemoveAllRcv() {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->RemoveAllRcv();
    if (!IsDemoMode() && g_pReceiverData) g_pReceiverData->RemoveAllRcv();
}
void CReceiverLogic::SetBlendlineEnable(bool enable) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->SetBlendlineEnable(enable);
    if (!IsDemoMode() && g_pReceiverData) g_pReceiverData->SetBlendlineEnable(enable);
}
void CReceiverLogic::SetCoefFromModule(bool fromModule) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->SetCoefFromModule(fromModule);
    if (!IsDemoMode() && g_pReceiverData) g_pReceiverData->SetCoefFromModule(fromModule);
}
void CReceiverLogic::SetCalibrationEnable(bool enable) {
    if (CDemoReceiverData* d = rcvdemo::Store()) return d->SetCalibrationEnable(enable);
    if (!IsDemoMode() && g_pReceiverData) g_pReceiverData->SetCalibrationEnable(enable);
}

// ---- receiving-card parameter files ----

uint32_t CReceiverLogic::ReadRcvParamToFile(int sender, int port, unsigned short rcv,
                                            QString path) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    // When the pointers cannot be refreshed, a null operation is passed on, and the file operation
    // decides the result code. It gets the sender both as ID and as position.
    return CRcvParamFileOps::ReadRcvParamToFile(UpdateInterface() ? ReceiverOP() : nullptr,
                                                Id(sender), sender, port, rcv, path);
}
SHwCabinetInfo CReceiverLogic::GetCabinetInfo(QString path) {
    return CRcvParamFileOps::GetCabinetInfo(path);
}
uint32_t CReceiverLogic::SaveBasicParamToRcv(QString path, float gamma, ICustomProgressbar* bar,
                                             int sender, int port, int* rcvs, int count) {
    // Preset so that -1 remains when the operation names no sender.
    int silent = -1;
    const uint32_t rc =
        CRcvParamFileOps::SaveBasicParamToRcv(path, gamma, bar, sender, port, rcvs, count, &silent);
    // Stored whatever the result, so it belongs to the latest save and an earlier save's sender
    // does not stay behind.
    m_unconfirmedSender = silent;
    return rc;
}
// From here on the calls work on a parameter file and take no device set. Nothing is checked on
// the way: result codes and output values are those of CRcvParamFileOps.
uint32_t CReceiverLogic::IsCustomGamma(QString path, bool* out) {
    return CRcvParamFileOps::IsCustomGamma(path, out);
}
uint32_t CReceiverLogic::SetRcvParamGammaToFile(QString path, float gamma) {
    return CRcvParamFileOps::SetRcvParamGammaToFile(path, gamma);
}
uint32_t CReceiverLogic::GetRcvParamGammaFromFile(QString path, float* out) {
    return CRcvParamFileOps::GetRcvParamGammaFromFile(path, out);
}
bool CReceiverLogic::IsRcvsInCabinet(QString path) {
    return CRcvParamFileOps::IsRcvsInCabinet(path);
}
uint32_t CReceiverLogic::MakeRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) {
    return CRcvParamFileOps::MakeRcvsInCabinetBpFile(path, info);
}
uint32_t CReceiverLogic::GetRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) {
    return CRcvParamFileOps::GetRcvsInCabinetBpFile(path, info);
}
uint32_t CReceiverLogic::GetTileSizeFromRcvParamFile(QString path, int& width, int& height) {
    return CRcvParamFileOps::GetTileSizeFromRcvParamFile(path, width, height);
}
uint32_t CReceiverLogic::Get8bitGammaTable(QString path, unsigned char* table) {
    return CRcvParamFileOps::Get8bitGammaTable(path, table);
}
uint32_t CReceiverLogic::IsUseSeparateGamma(QString path, bool* out) {
    return CRcvParamFileOps::IsUseSeparateGamma(path, out);
}
uint32_t CReceiverLogic::GetGammaControl(QString path, int channel, unsigned char* control,
                                         float* first, float* second) {
    return CRcvParamFileOps::GetGammaControl(path, channel, control, first, second);
}
uint32_t CReceiverLogic::GetMaxGammaTableValue(QString path, unsigned int* out) {
    return CRcvParamFileOps::GetMaxGammaTableValue(path, out);
}
uint32_t CReceiverLogic::GetGrayLevel(QString path, int* out) {
    return CRcvParamFileOps::GetGrayLevel(path, out);
}
uint32_t CReceiverLogic::IsSupportNormalScanMethod(QString path, bool* out) {
    return CRcvParamFileOps::IsSupportNormalScanMethod(path, out);
}
uint32_t CReceiverLogic::IsNormalScanMethod(QString path, bool* out) {
    return CRcvParamFileOps::IsNormalScanMethod(path, out);
}
uint32_t CReceiverLogic::GetShowGrayLevel(QString path, int* out, int mode) {
    return CRcvParamFileOps::GetShowGrayLevel(path, out, mode);
}
uint32_t CReceiverLogic::SaveGammaInfoToFile(QString path, QString savePath,
                                             SHwRcvParamGammaInfo& info) {
    return CRcvParamFileOps::SaveGammaInfoToFile(path, savePath, info);
}
