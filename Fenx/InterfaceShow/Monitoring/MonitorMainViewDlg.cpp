/*
 * Switches one area between three views according to the selected node and the shared monitoring
 * state, and draws the hovered cable path over the sender view. The child widgets store the
 * hovered line in CModuleDataMonitoring and signal this window, which reads it back, collects the
 * end points from the strips and the shared point map, and passes them to the overlays.
 * RefreshWindow shows and refreshes the widgets first, then places the overlays and redraws the
 * line, because placing and drawing both depend on the refreshed widgets.
 */
#include "MonitorMainViewDlg.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "LineWidget.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "RcvLineWidget.h"
#include "ReceiverWidget.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderWidget.h"
#include "SendersWidget.h"
#include "SignalWidget.h"
#include "TileSet.h"

using namespace monitoring;

namespace {
// An explicit hide keeps a child hidden when its parent is shown; otherwise Qt would show all the
// views together with the window.
template <class T>
T* Hidden(T* w) {
    w->hide();
    return w;
}

// Asks isHidden and not isVisible: a child of a window not yet shown is invisible although it has
// not been hidden itself, and isVisible would misjudge it.
void SetShown(QWidget* w, bool shown) {
    if (w->isHidden() == shown) w->setVisible(shown);
}

// Main end broken: the break lies between the port and the first card.
bool MainEndBroken(uint32_t w) {
    // The upper 16 bits are 0 here. A word such as 0x00030004 has neither end broken, and
    // 0x0003FFFF has only the backup end broken.
    return w < 0x10000;
}
// Backup end broken: between the last card and the backup port.
bool BackupEndBroken(uint32_t w) {
    // The value for no error is excluded by name, so it is not taken for a broken end.
    return (w & 0xFFFF) == 0xFFFF && w != CMonitorWarningData::kNoLoopbackError;
}
}  // namespace

CMonitorMainViewDlg::CMonitorMainViewDlg(QWidget* parent) : QWidget(parent) {
    SetBackground(this, QColor(17, 17, 17));
    setMouseTracking(true);
    m_pSenderWidget = Hidden(new CSenderWidget(this, false));
    m_pBackupSenderWidget = Hidden(new CSenderWidget(this, true));
    m_pReceiverWidget = Hidden(new CReceiverWidget(this));
    m_pSignalWidget = Hidden(new CSignalWidget(this));
    m_pSendersWidget = Hidden(new CSendersWidget(this));
    m_pLineWidget = Hidden(new CLineWidget(this, true));
    m_pBackupLineWidget = Hidden(new CLineWidget(this, false));
    m_pRcvLineWidget = Hidden(new CRcvLineWidget(this));
    connect(this, &CMonitorMainViewDlg::ViewAdpterWnd, m_pReceiverWidget,
            &CReceiverWidget::ViewAdpterWnd);
    connect(m_pSenderWidget, &CSenderWidget::ShowLine, this, &CMonitorMainViewDlg::DrawLines);
    connect(m_pBackupSenderWidget, &CSenderWidget::ShowLine, this, &CMonitorMainViewDlg::DrawLines);
    connect(m_pReceiverWidget, &CReceiverWidget::ShowLine, this,
            &CMonitorMainViewDlg::GridShowLine);
    // The main strip can stand alone, so its signal refreshes the backup strip only while that is
    // on screen.
    connect(m_pSenderWidget, &CSenderWidget::RefreshFiber, this, [this] {
        m_pSenderWidget->RefreshWindow(-1);
        if (m_pBackupSenderWidget->isVisible()) m_pBackupSenderWidget->RefreshWindow(-1);
    });
    connect(m_pBackupSenderWidget, &CSenderWidget::RefreshFiber, this, [this] {
        m_pSenderWidget->RefreshWindow(-1);
        m_pBackupSenderWidget->RefreshWindow(-1);
    });
    MoveChildWidget();
}

// All views share one column; hidden ones take no room in it, so RefreshWindow changes the view by
// showing and hiding alone. The old layout goes first because a Qt widget accepts no second one;
// deleting it leaves the widgets alive. The overlays stay out of the layout, since they must lie
// over the others, and get their geometry from PlaceOverlays.
void CMonitorMainViewDlg::MoveChildWidget() {
    delete layout();
    m_pSenderWidget->setFixedHeight(75);
    m_pBackupSenderWidget->setFixedHeight(75);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(m_pSenderWidget);
    v->addWidget(m_pReceiverWidget);
    v->addWidget(m_pBackupSenderWidget);
    v->addWidget(m_pSignalWidget);
    v->addWidget(m_pSendersWidget);
}

