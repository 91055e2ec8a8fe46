/*
 * Builds and shows the tree of senders, their fibres and their ports. UpdateData reads the device
 * state through the global logic objects into node records; UpdateModel wraps these records in
 * tree items that point at them, then restores the current row and the expanded rows from the
 * runtime data. Items must therefore leave the model before their nodes are freed. User actions
 * run the other way: currentChanged and UpdateProExpand store selection and expansion in the
 * runtime data, where the next rebuild finds them.
 */
#include "SenderInfoTreeView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include "ConfigData.h"
#include "CustomFont.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataStatusboard.h"
#include "ProjectData.h"
#include "ReceiverHeaderView.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderDataModel.h"
#include "SenderStateDelegate.h"
#include "SenderTreeItem.h"
#include "StatusboardGlobal.h"
#include "StyleSheetDefine.h"

using namespace statusboard;

namespace {
constexpr int kStrategySpecified = 2;

// A missing configuration counts as not specified. The answer decides where UpdateData takes its
// sender count from and whether LoadSenderData leaves out offline senders.
bool StrategySpecified() {
    return g_pConfigData && int(g_pConfigData->GetDetectStrategy()) == kStrategySpecified;
}

// Keeps a cell from looking blank when there is no text to show.
QString OrDashes(const QString& text) {
    return text.isEmpty() ? QStringLiteral("--") : text;
}

// The item height of 35 plus the margins of 2 above and below gives the row pitch of 39 pixels
// that PaintRowGrid draws with, so these values have to change together.
const char* kTreeStyle =
    "QHeaderView{background:rgba(67,68,71,255);height:50px;}"
    "QTreeView{color:white;border:1px solid rgb(60,60,60);background:rgb(42,42,42);"
    "outline:0px;show-decoration-selected:1;selection-color:transparent;"
    "selection-background-color:transparent;}"
    "QTreeView::item{height:35px;margin-top:2px;margin-bottom:2px;padding-top:0px;"
    "background:transparent;}"
    "QTreeView::item:hover{background:rgba(49,114,196,0.3);}"
    "QTreeView::item:selected{background:rgba(49,114,196,0.77);color:white;border:none;}"
    "QTreeView::branch{margin-top:2px;margin-bottom:2px;}"
    "QTreeView::branch:hover{background:rgba(49,114,196,0.3);}"
    "QTreeView::branch:selected{background:rgba(49,114,196,0.77);}"
    "QTreeView::branch:has-children:!has-siblings:closed,"
    "QTreeView::branch:closed:has-children:has-siblings{border-image:none;"
    "image:url(:/TreeCtr/Expand/shrink_normal.svg);}"
    "QTreeView::branch:has-children:!has-siblings:closed:hover,"
    "QTreeView::branch:closed:has-children:has-siblings:hover{"
    "image:url(:/TreeCtr/Expand/shrink_hover.svg);}"
    "QTreeView::branch:open:has-children:!has-siblings,"
    "QTreeView::branch:open:has-children:has-siblings{border-image:none;"
    "image:url(:/TreeCtr/Expand/expand_normal.svg);}"
    "QTreeView::branch:open:has-children:!has-siblings:hover,"
    "QTreeView::branch:open:has-children:has-siblings:hover{"
    "image:url(:/TreeCtr/Expand/expand_hover.svg);}";
}  // namespace

// Draws one line per 39 pixels and leaves out the last: a height of 200 gives 200 / 39 - 1 = 4
// lines, at 39, 78, 117 and 156. Below 78 the count would be zero, so no painter is opened.
void PaintRowGrid(QWidget* viewport, const QRect& visible) {
    const int h = visible.height();
    if (h < 78) return;
    QPainter painter(viewport);
    painter.setPen(QColor::fromRgba(0xFF2D2D2D));
    for (int k = 1; k <= h / 39 - 1; ++k)
        painter.drawLine(visible.left(), 39 * k, visible.right(), 39 * k);
}

