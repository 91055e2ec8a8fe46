/*
 * Keeps an ordered list of raw CTile pointers plus a flag that says whether the set owns them.
 * Selection, grouping and geometry queries are const and report through a set the caller passes
 * in, so results can be queried in turn. Because sets hold pointers, two of them can refer to the
 * same cabinet, and a pointer left in one set dangles once the cabinet is deleted through another.
 */
#pragma once
// A list of cabinets: either the owning set of one port or a view that only
// points to cabinets owned elsewhere.
#include <QList>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QUuid>
#include <vector>

#include "FenxDataExport.h"
#include "MD5.h"

// A forward declaration is enough because the class only handles pointers; code that instantiates
// SamePointees for CTile needs the full type, since it compares the objects.
class CTile;

// Whether two lists of pointers hold equal objects in the same order: the
// same pointer, or two non-null pointers to equal objects.
template <class T>
bool SamePointees(const QList<T*>& a, const QList<T*>& b) {
    // Equal sizes keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        // Also accepts two nulls, so {p, null} equals {p, null}.
        if (a[i] == b[i]) continue;
        // The null tests must come before the dereference; {null} against {q} stops here with
        // false.
        if (!a[i] || !b[i] || *a[i] != *b[i]) return false;
    }
    return true;
}

// The corners repeat in the same order for rows and columns, so value % 4 gives the corner and
// value / 4 the direction: 6 gives corner 2, bottom right, and direction 1, columns.
enum EnAutoNumberType {
    enAutoNumberRowsFromTopLeft = 0,
    enAutoNumberRowsFromTopRight = 1,
    enAutoNumberRowsFromBottomRight = 2,
    enAutoNumberRowsFromBottomLeft = 3,
    enAutoNumberColumnsFromTopLeft = 4,
    enAutoNumberColumnsFromTopRight = 5,
    enAutoNumberColumnsFromBottomRight = 6,
    enAutoNumberColumnsFromBottomLeft = 7,
};

class FENXDATA_EXPORT CTileSet {
public:
    CTileSet() = default;
    // A memberwise copy would duplicate the ownership flag along with the pointers, leaving two
    // owners of the same cabinets.
    CTileSet(const CTileSet& other);
    CTileSet& operator=(const CTileSet& other);
    virtual ~CTileSet();

    bool operator==(const CTileSet& other) const;
    bool operator!=(const CTileSet& other) const { return !(*this == other); }

    // Collection
    void SetOwnerShip(bool own) { m_bOwnerShip = own; }
    bool IsOwnerShip() const { return m_bOwnerShip; }
    void DeleteAllTiles();
    void AddTile(CTile* tile);
    void AddFromOther(const CTileSet& other);
    int GetCount() const { return m_tiles.size(); }
    CTile* GetTile(int index) const;
    int GetTileIndex(CTile* tile) const;
    // Depends on GetTileIndex returning -1 for an absent cabinet; 0 is a valid position.
    bool IsTileIn(CTile* tile) const { return GetTileIndex(tile) != -1; }
    void ExchangeTile(int a, int b);
    void DeteleTile(int index);
    void DeleteTile(CTile* tile);
    bool IsSubset(CTileSet* other) const;

    // Selection and grouping
    void SelectAll(int page);
    void UnSelectAll(int page);
    void GetSelTileSet(CTileSet& out, int page) const;
    void GetUnselectedTileSet(CTileSet& out) const;
    void GetTileSetUngrouped(CTileSet& out) const;
    void GetTileSetGrouped(CTileSet& out) const;
    bool GetTileSetInGroup(CTileSet& out, QUuid id, bool append) const;
    int GetCountInGroup(QUuid id) const;
    void SetAllNotGroup();

    // Geometry and checks
    QRect GetBound() const;
    QRect GetBound(bool moveSelected, QSize offset) const;
    bool GetTileSetAtPosition(CTileSet& out, int x, int y) const;
    bool GetTileSetAtRect(CTileSet& out, QRect rect, bool whole) const;
    bool GetTileSetAtRectWithCenter(CTileSet& out, QRect rect) const;
    void SetOffset(int dx, int dy);
    void SetWidthAuto(int width, bool keepGrid);
    void SetHeightAuto(int height, bool keepGrid);
    bool IsAllSameSize() const;
    bool IsAllSameType() const;
    bool GetProductTypeArray(QList<SMD5>* types) const;
    bool CanSnapToRcvsMulti() const;
    bool ExistTileIsLock() const;
    bool CanDrawCnntLine(int size) const;
    bool IsRectIntersect(QRect a, QRect b, bool vertical) const;

    // Numbering and automatic connection
    bool AutoConnection(EnAutoNumberType type, int start);
    bool AutoConnectGetSize(QSize& size) const;
    bool NumberSetRect(int& number, QRect cell, QSize size, int orderCode);
    void ClearConnectIndex();
    CTile* GetTileByConnection(int n) const;
    CTile* GetEndIndexTile() const;
    bool HasNumberedTiles() const;
    void GetTileSetUnnumbered(CTileSet& out) const;
    int GetTileSetNumberedNormalization(CTileSet& out) const;
    bool TileSetNormalization();
    int GetConnectionType() const;
    int GetRcvCount() const;
    CTile* GetTileByRcvCnnt(int k) const;
    CTile* GetTileByRcvCnntIndex(int k) const { return GetTileByRcvCnnt(k); }
    QRect GetRectByRcvCnntIndex(int k) const;

    // Arrow-key navigation
    CTile* GetDirectionTile(QRect from, unsigned int key, bool skipNumbered, bool byCard);
    bool DirectionKeyConnection(unsigned int key);
    bool DirectionKeyDemarcateTile(unsigned int key, int& number);

    // Static, so one lock is shared by all sets rather than one per set.
    static QMutex m_mutex;

private:
    void ResetAsView(CTileSet& out) const;
    bool ExchangeNormalization();
    void OrderAsExchange();
    static void SortNumberedAsExchange(std::vector<CTile*>& tiles);

    // A new set starts as a view; ownership must be switched on explicitly.
    bool m_bOwnerShip = false;
    // Destroying or clearing this list does not delete the cabinets, because QList frees only the
    // pointers.
    QList<CTile*> m_tiles;
};
