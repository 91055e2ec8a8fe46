#pragma once
// The video processor of the simulated sender (model V): one processor that
// keeps its state and answers from it, every answer laid out here byte by
// byte from the processor's frame and record layouts, nothing of the engine
// used. It imitates a port processor of product code 0x20002 (Yarrowin)
// with the boards of the program's demo of that model: a project board
// (class 1, slot 0), six input boards (slots 16 to 21) and four output
// boards of four net ports each (type 131, slots 22 to 25), and screen group
// 0 with two layers and four preset scenes.
//
// It answers the discovery probe (as a processor on TCP) and, on TCP 9999,
// the heartbeat (echoed) and the detect frames of the detection sequence:
// basic, network and other processor records, the board list, the boards'
// inputs (their signal, 4096 x 2160 at 60 Hz; name records without a name,
// so the program names them), the output boards' net ports and their
// control areas, the group list, the group's name, EDID, colour, canvas,
// layers, preset-scene list, names and contents. It keeps, answers and
// takes the settings of: its audio; its bit width and work modes; each input's name, crop, EDID,
// colour, balance, logo and subtitle; the group's EDID, signal backup, colour, exact colour, HDR,
// logo, subtitle, screen state (on, locked, test pattern, fade time), cutting lines and 3D. Its
// defaults are those of a processor as it leaves the factory: full brightness, screen on, nothing
// locked, cropped or shown over the picture. So it does with its processor-level records
// (SimVideoProcessorDevice.cpp): synchronisation, frequency multiplication and frames, port groups,
// the lock record, the preview input, the custom product type (its basic information announces
// one) and the input hot backup. Every other detect frame gets a list of no records.
// Receiving cards may stand behind its first net ports (the caller's chain of cards): a port's
// quick detection gets a record of each card and the last answer (a port without cards the last
// alone; every net-port record says cards are connected), and card packets
// reach the cards, which keep what they are written and answer reads of
// their block and memory; a net port's control area set is answered in the
// next detection. It keeps the layer
// settings (source, window, deletion, order), the preset scenes saved,
// named, recalled and deleted, and the project board's flash (erase, write
// with bits going from 1 to 0 only, head and block reads), where its basic
// information places a project area; every other setting is kept as its
// last payload by command word. Only processor 0 answers, so a cascade ends
// at it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SimCard.h"

