#pragma once
// The engine keeps process-wide state (the device manager with its records,
// sets and settings, the detect decoder, the play-box password). Every device
// test starts and ends with that state as a fresh process has it, so a test
// binary passes run whole as well as one case per process.
#include <gtest/gtest.h>

#include "CustomID.h"
#include "DetectBackDecoder.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"

namespace fenxtest {

inline void ResetEngineState() {
    CDeviceManager::getInstance()->ResetToDefaults();
    SetPlayBoxDefaultPassword(nullptr);
    SetDetectBackDecoder(nullptr);
    g_SetCustomID(0);
}

class CEngineFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    void TearDown() override { ResetEngineState(); }
};

}  // namespace fenxtest
