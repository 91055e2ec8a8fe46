// Readers whose values no device reply carries: they answer neutrally.
#include "FeedstageLogic.h"

QSize CFeedstageLogic::GetSenderOriginalCanvasSize(int) {
    FEEDSTAGE_LOGIC_GUARD;
    return QSize();
}

bool CFeedstageLogic::GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) {
    FEEDSTAGE_LOGIC_GUARD;
    return false;
}
