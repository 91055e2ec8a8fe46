/*
 * Holds the five record pointers a job works on and passes the same set to a job it starts, so
 * that both work on the same records.
 */
#include "MonitorCycleJob.h"

void CMonitorCycleJob::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                                CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                                CMonitorTipsData* tips) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
    m_pRcvShowData = rcvShow;
    m_pTipsData = tips;
}

void CMonitorCycleJob::PassData(CMonitorCycleJob& job) const {
    job.InitData(m_pDetectData, m_pInterfaceData, m_pWarningData, m_pRcvShowData, m_pTipsData);
}
