// Group words of the row decoder: the lines of the screen cut into groups,
// each group naming four row addresses, and the dispatch of the generators.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "RowDecoder.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace rowdecoder {

void WordBatch::Put(int addr, uint16_t value) {
    m_words.push_back({addr, value});
}

bool WordBatch::Commit() {
    for (const Entry& e : m_words)
        if (e.addr < 0 || e.addr >= kRegionLimit) return false;
    for (const Entry& e : m_words) usMain[e.addr] = e.value;
    m_words.clear();
    return true;
}

uint32_t Double32(uint16_t value) {
    uint32_t d = 0;
    for (int j = 0; j < 16; ++j)
        if (value & (1u << j)) d |= 3u << (2 * j);
    return d;
}

namespace {

enum class Placement { Plain, DoubledLowFirst, Blocks };

struct Group {
    std::vector<int> lines;
    int entries[4] = {0, 0, 0, 0};
};

int Wrap(int v, int scan) {
    v %= scan;
    return v < 0 ? v + scan : v;
}

class GroupWords {
public:
    explicit GroupWords(Member member) : m_member(member) {}

    void Run() {
        const int mode = m_n9739Mode;
        WordBatch batch;
        if (IsBlockMode(mode)) {
            if (!BlockGroups(mode)) return;
        } else if (IsEightLineMode(mode)) {
            if (!EightLineGroups(mode)) return;
        } else {
            WriteStreams(m_member, batch);
            batch.Commit();
            return;
        }
        Place(batch, IsBlockMode(mode) && PcbFlag() == 0);
        batch.Commit();
    }

private:
    bool Flag() const { return (m_nStartColor3 & 1) != 0; }
    bool Yang() const { return m_nStartScan3 == 1 || m_n9737cyang == 1; }
    bool Is9935() const { return m_member == Member::V9 || m_member == Member::K9935; }
    bool Wide() const {
        return m_member == Member::V9 || m_member == Member::V5 || m_member == Member::K9929;
    }

    bool IsBlockMode(int mode) const { return mode == 7 || (mode == 10 && Wide()); }
    bool IsEightLineMode(int mode) const {
        return mode == 8 || mode == 6 || (mode == 11 && Wide());
    }

    bool BlockAscending(int mode) const {
        switch (m_member) {
            case Member::K9930:
            case Member::V5:
                return !Flag() && !Yang();
            case Member::K9929:
                return mode == 7 ? (!Flag() && m_nStartScan3 != 1) : !Flag();
            default:
                return Flag() || Yang();
        }
    }
    bool QuarterAscending() const {
        return (Is9935() || m_member == Member::K9919) ? Flag() : !Flag();
    }

    int Kinds() const { return Is9935() ? 4 : 5; }

    Placement Layout() const {
        if (Is9935()) return Placement::Plain;
        if (m_member == Member::K9919)
            return nSclk_mode != 0 ? Placement::DoubledLowFirst : Placement::Plain;
        if (m_member == Member::K9929) return Placement::Blocks;
        return Placement::DoubledLowFirst;
    }

    // Image words one group takes.
    int WordsPerGroup() const {
        const int mult = Layout() == Placement::Plain ? 1 : (Layout() == Placement::Blocks ? 8 : 2);
        return Kinds() * mult;
    }

    // Group count that keeps the words inside the row-decoder region.
    bool Fits(int64_t groups) const {
        return LS9737ADDR >= 0 &&
               LS9737ADDR + groups * WordsPerGroup() <= static_cast<int64_t>(kRegionLimit);
    }

    static int PcbFlag() {
        int flag = 1;
        return GetPCBVersion(&flag) == 0 ? flag : 1;
    }

    int LineOf(int counter, bool ascending) const {
        const int c = counter % m_scan;
        return ascending ? c : m_scan - 1 - c;
    }

    bool BlockGroups(int mode) {
        m_scan = m_nScan;
        if (m_scan < 1 || m_nRowChargeMode < 0 || m_nRowChargeMode > 3) return false;
        const double size = 16.0 / std::pow(2.0, m_nRowChargeMode);
        const int s = static_cast<int>(size);
        const int total = m_nTotalLine > 0 ? m_nTotalLine : 0;
        const int64_t n = static_cast<int64_t>(std::ceil(total / size));
        if (!Fits(n)) return false;
        const int groups = static_cast<int>(n);
        const int shortfall = s * groups - total;
        const bool ascending = BlockAscending(mode);
        const bool firstShort = Yang() && m_member != Member::K9929;
        const bool swap = m_member == Member::K9929 ? (mode == 7 && !ascending && Yang()) : Yang();
        m_groups.assign(static_cast<size_t>(groups), Group());
        int counter = 0;
        for (int g = 0; g < groups; ++g) {
            int count = s;
            if (firstShort) {
                if (g == 0) count = s - shortfall;
            } else {
                count = s - shortfall / groups - (g < shortfall % groups ? 1 : 0);
            }
            Group& grp = m_groups[static_cast<size_t>(g)];
            for (int i = 0; i < count; ++i) grp.lines.push_back(LineOf(counter++, ascending));
            const int lines = static_cast<int>(grp.lines.size());
            for (int j = 0; j < 4; ++j) {
                const int d = static_cast<int>(size / 4.0 * j);
                int e = 0;
                if (ascending) {
                    e = grp.lines[static_cast<size_t>(lines - 1)] - d;
                } else {
                    // Groups shorter than four lines count from their first line.
                    const int from = lines >= 4 ? lines - 4 : 0;
                    e = grp.lines[static_cast<size_t>(from)] + d;
                }
                grp.entries[3 - j] = Wrap(e, m_scan);
            }
            if (swap) std::swap(grp.entries[0], grp.entries[1]);
        }
        return true;
    }

