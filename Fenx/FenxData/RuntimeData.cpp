/*
 * Holds the state the user interface shares while the program runs: the open page and tree node,
 * the senders selected on a page, the address tables, and the drag and rotate gestures in
 * progress. Page switches and gestures both write the special operation and the cursor, so ending
 * one operation affects what the other shows. Project and configuration are read through global
 * accessors and may be absent. Adding cabinets by dragging runs through SetAddTileDrageValid,
 * SetAddTileDrageDown and SetAddTileDrageDownMove in that order. Only the mail log text and the
 * detection queue are guarded by a mutex here.
 */
#include "RuntimeData.h"

#include <QMutexLocker>
#include <cmath>
#include <cstdlib>

#include "ConfigData.h"
#include "DesignBackground.h"
#include "FenxData.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "Sender.h"
#include "TileGroup.h"

namespace {
// The selection is held twice, as flags and as a 64-bit mask in which bit i stands for sender i. A
// mask of 0xF selects senders 0 to 3.
SSenderSelectInfo SelectInfo(EInterfaceDlg dlg, int64_t mask) {
    SSenderSelectInfo info;
    info.dlg = dlg;
    info.selectSender = mask;
    for (int i = 0; i < 64; ++i) info.senders[i] = ((mask >> i) & 1) != 0;
    return info;
}

// Rebuilds the mask after a flag changed; without it the two forms of the selection would
// disagree. Flags 0 and 3 give 1 + 8 = 9. The bits are collected unsigned because bit 63 is the
// sign bit of the stored type.
void SyncMask(SSenderSelectInfo& info) {
    uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) {
        if (info.senders[i]) mask |= uint64_t(1) << i;
    }
    info.selectSender = static_cast<int64_t>(mask);
}
}  // namespace

// Only the four pages appended here get a selection entry. For another page, the setters find
// nothing to change, IsSenderSelected answers false and the mask reads as 0.
CRuntimeData::CRuntimeData() {
    for (PrcTreeNodeType& t : m_interfaceCurNode) t = EnProcessorNode;
    m_dlgSenderSelectInfos.append(SelectInfo(enSenderControlDlg, 0xFF));
    m_dlgSenderSelectInfos.append(SelectInfo(enBlendlineDlg, 0xF));
    m_dlgSenderSelectInfos.append(SelectInfo(enCalibrationDlg, 0x1));
    m_dlgSenderSelectInfos.append(SelectInfo(enColorBrightDlg, 0xF));
    m_RotateInfo.m_CurRotateParam = new SRotateParam;
    m_pProductDirectorySet = new CProductDirectorySet;
    m_pBackgroundData = new CDesignBackground;
    m_pProjectUndoRedo = new CProjectUndoRedo;
}

// The objects created in the constructor and the entries of m_setsIPArray are owned by this class
// and end here.
CRuntimeData::~CRuntimeData() {
    delete m_RotateInfo.m_CurRotateParam;
    m_RotateInfo.m_CurRotateParam = nullptr;
    delete m_pProjectUndoRedo;
    m_pProjectUndoRedo = nullptr;
    delete m_pProductDirectorySet;
    m_pProductDirectorySet = nullptr;
    delete m_pBackgroundData;
    m_pBackgroundData = nullptr;
    DeleteAllIPArray();
}

// Replaces the addresses of a known set instead of appending, which keeps one entry for a set. A
// new entry is allocated here and freed by DeleteAllIPArray.
void CRuntimeData::UpdateSetIPArray(QUuid set, const QList<DWORD>& addresses) {
    for (SDeviceSetIP* entry : m_setsIPArray) {
        if (entry->id == set) {
            entry->ipArray = addresses;
            return;
        }
    }
    m_setsIPArray.append(new SDeviceSetIP{set, addresses});
}

void CRuntimeData::GetSetIPArray(QUuid set, QList<DWORD>& out) const {
    out.clear();
    for (const SDeviceSetIP* entry : m_setsIPArray)
        if (entry->id == set) out.append(entry->ipArray);
}

// The list is emptied first, so it comes back empty when the current set has no entry.
void CRuntimeData::GetCurSetSenderIPArray(QList<DWORD>& out) const {
    out.clear();
    for (const SDeviceSetIP* entry : m_setsIPArray) {
        if (entry->id == m_curDeviceSetID) {
            out.append(entry->ipArray);
            return;
        }
    }
}

void CRuntimeData::DeleteAllIPArray() {
    qDeleteAll(m_setsIPArray);
    // qDeleteAll frees the entries but leaves their pointers in the list, so the list has to be
    // cleared as well.
    m_setsIPArray.clear();
}

