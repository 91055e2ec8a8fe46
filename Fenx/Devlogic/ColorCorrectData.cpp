/*
 * Converts between view coordinates, cells and screen pixels for a scrollable grid, and manages
 * the pixel arrays behind it. Rectangles are inclusive cell ranges: GetRectRelative shifts them by
 * the first visible cell and clips them, and GetRectDraw turns cells into view coordinates. The
 * cell lookups return null until m_pColorData is set, and that array must come from new[] because
 * it is released with delete[].
 */
#include "ColorCorrectData.h"

#include <algorithm>
#include <cstring>
#include <new>

CColorCorrectData::~CColorCorrectData() {
    delete[] m_pColorData;
    FreeOldColors();
}

// Only releases the colours; no new array is made.
void CColorCorrectData::Init() {
    delete[] m_pColorData;
    m_pColorData = nullptr;
}

void CColorCorrectData::FreeOldColors() {
    for (uint32_t*& p : m_pOldColors) {
        delete[] p;
        p = nullptr;
    }
}

bool CColorCorrectData::InitOldColors() {
    FreeOldColors();
    if (m_scrnWidth <= 0 || m_scrnHeight <= 0) return false;
    const size_t n = size_t(m_scrnWidth) * size_t(m_scrnHeight);
    for (uint32_t*& p : m_pOldColors) {
        p = new (std::nothrow) uint32_t[n];
        if (p == nullptr) {
            FreeOldColors();
            return false;
        }
        // memset fills bytes, so each pixel starts as 0x01010101, not 1.
        std::memset(p, 1, n * sizeof(uint32_t));
    }
    return true;
}

void CColorCorrectData::GetRectSelArray(QList<QRect>& out) const {
    out.clear();
    out.append(m_rectSelArray);
}

void CColorCorrectData::GetRectArray(QList<QRect>& out) const {
    out.clear();
    out.append(m_rectArray);
}

QRect CColorCorrectData::GetRectSelRelative(int columns, int rows) const {
    QRect r = m_rectSel;
    return GetRectRelative(r, columns, rows);
}

// The result is also written back into rect. With m_startX 10 and 20 columns, cells 5 to 15 become
// -5 to 5 and are clipped to 1 to 5. A rectangle wholly outside the view becomes empty.
QRect CColorCorrectData::GetRectRelative(QRect& rect, int columns, int rows) const {
    QRect r = rect.translated(-m_startX, -m_startY);
    if (r.left() > columns + 1 || r.top() > rows + 1 || r.right() < 0 || r.bottom() < 0) {
        rect = QRect();
        return rect;
    }
    r.setCoords(std::max(1, r.left()), std::max(1, r.top()), std::min(r.right(), columns + 2),
                std::min(r.bottom(), rows + 2));
    rect = r;
    return rect;
}

QRect CColorCorrectData::GetRectDraw(const QRect& rect) const {
    QRect r;
    r.setCoords(rect.left() * m_cellWidth, rect.top() * m_cellHeight,
                (rect.right() + 1) * m_cellWidth - 1, (rect.bottom() + 1) * m_cellHeight - 1);
    return r;
}

QRect CColorCorrectData::GetRectVirtual(int x, int y) const {
    if (m_cellWidth <= 0 || m_cellHeight <= 0) return QRect();
    const int column = CellOf(x, m_cellWidth) + m_startX;
    const int row = CellOf(y, m_cellHeight) + m_startY;
    QRect r;
    r.setCoords(column, row, column, row);
    return r;
}

uint32_t* CColorCorrectData::GetCellData(int x, int y) {
    if (m_pColorData == nullptr || m_cellWidth <= 0 || m_cellHeight <= 0) return nullptr;
    // The first drawn row and column carry no data. With cells 10 wide, x 11 to 20 gives column 0,
    // and x 10 is rejected because its column would be -1.
    if (!(m_cellWidth < x && x < m_scrnWidth && m_cellHeight < y && y < m_scrnHeight))
        return nullptr;
    const int row = CellOf(y, m_cellHeight) - 1;
    const int column = CellOf(x, m_cellWidth) - 1;
    return m_pColorData + size_t(row) * size_t(m_scrnWidth) + size_t(column);
}

uint32_t* CColorCorrectData::GetCellDataEx(int column, int row) {
    if (m_pColorData == nullptr || column < 0 || row < 0 || column >= m_scrnWidth ||
        row >= m_scrnHeight)
        return nullptr;
    return m_pColorData + size_t(row) * size_t(m_scrnWidth) + size_t(column);
}
