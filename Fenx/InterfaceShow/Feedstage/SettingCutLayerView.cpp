/*
 * Draws an input's picture area and its crop rectangle in a graphics scene and turns mouse and
 * wheel input into crop and zoom changes. RefreshWindow empties and rebuilds the scene, with a
 * draggable item when the crop is on and a plain outline when it is off. A press on the item
 * starts a drag, the moves compute new rectangles and the release ends it. Each new rectangle goes
 * to the item, the caller's record and the shared module data before the dialog is refreshed.
 */
#include "SettingCutLayerView.h"

#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "CustomCutBackGroundItem.h"
#include "CustomCutRectItem.h"
#include "CustomFont.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SettingCutDlg.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Maps a group number to the first of its four consecutive input numbers, so 81 gives 5 and stands
// for inputs 5 to 8. The result -1 means a single input; IsFourInputGroup relies on real bases not
// being negative.
int GroupBase(int n) {
    switch (n) {
        case 80:
            return 1;
        case 81:
            return 5;
        case 82:
            return 9;
        case 96:
        case 104:
            return 32;
        default:
            return -1;
    }
}
void SetViewClient(QWidget* view) {
    if (g_pRuntimeData)
        g_pRuntimeData->GetDesignBackground()->SetClientRect(
            11, QRect(0, 0, view->width() - 1, view->height() - 1));
}
}  // namespace

bool CSettingCutLayerView::IsFourInputGroup(int inputNumber) {
    return GroupBase(inputNumber) >= 0;
}

CSettingCutLayerView::CSettingCutLayerView(int sender, SSenderVideoAndClipInfo* record,
                                           QWidget* parent)
    : QGraphicsView(parent), m_nSender(sender), m_pRecord(record) {
    // The scene belongs to the parent widget, not to this view.
    m_pScene = new QGraphicsScene(parent);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    m_bSingle = !IsFourInputGroup(record->sourceType);
    m_canvas = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetCutCanvasSize() : QSize();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    horizontalScrollBar()->setToolTip(tr("滑动（shift+鼠标滚轮）"));
    centerOn(0, 0);
    setRenderHint(QPainter::TextAntialiasing);
    setTransformationAnchor(AnchorViewCenter);
    setMouseTracking(false);
    setAcceptDrops(false);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // The scroll bars are set to zero before these connections, so building the view does not run
    // ScrollMoved.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CSettingCutLayerView::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CSettingCutLayerView::ScrollMoved);
    RefreshWindow(record->bCutOn != 0);
}

CSettingCutDlg* CSettingCutLayerView::Dialog() const {
    return qobject_cast<CSettingCutDlg*>(parentWidget());
}

void CSettingCutLayerView::RefreshWindow(bool cutEnabled) {
    // clear() deletes the items, the crop item among them, so the pointer is set to null before
    // anything can reach the deleted object.
    m_pScene->clear();
    m_pCutItem = nullptr;
    m_canvas = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetCutCanvasSize() : QSize();
    // The extra 200 units leave room for the size labels right of and below the canvas.
    // mouseMoveEvent subtracts 201 from the scene's edges to find the last canvas pixel, so the
    // two numbers must change together.
    m_pScene->setSceneRect(0, 0, m_canvas.width() + 200, m_canvas.height() + 200);
    setScene(m_pScene);
    if (cutEnabled) {
        DrawBackground();
        RedrawLayers();
    } else {
        DrawDisableBackground();
    }
}

