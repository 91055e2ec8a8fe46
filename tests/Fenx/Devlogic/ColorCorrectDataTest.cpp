#include <gtest/gtest.h>

#include "ColorCorrectData.h"

namespace {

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
}

TEST(ColorCorrectData, Conversions) {
    CColorCorrectData g;
    g.m_cellWidth = 8;
    g.m_cellHeight = 6;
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
    };
    for (const auto& c : cases) {
        g.m_startX = c.sx;
        g.m_startY = c.sy;
        g.m_rectSel = c.sel;
        EXPECT_EQ(g.GetRectSelRelative(c.columns, c.rows), c.want) << c.sel.left();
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

TEST(ColorCorrectData, ListsAndOldColours) {
    CColorCorrectData g;
    g.SetRectSelArray({Coords(0, 0, 1, 1), Coords(2, 2, 3, 3)});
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
    EXPECT_EQ(g.m_pOldColors[2][5], 0x01010101u);
}

}  // namespace
