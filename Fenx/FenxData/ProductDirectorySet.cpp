/*
 * Keeps the product library in step with a folder tree on disk. Construction first merges a
 * waiting update folder into the root and then scans the result, so the scan sees the files in
 * their final place. Each scan rebuilds the tree from nothing, numbers the products for the menu
 * and removes duplicate files, while the expand flags are rescued through a temporary copy. The
 * lookups work on the tree in memory, and GetProductTypePixelSizeFromGuid triggers a scan itself
 * if that tree holds no products.
 */
#include "ProductDirectorySet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <QStandardPaths>

#include "ConstantData.h"

namespace {

constexpr uint32_t kFirstMenuID = 0x2000;
constexpr int kMaxListedProducts = 999999;

// Links are left out, so the recursive walks cannot be led in circles. Hidden files are included,
// so a folder that holds nothing else does not pass for empty.
const QDir::Filters kListing =
    QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;

QString WithSlash(const QString& path) {
    return path.endsWith('/') ? path : path + '/';
}

}  // namespace

CProductDirectorySet::CProductDirectorySet() {
    UpdateProductDir();
    LoadProductInfo();
    m_idRepeatedPath.clear();
}

CProductDirectorySet::~CProductDirectorySet() = default;

bool CProductDirectorySet::IsProductFileSuffix(const QString& suffix) {
    return suffix == "rcvp" || suffix == "rcvbp";
}

QString CProductDirectorySet::GetRootDir() {
    const QString root =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Fenx/LedConfig/";
    if (!QDir(root).exists()) QDir().mkpath(root);
    return root;
}

// Merges the update folder into the root: it removes the files named by the old list, moves the
// new ones across with their sub-folders and clears away what is left empty. Without an update
// folder nothing happens.
void CProductDirectorySet::UpdateProductDir() {
    const QString root = GetRootDir();
    // The closing slash is cut off before the suffix is added: ".../LedConfig/" becomes
    // ".../LedConfig2/", a sibling of the root.
    const QString incoming = root.left(root.size() - 1) + "2/";
    if (!QDir(incoming).exists()) return;
    if (!QDir(root).exists()) QDir().mkpath(root);

    // Types that came with the previous installation are replaced by the new one.
    QList<SMD5> listed;
    const QString listPath = root + "ProductList.ini";
    if (QFileInfo::exists(listPath)) {
        QSettings list(listPath, QSettings::IniFormat);
        // Entries are numbered from 1 without gaps; the first missing one ends the list.
        for (int n = 1; n <= kMaxListedProducts; ++n) {
            const QString value =
                list.value(QString("ProductListInfo/%1").arg(QString("Product%1").arg(n)))
                    .toString();
            if (value.isEmpty() || value == "NoFile") break;
            SMD5 md5;
            md5.FromString(value);
            if (!listed.contains(md5)) listed.append(md5);
        }
    }
    QStringList rootFiles;
    GetFileInDir(root, rootFiles);
    for (const QString& file : rootFiles) {
        const QFileInfo info(file);
        if (!info.exists() || !IsProductFileSuffix(info.suffix())) continue;
        const SMD5 md5 = CConstantData::GetMD5FromFile(file);
        if (md5.IsEmpty()) continue;  // unreadable: never deleted
        // Files are matched by content, not by name, so a listed type is also removed after being
        // renamed, while a file whose content was changed stays.
        if (listed.contains(md5)) QFile::remove(file);
    }
    QFile::remove(listPath);
    DeleteEmptySubDir(root);

    QStringList incomingFiles;
    GetFileInDir(incoming, incomingFiles);
    for (const QString& file : incomingFiles) {
        const QFileInfo info(file);
        if (!info.exists()) continue;
        QString relative = file;
        relative.remove(incoming);
        const QString target = root + relative;
        // QFile::rename does not overwrite, so an existing target has to go first. If it cannot be
        // removed, it stays and the incoming file is dropped.
        if (QFileInfo::exists(target) && !QFile::remove(target)) {
            QFile::remove(file);
            continue;
        }
        QString folderPart = relative;
        folderPart.remove(info.fileName());
        // "A/B/" splits into "A", "B" and an empty last part, which is removed below. A file
        // directly in the update folder gives a single empty part and is moved without creating
        // folders.
        QStringList parts = folderPart.split('/');
        if (parts.size() < 2) {
            QFile::rename(file, target);
            continue;
        }
        parts.removeLast();
        if (parts.first().isEmpty()) continue;
        QString folder = root;
        // QDir::mkdir does not create missing parents, so the path is built one level at a time.
        for (const QString& part : parts) {
            folder += part;
            if (!QDir(folder).exists()) QDir().mkdir(folder);
            folder += '/';
        }
        QFile::rename(file, target);
    }
    DeleteEmptySubDir(incoming);
    // QDir::rmdir removes empty folders only, so if any file could not be moved the update folder
    // stays and is taken up again at the next construction.
    QDir().rmdir(incoming);
}

