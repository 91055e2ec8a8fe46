// Numbering of a port's cabinets: the eight serpentine patterns, recognising
// a pattern, normalisation, card lookups and arrow-key numbering.
#include "ProjectTestSupport.h"
#include "Sender.h"

#include <cstdint>
#include <vector>

namespace {

class NumberingTest : public DataLibraryTest {
protected:
    void SetUp() override {
        DataLibraryTest::SetUp();
        m_sender = OneSender();
    }
    CTile* Place(int x, int y, int w = 100, int h = 100) {
        return PlaceTile(m_sender, 0, x, y, w, h);
    }
    CTileSet* Port() { return m_sender->GetPort(0)->m_portProject.GetTileSet(); }
    // The port's connection number of the tile at (x, y).
    int NumberAt(int x, int y) {
        for (int i = 0; i < Port()->GetCount(); ++i) {
            const CTile* t = Port()->GetTile(i);
            if (t->GetX() == x && t->GetY() == y) return t->GetConnectionIndex();
        }
        return -100;
    }
    CSender* m_sender = nullptr;
};

TEST_F(NumberingTest, EightPatternsOnAThreeByTwoBlock) {
    // Expected numbers of the tiles (0,0) (100,0) (200,0) (0,100) (100,100) (200,100).
    struct Case {
        int type;
        int numbers[6];
    } cases[] = {
        {0, {0, 1, 2, 5, 4, 3}}, {1, {2, 1, 0, 3, 4, 5}}, {2, {3, 4, 5, 2, 1, 0}},
        {3, {5, 4, 3, 0, 1, 2}}, {4, {0, 3, 4, 1, 2, 5}}, {5, {4, 3, 0, 5, 2, 1}},
        {6, {5, 2, 1, 4, 3, 0}}, {7, {1, 2, 5, 0, 3, 4}},
    };
    const QPoint cells[6] = {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}, {200, 100}};
    // List order scrambled so the result cannot come from insertion order.
    for (int i : {4, 0, 5, 2, 1, 3}) Place(cells[i].x(), cells[i].y());
    for (const Case& c : cases) {
        ASSERT_TRUE(Port()->AutoConnection(static_cast<EnAutoNumberType>(c.type), 0)) << c.type;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(NumberAt(cells[i].x(), cells[i].y()), c.numbers[i])
                << "type " << c.type << " tile " << i;
        }
        for (int i = 0; i < 6; ++i) {
            const CTile* t = Port()->GetTile(i);
            EXPECT_EQ(t->GetBeginRcvCnnt(), t->GetConnectionIndex()) << c.type;
        }
        EXPECT_EQ(Port()->GetConnectionType(), c.type);
    }
    EXPECT_FALSE(Port()->AutoConnection(static_cast<EnAutoNumberType>(8), 0));
    EXPECT_FALSE(Port()->HasNumberedTiles());  // cleared even though it failed
}

TEST_F(NumberingTest, StartNumberContinuesThePortsChain) {
    CTile* before = Place(1000, 1000);
    before->SetConnectionIndex(9, nullptr);
    before->SetBeginRcvCnnt(20);
    CTileSet block;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) block.AddTile(Place(c * 100, r * 100));
    }
    ASSERT_TRUE(block.AutoConnection(enAutoNumberRowsFromTopLeft, 10));
    EXPECT_EQ(NumberAt(0, 0), 10);
    EXPECT_EQ(NumberAt(0, 100), 15);
    EXPECT_EQ(block.GetTile(0)->GetBeginRcvCnnt(), 21);
    EXPECT_EQ(block.GetTile(3)->GetBeginRcvCnnt(), 26);  // (0,100) is number 15
}

TEST_F(NumberingTest, RecognisedPatternOfFewNumberedTiles) {
    CTile* only = Place(0, 0);
    EXPECT_EQ(Port()->GetConnectionType(), 0);  // one tile
    Place(100, 0);
    CTile* right = Place(200, 0);
    EXPECT_EQ(Port()->GetConnectionType(), 0);  // none numbered
    right->SetConnectionIndex(0, nullptr);
    EXPECT_EQ(Port()->GetConnectionType(), 1);
    right->SetConnectionIndex(-1, nullptr);
    only->SetConnectionIndex(0, nullptr);
    EXPECT_EQ(Port()->GetConnectionType(), 0);
}

