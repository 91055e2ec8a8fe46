#pragma once
// Replaces the current sender's reference lines by one of the common even
// grids, chosen from a 7 x 5 table of window counts and rows x columns.
#include <QList>

#include "CustomDialog.h"
#include "FeedstageExport.h"

class QPushButton;

class FEEDSTAGE_EXPORT CSplitLinePresetLayoutDlg : public CCustomDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 7;
    static constexpr int kCols = 5;

    explicit CSplitLinePresetLayoutDlg(QWidget* parent = nullptr);

    QPushButton* Cell(int row, int col) const { return m_listItemBtn.value(row * kCols + col); }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }

private:
    void OnCellPressed(QPushButton* cell);
    void OnOk();

    QList<QPushButton*> m_listItemBtn;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    int m_nRows = -1;
    int m_nCols = -1;
};
