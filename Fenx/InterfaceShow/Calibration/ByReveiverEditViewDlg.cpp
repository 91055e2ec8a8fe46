/*
 * Shows the receiving cards of the current sender, and their modules in module mode, as items in a
 * graphics scene for selecting and for moving coefficients. The scene is disposable: each refresh
 * deletes all items and builds them again from the project, taking selection and read-back marks
 * from the tiles and the logic. Menu entries, shortcuts and DealActions share one numbering of 13
 * actions. Mouse handling has two modes: in hand mode the view scrolls, otherwise it selects,
 * draws a band or crosshair and publishes the mouse position. Scrolling, zooming and resizing are
 * passed on to the design background.
 */
#include "ByReveiverEditViewDlg.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include "CalibrationGlobal.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "DesignBackground.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ModuleDataCalibration.h"
#include "ModuleItem.h"
#include "Port.h"
#include "ProjectData.h"
#include "ReceiverItem.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPCalibration.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

namespace {
// The position is the action id used by the menus and by DealActions, so entries must not be
// reordered on their own. The context string has to match the class name for tr() to find the
// translations.
const char* const kActionTexts[13] = {
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "复制"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "粘贴"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "保存到接收卡"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "从接收卡回读"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "保存到模组"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "从模组回读"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "按箱体导入"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "清空回读标志"),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "按箱体导出..."),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "按模块导出..."),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "常规校正系数..."),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "Radiant校正系数..."),
    QT_TRANSLATE_NOOP("CByReveiverEditViewDlg", "颜色空间校正系数..."),
};

void Refresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

// The items come last, because drawing them needs the scene from InitControl.
CByReveiverEditViewDlg::CByReveiverEditViewDlg(QWidget* parent) : QGraphicsView(parent) {
    InitControl();
    InitControlStyle();
    InitConnection();
    UpateReceiverItems();
}

CByReveiverEditViewDlg::~CByReveiverEditViewDlg() {
    // The scene is a child and outlives this body; cutting the connection keeps a selection change
    // during teardown from reaching a view that is already partly destroyed.
    disconnect(m_pScene, &QGraphicsScene::selectionChanged, this,
               &CByReveiverEditViewDlg::RefreshSidePanel);
    // The actions have no parent, so nobody else deletes them.
    qDeleteAll(m_listActions);
    m_listActions.clear();
}

QString CByReveiverEditViewDlg::GetActionStr(int index) {
    if (index < 0 || index >= 13) return QString();
    return tr(kActionTexts[index]);
}

void CByReveiverEditViewDlg::InitControl() {
    m_pScene = new QGraphicsScene(this);
    // A fixed rectangle keeps the scroll range independent of the items. One scene unit is one
    // screen pixel, as the mouse handling and the card positions assume.
    m_pScene->setSceneRect(0, 0, 32768, 16384);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    for (int i = 0; i < 13; ++i) m_listActions << new QAction(GetActionStr(i), nullptr);
    m_listActions[0]->setIcon(QIcon(":/ToolBar/Copy/MenuIcon.svg"));
    m_listActions[0]->setShortcut(QKeySequence("Ctrl+C"));
    m_listActions[1]->setIcon(QIcon(":/ToolBar/Past/MenuIcon.svg"));
    m_listActions[1]->setShortcut(QKeySequence("Ctrl+V"));
    m_listActions[8]->setIcon(QIcon(":/ToolBar/Export/MenuIcon.svg"));
    m_listActions[9]->setIcon(QIcon(":/ToolBar/Export/MenuIcon.svg"));
    // Only copy and paste have shortcuts, and a shortcut needs its action added to a widget; the
    // others are reached through the menus.
    addAction(m_listActions[0]);
    addAction(m_listActions[1]);
    m_waterMark = QPixmap(":/WaterMark_Level.png");
    m_pMenu = new QMenu(this);
    m_pMenu->setMinimumWidth(180);
    m_pImportMenu = new QMenu(this);
    m_pImportMenu->setMinimumWidth(150);
    for (int i = 10; i <= 12; ++i) m_pImportMenu->addAction(m_listActions[i]);
    // Action 6 just opens this submenu, which is why DealActions has no case for it; the work is
    // done by 10 to 12.
    m_listActions[6]->setMenu(m_pImportMenu);
}

