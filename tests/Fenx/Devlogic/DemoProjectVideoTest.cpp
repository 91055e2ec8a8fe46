// The demo project update's grading lists, frame remapping, cutting lines
// and video settings, from the demo records through the video-source logic.
#include <cstring>
#include <vector>

#include <QTemporaryDir>
#include <QUuid>

#include "DemoSenderData.h"
#include "FeedstageLogic.h"
#include "RuntimeData.h"
#include "SenderLogic.h"
#include "DevlogicFixture.h"
#include "ISenderLogic.h"

using namespace devlogictest;

namespace {

class DemoProjectVideo : public CDevlogicFixture {
protected:
    void Use(int type) {
        GetProjectData()->SetDemoModeEnable(true);
        GetProjectData()->SetDemoSenderType(type);
        if (GetProjectData()->GetSenderCount() == 0) AddProjectSenders(2, 4);
        g_pSenderLogic->InitDemoData();
    }
    CSender& Project(int i) { return *GetProjectData()->GetSender(i); }
    // What the project held before the update, to see what it keeps.
    void Prefill(int deviceClass) {
        for (int i = 0; i < 2; ++i) {
            CSender& s = Project(i);
            s.SetDeviceClass(deviceClass);
            SInputVideoColorCubeParam cube;
            cube.pos.slotNumber = 16;
            cube.gamma = 2.2f;
            s.SetColorCubeParams({cube});
            SInputVideoColorCurveParam curve;
            curve.pos.slotNumber = 16;
            curve.bLock = true;
            s.SetColorCurveParams({curve});
            SInputVideo3DLUTParam lut;
            lut.pos.slotNumber = 16;
            lut.table16[5] = 9;
            s.Set3DLUTData({lut});
            s.SetFrameFlag(1);
            s.SetFrameCount(3);
            SVSyncParam sync;
            sync.source = 3;
            s.SetVSyncInfo(sync);
            s.SetSenderBalancedSetting({SenderBalanced{0x10, 4}});
        }
    }
};

}  // namespace

TEST_F(DemoProjectVideo, TheDemoProcessorGivesEveryInputItsListsAndParameters) {
    Use(0x20002);
    Prefill(4);
    // A low-delay input: the demo update does not ask for it.
    SProcessorVInfo& v = *g_pDemoSenderData->GetVerSenderInfo();
    v.boards[0].inputs[0].lowDelay = 1;
    g_pSenderLogic->UpDateDataSenderToProject();

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CSender& s = Project(i);
        // Six input boards: 2 + 2 + 4 + 4 + 4 + 4 inputs.
        QList<SInputVideoParam> inputs;
        ASSERT_TRUE(s.GetInputVideoInfo(inputs));
        ASSERT_EQ(inputs.size(), 20);
        EXPECT_EQ(inputs[0].videoCardSlot, 16);
        EXPECT_EQ(inputs[0].videoIndexOnCard, 0);
        EXPECT_EQ(inputs[0].sourceType, 32);
        EXPECT_EQ(inputs[1].sourceType, 33);
        EXPECT_EQ(inputs[19].videoCardSlot, 21);
        EXPECT_EQ(inputs[19].videoIndexOnCard, 3);
        EXPECT_EQ(inputs[19].sourceType, 34);
        EXPECT_FALSE(inputs[0].bNoDelay) << "the low-delay flag is not asked";
        EXPECT_EQ(inputs[0].brightness, 10000) << "100 percent";
        EXPECT_EQ(inputs[0].colorTemperature, 6500);
        EXPECT_EQ(inputs[0].red, 10000) << "255 * 10000 / 255";
        EXPECT_EQ(inputs[0].blue, 10000);
        // The grading lists of every input replace what the project held.
        QList<SInputVideoColorCubeParam> cubes;
        s.GetProcessorColorCubeInfo(cubes);
        ASSERT_EQ(cubes.size(), 20);
        EXPECT_EQ(cubes[0].pos.slotNumber, 16);
        EXPECT_FLOAT_EQ(cubes[0].gamma, 0.0f);
        QList<SInputVideoColorCurveParam> curves;
        s.GetColorCurveParams(curves);
        ASSERT_EQ(curves.size(), 20);
        EXPECT_FALSE(curves[0].bLock);
        const SInputVideo3DLUTParam* lut = s.Get3DLUTData(16, 0);
        ASSERT_NE(lut, nullptr);
        EXPECT_EQ(lut->table16[5], 9) << "the table the project held stays";
        // Frame remapping: the processor's (empty) block.
        EXPECT_EQ(s.GetFrameFlag(), 0);
        EXPECT_EQ(s.GetFrameCount(), 0);
        // No layer is open on the demo processor: its eight slots are empty,
        // the entries past them stay as the project made them.
        SLayerWndParam layers[LAYER_WND_COUNT];
        s.GetLayerInfo(layers);
        EXPECT_EQ(layers[0].rect.width() * layers[0].rect.height(), 0);
        EXPECT_EQ(layers[7].rect.width() * layers[7].rect.height(), 0);
        EXPECT_EQ(layers[8].layerIndex, 0xFF);
        EXPECT_EQ(layers[63].slotNumber, -1);
        // No VSync information in the demo.
        SVSyncParam sync;
        ASSERT_TRUE(s.GetVSyncInfo(sync));
        EXPECT_EQ(sync.source, 3);
    }
}

