#pragma once
// Holds the detection thread's rounds and the one-off detections back while
// it lives (they add or renumber the project's senders) and gives back the
// setting it found.
#include "RuntimeData.h"

class CAutoDetectPause {
public:
    explicit CAutoDetectPause(CRuntimeData* runtime)
        : m_runtime(runtime), m_wasStopped(runtime && runtime->GetStopAutoDetect()) {
        if (m_runtime) m_runtime->SetStopAutoDetect(true);
    }
    ~CAutoDetectPause() {
        if (m_runtime) m_runtime->SetStopAutoDetect(m_wasStopped);
    }
    CAutoDetectPause(const CAutoDetectPause&) = delete;
    CAutoDetectPause& operator=(const CAutoDetectPause&) = delete;

private:
    CRuntimeData* m_runtime;
    bool m_wasStopped;
};
