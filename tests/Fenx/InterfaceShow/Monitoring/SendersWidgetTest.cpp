// The senders overview: the grid of cards and names, the columns a width
// gives, the colours of cabinets and frames read at every paint, and the
// double click that opens a sender.
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "CustomFont.h"
#include "CustomSenderItem.h"
#include "CustomSenderNameItem.h"
#include "SendersWidget.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(200, 200, 200);
const QColor kRed(203, 55, 57);
const QColor kMissing(97, 97, 100);

// A paint device that keeps the rectangles and polygons drawn on it with
// their brush colour, so that sub-pixel geometry can be compared exactly.
class CRecordingEngine : public QPaintEngine {
public:
    struct SRect {
        QRectF rect;
        QColor brush;
    };
    QList<SRect> rects;
    QList<QPolygonF> polygons;
    QList<QFont> fonts;
    CRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyBrush)
            brush = state.brush().style() == Qt::NoBrush ? QColor() : state.brush().color();
    }
    void drawRects(const QRectF* r, int count) override {
        for (int k = 0; k < count; ++k) rects << SRect{r[k], brush};
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        polygons << QPolygonF(QVector<QPointF>(points, points + count));
    }
    void drawTextItem(const QPointF&, const QTextItem& text) override { fonts << text.font(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }

private:
    QColor brush;
};

class CRecordingDevice : public QPaintDevice {
public:
    CRecordingEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<CRecordingEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 1000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return 1 * devicePixelRatioFScale();
            default:
                return 1;
        }
    }
};

class SendersWidget : public CViewsFixture {
protected:
    void SetUp() override {
        CViewsFixture::SetUp();
        sender.canvas = QSize(200, 200);
        view = new CSendersWidget(parent.get());
    }
    void Senders(int n) {
        for (int i = 0; i < n; ++i) {
            CSender* s = AddSender(4);
            PlaceCard(s, 0, 0, 0, 0, 100, 100);
        }
    }
    QList<CCustomSenderItem*> Cards() {
        QList<CCustomSenderItem*> out;
        for (QGraphicsItem* i : view->Scene()->items(Qt::AscendingOrder))
            if (auto* c = dynamic_cast<CCustomSenderItem*>(i)) out << c;
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->GetScIndex() < b->GetScIndex(); });
        return out;
    }
    // The card painted on its own; pixels on the half-pixel grid so that
    // the hairline frame covers whole pixels.
    QImage Paint(CCustomSenderItem* card) {
        QImage img(1000, 600, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        p.translate(0.5, 0.5);
        card->paint(&p, nullptr, nullptr);
        return img;
    }
    // A shown view gets its resize events from the window system.
    void Resize(int width) {
        parent->show();
        view->resize(width - 1, 400);
        QCoreApplication::processEvents();
        view->resize(width, 400);
        QCoreApplication::processEvents();
    }
    CSendersWidget* view = nullptr;  // the parent's
};

TEST_F(SendersWidget, WidthGivesColumnsAndRows) {
    Senders(9);
    SelectNode(EnAllProcessorNode);
    Resize(1000);
    EXPECT_EQ(view->ColumnCount(), 4);  // (999 - 23) / 230
    EXPECT_EQ(view->RowCount(), 3);
    EXPECT_GE(view->Scene()->sceneRect().height(), 588);
    EXPECT_EQ(view->Scene()->sceneRect().width(), 999 - 19);
    const QList<CCustomSenderItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 9);
    // Sender 5: column 1, row 1.
    EXPECT_EQ(cards[5]->rect(), QRectF(230 + 24, 186 + 15, 206, 156));
    EXPECT_EQ(cards[5]->zValue(), 300);
    EXPECT_EQ(cards[5]->type(), 65537);
    int names = 0;
    for (QGraphicsItem* i : view->Scene()->items()) {
        auto* n = dynamic_cast<CCustomSenderNameItem*>(i);
        if (!n) continue;
        ++names;
        if (n->Name() == Project().GetShowSenderName(8, true)) {
            EXPECT_EQ(n->rect(), QRectF(24, 2 * 186 + 171, 206, 30));  // sender 8: column 0, row 2
        }
    }
    EXPECT_EQ(names, 9);

    Resize(253);
    EXPECT_EQ(view->ColumnCount(), 0);
    EXPECT_EQ(Cards().size(), 9) << "the last drawing stays";
}

TEST_F(SendersWidget, GroupSelectionListsItsMembers) {
    Senders(3);
    SelectNode(EnProcessorGroupNode, 0);
    Resize(1000);
    EXPECT_TRUE(view->SenderList().isEmpty()) << "no group: no cards";
    EXPECT_EQ(view->ColumnCount(), 0);
    SelectNode(EnAllProcessorNode);
    Resize(1000);
    EXPECT_EQ(view->SenderList(), (QList<int>{0, 1, 2}));
}