// Turns a sender's position in the project into its id. Unless addresses are specified by the
// user, the position is first replaced by the sender's m_index, and that value is looked up in the
// address table. If the sender at position 2 has m_index 1, the result is entry 1 of the table.
DWORD CRuntimeData::GetSenderIDbyIndex(int index, bool notSpecified) const {
    CProjectData* project = GetProjectData();
    CConfigData* config = GetConfigData();
    const bool specified = config && config->GetDetectStrategy() == enDsSpecifyIPAddr;
    if (project && !specified) {
        if (const CSender* sender = project->GetSender(index)) index = sender->m_index;
    }
    // Demo mode has no use for the address tables: the index itself serves as the id.
    // GetSenderIndexbyID makes the same exception, so both directions agree.
    if (project && project->GetDemoModeEnable()) return static_cast<DWORD>(index);
    if (index == -1) return 0xFFFFFFFFu;

    const QList<DWORD>* table = nullptr;
    // The general table is used only when the caller asks for it and the strategy is not the
    // specified one; otherwise the table of the current device set applies.
    if (notSpecified && !specified) {
        table = &m_ipArray;
    } else {
        for (const SDeviceSetIP* entry : m_setsIPArray) {
            if (entry->id == m_curDeviceSetID) {
                table = &entry->ipArray;
                break;
            }
        }
    }
    // An index outside the table comes back as the id. Callers therefore get a small number, not
    // an error, when no address is known.
    if (!table || index < 0 || index >= table->size()) return static_cast<DWORD>(index);
    return table->at(index);
}

// The cursor is reset only if an operation was running, so a cursor set on its own survives this
// call.
void CRuntimeData::EndSpecialOperation() {
    if (m_specialOpType != eSot_Normal) {
        m_specialOpType = eSot_Normal;
        if (m_cursorType != emst_Arrow) m_cursorType = emst_Arrow;
    }
}

// Setting the page that is already open returns false and leaves a running operation alone; a real
// change ends it, since the operation belonged to the page being left. The setters below share
// this rule.
template <class T>
bool CRuntimeData::SwitchPage(T& current, T next) {
    if (current == next) return false;
    current = next;
    EndSpecialOperation();
    return true;
}

bool CRuntimeData::SetCurInterfaceDlg(EInterfaceDlg dlg) {
    return SwitchPage(m_curDlg, dlg);
}

bool CRuntimeData::SetDesignSubDlg(EDesignSubDlg sub) {
    return SwitchPage(m_curDesignSubDlg, sub);
}

bool CRuntimeData::SetFeedstageSubDlg(EFeedstageSubDlg sub) {
    return SwitchPage(m_feedstageSubDlg, sub);
}

bool CRuntimeData::SetCalibrationSubDlg(ESubViewDlg sub) {
    return SwitchPage(m_calibrationSubDlg, sub);
}

bool CRuntimeData::SetBlendlineSubDlg(ESubViewDlg sub) {
    return SwitchPage(m_blendlineSubDlg, sub);
}

// Only the calibration and blendline pages have this flag; other pages are ignored here and read
// as false.
void CRuntimeData::SetSendersAtOrigin(EInterfaceDlg page, bool on) {
    if (page == enCalibrationDlg) m_caliAtOrigin = on;
    if (page == enBlendlineDlg) m_blendAtOrigin = on;
}

bool CRuntimeData::GetSendersAtOrigin(EInterfaceDlg page) const {
    return (page == enCalibrationDlg && m_caliAtOrigin) ||
           (page == enBlendlineDlg && m_blendAtOrigin);
}

// Zero when there is no sender or when the page draws its senders at the origin. Without a runtime
// object the sender's own offset is used.
QSize CRuntimeData::PageOffset(const CRuntimeData* runtime, EInterfaceDlg page, CSender* sender) {
    if (sender == nullptr || (runtime && runtime->GetSendersAtOrigin(page))) return QSize(0, 0);
    return sender->GetOffset();
}

// The string is copied while the lock is held, so the caller's copy is not affected by a later
// SetMonitorLastLog.
QString CRuntimeData::GetMonitorLastLog() const {
    QMutexLocker lock(&m_mailLogMutex);
    return m_lastMailLogStr;
}

void CRuntimeData::SetMonitorLastLog(const QString& text) {
    QMutexLocker lock(&m_mailLogMutex);
    m_lastMailLogStr = text;
}

// Count and text are reset one after the other, not under one lock, so a reader in between can see
// the count at 0 with the old text.
void CRuntimeData::ResetMonitorMailInfo() {
    m_mailCount.store(0);
    SetMonitorLastLog(QString(""));
}

// The group id is written even when the result is false, so check the result before using it.
bool CRuntimeData::GetAddGroupId(QUuid& out) const {
    out = m_groupId;
    return m_bAddSender;
}

void CRuntimeData::SetAddGroupId(bool adding, QUuid group) {
    m_bAddSender = adding;
    m_groupId = group;
}

bool CRuntimeData::GetImpExpPrepareInfo(SImpExpPrepareInfo& out) const {
    out = m_preImpExpInfo;
    return true;
}

// The outputs are filled in also when the function is switched off; the return value merely
// repeats enable.
bool CRuntimeData::GetEepromSort(int& sender, int& port, bool& enable) const {
    sender = m_dataEepromSort.senderIndex;
    port = m_dataEepromSort.portIndex;
    enable = m_dataEepromSort.enable;
    return enable;
}

void CRuntimeData::SetEepromSort(int sender, int port, bool enable) {
    m_dataEepromSort.senderIndex = sender;
    m_dataEepromSort.portIndex = port;
    m_dataEepromSort.enable = enable;
}

bool CRuntimeData::GetEepromDemarcate(int& sender, int& port, int& receiver, bool& enable,
                                      bool& border) const {
    sender = m_dataEepromDemarcate.senderIndex;
    port = m_dataEepromDemarcate.portIndex;
    receiver = m_dataEepromDemarcate.rcvIndex;
    enable = m_dataEepromDemarcate.enable;
    border = m_dataEepromDemarcate.demarcateBorder;
    return enable;
}

