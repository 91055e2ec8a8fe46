/*
 * Fills the receiving card's gamma, HDR and HLG tables, held in the configuration's buffers as
 * 24-bit entries with the high byte first. A request picks either the built-in curve or a chip
 * algorithm, whose integer counts are scaled to 24 bits and then spread over the three colours.
 * When an algorithm yields nothing, the built-in curve takes its place and the configuration is
 * flagged. For several chips the 10- and 12-bit tables are interpolated from the 8-bit one, so
 * that one has to be current first. The built-in, HDR and HLG results are remembered per process
 * under one mutex, while the calculator itself works directly on the configuration's state and
 * changes parts of it.
 */
#include "GammaTableCalculator.h"

#include <algorithm>
#include <functional>
#include <list>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AXS6018Lib.h"
#include "CNSGammaTableLib.h"
#include "ChipLibFrame.h"
#include "FM_GammaTable.h"
#include "HWParamRcvGeneral.h"
#include "HX_GammaTable.h"
#include "ICN2053Lib.h"
#include "PackBytes.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"

namespace {

// Ceiling used by Clamp24: a computed 0xFFFFFF is stored as 0xFFFFFE. LimitTo does not apply it,
// so HDR and HLG entries can still reach 0xFFFFFF.
constexpr uint32_t kMaxEntry = 0xFFFFFE;

// Half away from zero, adding the largest double below one half.
long long Round(double x) {
    // A broken gamma from a file gives NaN or values past long long, whose
    // cast is undefined: they saturate (NaN to 0) before the 24-bit clamp.
    if (!(std::fabs(x) < 9.2e18)) return std::isnan(x) ? 0 : (x > 0 ? LLONG_MAX : LLONG_MIN);
    // With a plain 0.5, the double just below one half would sum to 1 and round up. Here
    // 0.49999999999999994 gives 0, while 2.5 still gives 3 and -2.5 gives -3.
    return static_cast<long long>(x + std::copysign(0.49999999999999994, x));
}
// Single-precision counterpart of Round, without its saturation. Interpolate passes it fractions
// of differences between entries of at most 24 bits, which an int holds easily.
int RoundF(float x) {
    return static_cast<int>(x + std::copysign(0.49999997f, x));
}

// The cast keeps the low 32 bits before the comparison. An infinite input, saturated by Round to
// LLONG_MAX, becomes 0xFFFFFFFF and ends at the ceiling; LLONG_MIN becomes 0.
uint32_t Clamp24(long long v) {
    const uint32_t u = static_cast<uint32_t>(v);
    return u >= kMaxEntry ? kMaxEntry : u;
}

// Unlike Clamp24, the limit is the caller's and is inclusive. HDR curves run past the top code on
// purpose and are cut flat here.
uint32_t LimitTo(long long v, uint32_t maxCode) {
    const uint32_t u = static_cast<uint32_t>(v);
    return u > maxCode ? maxCode : u;
}

// A depth other than 10 or 12 counts as 8 bits; DepthSlot makes the same choice, so the memo slot
// and the table size agree.
int EntriesOf(int bits) {
    return bits == 12 ? 4096 : bits == 10 ? 1024 : 256;
}

// SMPTE ST 2084.
constexpr double kM1 = 0.1593017578125, kM2 = 78.84375;
constexpr double kQ1 = 0.8359375, kQ2 = 18.8515625, kQ3 = 18.6875;

// Luminance to PQ signal. Y is a fraction of 10000 cd/m2, so 1000 cd/m2 goes in as 0.1 and comes
// out as about 0.752 of the code range.
double PQInverse(double Y) {
    const double p = std::pow(Y, kM1);
    return std::pow((kQ1 + kQ2 * p) / (1 + kQ3 * p), kM2);
}

// PQ signal back to luminance as a fraction of 10000 cd/m2. For E = 0 the difference e - kQ1 is
// negative, and the max keeps pow from turning it into NaN. At E = 1 both parts of the quotient
// are 0.1640625, so the result is 1.
double PQDecode(double E) {
    const double e = std::pow(E, 1.0 / kM2);
    const double r = std::max(e - kQ1, 0.0) / (kQ2 - kQ3 * e);
    return std::pow(r, 1.0 / kM1);
}

// Inverse of the ARIB STD-B67 / BT.2100 HLG OETF.
double HlgInverse(double x) {
    // The two branches meet at x = 0.5: the square gives 0.25 / 3 = 1/12, and the exponential
    // gives (4a + b) / 12, which is also 1/12 because 4a + b = 1.
    if (x <= 0.5) return x * (1.0 / 3.0) * x;
    constexpr double a = 0.17883277, b = 0.28466892;
    static const double c = 0.5 - a * std::log(4.0 * a);
    return (std::exp((x - c) / a) + b) / 12.0;
}

// The PQ and HLG curves are fixed: each depth's samples at i / (N - 1) are
// computed once per process and looked up after that.
// The logarithms of the standard curves' inputs go with them, so that a
// curve x^gamma costs one exp per entry.
double StandardInput(int bits, int i) {
    // At 10 and 12 bits the quotient is rounded to single precision before it is widened. The
    // logarithms are built from this same function, so they match the x that StandardCurve
    // compares with its thresholds.
    const int M = EntriesOf(bits) - 1;
    return bits == 8 ? static_cast<double>(i) / M : static_cast<double>(static_cast<float>(i) / M);
}
// Read-only sample arrays, indexed by DepthSlot: 0 for 8 bits, 1 for 10, 2 for 12. The pq and hlg
// samples divide in double at each depth, unlike logInput, which follows StandardInput.
struct SCurveSamples {
    std::vector<double> pq[3], hlg[3], logInput[3];
    SCurveSamples() {
        for (int d = 0; d < 3; ++d) {
            const int bits = 8 + 2 * d;
            const int M = EntriesOf(bits) - 1;
            pq[d].resize(M + 1);
            hlg[d].resize(M + 1);
            logInput[d].resize(M + 1);
            for (int i = 0; i <= M; ++i) {
                pq[d][i] = PQDecode(static_cast<double>(i) / M);
                hlg[d][i] = HlgInverse(static_cast<double>(i) / M);
                const double x = StandardInput(bits, i);
                // The logarithm of 0 is minus infinity, so a 0 stands in its place. StandardCurve
                // gives black for x below 0.00001 before it reads this array, so the placeholder
                // takes no part in a result.
                logInput[d][i] = x > 0 ? std::log(x) : 0.0;
            }
        }
    }
};
// Built on first use. C++ initialises a function-local static once even when several threads
// arrive together, so readers need no lock.
const SCurveSamples& CurveSamples() {
    static const SCurveSamples s;
    return s;
}
int DepthSlot(int bits) {
    return bits == 12 ? 2 : bits == 10 ? 1 : 0;
}

// The tables of each kind and depth computed last in this process, with
// every input they depend on as numbers: a configuration recomputes the same
// tables on every load and reset, and configurations that differ in what a
// table does not depend on (the HDR and HLG tables do not read the gamma)
// share it. Most recently used first; a few dozen kilobytes an entry at
// 12 bits.
constexpr size_t kMemoEntries = 16;
// One memo for one kind of table at one depth. A key is matched by the bytes of its doubles, so a
// NaN gamma can find its own entry again, which a comparison with == would not allow.
struct SCurveMemo {
    struct SEntry {
        std::vector<double> key;
        std::vector<uint8_t> bytes;
    };
    // Front is the most recently used entry, back is the next to be dropped. A list lets an entry
    // move to the front without copying its table.
    std::list<SEntry> entries;
};
// The values index the first dimension of the array in Memo, so they must stay 0 to 2 unless that
// array grows too.
enum EnMemo { enMemoStandard, enMemoHdr, enMemoHlg };
// One mutex guards all nine memos. Memo hands out a reference without locking, so whoever touches
// the entries has to hold this mutex first.
std::mutex& MemoMutex() {
    static std::mutex mutex;
    return mutex;
}
SCurveMemo& Memo(EnMemo kind, int bits) {
    static SCurveMemo memo[3][3];
    return memo[kind][DepthSlot(bits)];
}
// The whole table (three colours of N entries of 3 bytes).
size_t TableBytes(int bits) {
    // 2304 bytes at 8 bits, 9216 at 10 and 36864 at 12. The destination buffer must be at least
    // this large, because FromMemo copies the whole amount into it.
    return 9u * static_cast<size_t>(EntriesOf(bits));
}
bool FromMemo(SCurveMemo& memo, const std::vector<double>& key, uint8_t* t, int bits) {
    std::lock_guard<std::mutex> lock(MemoMutex());
    for (auto it = memo.entries.begin(); it != memo.entries.end(); ++it) {
        // Sizes are compared first, so memcmp does not read past the shorter key. A difference
        // such as 0.0 against -0.0 just causes a miss and a new calculation.
        if (it->key.size() != key.size() || it->bytes.size() != TableBytes(bits) ||
            std::memcmp(it->key.data(), key.data(), key.size() * sizeof(double)) != 0)
            continue;
        std::memcpy(t, it->bytes.data(), it->bytes.size());
        // Splicing relinks the node without copying it. The function returns straight after, so
        // the loop does not go on over a reordered list.
        memo.entries.splice(memo.entries.begin(), memo.entries, it);
        return true;
    }
    return false;
}
// Call this after Replicate, since the snapshot covers all three colours. It does not look for an
// equal key: two threads that missed together both add an entry, with the same bytes, and the
// surplus one ages out.
void ToMemo(SCurveMemo& memo, const std::vector<double>& key, const uint8_t* t, int bits) {
    std::lock_guard<std::mutex> lock(MemoMutex());
    memo.entries.push_front({key, std::vector<uint8_t>(t, t + TableBytes(bits))});
    if (memo.entries.size() > kMemoEntries) memo.entries.pop_back();
}

// Filmic tone curve. At x = 0 the quotient is 0.002 / 0.06 = 1/30, so the subtraction puts black
// at 0. HdrTable divides by the curve's value at 11.2 to scale it.
double HableCurve(double x) {
    return (x * (0.22 * x + 0.03) + 0.002) / (x * (0.22 * x + 0.3) + 0.06) - 1.0 / 30.0;
}

// Reads the eight bytes as a little-endian number: bit n of the word is bit n % 8 of c[n / 8].
// Bits 21 and 22, for example, are bits 5 and 6 of c[2].
uint64_t CustomWord(const SChipCustom& c) {
    uint64_t w = 0;
    for (int i = 7; i >= 0; --i) w = (w << 8) | c[i];
    return w;
}

// Used as the sign that a chip library filled in nothing; the callers zero their counts beforehand
// to make that visible.
bool AllZero(const int* v, int n) {
    for (int i = 0; i < n; ++i)
        if (v[i] != 0) return false;
    return true;
}

}  // namespace

