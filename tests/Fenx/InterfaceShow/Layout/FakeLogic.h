#pragma once
// Recording fakes of the logic interfaces for the layout page: each project
// sender has a record of what the sender logic answers for it.
#include <QMap>
#include <QSet>
#include <QStringList>

#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "LogicStubs.h"
#include "RecordingMonitorLogic.h"
#include "RecordingPageHost.h"
#include "SenderLoadCalculation.h"

namespace layouttest {

struct SFakeSender {
    bool online = true;
    int ports = 4;
    bool split = false;
    float speed = 1.0f;
    bool bigBag = false;
    bool zeroDelay = false;
    uint32_t lowDelayWidth = 0;
    bool enable3D = false;
    uint32_t type = 0;
    bool bypass = false;
    bool fixedBackup = false;
    bool fibre = false;
    int loadWidth = 32768;
    int loadHeight = 16384;
    int loadArea = 536870912;
    bool outboardMixed = false;
    uint32_t deviceModeResult = 0;
    QString name;
    QSet<int> backupSign;
    bool canvasChangeable = true;
    bool frozen = false;
    uint8_t videoOutputMode = 0;
    QSet<int> rcvPorts;  // ports with receiving cards
    bool fibreOrPort = false;
    QString ip;
    QString typeName;
    uint32_t unreadParts = 0;  // what the last detection left unread
};

class CFakeSenderLogic : public CSenderLogicStub {
public:
    bool familyS = false;
    bool familyZ = true;
    QMap<int, SFakeSender> senders;
    QStringList calls;
    // Hardware backup writes: "sender,on,mask bytes,from project,double".
    QStringList backupWrites;
    int firstOn = 0;
    bool processorV = false;

    SFakeSender& At(int i) { return senders[i]; }
    const SFakeSender Rec(int i) const { return senders.value(i); }

    bool IsSenderS() override { return familyS; }
    bool IsSenderZ() override { return familyZ; }
    bool IsSenderOnline(int i) override { return Rec(i).online; }
    uint32_t GetUnreadParts(int i) override { return Rec(i).unreadParts; }
    int GetPortCount(int i) override { return Rec(i).ports; }
    bool IsSupportSplitNetPort(int i) override { return Rec(i).split; }
    float OutputPortSpeedValue(int i) override { return Rec(i).speed; }
    bool IsSendMethodBigBag(int i) override { return Rec(i).bigBag; }
    bool IsZeroDelayEnable(int i) override { return Rec(i).zeroDelay; }
    uint32_t GetLowDelayWidth(int i) override { return Rec(i).lowDelayWidth; }
    bool GetSender3DInfo(int i, SHwSender3D& out) override {
        calls << QString("GetSender3DInfo(%1)").arg(i);
        out.bEnable3D = Rec(i).enable3D;
        return true;
    }
    uint32_t GetSenderTypeValue(int i) override { return Rec(i).type; }
    bool GetCanvasSizeChangeEnable(int i) override { return Rec(i).canvasChangeable; }
    bool IsFreeze(int i) override { return Rec(i).frozen; }
    uint8_t GetVideoOutputMode(unsigned int i) override { return Rec(int(i)).videoOutputMode; }
    bool IsSenderByPass(int i) override { return Rec(i).bypass; }
    bool IsSupportFixedBackUp(int type, int) override {
        for (const SFakeSender& s : senders) {
            if (s.type == uint32_t(type) && s.fixedBackup) return true;
        }
        return false;
    }
    bool IsPortExistBackupSign(int i, int port) override {
        return Rec(i).backupSign.contains(port);
    }
    void GetSenderLoadParameter(int i, SSenderLoadParameter& out) override {
        out.loadWidth = Rec(i).loadWidth;
        out.loadHeight = Rec(i).loadHeight;
        out.loadArea = Rec(i).loadArea;
    }
    bool IsSenderToFiber(int i) override { return Rec(i).fibre; }
    uint32_t SetSenderPortBackup(int i, bool on, uint8_t* mask, bool fromProject,
                                 bool doubled) override {
        backupWrites
            << QString("%1,%2,%3,%4,%5")
                   .arg(i)
                   .arg(on)
                   .arg(QString(
                       QByteArray(reinterpret_cast<const char*>(mask), 10).toHex(' ').toUpper()))
                   .arg(fromProject)
                   .arg(doubled);
        return 0;
    }
    bool IsPortConnectRcv(int i, int port) override { return Rec(i).rcvPorts.contains(port); }
    bool IsFirberOrPortSender(int i) override { return Rec(i).fibreOrPort; }
    QString GetSenderIPString(int i) override { return Rec(i).ip; }
    QString GetSenderTypeName(int i, bool) override { return Rec(i).typeName; }
    int GetFirstONScIndex() override { return firstOn; }
    bool IsProcessorV() override { return processorV; }
    bool IsOutboardMixed(int i) override { return Rec(i).outboardMixed; }
    QString GetShowSenderName(int i, bool) override {
        return Rec(i).name.isEmpty() ? QString("Sender %1").arg(i + 1) : Rec(i).name;
    }
    bool IsSupportSenderRename(int) override { return true; }
    uint32_t SetDeviceMode(int i, uint8_t mode) override {
        calls << QString("SetDeviceMode(%1,%2)").arg(i).arg(mode);
        return Rec(i).deviceModeResult;
    }
    uint32_t SaveParamToSender(int i) override {
        calls << QString("SaveParamToSender(%1)").arg(i);
        return 0;
    }
    uint32_t DetectAllSender(ICustomProgressbar*, bool) override {
        calls << "DetectAllSender";
        return 0;
    }
};

class CFakeReceiverLogic : public CReceiverLogicStub {
public:
    QStringList calls;
    // Cards detected on each port of the current sender (none by default).
    QMap<int, int> rcvCounts;
    int GetRcvCount(int, int port) override { return rcvCounts.value(port); }
    bool RealConnectionEnable(bool on) override {
        calls << QString("RealConnectionEnable(%1)").arg(on);
        return true;
    }
    void RealConnectionOpen(int sender) override {
        calls << QString("RealConnectionOpen(%1)").arg(sender);
    }
    bool EepromDemarcateRelease(bool direct, int sender, int port) override {
        calls << QString("EepromDemarcateRelease(%1,%2,%3)").arg(direct).arg(sender).arg(port);
        return true;
    }
    bool EepromSortRelease() override {
        calls << "EepromSortRelease";
        return true;
    }
    bool EepromSortEnable(int sender, int port, bool on, QWidget*) override {
        calls << QString("EepromSortEnable(%1,%2,%3)").arg(sender).arg(port).arg(on);
        return true;
    }
};

using CFakeMonitorLogic = ::CRecordingMonitorLogic;
using CRecordingHost = CRecordingPageHost;

}  // namespace layouttest
