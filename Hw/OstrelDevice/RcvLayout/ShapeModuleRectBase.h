#pragma once
// What a placed shaped module is in either cabinet wiring: its module type,
// place, size, flags, data group and order in the group. The wirings add
// their own PSC fields after these in the record.
#include <cstdint>

#include "ModuleGeometry.h"
#include "OstrelDeviceExport.h"

namespace moduleblock {
class CReader;
class CWriter;
}  // namespace moduleblock

class OSTRELDEVICE_EXPORT CShapeModuleRectBase {
public:
    static constexpr uint8_t kInited = 0x01, kSelected = 0x02, kGrouped = 0x08, kLocked = 0x10;

    int GetTypeIndex() const { return m_typeIndex; }
    void SetTypeIndex(int v) { m_typeIndex = v; }
    int GetModuleIndex() const { return m_moduleIndex; }
    void SetModuleIndex(int v) { m_moduleIndex = v; }
    uint8_t GetFlags() const { return m_flags; }
    void SetFlags(uint8_t v) { m_flags = v; }
    int GetXOffset() const { return m_x; }
    void SetXOffset(int v) { m_x = v; }
    int GetYOffset() const { return m_y; }
    void SetYOffset(int v) { m_y = v; }
    int GetWidth() const { return m_width; }
    void SetWidth(int v) { m_width = v; }
    int GetHeight() const { return m_height; }
    void SetHeight(int v) { m_height = v; }
    uint16_t GetGroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(uint16_t v) { m_groupIndex = v; }
    uint16_t GetIndexInGroup() const { return m_indexInGroup; }
    void SetIndexInGroup(uint16_t v) { m_indexInGroup = v; }

    bool IsInited() const { return m_flags & kInited; }
    void SetIsInited(bool on) { SetFlag(kInited, on); }
    bool IsSelected() const { return m_flags & kSelected; }
    void SetIsSelected(bool on) { SetFlag(kSelected, on); }
    bool IsEanbleGrouped() const { return m_flags & kGrouped; }
    void SetIsEanbleGrouped(bool on) { SetFlag(kGrouped, on); }
    bool IsLocked() const { return m_flags & kLocked; }
    void SetIsLocked(bool on) { SetFlag(kLocked, on); }

    // Inside the cabinet's W by H; codes outside 1 to 4 change nothing.
    void RotationModuleRectInfo(ERotationAngle code, int W, int H);
    void SetRectRotation(ERotationAngle code, int W, int H) { RotationModuleRectInfo(code, W, H); }

protected:
    // The shared leading fields of the record, in their order.
    void SaveCommonFields(moduleblock::CWriter& w) const;
    void LoadCommonFields(moduleblock::CReader& r);

private:
    void SetFlag(uint8_t bit, bool on) { m_flags = on ? (m_flags | bit) : (m_flags & ~bit); }

    int m_typeIndex = 0;
    int m_moduleIndex = 0;
    uint8_t m_flags = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    uint16_t m_groupIndex = 0;
    uint16_t m_indexInGroup = 0;
};
