#include "DataRefreshMailLog.h"

void CDataRefreshMailLog::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                                   CMonitorWarningData* warnings) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
}

void CDataRefreshMailLog::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshMailLog");

    emit ThreadFinished();
}
