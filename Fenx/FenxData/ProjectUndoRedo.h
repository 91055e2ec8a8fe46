/*
 * Declares a fixed pool of sender histories looked up by sender id, together with two flags for
 * changes the pool cannot show. The step queries, Undo and Redo act on the project's current
 * sender, while AddOneStepToSender takes the sender's index.
 */
#pragma once
// Undo and redo histories of the senders of the open project, and whether the
// project changed since it was last saved.
#include <QUuid>

#include "FenxDataExport.h"
#include "SenderUndoRedo.h"

class CSender;

class FENXDATA_EXPORT CProjectUndoRedo {
public:
    // Number of slots, and so the most senders that can have a history at once.
    static const int m_ciMaxSenderCount = 256;

    CProjectUndoRedo() = default;
    CProjectUndoRedo(const CProjectUndoRedo&) = delete;
    CProjectUndoRedo& operator=(const CProjectUndoRedo&) = delete;
    virtual ~CProjectUndoRedo();

    bool Init();
    bool Release();
    bool SenderUndoRedoInit(CSender* sender);
    bool SenderUndoRedoRelease(QUuid id);
    CSenderUndoRedo* GetSenderUndoRedoFromID(QUuid id);
    CSenderUndoRedo* GetSenderUndoRedoEmpty();
    CSenderUndoRedo* GetCurSenderUndoRedo();
    bool AddOneStep(CSenderRecordItem::VIEW_OPERATION_TYPE type);
    bool AddOneStepToSender(int senderIndex, CSenderRecordItem::VIEW_OPERATION_TYPE type);
    int GetCanUndoStep();
    int GetCanRedoStep();
    CSenderRecordItem::VIEW_OPERATION_TYPE GetUndoStepType(int k);
    CSenderRecordItem::VIEW_OPERATION_TYPE GetRedoStepType(int k);
    int GetUndoStepPort(int k);
    int GetRedoStepPort(int k);
    int GetCurSenderCurStep();
    bool Undo(int n, int* ports, int* portCount);
    bool Redo(int n, int* ports, int* portCount);
    bool IsModidfied() const;
    bool SetAsSaveStep();
    // For project changes that are not recorded as a step of a sender.
    void PrjModify() { m_prjModifide = true; }

private:
    void ReleaseAll();
    void Restore(CSenderRecordItem* record, int targetPort);

    // A slot is free while its sender id is null.
    CSenderUndoRedo m_senderUndoRedo[m_ciMaxSenderCount];
    // Keeps the project modified after a sender's history was released.
    bool m_isDeleteSenderModified = false;
    bool m_prjModifide = false;
};