TEST_F(NumberingTest, MixedSizesAndGridAlignment) {
    Place(200, 0, 50, 100);
    Place(0, 0);
    Place(100, 0);
    ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopLeft, 0));
    EXPECT_EQ(NumberAt(0, 0), 0);
    EXPECT_EQ(NumberAt(100, 0), 1);
    EXPECT_EQ(NumberAt(200, 0), 2);
    // Grid from x = -50: the 50-wide tile and the tile at 100 share a cell.
    ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopRight, 0));
    EXPECT_EQ(NumberAt(200, 0), 0);
    EXPECT_EQ(NumberAt(100, 0), 1);
    EXPECT_EQ(NumberAt(0, 0), 2);
    QSize size;
    EXPECT_TRUE(Port()->AutoConnectGetSize(size));
    EXPECT_EQ(size, QSize(100, 100));
    EXPECT_FALSE(CTileSet().AutoConnectGetSize(size));
}

// Tiny cabinets far apart make a grid of 32768 x 16384 cells; numbering
// must not walk every empty cell (it used to run for minutes).
TEST_F(NumberingTest, SparseTinyCabinetsAreNumberedQuickly) {
    Place(0, 16383, 1, 1);
    Place(32767, 0, 1, 1);
    Place(0, 0, 1, 1);
    struct Case {
        int type;
        int topLeft, topRight, bottomLeft;
    } cases[] = {
        {enAutoNumberRowsFromTopLeft, 0, 1, 2},
        {enAutoNumberRowsFromBottomRight, 1, 2, 0},
        {enAutoNumberColumnsFromTopRight, 2, 0, 1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Port()->AutoConnection(static_cast<EnAutoNumberType>(c.type), 0)) << c.type;
        EXPECT_EQ(NumberAt(0, 0), c.topLeft) << c.type;
        EXPECT_EQ(NumberAt(32767, 0), c.topRight) << c.type;
        EXPECT_EQ(NumberAt(0, 16383), c.bottomLeft) << c.type;
    }
}

TEST_F(NumberingTest, SmallTilesInOneCellByOrderCode) {
    for (int x = 100; x <= 500; x += 100) Place(x, 0);
    CTile* tr = Place(50, 0, 50, 50);
    CTile* bl = Place(0, 50, 50, 50);
    CTile* br = Place(50, 50, 50, 50);
    CTile* tl = Place(0, 0, 50, 50);
    ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopLeft, 0));
    EXPECT_EQ(tl->GetConnectionIndex(), 0);
    EXPECT_EQ(bl->GetConnectionIndex(), 1);
    EXPECT_EQ(tr->GetConnectionIndex(), 2);
    EXPECT_EQ(br->GetConnectionIndex(), 3);
    EXPECT_EQ(NumberAt(100, 0), 4);
    EXPECT_EQ(NumberAt(500, 0), 8);
}

// Four half-size cabinets share the leftmost of six cells; each pattern
// reaches that cell with another order code, so all eight are used: rows
// 0 to 3 on their only (odd) line take codes 0, 2, 3 and 1, columns 4 and
// 7 on their first (odd) line codes 4 and 6, columns 5 and 6 on their
// sixth (even) line codes 7 and 5.
TEST_F(NumberingTest, EveryOrderCodeInsideOneCell) {
    struct SCase {
        EnAutoNumberType type;
        int tl, tr, bl, br;
    } cases[] = {
        {enAutoNumberRowsFromTopLeft, 0, 2, 1, 3},         // x up, y up
        {enAutoNumberRowsFromTopRight, 7, 5, 8, 6},        // x down, y up
        {enAutoNumberRowsFromBottomRight, 8, 6, 7, 5},     // x down, y down
        {enAutoNumberRowsFromBottomLeft, 1, 3, 0, 2},      // x up, y down
        {enAutoNumberColumnsFromTopLeft, 0, 1, 2, 3},      // y up, x up
        {enAutoNumberColumnsFromTopRight, 8, 7, 6, 5},     // y down, x down
        {enAutoNumberColumnsFromBottomRight, 6, 5, 8, 7},  // y up, x down
        {enAutoNumberColumnsFromBottomLeft, 2, 3, 0, 1},   // y down, x up
    };
    for (const SCase& c : cases) {
        CTileSet set;
        set.SetOwnerShip(true);
        // Listed in none of the orders asked for.
        CTile* br = MakeTile(50, 50, 50, 50);
        CTile* tl = MakeTile(0, 0, 50, 50);
        CTile* bl = MakeTile(0, 50, 50, 50);
        CTile* tr = MakeTile(50, 0, 50, 50);
        for (CTile* t : {br, tl, bl, tr}) set.AddTile(t);
        for (int x = 100; x <= 500; x += 100) set.AddTile(MakeTile(x, 0, 100, 100));
        EXPECT_TRUE(set.AutoConnection(c.type, 0)) << c.type;
        EXPECT_EQ(tl->GetConnectionIndex(), c.tl) << "pattern " << c.type;
        EXPECT_EQ(tr->GetConnectionIndex(), c.tr) << "pattern " << c.type;
        EXPECT_EQ(bl->GetConnectionIndex(), c.bl) << "pattern " << c.type;
        EXPECT_EQ(br->GetConnectionIndex(), c.br) << "pattern " << c.type;
    }
}

