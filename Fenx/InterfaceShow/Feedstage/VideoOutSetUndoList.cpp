/*
 * Moves a cursor through full snapshots; undo and redo both restore the entry it lands on.
 */
#include "VideoOutSetUndoList.h"

// Takes ownership of the pointer.
void CVideoOutSetUndoList::AddUndo(CVideoOutSetUndoData* undo) {
    if (!undo) return;
    // A new edit drops the steps that could have been redone.
    if (Count() >= 2 && m_current < Count() - 1) m_list.resize(static_cast<size_t>(m_current + 1));
    // At 100 entries the oldest goes, the rest become 0 to 98 and the new one gets 99.
    if (Count() >= m_limit) {
        m_list.erase(m_list.begin());
        for (int i = 0; i < Count(); ++i) m_list[static_cast<size_t>(i)]->m_number = i;
    }
    undo->m_number = Count();
    m_list.emplace_back(undo);
    m_current = undo->m_number;
}

void CVideoOutSetUndoList::Undo(CVideoOutSetData* model) {
    // Entry 0 is the starting state, with nothing before it to restore.
    if (m_current < 1) return;
    --m_current;
    m_list[static_cast<size_t>(m_current)]->UndoAction(model);
}

void CVideoOutSetUndoList::Redo(CVideoOutSetData* model) {
    if (!model || m_current >= Count() - 1) return;
    ++m_current;
    m_list[static_cast<size_t>(m_current)]->UndoAction(model);
}

CVideoOutSetUndoData* CVideoOutSetUndoList::GetData(int number) const {
    if (number < 0 || number >= Count()) return nullptr;
    return m_list[static_cast<size_t>(number)].get();
}

void CVideoOutSetUndoList::ClearUndoList() {
    m_list.clear();
    m_current = -1;
}
