#pragma once
// One placed module of a multi-module cabinet: its rectangle in the
// cabinet, its module type and one group rectangle per data group.
#include <cstdint>
#include <memory>
#include <vector>

#include "HwCommonDef.h"
#include "ModuleGeometry.h"
#include "MultiOneGroupRectInfo.h"
#include "OstrelDeviceExport.h"

// Fields of a module-rectangle record in the block, in their order.
enum EOneModuleRectFileParam : int32_t {
    enModuleRectIndex = 0,
    enModuleRectType,
    enModuleRectGroupCount,
    enModuleRectFlags,
    enModuleRectRect,
    enModuleRectReserved,
    enModuleRectFirstGroupWord,
    enModuleRectFieldCount
};

// Edges touching count as inside; rect is (left, top, right, bottom).
bool IsRectOutside(const SCustomRect& r, const SRect& rect);

class OSTRELDEVICE_EXPORT CMultiOneModuleRectInfo {
public:
    static constexpr int kHeadLen = 65;
    static constexpr int kReservedLen = 32;
    static constexpr uint8_t kInited = 0x01, kSelected = 0x02;

    CMultiOneModuleRectInfo() = default;
    // Exact deep copies (reserved bytes included).
    CMultiOneModuleRectInfo(const CMultiOneModuleRectInfo& other);
    CMultiOneModuleRectInfo& operator=(const CMultiOneModuleRectInfo& other);

    // Deep copy, reserved bytes cleared, group rectangles in index order and
    // marked initialised.
    void Copy(const CMultiOneModuleRectInfo* src);

    int GetModuleIndex() const { return m_moduleIndex; }
    void SetModuleIndex(int v) { m_moduleIndex = v; }
    int GetModuleType() const { return m_moduleType; }
    void SetModuleType(int v) { m_moduleType = v; }
    int GetGroupCount() const { return m_groupCount; }
    void SetGroupCount(int v) { m_groupCount = v; }
    SCustomRect GetModuleRect() const { return m_rect; }
    void SetModuleRect(SCustomRect r) { m_rect = r; }
    void SetMultiModuleStartX(int x) { m_rect.x = x; }
    void SetMultiModuleStartY(int y) { m_rect.y = y; }
    uint8_t GetFlags() const { return m_flags; }
    const uint8_t* GetReserved() const { return m_reserved; }
    bool IsInited() const { return m_flags & kInited; }
    void SetIsInited(bool on) { m_flags = on ? (m_flags | kInited) : (m_flags & ~kInited); }
    bool IsSelected() const { return m_flags & kSelected; }
    void SetIsSelected(bool on) { m_flags = on ? (m_flags | kSelected) : (m_flags & ~kSelected); }

    int GetGroupRectInfoVecCount() const { return static_cast<int>(m_groups.size()); }
    // The group rectangle carrying that index, or null.
    CMultiOneGroupRectInfo* QueryGroupRectInfo(int index) const;
    CMultiOneGroupRectInfo* GroupRectAt(int i) const;
    // count default group rectangles with indices 0..count-1.
    void CreateGroupRectInfoPtrVec(int count);
    void DeleteAllGroupRectInfo() { m_groups.clear(); }

    int GetEffectiveGroupCount() const;
    int GetSelectedGroupCount() const;
    bool IsGroupSelecteAll() const;
    void SetGroupSelecteNone();
    void SetSelecteAllGroup();
    void SetUnGroupedAllRect();
    void DeleteAllInvaildGroupIndex(int limit);
    bool IsAllDataGroupGrouped() const;
    bool IsCurGroupIndexExisted(int group) const;
    bool IsExistInvalidGroupInSeleted() const;
    bool IsExistInvalidGroup() const;
    bool IsExistGroupedInAllDataGroup() const;
    // Selects the group rectangles inside rect, deselects those outside;
    // true when a selection changed.
    bool SelectGroupByRect(const SRect& rect);

    void SetRectRotation(ERotationAngle code, int W, int H);
    // The module rectangle inside the cabinet's W by H, then every group
    // rectangle inside the module's size before the turn.
    void RotationModuleRectInfo(ERotationAngle code, int W, int H);

    int GetModuleRectInfoBufLen() const;
    static int GetModuleRectParamLen(int field);
    uint32_t SaveModuleRectInfoToBuffer(uint8_t* buffer, int length) const;
    // Refused (0xE0830013, record unchanged) for a null buffer, a negative
    // group count or more group rectangles than the bytes that remain hold.
    uint32_t LoadModuleRectInfoFromBuffer(const uint8_t* buffer, int length);

private:
    int m_moduleIndex = 0;
    int m_moduleType = 0;
    int m_groupCount = 0;
    uint8_t m_flags = 0;
    SCustomRect m_rect{0, 0, 0, 0};
    uint8_t m_reserved[kReservedLen] = {};
    std::vector<std::unique_ptr<CMultiOneGroupRectInfo>> m_groups;
};
