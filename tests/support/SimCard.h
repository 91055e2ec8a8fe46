#pragma once
// One receiving card of a simulated sender: its information block (with
// the area the card-area packs give it), its flash (256-byte pages, erased
// to 0xFF; calibration coefficients written page by page land in their
// areas and read back 1 KiB at a time), its EEPROM and the last packet of
// each command code that reached it. It reports no SDRAM transfer, so
// coefficients come page by page. A reload of its EEPROM settings makes it
// report the calibration status kept there (EEPROM 64) as its calibration
// type (block byte 116). Answers are built from the card packet layouts
// byte by byte.
#include <cstdint>
#include <map>
#include <string>

namespace fenxtest {

// What the card reports of itself in its information block: its type,
// program version, temperature (whole degrees and sixteenths, so a
// multiple of 1/16; the step is added per position behind the port)
// and running time in milliseconds.
struct SSimCardLook {
    unsigned type = 17;
    unsigned versionMajor = 1;
    unsigned versionMinor = 0;
    double temperature = 0;
    double temperatureStep = 0;
    uint32_t runningTime = 0;
    // Byte 133 of the information block, the card's features (bit 5:
    // colour-gamut adjustment).
    uint8_t features = 0;
};

class CSimCard {
public:
    static constexpr size_t kInfoSize = 286;
    static constexpr size_t kEepromSize = 65536;

    // The card stands at index * width in its port's row until a card-area
    // pack gives it another place.
    CSimCard(unsigned port, unsigned index, unsigned width = 128, unsigned height = 128,
             const SSimCardLook& look = SSimCardLook());

    // The information block the card reports (the quick detection reads
    // bytes of it by address).
    const std::string& Info() const { return m_info; }
    // The bytes of its information block at the addresses a port's quick
    // detection asks for (16-bit, little-endian, from byte 8 of the packet,
    // as many as byte 7 says), at most 55: what its record carries.
    std::string QuickDetectBytes(const std::string& packet) const;
    unsigned Port() const { return m_port; }
    unsigned Index() const { return m_index; }

    // A card packet addressed to this card; the answer bytes (the card's
    // own part of a read, without the sender's frame) go to *answer, empty
    // when the packet has none. False when the packet is not understood.
    bool Take(const std::string& packet, std::string* answer);
    // Card commands name one card at bytes 3-4; parameter packs carry their
    // sub-kind there and reach every card of the port.
    static bool HasReceiverField(uint8_t code);

    // 256 bytes of the page (high << 8 | low).
    std::string Page(unsigned page) const;
    std::string Flash(unsigned page, size_t length) const;
    std::string Eeprom(uint32_t address, size_t length) const;
    // The calibration coefficients the card keeps in its flash, as the
    // first length bytes of one area: the 8-bit brightness, the two 8-bit
    // chroma areas, the 14-bit brightness or first chroma area, the 14-bit
    // second chroma area. Each area lies in 64 KiB sectors of its own.
    enum ECoefArea { kBright8, kChromaFirst8, kChromaSecond8, kFirst14, kChromaSecond14 };
    std::string Coefficients(ECoefArea area, size_t length) const;
    // The flash page (high << 8 | low) that holds page k of an area.
    static unsigned CoefPage(ECoefArea area, unsigned k);
    // The last packet of that code, empty when none came; for parameter
    // packs also by their sub-kind (byte 3).
    std::string LastPacket(uint8_t code) const;
    std::string LastPack(uint8_t code, uint8_t subKind) const;
    size_t PacketCount() const { return m_packets; }

private:
    unsigned m_port;
    unsigned m_index;
    std::string m_info;
    std::map<unsigned, std::string> m_flash;
    std::string m_eeprom;
    std::map<uint8_t, std::string> m_last;
    std::map<unsigned, std::string> m_lastPack;
    size_t m_packets = 0;
};

}  // namespace fenxtest