void CRuntimeData::SetEepromDemarcate(int sender, int port, int receiver, bool enable,
                                      bool border) {
    m_dataEepromDemarcate.senderIndex = sender;
    m_dataEepromDemarcate.portIndex = port;
    m_dataEepromDemarcate.rcvIndex = receiver;
    m_dataEepromDemarcate.enable = enable;
    m_dataEepromDemarcate.demarcateBorder = border;
}

// On the sender control page the index counts only while m_bControlHasSignal is set; the stored
// value is kept and shows again on other pages.
int CRuntimeData::GetSelInputIndex() const {
    if (m_curDlg == enSenderControlDlg && !m_bControlHasSignal) return -1;
    return m_nodeSignalIndex;
}

// How many more senders fit under the limit of 255. With addresses specified by the user, their
// number limits the result too: 5 senders and 10 specified addresses give min(250, 245) = 245.
int CRuntimeData::GetSenderCountLimit(bool specified) const {
    const CProjectData* project = GetProjectData();
    const int limit = 255 - (project ? project->GetSenderCount() : 0);
    const CConfigData* config = GetConfigData();
    if (config && specified && config->GetDetectStrategy() == enDsSpecifyIPAddr) {
        unsigned words[256] = {};
        const int n = config->GetSpecifiedIPDWORD(words);
        return qMin(limit, 255 - n);
    }
    return limit;
}

// Null for a page without a selection entry, which callers must check.
SSenderSelectInfo* CRuntimeData::SelectEntry(EInterfaceDlg page) {
    for (SSenderSelectInfo& info : m_dlgSenderSelectInfos) {
        if (info.dlg == page) return &info;
    }
    return nullptr;
}

const SSenderSelectInfo* CRuntimeData::SelectEntry(EInterfaceDlg page) const {
    for (const SSenderSelectInfo& info : m_dlgSenderSelectInfos) {
        if (info.dlg == page) return &info;
    }
    return nullptr;
}

// An index out of range is ignored. After the flag is set, the mask is rebuilt so that
// GetSenderSelectMask reports the same selection.
void CRuntimeData::SetSenderSelected(EInterfaceDlg page, int index) {
    if (index < 0 || index >= SENDER_SELECT_BITS) return;
    for (SSenderSelectInfo& info : m_dlgSenderSelectInfos) {
        if (info.dlg != page) continue;
        info.senders[index] = true;
        SyncMask(info);
    }
}

void CRuntimeData::SetSenderDisselected(EInterfaceDlg page, int index) {
    if (index < 0 || index >= SENDER_SELECT_BITS) return;
    for (SSenderSelectInfo& info : m_dlgSenderSelectInfos) {
        if (info.dlg != page) continue;
        info.senders[index] = false;
        SyncMask(info);
    }
}

void CRuntimeData::SetAllDisselected(EInterfaceDlg page) {
    for (SSenderSelectInfo& info : m_dlgSenderSelectInfos) {
        if (info.dlg != page) continue;
        // Both forms are cleared directly, so no SyncMask is needed.
        info.senders.reset();
        info.selectSender = 0;
    }
}

bool CRuntimeData::IsSenderSelected(EInterfaceDlg page, int index) const {
    const SSenderSelectInfo* info = SelectEntry(page);
    return info && index >= 0 && index < SENDER_SELECT_BITS && info->senders[index];
}

// Counts only selected senders that the project really has. The starting mask 0xFF of the sender
// control page selects eight positions, but with three senders in the project the count is 3.
int CRuntimeData::GetSelectSenderCount(EInterfaceDlg page) const {
    const CProjectData* project = GetProjectData();
    const int senders = project ? project->GetSenderCount() : 0;
    int n = 0;
    for (const SSenderSelectInfo& info : m_dlgSenderSelectInfos) {
        if (info.dlg != page) continue;
        for (int j = 0; j < senders && j < SENDER_SELECT_BITS; ++j) {
            if (info.senders[j]) ++n;
        }
    }
    return n;
}

// Writes flags and mask together. The cast to unsigned keeps the shift well defined for a mask
// whose top bit is set.
void CRuntimeData::SetSenderSelectMask(EInterfaceDlg page, int64_t mask) {
    for (SSenderSelectInfo& info : m_dlgSenderSelectInfos) {
        if (info.dlg != page) continue;
        for (int i = 0; i < 64; ++i)
            info.senders[i] = ((static_cast<uint64_t>(mask) >> i) & 1) != 0;
        info.selectSender = mask;
    }
}

int64_t CRuntimeData::GetSenderSelectMask(EInterfaceDlg page) const {
    const SSenderSelectInfo* info = SelectEntry(page);
    return info ? info->selectSender : 0;
}

// The page number serves twice: it picks the sender selection and the cabinet selection kept for
// that page. The search stops at the first selected sender that has a selected cabinet.
bool CRuntimeData::IsTileSelectedForBlendline(int page) const {
    CProjectData* project = GetProjectData();
    if (!project) return false;
    for (int i = 0; i < project->GetSenderCount(); ++i) {
        if (!IsSenderSelected(static_cast<EInterfaceDlg>(page), i)) continue;
        CSender* s = project->GetSender(i);
        if (!s) continue;
        CTileSet all;
        s->GetTileSet(all);
        CTileSet sel;
        all.GetSelTileSet(sel, page);
        if (sel.GetCount() > 0) return true;
    }
    return false;
}

