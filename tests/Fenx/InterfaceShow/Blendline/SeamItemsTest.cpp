// The cabinet and seam-line items of the seam view, painted into images and
// clicked through their scene.
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include "BlendlineFixture.h"
#include "BlendlineTileItem.h"
#include "SeamLineItem.h"

namespace blendlinetest {
namespace {

// Checks the two items on their own, without a view: they are painted into transparent images
// whose pixels are compared, and the cabinet item also gets mouse releases through a scene.
// Colours, grid and handles depend on the fixture's shared state, Data() and cali, as well as on
// the item. Several tests therefore change that state between two paints of the same item and
// expect the next image to follow.
class SeamItemsTest : public CBlendlineFixture {
protected:
    // Calls paint() directly, so the image shows item coordinates: a cabinet placed at (10, 20)
    // still paints from (0, 0). The style option and widget are null, so an item's paint() must
    // not rely on them.
    template <class T>
    QImage Paint(T& item, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(&painter, nullptr, nullptr);
        return image;
    }
    // One step of tolerance per channel absorbs the rounding when a translucent colour is blended
    // into the image and read back.
    static void ExpectColour(const QColor& got, const QColor& want) {
        EXPECT_NEAR(got.red(), want.red(), 1);
        EXPECT_NEAR(got.green(), want.green(), 1);
        EXPECT_NEAR(got.blue(), want.blue(), 1);
        EXPECT_NEAR(got.alpha(), want.alpha(), 1);
    }
    // Whether a column of the image differs from another away from the edges.
    static bool ColumnsDiffer(const QImage& image, int a, int b) {
        // Leaves out the outlines at top and bottom: of 130 rows it compares 2 to 121, short of
        // the cabinet edge at 128.
        for (int y = 2; y < image.height() - 8; ++y)
            if (image.pixel(a, y) != image.pixel(b, y)) return true;
        return false;
    }
    // The same for two rows, left of a given column.
    static bool RowsDiffer(const QImage& image, int a, int b, int until) {
        for (int x = 2; x < until; ++x)
            if (image.pixel(x, a) != image.pixel(x, b)) return true;
        return false;
    }
};

TEST_F(SeamItemsTest, CabinetFillFollowsSelectionAndPicking) {
    CBlendlineTileItem item;
    EXPECT_EQ(item.type(), 65537);
    // QRect corners are inclusive: 109 - 10 + 1 = 100 wide and 69 - 20 + 1 = 50 high. The top left
    // becomes the item's position, and its own rect starts at zero.
    item.SetTileRect(QRect(QPoint(10, 20), QPoint(109, 69)));
    EXPECT_EQ(item.pos(), QPointF(10, 20));
    EXPECT_EQ(item.rect(), QRectF(0, 0, 100, 50));
    ExpectColour(Paint(item, QSize(120, 60)).pixelColor(50, 25), QColor(160, 163, 173, 200));
    // Selected in seam picking: still grey.
    item.setSelected(true);
    QGraphicsScene scene;
    scene.addItem(&item);
    item.setSelected(true);
    ExpectColour(Paint(item, QSize(120, 60)).pixelColor(50, 25), QColor(160, 163, 173, 200));
    // Selected in cabinet picking: blue inside, a purple outline.
    Data().SetSelectByReceiver(true);
    const QImage picked = Paint(item, QSize(120, 60));
    ExpectColour(picked.pixelColor(50, 25), QColor(100, 100, 200, 200));
    // The outline's four lines at x 0 and 100, y 0 and 50.
    for (const QPoint& p : {QPoint(50, 0), QPoint(50, 50), QPoint(0, 25), QPoint(100, 25)})
        EXPECT_EQ(picked.pixelColor(p).rgb(), QColor(180, 10, 190).rgb()) << p.x() << "," << p.y();
    // The scene is declared after the item and so destroyed first, and a scene deletes the items
    // it still holds. Taking the item out keeps it from deleting an object on the stack.
    scene.removeItem(&item);
}

TEST_F(SeamItemsTest, ModuleGridOnlyForWholeMultiples) {
    cali.moduleMode = true;
    cali.moduleSize = QSize(64, 64);
    CBlendlineTileItem whole;
    whole.SetTileRect(QRect(0, 0, 128, 128));
    const QImage grid = Paint(whole, QSize(130, 130));
    EXPECT_TRUE(ColumnsDiffer(grid, 64, 32));
    EXPECT_TRUE(RowsDiffer(grid, 64, 32, 122));
    CBlendlineTileItem odd;
    odd.SetTileRect(QRect(0, 0, 100, 128));
    const QImage none = Paint(odd, QSize(130, 130));
    // The width 100 is no multiple of 64, though the height 128 is: one side that does not fit
    // drops the grid in both directions.
    EXPECT_FALSE(ColumnsDiffer(none, 64, 32));
    EXPECT_FALSE(RowsDiffer(none, 64, 32, 96));  // its edge is at 100
    // Cabinet picking draws no grid either.
    Data().SetSelectByReceiver(true);
    EXPECT_FALSE(ColumnsDiffer(Paint(whole, QSize(130, 130)), 64, 32));
}

TEST_F(SeamItemsTest, CtrlTogglesButCtrlShiftSelects) {
    CSender* s = AddSender();
    CTile* tile = AddTile(s, 0, 0, 0, 64, 64);
    QGraphicsScene scene;
    auto* item = new CBlendlineTileItem;
    item->SetTileRect(QRect(0, 0, 64, 64));
    item->SetTile(tile);
    scene.addItem(item);
    auto release = [&](Qt::KeyboardModifiers modifiers) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
        event.setButton(Qt::LeftButton);
        event.setModifiers(modifiers);
        scene.sendEvent(item, &event);
    };
    // Only the left button picks.
    QGraphicsSceneMouseEvent right(QEvent::GraphicsSceneMouseRelease);
    right.setButton(Qt::RightButton);
    scene.sendEvent(item, &right);
    EXPECT_FALSE(item->isSelected());
    release(Qt::NoModifier);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->zValue(), 300);
    EXPECT_TRUE(tile->IsSelected(enBlendlineDlg));
    // The item is selected already, so staying selected tells this apart from the toggle that Ctrl
    // alone does.
    release(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(item->isSelected());
    release(Qt::ControlModifier);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->zValue(), 200);
    EXPECT_FALSE(tile->IsSelected(enBlendlineDlg));
}

