// The fibre and port markers and the two cable overlays: numbering, the
// fibre choice a click makes, the hovered path a port writes, and the
// break marks and arrows as painted.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "CustomLabel.h"
#include "FiberWidget.h"
#include "LineWidget.h"
#include "PortWidget.h"
#include "RcvLineWidget.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

// Pixels are compared for exact equality, so these colours must match what the overlays paint. The
// probes read kBlue on a cable, kRed on the upper cross of a break mark, kYellow where the larger
// cross below it sticks out, and kBlack where nothing is painted.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(66, 132, 207);
const QColor kBlack(0, 0, 0);

// The markers and overlays are built straight on the parent here, without the main view, so a test
// sets indices, flags and geometry by hand. The black background makes an unpainted or transparent
// pixel read as kBlack.
class MonitorMarkers : public CViewsFixture {
protected:
    void SetUp() override {
        CViewsFixture::SetUp();
        monitoring::SetBackground(parent.get(), kBlack);
        parent->show();
    }
    CModuleDataMonitoring& Module() { return *CModuleDataMonitoring::m_instance; }
    // Reads a pixel from a grab of the whole parent rather than of the overlay alone, so the
    // result is the overlay blended with whatever lies below it. The widget passed in must be a
    // descendant of the parent, as mapTo requires.
    QColor At(QWidget* overlay, const QPoint& local) {
        // Pending show and layout events are handled first, otherwise the grab could show an
        // earlier state.
        QCoreApplication::processEvents();
        const QImage img = parent->grab().toImage();
        return QColor(img.pixel(overlay->mapTo(parent.get(), local)));
    }
};

TEST_F(MonitorMarkers, NumbersTakeLikeRoom) {
    // Indices count from 0 and the text from 1. A one-digit number gets a trailing space: index 8
    // gives "9 ", index 9 gives "10".
    EXPECT_EQ(CFiberWidget::NumberText(8), "9 ");
    EXPECT_EQ(CFiberWidget::NumberText(9), "10");
    CFiberWidget fibre(parent.get());
    fibre.SetIndex(9);
    fibre.Update();
    EXPECT_EQ(fibre.NumLabel()->FullText(), "10");
    CPortWidget port(parent.get());
    port.SetIndex(0);
    port.Update();
    EXPECT_EQ(port.NumLabel()->FullText(), "1 ");
    // One marker holds "10" and the other "1 ", yet both are 37 wide.
    EXPECT_EQ(fibre.size(), QSize(37, 20));
    EXPECT_EQ(port.size(), QSize(37, 12));
}

