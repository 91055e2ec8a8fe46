#pragma once
// The 115200-baud colour meter: text commands, measurement and zero
// calibration as tasks of Qt's global thread pool.
#include <QFuture>
#include <QMutex>

#include <QByteArray>

#include "IChromameter.h"
#include "IMinolta.h"
#include "LumavexExport.h"

class LUMAVEX_EXPORT CChromameterWuHanJingCe : public IChromameter, public IMinolta {
public:
    CChromameterWuHanJingCe();

    unsigned long Connect() override;
    unsigned long Disconnect() override;
    unsigned long Measure() override;
    double ReadLastestData() override;
    unsigned long ReadLvXy(double& lumi, double& x, double& y) override;
    unsigned long MeasurementDataRead(char** reply, int a, int b, int c) override;
    // Waits for the running tasks.
    ~CChromameterWuHanJingCe() override;
    unsigned long RegisterWatcher(IMinoltaWatcher* watcher) override;
    unsigned long UnregisterWatcher(IMinoltaWatcher* watcher) override;
    virtual unsigned long ZeroCalibrate();
    virtual void SetLimitTimes(int times);

    // "OK00 <x*10000>;<y*10000>;<luminance>\r"; false when the reply is not
    // such a line.
    static bool ParseMeasureReply(const QByteArray& reply, double& lumi, double& x, double& y);

private:
    unsigned int RunMeasurement();
    unsigned int RunZeroCalibration();

    double m_dLumi = 0;
    QMutex m_mutex;
    double m_dX = 0;
    double m_dY = 0;
    int m_nLimitTimes = 3;
    QFuture<unsigned int> m_future;
    QFuture<unsigned int> m_zeroFuture;
};
