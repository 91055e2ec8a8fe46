/*
 * Draws a scaled map of the screen with the selection and a frame for the page, and turns drags of
 * that frame into a new start position. Sizes are read first, then the scale and image rectangle
 * are computed, and the frame and selection are derived from both. A drag writes the start
 * position to the blend-line logic and then recomputes the frame from it, so that object holds the
 * position and the widget only mirrors it.
 */
#include "ByPointEditPreviewDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "CalibrationGlobal.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ModuleDataCalibration.h"

using namespace calibration;

namespace {
// Nearest integer, halves up.
int N(double v) {
    // floor rather than a cast keeps halves going up for negatives too: 2.5 gives 3 and -2.5 gives
    // -2.
    return int(std::floor(v + 0.5));
}
}  // namespace

CByPointEditPreviewDlg::CByPointEditPreviewDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedHeight(145);
    // Without tracking, moves arrive only while a button is down, and the hover cursor would not
    // change.
    setMouseTracking(true);
    ReadSizes();
    ReCalculatePos();
    update();
}

// Missing globals count as size 0, which ReCalculatePos treats as no screen.
void CByPointEditPreviewDlg::ReadSizes() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    m_nScreenWidth = cali ? cali->GetScrnWidth() : 0;
    m_nScreenHeight = cali ? cali->GetScrnHeight() : 0;
    m_nPageRows = g_pModuleDataCalibration ? g_pModuleDataCalibration->m_nViewRowCount : 0;
    m_nPageCols = g_pModuleDataCalibration ? g_pModuleDataCalibration->m_nViewColCount : 0;
}

void CByPointEditPreviewDlg::RefreshWindow() {
    ReadSizes();
    ReCalculatePos();
    update();
}

void CByPointEditPreviewDlg::ReCalculatePos() {
    const int w = width();
    const int h = height();
    if (w == 0 && h == 0) return;
    // Guards the divisions below; the rectangles keep their former values.
    if (m_nScreenWidth <= 0 || m_nScreenHeight <= 0) {
        m_fScale = 1.0f;
        return;
    }
    const float sx = float(w) / float(m_nScreenWidth);
    const float sy = float(h) / float(m_nScreenHeight);
    // The smaller ratio makes the whole screen fit. A 290x145 widget with a 1920x1080 screen has
    // ratios 0.151 and 0.134, so 0.134 is used and the image is 258x145 at left 16, top 0.
    m_fScale = std::min(sx, sy);
    int dw = N(double(m_fScale * float(m_nScreenWidth)));
    int dh = N(double(m_fScale * float(m_nScreenHeight)));
    int left;
    int top;
    if (sx > sy) {
        left = (w - dw) / 2;
        top = (h - dh) / 2;
    } else {
        left = 0;
        top = (h - dh) / 2 + 2;
    }
    // Keeps the right and bottom edges inside the widget. In the 290x145 example the bottom, 145,
    // reaches 144, so the height becomes 142.
    if (left + dw >= w - 1) dw = w - 3 - left;
    if (top + dh >= h - 1) dh = h - 3 - top;
    m_rcImage = QRectF(left, top, dw, dh);
    // Both calls use m_fScale and m_rcImage, so they must come after these are set.
    SetActivePos();
    SetSelectRect();
}

void CByPointEditPreviewDlg::SetActivePos() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    const int sx = cali ? cali->GetStartX() : 0;
    const int sy = cali ? cali->GetStartY() : 0;
    const double il = m_rcImage.left();
    const double it = m_rcImage.top();
    double left = N(double(sx) * m_fScale + il);
    double top = N(double(sy) * m_fScale + it);
    double width = N(double(float(m_nPageCols) * m_fScale) + left) - left;
    double height = N(double(float(m_nPageRows) * m_fScale) + top) - top;
    // The frame is held inside the image: first at the left and top, then pushed back from the
    // right and bottom with its size unchanged.
    if (il > left) left = il;
    if (it > top) top = it;
    if (left + width > il + m_rcImage.width()) left -= left + width - (il + m_rcImage.width());
    if (top + height > it + m_rcImage.height()) top -= top + height - (it + m_rcImage.height());
    // A small page still gets a frame that can be grabbed: 20 columns at scale 0.1 would be 2
    // pixels wide and are drawn as 5.
    if (width < 5) width = 5;
    if (height < 5) height = 5;
    m_rcActive = QRectF(left, top, width, height);
}

