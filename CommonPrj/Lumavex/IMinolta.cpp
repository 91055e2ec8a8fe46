#include "IMinolta.h"

bool IMinolta::IsConnected() {
    return m_bConnected;
}

bool IMinolta::IsMeasureSucced() {
    return m_bMeasuring || m_bMeasureSucced;
}

bool IMinolta::IsReaded() {
    return m_bReaded;
}

unsigned long IMinolta::CachedLvXy(double cachedLumi, double cachedX, double cachedY, double& lumi,
                                   double& x, double& y) const {
    if (!m_bMeasureSucced || !m_bReaded) return kMeterFailed;
    lumi = cachedLumi;
    x = cachedX;
    y = cachedY;
    return kMeterOk;
}

double IMinolta::LatestLuminance(double preset) {
    double lumi = preset, x = preset, y = preset;
    ReadLvXy(lumi, x, y);
    return lumi;
}
