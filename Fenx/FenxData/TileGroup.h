/*
 * Declares a group as a tree node joined to its parent by id and to its children by an owned set.
 * It holds no cabinets: a cabinet names its group through its own group id.
 */
#pragma once
// A group of cabinets of one port; it may hold whole groups as sub-groups.
#include <QList>
#include <QUuid>

#include "FenxDataExport.h"
#include "Tile.h"

class CTileGroupSet;

// One id change made while renewing the ids of copied groups.
struct SGuidCompare {
    QUuid oldId;
    QUuid newId;
};

class FENXDATA_EXPORT CTileGroup {
public:
    CTileGroup();
    CTileGroup(const CTileGroup& other);
    CTileGroup& operator=(const CTileGroup& other);
    virtual ~CTileGroup();

    bool operator==(const CTileGroup& other) const;
    bool operator!=(const CTileGroup& other) const { return !(*this == other); }

    QUuid GetID() const { return m_id; }
    void SetID(QUuid id);
    QUuid GetParentGroupID() const { return m_parentId; }
    void SetParentGroupID(QUuid id) { m_parentId = id; }
    void ModifyIDAndRecord(QList<SGuidCompare>& records);

    bool IsSelected(int page) const;
    void SetSelected(int page, bool on);

    CTileGroupSet* GetSubGroupSet() const { return m_pSubGroupSet; }
    int GetSubGroupCount() const;

    void SetRotateParam(SRotateParam* param);
    SRotateParam* GetRotateParam() const { return m_pRotateParam; }
    bool IsRotated() const { return m_pRotateParam->m_bValid; }
    void SetOffset(int dx, int dy);

    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool on) { m_bVisible = on; }

    bool HasAnySubGroupInArray(QList<QUuid>& ids) const;

private:
    void CopyFrom(const CTileGroup& other);

    QUuid m_id;
    // Null for a top-level group; the upward walks in CTileGroupSet end there.
    QUuid m_parentId;
    unsigned int m_selectFlags = 0;
    bool m_bVisible = true;
    // Allocated for the life of the group and changed by value only, so a pointer from
    // GetRotateParam stays good until the group is deleted, even after an assignment.
    SRotateParam* m_pRotateParam = nullptr;
    CTileGroupSet* m_pSubGroupSet = nullptr;
};
