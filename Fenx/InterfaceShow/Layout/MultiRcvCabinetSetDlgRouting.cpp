// The routing page of the multi-receiver cabinet wizard: its controls, the
// preset topologies, the mouse editing of a 2 x 2 grid and the drawing.
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSysInfo>
#include <QToolButton>
#include <cmath>

#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "MultiRcvCabinetSetDlg.h"

namespace {

// The macro only marks the texts for translation; SetToolTipText looks them up with tr() at run
// time. The context given here must equal the class name or that lookup finds nothing.
const char* const kFixTips[4] = {QT_TRANSLATE_NOOP("CMultiRcvCabinetSetDlg", "先右后下的S型曲线"),
                                 QT_TRANSLATE_NOOP("CMultiRcvCabinetSetDlg", "先左后下的S型曲线"),
                                 QT_TRANSLATE_NOOP("CMultiRcvCabinetSetDlg", "先下后右的S型曲线"),
                                 QT_TRANSLATE_NOOP("CMultiRcvCabinetSetDlg", "先上后右的S型曲线")};

struct SDrawSize {
    int columns, rows, width, height;
};
// Each entry keeps the cells square, with the longer side at 420: three columns in one row give
// 420 / 3 = 140, which is also the height. CellRects relies on this, as it takes one side length
// from the height for both directions.
const SDrawSize kDrawSizes[7] = {{2, 1, 420, 210}, {1, 2, 210, 420}, {2, 2, 420, 420},
                                 {3, 1, 420, 140}, {1, 3, 140, 420}, {4, 1, 420, 105},
                                 {1, 4, 105, 420}};

}  // namespace

QLabel* CMultiRcvCabinetSetDlg::TopologyLabel() const {
    return m_pTopologyLabel;
}

void CMultiRcvCabinetSetDlg::SetToolTipText(QToolButton* button, int kind, int index) {
    if (!button) return;
    if (kind == 4) {
        button->setToolTip(tr("清空"));
        return;
    }
    const int tip = kind == 5 && index >= 0 && index <= 2 ? index : 3;
    button->setToolTip(tr(kFixTips[tip]));
}

// Moves only the right and bottom edges. QRect counts these as inside, hence the -1: width 420
// from left 0 ends at 419. A grid that is not in the table leaves the rectangle as it was.
void CMultiRcvCabinetSetDlg::CalcDrawRect(int columns, int rows) {
    for (const SDrawSize& s : kDrawSizes) {
        if (s.columns != columns || s.rows != rows) continue;
        m_drawRect.setRight(m_drawRect.left() + s.width - 1);
        m_drawRect.setBottom(m_drawRect.top() + s.height - 1);
        return;
    }
}

QList<QRect> CMultiRcvCabinetSetDlg::CellRects() const {
    QList<QRect> cells;
    // Guards the division below; a grid without rows has no cells.
    if (m_nRows == 0) return cells;
    const int side = m_drawRect.height() / m_nRows;
    // Centres the grid in the drawing area, which is 420 wide. Two rows in one column are 210 wide
    // and start at 210 - 105 = 105.
    const int x0 = 210 - m_drawRect.width() / 2;
    // Columns form the outer loop so that a cell's place in the list equals the index used in
    // m_order. Swapping the loops would break hit testing and drawing.
    for (int c = 0; c < m_nColumns; ++c)
        for (int r = 0; r < m_nRows; ++r) cells << QRect(x0 + c * side, r * side, side, side);
    return cells;
}

// A saved order is taken only for the grid it was made for, with each cell
// once.
bool CMultiRcvCabinetSetDlg::SavedOrderFits() const {
    if (m_nSavedColumns != m_nColumns || m_nSavedRows != m_nRows) return false;
    const int n = m_nColumns * m_nRows;
    // Must come before the loop, which would otherwise read past the ten saved bytes.
    if (n > 10) return false;
    QList<int> seen;
    for (int k = 0; k < n; ++k) {
        // With n entries, all below n and none repeated, each cell occurs exactly once. For four
        // cells {0, 2, 3, 1} passes, while {0, 2, 2, 1} fails at the third entry.
        if (m_savedOrder[k] >= n || seen.contains(m_savedOrder[k])) return false;
        seen << m_savedOrder[k];
    }
    return true;
}

