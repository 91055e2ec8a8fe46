#pragma once
// The model of a parallel-wired shaped cabinet: its module types, its placed
// modules, the wiring settings, the card-side pixel table built from them,
// and the shaped-module block that stores the model.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleWiringManager.h"
#include "ProtocalShapeModuleParallelInfo.h"
#include "ShapeModuleParallelAllRectInfo.h"
#include "ShapeModuleParallelAllRouteInfo.h"

class OSTRELDEVICE_EXPORT CShapeModuleParallelManager
    : public CShapeModuleWiringManager<CShapeModuleParallelAllRouteInfo,
                                       CShapeModuleParallelAllRectInfo,
                                       CProtocalShapeModuleParallelInfo, shapeblock::kParallel> {
public:
    CShapeModuleParallelManager();
    ~CShapeModuleParallelManager();
    CShapeModuleParallelManager(const CShapeModuleParallelManager&) = delete;
    CShapeModuleParallelManager& operator=(const CShapeModuleParallelManager&) = delete;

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
};
