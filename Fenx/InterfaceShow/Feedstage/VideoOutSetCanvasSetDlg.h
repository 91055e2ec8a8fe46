#pragma once
// Sets the output canvas: typed in, or computed from a cabinet arrangement,
// and held to the sender's load limits.
#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

struct SVideoOutSetCanvasData {
    bool handInput = true;
    int width = 3840;
    int height = 2160;
    int cabinetWidth = 128;
    int cabinetHeight = 128;
    int cabinetRows = 1;
    int cabinetColumns = 1;
    int calcWidth = 0;
    int calcHeight = 0;
};

class FEEDSTAGE_EXPORT CVideoOutSetCanvasSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVideoOutSetCanvasSetDlg(QWidget* parent = nullptr);
    void SetCanvasData(SVideoOutSetCanvasData data);
    void GetCanvasData(SVideoOutSetCanvasData& data) const { data = m_data; }
    void SetControlStatus();
    void OkClicked();
    void ManualInputClicked();
    void AutoCalcClicked();
    void ValueChanged();

    CCustomSpinBox* Box(int i) const {
        return m_boxes[i];
    }  // width, height, cabinet w, h, rows, cols
    QRadioButton* ManualRadio() const { return m_pManual; }
    QRadioButton* AutoRadio() const { return m_pAuto; }
    QLabel* CanvasLabel() const { return m_pCanvas; }
    QPushButton* OkButton() const { return m_pOk; }

private:
    void ReadBoxes();

    SVideoOutSetCanvasData m_data;
    int m_maxWidth = 32768;
    int m_maxHeight = 16384;
    int m_maxArea = 536870912;
    bool m_writing = false;
    CCustomSpinBox* m_boxes[6] = {};
    QRadioButton* m_pManual = nullptr;
    QRadioButton* m_pAuto = nullptr;
    QLabel* m_pCanvas = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
