// Scan-mode tables of the 9931 and the 9928. Every mode runs once per field.
#include "ScanModes.h"

namespace {

constexpr ntmode9931rec M(int id, int variant, int cols, int sub, int scanMax, int scanMaxOpen,
                          int highCount) {
    return ntmode9931rec{id,      variant,     cols, sub,       sub, 0,       nullptr, 1,
                         scanMax, scanMaxOpen, 1,    highCount, 1,   1,       sub / 2, nullptr,
                         nullptr, nullptr,     0,    nullptr,   64,  nullptr, nullptr, 16};
}

constexpr ntmode9931rec kEnd = M(18, 0, 0, 0, 0, 0, 0);

}  // namespace

// Mode, variant, OE columns, sub-frames, scan maximum without and with open
// detection, T count minus 1.
const ntmode9931rec ntMode9931[] = {
    M(0, 0, 4, 12, 64, 54, 2),   M(1, 0, 4, 32, 64, 54, 2),
    M(2, 0, 4, 40, 64, 54, 2),   M(3, 1, 4, 40, 64, 54, 2),
    M(4, 0, 4, 50, 64, 54, 2),   M(5, 1, 4, 50, 64, 54, 2),
    M(8, 0, 4, 64, 64, 54, 2),   M(12, 1, 4, 64, 64, 54, 2),
    M(13, 0, 8, 64, 46, 41, 3),  M(14, 1, 8, 64, 46, 41, 3),
    M(15, 1, 16, 64, 37, 33, 4), M(16, 1, 29, 64, 30, 28, 5),
    M(17, 1, 30, 64, 30, 28, 5), kEnd,
};

const ntmode9931rec ntMode9928_new[] = {
    M(0, 0, 4, 12, 16, 16, 2),
    M(17, 1, 30, 64, 30, 28, 5),
    M(16, 1, 29, 64, 30, 28, 5),
    kEnd,
};
