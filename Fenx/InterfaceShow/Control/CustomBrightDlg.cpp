/*
 * Builds a fixed-size dialog around one number box and closes it through the standard accept and
 * reject slots. The constructor creates the controls, lays them out and then connects them, in
 * that order because the last two steps use pointers the first one sets. SetValue and GetValue
 * work directly on the spin box, so the number can still be read after the dialog has closed.
 */
#include "CustomBrightDlg.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPushButton>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "StyleSheetDefine.h"

namespace {}  // namespace

CCustomBrightDlg::CCustomBrightDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("自定义亮度"));
    setFixedSize(250, 95);
    InitControl();
    SetControlRect();
    SetConnection();
}

void CCustomBrightDlg::InitControl() {
    m_pValue = new CCustomSpinBox(0, this);
    m_pValue->SetMinMax(0, 9999);
    m_pValue->setFixedSize(70, 25);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pLabel = new CCustomLabel(tr("亮度"), this);
    m_pUnit = new CCustomLabel("nit", this);
    for (CCustomLabel* l : {m_pLabel, m_pUnit}) {
        l->setStyleSheet(label);
        l->setFixedHeight(25);
    }
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setStyleSheet(button);
        b->setFixedSize(70, 25);
    }
}

void CCustomBrightDlg::SetControlRect() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addStretch();
    row->addWidget(m_pLabel);
    row->addWidget(m_pValue);
    row->addWidget(m_pUnit);
    row->addStretch();
    column->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addSpacing(20);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    column->addLayout(buttons);
}

void CCustomBrightDlg::SetConnection() {
    // Both buttons only end the dialog and leave the typed number in the box, so a caller must
    // look at the dialog result before using GetValue.
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CCustomBrightDlg::SetValue(int value) {
    m_pValue->setValue(value);
}

int CCustomBrightDlg::GetValue() const {
    // The cast drops any fraction instead of rounding it.
    return int(m_pValue->value());
}
