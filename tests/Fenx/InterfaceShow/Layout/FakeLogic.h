#pragma once
// Recording fakes of the logic interfaces for the layout page: each project
// sender has a record of what the sender logic answers for it.
#include <QMap>
#include <QSet>
#include <QStringList>

#include "LogicStubs.h"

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
    bool fixedBackup = false;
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
    bool IsSupportFixedBackUp(int type, int) override {
        for (const SFakeSender& s : senders) {
            if (s.type == uint32_t(type) && s.fixedBackup) return true;
        }
        return false;
    }
    bool IsPortExistBackupSign(int i, int port) override {
        return Rec(i).backupSign.contains(port);
    }
};

class CFakeReceiverLogic : public CReceiverLogicStub {
public:
    QStringList calls;
};

}  // namespace layouttest
