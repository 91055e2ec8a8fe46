// Detection of the senders of the current set and the project's picture of
// them afterwards.
#include <QMutexLocker>
#include <QThread>
#include <cstdarg>
#include <algorithm>
#include <iterator>
#include <vector>

#include "ConfigData.h"
#include "DeviceSetUse.h"
#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "DeviceManagerLock.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "ProjectToProcessor.h"
#include "ProjectUndoRedo.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

// Detection runs in two halves: a read half asks the devices and copies their answers into the
// sender store, and an apply half carries the store into the project. An SDetectRead passes the
// result and the stage reached from one to the other, and the plain detect methods call the two in
// that order. The full and single reads take turns through m_detectTurn and hold the manager's
// lock only briefly. Before a partial result reaches the project, the device is checked against
// the one the project names. The remaining methods refresh the operation pointers, translate
// indices to IDs and compare devices.
constexpr uint32_t RC_SET_CHANGED = 0xE083010Au;

// Together with a star network this means that the project's senders are placed by a list of
// addresses. Without configuration data the answer is no.
bool IsStrategySpecified() {
    return g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr;
}

bool Monitoring() {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
}

// Decides whether a failed read counts as the project's own device going away. An empty project
// has nothing to lose, and the demo set cannot go away.
bool HoldsSenders() {
    return g_pProjectData && g_pProjectData->GetSenderCount() > 0 &&
           !g_pProjectData->GetDemoModeEnable();
}

}  // namespace

// Without runtime data the project index itself serves as the ID.
unsigned int CSenderLogic::IdOf(int index) const {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : unsigned(index);
}

void CSenderLogic::ReadStarNetIPList() {
    if (!IsStrategySpecified() || !CurDeviceSetIsStarNetLnk()) return;
    m_starNetIPList.clear();
    // A cleared flag skips the reading once: the list stays empty for this call, and the flag is
    // set again at the end for the next one.
    if (m_bReadSetIPList) {
        if (m_lastDeviceSetID.isNull()) m_lastDeviceSetID = GetCurDeviceSetID();
        // Reads the list of the set remembered from the last call, and only then remembers the
        // current one. After a change from set A to set B, this call still delivers A's list and
        // the next one B's.
        if (g_pRuntimeData) g_pRuntimeData->GetSetIPArray(m_lastDeviceSetID, m_starNetIPList);
        m_lastDeviceSetID = GetCurDeviceSetID();
    }
    m_bReadSetIPList = true;
}

namespace {

// The items a single detection asks of a Z sender beyond its general
// information, by model type; a full detection asks a few more.
std::vector<uint8_t> PresetItems(uint32_t type, bool full) {
    // These two items are asked of each model, ahead of its own.
    std::vector<uint8_t> items = {19, 20};
    switch (type) {
        case SEND_CARD_TYPE_Corvellin:
        case SEND_CARD_TYPE_OskarelPRO:
            items.insert(items.end(), {37, 35});
            break;
        case SEND_CARD_TYPE_VerrandelPRO:
            items.insert(items.end(), {37, 35, 39, 46});
            break;
        case SEND_CARD_TYPE_VerrandelPRO_G2:
            // A full detection differs from a single one only by item 41 here, as in the other
            // cases that test the flag.
            if (full)
                items.insert(items.end(), {37, 35, 39, 46, 47, 48, 41, 57});
            else
                items.insert(items.end(), {37, 35, 39, 46, 47, 48, 57});
            break;
        // In full this gives 19, 20, 39 and 41, otherwise 19, 20 and 39.
        case SEND_CARD_TYPE_Lorvenne:
            if (full)
                items.insert(items.end(), {39, 41});
            else
                items.push_back(39);
            break;
        case SEND_CARD_TYPE_Selvadon:
        case SEND_CARD_TYPE_Rammoren:
        case SEND_CARD_TYPE_Kesterval:
            if (full)
                items.insert(items.end(), {37, 35, 43, 41, 48});
            else
                items.insert(items.end(), {37, 35, 43, 48});
            break;
        case SEND_CARD_TYPE_KaldrinPro_VBO:
            items.push_back(57);
            break;
        default:
            break;
    }
    return items;
}

// One item of a Z sender asked; the presets, which the preset menu offers,
// up to twice more while unanswered: a lost or late answer is far likelier
// than a sender that keeps none, and a late one holds back the answers
// behind it on the stream for longer than one query waits.
void AskItem(IProcessorZOP& op, unsigned int id, uint8_t item) {
    SZDetectSpecialInfo ask;
    ask.nSpecifyType = item;
    // Item 19 gets three tries, any other item one. The first success ends the function; running
    // out of tries is not reported to the caller.
    for (int left = item == 19 ? 3 : 1; left > 0; --left)
        if (op.DetectOneProcessor(id, ask) == RC_OK) return;
}

}  // namespace

uint32_t CSenderLogic::DetectAllSenderPreset() {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || !IsSenderZ() || !m_pProcessorZOP) return 1;
    IDeviceInfo* info = m_pCurDeviceSet ? m_pCurDeviceSet->GetDeviceInfo() : nullptr;
    IProcessorInfo* prc = info ? info->GetProcessorInfo() : nullptr;
    IProcessorZInfo* z = prc ? prc->GetProcessorZInfo() : nullptr;
    if (!z) return 1;
    // This walks the engine's own records, not the sender store, so it also works before the
    // records have been copied.
    const int n = z->GetProcessorCount();
    if (n == 0) return RC_OK;
    bool found = false;
    for (int i = 0; i < n; ++i) {
        const SNewSenderCardInfo* r = z->GetSenderZInfoByIndex(i);
        if (!r) continue;
        found = true;
        // Skipped only after found is set, so a set made up of these two models still answers
        // success.
        if (r->senderType == SEND_CARD_TYPE_GestrinEx || r->senderType == SEND_CARD_TYPE_Irvasco)
            continue;
        // The ID and type are taken out of the record before the queries, whose answers are
        // written into the engine's records.
        const unsigned id = r->senderID;
        const uint32_t type = r->senderType;
        // Each answer lands in the engine's record; a failed one leaves it.
        for (uint8_t item : PresetItems(type, true)) AskItem(*m_pProcessorZOP, id, item);
    }
    // The error is left for a set that reports senders but delivers no record for any of them.
    return found ? RC_OK : 0xE0831222u;
}

