// Backups of ports and senders: the tree's menu blocks, making and
// cancelling a backup, and applying the main and backup table, each in the
// project and in the senders' hardware backup flags.
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>
#include <cstring>

#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "SendCardTypeDefine.h"

using namespace layout;

namespace {
constexpr int kMaskBytes = 10;
// Ports the hardware mask can name.
constexpr int kMaskPorts = kMaskBytes * 8;
// The named masks are negative so that they can share one parameter of Write with port indexes,
// which start at 0.
constexpr int kAll = -1;
constexpr int kEmpty = -2;
constexpr int kFirstBank = -3;
constexpr int kSecondBank = -4;

void Refresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, true, false);
}

QWidget* BoxParent() {
    return g_pIQuarvelindLabel ? g_pIQuarvelindLabel->GetParentWnd() : nullptr;
}

void Inform(const QString& text) {
    CCustomMessageBox::information(BoxParent(), text, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}

// A sender that becomes a backup loses its own cabinets, and no undo brings
// them back: the user says so first. True when none would be lost.
bool WallsMayGo(const QList<int>& backups) {
    QStringList numbers;
    for (int b : backups) {
        CSender* s = g_pProjectData ? g_pProjectData->GetSender(b) : nullptr;
        if (!s) continue;
        // All slots are searched, not just the ports in use, because DoSenderBackup later empties
        // all of them. The break lists a sender once however many of its ports hold cabinets.
        for (int p = 0; p < SENDER_PORT_SLOTS; ++p) {
            if (s->GetPort(p)->m_portProject.GetTileSet()->GetCount() > 0) {
                numbers << QString::number(b + 1);
                break;
            }
        }
    }
    if (numbers.isEmpty()) return true;
    // The default button is No, and anything but Yes counts as a refusal. This function only asks;
    // the cabinets are deleted in DoSenderBackup.
    return CCustomMessageBox::question(
               BoxParent(),
               QCoreApplication::translate(
                   "QObject",
                   "主控%1有自己的箱体，设为备份主控后这些箱体将被删除，且不能撤销。是否继续？")
                   .arg(numbers.join(",")),
               CMB_YesNo, CMB_No) == CMB_Yes;
}

// Bit n of the hardware's port mask stands for port n; ports past the mask
// set no bit.
void PortMask(uint8_t* mask, int first, int last) {
    std::memset(mask, 0, kMaskBytes);
    // Port 21 sets bit 5 of byte 2, as 21 / 8 = 2 and 21 % 8 = 5. A last port below first leaves
    // the mask all zero, which is how Write makes the empty one.
    for (int p = qMax(0, first); p <= last && p < kMaskPorts; ++p)
        mask[p / 8] |= uint8_t(1u << (p % 8));
}

// which: a port index, or one of the named masks above.
void Write(int sender, bool on, int which, bool fromProject, bool doubled) {
    if (!g_pSenderLogic) return;
    uint8_t mask[kMaskBytes];
    switch (which) {
        case kAll:
            PortMask(mask, 0, kMaskPorts - 1);
            break;
        case kEmpty:
            PortMask(mask, 0, -1);
            break;
        case kFirstBank:
            PortMask(mask, 0, 19);
            break;
        case kSecondBank:
            PortMask(mask, 20, 39);
            break;
        default:
            PortMask(mask, which, which);
            break;
    }
    g_pSenderLogic->SetSenderPortBackup(sender, on, mask, fromProject, doubled);
}

int CurIndex() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

// The fibre video processor takes a fixed pattern in place of the ordinary
// writes; the test always looks at the current sender.
bool FixedPattern() {
    const int cur = CurIndex();
    return g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(cur) == 0x2000B &&
           g_pSenderLogic->IsFirberOrPortSender(cur);
}

// Switches ports 20 to 39 on as backups first, then ports 0 to 19 off. ReleaseSender uses the same
// pattern, so for this processor releasing means going back to the fixed split and not to no
// backups at all.
void WriteFixed(int sender) {
    Write(sender, true, kSecondBank, false, true);
    Write(sender, false, kFirstBank, false, true);
}

uint32_t Model(int sender) {
    return g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(sender) : 0;
}

bool PairedModel(uint32_t model, bool withG2) {
    return model == SEND_CARD_TYPE_VerrandelPRO || model == SEND_CARD_TYPE_Corvellin ||
           model == SEND_CARD_TYPE_Mystrel || (withG2 && model == SEND_CARD_TYPE_VerrandelPRO_G2);
}

// Keeps to the 255 senders that the codes 259 to 513 of DoBackupMenuEx can name.
bool SenderCountInRange() {
    const int n = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    return n >= 1 && n <= 255;
}

// Both the flag and the source id count: releasing a port clears the flag alone, so an id can
// outlive its backup.
bool Mirrors(const CPort* p, const QUuid& source) {
    return p && p->m_bBackupDest && p->m_backupSrcSenderId == source;
}

// Paired-port senders: receiving cards on the main sender's backup ports or
// on the backup sender's main ports forbid the pairing; the refusal text,
// empty when they may pair.
QString ReceiverCheck(int main, int backup) {
    QStringList a, b;
    for (int p = 0; p < 20; ++p) {
        // A receiving card on the main sender's port index 25 is found at p = 5 and reported as
        // backup port 6, so the text numbers each bank from 1.
        if (g_pSenderLogic->IsPortConnectRcv(main, p + 20)) a << QString::number(p + 1);
        if (g_pSenderLogic->IsPortConnectRcv(backup, p)) b << QString::number(p + 1);
    }
    QString text;
    if (!a.isEmpty())
        text = QCoreApplication::translate("QObject", "目标主控%1，备口%2：已连接接收卡")
                   .arg(main + 1)
                   .arg(a.join(","));
    if (!a.isEmpty() && !b.isEmpty()) text += ";";
    if (!b.isEmpty())
        text += QCoreApplication::translate("QObject", "当前主控%1，主口%2：已连接接收卡")
                    .arg(backup + 1)
                    .arg(b.join(","));
    return text;
}

bool RefusedByReceivers(int main, int backup) {
    const QString text = ReceiverCheck(main, backup);
    if (text.isEmpty()) return false;
    Inform(QCoreApplication::translate("QObject", "%1,无法建立备份关系。").arg(text));
    return true;
}

// A backup sender's ports all released, in the project and the hardware,
// with both senders' monitoring placement reset.
void ReleaseSender(int index, CSender* s, const QUuid& source) {
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
        if (CPort* p = s->GetPort(i)) p->m_bBackupDest = false;
    if (FixedPattern()) {
        WriteFixed(index);
    } else {
        Write(index, false, kAll, false, false);
    }
    // The main sender may no longer be in the project; the backup is then released all the same.
    if (CSender* main = g_pProjectData->GetSender(g_pProjectData->GetScIndexByID(source)))
        main->ResetMonitorRenderParam(true);
    s->ResetMonitorRenderParam(true);
}

// The records of a paired-port backup sender and of the sender its record
// names as backup reset.
void ResetPairRecords(CSender* s) {
    bool on = false;
    int main = -1, backup = -1;
    s->GetMultiNetPortInfo(on, main, backup);
    if (CSender* other = g_pProjectData->GetSender(backup))
        other->SetMultiNetPortInfo(false, -1, -1);
    s->SetMultiNetPortInfo(false, -1, -1);
}

void AddUndoStep(CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    if (CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr)
        undo->AddOneStep(type);
}

QMenu* NewMenu(const QString& title, QMenu* parent) {
    auto* menu = new QMenu(title, parent);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setIcon(QIcon(":/TreeCtr/Port/Backup/Normal.svg"));
    return menu;
}
}  // namespace