// Selects or clears every cabinet of the senders selected on the page.
static bool SelectTilesOfSelectedSenders(const CRuntimeData* rt, int page, bool select) {
    CProjectData* project = GetProjectData();
    if (!project) return false;
    for (int i = 0; i < project->GetSenderCount(); ++i) {
        if (!rt->IsSenderSelected(static_cast<EInterfaceDlg>(page), i)) continue;
        CTileSet all;
        if (!project->GetSender(i)->GetTileSet(all)) continue;
        if (select)
            all.SelectAll(page);
        else
            all.UnSelectAll(page);
    }
    // True as soon as the project has a sender, even if none was selected on the page and no
    // cabinet changed.
    return project->GetSenderCount() > 0;
}

bool CRuntimeData::CancelAllSelectForBlendline(int page) {
    return SelectTilesOfSelectedSenders(this, page, false);
}

bool CRuntimeData::SelectAllRecvBySenderFlag(int page) {
    return SelectTilesOfSelectedSenders(this, page, true);
}

static bool SpecifiedStrategy() {
    const CConfigData* config = GetConfigData();
    return config && config->GetDetectStrategy() == enDsSpecifyIPAddr;
}

static bool DemoMode() {
    const CProjectData* project = GetProjectData();
    return project && project->GetDemoModeEnable();
}

// Finds the position of an id in the address table that GetSenderIDbyIndex would read. The result
// is a table position, not the sender's position in the project. An unknown id is returned
// unchanged as an int, and 0xFFFFFFFF becomes -1, matching the opposite lookup.
int CRuntimeData::GetSenderIndexbyID(DWORD id, bool notSpecified) const {
    if (DemoMode() || id == 0xFFFFFFFFu) return static_cast<int>(id);
    if (notSpecified && !SpecifiedStrategy()) {
        const int pos = m_ipArray.indexOf(id);
        return pos >= 0 ? pos : static_cast<int>(id);
    }
    for (const SDeviceSetIP* entry : m_setsIPArray) {
        if (entry->id != m_curDeviceSetID) continue;
        const int pos = entry->ipArray.indexOf(id);
        if (pos >= 0) return pos;
    }
    return static_cast<int>(id);
}

// Reads the general table whatever the detection strategy or demo mode; an index outside it is
// returned as the id.
DWORD CRuntimeData::GetSenderIDbyIndexForNotSpecifyIP(int index) const {
    if (index < 0 || index >= m_ipArray.size()) return static_cast<DWORD>(index);
    return m_ipArray[index];
}

int CRuntimeData::GetSenderIndexbyIDForNotSpecifyIP(DWORD id) const {
    const int pos = m_ipArray.indexOf(id);
    return pos >= 0 ? pos : static_cast<int>(id);
}

// The node type is stored for each page, while the indexes are shared by all pages. A page number
// out of range is read as page 0.
SNodeSelect CRuntimeData::GetCurSelectNode() const {
    SNodeSelect node;
    const int page = m_curDlg >= 0 && m_curDlg < enInterfaceCount ? m_curDlg : 0;
    node.nodeType = m_interfaceCurNode[page];
    node.nodeGroupIndex = m_nodeGroupIndex;
    node.nodeSenderIndex = m_nodeSenderIndex;
    node.nodeFiberIndex = m_nodeFiberIndex;
    node.nodePortIndex = m_nodePortIndex;
    node.nodeSignalIndex = m_nodeSignalIndex;
    node.nodeSignalInfo = m_nodeSignalInfo;
    const CProjectData* project = GetProjectData();
    // A processor node follows the project's current sender, which may have changed since the node
    // was selected.
    if (node.nodeType == EnProcessorNode && project &&
        m_nodeSenderIndex != project->GetCurSenderIndex())
        node.nodeSenderIndex = project->GetCurSenderIndex();
    return node;
}