// Runs on entering the page and again when the fixed-direction switch is flipped, so it sets up
// everything that depends on the grid or the switch anew.
void CMultiRcvCabinetSetDlg::ShowRoutingPage() {
    m_pInfoBox->hide();
    m_pBasicBox->hide();
    m_pRoutingPanel->show();
    m_pPrevBtn->setEnabled(true);
    setWindowTitle(tr("一箱多卡型号编辑向导2/3"));
    m_pNextBtn->setText(tr("下一步"));
    m_pFixedSwitch->setOpen(m_bFixed, true);
    const bool fixed = m_pFixedSwitch->isOpen();
    const bool square = m_nColumns == 2 && m_nRows == 2;
    const bool oneRow = m_nRows == 1;
    m_pTopologyLabel->setText(square ? tr("布线拓扑(左键设置，右键取消)") : tr("布线拓扑"));
    m_pClearBtn->hide();
    // Hides all buttons first, so that none shown for an earlier grid or switch state stays
    // visible.
    for (QToolButton* t : m_pTopologyBtn) t->hide();
    QList<int> shown;
    if (square) {
        for (int i = fixed ? 4 : 0; i < (fixed ? 12 : 4); ++i) shown << i;
    } else if (fixed) {
        // A single line of cells can be run through in two directions only. Buttons 4 and 6 give
        // left to right and right to left, 8 and 10 downwards and upwards; the odd buttons would
        // only repeat these.
        shown = oneRow ? QList<int>{4, 6} : QList<int>{8, 10};
    }
    if (square || fixed) m_pClearBtn->show();
    for (int i : shown) m_pTopologyBtn[i]->show();

    const int n = m_nColumns * m_nRows;
    const bool editing = !m_strEditedPath.isEmpty();
    // Without a choice to make, the route is simply 0 to n - 1, which is left to right in one row
    // and top to bottom in one column.
    if (!square && !fixed) {
        m_order.clear();
        for (int i = 0; i < n; ++i) m_order << i;
    } else if (!square && editing) {
        // If the saved order does not fit this grid, m_order keeps what it held.
        if (SavedOrderFits()) {
            m_order.clear();
            for (int k = 0; k < n; ++k) m_order << m_savedOrder[k];
        }
    } else if (square && editing && m_bFirstShown[1]) {
        if (SavedOrderFits()) {
            m_order.clear();
            for (int k = 0; k < n; ++k) m_order << m_savedOrder[k];
        }
    }
    m_bFirstShown[1] = false;
    CalcDrawRect(m_nColumns, m_nRows);
    // The width stays 420 for every grid because CellRects centres on x = 210; only the height
    // follows the grid.
    m_pDrawArea->setFixedSize(420, m_drawRect.height());
    if (!m_order.isEmpty())
        m_pClearBtn->setIcon(QIcon(":/Layout/TileTypeManage/00_Clear/Normal.svg"));
    const bool kylin = QSysInfo::productType() == "kylin" && QSysInfo::productVersion() == "4.0.2";
    // The row of topology buttons, when it shows, needs the taller window.
    setFixedSize(450, m_drawRect.height() + (fixed || square || kylin ? 140 : 100));
    update();
}

// To be called after each change of m_order: the icon shows whether there is anything to clear,
// and update() leads to paintEvent, which redraws the route.
void CMultiRcvCabinetSetDlg::RefreshRectView() {
    m_pClearBtn->setIcon(QIcon(m_order.isEmpty() ? ":/Layout/TileTypeManage/00_Clear/Disable.svg"
                                                 : ":/Layout/TileTypeManage/00_Clear/Normal.svg"));
    update();
}

// Replaces the order with a snake through the whole grid. The button must be 0 to 11, which
// LayoutSelect checks, since it indexes the table directly.
void CMultiRcvCabinetSetDlg::ApplyTopology(int button) {
    const int cols = m_nColumns, rows = m_nRows, n = cols * rows;
    // Buttons 0 to 3 and the even ones from 4 run forwards; the odd ones
    // from 5 reverse the sequence of the button before them.
    static const int kSequence[12] = {0, 1, 2, 3, 0, 0, 1, 1, 2, 2, 3, 3};
    const int kind = kSequence[button];
    const bool reversed = button >= 4 && (button % 2) == 1;
    QList<int> order;
    for (int i = 0; i < n && cols > 0 && rows > 0; ++i) {
        // Kinds 0 and 1 go row by row and turn round on each new row. On a 2 x 2 grid kind 0 gives
        // {0, 2, 3, 1} and kind 1, starting at the right, {2, 0, 1, 3}.
        if (kind <= 1) {
            const int r = i / cols, p = i % cols;
            const bool even = r % 2 == 0;
            const int column = (kind == 0) == even ? p : cols - 1 - p;
            order << r + column * rows;
        } else {
            // Kinds 2 and 3 go column by column. Cell indexes already run down the columns, so i
            // itself is the downward walk and flipped the upward one. On a 2 x 2 grid kind 2 gives
            // {0, 1, 3, 2} and kind 3 {1, 0, 2, 3}.
            const int k = i / rows, q = i % rows;
            const bool even = k % 2 == 0;
            const int flipped = rows * (k + 1) - q - 1;
            order << ((kind == 2) == even ? i : flipped);
        }
    }
    // Same path, started from its other end: button 5 turns {0, 2, 3, 1} into {1, 3, 2, 0}.
    if (reversed) std::reverse(order.begin(), order.end());
    m_order = order;
}

