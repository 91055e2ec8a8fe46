#pragma once
// Tips of the sender-group scope: there are none.
#include "MonitorCycleJob.h"

class DEVLOGIC_EXPORT CTipDataGroup : public CMonitorCycleJob {
    Q_OBJECT

public:
    void ThreadStart() override;
};