void CSenderLogic::DetectVideoOutSplitLines(unsigned int id) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (IsDemo() || !g_pSenderData || !UpdateInterface() || !IsProcessorV() || !m_pProcessorVOP)
        return;
    std::vector<unsigned> ids;
    // The value with all bits set stands for every processor in the store; any other is a single
    // ID.
    if (id != 0xFFFFFFFFu) {
        ids.push_back(id);
    } else {
        // The store's list ends at the first index without a record.
        for (int i = 0; const SProcessorVInfo* v = g_pSenderData->GetProcessorVInfo(i); ++i)
            ids.push_back(v->processorID);
    }
    {
        // The lock covers only the bookkeeping in this block. AskSplitLines takes the same mutex
        // later, and the devices should not be asked while it is held.
        QMutexLocker lock(&m_splitLineMutex);
        const QUuid set = GetCurDeviceSetID();
        // The silent list holds plain IDs, which mean something only within one set, so another
        // set starts with an empty list.
        if (set != m_splitLineSet) {
            m_splitLineSet = set;
            m_splitLineSilent.clear();
        }
        // A processor gone from a full detection is asked again when it is back.
        if (id == 0xFFFFFFFFu)
            for (auto it = m_splitLineSilent.begin(); it != m_splitLineSilent.end();)
                it = std::find(ids.begin(), ids.end(), *it) == ids.end()
                         ? m_splitLineSilent.erase(it)
                         : std::next(it);
    }
    for (unsigned one : ids) {
        // Looked up afresh for each ID, and a processor whose record has gone is passed over.
        const SProcessorVInfo* v = g_pSenderData->GetProcessorVinfoById(one);
        // Only processors with video outputs split them.
        if (!v || !v->support.videoOutput) continue;
        // The group numbers are collected before any query, so the queries do not depend on the
        // record staying in place.
        std::vector<int> groups;
        for (const SScreenGroupVInfo& g : v->groups) groups.push_back(g.groupIndex);
        // Part 9 is the group total, the same number that enPrcVGroupTotal has. Without any answer
        // there is nothing new to copy.
        if (AskSplitLines(*m_pProcessorVOP, one, groups))
            g_pSenderData->CopySenderDataFromHw(one, 9, false);
    }
}

bool CSenderLogic::AskSplitLines(IProcessorVOP& op, unsigned int id,
                                 const std::vector<int>& groups) {
    {
        // A processor already known to be silent is not asked at all, which saves waiting for one
        // unanswered query at each detection.
        QMutexLocker lock(&m_splitLineMutex);
        if (m_splitLineSilent.count(id)) return false;
    }
    bool answered = false;
    for (int g : groups) {
        // Suppose there are groups 0, 1 and 2. If 0 is silent, the processor is marked and the
        // loop ends; if 0 answers and 1 fails, 2 is still asked and the result is true.
        if (op.DetectScreenGroupVideoOutSpiltLineInfo(id, g) == RC_OK) {
            answered = true;
        } else if (!answered) {
            // The first group unanswered: the others would be too.
            QMutexLocker lock(&m_splitLineMutex);
            m_splitLineSilent.insert(id);
            return false;
        }
    }
    // An empty group list ends here with false and does not mark the processor as silent.
    return answered;
}

namespace {

// Keeps the flag set for a step, nested ones included.
class CDetectingFlag {
public:
    // The exchange sets the flag and fetches its former value in one atomic step.
    explicit CDetectingFlag(std::atomic<bool>& flag) : m_flag(flag), m_was(flag.exchange(true)) {}
    // Puts back the former value rather than false. When DetectOneSenderRead falls back to a full
    // read, the inner object found true and leaves true, so only the outer one ends the detecting
    // state.
    ~CDetectingFlag() { m_flag = m_was; }
    // A copy would restore the flag a second time, possibly while a step is still running.
    CDetectingFlag(const CDetectingFlag&) = delete;
    CDetectingFlag& operator=(const CDetectingFlag&) = delete;

private:
    // Only a reference is kept, so the flag must outlive the object.
    std::atomic<bool>& m_flag;
    bool m_was;
};

}  // namespace

void CSenderLogic::WaitForRealtimeSend() {
    // Sending is looked at again after two pauses of 5 ms, so about every 10 ms. The callers wait
    // here before they take the detection turn, so a running send does not keep others from it.
    while (g_pReceiverLogic && g_pReceiverLogic->IsRealtimeCnntSending())
        for (int k = 0; k < 2; ++k) {
            // A sleep function that has been set replaces the thread's own sleep.
            if (m_detectSleep)
                m_detectSleep(5);
            else
                QThread::msleep(5);
        }
}

// The progress bar is accepted but not used; clearCards is handed to both halves.
uint32_t CSenderLogic::DetectAllSender(ICustomProgressbar*, bool clearCards) {
    return DetectAllSenderApply(DetectAllSenderRead(clearCards), clearCards);
}

