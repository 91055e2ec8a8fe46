/*
 * Creates both buttons as children of the given parent and hands them back through the two out
 * pointers, which must not be null; the caller connects the clicks and places the returned row,
 * which has no parent yet.
 */
#include "DialogButtons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

QHBoxLayout* MakeOkCancelRow(QWidget* parent, QSize size, QPushButton** ok, QPushButton** cancel) {
    auto* row = new QHBoxLayout;
    *ok = new QPushButton(QCoreApplication::translate("DialogButtons", "确定"), parent);
    *cancel = new QPushButton(QCoreApplication::translate("DialogButtons", "取消"), parent);
    const QString style = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : {*ok, *cancel}) {
        b->setFixedSize(size);
        b->setStyleSheet(style);
    }
    row->addStretch();
    row->addWidget(*ok);
    row->addStretch();
    row->addWidget(*cancel);
    row->addStretch();
    return row;
}