// The pointer is stored as given and later used without a null check, so the configuration has to
// exist and outlive the calls made through this object.
CGammaTableCalculator::CGammaTableCalculator(CHWParamRcvGeneral* pParam) : m_pParam(pParam) {}

// Holds the lock across the whole loop so no table is added halfway through. Memo takes no lock of
// its own, which matters because this mutex cannot be locked twice by one thread.
void CGammaTableCalculator::ForgetRememberedTables() {
    std::lock_guard<std::mutex> lock(MemoMutex());
    for (EnMemo kind : {enMemoStandard, enMemoHdr, enMemoHlg})
        for (int bits : {8, 10, 12}) Memo(kind, bits).entries.clear();
}

// ---------------------------------------------------------------------------
// Format and conversions

void CGammaTableCalculator::GetOneGammaData(uint8_t* table, uint32_t value, int index) {
    if (table == nullptr) return;
    // Despite the name this writes an entry. The index counts entries, not bytes, and bits above
    // the lowest 24 are dropped: 0x123456 is stored as 12 34 56.
    uint8_t* p = table + 3 * index;
    p[0] = static_cast<uint8_t>(value >> 16);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value);
}

// Swaps two whole entries by entry index; with a equal to b the table stays as it was.
void CGammaTableCalculator::ExchangeGammaData(uint8_t* table, int a, int b) {
    if (table == nullptr) return;
    for (int k = 0; k < 3; ++k) std::swap(table[3 * a + k], table[3 * b + k]);
}

// Unpacks entries into integers of grayBits width, in stored order and not sorted by colour. At 16
// bits the entry 0x123456 becomes 0x1234. The values array must hold 2^tableBits integers, or
// three times as many with allColours. Arguments that are refused leave it untouched.
void CGammaTableCalculator::GammaConversion(uint8_t* table, int* values, int grayBits,
                                            int tableBits, bool allColours) {
    if (table == nullptr || values == nullptr || tableBits < 0 || tableBits > 16) return;
    // A depth outside 0 to 24 would shift by a negative or oversized count.
    if (grayBits < 0 || grayBits > 24) return;
    const int count = (1 << tableBits) * (allColours ? 3 : 1);
    for (int i = 0; i < count; ++i) {
        int v = (table[3 * i] << 16) | (table[3 * i + 1] << 8) | table[3 * i + 2];
        if (grayBits != 24) v >>= 24 - grayBits;
        values[i] = v;
    }
}

// Reverse of GammaConversion, for the three colours together. The bits cut off there come back as
// zeros: 0x1234 at 16 bits is written as 0x123400.
void CGammaTableCalculator::GammaConversionEx(int* values, uint8_t* table, int grayBits,
                                              int tableBits) {
    if (table == nullptr || values == nullptr || tableBits < 0 || tableBits > 16) return;
    if (grayBits < 0 || grayBits > 24) return;
    const int count = 3 * (1 << tableBits);
    for (int i = 0; i < count; ++i)
        GetOneGammaData(table, static_cast<uint32_t>(values[i]) << (24 - grayBits), i);
}

int CGammaTableCalculator::GetIndexFromSeperateGrid(int tableBits, int index, int colour,
                                                    int kind) {
    // Finds where an entry of one colour (1 to 3) lies in the table. At 12 bits the colours are
    // three plain blocks of 4096; at 8 and 10 bits they are interleaved, as worked out below.
    if (tableBits == 12) return colour == 3 ? index + 8192 : colour == 2 ? index + 4096 : index;
    // At 8 bits colour 1 fills 0 to 255. The first 64 entries of colour 2 lie at 256 to 319 and
    // those of colour 3 at 320 to 383. The remaining 192 follow, colour 2 at 384 to 575 and colour
    // 3 at 576 to 767. The 10-bit layout is the same with every number times four.
    int quarter, offFirst2, offFirst3, offRest2, offRest3;
    if (tableBits == 10) {
        quarter = 256, offFirst2 = 1024, offFirst3 = 1280, offRest2 = 1280, offRest3 = 2048;
    } else if (tableBits == 8) {
        quarter = 64, offFirst2 = 256, offFirst3 = 320, offRest2 = 320, offRest3 = 512;
    } else {
        return index;
    }
    // Kind 1 maps the full range. Kind 2 leaves index quarter unmapped and kind 3 leaves quarter -
    // 1 unmapped: those fall through both tests and return as given, as does any index for another
    // kind.
    const bool first =
        ((kind == 1 || kind == 2) && index <= quarter - 1) || (kind == 3 && index <= quarter - 2);
    if (first) return colour == 2 ? index + offFirst2 : colour == 3 ? index + offFirst3 : index;
    const bool rest =
        ((kind == 1 || kind == 3) && index >= quarter) || (kind == 2 && index >= quarter + 1);
    if (rest) return colour == 2 ? index + offRest2 : colour == 3 ? index + offRest3 : index;
    return index;
}

// ---------------------------------------------------------------------------
// Shared helpers

uint8_t* CGammaTableCalculator::Table(int bits) {
    // The buffer belongs to the configuration and must have been allocated for this depth. The
    // assert is gone in a build with NDEBUG, so the check does not protect such a build.
    uint8_t* p = bits == 12   ? m_pParam->m_pGamma12.get()
                 : bits == 10 ? m_pParam->m_pGamma10.get()
                              : m_pParam->GetGamaTable();
    assert(p != nullptr && "gamma table buffer");
    return p;
}

// May return null when the configuration has no such buffer; HdrTable asserts on it.
uint8_t* CGammaTableCalculator::HdrBuffer(int bits) {
    return bits == 12   ? m_pParam->m_pHdr12.get()
           : bits == 10 ? m_pParam->m_pHdr10.get()
                        : m_pParam->m_pHdr8.get();
}

uint8_t* CGammaTableCalculator::HlgBuffer(int bits) {
    return bits == 12   ? m_pParam->m_pHlg12.get()
           : bits == 10 ? m_pParam->m_pHlg10.get()
                        : m_pParam->m_pHlg8.get();
}

// The configuration keeps two curve types, and video source codes 2 and 4 select the second one.
// Calculations must ask here instead of reading either field.
int CGammaTableCalculator::CurveType() {
    const uint8_t src = m_pParam->GetVideoSoureBit();
    return (src == 2 || src == 4) ? m_pParam->m_gammaCurveTypeHigh : m_pParam->m_gammaCurveType;
}

// Gives the extra bits of screen shake, or 0 when it is off. The switch is reported separately
// through pOn, which may be null, because shake can be on with a width of 0.
int CGammaTableCalculator::ShakeBits(bool* pOn) {
    uint8_t on = 0, bits = 0;
    m_pParam->GetScreenShakeParam(on, bits);
    if (pOn) *pOn = on != 0;
    return on ? bits : 0;
}

// Copies the first colour, already complete, to the other two. At 12 bits the copies start at
// bytes 12288 and 24576, which are entries 4096 and 8192 of the layout in
// GetIndexFromSeperateGrid. For 8 and 10 bits the helper gets the byte length of one colour.
void CGammaTableCalculator::Replicate(uint8_t* t, int bits) {
    if (bits == 12) {
        std::memcpy(t + 12288, t, 12288);
        std::memcpy(t + 24576, t, 12288);
    } else {
        rcvpack::RepeatGammaTable(t, bits == 10 ? 3072 : 768);
    }
}

// Lowers an entry by 2^(g - 10) steps of gray level g and leaves the bits below that level alone.
// With g = 16, 0xFFFFFF has gray 0xFFFF; minus 64 this is 0xFFBF, and the result is 0xFFBFFF.
// Levels outside 10 to 24 would need a negative shift and return the value unchanged.
uint32_t CGammaTableCalculator::GrayDrop(uint32_t v, int g) {
    if (g < 10 || g > 24) return v;
    const int s = 24 - g;
    return ((((v >> s) - (1u << (g - 10))) << s) | (v & (0xFFFFFFu >> g))) & 0xFFFFFFu;
}

// Turns one colour's counts into 24-bit entries and repeats them for the others. The store mode
// must fit the scale of the algorithm's counts: 16-bit counts are multiplied by 256, while
// enGrayStore expects counts as wide as the gray level.
void CGammaTableCalculator::StoreCounts(const int* counts, int bits, EnStore store) {
    uint8_t* t = Table(bits);
    const int N = EntriesOf(bits);
    const int shake = ShakeBits();
    const int g = m_pParam->GetGrayLevel();
    for (int i = 0; i < N; ++i) {
        const long long v = counts[i];
        uint32_t e = 0;
        switch (store) {
            case enCountStore:
                // The shift comes before the clamp because shaken counts are wider than 16 bits.
                // With 2 shake bits, 262140 * 256 is 67107840, and shifting right by 2 gives
                // 0xFFFF00. Clamping first would have cut it to a quarter of the range.
                e = Clamp24(
                    static_cast<long long>(static_cast<uint32_t>(Round(v * 256.0)) >> shake));
                break;
            case enClampFirstStore:
                // Here the clamp comes first, so with 2 shake bits the largest entry is 0xFFFFFE
                // >> 2 = 0x3FFFFF.
                e = Clamp24(Round(v * 256.0)) >> shake;
                break;
            case enGrayStore:
                // Aligns the top bit of a g-bit count with bit 23: at g = 14, count 16383 shifted
                // left by 10 is 0xFFFC00.
                e = Clamp24(static_cast<long long>((static_cast<uint32_t>(counts[i]) << (24 - g)) >>
                                                   shake));
                break;
            case enPlainStore:
                // No shake shift in this mode, so the entries do not depend on the shake setting.
                e = Clamp24(Round(v * 256.0));
                break;
        }
        GetOneGammaData(t, e, i);
    }
    Replicate(t, bits);
}

