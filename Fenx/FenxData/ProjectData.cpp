/*
 * Keeps the sender list of the open project and answers which sender is current, how senders back
 * each other up and what must happen before one is deleted. The list owns its senders, and the
 * current one is remembered by id, so its place in the list may change. When that id matches no
 * sender, the lookups fall back to the first. A deletion by index runs the checks and questions,
 * clears the links to the sender, releases its history, frees it and then moves the selection and
 * picture files along.
 */
#include "ProjectData.h"

#include <QCoreApplication>
#include <QFile>

#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "DataAccess.h"
#include "ProjectFileFields.h"

using namespace projectfile;

CProjectData::CProjectData() = default;

CProjectData::~CProjectData() {
    DeleteAllSender();
    DeleteParameterFiles();
}

CProjectData& CProjectData::operator=(const CProjectData& other) {
    // Without this check a self-assignment would delete the very senders and parameter files it is
    // about to copy.
    if (this == &other) return *this;
    m_deviceSetID = other.m_deviceSetID;
    m_deviceSetName = other.m_deviceSetName;
    m_projectDevice = other.m_projectDevice;
    m_curProjectName = other.m_curProjectName;
    m_curSenderID = other.m_curSenderID;
    m_bEnableDemoMode = other.m_bEnableDemoMode;
    m_demoSenderType = other.m_demoSenderType;
    m_bRealTimeCnntBc = other.m_bRealTimeCnntBc;
    m_pPrintSetData = other.m_pPrintSetData;
    DeleteAllSender();
    for (const CSender* s : other.m_senders) {
        CSender* copy = new CSender;
        copy->CopySender(*s);
        copy->SetIndex(s->m_index);
        // A port copy leaves lock, visibility and area alone; a stored
        // project must keep them.
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
            copy->m_ports[i].m_bLock = s->m_ports[i].m_bLock;
            copy->m_ports[i].m_bVisible = s->m_ports[i].m_bVisible;
            copy->m_ports[i].m_portArea = s->m_ports[i].m_portArea;
        }
        m_senders.append(copy);
    }
    m_rcvparamGammaArrays = other.m_rcvparamGammaArrays;
    m_senderGroupArrays = other.m_senderGroupArrays;
    DeleteParameterFiles();
    // The list holds owned pointers, so the entries are duplicated; with shared ones both projects
    // would delete the same object.
    for (const SParameterFileInfo* p : other.m_parameterFiles)
        m_parameterFiles.append(new SParameterFileInfo(*p));
    return *this;
}

// The project's ids, names and demo settings keep their values. The remembered current id may then
// match no sender, which GetCurrentSender repairs once there is one again.
void CProjectData::SetToDefault() {
    m_pPrintSetData.SetDefault();
    // A new project names no device until a detection is taken.
    m_projectDevice = SProjectDevice();
    DeleteAllSender();
    m_rcvparamGammaArrays.clear();
    m_senderGroupArrays.clear();
    DeleteParameterFiles();
}

void CProjectData::DeleteParameterFiles() {
    qDeleteAll(m_parameterFiles);
    m_parameterFiles.clear();
}

CSender* CProjectData::GetSender(int index) const {
    if (index < 0 || index >= m_senders.size()) return nullptr;
    return m_senders[index];
}

int CProjectData::GetScIndexByID(QUuid id) const {
    for (int i = 0; i < m_senders.size(); ++i) {
        if (m_senders[i]->GetId() == id) return i;
    }
    return -1;
}

// Takes ownership of the sender. Null is ignored, and neither the kMaxSenders limit nor the
// current selection plays a part here.
void CProjectData::AddSender(CSender* sender) {
    if (sender) m_senders.append(sender);
}

// The result is not in the list yet and belongs to the caller. It takes over the basic settings
// and port colours of the first sender, but not its name or tiles; with an empty list it keeps the
// defaults of CSender.
CSender* CProjectData::MakeSenderLikeFirst(int index) const {
    CSender* s = new CSender;
    s->SetIndex(index);
    const CSender* first = m_senders.isEmpty() ? nullptr : m_senders.first();
    if (first) {
        s->SetPortCount(first->GetPortCount());
        s->SetSignalFreq(first->GetSignalFreq());
        s->SetColorDepth(first->GetColorDepth());
        s->SetCanvasSize(first->GetCanvasSize());
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
            s->GetPort(i)->SetPortColor(first->GetPort(i)->m_portColor);
    }
    return s;
}

