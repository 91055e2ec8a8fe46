/*
 * Represents a library folder as a node that owns both its products and its child nodes. Products
 * and folders are added by pointer, found through recursive lookups and freed with the node, so
 * pointers obtained from it end when the entry or the tree is deleted.
 */
#pragma once
// One folder of the cabinet-type library: its own types and its sub-folders.
#include <QList>
#include <QString>
#include <cstdint>

#include "FenxDataExport.h"
#include "ProductSet.h"

class CProductDirectory;
using CProductDirectoryArray = QList<CProductDirectory*>;

class FENXDATA_EXPORT CProductDirectory {
public:
    CProductDirectory() = default;
    ~CProductDirectory();
    // A memberwise copy would leave two nodes deleting the same children;
    // CopyOtherProductDirectory makes a deep copy instead.
    CProductDirectory(const CProductDirectory&) = delete;
    CProductDirectory& operator=(const CProductDirectory&) = delete;

    QString GetFileDirPath() const { return m_filePath; }
    void SetFileDirPath(const QString& path) { m_filePath = path; }
    // Gives direct access to the owned list: a pointer taken out of it has to be deleted by the
    // caller.
    CProductDirectoryArray* GetSubDirectory() { return &m_subDirectory; }
    CProductSet* GetProductSet() { return &m_productSet; }
    void SetExpand(bool expand) { m_bExpand = expand; }
    bool IsExpand() const { return m_bExpand; }

    QString GetFileDirName() const;
    bool AddSubProductDirectory(CProductDirectory* dir);
    bool AddProduct(CProduct* product);
    bool DeleteSubDir(CProductDirectory* dir);
    void DeleteProduct(CProduct* product);
    void DeleteAll();
    uint32_t GetProductCount() const;

    CProduct* FindProductFromGuid(const SMD5& md5) const;
    CProduct* FindeProductFromMenuID(uint32_t id) const;
    CProduct* FindProductByFileName(const QString& name) const;
    bool GetProductAbsolutePath(const SMD5& md5, QString& path) const;

    void CopyOtherProductDirectory(const CProductDirectory* other);
    void CopyExpandFlag(const CProductDirectory* other);

private:
    // Takes the digest separately because the product may already be freed while the walk goes on.
    bool DeleteProductWithMd5(CProduct* product, const SMD5& md5);

    QString m_filePath;
    CProductSet m_productSet;
    CProductDirectoryArray m_subDirectory;
    bool m_bExpand = false;
};
