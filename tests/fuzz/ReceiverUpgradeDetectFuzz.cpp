// Upgrade-state detection replies: the input is the reply of a network card
// (2048-byte records) and of a batched detection through an S sender.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "DeviceSetIO.h"
#include "HwReceiverUpgrade.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

class CReplyIO final : public CDeviceSetIO {
public:
    CReplyIO(SCreateSetInfo& info, const uint8_t* data, size_t size)
        : CDeviceSetIO(info), m_data(data), m_size(size) {}
    uint32_t SendReceiveData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                             unsigned char*, unsigned int, unsigned int, unsigned char* reply,
                             unsigned int& replyLen) override {
        const size_t n = std::min<size_t>(replyLen, m_size);
        if (n) std::memcpy(reply, m_data, n);
        replyLen = unsigned(n);
        return RC_OK;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

void NoSleep(unsigned) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SRcvUpgradeDetectInfo infos[8];
    CReceiverOP::ReadUpgradeDetectRecords(data, uint32_t(size), 0, 0, infos, 8);
    CReceiverOP::s_upgradeSleep = NoSleep;
    for (EnPrcClass cls : {enSenderS, enNetCard}) {
        SCreateSetInfo create;
        create.prcClass = cls;
        CDeviceInfo deviceInfo(create);
        CReplyIO io(create, data, size);
        CReceiverOP op(nullptr, &deviceInfo, &io);
        SQuickDetectRcvUpgradeParam param;
        param.pInfos = infos;
        param.nCount = 8;
        op.QuickDetectRcvUpgrade(0, 0, param);
    }
    return 0;
}
