// Text coefficient files of the float grid: the tagged form, which is
// written and read, and the plain form, which is only read.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ChromaCorrectCoef.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "SafeFileWrite.h"

namespace {
// The size counts the terminating zero, so a line fits with up to 2047 characters, its newline
// included.
constexpr int kLineLen = 2048;
// The identity matrix, stored row by row: coefficients 0, 4 and 8 are 1. ParsePoint starts from
// it, so values missing at the end of a line keep their neutral setting.
const S9FloatCoef kNeutralText = {{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}};

// A unique_ptr does not call its deleter for null, so a failed fopen never reaches fclose, and the
// early returns after a successful open still close the file.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// The next line without its line end; false at the end of the file or for a
// line longer than the buffer, which ends the reading.
bool NextLine(FILE* f, char* line) {
    // fgets leaves the newline in the buffer. ReadTag cuts it off itself; the number parsers skip
    // it as white space or stop at it.
    if (std::fgets(line, kLineLen, f) == nullptr) return false;
    const size_t n = std::strlen(line);
    // A full buffer without a newline holds just the beginning of a long line. Going on would hand
    // the rest of it to ParsePoint as a line of its own, where two numbers are enough to pass for
    // a point.
    if (n == size_t(kLineLen - 1) && line[n - 1] != '\n' && !std::feof(f)) return false;
    return true;
}

// Parses "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f": white space before each number,
// a comma right after each but the last; numbers beyond the int range are
// clamped. True when both integers were read.
bool ParsePoint(const char* line, SVUParamPoint& p) {
    // Thus "5,7" gives point (5, 7) with the identity matrix, and "5,7,0.9" replaces coefficient 0
    // alone.
    std::memcpy(p.coef, kNeutralText.coef, sizeof(p.coef));
    const char* s = line;
    int32_t* ints[2] = {&p.x, &p.y};
    for (int i = 0; i < 2; ++i) {
        char* end = nullptr;
        // strtoll saturates at the long long limits and the next line narrows to int, so
        // "99999999999" arrives as INT_MAX instead of wrapping to some valid-looking coordinate.
        const long long v = std::strtoll(s, &end, 10);
        // No digits were found. The first integer may already be stored in p by then, so a caller
        // has to drop the point when the result is false.
        if (end == s) return false;
        *ints[i] = int32_t(std::min<long long>(std::max<long long>(v, INT_MIN), INT_MAX));
        s = end;
        // Without a comma the line ends here: after the first integer that is a failure, after the
        // second a complete point with neutral coefficients.
        if (*s != ',') return i == 1;
        ++s;
    }
    for (int k = 0; k < 9; ++k) {
        char* end = nullptr;
        // strtof also accepts "nan" and "inf"; the importers pass the point through ResetOutliers
        // before storing it, which turns them into 0 and 1.
        const float v = std::strtof(s, &end);
        if (end == s) return true;
        p.coef[k] = v;
        s = end;
        if (k < 8) {
            if (*s != ',') return true;
            ++s;
        }
    }
    return true;
}

// Raises v to at least n + 1 without overflowing.
void RaiseTo(int& v, int n) {
    // n is a coordinate counted from 0, so the size that holds it is n + 1: coordinate 63 raises a
    // size of 10 to 64 and leaves a size of 100 alone. Negative coordinates say nothing about the
    // size.
    if (n < 0) return;
    const int next = n == INT_MAX ? INT_MAX : n + 1;
    v = std::max(v, next);
}

// Only T9Coef20 is followed by size lines. For the other two tags the size has to be gathered from
// the points.
enum class Tag { None, T9Coef20, T9Coef10, VU30 };

// Absent leaves the caller's value in force, while Refused makes ReadTag reject the whole file.
enum class SizeLine { Absent, Read, Refused };

// A size line "<key><decimal>": white space and a sign may stand before the
// digits, anything may follow them. Absent when the key or the digits are
// missing; refused for a negative size or one beyond the int range.
SizeLine ParseSizeLine(const char* line, const char* key, int& out) {
    const size_t n = std::strlen(key);
    if (std::strncmp(line, key, n) != 0) return SizeLine::Absent;
    const char* s = line + n;
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\v' || *s == '\f') ++s;
    bool negative = false;
    // The sign is consumed here and judged after the digits, so "-0" is still accepted as 0.
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    if (*s < '0' || *s > '9') return SizeLine::Absent;
    int64_t v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        v = v * 10 + (*s - '0');
        // Checking after each digit keeps v far below the int64_t limit, however many digits
        // follow.
        if (v > INT_MAX) return SizeLine::Refused;
    }
    if (negative && v != 0) return SizeLine::Refused;
    // The output is written on this path alone, so a missing or refused size cannot leave half a
    // number behind.
    out = int(v);
    return SizeLine::Read;
}