// The manager's lock is taken only to read the set and inside the copy of
// the records: the window's queries answer from the last records while the
// devices are asked.
SDetectRead CSenderLogic::DetectAllSenderRead(bool clearCards) {
    const CDetectingFlag detecting(m_bDetecting);
    WaitForRealtimeSend();
    SDetectRead read;
    IDeviceManager* manager = DevlogicDeviceManager();
    Q_ASSERT_X(manager, "DetectAllSender", "pIDeviceManager");
    if (!manager) {
        read.result = RC_GENERAL_FAILURE;
        read.stage = SDetectRead::kNoSet;
        return read;
    }
    if (IsDemo()) {
        // While monitoring runs, the stage tells the apply half to leave the project alone.
        // Otherwise the stage stays as constructed, just as after a complete read.
        if (Monitoring()) read.stage = SDetectRead::kMonitoring;
        return read;
    }
    // The use before the turn: a first use may wait for a search's swap, and
    // must not hold the turn a thread inside a use waits for.
    const CDeviceSetUse use(manager);
    // The mutex has to be recursive: the fallback in DetectOneSenderRead enters here while the
    // same thread already holds it.
    const QMutexLocker turn(&m_detectTurn);
    ReadStarNetIPList();
    IProcessorOP* prc = nullptr;
    EnPrcClass prcClass;
    {
        CDeviceManagerLock lock(manager);
        IDeviceSet* set = manager->GetCurDeviceSet();
        if (!set) {
            // Without a current set the stored records describe nothing that can be reached, so
            // they are dropped. The away mark lets a later full detection tell that the project's
            // device has returned.
            if (g_pSenderData) g_pSenderData->DeleteAllProcessorInfo();
            if (HoldsSenders()) m_projectDeviceAway = true;
            read.result = RC_GENERAL_FAILURE;
            read.stage = SDetectRead::kNoSet;
            return read;
        }
        IDeviceOP* op = set->GetDeviceOP();
        // The pointer and class are fetched under the lock and used after it is released; the use
        // object above spans the whole time.
        prc = op ? op->GetProcessorOP() : nullptr;
        prcClass = set->GetPrcClass();
    }
    // A set without its operations cannot detect anything.
    read.result = prc ? prc->DetectAllProcessorNormal(clearCards) : RC_BAD_ARGUMENT;
    // With monitoring on, the answers stay in the engine: neither the store nor the project is
    // updated from here.
    if (Monitoring()) {
        read.stage = SDetectRead::kMonitoring;
        return read;
    }
    // Asked before the copy below, so that the presets and other items are part of what the store
    // takes over.
    if (read.result == RC_OK && prcClass == enSenderZ) DetectAllSenderPreset();
    // Copied even after a failed detection. The detection's own error stays in read.result unless
    // the copy fails as well.
    const uint32_t copied = g_pSenderData ? g_pSenderData->CopyRecordsFromHw() : RC_GENERAL_FAILURE;
    if (copied != RC_OK) {
        if (HoldsSenders()) m_projectDeviceAway = true;
        read.result = copied;
        read.stage = SDetectRead::kCopyFailed;
        return read;
    }
    // Needs the processor records that the copy has just brought in, because they name the screen
    // groups and tell whether there are video outputs.
    DetectVideoOutSplitLines(0xFFFFFFFFu);
    ReadStarNetIPList();
    return read;
}

uint32_t CSenderLogic::GetUnreadParts(int index) {
    if (IsDemo() || !g_pSenderData || index < 0) return 0;
    // The copy keeps what it knew, so a mark left on it means none.
    const unsigned id = IdOf(index);
    // The ID is tried as a Z sender first and as a video processor second. An ID known to neither
    // has no unread parts.
    if (const SNewSenderCardInfo* z = g_pSenderData->GetNewSenderInfoById(id))
        return z->presetsUnread ? kUnreadPresets : 0;
    const SProcessorVInfo* v = g_pSenderData->GetProcessorVinfoById(id);
    if (!v) return 0;
    // Each mark adds its own bit, so unread port areas and unread scenes together give
    // kUnreadPortAreas combined with kUnreadScenes.
    return (v->portAreasUnread ? kUnreadPortAreas : 0) | (v->groupsUnread ? kUnreadGroups : 0) |
           (v->scenesUnread ? kUnreadScenes : 0);
}

