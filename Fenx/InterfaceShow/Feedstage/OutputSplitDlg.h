/*
 * Keeps the accepted pair in m_nRows and m_nCols apart from the values being edited in the spin
 * boxes, so that GetRowCol changes its answer only after OkCliecked has accepted an entry.
 */
#pragma once
// Asks how many rows and columns the output canvas is split into.
#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomSpinBox;
class QPushButton;

class FEEDSTAGE_EXPORT COutputSplitDlg : public CCustomDialog {
    Q_OBJECT
public:
    COutputSplitDlg(int rows, int cols, QWidget* parent = nullptr);
    void GetRowCol(int& rows, int& cols) const;
    void SetControlStatus();
    void OkCliecked();

    // The accessors hand out the dialog's own child widgets, which must not be used after it is
    // destroyed.
    CCustomSpinBox* RowsBox() const { return m_pRows; }
    CCustomSpinBox* ColsBox() const { return m_pCols; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    int m_nRows;
    int m_nCols;
    CCustomSpinBox* m_pRows = nullptr;
    CCustomSpinBox* m_pCols = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