// Adds either a single cancel entry, when the current port mirrors another sender, or a submenu of
// senders that could be its main. True tells the caller that something was added.
bool CModuleOperation::InitSenderBackupMenu(QMenu* parent) {
    if (!parent || !g_pProjectData) return false;
    CSender* s = g_pProjectData->GetCurrentSender();
    const CPort* p = s ? s->GetCurPort() : nullptr;
    const int n = g_pProjectData->GetSenderCount();
    if (!p || n <= 0 || CurIndex() >= n || s->GetPortCount() < 1 ||
        s->GetPortCount() > SENDER_PORT_SLOTS)
        return false;
    if (p->m_bBackupDest && p->m_backupSrcSenderId != s->GetId()) {
        QAction* cancel = parent->addAction(QCoreApplication::translate("QObject", "取消备份"));
        QObject::connect(cancel, &QAction::triggered, [this] { DoBackupMenuEx(2); });
        return true;
    }
    QMenu* menu = NewMenu(QCoreApplication::translate("QObject", "主控备份"), parent);
    for (int i = 0; i < n; ++i) {
        CSender* o = g_pProjectData->GetSender(i);
        if (!o || o == s || o->GetPortCount() <= 0) continue;
        // A sender with a port mirroring another sender is not offered as a main, which keeps
        // backups from forming chains. Its own port backups do not rule it out.
        bool mirrorsOther = false;
        for (int j = 0; j < o->GetPortCount() && j < SENDER_PORT_SLOTS && !mirrorsOther; ++j) {
            const CPort* op = o->GetPort(j);
            mirrorsOther = op->m_bBackupDest && op->m_backupSrcSenderId != o->GetId();
        }
        if (mirrorsOther) continue;
        QString text = QCoreApplication::translate("QObject", "主控 %1").arg(i + 1);
        const QString name = g_pProjectData->GetShowSenderName(i, true);
        if (!name.isEmpty())
            text += "(" + name + " " +
                    (g_pSenderLogic ? g_pSenderLogic->GetSenderIPString(i) : "") + ")";
        QAction* action = menu->addAction(text);
        // The entry for sender index 3 reads as number 4 and sends code 262.
        QObject::connect(action, &QAction::triggered, [this, i] { DoBackupMenuEx(259 + i); });
    }
    if (menu->actions().isEmpty()) {
        // The submenu already belongs to parent, so without the delete an empty one would live on
        // unseen until parent goes.
        delete menu;
        return false;
    }
    parent->addMenu(menu);
    return true;
}

