#include "TipDataGroup.h"

void CTipDataGroup::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CTipDataGroup");
    // Sender groups have no tips of their own.
    emit ThreadFinished();
}
