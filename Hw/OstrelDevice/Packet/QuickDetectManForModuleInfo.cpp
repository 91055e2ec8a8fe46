#include "QuickDetectManForModuleInfo.h"

#include <cstring>

#include "QuickDetectUnits.h"

namespace qd = quickdetect;

namespace {

// address, length of each unit, by id.
const int32_t kUnits[][2] = {{0, 1},  {1, 2},  {3, 13}, {16, 1}, {17, 1}, {18, 2}, {20, 2}, {22, 2},
                             {24, 4}, {28, 2}, {30, 2}, {32, 2}, {34, 2}, {36, 6}, {42, 1}};
constexpr uint8_t kKind = 8;
constexpr qd::SAnswerCodes kCodes = {RC_GENERAL_FAILURE, qd::RC_MODULE_DETECT_ANSWER,
                                     qd::RC_MODULE_DETECT_ANSWER, false};

// Units 0 to 11 at their own addresses; 12, 13 and 14 lower down, where
// later units overwrite earlier ones.
void Place(const SDetectParamUnit& u, const unsigned char* from, unsigned char* image) {
    int32_t at = u.address;
    if (u.id == 12) at = 33;
    if (u.id == 13) at = 34;
    if (u.id == 14) at = 22;
    if (at >= 0 && at + u.length <= int32_t(sizeof(SDetectAnswerForModuleInfo)))
        std::memcpy(image + at, from, size_t(u.length));
}

}  // namespace

CQuickDetectManForModuleInfo::CQuickDetectManForModuleInfo(CDeviceInfo* deviceInfo)
    : TQuickDetectManExtended(
          deviceInfo, {kUnits, int32_t(sizeof kUnits / sizeof kUnits[0]), kKind, kCodes, Place}) {}
