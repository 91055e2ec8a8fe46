#pragma once
// Hot backup of a processor's inputs: the global enable and, per record,
// no backup or the record's backup input. Only what differs from the
// processor is written.
#include <QMap>
#include <utility>
#include <vector>

#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "SenderParam.h"

class CCustomComboBox;
class QCheckBox;
class QLabel;
class QPushButton;

class FEEDSTAGE_EXPORT CHotBackupDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CHotBackupDlg(QWidget* parent = nullptr);

    // The tree's command: re-reads the sender, opens this dialog or the one
    // of the single-pair processors, and refreshes after an accepted run.
    static int Open(QWidget* parent);

    void InitControl();
    void SetControlRect();
    void SetStatus(bool read);
    void SetConnection();
    // The backup input that belongs to a main input (models that pick one).
    void GetBackupSignalSelection(const SSignalPosInfo& main, SSignalPosInfo& backup);

    QCheckBox* EnableBox() const { return m_pEnable; }
    CCustomComboBox* MainBox(int record) const { return m_mainBox.value(record); }
    CCustomComboBox* BackupBox(int record) const { return m_backupBox.value(record); }
    QPushButton* DefaultButton() const { return m_pDefault; }
    QPushButton* OkButton() const { return m_pOk; }
    // Chooses "无" (0) or the backup (1) of a record, as its menu does.
    void Choose(int record, int selection);

private:
    struct SState {
        bool enable = false;
        std::vector<int> selection;  // per list position: 0 none, 1 backup
        bool operator==(const SState& o) const {
            return enable == o.enable && selection == o.selection;
        }
    };
    SSignalPosInfo BackupOf(size_t position);
    void Refresh();
    void Write();

    QCheckBox* m_pEnable = nullptr;
    std::vector<std::pair<int, SSignalPosInfo>> m_records;
    std::vector<std::pair<int, SSignalPosInfo>> m_stored;  // the processor's backups
    QMap<int, CCustomComboBox*> m_mainBox;
    QMap<int, CCustomComboBox*> m_backupBox;
    QMap<int, QLabel*> m_arrow;
    QPushButton* m_pDefault = nullptr;
    QPushButton* m_pOk = nullptr;
    SState m_reference;
    SState m_edited;
};
