#pragma once
// Freeze and blackout panel of the general tab.
#include "BaseWidget.h"

class CONTROL_EXPORT CFreezeBlackWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CFreezeBlackWidget(QWidget* parent);
    void RefreshWindow() override;
};
