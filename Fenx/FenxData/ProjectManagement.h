#pragma once
// The stored projects: one deep copy of the project document per device set
// that was open in this run.
#include <QList>
#include <QString>
#include <QUuid>
#include <functional>

#include "FenxDataExport.h"

class CProjectData;
class QProgressDialog;

using CProjectArray = QList<CProjectData*>;

class FENXDATA_EXPORT CProjectManagement {
public:
    CProjectManagement() = default;
    CProjectManagement(const CProjectManagement&) = delete;
    CProjectManagement& operator=(const CProjectManagement&) = delete;
    virtual ~CProjectManagement();

    void AddProject(CProjectData* project);
    CProjectData* GetProjectData(QUuid id) const;
    void DeleteProject(QUuid id);
    void ClearProject();
    int GetProjectCount() const { return m_projects.size(); }
    bool GetNeedSave() const { return m_bNeedSave; }
    void SetNeedSave(bool on) { m_bNeedSave = on; }
    // False when no folder was picked, or when a project could not be
    // saved; the others are still saved, and the failures are kept for the
    // caller to name.
    bool SaveMutiProject(QProgressDialog* dialog);
    // The same into a folder already picked (false when it is empty): a
    // caller asks the folder first, so that no progress covers the chooser.
    bool SaveMutiProject(QProgressDialog* dialog, QString folder);
    // The folder the user picks for saving every project; empty when none.
    static QString PickSaveFolder();
    struct SSaveFailure {
        QString name;    // the project's device-set name
        QString path;    // the file it was to be saved in
        QString reason;  // why, as a sentence for the user
    };
    const QList<SSaveFailure>& GetSaveFailures() const { return m_saveFailures; }

    // Seam for unattended runs: when set, it answers the folder question.
    using FolderPicker = std::function<QString()>;
    static void SetFolderPicker(FolderPicker picker);

private:
    CProjectArray m_projects;
    bool m_bNeedSave = false;
    QList<SSaveFailure> m_saveFailures;
};
