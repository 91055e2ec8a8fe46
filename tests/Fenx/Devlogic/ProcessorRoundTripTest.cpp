// A simulated video processor in a state away from its defaults, detected
// through the sender logic and the device engine, its project saved
// (python3 reads the file's processor fields), opened again and sent back to
// it the way the program writes a project to a processor: afterwards the
// processor keeps, field by field, what it kept before.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "FenxData.h"
#include "IDeviceManager.h"
#include "LogicOnSimulator.h"
#include "ProjectData.h"
#include "ProjectToProcessor.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SimulatedSender.h"
#include "TestEnv.h"

namespace {

using fenxtest::CSimVideoProcessor;

struct SDiff {
    std::vector<std::string> fields;
    template <typename T>
    void Check(const std::string& name, const T& was, const T& now) {
        if (!(was == now)) fields.push_back(name);
    }
};

std::string Hex(const std::string& bytes) {
    std::ostringstream os;
    for (unsigned char c : bytes) os << std::hex << (c < 16 ? "0" : "") << unsigned(c);
    return os.str();
}

// The processor-level records, named, that differ.
void DeviceDifferences(SDiff& d, const CSimVideoProcessor::SDevice& x,
                       const CSimVideoProcessor::SDevice& y) {
    d.Check("sync record", x.vsync, y.vsync);
    d.Check("sync delay", x.vsync.delay, y.vsync.delay);
    d.Check("frequency and frames", x.frequency, y.frequency);
    d.Check("port groups switch", x.portGroupsOn, y.portGroupsOn);
    for (int k = 0; k < 16; ++k) {
        const std::string at = "port group " + std::to_string(k) + " ";
        d.Check(at + "brightness", x.portGroups[k].brightness, y.portGroups[k].brightness);
        d.Check(at + "name", Hex(x.portGroups[k].name), Hex(y.portGroups[k].name));
        d.Check(at + "ports", Hex(x.portGroups[k].ports), Hex(y.portGroups[k].ports));
    }
    d.Check("lock record", x.lock, y.lock);
    d.Check("preview input", x.preview, y.preview);
    d.Check("custom type", x.customOn, y.customOn);
    d.Check("custom name", x.customName, y.customName);
    d.Check("hot backup switch", x.hotBackupOn, y.hotBackupOn);
    d.Check("hot backup pairs", x.backupPairs, y.backupPairs);
}

// Every kept field of the processor, named, that differs between two states.
std::vector<std::string> Differences(const CSimVideoProcessor::SState& was,
                                     const CSimVideoProcessor::SState& now) {
    SDiff d;
    const auto& a = was.audio;
    const auto& b = now.audio;
    d.Check("audio switch", a.on, b.on);
    d.Check("audio slot", a.slot, b.slot);
    d.Check("audio board type", a.boardType, b.boardType);
    d.Check("audio board index", a.boardIndex, b.boardIndex);
    d.Check("audio source type", a.sourceType, b.sourceType);
    d.Check("audio source index", a.sourceIndex, b.sourceIndex);
    d.Check("audio parameter 1", a.param1, b.param1);
    d.Check("headphone volume", a.volume, b.volume);
    d.Check("layout from the processor", was.modes.realMapping, now.modes.realMapping);
    d.Check("bit width", was.modes.bitCode, now.modes.bitCode);
    d.Check("device mode", was.modes.deviceMode, now.modes.deviceMode);
    d.Check("fibre mode", was.modes.fibreMode, now.modes.fibreMode);
    d.Check("video output mode", was.modes.videoOutputMode, now.modes.videoOutputMode);
    for (const auto& e : was.inputs) {
        const std::string at =
            "input " + std::to_string(e.first >> 8) + "-" + std::to_string(e.first & 0xFF) + " ";
        const auto found = now.inputs.find(e.first);
        if (found == now.inputs.end()) {
            d.fields.push_back(at + "gone");
            continue;
        }
        const CSimVideoProcessor::SInput& x = e.second;
        const CSimVideoProcessor::SInput& y = found->second;
        // Group-level records of the input.
        d.Check(at + "14-way colour", x.extra.way, y.extra.way);
        d.Check(at + "colour curves", x.extra.curves, y.extra.curves);
        d.Check(at + "3D LUT", x.extra.lut, y.extra.lut);
        d.Check(at + "name", x.name, y.name);
        d.Check(at + "crop switch", x.cropOn, y.cropOn);
        for (int k = 0; k < 4; ++k) d.Check(at + "crop " + std::to_string(k), x.crop[k], y.crop[k]);
        d.Check(at + "EDID width", x.edidWidth, y.edidWidth);
        d.Check(at + "EDID height", x.edidHeight, y.edidHeight);
        d.Check(at + "EDID rate", x.edidRate, y.edidRate);
        d.Check(at + "EDID flags", x.edidFlags, y.edidFlags);
        d.Check(at + "EDID custom timing", Hex(x.edidTiming), Hex(y.edidTiming));
        d.Check(at + "brightness", x.brightness, y.brightness);
        d.Check(at + "colour temperature switch", x.colourTempOn, y.colourTempOn);
        d.Check(at + "colour temperature", x.colourTemp, y.colourTemp);
        for (int k = 0; k < 3; ++k)
            d.Check(at + "gain " + std::to_string(k), x.gains[k], y.gains[k]);
        d.Check(at + "hue", x.hue, y.hue);
        d.Check(at + "saturation", x.saturation, y.saturation);
        d.Check(at + "compensation", x.compensation, y.compensation);
        d.Check(at + "contrast", x.contrast, y.contrast);
        for (int k = 0; k < 3; ++k)
            d.Check(at + "balance " + std::to_string(k), x.balance[k], y.balance[k]);
        d.Check(at + "logo", x.logo, y.logo);
        d.Check(at + "subtitle", x.subtitle, y.subtitle);
    }
    for (const auto& e : was.groups) {
        const std::string at = "group " + std::to_string(e.first) + " ";
        const auto found = now.groups.find(e.first);
        if (found == now.groups.end()) {
            d.fields.push_back(at + "gone");
            continue;
        }
        const CSimVideoProcessor::SGroupState& x = e.second;
        const CSimVideoProcessor::SGroupState& y = found->second;
        // Group-level records of the group.
        d.Check(at + "scene cycle", x.extra.cycle, y.extra.cycle);
        d.Check(at + "split lines shown", x.extra.splitOn, y.extra.splitOn);
        d.Check(at + "split lines 0", x.extra.split[0], y.extra.split[0]);
        d.Check(at + "split lines 1", x.extra.split[1], y.extra.split[1]);
        d.Check(at + "outputs", x.extra.outputs, y.extra.outputs);
        d.Check(at + "EDID rate", x.edidRate, y.edidRate);
        d.Check(at + "EDID width", x.edidWidth, y.edidWidth);
        d.Check(at + "EDID height", x.edidHeight, y.edidHeight);
        d.Check(at + "EDID flags", x.edidFlags, y.edidFlags);
        d.Check(at + "signal backup", x.backupValue, y.backupValue);
        d.Check(at + "signal backup inputs", x.backupInputs, y.backupInputs);
        d.Check(at + "brightness " + std::to_string(x.brightness) + " now " +
                    std::to_string(y.brightness),
                x.brightness, y.brightness);
        d.Check(at + "colour temperature switch", x.colourTempOn, y.colourTempOn);
        d.Check(at + "low brightness", x.lowBright, y.lowBright);
        d.Check(at + "colour temperature", x.colourTemp, y.colourTemp);
        for (int k = 0; k < 3; ++k)
            d.Check(at + "gain " + std::to_string(k), x.gains[k], y.gains[k]);
        d.Check(at + "tone", x.tone, y.tone);
        d.Check(at + "saturation", x.saturation, y.saturation);
        d.Check(at + "compensation", x.compensation, y.compensation);
        d.Check(at + "contrast", x.contrast, y.contrast);
        d.Check(at + "exact colour", x.exactOn, y.exactOn);
        d.Check(at + "colour-space mode", x.spaceMode, y.spaceMode);
        d.Check(at + "custom colour space", Hex(x.customSpace), Hex(y.customSpace));
        d.Check(at + "pre-calibration mode", x.preMode, y.preMode);
        d.Check(at + "pre-calibration colours", Hex(x.preColours), Hex(y.preColours));
        d.Check(at + "post-calibration mode", x.postMode, y.postMode);
        d.Check(at + "standard space " + std::to_string(x.postSpace) + " now " +
                    std::to_string(y.postSpace),
                x.postSpace, y.postSpace);
        d.Check(at + "luminance", x.postLuminance, y.postLuminance);
        d.Check(at + "post-calibration colours", Hex(x.postColours), Hex(y.postColours));
        d.Check(at + "HDR mode " + std::to_string(x.hdrMode) + " now " + std::to_string(y.hdrMode),
                x.hdrMode, y.hdrMode);
        d.Check(at + "HDR dynamic calibration", x.hdrDynamic, y.hdrDynamic);
        d.Check(at + "logo", x.logo, y.logo);
        d.Check(at + "subtitle", x.subtitle, y.subtitle);
        d.Check(at + "screen on", x.screenOn, y.screenOn);
        d.Check(at + "locked", x.locked, y.locked);
        d.Check(at + "test mode", x.testMode, y.testMode);
        for (int k = 0; k < 3; ++k)
            d.Check(at + "test colour " + std::to_string(k), x.testColour[k], y.testColour[k]);
        d.Check(at + "fade time", x.fadeMs, y.fadeMs);
        d.Check(at + "cutting lines switch", x.cutOn, y.cutOn);
        d.Check(at + "cutting lines x", x.cutX, y.cutX);
        d.Check(at + "cutting lines y", x.cutY, y.cutY);
        d.Check(at + "3D", x.on3D, y.on3D);
        d.Check(at + "3D right first", x.rightFirst3D, y.rightFirst3D);
        d.Check(at + "3D delay", x.delay3D, y.delay3D);
        d.Check(at + "3D mode", x.mode3D, y.mode3D);
        d.Check(at + "3D x", x.x3D, y.x3D);
        d.Check(at + "3D y", x.y3D, y.y3D);
        d.Check(at + "3D right eyes", x.rightEyes, y.rightEyes);
    }
    DeviceDifferences(d, was.device, now.device);
    // Group-level records of the processor.
    d.Check("input groupings", was.groupings, now.groupings);
    d.Check("output video names", was.outputVideoNames, now.outputVideoNames);
    return d.fields;
}

}  // namespace

