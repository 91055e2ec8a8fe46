/*
 * Couples an owning tile set with a tree of groups and offers editing, group queries and rotation
 * on the pair. A typical path starts with a filled SAddTileInfo passed to AddTile, after which the
 * selection drives the deletion and the block checks. Both containers are also reachable directly,
 * so code that changes one of them has to keep the group ids in the tiles in line with the other.
 */
#pragma once
// The layout of one output port: its cabinets (owned) and its top-level groups.
#include <QList>
#include <QPointF>
#include <QSize>
#include <QUuid>

#include "FenxDataExport.h"
#include "MD5.h"
#include "TileGroupSet.h"
#include "TileSet.h"

struct SRotateParam;

// A block of identical cabinets to add to a port.
struct SAddTileInfo {
    QUuid senderId;
    int portIndex = 0;
    SMD5 tileType;
    int x = 0;
    int y = 0;
    // Columns and rows start at 0, which AddTile refuses, so both must be set.
    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    bool bMultiRcvTile = false;
    bool bMultiFixedLine = false;
    bool bMultiRcvsOrdered = true;
    QSize multiRcvsSize{1, 1};
    unsigned char multiRcvsLine[10] = {};
};

class FENXDATA_EXPORT CPortProject {
public:
    CPortProject();
    CPortProject(const CPortProject& other);
    CPortProject& operator=(const CPortProject& other);
    virtual ~CPortProject();

    bool operator==(const CPortProject& other) const;
    bool operator!=(const CPortProject& other) const { return !(*this == other); }

    // Points into this object: it is never null and ends with the layout.
    CTileSet* GetTileSet() { return &m_tileSet; }
    const CTileSet* GetTileSet() const { return &m_tileSet; }
    CTileGroupSet* GetTileGroupSet() { return &m_tileGroupSet; }
    const CTileGroupSet* GetTileGroupSet() const { return &m_tileGroupSet; }

    void ClearAllTiles();
    bool AddTile(const SAddTileInfo& info);
    bool DeleteSelectedTileAndGroup();
    void CancelAllSelected();

    // Group queries, block checks and rotation
    bool GetTileSetInGroupRecursive(CTileSet& out, QUuid id);
    // The out sets filled here borrow their tiles and must not outlive them.
    bool GetAllTileSetInFirstGroup(CTileSet& out, QUuid id);
    bool GetAllTileSetInFirstGroupPart(CTileSet& out, CTileGroupSet* groups);
    bool GetDirectGroupsInTileSet(QList<QUuid>& out, CTileSet& tiles);
    bool GetAllGroupsFromTileSet(QList<QUuid>& out, CTileSet& tiles);
    bool RemoveGroupWhenTileOut(QList<QUuid>& ids, CTileSet& tiles);
    void GetAllTileGroupIDInTileSet(CTileSet* tiles, QList<QUuid>& out);
    bool SelTileCountModifyEnable();
    bool SelTileShapeModifyEnable();
    // The angle is in degrees and is added to the stored one; it should lie within -360 to 360,
    // since only one wrap is applied.
    void SetTileGroupRotateParam(SRotateParam* centre, CTileSet tiles, double angle);
    void ChangeRotateCenter(QPointF point, CTileSet tiles);

    CTileSet m_tileSet;
    CTileGroupSet m_tileGroupSet;

private:
    // The distinct group ids of the tiles, last tile first, ungrouped dropped.
    QList<QUuid> GroupIdsFromEnd(const CTileSet& tiles) const;
    // Needs at least one tile in the set.
    bool SelectionIsOneFlatGroup(const CTileSet& selected) const;
};
