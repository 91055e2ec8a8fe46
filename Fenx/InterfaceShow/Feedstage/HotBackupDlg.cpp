/*
 * Lets the user pair each main input of the current sender with a backup input and turn hot backup
 * on or off. Two states drive the dialog: m_reference holds what the processor was last known to
 * have, and m_edited holds what the user has chosen. Widget handlers change m_edited and call
 * Refresh, which redraws the controls and enables OK only while the two states differ. Write sends
 * just the differences, and Open then detects the sender again and refreshes the host.
 */
#include "HotBackupDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FeedstageGlobal.h"
#include "HotBackupDlgUlvestra.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Tells whether the backup is derived from the main input's type rather than read from the stored
// pairs. With no sender logic the code is 0, so the answer is false.
bool PicksBackup(int s) {
    const uint32_t code = g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(s) : 0;
    return code == 0x20017 || code == 0x2001C;
}
}  // namespace

// The order matters: the layout and the status both use the widgets and the m_records list that
// InitControl prepares. SetStatus also runs the first Refresh, so the controls must exist by then.
CHotBackupDlg::CHotBackupDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("热备份设置..."));
    InitControl();
    SetControlRect();
    SetStatus(true);
    SetConnection();
}

// Returns 0 without showing anything when either logic object is missing. The 0x20009 model gets
// its own dialog and also yields 0, whatever its result, so the save wait below never runs for it.
int CHotBackupDlg::Open(QWidget* parent) {
    if (!g_pSenderLogic || !g_pFeedstageLogic) return 0;
    DetectOneBesideBar(g_pSenderLogic, CurrentSenderIndex(), parent);
    if (g_pSenderLogic->GetSenderTypeValue(CurrentSenderIndex()) == 0x20009) {
        CHotBackupDlgUlvestra dlg(parent);
        RunDialog(&dlg);
        return 0;
    }
    CHotBackupDlg dlg(parent);
    const int result = RunDialog(&dlg);
    if (result == QDialog::Accepted) {
        // The processor takes a moment to apply the saved backups before it
        // is read again.
        CCustomProgressbar bar(parent, false);
        bar.setLabelText(tr("保存中..."));
        bar.SetRange(0, 100);
        // 100 steps of 15 ms give a wait of about 1.5 seconds, with the bar ending at 99 before
        // detection takes it over.
        for (int i = 0; i < 100; ++i) {
            SleepMs(15);
            bar.SetValue(i);
        }
        DetectBesideBar(g_pSenderLogic, {SPageDetect::One(CurrentSenderIndex())}, parent, &bar);
        HostRefresh(0xFFFFFFFF);
        bar.End();
    }
    return result;
}

void CHotBackupDlg::InitControl() {
    m_pEnable = new QCheckBox(tr("启用"), this);
    const int s = CurrentSenderIndex();
    g_pFeedstageLogic->GetHotBackupMainVideo(s, m_records);
    g_pFeedstageLogic->GetHotBackupBackVideo(s, m_stored);
    std::vector<std::pair<int, SSignalPosInfo>> unique;
    for (const auto& r : m_records) {
        // The first entry for a record number wins. A second one would replace the widgets in the
        // maps and leave the earlier ones without a layout.
        if (m_mainBox.contains(r.first)) continue;  // a repeated record number
        unique.push_back(r);
        auto* main = new CCustomComboBox(this);
        main->setFixedSize(163, 24);
        main->setEnabled(false);
        QString name = g_pFeedstageLogic->GetInputSignalTypeString(s, r.second, true);
        if (r.second.sourceType == 37) name += "(H)";
        main->setText(name);
        auto* backup = new CCustomComboBox(this);
        backup->setFixedSize(163, 24);
        auto* arrow = new QLabel(this);
        arrow->setFixedSize(39, 24);
        arrow->setStyleSheet("image:url(:/arrow/doubleArrow.svg); background:transparent;");
        m_mainBox.insert(r.first, main);
        m_backupBox.insert(r.first, backup);
        m_arrow.insert(r.first, arrow);
    }
    // From here on a position in m_records identifies a row, and the selection vectors and menu
    // handlers rely on it, so the list must not be reordered or resized later.
    m_records = unique;
    m_pDefault = new QPushButton(tr("恢复默认"), this);
    m_pOk = new QPushButton(tr("确定"), this);
    for (QPushButton* b : {m_pDefault, m_pOk}) {
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        b->setFixedSize(FitWidth(b, 100), 28);
    }
    m_pOk->setEnabled(false);
}

