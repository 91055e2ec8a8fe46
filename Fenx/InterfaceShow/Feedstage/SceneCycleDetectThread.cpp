/*
 * Polls the processor while a scene cycle runs. Each round of run naps, asks the GUI thread for
 * the sender, reads over the network on this thread, then hands the result back to the GUI thread
 * to be applied and stored in the sheet. The round's values travel in shared pointers, so a posted
 * call that runs late still finds them.
 */
#include "SceneCycleDetectThread.h"

#include <QSemaphore>
#include <algorithm>
#include <memory>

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

// The stop flag is cleared before start, or a thread stopped earlier would leave run at once.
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

// The wait is split into short tries because Stop may block the GUI thread in wait(): the posted
// call can't run then, and an endless acquire would deadlock.
bool CSceneCycleDetectThread::OnGuiThread(std::function<void()> call) {
    auto done = std::make_shared<QSemaphore>();
    // Posted to this object's thread, the GUI thread; dropped with the object.
    QMetaObject::invokeMethod(
        this,
        [call = std::move(call), done] {
            call();
            done->release();
        },
        Qt::QueuedConnection);
    while (!done->tryAcquire(1, kNapMs))
        if (m_bStop) return false;
    return true;
}

void CSceneCycleDetectThread::run() {
    if (!m_pSheet) return;
    constexpr auto kFlag = static_cast<EnPrcVDetectFlag>(11);
    CSceneCallSheetData* sheet = m_pSheet;
    while (m_pSheet->GetIsCycleOn() && !m_bStop) {
        // A quarter of the interval in milliseconds: 10 seconds times 250 gives 2500.
        if (!Nap(m_pSheet->GetCycleSpaceTime() * 250)) return;
        auto s = std::make_shared<int>(-1);
        if (!OnGuiThread([s] {
                *s = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetPresetViewSelSender() : -1;
                if (*s < 0 && g_pProjectData) *s = g_pProjectData->GetCurSenderIndex();
            }))
            return;
        if (!g_pSenderLogic) return;
        auto read = std::make_shared<SDetectRead>(
            g_pSenderLogic->DetectSpecialSenderInfoRead(*s, kFlag, -1));
        // Starts as a failure so that a call which finds no sender logic ends the loop too.
        auto rc = std::make_shared<uint32_t>(kGeneralFailure);
        if (!OnGuiThread([s, read, rc, sheet] {
                if (!g_pSenderLogic) return;
                *rc = g_pSenderLogic->DetectSpecialSenderInfoApply(*s, kFlag, -1, *read);
                if (*rc == kGeneralFailure) return;
                SVSceneCycleInfo info = {};
                if (g_pFeedstageLogic) g_pFeedstageLogic->GetSceneCycleInfo(*s, info);
                sheet->SetCurCycleNumber(info.value);
            }))
            return;
        emit DataRefreshed();
        if (*rc == kGeneralFailure || m_bStop) return;
    }
}
