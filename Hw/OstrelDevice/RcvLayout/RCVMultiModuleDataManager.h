#pragma once
// All multi-module data of one receiving-card parameter set: module types
// and placed modules, route templates and the card-side tables, with the
// card's data-group count and driver-chip channel count. It stores the model
// as a block in the parameter file and converts it into the card tables.
#include <cstdint>
#include <memory>

#include "HwCommonDef.h"
#include "ModuleGeometry.h"
#include "MultiAllModuleRectManager.h"
#include "MultiAllModuleTypeManager.h"
#include "MultiModuleRouteTempDataManager.h"
#include "OstrelDeviceExport.h"
#include "ProtocolMultiAllGroupManager.h"
#include "ProtocolMultiAllRouteManager.h"

class OSTRELDEVICE_EXPORT CRCVMultiModuleDataManager {
public:
    // Five or more distinct card routes: route numbers have two bits.
    static constexpr uint32_t kTooManyRoutes = 0xE083123Cu;

    CRCVMultiModuleDataManager();
    CRCVMultiModuleDataManager(const CRCVMultiModuleDataManager& other);
    CRCVMultiModuleDataManager& operator=(const CRCVMultiModuleDataManager& other);
    virtual ~CRCVMultiModuleDataManager();

    void Copy(const CRCVMultiModuleDataManager& src);
    void Copy(const CRCVMultiModuleDataManager* src);
    void DeleteAllModuleInfo();

    // Settings.
    void SetDataGroupCount(int n) { m_dataGroupCount = n; }
    int GetDataGroupCount() const { return m_dataGroupCount; }
    void SetChipChannals(int n) { m_chipChannels = static_cast<uint32_t>(n); }
    uint32_t GetChipChannals() const { return m_chipChannels; }
    void SetBCDAsClock(uint8_t v) { m_bcdAsClock = v; }
    uint8_t GetBCDAsClock() const { return m_bcdAsClock; }
    void SetOutputExtendEx(uint8_t v) { m_outputExtend = v; }
    uint8_t GetOutputExtendEx() const { return m_outputExtend; }

    // The managers themselves.
    CMultiAllModuleTypeManager* GetModuleTypeManager() const { return m_types.get(); }
    CMultiAllModuleRectManager* GetModuleRectManager() const { return m_rects.get(); }
    CMultiModuleRouteTempDataManager* GetRouteTempDataManager() const { return m_temps.get(); }
    CProtocolMultiAllRouteManager* GetProtocolRouteManager() const { return m_routes.get(); }
    CProtocolMultiAllGroupManager* GetProtocolGroupManager() const { return m_groups.get(); }

    // Module types.
    int GetModuleTypeInfoCount() const;
    void AddModuleTypeInfo(const CMultiOneModuleTypeInfo* type);
    void DeleteModuleTypeInfo(int type);
    void DeleteAllModuleTypeInfo();
    void ModifyModuleTypeName(int type, const char* name, int length);
    int GetNextAddModuleType() const;
    CMultiOneModuleTypeInfo* QueryModuleTypeInfoByType(int type) const;
    CMultiOneModuleTypeInfo* QueryModuleTypeInfoByIndex(int i) const;
    void CopyMultiModuleTypeInfo(CMultiOneModuleTypeInfo* target,
                                 const CMultiOneModuleTypeInfo* source);