CSenderInfoTreeView::CSenderInfoTreeView(QWidget* parent) : QTreeView(parent) {
    // The model hands both records to the delegate inside a QVariant; they
    // are known by name before the first row asks for one.
    qRegisterMetaType<SSenderIPState>("SSenderIPState");
    qRegisterMetaType<SFiberPortState>("SFiberPortState");
    const QStringList titles = {tr("名字"), "IP", tr("型号"), tr("输入"), tr("状态/数量")};
    m_pHeader = new CReceiverHeaderView(this, false);
    m_pModel = new CSenderDataModel(titles, this);
    setHeader(m_pHeader);
    setModel(m_pModel);
    // InitStyle works on m_pHeader and on the columns, so header and model are set before it.
    InitStyle();
    // No senders are loaded yet, so this gives an empty tree; rows appear with the first
    // UpdateData.
    UpdateModel();
    // These signals also fire when UpdateModel expands rows from code. UpdateProExpand then stores
    // the value that was just read, so the remembered state does not change.
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { UpdateProExpand(index, true); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { UpdateProExpand(index, false); });
}

CSenderInfoTreeView::~CSenderInfoTreeView() {
    // The items point into the nodes: drop them first.
    m_pModel->root()->removeChild();
    ClearNodes();
}

void CSenderInfoTreeView::InitStyle() {
    setStyleSheet(GetFontStyleSheet(kTreeStyle, "QTreeView", 12));
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    verticalScrollBar()->setFixedWidth(10);
    horizontalScrollBar()->setFixedHeight(10);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    auto* delegate = new CSenderStateDelegate(this);
    setItemDelegateForColumn(4, delegate);
    setItemDelegateForColumn(1, delegate);
    m_pHeader->setSectionResizeMode(QHeaderView::Interactive);
    m_pHeader->setFixedHeight(32);
    m_pHeader->setSectionsMovable(false);
}

void CSenderInfoTreeView::ClearNodes() {
    qDeleteAll(m_senders);
    m_senders.clear();
}

// Refreshes view-wide members that the loading steps read afterwards. A call for one sender
// replaces the values of the one before, so it has to come before the code that relies on them.
// Without the sender logic just the input flag is updated.
void CSenderInfoTreeView::ReadFlags(uint32_t word) {
    m_bShowInput = (word & CModuleDataStatusboard::kInputColumnBit) != 0;
    if (!g_pSenderLogic) return;
    m_nFirstType = int(g_pSenderLogic->GetSenderTypeValue(g_pSenderLogic->GetFirstONScIndex()));
    m_bNetwork = g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}

// Reloads everything from the device. The old items and then their nodes go inside a first reset,
// so the view holds no row whose node is gone; UpdateModel opens a second reset for the new items.
void CSenderInfoTreeView::UpdateData() {
    m_pModel->BeginReset();
    m_pModel->root()->removeChild();
    ClearNodes();
    m_pModel->reset();
    UpdateHeader();
    if (g_pSenderLogic) {
        // With a star-networked set the rows are counted by the set's address list, otherwise by
        // the number of senders. m_bIPList is set before the loop because LoadSenderData uses it
        // to decide where the address of entry i comes from.
        if (StrategySpecified() && g_pSenderLogic->CurDeviceSetIsStarNetLnk()) {
            m_bIPList = true;
            QList<DWORD> ips;
            if (g_pRuntimeData)
                g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), ips);
            for (int i = 0; i < ips.size(); ++i) LoadSenderData(i, m_senders);
        } else {
            m_bIPList = false;
            const int n = StrategySpecified()
                              ? g_pSenderLogic->GetSenderCount()
                              : (g_pProjectData ? g_pProjectData->GetSenderCount() : 0);
            for (int i = 0; i < n; ++i) LoadSenderData(i, m_senders);
        }
    }
    UpdateModel();
}

