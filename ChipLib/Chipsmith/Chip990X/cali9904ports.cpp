// Per-port calibration data of the 9904 family: the port layout and base
// words, the per-port word files cut from a coefficient grid, and the stream
// files that interleave the bits of a set of ports.
#include <cstdio>
#include <cstring>
#include <string>

#include "Cali9904Files.h"
#include "SafeTextFile.h"
#include "cali9904.h"

using namespace cali9904;

blkpos blkposarray[kCaliPorts];
int32_t pwsporiarray[16384];
const uint16_t cmddata[25] = {0x0C00, 0x0C01, 0x0C02, 0x0C03, 0x0C04, 0x0C05, 0x0C06,
                              0x0C07, 0x0C08, 0x0C09, 0x0C0A, 0x0C0B, 0x0C0C, 0x0C0D,
                              0x0C0E, 0x0C0F, 0x0C10, 0x0C11, 0x0C12, 0x0C13, 0x0C14,
                              0x0C15, 0x0C16, 0x0C17, 0x0E80};

namespace {

constexpr int kLargestBlock = 256;
constexpr int kPlaneValues = 65536;

struct SPlane {
    int32_t width;
    int32_t height;
    double values[kPlaneValues];
};

SPlane r_result, g_result, b_result;
int32_t rcurarray[kPlaneValues], gcurarray[kPlaneValues], bcurarray[kPlaneValues];
int32_t outpwsp[kPlaneValues];

// "%s%02d.dat"; false when the name would pass 1023 characters.
bool PortName(const char* prefix, int n, std::string& name) {
    if (prefix == nullptr) return false;
    char buf[1024];
    const int len = std::snprintf(buf, sizeof(buf), "%s%02d.dat", prefix, n);
    if (len < 0 || len >= static_cast<int>(sizeof(buf))) return false;
    name = buf;
    return true;
}

int ReadBaseWords(const char* path, int32_t* words, int count) {
    if (words == nullptr) return kBadSize;
    if (count < 1 || count > kPwspWords) return kBadSize;
    if (path == nullptr) {
        for (int i = 0; i < count; ++i) words[i] = 0;
        return kOk;
    }
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return kNoFile;
    unsigned last = 0;
    for (int i = 0; i < count; ++i) {
        unsigned v = 0;
        // A word that does not convert repeats the one before it.
        if (std::fscanf(f, "%x,\r\n", &v) == 1) last = v;
        words[i] = static_cast<int32_t>(last);
    }
    std::fclose(f);
    return kOk;
}

int ReadLayout(const char* path, int* blockWidth, int* blockHeight, int* ports, blkpos* positions) {
    if (path == nullptr || positions == nullptr) return kNoFile;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return kNoFile;
    char head[16] = {0};
    const size_t got = std::fread(head, 1, 14, f);
    if (got < 12 || std::memcmp(head, "[PORTLAYOUT]", 12) != 0) {
        std::fclose(f);
        return kBadHeader;
    }
    int w = 0, h = 0, n = 0;
    if (std::fscanf(f, "blkwidth=%d\r\n", &w) != 1 || std::fscanf(f, "blkheight=%d\r\n", &h) != 1 ||
        std::fscanf(f, "portnum=%d\r\n", &n) != 1) {
        std::fclose(f);
        return kBadHeader;
    }
    if (w < 1 || w > kLargestBlock || h < 1 || h > kLargestBlock || n < 1 || n > kCaliPorts) {
        std::fclose(f);
        return kBadSize;
    }
    if (blockWidth != nullptr) *blockWidth = w;
    if (blockHeight != nullptr) *blockHeight = h;
    if (ports != nullptr) *ports = n;
    for (int p = 0; p < n; ++p) {
        int x = 0, y = 0;
        if (std::fscanf(f, "(%d,\t%d)\r\n", &x, &y) == 2) {
            positions[p].x = x;
            positions[p].y = y;
        }
    }
    std::fclose(f);
    return kOk;
}

}  // namespace

int readpwsporifile(const char* path, int32_t* words, int count) {
    return ReadBaseWords(path, words, count) == kOk ? 0 : -1;
}

int readportlayout(const char* path, int* blockWidth, int* blockHeight, int* ports,
                   blkpos* positions) {
    return ReadLayout(path, blockWidth, blockHeight, ports, positions) == kOk ? 0 : -1;
}