namespace fenxtest {

class CSimVideoProcessor {
public:
    // A layer of a group or of a preset scene, as the processor keeps it.
    struct SLayer {
        uint8_t index = 0;
        uint16_t slot = 0;  // the source input: board and input
        uint8_t boardType = 0;
        uint8_t boardIndex = 0;
        uint8_t sourceType = 0;
        uint8_t sourceIndex = 0;
        uint8_t flags = 0;  // bits 0 to 2
        uint8_t value1 = 0;
        uint16_t value2 = 0;
        uint32_t x = 0, y = 0, width = 0, height = 0;
        bool operator==(const SLayer& o) const;
    };
    struct SScene {
        bool valid = false;
        std::string name;  // up to 64 bytes
        std::vector<SLayer> layers;
    };
    struct SInputBoard {
        uint16_t slot;
        uint8_t boardType;
        uint8_t boardIndex;
        std::vector<uint8_t> sourceTypes;  // one per input, its index in order
    };
    // The audio: the switch, the source input and the two parameters (the
    // second the headphone volume).
    struct SAudio {
        uint8_t on = 0;
        uint16_t slot = 0;
        uint8_t boardType = 0, boardIndex = 0, sourceType = 0, sourceIndex = 0;
        uint8_t param1 = 0;
        uint8_t volume = 50;
        bool operator==(const SAudio& o) const;
    };
    // A logo or subtitle over the picture.
    struct SOverlay {
        bool on = false;
        uint16_t x = 0, y = 0;
        uint16_t area[3] = {};  // a group subtitle's further area values
        uint8_t style = 0;      // bits 0 to 2
        std::string font;       // up to 64 bytes
        uint16_t values[3] = {};
        bool extra = false;
        std::string text;  // up to 64 bytes for an input, 1024 for a group
        bool operator==(const SOverlay& o) const;
    };
    // ---- Group-level records: input groupings, scene cycle, split lines,
    // 14-way colour, colour curves, 3D LUT and the outputs' names and places
    // (answered and taken in SimVideoProcessorGroupExtras.cpp). ----
    // An input's 14-way colour: switch, threshold, gamma, then 42 values (six
    // common ones, then twelve ways of three).
    struct SWayColour {
        uint8_t on = 0;
        uint8_t threshold = 0;
        uint16_t gamma = 0;
        uint16_t values[42] = {};
        bool operator==(const SWayColour& o) const;
    };
    // An input's colour curves: switch, depth, four channels of a point count
    // and 20 points of two values.
    struct SCurves {
        uint8_t on = 0;
        uint8_t depth = 0;
        uint8_t counts[4] = {};
        uint16_t points[4][40] = {};
        bool operator==(const SCurves& o) const;
    };
    // An input's 3D LUT: switch, strength, bit width and its 256-byte name.
    struct SLut {
        uint8_t on = 0;
        uint16_t strength = 0;
        uint8_t bitWidth = 0;
        std::string name;
        bool operator==(const SLut& o) const;
    };
    struct SInputExtras {
        SWayColour way;
        SCurves curves;
        SLut lut;
        bool operator==(const SInputExtras& o) const;
    };
    // The scene cycle: scene mode, switch, interval, a value the processor
    // reports, the scenes it runs through (up to 128).
    struct SSceneCycle {
        bool sceneMode = false, on = false;
        uint32_t interval = 0;
        uint16_t value = 0;
        std::vector<uint16_t> scenes;
        bool operator==(const SSceneCycle& o) const;
    };
    // One output of a group: its name, the output video carrying it and its
    // place on the canvas.
    struct SOutput {
        std::string name;  // up to 64 bytes
        uint16_t slot = 0;
        uint8_t boardType = 0, boardIndex = 0, sourceType = 0, sourceIndex = 0;
        uint32_t x = 0, y = 0, width = 0, height = 0;
        bool operator==(const SOutput& o) const;
    };
    struct SGroupExtras {
        SSceneCycle cycle;
        // The output split lines: shown, and the positions of the two lists.
        bool splitOn = false;
        std::vector<uint16_t> split[2];  // up to 32 each
        std::vector<SOutput> outputs;    // the group's outputs, in order
        bool operator==(const SGroupExtras& o) const;
    };
    // One input grouping: its number, three 16-byte blocks, two values and
    // its interfaces (24 bytes each as the grouping record carries them).
    struct SGrouping {
        uint8_t number = 0;
        std::string block1 = std::string(16, '\0'), block2 = std::string(16, '\0'),
                    block3 = std::string(16, '\0');
        uint16_t value1 = 0, value2 = 0;
        std::vector<std::string> interfaces;
        bool operator==(const SGrouping& o) const;
    };
    // ---- end of the group-level records ----
    // One input as it keeps it.
    struct SInput {
        std::string name;  // empty: the program names it
        bool cropOn = false;
        uint16_t crop[4] = {0, 0, 4096, 2160};  // x, y, width, height
        uint16_t edidWidth = 1920, edidHeight = 1080, edidRate = 6000;
        uint16_t edidFlags = 0;  // bits 0-1 depth, 2-5 formats, 8, 11, 12-13 timing
        // The custom timing (22 bytes from the front porches to the pixel
        // clock), kept while bit 12 of the flags is set.
        std::string edidTiming = std::string(22, '\0');
        uint16_t brightness = 10000;
        bool colourTempOn = false;
        uint16_t colourTemp = 6500;
        uint16_t gains[3] = {10000, 10000, 10000};
        uint16_t hue = 0, saturation = 10000;
        int16_t compensation = 0;
        uint16_t contrast = 10000;
        uint8_t balance[3] = {};  // the signal balance's three values
        SOverlay logo, subtitle;
        SInputExtras extra;  // group-level records of the input
        bool operator==(const SInput& o) const;
    };
    // What a group keeps beside its layers and scenes.
    struct SGroupState {
        // The output format: 60 Hz, 1920 x 1080, eight bits.
        uint16_t edidRate = 6000, edidWidth = 1920, edidHeight = 1080, edidFlags = 0;
        uint8_t backupValue = 0;
        std::vector<std::string> backupInputs;  // 6-byte input positions, up to 26
        uint16_t brightness = 10000;
        bool colourTempOn = true, lowBright = false;
        uint16_t colourTemp = 6500;
        uint16_t gains[3] = {10000, 10000, 10000};
        uint16_t tone = 0, saturation = 10000, compensation = 0, contrast = 10000;
        bool exactOn = false;
        uint8_t spaceMode = 0;
        std::string customSpace = std::string(32, '\0');  // eight floats
        uint8_t preMode = 0;
        std::string preColours = std::string(48, '\0');  // L, x, y of R, G, B, W
        uint8_t postMode = 0, postSpace = 0;
        uint16_t postLuminance = 0;
        std::string postColours = std::string(48, '\0');
        uint8_t hdrMode = 0;
        bool hdrDynamic = false;
        SOverlay logo, subtitle;
        bool screenOn = true, locked = false;
        uint8_t testMode = 0;
        uint16_t testColour[3] = {};
        uint16_t fadeMs = 0;
        bool cutOn = false;
        std::vector<uint16_t> cutX, cutY;  // up to 32 each
        bool on3D = false, rightFirst3D = false;
        uint32_t delay3D = 0;
        uint8_t mode3D = 0;
        uint16_t x3D = 0, y3D = 0;
        std::vector<std::string> rightEyes;  // 6-byte input positions, up to 8
        SGroupExtras extra;                  // scene cycle, split lines, outputs
        bool operator==(const SGroupState& o) const;
    };
    // The other information: the layout-from-the-processor flag, the video
    // bit-width code (0 8 bits, 1 10, 2 12) and the three work modes.
    struct SModes {
        bool realMapping = false;
        uint8_t bitCode = 0;
        uint8_t deviceMode = 0, fibreMode = 0, videoOutputMode = 0;
        bool operator==(const SModes& o) const;
    };
    // ---- Processor-level records (answered and set in SimVideoProcessorDevice.cpp).
    // An input's 6-byte position: slot (16-bit), board type and index, source
    // type and index.
    using SMark = std::array<uint8_t, 6>;
    // The synchronisation record, by its reply bytes: the source (32), the
    // phase (33-36), the interval (37-40), byte 41, the two fine-valid flags
    // (43 bits 0 and 1), the chosen input (45-50: slot, board type and index,
    // source type and index), the current source (51) and input (52-57), the
    // current rate (58-59) and its fine value (60-63), the genlock state (64),
    // rate (65-66) and fine value (67-70). The delay is set and kept but no
    // reply carries it.
    struct SVSync {
        uint8_t source = 0;
        uint32_t phase = 0, interval = 0;
        uint8_t value41 = 0;
        uint8_t fineFlags = 0;
        SMark input{};
        uint8_t currentSource = 0;
        SMark currentInput{};
        uint16_t currentRate = 0;
        uint32_t currentFine = 0;
        uint8_t genlock = 0;
        uint16_t genlockRate = 0;
        uint32_t genlockFine = 0;
        uint32_t delay = 0;
        bool operator==(const SVSync& o) const;
    };
    // One frame of the frame function: its setting, pure colour and video
    // position (the frame's number is its place).
    struct SFrame {
        uint8_t setting = 0;
        uint16_t colour[3] = {};
        uint32_t x = 0, y = 0;
        bool operator==(const SFrame& o) const;
    };
    // Frequency multiplication and frames (reply bytes 13 to 17: the
    // multiplication flag, setting and count, the frame flag and count; ten
    // frames of 20 bytes from 32).
    struct SFrequency {
        uint8_t head[5] = {};
        SFrame frames[10];
        bool operator==(const SFrequency& o) const;
    };
    // A port group: its brightness, name (32 bytes) and port flags (32 bytes).
    struct SPortGroup {
        uint16_t brightness = 10000;
        std::string name = std::string(32, '\0');
        std::string ports = std::string(32, '\0');
        bool operator==(const SPortGroup& o) const;
    };
    // The lock record: reply bytes 8-19 as they stand, the end date (24-27),
    // the lock and second flags (32 bits 0 and 5), the password (33-47) and
    // the value at 48-51. The clock set by its own setting is kept apart.
    struct SLock {
        std::string raw = std::string(12, '\0');
        uint16_t endYear = 0;
        uint8_t endMonth = 0, endDay = 0;
        bool locked = false, secondFlag = false;
        std::string password = std::string(15, '\0');
        uint32_t value = 0;
        std::string clock = std::string(7, '\0');  // year (16-bit) to second
        bool operator==(const SLock& o) const;
    };
    // A pair of the input hot backup: its number, switch and the two inputs.
    struct SBackupPair {
        uint8_t number = 0;
        bool on = false;
        SMark main{}, backup{};
        bool operator==(const SBackupPair& o) const;
    };
    struct SDevice {
        SVSync vsync;
        SFrequency frequency;
        bool portGroupsOn = false;
        SPortGroup portGroups[16];
        SLock lock;
        SMark preview{};  // the preview output's input (reply bytes 24-29)
        bool customOn = false;
        std::string customName = std::string(16, '\0');
        uint8_t customValue = 0;  // reply byte 49
        bool hotBackupOn = false;
        std::vector<SBackupPair> backupPairs;
        bool operator==(const SDevice& o) const;
    };
    // ---- end of the processor-level records.