// Shows or hides the optional columns on each call, but sets widths on the first one only, so that
// a refresh keeps what the user has dragged. m_bFirstSizing also holds resizeEvent back from
// fitting until m_nNameWidth has been taken.
void CSenderInfoTreeView::UpdateHeader() {
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    const int first = g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : 0;
    ReadFlags(data->GetHardwareShowColumn(first));
    m_pHeader->setSectionHidden(1, !m_bNetwork);
    m_pHeader->setSectionHidden(3, !m_bShowInput);
    if (m_bFirstSizing) {
        // When the address or the input column is hidden, the name and model columns get the wider
        // sizes.
        const bool narrow = m_pHeader->isSectionHidden(1) || m_pHeader->isSectionHidden(3);
        setColumnWidth(0, narrow ? 290 : 145);
        setColumnWidth(2, narrow ? 120 : 80);
        setColumnWidth(1, 150);
        setColumnWidth(3, 150);
        setColumnWidth(4, 150);
        m_pHeader->setStretchLastSection(true);
        m_bFirstSizing = false;
        // Taken before FitNameColumn runs, which uses it as the limit when the column grows back.
        m_nNameWidth = columnWidth(0);
        FitNameColumn();
    }
}

void CSenderInfoTreeView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    if (!m_bFirstSizing) FitNameColumn();
}

// A width the user chose stays unless it no longer fits; one this view
// narrowed grows back to the first width when there is room again.
void CSenderInfoTreeView::FitNameColumn() {
    constexpr int kLastWidth = 150, kNarrowest = 100;
    // The last column stretches, so its current size would swallow all free space; a fixed 150 is
    // reserved for it instead. The loop skips it for the same reason and adds up the visible
    // columns between the first and the last.
    int others = kLastWidth;
    for (int i = 1; i + 1 < m_pHeader->count(); ++i)
        if (!m_pHeader->isSectionHidden(i)) others += m_pHeader->sectionSize(i);
    // Example: with columns of 150 and 120 visible in between, others is 420. A viewport of 600
    // leaves 180, so a name column of 290 shrinks to 180. When the viewport grows to 800 the room
    // is 380, and the column returns to its first width of 290. The room is never taken as less
    // than 100.
    const int room = qMax(kNarrowest, viewport()->width() - others);
    const int now = columnWidth(0);
    int wanted = now;
    if (now > room)
        wanted = room;
    else if (now == m_nFittedWidth)
        wanted = qMin(room, m_nNameWidth);
    if (wanted == now) return;
    setColumnWidth(0, wanted);
    // Remembering the width set here lets a later call tell it from one the user dragged.
    m_nFittedWidth = wanted;
}