void CModuleOperation::InitPortBackupMenu(QMenu* parent) {
    if (!parent || !g_pProjectData) return;
    CSender* s = g_pProjectData->GetCurrentSender();
    const CPort* p = s ? s->GetCurPort() : nullptr;
    const int n = s ? s->GetPortCount() : 0;
    // Port codes run from 4 to 258, which leaves room for 255 ports; one more would collide with
    // the first sender code.
    if (!p || n < 1 || n > 255) return;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    const int sender = CurIndex();
    const int cur = s->GetRecentPortIndex();
    // A port that is itself a backup, or for which the module data reports backup source
    // information, gets no submenu. The loop below applies the same two tests to each candidate.
    if (p->m_bBackupDest || data->GetBackupSourceInfo(sender, cur, nullptr, nullptr)) return;
    QMenu* menu = NewMenu(QCoreApplication::translate("QObject", "输出口备份"), parent);
    for (int j = 0; j < n; ++j) {
        const CPort* q = s->GetPort(j);
        if (data->GetBackupSourceInfo(sender, j, nullptr, nullptr)) continue;
        if (!q || j == cur || q->m_bBackupDest) continue;
        QAction* action =
            menu->addAction(QCoreApplication::translate("QObject", "输出口 %1").arg(j + 1));
        QObject::connect(action, &QAction::triggered, [this, j] { DoBackupMenuEx(4 + j); });
    }
    if (menu->actions().isEmpty()) {
        delete menu;
        return;
    }
    parent->addMenu(menu);
}

void CModuleOperation::DoBackupMenuEx(int code) {
    if (!g_pProjectData) return;
    if (code == 2) {
        CancelFromMenu();
    } else if (code >= 4 && code < 259) {
        DoPortBackup(code - 4);
    } else if (code >= 259 && code < 514) {
        // The question comes before DoSenderBackup changes anything, so a No leaves both senders
        // as they were. Naming the current sender itself skips it, since DoSenderBackup returns
        // for equal ids before it deletes cabinets.
        if (code - 259 != CurIndex() && !WallsMayGo({CurIndex()})) return;
        DoSenderBackup(code - 259, CurIndex(), false);
    }
}