// A simulated processor in the varied state, detected into the project as
// the program detects.
class ProcessorRoundTrip : public testing::Test {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::CSimulatedSender::SOptions o;
        o.model = 'V';
        m_sim.reset(new fenxtest::CSimulatedSender(o));
        std::string why;
        ASSERT_TRUE(m_sim->StartOnFreeAddress(&why)) << why;
        Vary(m_kept);
        m_sim->Processor()->SetState(m_kept);

        // As the program's detection: the senders' settings, then the
        // devices' state into the project.
        ASSERT_TRUE(m_logic.Start(*m_sim, [] {
            g_pSenderLogic->UpdateSetSenderInfo(true);
            g_pSenderLogic->UpDateDataSenderToProject();
        }));
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    }
    void TearDown() override {
        m_logic.Stop();
        if (m_sim) m_sim->Stop();
    }
    // The project written to the processor, without the pauses.
    void SendBack() {
        void (*sleep)(unsigned) = CProjectToProcessor::s_sleep;
        CProjectToProcessor::s_sleep = [](unsigned) {};
        const size_t before = m_sim->Requests();
        CProjectToProcessor::SetProjectDataToProcessor(*g_pSenderLogic, 0, nullptr);
        CProjectToProcessor::s_sleep = sleep;
        EXPECT_GT(m_sim->Requests(), before);
    }

    // A case's own changes to the varied state, made before the detection.
    virtual void Vary(CSimVideoProcessor::SState&) {}

    CSimVideoProcessor::SState m_kept = CSimVideoProcessor::Varied(20270101);
    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
    devlogictest::CLogicOnSimulator m_logic;
};

