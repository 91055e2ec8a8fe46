/*
 * Declares a page built around m_record, the one copy of the sequence that both the widgets and
 * the outgoing messages are derived from. The per-frame widgets sit in parallel lists, where index
 * 0 to 9 means the same frame throughout.
 */
#pragma once
// The scene fusion (frame remapping) page: a sequence of 2 to 10 frames,
// each the video source shifted by an offset or a plain colour, every
// change sent at once to the selected senders; the save button makes them
// keep it. Switching it on switches VSync multiplication off first.
#include <QColor>
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"
#include "SenderLogicDefine.h"

class CCustomImageButton;
class CCustomSpinBox;
class CCustomSwitchButton;
class QLabel;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT CFrameRemmaping : public CBaseWidget {
    Q_OBJECT
public:
    explicit CFrameRemmaping(QWidget* parent);

    void RefreshWindow() override;
    // Only reloads the record; the widgets keep their old values until SetControlStatus runs.
    void RefreshFRPPData();
    void SetControlStatus();
    void DealMultiFrepEdit(int count);
    QString GetColorBtnStyle(QColor colour, int frame);

    // These methods take their values from m_record and not from the widgets.
    void DoSendFRPPFrameCount();
    void DoSendFRPPOffsetXY(int frame);
    void DoSendFRPPColor(int frame);
    void DoSendFRPPFrameSet(int frame);
    void DoTurnOffOnFRPP(bool frameFlag);

    const SHwFrequencyFrameMulti& Record() const { return m_record; }
    CCustomSwitchButton* Switch() const { return m_pSwitch; }
    CCustomSpinBox* CountBox() const { return m_pCount; }
    CCustomImageButton* ResetButton() const { return m_pReset; }
    QPushButton* SaveButton() const { return m_pSave; }
    QLabel* Warning() const { return m_pWarning; }
    // value() returns null for an index outside the list, so callers of these getters can get a
    // null pointer.
    QLabel* NumberLabel(int i) const { return m_numbers.value(i); }
    QRadioButton* VideoRadio(int i) const { return m_videos.value(i); }
    QRadioButton* ColourRadio(int i) const { return m_colours.value(i); }
    CCustomSpinBox* XBox(int i) const { return m_xBoxes.value(i); }
    CCustomSpinBox* YBox(int i) const { return m_yBoxes.value(i); }
    QPushButton* ColourButton(int i) const { return m_colourButtons.value(i); }
    // An index outside 0 to 9 gives an invalid QColor.
    QColor FrameColour(int i) const { return i >= 0 && i < 10 ? m_frameColours[i] : QColor(); }

private:
    void InitControl();
    void InitControlStyle();
    void SetControlRect();
    void SetConnection();
    void ShowFrameMode(int frame);
    void PickColour(int frame);
    int Targets(QVector<int>& list) const;

    // Sender whose record is displayed; edits go to all senders that Targets returns, not just to
    // this one.
    int m_nIndex = 0;
    SHwFrequencyFrameMulti m_record;
    // Colours as last styled on the buttons, with 8 bits per component, kept beside the 12-bit
    // values in the record.
    QColor m_frameColours[10];
    // True while SetControlStatus fills the boxes; their change handlers then return at once.
    bool m_bShowing = false;
    CCustomSwitchButton* m_pSwitch = nullptr;
    QLabel* m_pOnLabel = nullptr;
    CCustomSpinBox* m_pCount = nullptr;
    QLabel* m_pCountLabel = nullptr;
    CCustomImageButton* m_pReset = nullptr;
    QPushButton* m_pSave = nullptr;
    QLabel* m_pWarning = nullptr;
    QList<QLabel*> m_numbers;
    QList<QRadioButton*> m_videos;
    QList<QRadioButton*> m_colours;
    QList<QLabel*> m_xLabels;
    QList<QLabel*> m_yLabels;
    QList<CCustomSpinBox*> m_xBoxes;
    QList<CCustomSpinBox*> m_yBoxes;
    QList<QPushButton*> m_colourButtons;
};
