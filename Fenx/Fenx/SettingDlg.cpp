/*
 * Shows the program settings for editing and writes them back on request. The constructor copies
 * the current values from the configuration, or the page locks from the monitor data while
 * monitoring runs, into the controls; changes there stay in the controls until Apply calls Store.
 * The list of IP addresses is the exception: EditIPList saves it as soon as its own dialog has
 * closed, so cancelling this dialog does not take it back. The boxes for pages and features exist
 * just for what is supported, and each list of boxes has a parallel list of kinds that tells Store
 * which setting a box stands for.
 */
#include "SettingDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomMessageBox.h"
#include "HotkeyDlg.h"
#include "FenxData.h"
#include "IPListSetDlg.h"
#include "Monitor/MonitorData.h"
#include "ISenderLogic.h"
#include "ManagerLedSetting.h"
#include "ShellGlobal.h"
#include "StatusboardGlobal.h"
#include "StyleSheetDefine.h"

using namespace fenx;

namespace {
// The page names of the menu row.
const char* const kPages[enProjectSelectDlg] = {
    QT_TRANSLATE_NOOP("QMenuArea", "设备信息"), QT_TRANSLATE_NOOP("QMenuArea", "视频源"),
    QT_TRANSLATE_NOOP("QMenuArea", "主控控制"), QT_TRANSLATE_NOOP("QMenuArea", "布局设计"),
    QT_TRANSLATE_NOOP("QMenuArea", "逐点校正"), QT_TRANSLATE_NOOP("QMenuArea", "软件融合"),
    QT_TRANSLATE_NOOP("QMenuArea", "色彩调节"), QT_TRANSLATE_NOOP("QMenuArea", "监控"),
};
}  // namespace

