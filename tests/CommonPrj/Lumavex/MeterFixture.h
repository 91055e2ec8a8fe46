#pragma once
// A test with a fake meter on the line and the detector's port opened on it.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "ChromameterDetector.h"
#include "FakeMeter.h"
#include "IMinolta.h"
#include "MinoltaVistor.h"
#include "RecordingWatcher.h"

class MeterFixture : public ::testing::Test {
protected:
    void TearDown() override {
        CMinoltaVistor::GetInstance()->Remove(&watcher);
        meter.Verify();
    }

    bool OpenPort(unsigned int baud = 9600) {
        return Port().Open(meter.DevicePath(), baud, QSerialPort::NoParity, 8, QSerialPort::OneStop,
                           QSerialPort::NoFlowControl, false);
    }
    void Listen() { CMinoltaVistor::GetInstance()->Add(&watcher); }
    // Deletes a driver whose measurement waits for a held reply: the
    // measurement has ended, either way, once the deletion returns.
    void DeleteDuringMeasurement(std::unique_ptr<IMinolta> driver) {
        ASSERT_TRUE(meter.WaitHeld());
        std::thread releaser([this] { meter.Release(); });
        driver.reset();
        releaser.join();
        EXPECT_EQ(watcher.Finished() + static_cast<int>(watcher.FailCodes().size()), 1);
    }
    static CSerialPort& Port() { return CChromameterDetector::GetInstance()->SerialPort(); }

    CFakeMeter meter;
    CRecordingWatcher watcher;
};
