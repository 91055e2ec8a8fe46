// Coefficient text conversions of the 9904 family: reading "[T9COEF20]" and
// "[VU30]" files, the limit, product and row-scaling conversions, and the
// "[CALI9904]" table of 2 x 2 pixel groups.
#include "cali9904.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Cali9904Files.h"
#include "SafeTextFile.h"

// Reads per-pixel coefficient texts, changes the coefficients and writes them out as a new text.
// CCoefFile::Open recognises the kind by its tag, and Next then delivers one point at a time, from
// a fast buffered parser where the line is plain and from fscanf otherwise. multiccCoef and
// scaler_rgb stream point by point, while uv3tocccoefV2 and trans_ccCoef_2_cali load the points
// into the shared uv3array, so each overwrites what the other left and the two must not run at the
// same time. Output goes through CSafeTextFile, and a conversion reports success only when its
// Commit does.
pixelcali uv3array[kCaliRecords];

namespace cali9904 {

CCoefFile::~CCoefFile() {
    // Open returns early on a bad header with the file still open, so closing is left to this
    // destructor.
    if (m_file != nullptr) std::fclose(m_file);
}

namespace {

bool Tag(FILE* f, const char* tag, size_t bytes) {
    char head[16] = {0};
    // Callers ask for two bytes more than the tag, so that its line end is consumed as well. Only
    // the tag itself is compared. The count must not exceed the 16 bytes of head.
    const size_t got = std::fread(head, 1, bytes, f);
    const size_t n = std::strlen(tag);
    return got >= n && std::memcmp(head, tag, n) == 0;
}

// Whether numbers print and scan with a '.' point, as the plain forms need.
bool PointIsDot() {
    const lconv* c = std::localeconv();
    return c != nullptr && c->decimal_point != nullptr && std::strcmp(c->decimal_point, ".") == 0;
}

void Say(bool print, const char* line) {
    // puts adds the line feed, so the "\r" that ends the messages makes a CR LF line end.
    if (print) std::puts(line);
}

}  // namespace

int CCoefFile::Open(const char* path, bool print) {
    if (path == nullptr) return kNoFile;
    m_file = std::fopen(path, "rb");
    if (m_file == nullptr) {
        if (print) std::printf("open file %s failed!\n", path);
        return kNoFile;
    }
    if (Tag(m_file, "[T9COEF20]", 12)) {
        m_kind = kT9;
        // The "\r\n" in the format skips any run of white space, which leaves the stream at the
        // first character of the next line.
        if (std::fscanf(m_file, "width=%d\r\n", &m_width) != 1) {
            Say(print, "width is not found, is not ccCoef file!\r");
            return kBadHeader;
        }
        if (std::fscanf(m_file, "height=%d\r\n", &m_height) != 1) {
            Say(print, "height is not found, is not ccCoef file!\r");
            return kBadHeader;
        }
        // The size lines are copied, not used: the points run to the first
        // incomplete line, as in a "[VU30]" file.
        m_lines = kCaliStreamLines;
        m_plainNumbers = PointIsDot();
        return kOk;
    }
    Say(print, "is not ccCoef file!\r");
    // The first tag test has consumed up to 12 bytes, so the second must start again from the top.
    // With print set, the message above therefore also appears for a "[VU30]" file that then opens
    // normally.
    std::rewind(m_file);
    if (Tag(m_file, "[VU30]", 8)) {
        m_kind = kVu30;
        m_lines = kCaliStreamLines;
        m_plainNumbers = PointIsDot();
        return kOk;
    }
    Say(print, "is not uv30 file!\r");
    return kBadHeader;
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipSpace(const char* p, const char* end) {
    while (p < end && IsSpace(*p)) ++p;
    return p;
}

// "-"? and up to nine digits, no more than width characters: what the
// scanner reads the same way and without overflow.
const char* PlainInt(const char* p, const char* end, int width, int32_t& value) {
    const char* start = p;
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    const char* digits = p;
    int32_t v = 0;
    while (p < end && IsDigit(*p) && p - digits < 9) v = v * 10 + (*p++ - '0');
    // A null result is no error; it only hands the line to ScanStream. The sign counts towards the
    // width, as in "%5d": "123456" at width 5 is refused here, and the scanner then stops after
    // 12345 and misses the comma.
    if (p == digits || p - start > width || (p < end && IsDigit(*p))) return nullptr;
    value = negative ? -v : v;
    return p;
}

// "-"? digits ("." digits?)?: converted exactly as the scanner converts it.
const char* PlainDouble(const char* p, const char* end, double& value) {
    const char* start = p;
    if (p < end && *p == '-') ++p;
    const char* digits = p;
    while (p < end && IsDigit(*p)) ++p;
    if (p == digits) return nullptr;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && IsDigit(*p)) ++p;
    }
    // Exponents, hexadecimal forms and a second point are refused because the digits scanned so
    // far would be only part of what the scanner might read.
    if (p < end && (*p == 'e' || *p == 'E' || *p == '.' || *p == 'x' || *p == 'X')) return nullptr;
    const std::from_chars_result r = std::from_chars(start, p, value, std::chars_format::fixed);
    // The conversion must end exactly where the scan ended. Values out of range are refused too
    // and left to the scanner.
    return r.ec == std::errc() && r.ptr == p ? p : nullptr;
}

}  // namespace

