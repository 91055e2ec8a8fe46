/*
 * Sets up what a dialog under test reads through Dialogkit's globals, so that it runs without a
 * sender device or a user. SetUp starts the data library, points the globals at its singletons and
 * at the fixture's own fake and host, and hooks the message boxes. A test sets the fake's fields,
 * builds a dialog and then checks the data, the recorded calls and the box texts. TearDown removes
 * the hook and clears the globals before the members they point to are destroyed.
 */
#pragma once
// Dialog tests: the real data singletons in the test's fresh home, a sender
// logic fake, a recording host and a message box that records and answers.
#include <gtest/gtest.h>

#include <QStringList>

#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "DialogkitGlobal.h"
#include "FenxData.h"
#include "NullSenderLogic.h"
#include "ProjectData.h"
#include "RecordingHost.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"

// The fields are the answers, and the index arguments are ignored, so different sender indexes get
// the same answer.
class CFakeSenderLogic : public CNullSenderLogic {
public:
    bool online = false;
    uint32_t typeValue = 21;
    bool splitLine = false;
    SSenderLoadParameter load{32768, 16384, 0x20000000};
    bool videoBit = false, bits1012 = false;
    uint8_t outputDepth = 0;
    int senderCount = 0;
    bool starNet = false;
    QVector<unsigned> senderIPs;  // network byte order
    QVector<int> depthsSent;
    QVector<bool> testModeFrames;
    int demoInits = 0;

    bool IsSenderOnline(int) override { return online; }
    uint32_t GetSenderTypeValue(int) override { return typeValue; }
    bool IsSupportSplitLine(int) override { return splitLine; }
    void GetSenderLoadParameter(int, SSenderLoadParameter& out) override { out = load; }
    bool IsVideoBitSupport(int) override { return videoBit; }
    bool IsSupport10BitAnd12Bit(int) override { return bits1012; }
    uint8_t GetOutputColorDepth(int) override { return outputDepth; }
    // Records the depth but leaves outputDepth as it was, so GetOutputColorDepth does not follow
    // what was sent.
    uint32_t SetOutputColorDepth(int, uint8_t depth, bool) override {
        depthsSent.append(depth);
        return 0;
    }
    uint32_t SetTestModeFrame(int, bool fifty, bool) override {
        testModeFrames.append(fifty);
        return 0;
    }
    int GetSenderCount() override { return senderCount; }
    bool CurDeviceSetIsStarNetLnk() override { return starNet; }
    // Writes senderIPs.size() entries, so the caller's array needs that much room. senderCount is
    // separate: a test that needs both must set both.
    int GetAllSenderIPAddrs(unsigned int* ips) override {
        for (int i = 0; i < senderIPs.size(); ++i) ips[i] = senderIPs[i];
        return senderIPs.size();
    }
    void InitDemoData() override { ++demoInits; }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the getters below, which give null while the data library is not
        // running.
        QuarvelindData_Init();
        Dialogkit::g_pProjectData = GetProjectData();
        Dialogkit::g_pConstantData = GetConstantData();
        Dialogkit::g_pConfigData = GetConfigData();
        Dialogkit::g_pRuntimeData = GetRuntimeData();
        Dialogkit::g_pSenderLogic = &sender;
        Dialogkit::g_pIQuarvelindLabel = &host;
        if (GetProjectData()->GetSenderCount() == 0) GetProjectData()->NewSender();
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            // answer is read when the box appears, so a test can change it between two questions.
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        Dialogkit::g_pSenderLogic = nullptr;
        Dialogkit::g_pIQuarvelindLabel = nullptr;
        QuarvelindData_Release();
        // These pointed into the data just released and would dangle in the next test.
        Dialogkit::g_pProjectData = nullptr;
        Dialogkit::g_pConstantData = nullptr;
        Dialogkit::g_pConfigData = nullptr;
        Dialogkit::g_pRuntimeData = nullptr;
    }
    CSender* Sender() { return GetProjectData()->GetCurrentSender(); }

    CFakeSenderLogic sender;
    CRecordingHost host;
    QStringList boxes;                // texts of the boxes shown, in order
    StandardButton answer = CMB_Yes;  // what a question gets
};
