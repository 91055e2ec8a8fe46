/*
 * Plays a video processor on a byte link: it cuts the incoming stream into frames, decodes each
 * one and builds the reply bytes. Control runs from Take to Frame, which passes a frame on to
 * detection, the flash, the cards or a setting. What a setting stores is what the next detection
 * reports, because Detect asks StateAnswer for the kept state before it falls back on its fixed
 * lists. m_mutex guards the state, groups, flash and kept payloads; Frame takes it, so Detect, the
 * setting methods and FlashLocked run with it held. The cards have a lock of their own, taken
 * second where both are needed.
 */
#include "SimVideoProcessor.h"
#include "SimBytes.h"

#include "SimZState.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace fenxtest {

namespace {

using simbytes::At;
using simbytes::Le16;
using simbytes::Le16At;
using simbytes::Le32;
using simbytes::Le32At;
using simbytes::Put;

// A reply block: kind at 4, length at 6-7, the record size at 8-11, then
// the count (one byte, or two where the kind's list says so) at 12; the
// records from 32.
std::string Block(uint8_t kind, uint32_t recordSize, unsigned count, bool count16,
                  const std::string& records) {
    std::string b(32, '\0');
    b[4] = char(kind);
    Put(b, 8, Le32(recordSize));
    if (count16)
        Put(b, 12, Le16(count));
    else
        b[12] = char(count);
    b += records;
    // The length goes in last because it covers head and records. Four records of 12 bytes give 32
    // + 48 = 80, so bytes 6-7 are 50 00. The field is 16 bits wide, so a block has to stay below
    // 64 KiB.
    Put(b, 6, Le16(unsigned(b.size())));
    return b;
}
// A processor-level record: the whole block of that size.
std::string Whole(uint8_t kind, size_t size) {
    // There is no record size and no count here. Callers fill in their fields by offsets from the
    // start of the block, and the size must reach past the last of them: Put would grow the string
    // while bytes 6-7 kept the size given.
    std::string b(size, '\0');
    b[4] = char(kind);
    Put(b, 6, Le16(unsigned(size)));
    return b;
}
// The frame head before a reply block: F1, the total length at 3-4.
std::string Reply(const std::string& block) {
    std::string r(8, '\0');
    r[0] = char(0xF1);
    // The total counts these 8 bytes as well: a block of 80 bytes goes out as a frame of 88, 58 00
    // at 3-4.
    Put(r, 3, Le16(unsigned(block.size()) + 8));
    return r + block;
}
// Cuts or pads to exactly size bytes, so that fields appended after the text keep their offsets. A
// text that fills its field has no closing zero; Name copes with that because it stops after 64
// bytes anyway.
std::string Text(const std::string& text, size_t size) {
    std::string t = text.substr(0, size);
    t.resize(size, '\0');
    return t;
}
// A 64-byte name of a payload, up to its first zero.
std::string Name(const std::string& p, size_t at) {
    // substr throws when its start lies past the end, so a payload too short to hold a name is
    // turned into an empty one first. Without a zero in the 64 bytes, find gives npos and the
    // whole piece is kept.
    const std::string n = at < p.size() ? p.substr(at, 64) : std::string();
    return n.substr(0, n.find('\0'));
}
// Cuts as well as pads: a string longer than size loses its end.
std::string Padded(std::string s, size_t size) {
    s.resize(size, '\0');
    return s;
}

// A layer as the layer and scene-content records carry it: group, layer,
// the source's position (slot, board type and index, source type and
// index), the flags, value 1, one spare byte, value 2, the window.
std::string LayerRecord(uint8_t group, const CSimVideoProcessor::SLayer& l) {
    // The record comes to 29 bytes, the window starting at 13. Detect pads it to 52 for the
    // current layers and to 32 for a scene's, so the fields lie at the same offsets in both. The
    // braces build a string from single characters and keep zeros, where a string literal would
    // end at the first one.
    std::string r{char(group), char(l.index)};
    r += Le16(l.slot);
    r += std::string{char(l.boardType),
                     char(l.boardIndex),
                     char(l.sourceType),
                     char(l.sourceIndex),
                     char(l.flags & 7),
                     char(l.value1),
                     '\0'};
    r += Le16(l.value2) + Le32(l.x) + Le32(l.y) + Le32(l.width) + Le32(l.height);
    return r;
}

// The smallest record the readers of these list kinds take; a list of none
// says so in its record size.
uint32_t ListRecordSize(uint8_t kind) {
    // Used where there are no records to measure: by Detect for kinds it has no case for, and by
    // StateAnswer when the group asked for is not kept. Where StateAnswer builds records of a kind
    // listed here, the two sizes agree and must go on doing so, such as 1114 for kind 59. A kind
    // not listed reports size 0.
    switch (kind) {
        case 3:
            return 20;
        case 4:
            return 272;
        case 5:
            return 158;
        case 6:
            return 16;
        case 7:
            return 32;
        case 8:
            return 12;
        case 9:
            return 100;
        case 10:
        case 11:
            return 32;
        case 48:
            return 68;
        case 49:
            return 24;
        case 59:
            return 1114;
        case 60:
            return 6;
        case 62:
            return 144;
        case 63:
            return 3;
        case 73:
        case 77:
            return 136;
        case 75:
            return 14;
        case 76:
            return 272;
        case 80:
            return 264;
        case 81:
            return 16;
        case 87:
            return 64;
        case 139:
            return 16;
        case 144:
            return 16;
        case 145:
            return 72;
        default:
            return 0;
    }
}
// The list kinds whose count is 16 bits.
bool Count16(uint8_t kind) {
    // Serves the empty lists at the end of Detect; the cases above them give the width themselves.
    // The width matters where byte 13 has another use, as in kind 74, which puts the current group
    // there.
    return (kind >= 1 && kind <= 11) || kind == 139 || kind == 144 || kind == 145 || kind == 160 ||
           kind == 161 || kind == 164;
}

// Four ports across and four down give 4 * 2048 = 8192 by 4 * 1080 = 4320, the canvas that kind 55
// reports as fixed numbers. A change here has to be made there too.
constexpr uint32_t kPortWidth = 2048, kPortHeight = 1080;

}  // namespace

// A field added to the layer has to be added here as well, or two layers that differ only in it
// compare as equal. The same holds for the other comparisons below.
bool CSimVideoProcessor::SLayer::operator==(const SLayer& o) const {
    return index == o.index && slot == o.slot && boardType == o.boardType &&
           boardIndex == o.boardIndex && sourceType == o.sourceType &&
           sourceIndex == o.sourceIndex && flags == o.flags && value1 == o.value1 &&
           value2 == o.value2 && x == o.x && y == o.y && width == o.width && height == o.height;
}

// The table is built on the first call and lives to the end of the program, so the reference may
// be kept. Its order counts: Varied picks boards by their place in it, and another order would
// give another state for the same seed.
const std::vector<CSimVideoProcessor::SInputBoard>& CSimVideoProcessor::InputBoards() {
    // The demo's input boards: slot, board type, board index (the demo
    // numbers them by slot) and the source type of each input.
    static const std::vector<SInputBoard> boards = {
        {16, 18, 16, {32, 33}},         {17, 18, 17, {32, 33}},
        {18, 17, 18, {32, 32, 32, 32}}, {19, 21, 19, {33, 33, 33, 33}},
        {20, 16, 20, {16, 16, 16, 16}}, {21, 19, 21, {34, 34, 34, 34}}};
    return boards;
}

std::vector<CSimVideoProcessor::SPort> CSimVideoProcessor::Ports() {
    // Four output boards of four net ports; the ports cover an 8192 x 4320
    // canvas four by four.
    std::vector<SPort> ports;
    for (unsigned k = 0; k < 16; ++k) {
        const uint16_t slot = uint16_t(22 + k / 4);
        // Port k = 6 lies on slot 22 + 6 / 4 = 23 as its port 2, with the absolute index 6, and
        // its area starts at x = 2 * 2048 = 4096 and y = 1 * 1080.
        ports.push_back({slot, 131, uint8_t(slot), uint8_t(k % 4), uint16_t(k),
                         (k % 4) * kPortWidth, (k / 4) * kPortHeight, kPortWidth, kPortHeight});
    }
    return ports;
}

// Only the pointers are kept, so the card list and its lock must outlive this object. A null list
// means no cards: CardPacket and HasCards test for it. With a list, the lock must be given too,
// since it is used without a test.
CSimVideoProcessor::CSimVideoProcessor(const std::vector<std::unique_ptr<CSimCard>>* cards,
                                       std::mutex* cardLock)
    : m_state(Defaults()), m_cards(cards), m_cardLock(cardLock) {
    // Group 0 is kept in two places: here with its name, layers and scenes, and in m_state.groups,
    // filled by Defaults, with its picture settings. Kind 74 takes the first entry of m_groups
    // without a test, so the map must never be empty.
    SGroup& g = m_groups[0];
    g.name = "Screen group 1";
    SLayer a;
    a.index = 0;
    a.slot = 20;
    a.boardType = 16;
    a.boardIndex = 20;
    a.sourceType = 16;
    a.sourceIndex = 0;
    a.flags = 5;
    a.width = 1920;
    a.height = 1080;
    // Starting from a copy keeps size and flags the same. Both layers name inputs that InputBoards
    // has, slot 20 input 0 and slot 18 input 1, and the second stands right beside the first, from
    // x = 1920 to 3840.
    SLayer b = a;
    b.index = 1;
    b.slot = 18;
    b.boardType = 17;
    b.boardIndex = 18;
    b.sourceType = 32;
    b.sourceIndex = 1;
    b.x = 1920;
    g.layers = {a, b};
    // The scene slots exist from the start, so that a scene's number is its place in the vector
    // and its valid flag says whether it is in use. Deleting a scene resets the slot and leaves
    // the vector's length alone.
    g.scenes.resize(kScenes);
    const char* names[4] = {"HDMI 4x1(1920*1080)", "DP 4x1(1920*1080)", "DVI 4x1(1920*1080)",
                            "SDI 4x1(1920*1080)"};
    for (unsigned s = 0; s < 4; ++s) g.scenes[s] = {true, names[s], g.layers};
}