void CByReveiverEditViewDlg::InitControlStyle() {
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    viewport()->setStyleSheet("background:transparent; border:0px;");
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setToolTip(tr("滑动（Shift+鼠标滚轮）"));
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pImportMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    setMouseTracking(true);
    setCacheMode(CacheBackground);
    setRenderHint(QPainter::TextAntialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(AnchorViewCenter);
    centerOn(0, 0);
    // These resets happen before InitConnection, so they do not reach ScrollMove.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // The viewport receives the Enter and Leave events that switch the crosshair, so they are
    // caught by a filter.
    viewport()->installEventFilter(this);
}

void CByReveiverEditViewDlg::InitConnection() {
    for (int i = 0; i < 13; ++i)
        connect(m_listActions[i], &QAction::triggered, this, [this, i]() { DealActions(i); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CByReveiverEditViewDlg::ScrollMove);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CByReveiverEditViewDlg::ScrollMove);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this,
            &CByReveiverEditViewDlg::RefreshSidePanel);
}

void CByReveiverEditViewDlg::RefreshWindow() {
    ++m_nRefreshes;
    RestoreStoredView(this);
    UpateReceiverItems();
}

void CByReveiverEditViewDlg::UpateReceiverItems() {
    // Deletes every item, so no pointer to an item may be kept across a rebuild.
    m_pScene->clear();
    DrawSender(g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr);
}

// Adds one card item per receiver of each port that has tiles. Returns false, with the scene left
// empty, when there is no sender or project.
bool CByReveiverEditViewDlg::DrawSender(CSender* sender) {
    if (!sender || !g_pProjectData) return false;
    const int s = g_pProjectData->GetScIndexByID(sender->GetId());
    // Raised for the whole build, during which selecting items already emits selectionChanged. An
    // early return added before the flag is lowered would leave it up.
    if (g_pModuleDataCalibration) g_pModuleDataCalibration->m_bDrawing = true;
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port || port->m_portProject.GetTileSet()->GetCount() == 0) continue;
        CTileSet numbered;
        port->m_portProject.GetTileSet()->GetTileSetNumberedNormalization(numbered);
        for (int r = 0; r < numbered.GetRcvCount(); ++r)
            DrawTile(s, p, r, numbered.GetTileByRcvCnnt(r));
    }
    if (g_pModuleDataCalibration) g_pModuleDataCalibration->m_bDrawing = false;
    return true;
}

void CByReveiverEditViewDlg::AddModuleItem(const QRect& rect, bool mark, bool flag,
                                           const SModuleRectInfo& info, const QRect& sel,
                                           const QList<QRect>* chosen) {
    auto* item = new CModuleItem(rect.size(), mark, flag);
    item->SetModuleInfo(info);
    // The position must be set before sceneBoundingRect is asked for below, as the comparison is
    // made in scene coordinates.
    item->setPos(rect.topLeft());
    m_pScene->addItem(item);
    const QRect mine = CModuleItem::IntRect(item->sceneBoundingRect());
    // Chosen modules are remembered as rectangles and not as items, so that they survive a
    // rebuild. A module is also selected if it touches the logic's selected rectangle; an empty
    // one touches nothing.
    const bool listed = chosen && chosen->contains(mine);
    item->setSelected(listed || mine.intersects(sel));
}

