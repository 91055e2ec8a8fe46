/*
 * Keeps a list of projects it owns, at most one added per ID, and saves them as .prj files into
 * one folder. Projects come in as copies and go out as pointers into the list. A save run takes
 * its folder from the caller, an installed picker or Qt's dialog, and collects a reason for each
 * project that failed.
 */
#include "ProjectManagement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QProgressDialog>

#include "ProjectData.h"

namespace {
// One picker shared by all instances; while it is empty, PickSaveFolder opens the dialog.
CProjectManagement::FolderPicker& Picker() {
    static CProjectManagement::FolderPicker picker;
    return picker;
}
// Why nothing could be saved at path when the save itself gave no reason.
QString WhyNotSaved(const QString& folder, const QString& path) {
    // The checks run from the broadest cause to the narrowest, since a missing folder would make
    // the later ones misleading. The last message is the fallback when none applies.
    const QFileInfo place(folder);
    if (!place.isDir())
        return QCoreApplication::translate("QObject", "文件夹“%1”不存在。")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("QObject", "文件“%1”是只读的。")
            .arg(QDir::toNativeSeparators(path));
    if (!place.isWritable())
        return QCoreApplication::translate("QObject", "不能在文件夹“%1”中写入文件。")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
    return QCoreApplication::translate("QObject", "写入文件“%1”失败。")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace

void CProjectManagement::SetFolderPicker(FolderPicker picker) {
    Picker() = std::move(picker);
}

CProjectManagement::~CProjectManagement() {
    ClearProject();
}

// The caller keeps its own object. A known ID is overwritten in place, so pointers handed out by
// GetProjectData stay valid.
void CProjectManagement::AddProject(CProjectData* project) {
    if (!project) return;
    for (CProjectData* stored : m_projects) {
        if (stored->GetID() == project->GetID()) {
            stored->CopyProject(*project);
            return;
        }
    }
    CProjectData* copy = new CProjectData;
    copy->CopyProject(*project);
    m_projects.append(copy);
}

// The list still owns the result: don't delete it, or use it after DeleteProject or ClearProject.
CProjectData* CProjectManagement::GetProjectData(QUuid id) const {
    for (CProjectData* stored : m_projects) {
        if (stored->GetID() == id) return stored;
    }
    return nullptr;
}

void CProjectManagement::DeleteProject(QUuid id) {
    // Runs backwards so that takeAt shifts only entries already checked.
    for (int i = m_projects.size() - 1; i >= 0; --i) {
        if (m_projects[i]->GetID() == id) delete m_projects.takeAt(i);
    }
}

void CProjectManagement::ClearProject() {
    while (!m_projects.isEmpty()) delete m_projects.takeLast();
}

QString CProjectManagement::PickSaveFolder() {
    if (Picker()) return Picker()();
    return QFileDialog::getExistingDirectory(nullptr,
                                             QCoreApplication::translate("QObject", "选取"),
                                             QString(), QFileDialog::ShowDirsOnly);
}

bool CProjectManagement::SaveMutiProject(QProgressDialog* dialog) {
    return SaveMutiProject(dialog, PickSaveFolder());
}

bool CProjectManagement::SaveMutiProject(QProgressDialog* dialog, QString folder) {
    m_saveFailures.clear();
    // A cancelled dialog gives an empty folder; the result is then false with no failures listed,
    // which tells it apart from a failed save.
    if (folder.isEmpty()) return false;
    if (!folder.endsWith('/')) folder += '/';
    if (dialog) dialog->show();
    const int count = m_projects.size();
    for (int i = 0; i < count; ++i) {
        CProjectData* p = m_projects[i];
        // A project without a device set name is skipped and isn't counted as a failure.
        if (p->GetDeviceSetName().isEmpty()) continue;
        // The name comes from the device, so it only ever names a file in the folder.
        const QString path = folder + CProjectData::SafeBaseName(p->GetDeviceSetName()) + ".prj";
        QString reason;
        if (!p->SaveProjectToFile(path, nullptr, &reason))
            m_saveFailures.append(
                SSaveFailure{p->GetDeviceSetName(), path,
                             reason.isEmpty() ? WhyNotSaved(folder, path) : reason});
        // Integer steps: three projects show 33, 66 and 99.
        if (dialog) dialog->setValue((i + 1) * (100 / count));
    }
    if (dialog) dialog->hide();
    return m_saveFailures.isEmpty();
}