std::string CSimVideoProcessor::ProbeAnswer() {
    // EA, byte 4 1; byte 21 the link (1 TCP), byte 22 the kind (2 processor).
    std::string a(64, '\0');
    a[0] = char(0xEA);
    a[4] = 1;
    a[21] = 1;
    a[22] = 2;
    return a;
}

// Returns how many bytes were used up. A frame not yet complete at the end is not counted and has
// to be passed again together with the bytes that follow it: a heartbeat and 20 bytes of a 40-byte
// frame give 8.
size_t CSimVideoProcessor::Take(const std::string& stream, std::vector<std::string>& echoes,
                                std::vector<std::vector<std::string>>& replies,
                                std::vector<std::string>& notUnderstood) {
    size_t at = 0;
    for (;;) {
        // Eight bytes are a whole heartbeat, and enough to read a frame's length at 3-4. The
        // subtraction cannot wrap, because at moves on only over bytes that have been found to be
        // there.
        if (stream.size() - at < 8) return at;
        // The link's heartbeat, 99 99 00 08 and four zeros: echoed at once.
        if (uint8_t(stream[at]) == 0x99 && uint8_t(stream[at + 1]) == 0x99) {
            echoes.push_back(stream.substr(at, 8));
            at += 8;
            continue;
        }
        // The length counts the whole frame with its head, so 16 is a head without a payload and
        // the smallest that is accepted.
        const unsigned total = Le16At(stream, at + 3);
        if (total < 16) {
            // Nothing can be framed after a broken length: drop what came.
            notUnderstood.push_back("processor frame with length " + std::to_string(total));
            return stream.size();
        }
        if (stream.size() - at < total) return at;
        std::vector<std::string> answers;
        Frame(stream.substr(at, total), answers, notUnderstood);
        // Each frame adds one entry, an empty one too when it has no answer, so the entries stand
        // in the order of the frames, heartbeats left out.
        replies.push_back(answers);
        at += total;
    }
}

void CSimVideoProcessor::Frame(const std::string& f, std::vector<std::string>& replies,
                               std::vector<std::string>& notUnderstood) {
    const unsigned command = Le16At(f, 0);
    const unsigned processor = Le16At(f, 7);
    const bool bitmap = At(f, 9) & 1;
    // With bit 0 of byte 9 set, 32 more bytes follow the head, a bitmap of the processors
    // addressed, and the payload starts at 16 + 32 = 48. Cutting it off here lets the detections
    // and settings use the same payload offsets in both forms.
    const size_t payloadAt = bitmap ? 48 : 16;
    if (f.size() < payloadAt) {
        notUnderstood.push_back("short processor frame");
        return;
    }
    const std::string payload = f.substr(payloadAt);
    if (command == 0x0001) {
        // A detect frame to this processor (ID 0, or every processor); the
        // others of a cascade are not there.
        if (payload.size() < 18) {
            notUnderstood.push_back("short detect frame");
            return;
        }
        // Besides the number 0xFFFF, bit 0 of the bitmap's first byte, the bit of processor 0,
        // also makes the frame one for this processor.
        const bool toAll = processor == 0xFFFF || (bitmap && (At(f, 16) & 1));
        // A frame for another processor is well formed, so it is neither answered nor noted as not
        // understood.
        if (processor != 0 && !toAll) return;
        bool understood = true;
        // Held until the replies are built, because Detect and what it calls read the state
        // without locking. HasCards takes the card lock inside this one.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (At(payload, 6) == 115) {
            // The web information comes in pieces, without the reply head.
            for (std::string& piece : WebInfoPieces()) replies.push_back(std::move(piece));
            return;
        }
        // The request is brought to 112 bytes whatever its length. A short one ends in zeros, and
        // a selector it does not carry then means group 0 or slot 0.
        std::string block = Detect(At(payload, 6), Padded(payload, 112), &understood);
        if (m_fibreOutputs) AddFibreBoard(At(payload, 6), block);
        if (!understood) notUnderstood.push_back("detect kind " + std::to_string(At(payload, 6)));
        // An empty block means no answer at all, as for a scene that does not exist. A list of
        // none is something else: it still has its 32-byte head and is sent. Reply takes the
        // frame's length from the block, so the block must be finished by now.
        if (!block.empty()) replies.push_back(Reply(block));
        return;
    }
    // One lock covers the three kinds of command below. FlashFrame and Setting must not take
    // m_mutex again, as it is not recursive; CardPacket adds the card lock to it.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (command == 0x0006) {
        FlashFrame(f, replies, notUnderstood);
        return;
    }
    if (command == 0x00CD) {
        // A receiving-card packet through the processor, from 22, its
        // length at 20-21 (four bytes more but for the writes without
        // answer), the net port at 16-17 (0xFFFF every port).
        const size_t length = std::min<size_t>(Le16At(f, 20), f.size() > 22 ? f.size() - 22 : 0);
        // A frame of 16 to 21 bytes gets this far, and substr would throw for a start past its
        // end. The min turns such a frame into an empty packet, which CardPacket drops.
        const std::string packet = f.substr(std::min<size_t>(22, f.size()), length);
        // Kept under the command's number like the payload of a setting, so that Setting(0xCD)
        // gives back the last packet passed on, whether or not a card took it.
        m_settings[0xCD] = packet;
        // Reads (reply word 1 at 14-15) are answered.
        CardPacket(Le16At(f, 16), packet, Le16At(f, 14) == 1, replies);
        return;
    }
    // Any other command counts as a setting, with its sub-command in byte 2 of the frame. Settings
    // have no reply.
    Setting(uint16_t(command), At(f, 2), payload, notUnderstood);
}

void CSimVideoProcessor::CardPacket(unsigned port, const std::string& p, bool wantsReply,
                                    std::vector<std::string>& replies) {
    // Byte 4 is read just below, hence the least length of 5.
    if (p.size() < 5 || !m_cards) return;
    // The second lock: Frame already holds m_mutex. Code that holds the card lock must not go on
    // to take m_mutex, or two threads could wait for each other.
    std::lock_guard<std::mutex> lock(*m_cardLock);
    const uint8_t code = uint8_t(p[0]);
    const unsigned rcv =
        CSimCard::HasReceiverField(code) ? unsigned(uint8_t(p[3])) << 8 | uint8_t(p[4]) : 0xFFFF;
    // For a quick detection the cards are only read, by QuickDetectBytes; the packet does not go
    // through Take, so it is not counted or kept as a card's last packet. A port without cards
    // answers with the closing record alone.
    if (code == 7 && rcv == 0xFFFF && p.size() >= 8 && p[6] == 1) {
        // The quick detection of a port: a 64-byte record per card (EE 00,
        // the length 64 at 3-4, byte 7 3, the count of bytes at 8, the
        // bytes of the addresses asked for from 9), then the last answer
        // (byte 7 2).
        for (const auto& card : *m_cards) {
            if (card->Port() != port) continue;
            const std::string bytes = card->QuickDetectBytes(p);
            std::string r(64, '\0');
            r[0] = char(0xEE);
            Put(r, 3, Le16(64));
            r[7] = 3;
            r[8] = char(bytes.size());
            // The 55 bytes that QuickDetectBytes gives at most just fill the record: 9 + 55 = 64.
            // More would make Put grow it past the length written at 3-4.
            Put(r, 9, bytes);
            replies.push_back(r);
        }
        std::string last(64, '\0');
        last[0] = char(0xEE);
        Put(last, 3, Le16(64));
        last[7] = 2;
        replies.push_back(last);
        return;
    }
    // Port 0xFFFF reaches every port, receiver 0xFFFF every card of one; a
    // card that is not there says nothing, as on the wire.
    for (const auto& card : *m_cards) {
        if ((port != 0xFFFF && card->Port() != port) || (rcv != 0xFFFF && card->Index() != rcv))
            continue;
        std::string answer;
        // The card gets the packet whether or not a reply is wanted, since a write has to take
        // effect. The answer is passed on only when the packet named one card on one port; a read
        // sent to all of them reaches each card and stays silent.
        card->Take(p, &answer);
        if (!wantsReply || answer.empty() || rcv == 0xFFFF || port == 0xFFFF) continue;
        // EE 00, the length at 3-4, the read's number at 21 (08 a card's
        // block, 09 its memory), the answer from 22.
        std::string r(22, '\0');
        r[0] = char(0xEE);
        r[21] = char(code == 7 ? 0x08 : 0x09);
        r += answer;
        // Measured after the answer is added. A card's block of 286 bytes makes 22 + 286 = 308,
        // which is 34 01 at 3-4.
        Put(r, 3, Le16(unsigned(r.size())));
        replies.push_back(r);
    }
}

// Takes the card lock itself, so it must not be called with that lock held. Detect calls it under
// m_mutex, in the same order of locks as CardPacket.
bool CSimVideoProcessor::HasCards(unsigned port) const {
    if (!m_cards) return false;
    std::lock_guard<std::mutex> lock(*m_cardLock);
    for (const auto& card : *m_cards)
        if (card->Port() == port) return true;
    return false;
}

// Null for a group that is not kept. LayerSetting and SceneSetting use the result without a test,
// because Setting has made sure of the group before it calls them.
CSimVideoProcessor::SGroup* CSimVideoProcessor::Group(uint8_t group) {
    const auto it = m_groups.find(group);
    return it == m_groups.end() ? nullptr : &it->second;
}

