/*
 * Forwards requests to whichever driver the detector singleton holds, fetching it anew for each
 * request instead of keeping a pointer. Only the meter type and a connected flag are stored here,
 * and UpdateMinolta refreshes both from the detector.
 */
#include "Minolta.h"

#include "ChromameterDetector.h"
#include "MinoltaVistor.h"

CMinolta::CMinolta() : IMinolta(kMeterNone) {}

// On success the caller receives a new facade through out; a null out is refused.
long CreateLumavex(IMinolta** out) {
    if (out == nullptr) return static_cast<long>(kMeterFailed);
    *out = new CMinolta();
    return 0;
}

unsigned long CMinolta::Connect() {
    CChromameterDetector* detector = CChromameterDetector::GetInstance();
    QString name;
    if (detector->DetectByName(name)) {
        m_nType = detector->GetMeterType();
        m_bConnected = true;
        return kMeterOk;
    }
    m_bConnected = false;
    return kMeterFailed;
}

// Reports success in every case; only m_bConnected, cleared when the driver agrees, shows whether
// the meter really left.
unsigned long CMinolta::Disconnect() {
    if (!m_bConnected) return kMeterOk;
    IMinolta* driver = CChromameterDetector::GetInstance()->GetMinolta();
    if (driver != nullptr && driver->Disconnect() == kMeterOk) m_bConnected = false;
    return kMeterOk;
}

// The driver's result is dropped, so kMeterOk does not mean that a measurement was made.
unsigned long CMinolta::Measure() {
    if (!m_bConnected) return kMeterOk;
    IMinolta* driver = CChromameterDetector::GetInstance()->GetMinolta();
    if (driver != nullptr) driver->Measure();
    return kMeterOk;
}

double CMinolta::ReadLastestData() {
    if (!m_bConnected) return -1;
    IMinolta* driver = CChromameterDetector::GetInstance()->GetMinolta();
    return driver != nullptr ? driver->ReadLastestData() : -1;
}

// Any driver error becomes kMeterFailed, so finer codes such as kMeterNotAvailable do not reach
// the caller.
unsigned long CMinolta::ReadLvXy(double& lumi, double& x, double& y) {
    IMinolta* driver = CChromameterDetector::GetInstance()->GetMinolta();
    if (driver == nullptr) return kMeterFailed;
    return driver->ReadLvXy(lumi, x, y) == kMeterOk ? kMeterOk : kMeterFailed;
}

bool CMinolta::IsConnected() {
    IMinolta* driver = CChromameterDetector::GetInstance()->GetMinolta();
    return driver != nullptr ? driver->IsConnected() : m_bConnected;
}

unsigned long CMinolta::RegisterWatcher(IMinoltaWatcher* watcher) {
    // Lets a facade that did not run Connect itself pick up a meter found through another one.
    UpdateMinolta();
    CMinoltaVistor::GetInstance()->Add(watcher);
    return 1;
}

unsigned long CMinolta::UnregisterWatcher(IMinoltaWatcher* watcher) {
    CMinoltaVistor::GetInstance()->Remove(watcher);
    return 1;
}

unsigned long CMinolta::ZeroCalibrate() {
    return kMeterNotAvailable;
}

void CMinolta::UpdateMinolta() {
    CChromameterDetector* detector = CChromameterDetector::GetInstance();
    m_nType = detector->GetMeterType();
    // With no driver present the flag keeps its last value.
    if (detector->GetMinolta() != nullptr) m_bConnected = detector->GetMinolta()->IsConnected();
}