// The overview has priority over the signal panel, and that over the sender view. The first two
// return early with the overlays hidden, so no line is drawn for them. A resize is not counted as
// a refresh, but in the sender view the strips and the grid are refreshed by it too.
void CMonitorMainViewDlg::RefreshWindow(bool bResize) {
    if (!bResize) {
        ++m_refreshCount;
        m_refreshStamp = NextRefreshStamp();
    }
    if (!g_pRuntimeData || !g_pProjectData) return;
    QWidget* overlays[] = {m_pLineWidget, m_pBackupLineWidget, m_pRcvLineWidget};
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    if (node.nodeType == EnAllProcessorNode || node.nodeType == EnProcessorGroupNode) {
        for (QWidget* w :
             {static_cast<QWidget*>(m_pSenderWidget), static_cast<QWidget*>(m_pBackupSenderWidget),
              static_cast<QWidget*>(m_pReceiverWidget), static_cast<QWidget*>(m_pSignalWidget)})
            SetShown(w, false);
        for (QWidget* w : overlays) SetShown(w, false);
        SetShown(m_pSendersWidget, true);
        if (!bResize) m_pSendersWidget->RefreshWindow();
        return;
    }
    if (CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType == ert_Feedstage) {
        for (QWidget* w :
             {static_cast<QWidget*>(m_pSenderWidget), static_cast<QWidget*>(m_pBackupSenderWidget),
              static_cast<QWidget*>(m_pReceiverWidget), static_cast<QWidget*>(m_pSendersWidget)})
            SetShown(w, false);
        for (QWidget* w : overlays) SetShown(w, false);
        SetShown(m_pSignalWidget, true);
        if (!bResize) m_pSignalWidget->RefreshWindow();
        return;
    }
    const int g = node.nodeSenderIndex;
    int dest = -1, source = -1;
    const bool isSource = g_pProjectData->IsSenderBackupSource(g, &dest);
    const bool isDest = g_pProjectData->IsSenderBackupDest(g, &source);
    SetShown(m_pSignalWidget, false);
    SetShown(m_pSendersWidget, false);
    const bool pair = isSource || isDest;
    if (pair) {
        for (QWidget* w :
             {static_cast<QWidget*>(m_pSenderWidget), static_cast<QWidget*>(m_pBackupSenderWidget),
              static_cast<QWidget*>(m_pReceiverWidget)})
            SetShown(w, true);
        for (QWidget* w : overlays) SetShown(w, true);
        // The source is put on top and its backup below, whichever of the two is selected. If
        // sender 1 backs up sender 0, choosing 0 finds dest = 1 and choosing 1 finds source = 0;
        // both show 0 above 1.
        const int top = isSource ? g : source;
        m_pSenderWidget->RefreshWindow(top);
        m_pBackupSenderWidget->RefreshWindow(isDest ? g : dest);
        m_pReceiverWidget->RefreshWindow(top);
    } else {
        SetShown(m_pBackupSenderWidget, false);
        SetShown(m_pBackupLineWidget, false);
        SetShown(m_pSenderWidget, true);
        SetShown(m_pReceiverWidget, true);
        SetShown(m_pLineWidget, true);
        SetShown(m_pRcvLineWidget, true);
        m_pSenderWidget->RefreshWindow(g);
        m_pReceiverWidget->RefreshWindow(g);
    }
    // Has to follow the refreshes: it reads the strips' heights and whether the grid's scroll bars
    // are visible.
    PlaceOverlays(pair);
    for (QWidget* w : overlays) w->update();
    DrawLines();
}

