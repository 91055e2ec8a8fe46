// The side panel's window-information area and the sub-picture opacity.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageGlobal.h"
#include "FeedstageSidePanelDlg.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
constexpr uint32_t kYallorin = 0x20017;
// Smallest width and height a layer may take; SetAspectRanges scales it up for one side when the
// ratio is kept. Because it is even, rounding an accepted side down to an even number cannot go
// below it: 65 becomes 64.
constexpr int kMinSide = 64;
constexpr int kMaxWidth = 32768;
constexpr int kMaxHeight = 16384;
constexpr int kOverflowCap = 655360;

// Builds the rectangle from inclusive corners, hence the -1: x 10 with w 100 gives a right edge of
// 109 and a width() of 100. The result equals QRect(x, y, w, h), which the comparisons with the
// stored rectangle rely on.
QRect Corners(int x, int y, int w, int h) {
    return QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
}

// Sets a flag for the life of a scope.
struct SFlag {
    explicit SFlag(bool& f) : flag(f) { flag = true; }
    // Clears the flag instead of restoring its earlier value, so two scopes on the same flag must
    // not nest: the inner one would lower it for the outer one too.
    ~SFlag() { flag = false; }
    bool& flag;
};
}  // namespace

// Lays out a title above a grid of seven columns: labels in 0 and 2, boxes in 1 and 3, check box
// and 1:1 button in 5, with 4 and 6 left as stretch. ConnectWndControls attaches the signals and
// needs these controls to exist first.
void CFeedstageSidePanelDlg::InitWndGroup() {
    m_pWndGroup = NewGroup(QString(), m_groupStyleA);
    auto* v = new QVBoxLayout(m_pWndGroup);
    v->setContentsMargins(0, 0, 0, 0);
    v->addSpacing(10);
    m_pWndTitle = new CCustomLabel(tr("主画面"), m_pWndGroup);
    m_pWndTitle->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    v->addWidget(m_pWndTitle);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 30, 8, 10);
    const int stretch[] = {2, 2, 2, 2, 1, 5, 2};
    for (int c = 0; c < 7; ++c) grid->setColumnStretch(c, stretch[c]);
    grid->setHorizontalSpacing(10);
    const QString texts[] = {"X", "Y", tr("宽"), tr("高")};
    // Same order as the EWndBox indexes: X, Y, width, height. A position stops 64 short of the
    // largest size, so X ends at 32704 and Y at 16320, which leaves room for a layer of the
    // smallest size.
    const int limits[4][2] = {{0, kMaxWidth - kMinSide},
                              {0, kMaxHeight - kMinSide},
                              {kMinSide, kMaxWidth},
                              {kMinSide, kMaxHeight}};
    const bool even = g_pFeedstageLogic && g_pFeedstageLogic->IsLayerEvenLimit(Sender());
    for (int i = 0; i < 4; ++i) {
        auto* label = new CCustomLabel(texts[i], m_pWndGroup);
        label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pWndBox[i] = new CCustomSpinBox(0, m_pWndGroup);
        m_pWndBox[i]->setFixedSize(60, 24);
        m_pWndBox[i]->SetMinMax(limits[i][0], limits[i][1]);
        // A step of 2 keeps an even size even on senders with the even limit; positions step by 1.
        // RefreshWndInfoArea adjusts the size steps later when the limit differs.
        m_pWndBox[i]->setSingleStep(i >= eWidth && even ? 2 : 1);
        grid->addWidget(label, i / 2, (i % 2) * 2);
        grid->addWidget(m_pWndBox[i], i / 2, (i % 2) * 2 + 1);
    }
    m_pKeepAspect = new QCheckBox(tr("保持宽高比"), m_pWndGroup);
    m_pKeepAspect->setFixedHeight(26);
    m_pKeepAspect->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    grid->addWidget(m_pKeepAspect, 0, 5);
    m_pOneToOne = new QPushButton("1:1", m_pWndGroup);
    m_pOneToOne->setFixedHeight(24);
    m_pOneToOne->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    grid->addWidget(m_pOneToOne, 1, 5);
    m_pWarning = new CCustomLabel(m_pWndGroup);
    m_pWarning->setFixedHeight(14);
    m_pWarning->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 13));
    grid->addWidget(m_pWarning, 2, 0, 1, 6);
    v->addLayout(grid);
}

