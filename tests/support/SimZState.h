#pragma once
// What a simulated Z-family sender keeps beyond its port areas: its status,
// picture and colour, 3D, network, Art-Net, picture-adjustment and audio
// blocks (a real device's defaults: the screen shown at full brightness,
// 6500 K, unless seeded), its inputs, their cuts, EDID summaries, joint
// groups and balance (none, unless seeded), the layers
// and the canvas, the presets (names, which are saved, the layers each one
// saved), the port groups, and its own flash of target 1, where a project
// is stored as a header (magic, length, CRC-32) and the file. Each answer
// is laid out byte by byte from the frame layouts; the owner holds the lock.
#include <cstdint>
#include <map>
#include <string>

namespace fenxtest {

class CSimZState {
public:
    static constexpr unsigned kLayers = 32;
    static constexpr unsigned kPresets = 16;
    static constexpr size_t kLayerSize = 16;
    static constexpr size_t kPresetSize = 48;
    // The project area the sender reports, in 64 KiB units.
    static constexpr unsigned kProjectAreaStart = 0x40;
    static constexpr unsigned kProjectAreaSize = 0x10;

    // The canvas reads 0 x 0 until set: one never set, against which the
    // program checks no layout.
    CSimZState();

    // Data sizes of the general blocks kept here (without the 8-byte head):
    // status, picture and colour, 3D, network, Art-Net, picture adjustment
    // and audio.
    static constexpr size_t kStatusSize = 122;
    static constexpr size_t kColourSize = 175;
    static constexpr size_t kThreeDSize = 28;
    static constexpr size_t kNetworkSize = 32;
    static constexpr size_t kArtNetSize = 29;
    static constexpr size_t kPictureSize = 17;
    static constexpr size_t kAudioSize = 20;
    // The input blocks: cuts (32 of 16 bytes), EDID summaries (32 of 8),
    // joint groups (4 of 73) and balance (32 of 6); the inputs block is a
    // count and 21 bytes an input.
    static constexpr size_t kCutsSize = 32 * 16;
    static constexpr size_t kEdidsSize = 32 * 8;
    static constexpr size_t kJointSize = 4 * 73;
    static constexpr size_t kBalanceSize = 32 * 6;
    static constexpr size_t kInputSize = 21;
    // The sender-specific blocks asked of the larger models, each its data
    // size: split line (35), test patterns (37), colour cube (39), signal
    // backup (43), colour curves (46), 3D LUT (47), frame rate (48) and peak
    // brightness (57). The balance (41) is asked too and answered as the
    // general block.
    static constexpr uint8_t kSpecificTypes[] = {35, 37, 39, 43, 46, 47, 48, 57};
    static constexpr size_t kSplitLineSize = 135;
    static constexpr size_t kTestPatternsSize = 324;
    static constexpr size_t kColourCubeSize = 376;
    static constexpr size_t kSignalBackupSize = 1;
    static constexpr size_t kColourCurvesSize = 1544;
    static constexpr size_t kLutSize = 1076;
    static constexpr size_t kFrameRateSize = 224;
    static constexpr size_t kPeakSize = 8;
    static size_t SpecificSize(uint8_t type);
    // The input a seeded sender's first cut, EDID and balance entries name:
    // HDMI 1, the one input of the models with a fixed list.
    static constexpr uint8_t kSeededInput = 0x10;

    // Every byte of the general blocks that a detection reads takes a value
    // drawn from the seed, none of them zero nor the default; the bits that
    // end the chain and the port count stay the answer's own. The same seed
    // gives the same state. The inputs, cuts, EDID summaries, joint groups
    // and balance, the preset names and flags, the saved mask and the port
    // groups are drawn too, and of the sender-specific blocks those a
    // detection asks of the model `type` (AskedOf): a model without the
    // feature holds none of it.
    void Seed(uint64_t seed, unsigned type);
    // The sender-specific blocks of kSpecificTypes a detection asks of a
    // model: 68 all but the signal backup; 35 the test patterns, split
    // lines, colour cube and curves; 44 and 46 the test patterns and split
    // lines; 50 the colour cube; 51, 66 and 69 the test patterns, split
    // lines, signal backup and frame rate; 73 the peak brightness.
    static bool AskedOf(unsigned type, uint8_t block);
    // The data of a general block by its type (3, 5, 8, 9, 11, 12, 13, 14,
    // 15, 17, 33, 41) or of a sender-specific one of kSpecificTypes; empty
    // for any other, and for the inputs (8) of a sender not seeded.
    std::string General(uint8_t type) const;

    // A sender command with its payload; false when it is not one of the
    // layer, preset, port-group, picture, cut, EDID, joint or balance
    // settings kept here.
    bool TakeSetting(uint8_t command, const std::string& payload);
    // A flash command (target, sub-function, address, length, data); the
    // bytes of a read go to *read, empty for the others. False when the
    // payload is too short or the sub-function unknown.
    bool TakeFlash(const std::string& payload, std::string* read);

    // Data of the detection blocks (without their 8-byte head).
    std::string LayersBlock() const;      // canvas, then 32 layers
    std::string PresetsBlock() const;     // 16 entries, then the mask
    std::string PortGroupsBlock() const;  // count, then 16 entries
    // True when the project area holds a whole image whose check value
    // was written after it.
    bool ProjectValid() const;

    std::string Layer(unsigned index) const;
    std::string Canvas() const { return m_canvas; }
    std::string Preset(unsigned index) const;
    uint32_t PresetsSaved() const { return m_presetMask; }
    std::string PortGroups() const { return m_portGroups; }
    // The file of the stored project; false when the area holds none.
    bool Project(std::string* file) const;
    std::string Flash(uint32_t address, size_t length) const;

    static uint32_t Crc32(const std::string& bytes, size_t at, size_t length);

private:
    void Erase(uint32_t from, uint32_t length);

    std::map<uint8_t, std::string> m_general;  // general blocks by type
    std::string m_canvas;                      // width, height
    std::string m_layers;
    std::string m_presets;
    uint32_t m_presetMask = 0;
    std::map<unsigned, std::string> m_presetLayers;  // what each saved preset recalls
    std::string m_portGroups;
    std::map<uint32_t, std::string> m_flash;     // 256-byte pages of target 1
    std::map<uint32_t, uint32_t> m_checkValues;  // written by address
};

}  // namespace fenxtest
