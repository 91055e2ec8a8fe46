// The black level: delta K searched so that the black time of a field lies
// just above a target, with the field clock count of each chip family.
#include "BlackLevel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "ColourErrors.h"
#include "FirstLines.h"
#include "NeighbourServices.h"
#include "OeArray.h"
#include "Sc9919.h"
#include "Sc9931Chain.h"
#include "ScanModes.h"
#include "configDLL6619.h"

namespace {

// A decimal integer from 0 to INT_MAX after optional blanks.
bool Number(const char*& p, const char* end, int* value) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    // At least one digit is required, so an empty rest, a sign or a letter fails and leaves *value
    // as it was.
    if (p == end || *p < '0' || *p > '9') return false;
    long long v = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        v = v * 10 + (*p - '0');
        // The test runs after each digit, so v is at most INT_MAX before it is multiplied by ten
        // and the long long cannot overflow. 2147483648 is refused.
        if (v > INT_MAX) return false;
        ++p;
    }
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

bool ParseBlackWindow(const char* text, size_t length, BlackWindow* window) {
    if (text == nullptr || window == nullptr) return false;
    const char* p = text;
    const char* end = text + length;
    // Read as "%d,%d" reads it: the target alone sets the target, a comma and
    // a second number the tolerance too; what follows is not looked at. A
    // window cannot be negative, so a sign ends the number as other text does.
    int target = 0, tolerance = 0;
    if (!Number(p, end, &target)) return false;
    window->target = target;
    // The comma must follow the target directly. "400000,abc" and "400000 ,5" both set the target
    // and keep the tolerance already in the window.
    if (p < end && *p++ == ',' && Number(p, end, &tolerance)) window->tolerance = tolerance;
    return true;
}

BlackWindow ReadBlackWindow(BlackWindow defaults) {
    // Only beside the library's files: without a known folder (an executable
    // path too long to read, say) a bare name would open the working folder.
    std::string path;
    if (!ModuleFilePath("black.txt", path)) return defaults;
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return defaults;
    // The first line is all that is read; two integers need no more room.
    char line[128];
    size_t n = 0;
    int c = 0;
    // A line that fills the buffer before a newline or the end of the file is taken as cut short,
    // and the defaults are used rather than a number that may have lost digits. That includes a
    // line of exactly 128 characters.
    while (n < sizeof(line) && (c = std::fgetc(f)) != EOF && c != '\n')
        line[n++] = static_cast<char>(c);
    const bool whole = n < sizeof(line);
    std::fclose(f);
    BlackWindow w = defaults;
    if (!whole || !ParseBlackWindow(line, n, &w)) return defaults;
    return w;
}

double BlackTime(double n, bool threeD) {
    // Both quotients are whole nanoseconds, cut down. At 60 fields a second and a Tsclk of 12 the
    // period is 16666666 and a clock 83, so 190000 clocks leave 16666666 - 15770000 = 896666.
    // Neither divisor may be zero; calcBlack tests both before it starts a search.
    const long long period = 1000000000LL / m_nFieldFrequence;
    const long long perClock = 1000 / Tsclk;
    double b = static_cast<double>(period) - static_cast<double>(perClock) * n;
    // The factor 1000 brings the gap to the nanoseconds of the other terms.
    if (threeD) b -= 1000.0 * m_n3DPara;
    return b;
}

