/*
 * Keeps one undo and redo history for a sender and finds it again by the sender's id. An edit
 * arrives through AddOneStep, which snapshots the sender as it is now and hands the record to that
 * sender's history. Undo and Redo ask the history of the current sender for a record and pass it
 * to Restore, which writes it back port by port. The project is fetched from the global accessor
 * whenever it is needed, so no pointer to it is held between calls. IsModidfied combines the
 * histories with two flags, which SetAsSaveStep clears once the project counts as saved.
 */
#include "ProjectUndoRedo.h"

#include "FenxData.h"
#include "ProjectData.h"
#include "Sender.h"

namespace {
// May return null while no project is open; the methods below handle that case themselves.
CProjectData* Project() {
    return GetProjectData();
}
}  // namespace

CProjectUndoRedo::~CProjectUndoRedo() {
    ReleaseAll();
}

// The slots are a fixed array and stay in place; only their contents are released. Both change
// flags go too, so a fresh start does not inherit the modified state of the previous project.
void CProjectUndoRedo::ReleaseAll() {
    for (CSenderUndoRedo& h : m_senderUndoRedo) h.Release();
    m_isDeleteSenderModified = false;
    m_prjModifide = false;
}

// Without a project this still returns true, with the histories released. Senders past the slot
// limit get no history here.
bool CProjectUndoRedo::Init() {
    ReleaseAll();
    CProjectData* p = Project();
    if (!p) return true;
    for (int i = 0; i < p->GetSenderCount() && i < m_ciMaxSenderCount; ++i)
        SenderUndoRedoInit(p->GetSender(i));
    return true;
}

bool CProjectUndoRedo::Release() {
    ReleaseAll();
    return true;
}

bool CProjectUndoRedo::SenderUndoRedoInit(CSender* sender) {
    if (!sender) return false;
    // A sender that already has a slot starts over in that same slot. Taking an empty one first
    // could leave two slots with one id, and the lookup returns only the first.
    CSenderUndoRedo* h = GetSenderUndoRedoFromID(sender->GetId());
    if (!h) h = GetSenderUndoRedoEmpty();
    if (!h) return false;
    CSenderRecordItem record(sender);
    h->Init(&record);
    return true;
}

// Has to decide about the modified state before the history goes. Once h is released its steps no
// longer count in IsModidfied, so a remaining step found in the scan is remembered in
// m_isDeleteSenderModified, which lasts until the next save or full release.
bool CProjectUndoRedo::SenderUndoRedoRelease(QUuid id) {
    CSenderUndoRedo* h = GetSenderUndoRedoFromID(id);
    if (!h) return false;
    CProjectData* p = Project();
    if (p) {
        for (int i = p->GetCurSenderIndex(); i < p->GetSenderCount(); ++i) {
            CSenderUndoRedo* other = GetSenderUndoRedoFromID(p->GetSender(i)->GetId());
            if (other && (other->GetCanUndoStep() > 0 || other->GetCanRedoStep() > 0)) {
                m_isDeleteSenderModified = true;
                break;
            }
        }
    }
    h->Release();
    return true;
}

CSenderUndoRedo* CProjectUndoRedo::GetSenderUndoRedoFromID(QUuid id) {
    // A null id marks a free slot, so searching for it would return an empty history as if it
    // belonged to a sender.
    if (id.isNull()) return nullptr;
    for (CSenderUndoRedo& h : m_senderUndoRedo) {
        if (h.GetSenderId() == id) return &h;
    }
    return nullptr;
}

// Null when all slots carry a sender id.
CSenderUndoRedo* CProjectUndoRedo::GetSenderUndoRedoEmpty() {
    for (CSenderUndoRedo& h : m_senderUndoRedo) {
        if (h.GetSenderId().isNull()) return &h;
    }
    return nullptr;
}

// Null without a project, a current sender or a history for it. The query methods below turn that
// into 0 steps, an unknown type or -1.
CSenderUndoRedo* CProjectUndoRedo::GetCurSenderUndoRedo() {
    CProjectData* p = Project();
    CSender* s = p ? p->GetCurrentSender() : nullptr;
    return s ? GetSenderUndoRedoFromID(s->GetId()) : nullptr;
}

bool CProjectUndoRedo::AddOneStep(CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    CProjectData* p = Project();
    return AddOneStepToSender(p ? p->GetCurSenderIndex() : 0, type);
}

// Call this after the edit, because the record is built from the sender's present state. The two
// backup-port operations leave no step but report success, so a caller does not take them for a
// failure.
bool CProjectUndoRedo::AddOneStepToSender(int senderIndex,
                                          CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    if (type == CSenderRecordItem::Operation_Type_Backup_Port ||
        type == CSenderRecordItem::Operation_Type_Cancel_BackedPort)
        return true;
    CProjectData* p = Project();
    CSender* s = p ? p->GetSender(senderIndex) : nullptr;
    if (!s) return false;
    CSenderUndoRedo* h = GetSenderUndoRedoFromID(s->GetId());
    if (!h) {
        // A sender without a history gets one whose first record is the state after this edit. The
        // edit itself is therefore not recorded as a step of the given type.
        SenderUndoRedoInit(s);
        return GetSenderUndoRedoFromID(s->GetId()) != nullptr;
    }
    // Ports the step left alone are shared with the present state's record.
    CSenderRecordItem* record = new CSenderRecordItem(s, h->GetRecorditem(h->GetCurStep()));
    record->m_type = type;
    // On success the history keeps the record; on refusal it is still owned here and must be
    // deleted.
    if (h->AddOneStep(record)) return true;
    delete record;
    return false;
}

