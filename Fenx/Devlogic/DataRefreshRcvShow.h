#pragma once
// The receiver display texts of one cycle.
#include <QObject>

#include "DevlogicExport.h"
#include "MonitorWorkers.h"

class CMonitorDetectData;
class CMonitorInterfaceData;
class CMonitorWarningData;
class CMonitorRcvShowData;
class CMonitorTipsData;

class DEVLOGIC_EXPORT CDataRefreshRcvShow : public QObject {
    Q_OBJECT

public:
    // The records are borrowed for one cycle.
    void InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                  CMonitorRcvShowData* rcvShow);

signals:
    void ThreadFinished();

public slots:
    void ThreadStart();

private:
    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorRcvShowData* m_pRcvShowData = nullptr;
    CMonitorWorkerLife m_life;
};