// Lays the overlays over strips and grid while leaving the scroll bars uncovered at the right and,
// for the line and card overlays, at the bottom. With a window of 1000 x 800, strips of 75 and
// bars of 15, a pair gives the main overlay 985 x 710 from the top, the backup overlay 985 x 725
// from y = 75, and the card overlay 985 x 634 from y = 76. The extra pixel is the layout's
// spacing.
void CMonitorMainViewDlg::PlaceOverlays(bool pair) {
    const int W = width(), H = height();
    const int T = m_pSenderWidget->height(), B = m_pBackupSenderWidget->height();
    const QScrollBar* hBar = m_pReceiverWidget->horizontalScrollBar();
    const QScrollBar* vBar = m_pReceiverWidget->verticalScrollBar();
    const int sH = hBar->isVisible() ? hBar->height() : 0;
    const int sW = vBar->isVisible() ? vBar->width() : 0;
    const int w = W - sW;
    if (!pair) {
        m_pLineWidget->setGeometry(0, 0, w, H - sH);
        m_pLineWidget->SetOffsetHeight(T);
        m_pRcvLineWidget->setGeometry(0, T + 1, w, H - T - sH - 1);
    } else {
        m_pLineWidget->setGeometry(0, 0, w, H - B - sH);
        m_pLineWidget->SetOffsetHeight(T);
        m_pBackupLineWidget->setGeometry(0, T, w, H - T);
        m_pBackupLineWidget->SetOffsetHeight(B + sH);
        m_pRcvLineWidget->setGeometry(0, T + 1, w, H - T - B - sH - 1);
    }
    // Each raise puts its widget above the siblings, so the card overlay ends on top.
    for (QWidget* o :
         {static_cast<QWidget*>(m_pLineWidget), static_cast<QWidget*>(m_pBackupLineWidget),
          static_cast<QWidget*>(m_pRcvLineWidget)})
        o->raise();
}

// Draws one of three paths: from a port to its first card, a loop that returns to another port of
// the same sender, or a loop that ends at the backup sender. Without a line to show, or without
// the data objects, it clears the overlays, so it also serves to erase.
void CMonitorMainViewDlg::DrawLines() {
    const SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    const auto clearAll = [this] {
        m_pLineWidget->ClearPainter();
        m_pBackupLineWidget->ClearPainter();
        m_pRcvLineWidget->ClearPainter();
    };
    const auto updateAll = [this] {
        m_pLineWidget->update();
        m_pBackupLineWidget->update();
        m_pRcvLineWidget->update();
    };
    if (!r.bShowLine || !g_pMonitorData || !g_pProjectData || !g_pRuntimeData) {
        clearAll();
        updateAll();
        return;
    }
    CMonitorDetectData detect;
    CMonitorWarningData warnings;
    g_pMonitorData->GetDetectData(detect);
    g_pMonitorData->GetWarningData(warnings);
    const CSender* s = g_pProjectData->GetSender(r.srcSenderIndex);
    const CPort* port = s ? s->GetPort(r.srcPortIndex) : nullptr;
    // A port that cannot be found leaves the card count at 0.
    const int n = port ? port->m_portProject.GetTileSet()->GetRcvCount() : 0;
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    QPoint p1, p2, p3, p4;
    const bool k1 = module->GetPortRcvPos(r.srcPortIndex, 0, p1);
    const bool k2 = m_pSenderWidget->GetPortPosition(r.srcPortIndex, p2);
    const bool running = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    // A path whose points are not all known draws nothing rather than a stale line.
    if (r.dstSenderIndex == -1) {
        PlaceOverlays(false);
        if (k1 && k2) {
            const bool star = g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk();
            const uint32_t a = g_pRuntimeData->GetSenderIDbyIndex(r.srcSenderIndex, star);
            // No card data means a broken cable only while monitoring runs; before that, nothing
            // has been asked of the cards.
            const bool broken = detect.GetRcvDataCount(a, r.srcPortIndex) == 0 && running;
            m_pLineWidget->DrawLine(p1, p2, broken);
            m_pRcvLineWidget->DrawLine();
        } else {
            clearAll();
        }
        updateAll();
        return;
    }
    const bool k3 = module->GetPortRcvPos(r.srcPortIndex, n - 1, p3);
    const uint32_t a = g_pRuntimeData->GetSenderIDbyIndex(r.srcSenderIndex, detect.IsStarLink());
    const uint32_t word = warnings.GetLoopbackErrorInfo(a, r.srcPortIndex);
    // Both ports lie on the upper strip, so the one line overlay draws both ends.
    if (r.dstSenderIndex == r.srcSenderIndex) {
        PlaceOverlays(false);
        const bool k4 = m_pSenderWidget->GetPortPosition(r.dstPortIndex, p4);
        if (k1 && k2 && k3 && k4) {
            m_pLineWidget->DrawLine(p1, p2, p3, p4, MainEndBroken(word), BackupEndBroken(word));
            m_pRcvLineWidget->DrawLine();
        } else {
            clearAll();
        }
        updateAll();
        return;
    }
    PlaceOverlays(true);
    const bool k4 = m_pBackupSenderWidget->GetPortPosition(r.dstPortIndex, p4);
    // The path is split here: the main overlay joins the port to the first card, the backup
    // overlay joins the last card to the port on the lower strip.
    if (k1 && k2 && k3 && k4) {
        m_pLineWidget->DrawLine(p1, p2, MainEndBroken(word));
        m_pBackupLineWidget->DrawLine(p3, p4, BackupEndBroken(word));
        m_pRcvLineWidget->DrawLine();
    } else {
        clearAll();
    }
    updateAll();
}

