// Cabinet tile: clamps, card grid, selection bits, rotation and numbering.
#include <QPointF>
#include <QUuid>
#include <functional>

#include "ProductDirectorySet.h"
#include "ProjectTestSupport.h"
#include "SettingsTestUtil.h"

namespace {

TEST(TileClamp, PositionAndSizeLimits) {
    struct Case {
        const char* what;
        int width, height;
        bool setX;
        int value;
        int stored;
        bool ok;
    } cases[] = {
        {"negative x", 100, 100, true, -5, 0, false},
        {"x beyond canvas keeps the tile inside", 100, 100, true, 40000, 32668, false},
        {"last x", 100, 100, true, 32767, 32767, true},
        {"x at limit", 100, 100, true, 32768, 32668, false},
        {"negative y", 100, 200, false, -1, 0, false},
        {"y at limit keeps the tile inside", 100, 200, false, 16384, 16184, false},
        {"last y", 100, 200, false, 16383, 16383, true},
    };
    for (const Case& c : cases) {
        CTile t;
        t.SetWidth(c.width);
        t.SetHeight(c.height);
        const bool ok = c.setX ? t.SetX(c.value) : t.SetY(c.value);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(c.setX ? t.GetX() : t.GetY(), c.stored) << c.what;
    }
    CTile t;
    EXPECT_EQ(t.SetWidth(2000), 1024);
    EXPECT_EQ(t.SetHeight(1025), 1024);
    EXPECT_EQ(t.SetWidth(-3), -3);  // no lower bound
    EXPECT_EQ(t.GetWidth(), -3);
}

TEST(TileFlags, MultiReceiverRules) {
    CTile t;
    EXPECT_FALSE(t.SetBeMultiFixedLine(true));  // single-card tile cannot fix a line
    t.SetBeMultiRcvsTile(true);
    EXPECT_TRUE(t.SetBeMultiFixedLine(true));
    EXPECT_TRUE(t.SetMultiRcvsOrdered(false));  // a fixed line stays ordered
    EXPECT_FALSE(t.SetBeMultiFixedLine(false));
    EXPECT_FALSE(t.SetMultiRcvsOrdered(false));
    t.SetMultiRcvsOrdered(true);
    t.SetBeMultiRcvsTile(false);
    EXPECT_FALSE(t.IsMultiRcvsOrdered());
}

TEST(TileCards, RectanglesOfA2x2Grid) {
    CTile t;
    t.SetWidth(200);
    t.SetHeight(100);
    t.SetX(100);
    t.SetY(50);
    t.SetMultiRcvsSize(QSize(2, 2));
    const unsigned char line[4] = {0, 1, 2, 3};
    t.SetMultiRcvsLine(line);
    struct Case {
        bool ordered;
        int pos;
        QRect rect;
        QRect relative;
    } cases[] = {
        {true, 0, QRect(100, 50, 100, 50), QRect(0, 0, 100, 50)},
        {true, 1, QRect(100, 100, 100, 50), QRect(0, 50, 100, 50)},
        {true, 2, QRect(200, 50, 100, 50), QRect(100, 0, 100, 50)},
        {true, 3, QRect(200, 100, 100, 50), QRect(100, 50, 100, 50)},
        {true, 4, QRect(), QRect()},
        {true, -1, QRect(), QRect()},
        {false, 0, QRect(200, 100, 100, 50), QRect(100, 50, 100, 50)},
        {false, 3, QRect(100, 50, 100, 50), QRect(0, 0, 100, 50)},
    };
    for (const Case& c : cases) {
        t.SetBeMultiRcvsTile(true);
        t.SetMultiRcvsOrdered(c.ordered);
        EXPECT_EQ(t.GetMultiRcvRect(c.pos), c.rect) << c.ordered << " pos " << c.pos;
        EXPECT_EQ(t.GetMultiRcvRelativeRect(c.pos), c.relative) << c.ordered << " pos " << c.pos;
    }
    CTile single;
    single.SetWidth(30);
    single.SetHeight(20);
    EXPECT_EQ(single.GetMultiRcvRect(0), QRect(0, 0, 30, 20));
}

// Empty grids and empty tiles must never divide by zero; grids beyond the ten
// card slots are refused so no setter writes past the arrays.
TEST(TileCards, DegenerateGridsAreSafe) {
    struct Case {
        QSize grid;
        QSize stored;
        int count;
    } cases[] = {
        {QSize(0, 2), QSize(0, 2), 0},   {QSize(3, 0), QSize(3, 0), 0},
        {QSize(4, 3), QSize(1, 1), 1},   {QSize(11, 1), QSize(1, 1), 1},
        {QSize(-2, -3), QSize(1, 1), 1}, {QSize(5, 2), QSize(5, 2), 10},
    };
    for (const Case& c : cases) {
        CTile t;
        t.SetWidth(100);
        t.SetHeight(100);
        t.SetMultiRcvsSize(c.grid);
        EXPECT_EQ(t.GetMultiRcvsSize(), c.stored) << c.grid.width() << "x" << c.grid.height();
        EXPECT_EQ(t.GetMultiRcvsCount(), c.count);
        unsigned char line[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        t.SetMultiRcvsLine(line);
        t.SetSelected(true, enLayoutDesignDlg, -1);
        t.SetSelected(true, enLayoutDesignDlg, 12);  // out of the slots: ignored
        EXPECT_EQ(t.GetMultiRcvRect(0).isNull(), c.count == 0);
        EXPECT_EQ(t.IsSelected(enLayoutDesignDlg), c.count > 0);
    }
    CTile empty;  // 0 x 0 tile
    empty.SetMultiRcvsSize(QSize(2, 1));
    EXPECT_EQ(empty.GetMultiRcvRect(1), QRect(0, 0, 0, 0));
}

TEST(TileSelection, OneBitPerPage) {
    struct Case {
        int page;
        unsigned int bit;
    } cases[] = {{enLayoutDesignDlg, 0x01}, {enCalibrationDlg, 0x20}, {enBlendlineDlg, 0x10},
                 {enColorBrightDlg, 0x40},  {enMonitorDlg, 0},        {enSenderControlDlg, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TilePageSelectBit(c.page), c.bit);
        CTile t;
        t.SetSelected(true, c.page, -1);
        EXPECT_EQ(t.IsSelected(c.page), c.bit != 0) << c.page;
        for (int other : {3, 4, 5, 6}) {
            if (other != c.page) {
                EXPECT_FALSE(t.IsSelected(other)) << c.page << " " << other;
            }
        }
    }
}

TEST(TileSelection, CardSelectionAndMarkedCard) {
    CTile t;
    t.SetBeMultiRcvsTile(true);
    t.SetMultiRcvsSize(QSize(2, 2));
    t.SetMultiRcvDemarcateIndex(1);
    t.SetSelected(true, enCalibrationDlg, 2);
    EXPECT_TRUE(t.IsRcvSelected(2));
    EXPECT_FALSE(t.IsRcvSelected(0));
    EXPECT_TRUE(t.IsSelected(enCalibrationDlg));
    EXPECT_EQ(t.GetMultiRcvDemarcateIndex(), 1);
    t.SetSelected(false, enCalibrationDlg, 2);
    EXPECT_FALSE(t.IsSelected(enCalibrationDlg));
    EXPECT_EQ(t.GetMultiRcvDemarcateIndex(), -1);
    t.SetMultiRcvDemarcateIndex(3);
    t.SetSelected(true, 7, -1);  // no bit for page 7: nothing happens
    EXPECT_FALSE(t.IsRcvSelected(0));
    EXPECT_EQ(t.GetMultiRcvDemarcateIndex(), 3);
    t.SetSelected(false, 7, -1);  // deselecting clears the mark on any page
    EXPECT_EQ(t.GetMultiRcvDemarcateIndex(), -1);
}

TEST(TileRotation, SnappingToWholeNumbers) {
    struct Case {
        double in, out;
    } cases[] = {{-2.9999996, -3}, {-2.4, -2.4}, {2.0000004, 2},
                 {2.9999999, 3},   {7.5, 7.5},   {-0.0000003, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SnapToWhole(c.in), c.out) << c.in;
}

TEST(TileRotation, CalcRectRotatePointF) {
    struct Case {
        const char* what;
        CPointD centre;
        double angle;
        CPointD leftTop;
        double w, h, cornerAngle;
        CPointD out[4];
    } cases[] = {
        {"90 about its own corner",
         {100, 100},
         90,
         {100, 100},
         200,
         100,
         0,
         {{100, 100}, {100, -100}, {200, -100}, {200, 100}}},
        {"180 about the origin",
         {0, 0},
         180,
         {10, 0},
         10,
         10,
         0,
         {{-10, 0}, {-20, 0}, {-20, -10}, {-10, -10}}},
        {"corner angle 90, no turn",
         {0, 0},
         0,
         {0, 0},
         10,
         20,
         90,
         {{0, 0}, {0, -10}, {20, -10}, {20, 0}}},
        {"no rotation", {5, 5}, 0, {1, 2}, 3, 4, 0, {{1, 2}, {4, 2}, {4, 6}, {1, 6}}},
    };
    for (const Case& c : cases) {
        CPointD out[4];
        CalcRectRotatePointF(c.centre, c.angle, c.leftTop, c.w, c.h, c.cornerAngle, out);
        for (int i = 0; i < 4; ++i) {
            // Snapping makes these exact whole numbers.
            EXPECT_EQ(out[i].x(), c.out[i].x()) << c.what << " corner " << i;
            EXPECT_EQ(out[i].y(), c.out[i].y()) << c.what << " corner " << i;
        }
    }
}

class TileWithLibrary : public DataLibraryTest {};

// A type whose product was told it is a single-card cabinet keeps the
// stored order; the all-cards position 0xFFFF; an offset moves the record's
// corner down too.
TEST_F(TileWithLibrary, TypeFlagsAllCardsPositionAndOffset) {
    const QString file = settingstest::LedConfigDir() + "A/x.rcvp";
    settingstest::Put(file, "type x");
    CProductDirectorySet* dir = GetRuntimeData()->GetProductDirectorySet();
    dir->LoadProductInfo();
    SMD5 md5;
    md5.FromString(QString::fromStdString(settingstest::Md5sum(file)));
    CProduct* product = dir->FindProductFromGuid(md5);
    ASSERT_NE(product, nullptr);
    product->SetMulti(false);
    CTile t;
    t.SetType(md5);
    EXPECT_FALSE(t.IsMultiRcvTile());
    EXPECT_TRUE(t.IsMultiRcvsOrdered());

    CTile cards;
    cards.SetBeMultiRcvsTile(true);
    cards.SetMultiRcvsSize(QSize(2, 1));
    cards.SetSelected(true, 3, 0xFFFF);
    EXPECT_TRUE(cards.IsRcvSelected(0));
    EXPECT_TRUE(cards.IsRcvSelected(1));
    cards.SetSelected(false, 3, 0xFFFF);
    EXPECT_FALSE(cards.IsRcvSelected(1));
    EXPECT_FALSE(cards.IsSelected(3));

    SRotateParam r;
    r.m_LeftTop = CPointD(100, 100);
    r.m_Center = CPointD(150, 150);
    cards.SetTileRotateParam(&r);
    cards.Offset(5, -7);
    EXPECT_EQ(cards.GetTileRotateParam()->m_LeftTop, CPointD(105, 93));
    EXPECT_EQ(cards.GetTileRotateParam()->m_Center, CPointD(155, 143));
}

TEST_F(TileWithLibrary, RotatedBoundAndCentreFollowTheSwitch) {
    CTile t;
    t.SetX(10);
    t.SetY(20);
    t.SetWidth(5);
    t.SetHeight(7);
    EXPECT_EQ(t.GetCenter(), QPoint(12, 23));
    EXPECT_EQ(t.GetBound(), QRect(10, 20, 5, 7));

    SRotateParam r;
    r.m_LeftTop = CPointD(100, 100);
    r.m_Width = 200;
    r.m_Height = 100;
    r.m_Angle = 90;
    r.m_bValid = true;
    t.SetTileRotateParam(&r);
    CPointD corners[4];
    t.GetRotateArea(corners);  // rotated corners whatever the switch
    EXPECT_EQ(corners[1].x(), 100);
    EXPECT_EQ(corners[1].y(), -100);
    EXPECT_EQ(t.GetBound(), QRect(10, 20, 5, 7));  // switch off: unrotated
    GetConfigData()->SetEnableRotate(true);
    ASSERT_TRUE(t.IsTileRotated());
    EXPECT_EQ(t.GetBound(), QRect(100, -100, 100, 200));
    EXPECT_EQ(t.GetCenter(), QPoint(150, 0));
}

TEST(TileRotation, ValidityAndEquality) {
    CTile t;
    SRotateParam r;
    r.m_Angle = 30;
    t.SetTileRotateParam(&r);
    EXPECT_TRUE(t.GetTileRotateParam()->m_bValid);
    r.m_Angle = -30;
    t.SetTileRotateParam(&r);
    EXPECT_FALSE(t.GetTileRotateParam()->m_bValid);

    CTile a, b;
    a.GetTileRotateParam()->m_Angle = 10;
    b.GetTileRotateParam()->m_Angle = 10.3;
    EXPECT_TRUE(a == b);
    b.GetTileRotateParam()->m_Angle = 10.5;
    EXPECT_TRUE(a != b);
    b.GetTileRotateParam()->m_Angle = 10;
    b.SetTileShowColor(Qt::red);
    b.SetRcvSelected(0, true);
    b.SetTileGamutStatus(3);
    EXPECT_TRUE(a == b);  // display state is not compared
    b.GetMultiRcvsLine()[9] = 1;
    EXPECT_FALSE(a == b);
}

// Each member the comparison names makes two tiles differ, and a copy and an
// assignment carry it; each of the seven doubles of the rotation record is
// equal within 0.49 either way.
TEST(TileCopy, EveryComparedMemberDiffersAndIsCopied) {
    const struct {
        const char* what;
        std::function<void(CTile&)> change;
    } cases[] = {
        {"sender", [](CTile& t) { t.SetSenderId(QUuid::createUuid()); }},
        {"port", [](CTile& t) { t.SetPortIndex(3); }},
        {"type",
         [](CTile& t) {
             SMD5 c;
             for (int i = 0; i < 32; ++i) c.Md5[i] = 'c';
             t.SetType(c);
             t.SetMultiRcvsOrdered(true);
         }},
        {"group", [](CTile& t) { t.SetGroupId(QUuid::createUuid()); }},
        {"selection", [](CTile& t) { t.SetSelected(true, enCalibrationDlg, -1); }},
        {"x", [](CTile& t) { t.SetX(5); }},
        {"y", [](CTile& t) { t.SetY(5); }},
        {"width", [](CTile& t) { t.SetWidth(5); }},
        {"height", [](CTile& t) { t.SetHeight(5); }},
        {"connection", [](CTile& t) { t.SetConnectionIndex(-2, nullptr); }},
        {"multi-card", [](CTile& t) { t.SetBeMultiRcvsTile(true); }},
        {"fixed line",
         [](CTile& t) {
             t.SetBeMultiRcvsTile(true);
             t.SetBeMultiFixedLine(true);
         }},
        {"grid", [](CTile& t) { t.SetMultiRcvsSize(QSize(2, 1)); }},
        {"first card", [](CTile& t) { t.SetBeginRcvCnnt(4); }},
        {"order", [](CTile& t) { t.SetMultiRcvsOrdered(false); }},
        {"visible", [](CTile& t) { t.SetTileVisible(false); }},
        {"marked card", [](CTile& t) { t.SetMultiRcvDemarcateIndex(1); }},
        {"line", [](CTile& t) { t.GetMultiRcvsLine()[0] = 1; }},
        {"rotation shown", [](CTile& t) { t.GetTileRotateParam()->m_bShowCenter = true; }},
        {"rotation valid", [](CTile& t) { t.GetTileRotateParam()->m_bValid = true; }},
        {"centre x", [](CTile& t) { t.GetTileRotateParam()->m_Center.setX(-99.5); }},
        {"centre y", [](CTile& t) { t.GetTileRotateParam()->m_Center.setY(-100.5); }},
        {"left-top x", [](CTile& t) { t.GetTileRotateParam()->m_LeftTop.setX(-99.5); }},
        {"left-top y", [](CTile& t) { t.GetTileRotateParam()->m_LeftTop.setY(-100.5); }},
        {"angle", [](CTile& t) { t.GetTileRotateParam()->m_Angle = -0.5; }},
        {"rotated width", [](CTile& t) { t.GetTileRotateParam()->m_Width = 0.5; }},
        {"rotated height", [](CTile& t) { t.GetTileRotateParam()->m_Height = 0.5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CTile plain;
        CTile changed;
        c.change(changed);
        EXPECT_FALSE(plain == changed);
        EXPECT_TRUE(plain != changed);
        EXPECT_FALSE(changed == plain);
        const CTile copy(changed);
        EXPECT_TRUE(copy == changed);
        CTile assigned;
        assigned = changed;
        EXPECT_TRUE(assigned == changed);
    }
    // 0.48 off in every double of the record is still equal.
    CTile a, b;
    SRotateParam* r = b.GetTileRotateParam();
    r->m_Center = CPointD(-100 + 0.48, -100 - 0.48);
    r->m_LeftTop = CPointD(-100 - 0.48, -100 + 0.48);
    r->m_Angle = 0.48;
    r->m_Width = 0.48;
    r->m_Height = 0.48;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b == a);
}

TEST(TileCopy, DisplayStateIsNotCopied) {
    CTile src;
    src.SetX(7);
    src.SetMultiRcvsSize(QSize(2, 1));
    src.SetSelected(true, enLayoutDesignDlg, -1);
    src.SetTileShowColor(Qt::green);
    src.SetTileGamutStatus(5);
    src.GetTileRotateParam()->m_Angle = 45;
    CTile copy(src);
    EXPECT_EQ(copy.GetX(), 7);
    EXPECT_TRUE(copy.IsSelected(enLayoutDesignDlg));
    EXPECT_FALSE(copy.IsRcvSelected(0));
    EXPECT_FALSE(copy.GetTileShowColor().isValid());
    EXPECT_EQ(copy.GetTileGamutStatus(), 0);
    EXPECT_NE(copy.GetTileRotateParam(), src.GetTileRotateParam());
    EXPECT_EQ(copy.GetTileRotateParam()->m_Angle, 45);

    CTile target;
    target.SetTileShowColor(Qt::blue);
    target.SetRcvSelected(0, false);
    target = src;
    EXPECT_EQ(target.GetTileShowColor(), QColor(Qt::blue));  // keeps its own
    EXPECT_EQ(target.GetX(), 7);
    target = target;
    EXPECT_EQ(target.GetX(), 7);
    EXPECT_EQ(CTile().GetTileShowColor(), QColor(160, 163, 173, 200));
}

TEST(TileNumbering, FirstCardNumberFollowsThePredecessor) {
    CTileSet set;
    CTile prev;
    prev.SetMultiRcvsSize(QSize(2, 2));
    prev.SetConnectionIndex(2, &set);
    prev.SetBeginRcvCnnt(5);
    set.AddTile(&prev);

    CTile t;
    t.SetConnectionIndex(0, &set);
    EXPECT_EQ(t.GetBeginRcvCnnt(), 0);
    t.SetConnectionIndex(3, &set);
    EXPECT_EQ(t.GetBeginRcvCnnt(), 9);
    t.SetConnectionIndex(7, &set);  // no tile numbered 6: keeps its value
    EXPECT_EQ(t.GetBeginRcvCnnt(), 9);
    t.SetConnectionIndex(-1, &set);
    EXPECT_EQ(t.GetBeginRcvCnnt(), 9);
    EXPECT_FALSE(t.HasSetConnectIndex());
}

TEST_F(TileWithLibrary, NumberingWithoutSetUsesThePortOfTheProject) {
    CSender* s = OneSender();
    CTile* a = PlaceTile(s, 2, 0, 0, 10, 10);
    CTile* b = PlaceTile(s, 2, 10, 0, 10, 10);
    a->SetMultiRcvsSize(QSize(3, 1));
    a->SetConnectionIndex(0, nullptr);
    b->SetConnectionIndex(1, nullptr);
    EXPECT_EQ(b->GetBeginRcvCnnt(), 3);
    CTile orphan;  // no sender: the first-card number stays
    orphan.SetConnectionIndex(1, nullptr);
    EXPECT_EQ(orphan.GetBeginRcvCnnt(), -1);
}

TEST_F(TileWithLibrary, TypeTakesFlagsFromTheProductDirectory) {
    AddProduct(Md5('a'), true, true);
    CTile t;
    t.SetType(Md5('a'));
    EXPECT_TRUE(t.IsMultiRcvTile());
    EXPECT_TRUE(t.IsMultiRcvsOrdered());
    t.SetType(MD5_NULL);
    EXPECT_FALSE(t.IsMultiRcvTile());
    EXPECT_FALSE(t.IsMultiRcvsOrdered());
    t.SetType(MD5_CUSTOM);
    EXPECT_FALSE(t.IsMultiRcvTile());
    EXPECT_TRUE(t.GetType() == MD5_CUSTOM);
}

TEST(TileRotation, RotationHandle) {
    // Rectangle (0,100)-(200,200), centre (100,150), no turn: the handle sits
    // 20 canvas pixels above the top edge at the centre's x (scale 1).
    SRotateParam r;
    r.m_Center = CPointD(100, 150);
    r.m_LeftTop = CPointD(0, 100);
    r.m_Width = 200;
    r.m_Height = 100;
    const QPointF p = GetRotatePoint(&r, 0, 1);
    EXPECT_DOUBLE_EQ(p.x(), 100);
    EXPECT_DOUBLE_EQ(p.y(), 80);
    const QPointF zoomed = GetRotatePoint(&r, 0, 2);
    EXPECT_DOUBLE_EQ(zoomed.y(), 90);
    // Turned by 90 about the centre, the first edge runs from (50, 250) to
    // (50, 50); the handle lies 20 pixels outside it, level with the centre.
    const QPointF turned = GetRotatePoint(&r, 90, 1);
    EXPECT_NEAR(turned.x(), 30, 1e-9);
    EXPECT_NEAR(turned.y(), 150, 1e-9);
    EXPECT_EQ(GetRotatePoint(nullptr, 0, 1), QPointF(0, 0));

    // A slanted first edge: a 100 x 100 square turned by 45 about its centre
    // has P0 = (50 - a, 50), P1 = (50, 50 - a) with a = 100 cos 45; the foot on
    // P0P1 is (50 - a/2, 50 - a/2) and the handle lies 20 further out on the
    // line y = x, at 50 - a/2 - 10 sqrt 2 = 0.5025253 in both coordinates.
    struct Slant {
        CPointD leftTop, centre;
        double x, y;
    } slants[] = {
        {{0, 0}, {50, 50}, 0.5025253170, 0.5025253170},
        // Shifted one left and 20 down: the handle (-0.4975, 20.5025) has a
        // negative x and is moved along the line from the centre to x = 0.
        {{-1, 20}, {49, 70}, 0, 21},
    };
    for (const Slant& c : slants) {
        SRotateParam sq;
        sq.m_LeftTop = c.leftTop;
        sq.m_Center = c.centre;
        sq.m_Width = 100;
        sq.m_Height = 100;
        const QPointF h = GetRotatePoint(&sq, 45, 1);
        EXPECT_NEAR(h.x(), c.x, 1e-6) << c.leftTop.x();
        EXPECT_NEAR(h.y(), c.y, 1e-6) << c.leftTop.x();
    }
}

}  // namespace

namespace {

// Handles worked from the rules: a centre beyond the first edge takes the
// handle from the centre itself (k = 2), a centre beyond the far edge from
// the first edge (k = 3), a rectangle of no height has none, and a handle
// above the canvas is brought down to y = 0 along the line from the centre.
TEST(TileRotation, RotationHandleOfOutsideCentresAndAtTheTop) {
    struct SCase {
        const char* what;
        CPointD centre, leftTop;
        double width, height, angle, scale;
        double x, y;
    } cases[] = {
        {"centre 200 above, level", {100, 300}, {0, 500}, 200, 100, 0, 1, 100, 280},
        {"centre 200 above, zoomed", {100, 300}, {0, 500}, 200, 100, 0, 2, 100, 290},
        {"centre 200 below", {100, 400}, {0, 100}, 200, 100, 0, 1, 100, 80},
        {"centre above, turned 45",
         {300, 300},
         {200, 500},
         100,
         100,
         45,
         1,
         285.8578643762334,
         285.8578643763056},
        // d23 equals the height within 0.49: the centre itself is the base.
        {"centre on the first edge", {100, 100}, {0, 100}, 200, 100, 0, 1, 100, 80},
        {"no height", {100, 150}, {0, 150}, 200, 0, 0, 1, 0, 0},
        {"above the canvas, turned 30", {100, 5}, {50, -45}, 100, 100, 30, 1, 97.11324865404053, 0},
    };
    for (const SCase& c : cases) {
        SRotateParam r;
        r.m_Center = c.centre;
        r.m_LeftTop = c.leftTop;
        r.m_Width = c.width;
        r.m_Height = c.height;
        const QPointF h = GetRotatePoint(&r, c.angle, c.scale);
        EXPECT_NEAR(h.x(), c.x, 1e-6) << c.what;
        EXPECT_NEAR(h.y(), c.y, 1e-6) << c.what;
    }
}

// The first edge counts as level while its ends differ by less than 0.49 in
// y. The rectangle (0, 100), 200 x 100, is turned about its corner so that
// the far end of that edge rises by 0.45 (level: the handle is 20 above the
// edge at the centre's x) or by 0.6 (slanted: the handle lies on the
// perpendicular through the centre). Values from a python3 reading of the
// rules.
TEST(TileRotation, RotationHandleOfANearlyLevelEdge) {
    const struct {
        double cornerAngle, x, y;
    } cases[] = {
        {0.12891561267713944, 100, 80},
        {0.17188759637129902, 99.7891006749737, 79.70054134116072},
    };
    for (const auto& c : cases) {
        SRotateParam r;
        r.m_Center = CPointD(100, 150);
        r.m_LeftTop = CPointD(0, 100);
        r.m_Width = 200;
        r.m_Height = 100;
        r.m_Angle = c.cornerAngle;
        const QPointF h = GetRotatePoint(&r, 0, 1);
        EXPECT_NEAR(h.x(), c.x, 1e-9) << c.cornerAngle;
        EXPECT_NEAR(h.y(), c.y, 1e-9) << c.cornerAngle;
    }
}
}  // namespace
