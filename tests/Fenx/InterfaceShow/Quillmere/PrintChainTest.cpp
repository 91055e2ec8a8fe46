// The markers of a port's chain on a page: start circle and number, end dot,
// connection lines with their arrowheads, and the receivers of a
// multi-receiver cabinet. Every case places its layout at scale 1, so that a
// canvas pixel is a page pixel and the expected points are the Part's.
#include <QPainter>
#include <cmath>
#include <memory>

#include "QuillmereFixture.h"
#include "ShapeRecorder.h"

namespace quillmeretest {
namespace {

using SShape = CShapeRecorder::SShape;

const QColor kMarker(250, 250, 160);

class PrintChainTest : public CQuillmereFixture {
protected:
    // Draws the sender into a layout area of its bound's size at (0, 100).
    void Draw(CSender* s, int width, int height) {
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        device = std::make_unique<CShapeRecorder>(1000, 600);
        QPainter painter(device.get());
        view.DrawTileView(&painter, QRectF(0, 100, width, height), s);
        painter.end();
    }
    // Three 100 x 100 cabinets on port 0, 100 apart, connected left to right.
    void Chain(CSender* s, int x = 0, int y = 0) {
        for (int i = 0; i < 3; ++i) AddTile(s, 0, x + 200 * i, y, 100, 100, false, i);
    }
    // The marker lines (solid pen of the marker colour).
    QList<QLineF> Lines() const {
        QList<QLineF> lines;
        for (const SShape& s : device->Of(CShapeRecorder::Line)) {
            if (s.pen.color() == kMarker && s.pen.style() == Qt::SolidLine)
                lines << QLineF(s.points.at(0), s.points.at(1));
        }
        return lines;
    }
    // The links between the receivers of a multi-receiver cabinet.
    QList<QLineF> ReceiverLinks() const {
        QList<QLineF> links;
        for (const SShape& l : device->Of(CShapeRecorder::Line))
            if (l.pen.color() == QColor(250, 250, 160, 200))
                links << QLineF(l.points.at(0), l.points.at(1));
        return links;
    }
    QList<QPolygonF> Arrowheads() const {
        QList<QPolygonF> heads;
        for (const SShape& s : device->Of(CShapeRecorder::Polygon)) {
            if (s.brush.style() == Qt::SolidPattern && s.brush.color() == kMarker)
                heads << s.points;
        }
        return heads;
    }

