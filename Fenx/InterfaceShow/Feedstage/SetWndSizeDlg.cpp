/*
 * Edits one layer's rectangle through four number boxes, a keep-ratio box and a 1:1 button. An
 * edit runs WndDataChange, which limits the rectangle to the canvas, passes it to
 * g_pModuleDataFeedstage, ends the operation and writes the applied numbers back into the boxes.
 * In pair mode layers 1 and 2 share one size, so a change of size to one is also applied to the
 * other at its own position. The handlers share m_bUpdating: it must be true while code changes a
 * box, or the box's signal would start a new edit.
 */
#include "SetWndSizeDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Tells whether the sender restricts its layers to even sizes; false when the logic interface is
// absent.
bool EvenLimit(int s) {
    return g_pFeedstageLogic && g_pFeedstageLogic->IsLayerEvenLimit(s);
}
// Pair mode needs both the even-size limit and exactly three local layers. It is evaluated afresh
// on each call, so adding or removing a layer changes the answer while the dialog is open.
bool PairMode(int s) {
    return EvenLimit(s) && g_pModuleDataFeedstage &&
           g_pModuleDataFeedstage->GetLocalLayerCount(s) == 3;
}
// QRect built from two points includes both corners, hence the -1: x 10 and width 64 give a right
// edge of 73, and width() returns 64 again.
QRect Corners(int x, int y, int w, int h) {
    return QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
}
}  // namespace

// The layer is fixed when the dialog opens; a later change of selection does not move the dialog
// to another layer. m_layerInfo must be loaded before the title is made, because InputPosition
// reads it. Without module data m_nLayer stays -1 and WndDataChange ignores edits.
CSetWndSizeDlg::CSetWndSizeDlg(QWidget* parent) : CCustomDialog(parent, false) {
    m_nSender = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    m_nLayer = md ? md->GetCurSelectLayer(m_nSender) : -1;
    if (md) m_layerInfo = md->GetLocalLayerInfo(m_nSender, m_nLayer);
    m_nX = m_layerInfo.x;
    m_nY = m_layerInfo.y;
    m_nWidth = m_layerInfo.width;
    m_nHeight = m_layerInfo.height;
    m_bKeepRatio = m_layerInfo.bKeepWH;
    const QString name = g_pFeedstageLogic ? g_pFeedstageLogic->GetInputSignalTypeString(
                                                 m_nSender, InputPosition(), true)
                                           : QString();
    // Layers count from 0 inside the program and from 1 in the title.
    setWindowTitle(tr("窗口%1: %2").arg(m_nLayer + 1).arg(name));
    setFixedSize(450, 125);
    InitControl();
    InitControlConnect();
    InitControlStatus();
}

QSize CSetWndSizeDlg::Canvas() const {
    const QSize c = g_pModuleDataFeedstage
                        ? g_pModuleDataFeedstage->GetEffectiveCanvasSize(m_nSender)
                        : QSize();
    // A default QSize is -1 by -1 and counts as invalid; it is turned into 0 by 0 so callers never
    // calculate with negative sizes.
    return c.isValid() ? c : QSize(0, 0);
}

// Only layers 1 and 2 of a sender in pair mode keep one size.
int CSetWndSizeDlg::Partner() const {
    if (!PairMode(m_nSender)) return -1;
    return m_nLayer == 1 ? 2 : m_nLayer == 2 ? 1 : -1;
}

// Works on a copy, so clearing boardType for the input queries leaves m_layerInfo untouched.
SSignalPosInfo CSetWndSizeDlg::InputPosition() const {
    SSignalPosInfo p = m_layerInfo.Signal();
    p.boardType = 0;
    return p;
}

