#pragma once
// The simple adjustment dialog: one coefficient set for every selected
// receiving card, edited with sliders and entries per primary, shown on the
// cards while it changes by a task on the global thread pool, stored in the
// cards on request and put back when the dialog closes without storing.
#include <QFuture>
#include <QList>
#include <QMutex>
#include <functional>
#include <vector>

#include "CustomDialog.h"
#include "HuecraftExport.h"
#include "Lxy.h"
#include "SimpleAdjustmentCoef.h"

class CChromaticityDlgWnd;
class CCustomLabel;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

class HUECRAFT_EXPORT CSimpleAdjustmentDlg : public CCustomDialog {
    Q_OBJECT
public:
    CSimpleAdjustmentDlg(int colorSelect, QWidget* parent);
    ~CSimpleAdjustmentDlg() override;

    int GetColorSelect() const { return m_nColorSelect; }
    void SetColorSelect(int colour) { m_nColorSelect = colour; }

    void GetCoefValue();
    void UpdateCoefValue(int skip);
    // The column rule's bounds, set on the thirteen entries.
    void UpdateControlRange();
    void RefreshControl();
    void AddChromaGroupInfo();
    void RefreshCIEWnd();
    // Store (true) or send (false) to the selected cards, or every card of
    // the selected senders with all; true when every card took it.
    bool SaveData(bool store, bool all);
    static unsigned int RealSaveTargetThread(void* dialog);
    bool IsChanceRGB();
    bool GetAllSelTileOriCofe(std::vector<std::vector<float>>& out);
    void CancelData(bool readBack);
    // Stops the send task and waits for it; idempotent.
    void StopSending();

    // The set the dialog edits, as the task last could take it.
    void CurrentSet(float out[10]);
    QDoubleSpinBox* GetSpinBox(int i) const { return m_listSpinBox.value(i); }
    QSlider* GetSlider(int i) const { return m_listSlider.value(i); }
    QToolButton* GetToolButton(int i) const { return m_listToolButton.value(i); }
    QPushButton* GetPushButton(int i) const { return m_listPushButton.value(i); }
    CCustomLabel* GetFrame(int i) const { return m_listFrame.value(i); }
    CChromaticityDlgWnd* GetChart() const { return m_pChromaWnd; }

public slots:
    void SliderSlots(int nID);
    void EditSlots(int nID);
    void PushButtonSlots(int nID);
    void ToolButtonSlots(int nID, int subType = -1);
    void ChangeWndPosition(int batchIndex, int pointIndex, bool& bSuccessed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void SetControlConnect();
    void SetControlMenu();
    // The edited set goes to the task in one piece.
    void Publish();
    void AfterEdit(int skip);
    // What entry i shows of the set: a coefficient, a row's or the screen's
    // brightness.
    float EntryValue(int entry) const;
    // Visits the cards the dialog works on; the visitor answers false to end.
    void WalkCards(bool all, const std::function<bool(int sender, int port, int card)>& visit);

    bool m_bRunSave = false;
    bool m_bDataChanged = false;
    QMutex m_mutexSave;
    bool m_bRefreshing = false;
    bool m_bShowCIE = false;
    CLxy m_lxyOri;
    CLxy m_lxyDest;
    int m_nColorSelect = 0;
    float m_fSavedCoef[10] = {};
    // Written by the user-interface thread, read by the task, both under
    // m_mutexSave; m_rules holds the user interface's working copy.
    float m_fCurCoef[10] = {};
    CSimpleAdjustmentCoef m_rules;
    CChromaticityDlgWnd* m_pChromaWnd = nullptr;
    QList<CCustomLabel*> m_listFrame;
    QList<QDoubleSpinBox*> m_listSpinBox;
    QList<QSlider*> m_listSlider;
    QList<QPushButton*> m_listPushButton;
    QList<QToolButton*> m_listToolButton;
    QList<QLabel*> m_listLabel;
    QFuture<unsigned int> m_futureSave;
    bool m_bStopped = false;
};