// Reads the tag line and, for the sized tag, the two size lines.
uint32_t ReadTag(FILE* f, Tag& tag, int& width, int& height, bool& sized) {
    char line[kLineLen];
    if (!NextLine(f, line)) return RC_CALI_NO_TAG;
    // Cutting at the first CR or LF lets the exact comparisons below match files with either kind
    // of line end.
    line[std::strcspn(line, "\r\n")] = '\0';
    if (line[0] == '\0') return RC_CALI_NO_TAG;
    if (std::strcmp(line, "[T9COEF20]") == 0)
        tag = Tag::T9Coef20;
    else if (std::strcmp(line, "[T9COEF10]") == 0)
        tag = Tag::T9Coef10;
    else if (std::strcmp(line, "[VU30]") == 0)
        tag = Tag::VU30;
    else
        return RC_CALI_NO_TAG;
    sized = false;
    if (tag == Tag::T9Coef20) {
        int w = 0, h = 0;
        // Both size lines are consumed whether or not they parse, so the points are read from the
        // fourth line on.
        const SizeLine gotW =
            NextLine(f, line) ? ParseSizeLine(line, "width=", w) : SizeLine::Absent;
        const SizeLine gotH =
            NextLine(f, line) ? ParseSizeLine(line, "height=", h) : SizeLine::Absent;
        // A size no grid can have makes the file unusable.
        if (gotW == SizeLine::Refused || gotH == SizeLine::Refused) return RC_CALI_NO_TAG;
        // A size line that is absent keeps the width or height the caller passed in, so callers
        // should give these a defined value before the call.
        if (gotW == SizeLine::Read) width = w;
        if (gotH == SizeLine::Read) height = h;
        // Tells the readers to leave width and height alone, even when a point lies outside them.
        sized = true;
    }
    return RC_OK;
}

// A comparison of bits, not of values: 0.0 and -0.0 count as different, and a NaN equals another
// one with the same bits.
bool SameBits(const S9FloatCoef& a, const S9FloatCoef& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The order is fixed by ReadTag, which takes the width from the second line and the height from
// the third.
void WriteHead(std::string& out, int width, int height) {
    out += "[T9COEF20]\n";
    out += "width=" + std::to_string(width) + "\n";
    out += "height=" + std::to_string(height) + "\n";
}

// Coordinates count from 0, column first. Five decimals are kept, so 0.123456 comes back as
// 0.12346. The padding before the numbers does no harm on reading, because strtoll and strtof skip
// leading white space.
void WritePoint(std::string& out, int x, int y, const S9FloatCoef& c) {
    char line[512];
    const int n = std::snprintf(line, sizeof(line),
                                "%5d, %5d, %1.5f, %1.5f, %1.5f, %1.5f, %1.5f, %1.5f, %1.5f, %1.5f, "
                                "%1.5f\n",
                                x, y, double(c.coef[0]), double(c.coef[1]), double(c.coef[2]),
                                double(c.coef[3]), double(c.coef[4]), double(c.coef[5]),
                                double(c.coef[6]), double(c.coef[7]), double(c.coef[8]));
    // snprintf returns the length it wanted to write, which may exceed the buffer, hence the
    // limit; a negative result adds nothing.
    if (n > 0) out.append(line, size_t(std::min<int>(n, int(sizeof(line)) - 1)));
}

// Callbacks of a watcher, when it has a callback object.
struct Notify {
    // Both pointers are borrowed. w is dereferenced only after n proved non-null, which implies a
    // watcher, so with either missing the calls do nothing and Cancelled is false.
    SProgressWatcherEx2* w = nullptr;
    IProgressNotify* n = nullptr;
    explicit Notify(SProgressWatcherEx2* watcher)
        : w(watcher), n(watcher != nullptr ? watcher->pNotify : nullptr) {}
    // Each call asks the callback object anew; a non-zero answer means stop.
    bool Cancelled() const { return n != nullptr && n->OnEvent(w->opKind, w->opParam, 0, 0, 0, 0); }
    void Begin() const {
        if (n != nullptr) n->OnStart(w->opKind, w->opParam);
    }
    void Progress(float p) const {
        if (n != nullptr) n->OnProgress(w->opKind, w->opParam, 0, p);
    }
    void End(uint32_t rc) const {
        if (n != nullptr) n->OnFinish(w->opKind, w->opParam, rc, 0, 0);
    }
};

// Where `done` of `all` stands in the watcher's range, as a fraction.
float InRange(const SProgressWatcherEx2* w, float done, float all) {
    // The range is in percent. With a range of 50 to 100, 25 of 100 gives (50 + 50 * 0.25) / 100 =
    // 0.625. `all` must not be 0; the callers pass at least 1.
    return (float(w->rangeBegin) + float(w->rangeEnd - w->rangeBegin) * done / all) / 100.0f;
}

// About one report per percent of the grid: 640 x 480 gives 3072. The lower limit of 1 matters
// because the result is used as a divisor, and a 5 x 5 grid would otherwise give 0.
int64_t Every(int width, int height) {
    return std::max<int64_t>(1, int64_t(width) * height / 100);
}
}  // namespace

