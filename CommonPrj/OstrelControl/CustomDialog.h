#pragma once
// Themed dialog base: a dialog with a close button (and a maximise button
// when asked), dark background; the close button rejects it.
#include <QDialog>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCustomDialog(QWidget* parent = nullptr, bool maximizable = false);
};
