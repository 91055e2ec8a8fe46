#include "SimZState.h"

#include <algorithm>
#include <cstring>

namespace fenxtest {

namespace {
std::string Le16(unsigned v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
uint32_t Le32At(const std::string& s, size_t at) {
    if (s.size() < at + 4) return 0;
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 |
           uint32_t(uint8_t(s[at + 2])) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}
std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}
std::string FloatBytes(float f) {
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof f, "a 32-bit float");
    std::memcpy(&bits, &f, sizeof bits);
    return Le32(bits);
}
constexpr uint32_t kProjectMagic = 0xAABBCCDDu;
constexpr uint32_t kProjectAt = CSimZState::kProjectAreaStart << 16;
constexpr uint32_t kProjectBytes = CSimZState::kProjectAreaSize << 16;
}  // namespace

CSimZState::CSimZState()
    : m_canvas(4, '\0'),
      m_layers(kLayers * kLayerSize, '\0'),
      m_presets(kPresets * kPresetSize, '\0'),
      m_portGroups(1 + 16 * 40, '\0') {
    // A sender out of the box: the screen shown (status word 0, bit 0), at
    // full brightness with unit gains, 6500 K.
    std::string status(kStatusSize, '\0');
    status[0] = 1;
    std::string colour(kColourSize, '\0');
    for (int k = 0; k < 4; ++k) colour.replace(size_t(4 * k), 4, FloatBytes(1.0f));
    colour.replace(16, 2, Le16(6500));
    m_general[3] = status;
    m_general[5] = colour;
    m_general[13] = std::string(kThreeDSize, '\0');
    m_general[14] = std::string(kNetworkSize, '\0');
    m_general[15] = std::string(kArtNetSize, '\0');
    m_general[17] = std::string(kPictureSize, '\0');
    m_general[33] = std::string(kAudioSize, '\0');
    // No cut, EDID summary, joint group or balance set.
    m_general[9] = std::string(kCutsSize, '\0');
    m_general[11] = std::string(kEdidsSize, '\0');
    m_general[12] = std::string(kJointSize, '\0');
    m_general[41] = std::string(kBalanceSize, '\0');
    // The sender-specific blocks of the larger models: no split line, test
    // pattern, colour cube or curve, LUT, frame remapping, signal backup or
    // peak brightness set.
    for (uint8_t type : kSpecificTypes) m_general[type] = std::string(SpecificSize(type), '\0');
}

size_t CSimZState::SpecificSize(uint8_t type) {
    switch (type) {
        case 35:
            return kSplitLineSize;
        case 37:
            return kTestPatternsSize;
        case 39:
            return kColourCubeSize;
        case 43:
            return kSignalBackupSize;
        case 46:
            return kColourCurvesSize;
        case 47:
            return kLutSize;
        case 48:
            return kFrameRateSize;
        case 57:
            return kPeakSize;
        default:
            return 0;
    }
}

std::string CSimZState::General(uint8_t type) const {
    const auto it = m_general.find(type);
    return it == m_general.end() ? std::string() : it->second;
}

bool CSimZState::AskedOf(unsigned type, uint8_t block) {
    auto in = [block](std::initializer_list<uint8_t> blocks) {
        return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
    };
    switch (type) {
        case 68:
            return in({37, 35, 39, 46, 47, 48, 57});
        case 35:
            return in({37, 35, 39, 46});
        case 44:
        case 46:
            return in({37, 35});
        case 50:
            return in({39});
        case 51:
        case 66:
        case 69:
            return in({37, 35, 43, 48});
        case 73:
            return in({57});
        default:
            return false;
    }
}

