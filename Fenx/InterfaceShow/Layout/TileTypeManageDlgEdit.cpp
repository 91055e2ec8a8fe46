// Rename and delete of the cabinet-type library: on disk and in the product
// directory at once; a type the open project uses is neither renamed nor
// deleted.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

#include "CustomMessageBox.h"
#include "LayoutGlobal.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "RuntimeData.h"
#include "TileTypeManageDlg.h"

using namespace layout;

namespace {

void Notice(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 2147483647);
}

// Anything other than an explicit Yes counts as a refusal, and No is the preselected button.
bool Ask(QWidget* parent, const QString& text) {
    return CCustomMessageBox::question(parent, text, CMB_YesNo, CMB_No) == CMB_Yes;
}

// The folder that holds a group's folder: its path without the trailing "/"
// and the last component.
QString ParentFolder(const QString& groupPath) {
    // The trailing slash goes first, or the last slash found would be the group's own: "/lib/A/"
    // becomes "/lib/A", whose last slash at index 4 leaves "/lib".
    QString p = groupPath;
    if (p.endsWith('/')) p.chop(1);
    return p.left(p.lastIndexOf('/'));
}

}  // namespace

// A type qualifies when it has a product; a group qualifies when everything below it does, so an
// empty group passes. Whether a type is in use is not tested here.
bool CTileTypeManageDlg::IsCanDelteOrRenameFile(QTreeWidgetItem* item) {
    if (!item) return true;
    const sTreeItem record = Record(item);
    if (!record.pDirectory) return record.pProduct != nullptr;
    for (int i = 0; i < item->childCount(); ++i)
        if (!IsCanDelteOrRenameFile(item->child(i))) return false;
    return true;
}

void CTileTypeManageDlg::RenameNode() {
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (!current || current == m_pRootItem) return;
    const sTreeItem record = Record(current);
    // Use is looked up by the parameter file's digest, not by its name or path.
    if (!record.pDirectory && record.pProduct && IsProductInUse(record.pProduct->GetMd5())) {
        Notice(this, tr("该产品类型正在被使用。"));
        return;
    }
    if (!IsCanDelteOrRenameFile(current)) return;
    OpenEditor(current);
}

void CTileTypeManageDlg::nameChanged(QTreeWidgetItem* item) {
    // The slot cuts its own connection first, because the setText and setData calls below emit
    // itemChanged again and would re-enter it. A later edit reaches this slot only after the
    // signal has been connected anew.
    disconnect(m_pTree, &QTreeWidget::itemChanged, this, &CTileTypeManageDlg::nameChanged);
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (!current || !item) return;
    const QString name = current->text(0);
    static const QString kForbidden = "\\/:*?\"<>|";
    bool forbidden = name.isEmpty();
    for (QChar c : name) forbidden = forbidden || kForbidden.contains(c);
    if (forbidden) {
        current->setText(0, m_strOldName);
        return;
    }
    // An unchanged name must leave here: for a group, the disk test in IsOkRename would find the
    // group's own folder and report a clash.
    if (name == m_strOldName) return;
    sTreeItem record = Record(item);
    const bool group = record.pDirectory != nullptr;
    if (!IsOkRename(item, name)) {
        Notice(this, group ? tr("同名文件夹存在。") : tr("同名文件存在。"));
        current->setText(0, m_strOldName);
        return;
    }
    // A name the file system refuses is said so, and the old one comes back.
    auto refused = [&] {
        Notice(this, tr("重命名失败。"));
        current->setText(0, m_strOldName);
    };
    if (group) {
        // The folder moves on disk first. The records and the product directory follow only after
        // that succeeded, so a refused rename leaves them on the old path.
        const QString target = ParentFolder(record.strPath) + "/" + name;
        if (!QFileInfo::exists(target) && QFile::rename(record.strPath, target))
            DoRenameFiles(item, target, record.strPath);
        else
            refused();
        return;
    }
    // The tree text carries no extension, so it is taken from the old path: "/lib/A/P1.rcvp"
    // renamed to "P2" gives the file name "P2.rcvp".
    const int dot = record.strPath.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : record.strPath.mid(dot);
    const QString fileName = name + extension;
    QStringList names;
    // A type's file name is also checked against the names the whole library reports, not just its
    // siblings. Without runtime data the list stays empty and this check passes.
    if (CProductDirectorySet* library =
            g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr)
        library->GetAllProductName(names, nullptr);
    if (names.contains(fileName)) {
        Notice(this, tr("同名文件存在。"));
        current->setText(0, m_strOldName);
        return;
    }
    const QString target = QFileInfo(record.strPath).absolutePath() + "/" + fileName;
    // QFile::rename does not overwrite an existing file but returns false, so a file already at
    // the target ends in the refusal too.
    if (!QFile::rename(record.strPath, target)) {
        refused();
        return;
    }
    if (record.pProduct) record.pProduct->SetParamPath(target);
    record.strPath = target;
    record.strName = name;
    disconnect(m_pTree, &QTreeWidget::itemChanged, this, &CTileTypeManageDlg::nameChanged);
    // Record returns a copy, so the changed path and name take effect only once they are stored
    // back in the item.
    item->setData(0, kRecordRole, QVariant::fromValue(record));
    RefreshButtonEnable();
}

