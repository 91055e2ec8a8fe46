// The add-cabinet menu: the types in use, the cabinet-type library and the
// custom sizes; a chosen entry starts adding cabinets by dragging.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QMenu>
#include <QSet>

#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "Product.h"
#include "ProductDirectory.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SetTileWHDlg.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"

using namespace layout;

namespace {
const char* const kMultiIcon = ":/Layout/TileTypeManage/Multi/Multi.svg";
const char* const kSingleIcon = ":/Layout/TileTypeManage/Single/Single.svg";
constexpr int kMenuMinWidth = 160;
// Upper limit for either side of a library cabinet, checked in AddTileMenuAction before adding
// starts.
constexpr int kMaxTileSide = 1024;

QMenu* NewMenu(QWidget* parent, const QString& title = QString()) {
    auto* menu = new QMenu(title, parent);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    return menu;
}

// Whether the type is the type of a cabinet in a port in use of a sender.
QSet<QByteArray> TypesInUse() {
    // The digests are held as raw bytes so that QSet can hash them. Key must build its bytes in
    // the same way, because PurgeUnusedParamFiles looks its keys up in this set.
    QSet<QByteArray> types;
    if (!g_pProjectData) return types;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        for (int p = 0; p < s->GetPortCount(); ++p) {
            CPort* port = s->GetPort(p);
            if (!port) continue;
            CTileSet* tiles = port->m_portProject.GetTileSet();
            for (int k = 0; k < tiles->GetCount(); ++k) {
                const SMD5 t = tiles->GetTile(k)->GetType();
                types.insert(QByteArray(reinterpret_cast<const char*>(t.Md5), sizeof(t.Md5)));
            }
        }
    }
    return types;
}

QByteArray Key(const SMD5& md5) {
    return QByteArray(reinterpret_cast<const char*>(md5.Md5), sizeof(md5.Md5));
}

// The answer is kept in the product, so the parameter file is examined once. Without receiver
// logic the product stays undetermined and the next menu asks again.
void DetermineMulti(CProduct* product) {
    if (product->IsMultiSet() || !g_pReceiverLogic) return;
    product->SetMulti(g_pReceiverLogic->IsRcvsInCabinet(product->GetParamPath()));
}

void Inform(const QString& text) {
    CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
}
}  // namespace

// The name is checked as plain text before it is joined to the folder, so even "a..b" is refused.
// The suffix is added here: the name A1 gives A1.rcvbp. On false, path is left unwritten.
bool CShortCutkeyOPLayout::ProjectParamFilePath(const QString& fileName, QString* path) {
    if (fileName.isEmpty() || fileName.contains('/') || fileName.contains('\\') ||
        fileName.contains(".."))
        return false;
    if (path) *path = CConstantData::GetProjectParamFileTemp() + fileName + ".rcvbp";
    return true;
}

// Depth first, ending at the first product found. It counts products without asking whether their
// files exist, and a null directory counts as empty.
bool CShortCutkeyOPLayout::IsExistProduct(CProductDirectory* dir) {
    if (!dir) return false;
    if (dir->GetProductSet()->GetProductCount() > 0) return true;
    for (CProductDirectory* sub : *dir->GetSubDirectory())
        if (IsExistProduct(sub)) return true;
    return false;
}

// Adds the products of this directory first, then one submenu for each subdirectory that holds a
// product at some depth, and fills it by calling itself.
void CShortCutkeyOPLayout::TravelLoad(CProductDirectory* dir, QMenu* menu, QWidget* parent,
                                      bool multi, bool single) {
    if (!dir || !menu) return;
    const bool rotate = g_pConfigData && g_pConfigData->IsEnableRotate();
    for (CProduct* product : *dir->GetProductSet()->GetproductArray()) {
        if (!product) continue;
        // Has to come before IsMulti() is read below, for the list choice as well as the icon.
        DetermineMulti(product);
        if (!QFile::exists(product->GetParamPath())) continue;
        // Products with several receivers are left out while rotation is enabled, whatever the
        // caller asked for; the others depend on single alone.
        const bool listed = product->IsMulti() ? multi && !rotate : single;
        if (!listed) continue;
        QAction* a = menu->addAction(QIcon(product->IsMulti() ? kMultiIcon : kSingleIcon),
                                     product->GetName());
        // AddTileMenuAction subtracts the same base again: menu ID 7 is stored as 4007 and looked
        // up as 7.
        a->setData(int(product->GetMenuID()) + ADD_MENU_PRODUCT);
    }
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    font.setWeight(50);
    const QFontMetrics metrics(font);
    for (CProductDirectory* sub : *dir->GetSubDirectory()) {
        if (!IsExistProduct(sub)) continue;
        const QString title = sub->GetFileDirName();
        QMenu* child = NewMenu(parent, title);
        const int w = metrics.horizontalAdvance(title);
        // A title 150 pixels wide asks for 210, one of 140 gets the plain minimum of 160.
        menu->setMinimumWidth(w >= 141 ? w + 60 : kMenuMinWidth);
        menu->addMenu(child);
        TravelLoad(sub, child, parent, multi, single);
    }
}

