#pragma once
// Sets the selected reference line of the current sender to a position
// typed as a number, bounded by the canvas.
#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomLabel;
class CCustomSpinBoxEx;
class QPushButton;

class FEEDSTAGE_EXPORT CSplitLineChangePosition : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSplitLineChangePosition(QWidget* parent = nullptr);

    CCustomLabel* Label() const { return m_pLabel; }
    CCustomSpinBoxEx* Field() const { return m_pPos; }
    QPushButton* OkButton() const { return m_pOk; }

private:
    void SetControlStatus();
    void OnValueChanged(int value);
    void OnOk();

    CCustomLabel* m_pLabel = nullptr;
    CCustomSpinBoxEx* m_pPos = nullptr;
    QPushButton* m_pOk = nullptr;
    bool m_bHori = false;
    int m_nSelectPos = -1;
    int m_nLineIndex = -1;
};