// Stores the selection of the open page and decides which other pages take it over. Because the
// indexes are shared, a page left on a port or signal node of the old sender would combine it with
// the new sender's index; the branches therefore put such pages back to the processor node when
// the sender changes.
void CRuntimeData::SetCurSelectNode(const SNodeSelect& node) {
    const int p = m_curDlg >= 0 && m_curDlg < enInterfaceCount ? m_curDlg : 0;
    const PrcTreeNodeType t = node.nodeType;
    // Must be computed before m_nodeSenderIndex is overwritten further down, or the change would
    // never be seen.
    const bool senderChanged = node.nodeSenderIndex != m_nodeSenderIndex;
    auto set = [this](std::initializer_list<int> pages, PrcTreeNodeType type) {
        for (int page : pages) m_interfaceCurNode[page] = type;
    };
    m_interfaceCurNode[p] = t;
    const bool signal = t == EnSignalNode || t == EnSignalSubNode;
    // Nodes at processor level make sense on any page and are passed on. Pages 1 and 2 are the
    // exception when the choice comes from the device info page: with the same sender they keep
    // their node, with a new sender they go to the processor node.
    if (t == EnAllProcessorNode || t == EnProcessorGroupNode || t == EnProcessorNode) {
        set({0, 3, 4, 5, 6, 7}, t);
        if (p != enDeviceInfoDlg) {
            set({1, 2}, t);
        } else if (senderChanged) {
            set({1, 2}, EnProcessorNode);
        }
    } else if (p == enDeviceInfoDlg) {
        if (senderChanged) set({1, 2}, EnProcessorNode);
    } else if (p == enLayoutDesignDlg && t == EnPortNode) {
        // A port node stays on the layout page; the other pages keep their own nodes as long as
        // the sender is the same.
        if (senderChanged) set({0, 1, 2, 4, 5, 6, 7}, EnProcessorNode);
    } else if (p == enFeedstageDlg && signal) {
        // A signal node chosen on the feed page does not disturb the other pages unless the sender
        // changes. The node type of page 2 depends on m_bControlHasSignal.
        if (senderChanged) set({0, 3, 4, 5, 6, 7}, EnProcessorNode);
        set({2}, m_bControlHasSignal ? t : EnProcessorNode);
        if (t == EnSignalNode) m_nodeSignalInfo = node.nodeSignalInfo;
    } else if (p == enSenderControlDlg && signal && m_bControlHasSignal) {
        // Here the signal is shared between pages 1 and 2, so both show the same input after a
        // choice on the sender control page.
        if (senderChanged) set({0, 3, 4, 5, 6, 7}, EnProcessorNode);
        set({1, 2}, t);
        if (t == EnSignalNode) m_nodeSignalInfo = node.nodeSignalInfo;
    } else if ((p == enLayoutDesignDlg || p == enMonitorDlg) && t == EnFiberNode) {
        // Pages 0, 3 and 7 share the fiber node. The remaining pages are reset only for a new
        // sender.
        if (senderChanged) set({1, 2, 4, 5, 6}, EnProcessorNode);
        set({0, 3, 7}, EnFiberNode);
    }
    m_nodeGroupIndex = node.nodeGroupIndex;
    m_nodeSenderIndex = node.nodeSenderIndex;
    m_nodeFiberIndex = node.nodeFiberIndex;
    m_nodePortIndex = node.nodePortIndex;
    // An input under an input group keeps its index too, so that its
    // selection survives the video-source tree's rebuilds.
    const PrcTreeNodeType feed = m_interfaceCurNode[enFeedstageDlg];
    // Uses the feed page's node as it stands after the branches above. While that is a signal
    // node, a choice on a page other than feed or sender control leaves the index untouched; once
    // it is not, the index drops to -1.
    if (feed == EnSignalNode || (feed == EnSignalSubNode && p == enFeedstageDlg)) {
        if (p == enFeedstageDlg || p == enSenderControlDlg)
            m_nodeSignalIndex = node.nodeSignalIndex;
    } else {
        m_nodeSignalIndex = -1;
    }
}

// The first question about a sender stores it as collapsed, which is why this getter is not const.
bool CRuntimeData::GetProcessorExpand(int sender) {
    if (!m_mProcessorExpand.contains(sender)) m_mProcessorExpand.insert(sender, false);
    return m_mProcessorExpand.value(sender);
}

bool CRuntimeData::GetDeviceProExpand(int a, int b) {
    // The comma keeps pairs apart: (1, 12) and (11, 2) would both read 112 without it.
    // SetDeviceProExpand must build the key the same way.
    const QString key = QString("%1,%2").arg(a).arg(b);
    if (!m_mDeviceProExpand.contains(key)) m_mDeviceProExpand.insert(key, false);
    return m_mDeviceProExpand.value(key);
}

void CRuntimeData::SetDeviceProExpand(int a, int b, bool on) {
    m_mDeviceProExpand[QString("%1,%2").arg(a).arg(b)] = on;
}

bool CRuntimeData::GetProcessorSignalExpand(int sender, int signal) const {
    return m_signalNodeExpand.value(SNodePosition{sender, signal}, false);
}

void CRuntimeData::SetProcessorSignalExpand(int sender, int signal, bool on) {
    m_signalNodeExpand[SNodePosition{sender, signal}] = on;
}

// An index of -1 replaces what is waiting: a queue of 3, 5 becomes just -1. The refresh flag is
// only raised here, so a later call with refresh false does not take back an earlier request.
void CRuntimeData::AddNeedOneDetectIdx(int index, bool refresh) {
    QMutexLocker lock(&m_needOneDetect.mtx);
    if (index == -1) m_needOneDetect.qScIndexs.clear();
    m_needOneDetect.qScIndexs.push_back(index);
    if (refresh) m_needOneDetect.bNeedRefresh = true;
}

// Returns -2 for an empty queue, since -1 is a valid entry. A -1 at the front also discards
// indexes added after it: from -1, 4 the caller gets -1 and the 4 is gone.
int CRuntimeData::GetNeedOneDetectIdx() {
    QMutexLocker lock(&m_needOneDetect.mtx);
    std::deque<int>& q = m_needOneDetect.qScIndexs;
    if (q.empty()) return -2;
    if (q.front() == -1) {
        q.clear();
        return -1;
    }
    const int index = q.front();
    q.pop_front();
    return index;
}

bool CRuntimeData::IsNeedOneDetect() {
    QMutexLocker lock(&m_needOneDetect.mtx);
    return !m_needOneDetect.qScIndexs.empty();
}

