/*
 * Holds the pointers and helper functions that the soft-edge page, its side panels and its views
 * share. The entry fills the pointers; until then they are null, and the helpers that use them
 * test them first. Waits, menus, dialogs and layer queries go through replaceable functions: an
 * installed one takes the call, an empty one leaves it to the real implementation. The remaining
 * helpers set the module grid, build the boxes common to both panels, and compare the project's
 * cabinets with what the receiving cards report.
 */
#include "IFeedstageLogic.h"
#include "BlendlineGlobal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include "CustomFont.h"
#include "CustomProgressbar.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "ImportExportPrcSelectDlg.h"
#include "ISenderLogic.h"
#include "PageEntry.h"
#include "Port.h"
#include "ProjectData.h"
#include "ResetCoefDlg.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"
#include "IQuarvelindLabel.h"
#include "SetIPOfflineDlg.h"
#include "StyleSheetDefine.h"

namespace blendline {
// These are plain copies of pointers owned elsewhere; nothing here deletes them.
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;

namespace {
// An empty function means the default behaviour, so passing an empty one to a setter puts the real
// wait, menu or dialog back.
WaitFn s_wait;
MenuRunner s_menu;
AddProcessorRunner s_addProcessor;
IPOfflineRunner s_ipOffline;
SLayerSource s_layers;
ResetCoefRunner s_resetCoef;
FileDialogRunner s_fileDialog;
PrcSelectRunner s_prcSelect;
}  // namespace

void HostRefresh(uint32_t mask, bool partial, bool relayed, bool layout) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, partial, relayed, layout);
}

void SetWaitFn(WaitFn fn) {
    s_wait = std::move(fn);
}

void Wait(int ms) {
    // A replacement takes over the whole pause; the event loop is then not pumped from here.
    if (s_wait) {
        s_wait(ms);
        return;
    }
    pageentry::PumpEvents(ms);
}

namespace {
RefreshTrace s_refreshTrace;
}

void SetRefreshTrace(RefreshTrace fn) {
    s_refreshTrace = std::move(fn);
}

void TraceRefresh(const char* part) {
    if (s_refreshTrace) s_refreshTrace(part);
}

void SetMenuRunner(MenuRunner fn) {
    s_menu = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    return pageentry::RunTriggeredMenu(s_menu, menu, pos);
}

void SetAddProcessorRunner(AddProcessorRunner fn) {
    s_addProcessor = std::move(fn);
}

bool RunAddProcessor(QWidget* parent, int& count, int& ports) {
    if (s_addProcessor) return s_addProcessor(parent, count, ports);
    return pageentry::RunAddProcessorDlg(parent, count, ports);
}

void SetIPOfflineRunner(IPOfflineRunner fn) {
    s_ipOffline = std::move(fn);
}

