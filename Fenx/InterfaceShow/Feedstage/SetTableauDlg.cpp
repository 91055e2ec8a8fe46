/*
 * Keeps a slider and a spin box in step for each picture value and turns what the boxes hold into
 * one SHwPictureAdjust. A slider move writes its box; the box's text signal writes the slider
 * back, calls SendData and restarts the timer, whose timeout runs SaveData. SendData records the
 * values in m_lastSent and sets m_bPending, without which SaveData does nothing. The lists of
 * sliders and boxes are both indexed by ERow. Stored units differ between a processor and other
 * senders, so m_bProcessor picks the conversion on reading and on sending.
 */
#include "SetTableauDlg.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "FeedstageGlobal.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
const char* const kSliderStyle =
    "QSlider::groove:horizontal{height:6px; border-radius:3px;"
    "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(0,0,0), stop:0.6 white, "
    "stop:1 white);}"
    "QSlider::handle:horizontal{width:14px; height:14px; margin:-4px 0; border-radius:7px;"
    "background:white;}"
    "QSlider::handle:horizontal:pressed{width:10px; height:10px; margin:-4px 0; "
    "border-radius:7px; background:rgb(145,145,145); border:2px solid white;}"
    "QSlider::add-page:horizontal{background:rgb(6,6,6); border-bottom:2px solid rgb(50,50,50);}"
    "QSlider::groove:horizontal:disabled{background:rgb(120,120,120);}"
    "QSlider::handle:horizontal:disabled{background:rgb(180,180,180);}";

// Hue counts quarter steps on its slider.
constexpr int kHueSteps = 4;
}  // namespace

// The order matters: InitControl creates the widgets the other steps use, and the stored values
// are filled in before the signals are connected, so opening the dialog sends nothing. SendData
// and SaveData also return early until m_bReady is set at the very end.
CSetTableauDlg::CSetTableauDlg(QWidget* parent) : CCustomDialog(parent, false) {
    m_nSender = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    m_bProcessor = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    setWindowTitle(tr("画面调整"));
    setFixedSize(500, 250);
    InitControl();
    InitControlValue();
    InitControlConnect();
    m_bReady = true;
}

void CSetTableauDlg::InitControl() {
    m_pEnable = new QCheckBox(tr("启用"), this);
    m_pEnable->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    // The rows must stay in ERow order, because the rest of the class finds a slider or box by
    // that index. The hue slider runs from -120 to 120 for a box range of -30 to 30, four slider
    // steps to one unit.
    const struct {
        QString text;
        int sliderMin, sliderMax, decimals;
        double boxMin, boxMax, step, value;
    } rows[] = {{tr("色调"), -120, 120, 2, -30, 30, 0.25, 0},
                {tr("饱和度"), 0, 200, 0, 0, 200, 1, 100},
                {tr("亮度补偿"), -30, 30, 0, -30, 30, 1, 0},
                {tr("对比度"), 0, 200, 0, 0, 200, 1, 100}};
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 15, 20, 15);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pEnable);
    top->addStretch();
    main->addLayout(top);
    for (const auto& r : rows) {
        auto* label = new CCustomLabel(r.text, this);
        label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Collects the widest caption, which depends on the translation; SetCtlSize then gives all
        // labels that width so the sliders line up.
        m_nLabelWidth = qMax(m_nLabelWidth, label->fontMetrics().horizontalAdvance(r.text));
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setStyleSheet(kSliderStyle);
        slider->setRange(r.sliderMin, r.sliderMax);
        slider->setSingleStep(1);
        auto* box = new CCustomSpinBox(r.decimals, this);
        box->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
        box->SetMinMax(r.boxMin, r.boxMax);
        box->setSingleStep(r.step);
        box->setValue(r.value);
        // m_labels is still empty only while the first row, hue, is built, so just that row is
        // scaled by kHueSteps. This relies on the label being appended at the end of the loop
        // body.
        slider->setValue(int(r.value * (m_labels.isEmpty() ? kHueSteps : 1)));
        // Slider and box start disabled and stay so if InitControlValue finds no sender.
        slider->setEnabled(false);
        box->setEnabled(false);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(label);
        row->addWidget(slider);
        row->addWidget(box);
        main->addLayout(row);
        m_labels << label;
        m_sliders << slider;
        m_spinBoxes << box;
    }
    m_pRestore = new QPushButton(tr("恢复默认值"), this);
    m_pRestore->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pRestore->setEnabled(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pRestore);
    bottom->addStretch();
    main->addLayout(bottom);
    m_pTimer = new QTimer(this);
    // Single shot, so one burst of edits ends in one timeout; a further edit restarts the wait.
    m_pTimer->setSingleShot(true);
    // Has to follow the loop, since m_nLabelWidth is final only once all captions are measured.
    SetCtlSize();
}