    // The whole kept state of the parts above.
    // Each board's program versions, chip temperatures, link error rates and
    // network state, the group's picture
    // paths and sending progress (answered in SimVideoProcessorBoardExtras.cpp).
    // The records are kept as the processor sends them.
    struct SBoardExtras {
        std::map<uint16_t, std::string> versions;         // by slot: 32-byte entries, FPGA then ARM
        std::map<uint16_t, std::string> network;          // by slot: 47-byte head and two links
        std::map<uint16_t, std::string> chips;            // by slot: 16-byte chip entries
        std::map<uint16_t, std::string> errorRates;       // by slot: 14-byte link entries
        std::string path1, path2;                         // the group's two picture paths
        uint8_t progressFlags[2] = {}, progress[2] = {};  // per picture kind
        std::string webInfo;  // the web information, sent in pieces with its CRC-32
        // The outputs of the fibre board (its status bytes 7-10) and the
        // video loop of each, by absolute fibre index.
        struct SLoopSource {
            uint16_t slot = 0;
            uint8_t boardType = 0, boardIndex = 0, sourceType = 0, sourceIndex = 0;
            bool operator==(const SLoopSource& o) const;
        };
        struct SFibre {
            uint8_t values[3] = {};
            bool linked = false, flag4 = false;
            bool loopOn = false;
            std::vector<SLoopSource> sources;
            bool operator==(const SFibre& o) const;
        };
        std::vector<SFibre> fibres;
        bool operator==(const SBoardExtras& o) const;
    };
    struct SState {
        SAudio audio;
        SModes modes;
        std::map<uint32_t, SInput> inputs;  // by slot << 8 | input
        std::map<uint8_t, SGroupState> groups;
        SDevice device;
        // Group-level records kept for the whole processor: the input
        // groupings and the output videos' names (by slot << 8 | output).
        std::vector<SGrouping> groupings;
        std::map<uint32_t, std::string> outputVideoNames;
        SBoardExtras boardExtras;  // program versions, ST 2110 state, pictures
        bool operator==(const SState& o) const;
    };
    static uint32_t InputKey(uint16_t slot, uint8_t input) { return uint32_t(slot) << 8 | input; }

