#include "TipDataSender.h"

void CTipDataSender::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                              CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                              CMonitorTipsData* tips) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
    m_pRcvShowData = rcvShow;
    m_pTipsData = tips;
}

void CTipDataSender::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CTipDataSender");

    emit ThreadFinished();
}
