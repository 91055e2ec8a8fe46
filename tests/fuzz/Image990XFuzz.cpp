// Loads arbitrary bytes as a 990X image: byte 0 picks the chip (14, 15 or 16)
// and the 9904NF flag, the rest is the image at its own length. A loaded
// image is decoded, regenerated, copied out and run through the accessors
// that read its decoded settings.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Accessors990X.h"
#include "ParamGen990X.h"
#include "configDLL990X.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 32770) return 0;
    iniDLL990X(14 + data[0] % 3);
    bLoad0x = 0;
    std::vector<unsigned char> image(data + 1, data + size);
    const int length = static_cast<int>(image.size());
    if (loadConfigBuffe990X(image.empty() ? nullptr : image.data(), length) != 0) return 0;
    if ((data[0] & 0x80) != 0) Set9904New(1);
    std::vector<unsigned short> out(static_cast<size_t>(length / 2 + 1));
    getConfigBuffer990X(out.data(), length);
    GetGenParamToBuf990X(out.data(), length);
    std::vector<int> table(768);
    CreateGammaTable990X(m_nGammaStart0x, m_nGammaStep0x, 0, 0, table.data(), m_dGammaPara0x);
    double clocks[256];
    int count = 0;
    GetShiftClockList990X(clocks, &count);
    double duty[256];
    int v = 0;
    GetDutyRation990X(duty, &v);
    unsigned char para[16];
    GetParaTable990X(para);
    GetContrastness990X(&v);
    double d = 0;
    GetShiftClock990X(&d);
    SetRefreshRate990X(m_nFieldFrequence0x * 64);
    SetRGBSeq990X(m_rgbSeq0x);
    for (int w = 0; w < 32; ++w) WriteLine990X(w, data[size - 1] * w);
    uniniDLL990X(0);
    return 0;
}