// Makes the current port the backup of port k of the same sender. Backups that would clash are
// released first, then the port is emptied and pointed at k, and last come the undo step, the
// receivers and the refresh.
void CModuleOperation::DoPortBackup(int k) {
    CSender* s = g_pProjectData->GetCurrentSender();
    if (!s) return;
    const int sender = CurIndex();
    const int cur = s->GetRecentPortIndex();
    CPort* p = s->GetCurPort();
    CPort* q = k < s->GetPortCount() ? s->GetPort(k) : nullptr;
    if (k == cur || !p || !q || !SenderCountInRange()) return;
    // The hardware mask names ports 0 to 79 only: a backup on a later port
    // could never be switched on.
    if (cur >= kMaskPorts) {
        Inform(QCoreApplication::translate("QObject", "输出口%1没有硬件备份位，不能设为备份口。")
                   .arg(cur + 1));
        return;
    }
    // Other senders that mirror this one are released first, as its ports are about to stop being
    // a plain set of mains. The hardware is written once per sender and only if a port was really
    // released.
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* o = g_pProjectData->GetSender(i);
        if (!o || o == s || o->GetPortCount() < 1 || o->GetPortCount() > 255) continue;
        bool released = false;
        for (int j = 0; j < SENDER_PORT_SLOTS; ++j) {
            CPort* op = o->GetPort(j);
            if (!Mirrors(op, s->GetId())) continue;
            op->m_bBackupDest = false;
            released = true;
        }
        if (released) Write(i, false, kAll, false, false);
    }
    for (int j = 0; j < SENDER_PORT_SLOTS; ++j) {
        CPort* o = s->GetPort(j);
        if (j == cur || j == k || !o->m_bBackupDest) continue;
        // With current port 3 and k = 0, a port backing up 3 is released because 3 becomes a
        // backup itself, and a port backing up 0 because 0 then has port 3 as its backup.
        if (o->m_backupSrcPortIndex != cur && o->m_backupSrcPortIndex != k) continue;
        o->m_bBackupDest = false;
        Write(sender, false, j, false, false);
    }
    p->m_portProject.GetTileSet()->DeleteAllTiles();
    p->SetBeBackupDest(s->GetId(), k);
    Write(sender, true, cur, false, false);
    Write(sender, false, k, false, false);
    AddUndoStep(CSenderRecordItem::Operation_Type_Backup_Port);
    // RealConnectionEnable takes no port, so port k is made the recent one for the length of the
    // call and the user's port is put back afterwards. Keep the three lines together.
    s->SetRecentPortIndex(k);
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
    s->SetRecentPortIndex(cur);
    Refresh(0xFFFFFFFF);
}

// Makes sender b the full backup of sender m. The receiver check stands first, so a refusal comes
// before any port is released or emptied. False in table mode stops the remaining rows; the menu
// ignores the result.
bool CModuleOperation::DoSenderBackup(int m, int b, bool table) {
    CSender* main = g_pProjectData->GetSender(m);
    CSender* backup = g_pProjectData->GetSender(b);
    if (!backup || !g_pSenderLogic) return !table;
    const uint32_t mm = Model(m), bm = Model(b);
    // From the menu both senders record the pair as on; from the table the backup records it as on
    // and the main as off. The table also covers pairs where just one side is a paired-port model,
    // but checks receivers only when both models agree.
    if (!table && mm == bm && PairedModel(mm, true)) {
        if (RefusedByReceivers(m, b)) return false;
        if (main) main->SetMultiNetPortInfo(true, m, b);
        backup->SetMultiNetPortInfo(true, m, b);
    }
    if (table && (PairedModel(mm, false) || PairedModel(bm, false))) {
        if (mm == bm && RefusedByReceivers(m, b)) return false;
        backup->SetMultiNetPortInfo(true, m, b);
        if (main) main->SetMultiNetPortInfo(false, m, b);
    }
    if (!main || main->GetId() == backup->GetId() || !SenderCountInRange()) return true;
    const int limit = table ? 255 : SENDER_PORT_SLOTS;
    // Read once before the loop, so that all writes of this backup follow the same scheme; the
    // test depends on the current sender, which changes further down.
    const bool fixed = FixedPattern();
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* x = g_pProjectData->GetSender(i);
        if (!x || x == backup || x->GetPortCount() < 1 || x->GetPortCount() > limit) continue;
        bool released = false;
        for (int j = 0; j < SENDER_PORT_SLOTS; ++j) {
            CPort* p = x->GetPort(j);
            // Three kinds of port are released: those mirroring the new backup, those mirroring
            // the main, and the main's own backups. If C backs up A and B is now made the backup
            // of A, C is released, so A ends with one backup.
            if (Mirrors(p, backup->GetId()) || Mirrors(p, main->GetId()) ||
                (x == main && p->m_bBackupDest)) {
                p->m_bBackupDest = false;
                released = true;
            }
        }
        if (!released) continue;
        if (fixed) {
            WriteFixed(i);
        } else {
            Write(i, false, kAll, true, false);
        }
    }
    const int ports = qMin(main->GetPortCount(), backup->GetPortCount());
    if (ports < 1 || ports > limit) return true;
    // Every slot is emptied and pointed at the same-numbered port of the main, even those past the
    // port count, so that a later rise of the count shows no old cabinets.
    for (int j = 0; j < SENDER_PORT_SLOTS; ++j) {
        CPort* p = backup->GetPort(j);
        p->m_portProject.GetTileSet()->DeleteAllTiles();
        p->SetBeBackupDest(main->GetId(), j);
    }
    if (fixed) {
        Write(m, true, kSecondBank, false, true);
        Write(b, true, kSecondBank, false, true);
        Write(m, false, kFirstBank, false, true);
        Write(b, false, kFirstBank, false, true);
    } else {
        // The main is written as on with no port in its mask, the backup with all 80, so only the
        // backup's ports are marked.
        Write(m, true, kEmpty, true, false);
        Write(b, true, kAll, false, false);
    }
    // The deleted cabinets cannot be restored, so the backup's undo records are let go together
    // with them.
    if (CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr)
        undo->SenderUndoRedoRelease(backup->GetId());
    main->ResetMonitorRenderParam(false);
    backup->ResetMonitorRenderParam(true);
    // Table rows stop here so that the caller can refresh once for the whole table instead of once
    // per row.
    if (table) return true;
    // The receivers are told while no sender is selected; selecting b again restores the choice,
    // because the menu passes the current sender as b.
    g_pProjectData->SetCurrentSender(-1);
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
    g_pProjectData->SetCurrentSender(b);
    Refresh(0xFFFFFFFF);
    return true;
}

