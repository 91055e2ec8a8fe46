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
// layers, preset-scene list, names and contents; every other detect frame
// gets a list of no records. Receiving cards may stand behind its first
// net ports (the caller's chain of cards): a port's quick detection gets a
// record of each card and the last answer (a port without cards the last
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
    SScene Scene(uint8_t group, uint16_t scene) const;
    // Bytes of the project board's flash, 0xFF where erased.
    std::string Flash(uint32_t address, size_t length) const;
    // The file stored in the project area (its image: 0xAABBCCDD, length and
    // CRC-32 before the bytes); false when none stands there whole.
    bool Project(std::string* file) const;
    // The last payload of a setting's command word, empty when none came.
    std::string Setting(uint16_t command) const;
    static const std::vector<SInputBoard>& InputBoards();
    static std::vector<SPort> Ports();
    static std::vector<uint8_t> Groups() { return {0}; }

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
    const std::vector<std::unique_ptr<CSimCard>>* m_cards;
    std::mutex* m_cardLock;
};

}  // namespace fenxtest
