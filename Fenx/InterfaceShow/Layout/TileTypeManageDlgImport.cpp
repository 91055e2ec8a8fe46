// Import into and export out of the cabinet-type library. A file whose
// content or name is already in the target is never brought in; a copy that
// fails is named in the report and the other files are still handled.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTreeWidget>

#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "LayoutGlobal.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "TileTypeManageDlg.h"

using namespace layout;

namespace {

void Notice(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 2147483647);
}

const QDir::Filters kListing =
    QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot;

QString WithSlash(const QString& path) {
    return path.endsWith('/') ? path : path + '/';
}

QString BaseName(const QString& fileName) {
    const int dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString Desktop() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

}  // namespace

QTreeWidgetItem* CTileTypeManageDlg::ImportTarget() const {
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (!current) return nullptr;
    if (Record(current).pDirectory) return current;
    return current->parent() ? current->parent() : m_pRootItem;
}

bool CTileTypeManageDlg::IsRepeat(const QString& name, QTreeWidgetItem* group) const {
    if (!group) return false;
    for (int i = 0; i < group->childCount(); ++i) {
        const sTreeItem r = Record(group->child(i));
        if (!r.pDirectory && r.strName == name) return true;
    }
    return false;
}

bool CTileTypeManageDlg::IsSameTypeExist(const QString& filePath, QTreeWidgetItem* item,
                                         QString& name) const {
    if (!item || filePath.isEmpty()) return false;
    return IsSameTypeExist(filePath, CConstantData::GetMD5FromFile(filePath), item, name);
}

bool CTileTypeManageDlg::IsSameTypeExist(const QString& filePath, const SMD5& md5,
                                         QTreeWidgetItem* item, QString& name) const {
    if (!item) return false;
    const sTreeItem r = Record(item);
    // The tree mirrors the product directory: its objects are walked, which
    // costs a comparison of digests per type.
    auto same = [&](const CProduct* p) {
        return p && (filePath == p->GetParamPath() || (!md5.IsEmpty() && p->GetMd5() == md5));
    };
    if (!r.pDirectory) {
        if (!same(r.pProduct)) return false;
        name = r.strName;
        return true;
    }
    QList<CProductDirectory*> folders{r.pDirectory};
    while (!folders.isEmpty()) {
        CProductDirectory* d = folders.takeFirst();
        for (CProduct* p : *d->GetProductSet()->GetproductArray()) {
            if (!same(p)) continue;
            name = p->GetName();
            return true;
        }
        for (int i = d->GetSubDirectory()->size() - 1; i >= 0; --i)
            folders.prepend(d->GetSubDirectory()->at(i));
    }
    return false;
}

void CTileTypeManageDlg::ImportSingle() {
    QTreeWidgetItem* target = ImportTarget();
    if (!target) return;
    const QStringList paths =
        RunOpenFiles(this, tr("导入..."), QString(), "Parameter(*.rcvp *.rcvbp)");
    if (paths.isEmpty()) return;
    const sTreeItem group = Record(target);
    QStringList sameName, sameType, failed;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (path.isEmpty() || !CProductDirectorySet::IsProductFileSuffix(info.suffix())) continue;
        const QString destination = group.strPath + info.fileName();
        const QString base = BaseName(info.fileName());
        if (IsRepeat(base, target)) {
            sameName << base;
            continue;
        }
        QString existing;
        const SMD5 md5 = CConstantData::GetMD5FromFile(path);
        if (IsSameTypeExist(path, md5, m_pRootItem, existing)) {
            sameType << existing;
            continue;
        }
        if (QFile::copy(path, destination))
            AddNode(target, info.fileName(), destination, md5);
        else
            failed << info.fileName();
    }
    m_pTree->clearSelection();
    QStringList parts;
    if (!sameName.isEmpty()) parts << tr("同层目录下存在同名文件(") + sameName.join("、") + ")。";
    if (!sameType.isEmpty()) parts << tr("部分产品型号已经存在：(") + sameType.join("、") + ")。";
    if (!failed.isEmpty()) parts << tr("增加产品型号失败。") + "(" + failed.join("、") + ")";
    if (!parts.isEmpty()) Notice(this, parts.join("\n\n"));
}

void CTileTypeManageDlg::ImportFolder() {
    QTreeWidgetItem* target = ImportTarget();
    if (!target) return;
    QString folder = RunExistingFolder(this, tr("导入..."), Desktop());
    if (folder.isEmpty()) return;
    folder = WithSlash(folder);
    m_bNoTypeFile = true;
    m_bAllTypeExist = true;
    m_lstRepeatName.clear();
    m_lstRepeatType.clear();
    m_lstCopyFailed.clear();
    const bool done = ImportFolder(target, folder, true);
    ErrMessageBox();
    m_pTree->setCurrentItem(target);
    RefreshButtonEnable();
    if (done) return;
    if (m_bNoTypeFile)
        Notice(this, tr("文件夹中不存在型号文件。"));
    else if (m_bAllTypeExist)
        Notice(this, tr("该型号组内的所有型号已经添加。"));
    else
        Notice(this, tr("导入失败。"));
}

