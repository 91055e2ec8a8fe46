// The indicator lamps of the current sender's receiving cards, switched by
// one short task on Qt's thread pool while a progress dialog covers the
// wait for its state.
#include <QCoreApplication>
#include <QtConcurrent>

#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "LayoutTreeWidget.h"
#include "ProjectData.h"

using namespace layout;

namespace {
constexpr int kPolls = 40;
constexpr int kPollDone = 5;
constexpr int kPollRunning = 50;
// Plain constants: lupdate loses the class of the members below after an
// enum with a base type.
// 0: the task never ran.
constexpr uint8_t kRunning = 1;
constexpr uint8_t kSucceeded = 2;
constexpr uint8_t kFailed = 3;
}  // namespace

unsigned int DetectLEDThread(void* tree) {
    auto* t = static_cast<CLayoutTreeWidget*>(tree);
    t->m_ledTaskState = kRunning;
    const uint32_t r = g_pReceiverLogic ? g_pReceiverLogic->SetSingleRcvLedLightTurnOn(
                                              t->m_ledTaskSender, -1, -1, t->m_bLedTaskOn)
                                        : 1;
    t->m_ledTaskState = r == 0 ? kSucceeded : kFailed;
    // A result that came after the wait is told on the GUI thread.
    QMetaObject::invokeMethod(
        t, [t] { t->LedTaskEnded(); }, Qt::QueuedConnection);
    return 0;
}

CLayoutTreeWidget::~CLayoutTreeWidget() {
    // The task reaches the tree's members: it ends before they go.
    m_ledTask.waitForFinished();
}

void CLayoutTreeWidget::SwitchLeds(bool on) {
    if (!g_pReceiverLogic || !g_pProjectData || g_pReceiverLogic->GetRcvCount(-1, -1) < 1) return;
    // One task at a time: a second one would drive the same cards at once.
    if (m_ledTask.isRunning() || m_ledTaskState.load() == kRunning) {
        Inform(tr("指示灯设置仍在进行，请稍后再试。"));
        return;
    }
    m_bLedTaskOn = on;
    m_ledTaskSender = g_pProjectData->GetCurSenderIndex();
    m_bLedResultPending = false;
    if (g_pProjectData->GetDemoModeEnable()) {
        m_ledTaskState = kSucceeded;
    } else {
        m_ledTaskState = kRunning;
        m_ledTask = QtConcurrent::run(DetectLEDThread, static_cast<void*>(this));
    }
    auto* bar = new CCustomProgressbar(this, false);
    bar->setLabelText(tr("LED指示灯"));
    RunOffGui([this] {
        for (int i = 0; i < kPolls; ++i) {
            const uint8_t state = m_ledTaskState.load();
            if (state == kFailed) break;
            Wait(state == kSucceeded ? kPollDone : kPollRunning);
        }
    });
    bar->End();
    delete bar;
    const uint8_t state = m_ledTaskState.load();
    if (state == kRunning) {
        // Not a failure yet: the result follows when the task ends.
        m_bLedResultPending = true;
        Inform(tr("指示灯设置尚未完成，完成后将显示结果。"));
        return;
    }
    Inform(state == kSucceeded ? tr("设置成功。") : tr("设置失败。"));
}

void CLayoutTreeWidget::LedTaskEnded() {
    if (!m_bLedResultPending) return;
    const uint8_t state = m_ledTaskState.load();
    if (state == kRunning) return;
    m_bLedResultPending = false;
    Inform(state == kSucceeded ? tr("设置成功。") : tr("设置失败。"));
}
