/*
 * Builds the surroundings a monitoring page test runs in and takes them down again. SetUp starts
 * the data library before anything reads from it, then points the globals at its records and at
 * the fakes held here. MakePage has the entry create the page and binds the fakes once more, since
 * the entry stores logic pointers of its own. Helpers then change the project, selection or
 * settings, which the page takes up when it is next refreshed.
 */
#pragma once
// The data library started as the program starts it, the monitoring
// library's globals pointing at it and at the fakes, the seams cleared
// afterwards, and the page made through its entry on demand.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "FenxData.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "Monitoring.h"
#include "MonitoringFakes.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace monitoringtest {

// GoogleTest makes a new fixture object for each test, so the fakes start from their defaults. The
// globals outlive it and have to be cleared in TearDown.
class CMonitoringFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QuarvelindData_Init();
        GetRuntimeData()->SetCurInterfaceDlg(enMonitorDlg);
        Bind();
        monitoring::g_pIQuarvelindLabel = &host;
        CModuleDataMonitoring::m_instance->SetCurrentMonitorShow({erp_SingleSender, ert_Receiver});
        monitoring::SetWaitFn([](int) {});
        host.parent = parent.get();
        parent->resize(1600, 900);
    }
    void TearDown() override {
        // The page is a child of this widget and dies with it, so this comes first, while the
        // globals and data are still in place.
        parent.reset();
        // A hook may capture locals of the test body, which are already gone by now.
        CCustomMessageBox::SetShowHook(nullptr);
        monitoring::SetWaitFn(nullptr);
        monitoring::SetMenuRunner(nullptr);
        monitoring::SetAddProcessorRunner(nullptr);
        monitoring::SetSetIPOfflineRunner(nullptr);
        monitoring::SetSettingDlgRunner(nullptr);
        monitoring::SetLogDlgRunner(nullptr);
        monitoring::g_pIQuarvelindLabel = nullptr;
        monitoring::g_pSenderLogic = nullptr;
        monitoring::g_pFeedstageLogic = nullptr;
        monitoring::g_pMonitorLogic = nullptr;
        monitoring::g_pProjectData = nullptr;
        monitoring::g_pConstantData = nullptr;
        monitoring::g_pConfigData = nullptr;
        monitoring::g_pRuntimeData = nullptr;
        monitoring::g_pMonitorData = nullptr;
        QuarvelindData_Release();
    }
    // The fakes in place of what the entry fetched.
    void Bind() {
        monitoring::g_pProjectData = GetProjectData();
        monitoring::g_pConstantData = GetConstantData();
        monitoring::g_pConfigData = GetConfigData();
        monitoring::g_pRuntimeData = GetRuntimeData();
        monitoring::g_pMonitorData = GetMonitorData();
        monitoring::g_pSenderLogic = &sender;
        monitoring::g_pFeedstageLogic = &feedstage;
        monitoring::g_pMonitorLogic = &monitor;
    }
    // Returns null when the entry refuses. A bind made while the page is created goes to the
    // entry's own monitor logic, so it is missing from monitor.bound.
    CMonitoring* MakePage() {
        IFenxLabel* face = nullptr;
        if (!Monitoring_Init(&host, &face)) return nullptr;
        Bind();
        page = dynamic_cast<CMonitoring*>(face);
        return page;
    }

    CProjectData& Project() { return *GetProjectData(); }
    // A sender whose device identity (the warning key) is its index.
    CSender* AddSender(int ports = 4) {
        auto* s = new CSender;
        s->SetPortCount(ports);
        // The count before adding is the new sender's index: 0 for the first one, whose fake entry
        // is then At(1 - 1).
        s->SetIndex(Project().GetSenderCount());
        Project().AddSender(s);
        sender.At(Project().GetSenderCount() - 1).ports = ports;
        return s;
    }
    CSender* SenderAt(int i) { return Project().GetSender(i); }
    // Only stores the selection; the page shows it after a RefreshWindow call.
    void SelectNode(PrcTreeNodeType type, int group = 0, int senderIndex = 0) {
        SNodeSelect node;
        node.nodeType = type;
        node.nodeGroupIndex = group;
        node.nodeSenderIndex = senderIndex;
        // A sender node stands for the current sender.
        if (type == EnProcessorNode) Project().SetCurrentSender(senderIndex);
        GetRuntimeData()->SetCurSelectNode(node);
    }
    // Edits the stored monitoring settings in place.
    template <class Fn>
    void EditSettings(Fn fn) {
        CMonitorInterfaceData data;
        GetMonitorData()->GetInterfaceData(data);
        // The function must take its argument by reference, or its changes are lost before the
        // write back.
        fn(data);
        GetMonitorData()->SetInterfaceData(data);
    }
    void SetWarnings(const CMonitorWarningData& w) { GetMonitorData()->SetWarningData(w); }

    CMonSenderLogic sender;
    CFakeFeedstageLogic feedstage;
    CMonMonitorLogic monitor;
    CRecordingHost host;
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    // Not owned; null until MakePage succeeds.
    CMonitoring* page = nullptr;
};

}  // namespace monitoringtest
