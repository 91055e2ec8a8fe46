// A simulated video processor whose kept state is away from its defaults,
// detected through the sender logic and the device engine itself: the
// project's sender takes each value the processor reports. (Its 3D block
// stays out: no answer says a processor supports 3D, so its values are not
// taken.)
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "FenxData.h"
#include "IDeviceManager.h"
#include "LogicOnSimulator.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SimulatedSender.h"
#include "TestEnv.h"

namespace {

using fenxtest::CSimVideoProcessor;

struct SRow {
    const char* field;
    double device;
    double project;
};

float FloatAt(const std::string& bytes, size_t k) {
    float f = 0;
    std::memcpy(&f, bytes.data() + 4 * k, 4);
    return f;
}

}  // namespace

TEST(ProcessorStateToProject, TheDetectedStateReachesTheProjectSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CSimulatedSender::SOptions o;
    o.model = 'V';
    fenxtest::CSimulatedSender sim(o);
    std::string why;
    ASSERT_TRUE(sim.StartOnFreeAddress(&why)) << why;
    const CSimVideoProcessor::SState kept = CSimVideoProcessor::Varied(20270101);
    sim.Processor()->SetState(kept);

    devlogictest::CLogicOnSimulator logic;
    ASSERT_TRUE(logic.Start(sim));
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    const CSender& s = *GetProjectData()->GetSender(0);

    const CSimVideoProcessor::SAudio& a = kept.audio;
    const CSimVideoProcessor::SGroupState& g = kept.groups.at(0);
    const SSignalPosInfo audio = s.GetInputAudioV();
    SExactColorParam exact;
    s.GetExactColorInfo(exact);
    std::vector<SRow> rows = {
        {"audio slot", double(a.slot), double(audio.slotNum)},
        {"audio board type", double(a.boardType), double(audio.boardType)},
        {"audio board index", double(a.boardIndex), double(audio.boardIndex)},
        {"audio source type", double(a.sourceType), double(audio.sourceType)},
        {"audio source index", double(a.sourceIndex), double(audio.sourceIndex)},
        {"volume", double(a.volume), double(s.GetInputVolume())},
        {"freeze", double(g.locked), double(s.IsFreezed())},
        {"black screen", double(!g.screenOn), double(s.IsBlackout())},
        {"exact colour", double(g.exactOn), double(exact.bExactColor)},
        {"colour space", double(g.spaceMode), double(exact.colorMode)},
        {"pre-calibration mode", double(g.preMode), double(exact.preScreenMode)},
        {"post-calibration mode", double(g.postMode), double(exact.bKnown)},
        {"standard space", double(g.postSpace), double(exact.colorTransform)},
        {"luminance", double(g.postLuminance), double(exact.ledBrightness)},
        {"HDR dynamic", double(g.hdrDynamic), double(exact.bHdrDynamicCali)},
    };
    for (int c = 0; c < 4; ++c) {
        rows.push_back(
            {"pre luminance", FloatAt(g.preColours, 3 * c), exact.preScreen[c].luminance});
        rows.push_back({"pre x", FloatAt(g.preColours, 3 * c + 1), exact.preScreen[c].lumX});
        rows.push_back({"pre y", FloatAt(g.preColours, 3 * c + 2), exact.preScreen[c].lumY});
        rows.push_back(
            {"post luminance", FloatAt(g.postColours, 3 * c), exact.primaries[c].luminance});
        rows.push_back({"post x", FloatAt(g.postColours, 3 * c + 1), exact.primaries[c].lumX});
        rows.push_back({"post y", FloatAt(g.postColours, 3 * c + 2), exact.primaries[c].lumY});
        rows.push_back({"space x", FloatAt(g.customSpace, 2 * c), exact.primaries[c].spaceX});
        rows.push_back({"space y", FloatAt(g.customSpace, 2 * c + 1), exact.primaries[c].spaceY});
    }
    for (const SRow& r : rows) EXPECT_EQ(r.project, r.device) << r.field;

    logic.Stop();
    sim.Stop();
}

namespace {

// Detects the simulated device of a model twice; between the two the
// project's sender is given what an opened project holds, or what the
// user sets.
void DetectAround(char model, const std::function<void(CSender&)>& project,
                  const std::function<void(const CSender&)>& check) {
    fenxtest::CSimulatedSender::SOptions o;
    o.model = model;
    fenxtest::CSimulatedSender sim(o);
    std::string why;
    ASSERT_TRUE(sim.StartOnFreeAddress(&why)) << why;
    if (model == 'V') sim.Processor()->SetState(CSimVideoProcessor::Varied(20270102));

    devlogictest::CLogicOnSimulator logic;
    EXPECT_TRUE(logic.Start(sim, [&project] {
        if (GetProjectData()->GetSenderCount() == 1) {
            project(*GetProjectData()->GetSender(0));
            g_pSenderLogic->DetectAllSender(nullptr, true);
        }
    }));
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
    if (GetProjectData()->GetSenderCount() == 1) check(*GetProjectData()->GetSender(0));

    logic.Stop();
    sim.Stop();
}

}  // namespace

// Regression: no processor reply carries its screen group's zero delay, its
// fibre-or-port output or its VSync delay, no Z sender's its fade time, nor
// an S sender's detect reply its address, so each detection wrote them into
// the project as off and 0.
// The project keeps what was set there, and the logic answers it.
TEST(ProcessorStateToProject, WhatTheDeviceDoesNotReportStaysTheProjects) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    {
        SCOPED_TRACE("video processor");
        DetectAround(
            'V',
            [](CSender& s) {
                s.SetLowLatency(true);
                s.SetFiberout(true);
                s.SetVsyncDelay(37);
            },
            [](const CSender& s) {
                EXPECT_TRUE(s.IsLowLatency());
                EXPECT_TRUE(s.IsFiberout());
                EXPECT_EQ(s.GetVsyncDelay(), 37u);
                // The pages read the logic.
                EXPECT_TRUE(g_pSenderLogic->IsZeroDelayEnable(0));
                EXPECT_TRUE(g_pSenderLogic->IsOpticalFiberOutputEnable(0));
                EXPECT_EQ(g_pSenderLogic->GetVSyncDelay(0), 37);
            });
    }
    {
        // Its status block holds only the fade switch.
        SCOPED_TRACE("Z sender");
        DetectAround(
            'Z', [](CSender& s) { s.SetFadeTime(700); },
            [](const CSender& s) {
                EXPECT_EQ(s.GetFadeTime(), 700);
                ASSERT_NE(g_pFeedstageLogic, nullptr);
                EXPECT_EQ(g_pFeedstageLogic->GetSenderFadingTime(0), 700);
            });
    }
    {
        SCOPED_TRACE("S sender");
        // 127.1.2.3, kept most significant byte first.
        DetectAround(
            'S',
            [](CSender&) {
                EXPECT_EQ(
                    g_pSenderLogic->SetSenderIPInfo(0, 0, 0x7F010203u, 0xFF000000u, 0x7F000001u),
                    0u);
            },
            [](const CSender& s) { EXPECT_EQ(s.GetNetSenderIP(), 0x0302017Fu); });
    }
}