bool CProjectData::NewSender() {
    const int n = m_senders.size();
    if (n >= kMaxSenders) return false;
    CSender* s = MakeSenderLikeFirst(n);
    // Lays new senders out five to a row, 100 apart: with n = 7 the offset is (200, 100).
    s->SetOffset(QSize((n % 5) * 100, (n / 5) * 100));
    m_senders.append(s);
    // The append must come first: with n still out of range, SetCurrentSender would fall back to
    // the first sender.
    SetCurrentSender(n);
    s->SetRecentPortIndex(0);
    DataMarkProjectModified();
    return true;
}

// Takes the sender out of the list and frees it, nothing more; backup links, history and pictures
// are handled by the overload that takes an index. An unknown id is ignored.
void CProjectData::DeleteSender(QUuid id) {
    const int index = GetScIndexByID(id);
    if (index < 0) return;
    delete m_senders.takeAt(index);
}

void CProjectData::DeleteAllSender() {
    while (!m_senders.isEmpty()) delete m_senders.takeLast();
}

// Rebuilds the list in the order of `current`, where previous[j] is the address of sender j. With
// previous {1, 2} and current {2, 3, 2}, sender 1 is kept for the first 2, the 3 and the second 2
// get new senders, and sender 0 is deleted. A failed detection returns before any sender is
// touched.
bool CProjectData::UpdateProjectSenders(QList<unsigned>& previous, QList<unsigned>& current) {
    if (!DataDetectBySpecifiedAddresses()) return false;
    QUuid pendingGroup;
    const bool hasPending = DataPendingGroupId(&pendingGroup);
    CSenderArray next;
    auto makeNew = [&]() {
        CSender* s = MakeSenderLikeFirst(next.size());
        if (hasPending) s->m_groupId = pendingGroup;
        s->SetOffset(QSize(0, 0));
        next.append(s);
    };
    for (unsigned a : current) {
        int found = -1;
        for (int j = 0; j < previous.size() && j < m_senders.size(); ++j) {
            if (previous[j] == a) {
                found = j;
                break;
            }
        }
        // A sender already taken (an address listed twice) gets a new one
        // instead, so every sender stays owned once.
        if (found >= 0 && !next.contains(m_senders[found])) {
            next.append(m_senders[found]);
        } else {
            makeNew();
        }
    }
    // Without addresses one new sender is made, so the project does not end up with none.
    if (current.isEmpty()) makeNew();

    // Senders not carried over are deleted; kept ones move to the new list.
    for (int i = m_senders.size() - 1; i >= 0; --i) {
        if (!next.contains(m_senders[i])) delete m_senders.takeAt(i);
    }
    const int c = GetCurSenderIndex();
    m_senders = next;
    SetCurrentSender(c < m_senders.size() ? c : 0);
    DataClearPendingGroupId();
    return true;
}

// Not a pure query: an id that matches no sender is replaced by that of the first one, which also
// clears m_bRealTimeCnntBc. Null means there are no senders.
CSender* CProjectData::GetCurrentSender() {
    if (m_senders.isEmpty()) return nullptr;
    for (CSender* s : m_senders) {
        if (s->GetId() == m_curSenderID) return s;
    }
    SetCurrentSender(0);
    return m_senders.first();
}

// Returns 0 for an unknown id and for an empty list as well, and unlike GetCurrentSender leaves
// the stored id alone.
int CProjectData::GetCurSenderIndex() const {
    const int index = GetScIndexByID(m_curSenderID);
    return index < 0 ? 0 : index;
}

// Choosing the sender that is already current returns false and changes nothing. An index out of
// range, such as -1, sets m_bRealTimeCnntBc and stores the first sender's id, or a null id for an
// empty list; GetCurSenderIndexForRtCnnt then returns -1.
bool CProjectData::SetCurrentSender(int index) {
    if (index >= 0 && index < m_senders.size()) {
        if (m_senders[index]->GetId() == m_curSenderID) return false;
        m_curSenderID = m_senders[index]->GetId();
        m_bRealTimeCnntBc = false;
        return true;
    }
    m_bRealTimeCnntBc = true;
    m_curSenderID = m_senders.isEmpty() ? QUuid() : m_senders.first()->GetId();
    return true;
}

int CProjectData::GetCurSenderIndexForRtCnnt() const {
    return m_bRealTimeCnntBc ? -1 : GetCurSenderIndex();
}

int CProjectData::GetCurPortIndex() {
    const CSender* s = GetCurrentSender();
    if (!s) return 0;
    // The remembered port can lie beyond the sender's port count; port 0 stands in for it then.
    return s->GetRecentPortIndex() < s->GetPortCount() ? s->GetRecentPortIndex() : 0;
}