TEST_F(NumberingTest, MultiReceiverCabinetsAreOriented) {
    const unsigned char line[2] = {0, 1};
    auto cabinet = [&](int x, bool fixed) {
        CTile* t = Place(x, 0, 200, 100);
        t->SetBeMultiRcvsTile(true);
        t->SetMultiRcvsSize(QSize(2, 1));
        t->SetMultiRcvsLine(line);
        t->SetMultiRcvsOrdered(true);
        t->SetBeMultiFixedLine(fixed);
        return t;
    };
    CTile* left = cabinet(0, false);
    CTile* right = cabinet(200, false);
    ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopLeft, 0));
    EXPECT_EQ(left->GetConnectionIndex(), 0);
    EXPECT_EQ(right->GetConnectionIndex(), 1);
    EXPECT_TRUE(left->IsMultiRcvsOrdered());
    EXPECT_TRUE(right->IsMultiRcvsOrdered());
    EXPECT_EQ(right->GetBeginRcvCnnt(), 2);

    ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopRight, 0));
    EXPECT_EQ(right->GetConnectionIndex(), 0);
    EXPECT_EQ(left->GetConnectionIndex(), 1);
    EXPECT_FALSE(right->IsMultiRcvsOrdered());  // both chained right to left
    EXPECT_FALSE(left->IsMultiRcvsOrdered());
    EXPECT_EQ(right->GetMultiRcvRect(0), QRect(300, 0, 100, 100));
    EXPECT_EQ(left->GetMultiRcvRect(1), QRect(0, 0, 100, 100));

    left->SetMultiRcvsOrdered(true);
    right->SetMultiRcvsOrdered(true);
    left->SetBeMultiFixedLine(true);
    right->SetBeMultiFixedLine(true);
    Port()->AutoConnection(enAutoNumberRowsFromTopRight, 0);
    EXPECT_TRUE(right->IsMultiRcvsOrdered());  // a fixed line is never reversed
    EXPECT_TRUE(left->IsMultiRcvsOrdered());
}

// Orientation from the third cabinet on looks at the centre of a single-card
// predecessor. Type 1 aligns the 200-wide grid at x = -100: B alone in the
// cell 300-499, S and A share the cell 100-299 (S first, x descending).
TEST_F(NumberingTest, MultiReceiverAfterASingleCardCabinet) {
    const unsigned char line[2] = {0, 1};
    auto cabinet = [&](int x) {
        CTile* t = Place(x, 0, 200, 100);
        t->SetBeMultiRcvsTile(true);
        t->SetMultiRcvsSize(QSize(2, 1));
        t->SetMultiRcvsLine(line);
        t->SetMultiRcvsOrdered(true);
        return t;
    };
    CTile* a = cabinet(0);
    CTile* single = Place(200, 0);
    CTile* b = cabinet(300);
    ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopRight, 0));
    EXPECT_EQ(b->GetConnectionIndex(), 0);
    EXPECT_EQ(single->GetConnectionIndex(), 1);
    EXPECT_EQ(a->GetConnectionIndex(), 2);
    EXPECT_EQ(single->GetBeginRcvCnnt(), 2);
    EXPECT_EQ(a->GetBeginRcvCnnt(), 3);
    // S's centre (250, 50) is 201 from A's first card centre (49, 49) and
    // 101 from its last (149, 49): A is flipped; B, the start, is not.
    EXPECT_FALSE(a->IsMultiRcvsOrdered());
    EXPECT_TRUE(b->IsMultiRcvsOrdered());
}

