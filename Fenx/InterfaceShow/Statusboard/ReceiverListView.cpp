#include "ReceiverListView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>

#include "ConfigData.h"
#include "CustomFont.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataStatusboard.h"
#include "ProjectData.h"
#include "ReceiverHeaderView.h"
#include "RuntimeData.h"
#include "SenderInfoTreeView.h"
#include "SenderTreeDefine.h"
#include "SenderTreeItem.h"
#include "StatusboardGlobal.h"
#include "StyleSheetDefine.h"

using namespace statusboard;

namespace {
const char* kListStyle =
    "QHeaderView{background:rgba(67,68,71,255);height:50px;}"
    "QTreeView{color:white;border:1px solid rgb(60,60,60);background:rgb(42,42,42);"
    "outline:0px;show-decoration-selected:1;}"
    "QTreeView::item{padding-top:5px;padding-left:5px;height:30px;margin-top:2px;"
    "margin-bottom:2px;background:transparent;}"
    "QTreeView::item:hover{background:rgba(49,114,196,0.3);}"
    "QTreeView::item:selected{background:rgba(49,114,196,0.77);color:white;border:none;}"
    "QTreeView::branch{width:0px;image:none;margin-top:2px;margin-bottom:2px;}"
    "QTreeView::branch:hover{background:rgba(49,114,196,0.3);}"
    "QTreeView::branch:selected{background:rgba(49,114,196,0.77);}";
const char* kScrollStyle =
    "QScrollBar:vertical{background:transparent;width:12px;padding-top:12px;"
    "padding-bottom:12px;border-radius:5px;}"
    "QScrollBar::handle:vertical{background:rgb(101,101,101);border-radius:4px;}"
    "QScrollBar::handle:vertical:hover{background:rgb(121,121,121);}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(50,50,50);}"
    "QScrollBar::add-line:vertical{background:rgb(50,50,50);"
    "border-image:url(:/ScrollBar/vertical/Bottom/Normal.svg);}"
    "QScrollBar::sub-line:vertical{background:rgb(50,50,50);"
    "border-image:url(:/ScrollBar/vertical/Top/Normal.svg);}"
    "QScrollBar:horizontal{background:transparent;height:12px;padding-left:12px;"
    "padding-right:12px;border-radius:5px;}"
    "QScrollBar::handle:horizontal{background:rgb(101,101,101);border-radius:4px;}"
    "QScrollBar::handle:horizontal:hover{background:rgb(121,121,121);}"
    "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{"
    "background:rgb(50,50,50);}"
    "QScrollBar::add-line:horizontal{background:rgb(50,50,50);"
    "border-image:url(:/ScrollBar/level/Bottom/Normal.svg);}"
    "QScrollBar::sub-line:horizontal{background:rgb(50,50,50);"
    "border-image:url(:/ScrollBar/level/Top/Normal.svg);}";
}  // namespace

CReceiverListView::CReceiverListView(QWidget* parent) : QTreeView(parent) {
    m_data = ReceiverData();
    InitStyle();
    InitModel();
    connect(m_pHeader, &CReceiverHeaderView::setShowAllView, this, &CReceiverListView::HideAllRow);
}

