#include "SingleColorMeasurement.h"

#include "SingelColoMearsureThread.h"

using Worker = CSingelColoMearsureThread;

CSingleColorMeasurement::CSingleColorMeasurement() {
    CreateLumavex(&m_pMinolta);
    if (m_pMinolta != nullptr) m_pMinolta->RegisterWatcher(this);
    m_pThread = new CSingelColoMearsureThread();
    m_pThread->SetMeasurement(this);
    m_pThread->SetMeasuring(false);
    m_pThread->start(QThread::InheritPriority);
}

CSingleColorMeasurement::~CSingleColorMeasurement() {
    if (m_pThread != nullptr) {
        m_pThread->End();
        m_pThread->wait();
        delete m_pThread;
        m_pThread = nullptr;
    }
    if (m_pMinolta != nullptr) {
        m_pMinolta->UnregisterWatcher(this);
        delete m_pMinolta;
    }
}

uint32_t CSingleColorMeasurement::StartMeasure() {
    if (m_pMinolta == nullptr || m_bEnded) return kMeasureFailed;
    m_pThread->SetMeasureStatus(enMesureIdle);
    if (!m_pMinolta->IsConnected()) m_pMinolta->Connect();
    const int type = m_pMinolta->GetMeterType();
    if (!m_pMinolta->IsConnected() || type < kMeterCs2000 || type > kMeterWuHan ||
        type == kMeterLuminance) {
        m_pThread->SetMeasureStatus(enMesureConnectFail);
        return kMeasureFailed;
    }
    if (m_pWatcher == nullptr) return kMeasureFailed;
    m_bStop = false;
    m_samples.clear();
    m_nCurrentTimes = 0;
    m_nFailTimes = 0;
    m_pThread->ClearEvents();
    m_pThread->SetMeasuring(true);
    m_pThread->AddMeasureEvent(Worker::kMeasure);
    return kMeasureOk;
}

uint32_t CSingleColorMeasurement::StopMeasure() {
    m_bStop = true;
    if (m_pThread != nullptr && !m_pThread->isFinished()) {
        m_pThread->SetMeasuring(false);
        m_pThread->AddMeasureEvent(Worker::kMeasure);
        m_pThread->End();
        m_pThread->wait();
    }
    m_bEnded = true;
    if (m_pMinolta != nullptr) {
        m_pMinolta->Disconnect();
        m_pMinolta->UnregisterWatcher(this);
    }
    return kMeasureOk;
}

uint32_t CSingleColorMeasurement::SetWatcher(ISingleColorMeasurementWatcher* watcher) {
    if (watcher == nullptr) return kMeasureFailed;
    m_pWatcher = watcher;
    return kMeasureOk;
}

int32_t CSingleColorMeasurement::GetMeasureStatus() {
    return m_pThread->GetMeasureStatus();
}

void CSingleColorMeasurement::SetRepeatTimes(unsigned int times) {
    m_nRepeatTimes = times;
}

int32_t CSingleColorMeasurement::GetCurrentTimes() {
    return m_nCurrentTimes;
}

void CSingleColorMeasurement::Average() {
    float lumi = 0, x = 0, y = 0;
    for (const SLxy& s : m_samples) {
        lumi += s.m_lumi;
        x += s.m_coord.m_x;
        y += s.m_coord.m_y;
    }
    // Over the repeat count, which a finished measurement's readings make.
    const float n = m_nRepeatTimes > 0 ? static_cast<float>(m_nRepeatTimes) : 1.0f;
    lumi /= n;
    x /= n;
    y /= n;
    if (lumi < kLowestAverage) lumi = kLeastLuminance;
    m_result.SetLxy(COLOR_RED, lumi, x, y);
}

uint32_t CSingleColorMeasurement::GetMesureDataAutoCalced(SLxy* out) {
    Average();
    if (out == nullptr) return kMeasureFailed;
    *out = m_result.GetLxy(COLOR_RED);
    return kMeasureOk;
}

void CSingleColorMeasurement::Notify() {
    if (m_pWatcher != nullptr) m_pWatcher->OnMeasureFinish();
}

void CSingleColorMeasurement::HandleEvent(int event) {
    switch (event) {
        case Worker::kMeasure:
            m_pThread->SetMeasureStatus(enMesuring);
            if (m_pMinolta->Measure() != 0) {
                m_pThread->SetMeasureStatus(enMesureError);
                Notify();
            }
            break;
        case Worker::kReport:
            Notify();
            break;
        case Worker::kDone:
            m_pThread->SetMeasuring(false);
            m_pThread->SetMeasureStatus(enMesureSucceed);
            Notify();
            break;
        case Worker::kAbort:
            m_pThread->SetMeasuring(false);
            m_pThread->SetMeasureStatus(enMesureError);
            Notify();
            break;
        default:
            break;
    }
}

unsigned long CSingleColorMeasurement::OnMeasureFinish() {
    if (m_bStop) {
        m_pThread->SetMeasureStatus(enMesureConnectFail);
        m_pThread->AddMeasureEvent(Worker::kReport);
        return 1;
    }
    double lumi = 0, x = 0, y = 0;
    if (m_pMinolta->ReadLvXy(lumi, x, y) != 0) {
        m_pThread->SetMeasureStatus(enMesureConnectFail);
        m_pThread->AddMeasureEvent(Worker::kReport);
        return kMeasureFailed;
    }
    SLxy sample;
    sample.m_lumi = static_cast<float>(lumi);
    sample.m_coord = SChromCoordinate(static_cast<float>(x), static_cast<float>(y));
    m_samples.push_back(sample);
    if (m_bStop) {
        m_pThread->AddMeasureEvent(Worker::kAbort);
    } else if (m_nCurrentTimes < static_cast<int32_t>(m_nRepeatTimes) - 1) {
        ++m_nCurrentTimes;
        m_pThread->AddMeasureEvent(Worker::kMeasure);
    } else {
        Average();
        m_pThread->AddMeasureEvent(Worker::kDone);
    }
    return kMeasureOk;
}

unsigned long CSingleColorMeasurement::OnMeasureFailed(unsigned long code) {
    if (code == kMeterPortLost || m_bStop || m_nFailTimes >= static_cast<int32_t>(m_nRepeatTimes)) {
        m_pThread->SetMeasureStatus(enMesureConnectFail);
        m_pThread->AddMeasureEvent(Worker::kReport);
        return kMeasureOk;
    }
    ++m_nFailTimes;
    m_pThread->AddMeasureEvent(Worker::kMeasure);
    return kMeasureOk;
}

unsigned long CSingleColorMeasurement::OnMinoltaConnected() {
    return 0;
}

unsigned long CSingleColorMeasurement::OnMinoltaDisconnected() {
    return 0;
}

unsigned long CSingleColorMeasurement::OnZeroCaliFinished(unsigned long) {
    return kMeasureNoWatchers;
}
