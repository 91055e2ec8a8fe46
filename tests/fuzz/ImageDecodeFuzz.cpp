// Decodes arbitrary parameter images for every chip family. Byte 0 picks the
// chip (low four bits) and the IP-version flags (bits 6 and 7), byte 1 the IP
// version; the image follows. The head and chip bytes a loader would check
// are set so that every input reaches the decoders.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ExplainData.h"
#include "configDLL6619.h"

namespace {

const int kChips[16] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 20, 22, 25};

bool Is32Bit(int chip) {
    return chip == 0 || chip == 2 || chip == 3 || chip == 25;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int chip = kChips[data[0] & 15];
    iniDLL6619(chip);
    m_nSetIPFlag = data[0] >> 7;
    m_nSelfPlatForm = (data[0] >> 6) & 1;
    m_nIPVersion = data[1];
    const uint8_t* image = data + 2;
    size_t n = size - 2;
    if (Is32Bit(chip)) {
        std::memset(uData, 0, sizeof(uData));
        if (n > sizeof(uData)) n = sizeof(uData);
        for (size_t i = 0; i < n; ++i)
            uData[i / 4] |= static_cast<uint32_t>(image[i]) << (8 * (i % 4));
        uData[64] = (uData[64] & ~7u) | static_cast<uint32_t>(chip & 7);
    } else {
        std::memset(usMain, 0, sizeof(usMain));
        if (n > sizeof(usMain)) n = sizeof(usMain);
        for (size_t i = 0; i < n; ++i)
            usMain[i / 2] = static_cast<uint16_t>(usMain[i / 2] | (image[i] << (8 * (i % 2))));
        usMain[0] = 0x8044;
        usMain[1017] &= static_cast<uint16_t>(~(0x1Fu << 8));
        m_nControlCardId = usMain[981] & 0xF;
    }
    bLoad = 1;
    ExplainData();
    return 0;
}
