/*
 * Checks CColorCorrectData's starting values, its conversions between view pixels and cells, the
 * clipping of selections to a visible window, and its rectangle lists and colour buffers. The
 * tests set the public fields directly and then call the methods, since the results depend on that
 * state: cell size and start offset for conversions, screen size for lookups and allocation. Each
 * test builds its own object, so no state carries over between them.
 */
#include <gtest/gtest.h>

#include "ColorCorrectData.h"

namespace {

// QRect's four-int constructor takes width and height, so this sets the edges instead. Right and
// bottom are inclusive: Coords(1, 1, 1, 1) is one cell, not an empty rectangle.
QRect Coords(int l, int t, int r, int b) {
    QRect q;
    q.setCoords(l, t, r, b);
    return q;
}

TEST(ColorCorrectData, Defaults) {
    CColorCorrectData g;
    EXPECT_EQ(g.m_rectSel, Coords(1, 1, 1, 1));
    EXPECT_EQ(g.m_backColor.rgba(), 0xFFD03030u);
    EXPECT_EQ(g.m_lineColor, 0xFF080808u);
    EXPECT_EQ(g.m_selEdgeColor, 0xFF00FF00u);
    for (int v :
         {g.m_scrnWidth, g.m_scrnHeight, g.m_cellWidth, g.m_cellHeight, g.m_startX, g.m_startY,
          g.m_tileWidth, g.m_tileHeight, g.m_curComponent, g.m_curScanWndComponent})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(g.m_rectSelArray.isEmpty());
    EXPECT_TRUE(g.m_rectArray.isEmpty());
    EXPECT_EQ(g.m_pColorData, nullptr);
    for (uint32_t* old : g.m_pOldColors) EXPECT_EQ(old, nullptr);
}

TEST(ColorCorrectData, Conversions) {
    CColorCorrectData g;
    g.m_cellWidth = 8;
    g.m_cellHeight = 6;
    // The far edge is the last pixel of the last cell: right is (4 + 1) * 8 - 1 = 39, bottom is (5
    // + 1) * 6 - 1 = 35.
    EXPECT_EQ(g.GetRectDraw(Coords(2, 3, 4, 5)), Coords(16, 18, 39, 35));
    EXPECT_EQ(g.GetRectVirtual(8, 6), Coords(0, 0, 0, 0));
    EXPECT_EQ(g.GetRectVirtual(9, 7), Coords(1, 1, 1, 1));

    struct {
        int sx, sy, columns, rows;
        QRect sel, want;
    } cases[] = {
        {10, 20, 30, 40, Coords(5, 15, 12, 70), Coords(1, 1, 2, 42)},
        {0, 0, 30, 40, Coords(50, 1, 60, 2), QRect()},   // left 50 > 31
        {0, 0, 30, 40, Coords(-5, -5, -1, 3), QRect()},  // right below 0
        {0, 0, 30, 40, Coords(3, 4, 5, 6), Coords(3, 4, 5, 6)},
        // The last left and top still inside and the first ones past them.
        {0, 0, 30, 40, Coords(31, 1, 40, 2), Coords(31, 1, 32, 2)},
        {0, 0, 30, 40, Coords(32, 1, 40, 2), QRect()},
        {0, 0, 30, 40, Coords(1, 41, 2, 50), Coords(1, 41, 2, 42)},
        {0, 0, 30, 40, Coords(1, 42, 2, 50), QRect()},
        {0, 0, 30, 40, Coords(-3, -2, 0, 0), Coords(1, 1, 0, 0)},  // right 0 is kept
    };
    for (const auto& c : cases) {
        g.m_startX = c.sx;
        g.m_startY = c.sy;
        g.m_rectSel = c.sel;
        EXPECT_EQ(g.GetRectSelRelative(c.columns, c.rows), c.want) << c.sel.left();
        // GetRectRelative overwrites its argument as well as returning the result, so it gets a
        // copy and both are compared.
        QRect r = c.sel;
        EXPECT_EQ(g.GetRectRelative(r, c.columns, c.rows), c.want);
        EXPECT_EQ(r, c.want);
    }
}

TEST(ColorCorrectData, NoCellSizeNoDivision) {
    CColorCorrectData g;
    EXPECT_EQ(g.GetRectVirtual(5, 5), QRect());
    EXPECT_EQ(g.GetCellData(5, 5), nullptr);
    EXPECT_EQ(g.GetCellDataEx(0, 0), nullptr);
}

TEST(ColorCorrectData, CellUnderAViewPixel) {
    // Cells 8 x 6 view pixels; the view starts one cell in, and a coordinate
    // on a cell's far edge belongs to the cell before it.
    CColorCorrectData g;
    g.m_cellWidth = 8;
    g.m_cellHeight = 6;
    g.m_scrnWidth = 100;
    g.m_scrnHeight = 50;
    g.m_pColorData = new uint32_t[100 * 50];
    struct {
        int x, y;
        int index;  // -1: none
    } cases[] = {
        {9, 7, 0},  {16, 12, 0}, {17, 13, 101}, {99, 49, 711},
        {8, 7, -1}, {9, 6, -1},  {100, 7, -1},  {9, 50, -1},
    };
    for (const auto& c : cases) {
        const uint32_t* cell = g.GetCellData(c.x, c.y);
        if (c.index < 0)
            EXPECT_EQ(cell, nullptr) << c.x << "," << c.y;
        else
            EXPECT_EQ(cell, g.m_pColorData + c.index) << c.x << "," << c.y;
    }
    // GetCellDataEx takes zero-based cell coordinates, not pixels: 3 * 100 + 7 = 307.
    EXPECT_EQ(g.GetCellDataEx(7, 3), g.m_pColorData + 307);
    g.m_startX = 4;
    g.m_startY = 2;
    EXPECT_EQ(g.GetRectVirtual(0, 13), Coords(3, 4, 3, 4));  // 0 is the edge of cell -1
}

TEST(ColorCorrectData, ListsAndOldColours) {
    CColorCorrectData g;
    g.SetRectSelArray({Coords(0, 0, 1, 1), Coords(2, 2, 3, 3)});
    // Starts non-empty to show that the getter replaces the list's contents rather than appending.
    QList<QRect> out{Coords(9, 9, 9, 9)};
    g.GetRectSelArray(out);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[1], Coords(2, 2, 3, 3));
    g.RemoveRectSelArray();
    g.GetRectSelArray(out);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(g.InitOldColors());  // no screen size yet
    g.m_scrnWidth = 3;
    g.m_scrnHeight = 2;
    ASSERT_TRUE(g.InitOldColors());
    // Index 5 is the last of the 3 * 2 entries, so the fill reaches the buffer's end.
    EXPECT_EQ(g.m_pOldColors[2][5], 0x01010101u);
}

}  // namespace
