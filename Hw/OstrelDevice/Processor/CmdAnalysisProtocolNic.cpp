#include "CmdAnalysisProtocolNic.h"

#include <cstring>
#include <vector>

#include "CmdPackShared.h"
#include "SendCmdReceiveData.h"

namespace {

const unsigned char kHead[12] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66,
                                 0x22, 0x22, 0x33, 0x44, 0x55, 0x66};

bool SetFrame(CSendCmdReceiveData* record, const unsigned char* payload, unsigned int len) {
    if (len > CCmdAnalysisProtocolNic::kFrameBufSize - 12 || (!payload && len)) return false;
    std::vector<unsigned char> f(len + 12, 0);
    std::memcpy(f.data(), kHead, 12);
    if (len) std::memcpy(&f[12], payload, len);
    record->SetSendData(f.data(), unsigned(f.size()));
    return true;
}

}  // namespace

CCmdAnalysisProtocolNic::CCmdAnalysisProtocolNic(SCreateSetInfo& info) : CCmdAnalysis(info) {}

bool CCmdAnalysisProtocolNic::CommandPack(unsigned int op, unsigned char, unsigned int*, int count,
                                          int, unsigned char, unsigned short frameCount,
                                          unsigned char* payload, unsigned int payloadLen,
                                          CSendCmdReceiveData* record) {
    if (!record) return false;
    CmdPackShared::ResetRecord(record, enNetCard, op);
    bool packed = false;
    switch (op) {
        case 0x8064:
            // The card takes no receiver layout: the frame is built for one
            // card but the command counts as not packed.
            if (count == 1) SetFrame(record, payload, payloadLen);
            return false;
        case 0x807E:
            packed = SetFrame(record, payload, payloadLen);
            record->SetHasRetData(true);
            break;
        case 0x807F:
            packed = count == 1 && SetFrame(record, payload, payloadLen);
            break;
        case 0x8080:
        case 0x8088:
        case 0x8081:
        case 0x8082:
            packed = SetFrame(record, payload, payloadLen);
            record->SetHasRetData(true);
            if (op == 0x8081 || op == 0x8082) record->AddCheckData(SCheckData{12, 0x08});
            record->AddNeedFrameCountLength(frameCount, op == 0x8082 ? 2048 : 1024);
            break;
        default:
            if (!CmdPackShared::IsReceiverReadOp(op)) return false;
            packed = SetFrame(record, payload, payloadLen);
            record->SetHasRetData(true);
            record->AddCheckData(SCheckData{12, static_cast<uint8_t>(op)});
            break;
    }
    if (!packed) {
        CmdPackShared::ResetRecord(record, enNetCard, op);
    }
    return packed;
}

bool CCmdAnalysisProtocolNic::UnpackFrameHeader(CSendCmdReceiveData* record) {
    return CmdPackShared::UnpackFrameHeader(record);
}