std::string CSimVideoProcessor::Detect(uint8_t kind, const std::string& q, bool* understood) const {
    // The selector from request byte 18: a board by its slot at 22-23, a
    // group at 22; group outputs and scenes name the group at 18.
    const uint16_t boardSlot = uint16_t(Le16At(q, 22));
    // Only a selector of 1 names a group; with any other value group 0 is meant. Bytes 22-23 are
    // read both as a slot and as a group, and each kind uses the one that applies to it.
    const uint8_t group = At(q, 18) == 1 ? At(q, 22) : 0;
    const auto g = m_groups.find(group);
    bool fromState = false;
    // Whatever settings can change is asked for first. If StateAnswer knows the kind, its answer
    // stands; the cases below serve the kinds it leaves.
    const std::string kept = StateAnswer(kind, q, &fromState);
    if (fromState) return kept;
    switch (kind) {
        case 0x60: {
            // Basic information: type 0x20000 + 2, version 1.2, the last of
            // its cascade without video outputs, eight layers at most, 16
            // net ports, no fibres, no name given; a project area.
            std::string b = Whole(kind, 256);
            b[184] = 1;
            // The place of the project in the flash, start and length in blocks of 64 KiB. Project
            // reads by the same two constants shifted left by 16, so a file written where this
            // block says is found again.
            b[185] = char(kProjectStartBlock);
            b[186] = char(kProjectBlocks);
            b[16] = 2;
            b[17] = 2;
            b[18] = 1;
            b[19] = 0x10;
            b[29] = 8;
            Put(b, 30, Le16(16));
            DeviceFeatures(b);
            GroupExtrasBasic(b);
            return b;
        }
        case 0x61: {
            // The first interface on, 192.168.1.192/24 by 192.168.1.1,
            // addresses most significant byte first.
            std::string b = Whole(kind, 77);
            b[32] = 1;
            Put(b, 33, std::string{char(192), char(168), 1, char(192)});
            Put(b, 37, std::string{char(255), char(255), char(255), 0});
            Put(b, 41, std::string{char(192), char(168), 1, 1});
            // Unlike the addresses, this word is little-endian: 9999 goes out as 0F 27.
            Put(b, 45, Le16(9999));
            return b;
        }
        case 101:
            return Whole(kind, 256);
        case 0x62: {
            // Board list: class, valid, slot, type, index, six spare bytes.
            auto board = [](uint8_t cls, uint16_t slot, uint8_t type, uint8_t index) {
                return std::string{char(cls), 1} + Le16(slot) +
                       std::string{char(type), char(index)} + std::string(6, '\0');
            };
            // The project board is listed first, and n starts at 1 for it. FlashFrame accepts only
            // frames that name this same slot and type. With six input and four output boards the
            // list holds 11 records of 12 bytes.
            std::string r = board(1, kProjectSlot, kProjectBoardType, 0);
            unsigned n = 1;
            for (const SInputBoard& i : InputBoards()) {
                r += board(4, i.slot, i.boardType, i.boardIndex);
                ++n;
            }
            // Slots 22 to 25 and type 131 are those of the boards in Ports; the two must stay in
            // step, as a reader asks for the ports by the slots listed here.
            for (unsigned s = 22; s < 26; ++s) {
                r += board(5, uint16_t(s), 131, uint8_t(s));
                ++n;
            }
            return Block(kind, 12, n, false, r);
        }
        case 0x63:
        case 0x64: {
            // One record per board type: type, the number of videos, six
            // spare bytes, then source type and index of each.
            std::map<uint8_t, std::string> byType;
            if (kind == 0x63) {
                for (const SInputBoard& i : InputBoards()) {
                    std::string entries;
                    for (size_t k = 0; k < i.sourceTypes.size(); ++k)
                        entries += std::string{char(i.sourceTypes[k]), char(k)};
                    // The map keeps one record per type, so the two boards of type 18 give one:
                    // 18, 2, six zeros, then 32 0 33 1. Boards of one type must therefore have the
                    // same inputs. The six input boards make five records.
                    byType[i.boardType] =
                        std::string{char(i.boardType), char(i.sourceTypes.size())} +
                        std::string(6, '\0') + entries;
                }
            } else {
                std::string entries;
                for (unsigned k = 0; k < 4; ++k) entries += std::string{char(131), char(k)};
                byType[131] = std::string{char(131), 4} + std::string(6, '\0') + entries;
            }
            std::string r;
            for (const auto& t : byType) r += t.second;
            // The record size is 0 because the records differ in length: each is 8 bytes and two
            // more for each video it counts.
            return Block(kind, 0, unsigned(byType.size()), false, r);
        }
        case 1:
        case 2: {
            // The inputs of the board asked for: no name given (the program
            // names them), the signal present, 4096 x 2160 at 60 Hz, 8 bits.
            std::string r;
            unsigned n = 0;
            for (const SInputBoard& i : InputBoards()) {
                if (i.slot != boardSlot) continue;
                for (size_t k = 0; k < i.sourceTypes.size(); ++k, ++n) {
                    const std::string head =
                        Le16(i.slot) + std::string{char(i.boardType), char(i.boardIndex),
                                                   char(i.sourceTypes[k]), char(k)};
                    if (kind == 1) {
                        r += head + std::string(66, '\0');
                    } else {
                        // The offsets below count from the start of the 28-byte record, its 6-byte
                        // head included: the signal at 6, the width at 13, the height at 15 and
                        // the rate at 21 in hundredths of a hertz, 6000 for 60 Hz.
                        std::string s = head + std::string(22, '\0');
                        s[6] = 1;
                        Put(s, 13, Le16(4096));
                        Put(s, 15, Le16(2160));
                        Put(s, 21, Le16(6000));
                        r += s;
                    }
                }
            }
            return Block(kind, kind == 1 ? 72 : 28, n, true, r);
        }
        case 161:
        case 162: {
            // The net ports of the output board asked for: slot, type, index,
            // port on the board, absolute index; basic records say cards are
            // connected to a port that has them, control records give the area.
            std::string r;
            unsigned n = 0;
            for (const SPort& p : Ports()) {
                // A slot that holds no output board matches no port and gives a list with a count
                // of 0.
                if (p.slot != boardSlot) continue;
                ++n;
                const std::string head =
                    Le16(p.slot) +
                    std::string{char(p.boardType), char(p.boardIndex), char(p.portOnBoard)} +
                    Le16(p.absolute);
                if (kind == 161)
                    r += head + std::string{0, 0, 0, char(HasCards(p.absolute)), 0};
                else {
                    // An area set by command 0x0B30 takes the place of the one from Ports. The
                    // record is 7 bytes of head, 16 of area and one spare, 24 in all; a basic
                    // record has 7 + 5 = 12.
                    const auto set = m_portAreas.find(p.absolute);
                    const std::array<uint32_t, 4> a =
                        set != m_portAreas.end()
                            ? set->second
                            : std::array<uint32_t, 4>{p.x, p.y, p.width, p.height};
                    r += head + Le32(a[0]) + Le32(a[1]) + Le32(a[2]) + Le32(a[3]) + '\0';
                }
            }
            return Block(kind, kind == 161 ? 12 : 24, n, kind == 161, r);
        }
        case 74: {
            // The group list: count, the current group, the numbers from 32.
            std::string list;
            for (const auto& gr : m_groups) list.push_back(char(gr.first));
            std::string b = Block(kind, 1, unsigned(m_groups.size()), false, list);
            // Byte 13 is free because the count takes one byte here. The first group of the map is
            // reported as the current one.
            b[13] = char(m_groups.begin()->first);
            return b;
        }
        case 56:
            if (g == m_groups.end()) return Block(kind, 68, 0, false, "");
            return Block(
                kind, 68, 1, false,
                std::string(1, char(g->first)) + Text(g->second.name, 64) + std::string(3, '\0'));
        case 55: {
            // Canvas 8192 x 4320 of sixteen outputs spliced four by four.
            if (g == m_groups.end()) return Block(kind, 16, 0, false, "");
            std::string r(16, '\0');
            r[0] = char(g->first);
            Put(r, 1, Le32(8192) + Le32(4320));
            r[9] = 16;
            r[10] = 1;
            r[11] = 4;
            r[12] = 4;
            return Block(kind, 16, 1, false, r);
        }
        case 58: {
            if (g == m_groups.end()) return Block(kind, 52, 0, false, "");
            std::string r;
            for (const SLayer& l : g->second.layers) r += Padded(LayerRecord(g->first, l), 52);
            return Block(kind, 52, unsigned(g->second.layers.size()), false, r);
        }
        case 70: {
            // The valid scenes: group, count, their numbers.
            if (g == m_groups.end()) return Block(kind, 0, 0, false, "");
            std::string numbers;
            unsigned n = 0;
            for (unsigned s = 0; s < g->second.scenes.size(); ++s)
                if (g->second.scenes[s].valid) {
                    numbers += Le16(s);
                    ++n;
                }
            const std::string r = std::string(1, char(g->first)) + Le16(n) + numbers;
            // One record that grows with the scenes: 1 byte of group, 2 of count and 2 for each
            // number. The four scenes there at the start make it 11 bytes.
            return Block(kind, uint32_t(r.size()), 1, false, r);
        }
        case 71: {
            // The names of the scenes listed at 22 (count at 20-21): the
            // group at 12, the count at 13-14; per scene its number, four
            // spare bytes, the name.
            const auto named = m_groups.find(At(q, 18));
            const unsigned asked = std::min(Le16At(q, 20), 16u);
            std::string r;
            unsigned n = 0;
            for (unsigned k = 0; k < asked && named != m_groups.end(); ++k) {
                const unsigned s = Le16At(q, 22 + 2 * k);
                // A number out of range or a slot not in use is left out, so fewer names may come
                // back than were asked for. That is why each record carries its scene's number.
                if (s >= named->second.scenes.size() || !named->second.scenes[s].valid) continue;
                r += Le16(s) + std::string(4, '\0') + Text(named->second.scenes[s].name, 64);
                ++n;
            }
            // The 0 passed as count is only a filler: this kind has the group at byte 12 and its
            // count at 13-14, both written over the head just below. A record is 2 + 4 + 64 = 70
            // bytes.
            std::string b = Block(kind, 70, 0, false, r);
            b[12] = char(At(q, 18));
            Put(b, 13, Le16(n));
            return b;
        }
        case 72: {
            // One scene's layers (group at 18, scene at 19-20): the record
            // size at 8-9, the scene at 24-25, the layer count at 26.
            const auto sg = m_groups.find(At(q, 18));
            const unsigned s = Le16At(q, 19);
            // No block, so Frame sends nothing, where other kinds answer with a list of none. A
            // scene in range but not in use does get an answer, with a layer count of 0.
            if (sg == m_groups.end() || s >= sg->second.scenes.size()) return std::string();
            const SScene& scene = sg->second.scenes[s];
            std::string r;
            for (const SLayer& l : scene.layers) r += Padded(LayerRecord(sg->first, l), 32);
            // A scene without layers still names its group in a first record.
            if (scene.layers.empty()) r = Padded(std::string(1, char(sg->first)), 32);
            std::string b = Block(kind, 32, 0, false, r);
            Put(b, 24, Le16(s));
            b[26] = char(scene.layers.size());
            return b;
        }
        default:
            break;
    }
    // Anything else: a list of none of that kind.
    if (kind >= 0xF0 || kind == 0x73) *understood = false;
    // A kind marked as not understood still gets this empty list; Frame notes the kind besides.
    return Block(kind, ListRecordSize(kind), 0, Count16(kind), "");
}