void CSetWndSizeDlg::InitControl() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 30, 8, 30);
    const int stretch[] = {2, 2, 2, 2, 1, 5, 2};
    for (int c = 0; c < 7; ++c) grid->setColumnStretch(c, stretch[c]);
    const QString texts[] = {"X", "Y", tr("宽"), tr("高")};
    for (int i = 0; i < 4; ++i) {
        m_pLabel[i] = new CCustomLabel(texts[i], this);
        m_pLabel[i]->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        m_pBox[i] = new CCustomSpinBox(0, this);
        m_pBox[i]->setFixedSize(64, 26);
        m_pBox[i]->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
        // Two label and box pairs to a row: index 2, the width, lands in row 1, columns 0 and 1,
        // and index 3 in row 1, columns 2 and 3. The index equals EnCtrlType.
        grid->addWidget(m_pLabel[i], i / 2, (i % 2) * 2, Qt::AlignCenter);
        grid->addWidget(m_pBox[i], i / 2, (i % 2) * 2 + 1, Qt::AlignCenter);
    }
    m_pKeepRatio = new QCheckBox(tr("保持宽高比"), this);
    m_pKeepRatio->setFixedHeight(26);
    m_pKeepRatio->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    grid->addWidget(m_pKeepRatio, 0, 5, Qt::AlignLeft);
    m_pOneToOne = new QPushButton("1:1", this);
    m_pOneToOne->setFixedHeight(24);
    m_pOneToOne->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    grid->addWidget(m_pOneToOne, 1, 5);

    const QSize c = Canvas();
    m_bUpdating = true;
    // The position limits leave room for the smallest window of 64 pixels: on a canvas 1920 wide X
    // goes up to 1856. m_bUpdating is held because a new range may alter a box's value.
    m_pBox[enX]->SetMinMax(0, c.width() - 64);
    m_pBox[enY]->SetMinMax(0, c.height() - 64);
    m_pBox[enWidth]->SetMinMax(64, c.width());
    m_pBox[enHeight]->SetMinMax(64, c.height());
    // A step of 2 keeps an even size even when the arrows are used; typed odd sizes are rounded
    // down in WndDataChange.
    const int step = EvenLimit(m_nSender) ? 2 : 1;
    m_pBox[enWidth]->setSingleStep(step);
    m_pBox[enHeight]->setSingleStep(step);
    m_bUpdating = false;
}

void CSetWndSizeDlg::InitControlConnect() {
    for (int i = 0; i < 4; ++i)
        connect(m_pBox[i], &QDoubleSpinBox::textChanged, this,
                [this, i] { WndDataChange(EnCtrlType(i)); });
    connect(m_pKeepRatio, &QCheckBox::stateChanged, this,
            &CSetWndSizeDlg::OnPreserveAspectCheckBoxClick);
    connect(m_pOneToOne, &QPushButton::clicked, this, &CSetWndSizeDlg::OnOneToOneButtonClick);
}

void CSetWndSizeDlg::InitControlStatus() {
    // The signals are already connected here, so without the flag filling the boxes and the check
    // box would be taken for user edits.
    m_bUpdating = true;
    SetControlStatus();
    m_pKeepRatio->setChecked(m_bKeepRatio);
    const int s = m_nSender;
    const bool FP = g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(s);
    const bool FLT = g_pSenderLogic && g_pSenderLogic->IsLayerFixedLeftTop(s);
    const SLocalLayerInfo r = g_pModuleDataFeedstage
                                  ? g_pModuleDataFeedstage->GetLocalLayerInfo(s, m_nLayer)
                                  : SLocalLayerInfo();
    // In pair mode only layer 0 may change its ratio setting or use 1:1.
    const bool allowed = !(m_nLayer > 0 && PairMode(s));
    const bool free = !r.bMax && !r.bLocked;
    m_pKeepRatio->setEnabled(allowed && !FP && free);
    m_pOneToOne->setEnabled(allowed && !FP && free);
    m_pBox[enX]->setEnabled(!FP && !FLT && free);
    m_pBox[enY]->setEnabled(!FP && !FLT && free);
    m_pBox[enWidth]->setEnabled(true);
    m_pBox[enHeight]->setEnabled(true);
    m_bUpdating = false;
}

void CSetWndSizeDlg::SetControlStatus() {
    // Restores the caller's flag rather than clearing it, so a caller that is still updating keeps
    // its protection after this returns.
    const bool was = m_bUpdating;
    m_bUpdating = true;
    m_pBox[enX]->setValue(m_nX);
    m_pBox[enY]->setValue(m_nY);
    m_pBox[enWidth]->setValue(m_nWidth);
    m_pBox[enHeight]->setValue(m_nHeight);
    m_bUpdating = was;
}

