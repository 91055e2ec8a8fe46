// The receiving-card grid: one item per card at its canvas place, coloured
// by its state; zoom with Ctrl and the wheel, fitting, the view-move mode,
// and refreshes that keep zoom and scroll unless the cards changed.
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "DesignBackground.h"
#include "ReceiverRectItem.h"
#include "ReceiverWidget.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

// Shows sender 0 as a grid of three 200 x 100 cards, a canvas of 400 x 200 in a 600 x 400 view,
// and drives it by refreshes, wheel, mouse and hover. SetUp builds no items, so a test that needs
// them calls RefreshWindow first, after setting its monitoring data. Items are then fetched
// through the CModuleDataMonitoring singleton, which also holds the path that hovering sets. The
// host records the refresh masks the view sends, and the design background keeps the zoom.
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
        // Showing the parent and running the event loop lets the first resize and paint happen
        // now; what they record at the host is then dropped, so mask checks see only what a test
        // causes.
        parent->show();
        QCoreApplication::processEvents();
        host.refreshes.clear();
    }
    void SetScale(double k) {
        // scale() multiplies the current transform, so without the reset a second call would give
        // the product of both factors instead of k.
        view->resetTransform();
        view->scale(k, k);
    }
    double Scale() const { return view->transform().m11(); }
    CReceiverRectItem* Item(int port, int card) {
        return CModuleDataMonitoring::m_instance->GetPortRcvItem(port, card);
    }
    // Reads the colour a quarter of the way into the card, clear of its outline and its centre:
    // for card (0, 0) that is scene point (50, 25). The card must lie inside the visible viewport,
    // or the point falls outside the grabbed image.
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

