/*
 * Turns each change into a queued call on the thread the dialog lives in, where the calls of one
 * worker run in the order they were made. The constructor reads the dialog directly, so it belongs
 * on that thread.
 */
#include "QueuedProgressbar.h"

#include <QMetaObject>

CQueuedProgressbar::CQueuedProgressbar(CCustomProgressbar* bar) : m_bar(bar) {
    if (!bar) return;
    m_watcher = bar->GetProgressWatcher();
    m_value = bar->GetValue();
    m_canceled = bar->IsCanceled();
    QObject::connect(bar, &QProgressDialog::canceled, &m_context, [this] { m_canceled = true; });
}

template <typename F>
void CQueuedProgressbar::Post(F fn) {
    CCustomProgressbar* bar = m_bar.data();
    if (!bar) return;
    // A dialog gone before the call arrives takes its calls with it.
    QMetaObject::invokeMethod(
        bar, [bar, fn] { fn(bar); }, Qt::QueuedConnection);
}

void CQueuedProgressbar::SetValue(int value) {
    // The dialog never moves back, nor does its copy here.
    int seen = m_value;
    // A failed exchange reloads seen, so the loop ends once the copy holds value or more: with 40
    // stored, 30 changes nothing and 50 replaces it.
    while (value > seen && !m_value.compare_exchange_weak(seen, value)) {
    }
    Post([value](CCustomProgressbar* bar) { bar->SetValue(value); });
}

void CQueuedProgressbar::End() {
    Post([](CCustomProgressbar* bar) { bar->End(); });
}

void CQueuedProgressbar::SetRangeValue(int percentage) {
    Post([percentage](CCustomProgressbar* bar) { bar->SetRangeValue(percentage); });
}

void CQueuedProgressbar::SetVisible(bool visible) {
    Post([visible](CCustomProgressbar* bar) { bar->SetVisible(visible); });
}

void CQueuedProgressbar::SetCancelBtnEnable(bool enable) {
    Post([enable](CCustomProgressbar* bar) { bar->SetCancelBtnEnable(enable); });
}
