/*
 * Resets a 3D LUT record and assigns the two sender parameter blocks so that the target keeps some
 * members of its own. Both assignments save those members, copy the whole data base, then put them
 * back, so a member added to the base is copied unless it is also saved and restored here.
 */
#include "SenderParam.h"

#include <algorithm>

void SInputVideo3DLUTParam::SetDefault() {
    bEnable = false;
    strength = 0;
    fileName.clear();
    fileTitle.clear();
    // Zeroes the 16-bit table at its present length; pos, bitWidth and tableF are left as they
    // are.
    std::fill(table16.begin(), table16.end(), 0);
}

SProcessorVParam& SProcessorVParam::operator=(const SProcessorVParam& other) {
    if (this == &other) return *this;
    // Has to be taken before the base assignment below overwrites these members.
    const SProcessorVParamData keep = *this;
    SProcessorVParamData::operator=(other);
    fadeTime = keep.fadeTime;
    originalCanvasWidth = keep.originalCanvasWidth;
    originalCanvasHeight = keep.originalCanvasHeight;
    bLowLatency = keep.bLowLatency;
    inputAudio = keep.inputAudio;
    selSubBoardIndex = keep.selSubBoardIndex;
    selSubBoardType = keep.selSubBoardType;
    selFeedstageIndex = keep.selFeedstageIndex;
    selFeedstageSecond = keep.selFeedstageSecond;
    deviceMode = keep.deviceMode;
    fiberMode = keep.fiberMode;
    videoOutputMode = keep.videoOutputMode;
    hotBackup = keep.hotBackup;
    colorCurves = keep.colorCurves;
    luts3D = keep.luts3D;
    return *this;
}

SProcessorZParam& SProcessorZParam::operator=(const SProcessorZParam& other) {
    if (this == &other) return *this;
    const bool cube = bColorCubeEnable;
    const bool curve = bColorCurveEnable;
    const QList<SenderBalanced> balanceList = balances;
    const int subIndex = selSubBoardIndex;
    const int subType = selSubBoardType;
    const SSenderPeakBrightness peak = peakBrightness;
    SProcessorZParamData::operator=(other);
    bColorCubeEnable = cube;
    bColorCurveEnable = curve;
    balances = balanceList;
    selSubBoardIndex = subIndex;
    selSubBoardType = subType;
    peakBrightness = peak;
    return *this;
}
