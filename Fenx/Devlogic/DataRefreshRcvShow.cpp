#include "DataRefreshRcvShow.h"

void CDataRefreshRcvShow::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                                   CMonitorRcvShowData* rcvShow) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pRcvShowData = rcvShow;
}

void CDataRefreshRcvShow::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshRcvShow");

    emit ThreadFinished();
}