// Builds the record of one sender with its fibres or ports and appends it to the list, whose owner
// frees it through ClearNodes. Skipped offline senders make the position in the list differ from
// nSenderIndex, so rows must not be used as sender indexes.
void CSenderInfoTreeView::LoadSenderData(int i, QVector<SSenderNode*>& list) {
    ISenderLogic* logic = g_pSenderLogic;
    if (!logic) return;
    if (!StrategySpecified() && !logic->IsSenderOnline(i)) return;
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    // The flags are read again for this sender because m_bShowInput comes from its own column
    // word.
    ReadFlags(data->GetHardwareShowColumn(i));
    auto* node = new SSenderNode;
    node->nSenderIndex = i;
    node->strName = g_pProjectData ? g_pProjectData->GetShowSenderName(i, true) : QString();
    if (m_bNetwork) {
        DWORD word = 0;
        if (m_bIPList) {
            QList<DWORD> ips;
            if (g_pRuntimeData) g_pRuntimeData->GetSetIPArray(logic->GetCurDeviceSetID(), ips);
            // value() gives 0 when the list has no entry i.
            word = ips.value(i);
        } else if (g_pRuntimeData) {
            word = g_pRuntimeData->GetSenderIDbyIndex(i, false);
        }
        node->ipState.bOnline = logic->IsSenderOnline(i);
        node->ipState.strIP = OrDashes(DottedWord(word));
        m_pHeader->setSectionHidden(1, false);
    } else {
        m_pHeader->setSectionHidden(1, true);
    }
    node->strModel = OrDashes(logic->GetSenderTypeName(i, true));
    if (m_bShowInput) node->strInput = OrDashes(logic->GetInputSignalInfo(i, false));
    // The two special states show a text in place of the receiver count, and the same two
    // conditions keep fibres and ports from being loaded below. A count of zero leaves the cell's
    // text empty.
    if (logic->IsSenderToFiber(i)) {
        node->strState = tr("光纤收发器模式");
    } else if (logic->IsOutboardMixed(i)) {
        node->strState = tr("检测到不同类型的输出子板");
    } else {
        const int n = g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(i, -1) : 0;
        if (n >= 1) node->strState = QString::number(n);
    }
    if (!logic->IsVideoOutProcessor(i) && !logic->IsSenderToFiber(i) &&
        !logic->IsOutboardMixed(i)) {
        const uint32_t word = data->GetHardwareShowColumn(i);
        // With the fibre bit set, ports are grouped under fibre rows; without it they hang
        // directly under the sender. Only one of the two lists is filled, and UpdateModel relies
        // on that.
        if (word & CModuleDataStatusboard::kFiberBit) {
            const bool fixed = logic->IsSupportFixedBackUp(m_nFirstType, i);
            // The fibre count is held in the top byte of the word. With a fixed backup a row
            // stands for two fibres, hence one more bit of shift: a top byte of 4 gives four rows
            // without the backup and two with it.
            const int rows = int(word >> (24 + (fixed ? 1 : 0)));
            const uint32_t type = logic->GetSenderTypeValue(i);
            CSender* sender = g_pProjectData ? g_pProjectData->GetSender(i) : nullptr;
            // For two sender types the first row stands for a group of output ports unless the
            // sender is set to fibre output. A sender missing from the project counts as not set
            // to it.
            const bool fibreOut = sender && sender->IsFiberout();
            for (int f = 0; f < rows; ++f)
                LoadFiberData(i, f, node->fibers, fixed,
                              f == 0 && !fibreOut && (type == 0x20017 || type == 0x2001C));
        } else {
            const int ports = CModuleDataStatusboard::PortCountOf(word);
            for (int p = 0; p < ports; ++p) LoadPortData(i, 0, p, node->ports, false);
        }
    }
    list.append(node);
}

