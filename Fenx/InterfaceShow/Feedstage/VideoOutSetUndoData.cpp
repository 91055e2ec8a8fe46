/*
 * Copies the whole model in, and assigns that copy back on each restore.
 */
#include "VideoOutSetUndoData.h"

CVideoOutSetUndoData::CVideoOutSetUndoData(CVideoOutSetData* model) {
    if (model) m_snapshot = *model;
}

bool CVideoOutSetUndoData::UndoAction(CVideoOutSetData* model) {
    if (!model) return false;
    *model = m_snapshot;
    return true;
}