void CSimZState::Seed(uint64_t seed, unsigned type) {
    uint64_t x = seed;
    // splitmix64: a byte from 1 to 255 that is not `avoid`.
    auto next = [&x]() {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    auto byte = [&](unsigned from, unsigned to) { return char(from + next() % (to - from + 1)); };
    auto fraction = [&](float lo, float hi) {
        return FloatBytes(lo + (hi - lo) * float(next() % 1000 + 1) / 1002.0f);
    };
    // Status (block bytes less 8): every flag of word 0 but the chain's
    // end, and those of words 1 and 3, set; the values the project takes.
    std::string& st = m_general[3];
    // Bit 0 clear shows the screen black; the layout stays the program's
    // (bit 12) and the protected blocks plain (bit 24).
    st.replace(0, 4, Le32(0xFFFFFFFFu & ~(1u << 0 | 1u << 6 | 1u << 12 | 1u << 24)));
    st.replace(4, 4, Le32(0xFFFFFFFEu));  // bit 0 clear: video input type 1
    st.replace(12, 4, Le32(0xFFFFFFFFu));
    st[28] = byte(1, 9);  // test mode
    st[30] = 1;           // sync source
    st[31] = 1;           // fading on
    st[42] = byte(1, 2);  // output colour depth
    for (size_t at : {43u, 45u, 47u}) st.replace(at, 2, Le16(unsigned(uint8_t(byte(1, 255)))));
    st[50] = byte(1, 3);                                       // self frame rate
    st.replace(57, 4, Le32(uint32_t(uint8_t(byte(1, 200)))));  // VSync delay
    st[70] = byte(1, 5);   // HDR status (not 6 or 7: those are switched off)
    st[81] = byte(1, 4);   // input audio
    st[86] = byte(2, 8);   // VSync multiplication frequency
    st[92] = byte(1, 3);   // VSync lock
    st[93] = byte(1, 3);   // network-port configuration
    st[95] = byte(1, 3);   // VSync multiplication way
    st[100] = 1;           // VSync multiplication flag
    st[102] = byte(1, 3);  // low-latency board
    st[105] = byte(1, 3);  // virtual-pixel state
    st[107] = byte(1, 3);  // virtual-pixel extend
    st[108] = 1;           // virtual-pixel trace
    // Picture and colour: brightness and gains below 1, a temperature that
    // is not 6500, the calibration colours and the custom colour space.
    std::string& c = m_general[5];
    // The brightness on a whole percent, the sender's own step.
    c.replace(0, 4, FloatBytes(float(uint8_t(byte(5, 95))) / 100.0f));
    for (int k = 1; k < 4; ++k) c.replace(size_t(4 * k), 4, fraction(0.1f, 0.9f));
    c.replace(16, 2, Le16(3000 + 100 * unsigned(uint8_t(byte(1, 60)))));
    c[18] = 1;  // colour-temperature enabled
    c[20] = 1;  // known after calibration
    for (size_t at = 21; at < 69; at += 4) c.replace(at, 4, fraction(0.05f, 0.7f));
    c[73] = byte(1, 4);  // colour-space mode
    for (size_t at = 74; at < 106; at += 4) c.replace(at, 4, fraction(0.05f, 0.7f));
    c[106] = byte(1, 3);                                             // colour-space transform
    c.replace(107, 2, Le16(100 + unsigned(uint8_t(byte(1, 200)))));  // HDR brightness
    c[117] = 1;                                                      // HDR dynamic calibration
    c[122] = 1;                                                      // known before calibration
    for (size_t at = 123; at < 171; at += 4) c.replace(at, 4, fraction(0.05f, 0.7f));
    // 3D: on, the eye, the four layer sources, order, offsets, delay and
    // the right-eye inputs.
    std::string& d = m_general[13];
    d[0] = 1;
    d[1] = 1;
    for (int k = 2; k < 6; ++k) d[k] = byte(1, 40);
    d[6] = byte(1, 3);
    d.replace(7, 2, Le16(unsigned(uint8_t(byte(1, 200)))));
    d.replace(9, 2, Le16(unsigned(uint8_t(byte(1, 200)))));
    for (int k = 20; k < 28; ++k) d[k] = byte(1, 40);
    // Network: a fixed address 192.168.x.y/24 by 192.168.x.1.
    std::string& n = m_general[14];
    n[0] = 0;
    const char third = byte(1, 254), fourth = byte(2, 254);
    n.replace(1, 4, std::string{char(192), char(168), third, fourth});
    n.replace(5, 4, std::string{char(255), char(255), char(255), 0});
    n.replace(9, 4, std::string{char(192), char(168), third, 1});
    n.replace(13, 2, Le16(unsigned(uint8_t(byte(1, 200)))));
    // Art-Net: every byte of the block.
    std::string& a = m_general[15];
    for (char& b : a) b = byte(1, 200);
    a[2] = 0x0F;
    // Picture adjustment: on, hue, saturation, brightness, contrast.
    std::string& p = m_general[17];
    p[0] = 1;
    p.replace(1, 4, fraction(0.1f, 0.9f));
    p.replace(5, 4, fraction(1.05f, 1.9f));
    p.replace(9, 4, Le32(uint32_t(uint8_t(byte(1, 60)))));
    p.replace(13, 4, fraction(1.05f, 1.9f));
    // Audio: the volume and its mode.
    std::string& au = m_general[33];
    au[0] = byte(1, 100);
    au[2] = byte(1, 3);
    // Inputs: HDMI 1 to 3 with a signal, each its format; the status byte
    // says signal (bit 0), DP (bit 1), full range (bit 3) and both EDID
    // extensions (bits 4 and 6).
    static const float kRates[] = {24.0f, 25.0f, 30.0f, 50.0f};
    std::string in(1, char(3));
    for (unsigned k = 0; k < 3; ++k) {
        std::string e(kInputSize, '\0');
        e[0] = char(kSeededInput + k);
        e[1] = char(0x5B);
        e[2] = 16;
        for (size_t at : {3u, 5u, 7u, 13u}) e.replace(at, 2, Le16(unsigned(uint8_t(byte(1, 255)))));
        e.replace(9, 2, Le16(1280 + 16 * unsigned(uint8_t(byte(1, 100)))));
        e.replace(11, 2, Le16(720 + 8 * unsigned(uint8_t(byte(1, 100)))));
        e.replace(15, 4, FloatBytes(kRates[next() % 4]));
        e[19] = byte(1, 3);
        in += e;
    }
    m_general[8] = in;
    // Cuts: one per input number from HDMI 1 on, each on (with its second
    // flag) and inside the inputs' smallest picture.
    std::string& cut = m_general[9];
    for (unsigned k = 0; k < 32; ++k) {
        const size_t at = 16 * k;
        cut[at] = char(kSeededInput + k);
        cut[at + 1] = 3;
        cut.replace(at + 2, 2, Le16(unsigned(uint8_t(byte(1, 60)))));
        cut.replace(at + 4, 2, Le16(unsigned(uint8_t(byte(1, 60)))));
        cut.replace(at + 6, 2, Le16(64 + unsigned(uint8_t(byte(1, 200)))));
        cut.replace(at + 8, 2, Le16(64 + unsigned(uint8_t(byte(1, 200)))));
    }
    // EDID summaries, laid out as the EDID setting sends them: input
    // number, frame rate, width, height, the colour flags (bits 1 to 6),
    // then the mode byte: the standard in bits 0 to 2 (1, CVT: the project
    // keeps it as a switch) with bits 3 and 4 set (the setting sends bit 3
    // from a connect flag that no answer carries, and bit 4 from the
    // standard).
    std::string& edid = m_general[11];
    for (unsigned k = 0; k < 32; ++k) {
        const size_t at = 8 * k;
        edid[at] = char(kSeededInput + k);
        edid[at + 1] = byte(24, 120);
        edid.replace(at + 2, 2, Le16(1024 + 8 * unsigned(uint8_t(byte(1, 100)))));
        edid.replace(at + 4, 2, Le16(600 + 4 * unsigned(uint8_t(byte(1, 100)))));
        edid[at + 6] = char(uint8_t(byte(1, 63)) << 1);
        edid[at + 7] = 0x19;
    }
    // Joint groups: each its input, size and one to four parts. None is of
    // a DVI or SDI group (codes 80, 81, 96, 97), whose layout the program
    // derives from the group's EDID: the HDMI model has no such group.
    std::string& joint = m_general[12];
    for (unsigned g = 0; g < 4; ++g) {
        const size_t at = 73 * g;
        joint[at] = byte(1, 40);
        joint.replace(at + 4, 2, Le16(unsigned(uint8_t(byte(1, 255))) * 8));
        joint.replace(at + 6, 2, Le16(unsigned(uint8_t(byte(1, 255))) * 4));
        joint[at + 8] = byte(1, 4);
        for (unsigned i = 0; i < 4; ++i) {
            const size_t item = at + 9 + 16 * i;
            joint[item] = char(i + 1);
            joint[item + 1] = 1;
            for (unsigned w = 0; w < 6; ++w)
                joint.replace(item + 4 + 2 * w, 2, Le16(unsigned(uint8_t(byte(1, 255)))));
        }
    }
    // Balance: the input number and its three values, two bytes unused.
    std::string& balance = m_general[41];
    for (unsigned k = 0; k < 32; ++k) {
        balance[6 * k] = char(kSeededInput + k);
        for (int b = 1; b < 4; ++b) balance[6 * k + b] = byte(1, 255);
    }
    // The sender-specific blocks (offsets here count from the data, the
    // block's byte less 8). Split line: on, the two counts, the positions of
    // each direction: as many as its count, the rest 0.
    std::string& split = m_general[35];
    split[0] = 1;
    split[1] = byte(1, 32);
    split[2] = byte(1, 32);
    for (unsigned d = 0; d < 2; ++d)
        for (unsigned k = 0; k < uint8_t(split[1 + d]); ++k)
            split.replace(7 + 64 * d + 2 * k, 2, Le16(8 * unsigned(uint8_t(byte(1, 240)))));
    // Test patterns: 32 of four words, from data byte 4, ten bytes apart.
    std::string& patterns = m_general[37];
    for (unsigned k = 0; k < 32; ++k)
        for (unsigned w = 0; w < 4; ++w)
            patterns.replace(4 + 10 * k + 2 * w, 2, Le16(unsigned(uint8_t(byte(1, 255))) * 4));
    // Colour cube: its two heads, four channels of 92 bytes from data byte 8
    // (index, flag, a word, six head values, 36 points).
    std::string& cube = m_general[39];
    cube[0] = 1;
    cube[1] = byte(1, 9);
    for (unsigned k = 0; k < 4; ++k) {
        const size_t at = 8 + 92 * k;
        cube[at] = char(112 + k);
        cube[at + 4] = 1;
        cube.replace(at + 5, 2, Le16(unsigned(uint8_t(byte(1, 250)))));
        for (size_t i = 0; i < 42; ++i)
            cube.replace(at + 8 + 2 * i, 2, Le16(unsigned(uint8_t(byte(1, 250)))));
    }
    // Signal backup: the style.
    m_general[43][0] = byte(1, 2);
    // Colour curves: three heads, sixteen groups of 96 bytes from data byte
    // 8 (index, two flags, 44 point values).
    std::string& curves = m_general[46];
    curves[0] = 1;
    curves[1] = byte(1, 4);
    curves[2] = byte(1, 16);
    for (unsigned k = 0; k < 16; ++k) {
        const size_t at = 8 + 96 * k;
        curves[at] = char(112 + k % 12);
        curves[at + 4] = 1;
        curves[at + 5] = byte(1, 4);
        for (size_t i = 0; i < 44; ++i)
            curves.replace(at + 8 + 2 * i, 2, Le16(100 * unsigned(uint8_t(byte(1, 100)))));
    }
    // 3D LUT: a 32-bit head and a word, then four tables of 263 bytes from
    // data byte 24 (head, switch, word, three unused, 256 bytes). The
    // word after the head counts the tables.
    std::string& lut = m_general[47];
    lut.replace(0, 4, Le32(0x01000000u | uint32_t(uint8_t(byte(1, 255)))));
    lut.replace(4, 2, Le16(4));
    for (unsigned k = 0; k < 4; ++k) {
        const size_t at = 24 + 263 * k;
        lut[at] = char(k + 1);
        lut[at + 1] = 1;
        lut.replace(at + 2, 2, Le16(10 * unsigned(uint8_t(byte(1, 100)))));
        // Its file's name and title, each in 128 bytes.
        const std::string name = "LUT " + std::to_string(k + 1) + "-" +
                                 std::to_string(unsigned(uint8_t(byte(1, 255)))) + ".cube";
        const std::string title = "Title " + std::to_string(unsigned(uint8_t(byte(1, 255))));
        lut.replace(at + 7, name.size(), name);
        lut.replace(at + 7 + 128, title.size(), title);
    }
    // Frame rate: multiplication on with its setting and count, remapping on
    // with its count, a fixed frame, ten frames of 20 bytes from data byte
    // 24 (source, mode, three words, a colour, a value).
    std::string& frames = m_general[48];
    frames[5] = 1;
    frames[6] = byte(1, 4);
    frames[7] = byte(2, 8);
    frames[8] = 1;
    frames[9] = byte(2, 10);
    for (size_t at = 10; at < 14; ++at) frames[at] = byte(1, 255);
    for (unsigned k = 0; k < 10; ++k) {
        const size_t at = 24 + 20 * k;
        frames[at] = byte(1, 3);
        frames[at + 1] = byte(1, 3);
        for (size_t w = 0; w < 3; ++w)
            frames.replace(at + 4 + 2 * w, 2, Le16(4 * unsigned(uint8_t(byte(1, 255)))));
        for (size_t b = 12; b < 20; ++b) frames[at + b] = byte(1, 255);
    }
    // Peak brightness on with dynamic brightness, and its coefficient.
    std::string& peak = m_general[57];
    peak[0] = 3;
    peak[4] = char(2 * uint8_t(byte(1, 100)));  // the strength doubled
    for (uint8_t block : kSpecificTypes)
        if (!AskedOf(type, block)) m_general[block].assign(SpecificSize(block), '\0');
    // Presets: each a name and the colour flag, some of them saved; the
    // port groups: a few, each its name and some of the first six ports.
    for (unsigned k = 0; k < kPresets; ++k) {
        const std::string name = "Preset " + std::to_string(k + 1) + " " +
                                 std::to_string(unsigned(uint8_t(byte(1, 255))));
        m_presets.replace(k * kPresetSize, kPresetSize, std::string(kPresetSize, '\0'));
        m_presets.replace(k * kPresetSize, name.size(), name);
        m_presets[k * kPresetSize + 47] = 1;
    }
    m_presetMask = uint32_t(uint8_t(byte(1, 255))) << 8 | uint8_t(byte(1, 255));
    const unsigned groups = unsigned(uint8_t(byte(2, 4)));
    m_portGroups.assign(1 + 16 * 40, '\0');
    m_portGroups[0] = char(groups);
    for (unsigned g = 0; g < groups; ++g) {
        const std::string name = "Group " + std::to_string(g + 1);
        m_portGroups.replace(1 + 40 * g, name.size(), name);
        m_portGroups[1 + 40 * g + 32] = byte(1, 63);
    }
}

uint32_t CSimZState::Crc32(const std::string& bytes, size_t at, size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = at; i < at + length && i < bytes.size(); ++i) {
        crc ^= uint8_t(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

bool CSimZState::TakeSetting(uint8_t command, const std::string& p) {
    const unsigned index = p.empty() ? 0xFF : uint8_t(p[0]);
    switch (command) {
        case 0x33:  // a layer's input: its source byte
            if (p.size() < 2 || index >= kLayers) return true;
            m_layers[index * kLayerSize] = p[1];
            return true;
        case 0x34:  // a layer's alpha, the four bytes after the source
            if (p.size() < 5 || index >= kLayers) return true;
            m_layers.replace(index * kLayerSize + 1, 4, p, 1, 4);
            return true;
        case 0x35:  // a layer's x, y, width and height
            if (p.size() < 10 || index >= kLayers) return true;
            m_layers.replace(index * kLayerSize + 6, 8, p, 2, 8);
            return true;
        case 0x68:  // the background: the canvas size
            if (p.size() >= 4) m_canvas = p.substr(0, 4);
            return true;
        case 0x73:  // save the present layers into a preset
            if (index >= kPresets) return true;
            m_presetMask |= 1u << index;
            m_presetLayers[index] = m_canvas + m_layers;
            return true;
        case 0x74: {  // recall a saved preset
            const auto it = m_presetLayers.find(index);
            if (it == m_presetLayers.end()) return true;
            m_canvas = it->second.substr(0, 4);
            m_layers = it->second.substr(4);
            return true;
        }
        case 0x75:  // a preset's name: 47 bytes of text, the flag byte stays
            if (p.size() < 1 + 47 || index >= kPresets) return true;
            m_presets.replace(index * kPresetSize, 47, p, 1, 47);
            return true;
        case 0x21:  // brightness: a float from 0 to 1
            if (p.size() >= 4) m_general[5].replace(0, 4, p, 0, 4);
            return true;
        case 0x22:  // colour temperature, kelvin
            if (p.size() >= 2) m_general[5].replace(16, 2, p, 0, 2);
            return true;
        case 0x11:  // screen shown (1) or black (0): status word 0, bit 0
        case 0x12:  // screen locked (1) or free: bit 1
            if (p.empty()) return true;
            {
                const char bit = command == 0x11 ? 1 : 2;
                char& word = m_general[3][0];
                word = char(p[0] ? (word | bit) : (word & ~bit));
            }
            return true;
        case 0x38: {  // an input's cut: input, switch, x, y, width, height
            if (p.size() < 10) return true;
            std::string& cuts = m_general[9];
            for (size_t at = 0; at + 16 <= cuts.size(); at += 16)
                if (cuts[at] == p[0]) {
                    // The switch is bit 0; the entry's second flag is not sent.
                    cuts[at + 1] = char((cuts[at + 1] & ~1) | (p[1] & 1));
                    cuts.replace(at + 2, 8, p, 2, 8);
                }
            return true;
        }
        case 0x3D: {  // an input's balance: input, three values
            if (p.size() < 4) return true;
            std::string& balance = m_general[41];
            for (size_t at = 0; at + 6 <= balance.size(); at += 6)
                if (balance[at] == p[0]) balance.replace(at + 1, 3, p, 1, 3);
            return true;
        }
        case 0x40: {  // a joint group, as reported: that input's, else the first
            if (p.size() < 73) return true;
            std::string& joint = m_general[12];
            size_t at = 0;
            for (size_t g = 0; g < 4; ++g)
                if (joint[73 * g] == p[0]) {
                    at = 73 * g;
                    break;
                }
            joint.replace(at, 73, p, 0, 73);
            return true;
        }
        case 0x2C: {  // an input's EDID: its first 8 bytes are the entry reported
            if (p.size() < 8) return true;
            std::string& edids = m_general[11];
            for (size_t at = 0; at + 8 <= edids.size(); at += 8)
                if (edids[at] == p[0]) edids.replace(at, 8, p, 0, 8);
            return true;
        }
        case 0x91:  // split lines shown: bit 0 of the block's first byte
            if (!p.empty()) {
                char& on = m_general[35][0];
                on = char((on & ~1) | (p[0] & 1));
            }
            return true;
        case 0x92: {  // one direction's split lines: count, direction, 32 positions
            if (p.size() < 66) return true;
            std::string& split = m_general[35];
            const bool second = p[1] != 0;
            split[second ? 2 : 1] = p[0];
            split.replace(second ? 71 : 7, 64, p, 2, 64);
            return true;
        }
        case 0x97: {  // the colour cube, by its sub-code
            if (p.size() < 9) return true;
            std::string& cube = m_general[39];
            if (p[0] == 1) cube[0] = p[8];
            // The gamma and the values go to the channel of that input.
            for (size_t at = 8; at + 92 <= cube.size(); at += 92) {
                if (cube[at] != p[1]) continue;
                if (p[0] == 2 && p.size() >= 10) cube.replace(at + 5, 2, p, 8, 2);
                if (p[0] == 3 && p.size() >= 92) cube.replace(at + 8, 84, p, 8, 84);
            }
            return true;
        }
        case 0x98:  // the colour curves: their switch (the points and the bit
                    // width have no place the block's layout names)
            if (p.size() >= 9 && p[0] == 1) m_general[46][0] = p[8];
            return true;
        case 0x9B: {  // frame rate and frame remapping, by its sub-code
            if (p.size() < 2) return true;
            std::string& f = m_general[48];
            const unsigned sub = uint8_t(p[0]);
            const unsigned frame = uint8_t(p[1]);
            const size_t entry = 24 + 20 * size_t(frame);
            if (sub >= 1 && sub <= 5) f[4 + sub] = p[1];
            if (sub == 9 && p.size() >= 5) f.replace(10, 4, p, 1, 4);
            if (frame >= 10) return true;
            if (sub == 6 && p.size() >= 3) f[entry + 1] = p[2];
            if (sub == 7 && p.size() >= 8) f.replace(entry + 4, 6, p, 2, 6);
            if (sub == 8 && p.size() >= 10) f.replace(entry + 12, 8, p, 2, 8);
            return true;
        }
        case 0xE3: {  // dynamic brightness, by its sub-code
            if (p.size() < 3) return true;
            std::string& peak = m_general[57];
            if (p[0] == 5) peak[0] = char((peak[0] & ~2) | (p[1] ? 2 : 0));
            if (p[0] == 4) {
                // The sharpen switch is bit 0; the strength is reported doubled.
                peak[0] = char((peak[0] & ~1) | (p[1] & 1));
                peak[4] = char(2 * uint8_t(p[2]));
            }
            return true;
        }
        case 0x76:  // the port groups, reported as they came
            m_portGroups = p.substr(0, 1 + 16 * 40);
            m_portGroups.resize(1 + 16 * 40, '\0');
            return true;
        default:
            return false;
    }
}

std::string CSimZState::LayersBlock() const {
    return m_canvas + m_layers;
}

std::string CSimZState::PresetsBlock() const {
    return m_presets + Le32(m_presetMask);
}

std::string CSimZState::PortGroupsBlock() const {
    return m_portGroups;
}

std::string CSimZState::Layer(unsigned index) const {
    return index < kLayers ? m_layers.substr(index * kLayerSize, kLayerSize) : std::string();
}

std::string CSimZState::Preset(unsigned index) const {
    return index < kPresets ? m_presets.substr(index * kPresetSize, kPresetSize) : std::string();
}

std::string CSimZState::Flash(uint32_t address, size_t length) const {
    std::string out;
    while (out.size() < length) {
        const uint32_t at = address + uint32_t(out.size());
        const auto it = m_flash.find(at & ~0xFFu);
        const std::string page = it == m_flash.end() ? std::string(256, '\xFF') : it->second;
        out += page.substr(at & 0xFF, length - out.size());
    }
    return out;
}

void CSimZState::Erase(uint32_t from, uint32_t length) {
    const uint64_t to = uint64_t(from) + length;
    m_flash.erase(m_flash.lower_bound(from & ~0xFFu),
                  to > 0xFFFFFF00u ? m_flash.end() : m_flash.lower_bound(uint32_t(to)));
    for (auto it = m_checkValues.begin(); it != m_checkValues.end();)
        it = it->first >= from && it->first < to ? m_checkValues.erase(it) : std::next(it);
}

bool CSimZState::TakeFlash(const std::string& p, std::string* read) {
    read->clear();
    if (p.size() < 10) return false;
    const uint8_t target = uint8_t(p[0]);
    const uint8_t sub = uint8_t(p[1]);
    const uint32_t address = Le32At(p, 2);
    const uint32_t length = Le32At(p, 6);
    // Only target 1, the sender's own flash, is kept; the program targets
    // take their upgrades and read as erased.
    const bool kept = target == 1;
    switch (sub) {
        case 0x22:  // a 4 KiB sector
            if (kept) Erase(address & ~0xFFFu, 0x1000);
            return true;
        case 0x24:  // a 64 KiB block
            if (kept) Erase(address & ~0xFFFFu, 0x10000);
            return true;
        case 0x26:  // a range
            if (kept) Erase(address & ~0xFFFu, (length + (address & 0xFFF) + 0xFFF) & ~0xFFFu);
            return true;
        case 0x25:  // the whole flash
            if (kept) Erase(0, 0xFFFFFFFFu);
            return true;
        case 0x85:    // data
        case 0x86: {  // a flag word
            if (!kept) return true;
            const size_t n = std::min<size_t>(length, p.size() - 10);
            for (size_t i = 0; i < n;) {
                const uint32_t at = address + uint32_t(i);
                std::string page = Flash(at & ~0xFFu, 256);
                // Bits only go from 1 to 0 until erased.
                for (; i < n && (address + i) >> 8 == at >> 8; ++i)
                    page[(address + i) & 0xFF] = char(page[(address + i) & 0xFF] & p[10 + i]);
                m_flash[at & ~0xFFu] = page;
            }
            return true;
        }
        case 0x04:  // a check value for what stands at the address
            if (kept && p.size() >= 14) m_checkValues[address] = Le32At(p, 10);
            return true;
        case 0x05:
            return true;
        case 0x43:
            *read = kept ? Flash(address, 256) : std::string(256, '\xFF');
            return true;
        case 0x44:
            *read = kept ? Flash(address, 1024) : std::string(1024, '\xFF');
            return true;
        default:
            return false;
    }
}

bool CSimZState::Project(std::string* file) const {
    const std::string head = Flash(kProjectAt, 12);
    if (Le32At(head, 0) != kProjectMagic) return false;
    const uint32_t n = Le32At(head, 4);
    if (n > kProjectBytes - 12) return false;
    const std::string image = Flash(kProjectAt, 12 + size_t(n));
    const uint32_t crc = n ? Crc32(image, 12, n) : 0;
    if (crc != Le32At(head, 8)) return false;
    if (file) *file = image.substr(12);
    return true;
}

bool CSimZState::ProjectValid() const {
    std::string file;
    if (!Project(&file)) return false;
    const auto check = m_checkValues.find(kProjectAt + 12);
    return check != m_checkValues.end() && check->second == Le32At(Flash(kProjectAt, 12), 8);
}

}  // namespace fenxtest