// Hovering a card can concern a port of a fibre that is not on display, so the strips are switched
// to that fibre first. The new pair is stored before they are refreshed, and the line is drawn
// last because it asks them for port positions.
void CMonitorMainViewDlg::GridShowLine() {
    const SShowLineInfo r = CModuleDataMonitoring::m_instance->GetShowLineInfo();
    if (r.bShowLine) {
        const bool two =
            g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(r.srcSenderIndex) == 0x20013;
        // Ports per fibre. Port 13 lies on fibre 1 with ten ports each, and on fibre 6 with two.
        const int d = two ? 2 : 10;
        const int main = r.srcPortIndex / d;
        // Stays -1 without a backup port, which makes SetShowFiberIndex keep the backup fibre as
        // it was.
        int backup = r.dstPortIndex != -1 ? r.dstPortIndex / d : -1;
        if (r.dstPortIndex == -1 && IsInnerFiberBackupSender(r.srcSenderIndex)) backup = main;
        CModuleDataMonitoring::m_instance->SetShowFiberIndex(main, backup);
        if (r.srcSenderIndex != -1) m_pSenderWidget->RefreshWindow(r.srcSenderIndex);
        if (r.dstSenderIndex != -1) m_pBackupSenderWidget->RefreshWindow(r.dstSenderIndex);
    }
    DrawLines();
}

// One port whose backup partner lies on the same sender is enough. The first online sender must
// report fibres, otherwise the answer is false for every index.
bool CMonitorMainViewDlg::IsInnerFiberBackupSender(int i) const {
    if (!g_pSenderLogic || !g_pProjectData) return false;
    if (g_pSenderLogic->GetFiberCount(g_pSenderLogic->GetFirstONScIndex()) <= 0) return false;
    const CSender* s = g_pProjectData->GetSender(i);
    if (!s || s->GetPortCount() <= 0) return false;
    for (int p = 0; p < s->GetPortCount(); ++p) {
        int other = -1, otherPort = -1;
        bool isBackup = false;
        if (g_pProjectData->MatchSrcBackup(i, p, other, otherPort, isBackup) && other == i)
            return true;
    }
    return false;
}

void CMonitorMainViewDlg::ViewOperation(int operation) {
    if (operation == eSot_ViewMove && m_pReceiverWidget->isVisible()) {
        m_pReceiverWidget->setDragMode(QGraphicsView::ScrollHandDrag);
        // Items take no mouse events while the view is dragged, so a drag that starts on a card
        // scrolls the grid.
        m_pReceiverWidget->setInteractive(false);
        return;
    }
    m_pReceiverWidget->setDragMode(QGraphicsView::NoDrag);
    m_pReceiverWidget->setInteractive(true);
}

void CMonitorMainViewDlg::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    // Without a shown line there is nothing to erase, which saves the redraw on every exit of the
    // mouse.
    if (!module->GetShowLineInfo().bShowLine) return;
    module->SetShowLineInfo(SShowLineInfo());
    DrawLines();
}

void CMonitorMainViewDlg::resizeEvent(QResizeEvent* event) {
    RefreshWindow(true);
    QWidget::resizeEvent(event);
}
