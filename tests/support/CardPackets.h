#pragma once
// Receiving-card packets as the tests lay them out by hand.
#include <algorithm>
#include <cstdint>
#include <string>

namespace fenxtest {

// A card flash packet: code, receiver at bytes 3-4, operation, count,
// address high and low, data from byte 10; 128 bytes at the least.
inline std::string CardFlash(uint8_t code, unsigned rcv, uint8_t op, uint8_t count, uint8_t high,
                             uint8_t low, const std::string& data = "") {
    std::string p(std::max<size_t>(128, data.size() + 10), '\0');
    p[0] = char(code);
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    p[6] = char(count);
    p[7] = char(high);
    p[8] = char(low);
    p.replace(10, data.size(), data);
    return p;
}

}  // namespace fenxtest