    bool EightLineGroups(int mode) {
        m_scan = m_nScan;
        if (m_scan < 1) return false;
        const int total = m_nTotalLine > 0 ? m_nTotalLine : 0;
        const int64_t n = (static_cast<int64_t>(total) + 7) / 8;
        if (!Fits(n)) return false;
        const int groups = static_cast<int>(n);
        m_groups.assign(static_cast<size_t>(groups), Group());
        if (mode == 8) {
            for (Group& g : m_groups)
                for (int k = 0; k < 4; ++k)
                    g.entries[k] = Wrap(m_scan < 8 ? 1 + 2 * k : 7 - 2 * k, m_scan);
            return true;
        }
        const bool ascending = QuarterAscending();
        const bool straight = m_nStartScan2 == 23 && m_nStartScan3 == 23;
        static const int kCodes[4] = {3, 2, 0, 1};
        int step = 0;
        if (Flag() && (m_nStartColor2 & 1) != 0) {
            if (m_member == Member::V9 && (mode == 6 || mode == 11)) step = -1;
            if (m_member == Member::V5 && mode == 6) step = 1;
        }
        int counter = 0;
        for (int g = 0; g < groups; ++g) {
            Group& grp = m_groups[static_cast<size_t>(g)];
            const int fromEnd = groups - g;  // 3, 2, 1 for the last three groups
            const int adjust = (step != 0 && fromEnd <= 3) ? step * (4 - fromEnd) : 0;
            int codes[8];
            for (int p = 0; p < 8; ++p) {
                grp.lines.push_back(Wrap(LineOf(counter++, ascending) + adjust, m_scan));
                codes[p] = straight ? p / 2 : kCodes[p / 2];
            }
            for (int k = 0; k < 4; ++k) {
                for (int p = 0; p < 8; ++p) {
                    const int pos = ascending ? 7 - p : p;
                    if (codes[pos] == k) {
                        grp.entries[k] = grp.lines[static_cast<size_t>(pos)];
                        break;
                    }
                }
            }
        }
        return true;
    }

    void Place(WordBatch& batch, bool reversed) const {
        static const int kKinds[5] = {0, 1, 2, 3, 3};
        const int groups = static_cast<int>(m_groups.size());
        const Placement layout = Layout();
        // Modes 10 and 11 carry each half three times in its block, the others once.
        const bool triple = m_n9739Mode == 10 || m_n9739Mode == 11;
        int i = 0;
        for (int kk = 0; kk < Kinds(); ++kk) {
            const int kind = kKinds[kk];
            for (int gi = 0; gi < groups; ++gi, ++i) {
                const Group& g = m_groups[static_cast<size_t>(reversed ? groups - 1 - gi : gi)];
                const uint16_t w = static_cast<uint16_t>(0x1880 | (kind << 8) | g.entries[kind]);
                if (layout == Placement::Plain) {
                    batch.Put(LS9737ADDR + i, w);
                    continue;
                }
                const uint32_t d = Double32(w);
                const uint16_t low = static_cast<uint16_t>(d & 0xFFFF);
                const uint16_t high = static_cast<uint16_t>(d >> 16);
                if (layout == Placement::DoubledLowFirst) {
                    batch.Put(LS9737ADDR + 2 * i, low);
                    batch.Put(LS9737ADDR + 2 * i + 1, high);
                    continue;
                }
                const uint16_t halves[2] = {high, low};
                for (int h = 0; h < 2; ++h) {
                    const int base = LS9737ADDR + 4 * (2 * i + h);
                    batch.Put(base, 0xFFFF);
                    for (int j = 1; j < 3; ++j) batch.Put(base + j, triple ? halves[h] : 0xFFFF);
                    batch.Put(base + 3, halves[h]);
                }
            }
        }
    }

    Member m_member;
    int m_scan = 0;
    std::vector<Group> m_groups;
};

}  // namespace
}  // namespace rowdecoder

using rowdecoder::GroupWords;
using rowdecoder::Member;

int Gen9739() {
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id == 5) return 0;
    if (id == 22)
        Gen9739_9832();
    else if (id == 7 || id == 11 || id == 9)
        Gen9739_9919();
    else if (id == 20)
        Gen9739_9930_v5();
    else if (id == 12 || id == 17 || (id == 8 && (ver == 9 || ver == 10)))
        Gen9739_9935_v9();
    else if (id == 8)
        Gen9739_9935();
    else if ((id == 6 && ver == 5) || (id == 4 && ver == 8) || id == 13 || (id == 10 && ver == 8))
        Gen9739_9930_v5();
    else if (id == 6 || (id == 4 && ver == 3))
        Gen9739_9930();
    else if (id == 4)
        Gen9739_9929();
    return 0;
}

void Gen9739_9935B() {
    Gen9739_9935_v9();
}
void Gen9739_9935_v9() {
    GroupWords(Member::V9).Run();
}
void Gen9739_9935() {
    GroupWords(Member::K9935).Run();
}
void Gen9739_9930_v5() {
    GroupWords(Member::V5).Run();
}
void Gen9739_9930() {
    GroupWords(Member::K9930).Run();
}
void Gen9739_9929() {
    GroupWords(Member::K9929).Run();
}
void Gen9739_9919() {
    GroupWords(Member::K9919).Run();
}