// Builds one fibre row and loads its ports. With fixed set, the row combines a main and a backup
// fibre; otherwise it stands for a single one. The sender logic is used without a check here and
// in LoadPortData, because LoadSenderData has already returned if it is null.
void CSenderInfoTreeView::LoadFiberData(int s, int f, QVector<SFiberNode*>& list, bool fixed,
                                        bool portGroup) {
    ISenderLogic* logic = g_pSenderLogic;
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    auto* node = new SFiberNode;
    node->nFiberIndex = f;
    node->state.bPortGroup = portGroup;
    const uint32_t type = logic->GetSenderTypeValue(s);
    // Decides the icon of a port group, which shows as on as soon as one of its ten ports has a
    // receiver connected. Row 0 covers ports 0 to 9.
    auto anyPortConnected = [&] {
        for (int p = 10 * f; p <= 10 * f + 9; ++p)
            if (logic->IsPortConnectRcv(s, p)) return true;
        return false;
    };
    if (!fixed) {
        // Each fibre carries w ports, numbered from 1 in the name: with w = 8 the second row reads
        // 9-16. The third fibre of type 0x2001F carries six instead, so it reads 17-22.
        const int w = logic->GetFiberPortCount(s);
        if (portGroup)
            node->strName = tr("输出口(%1-%2)").arg(10 * f + 1).arg(10 * f + 10);
        else if (type == 0x2001F && f == 2)
            node->strName = tr("光口 %1 (%2-%3)").arg(3).arg(2 * w + 1).arg(2 * w + 6);
        else
            node->strName = tr("光口 %1 (%2-%3)").arg(f + 1).arg(w * f + 1).arg(w * f + w);
        // In mode 0 these fibres are labelled as copy mode. The label replaces the name built
        // above together with its port range, while the ports are still loaded below.
        const int mode = logic->GetFiberMode(unsigned(s));
        if (type == 0x20017 && f == 1 && mode == 0)
            node->strName = tr("光口%1(复制模式)").arg(2);
        else if (type == 0x2001C && (f == 1 || f == 3) && mode == 0)
            node->strName = tr("光口%1(复制模式)").arg(f + 1);
        node->state.nPrimaryRcvCount = std::max(0, data->GetFiberRcvCount(s, f));
        if (!portGroup)
            node->state.strPrimaryIcon =
                logic->IsOpticalFiberConnectted(s, f) ? "/Fiber/PrimaryON" : "/Fiber/PrimaryOFF";
        else
            node->state.strPrimaryIcon =
                anyPortConnected() ? "/Port/PrimaryON" : "/Port/PrimaryOFF";
        // Keeps the number of port rows equal to the range shown in the name.
        const int n = type == 0x2001F && f == 2 ? 6 : w;
        for (int k = 0; k < n; ++k) LoadPortData(s, 0, w * f + k, node->ports, false);
    } else {
        if (portGroup)
            node->strName = tr("输出口 (%1-%2) | 光口%3（备份模式）")
                                .arg(10 * f + 1)
                                .arg(10 * f + 10)
                                .arg(f + 2);
        else
            node->strName = tr("光口 (主 %1 | 备 %2) (%3-%4)")
                                .arg(f + 1)
                                .arg(f + 1)
                                .arg(10 * f + 1)
                                .arg(10 * f + 10);
        // m and b are the fibres behind the main and the backup side of row f. By default they are
        // neighbours, so row 1 uses fibres 2 and 3. The types below are wired differently: for 59
        // and 68, row 1 uses fibres 1 and 3.
        int m = 2 * f, b = 2 * f + 1;
        const bool fixed20002 = type == 0x20002 && logic->IsSupportFixedBackUp(0x20002, s);
        if (type == 59 || type == 68) {
            m = f;
            b = f + 2;
        } else if (fixed20002 && logic->IsOutBoardFiberx4(s)) {
            // Main and backup alternate in pairs within groups of four: rows 0 to 3 give 0/2, 1/3,
            // 4/6 and 5/7.
            m = f + 2 * (f / 2);
            b = m + 2;
        } else if (fixed20002) {
            m = f;
            b = f + 8;
        } else if (type == 0x2000B) {
            m = f;
            b = f == 0 ? 2 : (f == 1 ? 3 : 0);
        }
        node->state.nPrimaryRcvCount = data->GetFiberRcvCount(s, m);
        node->state.nBackupRcvCount = data->GetFiberRcvCount(s, b);
        const bool mainOn = logic->IsOpticalFiberConnectted(s, m);
        const bool backOn = logic->IsOpticalFiberConnectted(s, b);
        if (!portGroup)
            node->state.strPrimaryIcon = mainOn ? "/Fiber/PrimaryON" : "/Fiber/PrimaryOFF";
        else
            node->state.strPrimaryIcon =
                anyPortConnected() ? "/Port/PrimaryON" : "/Port/PrimaryOFF";
        // The backup side is a fibre even where the main side is a group of ports, so its icon
        // follows the fibre link in both cases.
        node->state.strBackupIcon = backOn ? "/Fiber/BackON" : "/Fiber/BackOFF";
        // A combined row has ten ports whatever GetFiberPortCount says, and each is loaded as a
        // pair with its backup port.
        for (int p = 10 * f; p <= 10 * f + 9; ++p) LoadPortData(s, 0, p, node->ports, true);
    }
    list.append(node);
}