// textChanged also fires when code sets a value, so WndDataChange depends on m_bRefreshing and
// m_bEditing to tell such writes from user input.
void CFeedstageSidePanelDlg::ConnectWndControls() {
    for (int i = 0; i < 4; ++i) {
        connect(m_pWndBox[i], &QDoubleSpinBox::textChanged, this, [this, i] { WndDataChange(i); });
        // Edited by the user only, also while the digits so far make no value.
        if (auto* edit = m_pWndBox[i]->findChild<QLineEdit*>())
            connect(edit, &QLineEdit::textEdited, this, [this, i] { m_typedBoxes |= 1 << i; });
        // Comes with Enter or loss of focus. The typed bit is dropped first, so a refresh may
        // overwrite the box again; a size box is then raised to its minimum.
        connect(m_pWndBox[i], &QDoubleSpinBox::editingFinished, this, [this, i] {
            m_typedBoxes &= ~(1 << i);
            if (i == eWidth || i == eHeight) WndEditFinished(EWndBox(i));
        });
    }
    connect(m_pKeepAspect, &QCheckBox::stateChanged, this,
            &CFeedstageSidePanelDlg::OnPreserveAspectCheckBoxChecked);
    connect(m_pOneToOne, &QPushButton::clicked, this,
            &CFeedstageSidePanelDlg::OnOneToOneButtonClick);
    // The spin box sends nothing itself: it moves the slider, and the slider's handler does the
    // sending.
    connect(m_pOpacitySpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double x) { m_pOpacitySlider->setValue(int(x)); });
    connect(m_pOpacitySlider, &QSlider::valueChanged, this, [this](int v) {
        {
            // Without the blocker the spin box would answer with its own valueChanged and set the
            // slider again. The send stays outside this inner scope; a slider value of 35 goes out
            // as 0.35.
            const QSignalBlocker block(m_pOpacitySpin);
            m_pOpacitySpin->setValue(v);
        }
        SendTransparentInfo(float(v) / 100.0f);
    });
    // Sends the final position when the drag ends, even if the last move already sent the same
    // value.
    connect(m_pOpacitySlider, &QSlider::sliderReleased, this,
            [this] { SendTransparentInfo(float(m_pOpacitySlider->value()) / 100.0f); });
}

// Area a layer must fit into. Normally that is the canvas, but a bypassed kYallorin sender with
// exactly one layer uses that layer's own size. If the layer can't be read the canvas applies, and
// without a sender the result is 0 x 0.
QSize CFeedstageSidePanelDlg::Bounds() const {
    const int s = Sender();
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(s) : nullptr;
    const QSize canvas = sender ? sender->GetCanvasSize() : QSize(0, 0);
    SHwSenderLayer layer{};
    if (g_pSenderLogic && g_pFeedstageLogic && Model() == kYallorin &&
        g_pSenderLogic->IsSenderByPass(s) && g_pFeedstageLogic->GetLayerCount(s) == 1 &&
        g_pFeedstageLogic->GetLayerInfo(s, 0, layer))
        return QSize(layer.width, layer.height);
    return canvas;
}

// Only layers 1 and 2 of an even-limited sender with three layers share
// their size; layer 0 is never part of the pair.
int CFeedstageSidePanelDlg::LinkedPartner(int sel) const {
    const int s = Sender();
    // Missing globals count as unlinked too, so callers only need to test for a result of 0 or
    // more.
    if (!g_pFeedstageLogic || !g_pModuleDataFeedstage || !g_pFeedstageLogic->IsLayerEvenLimit(s) ||
        g_pModuleDataFeedstage->GetLocalLayerCount(s) != 3)
        return -1;
    return sel == 1 ? 2 : sel == 2 ? 1 : -1;
}

