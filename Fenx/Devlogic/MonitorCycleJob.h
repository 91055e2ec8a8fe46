#pragma once
// A text job of one monitoring cycle that reads every record of the cycle:
// RunMonitorWorkers starts it on a thread of its own and waits for its
// ThreadFinished.
#include <QObject>

#include "DevlogicExport.h"
#include "MonitorWorkers.h"

class CMonitorDetectData;
class CMonitorInterfaceData;
class CMonitorWarningData;
class CMonitorRcvShowData;
class CMonitorTipsData;

class DEVLOGIC_EXPORT CMonitorCycleJob : public QObject {
    Q_OBJECT

public:
    // The records are borrowed for one cycle.
    void InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                  CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                  CMonitorTipsData* tips);

signals:
    void ThreadFinished();

public slots:
    virtual void ThreadStart() = 0;

protected:
    // Hands the records of this job on to a job it starts.
    void PassData(CMonitorCycleJob& job) const;

    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorWarningData* m_pWarningData = nullptr;
    CMonitorRcvShowData* m_pRcvShowData = nullptr;
    CMonitorTipsData* m_pTipsData = nullptr;

private:
    CMonitorWorkerLife m_life;
};
