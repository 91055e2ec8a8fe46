#pragma once
// Test pattern panel of the general tab.
#include "BaseWidget.h"

class CONTROL_EXPORT CTestModelWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CTestModelWidget(QWidget* parent);
    void RefreshWindow() override;
};
