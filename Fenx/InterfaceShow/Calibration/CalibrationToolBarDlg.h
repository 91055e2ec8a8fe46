#pragma once
// The strip across the top of the calibration page: import and export menus,
// the edit-mode pair, region select, copy and paste, screen colours, the
// module-data update, the mouse modes, zoom and the brightness/chroma
// toggle. It keeps no state: every refresh redraws it from the data.
#include <QList>
#include <QWidget>

#include "CalibrationExport.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomToggleButton;
class CToolButton;
class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;

class CALIBRATION_EXPORT CCalibrationToolBarDlg : public QWidget {
    Q_OBJECT
public:
    explicit CCalibrationToolBarDlg(QWidget* parent = nullptr);
    ~CCalibrationToolBarDlg() override;
    void RefreshWindow();
    int RefreshCount() const { return m_nRefreshes; }
    QString GetImagePath(int index) const;
    void DealButtons(int index);

    CToolButton* Button(int i) const { return m_listToolButtons.value(i); }
    QFrame* Separator(int i) const { return m_listSeparators.value(i); }
    CCustomToggleButton* Toggle() const { return m_pCaliTypeToggle; }
    CCustomComboBox* ScaleCombo() const { return m_pScaleCombo; }
    QLabel* SenderLabel() const { return m_pSenderTypeLabel; }
    CCustomLabel* LeftImage() const { return m_pLeftImageLabel; }

signals:
    void RefreshCoef(int byteCalibration, bool bFromeModule);
    void SignalSelRegion();

private:
    void InitControl();
    void InitControlStyle();
    void SetControlRect();
    void SetConnection();
    void SetScaleMenu();
    QFrame* AddSperator(int unused);
    void ScaleTriggered(QAction* action);
    void Toggled(bool brightness);
    void ColourClicked(int index);

    QList<CToolButton*> m_listToolButtons;
    CCustomLabel* m_pLeftImageLabel = nullptr;
    CCustomToggleButton* m_pCaliTypeToggle = nullptr;
    CCustomComboBox* m_pScaleCombo = nullptr;
    QHBoxLayout* m_pToolLayout = nullptr;
    QList<QFrame*> m_listSeparators;
    QLabel* m_pSenderTypeLabel = nullptr;
    QString m_strLeftImageStyle = "QLabel{image:url(:/ToolBar/LeftImage/Normal.png);}";
    int m_nRefreshes = 0;
};