    std::unique_ptr<CShapeRecorder> device;
};

void ExpectPoint(QPointF got, QPointF want) {
    EXPECT_NEAR(got.x(), want.x(), 0.01) << "x of (" << want.x() << ", " << want.y() << ")";
    EXPECT_NEAR(got.y(), want.y(), 0.01) << "y of (" << want.x() << ", " << want.y() << ")";
}

void ExpectRect(QRectF got, QRectF want) {
    ExpectPoint(got.topLeft(), want.topLeft());
    ExpectPoint(got.bottomRight(), want.bottomRight());
}

// The arrowhead at m pointing along the x axis: its barbs lie L cos 30
// degrees behind the tip and L / 2 to either side, the notch halfway.
void ExpectHead(const QPolygonF& head, QPointF m, int towards, double length = 10) {
    ASSERT_EQ(head.size(), 4);
    const double back = -towards * length * std::sqrt(3.0) / 2;
    ExpectPoint(head.at(0), m);
    ExpectPoint(head.at(2), m + QPointF(back / 2, 0));
    EXPECT_NEAR(head.at(1).x(), m.x() + back, 0.01);
    EXPECT_NEAR(head.at(3).x(), m.x() + back, 0.01);
    EXPECT_NEAR(std::abs(head.at(1).y() - head.at(3).y()), length, 0.01);
}

TEST_F(PrintChainTest, ChainOfThreeHasStartCircleEndDotAndTwoArrows) {
    CSender* s = AddSender(4);
    Chain(s);
    Draw(s, 500, 100);

    // Start circle of radius trunc(100 / 6) = 16 about (50, 150), then the
    // end dot of radius trunc(100 / 12) = 8 about (450, 150).
    const auto ellipses = device->Of(CShapeRecorder::Ellipse);
    ASSERT_EQ(ellipses.size(), 2);
    ExpectRect(ellipses.at(0).rect, QRectF(34, 134, 32, 32));
    EXPECT_EQ(ellipses.at(0).pen.color(), kMarker);
    EXPECT_EQ(ellipses.at(0).brush.style(), Qt::NoBrush);
    ExpectRect(ellipses.at(1).rect, QRectF(442, 142, 16, 16));
    EXPECT_EQ(ellipses.at(1).pen.style(), Qt::NoPen);
    EXPECT_EQ(ellipses.at(1).brush.color(), kMarker);

    bool number = false;
    for (const SShape& t : device->Of(CShapeRecorder::Text)) {
        if (t.text != "1") continue;
        number = true;
        EXPECT_EQ(t.pointSize, 16);
        EXPECT_EQ(t.pen.color(), kMarker);
    }
    EXPECT_TRUE(number);

    // The first line starts at the circle's edge, 16 from the centre; the
    // arrowheads sit at the midpoints of the centres and point right.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2);
    ExpectPoint(lines.at(0).p1(), QPointF(66, 150));
    ExpectPoint(lines.at(0).p2(), QPointF(250, 150));
    ExpectPoint(lines.at(1).p1(), QPointF(250, 150));
    ExpectPoint(lines.at(1).p2(), QPointF(450, 150));
    const auto heads = Arrowheads();
    ASSERT_EQ(heads.size(), 2);
    ExpectHead(heads.at(0), QPointF(150, 150), +1);
    ExpectHead(heads.at(1), QPointF(350, 150), +1);
}

TEST_F(PrintChainTest, BackupSenderArrowsPointBackAlongTheChain) {
    // Every port in use backs up the source's port of the same number; only
    // port 1 of the source has cabinets, from (100, 50) on the canvas.
    CSender* source = AddSender(4);
    Chain(source, 100, 50);
    CSender* s = AddSender(4);
    for (int p = 0; p < 4; ++p) {
        CPort* port = s->GetPort(p);
        port->m_bBackupDest = true;
        port->m_backupSrcSenderId = source->GetId();
        port->m_backupSrcPortIndex = p;
    }
    // The source's bound gives the scale, 1000 / 500 = 2, and its corner
    // the origin: the cabinets at (400 i, 100), 200 x 200.
    Draw(s, 1000, 200);

    // From cabinet i + 1 to cabinet i; the end at the first cabinet stops
    // at its start circle, trunc(200 / 6) = 33 from its centre; arrows 20.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2);
    ExpectPoint(lines.at(0).p1(), QPointF(500, 200));
    ExpectPoint(lines.at(0).p2(), QPointF(133, 200));
    ExpectPoint(lines.at(1).p1(), QPointF(900, 200));
    ExpectPoint(lines.at(1).p2(), QPointF(500, 200));
    const auto heads = Arrowheads();
    ASSERT_EQ(heads.size(), 2);
    ExpectHead(heads.at(0), QPointF(300, 200), -1, 20);
    ExpectHead(heads.at(1), QPointF(700, 200), -1, 20);
    // Each cabinet carries the backup picture in its top-right corner: for
    // the first, (trunc(0 + 200 - 18), trunc(100 + 2), 16, 16).
    bool picture = false;
    for (const SShape& p : device->Shapes()) {
        if ((p.kind == CShapeRecorder::Rect || p.kind == CShapeRecorder::Path) &&
            QRectF(182, 102, 16, 16).contains(p.rect))
            picture = true;
    }
    EXPECT_TRUE(picture);
}

TEST_F(PrintChainTest, ArrowheadOnlyWhenCornersLieMoreThanHalfTheArrowApart) {
    // Arrow length 100 / 10 = 10: corners 5 apart or less get no arrowhead.
    struct SCase {
        int dx, dy;
        bool arrow;
    } cases[] = {{3, 3, false}, {5, 5, false}, {6, 0, true}, {0, 6, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(QString("%1,%2").arg(c.dx).arg(c.dy).toStdString());
        Project().DeleteAllSender();
        CSender* s = AddSender(4);
        AddTile(s, 0, 0, 0, 100, 100, false, 0);
        AddTile(s, 0, c.dx, c.dy, 100, 100, false, 1);
        Draw(s, 100 + c.dx, 100 + c.dy);
        EXPECT_EQ(Lines().size(), 1);
        EXPECT_EQ(Arrowheads().size(), c.arrow ? 1 : 0);
    }
}

TEST_F(PrintChainTest, SingleCabinetsStartAndEndTheirOwnChain) {
    // An ordinary cabinet alone: the start circle and no end dot.
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 100, 100, false, 0);
    Draw(s, 100, 100);
    const auto alone = device->Of(CShapeRecorder::Ellipse);
    ASSERT_EQ(alone.size(), 1);
    ExpectRect(alone.at(0).rect, QRectF(34, 134, 32, 32));

    // A cabinet of two receivers side by side, connected in a fixed order.
    Project().DeleteAllSender();
    s = AddSender(4);
    CTile* t = AddTile(s, 0, 0, 0, 200, 100, false, 0);
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsSize(QSize(2, 1));
    const unsigned char line[] = {0, 1};
    t->SetMultiRcvsLine(line);
    t->SetBeMultiFixedLine(true);
    Draw(s, 200, 100);

    // The dividing line at x = 200 / 2, dashed in the grid colour.
    bool divider = false;
    QList<QLineF> links;
    for (const SShape& l : device->Of(CShapeRecorder::Line)) {
        if (l.pen.color() == QColor(180, 200, 165)) {
            divider = true;
            ExpectPoint(l.points.at(0), QPointF(100, 100));
            ExpectPoint(l.points.at(1), QPointF(100, 200));
        }
        if (l.pen.color() == QColor(250, 250, 160, 200)) {
            EXPECT_EQ(l.pen.dashPattern(), QVector<qreal>({2, 3}));
            links << QLineF(l.points.at(0), l.points.at(1));
        }
    }
    EXPECT_TRUE(divider);
    // From the start circle's edge on the first receiver to the second's
    // centre, with a 14 long arrowhead at the middle.
    ASSERT_EQ(links.size(), 1);
    ExpectPoint(links.at(0).p1(), QPointF(66, 150));
    ExpectPoint(links.at(0).p2(), QPointF(150, 150));
    const auto heads = Arrowheads();
    ASSERT_EQ(heads.size(), 1);
    ExpectPoint(heads.at(0).at(0), QPointF(100, 150));
    EXPECT_NEAR(heads.at(0).at(1).x(), 100 - 14 * std::sqrt(3.0) / 2, 0.01);
    // The start circle on the first receiver, the end dot on the last.
    const auto marks = device->Of(CShapeRecorder::Ellipse);
    ASSERT_EQ(marks.size(), 2);
    ExpectRect(marks.at(0).rect, QRectF(142, 142, 16, 16));
    EXPECT_EQ(marks.at(0).brush.color(), kMarker);
    ExpectRect(marks.at(1).rect, QRectF(34, 134, 32, 32));
    EXPECT_EQ(marks.at(1).brush.style(), Qt::NoBrush);
}

// Every cabinet is filled in its port's colour with the frame pen, the
// markers of the one before leaving the brush as they found it.
TEST_F(PrintChainTest, CabinetsKeepThePortColourUnderTheMarkers) {
    CSender* s = AddSender(4);
    s->GetPort(0)->SetPortColor(QColor(20, 90, 200));
    Chain(s);
    Draw(s, 500, 100);
    QList<QRectF> cabinets;
    for (const SShape& r : device->Of(CShapeRecorder::Rect)) {
        if (r.pen.style() != Qt::SolidLine) continue;
        cabinets << r.rect;
        EXPECT_EQ(r.brush.color(), QColor(20, 90, 200));
        EXPECT_EQ(r.brush.style(), Qt::SolidPattern);
        EXPECT_EQ(r.pen.color(), QColor(Qt::black));
        EXPECT_TRUE(r.pen.isCosmetic());
    }
    ASSERT_EQ(cabinets.size(), 3);
    for (int i = 0; i < 3; ++i) ExpectRect(cabinets.at(i), QRectF(200 * i, 100, 100, 100));
}

// The arrow length is a tenth of the smallest side, never above 30 nor
// below 8.
TEST_F(PrintChainTest, ArrowLengthIsHeldBetweenEightAndThirty) {
    struct SCase {
        int side;
        double length;
    } cases[] = {{400, 30}, {50, 8}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.side);
        Project().DeleteAllSender();
        CSender* s = AddSender(4);
        AddTile(s, 0, 0, 0, c.side, c.side, false, 0);
        AddTile(s, 0, 2 * c.side, 0, c.side, c.side, false, 1);
        Draw(s, 3 * c.side, c.side);
        const auto heads = Arrowheads();
        ASSERT_EQ(heads.size(), 1);
        ExpectHead(heads.at(0), QPointF(1.5 * c.side, 100 + c.side / 2.0), +1, c.length);
    }
}

// A multi-receiver cabinet first in its chain, its receivers in no fixed
// order: its link has no arrowhead and the port's line leaves from its last
// receiver's centre, not shortened. Two cabinets on the port: no end dot on
// the receivers, the dot on the second cabinet.
TEST_F(PrintChainTest, FreeReceiversLinkWithoutArrowAndTheChainLeavesTheLastReceiver) {
    CSender* s = AddSender(4);
    CTile* t = AddTile(s, 0, 0, 0, 200, 100, false, 0);
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsSize(QSize(2, 1));
    const unsigned char line[] = {0, 1};
    t->SetMultiRcvsLine(line);
    t->SetBeMultiFixedLine(false);
    AddTile(s, 0, 300, 0, 100, 100, false, 1);
    Draw(s, 400, 100);

    const QList<QLineF> links = ReceiverLinks();
    ASSERT_EQ(links.size(), 1);
    ExpectPoint(links.at(0).p1(), QPointF(66, 150));
    ExpectPoint(links.at(0).p2(), QPointF(150, 150));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1);
    ExpectPoint(lines.at(0).p1(), QPointF(150, 150));
    ExpectPoint(lines.at(0).p2(), QPointF(350, 150));
    const auto heads = Arrowheads();
    ASSERT_EQ(heads.size(), 1) << "the port's line only";
    ExpectHead(heads.at(0), QPointF(250, 150), +1);
    const auto marks = device->Of(CShapeRecorder::Ellipse);
    ASSERT_EQ(marks.size(), 2);
    ExpectRect(marks.at(0).rect, QRectF(34, 134, 32, 32));
    ExpectRect(marks.at(1).rect, QRectF(342, 142, 16, 16));
}