// Tops up the 64 KiB window over the file. m_bufferAt is the file offset of the buffer's first
// byte, so m_bufferAt + m_begin is the offset of the next unread byte, which ScanStream relies on
// when it seeks. Reaching the end of the file still returns true, with m_atEnd set.
bool CCoefFile::Refill() {
    if (m_bufferAt < 0) {
        m_bufferAt = std::ftell(m_file);
        if (m_bufferAt < 0) {
            m_plainNumbers = false;  // a stream that cannot seek is only scanned
            return false;
        }
        m_buffer.resize(size_t(1) << 16);
    }
    // Unread bytes move to the front, and m_bufferAt advances by the number of bytes dropped to
    // keep that sum unchanged.
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_bufferAt += long(m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    while (!m_atEnd && m_end < m_buffer.size()) {
        const size_t got = std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - m_end, m_file);
        if (got == 0) m_atEnd = true;
        m_end += got;
    }
    return true;
}

// Parses one line into a local record. out and m_begin change only on success, so after a refusal
// ScanStream starts again at the beginning of the same line.
bool CCoefFile::ParseBuffered(pixelcali& out) {
    // A line is far shorter than the lookahead kept; one that is not, or
    // that runs into the end of what is read, goes to the scanner.
    constexpr size_t kLookahead = 4096;
    if (m_end - m_begin < kLookahead && !m_atEnd && !Refill()) return false;
    const char* const begin = m_buffer.data() + m_begin;
    const char* const end = m_buffer.data() + m_end;
    pixelcali p;
    // 5 matches the "%5d" of the scanner's format; 9 stands in for the plain "%d", and longer
    // numbers go to the scanner.
    const int width = m_kind == kT9 ? 5 : 9;
    const char* q = PlainInt(SkipSpace(begin, end), end, width, p.x);
    // The comma must follow the number directly, while white space after it is optional, just as
    // both scanner formats have it.
    if (q == nullptr || q == end || *q != ',') return false;
    q = PlainInt(SkipSpace(q + 1, end), end, width, p.y);
    for (double& c : p.coef) {
        if (q == nullptr || q == end || *q != ',') return false;
        q = PlainDouble(SkipSpace(q + 1, end), end, c);
    }
    if (q == nullptr || (q < end && !IsSpace(*q))) return false;
    q = SkipSpace(q, end);
    // At the end of the buffer but not of the file, the last number or the white space after it
    // may continue in bytes not yet read.
    if (q == end && !m_atEnd) return false;
    m_begin = size_t(q - m_buffer.data());
    out = p;
    return true;
}

