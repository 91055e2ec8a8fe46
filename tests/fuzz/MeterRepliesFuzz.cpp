// Meter replies as the command layer hands them out (a zero-filled
// 1024-byte buffer holding at most 1023 bytes of the reply), through every
// driver's reply reader.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ChromameterCommand.h"
#include "Lumavex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char buffer[kMeterReplyBufferSize] = {};
    const size_t copied = std::min(size, static_cast<size_t>(kMeterReplyBufferSize - 1));
    if (copied > 0) std::memcpy(buffer, data, copied);
    const int length = static_cast<int>(size);
    CM_ERROR_ENCODE(buffer);
    CLumavex::ParseDataReply(buffer);
    CLumavex::IsMeasureDone(buffer, length);
    return 0;
}
