#include "CmdAnalysisProtocolZ.h"

#include <zlib.h>

#include <cstring>
#include <vector>

#include "CmdPackShared.h"
#include "DeviceRecord.h"
#include "SendCmdReceiveData.h"

namespace {

const CmdPackShared::SCommandByte kCommandBytes[] = {
    {0x8004, 0x6E}, {0x8005, 0x29}, {0x8006, 0x12}, {0x8007, 0x11}, {0x8008, 0x2C}, {0x8009, 0x2D},
    {0x800A, 0x21}, {0x800C, 0x72}, {0x8010, 0x22}, {0x8011, 0x9C}, {0x8012, 0x24}, {0x8013, 0x25},
    {0x8014, 0x26}, {0x8015, 0x27}, {0x8016, 0x33}, {0x8017, 0xB1}, {0x8018, 0x34}, {0x8019, 0x36},
    {0x801A, 0x37}, {0x801B, 0x35}, {0x801C, 0x3F}, {0x801D, 0x68}, {0x801E, 0x92}, {0x801F, 0x91},
    {0x8020, 0x66}, {0x8021, 0x67}, {0x8022, 0x69}, {0x8023, 0x6A}, {0x8024, 0x60}, {0x8025, 0x61},
    {0x8026, 0x6F}, {0x8027, 0x32}, {0x8028, 0x90}, {0x8029, 0x1C}, {0x802A, 0x93}, {0x802B, 0x94},
    {0x802C, 0x1D}, {0x802D, 0x1F}, {0x802E, 0x20}, {0x802F, 0x1E}, {0x8030, 0x23}, {0x8031, 0x95},
    {0x8032, 0x10}, {0x8033, 0x64}, {0x8034, 0x1A}, {0x8035, 0x2F}, {0x8036, 0x16}, {0x8037, 0x59},
    {0x8038, 0x58}, {0x8039, 0x5B}, {0x803A, 0x5E}, {0x803B, 0x5F}, {0x803C, 0x19}, {0x803D, 0x48},
    {0x803E, 0x28}, {0x803F, 0x8D}, {0x8040, 0x14}, {0x8041, 0x38}, {0x8042, 0x3D}, {0x8043, 0x3E},
    {0x8044, 0x40}, {0x8045, 0x15}, {0x8046, 0x13}, {0x8047, 0x62}, {0x8048, 0x80}, {0x8049, 0x81},
    {0x804A, 0x18}, {0x804B, 0x65}, {0x804C, 0x50}, {0x804D, 0x70}, {0x804E, 0x76}, {0x804F, 0x82},
    {0x8050, 0x83}, {0x8051, 0x2A}, {0x8052, 0x2B}, {0x8053, 0xBB}, {0x8054, 0xBA}, {0x8055, 0x87},
    {0x805A, 0x73}, {0x805B, 0x74}, {0x805C, 0x75}, {0x805D, 0x2E}, {0x805E, 0x17}, {0x805F, 0x84},
    {0x8061, 0x8B}, {0x806A, 0x97}, {0x806B, 0x98}, {0x806C, 0x9A}, {0x806D, 0x9B}, {0x806E, 0x96},
    {0x806F, 0x79}, {0x8070, 0xC0}, {0x8071, 0xC1}, {0x8072, 0xC2}, {0x8073, 0xC3}, {0x8074, 0xC4},
    {0x8075, 0xC5}, {0x8076, 0xC6}, {0x8077, 0xC7}, {0x8078, 0x8E}, {0x8079, 0xA2}, {0x807A, 0xA5},
    {0x807B, 0xA6}, {0x807C, 0xA8}, {0x807D, 0xDB}, {0x8086, 0xDD}, {0x8087, 0xAE}, {0x8095, 0xE3},
};

// What a caller must give for a special code.
enum EnNeed : unsigned { kNeedNone = 0, kNeedReal = 1, kNeedOne = 2 };

void PutLE16(unsigned char* p, unsigned int v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

bool IsAll(unsigned int id) {
    return id == 0xFFFFFFFFu || id == 0xFFFFu;
}

// The Z family also reads the cards' 0xFFD4 block.
bool IsCardRead(unsigned int op) {
    return op == 0xFFD4 || CmdPackShared::IsReceiverReadOp(op);
}

// Header shared by the three frame shapes.
void PutHeader(unsigned char* f, uint8_t command, uint8_t second, unsigned int length,
               unsigned int sender, uint8_t byte6, uint8_t flag, unsigned int replyFrames) {
    f[0] = command;
    f[1] = second;
    PutLE16(&f[2], length);
    PutLE16(&f[4], IsAll(sender) ? 0xFFFFu : (sender & 0xFFFFu));
    f[6] = byte6;
    f[7] = flag;
    PutLE16(&f[14], replyFrames);
}

}  // namespace

CCmdAnalysisProtocolZ::CCmdAnalysisProtocolZ(SCreateSetInfo& info) : CCmdAnalysis(info) {}

bool CCmdAnalysisProtocolZ::GetCommandByte(unsigned int op, uint8_t& commandByte) {
    return CmdPackShared::LookUpCommandByte(kCommandBytes, op, commandByte);
}

void CCmdAnalysisProtocolZ::Stamp(unsigned int op, CSendCmdReceiveData* record) {
    record->SetToDefault();
    record->SetPrcClass(enSenderZ);
    record->SetPrcSubClass(EnPrcSubClass(m_nSubClass));
    record->SetPrcType(static_cast<uint8_t>(m_nPrcType));
    record->SetOpType(op);
}

bool CCmdAnalysisProtocolZ::CommandPack(unsigned int op, unsigned char arg, unsigned int* senders,
                                        int count, int port, unsigned char flag,
                                        unsigned short frameCount, unsigned char* payload,
                                        unsigned int payloadLen, CSendCmdReceiveData* record) {
    if (!record) return false;
    Stamp(op, record);
    if (Pack(op, arg, senders, count, port, flag, frameCount, payload, payloadLen, record))
        return true;
    Stamp(op, record);  // a refused call leaves no frame behind
    return false;
}

bool CCmdAnalysisProtocolZ::Pack(unsigned int op, unsigned char arg, unsigned int* senders,
                                 int count, int port, unsigned char flag, unsigned short frameCount,
                                 const unsigned char* payload, unsigned int len,
                                 CSendCmdReceiveData* record) {
    if (!senders || count < 1) return false;
    if (!payload && len) return false;
    const unsigned int first = senders[0];
    auto meets = [&](unsigned need) {
        if ((need & kNeedReal) && IsAll(first)) return false;
        if ((need & kNeedOne) && count != 1) return false;
        return true;
    };
    auto check = [record](uint8_t offset, uint8_t value) {
        record->AddCheckData(SCheckData{offset, value});
    };

    uint8_t command = 0;
    const bool table = GetCommandByte(op, command);
    if (table || op == 0x8000 || op == 0x8060) {
        // Sender command frame.
        unsigned int replyFrames = 0;
        if (op == 0x8000 || op == 0x8060) {
            if (!meets(kNeedReal)) return false;
            command = op == 0x8000 ? 0x01 : 0x85;
            replyFrames = 1;
        }
        const bool withBitmap = flag & 1;
        const unsigned int head = withBitmap ? 48 : 16;
        if (len > kFrameBufSize - head) return false;
        std::vector<unsigned char> f(head + len, 0);
        PutHeader(f.data(), command, arg, head + len, first, 0, flag, replyFrames);
        if (withBitmap) GetSenderIndexBuf(senders, count, &f[16], nullptr);
        if (len) std::memcpy(&f[head], payload, len);
        record->SetSendData(f.data(), unsigned(f.size()));
        if (op == 0x8000) {
            record->SetHasRetData(true);
            record->SetUnpackType(1);
            check(0, 0xF1);
        } else if (op == 0x8060) {
            record->SetHasRetData(true);
            check(0, 0x86);
        }
        return true;
    }

    if (op == 0x8003) {
        if (!meets(kNeedReal | kNeedOne) || len > 46) return false;
        unsigned char f[62] = {};
        PutHeader(f, 0x01, 0, 62, first, 0, flag, 1);
        if (len) std::memcpy(&f[16], payload, len);
        record->SetSendData(f, sizeof f);
        record->SetHasRetData(true);
        record->SetUnpackType(1);
        check(0, 0xF1);
        return true;
    }

    // Port frames.
    unsigned need = kNeedOne;
    unsigned int replyFrames = 0;
    bool cd = false;
    bool crc = false;
    switch (op) {
        case 0x807E:
            need = kNeedReal | kNeedOne;
            cd = true;
            command = 0xCD;
            record->SetHasRetData(true);
            // A card record a frame: the wait lasts while the caller's
            // buffer fills, and a chain past it is read to its end.
            record->AddNeedFrameCountLength(frameCount, 1024);
            check(0, 0xEE);
            break;
        case 0x807F:
            cd = true;
            command = 0xCD;
            break;
        case 0x8080:
            need = kNeedReal | kNeedOne;
            cd = true;
            command = 0xCD;
            replyFrames = frameCount;
            record->SetHasRetData(true);
            record->AddNeedFrameCountLength(frameCount, 1024);
            check(0, 0xEE);
            break;
        case 0x8056:
        case 0x8057:
        case 0x8059:
            need = kNeedReal | kNeedOne;
            command = 0x06;
            check(0, 0x07);
            break;
        case 0x8058:
            need = kNeedReal | kNeedOne;
            command = 0x06;
            replyFrames = 1;
            record->SetHasRetData(true);
            record->SetUnpackType(1);
            check(0, 0x07);
            break;
        case 0x8094:
            command = 0x06;
            crc = true;
            break;
        case 0x8088:
            need = kNeedReal | kNeedOne;
            command = 0x9F;
            replyFrames = frameCount;
            record->SetHasRetData(true);
            record->AddNeedFrameCountLength(frameCount, 1024);
            break;
        case 0x8089:
        case 0x808A:
        case 0x808B:
        case 0x808C:
            command = 0x9F;
            break;
        case 0x8083:
            command = 0xDE;
            break;
        case 0x8084:
            command = 0xDF;
            break;
        case 0x8085:
            command = 0xE0;
            break;
        default:
            if (!IsCardRead(op)) return false;
            need = kNeedReal | kNeedOne;
            cd = true;
            command = 0xCD;
            replyFrames = 1;
            record->SetHasRetData(true);
            if (op == 0xFF08 || op == 0xFF09 || op == 0xFF59 || op == 0xFFD4)
                record->SetUnpackType(1);
            check(0, 0xEE);
            check(16, static_cast<uint8_t>(op));
            break;
    }
    if (!meets(need)) return false;
    if (crc && len < 4) return false;
    const unsigned int trailer = cd ? 4 : 0;
    if (len > kFrameBufSize - 16 - trailer) return false;
    const unsigned int total = len + 16 + trailer;
    std::vector<unsigned char> f(total, 0);
    PutHeader(f.data(), command, 0, total, first, static_cast<uint8_t>(port), flag, replyFrames);
    const unsigned int copied = crc ? len - 4 : len;
    if (copied) std::memcpy(&f[16], payload, copied);
    if (crc) {
        const uLong value = crc32(crc32(0L, Z_NULL, 0), f.data(), uInt(len + 12));
        for (int i = 0; i < 4; ++i) f[len + 12 + i] = static_cast<unsigned char>(value >> (8 * i));
    }
    record->SetSendData(f.data(), total);
    return true;
}

bool CCmdAnalysisProtocolZ::UnpackFrameHeader(CSendCmdReceiveData* record) {
    return CmdPackShared::UnpackFrameHeader(record);
}
