/*
 * Lets the user type a crop, pick a preset or switch the crop on and off, and turns that into the
 * record passed to the constructor. A value change runs OnSpinBoxValueChanging, which checks and
 * clamps it, stores the rectangle and queues the record; OnSpinBoxEditEnding later replaces values
 * that were tolerated while typing. Setting a field from code raises the same signal, so the
 * refresh, preset and switch code clears m_bReady while it fills the fields. The canvas size and
 * the show rectangle live in the shared module data, where the crop canvas reads them.
 */
#include "SettingCutSidePanelDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "CustomCutRectItem.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomScrollArea.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "SettingCutDlg.h"
#include "SettingCutLayerView.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
QSize Canvas() {
    return g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetCutCanvasSize() : QSize(0, 0);
}
}  // namespace

// Builds the controls and connects the field signals last, so setting ranges and steps runs no
// handler. The fields get their values from RefreshWindow, which has to run before the panel is
// edited: refWidth and refHeight are computed from the input size fields even when those are
// hidden.
CSettingCutSidePanelDlg::CSettingCutSidePanelDlg(int sender, SSenderVideoAndClipInfo* record,
                                                 QWidget* parent)
    : QWidget(parent), m_nSender(sender), m_pRecord(record) {
    m_bGroup = CSettingCutLayerView::IsFourInputGroup(record->sourceType);
    m_bProcessor = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    m_bEven = g_pFeedstageLogic && g_pFeedstageLogic->IsLayerEvenLimit(sender);
    setStyleSheet("background-color:rgb(32,32,32); color:white;");
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString warn = GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12);
    const QString box = GetFontStyleSheet(
        "QGroupBox{border:1px solid rgb(68,68,68); margin-top:0ex;}QGroupBox::title{background-"
        "color: transparent; subcontrol-origin:margin; subcontrol-position: top left; padding:3 "
        "3px;}",
        "QGroupBox", 12);
    auto makeLabel = [&](const QString& text, QWidget* p) {
        auto* l = new CCustomLabel(text, p);
        l->setStyleSheet(label);
        return l;
    };
    auto makeSpin = [&](QWidget* p, double min, double max, double step) {
        auto* s = new CCustomSpinBox(0, p);
        s->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
        s->setFixedHeight(26);
        // A negative position can be typed; the handler puts it at 0.
        s->SetMinMax(min >= 0 ? min : -100000000000.0, max);
        s->setSingleStep(step);
        return s;
    };
    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setStyleSheet("QScrollArea{background:transparent;border:none;}");
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 14, 10, 0);
    column->setSpacing(10);
    m_pHeader = new QWidget(content);
    m_pHeader->setStyleSheet("QWidget{background:transparent; border:0px;}");
    auto* header = new QHBoxLayout(m_pHeader);
    header->setContentsMargins(10, 0, 10, 0);
    header->setSpacing(0);
    header->addWidget(makeLabel(tr("裁剪"), m_pHeader));
    m_pSwitch = new CCustomSwitchButton(m_pHeader);
    m_pSwitch->setOpen(record->bCutOn != 0, false);
    header->addWidget(m_pSwitch);
    header->addStretch();
    column->addWidget(m_pHeader);

    // With the even limit the arrows step by 2, so an even size stays even; X and Y have no parity
    // rule and step by 1.
    const double step = m_bEven ? 2 : 1;
    m_pInputGroup = new QGroupBox(tr("每路输入宽高"), content);
    m_pInputGroup->setStyleSheet(box);
    auto* ig = new QGridLayout(m_pInputGroup);
    ig->setContentsMargins(10, 22, 10, 10);
    ig->setSpacing(0);
    m_pInputWidth = makeSpin(m_pInputGroup, 0, 4096, step);
    m_pInputHeight = makeSpin(m_pInputGroup, 0, 4096, step);
    m_pInputWarning = new CCustomLabel(QString(), m_pInputGroup);
    m_pInputWarning->setStyleSheet(warn);
    m_pInputWarning->hide();
    ig->addWidget(makeLabel(tr("宽"), m_pInputGroup), 0, 0);
    ig->addWidget(m_pInputWidth, 0, 1);
    ig->addWidget(makeLabel(tr("高"), m_pInputGroup), 0, 2);
    ig->addWidget(m_pInputHeight, 0, 3);
    ig->addWidget(m_pInputWarning, 1, 0, 1, 4);
    column->addWidget(m_pInputGroup);

    m_pCutGroup = new QGroupBox(tr("裁剪信息"), content);
    m_pCutGroup->setStyleSheet(box);
    auto* cg = new QGridLayout(m_pCutGroup);
    cg->setContentsMargins(10, 22, 10, 10);
    m_pX = makeSpin(m_pCutGroup, -1, 99999, 1);
    m_pY = makeSpin(m_pCutGroup, -1, 99999, 1);
    m_pCutWidth = makeSpin(m_pCutGroup, 0, 4096, step);
    m_pCutHeight = makeSpin(m_pCutGroup, 0, 4096, step);
    m_pCutWarning = new CCustomLabel(QString(), m_pCutGroup);
    m_pCutWarning->setStyleSheet(warn);
    m_pCutWarning->setFixedHeight(18);
    m_pCutWarning->hide();
    cg->addWidget(makeLabel("X", m_pCutGroup), 0, 0);
    cg->addWidget(m_pX, 0, 1);
    cg->addWidget(makeLabel("Y", m_pCutGroup), 0, 2);
    cg->addWidget(m_pY, 0, 3);
    cg->addWidget(makeLabel(tr("宽"), m_pCutGroup), 1, 0);
    cg->addWidget(m_pCutWidth, 1, 1);
    cg->addWidget(makeLabel(tr("高"), m_pCutGroup), 1, 2);
    cg->addWidget(m_pCutHeight, 1, 3);
    cg->addWidget(m_pCutWarning, 2, 0, 1, 4);
    const QString texts[] = {"1", "2", "3", "4", "1+2", "3+4", "1+3", "2+4", tr("全部")};
    auto* presets = new QButtonGroup(this);
    presets->setExclusive(true);
    const QString buttonStyle = GetFontStyleSheet(
        "QToolButton:enabled{background:rgb(59,59,59); color:white; border:0px ridge #363636; "
        "border-radius:2px;}QToolButton:disabled{background:rgb(40,40,40); color:white; "
        "border:0px ridge #363636; border-radius:2px;}QToolButton:hover{background:rgb(82,82,82);"
        "}QToolButton:checked{background:rgb(110,152,200);}QToolButton:pressed{background:rgb("
        "110,152,200);}",
        "QToolButton", 12);
    // The index selects the case in OnChangeCutRectBtnClicked, so the texts and the cases must
    // keep the same order. Four buttons fit a row: i = 8 goes to grid row 5, column 0.
    for (int i = 0; i < 9; ++i) {
        m_pPreset[i] = new QToolButton(m_pCutGroup);
        m_pPreset[i]->setText(texts[i]);
        m_pPreset[i]->setFixedSize(42, 26);
        m_pPreset[i]->setStyleSheet(buttonStyle);
        presets->addButton(m_pPreset[i], i);
        cg->addWidget(m_pPreset[i], 3 + i / 4, i % 4);
        connect(m_pPreset[i], &QToolButton::clicked, this,
                [this, i] { OnChangeCutRectBtnClicked(i); });
    }
    column->addWidget(m_pCutGroup);
    column->addStretch();
    // The dialog may be maximised or shown without a title bar: the panel
    // carries its own way out. Closing keeps what was set.
    m_pClose = new QPushButton(tr("关闭"), content);
    m_pClose->setFixedSize(100, 26);
    m_pClose->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    // Return in a crop field ends the edit; it must not press this button
    // as the dialog's default.
    m_pClose->setAutoDefault(false);
    m_pClose->setDefault(false);
    column->addWidget(m_pClose, 0, Qt::AlignRight);
    column->addSpacing(10);
    connect(m_pClose, &QPushButton::clicked, this, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->reject();
    });
    m_pScroll->setWidget(content);
    m_pScroll->setWidgetResizable(true);

    SetControlVisible();
    connect(m_pSwitch, &CCustomSwitchButton::checked, this,
            &CSettingCutSidePanelDlg::OnCutButtonChecked);
    // X and Y need no handler for the end of an edit, because a bad position is corrected at once.
    // A size may pass through small values while typing, such as 1 and 12 on the way to 1280, so
    // its final check waits until the edit ends.
    const struct {
        CCustomSpinBox* s;
        int code;
        bool edit;
    } fields[] = {{m_pInputWidth, kInputWidth, true},
                  {m_pInputHeight, kInputHeight, true},
                  {m_pCutWidth, kCutWidth, true},
                  {m_pCutHeight, kCutHeight, true},
                  {m_pX, kX, false},
                  {m_pY, kY, false}};
    for (const auto& f : fields) {
        const int code = f.code;
        connect(f.s, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, code] { OnSpinBoxValueChanging(code); });
        if (f.edit)
            connect(f.s, &QDoubleSpinBox::editingFinished, this,
                    [this, code] { OnSpinBoxEditEnding(code); });
    }
}