// Senders added or a first list after the last resize: the refresh lays
// the grid out again, so every row can be scrolled to and the first cards
// show without a resize.
TEST_F(SendersWidget, RefreshFollowsTheSenderCount) {
    Senders(4);
    SelectNode(EnAllProcessorNode);
    view->setFixedSize(1000, 600);
    parent->show();
    QCoreApplication::processEvents();
    view->RefreshWindow();
    ASSERT_EQ(view->ColumnCount(), 4);
    EXPECT_EQ(view->RowCount(), 1);
    Senders(16);
    view->RefreshWindow();
    EXPECT_EQ(view->RowCount(), 5);
    // Five rows of 186 and the margin of 30: row 5 ends at 960.
    EXPECT_EQ(view->Scene()->sceneRect().height(), 5 * 186 + 30);
    ASSERT_EQ(Cards().size(), 20);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QRectF seen = view->mapToScene(view->viewport()->rect()).boundingRect();
    EXPECT_TRUE(seen.contains(Cards()[19]->rect())) << "the last row can be scrolled to";
}

TEST_F(SendersWidget, FirstShownWithoutSendersDrawsTheCardsOfALaterRefresh) {
    SelectNode(EnAllProcessorNode);
    view->setFixedSize(1000, 600);
    parent->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->ColumnCount(), 0);
    Senders(2);
    view->RefreshWindow();
    EXPECT_EQ(view->ColumnCount(), 4);
    EXPECT_EQ(Cards().size(), 2);
}

TEST_F(SendersWidget, ColoursAreReadAtEveryPaint) {
    Senders(2);
    SelectNode(EnAllProcessorNode);
    Resize(1000);
    CCustomSenderItem* card = Cards()[0];
    // k = min(206 / 300, 156 / 300): the cabinet is 52 x 52 at the card's corner.
    const QPoint cabinet(24 + 26, 15 + 26);
    const QPoint frame(24, 15 + 100);
    const QPoint canvas(24 + 80, 15 + 80);
    QImage img = Paint(card);
    EXPECT_EQ(QColor(img.pixel(cabinet)), kWhite);
    EXPECT_EQ(QColor(img.pixel(frame)), kWhite);
    EXPECT_EQ(QColor(img.pixel(canvas)), QColor(45, 45, 45));

    struct {
        const char* what;
        bool online, monitoring;
        uint32_t card, senderFlags;
        QColor cabinet, frame;
    } cases[] = {
        {"a missing card", true, false, 1, 0, kMissing, kWhite},
        {"missing and hot", true, false, 3, 0, kRed, kWhite},
        {"a card warning while monitoring", true, true, 1, 0, kMissing, kGrey},
        {"offline", false, false, 2, 0, kGrey, kRed},
        {"a warning while monitoring", true, true, 0, 2, kWhite, kGrey},
        {"a warning while stopped", false, false, 0, 2, kGrey, kRed},
        {"offline with a warning while monitoring", false, true, 0, 2, kGrey, kGrey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sender.At(0).online = c.online;
        monitor.monitoring = c.monitoring;
        CMonitorWarningData w;
        if (c.card) w.SetSenderPortRcvWarning(Address(0), 0, 0, c.card);
        if (c.senderFlags) w.SetSenderWarning(Address(0), c.senderFlags);
        SetWarnings(w);
        img = Paint(card);  // no refresh in between
        EXPECT_EQ(QColor(img.pixel(cabinet)), c.cabinet);
        EXPECT_EQ(QColor(img.pixel(frame)), c.frame);
    }
}

// The card's scale comes from the larger of canvas and cabinets plus 100;
// canvas area and cabinets are cut to whole pixels from the card's corner.
TEST_F(SendersWidget, CardScaleAndCabinetPlaces) {
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(100, 100));  // offline: the project's canvas
    sender.At(0).online = false;
    PlaceCard(s, 0, 0, 0, 0, 400, 200);
    PlaceCard(s, 0, 1, 250, 100, 150, 100);
    SelectNode(EnAllProcessorNode);
    Resize(1000);
    ASSERT_EQ(Cards().size(), 1);
    CRecordingDevice device;
    QPainter painter(&device);
    Cards()[0]->paint(&painter, nullptr, nullptr);
    painter.end();
    // k = min(206 / (400 + 100), 156 / (200 + 100)) = 0.412.
    const QList<CRecordingEngine::SRect>& r = device.engine.rects;
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].rect, QRectF(24, 15, 41, 41));  // floor(100 k)
    EXPECT_EQ(r[0].brush, QColor(45, 45, 45));
    EXPECT_EQ(r[1].rect, QRectF(24, 15, 164, 82));  // floor(400 k), floor(200 k)
    EXPECT_EQ(r[1].brush, kGrey);
    // (24 + 250 k, 15 + 100 k), floor(150 k) x floor(100 k).
    EXPECT_DOUBLE_EQ(r[2].rect.x(), 24 + 250 * 0.412);
    EXPECT_DOUBLE_EQ(r[2].rect.y(), 15 + 100 * 0.412);
    EXPECT_EQ(r[2].rect.size(), QSizeF(61, 41));
    ASSERT_EQ(device.engine.polygons.size(), 1);
    EXPECT_EQ(device.engine.polygons[0],
              QPolygonF(QVector<QPointF>{{24, 15}, {229, 15}, {229, 170}, {24, 170}}));
}

