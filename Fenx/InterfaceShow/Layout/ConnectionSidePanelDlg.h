#pragma once
// Side panel of the single-sender layout: reading back and saving the
// connections of the current sender, its automatic numbering, the OSD and
// real-time switches, the selection's place and size, and the port loads.
#include <QList>
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"
#include "ReceiverLogicDefine.h"

class CCustomLoadpercent;
class CCustomScrollArea;
class CCustomSpinBox;
class CCustomSwitchButton;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

class LAYOUT_EXPORT CConnectionSidePanelDlg : public QWidget, public IAskRet {
    Q_OBJECT
public:
    explicit CConnectionSidePanelDlg(QWidget* parent);
    ~CConnectionSidePanelDlg() override;
    void RefreshWindow(bool partial);
    // Every control's action by its type code; nothing while refreshing.
    void ActionSlots(int type, int param = 0);

    void UpdatePercent();
    // The current sender's port control areas in their dialog.
    void SetPortControlArea();
    void RefreshConnection();
    void RefreshConnectionBackup();
    void ShowNoSender();
    void UpdateSelTileRowColCnt(bool fromEdit, int rows, int columns);
    // The histogram's layout and shown ports for a sender's port count.
    static void PercentLayout(int ports, int& layout, int& shown);

    // Reading back and saving (mode 1 the current sender, 2 all senders).
    void ReadBackRcvConnection(int senderIndex, int portIndex);
    void SaveConnection(int mode);
    bool SaveRotateConnection(int mode);
    bool IsConnectionRight(int mode, int& senderIndex, int& portIndex);
    bool IsScreenConnectionRight(int& senderIndex, int& portIndex);
    bool IsSenderConnectionRight(int senderIndex, int& portIndex);
    bool IsPortConnectionRight(int senderIndex, int portIndex);
    bool IsOutLimit(int mode, int& senderIndex, int& portIndex);
    // The ports whose detected cards differ from the project, empty when
    // none do; the cards a save left with another connection.
    QString DetectMismatchText();
    // The cards, each with its sender, headed by the senders that stopped
    // answering (silent); ask ends it with the question to save again.
    QString UnsavedCardsText(const QList<int>& silent, bool ask);
    // The senders of the cards the last save left that no longer answer,
    // each asked once more so that the online count follows.
    QList<int> SilentUnsavedSenders();
    // After a save that left cards differing (r), the question to save the
    // target (mode's sender, -1 all) again, as often as the user says yes;
    // told is whether the last save showed a message of its own, or the
    // user answered no to saving again.
    uint32_t SaveUnsavedAgain(uint32_t r, int target, bool& told);
    // The save's end (r), said by the panel unless the card logic told it.
    void TellSaveResult(uint32_t r, bool told);
    // The offline sender a save of mode would reach, -1 when none.
    int OfflineSaveTarget(int mode) const;
    int AskForLockPort() override;

    // The selection edits of the spin boxes.
    void OnEnChangeEditSelectedRowCol();
    void OnEnChangeEditSelectedXY();
    void OnEnChangeEditTileWidthHeight();
    void OnEnChangeEidtRotateCenterXY();
    void OnEnChangeEidtAngle();

