// The monitoring main view: which arrangement a selection and view type
// give, where the overlays lie, and the hovered cable path drawn between
// the strips' ports and the grid's card centres.
#include <QGridLayout>
#include <QScrollBar>

#include "DesignBackground.h"

#include "LineWidget.h"
#include "MonitorMainViewDlg.h"
#include "PortWidget.h"
#include "RcvLineWidget.h"
#include "ReceiverWidget.h"
#include "SenderWidget.h"
#include "SendersWidget.h"
#include "SignalWidget.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(66, 132, 207);

class MonitorMainView : public CViewsFixture {
protected:
    void SetUp() override {
        CViewsFixture::SetUp();
        view = new CMonitorMainViewDlg(parent.get());
        view->setGeometry(0, 0, 1000, 600);
        parent->show();
    }
    void Refresh() {
        view->RefreshWindow(false);
        QCoreApplication::processEvents();
        view->DrawLines();  // after the grid's first paint has placed the cards
    }
    // Which members show, in the order of the table of arrangements.
    QString Shown() {
        QStringList out;
        const QList<QPair<const char*, QWidget*>> all = {{"top", view->SenderWidget()},
                                                         {"bottom", view->BackupSenderWidget()},
                                                         {"grid", view->ReceiverWidget()},
                                                         {"signal", view->SignalWidget()},
                                                         {"overview", view->SendersWidget()},
                                                         {"line", view->LineWidget()},
                                                         {"backupLine", view->BackupLineWidget()},
                                                         {"chain", view->RcvLineWidget()}};
        for (const auto& w : all)
            if (!w.second->isHidden()) out << w.first;
        return out.join(" ");
    }
    // Sender 1 backs up every port of sender 0.
    void Pair() {
        CSender* a = AddSender(4);
        CSender* b = AddSender(4);
        for (int p = 0; p < 4; ++p) {
            CPort* port = b->GetPort(p);
            port->m_bBackupDest = true;
            port->m_backupSrcSenderId = a->GetId();
            port->m_backupSrcPortIndex = p;
        }
    }
    QColor At(QWidget* w, const QPoint& local) {
        QCoreApplication::processEvents();
        const QImage img = view->grab().toImage();
        return QColor(img.pixel(w->mapTo(view, local)));
    }
    CMonitorMainViewDlg* view = nullptr;
};

