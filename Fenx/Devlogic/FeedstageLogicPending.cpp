// Readers whose values no device reply carries: they answer neutrally.
#include "FeedstageLogic.h"

QSize CFeedstageLogic::GetSenderOriginalCanvasSize(int) {
    return QSize();
}

bool CFeedstageLogic::GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) {
    return false;
}
