// The group-level records of the simulated processor: each input's 14-way
// colour, colour curves and 3D LUT, each group's scene cycle, output split
// lines and outputs (names and places), the input groupings and the output
// videos' names. Kept in the state, answered from it with the record layouts
// of the processor's replies and changed by the settings that name them; the
// layouts are written here byte by byte, nothing of the engine used.
#include <algorithm>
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

std::string Padded(std::string s, size_t size) {
    s.resize(size, '\0');
    return s;
}
// Bytes of a payload from at, size long, zero-padded.
std::string Slice(const std::string& p, size_t at, size_t size) {
    return Padded(at < p.size() ? p.substr(at, size) : std::string(), size);
}
// Text up to its first zero.
std::string Text(const std::string& p, size_t at, size_t size) {
    const std::string t = Slice(p, at, size);
    return t.substr(0, t.find('\0'));
}

// A reply block: kind at 4, length at 6-7, record size at 8-11, the count
// (16-bit or one byte) at 12; the records from 32.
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
    Put(b, 6, Le16(unsigned(b.size())));
    return b;
}

// The output boards of a processor with video outputs: slots 22 to 25,
// type 160, four outputs each.
constexpr uint16_t kFirstOutputSlot = 22;
constexpr uint8_t kVideoOutputType = 160;
constexpr unsigned kOutputsPerBoard = 4;
constexpr uint32_t kOutputWidth = 2048, kOutputHeight = 1080;

uint32_t OutputKey(uint16_t slot, uint8_t output) {
    return uint32_t(slot) << 8 | output;
}

// A generator of its own, so that the records here do not move the values
// the rest of the varied state draws.
struct SDraw {
    uint32_t x;
    uint32_t Next() {
        x = x * 1103515245u + 12345u;
        return x >> 8;
    }
    // From 1 to top, never the default given.
    uint32_t Other(uint32_t top, uint32_t fallback) {
        uint32_t v = 1 + Next() % top;
        if (v == fallback) v = v % top + 1;
        return v;
    }
    std::string Word(const char* kind) {
        return std::string(kind) + "-" + std::to_string(Next() % 100000);
    }
    std::string Bytes(size_t n) {
        std::string b;
        for (size_t i = 0; i < n; ++i) b.push_back(char(1 + Next() % 255));
        return b;
    }
};

}  // namespace

bool CSimVideoProcessor::SWayColour::operator==(const SWayColour& o) const {
    return on == o.on && threshold == o.threshold && gamma == o.gamma &&
           std::equal(values, values + 42, o.values);
}

bool CSimVideoProcessor::SCurves::operator==(const SCurves& o) const {
    return on == o.on && depth == o.depth && std::equal(counts, counts + 4, o.counts) &&
           std::memcmp(points, o.points, sizeof points) == 0;
}

bool CSimVideoProcessor::SLut::operator==(const SLut& o) const {
    return on == o.on && strength == o.strength && bitWidth == o.bitWidth && name == o.name;
}

bool CSimVideoProcessor::SInputExtras::operator==(const SInputExtras& o) const {
    return way == o.way && curves == o.curves && lut == o.lut;
}

bool CSimVideoProcessor::SSceneCycle::operator==(const SSceneCycle& o) const {
    return sceneMode == o.sceneMode && on == o.on && interval == o.interval && value == o.value &&
           scenes == o.scenes;
}

bool CSimVideoProcessor::SOutput::operator==(const SOutput& o) const {
    return name == o.name && slot == o.slot && boardType == o.boardType &&
           boardIndex == o.boardIndex && sourceType == o.sourceType &&
           sourceIndex == o.sourceIndex && x == o.x && y == o.y && width == o.width &&
           height == o.height;
}

bool CSimVideoProcessor::SGroupExtras::operator==(const SGroupExtras& o) const {
    return cycle == o.cycle && splitOn == o.splitOn && split[0] == o.split[0] &&
           split[1] == o.split[1] && outputs == o.outputs;
}

