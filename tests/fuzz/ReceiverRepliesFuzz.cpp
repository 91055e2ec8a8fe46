// Replies to the receiver operations: byte 0 picks the operation, bytes 1
// and 2 the caller's buffer size (little-endian), byte 3 the first page;
// the rest is a run of replies, each a little-endian 16-bit length and its
// bytes, that a stand-in for the set's IO hands out one per request.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SetIOFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const unsigned capacity = unsigned(data[1]) | (unsigned(data[2]) << 8);
    const uint8_t page = data[3];
    SCreateSetInfo setInfo;
    setInfo.prcClass = enSenderS;
    CDeviceInfo info(setInfo);
    fenxfuzz::CReplayIO io(setInfo, data + 4, size - 4);
    CReceiverOP op(nullptr, &info, &io);
    // The caller's buffer holds exactly what it says, so a write past it is caught.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[capacity ? capacity : 1]);
    uint32_t length = capacity;
    switch (data[0] % 6) {
        case 0: {
            SDetectOneRcvParam one;
            op.DetectOneRcvInfo(0, 0, page & 1, one);
            break;
        }
        case 1: {
            SRcvParamInfo p{buffer.get(), &length};
            op.ReadbackRcvBasicParam(0, 0, 0, p);
            break;
        }
        case 2: {
            SRcvLayoutMappingParam p{buffer.get(), &length};
            op.ReadbackRcvLayoutMapping(0, 0, 0, p);
            break;
        }
        case 3:
            op.ReadFlashToBuffer(0, 0, 0, page, 0xFC, std::min(capacity, 4096u), buffer.get());
            break;
        case 4:
            op.ReadEepromFlashToBuffer(0, 0, 0, 0, capacity, buffer.get());
            break;
        default: {
            const size_t len = size - 4;
            std::unique_ptr<unsigned char[]> reply(new unsigned char[len ? len : 1]);
            if (len) std::memcpy(reply.get(), data + 4, len);
            std::vector<CReceiverOP::SPixelRecord> records(480);
            CReceiverOP::DecodePixelReply(reply.get(), uint32_t(len), records.data(),
                                          int(std::min(capacity, 480u)));
            break;
        }
    }
    return 0;
}
