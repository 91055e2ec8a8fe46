#pragma once
// Colour temperature panel of the general tab.
#include "BaseWidget.h"

class CONTROL_EXPORT CColorAdjWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CColorAdjWidget(QWidget* parent);
    void RefreshWindow() override;
};
