/*
 * Keeps local copies of the gamuts next to the controls that show them. Refreshing runs from the
 * sender to these copies and on to the table and chart; the slots take the user's changes from the
 * table, chart, radio buttons and boxes. The selected sender index and the tab number decide which
 * data the shared controls stand for, so both must be set before a status refresh.
 */
#pragma once
// The exact colour management page: the luminance and chromaticity of the
// screen's red, green, blue and white before and after calibration, and
// the colour space the sender converts its output into, with a CIE 1931
// chart of the LED gamut (group 0x300) and the output gamut (group 0x200).
#include <QList>
#include <QModelIndex>
#include <QSize>
#include <functional>

#include "BaseWidget.h"
#include "ColorSpace.h"
#include "ControlExport.h"
#include "Lxy.h"

class CChromaGamutInterpolation;
class CChromaticityDlgWnd;
class CCustomComboBox;
class CCustomLabel;
class CCustomTableView;
class IChromameterDlg;
class QAction;
class QButtonGroup;
class QPushButton;
class QRadioButton;
struct SHwHDRClrSpace;
struct SHwSrcBrightAndClr;

class CONTROL_EXPORT CExactColorWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CExactColorWidget(QWidget* parent);
    ~CExactColorWidget() override;

    void RefreshWindow() override;

    void InitVariables();
    void InitControl();
    void InitControlStyle();
    void SetConnection();
    void SetControlLayout();
    void InitTableView();
    void InitHorseshoeWnd();
    void SetColorSpaceModeMenu(CCustomComboBox* box);
    void SetLuminanceMenu(CCustomComboBox* box);

    void UpdateGamutData();
    void SetAccColorMngControlStatus();
    // True fills the table from the current tab's set; false puts dashes in it and disables it.
    void SetAccColorMngFormStatus(bool filled);
    void RefreshCIEWnd();
    // The overload taking a CLxy updates the LED group, the one taking a CColorSpace the output
    // group.
    void RefreshChromaticityWnd(CLxy& lxy, bool visible);
    void RefreshChromaticityWnd(CColorSpace& space, bool adjustable, bool visible);
    void SetAllEnable(bool enable);

    // Standard gamuts and their codes.
    bool CacleStandardColorGamutRGBW(int target, int index);
    static int TransSelModeIndex(int index);
    // Turns the sender's colour space code into an entry of the colour space menu; a text is
    // handed back through the second argument.
    static int GetHdrTransModeIndex(int code, QString& text);

    bool ChangeRGBWValue(int row, int column, float value);
    bool SetColorGamutRGBW(int row, int column, float value);
    bool SetColorGamutRGBW4XY(int point, SChromCoordinate position);
    bool CheckColorGamutIsLegal(CLxy* lxy);
    bool CheckColorGamutIsLegal(const CColorSpace& space);
    void GetSendProtocolData(CLxy& lxy, SHwSrcBrightAndClr& record);
    void GetHDRCSSendData(SHwHDRClrSpace& record);
    void CheckWhiteBright();

    void DealSaveImportExportCM(int button);
    void AutoMeasure();

    // The measuring dialog's maker; a test hands its own (null restores it).
    using MeasureDlgFactory = std::function<uint32_t(IChromameterDlg**, QWidget*)>;
    static void SetMeasureDlgFactory(MeasureDlgFactory factory);

    // State and controls, for the tests.
    int Tab() const { return m_nTab; }
    int BeforeFlag() const { return m_nBeforeFlag; }
    int AfterFlag() const { return m_nAfterFlag; }
    int OutputChoice() const { return m_nOutputChoice; }
    int LastStandardMode() const { return m_nLastStandard; }
    int SenderIndex() const { return m_nSender; }
    const CLxy& BeforeSet() const { return m_before; }
    const CLxy& AfterSet() const { return m_after; }
    const CLxy& QuickSet() const { return m_quick; }
    const CColorSpace& CustomSpace() const { return m_custom; }
    const CColorSpace& StandardSpace() const { return m_standard; }
    CChromaticityDlgWnd* Chart() const { return m_pChart; }
    // The indexed accessors return null for an index outside the list.
    QPushButton* TabButton(int i) const { return m_tabs.value(i); }
    QRadioButton* Radio(int i) const { return m_radios.value(i); }
    QWidget* SelectionRow() const { return m_pSelRow; }
    CCustomComboBox* ColorSpaceBox() const { return m_pSpaceBox; }
    CCustomComboBox* LuminanceBox() const { return m_pLumBox; }
    CCustomTableView* Table() const { return m_pTable; }
    QPushButton* ActionButton(int i) const { return m_actions.value(i); }
    CCustomLabel* HeaderLabel() const { return m_pHeader; }
    CCustomLabel* NoteLabel() const { return m_pNote; }
    CCustomLabel* ReceiverNote() const { return m_pRcvNote; }
    CCustomLabel* SpaceLabel() const { return m_pSpaceLabel; }
    CCustomLabel* LuminanceLabel() const { return m_pLumLabel; }
    CCustomLabel* NitLabel() const { return m_pNitLabel; }