// Treats a larger delta K as giving less black time. It climbs by 0.1 while the black time is
// above the target; the first value at or below it becomes the upper bound, and from then on the
// interval is halved. With 0.1 and 0.2 above and 0.3 below, the next tries are 0.25 and, if that
// is above, 0.275. The accepted value stays in m_dDeltaK, which the clock models work from.
int BlackSearch(const BlackRule& rule, double (*clocks)(void*), void* context) {
    const BlackWindow w = rule.readFile ? ReadBlackWindow(rule.window) : rule.window;
    m_dDeltaK = 0.1;
    double lower = 0.1, upper = 0.1;
    bool bounded = false, low = false;
    double previous = 10000001.0;
    int repeats = 0;
    // Best so far: the least black time above the target, else the most
    // black time below it.
    double bestK = m_dDeltaK, bestB = 0.0;
    bool haveBest = false;
    for (int step = 1; step <= kBlackMaxSteps; ++step) {
        const double b = BlackTime(clocks(context), rule.threeD);
        const bool above = b > w.target;
        // Any black time above the target beats one below it. With a target of 400000, 380000
        // gives way to 450000 and that to 420000; after that a value below the target can no
        // longer win.
        const bool better = !haveBest || (above && (bestB <= w.target || b < bestB)) ||
                            (!above && bestB <= w.target && b > bestB);
        if (better) {
            bestK = m_dDeltaK;
            bestB = b;
            haveBest = true;
        }
        if (rule.lowStart) {
            // The comparison with 0.1 is exact because the start value is the same literal. It
            // marks a search whose very first black time is already at or below the target.
            if (m_dDeltaK == 0.1 && !above) low = true;
            if (low && !above) {
                if (m_dDeltaK == 0.1) previous = b;
                // The climb goes on in steps of 0.01 while the black time does not fall, and at
                // the first fall it goes back one step to the peak. With 300000, 320000 and 310000
                // at 0.1, 0.11 and 0.12 it returns on step 3 with about 0.11.
                if (previous > b) {
                    m_dDeltaK -= 0.01;
                    return step;
                }
                // No fall was met up to 2, so the climb has found no peak and the start value is
                // restored.
                if (m_dDeltaK > 2) {
                    m_dDeltaK = 0.1;
                    return step;
                }
                m_dDeltaK += 0.01;
                previous = b;
                continue;
            }
            // The climb has crossed the target, so the ordinary search takes over from the present
            // delta K, beginning with the tolerance test below.
            if (above) low = false;
        }
        // Ends a search that no longer moves. Without lowStart, a start at or below the target
        // halves between 0.1 and 0.1, so delta K stays put and, if the count is the same too, the
        // search ends on step 11. The counter is not reset by a differing value in between.
        if (b == previous && ++repeats >= 10) return step;
        previous = b;
        // This return must come before delta K is moved, so that the value just measured is the
        // one kept.
        if (above && b - w.target < w.tolerance) return step;
        if (!above) {
            upper = m_dDeltaK;
            m_dDeltaK = (m_dDeltaK + lower) / 2;
            bounded = true;
        } else {
            lower = m_dDeltaK;
            m_dDeltaK = bounded ? (m_dDeltaK + upper) / 2 : m_dDeltaK + 0.1;
        }
    }
    // The last step has already moved delta K to a value that was not measured, so the best
    // measured one is put back. The earlier returns do not use it.
    m_dDeltaK = bestK;
    return kBlackMaxSteps;
}

