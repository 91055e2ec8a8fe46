/*
 * Measures the colours of measureColorList one after another with a single-colour measurement that
 * it owns. StartMeasure has the watcher show a colour and starts a reading; when that ends,
 * OnMeasureFinish stores it, shows the next colour and starts again. The last colour, a failure or
 * a stop ends the chain with a report to the watcher. SetWatcher must come before StartMeasure, as
 * it also registers this object for the end of each reading.
 */
#include "MultiColorMeasurement.h"

#include "MeterClock.h"
#include "SingleColorMeasurement.h"

CMultiColorMeasurement::CMultiColorMeasurement() : m_pSingle(new CSingleColorMeasurement()) {}

CMultiColorMeasurement::~CMultiColorMeasurement() {
    delete m_pSingle;
}

// Needs a watcher and an index from 0 to 3, which the callers ensure. Index 2 holds 0xFF0000,
// which gives red 0, green 0, blue 255.
void CMultiColorMeasurement::ShowColor(int index) {
    const uint32_t color = measureColorList[index];
    m_red = static_cast<unsigned char>(color & 0xFF);
    m_green = static_cast<unsigned char>((color >> 8) & 0xFF);
    m_blue = static_cast<unsigned char>((color >> 16) & 0xFF);
    m_pWatcher->OnChangeScnShow(m_red, m_green, m_blue);
}

uint32_t CMultiColorMeasurement::StartMeasure() {
    if (m_pWatcher == nullptr) return kMeasureFailed;
    if (m_nMode == enMesureColorRGB) m_nColorCount = 3;
    if (m_nMode == enMesureColorRGBW) m_nColorCount = 4;
    const int index = m_nColorIndex;
    if (index < 0 || index > 3) return kMeasureFailed;
    ShowColor(index);
    if (m_pSingle->StartMeasure() != kMeasureOk) {
        // The failed start is reported through the watcher, so the call still returns kMeasureOk.
        // The stop flag makes OnMeasureFinish report at once instead of looking for a reading.
        m_bStop = true;
        OnMeasureFinish();
    }
    return kMeasureOk;
}

uint32_t CMultiColorMeasurement::StopMeasure() {
    if (m_pWatcher == nullptr) return kMeasureFailed;
    // Raised first, so that a reading which ends during the stop does not lead on to the next
    // colour.
    m_bStop = true;
    m_pSingle->StopMeasure();
    return kMeasureOk;
}

uint32_t CMultiColorMeasurement::SetWatcher(IMultiColorMeasurementWatcher* watcher) {
    if (watcher == nullptr) return kMeasureFailed;
    m_pWatcher = watcher;
    m_pSingle->SetWatcher(this);
    return kMeasureOk;
}

int32_t CMultiColorMeasurement::GetMeasureStatus() {
    // The single measurement still says succeeded from the previous colour here, which would pass
    // for the end of the whole run.
    if (m_bChanging) return enMesureChangeScreen;
    return m_pSingle->GetMeasureStatus();
}

void CMultiColorMeasurement::SetColorMode(enChromameterMesureColorMode mode) {
    m_nMode = mode;
}

enChromameterMesureColorMode CMultiColorMeasurement::GetColorMode() {
    return static_cast<enChromameterMesureColorMode>(m_nMode);
}

void CMultiColorMeasurement::SetRepeatTimes(unsigned int times) {
    m_pSingle->SetRepeatTimes(times);
}

int32_t CMultiColorMeasurement::GetCurrentTimes() {
    return m_pSingle->GetCurrentTimes();
}

int32_t CMultiColorMeasurement::GetCurrentColorNum() {
    return m_nColorIndex;
}

uint32_t CMultiColorMeasurement::GetMesureDataAutoCalced(CLxy* out) {
    if (out == nullptr) return kMeasureFailed;
    // With three colours measured, the white at index 3 has to be computed before all four are
    // copied.
    if (m_nMode == enMesureColorRGB) m_results.CalWhiteLxy();
    if (m_nMode == enMesureColorRGBW) m_results.ErrorCompensation();
    for (int i = 0; i < 4; ++i) out->SetLxy(i, m_results.GetLxy(i));
    return kMeasureOk;
}

uint32_t CMultiColorMeasurement::OnMeasureFinish() {
    // A start that fails at once reports the end from here again.
    for (;;) {
        if (m_pWatcher == nullptr) return kMeasureFailed;
        if (m_bStop) {
            m_pWatcher->OnMeasureFinish();
            return 1;
        }
        if (m_pSingle->GetMeasureStatus() != enMesureSucceed) {
            m_pWatcher->OnMeasureFinish();
            return kMeasureFailed;
        }
        SLxy reading;
        m_pSingle->GetMesureDataAutoCalced(&reading);
        const int index = m_nColorIndex;
        m_results.SetLxy(index, reading);
        // With a count of 3, index 1 goes on to blue and index 2 ends the run.
        if (index >= m_nColorCount - 1) {
            m_pWatcher->OnMeasureFinish();
            return kMeasureOk;
        }
        m_nColorIndex = index + 1;
        // Covers the time from the colour request until the screen has settled; a reading started
        // earlier could catch the old colour.
        m_bChanging = true;
        ShowColor(index + 1);
        GetMeterClock().SleepMs(kSettleMs);
        m_bChanging = false;
        // A stop may have come during the wait, when no reading was running to be stopped.
        if (m_bStop) {
            m_pWatcher->OnMeasureFinish();
            return 1;
        }
        if (m_pSingle->StartMeasure() == kMeasureOk) return kMeasureOk;
    }
}

uint32_t CMultiColorMeasurement::OnMinoltaConnected() {
    return 0;
}

uint32_t CMultiColorMeasurement::OnMinoltaDisconnected() {
    return 0;
}
