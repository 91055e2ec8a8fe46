#pragma once
// Groups held directly by a port or by a group. The set holds pointers:
// groups go only through DeleteAll and the other deleting operations.
#include <QList>
#include <QMap>
#include <QUuid>
#include <functional>

#include "FenxDataExport.h"

class CTileGroup;
class CTileSet;

class FENXDATA_EXPORT CTileGroupSet {
public:
    CTileGroupSet() = default;
    CTileGroupSet(const CTileGroupSet& other);
    CTileGroupSet& operator=(const CTileGroupSet& other);
    virtual ~CTileGroupSet() = default;

    bool operator==(const CTileGroupSet& other) const;
    bool operator!=(const CTileGroupSet& other) const { return !(*this == other); }

    void DeleteAll();
    int GetDirectCount() const { return m_groups.size(); }
    CTileGroup* GetDirectGroupByDirIndex(int index) const;
    CTileGroup* GetDirectGroupByDirID(const QUuid& id) const;
    int GetDirectGroupIndex(const QUuid& id) const;
    CTileGroup* GetSubGroupBySubID(const QUuid& id) const;
    CTileGroup* GetDirectGroupBySubID(const QUuid& id) const;
    int GetGroupListRecursive(QList<CTileGroup*>& list) const;
    int GetGroupListRecursive(QMap<QUuid, CTileGroup*>& map) const;
    bool AddGroup(CTileGroup* group, bool force);
    CTileGroup* RemoveDirectGroup(int index);
    CTileGroup* RemoveDirectGroup(const QUuid& id);
    void RemoveAll() { m_groups.clear(); }
    bool DeleteDirectGroup(int index);
    bool DeleteGroupRecursive(int index);
    bool DeleteGroupSelectedRecursive(int index);
    void CancelAllSelect(int page);
    void SelectAll(int page);
    void GetSelTileGroup(QList<CTileGroup*>& list, int page) const;
    bool GroupAndParentAddGuidArray(QList<QUuid>& ids, QUuid id) const;
    bool AddGuidToGuidArray(QList<QUuid>& ids, QUuid id) const;
    int GetGroupCountWithoutParent(QList<QUuid>& ids, QUuid* firstTop) const;
    void SetOffset(int dx, int dy);
    void AddFromOther(const CTileGroupSet& other);
    // Drops the ids whose top group no longer holds all of `tiles` (or that
    // lie in no group here); tilesOfGroup collects a top group's tiles.
    // Appends to `out` the tiles of `from` that lie in each group here and,
    // depth first, in its subgroups; false when there is no group or one is
    // missing (the walk stops there).
    bool GetTilesOfGroups(const CTileSet& from, CTileSet& out) const;
    bool RemoveGroupWhenTileOut(
        QList<QUuid>& ids, const CTileSet& tiles,
        const std::function<void(CTileSet&, const QUuid&)>& tilesOfGroup) const;

private:
    QList<CTileGroup*> m_groups;
};
