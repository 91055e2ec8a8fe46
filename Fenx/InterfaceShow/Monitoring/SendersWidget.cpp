/*
 * Lists the senders of the selected node and draws a card and a name for each into a graphics
 * scene. Refresh and resize both reload the list, compute the grid from the current width and then
 * rebuild all items. The list, column count and row count are shared state: UpdateGrid must run
 * before the drawing methods, which place item n by its column and row. A watermark is painted
 * over the view and does not belong to the scene.
 */
#include "SendersWidget.h"

#include <QPainter>
#include <QScrollBar>

#include "CustomSenderItem.h"
#include "CustomSenderNameItem.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

CSendersWidget::CSendersWidget(QWidget* parent) : QGraphicsView(parent) {
    m_pScene = new QGraphicsScene(parent ? static_cast<QObject*>(parent) : this);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    InitControlStyle();
}

void CSendersWidget::InitControlStyle() {
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    centerOn(0, 0);
    setRenderHint(QPainter::TextAntialiasing);
    setTransformationAnchor(AnchorViewCenter);
    setMouseTracking(false);
    setAcceptDrops(false);
    verticalScrollBar()->setSliderPosition(0);
    horizontalScrollBar()->setSliderPosition(0);
}

void CSendersWidget::ReloadDrawData() {
    m_senderList.clear();
    if (!g_pRuntimeData || !g_pProjectData) return;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    const int count = g_pProjectData->GetSenderCount();
    // Any other kind of node leaves the list empty.
    if (node.nodeType == EnAllProcessorNode) {
        for (int i = 0; i < count; ++i) m_senderList << i;
    } else if (node.nodeType == EnProcessorGroupNode) {
        const QUuid g = g_pProjectData->GetSenderGroupID(node.nodeGroupIndex);
        // No such group: senders outside every group must not be listed.
        if (g.isNull()) return;
        for (int i = 0; i < count; ++i)
            if (g_pProjectData->GetGroupIDBySenderIndex(i) == g) m_senderList << i;
    }
}

void CSendersWidget::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    ReloadDrawData();
    if (!UpdateGrid()) return;
    setScene(m_pScene);
    Redraw();
}

// Columns, rows and scene size for the listed senders at the current width;
// false when the width holds no column or there is nothing to list.
bool CSendersWidget::UpdateGrid() {
    // On this early return the previous column and row counts stay in place.
    if (m_senderList.isEmpty() || !m_pScene) return false;
    const int w = width() - 1;
    const int h = height();
    // A view 1000 wide gives (999 - 23) / 230 = 4 columns. A column count of zero also stops the
    // drawing methods, which would otherwise divide by it.
    m_columnCount = qMax(0, (w - 23) / kCellWidth);
    if (m_columnCount == 0) return false;
    m_rowCount = (m_senderList.size() + m_columnCount - 1) / m_columnCount;
    // Nine senders in 4 columns need 3 rows, hence a height of 186 * 3 + 30 = 588, or the view's
    // height if that is larger.
    m_pScene->setSceneRect(0, 0, w - 19, qMax(kCellHeight * m_rowCount + 30, h));
    return true;
}

// The sender count may have changed since the last resize: the grid follows
// it, or added rows could not be scrolled to and a first list drew nothing.
void CSendersWidget::RefreshWindow() {
    ReloadDrawData();
    UpdateGrid();
    // Runs whatever UpdateGrid returned, so the cards of an earlier list vanish when the new one
    // is empty.
    Redraw();
}

void CSendersWidget::Redraw() {
    // Clearing deletes the items, so no pointer to a card may be kept across a redraw.
    m_pScene->clear();
    DrawSenderItem();
    DrawSenderText();
}

void CSendersWidget::DrawSenderItem() {
    if (m_columnCount == 0 || !m_pScene) return;
    for (int n = 0; n < m_senderList.size(); ++n) {
        const int x = kCellWidth * (n % m_columnCount) + 24;
        const int y = kCellHeight * (n / m_columnCount) + 15;
        // A QRect built from two corners includes both, so offsets of 205 and 155 give the same
        // 206 by 156 as the setRect below. With 4 columns, item 5 sits in column 1 and row 1, at
        // 254, 201.
        auto* item =
            new CCustomSenderItem(QRect(QPoint(x, y), QPoint(x + 205, y + 155)), m_senderList[n]);
        item->setRect(x, y, 206, 156);
        item->setZValue(300);
        m_pScene->addItem(item);
    }
}

void CSendersWidget::DrawSenderText() {
    if (m_columnCount == 0 || !m_pScene) return;
    for (int n = 0; n < m_senderList.size(); ++n) {
        auto* item = new CCustomSenderNameItem(m_senderList[n]);
        // The name starts at 171 = 15 + 156, right under its card, and its height of 30 ends where
        // the card of the next row begins. Changing one of these sizes means changing kCellHeight
        // too.
        item->setRect(kCellWidth * (n % m_columnCount) + 24,
                      kCellHeight * (n / m_columnCount) + 171, 206, 30);
        item->setZValue(100);
        m_pScene->addItem(item);
    }
}

void CSendersWidget::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    const QPixmap mark(":/WaterMark_Level.png");
    if (mark.isNull()) return;
    // Painted on the viewport after the scene and placed by the widget's size, so the mark stays
    // in its corner while the cards scroll.
    QPainter painter(viewport());
    painter.drawPixmap(width() - mark.width() - 20, height() - mark.height() - 20, mark);
}
