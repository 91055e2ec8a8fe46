#pragma once
// The program's settings: the read-only lock of each page, the optional
// pages and features the installation supports, the detection strategy and
// the interface language, and the way to the hot keys. Nothing is stored
// before OK.
#include <QList>

#include "CustomDialog.h"
#include "InterfaceEnumDefine.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class CSettingDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSettingDlg(QWidget* parent = nullptr);

    // While monitoring runs, the user's own locks (monitoring locks every
    // page and puts these back when it stops), with a note saying so.
    QCheckBox* GetLock(EInterfaceDlg page) const { return m_pLocks[page]; }
    QLabel* GetMonitoringLocksNote() const { return m_pMonitoringLocks; }
    // The optional pages offered, in the order of their switches below.
    const QList<QCheckBox*>& GetPageSwitches() const { return m_switches; }
    // The optional features offered, in the order of their switches below.
    const QList<QCheckBox*>& GetFeatureSwitches() const { return m_features; }
    QComboBox* GetStrategy() const { return m_pStrategy; }
    // Edits the addresses the specified-address strategy looks at; enabled
    // while that strategy is chosen. The list is saved and handed to the
    // detection as soon as its dialog closes changed.
    QPushButton* GetIPList() const { return m_pIPList; }
    QComboBox* GetLanguage() const { return m_pLanguage; }
    QPushButton* GetOk() const { return m_pOk; }
    // Opens the hot-key dialog, which stores its keys on its own OK.
    QPushButton* GetHotkeys() const { return m_pHotkeys; }
    // Stores what the dialog shows; true when the language changed. A
    // settings file the user made read-only is told (once).
    bool Apply();
    // Tells the user, once, that a settings file made read-only refused the
    // settings just stored.
    static void TellReadOnlyRefusal(QWidget* parent);

    // The optional pages: soft edge (advanced, normal), colour adjustment, monitoring.
    enum EPageSwitch { psAdvancedBlendline, psNormalBlendline, psColorBright, psMonitor };
    // The optional features: reading and saving cabinet base parameters,
    // network senders, demo mode.
    enum EFeatureSwitch { fsBaseParamRead, fsBaseParamSave, fsNetworkSender, fsDemo };

private:
    bool Store();
    void EditIPList();

    QCheckBox* m_pLocks[enProjectSelectDlg] = {};
    QLabel* m_pMonitoringLocks = nullptr;
    QList<QCheckBox*> m_switches;
    QList<EPageSwitch> m_switchKinds;
    QList<QCheckBox*> m_features;
    QList<EFeatureSwitch> m_featureKinds;
    QComboBox* m_pStrategy = nullptr;
    QPushButton* m_pIPList = nullptr;
    QComboBox* m_pLanguage = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pHotkeys = nullptr;
};