TEST_F(DemoProjectVideo, TheDemoVerrandelKeepsItsGradingAndTakesItsInputsAndCut) {
    Use(17);
    Prefill(2);
    g_pSenderLogic->UpDateDataSenderToProject();

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CSender& s = Project(i);
        QList<SInputVideoColorCubeParam> cubes;
        s.GetColorCubeParams(cubes);
        ASSERT_EQ(cubes.size(), 1);
        EXPECT_FLOAT_EQ(cubes[0].gamma, 2.2f);
        QList<SInputVideoColorCurveParam> curves;
        s.GetColorCurveParams(curves);
        ASSERT_EQ(curves.size(), 1);
        EXPECT_TRUE(curves[0].bLock);
        ASSERT_NE(s.Get3DLUTData(16, 0), nullptr);
        EXPECT_EQ(s.GetFrameFlag(), 1) << "no frame remapping outside the processor";
        EXPECT_EQ(s.GetFrameCount(), 3);
        // Its inputs in list order; the joined input is not appended.
        SenderVideoInfo video;
        ASSERT_TRUE(s.GetSenderVideoInfo(&video));
        const int codes[] = {0x20, 0x21, 0x10, 0x01, 0x02, 0x03, 0x04};
        for (int j = 0; j < 7; ++j) EXPECT_EQ(video.entries[j].inputNumber, codes[j]) << j;
        EXPECT_EQ(video.entries[7].inputNumber, 0);
        SenderVideoInputClip clips;
        ASSERT_TRUE(s.GetInputClipInfo(&clips));
        EXPECT_EQ(clips.entries[2].inputNumber, 0x10);
        EXPECT_EQ(clips.entries[2].width, 1920);
        EXPECT_EQ(clips.entries[2].height, 1080);
        QList<SenderBalanced> balance;
        s.GetSenderBalancedSetting(balance);
        ASSERT_EQ(balance.size(), 1) << "the demo writes no balance list";
        // The four-way cut of the 3840 x 2160 input 0x50.
        SenderJointOffset joint;
        ASSERT_TRUE(s.GetInputJointOffsetInfo(&joint));
        EXPECT_EQ(joint.jointInput, 0x50);
        EXPECT_EQ(joint.dstWidth, 3840);
        EXPECT_EQ(joint.dstHeight, 2160);
        EXPECT_EQ(joint.videoCount, 4);
        const QRect parts[4] = {{0, 0, 1920, 1080},
                                {1920, 0, 1920, 1080},
                                {0, 1080, 1920, 1080},
                                {1920, 1080, 1920, 1080}};
        for (int t = 0; t < 4; ++t) {
            const SJointDvi& d = joint.dvi[t];
            EXPECT_EQ(d.inputNumber, t + 1);
            EXPECT_EQ(QRect(d.dstX, d.dstY, d.width, d.height), parts[t]) << t;
        }
        // Layer 0: HDMI input at full opacity over 1920 x 1080.
        SLayerWndParam layers[LAYER_WND_COUNT];
        s.GetLayerInfo(layers);
        EXPECT_EQ(layers[0].sourceType, 16);
        EXPECT_EQ(layers[0].alpha, 100);
        EXPECT_EQ(layers[0].rect, QRect(0, 0, 1920, 1080));
        EXPECT_TRUE(layers[1].rect.isEmpty());
    }
}

TEST_F(DemoProjectVideo, CuttingLinesOfTheDemoSender) {
    Use(35);
    SNewSenderCardInfo& r = *g_pDemoSenderData->GetNewSenderInfo();
    r.splitLineEnabled = 1;
    r.splitLineWord0 = 2;
    const uint16_t rows[2] = {540, 1620}, column = 1920;
    std::memcpy(r.splitLineData0, rows, sizeof rows);
    r.splitLineWord1 = 1;
    std::memcpy(r.splitLineData1, &column, sizeof column);
    g_pSenderLogic->UpDateDataSenderToProject();

    SCuttingLineParam lines;
    Project(1).GetCuttingLineInfo(lines);
    EXPECT_TRUE(lines.bShow);
    EXPECT_EQ(lines.hCount, 2);
    EXPECT_EQ(lines.hPos[1], 1620);
    EXPECT_EQ(lines.vCount, 1);
    EXPECT_EQ(lines.vPos[0], 1920);
}

