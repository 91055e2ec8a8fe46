/*
 * Each override here, except the rename and the save, reduces its record to one short name and one
 * number and hands them to Step, which logs them and chooses the answer. Overrides whose record
 * names a screen group go through Group, which logs the group and then calls Step. A few also keep
 * a copy of the whole record, for tests that need more than the one number. No override clears a
 * log, so entries pile up in call order until the test empties them.
 */
#pragma once
// A video-processor view that records each request by name with the value it
// carries and the device it went to; one request name can be made to fail.
#include <string>
#include <vector>

#include "IDeviceObjects.h"

// steps, values and ids grow together only through Step: brightness 50 on device 101 adds
// "brightness", 50 and 101 at the same position. A save or a rename breaks this pairing, so a test
// that mixes them must not use one index for all three.
struct CRecordingVOP : IProcessorVOP {
    std::vector<std::string> steps;
    std::vector<int> values;
    std::vector<unsigned> ids;
    // Renames land here only; they leave no entry in steps, values or ids.
    std::vector<SVSetInputVideonName> names;
    int saves = 0;
    uint32_t result = 0;   // answer of the rename
    // Compared with the exact name passed to Step or Group, or with "save". While it is empty
    // nothing fails, as no request uses an empty name.
    std::string failStep;  // this request answers failCode
    unsigned failId = 0;   // and only for this device, when not 0
    uint32_t failCode = 0xE0830999u;

    // The request is logged before the answer is chosen, so a refused one still shows in the logs
    // and a test can see that it was tried.
    uint32_t Step(const char* name, unsigned id, int value) {
        steps.push_back(name);
        values.push_back(value);
        ids.push_back(id);
        // The conditional binds weaker than &&, so both tests together choose the code. With
        // failStep "red" and failId 102, "red" to 101 answers 0 and to 102 answers failCode; with
        // failId 0 both fail.
        return failStep == name && (!failId || failId == id) ? failCode : 0;
    }

