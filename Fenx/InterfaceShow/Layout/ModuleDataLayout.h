#pragma once
// State of the layout page that is not part of the project: the port-state
// and load tables of the current sender, the main and backup sender table,
// the cabinet clipboard and a few flags shared by the page's panes. One
// instance, made while the library loads and deleted at process exit.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>

#include "LayoutExport.h"
#include "RuntimeData.h"
#include "TileGroupSet.h"
#include "TileSet.h"

class CLayoutTreeDlg;
class CPort;
class CPortProject;
class CSender;
class CTileGroup;

// Ports of a sender the page keeps state for.
constexpr int LAYOUT_PORT_SLOTS = 160;
// Byte offset of the load table in the port data.
constexpr int LAYOUT_LOAD_TABLE_OFFSET = 644;
// Load byte: over the limit from this value up; 250 caps it.
constexpr unsigned char LAYOUT_LOAD_MAX = 250;
// Load byte: within the limit but wider than the zero-delay width.
constexpr unsigned char LAYOUT_LOAD_ZERO_DELAY = 255;
// Most cabinets one port may hold.
constexpr int LAYOUT_PORT_TILE_LIMIT = 1024;

struct SSenderViewState {
    EDesignSubDlg m_eSubView = enSenderTypeInfo;
    bool m_bPinned = false;
};

class LAYOUT_EXPORT CModuleDataLayout {
public:
    CModuleDataLayout();
    CModuleDataLayout(const CModuleDataLayout&) = delete;
    CModuleDataLayout& operator=(const CModuleDataLayout&) = delete;
    ~CModuleDataLayout();

    static CModuleDataLayout* m_instance;

    // Ports of the project's senders.
    int GetPortCount(int sender);
    int GetCurSenderPortCount();
    CPort* GetPort(int sender, int port);
    CPort* GetCurSenderPort(int port);
    CPort* GetCurPort();
    bool IsPortVisible(int sender, int port);
    bool IsCurSenderPortVisible(int port);
    bool IsCurPortVisible();
    bool IsPortLocked(int sender, int port);
    bool IsCurSenderPortLocked(int port);
    bool IsCurPortLocked();
    bool IsPortBackupDest(int sender, int port);
    bool IsCurSenderPortBackupDest(int port);
    bool IsCurPortBackupDest();
    // Drops every backup link whose source port no longer exists, marking
    // the project modified when it dropped any; the number dropped.
    int RepairStaleBackupLinks();

    // Which edits of the current port are allowed.
    bool IsConnectionModifyEnable();
    bool IsTileInfoModifyEnable();
    bool IsAutoConnectionEnable();
    bool IsSelTileSizeModifyEnable();

    // Summaries of the selection.
    bool GetSelTilesetInfo(unsigned int& count, QPoint& position, QRect& rect);
    bool GetSelTileInfo(QSize& size, bool& uniform);
    bool GetSelectTilePortIndex(QList<int>& ports);
    bool GetSelSenderArray(QList<int>& senders);
    bool SenderHasMultiRcv(int sender);
    bool GetIsChangePos() const { return m_bIsChangePos; }
    void SetIsChangePos(bool on) { m_bIsChangePos = on; }

    // Port-state table of the current sender: visible, locked, backup
    // destination and hardware backup sign, one byte each per port.
    unsigned char* GetPortStateTable() { return m_pPortData; }
    const unsigned char* GetLoadTable() const { return m_pPortData + LAYOUT_LOAD_TABLE_OFFSET; }
    CLayoutTreeDlg* GetTreeDlg() const { return m_pTreeDlg; }
    void SetTreeDlg(CLayoutTreeDlg* tree) { m_pTreeDlg = tree; }
    SSenderViewState* GetSenderViewState() { return m_pSenderViewState; }

    // Grouping and deletion on the current port.
    bool SelectedCanGrouped();
    bool SelectedCanUngrouped(QUuid* group);
    bool CreateGroupSelected();
    CTileGroup* CreateGroup(CTileSet* looseTiles, QList<QUuid> groups);
    QRect GetRectFromNewGroup(CTileSet tiles);
    bool UngroupedSelected();
    bool Ungrouped(QUuid group);
    bool DeleteSelectedTiles();
    bool DeleteInvalidGroup();
    bool DeleteInvalidGroupLoop(CPortProject* portProject, CTileGroupSet* groups);

    // Cabinet clipboard.
    bool SelectTilesToClipboard(bool cut, bool withoutGroups);
    bool ClipboardPaste(bool withoutGroups);
    bool GetTilesClipboardValid() const { return m_bClipboardValid; }
    CTileSet* GetTileSetClipboard();
    CTileGroupSet* GetTileGroupSetClipboard();

    // Port loads: 0 empty, 1 to 100 percent, 101 to 250 over the limit, 255
    // within it but wider than the zero-delay width. A null destination
    // writes the module's load table; -1 means the current sender or port.
    bool GetLoadPercent(unsigned char* dest, int sender, int port);
    bool GetTileDragAddRect(QRect& rect);
    bool GetTileMoveRect(QRect& rect);
    bool GetCountChangedRect(QRect& rect);

    // Main and backup sender table.
    void DetectAddMBSender();
    void EmptyAllSender();
    void ClearAllSender();
    void AutoSetMBSender();
    void GetMBSenderCount(int& mainCount, int& backupCount) const;
    int GetMBSenderIndex(bool mainColumn, int row) const;
    bool GetSenderIndexInMB(int sender) const;
    bool SetMBSender(int column, int row, int sender);
    void DeleteMBSender(int sender);
    bool ExchangeSender(int a, int b);
    bool CheckMBRelation() const;
    bool GetIsResetBackupPort(int sender, int port, QString& message);
    bool GetBackupSourceInfo(int sender, int port, int* backupSender, int* backupPort);

private:
    class Garbo {
    public:
        ~Garbo();
    };
    static Garbo interGarbo;

    CSender* Sender(int sender) const;
    CSender* CurSender() const;
    int CurPortIndex() const;
    // Whether the port's backup link points at a port that can exist.
    bool BackupLinkValid(int sender, const CPort* port);
    void ClearClipboard();

    unsigned char* m_pPortData = nullptr;
    CLayoutTreeDlg* m_pTreeDlg = nullptr;
    SSenderViewState* m_pSenderViewState = nullptr;
    QList<int> m_mainSenders;
    QList<int> m_backupSenders;
    bool m_bIsChangePos = false;
    bool m_bClipboardValid = false;
    bool m_bClipboardCut = false;
    CTileSet m_clipboardTiles;
    CTileGroupSet m_clipboardGroups;
};