// A multi-receiver cabinet later in the chain: its link starts at the first
// receiver's centre; the port's line from the ordinary first cabinet starts
// at that cabinet's circle and ends at the first receiver; the end dot sits
// on the last receiver.
TEST_F(PrintChainTest, ReceiversLaterInTheChainLinkFromTheirCentres) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 100, 100, false, 0);
    CTile* t = AddTile(s, 0, 200, 0, 200, 100, false, 1);
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsSize(QSize(2, 1));
    const unsigned char line[] = {0, 1};
    t->SetMultiRcvsLine(line);
    t->SetBeMultiFixedLine(true);
    Draw(s, 400, 100);

    const QList<QLineF> links = ReceiverLinks();
    ASSERT_EQ(links.size(), 1);
    ExpectPoint(links.at(0).p1(), QPointF(250, 150));
    ExpectPoint(links.at(0).p2(), QPointF(350, 150));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1);
    ExpectPoint(lines.at(0).p1(), QPointF(66, 150));
    ExpectPoint(lines.at(0).p2(), QPointF(250, 150));
    const auto heads = Arrowheads();
    ASSERT_EQ(heads.size(), 2);
    ExpectHead(heads.at(0), QPointF(300, 150), +1, 14);
    ExpectHead(heads.at(1), QPointF(150, 150), +1);
    const auto marks = device->Of(CShapeRecorder::Ellipse);
    ASSERT_EQ(marks.size(), 2);
    ExpectRect(marks.at(0).rect, QRectF(34, 134, 32, 32));
    ExpectRect(marks.at(1).rect, QRectF(342, 142, 16, 16));
}