void CModuleOperation::CancelFromMenu() {
    CSender* s = g_pProjectData->GetCurrentSender();
    CPort* port = s ? s->GetCurPort() : nullptr;
    if (!port) return;
    const int index = CurIndex();
    // A source id equal to the sender's own means a port backup, where one flag and one hardware
    // bit change and the step can be undone. Any other id means the whole sender is released,
    // without an undo step.
    if (port->m_backupSrcSenderId == s->GetId()) {
        port->m_bBackupDest = false;
        Write(index, false, s->GetRecentPortIndex(), false, false);
        AddUndoStep(CSenderRecordItem::Operation_Type_Cancel_BackedPort);
        Refresh(0x4000);
        return;
    }
    s->SetMultiNetPortInfo(false, -1, -1);
    ReleaseSender(index, s, port->m_backupSrcSenderId);
    Refresh(0xFFFFFFFF);
}

// Unlike CancelFromMenu it adds no undo step and does not refresh; both are left to the caller.
// Without the sender logic nothing is released, yet the answer is true because the port exists.
bool CModuleOperation::CancelBackup() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    CPort* port = s ? s->GetCurPort() : nullptr;
    if (!port) return false;
    if (!g_pSenderLogic) return true;
    const int index = CurIndex();
    if (port->m_backupSrcSenderId == s->GetId()) {
        port->m_bBackupDest = false;
        Write(index, false, s->GetRecentPortIndex(), false, false);
        return true;
    }
    if (PairedModel(Model(index), false)) ResetPairRecords(s);
    ReleaseSender(index, s, port->m_backupSrcSenderId);
    return true;
}

void CModuleOperation::CancelAllSenderBackup() {
    if (!g_pProjectData) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        // Port 0 speaks for the sender, since DoSenderBackup gives all ports the same source. A
        // null id or the sender's own is skipped, so port backups within a sender stay.
        const QUuid source = s->GetPort(0)->m_backupSrcSenderId;
        if (source.isNull() || source == s->GetId()) continue;
        if (PairedModel(Model(i), false)) ResetPairRecords(s);
        ReleaseSender(i, s, source);
    }
}

