#pragma once
// One data group of a placed module: its rectangle inside the module, the
// card output that drives it and the route numbers the conversion gives it.
#include <cstdint>

#include "ModuleGeometry.h"
#include "OstrelDeviceExport.h"

// Fields of a group-rectangle record in the block, in their order.
enum EOneGroupRectFileParam : int32_t {
    enGroupRectIndex = 0,
    enGroupRectGroupIndex,
    enGroupRectIndexInGroup,
    enGroupRectRouteType,
    enGroupRectFlags,
    enGroupRectRect,
    enGroupRectReserved,
    enGroupRectProRouteType,
    enGroupRectFieldCount
};

class OSTRELDEVICE_EXPORT CMultiOneGroupRectInfo {
public:
    static constexpr int kRecordLen = 85;
    static constexpr int kReservedLen = 48;
    static constexpr uint8_t kInited = 0x01, kSelected = 0x02, kGrouped = 0x08, kLocked = 0x10;

    int GetIndex() const { return m_index; }
    void SetIndex(int v) { m_index = v; }
    int GetGroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int v) { m_groupIndex = v; }
    int GetIndexInGroup() const { return m_indexInGroup; }
    void SetIndexInGroup(int v) { m_indexInGroup = v; }
    int GetRouteType() const { return m_routeType; }
    void SetRouteType(int v) { m_routeType = v; }
    int GetProRouteType() const { return m_proRouteType; }
    void SetProRouteType(int v) { m_proRouteType = v; }
    SCustomRect GetGroupRect() const { return m_rect; }
    void SetGroupRect(SCustomRect r) { m_rect = r; }
    uint8_t GetFlags() const { return m_flags; }
    const uint8_t* GetReserved() const { return m_reserved; }

    bool IsInited() const { return m_flags & kInited; }
    void SetIsInited(bool on) { SetFlag(kInited, on); }
    bool IsSelected() const { return m_flags & kSelected; }
    void SetIsSelected(bool on) { SetFlag(kSelected, on); }
    bool IsEanbleGrouped() const { return m_flags & kGrouped; }
    void SetIsEanbleGrouped(bool on) { SetFlag(kGrouped, on); }
    bool IsLocked() const { return m_flags & kLocked; }
    void SetIsLocked(bool on) { SetFlag(kLocked, on); }

    // Every field but the reserved bytes, which are cleared.
    void Copy(const CMultiOneGroupRectInfo* src);
    // Inside the module's width and height before the turn.
    void RotationGroupRectInfo(ERotationAngle code, int W, int H);

    int GetGroupRectInfoBufLen() const { return kRecordLen; }
    static int GetGroupRectParamLen(int field);
    uint32_t SaveGroupRectInfoToBuffer(uint8_t* buffer, int length) const;
    uint32_t LoadGroupRectInfoFromBuffer(const uint8_t* buffer, int length);

private:
    void SetFlag(uint8_t bit, bool on) { m_flags = on ? (m_flags | bit) : (m_flags & ~bit); }

    int m_index = 0;
    int m_groupIndex = -1;
    int m_indexInGroup = 0;
    int m_routeType = 0;
    uint8_t m_flags = 0;
    SCustomRect m_rect{0, 0, 0, 0};
    uint8_t m_reserved[kReservedLen] = {};
    int m_proRouteType = 0;
};
