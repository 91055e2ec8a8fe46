#pragma once
// Recording fakes of the logic interfaces for the layout page: each project
// sender has a record of what the sender logic answers for it.
#include <QMap>
#include <QSet>
#include <QStringList>

#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "LogicStubs.h"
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
};

class CFakeSenderLogic : public CSenderLogicStub {
public:
    bool familyS = false;
    bool familyZ = true;
    QMap<int, SFakeSender> senders;
    QStringList calls;

    SFakeSender& At(int i) { return senders[i]; }
    const SFakeSender Rec(int i) const { return senders.value(i); }

    bool IsSenderS() override { return familyS; }
    bool IsSenderZ() override { return familyZ; }
    bool IsSenderOnline(int i) override { return Rec(i).online; }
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

class CFakeMonitorLogic : public IMonitorLogic {
public:
    bool monitoring = false;
    int refreshes = 0;
    bool MonitorStart() override { return false; }
    bool MonitorStop() override { return false; }
    bool MonitorPause() override { return false; }
    bool MonitorRestore() override { return false; }
    bool MonitorRefresh() override {
        ++refreshes;
        return true;
    }
    void UpdateDetectData(bool) override {}
    void BindRefresh(IMonitorRefreshWnd*) override {}
    bool IsMonitoring() override { return monitoring; }
    void UpdateInterfaceData(CMonitorInterfaceData&) override {}
    void ResetInterfaceData() override {}
    bool IsDataUpdating() override { return false; }
};

// The host as a page sees it, recording the refreshes it is asked for.
class CRecordingHost : public IQuarvelindLabel {
public:
    struct SRefresh {
        uint32_t mask;
        bool partial, relayed, layout;
    };
    QList<SRefresh> refreshes;
    QWidget* parent = nullptr;
    QList<uint32_t> Masks() const {
        QList<uint32_t> m;
        for (const SRefresh& r : refreshes) m << r.mask;
        return m;
    }
    void ShowCurrentInterface() override {}
    bool DoSwitchInterface() override { return false; }
    bool SwitchInterfaceType(EInterfaceDlg) override { return false; }
    bool RefreshWindow(uint32_t mask, bool partial, bool relayed, bool layout) override {
        refreshes << SRefresh{mask, partial, relayed, layout};
        return true;
    }
    QWidget* GetParentWnd() override { return parent; }
    bool OnSetCursor(bool) override { return false; }
    bool ProjectNew() override { return false; }
    bool DemoProjectNew() override { return false; }
    bool ProjectOpen(const QString&, bool, bool, int) override { return false; }
    bool ProjectSave(const QString&) override { return false; }
    bool ProjectSaveAs() override { return false; }
    bool ProjectClose(bool) override { return false; }
    bool ProjectLoadFromCard(int) override { return false; }
    bool ProjectSaveToCard(bool*, QWidget*) override { return false; }
    bool ImportProcessorParam(const QUuid&, int) override { return false; }
    bool ExportProcessorParam(const QUuid&, int) override { return false; }
    bool DoImportLXY(QMenu*, CLxy*) override { return false; }
    bool DoImportColorSpace(QMenu*, CColorSpace*) override { return false; }
    void DoImportCoef(QMenu*, float*) override {}
    bool DoExportLXY(QWidget*, CLxy*, QString, bool, bool) override { return false; }
};

}  // namespace layouttest
