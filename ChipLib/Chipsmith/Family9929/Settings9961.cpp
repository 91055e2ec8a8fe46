// Pad information of the 9961: each driver IC of a unit takes 1 to 4 scan
// lines; the counts live only in the IC block of the image.
#include "Settings9961.h"

#include "configDLL6619.h"

namespace {

// Stores the pad count of each driver IC in the image words from LS9737ADDR on and recovers the
// counts from them. Version 6 uses three blocks of one word per IC, other versions four words per
// IC that hold a running scan line. Both directions pass through Check first, and both depend on
// the parity of m_nStartColor3, the version and m_nScan, which must therefore be the same when
// setting and getting.
void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value & 0xFFFF), false, false);
}

int Read(int addr, int low, int high) {
    uint16_t v = 0;
    GetBit16(addr, low, high, &v, false, false);
    return v;
}

int ReadDirect(int addr, int low, int high) {
    if (addr < 0 || addr >= kImageWords) return 0;
    return (usMain[addr] >> low) & ((1 << (high - low + 1)) - 1);
}

int Check(const void* pads, int count) {
    if (bLoad != 1) return 5;
    if (nchipID != 5) return 1;
    if (count != m_nICNum || pads == nullptr || count <= 0) return 7;
    return 0;
}

bool Odd() {
    return (m_nStartColor3 & 1) != 0;
}

// Pad code and pad field of version 6 by pad count 4, 3, 2, 1.
void CodeAndField(int pad, int* code, int* field) {
    const bool variant = m_n9812 != 0 || m_n9806 != 0;
    // The low two bits of each odd-case code equal 4 - pad, also for the variants 46 and 63, and
    // GetPadInfor9961 relies on this: 37 ends in 1 and reads back as 3 pads. In the even case the
    // field carries that value.
    if (Odd()) {
        static const int kCode[4] = {36, 37, 38, 39};
        *code = kCode[4 - pad];
        if (variant && pad == 2) *code = 46;
        if (variant && pad == 1) *code = 63;
        *field = 3;
    } else {
        static const int kCode[4] = {27, 44, 48, 0};
        *code = kCode[4 - pad];
        if (variant && pad == 2) *code = 59;
        if (variant && pad == 1) *code = 63;
        *field = 4 - pad;
    }
}

}  // namespace

int SetPadInfor9961(const int* pads, int count) {
    const int rc = Check(pads, count);
    if (rc != 0) return rc;
    const int n = m_nICNum;
    const int base = LS9737ADDR;
    if (m_nVersionID == 6) {
        for (int i = 0; i < n; ++i) {
            int line = 0;
            if (i == 0)
                line = Odd() ? pads[0] - 1 : m_nScan - 1;
            else
                line = Read(base + i - 1, 4, 9) + (Odd() ? pads[i] : -pads[i - 1]);
            Write(base + i, 4, 9, line);
            Write(base + i, 0, 3, 5);
            Write(base + i, 14, 15, 1);
            Write(base + i, 10, 13, 12);
            // CodeAndField indexes its tables by pad count, so other counts leave the second and
            // third block untouched.
            if (pads[i] < 1 || pads[i] > 4) continue;
            int code = 0, field = 0;
            CodeAndField(pads[i], &code, &field);
            Write(base + n + i, 4, 9, code);
            Write(base + n + i, 0, 3, 5);
            Write(base + n + i, 14, 15, 1);
            Write(base + n + i, 10, 13, 13);
            Write(base + 2 * n + i, 4, 5, field);
            Write(base + 2 * n + i, 0, 3, 5);
            Write(base + 2 * n + i, 14, 15, 1);
            Write(base + 2 * n + i, 10, 13, 14);
            Write(base + 2 * n + i, 6, 9, 15);
        }
        return 0;
    }
    // pads[0] is not stored here; the first line is 3 whatever its value.
    int v = 3;
    for (int i = 0; i < n; ++i) {
        const int k = Odd() ? n - 1 - i : i;
        // A scan count of 0 has no lines to wrap around.
        if (i > 0) v = m_nScan > 0 ? (pads[i] + v) % m_nScan : pads[i] + v;
        for (int w = 0; w < 3; ++w) Write(base + 4 * k + w, 4, 9, v);
    }
    return 0;
}

int GetPadInfor9961(int* pads, int count) {
    const int rc = Check(pads, count);
    if (rc != 0) return rc;
    const int n = m_nICNum;
    const int base = LS9737ADDR;
    if (m_nVersionID == 6) {
        for (int i = 0; i < n; ++i) pads[i] = 4 - Read(base + (Odd() ? n : 2 * n) + i, 4, 5);
        return 0;
    }
    auto s = [&](int k) { return ReadDirect(base + 4 * k, 4, 9); };
    auto wrap = [](int d) { return d < 0 ? d + m_nScan : d; };
    if (Odd())
        for (int k = 0; k + 1 < n; ++k) pads[n - 1 - k] = wrap(s(k) - s(k + 1));
    else
        for (int i = 1; i < n; ++i) pads[i] = wrap(s(i) - s(i - 1));
    // The first IC gets the scan lines the others leave over, at least 0.
    int rest = m_nScan;
    for (int i = 1; i < n; ++i) rest -= pads[i];
    pads[0] = rest < 0 ? 0 : rest;
    return 0;
}