void CSetTableauDlg::SetCtlSize() {
    for (CCustomLabel* l : m_labels) l->setFixedSize(m_nLabelWidth + 20, 25);
    for (QSlider* s : m_sliders) s->setFixedHeight(25);
    for (CCustomSpinBox* b : m_spinBoxes) b->setFixedSize(65, 25);
    m_pEnable->setFixedHeight(30);
    m_pRestore->setFixedSize(130, 24);
}

// The enable box itself is left out, otherwise the user could not switch the adjustment on again.
void CSetTableauDlg::SetValueControlsEnabled(bool on) {
    for (QSlider* s : m_sliders) s->setEnabled(on);
    for (CCustomSpinBox* b : m_spinBoxes) b->setEnabled(on);
    m_pRestore->setEnabled(on);
}

// Converts the sender's stored integers to the units of the boxes. Without a sender the defaults
// from InitControl stay in view and the value controls remain disabled.
void CSetTableauDlg::InitControlValue() {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(m_nSender) : nullptr;
    if (!s) {
        m_pEnable->setVisible(!m_bProcessor);
        return;
    }
    const bool enable = s->IsPicAdjEnable();
    const int hue = s->GetHueValue(), sat = s->GetSatuValue();
    const int bright = s->GetBrightCompValue(), contrast = s->GetContrastValue();
    m_pEnable->setChecked(enable);
    m_pEnable->setVisible(!m_bProcessor);
    double shown[4];
    // A processor stores hue in 1/1024 units and saturation and contrast in hundredths: 5120 shows
    // as hue 5.0, and 12000 as saturation 120. Brightness compensation is taken as it is.
    if (m_bProcessor) {
        shown[eHue] = hue / 1024.0;
        shown[eSaturation] = sat / 100;
        shown[eBrightComp] = bright;
        shown[eContrast] = contrast / 100;
    } else {
        // Here hue and brightness compensation are stored with an offset so that they are not
        // negative: hue 3025 shows as 0.25, and brightness 30 shows as 0. Saturation and contrast
        // are already percentages.
        shown[eHue] = (hue - 3000) / 100.0;
        shown[eSaturation] = sat;
        shown[eBrightComp] = bright - 30;
        shown[eContrast] = contrast;
    }
    for (int i = 0; i < 4; ++i) {
        m_spinBoxes[i]->setValue(shown[i]);
        // The slider takes whole steps, so hue 1.25 becomes position 5; the cast drops whatever
        // lies between two steps.
        m_sliders[i]->setValue(int(shown[i] * (i == eHue ? kHueSteps : 1)));
    }
    SetValueControlsEnabled(enable);
}

