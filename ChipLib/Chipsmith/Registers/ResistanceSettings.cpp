// Resistance settings. A value falls into one of four bands (up to 1500,
// below 3000, below 6000, from 6000), each chip giving the bands its own
// 2-bit codes; the 9936, 9919 and 9930 count changes in a 2-bit counter.
#include "ResistanceSettings.h"

#include <algorithm>

#include "NeighbourServices.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

int Band(int v) {
    if (v <= 1500) return 0;
    if (v < 3000) return 1;
    if (v < 6000) return 2;
    return 3;
}

// Codes of the four bands, or null where the chip has none.
const int* BandCodes() {
    static const int k9936[4] = {3, 2, 1, 0};
    static const int k9930[4] = {1, 0, 3, 2};
    static const int k9919[4] = {3, 1, 0, 0};
    const int id = nchipID;
    if (id == 17 && m_n9930cTag == 1) return k9936;
    if (id == 6 && m_n9930cTag == 1) return k9930;
    if ((id == 7 || id == 11) && m_nVersionID == 12) return k9919;
    return nullptr;
}

void StepChangeCounter() {
    const int high = (usMain[51] >> 15) & 1;
    const int low = (usMain[19] >> 15) & 1;
    const int c = (high * 2 + low + 1) % 4;
    Write(51, 15, 15, c >> 1);
    Write(19, 15, 15, c & 1);
}

void StoreValues(int red, int green, int blue, int wordRed, int step) {
    m_nRR = red;
    m_nRG = green;
    m_nRB = blue;
    usMain[wordRed] = static_cast<uint16_t>(red);
    usMain[wordRed + step] = static_cast<uint16_t>(green);
    usMain[wordRed + 2 * step] = static_cast<uint16_t>(blue);
}

// Codes in the written colour order.
void Written(const uint16_t codes[3], uint16_t x[3]) {
    x[0] = codes[0];
    x[1] = codes[1];
    x[2] = codes[2];
    GetExchangeSeq(codes[0], codes[1], codes[2], &x[0], &x[1], &x[2]);
}

void WriteRegister(int r, int low, int high, const uint16_t x[3], int slots) {
    for (int c = 0; c < slots; ++c) Write(LS9929ADDR + 4 * r + c, low, high, x[c]);
}

}  // namespace

void GetByResistance(int red, int green, int blue, uint16_t* redCode, uint16_t* greenCode,
                     uint16_t* blueCode) {
    const int* codes = BandCodes();
    if (codes == nullptr) return;
    if (redCode != nullptr) *redCode = static_cast<uint16_t>(codes[Band(red)]);
    if (greenCode != nullptr) *greenCode = static_cast<uint16_t>(codes[Band(green)]);
    if (blueCode != nullptr) *blueCode = static_cast<uint16_t>(codes[Band(blue)]);
}

int SetResistance(int red, int green, int blue) {
    if (bLoad != 1) return 5;
    m_n16to16DirectMode = 0;
    const int id = nchipID;
    if ((id == 17 || id == 7 || id == 11 || id == 6) &&
        (red != m_nRR || green != m_nRG || blue != m_nRB))
        StepChangeCounter();
    uint16_t codes[3] = {0, 0, 0}, x[3] = {0, 0, 0};
    if (id == 20) {
        StoreValues(red, green, blue, 965, -1);
        return 0;
    }
    if (id == 17 && m_n9930cTag == 1) {
        StoreValues(red, green, blue, 965, -1);
        GetByResistance(red, green, blue, &codes[0], &codes[1], &codes[2]);
        if (InModes({2, 10, 11})) {
            WriteRegister(27, 1, 2, codes, 1);
        } else {
            Written(codes, x);
            WriteRegister(27, 1, 2, x, 3);
        }
        SetCurrent6619_9936(m_nCurrentR, m_nCurrentG, m_nCurrentB);
        return 0;
    }
    if (id == 6 && m_n9930cTag == 1) {
        StoreValues(red, green, blue, 965, -1);
        GetByResistance(red, green, blue, &codes[0], &codes[1], &codes[2]);
        if (InModes({6, 7, 8})) {
            Written(codes, x);
            WriteRegister(6, 4, 5, x, 3);
            WriteRegister(7, 4, 5, x, 3);
        } else if (InModes({2, 10, 11})) {
            WriteRegister(6, 4, 5, codes, 1);
            WriteRegister(7, 4, 5, codes, 1);
        } else {
            Written(codes, x);
            WriteRegister(3, 4, 5, x, 3);
        }
        SetCurrent6619_9930_v5(m_nCurrentR, m_nCurrentG, m_nCurrentB);
        return 0;
    }
    if (id == 7 || id == 11) {
        m_nRR = red;
        m_nRG = green;
        m_nRB = blue;
        if (m_nVersionID != 12) return 0;
        StoreValues(red, green, blue, 924, 1);
        GetByResistance(red, green, blue, &codes[0], &codes[1], &codes[2]);
        for (int c = 0; c < 3; ++c) Write(930 + 2 * c, 10, 11, std::min<int>(codes[c], 3));
        SetCurrent6619_9919(m_nCurrentR, m_nCurrentG, m_nCurrentB);
        return 0;
    }
    return 0;
}

int SetGearCurrent(int current) {
    return SetGearCurrent990X(current);
}

int GetGearCurrent(int* current) {
    return GetGearCurrent990X(current);
}

int SetRegByName(char* name, int value) {
    return SetRegByName990X(name, value);
}

int GetRegByName(char* name, int* value) {
    return GetRegByName990X(name, value);
}

int GetLibVerion(int* major, int* minor, int* build) {
    if (major != nullptr) *major = 10;
    if (minor != nullptr) *minor = 44;
    if (build != nullptr) *build = 1;
    return 0;
}