// In self-backup the two fibres of a pair lie one interval apart. Backup fibre 6 with interval 4
// gives main 6 - 4 = 2, and main fibre 1 gives backup 1 + 4 = 5. The click stores both ends
// whichever of the two was clicked.
TEST_F(MonitorMarkers, FibreClickChoosesTheFibresToShow) {
    struct {
        const char* what;
        bool self, inner, backup;
        int index, interval;
        int main, back;
    } cases[] = {
        {"backup fibre 6 in self-backup", true, false, true, 6, 4, 2, 6},
        {"main fibre 1 in self-backup", true, false, false, 1, 4, 1, 5},
        {"inner backup: its own backup", false, true, false, 3, 0, 3, 3},
        // -1 keeps the stored backup, here 9 from the preset.
        {"plain fibre", false, false, false, 2, 0, 2, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetFibers();
        // No case expects 7 as its main fibre, so a click that stored nothing fails in each of
        // them. The 9 is expected back only by the plain fibre.
        Module().SetShowFiberIndex(7, 9);
        CFiberWidget w(parent.get());
        w.SetIndex(c.index);
        w.SetMainBackupInterval(c.interval);
        w.SetSelfBackupEnable(c.self);
        w.SetInnerBackupEnable(c.inner);
        w.SetBackup(c.backup);
        w.show();
        QSignalSpy spy(&w, &CFiberWidget::ExchangeFiberSelected);
        QTest::mouseClick(&w, Qt::LeftButton);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(Module().GetShowMainFiberIndex(), c.main);
        EXPECT_EQ(Module().GetShowBackupFiberIndex(), c.back);
    }
}

TEST_F(MonitorMarkers, SelectedFibreOrRightButtonDoNothing) {
    Module().SetShowFiberIndex(0, 4);
    CFiberWidget w(parent.get());
    w.SetIndex(2);
    w.show();
    // One spy covers both clicks, so the zero count at the end holds for the right button and for
    // the selected marker.
    QSignalSpy spy(&w, &CFiberWidget::ExchangeFiberSelected);
    QTest::mouseClick(&w, Qt::RightButton);
    // Selected only after the right click, so that click meets an unselected marker and the button
    // alone must be what stops it.
    w.SetSelected(true);
    QTest::mouseClick(&w, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(Module().GetShowMainFiberIndex(), 0);
    EXPECT_EQ(Module().GetShowBackupFiberIndex(), 4);
}

TEST_F(MonitorMarkers, SelectedFibreIsFilledBlue) {
    CFiberWidget w(parent.get());
    w.SetIndex(0);
    w.SetSelected(true);
    w.Update();
    w.show();
    EXPECT_EQ(At(&w, QPoint(1, 1)), QColor(49, 114, 196));
    w.SetSelected(false);
    // The colour is changed through Update after SetSelected, in both directions; the same corner
    // pixel is then read again.
    w.Update();
    EXPECT_EQ(At(&w, QPoint(1, 1)), kBlack) << "transparent";
}

TEST_F(MonitorMarkers, PortHoverWritesThePathAndLeavingResetsIt) {
    AddSender(4);
    AddSender(4);
    // Port 2 of sender 1 backs up port 1 of sender 0.
    CPort* backup = SenderAt(1)->GetPort(2);
    // The link is stored on the backup port alone and names the source sender by its id, not its
    // index. The main port holds nothing about its partner, so hovering it has to find the backup
    // port among the senders, and the path written holds indices again.
    backup->m_bBackupDest = true;
    backup->m_backupSrcSenderId = SenderAt(0)->GetId();
    backup->m_backupSrcPortIndex = 1;
    // A path runs from the main port to the backup port whichever end is hovered, so both ends of
    // the pair expect 0/1 to 1/2. Without a partner, self-backup names a port on the same sender:
    // 3 + 20 = 23 or 3 + 80 = 83, the offset depending on the type. The last case still writes
    // both ends but leaves the path switched off.
    struct {
        const char* what;
        int sender, port;
        bool self, fiberBackup;
        uint32_t type;
        SShowLineInfo expected;
    } cases[] = {
        {"a port without partner", 0, 3, false, false, 0, {true, 0, 3, -1, -1}},
        {"the main port of a pair", 0, 1, false, false, 0, {true, 0, 1, 1, 2}},
        {"the backup port of a pair", 1, 2, false, false, 0, {true, 0, 1, 1, 2}},
        {"self-backup, offset 20", 0, 3, true, false, 44, {true, 0, 3, 0, 23}},
        {"self-backup, offset 80", 0, 3, true, false, 0x20004, {true, 0, 3, 0, 83}},
        {"self-backup main port on a backup fibre", 0, 1, true, true, 44, {false, 0, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sender.At(0).type = c.type;
        // Cleared for each case, otherwise ends left by the case before could satisfy this one.
        Module().SetShowLineInfo(SShowLineInfo());
        CPortWidget w(parent.get());
        w.SetPrcIndex(c.sender);
        w.SetActualIndex(c.port);
        w.SetSelfBackupEnable(c.self);
        w.SetFiberBackup(c.fiberBackup);
        w.show();
        QSignalSpy spy(&w, &CPortWidget::ShowLine);
        // A move with no button held is a hover. sendEvent delivers it synchronously, so the path
        // can be read on the next line without running the event loop.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        const SShowLineInfo r = Module().GetShowLineInfo();
        // The signal is emitted once even in the case whose path stays switched off, so a listener
        // can react to that too.
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(r.bShowLine, c.expected.bShowLine);
        EXPECT_EQ(r.srcSenderIndex, c.expected.srcSenderIndex);
        EXPECT_EQ(r.srcPortIndex, c.expected.srcPortIndex);
        EXPECT_EQ(r.dstSenderIndex, c.expected.dstSenderIndex);
        EXPECT_EQ(r.dstPortIndex, c.expected.dstPortIndex);
    }

    CPortWidget w(parent.get());
    w.show();
    QSignalSpy spy(&w, &CPortWidget::ShowLine);
    // The path is set from outside and this marker has no index of its own: leaving resets the
    // stored path no matter who wrote it.
    Module().SetShowLineInfo({true, 0, 1, -1, -1});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(Module().GetShowLineInfo().bShowLine);
    EXPECT_EQ(Module().GetShowLineInfo().srcPortIndex, -1);
    // The first leave has switched the path off, so the second finds nothing to reset and the
    // count stays at 1.
    QApplication::sendEvent(&w, &leave);
    EXPECT_EQ(spy.count(), 1) << "no path shown: nothing emitted";
}

// The backup end a hovered port names per model, by its role in a pair and
// whether the strip backs its ports up on its own.
TEST_F(MonitorMarkers, PortHoverOffsetsPerModel) {
    AddSender(4);
    AddSender(4);
    // Port 2 of sender 1 backs up port 1 of sender 0.
    CPort* backup = SenderAt(1)->GetPort(2);
    backup->m_bBackupDest = true;
    backup->m_backupSrcSenderId = SenderAt(0)->GetId();
    backup->m_backupSrcPortIndex = 1;
    // The offset is added to the hovered port's own number. Backup port 2 gives 2 + 20 = 22 or 2 +
    // 80 = 82, while its source stays 0/1. Main port 1 gives 1 + 20 = 21 or 1 + 80 = 81, counted
    // from itself and not from its partner's port 2. Where no offset applies, a paired port falls
    // back to the stored partner 1/2 and an unpaired one to -1/-1. A backup port in self-backup
    // that is not on a backup fibre keeps its path switched off.
    struct {
        int sender, port;
        bool self, fiberBackup;
        uint32_t type;
        bool F, x2, x4;
        SShowLineInfo expected;
    } cases[] = {
        // The backup port of the pair, on a backup fibre.
        {1, 2, true, true, 44, false, false, false, {true, 0, 1, 1, 22}},
        {1, 2, true, true, 0x2000B, true, false, false, {true, 0, 1, 1, 22}},
        {1, 2, true, true, 0x2000B, false, false, false, {true, 0, 1, 1, 2}},
        {1, 2, true, true, 0x20004, false, false, false, {true, 0, 1, 1, 82}},
        {1, 2, true, true, 0x20002, true, true, false, {true, 0, 1, 1, 82}},
        {1, 2, true, true, 0x20002, false, false, false, {true, 0, 1, 1, 2}},
        {1, 2, true, false, 44, false, false, false, {false, 0, 1, 1, 2}},
        // The main port: the partner sender keeps, the port moves on from this one.
        {0, 1, true, false, 0x2000B, true, false, false, {true, 0, 1, 1, 21}},
        {0, 1, true, false, 0x20004, false, false, false, {true, 0, 1, 1, 81}},
        {0, 1, true, false, 0x20002, true, false, false, {true, 0, 1, 1, 81}},
        {0, 1, true, false, 0x20002, true, true, false, {true, 0, 1, 1, 2}},
        // No partner.
        {0, 3, true, false, 0x2000B, true, false, false, {true, 0, 3, 0, 23}},
        {0, 3, true, false, 0x2000B, false, false, false, {true, 0, 3, -1, -1}},
        {0, 3, true, false, 0x20002, true, false, true, {true, 0, 3, 0, 83}},
        {0, 3, true, false, 0x20002, true, false, false, {true, 0, 3, -1, -1}},
        {0, 3, true, false, 0x20002, false, false, true, {true, 0, 3, -1, -1}},
        {0, 3, true, false, 7, true, true, true, {true, 0, 3, -1, -1}},
        {0, 3, false, false, 44, false, false, false, {true, 0, 3, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.type << std::dec << " port " << c.sender << "/" << c.port
                     << " self " << c.self << " F " << c.F << " x2 " << c.x2 << " x4 " << c.x4);
        // All four values are written for each case because they outlive the loop body. They act
        // together with the port's role: type 0x20002 with only F set gives main port 1 the offset
        // 80, but gives unpaired port 3 no backup end unless x4 is set as well.
        sender.At(0).type = c.type;
        sender.fiberOrPort = c.F;
        sender.fiberx2 = c.x2;
        sender.fiberx4 = c.x4;
        Module().SetShowLineInfo(SShowLineInfo());
        CPortWidget w(parent.get());
        w.SetPrcIndex(c.sender);
        w.SetActualIndex(c.port);
        w.SetSelfBackupEnable(c.self);
        w.SetFiberBackup(c.fiberBackup);
        w.show();
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        const SShowLineInfo r = Module().GetShowLineInfo();
        // The ends are checked even when the path is switched off, since the hover writes them in
        // that case too.
        EXPECT_EQ(r.bShowLine, c.expected.bShowLine);
        EXPECT_EQ(r.srcSenderIndex, c.expected.srcSenderIndex);
        EXPECT_EQ(r.srcPortIndex, c.expected.srcPortIndex);
        EXPECT_EQ(r.dstSenderIndex, c.expected.dstSenderIndex);
        EXPECT_EQ(r.dstPortIndex, c.expected.dstPortIndex);
    }
}

// A hidden port answers (-1, -1) instead of a position. A shown one answers in its own
// coordinates, which is why the icon's points are mapped to the marker below.
TEST_F(MonitorMarkers, HiddenPortHasNoLinePoint) {
    CPortWidget w(parent.get());
    w.hide();
    EXPECT_EQ(w.GetLinePoint(), QPoint(-1, -1));
    w.show();
    // Lets the layout place the icon before its position is read.
    QCoreApplication::processEvents();
    const QPoint bottom = w.GetLinePoint();
    w.SetPrcBackup(true);
    const QPoint top = w.GetLinePoint();
    EXPECT_EQ(bottom.x(), top.x());
    EXPECT_GT(bottom.y(), top.y()) << "the backup strip's lines leave at the top";
    // The icon's middle, on its last row or on its first.
    const CCustomLabel* icon = w.findChildren<CCustomLabel*>().value(0);
    // value(0) yields a null pointer when there is no such child, so the test must stop here
    // before using it.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(bottom, icon->mapTo(&w, QPoint(icon->width() / 2, icon->height() - 1)));
    EXPECT_EQ(top, icon->mapTo(&w, QPoint(icon->width() / 2, 0)));
}

TEST_F(MonitorMarkers, BrokenLineCarriesTheCrossAtItsMiddle) {
    // The second argument tells which edge the strip's band is measured from: true for the top,
    // false for the bottom.
    CLineWidget overlay(parent.get(), true);
    overlay.setGeometry(0, 0, 300, 200);
    overlay.SetOffsetHeight(20);
    overlay.show();
    // DrawLine takes global points, the card's end first and the port's second, while MainLine
    // returns them in the overlay's own coordinates.
    const auto global = [&](int x, int y) { return overlay.mapToGlobal(QPoint(x, y)); };
    // The middle is at y = (150 + 30) / 2 = 90, where the cross is expected. The probe at y = 50
    // is 40 px away and meets only the cable.
    overlay.DrawLine(global(100, 150), global(100, 30), true);
    EXPECT_EQ(overlay.MainLine(), QLine(100, 150, 100, 30));
    EXPECT_EQ(At(&overlay, QPoint(100, 90)), kRed) << "the red cross over the yellow one";
    EXPECT_EQ(At(&overlay, QPoint(106, 96)), kYellow) << "the yellow cross is the larger";
    EXPECT_EQ(At(&overlay, QPoint(100, 50)), kBlue) << "the cable";

    overlay.DrawLine(global(100, 150), global(100, 30), false);
    // This point is 6 px beside the vertical line, so only a cross can colour it; black shows that
    // the earlier one was wiped by the new call.
    EXPECT_EQ(At(&overlay, QPoint(106, 96)), kBlack);
    // A card end under the strip's band is scrolled out of the grid.
    overlay.DrawLine(global(100, 10), global(100, 30), false);
    EXPECT_EQ(overlay.MainLine(), QLine(-1, -1, -1, -1));
    // The main and the backup line are judged separately. The backup card at y = 10 lies in the
    // 20-px band and loses its line, while the main one with its card at y = 150 stays.
    overlay.DrawLine(global(10, 150), global(10, 30), global(200, 10), global(200, 30), false,
                     true);
    EXPECT_EQ(overlay.MainLine(), QLine(10, 150, 10, 30));
    EXPECT_EQ(overlay.BackupLine(), QLine(-1, -1, -1, -1));
    overlay.ClearPainter();
    EXPECT_EQ(At(&overlay, QPoint(10, 90)), kBlack);

    CLineWidget bottom(parent.get(), false);
    // The geometry equals the first overlay's, so the helper's global points, mapped through that
    // overlay, land on the same local points here.
    bottom.setGeometry(0, 0, 300, 200);
    bottom.SetOffsetHeight(20);
    // The band covers the lowest 20 of 200 rows, so a card end below 180 is dropped, as with 185
    // here. The port's end stays at 170 in all three calls, so the card's end alone decides.
    bottom.DrawLine(global(100, 185), global(100, 170), false);
    EXPECT_EQ(bottom.MainLine(), QLine(-1, -1, -1, -1));
    bottom.DrawLine(global(100, 175), global(100, 170), false);
    EXPECT_EQ(bottom.MainLine(), QLine(100, 175, 100, 170));
    bottom.DrawLine(global(100, 180), global(100, 170), false);  // 200 - 20: still the grid's
    EXPECT_EQ(bottom.MainLine(), QLine(100, 180, 100, 170));
}

// The card centres are written into the module by hand instead of coming from a painted grid, so
// the length of each link is known to the pixel.
class ChainOverlay : public MonitorMarkers {
protected:
    void SetUp() override {
        MonitorMarkers::SetUp();
        CSender* s = AddSender(4);
        for (int c = 0; c < 4; ++c) PlaceCard(s, 1, c, c * 64, 0, 64, 64);
        overlay = new CRcvLineWidget(parent.get());
        overlay->setGeometry(0, 0, 400, 200);
        overlay->show();
        // Cards 0 to 2 40 px apart, card 3 8 px after card 2.
        const int xs[] = {40, 80, 120, 128};
        // The points are stored in global coordinates under a key made of port and card index.
        QMap<int, QPoint> points;
        for (int c = 0; c < 4; ++c)
            points[CModuleDataMonitoring::PortRcvKey(1, c)] =
                overlay->mapToGlobal(QPoint(xs[c], 100));
        Module().SetAllRcvPoints(points);
    }
    // Reports cards 0 to cards - 1 of port 1 as detected, so the count is also the index of the
    // first card not reached.
    void Detect(int cards) {
        CMonitorDetectData d;
        for (int c = 0; c < cards; ++c) d.AddRcvData(Address(0), 1, c, new SDetectReceiverData);
        GetMonitorData()->SetDetectData(d);
    }
    CRcvLineWidget* overlay = nullptr;  // the parent's
};

TEST_F(ChainOverlay, DetectedCountMarksTheLinkAfterTheLastCard) {
    Detect(2);
    Module().SetShowLineInfo({true, 0, 1, -1, -1});
    // Position n means the link from card n - 1 to card n. The path has no backup end, so the
    // detected count gives the break: 2 of 4 cards puts it at 2, in the middle of x = 80 and 120.
    EXPECT_EQ(CRcvLineWidget::BreakPositions(4), (QList<int>{2}));
    overlay->DrawLine();
    EXPECT_EQ(At(overlay, QPoint(100, 100)), kRed) << "between card 1 and card 2";
    EXPECT_EQ(At(overlay, QPoint(106, 106)), kYellow) << "the yellow cross under the red one";
    EXPECT_NE(At(overlay, QPoint(60, 100)), kRed) << "between card 0 and card 1";
    EXPECT_EQ(At(overlay, QPoint(50, 100)), kBlue);

    Detect(4);
    // A count equal to the number of cards means the chain is whole. With none detected the break
    // is at 0, the cable between the port and the first card, which is not a link of this overlay.
    EXPECT_EQ(CRcvLineWidget::BreakPositions(4), QList<int>());
    Detect(0);
    EXPECT_EQ(CRcvLineWidget::BreakPositions(4), (QList<int>{0})) << "no chain link is marked";
}

TEST_F(ChainOverlay, LoopWordGivesTheBreaksOfABackedUpPort) {
    // With a backup end in the path, the breaks come from the port's loop word, and no detect data
    // is set up here.
    Module().SetShowLineInfo({true, 0, 1, 1, 1});
    // The high half is listed first, then the low half: 0x00020003 gives 2 and 3. In 0x0000FFFF
    // both halves mean the cable ends, so no link is left. Values are not limited to the card
    // count, as 0xFFFE comes back although the chain has 4 cards.
    struct {
        uint32_t word;
        QList<int> breaks;
    } cases[] = {
        {0xFFFF0000u, {}},
        {0x00020003u, {2, 3}},
        {0x0000FFFFu, {}},
        {0xFFFE0001u, {0xFFFE, 1}},
    };
    for (const auto& c : cases) {
        CMonitorWarningData w;
        w.SetSenderPortWarning(Address(0), 1, c.word);
        SetWarnings(w);
        EXPECT_EQ(CRcvLineWidget::BreakPositions(4), c.breaks) << std::hex << c.word;
    }
}

TEST_F(ChainOverlay, ShortSegmentsGetNoArrow) {
    // With all the cards detected there is no cross, whose strokes could otherwise colour the
    // probed pixels.
    Detect(4);
    Module().SetShowLineInfo({true, 0, 1, -1, -1});
    overlay->DrawLine();
    // The head at the 40-px link's middle (60, 100) points toward card 1:
    // its strokes run back toward card 0, 30 degrees off the line.
    const auto ends = CRcvLineWidget::ArrowEnds(QPoint(40, 100), QPoint(60, 100));
    // A stroke of 10 px fits these numbers: 60 - 10 * cos 30 = 51.3 and 100 - 10 * sin 30 = 95.
    // The lower end is at 104 and not 105, so the two strokes are not exact mirror images.
    EXPECT_EQ(ends.first, QPoint(51, 95));
    EXPECT_EQ(ends.second, QPoint(51, 104));
    // The probe sits 5 px left of and 3 px above the head's tip at (60, 100). The next one has the
    // same offset from (124, 100), the middle of the short link.
    EXPECT_NE(At(overlay, QPoint(55, 97)), kBlack) << "an arrow stroke";
    // The 8-px link between cards 2 and 3 would have a stroke here.
    EXPECT_EQ(At(overlay, QPoint(119, 97)), kBlack);
    overlay->ClearPainter();
    EXPECT_EQ(At(overlay, QPoint(50, 100)), kBlack);
}

// A head needs a link of at least 10 pixels: 9 gets none, 10 gets one.
TEST_F(ChainOverlay, ArrowFromTenPixels) {
    Detect(4);
    // The links are 9, 10 and 41 px long, so the first two stand on either side of the limit.
    const int xs[] = {40, 49, 59, 100};
    QMap<int, QPoint> points;
    for (int c = 0; c < 4; ++c)
        points[CModuleDataMonitoring::PortRcvKey(1, c)] = overlay->mapToGlobal(QPoint(xs[c], 100));
    // Replaces the points from SetUp and has to come before DrawLine, so that the overlay draws
    // the new spacing.
    Module().SetAllRcvPoints(points);
    Module().SetShowLineInfo({true, 0, 1, -1, -1});
    overlay->DrawLine();
    // The 10-px link's head runs from (54, 100) back to (45, 95).
    EXPECT_NE(At(overlay, QPoint(47, 96)), kBlack);
    // The 9-px link's would run from (44, 100) to (35, 95).
    EXPECT_EQ(At(overlay, QPoint(37, 96)), kBlack);
}

}  // namespace
