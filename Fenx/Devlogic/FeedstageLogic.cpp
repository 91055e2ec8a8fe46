#include "FeedstageLogic.h"

QString CFeedstageLogic::GetInputSignalTypeString(int, const SSignalPosInfo&, bool) const {
    return QString();
}

QString CFeedstageLogic::GetProcessorInputTypeName(int, int, int, int, bool, bool) const {
    return QString();
}
