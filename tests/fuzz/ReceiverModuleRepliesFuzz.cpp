// Replies about the modules behind the receiving cards: module tables and
// monitor answers read alone, then the state, information-block and monitor
// detections and the module flash read with the input handed out as every
// reply (two cards on port 0 of one S sender).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "HwReceiverModule.h"
#include "ProcessorSInfo.h"
#include "ReceiverInfo.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SetIOFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CReceiverOP::SModuleTableEntry entries[80];
    CReceiverOP::ReadModuleTable(data, uint32_t(size), entries, 80);
    SModuleMonitorItem item;
    CReceiverOP::ReadModuleMonitorAnswer(data, uint32_t(size), item);

    CReceiverOP::s_upgradeSleep = fenxfuzz::NoSleep;
    for (EnPrcSetCnntType cnnt : {enCnntUDPCascade, enCnntSimulate}) {
        SCreateSetInfo create;
        create.prcClass = enSenderS;
        create.cnntType = cnnt;
        CDeviceInfo deviceInfo(create);
        auto* sender = new SSenderCardInfo;
        sender->portCount = 1;
        dynamic_cast<CProcessorSInfo*>(deviceInfo.GetProcessorInfo())->AddSenderSInfo(sender);
        for (int r = 0; r < 2; ++r) {
            auto* card = new SRcvCardInfo;
            card->rcvIndex = r;
            deviceInfo.GetReceiverInfo()->AddRcvInfo(card);
        }
        fenxfuzz::CSameReplyIO io(create, data, size);
        CReceiverOP op(nullptr, &deviceInfo, &io);
        std::unique_ptr<SDetectModuleStateParam> states(new SDetectModuleStateParam);
        op.DoDetectModuleStateInfos(0, 0, *states);
        states->byMode = 2;
        op.DoDetectModuleStateInfos(0, 0, *states);
        states->byMode = 8;
        op.DoDetectModuleStateInfos(0, 0, *states);
        std::unique_ptr<SQuickDetectModuleMonitorParam> monitors(
            new SQuickDetectModuleMonitorParam);
        op.DoQuickDetectModuleMonitorInfos(0, 0, -1, *monitors);
        std::vector<unsigned char> buffer(2500);
        op.ModuleReadFlashToBuffer(0, 0, 0, 0, 0, 0, 0, buffer.data(), int(buffer.size()), 0x0F);
    }
    return 0;
}
