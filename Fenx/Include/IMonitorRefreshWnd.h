#pragma once
// A window the monitoring logic refreshes after every monitoring round, on
// the GUI thread. The slot order is the contract; the logic layer never
// deletes a bound window.
class QWidget;

class IMonitorRefreshWnd {
public:
    virtual void MonitorRefreshWnd() = 0;
    virtual QWidget* GetWnd() = 0;

protected:
    ~IMonitorRefreshWnd() = default;
};
