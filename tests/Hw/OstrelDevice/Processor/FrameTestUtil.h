#pragma once
// Packs one command with a family packer and reads back what the record
// holds, so the tests compare frames and reply rules as plain values.
#include <string>
#include <vector>

#include "DeviceRecord.h"
#include "DeviceSimulator.h"
#include "SendCmdReceiveData.h"

namespace fenxtest {

struct SPacked {
    bool ok = false;
    std::string frame;
    bool reply = false;
    bool ack = false;
    int ackLen = 0;
    int unpack = 0;
    std::vector<std::pair<int, int>> checks;
    int frames = -1;  // needed reply frames, -1 for none
    int frameLen = 0;
    int prcClass = 0;
    unsigned op = 0;
};

template <typename TPacker>
SPacked Pack(TPacker& packer, unsigned op, std::vector<unsigned> ids, const std::string& payload,
             int port = 0, unsigned char flag = 0, unsigned short frameCount = 0,
             unsigned char arg = 0) {
    CSendCmdReceiveData r;
    std::string data = payload;
    SPacked p;
    p.ok = packer.CommandPack(op, arg, ids.empty() ? nullptr : ids.data(), int(ids.size()), port,
                              flag, frameCount,
                              data.empty() ? nullptr : reinterpret_cast<unsigned char*>(&data[0]),
                              unsigned(data.size()), &r);
    if (r.GetSendData())
        p.frame.assign(reinterpret_cast<const char*>(r.GetSendData()), r.GetSendDataLen());
    p.reply = r.HasRetData();
    p.ack = r.GetHasAnsFrame();
    p.ackLen = r.GetAnsFrameLen();
    p.unpack = r.GetUnpackType();
    std::vector<SCheckData*> checks;
    r.GetCheckDatas(checks);
    for (auto* c : checks) p.checks.emplace_back(c->nOffset, c->nValue);
    int count = 0, len = 0;
    if (r.GetFrameCountLength(count, len)) {
        p.frames = count;
        p.frameLen = len;
    }
    p.prcClass = r.GetPrcClass();
    p.op = r.GetOpType();
    return p;
}

inline unsigned char Byte(const std::string& s, size_t i) {
    return static_cast<unsigned char>(s.at(i));
}

inline std::string Zeros(size_t n) {
    return std::string(n, '\0');
}

using Checks = std::vector<std::pair<int, int>>;

}  // namespace fenxtest