TEST_F(SeamItemsTest, SectionHandlesMarkTheActiveEnd) {
    CSeamLineItem item;
    EXPECT_EQ(item.type(), 65542);
    item.setLine(20, 20, 80, 20);
    EXPECT_EQ(item.boundingRect(),
              item.QGraphicsLineItem::boundingRect().adjusted(-10, -10, 10, 10));
    QImage plain = Paint(item, QSize(100, 40));
    EXPECT_EQ(plain.pixelColor(50, 20).rgb(), QColor(250, 0, 0).rgb());
    EXPECT_EQ(plain.pixelColor(23, 23).alpha(), 0);
    int red = 0;  // the pen is two pixels wide
    for (int y = 0; y < 40; ++y) red += plain.pixelColor(50, y).rgb() == QColor(250, 0, 0).rgb();
    EXPECT_EQ(red, 2);
    item.SetShowHandles(true);
    QImage start = Paint(item, QSize(100, 40));
    // (17, 23) is three pixels left of and below the start (20, 20), off the two-pixel line, so
    // its colour comes from the handle. (83, 23) does the same for the end (80, 20).
    EXPECT_EQ(start.pixelColor(17, 23).rgb(), QColor(0, 255, 0).rgb());
    EXPECT_EQ(start.pixelColor(83, 23).rgb(), QColor(255, 255, 255).rgb());
    Data().SetSectionStartActive(false);
    QImage end = Paint(item, QSize(100, 40));
    EXPECT_EQ(end.pixelColor(17, 23).rgb(), QColor(255, 255, 255).rgb());
    EXPECT_EQ(end.pixelColor(83, 23).rgb(), QColor(0, 255, 0).rgb());
}

}  // namespace
}  // namespace blendlinetest
