#include "VideoOutSetCanvasSetDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageGlobal.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "SenderLoadCalculation.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

CVideoOutSetCanvasSetDlg::CVideoOutSetCanvasSetDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("修改画布"));
    setFixedSize(400, 260);
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        return l;
    };
    const int ranges[6][2] = {{64, 16384}, {64, 16384}, {64, 512}, {64, 512}, {1, 99}, {1, 99}};
    for (int i = 0; i < 6; ++i) {
        m_boxes[i] = new CCustomSpinBox(0, this);
        m_boxes[i]->setFixedSize(80, 24);
        m_boxes[i]->SetMinMax(ranges[i][0], ranges[i][1]);
    }
    m_pManual = new QRadioButton(tr("手动输入"), this);
    m_pAuto = new QRadioButton(tr("按箱体自动计算"), this);
    for (QRadioButton* r : {m_pManual, m_pAuto})
        r->setStyleSheet(GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12));
    m_pCanvas = label(QString());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(20);
    auto* typed = new QGridLayout;
    typed->setHorizontalSpacing(10);
    typed->setVerticalSpacing(5);
    typed->addWidget(m_pManual, 0, 0, 1, 5);
    typed->addWidget(label(tr("宽")), 1, 1);
    typed->addWidget(m_boxes[0], 1, 2);
    typed->addWidget(label(tr("高")), 1, 3);
    typed->addWidget(m_boxes[1], 1, 4);
    auto* cabinets = new QGridLayout;
    cabinets->setHorizontalSpacing(10);
    cabinets->setVerticalSpacing(5);
    cabinets->addWidget(m_pAuto, 0, 0, 1, 5);
    cabinets->addWidget(label(tr("尺寸：")), 1, 0);
    cabinets->addWidget(label(tr("宽")), 1, 1);
    cabinets->addWidget(m_boxes[2], 1, 2);
    cabinets->addWidget(label(tr("高")), 1, 3);
    cabinets->addWidget(m_boxes[3], 1, 4);
    cabinets->addWidget(label(tr("数量：")), 2, 0);
    cabinets->addWidget(label(tr("行")), 2, 1);
    cabinets->addWidget(m_boxes[4], 2, 2);
    cabinets->addWidget(label(tr("列")), 2, 3);
    cabinets->addWidget(m_boxes[5], 2, 4);
    cabinets->addWidget(m_pCanvas, 3, 0, 1, 5);
    outer->addLayout(typed);
    outer->addLayout(cabinets);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    buttons->addStretch();
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(80, 24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    outer->addLayout(buttons);

    connect(m_pManual, &QRadioButton::clicked, this, &CVideoOutSetCanvasSetDlg::ManualInputClicked);
    connect(m_pAuto, &QRadioButton::clicked, this, &CVideoOutSetCanvasSetDlg::AutoCalcClicked);
    for (int i = 2; i < 6; ++i) {
        connect(m_boxes[i], &QDoubleSpinBox::textChanged, this, [this] {
            if (!m_writing) ValueChanged();
        });
    }
    connect(m_pOk, &QPushButton::clicked, this, &CVideoOutSetCanvasSetDlg::OkClicked);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
    SetControlStatus();
}

void CVideoOutSetCanvasSetDlg::SetCanvasData(SVideoOutSetCanvasData data) {
    data.cabinetWidth = std::clamp(data.cabinetWidth, 64, 512);
    data.cabinetHeight = std::clamp(data.cabinetHeight, 64, 512);
    data.cabinetRows = std::clamp(data.cabinetRows, 1, 99);
    data.cabinetColumns = std::clamp(data.cabinetColumns, 1, 99);
    m_data = data;
    SSenderLoadParameter load;
    load.loadWidth = 32768;
    load.loadHeight = 16384;
    load.loadArea = 536870912;
    if (g_pSenderLogic && g_pProjectData)
        g_pSenderLogic->GetSenderLoadParameter(g_pProjectData->GetCurSenderIndex(), load);
    m_maxWidth = load.loadWidth;
    m_maxHeight = load.loadHeight;
    m_maxArea = load.loadArea;
    m_data.calcWidth = m_data.cabinetColumns * m_data.cabinetWidth;
    m_data.calcHeight = m_data.cabinetRows * m_data.cabinetHeight;
    SetControlStatus();
}

void CVideoOutSetCanvasSetDlg::SetControlStatus() {
    m_writing = true;
    m_pManual->setChecked(m_data.handInput);
    m_pAuto->setChecked(!m_data.handInput);
    for (int i = 0; i < 6; ++i)
        m_boxes[i]->setReadOnly(i < 2 ? !m_data.handInput : m_data.handInput);
    const int values[6] = {m_data.width,         m_data.height,      m_data.cabinetWidth,
                           m_data.cabinetHeight, m_data.cabinetRows, m_data.cabinetColumns};
    for (int i = 0; i < 6; ++i) m_boxes[i]->setValue(values[i]);
    m_pCanvas->setText(tr("画布：%1 x %2").arg(m_data.calcWidth).arg(m_data.calcHeight));
    m_writing = false;
}

void CVideoOutSetCanvasSetDlg::ReadBoxes() {
    int* fields[6] = {&m_data.width,         &m_data.height,      &m_data.cabinetWidth,
                      &m_data.cabinetHeight, &m_data.cabinetRows, &m_data.cabinetColumns};
    for (int i = 0; i < 6; ++i) *fields[i] = static_cast<int>(m_boxes[i]->value());
    m_data.calcWidth = m_data.cabinetColumns * m_data.cabinetWidth;
    m_data.calcHeight = m_data.cabinetRows * m_data.cabinetHeight;
}

void CVideoOutSetCanvasSetDlg::ManualInputClicked() {
    m_data.handInput = true;
    SetControlStatus();
}

void CVideoOutSetCanvasSetDlg::AutoCalcClicked() {
    m_data.handInput = false;
    SetControlStatus();
}

void CVideoOutSetCanvasSetDlg::ValueChanged() {
    ReadBoxes();
    SetControlStatus();
}

void CVideoOutSetCanvasSetDlg::OkClicked() {
    m_data.handInput = m_pManual->isChecked();
    ReadBoxes();
    const int w = m_data.handInput ? m_data.width : m_data.calcWidth;
    const int h = m_data.handInput ? m_data.height : m_data.calcHeight;
    QString refusal;
    if (w > m_maxWidth)
        refusal = tr("修改失败，画布的宽不能大于%1。").arg(m_maxWidth);
    else if (h > m_maxHeight)
        refusal = tr("修改失败，画布的高不能大于%1。").arg(m_maxHeight);
    else if (static_cast<long long>(w) * h > m_maxArea)
        refusal = tr("修改失败，画布宽高乘积不能大于%1。").arg(m_maxArea);
    if (!refusal.isEmpty()) {
        CCustomMessageBox::information(this, refusal);
        return;
    }
    done(1);
}