// Worked by hand (centres of cards on inclusive edges, integer halves). A
// single-card predecessor counts by its own centre, not its card's: S at
// (100, 0) has centre (150, 50), its card centre is (149, 49). T at
// (200, y), 100 x 100, holds two cards stacked (centres (249, 24) and
// (249, 74) for y = 0): from (150, 50) the first card is farther (102.36
// against 101.87), so T is flipped, where (149, 49) would be a tie. At y = 1
// the cards' centres are (249, 25) and (249, 75): a tie from (150, 50), and
// ties flip nothing.
TEST_F(NumberingTest, OrientationBySinglePredecessorsCentreAndTies) {
    const unsigned char line[2] = {0, 1};
    Place(0, 0);
    Place(100, 0);
    CTile* t = Place(200, 0);
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsSize(QSize(1, 2));
    t->SetMultiRcvsLine(line);
    const struct {
        int y;
        bool ordered;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        t->SetY(c.y);
        t->SetMultiRcvsOrdered(true);
        ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopLeft, 0));
        ASSERT_EQ(t->GetConnectionIndex(), 2) << c.y;
        EXPECT_EQ(t->IsMultiRcvsOrdered(), c.ordered) << c.y;
    }
}

// The second cabinet of a chain: R at (0, 0), 200 x 100, two cards side by
// side (centres (49, 49) and (149, 49)); T 200 x 100 with two cards stacked.
// T to the right: its first card (299, 24) is nearer R's last card, so R
// stays, and R's last card is as far from T's first as from T's last
// (152.07 each): T stays. T below R: its first card (99, 124) is as far from
// R's first card as from R's last (90.14 each): R stays; T's first card is
// then nearer R's last: T stays.
TEST_F(NumberingTest, SecondCabinetOfAChainKeepsItsOrderOnTies) {
    const unsigned char line[2] = {0, 1};
    auto cabinet = [&](int x, int y, QSize grid) {
        CTile* c = Place(x, y, 200, 100);
        c->SetBeMultiRcvsTile(true);
        c->SetMultiRcvsSize(grid);
        c->SetMultiRcvsLine(line);
        c->SetMultiRcvsOrdered(true);
        return c;
    };
    CTile* r = cabinet(0, 0, QSize(2, 1));
    CTile* t = cabinet(200, 0, QSize(1, 2));
    for (const QPoint at : {QPoint(200, 0), QPoint(0, 100)}) {
        t->SetX(at.x());
        t->SetY(at.y());
        r->SetMultiRcvsOrdered(true);
        t->SetMultiRcvsOrdered(true);
        ASSERT_TRUE(Port()->AutoConnection(enAutoNumberRowsFromTopLeft, 0));
        ASSERT_EQ(r->GetConnectionIndex(), 0);
        ASSERT_EQ(t->GetConnectionIndex(), 1);
        EXPECT_TRUE(r->IsMultiRcvsOrdered()) << at.y();
        EXPECT_TRUE(t->IsMultiRcvsOrdered()) << at.y();
    }
}

