/*
 * Edits the watermark switch and text held in the runtime data. The controls are filled from there
 * when the dialog is built, and only action 1 writes them back, so leaving the dialog another way
 * changes nothing. The runtime data pointer must be set before the dialog is made.
 */
#include "SetWaterMarkDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "CustomFont.h"
#include "PrintDialogButtons.h"
#include "CustomLabel.h"
#include "QuillmereGlobal.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

CSetWaterMarkDlg::CSetWaterMarkDlg(QWidget* parent) : CCustomDialog(parent, false) {
    InitControl();
}

void CSetWaterMarkDlg::InitControl() {
    CRuntimeData* runtime = quillmere::g_pRuntimeData;
    setWindowTitle(tr("水印设置"));
    setFixedSize(350, 130);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 10, 20, 10);

    auto* first = new QHBoxLayout;
    m_pEnable = new QCheckBox(tr("启用"), this);
    m_pEnable->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pEnable->setChecked(runtime->IsEnableWaterMark());
    connect(m_pEnable, &QCheckBox::clicked, this, [this] { ActionSlots(0); });
    first->addWidget(m_pEnable);
    first->addStretch();
    layout->addLayout(first);

    auto* second = new QHBoxLayout;
    auto* label = new CCustomLabel(this, Qt::WindowFlags());
    label->setText(tr("内容"));
    label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    label->setFixedWidth(60);
    second->addWidget(label);
    m_pText = new QLineEdit(this);
    m_pText->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
    // Set by hand because the checkbox got its state before its signal was connected, and clicked
    // would not report setChecked anyway.
    m_pText->setEnabled(runtime->IsEnableWaterMark());
    // Also applies to the stored text set next: a longer one is cut to 64 characters, and
    // confirming the dialog stores the shortened form.
    m_pText->setMaxLength(64);
    m_pText->setText(runtime->GetWaterMarkContent());
    second->addWidget(m_pText);
    layout->addLayout(second);

    AddOkCancelRow(this, layout, [this] { ActionSlots(1); });
}

void CSetWaterMarkDlg::ActionSlots(int nID) {
    switch (nID) {
        case 0:
            // Only locks the field; its text stays and can be edited again once the box is ticked.
            m_pText->setEnabled(m_pEnable->isChecked());
            break;
        case 1:
            // The text is kept also while the watermark is off.
            quillmere::g_pRuntimeData->SetIsEnableWaterMark(m_pEnable->isChecked());
            quillmere::g_pRuntimeData->SetWaterMarkContent(m_pText->text());
            accept();
            break;
        case 2:
            reject();
            break;
        default:
            break;
    }
}
