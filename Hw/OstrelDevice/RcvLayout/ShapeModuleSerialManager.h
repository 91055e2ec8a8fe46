#pragma once
// The model of a serially wired shaped cabinet: its module types, its
// placed modules, the wiring settings, the card-side pixel and pin tables
// built from them, and the serial form of the shaped-module block.
#include <cstdint>
#include <memory>

#include "OstrelDeviceExport.h"
#include "ProtocolShapeModuleSerialInfo.h"
#include "ShapeModuleSerailAllRectInfo.h"
#include "ShapeModuleSerailAllRouteInfo.h"

class OSTRELDEVICE_EXPORT CShapeModuleSerialManager {
public:
    CShapeModuleSerialManager();
    ~CShapeModuleSerialManager();
    CShapeModuleSerialManager(const CShapeModuleSerialManager&) = delete;
    CShapeModuleSerialManager& operator=(const CShapeModuleSerialManager&) = delete;

    int GetScanNum() const { return m_scanNum; }
    void SetScanNum(int v) { m_scanNum = v; }
    int GetChannalNum() const { return m_channelNum; }
    void SetChannalNum(int v) { m_channelNum = v; }
    uint8_t GetSendType() const { return m_sendType; }
    void SetSendType(uint8_t v) { m_sendType = v; }
    bool GetIsUseChipRealPinNum() const { return m_bRealPin; }
    // Also the rectangle list's: PSC full is then rounded to whole chips.
    void SetIsUseChipRealPinNum(bool v);
    uint8_t GetBCDAsClock() const { return m_bcdAsClock; }
    void SetBCDAsClock(uint8_t v) { m_bcdAsClock = v; }
    uint8_t GetOutputExtendEx() const { return m_outputExtendEx; }
    void SetOutputExtendEx(uint8_t v) { m_outputExtendEx = v; }
    int GetDataGroupCount() const { return m_dataGroupCount; }
    void SetDataGroupCount(int v) { m_dataGroupCount = v; }
    // The code the next saved block carries; turns nothing.
    void SetCabinetRotationAngle(uint8_t code) { m_rotation = code; }
    uint8_t GetCabinetRotationAngle() const { return m_rotation; }

    CShapeModuleSerailAllRouteInfo* GetShapeModuleSerailAllRouteInfo() const {
        return m_routes.get();
    }
    CShapeModuleSerailAllRectInfo* GetShapeModuleSerailAllRectInfo() const { return m_rects.get(); }
    CProtocolShapeModuleSerialInfo* GetProtocalShapeModuleSerailInfo() const {
        return m_tables.get();
    }

    // Settings (not the rotation code) and deep copies of lists and tables.
    void Copy(const CShapeModuleSerialManager* src);
    // Empties both lists and the card tables; settings stay.
    void DeleteAllShapeData();
    void ResetRectIndexByType();

    // Plain block length: route and rectangle bytes + 49.
    int GetNeedBlockLen() const;
    uint32_t SaveBufToBuffer(uint8_t* buffer, int& length) const;
    // Steps before the body: length, CRC, wiring and kind; gives the
    // working length and whether the body is compressed.
    uint32_t LoadHeadFromBuffer(const uint8_t* buffer, int& length, bool& compressed) const;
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
    int m_scanNum = 16;
    int m_channelNum = 16;
    uint8_t m_sendType = 0;
    bool m_bRealPin = false;
    uint8_t m_bcdAsClock = 0;
    uint8_t m_outputExtendEx = 0;
    int m_dataGroupCount = 0;
    uint8_t m_rotation = 0;
    std::unique_ptr<CShapeModuleSerailAllRouteInfo> m_routes;
    std::unique_ptr<CShapeModuleSerailAllRectInfo> m_rects;
    std::unique_ptr<CProtocolShapeModuleSerialInfo> m_tables;
};
