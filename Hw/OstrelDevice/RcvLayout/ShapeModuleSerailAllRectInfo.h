#pragma once
// The placed modules of a serially wired shaped cabinet, with the PSC
// results of their data groups.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ShapeModuleSerailOneRectInfo.h"

using CSerailRect = CShapeModuleSerailOneRectInfo;
bool CmpSerailRectType(const CSerailRect* a, const CSerailRect* b);
bool CmpSerailRectIndex(const CSerailRect* a, const CSerailRect* b);
bool CmpSerailGroup(const CSerailRect* a, const CSerailRect* b);
bool CmpSerailIndexInGroup(const CSerailRect* a, const CSerailRect* b);

class OSTRELDEVICE_EXPORT CShapeModuleSerailAllRectInfo {
public:
    int GetRectInfoCount() const { return static_cast<int>(m_rects.size()); }
    CSerailRect* QueryRectInfo(int i) const;
    CSerailRect* QueryRectInfo(int type, int module) const;
    CSerailRect* QueryRectInfoByIndexInGroupNoType(int group, int indexInGroup) const;
    CSerailRect* QueryRectInfoByIndexInGroup(int type, int group, int indexInGroup) const;
    void AddRectInfo(const CSerailRect* rect);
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
    void SetMaxPscMax(int v) { m_maxPscMax = v; }
    int GetMaxPscMax() const { return m_maxPscMax; }
    void SetValidGroupNum(int v) { m_validGroups = v; }
    int GetValidGroupNum() const { return m_validGroups; }
    void SetIsUseChipRealPinNum(bool v) { m_bRealPin = v; }
    bool GetIsUseChipRealPinNum() const { return m_bRealPin; }
    // Per data group 1 to 128 the PscFull and PscMax sums of the modules in
    // use: the largest full sum rounded up to whole chips of channels pins
    // (real-pin flag) or to 16, the largest max sum, the groups with pins.
    void CalMaxPscAndValidGroup(int channels);
    // The 0-based place of group among the data groups with pins; the
    // number of those groups for group 0 or below.
    int GetRealGroupIndexInData(int group) const;
    // The sum of PscFull (sic) of the group's modules in use.
    int GetPscMaxInGroup(int group) const;
    // The sum of PscMax (sic) of the group's modules in use.
    int GetPscFullInGroup(int group) const;
    void GetCabinetSize(int& width, int& height) const;
    void SortRectInfo();
    void SortGroupInfo();
    void ResetRectIndex(int type);
    void ChangeModuleIndex(int type);
    void ChangeModuleType(int type);
    void ChangeIndexInGroup(int group);
    void RotationModuleRectInfo(ERotationAngle code);
    int GetRectInfoBufLen() const;
    uint32_t SaveRectInfoToBuffer(uint8_t* buffer, int length) const;
    // Refused (0xE0830010, list unchanged) for a negative count or more
    // records than the bytes hold.
    uint32_t LoadRectInfoFromBuffer(const uint8_t* buffer, int count, int length);
    // The rectangles only; PSC results and real-pin flag stay.
    void Copy(const CShapeModuleSerailAllRectInfo* src);

private:
    void GroupSums(int64_t full[129], int64_t max[129]) const;

    std::vector<std::unique_ptr<CSerailRect>> m_rects;
    int m_maxPscFull = 0;
    int m_maxPscMax = 0;
    int m_validGroups = 0;
    bool m_bRealPin = false;
};