TEST_F(ProcessorRoundTrip, ProjectSavedOpenedAndSentBackLeavesTheProcessorAsItWas) {
    const CSimVideoProcessor::SState& kept = m_kept;
    // Inputs both in and out of the EDID extended mode (bit 11), and a group
    // whose colour-temperature switch is off with a temperature kept.
    const auto extended = [](const auto& e) { return (e.second.edidFlags & 0x0800) != 0; };
    ASSERT_TRUE(std::any_of(kept.inputs.begin(), kept.inputs.end(), extended));
    ASSERT_FALSE(std::all_of(kept.inputs.begin(), kept.inputs.end(), extended));
    ASSERT_FALSE(kept.groups.at(0).colourTempOn);
    ASSERT_NE(kept.groups.at(0).colourTemp, 6500);
    EXPECT_EQ(Differences(kept, m_sim->Processor()->State()), std::vector<std::string>{})
        << "the detection itself changed the processor";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("processor.prj");
    QString reason;
    ASSERT_TRUE(GetProjectData()->SaveProjectToFile(path, nullptr, &reason))
        << reason.toStdString();
    // python3's zipfile and XML reader: the sender's model, class and the
    // address the processor's network record holds (192.168.1.192).
    QProcess python;
    python.start("python3", {"-c",
                             "import sys,zipfile,xml.etree.ElementTree as E\n"
                             "z=zipfile.ZipFile(sys.argv[1])\n"
                             "n=[n for n in z.namelist() if n.endswith('.prj')][0]\n"
                             "r=E.fromstring(z.read(n).replace(b'\\x00', b'').replace(b'\\x01', "
                             "b''))\n"
                             "s=[e for e in r.iter() if e.tag.startswith('Sender_')][0]\n"
                             "a=int(s.get('IPAddr')) & 0xFFFFFFFF\n"
                             "print(hex(int(s.get('SenderType'))), s.get('DeviceClass'), "
                             "'.'.join(str((a >> (8 * k)) & 255) for k in range(4)))\n",
                             path});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed().toStdString(),
              "0x20002 4 192.168.1.192")
        << python.readAllStandardError().toStdString();

    // Opened again; the program then takes what the devices hold into it and
    // writes it back.
    QString minimum;
    ASSERT_TRUE(GetProjectData()->LoadProjectFromFile(path.toLocal8Bit().constData(), minimum,
                                                      nullptr, &reason))
        << reason.toStdString();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    g_pSenderLogic->UpdateSetSenderInfo(true);
    g_pSenderLogic->UpDateDataSenderToProject();
    SendBack();
    for (const std::string& f : Differences(kept, m_sim->Processor()->State()))
        ADD_FAILURE() << f << " is not what the processor kept";
}

