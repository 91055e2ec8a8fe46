// The project update's colour grading lists and video settings of a Z-family
// sender, and a processor's original layers and VSync record, against the
// values a detection left in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "DevlogicFixture.h"
#include "FeedstageLogic.h"
#include "ISenderLogic.h"
#include "ResultCode.h"
#include "SenderLogic.h"

using namespace devlogictest;

namespace {

class ProjectVideoZ : public CDevlogicFixture {
protected:
    // One Verrandel (type 17) with HDMI 0x10 and DVI 0x01 inputs.
    void SetUp() override {
        CDevlogicFixture::SetUp();
        CFakeDeviceSet& set = Set(enSenderZ, 1);
        SNewSenderCardInfo r = ZRecord(0, 17);
        r.outputPortCount = 4;
        r.inputs[0].inputBoard = 0x10;
        r.inputs[0].inputValid = 1 | 8;  // a signal, full range
        r.inputs[0].inputWidth = 1920;
        r.inputs[0].inputHeight = 1080;
        r.inputs[1].inputBoard = 0x01;
        r.inputs[1].inputValid = 1;
        r.inputCuts[0].cutBoard = 0x10;
        r.inputCuts[0].cutEnabled = 1;
        r.inputCuts[0].cutX = 10;
        r.inputCuts[0].cutY = 20;
        r.inputCuts[0].cutWidth = 640;
        r.inputCuts[0].cutHeight = 360;
        r.inputEdids[0].edidIndex = 0x10;
        r.inputEdids[0].edidWidth = 3840;
        r.inputEdids[0].edidHeight = 2160;
        r.inputEdids[0].edidKind = 30;  // the rate
        set.prc.z.records.push_back(r);
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        AddProjectSenders(1, 4);
        Project().SetDeviceClass(2);
    }
    SNewSenderCardInfo& Rec() { return *Store().GetNewSenderInfoById(0); }
    CSender& Project() { return *GetProjectData()->GetSender(0); }
};

class ProjectVideoV : public CDevlogicFixture {
protected:
    // One processor whose current screen group (2) sits after group 0.
    void SetUp() override {
        CDevlogicFixture::SetUp();
        CFakeDeviceSet& set = Set(enProcessorV, 1);
        SProcessorVInfo r = VRecord(0, 0x20003);
        r.groups.resize(2);
        r.groups[1].groupIndex = 2;
        r.curGroupIndex = 2;
        r.maxLayerCount = 2;
        set.prc.v.records.push_back(r);
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        AddProjectSenders(1, 4);
        Project().SetDeviceClass(4);
    }
    SProcessorVInfo& Rec() { return *Store().GetProcessorVinfoById(0); }
    CSender& Project() { return *GetProjectData()->GetSender(0); }
};

}  // namespace

// The internal frame rate, the virtual-pixel offsets and the dynamic-brightness
// adjustment coefficients come with no detection answer: the record keeps what
// was set through a detection, and the project update takes it (it took 0, so
// the next write sent 0 Hz).
TEST_F(ProjectVideoZ, TheRateAndOffsetsSetReachTheProjectAndOutliveADetection) {
    CRecordingZOP zop;
    engine.sets.back()->op.prc.zop = &zop;
    ASSERT_EQ(g_pFeedstageLogic->SetInternalVsyncFreq(60000, false, 0), 0u);
    SZVirtualPixOffset offset;
    offset.first = 1;
    offset.second = 0;
    int list[] = {0};
    ASSERT_EQ(g_pSenderLogic->SetVirtualPixOffset(list, 1, &offset, false), RC_OK);
    EXPECT_EQ(g_pSenderLogic->GetInternalVsyncFreq(0), 60000u);
    EXPECT_TRUE(g_pSenderLogic->GetVirtualPixRowOffset(0));
    EXPECT_FALSE(g_pSenderLogic->GetVirtualPixColOffset(0));
    SSenderPeakBrightness peak;
    for (int k = 0; k < 4; ++k) peak.coef[k] = k + 1;
    ASSERT_EQ(g_pSenderLogic->SetDynamicBrightnessAdjCoef(list, 1, peak, false), RC_OK);

    g_pSenderLogic->DetectAllSender(nullptr, true);
    SHWPeakBrightnessCoefTable back;
    ASSERT_TRUE(g_pSenderLogic->GetPeakBrightnessCoef(0, back));
    EXPECT_FLOAT_EQ(back.adjCoef[0], 1.0f);
    EXPECT_FLOAT_EQ(back.adjCoef[3], 4.0f);
    EXPECT_EQ(g_pSenderLogic->GetInternalVsyncFreq(0), 60000u);
    EXPECT_EQ(Project().GetVSyncFreq(), 60000u);
    EXPECT_EQ(Project().GetVirtualPixRowOffset(), 1);
    EXPECT_EQ(Project().GetVirtualPixColOffset(), 0);

    offset.first = 0;
    offset.second = 1;
    ASSERT_EQ(g_pSenderLogic->SetVirtualPixOffset(list, 1, &offset, false), RC_OK);
    EXPECT_FALSE(g_pSenderLogic->GetVirtualPixRowOffset(0));
    EXPECT_TRUE(g_pSenderLogic->GetVirtualPixColOffset(0));
}