// Brings a point into the range 0 to 1 in two steps: single values first, then the sums of the
// three matrix columns. The order matters, since a NaN or a negative value would spoil the sums.
void CChromaCorrectCoef::ResetOutliers(SVUParamPoint& point) {
    float* v = point.coef;
    for (int k = 0; k < 9; ++k) {
        // Written as a negated comparison because any comparison with NaN is false; `v[k] <
        // 0.00001f` would let NaN through.
        if (!(v[k] >= 0.00001f)) v[k] = 0.0f;  // NaN too
        if (v[k] > 1.00001f) v[k] = 1.0f;
    }
    for (int c = 0; c < 3; ++c) {
        // Column c consists of elements c, c + 3 and c + 6. A column of 0.8, 0.4 and 0 sums to 1.2
        // and becomes about 0.667, 0.333 and 0, which keeps the proportions.
        const float sum = v[c] + v[c + 3] + v[c + 6];
        // The small tolerance leaves a column alone when its sum passes 1 by rounding only.
        if (sum > 1.00001f)
            for (int k = c; k < 9; k += 3) v[k] /= sum;
    }
}

// `source` must be null or point to a CCaliCoefBuf<S9FloatCoef>, since the cast is unchecked. With
// a source the points come from it, but the head still carries the size of this grid.
uint32_t CChromaCorrectCoef::SaveToTxtFile(const char* path, void* source) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    auto* src = static_cast<CCaliCoefBuf<S9FloatCoef>*>(source);
    std::string text;
    WriteHead(text, m_width, m_height);
    uint32_t rc = WriteFileSafely(path, [&](std::ostream& f) -> uint32_t {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const S9FloatCoef* p = nullptr;
                if (src != nullptr) {
                    // A source smaller than the grid has nothing beyond its edge.
                    if (!src->NotEmpty() || x >= src->GetCoefWidth() || y >= src->GetCoefHeight())
                        continue;
                    p = src->Record(x, y);
                } else {
                    p = GetParam(x, y);
                }
                // Points equal to the default are left out. The size lines keep the file's
                // dimensions known even if no point is written at all.
                if (!SameBits(*p, *m_pDefaultCoef)) WritePoint(text, x, y, *p);
            }
            // Passing the text on once it exceeds 1 MiB bounds the memory used for a large grid;
            // the test runs once per row.
            if (text.size() > (1u << 20)) {
                f.write(text.data(), std::streamsize(text.size()));
                text.clear();
            }
        }
        f.write(text.data(), std::streamsize(text.size()));
        return RC_OK;
    });
    return rc;
}