// Unlike TravelLoad this lists products of both kinds regardless of rotation, and its entries
// carry only the name as text, no id, so AddTileMenuAction cannot serve them.
void CShortCutkeyOPLayout::LoadMenuCanChangeType(CProductDirectory* dir, QMenu* menu,
                                                 const QStringList&) {
    if (!dir || !menu) return;
    for (CProduct* product : *dir->GetProductSet()->GetproductArray()) {
        if (!product) continue;
        DetermineMulti(product);
        if (QFile::exists(product->GetParamPath())) menu->addAction(product->GetName());
    }
    for (CProductDirectory* sub : *dir->GetSubDirectory()) {
        if (!IsExistProduct(sub)) continue;
        QMenu* child = NewMenu(menu->parentWidget(), sub->GetFileDirName());
        menu->addMenu(child);
        LoadMenuCanChangeType(sub, child, QStringList());
    }
}

void CShortCutkeyOPLayout::PurgeUnusedParamFiles() {
    if (!g_pProjectData) return;
    const QSet<QByteArray> used = TypesInUse();
    ArrayParamFile& files = g_pProjectData->GetParamFileInfo();
    // Runs backwards so that deleting an entry leaves those still to be visited at their indices.
    // The digest is copied out first because the entry it comes from is the one being deleted.
    for (int i = files.size() - 1; i >= 0; --i) {
        SMD5 md5 = files[i]->md5;
        if (!used.contains(Key(md5))) g_pProjectData->DeleteParameterFileInfo(md5);
    }
}

void CShortCutkeyOPLayout::FillAddTileMenu(QMenu* menu, QWidget* parent,
                                           const QString& lastCustomText,
                                           const QString& customDialogText, bool* unknownType) {
    if (unknownType) *unknownType = false;
    if (!g_pRuntimeData || !g_pProjectData) return;
    // Types no cabinet uses any more leave the project first.
    PurgeUnusedParamFiles();
    // Read after the purge, because the ids below are positions in this list. AddTileMenuAction
    // uses them to index the list again, so it must not change between filling the menu and
    // handling the choice.
    ArrayParamFile& files = g_pProjectData->GetParamFileInfo();
    CProductDirectorySet* library = g_pRuntimeData->GetProductDirectorySet();
    if (!files.isEmpty()) {
        QMenu* inUse =
            NewMenu(parent, QCoreApplication::translate("CShortCutkeyOPLayout", "已使用型号"));
        menu->addMenu(inUse);
        for (int i = 0; i < files.size(); ++i) {
            // A type missing from the library is only reported here; its entry is still listed
            // with the single icon if its file exists, and the caller decides what to do with the
            // menu.
            CProduct* product = library ? library->FindProductFromGuid(files[i]->md5) : nullptr;
            if (!product && unknownType) *unknownType = true;
            QString path;
            if (!ProjectParamFilePath(files[i]->fileName, &path) || !QFile::exists(path)) continue;
            const bool multi = product && product->IsMulti();
            QAction* a =
                inUse->addAction(QIcon(multi ? kMultiIcon : kSingleIcon), files[i]->fileName);
            // The id follows the position in files, not in the menu. If the second of three files
            // is missing, the entries carry 2000 and 2002.
            a->setData(ADD_MENU_IN_USE + i);
        }
        menu->addSeparator();
    }
    // A null root is fine for both calls below: TravelLoad adds nothing and IsExistProduct answers
    // false.
    CProductDirectory* root = library ? library->GetProductDirectory() : nullptr;
    TravelLoad(root, menu, parent, true, true);
    if (IsExistProduct(root)) menu->addSeparator();
    // Custom sizes are offered only where cabinets of different types may be mixed.
    if (g_pConfigData && g_pConfigData->IsSupportMutiTileType()) {
        const QSize custom = g_pConfigData->GetCustomerTileSize();
        if (!lastCustomText.isEmpty()) {
            QAction* a = menu->addAction(lastCustomText.arg(custom.width()).arg(custom.height()));
            a->setData(ADD_MENU_CUSTOM_LAST);
        }
        menu->addAction(customDialogText)->setData(ADD_MENU_CUSTOM_DIALOG);
    }
}

