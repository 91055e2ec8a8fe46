/*
 * Gives three tip workers this job's records through PassData before they start, and signals
 * ThreadFinished once RunMonitorWorkers returns.
 */
#include "DataRefreshTipData.h"

#include "TipDataGlobal.h"
#include "TipDataGroup.h"
#include "TipDataSender.h"

void CDataRefreshTipData::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshTipData");
    auto* global = new CTipDataGlobal;
    PassData(*global);
    auto* group = new CTipDataGroup;
    PassData(*group);
    auto* sender = new CTipDataSender;
    PassData(*sender);
    RunMonitorWorkers({global, group, sender});
    emit ThreadFinished();
}
