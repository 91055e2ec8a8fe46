#pragma once
// Editor of the gamma curves of one receiving-card parameter file: loads the
// file's 8-bit table and control points through the receiver logic, edits
// them in the curve window and writes them back in place or to a new file.
#include <array>
#include <cstdint>

#include "CustomDialog.h"
#include "GammaCurveWnd.h"
#include "LayoutExport.h"

class QAbstractButton;
class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class CCustomComboBox;
class CCustomSwitchButton;

class LAYOUT_EXPORT CGammaAdjDlg : public CCustomDialog {
    Q_OBJECT
public:
    static constexpr int kTableBytes = 2304;
    static constexpr int kEntries = 768;

    // One curve's stored control points; count 255 = not loaded.
    struct SCtrlRecord {
        uint8_t count = 255;
        float x[16] = {};
        float y[16] = {};
    };

    explicit CGammaAdjDlg(const QString& path, QWidget* parent = nullptr);

    bool GetGammaData();
    unsigned GetMaxGammaTableValue();
    int GetEditGammaBits();
    void UpdateGammaLineData();
    void UpdateGammaCtrlPtData();
    void GetGammaLineData();
    void GetGammaCtrlPtData();
    void UpdateCurCtrlPtData();
    void RefreshControl();
    void RefreshAddDelete();
    void RefreshEdit();
    void SetGammaData(bool saveAs);

    // Entry of the table image of a colour's level: 0 red, 1 green, 2 blue.
    static int EntryOf(int colour, int level);

    CGammaCurveWnd* CurveWnd() const { return m_pCurveWnd; }
    bool IsOneGamma() const { return m_bOneGamma; }
    const SCtrlRecord& Record(int i) const { return m_ctrl[i]; }
    const uint8_t* TableImage() const { return m_table.data(); }
    QPushButton* SaveButton() const { return m_pSaveBtn; }
    QDoubleSpinBox* XField() const { return m_pXEdit; }
    QDoubleSpinBox* YField() const { return m_pYEdit; }

public slots:
    void ActionSlots(int action, int item);
    void CurveOperatingSlots(int what);

private:
    void InitControl();
    void FieldChanged();
    void ResetCurve(int item);
    int CurveTable(int curve) const;

    QString m_strPath;
    std::array<uint8_t, kTableBytes> m_table{};
    std::array<int, kEntries> m_entries{};
    bool m_bOneGamma = true;
    bool m_bGrayShow = false;
    bool m_bFieldGuard = false;
    bool m_bRefreshing = false;
    int m_nMaxValue = 0;
    int m_lines[4][256] = {};
    SCtrlRecord m_ctrl[4];
    CGammaCurveWnd* m_pCurveWnd = nullptr;
    QToolButton* m_pAddBtn = nullptr;
    QToolButton* m_pDeleteBtn = nullptr;
    CCustomSwitchButton* m_pQuarterSwitch = nullptr;
    QRadioButton* m_pRgbRadio = nullptr;
    QRadioButton* m_pSeparateRadio = nullptr;
    QCheckBox* m_pColourCheck[3] = {};
    QCheckBox* m_pGrayCheck = nullptr;
    QDoubleSpinBox* m_pXEdit = nullptr;
    QDoubleSpinBox* m_pYEdit = nullptr;
    CCustomComboBox* m_pResetBtn = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
};
