#pragma once
// Side-panel strip of the by-receiver editing: the values of one
// coefficient component for the 5 x 5 pixels from the one under the mouse,
// with the buttons that choose the component.
#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "CalibrationExport.h"

class QButtonGroup;
class QPainter;
class QPushButton;

class CALIBRATION_EXPORT CByReceiverEditPreviewDlg : public QWidget {
    Q_OBJECT
public:
    CByReceiverEditPreviewDlg(bool seam, QWidget* parent = nullptr);
    void RefreshWindow(unsigned int mask);
    void UpdateVisionStatus(bool chroma);
    void Draw(QPainter& painter);
    QPushButton* Button(int i) const { return m_listButtons.value(i); }
    QPoint Origin() const { return QPoint(m_nX0, m_nY0); }
    QRectF Frame() const { return m_rcFrame; }
    QColor Colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void ComponentClicked(int id);
    void DrawFrame(QPainter& painter);
    void DrawDataForCalibration(QPainter& painter);
    void DrawDataForDeseam(QPainter& painter);

    bool m_bSeam = false;
    QList<QPushButton*> m_listButtons;
    QButtonGroup* m_pGroup = nullptr;
    int m_nButtonSize = 18;
    QRectF m_rcFrame;
    QColor m_colour{205, 35, 35};
    int m_nX0 = 0;
    int m_nY0 = 0;
    int m_nCols = 0;
    int m_nRows = 0;
    std::vector<float> m_values;
};