    // Placed modules.
    int GetModuleRectInfoCount() const;
    // The number of module records SaveMulti_ModuleInfoToBlock writes.
    int GetInitedModuleRectInfoCount() const;
    void GetCabinetSize(int& width, int& height) const;
    void AddModuleRectInfo(const CMultiOneModuleRectInfo* rect);
    void DeleteAllModuleRectInfo();
    void DeleteModuleRectInfoByType(int type);
    void DeleteModuleRectInfoByIndex(int module);
    void ChangeModuleRectIndex();
    void ModifyModuleRectGroupNumber(int module, int group, int groupIndex);
    void ModifyModuleRectType(int module, int type);
    void ModifyModuleRect(int module, SCustomRect rect);
    CMultiOneModuleRectInfo* QueryModuleRectInfo(int module) const;
    CMultiOneGroupRectInfo* QueryDataGroupRectInfo(int module, int group) const;
    bool SelectedCabinetModuleHorizontalSort();
    bool SelectedCabinetModuleVerticalSort();
    bool SelectedCabinetModuleAlign(EAlignType align);
    void DeleteAllInvaildGroupIndex(int limit);
    void SetSelecteNone();
    bool IsSelecteAll() const;
    void SetSelecteAll();
    int GetSelectedGroupCount() const;
    int GetSelectedModuleCount() const;
    void SetMultiModuleStartX(int module, int x);
    void SetMultiModuleStartY(int module, int y);
    void GetRealDataGroupRectByIndex(int module, int group, SCustomRect& out) const;
    bool SelectMultiModuleByRect(const SRect& rect);
    bool IsSelectMultiModuleDataGroup(int module, int group) const;
    bool IsSelectMultiModule(int module) const;
    bool IsAllDataGroupGrouped() const;
    bool IsCurGroupIndexExisted(int group) const;
    bool IsExistInvalidGroupInSeleted() const;
    bool IsModuleExistInvalidGroup(int module) const;
    bool IsExistGroupedInAllDataGroup() const;
    int GetCurMinDataGroupIndex() const;
    void CopyMultiModuleRectInfo(CMultiOneModuleRectInfo* target,
                                 const CMultiOneModuleRectInfo* source);
    // A module of the type at (0, 0) with its groups taken from the routes.
    void CopyModuleRect(CMultiOneModuleRectInfo* rect, const CMultiOneModuleTypeInfo* type) const;
    // rows x columns modules of the type numbered type, starting at (x0, y0);
    // module index column * rows + row.
    void BatchAddModuleRectInfo(int type, int x0, int y0, int rows, int columns);
    // The model becomes this one type and one module of it.
    void AddDefaultModuleRouteAndPos(const CMultiOneModuleTypeInfo* type);

    // Rotation.
    static int GetAngleByRotaion(ERotationAngle code);
    static int GetAngleByRotaion(int code) { return GetAngleByRotaion(ERotationAngle(code)); }
    static ERotationAngle GetRotaionByAngle(int angle);
    uint32_t RotationModuleRouteAndPos(ERotationAngle from, ERotationAngle to);

    // Block image: the module types, then the initialised modules.
    int GetMulti_ModuleInfoBufLen() const;
    // The block must hold GetMulti_ModuleInfoBufLen bytes.
    uint32_t SaveMulti_ModuleInfoToBlock(uint8_t* block) const;
    // Replaces the types and modules; 0xE0830013 (model unchanged) for a
    // null block or a count or size the block cannot hold.
    uint32_t LoadMulti_ModuleInfoFromBlock(const uint8_t* block, int typeCount, int rectCount,
                                           int length);

    // Conversion into the card tables: 0, or kTooManyRoutes (tables built,
    // but not handed out).
    uint32_t Multi_ModuleDataConversion();
    uint32_t DealRouteTypeInfo();
    uint32_t DealDataGroupOffsetInfo();
    void InitMultiRouteTempData();
    void ModuleRectMatchRouteType(bool forCard);
    void SetRouteTempDataProType();
    void ProtocalApplyRouteTempData();
    void InitProGroupOffsetInfoVec();
    void SetProGroupOffsetInfo();
    void ReSortProGroupOffsetInfo();
    void DeleteAllProGroupOffsetInfo();
    void CopyRouteTempData(CMultiOneRouteTempData* temp,
                           const CMultiOneGroupRouteInfo* route) const;

    // Card tables; while five or more card routes exist they are refused with
    // kTooManyRoutes. Route words least significant byte first.
    virtual uint32_t GetRouteGroupOffsetData(uint8_t* buffer, int length);
    virtual uint32_t GetRouteScanOffsetData(int routeType, uint8_t* buffer, int length);
    virtual uint32_t GetRoutePixelOffsetData(int sendType, int routeType, uint8_t* buffer,
                                             int length);
    virtual int GetRouteTypeCount() const;
    virtual int GetMaxScanCount() const;
    virtual int GetMaxPsc_Full() const;
    int GetMaxPsc_Max() const;
    int GetMaxGroupWidth() const;
    int GetMaxGroupHeight() const;
    int GetEffectiveGroupCount() const;

private:
    bool TooManyRoutes() const { return m_routes->GetValidRouteTypeCount() >= 5; }

    int m_dataGroupCount = 0;
    uint32_t m_chipChannels = 0;
    uint8_t m_bcdAsClock = 0;
    uint8_t m_outputExtend = 0;
    std::unique_ptr<CMultiAllModuleTypeManager> m_types;
    std::unique_ptr<CMultiAllModuleRectManager> m_rects;
    std::unique_ptr<CProtocolMultiAllRouteManager> m_routes;
    std::unique_ptr<CProtocolMultiAllGroupManager> m_groups;
    std::unique_ptr<CMultiModuleRouteTempDataManager> m_temps;
};
