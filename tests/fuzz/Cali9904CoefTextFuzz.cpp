// Feeds bytes as a 9904 coefficient text ("[T9COEF20]" or "[VU30]") to the
// reader and to every conversion that reads such a file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "cali9904.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string base = fenxfuzz::Home() + "/coef-" + std::to_string(getpid());
    const std::string in = base + ".txt";
    if (!fenxfuzz::WriteInput(in, data, size)) return 0;
    const std::string out = base + ".out";
    // The readers print their reasons; the fuzzer needs no output.
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    int w = 0, h = 0;
    readccCoeffile(in.c_str(), uv3array, &w, &h);
    uv3tocccoefV2(in.c_str(), out.c_str(), 2);
    multiccCoef(in.c_str(), in.c_str(), out.c_str());
    scaler_rgb(in.c_str(), out.c_str(), 0, 0.5, 1.0, 2.0, 1.5, 1.0);
    trans_ccCoef_2_cali(in.c_str(), out.c_str(), 512, 512, 512);
    std::remove(out.c_str());
    std::remove(in.c_str());
    return 0;
}