// Returns null for an unknown code, and V and Set use the result without a test, so they must be
// given one of the six codes listed here.
CCustomSpinBox* CSettingCutSidePanelDlg::Field(int code) const {
    switch (code) {
        case kInputWidth:
            return m_pInputWidth;
        case kInputHeight:
            return m_pInputHeight;
        case kCutWidth:
            return m_pCutWidth;
        case kCutHeight:
            return m_pCutHeight;
        case kX:
            return m_pX;
        case kY:
            return m_pY;
        default:
            return nullptr;
    }
}

int CSettingCutSidePanelDlg::V(int code) const {
    return int(Field(code)->value());
}

// setValue emits valueChanged when the value differs, so this runs OnSpinBoxValueChanging before
// it returns, unless m_bReady is false. Setting the value a field already has raises no signal.
void CSettingCutSidePanelDlg::Set(int code, int value) {
    Field(code)->setValue(value);
}

CSettingCutDlg* CSettingCutSidePanelDlg::Dialog() const {
    return qobject_cast<CSettingCutDlg*>(parentWidget());
}

void CSettingCutSidePanelDlg::RedrawCanvas() {
    CSettingCutDlg* d = Dialog();
    if (!d) return;
    if (m_pRecord->bCutOn)
        d->RefreshWindow(0x4000, true);
    else
        d->GetCutView()->RefreshWindow(false);
}

