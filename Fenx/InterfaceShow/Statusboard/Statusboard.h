#pragma once
// The device-information page: the device sets found, the sender tree and
// the receiver list of the current set, detection and the IP list.
#include <QUuid>
#include <QWidget>

#include "IFenxLabel.h"
#include "StatusboardExport.h"

class CCustomComboBox;
class CCustomLabel;
class CReceiverListView;
class CSenderInfoTreeView;
class IQuarvelindLabel;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;
struct SHwDeviceSetInfo;

class STATUSBOARD_EXPORT CStatusboard : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    explicit CStatusboard(QWidget* parent);

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed) override;
    void InterShowWindow(bool show) override;
    void Load() {}
    void SetLanguage() {}
    bool IsVisible() const { return true; }

    // The user's requests, as the buttons and keys run them.
    void DetectRequest();
    void SendersOnlyRequest();
    void EditIPList();

    QToolButton* DetectButton() const { return m_pDetect; }
    CCustomLabel* Caption() const { return m_pCaption; }
    CCustomComboBox* DeviceSetBox() const { return m_pDeviceSetBox; }
    QMenu* DeviceSetMenu() const { return m_pDeviceSetMenu; }
    CSenderInfoTreeView* Tree() const { return m_pTree; }
    CReceiverListView* List() const { return m_pList; }
    QPushButton* IPListButton() const { return m_pIPList; }
    QAction* SendersOnlyAction() const { return m_pSendersOnly; }
    QUuid ShownDeviceSet() const { return m_shownSet; }

public slots:
    void DoDetectedSender();
    void DoDetectedReceiver(bool bResetCableStatus);
    void DoDeviceSetSelect(QUuid deviceSetID);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RebuildDeviceSetMenu();
    void UpdateCaption();
    void ShowDeviceSet(const QString& text);
    void ReportDuplicates(const unsigned* ips, int count);
    void ReportNothingFound();
    void ReportFailed(uint32_t result);
    void RefreshTitleAndStatus();
    void RepolishDetect();
    void ChooseSetToDetect();
    bool WallsMayMove(const QUuid& deviceSetID);
    static bool ProjectHoldsSenders();
    bool ProjectSetGone(SHwDeviceSetInfo& own) const;

    QToolButton* m_pDetect = nullptr;
    CCustomLabel* m_pCaption = nullptr;
    CCustomComboBox* m_pDeviceSetBox = nullptr;
    QMenu* m_pDeviceSetMenu = nullptr;
    CSenderInfoTreeView* m_pTree = nullptr;
    CReceiverListView* m_pList = nullptr;
    QPushButton* m_pIPList = nullptr;
    QAction* m_pSendersOnly = nullptr;
    QUuid m_shownSet;
};

// Entry of the page library, called by the host the first time the page is
// shown.
extern "C++" STATUSBOARD_EXPORT bool Statusboard_Init(IQuarvelindLabel* host, IFenxLabel** out);