bool CSimVideoProcessor::SAudio::operator==(const SAudio& o) const {
    return on == o.on && slot == o.slot && boardType == o.boardType && boardIndex == o.boardIndex &&
           sourceType == o.sourceType && sourceIndex == o.sourceIndex && param1 == o.param1 &&
           volume == o.volume;
}

bool CSimVideoProcessor::SModes::operator==(const SModes& o) const {
    return realMapping == o.realMapping && bitCode == o.bitCode && deviceMode == o.deviceMode &&
           fibreMode == o.fibreMode && videoOutputMode == o.videoOutputMode;
}

// The arrays go through std::equal, since == between two of them would compare addresses and not
// their contents.
bool CSimVideoProcessor::SOverlay::operator==(const SOverlay& o) const {
    return on == o.on && x == o.x && y == o.y && std::equal(area, area + 3, o.area) &&
           style == o.style && font == o.font && std::equal(values, values + 3, o.values) &&
           extra == o.extra && text == o.text;
}

bool CSimVideoProcessor::SInput::operator==(const SInput& o) const {
    return name == o.name && cropOn == o.cropOn && std::equal(crop, crop + 4, o.crop) &&
           edidWidth == o.edidWidth && edidHeight == o.edidHeight && edidRate == o.edidRate &&
           edidFlags == o.edidFlags && edidTiming == o.edidTiming && brightness == o.brightness &&
           colourTempOn == o.colourTempOn && colourTemp == o.colourTemp &&
           std::equal(gains, gains + 3, o.gains) && hue == o.hue && saturation == o.saturation &&
           compensation == o.compensation && contrast == o.contrast &&
           std::equal(balance, balance + 3, o.balance) && logo == o.logo &&
           subtitle == o.subtitle && extra == o.extra;
}

bool CSimVideoProcessor::SGroupState::operator==(const SGroupState& o) const {
    return edidRate == o.edidRate && edidWidth == o.edidWidth && edidHeight == o.edidHeight &&
           edidFlags == o.edidFlags && backupValue == o.backupValue &&
           backupInputs == o.backupInputs && brightness == o.brightness &&
           colourTempOn == o.colourTempOn && lowBright == o.lowBright &&
           colourTemp == o.colourTemp && std::equal(gains, gains + 3, o.gains) && tone == o.tone &&
           saturation == o.saturation && compensation == o.compensation && contrast == o.contrast &&
           exactOn == o.exactOn && spaceMode == o.spaceMode && customSpace == o.customSpace &&
           preMode == o.preMode && preColours == o.preColours && postMode == o.postMode &&
           postSpace == o.postSpace && postLuminance == o.postLuminance &&
           postColours == o.postColours && hdrMode == o.hdrMode && hdrDynamic == o.hdrDynamic &&
           logo == o.logo && subtitle == o.subtitle && screenOn == o.screenOn &&
           locked == o.locked && testMode == o.testMode &&
           std::equal(testColour, testColour + 3, o.testColour) && fadeMs == o.fadeMs &&
           cutOn == o.cutOn && cutX == o.cutX && cutY == o.cutY && on3D == o.on3D &&
           rightFirst3D == o.rightFirst3D && delay3D == o.delay3D && mode3D == o.mode3D &&
           x3D == o.x3D && y3D == o.y3D && rightEyes == o.rightEyes && extra == o.extra;
}

// The layers, scenes, port areas and flash are kept outside this state, so two equal states say
// nothing about them.
bool CSimVideoProcessor::SState::operator==(const SState& o) const {
    return audio == o.audio && modes == o.modes && inputs == o.inputs && groups == o.groups &&
           device == o.device && groupings == o.groupings &&
           outputVideoNames == o.outputVideoNames && boardExtras == o.boardExtras;
}

// The first loop makes an entry for each input, 20 in all, keyed by slot and place on the board.
// StateSetting changes only inputs and groups that have an entry, so one left out here could not
// be set.
CSimVideoProcessor::SState CSimVideoProcessor::Defaults() {
    SState s;
    for (const SInputBoard& b : InputBoards())
        for (size_t k = 0; k < b.sourceTypes.size(); ++k)
            s.inputs[InputKey(b.slot, uint8_t(k))] = SInput();
    s.groups[0] = SGroupState();
    GroupExtrasDefaults(s);
    BoardExtrasDefaults(s);
    return s;
}

namespace {

// A small generator, so that a seed gives the same state on every run.
struct SSeeded {
    uint32_t x;
    uint32_t Next() {
        // A linear congruential step; unsigned arithmetic wraps modulo 2 to the 32nd by
        // definition, so the sequence is the same everywhere. The shift drops the low 8 bits,
        // which repeat after few steps in such a generator, and leaves a value of 24 bits.
        x = x * 1664525u + 1013904223u;
        return x >> 8;
    }
    // A value from 1 to top other than the default.
    uint32_t Other(uint32_t top, uint32_t fallback) {
        // The draw lies in 1 to top and is never 0. When it hits the fallback it moves on by one,
        // from top round to 1: with top 100 and fallback 50, a 50 becomes 51. A top of 1 with
        // fallback 1 would still give 1, so top has to be at least 2 there.
        uint32_t v = 1 + Next() % top;
        if (v == fallback) v = v % top + 1;
        return v;
    }
    // The draw is made even when room is 0 and the word comes out empty, as for the text of a
    // group's logo, so the sequence after it does not depend on the room.
    std::string Word(const char* kind, size_t room) {
        std::string w = std::string(kind) + "-" + std::to_string(Next() % 100000);
        return w.substr(0, room);
    }
    // Fractions from 0.0001 to 0.9999 as the raw 4 bytes of a float. Eight of them make the 32
    // bytes of a colour space and twelve the 48 of a colour table, the widths StateAnswer sends.
    std::string Floats(size_t count) {
        std::string out;
        for (size_t i = 0; i < count; ++i) {
            const float f = float(1 + Next() % 9999) / 10000.0f;
            char b[4];
            std::memcpy(b, &f, 4);
            out.append(b, 4);
        }
        return out;
    }
};

// The order of the draws is part of the result: one added or moved changes everything drawn after
// it for the same seed.
void VaryOverlay(SSeeded& r, CSimVideoProcessor::SOverlay& o, size_t textRoom) {
    o.on = true;
    o.x = uint16_t(r.Other(4000, 0));
    o.y = uint16_t(r.Other(2000, 0));
    for (uint16_t& a : o.area) a = uint16_t(r.Other(1000, 0));
    o.style = uint8_t(r.Other(7, 0));
    o.font = r.Word("Font", 64);
    for (uint16_t& v : o.values) v = uint16_t(r.Other(60000, 0));
    o.extra = true;
    o.text = r.Word("Text", textRoom);
}

}  // namespace

