#pragma once
// What a shaped module type is in either cabinet wiring: its type index,
// flags, size, name and scan, the leading fields of its basic record. The
// wirings add their own PSC fields and detail record.
#include <cstdint>

#include "ModuleGeometry.h"
#include "OstrelDeviceExport.h"

namespace moduleblock {
class CReader;
class CWriter;
}  // namespace moduleblock

class OSTRELDEVICE_EXPORT CShapeModuleRouteBase {
public:
    static constexpr int kNameLen = 32;

    int GetTypeIndex() const { return m_typeIndex; }
    void SetTypeIndex(int v) { m_typeIndex = v; }
    uint8_t GetFlags() const { return m_flags; }
    void SetFlags(uint8_t v) { m_flags = v; }
    int GetWidth() const { return m_width; }
    void SetWidth(int v) { m_width = v; }
    int GetHeight() const { return m_height; }
    void SetHeight(int v) { m_height = v; }
    int GetScan() const { return m_scan; }
    void SetScan(int v) { m_scan = v; }
    void GetName(char* out, int length) const;
    void SetName(const char* name, int length);
    bool IsInited() const { return m_flags & 0x01; }
    void SetIsInited(bool on) { m_flags = on ? (m_flags | 0x01) : (m_flags & ~0x01); }

    void SetPixelSequenceRotation(ERotationAngle code, int W, int H, SPixelSequenceEx* entry) const;

protected:
    // The shared leading fields of the basic record, in their order.
    void SaveCommonBasicFields(moduleblock::CWriter& w) const;
    void LoadCommonBasicFields(moduleblock::CReader& r);

    int m_typeIndex = 0;
    uint8_t m_flags = 0;
    int m_width = 0;
    int m_height = 0;
    uint8_t m_name[kNameLen] = {};
    int m_scan = 0;
};