// Builds one port row; p counts from 0 and is shown as p + 1. A single port needs just its own
// count and icon. For a backup pair the state of a second port is read as well, and the icons
// depend on whether this sender acts as main, as backup, as both or as neither.
void CSenderInfoTreeView::LoadPortData(int s, int, int p, QVector<SPortNode*>& list,
                                       bool backupPair) {
    ISenderLogic* logic = g_pSenderLogic;
    IReceiverLogic* rcv = g_pReceiverLogic;
    auto* node = new SPortNode;
    node->strName = tr("输出口 %1").arg(p + 1);
    node->nPortIndex = p;
    if (!backupPair) {
        node->state.nPrimaryRcvCount = rcv ? rcv->GetRcvCount(s, p) : 0;
        node->state.strPrimaryIcon =
            logic->IsPortConnectRcv(s, p) ? "/Port/PrimaryON" : "/Port/PrimaryOFF";
        // Follows the connection test so that a disabled port shows as disabled even with a
        // receiver connected.
        if (logic->IsPortDisable(s, p)) node->state.strPrimaryIcon = "/Port/PrimaryDisable";
        list.append(node);
        return;
    }
    // Stays false when the project has no such sender, which leads to the last of the four cases
    // below.
    bool on = false;
    int mainSender = 0, backSender = 0;
    if (CSender* sender = g_pProjectData ? g_pProjectData->GetSender(s) : nullptr)
        sender->GetMultiNetPortInfo(on, mainSender, backSender);
    // q is the main port and b its backup. Normally the backups follow after all main ports: with
    // a port count of 20, port 3 is backed by port 23.
    int q = p, b = logic->GetPortCount(s) + p;
    if (logic->GetSenderTypeValue(s) == 0x20002 && logic->IsSupportFixedBackUp(0x20002, s) &&
        logic->IsOutBoardFiberx4(s)) {
        // Here main and backup ports alternate in blocks of twenty: p = 5 gives ports 5 and 25,
        // while p = 25 gives ports 45 and 65.
        q = p + 20 * (p / 20);
        b = q + 20;
    }
    const int m = rcv ? rcv->GetRcvCount(s, q) : 0;
    const bool cm = logic->IsPortConnectRcv(s, q), dm = logic->IsPortDisable(s, q);
    const int k = rcv ? rcv->GetRcvCount(s, b) : 0;
    const bool cb = logic->IsPortConnectRcv(s, b), db = logic->IsPortDisable(s, b);
    node->state.nPrimaryRcvCount = m;
    node->state.nBackupRcvCount = k;
    QString primary, backup;
    bool error = false;
    // A backup port is in its proper standby state when it is connected but counts no receivers of
    // its own.
    const bool backupOnFree = cb && k == 0;
    // With both roles on this one sender, the two sides show as off whatever the links report.
    if (on && backSender == s && mainSender == s) {
        primary = "/Port/PrimaryOFF";
        backup = "/Port/BackOFF";
    } else if (on && backSender == s) {
        primary = "/Port/PrimaryOFF";
        backup = backupOnFree ? "/Port/BackON" : "/Port/BackOFF";
        // On a pure backup sender it is an error if the backup port counts receivers, or if it is
        // not connected while the main port is.
        error = !backupOnFree && ((cb && k != 0) || (!cb && cm));
    } else if (on && mainSender == s) {
        // On the main sender one connected end is enough, on either port, for the primary side to
        // show as on.
        primary = cm || cb ? "/Port/PrimaryON" : "/Port/PrimaryOFF";
        backup = "/Port/BackOFF";
    } else {
        primary = cm ? "/Port/PrimaryON" : "/Port/PrimaryOFF";
        backup = backupOnFree ? "/Port/BackON" : "/Port/BackOFF";
        // An unconnected backup merely shows as off here; a connected one with, say, three
        // receivers is an error.
        error = !backupOnFree && cb && k != 0;
    }
    // The order sets the priority: an error replaces the backup icon chosen above, and a disabled
    // port replaces even the error.
    if (dm) primary = "/Port/PrimaryDisable";
    if (error) backup = "/Port/BackERROR";
    if (db) backup = "/Port/BackDisable";
    node->state.strPrimaryIcon = primary;
    node->state.strBackupIcon = backup;
    list.append(node);
}

