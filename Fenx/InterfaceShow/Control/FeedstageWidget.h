#pragma once
// Input source panel of the general tab.
#include "BaseWidget.h"

class CONTROL_EXPORT CFeedstageWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CFeedstageWidget(QWidget* parent);
    void RefreshWindow() override;
};
