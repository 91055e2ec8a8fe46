/*
 * Holds the tree of cabinet types under one root directory object and hands out the menu ids by
 * which they can be picked. A type can be looked up by its MD5 digest, menu id or file name, and
 * the load functions count the ids upward. The tree is a plain member, so it lives and dies with
 * this object.
 */
#pragma once
// The cabinet-type library below "LedConfig" of the data folder and its
// in-memory index. Menu ids of the types start at 8192 on every load.
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "FenxDataExport.h"
#include "ProductDirectory.h"

class FENXDATA_EXPORT CProductDirectorySet {
public:
    CProductDirectorySet();
    ~CProductDirectorySet();
    // Copying is barred because callers hold pointers into this object's own tree.
    CProductDirectorySet(const CProductDirectorySet&) = delete;
    CProductDirectorySet& operator=(const CProductDirectorySet&) = delete;

    static QString GetRootDir();

    void UpdateProductDir();
    uint32_t LoadProductInfo();
    uint32_t LoadProductInfoFolderEx(QString folder, CProductDirectory* dir, uint32_t& nextMenuID);

    bool GetFileInDir(const QString& folder, QStringList& files);
    int DeleteEmptySubDir(const QString& folder);
    bool IsSameProductExsit(const SMD5& md5, const CProductDirectory* dir) const;
    // Returns the id and then advances the counter: the first call after construction gives 8192,
    // the next 8193. Ids are not handed back here.
    uint32_t SnatchMenuID() { return m_MenuUseStartID++; }

    CProduct* FindProductFromGuid(const SMD5& md5) const;
    CProduct* FindeProductFromMenuID(uint32_t id) const;
    CProduct* FindProductFromFileName(const QString& name) const;
    bool GetProductTypeNameFromGuid(const SMD5& md5, QString& name) const;
    QSize GetProductTypePixelSizeFromGuid(const SMD5& md5);
    bool GetProductAbsolutePath(const SMD5& md5, QString& path) const;

    // Always empty: a load deletes the duplicates it meets.
    QString GetIdRepeatedPath() const { return m_idRepeatedPath; }
    // Points at a member: do not delete it, nor keep it longer than this object.
    CProductDirectory* GetProductDirectory() { return &m_productGroup; }
    CProductDirectory* FindProductDirectoryByName(const QString& name, int* index);
    CProduct* GetThisFirstProduct(CProductDirectory* dir);
    CProduct* GetTraverFirstProduct(CProductDirectory* dir);
    void GetAllProductName(QStringList& names, CProductDirectory* dir);

    static bool IsProductFileSuffix(const QString& suffix);

private:
    CProductDirectory m_productGroup;
    QString m_idRepeatedPath;
    uint32_t m_MenuUseStartID = 0x2000;
};