bool CModuleOperation::SetSenderBackup() {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    int mains = 0, backups = 0;
    data->GetMBSenderCount(mains, backups);
    // Each row needs a main and a backup, so unequal counts or an empty table are turned down
    // before a row is applied.
    if (mains == 0 || mains != backups || !g_pProjectData) return false;
    for (int r = 0; r < mains; ++r) {
        const int m = data->GetMBSenderIndex(true, r), b = data->GetMBSenderIndex(false, r);
        if (m < 0 || b < 0 || !g_pProjectData->GetSender(b)) continue;
        // The first refused row ends the run; rows before it stay applied, those after it are not
        // tried.
        if (!DoSenderBackup(m, b, true)) return false;
    }
    return true;
}

bool CModuleOperation::CancelAllPortBackup(int sender) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s) return false;
    bool released = false;
    for (int j = 0; j < s->GetPortCount() && j < SENDER_PORT_SLOTS; ++j) {
        CPort* p = s->GetPort(j);
        if (!p->m_bBackupDest) continue;
        p->m_bBackupDest = false;
        released = true;
    }
    // Written even when no flag was set, so the hardware ends up without backups in either case;
    // the answer covers the project flags only.
    Write(sender, false, kAll, false, false);
    return released;
}

bool CModuleOperation::SetPortBackup(int sender) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s) return true;
    int refused = -1;
    // With 4 ports, 1 backs up 0 and 3 backs up 2; a last port without a partner is left alone.
    // The odd ports lose their cabinets here.
    for (int i = 1; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; i += 2) {
        CPort* p = s->GetPort(i);
        if (!p) continue;
        // Port 81 is the first odd index past the mask and is shown to the user as 82. Such ports
        // keep their cabinets, and one message after the loop covers them all.
        if (i >= kMaskPorts) {
            if (refused < 0) refused = i;
            continue;
        }
        p->m_portProject.GetTileSet()->DeleteAllTiles();
        p->SetBeBackupDest(s->GetId(), i - 1);
        Write(sender, true, i, false, false);
    }
    if (refused >= 0)
        Inform(QCoreApplication::translate("QObject",
                                           "输出口%1及以后的输出口没有硬件备份位，不能设为备份口。")
                   .arg(refused + 1));
    return true;
}

bool CModuleOperation::ApplyBackupRelationship() {
    if (!g_pProjectData) return false;
    if (g_pProjectData->GetSenderCount() <= 1) {
        if (g_pProjectData->GetSender(0)) {
            // Old backups are cleared first, as SetPortBackup touches only odd ports and would
            // leave a backup on an even one standing.
            CancelAllPortBackup(0);
            SetPortBackup(0);
        }
        return true;
    }
    if (CModuleDataLayout::m_instance->CheckMBRelation()) {
        CModuleDataLayout* data = CModuleDataLayout::m_instance;
        int mains = 0, backups = 0;
        data->GetMBSenderCount(mains, backups);
        QList<int> taking;
        for (int r = 0; r < mains && r < backups; ++r) {
            const int m = data->GetMBSenderIndex(true, r), b = data->GetMBSenderIndex(false, r);
            if (m >= 0 && b >= 0 && m != b) taking << b;
        }
        // Asked for all rows at once and before CancelAllSenderBackup, so a No leaves the existing
        // backups untouched. Rows without both ends or with the same sender twice are not counted,
        // as they delete nothing.
        if (!WallsMayGo(taking)) return false;
        CancelAllSenderBackup();
        // A row refused by its receivers leaves the table unapplied.
        return SetSenderBackup();
    }
    Inform(QCoreApplication::translate("QObject", "表格内填充的主备关系不合理，请检查。"));
    return false;
}

bool CModuleOperation::DesignLeavaTipApply() {
    if (!g_pRuntimeData || g_pRuntimeData->GetDesignSubDlg() != enBackupSenders ||
        !g_pRuntimeData->GetBackupInfoChange())
        return true;
    const StandardButton answer = CCustomMessageBox::question(
        BoxParent(),
        QCoreApplication::translate("QObject", "表格内填充的主备关系未应用，是否需要应用？"),
        CMB_YesNoCancel, CMB_Cancel);
    // No lets the user leave but keeps the change mark, so the question returns next time. Cancel,
    // or a table that could not be applied, keeps the view open; the mark is cleared only after a
    // successful apply.
    if (answer == CMB_No) return true;
    if (answer != CMB_Yes || !ApplyBackupRelationship()) return false;
    g_pRuntimeData->SetBackupInfoChange(false);
    Refresh(0xFFFFFFFF);
    return true;
}