// Reads one line with fscanf. Without a buffer the stream already stands at the right place; with
// one, the stream has run ahead and must be moved back to the first unparsed byte.
bool CCoefFile::ScanStream(pixelcali& p) {
    if (m_bufferAt >= 0) {
        // The stream takes over where the buffer stands.
        if (std::fseek(m_file, m_bufferAt + long(m_begin), SEEK_SET) != 0) return false;
    }
    const int n =
        m_kind == kT9
            ? std::fscanf(m_file, "%5d, %5d, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf\r\n", &p.x,
                          &p.y, &p.coef[0], &p.coef[1], &p.coef[2], &p.coef[3], &p.coef[4],
                          &p.coef[5], &p.coef[6], &p.coef[7], &p.coef[8])
            : std::fscanf(m_file, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\r\n", &p.x, &p.y,
                          &p.coef[0], &p.coef[1], &p.coef[2], &p.coef[3], &p.coef[4], &p.coef[5],
                          &p.coef[6], &p.coef[7], &p.coef[8]);
    // The scan moved the stream, so the buffered bytes no longer match it. The window restarts
    // empty at the new offset, and clearing m_atEnd lets the next ParseBuffered refill it.
    if (m_bufferAt >= 0) {
        m_bufferAt = std::ftell(m_file);
        m_begin = m_end = 0;
        m_atEnd = false;
        if (m_bufferAt < 0) m_plainNumbers = false;
    }
    // Two coordinates and nine coefficients. A shorter line may already have overwritten some
    // fields of p.
    return n == 11;
}

// The first line that neither reader accepts ends the file for the caller; nothing is skipped to
// find a later good line.
bool CCoefFile::Next(pixelcali& p) {
    if (m_read >= m_lines) return false;
    if (!(m_plainNumbers && ParseBuffered(p)) && !ScanStream(p)) return false;
    ++m_read;
    return true;
}

// The size comes from the largest coordinates found, not from the header lines, and is 1 x 1 when
// no point is read. records must have room for kCaliRecords entries.
int CCoefFile::ReadAll(pixelcali* records, int& width, int& height) {
    int maxX = 0;
    int maxY = 0;
    int n = 0;
    while (n < kCaliRecords && Next(records[n])) {
        if (records[n].x > maxX) maxX = records[n].x;
        if (records[n].y > maxY) maxY = records[n].y;
        ++n;
    }
    width = maxX + 1;
    height = maxY + 1;
    return n;
}

namespace {

// Right-aligns like "%5d" without cutting: 12 at width 5 gets three spaces, and 123456 keeps all
// six digits. Width 0 adds no padding. The caller provides the room.
char* PutInt(char* out, int32_t v, int width) {
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, v);
    for (long pad = width - (r.ptr - digits); pad > 0; --pad) *out++ = ' ';
    std::memcpy(out, digits, size_t(r.ptr - digits));
    return out + (r.ptr - digits);
}

// As "%lf" prints it: six decimals, every digit of the whole part.
char* PutDouble(char* out, char* end, double v) {
    // Infinity and NaN go through snprintf, so their spelling is the one the fprintf branch of
    // WritePoint would give.
    if (!std::isfinite(v)) return out + std::snprintf(out, size_t(end - out), "%lf", v);
    return std::to_chars(out, end, v, std::chars_format::fixed, 6).ptr;
}

}  // namespace

// Both branches must give the same layout. The fast one uses to_chars, which writes a '.' in any
// locale, so it is taken only where fprintf would do the same.
void WritePoint(FILE* f, Kind kind, const pixelcali& p) {
    if (!PointIsDot()) {
        if (kind == kT9)
            std::fprintf(f, "%5d, %5d, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf\r\n", p.x, p.y,
                         p.coef[0], p.coef[1], p.coef[2], p.coef[3], p.coef[4], p.coef[5],
                         p.coef[6], p.coef[7], p.coef[8]);
        else
            std::fprintf(f, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\r\n", p.x, p.y, p.coef[0],
                         p.coef[1], p.coef[2], p.coef[3], p.coef[4], p.coef[5], p.coef[6],
                         p.coef[7], p.coef[8]);
        return;
    }
    // A whole part of a double has at most 309 digits.
    char line[11 * 330];
    char* const end = line + sizeof line;
    const bool t9 = kind == kT9;
    const int width = t9 ? 5 : 0;
    char* q = PutInt(line, p.x, width);
    *q++ = ',';
    if (t9) *q++ = ' ';
    q = PutInt(q, p.y, width);
    for (double c : p.coef) {
        *q++ = ',';
        if (t9) *q++ = ' ';
        q = PutDouble(q, end, c);
    }
    *q++ = '\r';
    *q++ = '\n';
    std::fwrite(line, 1, size_t(q - line), f);
}

