/*
 * Works out how full a sender's output port gets: the rows to show against the rows the port can
 * carry at that width, frame rate and colour depth. PortLoadPercentOf gathers the inputs from the
 * global sender logic, project and settings; CalcPortLoadPercent does the arithmetic on those
 * inputs alone. A missing sender logic, area or port rate gives 0.
 */
#include "PortLoad.h"

#include <algorithm>
#include <cmath>

#include "ConfigData.h"
#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderLogic.h"

int CalcPortLoadPercent(const SPortLoadInput& in) {
    const int w = in.width, h = in.height;
    if (w <= 0 || h <= 0) return 0;
    // A missing frame rate would divide by zero; the save's own default is 60.
    const double f = in.signalFreq > 0 ? in.signalFreq : 60;
    const int d = in.colorDepth > 0 ? in.colorDepth : 8;
    double r;
    if (in.splitNetPort) {
        // Fewer than 4 ports: the rate is unbounded and the load 0.
        if (in.portCount / 4 <= 0) return 0;
        r = 5.0 / double(in.portCount / 4);
    } else {
        r = in.portSpeed;
    }
    if (!(r > 0.0)) return 0;
    // Rows the pixel rate allows: at 1 Gbit/s, 1280 wide and 60 Hz that is 512.
    const double a = r * 1280.0 * 512.0 / w * 60.0 / f;
    long long n;
    // Bytes a pixel: 3 at 8 bits, 4 at 10 and 5 at 12, in large packets too.
    const int c = d == 10 ? 4 : d == 12 ? 5 : 3;
    if (in.bigPacket && in.shift3D == 0) {
        n = (long long)w * c + 16;
    } else {
        const int q = 1491 / c;
        n = (long long)(q * c + 51) * (w / q) + (w % q > 0 ? (w % q) * c + 51 : 0) + 16;
    }
    // Rows the bytes of one frame allow, n being the bytes of a row: at the same rate, 100 percent
    // and 8 bits, big packets give n = 3856 and about 540 rows, so the 512 above is the limit.
    const double b = in.netPortPercent * r * 1e9 / 100.0 / f * 0.125 / double(n);
    const int s = in.shift3D == 1 ? 1 : 0;
    const double rows = double((long long)h << s);
    const double limit = std::min(a, b);
    if (!(limit > 0.0)) return 0;
    double load = rows / limit * 100.0;
    // Rounds up: 50.2 becomes 51 and a whole 50 or 100 stays, but past 100 a whole value gains one
    // too, 200 becoming 201.
    if (!(load < 100.000001 && std::fabs(load - std::floor(load)) < 1e-6)) load += 1.0;
    return load >= 2147483647.0 ? 2147483647 : int(load);
}

int ConfiguredNetPortPercent() {
    return g_pConfigData ? g_pConfigData->GetNetPortPercent() : 100;
}

int PortLoadPercentOf(int sender, int width, int height, int frameRate) {
    ISenderLogic* l = g_pSenderLogic;
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!l) return 0;
    SPortLoadInput in;
    in.signalFreq = frameRate > 0 ? frameRate : (s ? s->GetSignalFreq() & 0xFF : 60);
    in.colorDepth = s ? s->GetColorDepth() : 8;
    in.portCount = l->GetPortCount(sender);
    in.netPortPercent = ConfiguredNetPortPercent();
    in.splitNetPort = l->IsSupportSplitNetPort(sender);
    in.portSpeed = l->OutputPortSpeedValue(sender);
    const bool z = l->IsSenderZ();
    in.bigPacket = !z && l->IsSendMethodBigBag(sender);
    SHwSender3D d3;
    in.shift3D = z && l->GetSender3DInfo(sender, d3) && d3.bEnable3D ? 1 : 0;
    in.width = width;
    in.height = height;
    return CalcPortLoadPercent(in);
}
