#pragma once
// The hot keys of the soft-edge and calibration views: a copy of the stored
// table is edited, one mode can go back to its defaults, and OK stores it.
#include <QList>

#include "ConfigDefine.h"
#include "CustomDialog.h"

class CHotkeyEdit;
class QCheckBox;
class QPushButton;

class CHotkeyDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CHotkeyDlg(QWidget* parent = nullptr);

    CHotkeyEdit* GetKeyEdit(int entry) const { return m_pEdits[entry]; }
    QCheckBox* GetEnable(int entry) const { return m_pEnables[entry]; }
    QPushButton* GetDefault(ESettingMode mode) const {
        return mode == STM_CALI ? m_pCaliDefault : m_pSeamDefault;
    }
    const HotKeys* GetCopy() const { return m_keys; }
    // Resets one mode of the copy to its default keys.
    void ResetMode(ESettingMode mode);
    // Stores the copy; false when a key is given twice within one mode.
    bool Apply();

private:
    void ShowKeys();

    HotKeys m_keys[HOTKEY_COUNT];
    CHotkeyEdit* m_pEdits[HOTKEY_COUNT] = {};
    QCheckBox* m_pEnables[HOTKEY_COUNT] = {};
    QPushButton* m_pSeamDefault = nullptr;
    QPushButton* m_pCaliDefault = nullptr;
};
