// The simulated processor's processor-level records: synchronisation,
// frequency multiplication and frames, port groups, the lock record, the
// preview input, the custom product type and the input hot backup. Each is
// answered from the kept state in its reply layout (little-endian, every
// position counted from the start of the reply block) and each setting
// changes what the next answer says.
#include <cstring>

#include "SimVideoProcessor.h"
#include "SimBytes.h"

namespace fenxtest {

namespace {

using simbytes::At;
using simbytes::Le16;
using simbytes::Le16At;
using simbytes::Le32;
using simbytes::Le32At;
using simbytes::Put;

// Gives exactly n bytes whatever p holds: a short or absent part is filled with zeros, so
// fixed-size records keep their layout. The test on at is needed because substr throws when the
// start lies past the end. A 5-character name read with n = 32 comes back as those 5 characters
// and 27 zeros.
std::string Bytes(const std::string& p, size_t at, size_t n) {
    std::string b = at < p.size() ? p.substr(at, n) : std::string();
    b.resize(n, '\0');
    return b;
}
// The six bytes go out in the order they are kept, so a mark read by MarkOf is answered byte for
// byte as it was set.
std::string MarkBytes(const CSimVideoProcessor::SMark& m) {
    return std::string(reinterpret_cast<const char*>(m.data()), m.size());
}
CSimVideoProcessor::SMark MarkOf(const std::string& p, size_t at) {
    CSimVideoProcessor::SMark m{};
    for (size_t i = 0; i < m.size(); ++i) m[i] = At(p, at + i);
    return m;
}
// A processor-level reply: the whole block of that size, kind at 4 and its
// length at 6-7.
std::string Whole(uint8_t kind, size_t size) {
    std::string b(size, '\0');
    b[4] = char(kind);
    // The length counts the header too, so it equals the size asked for. Each caller must choose a
    // size that covers the last field it puts.
    Put(b, 6, Le16(unsigned(size)));
    return b;
}
// A list reply: the record size at 8-11, a 16-bit count at 12-13, the
// records from 32.
std::string List(uint8_t kind, uint32_t recordSize, unsigned count, const std::string& records) {
    std::string b(32, '\0');
    b[4] = char(kind);
    Put(b, 8, Le32(recordSize));
    Put(b, 12, Le16(count));
    b += records;
    // Written last, since the total is known only once the records are appended. Sixteen records
    // of 72 bytes give 32 + 1152 = 1184, stored as A0 04.
    Put(b, 6, Le16(unsigned(b.size())));
    return b;
}

}  // namespace

// Also compares delay, which a setting changes but the kind 102 answer does not carry, so two
// states can differ here and still give the same reply.
bool CSimVideoProcessor::SVSync::operator==(const SVSync& o) const {
    return source == o.source && phase == o.phase && interval == o.interval &&
           value41 == o.value41 && fineFlags == o.fineFlags && input == o.input &&
           currentSource == o.currentSource && currentInput == o.currentInput &&
           currentRate == o.currentRate && currentFine == o.currentFine && genlock == o.genlock &&
           genlockRate == o.genlockRate && genlockFine == o.genlockFine && delay == o.delay;
}

bool CSimVideoProcessor::SFrame::operator==(const SFrame& o) const {
    // colour is a member array, so sizeof covers all its elements and not a pointer.
    return setting == o.setting && std::memcmp(colour, o.colour, sizeof colour) == 0 && x == o.x &&
           y == o.y;
}

bool CSimVideoProcessor::SFrequency::operator==(const SFrequency& o) const {
    // Frames are compared field by field through their own operator, so any padding inside the
    // struct does not count.
    for (int k = 0; k < 10; ++k)
        if (!(frames[k] == o.frames[k])) return false;
    return std::memcmp(head, o.head, sizeof head) == 0;
}

bool CSimVideoProcessor::SPortGroup::operator==(const SPortGroup& o) const {
    return brightness == o.brightness && name == o.name && ports == o.ports;
}

// The clock takes part here although the lock record answered for kind 104 leaves it out.
bool CSimVideoProcessor::SLock::operator==(const SLock& o) const {
    return raw == o.raw && endYear == o.endYear && endMonth == o.endMonth && endDay == o.endDay &&
           locked == o.locked && secondFlag == o.secondFlag && password == o.password &&
           value == o.value && clock == o.clock;
}

bool CSimVideoProcessor::SBackupPair::operator==(const SBackupPair& o) const {
    return number == o.number && on == o.on && main == o.main && backup == o.backup;
}

// The backup pairs compare in order: the same pairs added in another order make the devices
// unequal.
bool CSimVideoProcessor::SDevice::operator==(const SDevice& o) const {
    for (int k = 0; k < 16; ++k)
        if (!(portGroups[k] == o.portGroups[k])) return false;
    return vsync == o.vsync && frequency == o.frequency && portGroupsOn == o.portGroupsOn &&
           lock == o.lock && preview == o.preview && customOn == o.customOn &&
           customName == o.customName && customValue == o.customValue &&
           hotBackupOn == o.hotBackupOn && backupPairs == o.backupPairs;
}

void CSimVideoProcessor::DeviceFeatures(std::string& basic) {
    // G (bytes 52-55) bit 15: the processor names a custom product type.
    if (basic.size() > 53) basic[53] = char(uint8_t(basic[53]) | 0x80);
}

// Returns true with *out replaced by the whole reply block, or false with *out untouched when the
// kind is not one of these records.
bool CSimVideoProcessor::DeviceAnswer(uint8_t kind, std::string* out) const {
    const SDevice& d = m_state.device;
    std::string& b = *out;
    switch (kind) {
        case 102: {
            const SVSync& v = d.vsync;
            b = Whole(kind, 71);
            b[32] = char(v.source);
            // One write fills two neighbours: the phase at 33-36 and the interval at 37-40, which
            // is why the next field sits at 41.
            Put(b, 33, Le32(v.phase) + Le32(v.interval));
            b[41] = char(v.value41);
            // Only the two low bits are sent; a kept value of 7 would be answered as 3.
            b[43] = char(v.fineFlags & 3);
            Put(b, 45, MarkBytes(v.input));
            // The current values are fields of their own. Setting 0x30 changes the source at byte
            // 32 and leaves this one as it was.
            b[51] = char(v.currentSource);
            Put(b, 52, MarkBytes(v.currentInput));
            Put(b, 58, Le16(v.currentRate) + Le32(v.currentFine));
            b[64] = char(v.genlock);
            Put(b, 65, Le16(v.genlockRate) + Le32(v.genlockFine));
            return true;
        }
        case 108: {
            const SFrequency& f = d.frequency;
            b = Whole(kind, 232);
            // These five bytes lie inside the header, at 13-17, so this reply has no record count
            // at 12-13 as List writes it.
            for (int i = 0; i < 5; ++i) b[13 + size_t(i)] = char(f.head[i]);
            for (unsigned k = 0; k < 10; ++k) {
                const SFrame& e = f.frames[k];
                std::string r(20, '\0');
                r[0] = char(k);
                r[1] = char(e.setting);
                Put(r, 4, Le16(e.colour[0]) + Le16(e.colour[1]) + Le16(e.colour[2]));
                Put(r, 12, Le32(e.x) + Le32(e.y));
                // Ten records of 20 bytes from 32 end exactly at 232, the block's size; frame 3
                // starts at 92.
                Put(b, 32 + 20 * k, r);
            }
            return true;
        }
        case 105: {
            // Sixteen entries of 72 bytes: the brightness at 0-1, the name
            // and the port flags from 8; the switch at header byte 14.
            std::string r;
            // Each entry is 2 + 6 + 32 + 32 = 72 bytes. Bytes forces both strings to 32, so a
            // shorter or longer kept name cannot shift the flags or the groups after it.
            for (const SPortGroup& g : d.portGroups)
                r += Le16(g.brightness) + std::string(6, '\0') + Bytes(g.name, 0, 32) +
                     Bytes(g.ports, 0, 32);
            b = List(kind, 72, 16, r);
            // Must follow List, which builds the header afresh. The count ends at byte 13, so the
            // switch does not disturb it.
            b[14] = char(d.portGroupsOn ? 1 : 0);
            return true;
        }
        case 104: {
            // In clear: the basic information does not say it encrypts.
            const SLock& l = d.lock;
            b = Whole(kind, 56);
            Put(b, 8, Bytes(l.raw, 0, 12));
            Put(b, 24, Le16(l.endYear) + std::string{char(l.endMonth), char(l.endDay)});
            // Bit 0 is the lock and bit 5 the second flag, so both together give 0x21.
            b[32] = char((l.locked ? 1 : 0) | (l.secondFlag ? 0x20 : 0));
            // Fifteen bytes from 33 end at 47, just before the value at 48.
            Put(b, 33, Bytes(l.password, 0, 15));
            Put(b, 48, Le32(l.value));
            return true;
        }
        case 107:
            // This block is shorter than the 32-byte header of the lists: the mark takes its last
            // six bytes, 24-29.
            b = Whole(kind, 30);
            Put(b, 24, MarkBytes(d.preview));
            return true;
        case 126:
            b = Whole(kind, 50);
            b[32] = char(d.customOn ? 1 : 0);
            Put(b, 33, Bytes(d.customName, 0, 16));
            b[49] = char(d.customValue);
            return true;
        case 139: {
            // The pair count at 12-13, the switch at 14; 16-byte pairs.
            std::string r;
            // A pair is 4 + 6 + 6 = 16 bytes, the main input at 4 and the backup at 10, the same
            // places from which setting 0x6A reads them. With no pairs the reply is the bare
            // header with count 0.
            for (const SBackupPair& p : d.backupPairs)
                r += std::string{char(p.number), char(p.on ? 1 : 0), 0, 0} + MarkBytes(p.main) +
                     MarkBytes(p.backup);
            b = List(kind, 16, unsigned(d.backupPairs.size()), r);
            b[14] = char(d.hotBackupOn ? 1 : 0);
            return true;
        }
        default:
            return false;
    }
}

// Returns true when the command is taken, even if it changed nothing, and false when it is not
// handled here. An empty payload is refused for every command. Changes go straight into the state
// DeviceAnswer reads.
bool CSimVideoProcessor::DeviceSetting(uint16_t command, uint8_t sub, const std::string& p) {
    SDevice& d = m_state.device;
    if (p.empty()) return false;
    switch (command) {
        case 0x30:
            d.vsync.source = At(p, 0);
            return true;
        case 0x31:
            d.vsync.input = MarkOf(p, 0);
            return true;
        case 0x32:
            d.vsync.interval = Le32At(p, 0);
            return true;
        case 0x33:
            d.vsync.delay = Le32At(p, 0);
            return true;
        case 0x34: {
            // 1 to 5 the head's bytes; 6 a frame's setting, 7 its colour, 8
            // its position, the frame's number first.
            if (sub >= 1 && sub <= 5) {
                // Subs count from 1 and the array from 0: sub 3 writes head[2], which is answered
                // at byte 15.
                d.frequency.head[sub - 1] = At(p, 0);
                return true;
            }
            // Guards the ten-entry array before it is indexed. A frame number of 10 or more is
            // still taken as handled but changes nothing, as is a sub outside 1 to 8.
            if (At(p, 0) >= 10) return true;
            SFrame& f = d.frequency.frames[At(p, 0)];
            if (sub == 6) {
                f.setting = At(p, 1);
            } else if (sub == 7) {
                // The three colours follow the frame's number, at 1, 3 and 5.
                for (int c = 0; c < 3; ++c) f.colour[c] = uint16_t(Le16At(p, 1 + 2 * size_t(c)));
            } else if (sub == 8) {
                f.x = Le32At(p, 1);
                f.y = Le32At(p, 5);
            }
            return true;
        }
        case 0x36:
            d.preview = MarkOf(p, 0);
            return true;
        case 0x57:
            d.portGroupsOn = At(p, 0) != 0;
            return true;
        case 0x58:
        case 0x59:
        case 0x5A: {
            // The count, then entries of the group's number and its name or
            // flags (34 bytes) or brightness (4 bytes).
            const size_t step = command == 0x5A ? 4 : 34;
            // The count from the payload is capped at the sixteen groups. If a group comes twice,
            // the later entry wins.
            for (unsigned k = 0; k < Le16At(p, 0) && k < 16; ++k) {
                const size_t at = 2 + step * k;
                const unsigned g = Le16At(p, at);
                // An entry with an unknown group or cut off by the payload's end is skipped whole,
                // so no group is half written. Two names need 2 + 2 * 34 = 70 bytes; with 69 only
                // the first is kept.
                if (g >= 16 || p.size() < at + step) continue;
                if (command == 0x58)
                    d.portGroups[g].name = Bytes(p, at + 2, 32);
                else if (command == 0x59)
                    d.portGroups[g].ports = Bytes(p, at + 2, 32);
                else
                    d.portGroups[g].brightness = uint16_t(Le16At(p, at + 2));
            }
            return true;
        }
        case 0x16:
            // Seven bytes, which VaryDevice fills as a 16-bit year and five single bytes.
            d.lock.clock = Bytes(p, 0, 7);
            return true;
        case 0x17:
            d.lock.endYear = uint16_t(Le16At(p, 0));
            d.lock.endMonth = At(p, 2);
            d.lock.endDay = At(p, 3);
            return true;
        case 0x18:
            // The second flag is left alone, so bit 5 of the answered flags survives locking and
            // unlocking.
            d.lock.locked = At(p, 0) != 0;
            d.lock.password = Bytes(p, 1, 15);
            d.lock.value = Le32At(p, 16);
            return true;
        case 0x6A: {
            // 3 the switch; 2 a pair's switch; 4 a pair's switch and inputs.
            if (sub == 3) {
                d.hotBackupOn = At(p, 0) != 0;
                return true;
            }
            if (sub != 2 && sub != 4) return false;
            SBackupPair* pair = nullptr;
            // Pairs are found by their number, not their position. Appending only when no match is
            // found keeps this setting from making duplicates.
            for (SBackupPair& e : d.backupPairs)
                if (e.number == At(p, 0)) pair = &e;
            if (!pair) {
                // Switching a pair that does not exist is accepted without effect; only sub 4,
                // which brings the inputs, may create one.
                if (sub == 2) return true;
                d.backupPairs.emplace_back();
                // The pointer is taken after the pair is added, because growing the list may move
                // its elements.
                pair = &d.backupPairs.back();
                pair->number = At(p, 0);
            }
            pair->on = At(p, 1) != 0;
            if (sub == 4) {
                pair->main = MarkOf(p, 4);
                pair->backup = MarkOf(p, 10);
            }
            return true;
        }
        default:
            return false;
    }
}

// The same seed gives the same device. Every draw advances one shared sequence, so adding,
// removing or reordering a draw changes all values after it.
void CSimVideoProcessor::VaryDevice(uint32_t seed, SDevice& d) {
    // A generator of its own, so that the other kept parts draw as before.
    uint32_t x = seed ^ 0x5EED0DE5u;
    const auto next = [&x] {
        // The product wraps at 32 bits by design of such a generator. The low eight bits are
        // dropped because they repeat after short cycles.
        x = x * 1664525u + 1013904223u;
        return x >> 8;
    };
    // From 1 to top.
    const auto upTo = [&next](uint32_t top) { return 1 + next() % top; };
    const auto input = [&next] {
        const SInputBoard& b = InputBoards()[next() % InputBoards().size()];
        // Draws from index 1, so a board's first source type is never picked. Every input board
        // must list at least two types, as the divisor is the count less one: with four types, k
        // is 1 to 3.
        const uint8_t k = uint8_t(1 + next() % (b.sourceTypes.size() - 1));
        // The slot goes low byte first, as in the replies, and k serves both to look up the type
        // and as the mark's last byte.
        return SMark{uint8_t(b.slot & 0xFF), uint8_t(b.slot >> 8), b.boardType,
                     b.boardIndex,           b.sourceTypes[k],     k};
    };
    const auto text = [&next](const char* kind, size_t room, size_t size) {
        std::string t = std::string(kind) + "-" + std::to_string(next() % 100000);
        // room limits the characters and size sets the final length. With room 15 and size 16,
        // Model-123 becomes 9 characters and 7 zeros, and the last byte is zero for every draw.
        t = t.substr(0, room);
        t.resize(size, '\0');
        return t;
    };
    SVSync& v = d.vsync;
    v.source = uint8_t(upTo(3));
    v.phase = upTo(100000);
    v.interval = upTo(100000);
    v.value41 = uint8_t(upTo(200));
    // Both bits that the answer's mask lets through.
    v.fineFlags = 3;
    v.input = input();
    v.currentSource = uint8_t(upTo(3));
    v.currentInput = input();
    v.currentRate = uint16_t(upTo(12000));
    v.currentFine = upTo(1000000);
    v.genlock = 1;
    v.genlockRate = uint16_t(upTo(12000));
    v.genlockFine = upTo(1000000);
    v.delay = upTo(1000);
    SFrequency& f = d.frequency;
    f.head[0] = 1;
    f.head[1] = uint8_t(upTo(3));
    f.head[2] = uint8_t(upTo(4));
    f.head[3] = 1;
    f.head[4] = uint8_t(upTo(10));
    for (SFrame& e : f.frames) {
        e.setting = uint8_t(upTo(3));
        for (uint16_t& c : e.colour) c = uint16_t(upTo(4095));
        e.x = upTo(4000);
        e.y = upTo(2000);
    }
    d.portGroupsOn = true;
    for (SPortGroup& g : d.portGroups) {
        g.brightness = uint16_t(upTo(9999));
        g.name = text("Group", 31, 32);
        // The ports of the sixteen it has.
        g.ports = std::string(32, '\0');
        // Starting from 1 leaves at least one port set in each of the first two flag bytes.
        g.ports[0] = char(upTo(255));
        g.ports[1] = char(upTo(255));
    }
    SLock& l = d.lock;
    // Redraws the bytes raw already has, so its length stays as it came in.
    for (char& c : l.raw) c = char(upTo(255));
    l.endYear = uint16_t(2025 + next() % 20);
    l.endMonth = uint8_t(upTo(12));
    // Stopping at 28 gives a valid date in every month.
    l.endDay = uint8_t(upTo(28));
    l.locked = true;
    l.secondFlag = true;
    l.password = text("Key", 15, 15);
    l.value = upTo(0xFFFFFF);
    // A braced list is evaluated from left to right, which keeps the order of these draws fixed.
    l.clock = Le16(2026) + std::string{char(upTo(12)), char(upTo(28)), char(upTo(23)),
                                       char(upTo(59)), char(upTo(59))};
    d.preview = input();
    d.customOn = true;
    // Up to 15 bytes: the state record keeps a flag and 15 name bytes.
    d.customName = text("Model", 15, 16);
    d.customValue = uint8_t(upTo(200));
    d.hotBackupOn = true;
    for (uint8_t n = 1; n <= 2; ++n) {
        SBackupPair p;
        p.number = n;
        p.on = true;
        p.main = input();
        p.backup = input();
        // Pairs are appended to those d already holds; numbers 1 and 2 stay unique only if it
        // comes without them.
        d.backupPairs.push_back(p);
    }
}

}  // namespace fenxtest
