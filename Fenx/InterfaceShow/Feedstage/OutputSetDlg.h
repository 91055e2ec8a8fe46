#pragma once
// The HDMI output mode of a processor: preview (1920 x 1080 at 60 Hz, the
// canvas stays the original one) or video output of a chosen resolution
// and rate, which the canvas takes.
#include <QList>
#include <QSize>

#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomComboBox;
class CCustomLabel;
class QAction;
class QMenu;
class QPushButton;

class FEEDSTAGE_EXPORT COutputSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit COutputSetDlg(QWidget* parent = nullptr);

    // The tree's command: re-reads the screen groups, runs the dialog and
    // applies the canvas it decided; answers the dialog's result.
    static int Open(QWidget* parent);

    QSize GetCanvasSize() const { return m_canvas; }
    void RefreshWindow();
    void RefreshMode();
    void RefreshResolution();
    void RefreshRate();
    void ButtonClicked(int button);
    void OnModeComboBoxSelect(int mode);
    void OnResolutionComboBoxSelect(int id);
    void OnRateComboBoxSelect(QAction* entry);
    bool GetOutputVideoSupportResolution(QList<int>& ids);
    bool GetRateListByResolution(int id, QList<int>& rates);
    static QSize GetResolutionSizeByID(int id);
    static float GetRateValueByID(int id);
    static int GetRateHundredthsByID(int id);
    static QString RateText(int id);
    bool SendEdidData();
    void SendCanvasData(QSize size);
    void SendModeData(int mode);
    void SendOriginalCanvasData();

    int Mode() const { return m_nMode; }
    int ResolutionId() const { return m_nResolution; }
    int RateId() const { return m_nRate; }
    CCustomComboBox* ModeBox() const { return m_pModeBox; }
    CCustomComboBox* ResolutionBox() const { return m_pResolutionBox; }
    CCustomComboBox* RateBox() const { return m_pRateBox; }
    QMenu* ModeMenu() const { return m_pModeMenu; }
    QMenu* ResolutionMenu() const { return m_pResolutionMenu; }
    QMenu* RateMenu() const { return m_pRateMenu; }

private:
    void InitControl();
    void SetControlRect();
    void InitComboBox();

    CCustomLabel* m_pLabel[3] = {};
    CCustomComboBox* m_pModeBox = nullptr;
    CCustomComboBox* m_pResolutionBox = nullptr;
    CCustomComboBox* m_pRateBox = nullptr;
    QMenu* m_pModeMenu = nullptr;
    QMenu* m_pResolutionMenu = nullptr;
    QMenu* m_pRateMenu = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QSize m_canvas{-1, -1};
    QSize m_original{-1, -1};
    int m_nMode = 0;
    int m_nResolution = 9;
    int m_nRate = 8;
    int m_nWidth = 0, m_nHeight = 0;
    float m_fRate = 60.0f;
};
