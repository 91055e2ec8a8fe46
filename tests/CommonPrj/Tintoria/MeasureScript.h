#pragma once
// Scripts of the fake meter for whole measurements.
#include <QString>

#include "ChromameterDetector.h"
#include "FakeMeter.h"
#include "LuminanceMeter.h"

struct SReading {
    double lumi, x, y;
};

// A CS-2000 found on the fake meter.
inline bool DetectCs2000(CFakeMeter& meter) {
    meter.Expect("STR,4\r", "ER00\r\n");
    meter.Expect("RMTS,1\r\n", "OK00\r\n");
    QString name;
    return CChromameterDetector::GetInstance()->DetectByName(name);
}

// One CS-2000 measurement and the read of its values.
inline void ScriptReading(CFakeMeter& meter, const SReading& r) {
    meter.Expect("MEAS,1\r\n", "OK00\r\n");
    meter.Expect("MEDR,2,0,2\r\n",
                 QStringLiteral("OK00,%1,%2,%3\r\n").arg(r.x).arg(r.y).arg(r.lumi).toLatin1());
}

// A CS-2000 measurement that the meter never acknowledges.
inline void ScriptFailedReading(CFakeMeter& meter) {
    meter.Expect("MEAS,1\r\n", "ER10\r\n");
}

// The search up to the luminance meter, which answers.
inline void ScriptLuminanceDetection(CFakeMeter& meter) {
    meter.Expect("STR,4\r");
    meter.Expect("RMTS,1\r\n");
    meter.Expect("COM,0\n");
    meter.Expect("COM,1\n");
    meter.Expect("COM,0\n");
    meter.Expect("COM,1\n");
    const QByteArray init = CLuminanceMeter::CommandFrame(CLuminanceMeter::kInit);
    const QByteArray reply = CLuminanceMeter::ReplyTemplate(CLuminanceMeter::kInit);
    meter.Expect(init, reply);
    meter.Expect(init, reply);
}

// The search up to the PR-655, which answers.
inline void ScriptPr655Detection(CFakeMeter& meter) {
    meter.Expect("STR,4\r");
    meter.Expect("RMTS,1\r\n");
    meter.Expect("COM,0\n");
    meter.Expect("COM,1\n");
    meter.Expect("COM,0\n");
    meter.Expect("COM,1\n");
    meter.Expect(CLuminanceMeter::CommandFrame(CLuminanceMeter::kInit));
    meter.Expect("PHOTO", " REMOTE MODE\r\n");
}

// White of three primaries: the sum of their tristimulus values.
inline SReading WhiteOf(const SReading p[3]) {
    double X = 0, Y = 0, Z = 0;
    for (int i = 0; i < 3; ++i) {
        X += p[i].x / p[i].y * p[i].lumi;
        Y += p[i].lumi;
        Z += (1 - p[i].x - p[i].y) / p[i].y * p[i].lumi;
    }
    return {Y, X / (X + Y + Z), Y / (X + Y + Z)};
}