// At width 200 the size stays 19 up to length 7, drops to 17 at 8 and 13 at 11, and is still 13 at
// 20, so a long line does not shrink it further. At width 110 even a length of 1 gives only 10.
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
    // Card (0, 1) gets the temperature bit and becomes an alarm, card (1, 0) the offline bit, and
    // card (0, 0) no word, which gives the three colours checked below.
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
    // The rectangle starts at the item's own origin and the canvas place is in pos(); putting the
    // place in both would shift the card twice.
    EXPECT_EQ(Item(0, 1)->rect(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(Item(0, 1)->data(CReceiverRectItem::kPort).toInt(), 0);
    EXPECT_EQ(Item(0, 1)->data(CReceiverRectItem::kCard).toInt(), 1);
    EXPECT_EQ(Item(0, 0)->data(CReceiverRectItem::kText).toString(), "38.5");
    // 65537 is QGraphicsItem::UserType + 1, the range Qt leaves to custom items.
    EXPECT_EQ(Item(0, 0)->type(), 65537);
    // The rectangle item's own bounds (half the 1-pixel pen out) grown by 1.
    EXPECT_EQ(Item(0, 0)->boundingRect(), QRectF(-1.5, -1.5, 203, 103));

    // Fitting brings the three cards into the viewport, which Pixel needs.
    view->ViewAdpterWnd();
    EXPECT_EQ(Pixel(0, 0), QColor(195, 198, 210)) << "normal";
    EXPECT_EQ(Pixel(0, 1), QColor(203, 55, 57)) << "alarm";
    EXPECT_EQ(Pixel(1, 0), QColor(97, 97, 100)) << "offline";

    // The warning words stay stored; only the switch changes, and the refresh must still bring
    // both cards back to the normal colour.
    monitor.monitoring = false;
    view->RefreshWindow(0);
    EXPECT_EQ(Pixel(0, 1), QColor(195, 198, 210)) << "monitoring stopped";
    EXPECT_EQ(Pixel(1, 0), QColor(195, 198, 210));
}

// One wheel notch of 120 changes the scale by 0.1. The upper bound clamps, 2.45 + 0.1 giving 2.5,
// but the lower one refuses the step: 0.15 - 0.1 would be 0.05, so the scale stays 0.15 and no
// refresh is sent.
TEST_F(ReceiverWidget, CtrlWheelZoomsWithinItsBounds) {
    view->RefreshWindow(0);
    struct {
        double from;
        int delta;
        double to;
        QList<uint32_t> masks;
    } cases[] = {
        {2.45, 120, 2.5, {0x9000}}, {0.15, -120, 0.15, {}},
        {0.18, -120, 0.18, {}},      // 0.08 is below the limit
        {0.2, -120, 0.1, {0x1000}},  // the limit itself is allowed
        {1.0, 120, 1.1, {0x1000}},  {1.0, -120, 0.9, {0x1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        SetScale(c.from);
        // The host's list keeps growing, so it is emptied before each case to hold the masks of
        // one wheel step.
        host.refreshes.clear();
        Wheel(view->viewport(), c.delta, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(Scale(), c.to);
        EXPECT_EQ(host.Masks(), c.masks);
    }
    SetScale(2.45);
    Wheel(view->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(view->transformationAnchor(), QGraphicsView::AnchorViewCenter);
    // The zoom is also written to the design background, the clamped 2.5 and not the 2.55 asked
    // for.
    EXPECT_FLOAT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 2.5f);
}

TEST_F(ReceiverWidget, ShiftWheelScrollsAgainstTheDelta) {
    view->RefreshWindow(0);
    // At 4.0 the 400 wide canvas takes 1600 pixels in a 600 wide view, which leaves the bar room
    // for the values below.
    SetScale(4.0);
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(300);
    Wheel(view->viewport(), -60, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 540);  // 300 + 60 x 4
    // A positive delta goes the other way: 540 - 30 x 4 = 420.
    Wheel(view->viewport(), 30, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 420);
    EXPECT_DOUBLE_EQ(Scale(), 4.0);
}

TEST_F(ReceiverWidget, FittingScalesTheCanvasIntoTheWindow) {
    view->RefreshWindow(0);
    host.refreshes.clear();
    // The smaller of the two factors wins, 1.25 against 1.5, so the whole canvas fits; 1.5 would
    // make it 600 wide and use up the margin of 100.
    view->ViewAdpterWnd();
    // (600 - 100) / 400 against (400 - 100) / 200.
    EXPECT_FLOAT_EQ(float(Scale()), 1.25f);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x1000}));
    EXPECT_FLOAT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 1.25f);
}

TEST_F(ReceiverWidget, UnchangedRefreshKeepsZoomAndScroll) {
    view->RefreshWindow(0);
    // SetScale changes the transform only. The wheel step that follows goes through the widget, so
    // the stored zoom and the transform agree before the refresh.
    SetScale(1.9);
    Wheel(view->viewport(), 120, Qt::ControlModifier);  // 2.0, stored
    // At 2.0 the canvas is 800 wide in a 600 wide view, so 40 lies within the bar's range.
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
    // Same scene and same item object: new states are written into the existing items, which is
    // why zoom and scroll are not disturbed.
    EXPECT_EQ(Item(0, 0), item);
    EXPECT_TRUE(item->data(CReceiverRectItem::kAlarm).toBool()) << "recoloured";
    EXPECT_DOUBLE_EQ(Scale(), zoom);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 40);

    // The fourth card fills the free corner, so the cards change but the canvas stays 400 x 200
    // and the old scroll value remains reachable.
    PlaceCard(s, 1, 1, 200, 100, 200, 100);
    view->RefreshWindow(0);
    EXPECT_NE(Item(1, 1), nullptr) << "rebuilt for the new card";
    EXPECT_EQ(view->Scene()->items().size(), 4);
    // Moving the bar away first makes the check below prove that the value is put back, not merely
    // that it was never touched.
    view->horizontalScrollBar()->setValue(0);  // what a new scene may do
    QCoreApplication::processEvents();         // the new scene's size, then its paint
    view->viewport()->repaint();
    EXPECT_EQ(view->horizontalScrollBar()->value(), 40) << "put back at the next paint";
}

