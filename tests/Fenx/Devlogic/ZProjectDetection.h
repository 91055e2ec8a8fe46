#pragma once
// The detection a Z sender answers after a project store: sender 2 of
// model 40 reports its project program (type 1) as valid.
#include <string>

#include "DeviceSimulator.h"

namespace devlogictest {

inline void ExpectValidProjectDetection(fenxtest::CDeviceSimulator& sim) {
    using fenxtest::Hex;
    auto le16 = [](unsigned v) { return std::string(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); };
    std::string ident(9, '\0');
    ident[0] = char(40);
    ident[2] = 1;
    ident[3] = 1;
    std::string entry(20, '\0');
    entry[0] = 1;
    entry.replace(1, 2, le16(1));
    ident += entry;
    std::string status(122, '\0');
    status[0] = char(1u << 6);
    status[24] = 2;
    auto block = [&](int type, const std::string& data) {
        return Hex("00 00 00 00") + char(type) + '\0' + le16(unsigned(data.size()) + 8) + data;
    };
    const std::string body = block(1, ident) + block(3, status);
    sim.ExpectUdp(
        Hex("01 00 3E 00") + le16(2) + Hex("00 02 00 00 00 00 00 00 01 00") + std::string(46, '\0'),
        {Hex("F1 00") + le16(unsigned(body.size()) + 4) + body});
}

}  // namespace devlogictest
