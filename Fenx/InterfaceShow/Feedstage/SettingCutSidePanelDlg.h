/*
 * Declares the widget through which a user edits one sender's SSenderVideoAndClipInfo record by
 * switching, typing or picking a preset. The number fields are addressed by the field codes of the
 * enum, through Field() and the slots that take a field. The accessors hand out the child widgets
 * themselves, so a caller can read or change them without a further method here.
 */
#pragma once
// The crop dialog's side panel: the crop switch, the crop as numbers, and
// for a group of four inputs each input's size and nine presets. Every
// accepted change is queued to the device at once.
#include <QWidget>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"

class CCustomLabel;
class CCustomScrollArea;
class CCustomSpinBox;
class CCustomSwitchButton;
class CSettingCutDlg;
class QGroupBox;
class QPushButton;
class QToolButton;

class FEEDSTAGE_EXPORT CSettingCutSidePanelDlg : public QWidget {
    Q_OBJECT
public:
    // Field codes of the number fields.
    enum { kInputWidth = 4, kInputHeight = 5, kCutWidth = 11, kCutHeight = 12, kX = 13, kY = 14 };

    // The record is held as a plain pointer and no destructor is declared, so the panel does not
    // free it on destruction; it has to stay alive as long as the panel uses it.
    CSettingCutSidePanelDlg(int sender, SSenderVideoAndClipInfo* record, QWidget* parent = nullptr);

    void RefreshWindow(bool cutEnabled);
    void RefreshCut();
    void SetControlEnable(bool enable);
    void SetControlVisible();
    void SaveToSender();
    void SendDoubleInput3DCut();

    // The codes have gaps, 4 and 5 and then 11 to 14, so a code cannot serve directly as an index
    // into a table of the six fields.
    CCustomSpinBox* Field(int code) const;
    CCustomLabel* InputWarning() const { return m_pInputWarning; }
    CCustomLabel* CutWarning() const { return m_pCutWarning; }
    // The index is used unchecked on the array of nine, so it has to be 0 to 8.
    QToolButton* Preset(int i) const { return m_pPreset[i]; }
    QGroupBox* InputGroup() const { return m_pInputGroup; }
    CCustomSwitchButton* Switch() const { return m_pSwitch; }
    QPushButton* CloseButton() const { return m_pClose; }

public slots:
    void OnCutButtonChecked(bool);
    void OnSpinBoxValueChanging(int field);
    void OnSpinBoxEditEnding(int field);
    void OnChangeCutRectBtnClicked(int i);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int V(int code) const;
    void Set(int code, int value);
    CSettingCutDlg* Dialog() const;
    void RedrawCanvas();
    void Queue();

    int m_nSender = -1;
    SSenderVideoAndClipInfo* m_pRecord = nullptr;
    bool m_bGroup = false;
    bool m_bProcessor = false;
    bool m_bEven = false;
    bool m_bSizeChanged = false;
    bool m_bOverLimit = false;
    bool m_bReady = true;
    int m_nLastInputWidth = 0, m_nLastInputHeight = 0;
    int m_nLastCutWidth = 0, m_nLastCutHeight = 0;

    CCustomScrollArea* m_pScroll = nullptr;
    QWidget* m_pHeader = nullptr;
    CCustomSwitchButton* m_pSwitch = nullptr;
    QGroupBox* m_pInputGroup = nullptr;
    QGroupBox* m_pCutGroup = nullptr;
    CCustomSpinBox* m_pInputWidth = nullptr;
    CCustomSpinBox* m_pInputHeight = nullptr;
    CCustomSpinBox* m_pCutWidth = nullptr;
    CCustomSpinBox* m_pCutHeight = nullptr;
    CCustomSpinBox* m_pX = nullptr;
    CCustomSpinBox* m_pY = nullptr;
    CCustomLabel* m_pInputWarning = nullptr;
    CCustomLabel* m_pCutWarning = nullptr;
    QToolButton* m_pPreset[9] = {};
    QPushButton* m_pClose = nullptr;
};
