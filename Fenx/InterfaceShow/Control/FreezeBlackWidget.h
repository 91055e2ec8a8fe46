#pragma once
// Freeze and blackout panel of the general tab; with a processor input
// selected it shows that input's low latency and range switches instead.
#include "BaseWidget.h"

class QCheckBox;

class CONTROL_EXPORT CFreezeBlackWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CFreezeBlackWidget(QWidget* parent);
    void RefreshWindow() override;
    void UpdateCtlVisible(bool inputMode);
    bool IsShowInputRange();

    QCheckBox* GetFreeze() const { return m_pFreeze; }
    QCheckBox* GetBlackout() const { return m_pBlackout; }
    QCheckBox* GetLowLatency() const { return m_pLowLatency; }
    QCheckBox* GetRange() const { return m_pRange; }

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();

    QCheckBox* m_pFreeze = nullptr;
    QCheckBox* m_pBlackout = nullptr;
    QCheckBox* m_pLowLatency = nullptr;
    QCheckBox* m_pRange = nullptr;
    bool m_bRefreshing = false;
};
