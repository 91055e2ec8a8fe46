/*
 * Declares a page widget that owns its state as plain members and hands its child controls out
 * through read-only accessors. The control pointers start null and the lists empty, and the list
 * accessors use QList::value, so a caller gets null until a control has been created or when the
 * index is out of range. The right-eye choices sit in a fixed array of eight entries instead,
 * which RightEye reads without a range check. RefreshWindow overrides the base class, so a
 * container can refresh the page through a CBaseWidget pointer.
 */
#pragma once
// The stereo 3D page of one sender: the switch, the eye order, the signal
// delay in 8 ns ticks, where the right-eye picture lies in the signal, and
// the right-eye input of each picture. Every change is sent at once.
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"
#include "HwVideoMark.h"
#include "SenderParam.h"

// These types appear in the class only as pointers, so a declaration is enough. sVideoMark is
// stored by value and needs its full definition, which must come from the includes.
class CCustomComboBox;
class CSender;
class CCustomLabel;
class CCustomSpinBox;
class QAction;
class QButtonGroup;
class QFrame;
class QRadioButton;
class QSlider;

class CONTROL_EXPORT C3DWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit C3DWidget(QWidget* parent);

    void RefreshWindow() override;
    void SetControlStatus();
    void UpdateScreenControl();
    QString GetErrorText();
    void SetCtlEnabled(bool enable, bool withSwitch);
    void SetSignalCtlInvisible();
    void Deal3DEnable();
    void Deal3DSave();

    void InitNum4KSignal();
    void UpdateNum4KiSignal();
    bool IsHas4KSignal(int picture, int = 0);
    void SetBtnMenu(CCustomComboBox* box, int picture);
    void RefBtnMenu(CCustomComboBox* box, int picture, bool fromProject);
    bool IsNeedChangRightEyeInput(int picture);
    void DealRightEyeCombox(int picture, QAction* entry);

    int PictureCount() const { return m_nPictures; }
    int Sum4K() const { return m_nSum4K; }
    bool HasError() const { return m_bError; }
    // k must lie between 0 and 7, the bounds of m_right. The reference points into the widget
    // itself, so it ends with the widget and shows later changes to the entry.
    const sVideoMark& RightEye(int k) const { return m_right[k]; }
    CCustomLabel* Warning() const { return m_pWarning; }
    CCustomLabel* PictureLabel(int k) const { return m_pictures.value(k); }
    CCustomComboBox* LeftBox(int k) const { return m_leftBoxes.value(k); }
    CCustomComboBox* RightBox(int k) const { return m_rightBoxes.value(k); }
    QRadioButton* LeftFirst() const { return m_pLeftFirst; }
    QRadioButton* RightFirst() const { return m_pRightFirst; }
    QRadioButton* Placement(int k) const { return m_placements.value(k); }
    CCustomSpinBox* XBox() const { return m_pX; }
    CCustomSpinBox* YBox() const { return m_pY; }
    QSlider* DelaySlider(int k) const { return m_sliders.value(k); }
    CCustomSpinBox* DelayBox(int k) const { return m_delayBoxes.value(k); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void InitValue();
    void InitStyle();
    void SetControlRect();
    void SetConnection();
    bool Is4K(const sVideoMark& input);
    bool Is4K(int slot, int index, int type);
    QList<SSignalPosInfo> Candidates(int picture);
    // valid and v are passed so that the method can write to them: a caller should expect its own
    // buffer and counter to change, besides getting the list.
    QList<int> UsedTypes(int picture, unsigned char* valid, int& v);
    void ReadNewLayers();
    CSender* ProjectSender() const;

    int m_nIndex = 0;
    int m_nPictures = 0;
    int m_nLeft4K = 0;
    int m_nRight4K = 0;
    int m_nSum4K = 0;
    // The empty braces set all four flags to false.
    bool m_newLayer[4] = {};
    bool m_bError = false;
    sVideoMark m_right[8];

    CCustomLabel* m_pLeftHeader = nullptr;
    CCustomLabel* m_pRightHeader = nullptr;
    CCustomLabel* m_pXLabel = nullptr;
    CCustomLabel* m_pYLabel = nullptr;
    CCustomSpinBox* m_pX = nullptr;
    CCustomSpinBox* m_pY = nullptr;
    CCustomLabel* m_pWarning = nullptr;
    QList<CCustomLabel*> m_pictures;
    QList<CCustomComboBox*> m_leftBoxes;
    QList<CCustomComboBox*> m_rightBoxes;
    QFrame* m_pLine = nullptr;
    QRadioButton* m_pLeftFirst = nullptr;
    QRadioButton* m_pRightFirst = nullptr;
    QButtonGroup* m_pOrder = nullptr;
    QList<QRadioButton*> m_placements;
    QButtonGroup* m_pPlacement = nullptr;
    CCustomLabel* m_pDelayLabel = nullptr;
    QList<QSlider*> m_sliders;
    QList<CCustomSpinBox*> m_delayBoxes;
};