bool RunIPOffline(int number, int count, bool add, bool stored, QWidget* parent) {
    if (s_ipOffline) return s_ipOffline(number, count, add, stored, parent);
    // The dialog lives on the stack and exec blocks until it is closed, so nothing is left to
    // delete.
    CSetIPOfflineDlg dialog(number, count, add, stored, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetLayerSource(SLayerSource source) {
    s_layers = std::move(source);
}

int GetLayerCount(int sender) {
    // The two functions of the source are tested separately. One that sets only count still gets
    // its sizes from the feed stage logic.
    if (s_layers.count) return s_layers.count(sender);
    return g_pFeedstageLogic ? g_pFeedstageLogic->GetLayerCount(sender) : 0;
}

bool GetLayerSize(int sender, int layer, QSize& size) {
    if (s_layers.info) return s_layers.info(sender, layer, size);
    SHwSenderLayer record;
    // On failure size keeps the caller's value, so the result has to be checked before size is
    // used.
    if (!g_pFeedstageLogic || !g_pFeedstageLogic->GetLayerInfo(sender, layer, record)) return false;
    size = QSize(record.width, record.height);
    return true;
}

void SetResetCoefRunner(ResetCoefRunner fn) {
    s_resetCoef = std::move(fn);
}

bool RunResetCoef(QWidget* parent, float& value) {
    if (s_resetCoef) return s_resetCoef(parent, value);
    CResetCoefDlg dialog(false, parent);
    dialog.SetValue(value);
    // A cancelled dialog leaves value at the preset the caller passed in.
    if (dialog.exec() != QDialog::Accepted) return false;
    value = dialog.GetValue();
    return true;
}

void SetFileDialogRunner(FileDialogRunner fn) {
    s_fileDialog = std::move(fn);
}

QString RunFileDialog(QWidget* parent, bool save, const QString& caption, const QString& dir,
                      const QString& filter, QString* selected) {
    // Both the open and the save case go to the one replacement, which tells them apart by the
    // save flag.
    if (s_fileDialog) return s_fileDialog(parent, save, caption, dir, filter, selected);
    return save ? QFileDialog::getSaveFileName(parent, caption, dir, filter, selected)
                : QFileDialog::getOpenFileName(parent, caption, dir, filter, selected);
}

void SetPrcSelectRunner(PrcSelectRunner fn) {
    s_prcSelect = std::move(fn);
}

int RunPrcSelect(CImportExportPrcSelectDlg& dialog) {
    if (s_prcSelect) return s_prcSelect(dialog);
    return dialog.exec();
}

bool IsFailure(uint32_t rc) {
    // The code arrives unsigned; the cast turns values with the top bit set into negatives.
    // 0x80000001 is a failure, 0 and 1 are not.
    return int32_t(rc) < 0;
}

void WalkProgress(CCustomProgressbar* bar, int low, int high, int steps, int ms) {
    bar->SetRange(low, high);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the integer percentages right: 3 steps give 33, 66 and
        // 100. With steps at 0 the loop does not run, so there is no division by zero.
        bar->SetRangeValue(i * 100 / steps);
        Wait(ms);
    }
}

void ApplyModuleGrid(QSize size) {
    if (!g_pCaliBlendlineLogic) return;
    // Line-section selection is left before the size is set, and the logic is only called when
    // that mode is on.
    if (g_pCaliBlendlineLogic->IsLineSection()) g_pCaliBlendlineLogic->SetLineSection(false);
    g_pCaliBlendlineLogic->SetModuleSize(size, 1);
    g_pCaliBlendlineLogic->CancelAllSel(true);
    // 0x4000 for the view plus 0x1000 for the tool bar.
    HostRefresh(0x5000);
}

QSize SetDefaultModuleSize(int sender) {
    if (!g_pCaliBlendlineLogic) return QSize();
    // Set first as the fallback, which stands when the processor is missing or no port has a tile
    // at connection 0.
    g_pCaliBlendlineLogic->SetModuleSize(QSize(64, 64), 0);
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    for (int p = 0; s && p < s->GetPortCount(); ++p) {
        CTile* tile = s->GetPort(p)->m_portProject.GetTileSet()->GetTileByConnection(0);
        if (!tile) continue;
        // The first port with such a tile decides and later ports are not looked at. The division
        // drops remainders: a 500 x 281 cabinet gives 250 x 140.
        g_pCaliBlendlineLogic->SetModuleSize(QSize(tile->GetWidth() / 2, tile->GetHeight() / 2), 0);
        break;
    }
    return g_pCaliBlendlineLogic->GetModuleSize(nullptr);
}

void FitMenuToButton(QToolButton* button) {
    QMenu* menu = button->menu();
    // The width is only set when it differs, which spares the menu a needless layout pass.
    if (menu && menu->width() != button->width()) menu->setFixedWidth(button->width());
}

SModuleBoxes MakeModuleBoxes(QWidget* parent, const QString& moduleText) {
    SModuleBoxes boxes{new QDoubleSpinBox(parent), new QCheckBox(moduleText, parent),
                       new QSpinBox(parent), new QSpinBox(parent)};
    boxes.bright->setRange(0, 100);
    boxes.bright->setSingleStep(1);
    boxes.bright->setDecimals(0);
    boxes.bright->setSuffix("%");
    boxes.bright->setFixedSize(60, 24);
    boxes.bright->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    boxes.module->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    for (QSpinBox* box : {boxes.width, boxes.height}) {
        // Setting the range also moves the value into it, so both boxes start at 8 and not at 0.
        box->setRange(8, 1024);
        box->setFixedSize(60, 24);
        box->setStyleSheet(GetFontStyleSheet(g_spinBoxStyle, "QSpinBox", 12));
    }
    return boxes;
}

int CalibrationKind(int type) {
    if (type == 0x77) return 1;
    if (type == 0x99) return 2;
    // Type 0 and an unknown type both end here; IsKnownCalibrationType tells them apart.
    return 0;
}

bool IsKnownCalibrationType(int type) {
    return type == 0 || type == 0x77 || type == 0x99;
}

QSet<int> CalibrationTypes(int sender) {
    QSet<int> types;
    if (!g_pSenderLogic || !g_pReceiverLogic) return types;
    const int ports = g_pSenderLogic->GetPortCount(sender);
    for (int p = 0; p < ports; ++p) {
        const int cards = g_pReceiverLogic->GetRcvCount(sender, p);
        for (int k = 0; k < cards; ++k) {
            const int t = g_pReceiverLogic->GetCalibrateType(sender, p, k);
            // -1 stands for no answer and is left out. Cards giving 0x77, 0x77, -1 and 0 yield the
            // set of 0x77 and 0, so more than one entry means the cards differ.
            if (t != -1) types << t;
        }
    }
    return types;
}

bool SenderHasCabinet(int sender) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s) return false;
    for (int p = 0; p < s->GetPortCount(); ++p) {
        CPort* port = s->GetPort(p);
        if (port && port->m_portProject.GetTileSet()->GetCount() > 0) return true;
    }
    return false;
}

