#pragma once
// The port capacity calculation: the load of one output port of the current
// sender for a cabinet area, frame rate and colour depth, and the most rows
// a port carries at that width within the settings' share of its capacity.
#include "CustomDialog.h"

class QComboBox;
class QLabel;
class QSpinBox;

class CPortCapacityDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CPortCapacityDlg(QWidget* parent = nullptr);

    QSpinBox* GetWidth() const { return m_pWidth; }
    QSpinBox* GetHeight() const { return m_pHeight; }
    QSpinBox* GetFrameRate() const { return m_pRate; }
    QComboBox* GetDepth() const { return m_pDepth; }
    int GetLoad() const { return m_nLoad; }
    int GetMaxRows() const { return m_nMaxRows; }
    QString GetResultText() const;

private:
    void Calculate();

    QSpinBox* m_pWidth = nullptr;
    QSpinBox* m_pHeight = nullptr;
    QSpinBox* m_pRate = nullptr;
    QComboBox* m_pDepth = nullptr;
    QLabel* m_pLoad = nullptr;
    QLabel* m_pRows = nullptr;
    int m_nLoad = 0;
    int m_nMaxRows = 0;
};
