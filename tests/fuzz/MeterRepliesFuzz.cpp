// Meter replies as the command layer hands them out (a zero-filled
// 1024-byte buffer holding at most 1023 bytes of the reply), through every
// driver's reply reader.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ChromameterCommand.h"
#include "ChromameterWuHanJingCe.h"
#include "Lumavex.h"
#include "LumavexCas40.h"
#include "LuminanceMeter.h"
#include "PhotoResearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char buffer[kMeterReplyBufferSize] = {};
    const size_t copied = std::min(size, static_cast<size_t>(kMeterReplyBufferSize - 1));
    if (copied > 0) std::memcpy(buffer, data, copied);
    const int length = static_cast<int>(size);
    CM_ERROR_ENCODE(buffer);
    CLumavex::ParseDataReply(buffer);
    CLumavex::IsMeasureDone(buffer, length);
    double lumi = 0, x = 0, y = 0;
    CLumavexCas40::ParseMeasureReply(QByteArray(buffer), lumi, x, y);
    CChromameterWuHanJingCe::ParseMeasureReply(QByteArray(buffer), lumi, x, y);
    const QByteArray whole(buffer, kMeterReplyBufferSize);
    CLuminanceMeter::StatusOf(whole);
    CLuminanceMeter::LuminanceOf(whole);
    static CPhotoResearch pr655;
    pr655.DealResultData(buffer, "M1\n");
    return 0;
}