// Independent of the queue: the flag stays up after the last index was taken, until
// ClearAfterOneDetectNeedRefresh lowers it.
bool CRuntimeData::IsAfterOneDetectNeedRefresh() {
    QMutexLocker lock(&m_needOneDetect.mtx);
    return m_needOneDetect.bNeedRefresh;
}

void CRuntimeData::ClearAfterOneDetectNeedRefresh() {
    QMutexLocker lock(&m_needOneDetect.mtx);
    m_needOneDetect.bNeedRefresh = false;
}

// Sets the cursor that belongs to the operation. Types not listed keep the present cursor, and
// repeating the current type changes nothing, not even a cursor set separately.
bool CRuntimeData::SetSpecialOpType(EnSpecialOpType type) {
    if (m_specialOpType == type) return false;
    m_specialOpType = type;
    switch (type) {
        case eSot_Normal:
        case eSot_Rotate:
            m_cursorType = emst_Arrow;
            break;
        case eSot_DragAddCabinet:
            m_cursorType = emst_DragAddCabinet;
            break;
        case eSot_ViewMove:
            m_cursorType = emst_HandOpen;
            break;
        case eSot_ManualNumber:
            m_cursorType = emst_Pen;
            break;
        case eSot_Demarcate:
            m_cursorType = emst_Finger;
            break;
        case eSot_MultiCabinetExchange:
            m_cursorType = emst_Exchange;
            break;
        case eSot_StaticEnableEdit:
            m_cursorType = emst_TextEdit;
            break;
        default:
            break;
    }
    return true;
}

bool CRuntimeData::SetCursorType(EnCursorSpecialType type) {
    if (m_cursorType == type) return false;
    m_cursorType = type;
    return true;
}

// Opposite directions lie on one axis and share a cursor. An unchanged direction returns early and
// does not restore a cursor that was changed in the meantime.
bool CRuntimeData::SetDragDirection(EOpDirection direction) {
    if (m_dragDirection == direction) return false;
    m_dragDirection = direction;
    switch (direction) {
        case eod_LeftTop:
        case eod_RightBottom:
            m_cursorType = emst_DirectionLTRB;
            break;
        case eod_Top:
        case eod_Bottom:
            m_cursorType = emst_DirectionTB;
            break;
        case eod_RightTop:
        case eod_LeftBottom:
            m_cursorType = emst_DirectionRTLB;
            break;
        case eod_Left:
        case eod_Right:
            m_cursorType = emst_DirectionLR;
            break;
        default:
            m_cursorType = emst_Arrow;
            break;
    }
    return true;
}

bool CRuntimeData::GetDragDirection(EOpDirection* direction) const {
    if (direction) *direction = m_dragDirection;
    return m_dragDirection < 9;
}

// Shares one status and size with SetSelTileMoved, so a count change and a move cannot be recorded
// at the same time; the later call replaces the earlier.
bool CRuntimeData::SetCabinetCountChanging(bool on, QSize size) {
    m_selTileChanging.status = on ? estc_Changing_Count : estc_Changing_NULL;
    m_selTileChanging.additionSize = on ? size : QSize(0, 0);
    return true;
}

bool CRuntimeData::GetCabinetCountChanging(QSize* size) const {
    if (size) *size = m_selTileChanging.additionSize;
    return m_selTileChanging.status == estc_Changing_Count;
}

// The result tells whether the recorded state changed, so repeating the same offset gives false.
// Switching off clears only a move; a count change in progress stays.
bool CRuntimeData::SetSelTileMoved(bool on, QSize offset) {
    if (on) {
        // Set before the comparison, so the move cursor returns even when the offset is the same.
        m_cursorType = emst_DirectionALL;
        if (m_selTileChanging.status == estc_Changing_Move &&
            m_selTileChanging.additionSize == offset)
            return false;
        m_selTileChanging.status = estc_Changing_Move;
        m_selTileChanging.additionSize = offset;
        return true;
    }
    if (m_cursorType != emst_Arrow) m_cursorType = emst_Arrow;
    if (m_selTileChanging.status == estc_Changing_Move) {
        m_selTileChanging.status = estc_Changing_NULL;
        return true;
    }
    return false;
}

bool CRuntimeData::GetSelTileMoved(QSize* offset) const {
    if (m_selTileChanging.status != estc_Changing_Move) return false;
    if (offset) *offset = m_selTileChanging.additionSize;
    return true;
}

// Starts or ends adding cabinets by dragging. A size without area is refused, since the sizes are
// divisors later, and a drag already prepared is then left as it was. Ending wipes the whole drag
// state and tells whether there was one.
bool CRuntimeData::SetAddTileDrageValid(bool valid, SMD5 type, QSize size) {
    if (valid) {
        if (size.width() <= 0 || size.height() <= 0) return false;
        m_addTileDrage.bValid = true;
        m_addTileDrage.tileID = type;
        m_addTileDrage.tileSize = size;
        m_addTileDrage.bDown = false;
        m_cursorType = emst_DragAddCabinet;
        m_specialOpType = eSot_DragAddCabinet;
        return true;
    }
    const bool old = m_addTileDrage.bValid;
    m_addTileDrage = SAddTileDrage();
    if (old && m_cursorType != emst_Arrow) m_cursorType = emst_Arrow;
    EndSpecialOperation();
    return old;
}

