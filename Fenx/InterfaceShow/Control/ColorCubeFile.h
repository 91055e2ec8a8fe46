#pragma once
// The colour cube file (".ccd"): UTF-8 XML under "ColorCubeValue" with the
// target's switch in "Open" and one element per region, "r; g; b" or
// "hue; saturation; brightness" with one decimal.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ControlExport.h"

struct SColorCubeFileData {
    bool open = false;
    float values[14][3] = {};
};

class CONTROL_EXPORT CColorCubeFile {
public:
    static constexpr int kRows = 14;
    // Larger files are not colour cube files; the reader stops before
    // holding them.
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    static const QStringList& RowNames();
    // The bound of a column's values: 180 for the hue of the sector rows,
    // 100 for every other value.
    static float Bound(int row, int column);

    static QByteArray Build(const SColorCubeFileData& data);
    // Through a temporary file: a failed save keeps the old file.
    static bool Save(const QString& path, const SColorCubeFileData& data);
    // False when the bytes are not XML or have no root element. Values are
    // clamped to their column's range, a value that is not a number reads
    // as 0, and a row with fewer than three values reads 0 for the others.
    // A refused file gives the reason for the user in `reason` when it is
    // given.
    static bool Parse(const QByteArray& bytes, SColorCubeFileData& out, QString* reason = nullptr);
    static bool Load(const QString& path, SColorCubeFileData& out, QString* reason = nullptr);
};
