#pragma once
// The placed modules of a parallel-wired shaped cabinet, with the PSC
// results of their data groups.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ShapeModuleParallelOneRectInfo.h"

using CParallelRect = CShapeModuleParallelOneRectInfo;
bool CmpParallelRectType(const CParallelRect* a, const CParallelRect* b);
bool CmpParallelRectIndex(const CParallelRect* a, const CParallelRect* b);
bool CmpParallelGroup(const CParallelRect* a, const CParallelRect* b);
bool CmpParallelIndexInGroup(const CParallelRect* a, const CParallelRect* b);

class OSTRELDEVICE_EXPORT CShapeModuleParallelAllRectInfo {
public:
    int GetRectInfoCount() const { return static_cast<int>(m_rects.size()); }
    CParallelRect* QueryRectInfo(int i) const;
    CParallelRect* QueryRectInfo(int type, int module) const;
    CParallelRect* QueryRectInfoByIndexInGroupNoType(int group, int indexInGroup) const;
    CParallelRect* QueryRectInfoByIndexInGroup(int type, int group, int indexInGroup) const;
    void AddRectInfo(const CParallelRect* rect);
    void DeleteShapedRectInfo(int type);
    void DeleteShapedRectInfo(int type, int module);
    void DeleteShapedRectInfoVec() { m_rects.clear(); }
    // Every rectangle whose group index is above group, the others kept in
    // their order.
    void DeleteRectInfoAboveGroup(int group);
    int GetObjectMaxGroupIndex() const;
    int GetObjectMaxModuleIndex(int type) const;
    int GetObjectMaxIndexInGroup(int group) const;
    void SetShapedModuleStartX(int i, int x);
    void SetShapedModuleStartY(int i, int y);
    void SetShapeModuleStartX(int type, int module, int x);
    void SetShapeModuleStartY(int type, int module, int y);
    uint16_t GetSelectedCount() const;
    void SetSelecteNone();
    void SetSelecteAll();
    bool IsSelecteAll() const;
    int GetValidRectInfoCount() const;
    void SetMaxPscFull(int v) { m_maxPscFull = v; }
    int GetMaxPscFull() const { return m_maxPscFull; }
    void SetValidGroupNum(int v) { m_validGroups = v; }
    int GetValidGroupNum() const { return m_validGroups; }
    // Sums the PSC of the modules in use per data group 1 to 128: the
    // largest sum raised to a multiple of 16 (16 at least), and the groups
    // with a sum.
    void CalMaxPscAndValidGroup();
    int GetPscInGroup(int group) const;
    // The 0-based place of group among the data groups with a PSC sum.
    int GetRealGroupIndexInData(int group) const;
    void GetCabinetSize(int& width, int& height) const;
    void SortRectInfo();
    void SortGroupInfo();
    void ResetRectIndex(int type);
    void ChangeModuleIndex(int unused = 0);
    void ChangeModuleType(int type);
    void ChangeIndexInGroup(int group);
    void RotationModuleRectInfo(ERotationAngle code);
    int GetRectInfoBufLen() const;
    uint32_t SaveRectInfoToBuffer(uint8_t* buffer, int length) const;
    // Refused (0xE0830010, list unchanged) for a negative count or more
    // records than the bytes hold.
    uint32_t LoadRectInfoFromBuffer(const uint8_t* buffer, int count, int length);
    void Copy(const CShapeModuleParallelAllRectInfo* src);

private:
    std::vector<std::unique_ptr<CParallelRect>> m_rects;
    int m_maxPscFull = 0;
    int m_validGroups = 0;
};
