#pragma once
// The bounded list of output-mapping snapshots and the position of the one
// that matches the model now.
#include <memory>
#include <vector>

#include "FeedstageExport.h"
#include "VideoOutSetUndoData.h"

class FEEDSTAGE_EXPORT CVideoOutSetUndoList {
public:
    CVideoOutSetUndoList() = default;
    virtual ~CVideoOutSetUndoList() = default;

    void AddUndo(CVideoOutSetUndoData* undo);
    void Undo(CVideoOutSetData* model);
    void Redo(CVideoOutSetData* model);
    bool IsCanUndoOP() const { return m_current > 0; }
    bool IsCanRedoOp() const { return m_current < Count() - 1; }
    CVideoOutSetUndoData* GetData(int number) const;
    void ClearUndoList();

    int Count() const { return static_cast<int>(m_list.size()); }
    int Current() const { return m_current; }

private:
    std::vector<std::unique_ptr<CVideoOutSetUndoData>> m_list;
    int m_limit = 100;
    int m_current = -1;
};