// Replaces a failed chip table by the built-in curve, so the screen still shows a picture. Both
// flags are left in the configuration for others to read; the library flag is cleared only when
// the library itself was absent. The plain maximum avoids asking that library again, whose answer
// could be 0 and would blacken this table too.
void CGammaTableCalculator::FallBackToStandard(int bits, const char* what, bool libraryMissing) {
    if (libraryMissing) m_pParam->m_bChipLibFresh = false;
    m_pParam->m_bGammaFallback = true;
    // Once a process for each chip and depth: a table is worked out again on
    // every load and setting change, and the notice says nothing new then.
    static std::mutex mutex;
    static std::set<std::pair<std::string, int>> told;
    bool first;
    {
        // The lock covers just the set. Its insert reports whether the pair was new, which decides
        // on the message; printing then happens without holding the lock.
        std::lock_guard<std::mutex> lock(mutex);
        first = told.insert({what ? what : "", bits}).second;
    }
    if (first)
        std::printf("%s gave no gamma table: the standard %d-bit table is used\n", what, bits);
    // The chip's own maximum comes from the same library: use the plain one.
    StandardCurve(bits, true);
}

// ---------------------------------------------------------------------------
// Maximum values and curve selection

bool CGammaTableCalculator::IsUseOstrelGammaTable() {
    CHWParamRcvGeneral* p = m_pParam;
    const bool vendor = p->IsSC6660SeriesChip() || p->IsSC6618SeriesChip() ||
                        p->IsSC6618MultiChip() || p->IsICN2053Series() || p->IsICN2055Series() ||
                        p->IsICND2112Type() || p->IsCNS7153Type() || p->IsICN2200Series() ||
                        p->IsAXS6018Series() || p->IsHX8864Series();
    // Calculation method 2 forces the built-in curve even on chips that have their own algorithm.
    return !vendor || p->m_gammaCalcMethod == 2;
}

// Tells GetMaxGammaValue how to form the top code. False means the chip's maximum is a count that
// gets scaled into 24 bits; true keeps the caller's top code unless a custom maximum is set. This
// list is not the one in IsUseOstrelGammaTable: AXS6018, for instance, has its own algorithm but
// gives true here.
bool CGammaTableCalculator::IsUseDefaultGammaMaxValue() {
    CHWParamRcvGeneral* p = m_pParam;
    if (p->IsICN2053Series() || p->IsICN2055Series() || p->IsICN2200Series() ||
        p->IsICND2112Type() || p->IsSC6660SeriesChip() || p->IsSC6618SeriesChip() ||
        p->IsSC6618MultiChip() || p->IsDP5525Series() || p->IsCNS7153Type() ||
        p->IsHX8864Series() || p->IsSM16389Series() || p->IsSM16388Series())
        return false;
    return !p->IsXM11202GSeries();
}

// Overwrites maxGray for chips with a maximum of their own and otherwise leaves it, so the caller
// has to set a starting value. The order of the tests matters where a chip answers to several
// series; CNS7153 is kept out of the ICN2053 branch for that reason. Shake bits are not included
// here.
void CGammaTableCalculator::GetSpecialChipMaxGamma(double& maxGray) {
    CHWParamRcvGeneral* p = m_pParam;
    const int g = p->GetGrayLevel();
    const SChipCustomPlus cp = p->GetChipCustomPlus();
    if (p->IsICN2053Series() && !p->IsCNS7153Type()) {
        maxGray = GetICN2053MaxGammaValue();
    } else if (p->IsICN2055Series() || p->IsICN2200Series()) {
        maxGray = p->IsFM6565Series() ? GetFM6565MaxGammaValue() : GetICN2055MaxGammaValue();
    } else if (p->IsICND2112Type()) {
        maxGray = GetICN2112MaxGammaValue();
    } else if (p->IsSC6660SeriesChip() || p->IsSC6618SeriesChip() || p->IsSC6618MultiChip()) {
        maxGray = GetShiXinMaxGammaValue();
    } else if (p->IsMBI5264Series() || p->IsDP3263Series()) {
        maxGray = std::pow(2.0, g) - 1;
    } else if (p->IsDP5525Series()) {
        p->CalRefreshFreq();
        // With 15 in the low bits of cp[9] and 63 in those of cp[5], this is (15 * 4 + 4) * 64 - 1
        // = 4095.
        maxGray = ((cp[9] & 0x7F) * 4 + 4) * ((cp[5] & 0x7F) + 1) - 1;
    } else if (p->IsCNS7153Type()) {
        maxGray = GetCNSMaxGammaValue();
    } else if (p->IsHX8864Series()) {
        maxGray = GetHX8864MaxGammaValue();
    } else if (p->IsSM16389Series()) {
        p->CalRefreshFreq();
        // A top of 0 would make an all-black table: keep the plain maximum.
        if (cp[25]) maxGray = ((cp[5] & 0x7F) + 1) * cp[25] * 4;
    } else if (p->IsSM16388Series()) {
        const int R = p->CalRefreshFreq();
        const uint64_t w = CustomWord(p->GetChipCustom());
        static const int kK[4] = {64, 512, 256, 128};
        // Bits 21 and 22 of the custom word choose the factor, and the choices are not in rising
        // order.
        const int k = kK[(w >> 21) & 3];
        // The division by 60 is in integers. A refresh rate of 3840 with factor 256 gives 256 * 64
        // = 16384, doubled to 32768 when the top bit of cp[6] is set.
        maxGray = static_cast<double>((k * (R / 60)) << ((cp[6] >> 7) & 1));
    } else if (p->IsAXS6018Series()) {
        maxGray = GetAXS6018MaxGammaValue();
    }
}

// Delivers the top gray value and the matching 24-bit top code. On the default path without a
// custom maximum maxCode is not written, so callers set it to 0xFFFFFF beforehand.
void CGammaTableCalculator::GetMaxGammaValue(double& maxGray, uint32_t& maxCode) {
    CHWParamRcvGeneral* p = m_pParam;
    bool on = false;
    const int b = ShakeBits(&on);
    const int g = p->GetGrayLevel();
    // Index into the configuration's maximum and start arrays: 2 for six shake bits, 1 for two, 0
    // for no shake or any other width.
    const int state = (on && b == 6) ? 2 : (on && b == 2) ? 1 : 0;
    // A starting value is needed because GetSpecialChipMaxGamma leaves it alone for chips without
    // a special maximum.
    maxGray = std::pow(2.0, g) - 1;
    GetSpecialChipMaxGamma(maxGray);
    const bool custom = p->m_bCustomMaxGamma != 0;
    if (custom)
        maxGray = p->m_showDefaultMaxGamma[state];
    else
        maxGray *= std::pow(2.0, b);
    if (IsUseDefaultGammaMaxValue()) {
        if (custom) {
            const int s = p->GetShowGrayLevel(g);
            const int div = s - g + 1;
            // The custom maximum is divided by the number of levels by which the shown depth
            // exceeds g, plus one; equal depths divide by 1. The test keeps a shown depth of g - 1
            // from dividing by zero.
            if (div != 0) maxGray /= div;
            const int k = std::max(0, 24 - g - b);
            // Shifts the maximum up to 24 bits and fills the freed low bits with ones. With g =
            // 16, no shake and a maximum of 65535, k is 8 and the code is 0xFFFF00 + 255 =
            // 0xFFFFFF.
            maxCode = (static_cast<uint32_t>(static_cast<long long>(maxGray)) << k) + (1u << k) - 1;
        }
    } else {
        // The maximum already carries b extra bits, so it moves up by 8 - b. Both 65535 without
        // shake and 65535 * 4 = 262140 with two bits give 0xFFFF00.
        maxCode = static_cast<uint32_t>(static_cast<long long>(maxGray)) << std::max(0, 8 - b);
    }
    // Done last on purpose: the start setting lowers maxGray, while maxCode has already been
    // formed from the full value.
    if (on) maxGray *= std::pow(2.0, -p->m_showDefaultStartGamma[state]);
}

void CGammaTableCalculator::ResetShowDefaultMaxGamma() {
    CHWParamRcvGeneral* p = m_pParam;
    // A maximum the user has set under method 2 is kept. In other cases the three defaults are
    // worked out afresh and overwrite what was there.
    if (p->m_bCustomMaxGamma != 0 && p->m_gammaCalcMethod == 2) return;
    double v = std::pow(2.0, p->GetEditGammaBits()) - 1;
    GetSpecialChipMaxGamma(v);
    const uint16_t chip = p->GetChipType();
    if (chip == 159 || chip == 100) {
        bool on = false;
        const int b = ShakeBits(&on);
        // For these two chip types the value already spans the shake bits, so they are taken off
        // before the multiplications below put them back. With six bits 65535 becomes 1023, and
        // slot 2 then holds 1023 * 64 = 65472.
        if (on && (b == 6 || b == 2)) v = static_cast<double>(static_cast<long long>(v) >> b);
    }
    const int32_t base = static_cast<int32_t>(v);
    // The slots match the state index in GetMaxGammaValue: none, two shake bits (times 4) and six
    // (times 64).
    p->m_showDefaultMaxGamma[0] = base;
    p->m_showDefaultMaxGamma[1] = base * 4;
    p->m_showDefaultMaxGamma[2] = base * 64;
}