void CSettingCutSidePanelDlg::Queue() {
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->CutInputSignal(m_nSender, *m_pRecord, true);
}

// Fills the fields from the module data. The input size is half the canvas, since a group is two
// inputs wide and two high: 3840 by 2160 gives 1920 by 1080. m_bReady is cleared again here
// because RefreshCut leaves it true.
void CSettingCutSidePanelDlg::RefreshWindow(bool cutEnabled) {
    RefreshCut();
    m_bReady = false;
    const QSize c = Canvas();
    Set(kInputWidth, c.width() / 2);
    Set(kInputHeight, c.height() / 2);
    m_nLastInputWidth = c.width() / 2;
    m_nLastInputHeight = c.height() / 2;
    m_bReady = true;
    SetControlEnable(cutEnabled);
}

// Loads the crop fields from the show rectangle. The last sizes are read back from the fields, so
// they hold what the spin boxes accepted, and the warning goes away once both sides reach 64.
void CSettingCutSidePanelDlg::RefreshCut() {
    m_bReady = false;
    const QRect r = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetShowRect() : QRect();
    Set(kX, r.left());
    Set(kY, r.top());
    Set(kCutWidth, r.right() - r.left() + 1);
    Set(kCutHeight, r.bottom() - r.top() + 1);
    m_nLastCutWidth = V(kCutWidth);
    m_nLastCutHeight = V(kCutHeight);
    if (m_nLastCutWidth >= 64 && m_nLastCutHeight >= 64) m_pCutWarning->hide();
    m_bReady = true;
}

// The input size fields are left alone, because the canvas of a group can be changed with the crop
// off too. The switch is set along with the fields so that it shows the same state.
void CSettingCutSidePanelDlg::SetControlEnable(bool enable) {
    for (CCustomSpinBox* s : {m_pCutWidth, m_pCutHeight, m_pX, m_pY}) s->setEnabled(enable);
    for (QToolButton* b : m_pPreset) b->setEnabled(enable);
    m_pSwitch->setOpen(enable, true);
}

void CSettingCutSidePanelDlg::SetControlVisible() {
    for (QToolButton* b : m_pPreset) b->setVisible(m_bGroup);
    m_pInputGroup->setVisible(m_bGroup);
}

