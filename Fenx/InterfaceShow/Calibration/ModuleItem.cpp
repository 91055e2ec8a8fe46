/*
 * Draws one module with its read-back colour, selection and mark, and mirrors selection changes
 * into the logic's lists of chosen modules and rectangles. A left click only sets Qt's selected
 * flag; itemChange does the list work, so a selection made by code takes the same path. While the
 * shared m_bDrawing flag is set, the lists still follow, but the selection rectangle and the panel
 * refresh are held back.
 */
#include "ModuleItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

#include "CalibrationGlobal.h"
#include "IQuarvelindLabel.h"
#include "ModuleDataCalibration.h"

using namespace calibration;

namespace {
bool Drawing() {
    return g_pModuleDataCalibration && g_pModuleDataCalibration->m_bDrawing;
}
// The status is left out of the comparison, so a module whose read-back state changed while it was
// selected is still found when it is deselected.
bool SameModule(const SModuleRectInfo& a, const SModuleRectInfo& b) {
    return a.port == b.port && a.rcvIndex == b.rcvIndex && a.moduleAddr == b.moduleAddr;
}
// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
int Round(double v) {
    return int(std::floor(v + 0.5));
}
}  // namespace

CModuleItem::CModuleItem(QSize size, bool mark, bool moduleFlag)
    : m_rect(0, 0, size.width(), size.height()), m_bMark(mark), m_bModuleFlag(moduleFlag) {
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    // Modules lie above receiver items, which start at 0. Data key 256 holds 1 here and 0 on a
    // receiver item, which tells the two kinds apart.
    setZValue(1);
    setData(256, 1);
}

// Each edge is rounded by itself, so modules that touch in the scene neither overlap nor leave a
// gap. With x 0.4 and width 10.2 the left is 0 and the right is 11 - 1 = 10.
QRect CModuleItem::IntRect(const QRectF& r) {
    return QRect(QPoint(Round(r.x()), Round(r.y())),
                 QPoint(Round(r.x() + r.width()) - 1, Round(r.y() + r.height()) - 1));
}

void CModuleItem::SetReadBack(int state) {
    m_info.status = state;
    update();
}

void CModuleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPen dash(QColor(170, 170, 170, 180), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    dash.setDashPattern({2, 5});
    dash.setCosmetic(true);
    painter->setPen(dash);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
    painter->setPen(Qt::NoPen);
    if (m_info.status == 1) painter->fillRect(m_rect, QColor(200, 255, 200, 128));
    if (m_info.status == 2) painter->fillRect(m_rect, QColor(255, 200, 200, 128));
    if (isSelected()) {
        const double sx = painter->transform().m11();
        QPen pen(QColor(184, 9, 193, 128));
        // Dividing by the horizontal scale keeps the outline one screen pixel wide: at scale 2 the
        // pen is 0.5 wide.
        pen.setWidthF(sx > 0 ? 1.0 / sx : 1.0);
        painter->setPen(pen);
        painter->setBrush(QColor(101, 101, 167, 128));
        painter->drawRect(m_rect);
    }
    if (m_bMark) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_bModuleFlag ? Qt::green : Qt::red);
        const int left = int(m_rect.x() + m_rect.width() - 15);
        if (m_rect.height() > 25)
            painter->drawEllipse(QRect(left, int(m_rect.y() + 15), 10, 10));
        else
            painter->drawEllipse(QRect(left, int(m_rect.y() + 5), 5, 5));
    }
}

// Accepting the press makes this item the mouse grabber, so the release arrives here. The base
// handler, which would change the selection on press, is not called.
void CModuleItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
}

void CModuleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        setSelected(event->modifiers() == Qt::ControlModifier ? !isSelected() : true);
}

QVariant CModuleItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (change == ItemSelectedHasChanged && cali) {
        QList<SModuleRectInfo>* chosen = cali->GetSelectedModuleInfo();
        QList<QRect>* rects = cali->GetModuleRectArray();
        if (chosen && rects) {
            const QRect mine = IntRect(sceneBoundingRect());
            if (value.toBool()) {
                bool known = false;
                // A module that is already listed is not added a second time.
                for (const SModuleRectInfo& m : *chosen) known = known || SameModule(m, m_info);
                if (!known) {
                    chosen->append(m_info);
                    if (!rects->contains(mine)) rects->append(mine);
                }
                if (!rects->isEmpty() && !Drawing()) {
                    QRect sel = mine;
                    cali->SetRectSel(sel);
                    if (g_pIQuarvelindLabel)
                        g_pIQuarvelindLabel->RefreshWindow(0x800, false, false, false);
                }
            } else {
                int i = -1;
                for (int k = 0; k < chosen->size() && i < 0; ++k)
                    if (SameModule((*chosen)[k], m_info)) i = k;
                if (i >= 0) {
                    chosen->removeAt(i);
                    if (i < rects->size()) rects->removeAt(i);
                }
                // The selection rectangle is reset only once the last rectangle is gone; until
                // then it stays as it was.
                if (rects->isEmpty() && !Drawing()) {
                    QRect none;
                    cali->SetRectSel(none);
                    if (g_pIQuarvelindLabel)
                        g_pIQuarvelindLabel->RefreshWindow(0x800, false, false, false);
                }
            }
        }
    }
    return QGraphicsItem::itemChange(change, value);
}
