// The multi-processor view: one tile per processor with cabinets, the name's
// point size, the painted pixels, and the zoom limits of Ctrl with the wheel.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>

#include <QScrollBar>
#include "BlendlineFixture.h"
#include "BlendlineProcessorsView.h"
#include "BlendlineTreeDlg.h"
#include "ProcessorTileItem.h"
#include "ProcessorTreeWidget.h"

namespace blendlinetest {
namespace {

// Puts the tree dialog and the multi-processor view under one parent widget and checks the tiles,
// their painting and the reaction to mouse and wheel. Data flows from the project through the tree
// to the view, so the tests refresh the tree first and the view second, and then read the tiles
// from the scene. Input events go straight to the viewport and are handled before the call
// returns. Their effect is read from the view's transform, the runtime's operation type and the
// refresh masks recorded by host.
class ProcessorsViewTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        parent->resize(800, 600);
        tree = new CBlendlineTreeDlg(parent.get());
        view = new CBlendlineProcessorsView(parent.get());
        view->resize(640, 480);
        Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    }
    void TearDown() override {
        // Deletes the tree and the view with their parent while the base fixture is still up; its
        // own tear-down has to come last.
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    // The scene lists its items topmost first, so prepending gives them bottom-up, which for tiles
    // of equal z value is the order they were added. Items of other kinds are left out.
    QList<CProcessorTileItem*> Items() {
        QList<CProcessorTileItem*> out;
        for (QGraphicsItem* i : view->GetScene()->items())
            if (auto* t = dynamic_cast<CProcessorTileItem*>(i)) out.prepend(t);
        return out;
    }
    // delta is in eighths of a degree, so 120 is one notch of a common wheel. The pixel delta
    // stays empty, which leaves the view only the angle to go by.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(320, 240);
        QWheelEvent event(at, view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }

    std::unique_ptr<QWidget> parent;
    // Both are owned by parent and dangle once it is reset.
    CBlendlineTreeDlg* tree = nullptr;
    CBlendlineProcessorsView* view = nullptr;
};

TEST_F(ProcessorsViewTest, OneTilePerProcessorWithCabinets) {
    CSender* a = AddSender();
    AddSender();  // no cabinets
    CSender* c = AddSender();
    AddTile(a, 0, 0, 0, 30, 20);
    AddTile(c, 1, 100, 50, 960, 540);
    AddTile(c, 1, 1060, 50, 960, 540);
    c->SetOffset(QSize(2000, 0));
    // The node has to be remembered before the tree refreshes, and the tree refreshed before the
    // view builds its tiles.
    RememberNode(EnAllProcessorNode);
    tree->RefreshWindow();  // the root: all processors
    view->RefreshWindow();
    const QList<CProcessorTileItem*> items = Items();
    ASSERT_EQ(items.size(), 2);
    QList<QString> names;
    for (CProcessorTileItem* t : items) names << t->GetName();
    EXPECT_TRUE(names.contains("Processor 1"));
    // The number follows the processor's place in the project, not the tile's: the third keeps its
    // 3 although the second has no tile.
    EXPECT_TRUE(names.contains("Processor 3"));
    for (CProcessorTileItem* t : items) {
        EXPECT_EQ(t->zValue(), 200);
        if (t->GetSender() == a) {
            EXPECT_EQ(t->pos(), QPointF(0, 0));
            EXPECT_EQ(t->rect(), QRectF(0, 0, 30, 20));
            EXPECT_EQ(t->NamePointSize(), 30);
        } else {
            // Bound (100, 50)-(2019, 589) moved by the offset of 2000.
            EXPECT_EQ(t->pos(), QPointF(2100, 50));
            // QRect corners are inclusive, so the width is 2019 - 100 + 1 = 1920 and the height
            // 589 - 50 + 1 = 540.
            EXPECT_EQ(t->rect(), QRectF(0, 0, 1920, 540));
            EXPECT_EQ(t->NamePointSize(), 40);
        }
    }
}

// The scene spans 131072 by 16384 on a dark grey; a new item has no
// processor and no name yet.
TEST_F(ProcessorsViewTest, ASceneOfTheWholeScreenAndAnEmptyItem) {
    ASSERT_NE(view->scene(), nullptr);
    EXPECT_EQ(view->scene()->sceneRect(), QRectF(0, 0, 131072, 16384));
    EXPECT_EQ(view->scene()->backgroundBrush().color(), QColor(17, 17, 17));
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    CProcessorTileItem item;
    EXPECT_EQ(item.GetSender(), nullptr);
    EXPECT_TRUE(item.GetName().isEmpty());
    // The top left corner becomes the item's position and the rectangle itself starts at 0, 0.
    // With inclusive corners the size is 39 - 10 + 1 = 30 by 29 - 20 + 1 = 10.
    item.SetRect(QRect(QPoint(10, 20), QPoint(39, 29)));
    EXPECT_EQ(item.pos(), QPointF(10, 20));
    EXPECT_EQ(item.rect(), QRectF(0, 0, 30, 10));
}

TEST_F(ProcessorsViewTest, PaintsCabinetsOutlineAndElidedName) {
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 200, 100);
    AddTile(s, 0, 200, 0, 200, 100);
    tree->RefreshWindow();
    view->RefreshWindow();
    ASSERT_EQ(Items().size(), 1);
    CProcessorTileItem* item = Items().first();
    // Set after the refresh, which gives the tile the processor's own name.
    item->SetName("A processor name far wider than its tile");
    QImage image(400, 100, QImage::Format_ARGB32);
    // paint() is called directly, so the scene does not draw its background; the translucent
    // cabinet fill needs this colour beneath it to give the values below.
    image.fill(QColor(17, 17, 17));
    {
        // The painter has its own block so that it has finished with the image before the pixels
        // are read.
        QPainter painter(&image);
        item->paint(&painter, nullptr, nullptr);
    }
    // Cabinet fill rgb(170,170,180) at alpha 200 over rgb(17,17,17):
    // 17 + 153 x 200 / 255 = 137, 17 + 163 x 200 / 255 = 144.8.
    const QColor fill = image.pixelColor(5, 92);
    // The tolerance of 1 leaves room for rounding in the blending.
    EXPECT_NEAR(fill.red(), 137, 1);
    EXPECT_NEAR(fill.green(), 137, 1);
    EXPECT_NEAR(fill.blue(), 145, 1);
    // The outline of width 2 on the item's edge.
    EXPECT_EQ(image.pixelColor(150, 0), QColor(60, 120, 170));
    EXPECT_EQ(item->toolTip(), "A processor name far wider than its tile");
}

