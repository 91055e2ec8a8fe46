/*
 * Declares a page widget that holds its child controls as pointers and lends them out through
 * inline const accessors. Apart from the current sector and the refreshing flag, its data members
 * are pointers or lists of pointers; they start null or empty, so an accessor gives null until the
 * control exists. Values are edited as floats and turned by ToWire into whole tenths for sending,
 * so one decimal survives: 12.3 becomes 123, and 4000 would become 40000 and is held at 32767. The
 * controls are named by forward declarations, and only the base class needs its full definition
 * here.
 */
#pragma once
// The colour cube page: white and black by red, green and blue, and twelve
// hue sectors by hue, saturation and brightness, for one input of the
// selected sender. Every change is stored in the sender's project record
// and sent at once; a save also keeps it in the device.
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"

class CCoordSystemWidget;
class CCustomComboBox;
class CCustomImageButton;
class CCustomLabel;
class CCustomSwitchButton;
class CGradingTargetMenu;
class CSender;
class CSliderModule;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QToolButton;
struct SColorCubeFileData;

class CONTROL_EXPORT CColorCube : public CBaseWidget {
    Q_OBJECT
public:
    explicit CColorCube(QWidget* parent);
    ~CColorCube() override;

    void RefreshWindow() override;
    void SetControlStatus();
    uint32_t DoColorCubeSave(bool save, bool allSenders);
    void DoColorCubeFileImport();
    void DoColorCubeFileExport();

    void UpdateSliderModule();
    QString UpdateSliderLinearGradient(int channel) const;
    void InitSliderEditValue();
    QFrame* GetOneLine(int orientation, int length);
    // The static style builders have no page to read, so what varies in their result comes in
    // through the argument. UpdateSliderLinearGradient is a member and can also use the page's
    // state.
    static QString GetButtunStyle(int sector);
    static QString GetHSVSliderStyle(const QString& stops);
    static QString GetLabelStyle(const QString& stops);
    static QString GetRGBSliderStyle(int channel);

    void UpdateBoarderMenu();
    void UpdateSourceMenu();
    QString GetSubBoardName(int boardType, int index) const;

    // v x 10 rounded half away from zero, held within 16 bits.
    static int16_t ToWire(float value);

    // For the owner's tests and the selector.
    int CurrentSector() const { return m_nCurSector; }
    bool IsRefreshing() const { return m_bRefreshing; }
    CGradingTargetMenu* Targets() const { return m_pTargets; }
    CCustomComboBox* BoardCombo() const { return m_pBoardCombo; }
    CCustomComboBox* SourceCombo() const { return m_pSourceCombo; }
    CSliderModule* WhiteModule() const { return m_pWhite; }
    CSliderModule* BlackModule() const { return m_pBlack; }
    CSliderModule* HSVModule() const { return m_pHSV; }
    // QList::value gives a null pointer for an index outside the list, negative ones included,
    // where operator[] would need a valid index. Test the result before using it; the same holds
    // for SectorButton.
    CCoordSystemWidget* Coord(int k) const { return m_coords.value(k); }
    QPushButton* SectorButton(int i) const { return m_sectorButtons.value(i); }
    CCustomSwitchButton* Switch() const { return m_pSwitch; }
    CCustomLabel* SignalLabel() const { return m_pSignalLabel; }
    QCheckBox* AllSignalBox() const { return m_pAllSignal; }
    QToolButton* SaveButton() const { return m_pSaveBtn; }
    QMenu* SaveMenu() const { return m_pSaveMenu; }
    CCustomImageButton* ExportButton() const { return m_pExportBtn; }
    CCustomImageButton* ImportButton() const { return m_pImportBtn; }
    CCustomImageButton* ResetButton() const { return m_pResetBtn; }

private:
    void InitControl();
    void InitControlStyle();
    void SetControlRect();
    void SetConnection();
    void SetSaveBtnMenu();
    void OnSector(int i);
    void Store(int row, int column, float value);
    void LiveSend();
    // Both results come back through the references, and the method is const, so asking for the
    // target does not change the page's own members.
    void Slot(int& slot, int& source) const;
    CSender* Sender() const;
    bool IsProcessorV() const;

    int m_nCurSector = 0;
    bool m_bRefreshing = false;
    CGradingTargetMenu* m_pTargets = nullptr;
    CCustomLabel* m_pFrameLabel = nullptr;
    QList<QPushButton*> m_sectorButtons;
    QButtonGroup* m_pSectorGroup = nullptr;
    CSliderModule* m_pWhite = nullptr;
    CSliderModule* m_pBlack = nullptr;
    CSliderModule* m_pHSV = nullptr;
    QList<CCoordSystemWidget*> m_coords;
    CCustomSwitchButton* m_pSwitch = nullptr;
    CCustomLabel* m_pSignalLabel = nullptr;
    CCustomLabel* m_pBoardLabel = nullptr;
    CCustomLabel* m_pSourceLabel = nullptr;
    CCustomComboBox* m_pBoardCombo = nullptr;
    CCustomComboBox* m_pSourceCombo = nullptr;
    CCustomImageButton* m_pExportBtn = nullptr;
    CCustomImageButton* m_pImportBtn = nullptr;
    CCustomImageButton* m_pResetBtn = nullptr;
    QCheckBox* m_pAllSignal = nullptr;
    QToolButton* m_pSaveBtn = nullptr;
    QMenu* m_pSaveMenu = nullptr;
};
