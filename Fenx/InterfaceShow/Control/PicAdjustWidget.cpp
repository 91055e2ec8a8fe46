#include "PicAdjustWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
constexpr int kRows = 4;
enum ERow { kHue = 0, kSaturation = 1, kBrightComp = 2, kContrast = 3 };

struct SRow {
    const char* label;
    int sliderMin, sliderMax;
    double boxMin, boxMax;
    int decimals;
    double step;
    double value;
};
const SRow kRowTable[kRows] = {
    {QT_TRANSLATE_NOOP("CPicAdjustWidget", "色调"), -120, 120, -30, 30, 2, 0.25, 0},
    {QT_TRANSLATE_NOOP("CPicAdjustWidget", "饱和度"), 0, 200, 0, 200, 0, 1, 100},
    {QT_TRANSLATE_NOOP("CPicAdjustWidget", "亮度补偿"), -30, 30, -30, 30, 0, 1, 0},
    {QT_TRANSLATE_NOOP("CPicAdjustWidget", "对比度"), 0, 200, 0, 200, 0, 1, 100},
};
const double kDefaults[kRows] = {0, 100, 0, 100};

CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}

bool ProcessorV() {
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}
}  // namespace

CPicAdjustWidget::CPicAdjustWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/pic.svg", tr("画面调整"), parent, false) {
    InitControl();
    InitStyle();
    SetControlRect();
    SetConnection();
}

void CPicAdjustWidget::InitControl() {
    QWidget* content = GetContent();
    m_pEnableCheck = new QCheckBox(tr("启用"), content);
    m_pDefaultBtn = new QPushButton(tr("恢复默认值"), content);
    m_pDefaultBtn->setEnabled(false);
    for (const SRow& r : kRowTable) {
        m_labelList << new CCustomLabel(tr(r.label), content);
        auto* slider = new QSlider(Qt::Horizontal, content);
        slider->setRange(r.sliderMin, r.sliderMax);
        slider->setSingleStep(1);
        slider->setValue(r.value == 0 ? 0 : int(r.value));
        slider->setEnabled(false);
        m_sliderList << slider;
        auto* box = new CCustomSpinBox(r.decimals, content);
        box->SetMinMax(r.boxMin, r.boxMax);
        box->setSingleStep(r.step);
        box->setValue(r.value);
        box->setEnabled(false);
        m_spinList << box;
    }
}

void CPicAdjustWidget::InitStyle() {
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (CCustomLabel* l : m_labelList) {
        l->setStyleSheet(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const QString slider = GetFontStyleSheet(g_sliderHor, "QSlider", 12);
    for (QSlider* s : m_sliderList) s->setStyleSheet(slider);
    m_pDefaultBtn->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pEnableCheck->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
}

void CPicAdjustWidget::SetControlSize() {
    // One width for the row labels, so that the sliders line up.
    int labelWidth = 60;
    for (CCustomLabel* l : m_labelList) labelWidth = FitWidth(l, labelWidth);
    for (CCustomLabel* l : m_labelList) l->setFixedSize(labelWidth, 25);
    for (QSlider* s : m_sliderList) s->setFixedHeight(25);
    for (CCustomSpinBox* b : m_spinList) b->setFixedSize(60, 24);
    m_pDefaultBtn->setFixedHeight(25);
    m_pDefaultBtn->setMinimumWidth(120);
    m_pDefaultBtn->setMaximumWidth(150);
}

void CPicAdjustWidget::SetControlRect() {
    SetControlSize();
    auto* column = new QVBoxLayout(GetContent());
    column->setSpacing(10);
    column->setContentsMargins(0, 10, 0, 10);
    auto* check = new QHBoxLayout;
    check->addWidget(m_pEnableCheck);
    check->addStretch();
    column->addLayout(check);
    for (int i = 0; i < kRows; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_labelList[i]);
        row->addWidget(m_sliderList[i]);
        row->addWidget(m_spinList[i]);
        column->addLayout(row);
    }
    auto* restore = new QHBoxLayout;
    restore->addWidget(m_pDefaultBtn);
    restore->addStretch();
    column->addLayout(restore);
}

void CPicAdjustWidget::SetConnection() {
    connect(m_pEnableCheck, &QCheckBox::clicked, this, &CPicAdjustWidget::SwitchClicked);
    for (int i = 0; i < kRows; ++i) {
        QSlider* slider = m_sliderList[i];
        CCustomSpinBox* box = m_spinList[i];
        connect(slider, &QSlider::sliderReleased, this, [this] { SendData(true); });
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this] { SendData(true); });
        connect(slider, &QSlider::valueChanged, this, [this, i, box](int v) {
            if (m_bRefreshing) return;
            box->setValue(i == kHue ? v * 0.25 : v);
            SendData(false);
        });
        connect(box, &QDoubleSpinBox::textChanged, this, [this, i, slider, box] {
            if (m_bRefreshing) return;
            const float v = float(i == kHue ? box->value() * 4 : box->value());
            slider->setValue(int(v));
        });
    }
    connect(m_pDefaultBtn, &QPushButton::clicked, this, &CPicAdjustWidget::RestoreClicked);
}