int CProjectUndoRedo::GetCanUndoStep() {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    return h ? h->GetCanUndoStep() : 0;
}

int CProjectUndoRedo::GetCanRedoStep() {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    return h ? h->GetCanRedoStep() : 0;
}

CSenderRecordItem::VIEW_OPERATION_TYPE CProjectUndoRedo::GetUndoStepType(int k) {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    return h ? h->GetUndoStepType(k) : CSenderRecordItem::Operation_Type_unknown;
}

CSenderRecordItem::VIEW_OPERATION_TYPE CProjectUndoRedo::GetRedoStepType(int k) {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    return h ? h->GetRedoStepType(k) : CSenderRecordItem::Operation_Type_unknown;
}

int CProjectUndoRedo::GetUndoStepPort(int k) {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    return h ? h->GetUndoStepPort(k) : -1;
}

int CProjectUndoRedo::GetRedoStepPort(int k) {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    return h ? h->GetRedoStepPort(k) : -1;
}

int CProjectUndoRedo::GetCurSenderCurStep() {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    return h ? h->GetCurStep() : -1;
}

// A negative targetPort means the port stored in the record itself. Ports that are not visible are
// neither restored nor made the recent port, so a hidden target leaves the recent port as it was.
void CProjectUndoRedo::Restore(CSenderRecordItem* record, int targetPort) {
    CProjectData* p = Project();
    CSender* s = p ? p->GetCurrentSender() : nullptr;
    if (!s || !record || !record->HasSender()) return;
    if (targetPort < 0) targetPort = record->GetUndoRedoStepPort();
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        if (!port->m_bVisible) continue;
        record->RestorePort(i, *port);
        if (i == targetPort) s->SetRecentPortIndex(i);
    }
}

// Keeps the order of first appearance and drops repeats: ports 1, 1, 4 are stored as 1, 4. A new
// port that no longer fits is left out without notice.
static void AddPort(int* ports, int capacity, int& count, int port) {
    for (int i = 0; i < count; ++i) {
        if (ports[i] == port) return;
    }
    if (count < capacity) ports[count++] = port;
}

// On entry *portCount is the capacity of ports, on return the number of distinct ports written.
// The ports must be gathered before h->Undo, since the loop is based on the current step.
bool CProjectUndoRedo::Undo(int n, int* ports, int* portCount) {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    if (!h) return false;
    int target = -1;
    if (n > 0 && ports && portCount && *portCount >= 1) {
        const int capacity = *portCount;
        int count = 0;
        // Going back n steps touches n + 1 records, from the one landed on to the present one, so
        // the capacity must exceed n or no port is listed. At step 5 with n = 2, records 3, 4 and
        // 5 with ports 1, 1, 4 give the list 1, 4.
        if (capacity > n) {
            for (int i = h->GetCurStep() - n; i <= h->GetCurStep(); ++i) {
                CSenderRecordItem* r = h->GetRecorditem(i);
                if (r) AddPort(ports, capacity, count, r->GetUndoRedoStepPort());
            }
        }
        *portCount = count;
        // The first entry comes from the record landed on, the second is the first different port
        // changed after it, and that one is shown. With fewer than two entries, Restore falls back
        // to the record's own port.
        if (count >= 2) target = ports[1];
    }
    CSenderRecordItem* record = h->Undo(n);
    if (!record) return false;
    if (!Project() || !Project()->GetCurrentSender()) return false;
    Restore(record, target);
    return true;
}

// Uses portCount like Undo but walks from the later record to the earlier one. At step 2 with n =
// 3 and room for 8, it reads records 5, 4, 3, so ports[0] belongs to the record landed on and
// becomes the target.
bool CProjectUndoRedo::Redo(int n, int* ports, int* portCount) {
    CSenderUndoRedo* h = GetCurSenderUndoRedo();
    if (!h) return false;
    int target = -1;
    if (n > 0 && ports && portCount && *portCount >= 1) {
        const int capacity = *portCount;
        const int m = qMin(capacity, n);
        int count = 0;
        for (int i = h->GetCurStep() + m; i >= h->GetCurStep() + 1; --i) {
            CSenderRecordItem* r = h->GetRecorditem(i);
            if (r) AddPort(ports, capacity, count, r->GetUndoRedoStepPort());
        }
        *portCount = count;
        if (count >= 1) target = ports[0];
    }
    CSenderRecordItem* record = h->Redo(n);
    if (!record) return false;
    if (!Project() || !Project()->GetCurrentSender()) return false;
    Restore(record, target);
    return true;
}

// The flags cover changes that no history can show; a free slot is skipped by its null id.
bool CProjectUndoRedo::IsModidfied() const {
    if (m_isDeleteSenderModified || m_prjModifide) return true;
    for (const CSenderUndoRedo& h : m_senderUndoRedo) {
        if (!h.GetSenderId().isNull() && h.IsModidfied()) return true;
    }
    return false;
}

// Marks the present step of the project's senders as saved, then drops the two flags, which have
// no step to compare with.
bool CProjectUndoRedo::SetAsSaveStep() {
    CProjectData* p = Project();
    if (p) {
        for (int i = 0; i < p->GetSenderCount(); ++i) {
            CSenderUndoRedo* h = GetSenderUndoRedoFromID(p->GetSender(i)->GetId());
            if (h) h->SetAsSaveStep();
        }
    }
    m_isDeleteSenderModified = false;
    m_prjModifide = false;
    return true;
}
