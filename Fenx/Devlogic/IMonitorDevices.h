#pragma once
// What the monitoring asks of the sender and receiver logic: the two
// detections, the copies into the live data and into the monitoring
// records, and the few model questions of the alarm evaluation. The
// library's own logic answers by default; tests put fakes in its place.
#include <cstdint>

#include "DevlogicExport.h"

struct SDetectSenderData;
struct SDetectReceiverData;
struct SDetectRead;

class DEVLOGIC_EXPORT IMonitorDevices {
public:
    virtual ~IMonitorDevices() = default;
    // The network step of the sender detection and the copy of the records
    // into the live data: on the monitoring's threads, the project left alone.
    virtual SDetectRead DetectAllSender() = 0;
    virtual void CopySenderDataFromHw() = 0;
    // What each of the two found taken into the project: on the GUI thread.
    virtual void ApplySenderDetection(const SDetectRead& read) = 0;
    virtual void ApplySenderCopy() = 0;
    // Every card behind every sender.
    virtual void DetectAllReceivers() = 0;
    virtual void CopyRcvDataFromHw() = 0;
    virtual bool CurDeviceSetIsStarNetLnk() = 0;
    virtual bool IsSenderOnline(unsigned int address) = 0;
    virtual void CopySenderToMonitor(int index, SDetectSenderData& record) = 0;
    virtual int GetRcvCount() = 0;
    virtual void CopyRcvToMonitor(int position, SDetectReceiverData& record) = 0;
    virtual bool IsFirberOrPortSender(int index) = 0;
    virtual bool IsSupportFixedBackUp(int type, int index) = 0;

    // The library's sender and receiver logic.
    static IMonitorDevices& Library();
};