// Sets the lower limits of the size boxes so that the shorter side can't fall under 64 while the
// ratio is kept. For a 1920 x 1080 input the width minimum becomes 1920 * 64 / 1080 = 113 and the
// height stays at 64; with the ratio off both are 64.
void CFeedstageSidePanelDlg::SetAspectRanges(bool on, int sel) {
    int minW = kMinSide, minH = kMinSide;
    if (on && sel >= 0 && g_pFeedstageLogic && g_pModuleDataFeedstage) {
        const SSignalPosInfo pos =
            g_pModuleDataFeedstage->GetLocalLayerInfo(Sender(), sel).Signal();
        const QSize in = g_pFeedstageLogic->GetInputSignalAddToLayerSize(Sender(), pos);
        const int w = in.width(), h = in.height();
        // An input with a side of 0 has no ratio to keep.
        if (w > 0 && h > 0 && h < w) minW = w * kMinSide / h;
        if (w > 0 && h > 0 && w < h) minH = h * kMinSide / w;
    }
    // An extreme ratio could push the minimum past the maximum: a 10000 x 1 input gives 640000,
    // which is cut to 32768.
    m_pWndBox[eWidth]->SetMinMax(qMin(minW, kMaxWidth), kMaxWidth);
    m_pWndBox[eHeight]->SetMinMax(qMin(minH, kMaxHeight), kMaxHeight);
}

// Loads the selected layer's record into the controls and decides which of them can be edited. It
// writes nothing back to the model.
void CFeedstageSidePanelDlg::RefreshWndInfoArea() {
    Trace("side panel window");
    // The setValue and setChecked calls below emit change signals; while this flag is up their
    // handlers return at once instead of sending the loaded values back as edits.
    SFlag refreshing(m_bRefreshing);
    const int s = Sender();
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    const bool even = fl && fl->IsLayerEvenLimit(s);
    // Setting a step rewrites the box's text: only a change of step does it.
    for (CCustomSpinBox* b : {m_pWndBox[eWidth], m_pWndBox[eHeight]})
        if (b->singleStep() != (even ? 2 : 1)) b->setSingleStep(even ? 2 : 1);
    const int sel = md ? md->GetCurSelectLayer(s) : -1;
    const SLocalLayerInfo rec = md ? md->GetLocalLayerInfo(s, sel) : SLocalLayerInfo();
    QString title;
    if (sel < 0) {
        title = tr("没有选择窗口");
        for (CCustomSpinBox* b : m_pWndBox) b->setEnabled(false);
        m_pKeepAspect->setEnabled(false);
        m_pOneToOne->setEnabled(false);
        SetAspectRanges(false, -1);
    } else {
        const QString name = fl ? fl->GetInputSignalTypeString(s, rec.Signal(), true) : QString();
        // Layers count from 0 and titles from 1, so layer 0 is shown as window 1.
        title = tr("窗口%1: %2").arg(sel + 1).arg(name);
        const bool fixed = g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(s);
        // A fixed top-left blocks only X and Y, while a fully fixed position blocks the size boxes
        // as well.
        const bool fixedTopLeft = g_pSenderLogic && g_pSenderLogic->IsLayerFixedLeftTop(s);
        const bool free = !m_bReadOnly && !rec.bLocked && !rec.bMax;
        m_pWndBox[eX]->setEnabled(free && !fixed && !fixedTopLeft);
        m_pWndBox[eY]->setEnabled(free && !fixed && !fixedTopLeft);
        m_pWndBox[eWidth]->setEnabled(free && !fixed);
        m_pWndBox[eHeight]->setEnabled(free && !fixed);
        // Layers of a linked pair must share one size, so neither the ratio box nor the 1:1 button
        // is offered for them.
        const bool pairMember = sel > 0 && LinkedPartner(sel) >= 0;
        m_pKeepAspect->setEnabled(free && !fixed && !pairMember);
        m_pOneToOne->setEnabled(free && !fixed && !pairMember);
    }
    // The title is shortened in the middle to fit the label, with the full text in the tooltip.
    // qMax keeps the width from going negative while the label is narrower than 30.
    m_pWndTitle->setText(
        ElideText(title, qMax(0, m_pWndTitle->width() - 30), m_pWndTitle, Qt::ElideMiddle));
    m_pWndTitle->setToolTip(title);
    // A box the user is typing into keeps the typing: the record may still
    // hold an older value while the throttle holds the newest one back.
    // The size boxes also keep a size that waits to be sent again.
    const int values[4] = {rec.x, rec.y, rec.width, rec.height};
    // A waiting size concerns only the layer it was computed for; once another layer or sender is
    // current, the boxes show that record.
    const bool held = m_bTrailPending && s == m_trailSender && sel == m_trailLayer;
    for (int i = 0; i < 4; ++i) {
        const bool typing = m_typedBoxes & (1 << i) && m_pWndBox[i]->hasFocus();
        if (!typing && !(held && i >= eWidth)) m_pWndBox[i]->setValue(values[i]);
    }
    m_pKeepAspect->setChecked(rec.bKeepWH);
    UpdateFadeTransArea();
    if (!m_bFolded) UpdateControlVisible();
}

