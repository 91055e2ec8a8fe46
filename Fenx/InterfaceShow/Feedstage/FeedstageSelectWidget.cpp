/*
 * A button for one input source that shows an online dot and assigns the source to layers. A press
 * arms a drag, and a move past the threshold starts it and publishes the source and pointer
 * through g_pModuleDataFeedstage. The release then either drops the source as a new layer or,
 * without a drag, switches the selected layer to it. Delete or Escape cancels a running drag, and
 * m_bReleaseArmed makes the release after that do nothing.
 */
#include "FeedstageSelectWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "ConfigData.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace feedstage;

namespace {
constexpr uint32_t kYallorin = 0x20017;
// The distance must be exceeded: a move of 6 by 8 pixels is exactly 10 and does not start a drag
// yet.
constexpr int kDragDistance = 10;
constexpr int kMinLayerSide = 64;

int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
}  // namespace

CFeedstageSelectWidget::CFeedstageSelectWidget(QWidget* parent) : QToolButton(parent) {}

// Names are matched exactly. An unlisted type yields an empty string, which the drag code turns
// into an empty pixmap.
QString CFeedstageSelectWidget::CursorPicture(const QString& t) {
    if (t == "HDMI") return ":/TreeCtr/HDMI/Normal.svg";
    if (t == "DP") return ":/TreeCtr/DP/Normal.svg";
    if (t == "DVI") return ":/TreeCtr/DVI/Normal.svg";
    if (t == "SDI" || t == "CVBS" || t == "VBO") return ":/TreeCtr/SDI/Normal.svg";
    if (t == "VGA" || t == "Fiber" || t == "MOSAIC") return ":/TreeCtr/VGA/Normal.svg";
    return QString();
}

// The dot's diameter is a third of the shorter side, set in by 1.2 diameters and centred
// vertically. A 90 by 30 button with offset 0 gets a 10 pixel dot at left 12, top 10.
void CFeedstageSelectWidget::PaintDot(QPainter& p, int offset, bool online) const {
    const float d = float(qMin(width(), height())) / 3.0f;
    const int side = int(d);
    const int left = int(float(offset) + d * 1.2f);
    const int top = int(std::ceil(float(height() / 2) - d / 2.0f));
    p.setBrush(online ? QColor(71, 180, 0) : QColor(118, 118, 118));
    p.drawEllipse(QRect(left, top, side, side));
}

void CFeedstageSelectWidget::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    PaintDot(p, 0, m_bOnline);
}

// The press is refused only on a reported lock; if either global is null, it is allowed.
bool CFeedstageSelectWidget::PressAllowed() const {
    return !(g_pConfigData && g_pRuntimeData &&
             g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg()));
}

QString CFeedstageSelectWidget::DragCursor() const {
    const QString type = g_pFeedstageLogic
                             ? g_pFeedstageLogic->GetPureInputSignalTypeString(CurSender(), m_pos)
                             : QString();
    return CursorPicture(type);
}

// Without a sender this is empty, so the intersection in Drop is empty too and ends in the
// too-small branch.
QRect CFeedstageSelectWidget::DropBounds() const {
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(CurSender()) : nullptr;
    const QSize canvas = sender ? sender->GetCanvasSize() : QSize(0, 0);
    return QRect(0, 0, canvas.width(), canvas.height());
}

bool CFeedstageSelectWidget::PlacedTopLeft() const {
    const int s = CurSender();
    return g_pSenderLogic &&
           (g_pSenderLogic->IsLayerFixedLeftTop(s) || g_pSenderLogic->IsLayerFixedPosition(s));
}

void CFeedstageSelectWidget::mousePressEvent(QMouseEvent* event) {
    if (m_bDragging || !m_bEnabled || !PressAllowed()) return;
    // Keyboard focus is needed for keyPressEvent to receive the Delete or Escape that cancels the
    // drag.
    setFocus(Qt::OtherFocusReason);
    m_pressPoint = event->globalPos();
    const int s = CurSender();
    if (g_pProjectData) g_pProjectData->SetCurrentSender(s);
    m_bDragArmed =
        g_pFeedstageLogic && g_pFeedstageLogic->IsSupportInputSignalAddToNewLayer(s, m_pos, true);
}

void CFeedstageSelectWidget::mouseMoveEvent(QMouseEvent* event) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (m_bDragArmed && md) {
        const QPoint delta = event->globalPos() - m_pressPoint;
        const double d = std::hypot(double(delta.x()), double(delta.y()));
        // Armed and dragging exclude each other from here on, so the block below runs once per
        // drag. That matters because Qt stacks override cursors: one set has to be matched by one
        // restore.
        m_bDragging = d > kDragDistance;
        m_bDragArmed = !m_bDragging;
        if (m_bDragging) {
            md->SetDragSignalAddLayer(m_pos);
            const QString picture = DragCursor();
            const QPixmap pix = picture.isEmpty() ? QPixmap() : QPixmap(picture);
            // Negative hot spot coordinates make Qt use the centre of the pixmap.
            QApplication::setOverrideCursor(QCursor(pix, -1, -1));
        }
    }
    if (m_bDragging && md) {
        md->SetMousePtToGlobal(event->globalPos());
        HostRefresh(0x4000);
    }
    QToolButton::mouseMoveEvent(event);
}