namespace {

int F(int n) {
    return FIXOEADDR + n;
}

// Bits 3 to 15 hold the width and the low three bits are left out, so a word of 80 gives 10. A
// word number outside the image counts as 0, which keeps index arithmetic from reading past it.
long long D(int w) {
    return w >= 0 && w < kImageWords ? (usMain[w] >> 3) : 0;
}

// The leading words of some chips count with all 16 bits, unlike the widths that D takes.
long long Full(int w) {
    return w >= 0 && w < kImageWords ? usMain[w] : 0;
}

// The word holds the count less one. Because D gives 0 outside the image, such a word still counts
// as 1 here.
long long W(int n) {
    return D(F(n)) + 1;
}

// Same width plus one as W, but taken by absolute word number through GetBit16. v starts at 0, so
// a read that does not fill it counts as 1.
long long G(int w) {
    uint16_t v = 0;
    GetBit16(w, 3, 15, &v, false, false);
    return static_cast<long long>(v) + 1;
}

long long SumG(int base, int count) {
    long long s = 0;
    for (int i = 0; i < count; ++i) s += G(base + i);
    return s;
}

long long SumD(int from, int to) {
    long long s = 0;
    for (int w = from; w <= to; ++w) s += D(w);
    return s;
}

// Both ends are included, as in SumD, and an end below the start gives 0. Callers rely on that for
// ranges whose end depends on a table value.
long long SumW(int from, int to) {
    long long s = 0;
    for (int n = from; n <= to; ++n) s += W(n);
    return s;
}

// Serves in two ways: as the floor under a line's time and as a single extra term in several of
// the field totals.
double MinLine() {
    return (m_nShiftLen + 1) * dFrequence + 2;
}

long long Oe(long long i) {
    return i >= 0 && i < 4096 ? static_cast<long long>(m_par.uOeTable[i]) : 0;
}

struct Mst {
    int m, s, t, periods;
};

// Negative counts become 0, so the period loops do not run. With m at 0 there are no periods
// either, which keeps the later j / c.m from dividing by zero. t is not clamped, so its users
// guard t - 1 themselves.
Mst Counts() {
    const DefaultPara& d = m_DefaultPara;
    Mst c{std::max(d.nRepeatNum, 0), std::max(d.nSubFrameNum, 0), d.nHighBitsNum, 0};
    c.periods = c.m * c.s;
    return c;
}

bool PerColour() {
    return m_n9739Mode == 2 || m_n9739Mode == 10 || m_n9739Mode == 11;
}

// Whether the line times of period j are raised to the minimum line time.
bool Raised(int j) {
    // With m_nSpecial 1 the first eleven periods are raised, then the last two of each further
    // group of eleven: 20 and 21, 31 and 32. With 2 the groups are of ten, giving 0 to 9, then 18
    // and 19, 28 and 29.
    if (m_nSpecial == 1) return j <= 10 || j % 11 == 9 || j % 11 == 10;
    if (m_nSpecial == 2) return j <= 9 || j % 10 == 8 || j % 10 == 9;
    return true;
}

// A period's scan lines: line 0 with the first-line value, the others without.
double Lines(double base, double first, bool raise) {
    const double m = MinLine();
    const double a = raise ? std::max(base + first, m) : base + first;
    const double b = raise ? std::max(base, m) : base;
    return a + (m_nScan > 1 ? (m_nScan - 1) * b : 0.0);
}

double FirstMax() {
    return std::max({m_nFirstLineR, m_nFirstLineG, m_nFirstLineB});
}

// The single-line model: 8 words from X, T - 1 from Y, 5 from Z, the largest
// first line on line 0 and the last-slot width plus 1.
double SingleLines(int z, bool special, bool raise) {
    const Mst c = Counts();
    const double base =
        static_cast<double>(SumG(F(4), 8) + SumG(F(12), std::max(c.t - 1, 0)) + SumG(F(z), 5));
    double n = 0.0;
    for (int j = 0; j < c.periods; ++j) {
        const int s = j / c.m;
        // The table holds t slots per sub-frame, and only the last slot's width is taken: for t =
        // 4 and s = 2 that is entry 11. Periods run through the m repeats of a sub-frame before
        // the next, hence s = j / m.
        const double last = static_cast<double>(Oe(static_cast<long long>(s + 1) * c.t - 1) + 1);
        n += Lines(base + last, FirstMax(), raise && (!special || Raised(j)));
    }
    return n;
}

}  // namespace