TEST_F(MonitorMainView, ArrangementFollowsTheSelection) {
    Pair();
    AddSender(4);
    struct {
        const char* what;
        PrcTreeNodeType node;
        int sender;
        ERenderType type;
        const char* shown;
    } cases[] = {
        {"the whole system", EnAllProcessorNode, 0, ert_Receiver, "overview"},
        {"a group, whatever the view type", EnProcessorGroupNode, 0, ert_Feedstage, "overview"},
        {"a sender in the video-source view", EnProcessorNode, 2, ert_Feedstage, "signal"},
        {"a sender alone", EnProcessorNode, 2, ert_RcvTemperature, "top grid line chain"},
        {"a backup source", EnProcessorNode, 0, ert_Receiver,
         "top bottom grid line backupLine chain"},
        {"a backup destination", EnProcessorNode, 1, ert_Receiver,
         "top bottom grid line backupLine chain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SelectNode(c.node, 0, c.sender);
        SetView(c.type);
        Refresh();
        EXPECT_EQ(Shown(), c.shown);
    }
    // The destination shows its source at the top and the source's cards.
    EXPECT_EQ(view->SenderWidget()->Data().m_senderIndex, 0);
    EXPECT_EQ(view->BackupSenderWidget()->Data().m_senderIndex, 1);
    EXPECT_EQ(view->ReceiverWidget()->Data().m_senderIndex, 0);
}

// A destination chosen first, before any pair was shown: its own strip at
// the bottom, its source's at the top and in the grid.
TEST_F(MonitorMainView, ABackupDestinationChosenFirstShowsItselfAtTheBottom) {
    Pair();
    SelectNode(EnProcessorNode, 0, 1);
    SetView(ert_Receiver);
    Refresh();
    EXPECT_EQ(view->SenderWidget()->Data().m_senderIndex, 0);
    EXPECT_EQ(view->BackupSenderWidget()->Data().m_senderIndex, 1);
    EXPECT_EQ(view->ReceiverWidget()->Data().m_senderIndex, 0);
}

TEST_F(MonitorMainView, OverlaysLeaveTheGridsScrollBarFree) {
    CSender* s = AddSender(4);
    PlaceCard(s, 0, 0, 0, 0, 4000, 4000);
    SelectNode(EnProcessorNode, 0, 0);
    Refresh();
    // At the stored scale of 1 the 4000-px cabinet needs both bars.
    GetRuntimeData()->GetDesignBackground()->SetViewScaling(1.0f, QPoint(-1, -1));
    view->RefreshWindow(true);
    QCoreApplication::processEvents();
    view->RefreshWindow(true);
    const QScrollBar* bar = view->ReceiverWidget()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int T = view->SenderWidget()->height();
    const int sH = view->ReceiverWidget()->horizontalScrollBar()->height();
    EXPECT_EQ(view->LineWidget()->geometry(), QRect(0, 0, 1000 - bar->width(), 600 - sH));
    EXPECT_EQ(view->RcvLineWidget()->geometry(),
              QRect(0, T + 1, 1000 - bar->width(), 600 - T - sH - 1));
}

TEST_F(MonitorMainView, HoveredPathJoinsThePortAndTheFirstCard) {
    CSender* s = AddSender(4);
    for (int c = 0; c < 3; ++c) PlaceCard(s, 1, c, c * 200, 0, 200, 200);
    SelectNode(EnProcessorNode, 0, 0);
    Refresh();
    CModuleDataMonitoring::m_instance->SetShowLineInfo({true, 0, 1, -1, -1});
    monitor.monitoring = true;  // and no card detected: the port's line is broken
    view->DrawLines();
    QPoint card, port;
    ASSERT_TRUE(CModuleDataMonitoring::m_instance->GetPortRcvPos(1, 0, card));
    ASSERT_TRUE(view->SenderWidget()->GetPortPosition(1, port));
    CLineWidget* line = view->LineWidget();
    EXPECT_EQ(line->MainLine(), QLine(line->mapFromGlobal(card), line->mapFromGlobal(port)));
    EXPECT_TRUE(view->RcvLineWidget()->IsDrawing());
    const QLine l = line->MainLine();
    const QPoint mid((l.x1() + l.x2()) / 2, (l.y1() + l.y2()) / 2);
    EXPECT_EQ(At(line, mid), kRed);

    monitor.monitoring = false;
    view->DrawLines();
    EXPECT_NE(At(line, mid), kRed) << "stopped: no break";

    // Leaving the view clears every overlay.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_FALSE(CModuleDataMonitoring::m_instance->GetShowLineInfo().bShowLine);
    EXPECT_EQ(line->MainLine(), QLine(-1, -1, -1, -1));
    EXPECT_FALSE(view->RcvLineWidget()->IsDrawing());
    EXPECT_NE(At(line, mid), kBlue);
}

// The loop break word of a port backed up on its own sender: the high half 0
// breaks the main end, the low half 0xFFFF the backup end; 0xFFFF0000 is no
// information.
TEST_F(MonitorMainView, LoopWordMarksTheEndsOnTheSameSender) {
    CSender* s = AddSender(4);
    for (int c = 0; c < 3; ++c) PlaceCard(s, 1, c, c * 200, 0, 200, 200);
    SelectNode(EnProcessorNode, 0, 0);
    Refresh();
    struct {
        uint32_t word;
        bool main, backup;
    } cases[] = {
        {0x00000000, true, false},  {0x0000FFFF, true, true},  {0x0000FFFE, true, false},
        {0x00010000, false, false}, {0x0001FFFF, false, true}, {0x0001FFFE, false, false},
        {0xFFFF0000, false, false}, {0xFFFFFFFF, false, true}, {0xFFFEFFFF, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        CMonitorWarningData w;
        w.SetSenderPortWarning(Address(0), 1, c.word);
        SetWarnings(w);
        CModuleDataMonitoring::m_instance->SetShowLineInfo({true, 0, 1, 0, 3});
        view->DrawLines();
        CLineWidget* line = view->LineWidget();
        QPoint last, backupPort;
        ASSERT_TRUE(CModuleDataMonitoring::m_instance->GetPortRcvPos(1, 2, last));
        ASSERT_TRUE(view->SenderWidget()->GetPortPosition(3, backupPort));
        EXPECT_EQ(line->BackupLine(),
                  QLine(line->mapFromGlobal(last), line->mapFromGlobal(backupPort)));
        EXPECT_EQ(line->IsMainBroken(), c.main);
        EXPECT_EQ(line->IsBackupBroken(), c.backup);
        EXPECT_TRUE(view->RcvLineWidget()->IsDrawing());
    }
}

// A pair on two senders: the top overlay ends above the bottom strip, the
// bottom one serves the strip's band and the scroll bar under the grid.
TEST_F(MonitorMainView, PairOverlaysShareTheHeight) {
    Pair();
    PlaceCard(SenderAt(0), 0, 0, 0, 0, 4000, 4000);
    SelectNode(EnProcessorNode, 0, 0);
    Refresh();
    GetRuntimeData()->GetDesignBackground()->SetViewScaling(1.0f, QPoint(-1, -1));
    view->RefreshWindow(true);
    QCoreApplication::processEvents();
    view->RefreshWindow(true);
    const QScrollBar* vBar = view->ReceiverWidget()->verticalScrollBar();
    const QScrollBar* hBar = view->ReceiverWidget()->horizontalScrollBar();
    ASSERT_TRUE(vBar->isVisible());
    ASSERT_TRUE(hBar->isVisible());
    const int W = 1000 - vBar->width(), H = 600, sH = hBar->height();
    const int T = view->SenderWidget()->height(), B = view->BackupSenderWidget()->height();
    EXPECT_EQ(view->LineWidget()->geometry(), QRect(0, 0, W, H - B - sH));
    EXPECT_EQ(view->LineWidget()->OffsetHeight(), T);
    EXPECT_EQ(view->BackupLineWidget()->geometry(), QRect(0, T, W, H - T));
    EXPECT_EQ(view->BackupLineWidget()->OffsetHeight(), B + sH);
    EXPECT_EQ(view->RcvLineWidget()->geometry(), QRect(0, T + 1, W, H - T - B - sH - 1));
}

TEST_F(MonitorMainView, BackupEndOnTheOtherSenderIsMarkedBelow) {
    Pair();
    for (int c = 0; c < 2; ++c) PlaceCard(SenderAt(0), 2, c, c * 200, 0, 200, 200);
    SelectNode(EnProcessorNode, 0, 0);
    Refresh();
    CMonitorWarningData w;
    w.SetSenderPortWarning(Address(0), 2, 0x0001FFFF);  // broken before the backup port
    SetWarnings(w);
    CModuleDataMonitoring::m_instance->SetShowLineInfo({true, 0, 2, 1, 2});
    view->DrawLines();
    QPoint last, backupPort;
    ASSERT_TRUE(CModuleDataMonitoring::m_instance->GetPortRcvPos(2, 1, last));
    ASSERT_TRUE(view->BackupSenderWidget()->GetPortPosition(2, backupPort));
    CLineWidget* bottom = view->BackupLineWidget();
    const QLine l = bottom->MainLine();
    EXPECT_EQ(l, QLine(bottom->mapFromGlobal(last), bottom->mapFromGlobal(backupPort)));
    EXPECT_EQ(At(bottom, QPoint((l.x1() + l.x2()) / 2, (l.y1() + l.y2()) / 2)), kRed);
    const QLine top = view->LineWidget()->MainLine();
    ASSERT_NE(top, QLine(-1, -1, -1, -1));
    EXPECT_NE(At(view->LineWidget(), QPoint((top.x1() + top.x2()) / 2, (top.y1() + top.y2()) / 2)),
              kRed)
        << "the main end is whole";
    EXPECT_EQ(CRcvLineWidget::BreakPositions(2), (QList<int>{1}));

    // A port the bottom strip does not show: nothing drawn at all.
    CModuleDataMonitoring::m_instance->SetShowLineInfo({true, 0, 2, 1, 9});
    view->DrawLines();
    EXPECT_EQ(view->LineWidget()->MainLine(), QLine(-1, -1, -1, -1));
    EXPECT_FALSE(view->RcvLineWidget()->IsDrawing());
}

TEST_F(MonitorMainView, GridHoverChoosesTheFibresAndInnerBackup) {
    CSender* s = AddSender(16);
    PlaceCard(s, 12, 0, 0, 0, 100, 100);
    SelectNode(EnProcessorNode, 0, 0);
    Refresh();
    EXPECT_FALSE(view->IsInnerFiberBackupSender(0)) << "no fibres";
    sender.fibers = 2;
    EXPECT_FALSE(view->IsInnerFiberBackupSender(0));
    CPort* p = s->GetPort(11);
    p->m_bBackupDest = true;
    p->m_backupSrcSenderId = s->GetId();
    p->m_backupSrcPortIndex = 1;
    EXPECT_TRUE(view->IsInnerFiberBackupSender(0));
    EXPECT_FALSE(view->IsInnerFiberBackupSender(5)) << "no such sender";

    CModuleDataMonitoring::m_instance->SetShowLineInfo({true, 0, 12, -1, -1});
    emit view->ReceiverWidget()->ShowLine();
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetShowMainFiberIndex(), 1);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetShowBackupFiberIndex(), 1);
    sender.At(0).type = 0x20013;  // two ports per fibre
    CModuleDataMonitoring::m_instance->SetShowLineInfo({true, 0, 12, 0, 15});
    emit view->ReceiverWidget()->ShowLine();
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetShowMainFiberIndex(), 6);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetShowBackupFiberIndex(), 7);
}

