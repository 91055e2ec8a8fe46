#pragma once
// The progress interface for work on a worker thread: each change goes to
// the progress dialog on the GUI thread as a queued call, and the value and
// the cancel state are answered from copies, so that the worker never
// touches the dialog.
#include <QObject>
#include <QPointer>
#include <atomic>

#include "CustomProgressbar.h"
#include "LayoutExport.h"

class LAYOUT_EXPORT CQueuedProgressbar : public ICustomProgressbar {
public:
    explicit CQueuedProgressbar(CCustomProgressbar* bar);
    CQueuedProgressbar(const CQueuedProgressbar&) = delete;
    CQueuedProgressbar& operator=(const CQueuedProgressbar&) = delete;
    virtual ~CQueuedProgressbar() = default;

    int GetValue() override { return m_value; }
    void SetValue(int value) override;
    void End() override;
    void SetRangeValue(int percentage) override;
    void SetVisible(bool visible) override;
    bool IsCanceled() override { return m_canceled; }
    // The dialog's own record: callers fill it before the work starts.
    SProgressWatcherEx2* GetProgressWatcher() override { return m_watcher; }
    void SetCancelBtnEnable(bool enable) override;

private:
    template <typename F>
    void Post(F fn);

    QPointer<CCustomProgressbar> m_bar;
    SProgressWatcherEx2* m_watcher = nullptr;
    std::atomic<int> m_value{0};
    std::atomic<bool> m_canceled{false};
    // Ends the cancel signal's connection with this object.
    QObject m_context;
};