TEST_F(NumberingTest, NormalisationPullsOnlyNumberedTilesForward) {
    struct Case {
        const char* what;
        QList<int> numbers;
        QList<int> oldOrder;  // old numbers by position afterwards
        bool changes;
    } cases[] = {
        {"gaps and an unnumbered tile", {3, -1, 0, 5}, {0, 3, 5, -1}, true},
        {"already normal", {0, 1, -1, -1}, {0, 1, -1, -1}, false},
        {"two swapped", {1, 0}, {0, 1}, true},
        {"unnumbered first stays unnumbered", {-1, 2}, {2, -1}, true},
        {"unnumbered never pulled forward", {5, -1, 3}, {3, 5, -1}, true},
    };
    for (const Case& c : cases) {
        CTileSet set;
        set.SetOwnerShip(true);
        for (int n : c.numbers) {
            CTile* t = new CTile;
            t->SetConnectionIndex(n, &set);
            t->SetBeginRcvCnnt(n * 100);  // remembers the old number
            set.AddTile(t);
        }
        EXPECT_TRUE(set.TileSetNormalization()) << c.what;
        int next = 0;
        for (int i = 0; i < set.GetCount(); ++i) {
            const CTile* t = set.GetTile(i);
            const int old = c.oldOrder[i];
            if (old < 0) {
                EXPECT_EQ(t->GetConnectionIndex(), -1) << c.what << " position " << i;
                EXPECT_EQ(t->GetBeginRcvCnnt(), -100) << c.what << " position " << i;
            } else {
                EXPECT_EQ(t->GetConnectionIndex(), next++) << c.what << " position " << i;
                if (!c.changes) {
                    EXPECT_EQ(t->GetBeginRcvCnnt(), old * 100) << c.what;
                }
            }
        }
    }
    EXPECT_FALSE(CTileSet().TileSetNormalization());
}

// The exchange a port's set was normalised by, on plain records: numbers
// given by place, each begin number taken from the first record holding the
// number before (the port's own set is the one searched).
struct SModelTile {
    int id;
    int number;
    int begin;
    int cards;
};

void ModelNumber(std::vector<SModelTile>& v, size_t j) {
    v[j].number = int(j);
    if (j == 0) {
        v[j].begin = 0;
        return;
    }
    for (const SModelTile& t : v) {
        if (t.number == int(j) - 1) {
            v[j].begin = t.begin + t.cards;
            return;
        }
    }
}

void ModelNormalisation(std::vector<SModelTile>& v) {
    const size_t count = v.size();
    bool normal = true;
    bool seenUnnumbered = false;
    for (size_t i = 0; i < count && normal; ++i) {
        if (v[i].number < 0) {
            seenUnnumbered = true;
        } else if (seenUnnumbered || v[i].number != int(i)) {
            normal = false;
        }
    }
    if (normal) return;
    for (size_t j = 0; j + 1 < count; ++j) {
        if (v[j].number < 0) {
            for (size_t q = count - 1; q > j; --q)
                if (v[q].number >= 0) std::swap(v[q], v[j]);
            if (v[j].number < 0) break;
        }
        for (size_t q = j + 1; q < count; ++q)
            if (v[q].number >= 0 && v[q].number < v[j].number) std::swap(v[q], v[j]);
        ModelNumber(v, j);
    }
    if (v[count - 1].number >= 0) ModelNumber(v, count - 1);
}

TEST_F(NumberingTest, NormalisationOfAPortKeepsTheExchangesOrderAndBeginNumbers) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
    };
    std::vector<Case> cases = {
        {"one unnumbered", {-1}},
        {"one numbered", {7}},
        {"unnumbered first", {-1, 4}},
        {"all unnumbered", {-1, -1, -1}},
        {"repeated numbers", {5, 3, 5, 1, 3, 5}},
        {"repeated and unnumbered", {-1, 2, -1, 2, 0, -1, 2, 1}},
        {"reversed", {5, 4, 3, 2, 1, 0}},
        {"unnumbered between", {4, -1, -1, 2, -1, 0, 9, -1}},
    };
    // Longer sets of every kind: distinct, few numbers repeated, a quarter
    // unnumbered.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % below);
    };
    for (int round = 0; round < 12; ++round) {
        Case c{"random", {}};
        const int size = 2 + next(60);
        for (int i = 0; i < size; ++i) {
            const bool unnumbered = round % 3 != 0 && next(4) == 0;
            const int range = round % 2 ? 6 : 1000;
            c.numbers.push_back(unnumbered ? -1 : next(uint32_t(range)));
        }
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        Port()->SetOwnerShip(true);
        Port()->DeleteAllTiles();
        CTileSet none;  // numbers set without a predecessor to find
        std::vector<SModelTile> model;
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            CTile* t = Place(int(i) * 100, 0);
            const int cards = 1 + int(i % 3);
            t->SetBeMultiRcvsTile(cards > 1);
            t->SetMultiRcvsSize(QSize(cards, 1));
            t->SetConnectionIndex(c.numbers[i], &none);
            t->SetBeginRcvCnnt(int(i) * 1000);
            model.push_back({int(i), c.numbers[i], int(i) * 1000, t->GetMultiRcvsCount()});
        }
        ModelNormalisation(model);
        EXPECT_TRUE(Port()->TileSetNormalization()) << c.what;
        ASSERT_EQ(Port()->GetCount(), int(model.size())) << c.what;
        for (int i = 0; i < Port()->GetCount(); ++i) {
            const CTile* t = Port()->GetTile(i);
            const SModelTile& m = model[size_t(i)];
            EXPECT_EQ(t->GetX(), m.id * 100) << c.what << " position " << i;
            EXPECT_EQ(t->GetConnectionIndex(), m.number) << c.what << " position " << i;
            EXPECT_EQ(t->GetBeginRcvCnnt(), m.begin) << c.what << " position " << i;
        }
    }
}

