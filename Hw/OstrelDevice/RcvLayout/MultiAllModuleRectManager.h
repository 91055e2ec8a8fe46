#pragma once
// The placed modules of a multi-module cabinet, in insertion order unless
// one of the two layout sorts re-orders them. Modules are addressed by the
// module index they carry, group rectangles by their own index.
#include <cstdint>
#include <memory>
#include <vector>

#include "HwCommonDef.h"
#include "MultiOneModuleRectInfo.h"
#include "OstrelDeviceExport.h"

bool CmpModuleIndex(const CMultiOneModuleRectInfo* a, const CMultiOneModuleRectInfo* b);

class OSTRELDEVICE_EXPORT CMultiAllModuleRectManager {
public:
    int GetModuleRectInfoCount() const { return static_cast<int>(m_rects.size()); }
    // The modules a block holds: the initialised ones.
    int GetInitedModuleRectInfoCount() const;
    CMultiOneModuleRectInfo* QueryModuleRectInfo(int module) const;
    CMultiOneGroupRectInfo* QueryGroupRectInfo(int module, int group) const;
    // The module at list position i, or null.
    CMultiOneModuleRectInfo* ModuleRectAt(int i) const;
    // Every module once, in ascending order of module index (list order
    // among equal indices).
    std::vector<CMultiOneModuleRectInfo*> ModulesInIndexOrder() const;

    void AddModuleRectInfo(const CMultiOneModuleRectInfo* rect);
    void BatchAddModuleRectInfo(const CMultiOneModuleRectInfo* tmpl, int x0, int y0, int rows,
                                int columns);
    void DeleteModuleRectInfoByType(int type);
    void DeleteModuleRectInfoByIndex(int module);
    void DeleteAllModuleRectInfo() { m_rects.clear(); }
    void ChangeModuleRectIndex();
    void ModifyModuleRectGroupNumber(int module, int group, int groupIndex);
    void ModifyModuleRectType(int module, int type);
    void ModifyModuleRect(int module, SCustomRect rect);
    void SetMultiModuleStartX(int module, int x);
    void SetMultiModuleStartY(int module, int y);
    void GetRealDataGroupRectByIndex(int module, int group, SCustomRect& out) const;
    void GetCabinetSize(int& width, int& height) const;

    int GetEffectiveGroupCount() const;
    int GetSelectedModuleCount() const;
    int GetSelectedGroupCount() const;
    void SetSelecteNone();
    void SetSelecteAll();
    bool IsSelecteAll() const;
    bool IsSelectMultiModule(int module) const;
    bool IsSelectMultiModuleDataGroup(int module, int group) const;
    bool SelectMultiModuleByRect(const SRect& rect);
    bool SelectedCabinetModuleHorizontalSort();
    bool SelectedCabinetModuleVerticalSort();
    bool SelectedCabinetModuleAlign(EAlignType align);
    void DeleteAllInvaildGroupIndex(int limit);
    bool IsAllDataGroupGrouped() const;
    bool IsCurGroupIndexExisted(int group) const;
    bool IsExistInvalidGroupInSeleted() const;
    bool IsExistGroupedInAllDataGroup() const;
    bool IsModuleExistInvalidGroup(int module) const;
    int GetCurMinDataGroupIndex(int count) const;
    // Deep copies of every module of src, in ascending order of module index.
    void Copy(const CMultiAllModuleRectManager* src);

    void RotationModuleRectInfo(ERotationAngle code);

    int GetModuleRectInfoBufLen() const;
    uint32_t SaveModuleRectInfoToBuffer(uint8_t* buffer, int length) const;
    // Replaces all modules by count records read in stored order; refused
    // (0xE0830013, modules unchanged) for a null buffer, a negative count, a
    // count the bytes cannot hold, or a refused record.
    uint32_t LoadModuleRectInfoFromBuffer(const uint8_t* buffer, int count, int length);

private:
    bool LayOutSelected(bool horizontal);

    std::vector<std::unique_ptr<CMultiOneModuleRectInfo>> m_rects;
};