// A "[VU30]" head has no size lines, so width and height are ignored for it.
void WriteHead(FILE* f, Kind kind, int width, int height) {
    if (kind == kT9)
        std::fprintf(f, "[T9COEF20]\r\nwidth=%d\r\nheight=%d\r\n", width, height);
    else
        std::fprintf(f, "[VU30]\r\n");
}

// The product is cut towards zero and capped at 1023: gain 1000 with 0.5126 gives 512. The lower
// bound only keeps the cast defined; negative levels are passed on.
int Level(int gain, double coef) {
    const double v = gain * coef;
    if (std::isnan(v)) return 0;
    if (v >= 1023.0) return 1023;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace cali9904

using namespace cali9904;

// Reports problems on the console, and turns each of Open's failure codes into -1. Either size
// pointer may be null.
int readccCoeffile(const char* path, pixelcali* records, int* width, int* height) {
    if (records == nullptr) return -1;
    CCoefFile file;
    if (file.Open(path, true) != kOk) return -1;
    int w = 1;
    int h = 1;
    file.ReadAll(records, w, h);
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
    return 0;
}

int uv3tocccoefV2(const char* source, const char* target, int limit) {
    if (source == nullptr) return kNoFile;
    FILE* in = std::fopen(source, "rb");
    if (in == nullptr) {
        std::printf("open file %s failed!\n", source);
        return kNoFile;
    }
    char head[8] = {0};
    const size_t got = std::fread(head, 1, 8, in);
    if (got < 6 || std::memcmp(head, "[VU30]", 6) != 0) {
        std::puts("is not uv30 file!\r");
        std::fclose(in);
        return kBadHeader;
    }
    int maxX = 0;
    int maxY = 0;
    for (int n = 0; n < kCaliRecords; ++n) {
        pixelcali& p = uv3array[n];
        if (std::fscanf(in, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\r\n", &p.x, &p.y, &p.coef[0],
                        &p.coef[1], &p.coef[2], &p.coef[3], &p.coef[4], &p.coef[5], &p.coef[6],
                        &p.coef[7], &p.coef[8]) != 11)
            break;
        // Only an upper bound; smaller and negative coefficients stay as read.
        for (double& c : p.coef)
            if (c > limit) c = limit;
        if (p.x > maxX) maxX = p.x;
        if (p.y > maxY) maxY = p.y;
    }
    std::fclose(in);
    // 64-bit arithmetic, because a coordinate read with "%d" can be large enough to overflow both
    // the + 1 and the product.
    const long long width = maxX + 1LL;
    const long long height = maxY + 1LL;
    if (width * height > kCaliRecords || width * height < 1) {
        std::puts("uv30 file read error!\r");
        return kBadSize;
    }
    // The target is opened only after the source has passed its checks, so a refused source never
    // reaches it.
    CSafeTextFile out(target);
    if (out.File() == nullptr) {
        std::printf("open file %s failed!\n", target != nullptr ? target : "");
        return kNoFile;
    }
    WriteHead(out.File(), kT9, static_cast<int>(width), static_cast<int>(height));
    // Points leave in the order they were read; they are not sorted by x and y.
    for (long long i = 0; i < width * height; ++i) WritePoint(out.File(), kT9, uv3array[i]);
    return out.Commit() ? kOk : kNoFile;
}

int multiccCoef(const char* first, const char* second, const char* target) {
    CCoefFile a;
    CCoefFile b;
    if (a.Open(first, false) != kOk || b.Open(second, false) != kOk) return -1;
    if (a.KindOf() != b.KindOf()) return -1;
    // Only "[T9COEF20]" files carry size lines to compare.
    if (a.KindOf() == kT9 && (a.Width() != b.Width() || a.Height() != b.Height())) return -1;
    CSafeTextFile out(target);
    if (out.File() == nullptr) return -1;
    WriteHead(out.File(), a.KindOf(), a.Width(), a.Height());
    pixelcali p;
    pixelcali q;
    // Lines are paired by position and the coordinates of the first file are kept, so both files
    // must list their points in the same order. The output ends with the shorter file.
    while (a.Next(p) && b.Next(q)) {
        for (int i = 0; i < 9; ++i) p.coef[i] *= q.coef[i];
        WritePoint(out.File(), a.KindOf(), p);
    }
    return out.Commit() ? 0 : -1;
}

int scaler_rgb(const char* source, const char* target, int /*unused*/, double red, double green,
               double blue, double limit, double replacement) {
    CCoefFile in;
    if (in.Open(source, false) != kOk) return -1;
    CSafeTextFile out(target);
    if (out.File() == nullptr) return -1;
    WriteHead(out.File(), in.KindOf(), in.Width(), in.Height());
    const double factors[3] = {red, green, blue};
    pixelcali p;
    while (in.Next(p)) {
        for (int i = 0; i < 9; ++i) {
            double& c = p.coef[i];
            // Zero, negative and NaN coefficients stay unchanged, which also keeps 1 / c defined.
            if (!(c > 0.0)) continue;
            // Scales the excess of the reciprocal over 1: 0.5 with factor 2 becomes 1 / (1 * 2 +
            // 1) = 0.333, while 1 stays 1. Coefficients 0 to 2 take red, 3 to 5 green and 6 to 8
            // blue.
            c = 1.0 / ((1.0 / c - 1.0) * factors[i / 3] + 1.0);
            // A result over the limit becomes the replacement value, not the limit itself.
            if (c > limit) c = replacement;
        }
        WritePoint(out.File(), in.KindOf(), p);
    }
    return out.Commit() ? 0 : -1;
}

int CaliByte(int field) {
    return field == 31 ? 0x1F : field + 32;
}

int trans_ccCoef_2_cali(const char* source, const char* target, int red, int green, int blue) {
    CCoefFile in;
    int rc = in.Open(source, false);
    if (rc != kOk) return rc;
    if (in.KindOf() != kT9) return kBadHeader;
    int w = 1;
    int h = 1;
    in.ReadAll(uv3array, w, h);
    // The groups address the store by the grid: it must lie within the records.
    if (static_cast<long long>(w) * h > kCaliRecords) return kBadSize;
    CSafeTextFile out(target);
    if (out.File() == nullptr) return kNoFile;
    FILE* f = out.File();
    // Halving drops an odd last column or row: a width of 5 gives two groups.
    std::fprintf(f, "[CALI9904]\r\nwidth=%d\r\nheight=%d\r\n", w / 2, h / 2);
    std::fprintf(f, "x_idx,\ty_idx");
    for (int c = 0; c < 24; ++c) std::fprintf(f, ",\tC%02X", c);
    std::fprintf(f, "\r\n");
    const int gains[3] = {red, green, blue};
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) {
            std::fprintf(f, "%5d,\t%5d,\t", x, y);
            // Indices into the store as y * w + x, so the source must list its points row by row.
            // For w = 4, group x = 1, y = 0 takes points 2, 3, 6 and 7.
            const int points[4] = {2 * y * w + 2 * x, 2 * y * w + 2 * x + 1,
                                   (2 * y + 1) * w + 2 * x, (2 * y + 1) * w + 2 * x + 1};
            int column = 0;
            for (int point : points) {
                // Coefficients 0, 4 and 8 are used, the diagonal of the 3 x 3 set.
                int levels[3];
                for (int c = 0; c < 3; ++c)
                    levels[c] = Level(gains[c], uv3array[point].coef[4 * c]);
                for (int half = 0; half < 2; ++half)
                    for (int c = 0; c < 3; ++c) {
                        // Low five bits of the three colours first, then the high five; four
                        // points of six fields fill the 24 columns. Level 700 splits into 28 and
                        // 21, printed as 3C and 35.
                        const int field = (levels[c] >> (5 * half)) & 31;
                        std::fprintf(f, column == 0 ? " %02X" : ",\t %02X", CaliByte(field));
                        ++column;
                    }
            }
            std::fprintf(f, "\r\n");
        }
    return out.Commit() ? kOk : kNoFile;
}
