/*
 * Runs sender detections and the device search beside a progress bar, so that the window stays
 * alive while the hardware is read. A detection has two halves: the read runs under the bar with
 * automatic detection paused, and the apply follows on the calling thread once that pause has
 * ended. The search is a single call and has no apply half. Without a QApplication, or away from
 * its thread, the same work runs in place with no bar.
 */
#include "PageDetect.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "AutoDetectPause.h"
#include "BesideBar.h"
#include "ConfigData.h"
#include "CustomProgressbar.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "ResultCode.h"

SPageDetect SPageDetect::One(int index) {
    SPageDetect d;
    d.kind = kOne;
    d.index = index;
    return d;
}

SPageDetect SPageDetect::All(bool clearCards) {
    SPageDetect d;
    d.kind = kAll;
    d.clearCards = clearCards;
    return d;
}

SPageDetect SPageDetect::Special(int index, EnPrcVDetectFlag flag, int extra) {
    SPageDetect d;
    d.kind = kSpecial;
    d.index = index;
    d.flag = flag;
    d.extra = extra;
    return d;
}

namespace {

// Read and Apply must choose the same branch for a step, because Apply receives what the matching
// read returned. An unknown kind counts as kOne in both.
SDetectRead Read(ISenderLogic& logic, const SPageDetect& d) {
    switch (d.kind) {
        case SPageDetect::kAll:
            return logic.DetectAllSenderRead(d.clearCards);
        case SPageDetect::kSpecial:
            return logic.DetectSpecialSenderInfoRead(d.index, d.flag, d.extra);
        case SPageDetect::kOne:
        default:
            return logic.DetectOneSenderRead(d.index);
    }
}

uint32_t Apply(ISenderLogic& logic, const SPageDetect& d, const SDetectRead& read) {
    switch (d.kind) {
        case SPageDetect::kAll:
            return logic.DetectAllSenderApply(read, d.clearCards);
        case SPageDetect::kSpecial:
            return logic.DetectSpecialSenderInfoApply(d.index, d.flag, d.extra, read);
        case SPageDetect::kOne:
        default:
            return logic.DetectOneSenderApply(d.index, read);
    }
}

}  // namespace

// Returns one result per step, in step order. The results start as failures, so a null logic with
// three steps gives three RC_GENERAL_FAILURE, while no steps give an empty vector.
std::vector<uint32_t> DetectBesideBar(ISenderLogic* logic, const std::vector<SPageDetect>& steps,
                                      QWidget* parent, CCustomProgressbar* bar) {
    std::vector<uint32_t> results(steps.size(), RC_GENERAL_FAILURE);
    if (!logic || steps.empty()) return results;
    QCoreApplication* app = QCoreApplication::instance();
    // Widgets may be used only on the GUI thread of a QApplication. The cast yields null when no
    // application exists, so app->thread() is then not evaluated.
    if (!qobject_cast<QApplication*>(app) || QThread::currentThread() != app->thread()) {
        for (size_t i = 0; i < steps.size(); ++i)
            results[i] = Apply(*logic, steps[i], Read(*logic, steps[i]));
        return results;
    }
    // A refresh the bar's events bring may take the parent; the bar goes with it.
    QPointer<CCustomProgressbar> shown = bar;
    const bool own = bar == nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
        SDetectRead read;
        const SPageDetect step = steps[i];
        {
            // Taken before the bar runs the event loop; the project is let go
            // before it takes what was read.
            const CAutoDetectPause pause(GetRuntimeData());
            // The own bar is created once and serves all steps. If it is destroyed between two
            // steps it is not created again: the remaining steps take the branch without a bar and
            // read on this thread.
            if (own && i == 0) {
                shown = new CCustomProgressbar(
                    parent ? parent->window() : QApplication::activeWindow(), false);
                shown->setLabelText(QCoreApplication::translate("CPageDetect", "正在检测主控..."));
                shown->SetValue(1);
            }
            if (shown) {
                RunBesideBar(shown, [&](const std::function<void(int)>&) {
                    read = Read(*logic, step);
                    return true;
                });
            } else {
                read = Read(*logic, step);
            }
        }
        // Each step is applied before the next one is read, so a later read works on the state the
        // earlier step left.
        results[i] = Apply(*logic, step, read);
    }
    // Only a bar created here is closed; a caller's bar stays open for further use. The pointer is
    // null if the parent already took the bar with it.
    if (own && shown) {
        shown->End();
        delete shown.data();
    }
    return results;
}

// Taking the first element is valid even on failure, since one step gives exactly one result.
uint32_t DetectOneBesideBar(ISenderLogic* logic, int index, QWidget* parent) {
    return DetectBesideBar(logic, {SPageDetect::One(index)}, parent)[0];
}

uint32_t DetectAllBesideBar(ISenderLogic* logic, bool clearCards, QWidget* parent,
                            CCustomProgressbar* bar) {
    return DetectBesideBar(logic, {SPageDetect::All(clearCards)}, parent, bar)[0];
}

uint32_t DetectSpecialBesideBar(ISenderLogic* logic, int index, EnPrcVDetectFlag flag, int extra,
                                QWidget* parent) {
    return DetectBesideBar(logic, {SPageDetect::Special(index, flag, extra)}, parent)[0];
}

