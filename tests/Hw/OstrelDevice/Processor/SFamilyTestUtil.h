#pragma once
// An S-family set over UDP links to simulated senders, and the S frames laid
// out from their byte tables, for the S detection, settings and flash tests.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Core/NetTestUtil.h"
#include "DeviceChainIOUDP.h"
#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSetIO.h"
#include "DeviceSimulator.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"

namespace fenxtest {

inline void StartSim(CDeviceSimulator& sim) {
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
}

struct SSSet {
    SSSet(EnPrcSetCnntType cnnt, std::vector<CDeviceChainIO*> links, uint32_t type = 7,
          EnPrcSubClass sub = enPrcSubNormal) {
        create.cnntType = cnnt;
        create.prcClass = enSenderS;
        create.prcSubClass = sub;
        create.prcType = type;
        create.pChainIO = links.at(0);
        set.reset(new CDeviceSet(create));
        for (size_t i = 1; i < links.size(); ++i) set->GetDeviceSetIO()->AddChainIO(links[i]);
    }
    CProcessorSOP* Op() {
        return dynamic_cast<CProcessorSOP*>(set->GetDeviceOP()->GetProcessorOP());
    }
    CProcessorSInfo* Info() {
        return dynamic_cast<CProcessorSInfo*>(set->GetDeviceInfo()->GetProcessorInfo());
    }
    // A detected sender with this many ports.
    void AddSender(unsigned id, unsigned ports) {
        auto* r = new SSenderCardInfo;
        r->senderID = id;
        r->portCount = ports;
        Info()->AddSenderSInfo(r);
    }
    SCreateSetInfo create;
    std::unique_ptr<CDeviceSet> set;
};

// The bytes followed by their 8-bit sum.
inline std::string WithSum(const std::string& bytes) {
    unsigned sum = 0;
    for (char c : bytes) sum += static_cast<unsigned char>(c);
    return bytes + char(sum & 0xFF);
}

inline std::string Padded(const std::string& bytes, size_t size) {
    std::string s = bytes;
    s.resize(size, '\0');
    return s;
}

// The 32-byte sender bitmap of a 0x98 frame.
inline std::string Bitmap(const std::vector<unsigned>& ids) {
    std::string b(32, '\0');
    for (unsigned id : ids)
        b[id / 8] = char(static_cast<unsigned char>(b[id / 8]) | (1u << (id % 8)));
    return b;
}

// A 0x98 frame: sender byte, length, command byte, highest ID plus one,
// bitmap, payload, sum.
inline std::string Frame98(unsigned char sender, unsigned char command, unsigned char slots,
                           const std::string& bitmap, const std::string& payload) {
    const size_t len = payload.size() + 42;
    std::string f;
    f += char(0x98);
    f += char(sender);
    f += char(len >> 8);
    f += char(len & 0xFF);
    f += char(command);
    f += std::string(3, '\0');
    f += char(slots);
    f += bitmap;
    f += payload;
    return WithSum(f);
}

// A 262-byte 0xAA flash command: command, address field, data, sum.
inline std::string FlashFrame(unsigned char command, const std::string& address,
                              const std::string& data = std::string()) {
    return WithSum(Padded(std::string(1, char(0xAA)) + char(command) + address + data, 261));
}

// A 263-byte 0xAF FPGA flash frame.
inline std::string LatticeFrame(unsigned char command, const std::string& address,
                                const std::string& data = std::string()) {
    return WithSum(Padded(std::string(1, char(0xAF)) + char(command) + address + '\0' + data, 262));
}

using SCall = std::function<uint32_t(CProcessorSOP&)>;

// One operation, the one frame it must send, the sender's answers, the
// result.
struct SRow {
    const char* what;
    SCall call;
    std::string frame;                 // empty: nothing may be sent
    std::vector<std::string> replies;  // what the sender answers
    uint32_t rc;
};

// Runs each row against a fresh simulated sender on 127.0.0.2: sender 2 of
// a UDP cascade, or on a star network the sender of that link.
inline void RunRows(const std::vector<SRow>& rows, EnPrcSetCnntType cnnt = enCnntUDPCascade,
                    EnPrcSubClass sub = enPrcSubNormal) {
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.what);
        CDeviceSimulator sim("127.0.0.2", 9099, 0);
        StartSim(sim);
        if (!r.frame.empty()) sim.ExpectUdp(r.frame, r.replies);
        CDeviceChainIOUDP link(nettest::Ip("127.0.0.2"), 9099);
        SSSet s(cnnt, {&link}, 7, sub);
        ASSERT_NE(s.Op(), nullptr);
        EXPECT_EQ(r.call(*s.Op()), r.rc);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty())
            << (sim.Unexpected().empty() ? "" : sim.Unexpected()[0]);
    }
}

}  // namespace fenxtest