void CSetTableauDlg::InitControlConnect() {
    connect(m_pTimer, &QTimer::timeout, this, &CSetTableauDlg::SaveData);
    // QCheckBox::clicked comes from user clicks and not from setChecked, so loading the stored
    // state does not run this. A click saves at once instead of waiting for the timer.
    connect(m_pEnable, &QCheckBox::clicked, this, [this](bool on) {
        SetValueControlsEnabled(on);
        SendData();
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SaveParameterToSender(m_nSender);
    });
    for (int i = 0; i < 4; ++i) {
        // Turns a slider position into a box value: hue position 5 gives 1.25, while the other
        // rows use the position itself.
        const double scale = i == eHue ? 1.0 / kHueSteps : 1.0;
        connect(m_sliders[i], &QSlider::valueChanged, this,
                [this, i, scale](int v) { m_spinBoxes[i]->setValue(v * scale); });
        // With the hue box at 0 and its slider at 0, a value of 0.30 moves the slider to int(1.2)
        // = 1, which sets the box to 0.25. With the slider already at 1 nothing moves, so 0.30
        // stays in the box and SendData marks it. The loop between the two ends because QSlider
        // emits valueChanged only when its position really changes.
        connect(m_spinBoxes[i], &QDoubleSpinBox::textChanged, this, [this, i] {
            const int steps = i == eHue ? kHueSteps : 1;
            // Not blocked: a slider that moves writes its own, valid value back.
            m_sliders[i]->setValue(int(m_spinBoxes[i]->value() * steps));
            SendData();
            // Starting a running QTimer begins its interval anew, so the save waits until edits
            // have paused for 50 ms.
            m_pTimer->start(50);
        });
    }
    connect(m_pRestore, &QPushButton::clicked, this, [this] {
        // Slider positions in ERow order, not box values. A slider that already stands at its
        // default emits nothing, so SendData is called explicitly to pass the values on even if
        // none of them moved.
        const int defaults[] = {0, 100, 0, 100};
        for (int i = 0; i < 4; ++i) m_sliders[i]->setValue(defaults[i]);
        SendData();
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SaveParameterToSender(m_nSender);
    });
}

// Builds the packet from the spin boxes, the sliders being only a way to set them. If hue is
// refused, the whole packet is held back and m_lastSent and m_bPending stay as they were.
void CSetTableauDlg::SendData() {
    if (!m_bReady) return;
    SHwPictureAdjust a;
    a.bEnable = m_pEnable->isChecked() ? 1 : 0;
    const float hue = float(m_spinBoxes[eHue]->value());
    float sat = float(m_spinBoxes[eSaturation]->value());
    float contrast = float(m_spinBoxes[eContrast]->value());
    // Other senders take saturation and contrast as factors, so 120 in the box is sent as 1.2. A
    // processor gets the box value unchanged.
    if (!m_bProcessor) {
        sat /= 100.0f;
        contrast /= 100.0f;
    }
    CCustomSpinBox* hueBox = m_spinBoxes[eHue];
    // Hue must be a multiple of 0.25: 0.25 gives 25 and passes, 0.30 gives 30 with remainder 5 and
    // is refused. A negative value works too, as -30 leaves -5, which is also not zero.
    if (int(hue * 100.0f) % 25 != 0) {
        hueBox->SetWarning(true);
        hueBox->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxErrorStyle, "QDoubleSpinBox", 12));
        hueBox->setToolTip(tr("输入数字只能是0.25的倍数"));
        return;
    }
    // Clears the marks of an earlier refusal, so the warning, style and tooltip vanish with the
    // first valid hue.
    hueBox->SetWarning(false);
    hueBox->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    hueBox->setToolTip(QString());
    a.hue = hue;
    a.saturation = sat;
    a.brightComp = int32_t(m_spinBoxes[eBrightComp]->value());
    a.contrast = contrast;
    // SaveData repeats this copy instead of reading the boxes again, so a hue refused in the
    // meantime cannot reach the saved values.
    m_lastSent = a;
    m_bPending = true;
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetPictureAdj(m_nSender, a, true);
}

void CSetTableauDlg::SaveData() {
    if (!m_bReady || !m_bPending) return;
    // SaveData is public and may be called while the wait is still running; stopping the timer
    // drops a timeout that would have nothing left to do.
    if (m_pTimer->isActive()) m_pTimer->stop();
    if (g_pModuleDataFeedstage) {
        // The values have to be set before the save is requested, since SaveParameterToSender is
        // given only the sender index.
        g_pModuleDataFeedstage->SetPictureAdj(m_nSender, m_lastSent, false);
        g_pModuleDataFeedstage->SaveParameterToSender(m_nSender);
    }
    m_bPending = false;
}
