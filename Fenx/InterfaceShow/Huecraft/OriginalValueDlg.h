#pragma once
// The original-value dialog: luminance and chromaticity of a card's red,
// green and blue (the white derived) typed in, imported or exported as
// colour files, kept as one of four presets, and written to the selected
// receiving cards.
#include <QList>

#include "CustomDialog.h"
#include "HuecraftExport.h"
#include "Lxy.h"

class CChromaGamutInterpolation;
class CChromaticityDlgWnd;
class CCustomLabel;
class QCloseEvent;
class QDoubleSpinBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

class HUECRAFT_EXPORT COriginalValueDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit COriginalValueDlg(QWidget* parent);
    ~COriginalValueDlg() override;

    void GetOriginalLxy();
    void RefreshControl();
    void RefreshCIEWnd();
    void CheckEditValue(int index);

    const CLxy& Values() const { return m_lxy; }
    bool IsEditError(int i) const { return i >= 0 && i < 9 && m_bEditError[i]; }
    QDoubleSpinBox* GetSpinBox(int i) const { return m_listSpinBox.value(i); }
    QLineEdit* GetWhiteEdit(int i) const { return m_listWhiteEdit.value(i); }
    QMenu* GetMenu(int i) const;
    CChromaticityDlgWnd* GetChart() const { return m_pChromaWnd; }

public slots:
    void EditSlots(int index);
    void PushButtonSlots(int index);
    void ToolButtonSlots(int button, int entry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void SetControlConnect();
    void SetontrolMenu();
    // Whether the pair or value of box index passes the set's rules and,
    // for a chromaticity, lies inside the spectral locus.
    bool Accepts(int index, CLxy& trial) const;
    void Mark(int index, bool error);
    void ShowWhite();
    void SaveToCards(int entry);

    bool m_bRefreshing = false;
    bool m_bEditError[9] = {};
    CLxy m_lxy;
    CChromaGamutInterpolation* m_pCIEPolygon = nullptr;
    CLxy* m_pPreset[4] = {};
    CChromaticityDlgWnd* m_pChromaWnd = nullptr;
    QList<QDoubleSpinBox*> m_listSpinBox;
    QList<QLineEdit*> m_listWhiteEdit;
    QList<QPushButton*> m_listPushBtn;
    QList<QToolButton*> m_listToolBtn;
    QList<CCustomLabel*> m_listLabel;
    QMenu* m_pMenuSavePreset = nullptr;
    QMenu* m_pMenuLoadPreset = nullptr;
    QMenu* m_pMenuSave = nullptr;
};
