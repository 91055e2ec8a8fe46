// Scan-mode table of the 9935 family. The low-bit count and its shift table
// follow the scan count (Set9935Table); the OE and gamma tables come with the
// 9935 calculators.
#include "ScanModes.h"

int32_t shift10bits[10] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
int32_t shift11bits[11] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
int32_t shift12bits[12] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

namespace {

constexpr ntmode9935rec M(int id, int sub, int mult) {
    return ntmode9935rec{id, 64,          60,      13,      16,      sub,     mult,
                         10, shift10bits, nullptr, nullptr, nullptr, nullptr, nullptr};
}

}  // namespace

ntmode9935rec ntMode9935[] = {
    M(0, 64, 1),  M(1, 60, 1),  M(2, 56, 1),  M(3, 52, 1), M(4, 48, 1),  M(5, 44, 1),
    M(6, 40, 1),  M(7, 36, 1),  M(8, 32, 1),  M(9, 28, 1), M(10, 24, 1), M(11, 20, 1),
    M(16, 64, 2), M(17, 64, 3), M(18, 64, 4), M(19, 0, 0),
};
