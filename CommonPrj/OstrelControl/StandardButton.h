#pragma once
#include <QFlags>

// Buttons and results of CCustomMessageBox (the widget library's own values).
enum StandardButton {
    CMB_NoButton = 0,
    CMB_Ok = 1,
    CMB_Yes = 2,
    CMB_No = 4,
    CMB_Cancel = 8,
    CMB_OKCancel = 9,
    CMB_YesNo = 6,
    CMB_YesNoCancel = 14,
};
Q_DECLARE_FLAGS(StandardButtons, StandardButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(StandardButtons)