TEST_F(NumberingTest, NumberedViewsAndCardLookups) {
    CTileSet empty;
    CTileSet out;
    out.AddTile(Place(5000, 0));
    EXPECT_EQ(empty.GetTileSetNumberedNormalization(out), -1);
    EXPECT_EQ(out.GetCount(), 1);  // untouched
    CTile* a = Place(0, 0);
    CTile* b = Place(100, 0);
    CTile* never = Place(200, 0);
    never->SetBeMultiRcvsTile(true);
    never->SetMultiRcvsSize(QSize(3, 1));
    EXPECT_EQ(Port()->GetTileSetNumberedNormalization(out), -1);
    EXPECT_EQ(out.GetCount(), 0);
    a->SetMultiRcvsSize(QSize(2, 2));
    a->SetConnectionIndex(4, nullptr);
    a->SetBeginRcvCnnt(0);
    b->SetMultiRcvsSize(QSize(2, 1));
    const unsigned char line[2] = {0, 1};
    b->SetMultiRcvsLine(line);
    b->SetConnectionIndex(1, nullptr);
    b->SetBeginRcvCnnt(4);
    EXPECT_EQ(Port()->GetTileSetNumberedNormalization(out), 4);
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_EQ(out.GetTile(0), b);
    EXPECT_EQ(Port()->GetEndIndexTile(), a);
    EXPECT_EQ(Port()->GetTileByConnection(1), b);
    Port()->GetTileSetUnnumbered(out);
    EXPECT_EQ(out.GetCount(), 2);  // the far tile and the never-numbered one

    EXPECT_EQ(Port()->GetRcvCount(), 6);
    EXPECT_EQ(Port()->GetTileByRcvCnnt(5), b);
    EXPECT_EQ(Port()->GetTileByRcvCnnt(3), a);
    EXPECT_EQ(Port()->GetTileByRcvCnnt(6), nullptr);
    EXPECT_EQ(Port()->GetRectByRcvCnntIndex(5), b->GetMultiRcvRect(1));
    EXPECT_EQ(Port()->GetRectByRcvCnntIndex(5), QRect(150, 0, 50, 100));
    EXPECT_EQ(Port()->GetRectByRcvCnntIndex(99), QRect());
    Port()->ClearConnectIndex();
    EXPECT_EQ(Port()->GetTileByRcvCnnt(5), b);  // cleared tiles keep card numbers
}

