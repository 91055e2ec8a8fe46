#pragma once
// Transparent tool button with a hover background.
#include <QToolButton>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit CToolButton(QWidget* parent = nullptr);
    // folder + "/Normal.svg" for the normal mode, folder + "/Disable.svg" for
    // the disabled mode, 32 by 32.
    void SetIcon(const QString& folder);
};
