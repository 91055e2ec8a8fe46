// The receiving-card grid: one item per card at its canvas place, coloured
// by its state; zoom with Ctrl and the wheel, fitting, the view-move mode,
// and refreshes that keep zoom and scroll unless the cards changed.
#include <QScrollBar>
#include <QTest>

#include "DesignBackground.h"
#include "ReceiverRectItem.h"
#include "ReceiverWidget.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

class ReceiverWidget : public CViewsFixture {
protected:
    void SetUp() override {
        CViewsFixture::SetUp();
        s = AddSender(2);
        PlaceCard(s, 0, 0, 0, 0, 200, 100);
        PlaceCard(s, 0, 1, 200, 0, 200, 100);
        PlaceCard(s, 1, 0, 0, 100, 200, 100);
        view = new CReceiverWidget(parent.get());
        view->setGeometry(0, 0, 600, 400);
        parent->show();
        QCoreApplication::processEvents();
        host.refreshes.clear();
    }
    void SetScale(double k) {
        view->resetTransform();
        view->scale(k, k);
    }
    double Scale() const { return view->transform().m11(); }
    CReceiverRectItem* Item(int port, int card) {
        return CModuleDataMonitoring::m_instance->GetPortRcvItem(port, card);
    }
    QColor Pixel(int port, int card) {
        QCoreApplication::processEvents();
        const QImage img = view->viewport()->grab().toImage();
        CReceiverRectItem* item = Item(port, card);
        const QPointF c =
            item->pos() + QPointF(item->rect().width() / 4, item->rect().height() / 4);
        return QColor(img.pixel(view->mapFromScene(c)));
    }
    CSender* s = nullptr;
    CReceiverWidget* view = nullptr;
};

