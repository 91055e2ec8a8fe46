#include "TipDataGlobal.h"

void CTipDataGlobal::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CTipDataGlobal");
    // The whole screen has no tips of its own.
    emit ThreadFinished();
}