// Siblings clash only with their own kind in the loop: a group is compared with groups, a type
// with types. An item without a parent is refused.
bool CTileTypeManageDlg::IsOkRename(QTreeWidgetItem* item, const QString& name) {
    if (!item || !item->parent()) return false;
    const sTreeItem record = Record(item);
    const bool group = record.pDirectory != nullptr;
    QTreeWidgetItem* parent = item->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* sibling = parent->child(i);
        if (sibling == item) continue;
        const sTreeItem other = Record(sibling);
        if (group && other.pDirectory && other.pDirectory->GetFileDirName() == name) return false;
        if (!group && !other.pDirectory && other.pProduct && other.pProduct->GetName() == name)
            return false;
    }
    const QString folder =
        group ? ParentFolder(record.strPath) : QFileInfo(record.strPath).absolutePath();
    // The disk is asked as well, since a folder can exist there without an item in the tree.
    return !QFile::exists(folder + "/" + name);
}

// Touches no file: it brings the group's directory object, the item records and the products'
// paths into line with a folder already moved, going down through the sub-groups. oldPath needs
// its trailing slash, because the new prefix always ends in one and the slash would otherwise be
// doubled.
bool CTileTypeManageDlg::DoRenameFiles(QTreeWidgetItem* item, const QString& newPath,
                                       const QString& oldPath) {
    if (!item || newPath.isEmpty()) return false;
    sTreeItem record = Record(item);
    if (!record.pDirectory) return false;
    QString path = newPath;
    if (path.endsWith('/')) path.chop(1);
    const QString folder = path + "/";
    record.strPath = folder;
    record.strName = path.mid(path.lastIndexOf('/') + 1);
    record.pDirectory->SetFileDirPath(folder);
    item->setData(0, kRecordRole, QVariant::fromValue(record));
    item->setText(0, record.strName);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        sTreeItem c = Record(child);
        // With oldPath "/lib/A/" and folder "/lib/B/", "/lib/A/P1.rcvp" becomes "/lib/B/P1.rcvp".
        // A sub-group "/lib/A/S/" becomes "/lib/B/S/" and then serves as the prefix for its own
        // children.
        const QString childPath = QString(c.strPath).replace(oldPath, folder);
        if (c.pDirectory) {
            if (!DoRenameFiles(child, childPath, c.strPath)) return false;
            continue;
        }
        if (c.pProduct) c.pProduct->SetParamPath(childPath);
        c.strPath = childPath;
        child->setData(0, kRecordRole, QVariant::fromValue(c));
    }
    return true;
}

bool CTileTypeManageDlg::DoDelete(QTreeWidgetItem* item, bool ask, bool checkUse) {
    if (!item) return false;
    // The record is copied before the deletion, because Delete may free the item and the messages
    // below still need to know its kind.
    const sTreeItem record = Record(item);
    QStringList inUse;
    bool cancelled = false;
    const bool done = Delete(item, cancelled, ask, &inUse, checkUse);
    if (!cancelled) {
        if (!record.pDirectory) {
            if (!inUse.isEmpty())
                Notice(this, tr("此产品类型正在被使用，不能删除。"));
            else if (!done)
                Notice(this, tr("删除失败。"));
        } else if (!inUse.isEmpty()) {
            // Delete can return true for a group and still have kept types in it, so the list of
            // used names is looked at before the result.
            Notice(this, tr("产品类型(%1)正在被使用，不能删除。").arg(inUse.join(tr("、"))));
        } else if (!done) {
            Notice(this, tr("删除失败。"));
        }
    }
    RefreshButtonEnable();
    return done;
}