TEST_F(ReceiverWidget, FontSizeFollowsTheLongestLine) {
    struct {
        double width;
        int longest, px;
    } cases[] = {
        {200, 5, 19}, {200, 20, 13}, {200, 7, 19}, {200, 8, 17}, {200, 11, 13}, {110, 1, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CReceiverRectItem::FontPixelSize(c.width, c.longest), c.px)
            << c.width << " " << c.longest;
}

TEST_F(ReceiverWidget, ItemsSitAtTheirCardsAndCarryTheirStates) {
    monitor.monitoring = true;
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(Address(0), 0, 1, 2);
    w.SetSenderPortRcvWarning(Address(0), 1, 0, 1);
    SetWarnings(w);
    CMonitorRcvShowData texts;
    texts.SetRcvShowStr(ert_Receiver, 0, 0, 0, "38.5");
    GetMonitorData()->SetRcvShowData(texts);
    view->RefreshWindow(0);
    ASSERT_NE(Item(0, 0), nullptr);
    ASSERT_NE(Item(1, 0), nullptr);
    EXPECT_EQ(view->Scene()->items().size(), 3);
    EXPECT_EQ(Item(0, 1)->pos(), QPointF(200, 0));
    EXPECT_EQ(Item(0, 1)->rect(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(Item(0, 1)->data(CReceiverRectItem::kPort).toInt(), 0);
    EXPECT_EQ(Item(0, 1)->data(CReceiverRectItem::kCard).toInt(), 1);
    EXPECT_EQ(Item(0, 0)->data(CReceiverRectItem::kText).toString(), "38.5");
    EXPECT_EQ(Item(0, 0)->type(), 65537);
    // The rectangle item's own bounds (half the 1-pixel pen out) grown by 1.
    EXPECT_EQ(Item(0, 0)->boundingRect(), QRectF(-1.5, -1.5, 203, 103));

    view->ViewAdpterWnd();
    EXPECT_EQ(Pixel(0, 0), QColor(195, 198, 210)) << "normal";
    EXPECT_EQ(Pixel(0, 1), QColor(203, 55, 57)) << "alarm";
    EXPECT_EQ(Pixel(1, 0), QColor(97, 97, 100)) << "offline";

    monitor.monitoring = false;
    view->RefreshWindow(0);
    EXPECT_EQ(Pixel(0, 1), QColor(195, 198, 210)) << "monitoring stopped";
    EXPECT_EQ(Pixel(1, 0), QColor(195, 198, 210));
}

TEST_F(ReceiverWidget, CtrlWheelZoomsWithinItsBounds) {
    view->RefreshWindow(0);
    struct {
        double from;
        int delta;
        double to;
        QList<uint32_t> masks;
    } cases[] = {
        {2.45, 120, 2.5, {0x9000}},
        {0.15, -120, 0.15, {}},
        {1.0, 120, 1.1, {0x1000}},
        {1.0, -120, 0.9, {0x1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        SetScale(c.from);
        host.refreshes.clear();
        Wheel(view->viewport(), c.delta, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(Scale(), c.to);
        EXPECT_EQ(host.Masks(), c.masks);
    }
    SetScale(2.45);
    Wheel(view->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(view->transformationAnchor(), QGraphicsView::AnchorViewCenter);
    EXPECT_FLOAT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 2.5f);
}

TEST_F(ReceiverWidget, ShiftWheelScrollsAgainstTheDelta) {
    view->RefreshWindow(0);
    SetScale(4.0);
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(300);
    Wheel(view->viewport(), -60, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 540);  // 300 + 60 x 4
    Wheel(view->viewport(), 30, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 420);
    EXPECT_DOUBLE_EQ(Scale(), 4.0);
}

TEST_F(ReceiverWidget, FittingScalesTheCanvasIntoTheWindow) {
    view->RefreshWindow(0);
    host.refreshes.clear();
    view->ViewAdpterWnd();
    // (600 - 100) / 400 against (400 - 100) / 200.
    EXPECT_FLOAT_EQ(float(Scale()), 1.25f);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x1000}));
    EXPECT_FLOAT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 1.25f);
}

TEST_F(ReceiverWidget, UnchangedRefreshKeepsZoomAndScroll) {
    view->RefreshWindow(0);
    SetScale(1.9);
    Wheel(view->viewport(), 120, Qt::ControlModifier);  // 2.0, stored
    view->horizontalScrollBar()->setValue(40);
    const double zoom = Scale();
    QGraphicsScene* scene = view->Scene();
    CReceiverRectItem* item = Item(0, 0);
    monitor.monitoring = true;
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(Address(0), 0, 0, 2);
    SetWarnings(w);
    view->RefreshWindow(0);
    EXPECT_EQ(view->Scene(), scene) << "no rebuild";
    EXPECT_EQ(Item(0, 0), item);
    EXPECT_TRUE(item->data(CReceiverRectItem::kAlarm).toBool()) << "recoloured";
    EXPECT_DOUBLE_EQ(Scale(), zoom);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 40);

    PlaceCard(s, 1, 1, 200, 100, 200, 100);
    view->RefreshWindow(0);
    EXPECT_NE(Item(1, 1), nullptr) << "rebuilt for the new card";
    EXPECT_EQ(view->Scene()->items().size(), 4);
}

TEST_F(ReceiverWidget, NegativeSenderLeavesTheGridAlone) {
    view->RefreshWindow(0);
    QGraphicsScene* scene = view->Scene();
    view->RefreshWindow(-1);
    EXPECT_EQ(view->Scene(), scene);
    EXPECT_EQ(view->Data().m_senderIndex, 0);
}

TEST_F(ReceiverWidget, RightClickLeavesTheViewMoveMode) {
    view->RefreshWindow(0);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(host.refreshes.isEmpty()) << "outside the mode a press does nothing";
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ViewMove);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x1800}));
}

TEST_F(ReceiverWidget, CardCentresGoToTheModuleOnScreen) {
    view->RefreshWindow(0);
    view->ViewAdpterWnd();
    QPoint at;
    ASSERT_TRUE(CModuleDataMonitoring::m_instance->GetPortRcvPos(0, 1, at));
    // The bounding rectangle's centre: the card's centre.
    const QPoint expected = view->viewport()->mapToGlobal(view->mapFromScene(QPointF(300, 50)));
    EXPECT_LE((at - expected).manhattanLength(), 1);
}

// Hovering a card points the path at its port; a matched backup pair of
// an offset-20 model shows the backup port 20 further on.
TEST_F(ReceiverWidget, HoverPointsThePathAtThePort) {
    view->RefreshWindow(0);
    SelectNode(EnProcessorNode, 0, 0);
    Item(1, 0)->HoverMove();
    SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_TRUE(r.bShowLine);
    EXPECT_EQ(r.srcSenderIndex, 0);
    EXPECT_EQ(r.srcPortIndex, 1);
    EXPECT_EQ(r.dstSenderIndex, -1);  // no self-backup for this model
    Item(1, 0)->HoverLeave();
    r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_FALSE(r.bShowLine);
    EXPECT_EQ(r.srcPortIndex, 1) << "the ends stay";

    sender.At(0).type = 44;
    CModuleDataMonitoring::m_instance->SetShowLineInfo(SShowLineInfo());
    Item(0, 0)->HoverMove();
    r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_EQ(r.dstSenderIndex, 0);
    EXPECT_EQ(r.dstPortIndex, 20);
}

}  // namespace
