#pragma once
// Simulated receiving cards behind a simulated sender: what they keep of a
// connection save and how they answer its read-backs.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DeviceSimulator.h"

namespace devlogictest {

// The cards of one port as they keep their connection image in flash
// sector 29 and their connection record in EEPROM: an erase to every card
// clears the sector, a 256-byte block to every card is stored at its page,
// an EEPROM write to one card or to all (FFFF) is stored at its address,
// and a card's 1 KB read of the sector or EEPROM read is answered from
// what it holds. A dropping stage: the blocks listed as {card, page} never
// reach that card, nor any EEPROM write to a card listed as lossy. head is
// where the card packet starts in a frame (5 from an S sender, 16 from a Z
// sender); reply wraps the card's answer into the family's reply frame.
class CCardFlash {
public:
    CCardFlash(size_t head, std::function<std::string(const std::string&)> reply, int cards)
        : m_head(head), m_reply(std::move(reply)), m_images(size_t(cards)) {}
    std::set<std::pair<int, int>> dropped;
    // {sender, card} whose EEPROM writes are lost.
    std::set<std::pair<int, int>> lossyEeprom;
    // Cards that answer no read.
    std::set<unsigned> silent;
    bool operator()(const std::string& frame, std::vector<std::string>& replies) {
        if (frame.size() < m_head + 14 || uint8_t(frame[0]) != 0xCD) return false;
        const std::string p = frame.substr(m_head);
        if (uint8_t(p[0]) == 0x19) return EepromPacket(frame, p, replies);
        if (uint8_t(p[0]) != 0x26 || uint8_t(p[7]) != 29) return false;
        const unsigned card = unsigned(uint8_t(p[3])) << 8 | uint8_t(p[4]);
        const unsigned page = uint8_t(p[8]);
        const uint8_t op = uint8_t(p[5]);
        if (op == 0x23 && card == 0xFFFF) {
            for (auto& i : m_images) i.assign(kSector, '\xFF');
            return true;
        }
        if (op == 0x85 && card == 0xFFFF && p.size() >= 266 && page < kSector / 256) {
            for (size_t k = 0; k < m_images.size(); ++k)
                if (!dropped.count({int(k), int(page)}))
                    Image(k).replace(256 * page, 256, p.substr(10, 256));
            return true;
        }
        if (op == 0x44 && silent.count(card)) return true;
        if (op == 0x44 && card < m_images.size() && page + 4 <= kSector / 256) {
            // The answer packet: 09, two status bytes, the 1 KB.
            replies.push_back(m_reply(std::string(12, '\0') + fenxtest::Hex("09 00 00") +
                                      Image(card).substr(256 * page, 1024)));
            return true;
        }
        return false;
    }

private:
    static constexpr size_t kSector = 64 * 1024;
    static constexpr size_t kEeprom = 512;
    static uint32_t Be32(const std::string& p, size_t at) {
        return uint32_t(uint8_t(p[at])) << 24 | uint32_t(uint8_t(p[at + 1])) << 16 |
               uint32_t(uint8_t(p[at + 2])) << 8 | uint8_t(p[at + 3]);
    }
    bool EepromPacket(const std::string& frame, const std::string& p,
                      std::vector<std::string>& replies) {
        // The sender the frame goes to: byte 1 from an S sender, bytes 4-5
        // from a Z sender.
        const unsigned sender = m_head == 5 ? uint8_t(frame[1]) : uint8_t(frame[4]);
        const unsigned card = unsigned(uint8_t(p[3])) << 8 | uint8_t(p[4]);
        const uint8_t op = uint8_t(p[5]);
        const uint32_t address = Be32(p, 6), length = Be32(p, 10);
        if (address > kEeprom || length > kEeprom - address) return false;
        if (op == 0x85 && p.size() >= 14 + length) {
            for (unsigned k = 0; k < m_images.size(); ++k)
                if ((card == 0xFFFF || card == k) && !lossyEeprom.count({int(sender), int(k)}))
                    Eeprom(sender, k).replace(address, length, p.substr(14, length));
            return true;
        }
        if (op == 0x44 && silent.count(card)) return true;
        if (op == 0x44 && card < m_images.size()) {
            replies.push_back(m_reply(std::string(12, '\0') + fenxtest::Hex("09 00 00") +
                                      Eeprom(sender, card).substr(address, length)));
            return true;
        }
        return false;
    }
    std::string& Eeprom(unsigned sender, unsigned card) {
        std::string& e = m_eeproms[{sender, card}];
        if (e.empty()) e.assign(kEeprom, '\xFF');
        return e;
    }
    std::string& Image(size_t k) {
        if (m_images[k].empty()) m_images[k].assign(kSector, '\xFF');
        return m_images[k];
    }
    size_t m_head;
    std::function<std::string(const std::string&)> m_reply;
    std::vector<std::string> m_images;
    std::map<std::pair<unsigned, unsigned>, std::string> m_eeproms;
};

}  // namespace devlogictest
