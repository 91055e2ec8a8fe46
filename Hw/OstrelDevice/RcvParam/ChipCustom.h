#pragma once
// Register blocks of the driver and row-decoder chips as the receiving card
// takes them: plain byte arrays, stored, saved and sent exactly as they stand.
// 16-bit registers are two bytes, high byte first; word n is bytes 2n, 2n+1.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "OstrelDeviceExport.h"

#pragma pack(push, 1)

template <std::size_t N>
struct SRegBytes {
    uint8_t data[N];

    uint8_t& operator[](std::size_t i) { return data[i]; }
    const uint8_t& operator[](std::size_t i) const { return data[i]; }
    static constexpr std::size_t Size() { return N; }
    void Clear() { std::memset(data, 0, N); }
    // Big-endian register word n (bytes 2n and 2n+1).
    uint16_t Word(std::size_t n) const {
        return static_cast<uint16_t>((data[2 * n] << 8) | data[2 * n + 1]);
    }
    void SetWord(std::size_t n, uint16_t v) {
        data[2 * n] = static_cast<uint8_t>(v >> 8);
        data[2 * n + 1] = static_cast<uint8_t>(v & 0xFF);
    }
    bool operator==(const SRegBytes& o) const { return std::memcmp(data, o.data, N) == 0; }
    bool operator!=(const SRegBytes& o) const { return !(*this == o); }
};

// Serial-clock word and the main register triples (c[0]..c[15]).
struct SChipCustom : SRegBytes<16> {};
// Green and blue copies of the register whose red copy is word 7 of SChipCustom.
struct SChipCustomEX : SRegBytes<4> {};
// Chip-specific extended register image.
struct SChipCustomPlus : SRegBytes<256> {};
// A further register triple (global configuration).
struct SChipGrobalConfig : SRegBytes<6> {};
// A fifth register triple, carried as loaded.
struct SChipCustom5th : SRegBytes<6> {};
// Clock and timing control record; counts high byte first.
struct SChipControl : SRegBytes<20> {};
// What both SL9736 register images share: the P values of a scan count.
struct OSTRELDEVICE_EXPORT SLS9736Base {
    // The smallest non-negative P - 8c + n*S over n >= 1 (S not 0).
    static uint8_t GetValidPValue(uint8_t S, uint8_t P, uint8_t c);
    // P - 8c when that is not negative, else GetValidPValue.
    static uint8_t PValue(uint8_t S, uint8_t P, uint8_t c);
    // P3..P6 of a scan count in pv[3]..pv[6].
    static void PValues(uint8_t S, uint8_t pv[7]);
};
// Register image of the row decoder (SL9736, SL9735, MBI5988).
struct OSTRELDEVICE_EXPORT SLS9736Custom : SRegBytes<76>, SLS9736Base {
    // Bits 0-5 of the byte that holds P value k of a pin; bits 6-7 kept.
    void SetPValue(uint8_t pin, uint8_t k, uint8_t value);
    void SetP3toP6(uint8_t S);
    // S from 1 to 64: the P values and the scan field (bits 0-5 of byte 13).
    void SetScanNum(uint8_t S);
};
// Second register image of the SL9736 row decoder.
struct OSTRELDEVICE_EXPORT SLS9736CustomEx : SRegBytes<64>, SLS9736Base {
    void SetP3toP6(uint8_t S);
    void SetScanNum(uint8_t S);
};
// Hardware-test settings kept with the configuration.
struct SForHwTest : SRegBytes<4> {};

#pragma pack(pop)

static_assert(sizeof(SChipCustom) == 16, "SChipCustom layout");
static_assert(sizeof(SChipCustomEX) == 4, "SChipCustomEX layout");
static_assert(sizeof(SChipCustomPlus) == 256, "SChipCustomPlus layout");
static_assert(sizeof(SChipGrobalConfig) == 6, "SChipGrobalConfig layout");
static_assert(sizeof(SChipCustom5th) == 6, "SChipCustom5th layout");
static_assert(sizeof(SChipControl) == 20, "SChipControl layout");
static_assert(sizeof(SLS9736Custom) == 76, "SLS9736Custom layout");
static_assert(sizeof(SLS9736CustomEx) == 64, "SLS9736CustomEx layout");
static_assert(sizeof(SForHwTest) == 4, "SForHwTest layout");
