#pragma once
// One data group of one scan of a serially wired shaped cabinet, as the card
// gets it: the cabinet pixel at each position of the group's chain and what
// each driver output of the chain drives.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ModuleGeometry.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CProtocolShapeSerialOneGroupInfo {
public:
    struct SPosition {
        uint32_t x;
        uint32_t y;
    };
    // Driver output p of the chain; every field but the component -1 while
    // nothing is known of it.
    struct SPinSlot {
        int32_t component;
        int32_t group;
        int32_t scan;
        int32_t slot;
        int32_t number;  // output number on the card
        int32_t link;
        int32_t x;
        int32_t y;
        int32_t emitted;  // set once the pin table has listed the slot
    };

    int GetGroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int v) { m_groupIndex = v; }
    int GetScanIndex() const { return m_scanIndex; }
    void SetScanIndex(int v) { m_scanIndex = v; }
    int GetPscMax() const { return m_pscMax; }
    void SetPscMax(int v) { m_pscMax = v; }
    int GetPscFull() const { return m_pscFull; }
    void SetPscFull(int v) { m_pscFull = v; }
    int GetOffset() const { return m_offset; }
    void SetOffset(int v) { m_offset = v; }
    int GetMaxIndexInScan() const { return m_maxIndexInScan; }
    void SetMaxIndexInScan(int v) { m_maxIndexInScan = v; }
    int GetPscFullMax() const { return m_pscFullMax; }
    void SetPscFullMax(int v) { m_pscFullMax = v; }
    int GetPscMaxMax() const { return m_pscMaxMax; }
    void SetPscMaxMax(int v) { m_pscMaxMax = v; }
    int GetGroupCount() const { return m_groupCount; }
    void SetGroupCount(int v) { m_groupCount = v; }
    SPosition* GetPosition() { return m_positions.empty() ? nullptr : m_positions.data(); }
    SPinSlot* GetPinInfo() { return m_pins.empty() ? nullptr : m_pins.data(); }

    // n empty positions (n pin slots, component 3) and their count.
    void CreatePositionData(int n);
    void CreatePinData(int n);
    // Column in bits 11-21, row in bits 0-10; 0xFFFFFFFF for an empty one.
    static uint32_t MakePositionFormat(uint16_t x, uint16_t y);
    // Component in bits 14-15, output number in bits 0-11.
    static uint16_t MakePinDataFormat(int component, int number);
    // Output numbers chip by chip (MBI) or in slot order (MY).
    void DealPinData_MBI();
    void DealPinData_MY();
    void SetProtocolPixelData(int pscFullTotal, int pscMaxTotal, int slot,
                              const SPixelSequenceEx& entry);
    void SetProtocolPinData(int shift, const SPinPositionInfo& entry);
    // Entries for positions start to start + count - 1 at entry `written`
    // of the table and on, never beyond length bytes.
    void GetProtocolPixelData(uint8_t* buffer, int64_t length, int64_t& written, int start,
                              int count) const;
    // The group's pins by the position they drive, each list in slot order;
    // pins without a position apart.
    struct SPinIndex {
        std::unordered_map<uint32_t, std::vector<int>> byPosition;
        std::vector<int> none;
        std::size_t noneAt = 0;
    };
    void BuildPinIndex(SPinIndex& index) const;
    // The pins of those positions (from an index built before the first
    // of them); marks the pins listed.
    void GetProtocolPinData(uint8_t* buffer, int64_t length, int64_t& written, int start, int count,
                            SPinIndex& index);
    // The spare pins no position listed.
    void GetProtocolPinDataEx(uint8_t* buffer, int64_t length, int64_t& written) const;
    void Copy(const CProtocolShapeSerialOneGroupInfo* src);

private:
    void DealPinData(bool mbi);

    int m_groupIndex = 0;
    int m_scanIndex = 0;
    int m_pscMax = 0;
    int m_pscFull = 0;
    int m_offset = 0;
    int m_maxIndexInScan = 0;
    int m_pscFullMax = 0;
    int m_pscMaxMax = 0;
    int m_groupCount = 0;
    std::vector<SPosition> m_positions;
    std::vector<SPinSlot> m_pins;
};