TEST_F(MonitorMainView, ResizeKeepsTheOverviewsData) {
    AddSender(4);
    SelectNode(EnAllProcessorNode);
    Refresh();
    ASSERT_EQ(view->SendersWidget()->SenderList(), (QList<int>{0}));
    AddSender(4);
    view->resize(900, 600);
    QCoreApplication::processEvents();
    // The overview's own resize reloads; the view's does not ask it to.
    const int count = view->RefreshCount();
    view->RefreshWindow(true);
    EXPECT_EQ(view->RefreshCount(), count);
}

// A resize of the view redraws what it shows without asking the overview
// to read the senders again; a refresh does.
TEST_F(MonitorMainView, AResizeDoesNotReloadTheOverview) {
    AddSender(4);
    AddSender(4);
    SelectNode(EnAllProcessorNode);
    Refresh();
    ASSERT_EQ(view->SendersWidget()->SenderList(), (QList<int>{0, 1}));
    AddSender(4);
    view->RefreshWindow(true);
    EXPECT_EQ(view->SendersWidget()->SenderList(), (QList<int>{0, 1}));
    view->RefreshWindow(false);
    EXPECT_EQ(view->SendersWidget()->SenderList(), (QList<int>{0, 1, 2}));
}

// The view-move operation drags the grid only while the grid is shown.
TEST_F(MonitorMainView, ViewMoveLeavesAHiddenGridInteractive) {
    AddSender(4);
    SelectNode(EnAllProcessorNode);
    Refresh();
    ASSERT_TRUE(view->ReceiverWidget()->isHidden());
    view->ViewOperation(eSot_ViewMove);
    EXPECT_EQ(view->ReceiverWidget()->dragMode(), QGraphicsView::NoDrag);
    EXPECT_TRUE(view->ReceiverWidget()->isInteractive());
}