uint32_t CChromaCorrectCoef::SaveToTxtFile(SProgressWatcherEx2* watcher, const char* path,
                                           void* source) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    auto* src = static_cast<CCaliCoefBuf<S9FloatCoef>*>(source);
    std::string text;
    WriteHead(text, m_width, m_height);
    // Without a watcher this overload writes the head alone and returns RC_GENERAL_FAILURE even if
    // the write succeeded. Callers with no watcher use the other overload.
    if (watcher == nullptr) {
        const uint32_t rc = WriteFileSafely(path, [&](std::ostream& f) -> uint32_t {
            f.write(text.data(), std::streamsize(text.size()));
            return RC_OK;
        });
        return rc != RC_OK ? rc : RC_GENERAL_FAILURE;
    }
    const Notify notify(watcher);
    const int64_t total = int64_t(m_width) * m_height;
    const int64_t every = Every(m_width, m_height);
    // Set inside the callback so that the final notification reports a cancel as
    // RC_GENERAL_FAILURE, whatever code WriteFileSafely returns.
    bool cancelled = false;
    notify.Begin();
    const uint32_t rc = WriteFileSafely(path, [&](std::ostream& f) -> uint32_t {
        int64_t count = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x, ++count) {
                const S9FloatCoef* p = nullptr;
                if (src != nullptr) {
                    if (src->NotEmpty() && x < src->GetCoefWidth() && y < src->GetCoefHeight())
                        p = src->Record(x, y);
                } else {
                    p = GetParam(x, y);
                }
                if (p != nullptr && !SameBits(*p, *m_pDefaultCoef)) WritePoint(text, x, y, *p);
                if (text.size() > (1u << 20)) {
                    f.write(text.data(), std::streamsize(text.size()));
                    text.clear();
                }
                // Fires at the first point and then about once per percent. The fraction runs from
                // 0 towards 1 over the grid and does not use the watcher's range, unlike the
                // readers.
                if (count % every == 0) {
                    if (notify.Cancelled()) {
                        cancelled = true;
                        // This leaves the callback, not the method: the code goes back through
                        // WriteFileSafely, and End below still runs.
                        return RC_GENERAL_FAILURE;
                    }
                    notify.Progress(float(count) / float(total));
                }
            }
        f.write(text.data(), std::streamsize(text.size()));
        return RC_OK;
    });
    notify.End(cancelled ? RC_GENERAL_FAILURE : rc);
    return rc;
}

// Writes a rectangle as a grid of its own: the head has the rectangle's size and the points count
// from its corner. An inverted rectangle gives size 0 and a file with just the head.
uint32_t CChromaCorrectCoef::SaveToTxtFileByRegion(const char* path, SRect& rect) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    const int64_t w = std::max<int64_t>(rect.right - rect.left, 0);
    const int64_t h = std::max<int64_t>(rect.bottom - rect.top, 0);
    if (w > INT_MAX || h > INT_MAX) return RC_NULL_OUTPUT;
    std::string text;
    WriteHead(text, int(w), int(h));
    // Only the part inside the grid has points to write.
    const int64_t i0 = std::max<int64_t>(0, -rect.top), j0 = std::max<int64_t>(0, -rect.left);
    // For a grid 100 rows high and a rectangle from 90 to 120, h is 30 but the loop ends at row
    // 10. A rectangle wholly outside makes the end no larger than the start, so nothing is read.
    const int64_t i1 = std::min<int64_t>(h, int64_t(m_height) - rect.top);
    const int64_t j1 = std::min<int64_t>(w, int64_t(m_width) - rect.left);
    for (int64_t i = i0; i < i1; ++i)
        for (int64_t j = j0; j < j1; ++j) {
            const S9FloatCoef* p = GetParam(int(rect.left + j), int(rect.top + i));
            if (!SameBits(*p, *m_pDefaultCoef)) WritePoint(text, int(j), int(i), *p);
        }
    return WriteFileSafely(path, [&](std::ostream& f) -> uint32_t {
        f.write(text.data(), std::streamsize(text.size()));
        return RC_OK;
    });
}

