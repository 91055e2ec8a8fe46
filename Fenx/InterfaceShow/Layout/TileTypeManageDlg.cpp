/*
 * Shows the cabinet type library as a tree and lets the user add groups and types, edit
 * multi-receiver cabinets and open the gamma dialog. Tree items carry an sTreeItem record pointing
 * at library objects owned elsewhere, so whatever reloads the library must rebuild the tree
 * through UpdateTreeData before a record is used again. Toolbar buttons and shortcuts go through
 * ActionSlots, and the right-click menu shares its handlers, most of which work on the tree's
 * current item. Item types steer both: 0 is the root, 1 a group, 2 a single type and 3 a multi
 * type. Expansion is kept in the directories, not the items, and so survives a rebuild.
 */
#include "TileTypeManageDlg.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "GammaAdjDlg.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "MultiRcvCabinetSetDlg.h"
#include "Port.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "TileSet.h"
#include "ToolButton.h"

using namespace layout;

namespace {

const char* const kGroupIcon = ":/Layout/TileTypeManage/Group/Group.svg";
const char* const kSingleIcon = ":/Layout/TileTypeManage/Single/Single.svg";
const char* const kMultiIcon = ":/Layout/TileTypeManage/Multi/Multi.svg";
// Counted in bytes of the local 8-bit encoding, not in characters: under UTF-8 a Chinese character
// usually takes 3, so 32 of them fill the limit.
constexpr int kNameBytes = 96;

// Gives null while there is no runtime data, so callers test the result; the tree then shows only
// its root.
CProductDirectorySet* Library() {
    return g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
}

// The closed and open branch rules come in pairs, with and without siblings, because a branch
// matches only one of the two; dropping one would leave some nodes without their arrow. The last
// rule keeps the inline name editor readable on the dark tree until OpenEditor gives it its own
// sheet.
const QString kTreeStyle =
    "QTreeWidget{background:rgb(50,50,50);color:white;border:none;}"
    "QTreeWidget::item{height:30px;}"
    "QTreeWidget::item:hover{background:rgba(32,64,128,128);}"
    "QTreeWidget::item:selected{background:rgb(32,64,128);}"
    "QTreeWidget::branch:has-children:!has-siblings:closed,"
    "QTreeWidget::branch:closed:has-children:has-siblings{border-image:none;"
    "image:url(:/TreeCtr/Expand/shrink_normal.svg);}"
    "QTreeWidget::branch:has-children:!has-siblings:closed:hover,"
    "QTreeWidget::branch:closed:has-children:has-siblings:hover{"
    "image:url(:/TreeCtr/Expand/shrink_hover.svg);}"
    "QTreeWidget::branch:open:has-children:!has-siblings,"
    "QTreeWidget::branch:open:has-children:has-siblings{border-image:none;"
    "image:url(:/TreeCtr/Expand/expand_normal.svg);}"
    "QTreeWidget::branch:open:has-children:!has-siblings:hover,"
    "QTreeWidget::branch:open:has-children:has-siblings:hover{"
    "image:url(:/TreeCtr/Expand/expand_hover.svg);}"
    "QTreeWidget QLineEdit{background:white;color:black;}";

const QString kPathStyle =
    "QLineEdit{background:rgb(31,31,31); color:white; border:1px solid rgb(143,143,143); "
    "border-radius: 4px;}QLineEdit:disabled{color:rgb(120,120,120); }";

const QString kSeparatorStyle =
    "QLabel{background:transparent;border-width: 1px;border-style: solid;border-color: rgb(143, "
    "143, 143);}";

}  // namespace

CTileTypeManageDlg::CTileTypeManageDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setFixedSize(340, 410);
    setWindowTitle(tr("型号管理"));
    // The order matters: ClearAllNode needs the tree made by InitControl, Insert needs the root
    // made by ClearAllNode, and the button states depend on how many children Insert gave the
    // root.
    InitControl();
    ClearAllNode();
    Insert(m_pRootItem);
    RefreshButtonEnable();
}

