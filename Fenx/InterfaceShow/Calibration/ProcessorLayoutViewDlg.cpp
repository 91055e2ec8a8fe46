/*
 * Shows the cards of the senders selected in the tree as rectangles in a scene that can be
 * scrolled and zoomed. RefreshWindow restores the stored view and redraws everything: DrawSender
 * walks a sender's ports, has DrawTile add each card and then adds the name and frame. Scrolling
 * and zooming write the new start point or scale to the shared design background and then ask the
 * label interface for a refresh by mask. The mouse handlers switch hand dragging on and off
 * according to the operation type in the runtime data.
 */
#include "ProcessorLayoutViewDlg.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "CalibrationGlobal.h"
#include "CustomFont.h"
#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "ModuleDataCalibration.h"
#include "Port.h"
#include "ProcessorRcvItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "TileSet.h"

using namespace calibration;

namespace {
CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
void Refresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}
}  // namespace

CProcessorLayoutViewDlg::CProcessorLayoutViewDlg(QWidget* parent)
    : QGraphicsView(parent), m_waterMark(":/WaterMark_Level.png") {
    auto* scene = new QGraphicsScene(this);
    // The scene rectangle is fixed, so the scroll range does not change with the cards drawn.
    scene->setSceneRect(0, 0, 32768, 16384);
    scene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(scene);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    viewport()->setStyleSheet("background:transparent; border:0px;");
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setToolTip(tr("滑动（Shift+鼠标滚轮）"));
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    setMouseTracking(true);
    setCacheMode(QGraphicsView::CacheBackground);
    setRenderHint(QPainter::TextAntialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    centerOn(0, 0);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->installEventFilter(this);
    // Connected only after the bars were set to 0, so the constructor's own scrolling does not
    // overwrite the start point kept in the shared background.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CProcessorLayoutViewDlg::ScrollMove);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CProcessorLayoutViewDlg::ScrollMove);
}

void CProcessorLayoutViewDlg::RefreshWindow() {
    RestoreStoredView(this);
    DrawWholeWindow();
}

void CProcessorLayoutViewDlg::DrawWholeWindow() {
    // clear() deletes the items, so no pointer to a card, name or frame may be kept across a
    // redraw.
    scene()->clear();
    QList<int> senders;
    if (CModuleDataCalibration::m_instance)
        CModuleDataCalibration::m_instance->GetSelSenderArray(senders);
    for (int s : senders) DrawSender(s);
}

void CProcessorLayoutViewDlg::DrawSender(int index) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr;
    if (!sender) return;
    // The same page offset moves both the cards and the frame, which keeps them aligned.
    const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, enCalibrationDlg, sender);
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) break;
        const CTileSet* tiles = port->m_portProject.GetTileSet();
        if (tiles->GetCount() == 0) continue;
        // Only numbered cabinets carry cards: one whose number was taken
        // away still holds its old first card and would be drawn as one.
        CTileSet numbered;
        tiles->GetTileSetNumberedNormalization(numbered);
        for (int k = 0; k < numbered.GetRcvCount(); ++k)
            DrawTile(numbered.GetRectByRcvCnntIndex(k).translated(offset.width(), offset.height()));
    }
    const QRect frame = sender->GetBound().translated(offset.width(), offset.height());
    // A sender with an empty bound gets neither name nor frame.
    if (frame.width() <= 0 || frame.height() <= 0) return;
    auto* name = scene()->addSimpleText(g_pProjectData->GetShowSenderName(index, true));
    QFont font(GetFontFamily());
    font.setPointSize(26);
    name->setFont(font);
    name->setBrush(QColor(149, 149, 149));
    const QPointF centre((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    // setPos places the text's origin, so the centre of its bounding rectangle is subtracted to
    // put the middle of the name on the middle of the frame.
    name->setPos(centre - name->boundingRect().center());
    // A pen of width 0 is cosmetic: the frame stays one pixel wide at any zoom.
    QPen pen(QColor(60, 119, 173), 0, Qt::SolidLine);
    scene()->addRect(frame, pen, Qt::NoBrush);
}

// QRect's right and bottom are inclusive, hence the + 1: left 0 and right 127 make a card 128
// wide.
void CProcessorLayoutViewDlg::DrawTile(QRect rect) {
    auto* item =
        new CProcessorRcvItem(rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
    item->setPos(rect.topLeft());
    scene()->addItem(item);
}

void CProcessorLayoutViewDlg::ScrollMove() {
    CDesignBackground* bg = Background();
    if (!bg) return;
    if (bg->SetViewStartPt(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                           false, QSize(1920, 1080)))
        Refresh(0x8000);
}

void CProcessorLayoutViewDlg::wheelEvent(QWheelEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int delta = event->angleDelta().y();
    if (mods == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // Turning the wheel up scrolls left, and the step shrinks with the zoom: a delta of 120 at
        // scale 0.5 moves the bar by -60.
        bar->setValue(bar->value() + int(-delta * transform().m11()));
        viewport()->update();
        return;
    }
    if (mods == Qt::ControlModifier) {
        if (!g_pRuntimeData || g_pRuntimeData->GetSpecialOpType() != eSot_ViewMove)
            setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        const qreal now = transform().m11();
        const bool in = delta > 0;
        // The limits are tested before the step, so the last step may pass them: 9.9 still grows
        // to 11.88, and only the next turn is refused. The anchor has to be put back on this way
        // out as well.
        if ((in && now >= 10) || (!in && now <= 0.1)) {
            setTransformationAnchor(QGraphicsView::AnchorViewCenter);
            return;
        }
        // The two factors are reciprocal, so one step in and one step out return to the same
        // scale.
        const qreal f = in ? 1.2 : 1 / 1.2;
        scale(f, f);
        setTransformationAnchor(QGraphicsView::AnchorViewCenter);
        viewport()->update();
        if (CDesignBackground* bg = Background())
            bg->SetViewScaling(float(transform().m11()), QPoint(-1, -1));
        Refresh(0x9000);
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void CProcessorLayoutViewDlg::paintEvent(QPaintEvent* event) {
    // The corner square is left bare only when both bars are visible, so the label exists only
    // then.
    const bool both = horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible();
    if (both && !m_pCorner) {
        m_pCorner = new QLabel(this);
        m_pCorner->setFixedSize(12, 12);
        m_pCorner->setStyleSheet("QLabel{background:rgb(40, 40, 40);}");
        m_pCorner->show();
    } else if (!both && m_pCorner) {
        // Not deleted here: the paint may be walking the view's children.
        m_pCorner->hide();
        m_pCorner->deleteLater();
        m_pCorner = nullptr;
    }
    // Kept over the bars' ends at whatever size the view now has.
    if (m_pCorner) {
        const QPoint at(width() - 12, height() - 12);
        // Moving only on a real change avoids asking for another repaint from within each paint.
        if (m_pCorner->pos() != at) m_pCorner->move(at);
        m_pCorner->raise();
    }
    QGraphicsView::paintEvent(event);
    if (m_waterMark.isNull()) return;
    // Drawn after the base class, the mark lies over the cards. The new painter works in viewport
    // pixels, so the mark keeps its size and its place near the lower right corner whatever the
    // zoom.
    QPainter p(viewport());
    p.drawImage(width() - m_waterMark.width() - 20, height() - m_waterMark.height() - 20,
                m_waterMark);
}

void CProcessorLayoutViewDlg::enterEvent(QEvent* event) {
    if (g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        // While the view is being dragged, the scene must not receive the mouse, or the cards
        // would react to it.
        setInteractive(false);
    } else {
        setDragMode(QGraphicsView::NoDrag);
        setInteractive(true);
    }
    QGraphicsView::enterEvent(event);
}

void CProcessorLayoutViewDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && g_pRuntimeData &&
        g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove) {
        // A right-button release ends the move mode. The type is set back before the refresh, so
        // whatever is refreshed already reads the normal state.
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        setInteractive(true);
        setDragMode(QGraphicsView::NoDrag);
        Refresh(0x1000);
    }
    QGraphicsView::mouseReleaseEvent(event);
}
