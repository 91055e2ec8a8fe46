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
#include "DeviceSetIO.h"
#include "FiberSROP.h"
#include "FuncCardInfo.h"
#include "FuncCardOP.h"
#include "ProcessorSInfo.h"
#include "ProcessorZInfo.h"
#include "ResultCode.h"

namespace {

class CReplayIO final : public CDeviceSetIO {
public:
    CReplayIO(SCreateSetInfo& info, const uint8_t* data, size_t size)
        : CDeviceSetIO(info), m_data(data), m_size(size) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                             unsigned char*, unsigned int, unsigned int, unsigned char* reply,
                             unsigned int& replyLen) override {
        if (m_at + 2 > m_size) return RC_NO_REPLY;
        size_t n = size_t(m_data[m_at]) | (size_t(m_data[m_at + 1]) << 8);
        m_at += 2;
        n = std::min(n, m_size - m_at);
        const size_t copied = std::min<size_t>(n, replyLen);
        if (copied) std::memcpy(reply, m_data + m_at, copied);
        m_at += n;
        replyLen = unsigned(copied);
        return copied < n ? RC_REPLY_CUT : RC_OK;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

}  // namespace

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
    CReplayIO io(setInfo, data + 3, size - 3);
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