// Also works without a configuration: no page or feature then counts as supported, and both combo
// boxes stay on their first entry.
CSettingDlg::CSettingDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("设置"));
    const QString check = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    // While monitoring runs it locks every page: the boxes show and change
    // the user's own locks, which monitoring puts back when it stops.
    CMonitorData* monitor = GetMonitorData();
    const bool monitoring = monitor && monitor->IsMonitoring();
    auto* locks = new CCustomGroupBox(tr("页面锁定"), this);
    auto* lockGrid = new QGridLayout(locks->GetMainView());
    for (int p = 0; p < enProjectSelectDlg; ++p) {
        m_pLocks[p] = new QCheckBox(QCoreApplication::translate("QMenuArea", kPages[p]), locks);
        m_pLocks[p]->setStyleSheet(check);
        if (monitoring)
            m_pLocks[p]->setChecked(monitor->GetInterfaceReadOnly(p));
        else if (g_pConfigData)
            m_pLocks[p]->setChecked(g_pConfigData->IsInterfaceLocked(EInterfaceDlg(p)));
        // Four boxes to a row: page 5 goes to row 1, column 1.
        lockGrid->addWidget(m_pLocks[p], p / 4, p % 4);
    }
    column->addWidget(locks);
    if (monitoring) {
        m_pMonitoringLocks =
            new QLabel(tr("监控运行时锁定所有页面，这里的锁定在监控停止后生效。"), this);
        m_pMonitoringLocks->setStyleSheet(label);
        column->addWidget(m_pMonitoringLocks);
    }

    // Only what the installation supports can be switched.
    auto* pages = new CCustomGroupBox(tr("页面显示"), this);
    auto* pageRow = new QHBoxLayout(pages->GetMainView());
    // One row of the table below: supported decides whether there is a box at all, shown whether
    // it starts ticked.
    struct SSwitch {
        EPageSwitch kind;
        const char* name;
        bool supported;
        bool shown;
    };
    CConfigData* c = g_pConfigData;
    const SSwitch all[] = {
        {psAdvancedBlendline, QT_TR_NOOP("高级软件融合"), c && c->IsSupportAdvancedBlendline(),
         c && c->IsShowAdvancedBlendline()},
        {psNormalBlendline, QT_TR_NOOP("软件融合"), c && c->IsSupportNormalBlendline(),
         c && c->IsShowNormalBlendline()},
        {psColorBright, QT_TR_NOOP("色彩调节"), c && c->IsSupportColorBright(),
         c && c->IsShowColorBright()},
        {psMonitor, QT_TR_NOOP("监控"), c && c->IsSupportMonitor(), c && c->IsShowMonitor()},
    };
    for (const SSwitch& s : all) {
        if (!s.supported) continue;
        auto* box = new QCheckBox(tr(s.name), pages);
        box->setStyleSheet(check);
        box->setChecked(s.shown);
        pageRow->addWidget(box);
        // Both lists grow together, so a box and its kind share an index even when unsupported
        // entries were skipped; Store depends on that.
        m_switches << box;
        m_switchKinds << s.kind;
    }
    if (m_switches.isEmpty()) {
        auto* none = new QLabel(tr("没有可选的页面。"), pages);
        none->setStyleSheet(label);
        pageRow->addWidget(none);
    }
    pageRow->addStretch();
    column->addWidget(pages);

    // The features the installation supports, each with its enable switch.
    struct SFeature {
        EFeatureSwitch kind;
        const char* name;
        bool supported;
        bool enabled;
    };
    const SFeature features[] = {
        {fsBaseParamRead, QT_TR_NOOP("回读箱体参数"), c && c->IsSupportBaseParamRead(),
         c && c->IsEnableBaseParamRead()},
        {fsBaseParamSave, QT_TR_NOOP("保存箱体参数"), c && c->IsSupportBaseParamSave(),
         c && c->IsEnableBaseParamSave()},
        {fsNetworkSender, QT_TR_NOOP("网络主控"), c && c->IsSupportNetwortSender(),
         c && c->IsEnableNetworkSender()},
        {fsDemo, QT_TR_NOOP("演示模式"), c && c->IsSupportDemo(), c && c->IsEnableDemo()},
    };
    auto* featureBox = new CCustomGroupBox(tr("功能"), this);
    auto* featureGrid = new QGridLayout(featureBox->GetMainView());
    for (const SFeature& f : features) {
        if (!f.supported) continue;
        auto* box = new QCheckBox(tr(f.name), featureBox);
        box->setStyleSheet(check);
        box->setChecked(f.enabled);
        // The place comes from the number of boxes added so far, not from the table, so skipped
        // features leave no gap. The third box finds size 2 and goes to row 1, column 0. It has to
        // be computed before the box is appended.
        featureGrid->addWidget(box, m_features.size() / 2, m_features.size() % 2);
        m_features << box;
        m_featureKinds << f.kind;
    }
    // The empty third column takes the spare width and keeps the boxes together on the left.
    featureGrid->setColumnStretch(2, 1);
    // Nothing supported: the group is left out.
    featureBox->setVisible(!m_features.isEmpty());
    column->addWidget(featureBox);

    auto* grid = new QGridLayout;
    auto* strategyLabel = new QLabel(tr("探测策略"), this);
    auto* languageLabel = new QLabel(tr("界面语言"), this);
    strategyLabel->setStyleSheet(label);
    languageLabel->setStyleSheet(label);
    m_pStrategy = new QComboBox(this);
    // The strategy travels as item data, so entries can be reordered or renamed without changing
    // what is stored.
    m_pStrategy->addItem(tr("优先USB"), int(enDsUSBFirst));
    m_pStrategy->addItem(tr("USB和网络"), int(enDsUSBandNet));
    m_pStrategy->addItem(tr("指定IP地址"), int(enDsSpecifyIPAddr));
    if (c)
        m_pStrategy->setCurrentIndex(qMax(0, m_pStrategy->findData(int(c->GetDetectStrategy()))));
    m_pLanguage = new QComboBox(this);
    // Both names are left untranslated, so that users can find their own language whatever the
    // current one is.
    m_pLanguage->addItem("中文", int(enLanguageChinese));
    m_pLanguage->addItem("English", int(enLanguageEnglish));
    if (c) m_pLanguage->setCurrentIndex(qMax(0, m_pLanguage->findData(int(c->GetLanguageType()))));
    m_pIPList = new QPushButton(tr("IP列表..."), this);
    m_pIPList->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pIPList->setFixedHeight(24);
    // The address list can be edited only while the strategy that uses it is selected.
    auto specified = [this] {
        m_pIPList->setEnabled(m_pStrategy->currentData().toInt() == int(enDsSpecifyIPAddr));
    };
    // Called once by hand, because the stored strategy was selected before the signal is
    // connected.
    specified();
    connect(m_pStrategy, QOverload<int>::of(&QComboBox::currentIndexChanged), this, specified);
    connect(m_pIPList, &QPushButton::clicked, this, &CSettingDlg::EditIPList);
    grid->addWidget(strategyLabel, 0, 0);
    grid->addWidget(m_pStrategy, 0, 1);
    grid->addWidget(m_pIPList, 0, 2);
    grid->addWidget(languageLabel, 1, 0);
    grid->addWidget(m_pLanguage, 1, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    const QString push = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pHotkeys = new QPushButton(tr("热键..."), this);
    m_pHotkeys->setStyleSheet(push);
    m_pHotkeys->setFixedHeight(30);
    buttons->addWidget(m_pHotkeys);
    connect(m_pHotkeys, &QPushButton::clicked, this, [this] {
        // The hotkey dialog lives on the stack, so RunDialog has to return before it goes away.
        CHotkeyDlg dialog(this);
        CManagerLedSetting::RunDialog(&dialog);
    });
    buttons->addStretch();
    m_pOk = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, cancel}) {
        b->setStyleSheet(push);
        b->setFixedSize(90, 30);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    // The button just ends the dialog with an accepted result. Nothing is written here; whoever
    // runs the dialog calls Apply while the object and its controls still exist.
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(480);
}

bool CSettingDlg::Apply() {
    // Storing comes first, so that a refusal met while writing can be reported right after it.
    const bool languageChanged = Store();
    TellReadOnlyRefusal(parentWidget());
    return languageChanged;
}