void CHotBackupDlg::SetControlRect() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_pEnable);
    for (const auto& r : m_records) {
        auto* row = new QHBoxLayout;
        row->setSpacing(1);
        row->addWidget(m_mainBox.value(r.first));
        row->addWidget(m_arrow.value(r.first));
        row->addWidget(m_backupBox.value(r.first));
        v->addLayout(row);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_pDefault);
    buttons->addWidget(m_pOk);
    v->addLayout(buttons);
    setFixedSize(v->sizeHint());
}

// The main type decides which backup type is wanted, and the first listed input of that type is
// taken. For example, a main of type 32 takes the first type 17 input at another position. If none
// matches, backup keeps only the wanted type and no position from the list.
void CHotBackupDlg::GetBackupSignalSelection(const SSignalPosInfo& main, SSignalPosInfo& backup) {
    const int s = CurrentSenderIndex();
    if (!PicksBackup(s)) return;
    switch (main.sourceType) {
        case 16:
            backup.sourceType = 16;
            break;
        case 32:
            backup.sourceType = 17;
            break;
        case 37:
            backup.sourceType = 37;
            break;
        default:
            break;
    }
    std::vector<SSignalPosInfo> inputs;
    g_pFeedstageLogic->GetProcessorInputNumberList(s, inputs);
    for (const SSignalPosInfo& p : inputs) {
        // An input cannot back itself up, except for type 37, where the main's own position is
        // accepted.
        if (SamePosition(p, main) && backup.sourceType != 37) continue;
        if (p.sourceType == backup.sourceType) {
            backup = p;
            return;
        }
    }
}

// Models that do not pick a backup by the main input keep the one stored
// in the processor's record.
SSignalPosInfo CHotBackupDlg::BackupOf(size_t position) {
    SSignalPosInfo backup;
    const auto& r = m_records[position];
    if (PicksBackup(CurrentSenderIndex())) {
        GetBackupSignalSelection(r.second, backup);
        return backup;
    }
    for (const auto& b : m_stored)
        if (b.first == r.first) return b.second;
    return backup;
}

// With read set, the processor's state is loaded and pending edits are dropped; without it, only
// the controls are redrawn.
void CHotBackupDlg::SetStatus(bool read) {
    if (read) {
        const int s = CurrentSenderIndex();
        m_reference = SState();
        m_reference.enable = g_pFeedstageLogic->IsHotBackupEnable(s);
        m_reference.selection.assign(m_records.size(), 0);
        for (size_t i = 0; i < m_records.size(); ++i) {
            const int record = m_records[i].first;
            SSignalPosInfo backup = BackupOf(i);
            auto* menu = new QMenu(this);
            QString name = g_pFeedstageLogic->GetInputSignalTypeString(s, backup, true);
            if (m_records[i].second.sourceType == 37) name += "(D)";
            // Action order defines the selection values: 0 is no backup, 1 is the named input.
            // Write and Choose depend on it.
            QAction* none = menu->addAction(tr("无"));
            QAction* named = menu->addAction(name);
            connect(none, &QAction::triggered, this, [this, i] {
                m_edited.selection[i] = 0;
                Refresh();
            });
            connect(named, &QAction::triggered, this, [this, i] {
                m_edited.selection[i] = 1;
                Refresh();
            });
            // Signals stay blocked so that an action triggered while the menu is attached cannot
            // reach the handlers above, which index m_edited.selection before it has been sized on
            // the first read.
            menu->blockSignals(true);
            m_backupBox.value(record)->SetMenu(menu, true, true, true);
            menu->blockSignals(false);
            SSignalPosInfo stored;
            m_reference.selection[i] =
                g_pFeedstageLogic->IsVideoHasBackup(s, record, stored) ? 1 : 0;
        }
        m_edited = m_reference;
    }
    Refresh();
}

