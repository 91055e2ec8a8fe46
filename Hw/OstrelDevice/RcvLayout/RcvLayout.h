#pragma once
// The receiver layout as far as the receiver parameter set needs it: the
// receiver records of a grid (simple style) or a list (complex style), their
// largest size, and the layout image the set embeds. The layout's editing,
// sender-port and query operations belong to the layout's own module.
#include <cstdint>
#include <vector>

#include "IModify.h"
#include "IRcvMaxSize.h"
#include "OstrelDeviceExport.h"

#pragma pack(push, 1)
// One receiver, 95 bytes.
struct SRcvRegionData {
    int16_t cardIndex;
    uint8_t flags;  // bit 0 inited, 1 selected, 2 no use, 3 output offset, 4 marked
    uint16_t senderIndex;
    uint16_t portIndex;
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
    uint8_t outOffset[64];
    uint8_t reserved[16];
    SRcvRegionData();
};
#pragma pack(pop)
static_assert(sizeof(SRcvRegionData) == 95, "receiver record is 95 bytes");

class OSTRELDEVICE_EXPORT CRcvLayout : public IModify, public IRcvMaxSize {
public:
    enum { FLAG_NO_USE = 0x04, FLAG_OUT_OFFSET = 0x08 };
    static const uint8_t rcvConnectionFileTag[16];
    static const uint8_t rcvConnectionFileTagEx[16];

    explicit CRcvLayout(IModify* owner = nullptr);
    CRcvLayout(const CRcvLayout& other);
    CRcvLayout& operator=(const CRcvLayout& other);
    ~CRcvLayout() override = default;

    bool IsModified() override;
    void SetModified(bool modified) override;
    int GetRcvMaxWidth() override;
    int GetRcvMaxHeight() override;

    bool IsSimpleStyle() const { return m_bSimple; }
    void SetSimpleStyle(bool simple);
    int GetColCount() const { return m_cols; }
    int GetRowCount() const { return m_rows; }
    // 0 on success (also for a refused size below 0 or above 2048), 1 above
    // 9999 receivers, 4 in complex style.
    int ChangeColRowCount(int cols, int rows);
    // Complex style: the number of receivers.
    void ChangeTotalCount(unsigned short count);
    int GetTotalCount() const { return static_cast<int>(m_regions.size()); }
    // Null outside the grid or the list.
    SRcvRegionData* GetRcvRegion(int col, int row);
    SRcvRegionData* GetRcvRegion(int index);
    uint16_t GetValidRcvCount();
    void RoundAreaByModuleSize(int moduleWidth, int moduleHeight);

    // Capacity SaveToBufferEx needs: with the container or the bare stream.
    uint32_t GetFileLength(int withContainer);
    uint32_t SaveToBufferEx(uint8_t* buffer, uint32_t length, int withContainer);
    uint32_t LoadFromBufferEx(uint8_t* buffer, uint32_t length);

private:
    uint32_t BodyLength() const;
    void WriteBody(uint8_t* p) const;
    bool ReadBody(const uint8_t* p, uint32_t length, int version);

    IModify* m_pModify;
    bool m_bModified;
    bool m_bSimple;
    int m_cols;
    int m_rows;
    std::vector<SRcvRegionData> m_regions;
};
