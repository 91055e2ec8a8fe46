/*
 * Builds the surroundings in which a page test runs. SetUp initialises the data library, points
 * the page library's globals at its objects and at the fake logic members, and routes waits and
 * message boxes into two lists. TearDown replaces the hooks, withdraws the fakes and releases the
 * data library last. A test acts on the page and then reads waits and messages to see what it did.
 */
#pragma once
// Fixture of the page's tests: the real data library, fakes of the logic
// interfaces in the page library's globals, no waits.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "FenxData.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StatusboardFakes.h"
#include "StatusboardGlobal.h"

class StatusboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuarvelindData_Init();
        using namespace statusboard;
        g_pProjectManagement = GetProjectManagement();
        g_pProjectData = GetProjectData();
        g_pConstantData = GetConstantData();
        g_pConfigData = GetConfigData();
        g_pRuntimeData = GetRuntimeData();
        g_pMonitorData = GetMonitorData();
        // These globals hold addresses of the fixture's own members, so they are valid only while
        // the test object lives.
        g_pSenderLogic = &sender;
        g_pReceiverLogic = &receiver;
        g_pMonitorLogic = &monitor;
        g_pIQuarvelindLabel = &host;
        receiver.sink = &sender;
        SetWaitFn([this](int ms) { waits.push_back(ms); });
        // Logs the text of each box shown and answers it at once with CMB_Ok, so the test needs no
        // user.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        using namespace statusboard;
        // The hooks from SetUp capture this, so they must be replaced before the fixture is
        // destroyed.
        CCustomMessageBox::SetShowHook(nullptr);
        SetWaitFn(nullptr);
        SetMenuRunner(nullptr);
        SetFileRunners(nullptr, nullptr);
        SetIPEditRunner(nullptr);
        g_pSenderLogic = nullptr;
        g_pReceiverLogic = nullptr;
        g_pMonitorLogic = nullptr;
        g_pIQuarvelindLabel = nullptr;
        g_pProjectData = nullptr;
        g_pConfigData = nullptr;
        g_pRuntimeData = nullptr;
        g_pProjectManagement = nullptr;
        QuarvelindData_Release();
    }
    // Project senders up to n.
    void AddSenders(int n) {
        // With one sender present, AddSenders(3) adds indexes 1 and 2 with fresh ids; earlier
        // senders keep theirs, and n at or below the count adds nothing. A failed ASSERT_TRUE
        // leaves this helper only, not the calling test.
        while (GetProjectData()->GetSenderCount() < n) {
            ASSERT_TRUE(GetProjectData()->NewSender());
            GetProjectData()
                ->GetSender(GetProjectData()->GetSenderCount() - 1)
                ->SetId(QUuid::createUuid());
        }
    }
    static QString Tr(const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    }

    CFakeSenderLogic sender;
    CFakeReceiverLogic receiver;
    CFakeMonitorLogic monitor;
    CRecordingHost host;
    std::vector<int> waits;
    QStringList messages;
};
