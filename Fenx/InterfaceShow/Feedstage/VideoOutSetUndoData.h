/*
 * Holds a full copy of the model, so restoring never depends on other entries.
 */
#pragma once
// One whole-model snapshot of the output-mapping editor.
#include "FeedstageExport.h"
#include "VideoOutSetData.h"

class FEEDSTAGE_EXPORT CVideoOutSetUndoData {
public:
    explicit CVideoOutSetUndoData(CVideoOutSetData* model);
    virtual bool UndoAction(CVideoOutSetData* model);
    virtual ~CVideoOutSetUndoData() = default;

    const CVideoOutSetData& Snapshot() const { return m_snapshot; }
    // Place in the undo list, renumbered when the oldest entry drops out.
    int m_number = 0;

private:
    CVideoOutSetData m_snapshot;
};