// Adds the card and, in module mode, its modules on top. False means that there is no such port or
// that the rectangle is empty; a card without modules still counts as drawn.
bool CByReveiverEditViewDlg::DrawTile(int s, int port, int receiver, CTile* tile) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(s) : nullptr;
    CPort* p = sender ? sender->GetPort(port) : nullptr;
    if (!p) return false;
    const QRect r = p->m_portProject.GetTileSet()->GetRectByRcvCnntIndex(receiver);
    if (r.right() < r.left() || r.bottom() < r.top()) return false;
    const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, enCalibrationDlg, sender);
    auto* item =
        new CReceiverItem(r.size(), QString("%1-%2").arg(port + 1).arg(receiver + 1), receiver);
    item->SetTile(tile);
    item->SetItemIndex(s, port, receiver);
    item->setPos(r.left() + offset.width(), r.top() + offset.height());
    m_pScene->addItem(item);
    item->setSelected(tile && tile->IsSelected(enCalibrationDlg));
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return true;
    const QRect sel = cali->GetRectSel();
    if (!cali->IsModuleMode()) return true;
    item->SetModuleMode(true);
    const QList<QRect>* chosen = cali->GetModuleRectArray();
    const QPoint at = item->pos().toPoint();
    if (cali->IsMoudleValid()) {
        if (g_pReceiverLogic) g_pReceiverLogic->IsModuleExist(s, port, receiver);
        const QList<SModuleRectInfo>* readBack = cali->GetReadBackModuleInfoArray();
        for (int j = 0; j < cali->GetModuleCount(); ++j) {
            // The logic gives module rectangles relative to the card, so they are moved to the
            // card's place in the scene.
            const QRect m = cali->GetRcvModuleRectByIndex(j).translated(at);
            const bool flag = cali->GetRcvModuleFlagByIndex(j);
            const unsigned short index = cali->GetModuleIndex(j);
            // Stays 0 unless the read-back list has an entry for the same port, receiver and
            // module address.
            int state = 0;
            for (int k = 0; readBack && k < readBack->size(); ++k) {
                const SModuleRectInfo& e = (*readBack)[k];
                if (e.port == port && e.rcvIndex == receiver && e.moduleAddr == index) {
                    state = e.status;
                    break;
                }
            }
            AddModuleItem(m, true, flag, SModuleRectInfo{port, receiver, index, state, flag}, sel,
                          chosen);
        }
        return true;
    }
    // A uniform grid needs a module side that divides the card; a zero side
    // gives none.
    const QSize module = cali->GetModuleSize(nullptr);
    const int mw = module.width();
    const int mh = module.height();
    // A card 100 wide with modules of 32 leaves a rest of 4 and is shown without modules.
    if (mw <= 0 || mh <= 0 || r.width() % mw != 0 || r.height() % mh != 0) return true;
    const int rows = r.height() / mh;
    const int cols = r.width() / mw;
    for (int c = 0; c < cols; ++c) {
        for (int k = 0; k < rows; ++k) {
            const QRect m(at.x() + c * mw, at.y() + k * mh, mw, mh);
            // Modules are numbered down each column first: with 3 rows, column 1 and row 2 give 1
            // * 3 + 2 = 5.
            AddModuleItem(
                m, false, false,
                SModuleRectInfo{port, receiver, static_cast<uint16_t>(c * rows + k), 0, false}, sel,
                chosen);
        }
    }
    return true;
}

// Tells whether the menu should offer to clear read-back marks. A marked module anywhere is
// enough; otherwise the selected cards are asked, and all cards of the sender only when nothing is
// selected. That last step matches ClearReadBackMarks, which takes all items when none is
// selected.
bool CByReveiverEditViewDlg::ClearMarksWanted() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!cali || !sender) return false;
    const int s = g_pProjectData->GetCurSenderIndex();
    if (const QList<SModuleRectInfo>* rb = cali->GetReadBackModuleInfoArray()) {
        for (const SModuleRectInfo& e : *rb)
            if (e.status == 1) return true;
    }
    CTileSet all;
    CTileSet chosen;
    sender->GetTileSet(all);
    all.GetSelTileSet(chosen, enCalibrationDlg);
    for (int i = 0; i < chosen.GetCount(); ++i) {
        const CTile* t = chosen.GetTile(i);
        // A tile can stand for several receivers in a row: a beginning of 4 and a count of 3 check
        // 4, 5 and 6. A negative beginning skips the tile.
        for (int k = 0; t->GetBeginRcvCnnt() >= 0 && k < t->GetMultiRcvsCount(); ++k)
            if (cali->GetRcvCalibrationStatus(s, t->GetPortIndex(), t->GetBeginRcvCnnt() + k) ==
                enCDS_Valid)
                return true;
    }
    const QList<SModuleRectInfo>* modules = cali->GetSelectedModuleInfo();
    // With a selection the answer is settled here: none of the selected cards is marked.
    if (chosen.GetCount() != 0 || (modules && !modules->isEmpty())) return false;
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) continue;
        const CTileSet* tiles = port->m_portProject.GetTileSet();
        for (int k = 0; k < tiles->GetRcvCount(); ++k)
            if (cali->GetRcvCalibrationStatus(s, p, k) == enCDS_Valid) return true;
    }
    return false;
}

