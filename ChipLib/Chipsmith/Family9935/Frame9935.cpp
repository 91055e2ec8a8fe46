// Shared steps of the 16-to-16 calculators of the 9935 family and the 9931.
#include "Frame9935.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "FixOE.h"
#include "NumberFormats.h"
#include "OeArray.h"
#include "OpenDetection.h"
#include "SafeTextFile.h"
#include "ScanTextDump.h"
#include "Sc9935Records.h"
#include "configDLL6619.h"

int32_t m_n9935OEDiv = 1;

namespace frame9935 {

namespace {

constexpr int kField13 = 0x1FFF;

int Trunc(double v) {
    return static_cast<int>(v);
}

int ReorderRow(int idx) {
    return data_9935_16t16.reorder_dst[idx];
}

}  // namespace

int PulseSum() {
    return m_nPulse + m_nLowPulse;
}

int Limited(long long x) {
    const long long low = PulseSum();
    if (x < low) x = low;
    if (x > 8191) x = 8191;
    return OELIMIT(static_cast<int>(x));
}

int Floored(long long x) {
    const long long v = std::max<long long>(x, m_nLowPulse) + m_nPulse;
    // Cut to 16 bits before it is shifted into place, as the chip word takes it.
    return static_cast<int>(v & 0xFFFF);
}

int LineWidth(const ScanModeResult& row) {
    const double k = static_cast<int>(m_dDeltaK * 10000) / 10000.0;
    return Trunc(k * row.dSlotClocks);
}

int ScanClass(bool threeWay) {
    if (m_nScan > 57) return 16;
    if (!threeWay || m_nScan > 52) return 32;
    return 64;
}

ScanModeResult* DefaultRow() {
    if (m_nResultNum <= 0 || m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) return nullptr;
    return &m_ResultTable[m_nDefaultIndex];
}

namespace {

constexpr int kPlaceOf[6][3] = {
    {0, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0},
};

template <typename T>
void Order(const T in[3], T out[3]) {
    const int o = m_rgbSeq >= 0 && m_rgbSeq <= 5 ? m_rgbSeq : 0;
    for (int c = 0; c < 3; ++c) out[kPlaceOf[o][c]] = in[c];
}

}  // namespace

void InOrder(const int in[3], int out[3]) {
    Order(in, out);
}

void InOrder(const double in[3], double out[3]) {
    Order(in, out);
}

bool SeparateMode() {
    return m_n9739Mode == 2 || m_n9739Mode == 10 || m_n9739Mode == 11;
}

void PutOe(int word, int value, bool direct) {
    const auto v = static_cast<uint16_t>(value & kField13);
    if (direct)
        SetBit16Direct(word, 3, 15, v);
    else
        SetBit16(word, 3, 15, v, false, false);
}

void PutShift(int shift) {
    SetBit16(IP_ADDR + 8, 0, 1, static_cast<uint16_t>(shift & 3), false, false);
}

void Reorder(int n) {
    creatreordertbl(reinterpret_cast<char*>(data_9935_16t16.reorder_src),
                    reinterpret_cast<char*>(data_9935_16t16.reorder_dst), n);
}

void LevelWords(int n, int l, int d, bool viaReorder, int pulseAdd, LevelError e, bool pulseWords) {
    const int32_t* t = data_9935_16t16.oe_tbl;
    const bool separate = SeparateMode();
    const int set1[3] = {Trunc(m_dErrorSet1R), Trunc(m_dErrorSet1G), Trunc(m_dErrorSet1B)};
    for (int j = 0; j < n; ++j) {
        const int s = viaReorder ? ReorderRow(n - 1 - j) : n - 1 - j;
        const int32_t* row = t + s * l;
        for (int q = 0; q < l - 1; ++q) {
            if (q >= 4) {
                if (j == 0) PutOe(FIXOEADDR + 63 + q, Limited(1LL * t[l + 3 - q] * d), false);
            } else if (q == 3) {
                PutOe(1408 + 2 * j, Limited(1LL * row[4] * d), true);
            } else if (q == 2) {
                PutOe(1409 + 2 * j, Limited(1LL * row[3] * d), true);
            } else if (q == 1) {
                for (int base : {1536, 1664, 1792})
                    PutOe(base + 2 * j, Limited(1LL * row[2] * d), true);
            } else {
                const int common =
                    e == LevelError::RedLastElseGreen && j != n - 1 ? set1[1] : set1[0];
                const int bases[3] = {1537, 1665, 1793};
                for (int c = 0; c < 3; ++c) {
                    const int err = separate ? set1[c] : common;
                    PutOe(bases[c] + 2 * j, Limited(1LL * row[1] * d + pulseAdd + err), true);
                }
            }
        }
    }
    if (!pulseWords) return;
    PutOe(FIXOEADDR + 65, Limited(PulseSum()), false);
    PutOe(FIXOEADDR + 66, Limited(PulseSum()), false);
}

void FirstFrameWords(int p, const int e[3]) {
    int lines[3] = {e[0], e[1], e[2]};
    const bool plain = (usMain[46] & 0x8000) != 0 || m_nLowFirstLineR != 0 ||
                       m_nLowFirstLineG != 0 || m_nLowFirstLineB != 0;
    if (!plain) {
        const int first[3] = {m_nFirstLineR, m_nFirstLineG, m_nFirstLineB};
        int f[3] = {0, 0, 0};
        InOrder(first, f);
        for (int c = 0; c < 3; ++c) lines[c] = e[c] + f[c];
    }
    const int blocks[3] = {32, 130, 156};
    for (int b = 0; b < 3; ++b) {
        const int base = FIXOEADDR + blocks[b] + 6 * p;
        if (!SeparateMode()) {
            for (int c = 0; c < 3; ++c) {
                PutOe(base + 2 * c, Floored(e[c]), false);
                PutOe(base + 2 * c + 1, Floored(lines[c]), false);
            }
        } else {
            // Each block carries its own colour and the shortest word elsewhere.
            PutOe(base, Floored(e[b]), false);
            PutOe(base + 1, Floored(lines[b]), false);
            for (int w = 2; w < 6; ++w) PutOe(base + w, PulseSum(), false);
        }
    }
}

void SubFrameWords(int k, int n, const int rgb[3], const int first[3], int fill) {
    int e[3], f[3];
    InOrder(rgb, e);
    InOrder(first, f);
    const int w = n - 1 - k;
    for (int c = 0; c < 3; ++c) {
        PutOe(1024 + 6 * w + 2 * c, Floored(e[c]), true);
        PutOe(1024 + 6 * w + 2 * c + 1, Floored(f[c]), true);
    }
    PutOe(1920 + 2 * w, fill, true);
    PutOe(1921 + 2 * w, fill, true);
}

void EndWords(int n, int lastFill) {
    if (SeparateMode()) {
        for (int off : {19, 28, 37}) PutOe(FIXOEADDR + off, PulseSum(), true);
    } else {
        PutOe(FIXOEADDR + 19, Trunc(n * r0modify / 2.0) + lastFill, true);
    }
    for (int off = 58; off <= 63; ++off) PutOe(FIXOEADDR + off, PulseSum(), false);
}

void CopyTableLayout() {
    const sc9935_16t16& r = data_9935_16t16;
    for (int k = 0; k < 256; ++k) usMain[2048 + k] = static_cast<uint16_t>(r.time_code[k]);
    for (int k = 0; k < 64; ++k)
        usMain[2304 + k] = static_cast<uint16_t>(static_cast<int8_t>(r.line_order[k]));
    for (int k = 0; k < 1024; ++k) usMain[3072 + k] = static_cast<uint16_t>(r.seg_scale[k]);
    for (int k = 0; k < 1024; ++k) {
        const auto v = static_cast<uint32_t>(r.seg_code[k]);
        usMain[4096 + 2 * k] = static_cast<uint16_t>(v);
        usMain[4097 + 2 * k] = static_cast<uint16_t>(v >> 16);
    }
}

void CopyPackedLayout() {
    const sc9935_16t16& r = data_9935_16t16;
    if (m_n16to16Version == 3) {
        for (int k = 0; k < 1024; ++k) {
            usMain[2048 + k] = static_cast<uint16_t>(r.dm_idx_code[k]);
            usMain[3072 + k] = static_cast<uint16_t>(r.dm_idx_code_2[k]);
            const auto v = static_cast<uint32_t>(r.dm_idx_code_3[k]);
            usMain[4096 + 2 * k] = static_cast<uint16_t>(v);
            usMain[4097 + 2 * k] = static_cast<uint16_t>(v >> 16);
        }
        return;
    }
    for (int k = 0; k < 1024; ++k) {
        usMain[2048 + k] = static_cast<uint16_t>(r.dm_time_code[k]);
        usMain[3072 + k] = static_cast<uint16_t>(r.dm_seg_scale[k]);
        usMain[4096 + k] = static_cast<uint16_t>(r.dm_seg_code[k]);
    }
}

void WriteDefaults(const ScanModeResult& row) {
    DefaultPara& p = m_DefaultPara;
    const ntmode9935rec& m = row.mode9935;
    p.nRefreshRate = row.nRefreshRate;
    p.nStartRefreshRate = row.nFrameRate;
    p.nGrayMax = row.nGrayMax;
    p.nBrightUtilization = row.nUtilization;
    p.nHighBitsNum = m.bitCount9935;
    p.nSubFrameNum = m.subframeCount9935;
    p.nRepeatNum = row.nFrameMultiple;
    p.nLineClocks = row.nSlotClocks;
    p.nRealHighBitsNum = m.nConst16;
    usMain[1001] = static_cast<uint16_t>(m_nGammaStart);
    usMain[1002] = static_cast<uint16_t>(m_nGammaMax);
    usMain[1004] = static_cast<uint16_t>(row.nFrameRate);
    // The sub-frame count goes into the high byte of word 1005.
    usMain[1005] = static_cast<uint16_t>((m.bitCount9935 & 0xFF) | (m.subframeCount9935 << 8));
    SetBit16(1006, 0, 7, static_cast<uint16_t>((row.nFrameMultiple - 1) & 0xFF), false, false);
}

namespace {

// The dump is about a thousand short lines, formatted here and written at
// once: a printf per line cost more than the calculation before it.
void Dec(std::string& out, long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void Line(std::string& out, long long a, long long b) {
    Dec(out, a);
    out += ',';
    Dec(out, b);
    out += '\n';
}

void Card2(std::string& out, int s, const int32_t* shift) {
    out += "Field\n";
    for (int n = 0; n < s; ++n) Line(out, shift[n], 1224);
    out += "\nSwitch\n";
    Dec(out, s);
    out += '\n';
    Line(out, 0, s - 1);
    for (int n = 1; n < s; ++n) Line(out, 0, 0);
    out += "\nScan\n";
    for (int n = 0; n < m_nScan; ++n) {
        Dec(out, n);
        out += '\n';
    }
}

// As "%04X,\n" of the low 32 bits.
void Hex(std::string& out, long long v) {
    const auto u = static_cast<uint32_t>(v & 0xFFFFFFFF);
    int digits = 4;
    while (digits < 8 && (u >> (4 * digits)) != 0) ++digits;
    char line[10];
    int n = 0;
    for (int i = digits - 1; i >= 0; --i) line[n++] = "0123456789ABCDEF"[(u >> (4 * i)) & 15];
    line[n++] = ',';
    line[n++] = '\n';
    out.append(line, static_cast<std::size_t>(n));
}

void HexForm(std::string& out, int s, const int32_t* shift) {
    for (int n = 0; n < s; ++n) {
        Hex(out, shift[n]);
        for (int z = 0; z < 3; ++z) Hex(out, 0);
    }
    for (int z = 0; z < (128 - s) * 4; ++z) Hex(out, 0);
    const DefaultPara& d = m_DefaultPara;
    const long long tail[9] = {
        m_nShiftLen / 16, 1, m_nScan, s, d.nRepeatNum, static_cast<long long>(d.nRepeatNum) * s,
        d.nLineClocks,    s, 0};
    for (long long v : tail) Hex(out, v);
    for (int z = 0; z < 503; ++z) Hex(out, 0);
}

}  // namespace

void WriteScanText(int s, const int32_t* shift) {
    // The hex form holds 128 shift values.
    if (shift == nullptr || s < 0 || s > 128) return;
    std::string path;
    if (!ScanTextWanted(path)) return;
    std::string text;
    text.reserve(m_nControlCardId == 2 ? 64 + 16 * static_cast<std::size_t>(s) : 7 * 1024);
    if (m_nControlCardId == 2)
        Card2(text, s, shift);
    else
        HexForm(text, s, shift);
    CSafeTextFile file(path.c_str());
    if (file.File() == nullptr) return;
    if (std::fwrite(text.data(), 1, text.size(), file.File()) != text.size()) return;
    file.Commit();
}

}  // namespace frame9935