// ---------------------------------------------------------------------------
// Standard curves

void CGammaTableCalculator::StandardCurve(int bits, bool plainMaximum) {
    // Builds the curve on one colour and repeats it. Passing plainMaximum leaves the full range of
    // the gray level in force and calls no chip code, which the fallback relies on.
    const int N = EntriesOf(bits);
    const int g = m_pParam->GetGrayLevel();
    double maxGray = std::pow(2.0, g) - 1;
    uint32_t maxCode = 0xFFFFFF;
    if (!plainMaximum) GetMaxGammaValue(maxGray, maxCode);
    const int T = CurveType();
    double s = 0;
    if (T != 1 && T != 2) {
        // Slope of the linear toe: about one gray step for each input step, 255 / 65535 at 8 bits
        // and gray level 16. It is held between 0 and 0.5 below. Curve types 1 and 2 keep a slope
        // of 0, which makes the toe vanish and leaves a pure power curve.
        s = bits == 8 ? 255.0 / maxGray : static_cast<float>((N - 1) / maxGray);
        s = std::max(0.0, std::min(0.5, s));
    }
    const double gamma = m_pParam->m_gamma;
    uint8_t* t = Table(bits);
    const bool drop = bits == 8 && m_pParam->IsNeedDropGrayWhenCalGammaTable();
    // The key must list every input that can change the bytes. maxGray is missing because it acts
    // through s alone. A new setting that affects the loop below has to be added here, or an old
    // table will be returned for it.
    const std::vector<double> key = {
        static_cast<double>(T),      static_cast<double>(g), static_cast<double>(drop), gamma, s,
        static_cast<double>(maxCode)};
    SCurveMemo& memo = Memo(enMemoStandard, bits);
    if (FromMemo(memo, key, t, bits)) return;
    const SCurveSamples& samples = CurveSamples();
    const std::vector<double>& logX = samples.logInput[DepthSlot(bits)];
    const std::vector<double>& hlgX = samples.hlg[DepthSlot(bits)];
    // The linear toe's end and its height depend on the gamma only.
    const double pt = gamma < 1.1 ? 0.0 : std::pow(s / gamma, 1.0 / (gamma - 1));
    // The toe ends where the slope of x^gamma equals s. For gamma 2 and s 0.5 that is pt = 0.25,
    // with q = 0.0625 and a toe height of 0.125. Below a gamma of 1.1 the exponent 1 / (gamma - 1)
    // grows without bound, so no toe is used.
    const double q = gamma < 1.1 ? 0.0 : std::pow(pt, gamma);
    for (int i = 0; i < N; ++i) {
        const double x = StandardInput(bits, i);
        double y;
        if (T == 3) {
            // The stored samples were taken at double-precision inputs. They fit the 8-bit x,
            // while the deeper tables use single-precision inputs and evaluate the curve directly.
            y = bits == 8 ? hlgX[i] : HlgInverse(x);
        } else if (x < 0.00001) {
            // Only entry 0 gets here, as the smallest other input is 1/4095, about 0.00024. It
            // must come before the branches that read logX.
            y = 0;
        } else if (gamma < 1.1) {
            y = std::exp(gamma * logX[i]);
        } else {
            // Above the toe the power curve is rescaled to start at the toe's height and still end
            // at 1. With gamma 2 and s 0.5, x = 0.25 gives 0.125 from either side and x = 1 gives
            // 0.875 / 0.9375 * 0.9375 + 0.125 = 1.
            y = x < pt ? s * x : (1 - pt * s) / (1 - q) * (std::exp(gamma * logX[i]) - q) + pt * s;
        }
        uint32_t v = Clamp24(Round(y * maxCode));
        // Only the brightest 8-bit entry is lowered, and before Replicate, so the other colours
        // inherit it.
        if (drop && i == 255) v = GrayDrop(v, g);
        GetOneGammaData(t, v, i);
    }
    Replicate(t, bits);
    ToMemo(memo, key, t, bits);
}

// Entry point for the 8-bit table. Clears the fallback flag first, so that afterwards it speaks of
// this calculation. An SC chip whose library object is null passes its test by and, if no later
// test takes it, gets the built-in curve.
void CGammaTableCalculator::CalGamaTable() {
    CHWParamRcvGeneral* p = m_pParam;
    p->m_bGammaFallback = false;
    if (!IsUseOstrelGammaTable()) {
        if (p->IsSC6660SeriesChip() && p->GetSC6660Lib()) return CalGammaTableForSC6660();
        if (p->IsSC6618SeriesChip() && p->GetSC6618Lib()) return CalGammaTableForSC6618();
        if (p->IsSC6618MultiChip() && p->GetSC6618MultiLib()) return CalGammaTableForSC6618Multi();
        // CNS7153 is left out here because its own branch further down would not be reached if it
        // also counted as ICN2053.
        if (p->IsICN2053Series() && !p->IsCNS7153Type()) return CalGammaTableForICN2053();
        if (p->IsICN2055Series() || p->IsICN2200Series())
            return p->IsFM6565Series() ? CalGammaTableForFM6565() : CalGammaTableForICN2055();
        if (p->IsICND2112Type()) return CalGammaTableForICN2112();
        if (p->IsCNS7153Type()) return CalGammaTableForCNSChip();
        if (p->IsHX8864Series()) return CalGammaTableForHX8864();
        if (p->IsAXS6018Series()) return CalGammaTableForAXS6018();
    }
    StandardCurve(8);
}

namespace {
// Chips whose deeper tables are stretched from the 8-bit table instead of being calculated. For
// them CalGamaTable has to run first with the same settings, since the deeper table copies
// whatever the 8-bit buffer holds.
bool ConvertsFrom8Bit(CHWParamRcvGeneral* p) {
    return (p->IsSC6660SeriesChip() && p->GetSC6660Lib()) ||
           (p->IsSC6618SeriesChip() && p->GetSC6618Lib()) ||
           (p->IsSC6618MultiChip() && p->GetSC6618MultiLib()) || p->IsFM6356Series() ||
           p->IsHX8864Series() || p->IsCNS7153Type() || p->IsAXS6018Series() || p->IsFM6363Series();
}
}  // namespace

void CGammaTableCalculator::Cal10BitGamaTable() {
    CHWParamRcvGeneral* p = m_pParam;
    p->m_bGammaFallback = false;
    if (!IsUseOstrelGammaTable()) {
        // Tested before the ICN series, so a chip that belongs to both groups is interpolated.
        if (ConvertsFrom8Bit(p)) return Trans8BitTo10BitGamaTable();
        if (p->IsICN2053Series()) return Cal10bitGammaTableForICN2053();
        if (p->IsICN2055Series() || p->IsICN2200Series()) return Cal10bitGammaTableForICN2055();
        if (p->IsICND2112Type()) return Cal10bitGammaTableForICN2112();
    }
    StandardCurve(10);
}

// Makes the same choices as Cal10BitGamaTable; a chip added to one normally has to be added to the
// other, or its two depths will follow different curves.
void CGammaTableCalculator::Cal12BitGamaTable() {
    CHWParamRcvGeneral* p = m_pParam;
    p->m_bGammaFallback = false;
    if (!IsUseOstrelGammaTable()) {
        if (ConvertsFrom8Bit(p)) return Trans8BitTo12BitGamaTable();
        if (p->IsICN2053Series()) return Cal12bitGammaTableForICN2053();
        if (p->IsICN2055Series() || p->IsICN2200Series()) return Cal12bitGammaTableForICN2055();
        if (p->IsICND2112Type()) return Cal12bitGammaTableForICN2112();
    }
    StandardCurve(12);
}

namespace {

// Stretches the 256 entries of each colour over 2^bits by linear interpolation. It works at the
// shown gray depth d, so the results are whole gray steps before they are shifted back to 24 bits.
void Interpolate(CGammaTableCalculator& calc, CHWParamRcvGeneral* p, uint8_t* src, uint8_t* dst,
                 int bits) {
    int g = p->GetGrayLevel();
    // The normal scan method shows one gray bit more than the level in force.
    if (p->IsSupportNormalScanMethod() && p->m_bNormalScanMethod) g += 1;
    // Entries hold 24 bits: a deeper shown level keeps them unshifted.
    const int d = std::min(std::max(static_cast<int>(p->GetShowGrayLevel(g)), 0), 24);
    std::vector<int> raw(768);
    calc.GammaConversion(src, raw.data(), d, 8, true);
    const int N = 1 << bits;
    for (int colour = 1; colour <= 3; ++colour) {
        int v[256];
        // Colours are interleaved in the 8-bit table, so one colour is gathered through the grid
        // index first; neighbours in v are then true neighbours on the curve.
        for (int k = 0; k < 256; ++k) v[k] = raw[calc.GetIndexFromSeperateGrid(8, k, colour, 1)];
        for (int j = 0; j < N; ++j) {
            // Maps the end points exactly onto each other. At 10 bits j = 512 gives t of about
            // 127.62, so the entry lies 62 percent of the way from v[127] to v[128].
            const float t = (255.0f * j) / (N - 1);
            const int k = static_cast<int>(t);
            int r;
            // The last point has no right-hand neighbour; without this case v[256] would be read.
            if (k >= 255)
                r = v[255];
            else
                r = v[k] + RoundF((v[k + 1] - v[k]) * (t - k));
            // Undoes the shift of GammaConversion, and places the entry by the layout of the
            // target depth, which at 12 bits differs from that of the source.
            calc.GetOneGammaData(dst, static_cast<uint32_t>(r) << (24 - d),
                                 calc.GetIndexFromSeperateGrid(bits, j, colour, 1));
        }
    }
}

}  // namespace