// Checks one changed field and, if it is good, stores the crop and queues the record. A clamp ends
// with return Set(...): the nested signal runs this method again with the corrected value and does
// the storing, while the outer call stops. With W = 1920 and X = 1000, a width of 1200 comes back
// as 920.
void CSettingCutSidePanelDlg::OnSpinBoxValueChanging(int field) {
    if (!m_bReady) return;
    QString message;
    if (m_bEven) {
        if ((field == kInputWidth && V(kInputWidth) % 2) ||
            (field == kCutWidth && V(kCutWidth) % 2))
            message = tr("宽度必须为偶数");
        if ((field == kInputHeight && V(kInputHeight) % 2) ||
            (field == kCutHeight && V(kCutHeight) % 2))
            message = tr("高度必须为偶数");
    }
    const int iw = V(kInputWidth), ih = V(kInputHeight);
    if (field == kInputWidth || field == kInputHeight) {
        // The canvas holds two inputs per axis, so inputs 960 wide allow a crop to end at 1920; X
        // = 1000 with a width of 1000 reaches 2000 and is reported.
        if (V(kX) + V(kCutWidth) > 2 * iw || V(kY) + V(kCutHeight) > 2 * ih) {
            m_bOverLimit = true;
            message = tr("裁剪区域超出限制！");
        }
        if (iw < 32) message = tr("每路输入宽度不能小于32！");
        if (ih < 32) message = tr("每路输入高度不能小于32！");
        // The canvas follows the typed size even when a message is due, so the picture changes
        // with the typing. The record and the last good sizes are updated further down, when there
        // is no message.
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetCutCanvasSize(QSize(2 * iw, 2 * ih));
        RedrawCanvas();
        if (!message.isEmpty()) {
            m_pInputWarning->setText(message);
            m_pInputWarning->show();
            return;
        }
        if (iw >= 32) m_nLastInputWidth = iw;
        if (ih >= 32) m_nLastInputHeight = ih;
        m_pInputWarning->clear();
        m_pInputWarning->hide();
        m_pRecord->refWidth = uint16_t(2 * iw);
        m_pRecord->refHeight = uint16_t(2 * ih);
        Queue();
        return;
    }
    const QSize c = Canvas();
    const int W = c.width(), H = c.height();
    switch (field) {
        case kCutWidth:
            if (V(kCutWidth) < 64)
                message = tr("裁剪宽度不能小于64！");
            else if (V(kX) + V(kCutWidth) > W)
                return Set(kCutWidth, W - V(kX));
            break;
        case kCutHeight:
            if (V(kCutHeight) < 64)
                message = tr("裁剪高度不能小于64！");
            else if (V(kY) + V(kCutHeight) > H)
                return Set(kCutHeight, H - V(kY));
            break;
        // A crop wider than the canvas (left by a narrower input) keeps its
        // position at 0: pulling it back would make it negative again.
        case kX:
            if (V(kX) < 0) return Set(kX, 0);
            // Without the test for inequality, a position already at its limit would call Set with
            // the same value, raise no signal and return, and the record would not get it. For a
            // crop of 1000 on a width of 1920 that limit is 920.
            if (V(kX) + V(kCutWidth) > W && V(kX) != std::max(W - V(kCutWidth), 0))
                return Set(kX, std::max(W - V(kCutWidth), 0));
            break;
        case kY:
            if (V(kY) < 0) return Set(kY, 0);
            if (V(kY) + V(kCutHeight) > H && V(kY) != std::max(H - V(kCutHeight), 0))
                return Set(kY, std::max(H - V(kCutHeight), 0));
            break;
        default:
            return;
    }
    if (m_bGroup && m_bOverLimit && V(kX) + V(kCutWidth) <= 2 * iw &&
        V(kY) + V(kCutHeight) <= 2 * ih) {
        m_bOverLimit = false;
        m_pInputWarning->hide();
    }
    if (field == kCutWidth || field == kCutHeight) {
        m_pCutWarning->setText(message);
        // A size below 64, or an odd one under the even limit, stops here, so the record keeps its
        // last accepted size while the user types on.
        if (!message.isEmpty()) {
            m_pCutWarning->show();
            return;
        }
        m_pCutWarning->hide();
    }
    // The second corner is inclusive: X = 100 and a width of 640 end at 739.
    const QRect show(
        QPoint(uint16_t(V(kX)), uint16_t(V(kY))),
        QPoint(uint16_t(V(kX) + V(kCutWidth) - 1), uint16_t(V(kY) + V(kCutHeight) - 1)));
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetShowRect(show);
    if (m_pRecord->bCutOn && Dialog())
        if (CCustomCutRectItem* item = Dialog()->GetCutRectItem()) item->SetShowRect(show, -1);
    m_pRecord->cutX = uint16_t(V(kX));
    m_pRecord->cutY = uint16_t(V(kY));
    m_pRecord->refWidth = uint16_t(2 * iw);
    m_pRecord->refHeight = uint16_t(2 * ih);
    // The flag stays set until SaveToSender, which uses it to decide whether the layers of this
    // input are sent again.
    if (V(kCutWidth) != m_pRecord->cutWidth || V(kCutHeight) != m_pRecord->cutHeight) {
        m_bSizeChanged = true;
        m_pRecord->cutWidth = uint16_t(V(kCutWidth));
        m_pRecord->cutHeight = uint16_t(V(kCutHeight));
    }
    Queue();
}

