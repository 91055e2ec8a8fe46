/*
 * Lets a page drive the measurement without knowing the dialog class: mode and repeat times go in
 * first, ShowMeasureDlg runs it, and the results are fetched afterwards.
 */
#pragma once
// The automatic measurement dialog as the pages see it.
#include <cstdint>

#include "IMultiColorMeasurementWatcher.h"
#include "Lxy.h"
#include "MeasureDefine.h"

class QObject;

class IChromameterDlg {
public:
    virtual ~IChromameterDlg() = default;
    virtual uint32_t SetWatcher(IMultiColorMeasurementWatcher* watcher) = 0;
    virtual void SetColorMode(enChromameterMesureColorMode mode) = 0;
    virtual enChromameterMesureColorMode GetColorMode() = 0;
    virtual int32_t GetMeasureStatus() = 0;
    virtual void SetRepeatTimes(unsigned int times) = 0;
    // 0 after a successful measurement, 1 otherwise.
    virtual uint32_t ShowMeasureDlg() = 0;
    virtual uint32_t GetMesureDataAutoCalced(CLxy* out) = 0;
    // slot is a signature in text form, as the SLOT macro gives it.
    virtual bool ConnectToScrColorSignal(const QObject* receiver, const char* slot) const = 0;
    virtual uint32_t BeginMeasure() = 0;
};
