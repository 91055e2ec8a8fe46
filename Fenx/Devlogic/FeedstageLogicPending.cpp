// Operations whose behaviour comes with the layer, preset, EDID, cut,
// screen-group, colour and side-panel work: they answer neutrally, and a
// change reports that it is not served.
#include "FeedstageLogic.h"

namespace {

constexpr uint32_t kNotBuilt = 0x80000008u;

}  // namespace

uint32_t CFeedstageLogic::SetLayerAlpha(int, int, float, bool) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::SetLayerPositionSize(int, int, QRect, unsigned char, bool) {
    return kNotBuilt;
}

QSize CFeedstageLogic::GetSenderOriginalCanvasSize(int) {
    return QSize();
}

uint32_t CFeedstageLogic::SetLayerInput(int, int, int, bool) {
    return kNotBuilt;
}

bool CFeedstageLogic::GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) {
    return false;
}
