// Test-data correction of the 9929 family: the Y2 fix values added to the OE
// table and the ordinary fix values, the outer mode and the usable codes read
// from the test file.
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "FixOE.h"
#include "NeighbourServices.h"
#include "Oe9929Family.h"
#include "TimingSettings.h"
#include "configDLL6619.h"

double Rweighttest[256], Gweighttest[256], Bweighttest[256];
int32_t oefixarrayOld2[kOeFixEntries];
int32_t oefixarrayCur2[kOeFixEntries];
int32_t ifUseOuterMode = 0;
int32_t OuterOe[4096];
int32_t OuterpTable[4096];
int32_t OuterShift[1024];
int32_t UsableCode[1024];
int32_t codeline = 0;

namespace {

// A test file larger than this is not read.
constexpr long kMaxTestFile = 4L << 20;
constexpr int kWordMax = 1023;

// Reads the text as the formatted reads of the file would: a number that
// does not parse leaves the input where it was.
class CTestText {
public:
    CTestText(const char* text, size_t n) : m_text(text != nullptr ? std::string(text, n) : "") {}
    bool Word(std::string& w) {
        Skip();
        w.clear();
        while (m_at < m_text.size() && !Space(m_text[m_at]) && w.size() < kWordMax)
            w += m_text[m_at++];
        return !w.empty();
    }
    bool Int(int& v) {
        Skip();
        if (m_at >= m_text.size()) return false;
        const char* s = m_text.c_str() + m_at;
        char* end = nullptr;
        errno = 0;
        const long long x = std::strtoll(s, &end, 10);
        if (end == s) return false;
        m_at += static_cast<size_t>(end - s);
        if (x > std::numeric_limits<int>::max())
            v = std::numeric_limits<int>::max();
        else if (x < std::numeric_limits<int>::min())
            v = std::numeric_limits<int>::min();
        else
            v = static_cast<int>(x);
        return true;
    }
    bool Real(double& v) {
        Skip();
        if (m_at >= m_text.size()) return false;
        const char* s = m_text.c_str() + m_at;
        char* end = nullptr;
        const double x = std::strtod(s, &end);
        if (end == s) return false;
        m_at += static_cast<size_t>(end - s);
        v = x;
        return true;
    }
    // "name=%d": the value after the name, 0 when it does not read.
    int Header(const char* name) {
        Skip();
        const size_t n = std::strlen(name);
        int v = 0;
        if (m_text.compare(m_at, n, name) == 0) {
            m_at += n;
            if (!Int(v)) v = 0;
        }
        return v;
    }
    void Rewind() { m_at = 0; }

private:
    static bool Space(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    void Skip() {
        while (m_at < m_text.size() && Space(m_text[m_at])) ++m_at;
    }
    std::string m_text;
    size_t m_at = 0;
};

ScanModeResult* Row() {
    if (m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) return nullptr;
    return &m_ResultTable[m_nDefaultIndex];
}

// Entries 3 R T of the row, 0 when the row does not fit the tables.
int Entries(const ntmodext& m) {
    if (m.nT < 1 || m.nSub < 1 || m.nT > 16) return 0;
    const long long n = 3LL * m.nT * m.nSub;
    return n <= kOeFixEntries ? static_cast<int>(n) : 0;
}

void Weights(CTestText& in, int count) {
    double* const w[3] = {Rweighttest, Gweighttest, Bweighttest};
    for (double* colour : w)
        for (int i = 0; i < count; ++i) {
            double v = 0.0;
            colour[i] = in.Real(v) ? v : 0.0;
        }
}

void FixFromWeights(ntmodext& m, int32_t* oldFix, int32_t* curFix) {
    int32_t* oe = reinterpret_cast<int32_t*>(m_par.uOeTable);
    fix_oe_by_testdata(m.nT, m.nSub, Rweighttest, Gweighttest, Bweighttest, oe,
                       const_cast<int32_t*>(m.pBitTbl), oldFix, curFix);
}

// The outer-mode block. A section word that does not match ends it where it
// stands: what was read and set before stays.
void OuterMode(CTestText& in, ntmodext& m) {
    const int t = in.Header("mode=");
    const int r = in.Header("subfrm=");
    const int s = in.Header("shiftbits=");
    const int c = in.Header("codeline=");
    // OuterShift holds 1024 values: a larger count refuses the block.
    if (t < 3 || t > 9 || r < 1 || r > 128 || c < 0 || c > 1024 || s < 0 || s > 1024) return;
    std::string w;
    if (!in.Word(w) || w != "oe:") return;
    for (int i = 0; i < 3 * r * t; ++i) in.Int(OuterOe[i]);
    if (!in.Word(w) || w != "ptable:") return;
    for (int i = 0; i < r * t; ++i) in.Int(OuterpTable[i]);
    m.pBitTbl = OuterpTable;
    if (!in.Word(w) || w != "shift:") return;
    for (int i = 0; i < s; ++i) in.Int(OuterShift[i]);
    const bool codes = in.Word(w) && w == "usecodes:";
    m.pShiftTbl = OuterShift;
    if (!codes) return;
    std::memset(UsableCode, 0, sizeof(UsableCode));
    for (int i = 0; i < c; ++i) in.Int(UsableCode[i]);
    // The block's own count goes with its list.
    codeline = c;
    ifUseOuterMode = 1;
}

// The test file, opened for reading and writing as the command marker is
// written back into it; false when it does not open, is not a regular file
// or is too large. The open file is left in f.
bool ReadTestFile(std::string& text, FILE*& f) {
    f = nullptr;
    if (m_strTestFile[0] == '\0') return false;
    f = std::fopen(m_strTestFile, "r+b");
    if (f == nullptr) return false;
    struct stat st {};
    bool ok = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxTestFile;
    if (ok) {
        text.resize(static_cast<size_t>(st.st_size));
        ok = std::fread(&text[0], 1, text.size(), f) == text.size();
    }
    if (!ok) {
        std::fclose(f);
        f = nullptr;
    }
    return ok;
}

// An applied "oefix" file starts with "=====" from then on: later calls keep
// its fix values instead of computing them again.
void MarkApplied(FILE* f) {
    if (std::fseek(f, 0, SEEK_SET) == 0) std::fwrite("=====", 1, 5, f);
}

// Applies one variant's command; 1 when a Y2 "oefix" computed fix values.
int Apply(CTestText& in, bool y2) {
    ScanModeResult* row = Row();
    if (row == nullptr) return 0;
    ntmodext& m = row->mode;
    std::string cmd;
    in.Word(cmd);
    if (y2) {
        if (cmd == "clean") {
            std::memset(oefixarrayOld, 0, sizeof(oefixarrayOld));
            std::memset(oefixarrayCur, 0, sizeof(oefixarrayCur));
            m_strTestFile[0] = '\0';
        } else if (cmd == "oefix") {
            Weights(in, 20);
            if (Entries(m) != 0) FixFromWeights(m, oefixarrayOld, oefixarrayCur);
            return 1;
        } else if (cmd == "=====") {
        } else if (cmd == "setfix") {
            for (int i = 0; i < kOeFixEntries; ++i) {
                int v = 0;
                if (!in.Int(v)) v = 0;
                oefixarrayOld[i] = v;
                oefixarrayCur[i] = v;
            }
        } else {
            in.Rewind();
            Weights(in, 256);
        }
        return 0;
    }
    std::memset(oefixarrayOld2, 0, sizeof(oefixarrayOld2));
    std::memset(oefixarrayCur2, 0, sizeof(oefixarrayCur2));
    if (cmd == "clean") {
        ifUseOuterMode = 0;
        m_strTestFile[0] = '\0';
    } else if (cmd == "oefix") {
        Weights(in, 20);
        if (Entries(m) != 0) FixFromWeights(m, oefixarrayOld2, oefixarrayCur2);
    } else if (cmd == "setmode") {
        OuterMode(in, m);
    }
    return 0;
}

}  // namespace

int sc9929_apply_test_text(const char* text, size_t length, int y2) {
    CTestText in(text, length);
    return Apply(in, y2 != 0);
}

void test_data_deal_for_9929yin() {
    ScanModeResult* row = Row();
    if (row == nullptr) return;
    ntmodext& m = row->mode;
    const int n = Entries(m);
    if (m_strTestFile[0] == '\0') {
        std::memset(oefixarrayOld, 0, sizeof(oefixarrayOld));
        std::memset(oefixarrayCur, 0, sizeof(oefixarrayCur));
        double e[3][4] = {};
        for (int c = 0; c < 3; ++c) GetError(c, &e[c][0], &e[c][1], &e[c][2], &e[c][3]);
        if (n != 0)
            for (int c = 0; c < 3; ++c)
                for (int g = 0; g < m.nSub; ++g)
                    for (int k = 1; k < m.nT; ++k) {
                        const double v = e[c][1];
                        oefixarrayCur[(c * m.nSub + g) * m.nT + k] =
                            std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int32_t>(v) : 0;
                    }
    } else {
        std::string text;
        FILE* f = nullptr;
        if (ReadTestFile(text, f)) {
            CTestText in(text.data(), text.size());
            if (Apply(in, true) == 1) MarkApplied(f);
            std::fclose(f);
        }
    }
    for (int i = 0; i < n; ++i) m_par.uOeTable[i] += static_cast<uint32_t>(oefixarrayCur[i]);
}

void test_data_deal_for_9929() {
    std::memset(oefixarrayOld, 0, sizeof(oefixarrayOld));
    std::memset(oefixarrayCur, 0, sizeof(oefixarrayCur));
    std::string text;
    FILE* f = nullptr;
    if (!ReadTestFile(text, f)) return;
    CTestText in(text.data(), text.size());
    Apply(in, false);
    std::fclose(f);
}