TEST_F(ProjectVideoZ, GradingListsComeFromTheRecordInTheirUnits) {
    SNewSenderCardInfo& r = Rec();
    r.supportsColorCube = r.supportsColorCurve = r.supports3DLUT = true;
    r.colorCubeInfo.cubeHead0 = 1;  // on
    r.colorCubeInfo.cubeHead1 = 1;  // one entry
    auto& cube = r.colorCubeInfo.channels[0];
    cube.channelIndex = 3;
    cube.channelFlag = 1;
    cube.channelHead[0] = uint16_t(-15);
    cube.channelPoints[11][2] = 25;
    r.colorCubeInfo.channels[1].channelIndex = 9;  // beyond the count
    r.colorCurveInfo.curveHead0 = 1;
    r.colorCurveInfo.curveHead1 = 1;
    auto& curve = r.colorCurveInfo.groups[0];
    curve.pointIndex = 2;
    curve.pointFlag0 = 1;
    curve.pointFlag1 = 1;
    curve.pointValues[0] = 0;
    curve.pointValues[1] = 0;
    curve.pointValues[2] = 5000;
    curve.pointValues[3] = 10000;
    r.lut3DInfo.lutHead1 = 2;
    r.lut3DInfo.tables[0].tableHead = 4;
    r.lut3DInfo.tables[0].tableFlag = true;
    r.lut3DInfo.tables[0].tableWord = 55;
    std::memcpy(r.lut3DInfo.tables[0].tableData, "Warm.cube", 10);
    std::memcpy(r.lut3DInfo.tables[0].tableData + 128, "Warm", 5);
    r.lut3DInfo.tables[1].tableHead = 6;
    // The project already holds a table for LUT 4, none for LUT 6.
    SInputVideo3DLUTParam old;
    old.pos.slotNumber = 4;
    old.table16[0] = 7;
    Project().Set3DLUTData({old});

    Store().UpDateDataToProjectSender();
    QList<SInputVideoColorCubeParam> cubes;
    Project().GetColorCubeParams(cubes);
    ASSERT_EQ(cubes.size(), 1);
    EXPECT_EQ(cubes[0].pos.slotNumber, 3);
    EXPECT_TRUE(cubes[0].bEnable);
    EXPECT_FLOAT_EQ(cubes[0].coef[0], -1.5f);
    EXPECT_FLOAT_EQ(cubes[0].coef[6 + 3 * 11 + 2], 2.5f);
    EXPECT_TRUE(Project().GetColorCubeEnable(0, 0));
    QList<SInputVideoColorCurveParam> curves;
    Project().GetColorCurveParams(curves);
    ASSERT_EQ(curves.size(), 1);
    EXPECT_EQ(curves[0].pos.slotNumber, 2);
    EXPECT_TRUE(curves[0].bLock);
    EXPECT_EQ(curves[0].curves[0].count, 2) << "up to the last point that is not (0, 0)";
    EXPECT_DOUBLE_EQ(curves[0].curves[0].points[1].x(), 0.5);
    EXPECT_DOUBLE_EQ(curves[0].curves[0].points[1].y(), 1.0);
    EXPECT_TRUE(Project().GetColorCurveEnable(0, 0));
    const SInputVideo3DLUTParam* lut = Project().Get3DLUTData(4, 0);
    ASSERT_NE(lut, nullptr);
    EXPECT_TRUE(lut->bEnable);
    EXPECT_FLOAT_EQ(lut->strength, 5.5f);
    EXPECT_EQ(lut->fileName, "Warm.cube");
    EXPECT_EQ(lut->fileTitle, "Warm");
    EXPECT_EQ(lut->table16[0], 7) << "the device holds no table: the project's stays";
    const SInputVideo3DLUTParam* fresh = Project().Get3DLUTData(6, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->table16[0], 0) << "no table where the project had none";
}