void CHotBackupDlg::Refresh() {
    // The third row's backup can be changed only while the sender is not in bypass.
    if (m_records.size() >= 3)
        m_backupBox.value(m_records[2].first)
            ->setEnabled(!g_pSenderLogic->IsSenderByPass(CurrentSenderIndex()));
    // Without the block, setChecked would emit toggled and call Refresh again from inside itself.
    m_pEnable->blockSignals(true);
    m_pEnable->setChecked(m_edited.enable);
    m_pEnable->blockSignals(false);
    for (size_t i = 0; i < m_records.size(); ++i)
        m_backupBox.value(m_records[i].first)->SetCurrentIndex(m_edited.selection[i], false);
    // Comparing whole states means that undoing an edit by hand disables OK again.
    m_pOk->setEnabled(!(m_edited == m_reference));
}

void CHotBackupDlg::SetConnection() {
    connect(m_pEnable, &QCheckBox::toggled, this, [this](bool on) {
        m_edited.enable = on;
        Refresh();
    });
    connect(m_pDefault, &QPushButton::clicked, this, [this] {
        // Defaults are only an edit: backup off, with the named input selected in every row.
        // Nothing reaches the processor until OK is pressed.
        m_edited.enable = false;
        m_edited.selection.assign(m_records.size(), 1);
        Refresh();
    });
    connect(m_pOk, &QPushButton::clicked, this, [this] { Write(); });
}

// Triggers the menu action, so the change takes the same path as a user's pick. Unknown records
// and out-of-range selections are ignored.
void CHotBackupDlg::Choose(int record, int selection) {
    CCustomComboBox* box = m_backupBox.value(record);
    if (!box || !box->menu()) return;
    const auto actions = box->menu()->actions();
    if (selection >= 0 && selection < actions.size()) actions[selection]->trigger();
}

// Each write is checked; a refusal stops the run, is reported and leaves
// the dialog open with what did go through taken as the processor's state.
void CHotBackupDlg::Write() {
    const int s = CurrentSenderIndex();
    std::vector<size_t> changed;
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_edited.selection[i] != m_reference.selection[i]) changed.push_back(i);
    const bool enableChanged = m_edited.enable != m_reference.enable;
    // The extra step stands for the final save. With the switch and two rows changed there are 4
    // steps, and the bar shows 24, 49 and 74 before saving.
    const int steps = int(changed.size()) + (enableChanged ? 1 : 0) + 1;
    int step = 0;
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("保存中..."));
    bar.SetRange(0, 100);
    bar.SetValue(0);
    uint32_t rc = 0;
    if (enableChanged) {
        rc = g_pFeedstageLogic->SetHotBackupEnable(s, m_edited.enable);
        // The reference moves forward only after a successful write, so another attempt sends just
        // what is still different.
        if (!rc) m_reference.enable = m_edited.enable;
        bar.SetValue(++step * 99 / steps);
    }
    for (size_t k = 0; !rc && k < changed.size(); ++k) {
        const size_t i = changed[k];
        const auto& r = m_records[i];
        if (m_edited.selection[i] == 0)
            rc = g_pFeedstageLogic->SetSignalHotBackUpEnable(s, r.first, false);
        else
            rc = g_pFeedstageLogic->SetHotBackupPair(s, r.first, r.second, BackupOf(i));
        if (!rc) m_reference.selection[i] = m_edited.selection[i];
        bar.SetValue(++step * 99 / steps);
    }
    // Saving happens only if every earlier write succeeded.
    if (!rc) rc = g_pSenderLogic->SaveParamToSender(s);
    bar.End();
    bar.hide();
    if (rc) {
        CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, 2147483647);
        Refresh();
        return;
    }
    // 1 equals QDialog::Accepted, which makes Open wait and detect the sender again.
    done(1);
}
