#pragma once
// One data group of one scan of a parallel-wired shaped cabinet, as the card
// gets it: the cabinet pixel at every position of the group's chain.
#include <cstdint>
#include <vector>

#include "ModuleGeometry.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CProtocolShapeParallelOneGroupInfo {
public:
    struct SSlot {
        uint32_t x;
        uint32_t y;
    };

    int GetGroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int v) { m_groupIndex = v; }
    int GetOffset() const { return m_offset; }
    void SetOffset(int v) { m_offset = v; }
    int GetPsc() const { return m_psc; }
    void SetPsc(int v) { m_psc = v; }
    int GetPscMax() const { return m_pscMax; }
    void SetPscMax(int v) { m_pscMax = v; }
    int GetGroupCount() const { return m_groupCount; }
    void SetGroupCount(int v) { m_groupCount = v; }
    int GetChannals() const { return m_channels; }
    void SetChannals(int v) { m_channels = v; }
    // 2 x PSC maximum slots; only the first PSC maximum reach the card.
    SSlot* GetPosition() { return m_slots.empty() ? nullptr : m_slots.data(); }
    int GetPositionCount() const { return static_cast<int>(m_slots.size()); }

    void CreatePositionData(int pscMax, int groupCount, int channels);
    // Column in bits 11-21, row in bits 0-10; 0xFFFFFFFF for a void slot.
    static uint32_t MakePositionFormat(uint32_t x, uint32_t y);
    void SetProtocolData(int groupPsc, const SPixelSequenceEx& entry);
    // The used positions end the window, the void ones lead it.
    void SetVoidPosition();
    // 3-byte entries at their places in a scan of the pixel table.
    void GetProtocolData_MBI(int scan, uint8_t* buffer, int length) const;
    void GetProtocolData_MY(int scan, uint8_t* buffer, int length) const;
    void Copy(const CProtocolShapeParallelOneGroupInfo* src);

private:
    void PutEntry(int scan, int k, int slot, uint8_t* buffer, int length) const;

    int m_groupIndex = 0;
    int m_offset = 0;
    int m_psc = 0;
    int m_pscMax = 0;
    int m_groupCount = 0;
    int m_channels = 0;
    std::vector<SSlot> m_slots;
};
