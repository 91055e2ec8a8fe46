// Which operating point each decoder takes from the refresh table: the first
// row whose keys all equal the image's, the last one where an R0 scale of 1.90
// asks for it, and what the decoder then copies from that row.
#include <vector>

#include "DecoderFixture.h"
#include "RefreshRate.h"
#include "StandInRows.h"

namespace {

enum class EKeys { Shown, Shown9931, Low9935, Count9919 };

struct SRowDecoder {
    const char* name;
    int chip, version;
    EKeys keys;
    int split;       // how the high-bits code carries the count and the variant
    bool r0Last;     // an R0 scale of 1.90 takes the last matching row
    bool avail;      // the row must be available for the 9930 factor
    bool real;       // the effective high-bits count is taken from the row
    bool synthetic;  // the chip's own table is not carried: the one below stands in
};

// Code splits: 0 the 9961 and 9929 rule (below 14 plain, else mod 10 with
// variant 1), 1 hundreds, 2 the count alone, 3 tens, 4 sixteens.
const SRowDecoder kRowDecoders[] = {
    {"9961", 5, 0, EKeys::Shown, 0, false, false, true, true},
    {"9961 v6", 5, 6, EKeys::Shown, 0, false, false, true, true},
    {"9931", 20, 0, EKeys::Shown9931, 1, false, false, false, false},
    {"9935", 8, 0, EKeys::Low9935, 2, false, false, true, false},
    {"9935 v7", 8, 7, EKeys::Low9935, 2, false, false, true, false},
    {"9935 v9", 8, 9, EKeys::Low9935, 2, false, false, true, false},
    {"9935B", 12, 0, EKeys::Low9935, 2, false, false, true, false},
    {"9936", 17, 0, EKeys::Low9935, 2, false, false, true, false},
    {"9929", 4, 0, EKeys::Shown, 0, true, false, true, false},
    {"9929 v3", 4, 3, EKeys::Shown, 3, false, false, true, false},
    {"9929 v4", 4, 4, EKeys::Shown, 0, true, false, true, false},
    {"9929 v8", 4, 8, EKeys::Shown, 3, true, false, true, true},
    {"9930", 6, 0, EKeys::Shown, 4, true, true, true, true},
    {"9930 v5", 6, 5, EKeys::Shown, 4, true, true, true, true},
    {"9917", 9, 0, EKeys::Count9919, 2, false, false, true, false},
    {"9919", 7, 0, EKeys::Count9919, 2, false, false, true, false},
};

struct SKeys {
    int high, sub, rate, variant;  // variant -1: not a key
};

SKeys KeysOf(const SRowDecoder& d, const ScanModeResult& r) {
    switch (d.keys) {
        case EKeys::Shown:
            return {r.mode.nT, r.mode.nRefreshSub, r.nFrameRate, r.mode.nY2};
        case EKeys::Shown9931:
            return {r.mode9931.tWeight9931, r.mode9931.subframeCount9931, r.nFrameRate,
                    r.mode9931.nVariant9931};
        case EKeys::Low9935:
            return {r.mode9935.bitCount9935, r.mode9935.subframeCount9935, r.nFrameRate, -1};
        case EKeys::Count9919:
        default:
            return {r.mode9919.tNumber9919, r.mode9919.subframeCount9919, r.nFrameRate, -1};
    }
}

int EffectiveOf(const SRowDecoder& d, const ScanModeResult& r) {
    switch (d.keys) {
        case EKeys::Low9935:
            return r.mode9935.nConst16;
        case EKeys::Count9919:
            return r.mode9919.t16Count9919;
        default:
            return r.mode.nT2;
    }
}

bool SameKeys(const SKeys& a, const SKeys& b) {
    return a.high == b.high && a.sub == b.sub && a.rate == b.rate &&
           (a.variant < 0 || a.variant == b.variant);
}

// The high-bits code that decodes to the count and the variant, or -1.
int Encode(const SRowDecoder& d, const SKeys& k) {
    int c = -1;
    switch (d.split) {
        case 0:
            if (k.variant == 0 && k.high >= 1 && k.high <= 13) c = k.high;
            if (k.variant == 1 && k.high >= 0 && k.high <= 9) c = k.high + (k.high >= 4 ? 10 : 20);
            break;
        case 1:
            if (k.high >= 1 && k.high <= 99) c = k.variant * 100 + k.high;
            break;
        case 2:
            c = k.high;
            break;
        case 3:
            if (k.high >= 0 && k.high <= 9 && k.variant >= 0) c = k.variant * 10 + k.high;
            break;
        case 4:
            // Factor 0 takes nothing off the variant.
            if (k.high >= 0 && k.high <= 15 && k.variant >= 0) c = k.variant * 16 + k.high;
            break;
    }
    return c >= 1 && c <= 255 ? c : -1;
}

// Scan 16, shift length 32 (1024 for the stand-in rows): scan modes fit.
void Fitting(bool standIn) {
    usMain[9] = static_cast<uint16_t>((usMain[9] & ~0x3F00) | (15 << 8));
    usMain[10] = static_cast<uint16_t>((usMain[10] & ~0x7F) | (standIn ? 63 : 1));
}

TEST_F(DecoderTest, EachDecoderTakesTheRowWhoseKeysMatchTheImage) {
    for (const auto& d : kRowDecoders) {
        SetUp();
        SetScanModeTableHook(d.synthetic ? StandIn : nullptr);
        Image(d.chip, d.version);
        Fitting(d.synthetic);
        ASSERT_EQ(ExplainData(), 0) << d.name;
        const int n = m_nResultNum < kResultRows ? m_nResultNum : kResultRows;
        ASSERT_GT(n, 1) << d.name;
        const std::vector<ScanModeResult> rows(m_ResultTable, m_ResultTable + n);
        int checked = 0;
        for (int t = 0; t < n; ++t) {
            const SKeys k = KeysOf(d, rows[t]);
            const int code = Encode(d, k);
            if (code < 0 || k.sub < 1 || k.sub > 255 || k.rate < 1 || k.rate > 65535) continue;
            std::vector<int> matches;
            for (int r = 0; r < n; ++r)
                if (SameKeys(KeysOf(d, rows[r]), k) && (!d.avail || rows[r].nLevelFlag[0] != 0))
                    matches.push_back(r);
            if (matches.empty()) continue;
            for (const int w1015 : {100, 190}) {
                SetUp();
                Image(d.chip, d.version);
                Fitting(d.synthetic);
                usMain[1005] = static_cast<uint16_t>(k.sub << 8 | code);
                usMain[1004] = static_cast<uint16_t>(k.rate);
                usMain[1015] = static_cast<uint16_t>(w1015);
                m_DefaultPara.nRealHighBitsNum = -5;
                ASSERT_EQ(ExplainData(), 0) << d.name << " row " << t;
                const int expected = d.r0Last && w1015 == 190 ? matches.back() : matches.front();
                EXPECT_EQ(m_nDefaultIndex, expected) << d.name << " row " << t << " " << w1015;
                EXPECT_EQ(m_DefaultPara.nRefreshRate, rows[expected].nRefreshRate)
                    << d.name << " row " << t;
                EXPECT_EQ(m_DefaultPara.nRealHighBitsNum,
                          d.real ? EffectiveOf(d, rows[expected]) : -5)
                    << d.name << " row " << t;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << d.name;
    }
    SetScanModeTableHook(nullptr);
}

}  // namespace