void CGammaTableCalculator::Trans8BitTo10BitGamaTable() {
    uint8_t* src = m_pParam->GetGamaTable();
    if (src == nullptr) return;
    Interpolate(*this, m_pParam, src, Table(10), 10);
}

void CGammaTableCalculator::Trans8BitTo12BitGamaTable() {
    uint8_t* src = m_pParam->GetGamaTable();
    if (src == nullptr) return;
    Interpolate(*this, m_pParam, src, Table(12), 12);
}

// ---------------------------------------------------------------------------
// HDR and HLG

double CGammaTableCalculator::GetCompensationValue(int maxGray, int peak, int index, int span,
                                                   int weight) {
    // Extra luminance for the HDR curve: nothing up to index 32, then a straight rise over span
    // entries, then constant. At 8 bits with span 32, weight 16, peak 1000 and maxGray 65535, the
    // full value is about 0.244, and index 48 gets half of it. Zero divisors give 0.
    if (index < 33 || maxGray == 0 || span == 0) return 0;
    if (index >= span + 32) return static_cast<float>(weight) * peak / maxGray;
    return static_cast<float>(weight) * (static_cast<float>(peak) / maxGray * (index - 32) / span);
}

// Common to the three depths. It may write to the configuration on the way: an unset peak becomes
// 1000, and a default shift is stored by the SetDefaultShift methods.
void CGammaTableCalculator::HdrTable(int bits) {
    const int N = EntriesOf(bits), M = N - 1;
    CHWParamRcvGeneral* p = m_pParam;
    SHdrParam& h = bits == 12 ? p->m_hdrParam12 : bits == 10 ? p->m_hdrParam10 : p->m_hdrParam8;
    double maxGray = std::pow(2.0, p->GetGrayLevel()) - 1;
    uint32_t maxCode = 0xFFFFFF;
    GetMaxGammaValue(maxGray, maxCode);
    if (h.peak == 0) h.peak = 1000;
    int P = static_cast<int>(h.peak);
    // A peak that reads as negative (a damaged file) would divide by zero or
    // take the root of a negative: it counts as unset.
    if (P <= 0) P = 1000;
    if (h.flagB && P <= 1000) P = 1000;
    // With flagA the stored shift is used; otherwise the default is worked out again and
    // overwrites the stored one.
    int S = h.flagA      ? h.shift
            : bits == 12 ? SetDefaultShiftGrayScale12bit()
            : bits == 10 ? SetDefaultShiftGrayScale10bit()
                         : SetDefaultShiftGrayScale8bit();
    const std::vector<double>& pq = CurveSamples().pq[DepthSlot(bits)];
    // A shift that reaches below 0 (a damaged file) takes the curve's foot.
    auto pqAt = [&](long long j) {
        // The index is taken as long long and held within 0 to M, so entry plus shift cannot run
        // off the samples at either end.
        return pq[static_cast<size_t>(std::max(0LL, std::min<long long>(j, M)))];
    };
    // Position of the peak on the PQ scale, moved by the shift and held to the last entry. For
    // 1000 cd/m2 at 10 bits the unshifted position is 769.
    const int k = std::min(static_cast<int>(PQInverse(P / 10000.0) * M) + S, M);
    // The shift makes entries read brighter samples, so the divisor is raised to the luminance
    // found at the shifted position. The entry that stands for the peak then lands near the top
    // code instead of far above it.
    const int P2 = std::max(P, static_cast<int>(pqAt(k) * 10000));
    const uint8_t depthCode = bits == 12 ? 4 : bits == 10 ? 2 : 0;
    const int span = bits == 12 ? 512 : bits == 10 ? 128 : 32;
    const int weight = bits == 12 ? 4 : bits == 10 ? 8 : 16;
    const int compPeak = bits == 8 ? 1000 : P2;
    static const double W = HableCurve(11.2);
    uint8_t* t = HdrBuffer(bits);
    assert(t != nullptr && "HDR table buffer");
    uint8_t mode = 0;
    p->GetIsEnableToneMapping(depthCode, mode);
    const bool drop = bits == 8 && p->IsNeedDropGrayWhenCalGammaTable();
    const int gray = p->GetGrayLevel();
    // Holds the derived values, not the raw settings, so configurations that lead to the same
    // curve share it. maxGray enters as an integer because the compensation takes it as one.
    const std::vector<double> key = {static_cast<double>(mode),
                                     static_cast<double>(S),
                                     static_cast<double>(P2),
                                     static_cast<double>(h.flagC ? 1 : 0),
                                     static_cast<double>(static_cast<int>(maxGray)),
                                     static_cast<double>(compPeak),
                                     static_cast<double>(maxCode),
                                     static_cast<double>(drop),
                                     static_cast<double>(gray)};
    SCurveMemo& memo = Memo(enMemoHdr, bits);
    if (FromMemo(memo, key, t, bits)) return;
    GetOneGammaData(t, 0, 0);
    // This shortcut must give the same bytes as the general loop, since both store under the same
    // kind of key. A change to the formula in one has to be made in the other.
    if (mode != 1 && mode != 2 && !h.flagC && !drop) {
        // The common curve in a loop of its own: no compensation (adding
        // its zero changes no value) and no grey drop.
        const double code = static_cast<double>(maxCode), peak = static_cast<double>(P2);
        for (int i = 1; i <= M; ++i) {
            const double value = code * (pqAt(static_cast<long long>(i) + S) * 10000) / peak;
            const uint32_t v = LimitTo(static_cast<int32_t>(Round(value)), maxCode);
            uint8_t* e = t + 3 * i;
            e[0] = static_cast<uint8_t>(v >> 16);
            e[1] = static_cast<uint8_t>(v >> 8);
            e[2] = static_cast<uint8_t>(v);
        }
        Replicate(t, bits);
        ToMemo(memo, key, t, bits);
        return;
    }
    for (int i = 1; i <= M; ++i) {
        double value;
        if (mode == 2) {
            const double L = pq[i];
            const double x = 153 * L;
            // The rational curve passes 1 near the top: at x = 153 it is about 1.03. LimitTo below
            // therefore flattens the brightest entries at maxCode.
            value = x * (2.51f * x + 0.03f) / (x * (2.43f * x + 0.59f) + 0.14f) * maxCode;
        } else if (mode == 1) {
            const double L = pq[i];
            // Values of L above 11.2 / 244.8, about 0.046, exceed the reference W and are held at
            // maxCode by LimitTo. Neither tone-mapping mode uses the shift or the peak.
            value = HableCurve(244.8 * L) / W * maxCode;
        } else {
            const double L = pqAt(static_cast<long long>(i) + S);
            const double K =
                h.flagC ? GetCompensationValue(static_cast<int>(maxGray), compPeak, i, span, weight)
                        : 0;
            // L * 10000 and the compensation K are both in cd/m2, so dividing by P2 makes the peak
            // equal to 1. Entries brighter than that are cut by LimitTo.
            value = maxCode * (L * 10000 + K) / P2;
        }
        uint32_t v = LimitTo(static_cast<int32_t>(Round(value)), maxCode);
        if (drop && i == 255) v = GrayDrop(v, gray);
        GetOneGammaData(t, v, i);
    }
    // Must come before ToMemo, which copies the bytes of all three colours.
    Replicate(t, bits);
    ToMemo(memo, key, t, bits);
}

// Applies the fixed HLG curve, scaled to the chip's top code. Neither gamma nor the HDR settings
// enter directly, which is why the key is so short.
void CGammaTableCalculator::HlgTable(int bits) {
    const int N = EntriesOf(bits), M = N - 1;
    CHWParamRcvGeneral* p = m_pParam;
    double maxGray = std::pow(2.0, p->GetGrayLevel()) - 1;
    uint32_t maxCode = 0xFFFFFF;
    GetMaxGammaValue(maxGray, maxCode);
    uint8_t* t = HlgBuffer(bits);
    assert(t != nullptr && "HLG table buffer");
    const bool drop = bits == 8 && p->IsNeedDropGrayWhenCalGammaTable();
    const int gray = p->GetGrayLevel();
    const std::vector<double> key = {static_cast<double>(maxCode), static_cast<double>(drop),
                                     static_cast<double>(gray)};
    SCurveMemo& memo = Memo(enMemoHlg, bits);
    if (FromMemo(memo, key, t, bits)) return;
    GetOneGammaData(t, 0, 0);
    const std::vector<double>& hlg = CurveSamples().hlg[DepthSlot(bits)];
    for (int i = 1; i <= M; ++i) {
        const double y = hlg[i];
        uint32_t v = LimitTo(Round(y * maxCode), maxCode);
        if (drop && i == 255) v = GrayDrop(v, gray);
        GetOneGammaData(t, v, i);
    }
    Replicate(t, bits);
    ToMemo(memo, key, t, bits);
}

void CGammaTableCalculator::CalHDR8bitGamaTable() {
    HdrTable(8);
}
void CGammaTableCalculator::CalHDR10bitGamaTable() {
    HdrTable(10);
}
void CGammaTableCalculator::CalHDR12bitGamaTable() {
    HdrTable(12);
}
void CGammaTableCalculator::CalHLG8bitGamaTable() {
    HlgTable(8);
}
void CGammaTableCalculator::CalHLG10bitGamaTable() {
    HlgTable(10);
}
void CGammaTableCalculator::CalHLG12bitGamaTable() {
    HlgTable(12);
}