CSimVideoProcessor::SState CSimVideoProcessor::Varied(uint32_t seed) {
    SSeeded r{seed};
    SState s = Defaults();
    SAudio& a = s.audio;
    a.on = uint8_t(r.Other(2, 0));
    // The source is one of the processor's inputs.
    const SInputBoard& b = InputBoards()[r.Next() % InputBoards().size()];
    a.slot = b.slot;
    a.boardType = b.boardType;
    a.boardIndex = b.boardIndex;
    // Never the first input: on a board of four, 1 + Next() % 3 gives 1 to 3. The modulus is the
    // number of inputs less one, so each board in InputBoards needs two or more of them.
    const uint8_t k = uint8_t(1 + r.Next() % (b.sourceTypes.size() - 1));
    a.sourceType = b.sourceTypes[k];
    a.sourceIndex = k;
    a.param1 = uint8_t(r.Other(100, 0));
    a.volume = uint8_t(r.Other(100, 50));
    s.modes.realMapping = true;
    s.modes.bitCode = uint8_t(r.Other(2, 0));
    s.modes.deviceMode = 1;
    s.modes.fibreMode = uint8_t(r.Other(3, 0));
    s.modes.videoOutputMode = uint8_t(r.Other(3, 0));
    bool extended = false;
    for (auto& e : s.inputs) {
        SInput& in = e.second;
        in.name = r.Word("Input", 64);
        in.cropOn = true;
        in.crop[0] = uint16_t(r.Other(256, 0));
        in.crop[1] = uint16_t(r.Other(256, 0));
        // The value to keep out is given less the 64 added outside the call: 4032 + 64 = 4096, and
        // 2096 + 64 = 2160 below. The colour temperature works the same way, where 2000 + 4500
        // keeps out 6500.
        in.crop[2] = uint16_t(64 + r.Other(2000, 4032));
        in.crop[3] = uint16_t(64 + r.Other(1000, 2096));
        in.edidWidth = uint16_t(r.Other(4096, 1920));
        in.edidHeight = uint16_t(r.Other(2160, 1080));
        in.edidRate = uint16_t(r.Other(12000, 6000));
        // A depth of 10 or 12 bits, RGB, option bit 8, the third timing mode.
        in.edidFlags = uint16_t(r.Other(2, 0) | 0x0004 | 0x0100 | 0x2000);
        // Every second input in the extended mode (bit 11).
        if (extended) in.edidFlags |= 0x0800;
        extended = !extended;
        in.brightness = uint16_t(r.Other(9999, 10000));
        in.colourTempOn = true;
        in.colourTemp = uint16_t(2000 + r.Other(8000, 4500));
        for (uint16_t& g : in.gains) g = uint16_t(r.Other(9999, 10000));
        in.hue = uint16_t(r.Other(1000, 0));
        in.saturation = uint16_t(r.Other(20000, 10000));
        in.compensation = int16_t(r.Other(100, 0));
        in.contrast = uint16_t(r.Other(20000, 10000));
        for (uint8_t& v : in.balance) v = uint8_t(r.Other(200, 0));
        VaryOverlay(r, in.logo, 64);
        VaryOverlay(r, in.subtitle, 64);
    }
    for (auto& e : s.groups) {
        SGroupState& g = e.second;
        g.edidRate = uint16_t(r.Other(12000, 6000));
        g.edidWidth = uint16_t(r.Other(4096, 1920));
        g.edidHeight = uint16_t(r.Other(2160, 1080));
        g.edidFlags = uint16_t(2 | 0x0100 | 0x0800);  // 12 bits, bits 8 and 11
        g.backupValue = uint8_t(r.Other(3, 0));
        for (int n = 0; n < 2; ++n) {
            const SInputBoard& in = InputBoards()[r.Next() % InputBoards().size()];
            // An input's position in 6 bytes: slot, board type, board index, source type and
            // source index, here the first input. Command 0x10A6 stores entries of the same 6
            // bytes, so a state read back can be compared with this one. Both draws may hit the
            // same board.
            g.backupInputs.push_back(Le16(in.slot) + std::string{char(in.boardType),
                                                                 char(in.boardIndex),
                                                                 char(in.sourceTypes[0]), 0});
        }
        g.brightness = uint16_t(r.Other(9999, 10000));
        g.colourTempOn = false;
        g.lowBright = true;
        g.colourTemp = uint16_t(2000 + r.Other(8000, 4500));
        for (uint16_t& v : g.gains) v = uint16_t(r.Other(9999, 10000));
        g.tone = uint16_t(r.Other(1000, 0));
        g.saturation = uint16_t(r.Other(20000, 10000));
        g.compensation = uint16_t(r.Other(100, 0));
        g.contrast = uint16_t(r.Other(20000, 10000));
        g.exactOn = true;
        g.spaceMode = uint8_t(r.Other(5, 0));
        g.customSpace = r.Floats(8);
        g.preMode = 1;
        g.preColours = r.Floats(12);
        g.postMode = 1;
        g.postSpace = uint8_t(r.Other(5, 0));
        g.postLuminance = uint16_t(r.Other(5000, 0));
        g.postColours = r.Floats(12);
        g.hdrMode = uint8_t(r.Other(5, 0));
        g.hdrDynamic = true;
        VaryOverlay(r, g.logo, 0);
        VaryOverlay(r, g.subtitle, 1024);
        g.screenOn = false;
        g.locked = true;
        g.testMode = uint8_t(r.Other(8, 0));
        for (uint16_t& c : g.testColour) c = uint16_t(r.Other(4095, 0));
        g.fadeMs = 1500;
        g.cutOn = true;
        g.cutX = {uint16_t(r.Other(4000, 0)), uint16_t(r.Other(4000, 0))};
        g.cutY = {uint16_t(r.Other(2000, 0))};
        g.on3D = true;
        g.rightFirst3D = true;
        g.delay3D = r.Other(100000, 0);
        g.mode3D = uint8_t(r.Other(2, 0));
        g.x3D = uint16_t(r.Other(4000, 0));
        g.y3D = uint16_t(r.Other(2000, 0));
        const SInputBoard& eye = InputBoards()[r.Next() % InputBoards().size()];
        g.rightEyes = {Le16(eye.slot) + std::string{char(eye.boardType), char(eye.boardIndex),
                                                    char(eye.sourceTypes[0]), 0}};
    }
    // These three start from the seed itself and not from r, so their values do not shift when a
    // draw is added above.
    VaryDevice(seed, s.device);
    GroupExtrasVaried(seed, s);
    BoardExtrasVaried(seed, s);
    return s;
}

// Returns a copy made under the lock, which later settings do not change.
CSimVideoProcessor::SState CSimVideoProcessor::State() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

// Replaces the settings as a whole. Layers, scenes, port areas and flash stay as they were;
// SetLayers is there for the layers.
void CSimVideoProcessor::SetState(const SState& state) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = state;
}

namespace {

// Five bytes: the switch, x and y. Behind the group number they make the 6-byte record of kind 60.
std::string Overlay(const CSimVideoProcessor::SOverlay& o) {
    return std::string(1, char(o.on ? 1 : 0)) + Le16(o.x) + Le16(o.y);
}

void Positions(std::string& r, size_t at, const std::vector<uint16_t>& list) {
    // At most 32 positions of 2 bytes, 64 bytes in all. In the kind 73 record the x list fills 8
    // to 71 and the y list 72 to 135, the end of its 136 bytes; a longer list would run into the
    // next one or past the record.
    for (size_t i = 0; i < list.size() && i < 32; ++i) Put(r, at + 2 * i, Le16(list[i]));
}

}  // namespace

