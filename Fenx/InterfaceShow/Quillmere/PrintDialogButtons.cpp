#include "PrintDialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

void AddOkCancelRow(QDialog* dialog, QBoxLayout* layout, std::function<void()> ok) {
    auto* row = new QHBoxLayout;
    const QString style = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    auto* okButton = new QPushButton(QCoreApplication::translate("QObject", "确定"), dialog);
    auto* cancel = new QPushButton(QCoreApplication::translate("QObject", "取消"), dialog);
    for (QPushButton* b : {okButton, cancel}) {
        b->setFixedSize(100, 24);
        b->setStyleSheet(style);
        row->addWidget(b);
    }
    layout->addLayout(row);
    QObject::connect(okButton, &QPushButton::clicked, dialog, std::move(ok));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}