// Fills the menu and returns the ids it offers, in order; an empty list means that there is
// nothing to open. Selection type 0 works on cards and 1 on modules, and any other type offers
// nothing.
QList<int> CByReveiverEditViewDlg::BuildPopMenu() {
    // The menu does not own the actions, so clearing it deletes the old separators but not the
    // actions.
    m_pMenu->clear();
    QList<int> offered;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!cali || !sender) return offered;
    CTileSet all;
    sender->GetTileSet(all);
    if (all.GetCount() == 0) return offered;
    CTileSet chosen;
    all.GetSelTileSet(chosen, enCalibrationDlg);
    const int t = cali->GetSelType();
    if (t != 0 && t != 1) return offered;
    const int n = t == 0 ? chosen.GetCount() : m_pScene->selectedItems().size();
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const bool copy = cali->IsCanCopyRegion() && n == 1;
    const bool paste = cali->IsCanPastetoRegion() && n == 1;
    const bool valid = cali->IsMoudleValid();
    // An id of -1 stands for an entry not offered. One selected card that can be copied, with no
    // paste, no marks and no demo mode, gives 0, 2, 3, 6 and 8, with separators after the first
    // two groups. Demo mode removes the read-back entries 3 and 5 but keeps the saving ones.
    const QList<QList<int>> groups = {
        {copy ? 0 : -1, paste ? 1 : -1},
        {t == 0 && n >= 1 ? 2 : -1, t == 0 && n >= 1 && !demo ? 3 : -1},
        {t == 1 && valid && n >= 1 ? 4 : -1, t == 1 && valid && n >= 1 && !demo ? 5 : -1},
        {ClearMarksWanted() ? 7 : -1},
        {copy ? 6 : -1, copy ? (t == 0 ? 8 : 9) : -1},
    };
    m_listActions[6]->setText(t == 0 ? tr("按箱体导入") : tr("按模块导入"));
    for (int g = 0; g < groups.size(); ++g) {
        bool added = false;
        for (int id : groups[g]) {
            if (id < 0) continue;
            m_pMenu->addAction(m_listActions[id]);
            offered << id;
            added = true;
        }
        if (added && g < 4) m_pMenu->addSeparator();
    }
    return offered;
}

void CByReveiverEditViewDlg::OpenDesignCaliRcvPopMenu() {
    if (BuildPopMenu().isEmpty()) return;
    // The crosshair is hidden while the menu is open and comes back once RunMenu returns; the
    // event filter also checks the menu, so an Enter event in between does not bring it back
    // early.
    m_bCross = false;
    viewport()->update();
    const QPoint at = QCursor::pos();
    m_pMenu->move(at);
    RunMenu(m_pMenu, at);
    m_bCross = true;
    viewport()->update();
}

void CByReveiverEditViewDlg::DealActions(int id) {
    bool ok = false;
    switch (id) {
        case 0:
            if (g_pInterfaceOperation) g_pInterfaceOperation->ToolBarOperation(eTbo_Copy, nullptr);
            break;
        case 1:
            if (g_pInterfaceOperation) g_pInterfaceOperation->ToolBarOperation(eTbo_Paste, nullptr);
            break;
        case 2:
            emit SignalSendCoef(SelectMode_Tile);
            break;
        case 3:
            // The answer comes back in ok during the emit, so the connected slot has to run
            // directly and not queued. Without a receiver ok stays false and nothing is refreshed.
            emit SignalReadCoef(SelectMode_Tile, ok);
            if (ok) RefreshWindow();
            break;
        case 4:
            emit SignalSendCoef(SelectMode_Module);
            break;
        case 5:
            emit SignalReadCoef(SelectMode_Module, ok);
            if (ok) {
                RefreshWindow();
                // Reading back from modules also marks the data as modified; reading back from
                // cards does not do so here.
                if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->SetDataModified(true);
            }
            break;
        case 7:
            ClearReadBackMarks();
            RefreshWindow();
            break;
        case 8:
        case 9:
            CImportExportManage(this).ExportSelectedRegion();
            break;
        case 10:
            DoImportCoef(enImportDefault);
            break;
        case 11:
            DoImportCoef(enImportTxt);
            break;
        case 12:
            DoImportCoef(enImportCcCoef);
            break;
        default:
            break;
    }
}