// Frees every product and folder of the previous scan, so pointers obtained earlier must not be
// used after this call. Menu ids are handed out afresh and may differ if files were added or
// removed.
uint32_t CProductDirectorySet::LoadProductInfo() {
    CProductDirectory kept;
    kept.CopyOtherProductDirectory(&m_productGroup);
    m_productGroup.DeleteAll();
    m_idRepeatedPath.clear();
    m_MenuUseStartID = kFirstMenuID;
    const QString root = GetRootDir();
    const uint32_t count = LoadProductInfoFolderEx(root, &m_productGroup, m_MenuUseStartID);
    m_productGroup.SetFileDirPath(root);
    // Flags are matched by path, so this has to wait until the new folders have been read and
    // given their final paths.
    m_productGroup.CopyExpandFlag(&kept);
    return count;
}

// Reads one folder and everything below it in name order and returns the number of products added.
// The order matters: it determines the menu ids and which of two equal files is kept. nextMenuID
// is passed by reference, so numbering continues across folders: 0x2000, 0x2001 and so on.
uint32_t CProductDirectorySet::LoadProductInfoFolderEx(QString folder, CProductDirectory* dir,
                                                       uint32_t& nextMenuID) {
    if (!dir || folder.isEmpty()) return 0;
    folder = WithSlash(folder);
    uint32_t count = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(kListing, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isDir()) {
            auto* sub = new CProductDirectory;
            sub->SetFileDirPath(path.isEmpty() ? GetRootDir() : path);
            count += LoadProductInfoFolderEx(path, sub, nextMenuID);
            // The stored path ends in a slash, like that of the root; CopyExpandFlag compares
            // these paths as text.
            sub->SetFileDirPath(path + '/');
            dir->AddSubProductDirectory(sub);
        } else if (!path.isEmpty() && !entry.fileName().isEmpty() &&
                   IsProductFileSuffix(entry.suffix())) {
            const SMD5 md5 = CConstantData::GetMD5FromFile(path);
            // An unreadable file is never taken for a duplicate. The folders
            // already scanned hold the same bytes: this copy goes.
            if (!md5.IsEmpty() && IsSameProductExsit(md5, &m_productGroup)) {
                QFile::remove(path);
                continue;
            }
            // A file with an empty digest skips the duplicate test and is still listed with a menu
            // id.
            auto* product = new CProduct;
            product->SetMd5(md5);
            product->SetParamPath(path);
            product->SetMenuID(nextMenuID++);
            dir->AddProduct(product);
            ++count;
        }
    }
    return count;
}

// Adds to the list without clearing it, since the recursion shares it. False means that the
// starting folder does not exist; a failure further down is not reported.
bool CProductDirectorySet::GetFileInDir(const QString& folder, QStringList& files) {
    if (!QDir(folder).exists()) return false;
    const QFileInfoList entries = QDir(folder).entryInfoList(kListing, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isDir())
            GetFileInDir(path + '/', files);
        else if (!path.isEmpty())
            files.append(path);
    }
    return true;
}

