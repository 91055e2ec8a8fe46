/*
 * Keeps the linear undo history of one sender as a list of owned records, with m_curStep as the
 * index of the present one. Init puts a cloned base record at index 0 and has to come first,
 * because AddOneStep refuses everything while the sender id is null. Adding a step cuts off the
 * redo tail, then drops old steps from index 1 to respect the step and byte limits. Undo and Redo
 * only move the index and return the record there; they change no sender themselves.
 */
#include "SenderUndoRedo.h"

#include "Sender.h"

namespace {
// A saved step that no record holds any more.
const int kSavedStepGone = -2;
}  // namespace

CSenderUndoRedo::~CSenderUndoRedo() {
    Release();
}

void CSenderUndoRedo::Init(CSenderRecordItem* record) {
    if (!record) return;
    Release();
    m_senderId = record->GetGuid();
    CSenderRecordItem* base = record->Clone();
    base->m_type = CSenderRecordItem::Operation_Type_Open_Project;
    m_records.append(base);
    m_recordBytes.append(qint64(base->BytesNotSharedWith(nullptr)));
    m_bytes = m_recordBytes.last();
    m_curStep = 0;
    m_saveStep = 0;
}

void CSenderUndoRedo::Release() {
    qDeleteAll(m_records);
    m_records.clear();
    m_recordBytes.clear();
    m_bytes = 0;
    m_senderId = QUuid();
    m_curStep = -1;
    m_saveStep = 0;
}

// The history owns the record only when this returns true; on false it still belongs to the
// caller. A record of another sender, or one equal to the present record, is refused before
// anything changes.
bool CSenderUndoRedo::AddOneStep(CSenderRecordItem* record) {
    if (!record || record->GetGuid() != m_senderId || m_senderId.isNull()) return false;
    CSenderRecordItem* present = GetRecorditem(m_curStep);
    if (present && present->BeSameAs(record)) return false;
    if (m_records.size() > 1 && m_curStep != m_records.size() - 1) {
        for (int i = m_records.size() - 1; i > m_curStep; --i) {
            delete m_records.takeAt(i);
            m_bytes -= m_recordBytes.takeAt(i);
        }
        if (m_saveStep > m_curStep) m_saveStep = kSavedStepGone;  // the saved state was redo
    }
    // Measured after the redo tail is gone, so last() is the record this one really follows.
    m_recordBytes.append(qint64(record->BytesNotSharedWith(m_records.last())));
    m_bytes += m_recordBytes.last();
    m_records.append(record);
    ++m_curStep;
    // The limit counts the base record too, so 200 leaves room for 199 steps.
    if (m_maxSaveStep != -1 && m_records.size() > m_maxSaveStep) DropOldestStep();
    // A whole wall moved copies every cabinet: the memory, not the count of
    // steps, bounds such a history.
    while (m_maxBytes >= 0 && m_bytes > m_maxBytes && m_records.size() > 2) DropOldestStep();
    return true;
}

void CSenderUndoRedo::DropOldestStep() {
    delete m_records.takeAt(1);
    m_bytes -= m_recordBytes.takeAt(1);
    // What the dropped record shared with the next one is the next one's now.
    if (m_records.size() > 1) {
        // With sizes 100, 10 and 5, dropping the 10 may leave the last record with 12 bytes not
        // shared with the base; the total then goes from 115 to 112, not to 105.
        m_bytes -= m_recordBytes[1];
        m_recordBytes[1] = qint64(m_records[1]->BytesNotSharedWith(m_records[0]));
        m_bytes += m_recordBytes[1];
    }
    --m_curStep;
    // The records after the dropped one move down; so does the saved step,
    // and a saved state that was dropped can never be reached again.
    if (m_saveStep == 1) {
        // m_curStep is never -2, so the history reads as modified until the next SetAsSaveStep.
        m_saveStep = kSavedStepGone;
    } else if (m_saveStep > 1) {
        --m_saveStep;
    }
}

CSenderRecordItem* CSenderUndoRedo::Undo(int n) {
    if (n < 0 || n > m_curStep) return nullptr;
    m_curStep -= n;
    return m_records[m_curStep];
}

CSenderRecordItem* CSenderUndoRedo::Redo(int n) {
    if (n <= 0 || n > GetCanRedoStep()) return nullptr;
    m_curStep += n;
    return m_records[m_curStep];
}

int CSenderUndoRedo::GetCanUndoStep() const {
    return m_curStep < 0 ? 0 : m_curStep;
}

int CSenderUndoRedo::GetCanRedoStep() const {
    if (m_curStep < 0) return 0;
    const int n = m_records.size() - 1 - m_curStep;
    return n > 0 ? n : 0;
}

CSenderRecordItem::VIEW_OPERATION_TYPE CSenderUndoRedo::GetUndoStepType(int k) const {
    if (k < 0 || k > GetCanUndoStep() || k >= m_records.size())
        return CSenderRecordItem::Operation_Type_unknown;
    return m_records[k]->m_type;
}

int CSenderUndoRedo::GetUndoStepPort(int k) const {
    if (k < 0 || k > GetCanUndoStep() || k >= m_records.size()) return -1;
    return m_records[k]->GetUndoRedoStepPort();
}

// Here k counts forward from the present step, while GetUndoStepType takes an absolute index: at
// step 3, redo k = 1 reads record 4 and undo k = 3 reads record 3.
CSenderRecordItem::VIEW_OPERATION_TYPE CSenderUndoRedo::GetRedoStepType(int k) const {
    if (k < 1 || k > GetCanRedoStep()) return CSenderRecordItem::Operation_Type_unknown;
    return m_records[m_curStep + k]->m_type;
}

int CSenderUndoRedo::GetRedoStepPort(int k) const {
    if (k < 1 || k > GetCanRedoStep()) return -1;
    return m_records[m_curStep + k]->GetUndoRedoStepPort();
}

CSenderRecordItem* CSenderUndoRedo::GetRecorditem(int i) const {
    if (i < 0 || i >= m_records.size()) return nullptr;
    return m_records[i];
}

bool CSenderUndoRedo::SetAsSaveStep() {
    m_saveStep = m_curStep;
    return true;
}

bool CSenderUndoRedo::SetMaxSaveStep(int max) {
    if (max > 2 || max == -1) {
        m_maxSaveStep = max;
        return true;
    }
    return false;
}
