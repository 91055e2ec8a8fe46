#include "DataRefreshTipData.h"

#include "TipDataGlobal.h"
#include "TipDataGroup.h"
#include "TipDataSender.h"

void CDataRefreshTipData::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                                   CMonitorWarningData* warnings, CMonitorRcvShowData* rcvShow,
                                   CMonitorTipsData* tips) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pWarningData = warnings;
    m_pRcvShowData = rcvShow;
    m_pTipsData = tips;
}

void CDataRefreshTipData::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshTipData");
    QList<QObject*> workers;
    auto* global = new CTipDataGlobal;
    global->InitData(m_pDetectData, m_pInterfaceData, m_pWarningData, m_pRcvShowData, m_pTipsData);
    auto* group = new CTipDataGroup;
    group->InitData(m_pDetectData, m_pInterfaceData, m_pWarningData, m_pRcvShowData, m_pTipsData);
    auto* sender = new CTipDataSender;
    sender->InitData(m_pDetectData, m_pInterfaceData, m_pWarningData, m_pRcvShowData, m_pTipsData);
    RunMonitorWorkers({global, group, sender});
    emit ThreadFinished();
}
