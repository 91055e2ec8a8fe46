/*
 * Fetches the shared data and logic pointers for a page library and wraps three interface steps: a
 * wait that keeps events running, a menu choice and the add-processor dialog. The functions are
 * independent of each other and keep nothing between calls.
 */
#include "PageEntry.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>

#include "CustomAddProcessorDlg.h"
#include "Devlogic.h"
#include "FenxData.h"

namespace pageentry {

void FillLinks(const SLinks& links) {
    // The struct is const, but its members are references to pointers, so these assignments land
    // in the caller's own variables.
    links.project = GetProjectData();
    links.constants = GetConstantData();
    links.config = GetConfigData();
    links.runtime = GetRuntimeData();
    links.monitor = GetMonitorData();
    links.sender = GetHwSenderLogic();
    links.receiver = GetHwReceiverLogic();
    links.feedstage = GetHwFeedstageLogic();
    links.caliBlendline = GetHwCaliBlendlineLogic();
    links.advancedBlendline = GetHwAdvancedBlendlineLogic();
    links.colorBright = GetHwColorBrightLogic();
    links.monitorLogic = GetHwMonitorLogic();
}

void PumpEvents(int ms) {
    QElapsedTimer timer;
    timer.start();
    // With ms at 0 or below no events are processed. Handlers run inside this loop, so the caller
    // may be entered again before it returns.
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        // processEvents returns once nothing is pending; the short sleep keeps the loop from using
        // a full core.
        QThread::msleep(1);
    }
}

QAction* RunTriggeredMenu(const std::function<QAction*(QMenu* menu, const QPoint& pos)>& seam,
                          QMenu* menu, const QPoint& pos) {
    // exec triggers the chosen action itself, so only a choice made by the seam is triggered by
    // hand below.
    if (!seam) return menu->exec(pos);
    QAction* chosen = seam(menu, pos);
    if (chosen) chosen->trigger();
    return chosen;
}

bool RunAddProcessorDlg(QWidget* parent, int& count, int& ports) {
    CCustomAddProcessorDlg dialog(parent);
    // On cancel, count and ports keep the caller's values.
    if (dialog.exec() != QDialog::Accepted) return false;
    count = dialog.m_addCount;
    ports = dialog.m_portCount;
    return true;
}

}  // namespace pageentry