// Removes read-back marks from the selected items, or from all items when none is selected. For a
// module the entry leaves the logic's list and the item is reset; for a card only a status of
// enCDS_Valid goes back to enCDS_NULL.
void CByReveiverEditViewDlg::ClearReadBackMarks() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    QList<QGraphicsItem*> items = m_pScene->selectedItems();
    if (items.isEmpty()) items = m_pScene->items();
    QList<SModuleRectInfo>* rb = cali->GetReadBackModuleInfoArray();
    for (QGraphicsItem* item : items) {
        if (!item->isEnabled()) continue;
        // A value of 1 under key 256 identifies a module item, and every other enabled item is
        // cast to a card. A new kind of item in this scene needs its own branch here.
        if (item->data(256).toInt() == 1) {
            auto* module = static_cast<CModuleItem*>(item);
            const SModuleRectInfo info = module->GetModuleInfo();
            for (int k = 0; rb && k < rb->size(); ++k) {
                const SModuleRectInfo& e = (*rb)[k];
                if (e.port == info.port && e.rcvIndex == info.rcvIndex &&
                    e.moduleAddr == info.moduleAddr && e.status == 1) {
                    rb->removeAt(k);
                    module->SetReadBack(0);
                    // The loop must stop here, since removeAt has shifted the list and invalidated
                    // the reference e.
                    break;
                }
            }
        } else {
            auto* card = static_cast<CReceiverItem*>(item);
            if (cali->GetRcvCalibrationStatus(card->Sender(), card->Port(), card->Receiver()) ==
                enCDS_Valid)
                cali->SetRcvCalibrationStatus(card->Sender(), card->Port(), card->Receiver(),
                                              enCDS_NULL);
        }
    }
}

// Imports for the selected cards in type 0, or for one module in type 1, where only the first
// selected item is used. A module import without a selection ends before the refresh.
void CByReveiverEditViewDlg::DoImportCoef(EnImportStyle style) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const int t = cali->GetSelType();
    CImportExportManage manage(this);
    if (t == 0) {
        manage.ImportByTile(style, this);
    } else if (t == 1) {
        const QList<QGraphicsItem*> items = m_pScene->selectedItems();
        if (items.isEmpty()) return;
        QRect rect = CModuleItem::IntRect(items.first()->sceneBoundingRect());
        // A result of 0 counts as success, and the card at the centre of the rectangle is then
        // recorded as modified: x from 64 to 95 gives 79.
        if (manage.ImportByCustomModule(style, rect, this) == 0)
            CImportExportManage::AddModifiedCardAt(
                QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
    }
    Refresh(0x800);
}

void CByReveiverEditViewDlg::ScrollMove() {
    CDesignBackground* bg = Background();
    // The host is refreshed only if the background returns true for the new start point.
    if (bg &&
        bg->SetViewStartPt(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                           false, QSize(1920, 1080)))
        Refresh(0x8000);
}

void CByReveiverEditViewDlg::RefreshSidePanel() {
    // The second argument is true here, unlike in the Refresh helper, so the two calls are not
    // interchangeable.
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x800, true, false, false);
}

bool CByReveiverEditViewDlg::HandMode() const {
    return g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove;
}

bool CByReveiverEditViewDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        if (event->type() == QEvent::Enter) {
            m_bCross = !m_pMenu->isVisible();
            viewport()->update();
        } else if (event->type() == QEvent::Leave) {
            m_bCross = false;
            viewport()->update();
        }
    } else if (watched == m_pCorner && event->type() == QEvent::Move) {
        PlaceCorner();
    }
    return QGraphicsView::eventFilter(watched, event);
}

// The drag mode is brought in line with the operation type whenever the pointer enters the view.
// In hand mode the view is not interactive, so dragging scrolls without touching the items.
void CByReveiverEditViewDlg::enterEvent(QEvent* event) {
    if (HandMode()) {
        setDragMode(ScrollHandDrag);
        setInteractive(false);
    } else {
        setDragMode(NoDrag);
        setInteractive(true);
    }
    QGraphicsView::enterEvent(event);
}

void CByReveiverEditViewDlg::leaveEvent(QEvent* event) {
    QGraphicsView::leaveEvent(event);
}

