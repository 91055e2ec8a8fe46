/*
 * Arranges mosaic inputs in a grid of equally sized cells and paints that grid scaled to the
 * widget. Each setter replaces one part of the state, refreshes the stored source-pixel rectangles
 * and schedules a repaint. GetWholeSize works from those stored rectangles, while paintEvent
 * computes the cells again through CellOf and Place. Place alone turns a list index into a column
 * and row, so the measured size and the painted picture follow the same layout.
 */
#include "MosaicView.h"

#include <QPainter>
#include <cmath>

#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ProjectData.h"

using namespace feedstage;

namespace {
// Column and row of a list index; false for an unknown arrangement.
bool Place(CMosaicWay way, int i, int& column, int& row) {
    // The 2x2 grid fills column by column: index 1 is column 0, row 1, and index 2 is column 1,
    // row 0. The index is not bounded here; the length of the list decides how far it runs.
    switch (way) {
        case enMosaic1x2:
            column = i, row = 0;
            return true;
        case enMosaic2x1:
            column = 0, row = i;
            return true;
        case enMosaic2x2:
            column = i / 2, row = i % 2;
            return true;
        default:
            return false;
    }
}
}  // namespace

CMosaicView::CMosaicView(QWidget* parent) : QWidget(parent) {
    setStyleSheet("QWidget{background:transparent;}");
    // At this minimum paintEvent has 286 by 87 pixels to fill, so its division by the height stays
    // defined.
    setMinimumSize(289, 90);
}

QRectF CMosaicView::CellOf(int index) const {
    int column = 0, row = 0;
    if (!Place(m_mosaicWay, index, column, row)) return QRectF(0, 0, 0, 0);
    return QRectF(column * m_signalSize.width(), row * m_signalSize.height(), m_signalSize.width(),
                  m_signalSize.height());
}

void CMosaicView::SetMosaicSignal(const QList<SSignalPosInfo>& signals_) {
    m_mosaicInfo.clear();
    for (const SSignalPosInfo& p : signals_) m_mosaicInfo.append({p, QRectF()});
    UpdateSignalRect();
    update();
}

void CMosaicView::SetSignalSize(int width, int height) {
    m_signalSize = QSize(width, height);
    UpdateSignalRect();
    update();
}

void CMosaicView::SetMosaicWay(CMosaicWay way) {
    m_mosaicWay = way;
    UpdateSignalRect();
    update();
}

// Has to follow each change of inputs, signal size or arrangement, because GetWholeSize reads the
// stored rectangles and not the settings.
void CMosaicView::UpdateSignalRect() {
    for (int i = 0; i < m_mosaicInfo.size(); ++i) m_mosaicInfo[i].signalRect = CellOf(i);
}

void CMosaicView::GetRowColoumn(int& rows, int& columns) const {
    rows = m_mosaicWay == enMosaic1x2 ? 1 : 2;
    columns = m_mosaicWay == enMosaic2x1 ? 1 : 2;
}

QSize CMosaicView::GetWholeSize() const {
    QRectF all;
    // Uniting with a null rectangle adds nothing, so an empty list or an unknown arrangement ends
    // as 0x0. Two 64x64 signals in 1x2 give 128x64.
    for (const SSignalViewInfo& s : m_mosaicInfo) all = all.united(s.signalRect);
    if (all.isEmpty()) return QSize(0, 0);
    return QSize(int(std::round(all.width())), int(std::round(all.height())));
}

void CMosaicView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int W = width(), H = height();
    painter.setBrush(QColor(31, 31, 31));
    painter.drawRect(0, 0, W, H);
    const double aw = W - 3, ah = H - 3;
    QRectF u;
    for (int i = 0; i < m_mosaicInfo.size(); ++i) u = u.united(CellOf(i));
    if (!m_mosaicInfo.isEmpty() && u.width() > 0 && u.height() > 0) {
        // Keeps the aspect ratio: a mosaic narrower in proportion than the area fills the height,
        // otherwise it fills the width. Two 64x64 signals side by side at 289x90 have r = 2
        // against 286/87, about 3.29, so dh is 87 and dw is 174.
        const float r = float(u.width() / u.height());
        const bool wide = double(r) <= aw / ah;
        double dw = wide ? double(r) * ah : aw;
        double dh = wide ? ah : aw / double(r);
        const bool twoColumns = m_mosaicWay == enMosaic1x2 || m_mosaicWay == enMosaic2x2;
        const bool twoRows = m_mosaicWay == enMosaic2x1 || m_mosaicWay == enMosaic2x2;
        // A cell is never planned below 60 by 22 pixels, so its text keeps some room. This wins
        // over the aspect ratio, since only the side that is too small grows.
        if ((twoColumns ? dw / 2 : dw) < 60) dw = twoColumns ? 120 : 60;
        if ((twoRows ? dh / 2 : dh) < 22) dh = twoRows ? 44 : 22;
        const double x0 = wide ? (aw - dw) / 2 : 1;
        const double y0 = wide ? 1 : (ah - dh) / 2;
        // One cell takes its share of the scaled whole: 174 / 128 * 64 = 87 pixels in the example
        // above.
        const float cw = float(dw / u.width() * m_signalSize.width());
        const float ch = float(dh / u.height() * m_signalSize.height());
        const int s = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
        const QColor pen(196, 222, 255);
        QColor brush(119, 179, 255);
        brush.setAlpha(51);
        for (int i = 0; i < m_mosaicInfo.size(); ++i) {
            int column = 0, row = 0;
            QRectF cell(0, 0, 0, 0);
            if (Place(m_mosaicWay, i, column, row))
                cell =
                    QRectF(x0 + column * double(cw), y0 + row * double(ch), double(cw), double(ch));
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.drawRect(cell);
            const QString name = g_pFeedstageLogic ? g_pFeedstageLogic->GetInputSignalTypeString(
                                                         s, m_mosaicInfo[i].signalPos, true)
                                                   : QString();
            QFont font = painter.font();
            font.setFamily("Microsoft YaHei");
            font.setPixelSize(12);
            painter.setFont(font);
            painter.drawText(cell, Qt::AlignCenter, name);
            if (m_bShowNumber) {
                painter.save();
                QFont small;
                small.setPixelSize(10);
                painter.setFont(small);
                const QRectF inner(cell.x() + 3, cell.y() + 3, cell.width() - 3, cell.height() - 3);
                painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
                painter.restore();
            }
        }
    }
    // The border is drawn last so that it stays on top of cells reaching the edge.
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, W, 0);
    painter.drawLine(0, 0, 0, H);
    painter.drawLine(W - 1, -1, W - 1, H - 1);
    painter.drawLine(-1, H - 1, W - 1, H - 1);
}