// Records the press point from which the later moves are measured, and does nothing but return
// false when no drag is prepared.
bool CRuntimeData::SetAddTileDrageDown(bool down, QPoint press) {
    if (m_addTileDrage.bValid) {
        m_addTileDrage.bDown = down;
        m_addTileDrage.downWholePt = press;
        m_addTileDrage.draggedCount = QSize(0, 0);
    }
    return m_addTileDrage.bValid;
}

// Turns the distance from the press point into columns and rows. False means no drag, button not
// down, or a block too large; the current point is stored even while the button is up.
bool CRuntimeData::SetAddTileDrageDownMove(QPoint c, float scale) {
    SAddTileDrage& d = m_addTileDrage;
    if (!d.bValid) return false;
    d.curWholePt = c;
    if (!d.bDown) return false;
    const int w = d.tileSize.width();
    const int h = d.tileSize.height();
    if (w <= 0 || h <= 0) return false;
    // Distance after which the second cabinet appears. The scale term keeps it from getting too
    // small when the cabinets are small.
    const int t = qMax(w / 2, static_cast<int>(scale * 10.0));
    const QPoint p = d.downWholePt;
    // Widened before subtracting, so that far apart points cannot overflow an int.
    const long long dx = std::llabs(static_cast<long long>(c.x()) - p.x());
    const long long dy = std::llabs(static_cast<long long>(c.y()) - p.y());
    // With w = 100 and t = 50, a distance of 49 gives 199 / 100 = 1 column, 50 gives 200 / 100 = 2
    // and 150 gives 3. A t larger than 2 * w can make the result zero or negative, which is raised
    // to 1 below.
    long long n = (dx + 2LL * w - t) / w;
    long long m = (dy + 2LL * h - t) / h;
    // Once the block has several rows and columns, the axis the user moved along first decides the
    // wiring direction; until then it follows the present shape.
    if (n >= 2 && m >= 2) {
        // keeps its direction
    } else if (m >= 2) {
        d.bVertical = true;
    } else {
        d.bVertical = false;
    }
    // Codes the quadrant of the drag: 0 right and down, 1 left and down, 2 left and up, 3 right
    // and up, plus 4 for vertical. Left and up with bVertical gives 6. On a straight line the
    // quadrant is undefined, so the last code stays.
    if (c.x() != p.x() && c.y() != p.y()) {
        const bool right = c.x() > p.x();
        const bool down = c.y() > p.y();
        int type = right ? (down ? 0 : 3) : (down ? 1 : 2);
        if (d.bVertical) type += 4;
        d.connectionType = static_cast<uint8_t>(type);
    }
    if (n < 1) n = 1;
    if (m < 1) m = 1;
    // Keeps the count the user dragged even if it is refused below, capped so that it fits an int.
    d.draggedCount =
        QSize(static_cast<int>(qMin(n, 1LL << 20)), static_cast<int>(qMin(m, 1LL << 20)));
    // A block may have at most 1024 cabinets. 32 by 32 is accepted; 40 by 30 makes 1200 and is
    // refused, and tileCount keeps the last accepted size.
    if (n * m > 1024) return false;
    d.tileCount = QSize(static_cast<int>(n), static_cast<int>(m));
    return true;
}

// The outputs are left untouched when no drag is prepared. The count is the accepted one, not the
// dragged one.
bool CRuntimeData::GetAddTileDrageInfo(SMD5& type, QSize& size, QPoint& press, QPoint& current,
                                       QSize& count, BYTE& connectionType) const {
    const SAddTileDrage& d = m_addTileDrage;
    if (!d.bValid) return false;
    type = d.tileID;
    size = d.tileSize;
    press = d.downWholePt;
    current = d.curWholePt;
    count = d.tileCount;
    connectionType = d.connectionType;
    return true;
}

// Finds the left and top corner of the block, which differs from the press point when dragging
// left or up. It can also shrink tileCount, so call it before GetAddTileDrageInfo to get the count
// that matches the corner.
bool CRuntimeData::GetAddTileDrageStartPt(QPoint& point) {
    SAddTileDrage& d = m_addTileDrage;
    if (!d.bValid) return false;
    const int w = d.tileSize.width();
    const int h = d.tileSize.height();
    point = d.downWholePt;
    if (w <= 0 || h <= 0) return true;
    if (d.curWholePt.x() < d.downWholePt.x()) {
        point.setX(d.downWholePt.x() - (d.tileCount.width() - 1) * w);
        // Cuts the columns that would start left of 0. With the press at x = 250, w = 100 and 4
        // columns, the corner would be -50; 250 / 100 + 1 leaves 3 columns, starting at 250 % 100
        // = 50. The rows are treated alike.
        if (point.x() < 0) {
            d.tileCount.setWidth(d.downWholePt.x() / w + 1);
            point.setX(d.downWholePt.x() % w);
        }
    }
    if (d.curWholePt.y() < d.downWholePt.y()) {
        point.setY(d.downWholePt.y() - (d.tileCount.height() - 1) * h);
        if (point.y() < 0) {
            d.tileCount.setHeight(d.downWholePt.y() / h + 1);
            point.setY(d.downWholePt.y() % h);
        }
    }
    return true;
}

void CRuntimeData::GetCurRotateParam(SRotateParam* param, double* angle) const {
    if (param) *param = *m_RotateInfo.m_CurRotateParam;
    if (angle) *angle = m_RotateInfo.m_NewAngle;
}