bool CSimVideoProcessor::SGrouping::operator==(const SGrouping& o) const {
    return number == o.number && block1 == o.block1 && block2 == o.block2 && block3 == o.block3 &&
           value1 == o.value1 && value2 == o.value2 && interfaces == o.interfaces;
}

void CSimVideoProcessor::SetVideoOutputs(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_videoOutputs = on;
}

void CSimVideoProcessor::GroupExtrasDefaults(SState& s) {
    // As it leaves the factory: no colour grading, no scene cycle, no split
    // lines, no input grouping; the group's outputs splice the canvas four by
    // four, each on the video output of its number, none named.
    for (auto& g : s.groups) {
        std::vector<SOutput>& outputs = g.second.extra.outputs;
        outputs.clear();
        for (unsigned i = 0; i < kGroupOutputs; ++i) {
            SOutput o;
            o.slot = uint16_t(kFirstOutputSlot + i / kOutputsPerBoard);
            o.boardType = kVideoOutputType;
            o.boardIndex = uint8_t(o.slot);
            o.sourceType = kVideoOutputType;
            o.sourceIndex = uint8_t(i % kOutputsPerBoard);
            o.x = (i % 4) * kOutputWidth;
            o.y = (i / 4) * kOutputHeight;
            o.width = kOutputWidth;
            o.height = kOutputHeight;
            outputs.push_back(o);
        }
    }
    s.outputVideoNames.clear();
    for (unsigned i = 0; i < kGroupOutputs; ++i)
        s.outputVideoNames[OutputKey(uint16_t(kFirstOutputSlot + i / kOutputsPerBoard),
                                     uint8_t(i % kOutputsPerBoard))] = std::string();
}

void CSimVideoProcessor::GroupExtrasVaried(uint32_t seed, SState& s) {
    SDraw r{seed ^ 0x5A17E0u};
    for (auto& e : s.inputs) {
        SInputExtras& x = e.second.extra;
        x.way.on = 1;
        x.way.threshold = uint8_t(r.Other(255, 0));
        x.way.gamma = uint16_t(r.Other(60000, 0));
        for (uint16_t& v : x.way.values) v = uint16_t(r.Other(2000, 0));
        x.curves.on = 1;
        x.curves.depth = uint8_t(r.Other(3, 0));
        for (int c = 0; c < 4; ++c) {
            // Points up to the count; those beyond it stay zero.
            x.curves.counts[c] = uint8_t(r.Other(20, 0));
            for (size_t v = 0; v < 2u * x.curves.counts[c]; ++v)
                x.curves.points[c][v] = uint16_t(r.Other(10000, 0));
        }
        x.lut.on = uint8_t(r.Other(2, 0));
        x.lut.strength = uint16_t(r.Other(100, 0));
        x.lut.bitWidth = uint8_t(r.Other(3, 0));
        // Both halves of the name carry text.
        x.lut.name = Padded(Padded(r.Word("Lut"), 128) + r.Word("Title"), 256);
    }
    for (auto& g : s.groups) {
        SGroupExtras& x = g.second.extra;
        x.cycle.sceneMode = true;
        x.cycle.on = true;
        x.cycle.interval = r.Other(100000, 0);
        x.cycle.value = uint16_t(r.Other(60000, 0));
        x.cycle.scenes = {uint16_t(r.Other(127, 0)), uint16_t(r.Other(127, 0)),
                          uint16_t(r.Other(127, 0))};
        x.splitOn = true;
        x.split[0] = {uint16_t(r.Other(4000, 0)), uint16_t(r.Other(4000, 0))};
        x.split[1] = {uint16_t(r.Other(2000, 0))};
        for (SOutput& o : x.outputs) {
            o.name = r.Word("Output");
            // Another output video of the processor, another place.
            const unsigned v = r.Next() % kGroupOutputs;
            o.slot = uint16_t(kFirstOutputSlot + v / kOutputsPerBoard);
            o.boardIndex = uint8_t(o.slot);
            o.sourceIndex = uint8_t(v % kOutputsPerBoard);
            o.x = r.Other(6000, o.x);
            o.y = r.Other(3000, o.y);
            o.width = r.Other(2000, kOutputWidth);
            o.height = r.Other(1000, kOutputHeight);
        }
    }
    for (auto& n : s.outputVideoNames) n.second = r.Word("Video");
    s.groupings.clear();
    for (uint8_t number = 1; number <= 2; ++number) {
        SGrouping gr;
        gr.number = uint8_t(number * 3);
        gr.block1 = r.Bytes(16);
        gr.block2 = r.Bytes(16);
        gr.block3 = r.Bytes(16);
        gr.value1 = uint16_t(r.Other(60000, 0));
        gr.value2 = uint16_t(r.Other(60000, 0));
        // Interfaces of the processor's inputs: slot, board type, source
        // type and index, a cut number, two spare bytes, 16 bytes.
        for (unsigned k = 0; k < number; ++k) {
            const SInputBoard& b = InputBoards()[r.Next() % InputBoards().size()];
            const uint8_t in = uint8_t(r.Next() % b.sourceTypes.size());
            gr.interfaces.push_back(Le16(b.slot) +
                                    std::string{char(b.boardType), char(b.sourceTypes[in]),
                                                char(in), char(r.Other(4, 0)), 0, 0} +
                                    r.Bytes(16));
        }
        s.groupings.push_back(gr);
    }
}

