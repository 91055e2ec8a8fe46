#pragma once
// The monitoring logic as the rest of the program reaches it: a facade that
// owns the cycle driver and forwards every call to it.
#include <QDateTime>
#include <QString>
#include <memory>

#include "DevlogicExport.h"
#include "IMonitorLogic.h"

class CMonitorMainLogic;
class IMonitorClock;
class IMonitorDevices;

class DEVLOGIC_EXPORT CMonitorLogic final : public IMonitorLogic {
public:
    // The seams default to the library's logic and the system clock.
    explicit CMonitorLogic(IMonitorDevices* devices = nullptr, IMonitorClock* clock = nullptr);
    ~CMonitorLogic() override;
    CMonitorLogic(const CMonitorLogic&) = delete;
    CMonitorLogic& operator=(const CMonitorLogic&) = delete;

    bool MonitorStart() override;
    bool MonitorStop() override;
    bool MonitorPause() override;
    bool MonitorRestore() override;
    bool MonitorRefresh() override;
    void UpdateDetectData(bool noRefreshSignal) override;
    void BindRefresh(IMonitorRefreshWnd* wnd) override;
    bool IsMonitoring() override;
    void UpdateInterfaceData(CMonitorInterfaceData& data) override;
    void ResetInterfaceData() override;
    bool IsDataUpdating() override;

    bool MatchRcvInfoBehindCopy(int sender, int port, int card, int& outSender, int& outPort,
                                int& outCard);
    QString GetCurrentLogFile();
    QDateTime Now();
    CMonitorMainLogic& MainLogic() { return *m_pMainLogic; }

private:
    std::unique_ptr<CMonitorMainLogic> m_pMainLogic;
};
