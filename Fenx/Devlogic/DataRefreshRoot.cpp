#include "DataRefreshRoot.h"

#include "DataRefreshMailLog.h"
#include "DataRefreshRcvShow.h"
#include "DataRefreshTipData.h"

void CDataRefreshRoot::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                                CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                                CMonitorTipsData* tips) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
    m_pRcvShowData = rcvShow;
    m_pTipsData = tips;
}

void CDataRefreshRoot::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshRoot");
    auto* mail = new CDataRefreshMailLog;
    mail->InitData(m_pDetectData, m_pInterfaceData, m_pWarningData);
    auto* rcv = new CDataRefreshRcvShow;
    rcv->InitData(m_pDetectData, m_pInterfaceData, m_pRcvShowData);
    auto* tips = new CDataRefreshTipData;
    tips->InitData(m_pDetectData, m_pInterfaceData, m_pWarningData, m_pRcvShowData, m_pTipsData);
    RunMonitorWorkers({mail, rcv, tips});
    emit ThreadFinished();
}
