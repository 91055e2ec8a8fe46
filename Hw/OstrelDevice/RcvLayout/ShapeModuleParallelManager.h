#pragma once
// The model of a parallel-wired shaped cabinet: its module types, its placed
// modules, the wiring settings, the card-side pixel table built from them,
// and the shaped-module block that stores the model.
#include <cstdint>
#include <memory>

#include "OstrelDeviceExport.h"
#include "ProtocalShapeModuleParallelInfo.h"
#include "ShapeModuleParallelAllRectInfo.h"
#include "ShapeModuleParallelAllRouteInfo.h"

class OSTRELDEVICE_EXPORT CShapeModuleParallelManager {
public:
    CShapeModuleParallelManager();
    ~CShapeModuleParallelManager();
    CShapeModuleParallelManager(const CShapeModuleParallelManager&) = delete;
    CShapeModuleParallelManager& operator=(const CShapeModuleParallelManager&) = delete;

    int GetScanNum() const { return m_scanNum; }
    void SetScanNum(int v) { m_scanNum = v; }
    int GetChannalNum() const { return m_channelNum; }
    void SetChannalNum(int v) { m_channelNum = v; }
    uint8_t GetSendType() const { return m_sendType; }
    void SetSendType(uint8_t v) { m_sendType = v; }
    uint8_t GetBCDAsClock() const { return m_bcdAsClock; }
    void SetBCDAsClock(uint8_t v) { m_bcdAsClock = v; }
    uint8_t GetOutputExtendEx() const { return m_outputExtendEx; }
    void SetOutputExtendEx(uint8_t v) { m_outputExtendEx = v; }
    int GetDataGroupCount() const { return m_dataGroupCount; }
    void SetDataGroupCount(int v) { m_dataGroupCount = v; }
    // The code the next saved block carries; turns nothing.
    void SetCabinetRotationAngle(uint8_t code) { m_rotation = code; }
    uint8_t GetCabinetRotationAngle() const { return m_rotation; }

    CShapeModuleParallelAllRouteInfo* GetShapeModuleParallelAllRouteInfo() const {
        return m_routes.get();
    }
    CShapeModuleParallelAllRectInfo* GetShapeModuleParallelAllRectInfo() const {
        return m_rects.get();
    }
    CProtocalShapeModuleParallelInfo* GetProtocalShapeModuleParallelInfo() const {
        return m_tables.get();
    }

    // Settings (not the rotation code) and deep copies of lists and tables.
    void Copy(const CShapeModuleParallelManager* src);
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

    uint32_t ShapeModuleDataConversion();
    int GetProtocolPixelDataLen() const;
    // MBI layout for send type 1, MY otherwise; never beyond length.
    void GetProtocolPixelData(uint8_t* buffer, int length) const;
    int GetPscMaxMax() const { return m_tables->GetPscMax(); }
    int GetPscFullMax() const { return m_tables->GetPscMax(); }
    int GetValidGroupNumber() const { return m_tables->GetGroupCount(); }

private:
    int m_scanNum = 16;
    int m_channelNum = 16;
    uint8_t m_sendType = 0;
    uint8_t m_bcdAsClock = 0;
    uint8_t m_outputExtendEx = 0;
    int m_dataGroupCount = 0;
    uint8_t m_rotation = 0;
    std::unique_ptr<CShapeModuleParallelAllRouteInfo> m_routes;
    std::unique_ptr<CShapeModuleParallelAllRectInfo> m_rects;
    std::unique_ptr<CProtocalShapeModuleParallelInfo> m_tables;
};