void CByPointEditPreviewDlg::SetSelectRect() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    const QRect r = cali ? cali->GetRectSel() : QRect();
    const int x = r.left();
    const int y = r.top();
    // QRect::right() is left + width - 1, hence the + 1. A default QRect has right -1 and so gives
    // 0 for all four values, which means no selection.
    const int w = r.right() - r.left() + 1;
    const int h = r.bottom() - r.top() + 1;
    if (x == 0 && y == 0 && w == 0 && h == 0) {
        m_rcSelect = QRectF();
        return;
    }
    double left = N(double(x) * m_fScale) + m_rcImage.left();
    double top = N(double(y) * m_fScale) + m_rcImage.top();
    double width = N(double(w) * m_fScale);
    double height = N(double(h) * m_fScale);
    // Unlike the frame, which is moved, the selection is cropped: what sticks out on the left or
    // top is taken off its size.
    if (m_rcImage.left() > left) {
        width -= m_rcImage.left() - left;
        left = m_rcImage.left();
    }
    if (m_rcImage.top() > top) {
        height -= m_rcImage.top() - top;
        top = m_rcImage.top();
    }
    const double right = m_rcImage.left() + m_rcImage.width();
    const double bottom = m_rcImage.top() + m_rcImage.height();
    if (left + width > right) width = right - left;
    if (top + height > bottom) height = bottom - top;
    // A negative size means that the selection lies wholly outside the image, so nothing is kept.
    m_rcSelect = width < 0 || height < 0 ? QRectF() : QRectF(left, top, width, height);
}

void CByPointEditPreviewDlg::Draw(QPainter& painter) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    painter.fillRect(m_rcImage, cali ? cali->GetBackColor() : QColor());
    if (!m_rcSelect.isEmpty()) painter.fillRect(m_rcSelect, QColor(153, 153, 204));
    // Drawn last and unfilled, so the selection stays visible inside the frame.
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_rcActive);
}

void CByPointEditPreviewDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
}

void CByPointEditPreviewDlg::moveEvent(QMoveEvent*) {}

void CByPointEditPreviewDlg::resizeEvent(QResizeEvent*) {
    RefreshWindow();
}

void CByPointEditPreviewDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_rcActive.contains(event->pos())) return;
    m_bDragging = true;
    m_ptPress = event->pos();
    // Moves are measured from the frame as it was at the press. Adding up single steps would
    // gather rounding errors, since the frame is snapped to whole pixels after each move.
    m_rcPress = m_rcActive;
    setCursor(Qt::SizeAllCursor);
}

void CByPointEditPreviewDlg::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursor(m_rcActive.contains(event->pos()) ? Qt::SizeAllCursor : Qt::ArrowCursor);
        return;
    }
    if (!m_bDragging) return;
    QRectF c = m_rcPress.translated(QPointF(event->pos()) - m_ptPress);
    if (c.left() < m_rcImage.left()) c.moveLeft(m_rcImage.left());
    if (c.top() < m_rcImage.top()) c.moveTop(m_rcImage.top());
    const double right = m_rcImage.left() + m_rcImage.width();
    const double bottom = m_rcImage.top() + m_rcImage.height();
    if (c.left() + c.width() > right) c.moveLeft(right - c.width());
    if (c.top() + c.height() > bottom) c.moveTop(bottom - c.height());
    // Nothing to do when the frame is where it was, for example when pushed further against an
    // edge it already touches.
    if (c == m_rcActive) return;
    m_rcActive = c;
    int sx = 0;
    int sy = 0;
    if (m_fScale > 0) {
        sx = N((c.left() - m_rcImage.left()) / double(m_fScale));
        sy = N((c.top() - m_rcImage.top()) / double(m_fScale));
    }
    // Rounding back from pixels can overshoot. In the 290-pixel example, 402 columns make a
    // 54-pixel frame; at the right edge its offset of 204 gives start 1519, and 1519 + 402 is
    // 1921, so the start becomes 1518.
    if (sx + m_nPageCols > m_nScreenWidth) sx = m_nScreenWidth - m_nPageCols;
    if (sy + m_nPageRows > m_nScreenHeight) sy = m_nScreenHeight - m_nPageRows;
    if (ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic) {
        cali->SetStartX(sx);
        cali->SetStartY(sy);
    }
    // Must follow the setters, because SetActivePos reads the start position back from the same
    // object.
    ReCalculatePos();
    update();
    setCursor(Qt::SizeAllCursor);
    if (g_pModuleDataCalibration) g_pModuleDataCalibration->SetRefreshPoint(true);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, false);
}

void CByPointEditPreviewDlg::mouseReleaseEvent(QMouseEvent*) {
    // Releasing any button ends the drag; a further move with the left button held is ignored
    // until a new press.
    m_bDragging = false;
    setCursor(Qt::ArrowCursor);
}
