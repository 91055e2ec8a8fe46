/*
 * Holds the library's shared pointers and wraps the operations that wait for time or the user:
 * pauses, dialogs, menus and timers. Each wrapper looks for an installed hook at the moment of the
 * call and otherwise uses Qt directly, so a hook must be set before the call it is to answer. The
 * hooks are plain statics without locking. The rest are small helpers for refreshes, backgrounds,
 * messages, the page lock and saving files.
 */
#include "ControlGlobal.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QDomDocument>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "IQuarvelindLabel.h"
#include "LockedSaveFile.h"
#include "RuntimeData.h"

namespace control {
// These all start null and nothing here deletes what they point to. HostRefresh and IsPageLocked
// test them, so both can be called before the entry has run.
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CControl* g_pLabelControl = nullptr;
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;

void HostRefresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::All, QPalette::Window, colour);
    widget->setPalette(pal);
    // A child widget does not paint its palette's window colour by itself; without this the brush
    // set above would have no effect.
    widget->setAutoFillBackground(true);
}

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}

namespace {
PauseHook s_pause;
DialogRunner s_dialogRunner;
FileDialogRunner s_fileRunner;
}  // namespace

void SetFileDialogRunner(FileDialogRunner runner) {
    s_fileRunner = std::move(runner);
}

QString RunFileDialog(QWidget* parent, bool save, const QString& caption, const QString& dir,
                      const QString& filter) {
    if (s_fileRunner) return s_fileRunner(parent, save, caption, dir, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, dir, filter)
                : QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

void SetPauseHook(PauseHook hook) {
    s_pause = std::move(hook);
}

// Without a hook this blocks the calling thread, so on the GUI thread no events are handled
// meanwhile.
void Pause(int ms) {
    if (s_pause)
        s_pause(ms);
    else
        QThread::msleep(ulong(ms));
}

void SetDialogRunner(DialogRunner runner) {
    s_dialogRunner = std::move(runner);
}

int RunDialog(QDialog* dialog) {
    return s_dialogRunner ? s_dialogRunner(dialog) : dialog->exec();
}

namespace {
MenuRunner s_menuRunner;
}  // namespace

void SetMenuRunner(MenuRunner runner) {
    s_menuRunner = std::move(runner);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    return s_menuRunner ? s_menuRunner(menu, pos) : menu->exec(pos);
}

namespace {
TimerHook s_timerHook;
// Long enough never to elapse during a run that fires the timer itself.
constexpr int kHeldInterval = 24 * 3600 * 1000;
}  // namespace

void SetTimerHook(TimerHook hook) {
    s_timerHook = std::move(hook);
}

void StartTimer(QTimer* timer, int ms) {
    if (!s_timerHook) {
        timer->start(ms);
        return;
    }
    // The hook gets the requested time, while the timer itself runs with the held interval of
    // 86,400,000 ms, which still fits an int. The hook runs before the start, so calling FireTimer
    // from inside it does nothing for a timer that was idle.
    s_timerHook(timer, ms);
    timer->start(kHeldInterval);
}

void FireTimer(QTimer* timer) {
    // Emits the signal by name, since timeout is private to QTimer and cannot be emitted directly
    // from here. A null or stopped timer is ignored.
    if (timer && timer->isActive()) QMetaObject::invokeMethod(timer, "timeout");
}

bool IsPageLocked() {
    // Counts as unlocked while either data object is absent.
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}
QByteArray DomToUtf8(const QDomDocument& doc) {
    QByteArray bytes;
    QTextStream stream(&bytes);
    // Must come before the save, which takes its encoding from the stream.
    stream.setCodec("utf-8");
    doc.save(stream, 4, QDomNode::EncodingFromTextStream);
    // The stream buffers its text; without the flush the bytes returned could lack the end of the
    // document.
    stream.flush();
    return bytes;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    CLockedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write shows only at the flush; the commit would keep the
    // truncated file, so the flush is checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
}  // namespace control
