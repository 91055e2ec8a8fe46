#include "TipDataGroup.h"

void CTipDataGroup::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                             CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                             CMonitorTipsData* tips) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
    m_pRcvShowData = rcvShow;
    m_pTipsData = tips;
}

void CTipDataGroup::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CTipDataGroup");
    // Sender groups have no tips of their own.
    emit ThreadFinished();
}