void CPicAdjustWidget::EnableValues(bool enable) {
    for (QSlider* s : m_sliderList) s->setEnabled(enable);
    for (CCustomSpinBox* b : m_spinList) b->setEnabled(enable);
    m_pDefaultBtn->setEnabled(enable);
}

void CPicAdjustWidget::SwitchClicked(bool checked) {
    if (m_bRefreshing || ProcessorV()) return;
    EnableValues(checked);
    m_pEnableCheck->setTristate(false);
    m_pEnableCheck->setChecked(checked);
    m_pEnableCheck->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    SendData(true);
}

void CPicAdjustWidget::RestoreClicked() {
    if (m_bRefreshing) return;
    m_spinList[kHue]->SetWarning(false);
    m_spinList[kHue]->Refresh();
    for (int i = 0; i < kRows; ++i) m_sliderList[i]->setValue(int(kDefaults[i]));
    for (int i = 0; i < kRows; ++i) m_spinList[i]->setValue(kDefaults[i]);
    SendData(true);
}

void CPicAdjustWidget::SendData(bool save) {
    if (m_bRefreshing) return;
    const bool v = ProcessorV();
    SHwPictureAdjust adjust;
    // A video processor's adjustment is always on; its switch stays hidden.
    adjust.bEnable = v || m_pEnableCheck->checkState() == Qt::Checked ? 1 : 0;
    adjust.hue = float(m_spinList[kHue]->value());
    adjust.brightComp = int(m_spinList[kBrightComp]->value());
    adjust.saturation = float(m_spinList[kSaturation]->value()) / (v ? 1.0f : 100.0f);
    adjust.contrast = float(m_spinList[kContrast]->value()) / (v ? 1.0f : 100.0f);
    CCustomSpinBox* hue = m_spinList[kHue];
    if (int(adjust.hue * 100.0f) % 25 != 0) {
        hue->SetWarning(true);
        hue->Refresh();
        hue->setToolTip(tr("输入数字只能是0.25的倍数"));
        return;
    }
    hue->SetWarning(false);
    hue->Refresh();
    hue->setToolTip(QString());
    if (!g_pRuntimeData) return;
    if (g_pRuntimeData->GetSelInputIndex() < 0) {
        if (!g_pSenderLogic) return;
        QVector<int> targets;
        const int count = Data()->GetSendTargets(targets);
        g_pSenderLogic->SetPictureAdj(count < 0 ? nullptr : targets.data(), count, adjust, save);
        return;
    }
    const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
    if (g_pFeedstageLogic && g_pProjectData)
        g_pFeedstageLogic->SetInputPictureAdj(g_pProjectData->GetCurSenderIndex(), in.slotNum,
                                              in.sourceIndex, in.sourceType, adjust, save);
}

