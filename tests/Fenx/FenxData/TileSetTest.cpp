// Tile sets: ownership, collecting, bounds and the grid checks.
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cmath>
#include <memory>

#include "Port.h"
#include "ProjectTestSupport.h"
#include "Sender.h"

namespace {

class TileSetTest : public DataLibraryTest {
protected:
    // A 200 x 100 cabinet at (100, 100) turned by the angle.
    static SRotateParam Turned(double angle) {
        SRotateParam r;
        r.m_LeftTop = CPointD(100, 100);
        r.m_Width = 200;
        r.m_Height = 100;
        r.m_Angle = angle;
        return r;
    }
    static CTile* AddTurnedTile(CTileSet& set, double angle) {
        CTile* t = MakeTile(100, 100, 200, 100);
        SRotateParam r = Turned(angle);
        t->SetTileRotateParam(&r);
        set.AddTile(t);
        return t;
    }
};

// Fills an owning set with one tile of the given size at each x.
void AddRow(CTileSet& set, std::initializer_list<int> xs, int width, int height) {
    set.SetOwnerShip(true);
    for (int x : xs) {
        CTile* t = new CTile;
        t->SetWidth(width);
        t->SetHeight(height);
        t->SetX(x);
        set.AddTile(t);
    }
}

// Deleting a copy or a view never deletes the source tiles (a use after free
// shows under the sanitizer; a leak of owned tiles shows too).
TEST(TileSetOwnership, CopiesAndViews) {
    CTileSet owner;
    owner.SetOwnerShip(true);
    owner.AddTile(new CTile);
    owner.AddTile(new CTile);
    owner.GetTile(0)->SetX(11);
    {
        CTileSet copy(owner);
        EXPECT_TRUE(copy.IsOwnerShip());
        ASSERT_EQ(copy.GetCount(), 2);
        EXPECT_NE(copy.GetTile(0), owner.GetTile(0));
        EXPECT_TRUE(copy == owner);
        CTileSet view;
        view.AddFromOther(owner);
        EXPECT_EQ(view.GetTile(1), owner.GetTile(1));
        CTileSet viewCopy(view);
        EXPECT_FALSE(viewCopy.IsOwnerShip());
        EXPECT_EQ(viewCopy.GetTile(0), owner.GetTile(0));
        view.DeleteAllTiles();
        view.AddFromOther(owner);
        view.DeteleTile(0);
        EXPECT_EQ(view.GetCount(), 1);
    }
    EXPECT_EQ(owner.GetTile(0)->GetX(), 11);  // still alive

    // Collecting into an owning set first deletes its own tiles, then it
    // becomes a view.
    CTileSet target;
    target.SetOwnerShip(true);
    target.AddTile(new CTile);
    owner.SelectAll(enLayoutDesignDlg);
    owner.GetSelTileSet(target, enLayoutDesignDlg);
    EXPECT_FALSE(target.IsOwnerShip());
    EXPECT_EQ(target.GetCount(), 2);

    CTileSet assigned;
    assigned.SetOwnerShip(true);
    assigned.AddTile(new CTile);
    assigned = target;  // owning set assigned from a view becomes a view
    EXPECT_FALSE(assigned.IsOwnerShip());
    assigned = assigned;
    EXPECT_EQ(assigned.GetCount(), 2);

    // An owning set assigned a view of its own tiles keeps the tiles the view
    // points to (it used to delete them first and keep dangling pointers).
    CTileSet own;
    own.SetOwnerShip(true);
    CTile* keep = new CTile;
    keep->SetX(42);
    own.AddTile(keep);
    own.AddTile(new CTile);
    CTileSet firstOnly;
    firstOnly.AddTile(keep);
    own = firstOnly;
    EXPECT_FALSE(own.IsOwnerShip());
    ASSERT_EQ(own.GetCount(), 1);
    EXPECT_EQ(own.GetTile(0)->GetX(), 42);
    delete keep;  // now owned by no set
}

TEST(TileSetOwnership, IndexEdges) {
    CTileSet set;
    set.SetOwnerShip(true);
    set.AddTile(nullptr);
    EXPECT_EQ(set.GetCount(), 0);
    CTile* a = new CTile;
    CTile* b = new CTile;
    set.AddTile(a);
    set.AddTile(b);
    EXPECT_EQ(set.GetTile(-1), nullptr);
    EXPECT_EQ(set.GetTile(2), nullptr);
    set.ExchangeTile(0, 0);
    set.ExchangeTile(0, 2);
    set.ExchangeTile(-1, 1);
    EXPECT_EQ(set.GetTile(0), a);
    set.ExchangeTile(1, 0);
    EXPECT_EQ(set.GetTile(0), b);
    set.DeteleTile(5);
    EXPECT_EQ(set.GetCount(), 2);

    CTileSet empty;
    CTileSet view;
    view.AddTile(a);
    EXPECT_TRUE(set.IsSubset(nullptr));
    EXPECT_TRUE(set.IsSubset(&empty));
    EXPECT_TRUE(set.IsSubset(&view));
    EXPECT_FALSE(empty.IsSubset(&view));
    CTile other;
    view.AddTile(&other);
    EXPECT_FALSE(set.IsSubset(&view));
    set.DeleteTile(a);
    EXPECT_EQ(set.GetTileIndex(b), 0);
}

TEST(TileSetGeometry, BoundsHitsAndRectangles) {
    CTileSet set;
    set.SetOwnerShip(true);
    set.AddTile(new CTile);
    set.AddTile(new CTile);
    for (int i = 0; i < 2; ++i) {
        set.GetTile(i)->SetWidth(100);
        set.GetTile(i)->SetHeight(50);
        set.GetTile(i)->SetX(i * 100);
    }
    CTile* first = set.GetTile(0);
    CTile* second = set.GetTile(1);
    EXPECT_EQ(set.GetBound(), QRect(0, 0, 200, 50));
    EXPECT_EQ(CTileSet().GetBound(), QRect());
    second->SetSelected(true, enLayoutDesignDlg, -1);
    EXPECT_EQ(set.GetBound(true, QSize(10, 20)), QRect(QPoint(0, 0), QPoint(209, 69)));
    EXPECT_EQ(set.GetBound(false, QSize(10, 20)), QRect(0, 0, 200, 50));

    struct HitCase {
        int x, y;
        CTile* hit;
    } hits[] = {{99, 49, first}, {100, 49, second}, {200, 10, nullptr}, {0, 0, first}};
    for (const HitCase& c : hits) {
        CTileSet out;
        const bool found = set.GetTileSetAtPosition(out, c.x, c.y);
        EXPECT_EQ(found, c.hit != nullptr) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(out.GetTile(0), c.hit) << c.x << "," << c.y;
        }
    }