// Runs when an edit ends and replaces what OnSpinBoxValueChanging let pass. The order matters: odd
// sizes go back to the last good ones, then a crop beyond the canvas restores the four last sizes,
// and then the minimums are applied. A Set that changes a value also runs the value handler.
void CSettingCutSidePanelDlg::OnSpinBoxEditEnding(int field) {
    if (m_bEven) {
        if (field == kInputWidth && V(kInputWidth) % 2) Set(kInputWidth, m_nLastInputWidth);
        if (field == kInputHeight && V(kInputHeight) % 2) Set(kInputHeight, m_nLastInputHeight);
        if (field == kCutWidth && V(kCutWidth) % 2) Set(kCutWidth, m_nLastCutWidth);
        if (field == kCutHeight && V(kCutHeight) % 2) Set(kCutHeight, m_nLastCutHeight);
    }
    auto fits = [this] {
        return V(kX) + V(kCutWidth) <= 2 * V(kInputWidth) &&
               V(kY) + V(kCutHeight) <= 2 * V(kInputHeight);
    };
    if (!fits()) {
        Set(kInputWidth, m_nLastInputWidth);
        Set(kInputHeight, m_nLastInputHeight);
        Set(kCutWidth, m_nLastCutWidth);
        Set(kCutHeight, m_nLastCutHeight);
        // If even the last good sizes do not fit, the method stops and does not queue the record
        // itself.
        if (!fits()) return;
    }
    if (V(kInputWidth) < 32) Set(kInputWidth, 32);
    if (V(kInputHeight) < 32) Set(kInputHeight, 32);
    if (V(kCutWidth) < 64) Set(kCutWidth, 64);
    if (V(kCutHeight) < 64) Set(kCutHeight, 64);
    // Written here as well because a Set that changes nothing runs no handler; the record then
    // matches the fields either way.
    m_pRecord->cutX = uint16_t(V(kX));
    m_pRecord->cutY = uint16_t(V(kY));
    m_pRecord->refWidth = uint16_t(2 * V(kInputWidth));
    m_pRecord->refHeight = uint16_t(2 * V(kInputHeight));
    if (V(kCutWidth) != m_pRecord->cutWidth || V(kCutHeight) != m_pRecord->cutHeight) {
        m_pRecord->cutWidth = uint16_t(V(kCutWidth));
        m_pRecord->cutHeight = uint16_t(V(kCutHeight));
    }
    Queue();
}