// A group's brightness is the coefficient of its first port in hundredths,
// rounded: 0.53 and 0.59 lie just below in single precision.
TEST_F(ProjectVideoZ, PortGroupBrightnessIsRoundedToHundredths) {
    SNewSenderCardInfo& r = Rec();
    const float coefs[] = {0.53f, 0.59f, 0.994f, 1.0f};
    r.portGroupCount = 4;
    for (int g = 0; g < 4; ++g) {
        r.portGroups[g].groupPortMask[0] = uint8_t(1 << g);
        r.portBrightCoef[g] = coefs[g];
    }
    Store().UpDateDataToProjectSender();
    SPortGroupParam groups;
    ASSERT_TRUE(Project().GetPortGroupInfo(groups));
    const int want[] = {53, 59, 99, 100};
    for (int g = 0; g < 4; ++g) EXPECT_EQ(groups.groups[g].brightness, want[g]) << g;
}

TEST_F(ProjectVideoZ, WithoutSupportTheCubeStaysAndTheLutsEmpty) {
    SInputVideoColorCubeParam kept;
    kept.pos.slotNumber = 5;
    Project().SetColorCubeParams({kept});
    SInputVideo3DLUTParam lut;
    lut.pos.slotNumber = 4;
    Project().Set3DLUTData({lut});
    Rec().lut3DInfo.lutHead1 = 1;  // no support flag: not read

    Store().UpDateDataToProjectSender();
    QList<SInputVideoColorCubeParam> cubes;
    Project().GetColorCubeParams(cubes);
    ASSERT_EQ(cubes.size(), 1);
    EXPECT_EQ(cubes[0].pos.slotNumber, 5);
    SInputVideo3DLUTParam* none = Project().Get3DLUTData(4, 0);
    EXPECT_EQ(none, nullptr);
}

