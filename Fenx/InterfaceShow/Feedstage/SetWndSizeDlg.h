/*
 * Declares a dialog that holds one sender and layer index and a working copy of the rectangle,
 * with the boxes and that copy tied together by EnCtrlType and m_bUpdating.
 */
#pragma once
// Position and size of the selected layer of the current sender, typed in;
// every edit is checked against the canvas and applied at once.
#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "ModuleDataFeedstage.h"

class CCustomLabel;
class CCustomSpinBox;
class QCheckBox;
class QPushButton;

class FEEDSTAGE_EXPORT CSetWndSizeDlg : public CCustomDialog {
    Q_OBJECT
public:
    // The values are indexes into m_pBox and m_pLabel, and InitControl derives the grid cells from
    // them, so they must stay 0 to 3.
    enum EnCtrlType { enX = 0, enY = 1, enWidth = 2, enHeight = 3 };

    explicit CSetWndSizeDlg(QWidget* parent = nullptr);

    CCustomSpinBox* Box(EnCtrlType type) const { return m_pBox[type]; }
    QCheckBox* KeepRatioBox() const { return m_pKeepRatio; }
    QPushButton* OneToOneButton() const { return m_pOneToOne; }

    void InitControl();
    void InitControlConnect();
    void InitControlStatus();
    void SetControlStatus();
    void WndDataChange(EnCtrlType type);
    void OnPreserveAspectCheckBoxClick(int state);
    void OnOneToOneButtonClick();

private:
    QSize Canvas() const;
    int Partner() const;
    SSignalPosInfo InputPosition() const;

    CCustomLabel* m_pLabel[4] = {};
    CCustomSpinBox* m_pBox[4] = {};
    QCheckBox* m_pKeepRatio = nullptr;
    QPushButton* m_pOneToOne = nullptr;
    // True while code writes to the controls; the edit handlers return at once when they see it.
    bool m_bUpdating = false;
    int m_nSender = -1;
    int m_nLayer = -1;
    // The rectangle last typed or applied; SetControlStatus copies it into the boxes.
    int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
    bool m_bKeepRatio = false;
    // Snapshot of the layer, renewed when the ratio setting changes; InputPosition takes the input
    // from it.
    SLocalLayerInfo m_layerInfo;
};