double BlackClocks9929() {
    const Mst c = Counts();
    double n = 0.0;
    if (PerColour()) {
        struct Bases {
            int x, y, z;
        };
        const bool mode2 = m_n9739Mode == 2;
        // Each colour has its own block of words, 21 apart in mode 2 and 29 apart in the other two
        // modes. The difference is the room for the T - 1 words from y: 8 words or 16. Red lies in
        // the highest block and blue in the lowest.
        const Bases b[3] = {mode2 ? Bases{46, 54, 62} : Bases{62, 70, 86},
                            mode2 ? Bases{25, 33, 41} : Bases{33, 41, 57},
                            mode2 ? Bases{4, 12, 20} : Bases{4, 12, 28}};
        const int first[3] = {m_nFirstLineR, m_nFirstLineG, m_nFirstLineB};
        double base[3];
        for (int k = 0; k < 3; ++k)
            base[k] = static_cast<double>(
                SumG(F(b[k].x), 8) + SumG(F(b[k].y), std::max(c.t - 1, 0)) + SumG(F(b[k].z), 5));
        for (int j = 0; j < c.periods; ++j) {
            const int s = j / c.m;
            for (int k = 0; k < 3; ++k) {
                // The table holds all sub-frames of red, then green, then blue. With 4 sub-frames
                // of 5 slots, green's sub-frame 2 ends at (4 + 2 + 1) * 5 - 1 = 34.
                const long long i = (static_cast<long long>(k) * c.s + s + 1) * c.t - 1;
                n += Lines(base[k] + static_cast<double>(Oe(i) + 1), first[k], true);
            }
        }
        return n + static_cast<double>(D(F(0)) + D(F(1)) + D(F(2))) + MinLine() + 17;
    }
    n = SingleLines(m_nVersionID == 4 ? 28 : 36, true, true);
    double tail = static_cast<double>(D(F(0)) + D(F(1)) + D(F(2)));
    // The doubling applies to the single-line layouts only; the per-colour branch has returned by
    // now.
    if (m_nControlCardId == 3) tail *= 2;
    return n + tail + MinLine() + 25;
}

double BlackClocks9930() {
    double n = SingleLines(28, false, false);
    // The eight leading words count whole, and no line is raised to the minimum for this chip.
    for (int k = 0; k <= 7; ++k) n += static_cast<double>(Full(F(k)));
    return n + MinLine() + 25;
}

double BlackClocks9930v5() {
    const Mst c = Counts();
    double n = 0.0;
    if (PerColour()) {
        const long long head = SumG(F(4), 8);
        // Red and green share this tail. Blue's adds words 61, 62 and 63 on top of it, so 62 and
        // 63 count twice for blue.
        const long long tailR = G(F(60)) + G(F(62)) + G(F(63)) + G(F(64));
        const long long tailB = G(F(61)) + G(F(62)) + G(F(63)) + tailR;
        const int ys[3] = {12, 28, 44};
        const int first[3] = {m_nFirstLineR, m_nFirstLineG, m_nFirstLineB};
        double base[3];
        for (int k = 0; k < 3; ++k)
            base[k] = static_cast<double>(head + SumG(F(ys[k]), std::max(c.t - 1, 0)) +
                                          (k == 2 ? tailB : tailR));
        for (int j = 0; j < c.periods; ++j) {
            const int s = j / c.m;
            for (int k = 0; k < 3; ++k) {
                const long long i = (static_cast<long long>(k) * c.s + s + 1) * c.t - 1;
                // The last slot goes in without the extra 1 that SingleLines adds, and nothing is
                // raised to the minimum.
                n += Lines(base[k] + static_cast<double>(Oe(i)), first[k], false);
            }
        }
    } else {
        n = SingleLines(60, false, false);
    }
    for (int k = 0; k <= 10; ++k) n += static_cast<double>(Full(F(k)));
    return n + MinLine() + 17;
}

double BlackClocks9961() {
    const double n = SingleLines(28, true, true);
    return n + static_cast<double>(D(F(0)) + D(F(1)) + D(F(2))) + MinLine() + 25;
}