// Rebuilds the items from the loaded nodes without asking the device again. The stored selection
// is read first, because making a row current further down runs currentChanged, which overwrites
// it.
void CSenderInfoTreeView::UpdateModel() {
    const SNodeSelect sel = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect();
    m_pModel->BeginReset();
    CSenderTreeItem* root = m_pModel->root();
    root->removeChild();
    bool anyFibre = false;
    for (SSenderNode* s : m_senders) {
        auto* si = new CSenderTreeItem(root);
        si->SetNode(CSenderTreeItem::kSender, s);
        root->addChild(si);
        if (!s->fibers.isEmpty()) {
            anyFibre = true;
            for (SFiberNode* f : s->fibers) {
                auto* fi = new CSenderTreeItem(si);
                fi->SetNode(CSenderTreeItem::kFiber, f);
                si->addChild(fi);
                for (SPortNode* p : f->ports) {
                    auto* pi = new CSenderTreeItem(fi);
                    pi->SetNode(CSenderTreeItem::kPort, p);
                    fi->addChild(pi);
                }
            }
        } else {
            for (SPortNode* p : s->ports) {
                auto* pi = new CSenderTreeItem(si);
                pi->SetNode(CSenderTreeItem::kPort, p);
                si->addChild(pi);
            }
        }
    }
    // The reset has to end before rows are selected or expanded, since the view forgets its
    // current row and expanded rows when it does.
    m_pModel->reset();
    // Rows are found by what they show, not by their numbers: an offline
    // sender may be missing from the tree, and a fibre may carry other than
    // ten ports.
    QModelIndex target;
    for (int row = 0; row < m_senders.size(); ++row) {
        const SSenderNode* s = m_senders[row];
        if (s->nSenderIndex != sel.nodeSenderIndex) continue;
        const QModelIndex si = m_pModel->index(row, 0);
        target = si;
        if (sel.nodeType == EnFiberNode) {
            // Clearing the target keeps a fibre or port that no longer exists from selecting its
            // sender; the first row is taken instead. The port case does the same.
            target = QModelIndex();
            for (int f = 0; f < s->fibers.size(); ++f)
                if (s->fibers[f]->nFiberIndex == sel.nodeFiberIndex)
                    target = m_pModel->index(f, 0, si);
        } else if (sel.nodeType == EnPortNode) {
            target = QModelIndex();
            if (anyFibre) {
                for (int f = 0; f < s->fibers.size(); ++f) {
                    const SFiberNode* fn = s->fibers[f];
                    if (fn->nFiberIndex != sel.nodeFiberIndex) continue;
                    for (int q = 0; q < fn->ports.size(); ++q)
                        if (fn->ports[q]->nPortIndex == sel.nodePortIndex)
                            target = m_pModel->index(q, 0, m_pModel->index(f, 0, si));
                }
            } else {
                for (int q = 0; q < s->ports.size(); ++q)
                    if (s->ports[q]->nPortIndex == sel.nodePortIndex)
                        target = m_pModel->index(q, 0, si);
            }
        }
        break;
    }
    if (target.isValid()) {
        setCurrentIndex(target);
        selectionModel()->select(target, QItemSelectionModel::Current);
    } else {
        const QModelIndex first = m_pModel->index(0, 0);
        setCurrentIndex(first);
        // For an empty tree currentChanged returns before it emits, so this signal tells listeners
        // that nothing is selected. They have to accept an invalid index.
        emit currentIndexChanged(first);
    }
    // Expansion is looked up by sender and fibre index, with -1 for the sender row itself, the
    // same keys that UpdateProExpand stores. Without runtime data the rows stay collapsed.
    for (int row = 0; row < m_senders.size(); ++row) {
        const SSenderNode* s = m_senders[row];
        const QModelIndex si = m_pModel->index(row, 0);
        if (!si.isValid()) continue;
        setExpanded(si, g_pRuntimeData && g_pRuntimeData->GetDeviceProExpand(s->nSenderIndex, -1));
        for (int f = 0; f < s->fibers.size(); ++f) {
            const QModelIndex fi = m_pModel->index(f, 0, si);
            if (fi.isValid())
                setExpanded(fi, g_pRuntimeData && g_pRuntimeData->GetDeviceProExpand(
                                                      s->nSenderIndex, s->fibers[f]->nFiberIndex));
        }
    }
}