    const QRect small(QPoint(50, 0), QPoint(60, 10));
    CTileSet out;
    EXPECT_TRUE(set.GetTileSetAtRect(out, small, false));
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(out.GetTile(0), first);
    EXPECT_FALSE(set.GetTileSetAtRect(out, small, true));
    EXPECT_TRUE(set.GetTileSetAtRect(out, QRect(0, 0, 150, 50), true));
    EXPECT_EQ(out.GetTile(0), first);
    EXPECT_TRUE(set.GetTileSetAtRectWithCenter(out, QRect(0, 0, 200, 50)));
    EXPECT_EQ(out.GetTile(0), second);  // collected from the last entry

    EXPECT_TRUE(set.IsRectIntersect(QRect(0, 0, 10, 10), QRect(5, 20, 10, 10), false));
    EXPECT_FALSE(set.IsRectIntersect(QRect(0, 0, 10, 10), QRect(5, 20, 10, 10), true));
    EXPECT_FALSE(set.CanDrawCnntLine(0));
    EXPECT_TRUE(set.CanDrawCnntLine(49));
    EXPECT_FALSE(set.CanDrawCnntLine(50));
}

TEST_F(TileSetTest, RotatedTilesInBoundsAndHitTests) {
    GetConfigData()->SetEnableRotate(true);
    CTileSet set;
    set.SetOwnerShip(true);
    AddTurnedTile(set, 90);
    // Corners (100,100), (100,-100), (200,-100), (200,100).
    EXPECT_EQ(set.GetBound(), QRect(100, -100, 100, 200));
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{150, 0, true}, {100, -100, true}, {150, 150, false}, {250, 0, false}};
    for (const Case& c : cases) {
        CTileSet out;
        EXPECT_EQ(set.GetTileSetAtPosition(out, c.x, c.y), c.hit) << c.x << "," << c.y;
    }
    CTileSet out;
    EXPECT_TRUE(set.GetTileSetAtRect(out, QRect(90, 90, 20, 20), false));
    EXPECT_FALSE(set.GetTileSetAtRect(out, QRect(90, 90, 20, 20), true));
    EXPECT_FALSE(set.GetTileSetAtRect(out, QRect(140, -10, 20, 20), false));  // no corner inside
}