// Turns a change in one box into a full rectangle for the selected layer: it limits the value to
// Bounds, writes the corrected numbers back to the boxes and passes them to the model. The
// argument tells which box leads, since the other side may have to follow it.
void CFeedstageSidePanelDlg::WndDataChange(int what) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    if (m_bRefreshing || m_bEditing || !md || !fl) return;
    // Raised before any box is written, because each setValue below re-enters this method through
    // textChanged.
    SFlag editing(m_bEditing);
    const int s = Sender();
    const int sel = md->GetCurSelectLayer(s);
    if (sel < 0) return;
    const SLocalLayerInfo rec = md->GetLocalLayerInfo(s, sel);
    const QSize bounds = Bounds();
    const int W = bounds.width(), H = bounds.height();
    const int partner = LinkedPartner(sel);
    const bool linked = partner >= 0;
    const bool even = fl->IsLayerEvenLimit(s);
    int x = int(m_pWndBox[eX]->value()), y = int(m_pWndBox[eY]->value());
    int w = int(m_pWndBox[eWidth]->value()), h = int(m_pWndBox[eHeight]->value());

    if (what == eX || what == eY) {
        // A move keeps the size and pushes the layer back inside: with W = 1920, w = 800 and x =
        // 1500, x becomes 1120.
        if (x + w >= W) x = W - w;
        if (y + h >= H) y = H - h;
        m_pWndBox[eX]->setValue(x);
        m_pWndBox[eY]->setValue(y);
        md->SetLayerPosition(s, sel, Corners(x, y, w, h), false);
        md->AddInnerRefresh(0x24);
        md->FinishOperation(s, 0x100, false, 0, true);
        return;
    }
    if (fl->IsLayerSDILimit(s) && rec.boardType >= 0x20 && rec.boardType <= 0x2F) {
        if (w > 1920) {
            m_pWndBox[eWidth]->setValue(1920);
            return;
        }
        if (h > 1080) {
            m_pWndBox[eHeight]->setValue(1080);
            return;
        }
    }
    SetAspectRanges(m_pKeepAspect->isChecked(), sel);
    // Linked layers share a size but keep their own origins, so a new size has to fit from the
    // partner's origin as well.
    int ox = 0, oy = 0;
    if (linked) {
        SHwSenderLayer other{};
        fl->GetLayerInfo(s, partner, other);
        ox = other.x;
        oy = other.y;
    }
    int nw = w, nh = h;
    if (what == eWidth) {
        // The width is cut at the right edge: with W = 1920, x = 1000 and w = 1200 it becomes 920.
        // A partner at ox = 1100 leaves only 820, and the smaller value wins.
        if (x + w >= W) nw = qMin(W - x, kOverflowCap);
        if (linked && ox + w >= W) nw = qMin(nw, qMin(W - ox, kOverflowCap));
        if (rec.bKeepWH) {
            QRect r = fl->GetKeepRatioWHRect(s, sel, QRect(x, y, nw, h), enKeepTopLeftWidth);
            nw = r.width();
            nh = r.height();
            // The height that follows from the new width may run past the bottom, for this layer
            // or its partner. The ratio is then worked out again with the box's unchanged height
            // leading, which overrides the typed width.
            if (nh != h && (y + nh > H || (linked && oy + nh > H))) {
                r = fl->GetKeepRatioWHRect(s, sel, QRect(x, y, nw, h), enKeepTopLeftHeight);
                nw = r.width();
                nh = r.height();
            }
        }
        if (even) nh &= ~1;
    } else {
        // Mirror image of the width case: the height leads, and the width leads only if the result
        // would cross the right edge.
        if (y + h >= H) nh = qMin(H - y, kOverflowCap);
        if (linked && oy + h >= H) nh = qMin(nh, qMin(H - oy, kOverflowCap));
        if (rec.bKeepWH) {
            QRect r = fl->GetKeepRatioWHRect(s, sel, QRect(x, y, w, nh), enKeepTopLeftHeight);
            nw = r.width();
            nh = r.height();
            if (nw != w && (x + nw > W || (linked && ox + nw > W))) {
                r = fl->GetKeepRatioWHRect(s, sel, QRect(x, y, w, nh), enKeepTopLeftWidth);
                nw = r.width();
                nh = r.height();
            }
        }
        if (even) nw &= ~1;
    }
    // Returns before touching the boxes or the model, so the user can go on typing: the 1 and 19
    // on the way to 1920 only show the warning. If both sides are too small, the width is the one
    // named.
    if (nw < kMinSide || nh < kMinSide) {
        m_pWarning->setText(nw < kMinSide ? tr("宽度不能小于64！") : tr("高度不能小于64！"));
        m_pWarning->show();
        return;
    }
    m_pWarning->clear();
    m_pWarning->hide();
    if (even) {
        nw &= ~1;
        nh &= ~1;
    }
    m_pWndBox[eWidth]->setValue(nw);
    m_pWndBox[eHeight]->setValue(nh);
    // A single layer is sent through the throttle and may be dropped, whereas linked layers pass
    // false.
    md->SetLayerPosition(s, sel, Corners(x, y, nw, nh), !linked);
    // Reading the record back shows whether the size was taken. If it was, an older waiting
    // rectangle is cancelled, otherwise the timer would put it over this newer one.
    if (!linked) {
        if (md->GetLocalLayerInfo(s, sel).Rect() != QRect(x, y, nw, nh))
            ScheduleTrailingSize(QRect(x, y, nw, nh), s, sel);  // dropped by the throttle
        else
            m_bTrailPending = false;
    }
    if (linked) md->SetLayerPosition(s, partner, Corners(ox, oy, nw, nh), false);
    md->AddInnerRefresh(0x24);
    md->FinishOperation(s, 0x100, false, linked ? 1 : 0, true);
}

