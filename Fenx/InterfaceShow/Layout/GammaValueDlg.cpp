/*
 * Builds a small dialog with a spin box and two buttons, and keeps the chosen number for the
 * caller to read after the dialog closes. Both buttons go through `ActionSlots`, which takes over
 * the spin box value only on OK.
 */
#include "GammaValueDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "StyleSheetDefine.h"

CGammaValueDlg::CGammaValueDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setFixedSize(270, 105);
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(tr("自定义"));
    auto* label = new CCustomLabel("Gamma", this);
    label->setFixedSize(50, 24);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pSpinBox = new CCustomSpinBox(1, this);
    m_pSpinBox->setFixedSize(60, 24);
    m_pSpinBox->SetMinMax(1.0, 4.0);
    m_pSpinBox->setSingleStep(0.1);
    // Matches the initial `m_fValue`, so the shown and the stored value agree at the start.
    m_pSpinBox->setValue(1.0);
    m_pSpinBox->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    auto* ok = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {ok, cancel}) {
        b->setFixedSize(80, 24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 35, 10, 10);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(label);
    valueRow->addWidget(m_pSpinBox);
    valueRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    main->addLayout(valueRow);
    main->addLayout(buttonRow);
    connect(ok, &QPushButton::clicked, this, [this] { ActionSlots(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { ActionSlots(1); });
}

void CGammaValueDlg::ActionSlots(int action) {
    if (action == 0) {
        // Stored before `done`, so a caller that sees result 1 can read `GetValue` at once.
        // Cancelling leaves the earlier value in place.
        m_fValue = float(m_pSpinBox->value());
        done(1);
        close();
    } else if (action == 1) {
        close();
    }
}
