#include "PeakBrightnessDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVector>
#include <cmath>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "SenderLogicDefine.h"
#include "SenderParam.h"

using namespace control;

namespace {}  // namespace

CPeakBrightnessDlg::CPeakBrightnessDlg(QWidget* parent) : CCustomDialog(parent) {
    InitControl();
    SetControlRect();
    SetConnection();
    SetStatus();
}

int CPeakBrightnessDlg::Open(QWidget* parent) {
    auto* dialog = new CPeakBrightnessDlg(parent);
    const int result = RunDialog(dialog);
    delete dialog;
    return result;
}

void CPeakBrightnessDlg::InitControl() {
    setWindowTitle(tr("图像动态调整"));
    m_pPeak = new QCheckBox(tr("动态峰值"), this);
    m_pContrast = new QCheckBox(tr("动态对比度"), this);
    m_pStrengthLabel = new QLabel(tr("强度"), this);
    m_pStrengthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setRange(0, 16);
    m_pSlider->setSingleStep(1);
    m_pSlider->setPageStep(1);
    m_pSpin = new CCustomSpinBox(0, this);
    m_pSpin->SetMinMax(0, 16);
    m_pDefault = new QPushButton(tr("默认"), this);
    m_pSave = new QPushButton(tr("保存"), this);
}

void CPeakBrightnessDlg::SetControlRect() {
    setFixedWidth(386);
    m_pSpin->setFixedSize(60, 22);
    // One width for both buttons, wide enough for the longer text.
    const int width = FitWidth(m_pSave, FitWidth(m_pDefault, 68));
    m_pDefault->setFixedSize(width, 28);
    m_pSave->setFixedSize(width, 28);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(16, 16, 16, 16);
    box->setSpacing(19);
    box->addWidget(m_pPeak, 0, Qt::AlignLeft);
    box->addWidget(m_pContrast, 0, Qt::AlignLeft);
    auto* strength = new QHBoxLayout;
    strength->setContentsMargins(0, 0, 0, 0);
    strength->setSpacing(12);
    strength->addWidget(m_pStrengthLabel);
    strength->addWidget(m_pSlider, 1);
    strength->addWidget(m_pSpin);
    box->addLayout(strength);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(7);
    buttons->addStretch();
    buttons->addWidget(m_pDefault);
    buttons->addWidget(m_pSave);
    box->addLayout(buttons);
}

void CPeakBrightnessDlg::SetConnection() {
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int v) {
        {
            const QSignalBlocker block(m_pSpin);
            m_pSpin->setValue(v);
        }
        SetSharpen();
    });
    connect(m_pSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        {
            const QSignalBlocker block(m_pSlider);
            m_pSlider->setValue(int(v));
        }
        SetSharpen();
    });
    connect(m_pPeak, &QCheckBox::toggled, this, [this] {
        SetPeakBrightnessEnable();
        SetStatus();
    });
    connect(m_pContrast, &QCheckBox::toggled, this, [this] {
        SetSharpen();
        SetStatus();
    });
    connect(m_pDefault, &QPushButton::clicked, this, [this] { m_pSpin->setValue(8); });
    connect(m_pSave, &QPushButton::clicked, this, &CPeakBrightnessDlg::OnSave);
}

// -1 when no selected sender is online: the dialog then reads no sender's
// settings rather than those of sender 0.
int CPeakBrightnessDlg::ReadIndex() const {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    return data ? data->GetSelFirstOnScIndex() : -1;
}

int CPeakBrightnessDlg::Targets(QVector<int>& list) const {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    list.clear();
    return data ? data->GetSendTargets(list) : 0;
}

uint8_t CPeakBrightnessDlg::SharpenByte() const {
    return SetFloatToBYTE(float(m_pSpin->value()) / float(m_pSpin->GetMax()), 3, 5);
}

void CPeakBrightnessDlg::SetStatus() {
    if (!g_pSenderLogic) return;
    const int index = ReadIndex();
    m_pPeak->setVisible(g_pSenderLogic->IsSupportDynamicBrightness(index));
    m_pContrast->setVisible(g_pSenderLogic->IsSupportSharpenAdjust(index));
    SHWPeakBrightnessCoefTable table;
    if (!g_pSenderLogic->GetPeakBrightnessCoef(index, table)) return;
    const QSignalBlocker a(m_pPeak);
    const QSignalBlocker b(m_pContrast);
    const QSignalBlocker c(m_pSlider);
    const QSignalBlocker d(m_pSpin);
    m_pPeak->setChecked(table.bEnable != 0);
    m_pContrast->setChecked(table.bSharpen != 0);
    m_pSpin->setValue(table.strength);
    m_pSlider->setValue(table.strength);
}

void CPeakBrightnessDlg::SetSharpen() {
    QVector<int> list;
    const int count = Targets(list);
    if (count == 0 || !g_pSenderLogic) return;
    SSenderPeakBrightness record{};
    record.bDynamicBrightness = m_pContrast->isChecked();
    record.sharpen = SharpenByte();
    g_pSenderLogic->SetDynamicBrightnessSharpen(count < 0 ? nullptr : list.data(), count, record,
                                                false);
}

bool CPeakBrightnessDlg::SetPeakBrightnessEnable() {
    QVector<int> list;
    const int count = Targets(list);
    if (count == 0 || !g_pSenderLogic) return false;
    return g_pSenderLogic->SetDynamicBrightnessEnabled(count < 0 ? nullptr : list.data(), count,
                                                       m_pPeak->isChecked(), false) == 0;
}

void CPeakBrightnessDlg::OnSave() {
    if (!g_pSenderLogic) return;
    SSenderPeakBrightness record{};
    record.bDynamicBrightness = m_pContrast->isChecked();
    record.sharpen = SharpenByte();
    QVector<int> list;
    const int count = Targets(list);
    if (count == 0) return;
    int* targets = count < 0 ? nullptr : list.data();
    QVector<unsigned int> ids(256, 0);
    int idCount = 0;
    g_pSenderLogic->GetOperatorTarget(targets, count, ids.data(), idCount);
    if (idCount <= 0) return;
    if (count < 0) {
        g_pSenderLogic->SetDynamicBrightnessEnabled(nullptr, -1, m_pPeak->isChecked(), false);
        g_pSenderLogic->SetDynamicBrightnessSharpen(nullptr, -1, record, true);
    }
    g_pSenderLogic->SaveParamToSenders(ids.data(), idCount);
    accept();
}

uint8_t CPeakBrightnessDlg::SetFloatToBYTE(float x, uint8_t integerBits, uint8_t fractionBits) {
    if (!std::isfinite(x)) return 0;
    const double mag = std::fabs(double(x));
    const double whole = std::trunc(mag);
    const uint32_t n = whole < 4294967296.0 ? uint32_t(whole) : 0xFFFFFFFFu;
    const uint32_t intMask = integerBits >= 32 ? 0xFFFFFFFFu : (1u << integerBits) - 1;
    uint32_t r = 0;
    if (fractionBits) {
        const uint32_t fracMask = fractionBits >= 32 ? 0xFFFFFFFFu : (1u << fractionBits) - 1;
        r = uint32_t(std::round((mag - whole) * std::ldexp(1.0, fractionBits))) & fracMask;
    }
    const uint32_t shifted = fractionBits >= 32 ? 0 : (n & intMask) << fractionBits;
    return uint8_t((shifted + r) & 0xFF);
}