TEST_F(ProcessorsViewTest, CtrlWheelStopsAtTheZoomLimits) {
    struct SCase {
        const char* name;
        double from;
        int delta;
        double to;
        bool refreshed;
    };
    // One notch scales by 1.2, and the limit is tested before the step, not applied to its result:
    // 9 x 1.2 = 10.8 goes past 10, while a view already at 10 stays. Downwards 0.12 / 1.2 = 0.1,
    // where the next notch is ignored.
    const SCase cases[] = {
        {"in below the top", 9.0, 120, 10.8, true},
        {"in at the top", 10.0, 120, 10.0, false},
        {"out above the bottom", 0.12, -120, 0.1, true},
        {"out at the bottom", 0.1, -120, 0.1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->setTransform(QTransform::fromScale(c.from, c.from));
        // Setting the transform can move the scroll bars, so their requests are dropped before the
        // wheel event.
        host.refreshes.clear();
        Wheel(c.delta, Qt::ControlModifier);
        EXPECT_NEAR(view->transform().m11(), c.to, 1e-6);
        if (c.refreshed) {
            // The scale, then the tool bar (the moved scroll bars ask for the
            // scale on their own too).
            ASSERT_GE(host.refreshes.size(), 2);
            // Read from the end of the list, because the scroll bars' requests can stand before
            // these two.
            EXPECT_EQ(host.refreshes.last().mask, 0x1000u);
            EXPECT_EQ(host.refreshes[host.refreshes.size() - 2].mask, 0x8000u);
        } else
            EXPECT_TRUE(host.refreshes.isEmpty());
    }
}

TEST_F(ProcessorsViewTest, RightPressInViewMoveOnlyEndsIt) {
    Runtime().SetSpecialOpType(eSot_ViewMove);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &press);
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(view->dragMode(), QGraphicsView::RubberBandDrag);
    // The exact list shows that the press asks for the tool bar once and for nothing else.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x1000});
}

}  // namespace
}  // namespace blendlinetest