// What the project changed still goes: a group colour with the project's
// temperature switch (off here, as detected, with the detected temperature;
// then on at 5000 K), and an input's saturation.
TEST_F(ProcessorRoundTrip, ChangedValuesGoWithTheProjectsTemperatureSwitch) {
    CSender* sender = GetProjectData()->GetSender(0);
    ASSERT_NE(sender, nullptr);
    const CSimVideoProcessor::SGroupState& was = m_kept.groups.at(0);
    EXPECT_FALSE(sender->IsAdjByColorTemp());
    EXPECT_EQ(sender->GetColorTempValue(), int(was.colourTemp));

    sender->SetCurColorRGB(QColor(200, 100, 50));
    QList<SInputVideoParam> inputs;
    sender->GetInputVideoInfo(inputs);
    ASSERT_FALSE(inputs.isEmpty());
    inputs[0].saturation = 15000;
    sender->SetInputVideoInfo(inputs);
    SendBack();
    CSimVideoProcessor::SState now = m_sim->Processor()->State();
    const CSimVideoProcessor::SGroupState& g = now.groups.at(0);
    EXPECT_FALSE(g.colourTempOn);
    EXPECT_EQ(g.colourTemp, was.colourTemp);
    // 200, 100 and 50 times 10000 / 255, truncated.
    EXPECT_EQ(std::vector<uint16_t>(g.gains, g.gains + 3),
              (std::vector<uint16_t>{7843, 3921, 1960}));
    EXPECT_FALSE(sender->IsAdjByColorTemp());
    const int key = (inputs[0].videoCardSlot << 8) | inputs[0].videoIndexOnCard;
    ASSERT_EQ(now.inputs.count(key), 1u);
    EXPECT_EQ(now.inputs.at(key).saturation, 15000);

    sender->SetAdjByColorTemp(true);
    sender->SetColorTempValue(5000);
    SendBack();
    now = m_sim->Processor()->State();
    EXPECT_TRUE(now.groups.at(0).colourTempOn);
    EXPECT_EQ(now.groups.at(0).colourTemp, 5000);
    EXPECT_TRUE(sender->IsAdjByColorTemp());
}