TEST_F(ReceiverWidget, NegativeSenderLeavesTheGridAlone) {
    view->RefreshWindow(0);
    QGraphicsScene* scene = view->Scene();
    // A negative index leaves both the scene and the remembered sender as they were. The sender
    // strip differs: there -1 refills the shown sender.
    view->RefreshWindow(-1);
    EXPECT_EQ(view->Scene(), scene);
    EXPECT_EQ(view->Data().m_senderIndex, 0);
}

TEST_F(ReceiverWidget, RightClickLeavesTheViewMoveMode) {
    view->RefreshWindow(0);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    // The list has been empty since SetUp, so this also shows that RefreshWindow sends no refresh
    // of its own.
    EXPECT_TRUE(host.refreshes.isEmpty()) << "outside the mode a press does nothing";
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ViewMove);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    // One mask in total: the left click inside the mode neither ended it nor sent a refresh.
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x1800}));
}

TEST_F(ReceiverWidget, CardCentresGoToTheModuleOnScreen) {
    view->RefreshWindow(0);
    view->ViewAdpterWnd();
    QPoint at;
    ASSERT_TRUE(CModuleDataMonitoring::m_instance->GetPortRcvPos(0, 1, at));
    // The bounding rectangle's centre: the card's centre.
    const QPoint expected = view->viewport()->mapToGlobal(view->mapFromScene(QPointF(300, 50)));
    // One pixel of slack covers the rounding of scene positions to whole pixels.
    EXPECT_LE((at - expected).manhattanLength(), 1);
}

// Hovering a card points the path at its port; a matched backup pair of
// an offset-20 model shows the backup port 20 further on.
TEST_F(ReceiverWidget, HoverPointsThePathAtThePort) {
    view->RefreshWindow(0);
    // The sender of the path comes from the selected tree node; a card item supplies only its
    // port.
    SelectNode(EnProcessorNode, 0, 0);
    Item(1, 0)->HoverMove();
    SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_TRUE(r.bShowLine);
    EXPECT_EQ(r.srcSenderIndex, 0);
    EXPECT_EQ(r.srcPortIndex, 1);
    EXPECT_EQ(r.dstSenderIndex, -1);  // no self-backup for this model
    // Leaving a card only switches the path off. Leaving the whole grid also resets its ends to
    // -1.
    Item(1, 0)->HoverLeave();
    r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_FALSE(r.bShowLine);
    EXPECT_EQ(r.srcPortIndex, 1) << "the ends stay";

    // This model numbers self-backup ports 20 further on. Sender 0 has no partner sender here, so
    // the far end is on sender 0 itself: port 0 gives 0 + 20.
    sender.At(0).type = 44;
    CModuleDataMonitoring::m_instance->SetShowLineInfo(SShowLineInfo());
    Item(0, 0)->HoverMove();
    r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_EQ(r.dstSenderIndex, 0);
    EXPECT_EQ(r.dstPortIndex, 20);
}

