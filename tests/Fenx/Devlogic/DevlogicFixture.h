#pragma once
// The data library and the logic library started as the program starts
// them, with the recording engine in place of the device engine and a
// monitoring logic whose state the test sets.
#include <gtest/gtest.h>

#include "ConfigData.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FakeEngine.h"
#include "FenxData.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderData.h"

namespace devlogictest {

class CDevlogicFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QuarvelindData_Init();
        // The strategy is a saved setting: start each case from the default.
        GetConfigData()->SetDetectStrategy(enDsUSBFirst);
        Devlogic_Init();
        SetDevlogicDeviceManager(&engine);
        delete g_pMonitorLogic;  // the library deletes the stand-in at release
        monitor = new CFakeMonitorLogic;
        g_pMonitorLogic = monitor;
    }
    void TearDown() override {
        EXPECT_EQ(engine.depth, 0) << "the device manager was left locked";
        SetDevlogicDeviceManager(nullptr);
        Devlogic_Release();
        QuarvelindData_Release();
    }
    // A current set of that class with its processor count.
    CFakeDeviceSet& Set(int prcClass, int count) {
        CFakeDeviceSet& s = engine.AddSet();
        s.prc.prcClass = prcClass;
        s.prc.count = count;
        return s;
    }
    void AddProjectSenders(int n, int portCount) {
        for (int i = 0; i < n; ++i) {
            auto* s = new CSender;
            s->SetPortCount(portCount);
            GetProjectData()->AddSender(s);
        }
    }
    CSenderData& Store() { return *g_pSenderData; }

    CFakeDeviceManager engine;
    CFakeMonitorLogic* monitor = nullptr;
};

inline SNewSenderCardInfo ZRecord(unsigned id, int type) {
    SNewSenderCardInfo r{};
    r.senderID = id;
    r.senderType = type;
    return r;
}

inline SSenderCardInfo SRecord(unsigned id, int type) {
    SSenderCardInfo r;
    r.senderID = id;
    r.senderType = type;
    return r;
}

inline SProcessorVInfo VRecord(unsigned id, uint32_t type) {
    SProcessorVInfo r;
    r.processorID = id;
    r.processorType = int32_t(type);
    r.groups.resize(1);
    return r;
}

}  // namespace devlogictest