// Stores the new row as a node type with sender, fibre and port index. This happens before the
// signal goes out, so a listener that asks the runtime data already gets the new selection.
void CSenderInfoTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    auto* item = static_cast<CSenderTreeItem*>(current.internalPointer());
    // An invalid index carries no item, so losing the current row leaves the stored selection as
    // it was, ready for the next rebuild.
    if (!item || !item->node()) return;
    if (g_pRuntimeData) {
        g_pRuntimeData->SetCurInterfaceDlg(enDeviceInfoDlg);
        // Working on a copy of the stored selection keeps values that no branch below sets.
        SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
        CSenderTreeItem* parent = item->parentItem();
        // The casts check nothing at run time, so kind() has to settle the type of a node before
        // it is cast. The parent of a port is either a fibre or, on senders without fibre rows,
        // the sender itself.
        if (item->kind() == CSenderTreeItem::kPort && parent && parent->node()) {
            sel.nodeType = EnPortNode;
            if (parent->kind() == CSenderTreeItem::kFiber && parent->parentItem() &&
                parent->parentItem()->node()) {
                sel.nodeSenderIndex =
                    static_cast<SSenderNode*>(parent->parentItem()->node())->nSenderIndex;
                sel.nodeFiberIndex = static_cast<SFiberNode*>(parent->node())->nFiberIndex;
            } else {
                sel.nodeSenderIndex = static_cast<SSenderNode*>(parent->node())->nSenderIndex;
                // -1 marks a level that does not apply; the branches for fibres and senders use it
                // the same way.
                sel.nodeFiberIndex = -1;
            }
            sel.nodePortIndex = static_cast<SPortNode*>(item->node())->nPortIndex;
        } else if (item->kind() == CSenderTreeItem::kFiber && parent && parent->node()) {
            sel.nodeType = EnFiberNode;
            sel.nodeSenderIndex = static_cast<SSenderNode*>(parent->node())->nSenderIndex;
            sel.nodeFiberIndex = static_cast<SFiberNode*>(item->node())->nFiberIndex;
            sel.nodePortIndex = -1;
        } else if (item->kind() == CSenderTreeItem::kSender) {
            sel.nodeType = EnProcessorNode;
            sel.nodeSenderIndex = static_cast<SSenderNode*>(item->node())->nSenderIndex;
            sel.nodeFiberIndex = -1;
            sel.nodePortIndex = -1;
        }
        g_pRuntimeData->SetCurSelectNode(sel);
    }
    QTreeView::currentChanged(current, previous);
    emit currentIndexChanged(current);
}

// Remembers an opened or closed row under the indexes of its device and not its row number, so the
// state survives a rebuild in which rows move. Port rows have no children and are ignored.
void CSenderInfoTreeView::UpdateProExpand(const QModelIndex& index, bool expanded) {
    auto* item = static_cast<CSenderTreeItem*>(index.internalPointer());
    if (!item || !item->node() || !g_pRuntimeData) return;
    if (item->kind() == CSenderTreeItem::kSender) {
        g_pRuntimeData->SetDeviceProExpand(static_cast<SSenderNode*>(item->node())->nSenderIndex,
                                           -1, expanded);
    } else if (item->kind() == CSenderTreeItem::kFiber && item->parentItem() &&
               item->parentItem()->node()) {
        g_pRuntimeData->SetDeviceProExpand(
            static_cast<SSenderNode*>(item->parentItem()->node())->nSenderIndex,
            static_cast<SFiberNode*>(item->node())->nFiberIndex, expanded);
    }
}

void CSenderInfoTreeView::paintEvent(QPaintEvent* event) {
    // The grid follows the whole visible area: a repaint of a strip (a
    // scroll, a hovered row) keeps the lines that cross it.
    PaintRowGrid(viewport(), viewport()->visibleRegion().boundingRect());
    // The rows are painted after the grid and therefore lie over it; the lines show through
    // because the style gives items a transparent background.
    QTreeView::paintEvent(event);
}