namespace {

// Default shift along the PQ scale: the lower the usable gray depth, the larger the shift, growing
// by a factor of 1.66 per bit. A depth of 16 gives 1.66^3 * 3.68, about 16.8, so 17 at 10 bits, 4
// at 8 bits (f = 0.25) and 67 at 12 bits (f = 4).
int DefaultShift(CGammaTableCalculator& calc, CHWParamRcvGeneral* p, double f, int limit) {
    uint8_t on = 0, bits = 0;
    p->GetScreenShakeParam(on, bits);
    const int b = on ? bits : 0;
    const int g = p->GetGrayLevel();
    double maxGray = std::pow(2.0, g) - 1;
    uint32_t maxCode = 0xFFFFFF;
    const double c = std::pow(2.0, 8 - b);
    calc.GetMaxGammaValue(maxGray, maxCode);
    double e;
    // For these series the depth comes from the chip's real maximum: maxCode / c turns the 24-bit
    // code back into a count, and its logarithm is the number of bits. A top code of 0 has no
    // logarithm, so the gray level is used then.
    if (p->IsICN2053Series() || p->IsICN2200Series() || p->IsICN2055Series())
        e = maxCode > 0 ? 19 - std::log2(maxCode / c) : 19 - g;
    else
        e = 19 - g;
    long long v = Round(std::pow(1.66, e) * 3.68 * f);
    // Limited before the callers narrow it, so a large shift stops at 255 or 65535 instead of
    // wrapping round.
    return static_cast<int>(std::min<long long>(std::max<long long>(v, 0), limit));
}

}  // namespace

// Besides returning the shift it stores it in the configuration, as the 10- and 12-bit versions
// do; calling it is not a mere query.
uint8_t CGammaTableCalculator::SetDefaultShiftGrayScale8bit() {
    const int v = DefaultShift(*this, m_pParam, 0.25, 255);
    m_pParam->m_hdrParam8.shift = static_cast<uint16_t>(v);
    return static_cast<uint8_t>(v);
}

uint8_t CGammaTableCalculator::SetDefaultShiftGrayScale10bit() {
    const int v = DefaultShift(*this, m_pParam, 1, 255);
    m_pParam->m_hdrParam10.shift = static_cast<uint16_t>(v);
    return static_cast<uint8_t>(v);
}

uint16_t CGammaTableCalculator::SetDefaultShiftGrayScale12bit() {
    const int v = DefaultShift(*this, m_pParam, 4, 65535);
    m_pParam->m_hdrParam12.shift = static_cast<uint16_t>(v);
    return static_cast<uint16_t>(v);
}

// ---------------------------------------------------------------------------
// ICN, FM, CNS and HX8864 algorithms

int CGammaTableCalculator::ICN2053Counts(int* counts, int bits, bool forMax) {
    // Collects the settings, then asks the library routine that fits the chip. The return code is
    // not used by the callers here, which judge by the counts. A brightness of 0 is taken as unset
    // and is changed to 100 in the configuration itself.
    CHWParamRcvGeneral* p = m_pParam;
    const int N = 1 << bits;
    bool on = false;
    const int b = ShakeBits(&on);
    if (p->GetICN2053BrightLevel() == 0) p->SetICN2053BrightLevel(100);
    const int B = p->GetICN2053BrightLevel();
    const int R = p->GetRefreshFreqICN2053_8X();
    const int F = std::min(R, p->IsICND2163Type() ? 3840 : 30720);
    const uint64_t w = CustomWord(p->GetChipCustom());
    const int pwmOpt = static_cast<int>((w >> 30) & 3);
    const bool normal = ((w >> 27) & 1) != 0;
    const int g = p->GetGrayLevel();
    // Brightness scales the largest count: 50 percent at gray level 16 gives 32767.5, rounded to
    // 32768.
    const int dataMax =
        static_cast<int>(Round((static_cast<float>(B) / 100.0f) * (std::pow(2.0, g) - 1)));
    const double gamma = p->m_gamma;
    CICN2053Lib lib;
    CFM_GammaTable fm;
    int rc = 0;
    // The maximum is taken from an 8-bit curve and leaves before the shake step. GetMaxGammaValue
    // multiplies by 2^b itself, so widening here as well would count the shake bits twice.
    if (forMax) {
        if (p->IsICND2163Type() || p->IsFM6363Series())
            rc = lib.Gamma_Icn2163_Compatible_Series(counts, 8, dataMax, F, pwmOpt, normal, false,
                                                     gamma);
        else if (p->GetChipTypeEx() == 247)
            rc = fm.GetFM6356GammaTable(counts, 8, F / 60, gamma);
        else if (p->IsFM6363Series())
            rc = fm.GetFM6363GammaTable(counts, 8, F / 60, gamma);
        else
            rc = lib.GetICN2053GammaTable(counts, dataMax, F, pwmOpt, normal);
        return rc;
    }
    if (p->IsICND2163Type() && !p->IsFM6363Series()) {
        const bool b18 = bits == 10 ? on : false;
        rc = lib.Gamma_Icn2163_Compatible_Series_Variable_Mode(counts, bits, dataMax, F, pwmOpt,
                                                               normal, b18, gamma, 1);
        // With shake on, the curve is worked out again at b + 16 bits with its own last count as
        // the top. A last count of 0 means there is no curve to widen. StoreCounts takes the extra
        // bits off again.
        if (on && counts[N - 1] > 0) lib.NbitGamma(counts, bits, b + 16, counts[N - 1], gamma);
    } else if (p->IsFM6356Series()) {
        rc = fm.GetFM6356GammaTable(counts, bits, F / 60, gamma);
    } else if (p->IsFM6363Series()) {
        rc = fm.GetFM6363GammaTable(counts, bits, F / 60, gamma);
    } else {
        if (p->FromChipGetScanMode() <= 7)
            rc = lib.ExtendedGamma_Variable_BitWidth_Exponent_Mode(counts, bits, dataMax, F, pwmOpt,
                                                                   normal, false, gamma, 1);
        else
            rc = lib.ExtendedGamma_Variable_BitWidth(counts, bits, dataMax, F, pwmOpt, normal,
                                                     false);
        if (on && counts[N - 1] > 0) lib.NbitGamma(counts, bits, b + 16, counts[N - 1], 0.0);
    }
    return rc;
}

// Counts from a chip library; the standard curve where it gave none.
void CGammaTableCalculator::LibCountsTable(int bits, const char* what, EnStore store,
                                           const std::function<void(int*)>& fill) {
    // Starts from zeros so that a library which writes nothing can be told from one that worked;
    // an all-zero result would be a black screen and goes to the fallback.
    std::vector<int> counts(static_cast<size_t>(1) << bits, 0);
    fill(counts.data());
    if (AllZero(counts.data(), static_cast<int>(counts.size())))
        return FallBackToStandard(bits, what, false);
    StoreCounts(counts.data(), bits, store);
}

void CGammaTableCalculator::ICN2053Table(int bits) {
    LibCountsTable(bits, "ICN2053 gamma", enCountStore,
                   [&](int* c) { ICN2053Counts(c, bits, false); });
}

void CGammaTableCalculator::CalGammaTableForICN2053() {
    ICN2053Table(8);
}
void CGammaTableCalculator::Cal10bitGammaTableForICN2053() {
    ICN2053Table(10);
}
void CGammaTableCalculator::Cal12bitGammaTableForICN2053() {
    ICN2053Table(12);
}

// The last entry of the curve is its maximum. It is 0 when the library fills in nothing, and that
// 0 passes on to GetMaxGammaValue.
int CGammaTableCalculator::GetICN2053MaxGammaValue() {
    int counts[256] = {};
    ICN2053Counts(counts, 8, true);
    return counts[255];
}

int CGammaTableCalculator::ICN2055Counts(int* counts, int bits, bool forMax) {
    CHWParamRcvGeneral* p = m_pParam;
    const int N = 1 << bits;
    bool on = false;
    const int b = ShakeBits(&on);
    p->CalRefreshFreq();
    const SChipCustomPlus cp = p->GetChipCustomPlus();
    // The two factors sit in different custom bytes depending on the series; the top bit of G's
    // byte is not part of the number.
    int G, W;
    if (p->IsICN2076Series())
        G = cp[1], W = cp[11];
    else if (p->IsICN2200Series())
        G = cp[6], W = cp[11];
    else
        G = cp[5], W = cp[21];
    G &= 0x7F;
    CICN2053Lib lib;
    // As in ICN2053Counts, the maximum is taken without shake and so returns before the widening
    // and the limit.
    if (forMax) return lib.GammaV2(counts, G, W);
    const int rc = lib.GammaV2_Variable_BitWidth(counts, bits, G, W, false);
    if (on && counts[N - 1] > 0) lib.NbitGamma(counts, bits, b + 16, counts[N - 1], 0.0);
    // The chip can show at most 4 * W * (G + 1) counts, and no more than 16 bits hold: G = 63 and
    // W = 64 allow 16384, while G = 127 and W = 128 would give 65536 and are held to 65535. With
    // shake the limit widens along with the counts.
    long long limit = std::min(4LL * W * (G + 1), 65535LL);
    if (on) limit <<= b;
    for (int i = 0; i < N; ++i)
        if (counts[i] > limit) counts[i] = static_cast<int>(limit);
    return rc;
}

void CGammaTableCalculator::ICN2055Table(int bits) {
    LibCountsTable(bits, "ICN2055 gamma", enCountStore,
                   [&](int* c) { ICN2055Counts(c, bits, false); });
}

void CGammaTableCalculator::CalGammaTableForICN2055() {
    ICN2055Table(8);
}
void CGammaTableCalculator::Cal10bitGammaTableForICN2055() {
    ICN2055Table(10);
}
void CGammaTableCalculator::Cal12bitGammaTableForICN2055() {
    ICN2055Table(12);
}

int CGammaTableCalculator::GetICN2055MaxGammaValue() {
    int counts[256] = {};
    ICN2055Counts(counts, 8, true);
    return counts[255];
}