// Builds the toolbar from one table whose row number is also the action number handed to
// ActionSlots. Adding or moving a row therefore means changing the switch there and the kButton
// constants with it.
void CTileTypeManageDlg::InitControl() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(5);
    auto* lead = new QLabel(this);
    lead->setFixedSize(15, 28);
    lead->setEnabled(false);
    lead->setStyleSheet("QLabel{image:url(:/ToolBar/LeftImage/Normal.png);}");
    tools->addWidget(lead);
    struct SButton {
        const char* icon;
        const char* tip;
        QKeySequence key;
    };
    // The tips are only marked for translation here and translated by tr() in the loop. They name
    // Command where the keys say Ctrl because Qt maps Ctrl to the Command key on macOS.
    const SButton buttons[kButtons] = {
        {"Layout/TileTypeManage/AddGroup",
         QT_TRANSLATE_NOOP("CTileTypeManageDlg", "新建型号组（Command+N）"),
         QKeySequence("Ctrl+N")},
        {"Layout/TileTypeManage/ImportGroup",
         QT_TRANSLATE_NOOP("CTileTypeManageDlg", "按组导入箱体参数（Command+I）"),
         QKeySequence("Ctrl+I")},
        {"ToolBar/Import", QT_TRANSLATE_NOOP("CTileTypeManageDlg", "导入单个箱体参数（Command+A）"),
         QKeySequence("Ctrl+A")},
        {"Layout/TileTypeManage/AddMulti",
         QT_TRANSLATE_NOOP("CTileTypeManageDlg", "新建一箱多卡箱体型号"), QKeySequence()},
        {"Layout/TileTypeManage/Rename", QT_TRANSLATE_NOOP("CTileTypeManageDlg", "重命名（Fn+F2）"),
         QKeySequence(Qt::Key_F2)},
        {"Layout/TileTypeManage/Delete",
         QT_TRANSLATE_NOOP("CTileTypeManageDlg", "删除（Fn+Delete）"),
         QKeySequence(QKeySequence::Delete)},
        {"Layout/TileTypeManage/ClearAll", QT_TRANSLATE_NOOP("CTileTypeManageDlg", "清除所有"),
         QKeySequence()},
    };
    auto separator = [this] {
        auto* s = new QLabel(this);
        s->setFixedSize(1, 20);
        s->setStyleSheet(kSeparatorStyle);
        return s;
    };
    const int actions[kButtons] = {0, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < kButtons; ++i) {
        if (i == kButtonNewMulti || i == kButtonRename) tools->addWidget(separator());
        m_pButtons[i] = new CToolButton(this);
        m_pButtons[i]->SetIcon(QString(":/") + buttons[i].icon);
        m_pButtons[i]->setFixedSize(28, 28);
        m_pButtons[i]->setIconSize(QSize(28, 28));
        m_pButtons[i]->setToolTip(tr(buttons[i].tip));
        // Copied into a local so that the lambdas capture the number by value; the loop variable
        // is gone by the time they run.
        const int action = actions[i];
        connect(m_pButtons[i], &CToolButton::clicked, this,
                [this, action] { ActionSlots(action); });
        // Rows with an empty key sequence get a button but no shortcut. The shortcut belongs to
        // the dialog, not to the button, so it fires even while the button is disabled.
        if (!buttons[i].key.isEmpty()) {
            auto* shortcut = new QShortcut(buttons[i].key, this);
            connect(shortcut, &QShortcut::activated, this, [this, action] { ActionSlots(action); });
        }
        tools->addWidget(m_pButtons[i]);
    }
    tools->addStretch();
    main->addLayout(tools);

    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    m_pTree->setColumnCount(1);
    m_pTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks and keys must not start editing: names are edited only through OpenEditor, which
    // calls editItem itself and prepares the editor and the nameChanged connection.
    m_pTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTree->setStyleSheet(GetFontStyleSheet(kTreeStyle, "QTreeWidget", 12));
    m_pTree->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pTree->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    main->addWidget(m_pTree);

    m_pPathEdit = new QLineEdit(this);
    m_pPathEdit->setReadOnly(true);
    m_pPathEdit->setStyleSheet(GetFontStyleSheet(kPathStyle, "QLineEdit", 12));
    main->addWidget(m_pPathEdit);

    connect(m_pTree, &QTreeWidget::itemPressed, this, &CTileTypeManageDlg::ItemPressedSlot);
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CTileTypeManageDlg::ItemChange);
    // The open state is written to the directory at once because the items are destroyed at the
    // next rebuild; Insert reads it back with IsExpand. Items without a directory are passed over.
    connect(m_pTree, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
        if (CProductDirectory* d = Record(item).pDirectory) d->SetExpand(true);
    });
    connect(m_pTree, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
        if (CProductDirectory* d = Record(item).pDirectory) d->SetExpand(false);
    });
}