// The same processor with video outputs in place of net ports: detected
// again, its project saved, opened and sent back, it keeps what it kept,
// its split lines and its group's outputs among the rest.
TEST_F(ProcessorRoundTrip, AProcessorWithVideoOutputsIsLeftAsItWas) {
    m_sim->Processor()->SetVideoOutputs(true);
    testing::internal::CaptureStdout();
    g_pSenderLogic->DetectAllSender(nullptr, true);
    g_pSenderLogic->UpdateSetSenderInfo(true);
    g_pSenderLogic->UpDateDataSenderToProject();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    const SProcessorVInfo* v = g_pSenderData->GetProcessorVInfo(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->support.videoOutput, 1);
    ASSERT_EQ(v->groups.size(), 1u);
    // The split lines come with the detection of a processor with outputs.
    const CSimVideoProcessor::SGroupExtras& x = m_kept.groups.at(0).extra;
    EXPECT_EQ(v->groups[0].splitLineInfo.lineCount0, int32_t(x.split[0].size()));
    EXPECT_EQ(v->groups[0].splitLineInfo.linePos0[0], x.split[0][0]);
    // (The group's outputs are not read over this road: a processor found
    // by its address is asked as on a star network, whose output query finds
    // the group's output list unsized and fills nothing.)

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("outputs.prj");
    QString reason;
    ASSERT_TRUE(GetProjectData()->SaveProjectToFile(path, nullptr, &reason))
        << reason.toStdString();
    QString minimum;
    ASSERT_TRUE(GetProjectData()->LoadProjectFromFile(path.toLocal8Bit().constData(), minimum,
                                                      nullptr, &reason))
        << reason.toStdString();
    g_pSenderLogic->UpdateSetSenderInfo(true);
    g_pSenderLogic->UpDateDataSenderToProject();
    SendBack();
    for (const std::string& f : Differences(m_kept, m_sim->Processor()->State()))
        ADD_FAILURE() << f << " is not what the processor kept";
}

