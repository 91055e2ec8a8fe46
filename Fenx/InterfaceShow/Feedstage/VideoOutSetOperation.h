#pragma once
// The output-mapping editor's edit history and its split-line generator.
#include <memory>

#include "FeedstageExport.h"
#include "VideoOutSetUndoList.h"

class FEEDSTAGE_EXPORT CVideoOutSetOperation {
public:
    explicit CVideoOutSetOperation(CVideoOutSetData* model);

    void AddOp();
    void UndoOp();
    void RedoOp();
    bool IsCanUndoOp() const { return m_undo && m_undo->IsCanUndoOP(); }
    bool IsCanRedoOp() const { return m_undo && m_undo->IsCanRedoOp(); }
    // Split lines at the rows and columns the model's split asks for.
    void ProducedSpiltLine();

    CVideoOutSetUndoList* UndoList() const { return m_undo.get(); }

private:
    CVideoOutSetData* m_model;
    std::unique_ptr<CVideoOutSetUndoList> m_undo;
};