void CMultiRcvCabinetSetDlg::LayoutSelect(int id, int type) {
    if (id == 3) {
        m_pFixedSwitch->setOpen(!m_pFixedSwitch->isOpen(), true);
        m_bFixed = m_pFixedSwitch->isOpen();
        // The set of visible buttons, the order and the window height all depend on the switch, so
        // the page is rebuilt instead of just repainted.
        if (m_nStep == 1) ShowRoutingPage();
        return;
    }
    if (id == 4) {
        if (!m_order.isEmpty()) m_order.clear();
        RefreshRectView();
        return;
    }
    if ((id == 5 && type >= 0 && type <= 3) || (id == 6 && type >= 4 && type <= 11)) {
        ApplyTopology(type);
        RefreshRectView();
    }
}

// Only a 2 x 2 grid can be edited by hand. A left click appends a cell to the route and a right
// click takes it out.
void CMultiRcvCabinetSetDlg::mousePressEvent(QMouseEvent* event) {
    CCustomDialog::mousePressEvent(event);
    if (m_nStep != 1 || m_nColumns != 2 || m_nRows != 2 || m_pRoutingPanel->isHidden()) return;
    // The event position is relative to the dialog, while CellRects is relative to the drawing
    // area.
    const QPoint at = m_pDrawArea->mapFrom(this, event->pos());
    if (!m_pDrawArea->rect().contains(at)) return;
    const QList<QRect> cells = CellRects();
    bool changed = false;
    for (int i = 0; i < cells.size() && !changed; ++i) {
        if (!cells[i].contains(at)) continue;
        // A cell already in the route is not added again, which keeps the entries unique.
        if (event->button() == Qt::LeftButton && !m_order.contains(i)) {
            m_order << i;
            changed = true;
        } else if (event->button() == Qt::RightButton && m_order.contains(i)) {
            // The neighbours of the removed cell become linked directly: {0, 2, 3, 1} without 2 is
            // {0, 3, 1}.
            m_order.removeOne(i);
            changed = true;
        }
    }
    if (changed) RefreshRectView();
}

void CMultiRcvCabinetSetDlg::paintEvent(QPaintEvent* event) {
    CCustomDialog::paintEvent(event);
    if (!m_pDrawArea) return;
    // The route is drawn into a pixmap for the label, because a child widget paints over what its
    // parent dialog draws.
    QPixmap pixmap(m_pDrawArea->size());
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    DrawLineArea(painter);
    // The painter has to let go of the pixmap before the label takes it.
    painter.end();
    m_pDrawArea->setPixmap(pixmap);
}

void CMultiRcvCabinetSetDlg::DrawLineArea(QPainter& painter) {
    if (m_nRows == 0) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QList<QRect> cells = CellRects();
    painter.setPen(QPen(QBrush(m_cellLine), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(m_cellFill);
    for (const QRect& c : cells) painter.drawRect(c);
    // Entries that name no cell of this grid are never drawn.
    QList<QPoint> centres;
    for (int i : m_order) {
        if (i < 0 || i >= cells.size()) continue;
        const QRect& c = cells[i];
        centres << QPoint(c.left() + c.width() / 2, c.top() + c.height() / 2);
    }
    const QPen link(QBrush(m_linkColour), 1, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(link);
    painter.setBrush(Qt::NoBrush);
    // Links join consecutive drawn entries, so a skipped entry leaves its neighbours connected.
    // With fewer than two centres nothing is drawn.
    for (int k = 1; k < centres.size(); ++k) painter.drawLine(centres[k - 1], centres[k]);
    // Arrowheads appear only with a fixed direction; otherwise the dashed links are all that is
    // drawn.
    if (!m_bFixed) return;
    painter.setBrush(m_linkColour);
    for (int k = 1; k < centres.size(); ++k) {
        const QPoint a = centres[k - 1], b = centres[k];
        const QPointF m((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
        // The y difference is b - a but the x difference a - b, which makes the wings p1 and p3
        // fall behind the tip m. For a link from (105, 105) to (315, 105) the angle is pi, the tip
        // (210, 105), and the wings lie about 7 pixels to its left and 4 above and below.
        const double angle = std::atan2(double(b.y() - a.y()), double(a.x() - b.x()));
        const QPointF p1 = m + 8 * QPointF(std::sin(angle + M_PI / 3), std::cos(angle + M_PI / 3));
        const QPointF p3 =
            m + 8 * QPointF(std::sin(angle + 2 * M_PI / 3), std::cos(angle + 2 * M_PI / 3));
        // Halfway between the tip and the middle of the wings, which notches the back of the
        // arrowhead.
        const QPointF p2 = (m + (p1 + p3) / 2) / 2;
        const QPointF head[4] = {m, p1, p2, p3};
        painter.drawPolygon(head, 4, Qt::OddEvenFill);
    }
}