// Works in two ways on a group: removed in one go when nothing below is in use, otherwise emptied
// child by child, keeping what is used. The item pointer is dangling after a type or a whole group
// was deleted.
bool CTileTypeManageDlg::Delete(QTreeWidgetItem* item, bool& cancelled, bool ask,
                                QStringList* inUse, bool checkUse) {
    if (!item || (item == m_pRootItem && item->childCount() == 0)) return false;
    const sTreeItem record = Record(item);
    if (record.pDirectory) {
        const bool whole = IsOkToDeleteFolder(item);
        CProductDirectory* dir = record.pDirectory;
        // A group without types or sub-groups is deleted without a question.
        const bool holds =
            dir->GetProductSet()->GetProductCount() > 0 || !dir->GetSubDirectory()->isEmpty();
        if (ask && holds) {
            const QString question = item == m_pRootItem
                                         ? tr("确定删除所有型号？")
                                         : tr("确定删除型号组(%1)？").arg(record.strName);
            if (!Ask(this, question)) {
                cancelled = true;
                return false;
            }
        }
        if (whole && item != m_pRootItem) {
            // An empty path would make QDir stand for the working directory, and the recursive
            // removal would then empty that.
            if (record.strPath.isEmpty()) return false;
            QDir folder(record.strPath);
            // A folder already gone from the disk counts as removed. A failed removal returns
            // before the directory entry and the tree item are dropped.
            if (folder.exists() && !folder.removeRecursively()) return false;
            if (QTreeWidgetItem* parent = item->parent()) {
                if (CProductDirectory* parentDir = Record(parent).pDirectory)
                    parentDir->DeleteSubDir(dir);
            }
            delete item;
            return true;
        }
        // Runs backwards because deleting a child shifts the ones after it. The children are not
        // asked about again, but their use is always checked, and the root itself stays.
        for (int i = item->childCount() - 1; i >= 0; --i)
            Delete(item->child(i), cancelled, false, inUse, true);
        return true;
    }
    if (checkUse && !IsOkToDeleteFile(item, inUse)) return false;
    if (ask && !Ask(this, tr("确定删除型号(%1)？").arg(record.strName))) {
        cancelled = true;
        return false;
    }
    // With checkUse false the file stays on disk, and just the product entry and the tree item go.
    if (checkUse && QFileInfo::exists(record.strPath)) {
        // Only the owner's write right is added, and taken back when the
        // removal fails.
        QFile file(record.strPath);
        // The "user" flags tell the caller's access, not the file's mode.
        const QFileDevice::Permissions before =
            file.permissions() &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        // A file of mode 0444 is thus set to 0644 for the removal and put back to 0444 if that
        // fails.
        file.setPermissions(before | QFileDevice::WriteOwner);
        if (!file.remove()) {
            file.setPermissions(before);
            return false;
        }
    }
    if (QTreeWidgetItem* parent = item->parent()) {
        if (CProductDirectory* parentDir = Record(parent).pDirectory)
            parentDir->DeleteProduct(record.pProduct);
    }
    // Deleting the item also takes it out of its tree, so the parent had to be looked up
    // beforehand.
    delete item;
    return true;
}

// A type without a product is refused but not listed as in use. Passing null for inUse makes this
// a silent test, and a name is listed once even if several types share it.
bool CTileTypeManageDlg::IsOkToDeleteFile(QTreeWidgetItem* item, QStringList* inUse) {
    if (!item) return false;
    const sTreeItem record = Record(item);
    if (!record.pProduct) return false;
    if (!IsProductInUse(record.pProduct->GetMd5())) return true;
    if (inUse && !inUse->contains(record.strName)) inUse->append(record.strName);
    return false;
}

// One used type at any depth makes the whole group undeletable in one go; an empty group passes.
bool CTileTypeManageDlg::IsOkToDeleteFolder(QTreeWidgetItem* item) {
    if (!item) return false;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const bool ok =
            Record(child).pDirectory ? IsOkToDeleteFolder(child) : IsOkToDeleteFile(child, nullptr);
        if (!ok) return false;
    }
    return true;
}

void CTileTypeManageDlg::DeleteNode() {
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (current && current != m_pRootItem) DoDelete(current, true, true);
}
