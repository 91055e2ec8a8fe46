#include "QuickDetectManForUpdate.h"

#include "QuickDetectUnits.h"

namespace qd = quickdetect;

namespace {

// address, length of each unit, by id.
const int32_t kUnits[][2] = {{0, 1},  {1, 2},  {3, 13}, {16, 1}, {17, 1}, {18, 1},
                             {19, 1}, {20, 1}, {21, 2}, {23, 2}, {25, 2}};
constexpr uint8_t kKind = 9;
constexpr qd::SAnswerCodes kCodes = {qd::RC_RCV_DETECT_ANSWER, qd::RC_RCV_DETECT_ANSWER,
                                     qd::RC_RCV_DETECT_ANSWER, true};

const auto Place = qd::PlaceOwn<sizeof(SDetectAnswerForUpdate)>;

}  // namespace

CQuickDetectManForUpdate::CQuickDetectManForUpdate(CDeviceInfo* deviceInfo)
    : TQuickDetectManExtended(
          deviceInfo, {kUnits, int32_t(sizeof kUnits / sizeof kUnits[0]), kKind, kCodes, Place}) {}