TEST_F(ProjectVideoZ, InputsClipsEdidRangesJointAndLayers) {
    SNewSenderCardInfo& r = Rec();
    // The 3840 x 2160 joint of input 0x50.
    r.jointGroups[0].jointIndex = 0x50;
    r.jointGroups[0].jointX = 3840;
    r.jointGroups[0].jointY = 2160;
    r.jointGroups[0].itemCount = 4;
    for (int t = 0; t < 4; ++t) {
        r.jointGroups[0].items[t].item0 = uint8_t(t + 1);
        r.jointGroups[0].items[t].item1 = 1;
    }
    // Layer 0 at half opacity, locked and keeping its ratio; layer 1 not
    // in use, so layer 2 is never read.
    const float half = 0.5f;
    std::memcpy(r.layers[0].layerData, &half, 4);
    r.layers[0].layerSource = 0x10;
    r.layers[0].layerFlags = 6;
    r.layers[0].layerX = 100;
    r.layers[0].layerWidth = 1920;
    r.layers[0].layerHeight = 1080;
    r.layers[2].layerSource = 0x01;
    r.layers[2].layerWidth = 640;
    r.layers[2].layerHeight = 480;

    Store().UpDateDataToProjectSender();
    SenderVideoInfo video;
    ASSERT_TRUE(Project().GetSenderVideoInfo(&video));
    EXPECT_EQ(video.entries[0].inputNumber, 0x10);
    EXPECT_TRUE(video.entries[0].bRange);
    EXPECT_EQ(video.entries[1].inputNumber, 0x01);
    EXPECT_FALSE(video.entries[1].bRange);
    EXPECT_EQ(video.entries[2].inputNumber, 0x50) << "a Verrandel's joined input is appended";
    SenderVideoInputClip clips;
    ASSERT_TRUE(Project().GetInputClipInfo(&clips));
    EXPECT_EQ(clips.entries[0].inputNumber, 0x10);
    EXPECT_TRUE(clips.entries[0].bClip);
    EXPECT_EQ(clips.entries[0].x, 10);
    EXPECT_EQ(clips.entries[0].height, 360);
    SenderEDID edid;
    ASSERT_TRUE(Project().GetInputEDIDInfo(&edid));
    EXPECT_EQ(edid.entries[0].inputNumber, 0x10) << "per input: the model sets no EDID itself";
    EXPECT_EQ(edid.entries[0].width, 3840);
    EXPECT_EQ(edid.entries[0].height, 2160);
    EXPECT_EQ(edid.entries[0].rate, 30);
    SenderJointOffset joint;
    ASSERT_TRUE(Project().GetInputJointOffsetInfo(&joint));
    EXPECT_EQ(joint.jointInput, 0x50);
    EXPECT_EQ(joint.dstWidth, 3840);
    EXPECT_EQ(joint.dstHeight, 2160);
    EXPECT_EQ(joint.videoCount, 4);
    const int at[4][2] = {{0, 0}, {1920, 0}, {0, 1080}, {1920, 1080}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(joint.dvi[t].inputNumber, t + 1);
        EXPECT_TRUE(joint.dvi[t].bCrop);
        EXPECT_EQ(joint.dvi[t].srcX, at[t][0]);
        EXPECT_EQ(joint.dvi[t].dstY, at[t][1]);
        EXPECT_EQ(joint.dvi[t].width, 1920);
        EXPECT_EQ(joint.dvi[t].height, 1080);
    }
    SLayerWndParam layers[LAYER_WND_COUNT];
    Project().GetLayerInfo(layers);
    EXPECT_EQ(layers[0].sourceType, 0x10);
    EXPECT_EQ(layers[0].alpha, 50);
    EXPECT_EQ(layers[0].rect, QRect(100, 0, 1920, 1080));
    EXPECT_TRUE(layers[0].flags[1]) << "bit 1 of the layer's flags";
    EXPECT_TRUE(layers[0].flags[2]) << "bit 2 of the layer's flags";
    EXPECT_EQ(layers[2].sourceType, 0) << "reading stops at the first unknown layer";
    EXPECT_TRUE(layers[2].rect.isEmpty());
}

// Input 0x50 is appended to the input list of the models 17 (Verrandel) and
// 36 (Zaberdin pro) only.
TEST_F(ProjectVideoZ, TheJoinedInputIsAppendedForTwoModels) {
    const struct {
        uint32_t type;
        bool appended;
    } models[] = {{36, true}, {46, false}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.type);
        Rec().senderType = m.type;
        Store().UpDateDataToProjectSender();
        SenderVideoInfo video;
        ASSERT_TRUE(Project().GetSenderVideoInfo(&video));
        // After the model's own list.
        bool joined = false;
        for (int j = 0; j < 32; ++j) joined = joined || video.entries[j].inputNumber == 0x50;
        EXPECT_EQ(joined, m.appended);
    }
}