// An input whose EDID is a custom timing (bit 12 of its flags): the timing
// the processor reports is what the project keeps and what it sends back.
class ProcessorCustomTimingRoundTrip : public ProcessorRoundTrip {
protected:
    void Vary(CSimVideoProcessor::SState& s) override {
        ASSERT_FALSE(s.inputs.empty());
        CSimVideoProcessor::SInput& in = s.inputs.begin()->second;
        in.edidFlags = uint16_t((in.edidFlags & ~0x2000) | 0x1000);
        // Front porches 88 and 4, sync widths 44 and 5, polarities 1 and 2,
        // back porches 148 and 36, totals 2200 and 1125, pixel clock 148500.
        in.edidTiming = std::string(
            "\x58\x00\x04\x00\x2c\x00\x05\x00\x01\x02\x94\x00\x24\x00"
            "\x98\x08\x65\x04\x14\x44\x02\x00",
            22);
    }
};

TEST_F(ProcessorCustomTimingRoundTrip, CustomTimingIsKeptAndSentBack) {
    CSender* sender = GetProjectData()->GetSender(0);
    ASSERT_NE(sender, nullptr);
    QList<SInputVideoParam> inputs;
    sender->GetInputVideoInfo(inputs);
    const auto custom = std::find_if(inputs.begin(), inputs.end(),
                                     [](const SInputVideoParam& p) { return p.edidType == 1; });
    ASSERT_NE(custom, inputs.end());
    EXPECT_EQ(custom->hFrontPorch, 88);
    EXPECT_EQ(custom->vFrontPorch, 4);
    EXPECT_EQ(custom->hSyncWidth, 44);
    EXPECT_EQ(custom->vSyncWidth, 5);
    EXPECT_EQ(custom->hSyncPol, 1);
    EXPECT_EQ(custom->vSyncPol, 2);
    EXPECT_EQ(custom->hBackPorch, 148);
    EXPECT_EQ(custom->vBackPorch, 36);
    EXPECT_EQ(custom->hTotal, 2200);
    EXPECT_EQ(custom->vTotal, 1125);
    EXPECT_EQ(custom->pixelFreq, 148500u);

    SendBack();
    const CSimVideoProcessor::SState now = m_sim->Processor()->State();
    const auto& key = m_kept.inputs.begin()->first;
    ASSERT_EQ(now.inputs.count(key), 1u);
    EXPECT_EQ(Hex(now.inputs.at(key).edidTiming), Hex(m_kept.inputs.begin()->second.edidTiming));
    for (const std::string& f : Differences(m_kept, now))
        ADD_FAILURE() << f << " is not what the processor kept";
}

// A locked layer and one that keeps its aspect ratio (bits 1 and 2 of the
// layer's flags): the project keeps both flags and sends them back.
TEST_F(ProcessorRoundTrip, LayerLockAndKeepRatioAreKeptAndSentBack) {
    std::vector<CSimVideoProcessor::SLayer> layers = m_sim->Processor()->Layers(0);
    ASSERT_EQ(layers.size(), 2u);
    layers[0].flags = 3;  // shown, locked
    layers[1].flags = 5;  // shown, keeps its aspect ratio
    m_sim->Processor()->SetLayers(0, layers);
    testing::internal::CaptureStdout();
    g_pSenderLogic->DetectAllSender(nullptr, true);
    g_pSenderLogic->UpdateSetSenderInfo(true);
    g_pSenderLogic->UpDateDataSenderToProject();
    testing::internal::GetCapturedStdout();

    CSender* sender = GetProjectData()->GetSender(0);
    ASSERT_NE(sender, nullptr);
    std::vector<SLayerWndParam> kept(LAYER_WND_COUNT);
    sender->GetLayerInfo(kept.data());
    EXPECT_EQ(kept[0].flags[1], 1);
    EXPECT_EQ(kept[0].flags[2], 0);
    EXPECT_EQ(kept[1].flags[1], 0);
    EXPECT_EQ(kept[1].flags[2], 1);

    SendBack();
    const std::vector<CSimVideoProcessor::SLayer> now = m_sim->Processor()->Layers(0);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].flags, 3);
    EXPECT_EQ(now[1].flags, 5);
}

