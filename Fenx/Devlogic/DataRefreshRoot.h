#pragma once
// The root of one cycle's text work: the mail and record job, the receiver texts and the tips, in
// parallel.
#include "MonitorCycleJob.h"

class DEVLOGIC_EXPORT CDataRefreshRoot : public CMonitorCycleJob {
    Q_OBJECT

public:
    void ThreadStart() override;
};