TEST_F(DemoProjectVideo, TheDemoProcessorKeepsItsFrameRemapping) {
    Use(0x20002);
    SHwFrameFlag flag;
    flag.value = 1;
    ASSERT_EQ(g_pSenderLogic->SetFrameFlag(nullptr, -1, &flag), 0u);
    SHwFrameSetting setting;
    setting.index = 3;
    setting.setting = 2;
    ASSERT_EQ(g_pSenderLogic->SetFrameSetting(nullptr, -1, &setting), 0u);
    g_pSenderLogic->UpDateDataSenderToProject();

    EXPECT_EQ(Project(1).GetFrameFlag(), 1);
    SFrameRemapping e;
    ASSERT_TRUE(Project(1).GetFrameSetting(&e, 3));
    EXPECT_EQ(e.frameNum, 3);
    EXPECT_EQ(e.setting, 2);
    // The video-source logic holds the manager's lock in demo mode too (its
    // one lock); no device set, and so no engine view, is asked for.
    EXPECT_EQ(engine.setFetches, 0) << "nothing reaches the engine";
}

TEST_F(DemoProjectVideo, OnlyTheDemoProcessorAnswersItsColourCube) {
    Use(17);
    SSender14WayColorInfo cube{};
    EXPECT_FALSE(g_pSenderLogic->GetColorCubeInfo(0, cube)) << "a demo sender has none";
    Use(0x20002);
    // The cube area of the sender record answers, zero in every model.
    g_pDemoSenderData->GetNewSenderInfo()->colorCubeInfo.cubeHead1 = 2;
    ASSERT_TRUE(g_pSenderLogic->GetColorCubeInfo(0, cube));
    EXPECT_EQ(cube.cubeHead1, 2u);
    EXPECT_EQ(cube.channels[0].channelFlag, 0u);
    // Its output area table covers the 8192 x 4320 canvas with the ports:
    // output 5 is port 1 of the second output board.
    const SScreenGroupVInfo& g = g_pDemoSenderData->GetVerSenderInfo()->groups[0];
    ASSERT_EQ(g.outputCount, 16);
    EXPECT_EQ(g.outputs[5].x, 2048u);
    EXPECT_EQ(g.outputs[5].y, 1080u);
    EXPECT_EQ(g.outputs[5].slotNum, 23u);
    EXPECT_EQ(g.outputs[15].x + g.outputs[15].width, 8192u);
    EXPECT_EQ(g.outputs[15].y + g.outputs[15].height, 4320u);
}

// The program's own processor file, exported and imported again on the demo
// Yarrowin, leaves every input's signal as it was: inputs 3 to 6 offer
// 1920 x 1080 while their signal is 4096 x 2160.
TEST_F(DemoProjectVideo, ImportingTheExportedProcessorFileKeepsEveryInputSignal) {
    Use(0x20002);
    Prefill(4);
    g_pSenderLogic->UpDateDataSenderToProject();
    ASSERT_TRUE(g_pSenderLogic->IsSenderOnline(0));
    SProcessorVInfo& v = *g_pDemoSenderData->GetVerSenderInfo();
    struct SSeen {
        int width, height, rate;
    };
    auto seen = [&] {
        std::vector<SSeen> out;
        for (int b = 0; b < 6; ++b)
            for (const SVInputEntry& e : v.boards[b].inputs)
                out.push_back({int(e.width), int(e.height), int(e.rate100)});
        return out;
    };
    const std::vector<SSeen> before = seen();
    ASSERT_EQ(before.size(), 20u);
    for (const SSeen& s : before) {
        EXPECT_EQ(s.width, 4096);
        EXPECT_EQ(s.height, 2160);
    }
    EXPECT_EQ(v.boards[2].inputs[0].edid.width, 1920) << "the offered format differs";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("own.vp");
    SImpExpPrepareInfo prepare;
    prepare.onlineIndex = {0};
    GetRuntimeData()->SetImpExpPrepareInfo(prepare);
    ASSERT_TRUE(GetProjectData()->ExportMutiProcessorParam(file, QUuid()));
    ASSERT_TRUE(GetProjectData()->ImportMutiProcessorParam(file, QUuid()));
    g_pSenderLogic->SetProjectDataToProcessor(0, nullptr);

    const std::vector<SSeen> after = seen();
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(after[k].width, 4096);
        EXPECT_EQ(after[k].height, 2160);
        EXPECT_EQ(after[k].rate, 6000);
    }
    // What the engine answers for the input's signal, as the tree shows it.
    SSignalPosInfo pos;
    pos.slotNum = 18;
    pos.sourceIndex = 0;
    pos.sourceType = 32;
    SHwSenderVideoInfo info;
    ASSERT_TRUE(g_pFeedstageLogic->GetInputSignalInfo(0, pos, info));
    EXPECT_EQ(info.timing[3], 4096);
    EXPECT_EQ(info.timing[4], 2160);
}