bool CTileTypeManageDlg::ImportFolder(QTreeWidgetItem* item, const QString& folderPath,
                                      bool createGroup) {
    if (!item || folderPath.isEmpty()) return false;
    const QString path = WithSlash(folderPath);
    if (!IsOkToImportFolder(path)) return false;
    CCustomProgressbar progress(this, false);
    progress.setLabelText(tr("导入..."));
    int copied = 0;
    // The value is shown after 100 ms of work and at most every 100 ms: a
    // modal progress dialog runs the event loop on each new value, and the
    // first one waits for the dialog to come up.
    QElapsedTimer shown;
    shown.start();
    const QString name = QDir(path).dirName();
    if (createGroup && !CreateFolder(item, name, false)) {
        progress.End();
        return true;
    }
    QTreeWidgetItem* target = m_pTree->currentItem();
    if (target && !Record(target).pDirectory) target = target->parent();
    if (!target) target = item;
    const QString targetPath = Record(target).strPath;
    for (const QFileInfo& entry : QDir(path).entryInfoList(kListing, QDir::Name)) {
        if (entry.isDir()) {
            ImportFolder(target, entry.absoluteFilePath(), true);
            continue;
        }
        const QString fileName = entry.fileName();
        if (fileName.isEmpty() || !CProductDirectorySet::IsProductFileSuffix(entry.suffix()))
            continue;
        const QString base = BaseName(fileName);
        QString existing;
        if (IsRepeat(base, target)) {
            m_lstRepeatName << base;
            continue;
        }
        // Each file is hashed once, for the test and for its type.
        const SMD5 md5 = CConstantData::GetMD5FromFile(entry.absoluteFilePath());
        if (IsSameTypeExist(entry.absoluteFilePath(), md5, m_pRootItem, existing)) {
            m_lstRepeatType << base;
        } else if (QFile::copy(entry.absoluteFilePath(), targetPath + fileName)) {
            AddNode(target, fileName, targetPath + fileName, md5);
            copied = std::min(copied, 98) + 1;
            if (shown.elapsed() >= 100) {
                progress.SetValue(copied);
                shown.restart();
            }
        } else {
            m_lstCopyFailed << fileName;
        }
    }
    progress.End();
    return true;
}

bool CTileTypeManageDlg::IsOkToImportFolder(const QString& folderPath) {
    if (folderPath.isEmpty()) return false;
    const QString path = WithSlash(folderPath);
    for (const QFileInfo& entry : QDir(path).entryInfoList(kListing, QDir::Name)) {
        if (entry.isDir()) {
            if (IsOkToImportFolder(entry.absoluteFilePath())) return true;
            continue;
        }
        if (!CProductDirectorySet::IsProductFileSuffix(entry.suffix())) continue;
        m_bNoTypeFile = false;
        QString existing;
        if (!IsSameTypeExist(entry.absoluteFilePath(), m_pRootItem, existing)) {
            m_bAllTypeExist = false;
            return true;
        }
    }
    return false;
}

void CTileTypeManageDlg::ErrMessageBox() {
    QStringList parts;
    if (!m_lstRepeatName.isEmpty()) parts << tr("存在重名的类型:") + m_lstRepeatName.join(",");
    if (!m_lstRepeatType.isEmpty()) parts << tr("重复的类型:") + m_lstRepeatType.join(",");
    if (!m_lstCopyFailed.isEmpty()) parts << tr("增加产品型号失败。") + m_lstCopyFailed.join(",");
    if (!parts.isEmpty()) Notice(this, parts.join("\n"));
}

void CTileTypeManageDlg::Export() {
    QTreeWidgetItem* current = m_pTree->currentItem();
    if (!current) return;
    const sTreeItem record = Record(current);
    if (record.pDirectory) {
        QString path = RunExistingFolder(this, tr("导出..."), Desktop());
        if (path.isEmpty()) return;
        path = WithSlash(path);
        while (path.startsWith('/')) path.remove(0, 1);
        path.prepend('/');
        m_lstCopyFailed.clear();
        const bool done = ExportFolder(current, path);
        if (done)
            Notice(this, tr("导出成功。"));
        else if (m_lstCopyFailed.isEmpty())
            Notice(this, tr("导出失败。"));
        else
            Notice(this, tr("导出失败。") + "(" + m_lstCopyFailed.join("、") + ")");
        return;
    }
    const bool multi = record.strPath.endsWith(".rcvbp");
    const QString extension = multi ? ".rcvbp" : ".rcvp";
    QString target = RunSaveFile(this, tr("导出..."), QFileInfo(record.strPath).completeBaseName(),
                                 multi ? "File(*.rcvbp)" : "File(*.rcvp)");
    if (target.isEmpty()) return;
    if (QFileInfo(target).suffix().isEmpty()) target += extension;
    if (QFileInfo(target) == QFileInfo(record.strPath)) return;  // onto itself
    if (QFileInfo::exists(target)) QFile::remove(target);
    if (!QFile::copy(record.strPath, target)) Notice(this, tr("导出失败。"));
}

bool CTileTypeManageDlg::ExportFolder(QTreeWidgetItem* item, const QString& path) {
    if (!item || path.isEmpty()) return false;
    if (!IsOkToExportFolder(item)) return true;
    const sTreeItem record = Record(item);
    if (record.strName.isEmpty()) return false;
    const QString target = WithSlash(path) + record.strName;
    if (QFileInfo::exists(target)) {
        if (CCustomMessageBox::question(this, tr("当前路径下已存在该文件夹，是否覆盖？"), CMB_YesNo,
                                        CMB_No) != CMB_Yes)
            return false;
        QDir existing(target);
        if (existing.exists() && !existing.removeRecursively()) return false;
    }
    if (!QDir().mkpath(target + "/")) return false;
    bool all = true;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const sTreeItem c = Record(child);
        if (c.pDirectory) {
            all = ExportFolder(child, target + "/") && all;
            continue;
        }
        const QString fileName = QFileInfo(c.strPath).fileName();
        if (!QFile::copy(c.strPath, target + "/" + fileName)) {
            m_lstCopyFailed << fileName;
            all = false;
        }
    }
    return all;
}

bool CTileTypeManageDlg::IsOkToExportFolder(QTreeWidgetItem* item) {
    if (!item) return false;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (!Record(child).pDirectory || IsOkToExportFolder(child)) return true;
    }
    return false;
}
