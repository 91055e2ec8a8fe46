/*
 * Reads ".cube" text into a 17 by 17 by 17 colour table and turns that table into the form the
 * device takes. Load and the byte-array Parse wrap their source in a QIODevice and hand it to the
 * streaming Parse, which does the reading. The table then goes one of two ways: Interpolate
 * computes a single colour from it, while ToWords and then Packets make fixed-point words and cut
 * them for sending. The methods are static and share no state, so the caller carries each result
 * to the next step.
 */
#include "3DLUTFile.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <cmath>

#include "ProcessorVDefine.h"

namespace {
bool IsDataText(const QString& line) {
    for (const QChar ch : line) {
        const char c = ch.toLatin1();
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == ' ')) return false;
    }
    return true;
}

// The next line without its end, or false at the end; a line longer than
// the limit comes back empty, so that it counts as no data line.
bool NextLine(QIODevice& in, QByteArray& line) {
    if (in.atEnd()) return false;
    line = in.readLine(C3DLUTFile::kMaxLine);
    if (line.endsWith('\n')) {
        line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        return true;
    }
    // No line end was found. Either the last line has none, or the limit cut the line, and its
    // rest must be read away or it would come back as a line of its own.
    if (in.atEnd()) return true;
    line.clear();
    char c = 0;
    while (in.getChar(&c) && c != '\n') {
    }
    return true;
}
}  // namespace

uint32_t C3DLUTFile::Parse(QIODevice& in, S3DLUTFileData& out, const Progress& progress) {
    S3DLUTFileData data;
    data.title = out.title;
    data.hasTitle = false;
    int step = 1;
    int n = 0;
    int i = 0;
    int j = 0;
    int k = 0;
    int a = 0;
    int b = 0;
    int c = 0;
    QByteArray raw;
    const qint64 total = in.isSequential() ? 0 : in.size();
    qint64 reported = in.pos();
    while (NextLine(in, raw)) {
        if (progress && in.pos() - reported >= kProgressBytes) {
            reported = in.pos();
            progress(reported, total);
        }
        if (raw.startsWith('#')) continue;
        const QString line = QString::fromUtf8(raw).trimmed();
        // The split keeps empty parts, so even an empty line gives one token and first() is valid.
        const QStringList tokens = line.split(' ');
        if (tokens.first() == "TITLE") {
            data.title = line.mid(5).trimmed();
            data.hasTitle = true;
            continue;
        }
        if (tokens.first() == "LUT_3D_SIZE") {
            bool ok = false;
            n = tokens.value(1).toInt(&ok, 10);
            // A smaller size would give a step of 0.
            if (!ok || n < 17) return kBadFile;
            // One sample in step is taken per axis: size 33 gives step 2 and the 17 indices 0, 2
            // up to 32. Size 20 gives step 1 and so 20 per axis, which fails the count after the
            // loop.
            step = (n - 1) / 16;
            continue;
        }
        if (tokens.size() != 3 || !IsDataText(line)) continue;
        if (i % step == 0 && j % step == 0 && k % step == 0) {
            if (c < 17) {
                float* entry = &data.table[size_t((a * 289 + b * 17 + c) * 3)];
                for (int t = 0; t < 3; ++t) {
                    bool ok = false;
                    const double v = tokens[t].toDouble(&ok);
                    const float f = ok ? float(v) : 0.f;
                    // 1e39 fits a double but turns infinite as a float, which refuses the file
                    // here. Text that is no number has already become 0.
                    if (!std::isfinite(f)) return kBadFile;
                    entry[t] = f;
                }
            }
            // The file runs red fastest, so a, the red index, moves first. Counting goes on past
            // the full table without storing: one sample too many leaves a at 1, and the test
            // after the loop then refuses the file.
            if (c <= 17 && ++a == 17) {
                a = 0;
                if (++b == 17) {
                    b = 0;
                    ++c;
                }
            }
        }
        if (++i == n) {
            i = 0;
            if (++j == n) {
                j = 0;
                ++k;
            }
        }
    }
    if (!(a == 0 && b == 0 && c == 17)) return kBadFile;
    out = std::move(data);
    return 0;
}

uint32_t C3DLUTFile::Parse(const QByteArray& bytes, S3DLUTFileData& out) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly)) return kBadFile;
    return Parse(buffer, out);
}

uint32_t C3DLUTFile::Load(const QString& path, S3DLUTFileData& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return kBadFile;
    return Parse(file, out);
}

// In 12.4 the value 2.5 gives 2 x 16 + 8 = 40, and so does -2.5. For 2.99 the fraction rounds to
// 16, is masked to 0, and the word is 32.
uint16_t C3DLUTFile::SetFloatToWord(float value, uint8_t integerBits, uint8_t fractionBits) {
    if (!std::isfinite(value)) return 0;
    const double mag = std::fabs(double(value));
    const double whole = std::trunc(mag);
    // Only the low 16 bits of the word stay: a field of 16 bits or more is
    // cut arithmetically rather than shifted by its whole width.
    const uint64_t intMask = integerBits >= 64 ? ~uint64_t(0) : (uint64_t(1) << integerBits) - 1;
    // Converting a double of 2^64 or more to uint64_t is undefined, so such a value is held at the
    // maximum.
    const uint64_t w = whole < 18446744073709551616.0 ? uint64_t(whole) : ~uint64_t(0);
    uint64_t fraction = 0;
    if (fractionBits) {
        // Exact: a power of two times a double, rounded half away from zero.
        const double scaled = std::round(std::ldexp(mag - whole, fractionBits));
        fraction = fractionBits >= 16 ? uint64_t(std::fmod(scaled, 65536.0))
                                      : uint64_t(scaled) & ((uint64_t(1) << fractionBits) - 1);
    }
    const uint64_t integer = fractionBits >= 16 ? 0 : (w & intMask) << fractionBits;
    return uint16_t(integer + fraction);
}

