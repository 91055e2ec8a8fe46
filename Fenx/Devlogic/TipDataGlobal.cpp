#include "TipDataGlobal.h"

void CTipDataGlobal::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                              CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                              CMonitorTipsData* tips) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
    m_pRcvShowData = rcvShow;
    m_pTipsData = tips;
}

void CTipDataGlobal::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CTipDataGlobal");
    // The whole screen has no tips of its own.
    emit ThreadFinished();
}
