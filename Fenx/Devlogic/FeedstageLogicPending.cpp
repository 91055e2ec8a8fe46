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

uint32_t CFeedstageLogic::SetInternalVsyncFreq(unsigned int, bool, int) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::SetLayerInput(int, int, int, bool) {
    return kNotBuilt;
}

bool CFeedstageLogic::GetOriginalLayerInfo(int, int, SHwSenderOriginalLayer&) {
    return false;
}

bool CFeedstageLogic::GetSenderJointOffsetData(int, SHwSenderJointOffset&) {
    return false;
}

bool CFeedstageLogic::GetProcessorOriLayerInfo(int, SHwSenderOriginalLayer*) {
    return false;
}

bool CFeedstageLogic::GetInputVideoEDIDInfo(int, int, int, SInputVideoEDIDInfo*) {
    return false;
}

bool CFeedstageLogic::GetProcessorOutVideoList(int, std::vector<SHwVideoOutPortMark>&) {
    return false;
}

bool CFeedstageLogic::GetOutputSpliceInfo(int, SGroupOutputSpliceInfo&) {
    return false;
}

bool CFeedstageLogic::GetOutputCoordinateInfo(int, std::vector<SGroupOutputCoordinateInfo>&) {
    return false;
}

bool CFeedstageLogic::GetGroupEDIDInfo(int, SGroupEDIDInfo&) {
    return false;
}

bool CFeedstageLogic::GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) {
    return false;
}