// True means the request was dealt with, even if the menu was dismissed or the chosen action
// failed; false means that the mode or the current port does not allow adding.
bool CShortCutkeyOPLayout::DoTileAddDrag(QWidget* parent, QPoint pos, bool withLastCustom) {
    if (!g_pRuntimeData || !g_pProjectData) return false;
    const EnSpecialOpType mode = g_pRuntimeData->GetSpecialOpType();
    if (mode != eSot_Normal && mode != eSot_Rotate) return false;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CPort* port = data->GetCurPort();
    if (!port || port->IsFlagLock() || data->IsCurPortLocked() || !data->IsCurPortVisible())
        return false;

    QMenu* menu = NewMenu(parent);
    menu->setMinimumWidth(kMenuMinWidth);
    bool unknown = false;
    FillAddTileMenu(
        menu, parent,
        withLastCustom
            ? QCoreApplication::translate("CShortCutkeyOPLayout", "自定义") + " (%1 x %2)"
            : QString(),
        QCoreApplication::translate("CShortCutkeyOPLayout", "自定义") + "...", &unknown);
    // A type in use that the library lost: no menu.
    if (unknown) {
        delete menu;
        return true;
    }
    QAction* chosen = RunMenu(menu, pos);
    // The id is copied out before the menu is deleted, since the action may go with it. 0 stands
    // for no choice and cannot clash with an entry, as the smallest id is 1001.
    const int id = chosen && chosen->data().isValid() ? chosen->data().toInt() : 0;
    delete menu;
    if (id > 0) AddTileMenuAction(id);
    return true;
}

// Turns a menu id back into a cabinet type and size and hands both to the runtime data, which
// starts the adding by drag. 1001 and 1002 are the custom entries, 2000 to 3999 index the
// project's parameter files, and 4000 upwards are library products.
bool CShortCutkeyOPLayout::AddTileMenuAction(int id) {
    if (!g_pRuntimeData || !g_pProjectData || !CModuleDataLayout::m_instance->GetCurPort())
        return false;
    SMD5 type = MD5_NULL;
    QSize size(0, 0);
    if (id == ADD_MENU_CUSTOM_LAST) {
        type = MD5_CUSTOM;
        size = g_pConfigData ? g_pConfigData->GetCustomerTileSize() : QSize();
    } else if (id == ADD_MENU_CUSTOM_DIALOG) {
        type = MD5_CUSTOM;
        CSetTileWHDlg dlg(nullptr);
        // The dialog stores the new size itself on OK, so it is read from the configuration only
        // after this test; cancelling leaves the runtime data untouched.
        if (dlg.exec() != QDialog::Accepted) return false;
        size = g_pConfigData ? g_pConfigData->GetCustomerTileSize() : QSize();
    } else if (id >= ADD_MENU_IN_USE && id < ADD_MENU_PRODUCT) {
        ArrayParamFile& files = g_pProjectData->GetParamFileInfo();
        const int i = id - ADD_MENU_IN_USE;
        // The list is looked up afresh, so the index is checked against its present length: id
        // 2003 needs at least four entries.
        if (i >= files.size()) return false;
        QString path;
        if (!ProjectParamFilePath(files[i]->fileName, &path)) return false;
        type = files[i]->md5;
        int w = 0, h = 0;
        if (g_pReceiverLogic) g_pReceiverLogic->GetTileSizeFromRcvParamFile(path, w, h);
        size = QSize(w, h);
    } else if (id >= ADD_MENU_PRODUCT) {
        CProductDirectorySet* library = g_pRuntimeData->GetProductDirectorySet();
        CProduct* product =
            library ? library->FindeProductFromMenuID(uint32_t(id - ADD_MENU_PRODUCT)) : nullptr;
        if (product) {
            type = product->GetMd5();
            QString path;
            if (!library->GetProductAbsolutePath(type, path)) return false;
            // Stores the size in the product, so later choices need not read the file. Without the
            // clamp a width of 65537 would wrap to 1 in 16 bits and pass the range check below.
            auto readSize = [product](const QString& file) {
                int w = 0, h = 0;
                if (g_pReceiverLogic) g_pReceiverLogic->GetTileSizeFromRcvParamFile(file, w, h);
                product->SetPixelWidth(uint16_t(qBound(0, w, 65535)));
                product->SetPixelHeight(uint16_t(qBound(0, h, 65535)));
            };
            // The library's absolute path is read when either side is still 0; the product's own
            // path is tried only if both are 0 after that.
            if (product->GetPixelWidth() == 0 || product->GetPixelHeight() == 0) readSize(path);
            if (product->GetPixelWidth() == 0 && product->GetPixelHeight() == 0)
                readSize(product->GetParamPath());
            const int w = product->GetPixelWidth(), h = product->GetPixelHeight();
            if (w < 1 || w > kMaxTileSide || h < 1 || h > kMaxTileSide) {
                Inform(QCoreApplication::translate(
                           "CShortCutkeyOPLayout",
                           "箱体宽或高应该在1-1024之间，该型号宽高为(%1x%2)，不能添加。")
                           .arg(w)
                           .arg(h));
                return false;
            }
            size = QSize(w, h);
        }
    } else {
        return false;
    }
    // The drag direction is reset only once the runtime data has accepted the type and size.
    if (!g_pRuntimeData->SetAddTileDrageValid(true, type, size)) return false;
    g_pRuntimeData->SetDragDirection(eod_inValid);
    return true;
}