// No port in use, or ports without cabinets: the title band and the
// watermark only, no region frame.
TEST_F(PrintChainTest, SenderWithoutCabinetsGetsOnlyTheTitleAndTheWatermark) {
    GetRuntimeData()->SetIsEnableWaterMark(true);
    GetRuntimeData()->SetWaterMarkContent("MARK");
    for (int ports : {0, 4}) {
        SCOPED_TRACE(ports);
        Project().DeleteAllSender();
        CSender* s = AddSender(ports);
        Draw(s, 400, 100);
        QStringList texts;
        for (const SShape& t : device->Of(CShapeRecorder::Text)) texts << t.text;
        EXPECT_EQ(texts, (QStringList{"New", "MARK"}));
        EXPECT_TRUE(device->Of(CShapeRecorder::Rect).isEmpty());
        EXPECT_TRUE(device->Of(CShapeRecorder::Ellipse).isEmpty());
    }
}

// With the canvas area shown the origin is the canvas corner: a cabinet at
// (100, 50) of a 400 x 200 canvas lies 100 and 50 into the draw area, and
// the region's labels name the canvas.
TEST_F(PrintChainTest, CanvasShownPlacesCabinetsFromTheCanvasCorner) {
    GetRuntimeData()->SetShowVideoArea(true);
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(400, 200));
    AddTile(s, 0, 100, 50, 200, 100);
    Draw(s, 400, 200);
    QList<QRectF> cabinets;
    for (const SShape& r : device->Of(CShapeRecorder::Rect))
        if (r.pen.style() == Qt::SolidLine) cabinets << r.rect;
    ASSERT_EQ(cabinets.size(), 1);
    ExpectRect(cabinets.at(0), QRectF(100, 150, 200, 100));
    QStringList texts;
    for (const SShape& t : device->Of(CShapeRecorder::Text)) texts << t.text;
    EXPECT_TRUE(texts.contains("(0,0)"));
    EXPECT_TRUE(texts.contains("400"));
    EXPECT_TRUE(texts.contains("200"));
}