// Returns a copy, so changing it does not change the item. A null item gives a default record,
// which lets callers test pDirectory or pProduct without testing the item first.
sTreeItem CTileTypeManageDlg::Record(const QTreeWidgetItem* item) {
    return item ? item->data(0, kRecordRole).value<sTreeItem>() : sTreeItem();
}

QTreeWidgetItem* CTileTypeManageDlg::AppendChild(QTreeWidgetItem* parent, int type,
                                                 const QString& text, const sTreeItem& record,
                                                 bool editable) {
    QTreeWidgetItem* item = MakeItem(type, text, record, editable);
    parent->addChild(item);
    return item;
}

// Builds the item outside any tree, so setting its text, flags and data emits no itemChanged. The
// caller must add it to a parent, which then owns it.
QTreeWidgetItem* CTileTypeManageDlg::MakeItem(int type, const QString& text,
                                              const sTreeItem& record, bool editable) {
    auto* item = new QTreeWidgetItem(type);
    item->setText(0, text);
    // One icon object a kind: items share it instead of loading it anew.
    static const QIcon group(kGroupIcon), multi(kMultiIcon), single(kSingleIcon);
    item->setIcon(0, type == 1 ? group : type == 3 ? multi : single);
    // New items are not editable by default, and editItem opens no editor on an item without this
    // flag. The root is made elsewhere and stays without it.
    if (editable) item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(0, kRecordRole, QVariant::fromValue(record));
    return item;
}

// Rebuilds the root alone; Insert fills it afterwards. clear() deletes the old items, so
// m_pRootItem and any other item pointer held from before is invalid and the root is replaced at
// once.
void CTileTypeManageDlg::ClearAllNode() {
    m_pTree->clear();
    m_pRootItem = new QTreeWidgetItem(0);
    m_pRootItem->setText(0, tr("所有型号"));
    m_pRootItem->setIcon(0, QIcon(kGroupIcon));
    m_pTree->addTopLevelItem(m_pRootItem);
    m_pRootItem->setSelected(true);
    sTreeItem record;
    record.strPath = CProductDirectorySet::GetRootDir();
    record.strName = tr("所有型号");
    // Without a library the root's record has no directory, and Insert then returns without adding
    // anything.
    if (CProductDirectorySet* library = Library()) {
        record.pDirectory = library->GetProductDirectory();
        record.pDirectory->SetFileDirPath(record.strPath);
    }
    m_pRootItem->setData(0, kRecordRole, QVariant::fromValue(record));
    m_pRootItem->setExpanded(true);
    m_pTree->setCurrentItem(m_pRootItem);
}

// Fills an item from its directory, types first and then subgroups, calling itself for each
// subgroup shown. It only appends, so running it twice on the same item without ClearAllNode would
// list everything double.
void CTileTypeManageDlg::Insert(QTreeWidgetItem* item) {
    CProductDirectory* dir = Record(item).pDirectory;
    if (!dir) return;
    for (CProduct* p : *dir->GetProductSet()->GetproductArray()) {
        if (!p) continue;
        // A type whose kind was not yet set is looked up in its parameter file first, since
        // IsMulti below picks the item type and with it the icon and menu entries.
        if (!p->IsMultiSet() && g_pReceiverLogic)
            p->SetMulti(g_pReceiverLogic->IsRcvsInCabinet(p->GetParamPath()));
        // A type whose file is gone is left out of the tree but stays in the library.
        if (!QFileInfo::exists(p->GetParamPath())) continue;
        sTreeItem record;
        record.strPath = p->GetParamPath();
        record.strName = p->GetName();
        record.pProduct = p;
        // 2 + 0 makes a single type and 2 + 1 a multi type; the right-click menu tests these same
        // numbers.
        AppendChild(item, 2 + (p->IsMulti() ? 1 : 0), p->GetName(), record, true);
    }
    for (CProductDirectory* sub : *dir->GetSubDirectory()) {
        // A group whose folder is gone is skipped together with everything below it.
        if (!sub || !QDir(sub->GetFileDirPath()).exists()) continue;
        sTreeItem record;
        record.strPath = sub->GetFileDirPath();
        record.strName = sub->GetFileDirName();
        record.pDirectory = sub;
        QTreeWidgetItem* child = AppendChild(item, 1, record.strName, record, true);
        if (sub->IsExpand()) child->setExpanded(true);
        Insert(child);
    }
}

