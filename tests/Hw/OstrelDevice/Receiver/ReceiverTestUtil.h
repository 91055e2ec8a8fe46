#pragma once
// Device sets of simulated senders for the receiver tests, the senders'
// records put in place by hand, and the frames of the two sender families
// written from their byte layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CardPackets.h"
#include "../Core/NetTestUtil.h"
#include "../Processor/ProcessorTestUtil.h"
#include "DeviceChainIOUDP.h"
#include "DeviceInfo.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "ProcessorSInfo.h"
#include "ProcessorZInfo.h"
#include "ReceiverInfo.h"
#include "ReceiverOP.h"

namespace fenxtest {

inline std::string Be16(unsigned v) {
    return std::string{char(v >> 8), char(v & 0xFF)};
}
inline std::string Le16(unsigned v) {
    return std::string{char(v & 0xFF), char(v >> 8)};
}

// S-family receiver frame: CD, sender, port, length N + 9, packet, 4 zeros.
inline std::string SFrame(unsigned sender, unsigned port, const std::string& packet) {
    return std::string{char(0xCD), char(sender), char(port)} + Be16(unsigned(packet.size()) + 9) +
           packet + std::string(4, '\0');
}
// Z-family port frame: CD, 0, length N + 20, sender, port, flags, six
// zeros, reply frame count, packet, 4 zeros.
inline std::string ZFrame(unsigned sender, unsigned port, unsigned flags, unsigned frames,
                          const std::string& packet) {
    return std::string{char(0xCD), '\0'} + Le16(unsigned(packet.size()) + 20) + Le16(sender) +
           std::string{char(port), char(flags)} + std::string(6, '\0') + Le16(frames) + packet +
           std::string(4, '\0');
}

// A card's 64-byte quick-detection answer: EE, its length 64 at bytes 2-3
// (big-endian from an S sender, little-endian from a Z sender), 38 at byte
// 4, bit 0 of byte 7 set while more follow, the requested bytes from byte 9.
inline std::string Answer(const std::string& data, bool more = true, bool z = false) {
    std::string r = Hex(z ? "EE 00 40 00 38 00 00" : "EE 00 00 40 38 00 00") +
                    Hex(more ? "01 08" : "00 00") + data;
    r.resize(64, '\0');
    return r;
}

// A receiver read reply: 4-byte head, 12 address bytes, then the card's
// answer packet whose first byte is the command number.
inline std::string ReadReply(uint8_t command, const std::string& answer) {
    return Hex("EE 00 00 00") + std::string(12, '\0') + std::string(1, char(command)) + answer;
}

// A card memory-read reply whose data starts at byte 15 once the set IO has
// taken off its 4-byte head.
inline std::string MemoryReply(const std::string& data) {
    return ReadReply(0x09, std::string(2, '\0') + data);
}

struct SRcvSet {
    SRcvSet(EnPrcClass cls, EnPrcSetCnntType cnnt, CDeviceChainIO* link) {
        create.cnntType = cnnt;
        create.prcClass = cls;
        create.prcType = 7;
        create.pChainIO = link;
        set.reset(new CDeviceSet(create));
    }
    CReceiverOP* Op() { return dynamic_cast<CReceiverOP*>(set->GetDeviceOP()->GetReceiverOP()); }
    CReceiverInfo* Store() {
        return dynamic_cast<CReceiverInfo*>(set->GetDeviceInfo()->GetReceiverInfo());
    }
    CProcessorSInfo* SInfo() {
        return dynamic_cast<CProcessorSInfo*>(set->GetDeviceInfo()->GetProcessorInfo());
    }
    CProcessorZInfo* ZInfo() {
        return dynamic_cast<CProcessorZInfo*>(set->GetDeviceInfo()->GetProcessorInfo());
    }
    void AddS(uint32_t id, uint32_t ports) {
        auto* r = new SSenderCardInfo;
        r->senderID = id;
        r->portCount = ports;
        SInfo()->AddSenderSInfo(r);
    }
    // Port flags: bit i of mask marks port i as connected to cards.
    void AddZ(uint32_t id, uint8_t ports, uint64_t mask) {
        auto* r = new SNewSenderCardInfo{};
        r->senderID = id;
        r->senderType = 30;
        r->version = 0x0200;
        r->portCount = ports;
        for (int i = 0; i < 44; ++i) r->portFlags[i] = (mask >> i) & 1;
        ZInfo()->AddSenderZInfo(r);
    }
    SCreateSetInfo create;
    std::unique_ptr<CDeviceSet> set;
};

inline void StartSim(CDeviceSimulator& sim) {
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
}

}  // namespace fenxtest
