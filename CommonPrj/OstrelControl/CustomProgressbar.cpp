#include "CustomProgressbar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace {
CCustomProgressbar::CreateHook& Hook() {
    static CCustomProgressbar::CreateHook hook;
    return hook;
}
}  // namespace

void CCustomProgressbar::SetCreateHook(CreateHook hook) {
    Hook() = std::move(hook);
}

CCustomProgressbar::CCustomProgressbar(QWidget* parent, bool cancellable)
    : QProgressDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet("QProgressDialog{background:rgb(42,42,42);} QLabel{color:rgb(217,219,221);}");
    setRange(0, 100);
    setMinimumDuration(0);
    setAutoReset(false);
    setAutoClose(false);
    if (cancellable) {
        m_pCancel = new QPushButton(QCoreApplication::translate("QObject", "取消"), this);
        m_pCancel->setObjectName("cancelButton");
        setCancelButton(m_pCancel);  // the dialog takes it
        connect(this, &QProgressDialog::canceled, this, &CCustomProgressbar::Cancel);
    } else {
        setCancelButton(nullptr);
    }
    reset();  // stops the dialog's own timer: it shows with its first value
    m_watcher.rangeBegin = 1;
    m_watcher.pOwner = this;
    if (Hook()) Hook()(this);
}

CCustomProgressbar::~CCustomProgressbar() {
    if (isVisible()) {
        hide();
        GiveBackActivation();
    }
}

// A modal dialog that goes leaves no window active where no window
// manager hands the activation on: the window it stood over takes it
// back, or its shortcuts would wait for a click.
void CCustomProgressbar::GiveBackActivation() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) return;
    QWidget* active = QApplication::activeWindow();
    if (!active || active == this) owner->activateWindow();
}

int CCustomProgressbar::GetValue() {
    return m_nValue;
}

void CCustomProgressbar::SetValue(int value) {
    const bool first = !m_bValueSeen;
    m_bValueSeen = true;
    const bool gui = QThread::currentThread() == thread() && thread() == qApp->thread();
    if (first && !gui) QThread::msleep(50);
    value = std::clamp(value, 0, 100);
    if (value > m_nValue || QProgressDialog::value() < 0) {
        m_nValue = std::max(m_nValue, value);
        setValue(m_bEnded ? m_nValue : std::min(m_nValue, 99));
    }
    if (first && gui) {
        // The first value shows the dialog; the pause lets it paint before
        // the work that follows keeps the event loop away, and keeps timers
        // going meanwhile. User input waits for the work.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
            QThread::msleep(1);
        }
        if (isVisible()) repaint();
    }
}

void CCustomProgressbar::End() {
    m_bEnded = true;
    const int shown = QProgressDialog::value();
    if (shown != 100 && shown >= 0) {
        m_nValue = 100;
        setValue(100);
    }
    if (isVisible()) {
        hide();
        GiveBackActivation();
    }
}

void CCustomProgressbar::SetRange(int low, int high) {
    m_watcher.rangeBegin = std::max(1, low);
    m_watcher.rangeEnd = high;
}

void CCustomProgressbar::SetRangeValue(int percentage) {
    const int low = std::max(1, int(m_watcher.rangeBegin));
    const int high = int(m_watcher.rangeEnd);
    const double step = double(high - low) * percentage / 100.0;
    SetValue(low + int(std::round(step)));  // std::round rounds half away from zero
}

void CCustomProgressbar::SetVisible(bool visible) {
    QProgressDialog::setVisible(visible);
}

bool CCustomProgressbar::IsCanceled() {
    return m_bCanceled;
}

void CCustomProgressbar::SetCancel(bool cancel) {
    m_bCanceled = cancel;
}

void CCustomProgressbar::Cancel() {
    m_bCanceled = true;
}

SProgressWatcherEx2* CCustomProgressbar::GetProgressWatcher() {
    return &m_watcher;
}

void CCustomProgressbar::SetCancelBtnEnable(bool enable) {
    if (m_pCancel) m_pCancel->setEnabled(enable);
}