// The order codes of a line inside a cell shared by two small cabinets
// (pattern 2's first line x then y descending, pattern 7's first column y
// descending), the grid aligned to the bottom for a bound of 150 rows, the
// size met first on a tie, and the first of two equal end numbers.
TEST_F(NumberingTest, OrderCodesBottomAlignmentAndTies) {
    struct SCase {
        EnAutoNumberType type;
        std::vector<QRect> tiles;
        std::vector<int> numbers;
    } cases[] = {
        {enAutoNumberRowsFromBottomRight,
         {QRect(0, 0, 100, 100), QRect(100, 0, 100, 100), QRect(200, 0, 100, 100),
          QRect(100, 100, 100, 100), QRect(200, 100, 100, 100), QRect(0, 100, 50, 100),
          QRect(50, 100, 50, 100)},
         {4, 5, 6, 1, 0, 3, 2}},
        {enAutoNumberColumnsFromBottomLeft,
         {QRect(0, 0, 100, 100), QRect(100, 0, 100, 100), QRect(100, 100, 100, 100),
          QRect(200, 0, 100, 100), QRect(200, 100, 100, 100), QRect(0, 100, 100, 50),
          QRect(0, 150, 100, 50)},
         {2, 3, 4, 6, 5, 1, 0}},
        // Rows from -50 to 49 and 50 to 149: both centres lie in the lower row.
        {enAutoNumberRowsFromBottomLeft, {QRect(0, 0, 100, 100), QRect(100, 50, 100, 100)}, {0, 1}},
    };
    for (const SCase& c : cases) {
        CTileSet set;
        set.SetOwnerShip(true);
        for (const QRect& r : c.tiles) set.AddTile(MakeTile(r.x(), r.y(), r.width(), r.height()));
        EXPECT_TRUE(set.AutoConnection(c.type, 0)) << c.type;
        for (size_t i = 0; i < c.tiles.size(); ++i)
            EXPECT_EQ(set.GetTile(int(i))->GetConnectionIndex(), c.numbers[i])
                << "pattern " << c.type << " tile " << i;
    }
    CTileSet sizes;
    sizes.SetOwnerShip(true);
    sizes.AddTile(MakeTile(0, 0, 100, 100));
    sizes.AddTile(MakeTile(100, 0, 50, 50));
    QSize size;
    ASSERT_TRUE(sizes.AutoConnectGetSize(size));
    EXPECT_EQ(size, QSize(100, 100));
    sizes.GetTile(0)->SetConnectionIndex(3, nullptr);
    sizes.GetTile(1)->SetConnectionIndex(3, nullptr);
    EXPECT_EQ(sizes.GetEndIndexTile(), sizes.GetTile(0));
}

TEST_F(NumberingTest, ArrowKeyNumbering) {
    CTile* a = Place(0, 0);
    CTile* b = Place(100, 0);
    CTile* c = Place(0, 100);
    a->SetConnectionIndex(0, nullptr);
    EXPECT_TRUE(Port()->DirectionKeyConnection(Qt::Key_Right));
    EXPECT_EQ(b->GetConnectionIndex(), 1);
    EXPECT_EQ(b->GetBeginRcvCnnt(), 1);
    EXPECT_TRUE(Port()->DirectionKeyConnection(Qt::Key_Down));
    EXPECT_EQ(c->GetConnectionIndex(), 2);
    EXPECT_FALSE(Port()->DirectionKeyConnection(Qt::Key_Down));  // nothing left below
    EXPECT_FALSE(CTileSet().DirectionKeyConnection(Qt::Key_Right));

    CTile* far = Place(250, 60);  // overlaps too, but its left edge is farther
    Port()->ClearConnectIndex();
    a->SetConnectionIndex(0, nullptr);
    EXPECT_TRUE(Port()->DirectionKeyConnection(Qt::Key_Right));
    EXPECT_EQ(b->GetConnectionIndex(), 1);
    EXPECT_EQ(far->GetConnectionIndex(), -1);
    // A rectangle whose right edge lies left of its left edge by more than one
    // is not the empty start rectangle: the search runs from its centre
    // (295, 49), and only the tile at (250, 60) lies to the right.
    EXPECT_EQ(Port()->GetDirectionTile(QRect(QPoint(300, 0), QPoint(290, 99)), Qt::Key_Right, false,
                                       false),
              far);

    struct StartCase {
        unsigned key;
        CTile* first;
    } starts[] = {{Qt::Key_Left, far}, {Qt::Key_Down, a}, {Qt::Key_Right, a}, {Qt::Key_Up, c}};
    for (const StartCase& s : starts) {
        Port()->ClearConnectIndex();
        EXPECT_TRUE(Port()->DirectionKeyConnection(s.key)) << s.key;
        EXPECT_EQ(s.first->GetConnectionIndex(), 0) << s.key;
    }
    EXPECT_EQ(Port()->GetDirectionTile(QRect(0, 0, 10, 10), Qt::Key_A, false, false), nullptr);
    EXPECT_EQ(Port()->GetDirectionTile(QRect(0, 0, 0, 0), Qt::Key_A, false, false), a);
    // A tile of even width is a Right candidate of its own bound.
    EXPECT_EQ(Port()->GetDirectionTile(a->GetBound(), Qt::Key_Right, false, false), a);
}

