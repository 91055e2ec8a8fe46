/*
 * Gives the drivers their shared state queries, the guarded hand-out of cached values and the
 * farewell exchange.
 */
#include "IMinolta.h"

#include "MeterExchange.h"
#include "MinoltaVistor.h"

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
    // On failure the outputs stay untouched; LatestLuminance relies on this to return its preset.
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

unsigned long IMinolta::Farewell(const char* command, int length) {
    const SMeterReply reply = CMeterExchange::Run(command, length, 2, 300);
    if (!reply.IsAck()) return kMeterFailed;
    // Lowered before the watchers are told, so a callback already sees the meter as disconnected.
    m_bConnected = false;
    CMinoltaVistor::GetInstance()->NotifyDisconnected();
    return kMeterOk;
}