// One normal port among backup destinations: not a backup sender. Its own
// cabinets are drawn with forward arrows and no backup picture; the
// destination port shows its own (empty) set, not its source's.
TEST_F(PrintChainTest, OneNormalPortMakesTheSenderNoBackupSender) {
    CSender* source = AddSender(4);
    AddTile(source, 0, 0, 0, 100, 100, false, 0);
    CSender* s = AddSender(2);
    s->GetPort(0)->m_bBackupDest = true;
    s->GetPort(0)->m_backupSrcSenderId = source->GetId();
    s->GetPort(0)->m_backupSrcPortIndex = 0;
    for (int i = 0; i < 2; ++i) AddTile(s, 1, 200 * i, 0, 100, 100, false, i);
    Draw(s, 300, 100);
    // The placement takes port 0's source bound, 100 x 100: scale 1 and the
    // draw area centred at x 100; the origin is the sender's own corner.
    QList<QRectF> cabinets;
    for (const SShape& r : device->Of(CShapeRecorder::Rect))
        if (r.pen.style() == Qt::SolidLine) cabinets << r.rect;
    ASSERT_EQ(cabinets.size(), 2);
    ExpectRect(cabinets.at(0), QRectF(100, 100, 100, 100));
    ExpectRect(cabinets.at(1), QRectF(300, 100, 100, 100));
    EXPECT_TRUE(device->Of(CShapeRecorder::Path).isEmpty()) << "no backup picture";
    const auto heads = Arrowheads();
    ASSERT_EQ(heads.size(), 1);
    ExpectHead(heads.at(0), QPointF(250, 150), +1);
}

}  // namespace
}  // namespace quillmeretest
