/*
 * Lets the user pick a printer by name from a drop-down menu and confirm with one button. The
 * constructor copies the list of names and builds a menu entry for each; an entry stores only its
 * index, and confirming turns that index into the name that the caller reads after the dialog is
 * accepted.
 */
#include "PrinterSelectionDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "StyleSheetDefine.h"

namespace {
// Not owned: the list must live until the last dialog using it is constructed. Null means the
// installed printers.
const QStringList* s_names = nullptr;
}  // namespace

void CPrinterSelectionDlg::SetPrinterNames(const QStringList* names) {
    s_names = names;
}

CPrinterSelectionDlg::CPrinterSelectionDlg(QWidget* parent) : CCustomDialog(parent, false) {
    InitControl();
}

void CPrinterSelectionDlg::InitControl() {
    setWindowTitle(tr("打印"));
    setFixedSize(400, 110);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 10, 20, 10);

    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    auto* label = new CCustomLabel(this, Qt::WindowFlags());
    label->setText(tr("打印机"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    first->addWidget(label);
    m_pPrinterBox = new CCustomComboBox(this);
    m_pPrinterBox->setFixedSize(300, 24);
    auto* menu = new QMenu(m_pPrinterBox);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    // Copied, so the indices held by the menu entries stay valid if the list given changes later.
    m_names = s_names ? *s_names : QPrinterInfo::availablePrinterNames();
    for (int i = 0; i < m_names.size(); ++i) {
        // The full name is kept: the box may show it shortened.
        connect(menu->addAction(m_names.at(i)), &QAction::triggered, this,
                [this, i] { m_chosen = i; });
    }
    m_pPrinterBox->SetMenu(menu, true, false, false);
    m_pPrinterBox->setEnabled(!m_names.isEmpty());
    first->addWidget(m_pPrinterBox);
    layout->addLayout(first);

    auto* second = new QHBoxLayout;
    second->addStretch();
    m_pPrintBtn = new QPushButton(tr("打印"), this);
    m_pPrintBtn->setFixedSize(120, 24);
    m_pPrintBtn->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    second->addWidget(m_pPrintBtn);
    second->addStretch();
    layout->addLayout(second);
    connect(m_pPrintBtn, &QPushButton::clicked, this, [this] { ActionSlots(0); });
}

void CPrinterSelectionDlg::ActionSlots(int nID) {
    if (nID != 0) return;
    // Without a choice the index is 0, the first printer. An empty list gives an empty name and
    // the dialog still accepts, so callers must expect that.
    m_printerName = m_chosen < m_names.size() ? m_names.at(m_chosen) : QString();
    accept();
}