// Finds the size without touching the grid. For tags without size lines, width and height only
// grow from the values passed in, so a caller wanting the file's own size starts them at 0.
uint32_t CChromaCorrectCoef::GetWHFromUVCoefFile(SProgressWatcherEx2* watcher, const char* path,
                                                 int& width, int& height) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    FilePtr f(std::fopen(path, "r"));
    if (!f) return RC_CALI_CANNOT_OPEN;
    Tag tag = Tag::None;
    bool sized = false;
    const uint32_t rc = ReadTag(f.get(), tag, width, height, sized);
    if (rc != RC_OK) return rc;
    // This scan can be the first part of a longer operation, so it calls back only if the
    // watcher's range starts at 0.
    const bool callbacks =
        watcher != nullptr && watcher->rangeBegin == 0 && watcher->pNotify != nullptr;
    const Notify notify(callbacks ? watcher : nullptr);
    notify.Begin();
    bool cancelled = false;
    char line[kLineLen];
    for (int64_t i = 0; NextLine(f.get(), line); ++i) {
        SVUParamPoint p;
        const bool parsed = ParsePoint(line, p);
        if (!sized && parsed) {
            RaiseTo(width, p.x);
            RaiseTo(height, p.y);
        }
        if (!callbacks) {
            if (sized) break;  // the size lines said it all
            continue;
        }
        // The interval is worked out again for each line because width and height may still be
        // growing.
        if (i % Every(width, height) == 0) {
            if (notify.Cancelled()) {
                notify.End(RC_GENERAL_FAILURE);
                cancelled = true;
                break;
            }
            const float all = float(std::max<int64_t>(1, int64_t(width) * height));
            notify.Progress(InRange(watcher, float(i), all));
        }
    }
    // The finish is sent only if the range reaches 100; otherwise it is left to a later step. A
    // cancel has already sent its own.
    if (callbacks && !cancelled && watcher->rangeEnd == 100) notify.End(RC_OK);
    return cancelled ? RC_GENERAL_FAILURE : RC_OK;
}

// Common body of both tagged imports. x0 and y0 shift the points inside this grid, while width and
// height describe the file and ignore the shift.
uint32_t CChromaCorrectCoef::ReadTagged(SProgressWatcherEx2* watcher, bool withWatcher,
                                        const char* path, int x0, int y0, int& width, int& height,
                                        bool diagonalOnly) {
    if (path == nullptr || x0 < 0 || y0 < 0) return RC_NULL_OUTPUT;
    FilePtr f(std::fopen(path, "r"));
    if (!f) return RC_CALI_CANNOT_OPEN;
    Tag tag = Tag::None;
    bool sized = false;
    uint32_t rc = ReadTag(f.get(), tag, width, height, sized);
    if (rc != RC_OK) return rc;
    // Reset comes after the tag check, so a file that cannot be opened or has no valid tag leaves
    // the grid as it was. A null watcher is refused only afterwards, with the grid already reset.
    Reset();
    if (withWatcher && watcher == nullptr) return RC_GENERAL_FAILURE;
    const Notify notify(withWatcher && watcher->pNotify != nullptr ? watcher : nullptr);
    if (withWatcher && watcher->rangeBegin == 0) notify.Begin();
    bool cancelled = false;
    char line[kLineLen];
    for (int64_t i = 0; NextLine(f.get(), line); ++i) {
        if (withWatcher && i % Every(width, height) == 0) {
            if (notify.Cancelled()) {
                notify.End(RC_GENERAL_FAILURE);
                cancelled = true;
                break;
            }
            const float all = float(std::max<int64_t>(1, int64_t(width) * height));
            notify.Progress(InRange(watcher, float(i), all));
        }
        SVUParamPoint p;
        if (!ParsePoint(line, p)) continue;
        ResetOutliers(p);
        // This runs after ResetOutliers, so the dropped values have already had their share in
        // scaling. A column of 0.8, 0.4 and 0 ends with 0.667 on the diagonal, not 0.8.
        if (diagonalOnly)
            for (int k : {1, 2, 3, 5, 6, 7}) p.coef[k] = 0.0f;
        // 64-bit sums, because x0 plus a coordinate clamped to INT_MAX would overflow an int.
        const int64_t px = int64_t(x0) + p.x, py = int64_t(y0) + p.y;
        if (px >= 0 && py >= 0 && px < m_width && py < m_height) {
            S9FloatCoef c;
            std::memcpy(c.coef, p.coef, sizeof(c.coef));
            SetParam(int(px), int(py), &c);
        }
        // Points outside this grid are not stored but still count here, so the caller learns the
        // full extent of the file.
        if (!sized) {
            RaiseTo(width, p.x);
            RaiseTo(height, p.y);
        }
    }
    if (withWatcher && !cancelled && watcher->rangeEnd == 100) notify.End(RC_OK);
    // Points stored before a cancel stay in the grid.
    return cancelled ? RC_GENERAL_FAILURE : RC_OK;
}