public slots:
    void AccColorMngModifyKillFocus(QModelIndex index, float value);
    // The last argument is a reference, so the slot can answer the chart whether the new position
    // is accepted.
    void OnChangeWndPosition(int group, int point, bool& accepted);
    void DealRadioBtnClicked(int id);
    void DealColorSpaceEdit(QAction* action);
    void DealBrightnessEdit(int position);
    void DealPushBtnClicked(int id);
    void DealAccColorEnable();
    void SenderScrColor(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ImportSet();
    void ImportSpace();
    void Export();
    void Save();

    // In the three sets and two spaces, points 0 to 3 are red, green, blue and white; table row r
    // shows point r - 1.
    CLxy m_before;
    CLxy m_after;
    // The gamut for the quick selection on the after tab; reset to defaults when the chart is
    // built with an unknown gamut.
    CLxy m_quick;
    CColorSpace m_custom;
    // The standard output space, filled from an entry number and drawn when the mode is neither 0
    // nor 15.
    CColorSpace m_standard;
    // Owned by the page and deleted in its destructor.
    CChromaGamutInterpolation* m_pInterp = nullptr;
    int m_nTab = 0;
    // 0 is unknown and 1 measured; the after flag adds 2 for the quick selection.
    int m_nBeforeFlag = 0;
    int m_nAfterFlag = 0;
    // The radio number on the output tab, not the sender's mode: 0 unchanged, 1 custom, 2
    // standard.
    int m_nOutputChoice = 0;
    int m_nLastStandard = 0;
    int m_nSender = 0;
    // Columns by rows. Values start at row 1 and column 1, so four colours need five rows.
    QSize m_tableSize{4, 5};

    CChromaticityDlgWnd* m_pChart = nullptr;
    QList<QPushButton*> m_tabs;
    QButtonGroup* m_pTabGroup = nullptr;
    // A label used as the bordered container of the controls beside the chart.
    CCustomLabel* m_pFrame = nullptr;
    CCustomLabel* m_pHeader = nullptr;
    QList<QRadioButton*> m_radios;
    QButtonGroup* m_pRadioGroup = nullptr;
    QWidget* m_pSelRow = nullptr;
    CCustomLabel* m_pSpaceLabel = nullptr;
    CCustomComboBox* m_pSpaceBox = nullptr;
    CCustomLabel* m_pLumLabel = nullptr;
    CCustomComboBox* m_pLumBox = nullptr;
    CCustomLabel* m_pNitLabel = nullptr;
    CCustomTableView* m_pTable = nullptr;
    QList<QPushButton*> m_actions;
    CCustomLabel* m_pNote = nullptr;
    CCustomLabel* m_pRcvNote = nullptr;
};
