/*
 * Lists the output ports not yet in use and lets one be dragged out to the canvas. A press stores
 * the row in the module data, moves report the pointer through DragForAddPort(true, ...) and give
 * it the port's icon, and a release ends the drag with DragForAddPort(false, ...). Rows and ports
 * are matched by index alone, and the port list is fetched again on each move, so RefreshRows must
 * be called whenever that list changes.
 */
#include "CustomTableWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

#include "CustomFont.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ModuleDataFeedstage.h"
#include "StyleSheetDefine.h"
#include "VideoOutSetData.h"

using namespace feedstage;

namespace {
const char* const kTableStyle =
    "QTableWidget{color:white; border: 1px solid rgb(120, 120, 120); background-color: rgb(50, 50, "
    "50);outline:none;}QTableWidget::item{background-color: transparent; height: "
    "26px;}QTableWidget::item:hover{background-color: rgba(32, 64, 128, 128); border: "
    "0px;}QTableWidget::item:selected {background-color: rgb(32, 64, 128); border: 0px; color: "
    "white;}";
const char* const kHeaderStyle = "QHeaderView::section{background:rgb(67,68,71); color:white}";
// Used twice: as the fixed height of the header and as the offset added to reported drag
// positions. The two have to stay equal.
constexpr int kHeaderHeight = 30;
constexpr int kHdmi = 161;
constexpr int kDvi = 160;
}  // namespace

// Types other than the two known ones give an empty path. RefreshRows then shows no icon, and a
// drag keeps the normal cursor.
QString CCustomTableWidget::PortIconPath(int interfaceType, bool enabled) {
    QString base;
    if (interfaceType == kHdmi)
        base = ":/TreeCtr/HDMI/";
    else if (interfaceType == kDvi)
        base = ":/TreeCtr/DVI/";
    else
        return QString();
    return base + (enabled ? "Normal.svg" : "Disable.svg");
}

CCustomTableWidget::CCustomTableWidget(QWidget* parent) : QTableWidget(parent) {
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(true);
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    // Row order has to stay that of the port list, since a row number serves as the index into it.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    setStyleSheet(GetFontStyleSheet(kTableStyle, "QTableWidget", 12));
    horizontalHeader()->setStyleSheet(GetFontStyleSheet(kHeaderStyle, "QHeaderView", 12));
}

// Rebuilds each row from scratch. setCellWidget hands the new widget to the table, which disposes
// of the one it replaces. Without data the list is empty and the table drops to no rows.
void CCustomTableWidget::RefreshRows() {
    std::vector<SHwVideoOutPortMark> unused;
    if (m_pData) m_pData->GetNoUsePort(unused);
    if (columnCount() == 0) setColumnCount(1);
    setRowCount(static_cast<int>(unused.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const SHwVideoOutPortMark& mark = unused[static_cast<size_t>(row)];
        auto* cell = new QWidget(this);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* icon = new QLabel(cell);
        icon->setObjectName("icon");
        icon->setPixmap(QPixmap(PortIconPath(mark.sourceType, mark.flag)));
        auto* name = new QLabel(cell);
        name->setObjectName("name");
        name->setFixedWidth(100);
        name->setStyleSheet("color:white;");
        if (g_pFeedstageLogic)
            name->setText(g_pFeedstageLogic->GetOutVideoName(mark.boardSeq, mark.sourceType,
                                                             mark.sourceIndex));
        layout->addStretch();
        layout->addWidget(icon);
        layout->addStretch();
        layout->addWidget(name);
        layout->addStretch();
        setCellWidget(row, 0, cell);
    }
}

void CCustomTableWidget::mousePressEvent(QMouseEvent* event) {
    QTableWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // A press on empty space stores -1, which clears an earlier choice so that the next drag does
    // not pick up an old row.
    if (g_pModuleDataFeedstage)
        g_pModuleDataFeedstage->SetOutPressIndex(index.isValid() ? index.row() : -1);
    m_pressGlobal = event->globalPos();
}

void CCustomTableWidget::mouseMoveEvent(QMouseEvent* event) {
    QTableWidget::mouseMoveEvent(event);
    if (!m_pData) return;
    std::vector<SHwVideoOutPortMark> unused;
    m_pData->GetNoUsePort(unused);
    if (unused.empty()) return;
    // Positions are reported below the header, as the canvas expects.
    const QPoint p = event->globalPos() + QPoint(0, kHeaderHeight);
    emit DragForAddPort(true, p);
    // One cursor per drag: setOverrideCursor pushes onto a stack and the release pops once, so
    // pushing on each move would leave icons behind after the drag.
    if (m_bDrag) return;
    const QPoint d = p - m_pressGlobal;
    if (std::hypot(d.x(), d.y()) <= 5) return;
    const int row = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetOutPressIndex() : -1;
    // The stored row may be -1 or, if ports were taken since the press, past the end of the fresh
    // list.
    if (row >= 0 && row < static_cast<int>(unused.size())) {
        const QString path = PortIconPath(unused[static_cast<size_t>(row)].sourceType, true);
        if (!path.isEmpty()) {
            const QPixmap pix(path);
            // The hot spot is the middle of the icon, so it is centred on the pointer.
            QApplication::setOverrideCursor(QCursor(pix, pix.width() / 2, pix.height() / 2));
            // Kept apart from m_bDrag because a drag can run without an icon, when the row or type
            // gives none; the release must then not pop a cursor it never pushed.
            m_bCursor = true;
        }
    }
    m_bDrag = true;
}

void CCustomTableWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    // A release without a drag sends nothing. Otherwise both flags are cleared before the signal,
    // so a slot called directly finds the drag already over. The position (-1, -1) is no real
    // point, just the mark of the end.
    if (!m_bDrag) return;
    m_bDrag = false;
    if (m_bCursor) QApplication::restoreOverrideCursor();
    m_bCursor = false;
    emit DragForAddPort(false, QPoint(-1, -1));
}