// Derives button states and the path line from the current item, not the selection. With no
// current item it leaves them as they are, which happens while ClearAllNode selects the new root
// before making it current.
void CTileTypeManageDlg::RefreshButtonEnable() {
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (!current) return;
    const bool root = current == m_pRootItem;
    // Types 0 and 1 are the root and groups, which can hold a new cabinet; 2 and 3 are types.
    m_pButtons[kButtonNewMulti]->setEnabled(current->type() < 2);
    m_pButtons[kButtonRename]->setEnabled(!root);
    m_pButtons[kButtonDelete]->setEnabled(!root);
    m_pButtons[kButtonClearAll]->setEnabled(m_pRootItem && m_pRootItem->childCount() > 0);
    const sTreeItem record = Record(current);
    // Only types show a path; for the root or a group the line is emptied so that no earlier path
    // stays visible.
    m_pPathEdit->setText(!record.pDirectory && record.pProduct ? record.strPath : QString());
}

// A null item means the current one, or the root if there is none. A type cannot hold a group, so
// the new group goes next to it, into its parent.
void CTileTypeManageDlg::AddGroupNode(QTreeWidgetItem* item) {
    if (!item) item = m_pTree->currentItem() ? m_pTree->currentItem() : m_pRootItem;
    if (item && item->type() >= 2) item = item->parent();
    CreateFolder(item, tr("新建型号组"), true);
}

// Undoes any change that takes the name over kNameBytes by restoring the last text that fitted. A
// length limit on the editor would count characters, not bytes.
void CTileTypeManageDlg::LimitNameLength(QLineEdit* editor) {
    if (!editor) return;
    // Shared because the lambda must update the text between calls, while its captures are const;
    // it is freed together with the connection.
    auto accepted = QSharedPointer<QString>::create(editor->text());
    QPointer<QLineEdit> guard(editor);
    connect(editor, &QLineEdit::textChanged, editor, [guard, accepted](const QString& text) {
        if (!guard) return;
        if (text.toLocal8Bit().size() <= kNameBytes) {
            *accepted = text;
            return;
        }
        const int cursor = guard->cursorPosition();
        // setText emits textChanged again and re-enters this lambda; the restored text fits, so
        // that inner call just stores it and returns.
        guard->setText(*accepted);
        // Moves the cursor back by what was refused: 4 characters pasted at position 10 into 96
        // leave the cursor at 14 with 100 characters, and 14 + 96 - 100 gives 10 again.
        guard->setCursorPosition(cursor + accepted->size() - text.size());
    });
}

