#pragma once
// Shared by the link targets. The input starts with the command the reply
// answers: operation, family, frames wanted and their length, the answer
// frame, checks; then come the reply pieces, each a 16-bit length and its
// bytes, fed to the link's analysis one after another as reads would.
#include <cstring>

#include "FuzzSupport.h"
#include "HwCommonDef.h"
#include "HwDeviceDefine.h"
#include "SendCmdReceiveData.h"

namespace fenxfuzz {

inline void PrepareCommand(CCursor& in, CSendCmdReceiveData& cmd) {
    static const EnOperator kOps[] = {enOpDetect,       enOpDetect2,      enOpQuickDetectRcv,
                                      enOpQuickRead,    enOpFpgaRead,     enOpWebInfo,
                                      enOpNetCardRead1, enOpNetCardRead2, 0x8090,
                                      0xFF08,           0xFE10,           0x8010};
    static const EnPrcClass kClasses[] = {enSenderS, enSenderZ, enProcessorV, enNetCard};
    const uint8_t op = in.Byte();
    cmd.SetOpType(kOps[op % (sizeof(kOps) / sizeof(kOps[0]))]);
    const uint8_t cls = in.Byte();
    cmd.SetPrcClass(kClasses[cls % 4]);
    cmd.SetPrcSubClass((cls & 0x10) ? enPrcSubPlayBox : enPrcSubNormal);
    cmd.SetPrcType(in.Byte());
    const uint8_t count = in.Byte();
    const uint16_t length = in.Word();
    if (count) cmd.AddNeedFrameCountLength(count % 16, length);
    const uint8_t ans = in.Byte();
    cmd.SetHasAnsFrame(ans != 0, ans);
    cmd.SetHasRetData(true);
    const uint8_t checks = in.Byte() % 4;
    for (int i = 0; i < checks; ++i) {
        SCheckData c;
        c.nOffset = in.Byte();
        c.nValue = in.Byte();
        cmd.AddCheckData(c);
    }
    const unsigned char send[8] = {0x55, 0xAA, 0, 0, 0, 0, 0, 0};
    cmd.SetSendData(send, sizeof(send));
}

// Calls feed(bytes, length) for each reply piece until it answers true.
template <class Feed>
inline void EachPiece(CCursor& in, Feed feed) {
    while (!in.Empty()) {
        size_t got = 0;
        const uint8_t* p = in.Take(in.Word(), got);
        if (feed(p, got)) return;
    }
}

}  // namespace fenxfuzz