// Turns a preset into a rectangle with inclusive corners. On a 1920 by 1080 canvas hw is 960 and
// hh is 540, so preset 3+4 (i = 5) runs from (0, 540) to (1919, 1079) and is 1920 by 540. The full
// width is taken as 2 * hw, so a canvas of odd width loses its last column.
void CSettingCutSidePanelDlg::OnChangeCutRectBtnClicked(int i) {
    const QSize c = Canvas();
    const int hw = c.width() / 2, hh = c.height() / 2;
    auto corners = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    QRect r;
    switch (i) {
        case 0:
            r = corners(0, 0, hw - 1, hh - 1);
            break;
        case 1:
            r = corners(hw, 0, 2 * hw - 1, hh - 1);
            break;
        case 2:
            r = corners(0, hh, hw - 1, 2 * hh - 1);
            break;
        case 3:
            r = corners(hw, hh, 2 * hw - 1, 2 * hh - 1);
            break;
        case 4:
            r = corners(0, 0, 2 * hw - 1, hh - 1);
            break;
        case 5:
            r = corners(0, hh, 2 * hw - 1, 2 * hh - 1);
            break;
        case 6:
            r = corners(0, 0, hw - 1, 2 * hh - 1);
            break;
        case 7:
            r = corners(hw, 0, 2 * hw - 1, 2 * hh - 1);
            break;
        case 8:
            r = corners(0, 0, 2 * hw - 1, 2 * hh - 1);
            break;
        default:
            r = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetShowRect() : QRect();
    }
    // With the handler active, the fields would be clamped one by one against old values: going
    // from the whole 1920 width to input 2, X = 960 plus the old width is too much and X would go
    // back to 0.
    m_bReady = false;
    Set(kX, r.left());
    Set(kY, r.top());
    Set(kCutWidth, r.width());
    Set(kCutHeight, r.height());
    m_nLastCutWidth = r.width();
    m_nLastCutHeight = r.height();
    m_bReady = true;
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetShowRect(r);
    m_pRecord->cutX = uint16_t(r.left());
    m_pRecord->cutY = uint16_t(r.top());
    m_pRecord->cutWidth = uint16_t(r.width());
    m_pRecord->cutHeight = uint16_t(r.height());
    Queue();
    RedrawCanvas();
}

// The argument is ignored and the state is flipped from the record's bCutOn, so the record
// decides; SetControlEnable then sets the switch to match.
void CSettingCutSidePanelDlg::OnCutButtonChecked(bool) {
    // A crop below the device's 64-pixel minimum is never switched on: the
    // fields take the whole canvas, and on a canvas too small for a crop
    // the switch stays off.
    const QSize c = Canvas();
    const bool canvasFits = c.width() >= 64 && c.height() >= 64;
    // This test comes before the flip, so a refusal leaves the record as it was. It applies to
    // switching on; switching off works on a small canvas too.
    if ((V(kCutWidth) < 64 || V(kCutHeight) < 64) && !m_pRecord->bCutOn && !canvasFits) {
        m_pCutWarning->setText(V(kCutWidth) < 64 ? tr("裁剪宽度不能小于64！")
                                                 : tr("裁剪高度不能小于64！"));
        m_pCutWarning->show();
        return;
    }
    if ((V(kCutWidth) < 64 || V(kCutHeight) < 64) && canvasFits) {
        const QRect whole(0, 0, c.width(), c.height());
        m_bReady = false;
        Set(kX, 0);
        Set(kY, 0);
        Set(kCutWidth, whole.width());
        Set(kCutHeight, whole.height());
        m_nLastCutWidth = whole.width();
        m_nLastCutHeight = whole.height();
        m_bReady = true;
        m_pCutWarning->hide();
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetShowRect(whole);
        m_pRecord->cutX = m_pRecord->cutY = 0;
        m_pRecord->cutWidth = uint16_t(whole.width());
        m_pRecord->cutHeight = uint16_t(whole.height());
    }
    m_pRecord->bCutOn = m_pRecord->bCutOn ? 0 : 1;
    SetControlEnable(m_pRecord->bCutOn != 0);
    if (!m_bEven || (V(kCutWidth) % 2 == 0 && V(kCutHeight) % 2 == 0)) SaveToSender();
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x10000, false, false, false);
    if (CSettingCutDlg* d = Dialog()) d->GetCutView()->RefreshWindow(m_pRecord->bCutOn != 0);
}