// Remembers the newest dropped size and makes sure one timer is running. Sizes of 500, 510 and 520
// dropped in quick succession start a single timer, which sends 520.
void CFeedstageSidePanelDlg::ScheduleTrailingSize(const QRect& rect, int sender, int layer) {
    m_bTrailPending = true;
    m_trailRect = rect;
    m_trailSender = sender;
    m_trailLayer = layer;
    if (m_bTrailScheduled) return;
    m_bTrailScheduled = true;
    // One past the throttle's 50 ms after the drop is past its window.
    RunLater(this, 51, [this] { SendTrailingSize(); });
}

// Sends the rectangle the edit computed, not the boxes: the user may have
// left the box meanwhile.
void CFeedstageSidePanelDlg::SendTrailingSize() {
    // Lowered first, so that the ScheduleTrailingSize call further down can start a new timer.
    m_bTrailScheduled = false;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    // Nothing is pending any more if a later edit got through by itself.
    if (!m_bTrailPending || !md) return;
    const int s = m_trailSender, sel = m_trailLayer;
    // Another window selected meanwhile: the edit went with the selection.
    if (Sender() != s || md->GetCurSelectLayer(s) != sel) {
        m_bTrailPending = false;
        return;
    }
    const QRect r = m_trailRect;
    md->SetLayerPosition(s, sel, Corners(r.x(), r.y(), r.width(), r.height()), true);
    if (md->GetLocalLayerInfo(s, sel).Rect() != r) {
        ScheduleTrailingSize(r, s, sel);  // still inside the window
        return;
    }
    m_bTrailPending = false;
    md->AddInnerRefresh(0x24);
    md->FinishOperation(s, 0x100, false, 0, true);
}