// A rotated tile is wholly inside only with all four corners; a point
// within 0.0001 of a corner hits; centres on the rectangle's edge count;
// projections that only touch do not intersect; an empty set leaves the
// type list alone.
TEST_F(TileSetTest, WholeRotatedTilesCornerHitsCentreEdgesAndTouching) {
    GetConfigData()->SetEnableRotate(true);
    CTileSet set;
    set.SetOwnerShip(true);
    CTile* t = AddTurnedTile(set, 90);
    SRotateParam r = Turned(90);
    // Corners (100,100), (100,-100), (200,-100), (200,100): three of them in
    // the rectangle from (90, -110) to (210, 99).
    CTileSet out;
    EXPECT_TRUE(set.GetTileSetAtRect(out, QRect(QPoint(90, -110), QPoint(210, 99)), false));
    EXPECT_FALSE(set.GetTileSetAtRect(out, QRect(QPoint(90, -110), QPoint(210, 99)), true));
    EXPECT_TRUE(set.GetTileSetAtRect(out, QRect(QPoint(90, -110), QPoint(210, 100)), true));
    // At 30 degrees no two corners share a coordinate: a rectangle around
    // three of them is not enough for a whole tile.
    r.m_Angle = 30;
    t->SetTileRotateParam(&r);
    CPointD c[4];
    t->GetRotateArea(c);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int i = 0; i < 3; ++i) {
        left = std::min(left, int(c[i].x())), top = std::min(top, int(c[i].y()));
        right = std::max(right, int(c[i].x())), bottom = std::max(bottom, int(c[i].y()));
    }
    const QRect three(QPoint(left, top), QPoint(right, bottom));
    ASSERT_FALSE(three.contains(QPoint(int(c[3].x()), int(c[3].y()))));
    EXPECT_FALSE(set.GetTileSetAtRect(out, three, true));
    EXPECT_TRUE(set.GetTileSetAtRect(out, three, false));
    r.m_Angle = 90;
    t->SetTileRotateParam(&r);
    // The corner (200, 100) lies on the edges that the crossing test leaves out.
    EXPECT_TRUE(set.GetTileSetAtPosition(out, 200, 100));

    CTileSet plain;
    plain.SetOwnerShip(true);
    plain.AddTile(MakeTile(0, 0, 100, 50));  // centre (50, 25)
    EXPECT_TRUE(plain.GetTileSetAtRectWithCenter(out, QRect(QPoint(50, 25), QPoint(60, 30))));
    EXPECT_FALSE(plain.GetTileSetAtRectWithCenter(out, QRect(QPoint(51, 25), QPoint(60, 30))));

    EXPECT_FALSE(plain.IsRectIntersect(QRect(0, 0, 10, 10), QRect(0, 9, 10, 10), true));
    EXPECT_TRUE(plain.IsRectIntersect(QRect(0, 0, 10, 10), QRect(0, 8, 10, 10), true));

    QList<SMD5> types{MD5_CUSTOM};
    EXPECT_FALSE(CTileSet().GetProductTypeArray(&types));
    EXPECT_EQ(types.size(), 1);
}