std::string CSimVideoProcessor::StateAnswer(uint8_t kind, const std::string& q,
                                            bool* answered) const {
    // The helpers come first, and the first to set *answered has the last word. After them the
    // flag is set to true and taken back only for a kind that turns out not to be one of the
    // state's.
    if (const std::string e = GroupExtrasAnswer(kind, q, answered); *answered) return e;
    if (const std::string e = BoardExtrasAnswer(kind, q, answered); *answered) return e;
    *answered = true;
    if (std::string d; DeviceAnswer(kind, &d)) return d;
    const uint16_t boardSlot = uint16_t(Le16At(q, 22));
    const uint8_t group = At(q, 18) == 1 ? At(q, 22) : 0;
    if (kind == 113) {
        // Byte 32 the switch, 33-34 the slot, then board type and index,
        // source type and index, the first parameter, a zero, the volume.
        const SAudio& a = m_state.audio;
        std::string b = Whole(kind, 59);
        Put(b, 32,
            std::string(1, char(a.on)) + Le16(a.slot) +
                std::string{char(a.boardType), char(a.boardIndex), char(a.sourceType),
                            char(a.sourceIndex), char(a.param1), 0, char(a.volume)});
        return b;
    }
    if (kind == 103) {
        // Byte 12 bit 0 the real mapping, 20 the bit-width code, 47 to 49
        // the device, fibre and video-output modes.
        const SModes& m = m_state.modes;
        std::string b = Whole(kind, 55);
        b[12] = char(m.realMapping ? 1 : 0);
        b[20] = char(m.bitCode);
        Put(b, 47, std::string{char(m.deviceMode), char(m.fibreMode), char(m.videoOutputMode)});
        return b;
    }
    if (kind == 1 || (kind >= 3 && kind <= 8)) {
        // The inputs of the board asked for, each behind its 6-byte head.
        static const uint32_t kSize[9] = {0, 72, 0, 20, 272, 158, 16, 32, 12};
        // Sizes are looked up by the kind itself; the entries for 0 and 2 are never used, because
        // the condition above lets neither through.
        std::string r;
        unsigned n = 0;
        for (const SInputBoard& i : InputBoards()) {
            if (i.slot != boardSlot) continue;
            for (size_t k = 0; k < i.sourceTypes.size(); ++k, ++n) {
                const auto found = m_state.inputs.find(InputKey(i.slot, uint8_t(k)));
                // An input without an entry, as a state given to SetState may have, is answered
                // with default values and not left out, so the count always matches the board.
                const SInput in = found == m_state.inputs.end() ? SInput() : found->second;
                std::string e = Le16(i.slot) + std::string{char(i.boardType), char(i.boardIndex),
                                                           char(i.sourceTypes[k]), char(k)};
                // The record gets its full size first, and the fields then go to fixed places
                // counted from its start. The last one must end within it: the subtitle's text at
                // 94 runs 64 bytes to 158, the size of kind 5.
                e.resize(kSize[kind], '\0');
                if (kind == 1) {
                    Put(e, 8, Text(in.name, 64));
                } else if (kind == 3) {
                    e[6] = char(in.cropOn ? 1 : 0);
                    Put(e, 7,
                        Le16(in.crop[0]) + Le16(in.crop[1]) + Le16(in.crop[2]) + Le16(in.crop[3]));
                } else if (kind == 4) {
                    Put(e, 6,
                        Le16(in.edidRate) + Le16(in.edidWidth) + Le16(in.edidHeight) +
                            Le32(in.edidFlags));
                    // The custom timing is sent only while its flag is set. Without the flag the
                    // bytes from 16 stay zero, even if a timing was stored earlier.
                    if (in.edidFlags & 0x1000) Put(e, 16, in.edidTiming);
                } else if (kind == 5) {
                    const SOverlay& t = in.subtitle;
                    Put(e, 6, Overlay(t));
                    e[13] = char(t.style);
                    Put(e, 14, Text(t.font, 64));
                    Put(e, 78, Le16(t.values[0]) + Le16(t.values[1]) + Le16(t.values[2]));
                    e[84] = char(t.extra ? 1 : 0);
                    Put(e, 94, Text(t.text, 64));
                } else if (kind == 6) {
                    e[6] = char(in.logo.on ? 1 : 0);
                    Put(e, 12, Le16(in.logo.x) + Le16(in.logo.y));
                } else if (kind == 8) {
                    Put(e, 6, std::string(reinterpret_cast<const char*>(in.balance), 3));
                } else {
                    Put(e, 6, Le16(in.brightness));
                    e[8] = char(in.colourTempOn ? 1 : 0);
                    Put(e, 9,
                        Le16(in.colourTemp) + Le16(in.gains[0]) + Le16(in.gains[1]) +
                            Le16(in.gains[2]));
                    Put(e, 21,
                        Le16(in.hue) + Le16(in.saturation) + Le16(uint16_t(in.compensation)) +
                            Le16(in.contrast));
                }
                r += e;
            }
        }
        return Block(kind, kSize[kind], n, true, r);
    }
    const auto found = m_state.groups.find(group);
    const bool groupKind = kind == 57 || kind == 59 || kind == 60 || kind == 61 || kind == 62 ||
                           kind == 63 || kind == 73 || kind == 75 || kind == 83 || kind == 84 ||
                           kind == 87;
    // Not a kind of the state: Detect goes on to its own cases.
    if (!groupKind) {
        *answered = false;
        return std::string();
    }
    // *answered stays true here, so a group that is not kept gives a list of none, and Detect does
    // not look any further.
    if (found == m_state.groups.end()) return Block(kind, ListRecordSize(kind), 0, false, "");
    const SGroupState& g = found->second;
    // Every group record starts with the group's number, so what is appended next lies at offset
    // 1.
    std::string r(1, char(group));
    switch (kind) {
        case 57:
            // Two spare bytes, rate, width, height, the flags word.
            r += std::string(2, '\0') + Le16(g.edidRate) + Le16(g.edidWidth) + Le16(g.edidHeight) +
                 Le16(g.edidFlags);
            return Block(kind, 269, 1, false, Padded(r, 269));
        case 84: {
            // The value, two spare bytes, the count, the 6-byte positions.
            r += std::string{char(g.backupValue), 0, 0, char(g.backupInputs.size())};
            for (const std::string& e : g.backupInputs) r += Padded(e, 6);
            // The size follows the list: 5 bytes and 6 for each input, 17 with two inputs.
            return Block(kind, uint32_t(r.size()), 1, false, r);
        }
        case 59: {
            const SOverlay& t = g.subtitle;
            // Fields are appended one after another here, so each width moves all that follow. The
            // text starts at 90, and 90 + 1024 = 1114 is the size given below; Text keeps it at
            // that length whatever was stored.
            r += std::string(1, char(t.on ? 1 : 0)) + Le16(t.x) + Le16(t.y) + Le16(t.area[0]) +
                 Le16(t.area[1]) + Le16(t.area[2]) + std::string(2, '\0') +
                 std::string(1, char(t.style)) + Text(t.font, 64) + Le16(t.values[0]) +
                 Le16(t.values[1]) + Le16(t.values[2]) + std::string(1, char(t.extra ? 1 : 0)) +
                 std::string(4, '\0') + Text(t.text, 1024);
            return Block(kind, 1114, 1, false, r);
        }
        case 60:
            return Block(kind, 6, 1, false, r + Overlay(g.logo));
        case 61:
            // Brightness, the two switches, the temperature, the gains; tone,
            // saturation, compensation and contrast from 16.
            r += Le16(g.brightness) +
                 std::string(1, char((g.colourTempOn ? 1 : 0) | (g.lowBright ? 2 : 0))) +
                 Le16(g.colourTemp) + Le16(g.gains[0]) + Le16(g.gains[1]) + Le16(g.gains[2]) +
                 std::string(4, '\0') + Le16(g.tone) + Le16(g.saturation) + Le16(g.compensation) +
                 Le16(g.contrast);
            return Block(kind, 29, 1, false, Padded(r, 29));
        case 62:
            // The padding holds the places of the tables: the colour space at 5 to 36, the first
            // colours at 41 to 88 and the second at 96 to 143. A table still empty goes out as
            // zeros, and the record is 144 bytes in any case.
            r += std::string(1, char(g.exactOn ? 1 : 0)) + std::string(2, '\0') +
                 std::string(1, char(g.spaceMode)) + Padded(g.customSpace, 32) +
                 std::string(3, '\0') + std::string(1, char(g.preMode)) + Padded(g.preColours, 48) +
                 std::string(3, '\0') + std::string{char(g.postMode), char(g.postSpace)} +
                 Le16(g.postLuminance) + Padded(g.postColours, 48);
            return Block(kind, 144, 1, false, r);
        case 63:
            return Block(kind, 3, 1, false,
                         r + std::string{char(g.hdrMode), char(g.hdrDynamic ? 1 : 0)});
        case 73: {
            r += std::string{char(g.cutOn ? 1 : 0), char(g.cutX.size()), char(g.cutY.size())};
            r = Padded(r, 136);
            Positions(r, 8, g.cutX);
            Positions(r, 72, g.cutY);
            return Block(kind, 136, 1, false, r);
        }
        case 75:
            r += std::string{char(g.screenOn ? 1 : 0), char(g.locked ? 1 : 0), 0, 0, 0, 0,
                             char(g.testMode)} +
                 Le16(g.testColour[0]) + Le16(g.testColour[1]) + Le16(g.testColour[2]);
            return Block(kind, 14, 1, false, r);
        case 83: {
            // The two flags, the delay, the mode and the offsets, then the
            // right-eye inputs of 10 bytes from 17.
            r += std::string{char(g.on3D ? 1 : 0), char(g.rightFirst3D ? 1 : 0)} + Le32(g.delay3D) +
                 std::string(1, char(g.mode3D)) + Le16(g.x3D) + Le16(g.y3D) + std::string(4, '\0') +
                 std::string(1, char(g.rightEyes.size()));
            // The stored positions have 6 bytes and go out with four zeros behind each. One
            // right-eye input makes the record 17 + 10 = 27 bytes.
            for (const std::string& e : g.rightEyes) r += Padded(e, 10);
            return Block(kind, uint32_t(r.size()), 1, false, r);
        }
        // Only kind 87 gets here; the other group kinds have cases of their own.
        default: {
            // Other settings: the fade time in milliseconds at 60-61.
            r = Padded(r, 64);
            Put(r, 60, Le16(g.fadeMs));
            return Block(kind, 64, 1, false, r);
        }
    }
}

