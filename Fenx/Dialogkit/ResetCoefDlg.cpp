/*
 * Shows a small dialog with one coefficient from 0 to 1 and OK and Cancel buttons. SetValue loads
 * the number into both the member and the spin box; OK copies the box back to the member, while
 * Cancel leaves the member as it was. The calibration flag selects the wording of the title and
 * label here.
 */
#include "ResetCoefDlg.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CResetCoefDlg::CResetCoefDlg(bool calibration, QWidget* parent)
    : CCustomDialog(parent), m_bCalibration(calibration) {
    setFixedSize(270, 105);
    setWindowTitle(calibration ? tr("重置校正系数") : tr("重置修缝系数"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(calibration ? tr("校正系数") : tr("修缝系数"), this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pValue = new QDoubleSpinBox(this);
    m_pValue->setRange(0.0, 1.0);
    m_pValue->setDecimals(3);
    m_pValue->setSingleStep(0.001);
    m_pValue->setFixedSize(70, 24);
    m_pValue->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    top->addStretch();
    top->addWidget(label);
    top->addWidget(m_pValue);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {ok, cancel}) {
        b->setFixedSize(80, 24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        buttons->addWidget(b);
    }
    main->addLayout(top);
    main->addLayout(buttons);
    // The buttons are told apart by number: 0 confirms and 1 cancels, the reverse of the dialog
    // results 1 and 0 they lead to.
    connect(ok, &QPushButton::clicked, this, [this]() { ActionSlots(0); });
    connect(cancel, &QPushButton::clicked, this, [this]() { ActionSlots(1); });
}

void CResetCoefDlg::SetValue(float value) {
    m_fValue = value;
    // The box limits the number to its range and rounds to three decimals, but the member keeps it
    // as given until OK: 1.5 shows as 1.000 and is stored as 1.0 only on confirming.
    m_pValue->setValue(value);
}

void CResetCoefDlg::ActionSlots(int action) {
    if (action == 0) {
        // Stored before done, whose signals can already lead a connected slot to read the value.
        m_fValue = static_cast<float>(m_pValue->value());
        done(1);
        close();
    } else if (action == 1) {
        done(0);
        close();
    }
}
