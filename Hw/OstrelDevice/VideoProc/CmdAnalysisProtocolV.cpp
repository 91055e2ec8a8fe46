#include "CmdAnalysisProtocolV.h"

#include <cstring>
#include <vector>

#include "CmdPackShared.h"
#include "DeviceRecord.h"
#include "SendCmdReceiveData.h"

namespace {

// Kinds of the ops 0x8098 to 0x80C0, in op order.
const uint8_t kDetectKinds[41] = {
    0x61, 0x62, 0x63, 0x64, 0x60, 0x66, 0x60, 0xF0, 0x60, 0x60,  // 0x8098 - 0x80A1
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x60, 0x4A, 0x30,  // 0x80A2 - 0x80AB
    0x31, 0x32, 0x37, 0x38, 0x39, 0x3B, 0x3C, 0x3A, 0x60, 0x3D,  // 0x80AC - 0x80B5
    0x3E, 0x3F, 0x46, 0x49, 0x47, 0x48, 0x91, 0x90, 0xA0, 0xA1,  // 0x80B6 - 0x80BF
    0xA2,                                                        // 0x80C0
};

constexpr unsigned int kOpFixedFirst = 0x8097;
constexpr unsigned int kOpFixedLast = 0x80C0;

void PutLE16(unsigned char* p, unsigned int v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

bool IsAll(unsigned int id) {
    return id == 0xFFFFFFFFu || id == 0xFFFFu;
}

// Ops in the fixed-detect range that the processor takes as settings.
bool IsGenericInDetectRange(unsigned int op) {
    return op == 0x809C || op == 0x809E || op == 0x80A0 || op == 0x80A1 || op == 0x80A9;
}

bool IsFixedDetect(unsigned int op) {
    return op >= kOpFixedFirst && op <= kOpFixedLast && !IsGenericInDetectRange(op);
}

// Receiving-card reads whose answer comes with a 9-byte head.
bool IsNineByteHeadRead(unsigned int op) {
    return op == 0xFF08 || op == 0xFF09 || op == 0xFF59;
}

struct SHead {
    unsigned int word;
    unsigned char sub;
    unsigned char flag;
    unsigned int replyWord;
    bool bitmap;
};

// The 16-byte header (and the bitmap when asked) followed by the payload;
// false when it does not fit the frame buffer.
bool BuildHeaded(const SHead& h, const unsigned int* pID, int count, const unsigned char* payload,
                 unsigned int len, CSendCmdReceiveData* record) {
    const unsigned int head =
        CCmdAnalysisProtocolV::kHeadSize + (h.bitmap ? CCmdAnalysisProtocolV::kBitmapSize : 0);
    if (len > CCmdAnalysisProtocolV::kFrameBufSize - head) return false;
    unsigned char f[CCmdAnalysisProtocolV::kFrameBufSize] = {};
    PutLE16(&f[0], h.word);
    f[2] = h.sub;
    PutLE16(&f[3], head + len);
    PutLE16(&f[7], pID[0]);
    f[9] = h.flag;
    PutLE16(&f[14], h.replyWord);
    if (h.bitmap) {
        // The bitmap's own refusal (no IDs) cannot happen here: the caller
        // checked the list.
        CCmdAnalysis::GetSenderIndexBuf(const_cast<unsigned int*>(pID), count, &f[16], nullptr);
    }
    if (len) std::memcpy(&f[head], payload, len);
    record->SetSendData(f, head + len);
    return true;
}

// Drops the first n bytes of every received block (a multi-frame read
// brings one frame head per block); a block shorter than that keeps nothing.
void StripEveryBlock(CSendCmdReceiveData* record, unsigned int n) {
    std::vector<std::vector<unsigned char>> blocks;
    for (int i = 0; i < record->GetReceiveFrameCount(); ++i) {
        const unsigned char* b = record->GetReceiveData(i);
        const unsigned int len = record->GetReceiveDataLen(i);
        blocks.emplace_back();
        if (b && len > n) blocks.back().assign(b + n, b + len);
    }
    while (record->GetReceiveFrameCount() > 0) record->DeleteReceiveData(0);
    for (const auto& b : blocks) record->AddReceiveData(b.data(), unsigned(b.size()));
}

}  // namespace

CCmdAnalysisProtocolV::CCmdAnalysisProtocolV(SCreateSetInfo& info) : CCmdAnalysis(info) {}

uint8_t CCmdAnalysisProtocolV::DetectKindOfOp(unsigned int op) {
    if (op < 0x8098 || op > kOpFixedLast) return 0x60;
    return kDetectKinds[op - 0x8098];
}

bool CCmdAnalysisProtocolV::CommandPack(unsigned int op, unsigned char arg, unsigned int* pID,
                                        int count, int port, unsigned char flag,
                                        unsigned short frameCount, unsigned char* payload,
                                        unsigned int payloadLen, CSendCmdReceiveData* record) {
    if (!record) return false;
    CmdPackShared::ResetRecord(record, enProcessorV, op);
    if (Pack(op, arg, pID, count, port, flag, frameCount, payload, payloadLen, record)) return true;
    // A refused call leaves no frame behind.
    CmdPackShared::ResetRecord(record, enProcessorV, op);
    return false;
}

bool CCmdAnalysisProtocolV::Pack(unsigned int op, unsigned char arg, const unsigned int* pID,
                                 int count, int port, unsigned char flag, unsigned short frameCount,
                                 const unsigned char* payload, unsigned int len,
                                 CSendCmdReceiveData* record) {
    if (!pID || count < 1) return false;
    if (!payload && len) return false;
    const bool bitmap = (flag & 1) != 0;

    if (op == 0x807E || op == 0x807F || op == 0x8080 || CmdPackShared::IsReceiverReadOp(op))
        return PackReceiverFrame(op, pID, count, port, frameCount, payload, len, record);

    if (op == kOpDetect || op == kOpWebInfo) {
        if (!BuildHeaded({0x0001, arg, flag, 0x0001, bitmap}, pID, count, payload, len, record))
            return false;
        record->SetHasRetData(true);
        if (op == kOpDetect) record->SetUnpackType(2);
        return true;
    }
    if (IsFixedDetect(op)) {
        if (len > kFixedDetectPayload) return false;
        unsigned char f[kFixedDetectSize] = {};
        PutLE16(&f[0], 0x0001);
        PutLE16(&f[3], kFixedDetectSize);
        PutLE16(&f[7], pID[0]);
        PutLE16(&f[14], 0x0001);
        f[kHeadSize + 6] = DetectKindOfOp(op);
        if (len) std::memcpy(&f[kHeadSize + 18], payload, len);
        record->SetSendData(f, sizeof f);
        record->SetHasRetData(true);
        record->SetUnpackType(2);
        return true;
    }
    if (op == kOpWebSet)
        return BuildHeaded({0x004D, arg, flag, 0, bitmap}, pID, count, payload, len, record);
    if (op == 0x8058) {
        if (!BuildHeaded({0x0006, 0, flag, 0x0001, false}, pID, count, payload, len, record))
            return false;
        record->SetHasRetData(true);
        record->SetUnpackType(2);
        record->AddCheckData(SCheckData{0, 0x07});
        return true;
    }
    if (op == 0x8088) {
        if (!BuildHeaded({0x8088, 0, flag, frameCount, false}, pID, count, payload, len, record))
            return false;
        record->SetHasRetData(true);
        record->SetUnpackType(2);
        record->AddNeedFrameCountLength(frameCount, 1024);
        return true;
    }
    if (op == 0x0001 || op == 0x8002) {
        if (!BuildHeaded({op, 0, 0, 0x0001, false}, pID, count, payload, len, record)) return false;
        record->SetHasRetData(true);
        record->SetUnpackType(2);
        return true;
    }
    if (op == 0x8056 || op == 0x8057)
        return BuildHeaded({0x0006, arg, flag, 0, false}, pID, count, payload, len, record);

    // Every setting: the op is the command word.
    if (!BuildHeaded({op & 0xFFFFu, arg, flag, 0, bitmap}, pID, count, payload, len, record))
        return false;
    record->SetUnpackType(2);
    return true;
}

bool CCmdAnalysisProtocolV::PackReceiverFrame(unsigned int op, const unsigned int* pID, int count,
                                              int port, unsigned short frameCount,
                                              const unsigned char* payload, unsigned int len,
                                              CSendCmdReceiveData* record) {
    // A receiver packet goes to one processor and no further.
    if (count != 1) return false;
    if (op != 0x807F && IsAll(pID[0])) return false;
    const bool tail = op != 0x807F;
    const unsigned int total = kCdHeadSize + len + (tail ? 4 : 0);
    // The length field is 16 bits wide.
    if (len > 0xFFFFu || total > 0xFFFFu) return false;
    std::vector<unsigned char> f(total, 0);
    PutLE16(&f[0], 0x00CD);
    PutLE16(&f[3], total);
    PutLE16(&f[7], pID[0]);
    unsigned int replyWord = 0;
    if (op == 0x8080) replyWord = frameCount;
    if (CmdPackShared::IsReceiverReadOp(op)) replyWord = 1;
    PutLE16(&f[14], replyWord);
    PutLE16(&f[16], port == 0xFF ? 0xFFFFu : unsigned(port));
    const bool bare = op == 0x807F || op == 0x8080;
    const unsigned int lengthWord = bare ? len : len + 4;
    if (lengthWord > 0xFFFFu) return false;
    PutLE16(&f[20], lengthWord);
    if (len) std::memcpy(&f[kCdHeadSize], payload, len);
    record->SetSendData(f.data(), total);
    if (op == 0x807F) return true;
    record->SetHasRetData(true);
    record->AddCheckData(SCheckData{0, 0xEE});
    if (op == 0x8080) record->AddNeedFrameCountLength(frameCount, 1024);
    if (CmdPackShared::IsReceiverReadOp(op)) {
        record->AddCheckData(SCheckData{21, static_cast<uint8_t>(op & 0xFF)});
        if (IsNineByteHeadRead(op)) record->SetUnpackType(3);
    }
    return true;
}

bool CCmdAnalysisProtocolV::UnpackFrameHeader(CSendCmdReceiveData* record) {
    if (!record) return false;
    const EnUnpackType type = record->GetUnpackType();
    if (type == 3) {
        StripEveryBlock(record, 9);
        return true;
    }
    if (type != 2 || record->GetReceiveFrameCount() < 1) return true;
    const unsigned char* b = record->GetReceiveData(0);
    const unsigned int n = record->GetReceiveDataLen(0);
    if (!b || n < 2) return true;
    const unsigned int word = unsigned(b[0]) | (unsigned(b[1]) << 8);
    bool strip = word == 0x0007;
    if (word == 0x00F1 && n >= 5) {
        const unsigned int stated = unsigned(b[3]) | (unsigned(b[4]) << 8);
        strip = stated == record->GetAllReceiveDataLen();
    }
    if (strip) StripEveryBlock(record, 8);
    return true;
}