// Adds to the scene without clearing it, so RefreshWindow has to empty the scene first; a second
// call would stack another set of tiles and labels.
void CSettingCutLayerView::DrawBackground() {
    if (!m_pScene || !g_pFeedstageLogic) return;
    const int W = m_canvas.width(), H = m_canvas.height();
    auto pos = [this](int number) {
        SSignalPosInfo p;
        p.slotNum = m_pRecord->slotNum;
        p.boardIndex = m_pRecord->reserved;
        p.sourceType = number;
        p.sourceIndex = m_pRecord->sourceIndex;
        return p;
    };
    if (m_bSingle) {
        auto* item = new CCustomCutBackGroundItem;
        item->setRect(0, 0, W, H);
        const SSignalPosInfo p = pos(m_pRecord->sourceType);
        item->SetOnline(g_pFeedstageLogic->IsInputSignalConnected(m_nSender, p));
        item->SetDrawText(g_pFeedstageLogic->GetInputSignalTypeString(m_nSender, p, false));
        item->setZValue(100);
        m_pScene->addItem(item);
    } else {
        const int base = GroupBase(m_pRecord->sourceType);
        // Tiles run left to right, then down. On a 1920 by 1080 canvas n = 3 gives column 1 and
        // row 1, so its tile starts at (960, 540). The presets in the side panel count the
        // quarters in the same order.
        for (int n = 0; n < 4; ++n) {
            auto* item = new CCustomCutBackGroundItem;
            item->setRect((n % 2) * (W / 2), (n / 2) * (H / 2), W / 2, H / 2);
            item->SetSingle(false);
            const int number = base + n;
            item->SetOnline(g_pFeedstageLogic->IsInputSignalConnected(m_nSender, pos(number)));
            if (number >= 1 && number <= 12) item->SetDrawText(QString("DVI%1").arg(number));
            if (number >= 32 && number <= 47) item->SetDrawText(QString("SDI%1").arg(number - 31));
            item->setZValue(100);
            m_pScene->addItem(item);
        }
    }
    QFont font(GetFontFamily());
    font.setPointSize(12);
    const struct {
        int value;
        QPointF at;
    } labels[] = {{W, QPointF(W, 0)}, {H, QPointF(0, H)}};
    for (const auto& l : labels) {
        auto* text = m_pScene->addSimpleText(QString::number(l.value), font);
        text->setBrush(QColor(255, 255, 0));
        text->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        text->setPos(l.at);
        text->setZValue(100);
    }
}

// Creates the crop item from the module's show rectangle and the present zoom. Its z value of 300
// puts it above the tiles at 100, which mousePressEvent needs because it looks at the topmost item
// under the mouse.
void CSettingCutLayerView::RedrawLayers() {
    m_pCutItem = new CCustomCutRectItem;
    m_pCutItem->SetShowRect(
        g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetShowRect() : QRect(),
        float(transform().m11()));
    m_pCutItem->setBrush(Qt::NoBrush);
    m_pCutItem->setZValue(300);
    m_pScene->addItem(m_pCutItem);
}

