/*
 * Restyles Qt's colour dialog and undoes the picked colour on cancel.
 */
#include "CustomColorDialog.h"

CCustomColorDialog::CCustomColorDialog(const QColor& initial, QWidget* parent)
    : QColorDialog(initial, parent), m_initial(initial) {
    // A platform dialog would not follow the style sheet.
    setOption(QColorDialog::DontUseNativeDialog, true);
    setStyleSheet("QColorDialog{background:#282828;} QLabel{color:rgb(217,219,221);}");
}

void CCustomColorDialog::reject() {
    setCurrentColor(m_initial);
    QColorDialog::reject();
}
