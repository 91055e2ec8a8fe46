#pragma once
// What the video-source logic and the model tables read of the rest of the
// library: the sender logic's class tests and model queries, the cached
// device records, the project and the device manager. The default answers
// come from the library's globals; tests put a fake in its place.
#include <QString>
#include <cstdint>

#include "DevlogicExport.h"

class IDeviceManager;
class CSender;
struct SNewSenderCardInfo;
struct SProcessorVInfo;
struct SSenderCardInfo;

class DEVLOGIC_EXPORT CFeedstageSource {
public:
    virtual ~CFeedstageSource() = default;

    virtual bool IsDemo();
    virtual bool IsSenderS();
    virtual bool IsSenderZ();
    virtual bool IsProcessorV();
    virtual bool IsSenderOnline(int index);
    // -1 when nothing is known of the sender.
    virtual int SenderType(int index);
    virtual QString SenderTypeName(int index);
    virtual bool Sender3DEnabled(int index);
    virtual uint8_t OutputColorDepth(int index);
    virtual bool Is5GNetPort(int index);
    virtual int FirstOnlineIndex();
    virtual bool IsSupportBalanceSettings(int index, int inputCode);
    virtual bool IsSupportLayerCut(int index);
    virtual bool IsSupportLayerKeepLockInfo(int index);
    virtual bool IsSenderByPass(int index);
    // The S-family sender's own text for its one input.
    virtual QString InputSignalInfo(int index, bool brief);
    // A one-off detection of the sender; true when it succeeded.
    virtual bool DetectOneSender(int index);
    // Queues a one-off detection of the sender for the detection thread.
    virtual void AddNeedOneDetect(int index);
    virtual uint32_t SaveParamToSenders(unsigned int* ids, int count);
    virtual unsigned int SenderId(int index);
    // The ID of a Z record: while monitoring a star network without
    // specified addresses, the run-time address list's.
    virtual unsigned int ZRecordId(int index);
    // Demo mode: the demo device's record, whatever the ID.
    virtual SNewSenderCardInfo* ZRecord(unsigned int id);
    virtual SProcessorVInfo* VRecord(unsigned int id);
    virtual SSenderCardInfo* SRecord(int index);
    virtual int SenderCount();
    virtual int CurSenderIndex();
    virtual CSender* ProjectSender(int index);
    virtual IDeviceManager* DeviceManager();
    virtual bool IsSupportMoreThan16Scenes(int index);
    virtual bool IsSupportSplitLine(int index);
    virtual bool IsSupportPictureAdj(int index);
    virtual bool IsSupportSignalBackup(int index);
    virtual bool IsVideoOutProcessor(int index);
    virtual bool IsLayerFixedPosition(int index);
    virtual bool IsSupportPresetScene(int index);
    virtual uint8_t DeviceMode(int index);
    // The pause while devices fade; tests record it instead.
    virtual void SleepMicroseconds(long long us);

    // The source in use; null restores the library's.
    static CFeedstageSource* Get();
    static void Set(CFeedstageSource* source);
};