// Applies one edit. X and Y only move the layer; width and height go through minimum, cap, even
// size, canvas edge and ratio in that order, and the last two may involve the partner. A size
// below the minimum ends the edit before the layer is touched.
void CSetWndSizeDlg::WndDataChange(EnCtrlType type) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (m_bUpdating || !md || m_nLayer < 0) return;
    const int s = m_nSender;
    // Read afresh instead of using m_layerInfo, which dates from the opening or the last ratio
    // change; bKeepWH and the source type below come from this record.
    const SLocalLayerInfo rec = md->GetLocalLayerInfo(s, m_nLayer);
    const bool pair = PairMode(s);
    const int partner = Partner();
    const bool even = EvenLimit(s);
    // The 1920 by 1080 cap is considered only when the sender has this limit and the layer's
    // source type lies within 32 to 47, both included.
    const bool sdiCap = g_pFeedstageLogic && g_pFeedstageLogic->IsLayerSDILimit(s) &&
                        rec.sourceType >= 32 && rec.sourceType <= 47;
    const QSize c = Canvas();
    const int W = c.width(), H = c.height();
    int x = int(m_pBox[enX]->value()), y = int(m_pBox[enY]->value());
    int w = int(m_pBox[enWidth]->value()), h = int(m_pBox[enHeight]->value());
    m_nX = x;
    m_nY = y;
    m_nWidth = w;
    m_nHeight = h;

    if (type == enX || type == enY) {
        // A move never shrinks the window; it is pushed back from the edge instead. On a canvas
        // 1920 wide, a window 640 wide at X 1500 ends up at 1280.
        if (x + w >= W) x = W - w;
        if (y + h >= H) y = H - h;
        md->SetLayerPosition(s, m_nLayer, Corners(x, y, w, h), false);
    } else {
        // With the ratio kept, the shorter side may not fall below 64, so the longer side needs a
        // larger minimum. An input of 1920 by 1080 gives 1920 * 64 / 1080 = 113 for the width; the
        // same input upright gives 113 for the height. Square or unknown inputs use 64 for both.
        int leastW = 64, leastH = 64;
        if (m_pKeepRatio->isChecked() && g_pFeedstageLogic) {
            const QSize in = g_pFeedstageLogic->GetInputSignalAddToLayerSize(s, InputPosition());
            const int iw = in.width(), ih = in.height();
            // Changing a range can change the value of a box; the flag keeps that from re-entering
            // this method.
            m_bUpdating = true;
            if (iw > 0 && ih > 0 && iw > ih) {
                leastW = iw * 64 / ih;
                m_pBox[enWidth]->SetMinMax(leastW, m_pBox[enWidth]->GetMax());
                m_pBox[enHeight]->SetMinMax(64, m_pBox[enHeight]->GetMax());
            } else if (iw > 0 && ih > 0 && iw < ih) {
                leastH = ih * 64 / iw;
                m_pBox[enHeight]->SetMinMax(leastH, m_pBox[enHeight]->GetMax());
                m_pBox[enWidth]->SetMinMax(64, m_pBox[enWidth]->GetMax());
            } else {
                m_pBox[enWidth]->SetMinMax(64, m_pBox[enWidth]->GetMax());
                m_pBox[enHeight]->SetMinMax(64, m_pBox[enHeight]->GetMax());
            }
            m_bUpdating = false;
        }
        const QString error = GetFontStyleSheet(g_doubleSpinBoxErrorStyle, "QDoubleSpinBox", 12);
        // Only the side being edited is tested. The error style marks it and the layer keeps its
        // present size, so the first digits of a longer number do not shrink the window.
        if (type == enWidth && w < leastW) {
            m_pBox[enWidth]->setStyleSheet(error);
            return;
        }
        if (type == enHeight && h < leastH) {
            m_pBox[enHeight]->setStyleSheet(error);
            return;
        }
        const QString normal = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
        m_pBox[enWidth]->setStyleSheet(normal);
        m_pBox[enHeight]->setStyleSheet(normal);
        if (sdiCap && (w > 1920 || h > 1080)) {
            m_bUpdating = true;
            if (w > 1920)
                m_pBox[enWidth]->setValue(1920);
            else
                m_pBox[enHeight]->setValue(1080);
            m_bUpdating = false;
            return;
        }
        // The partner keeps its own corner and takes over only the size, so its position is needed
        // to see whether the new size still fits there.
        int px = 0, py = 0;
        if (partner >= 0 && g_pFeedstageLogic) {
            SHwSenderLayer l{};
            g_pFeedstageLogic->GetLayerInfo(s, partner, l);
            px = l.x;
            py = l.y;
        }
        const bool withPartner = pair && partner >= 0;
        // Even-limited layers take even sizes only.
        if (even && type == enWidth) w &= ~1;
        if (even && type == enHeight) h &= ~1;
        if (type == enWidth) {
            if (x + w >= W) {
                // The width is cut at the canvas edge for both windows. On a canvas 1920 wide with
                // x 1000 and a typed width of 1200, w becomes 920; if the partner stands at 1200,
                // the limit drops further to 720.
                const int edited = w;
                w = qMin(W - x, 655360);
                if (withPartner && edited + px >= W) w = qMin(w, W - px);
            } else if (withPartner && w + px >= W) {
                w = qMin(655360, W - px);
            }
            // The size before the ratio is applied, kept as the starting point for a second
            // attempt if the height that follows from it does not fit.
            const int keptW = w, keptH = h;
            if (rec.bKeepWH && g_pFeedstageLogic) {
                const QRect r = g_pFeedstageLogic->GetKeepRatioWHRect(
                    s, m_nLayer, Corners(x, y, w, h), enKeepTopLeftWidth);
                w = r.width();
                h = r.height();
                if (even) h &= ~1;
            }
            // h can differ from keptH only if the ratio block above ran, so g_pFeedstageLogic is
            // known to be set here. When the derived height crosses the bottom edge for this
            // window or its partner, the rectangle is asked for again with the height leading,
            // starting from the height before this edit.
            if (h != keptH && (y + h > H || (withPartner && h + py > H))) {
                const QRect r = g_pFeedstageLogic->GetKeepRatioWHRect(
                    s, m_nLayer, Corners(x, y, keptW, keptH), enKeepTopLeftHeight);
                w = r.width();
                h = r.height();
            }
        } else {
            // The same steps with the sides exchanged: the height leads, the width follows from
            // the ratio, and if that width crosses the right edge the second attempt lets the
            // width lead.
            if (y + h >= H) {
                const int edited = h;
                h = qMin(H - y, 655360);
                if (withPartner && edited + py >= H) h = qMin(h, H - py);
            } else if (withPartner && h + py >= H) {
                h = qMin(655360, H - py);
            }
            const int keptW = w, keptH = h;
            if (rec.bKeepWH && g_pFeedstageLogic) {
                const QRect r = g_pFeedstageLogic->GetKeepRatioWHRect(
                    s, m_nLayer, Corners(x, y, w, h), enKeepTopLeftHeight);
                w = r.width();
                h = r.height();
                if (even) w &= ~1;
            }
            if (w != keptW && (x + w > W || (withPartner && w + px > W))) {
                const QRect r = g_pFeedstageLogic->GetKeepRatioWHRect(
                    s, m_nLayer, Corners(x, y, keptW, keptH), enKeepTopLeftWidth);
                w = r.width();
                h = r.height();
            }
        }
        // Both windows get the same w and h, each at its own corner, which keeps the pair equal in
        // size.
        md->SetLayerPosition(s, m_nLayer, Corners(x, y, w, h), false);
        if (withPartner) md->SetLayerPosition(s, partner, Corners(px, py, w, h), false);
    }
    // The refresh bits are added before FinishOperation closes the edit; the ratio and 1:1
    // handlers keep the same order.
    md->AddInnerRefresh(0x24);
    md->FinishOperation(s, 0x100, false, 0, true);
    // From here the fields and boxes hold what was applied, not what was typed, so a number cut at
    // the edge is corrected in view.
    m_nX = x;
    m_nY = y;
    m_nWidth = w;
    m_nHeight = h;
    m_bUpdating = true;
    SetControlStatus();
    m_bUpdating = false;
}

