// The soft-edge send task: on a worker of Qt's pool it shows the editor's
// cross on the senders, blinks the selected seam and carries out the line
// requests of the user-interface thread, which only sets them.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <QtConcurrent>

#include "AdvancedBlendlineLogic.h"
#include "CaliBlendlineLogic.h"
#include "DevlogicGlobal.h"
#include "IQuarvelindLabel.h"

namespace {

constexpr uint32_t kPreviewRefresh = 2;
constexpr uint32_t kMainView = 0x4000;
// Blinks per request; a new request during the blinking starts the count again.
constexpr int kFlickerCycles = 3;

}  // namespace

// Leaving the mode ends the task's loop, and the wait must come before the members go, because the
// worker uses this object. The refresh context goes last, since the worker posts its requests
// through it.
CAdvancedBlendlineLogic::~CAdvancedBlendlineLogic() {
    if (IsEnterBlendlineMode()) BlendlineRelease(false);
    SetEnterBlendlineMode(false);
    m_task.waitForFinished();
    // Requests still queued are dropped with their receiver.
    m_pRefreshContext.reset();
}

void CAdvancedBlendlineLogic::SetLineDataReadEnable(bool on, int start, int count) {
    // The range is stored before the flag is raised. The task reads it once it sees the flag, so
    // the reverse order could pair a new request with the old range.
    m_lineReadStart = start;
    m_lineReadCount = count;
    m_bLineRead = on;
}

void CAdvancedBlendlineLogic::UpdateEdgeDataShow(bool on) {
    if (NormalDisplay()) {
        if (g_pCaliBlendlineLogic != nullptr) g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        return;
    }
    // Only a flag: several updates before the task's next round merge into one send.
    m_bSendLine = on;
}

bool CAdvancedBlendlineLogic::ShowCross() {
    QPoint p;
    const bool on = g_pCaliBlendlineLogic != nullptr && g_pCaliBlendlineLogic->GetCrossCurve(&p);
    bool same;
    {
        // The worker stores the position under this lock after moving the cross.
        std::lock_guard<std::mutex> lock(m_shownMutex);
        same = on ? (m_bCrossShown && m_crossPos == p) : !m_bCrossShown;
    }
    // A change is the task's to send; an unchanged cross only redraws.
    if (same && g_pCaliBlendlineLogic != nullptr)
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(kPreviewRefresh);
    return true;
}

bool CAdvancedBlendlineLogic::BlendlineFlicker() {
    m_bFlicker = true;
    return true;
}

void CAdvancedBlendlineLogic::RefreshHost(uint32_t mask, bool sidePanelPartial) {
    auto* host = static_cast<IQuarvelindLabel*>(m_pHost.load());
    if (host == nullptr) return;
    QCoreApplication* app = QCoreApplication::instance();
    // The host is called directly on the application's own thread; calls from the worker are
    // queued to it.
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        host->RefreshWindow(mask, sidePanelPartial, false, false);
        return;
    }
    // The host is looked up when the request runs: the one of that moment.
    QMetaObject::invokeMethod(
        m_pRefreshContext.get(),
        [this, mask, sidePanelPartial] {
            if (auto* now = static_cast<IQuarvelindLabel*>(m_pHost.load()))
                now->RefreshWindow(mask, sidePanelPartial, false, false);
        },
        Qt::QueuedConnection);
}

// Blendline mode must already be on, or the task's loop ends before its first round.
void CAdvancedBlendlineLogic::StartBlendlineSendThread() {
    m_bTaskRunning = true;
    m_task =
        QtConcurrent::run(&CAdvancedBlendlineLogic::BlendlineSendThread, static_cast<void*>(this));
}

// Drops a waiting send and blocks until the task ends. It does not end the loop itself: blendline
// mode must be off or m_bTaskRunning cleared, or the wait goes on.
void CAdvancedBlendlineLogic::StopBlendlineSendThread() {
    m_bSendLine = false;
    m_task.waitForFinished();
}

unsigned int CAdvancedBlendlineLogic::BlendlineSendThread(void* logic) {
    if (logic != nullptr) static_cast<CAdvancedBlendlineLogic*>(logic)->RunSendTask();
    return 0;
}

