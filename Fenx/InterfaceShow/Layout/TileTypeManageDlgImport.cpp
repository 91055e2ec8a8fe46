// Import into and export out of the cabinet-type library. A file whose
// content or name is already in the target is never brought in; a copy that
// fails is named in the report and the other files are still handled.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <cerrno>
#include <memory>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "LockedSaveFile.h"
#include "SafeTemporaryFile.h"
#include "TileTypeManageDlg.h"

using namespace layout;

namespace {

void Notice(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 2147483647);
}

// Copies source over target whole or not at all: a failed copy, or a
// target the user made read-only, leaves the target as it was (a link to it
// stays a link).
bool CopyOver(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    CLockedSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[65536];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 || out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

QString WithSlash(const QString& path) {
    return path.endsWith('/') ? path : path + '/';
}

QString BaseName(const QString& fileName) {
    const int dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString Suffix(const QString& fileName) {
    const int dot = fileName.lastIndexOf('.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

// The folder as an absolute, clean path ending in a slash, the form the
// library keeps its types' paths in.
QString AbsoluteFolder(const QString& folder) {
    return WithSlash(QFileInfo(folder).absoluteFilePath());
}

// Visits a group's types depth first, each folder's own types before its
// sub-folders, until visit returns true; true when it did.
template <typename Visit>
bool WalkTypes(CProductDirectory* root, Visit visit) {
    QList<CProductDirectory*> folders{root};
    while (!folders.isEmpty()) {
        CProductDirectory* d = folders.takeFirst();
        for (CProduct* p : *d->GetProductSet()->GetproductArray())
            if (visit(p)) return true;
        for (int i = d->GetSubDirectory()->size() - 1; i >= 0; --i)
            folders.prepend(d->GetSubDirectory()->at(i));
    }
    return false;
}

QString Desktop() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// Whether replacing what lies at target would remove files of the library:
// the target is in the library's folder, or the library in the target.
bool HoldsLibrary(const QString& target) {
    const QString library = CProductDirectorySet::GetRootDir();
    return CConstantData::IsPathWithin(target, library) ||
           CConstantData::IsPathWithin(library, target);
}

// Files up to this size are read once, for the digest and for the copy.
constexpr qint64 kHeldBytes = 16 << 20;

// A parameter file read whole; held is false when it is too large or could
// not be read, and the file is then hashed and copied from the disk.
struct SReadFile {
    QByteArray bytes;
    bool held = false;
};

// A folder held open while its files are handled, so that each file is
// opened by its name alone; AT_FDCWD with full paths where it cannot be.
class CFolderHandle {
public:
    explicit CFolderHandle(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          m_path(path.endsWith('/') ? path : path + '/') {}
    ~CFolderHandle() {
        if (m_fd >= 0) ::close(m_fd);
    }
    CFolderHandle(const CFolderHandle&) = delete;
    CFolderHandle& operator=(const CFolderHandle&) = delete;
    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd >= 0 ? m_fd : AT_FDCWD; }
    QByteArray Name(const QString& fileName) const {
        return QFile::encodeName(m_fd >= 0 ? fileName : m_path + fileName);
    }

private:
    int m_fd;
    QString m_path;
};

SReadFile ReadSmallFile(const CFolderHandle& folder, const QString& fileName) {
    SReadFile r;
    const int fd = ::openat(folder.Fd(), folder.Name(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return r;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kHeldBytes) {
        // The bytes the file had when it was opened: they are hashed and
        // copied alike.
        r.bytes.resize(int(st.st_size));
        qint64 got = 0;
        while (got < st.st_size) {
            const ssize_t n = ::read(fd, r.bytes.data() + got, size_t(st.st_size - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        r.held = got == st.st_size;
    }
    ::close(fd);
    if (!r.held) r.bytes.clear();
    return r;
}

// Writes a new file, never over one that exists; a part written is removed.
bool WriteNewFile(const CFolderHandle& folder, const QString& fileName, const QByteArray& bytes) {
    const QByteArray name = folder.Name(fileName);
    const int fd =
        ::openat(folder.Fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += n;
        left -= n;
    }
    const bool ok = ::close(fd) == 0 && left == 0;
    if (!ok) ::unlinkat(folder.Fd(), name.constData(), 0);
    return ok;
}

// What QDir lists with Dirs | Files | Hidden | NoSymLinks | NoDotAndDotDot,
// in QDir::Name order, from one pass over the entries: their types come
// with the names, so no entry is looked up on its own.
FolderListing ListHeldFolder(const CFolderHandle& folder) {
    FolderListing listing;
    if (!folder.IsOpen()) return listing;
    const int fd = ::fcntl(folder.Fd(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return listing;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return listing;
    }
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(folder.Fd(), n, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        // Links, pipes, sockets and devices are left out.
        if (type != DT_DIR && type != DT_REG) continue;
        listing.append({QFile::decodeName(n), type == DT_DIR});
    }
    ::closedir(dir);
    std::sort(listing.begin(), listing.end(), [](const sFolderEntry& a, const sFolderEntry& b) {
        return a.strName.compare(b.strName) < 0;
    });
    return listing;
}

}  // namespace

FolderListing CTileTypeManageDlg::ListFolder(const QString& folder) {
    return ListHeldFolder(CFolderHandle(folder));
}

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
    return WalkTypes(r.pDirectory, [&](const CProduct* p) {
        if (!same(p)) return false;
        name = p->GetName();
        return true;
    });
}

void CTileTypeManageDlg::ImportSingle() {
    QTreeWidgetItem* target = ImportTarget();
    if (!target) return;
    const QStringList paths =
        RunOpenFiles(this, tr("导入..."), QString(), "Parameter(*.rcvp *.rcvbp)");
    if (paths.isEmpty()) return;
    const sTreeItem group = Record(target);
    QStringList sameName, sameType, failed, unreadable;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (path.isEmpty() || !CProductDirectorySet::IsProductFileSuffix(info.suffix())) continue;
        // A file the parameter reader refuses would stand in the library as
        // a type that no cabinet can use.
        int width = 0, height = 0;
        if (g_pReceiverLogic &&
            g_pReceiverLogic->GetTileSizeFromRcvParamFile(path, width, height) != 0) {
            unreadable << info.fileName();
            continue;
        }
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
    // The list separator is a text of its own.
    const QString comma = tr("、");
    if (!sameName.isEmpty()) parts << tr("同层目录下存在同名文件(%1)。").arg(sameName.join(comma));
    if (!sameType.isEmpty()) parts << tr("部分产品型号已经存在：(%1)。").arg(sameType.join(comma));
    if (!failed.isEmpty()) parts << tr("增加产品型号失败。(%1)").arg(failed.join(comma));
    if (!unreadable.isEmpty())
        parts << tr("这些文件不是可读的箱体参数文件，未导入：(%1)。").arg(unreadable.join(comma));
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

// The library's types by path and by digest, each entry the type the walk
// of IsSameTypeExist finds first, so that a folder import looks each file up
// at once instead of walking every type.
struct CTileTypeManageDlg::SImportIndex {
    struct SDigest {
        char hex[32];
        bool operator==(const SDigest& o) const { return std::memcmp(hex, o.hex, 32) == 0; }
    };
    struct SDigestHash {
        size_t operator()(const SDigest& d) const { return qHashBits(d.hex, 32); }
    };
    struct SEntry {
        int order;
        const CProduct* product;
    };
    // Only types below the folder being imported can share a file's path:
    // the others are left out of byPath.
    QString folder;
    QHash<QString, SEntry> byPath;
    std::unordered_map<SDigest, SEntry, SDigestHash> byMd5;
    int next = 0;

    static SDigest Key(const SMD5& md5) {
        SDigest d;
        std::memcpy(d.hex, md5.Md5, 32);
        return d;
    }
    void Add(const CProduct* p) {
        if (!p) return;
        const SEntry e{next++, p};
        const QString& path = p->GetParamPath();
        if (path.startsWith(folder) && !byPath.contains(path)) byPath.insert(path, e);
        const SMD5 md5 = p->GetMd5();
        if (!md5.IsEmpty()) byMd5.emplace(Key(md5), e);
    }
    bool Find(const QString& path, const SMD5& md5, QString& name) const {
        const auto byP = byPath.constFind(path);
        const auto byM = md5.IsEmpty() ? byMd5.end() : byMd5.find(Key(md5));
        const SEntry* hit = byP != byPath.constEnd() ? &byP.value() : nullptr;
        if (byM != byMd5.end() && (!hit || byM->second.order < hit->order)) hit = &byM->second;
        if (!hit) return false;
        // The name is made only for the report.
        name = hit->product->GetName();
        return true;
    }
};

bool CTileTypeManageDlg::ImportFolder(QTreeWidgetItem* item, const QString& folderPath,
                                      bool createGroup) {
    if (m_pImportIndex) return ImportFolderInto(item, folderPath, createGroup);
    SImportIndex index;
    index.folder = AbsoluteFolder(folderPath);
    if (CProductDirectory* root = Record(m_pRootItem).pDirectory) {
        // Room for the library and as many types again, so that the table
        // seldom grows while files come in.
        index.byMd5.reserve(2 * size_t(root->GetProductCount()) + 64);
        WalkTypes(root, [&](const CProduct* p) {
            index.Add(p);
            return false;
        });
    }
    m_pImportIndex = &index;
    m_pLastImported = nullptr;
    const bool done = ImportFolderInto(item, folderPath, createGroup);
    m_pImportIndex = nullptr;
    // The selection moves once, to the last type brought in.
    if (m_pLastImported) {
        m_pTree->clearSelection();
        m_pLastImported->setSelected(true);
        m_pLastImported = nullptr;
    }
    return done;
}

bool CTileTypeManageDlg::ImportFolderInto(QTreeWidgetItem* item, const QString& folderPath,
                                          bool createGroup) {
    if (!item || folderPath.isEmpty()) return false;
    const QString path = AbsoluteFolder(folderPath);
    const CFolderHandle source(path);
    // One listing serves the check and the import.
    const FolderListing listing = ListHeldFolder(source);
    if (!IsOkToImportListing(path, listing)) return false;
    // The dialog is made when the value is first shown: after 100 ms of
    // work, then at most every 100 ms, as a modal progress dialog runs the
    // event loop on each new value and the first one waits for it to come
    // up. A short import shows none.
    std::unique_ptr<CCustomProgressbar> progress;
    int copied = 0;
    QElapsedTimer shown;
    shown.start();
    const QString name = QDir(path).dirName();
    if (createGroup && !CreateFolder(item, name, false)) return true;
    QTreeWidgetItem* target = m_pTree->currentItem();
    if (target && !Record(target).pDirectory) target = target->parent();
    if (!target) target = item;
    const sTreeItem group = Record(target);
    const QString& targetPath = group.strPath;
    const CFolderHandle destination(targetPath);
    // The names of the types the group holds, as IsRepeat sees them.
    QSet<QString> names;
    for (int i = 0; i < target->childCount(); ++i) {
        const sTreeItem r = Record(target->child(i));
        if (!r.pDirectory) names.insert(r.strName);
    }
    // New items join the tree in one insertion, before a sub-group is made
    // and at the end, so the view is told once rather than per type.
    QList<QTreeWidgetItem*> pending;
    auto flush = [&] {
        if (pending.isEmpty()) return;
        target->addChildren(pending);
        pending.clear();
        if (!target->isExpanded()) target->setExpanded(true);
    };
    for (const sFolderEntry& entry : listing) {
        const QString& fileName = entry.strName;
        const QString filePath = path + fileName;
        if (entry.bFolder) {
            flush();
            ImportFolderInto(target, filePath, true);
            continue;
        }
        if (fileName.isEmpty() || !CProductDirectorySet::IsProductFileSuffix(Suffix(fileName)))
            continue;
        const QString base = BaseName(fileName);
        QString existing;
        if (names.contains(base)) {
            m_lstRepeatName << base;
            continue;
        }
        // Each file is read once, for the test, its type and the copy.
        const SReadFile read = ReadSmallFile(source, fileName);
        const SMD5 md5 = read.held ? CConstantData::GetMD5FromBytes(read.bytes)
                                   : CConstantData::GetMD5FromFile(filePath);
        if (m_pImportIndex->Find(filePath, md5, existing)) {
            m_lstRepeatType << base;
        } else if (read.held ? WriteNewFile(destination, fileName, read.bytes)
                             : QFile::copy(filePath, targetPath + fileName)) {
            if (QTreeWidgetItem* added = NewTypeItem(group, fileName, targetPath + fileName, md5)) {
                pending << added;
                m_pLastImported = added;
                m_pImportIndex->Add(Record(added).pProduct);
                names.insert(base);
            }
            copied = std::min(copied, 98) + 1;
            if (shown.elapsed() >= 100) {
                if (!progress) {
                    progress = std::make_unique<CCustomProgressbar>(this, false);
                    progress->setLabelText(tr("导入..."));
                }
                progress->SetValue(copied);
                shown.restart();
            }
        } else {
            m_lstCopyFailed << fileName;
        }
    }
    flush();
    if (progress) progress->End();
    return true;
}

bool CTileTypeManageDlg::IsOkToImportFolder(const QString& folderPath) {
    if (folderPath.isEmpty()) return false;
    const QString path = AbsoluteFolder(folderPath);
    return IsOkToImportListing(path, ListFolder(path));
}

bool CTileTypeManageDlg::IsOkToImportListing(const QString& folder, const FolderListing& listing) {
    for (const sFolderEntry& entry : listing) {
        const QString filePath = folder + entry.strName;
        if (entry.bFolder) {
            if (IsOkToImportFolder(filePath)) return true;
            continue;
        }
        if (!CProductDirectorySet::IsProductFileSuffix(Suffix(entry.strName))) continue;
        m_bNoTypeFile = false;
        QString existing;
        const bool known =
            m_pImportIndex
                ? m_pImportIndex->Find(filePath, CConstantData::GetMD5FromFile(filePath), existing)
                : IsSameTypeExist(filePath, m_pRootItem, existing);
        if (!known) {
            m_bAllTypeExist = false;
            return true;
        }
    }
    return false;
}

void CTileTypeManageDlg::ErrMessageBox() {
    QStringList parts;
    if (!m_lstRepeatName.isEmpty()) parts << tr("存在重名的类型:%1").arg(m_lstRepeatName.join(","));
    if (!m_lstRepeatType.isEmpty()) parts << tr("重复的类型:%1").arg(m_lstRepeatType.join(","));
    if (!m_lstCopyFailed.isEmpty())
        parts << tr("增加产品型号失败。(%1)").arg(m_lstCopyFailed.join(","));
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
        m_strExportRefused.clear();
        const bool done = ExportFolder(current, path);
        if (done)
            Notice(this, tr("导出成功。"));
        else if (!m_strExportRefused.isEmpty())
            Notice(this, m_strExportRefused);
        else if (m_lstCopyFailed.isEmpty())
            Notice(this, tr("导出失败。"));
        else
            Notice(this, tr("导出失败。(%1)").arg(m_lstCopyFailed.join(tr("、"))));
        return;
    }
    const bool multi = record.strPath.endsWith(".rcvbp");
    const QString extension = multi ? ".rcvbp" : ".rcvp";
    QString target = RunSaveFile(this, tr("导出..."), QFileInfo(record.strPath).completeBaseName(),
                                 multi ? "File(*.rcvbp)" : "File(*.rcvp)");
    if (target.isEmpty()) return;
    if (QFileInfo(target).suffix().isEmpty()) target += extension;
    // The type's own file, or another type the tree lists, is never
    // written over: the library would no longer match its files.
    if (QFileInfo::exists(target) && HoldsLibrary(target)) {
        Notice(this, tr("覆盖“%1”会删除型号库的文件，未导出。请选择型号库之外的位置。")
                         .arg(QDir::toNativeSeparators(target)));
        return;
    }
    if (CopyOver(record.strPath, target)) return;
    const QString readOnly = ReadOnlySaveTarget(target);
    if (readOnly.isEmpty())
        Notice(this, tr("导出失败。"));
    else
        Notice(this,
               tr("接收卡参数文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。")
                   .arg(readOnly));
}

bool CTileTypeManageDlg::ExportFolder(QTreeWidgetItem* item, const QString& path) {
    if (!item || path.isEmpty()) return false;
    if (!IsOkToExportFolder(item)) return true;
    const sTreeItem record = Record(item);
    if (record.strName.isEmpty()) return false;
    const QString target = WithSlash(path) + record.strName;
    // Refused before anything is asked or removed: a copy into the group's
    // own folder would walk into itself, and replacing a folder that is or
    // holds library folders removes the very types being exported.
    if (CConstantData::IsPathWithin(target, record.strPath)) {
        m_strExportRefused =
            tr("不能把型号组“%1”导出到它自己的文件夹中，未导出。请选择其他文件夹。")
                .arg(record.strName);
        return false;
    }
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        // A link in the target's place is what goes, not what it leads to.
        const bool hitsLibrary =
            existing.isSymLink() ? CConstantData::IsPathWithin(existing.absolutePath(),
                                                               CProductDirectorySet::GetRootDir())
                                 : HoldsLibrary(target);
        if (hitsLibrary) {
            m_strExportRefused = tr("覆盖“%1”会删除型号库的文件，未导出。请选择型号库之外的位置。")
                                     .arg(QDir::toNativeSeparators(target));
            return false;
        }
        if (CCustomMessageBox::question(this, tr("当前路径下已存在该文件夹，是否覆盖？"), CMB_YesNo,
                                        CMB_No) != CMB_Yes)
            return false;
        if (existing.isSymLink()) {
            if (!QFile::remove(target)) return false;
        } else if (existing.isDir() && !QDir(target).removeRecursively()) {
            return false;
        }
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