void CSettingCutLayerView::DrawDisableBackground() {
    DrawBackground();
    const QRect r = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetShowRect() : QRect();
    const double scale = transform().m11();
    // The pen width is in scene units, so it is divided by the zoom to stay visible when zoomed
    // out: at 0.3 it is ceil(3.33) = 4 units, about 1.2 pixels on screen.
    auto* outline = m_pScene->addRect(
        r.left(), r.top(), r.width(), r.height(),
        QPen(Qt::white, std::ceil(1.0 / scale), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
        Qt::NoBrush);
    outline->setZValue(100);
}

void CSettingCutLayerView::SetItemsScale(float zoom) {
    for (QGraphicsItem* item : m_pScene->items())
        if (item->type() == CCustomCutRectItem::Type)
            static_cast<CCustomCutRectItem*>(item)->SetScaling(zoom);
    m_fScale = zoom;
}

void CSettingCutLayerView::AutoSetScale(CSettingCutDlg*) {
    if (m_canvas.width() == 0 || m_canvas.height() == 0 || !g_pRuntimeData) return;
    CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
    bg->SetAdaptiveScaling(size(), m_canvas, 50);
    const float zoom = bg->GetViewScaling(nullptr);
    if (zoom <= 0) return;
    // scale() multiplies the current transform, so the factor is the wanted zoom over the present
    // one: from 0.5 to 0.25 it is 0.5.
    const double factor = double(zoom) / transform().m11();
    scale(factor, factor);
    SetItemsScale(zoom);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void CSettingCutLayerView::ScrollMoved() {
    if (!g_pRuntimeData) return;
    if (g_pRuntimeData->GetDesignBackground()->SetViewStartPt(
            QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), false,
            QSize(1920, 1080)))
        if (CSettingCutDlg* d = Dialog()) d->RefreshWindow(0x8000, m_pRecord->bCutOn != 0);
}

void CSettingCutLayerView::wheelEvent(QWheelEvent* event) {
    SetViewClient(this);
    const int delta = event->angleDelta().y();
    const float zoom = float(transform().m11());
    if (event->modifiers() == Qt::ShiftModifier) {
        horizontalScrollBar()->setValue(int(horizontalScrollBar()->value() - delta * zoom));
        viewport()->update();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        setTransformationAnchor(AnchorUnderMouse);
        // The limit is tested before the step, so the last step can pass it: 4.9 is accepted and
        // becomes 5.88.
        if ((delta > 0 && zoom >= 5.0f) || (delta < 0 && zoom <= 0.15f)) {
            setTransformationAnchor(AnchorViewCenter);
            return;
        }
        const double f = delta >= 1 ? 1.2 : 1 / 1.2;
        scale(f, f);
        setTransformationAnchor(AnchorViewCenter);
        viewport()->update();
        // Runs after scale() to read the new zoom, and before SetViewScaling, which is given the
        // m_fScale stored here.
        SetItemsScale(float(transform().m11()));
        if (g_pRuntimeData)
            g_pRuntimeData->GetDesignBackground()->SetViewScaling(m_fScale, QPoint(-1, -1));
        if (CSettingCutDlg* d = Dialog()) d->RefreshWindow(0x8000, m_pRecord->bCutOn != 0);
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void CSettingCutLayerView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    SetViewClient(this);
    // The zoom is fitted once, at the first resize; later ones keep the user's zoom and just
    // report the new client area.
    if (!m_bFirstResize) return;
    // The zoom comes first because RefreshWindow builds the crop item and the outline from the
    // current transform.
    AutoSetScale(Dialog());
    RefreshWindow(m_pRecord->bCutOn != 0);
    if (CSettingCutDlg* d = Dialog()) d->RefreshWindow(0x8000, m_pRecord->bCutOn != 0);
    m_bFirstResize = false;
}

CCustomCutRectItem* CSettingCutLayerView::FindCutItem() const {
    for (QGraphicsItem* item : m_pScene->items())
        if (item->type() == CCustomCutRectItem::Type) return static_cast<CCustomCutRectItem*>(item);
    return nullptr;
}

void CSettingCutLayerView::mousePressEvent(QMouseEvent* event) {
    if (g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove) return;
    m_pScene->clearSelection();
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const QPoint at = event->localPos().toPoint();
    const QList<QGraphicsItem*> under = items(at);
    if (under.isEmpty() || under.first()->type() != CCustomCutRectItem::Type) {
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetCurSelectLayer(m_nSender, -1);
        return;
    }
    auto* item = static_cast<CCustomCutRectItem*>(under.first());
    item->setSelected(true);
    const int op = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetSignalOpType() : -1;
    if (op >= 0 && op <= 8) {
        m_bDragging = true;
    } else if (op == eod_Inside || op == eod_InsideMax) {
        m_bDragging = true;
        // A move is measured from the press rather than from the last event, so clamping at an
        // edge and rounding do not add up. The point stays in view coordinates until
        // mouseMoveEvent maps it.
        m_pressRect = item->GetCurShowRect();
        m_pressPoint = at;
    }
    QGraphicsView::mousePressEvent(event);
}

// Only the edges the handle touches follow the mouse; an axis never gets
// narrower than 64 pixels. With the even limit the dragged edge (or, on an
// axis not dragged, the right or bottom edge) absorbs the rounding.
QRect CSettingCutLayerView::Resized(QRect crop, int op, QPoint m, int maxX, int maxY,
                                    bool even) const {
    int L = crop.left(), T = crop.top(), R = crop.right(), B = crop.bottom();
    const bool left = op == eod_LeftTop || op == eod_Left || op == eod_LeftBottom;
    const bool right = op == eod_RightTop || op == eod_Right || op == eod_RightBottom;
    const bool top = op == eod_LeftTop || op == eod_Top || op == eod_RightTop;
    const bool bottom = op == eod_LeftBottom || op == eod_Bottom || op == eod_RightBottom;
    // With R = 199 the mouse at 150 is too close, so L becomes 136 and the width 64; at 100 the
    // edge follows the mouse.
    if (left) L = R - m.x() > 64 ? m.x() : R - 63;
    if (top) T = B - m.y() > 64 ? m.y() : B - 63;
    if (right) R = m.x() - L > 64 ? std::min(m.x(), maxX) : L + 63;
    if (bottom) B = m.y() - T > 64 ? std::min(m.y(), maxY) : T + 63;
    if (even) {
        // Clearing the lowest bit rounds a width of 101 down to 100. For edges at 100 and 200, a
        // left drag then moves L to 101, and otherwise R drops to 199.
        const int w = (R - L + 1) & ~1, h = (B - T + 1) & ~1;
        if (left)
            L = R - w + 1;
        else
            R = L + w - 1;
        if (top)
            T = B - h + 1;
        else
            B = T + h - 1;
    }
    return QRect(QPoint(L, T), QPoint(R, B));
}

void CSettingCutLayerView::mouseMoveEvent(QMouseEvent* event) {
    if (g_pProjectData) m_nSender = g_pProjectData->GetCurSenderIndex();
    CCustomCutRectItem* item = FindCutItem();
    if (!m_bDragging || !item || !item->isSelected()) {
        QGraphicsView::mouseMoveEvent(event);
        // The flag starts out true and is cleared here, so the panel is refreshed once, on the
        // first move outside a drag.
        if (m_bPanelRefresh) {
            if (CSettingCutDlg* d = Dialog()) d->RefreshWindow(0x800, m_pRecord->bCutOn != 0);
            viewport()->update();
            m_bPanelRefresh = false;
        }
        return;
    }
    const bool even = g_pFeedstageLogic && g_pFeedstageLogic->IsLayerEvenLimit(m_nSender);
    const QRect crop = item->GetCurShowRect();
    const QPointF sp = mapToScene(event->localPos().toPoint());
    const QPoint m(std::max(int(std::lround(sp.x())), 0), std::max(int(std::lround(sp.y())), 0));
    // A canvas 1920 wide has its scene edge at 2120, which gives 1919, the last column.
    const int maxX = int(m_pScene->sceneRect().right()) - 201;
    const int maxY = int(m_pScene->sceneRect().bottom()) - 201;
    const int op = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetSignalOpType() : -1;
    QRect next = crop;
    if (op >= 0 && op <= 8) {
        next = Resized(crop, op, m, maxX, maxY, even);
    } else if (op == eod_Inside || op == eod_InsideMax) {
        const QPointF a = mapToScene(event->localPos().toPoint());
        const QPointF b = mapToScene(m_pressPoint);
        const QPoint d(int(std::lround(a.x())) - int(std::lround(b.x())),
                       int(std::lround(a.y())) - int(std::lround(b.y())));
        const QRect& p = m_pressRect;
        // The shift is cut short at the border and the size stays the same: with left = 30 a shift
        // of -50 becomes -30, and with right = 1900 and maxX = 1919 a shift of 50 becomes 19.
        const int dx = d.x() > 0 ? std::min(d.x(), maxX - p.right())
                                 : std::max(p.left() + d.x(), 0) - p.left();
        const int dy =
            d.y() > 0 ? std::min(d.y(), maxY - p.bottom()) : std::max(p.top() + d.y(), 0) - p.top();
        next = p.translated(dx, dy);
    }
    item->SetShowRect(next, -1);
    m_pRecord->cutX = uint16_t(next.left());
    m_pRecord->cutY = uint16_t(next.top());
    m_pRecord->cutWidth = uint16_t(next.width());
    m_pRecord->cutHeight = uint16_t(next.height());
    // The side panel's RefreshCut reads this rectangle, so it is stored before the dialog is
    // refreshed.
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetShowRect(next);
    if (CSettingCutDlg* dlg = Dialog()) dlg->RefreshWindow(0x800, m_pRecord->bCutOn != 0);
    viewport()->update();
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->CutInputSignal(m_nSender, *m_pRecord, true);
}

void CSettingCutLayerView::mouseReleaseEvent(QMouseEvent* event) {
    m_bDragging = false;
    // Sends the record with false as the last argument, where the moves pass true. A release
    // without a drag does this too, as long as the crop is on.
    if (m_pRecord->bCutOn && g_pModuleDataFeedstage)
        g_pModuleDataFeedstage->CutInputSignal(m_nSender, *m_pRecord, false);
    QGraphicsView::mouseReleaseEvent(event);
}
