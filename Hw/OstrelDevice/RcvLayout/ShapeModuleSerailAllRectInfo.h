#pragma once
// The placed modules of a serially wired shaped cabinet, with the PSC
// results of their data groups.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleRectList.h"
#include "ShapeModuleSerailOneRectInfo.h"

using CSerailRect = CShapeModuleSerailOneRectInfo;
bool CmpSerailRectType(const CSerailRect* a, const CSerailRect* b);
bool CmpSerailRectIndex(const CSerailRect* a, const CSerailRect* b);
bool CmpSerailGroup(const CSerailRect* a, const CSerailRect* b);
bool CmpSerailIndexInGroup(const CSerailRect* a, const CSerailRect* b);

class OSTRELDEVICE_EXPORT CShapeModuleSerailAllRectInfo : public CShapeModuleRectList<CSerailRect> {
public:
    void SetMaxPscMax(int v) { m_maxPscMax = v; }
    int GetMaxPscMax() const { return m_maxPscMax; }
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
    void ChangeModuleIndex(int type);
    // The rectangles only; PSC results and real-pin flag stay.
    void Copy(const CShapeModuleSerailAllRectInfo* src);

private:
    void GroupSums(int64_t full[129], int64_t max[129]) const;

    int m_maxPscMax = 0;
    bool m_bRealPin = false;
};