// Raises a size left too small once editing ends. Neither flag is up here, so the corrected value
// passes through WndDataChange like a typed one.
void CFeedstageSidePanelDlg::WndEditFinished(EWndBox box) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const int sel = md ? md->GetCurSelectLayer(Sender()) : -1;
    if (m_pKeepAspect->isChecked()) SetAspectRanges(true, sel);
    CCustomSpinBox* b = m_pWndBox[box];
    // With the ratio kept, the limit is the one SetAspectRanges has just computed, for instance
    // 113 instead of 64 for the width of a 1920 x 1080 input.
    const double least = m_pKeepAspect->isChecked() ? b->GetMin() : kMinSide;
    if (b->value() < least) b->setValue(least);
}

void CFeedstageSidePanelDlg::OnPreserveAspectCheckBoxChecked(int state) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (m_bRefreshing || m_bEditing || !md) return;
    // Covers SetAspectRanges too: should a new minimum rewrite a box's text, that must not be
    // taken for a size edit.
    SFlag editing(m_bEditing);
    const int s = Sender();
    const int sel = md->GetCurSelectLayer(s);
    const bool on = state == Qt::Checked;
    SetAspectRanges(on, sel);
    md->SetLayerAspectRatio(s, sel, on);
    const int partner = LinkedPartner(sel);
    if (partner >= 0) md->SetLayerAspectRatio(s, partner, on);
    md->AddInnerRefresh(0x24);
    md->FinishOperation(s, 0x100, true, 0, true);
}

// Gives the layer its input's native size at the current top-left. A size that doesn't fit is
// refused with a message rather than cut, since cutting would no longer be 1:1.
void CFeedstageSidePanelDlg::OnOneToOneButtonClick() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    if (!md || !fl) return;
    const int s = Sender();
    const int x = int(m_pWndBox[eX]->value()), y = int(m_pWndBox[eY]->value());
    const int sel = md->GetCurSelectLayer(s);
    SHwSenderLayer layer{};
    if (!fl->GetLayerInfo(s, sel, layer)) return;
    const SSignalPosInfo pos = LayerInputPosition(layer);
    const QSize native = NativeInputSize(s, pos);
    const int w = native.width(), h = native.height();
    if (w <= 0 || h <= 0) return;
    const QSize bounds = Bounds();
    // An exact fit is allowed. With bounds 1920 wide and x = 100, a 1920 wide input reaches 2020
    // and is refused.
    if (x + w > bounds.width() || y + h > bounds.height()) {
        CCustomMessageBox::information(nullptr, tr("设置失败，信号大小不能超过画布范围。"), CMB_Ok,
                                       CMB_Ok, 2147483647);
        return;
    }
    const int partner = LinkedPartner(sel);
    SHwSenderLayer other{};
    const bool otherRead = partner >= 0 && fl->GetLayerInfo(s, partner, other);
    if (otherRead && (other.x + w > bounds.width() || other.y + h > bounds.height())) {
        CCustomMessageBox::information(
            nullptr, tr("设置失败，子窗口%1的大小不能超过画布范围。").arg(partner + 1), CMB_Ok,
            CMB_Ok, 2147483647);
        return;
    }
    {
        // Both boxes change silently, and one call then sends the complete size. Otherwise the
        // first setValue would send the new width with the old height.
        SFlag editing(m_bEditing);
        m_pWndBox[eWidth]->setValue(w);
        m_pWndBox[eHeight]->setValue(h);
    }
    md->SetLayerPosition(s, sel, Corners(x, y, w, h), true);
    if (partner >= 0) md->SetLayerPosition(s, partner, Corners(other.x, other.y, w, h), false);
    md->AddInnerRefresh(0x24);
    md->FinishOperation(s, 0x100, true, 0, true);
}

// On kYallorin the value goes to the selected layer alone. Other models get 0 on layer 0 and the
// value on layers 1 and 2 as far as they exist; with fewer than two layers no alpha is set.
void CFeedstageSidePanelDlg::SendTransparentInfo(float a) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = Sender();
    if (Model() == kYallorin) {
        md->SetLayerAlpha(s, md->GetCurSelectLayer(s), a);
    } else {
        const int count = md->GetLocalLayerCount(s);
        if (count >= 2) {
            md->SetLayerAlpha(s, 0, 0.0f);
            md->SetLayerAlpha(s, 1, a);
            if (count >= 3) md->SetLayerAlpha(s, 2, a);
        }
    }
    md->AddInnerRefresh(4);
    md->FinishOperation(s, 0x100, true, 0, true);
}