// An empty file name means there was no refusal, and then no message appears; that is also the
// case without a configuration.
void CSettingDlg::TellReadOnlyRefusal(QWidget* parent) {
    const QString file = g_pConfigData ? g_pConfigData->TakeReadOnlyRefusal() : QString();
    if (file.isEmpty()) return;
    CCustomMessageBox::information(
        parent, tr("设置文件“%1”是只读的，设置未保存。请先取消它的只读属性。").arg(file), CMB_Ok,
        CMB_Ok, 0x7FFFFFFF);
}

// Returns true only if the language was changed, not whether anything else was stored. Without a
// configuration nothing is stored and the answer is false.
bool CSettingDlg::Store() {
    CConfigData* c = g_pConfigData;
    if (!c) return false;
    CMonitorData* monitor = GetMonitorData();
    if (monitor && monitor->IsMonitoring()) {
        // Kept for the stop; the file gets them now, as the writer saves
        // these while monitoring runs.
        bool changed = false;
        for (int p = 0; p < enProjectSelectDlg; ++p) {
            // Unchanged locks are skipped, so closing the dialog without touching them causes no
            // save here.
            if (m_pLocks[p]->isChecked() == monitor->GetInterfaceReadOnly(p)) continue;
            monitor->SetInterfaceReadOnlyInfo(p, m_pLocks[p]->isChecked());
            changed = true;
        }
        // One save after the loop covers all changed locks.
        if (changed) c->Save();
    } else {
        // Outside monitoring the configuration itself holds the user's locks, and the setter is
        // called just for those that differ.
        for (int p = 0; p < enProjectSelectDlg; ++p)
            if (m_pLocks[p]->isChecked() != c->IsInterfaceLocked(EInterfaceDlg(p)))
                c->SetInterfaceReadOnly(EInterfaceDlg(p), m_pLocks[p]->isChecked());
    }
    // Goes through the boxes that exist, so the setting of an unsupported page is not touched.
    for (int i = 0; i < m_switches.size(); ++i) {
        const bool on = m_switches[i]->isChecked();
        switch (m_switchKinds[i]) {
            case psAdvancedBlendline:
                c->SetShowAdvancedBlendline(on);
                break;
            case psNormalBlendline:
                c->SetShowNormalBlendline(on);
                break;
            case psColorBright:
                c->SetShowColorBright(on);
                break;
            case psMonitor:
                c->SetShowMonitor(on);
                break;
        }
    }
    for (int i = 0; i < m_features.size(); ++i) {
        const bool on = m_features[i]->isChecked();
        // The same pairing by index as for the pages: m_featureKinds[i] names the setting of
        // m_features[i].
        switch (m_featureKinds[i]) {
            case fsBaseParamRead:
                c->SetEnableBaseParamRead(on);
                break;
            case fsBaseParamSave:
                c->SetEnableBaseParamSave(on);
                break;
            case fsNetworkSender:
                c->SetEnableNetworkSender(on);
                break;
            case fsDemo:
                c->SetEnableDemo(on);
                break;
        }
    }
    c->SetDetectStrategy(EnHwDetectStrategy(m_pStrategy->currentData().toInt()));
    const auto language = ELanguageType(m_pLanguage->currentData().toInt());
    // Leaves early when the language stays, so SetLanguage is not called without need; all other
    // settings are stored by now.
    if (language == c->GetLanguageType()) return false;
    // The first call of a run only marks the loaded language as applied.
    c->SetLanguage(language);
    // Asks whether the first call took effect and repeats it if not.
    if (c->GetLanguageType() != language) c->SetLanguage(language);
    // Read back rather than assumed: if the configuration still has another language, no change is
    // reported.
    return c->GetLanguageType() == language;
}

// Compares the list before and after the dialog instead of using the dialog's result, so an edit
// that ends with the same addresses is neither saved nor passed on.
void CSettingDlg::EditIPList() {
    CConfigData* c = g_pConfigData;
    if (!c) return;
    QStringList before, after;
    c->GetSpecifiedIPs(before);
    {
        // The block limits the binding to the time of the dialog. Declared first, it is destroyed
        // last, so it outlives the dialog but is gone before the list is read again.
        statusboard::CSettingsBinding binding;
        CIPListSetDlg dialog(this);
        CManagerLedSetting::RunDialog(&dialog);
    }
    c->GetSpecifiedIPs(after);
    if (!CConfigData::IsSpecifiedIPsChanged(before, after)) return;
    // Saved before the sender logic is looked at, so the new list is kept even when there is none
    // to tell.
    c->SpecifiedIPsSave();
    unsigned words[kMaxSpecifiedIPWords] = {};
    // The addresses go to the detection as numbers, with the count telling how many of the words
    // are meant.
    const int count = c->GetSpecifiedIPDWORD(words);
    if (g_pSenderLogic) g_pSenderLogic->SetSpecifyIPtoDetect(words, count);
}
