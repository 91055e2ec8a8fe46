#pragma once
// Row-decoder words of the parameter image: the generators that fill the
// row-decoder region, the 973x words of the double mode, the 9736C copies and
// the check bits that protect them.
#include <cstdint>
#include <vector>

#include "ChipsmithExport.h"

extern "C" {
// Output pin setting of the row decoder (one bit of its configuration stream).
CHIPSMITH_EXPORT extern int32_t m_nOutputPinSet;

// Fills the row-decoder region for the configured chip; 0 in every case.
CHIPSMITH_EXPORT int Gen9739();
CHIPSMITH_EXPORT void Gen9739_9935B();
CHIPSMITH_EXPORT void Gen9739_9935_v9();
CHIPSMITH_EXPORT void Gen9739_9935();
CHIPSMITH_EXPORT void Gen9739_9930_v5();
CHIPSMITH_EXPORT void Gen9739_9930();
CHIPSMITH_EXPORT void Gen9739_9929();
CHIPSMITH_EXPORT void Gen9739_9919();
CHIPSMITH_EXPORT void Gen9739_9832();

CHIPSMITH_EXPORT void deal973x9929double();
CHIPSMITH_EXPORT void deal9736c();
CHIPSMITH_EXPORT void dealCRC973x();
}

namespace rowdecoder {

// First image word the row-decoder words must not reach: the settings words
// from 1001 on and the 16t16 areas behind them.
constexpr int kRegionLimit = 1001;

// Words of one generator run, stored only when every one of them lies below
// the limit, so an oversized count leaves the image as it was.
class WordBatch {
public:
    void Put(int addr, uint16_t value);
    // Stores the words; false, and nothing stored, when one is out of bounds.
    bool Commit();

private:
    struct Entry {
        int addr;
        uint16_t value;
    };
    std::vector<Entry> m_words;
};

// Bit k of a 16-bit value at bits 2k and 2k + 1 of a 32-bit value.
uint32_t Double32(uint16_t value);

// Configuration streams of the members (mode 2 and the modes they do not
// treat as group modes).
enum class Member { V9, K9935, V5, K9930, K9919, K9929 };
void WriteStreams(Member member, WordBatch& batch);

}  // namespace rowdecoder