uint32_t CChromaCorrectCoef::ImportFromVUCoefFile(const char* path, int x0, int y0, int& width,
                                                  int& height, bool diagonalOnly) {
    return ReadTagged(nullptr, false, path, x0, y0, width, height, diagonalOnly);
}

uint32_t CChromaCorrectCoef::ImportFromVUCoefFile(SProgressWatcherEx2* watcher, const char* path,
                                                  int x0, int y0, int& width, int& height,
                                                  bool diagonalOnly) {
    return ReadTagged(watcher, true, path, x0, y0, width, height, diagonalOnly);
}

uint32_t CChromaCorrectCoef::GetWHFromTxtCoefFile(const char* path, int& width, int& height) {
    return GetWHFromTxtCoefFile(nullptr, path, width, height);
}

// Progress as the tagged size scan reports it: begin only at the start of
// the whole range, a report every (width x height) / 100 lines.
uint32_t CChromaCorrectCoef::GetWHFromTxtCoefFile(SProgressWatcherEx2* watcher, const char* path,
                                                  int& width, int& height) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    FilePtr f(std::fopen(path, "r"));
    if (!f) return RC_CALI_CANNOT_OPEN;
    // Unlike the tagged scan, this one starts from 0. When the open fails, the caller's values are
    // kept.
    width = 0;
    height = 0;
    const bool callbacks =
        watcher != nullptr && watcher->rangeBegin == 0 && watcher->pNotify != nullptr;
    const Notify notify(callbacks ? watcher : nullptr);
    notify.Begin();
    bool cancelled = false;
    char line[kLineLen];
    for (int64_t i = 0; NextLine(f.get(), line); ++i) {
        // The test covers both a bare CR or LF and an empty string. A line of blanks goes on to
        // ParsePoint, which rejects it without ending the scan.
        if (line[std::strspn(line, "\r\n")] == '\0') break;  // an empty line
        SVUParamPoint p;
        if (ParsePoint(line, p)) {
            // In this form the first number is the row and the second the column, both from 1, so
            // the largest ones are the size with no 1 added: "12,30" gives height 12 and width 30.
            width = std::max(width, p.y);
            height = std::max(height, p.x);
        }
        if (callbacks && i % Every(width, height) == 0) {
            if (notify.Cancelled()) {
                notify.End(RC_GENERAL_FAILURE);
                cancelled = true;
                break;
            }
            // The size is known only as far as the lines read tell it.
            const int64_t all = std::max<int64_t>(1, int64_t(width) * height);
            notify.Progress(InRange(watcher, float(std::min(i, all)), float(all)));
        }
    }
    if (callbacks && !cancelled && watcher->rangeEnd == 100) notify.End(RC_OK);
    return cancelled ? RC_GENERAL_FAILURE : RC_OK;
}

