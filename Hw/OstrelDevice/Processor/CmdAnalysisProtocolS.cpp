#include "CmdAnalysisProtocolS.h"

#include <cstring>
#include <vector>

#include "CmdPackShared.h"
#include "SendCmdReceiveData.h"

namespace {

const CmdPackShared::SCommandByte kCommandBytes[] = {
    {0x800A, 0x80}, {0x800F, 0x82}, {0x8010, 0x81}, {0x8022, 0x1C}, {0x8032, 0xFA},
    {0x8036, 0x13}, {0x803C, 0x14}, {0x8045, 0x18}, {0x8046, 0x0A}, {0x8047, 0x22},
    {0x804B, 0x1B}, {0x804C, 0x21}, {0x804D, 0x83}, {0x8051, 0x15}, {0x805D, 0xFC},
    {0x8062, 0x09}, {0x8063, 0x1A}, {0x8065, 0x16}, {0x8066, 0x20}, {0x8069, 0x0F},
};

void PutBE16(unsigned char* p, unsigned int v) {
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

void AddCheck(CSendCmdReceiveData* record, uint8_t offset, uint8_t value) {
    record->AddCheckData(SCheckData{offset, value});
}

}  // namespace

CCmdAnalysisProtocolS::CCmdAnalysisProtocolS(SCreateSetInfo& info) : CCmdAnalysis(info) {}

bool CCmdAnalysisProtocolS::GetCommandByte(unsigned int op, uint8_t& commandByte) {
    return CmdPackShared::LookUpCommandByte(kCommandBytes, op, commandByte);
}

bool CCmdAnalysisProtocolS::IsBroadcastList(const unsigned int* senders, int count) {
    return senders && count >= 1 && (senders[0] == 0xFFFFFFFFu || senders[0] == 0xFFFFu);
}

bool CCmdAnalysisProtocolS::IsOneRealSender(const unsigned int* senders, int count) {
    return senders && count == 1 && !IsBroadcastList(senders, count);
}

bool CCmdAnalysisProtocolS::IsReceiverRead(unsigned int op) {
    return CmdPackShared::IsReceiverReadOp(op);
}

bool CCmdAnalysisProtocolS::PackCommandByte(uint8_t commandByte, const unsigned int* senders,
                                            int count, const unsigned char* payload,
                                            unsigned int len, CSendCmdReceiveData* record) {
    if (!senders || count < 1 || len > kFrameBufSize - 42) return false;
    std::vector<unsigned char> frame(len + 42, 0);
    frame[0] = 0x98;
    frame[1] = count == 1 ? static_cast<unsigned char>(senders[0]) : 0xFF;
    PutBE16(&frame[2], len + 42);
    frame[4] = commandByte;
    unsigned short slots = 0;
    GetSenderIndexBuf(const_cast<unsigned int*>(senders), count, &frame[9], &slots);
    frame[8] = static_cast<unsigned char>(slots);
    if (len) std::memcpy(&frame[41], payload, len);
    frame[41 + len] = CalCheck(frame.data(), int(41 + len));
    record->SetSendData(frame.data(), unsigned(frame.size()));
    return true;
}

bool CCmdAnalysisProtocolS::PackDetect(const unsigned int* senders, int count,
                                       CSendCmdReceiveData* record) {
    if (!IsOneRealSender(senders, count)) return false;
    unsigned char frame[262] = {};
    frame[0] = 0xAA;
    frame[1] = 0x44;
    frame[2] = static_cast<unsigned char>(senders[0] << 4);
    record->SetSendData(frame, sizeof frame);
    record->SetHasRetData(true);
    AddCheck(record, 0, 0xAA);
    return true;
}

bool CCmdAnalysisProtocolS::PackPortFrame(unsigned int sender, int port,
                                          const unsigned char* payload, unsigned int len,
                                          CSendCmdReceiveData* record) {
    if (len > kFrameBufSize - 8) return false;
    std::vector<unsigned char> frame(len + 8, 0);
    frame[0] = 0xCC;
    frame[1] = static_cast<unsigned char>((sender << 4) | (unsigned(port) & 0x0F));
    PutBE16(&frame[2], len + 8);
    if (len) std::memcpy(&frame[4], payload, len);
    record->SetSendData(frame.data(), unsigned(frame.size()));
    return true;
}

bool CCmdAnalysisProtocolS::PackReceiverFrame(unsigned int sender, int port,
                                              const unsigned char* payload, unsigned int len,
                                              CSendCmdReceiveData* record) {
    if (len > kFrameBufSize - 9) return false;
    std::vector<unsigned char> frame(len + 9, 0);
    frame[0] = 0xCD;
    frame[1] = static_cast<unsigned char>(sender);
    frame[2] = static_cast<unsigned char>(port);
    PutBE16(&frame[3], len + 9);
    if (len) std::memcpy(&frame[5], payload, len);
    record->SetSendData(frame.data(), unsigned(frame.size()));
    return true;
}

bool CCmdAnalysisProtocolS::PackReceiverRead(unsigned int op, const unsigned int* senders,
                                             int count, int port, unsigned short frameCount,
                                             const unsigned char* payload, unsigned int len,
                                             CSendCmdReceiveData* record) {
    if (!IsOneRealSender(senders, count)) return false;
    if (!PackReceiverFrame(senders[0], port, payload, len, record)) return false;
    record->SetHasRetData(true);
    AddCheck(record, 0, 0xEE);
    if (op == 0x8080) {
        record->AddNeedFrameCountLength(frameCount, 1024);
    } else {
        AddCheck(record, 16, static_cast<uint8_t>(op));
        if (op == 0xFF08 || op == 0xFF09 || op == 0xFF59) record->SetUnpackType(1);
    }
    return true;
}

bool CCmdAnalysisProtocolS::PackRaw(unsigned int op, const unsigned int* senders, int count,
                                    unsigned short frameCount, const unsigned char* payload,
                                    unsigned int len, CSendCmdReceiveData* record) {
    const bool broadcast = IsBroadcastList(senders, count);
    switch (op) {
        case 0x8002:
            // Passes through the frame buffer like the built frames.
            if (len > kFrameBufSize) return false;
            record->SetHasRetData(true);
            AddCheck(record, 0, 0xAA);
            break;
        case 0x8005:
        case 0x8024:
        case 0x8027:
        case 0x8035:
        case 0x804F:
        case 0x8067:
        case 0x8068:
            record->SetHasRetData(!broadcast);
            break;
        case 0x8023:
        case 0x8025:
        case 0x8093:
            break;
        case 0x800E:
            record->SetHasRetData(true);
            break;
        case 0x8092:
            if (!IsOneRealSender(senders, count)) return false;
            record->SetHasRetData(true);
            break;
        case 0x808F:
        case 0x8090:
        case 0x8091:
            if (!broadcast) {
                record->SetHasRetData(true);
                AddCheck(record, 0, 0xAA);
            }
            break;
        case 0x8089:
        case 0x808A:
        case 0x808B:
        case 0x808C:
            record->SetHasAnsFrame(true, 1024);
            break;
        case 0x8088:
            record->SetHasRetData(true);
            record->SetHasAnsFrame(true, 1024);
            record->AddNeedFrameCountLength(frameCount, 1024);
            break;
        case 0x8006:
        case 0x8007:
        case 0x800B:
        case 0x800D:
        case 0x8040:
        case 0x8064:
        case 0x808D:
        case 0x808E:
            break;
        default:
            return false;
    }
    record->SetSendData(payload, len);
    return true;
}

bool CCmdAnalysisProtocolS::CommandPack(unsigned int op, unsigned char, unsigned int* senders,
                                        int count, int port, unsigned char,
                                        unsigned short frameCount, unsigned char* payload,
                                        unsigned int payloadLen, CSendCmdReceiveData* record) {
    if (!record) return false;
    CmdPackShared::ResetRecord(record, enSenderS, op);
    if (!payload && payloadLen) return false;

    bool packed = false;
    uint8_t commandByte = 0;
    if (GetCommandByte(op, commandByte)) {
        packed = PackCommandByte(commandByte, senders, count, payload, payloadLen, record);
    } else if (op == 0x8000) {
        packed = PackDetect(senders, count, record);
    } else if (op == 0x807E) {
        if (IsOneRealSender(senders, count) &&
            PackPortFrame(senders[0], port, payload, payloadLen, record)) {
            record->SetHasRetData(true);
            record->SetHasAnsFrame(true, 6);
            AddCheck(record, 0, 0xEE);
            packed = true;
        }
    } else if (op == 0x807F) {
        packed = senders && count == 1 &&
                 PackReceiverFrame(senders[0], port, payload, payloadLen, record);
    } else if (op == 0x8080 || IsReceiverRead(op)) {
        packed =
            PackReceiverRead(op, senders, count, port, frameCount, payload, payloadLen, record);
    } else {
        packed = PackRaw(op, senders, count, frameCount, payload, payloadLen, record);
    }
    if (!packed) {
        // Nothing half-built stays behind for the link.
        CmdPackShared::ResetRecord(record, enSenderS, op);
    }
    return packed;
}

bool CCmdAnalysisProtocolS::UnpackFrameHeader(CSendCmdReceiveData* record) {
    return CmdPackShared::UnpackFrameHeader(record);
}
