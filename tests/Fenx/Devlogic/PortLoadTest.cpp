// The port load of the connection checks, on cases worked by hand from the
// formula: rows the pixel budget allows (A), rows the bandwidth allows (B),
// the rows asked for over the smaller of both, rounded up.
#include <gtest/gtest.h>

#include "PortLoad.h"

namespace {

struct SCase {
    const char* what;
    SPortLoadInput in;
    int percent;
};

SPortLoadInput In(int f, int d, int p, int pct, bool split, float speed, bool big, int s, int w,
                  int h) {
    SPortLoadInput in;
    in.signalFreq = f;
    in.colorDepth = d;
    in.portCount = p;
    in.netPortPercent = pct;
    in.splitNetPort = split;
    in.portSpeed = speed;
    in.bigPacket = big;
    in.shift3D = s;
    in.width = w;
    in.height = h;
    return in;
}

TEST(PortLoad, WorkedCases) {
    const SCase cases[] = {
        // A = 1280*512/1024 = 640; N = 1542*2 + 141 + 16 = 3241, B = 642.8;
        // 512 / 640 is 80 exactly and stays 80.
        {"1 Gbit, 1024 x 512", In(60, 8, 4, 100, false, 1.0f, false, 0, 1024, 512), 80},
        // 700 / 640 = 109.375, rounded up.
        {"1 Gbit, 1024 x 700", In(60, 8, 4, 100, false, 1.0f, false, 0, 1024, 700), 110},
        // Big packets: N = 1920*24/8 + 16 = 5776, B = 360.7; A = 341.3 limits.
        {"big packets 1920 x 1080", In(60, 8, 4, 100, false, 1.0f, true, 0, 1920, 1080), 317},
        // Deeper pixels take more bytes in big packets too: N = 1920*4 + 16 =
        // 7696, B = 270.7 limits: 398.96 shows as 399; at 12 bits N = 9616,
        // B = 216.7: 498.49 shows as 499.
        {"big packets, 10 bits", In(60, 10, 4, 100, false, 1.0f, true, 0, 1920, 1080), 399},
        {"big packets, 12 bits", In(60, 12, 4, 100, false, 1.0f, true, 0, 1920, 1080), 499},
        // Split ports, 8 ports: R = 5/2; 10 bits: c 4, q 372, N = 4169,
        // B = 1349.2 at 90 % and 50 Hz; A = 1966.1.
        {"split ports, 10 bits, 50 Hz", In(50, 10, 8, 90, true, 1.0f, false, 0, 1000, 100), 8},
        // 3D doubles the rows: 1024 / 640 = 160, over 100, so one more.
        {"3D shift", In(60, 8, 4, 100, false, 1.0f, false, 1, 1024, 512), 161},
        // 12 bits: c 5, q 298, N = 2618, B = 795.8 < A = 1310.7.
        {"12 bits, 500 x 100", In(60, 12, 4, 100, false, 1.0f, false, 0, 500, 100), 13},
        {"no width", In(60, 8, 4, 100, false, 1.0f, false, 0, 0, 100), 0},
        {"no height", In(60, 8, 4, 100, false, 1.0f, false, 0, 100, 0), 0},
        // Mends: fewer than 4 split ports and a frame rate of 0 divide by
        // nothing; the rate of 0 is taken as 60.
        {"split ports, 2 ports", In(60, 8, 2, 100, true, 1.0f, false, 0, 1024, 512), 0},
        {"frame rate 0", In(0, 8, 4, 100, false, 1.0f, false, 0, 1024, 512), 80},
        {"colour depth 0 is 8 bits", In(60, 0, 4, 100, false, 1.0f, true, 0, 1920, 1080), 317},
    };
    for (const SCase& c : cases) EXPECT_EQ(CalcPortLoadPercent(c.in), c.percent) << c.what;
}

}  // namespace
