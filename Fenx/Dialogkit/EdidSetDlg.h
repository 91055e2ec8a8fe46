#pragma once
// The EDID a sender of the S or Z family presents on one video input:
// resolution, refresh rate, colour depth, timing standard and, for some
// models, the connect-to-computer flag, checked against the model's limits
// while edited and sent through the video-source logic.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "CustomDialog.h"
#include "DialogkitExport.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomProgressbar;
class CCustomSpinBox;
class CSenderEdidLimitData;
class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;

class DIALOGKIT_EXPORT CEdidSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    CEdidSetDlg(QWidget* parent, int inputCode, bool tMode);
    ~CEdidSetDlg() override;

    bool IsSetSuccessed() const { return m_bSuccess; }

    bool GetResolutionByIndex(int index, QSize& size) const;
    bool GetIndexByResolution(QSize size, int& index) const;
    static bool GetFrameRateByIndex(int index, unsigned char& rate, bool& fractional);
    static bool GetIndexByFrameRate(unsigned char rate, bool fractional, int& index);
    static bool GetColorDepthByIndex(int index, unsigned char& flags);
    static bool GetColorFormatByIndex(int index, unsigned char& flags);
    static bool GetIndexByColorDepth(unsigned char flags, int& index);
    static bool GetIndexByColorFormat(unsigned char flags, int& index);
    bool IsShowConnectPC() const;
    bool IsSenderConnectPC() const;
    int GetRateIndexMax() const { return m_bTMode ? 2 : 4; }
    int GetMaxAreaByRate() const;

    // The rate menu's texts, for callers and tests.
    QStringList RateMenuTexts() const;
    int GetRateIndex() const { return m_nRateIndex; }
    int GetResolutionIndex() const { return m_nResolutionIndex; }
    QString GetMessageText() const;

    // Seam for the pauses between progress steps: waits the given
    // milliseconds. The default runs the event loop meanwhile, so the
    // interface keeps moving.
    using StepWaiter = std::function<void(int ms)>;
    static void SetStepWaiter(StepWaiter waiter);

public slots:
    void OnOKPushButtonClicked();
    void OnCancelPushButtonClicked();
    void OnRateComboBoxSelect(QAction* action);
    void OnResolutionComboBoxSelect(int index);
    void OnColorDepthComboBoxSelect(int index);
    void OnColorFormatComboBoxSelect(int index);
    void OnTimingStandardComboBoxSelect(int index);
    void OnWidthSpinBoxValueChanged();
    void OnHeightSpinBoxValueChanged();

private:
    void InitControl();
    void InitMenus();
    void RefreshWindow();
    void RefreshResolution();
    void RefreshFrameRate();
    void RefreshColorDepth();
    void RefreshColorFormat();
    void RefreshEdidStandard();
    void RefreshConnectPC();
    void RefreshErrorInfo();
    int ClampBox(CCustomSpinBox* box, int max);
    bool IsHdmi() const { return m_nInputCode >= 16 && m_nInputCode <= 19; }
    int CurrentSender() const;
    // The bar's steps, then after with the bar still open.
    void RunProgress(int stepMs, const std::function<void(CCustomProgressbar&)>& after);

    int m_nInputCode = 0;
    bool m_bTMode = false;
    int m_nModel = 0;
    CSenderEdidLimitData* m_pLimits = nullptr;
    int m_nWidth = 1920;
    int m_nHeight = 1080;
    unsigned char m_nRate = 60;
    bool m_bFractional = false;
    unsigned char m_nColorFlags = 0;
    unsigned char m_nStandard = 0;
    bool m_bConnectPC = false;
    int m_nResolutionIndex = 0;
    int m_nRateIndex = 7;
    int m_nDepthIndex = 0;
    int m_nFormatIndex = 0;
    bool m_bSuccess = false;
    bool m_bCustomRow = true, m_bRateRow = true, m_bStandardRow = true, m_bMessageRow = true,
         m_bConnectRow = true;
    bool m_bUpdating = false;
    QStringList m_depthNames, m_formatNames, m_standardNames;

    QGridLayout* m_pGrid = nullptr;
    CCustomComboBox* m_pResolution = nullptr;
    QMenu* m_pResolutionMenu = nullptr;
    QLabel* m_pCustomLabel = nullptr;
    CCustomSpinBox* m_pWidthBox = nullptr;
    QLabel* m_pTimes = nullptr;
    CCustomSpinBox* m_pHeightBox = nullptr;
    QLabel* m_pRateLabel = nullptr;
    CCustomComboBox* m_pRate = nullptr;
    QMenu* m_pRateMenu = nullptr;
    QLabel* m_pDepthLabel = nullptr;
    CCustomComboBox* m_pDepth = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    CCustomComboBox* m_pFormat = nullptr;
    QLabel* m_pStandardLabel = nullptr;
    CCustomComboBox* m_pStandard = nullptr;
    QCheckBox* m_pConnect = nullptr;
    CCustomLabel* m_pMessage = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
