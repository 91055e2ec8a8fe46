// The demo device's grading lists, frame remapping, cutting lines and video
// settings written into a project sender, as the video-source logic answers
// them from the demo records.
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "ISenderLogic.h"
#include "SenderLogic.h"
#include "Sender.h"
#include "SenderData.h"

// Only a video processor gets past the first check. For a sending device the project's grading and
// remapping stay as they are.
void CDemoSenderData::GradingToProject(int index, CSender& sender) const {
    if (!IsV() || !g_pSenderLogic) return;
    ISenderLogic& logic = *g_pSenderLogic;
    // A missing video source skips only the grading lists; the frame remapping below comes from
    // the sender logic and is still written.
    if (CFeedstageLogic* source = g_pFeedstageLogic) {
        CSenderData::SGradingKinds kinds{};
        kinds.cube = logic.IsSupportColorCube(index);
        kinds.curve = logic.IsSupportColorCurve(index);
        kinds.lut = logic.IsSupport3DLUT(index);
        if (kinds.cube || kinds.curve || kinds.lut)
            CSenderData::ProcessorGradingToProject(index, *source, sender, kinds);
    }
    SHwFrequencyFrameMulti ff;
    // A failed query resets the record, so the project receives default remapping, not a partly
    // filled answer.
    if (!logic.GetFrequencyFrameInfo(index, &ff)) ff = SHwFrequencyFrameMulti{};
    CSenderData::FrameRemappingToProject(ff, sender);
}

void CDemoSenderData::VideoToProject(int index, CSender& sender) const {
    CFeedstageLogic* source = g_pFeedstageLogic;
    if (!source) return;
    CSenderData::CuttingLinesToProject(index, *source, sender);
    // The two device kinds take separate paths: a processor writes inputs and layers and returns,
    // so the Z options below serve sending devices only.
    if (IsV()) {
        CSenderData::ProcessorInputsToProject(index, *source, sender, false);
        CSenderData::ProcessorLayersToProject(index, *source, sender);
        return;
    }
    CSenderData::SZVideoOptions options;
    options.modelType = int(GetSenderTypeValue(index));
    options.demo = true;
    CSenderData::ZVideoToProject(index, *source, sender, options);
}

bool CDemoSenderData::GetSenderColorCubeInfo(int, SSender14WayColorInfo& out) const {
    // On false, out is left untouched. The processor record only decides the model; the cube data
    // itself comes from m_sender.
    if (!IsV() || !m_processor || uint32_t(m_processor->processorType) != SENDER_TYPE_YARROWIN)
        return false;
    out = m_sender.colorCubeInfo;
    return true;
}