// The Up search from the cabinet at (100, 200), rule by rule: overlap
// before a nearer edge, the greater bottom edge, the nearer centre across,
// the further left centre; a centre level with the start is not above it;
// the lowest start cabinet, of equal ones the leftmost.
TEST_F(NumberingTest, UpSearchRuleByRule) {
    const QRect from(100, 200, 100, 100);  // centre (149, 249)
    struct SCase {
        const char* what;
        std::vector<QRect> tiles;
        int expected;  // index into tiles, -1 for none
    } cases[] = {
        {"overlap first", {QRect(300, 100, 100, 100), QRect(100, 0, 100, 100)}, 1},
        {"greater bottom", {QRect(150, 100, 100, 50), QRect(100, 0, 100, 180)}, 1},
        // Tile centres are x + w / 2: 70 and 160 against 149.
        {"nearer across", {QRect(20, 0, 100, 100), QRect(110, 0, 100, 100)}, 1},
        // 199 and 99 lie 50 either side of 149.
        {"further left", {QRect(149, 0, 100, 100), QRect(49, 0, 100, 100)}, 1},
        // Its centre y 199 + 50 equals the start's (200 + 299) / 2.
        {"level is not above", {QRect(0, 199, 100, 100)}, -1},
    };
    for (const SCase& c : cases) {
        CTileSet set;
        set.SetOwnerShip(true);
        std::vector<CTile*> placed;
        for (const QRect& r : c.tiles) {
            placed.push_back(MakeTile(r.x(), r.y(), r.width(), r.height()));
            set.AddTile(placed.back());
        }
        CTile* got = set.GetDirectionTile(from, Qt::Key_Up, false, false);
        EXPECT_EQ(got, c.expected < 0 ? nullptr : placed[c.expected]) << c.what;
    }
    CTileSet start;
    start.SetOwnerShip(true);
    for (const QRect& r :
         {QRect(0, 0, 100, 100), QRect(200, 100, 100, 100), QRect(0, 100, 100, 100)})
        start.AddTile(MakeTile(r.x(), r.y(), r.width(), r.height()));
    EXPECT_EQ(start.GetDirectionTile(QRect(0, 0, 0, 0), Qt::Key_Up, false, false),
              start.GetTile(2));
    // A tie to the right: by tiles the higher one wins, by cards the lower.
    CTileSet tie;
    tie.SetOwnerShip(true);
    tie.AddTile(MakeTile(100, 50, 100, 100));
    tie.AddTile(MakeTile(100, 150, 100, 100));
    const QRect left(0, 100, 100, 100);
    EXPECT_EQ(tie.GetDirectionTile(left, Qt::Key_Right, false, false), tie.GetTile(0));
    EXPECT_EQ(tie.GetDirectionTile(left, Qt::Key_Right, false, true), tie.GetTile(1));
}

TEST_F(NumberingTest, ArrowKeysMoveTheMarkedCard) {
    CTile* t = Place(0, 0, 200, 100);
    const unsigned char line[2] = {0, 1};
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsSize(QSize(2, 1));
    t->SetMultiRcvsLine(line);
    t->SetMultiRcvsOrdered(true);
    t->SetConnectionIndex(0, nullptr);
    t->SetBeginRcvCnnt(4);
    CTile* other = Place(300, 0);
    int number = -1;
    t->SetSelected(true, enLayoutDesignDlg, -1);
    other->SetSelected(true, enLayoutDesignDlg, -1);
    EXPECT_FALSE(Port()->DirectionKeyDemarcateTile(Qt::Key_Right, number));
    other->SetSelected(false, enLayoutDesignDlg, -1);
    t->SetMultiRcvDemarcateIndex(0);
    ASSERT_TRUE(Port()->DirectionKeyDemarcateTile(Qt::Key_Right, number));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(t->GetMultiRcvDemarcateIndex(), 1);
    EXPECT_TRUE(t->IsSelected(enLayoutDesignDlg));
    other->SetConnectionIndex(3, nullptr);
    ASSERT_TRUE(Port()->DirectionKeyDemarcateTile(Qt::Key_Right, number));
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(other->IsSelected(enLayoutDesignDlg));
    EXPECT_FALSE(t->IsSelected(enLayoutDesignDlg));
    EXPECT_EQ(t->GetMultiRcvDemarcateIndex(), -1);
}

}  // namespace
