#pragma once
// Operations of the layout module shared by its panes: automatic numbering
// of a port, the lock, import and port-count menu blocks of the tree, port
// locks and fitting the view's zoom. One instance, made while the library
// loads and deleted at process exit.
#include "LayoutExport.h"
#include "TileSet.h"

class CShortCutkeyOPLayout;
class QMenu;

// Port counts offered by the port-count menu.
constexpr int LAYOUT_PORT_COUNT_CHOICES[] = {2, 4, 6, 8, 12, 16, 20, 32, 80};

class LAYOUT_EXPORT CModuleOperation {
public:
    CModuleOperation();
    CModuleOperation(const CModuleOperation&) = delete;
    CModuleOperation& operator=(const CModuleOperation&) = delete;
    ~CModuleOperation();

    static CModuleOperation* m_pInstance;

    CShortCutkeyOPLayout* GetShortCutkeyOP() const { return m_pShortCutkeyOP; }

    bool AutoConnection(int port, EnAutoNumberType pattern, bool realTime);
    void InitImportSenderMenu(QMenu* parent);
    void DoImportSenderMenu(int sender);
    void InitLockMenu(QMenu* parent, int port, bool direct);
    bool DoLockMenu(int code, int port);
    bool SetCurSenderPortLocked(int port, bool lock);
    void LoadPort();
    bool InitPortCountMenu(QMenu* parent);
    void DoPortCountNumber(int choice);
    // Port layout files of the current port, through the tool-bar operations.
    bool ImportToCurPort();
    bool ExportFromCurPort();
    void AutoSetScale();
    // Backups of ports and senders. The menu blocks add the tree's entries;
    // DoBackupMenuEx runs one: 2 cancels the current port's backup, 4 + k
    // makes it the backup of port k, 259 + m makes the current sender the
    // backup of sender m.
    bool InitSenderBackupMenu(QMenu* parent);
    void InitPortBackupMenu(QMenu* parent);
    void DoBackupMenuEx(int code);
    // Releases the current port's backup (a sender backup: every port of
    // the sender); whether the current port exists.
    bool CancelBackup();
    void CancelAllSenderBackup();
    // The main and backup table of the module data written into the project.
    bool SetSenderBackup();
    bool CancelAllPortBackup(int sender);
    // Every odd port backs up the port before it.
    bool SetPortBackup(int sender);
    // The backup table applied: one sender pairs its ports, several the table.
    bool ApplyBackupRelationship();
    // Asks whether an unapplied backup table is to be applied before the
    // backup view is left; whether it may be left.
    bool DesignLeavaTipApply();

private:
    class CGarbo {
    public:
        ~CGarbo();
    };
    static CGarbo interGarbo;

    // Locks or unlocks one port of a sender when the page shows it and it
    // is no backup destination; whether it was applied.
    bool LockOne(int sender, int port, bool lock);
    // The port backup of DoBackupMenuEx and the sender backup of the menu
    // (table false) or of one table row (table true).
    void DoPortBackup(int port);
    bool DoSenderBackup(int main, int backup, bool table);
    void CancelFromMenu();

    CShortCutkeyOPLayout* m_pShortCutkeyOP = nullptr;
};
