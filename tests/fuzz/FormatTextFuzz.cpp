// Input format texts as the video-source logic reports them for a live
// input, read by the monitoring page's format dialog and settings.
#include <QString>
#include <cstdint>

#include "MonitoringGlobal.h"
#include "VideoInputSetDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    int w = 0, h = 0;
    double hz = 0;
    const int stage = monitoring::ParseFormatText(text, w, h, hz);
    if (stage < 0 || stage > 3) __builtin_trap();
    CVideoInputSetDlg::GetInputInfoByString(text, hz, w, h);
    monitoring::MakeFormatText(w, h, hz);
    return 0;
}
