// Card information blocks: the input is a card's detection reply (its head
// removed), normalised for a receiver index taken from its first byte and
// decoded into a record, which then goes through the store's queries.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "ReceiverInfo.h"
#include "ReceiverOP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int receiver = data[0] & 3;
    // An exact copy, so that reading past the reply is caught.
    const size_t len = size - 1;
    std::unique_ptr<unsigned char[]> reply(new unsigned char[len ? len : 1]);
    if (len) std::memcpy(reply.get(), data + 1, len);
    unsigned char block[CReceiverInfo::kBlockLen];
    CReceiverOP::NormaliseDetectBlock(reply.get(), uint32_t(len), receiver, block);

    CReceiverInfo store;
    for (int k = 0; k < 3; ++k) {
        auto* info = new SRcvCardInfo;
        CReceiverInfo::InitRcvBuf08Ex(block, info);
        info->rcvIndex = k;
        store.AddRcvInfo(info);
        block[160] = uint8_t(block[160] + 2);  // another calibration-length code
    }
    if (len >= size_t(CReceiverInfo::kBlockLen)) {
        std::unique_ptr<unsigned char[]> raw(new unsigned char[CReceiverInfo::kBlockLen]);
        std::memcpy(raw.get(), reply.get(), CReceiverInfo::kBlockLen);
        auto* info = new SRcvCardInfo;
        CReceiverInfo::InitRcvBuf08Ex(raw.get(), info);
        store.AddRcvInfo(info);
    }
    int segments = 0, sub = 0;
    store.IsAllSupportMultiBlendline(0, 0, segments, sub);
    store.IsAllSupportChromaCalibration(0xFFFFFFFFu, -1);
    store.IsSupportFactoryRcvParam(0, 0, -1);
    store.GetSupportCalibrationLen(0, 0, -1, (data[0] & 4) != 0);
    store.GetRcvsBound(0xFFFFFFFFu, -1, -1);
    return 0;
}
