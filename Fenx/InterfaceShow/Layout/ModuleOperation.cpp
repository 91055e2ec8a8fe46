/*
 * Numbers a port's cabinets, locks ports, copies a layout between senders, changes port counts and
 * fits the view's zoom. The Init functions build menus whose actions capture an index or code and
 * hand it to a Do function when clicked, and the Do functions check it again against the project
 * as it then stands. Lock flags live in the project's ports; LoadPort copies them into the module
 * data's state table, where InitLockMenu reads them. Accepted changes from these menus also
 * refresh the window, which is skipped while no label object exists.
 */
#include "ModuleOperation.h"

#include <QCoreApplication>
#include <QMenu>

#include "ConnectionViewDlg.h"
#include "CustomFont.h"
#include "DesignBackground.h"
#include "FeedstageDefine.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"

using namespace layout;

namespace {
void Refresh(uint32_t mask, bool relayed) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, false);
}

// Null without a project as well as without a current sender, so callers need just one test.
CSender* CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
}

QMenu* NewMenu(const QString& title, QMenu* parent) {
    auto* menu = new QMenu(title, parent);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    return menu;
}
}  // namespace

// Built during static initialisation, whose order across files is not fixed, so the constructor
// must not count on global objects of other files being ready.
CModuleOperation* CModuleOperation::m_pInstance = new CModuleOperation;
// Holds no data; it exists for its destructor, since a raw pointer would not delete the instance
// by itself.
CModuleOperation::CGarbo CModuleOperation::interGarbo;

CModuleOperation::CGarbo::~CGarbo() {
    delete CModuleOperation::m_pInstance;
    CModuleOperation::m_pInstance = nullptr;
}

CModuleOperation::CModuleOperation() : m_pShortCutkeyOP(new CShortCutkeyOPLayout) {}

CModuleOperation::~CModuleOperation() {
    delete m_pShortCutkeyOP;
}

bool CModuleOperation::AutoConnection(int port, EnAutoNumberType pattern, bool realTime) {
    // A port beyond the ones the page shows is no port of the sender.
    CPort* p = CModuleDataLayout::m_instance->GetCurSenderPort(port);
    // A port loses its own cabinets when it is made a backup destination, so such a port has
    // nothing to number.
    if (!p || p->m_bBackupDest || !p->m_bVisible) return false;
    CTileSet* tiles = p->m_portProject.GetTileSet();
    if (!tiles) return false;
    CTileSet selected;
    tiles->GetSelTileSet(selected, enLayoutDesignDlg);
    bool numbered;
    // A partial selection is numbered alone; no selection or a full one numbers the whole port
    // from 0. With 10 cabinets, 3 selected take this branch, 0 or 10 selected the other.
    if (selected.GetCount() > 0 && selected.GetCount() < tiles->GetCount()) {
        // The first selected cabinet sets the start: with index 4 the run begins at 4. A negative
        // index cannot serve as a start, so the run then begins one past the value the
        // normalization of the whole port returns.
        int start = selected.GetTile(0)->GetConnectionIndex();
        if (start < 0) {
            CTileSet ordered;
            start = tiles->GetTileSetNumberedNormalization(ordered) + 1;
        }
        numbered = selected.AutoConnection(pattern, start);
    } else {
        numbered = tiles->AutoConnection(pattern, 0);
    }
    if (numbered && realTime && g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
    // With realTime the answer is true once the port has passed the checks above, even if nothing
    // was numbered; without it the answer is the numbering's own result.
    return numbered || realTime;
}

void CModuleOperation::InitImportSenderMenu(QMenu* parent) {
    if (!parent || !g_pProjectData || g_pProjectData->GetSenderCount() < 2) return;
    QMenu* menu = NewMenu(QCoreApplication::translate("QObject", "从其它主控导入箱体布局"), parent);
    menu->setIcon(QIcon(":/ToolBar/Import/MenuIcon.svg"));
    parent->addMenu(menu);
    // Index -1 matches no sender, so nothing is left out of the list when no sender is current.
    const int current = CurSender() ? g_pProjectData->GetCurSenderIndex() : -1;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (i == current || !g_pProjectData->GetSender(i)) continue;
        QAction* action = menu->addAction(g_pProjectData->GetPortDescription(i, -1));
        // The index is captured by value because the loop variable is gone when the click comes;
        // the handler then looks the sender up afresh.
        QObject::connect(action, &QAction::triggered, [this, i] { DoImportSenderMenu(i); });
    }
}

void CModuleOperation::DoImportSenderMenu(int sender) {
    CSender* cur = CurSender();
    CSender* from = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!cur || !from || from == cur) return;
    // The copy comes before the undo step, so the step is added with the imported layout already
    // in place.
    cur->LayoutCopy(*from);
    Refresh(0x5800, true);
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(
            CSenderRecordItem::Operation_Type_Import_Sender_Data);
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionOpen(-1);
}