void CSimVideoProcessor::GroupExtrasBasic(std::string& b) const {
    // Feature bits 17 and 20 to 22 of the 32-bit value at 23-26 set, which
    // offer nothing the engine knows of (no reply names their meaning).
    const uint32_t features = Le32At(b, 23) | (1u << 17) | (1u << 20) | (1u << 21) | (1u << 22);
    Put(b, 23, Le32(features));
    if (!m_videoOutputs) return;
    // Video outputs (byte 19 bit 0), and as many outputs per screen group
    // (the 16-bit value at 42-43).
    b[19] = char(At(b, 19) | 1);
    Put(b, 42, Le16(kGroupOutputs));
}

std::string CSimVideoProcessor::GroupExtrasAnswer(uint8_t kind, const std::string& q,
                                                  bool* answered) const {
    *answered = true;
    const uint16_t boardSlot = uint16_t(Le16At(q, 22));
    if (m_videoOutputs && kind == 0x62) {
        // The board list with video-output boards: class, valid, slot, type,
        // index, six spare bytes.
        auto board = [](uint8_t cls, uint16_t slot, uint8_t type, uint8_t index) {
            return std::string{char(cls), 1} + Le16(slot) + std::string{char(type), char(index)} +
                   std::string(6, '\0');
        };
        std::string r = board(1, kProjectSlot, kProjectBoardType, 0);
        unsigned n = 1;
        for (const SInputBoard& i : InputBoards()) {
            r += board(4, i.slot, i.boardType, i.boardIndex);
            ++n;
        }
        for (unsigned s = 0; s < kGroupOutputs / kOutputsPerBoard; ++s, ++n)
            r += board(5, uint16_t(kFirstOutputSlot + s), kVideoOutputType,
                       uint8_t(kFirstOutputSlot + s));
        return Block(kind, 12, n, false, r);
    }
    if (m_videoOutputs && kind == 0x64) {
        // One record for the type: type, the count, six spare bytes, then
        // source type and index of each output.
        std::string r{char(kVideoOutputType), char(kOutputsPerBoard)};
        r += std::string(6, '\0');
        for (unsigned k = 0; k < kOutputsPerBoard; ++k)
            r += std::string{char(kVideoOutputType), char(k)};
        return Block(kind, 0, 1, false, r);
    }
    if (kind == 144 || kind == 145) {
        // The output videos of the board asked for: signal present (byte 6
        // bit 0, byte 7 1), or the name from 8.
        std::string r;
        unsigned n = 0;
        for (unsigned k = 0; m_videoOutputs && k < kOutputsPerBoard; ++k) {
            const auto it = m_state.outputVideoNames.find(OutputKey(boardSlot, uint8_t(k)));
            if (it == m_state.outputVideoNames.end()) continue;
            std::string e = Le16(boardSlot) + std::string{char(kVideoOutputType), char(boardSlot),
                                                          char(kVideoOutputType), char(k)};
            if (kind == 144)
                e += std::string{char(1), char(1)} + std::string(8, '\0');
            else
                e += std::string(2, '\0') + Padded(it->second, 64);
            r += e;
            ++n;
        }
        return Block(kind, kind == 144 ? 16 : 72, n, true, r);
    }
    if (kind == 9 || kind == 10 || kind == 11) {
        // Each input of the board asked for behind its 6-byte head.
        const uint32_t size = kind == 9 ? 100 : kind == 10 ? 348 : 268;
        std::string r;
        unsigned n = 0;
        for (const SInputBoard& i : InputBoards()) {
            if (i.slot != boardSlot) continue;
            for (size_t k = 0; k < i.sourceTypes.size(); ++k, ++n) {
                const auto found = m_state.inputs.find(InputKey(i.slot, uint8_t(k)));
                const SInputExtras x =
                    found == m_state.inputs.end() ? SInputExtras() : found->second.extra;
                std::string e = Le16(i.slot) + std::string{char(i.boardType), char(i.boardIndex),
                                                           char(i.sourceTypes[k]), char(k)};
                e.resize(size, '\0');
                if (kind == 9) {
                    e[6] = char(x.way.on);
                    e[7] = char(x.way.threshold);
                    Put(e, 8, Le16(x.way.gamma));
                    for (int v = 0; v < 42; ++v) Put(e, 16 + 2 * size_t(v), Le16(x.way.values[v]));
                } else if (kind == 10) {
                    e[6] = char(x.curves.on);
                    e[7] = char(x.curves.depth);
                    for (size_t c = 0; c < 4; ++c) {
                        e[12 + 84 * c] = char(x.curves.counts[c]);
                        for (size_t v = 0; v < 40; ++v)
                            Put(e, 16 + 84 * c + 2 * v, Le16(x.curves.points[c][v]));
                    }
                } else {
                    e[6] = char(x.lut.on);
                    Put(e, 7, Le16(x.lut.strength));
                    e[9] = char(x.lut.bitWidth);
                    Put(e, 12, Padded(x.lut.name, 256));
                }
                r += e;
            }
        }
        return Block(kind, size, n, true, r);
    }
    if (kind == 122) {
        // Each grouping: a 60-byte head (number, two blocks, the interface
        // count at 33, the third block at 40, two values at 56 and 58), then
        // its interfaces of 24 bytes.
        std::string r;
        for (const SGrouping& g : m_state.groupings) {
            std::string head(60, '\0');
            head[0] = char(g.number);
            Put(head, 1, Padded(g.block1, 16));
            Put(head, 17, Padded(g.block2, 16));
            head[33] = char(g.interfaces.size());
            Put(head, 40, Padded(g.block3, 16));
            Put(head, 56, Le16(g.value1) + Le16(g.value2));
            r += head;
            for (const std::string& i : g.interfaces) r += Padded(i, 24);
        }
        return Block(kind, 60, unsigned(m_state.groupings.size()), false, r);
    }
    if (kind == 130) {
        // The grouping numbers, one byte each from 16.
        std::string b = Block(kind, 1, unsigned(m_state.groupings.size()), false, "");
        for (size_t i = 0; i < m_state.groupings.size(); ++i)
            Put(b, 16 + i, std::string(1, char(m_state.groupings[i].number)));
        Put(b, 6, Le16(unsigned(b.size())));
        return b;
    }
    if (kind == 48 || kind == 49 || kind == 76 || kind == 77) {
        // Group outputs name the group at 18, the first output at 19 and the
        // count at 20; the scene cycle the group at 19 (22 over a star
        // network); the split lines at 22.
        const uint8_t group = kind == 48 || kind == 49 ? At(q, 18)
                              : kind == 76             ? uint8_t(At(q, 19) | At(q, 22))
                                                       : At(q, 22);
        const auto found = m_state.groups.find(group);
        if (found == m_state.groups.end()) {
            const uint32_t sizes[] = {68, 24, 272, 136};
            return Block(kind,
                         sizes[kind == 48   ? 0
                               : kind == 49 ? 1
                               : kind == 76 ? 2
                                            : 3],
                         0, false, "");
        }
        const SGroupExtras& x = found->second.extra;
        if (kind == 76) {
            std::string e(272, '\0');
            e[0] = char(group);
            e[1] = char(x.cycle.sceneMode ? 1 : 0);
            e[2] = char(x.cycle.on ? 1 : 0);
            Put(e, 3, Le32(x.cycle.interval) + Le16(x.cycle.value));
            Put(e, 14, Le16(unsigned(x.cycle.scenes.size())));
            for (size_t i = 0; i < x.cycle.scenes.size() && i < 128; ++i)
                Put(e, 16 + 2 * i, Le16(x.cycle.scenes[i]));
            return Block(kind, 272, 1, false, e);
        }
        if (kind == 77) {
            // Shown at 1, the two counts at 2 and 3, the lists from 8 and 72.
            std::string e(136, '\0');
            e[0] = char(group);
            e[1] = char(x.splitOn ? 1 : 0);
            e[2] = char(x.split[0].size());
            e[3] = char(x.split[1].size());
            for (size_t l = 0; l < 2; ++l)
                for (size_t i = 0; i < x.split[l].size() && i < 32; ++i)
                    Put(e, 8 + 64 * l + 2 * i, Le16(x.split[l][i]));
            return Block(kind, 136, 1, false, e);
        }
        std::string r;
        unsigned n = 0;
        for (unsigned i = At(q, 19); i < unsigned(At(q, 19)) + At(q, 20); ++i) {
            if (i >= x.outputs.size()) break;
            const SOutput& o = x.outputs[i];
            r += std::string{char(group), char(i)};
            if (kind == 48)
                r += Padded(o.name, 64) + std::string(2, '\0');
            else
                r += Le16(o.slot) +
                     std::string{char(o.boardType), char(o.boardIndex), char(o.sourceType),
                                 char(o.sourceIndex)} +
                     Le32(o.x) + Le32(o.y) + Le32(o.width) + Le32(o.height);
            ++n;
        }
        return Block(kind, kind == 48 ? 68 : 24, n, false, r);
    }
    *answered = false;
    return std::string();
}