    QToolButton* ReadBackButton() const { return m_pReadBack; }
    QToolButton* SaveButton() const { return m_pSave; }
    QToolButton* TopologyButton(int i) const { return m_topology.value(i); }
    CCustomSwitchButton* OsdSwitch() const { return m_pOsd; }
    CCustomSwitchButton* RealTimeSwitch() const { return m_pRealTime; }
    CCustomSwitchButton* FromSenderSwitch() const { return m_pFromSender; }
    QToolButton* PortLoadButton() const { return m_pSettings; }
    CCustomSpinBox* ColumnsBox() const { return m_pColumns; }
    CCustomSpinBox* RowsBox() const { return m_pRows; }
    CCustomSpinBox* XBox() const { return m_pX; }
    CCustomSpinBox* YBox() const { return m_pY; }
    CCustomSpinBox* AngleBox() const { return m_pAngle; }
    CCustomSpinBox* TileWidthBox() const { return m_pTileWidth; }
    CCustomSpinBox* TileHeightBox() const { return m_pTileHeight; }
    QLineEdit* CountField() const { return m_pCount; }
    QLabel* CountLabel() const { return m_pCountLabel; }
    QLabel* ColumnsLabel() const { return m_pColumnsLabel; }
    QLabel* RowsLabel() const { return m_pRowsLabel; }
    QLineEdit* WidthField() const { return m_pWidth; }
    QLineEdit* HeightField() const { return m_pHeight; }
    CCustomLoadpercent* LoadView() const { return m_pLoad; }
    QWidget* Content() const { return m_pContent; }
    QPushButton* CancelBackupButton() const { return m_pCancelBackup; }
    QPushButton* SaveBackupButton() const { return m_pSaveBackup; }
    QLabel* SourceTitle() const { return m_pSourceTitle; }
    QLineEdit* SourceField() const { return m_pSourceField; }
    // How often an edit handler acted (not counting refused calls while
    // the panel refreshed itself).
    int EditCount() const { return m_editCount; }

    SPaneRefresh m_refresh;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    // Row 0 of the selection frame: the count (true) or the columns and rows.
    void ShowSelectionCount(bool count);
    QFrame* NewFrame(const QString& title, int height);
    CCustomSpinBox* NewSpin(double min, double max, int decimals = 0);
    void Inform(const QString& text);
    void AutoConnection(int pattern);
    void OnEdit();

    bool m_bBusy = false;
    bool m_bMovingXY = false;
    bool m_bSizing = false;
    int m_editCount = 0;
    CCustomScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    QToolButton* m_pReadBack = nullptr;
    QAction* m_pReadBackAll = nullptr;
    QList<QToolButton*> m_topology;
    QFrame* m_pTopologyFrame = nullptr;
    CCustomSwitchButton* m_pOsd = nullptr;
    CCustomSwitchButton* m_pRealTime = nullptr;
    QLabel* m_pCountLabel = nullptr;
    QLineEdit* m_pCount = nullptr;
    QLabel* m_pColumnsLabel = nullptr;
    QLabel* m_pRowsLabel = nullptr;
    CCustomSpinBox* m_pColumns = nullptr;
    CCustomSpinBox* m_pRows = nullptr;
    CCustomSpinBox* m_pX = nullptr;
    CCustomSpinBox* m_pY = nullptr;
    QLineEdit* m_pWidth = nullptr;
    QLineEdit* m_pHeight = nullptr;
    CCustomSpinBox* m_pTileWidth = nullptr;
    CCustomSpinBox* m_pTileHeight = nullptr;
    QFrame* m_pRotateFrame = nullptr;
    CCustomSpinBox* m_pCentreX = nullptr;
    CCustomSpinBox* m_pCentreY = nullptr;
    CCustomSpinBox* m_pAngle = nullptr;
    QFrame* m_pConnectionFrame = nullptr;
    CCustomSwitchButton* m_pFromSender = nullptr;
    QLabel* m_pFromSenderLabel = nullptr;
    QToolButton* m_pSave = nullptr;
    QAction* m_pSaveAll = nullptr;
    QToolButton* m_pSettings = nullptr;
    CCustomLoadpercent* m_pLoad = nullptr;
    // Items 1 to 8 of a normal port and the backup section that replaces them.
    QList<QWidget*> m_normalItems;
    QList<QWidget*> m_backupItems;
    bool m_bBackupSaveAll = false;
    QPushButton* m_pCancelBackup = nullptr;
    QFrame* m_pSourceFrame = nullptr;
    QLabel* m_pSourceTitle = nullptr;
    QLabel* m_pSourceLabel = nullptr;
    QLineEdit* m_pSourceField = nullptr;
    QPushButton* m_pSaveBackup = nullptr;
};