void CByReveiverEditViewDlg::mousePressEvent(QMouseEvent* event) {
    if (HandMode()) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // A right press is kept from the scene, which could otherwise drop the selection that the menu
    // opened on release works on.
    if (event->button() == Qt::RightButton) return;
    if (event->button() == Qt::LeftButton) m_ptPress = mapToScene(event->pos());
    QGraphicsView::mousePressEvent(event);
}

void CByReveiverEditViewDlg::mouseMoveEvent(QMouseEvent* event) {
    if (HandMode()) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const QPointF at = mapToScene(event->pos());
    if (event->buttons() & Qt::LeftButton) {
        m_rcDrag = QRectF(m_ptPress, at).normalized();
        // A band starts only when the drag exceeds 5 scene units both ways, so a slightly shaky
        // click remains a click. Once started it lasts until the release, even if the drag shrinks
        // again.
        if (m_rcDrag.width() > 5.0 && m_rcDrag.height() > 5.0) m_bRubberBand = true;
    }
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    const int x = int(at.x());
    const int y = int(at.y());
    if (cali && x >= 0 && y >= 0 && x <= cali->GetScrnWidth() - 1 &&
        y <= cali->GetScrnHeight() - 1 && g_pModuleDataCalibration) {
        // Shared with the preview strip, which centres nothing on this pixel but starts its 5 x 5
        // block there. Positions outside the screen are not published, so the last valid one
        // remains.
        g_pModuleDataCalibration->m_ptMousePos = at.toPoint();
        Refresh(0x20000);
    }
    // The crosshair spans the whole viewport, so all of it is repainted; a smaller update would
    // leave parts of the old lines behind.
    viewport()->update();
    QGraphicsView::mouseMoveEvent(event);
}

void CByReveiverEditViewDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (HandMode()) {
        // A right click leaves hand mode and restores normal selecting at once, without waiting
        // for the next enterEvent.
        if (event->button() == Qt::RightButton && g_pRuntimeData) {
            g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            setDragMode(NoDrag);
            setInteractive(true);
            Refresh(0x1000);
        }
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (m_bRubberBand) {
        QPainterPath band;
        band.addRect(m_rcDrag);
        // Items merely touched by the band are selected. With Ctrl they join the present
        // selection, otherwise they replace it.
        m_pScene->setSelectionArea(
            band,
            event->modifiers() == Qt::ControlModifier ? Qt::AddToSelection : Qt::ReplaceSelection,
            Qt::IntersectsItemBoundingRect);
        m_bRubberBand = false;
        m_rcDrag = QRectF();
    } else if (event->button() == Qt::RightButton) {
        const EInterfaceDlg page =
            g_pRuntimeData ? g_pRuntimeData->GetCurInterfaceDlg() : enCalibrationDlg;
        if (g_pConfigData && g_pConfigData->IsInterfaceLocked(page)) return;
        OpenDesignCaliRcvPopMenu();
    } else {
        if (event->modifiers() != Qt::ControlModifier) {
            // Cleared before the base handler runs, so that the clicked item can still become
            // selected during the release. Doing it afterwards would undo the click.
            m_pScene->clearSelection();
            if (g_pRuntimeData) g_pRuntimeData->CancelAllSelectForBlendline(enCalibrationDlg);
        }
        QGraphicsView::mouseReleaseEvent(event);
    }
    m_rcDrag = QRectF();
    viewport()->update();
}

// Shift scrolls sideways, Ctrl zooms, and anything else goes to the base class.
void CByReveiverEditViewDlg::wheelEvent(QWheelEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    if (m == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // The step grows with the zoom: a wheel delta of -120 at a zoom of 1.5 moves the bar by
        // +180.
        bar->setValue(bar->value() +
                      int(float(-event->angleDelta().y()) * float(transform().m11())));
        return;
    }
    if (m == Qt::ControlModifier) {
        const double now = transform().m11();
        const bool in = event->angleDelta().y() > 0;
        setTransformationAnchor(AnchorUnderMouse);
        // The limits are tested before the step, so a zoom of 9.9 can still grow to 11.88, after
        // which zooming in stops.
        if ((in && now >= 10.0) || (!in && now <= 0.1)) return;
        const double f = in ? 1.2 : 1.0 / 1.2;
        // Scaled under the mouse, so the point below the pointer keeps its place; the centre
        // anchor returns for other changes.
        scale(f, f);
        setTransformationAnchor(AnchorViewCenter);
        if (CDesignBackground* bg = Background())
            bg->SetViewScaling(float(transform().m11()), QPoint(-1, -1));
        Refresh(0x9000);
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void CByReveiverEditViewDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) UpateReceiverItems();
    // Every key is passed on, F5 included. The base handler is not called, so arrow keys do not
    // scroll by way of the view.
    if (g_pInterfaceOperation) g_pInterfaceOperation->ShortcutExecution(event, this);
}

