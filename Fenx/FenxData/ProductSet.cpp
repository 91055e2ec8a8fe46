/*
 * Manages a list of heap-allocated cabinet types that the set deletes itself. Lookups walk the
 * list in order and return the first match, or null when there is none.
 */
#include "ProductSet.h"

CProductSet::~CProductSet() {
    DeleteAll();
}

// Takes ownership without looking for duplicates; the same pointer must not be added twice, since
// DeleteAll deletes every entry.
bool CProductSet::AddProduct(CProduct* product) {
    if (!product) return false;
    m_products.append(product);
    return true;
}

bool CProductSet::DeleteProduct(CProduct* product) {
    if (!product) return false;
    const int at = m_products.indexOf(product);
    if (at < 0) return false;
    delete m_products.takeAt(at);
    return true;
}

void CProductSet::DeleteAll() {
    qDeleteAll(m_products);
    m_products.clear();
}

CProduct* CProductSet::FindProductFromGuid(const SMD5& md5) const {
    for (CProduct* p : m_products)
        if (p->GetMd5() == md5) return p;
    return nullptr;
}

CProduct* CProductSet::FindProductFromMenuID(uint32_t id) const {
    for (CProduct* p : m_products)
        if (p->GetMenuID() == id) return p;
    return nullptr;
}

CProduct* CProductSet::FindProductByFileName(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    for (CProduct* p : m_products)
        if (p->GetName() == name) return p;
    return nullptr;
}

// Leaves `path` untouched when no product has the digest.
bool CProductSet::GetProductAbsolutePath(const SMD5& md5, QString& path) const {
    const CProduct* p = FindProductFromGuid(md5);
    if (!p) return false;
    path = p->GetParamPath();
    return true;
}

void CProductSet::CopyOtherProducts(const CProductSet* other) {
    // Has to precede DeleteAll, which would otherwise empty the source too. A null source leaves
    // this set empty.
    if (other == this) return;
    DeleteAll();
    if (!other) return;
    for (const CProduct* p : other->m_products) {
        auto* copy = new CProduct;
        copy->CopyByProduct(p);
        m_products.append(copy);
    }
}
