#pragma once
// Picture adjustment panel of the general tab; it gives way to the input source panel.
#include "BaseWidget.h"

class CONTROL_EXPORT CPicAdjustWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CPicAdjustWidget(QWidget* parent);
    void RefreshWindow() override;
};
