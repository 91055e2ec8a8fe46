/*
 * Draws one receiving card, coloured by its calibration status, and keeps its selected flag in
 * step with that of its tile. A click sets the flag, and itemChange passes it to the tile. Unless
 * m_bDrawing is set, itemChange then also updates the logic's selection rectangle and refreshes
 * the panel. Without a tile, a selection change stays within the item.
 */
#include "ReceiverItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>

#include "CalibrationGlobal.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ModuleDataCalibration.h"
#include "RuntimeData.h"
#include "Tile.h"

using namespace calibration;

namespace {
bool Drawing() {
    return g_pModuleDataCalibration && g_pModuleDataCalibration->m_bDrawing;
}
void RefreshPanel() {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x800, true, false, false);
}
}  // namespace

CReceiverItem::CReceiverItem(QSize size, QString label, int)
    : m_rect(0, 0, size.width(), size.height()), m_strLabel(std::move(label)) {
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setZValue(0);
    setData(256, 0);
    // The item is painted into a cached pixmap, so a new calibration status shows only after an
    // update() makes paint run again.
    setCacheMode(DeviceCoordinateCache);
}

void CReceiverItem::SetItemIndex(int sender, int port, int receiver) {
    m_nSender = sender;
    m_nPort = port;
    m_nReceiver = receiver;
}

void CReceiverItem::SetModuleMode(bool on) {
    // Without ItemIsSelectable, setSelected(true) has no effect, so clicks on the card select
    // nothing while module mode is on.
    setFlags(on ? ItemSendsGeometryChanges : (ItemIsSelectable | ItemSendsGeometryChanges));
}

void CReceiverItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const EnCaliDataStatus status =
        g_pCaliBlendlineLogic
            ? g_pCaliBlendlineLogic->GetRcvCalibrationStatus(m_nSender, m_nPort, m_nReceiver)
            : enCDS_NULL;
    QColor fill(160, 163, 173, 200);
    if (status == enCDS_Valid) fill = QColor(200, 255, 200);
    if (status == enCDS_Invalid) fill = QColor(255, 200, 200);
    painter->setPen(Qt::NoPen);
    painter->fillRect(m_rect, fill);
    if (!isSelected()) {
        QPen dash(QColor(190, 190, 190), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
        dash.setDashPattern({2, 2});
        dash.setCosmetic(true);
        painter->setPen(dash);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_rect);
    }
    QFont font = painter->font();
    // The label is a fifth of the shorter side: 128 by 256 gives 25 pixels. A side under 5 would
    // give 0, which is no valid pixel size, hence the minimum of 1.
    font.setPixelSize(std::max(1, int(std::min(m_rect.width(), m_rect.height()) / 5)));
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(m_rect, Qt::AlignCenter, m_strLabel);
    if (isSelected()) {
        setZValue(1);
        QPen solid(QColor(184, 9, 193, 128));
        solid.setCosmetic(true);
        painter->setPen(solid);
        painter->setBrush(QColor(101, 101, 167, 128));
        painter->drawRect(m_rect);
    } else {
        setZValue(0);
    }
}

// Accepting the press brings the matching release to this item, and the selection changes there.
void CReceiverItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
}

void CReceiverItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        setSelected(event->modifiers() == Qt::ControlModifier ? !isSelected() : true);
    update();
}

QVariant CReceiverItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemScaleHasChanged) update();
    if (change == ItemSelectedHasChanged && m_pTile) {
        const bool on = value.toBool();
        // Comparing with the tile's own state means that a flag the tile already has causes no
        // second call and no refresh.
        const bool tileOn = m_pTile->IsSelected(enCalibrationDlg);
        // Qt updates the scene's selection before this notice, so on deselecting, any tells
        // whether other items are still selected. With two cards selected, dropping one leaves the
        // rectangle alone, and dropping the second clears it.
        const bool any = scene() && !scene()->selectedItems().isEmpty();
        if (on && !tileOn) {
            m_pTile->SetSelected(true, enCalibrationDlg, -1);
            if (any && !Drawing() && g_pCaliBlendlineLogic) {
                QRect bound = m_pTile->GetBound();
                g_pCaliBlendlineLogic->SetRectSel(bound);
                RefreshPanel();
            }
        } else if (!on && tileOn) {
            m_pTile->SetSelected(false, enCalibrationDlg, -1);
            if (!any && !Drawing() && g_pCaliBlendlineLogic) {
                QRect none;
                g_pCaliBlendlineLogic->SetRectSel(none);
                RefreshPanel();
            }
        }
    }
    return QGraphicsItem::itemChange(change, value);
}
