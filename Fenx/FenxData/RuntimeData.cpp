#include "RuntimeData.h"

#include "ConfigData.h"
#include "DesignBackground.h"
#include "FenxData.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "Sender.h"

CRuntimeData::CRuntimeData() {
    m_pProductDirectorySet = new CProductDirectorySet;
    m_pBackgroundData = new CDesignBackground;
    m_pProjectUndoRedo = new CProjectUndoRedo;
}

CRuntimeData::~CRuntimeData() {
    delete m_pProjectUndoRedo;
    m_pProjectUndoRedo = nullptr;
    delete m_pProductDirectorySet;
    m_pProductDirectorySet = nullptr;
    delete m_pBackgroundData;
    m_pBackgroundData = nullptr;
    DeleteAllIPArray();
}

void CRuntimeData::UpdateSetIPArray(QUuid set, const QList<DWORD>& addresses) {
    for (SDeviceSetIP* entry : m_setsIPArray) {
        if (entry->id == set) {
            entry->ipArray = addresses;
            return;
        }
    }
    m_setsIPArray.append(new SDeviceSetIP{set, addresses});
}

void CRuntimeData::GetSetIPArray(QUuid set, QList<DWORD>& out) const {
    out.clear();
    for (const SDeviceSetIP* entry : m_setsIPArray)
        if (entry->id == set) out.append(entry->ipArray);
}

void CRuntimeData::GetCurSetSenderIPArray(QList<DWORD>& out) const {
    out.clear();
    for (const SDeviceSetIP* entry : m_setsIPArray) {
        if (entry->id == m_curDeviceSetID) {
            out.append(entry->ipArray);
            return;
        }
    }
}

void CRuntimeData::DeleteAllIPArray() {
    qDeleteAll(m_setsIPArray);
    m_setsIPArray.clear();
}

DWORD CRuntimeData::GetSenderIDbyIndex(int index, bool notSpecified) const {
    CProjectData* project = GetProjectData();
    CConfigData* config = GetConfigData();
    const bool specified = config && config->GetDetectStrategy() == enDsSpecifyIPAddr;
    if (project && !specified) {
        if (const CSender* sender = project->GetSender(index)) index = sender->m_index;
    }
    if (project && project->GetDemoModeEnable()) return static_cast<DWORD>(index);
    if (index == -1) return 0xFFFFFFFFu;

    const QList<DWORD>* table = nullptr;
    if (notSpecified && !specified) {
        table = &m_ipArray;
    } else {
        for (const SDeviceSetIP* entry : m_setsIPArray) {
            if (entry->id == m_curDeviceSetID) {
                table = &entry->ipArray;
                break;
            }
        }
    }
    if (!table || index < 0 || index >= table->size()) return static_cast<DWORD>(index);
    return table->at(index);
}