// A Z sender reports no original rectangle of a layer: the one the project
// holds (as a project file keeps it) stays after the update.
TEST_F(ProjectVideoZ, TheProjectsOriginalLayerRectanglesStay) {
    SNewSenderCardInfo& r = Rec();
    const float one = 1.0f;
    std::memcpy(r.layers[0].layerData, &one, 4);
    r.layers[0].layerSource = 0x10;
    r.layers[0].layerWidth = 1920;
    r.layers[0].layerHeight = 1080;
    Project().m_processorZParam.layers[0].originalRect = QRect(0, 0, 3840, 2160);
    Store().UpDateDataToProjectSender();
    SLayerWndParam layers[LAYER_WND_COUNT];
    Project().GetLayerInfo(layers);
    EXPECT_EQ(layers[0].rect.size(), QSize(1920, 1080));
    EXPECT_EQ(layers[0].originalRect, QRect(0, 0, 3840, 2160));
}

// The layer's two flags are its flag byte's bits 1 and 2, one each.
TEST_F(ProjectVideoZ, LayerFlagsAreBitsOneAndTwo) {
    SNewSenderCardInfo& r = Rec();
    const float one = 1.0f;
    for (int k = 0; k < 2; ++k) {
        std::memcpy(r.layers[k].layerData, &one, 4);
        r.layers[k].layerSource = 0x10;
        r.layers[k].layerWidth = 1920;
        r.layers[k].layerHeight = 1080;
    }
    r.layers[0].layerFlags = 0x04;
    r.layers[1].layerFlags = 0x02;
    Store().UpDateDataToProjectSender();
    SLayerWndParam layers[LAYER_WND_COUNT];
    Project().GetLayerInfo(layers);
    EXPECT_FALSE(layers[0].flags[1]);
    EXPECT_TRUE(layers[0].flags[2]);
    EXPECT_TRUE(layers[1].flags[1]);
    EXPECT_FALSE(layers[1].flags[2]);
}

TEST_F(ProjectVideoZ, AnInputsBalanceKeepsAllThreeValues) {
    // HDMI input 0x10 with the values 9, 4 and 2; no entry for the others.
    const uint8_t entry[4] = {0x10, 9, 4, 2};
    std::memcpy(Rec().inputBalance[0], entry, 4);
    Store().UpDateDataToProjectSender();
    QList<SenderBalanced> balance;
    ASSERT_TRUE(Project().GetSenderBalancedSetting(balance));
    // The update asks every slot; the empty ones name input 0.
    const auto hdmi = std::find_if(balance.begin(), balance.end(),
                                   [](const SenderBalanced& b) { return b.port == 0x10; });
    ASSERT_NE(hdmi, balance.end());
    EXPECT_EQ(hdmi->value, 9);
    EXPECT_EQ(hdmi->param2, 4);
    EXPECT_EQ(hdmi->param3, 2);
}

TEST_F(ProjectVideoZ, AModelThatSetsItsEdidGetsOneForTheWholeSender) {
    // A Gestrin (21) showing its HDMI input in layer 0.
    SNewSenderCardInfo& r = Rec();
    r.senderType = 21;
    r.layers[0].layerSource = 0x10;
    r.layers[0].layerWidth = 1920;
    r.layers[0].layerHeight = 1080;
    // This model's EDID follows its first input.
    r.inputs[0].frameRate = 50.0f;

    Store().UpDateDataToProjectSender();
    SenderEDID edid;
    ASSERT_TRUE(Project().GetInputEDIDInfo(&edid));
    EXPECT_EQ(edid.entries[0].inputNumber, 0x10);
    EXPECT_EQ(edid.entries[0].width, 1920);
    EXPECT_EQ(edid.entries[0].rate, 50);
    EXPECT_EQ(edid.entries[1].inputNumber, 0) << "no per-input EDID";
}

TEST_F(ProjectVideoZ, FramesKeepTheirColourAndPosition) {
    SZFrameSetting& f = Rec().frameSettings[1];
    f.frameSource = 1;
    f.frameMode = 2;
    f.frameWord0 = 100;
    f.frameWord1 = 200;
    f.frameWord2 = 300;
    f.frameValue = 40;
    Rec().frameFlag = 1;

    Store().UpDateDataToProjectSender();
    SFrameRemapping e;
    ASSERT_TRUE(Project().GetFrameSetting(&e, 1));
    EXPECT_EQ(Project().GetFrameFlag(), 1);
    EXPECT_EQ(e.frameNum, 1);
    EXPECT_EQ(e.setting, 2);
    EXPECT_EQ(e.rLabel, 100);
    EXPECT_EQ(e.gLabel, 200);
    EXPECT_EQ(e.bLabel, 300);
    EXPECT_EQ(e.yLabel, 40);
}