// A preset scene saved to a processor that stopped answering answered 0 at
// once: the scene settings have no reply. The processor's answer to a query
// after them confirms them; without it the save is unconfirmed.
TEST_F(ProcessorRoundTrip, SceneSettingsToAProcessorThatStoppedAnsweringAreUnconfirmed) {
    ASSERT_NE(g_pFeedstageLogic, nullptr);
    char name[64] = "kept";
    struct Case {
        const char* what;
        std::function<uint32_t()> set;
    } cases[] = {
        {"an existing scene saved", [] { return g_pFeedstageLogic->SaveAsPersetParam(0, 2); }},
        {"its colour flag", [] { return g_pFeedstageLogic->SetPresetEnableColor(0, 2, true); }},
        {"its name", [&] { return g_pFeedstageLogic->RenamePresetParamName(0, 2, name, true); }},
        {"a scene saved with its name",
         [] {
             SVSavePresetScene r;
             r.groupIndex = 0;
             return g_pFeedstageLogic->SavePresetSceneWithName(0, &r);
         }},
        {"a scene deleted", [] { return g_pFeedstageLogic->DeletePresetScene(0, 2, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.set(), RC_OK) << "the processor answers";
    }
    // Silent from its next answer on: the settings still go out.
    m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAtSenderDetection, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = m_sim->Requests();
        EXPECT_EQ(c.set(), RC_SAVE_UNCONFIRMED);
        EXPECT_GT(m_sim->Requests(), before) << "the setting and the query were sent";
    }
    EXPECT_TRUE(m_sim->IsSilent());
}

// The scene cycle, the screen-group changes and the output settings go out
// on every step of a live change, each with no reply. They stay single
// frames; once the change ends one query tells whether the processor still
// answers.
TEST_F(ProcessorRoundTrip, ALiveChangeIsConfirmedOnceWhenItEnds) {
    ASSERT_NE(g_pFeedstageLogic, nullptr);
    struct Change {
        const char* what;
        std::function<uint32_t(int step)> send;
    } changes[] = {
        {"the cycle interval",
         [](int step) {
             SVSceneCycleSpacing r;
             r.spacing = 40 + step;
             return g_pFeedstageLogic->SceneCycleSpacing(0, &r);
         }},
        {"the cycle switch",
         [](int step) {
             SVSceneCycleOnOff r;
             r.enable = uint8_t(step % 2);
             return g_pFeedstageLogic->SceneCycleOnOff(0, &r);
         }},
        {"an output's place",
         [](int step) {
             SVSetGroupOutputCoordinate r;
             r.rect = {step, 0, 1920, 1080};
             return g_pFeedstageLogic->SetScreenGroupOutputCoordinate(0, r);
         }},
        {"the canvas mode",
         [](int step) {
             SVSetGroupCanvasMode r;
             r.mode = uint8_t(step % 2);
             return g_pFeedstageLogic->SetScreenGroupCanvasCalMode(0, r);
         }},
    };
    constexpr int kSteps = 3;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const size_t before = m_sim->Requests();
        for (int step = 0; step < kSteps; ++step) EXPECT_EQ(c.send(step), RC_OK);
        EXPECT_EQ(g_pFeedstageLogic->ConfirmProcessorAnswers(0), RC_OK);
        // The answer comes after the frames before it were taken.
        EXPECT_EQ(m_sim->Requests(), before + kSteps + 1) << "a frame a step, a query at the end";
    }
    EXPECT_EQ(m_sim->Processor()->State().groups.at(0).extra.cycle.interval, 42u);

    m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAtSenderDetection, 1);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        for (int step = 0; step < kSteps; ++step) EXPECT_EQ(c.send(step), RC_OK);
        EXPECT_EQ(g_pFeedstageLogic->ConfirmProcessorAnswers(0), RC_SAVE_UNCONFIRMED);
    }
    EXPECT_TRUE(m_sim->IsSilent());
}
