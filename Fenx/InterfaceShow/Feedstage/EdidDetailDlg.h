#pragma once
// Adds a signal format to the user's list or edits one of the user's: name,
// size, rate, depth, colour formats, standard and a custom timing, checked
// against the blanking and pixel-clock limits of the processor model. On
// confirm the record goes into the store, which writes "edid.cfg".
#include <QList>
#include <QString>

#include "CustomDialog.h"
#include "EdidData.h"
#include "FeedstageExport.h"

class CEdidConfig;
class CCustomComboBox;
class CCustomLabel;
class CCustomSpinBox;
class CCustomSpinBoxEx;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

class FEEDSTAGE_EXPORT CEdidDetailDlg : public CCustomDialog {
    Q_OBJECT
public:
    // Control ids of SlotAction.
    enum {
        kName = 0,
        kGenerate = 1,
        kWidth = 2,
        kHeight = 3,
        kRatePreset = 4,
        kRateCustom = 5,
        kRateValue = 6,
        kDepth = 7,
        kRGB = 8,
        kYCbCr444 = 9,
        kYCbCr422 = 10,
        kYCbCr420 = 11,
        kStandard = 12,
        kHFront = 13,
        kVFront = 14,
        kHSync = 15,
        kVSync = 16,
        kHPol = 17,
        kVPol = 18,
        kHBack = 19,
        kVBack = 20,
        kConfirm = 21,
        kCancel = 22,
    };

    // Adding starts from the default record and leaves `record` unread.
    CEdidDetailDlg(SEdidData& record, CEdidConfig* store, bool add, QWidget* parent = nullptr);
    ~CEdidDetailDlg() override;

    void GetSetEdidData(SEdidData& out);
    void SlotAction(int control, int item);
    static QString GetActTextByID(int rateIndex);
    QString GenerateNewName();
    void ReCaculateFreq();
    void SetControlStatus();

    QString WarningText() const { return m_strWarning; }
    QLineEdit* NameEdit() const { return m_pName; }
    CCustomSpinBoxEx* WidthBox() const { return m_pWidth; }
    CCustomSpinBoxEx* HeightBox() const { return m_pHeight; }
    CCustomSpinBox* RateBox() const { return m_pRateValue; }
    // Drop-downs: 0 preset rate, 1 custom rate, 2 depth, 3 standard, 4 and 5
    // the polarities.
    CCustomComboBox* Combo(int which) const;
    QMenu* Menu(int which) const;
    // Porch and sync boxes: 0 H front, 1 V front, 2 H sync, 3 V sync, 4 H
    // back, 5 V back.
    CCustomSpinBoxEx* TimingBox(int which) const;
    QCheckBox* FormatBox(int which) const;
    QLineEdit* HTotalField() const { return m_pHTotal; }
    QLineEdit* VTotalField() const { return m_pVTotal; }
    QLineEdit* ClockField() const { return m_pClock; }
    CCustomLabel* WarningLabel() const { return m_pWarning; }
    QPushButton* GenerateButton() const { return m_pGenerate; }
    QPushButton* ConfirmButton() const { return m_pConfirm; }
    QPushButton* CancelButton() const { return m_pCancel; }
    bool IsFormatOffered() const;

private:
    void InitControl();
    void InitControlConnect();
    void Confirm();
    int SenderModel() const;
    float PixelFreqLimit() const;
    QMenu* RateMenu(bool second);
    QMenu* ItemMenu(const QStringList& texts, const QList<int>& items);
    static void CheckMenu(QMenu* menu, const QString& text);
    static void SetBoxValue(CCustomSpinBoxEx* box, int value);
    static void SetFieldText(QLineEdit* field, const QString& text);

    SEdidData m_edidData;
    CEdidConfig* m_pEdidConfig;
    bool m_bAdd;
    int m_nSenderIndex = 0;
    QString m_strWarning;
    QString m_strLastName;
    bool m_bBusy = false;
    bool m_bFormatPlaced = false;
    QList<QWidget*> m_timingGroup;
    QList<QWidget*> m_formatGroup;

    QLineEdit* m_pName = nullptr;
    QPushButton* m_pGenerate = nullptr;
    CCustomSpinBoxEx* m_pWidth = nullptr;
    CCustomSpinBoxEx* m_pHeight = nullptr;
    CCustomComboBox* m_pRatePreset = nullptr;
    CCustomComboBox* m_pRateCustom = nullptr;
    CCustomSpinBox* m_pRateValue = nullptr;
    CCustomComboBox* m_pDepth = nullptr;
    QCheckBox* m_pFormats[4] = {};
    CCustomComboBox* m_pStandard = nullptr;
    CCustomSpinBoxEx* m_pTiming[6] = {};
    CCustomComboBox* m_pPol[2] = {};
    QLineEdit* m_pHTotal = nullptr;
    QLineEdit* m_pVTotal = nullptr;
    QLineEdit* m_pClock = nullptr;
    CCustomLabel* m_pWarning = nullptr;
    QPushButton* m_pConfirm = nullptr;
    QPushButton* m_pCancel = nullptr;
    QMenu* m_pMenus[6] = {};
};