uint32_t CChromaCorrectCoef::ReadPlain(SProgressWatcherEx2* watcher, bool withWatcher,
                                       const char* path, int x0, int y0, int& width, int& height,
                                       bool diagonalOnly) {
    if (path == nullptr || x0 < 0 || y0 < 0) return RC_NULL_OUTPUT;
    FilePtr f(std::fopen(path, "r"));
    if (!f) return RC_CALI_CANNOT_OPEN;
    Reset();
    // With a watcher the size that comes in (the size scan's) is the total
    // the progress counts against; the outputs start again at 0.
    const int64_t all = std::max<int64_t>(1, int64_t(width) * height);
    // Must be derived before width and height are cleared below.
    const int64_t every = std::max<int64_t>(1, all / 100);
    width = 0;
    height = 0;
    if (withWatcher && watcher == nullptr) return RC_GENERAL_FAILURE;
    const Notify notify(withWatcher && watcher->pNotify != nullptr ? watcher : nullptr);
    if (withWatcher && watcher->rangeBegin == 0) notify.Begin();
    bool cancelled = false;
    char line[kLineLen];
    for (int64_t i = 0; NextLine(f.get(), line); ++i) {
        if (withWatcher && i % every == 0) {
            if (notify.Cancelled()) {
                notify.End(RC_GENERAL_FAILURE);
                cancelled = true;
                break;
            }
            notify.Progress(InRange(watcher, float(std::min(i, all)), float(all)));
        }
        SVUParamPoint p;  // x is the row, y the column, both from 1
        if (!ParsePoint(line, p)) continue;
        ResetOutliers(p);
        if (diagonalOnly)
            for (int k : {1, 2, 3, 5, 6, 7}) p.coef[k] = 0.0f;
        // With x0 = 10 and y0 = 0, a line starting "3,5" gives column 15 and row 3, stored at (14,
        // 2). The bounds therefore run from 1 up to and including the grid size.
        const int64_t col = int64_t(x0) + p.y, row = int64_t(y0) + p.x;
        if (col >= 1 && row >= 1 && col <= m_width && row <= m_height) {
            S9FloatCoef c;
            std::memcpy(c.coef, p.coef, sizeof(c.coef));
            SetParam(int(col - 1), int(row - 1), &c);
        }
        width = std::max(width, p.y);
        height = std::max(height, p.x);
    }
    if (withWatcher && !cancelled && watcher->rangeEnd == 100) notify.End(RC_OK);
    return cancelled ? RC_GENERAL_FAILURE : RC_OK;
}

uint32_t CChromaCorrectCoef::ImportFromTxtCoefFile(const char* path, int x0, int y0, int& width,
                                                   int& height, bool diagonalOnly) {
    return ReadPlain(nullptr, false, path, x0, y0, width, height, diagonalOnly);
}

uint32_t CChromaCorrectCoef::ImportFromTxtCoefFile(SProgressWatcherEx2* watcher, const char* path,
                                                   int x0, int y0, int& width, int& height,
                                                   bool diagonalOnly) {
    return ReadPlain(watcher, true, path, x0, y0, width, height, diagonalOnly);
}

// Without limitToRect the file goes straight into this grid at the rectangle's corner and `use` is
// ignored. With it, the file is read into a temporary grid and the selected coefficients are
// merged. Either way rect returns the area covered.
uint32_t CChromaCorrectCoef::ImportTextByRegion(SProgressWatcherEx2* watcher, bool tagged,
                                                const char* path, SRect& rect, bool limitToRect,
                                                const bool use[9]) {
    if (path == nullptr || rect.left < 0 || rect.top < 0) return RC_NULL_OUTPUT;
    if (rect.left > INT_MAX || rect.top > INT_MAX) return RC_NULL_OUTPUT;
    const int left = int(rect.left), top = int(rect.top);
    // The reader of the file's kind, with the watcher when there is one.
    auto read = [&](CChromaCorrectCoef& into, int x0, int y0, int& fw, int& fh) {
        if (watcher != nullptr)
            return tagged ? into.ImportFromVUCoefFile(watcher, path, x0, y0, fw, fh, false)
                          : into.ImportFromTxtCoefFile(watcher, path, x0, y0, fw, fh, false);
        return tagged ? into.ImportFromVUCoefFile(path, x0, y0, fw, fh, false)
                      : into.ImportFromTxtCoefFile(path, x0, y0, fw, fh, false);
    };
    // The progress of a watcher counts against the file's size.
    auto sized = [&](int& fw, int& fh) {
        // The zeros matter for the tagged reader, which only raises the values it is given.
        fw = fh = 0;
        if (watcher == nullptr) return;
        if (tagged)
            GetWHFromUVCoefFile(nullptr, path, fw, fh);
        else
            GetWHFromTxtCoefFile(path, fw, fh);
    };
    if (!limitToRect) {
        int fw = 0, fh = 0;
        sized(fw, fh);
        // An import into this grid resets it first, so points outside the file's area do not
        // survive this branch.
        const uint32_t rc = read(*this, left, top, fw, fh);
        rect.right = rect.left + std::min<int64_t>(int64_t(m_width) - left, fw);
        rect.bottom = rect.top + std::min<int64_t>(int64_t(m_height) - top, fh);
        return rc;
    }
    if (rect.left >= rect.right || rect.top >= rect.bottom) return RC_NULL_OUTPUT;
    const int64_t rw = rect.right - rect.left, rh = rect.bottom - rect.top;
    CChromaCorrectCoef file;
    // The file's points beyond the temporary grid are dropped by the reader's bounds check.
    file.ChangeWidthHeight(int(std::min<int64_t>(rw, 0xFFFF)), int(std::min<int64_t>(rh, 0xFFFF)));
    if (file.IsEmpty()) return RC_GENERAL_FAILURE;
    int fw = 0, fh = 0;
    sized(fw, fh);
    const uint32_t rc = read(file, 0, 0, fw, fh);
    // Since the reading went to the temporary grid, a cancel or a bad file leaves this grid
    // unchanged.
    if (rc != RC_OK) return rc;
    const int w = int(std::max<int64_t>(0, std::min<int64_t>(rw, int64_t(m_width) - left)));
    const int h = int(std::max<int64_t>(0, std::min<int64_t>(rh, int64_t(m_height) - top)));
    // The diagonal goes first because each coefficient is limited by what its column holds at that
    // moment. The others then have to fit beside the new diagonal.
    static const int kOrder[9] = {0, 4, 8, 1, 2, 3, 5, 6, 7};
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            S9FloatCoef* t = GetParamBuf(left + i, top + j);
            if (t == nullptr) continue;
            const S9FloatCoef& s = *file.GetParam(i, j);
            for (int k : kOrder) {
                if (!use[k]) continue;
                const int c = k % 3;
                // K is the sum of the other two values in the column; unselected ones count too.
                // If they are 0.2 together and the file has 0.9, the sum of 1.1 is too large and
                // 0.8 is stored.
                const float K = t->coef[c] + t->coef[c + 3] + t->coef[c + 6] - t->coef[k];
                if (K > 1.0f)
                    t->coef[k] = 0.0f;
                else
                    t->coef[k] = s.coef[k] + K > 1.0f ? 1.0f - K : s.coef[k];
            }
        }
    rect.right = rect.left + w;
    rect.bottom = rect.top + h;
    return RC_OK;
}

