#pragma once
// Conversions between the signal format the dialogs edit and the records a
// processor input reports and takes, and the fixed wait after a write.
#include "EdidData.h"
#include "FeedstageExport.h"

class CEdidConfig;
class QWidget;
struct SInputVideoEDIDInfo;
struct SVSetInputVideoEDID;

namespace feedstage {

// Size, rate, colour formats, depth and timing of an input's record into d;
// a standard timing is recomputed with cfg, a custom one copied as read.
FEEDSTAGE_EXPORT void EdidFromInputInfo(const SInputVideoEDIDInfo& e, CEdidConfig& cfg,
                                        SEdidData& d);

// The write record of d for one input; rate in hundredths of a hertz.
FEEDSTAGE_EXPORT SVSetInputVideoEDID InputEdidRecord(const SEdidData& d, int slotNum,
                                                     int sourceIndex, int rate);

// About 10 s of "设置中..." while the processor takes a new format; skipped
// in demo mode, where no processor listens. owner goes to the watcher.
FEEDSTAGE_EXPORT void RunEdidSettingWait(QWidget* parent, void* owner);

}  // namespace feedstage
