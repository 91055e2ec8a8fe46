#pragma once
// Holds the detection thread's rounds and the one-off detections back while
// it lives (they add or renumber the project's senders) and gives back the
// setting it found; it also holds the project, so that what the event loop
// runs meanwhile defers its change.
#include "RuntimeData.h"

class CAutoDetectPause {
public:
    explicit CAutoDetectPause(CRuntimeData* runtime)
        : m_runtime(runtime), m_wasStopped(runtime && runtime->GetStopAutoDetect()) {
        if (!m_runtime) return;
        m_runtime->SetStopAutoDetect(true);
        m_runtime->HoldProject();
    }
    ~CAutoDetectPause() {
        if (!m_runtime) return;
        m_runtime->SetStopAutoDetect(m_wasStopped);
        m_runtime->ReleaseProject();
    }
    CAutoDetectPause(const CAutoDetectPause&) = delete;
    CAutoDetectPause& operator=(const CAutoDetectPause&) = delete;

private:
    CRuntimeData* m_runtime;
    bool m_wasStopped;
};
