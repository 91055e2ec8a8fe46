#pragma once
// The model of a serially wired shaped cabinet: its module types, its
// placed modules, the wiring settings, the card-side pixel and pin tables
// built from them, and the serial form of the shaped-module block.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleWiringManager.h"
#include "ProtocolShapeModuleSerialInfo.h"
#include "ShapeModuleSerailAllRectInfo.h"
#include "ShapeModuleSerailAllRouteInfo.h"

class OSTRELDEVICE_EXPORT CShapeModuleSerialManager
    : public CShapeModuleWiringManager<CShapeModuleSerailAllRouteInfo,
                                       CShapeModuleSerailAllRectInfo,
                                       CProtocolShapeModuleSerialInfo, shapeblock::kSerial> {
public:
    CShapeModuleSerialManager();
    ~CShapeModuleSerialManager();
    CShapeModuleSerialManager(const CShapeModuleSerialManager&) = delete;
    CShapeModuleSerialManager& operator=(const CShapeModuleSerialManager&) = delete;

    bool GetIsUseChipRealPinNum() const { return m_bRealPin; }
    // Also the rectangle list's: PSC full is then rounded to whole chips.
    void SetIsUseChipRealPinNum(bool v);

    CShapeModuleSerailAllRouteInfo* GetShapeModuleSerailAllRouteInfo() const {
        return m_routes.get();
    }
    CShapeModuleSerailAllRectInfo* GetShapeModuleSerailAllRectInfo() const { return m_rects.get(); }
    CProtocolShapeModuleSerialInfo* GetProtocalShapeModuleSerailInfo() const {
        return m_tables.get();
    }

    // Settings (not the rotation code) and deep copies of lists and tables.
    void Copy(const CShapeModuleSerialManager* src);

    // Replaces both lists; a refused block leaves the model as it was.
    uint32_t LoadBufFromBuffer(const uint8_t* buffer, int length);

    // Builds the tables; 0xE0830004 (nothing built) when a table would not
    // fit a card's table area.
    uint32_t ShapeModuleDataConversion();
    // PscMax of the group's modules before the given place in the group.
    int GetCalCurGroupPscMax(int group, int indexInGroup) const;
    // PscFull of the group's modules up to and with the given place.
    int GetCalCurGroupPscFull(int group, int indexInGroup) const;
    int GetProtocolPixelDataLen() const;
    void GetProtocolPixelData(uint8_t* buffer, int length) const;
    int GetProtocolPinDataLen() const;
    // Lists each pin once: asked for once per conversion.
    void GetProtocolPinData(uint8_t* buffer, int length);
    int GetPscMaxMax() const { return m_tables->GetPscMaxMax(); }
    int GetPscFullMax() const { return m_tables->GetPscFullMax(); }
    int GetValidGroupNumber() const { return m_tables->GetGroupCount(); }

private:
    bool m_bRealPin = false;
};
