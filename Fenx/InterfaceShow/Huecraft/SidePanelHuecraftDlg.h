#pragma once
// Right panel of the colour-adjustment page: the read-back of the screen
// information, the test colours, the adjustment switch, the original values
// with their presets, the adjustment dialogs and the reset. Its controls
// follow the selection and the cached card records on every refresh.
#include <QList>
#include <QWidget>
#include <functional>

#include "HuecraftExport.h"
#include "ReceiverLogicDefine.h"

class CCustomLabel;
class CCustomScrollArea;
class CCustomSwitchButton;
class CLxy;
class CSender;
class CTile;
class CTileSet;
class QGridLayout;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

class HUECRAFT_EXPORT CSidePanelHuecraftDlg : public QWidget, public IAskRet {
    Q_OBJECT
public:
    explicit CSidePanelHuecraftDlg(QWidget* parent);

    void RefreshWindow();
    void UpdateSelectProcessors();
    void UpdateTestMode();
    void UpdateEnableAdjustmen();
    void UpdateOriginal();

    // Reads the cards behind the selected senders and their cached records.
    void DoGetScreenInfo();
    // 0 agree, 1 connections differ, 2 counts differ, 3 faulty loop backup
    // (its ports appended to text).
    int CompareTileData(QString& text);
    int AskForLockPort() override;

    bool ZeroInitCofe();
    void SendEnableAdj(bool on);
    static bool IsAllZero(const float* values);
    bool SetPresetOriginalValue(CLxy* preset);
    bool ResetCoef(bool all);
    // The switch pressed: the opposite state goes to the selected cards.
    void ToggleSwitch();

    // The scale fitting of the first successful read-back happens once per
    // process; a test starts afresh with this.
    static void ForgetFirstReadBack();

    int GetTestColor() const { return m_nTestColor; }
    bool IsRefreshing() const { return m_bRefreshing; }
    CCustomLabel* GetFrame(int i) const { return m_listFrame.value(i); }
    QPushButton* GetPushButton(int i) const { return m_listPushButton.value(i); }
    QToolButton* GetTestButton(int i) const { return m_listTestButton.value(i); }
    QRadioButton* GetRadioButton(int i) const { return m_listRadioButton.value(i); }
    CCustomSwitchButton* GetSwitch() const { return m_pEnableSwitch; }
    QToolButton* GetOriginalButton() const { return m_pOriginalButton; }
    QToolButton* GetResetButton() const { return m_pResetButton; }
    QMenu* GetPresetMenu() const { return m_pPresetMenu; }
    QGridLayout* GetTestLayout() const { return m_pTestLayout; }

public slots:
    void PushButtonSlots(int index);
    void ToolButtonSlots(int index);
    void RadioButtonSlots(int index);
    void OtherSlots(int kind, int value = -1);
    void GotInfoSlots();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click on the disabled switch says what to do first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitControl();
    void SetConnect();
    bool SelectedOnline() const;
    bool CabinetsForSelection() const;
    // Visits the cards of a tile that count as selected (every card with
    // all) and support the adjustment; the visitor answers false to stop.
    static bool VisitTileCards(int sender, const CTile* tile, bool all,
                               const std::function<bool(int port, int card)>& visit);
    static void SetNeutral(int sender, int port, int card);
    bool NeutralCards(bool all, bool onlyZero, bool lackingSenderFails);
    QString WhySwitchIsOff() const;
    static bool Ready();
    static bool Known();

    bool m_bRefreshing = false;
    QList<int> m_listSelSender;
    bool m_bTileSelected = false;
    bool m_bAdjOn = false;
    bool m_bAdjOff = false;
    bool m_bAdjUnsupported = false;
    bool m_bOneBatch = false;
    int m_nTestColor = 0;
    CCustomScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContentWidget = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QList<CCustomLabel*> m_listFrame;
    QList<QPushButton*> m_listPushButton;
    QList<QToolButton*> m_listTestButton;
    QList<QRadioButton*> m_listRadioButton;
    CCustomSwitchButton* m_pEnableSwitch = nullptr;
    QToolButton* m_pOriginalButton = nullptr;
    QToolButton* m_pResetButton = nullptr;
    QGridLayout* m_pTestLayout = nullptr;
    QMenu* m_pPresetMenu = nullptr;
};
