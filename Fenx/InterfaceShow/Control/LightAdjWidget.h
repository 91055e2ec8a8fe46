#pragma once
// Brightness panel of the general tab.
#include "BaseWidget.h"

class CONTROL_EXPORT CLightAdjWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CLightAdjWidget(QWidget* parent);
    void RefreshWindow() override;
};
