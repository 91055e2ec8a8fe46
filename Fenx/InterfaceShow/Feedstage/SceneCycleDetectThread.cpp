#include "SceneCycleDetectThread.h"

#include <algorithm>

#include "FeedstageDefine.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "SceneCallSheetData.h"

using namespace feedstage;

namespace {
constexpr int kNapMs = 50;
constexpr uint32_t kGeneralFailure = 0x80000008;
}  // namespace

void CSceneCycleDetectThread::Begin() {
    m_bStop = false;
    start(QThread::InheritPriority);
}

void CSceneCycleDetectThread::Stop() {
    m_bStop = true;
    wait();
}

bool CSceneCycleDetectThread::Nap(int ms) {
    while (ms > 0) {
        if (m_bStop) return false;
        const int step = std::min(ms, kNapMs);
        SleepMs(step);
        ms -= step;
    }
    return !m_bStop;
}

void CSceneCycleDetectThread::run() {
    if (!m_pSheet) return;
    while (m_pSheet->GetIsCycleOn() && !m_bStop) {
        if (!Nap(m_pSheet->GetCycleSpaceTime() * 250)) return;
        int s = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetPresetViewSelSender() : -1;
        if (s < 0 && g_pProjectData) s = g_pProjectData->GetCurSenderIndex();
        if (g_pSenderLogic && g_pSenderLogic->DetectSpecialSenderInfo(
                                  s, static_cast<EnPrcVDetectFlag>(11), 0) == kGeneralFailure) {
            emit DataRefreshed();
            return;
        }
        SVSceneCycleInfo info = {};
        if (g_pFeedstageLogic) g_pFeedstageLogic->GetSceneCycleInfo(s, info);
        m_pSheet->SetCurCycleNumber(info.value);
        emit DataRefreshed();
        if (m_bStop) return;
    }
}
