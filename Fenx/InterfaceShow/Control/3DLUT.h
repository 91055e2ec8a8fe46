/*
 * Declares a page widget that owns its controls and preview images but not the table, which stays
 * in the sender and is found through the target menu. Construct it, then show it: the preview and
 * the timer exist only from the first show on. RefreshWindow brings the controls in line with the
 * current sender, and the transfer methods act on whatever target is selected when they are
 * called.
 */
#pragma once
// The 3D LUT page: one input's 17-point look-up table, imported from a
// ".cube" file and sent to the sender in 33 packets, with its switch,
// strength and names, and a turning cube that previews it.
#include <QImage>
#include <QList>
#include <QVector3D>
#include <cstdint>

#include "BaseWidget.h"
#include "ControlExport.h"

class C3DLUTPreview;
class CCustomComboBox;
class CCustomGroupBox;
class CCustomImageButton;
class CCustomLabel;
class CCustomLineEdit;
class CCustomProgressbar;
class CCustomSwitchButton;
class CGradingTargetMenu;
class CSender;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
struct SInputVideo3DLUTParam;

class CONTROL_EXPORT C3DLUT : public CBaseWidget {
    Q_OBJECT
public:
    explicit C3DLUT(QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void RefreshWindow() override;

    void SetControlStatus();
    // Passing true shows the faces without the table; false runs each pixel through it.
    void Update3DPreView(bool unprocessed);
    void DealImageFile(QImage& image) const;
    void DealInterpolation(int rgb[3]) const;
    // Takes a weight from 0 to 1, not a percentage, and needs an earlier Update3DPreView.
    void DealImageAphla(float strength);
    static QString GetSliderStyle(int scheme);

    // Import and transfer; each answers 0 or a result code.
    uint32_t DoImport3DLUTFile(CCustomProgressbar** bar);
    // Blocks for its pauses: with clear they come to more than two seconds. bar may be null and
    // stays the caller's.
    uint32_t DoSend3DLUTData(bool clear, CCustomProgressbar* bar, bool report);
    uint32_t DoSend3DLUTEnableBitWith(bool save);
    uint32_t DoSend3DLUTFileName(bool save);
    uint32_t DoSender3DLUTStrength(bool save);
    static uint16_t SetFloatToWord(float value, uint8_t integerBits, uint8_t fractionBits);
    QVector3D GetColor(int red, int green, int blue) const;
    // The next grid index, held at the last of the 17 points: 15 gives 16, and 16 gives 16 again.
    static int GetNext(int i) { return i < 15 ? i + 1 : 16; }
    // Re-encodes the table for the sender's bit depth and sends it.
    uint32_t UpdatePointData();

    // For the owner's tests.
    C3DLUTPreview* Preview() const { return m_pPreview; }
    // Null until the first show, as is Preview().
    QTimer* RotationTimer() const { return m_pTimer; }
    CGradingTargetMenu* Targets() const { return m_pTargets; }
    CCustomComboBox* BoardCombo() const { return m_pBoardCombo; }
    CCustomComboBox* SourceCombo() const { return m_pSourceCombo; }
    CCustomLabel* SourceLabel() const { return m_pSourceLabel; }
    CCustomImageButton* ResetButton() const { return m_pResetBtn; }
    CCustomSwitchButton* Switch() const { return m_pSwitch; }
    CCustomLabel* InputLabel() const { return m_pInputLabel; }
    QCheckBox* AllSignalBox() const { return m_pAllSignal; }
    QPushButton* SaveButton() const { return m_pSaveBtn; }
    CCustomGroupBox* LoadGroup() const { return m_pLoadGroup; }
    CCustomLabel* TitleLabel() const { return m_pTitleLabel; }
    QLineEdit* FileNameEdit() const { return m_pFileEdit; }
    QLineEdit* TitleEdit() const { return m_pTitleEdit; }
    QPushButton* BrowseButton() const { return m_pBrowseBtn; }
    QSlider* StrengthSlider() const { return m_pSlider; }
    CCustomLineEdit* StrengthEdit() const { return m_pStrengthEdit; }
    const QList<QImage>& ProcessedImages() const { return m_processed; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitControl();
    void InitControlStyle();
    void SetControlRect();
    void SetConnection();
    CSender* Sender() const;
    // Null without a sender; otherwise the pointer belongs to the sender's data.
    SInputVideo3DLUTParam* Record() const;
    bool IsProcessorV() const;
    void Selected(int& slot, int& source, int& type) const;
    void OnBrowse();
    void OnReset();
    void OnSave();
    void OnSliderValue(int value);

    CGradingTargetMenu* m_pTargets = nullptr;
    CCustomImageButton* m_pResetBtn = nullptr;
    CCustomLabel* m_pBoardLabel = nullptr;
    CCustomLabel* m_pSourceLabel = nullptr;
    CCustomComboBox* m_pBoardCombo = nullptr;
    CCustomComboBox* m_pSourceCombo = nullptr;
    CCustomSwitchButton* m_pSwitch = nullptr;
    CCustomLabel* m_pInputLabel = nullptr;
    QCheckBox* m_pAllSignal = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
    CCustomLabel* m_pPreviewArea = nullptr;
    CCustomLabel* m_pPreviewFrame = nullptr;
    CCustomGroupBox* m_pLoadGroup = nullptr;
    CCustomLabel* m_pLoadLabel = nullptr;
    CCustomLabel* m_pTitleLabel = nullptr;
    CCustomLabel* m_pStrengthLabel = nullptr;
    QLineEdit* m_pFileEdit = nullptr;
    QLineEdit* m_pTitleEdit = nullptr;
    QPushButton* m_pBrowseBtn = nullptr;
    QSlider* m_pSlider = nullptr;
    CCustomLineEdit* m_pStrengthEdit = nullptr;
    C3DLUTPreview* m_pPreview = nullptr;
    QTimer* m_pTimer = nullptr;
    // The six faces at full strength, in face order; empty until Update3DPreView runs. Strength
    // changes read them and never alter them.
    QList<QImage> m_processed;
    // True while the mouse button is held on the slider.
    bool m_bPressed = false;
    // Set when the value changes during that press; the release saves only if it is set.
    bool m_bChanged = false;
    // True between press and release in the strength field, which holds back the save for each
    // step.
    bool m_bFieldDragging = false;
    // Set by the first show, so the page is built only once.
    bool m_bShown = false;
};