// Cleans from the bottom up and returns how many entries remain directly in the folder, which
// itself is left to the caller. If A holds only an empty B, B reports 0 and is removed, so A
// reports 0 and can be removed too.
int CProductDirectorySet::DeleteEmptySubDir(const QString& folder) {
    if (!QDir(folder).exists()) return 0;
    int remaining = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(kListing, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            const QString sub = entry.absoluteFilePath() + '/';
            if (DeleteEmptySubDir(sub) == 0)
                QDir().rmdir(sub);
            else
                ++remaining;
        } else {
            ++remaining;
        }
    }
    return remaining;
}

bool CProductDirectorySet::IsSameProductExsit(const SMD5& md5, const CProductDirectory* dir) const {
    return dir && dir->FindProductFromGuid(md5) != nullptr;
}

CProduct* CProductDirectorySet::FindProductFromGuid(const SMD5& md5) const {
    return m_productGroup.FindProductFromGuid(md5);
}

CProduct* CProductDirectorySet::FindeProductFromMenuID(uint32_t id) const {
    return m_productGroup.FindeProductFromMenuID(id);
}

CProduct* CProductDirectorySet::FindProductFromFileName(const QString& name) const {
    return m_productGroup.FindProductByFileName(name);
}

// An unknown digest leaves name as it was.
bool CProductDirectorySet::GetProductTypeNameFromGuid(const SMD5& md5, QString& name) const {
    const CProduct* p = FindProductFromGuid(md5);
    if (!p) return false;
    name = p->GetName();
    return true;
}

QSize CProductDirectorySet::GetProductTypePixelSizeFromGuid(const SMD5& md5) {
    if (m_productGroup.GetProductCount() == 0) LoadProductInfo();
    const CProduct* p = m_productGroup.GetProductCount() == 0 ? nullptr : FindProductFromGuid(md5);
    if (!p) return QSize(1024, 1024);
    return QSize(p->GetPixelWidth(), p->GetPixelHeight());
}

bool CProductDirectorySet::GetProductAbsolutePath(const SMD5& md5, QString& path) const {
    // The old content of path is lost even if the search fails.
    path = GetRootDir();
    return m_productGroup.GetProductAbsolutePath(md5, path);
}

// Searches the first level below the root only and returns the first match; index is written only
// on success.
CProductDirectory* CProductDirectorySet::FindProductDirectoryByName(const QString& name,
                                                                    int* index) {
    const CProductDirectoryArray* subs = m_productGroup.GetSubDirectory();
    for (int i = 0; i < subs->size(); ++i) {
        if (subs->at(i)->GetFileDirName() == name) {
            if (index) *index = i;
            return subs->at(i);
        }
    }
    return nullptr;
}

CProduct* CProductDirectorySet::GetThisFirstProduct(CProductDirectory* dir) {
    return GetTraverFirstProduct(dir);
}

// Depth first: the folder's own products come before those of its sub-folders, and a folder
// without any is passed over.
CProduct* CProductDirectorySet::GetTraverFirstProduct(CProductDirectory* dir) {
    if (!dir) return nullptr;
    CProductArray* own = dir->GetProductSet()->GetproductArray();
    if (!own->isEmpty()) return own->first();
    for (CProductDirectory* sub : *dir->GetSubDirectory())
        if (CProduct* p = GetTraverFirstProduct(sub)) return p;
    return nullptr;
}

// A null dir means the whole library and starts a new list. The recursive calls pass a real
// folder, so they append; a caller that names a folder has to clear the list itself. Names keep
// their suffix, unlike those from GetName.
void CProductDirectorySet::GetAllProductName(QStringList& names, CProductDirectory* dir) {
    if (!dir) {
        names.clear();
        dir = &m_productGroup;
    }
    for (CProduct* p : *dir->GetProductSet()->GetproductArray())
        names.append(QFileInfo(p->GetParamPath()).fileName());
    for (CProductDirectory* sub : *dir->GetSubDirectory()) GetAllProductName(names, sub);
}
