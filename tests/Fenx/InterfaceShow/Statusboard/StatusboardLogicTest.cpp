// The page over the real logic layer: a full detection on the demo device
// set, and one against a simulated device on loopback that answers the
// discovery twice from one address.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProgressBar>

#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "DemoSenderData.h"
#include "DeviceSimulator.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "IDeviceManager.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "ReceiverListView.h"
#include "Sender.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "Statusboard.h"
#include "StatusboardFakes.h"
#include "StatusboardGlobal.h"
#include "TestEnv.h"

namespace {

// The bar's values with the share of the bar each logic step had.
struct SProgressLog {
    // One change of the bar's value, with the range that was in force at that moment.
    struct SStep {
        int value;
        int low;
        int high;
    };
    // The hook has to be set before the page creates its bar, so construct the log ahead of the
    // detection. The connection keeps a pointer to this log, which must therefore outlive the bars
    // it watches. Setting an unchanged value emits no signal and adds no step.
    SProgressLog() {
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) {
            auto* inner = bar->findChild<QProgressBar*>();
            ASSERT_NE(inner, nullptr);
            QObject::connect(inner, &QProgressBar::valueChanged, [this, bar](int value) {
                const SProgressWatcherEx2* w = bar->GetProgressWatcher();
                steps.push_back({value, w->rangeBegin, w->rangeEnd});
            });
        });
    }
    // The hook captures this, so it must not stay set once the log is gone.
    ~SProgressLog() { CCustomProgressbar::SetCreateHook(nullptr); }
    std::vector<SStep> steps;
};

class PageOverLogic : public ::testing::Test {
protected:
    // The data layer comes up before the device logic, and TearDown releases them in the opposite
    // order. The empty wait function makes the page's pauses take no time.
    void SetUp() override {
        QuarvelindData_Init();
        Devlogic_Init();
        statusboard::SetWaitFn([](int) {});
        // Answers from inside the hook, so no box needs a click, and keeps the text for the test
        // to compare.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        // The page goes first, while the logic and data layers it works on still exist. If Open
        // was never called, face is null and the delete does nothing.
        delete dynamic_cast<QWidget*>(face);
        CCustomMessageBox::SetShowHook(nullptr);
        statusboard::SetWaitFn(nullptr);
        Devlogic_Release();
        QuarvelindData_Release();
    }
    // A failed entry leaves face null and the cast returns null, so callers assert the result
    // before using it.
    CStatusboard* Open() {
        EXPECT_TRUE(Statusboard_Init(&host, &face));
        return dynamic_cast<CStatusboard*>(face);
    }
    CRecordingHost host;
    IFenxLabel* face = nullptr;
    QStringList messages;
};

TEST_F(PageOverLogic, FullDetectionOnTheDemoSetKeepsTheDemoSender) {
    CProjectData* project = GetProjectData();
    project->SetDemoModeEnable(true);
    project->SetDemoSenderType(21);
    GetHwSenderLogic()->InitDemoData();
    ASSERT_TRUE(project->NewSender());
    CDemoSenderData demo;
    // Gives the project's sender the demo data's class and the type chosen as demo type above, so
    // both describe the same sender before detection starts.
    project->GetSender(0)->SetDeviceClass(demo.GetSenderClass());
    project->GetSender(0)->SetProcessorType(21);
    CStatusboard* page = Open();
    ASSERT_NE(page, nullptr);
    // A second entry hands out the same page.
    IFenxLabel* again = nullptr;
    ASSERT_TRUE(Statusboard_Init(&host, &again));
    EXPECT_EQ(again, face);

    SProgressLog log;
    page->DoDetectedReceiver(false);
    ASSERT_FALSE(log.steps.empty());
    EXPECT_EQ(log.steps.back().value, 100);
    // Every value lies in the share of its step; the shares come in order.
    std::vector<std::pair<int, int>> shares;
    for (const auto& s : log.steps) {
        // No share in the order below reaches 100 or starts under 5, so the opening values and the
        // closing one are left out.
        if (s.value == 100 || s.value <= 5) continue;
        EXPECT_GE(s.value, s.low) << s.value;
        EXPECT_LE(s.value, s.high) << s.value;
        // Neighbouring steps with the same range collapse into one entry: 5-30, 5-30, 31-50
        // becomes two shares.
        if (shares.empty() || shares.back() != std::make_pair(s.low, s.high))
            shares.push_back({s.low, s.high});
    }
    EXPECT_FALSE(shares.empty());
    const std::vector<std::pair<int, int>> order = {{5, 30}, {31, 50}, {51, 98}};
    // The position only moves forward. Shares 5-30 then 51-98 pass, since a step may leave no
    // value of its own; 31-50 then 5-30 runs off the end and fails.
    size_t at = 0;
    for (const auto& share : shares) {
        while (at < order.size() && order[at] != share) ++at;
        EXPECT_LT(at, order.size()) << share.first << "-" << share.second;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // The whole detection asks the host for a single refresh.
    EXPECT_EQ(host.masks, std::vector<uint32_t>{0x401u});
    CSenderDataModel* model = page->Tree()->Model();
    ASSERT_EQ(model->rowCount(), 1);
    // The row must carry the name the project gives its first sender, so the detection has neither
    // dropped nor added one.
    EXPECT_EQ(model->index(0, 0).data().toString(), project->GetShowSenderName(0, true));
}

TEST_F(PageOverLogic, DuplicateAnswersOfASimulatedDeviceAreReported) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CDeviceSimulator sim("127.0.0.25", 9099, 0);
    ASSERT_TRUE(sim.Start());
    // Probe: EB, 0, 00 FF 01 55, EE CC, zeros to 256 bytes; two devices
    // answer it from the one address (EA, byte 4 01).
    const std::string probe = fenxtest::Hex("EB 00 00 FF 01 55 EE CC") + std::string(248, '\0');
    std::string answer(64, '\0');
    // The cast is needed because 0xEA does not fit a signed char.
    answer[0] = char(0xEA);
    answer[4] = 0x01;
    // Each expected probe gets the same answer twice; that doubling is what makes the address a
    // duplicate.
    for (int i = 0; i < 6; ++i) sim.ExpectUdp(probe, {answer, answer});
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    ASSERT_TRUE(GetConfigData()->AddSpecifiedIP(QStringLiteral("127.0.0.25"), QString()));
    GetHwSenderLogic()->SetCurDetectStrategy(enDsSpecifyIPAddr);
    CStatusboard* page = Open();
    ASSERT_NE(page, nullptr);
    page->DoDetectedSender();
    // Exactly one message: the address is named once, however many answers came from it.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              QCoreApplication::translate("QObject", "存在重复的IP地址") + ":127.0.0.25");
    // Disconnects while the logic layer is still up, as TearDown releases it next.
    GetHwDeviceManager()->DisconnectWithProcessors();
    GetHwDeviceManager()->SetDetectStrategy(enDetectNone);
}

}  // namespace