// A damaged rotation record (from a file) with corners beyond int or NaN
// must give defined bounds, not an overflowing conversion.
TEST_F(TileSetTest, FarRotatedCornersAreClampedToInt) {
    GetConfigData()->SetEnableRotate(true);
    CTileSet set;
    set.SetOwnerShip(true);
    CTile* t = MakeTile(100, 100, 10, 10);
    SRotateParam r;
    r.m_bValid = true;  // angle 0: the corners are the record's rectangle
    r.m_LeftTop = CPointD(100, 100);
    r.m_Width = 1e10;
    r.m_Height = 100;
    t->SetTileRotateParam(&r);
    set.AddTile(t);
    EXPECT_EQ(set.GetBound(), QRect(QPoint(100, 100), QPoint(INT_MAX - 1, 199)));
    EXPECT_EQ(t->GetBound(), QRect(QPoint(100, 100), QPoint(INT_MAX, 199)));

    CTile broken;
    r.m_Angle = std::nan("");
    broken.SetTileRotateParam(&r);
    EXPECT_EQ(broken.GetCenter(), QPoint(0, 0));
    EXPECT_EQ(broken.GetBound(), QRect());
}

TEST(TileSetGeometry, AutoWidthKeepsTheColumnGrid) {
    CTileSet set;
    AddRow(set, {0, 100, 200, 150}, 100, 100);
    set.SetWidthAuto(80, true);
    const int expected[] = {0, 80, 160, 150};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(set.GetTile(i)->GetX(), expected[i]) << i;
        EXPECT_EQ(set.GetTile(i)->GetWidth(), 80);
    }
    set.SetHeightAuto(0, true);  // ignored
    EXPECT_EQ(set.GetTile(0)->GetHeight(), 100);
    set.SetWidthAuto(2000, false);
    EXPECT_EQ(set.GetTile(0)->GetWidth(), 1024);

    // A far column of 1-wide tiles times a large width lands on the canvas
    // clamp (32768 - width 1) instead of wrapping around to a negative x.
    CTileSet narrow;
    AddRow(narrow, {0, 30000}, 1, 1);
    narrow.SetWidthAuto(100000, true);
    EXPECT_EQ(narrow.GetTile(1)->GetX(), 32767);
    EXPECT_EQ(narrow.GetTile(1)->GetWidth(), 1024);

    // A tile of no width is never treated as on the grid (no division by 0).
    CTileSet zero;
    zero.SetOwnerShip(true);
    zero.AddTile(new CTile);
    zero.GetTile(0)->SetX(30);
    zero.SetWidthAuto(50, true);
    EXPECT_EQ(zero.GetTile(0)->GetX(), 30);
    EXPECT_EQ(zero.GetTile(0)->GetWidth(), 50);
}