    struct SPort {
        uint16_t slot;
        uint8_t boardType, boardIndex, portOnBoard;
        uint16_t absolute;
        uint32_t x, y, width, height;
    };

    static constexpr uint32_t kProductCode = 0x20002;
    static constexpr uint16_t kProjectSlot = 0;
    static constexpr uint8_t kProjectBoardType = 0xF0;
    static constexpr unsigned kScenes = 128;
    // The project area its basic information reports (bytes 184 to 186):
    // 16 blocks of 64 KiB from block 0x20.
    static constexpr uint8_t kProjectStartBlock = 0x20;
    static constexpr uint8_t kProjectBlocks = 0x10;

    // The cards behind its net ports (a card's port is the net port's
    // absolute index), owned by the caller and touched under its lock.
    explicit CSimVideoProcessor(const std::vector<std::unique_ptr<CSimCard>>* cards = nullptr,
                                std::mutex* cardLock = nullptr);

    // The discovery answer: a processor reached on TCP.
    static std::string ProbeAnswer();
    // Cuts whole frames from a stream; the heartbeat goes into echoes, the
    // answers of each frame into replies, what is not understood into
    // notUnderstood. Returns the bytes taken.
    size_t Take(const std::string& stream, std::vector<std::string>& echoes,
                std::vector<std::vector<std::string>>& replies,
                std::vector<std::string>& notUnderstood);

