#include "SimCard.h"

#include <algorithm>
#include <cmath>

namespace fenxtest {

namespace {
uint32_t Be32(const std::string& p, size_t at) {
    if (p.size() < at + 4) return 0;
    return uint32_t(uint8_t(p[at])) << 24 | uint32_t(uint8_t(p[at + 1])) << 16 |
           uint32_t(uint8_t(p[at + 2])) << 8 | uint32_t(uint8_t(p[at + 3]));
}
}  // namespace

CSimCard::CSimCard(unsigned port, unsigned index, unsigned width, unsigned height,
                   const SSimCardLook& look)
    : m_port(port), m_index(index), m_info(kInfoSize, '\0'), m_eeprom(kEepromSize, '\xFF') {
    // By default a new-generation card (type 17), version 1.0 (its second
    // version pair 3.10), its area (left, top, right, bottom as big-endian
    // words); the rest of the block reads as zeros: no SDRAM transfer,
    // 8-bit calibration.
    m_info[1] = char(look.type);
    m_info[2] = char(look.versionMajor);
    m_info[3] = char(look.versionMinor);
    // A card with features says the length of its valid block (bit 2 of
    // byte 0, the length big-endian at 62-63): a new-generation block is
    // read only to byte 130 otherwise.
    if (look.features != 0) {
        m_info[0] = char(m_info[0] | 0x04);
        m_info[62] = char(276 >> 8);
        m_info[63] = char(276 & 0xFF);
        m_info[133] = char(look.features);
    }
    // The temperature as two signed bytes, whole degrees and sixteenths.
    const double t = look.temperature + look.temperatureStep * index;
    long sixteenths = std::lround(t * 16);
    const long whole = sixteenths / 16;
    sixteenths -= whole * 16;
    m_info[4] = char(int8_t(whole));
    m_info[5] = char(int8_t(sixteenths));
    // The running time since power-on, a big-endian 32-bit count.
    for (unsigned i = 0; i < 4; ++i)
        m_info[46 + i] = char((look.runningTime >> (24 - 8 * i)) & 0xFF);
    const unsigned left = index * width;
    const unsigned area[4] = {left, 0, left + width, height};
    for (unsigned i = 0; i < 4; ++i) {
        m_info[17 + 2 * i] = char((area[i] >> 8) & 0xFF);
        m_info[18 + 2 * i] = char(area[i] & 0xFF);
    }
    m_info[109] = 3;
    m_info[110] = 10;
    // Its own position behind the port, as the block carries it at 84-85.
    m_info[84] = char(index >> 8);
    m_info[85] = char(index & 0xFF);
}

std::string CSimCard::Page(unsigned page) const {
    const auto it = m_flash.find(page & 0xFFFF);
    return it == m_flash.end() ? std::string(256, '\xFF') : it->second;
}

std::string CSimCard::Flash(unsigned page, size_t length) const {
    std::string out;
    while (out.size() < length) out += Page(page++);
    out.resize(length);
    return out;
}

std::string CSimCard::Eeprom(uint32_t address, size_t length) const {
    if (address >= m_eeprom.size()) return std::string(length, '\xFF');
    std::string out = m_eeprom.substr(address, length);
    out.resize(length, '\xFF');
    return out;
}

unsigned CSimCard::CoefPage(ECoefArea area, unsigned k) {
    const unsigned sector = k >> 8;
    unsigned base = 0;
    switch (area) {
        case kBright8:  // sectors 3-6, 20-23, then from 49
            base = k < 1024 ? 3 + sector : k < 2048 ? 20 + sector - 4 : 49 + sector - 8;
            break;
        case kChromaFirst8:  // sectors 3-4, 24-25, then from 49
            base = k < 512 ? 3 + sector : k < 1024 ? 24 + sector - 2 : 49 + sector - 4;
            break;
        case kChromaSecond8:  // sectors 5-6, 26-27, then from 53
            base = k < 512 ? 5 + sector : k < 1024 ? 26 + sector - 2 : 53 + sector - 4;
            break;
        case kFirst14:
            base = 64 + sector;
            break;
        case kChromaSecond14:
            base = 111 + sector;
            break;
    }
    return (base << 8 | (k & 0xFF)) & 0xFFFF;
}

std::string CSimCard::Coefficients(ECoefArea area, size_t length) const {
    std::string out;
    for (unsigned k = 0; out.size() < length; ++k) out += Page(CoefPage(area, k));
    out.resize(length);
    return out;
}

std::string CSimCard::QuickDetectBytes(const std::string& packet) const {
    if (packet.size() < 8) return std::string();
    const size_t asked = std::min<size_t>(uint8_t(packet[7]), (packet.size() - 8) / 2);
    std::string out;
    for (size_t k = 0; k < std::min<size_t>(asked, 55); ++k) {
        const size_t address =
            size_t(uint8_t(packet[8 + 2 * k])) | size_t(uint8_t(packet[9 + 2 * k])) << 8;
        out.push_back(address < m_info.size() ? m_info[address] : '\0');
    }
    return out;
}

bool CSimCard::HasReceiverField(uint8_t code) {
    switch (code) {
        case 0x06:
        case 0x07:
        case 0x09:
        case 0x0C:
        case 0x0F:
        case 0x12:
        case 0x13:
        case 0x15:
        case 0x16:
        case 0x17:
        case 0x19:
        case 0x1A:
        case 0x1B:
        case 0x20:
        case 0x23:
        case 0x24:
        case 0x26:
        case 0x30:
        case 0x40:
        case 0x41:
        case 0x58:
        case 0x62:
        case 0x70:
        case 0x75:
        case 0xE6:
        case 0xE7:
        case 0xEA:
            return true;
        default:
            return false;
    }
}

std::string CSimCard::LastPacket(uint8_t code) const {
    const auto it = m_last.find(code);
    return it == m_last.end() ? std::string() : it->second;
}

std::string CSimCard::LastPack(uint8_t code, uint8_t subKind) const {
    const auto it = m_lastPack.find(unsigned(code) << 8 | subKind);
    return it == m_lastPack.end() ? std::string() : it->second;
}

bool CSimCard::Take(const std::string& p, std::string* answer) {
    answer->clear();
    if (p.size() < 5) return false;
    const uint8_t code = uint8_t(p[0]);
    ++m_packets;
    m_last[code] = p;
    m_lastPack[unsigned(code) << 8 | uint8_t(p[3])] = p;
    // Flash packets: operation at 5, address high and low at 7 and 8,
    // data from 10.
    if ((code == 6 || code == 38) && p.size() >= 10) {
        const uint8_t op = uint8_t(p[5]);
        const unsigned page = unsigned(uint8_t(p[7])) << 8 | uint8_t(p[8]);
        switch (op) {
            case 0x23:  // a 64 KB sector
                m_flash.erase(m_flash.lower_bound(page & 0xFF00),
                              m_flash.lower_bound((page & 0xFF00) + 0x100));
                return true;
            case 0xED:  // a 4 KB sector
                m_flash.erase(m_flash.lower_bound(page & 0xFFF0),
                              m_flash.lower_bound((page & 0xFFF0) + 0x10));
                return true;
            case 0x85: {  // one page
                std::string data = p.size() > 10 ? p.substr(10, 256) : std::string();
                data.resize(256, '\0');
                // Flash bits only go from 1 to 0 until the sector is erased.
                std::string old = Page(page);
                for (size_t i = 0; i < 256; ++i) old[i] = char(old[i] & data[i]);
                m_flash[page] = old;
                return true;
            }
            case 0x44:  // 1 KB read
                *answer = std::string(2, '\0') + Flash(page, 1024);
                return true;
            case 0x77:  // a reload: data byte 0 clear takes the EEPROM settings
                if (p.size() > 10 && p[10] == 0) m_info[116] = m_eeprom[64];
                return true;
            case 0x79:  // a reload of everything
                m_info[116] = m_eeprom[64];
                return true;
            default:  // the other reloads change nothing kept here
                return true;
        }
    }
    // EEPROM: operation at 5, address 6-9 and length 10-13 big-endian,
    // data from 14.
    if (code == 25 && p.size() >= 14) {
        const uint8_t op = uint8_t(p[5]);
        const uint32_t address = Be32(p, 6);
        const uint32_t length = Be32(p, 10);
        if (op == 0x44) {
            *answer = std::string(2, '\0') + Eeprom(address, std::min<uint32_t>(length, 256));
            return true;
        }
        if ((op == 0x85 || op == 0x86 || op == 0x8A) && address < m_eeprom.size()) {
            const size_t n = std::min<size_t>({length, p.size() - 14, m_eeprom.size() - address});
            m_eeprom.replace(address, n, p, 14, n);
        }
        return true;
    }
    // A card-area pack: 128 entries of left, top, right and bottom
    // (big-endian words and two spare bytes) from byte 4, pack n for the
    // cards 128 n on. The card shows its own at 17-24 of its block.
    if (code == 2 && p.size() >= 4 + 1280) {
        if (m_index / 128 == uint8_t(p[3])) m_info.replace(17, 8, p, 4 + 10 * (m_index % 128), 8);
        return true;
    }
    // The detection of one card: the information block.
    if (code == 7) {
        *answer = m_info;
        return true;
    }
    return true;
}

}  // namespace fenxtest