QString CProjectData::GetSenderName(int index) const {
    const CSender* s = GetSender(index);
    return s ? s->GetSenderName() : QString();
}

// An index without a sender is treated like a sender without a name: index 2 gives "Processor 3"
// when numbered.
QString CProjectData::GetShowSenderName(int index, bool numbered) const {
    const CSender* s = GetSender(index);
    if (s && !s->GetSenderName().isEmpty()) return s->GetSenderName();
    return numbered ? QString("Processor %1").arg(index + 1) : QString("Processor");
}

// Numbers are shown from one, so sender 0 and port 3 appear as 1 and 4. A port outside 0 to 159
// leaves the port part out, so -1 describes the sender alone.
QString CProjectData::GetPortDescription(int senderIndex, int portIndex) const {
    QString text = QCoreApplication::translate("QObject", "主控 %1").arg(senderIndex + 1);
    text += QString("(%1)").arg(GetShowSenderName(senderIndex, true));
    if (portIndex >= 0 && portIndex <= 159)
        text += QCoreApplication::translate("QObject", ",输出口 %1 ").arg(portIndex + 1);
    return text;
}

void CProjectData::CancelAllTileSelect(EInterfaceDlg page) {
    CSender* s = GetCurrentSender();
    if (!s) return;
    CTileSet tiles;
    s->GetTileSet(tiles);
    tiles.UnSelectAll(page);
    CTileGroupSet groups;
    s->GetTileGroupSet(groups);
    groups.CancelAllSelect(page);
    groups.RemoveAll();
}

void CProjectData::SelectAllTile() {
    CSender* s = GetCurrentSender();
    if (!s) return;
    CTileSet tiles;
    s->GetTileSet(tiles);
    tiles.SelectAll(enLayoutDesignDlg);
    CTileGroupSet groups;
    s->GetTileGroupSet(groups);
    groups.SelectAll(enLayoutDesignDlg);
    groups.RemoveAll();
}

// ---- deleting senders and backup links ----

bool CProjectData::IsSenderBackupDest(int index, int* source) const {
    const CSender* s = GetSender(index);
    if (!s) return false;
    bool self = false;
    if (!s->ExistBackupDest(&self) || self) return false;
    // The source is read from port 0 alone and becomes -1 when that sender is not in the project.
    if (source) *source = GetScIndexByID(s->GetPort(0)->m_backupSrcSenderId);
    return true;
}

// Links are stored on the destination side, so the source is found by asking the other senders in
// turn; the first match is reported.
bool CProjectData::IsSenderBackupSource(int index, int* destination) const {
    for (int i = 0; i < m_senders.size(); ++i) {
        if (i == index) continue;
        int src = -1;
        if (IsSenderBackupDest(i, &src) && src == index) {
            if (destination) *destination = i;
            return true;
        }
    }
    return false;
}

bool CProjectData::IsSenderSelfPortBackup(int index) const {
    const CSender* s = GetSender(index);
    bool self = false;
    return s && s->ExistBackupDest(&self) && self;
}

bool CProjectData::MatchSrcBackup(int senderIndex, int portIndex, int& otherSender, int& otherPort,
                                  bool& isDestination) const {
    otherSender = -1;
    otherPort = -1;
    isDestination = false;
    const CSender* s = GetSender(senderIndex);
    if (!s || portIndex < 0 || portIndex >= s->GetPortCount()) return false;
    const CPort* port = s->GetPort(portIndex);
    if (!port) return false;
    // A destination port knows its partner, while a source port has to be searched for below. If
    // port 5 of sender 1 backs up port 2 of sender 0, asking for (1, 5) gives (0, 2) with
    // isDestination true, and asking for (0, 2) gives (1, 5) with it false.
    if (port->m_bBackupDest) {
        isDestination = true;
        otherSender = GetScIndexByID(port->m_backupSrcSenderId);
        otherPort = port->m_backupSrcPortIndex;
        return true;
    }
    for (int i = 0; i < m_senders.size(); ++i) {
        const CSender* t = m_senders[i];
        for (int p = 0; p < t->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            if (i == senderIndex && p == portIndex) continue;
            const CPort* q = t->GetPort(p);
            if (q->m_bBackupDest && q->m_backupSrcSenderId == s->GetId() &&
                q->m_backupSrcPortIndex == portIndex) {
                otherSender = i;
                otherPort = p;
                return true;
            }
        }
    }
    return false;
}

