/*
 * Records whole-model snapshots for undo and redo, and computes where the canvas is split. Both
 * halves act on the same borrowed model. Split lines are written straight into the model's split
 * data and add no history entry themselves.
 */
#include "VideoOutSetOperation.h"

#include <algorithm>

CVideoOutSetOperation::CVideoOutSetOperation(CVideoOutSetData* model)
    : m_model(model), m_undo(new CVideoOutSetUndoList) {}

// Undo restores the entry before the current one, so a snapshot is taken after a change, and the
// starting state needs one too. The list takes ownership of it.
void CVideoOutSetOperation::AddOp() {
    if (m_model) m_undo->AddUndo(new CVideoOutSetUndoData(m_model));
}

void CVideoOutSetOperation::UndoOp() {
    m_undo->Undo(m_model);
}

void CVideoOutSetOperation::RedoOp() {
    m_undo->Redo(m_model);
}

namespace {
// Cabinets a split row (or column) holds: the quotient, one more when that
// still leaves the last split some cabinets.
int CabinetsPerSplit(int cabinets, int splits) {
    int q = cabinets / splits;
    // Ten cabinets in four splits: q is 2, and 3 * 3 = 9 is below 10, so the splits hold 3, 3, 3
    // and 1. Nine cabinets stay at 2, which leaves 3 for the last split. The caller guarantees
    // that splits is positive.
    if (cabinets % splits != 0 && (q + 1) * (splits - 1) < cabinets) ++q;
    return q;
}

void AddLines(CVideoOutSetSplitData* split, EnSpiltLieneType type, int count, int step, int limit) {
    // A count of n splits needs n - 1 lines. Those past the limit pile up on it: count 4, step 500
    // and limit 1200 give 500, 1000 and 1200.
    for (int k = 1; k < count; ++k) {
        const long long at = std::min<long long>(static_cast<long long>(k) * step, limit);
        split->AddSpiltLine(type, static_cast<uint16_t>(at));
    }
}
}  // namespace

void CVideoOutSetOperation::ProducedSpiltLine() {
    if (!m_model || !m_model->GetSpiltData()) return;
    CVideoOutSetSplitData* split = m_model->GetSpiltData();
    // Cleared before the checks, so a return below leaves the canvas without lines.
    split->ClearSpiltLine();
    const int rows = m_model->m_spliceRows;
    const int cols = m_model->m_spliceCols;
    if (rows <= 0 || cols <= 0) return;
    int canvasW = 0, canvasH = 0;
    m_model->GetCanvas(canvasW, canvasH);
    // A canvas entered by hand is cut in steps of one output resolution, otherwise in whole
    // cabinets.
    if (m_model->GetIsHandInputCanvas()) {
        const int w = m_model->GetResolutionWidth();
        const int h = m_model->GetResolutionHeight();
        if (w <= 0 || h <= 0 || canvasW < 64 || canvasH < 64) return;
        AddLines(split, enSpiltLineLevel, rows, h, canvasH);
        AddLines(split, enSpiltLineVertical, cols, w, canvasW);
        return;
    }
    if (canvasW < 64 || canvasH < 64) return;
    const SCabinetLayoutInfo cab = m_model->GetCabinetInfo();
    if (cab.cabinetWidth <= 0 || cab.cabinetHeight <= 0) return;
    int rowStep = CabinetsPerSplit(cab.cabinetRows, rows) * cab.cabinetHeight;
    // With fewer cabinets than splits the quotient can be 0, as for 2 cabinets in 4 splits. The
    // step then becomes the full canvas and the lines land on its edge.
    if (rowStep <= 0) rowStep = canvasH;
    int colStep = CabinetsPerSplit(cab.cabinetColumns, cols) * cab.cabinetWidth;
    if (colStep <= 0) colStep = canvasW;
    AddLines(split, enSpiltLineLevel, rows, rowStep, canvasH);
    AddLines(split, enSpiltLineVertical, cols, colStep, canvasW);
}