// Keeps the corner square in step with the scroll bars, lets the base class paint the scene, and
// then draws the band or crosshair and the watermark over it in viewport coordinates. Hand mode
// shows the scene alone.
void CByReveiverEditViewDlg::paintEvent(QPaintEvent* event) {
    const bool both = horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible();
    if (both && !m_pCorner) {
        m_pCorner = new QLabel;
        m_pCorner->setFixedSize(12, 12);
        m_pCorner->setStyleSheet("QLabel{background:rgb(40, 40, 40);}");
        setCornerWidget(m_pCorner);
        m_pCorner->installEventFilter(this);
        PlaceCorner();
    } else if (!both && m_pCorner) {
        // The view only hides a corner it no longer holds.
        setCornerWidget(nullptr);
        // Deleted later, since a widget should not be destroyed in the middle of a paint. The
        // pointer is reset so that a new square is made when both bars show again.
        m_pCorner->deleteLater();
        m_pCorner = nullptr;
    }
    QGraphicsView::paintEvent(event);
    if (HandMode()) return;
    QPainter painter(viewport());
    if (m_bRubberBand) {
        // The band is kept in scene units and converted here, so it stays over the same cards if
        // the view scrolls during the drag.
        const QRect band(mapFromScene(m_rcDrag.topLeft()), mapFromScene(m_rcDrag.bottomRight()));
        painter.setPen(QColor(100, 200, 100));
        painter.setBrush(QColor(98, 140, 185, 128));
        painter.drawRect(band);
    } else {
        const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
        if (m_bCross && viewport()->rect().contains(cursor)) {
            painter.setPen(QPen(Qt::white, 1));
            painter.drawLine(0, cursor.y(), viewport()->width(), cursor.y());
            painter.drawLine(cursor.x(), 0, cursor.x(), viewport()->height());
        }
    }
    if (!m_waterMark.isNull())
        painter.drawPixmap(viewport()->width() - m_waterMark.width() - 20,
                           viewport()->height() - m_waterMark.height() - 20, m_waterMark);
}

// The scroll bars are thinner than the square: each time the view lays it
// out at their corner it is moved back inside, over the bars' ends.
void CByReveiverEditViewDlg::PlaceCorner() {
    if (!m_pCorner) return;
    const QPoint at(width() - m_pCorner->width(), height() - m_pCorner->height());
    // Moving sends another Move event, which leads back here through the event filter; the
    // comparison ends that circle. In an 800 x 600 view a square of 12 belongs at (788, 588).
    if (m_pCorner->pos() != at) m_pCorner->move(at);
    m_pCorner->raise();
}

void CByReveiverEditViewDlg::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // The corners are inclusive, so a view of 800 x 600 is passed as (0,0) to (799,599).
    if (CDesignBackground* bg = Background())
        bg->SetClientRect(bg->GetCurScalingIndex(),
                          QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

// Leaving the page drops its selection: the module lists in module mode, the tile selection
// otherwise, and the logic's rectangle in both. Later rebuilds take their selection from these, so
// the next one starts without any.
void CByReveiverEditViewDlg::hideEvent(QHideEvent* event) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (cali) {
        if (cali->IsModuleMode()) {
            if (QList<QRect>* r = cali->GetModuleRectArray()) r->clear();
            if (QList<SModuleRectInfo>* m = cali->GetSelectedModuleInfo()) m->clear();
        } else if (g_pProjectData) {
            g_pProjectData->CancelAllTileSelect(enCalibrationDlg);
        }
        cali->SetSelRectEmpty();
    }
    QGraphicsView::hideEvent(event);
}
