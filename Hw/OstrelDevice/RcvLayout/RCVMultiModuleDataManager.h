#pragma once
// Multi-module cabinet data of a configuration. The cabinet layout work
// fills in module types, rectangles and routes; an empty manager answers
// with the neutral values the configuration relies on.
#include <cstdint>
#include <vector>

#include "MultiOneModuleTypeInfo.h"
#include "OstrelDeviceExport.h"

// One module rectangle of a cabinet: its module type and data group.
struct SModuleRectInfo {
    int type;
    int x;
    int y;
    int route;
    int group;
};

class OSTRELDEVICE_EXPORT CRCVMultiModuleDataManager {
public:
    CRCVMultiModuleDataManager() = default;
    CRCVMultiModuleDataManager(const CRCVMultiModuleDataManager&) = default;
    CRCVMultiModuleDataManager& operator=(const CRCVMultiModuleDataManager&) = default;
    virtual ~CRCVMultiModuleDataManager() = default;
    void Copy(const CRCVMultiModuleDataManager& other);
    void CopyMultiModuleTypeInfo(CMultiOneModuleTypeInfo* destination,
                                 CMultiOneModuleTypeInfo* source);
    void DeleteAllModuleInfo();
    void DeleteAllModuleTypeInfo();
    void DeleteAllModuleRectInfo();

    int GetModuleTypeInfoCount() const { return static_cast<int>(m_types.size()); }
    int GetModuleRectInfoCount() const { return static_cast<int>(m_rects.size()); }
    // Adds a copy; the caller keeps its own object.
    void AddModuleTypeInfo(CMultiOneModuleTypeInfo* type);
    CMultiOneModuleTypeInfo* QueryModuleTypeInfoByIndex(int i);
    void BatchAddModuleRectInfo(int type, int x, int y, int rows, int columns);
    const SModuleRectInfo* QueryModuleRectInfo(int i) const;
    void ModifyModuleRectGroupNumber(int rect, int route, int group);
    void ModifyModuleRectType(int rect, int type);
    // Route sizes; without routes one scan and no pixels or route types.
    virtual int GetMaxScanCount() const { return 1; }
    int GetMaxGroupWidth() const { return 0; }
    int GetMaxGroupHeight() const { return 0; }
    virtual int GetMaxPsc_Full() const { return 0; }
    int GetMaxPsc_Max() const { return 0; }
    int GetEffectiveGroupCount() const { return 0; }
    virtual int GetRouteTypeCount() const { return 0; }
    // Pixel or scan offsets of the route of one type as 32-bit values in
    // native order; 0xE0830001 for a null buffer or no route of that type.
    virtual uint32_t GetRoutePixelOffsetData(int sendType, int routeType, uint8_t* buffer,
                                             int length);
    virtual uint32_t GetRouteScanOffsetData(int routeType, uint8_t* buffer, int length);
    // Group offsets, 6 bytes per output; 0xE0830001 for a null buffer or no
    // group table.
    virtual uint32_t GetRouteGroupOffsetData(uint8_t* buffer, int length);
    void GetCabinetSize(int& width, int& height) const;
    // Length of the module-type data plus the rectangle data; 0 while the
    // cabinet layout work has no serialised form for them.
    int GetMulti_ModuleInfoBufLen() const { return 0; }
    // Writes the module types, then the rectangles; 0xE0830014 for a null
    // buffer or nothing to write.
    uint32_t SaveMulti_ModuleInfoToBlock(uint8_t* buffer);
    // Loads the module types and then the rectangles behind them; 0xE0830013
    // for null data or data this manager cannot read.
    uint32_t LoadMulti_ModuleInfoFromBlock(uint8_t* data, int typeCount, int rectCount, int length);
    // Converts module rectangles and types into the card-side tables; an
    // empty manager has nothing to convert.
    uint32_t Multi_ModuleDataConversion() { return 0; }
    static int GetAngleByRotaion(int rotation);
    void SetDataGroupCount(int n) { m_dataGroupCount = n; }
    void SetChipChannals(int n) { m_chipChannels = n; }

private:
    std::vector<CMultiOneModuleTypeInfo> m_types;
    std::vector<SModuleRectInfo> m_rects;
    int m_dataGroupCount = 0;
    int m_chipChannels = 16;
};