int CGammaTableCalculator::ICN2112Counts(int* counts, int bits) {
    CHWParamRcvGeneral* p = m_pParam;
    const int N = 1 << bits;
    bool on = false;
    const int b = ShakeBits(&on);
    if (p->GetICN2053BrightLevel() == 0) p->SetICN2053BrightLevel(100);
    const int B = p->GetICN2053BrightLevel();
    const int g = p->GetGrayLevel();
    // Held to 65534, so full brightness at gray level 16 loses one step from 65535.
    const int dataMax = static_cast<int>(std::min<long long>(
        Round((static_cast<float>(B) / 100.0f) * (std::pow(2.0, g) - 1)), 65534));
    // Refresh rate in units of 60, at least 1 and at most 256; 3840 gives 64.
    const int groups = std::min(std::max(p->CalRefreshFreq() / 60, 1), 256);
    const int width = g == 13 ? 32 : g == 14 ? 64 : g == 15 ? 128 : 256;
    // The 8-bit call does not ask for 18 bits even with shake on; widening is then left to the
    // NbitGamma step below.
    const bool b18 = bits == 8 ? false : on;
    CICN2053Lib lib;
    const int rc =
        lib.Gamma_Icn2112_Compatible_Series(counts, bits, dataMax, groups, width, b18, p->m_gamma);
    if (on && counts[N - 1] > 0) lib.NbitGamma(counts, bits, b + 16, counts[N - 1], p->m_gamma);
    return rc;
}

void CGammaTableCalculator::ICN2112Table(int bits) {
    // These counts are as wide as the gray level, hence enGrayStore and not the 16-bit scaling
    // used for the other ICN chips.
    LibCountsTable(bits, "ICN2112 gamma", enGrayStore, [&](int* c) { ICN2112Counts(c, bits); });
}

void CGammaTableCalculator::CalGammaTableForICN2112() {
    ICN2112Table(8);
}
void CGammaTableCalculator::Cal10bitGammaTableForICN2112() {
    ICN2112Table(10);
}
void CGammaTableCalculator::Cal12bitGammaTableForICN2112() {
    ICN2112Table(12);
}

int CGammaTableCalculator::GetICN2112MaxGammaValue() {
    uint8_t on = 0, bits = 0;
    m_pParam->GetScreenShakeParam(on, bits);
    int counts[256] = {};
    // Without the screen-shake step: the 8-bit algorithm never asks for 18 bits.
    CHWParamRcvGeneral* p = m_pParam;
    // Repeats the set-up of ICN2112Counts. A change to the brightness default, the limit, the
    // groups or the width has to be made in both places, or the maximum will no longer belong to
    // the table.
    if (p->GetICN2053BrightLevel() == 0) p->SetICN2053BrightLevel(100);
    const int g = p->GetGrayLevel();
    const int dataMax = static_cast<int>(std::min<long long>(
        Round((static_cast<float>(p->GetICN2053BrightLevel()) / 100.0f) * (std::pow(2.0, g) - 1)),
        65534));
    const int groups = std::min(std::max(p->CalRefreshFreq() / 60, 1), 256);
    const int width = g == 13 ? 32 : g == 14 ? 64 : g == 15 ? 128 : 256;
    CICN2053Lib lib;
    lib.Gamma_Icn2112_Compatible_Series(counts, 8, dataMax, groups, width, false, p->m_gamma);
    return counts[255];
}

void CGammaTableCalculator::CalGammaTableForFM6565() {
    int counts[256] = {};
    const SChipCustomPlus cp = m_pParam->GetChipCustomPlus();
    CFM_GammaTable fm;
    // Takes the same two custom bytes that ICN2055Counts uses for its default series, as the
    // factors (G + 1) and 4 * W of its limit.
    fm.GetFM6565GammaTable(counts, 8, (cp[5] & 0x7F) + 1, cp[21] * 4, m_pParam->m_gamma);
    if (AllZero(counts, 256)) return FallBackToStandard(8, "FM6565 gamma", false);
    StoreCounts(counts, 8, enPlainStore);
}

// Makes the same library call as the table, so the two must be changed together; 0 comes back if
// nothing was filled in.
int CGammaTableCalculator::GetFM6565MaxGammaValue() {
    int counts[256] = {};
    const SChipCustomPlus cp = m_pParam->GetChipCustomPlus();
    CFM_GammaTable fm;
    fm.GetFM6565GammaTable(counts, 8, (cp[5] & 0x7F) + 1, cp[21] * 4, m_pParam->m_gamma);
    return counts[255];
}

namespace {

// Counts of the CNS gamma-curve library; false when the library is absent.
bool CNSCounts(CHWParamRcvGeneral* p, int* counts) {
    const int R = p->CalRefreshFreq();
    // The configuration keeps the level in percent; the curve library reads
    // it in steps of 1/256 of its top value.
    const int B = static_cast<int>(Round(p->GetICN2053BrightLevel() * 256.0 / 100.0));
    // 100 percent becomes 256 and 50 percent becomes 128.
    CCNSGammaTableLib lib;
    if (!lib.m_bLoaded) return false;
    // Chip types other than 206 and 226 leave the counts at zero and still return true, so the
    // caller reports an empty curve and not a missing library.
    const uint16_t chip = p->GetChipType();
    if (chip == 206)
        lib.GetCNSGammaTable(counts, p->m_gamma, R, B, 206, 0);
    else if (chip == 226)
        lib.GetCNSGammaTable(counts, p->m_gamma, R, B, p->GetChipTypeEx() == 266 ? 266 : 226, 0);
    return true;
}

}  // namespace

void CGammaTableCalculator::CalGammaTableForCNSChip() {
    std::vector<int> counts(1024, 0);
    if (!CNSCounts(m_pParam, counts.data()))
        return FallBackToStandard(8, "CNS gamma library", true);
    // Only the first 256 of the 1024 counts are looked at and stored.
    if (AllZero(counts.data(), 256)) return FallBackToStandard(8, "CNS gamma", false);
    StoreCounts(counts.data(), 8, enClampFirstStore);
}

int CGammaTableCalculator::GetCNSMaxGammaValue() {
    std::vector<int> counts(1024, 0);
    // With the library absent the counts stay 0, so the maximum is 0 and the configuration is
    // marked as lacking fresh library data.
    if (!CNSCounts(m_pParam, counts.data())) m_pParam->m_bChipLibFresh = false;
    return counts[255];
}

namespace {

void HX8864Counts(CHWParamRcvGeneral* p, int* counts) {
    const SChipCustomPlus cp = p->GetChipCustomPlus();
    // One byte holds two settings: bits 2 to 4, held to at most 5, and bits 0 and 1 as a power of
    // two. The value 14 gives 3 and 1 << 2 = 4.
    const int a = cp[5];
    const uint16_t reserve = p->GetIHX8864GammaReserve();
    const int R = p->CalRefreshFreq();
    CHX_GammaTable hx;
    hx.GetHX8864GammaTable(counts, kHX8864GammaGuard, 60, R, std::min((a >> 2) & 7, 5), 0,
                           1 << (a & 3), reserve, p->m_gamma, 0);
}

}  // namespace

void CGammaTableCalculator::CalGammaTableForHX8864() {
    int counts[256] = {};
    HX8864Counts(m_pParam, counts);
    if (AllZero(counts, 256)) return FallBackToStandard(8, "HX8864 gamma", false);
    StoreCounts(counts, 8, enPlainStore);
}

int CGammaTableCalculator::GetHX8864MaxGammaValue() {
    int counts[256] = {};
    HX8864Counts(m_pParam, counts);
    return counts[255];
}