QString ProcessorLabel(int sender) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    const QString name = s ? s->GetSenderName() : QString();
    // A processor that does not exist gets the numbered label too: index 2 becomes "Processor 3".
    return name.isEmpty() ? QString("Processor %1").arg(sender + 1) : name;
}

int CheckPortAreas(int sender) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s || !g_pSenderLogic || !g_pReceiverLogic) return 1;
    // A differing area is only remembered, because a later port with a wrong card count must still
    // be able to answer 2.
    bool differs = false;
    for (int p = 0; p < s->GetPortCount() && p < 160; ++p) {
        CPort* port = s->GetPort(p);
        if (!port) return 1;
        CTileSet numbered;
        port->m_portProject.GetTileSet()->GetTileSetNumberedNormalization(numbered);
        const int cards = g_pReceiverLogic->GetRcvCount(sender, p);
        // Compared before the cards are walked, so that each index below exists on both sides.
        if (numbered.GetRcvCount() != cards) return 2;
        const QPoint offset = g_pSenderLogic->GetPortOffset(sender, p);
        for (int k = 0; k < cards; ++k) {
            const QRect rect = numbered.GetRectByRcvCnntIndex(k);
            const QRect area = g_pReceiverLogic->GetRcvControlArea(sender, p, k);
            // QRect's right and bottom are inclusive, so an empty area has right one less than
            // left. Such an area ends the check at once with 1.
            if (area.right() < area.left() || area.bottom() < area.top()) return 1;
            // Card areas are relative to their port. With an offset of 1920, a card area starting
            // at 0 has to match a cabinet starting at 1920.
            if (rect.left() != area.left() + offset.x() || rect.top() != area.top() + offset.y() ||
                rect.width() != area.width() || rect.height() != area.height())
                differs = true;
        }
    }
    return differs ? 1 : 0;
}

QStringList BackupFaultPorts(int sender) {
    QStringList out;
    if (!g_pSenderLogic || !g_pReceiverLogic) return out;
    const int ports = g_pSenderLogic->GetPortCount(sender);
    // Without fixed backup the indexes past the port count do not stand for backup ports, so the
    // answer is an empty list.
    if (!g_pSenderLogic->IsSupportFixedBackUp(int(g_pSenderLogic->GetSenderTypeValue(sender)), 0))
        return out;
    // The backup of port p is read at ports + p. With 16 ports, cards found at index 18 belong to
    // p = 2 and are reported as port 3.
    for (int p = 0; p < ports && p < 160; ++p)
        if (g_pReceiverLogic->GetRcvCount(sender, ports + p) > 0) out << QString::number(p + 1);
    return out;
}

QString BackupFaultText(const QList<QPair<int, QStringList>>& faults) {
    QString text;
    // The three texts go into one arg call, which replaces all markers in a single pass; a "%2"
    // inside a processor's name therefore stays as it is.
    for (const auto& f : faults)
        text += QString(text.isEmpty() ? "%1(%2%3)" : ",%1(%2%3)")
                    .arg(ProcessorLabel(f.first),
                         QCoreApplication::translate("CSidePanelBlendline", "输出口"),
                         f.second.join(","));
    return text;
}
}  // namespace blendline