// The backup end of a hovered card's port, per model: a matched pair names
// its partner (further on for the models that number backups apart), an
// unmatched port its own self-backup when the line setting asks for one.
TEST_F(ReceiverWidget, HoverNamesTheBackupEndPerModel) {
    // The crossed numbering shows that the partner is really looked up: hovering port 1 of sender
    // 0 must find port 0 of sender 1, which a same-number guess would miss.
    CSender* b = AddSender(2);  // sender 1's port p backs up port 1 - p of sender 0
    for (int p = 0; p < 2; ++p) {
        b->GetPort(p)->m_bBackupDest = true;
        // The link is stored by sender id, while the path reports sender indexes.
        b->GetPort(p)->m_backupSrcSenderId = s->GetId();
        b->GetPort(p)->m_backupSrcPortIndex = 1 - p;
    }
    AddSender(4);  // sender 2 stands alone
    // Ends are {sender, port}, and src is the main end even when the backup port is hovered:
    // sender 1 port 1 gives src {0, 0} and, for type 35, dst {1, 1 + 20}. A dst of {-1, -1} means
    // no backup end. For 0x20004 a pair adds 80 only with fiberOrPort, and a lone port 3 needs
    // fiberx2 as well to reach 83.
    struct {
        uint32_t type;
        bool fiberOrPort, fiberx2, lineSelf;
        int sender, port;
        int src[2], dst[2];
    } cases[] = {
        // A main port of the pair.
        {35, false, false, true, 0, 1, {0, 1}, {1, 20}},
        {68, false, false, true, 0, 1, {0, 1}, {1, 20}},
        {0x20004, true, false, true, 0, 1, {0, 1}, {1, 80}},
        {0x20004, false, false, true, 0, 1, {0, 1}, {1, 0}},
        {0x2000B, true, false, true, 0, 1, {0, 1}, {1, 20}},
        {0x2000B, false, false, true, 0, 1, {0, 1}, {1, 0}},
        {7, true, true, true, 0, 1, {0, 1}, {1, 0}},
        // The backup port of the pair: its own number moves on.
        {35, false, false, true, 1, 1, {0, 0}, {1, 21}},
        {0x20004, true, false, true, 1, 1, {0, 0}, {1, 81}},
        {7, false, false, true, 1, 1, {0, 0}, {1, 1}},
        // A port without partner.
        {44, false, false, true, 2, 3, {2, 3}, {2, 23}},
        {44, false, false, false, 2, 3, {2, 3}, {-1, -1}},
        {0x2000B, true, false, true, 2, 3, {2, 3}, {2, 23}},
        {0x2000B, false, true, true, 2, 3, {2, 3}, {-1, -1}},
        {0x20004, true, true, true, 2, 3, {2, 3}, {2, 83}},
        {0x20004, true, false, true, 2, 3, {2, 3}, {-1, -1}},
        {0x20002, true, true, true, 2, 3, {2, 3}, {-1, -1}},
        {7, true, true, true, 2, 3, {2, 3}, {2, 83}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << std::dec << " sender " << c.sender
                                        << " port " << c.port << " self " << c.fiberOrPort << " x2 "
                                        << c.fiberx2 << " line " << c.lineSelf);
        sender.At(0).type = c.type;  // the reference sender's model decides
        sender.fiberOrPort = c.fiberOrPort;
        sender.fiberx2 = c.fiberx2;
        EditSettings(
            [&](CMonitorInterfaceData& d) { d.GetLineSetting()->bSelfBackup = c.lineSelf; });
        SelectNode(EnProcessorNode, 0, c.sender);
        // Needed between cases: many rows hover the same port number, and a port already stored as
        // the source would keep the ends of the previous row.
        CModuleDataMonitoring::m_instance->SetShowLineInfo(SShowLineInfo());
        // A bare item outside any scene is enough, since hovering reads the port from its data and
        // the rest from the shared module data.
        CReceiverRectItem item;
        item.setData(CReceiverRectItem::kPort, c.port);
        item.HoverMove();
        const SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
        EXPECT_TRUE(r.bShowLine);
        EXPECT_EQ(r.srcSenderIndex, c.src[0]);
        EXPECT_EQ(r.srcPortIndex, c.src[1]);
        EXPECT_EQ(r.dstSenderIndex, c.dst[0]);
        EXPECT_EQ(r.dstPortIndex, c.dst[1]);
    }
    // A card of the port already pointed at only switches the path on.
    SShowLineInfo shown;
    // Sender 2 is still selected, so recomputed ends could not name senders 5 and 6. Their
    // survival shows that the port number alone decides whether the ends are kept.
    shown.srcSenderIndex = 5;
    shown.srcPortIndex = 1;
    shown.dstSenderIndex = 6;
    shown.dstPortIndex = 9;
    CModuleDataMonitoring::m_instance->SetShowLineInfo(shown);
    CReceiverRectItem item;
    item.setData(CReceiverRectItem::kPort, 1);
    item.HoverMove();
    const SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_TRUE(r.bShowLine);
    EXPECT_EQ(r.srcSenderIndex, 5);
    EXPECT_EQ(r.dstSenderIndex, 6);
    EXPECT_EQ(r.dstPortIndex, 9);
}

