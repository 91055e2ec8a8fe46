/*
 * Manages a tree of folders, each holding its own products and owning its sub-folders. Lookups
 * share FirstAnswer and run depth first, so a product in a folder takes precedence over one
 * further down. Deletion follows the digest to the folder that holds it, and copying rebuilds the
 * whole tree instead of sharing nodes.
 */
#include "ProductDirectory.h"

#include <QFileInfo>

namespace {
// Asks the directory's own products first, then each subdirectory in
// order; the first answer that is not empty (null, false) wins.
template <class AskSet, class AskSub>
auto FirstAnswer(const CProductSet& own, const CProductDirectoryArray& subs, AskSet askSet,
                 AskSub askSub) -> decltype(askSet(own)) {
    // The answer is tested as a condition, which lets one template serve both pointers and bool
    // results.
    if (auto found = askSet(own)) return found;
    for (const CProductDirectory* sub : subs)
        if (auto found = askSub(*sub)) return found;
    return {};
}
}  // namespace

CProductDirectory::~CProductDirectory() {
    DeleteAll();
}

// Gives the last folder name with or without a trailing slash. For "/a/LED/" QFileInfo returns an
// empty name; the slash before the last one is at index 2, so three characters from index 3 are
// taken: "LED".
QString CProductDirectory::GetFileDirName() const {
    if (m_filePath.isEmpty()) return QString();
    QString name = QFileInfo(m_filePath).fileName();
    if (name.isEmpty() && m_filePath.endsWith('/')) {
        const int before = m_filePath.lastIndexOf('/', m_filePath.size() - 2);
        name = m_filePath.mid(before + 1, m_filePath.size() - before - 2);
    }
    const int slash = name.indexOf('/');
    if (slash >= 0) name = name.left(slash);
    return name;
}

// The folder is owned from here on and deleted together with this one, so it must come from new
// and be added only once.
bool CProductDirectory::AddSubProductDirectory(CProductDirectory* dir) {
    if (!dir) return false;
    m_subDirectory.append(dir);
    return true;
}

bool CProductDirectory::AddProduct(CProduct* product) {
    return m_productSet.AddProduct(product);
}

// Looks at direct sub-folders only and frees the one found, along with its whole branch.
bool CProductDirectory::DeleteSubDir(CProductDirectory* dir) {
    for (int i = m_subDirectory.size() - 1; i >= 0; --i) {
        if (m_subDirectory.at(i) == dir) {
            delete m_subDirectory.takeAt(i);
            return true;
        }
    }
    return false;
}

void CProductDirectory::DeleteProduct(CProduct* product) {
    if (!product) return;
    DeleteProductWithMd5(product, product->GetMd5());
}

// The digest is taken once: after the product is freed, the walk through the
// remaining sub-folders must not read it again.
bool CProductDirectory::DeleteProductWithMd5(CProduct* product, const SMD5& md5) {
    // The first folder that knows the digest settles the matter: its set decides whether this very
    // product is removed, and its sub-folders are no longer asked.
    if (m_productSet.FindProductFromGuid(md5)) return m_productSet.DeleteProduct(product);
    for (CProductDirectory* sub : m_subDirectory)
        if (sub->FindProductFromGuid(md5) && sub->DeleteProductWithMd5(product, md5)) return true;
    return false;
}

void CProductDirectory::DeleteAll() {
    m_productSet.DeleteAll();
    qDeleteAll(m_subDirectory);
    m_subDirectory.clear();
}

uint32_t CProductDirectory::GetProductCount() const {
    uint32_t count = m_productSet.GetProductCount();
    for (const CProductDirectory* sub : m_subDirectory) count += sub->GetProductCount();
    return count;
}

CProduct* CProductDirectory::FindProductFromGuid(const SMD5& md5) const {
    const auto ask = [&](const auto& place) { return place.FindProductFromGuid(md5); };
    return FirstAnswer(m_productSet, m_subDirectory, ask, ask);
}

// Two lambdas are needed because the set and the directory spell this lookup differently.
CProduct* CProductDirectory::FindeProductFromMenuID(uint32_t id) const {
    return FirstAnswer(
        m_productSet, m_subDirectory,
        [&](const CProductSet& set) { return set.FindProductFromMenuID(id); },
        [&](const CProductDirectory& sub) { return sub.FindeProductFromMenuID(id); });
}

CProduct* CProductDirectory::FindProductByFileName(const QString& name) const {
    const auto ask = [&](const auto& place) { return place.FindProductByFileName(name); };
    return FirstAnswer(m_productSet, m_subDirectory, ask, ask);
}

bool CProductDirectory::GetProductAbsolutePath(const SMD5& md5, QString& path) const {
    const auto ask = [&](const auto& place) { return place.GetProductAbsolutePath(md5, path); };
    return FirstAnswer(m_productSet, m_subDirectory, ask, ask);
}

void CProductDirectory::CopyOtherProductDirectory(const CProductDirectory* other) {
    // Without the test for itself, DeleteAll would destroy the source before it is copied.
    if (!other || other == this) return;
    DeleteAll();
    m_filePath = other->m_filePath;
    m_bExpand = other->m_bExpand;
    m_productSet.CopyOtherProducts(&other->m_productSet);
    for (const CProductDirectory* sub : other->m_subDirectory) {
        auto* copy = new CProductDirectory;
        // Each sub-folder is copied into a fresh node by the same method, so later changes to one
        // tree do not reach the other.
        copy->CopyOtherProductDirectory(sub);
        m_subDirectory.append(copy);
    }
}

// Carries the flags over to sub-folders whose stored paths are equal, level by level. The flag of
// the starting folder itself is not touched, and folders without a counterpart keep theirs.
void CProductDirectory::CopyExpandFlag(const CProductDirectory* other) {
    if (!other) return;
    for (CProductDirectory* mine : m_subDirectory) {
        for (const CProductDirectory* theirs : other->m_subDirectory) {
            if (mine->m_filePath == theirs->m_filePath) {
                mine->m_bExpand = theirs->m_bExpand;
                mine->CopyExpandFlag(theirs);
            }
        }
    }
}
