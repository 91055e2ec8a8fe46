#include "QuickDetectManForModuleState.h"

#include "QuickDetectUnits.h"

namespace qd = quickdetect;

namespace {

// address, length of each unit, by id.
const int32_t kUnits[][2] = {{0, 1}, {1, 2}, {3, 5}, {8, 32}};
constexpr uint8_t kKind = 10;
constexpr qd::SAnswerCodes kCodes = {RC_GENERAL_FAILURE, qd::RC_MODULE_DETECT_ANSWER,
                                     RC_GENERAL_FAILURE, false};

const auto Place = qd::PlaceOwn<sizeof(SDetectAnswerForModuleState)>;

}  // namespace

CQuickDetectManForModuleState::CQuickDetectManForModuleState(CDeviceInfo* deviceInfo)
    : TQuickDetectManExtended(
          deviceInfo, {kUnits, int32_t(sizeof kUnits / sizeof kUnits[0]), kKind, kCodes, Place}) {}
