#include "ProjectManagement.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>

#include "ProjectData.h"

namespace {
CProjectManagement::FolderPicker& Picker() {
    static CProjectManagement::FolderPicker picker;
    return picker;
}
}  // namespace

void CProjectManagement::SetFolderPicker(FolderPicker picker) {
    Picker() = std::move(picker);
}

CProjectManagement::~CProjectManagement() {
    ClearProject();
}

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

CProjectData* CProjectManagement::GetProjectData(QUuid id) const {
    for (CProjectData* stored : m_projects) {
        if (stored->GetID() == id) return stored;
    }
    return nullptr;
}

void CProjectManagement::DeleteProject(QUuid id) {
    for (int i = m_projects.size() - 1; i >= 0; --i) {
        if (m_projects[i]->GetID() == id) delete m_projects.takeAt(i);
    }
}

void CProjectManagement::ClearProject() {
    while (!m_projects.isEmpty()) delete m_projects.takeLast();
}

bool CProjectManagement::SaveMutiProject(QProgressDialog* dialog) {
    QString folder;
    if (Picker()) {
        folder = Picker()();
    } else {
        folder = QFileDialog::getExistingDirectory(nullptr,
                                                   QCoreApplication::translate("QObject", "选取"),
                                                   QString(), QFileDialog::ShowDirsOnly);
    }
    if (folder.isEmpty()) return false;
    if (!folder.endsWith('/')) folder += '/';
    if (dialog) dialog->show();
    const int count = m_projects.size();
    for (int i = 0; i < count; ++i) {
        CProjectData* p = m_projects[i];
        if (p->GetDeviceSetName().isEmpty()) continue;
        // The name comes from the device, so it only ever names a file in the folder.
        p->SaveProjectToFile(folder + CProjectData::SafeBaseName(p->GetDeviceSetName()) + ".prj",
                             nullptr);
        if (dialog) dialog->setValue((i + 1) * (100 / count));
    }
    if (dialog) dialog->hide();
    return true;
}
