/*
 * Shows a screen-sized grid of coefficient values and lets the user select, edit, copy and paste
 * them. The values live in the logic object: a refill pulls the visible window from it, while
 * selections and edits are pushed back. A scroll starts a pool task that waits briefly and posts
 * the refill to the thread of the user interface; resizes and full refreshes refill directly.
 * Press, drag and paste all end in SelectRect, whose selection signal writes the rectangle to the
 * logic. UpdateModelCount must have sized the model before a refill can show anything.
 */
#include "ByPointEditViewDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMutex>
#include <QScrollBar>
#include <QSet>
#include <QThread>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <vector>

#include "ByPointEditViewDelegate.h"
#include "CalibrationDefine.h"
#include "CalibrationGlobal.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ImportExportManage.h"
#include "ModuleDataCalibration.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPCalibration.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

namespace {
QMutex g_mutex;
// Addresses of the existing views, entered by the constructor and removed by the destructor. A
// queued refill carries only an address and looks it up here before the cast. The set has no lock,
// so it must stay on the thread of the user interface.
QSet<void*>& Live() {
    static QSet<void*> views;
    return views;
}
void Refresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}
}  // namespace

// Runs on a pool thread and must not dereference view, which may be deleted in the meantime. The
// flag it raises stays up until the posted lambda has run, not just until this function returns.
unsigned RefreshModelThread(void* view) {
    std::atomic<bool>& busy = CByPointEditViewDlg::Busy();
    if (busy.load()) return 0;
    QThread::msleep(5);
    busy.store(true);
    // The model and the host belong to the thread of the user interface.
    QMetaObject::invokeMethod(
        qApp,
        [view]() {
            if (CByPointEditViewDlg::IsAlive(view)) {
                static_cast<CByPointEditViewDlg*>(view)->RefreshModel();
                Refresh(0x20000);
            }
            // Lowered also when the view is gone. One flag serves all views, so leaving it up
            // would stop every later deferred refill in the process.
            CByPointEditViewDlg::Busy().store(false);
        },
        Qt::QueuedConnection);
    return 0;
}

std::atomic<bool>& CByPointEditViewDlg::Busy() {
    static std::atomic<bool> processed{false};
    return processed;
}

bool CByPointEditViewDlg::IsAlive(void* view) {
    return Live().contains(view);
}

// The order of the steps matters: the model, delegate and actions must exist before they are
// styled, and setModel must run before InitConnection because it creates the selection model
// connected there.
CByPointEditViewDlg::CByPointEditViewDlg(QWidget* parent) : QTableView(parent) {
    Live().insert(this);
    InitTableView();
    InitTableViewStyle();
    InitConnection();
}

CByPointEditViewDlg::~CByPointEditViewDlg() {
    // Removed first, so that a refill still waiting in the event queue finds the address missing
    // and leaves the view alone.
    Live().remove(this);
    // The actions are also children of the view. A deleted QObject leaves its parent's child list,
    // so the base destructor does not delete them twice.
    qDeleteAll(m_listActions);
}

void CByPointEditViewDlg::InitTableView() {
    m_pDelegate = new CByPointEditViewDelegate(this);
    m_pModel = new QStandardItemModel(0, 0, this);
    m_listActions << new QAction(tr("复制"), this) << new QAction(tr("粘贴"), this);
}

void CByPointEditViewDlg::InitTableViewStyle() {
    setModel(m_pModel);
    setItemDelegate(m_pDelegate);
    setStyleSheet(
        "QTableView{background:transparent; color:black; border:0px; "
        "gridline-color:rgb(20,20,20);}" +
        GetFontStyleSheet("QHeaderView::section{color:black; background:rgb(68,68,68); border:1px "
                          "solid; padding:2px;}"
                          "QHeaderView::section:vertical:checked{border-left:2px groove black;}"
                          "QHeaderView::section:horizontal:checked{border-top:2px groove black;}",
                          "QHeaderView", 10));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setToolTip(tr("滑动（Shift+鼠标滚轮）"));
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    setMouseTracking(true);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Scrolling per item makes the scroll bar values row and column numbers, which RefreshWindow
    // relies on when it sets the start cell as a bar value.
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerItem);
    // No click or key opens an editor by itself; mouseDoubleClickEvent calls edit() after it has
    // checked the lock.
    setEditTriggers(NoEditTriggers);
    auto* corner = new QLabel(this);
    corner->setStyleSheet("QLabel{background:rgb(40, 40, 40);}");
    setCornerWidget(corner);
    m_listActions[0]->setShortcut(QKeySequence("Ctrl+C"));
    m_listActions[1]->setShortcut(QKeySequence("Ctrl+V"));
    // A shortcut fires only for an action added to a widget.
    for (QAction* a : m_listActions) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
}

