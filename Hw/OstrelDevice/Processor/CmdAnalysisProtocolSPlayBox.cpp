#include "CmdAnalysisProtocolSPlayBox.h"

#include "CmdPackShared.h"
#include "SendCmdReceiveData.h"

CCmdAnalysisProtocolSPlayBox::CCmdAnalysisProtocolSPlayBox(SCreateSetInfo& info)
    : CCmdAnalysisProtocolS(info) {}

bool CCmdAnalysisProtocolSPlayBox::CommandPack(unsigned int op, unsigned char arg,
                                               unsigned int* senders, int count, int port,
                                               unsigned char flag, unsigned short frameCount,
                                               unsigned char* payload, unsigned int payloadLen,
                                               CSendCmdReceiveData* record) {
    uint8_t commandByte = 0;
    const bool raw = GetCommandByte(op, commandByte);
    if (!raw && op != 0x807F)
        return CCmdAnalysisProtocolS::CommandPack(op, arg, senders, count, port, flag, frameCount,
                                                  payload, payloadLen, record);
    if (!record) return false;
    CmdPackShared::ResetRecord(record, enSenderS, op);
    if (!payload && payloadLen) return false;
    if (raw) {
        // A play box takes its simple settings as the caller built them.
        if (op == 0x8032) record->SetHasAnsFrame(true, 1024);
        record->SetSendData(payload, payloadLen);
        return true;
    }
    if (!senders || count != 1) return false;
    bool packed;
    if (m_strPlayBoxType == "orravind") {
        packed = PackReceiverFrame(senders[0], port, payload, payloadLen, record);
    } else {
        packed = PackPortFrame(senders[0], port, payload, payloadLen, record);
        if (packed) record->SetHasAnsFrame(true, 6);
    }
    if (!packed) {
        CmdPackShared::ResetRecord(record, enSenderS, op);
    }
    return packed;
}

bool CCmdAnalysisProtocolSPlayBox::UnpackFrameHeader(CSendCmdReceiveData* record) {
    return CCmdAnalysisProtocolS::UnpackFrameHeader(record);
}
