// An S-family detect reply as the sender returns it (cut or padded with
// zeros to the 512 bytes detection reads), decoded into a sender record and
// asked every query the record answers.
#include <cstring>

#include "ProcessorSInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned char reply[CProcessorSInfo::kDetectBackSize] = {};
    std::memcpy(reply, data, size < sizeof reply ? size : sizeof reply);
    SCreateSetInfo create;
    create.prcClass = enSenderS;
    create.prcType = reply[0x51];
    CProcessorSInfo info(create);
    auto* record = new SSenderCardInfo;
    CProcessorSInfo::InitFromDetectBack(reply, record);
    record->senderID = reply[1];
    info.AddSenderSInfo(record);
    const unsigned id = reply[1];
    char text[32];
    int len = int(sizeof text);
    info.GetSenderTypeVersionDesp(id, text, len);
    len = int(sizeof text);
    info.GetSenderTypeName(id, text, len);
    info.GetPortUsePercent(id, 1 + reply[2] * 16, 1 + reply[3] * 8);
    for (int port = -1; port <= 8; ++port) {
        SRect rect;
        info.GetPortAreaByID(id, port, rect);
        info.GetPortArea(id, port);
    }
    info.GetBrightness(id);
    info.GetColorTempture(id);
    info.GetSenderTypeVersion(id);
    return 0;
}
