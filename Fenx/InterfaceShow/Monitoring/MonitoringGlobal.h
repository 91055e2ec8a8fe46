#pragma once
// The monitoring library's copies of the host, the data singletons and the
// logic interfaces, filled by the entry; their own namespace keeps them apart
// from the other libraries' globals of the same names. The seams let
// unattended runs replace the pauses, the menus and the modal dialogs.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

#include "CustomFont.h"
#include "MonitoringExport.h"
#include "PageLinkTypes.h"

class IFenxLabel;
class CMonitorInterfaceData;
class QAction;
class QMenu;
class QWidget;
class QColor;
class SmtpClient;
struct SSignalPosInfo;

namespace monitoring {
extern MONITORING_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern MONITORING_EXPORT IFenxLabel* g_pLabelMonitoring;
extern MONITORING_EXPORT CProjectData* g_pProjectData;
extern MONITORING_EXPORT CConstantData* g_pConstantData;
extern MONITORING_EXPORT CConfigData* g_pConfigData;
extern MONITORING_EXPORT CRuntimeData* g_pRuntimeData;
extern MONITORING_EXPORT CMonitorData* g_pMonitorData;
extern MONITORING_EXPORT ISenderLogic* g_pSenderLogic;
extern MONITORING_EXPORT IReceiverLogic* g_pReceiverLogic;
extern MONITORING_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern MONITORING_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern MONITORING_EXPORT IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern MONITORING_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern MONITORING_EXPORT IMonitorLogic* g_pMonitorLogic;

// The colour behind a pane, for every colour group.
MONITORING_EXPORT void SetBackground(QWidget* widget, const QColor& colour);

using ::FitWidth;  // the shared measure of a control's text

// Host refresh with the three flags false, as every part of the page asks.
MONITORING_EXPORT void HostRefresh(uint32_t mask);

// Pause of the given milliseconds (the progress steps of a start).
using WaitFn = std::function<void(int ms)>;
MONITORING_EXPORT void SetWaitFn(WaitFn fn);
MONITORING_EXPORT void Wait(int ms);

// Runs a pop-up menu at a position and answers the action chosen (or null);
// the chosen action is triggered.
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
MONITORING_EXPORT void SetMenuRunner(MenuRunner fn);
MONITORING_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// The modal dialogs the page opens. Each runner answers whether the dialog
// was accepted; without a runner the dialog itself is run.
// Custom add: number of senders and their port count out.
using AddProcessorRunner = std::function<bool(QWidget* parent, int& count, int& ports)>;
MONITORING_EXPORT void SetAddProcessorRunner(AddProcessorRunner fn);
MONITORING_EXPORT bool RunAddProcessor(QWidget* parent, int& count, int& ports);
// Addresses of senders added offline.
using SetIPOfflineRunner = std::function<bool(int first, int count, QWidget* parent)>;
MONITORING_EXPORT void SetSetIPOfflineRunner(SetIPOfflineRunner fn);
MONITORING_EXPORT bool RunSetIPOffline(int first, int count, QWidget* parent);
// The settings dialog: the settings it holds when it closes, however it was
// closed, are written to the argument.
using SettingDlgRunner = std::function<void(QWidget* parent, CMonitorInterfaceData& out)>;
MONITORING_EXPORT void SetSettingDlgRunner(SettingDlgRunner fn);
MONITORING_EXPORT void RunSettingDlg(QWidget* parent, CMonitorInterfaceData& out);
using LogDlgRunner = std::function<void(QWidget* parent)>;
MONITORING_EXPORT void SetLogDlgRunner(LogDlgRunner fn);
MONITORING_EXPORT void RunLogDlg(QWidget* parent);

// The input-format dialog: the format text in and, when accepted, out.
using SignalSetDlgRunner =
    std::function<bool(int sender, QWidget* parent, QString& format, const SSignalPosInfo& input)>;
MONITORING_EXPORT void SetSignalSetDlgRunner(SignalSetDlgRunner fn);
MONITORING_EXPORT bool RunSignalSetDlg(int sender, QWidget* parent, QString& format,
                                       const SSignalPosInfo& input);
// The video input monitoring settings dialog.
using VideoInputSetDlgRunner = std::function<void(QWidget* parent)>;
MONITORING_EXPORT void SetVideoInputSetDlgRunner(VideoInputSetDlgRunner fn);
MONITORING_EXPORT void RunVideoInputSetDlg(QWidget* parent);

// The models whose self-backup port of port p is shown as port p + 20.
MONITORING_EXPORT bool IsOffset20Model(uint32_t type);

// Format texts "<width>x<height>@<rate>Hz", the rate with three decimals;
// an interlaced height carries an "i".
MONITORING_EXPORT QString MakeFormatText(int width, int height, double hz);
// How far a format text reads: 0 no "x", 1 no "@" after it, 2 no "Hz"
// after that, 3 whole. The values up to that point are filled.
MONITORING_EXPORT int ParseFormatText(const QString& text, int& width, int& height, double& hz);

// Called with each new SMTP client of the test mail before it connects
// (unattended runs trust their own certificates there).
using SmtpPrepareFn = std::function<void(SmtpClient& client)>;
MONITORING_EXPORT void SetSmtpPrepare(SmtpPrepareFn fn);
MONITORING_EXPORT void PrepareSmtp(SmtpClient& client);

// The mail-address test of the page: the whole UTF-8 text is a local part
// of ASCII letters, digits, "-", "_" and ".", "@", one lower-case label, a
// two- or three-letter ending and optionally a two-letter country ending.
MONITORING_EXPORT bool IsMailAddressLegal(const QString& text);

// Order stamp of pane refreshes, so that a test sees which pane came first.
MONITORING_EXPORT uint64_t NextRefreshStamp();
}  // namespace monitoring
