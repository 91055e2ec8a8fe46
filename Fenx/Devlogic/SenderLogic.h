#pragma once
// Sender logic: discovery of the device sets, the current set and its
// class, and the texts that name the sets.
#include <QList>
#include <QMutex>
#include <atomic>
#include <QString>
#include <QUuid>

#include "DevlogicExport.h"
#include "HwDeviceDefine.h"
#include "ISenderLogic.h"
#include "SenderLogicDefine.h"

class ICustomProgressbar;
struct SSenderLoadParameter;

class DEVLOGIC_EXPORT CSenderLogic : public ISenderLogic {
public:
    CSenderLogic() = default;
    CSenderLogic(const CSenderLogic&) = delete;
    CSenderLogic& operator=(const CSenderLogic&) = delete;

    // Discovers the device sets; 0 at once while another discovery runs.
    // Duplicated addresses are written out with 0xE0831029.
    uint32_t DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* duplicateIPs,
                                int& duplicateCount);
    void SetSpecifyIPtoDetect(unsigned int* ips, int count);
    // Detects every sender of the current set and brings the store and the
    // project up to date; 0xE083010A when the set differs from the one of
    // the previous detection and no change was asked for.
    uint32_t DetectAllSender(ICustomProgressbar* bar, bool clearCards);
    uint32_t DetectOneSender(int index);
    void UpdateSetSenderInfo(bool addNew);
    void UpDateDataSenderToProject();
    uint32_t CopySenderDataFromHw();
    void DeleteAllSenderInfo();
    bool IsDetecting() const { return m_bDetecting; }
    int GetFirstONScIndex();
    // Device IDs of the online senders among the indices (null and -1: all
    // project senders); ids has room for one per project sender.
    void GetOperatorTarget(const int* indices, int count, unsigned int* ids, int& idCount);

    // Class of the current device set (of the demo set in demo mode).
    bool IsSenderS();
    bool IsSenderZ();
    bool IsProcessorV();
    int GetIPCount();

    void SetCurDetectStrategy(EnHwDetectStrategy strategy);
    int GetDeviceSetInfos(SHwDeviceSetInfo* out);
    uint32_t SetCurDeviceSet(QUuid id);
    QUuid GetCurDeviceSetID();
    bool IsShowDeviceSetInfo();
    bool IsShowIPInfo();
    bool CurDeviceSetIsUSBLnk();
    bool CurDeviceSetIsStarNetLnk();
    bool IsCurrentDeviceSetValid();
    int GetDeviceSetIPs(QUuid id, unsigned int* ips);
    bool IsDeviceSetValid(QUuid id);
    QString GetDeviceSetString(SHwDeviceSetInfo* info, bool bracketed);
    void SetLastDeviceSetID(QUuid id);
    int GetAllSenderIPAddrs(unsigned int* ips);

    // Whether the model carries every output port twice (port p and its
    // backup p + N); index names the project sender for video processors.
    bool IsSupportFixedBackUp(int type, int index);
    // Model name of a type code; with the flag, processor names only on a
    // set of video processors.
    QString GetSenderTypeNameEx(uint32_t type, bool flag);
    // Load limits of a project sender, or of a model as given.
    void GetSenderLoadParameter(int index, SSenderLoadParameter& out);
    void GetSenderLoadParameter(int type, bool threeD, bool tMode, uint8_t colorDepth,
                                SSenderLoadParameter& out);

private:
    bool IsCurrentClass(int prcClass);
    void ReadStarNetIPList();
    unsigned int IdOf(int index) const;
    bool IsDemo() const;

    static constexpr int kMaxDeviceSets = 40;
    SDeviceSetInfo m_deviceSetInfos[kMaxDeviceSets];
    int m_deviceSetCount = 0;
    bool m_bReadSetIPList = true;
    QUuid m_lastDeviceSetID;
    QList<unsigned int> m_starNetIPList;
    std::atomic<bool> m_bDetecting{false};
    // Guards the set table: the monitoring threads refresh it too.
    QMutex m_setTableMutex;
};