// With direct the entries go straight into parent, otherwise into a submenu. The port argument
// only decides whether the first entry offers locking or unlocking: a click passes -1, which
// DoLockMenu turns into the port current at that moment.
void CModuleOperation::InitLockMenu(QMenu* parent, int port, bool direct) {
    if (!parent) return;
    // The state table is a copy of the project's flags and must be reloaded before the lock byte
    // is read. Port 5 has its lock byte at 5 * 4 + 1 = 21.
    LoadPort();
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    const bool locked =
        port >= 0 && port < LAYOUT_PORT_SLOTS && data->GetPortStateTable()[port * 4 + 1];
    QMenu* menu = parent;
    if (!direct) {
        menu = NewMenu(QCoreApplication::translate("QObject", "箱体锁定"), parent);
        menu->setIcon(QIcon(":/TreeCtr/Pin/Selected.svg"));
        parent->addMenu(menu);
    }
    const QIcon pin(":/TreeCtr/Pin/Selected.svg"), unpin(":/TreeCtr/Pin/Normal.svg");
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup itself happens
    // here, when the entry is added.
    auto add = [this, menu](const QIcon& icon, const char* text, int code) {
        QAction* action = menu->addAction(icon, QCoreApplication::translate("QObject", text));
        QObject::connect(action, &QAction::triggered, [this, code] { DoLockMenu(code, -1); });
    };
    if (locked) {
        add(unpin, QT_TRANSLATE_NOOP("QObject", "输出口解锁"), 0);
    } else {
        add(pin, QT_TRANSLATE_NOOP("QObject", "输出口锁定"), 1);
    }
    menu->addSeparator();
    add(pin, QT_TRANSLATE_NOOP("QObject", "主控锁定"), 2);
    add(unpin, QT_TRANSLATE_NOOP("QObject", "主控解锁"), 3);
    menu->addSeparator();
    add(pin, QT_TRANSLATE_NOOP("QObject", "所有主控锁定"), 4);
    add(unpin, QT_TRANSLATE_NOOP("QObject", "所有主控解锁"), 5);
}

bool CModuleOperation::LockOne(int sender, int port, bool lock) {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    CPort* p = s ? s->GetPort(port) : nullptr;
    // The limit is the module data's port count for that sender, so a slot that exists but lies
    // beyond it is refused.
    if (!p || port >= data->GetPortCount(sender) || p->m_bBackupDest) return false;
    p->SetFlagLock(lock);
    return true;
}

// Codes follow the entries of InitLockMenu: 0 unlocks and 1 locks one port, 2 locks and 3 unlocks
// the current sender, 4 locks and 5 unlocks every sender. The port pair runs the other way round
// from the rest. True means the code was accepted, not that a port changed, as the results of
// LockOne are dropped.
bool CModuleOperation::DoLockMenu(int code, int port) {
    if (code < 0 || code > 5 || !g_pProjectData) return false;
    const int cur = CurSender() ? g_pProjectData->GetCurSenderIndex() : -1;
    if (port < 0) port = g_pProjectData->GetCurPortIndex();
    auto wholeSender = [this](int sender, bool lock) {
        CSender* s = g_pProjectData->GetSender(sender);
        if (!s) return;
        for (int j = 0; j < s->GetPortCount() && j < SENDER_PORT_SLOTS; ++j)
            LockOne(sender, j, lock);
    };
    switch (code) {
        case 0:
        case 1:
            LockOne(cur, port, code == 1);
            break;
        case 2:
        case 3:
            wholeSender(cur, code == 2);
            break;
        default:
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) wholeSender(i, code == 4);
            break;
    }
    Refresh(0x15800, false);
    return true;
}

// Does not refresh the window, unlike DoLockMenu; a caller that wants a repaint asks for it.
bool CModuleOperation::SetCurSenderPortLocked(int port, bool lock) {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (!CurSender() || port >= data->GetCurSenderPortCount()) return false;
    return LockOne(g_pProjectData->GetCurSenderIndex(), port, lock);
}

bool CModuleOperation::ImportToCurPort() {
    return m_pShortCutkeyOP && m_pShortCutkeyOP->PortImport();
}

bool CModuleOperation::ExportFromCurPort() {
    return m_pShortCutkeyOP && m_pShortCutkeyOP->PortExport();
}

void CModuleOperation::LoadPort() {
    CSender* s = CurSender();
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (!s || !data || !data->GetPortStateTable()) return;
    // The recent port can lie past the end after the port count has shrunk, since
    // DoPortCountNumber corrects it for the current sender only. Any other sender is corrected
    // here once it is current.
    if (s->GetRecentPortIndex() >= s->GetPortCount()) s->SetRecentPortIndex(0);
    const int sender = g_pProjectData->GetCurSenderIndex();
    unsigned char* table = data->GetPortStateTable();
    // Each port takes four bytes: visible, locked, backup destination, and the sender logic's
    // backup sign, which is 0 without that logic. Port 2 fills bytes 8 to 11. Entries past the
    // sender's last port keep their former values.
    for (int i = 0; i < s->GetPortCount() && i < LAYOUT_PORT_SLOTS; ++i) {
        const CPort* p = s->GetPort(i);
        table[i * 4 + 0] = p->m_bVisible;
        table[i * 4 + 1] = p->IsFlagLock();
        table[i * 4 + 2] = p->m_bBackupDest;
        table[i * 4 + 3] = g_pSenderLogic && g_pSenderLogic->IsPortExistBackupSign(sender, i);
    }
}

