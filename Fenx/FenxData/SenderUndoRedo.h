#pragma once
// The undo history of one sender: a base record and up to 199 steps.
#include <QList>
#include <QUuid>

#include "FenxDataExport.h"
#include "SenderRecordItem.h"

class FENXDATA_EXPORT CSenderUndoRedo {
public:
    CSenderUndoRedo() = default;
    CSenderUndoRedo(const CSenderUndoRedo&) = delete;
    CSenderUndoRedo& operator=(const CSenderUndoRedo&) = delete;
    virtual ~CSenderUndoRedo();

    void Init(CSenderRecordItem* record);
    void Release();
    bool AddOneStep(CSenderRecordItem* record);
    CSenderRecordItem* Undo(int n);
    CSenderRecordItem* Redo(int n);
    int GetCanUndoStep() const;
    int GetCanRedoStep() const;
    CSenderRecordItem::VIEW_OPERATION_TYPE GetUndoStepType(int k) const;
    int GetUndoStepPort(int k) const;
    CSenderRecordItem::VIEW_OPERATION_TYPE GetRedoStepType(int k) const;
    int GetRedoStepPort(int k) const;
    CSenderRecordItem* GetRecorditem(int i) const;
    int GetRecordCount() const { return m_records.size(); }
    int GetCurStep() const { return m_curStep; }
    QUuid GetSenderId() const { return m_senderId; }
    bool IsModidfied() const { return m_curStep != m_saveStep; }
    bool SetAsSaveStep();
    // More than 2, or -1 for no limit.
    bool SetMaxSaveStep(int max);
    // The heap the history may hold (estimated, see
    // CSenderRecordItem::BytesNotSharedWith) before its oldest steps are
    // dropped, the first before the others; the latest step always stays.
    // -1 for no limit.
    void SetMaxBytes(qint64 max) { m_maxBytes = max; }
    qint64 GetBytes() const { return m_bytes; }
    static constexpr qint64 kDefaultMaxBytes = 128 * 1024 * 1024;

private:
    void DropOldestStep();

    qint64 m_maxBytes = kDefaultMaxBytes;
    qint64 m_bytes = 0;
    // Each record's bytes not shared with the record before it.
    QList<qint64> m_recordBytes;
    int m_curStep = -1;
    int m_saveStep = 0;
    int m_maxSaveStep = 200;
    QUuid m_senderId;
    QList<CSenderRecordItem*> m_records;
};