bool CSimVideoProcessor::GroupExtrasSetting(uint16_t command, uint8_t sub, const std::string& p) {
    if (command == 0x44B || command == 0x44C || command == 0x44D) {
        // An input by its position, six bytes FF every input.
        std::vector<SInputExtras*> targets;
        if (Slice(p, 0, 6) == std::string(6, '\xFF')) {
            for (auto& e : m_state.inputs) targets.push_back(&e.second.extra);
        } else {
            const auto it = m_state.inputs.find(InputKey(uint16_t(Le16At(p, 0)), At(p, 5)));
            if (it != m_state.inputs.end()) targets.push_back(&it->second.extra);
        }
        for (SInputExtras* x : targets) {
            if (command == 0x44B) {
                if (sub == 1) x->way.on = At(p, 6);
                if (sub == 2) x->way.gamma = uint16_t(Le16At(p, 6));
                if (sub == 3)
                    for (size_t v = 0; v < 42; ++v)
                        x->way.values[v] = uint16_t(Le16At(p, 6 + 2 * v));
                if (sub == 4) x->way.threshold = At(p, 6);
            } else if (command == 0x44C) {
                if (sub == 1) x->curves = SCurves();
                if (sub == 2) x->curves.on = At(p, 6);
                if (sub == 3) x->curves.depth = At(p, 6);
                if (sub == 4) {
                    // Channels 4, 1, 2 and 3 are the curves 0 to 3 of the
                    // detection's answer, the first one sent first.
                    const size_t c = At(p, 6) % 4;
                    x->curves.counts[c] = At(p, 7);
                    for (size_t v = 0; v < 40; ++v)
                        x->curves.points[c][v] = uint16_t(Le16At(p, 10 + 2 * v));
                }
            } else {
                if (sub == 1) x->lut = SLut();
                if (sub == 2) x->lut.on = At(p, 6);
                if (sub == 3) x->lut.strength = uint16_t(Le16At(p, 6));
                if (sub == 4) x->lut.bitWidth = At(p, 6);
                if (sub == 5) x->lut.name = Slice(p, 6, 256);
            }
        }
        return true;
    }
    if (command == 0xB01) {
        // An output video by its position, the name from 6.
        const auto it = m_state.outputVideoNames.find(OutputKey(uint16_t(Le16At(p, 0)), At(p, 5)));
        if (it != m_state.outputVideoNames.end()) it->second = Text(p, 6, 64);
        return true;
    }
    if (command == 0x66 && sub == 3) {
        // A grouping: number, interface count, the third block at 7, the
        // two values at 23 and 25, the interfaces from 27. Its two first
        // blocks are not sent: an existing grouping keeps them.
        const uint8_t number = At(p, 0);
        auto it = std::find_if(m_state.groupings.begin(), m_state.groupings.end(),
                               [number](const SGrouping& g) { return g.number == number; });
        if (it == m_state.groupings.end()) {
            m_state.groupings.emplace_back();
            it = m_state.groupings.end() - 1;
            it->number = number;
        }
        it->block3 = Slice(p, 7, 16);
        it->value1 = uint16_t(Le16At(p, 23));
        it->value2 = uint16_t(Le16At(p, 25));
        it->interfaces.clear();
        for (size_t k = 0; k < At(p, 1) && p.size() >= 27 + 24 * (k + 1); ++k)
            it->interfaces.push_back(p.substr(27 + 24 * k, 24));
        return true;
    }
    const bool mine = command == 0x1006 || command == 0x100D || command == 0x10A1 ||
                      command == 0x10A2 || command == 0x10A3;
    if (!mine || p.size() < 2) return false;
    const auto found = m_state.groups.find(At(p, 0));
    if (found == m_state.groups.end()) return false;
    SGroupExtras& x = found->second.extra;
    switch (command) {
        case 0x1006:
            // 1 scene mode, 2 the cycle's switch, 3 its interval, 4 its scenes.
            if (sub == 1) x.cycle.sceneMode = At(p, 1) != 0;
            if (sub == 2) x.cycle.on = At(p, 1) != 0;
            if (sub == 3) x.cycle.interval = Le32At(p, 1);
            if (sub == 4) {
                x.cycle.scenes.clear();
                for (size_t k = 0; k < Le16At(p, 1) && k < 128 && p.size() >= 5 + 2 * k; ++k)
                    x.cycle.scenes.push_back(uint16_t(Le16At(p, 3 + 2 * k)));
            }
            return true;
        case 0x100D:
            // The switch (two bytes), or one list: direction, count, positions.
            if (p.size() < 67) {
                x.splitOn = At(p, 1) != 0;
            } else if (At(p, 1) < 2) {
                std::vector<uint16_t>& list = x.split[At(p, 1)];
                list.clear();
                for (size_t k = 0; k < At(p, 2) && k < 32; ++k)
                    list.push_back(uint16_t(Le16At(p, 3 + 2 * k)));
            }
            return true;
        default:
            break;
    }
    if (At(p, 1) >= x.outputs.size()) return true;
    SOutput& o = x.outputs[At(p, 1)];
    if (command == 0x10A1) {
        o.name = Text(p, 2, 64);
    } else if (command == 0x10A2) {
        o.slot = uint16_t(Le16At(p, 2));
        o.boardType = At(p, 4);
        o.boardIndex = At(p, 5);
        o.sourceType = At(p, 6);
        o.sourceIndex = At(p, 7);
    } else {
        o.x = Le32At(p, 2);
        o.y = Le32At(p, 6);
        o.width = Le32At(p, 10);
        o.height = Le32At(p, 14);
    }
    return true;
}

}  // namespace fenxtest
