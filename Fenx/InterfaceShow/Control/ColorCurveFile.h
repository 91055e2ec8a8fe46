#pragma once
// The colour curve file (".cld"): UTF-8 XML under "ColorCurveRoot" with the
// input's switch in "Open" and the luminance, red, green and blue curves,
// each a "Count" and points "Pt0", "Pt1", ... of normalised "x" and "y".
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include "ControlExport.h"

struct SColorCurveFileData {
    bool open = false;
    // Curves read, in order; a missing curve element ends the file.
    int curves = 0;
    QList<QPointF> points[4];
};

class CONTROL_EXPORT CColorCurveFile {
public:
    // The project and the device hold 20 points per curve.
    static constexpr int kMaxPoints = 20;
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    static QByteArray Build(const SColorCurveFileData& data);
    // Through a temporary file: a failed save keeps the old file.
    static bool Save(const QString& path, const SColorCurveFileData& data);
    // False when the bytes are not XML, have no root element, or a curve
    // holds more points than a curve can keep. A number that cannot be read
    // (or is not finite) reads as 0. A refused file gives the reason for the
    // user in `reason` when it is given.
    static bool Parse(const QByteArray& bytes, SColorCurveFileData& out, QString* reason = nullptr);
    static bool Load(const QString& path, SColorCurveFileData& out, QString* reason = nullptr);
    static const char* CurveName(int curve);
};