// Answers from a fixed list of combinations and does not look on the disk, so a true result still
// leaves opening the file to be checked. The path is written only on true.
bool CGammaTableCalculator::IsHasCNS7153GammaTableFile(std::string& path) {
    const uint64_t w = CustomWord(m_pParam->GetChipCustom());
    const int depthCode = static_cast<int>((w >> 28) & 3);
    const int variant = static_cast<int>((w >> 30) & 3);
    const bool open = ((w >> 59) & 1) != 0;
    const int R = m_pParam->CalRefreshFreq();
    // Depth codes other than 2 and 3 have no file; the 0 is caught by the test below together with
    // variant 0.
    const int depth = depthCode == 3 ? 8 : depthCode == 2 ? 4 : 0;
    if (depth == 0 || variant < 1) return false;
    struct SCombo {
        int R, depth, maxVariant;
        bool hasOpen;
    };
    static const SCombo kCombos[] = {{1920, 8, 3, true}, {1920, 4, 1, false}, {2280, 4, 1, false},
                                     {2760, 8, 2, true}, {2880, 8, 2, true},  {3840, 8, 2, true}};
    for (const SCombo& c : kCombos) {
        // Rate and depth must match a row exactly, and the variant must not exceed the row's
        // highest. Rate 2760 at depth 8, open, variant 2 gives CNS7153-2760-8-open-2.csv.
        if (c.R != R || c.depth != depth || variant > c.maxVariant || (open && !c.hasOpen))
            continue;
        char name[64];
        std::snprintf(name, sizeof(name), "CNS7153-%d-%d-%s-%d.csv", R, depth,
                      open ? "open" : "close", variant);
        path = GetAppPath() + "ChipData\\custom_gamma\\" + name;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Configuration libraries

bool CGammaTableCalculator::ShiXinCounts(EnShiXin kind, double gamma, bool withShake, int* counts,
                                         bool* pCalled, int* pResult) {
    // Serves three libraries with one flow: at most one of the pointers below is set, according to
    // kind, and the later steps follow it. The return value says whether that library is loaded.
    // The counts must be zeroed by the caller, since on some curve types nothing is written.
    CHWParamRcvGeneral* p = m_pParam;
    CSC6660Lib* l60 = kind == enSC6660 ? p->GetSC6660Lib() : nullptr;
    CSC6618Lib* l18 = kind == enSC6618 ? p->GetSC6618Lib() : nullptr;
    CSC6618MultiLib* lm = kind == enSC6618Multi ? p->GetSC6618MultiLib() : nullptr;
    const bool loaded =
        (l60 && l60->IsLoaded()) || (l18 && l18->IsLoaded()) || (lm && lm->IsLoaded());
    int B = 0, L = 0, Gm = 0, S0 = 0, S1 = 0;
    double M = 0;
    if (l60) {
        l60->GetBrightness(&B);
        l60->GetBrightnessLimit(&L);
        l60->GetGammaMax(&Gm);
        // Both percentages scale the library's maximum: a limit of 80 and a brightness of 50 turn
        // 65535 into 26214.
        M = (static_cast<float>(L) / 100.0f) * ((static_cast<float>(B) / 100.0f) * Gm);
    } else if (l18) {
        l18->GetBrightBF(&B);
        l18->GetGammaMax6618(&Gm);
        M = (static_cast<float>(B) / 100.0f) * Gm;
    } else if (lm) {
        lm->GetBrightBF(&B);
        lm->GetGammaMax6618Multi(&Gm);
        const uint16_t chip = p->GetChipType();
        // For these three chip types brightness does not enter the maximum.
        M = (chip == 96 || chip == 97 || chip == 98) ? Gm : (static_cast<float>(B) / 100.0f) * Gm;
    }
    bool on = false;
    const int b = ShakeBits(&on);
    const uint16_t chip = p->GetChipType();
    // Widens the maximum by b bits and fills the new low bits with ones: 65535 with two bits
    // becomes 262143. The preview leaves this out, as do chip types 159 and 100 of the multi-chip
    // library.
    if (withShake && on && !(lm && (chip == 159 || chip == 100)))
        M = M * std::pow(2.0, b) + std::pow(2.0, b) - 1;
    if (l60) {
        l60->GetGammaStart(&S0);
        l60->GetGammaStep(&S1);
    } else if (l18) {
        l18->GetGammaStart6618(&S0);
        l18->GetGammaStep6618(&S1);
    } else if (lm) {
        lm->GetGammaStart6618Multi(&S0);
        lm->GetGammaStep6618Multi(&S1);
    }
    const int T = CurveType();
    int start = S0, step = S1, mode = 0;
    bool call = true;
    // Curve type 0 uses the library's start and step as they are, type 1 doubles both and type 2
    // switches the mode to 3. Any other type makes no call, which pCalled reports.
    if (T == 1) {
        start = 2 * S0, step = 2 * S1;
    } else if (T == 2) {
        mode = 3;
    } else if (T != 0) {
        call = false;
    }
    const int Mi = static_cast<int>(M);
    int rc = 0;
    if (call) {
        if (l60) rc = l60->CreateGammaTable(gamma, start, step, Mi, mode, counts);
        if (l18) rc = l18->CreateGammaTable6618(gamma, start, step, Mi, mode, counts);
        if (lm) rc = lm->CreateGammaTable6618Multi(gamma, start, step, Mi, mode, counts);
    }
    if (pCalled) *pCalled = call;
    if (pResult) *pResult = rc;
    return loaded;
}

void CGammaTableCalculator::ShiXinTable(EnShiXin kind) {
    CHWParamRcvGeneral* p = m_pParam;
    // Without a library object the table is left as it was.
    if ((kind == enSC6660 && !p->GetSC6660Lib()) || (kind == enSC6618 && !p->GetSC6618Lib()) ||
        (kind == enSC6618Multi && !p->GetSC6618MultiLib()))
        return;
    int counts[256] = {};
    bool called = false;
    int rc = 0;
    const bool loaded = ShiXinCounts(kind, p->m_gamma, true, counts, &called, &rc);
    // The library's return value is kept as the weight only if the call was made and the library
    // was there; otherwise rc is just its initial 0.
    if (kind == enSC6660 && called && loaded) p->m_gammaWeight = static_cast<uint32_t>(rc);
    const char* name = kind == enSC6660   ? "SC6660 library"
                       : kind == enSC6618 ? "SC6618 library"
                                          : "multi-chip library";
    // A library that is not there leaves every count 0: a black screen.
    if (!loaded) return FallBackToStandard(8, name, true);
    if (AllZero(counts, 256) && CurveType() != 3) return FallBackToStandard(8, name, false);
    StoreCounts(counts, 8, enCountStore);
    // Reached only when the table came from the library, as the fallback returns earlier. The
    // chip's parameter buffer is rebuilt after the new weight and table are in place.
    if (kind == enSC6660) p->GenSC6660ParamToBuf();
    if (kind == enSC6618) p->GenSC6618ParamToBuf();
    if (kind == enSC6618Multi) p->GenSC6618MultiParamToBuf();
}

void CGammaTableCalculator::CalGammaTableForSC6660() {
    ShiXinTable(enSC6660);
}
void CGammaTableCalculator::CalGammaTableForSC6618() {
    ShiXinTable(enSC6618);
}
void CGammaTableCalculator::CalGammaTableForSC6618Multi() {
    ShiXinTable(enSC6618Multi);
}

// Computes a curve for a trial gamma into the caller's buffer and leaves the configuration's table
// alone. The buffer needs 1152 bytes.
void CGammaTableCalculator::ShiXinPreview(EnShiXin kind, float gamma, uint8_t* out) {
    CHWParamRcvGeneral* p = m_pParam;
    if (out == nullptr || (kind == enSC6660 && !p->GetSC6660Lib()) ||
        (kind == enSC6618 && !p->GetSC6618Lib()) ||
        (kind == enSC6618Multi && !p->GetSC6618MultiLib()))
        return;
    int counts[256] = {};
    ShiXinCounts(kind, gamma, false, counts, nullptr, nullptr);
    const int shake = ShakeBits();
    for (int i = 0; i < 256; ++i)
        GetOneGammaData(out,
                        Clamp24(static_cast<long long>(
                            static_cast<uint32_t>(Round(counts[i] * 256.0)) >> shake)),
                        i);
    // Copies the first 64 entries to places 256 and 320, where the 8-bit layout keeps the start of
    // colours 2 and 3. Their remaining entries are not written.
    std::memcpy(out + 768, out, 192);
    std::memcpy(out + 960, out, 192);
}

void CGammaTableCalculator::CalGammaTableForSC6660(float gamma, uint8_t* out) {
    ShiXinPreview(enSC6660, gamma, out);
}
void CGammaTableCalculator::CalGammaTableForSC6618(float gamma, uint8_t* out) {
    ShiXinPreview(enSC6618, gamma, out);
}
void CGammaTableCalculator::CalGammaTableForSC6618Multi(float gamma, uint8_t* out) {
    ShiXinPreview(enSC6618Multi, gamma, out);
}

// Maximum from the library's brightness and top value, without shake bits, which GetMaxGammaValue
// adds. If no library object exists, the full 16-bit 65535 is returned so that the curve keeps its
// range.
int CGammaTableCalculator::GetShiXinMaxGammaValue() {
    CHWParamRcvGeneral* p = m_pParam;
    int B = 0, L = 0, Gm = 0;
    if (p->IsSC6660SeriesChip() && p->GetSC6660Lib()) {
        p->GetSC6660Lib()->GetBrightness(&B);
        p->GetSC6660Lib()->GetBrightnessLimit(&L);
        p->GetSC6660Lib()->GetGammaMax(&Gm);
        return static_cast<int>((B / 100.0f) * Gm * (L / 100.0f));
    }
    if (p->IsSC6618SeriesChip() && p->GetSC6618Lib()) {
        p->GetSC6618Lib()->GetBrightBF(&B);
        p->GetSC6618Lib()->GetGammaMax6618(&Gm);
        return static_cast<int>(Gm * (B / 100.0f));
    }
    if (p->IsSC6618MultiChip() && p->GetSC6618MultiLib()) {
        p->GetSC6618MultiLib()->GetBrightBF(&B);
        p->GetSC6618MultiLib()->GetGammaMax6618Multi(&Gm);
        return static_cast<int>(Gm * (B / 100.0f));
    }
    return 65535;
}

// Unlike the other chips, this one gets a curve per colour: cp[50] to cp[52] differ by colour,
// while cp[48] and cp[49] are shared. False means no library object or one that is not loaded.
bool CGammaTableCalculator::AXS6018Counts(int counts[3][256]) {
    CAXS6018Lib* lib = m_pParam->GetAXS6018Lib();
    if (lib == nullptr) return false;
    const int g = m_pParam->GetGrayLevel();
    const SChipCustomPlus cp = m_pParam->GetChipCustomPlus();
    for (int c = 0; c < 3; ++c)
        lib->axs6018_GetGamma(g, m_pParam->m_gamma, cp[48], cp[50 + c], cp[49], counts[c]);
    return lib->IsLoaded();
}

void CGammaTableCalculator::CalGammaTableForAXS6018() {
    if (m_pParam->GetAXS6018Lib() == nullptr) return;
    int counts[3][256] = {};
    if (!AXS6018Counts(counts)) return FallBackToStandard(8, "AXS6018 library", true);
    if (AllZero(&counts[0][0], 3 * 256)) return FallBackToStandard(8, "AXS6018 library", false);
    const int shake = ShakeBits();
    const int g2 = m_pParam->GetGrayLevel();
    uint8_t* t = Table(8);
    // Each colour has its own counts, so they are placed through the grid index and Replicate must
    // not follow, as it would overwrite colours 2 and 3 with the first.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i)
            GetOneGammaData(t,
                            Clamp24(static_cast<long long>(
                                (static_cast<uint32_t>(counts[c][i]) << (24 - g2)) >> shake)),
                            GetIndexFromSeperateGrid(8, i, c + 1, 1));
}

int CGammaTableCalculator::GetAXS6018MaxGammaValue() {
    if (m_pParam->GetAXS6018Lib() == nullptr) return 0;
    int counts[3][256] = {};
    AXS6018Counts(counts);
    // The largest count over the three colours, so none of them exceeds the reported maximum.
    int m = 0;
    for (auto& c : counts)
        for (int v : c) m = std::max(m, v);
    return m;
}