namespace {

// The caller's bar as the search sees it on the worker: its range read
// before the search, each value handed to the bar on the GUI thread in order
// (dropped once the bar is gone). The widget itself is never touched here.
class CBarRelay final : public ICustomProgressbar {
public:
    // Must run on the GUI thread, as it reads the widget. The watcher is copied, so the search
    // works on its own range afterwards.
    explicit CBarRelay(CCustomProgressbar* bar)
        : m_bar(bar), m_watcher(*bar->GetProgressWatcher()), m_value(bar->GetValue()) {}
    int GetValue() override { return m_value; }
    void SetValue(int value) override {
        // Stored at once, so GetValue on the worker returns the newest value even while the bar
        // has yet to show it.
        m_value = value;
        // The queued call can run after the relay is gone, so it captures its own guarded pointer
        // and not this.
        QPointer<CCustomProgressbar> bar = m_bar;
        QMetaObject::invokeMethod(
            qApp,
            [bar, value] {
                if (bar) bar->SetValue(value);
            },
            Qt::QueuedConnection);
    }
    // Maps a percentage onto the bar's range, with the lower end raised to at least 1. For a range
    // of 0 to 50, low is 1: 0 percent gives 1, 50 percent gives 1 + round(24.5) = 26, and 100
    // percent gives 50.
    void SetRangeValue(int percentage) override {
        const int low = std::max(1, int(m_watcher.rangeBegin));
        SetValue(low + int(std::round(double(m_watcher.rangeEnd - low) * percentage / 100.0)));
    }
    // The search must not close or hide a bar that the caller still owns.
    void End() override {}
    void SetVisible(bool) override {}
    bool IsCanceled() override { return false; }  // the page bars have no cancel
    SProgressWatcherEx2* GetProgressWatcher() override { return &m_watcher; }
    void SetCancelBtnEnable(bool) override {}

private:
    QPointer<CCustomProgressbar> m_bar;
    SProgressWatcherEx2 m_watcher;
    int m_value;
};

}  // namespace

// The result, count and duplicates are written while the search runs, so the caller must keep them
// alive and leave them unread until this returns.
uint32_t DiscoverBesideBar(ISenderLogic* logic, unsigned int* duplicates, int& count,
                           QWidget* parent, CCustomProgressbar* bar, bool barToSearch) {
    if (!logic) return RC_GENERAL_FAILURE;
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app) || QThread::currentThread() != app->thread())
        return logic->DeviceSetDiscovery(nullptr, duplicates, count);
    uint32_t result = RC_GENERAL_FAILURE;
    QPointer<CCustomProgressbar> shown = bar;
    const bool own = bar == nullptr;
    {
        // Taken before the bar runs the event loop.
        const CAutoDetectPause pause(GetRuntimeData());
        if (own) {
            shown = new CCustomProgressbar(parent ? parent->window() : QApplication::activeWindow(),
                                           false);
            shown->setLabelText(QCoreApplication::translate("CPageDetect", "正在检测主控..."));
            shown->SetValue(1);
        }
        // Only a caller's bar can follow the search, and only on request; otherwise the search
        // gets null and reports no progress. Declared outside the lambda, the relay lives until
        // RunBesideBar has returned.
        std::unique_ptr<CBarRelay> relay;
        if (!own && barToSearch) relay = std::make_unique<CBarRelay>(bar);
        // The duplicates are the caller's, read only once the search is done.
        RunBesideBar(shown, [&](const std::function<void(int)>&) {
            result = logic->DeviceSetDiscovery(relay.get(), duplicates, count);
            return true;
        });
    }
    if (own && shown) {
        shown->End();
        delete shown.data();
    }
    return result;
}

// Builds the message for a project whose device is offline. The choice goes in order: the device
// set hint first, then the IP list hint, then the general text, which also serves when there is no
// configuration.
QString ProjectDeviceRefusal(ISenderLogic* logic) {
    QString device = g_pProjectData ? g_pProjectData->GetDeviceSetName() : QString();
    SHwDeviceSetInfo own;
    // The set information from the logic replaces the stored name when it is available. With
    // neither source the name stays empty and the message shows empty brackets.
    if (logic && logic->GetProjectSetInfo(own)) device = logic->GetDeviceSetString(&own, false);
    if (logic && logic->IsShowDeviceSetInfo())
        return QCoreApplication::translate(
                   "CPageDetect",
                   "工程的主控（%1）不在线，工程没有换到其他设备上；要换设备，请在设备集中选择。")
            .arg(device);
    if (g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr)
        return QCoreApplication::translate(
                   "CPageDetect",
                   "工程的主控（%1）不在线，工程没有换到其他设备上。要改用在线的设备，请新建工程；"
                   "要找回工程的主控，请在“IP列表管理...”中核对它的地址，或等待它重新连接。")
            .arg(device);
    return QCoreApplication::translate("CPageDetect",
                                       "工程的主控（%1）不在线，工程没有换到其他设备上。"
                                       "要改用在线的设备，请新建工程，或等待工程的主控重新连接。")
        .arg(device);
}
