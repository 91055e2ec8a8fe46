#pragma once
// Command object of the layout page, owned by the module operations. It
// holds the snapping rules used while senders are dragged on the
// multi-sender plane and the grid cell of the canvas.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "LayoutExport.h"

class CConnectionViewDlg;
class CProductDirectory;
class CTilesViewArea;
class QMenu;
class QWidget;

// Editing commands of the page's tool bars, menus and keys; fixed numbers.
enum EToolBarOpreationType : int {
    eTbo_Undo = 8,
    eTbo_Redo = 9,
    eTbo_Group = 14,
    eTbo_Ungroup = 15,
    eTbo_AddCabinet = 16,
    eTbo_Cut = 17,
    eTbo_Copy = 18,
    eTbo_Paste = 19,
    eTbo_Delete = 20,
    eTbo_SelectAll = 21,
    eTbo_ClearConnection = 22,
    eTbo_ReadBackCabinetParam = 25,
    eTbo_PortCabinetColor = 38,
    eTbo_DefaultPortColors = 39,
};

// Identifiers of the add-cabinet menu's entries.
constexpr int ADD_MENU_CUSTOM_DIALOG = 1001;
constexpr int ADD_MENU_CUSTOM_LAST = 1002;
constexpr int ADD_MENU_IN_USE = 2000;
constexpr int ADD_MENU_PRODUCT = 4000;

class LAYOUT_EXPORT CShortCutkeyOPLayout {
public:
    CShortCutkeyOPLayout() = default;

    // Offers offsets that bring an edge of the moving rectangle onto an edge
    // of the target; `result` keeps the candidate nearest to `proposed` on
    // each axis found so far (see m_bAttractX, m_bAttractY).
    void AttractionCalculateRect(const QRect& moving, const QRect& target, const QSize& proposed,
                                 QSize& result);
    // Snaps a sender's proposed offset on the multi-sender plane to the
    // edges of the other senders; false when snapping is off or no sender.
    bool DesignWholeSenderAttraction(int sender, QSize& offset);
    // True with the cell when every cabinet considered has one size.
    bool NeedDrawGrid(QSize* cell);

    // One editing command on the current sender and port; a second one
    // while the first runs (through its dialogs and menus) is ignored.
    bool ToolBarOperation(EToolBarOpreationType op, int x, int y, int index);
    bool DoReUndo(bool redo);
    void DoDesignOther(EToolBarOpreationType op, int x, int y);
    bool DoToolBarPast(int x, int y);
    bool DoToolBarDelete();
    bool DoClearConnection();
    bool DesignWholeClipboardTileViewCenter(int x, int y);
    bool DesignWholeClipboardTileToRightBottom(int x, int y);
    void UpdateSelTileCountItem();

    // The add-cabinet menu and the walk over the cabinet-type library.
    bool DoTileAddDrag(QWidget* parent, QPoint pos, bool withLastCustom);
    // The add-cabinet entries into a menu (types no cabinet uses are purged
    // first): the last custom size under lastCustomText (%1 x %2; none when
    // empty) and the size dialog under customDialogText. unknownType tells of
    // a type in use the library does not hold. A chosen entry's data goes to
    // AddTileMenuAction.
    void FillAddTileMenu(QMenu* menu, QWidget* parent, const QString& lastCustomText,
                         const QString& customDialogText, bool* unknownType);
    // Removes the project's parameter-file entries no cabinet uses.
    static void PurgeUnusedParamFiles();
    void TravelLoad(CProductDirectory* dir, QMenu* menu, QWidget* parent, bool multi, bool single);
    bool IsExistProduct(CProductDirectory* dir);
    void LoadMenuCanChangeType(CProductDirectory* dir, QMenu* menu, const QStringList& unused);
    bool AddTileMenuAction(int id);
    // The file of a project's parameter-file entry in the project's temporary
    // folder; false for a name that would leave that folder.
    static bool ProjectParamFilePath(const QString& fileName, QString* path);

    // Layout files of a sender (".sprj") and of the current port (".pprj").
    // The imports answer whether a file was read into the sender or port;
    // the caller refreshes after a sender import. A failed import or export
    // is reported to the user (an import with the reader's reason) and
    // answered false.
    bool SenderImport(QUuid senderId);
    bool SenderExport(QUuid senderId);
    bool PortImport();
    bool PortExport();

    // Panes that store themselves here when they are made.
    CConnectionViewDlg* m_pConnectionView = nullptr;
    CTilesViewArea* m_pViewArea = nullptr;
    QWidget* m_pMenuParent = nullptr;
    bool m_bAttractX = false;
    bool m_bAttractY = false;
    bool m_bOperating = false;
};