// Makes the folder on disk first, then the library entry, then the tree item, so a failed mkdir
// leaves library and tree untouched. Returns false for a null item, an empty name or a parent
// without a directory.
bool CTileTypeManageDlg::CreateFolder(QTreeWidgetItem* item, const QString& name, bool edit) {
    if (!item || name.isEmpty()) return false;
    if (!Record(item).pDirectory) item = item->parent() ? item->parent() : m_pRootItem;
    const sTreeItem parent = Record(item);
    if (!parent.pDirectory) return false;
    QString candidate = name;
    // Looks for a free name by counting up: with "A" and "A(1)" present the result is "A(2)". The
    // parent path is joined without a separator, so directory paths must end in a slash.
    for (int n = 1; QFileInfo::exists(parent.strPath + candidate); ++n)
        candidate = QString("%1(%2)").arg(name).arg(n);
    const QString folder = parent.strPath + candidate;
    if (!QDir().mkdir(folder)) return false;
    // Keeps changes made by code from reaching nameChanged as if the user had renamed something.
    // OpenEditor connects it again, so without edit it stays disconnected.
    disconnect(m_pTree, &QTreeWidget::itemChanged, this, &CTileTypeManageDlg::nameChanged);
    auto* dir = new CProductDirectory;
    // The trailing slash is part of the stored path: CreateFolder and NewTypeItem append names to
    // it directly.
    dir->SetFileDirPath(folder + "/");
    parent.pDirectory->AddSubProductDirectory(dir);
    sTreeItem record;
    record.strPath = folder + "/";
    record.strName = candidate;
    record.pDirectory = dir;
    QTreeWidgetItem* child = AppendChild(item, 1, candidate, record, true);
    item->setExpanded(true);
    m_pTree->clearSelection();
    child->setSelected(true);
    m_pTree->setCurrentItem(child);
    if (edit) {
        OpenEditor(child);
        // setSelected ran ItemChange while the previous item was still current, so the buttons are
        // refreshed once more for the new group.
        RefreshButtonEnable();
    }
    return true;
}

// Starts inline renaming. The old text is saved before the editor opens, since the item's text
// changes when the edit is committed.
void CTileTypeManageDlg::OpenEditor(QTreeWidgetItem* item) {
    m_strOldName = item->text(0);
    m_pTree->editItem(item, 0);
    // editItem does not return its editor, so it is found among the dialog's line edits; the path
    // line is one of them and must be left out.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (e == m_pPathEdit) continue;
        e->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
        e->setFixedHeight(22);
        LimitNameLength(e);
    }
    // Disconnecting first keeps a single connection; otherwise every further edit would add one
    // and nameChanged would run several times for one rename.
    disconnect(m_pTree, &QTreeWidget::itemChanged, this, &CTileTypeManageDlg::nameChanged);
    connect(m_pTree, &QTreeWidget::itemChanged, this, &CTileTypeManageDlg::nameChanged);
}

void CTileTypeManageDlg::AddNode(QTreeWidgetItem* item, const QString& fileName,
                                 const QString& filePath) {
    // Tested before the call below so that no file is hashed for an item that cannot take a type.
    if (!Record(item).pDirectory) return;
    AddNode(item, fileName, filePath, CConstantData::GetMD5FromFile(filePath));
}

void CTileTypeManageDlg::AddNode(QTreeWidgetItem* item, const QString& fileName,
                                 const QString& filePath, const SMD5& md5) {
    if (QTreeWidgetItem* child = AddNodeQuietly(item, fileName, filePath, md5)) {
        m_pTree->clearSelection();
        child->setSelected(true);
    }
}

// Adds a type without touching the selection, so adding several does not move it each time. A null
// item is caught by NewTypeItem, whose record then has no directory, before item is used here.
QTreeWidgetItem* CTileTypeManageDlg::AddNodeQuietly(QTreeWidgetItem* item, const QString& fileName,
                                                    const QString& filePath, const SMD5& md5) {
    QTreeWidgetItem* child = NewTypeItem(Record(item), fileName, filePath, md5);
    if (!child) return nullptr;
    item->addChild(child);
    if (!item->isExpanded()) item->setExpanded(true);
    return child;
}

// Registers the type in the library group and returns an item that is in no tree yet; the caller
// must add it. No file is copied here: the product gets the path inside the group, while filePath
// is only read to learn whether it is a multi type.
QTreeWidgetItem* CTileTypeManageDlg::NewTypeItem(const sTreeItem& group, const QString& fileName,
                                                 const QString& filePath, const SMD5& md5) {
    CProductDirectorySet* library = Library();
    if (!group.pDirectory || !library) return nullptr;
    const QString path = group.strPath + fileName;
    auto* product = new CProduct;
    product->SetMd5(md5);
    product->SetMulti(g_pReceiverLogic && g_pReceiverLogic->IsRcvsInCabinet(filePath));
    product->SetMenuID(library->SnatchMenuID());
    product->SetParamPath(path);
    group.pDirectory->AddProduct(product);
    // Only the last suffix is cut: "a.b.c" is shown as "a.b", and a name without a dot stays
    // whole.
    const int dot = fileName.lastIndexOf('.');
    const QString name = dot < 0 ? fileName : fileName.left(dot);
    sTreeItem record;
    record.strPath = path;
    record.strName = name;
    record.pProduct = product;
    return MakeItem(2 + (product->IsMulti() ? 1 : 0), name, record, true);
}

