#pragma once
// A test with a fake meter on the line and the detector's port opened on it.
#include <gtest/gtest.h>

#include "ChromameterDetector.h"
#include "FakeMeter.h"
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
    static CSerialPort& Port() { return CChromameterDetector::GetInstance()->SerialPort(); }

    CFakeMeter meter;
    CRecordingWatcher watcher;
};