TEST_F(ProjectVideoV, OriginalLayersComeFromScreenGroupZero) {
    SProcessorVInfo& v = Rec();
    SVLayerEntry& cur = v.groups[1].layers[0];
    cur.layerIndex = 0;
    cur.width = 960;
    cur.height = 540;
    cur.oriWidth = 1;  // the current group's own original is not used
    SVLayerEntry& first = v.groups[0].layers[0];
    first.oriX = 10;
    first.oriY = 20;
    first.oriWidth = 1920;
    first.oriHeight = 1080;
    v.groups[0].layers[1].oriWidth = 0x10000 + 640;  // low 16 bits only

    Store().UpDateDataToProjectSender();
    SLayerWndParam layers[LAYER_WND_COUNT];
    Project().GetLayerInfo(layers);
    EXPECT_EQ(layers[0].rect, QRect(0, 0, 960, 540));
    EXPECT_EQ(layers[0].originalRect, QRect(10, 20, 1920, 1080));
    EXPECT_EQ(layers[1].originalRect.width(), 640);
    SHwSenderOriginalLayer one;
    ASSERT_TRUE(g_pFeedstageLogic->GetOriginalLayerInfo(0, 0, one));
    EXPECT_EQ(one.width, 1) << "one layer's original comes from the current group";
    EXPECT_FALSE(g_pFeedstageLogic->GetOriginalLayerInfo(0, 64, one));
}

TEST_F(ProjectVideoV, TheVSyncRecordReachesTheProjectFieldByField) {
    SVRegularVSyncInfo& s = Rec().vsyncInfo;
    s.VSyncSource = 1;      // genlock chosen
    s.VSyncPhase = 7;       // phase
    s.TimeInterval = 5994;  // internal rate
    s.BoardType = 4;        // chosen board type
    s.BoardIndex = 2;       // chosen board index
    s.SourceType = 0x20;    // chosen source type
    s.SlotNum = 16;         // chosen slot
    s.SourceIndex = 1;      // chosen source index
    s.CurVSyncSource = 2;   // in effect: self-generated
    s.CurBoardType = 5;
    s.CurBoardIndex = 3;
    s.CurSourceType = 0x21;
    s.CurSlotNum = 17;
    s.CurSourceIndex = 2;
    s.CurVSyncFreq = 6000;
    s.CurGenlockState = true;
    s.CurGenlockFreq = 5000;
    s.CurVSyncFreqFineValid = true;  // fine rate in effect valid
    s.CurVSyncFreqFine = 599400;
    s.CurGenlockFreqFine = 500100;  // fine genlock rate, its flag clear

    Store().UpDateDataToProjectSender();
    SVSyncParam p;
    ASSERT_TRUE(Project().GetVSyncInfo(p));
    EXPECT_EQ(p.source, 1);
    EXPECT_EQ(p.phase, 7);
    EXPECT_EQ(p.interval, 5994);
    EXPECT_EQ(p.chosen.boardType, 4);
    EXPECT_EQ(p.chosen.boardIndex, 2);
    EXPECT_EQ(p.chosen.sourceType, 0x20);
    EXPECT_EQ(p.chosen.slotNumber, 16);
    EXPECT_EQ(p.chosen.sourceIndex, 1);
    EXPECT_EQ(p.currentSource, 2);
    EXPECT_EQ(p.current.boardType, 5);
    EXPECT_EQ(p.current.boardIndex, 3);
    EXPECT_EQ(p.current.sourceType, 0x21);
    EXPECT_EQ(p.current.slotNumber, 17);
    EXPECT_EQ(p.current.sourceIndex, 2);
    EXPECT_EQ(p.currentFreq, 6000);
    EXPECT_TRUE(p.bGenlock);
    EXPECT_EQ(p.genlockFreq, 5000);
    EXPECT_TRUE(p.currentFreqFineValid);
    EXPECT_FALSE(p.genlockFreqFineValid);
    EXPECT_EQ(p.currentFreqFine, 599400);
    EXPECT_EQ(p.genlockFreqFine, 500100u);
}