// A pass-through 0x20017 with a single layer shows that layer's size as its
// canvas; with two layers it keeps the sender's own.
TEST_F(SendersWidget, PassThroughWithOneLayerShowsTheLayer) {
    CSender* s = AddSender(4);
    PlaceCard(s, 0, 0, 0, 0, 100, 100);
    sender.At(0).type = 0x20017;
    sender.At(0).bypass = true;
    feedstage.layerSize = QSize(300, 100);
    struct {
        int layers;
        QRectF canvas;
    } cases[] = {
        // k = min(206 / 400, 156 / 200) = 0.515: floor(154.5) x floor(51.5).
        {1, QRectF(24, 15, 154, 51)},
        // The logic's 200 x 200: k = min(206 / 300, 156 / 300) = 0.52.
        {2, QRectF(24, 15, 104, 104)},
    };
    SelectNode(EnAllProcessorNode);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layers);
        feedstage.layerCount = c.layers;
        Resize(1000);
        view->RefreshWindow();
        ASSERT_EQ(Cards().size(), 1);
        CRecordingDevice device;
        QPainter painter(&device);
        Cards()[0]->paint(&painter, nullptr, nullptr);
        painter.end();
        ASSERT_FALSE(device.engine.rects.isEmpty());
        EXPECT_EQ(device.engine.rects[0].rect, c.canvas);
    }
}

// Names: white, point size 9 in the widget library's family, below the card.
TEST_F(SendersWidget, NamesAreDrawnInNinePoint) {
    Senders(1);
    SelectNode(EnAllProcessorNode);
    Resize(1000);
    CCustomSenderNameItem* name = nullptr;
    for (QGraphicsItem* i : view->Scene()->items())
        if (auto* n = dynamic_cast<CCustomSenderNameItem*>(i)) name = n;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->zValue(), 100);
    CRecordingDevice device;
    QPainter painter(&device);
    name->paint(&painter, nullptr, nullptr);
    painter.end();
    ASSERT_EQ(device.engine.fonts.size(), 1);
    EXPECT_EQ(device.engine.fonts[0].pointSize(), 9);
    EXPECT_EQ(device.engine.fonts[0].family(), GetFontFamily());
}

TEST_F(SendersWidget, LongNamesAreElidedWithTheirTip) {
    Senders(2);
    SenderAt(1)->SetSenderName(QString(80, QChar('W')));
    SelectNode(EnAllProcessorNode);
    Resize(1000);
    QImage img(1000, 600, QImage::Format_RGB32);
    QPainter p(&img);
    for (QGraphicsItem* i : view->Scene()->items()) {
        auto* n = dynamic_cast<CCustomSenderNameItem*>(i);
        if (!n) continue;
        n->paint(&p, nullptr, nullptr);
        const bool isLong = n->Name().contains("WWWW");
        EXPECT_EQ(n->toolTip(), isLong ? n->Name() : QString()) << n->Name().toStdString();
    }
}

TEST_F(SendersWidget, DoubleClickOpensTheSender) {
    Senders(3);
    SelectNode(EnAllProcessorNode);
    CModuleDataMonitoring::m_instance->SetCurrentMonitorShow({erp_AllSender, ert_RcvHumidity});
    Resize(1000);
    host.refreshes.clear();
    const QPoint at = view->mapFromScene(Cards()[2]->rect().center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    const SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(node.nodeType, EnProcessorNode);
    EXPECT_EQ(node.nodeSenderIndex, 2);
    EXPECT_EQ(Project().GetCurSenderIndex(), 2);
    const SMonitorShow show = CModuleDataMonitoring::m_instance->GetCurrentMonitorShow();
    EXPECT_EQ(show.prcInfo, erp_SingleSender);
    EXPECT_EQ(show.rendType, ert_RcvHumidity);
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0xFFFFFFFFu);
    EXPECT_FALSE(host.refreshes[0].partial);
}

}  // namespace