// Sleeps in steps until more than total milliseconds have passed or most steps are done, whichever
// comes first. Returns false only when breakOnRequest is set and a request is pending.
bool CAdvancedBlendlineLogic::Wait(int step, int total, int most, bool breakOnRequest) {
    QElapsedTimer t;
    t.start();
    for (int n = 0; n < most && t.elapsed() <= total; ++n) {
        if (breakOnRequest && RequestPending()) return false;
        m_sleep(step);
    }
    return !(breakOnRequest && RequestPending());
}

void CAdvancedBlendlineLogic::Flicker() {
    // Cleared first, so that a request raised during the blinking is recognized as a new one.
    m_bFlicker = false;
    if (g_pCaliBlendlineLogic != nullptr) g_pCaliBlendlineLogic->SetShowBlinkSeam(true);
    for (int cycle = 0; cycle < kFlickerCycles; ++cycle) {
        if (!SenderSetCurEdge(true)) {
            SenderSetCurEdge(false);
            break;
        }
        // With the normal display the preview needs longer to show a blink;
        // on the senders a pending request cuts it short.
        const bool cut = !NormalDisplay();
        // The normal display holds the edge for waits of 80 and 48, the senders only for 48.
        bool going = !NormalDisplay() || Wait(10, 80, 24, false);
        going = going && Wait(10, 48, 24, cut);
        SenderSetCurEdge(false);
        if (!going) break;
        going = !NormalDisplay() || Wait(2, 80, 14, false);
        going = going && Wait(2, 28, 14, cut);
        if (!going) break;
        // The loop's increment turns -1 into 0, so the full three blinks follow again.
        if (m_bFlicker.exchange(false)) cycle = -1;
    }
    if (g_pCaliBlendlineLogic != nullptr) g_pCaliBlendlineLogic->SetShowBlinkSeam(false);
    m_bFlicker = false;
}

// Each round settles the cross first, then a blink, then at most one line request, a read before a
// send.
void CAdvancedBlendlineLogic::RunSendTask() {
    m_bTaskRunning = true;
    while (IsEnterBlendlineMode()) {
        if (NormalDisplay()) {
            // Line requests are dropped here, or they would run late once the normal display ends.
            m_bLineRead = false;
            m_bSendLine = false;
            Wait(5, 20, 14, false);
        }
        bool changed = false;
        QPoint p;
        const bool cross =
            g_pCaliBlendlineLogic != nullptr && g_pCaliBlendlineLogic->GetCrossCurve(&p);
        QPoint last;
        {
            std::lock_guard<std::mutex> lock(m_shownMutex);
            last = m_crossPos;
        }
        if (cross != m_bCrossShown) {
            changed = true;
            // Switches the cross at its last stored position; a move to the new one follows below.
            // After a failure the state stays as it was, so the next round tries again.
            if (SenderSetCross(cross, last, false)) m_bCrossShown = cross;
        }
        bool flicker = false;
        if (cross && !RequestPending()) {
            if (m_bFlicker) {
                flicker = true;
            } else if (!(m_bCrossShown && last == p)) {
                changed = true;
                if (SenderSetCross(true, p, false)) {
                    m_bCrossShown = true;
                    std::lock_guard<std::mutex> lock(m_shownMutex);
                    // Stored only after a successful move, so a failed one is repeated in the next
                    // round.
                    m_crossPos = p;
                }
            }
        }
        // Also catches a blink when no cross is shown; with the normal display a pending request
        // does not hold it back.
        if (!flicker && m_bFlicker && (NormalDisplay() || !RequestPending())) flicker = true;
        if (flicker) {
            Flicker();
            changed = true;
        }
        if (!NormalDisplay()) {
            // The exchange takes and clears the request in one step, so one raised during the read
            // is kept for the next round.
            if (m_bLineRead.exchange(false)) {
                ReadOrSendRcvBlendlineData(m_lineReadStart, m_lineReadCount, enBlendlineRead);
                m_sleep(5);
                RefreshHost(kMainView, true);
            } else if (m_bSendLine.exchange(false)) {
                CurLineSelectedSendToRcv();
                m_sleep(5);
            } else if (!changed) {
                // Pauses only in a round that did nothing, which keeps the idle loop from
                // spinning.
                m_sleep(10);
            }
        }
        if (!m_bTaskRunning) break;
    }
    m_bTaskRunning = false;
}
