#pragma once
// Photo Research PR-655 in remote mode at 9600 baud: "PHOTO", "M1", "D1", "Q",
// each sent one character at a time.
#include <mutex>
#include <vector>

#include "IMinolta.h"
#include "LumavexExport.h"
#include "MeasureThread.h"

class LUMAVEX_EXPORT CPhotoResearch : public IMinolta {
public:
    CPhotoResearch();

    unsigned long Connect() override;
    unsigned long Disconnect() override;
    // Refused while measuring or not connected.
    unsigned long Measure() override;
    double ReadLastestData() override;
    unsigned long ReadLvXy(double& lumi, double& x, double& y) override;
    // Waits for the measurement thread.
    ~CPhotoResearch() override;
    unsigned long RegisterWatcher(IMinoltaWatcher* watcher) override;
    unsigned long UnregisterWatcher(IMinoltaWatcher* watcher) override;
    virtual unsigned long ReadMeasureData(double& v0, double& v1, double& v2, double& v3,
                                          double& v4, double& v5, double& v6);
    virtual unsigned long ReadSpectralData(std::vector<float>& values, int& first, int& last);
    virtual void SetLimitTimes(int times);
    virtual unsigned long ZeroCalibrate();

    unsigned long SendData(const char* text);
    // Parses a reply to "M1" or "D1" into the cached luminance, x and y.
    unsigned long DealResultData(const char* reply, const char* command);

private:
    void RunMeasurement();

    double m_dLumi = 0;
    double m_dX = 0;
    double m_dY = 0;
    int m_nLimitTimes = 10;
    std::mutex m_mutex;
    CMeasureThread m_thread;
};