double BlackClocks9919() {
    const Mst c = Counts();
    const int t = c.t;
    const bool banking2 = m_nColBankingSwitch == 2;
    const double minLine = MinLine();
    const auto raise = [minLine](long long v) { return std::max(static_cast<double>(v), minLine); };
    // Without a valid mode row this stays 0, and the entries of all sub-frames then start at the
    // same place.
    int pieces = 0;
    if (m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows)
        pieces = Sc9919ExtRow(m_ResultTable[m_nDefaultIndex].mode9919).nPieces;
    const auto entries = [pieces](int s, int from, int count) {
        long long v = 0;
        for (int i = 0; i < count; ++i) {
            // A sub-frame owns a run of nPieces entries. With 20 pieces, s = 2 and from = 3, two
            // entries are numbers 43 and 44; numbers outside the table add nothing.
            const long long k = static_cast<long long>(s) * pieces + from + i;
            if (k >= 0 && k < kOe9919Entries) v += OeTtbl[k];
        }
        return v;
    };
    // Fetches the first colour's pulse. It is set beforehand because the getter may leave it
    // unwritten and still compare it with the low pulse.
    double e3 = 0.0;
    GetError(0, nullptr, nullptr, nullptr, &e3);
    // Words 13 to 20 count once per line either way: in the start of the line when the banking
    // switch is 2, otherwise in its last slot.
    const long long banked = banking2 ? 0 : SumD(F(13), F(20));
    const long long start = banking2 ? SumD(F(13), F(22)) : D(F(21)) + D(F(22));
    const long long tail2 = D(F(31)) + D(F(32)) + SumD(F(101), F(107)) + banked;
    double n = 0.0;
    for (int j = 0; j < c.periods; ++j) {
        const int s = j / c.m;
        double l = static_cast<double>(start);
        const long long first4 = D(F(23)) + D(F(24)) + D(F(25)) + D(F(26));
        const auto fx = [s](int i) { return D(FLEXOEADDR + 4 * s + i); };
        // Two and three slots take their widths from the four flex words of the sub-frame. Other
        // counts up to 16 use the pieces listed in OenumOfT, and a count outside 1 to 16 leaves
        // only the start of the line.
        if (t == 2) {
            l += raise(D(F(23)) + D(F(26)) + fx(1)) + static_cast<double>(D(F(27)));
            l += raise(tail2 + fx(2) + fx(3));
        } else if (t == 3) {
            l += raise(first4) + static_cast<double>(D(F(27)));
            l += raise(D(F(28)) + D(F(29)) + fx(0) + fx(1)) + static_cast<double>(D(F(30)));
            l += raise(tail2 + fx(2) + fx(3));
        } else if (t >= 1 && t <= 16) {
            const int32_t* row = OenumOfT[t - 1];
            l += raise(first4) + static_cast<double>(D(F(27)));
            int offset = 0;
            for (int k = 0; k < t - 1; ++k) {
                if (k >= 1)
                    l += raise(D(F(26)) + D(F(28)) + entries(s, offset, row[k])) +
                         static_cast<double>(D(F(27)));
                // The first slot's pieces are not summed, since first4 stands for that slot, but
                // the offset must still pass them. With a row of 2, 3, 3, 4 the sums begin at
                // entries 2, 5 and 8.
                offset += row[k];
            }
            // At a pulse of 63 the last slot keeps word 107 alone and drops 101 to 106.
            const int h = e3 == 63.0 ? 107 : 101;
            l += raise(D(F(28)) + entries(s, offset, row[t - 1]) + SumD(F(h), F(107)) + banked) +
                 static_cast<double>(D(F(27)));
        }
        n += l * m_nScan;
    }
    for (int k = 0; k <= 11; ++k) n += static_cast<double>(Full(F(k)));
    return n + minLine + 3;
}

double BlackClocks9931(bool rowDecoder973x) {
    const Mst c = Counts();
    int last = 7;
    if (rowDecoder973x) {
        int count = 0, index = 0;
        Get9931OENum(&count, &index);
        // The last word of the group is included, so the row decoder's count takes the place of
        // the 7 as an end, not as a number of words.
        last = count;
    }
    long long group = 0;
    for (int k = 0; k <= last; ++k) group += D(508 + k) + 1;
    // The work area's slot values, entry 384 on: its OE table.
    const int32_t* slots = extdata.oe_copy;
    const double mean = (m_dErrorSet0G + m_dErrorSet0R) / 2;
    double n = 0.0;
    for (int j = 0; j < c.periods; ++j) {
        const int s = j / c.m;
        long long l = group + G(1024 + 8 * j) + G(1025 + 8 * j) + G(1026 + 8 * j);
        for (int t = 0; t < c.t; ++t) {
            const long long i = static_cast<long long>(s) * c.t + t;
            // A slot outside the table counts as 1, the same as a stored width of 0.
            const long long v = i >= 0 && i < 4096 ? slots[i] + 1 : 1;
            // Only the first slot carries the mean error and the pulse, and the sum is cut to
            // whole clocks: 2.5 + 10 + 100 gives 112.
            l += t == 0 ? static_cast<long long>(mean + m_nPulse + static_cast<double>(v)) : v;
        }
        n += static_cast<double>(l) * m_nScan;
    }
    // Words 508 to 514 are added once more per field, here without the extra 1 they had in the
    // group.
    n += static_cast<double>(SumD(F(0), F(10)) + SumD(508, 514));
    return n;
}

