#pragma once
// State of the calibration page's pixel view: one cell per screen pixel,
// drawn at a cell size from a first visible cell, with its colours and the
// selected rectangle of cells (inclusive).
#include <QColor>
#include <QList>
#include <QRect>
#include <cstdint>

#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CColorCorrectData {
public:
    CColorCorrectData() = default;
    CColorCorrectData(const CColorCorrectData&) = delete;
    CColorCorrectData& operator=(const CColorCorrectData&) = delete;
    ~CColorCorrectData();

    void Init();
    // False when the arrays cannot be allocated (none are kept then).
    bool InitOldColors();

    void SetRectSelArray(const QList<QRect>& list) { m_rectSelArray = list; }
    void SetRectArray(const QList<QRect>& list) { m_rectArray = list; }
    void RemoveRectSelArray() { m_rectSelArray.clear(); }
    void GetRectSelArray(QList<QRect>& out) const;
    void GetRectArray(QList<QRect>& out) const;

    QRect GetRectSelRelative(int columns, int rows) const;
    QRect GetRectRelative(QRect& rect, int columns, int rows) const;
    QRect GetRectDraw(const QRect& rect) const;
    QRect GetRectVirtual(int x, int y) const;
    uint32_t* GetCellData(int x, int y);
    uint32_t* GetCellDataEx(int column, int row);

    QColor m_backColor{QColor::fromRgba(0xFFD03030u)};
    uint32_t m_lineColor = 0xFF080808u;
    uint32_t m_selEdgeColor = 0xFF00FF00u;
    int m_scrnWidth = 0;
    int m_scrnHeight = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_startX = 0;
    int m_startY = 0;
    QRect m_rectSel{QPoint(1, 1), QPoint(1, 1)};
    QList<QRect> m_rectSelArray;
    QList<QRect> m_rectArray;
    uint32_t* m_pColorData = nullptr;
    uint32_t* m_pOldColors[3] = {nullptr, nullptr, nullptr};
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_curComponent = 0;
    int m_curScanWndComponent = 0;

private:
    void FreeOldColors();
    // Cell index of a view coordinate: a coordinate on a cell's far edge
    // belongs to the cell before it.
    static int CellOf(int v, int cell) { return v / cell - (v % cell == 0 ? 1 : 0); }
};
