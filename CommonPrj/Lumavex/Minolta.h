#pragma once
// The meter facade: detects the meter on Connect and forwards every request
// to the driver that answered. Facades share the detector's driver and the
// one watcher list.
#include "IMinolta.h"
#include "LumavexExport.h"

class LUMAVEX_EXPORT CMinolta : public IMinolta {
public:
    CMinolta();
    ~CMinolta() override = default;

    unsigned long Connect() override;
    unsigned long Disconnect() override;
    unsigned long Measure() override;
    double ReadLastestData() override;
    unsigned long ReadLvXy(double& lumi, double& x, double& y) override;
    bool IsConnected() override;
    unsigned long RegisterWatcher(IMinoltaWatcher* watcher) override;
    unsigned long UnregisterWatcher(IMinoltaWatcher* watcher) override;
    virtual unsigned long ZeroCalibrate();

    void UpdateMinolta();
};