static CPort* CurrentPort() {
    CProjectData* project = GetProjectData();
    CSender* s = project ? project->GetCurrentSender() : nullptr;
    return s ? s->GetCurPort() : nullptr;
}

// True when the tiles are the complete content of exactly one direct group of the current port.
// Comparing the counts is what tells a whole group from a part of it.
bool CRuntimeData::IsInSameGroupAndALLGroupSelect(CTileSet* tiles) const {
    if (!tiles || tiles->GetCount() < 2) return false;
    CPort* port = CurrentPort();
    if (!port) return false;
    QList<QUuid> groups;
    port->m_portProject.GetDirectGroupsInTileSet(groups, *tiles);
    if (groups.size() != 1) return false;
    CTileSet all;
    port->m_portProject.GetAllTileSetInFirstGroup(all, groups.first());
    return all.GetCount() == tiles->GetCount();
}

// One cabinet supplies its own parameters and a completely selected group supplies the group's, so
// an earlier turn is kept. Any other selection starts from its bounding box at angle 0. An empty
// selection leaves out unchanged.
void CRuntimeData::GetRotateParam(CTileSet* tiles, SRotateParam& out) const {
    if (!tiles || tiles->GetCount() == 0) return;
    if (tiles->GetCount() == 1) {
        out = *tiles->GetTile(0)->GetTileRotateParam();
        return;
    }
    if (IsInSameGroupAndALLGroupSelect(tiles)) {
        CPort* port = CurrentPort();
        QList<QUuid> groups;
        port->m_portProject.GetDirectGroupsInTileSet(groups, *tiles);
        const CTileGroup* g =
            port->m_portProject.GetTileGroupSet()->GetDirectGroupByDirID(groups.first());
        if (g) {
            out = *g->GetRotateParam();
            return;
        }
    }
    const QRect b = tiles->GetBound();
    out.m_bValid = false;
    out.m_bShowCenter = false;
    out.m_Angle = 0;
    // The bounds are whole numbers, so the division drops a half: 0 and 99 give 49.
    out.m_Center = CPointD((b.left() + b.right()) / 2, (b.top() + b.bottom()) / 2);
    out.m_LeftTop = CPointD(b.left(), b.top());
    // QRect::right() is left + width - 1, hence the + 1: a box from 0 to 99 is 100 wide.
    out.m_Width = b.right() - b.left() + 1;
    out.m_Height = b.bottom() - b.top() + 1;
}

void CRuntimeData::GetCurSelectTiles(CTileSet* out) const {
    if (out) *out = m_RotateInfo.m_CurRotateTileSet;
}

// A null param ends the rotation: the parameters return to their defaults and the tile set is
// emptied. Otherwise the geometry is copied and the angle of the turn in progress is kept apart in
// m_NewAngle.
void CRuntimeData::SetCurRotateParam(SRotateParam* param, CTileSet tiles, double angle) {
    SRotateParam* cur = m_RotateInfo.m_CurRotateParam;
    if (!param) {
        *cur = SRotateParam();
        m_RotateInfo.m_CurRotateTileSet.DeleteAllTiles();
        m_RotateInfo.m_CurRotateTileSet.SetOwnerShip(false);
        return;
    }
    // Read before the copy, so that parameters once valid stay valid when a later call brings an
    // angle of 0.
    const bool wasValid = cur->m_bValid;
    cur->CopyGeometry(*param);
    cur->m_bValid = wasValid || param->m_Angle > 0.0001 || angle > 0.0001;
    m_RotateInfo.m_CurRotateTileSet = tiles;
    m_RotateInfo.m_NewAngle = angle;
}

// Finishes a turn by delta degrees. The angle and centre come from base, but the corner comes from
// the stored parameters, which must still hold the position from before the turn, or delta would
// be applied to it twice.
void CRuntimeData::SetCurrentRotateParamAfterLbuttonUp(SRotateParam* base, CTileSet tiles,
                                                       double delta) {
    if (!base) return;
    SRotateParam* cur = m_RotateInfo.m_CurRotateParam;
    // A single correction is enough as long as the sum is less than one turn out of range: 350 +
    // 20 becomes 10, and 10 - 30 becomes 340.
    double a = base->m_Angle + delta;
    // Same range as a group's turn: a turn backwards past 0 comes back under 360.
    if (a >= 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    // Degrees to radians with the sign reversed. For delta = 90 the cosine is about 0 and the sine
    // about -1, so a corner at (cx + 10, cy) moves to (cx, cy - 10).
    const double theta = delta / -180 * 3.1415926536;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double cx = base->m_Center.x();
    const double cy = base->m_Center.y();
    const double x = cur->m_LeftTop.x();
    const double y = cur->m_LeftTop.y();
    const double nx = cx + (x - cx) * c - (y - cy) * s;
    const double ny = cy + (x - cx) * s + (y - cy) * c;
    cur->m_Angle = a;
    cur->m_LeftTop = CPointD(SnapToWhole(nx), SnapToWhole(ny));
    cur->m_bValid = cur->m_bValid || a > 0.0001;
    m_RotateInfo.m_CurRotateTileSet = tiles;
    // The turn is now part of m_Angle; leaving it here as well would count it twice.
    m_RotateInfo.m_NewAngle = 0;
}
