/*
 * Creates the three jobs, gives them this cycle's records before they start, runs them through one
 * RunMonitorWorkers call and signals ThreadFinished once that call returns.
 */
#include "DataRefreshRoot.h"

#include "DataRefreshMailLog.h"
#include "DataRefreshRcvShow.h"
#include "DataRefreshTipData.h"

void CDataRefreshRoot::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshRoot");
    auto* mail = new CDataRefreshMailLog;
    mail->InitData(m_pDetectData, m_pInterfaceData, m_pWarningData);
    auto* rcv = new CDataRefreshRcvShow;
    rcv->InitData(m_pDetectData, m_pInterfaceData, m_pRcvShowData);
    auto* tips = new CDataRefreshTipData;
    PassData(*tips);
    RunMonitorWorkers({mail, rcv, tips});
    emit ThreadFinished();
}
