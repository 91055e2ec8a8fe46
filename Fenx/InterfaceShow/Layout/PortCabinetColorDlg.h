#pragma once
// The fill colour and transparency of the current port's cabinets. Every
// change goes straight into the project, so the canvas follows while the
// dialog is open and closing it has nothing left to apply.
#include <QColor>

#include "CustomDialog.h"
#include "LayoutExport.h"

class QDoubleSpinBox;
class QPushButton;
class QSlider;
class QToolButton;
class CPort;

// Transparency in percent and the alpha of a colour, both rounded half away
// from zero.
LAYOUT_EXPORT int PortTransparencyFromAlpha(int alpha);
LAYOUT_EXPORT int PortAlphaFromTransparency(int transparency);

class LAYOUT_EXPORT CPortCabinetColorDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CPortCabinetColorDlg(QWidget* parent);

    void UpdateColorShow();

    QToolButton* Swatch() const { return m_pColor; }
    QSlider* Slider() const { return m_pSlider; }
    QDoubleSpinBox* SpinBox() const { return m_pSpin; }
    QPushButton* DefaultColourButton() const { return m_pDefaultColour; }
    QPushButton* DefaultTransparencyButton() const { return m_pDefaultAlpha; }
    QPushButton* ApplyAllButton() const { return m_pApplyAll; }

public slots:
    void ActionSlots(int type);

private:
    // The current port of the current sender, or null.
    static CPort* CurPort();
    void SetColour(const QColor& colour);

    QToolButton* m_pColor = nullptr;
    QSlider* m_pSlider = nullptr;
    QDoubleSpinBox* m_pSpin = nullptr;
    QPushButton* m_pDefaultColour = nullptr;
    QPushButton* m_pDefaultAlpha = nullptr;
    QPushButton* m_pApplyAll = nullptr;
};