// Stores the ratio setting for the layer, and for its partner if there is one, then reloads the
// geometry. The box minimums follow the same 64 pixel rule as in WndDataChange.
void CSetWndSizeDlg::OnPreserveAspectCheckBoxClick(int state) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (m_bUpdating || !md) return;
    const int s = m_nSender;
    const bool on = state == Qt::Checked;
    const QSize in = g_pFeedstageLogic
                         ? g_pFeedstageLogic->GetInputSignalAddToLayerSize(s, InputPosition())
                         : QSize();
    const int iw = in.width(), ih = in.height();
    // Covers just the range changes; the flag is set again further down when the reloaded numbers
    // are shown.
    m_bUpdating = true;
    if (on && iw > 0 && ih > 0 && iw > ih) {
        m_pBox[enWidth]->SetMinMax(iw * 64 / ih, 32768);
        m_pBox[enHeight]->SetMinMax(64, 16384);
    } else if (on && iw > 0 && ih > 0 && iw < ih) {
        m_pBox[enHeight]->SetMinMax(ih * 64 / iw, 16384);
        m_pBox[enWidth]->SetMinMax(64, 32768);
    } else {
        m_pBox[enWidth]->SetMinMax(64, 32768);
        m_pBox[enHeight]->SetMinMax(64, 16384);
    }
    m_bUpdating = false;
    md->SetLayerAspectRatio(s, m_nLayer, on);
    const int partner = Partner();
    if (partner >= 0) md->SetLayerAspectRatio(s, partner, on);
    md->AddInnerRefresh(0x24);
    md->FinishOperation(s, 0x100, true, 0, true);
    // The geometry is read back after the operation has finished, so the boxes show the layer as
    // the module data now holds it. The fresh record also serves later InputPosition calls.
    m_layerInfo = md->GetLocalLayerInfo(s, m_nLayer);
    m_nX = m_layerInfo.x;
    m_nY = m_layerInfo.y;
    m_nWidth = m_layerInfo.width;
    m_nHeight = m_layerInfo.height;
    m_bUpdating = true;
    SetControlStatus();
    m_bUpdating = false;
}

