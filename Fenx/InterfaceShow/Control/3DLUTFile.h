#pragma once
// The ".cube" 3D LUT file as the 3D LUT page reads it, into a 17 by 17 by
// 17 table of output red, green and blue (entry r x 289 + g x 17 + b), and
// the table's device form: 12.4 fixed-point words, blue first, sent in 33
// packets of 918 bytes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "ControlExport.h"

class QIODevice;
struct S3DLUTData;

struct S3DLUTFileData {
    QString title;
    bool hasTitle = false;
    std::vector<float> table = std::vector<float>(4913 * 3, 0.f);
};

class CONTROL_EXPORT C3DLUTFile {
public:
    static constexpr int kEntries = 17 * 17 * 17;
    static constexpr int kPacketBytes = 918;
    static constexpr int kPackets = 33;
    static constexpr uint32_t kNoTable = 0xE083200A;
    static constexpr uint32_t kBadFile = 0xE083200D;
    // Longer lines are no data lines; they are skipped, never held.
    static constexpr int kMaxLine = 4096;

    // Told the bytes read so far and the device's size, every
    // kProgressBytes while a file is read.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    static constexpr qint64 kProgressBytes = 64 * 1024;

    // 0, or kBadFile when the file does not give exactly 4,913 samples, has
    // a size line below 17 or without a number, or a sample that is not
    // finite. The result is only written when the file is complete.
    static uint32_t Parse(QIODevice& in, S3DLUTFileData& out, const Progress& progress = {});
    static uint32_t Parse(const QByteArray& bytes, S3DLUTFileData& out);
    static uint32_t Load(const QString& path, S3DLUTFileData& out);

    // |x| in I.F fixed point; a fraction that rounds up to a whole is
    // dropped, not carried.
    static uint16_t SetFloatToWord(float value, uint8_t integerBits, uint8_t fractionBits);
    // 1023 for 10-bit, 4095 for 12-bit, 255 for any other depth.
    static int Scale(int depth);
    // Each entry's blue, green and red as 12.4 words of value x scale, the
    // value held to [0, 1] first.
    static std::vector<uint16_t> ToWords(const std::vector<float>& table, int depth);
    // Tetrahedral interpolation of a colour (0 to 255 per channel) in the
    // table; the case of the tetrahedron used (1 to 6) goes to tetrahedron.
    static void Interpolate(const std::vector<float>& table, int rgb[3],
                            int* tetrahedron = nullptr);
    // The 33 packets of the word image, low byte first; flags 1 when the
    // send began with a clear, plus 2 on the last packet.
    static QList<S3DLUTData> Packets(const std::vector<uint16_t>& words, int slot, int sourceType,
                                     int sourceIndex, bool clear);
};
