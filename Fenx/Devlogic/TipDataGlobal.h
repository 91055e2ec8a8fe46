#pragma once
// Tips of the whole-screen scope: there are none.
#include "MonitorCycleJob.h"

class DEVLOGIC_EXPORT CTipDataGlobal : public CMonitorCycleJob {
    Q_OBJECT

public:
    void ThreadStart() override;
};
