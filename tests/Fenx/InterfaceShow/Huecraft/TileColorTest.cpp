// Cabinet colours from the original whites, the gamut status of each
// cabinet and how an item paints both.
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include "HuecraftFixture.h"
#include "HuecraftTileItem.h"
#include "HuecraftView.h"
#include "Tile.h"

namespace huecrafttest {
namespace {

// Valid primaries with the given white (L, x, y).
void Record(CFakeColorBrightLogic& b, int port, int rcv, float L, float x, float y,
            float redX = 0.68f) {
    const float v[12] = {200, redX, 0.31f, 600, 0.17f, 0.72f, 60, 0.14f, 0.05f, L, x, y};
    b.AddOriginal(0, port, rcv, v);
}

class TileColor : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        // The demo mode makes the record's sender ID the sender index.
        Project().SetDemoModeEnable(true);
        s = AddSender();
        Runtime().SetAllDisselected(kPage);
        Runtime().SetSenderSelected(kPage, 0);
        view = std::make_unique<CHuecraftView>(nullptr);
    }
    CSender* s = nullptr;
    std::unique_ptr<CHuecraftView> view;
};

// A new cabinet is grey (160, 163, 173, alpha 200) without gamut support; a
// new item has that fill, no cabinet and status -1, is of user type 1 and
// not selectable until bound to a cabinet of status 1 or 2.
TEST(TileItemStart, NewCabinetsAndItemsStartGreyAndUnbound) {
    CTile tile;
    EXPECT_EQ(tile.GetTileGamutStatus(), 0);
    EXPECT_EQ(tile.GetTileShowColor(), QColor(160, 163, 173, 200));
    CHuecraftTileItem item(nullptr);
    EXPECT_EQ(item.GetColor(), QColor(160, 163, 173, 200));
    EXPECT_EQ(item.GetBindTile(), nullptr);
    EXPECT_EQ(item.GetGamutStatus(), -1);
    EXPECT_EQ(item.type(), 65537);
    EXPECT_FALSE(item.flags() & QGraphicsItem::ItemIsSelectable);
    item.SetBindTile(&tile);
    EXPECT_FALSE(item.flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(item.GetGamutStatus(), 0);
    CTile on;
    on.SetTileGamutStatus(2);
    on.SetTileShowColor(QColor(1, 2, 3));
    CHuecraftTileItem bound(nullptr);
    bound.SetBindTile(&on);
    EXPECT_TRUE(bound.flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(bound.GetColor(), QColor(1, 2, 3));
    EXPECT_EQ(bound.GetGamutStatus(), 2);
    bound.SetShowRect(QRect(10, 20, 30, 40));
    EXPECT_EQ(bound.pos(), QPointF(10, 20));
    EXPECT_EQ(bound.rect(), QRectF(0, 0, 30, 40));
}

TEST_F(TileColor, WhitesAreShownRelativeToTheBrightest) {
    CTile* a = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    CTile* b = AddTile(s, 0, QRect(64, 0, 64, 64), 1);
    // D65 whites of 500 and 400: k = 3 * 400 / 500 = 2.4 and the dimmer
    // one is 0.8^2.4 = 0.5853 of full, 255 * 0.5853 = 149.25 in each channel.
    Record(bright, 0, 0, 500, 0.3127f, 0.329f);
    Record(bright, 0, 1, 400, 0.3127f, 0.329f);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(a->GetTileShowColor(), QColor(255, 255, 255));
    EXPECT_EQ(b->GetTileShowColor(), QColor(149, 149, 149));
}

TEST_F(TileColor, OneCabinetIsWhiteAndBrokenPrimariesArePink) {
    CTile* a = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    Record(bright, 0, 0, 500, 0.3127f, 0.329f);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(a->GetTileShowColor(), QColor(255, 255, 255));

    // Red x = 0.85 is no primary; with an all-zero white the cabinet is white.
    qDeleteAll(bright.originals);
    bright.originals.clear();
    CTile* c = AddTile(s, 1, QRect(0, 0, 64, 64), 0);
    CTile* d = AddTile(s, 1, QRect(64, 0, 64, 64), 1);
    Record(bright, 1, 0, 500, 0.3127f, 0.329f, 0.85f);
    Record(bright, 1, 1, 0, 0, 0, 0.85f);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(c->GetTileShowColor(), QColor(197, 131, 131));
    EXPECT_EQ(d->GetTileShowColor(), QColor(255, 255, 255));

    // A cabinet of an unselected sender keeps its colour.
    Runtime().SetAllDisselected(kPage);
    c->SetTileShowColor(QColor(1, 2, 3));
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(c->GetTileShowColor(), QColor(1, 2, 3));
}

// A D65 white of 500 and a white of 400 at (0.30, 0.32): X' = 394.55,
// Z' = 436.16, so Vmin = 394.55, k = 3 * 394.55 / 500 = 2.3673 and the
// second shows 255 * (394.55/500)^k, (400/500)^k, (436.16/500)^k.
TEST_F(TileColor, AWhiteOffD65TintsItsCabinet) {
    CTile* a = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    CTile* b = AddTile(s, 0, QRect(64, 0, 64, 64), 1);
    Record(bright, 0, 0, 500, 0.3127f, 0.329f);
    Record(bright, 0, 1, 400, 0.30f, 0.32f);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(a->GetTileShowColor(), QColor(255, 255, 255));
    EXPECT_EQ(b->GetTileShowColor(), QColor(146, 150, 185));

    // A bluish 400 at (0.28, 0.29) has Z' = 544.60 as the largest value:
    // k = 3 * 400 / 544.60 = 2.2034; the D65 white drops to
    // 255 * (500/544.60)^k = 211 and the blue channel of the other is full.
    qDeleteAll(bright.originals);
    bright.originals.clear();
    Record(bright, 0, 0, 500, 0.3127f, 0.329f);
    Record(bright, 0, 1, 400, 0.28f, 0.29f);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(a->GetTileShowColor(), QColor(211, 211, 211));
    EXPECT_EQ(b->GetTileShowColor(), QColor(134, 129, 255));
}

// Only the selected senders' whites set the range: a brighter white of an
// unselected sender leaves the single selected cabinet white.
TEST_F(TileColor, UnselectedSendersDoNotSetTheRange) {
    CSender* other = AddSender();
    CTile* a = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    CTile* b = AddTile(other, 0, QRect(0, 0, 64, 64), 0);
    b->SetTileShowColor(QColor(1, 2, 3));
    Record(bright, 0, 0, 500, 0.3127f, 0.329f);
    const float v[12] = {200, 0.68f, 0.31f, 600,  0.17f,   0.72f,
                         60,  0.14f, 0.05f, 1000, 0.3127f, 0.329f};
    bright.AddOriginal(1, 0, 0, v);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(a->GetTileShowColor(), QColor(255, 255, 255));
    EXPECT_EQ(b->GetTileShowColor(), QColor(1, 2, 3));
}

// Which primaries count as valid: L above 0, x and y within 0.001..0.8
// inclusive. Valid ones alone show white, the others pink; a white that is
// zero in L and x but not in y is no zero white.
TEST_F(TileColor, PrimaryLimitsAndTheZeroWhite) {
    struct SRow {
        const char* name;
        int index;  // into L, x, y of red, green, blue
        float value;
        float whiteY;
        QColor colour;
    };
    const SRow rows[] = {
        {"red x 0.8", 1, 0.8f, 0.329f, QColor(255, 255, 255)},
        {"green y 0.8", 5, 0.8f, 0.329f, QColor(255, 255, 255)},
        {"blue y 0.001", 8, 0.001f, 0.329f, QColor(255, 255, 255)},
        {"red y 0.85", 2, 0.85f, 0.329f, QColor(197, 131, 131)},
        {"blue x 0.0009", 7, 0.0009f, 0.329f, QColor(197, 131, 131)},
        {"red L 0", 0, 0.0f, 0.329f, QColor(197, 131, 131)},
        {"zero L and x, y 0.3", 2, 0.85f, 0.3f, QColor(197, 131, 131)},
    };
    CTile* t = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    for (const SRow& r : rows) {
        qDeleteAll(bright.originals);
        bright.originals.clear();
        float v[12] = {200, 0.68f, 0.31f, 600, 0.17f,   0.72f,
                       60,  0.14f, 0.05f, 500, 0.3127f, r.whiteY};
        v[r.index] = r.value;
        if (r.whiteY != 0.329f) v[9] = v[10] = 0;
        bright.AddOriginal(0, 0, 0, v);
        t->SetTileShowColor(QColor(1, 2, 3));
        view->UpdateTileColorAndStatus();
        EXPECT_EQ(t->GetTileShowColor(), r.colour) << r.name;
    }
}

// A valid card with an all-zero white shows white; a white beyond the
// spectrum (x + y > 1) gives no colour.
TEST_F(TileColor, ZeroAndImpossibleWhites) {
    CTile* a = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    a->SetTileShowColor(QColor(1, 2, 3));
    Record(bright, 0, 0, 0, 0, 0);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(a->GetTileShowColor(), QColor(255, 255, 255));

    qDeleteAll(bright.originals);
    bright.originals.clear();
    Record(bright, 0, 0, 500, 0.5f, 0.6f);
    view->UpdateTileColorAndStatus();
    EXPECT_FALSE(a->GetTileShowColor().isValid());
}

TEST_F(TileColor, StatusFollowsSupportAndTheEnableByte) {
    CTile* on = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    CTile* off = AddTile(s, 0, QRect(64, 0, 64, 64), 1);
    CTile* none = AddTile(s, 0, QRect(128, 0, 64, 64), 2);
    CTile* noCoef = AddTile(s, 0, QRect(192, 0, 64, 64), 3);
    for (int r = 0; r < 4; ++r) Record(bright, 0, r, 500, 0.3127f, 0.329f);
    bright.AddCoef(0, 0, 0, true);
    bright.AddCoef(0, 0, 1, false);
    bright.AddCoef(0, 0, 2, true);
    receiver.gamut << Key(0, 0, 0) << Key(0, 0, 1) << Key(0, 0, 3);
    noCoef->SetTileGamutStatus(7);
    view->UpdateTileColorAndStatus();
    EXPECT_EQ(on->GetTileGamutStatus(), 1);
    EXPECT_EQ(off->GetTileGamutStatus(), 2);
    EXPECT_EQ(none->GetTileGamutStatus(), 0);
    EXPECT_EQ(noCoef->GetTileGamutStatus(), 7);  // no coefficient record: untouched
}

// A full redraw takes the read-back statuses first: the drawn item of a
// cabinet whose card reports an enabled gamut is selectable.
TEST_F(TileColor, ARedrawTakesTheStatusesBeforeItDraws) {
    CTile* tile = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    Record(bright, 0, 0, 500, 0.3127f, 0.329f);
    bright.AddCoef(0, 0, 0, true);
    receiver.gamut << Key(0, 0, 0);
    ASSERT_EQ(tile->GetTileGamutStatus(), 0);
    view->DrawWholeView();
    EXPECT_EQ(tile->GetTileGamutStatus(), 1);
    const QList<QGraphicsItem*> items = view->GetScene()->items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items[0]->flags() & QGraphicsItem::ItemIsSelectable);
}

// The item painted alone into a picture: its fill, and the mark only once
// the screen information has been read.
TEST_F(TileColor, ItemsPaintTheirFillAndStatusMark) {
    CTile* t = AddTile(s, 0, QRect(0, 0, 100, 100), 0);
    t->SetTileShowColor(QColor(10, 60, 110));
    const struct {
        int status;
        bool info;
        QColor centre;
    } rows[] = {
        {1, false, QColor(10, 60, 110)},
        {1, true, QColor(105, 185, 55)},
        {2, true, QColor(10, 60, 110)},  // an empty ring
        {0, true, QColor()},             // the disable picture
    };
    for (const auto& row : rows) {
        t->SetTileGamutStatus(row.status);
        Runtime().SetGotScreenInfo(row.info);
        QGraphicsScene scene(0, 0, 100, 100);
        auto* item = new CHuecraftTileItem;
        item->SetShowRect(QRect(0, 0, 100, 100));
        item->SetBindTile(t);
        scene.addItem(item);
        EXPECT_EQ(bool(item->flags() & QGraphicsItem::ItemIsSelectable), row.status != 0);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        painter.end();
        EXPECT_EQ(image.pixelColor(50, 5), QColor(10, 60, 110)) << row.status;
        if (row.centre.isValid()) {
            EXPECT_EQ(image.pixelColor(50, 50), row.centre) << row.status << row.info;
        } else {
            EXPECT_NE(image.pixelColor(50, 50), QColor(10, 60, 110)) << row.status;
        }
    }
    // The ring of status 2 lies 20 pixels right of the centre: a black line
    // of one pixel, smoothed over the two pixels it straddles.
    t->SetTileGamutStatus(2);
    Runtime().SetGotScreenInfo(true);
    QGraphicsScene scene(0, 0, 100, 100);
    auto* item = new CHuecraftTileItem;
    item->SetShowRect(QRect(0, 0, 100, 100));
    item->SetBindTile(t);
    scene.addItem(item);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    painter.end();
    const int fill = qGray(QColor(10, 60, 110).rgb());
    const int ring = qGray(image.pixel(69, 50)) + qGray(image.pixel(70, 50));
    EXPECT_LE(ring, fill + 2);
    EXPECT_EQ(image.pixelColor(60, 50), QColor(10, 60, 110));
}

TEST_F(TileColor, SelectingAnItemSelectsItsCabinetAndRefreshesTheSidePanel) {
    CTile* t = AddTile(s, 0, QRect(0, 0, 64, 64), 0);
    t->SetTileGamutStatus(1);
    QGraphicsScene scene;
    auto* item = new CHuecraftTileItem;
    item->SetBindTile(t);
    scene.addItem(item);
    item->setSelected(true);
    EXPECT_TRUE(t->IsSelected(kPage));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x800}));
    item->setSelected(false);
    EXPECT_FALSE(t->IsSelected(kPage));

    // A left release selects; Control alone toggles, Control with Shift
    // selects like a plain release.
    auto release = [&](Qt::KeyboardModifiers m) {
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseRelease);
        e.setButton(Qt::LeftButton);
        e.setModifiers(m);
        scene.sendEvent(item, &e);
    };
    release(Qt::NoModifier);
    EXPECT_TRUE(item->isSelected());
    release(Qt::ControlModifier);
    EXPECT_FALSE(item->isSelected());
    release(Qt::ControlModifier);
    EXPECT_TRUE(item->isSelected());
    release(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(item->isSelected());
}

}  // namespace
}  // namespace huecrafttest
