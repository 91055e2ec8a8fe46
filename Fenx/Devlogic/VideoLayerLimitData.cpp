#include "VideoLayerLimitData.h"

#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "FeedstageSource.h"

namespace {

// Whether the project's current sender has the new main board.
bool CurrentHasNewMainBoard() {
    return g_pFeedstageLogic &&
           g_pFeedstageLogic->IsNewMainBoard(CFeedstageSource::Get()->CurSenderIndex());
}

}  // namespace

void CLayerLimit::SetToSDI(int32_t area) {
    Set(8192, 8192, CurrentHasNewMainBoard() ? area : 2073600);
}

void CVideoLayerSetup::SetToVerrandel(bool b3D) {
    Set(!CurrentHasNewMainBoard(), b3D, true, true);
}
