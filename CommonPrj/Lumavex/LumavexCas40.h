#pragma once
// The second text command set at 9600 baud ("COM,1", the date line, "MES,1"),
// measuring on a permanent worker thread.
#include <QByteArray>

#include "IChromameter.h"
#include "IMinolta.h"
#include "LumavexExport.h"

class CCas40Thread;

class LUMAVEX_EXPORT CLumavexCas40 : public IChromameter, public IMinolta {
public:
    CLumavexCas40();

    unsigned long Connect() override;
    // Closes the port and stops the worker whatever the meter answers.
    unsigned long Disconnect() override;
    unsigned long Measure() override;
    double ReadLastestData() override;
    unsigned long ReadLvXy(double& lumi, double& x, double& y) override;
    unsigned long MeasurementDataRead(char** reply, int a, int b, int c) override;
    ~CLumavexCas40() override;
    unsigned long RegisterWatcher(IMinoltaWatcher* watcher) override;
    unsigned long UnregisterWatcher(IMinoltaWatcher* watcher) override;
    virtual void SetLimitTimes(int times);
    virtual unsigned long ZeroCalibrate();

    // x, y and luminance from fields 3, 4 and 5 of a measurement reply;
    // false with fewer than eight fields.
    static bool ParseMeasureReply(const QByteArray& reply, double& lumi, double& x, double& y);

private:
    friend class CCas40Thread;
    // One measurement with its tries and callbacks; the library mutex is held.
    void RunMeasurement();
    void StopWorker();

    double m_dLumi = 0;
    double m_dX = 0;
    double m_dY = 0;
    int m_nLimitTimes = 1;
    CCas40Thread* m_pThread = nullptr;
};
