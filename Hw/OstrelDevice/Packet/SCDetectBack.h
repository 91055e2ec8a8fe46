#pragma once
// Typed view of the 512-byte block an S-family sending card returns when
// detected. The block is laid over the view as received, so the view is the
// block and nothing else; numbers in it are high byte first.
#include <cstdint>

class CSCDetectBack {
public:
    CSCDetectBack();
    ~CSCDetectBack() = default;

    uint32_t GetScType() const;
    uint32_t Get_VS_Sync() const;
    uint16_t Get_HSync_Num() const;
    uint16_t Get_de_num() const;
    // 0xFFFF (no input) reads as 0.
    uint16_t Get_Width() const;
    uint16_t Get_Height() const;
    bool GetIsSupportCameraCorrect() const;
    bool GetIsSupportBrennickNewUpgrade() const;
    bool GetIsSupportGrayRange() const;
    // 2 for sync style 0x11, 1 for 0x01, else 0.
    int GetSyncStyle() const;
    int GetInitInputType() const;
    bool GetGrayRange() const;
    bool GetbNoVInputNoOut() const;
    bool GetbAutoSwitch() const;
    int GetCurInput() const;
    // 8, 10 or 12.
    int GetVideoBitsFlag() const;

    static constexpr unsigned kSize = 512;
    unsigned char m_data[kSize];
};

static_assert(sizeof(CSCDetectBack) == CSCDetectBack::kSize, "the view is the block");
