#pragma once
// The tip job: the whole-screen, sender-group and single-sender tip workers, in parallel.
#include "MonitorCycleJob.h"

class DEVLOGIC_EXPORT CDataRefreshTipData : public CMonitorCycleJob {
    Q_OBJECT

public:
    void ThreadStart() override;
};
