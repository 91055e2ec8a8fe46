#include "DataAccess.h"

#include "ConfigData.h"
#include "FenxData.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"

bool DataRotateEnabled() {
    const CConfigData* config = GetConfigData();
    return config && config->IsEnableRotate();
}

static CProduct* FindProduct(const SMD5& type) {
    CRuntimeData* runtime = GetRuntimeData();
    CProductDirectorySet* dir = runtime ? runtime->GetProductDirectorySet() : nullptr;
    return dir ? dir->FindProductFromGuid(type) : nullptr;
}

bool DataProductInfo(const SMD5& type, bool* multi, bool* multiSet, QString* name) {
    const CProduct* product = FindProduct(type);
    if (!product) return false;
    if (multi) *multi = product->IsMulti();
    if (multiSet) *multiSet = product->IsMultiSet();
    if (name) *name = product->GetName();
    return true;
}

QString DataProductPath(const SMD5& type) {
    const CProduct* product = FindProduct(type);
    return product ? product->GetParamPath() : QString();
}

CSender* DataSenderById(const QUuid& senderId) {
    CProjectData* project = GetProjectData();
    if (!project || senderId.isNull()) return nullptr;
    return project->GetSender(project->GetScIndexByID(senderId));
}

CTileSet* DataPortTileSet(const QUuid& senderId, int portIndex) {
    CSender* sender = DataSenderById(senderId);
    CPort* port = sender ? sender->GetPort(portIndex) : nullptr;
    return port ? port->m_portProject.GetTileSet() : nullptr;
}

CSender* DataCurrentSender() {
    CProjectData* project = GetProjectData();
    return project ? project->GetCurrentSender() : nullptr;
}

void DataAddParameterFile(const QString& name, const SMD5& md5) {
    CProjectData* project = GetProjectData();
    if (project) project->AddParameterFileInfo(name, md5);
}

void DataMarkProjectModified() {
    CRuntimeData* runtime = GetRuntimeData();
    CProjectUndoRedo* undo = runtime ? runtime->GetUndoRedoInfo() : nullptr;
    if (undo) undo->PrjModify();
}

void DataReleaseSenderHistory(const QUuid& senderId) {
    CRuntimeData* runtime = GetRuntimeData();
    CProjectUndoRedo* undo = runtime ? runtime->GetUndoRedoInfo() : nullptr;
    if (!undo) return;
    undo->SenderUndoRedoRelease(senderId);
    undo->PrjModify();
}

bool DataDetectBySpecifiedAddresses() {
    const CConfigData* config = GetConfigData();
    return config && static_cast<int>(config->GetDetectStrategy()) == 2;
}

bool DataPendingGroupId(QUuid* id) {
    const CRuntimeData* runtime = GetRuntimeData();
    QUuid group;
    if (!runtime || !runtime->GetAddGroupId(group)) return false;
    if (id) *id = group;
    return true;
}

void DataClearPendingGroupId() {
    CRuntimeData* runtime = GetRuntimeData();
    if (runtime) runtime->SetAddGroupId(false, QUuid());
}

void DataSelectSenderNode(int senderIndex) {
    CRuntimeData* runtime = GetRuntimeData();
    if (!runtime) return;
    SNodeSelect node = runtime->GetCurSelectNode();
    node.nodeType = EnProcessorNode;
    node.nodeSenderIndex = senderIndex;
    runtime->SetCurSelectNode(node);
}