void CFeedstageSelectWidget::keyPressEvent(QKeyEvent* event) {
    if (m_bDragging && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Escape)) {
        m_bDragging = false;
        m_bDragArmed = false;
        // The mouse button is still down at this point. Disarming makes the coming release only
        // re-arm the flag; otherwise it could reach Switch and change the selected layer's source.
        m_bReleaseArmed = false;
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetDragSignalAddLayer(SSignalPosInfo());
        QApplication::restoreOverrideCursor();
        HostRefresh(0xFFFFFFFF);
    }
    QToolButton::keyPressEvent(event);
}

void CFeedstageSelectWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_bReleaseArmed) {
        m_bReleaseArmed = true;
    } else {
        m_bDragArmed = false;
        if (m_bEnabled && m_bDragging)
            Drop();
        else if (m_bSwitchable)
            Switch();
    }
    QToolButton::mouseReleaseEvent(event);
}

void CFeedstageSelectWidget::Drop() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    ISenderLogic* sl = g_pSenderLogic;
    m_bDragging = false;
    if (!md || !fl || !sl) {
        QApplication::restoreOverrideCursor();
        return;
    }
    const int s = CurSender();
    SSignalPosInfo dragged;
    md->IsDragSignalAddLayer(dragged);
    md->SetDragSignalAddLayer(SSignalPosInfo());
    // Layers are indexed from 0, so the count is also the index of the layer being added. The
    // alpha is taken over from an existing layer here, before the selection moves to the new one.
    const int n = md->GetLocalLayerCount(s);
    float alpha = 0.0f;
    if (SetsAlpha() && n >= 2 && fl->IsLayerEvenLimit(s))
        alpha = md->GetLocalLayerInfo(s, 1).transparency;
    else if (SetsAlpha() && sl->GetSenderTypeValue(s) == kYallorin)
        alpha = md->GetLocalLayerInfo(s, md->GetCurSelectLayer(s)).transparency;
    QRect r = md->GetDragAddLayerRect();
    const QRect bounds = DropBounds();
    md->AttractionCalc(n, r);
    // Only the part inside the canvas counts. A 400 pixel wide rectangle dropped at x 1880 on a
    // 1920 wide canvas keeps 40 pixels, below the minimum of 64, and no layer is placed.
    const QRect v = bounds & r;
    if (v.width() < kMinLayerSide || v.height() < kMinLayerSide) {
        md->SetCurSelectLayer(s, -1);
        md->SetLayerSignalType(s, n, SSignalPosInfo());
        // With inclusive corners, (0,0) to (-1,-1) is a rectangle of width and height 0.
        md->SetLayerPosition(s, n, QRect(QPoint(0, 0), QPoint(-1, -1)), true);
        if (SetsAlpha()) md->SetLayerAlpha(s, n, alpha);
        md->AddInnerRefresh(TooSmallRefresh());
        md->FinishOperation(s, 0x100, true, 0, true);
    } else {
        SHwSenderLayer layer1{};
        // Applies when the third layer is added under the even limit: layer 1 and the new one must
        // end up equal in size. Layer 1 keeps its corner and takes the dropped size, clipped to
        // the canvas; the new layer then takes that clipped size. With layer 1 at x 1600 on a 1920
        // by 1080 canvas, a 640 by 360 drop makes both 320 by 360.
        const bool follow = n == 2 && fl->IsLayerEvenLimit(s) && md->GetLocalLayerCount(s) == 2;
        if (follow) fl->GetLayerInfo(s, 1, layer1);
        md->SetCurSelectLayer(s, n);
        md->SetLayerSignalType(s, n, dragged);
        // Checked before follow, so a sender with fixed placement ignores the drop point and keeps
        // only the size.
        if (PlacedTopLeft()) {
            md->SetLayerPosition(s, n, bounds & QRect(0, 0, r.width(), r.height()), true);
        } else if (follow) {
            const QRect one = bounds & QRect(layer1.x, layer1.y, v.width(), v.height());
            md->SetLayerPosition(s, 1, one, false);
            md->SetLayerPosition(s, n, QRect(v.topLeft(), one.size()), false);
        } else {
            md->SetLayerPosition(s, n, v, true);
        }
        if (SetsAlpha()) md->SetLayerAlpha(s, n, alpha);
        emit SelectLayerChanged();
        md->AddInnerRefresh(0xB6);
        md->FinishOperation(s, 0x100, true, 0, true);
        md->SetDragAddLayerRect(QRect());
    }
    QApplication::restoreOverrideCursor();
}

void CFeedstageSelectWidget::Switch() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(CurSender()) : nullptr;
    const int s = CurSender();
    const int sel = md ? md->GetCurSelectLayer(s) : -1;
    if (!md || !sender || sel < 0) {
        QApplication::restoreOverrideCursor();
        return;
    }
    md->SetLayerSignalType(s, sel, m_pos);
    // A layer with a fixed position also takes the new source's native size, clipped to the
    // canvas: a 3840 by 2160 input on a 1920 by 1080 canvas gives 1920 by 1080. If either side of
    // the native size is not positive, the layer keeps its rectangle.
    if (g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(s)) {
        const QSize size = NativeInputSize(s, m_pos);
        if (size.width() > 0 && size.height() > 0) {
            const QSize canvas = sender->GetCanvasSize();
            md->SetLayerPosition(s, sel,
                                 QRect(0, 0, canvas.width(), canvas.height()) &
                                     QRect(0, 0, size.width(), size.height()),
                                 true);
        }
    }
    md->AddInnerRefresh(0x36);
    md->FinishOperation(s, 0x100, true, 0, true);
}