// Compares by MD5, not by path or name, so a type counts as used if any port of any sender scanned
// holds the same checksum. Without a project nothing is in use.
bool CTileTypeManageDlg::IsProductInUse(const SMD5& md5) {
    if (!g_pProjectData) return false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        // A missing sender ends the scan, whereas a missing port is only skipped.
        if (!sender) break;
        for (int port = 0; port < sender->GetPortCount(); ++port) {
            CPort* p = sender->GetPort(port);
            if (!p) continue;
            QList<SMD5> types;
            p->m_portProject.GetTileSet()->GetProductTypeArray(&types);
            if (types.contains(md5)) return true;
        }
    }
    return false;
}

// Returns true once the dialog was shown, however it was closed; false means the item is not a
// type.
bool CTileTypeManageDlg::DoGammaAdj(QTreeWidgetItem* item) {
    const sTreeItem record = Record(item);
    if (!item || record.pDirectory || !record.pProduct) return false;
    CGammaAdjDlg dlg(record.pProduct->GetParamPath(), nullptr);
    dlg.exec();
    return true;
}

// Run this after anything that reloads the library. The current item goes back to the root, and
// item pointers taken before the call are invalid afterwards.
void CTileTypeManageDlg::UpdateTreeData() {
    ClearAllNode();
    Insert(m_pRootItem);
    RefreshButtonEnable();
}

void CTileTypeManageDlg::AddMutiRcvsCabinet() {
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (!current) return;
    const sTreeItem record = Record(current);
    // Taken as a string before the wizard runs, so nothing later depends on the directory pointer.
    // For a type it stays empty.
    const QString folder = record.pDirectory ? record.pDirectory->GetFileDirPath() : QString();
    int result = 0;
    {
        CMultiRcvCabinetSetDlg wizard(this, folder);
        result = wizard.exec();
    }
    // The wizard may have changed the library whatever its result: the tree
    // never keeps records of objects it has removed.
    if (CProductDirectorySet* library = Library()) {
        if (result == QDialog::Accepted) library->UpdateProductDir();
        library->LoadProductInfo();
    }
    UpdateTreeData();
}

void CTileTypeManageDlg::ModifyMutiRcvCabinet() {
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (!current) return;
    const sTreeItem record = Record(current);
    // Checked before the wizard opens, because the ports hold the type by its checksum and editing
    // would part them from it.
    if (record.pProduct && IsProductInUse(record.pProduct->GetMd5())) {
        CCustomMessageBox::information(this, tr("产品类型正在被使用，不能编辑。"), CMB_Ok, CMB_Ok,
                                       2147483647);
        return;
    }
    if (!record.pProduct || record.pProduct->GetParamPath().isEmpty()) return;
    int result = 0;
    QString typeName, filePath;
    {
        CMultiRcvCabinetSetDlg wizard(this, QString());
        wizard.InitProduct(record.pProduct->GetParamPath());
        result = wizard.exec();
        // Read out while the wizard still exists; both are needed after the block has destroyed
        // it.
        typeName = wizard.GetTypeName();
        filePath = wizard.GetFilePath();
    }
    CProductDirectorySet* library = Library();
    if (library) {
        if (result == QDialog::Accepted) library->UpdateProductDir();
        library->LoadProductInfo();
        if (result == QDialog::Accepted) {
            // Found again by name because the reload may have replaced the product that record
            // points to. The kind is set before UpdateTreeData so that Insert gives the item type
            // 3.
            if (CProduct* p = library->FindProductFromFileName(typeName)) {
                p->SetMulti(true);
                p->SetParamPath(filePath);
            }
        }
    }
    UpdateTreeData();
}

