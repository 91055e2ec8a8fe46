#pragma once
// Measures what the screen shows a number of times through the meter facade
// and averages the readings.
#include <atomic>
#include <vector>

#include "IMinolta.h"
#include "ISingleColorMeasure.h"
#include "Lxy.h"
#include "TintoriaExport.h"

class CSingelColoMearsureThread;

class TINTORIA_EXPORT CSingleColorMeasurement : public ISingleColorMeasure, public IMinoltaWatcher {
public:
    CSingleColorMeasurement();
    ~CSingleColorMeasurement() override;

    uint32_t StartMeasure() override;
    // Returns once the worker ended; the meter is disconnected.
    uint32_t StopMeasure() override;
    uint32_t SetWatcher(ISingleColorMeasurementWatcher* watcher) override;
    int32_t GetMeasureStatus() override;
    void SetRepeatTimes(unsigned int times) override;
    int32_t GetCurrentTimes() override;
    uint32_t GetMesureDataAutoCalced(SLxy* out) override;

    unsigned long OnMeasureFinish() override;
    unsigned long OnMeasureFailed(unsigned long code) override;
    unsigned long OnMinoltaConnected() override;
    unsigned long OnMinoltaDisconnected() override;
    unsigned long OnZeroCaliFinished(unsigned long code) override;

    // One event of the worker, on the worker's thread.
    void HandleEvent(int event);

    // An average luminance below this is stored as kLeastLuminance: the colour
    // store refuses 1e-5 and below.
    static constexpr float kLowestAverage = 1.1920929e-7f;
    static constexpr float kLeastLuminance = 1.1e-5f;

private:
    void Average();
    void Notify();

    ISingleColorMeasurementWatcher* m_pWatcher = nullptr;
    IMinolta* m_pMinolta = nullptr;
    unsigned int m_nRepeatTimes = 1;
    CSingelColoMearsureThread* m_pThread = nullptr;
    std::vector<SLxy> m_samples;
    CLxy m_result;
    std::atomic<bool> m_bStop{false};
    std::atomic<int32_t> m_nCurrentTimes{0};
    std::atomic<int32_t> m_nFailTimes{0};
    bool m_bEnded = false;
};
