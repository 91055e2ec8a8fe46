/*
 * Forwards each call to the CMonitorMainLogic made in the constructor and hands back its result
 * unchanged. The facade keeps no other state and takes no lock, so the driver's rules on threads
 * and order of calls apply to its callers directly.
 */
#include "MonitorLogic.h"

#include "MonitorMainLogic.h"

CMonitorLogic::CMonitorLogic(IMonitorDevices* devices, IMonitorClock* clock)
    : m_pMainLogic(new CMonitorMainLogic(devices, clock)) {}

// Defined here, where CMonitorMainLogic is complete. Deleting the driver waits for its monitoring
// thread and its mail thread.
CMonitorLogic::~CMonitorLogic() = default;

bool CMonitorLogic::MonitorStart() {
    return m_pMainLogic->MonitorStart();
}
bool CMonitorLogic::MonitorStop() {
    return m_pMainLogic->MonitorStop();
}
bool CMonitorLogic::MonitorPause() {
    return m_pMainLogic->MonitorPause();
}
bool CMonitorLogic::MonitorRestore() {
    return m_pMainLogic->MonitorRestore();
}
bool CMonitorLogic::MonitorRefresh() {
    return m_pMainLogic->MonitorRefresh();
}
void CMonitorLogic::UpdateDetectData(bool noRefreshSignal) {
    m_pMainLogic->UpdateDetectData(noRefreshSignal);
}
void CMonitorLogic::BindRefresh(IMonitorRefreshWnd* wnd) {
    m_pMainLogic->BindRefresh(wnd);
}
bool CMonitorLogic::IsMonitoring() {
    return m_pMainLogic->IsMonitoring();
}
void CMonitorLogic::UpdateInterfaceData(CMonitorInterfaceData& data) {
    m_pMainLogic->UpdateInterfaceData(data);
}
void CMonitorLogic::ResetInterfaceData() {
    m_pMainLogic->ResetInterfaceData();
}
bool CMonitorLogic::IsDataUpdating() {
    return m_pMainLogic->IsDataUpdating();
}
bool CMonitorLogic::MatchRcvInfoBehindCopy(int sender, int port, int card, int& outSender,
                                           int& outPort, int& outCard) {
    // The out values are written only on true; on false the caller's values stay.
    return m_pMainLogic->MatchRcvInfoBehindCopy(sender, port, card, outSender, outPort, outCard);
}
QString CMonitorLogic::GetCurrentLogFile() {
    return m_pMainLogic->GetCurrentLogFile();
}
QDateTime CMonitorLogic::Now() {
    return m_pMainLogic->Now();
}
