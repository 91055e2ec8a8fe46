#pragma once
// The control library's copies of the host, the module object, the data
// singletons and the logic interfaces, filled by the entry; their own
// namespace keeps them apart from the other libraries' globals of the same
// names. The seams let unattended runs replace the waits and message boxes.
#include <cstdint>
#include <QByteArray>
#include <QString>
#include <functional>

#include "CustomFont.h"
#include "ControlExport.h"
#include "PageLinkTypes.h"

class QDomDocument;

class CControl;
class QColor;
class QDialog;
class QAction;
class QMenu;
class QPoint;
class QTimer;

class QWidget;

namespace control {
extern CONTROL_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern CONTROL_EXPORT CControl* g_pLabelControl;
extern CONTROL_EXPORT CProjectData* g_pProjectData;
extern CONTROL_EXPORT CConstantData* g_pConstantData;
extern CONTROL_EXPORT CConfigData* g_pConfigData;
extern CONTROL_EXPORT CRuntimeData* g_pRuntimeData;
extern CONTROL_EXPORT CMonitorData* g_pMonitorData;
extern CONTROL_EXPORT ISenderLogic* g_pSenderLogic;
extern CONTROL_EXPORT IReceiverLogic* g_pReceiverLogic;
extern CONTROL_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern CONTROL_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern CONTROL_EXPORT IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern CONTROL_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern CONTROL_EXPORT IMonitorLogic* g_pMonitorLogic;

// Host refresh with the three flags false, as every part of the page asks.
CONTROL_EXPORT void HostRefresh(uint32_t mask);

// The colour behind a widget, for every colour group, filled automatically.
CONTROL_EXPORT void SetBackground(QWidget* widget, const QColor& colour);

using ::FitWidth;  // the shared measure of a control's text

// Information box with the page's fixed buttons and no auto-close.
CONTROL_EXPORT void Inform(QWidget* parent, const QString& text);

// Whether the control page is locked read-only.
CONTROL_EXPORT bool IsPageLocked();

// The pauses that pace the page's device work on the GUI thread; a hook
// replaces the wall clock in unattended runs (null restores it).
using PauseHook = std::function<void(int ms)>;
CONTROL_EXPORT void SetPauseHook(PauseHook hook);
CONTROL_EXPORT void Pause(int ms);

// Runs a modal dialog; a runner answers for it in unattended runs (null
// restores exec).
using DialogRunner = std::function<int(QDialog* dialog)>;
CONTROL_EXPORT void SetDialogRunner(DialogRunner runner);
CONTROL_EXPORT int RunDialog(QDialog* dialog);

// The open (save false) or save file dialog: answers the path chosen, or an
// empty one; a runner answers in unattended runs (null restores the dialogs).
using FileDialogRunner = std::function<QString(QWidget* parent, bool save, const QString& caption,
                                               const QString& dir, const QString& filter)>;
CONTROL_EXPORT void SetFileDialogRunner(FileDialogRunner runner);
CONTROL_EXPORT QString RunFileDialog(QWidget* parent, bool save, const QString& caption,
                                     const QString& dir, const QString& filter);

// Runs a menu at a global position and answers the chosen entry or null; a
// runner answers in unattended runs (null restores exec).
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
CONTROL_EXPORT void SetMenuRunner(MenuRunner runner);
CONTROL_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// Starts a page timer; under a hook (unattended runs) the hook is told of
// the start and the timer stays active without firing until FireTimer
// (null restores the event loop's clock).
using TimerHook = std::function<void(QTimer* timer, int ms)>;
CONTROL_EXPORT void SetTimerHook(TimerHook hook);
CONTROL_EXPORT void StartTimer(QTimer* timer, int ms);
CONTROL_EXPORT void FireTimer(QTimer* timer);

// Writes the whole file through a temporary one: a failed save keeps the
// old file.
CONTROL_EXPORT bool WriteWholeFile(const QString& path, const QByteArray& bytes);
// The document as UTF-8 text with a four-space indent, as the colour files keep it.
CONTROL_EXPORT QByteArray DomToUtf8(const QDomDocument& doc);
}  // namespace control
