/*
 * Callers preset the fields with a setter, run the dialog and, once it is accepted, read the
 * matching getter. Coordinates must be converted from and to 0-based values by the caller.
 */
#pragma once
// Modal dialog for a start point, a rectangle or a block size in 1-based
// screen points, kept inside the screen of the calibration view.
#include <QPoint>
#include <QRect>
#include <QSize>

#include "CalibrationExport.h"
#include "CustomDialog.h"

class CCustomLabel;
class CCustomSpinBox;
class QPushButton;

class CALIBRATION_EXPORT CRegionSelectDlg : public CCustomDialog {
    Q_OBJECT
public:
    enum enControlType { enLabel = 0, enSpinBox = 1, enPushButton = 2 };

    // Block form is chosen by its own flag and is used with the other two off; a region shows all
    // four fields.
    CRegionSelectDlg(bool startPoint, bool region, QWidget* parent = nullptr, bool block = false);

    void SetStartPt(int x, int y);
    QPoint GetStartPt();
    void SetSelRect(QRect rect);
    QRect GetSelectRegion();
    void SetBlockSize(QSize size);
    QSize GetBlockSize();
    static QString GetControlStr(int index, enControlType type);

    // QList::value gives null for an index out of range, here and in the two getters below.
    CCustomSpinBox* GetSpinBox(int index) const { return m_spins.value(index); }
    QPushButton* GetButton(int index) const { return m_buttons.value(index); }
    CCustomLabel* GetLabel(int index) const { return m_labels.value(index); }

private:
    void InitControl();
    void InitControlStyle();
    void InitConnection();
    void SetControlRect();
    void KeepOnScreen(int field);
    int Field(int index) const;
    void SetField(int index, int value);

    bool m_bStartPoint = false;
    bool m_bRegion = false;
    bool m_bBlock = false;
    QSize m_screen{0, 0};
    int m_nWidth = 1;
    int m_nHeight = 1;
    // Copies of the last values set or read; the fields hold the current ones, which is why the
    // getters aren't const.
    QPoint m_ptStart{0, 0};
    QRect m_rcRegion;
    QList<CCustomLabel*> m_labels;
    QList<CCustomSpinBox*> m_spins;
    QList<QPushButton*> m_buttons;
    CCustomLabel* m_pButtonBar = nullptr;
};