// True means that the command belongs here and has been dealt with, and Setting stops there. False
// lets Setting try port areas, layers and scenes. The first helper that takes a command keeps it
// from the code below.
bool CSimVideoProcessor::StateSetting(uint16_t command, uint8_t sub, const std::string& p) {
    if (DeviceSetting(command, sub, p)) return true;
    if (GroupExtrasSetting(command, sub, p)) return true;
    if (BoardExtrasSetting(command, sub, p)) return true;
    if (command == 0x4C) {
        SAudio& a = m_state.audio;
        // Sub-command 1 chooses the source and 2 the levels; each leaves the other's fields alone.
        // A payload too short for its sub-command changes nothing, yet the command counts as
        // handled.
        if (sub == 1 && p.size() >= 7) {
            a.on = At(p, 0);
            a.slot = uint16_t(Le16At(p, 1));
            a.boardType = At(p, 3);
            a.boardIndex = At(p, 4);
            a.sourceType = At(p, 5);
            a.sourceIndex = At(p, 6);
        } else if (sub == 2 && p.size() >= 3) {
            a.param1 = At(p, 0);
            a.volume = At(p, 2);
        }
        return true;
    }
    if (command == 0x5C && !p.empty()) {
        m_state.modes.bitCode = At(p, 0);
        return true;
    }
    if (command == 0x68 && !p.empty() && sub >= 1 && sub <= 3) {
        // The range test on sub above keeps sub - 1 within these three pointers.
        uint8_t* mode[3] = {&m_state.modes.deviceMode, &m_state.modes.fibreMode,
                            &m_state.modes.videoOutputMode};
        *mode[sub - 1] = At(p, 0);
        return true;
    }
    if (command >= 0x401 && command <= 0x44A) {
        // An input by the position in its first six bytes.
        const auto it = m_state.inputs.find(InputKey(uint16_t(Le16At(p, 0)), At(p, 5)));
        // Only the slot at 0-1 and the source index at 5 pick the input; the types between them
        // are not compared. The value starts at 6, hence the least length of 7. A word that the
        // payload does not fully reach reads as 0.
        if (it == m_state.inputs.end() || p.size() < 7) return false;
        SInput& in = it->second;
        switch (command) {
            case 0x401:
                in.name = Name(p, 6);
                break;
            case 0x402:
                in.cropOn = At(p, 6) != 0;
                break;
            case 0x403:
                for (int k = 0; k < 4; ++k) in.crop[k] = uint16_t(Le16At(p, 6 + 2 * k));
                break;
            case 0x404:
                // The command has width, height and rate in this order, while the kind 4 answer
                // puts the rate first. The flags are one word here and two in the answer, which is
                // why the custom timing lies at 14 here and at 16 there.
                in.edidWidth = uint16_t(Le16At(p, 6));
                in.edidHeight = uint16_t(Le16At(p, 8));
                in.edidRate = uint16_t(Le16At(p, 10));
                in.edidFlags = uint16_t(Le16At(p, 12));
                // The set command carries the custom timing from byte 14.
                if ((in.edidFlags & 0x1000) && p.size() >= 36) in.edidTiming = p.substr(14, 22);
                break;
            case 0x420:
                // The same fields as in the kind 5 answer but packed closer: the font at 7, the
                // values from 71, the text at 82. Position and switch have commands of their own
                // and are not touched here.
                in.subtitle.style = At(p, 6) & 7;
                in.subtitle.font = Name(p, 7);
                for (int k = 0; k < 3; ++k) in.subtitle.values[k] = uint16_t(Le16At(p, 71 + 2 * k));
                in.subtitle.extra = At(p, 77) != 0;
                in.subtitle.text = Name(p, 82);
                break;
            case 0x421:
                in.subtitle.x = uint16_t(Le16At(p, 6));
                in.subtitle.y = uint16_t(Le16At(p, 8));
                break;
            case 0x422:
                in.subtitle.on = At(p, 6) != 0;
                break;
            case 0x430:
                in.logo.x = uint16_t(Le16At(p, 6));
                in.logo.y = uint16_t(Le16At(p, 8));
                break;
            case 0x431:
                in.logo.on = At(p, 6) != 0;
                break;
            case 0x440:
                in.brightness = uint16_t(Le16At(p, 6));
                break;
            case 0x441:
                in.colourTempOn = At(p, 6) != 0;
                break;
            case 0x442:
                in.colourTemp = uint16_t(Le16At(p, 6));
                break;
            case 0x443:
            case 0x444:
            case 0x445:
                in.gains[command - 0x443] = uint16_t(Le16At(p, 6));
                break;
            case 0x446:
                in.hue = uint16_t(Le16At(p, 6));
                break;
            case 0x447:
                in.saturation = uint16_t(Le16At(p, 6));
                break;
            case 0x448:
                // The word carries a signed number: FE FF is read as 65534, and the cast makes it
                // -2. The kind 7 answer casts it back to the same two bytes.
                in.compensation = int16_t(Le16At(p, 6));
                break;
            case 0x449:
                in.contrast = uint16_t(Le16At(p, 6));
                break;
            case 0x44A:
                for (int k = 0; k < 3; ++k) in.balance[k] = At(p, 6 + size_t(k));
                break;
            default:
                return false;
        }
        return true;
    }
    // In these ranges byte 0 of the payload is the group. The scene commands 0x1001 to 0x1007 and
    // the layer commands 0x1020 to 0x1024 lie outside them, so that they reach their own branches
    // in Setting.
    const bool groupCommand = (command >= 0x1009 && command <= 0x1013 && command != 0x100D) ||
                              (command >= 0x1030 && command <= 0x1041) ||
                              (command >= 0x1050 && command <= 0x1068) || command == 0x1080 ||
                              command == 0x1071 || command == 0x10A6;
    if (!groupCommand || p.size() < 2) return false;
    const auto it = m_state.groups.find(At(p, 0));
    if (it == m_state.groups.end()) return false;
    SGroupState& g = it->second;
    const auto word = [&p](size_t at) { return uint16_t(Le16At(p, at)); };
    switch (command) {
        case 0x1009:
            g.cutOn = At(p, 1) != 0;
            break;
        case 0x100A: {
            // Bit 0 of byte 1 picks the list, byte 2 is the count and the words start at 3; the
            // new list replaces the old one. 00 00 02 64 00 C8 00 sets the x cuts of group 0 to
            // 100 and 200. The bound of 32 is the one Positions has.
            std::vector<uint16_t>& list = (At(p, 1) & 1) ? g.cutY : g.cutX;
            list.clear();
            for (unsigned k = 0; k < At(p, 2) && k < 32; ++k) list.push_back(word(3 + 2 * k));
            break;
        }
        case 0x1010:
            g.screenOn = At(p, 1) != 0;
            // The fade time is optional: a shorter payload switches the screen and keeps the time
            // set before, which kind 87 reports.
            if (p.size() >= 4) g.fadeMs = word(2);
            break;
        case 0x1011:
            g.locked = At(p, 1) != 0;
            break;
        case 0x1012:
            g.testMode = At(p, 1);
            break;
        case 0x1013:
            for (int k = 0; k < 3; ++k) g.testColour[k] = word(1 + 2 * k);
            break;
        case 0x1030:
            g.subtitle.style = At(p, 1) & 7;
            g.subtitle.font = Name(p, 2);
            for (int k = 0; k < 3; ++k) g.subtitle.values[k] = word(66 + 2 * k);
            g.subtitle.extra = At(p, 72) != 0;
            // Name would stop at 64 bytes, and this text may have 1024, so it is cut out by hand
            // and then ended at its first zero. The length test keeps substr from starting past
            // the end.
            g.subtitle.text = p.size() > 77 ? p.substr(77, 1024) : std::string();
            g.subtitle.text = g.subtitle.text.substr(0, g.subtitle.text.find('\0'));
            break;
        case 0x1031:
            g.subtitle.x = word(1);
            g.subtitle.y = word(3);
            for (int k = 0; k < 3; ++k) g.subtitle.area[k] = word(5 + 2 * k);
            break;
        case 0x1032:
            g.subtitle.on = At(p, 1) != 0;
            break;
        case 0x1040:
            g.logo.x = word(1);
            g.logo.y = word(3);
            break;
        case 0x1041:
            g.logo.on = At(p, 1) != 0;
            break;
        case 0x1050:
            g.brightness = word(1);
            break;
        case 0x1051:
            g.colourTempOn = At(p, 1) != 0;
            break;
        case 0x1052:
            g.colourTemp = word(1);
            break;
        case 0x1053:
        case 0x1054:
        case 0x1055:
            g.gains[command - 0x1053] = word(1);
            break;
        case 0x1056:
            g.tone = word(1);
            break;
        case 0x1057:
            g.saturation = word(1);
            break;
        case 0x1058:
            g.compensation = word(1);
            break;
        case 0x1059:
            g.contrast = word(1);
            break;
        case 0x105A:
            g.lowBright = At(p, 1) != 0;
            break;
        case 0x105B:
            g.exactOn = At(p, 1) != 0;
            break;
        case 0x105C:
            g.spaceMode = At(p, 1);
            break;
        case 0x105D:
            // The start at 1 cannot throw, because payloads under 2 bytes were turned away above.
            // Padding a short table to its full 32 bytes stores it in the form in which it is
            // sent.
            g.customSpace = Padded(p.substr(1, 32), 32);
            break;
        case 0x105E:
            g.preMode = At(p, 1);
            break;
        case 0x105F:
            g.preColours = Padded(p.substr(1, 48), 48);
            break;
        case 0x1060:
            g.postMode = At(p, 1);
            break;
        case 0x1061:
            g.postSpace = At(p, 1);
            break;
        case 0x1062:
            g.postLuminance = word(1);
            break;
        case 0x1064:
            g.postColours = Padded(p.substr(1, 48), 48);
            break;
        case 0x1067:
            g.hdrMode = At(p, 1);
            break;
        case 0x1068:
            g.hdrDynamic = At(p, 1) != 0;
            break;
        case 0x1071:
            g.edidRate = word(3);
            g.edidWidth = word(5);
            g.edidHeight = word(7);
            g.edidFlags = word(9);
            break;
        case 0x10A6:
            g.backupValue = At(p, 1);
            g.backupInputs.clear();
            // The count is at 4-5 and the entries of 6 bytes start at 6, so the first needs a
            // payload of 12 bytes. The loop ends at the count, at 26 entries or at the first entry
            // that is not complete.
            for (unsigned k = 0; k < word(4) && k < 26 && p.size() >= 6 + 6 * (k + 1); ++k)
                g.backupInputs.push_back(p.substr(6 + 6 * k, 6));
            break;
        case 0x1080:
            // 3D: 1 the switch, 2 eye order and delay, 3 mode and offsets, 4
            // the right-eye inputs of 10 bytes from 4.
            if (sub == 1) {
                g.on3D = At(p, 1) != 0;
            } else if (sub == 2 && p.size() >= 6) {
                g.rightFirst3D = At(p, 1) != 0;
                g.delay3D = Le32At(p, 2);
            } else if (sub == 3 && p.size() >= 6) {
                g.mode3D = At(p, 1);
                g.x3D = word(2);
                g.y3D = word(4);
            } else if (sub == 4) {
                g.rightEyes.clear();
                // Entries are 10 bytes apart, but only the first 6, the input's position, are
                // kept. At most 8 are taken, and one that is cut short ends the list.
                for (unsigned k = 0; k < At(p, 1) && k < 8 && p.size() >= 4 + 10 * (k + 1); ++k)
                    g.rightEyes.push_back(p.substr(4 + 10 * k, 6));
            }
            break;
        default:
            return false;
    }
    return true;
}

void CSimVideoProcessor::Setting(uint16_t command, uint8_t sub, const std::string& p,
                                 std::vector<std::string>& notUnderstood) {
    // Stored before anything is decoded, so Setting(command) gives back the last payload even when
    // it was refused. A command that no branch takes is only kept here, without an entry in
    // notUnderstood.
    m_settings[command] = p;
    if (StateSetting(command, sub, p)) return;
    // A net port's control area: the port (16-bit) and x, y, width and
    // height (32-bit), answered in the next detection.
    if (command == 0x0B30 && p.size() >= 18) {
        // Two bytes of port and four words of 4 bytes make the 18 asked for. The port need not be
        // one of Ports; an entry for another is kept but never shows in a detection.
        m_portAreas[uint16_t(Le16At(p, 0))] = {Le32At(p, 2), Le32At(p, 6), Le32At(p, 10),
                                               Le32At(p, 14)};
        return;
    }
    if (command >= 0x1020 && command <= 0x1024) {
        if (p.size() < 2 || !Group(At(p, 0)))
            notUnderstood.push_back("layer setting " + std::to_string(command));
        else
            LayerSetting(command, p);
    } else if (command >= 0x1001 && command <= 0x1007 && command != 0x1006) {
        // Tested here because SceneSetting reads the scene number at 1-2 and uses the group
        // without asking whether it is there.
        if (p.size() < 3 || !Group(At(p, 0)))
            notUnderstood.push_back("scene setting " + std::to_string(command));
        else
            SceneSetting(command, sub, p);
    }
}

