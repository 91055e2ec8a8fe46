#include "RuntimeData.h"

#include "DesignBackground.h"
#include "ProductDirectorySet.h"
#include "ProjectUndoRedo.h"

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
