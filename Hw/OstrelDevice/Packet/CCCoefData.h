#pragma once
// Work list of a calibration transfer: per receiving card (port, receiver)
// its area and valid coefficient length, and per module of a card (two
// address bytes) the same. Items keep their insertion order; replacing one
// moves it to the end. The list owns its items; it sends nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "HwCommonDef.h"

struct ItemMoudleData {
    uint8_t m_addrHigh = 0;
    uint8_t m_addrLow = 0;
    SRect m_rect{0, 0, 0, 0};
    int32_t m_validLen = 0;
};

struct SCCCoefDataItem {
    // Keys are stored cut to their widths and compared against the full
    // argument: a port above 255 is stored but never found again.
    uint8_t m_port = 0;
    uint16_t m_rcvIndex = 0;
    int32_t m_validLen = 0;
    SRect m_rect{0, 0, 0, 0};
    std::vector<std::unique_ptr<ItemMoudleData>> m_itemMoudleDatas;
    // Last write per first module address byte, milliseconds; 16 entries, so
    // a first byte of 16 or more is no index.
    int64_t m_moduleWriteTimes[16] = {};

    ItemMoudleData* FindModuleData(int addrHigh, int addrLow);
};

class CCCCoefData {
public:
    CCCCoefData() = default;
    ~CCCCoefData();
    CCCCoefData(const CCCCoefData&) = delete;
    CCCCoefData& operator=(const CCCCoefData&) = delete;

    void Clear();
    // The bool has no effect.
    void AddRcvCCCoef(int32_t port, int32_t rcvIndex, SRect rect, int32_t validLen, bool);
    void AddRcvCCCoef14Bit(int32_t port, int32_t rcvIndex, SRect rect, int32_t validLen);
    // -1 when absent.
    int32_t FindRcvCCCoef(int32_t port, int32_t rcvIndex) const;
    void AddMoudleCCCoef(int32_t port, int32_t rcvIndex, uint8_t addrHigh, int32_t addrLow,
                         SRect rect, int32_t validLen);
    void AddMoudleCCCoef14Bit(int32_t port, int32_t rcvIndex, uint8_t addrHigh, int32_t addrLow,
                              SRect rect, int32_t validLen);
    void DeleteItemMoudleData16(int32_t port, int32_t rcvIndex, uint8_t addrHigh, int32_t addrLow);
    int32_t GetCount() const { return int32_t(m_items.size()); }
    // Borrowed; null outside the list.
    SCCCoefDataItem* GetItem(int32_t index);
    // Largest valid length, 0 for none; rect gets the area of the first item
    // that holds it and is left alone when there is none.
    int32_t GetMaxValidLen(SRect& rect) const;
    // The same over the module entries of all items.
    int32_t GetMaxValidLen16(SRect& rect) const;

private:
    std::vector<std::unique_ptr<SCCCoefDataItem>> m_items;
};