namespace {

int R9935() {
    if (m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) return 0;
    return m_ResultTable[m_nDefaultIndex].mode9935.tNumber9935;
}

}  // namespace

double BlackClocks9935() {
    const Mst c = Counts();
    const long long p = c.periods, scan = m_nScan, r = R9935();
    // The last range is empty while the table number is below 2.
    long long n = SumW(0, 10) + SumW(374, 382) + SumW(409, 416) + SumW(417, r + 415);
    n += p * scan * SumW(11, 19);
    // This range grows with the table number too and is empty while that is below 6.
    n += p * scan * SumW(54, r + 48);
    n += scan * SumW(20, 45);
    // Words 46 to 53 lie between periods, so they count one time fewer than there are periods.
    n += (p - 1) * scan * SumW(46, 53);
    long long cols = 0;
    // Four runs of words with one word per period; they start 64 apart, so more than 64 periods
    // would read into the next run.
    for (long long k = 0; k < p; ++k) cols += W(118 + k) + W(182 + k) + W(246 + k) + W(310 + k);
    n += scan * cols;
    return static_cast<double>(n);
}

double BlackClocks9935v9() {
    const Mst c = Counts();
    const bool colour = PerColour();
    const long long p = c.periods, scan = m_nScan, m = c.m, s = c.s, q = colour ? 3 : 1;
    const long long r = R9935();
    long long n = SumW(0, 10);
    // Four chunks of the count, each from F+38 again; the group holds 25
    // words, and the last chunk (all of the count above 75) is held to it.
    const long long count = r + 16;
    for (int chunk = 0; chunk < 4; ++chunk) {
        // A count of 60 gives chunks of 25, 25, 10 and 0; a count of 120 gives four of 25, as the
        // last is held.
        const long long len = std::min<long long>(std::max<long long>(count - 25 * chunk, 0), 25);
        n += SumW(38, 37 + static_cast<int>(len));
    }
    n += p * scan * (colour ? SumW(11, 37) : SumW(11, 18));
    long long fills = 0;
    for (long long k = 0; k < s; ++k) fills += D(1921 + 2 * static_cast<int>(k)) + 1;
    n += scan * m * fills;
    n += p * scan * q * SumW(72, static_cast<int>(r + 66));
    long long group = 0;
    for (int k = 0; k <= 25; ++k) group += W(38 + k) + (colour ? W(136 + k) + W(162 + k) : 0);
    n += scan * group;
    long long gaps = 0;
    // Words 64 and 71 count in both layouts, 67 to 70 only when the colours are timed separately.
    for (int i : {0, 3, 4, 5, 6, 7})
        if (colour || i == 0 || i == 7) gaps += W(64 + i);
    n += (p - 1) * scan * q * gaps;
    long long words = 0;
    // Six words for each step between sub-frames, 6 * (s - 1) in all: 18 words for 4 sub-frames
    // and none for a single one.
    for (long long k = 0; k <= 6 * s - 7; ++k) words += D(1024 + static_cast<int>(k)) + 1;
    n += scan * m * words;
    long long levels = 0;
    for (long long k = 0; k < 2 * s; ++k) {
        const int w = static_cast<int>(k);
        if (colour)
            levels +=
                3 * (D(1408 + w) + 1) + (D(1536 + w) + 1) + (D(1664 + w) + 1) + (D(1792 + w) + 1);
        else
            levels += (D(1408 + w) + 1) + (D(1536 + w) + 1);
    }
    n += scan * m * levels;
    if (!colour) n += (p - 1) * 16;
    return static_cast<double>(n);
}

