#pragma once
// The board and signal menus of the colour grading pages: which input
// sub-board of a Z sender, or which input of a video processor, the page
// grades. The choice lives in the sender's project record; every handler
// finds that sender again by its id, so a menu left from a sender that has
// since left the project changes nothing.
#include <QMetaType>
#include <QObject>
#include <QUuid>
#include <functional>
#include <vector>

#include "ControlExport.h"
#include "SenderParam.h"

Q_DECLARE_METATYPE(SSignalPosInfo)

class CCustomComboBox;
class CSender;
class QAction;
class QMenu;
class QWidget;

class CONTROL_EXPORT CGradingTargetMenu : public QObject {
    Q_OBJECT
public:
    enum EPage { enColorCubePage, enColorCurvePage, en3DLUTPage };

    CGradingTargetMenu(EPage page, CCustomComboBox* board, CCustomComboBox* source, QWidget* owner);

    // The page's sender: the first selected online sender, 0 when none.
    void RefreshSenderIndex();
    int SenderIndex() const { return m_nSenderIndex; }
    void SetSenderIndex(int index) { m_nSenderIndex = index; }
    CSender* Sender() const;
    // The stored target of the page's sender: the sub-board (for a video
    // processor its slot) and the input, zeros where there is none.
    void SelectedTarget(int& slot, int& source, int& type) const;

    void UpdateBoarderMenu();
    void UpdateSourceMenu();
    QString GetSubBoardName(int boardType, int index) const;
    // Stores the first listed board (and input) when the stored one is not
    // of a listed type.
    void CheckStoredTarget();

    static bool IsListedProcessorBoard(int boardType);
    static bool IsListedZBoard(int type) { return type >= 112 && type <= 123; }

    // The page's status refresh, run by every handler that stores.
    std::function<void()> statusRefresh;
    // Run after a video-processor board choice has refreshed the page.
    std::function<void()> afterProcessorBoard;

    QMenu* BoardMenu() const { return m_pBoardMenu; }
    QMenu* SourceMenu() const { return m_pSourceMenu; }

private:
    static CSender* FindSender(const QUuid& id);
    void OnZBoard(const QUuid& id, QAction* action);
    void OnProcessorBoard(const QUuid& id, const std::vector<SSignalPosInfo>& inputs,
                          QAction* action);
    void OnSource(const QUuid& id, QAction* action);
    void Refresh();
    void Replace(QMenu*& slot, QMenu* menu);

    EPage m_page;
    CCustomComboBox* m_pBoardCombo;
    CCustomComboBox* m_pSourceCombo;
    QWidget* m_pOwner;
    int m_nSenderIndex = 0;
    QMenu* m_pBoardMenu = nullptr;
    QMenu* m_pSourceMenu = nullptr;
};
