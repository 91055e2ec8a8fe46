/*
 * Specialises the selectable source button for a group of four inputs: it paints their presence
 * dots, picks the drag picture, sets the drop area and applies the source to the selected layer.
 * Most decisions depend on the current sender of the project, which is -1 when no project is
 * loaded.
 */
#include "RowSignalsButton.h"

#include <QApplication>
#include <QPainter>

#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"

using namespace feedstage;

namespace {
constexpr uint32_t kYallorin = 0x20017;
constexpr int kColumnWidth = 76;

int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
}  // namespace

CRowSignalsButton::CRowSignalsButton(QWidget* parent) : CFeedstageSelectWidget(parent) {}

// The list always has four entries, so indexes beyond them are ignored and never extend it.
void CRowSignalsButton::SetSignalStatus(int index, bool present) {
    if (index >= 0 && index < m_present.size()) m_present[index] = present;
}

void CRowSignalsButton::paintEvent(QPaintEvent* event) {
    // Calls QToolButton directly, bypassing any painting of the immediate base class, and comes
    // first so that the dots lie on top of the button face.
    QToolButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // One dot per 76-pixel column, so the fourth starts at x = 228.
    for (int k = 0; k < m_present.size(); ++k) PaintDot(p, k * kColumnWidth, m_present[k]);
}

bool CRowSignalsButton::PressAllowed() const {
    return !(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring());
}

QString CRowSignalsButton::DragCursor() const {
    const int code = GetSignalType().sourceType;
    if (code >= 80 && code <= 83) return ":/TreeCtr/DVI/Normal.svg";
    if (code >= 96 && code <= 107) return ":/TreeCtr/SDI/Normal.svg";
    return QString();
}

// Normally the base class's canvas. For one sender type in bypass with exactly one layer, the area
// is that layer's size at the origin instead; if the layer cannot be read, the canvas is used
// after all.
QRect CRowSignalsButton::DropBounds() const {
    const QRect canvas = CFeedstageSelectWidget::DropBounds();
    const int s = CurSender();
    SHwSenderLayer layer{};
    if (g_pSenderLogic && g_pFeedstageLogic && g_pSenderLogic->GetSenderTypeValue(s) == kYallorin &&
        g_pSenderLogic->IsSenderByPass(s) && g_pFeedstageLogic->GetLayerCount(s) == 1 &&
        g_pFeedstageLogic->GetLayerInfo(s, 0, layer))
        return QRect(0, 0, layer.width, layer.height);
    return canvas;
}

bool CRowSignalsButton::PlacedTopLeft() const {
    return g_pSenderLogic && g_pSenderLogic->IsLayerFixedLeftTop(CurSender());
}

// With no module data or no selected layer there is nothing to switch, so only the override cursor
// is taken back.
void CRowSignalsButton::Switch() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const int s = CurSender();
    const int sel = md ? md->GetCurSelectLayer(s) : -1;
    if (!md || sel < 0) {
        QApplication::restoreOverrideCursor();
        return;
    }
    // The layer gets its new source before the signal and the refresh, so whoever reacts to them
    // reads the changed layer.
    md->SetLayerSignalType(s, sel, GetSignalType());
    emit SelectLayerChanged();
    md->AddInnerRefresh(0x36);
    md->FinishOperation(s, 0x100, true, 0, true);
}