// Hands the record to the logic directly rather than through Queue, by one of three routes: the 3D
// path, the processor's clip call or the sender's cut. The pointer tests here also cover
// SendDoubleInput3DCut, which uses g_pFeedstageLogic without testing it.
void CSettingCutSidePanelDlg::SaveToSender() {
    if (!g_pFeedstageLogic || !g_pSenderLogic) return;
    const int s = m_nSender;
    if (g_pFeedstageLogic->IsNewMainBoard3DOskarel(s)) {
        SendDoubleInput3DCut();
        return;
    }
    if (g_pSenderLogic->IsProcessorV())
        g_pFeedstageLogic->SetInputVideoClip(s, m_pRecord->slotNum, m_pRecord->sourceIndex,
                                             *m_pRecord);
    else
        g_pFeedstageLogic->SetSenderCut(s, *m_pRecord);
    const uint32_t code = g_pSenderLogic->GetSenderTypeValue(s);
    // For these sender types a changed crop size is followed by sending the layers that show this
    // input again, each with the position and size it already has. A layer at x = 100 with width
    // 640 gives a rectangle from 100 to 739.
    if ((code == 35 || code == 44 || code == 46) && m_bSizeChanged) {
        for (int i = 0; i < 64 && i < g_pFeedstageLogic->GetMaxLayerCount(s); ++i) {
            SHwSenderLayer layer;
            if (!g_pFeedstageLogic->GetLayerInfo(s, i, layer)) continue;
            if (layer.inputNumber != m_pRecord->sourceType) continue;
            g_pFeedstageLogic->SetLayerPositionSize(
                s, i,
                QRect(QPoint(layer.x, layer.y),
                      QPoint(layer.x + layer.width - 1, layer.y + layer.height - 1)),
                1, false);
        }
        m_bSizeChanged = false;
    }
}

// The partner input of a 3D pair gets this crop scaled to its own canvas;
// the ratio is a real one, and a canvas of zero width or height is not
// divided by.
void CSettingCutSidePanelDlg::SendDoubleInput3DCut() {
    const int s = m_nSender;
    int partner = g_pFeedstageLogic->GetLayerIndexInput(s, 0);
    // Layer 0 may hold this input itself; the partner is then the input of layer 1. A partner of 0
    // counts as none, and the crop is sent unchanged.
    if (partner == m_pRecord->sourceType) partner = g_pFeedstageLogic->GetLayerIndexInput(s, 1);
    if (partner == 0) {
        g_pFeedstageLogic->SetSenderCut(s, *m_pRecord);
        return;
    }
    SSenderVideoAndClipInfo copy = *m_pRecord;
    SSenderVideoAndClipInfo current;
    SSignalPosInfo pos;
    pos.slotNum = m_pRecord->slotNum;
    pos.boardIndex = m_pRecord->reserved;
    pos.sourceType = m_pRecord->sourceType;
    pos.sourceIndex = m_pRecord->sourceIndex;
    g_pFeedstageLogic->GetInputSignalCutInfo(s, pos, current);
    if (current.refHeight == 0 || m_pRecord->refWidth == 0 || m_pRecord->refHeight == 0) {
        g_pFeedstageLogic->SetSenderCut(s, *m_pRecord);
        return;
    }
    // The cast to double matters: 1920 / 3840 would be 0 in integers but is 0.5 here, and a cutX
    // of 101 becomes 50.5, which lround takes to 51.
    const double qx = double(current.refWidth) / m_pRecord->refWidth;
    const double qy = double(current.refHeight) / m_pRecord->refHeight;
    copy.cutX = uint16_t(std::lround(copy.cutX * qx));
    copy.cutWidth = uint16_t(std::lround(copy.cutWidth * qx));
    copy.cutY = uint16_t(std::lround(copy.cutY * qy));
    copy.cutHeight = uint16_t(std::lround(copy.cutHeight * qy));
    copy.sourceType = uint8_t(partner);
    if (m_bProcessor)
        g_pFeedstageLogic->SetInputVideoClip(s, m_pRecord->slotNum, m_pRecord->sourceIndex, copy);
    else
        g_pFeedstageLogic->SetSenderCut(s, copy);
}

void CSettingCutSidePanelDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pScroll->setGeometry(rect());
    // The 20 pixels taken off are the column's left and right margins of 10 each; the lower bound
    // keeps a very narrow panel from asking for a negative width.
    for (QWidget* w :
         {m_pHeader, static_cast<QWidget*>(m_pInputGroup), static_cast<QWidget*>(m_pCutGroup)})
        w->setFixedWidth(std::max(width() - 20, 0));
    // A resize ends an edit in the input size fields early, so a half typed size is corrected just
    // as it is when editing finishes.
    QWidget* focus = QApplication::focusWidget();
    if (focus == m_pInputWidth) OnSpinBoxEditEnding(kInputWidth);
    if (focus == m_pInputHeight) OnSpinBoxEditEnding(kInputHeight);
}
