/*
 * Sends each pause to the installed hook, or sleeps the calling thread when there is none; zero or
 * negative times return at once.
 */
#include "CalibrationClock.h"

#include <QThread>

namespace {
CCalibrationClock::PauseHook& Hook() {
    static CCalibrationClock::PauseHook s_hook;
    return s_hook;
}
}  // namespace

void CCalibrationClock::SetPauseHook(PauseHook hook) {
    Hook() = std::move(hook);
}

void CCalibrationClock::Pause(int ms) {
    if (Hook()) {
        Hook()(ms);
        return;
    }
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}
