/*
 * Gives a dialog its window buttons and a dark background.
 */
#include "CustomDialog.h"

CCustomDialog::CCustomDialog(QWidget* parent, bool maximizable) : QDialog(parent) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (maximizable) flags |= Qt::WindowMaximizeButtonHint;
    // Replaces the whole set of flags, so hints not listed are dropped.
    setWindowFlags(flags);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("CCustomDialog{background:#282828;}");
}