// The numbers are the row numbers of the button table in InitControl; the right-click menu also
// passes 5 for delete.
void CTileTypeManageDlg::ActionSlots(int action) {
    QTreeWidgetItem* current = m_pTree->currentItem();
    switch (action) {
        case 0:
            AddGroupNode(nullptr);
            break;
        case 1:
            ImportFolder();
            break;
        case 2:
            ImportSingle();
            break;
        case 3:
            AddMutiRcvsCabinet();
            break;
        case 4:
            RenameNode();
            break;
        case 5:
            // The root is tested here as well because the Delete shortcut works even when the
            // button is disabled.
            if (current && current != m_pRootItem) DoDelete(current, true, true);
            break;
        case 6:
            // Clearing all is a delete started at the root; the tree is rebuilt only if that
            // reports success, which also gives it a fresh root.
            if (DoDelete(m_pRootItem, true, true)) UpdateTreeData();
            break;
        default:
            break;
    }
}

void CTileTypeManageDlg::ItemChange() {
    RefreshButtonEnable();
}

// itemPressed comes for every mouse button, so anything but a right press is dropped here.
void CTileTypeManageDlg::ItemPressedSlot(QTreeWidgetItem* item, int) {
    if (!item || !(QGuiApplication::mouseButtons() & Qt::RightButton)) return;
    // Done before the menu opens because most handlers take no item and act on the current one.
    m_pTree->setCurrentItem(item);
    RefreshButtonEnable();
    QMenu menu(m_pTree);
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    const int type = item->type();
    // Entries that do not suit the item stay null. The test of chosen after RunMenu must stay
    // ahead of the comparisons: a dismissed menu gives null, which would otherwise equal the first
    // absent entry.
    QAction* newGroup = nullptr;
    QAction* gamma = nullptr;
    QAction* editMulti = nullptr;
    QAction* importGroup = nullptr;
    QAction* importSingle = nullptr;
    QAction* exportItem = nullptr;
    QAction* rename = nullptr;
    QAction* remove = nullptr;
    if (type < 2)
        newGroup =
            menu.addAction(QIcon(":/Layout/TileTypeManage/AddGroup/Normal.svg"), tr("新建型号组"));
    importGroup = menu.addAction(QIcon(":/Layout/TileTypeManage/ImportGroup/Normal.svg"),
                                 tr("按组导入箱体参数"));
    importGroup->setShortcut(QKeySequence("Ctrl+I"));
    importSingle = menu.addAction(QIcon(":/ToolBar/Import/Normal.svg"), tr("导入单个箱体参数"));
    importSingle->setShortcut(QKeySequence("Ctrl+A"));
    if (type >= 2) {
        menu.addSeparator();
        gamma = menu.addAction(QIcon(":/Layout/TileTypeManage/GammaAdj.svg"), tr("Gamma调整"));
    }
    if (item != m_pRootItem && IsCanDelteOrRenameFile(item)) {
        menu.addSeparator();
        rename = menu.addAction(QIcon(":/Layout/TileTypeManage/Rename/Normal.svg"), tr("重命名"));
        rename->setShortcut(QKeySequence(Qt::Key_F2));
        remove = menu.addAction(QIcon(":/Layout/TileTypeManage/Delete/Normal.svg"), tr("删除"));
        remove->setShortcut(QKeySequence(QKeySequence::Delete));
    }
    if (type == 3) {
        menu.addSeparator();
        editMulti = menu.addAction(QIcon(":/Layout/TileTypeManage/Rename/Normal.svg"),
                                   tr("一箱多卡型号编辑"));
    }
    // Types can be exported without a further test; only the root and groups are asked about
    // through IsOkToExportFolder.
    if (type >= 2 || IsOkToExportFolder(item)) {
        menu.addSeparator();
        exportItem = menu.addAction(QIcon(":/ToolBar/Export/Normal.svg"), tr("导出..."));
    }
    QAction* chosen = RunMenu(&menu, QCursor::pos());
    if (!chosen) return;
    if (chosen == newGroup)
        AddGroupNode(nullptr);
    else if (chosen == gamma)
        DoGammaAdj(item);
    else if (chosen == editMulti)
        ModifyMutiRcvCabinet();
    else if (chosen == importGroup)
        ImportFolder();
    else if (chosen == importSingle)
        ImportSingle();
    else if (chosen == exportItem)
        Export();
    else if (chosen == rename)
        RenameNode();
    else if (chosen == remove)
        ActionSlots(5);
}