namespace {

// One step: the scan-mode table and the OE words for the current delta K,
// then the member's count.
double Step(void* model) {
    // Must run before the count, because the model reads the tables and image words that these two
    // calls set for the new delta K. The local arrays only receive output that is not used here.
    calcRefreshRate(m_nShiftLen, m_nScan, Tsclk, dFrequence, g_dT1, g_dT2, m_nFieldFrequence);
    int count = 0;
    uint32_t t32[128];
    uint16_t t16[256];
    unsigned char bytes[512];
    // A step whose tables were refused counts the words in place; the image
    // built after the search refuses them again and says so.
    (void)GetOEArray(-1, nullptr, &count, t32, t16, bytes);
    // The pointer came in as void* through BlackSearch and must be cast back to exactly the type
    // Run was given.
    return reinterpret_cast<double (*)()>(model)();
}

int Run(const BlackRule& rule, double (*model)()) {
    BlackSearch(rule, Step, reinterpret_cast<void*>(model));
    return 0;
}

double Clocks9931() {
    return BlackClocks9931(false);
}
double Clocks9931x() {
    return BlackClocks9931(true);
}

// Black times from just above 0.4 ms to below 0.43 ms, and for the narrow window from 0.1 ms to
// 0.13 ms. They are only defaults where the rule also reads the file.
constexpr BlackWindow kWide{400000, 30000};
constexpr BlackWindow kNarrow{100000, 30000};

}  // namespace

int calcBlack_9929() {
    return Run({kWide, true, true, false}, BlackClocks9929);
}
int calcBlack_9930() {
    return Run({kWide, true, false, true}, BlackClocks9930);
}
int calcBlack_9930v5() {
    // The slow climb from a low start is used only when the colours share one line.
    return Run({kWide, true, true, !PerColour()}, BlackClocks9930v5);
}
int calcBlack_9961() {
    return Run({kWide, true, false, false}, BlackClocks9961);
}
int calcBlack_9919() {
    return Run({kWide, true, false, true}, BlackClocks9919);
}
int calcBlack_9931() {
    return Run({kNarrow, false, true, true}, Clocks9931);
}
int calcBlack_9931_973x() {
    return Run({kNarrow, false, true, true}, Clocks9931x);
}
int calcBlack_9935() {
    // In mode 2 no search runs and delta K keeps its earlier value, which calcBlack still writes
    // to the image.
    if (m_n9739Mode == 2) return 0;
    return Run({kWide, true, false, false}, BlackClocks9935);
}
int calcBlack_9935_v9() {
    return Run({kNarrow, true, false, false}, BlackClocks9935v9);
}

int calcBlack() {
    const int id = nchipID, ver = m_nVersionID;
    // The callers guarantee a field rate and a clock; without them there is
    // no field to count.
    if (m_nFieldFrequence <= 0 || Tsclk <= 0) return 0;
    int (*member)() = nullptr;
    // The order matters: version-specific tests stand before the plain ones for the same chip, so
    // chip 8 version 9 and chip 4 version 8 do not fall into the general case.
    if (id == 20)
        member = (m_n9739Mode == 6 || m_n9739Mode == 7 || m_n9739Mode == 8) ? calcBlack_9931_973x
                                                                            : calcBlack_9931;
    else if (id == 12 || id == 17 || (id == 8 && (ver == 9 || ver == 10)))
        member = calcBlack_9935_v9;
    else if (id == 8)
        member = calcBlack_9935;
    else if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8))
        member = calcBlack_9930v5;
    else if (id == 6)
        member = calcBlack_9930;
    else if (id == 5)
        member = calcBlack_9961;
    else if (id == 7 || id == 11 || id == 9)
        member = calcBlack_9919;
    else if (id == 4 || id == 10)
        member = calcBlack_9929;
    // A chip without a member keeps both its delta K and word 1013.
    if (member == nullptr) return 0;
    member();
    // Delta K is stored in ten-thousandths, cut to a whole number: 0.25 becomes 2500. Only 16 bits
    // are kept, so values from 6.5536 up would wrap.
    usMain[1013] = static_cast<uint16_t>(static_cast<long long>(10000 * m_dDeltaK) & 0xFFFF);
    return 0;
}
