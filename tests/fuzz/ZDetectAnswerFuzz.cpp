// A Z-family detection answer body (the reply without its 4-byte head):
// walked as a block stream into a sender record, as the general and as the
// sender-specific answer, and then asked the queries of the Z information
// and of the discovery decoder.
#include <string>
#include <vector>

#include "ProcessorObjectFactory.h"
#include "ProcessorZInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> answer(data, data + size);
    const unsigned char* p = answer.empty() ? nullptr : answer.data();
    SCreateSetInfo create;
    create.prcClass = enSenderZ;
    CProcessorZInfo info(create);
    auto* record = new SNewSenderCardInfo{};
    CProcessorZInfo::InitFromDetectBack(p, unsigned(size), record);
    record->supportsEncryption = size && (data[0] & 1);
    info.InitNewSenderSpecifyInfo(p, unsigned(size), record);
    info.AddNewSenderInfo(record);
    char text[48];
    int len = int(sizeof text);
    info.GetSenderTypeVersionDesp(0, text, len);
    len = int(sizeof text);
    info.GetSenderTypeVersionDespNoSenderName(0, text, len);
    std::string detailed;
    info.GetSenderTypeVersionDespEx(detailed, 0, true, false);
    for (int port = -1; port <= 90; port += 13) {
        SRect rect;
        info.GetPortAreaByID(0, port, rect);
        info.GetPortArea(0, port);
        info.IsPortConnectRcvsByID(0, port);
        info.IsPortConnectRcvsByIndex(0, port);
    }
    info.GetPortUsePercent(0, 1920, 1080);
    info.GetPortUsePercent(0, 1, 1);
    info.GetRealTimeBright(0);
    info.GetMaxInputRate(0);
    CProcessorDetectBackDecoder decoder;
    uint32_t type = 0;
    bool star = false;
    decoder.DecodeSenderZ(p, unsigned(size), &type, &star);
    return 0;
}
