/*
 * Plain value record that ties a parameter file's path and digest to a menu id, a pixel size and
 * the multi flag. Copying is memberwise, so a copy carries the same menu id as its source.
 */
#pragma once
// One cabinet type: a receiving-card parameter file known by its digest.
#include <QString>
#include <cstdint>

#include "FenxDataExport.h"
#include "MD5.h"

class FENXDATA_EXPORT CProduct {
public:
    CProduct() = default;

    SMD5 GetMd5() const { return m_productMd5; }
    void SetMd5(const SMD5& md5) { m_productMd5 = md5; }
    uint32_t GetMenuID() const { return m_menuID; }
    void SetMenuID(uint32_t id) { m_menuID = id; }
    QString GetParamPath() const { return m_paramPath; }
    void SetParamPath(const QString& path) { m_paramPath = path; }
    uint16_t GetPixelWidth() const { return m_pixelWidth; }
    void SetPixelWidth(uint16_t width) { m_pixelWidth = width; }
    uint16_t GetPixelHeight() const { return m_pixelHeight; }
    void SetPixelHeight(uint16_t height) { m_pixelHeight = height; }
    bool IsMulti() const { return m_bMulti; }
    // Tells a multi flag that was set to false from one that was never set; SetMulti raises it in
    // both cases.
    bool IsMultiSet() const { return m_bMultiSet; }
    void SetMulti(bool multi);

    // File name without its last suffix.
    QString GetName() const;
    void CopyByProduct(const CProduct* other);

private:
    SMD5 m_productMd5;
    // All bits set until an id is assigned.
    uint32_t m_menuID = 0xFFFFFFFFu;
    QString m_paramPath;
    uint16_t m_pixelWidth = 0;
    uint16_t m_pixelHeight = 0;
    bool m_bMulti = false;
    bool m_bMultiSet = false;
};
