#pragma once
// Asks for the width and height of a custom cabinet (one without a
// parameter file) and stores them as the custom cabinet size.
#include "CustomDialog.h"
#include "LayoutExport.h"

class CCustomSpinBox;

class LAYOUT_EXPORT CSetTileWHDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSetTileWHDlg(QWidget* parent = nullptr);
    CCustomSpinBox* WidthBox() const { return m_pWidth; }
    CCustomSpinBox* HeightBox() const { return m_pHeight; }

public slots:
    // 0 OK, 1 cancel.
    void ActionSlots(int action);

private:
    CCustomSpinBox* m_pWidth = nullptr;
    CCustomSpinBox* m_pHeight = nullptr;
};