void CReceiverListView::InitStyle() {
    setStyleSheet(GetFontStyleSheet(kListStyle, "QTreeView", 12));
    verticalScrollBar()->setStyleSheet(kScrollStyle);
    horizontalScrollBar()->setStyleSheet(kScrollStyle);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_pHeader = new CReceiverHeaderView(this, true);
    setHeader(m_pHeader);
    m_pHeader->setFixedHeight(32);
    m_pHeader->setSectionsMovable(false);
    m_pHeader->setDefaultSectionSize(120);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void CReceiverListView::InitModel() {
    const QStringList titles = {tr("输出口"), tr("序号"), tr("型号"),
                                tr("温度"),   tr("网线"), tr("工作时间")};
    m_pModel = new CReceiverListModel(titles, m_data, this);
    setModel(m_pModel);
    setColumnWidth(4, 180);
}

// s comes first from the chosen row, so that the type, the backup answer and
// the port count belong to the sender now chosen.
void CReceiverListView::InsertReceiverData(const QModelIndex& treeIndex) {
    if (!treeIndex.isValid()) {
        m_data.nMainCount = 0;
        m_data.nBackupCount = 0;
        return;
    }
    m_data.bOnlyFailed = m_bOnlyFailed;
    ISenderLogic* logic = g_pSenderLogic;
    IReceiverLogic* rcv = g_pReceiverLogic;
    auto* item = static_cast<CSenderTreeItem*>(treeIndex.internalPointer());
    if (!logic || !rcv || !item || !item->node()) return;
    CSenderTreeItem* parent = item->parentItem();
    int s = -1;
    if (item->kind() == CSenderTreeItem::kPort) {
        if (!parent || !parent->node()) return;
        if (parent->kind() == CSenderTreeItem::kSender)
            s = static_cast<SSenderNode*>(parent->node())->nSenderIndex;
        else if (parent->kind() == CSenderTreeItem::kFiber && parent->parentItem() &&
                 parent->parentItem()->node())
            s = static_cast<SSenderNode*>(parent->parentItem()->node())->nSenderIndex;
        else
            return;
    } else if (item->kind() == CSenderTreeItem::kFiber) {
        if (!parent || !parent->node()) return;
        s = static_cast<SSenderNode*>(parent->node())->nSenderIndex;
    } else if (item->kind() == CSenderTreeItem::kSender) {
        s = static_cast<SSenderNode*>(item->node())->nSenderIndex;
    }
    if (s < 0 || logic->IsOutboardMixed(s)) return;
    m_nType = int(logic->GetSenderTypeValue(s));
    const bool fixed = logic->IsSupportFixedBackUp(m_nType, 0);
    const int pc = logic->GetPortCount(s);
    SNodeSelect sel = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect();
    sel.nodeSenderIndex = s;
    if (item->kind() == CSenderTreeItem::kPort) {
        const int p = static_cast<SPortNode*>(item->node())->nPortIndex;
        const int f = parent->kind() == CSenderTreeItem::kFiber
                          ? static_cast<SFiberNode*>(parent->node())->nFiberIndex
                          : -1;
        sel.nodeType = EnPortNode;
        sel.nodeFiberIndex = f;
        sel.nodePortIndex = p;
        m_data.nSender = s;
        m_data.nFiber = f;
        m_data.nPort = p;
        m_data.bFixedBackup = fixed;
        m_data.nMainCount = rcv->GetRcvCount(s, p);
        m_data.nBackupCount = fixed ? rcv->GetRcvCount(s, pc + p) : 0;
        if (m_nType == 0x20002 && logic->IsOutBoardFiberx4(s)) {
            const int q = p + 20 * (p / 20);
            m_data.nMainCount = rcv->GetRcvCount(s, q);
            m_data.nBackupCount = rcv->GetRcvCount(s, q + 20);
        }
    } else if (item->kind() == CSenderTreeItem::kFiber) {
        const auto* fibre = static_cast<SFiberNode*>(item->node());
        sel.nodeType = EnFiberNode;
        sel.nodeFiberIndex = fibre->nFiberIndex;
        sel.nodePortIndex = -1;
        m_data.nSender = s;
        m_data.nFiber = fibre->nFiberIndex;
        m_data.nPort = -1;
        m_data.bFixedBackup = fixed;
        m_data.nPortsPerFiber = fibre->ports.size();
        int main = 0, backup = 0;
        for (const SPortNode* p : fibre->ports) {
            main += p->state.nPrimaryRcvCount;
            backup += p->state.nBackupRcvCount;
        }
        m_data.nMainCount = main;
        m_data.nBackupCount = fixed ? backup : 0;
    } else {
        const auto* sender = static_cast<SSenderNode*>(item->node());
        sel.nodeType = EnProcessorNode;
        sel.nodeFiberIndex = -1;
        sel.nodePortIndex = -1;
        m_data.nSender = s;
        m_data.nFiber = -1;
        m_data.nPort = -1;
        m_data.bFixedBackup = fixed;
        m_data.nMainCount = rcv->GetRcvCount(s, -1);
        m_data.nBackupCount = 0;
        if (!sender->fibers.isEmpty()) m_data.nPortsPerFiber = sender->fibers.first()->ports.size();
    }
    if (g_pRuntimeData) g_pRuntimeData->SetCurSelectNode(sel);
    if (s != m_nCurSender) {
        m_nCurSender = s;
        if (g_pProjectData) g_pProjectData->SetCurrentSender(s);
    }
}

void CReceiverListView::Refilter(int oldRows) {
    if (oldRows > 0) rowsRemoved(QModelIndex(), 0, oldRows - 1);
    m_pModel->updateData(m_data);
    m_pModel->Refresh();
    const int rows = m_data.nMainCount + m_data.nBackupCount;
    for (int i = 0; i < rows; ++i)
        setRowHidden(i, QModelIndex(),
                     !m_pModel->data(m_pModel->index(i, 0), Qt::DisplayRole).isValid());
    viewport()->update();
}

void CReceiverListView::UpdateReceiverData(QModelIndex treeIndex) {
    const int old = m_data.nMainCount + m_data.nBackupCount;
    InsertReceiverData(treeIndex);
    Refilter(old);
}

void CReceiverListView::HideAllRow(bool onlyFailed) {
    m_bOnlyFailed = onlyFailed;
    m_data.bOnlyFailed = onlyFailed;
    Refilter(m_data.nMainCount + m_data.nBackupCount);
}

void CReceiverListView::CalRowColCount(int n, int& groups, int& perGroup) {
    groups = n <= 10 ? 1 : n / 10 + (n % 10 ? 1 : 0);
    perGroup = (n + n % groups) / groups;
}

void CReceiverListView::paintEvent(QPaintEvent* event) {
    // As the sender tree: the whole visible area, whatever strip repaints.
    PaintRowGrid(viewport(), viewport()->visibleRegion().boundingRect());
    QTreeView::paintEvent(event);
}

void CReceiverListView::mouseDoubleClickEvent(QMouseEvent*) {}

void CReceiverListView::contextMenuEvent(QContextMenuEvent* event) {
    if (g_pConfigData && g_pRuntimeData &&
        g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg()))
        return;
    if (!m_pModel->data(indexAt(event->pos()), Qt::DisplayRole).isValid()) return;
    ISenderLogic* logic = g_pSenderLogic;
    IReceiverLogic* rcv = g_pReceiverLogic;
    if (!logic || !rcv) return;
    const bool fixed = logic->IsSupportFixedBackUp(int(logic->GetSenderTypeValue(m_nCurSender)), 0);
    int n = CModuleDataStatusboard::PortCountOf(
        CModuleDataStatusboard::Instance()->GetHardwareShowColumn(m_nCurSender));
    if (fixed) n >>= 1;
    int groups = 1, per = 0;
    CalRowColCount(n, groups, per);
    const QString style = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    QMenu menu;
    menu.setWindowFlags(menu.windowFlags() | Qt::FramelessWindowHint);
    menu.setAttribute(Qt::WA_TranslucentBackground);
    menu.setMouseTracking(true);
    menu.setStyleSheet(style);
    menu.setMinimumWidth(200);
    const int sender = m_nCurSender;
    auto reset = [this, rcv](int s, int p) {
        if (rcv->ClearRcvCableError(s, p, -1) == 0) emit DoDetectedReceiver(true);
    };
    connect(menu.addAction(tr("重置网线状态：所有主控")), &QAction::triggered, this,
            [reset] { reset(-1, -1); });
    menu.addSeparator();
    connect(menu.addAction(tr("重置网线状态：所有输出口")), &QAction::triggered, this,
            [reset, sender] { reset(sender, -1); });
    for (int k = 0; k < groups; ++k) {
        QMenu* sub =
            menu.addMenu(tr("重置网线状态：输出口%1~%2").arg(k * per + 1).arg((k + 1) * per));
        sub->setStyleSheet(style);
        sub->setMinimumWidth(50);
        if (groups > n + n % groups) continue;
        for (int j = k * per + 1; j <= k * per + std::max(per, 1); ++j)
            connect(sub->addAction(tr("输出口%1").arg(j)), &QAction::triggered, this,
                    [reset, sender, j] { reset(sender, j - 1); });
    }
    RunMenu(&menu, event->globalPos());
}