void CPicAdjustWidget::RefreshWindow() {
    const bool shown = Data()->IsShowPictureAdjWidget();
    const bool editable = Data()->HasSelSenderOnline() && !IsPageLocked() && shown;
    if (!shown) {
        hide();
        return;
    }
    show();
    m_spinList[kHue]->SetWarning(false);
    m_spinList[kHue]->Refresh();
    m_spinList[kHue]->setToolTip(QString());
    // The input source panel takes this panel's place where it is shown.
    setVisible(!Data()->IsShowFeedstageWidget());
    m_bRefreshing = true;
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(editable);
    const bool v = ProcessorV();
    if (g_pRuntimeData && g_pRuntimeData->GetSelInputIndex() >= 0) {
        const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
        setEnabled(in.sourceType != 37);
        SHwPictureAdjust adjust;
        if (g_pFeedstageLogic && g_pProjectData)
            g_pFeedstageLogic->GetInputPictureAdjust(g_pProjectData->GetCurSenderIndex(),
                                                     in.slotNum, in.sourceIndex, in.sourceType,
                                                     adjust);
        m_spinList[kHue]->setValue(adjust.hue);
        m_spinList[kSaturation]->setValue(adjust.saturation);
        m_spinList[kBrightComp]->setValue(adjust.brightComp);
        m_spinList[kContrast]->setValue(adjust.contrast);
        m_sliderList[kHue]->setValue(int(adjust.hue * 4));
        m_sliderList[kSaturation]->setValue(int(adjust.saturation));
        m_sliderList[kBrightComp]->setValue(adjust.brightComp);
        m_sliderList[kContrast]->setValue(int(adjust.contrast));
        m_pEnableCheck->hide();
        m_bRefreshing = false;
        return;
    }
    setEnabled(true);
    QList<int> list;
    int online = 0;
    const int u = Data()->GetSelFirstOnScIndex(list, online);
    CSender* s = u >= 0 && g_pProjectData ? g_pProjectData->GetSender(u) : nullptr;
    if (!s) {
        m_pEnableCheck->setCheckState(Qt::Checked);
        for (int i = 0; i < kRows; ++i) m_spinList[i]->setValue(kDefaults[i]);
        m_bRefreshing = false;
        return;
    }
    const int hue = s->GetHueValue();
    const int sat = s->GetSatuValue();
    const int comp = s->GetBrightCompValue();
    const int contrast = s->GetContrastValue();
    if (v) {
        m_spinList[kHue]->setValue(hue / 1024.0);
        m_spinList[kSaturation]->setValue(sat / 100);
        m_spinList[kBrightComp]->setValue(comp);
        m_spinList[kContrast]->setValue(contrast / 100);
        m_sliderList[kHue]->setValue(int(4.0 * hue / 1024));
        m_sliderList[kSaturation]->setValue(sat / 100);
        m_sliderList[kBrightComp]->setValue(comp);
        m_sliderList[kContrast]->setValue(contrast / 100);
    } else {
        m_spinList[kHue]->setValue(double(float(hue - 3000) / 100.0f));
        m_spinList[kSaturation]->setValue(sat);
        m_spinList[kBrightComp]->setValue(comp - 30);
        m_spinList[kContrast]->setValue(contrast);
        m_sliderList[kHue]->setValue(int(float(hue - 3000) / 25.0f));
        m_sliderList[kSaturation]->setValue(sat);
        m_sliderList[kBrightComp]->setValue(comp - 30);
        m_sliderList[kContrast]->setValue(contrast);
    }
    m_pEnableCheck->setVisible(!v);
    if (!v) {
        bool agree = true;
        for (int index : list) {
            CSender* other = g_pProjectData->GetSender(index);
            if (other && g_pSenderLogic->IsSenderOnline(index) &&
                other->IsPicAdjEnable() != s->IsPicAdjEnable()) {
                agree = false;
                break;
            }
        }
        if (agree) {
            const bool on = s->IsPicAdjEnable() && editable;
            m_pEnableCheck->setTristate(false);
            m_pEnableCheck->setChecked(on);
        } else {
            m_pEnableCheck->setCheckState(Qt::PartiallyChecked);
        }
        EnableValues(editable && m_pEnableCheck->checkState() == Qt::Checked);
    }
    m_bRefreshing = false;
}
