#pragma once
// Undo and redo history of every sender of the open project.
#include "FenxDataExport.h"

class FENXDATA_EXPORT CProjectUndoRedo {
public:
    CProjectUndoRedo() = default;
    virtual ~CProjectUndoRedo() = default;

    void PrjModify() { m_bModified = true; }
    bool IsModified() const { return m_bModified; }

private:
    bool m_bModified = false;
};
