#pragma once
// The luminance meter with fixed 100-byte command frames and 200-byte reply
// templates. Luminance only: it has no chromaticity.
#include <QByteArray>
#include <vector>

#include "ILuminanceMeter.h"
#include "IMinolta.h"
#include "LumavexExport.h"

class LUMAVEX_EXPORT CLuminanceMeter : public ILuminanceMeter, public IMinolta {
public:
    // The frames of the meter.
    enum EFrame {
        kInit,
        kLeave1,
        kLeave2,
        kMeasureFrame,
        kStatus,
        kData0,
        kData1,
        kData2,
        kData3,
    };
    static constexpr int kCommandSize = 100;
    static constexpr int kTemplateSize = 200;
    // How long the meter may take to finish a measurement.
    static constexpr int kPollingLimitMs = 60000;

    CLuminanceMeter();

    unsigned long Connect() override;
    unsigned long Disconnect() override;
    // Runs on the caller's thread and returns when done.
    unsigned long Measure() override;
    double ReadLastestData() override;
    unsigned long ReadLvXy(double& lumi, double& x, double& y) override;
    unsigned long Polling() override;
    ~CLuminanceMeter() override = default;
    virtual unsigned long ReadSpectralData(std::vector<float>& values, int& first, int& last);
    virtual unsigned long ReadMeasureData(double& v0, double& v1, double& v2, double& v3,
                                          double& v4, double& v5, double& v6);
    unsigned long RegisterWatcher(IMinoltaWatcher* watcher) override;
    unsigned long UnregisterWatcher(IMinoltaWatcher* watcher) override;
    virtual unsigned long ZeroCalibrate();

    // Runs the exchanges in order; each reply's first 200 bytes must equal
    // its template.
    unsigned long DoExcute(const QByteArray* commands, const QByteArray* templates, int count);

    // The 100-byte command frame: tag, values, byte-sum checksum, zeros.
    static QByteArray CommandFrame(EFrame frame);
    // The 200-byte reply template of init, leave, measure and data 0.
    static QByteArray ReplyTemplate(EFrame frame);
    // The status word of a status reply: 559 measuring, 558 finished; -1 for
    // any other reply.
    static int StatusOf(const QByteArray& reply);
    // The luminance of a data-0 reply (the whole reply buffer).
    static double LuminanceOf(const QByteArray& reply);
};
