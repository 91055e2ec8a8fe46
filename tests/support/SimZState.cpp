#include "SimZState.h"

#include <algorithm>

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
constexpr uint32_t kProjectMagic = 0xAABBCCDDu;
constexpr uint32_t kProjectAt = CSimZState::kProjectAreaStart << 16;
constexpr uint32_t kProjectBytes = CSimZState::kProjectAreaSize << 16;
}  // namespace

CSimZState::CSimZState()
    : m_canvas(4, '\0'),
      m_layers(kLayers * kLayerSize, '\0'),
      m_presets(kPresets * kPresetSize, '\0'),
      m_portGroups(1 + 16 * 40, '\0') {}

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