void CByPointEditViewDlg::InitConnection() {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    connect(v, &QScrollBar::sliderPressed, this, [this, v]() { m_nVerPress = v->value(); });
    connect(h, &QScrollBar::sliderPressed, this, [this, h]() { m_nHorPress = h->value(); });
    connect(h, &QScrollBar::sliderMoved, this, [this](int pos) { PinEnd(false, pos); });
    connect(v, &QScrollBar::sliderMoved, this, [this](int pos) { PinEnd(true, pos); });
    // Runs for any change of value, whether from a drag, the wheel or setValue. During a fast
    // drag, tasks that find the flag up end at once, so the cells are not reloaded for every step.
    auto defer = [this]() {
        void* self = this;
        QtConcurrent::run(QThreadPool::globalInstance(), [self]() { RefreshModelThread(self); });
    };
    connect(v, &QScrollBar::valueChanged, this, defer);
    connect(h, &QScrollBar::valueChanged, this, defer);
    connect(m_pDelegate, &CByPointEditViewDelegate::OnEmitValueChanged, this,
            [this](QModelIndex index, float value) {
                // Passes false because the host refresh that follows takes the place of a direct
                // refill.
                OnEditFinish(index, value, false);
                Refresh(0x800);
            });
    connect(m_listActions[0], &QAction::triggered, this, [this]() { DealActionSlot(0); });
    connect(m_listActions[1], &QAction::triggered, this, [this]() { DealActionSlot(1); });
    // Bound to the present selection model; another setModel call would install a new one without
    // this connection.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CByPointEditViewDlg::SelectionToLogic);
}

// Acts only when the bar stands at an end and the handle is back at the value where it was
// pressed; it then sets that end value again. Qt emits sliderMoved before the tracked value
// follows, so value() is still the previous one here.
void CByPointEditViewDlg::PinEnd(bool vertical, int pos) {
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    const int press = vertical ? m_nVerPress : m_nHorPress;
    if (bar->value() == bar->maximum() && pos == press)
        bar->setValue(bar->maximum());
    else if (bar->value() == bar->minimum() && pos == press)
        bar->setValue(bar->minimum());
}

void CByPointEditViewDlg::RefreshWindow() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // A pending jump only moves the bars to the start cell kept in the logic; the refill follows
    // from valueChanged. It has to be deferred: a refill straight after the first setValue would
    // overwrite the start row before the next line reads it.
    if (g_pModuleDataCalibration && g_pModuleDataCalibration->m_bRefreshPoint && cali) {
        horizontalScrollBar()->setValue(cali->GetStartX());
        verticalScrollBar()->setValue(cali->GetStartY());
        g_pModuleDataCalibration->SetRefreshPoint(false);
        return;
    }
    UpdateModelCount();
    RefreshModel();
}

// Fits cell size and model size to the zoom rate and the screen: at a rate of 1.5 a cell is 57 x
// 30. The model gets one column per screen pixel across and one row per pixel down, but no items
// yet; RefreshModel creates those as cells come into view.
void CByPointEditViewDlg::UpdateModelCount() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const int cw = int(std::round(38 * g_interfaceZoomRate));
    const int ch = int(std::round(20 * g_interfaceZoomRate));
    cali->SetCellWidth(cw);
    cali->SetCellHeight(ch);
    // A very small zoom rate can round to 0, so the table itself uses at least 1.
    m_nCellWidth = cw == 0 ? 1 : cw;
    m_nCellHeight = ch == 0 ? 1 : ch;
    horizontalHeader()->setFixedHeight(m_nCellHeight);
    verticalHeader()->setFixedWidth(m_nCellWidth);
    horizontalHeader()->setMinimumSectionSize(m_nCellWidth);
    verticalHeader()->setMinimumSectionSize(m_nCellHeight);
    horizontalHeader()->setDefaultSectionSize(m_nCellWidth);
    verticalHeader()->setDefaultSectionSize(m_nCellHeight);
    m_pModel->setRowCount(std::max(0, cali->GetScrnHeight()));
    m_pModel->setColumnCount(std::max(0, cali->GetScrnWidth()));
    m_pDelegate->SetBkColor(cali->GetBackColor());
}

