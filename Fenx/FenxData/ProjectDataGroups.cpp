// Sender groups of the sender tree.
#include "ProjectData.h"

#include "XmlDocumentWriter.h"

void CProjectData::AddGroupInfo(QString name) {
    m_senderGroupArrays.append(
        SSenderGroupInfo{QUuid::createUuid(), CXmlDocumentWriter::CleanName(name), true});
}

QUuid CProjectData::GetSenderGroupID(int index) const {
    if (index < 0 || index >= m_senderGroupArrays.size()) return QUuid();
    return m_senderGroupArrays[index].groupID;
}

void CProjectData::GetAllSenderGroup(SenderGroupArray& out) const {
    out.append(m_senderGroupArrays);
}

void CProjectData::DeleteSenderGroup(QUuid id) {
    if (id.isNull()) return;
    for (int i = 0; i < m_senderGroupArrays.size(); ++i) {
        if (m_senderGroupArrays[i].groupID == id) {
            m_senderGroupArrays.removeAt(i);
            return;
        }
    }
}

// The group with this id; none for a null id.
template <class Array>
static auto FindGroup(Array& groups, const QUuid& id) -> decltype(&groups[0]) {
    if (id.isNull()) return nullptr;
    for (auto& g : groups) {
        if (g.groupID == id) return &g;
    }
    return nullptr;
}

void CProjectData::SetGroupName(QUuid id, QString name) {
    if (SSenderGroupInfo* g = FindGroup(m_senderGroupArrays, id))
        g->groupName = CXmlDocumentWriter::CleanName(name);
}

void CProjectData::SetGroupExpand(QUuid id, bool expand) {
    if (SSenderGroupInfo* g = FindGroup(m_senderGroupArrays, id)) g->bExpand = expand;
}

bool CProjectData::GetGroupExpand(QUuid id) const {
    const SSenderGroupInfo* g = FindGroup(m_senderGroupArrays, id);
    return g && g->bExpand;
}

QUuid CProjectData::GetGroupIDBySenderIndex(int index) const {
    const CSender* s = GetSender(index);
    return s ? s->m_groupId : QUuid();
}

void CProjectData::GetSendersInGroup(const QUuid& id, QList<QUuid>& out) const {
    out.clear();
    if (!FindGroup(m_senderGroupArrays, id)) return;
    for (const CSender* s : m_senders) {
        if (s->m_groupId == id) out.append(s->GetId());
    }
}
