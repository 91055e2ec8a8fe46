/*
 * Declares a dialog whose state is one entry per possible scene number plus the chosen entry. It
 * is loaded once at construction; the accessors expose the controls and the selection.
 */
#pragma once
// Saves the present layers of a video processor as a preset scene: under a
// number the user picks, or one the processor assigns.
#include <QString>
#include <vector>

#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class FEEDSTAGE_EXPORT CSceneSaveDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSceneSaveDlg(QWidget* parent = nullptr);
    void SaveScene();
    void SelectEntry(int entry);

    QLineEdit* NameEdit() const { return m_pName; }
    QCheckBox* ColorBox() const { return m_pColor; }
    QLabel* Warning() const { return m_pWarning; }
    QPushButton* ConfirmButton() const { return m_pOk; }
    CCustomComboBox* NumberBox() const { return m_pNumber; }
    int Selected() const { return m_nSelected; }
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    bool EntryValid(int i) const {
        return i >= 0 && i < EntryCount() && m_entries[size_t(i)].valid;
    }

private:
    // One possible scene number; the default values mean that it is free.
    struct SEntry {
        int number = -1;
        bool valid = false;
        bool colorBright = false;
        QString name;
    };
    void LoadData();
    void InitControl();
    void SetControlStatus();
    void SetControlRect();
    bool WarningShown() const;

    // Taken once when the dialog opens, so a save goes to that sender even if the current one
    // changes.
    int m_nSender = -1;
    // True when the processor assigns the number; the number row is hidden then.
    bool m_bAuto = false;
    int m_nMax = 0;
    std::vector<SEntry> m_entries;
    // Index into m_entries, one less than the number shown to the user.
    int m_nSelected = 0;
    // Set in automatic mode only.
    bool m_bAllUsed = false;
    QLabel* m_pNumberLabel = nullptr;
    CCustomComboBox* m_pNumber = nullptr;
    QMenu* m_pMenu = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pName = nullptr;
    QCheckBox* m_pColor = nullptr;
    QLabel* m_pWarning = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