TEST_F(ProjectVideoV, TheFrameBlockIsKeptReadBackAndTakenIntoTheProject) {
    SVRegularFrequencyInfo& b = Rec().frequencyFrame;
    b.bytes13[0] = 1;  // frequency multiplication on
    b.bytes13[2] = 2;  // twice
    b.bytes13[3] = 1;  // frame remapping on
    b.bytes13[4] = 4;  // four frames
    b.entries[2] = {2, 1, 100, 200, 300, 5, 6};

    Store().UpDateDataToProjectSender();
    EXPECT_EQ(Project().GetFrequencyFlag(), 1);
    EXPECT_EQ(Project().GetFrequencyCount(), 2);
    EXPECT_EQ(Project().GetFrameFlag(), 1);
    EXPECT_EQ(Project().GetFrameCount(), 4);
    SFrameRemapping e;
    ASSERT_TRUE(Project().GetFrameSetting(&e, 2));
    EXPECT_EQ(e.frameNum, 2);
    EXPECT_EQ(e.setting, 1);
    EXPECT_EQ(e.gLabel, 200);
    EXPECT_EQ(e.xLabel, 5);
    EXPECT_EQ(e.yLabel, 6);

    SHwFrequencyFrameMulti ff;
    ASSERT_TRUE(g_pSenderLogic->GetFrequencyFrameInfo(0, &ff));
    EXPECT_EQ(ff.frameFlag, 1);
    EXPECT_EQ(ff.frames[2].pureColor[2], 300);
    EXPECT_EQ(ff.frames[2].feedstage[1], 6u);
}

// A processor's after-calibration known byte is a mode code (2: a standard
// colour space); the project takes it whole, beside the pre-calibration one.
TEST_F(ProjectVideoV, TheAfterCalibrationModeCodeReachesTheProjectWhole) {
    Rec().groups[1].afterCaliKnown = 2;
    Rec().groups[1].preCaliKnown = 2;
    Rec().groups[1].hdrDynamicCali = 1;
    Store().UpDateDataToProjectSender();
    SExactColorParam ex;
    Project().GetExactColorInfo(ex);
    EXPECT_EQ(ex.preScreenMode, 2);
    EXPECT_EQ(ex.bKnown, 2);
    EXPECT_TRUE(ex.bHdrDynamicCali) << "the record is taken whole";
}

// What no detection answer carries stays the project's own, with no 0 in
// its place: a Z sender's internal frame rate, virtual-pixel offsets, 3D
// mode and vertical 3D offset (a fresh record, nothing set in this session,
// gave 0 for each and the next write sent it), and an S sender's test mode.
TEST_F(ProjectVideoZ, WhatTheDeviceDoesNotReportStaysTheProjects) {
    Project().SetVSyncFreq(50000);
    Project().SetVirtualPixRowOffset(1);
    Project().SetVirtualPixColOffset(1);
    Sender3D d3;
    Project().Get3D(d3);
    d3.mode = 2;
    d3.rightOffsetV = 7;
    Project().Set3D(d3);
    Store().UpDateDataToProjectSender();
    EXPECT_EQ(Project().GetVSyncFreq(), 50000u);
    EXPECT_EQ(Project().GetVirtualPixRowOffset(), 1);
    EXPECT_EQ(Project().GetVirtualPixColOffset(), 1);
    // and the queries the pages ask answer the project's values
    EXPECT_EQ(g_pSenderLogic->GetInternalVsyncFreq(0), 50000u);
    EXPECT_TRUE(g_pSenderLogic->GetVirtualPixRowOffset(0));
    EXPECT_TRUE(g_pSenderLogic->GetVirtualPixColOffset(0));
    Sender3D after;
    Project().Get3D(after);
    EXPECT_EQ(after.mode, 2);
    EXPECT_EQ(after.rightOffsetV, 7);
}

