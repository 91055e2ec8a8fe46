/*
 * Converts between a line's length and its gray level in a copied register block:
 * GetScanCycleLevel computes the length from the level, SetLineGraylevelByNDclk solves the same
 * sum for the level and then has ResetAddress renew the check nibbles.
 */
#include "ICN2076CustomPlus.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ChipCalcMath.h"
#include "ChipOverlayMath.h"

using namespace chipcalc;

SICN2076CustomPlus::SICN2076CustomPlus() {
    std::memset(data, 0, sizeof(data));
}

SICN2076CustomPlus::SICN2076CustomPlus(const SChipCustomPlus& block) {
    std::memcpy(data, block.data, sizeof(data));
}

SChipCustomPlus SICN2076CustomPlus::ToBlock() const {
    SChipCustomPlus block;
    std::memcpy(block.data, data, sizeof(data));
    return block;
}

namespace {

// Channel k registers: group starts at byte 25 + 12k.
void ChannelFields(const uint8_t* p, int k, float& a, float& b, float& c) {
    const int g = 25 + 12 * k;
    a = static_cast<float>(Bits(p[g + 1], 1, 5));
    b = static_cast<float>(Bits(p[g + 6], 0, 3));
    // A five-bit value split over two bytes, upper three bits first, so it reaches 4 * 7 + 3 = 31.
    c = static_cast<float>(4 * Bits(p[g], 0, 2) + Bits(p[g + 1], 6, 7));
}

}  // namespace

int SICN2076CustomPlus::GetScanCycleLevel() {
    const float rho = OverlayRatio(data[5], data[4], data[3]);
    int best = 0;
    for (int k = 0; k < 3; ++k) {
        float a, b, c;
        ChannelFields(data, k, a, b, c);
        const float gray = 4.0f * data[11] / rho + 1.0f;
        const float sum = 2.0f * a / rho + gray + 2.0f * b / rho + 2.0f * c / rho;
        best = std::max(best, RoundInt(sum));
    }
    return 2 * best;
}

void SICN2076CustomPlus::SetLineGraylevelByNDclk(int n) {
    const float rho = OverlayRatio(data[5], data[4], data[3]);
    int y = 0;
    for (int k = 0; k < 3; ++k) {
        float a, b, c;
        ChannelFields(data, k, a, b, c);
        y = std::max(y, RoundInt(2.0f * a / rho + 2.0f * b / rho + 2.0f * c / rho));
    }
    // Inverts the sum in GetScanCycleLevel. With a ratio of 1, empty channel fields and n = 100,
    // 49 / 4 gives level 12, which reads back as 98.
    const float v = rho * static_cast<float>(n / 2 - y - 1) * 0.25f;
    int level = TruncInt(v);
    // A line too short for its fixed part gets the shortest gray level, not
    // the low bits of a negative number.
    level = std::min(255, std::max(0, level));
    data[11] = static_cast<uint8_t>(level);
    data[8] = static_cast<uint8_t>(level);
    ResetAddress();
    ResetAddress();
}

void SICN2076CustomPlus::ResetAddress() {
    for (int w = 0; w < 11; ++w) {
        uint8_t* word = data + 6 * w;
        unsigned h = word[0] & 0x0Fu;
        // Folds the other eleven nibbles; the old check nibble is left out, so repeating the call
        // changes nothing. Bytes 01 20 00 00 00 00 give 31 in front.
        for (int i = 1; i < 6; ++i) h ^= (word[i] >> 4) ^ (word[i] & 0x0Fu);
        word[0] = static_cast<uint8_t>((h << 4) | (word[0] & 0x0Fu));
    }
}