    // Copies of the kept state.
    std::vector<SLayer> Layers(uint8_t group) const;
    // Replaces the layers of a group (an unknown group is left alone).
    void SetLayers(uint8_t group, const std::vector<SLayer>& layers);
    SScene Scene(uint8_t group, uint16_t scene) const;
    // Bytes of the project board's flash, 0xFF where erased.
    std::string Flash(uint32_t address, size_t length) const;
    // The file stored in the project area (its image: 0xAABBCCDD, length and
    // CRC-32 before the bytes); false when none stands there whole.
    bool Project(std::string* file) const;
    // The last payload of a setting's command word, empty when none came.
    std::string Setting(uint16_t command) const;
    SState State() const;
    void SetState(const SState& state);
    // A state in which every kept field holds a value other than its
    // default and other than zero, the same for the same seed.
    static SState Varied(uint32_t seed);
    static SState Defaults();
    static const std::vector<SInputBoard>& InputBoards();
    static std::vector<SPort> Ports();
    static std::vector<uint8_t> Groups() { return {0}; }
    // Group-level records: a processor whose output boards carry video
    // outputs (four of type 160 on each board) in place of net ports, as it
    // reports in its basic information; off by default.
    void SetVideoOutputs(bool on);
    // A fibre output board beside the net-port boards (slot 26, type 134,
    // kFibres outputs), as its basic information and board list report; off
    // by default.
    void SetFibreOutputs(bool on);
    static constexpr uint16_t kFibreSlot = 26;
    static constexpr uint8_t kFibreBoardType = 134;
    static constexpr unsigned kFibres = 4;
    static constexpr unsigned kGroupOutputs = 16;

private:
    struct SGroup {
        std::string name;
        std::vector<SLayer> layers;
        std::vector<SScene> scenes;
    };

    void Frame(const std::string& frame, std::vector<std::string>& replies,
               std::vector<std::string>& notUnderstood);
    std::string Detect(uint8_t kind, const std::string& request, bool* understood) const;
    void Setting(uint16_t command, uint8_t sub, const std::string& payload,
                 std::vector<std::string>& notUnderstood);
    void LayerSetting(uint16_t command, const std::string& p);
    void SceneSetting(uint16_t command, uint8_t sub, const std::string& p);
    // The settings of the kept parts; false when the command is not one.
    bool StateSetting(uint16_t command, uint8_t sub, const std::string& p);
    std::string StateAnswer(uint8_t kind, const std::string& request, bool* answered) const;
    // The processor-level records and their settings (the device block).
    bool DeviceAnswer(uint8_t kind, std::string* out) const;
    bool DeviceSetting(uint16_t command, uint8_t sub, const std::string& p);
    static void VaryDevice(uint32_t seed, SDevice& d);
    // The basic information's feature bits that the device block needs.
    static void DeviceFeatures(std::string& basic);
    // Group-level records: their answers and settings, the support they add
    // to the basic information, their factory and varied values.
    std::string GroupExtrasAnswer(uint8_t kind, const std::string& request, bool* answered) const;
    bool GroupExtrasSetting(uint16_t command, uint8_t sub, const std::string& p);
    void GroupExtrasBasic(std::string& basic) const;
    static void GroupExtrasDefaults(SState& s);
    static void GroupExtrasVaried(uint32_t seed, SState& s);
    std::string BoardExtrasAnswer(uint8_t kind, const std::string& request, bool* answered) const;
    static void BoardExtrasDefaults(SState& s);
    static void BoardExtrasVaried(uint32_t seed, SState& s);
    // The web information's answer: pieces of 1024 bytes at most, the last
    // one followed by the CRC-32 of the whole.
    std::vector<std::string> WebInfoPieces() const;
    // The fibre board in the basic information, the board list and the
    // output boards' sources; its video-loop settings.
    void AddFibreBoard(uint8_t kind, std::string& block) const;
    bool BoardExtrasSetting(uint16_t command, uint8_t sub, const std::string& p);
    void FlashFrame(const std::string& frame, std::vector<std::string>& replies,
                    std::vector<std::string>& notUnderstood);
    std::string FlashLocked(uint32_t address, size_t length) const;
    void CardPacket(unsigned port, const std::string& packet, bool wantsReply,
                    std::vector<std::string>& replies);
    // Whether a card of the chain stands behind the net port.
    bool HasCards(unsigned port) const;
    SGroup* Group(uint8_t group);

    mutable std::mutex m_mutex;
    std::map<uint8_t, SGroup> m_groups;
    std::map<uint32_t, std::string> m_flash;  // 256-byte pages by address
    std::map<uint16_t, std::string> m_settings;
    std::map<uint16_t, std::array<uint32_t, 4>> m_portAreas;  // set by 0xB30
    SState m_state;
    bool m_videoOutputs = false;  // group-level records: video outputs in place of net ports
    bool m_fibreOutputs = false;  // a fibre output board in slot 26
    const std::vector<std::unique_ptr<CSimCard>>* m_cards;
    std::mutex* m_cardLock;
};

}  // namespace fenxtest
