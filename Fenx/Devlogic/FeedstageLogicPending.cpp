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

uint32_t CFeedstageLogic::SetProcessorInputLayer(int, int, SVSetInputLayerFeedstage*) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::SetProcessorInputLayerCoordinate(int, SVSetInputLayerCoordinate*) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::SetLayerPositionSize(int, int, QRect, unsigned char, bool) {
    return kNotBuilt;
}

int CFeedstageLogic::SetLayerByCanvas(int, QSize, bool, bool) {
    return 0;
}

uint32_t CFeedstageLogic::SetOutPutSize(int, int, int, bool) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::SetOutPutOriginalSize(int, int, int, bool) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::DeleteAllSignalLayers(int) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::DeleteOtherLayerKeepMainLayer(int) {
    return kNotBuilt;
}

QSize CFeedstageLogic::GetSenderOriginalCanvasSize(int) {
    return QSize();
}

uint32_t CFeedstageLogic::SetInputVideoClipSwitch(int, int, int, int, bool) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::SetLayerInput(int, int, int, bool) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::SetInputVideoClip(int, int, int, SSenderVideoAndClipInfo&) {
    return kNotBuilt;
}

bool CFeedstageLogic::GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) {
    return false;
}

uint32_t CFeedstageLogic::SetInputVideoEDID(int, SVSetInputVideoEDID*) {
    return kNotBuilt;
}

uint32_t CFeedstageLogic::DeleteProcessorInputLayer(int, SVDeleteLayer*) {
    return kNotBuilt;
}