class ProjectUpdateS : public CDevlogicFixture {};

TEST_F(ProjectUpdateS, WhatAnSSenderDoesNotReportStaysTheProjects) {
    CFakeDeviceSet& set = Set(enSenderS, 1);
    set.prc.s.records.push_back(SRecord(0, 7));
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    AddProjectSenders(1, 4);
    CSender& s = *GetProjectData()->GetSender(0);
    s.SetDeviceClass(1);
    s.SetCurTestModel(3);
    Store().UpDateDataToProjectSender();
    EXPECT_EQ(s.GetCurTestModel(), 3);
}

// A processor's left-eye inputs are the inputs of its current group's first
// four layers; a layer the group does not have clears what the project held.
TEST_F(ProjectVideoV, TheLeftEyesComeFromTheCurrentGroupsLayers) {
    SScreenGroupVInfo& g = Rec().groups[1];
    g.layerCount = 2;
    const int marks[2][5] = {{16, 18, 16, 1, 32},
                             {19, 21, 19, 3, 33}};  // slot, type, index, source
    for (int k = 0; k < 2; ++k) {
        g.layers[k].slotNumber = marks[k][0];
        g.layers[k].boardType = uint8_t(marks[k][1]);
        g.layers[k].boardIndex = marks[k][2];
        g.layers[k].sourceIndex = marks[k][3];
        g.layers[k].inputNumber = uint8_t(marks[k][4]);
    }
    Rec().groups[0].layerCount = 4;  // another group's layers do not count
    Rec().groups[0].layers[2].slotNumber = 99;
    Sender3D before;
    Project().Get3D(before);
    before.left[2].slotNumber = 7;
    before.left[3].sourceType = 34;
    Project().Set3D(before);

    Store().UpDateDataToProjectSender();
    Sender3D d3;
    Project().Get3D(d3);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(d3.left[k].slotNumber, marks[k][0]) << k;
        EXPECT_EQ(d3.left[k].boardType, marks[k][1]) << k;
        EXPECT_EQ(d3.left[k].boardIndex, marks[k][2]) << k;
        EXPECT_EQ(d3.left[k].sourceIndex, marks[k][3]) << k;
        EXPECT_EQ(d3.left[k].sourceType, marks[k][4]) << k;
    }
    EXPECT_EQ(d3.left[2].slotNumber, 0);
    EXPECT_EQ(d3.left[3].sourceType, 0);
}

// A processor that answers no cutting lines (its current group is not one it
// lists) or no VSync record gives the project zero records, not the values
// it held before.
TEST_F(ProjectVideoV, CuttingLinesAndVSyncThatAreNotAnsweredComeBackZero) {
    SCuttingLineParam lines;
    lines.bShow = true;
    lines.hCount = 2;
    lines.hPos[0] = 100;
    Project().SetCuttingLineInfo(lines);
    Rec().curGroupIndex = 9;

    Store().UpDateDataToProjectSender();
    SCuttingLineParam got;
    Project().GetCuttingLineInfo(got);
    EXPECT_FALSE(got.bShow);
    EXPECT_EQ(got.hCount, 0);
    EXPECT_EQ(got.hPos[0], 0);

    // An online processor always has its record: the VSync query fails only
    // for an index that names none.
    auto* logic = dynamic_cast<CFeedstageLogic*>(g_pFeedstageLogic);
    ASSERT_NE(logic, nullptr);
    SVSyncParam vsync;
    vsync.source = 1;
    vsync.phase = 7;
    Project().SetVSyncInfo(vsync);
    CSenderData::ProcessorVSyncToProject(7, *logic, Project());
    SVSyncParam after;
    ASSERT_TRUE(Project().GetVSyncInfo(after));
    EXPECT_EQ(after.source, 0);
    EXPECT_EQ(after.phase, 0);
}