// Gives the layer the native size of its input without moving it. The tests come before the first
// write, so a refusal leaves both the layer and its partner unchanged.
void CSetWndSizeDlg::OnOneToOneButtonClick() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    if (!md || !fl || m_bUpdating) return;
    m_bUpdating = true;
    const int s = m_nSender;
    const int x = int(m_pBox[enX]->value()), y = int(m_pBox[enY]->value());
    const QSize c = Canvas();
    const int W = c.width(), H = c.height();
    SHwSenderLayer layer{};
    // The flag is held for the whole method, so an early return must go through done(); otherwise
    // later edits in the boxes would be ignored.
    auto done = [this] { m_bUpdating = false; };
    if (!fl->GetLayerInfo(s, m_nLayer, layer)) return done();
    const SSignalPosInfo pos = LayerInputPosition(layer);
    const QSize native = NativeInputSize(s, pos);
    const int cw = native.width(), ch = native.height();
    if (cw <= 0 || ch <= 0) return done();
    // An exact fit is allowed: 1920 wide at x 0 on a canvas of 1920 passes, while x 1 is refused.
    if (x + cw > W || y + ch > H) {
        CCustomMessageBox::information(nullptr, tr("设置失败，信号大小不能超过画布范围。"), CMB_Ok,
                                       CMB_Ok, 0x7FFFFFFF);
        return done();
    }
    const int partner = Partner();
    SHwSenderLayer other{};
    bool otherRead = false;
    if (partner >= 0) {
        otherRead = fl->GetLayerInfo(s, partner, other);
        if (otherRead && (other.x + cw > W || other.y + ch > H)) {
            CCustomMessageBox::information(
                nullptr, tr("设置失败，子窗口%1的大小不能超过画布范围。").arg(partner + 1), CMB_Ok,
                CMB_Ok, 0x7FFFFFFF);
            return done();
        }
    }
    // m_bUpdating is still true, so these writes do not run WndDataChange, which would apply the
    // width and the height as two separate edits.
    m_pBox[enWidth]->setValue(cw);
    m_pBox[enHeight]->setValue(ch);
    md->SetLayerPosition(s, m_nLayer, Corners(x, y, cw, ch), true);
    if (partner >= 0) {
        const int px = otherRead ? other.x : 0, py = otherRead ? other.y : 0;
        // Unthrottled: a second position inside the time window would be dropped.
        md->SetLayerPosition(s, partner, Corners(px, py, cw, ch), false);
    }
    m_nWidth = cw;
    m_nHeight = ch;
    md->AddInnerRefresh(0x24);
    md->FinishOperation(s, 0x100, true, 0, true);
    done();
}