TEST_F(MonitorMainView, ViewMoveSwitchesTheGridToHandDragging) {
    AddSender(4);
    SelectNode(EnProcessorNode, 0, 0);
    Refresh();
    view->ViewOperation(eSot_ViewMove);
    EXPECT_EQ(view->ReceiverWidget()->dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_FALSE(view->ReceiverWidget()->isInteractive());
    view->ViewOperation(eSot_Normal);
    EXPECT_EQ(view->ReceiverWidget()->dragMode(), QGraphicsView::NoDrag);
    EXPECT_TRUE(view->ReceiverWidget()->isInteractive());
}

}  // namespace

// The first show of a sender: the strip is laid out at the width the view
// gives it, not at its size before, so its port markers spread over it.
TEST_F(MonitorMainView, TheFirstShowSpreadsThePortsOverTheStrip) {
    AddSender(12)->SetSenderName("A");
    SelectNode(EnProcessorNode, 0, 0);
    SetView(ert_Receiver);
    Refresh();
    CSenderWidget* strip = view->SenderWidget();
    ASSERT_EQ(strip->width(), 1000);
    // W 999, a short name N 80: each of the 12 port columns (999 - 80 - 79) / 12.
    EXPECT_EQ(strip->PlainGrid()->columnStretch(3), 70);
    // Equal columns: the markers stand at one step, the last one centred in
    // the last column at the right end of the frame's middle picture.
    QList<int> centre;
    for (int p = 0; p < 12; ++p) {
        QWidget* m = strip->PlainPort(p);
        ASSERT_FALSE(m->isHidden());
        centre << m->mapTo(strip, QPoint(m->width() / 2, 0)).x();
    }
    const double step = (centre[11] - centre[0]) / 11.0;
    for (int p = 1; p < 12; ++p) EXPECT_NEAR(centre[p] - centre[p - 1], step, 1.0) << p;
    QWidget* middle = strip->PlainPort(0)->parentWidget();
    const int right = middle->mapTo(strip, QPoint(middle->width(), 0)).x();
    EXPECT_NEAR(right - centre[11], step / 2, 2.0);
    // The 12 columns take 840 of the 1000 stretch units (50 + 80 + 30 + 840),
    // less what the name's minimum width of 100 takes beyond its share.
    EXPECT_GT(12 * step, 0.8 * middle->width());
}
