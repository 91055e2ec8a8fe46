#pragma once
// A meter as the facade and the detector see it; the second base of every
// driver.
#include "IMinoltaMethod.h"
#include "IMinoltaWatcher.h"
#include "LumavexExport.h"

// Result codes of the meter library.
constexpr unsigned long kMeterOk = 0;
constexpr unsigned long kMeterFailed = 0x80000008UL;
constexpr unsigned long kMeterPortLost = 0xE0833000UL;
constexpr unsigned long kMeterNoWatchers = 0xE0830002UL;
constexpr unsigned long kMeterNotAvailable = 0xE0830003UL;

// Meter types of the detection.
enum EMeterType : int {
    kMeterNone = -1,
    kMeterCs2000 = 0,
    kMeterCas40 = 1,
    kMeterLuminance = 2,
    kMeterPhotoResearch = 3,
    kMeterWuHan = 4,
};

class LUMAVEX_EXPORT IMinolta : public IMinoltaMethod {
public:
    virtual ~IMinolta() = default;
    virtual bool IsConnected();
    // Measuring or the last measurement ended well.
    virtual bool IsMeasureSucced();
    virtual bool IsReaded();
    virtual unsigned long RegisterWatcher(IMinoltaWatcher* watcher) = 0;
    virtual unsigned long UnregisterWatcher(IMinoltaWatcher* watcher) = 0;

    int GetMeterType() const { return m_nType; }

protected:
    explicit IMinolta(int type) : m_nType(type) {}
    // The cached values of the last measurement, when it ended well and they
    // are held; 0x80000008 otherwise.
    unsigned long CachedLvXy(double cachedLumi, double cachedX, double cachedY, double& lumi,
                             double& x, double& y) const;
    // The luminance ReadLvXy gives, with every output preset to the value.
    double LatestLuminance(double preset);
    // Sends a text command set's farewell and reads its reply (2 tries of
    // 300 ms); an acknowledgement disconnects and tells the watchers.
    unsigned long Farewell(const char* command, int length);

    // Written by the drivers' threads and read by their callers.
    volatile bool m_bConnected = false;
    volatile bool m_bMeasuring = false;
    volatile bool m_bMeasureSucced = false;
    int m_nType;
    volatile bool m_bReaded = false;
};

// Hands out a new meter facade; the caller deletes it. 0x80000008 for a null
// out-argument.
extern "C" LUMAVEX_EXPORT long CreateLumavex(IMinolta** out);
