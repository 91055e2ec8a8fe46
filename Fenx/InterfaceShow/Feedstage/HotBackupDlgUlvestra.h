/*
 * Holds the dialog's controls, the current choices and the lookup from an input position to its
 * menu entry. InitControl fills the menus, maps and stored lists, SetStatus turns the lists into
 * current choices, and Write sends those choices. The widgets are children of the dialog, which
 * deletes them.
 */
#pragma once
// The single backup pair of the processors that keep one: a main and a
// backup input chosen among the usable inputs; the enable is written at
// each click, the pair at "确定".
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "SenderParam.h"

class CCustomComboBox;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

class FEEDSTAGE_EXPORT CHotBackupDlgUlvestra : public CCustomDialog {
    Q_OBJECT
public:
    explicit CHotBackupDlgUlvestra(QWidget* parent = nullptr);

    void InitControl();
    void SetControlRect();
    void SetStatus();
    void SetConnection();

    QCheckBox* EnableBox() const { return m_pEnable; }
    CCustomComboBox* MainBox() const { return m_pMainBox; }
    CCustomComboBox* BackupBox() const { return m_pBackupBox; }
    QMenu* MainMenu() const { return m_pMainMenu; }
    QMenu* BackupMenu() const { return m_pBackupMenu; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    // Orders positions by all five fields, so two of them are the same map key only when slot,
    // board and source all match.
    struct SLess {
        bool operator()(const SSignalPosInfo& a, const SSignalPosInfo& b) const {
            return std::tie(a.slotNum, a.boardType, a.boardIndex, a.sourceType, a.sourceIndex) <
                   std::tie(b.slotNum, b.boardType, b.boardIndex, b.sourceType, b.sourceIndex);
        }
    };
    void OnMainChosen(QAction* chosen);
    void HideBackupOf(int n);
    QAction* Entry(QMenu* menu, int data) const;
    void Write();

    QCheckBox* m_pEnable = nullptr;
    QLabel* m_pMainLabel = nullptr;
    QLabel* m_pBackupLabel = nullptr;
    CCustomComboBox* m_pMainBox = nullptr;
    CCustomComboBox* m_pBackupBox = nullptr;
    QMenu* m_pMainMenu = nullptr;
    QMenu* m_pBackupMenu = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    std::map<SSignalPosInfo, QAction*, SLess> m_mainMap;
    std::map<SSignalPosInfo, QAction*, SLess> m_backupMap;
    // The stored pair, read in InitControl. SetStatus uses the position of the first element, and
    // an empty main list counts as no stored pair.
    std::vector<std::pair<int, SSignalPosInfo>> m_mainList;
    std::vector<std::pair<int, SSignalPosInfo>> m_backupList;
    // Borrowed from the menus, never deleted here. After InitControl the main one is null only
    // when there are no inputs.
    QAction* m_pMainCurrent = nullptr;
    QAction* m_pBackupCurrent = nullptr;
    // Text of the last main choice handled, by which OnMainChosen recognises a repeat.
    QString m_mainText;
    // Number of usable inputs, and also the data of the "--" entry.
    int m_nCount = 0;
};
