#pragma once
// Measures red, green, blue (and white) in turn with one single-colour
// measurement, asking its watcher to show each colour first.
#include <atomic>

#include "IMultiColorMeasure.h"
#include "ISingleColorMeasurementWatcher.h"
#include "Lxy.h"
#include "TintoriaExport.h"

class CSingleColorMeasurement;

class TINTORIA_EXPORT CMultiColorMeasurement : public IMultiColorMeasure,
                                               public ISingleColorMeasurementWatcher {
public:
    // The screen settles this long after a colour change.
    static constexpr int kSettleMs = 1500;

    CMultiColorMeasurement();
    ~CMultiColorMeasurement() override;

    uint32_t StartMeasure() override;
    uint32_t StopMeasure() override;
    uint32_t SetWatcher(IMultiColorMeasurementWatcher* watcher) override;
    int32_t GetMeasureStatus() override;
    void SetColorMode(enChromameterMesureColorMode mode) override;
    enChromameterMesureColorMode GetColorMode() override;
    void SetRepeatTimes(unsigned int times) override;
    int32_t GetCurrentTimes() override;
    int32_t GetCurrentColorNum() override;
    uint32_t GetMesureDataAutoCalced(CLxy* out) override;

    uint32_t OnMeasureFinish() override;
    uint32_t OnMinoltaConnected() override;
    uint32_t OnMinoltaDisconnected() override;

private:
    void ShowColor(int index);

    int32_t m_nColorCount = 0;
    std::atomic<int32_t> m_nColorIndex{0};
    IMultiColorMeasurementWatcher* m_pWatcher = nullptr;
    CSingleColorMeasurement* m_pSingle = nullptr;
    int32_t m_nMode = enMesureColorRGB;
    CLxy m_results;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bChanging{false};
    unsigned char m_red = 0;
    unsigned char m_green = 0;
    unsigned char m_blue = 0;
};