int C3DLUTFile::Scale(int depth) {
    if (depth == 10) return 1023;
    if (depth == 12) return 4095;
    return 255;
}

std::vector<uint16_t> C3DLUTFile::ToWords(const std::vector<float>& table, int depth) {
    std::vector<uint16_t> words(size_t(kEntries) * 3, 0);
    const float scale = float(Scale(depth));
    for (size_t e = 0; e < size_t(kEntries) && e * 3 + 2 < table.size(); ++e)
        for (int t = 0; t < 3; ++t) {
            // The index 2 - t turns red, green, blue into blue, green, red. At 10 bits a value of
            // 1 gives 1023 x 16 = 16368.
            float v = table[e * 3 + size_t(2 - t)];
            // Above 1 the word would wrap in its integer bits, below 0 lose
            // its sign.
            v = std::isfinite(v) ? std::min(1.f, std::max(0.f, v)) : 0.f;
            words[e * 3 + size_t(t)] = SetFloatToWord(v * scale, 12, 4);
        }
    return words;
}

void C3DLUTFile::Interpolate(const std::vector<float>& table, int rgb[3], int* tetrahedron) {
    int i0[3];
    int i1[3];
    float f[3];
    for (int t = 0; t < 3; ++t) {
        const int v = std::min(255, std::max(0, rgb[t]));
        i0[t] = 16 * v / 255;
        // 255 falls on grid index 16; holding i1 to 16 as well keeps the upper corner in the
        // table, and the fraction is then 0.
        i1[t] = std::min(i0[t], 15) + 1;
        f[t] = float(v) * 16.f / 255.f - float(i0[t]);
    }
    auto corner = [&table](int r, int g, int b) {
        const size_t at = size_t(r * 289 + g * 17 + b) * 3;
        return at + 2 < table.size() ? &table[at] : nullptr;
    };
    const float fr = f[0];
    const float fg = f[1];
    const float fb = f[2];
    const int r0 = i0[0], g0 = i0[1], b0 = i0[2], r1 = i1[0], g1 = i1[1], b1 = i1[2];
    const float* a = nullptr;
    const float* b = nullptr;
    float x = 0, y = 0, z = 0;
    int which = 6;
    // Each case sorts the fractions so that x >= y >= z, and the four weights then add up to 1.
    // Fractions of 0.2, 0.7 and 0.5 for red, green and blue take case 1 with weights 0.3, 0.2, 0.3
    // and 0.2. Three equal fractions, as for a grey, also land in case 1.
    if (fg >= fb && fb >= fr) {
        which = 1, a = corner(r0, g1, b0), b = corner(r0, g1, b1), x = fg, y = fb, z = fr;
    } else if (fb > fr && fr > fg) {
        which = 2, a = corner(r0, g0, b1), b = corner(r1, g0, b1), x = fb, y = fr, z = fg;
    } else if (fb > fg && fg >= fr) {
        which = 3, a = corner(r0, g0, b1), b = corner(r0, g1, b1), x = fb, y = fg, z = fr;
    } else if (fr >= fg && fg > fb) {
        which = 4, a = corner(r1, g0, b0), b = corner(r1, g1, b0), x = fr, y = fg, z = fb;
    } else if (fg > fr && fr >= fb) {
        which = 5, a = corner(r0, g1, b0), b = corner(r1, g1, b0), x = fg, y = fr, z = fb;
    } else {
        a = corner(r1, g0, b0), b = corner(r1, g0, b1), x = fr, y = fb, z = fg;
    }
    if (tetrahedron) *tetrahedron = which;
    const float* base = corner(r0, g0, b0);
    const float* far = corner(r1, g1, b1);
    for (int t = 0; t < 3; ++t) {
        auto at = [t](const float* p) { return p ? p[t] : 0.f; };
        const float v = (1 - x) * at(base) + (x - y) * at(a) + (y - z) * at(b) + z * at(far);
        const float scaled = v * 255.f;
        rgb[t] =
            std::isfinite(scaled) ? int(std::min(255.f, std::max(0.f, std::trunc(scaled)))) : 0;
    }
}

QList<S3DLUTData> C3DLUTFile::Packets(const std::vector<uint16_t>& words, int slot, int sourceType,
                                      int sourceIndex, bool clear) {
    QByteArray image(kEntries * 6, '\0');
    for (size_t w = 0; w < words.size() && w < size_t(kEntries) * 3; ++w) {
        image[int(2 * w)] = char(words[w] & 0xFF);
        image[int(2 * w + 1)] = char(words[w] >> 8);
    }
    QList<S3DLUTData> out;
    for (int n = 0; n < kPackets; ++n) {
        S3DLUTData p;
        p.slotNum = slot;
        p.unread = sourceType;
        p.videoIndex = sourceIndex;
        p.packetFlag = uint8_t((clear ? 1 : 0) | (n == kPackets - 1 ? 2 : 0));
        p.packetNumber = uint8_t(n);
        const int from = n * kPacketBytes;
        // The image has 4913 x 6 = 29478 bytes, so after 32 packets of 918 the last one carries
        // 102.
        const int len = std::min(kPacketBytes, int(image.size()) - from);
        std::copy(image.constData() + from, image.constData() + from + len, p.data);
        out << p;
    }
    return out;
}