TEST_F(TileSetTest, SnapToMultiReceiverNeedsAFullGridOfOneSingleCardType) {
    AddProduct(Md5('s'), false, true);
    AddProduct(Md5('m'), true, true);
    // A custom type as the project reader gives it: 32 bytes 0x01, then 0.
    SMD5 readBackCustom = MD5_CUSTOM;
    readBackCustom.Md5[32] = 0;
    struct Case {
        const char* what;
        SMD5 type;
        QList<QPoint> cells;
        bool ok;
    } cases[] = {
        {"2x2 block", Md5('s'), {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, true},
        {"L of three", Md5('s'), {{0, 0}, {1, 0}, {0, 1}}, false},
        {"multi-receiver type", Md5('m'), {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, false},
        {"unknown type", Md5('u'), {{0, 0}, {1, 0}}, false},
        {"custom row", MD5_CUSTOM, {{0, 0}, {1, 0}, {2, 0}}, true},
        {"custom row read back", readBackCustom, {{0, 0}, {1, 0}, {2, 0}}, true},
        {"one tile", Md5('s'), {{0, 0}}, false},
    };
    for (const Case& c : cases) {
        CTileSet set;
        set.SetOwnerShip(true);
        for (const QPoint& p : c.cells) {
            CTile* t = MakeTile(p.x() * 100, p.y() * 100, 100, 100);
            t->SetType(c.type);
            set.AddTile(t);
        }
        EXPECT_EQ(set.CanSnapToRcvsMulti(), c.ok) << c.what;
    }
}

TEST_F(TileSetTest, LockedPortOfTheCurrentSender) {
    CSender* s = OneSender();
    CTile* a = PlaceTile(s, 0, 0, 0, 10, 10);
    CTile* b = PlaceTile(s, 1, 10, 0, 10, 10);
    CTileSet view;
    view.AddTile(a);
    view.AddTile(b);
    EXPECT_FALSE(view.ExistTileIsLock());
    s->GetPort(1)->SetFlagLock(true);
    EXPECT_TRUE(view.ExistTileIsLock());
}

TEST(TileSetSelection, GroupsTypesAndSizes) {
    CTileSet set;
    set.SetOwnerShip(true);
    const QUuid g = QUuid::createUuid();
    for (int i = 0; i < 3; ++i) {
        CTile* t = new CTile;
        t->SetWidth(10);
        t->SetHeight(10);
        t->SetMultiRcvsSize(QSize(2, 1));
        t->SetBeMultiRcvsTile(i == 0);
        if (i > 0) t->SetGroupId(g);
        set.AddTile(t);
    }
    SMD5 other;
    other.Md5[0] = 'x';
    set.GetTile(2)->SetType(other);
    CTileSet out;
    EXPECT_TRUE(set.GetTileSetInGroup(out, g, false));
    EXPECT_EQ(out.GetCount(), 2);
    EXPECT_FALSE(set.GetTileSetInGroup(out, QUuid::createUuid(), true));
    EXPECT_EQ(out.GetCount(), 2);
    EXPECT_EQ(set.GetCountInGroup(g), 2);
    set.GetTileSetUngrouped(out);
    EXPECT_EQ(out.GetCount(), 1);
    set.GetTileSetGrouped(out);
    EXPECT_EQ(out.GetCount(), 2);
    EXPECT_TRUE(set.IsAllSameSize());
    EXPECT_FALSE(set.IsAllSameType());
    QList<SMD5> types;
    EXPECT_FALSE(set.GetProductTypeArray(nullptr));
    EXPECT_TRUE(set.GetProductTypeArray(&types));
    EXPECT_EQ(types.size(), 2);

    set.SelectAll(enCalibrationDlg);
    EXPECT_TRUE(set.GetTile(0)->IsRcvSelected(1));
    set.GetTile(0)->SetMultiRcvDemarcateIndex(1);
    set.UnSelectAll(enCalibrationDlg);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(set.GetTile(i)->IsSelected(enCalibrationDlg));
        EXPECT_FALSE(set.GetTile(i)->IsRcvSelected(0));
        EXPECT_EQ(set.GetTile(i)->GetMultiRcvDemarcateIndex(), -1);
    }
    // A multi-receiver tile whose card grid is empty still loses its page bit
    // and its marked card.
    CTile* noCards = new CTile;
    noCards->SetBeMultiRcvsTile(true);
    noCards->SetMultiRcvsSize(QSize(0, 2));
    noCards->SetSelected(true, enLayoutDesignDlg, -1);
    noCards->SetMultiRcvDemarcateIndex(0);
    CTileSet single;
    single.SetOwnerShip(true);
    single.AddTile(noCards);
    ASSERT_TRUE(noCards->IsSelected(enLayoutDesignDlg));
    single.UnSelectAll(enLayoutDesignDlg);
    EXPECT_FALSE(noCards->IsSelected(enLayoutDesignDlg));
    EXPECT_EQ(noCards->GetMultiRcvDemarcateIndex(), -1);

    set.GetTile(1)->SetSelected(true, enLayoutDesignDlg, -1);
    set.GetUnselectedTileSet(out);
    EXPECT_EQ(out.GetCount(), 2);
    set.SetAllNotGroup();
    EXPECT_EQ(set.GetCountInGroup(g), 0);
}

TEST(TileSetSelection, ATypeIsItsDigitsWhereverItWasMade) {
    // The custom type as the cards' read-back makes it (all 33 bytes 1) and
    // as a project file gives it back (32 bytes 1, then 0).
    SMD5 fromFile;
    fromFile.FromString(MD5_CUSTOM.ToString());
    ASSERT_NE(fromFile.Md5[32], MD5_CUSTOM.Md5[32]);
    CTileSet set;
    set.SetOwnerShip(true);
    for (const SMD5& type : {MD5_CUSTOM, fromFile}) {
        CTile* t = new CTile;
        t->SetType(type);
        set.AddTile(t);
    }
    EXPECT_TRUE(set.IsAllSameType());
    QList<SMD5> types;
    ASSERT_TRUE(set.GetProductTypeArray(&types));
    EXPECT_EQ(types.size(), 1);
}

}  // namespace
