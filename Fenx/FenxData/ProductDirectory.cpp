#include "ProductDirectory.h"

#include <QFileInfo>

CProductDirectory::~CProductDirectory() {
    DeleteAll();
}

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

bool CProductDirectory::AddSubProductDirectory(CProductDirectory* dir) {
    if (!dir) return false;
    m_subDirectory.append(dir);
    return true;
}

bool CProductDirectory::AddProduct(CProduct* product) {
    return m_productSet.AddProduct(product);
}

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
    if (CProduct* p = m_productSet.FindProductFromGuid(md5)) return p;
    for (const CProductDirectory* sub : m_subDirectory)
        if (CProduct* p = sub->FindProductFromGuid(md5)) return p;
    return nullptr;
}

CProduct* CProductDirectory::FindeProductFromMenuID(uint32_t id) const {
    if (CProduct* p = m_productSet.FindProductFromMenuID(id)) return p;
    for (const CProductDirectory* sub : m_subDirectory)
        if (CProduct* p = sub->FindeProductFromMenuID(id)) return p;
    return nullptr;
}

CProduct* CProductDirectory::FindProductByFileName(const QString& name) const {
    if (CProduct* p = m_productSet.FindProductByFileName(name)) return p;
    for (const CProductDirectory* sub : m_subDirectory)
        if (CProduct* p = sub->FindProductByFileName(name)) return p;
    return nullptr;
}

bool CProductDirectory::GetProductAbsolutePath(const SMD5& md5, QString& path) const {
    if (m_productSet.GetProductAbsolutePath(md5, path)) return true;
    for (const CProductDirectory* sub : m_subDirectory)
        if (sub->GetProductAbsolutePath(md5, path)) return true;
    return false;
}

void CProductDirectory::CopyOtherProductDirectory(const CProductDirectory* other) {
    if (!other || other == this) return;
    DeleteAll();
    m_filePath = other->m_filePath;
    m_bExpand = other->m_bExpand;
    m_productSet.CopyOtherProducts(&other->m_productSet);
    for (const CProductDirectory* sub : other->m_subDirectory) {
        auto* copy = new CProductDirectory;
        copy->CopyOtherProductDirectory(sub);
        m_subDirectory.append(copy);
    }
}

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
