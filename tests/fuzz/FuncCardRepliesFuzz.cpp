// Replies to the function-card and fibre-converter operations: byte 0
// picks the operation, byte 1 the processor class, byte 2 a card index,
// group or image length; the rest is a run of replies, each a little-endian
// 16-bit length and its bytes, handed out one per request.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "FiberSROP.h"
#include "FuncCardInfo.h"
#include "FuncCardOP.h"
#include "ProcessorSInfo.h"
#include "ProcessorZInfo.h"
#include "ResultCode.h"
#include "SetIOFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static const EnPrcClass kClasses[] = {enSenderS, enSenderZ, enProcessorV, enNetCard,
                                          EnPrcClass(0)};
    SCreateSetInfo setInfo;
    setInfo.prcClass = kClasses[data[1] % 5];
    const uint8_t arg = data[2];
    CDeviceInfo info(setInfo);
    if (auto* s = dynamic_cast<CProcessorSInfo*>(info.GetProcessorInfo())) {
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->portCount = 1;
        s->AddSenderSInfo(r);
    } else if (auto* z = dynamic_cast<CProcessorZInfo*>(info.GetProcessorInfo())) {
        auto* r = new SNewSenderCardInfo{};
        r->portCount = 1;
        r->portFlags[0] = 1;
        z->AddSenderZInfo(r);
    }
    if (auto* store = dynamic_cast<CFuncCardInfo*>(info.GetFuncCardInfo())) {
        auto* r = new SNewFuncCardInfo{};
        store->AddFunCardInfo(r);
    }
    fenxfuzz::CReplayIO io(setInfo, data + 3, size - 3);
    CFuncCardOP cards(nullptr, &info, &io);
    switch (data[0] % 5) {
        case 0:
            cards.DetectPortFuncCardInfo(0, 0);
            break;
        case 1:
            cards.DetectOneFuncTimingInfo(0, 0, 0, arg % 4);
            break;
        case 2:
            cards.DetectOneFuncNameInfo(0, 0, 0);
            break;
        case 3: {
            // An image exactly as long as it says, so a read past it is caught.
            std::vector<unsigned char> image(size_t(arg) * 3 + 1, 0x5A);
            SFuncCardUpgrade u;
            u.pData = image.data();
            u.length = int32_t(image.size());
            cards.VerifyFunFpga(0, 0, 0, u);
            break;
        }
        default: {
            CFiberSROP fibres(nullptr, &info, &io);
            SFiberSRDetectInfo result;
            SDetectFiberSRParam p;
            p.pInfo = &result;
            fibres.DetectPortFiberSR(0, 0, p);
            break;
        }
    }
    return 0;
}
