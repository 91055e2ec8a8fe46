#include "FeedstageLogic.h"

#include "ResultCode.h"

QString CFeedstageLogic::GetInputSignalTypeString(int, const SSignalPosInfo&, bool) const {
    return QString();
}

QString CFeedstageLogic::GetProcessorInputTypeName(int, int, int, int, bool, bool) const {
    return QString();
}

void CFeedstageLogic::GetBoardInfo(int, std::vector<SBoardSignalInfo>& boards, int) const {
    boards.clear();
}

void CFeedstageLogic::GetBoardInfoForJorrimacOskarel(int, std::vector<SBoardSignalInfo>& boards,
                                                     bool) const {
    boards.clear();
}

bool CFeedstageLogic::IsPresetValid(int, int) const {
    return false;
}

uint32_t CFeedstageLogic::DeleteAllSignalLayers(int) {
    return RC_NOT_OFFERED;
}

uint32_t CFeedstageLogic::SetEnablePortOutput(int*, int, SEnablePortOutput*) {
    return RC_NOT_OFFERED;
}