bool CModuleOperation::InitPortCountMenu(QMenu* parent) {
    CSender* s = CurSender();
    if (!parent || !s) return false;
    const CPort* first = s->GetPort(0);
    // A sender backup points every port at the main sender, so port 0 is enough to recognise one,
    // and it gets no count menu. A backup within the same sender does not hide the menu.
    if (first->m_bBackupDest && first->m_backupSrcSenderId != s->GetId()) return false;
    QMenu* menu = NewMenu(QCoreApplication::translate("QObject", "输出口数量设置"), parent);
    for (int i = 0; i < int(sizeof(LAYOUT_PORT_COUNT_CHOICES) / sizeof(int)); ++i) {
        QAction* action = menu->addAction(QString::number(LAYOUT_PORT_COUNT_CHOICES[i]));
        action->setCheckable(true);
        action->setChecked(LAYOUT_PORT_COUNT_CHOICES[i] == s->GetPortCount());
        QObject::connect(action, &QAction::triggered, [this, i] { DoPortCountNumber(i); });
    }
    parent->addMenu(menu);
    return true;
}

// The argument is an index into the list of choices, not a count: 3 means 8 ports.
void CModuleOperation::DoPortCountNumber(int choice) {
    CSender* s = CurSender();
    if (!s || choice < 0 || choice >= int(sizeof(LAYOUT_PORT_COUNT_CHOICES) / sizeof(int))) return;
    const int count = LAYOUT_PORT_COUNT_CHOICES[choice];
    if (count == s->GetPortCount()) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (CSender* o = g_pProjectData->GetSender(i)) o->SetPortCount(count);
    }
    if (s->GetRecentPortIndex() >= count) s->SetRecentPortIndex(0);
    Refresh(0xFFFFFFFF, true);
}

void CModuleOperation::AutoSetScale() {
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (!bg || !g_pProjectData) return;
    const QRect client = bg->GetClientRect();
    // QRect's right and bottom edges are inclusive, hence the + 1: a client area from 0 to 1279 is
    // 1280 wide.
    const QSize clientSize(client.right() - client.left() + 1, client.bottom() - client.top() + 1);
    QSize content;
    if (g_pRuntimeData->GetDesignSubDlg() == enMultiSendersLayout) {
        // The content starts at this minimum and grows to the farthest edge of a sender after its
        // offset: a bound ending at 2000 with an offset of 1920 gives a width of 3920.
        content = QSize(1920, 1080);
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
            CSender* s = g_pProjectData->GetSender(i);
            if (!s) continue;
            const QRect bound = s->GetBound();
            const QSize offset = s->GetOffset();
            content.setWidth(qMax(content.width(), bound.right() + offset.width()));
            content.setHeight(qMax(content.height(), bound.bottom() + offset.height()));
        }
    } else {
        CSender* s = CurSender();
        if (!s) return;
        content = s->GetCanvasSize();
        // A processor passing one layer straight through shows that layer.
        const int index = g_pProjectData->GetCurSenderIndex();
        SHwSenderLayer layer;
        // The tests run left to right, so the layer is read only when there is exactly one, and
        // its size replaces the canvas size only if that read succeeds.
        if (g_pSenderLogic && g_pFeedstageLogic &&
            g_pSenderLogic->GetSenderTypeValue(index) == SENDER_TYPE_YALLORIN &&
            g_pSenderLogic->IsSenderByPass(index) && g_pFeedstageLogic->GetLayerCount(index) == 1 &&
            g_pFeedstageLogic->GetLayerInfo(index, 0, layer))
            content = QSize(layer.width, layer.height);
        const QRect bound = s->GetBound();
        // Cabinets may reach past the canvas or layer and must still fit, so the bound can only
        // enlarge the content: canvas width 1920 with a bound ending at 2500 gives 2500.
        content.setWidth(qMax(content.width(), bound.right()));
        content.setHeight(qMax(content.height(), bound.bottom()));
    }
    bg->SetAdaptiveScaling(clientSize, content, 20);
    // The connection view copies the background's scale, so this has to follow SetAdaptiveScaling;
    // before it, the view would take the previous scale.
    if (CConnectionViewDlg* view = m_pShortCutkeyOP->m_pConnectionView) {
        view->SetScale(bg->GetViewScaling(nullptr));
        view->SetStartPos(QPoint(0, 0));
    }
    Refresh(0x9000, false);
}