void output9904ncurarray_from_caliarray(int32_t* levels, int gain, int width, int height,
                                        double limit, const double* values) {
    if (levels == nullptr || values == nullptr) return;
    if (width < 0 || height < 0 || width > kLargestBlock || height > kLargestBlock) return;
    int n = 0;
    for (int phase = 0; phase < 4; ++phase)
        for (int r = 0; r < height / 2; ++r)
            for (int c = 0; c < width / 2; ++c) {
                const int row = 2 * r + phase / 2;
                const int column = 2 * c + phase % 2;
                double v = values[row * width + column];
                if (v > limit) v = limit;
                levels[n++] = Level(gain, v);
            }
}

int catcali9904nbyram(const int32_t* red, const int32_t* green, const int32_t* blue,
                      const int32_t* base, int32_t* out, int count, int perPhase) {
    if (red == nullptr || green == nullptr || blue == nullptr || out == nullptr) return -1;
    auto half = [perPhase](long long t) { return t * perPhase / 2; };
    const int32_t* sources[3] = {red, green, blue};
    for (int i = 0; i < count; ++i) {
        out[i] = base != nullptr ? base[i] : 0;
        for (int k = 0; k < 24; ++k) {
            if (i < half(k) || i >= half(k + 1)) continue;
            const int g = k / 6;
            const int m = k % 6;
            const long long j = i - half(k - g);
            // Pairs past the level arrays have no levels to pack.
            if (j < 0 || 2 * j + 1 >= kPlaneValues) break;
            const int32_t* src = sources[m % 3];
            const int shift = m < 3 ? 0 : 5;
            out[i] = ((src[2 * j] >> shift) & 0x1F) + 256 * ((src[2 * j + 1] >> shift) & 0x1F);
            break;
        }
    }
    return 0;
}

int getportcalibyblk(const char* coefPath, const char* pwspPath, const char* layoutPath, int red,
                     int green, int blue, int count, int perPhase, int ports, const char* prefix,
                     double limit) {
    int width = 1;
    int height = 1;
    {
        CCoefFile coef;
        const int rc = coef.Open(coefPath, true);
        if (rc != kOk) return rc;
        coef.ReadAll(uv3array, width, height);
    }
    int rc = ReadBaseWords(pwspPath, pwsporiarray, count);
    if (rc != kOk) return rc;
    int bw = 0, bh = 0, layoutPorts = 0;
    rc = ReadLayout(layoutPath, &bw, &bh, &layoutPorts, blkposarray);
    if (rc != kOk) return rc;
    if (layoutPorts != ports) return kBadSize;
    for (int gain : {red, green, blue})
        if (gain < 0 || gain > 1023) return kBadSize;
    // The points per phase address the level arrays.
    if (perPhase < 0 || 12LL * perPhase > kPlaneValues) return kBadSize;
    if (width % bw != 0 || height % bh != 0) return kBadSize;
    SPlane* planes[3] = {&r_result, &g_result, &b_result};
    int32_t* levels[3] = {rcurarray, gcurarray, bcurarray};
    const int gains[3] = {red, green, blue};
    for (int p = 0; p < ports; ++p) {
        const blkpos at = blkposarray[p];
        if (at.x < 0 || at.y < 0 || static_cast<long long>(at.x) * bw >= width ||
            static_cast<long long>(at.y) * bh >= height)
            continue;
        const long long last = (static_cast<long long>(at.y) * bh + bh - 1) * width +
                               static_cast<long long>(at.x) * bw + bw - 1;
        if (last >= kCaliRecords) continue;
        for (int c = 0; c < 3; ++c) {
            planes[c]->width = bw;
            planes[c]->height = bh;
        }
        for (int j = 0; j < bh; ++j)
            for (int l = 0; l < bw; ++l) {
                const pixelcali& e = uv3array[(at.y * bh + j) * width + at.x * bw + l];
                for (int c = 0; c < 3; ++c) planes[c]->values[bw * j + l] = e.coef[4 * c];
            }
        for (int c = 0; c < 3; ++c)
            output9904ncurarray_from_caliarray(levels[c], gains[c], bw, bh, limit,
                                               planes[c]->values);
        catcali9904nbyram(rcurarray, gcurarray, bcurarray, pwsporiarray, outpwsp, count, perPhase);
        std::string name;
        if (!PortName(prefix, p, name)) continue;
        CSafeTextFile out(name.c_str());
        if (out.File() == nullptr) continue;
        for (int i = 0; i < count; ++i)
            std::fprintf(out.File(), "%04x,\r\n", static_cast<unsigned>(outpwsp[i]));
        out.Commit();
    }
    return kOk;
}