void CSimVideoProcessor::LayerSetting(uint16_t command, const std::string& p) {
    std::vector<SLayer>& layers = Group(At(p, 0))->layers;
    const uint8_t index = At(p, 1);
    // A layer's index equals its place in the vector, and the later settings find layers by that
    // place. Deleting and moving break this, so both end with a renumbering: with layer 1 of three
    // gone, the old layer 2 becomes 1.
    auto renumber = [&layers] {
        for (size_t i = 0; i < layers.size(); ++i) layers[i].index = uint8_t(i);
    };
    if (command == 0x1023) {
        // Delete: 255 every layer.
        if (index == 255)
            layers.clear();
        else if (index < layers.size())
            layers.erase(layers.begin() + index);
        renumber();
        return;
    }
    if (command == 0x1024) {
        // Stacking order: 1 to the top, 2 to the bottom, 3 one up, 4 one down.
        const uint8_t kind = At(p, 2);
        if (index >= layers.size()) return;
        // A copy and not a reference: erase shifts the elements, and a reference would then show
        // another layer. The end of the vector is the top, so moving A of A B C to the top gives B
        // C A.
        const SLayer taken = layers[index];
        if (kind == 1) {
            layers.erase(layers.begin() + index);
            layers.push_back(taken);
        } else if (kind == 2) {
            layers.erase(layers.begin() + index);
            layers.insert(layers.begin(), taken);
        } else if (kind == 3 && index + 1u < layers.size()) {
            std::swap(layers[index], layers[index + 1]);
        } else if (kind == 4 && index >= 1) {
            std::swap(layers[index], layers[index - 1]);
        }
        renumber();
        return;
    }
    // A setting of the next layer opens it; one further on is refused.
    if (index > layers.size()) return;
    // The commands that get this far, 0x1020 to 0x1022, all open the layer, before the length of
    // the payload is looked at. An index equal to the size keeps the numbers without a gap.
    if (index == layers.size()) {
        layers.emplace_back();
        layers.back().index = index;
    }
    // Taken only after the layer is added, since emplace_back may move the elements and leave an
    // earlier reference dangling.
    SLayer& l = layers[index];
    if (command == 0x1020 && p.size() >= 8) {
        l.slot = uint16_t(Le16At(p, 2));
        l.boardType = At(p, 4);
        l.boardIndex = At(p, 5);
        l.sourceType = At(p, 6);
        l.sourceIndex = At(p, 7);
    } else if (command == 0x1021 && p.size() >= 23) {
        // Only the three flag bits that the layer record carries are kept. Byte 4 is spare, and
        // the last of the four window words ends at 19 + 4 = 23, the length asked for.
        l.flags = At(p, 2) & 7;
        l.value1 = At(p, 3);
        l.value2 = uint16_t(Le16At(p, 5));
        l.x = Le32At(p, 7);
        l.y = Le32At(p, 11);
        l.width = Le32At(p, 15);
        l.height = Le32At(p, 19);
    }
}

void CSimVideoProcessor::SceneSetting(uint16_t command, uint8_t sub, const std::string& p) {
    SGroup& g = *Group(At(p, 0));
    const unsigned s = Le16At(p, 1);
    if (command == 0x1007) {
        // Sub-command 1 saves into the first free scene under the name given
        // (from byte 5); the insertion (2) is not imitated.
        if (sub != 1) return;
        for (SScene& scene : g.scenes)
            if (!scene.valid) {
                // The scene takes a copy of the current layers, so later layer settings do not
                // change it. With no free slot left the command does nothing.
                scene = {true, Name(p, 5), g.layers};
                return;
            }
        return;
    }
    // Both 0xFF and 0xFFFF mean every scene, so 255 cannot name a single one in a deletion.
    if (command == 0x1004 && (s == 0xFF || s == 0xFFFF)) {
        for (SScene& scene : g.scenes) scene = SScene();
        return;
    }
    if (s >= g.scenes.size()) return;
    SScene& scene = g.scenes[s];
    switch (command) {
        case 0x1001:  // save the current layers; a new scene has no name yet
            scene.valid = true;
            // Only the layers are replaced: saving over a scene that is in use keeps its name.
            scene.layers = g.layers;
            break;
        case 0x1002:  // recall
            // Recalling a slot not in use leaves the current layers as they are.
            if (scene.valid) g.layers = scene.layers;
            break;
        case 0x1003:  // name, from byte 7
            // A name does not make the scene valid; it is listed by kinds 70 and 71 only once
            // layers have been saved into it.
            scene.name = Name(p, 7);
            break;
        case 0x1004:
            scene = SScene();
            break;
        default:
            break;
    }
}

// The caller holds m_mutex. The flash is kept as pages of 256 bytes under their start address, and
// a page never written reads as 0xFF, like an erased one.
std::string CSimVideoProcessor::FlashLocked(uint32_t address, size_t length) const {
    std::string out;
    while (out.size() < length) {
        const uint32_t at = address + uint32_t(out.size());
        const auto it = m_flash.find(at & ~0xFFu);
        const std::string page = it == m_flash.end() ? std::string(256, '\xFF') : it->second;
        // Each turn takes what is left of one page. Four bytes from 0x1FE come as two from page
        // 0x100, at offset 0xFE, and two from page 0x200.
        out += page.substr(at & 0xFF, length - out.size());
    }
    return out;
}

void CSimVideoProcessor::FlashFrame(const std::string& f, std::vector<std::string>& replies,
                                    std::vector<std::string>& notUnderstood) {
    // From 16: the board (slot, type, index), kind at 6, the child at 14,
    // the address at 15-18, the length at 19-22, the data from 23.
    const std::string p = f.substr(16);
    // Besides the addressee this checks the length: the fixed fields end at 23, so the reads below
    // and the cut of the data stay within the frame.
    if (p.size() < 23 || Le16At(p, 0) != kProjectSlot || At(p, 2) != kProjectBoardType) {
        notUnderstood.push_back("flash frame not to the project board");
        return;
    }
    const uint8_t child = At(p, 14);
    const uint32_t address = Le32At(p, 15);
    const uint32_t length = Le32At(p, 19);
    if (Le16At(f, 14) == 1) {
        // A read: 256 bytes of the head, 1024 of a block, behind 07 and the
        // frame's length at 3-4.
        const size_t n = child == 67 ? 256 : child == 68 ? 1024 : 0;
        // The length in the request is not used for a read: the child alone decides between 256
        // and 1024 bytes, and another child gets no reply.
        if (!n) {
            notUnderstood.push_back("flash read " + std::to_string(child));
            return;
        }
        std::string r(8, '\0');
        r[0] = 0x07;
        Put(r, 3, Le16(unsigned(n) + 8));
        replies.push_back(r + FlashLocked(address, n));
        return;
    }
    if (child == 36) {
        // Erase whole 64 KiB blocks.
        const uint32_t from = address & ~0xFFFFu;
        // The end is rounded up to the next block, and a length of 0 counts as 1. Address 0x12340
        // with length 0 erases 0x10000 up to 0x20000. The sum is made in 64 bits, because the end
        // of the last block is 0x100000000 and would wrap to 0 in 32.
        const uint64_t to =
            (uint64_t(address) + std::max<uint32_t>(length, 1) + 0xFFFF) & ~0xFFFFull;
        // Dropping the pages is enough to erase them, since missing ones read as 0xFF. lower_bound
        // finds the limits even when no page starts exactly there.
        m_flash.erase(m_flash.lower_bound(from),
                      to > 0xFFFFFFFFull ? m_flash.end() : m_flash.lower_bound(uint32_t(to)));
    } else if (child == 133) {
        // Bits go from 1 to 0 only: an area written twice without an erase
        // reads the two ANDed.
        const std::string data = p.substr(23, length);
        for (size_t i = 0; i < data.size(); ++i) {
            const uint32_t at = address + uint32_t(i);
            std::string& page = m_flash[at & ~0xFFu];
            // A page touched for the first time comes out of the map empty. It has to be filled
            // with 0xFF before the AND, as a zero bit could never be set again: 0xF0 and then 0x3C
            // written to one byte read back as 0x30.
            if (page.empty()) page.assign(256, '\xFF');
            page[at & 0xFF] = char(page[at & 0xFF] & data[i]);
        }
    } else if (child != 4) {
        // Child 4 is accepted without an effect; any other child not handled above is noted.
        notUnderstood.push_back("flash child " + std::to_string(child));
    }
}

std::vector<CSimVideoProcessor::SLayer> CSimVideoProcessor::Layers(uint8_t group) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_groups.find(group);
    return it == m_groups.end() ? std::vector<SLayer>() : it->second.layers;
}

// The index fields are taken as given, without renumbering, so they should match the places in the
// vector. A group that is not kept is not created.
void CSimVideoProcessor::SetLayers(uint8_t group, const std::vector<SLayer>& layers) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_groups.find(group);
    if (it != m_groups.end()) it->second.layers = layers;
}

CSimVideoProcessor::SScene CSimVideoProcessor::Scene(uint8_t group, uint16_t scene) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_groups.find(group);
    // An unknown group or number gives the same empty scene as a deleted slot, so a caller cannot
    // tell the two apart.
    if (it == m_groups.end() || scene >= it->second.scenes.size()) return SScene();
    return it->second.scenes[scene];
}

// Locks and hands over to FlashLocked, which is kept apart because Project and FlashFrame read the
// flash with the lock already held.
std::string CSimVideoProcessor::Flash(uint32_t address, size_t length) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return FlashLocked(address, length);
}

// True when the project area holds a complete file: a 12-byte head with the mark, the length and
// the checksum, then the data. file may be null when only the check is wanted, and it is left
// alone when the result is false.
bool CSimVideoProcessor::Project(std::string* file) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint32_t at = uint32_t(kProjectStartBlock) << 16;
    const std::string head = FlashLocked(at, 12);
    if (Le32At(head, 0) != 0xAABBCCDDu) return false;
    const uint32_t n = Le32At(head, 4);
    // Checked before reading, because a damaged length could ask for up to 4 GiB. The 12 bytes of
    // the head count towards the area, so the file has that much less room.
    if (n > (uint32_t(kProjectBlocks) << 16) - 12) return false;
    const std::string data = FlashLocked(at + 12, n);
    // The checksum covers the data only, not the head. It fails as well when blocks were written
    // twice without an erase between, since the flash then holds the two ANDed.
    if (CSimZState::Crc32(data, 0, n) != Le32At(head, 8)) return false;
    if (file) *file = data;
    return true;
}

// Gives an empty string both for a command that never came and for one that came without a
// payload.
std::string CSimVideoProcessor::Setting(uint16_t command) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_settings.find(command);
    return it == m_settings.end() ? std::string() : it->second;
}

}  // namespace fenxtest