namespace {
void Inform(const QString& text) {
    CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
}

bool AskYes(const QString& text) {
    // Any answer other than CMB_Yes counts as a refusal.
    return CCustomMessageBox::question(nullptr, text, CMB_YesNo, CMB_Cancel) == CMB_Yes;
}
}  // namespace

// Returns true when the deletion may go ahead, but deletes nothing itself. The last remaining
// sender is refused without a message.
bool CProjectData::DeleteSenderBefore(int index, bool ask, QWidget*) {
    if (m_senders.size() < 2) return false;
    CSender* s = GetSender(index);
    if (!s) return false;
    CTileSet tiles;
    s->GetTileSet(tiles);
    // A sender without tiles is refused while one of its ports backs up another sender; one with
    // tiles is refused while another sender backs it up.
    if (tiles.GetCount() == 0) {
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            const CPort* port = s->GetPort(p);
            if (port->m_bBackupDest && port->m_backupSrcSenderId != s->GetId()) {
                Inform(
                    QCoreApplication::translate("QObject", "选择主控为备份主控，请先取消备份。"));
                return false;
            }
        }
        if (ask && !AskYes(QCoreApplication::translate("QObject", "您确定要删除选择的主控吗？")))
            return false;
    } else {
        bool locked = false;
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p)
            locked = locked || s->GetPort(p)->IsFlagLock();
        const int c = GetScIndexByID(s->GetId());
        for (int n = 0; n < m_senders.size(); ++n) {
            if (n == c) continue;
            int src = -1;
            if (IsSenderBackupDest(n, &src) && src == c) {
                Inform(QCoreApplication::translate("QObject",
                                                   "选择的主控存在备份主控，请先取消备份。"));
                return false;
            }
        }
        // A locked port brings up its question even when `ask` is false, so this path can show a
        // dialog to a caller that asked for none.
        if (locked) {
            if (!AskYes(QCoreApplication::translate(
                    "QObject", "主控存在输出口被锁住，您确定要删除选择的主控吗？")))
                return false;
        } else if (ask &&
                   !AskYes(QCoreApplication::translate("QObject", "您确定要删除选择的主控吗？"))) {
            return false;
        }
    }
    // Ports that back up the departing sender lose their flag here, before the sender is gone.
    // Call this function only when the deletion really follows.
    for (CSender* t : m_senders) {
        if (t == s || t->GetPortCount() < 1 || t->GetPortCount() > SENDER_PORT_SLOTS) continue;
        for (int p = 0; p < t->GetPortCount(); ++p) {
            CPort* port = t->GetPort(p);
            if (port->m_bBackupDest && port->m_backupSrcSenderId == s->GetId())
                port->m_bBackupDest = false;
        }
    }
    return true;
}

bool CProjectData::DeleteSender(int index, bool ask, bool keepPictureNames, bool selectPrevious,
                                QWidget* parent) {
    if (!DeleteSenderBefore(index, ask, parent)) return false;
    CSender* s = GetSender(index);
    if (!s) return false;
    // The count before the deletion; the index and picture steps below rely on it.
    const int n = m_senders.size();
    // Its history would count as unsaved for ever: no save reaches it.
    DataReleaseSenderHistory(s->GetId());
    DeleteSender(s->GetId());
    if (m_senders.size() == 1) m_senders.first()->SetOffset(QSize(0, 0));
    const int c = GetCurSenderIndex();
    // The index that takes the deleted one's place: with three senders, deleting 1 gives 1, where
    // the next sender has moved in, and deleting 2 gives 1, the new last one.
    const int g = index < n - 1 ? index : n - 2;
    // The first sender has no previous one: it stays selected.
    SetCurrentSender(selectPrevious ? qMax(0, g - 1) : g);
    if (c != g) DataSelectSenderNode(g);
    QFile::remove(CConstantData::GetSenderBKImgName(index, true));
    if (!keepPictureNames) {
        const QString folder = CConstantData::GetBKImagePath();
        // The pictures are named by sender index, so those behind the gap move down by one: with
        // four senders and index 1 deleted, 2 becomes 1 and then 3 becomes 2. The upward order
        // matters, because QFile::rename does not overwrite and each move frees the name the next
        // one needs.
        for (int h = index + 1; h <= n - 1; ++h) {
            const QString from = folder + CConstantData::GetSenderBKImgName(h, false);
            if (QFile::exists(from))
                QFile::rename(from, folder + CConstantData::GetSenderBKImgName(h - 1, false));
        }
    }
    return true;
}
