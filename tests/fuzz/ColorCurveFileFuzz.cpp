// Feeds bytes as a colour curve file to the control page's reader and
// checks that it never takes more points than a curve keeps, nor a number
// that is not finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ColorCurveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    SColorCurveFileData out;
    if (!CColorCurveFile::Parse(bytes, out)) return 0;
    if (out.curves < 0 || out.curves > 4) std::abort();
    for (const QList<QPointF>& points : out.points) {
        if (points.size() > CColorCurveFile::kMaxPoints) std::abort();
        for (const QPointF& p : points)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) std::abort();
    }
    return 0;
}
