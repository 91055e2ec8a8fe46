/*
 * Declares the owning list of cabinet types, with lookups by digest, menu id and name.
 */
#pragma once
// The cabinet types of one folder; owns its products.
#include <QList>
#include <QString>
#include <cstdint>

#include "FenxDataExport.h"
#include "Product.h"

using CProductArray = QList<CProduct*>;

class FENXDATA_EXPORT CProductSet {
public:
    CProductSet() = default;
    ~CProductSet();
    CProductSet(const CProductSet&) = delete;
    CProductSet& operator=(const CProductSet&) = delete;

    bool AddProduct(CProduct* product);
    bool DeleteProduct(CProduct* product);
    void DeleteAll();
    uint32_t GetProductCount() const { return static_cast<uint32_t>(m_products.size()); }
    // Gives the live list, not a copy. The products still belong to the set: an entry taken out by
    // hand is no longer deleted by it, and a deleted one must leave the list.
    CProductArray* GetproductArray() { return &m_products; }

    CProduct* FindProductFromGuid(const SMD5& md5) const;
    CProduct* FindProductFromMenuID(uint32_t id) const;
    CProduct* FindProductByFileName(const QString& name) const;
    bool GetProductAbsolutePath(const SMD5& md5, QString& path) const;
    void CopyOtherProducts(const CProductSet* other);

private:
    CProductArray m_products;
};
