// The board-level extras of the simulated processor: each board's program
// versions (FPGA and ARM entries), its chips' temperatures, the error rates
// of its serial links, the network state of its ST 2110 boards,
// and the screen group's picture paths and picture sending progress. Kept in
// the state as the processor sends them and answered from it; the layouts
// are written here byte by byte, nothing of the engine used.
#include "SimVideoProcessor.h"
#include "SimBytes.h"
#include "SimZState.h"

#include <algorithm>

namespace fenxtest {

namespace {

using simbytes::At;
using simbytes::Le16;
using simbytes::Le16At;
using simbytes::Le32;
using simbytes::Put;

std::string Text(const std::string& t, size_t room) {
    std::string r = t.substr(0, room);
    r.resize(room, '\0');
    return r;
}

// A reply block: kind at 4, length at 6-7, record size at 8-11, a one-byte
// count at 12; the records from 32.
std::string Block(uint8_t kind, uint32_t recordSize, unsigned count, const std::string& records) {
    std::string b(32, '\0');
    b[4] = char(kind);
    Put(b, 8, Le32(recordSize));
    b[12] = char(count);
    b += records;
    Put(b, 6, Le16(unsigned(b.size())));
    return b;
}

// A generator of its own, so that these records do not move the values the
// rest of the varied state draws.
struct SDraw {
    uint32_t x;
    uint32_t Next() {
        x = x * 22695477u + 1u;
        return x >> 8;
    }
    uint32_t From(uint32_t low, uint32_t high) { return low + Next() % (high - low + 1); }
};

// Every board the processor reports: the project board, the input boards
// and the four output boards.
std::vector<uint16_t> BoardSlots() {
    std::vector<uint16_t> slots{CSimVideoProcessor::kProjectSlot};
    for (const auto& b : CSimVideoProcessor::InputBoards()) slots.push_back(b.slot);
    for (uint16_t s = 22; s < 26; ++s) slots.push_back(s);
    return slots;
}

// One 32-byte program entry: kind (1 FPGA, 2 ARM), program index, status
// bits, a spare byte, a word, version major.minor.patch, build, date as
// yyyymmdd, a byte, a checksum and the program's size in KiB.
std::string VersionEntry(uint8_t kind, uint8_t index, uint8_t status, uint8_t major, uint8_t minor,
                         uint8_t patch, uint16_t build, uint32_t date, uint32_t checksum,
                         uint16_t sizeKiB) {
    std::string e(32, '\0');
    e[0] = char(kind);
    e[1] = char(index);
    e[2] = char(status);
    e[3] = 1;
    Put(e, 4, Le16(0x0100));
    e[6] = char(major);
    e[7] = char(minor);
    e[8] = char(patch);
    Put(e, 9, Le16(build));
    Put(e, 11, Le32(date));
    e[15] = 1;
    Put(e, 16, Le32(checksum));
    Put(e, 20, Le16(sizeKiB));
    return e;
}

// One 16-byte chip entry: type, index, the two state bits, a spare byte,
// then the temperature reading.
std::string ChipEntry(uint8_t type, uint8_t index, uint8_t state, uint16_t temperature) {
    std::string e(16, '\0');
    e[0] = char(type);
    e[1] = char(index);
    e[2] = char(state);
    Put(e, 4, Le16(temperature));
    return e;
}

// One 14-byte serial-link entry: flag A, value A, flag B, value B, then
// the 16-bit values C and D.
std::string LinkEntry(bool flagA, uint32_t a, bool flagB, uint32_t b, uint16_t c, uint16_t d) {
    std::string e(14, '\0');
    e[0] = char(flagA ? 1 : 0);
    Put(e, 1, Le32(a));
    e[5] = char(flagB ? 1 : 0);
    Put(e, 6, Le32(b));
    Put(e, 10, Le16(c));
    Put(e, 12, Le16(d));
    return e;
}

}  // namespace

bool CSimVideoProcessor::SBoardExtras::operator==(const SBoardExtras& o) const {
    return versions == o.versions && network == o.network && chips == o.chips &&
           errorRates == o.errorRates && path1 == o.path1 && path2 == o.path2 &&
           std::equal(progressFlags, progressFlags + 2, o.progressFlags) &&
           std::equal(progress, progress + 2, o.progress) && webInfo == o.webInfo &&
           fibres == o.fibres;
}

bool CSimVideoProcessor::SBoardExtras::SLoopSource::operator==(const SLoopSource& o) const {
    return slot == o.slot && boardType == o.boardType && boardIndex == o.boardIndex &&
           sourceType == o.sourceType && sourceIndex == o.sourceIndex;
}

bool CSimVideoProcessor::SBoardExtras::SFibre::operator==(const SFibre& o) const {
    return std::equal(values, values + 3, o.values) && linked == o.linked && flag4 == o.flag4 &&
           loopOn == o.loopOn && sources == o.sources;
}

void CSimVideoProcessor::SetFibreOutputs(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fibreOutputs = on;
}

void CSimVideoProcessor::BoardExtrasDefaults(SState& s) {
    // A processor out of the factory: every board on FPGA 1.0.0 and ARM
    // 1.0.0 with their upgrades done, an FPGA and an ARM chip at room
    // warmth, two serial links without an error; no ST 2110 board, no
    // picture sent.
    SBoardExtras& x = s.boardExtras;
    x = SBoardExtras();
    for (uint16_t slot : BoardSlots()) {
        x.versions[slot] = VersionEntry(1, 0, 0x08, 1, 0, 0, 1, 20250101, 0x1A2B3C4D, 10240) +
                           VersionEntry(2, 0, 0x08, 1, 0, 0, 1, 20250101, 0x5E6F7081, 1024);
        x.chips[slot] = ChipEntry(1, 0, 0, 38) + ChipEntry(2, 0, 0, 35);
        x.errorRates[slot] =
            LinkEntry(false, 0, false, 0, 0, 0) + LinkEntry(false, 0, false, 0, 0, 0);
    }
    x.webInfo = "{\"name\":\"Processor\",\"ip\":\"192.168.1.192\",\"port\":80}";
    // Fibres out of the factory: no link, the first status value 129 and
    // the second 10, no video loop.
    x.fibres.assign(kFibres, SBoardExtras::SFibre());
    for (auto& f : x.fibres) {
        f.values[0] = 129;
        f.values[1] = 10;
    }
}

void CSimVideoProcessor::BoardExtrasVaried(uint32_t seed, SState& s) {
    SDraw r{seed ^ 0xB0A2D5u};
    SBoardExtras& x = s.boardExtras;
    for (uint16_t slot : BoardSlots()) {
        const uint32_t date = 20230000 + r.From(1, 12) * 100 + r.From(1, 28);
        x.versions[slot] =
            VersionEntry(1, uint8_t(r.From(1, 3)), uint8_t(r.From(1, 15)), uint8_t(r.From(2, 9)),
                         uint8_t(r.From(1, 20)), uint8_t(r.From(1, 30)),
                         uint16_t(r.From(100, 9999)), date, r.Next() | 1, 10240) +
            VersionEntry(2, uint8_t(r.From(1, 3)), uint8_t(r.From(1, 15)), uint8_t(r.From(2, 9)),
                         uint8_t(r.From(1, 20)), uint8_t(r.From(1, 30)),
                         uint16_t(r.From(100, 9999)), date, r.Next() | 1, 1024);
    }
    for (const SInputBoard& b : InputBoards()) {
        // Head: slot, valid, RJ45 up on 10.0.x.y, software a.b.c build,
        // PCB, FPGA, both SFPs up, port 2 in use with video and audio, PTP
        // locked and its time, two links.
        std::string h(47, '\0');
        Put(h, 0, Le16(47));
        Put(h, 2, Le16(b.slot));
        h[6] = 1;
        h[8] = 1;
        Put(h, 9,
            std::string{10, 0, char(r.From(1, 254)), char(r.From(1, 254))} + std::string(12, '\0'));
        Put(h, 27,
            std::string{char(r.From(1, 9)), char(r.From(1, 20)), char(r.From(1, 30))} +
                Le16(r.From(100, 9999)));
        Put(h, 32, std::string{char(r.From(1, 9)), 0, char(r.From(1, 99)), char(r.From(1, 9))});
        Put(h, 36, std::string{char(r.From(1, 9)), char(r.From(1, 20)), char(r.From(1, 30))});
        h[39] = 0x03;
        h[40] = 0x1F;
        h[41] = 0x03;
        Put(h, 42, Le32(r.Next() | 1));
        h[46] = 2;
        for (int link = 0; link < 2; ++link) {
            std::string l(20, '\0');
            Put(l, 0,
                std::string{char(239), char(r.From(1, 254)), char(r.From(1, 254)), char(1 + link)});
            Put(l, 16, Le16(r.From(5000, 60000)));
            h += l;
        }
        x.network[b.slot] = h;
    }
    x.path1 = "D:/Pictures/logo-" + std::to_string(r.From(1, 999)) + ".png";
    x.path2 = "D:/Pictures/backdrop-" + std::to_string(r.From(1, 999)) + ".bmp";
    for (int k = 0; k < 2; ++k) {
        x.progressFlags[k] = uint8_t(r.From(1, 3));
        x.progress[k] = uint8_t(r.From(1, 99));
    }
    // Warm chips with both state bits drawn (never both clear), and links
    // that count errors.
    for (uint16_t slot : BoardSlots()) {
        std::string chips;
        const unsigned n = r.From(2, 3);
        for (unsigned c = 0; c < n; ++c)
            chips += ChipEntry(uint8_t(1 + c % 2), uint8_t(c / 2 + 1), uint8_t(r.From(1, 3)),
                               uint16_t(r.From(45, 85)));
        x.chips[slot] = chips;
        std::string links;
        for (int l = 0; l < 2; ++l)
            links += LinkEntry(r.From(0, 1) != 0, r.From(1, 1000000), true, r.From(1, 1000000),
                               uint16_t(r.From(1, 60000)), uint16_t(r.From(1, 60000)));
        x.errorRates[slot] = links;
    }
    // Long enough for three pieces, the last one short.
    std::string web = "{\"name\":\"Hall " + std::to_string(r.From(1, 99)) + "\",\"notes\":\"";
    const size_t size = 2048 + r.From(100, 900);
    while (web.size() + 2 < size) web += char('a' + r.From(0, 25));
    x.webInfo = web + "\"}";
    // Linked fibres with drawn status values, each looping one to three of
    // the input boards' sources.
    x.fibres.assign(kFibres, SBoardExtras::SFibre());
    for (auto& f : x.fibres) {
        for (uint8_t& v : f.values) v = uint8_t(r.From(1, 250));
        f.linked = true;
        f.flag4 = true;
        f.loopOn = true;
        const unsigned n = r.From(1, 3);
        for (unsigned k = 0; k < n; ++k) {
            const SInputBoard& b = InputBoards()[r.From(0, unsigned(InputBoards().size()) - 1)];
            SBoardExtras::SLoopSource e;
            e.slot = b.slot;
            e.boardType = b.boardType;
            e.boardIndex = b.boardIndex;
            const unsigned i = r.From(0, unsigned(b.sourceTypes.size()) - 1);
            e.sourceType = b.sourceTypes[i];
            e.sourceIndex = uint8_t(i);
            f.sources.push_back(e);
        }
    }
}

std::vector<std::string> CSimVideoProcessor::WebInfoPieces() const {
    const std::string& info = m_state.boardExtras.webInfo;
    const uint32_t crc = CSimZState::Crc32(info, 0, info.size());
    std::vector<std::string> pieces;
    size_t offset = 0;
    do {
        // EE, the frame length at 3-4, the total at 20, this piece's offset
        // at 24 and its length at 28, the piece from 32.
        const size_t k = std::min<size_t>(1024, info.size() - offset);
        std::string f(32, '\0');
        f[0] = char(0xEE);
        Put(f, 20, Le32(uint32_t(info.size())));
        Put(f, 24, Le32(uint32_t(offset)));
        Put(f, 28, Le32(uint32_t(k)));
        f += info.substr(offset, k);
        offset += k;
        if (offset == info.size()) f += Le32(crc);
        Put(f, 3, Le16(unsigned(f.size())));
        pieces.push_back(f);
    } while (offset < info.size());
    return pieces;
}

std::string CSimVideoProcessor::BoardExtrasAnswer(uint8_t kind, const std::string& q,
                                                  bool* answered) const {
    *answered = true;
    const SBoardExtras& x = m_state.boardExtras;
    const uint16_t slot = uint16_t(At(q, 22) | At(q, 23) << 8);
    const uint8_t group = At(q, 18) == 1 ? At(q, 22) : 0;
    if (kind == 240) {
        // One record for the board asked for: a 32-byte head (its size, the
        // slot, the entry count at 6), then its entries.
        const auto it = x.versions.find(slot);
        if (it == x.versions.end()) return Block(kind, 32, 0, "");
        std::string head(32, '\0');
        Put(head, 0, Le16(32));
        Put(head, 2, Le16(slot));
        head[6] = char(it->second.size() / 32);
        return Block(kind, 32, 1, head + it->second);
    }
    if (kind == 241) {
        // One record for the board asked for: a 32-byte head (its size, the
        // slot, the chip count at 6), then its chips.
        const auto it = x.chips.find(slot);
        if (it == x.chips.end()) return Block(kind, 16, 0, "");
        std::string head(32, '\0');
        Put(head, 0, Le16(32));
        Put(head, 2, Le16(slot));
        head[6] = char(it->second.size() / 16);
        return Block(kind, 16, 1, head + it->second);
    }
    if (kind == 242) {
        // A 24-byte head (the slot, the link count at 23), then the links.
        const auto it = x.errorRates.find(slot);
        if (it == x.errorRates.end()) return Block(kind, 14, 0, "");
        std::string head(24, '\0');
        Put(head, 0, Le16(slot));
        head[23] = char(it->second.size() / 14);
        return Block(kind, 14, 1, head + it->second);
    }
    if (kind == 243) {
        const auto it = x.network.find(slot);
        if (it == x.network.end()) return Block(kind, 47, 0, "");
        return Block(kind, 47, 1, it->second);
    }
    if (kind == 80 || kind == 81) {
        if (group != 0) return Block(kind, kind == 80 ? 264 : 16, 0, "");
        if (kind == 80) {
            // Group, seven spare bytes, then the two 128-byte paths.
            std::string rec(8, '\0');
            rec[0] = char(group);
            return Block(kind, 264, 1, rec + Text(x.path1, 128) + Text(x.path2, 128));
        }
        // One record per picture kind: group, kind, status 0, the flags at
        // 6 and the progress at 7.
        std::string recs;
        for (int k = 0; k < 2; ++k) {
            std::string rec(16, '\0');
            rec[0] = char(group);
            rec[1] = char(k);
            rec[6] = char(x.progressFlags[k]);
            rec[7] = char(x.progress[k]);
            recs += rec;
        }
        return Block(kind, 16, 2, recs);
    }
    if (m_fibreOutputs && (kind == 160 || kind == 164) && slot == kFibreSlot) {
        std::string recs;
        unsigned n = 0;
        for (unsigned a = 0; a < x.fibres.size(); ++a) {
            const SBoardExtras::SFibre& f = x.fibres[a];
            const std::string mark =
                Le16(kFibreSlot) + std::string{char(kFibreBoardType), char(kFibreSlot), char(a)};
            if (kind == 160) {
                // Slot, type, index, absolute fibre, two spare bytes, the
                // three values, the flags (bits 0 and 4), a spare byte.
                recs += mark + std::string(2, '\0') +
                        std::string{char(f.values[0]), char(f.values[1]), char(f.values[2]),
                                    char((f.linked ? 1 : 0) | (f.flag4 ? 0x10 : 0)), 0};
                ++n;
                continue;
            }
            // The fibre asked for (byte 26): its mark, the switch, the count,
            // a spare byte, then 8 bytes for each source.
            if (a != At(q, 26)) continue;
            recs += mark + std::string{char(f.loopOn), char(f.sources.size()), 0};
            for (const auto& e : f.sources)
                recs += Le16(e.slot) + std::string{char(e.boardType),
                                                   char(e.boardIndex),
                                                   char(e.sourceType),
                                                   char(e.sourceIndex),
                                                   0,
                                                   0};
            ++n;
        }
        std::string b = Block(kind, kind == 160 ? 12 : 8, 0, recs);
        Put(b, 12, Le16(n));
        return b;
    }
    *answered = false;
    return std::string();
}

void CSimVideoProcessor::AddFibreBoard(uint8_t kind, std::string& b) const {
    if (b.size() < 32) return;
    if (kind == 0x60) {
        // The processor's fibre count at byte 32.
        b[32] = char(kFibres);
        return;
    }
    std::string rec;
    if (kind == 0x62) {
        // Class 5, valid, the slot, type and index, six spare bytes.
        rec = std::string{5, 1} + Le16(kFibreSlot) +
              std::string{char(kFibreBoardType), char(kFibreSlot)} + std::string(6, '\0');
    } else if (kind == 0x64) {
        // The type, its fibre count, six spare bytes, a source per fibre.
        rec = std::string{char(kFibreBoardType), char(kFibres)} + std::string(6, '\0');
        for (unsigned a = 0; a < kFibres; ++a) rec += std::string{char(kFibreBoardType), char(a)};
    } else {
        return;
    }
    b += rec;
    b[12] = char(At(b, 12) + 1);
    Put(b, 6, Le16(unsigned(b.size())));
}

bool CSimVideoProcessor::BoardExtrasSetting(uint16_t command, uint8_t sub, const std::string& p) {
    // The fibre video loop (0x0B36): the board's slot, type and index, the
    // absolute fibre at 4; sub 1 the switch at 5, sub 2 the count at 5 and
    // 8 bytes for each source from 8.
    if (command != 0x0B36 || (sub != 1 && sub != 2)) return false;
    if (Le16At(p, 0) != kFibreSlot || At(p, 4) >= m_state.boardExtras.fibres.size()) return true;
    SBoardExtras::SFibre& f = m_state.boardExtras.fibres[At(p, 4)];
    if (sub == 1) {
        f.loopOn = At(p, 5) != 0;
        return true;
    }
    f.sources.clear();
    for (unsigned k = 0; k < At(p, 5) && p.size() >= 8 + 8 * (k + 1); ++k) {
        const std::string e = p.substr(8 + 8 * k, 8);
        SBoardExtras::SLoopSource s;
        s.slot = uint16_t(Le16At(e, 0));
        s.boardType = At(e, 2);
        s.boardIndex = At(e, 3);
        s.sourceType = At(e, 4);
        s.sourceIndex = At(e, 5);
        f.sources.push_back(s);
    }
    return true;
}

}  // namespace fenxtest
