/*
 * Declares a small form whose buttons report to one click handler by id and whose boxes report to
 * one change handler.
 */
#pragma once
// Asks for a resolution, width by height; the caller's size is written only
// on OK.
#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomLabel;
class CCustomSpinBox;
class QPushButton;

class FEEDSTAGE_EXPORT CWndSizeDlg : public CCustomDialog {
    Q_OBJECT
public:
    // Ids for OnBtnClicked, not dialog results: eOk (2) closes the dialog with 1, eCancel (3) with
    // 0.
    enum { eOk = 2, eCancel = 3 };
    CWndSizeDlg(QSize* size, QWidget* parent = nullptr);

    CCustomSpinBox* WidthBox() const { return m_pWidth; }
    CCustomSpinBox* HeightBox() const { return m_pHeight; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

    void OnSpinBoxValueChanged(int);
    void OnBtnClicked(int id);

private:
    void InitControl();

    // Borrowed from the caller and may be null; written in OnBtnClicked.
    QSize* m_pSize = nullptr;
    CCustomLabel* m_pWidthLabel = nullptr;
    CCustomLabel* m_pHeightLabel = nullptr;
    CCustomSpinBox* m_pWidth = nullptr;
    CCustomSpinBox* m_pHeight = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
