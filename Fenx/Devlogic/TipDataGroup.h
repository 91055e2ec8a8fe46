#pragma once
// Tips of the sender-group scope: there are none.
#include <QObject>

#include "DevlogicExport.h"
#include "MonitorWorkers.h"

class CMonitorDetectData;
class CMonitorInterfaceData;
class CMonitorWarningData;
class CMonitorRcvShowData;
class CMonitorTipsData;

class DEVLOGIC_EXPORT CTipDataGroup : public QObject {
    Q_OBJECT

public:
    // The records are borrowed for one cycle.
    void InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                  CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                  CMonitorTipsData* tips);

signals:
    void ThreadFinished();

public slots:
    void ThreadStart();

private:
    CMonitorDetectData* m_pDetectData = nullptr;
    CMonitorInterfaceData* m_pInterfaceData = nullptr;
    CMonitorWarningData* m_pWarningData = nullptr;
    CMonitorRcvShowData* m_pRcvShowData = nullptr;
    CMonitorTipsData* m_pTipsData = nullptr;
    CMonitorWorkerLife m_life;
};
