// Upgrade-state detection replies: the input is the reply of a network card
// (2048-byte records) and of a batched detection through an S sender.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "HwReceiverUpgrade.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SetIOFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SRcvUpgradeDetectInfo infos[8];
    CReceiverOP::ReadUpgradeDetectRecords(data, uint32_t(size), 0, 0, infos, 8);
    CReceiverOP::s_upgradeSleep = fenxfuzz::NoSleep;
    for (EnPrcClass cls : {enSenderS, enNetCard}) {
        SCreateSetInfo create;
        create.prcClass = cls;
        CDeviceInfo deviceInfo(create);
        fenxfuzz::CSameReplyIO io(create, data, size);
        CReceiverOP op(nullptr, &deviceInfo, &io);
        SQuickDetectRcvUpgradeParam param;
        param.pInfos = infos;
        param.nCount = 8;
        op.QuickDetectRcvUpgrade(0, 0, param);
    }
    return 0;
}