void CByPointEditViewDlg::RefreshModel() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    // The mutex is not recursive, so nothing called below may lead back into RefreshModel on the
    // same thread.
    QMutexLocker lock(&g_mutex);
    // The section under pixel 2 of each header is the first visible column or row. Without
    // sections the result is -1, and the refill ends at the check below.
    cali->SetStartX(horizontalHeader()->logicalIndexAt(2));
    cali->SetStartY(verticalHeader()->logicalIndexAt(2));
    const int w = cali->GetScrnWidth();
    const int h = cali->GetScrnHeight();
    const int x0 = cali->GetStartX();
    const int y0 = cali->GetStartY();
    if (x0 < 0 || y0 < 0) return;
    // One cell is taken off for the header: a width of 800 gives (800 - 38) / 38 = 20 columns,
    // hence a page of 25 for SetSelRegion and up to 26 columns to load.
    const int nc = (width() - 38) / 38;
    const int nr = (height() - 20) / 20;
    if (g_pModuleDataCalibration) {
        g_pModuleDataCalibration->m_nViewColCount = nc + 5;
        g_pModuleDataCalibration->m_nViewRowCount = nr + 5;
    }
    // Cut at the screen's edge: with 1920 columns and a start at 1910 only 10 are loaded.
    const int cols = std::min(w - x0, nc + 6);
    const int rows = std::min(h - y0, nr + 6);
    if (cols <= 0 || rows <= 0) return;
    std::vector<float> values(size_t(cols) * size_t(rows), 0.0f);
    cali->GetParamComponent(cali->GetCurScanWndComponent(), x0, y0, cols, rows, values.data());
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const QString text = QString::number(double(values[size_t(j) * cols + i]), 'f', 3);
            // Items are made once and then reused. Cells outside the window keep their old text
            // until a later refill covers them.
            if (QStandardItem* item = m_pModel->item(y0 + j, x0 + i))
                item->setText(text);
            else
                m_pModel->setItem(y0 + j, x0 + i, new QStandardItem(text));
        }
    }
    viewport()->update();
}

// Makes the rectangle the only selection. QRect corners are inclusive, so a default QRect has
// right = -1 and simply deselects everything. Corners outside the model also leave nothing
// selected.
void CByPointEditViewDlg::SelectRect(const QRect& r) {
    // Clearing an existing selection emits selectionChanged, so the logic's rectangle is briefly
    // empty. Callers must pass their own copy of it, as SetSelRegion does.
    clearSelection();
    if (r.left() < 0 || r.top() < 0 || r.right() < r.left() || r.bottom() < r.top()) return;
    const QModelIndex a = m_pModel->index(r.top(), r.left());
    const QModelIndex b = m_pModel->index(r.bottom(), r.right());
    if (!a.isValid() || !b.isValid()) return;
    selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
}

void CByPointEditViewDlg::SelectionToLogic() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    QRect rect;
    if (!cells.isEmpty()) {
        // Ranges are listed from their top-left to their bottom-right.
        const QItemSelection sel = selectionModel()->selection();
        // SelectRect and selectAll give a single range, so first and last are then the same: rows
        // 3 to 5 and columns 2 to 4 become the points (2,3) and (4,5).
        const QItemSelectionRange& first = sel.first();
        const QItemSelectionRange& last = sel.last();
        rect = QRect(QPoint(first.left(), first.top()), QPoint(last.right(), last.bottom()));
    }
    cali->SetRectSel(rect);
    Refresh(0x21800);
}

// Scrolls so that the logic's rectangle lies near the middle of the page, then selects it. With
// 1920 columns, a page of 25 and left = 960, fx is (960 - 12 + 5) / 1895 = 0.503; a bar maximum of
// 1900 gives column 955. setValue clamps results outside the bar's range.
void CByPointEditViewDlg::SetSelRegion() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pModuleDataCalibration) return;
    const QRect r = cali->GetRectSel();
    const int pc = g_pModuleDataCalibration->m_nViewColCount;
    const int pr = g_pModuleDataCalibration->m_nViewRowCount;
    const int dw = cali->GetScreenWidth() - pc;
    const int dh = cali->GetScreenHeight() - pr;
    // A screen no larger than a page keeps its scroll position at the start.
    const float fx = dw > 0 ? float(r.left() - pc / 2 + 5) / float(dw) : 0.0f;
    const float fy = dh > 0 ? float(r.top() - pr / 2 + 5) / float(dh) : 0.0f;
    horizontalScrollBar()->setValue(int(float(horizontalScrollBar()->maximum()) * fx));
    verticalScrollBar()->setValue(int(float(verticalScrollBar()->maximum()) * fy));
    SelectRect(r);
}

// The index is ignored: the value goes to the logic without a position, provided that the logic
// holds a non-empty selected rectangle. Outside the normal operation type nothing is written.
void CByPointEditViewDlg::OnEditFinish(QModelIndex, float value, bool refresh) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const QRect r = cali->GetRectSel();
    if (r.width() <= 0 || r.height() <= 0 || r.left() < 0 || r.top() < 0) return;
    if (!g_pRuntimeData || g_pRuntimeData->GetSpecialOpType() == eSot_Normal) {
        cali->SetValue(value, static_cast<EOperation>(0));
        // The card is looked up at the centre of the rectangle; left 10 and right 13 give x = 11.
        CImportExportManage::AddModifiedCardAt(
            QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2));
    }
    if (refresh) RefreshModel();
}