namespace {

// Bits into 16-bit words, first bit in bit 0; a word is written when full.
class CBitLines {
public:
    explicit CBitLines(FILE* f) : m_file(f) {}
    void Put(int bit) {
        m_word |= static_cast<unsigned>(bit & 1) << m_bits;
        if (++m_bits == 16) {
            std::fprintf(m_file, "%04x,\r\n", m_word);
            ++m_lines;
            m_word = 0;
            m_bits = 0;
        }
    }
    long long Lines() const { return m_lines; }

private:
    FILE* m_file;
    unsigned m_word = 0;
    int m_bits = 0;
    long long m_lines = 0;
};

void Filler(FILE* f, long long lines) {
    for (long long i = 0; i < lines; ++i) std::fputs("0000,\r\n", f);
}

}  // namespace

int calidatatrans(int ports, int rows, const char* inputPrefix, int perPhase,
                  const char* outputPrefix) {
    // Rows divide the ports; the table holds 64 port files.
    if (ports < 1 || ports > kCaliPorts || rows < 1 || rows > ports || perPhase < 0)
        return kBadSize;
    const int perRow = ports / rows;
    const int lanes = (perRow + 7) / 8 * 8;
    FILE* in[kCaliPorts] = {nullptr};
    CSafeTextFile* out[30] = {nullptr};
    int rc = kOk;
    for (int p = 0; p < ports && rc == kOk; ++p) {
        std::string name;
        if (!PortName(inputPrefix, p, name) || (in[p] = std::fopen(name.c_str(), "rb")) == nullptr)
            rc = kNoFile;
    }
    for (int s = 0; s < 30 && rc == kOk; ++s) {
        std::string name;
        if (!PortName(outputPrefix, s, name)) {
            rc = kNoFile;
            break;
        }
        out[s] = new CSafeTextFile(name.c_str());
        if (out[s]->File() == nullptr) rc = kNoFile;
    }
    if (rc == kOk) {
        unsigned last[kCaliPorts] = {0};
        const long long data = static_cast<long long>(lanes) * 6 * perPhase * rows / 16;
        const long long padded = (data + 1023) / 1024 * 1024;
        for (int f = 0; f < 25; ++f) {
            CBitLines bits(out[f]->File());
            for (int r = 0; r < rows; ++r) {
                for (int b = 11; b >= 0; --b)
                    for (int q = 0; q < lanes; ++q) bits.Put((cmddata[f] >> b) & 1);
                for (int step = 0; step < perPhase / 2; ++step) {
                    int first[kCaliPorts] = {0};
                    int second[kCaliPorts] = {0};
                    for (int q = 0; q < perRow; ++q) {
                        FILE* port = in[perRow * r + q];
                        unsigned v = 0;
                        // A short port file repeats its last word.
                        if (std::fscanf(port, "%x,\r\n", &v) == 1) last[perRow * r + q] = v;
                        v = last[perRow * r + q];
                        first[q] = (v & 0xFF) == 0 ? 32 : static_cast<int>(v & 0xFF);
                        second[q] = ((v >> 8) & 0xFF) == 0 ? 32 : static_cast<int>((v >> 8) & 0xFF);
                    }
                    for (const int* values : {first, second})
                        for (int b = 5; b >= 0; --b)
                            for (int q = 0; q < lanes; ++q)
                                bits.Put(q < perRow ? (values[q] >> b) & 1 : 0);
                }
            }
            Filler(out[f]->File(), padded - data);
        }
        for (int f = 25; f < 30; ++f) Filler(out[f]->File(), padded);
        for (auto* o : out)
            if (!o->Commit()) rc = kNoFile;
    }
    for (FILE* f : in)
        if (f != nullptr) std::fclose(f);
    for (auto* o : out) delete o;
    return rc;
}