// The card outline: alarm cards are outlined in the alarm colour, the others
// in the light grey; the dashed frame over it leaves the outline's own dashes
// visible where their phases differ.
TEST_F(ReceiverWidget, OutlineColourFollowsTheState) {
    struct {
        bool offline, alarm;
        // The second colour is the one the outline must not contain in that state.
        QColor outline, other;
    } cases[] = {
        {false, false, QColor(195, 198, 210), QColor(203, 55, 57)},
        {true, false, QColor(195, 198, 210), QColor(203, 55, 57)},
        {false, true, QColor(203, 55, 57), QColor(195, 198, 210)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offline << c.alarm);
        CReceiverRectItem item;
        // Drawn from (10, 10), the edges fall at 10 and 71 across and at 10 and 41 down, so the
        // ring tested below covers about one pixel on either side of them.
        item.setRect(0, 0, 61, 31);
        item.setData(CReceiverRectItem::kOffline, c.offline);
        item.setData(CReceiverRectItem::kAlarm, c.alarm);
        QImage img(100, 60, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter painter(&img);
        painter.translate(10, 10);
        // Option and widget are null, so paint must not depend on either.
        item.paint(&painter, nullptr, nullptr);
        painter.end();
        int outline = 0, other = 0;
        for (int x = 9; x <= 72; ++x)
            for (int y = 9; y <= 42; ++y) {
                const bool ring = x <= 11 || x >= 70 || y <= 11 || y >= 40;
                if (!ring) continue;
                const QColor px(img.pixel(x, y));
                // Only exact colour matches count; pixels blended by smoothing add to neither sum.
                outline += px == c.outline;
                other += px == c.other;
            }
        EXPECT_GT(outline, 0);
        EXPECT_EQ(other, 0);
    }
}

// Moving over the grid with no path shown clears the ends; leaving it too.
TEST_F(ReceiverWidget, MovingOffTheCardsResetsThePath) {
    view->RefreshWindow(0);
    SShowLineInfo stale;
    stale.srcSenderIndex = 1;
    stale.srcPortIndex = 2;
    stale.dstSenderIndex = 3;
    stale.dstPortIndex = 4;
    CModuleDataMonitoring::m_instance->SetShowLineInfo(stale);
    QSignalSpy shown(view, &CReceiverWidget::ShowLine);
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Moves go to the viewport, where a graphics view receives its mouse events, while the leave
    // event below goes to the view itself.
    QApplication::sendEvent(view->viewport(), &move);
    SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_FALSE(r.bShowLine);
    EXPECT_EQ(QList<int>({r.srcSenderIndex, r.srcPortIndex, r.dstSenderIndex, r.dstPortIndex}),
              QList<int>({-1, -1, -1, -1}));
    // Clearing the ends also emits ShowLine, so that whoever draws the path can take it away.
    EXPECT_EQ(shown.count(), 1);

    // This time the path is on, and leaving must both switch it off and clear the ends. The spy
    // keeps counting, hence 2 at the end.
    stale.bShowLine = true;
    CModuleDataMonitoring::m_instance->SetShowLineInfo(stale);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    EXPECT_FALSE(r.bShowLine);
    EXPECT_EQ(r.srcPortIndex, -1);
    EXPECT_EQ(r.dstPortIndex, -1);
    EXPECT_EQ(shown.count(), 2);
}

}  // namespace