void CByPointEditViewDlg::OpenRightBtnMenu(QPoint pos) {
    QMenu menu(this);
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu.setFixedWidth(180);
    // The menu lives only for this call, but the actions belong to the view and outlast it.
    menu.addAction(m_listActions[0]);
    if (g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsCanPastetoRegion())
        menu.addAction(m_listActions[1]);
    menu.move(pos);
    RunMenu(&menu, pos);
}

void CByPointEditViewDlg::DealActionSlot(int id) {
    if (!g_pInterfaceOperation) return;
    if (id == 0) {
        g_pInterfaceOperation->ToolBarOperation(eTbo_Copy, nullptr);
    } else if (id == 1) {
        g_pInterfaceOperation->ToolBarOperation(eTbo_Paste, this);
        if (g_pCaliBlendlineLogic) {
            // The rectangle is read again after the paste, so that the table shows whatever the
            // logic now has selected.
            const QRect r = g_pCaliBlendlineLogic->GetRectSel();
            SelectRect(r);
        }
    }
}

// Without runtime data the calibration page is assumed; without configuration nothing counts as
// locked.
bool CByPointEditViewDlg::Locked() const {
    const EInterfaceDlg page =
        g_pRuntimeData ? g_pRuntimeData->GetCurInterfaceDlg() : enCalibrationDlg;
    return g_pConfigData && g_pConfigData->IsInterfaceLocked(page);
}

void CByPointEditViewDlg::mousePressEvent(QMouseEvent* event) {
    if (Locked()) return;
    const QModelIndex at = indexAt(event->pos());
    if (event->button() == Qt::LeftButton) {
        if (at.row() < 0 || at.column() < 0) return;
        SelectRect(QRect(at.column(), at.row(), 1, 1));
        // The fixed corner of a drag; mouseMoveEvent spans the selection from here. The base
        // handler is not called, so the table's own selection by mouse stays out of it.
        m_pressIndex = at;
    } else if (event->button() == Qt::RightButton && g_pCaliBlendlineLogic) {
        if (g_pCaliBlendlineLogic->GetRectSel().contains(QPoint(at.column(), at.row())))
            OpenRightBtnMenu(QCursor::pos());
    }
}

void CByPointEditViewDlg::mouseMoveEvent(QMouseEvent* event) {
    if (Locked() || !(event->buttons() & Qt::LeftButton) || !m_pressIndex.isValid()) return;
    int x = event->pos().x();
    int y = event->pos().y();
    const int w = viewport()->width();
    const int h = viewport()->height();
    QScrollBar* hb = horizontalScrollBar();
    QScrollBar* vb = verticalScrollBar();
    // Past an edge, each move event scrolls 3 items and pulls the point back inside the viewport,
    // so that indexAt still finds a cell there.
    if (x > w - 1) {
        x = w - 4;
        hb->setSliderPosition(hb->sliderPosition() + 3);
    } else if (x < 0) {
        x = 3;
        hb->setSliderPosition(hb->sliderPosition() - 3);
    }
    if (y > h - 1) {
        y = h - 1;
        vb->setSliderPosition(vb->sliderPosition() + 3);
    } else if (y < 0) {
        y = 0;
        vb->setSliderPosition(vb->sliderPosition() - 3);
    }
    const QModelIndex at = indexAt(QPoint(x, y));
    if (!at.isValid()) return;
    // Minimum and maximum allow a drag in any direction: pressed at column 5, row 5 and now at
    // column 2, row 3 gives columns 2 to 5 and rows 3 to 5.
    SelectRect(QRect(QPoint(std::min(m_pressIndex.column(), at.column()),
                            std::min(m_pressIndex.row(), at.row())),
                     QPoint(std::max(m_pressIndex.column(), at.column()),
                            std::max(m_pressIndex.row(), at.row()))));
}

void CByPointEditViewDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (Locked() || event->button() != Qt::LeftButton) return;
    const QModelIndex at = indexAt(event->pos());
    // The first press of the double click has already made this cell the selection, which is where
    // OnEditFinish expects the target.
    if (at.isValid()) edit(at);
}

void CByPointEditViewDlg::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + (event->angleDelta().y() > 0 ? -10 : 10));
        return;
    }
    QTableView::wheelEvent(event);
}

// The base handler is not called, so arrow keys do not move a current cell; copy and paste arrive
// through the actions' shortcuts.
void CByPointEditViewDlg::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) selectAll();
}

void CByPointEditViewDlg::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The number of loaded cells depends on the widget's size, so a larger view would otherwise
    // show cells without text.
    RefreshModel();
}