uint32_t CSenderLogic::DetectAllSenderApply(const SDetectRead& read, bool) {
    const CDetectingFlag detecting(m_bDetecting);
    uint32_t result = read.result;
    // The store's copy refused another device's records: the project keeps
    // its senders, shown offline, and its own device.
    if (read.stage == SDetectRead::kCopyFailed && read.result == RC_SET_CHANGED) {
        m_projectDeviceBack = false;
        // The port count is discarded rather than passed to the project, since it came from a
        // device that is not the project's.
        if (g_pSenderData) g_pSenderData->DiscardProjectPortCount();
        return RC_SET_CHANGED;
    }
    switch (read.stage) {
        // Without a set the project is not touched at all.
        case SDetectRead::kNoSet:
            return result;
        case SDetectRead::kCopyFailed: {
            m_projectDeviceBack = false;
            if (g_pSenderData) g_pSenderData->PortCountToProject();
            // A failed copy took no device's records: a project that names
            // its device keeps its set, whatever set is current.
            const bool keep =
                g_pProjectData && HoldsSenders() && g_pProjectData->GetProjectDevice().known;
            // Saved now because UpDateDataSenderToProject writes the ID and name of whichever set
            // is current over the project's own.
            const QUuid id = keep ? g_pProjectData->GetID() : QUuid();
            const QString name = keep ? g_pProjectData->GetDeviceSetName() : QString();
            UpDateDataSenderToProject();
            if (keep) {
                g_pProjectData->SetID(id);
                g_pProjectData->SetDeviceSetName(name);
            }
            return result;
        }
        // Nothing is taken into the project, but the signal-node setting below is still brought up
        // to date.
        case SDetectRead::kMonitoring:
            break;
        case SDetectRead::kRead: {
            if (g_pSenderData) g_pSenderData->PortCountToProject();
            // The monitoring views follow the kind of the first sender.
            if (g_pMonitorData && g_pSenderData) {
                const bool video = g_pSenderData->IsVideoOutProcessor(IdOf(GetFirstONScIndex()));
                // The views are reset only when the kind really changes, so repeated detections of
                // the same kind keep what the views hold.
                if (video && !g_pMonitorData->IsVideoShow()) g_pMonitorData->SetToDefaultForVideo();
                if (!video && g_pMonitorData->IsVideoShow()) g_pMonitorData->SetToDefault();
            }
            // Cards of senders gone or of ports now without cards are forgotten.
            if (g_pReceiverLogic) g_pReceiverLogic->ClearInvalidRcvInfo();
            // A project without senders takes the device that answers.
            if (g_pProjectData && g_pProjectData->GetSenderCount() == 0)
                g_pProjectData->SetProjectDevice(SProjectDevice());
            // The order matters: this adds the missing project senders first, so that the next
            // call finds them when it copies the records.
            UpdateSetSenderInfo(true);
            UpDateDataSenderToProject();
            // The records have been taken, so an error from the detection itself is not passed on.
            result = RC_OK;
            if (g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(false);
            // Back only after a detection that did not find it.
            m_projectDeviceBack = m_projectDeviceAway.exchange(false) && HoldsSenders();
            break;
        }
    }

    IDeviceManager* manager = DevlogicDeviceManager();
    if (manager && !IsDemo() && g_pRuntimeData) {
        EnPrcClass prcClass;
        {
            CDeviceManagerLock lock(manager);
            IDeviceSet* set = manager->GetCurDeviceSet();
            if (!set) return result;
            prcClass = set->GetPrcClass();
        }
        // The first sender decides for the whole set. Without a store the type is 0, which is not
        // in the list.
        const uint32_t t = g_pSenderData ? g_pSenderData->GetSenderTypeValue(IdOf(0)) : 0;
        static const uint32_t kNoSignalNode[] = {0x2000A, 0x20009, 0x20013, 0x20005,
                                                 0x2001E, 0x2001F, 0x2001D};
        const bool listed = std::find(std::begin(kNoSignalNode), std::end(kNoSignalNode), t) !=
                            std::end(kNoSignalNode);
        // Only a video processor whose model is not listed gets the signal node; for example
        // 0x20005 goes without one, as does any Z sender.
        g_pRuntimeData->SetControlHasSignalNode(prcClass == enProcessorV && !listed);
    }
    return result;
}

uint32_t CSenderLogic::DetectOneSender(int index) {
    return DetectOneSenderApply(index, DetectOneSenderRead(index));
}

SDetectRead CSenderLogic::DetectOneSenderRead(int index) {
    const CDetectingFlag detecting(m_bDetecting);
    WaitForRealtimeSend();
    SDetectRead read;
    // The index is turned into an ID once, after the wait, and the same ID is used for the query,
    // the copy and the split lines.
    const unsigned id = IdOf(index);
    IDeviceManager* manager = DevlogicDeviceManager();
    Q_ASSERT_X(manager, "DetectOneSender", "pIDeviceManager");
    if (!manager) {
        read.result = RC_GENERAL_FAILURE;
        read.stage = SDetectRead::kNoSet;
        return read;
    }
    if (IsDemo()) return read;
    const CDeviceSetUse use(manager);
    // Held until the end, through the fallback too, so no other read comes between the failed
    // query and the full one.
    const QMutexLocker turn(&m_detectTurn);
    IProcessorOP* prc = nullptr;
    EnPrcClass prcClass;
    uint32_t type;
    {
        CDeviceManagerLock lock(manager);
        IDeviceSet* set = manager->GetCurDeviceSet();
        if (!set) {
            read.result = RC_GENERAL_FAILURE;
            read.stage = SDetectRead::kNoSet;
            return read;
        }
        IDeviceOP* op = set->GetDeviceOP();
        prc = op ? op->GetProcessorOP() : nullptr;
        prcClass = set->GetPrcClass();
        type = set->GetPrcType();
    }
    read.result = prc ? prc->DetectOneProcessorNormal(id) : RC_BAD_ARGUMENT;
    if (read.result != RC_OK) {
        // Read anew in full; its own result is dropped.
        const SDetectRead all = DetectAllSenderRead(true);
        // The first failure stays in read.result, while the outcome of the full read travels in
        // separate fields for the apply half.
        read.fellBack = true;
        read.fallbackResult = all.result;
        read.fallbackStage = all.stage;
        return read;
    }
    // The type is that of the set, and the shorter item list is used. UpdateInterface renews the Z
    // operations pointer before it is used.
    if (prcClass == enSenderZ && type != SEND_CARD_TYPE_GestrinEx &&
        type != SEND_CARD_TYPE_Irvasco && UpdateInterface() && m_pProcessorZOP)
        for (uint8_t item : PresetItems(type, false)) AskItem(*m_pProcessorZOP, id, item);
    // Follows the item queries so that their answers are copied as well.
    if (g_pSenderData) g_pSenderData->CopySenderDataFromHw(id, -1, false);
    DetectVideoOutSplitLines(id);
    return read;
}

uint32_t CSenderLogic::DetectOneSenderApply(int, const SDetectRead& read) {
    const CDetectingFlag detecting(m_bDetecting);
    if (read.stage == SDetectRead::kNoSet) return read.result;
    if (read.fellBack) {
        // The outcome of the fallback goes through the full apply as if it had been called
        // directly, but the caller still gets the error of the single query.
        SDetectRead all;
        all.result = read.fallbackResult;
        all.stage = read.fallbackStage;
        DetectAllSenderApply(all, true);
        return read.result;
    }
    // Checked before anything reaches the project. The records of another device are thrown away,
    // and the project's own counts as away.
    if (!IsProjectDeviceRead()) {
        if (g_pSenderData) g_pSenderData->DeleteAllProcessorInfo();
        m_projectDeviceBack = false;
        if (HoldsSenders()) m_projectDeviceAway = true;
        return RC_SET_CHANGED;
    }
    // A single detection refreshes the project's senders but adds none, hence false.
    UpdateSetSenderInfo(false);
    UpDateDataSenderToProject();
    return RC_OK;
}

SProjectDevice CSenderLogic::ReadDevice() {
    SProjectDevice d;
    if (IsDemo() || !g_pSenderData) return d;
    // Held across both calls, so that the current ID and the list searched for it belong to the
    // same state.
    CDeviceManagerLock lock(DevlogicDeviceManager());
    const QUuid current = GetCurDeviceSetID();
    for (const SHwDeviceSetInfo& info : GetFoundDeviceSetList())
        if (info.id == current) {
            d.ipAddr = info.ipAddr;
            d.method = int(info.method);
            d.deviceClass = int(info.deviceClass);
            d.deviceType = info.deviceType;
            d.senderNames = g_pSenderData->GetSenderNames();
            // A device counts as known only with at least one sender name. A set missing from the
            // list also leaves known unset.
            d.known = !d.senderNames.isEmpty();
            break;
        }
    return d;
}

// The one check of every road that reads senders: the device read is the
// one the project names, whatever earlier detections found. A project
// naming none, or holding no sender, takes what answers.
bool CSenderLogic::IsProjectDeviceRead() {
    if (IsDemo() || !g_pProjectData || !HoldsSenders()) return true;
    const SProjectDevice& own = g_pProjectData->GetProjectDevice();
    if (!own.known) return true;
    SProjectDevice read = ReadDevice();
    // The monitoring's detection does not read the names: a name it leaves
    // empty is not another name (the count and the rest still tell).
    if (Monitoring() && read.senderNames.size() == own.senderNames.size())
        for (int i = 0; i < read.senderNames.size(); ++i)
            if (read.senderNames[i].isEmpty()) read.senderNames[i] = own.senderNames[i];
    // A chain whose last senders stopped answering is still the project's
    // device, its first senders read in order; more senders, or another
    // name, make another device.
    const int n = int(read.senderNames.size());
    // With own names A, B, C, a read of A, B is completed and passes. A read of A, X or of B alone
    // does not match the start, and A, B, C, D is not shorter, so these go to the comparison
    // unchanged.
    if (n > 0 && n < int(own.senderNames.size()) && own.senderNames.mid(0, n) == read.senderNames)
        read.senderNames = own.senderNames;
    return own.Same(read);
}

void CSenderLogic::TakeDeviceForProject() {
    // A project that already names a device keeps it; this fills the gap only once.
    if (IsDemo() || !g_pProjectData || g_pProjectData->GetProjectDevice().known) return;
    const SProjectDevice read = ReadDevice();
    if (read.known) g_pProjectData->SetProjectDevice(read);
}

void CSenderLogic::FollowProjectDeviceNames() {
    if (IsDemo() || !g_pProjectData || !g_pSenderData) return;
    SProjectDevice own = g_pProjectData->GetProjectDevice();
    const QStringList names = g_pSenderData->GetSenderNames();
    // Follows renamed senders, not another chain: with a different number of names the project's
    // list stays as it is.
    if (!own.known || names.size() != own.senderNames.size()) return;
    own.senderNames = names;
    g_pProjectData->SetProjectDevice(own);
}

// The project's device answering under a new set: the engine gives a device
// that comes back a new ID. The address, link, class and type tell it; the
// copy's check of its senders decides.
QUuid CSenderLogic::FindReturnedProjectSet() {
    if (IsDemo() || !HoldsSenders()) return QUuid();
    const SProjectDevice& own = g_pProjectData->GetProjectDevice();
    if (!own.known) return QUuid();
    const std::vector<SHwDeviceSetInfo> infos = GetDeviceSetList();
    const QUuid set = g_pProjectData->GetID();
    // A complete first pass: if the project's own set is listed and valid, nothing has come back
    // under a new ID, and a similar device must not be chosen.
    for (const SHwDeviceSetInfo& info : infos)
        if (info.id == set && IsDeviceSetValid(set)) return QUuid();
    // All four properties must agree, and the first set that fits is taken. A null ID at the end
    // means that none did.
    for (const SHwDeviceSetInfo& info : infos)
        if (info.ipAddr == own.ipAddr && int(info.method) == own.method &&
            int(info.deviceClass) == own.deviceClass && info.deviceType == own.deviceType)
            return info.id;
    return QUuid();
}

bool CSenderLogic::IsProjectSenderBack() {
    // The mark counts only while the project holds the ID of the current set; after a switch to
    // another set the answer is no.
    if (!g_pProjectData || IsDemo() || g_pProjectData->GetID() != GetCurDeviceSetID()) return false;
    return m_projectDeviceBack;
}

// The project's device as the project names it.
bool CSenderLogic::GetProjectSetInfo(SHwDeviceSetInfo& out) {
    if (!g_pProjectData || !g_pProjectData->GetProjectDevice().known) return false;
    const SProjectDevice& own = g_pProjectData->GetProjectDevice();
    // The output is reset only once a known device is certain; on failure the caller's record
    // stays untouched. The count is not filled and remains 0.
    out = SHwDeviceSetInfo();
    out.id = g_pProjectData->GetID();
    out.method = EnHwDeviceSetCnntMethod(own.method);
    out.deviceClass = EnHwDeviceClass(own.deviceClass);
    out.deviceType = own.deviceType;
    out.ipAddr = own.ipAddr;
    return true;
}

void CSenderLogic::UpdateSetSenderInfo(bool addNew) {
    if (!g_pProjectData) return;
    // The logic's own queries: in demo mode they answer from the demo set.
    const int n = GetSenderCount();
    const int m = g_pProjectData->GetSenderCount();
    // No answer from any sender is no reason to change the project, so its senders stay as they
    // are.
    if (n == 0) return;
    if (IsStrategySpecified() && CurDeviceSetIsStarNetLnk() && addNew) {
        QList<unsigned int> current;
        if (g_pRuntimeData) g_pRuntimeData->GetSetIPArray(GetCurDeviceSetID(), current);
        // With given addresses the senders are matched by address rather than by position, hence
        // the former and the current list.
        g_pProjectData->UpdateProjectSenders(m_starNetIPList, current);
    } else {
        for (int i = 0; i < m; ++i)
            if (CSender* s = g_pProjectData->GetSender(i)) s->SetIndex(i);
        if (addNew && n > m) {
            CSender* first = g_pProjectData->GetSender(0);
            // New senders take the port count of the project's first sender, or 4 when there is
            // none yet.
            const int ports = first ? first->GetPortCount() : 4;
            // The last index is 254, which gives at most 255 senders, the same limit that
            // GetOperatorTarget keeps.
            for (int i = m; i < n && i <= 254; ++i) {
                auto* s = new CSender;
                s->SetSenderName(QString());
                s->SetPortCount(ports);
                // New senders are spread in steps of 100 that repeat after five: index 7 gets an x
                // offset of 200.
                s->SetOffset(QSize((i % 5) * 100, 0));
                s->SetColorDepth(8);
                s->SetIndex(i);
                g_pProjectData->AddSender(s);
                if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
                    g_pRuntimeData->GetUndoRedoInfo()->SenderUndoRedoInit(s);
            }
        }
    }
    const bool z = IsSenderZ();
    const bool v = IsProcessorV();
    for (int i = 0; i < m; ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        // An offline sender keeps the project's last values, since there is nothing current to
        // take.
        if (!s || !IsSenderOnline(i)) continue;
        const uint32_t type = GetSenderTypeValue(i);
        s->SetPortCount(GetPortCount(i));
        const uint8_t depth = GetOutputColorDepth(i);
        // The device reports a code rather than a number of bits: 1 means 10 bits, 2 means 12, and
        // anything else counts as 8.
        s->SetColorDepth(depth == 1 ? 10 : depth == 2 ? 12 : 8);
        // Only the low byte of the signal frequency holds the rate. For this model 50 is replaced
        // by 60.
        if (type == SEND_CARD_TYPE_Abrevane && (s->GetSignalFreq() & 0xFF) == 50)
            s->SetSignalFreq(60);
        if ((z && type != SEND_CARD_TYPE_GestrinEx && type != SEND_CARD_TYPE_FrambelEx &&
             type != SEND_CARD_TYPE_Irvasco) ||
            v) {
            // A record whose canvas was never read (a detection that failed
            // part way) keeps the project's: the default canvas in its place
            // would have the video-source page cut the device's windows.
            const QSize canvas = GetCanvasSize(i);
            if (canvas.width() > 0 && canvas.height() > 0) s->SetCanvasSize(canvas);
        }
        if (type == SEND_CARD_TYPE_Tolvern) {
            const QSize c = s->GetCanvasSize();
            // Either side over the limit sets the whole canvas to 1280 by 1024: 1000 by 1100
            // becomes 1280 by 1024, not 1000 by 1024.
            if (c.width() > 1280 || c.height() >= 1025) s->SetCanvasSize(QSize(1280, 1024));
        }
        // The test patterns run at the project's frame rate.
        static const uint32_t kTModeTypes[] = {26, 35, 39, 40, 41, 44};
        const bool listed = std::find(std::begin(kTModeTypes), std::end(kTModeTypes), type) !=
                            std::end(kTModeTypes);
        const int rate = s->GetSignalFreq() & 0xFF;
        // Leaves the rest of the round, including the layer limits below, for senders without this
        // test mode.
        if (!listed && !IsSupportTMode(i)) continue;
        // Written only when the rates differ, so an unchanged sender gets no command. The false at
        // the end means it is not saved.
        if (rate != GetTestModeSignalRate(i)) SetTestModeFrame(i, rate == 50, false);
        // The video-source pages read the limits of the sender the user works on.
        if (i == g_pProjectData->GetCurSenderIndex()) {
            SHwSender3D threeD{};
            GetSender3DInfo(i, threeD);
            CVideoLayerLimit::SetSenderType(int(type), threeD.bEnable3D, !IsSupportXYOffset(i),
                                            GetTestModeSignalRate(i) == 50, GetOutputColorDepth(i));
        }
    }
}

uint32_t CSenderLogic::SetTestModeFrame(int index, bool fiftyHertz, bool save) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    STargets t;
    Targets(&index, 1, t);
    unsigned int* ids = t.ids;
    if (t.n == 0) return 0xE0831222u;
    if (!OnlineOrDemo(index)) return 0xE083121Cu;
    // A processor is told that it lacks the setting, while other classes apart from Z get a
    // general failure.
    if (IsProcessorV()) return RC_NO_FIELD;
    if (!IsSenderZ()) return RC_GENERAL_FAILURE;
    // 2 is read back as 50 Hz, 3 as 60 Hz.
    const uint8_t value = uint8_t(fiftyHertz) ^ 3u;
    if (!IsDemo()) {
        if (!m_pProcessorZOP) return RC_GENERAL_FAILURE;
        SZTestModeFPS p;
        p.fps = value;
        const uint32_t rc = m_pProcessorZOP->SetTestModeFPS(ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    if (IsDemo()) {
        // The demo keeps its rate beside the record.
        if (g_pDemoSenderData) g_pDemoSenderData->GetExtra()->tMode = value;
    } else if (SNewSenderCardInfo* z =
                   g_pSenderData ? g_pSenderData->GetNewSenderInfoById(ids[0]) : nullptr) {
        // Changed only after the device has accepted the value, so the rates compared in
        // UpdateSetSenderInfo stay true to the device.
        z->selfFrameRate = value;
    }
    return save ? SaveParamToSender(index) : RC_OK;
}

void CSenderLogic::UpDateDataSenderToProject() {
    if (!g_pProjectData) return;
    const QUuid current = GetCurDeviceSetID();
    // Overwrites the project's set ID without asking. The caller that wants to keep the old ID and
    // name saves and restores them around this call.
    g_pProjectData->SetID(current);
    std::vector<SHwDeviceSetInfo> infos = GetDeviceSetList();
    for (SHwDeviceSetInfo& info : infos)
        if (info.id == current) {
            g_pProjectData->SetDeviceSetName(GetDeviceSetString(&info, true));
            break;
        }
    if (IsDemo()) {
        if (g_pDemoSenderData) g_pDemoSenderData->UpDateDataToProjectSender();
    } else if (g_pSenderData) {
        g_pSenderData->UpDateDataToProjectSender();
    }
    // Comes after the records were taken over. It does nothing when the project already names a
    // device, so a former device must be cleared beforehand to be replaced.
    TakeDeviceForProject();
    UpdateSupportInfoToProject();
}

void CSenderLogic::UpdateSupportInfoToProject() {
    if (!g_pProjectData) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        // An offline sender keeps the support flags from its last detection.
        if (!sender || !IsSenderOnline(unsigned(i))) continue;
        const uint32_t type = GetSenderTypeValue(unsigned(i));
        // These five models are asked for signal low delay, the others for low latency; both
        // answers share the same place, number 13, in the list below.
        const bool signalLowDelay = type == 0x20009 || type == 0x20013 || type == 0x2000A ||
                                    type == 0x20017 || type == 0x2001C;
        // The position is the meaning: the options record has no names, so an entry added or
        // removed in the middle would shift those behind it. Place 27 is always false and has to
        // remain to keep the later ones in place.
        const bool flags[37] = {
            IsSupport3D(i),
            IsSupportHDR(i),
            IsSupportNew3D(i),
            IsSupportSplitLine(i),
            IsSupportExactColor(i),
            IsSupportHLG(i),
            IsSupportReduceToFull(i),
            IsSupportVSyncMultiFreq(i),
            IsSupportGenLock(i),
            IsSupportInputAudio(i),
            IsSupportColorTempFLag(i),
            IsSupportSelectMultiFreq(i),
            IsSupportZeroLatency(i),
            signalLowDelay ? IsSupportSignalLowDelay(i) : IsSupportLowLatency(i),
            IsSupportPortBrightness(i),
            IsSupportSyncSource(i),
            IsSupportArtnet(i),
            IsSupportColorCube(i),
            IsSupportColorCurve(i),
            IsSupportLayerCut(i),
            IsSupportPictureAdj(i),
            IsSupportBetterGray(i),
            IsSupportVSyncDelay(i),
            IsSupportScreenColorAndBrt(i),
            IsSupportColorSpace(i),
            IsSupportSignalAbnormal(i),
            IsSupportFrameRemapping(i),
            false,
            IsSupportFadeSwitch(i),
            IsSupportVirtualPix(i),
            IsSupportSharpenAdjust(i),
            IsSupportOpticFibere(i),
            IsBlackFade(i),
            IsSupportWorkMode(i),
            IsSupportFiberWorkMode(i),
            IsSupportHDMIOutput(i),
            IsSupportHotBackup(i)};
        SSupportOptionsInfo info;
        // Copies 37 flags, so the record's array must have at least that many places.
        std::copy(std::begin(flags), std::end(flags), std::begin(info.flags));
        sender->SetProcessorSupportInfo(info);
    }
}

// The demo set writes nothing back yet; live senders are never written here.
void CSenderLogic::UpDateDataProjectToSender() {
    if (IsDemo() && g_pDemoSenderData) g_pDemoSenderData->UpDateDataProjectToSender();
}

void CSenderLogic::CopyDataToMonitor(int index, SDetectSenderData& data) {
    if (IsDemo()) {
        if (!g_pDemoSenderData) return;
        // In demo mode any class other than Z is served from the processor data.
        if (IsSenderZ())
            g_pDemoSenderData->CopyDataToMonitorForZ(index, data);
        else
            g_pDemoSenderData->CopyDataToMonitorForV(index, data);
        return;
    }
    if (!g_pSenderData || !g_pRuntimeData) return;
    const bool monitoring = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    // During monitoring of a star network without given addresses, the index is translated by
    // another lookup; in all other cases the usual one applies.
    const unsigned id = CurDeviceSetIsStarNetLnk() && !IsStrategySpecified() && monitoring
                            ? unsigned(g_pRuntimeData->GetSenderIDbyIndexForNotSpecifyIP(index))
                            : g_pRuntimeData->GetSenderIDbyIndex(index, false);
    g_pSenderData->CopyDataToMonitor(id, data);
}

// The demo devices keep what was written to them for the run, as real ones
// do: they are loaded afresh only when the project names another model.
void CSenderLogic::InitDemoData() {
    // All three conditions are needed to skip the loading. Without a project there is no model to
    // compare, so the demo data is loaded again.
    if (g_pDemoSenderData && g_pProjectData &&
        g_pDemoSenderData->GetLoadedModel() == g_pProjectData->GetDemoSenderType())
        return;
    if (g_pDemoSenderData) g_pDemoSenderData->Init();
    if (g_pDemoReceiverData) g_pDemoReceiverData->Init();
}

// The slot has no result: each failing setter has already been passed over.
void CSenderLogic::SetProjectDataToProcessor(int index, ICustomProgressbar* bar) {
    CProjectToProcessor::SetProjectDataToProcessor(*this, index, bar);
}

bool CSenderLogic::UpdateInterface() {
    // In demo mode the pointers are not refreshed, so a caller must check for demo mode before it
    // uses one of them.
    if (IsDemo()) return true;
    m_pDeviceManager = DevlogicDeviceManager();
    if (!m_pDeviceManager) return false;
    // The manager's lock covers the whole chain from the set to the operations, so all the
    // pointers come from the same current set.
    CDeviceManagerLock lock(m_pDeviceManager);
    m_pCurDeviceSet = m_pDeviceManager->GetCurDeviceSet();
    IDeviceOP* op = m_pCurDeviceSet ? m_pCurDeviceSet->GetDeviceOP() : nullptr;
    m_pProcessorOP = op ? op->GetProcessorOP() : nullptr;
    if (!m_pProcessorOP) return false;
    // Only the pointer of the current class is renewed. A caller has to check the class before
    // using the Z, S or V pointer, even after success.
    switch (m_pCurDeviceSet->GetPrcClass()) {
        case enSenderS:
            m_pProcessorSOP = m_pProcessorOP->GetProcessorSOP();
            return m_pProcessorSOP != nullptr;
        case enSenderZ:
            m_pProcessorZOP = m_pProcessorOP->GetProcessorZOP();
            return m_pProcessorZOP != nullptr;
        case enProcessorV:
            m_pProcessorVOP = m_pProcessorOP->GetProcessorVOP();
            return m_pProcessorVOP != nullptr;
        default:
            return false;
    }
}

uint32_t CSenderLogic::DetectSpecialSenderInfo(int index, EnPrcVDetectFlag flag, int hasExtra,
                                               ...) {
    // The board or input number of flags 7 and 14.
    int extra = -1;
    // The extra argument is read only when hasExtra is 1, and it must then be an int. Without it
    // the number stays -1, which flag 7 takes as a request for all inputs.
    if (hasExtra == 1) {
        va_list args;
        va_start(args, hasExtra);
        extra = va_arg(args, int);
        va_end(args);
    }
    return DetectSpecialSenderInfoApply(index, flag, extra,
                                        DetectSpecialSenderInfoRead(index, flag, extra));
}

// kRead: something reached the records, for the project to take.
SDetectRead CSenderLogic::DetectSpecialSenderInfoRead(int index, EnPrcVDetectFlag flag, int extra) {
    WaitForRealtimeSend();
    SDetectRead read;
    // Starts as nothing read; only a successful copy raises it to kRead, and the apply half acts
    // on that alone.
    read.stage = SDetectRead::kNoSet;
    if (IsDemo()) return read;
    const unsigned id = IdOf(index);
    read.result = RC_GENERAL_FAILURE;
    if (!IsProcessorV()) return read;
    // From here on the code for a bad argument stands for a missing manager, interface or record,
    // until a query replaces it.
    read.result = RC_BAD_ARGUMENT;
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return read;
    // The operations object stays from its lookup until the devices are asked.
    const CDeviceSetUse use(manager);
    if (!UpdateInterface() || !g_pSenderData || !g_pSenderData->GetProcessorVinfoById(id) ||
        !m_pProcessorOP || !m_pProcessorOP->GetProcessorVOP())
        return read;
    IProcessorVOP& op = *m_pProcessorOP->GetProcessorVOP();
    // Flags 10 and 11 concern the screen group that is current in the stored record at this
    // moment.
    const int group = g_pSenderData->GetProcessorVinfoById(id)->curGroupIndex;
    // A failed copy leaves the stage alone, so the project is not updated, while the result of the
    // query is still reported.
    const auto copy = [&] {
        if (g_pSenderData->CopySenderDataFromHw(id, int(flag), false) == RC_OK)
            read.stage = SDetectRead::kRead;
    };
    uint32_t rc = RC_OK;
    switch (int(flag)) {
        case 5:
            rc = op.DetectProcessorNetInfo(id);
            break;
        case 6:
            rc = op.DetectVSyncInfo(id);
            break;
        case 7:
            // The board count is asked first, here and for the output ports; if that fails, the
            // larger query is not sent and its error is the answer.
            rc = op.DetectBoardCountInfo(id);
            if (rc == RC_OK)
                rc = extra != -1 ? op.DetectInputVideoInfo(id, 0, 0, extra)
                                 : op.DetectAllInputVideoInfo(id);
            break;
        case 8:
            rc = op.DetectBoardCountInfo(id);
            if (rc == RC_OK) rc = op.DetectAllOutputPortInfo(id);
            break;
        case 9:
            rc = op.DetectGroupVaildCountForBuildObject(id);
            if (rc == RC_OK) rc = op.DetectAllGroupTotalInfo(id);
            // The split lines are asked before the final copy, so their answers go along with it.
            // Whether any came does not affect the result.
            if (rc == RC_OK) {
                const SProcessorVInfo* v = g_pSenderData->GetProcessorVinfoById(id);
                if (v && v->support.videoOutput) {
                    std::vector<int> groups;
                    for (const SScreenGroupVInfo& g : v->groups) groups.push_back(g.groupIndex);
                    AskSplitLines(op, id, groups);
                }
            }
            break;
        case 10:
            rc = op.DetectScreenGroupSceneTotalInfo(id, group);
            break;
        case 11:
            rc = op.DetectScreenGroupSceneCycleContent(id, group);
            break;
        case 12:
            // The port groups are best effort; the other information counts.
            op.DetectPortGroupInfo(id);
            rc = op.DetectOtherInfo(id);
            break;
        case 13:
            rc = op.DetectScreenGroupOtherInfo(id, 0);
            break;
        case 14:
            // Whatever the board answered is copied and reported.
            read.result = op.DetectBoardNetworkCommunicationInfo(id, extra);
            copy();
            return read;
        case 15:
            rc = op.DetectInputVideoHotBackupInfo(id);
            break;
        case 16:
            rc = op.DetectInputVideoGrouping(id);
            break;
        default:
            // An unknown flag is reported as a failure, yet the part with that number is still
            // copied from the engine.
            read.result = RC_GENERAL_FAILURE;
            copy();
            return read;
    }
    read.result = rc;
    // After a failed query nothing is copied, so the store keeps what it knew.
    if (rc == RC_OK) copy();
    return read;
}

uint32_t CSenderLogic::DetectSpecialSenderInfoApply(int, EnPrcVDetectFlag, int,
                                                    const SDetectRead& read) {
    // Only a read that reached the store needs the check. If the device is not the project's, its
    // records are dropped before they can be taken over.
    if (read.stage == SDetectRead::kRead && !IsProjectDeviceRead()) {
        if (g_pSenderData) g_pSenderData->DeleteAllProcessorInfo();
        return RC_SET_CHANGED;
    }
    if (read.stage == SDetectRead::kRead && g_pSenderData)
        g_pSenderData->UpDateDataToProjectSender();
    return read.result;
}

uint32_t CSenderLogic::CopySenderDataFromHw() {
    return g_pSenderData ? g_pSenderData->CopySenderDataFromHw() : RC_GENERAL_FAILURE;
}

void CSenderLogic::DeleteAllSenderInfo() {
    // Marked before the records go, so that the next full detection that succeeds reports the
    // device as back.
    if (!IsDemo() && HoldsSenders()) m_projectDeviceAway = true;
    if (IsDemo() && g_pDemoSenderData) g_pDemoSenderData->DeleteAllSenderInfo();
    if (g_pSenderData) g_pSenderData->DeleteAllProcessorInfo();
}

int CSenderLogic::GetFirstONScIndex() {
    if (!g_pSenderData || g_pSenderData->GetSenderCount() == 0) return 0;
    // Only a star network with given addresses can have its first answering sender at a later
    // place; elsewhere it is index 0.
    if (!IsStrategySpecified() || !CurDeviceSetIsStarNetLnk()) return 0;
    unsigned id = 0;
    bool found = false;
    // While monitoring runs, its own detection data names the first sender, not the store's
    // records.
    if (Monitoring() && g_pMonitorData) {
        CMonitorDetectData detect;
        g_pMonitorData->GetDetectData(detect);
        if (const SDetectSenderData* d = detect.GetSenderDataByIndex(0)) {
            id = d->senderID;
            found = true;
        }
    } else if (IsSenderZ()) {
        if (const SNewSenderCardInfo* r = g_pSenderData->GetNewSenderInfo(0)) {
            id = r->senderID;
            found = true;
        }
    } else if (IsSenderS()) {
        if (const SSenderCardInfo* r = g_pSenderData->GetSenderInfo(0)) {
            id = r->senderID;
            found = true;
        }
    } else if (IsProcessorV()) {
        if (const SProcessorVInfo* r = g_pSenderData->GetProcessorVInfo(0)) {
            id = r->processorID;
            found = true;
        }
    }
    if (!found || !g_pRuntimeData) return 0;
    QList<unsigned int> list;
    g_pRuntimeData->GetSetIPArray(GetCurDeviceSetID(), list);
    // The place in the address list is the project index: if the first record belongs to the third
    // address, the answer is 2. An ID that is not in the list gives 0.
    const int at = list.indexOf(id);
    return at < 0 ? 0 : at;
}

void CSenderLogic::GetOperatorTarget(const int* indices, int count, unsigned int* ids,
                                     int& idCount) {
    // Without an output table the function returns at once and idCount keeps the caller's value.
    if (!ids) return;
    idCount = 0;
    // The caller's table holds one ID per project sender, at most 255. Online
    // is asked by project index, so the demo device counts in demo mode.
    const int room = 255;
    // Null together with -1 means all project senders; offline ones are left out, so the result
    // may be shorter than the project.
    if (!indices && count == -1) {
        const int n = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
        for (int i = 0; i < n && idCount < room; ++i)
            if (IsSenderOnline(i)) ids[idCount++] = IdOf(i);
        return;
    }
    // A null list with any other count, or a count below 1, gives an empty result, idCount having
    // been set to 0 above.
    if (!indices || count < 1) return;
    // The order of the given indices is kept, and an index listed twice yields its ID twice.
    for (int k = 0; k < count && idCount < room; ++k)
        if (IsSenderOnline(indices[k])) ids[idCount++] = IdOf(indices[k]);
}