    uint32_t SaveSettings(unsigned int* list, int count) override {
        ++saves;
        // No value is logged for a save. After brightness 50, a save and contrast 40, steps has
        // three entries but values has two, and the 40 is at values[1], not values[2].
        steps.push_back("save");
        // Only the first device of the list is kept, and none for an empty list, so ids can fall
        // behind steps as well.
        if (count > 0) ids.push_back(list[0]);
        // failId plays no part here: a failing save fails for whatever devices it lists.
        return failStep == "save" ? failCode : 0;
    }
    uint32_t SetInputVideoName(unsigned int, SVSetInputVideonName& r) override {
        names.push_back(r);
        // The rename answers from its own field, so neither failStep nor failCode affects it.
        return result;
    }
    uint32_t SetInputVideoBright(unsigned int id, SVSetInputVideoBright& r) override {
        return Step("brightness", id, r.brightness);
    }
    uint32_t SetInputVideoColorTemperatureSwitch(
        unsigned int id, SVSetInputVideoColorTemperatureSwitch& r) override {
        return Step("switch", id, r.enable);
    }
    uint32_t SetInputVideoColorTemperature(unsigned int id,
                                           SVSetInputVideoColorTemperature& r) override {
        return Step("temperature", id, r.colorTemperature);
    }
    uint32_t SetInputVideoColorRed(unsigned int id, SVSetInputVideoColorRed& r) override {
        return Step("red", id, r.value);
    }
    uint32_t SetInputVideoColorGreen(unsigned int id, SVSetInputVideoColorGreen& r) override {
        return Step("green", id, r.value);
    }
    uint32_t SetInputVideoColorBlue(unsigned int id, SVSetInputVideoColorBlue& r) override {
        return Step("blue", id, r.value);
    }
    uint32_t SetInputVideoHue(unsigned int id, SVSetInputVideoHue& r) override {
        // Reading the field as signed 16 bits keeps negative hues comparable: 65526 is logged as
        // -10.
        return Step("hue", id, int16_t(r.hue));
    }
    uint32_t SetInputVideoSaturation(unsigned int id, SVSetInputVideoSaturation& r) override {
        return Step("saturation", id, r.saturation);
    }
    uint32_t SetInputVideoLuminanceCompensation(unsigned int id,
                                                SVSetInputVideoLuminanceCompensation& r) override {
        // Signed for the same reason as the hue, so a test can compare with a plain negative
        // number.
        return Step("luma", id, int16_t(r.compensation));
    }
    uint32_t SetInputVideoContrast(unsigned int id, SVSetInputVideoContrast& r) override {
        return Step("contrast", id, r.contrast);
    }
    uint32_t SetInputVideoGrayExpand(unsigned int id, SVSetInputVideoGrayExpand& r) override {
        return Step("range", id, r.grayExpand);
    }
    uint32_t SetInputVideoNoDelay(unsigned int id, SVSetInputVideoNoDelay& r) override {
        return Step("lowdelay", id, r.noDelay);
    }
    // Cut and EDID: the last window and EDID record sent are kept.
    SVSetInputVideoClip clip;
    SVSetInputVideoEDID edid;
    uint32_t SetInputVideoClipSwitch(unsigned int id, SVSetInputVideoClipSwitch& r) override {
        return Step("clipswitch", id, r.enable);
    }
    uint32_t SetInputVideoClip(unsigned int id, SVSetInputVideoClip& r) override {
        // Copied before Step chooses the answer, so a refused cut also replaces the one kept. The
        // log itself holds only the width.
        clip = r;
        return Step("clip", id, r.width);
    }
    uint32_t SetInputVideoEDID(unsigned int id, SVSetInputVideoEDID& r) override {
        // Kept even when the request is made to fail, as with the cut.
        edid = r;
        return Step("edid", id, r.width);
    }
    // Layers and canvas: the layer (or canvas width) is the value kept.
    std::vector<SVSetInputLayerCoordinate> windows;
    uint32_t SetInputLayerFeedstage(unsigned int id, SVSetInputLayerFeedstage& r) override {
        return Group("layerinput", id, r.groupIndex, r.layerIndex);
    }
    uint32_t SetInputLayerCoordinate(unsigned int id, SVSetInputLayerCoordinate& r) override {
        // Unlike the cut, every window is appended, so a test can check a run of layers in the
        // order they were sent, refused ones included.
        windows.push_back(r);
        return Group("layerwindow", id, r.groupIndex, r.layerIndex);
    }
    uint32_t SetInputLayerOriginalCoordinate(unsigned int id,
                                             SVSetInputLayerOriginalCoordinate& r) override {
        return Group("layeroriginal", id, r.groupIndex, r.layerIndex);
    }
    uint32_t DeleteInputLayer(unsigned int id, SVDeleteLayer& r) override {
        return Group("deletelayer", id, r.groupIndex, r.layerIndex);
    }
    uint32_t SetScreenGroupCanvas(unsigned int id, SVSetGroupCanvas& r) override {
        // The width alone goes into values; a wrong canvas height would not show in the logs.
        return Group("canvas", id, r.groupIndex, r.canvasWidth);
    }
    uint32_t SetScreenGroupOriginalCanvas(unsigned int id, SVSetGroupOriginalCanvas& r) override {
        return Group("oricanvas", id, r.groupIndex, r.canvasWidth);
    }
    uint32_t SetScreenGroupVideoOutSpiltLinePos(unsigned int id,
                                                SVSetVideoOutSpiltLinePos& r) override {
        // Logs how many split lines were sent, not where they lie.
        return Group("outlines", id, r.groupIndex, r.count);
    }
    // Screen-group records: the group they name is the value kept.
    std::vector<int> groups;
    // Adds to groups and then to the three logs of Step. Plain Step requests add nothing to
    // groups, so groups[i] matches steps[i] only while each request sent names a group. Overrides
    // above can call it because member bodies are compiled with the whole class known.
    uint32_t Group(const char* name, unsigned id, int group, int value) {
        groups.push_back(group);
        return Step(name, id, value);
    }
    uint32_t DeletePresetScene(unsigned int id, SVDeleteScene& r) override {
        return Group("delete", id, r.groupIndex, r.sceneIndex);
    }
    uint32_t SavePresetScene(unsigned int id, SVSaveScene& r) override {
        return Group("savescene", id, r.groupIndex, r.sceneIndex);
    }
    uint32_t LoadingPresetScene(unsigned int id, SVLoadingScene& r) override {
        return Group("load", id, r.groupIndex, r.sceneIndex);
    }
    uint32_t SetPresetSceneColor(unsigned int id, SVPresetColor& r) override {
        return Group("color", id, r.groupIndex, r.sceneIndex);
    }
    uint32_t SetPresetSceneName(unsigned int id, SVSetSceneName& r) override {
        return Group("name", id, r.groupIndex, r.sceneIndex);
    }
    uint32_t SetSceneCycleSpacing(unsigned int id, SVSceneCycleSpacing& r) override {
        // The value is the spacing here, not a scene as in the neighbouring scene requests.
        return Group("spacing", id, r.groupIndex, r.spacing);
    }
    uint32_t SetScreenGroupFadeTime(unsigned int id, SVSetScreenGroupFadeTime& r) override {
        return Group("fadetime", id, r.groupIndex, r.fadeTime);
    }
    uint32_t SetScreenGroupFadeFunctionSwitch(unsigned int id,
                                              SVSetScreenGroupFadeFunctionSwitch& r) override {
        return Group("fade", id, r.groupIndex, r.enable);
    }
    uint32_t SetInputVideo14WayOnOff(unsigned int id, S14WayColorOnOff* r) override {
        return Step("14way", id, r->enable);
    }
    uint32_t SetInputVideo14WayParam(unsigned int id, S14WayColorParam* r) override {
        // Only the first entry of the parameter table is logged; a change in the others goes
        // unseen.
        return Step("14param", id, r->values[0]);
    }
    uint32_t SetInputVideo14WayGamma(unsigned int id, S14WayColorGamma* r) override {
        return Step("gamma", id, r->gamma);
    }
    uint32_t SetInputVideo14WayThreshold(unsigned int id, S14WayColorThreshold* r) override {
        return Step("threshold", id, r->threshold);
    }
    uint32_t SetInputVideoColorCurveOnOff(unsigned int id, SColorCurveOnOff* r) override {
        return Step("curveon", id, r->enable);
    }
    uint32_t SetInputVideoColorCurveDepth(unsigned int id, SColorCurveDepth* r) override {
        return Step("depth", id, r->depth);
    }
    uint32_t SetInputVideoColorCurveAdjPoint(unsigned int id, SColorCurveAdjPoint* r) override {
        return Step("point", id, r->channel);
    }
    // The curve data is not read, so the value is a fixed 0 and a test learns only that the
    // request came, and for which device.
    uint32_t SetInputVideoColorCurveData(unsigned int id, SColorCurveData*) override {
        return Step("curvedata", id, 0);
    }
    uint32_t SetInputVideoColorCurveClear(unsigned int id, int, int, bool all) override {
        // The flag is logged as 1 or 0; the two numbers before it are dropped.
        return Step("curveclear", id, all);
    }
    uint32_t SetInputVideo3DLUTStrength(unsigned int id, S3DLUTStrength* r) override {
        return Step("strength", id, r->strength);
    }
    uint32_t SetInputVideo3DLUTBitWidth(unsigned int id, S3DLUTBitWidth* r) override {
        return Step("bitwidth", id, r->bitWidth);
    }
    uint32_t SetInputVideo3DLUTOnOff(unsigned int id, S3DLUTOnOff* r) override {
        return Step("luton", id, r->enable);
    }
    uint32_t SetInputVideo3DLUTName(unsigned int id, S3DLUTName* r) override {
        // Keeps just the first element of the file name as a number, so names that begin alike
        // look the same in the log.
        return Step("lutname", id, r->fileName[0]);
    }
    uint32_t DisableProcessorMultiPort(unsigned int id, SEnablePortOutput& r) override {
        return Step("ports", id, r.portCount);
    }
    // Carries nothing but the device, so 0 fills the value and keeps the three logs in step.
    uint32_t SetBatchOperation(unsigned int id) override { return Step("batch", id, 0); }
    uint32_t SetScreenGroupOutputCoordinate(unsigned int id,
                                            SVSetGroupOutputCoordinate& r) override {
        return Group("outputrect", id, r.groupIndex, r.outputIndex);
    }
    uint32_t SetInputVideoHotBackupRelation(unsigned int id, SVHotBackupRelation r) override {
        return Step("pair", id, r.pairIndex);
    }
    uint32_t SetScreenGroupSignalbackup(unsigned int id, SVSetSignalBackup& r) override {
        return Group("signalbackup", id, r.groupIndex, r.backupValue);
    }
    uint32_t SetFiberVideoLoopEnable(unsigned int id, SBoardMark, int loop, bool) override {
        // The board mark and the flag are dropped: loops of the same number on two boards give
        // equal entries.
        return Step("loop", id, loop);
    }
    uint32_t SetInputVideoGrouping(unsigned int id, const SInputVideoGrouping& g) override {
        return Step("mosaic", id, g.number);
    }
    uint32_t SetFiberVideoLoopSelectInfo(unsigned int id, SBoardMark, int loop,
                                         std::vector<sVideoMark>&) override {
        // Logs the loop the list belongs to, not the videos in it or their count.
        return Step("members", id, loop);
    }
    uint32_t SetVSyncSource(unsigned int id, SVSetVSyncSource& r) override {
        return Step("vsource", id, r.syncSource);
    }
    uint32_t SetVSyncInputSignal(unsigned int id, SVSetVSyncInputSiganl& r) override {
        // Only the slot is kept of the input chosen as the sync signal.
        return Step("vinput", id, r.slotNum);
    }
    uint32_t SetInputVideoBalance(unsigned int id, SVSetInputVideoBalanced& r) override {
        return Step("balance", id, r.bst);
    }
};