uint32_t CChromaCorrectCoef::ImportFromVUCoefFileByRegion(const char* path, SRect& rect,
                                                          bool limitToRect, bool b0, bool b1,
                                                          bool b2, bool b3, bool b4, bool b5,
                                                          bool b6, bool b7, bool b8) {
    // The null watcher makes ImportTextByRegion pick the import overloads that report no progress.
    return ImportFromVUCoefFileByRegion(nullptr, path, rect, limitToRect, b0, b1, b2, b3, b4, b5,
                                        b6, b7, b8);
}

uint32_t CChromaCorrectCoef::ImportFromVUCoefFileByRegion(SProgressWatcherEx2* watcher,
                                                          const char* path, SRect& rect,
                                                          bool limitToRect, bool b0, bool b1,
                                                          bool b2, bool b3, bool b4, bool b5,
                                                          bool b6, bool b7, bool b8) {
    // The flags follow the matrix row by row, so b0, b4 and b8 select the diagonal.
    const bool use[9] = {b0, b1, b2, b3, b4, b5, b6, b7, b8};
    return ImportTextByRegion(watcher, true, path, rect, limitToRect, use);
}

uint32_t CChromaCorrectCoef::ImportFromTxtFileCoefFileByRegion(const char* path, SRect& rect,
                                                               bool limitToRect, bool b0, bool b1,
                                                               bool b2, bool b3, bool b4, bool b5,
                                                               bool b6, bool b7, bool b8) {
    return ImportFromTxtFileCoefFileByRegion(nullptr, path, rect, limitToRect, b0, b1, b2, b3, b4,
                                             b5, b6, b7, b8);
}

uint32_t CChromaCorrectCoef::ImportFromTxtFileCoefFileByRegion(SProgressWatcherEx2* watcher,
                                                               const char* path, SRect& rect,
                                                               bool limitToRect, bool b0, bool b1,
                                                               bool b2, bool b3, bool b4, bool b5,
                                                               bool b6, bool b7, bool b8) {
    const bool use[9] = {b0, b1, b2, b3, b4, b5, b6, b7, b8};
    return ImportTextByRegion(watcher, false, path, rect, limitToRect, use);
}
