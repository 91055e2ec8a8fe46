#pragma once
// Konica Minolta CS-2000 command set at 9600 baud: remote mode, a measurement
// and the measured colour data.
#include <atomic>
#include <mutex>
#include <vector>

#include "IChromameter.h"
#include "IMinolta.h"
#include "LumavexExport.h"
#include "MeasureThread.h"

class LUMAVEX_EXPORT CLumavex : public IChromameter, public IMinolta {
public:
    CLumavex();

    unsigned long Connect() override;
    unsigned long Disconnect() override;
    // Refused with 0x80000008 while a measurement runs.
    unsigned long Measure() override;
    double ReadLastestData() override;
    unsigned long ReadLvXy(double& lumi, double& x, double& y) override;
    unsigned long MeasurementDataRead(char** reply, int a, int b, int c) override;
    // Waits for the measurement thread.
    ~CLumavex() override;
    virtual unsigned long ReadMeasureData(double& v0, double& v1, double& v2, double& v3,
                                          double& v4, double& v5, double& v6);
    virtual unsigned long ReadSpectralData(std::vector<float>& values, int& first, int& last);
    unsigned long RegisterWatcher(IMinoltaWatcher* watcher) override;
    unsigned long UnregisterWatcher(IMinoltaWatcher* watcher) override;
    virtual void SetLimitTimes(int times);
    virtual unsigned long ZeroCalibrate();

    // The numbers of a data reply after its status field, in order.
    static std::vector<double> ParseDataReply(const char* reply);
    // Whether a reply is the measurement's final acknowledgement.
    static bool IsMeasureDone(const char* reply, int length);

private:
    void RunMeasurement();
    // Ends a failed identification: remote mode off again.
    void LeaveRemoteMode();

    std::mutex m_mutex;
    double m_dLumi = 0;
    double m_dX = 0;
    double m_dY = 0;
    double m_dExtra[4] = {0, 0, 0, 0};
    int m_nLimitTimes = 30;
    CMeasureThread m_thread;
    std::atomic<bool> m_bAbort{false};
    // Set by a disconnection: the measurement's reads end it.
    std::atomic<bool> m_bLeaving{false};
};
