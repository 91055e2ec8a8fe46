#include "SenderRecordItem.h"

#include "Sender.h"

namespace {
// Copies what an undo step restores and nothing more.
void SnapshotInto(CSender* target, const CSender& source) {
    target->SetId(source.GetId());
    target->m_index = source.m_index;
    target->m_senderName = source.m_senderName;
    target->m_portCount = source.m_portCount;
    target->m_recentPortIndex = source.m_recentPortIndex;
    target->m_deviceClass = source.m_deviceClass;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) target->m_ports[i] = source.m_ports[i];
}

bool SamePorts(CSender* a, CSender* b) {
    if (!a || !b) return false;
    if (a->GetPortCount() != b->GetPortCount()) return false;
    for (int i = 0; i < a->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        if (!a->GetPort(i)->BeSameAs(*b->GetPort(i))) return false;
    }
    return true;
}
}  // namespace

CSenderRecordItem::CSenderRecordItem() : m_pSender(new CSender) {}

CSenderRecordItem::CSenderRecordItem(CSender* sender) : m_pSender(new CSender) {
    if (sender) SnapshotInto(m_pSender, *sender);
}

CSenderRecordItem::CSenderRecordItem(bool owner)
    : m_pSender(owner ? new CSender : nullptr), m_bOwner(owner) {}

CSenderRecordItem::~CSenderRecordItem() {
    Release();
}

void CSenderRecordItem::Release() {
    if (m_bOwner) delete m_pSender;
    m_pSender = nullptr;
}

bool CSenderRecordItem::Bind(CSender* sender) {
    if (!sender) return false;
    if (m_bOwner && !m_pSender) m_pSender = new CSender;
    if (m_bOwner && m_pSender) SnapshotInto(m_pSender, *sender);
    return true;
}

QUuid CSenderRecordItem::GetGuid() const {
    return m_pSender ? m_pSender->GetId() : QUuid();
}

bool CSenderRecordItem::SetOwner(bool owner) {
    if (owner == m_bOwner) return false;
    if (m_pSender) {
        if (owner) {
            CSender* own = new CSender;
            own->CopySender(*m_pSender);
            own->m_index = m_pSender->m_index;
            for (int i = 0; i < SENDER_PORT_SLOTS; ++i) own->m_ports[i] = m_pSender->m_ports[i];
            m_pSender = own;
        } else {
            delete m_pSender;
            m_pSender = nullptr;
        }
    }
    m_bOwner = owner;
    return true;
}

CSenderRecordItem* CSenderRecordItem::Clone() const {
    CSenderRecordItem* copy = new CSenderRecordItem;
    if (m_pSender) {
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
            copy->m_pSender->m_ports[i] = m_pSender->m_ports[i];
    }
    return copy;
}

bool CSenderRecordItem::CopyFrom(CSenderRecordItem* other) {
    if (!other || !other->m_pSender || !m_pSender) return false;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
        m_pSender->m_ports[i] = other->m_pSender->m_ports[i];
    return true;
}

bool CSenderRecordItem::DataCopy(CSender* sender) {
    if (!sender || !m_pSender) return false;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) m_pSender->m_ports[i] = sender->m_ports[i];
    return true;
}

bool CSenderRecordItem::BeSameAs(CSenderRecordItem* other) const {
    return other && SamePorts(m_pSender, other->m_pSender);
}

bool CSenderRecordItem::BeDataSameAs(CSender* sender) const {
    return SamePorts(m_pSender, sender);
}

int CSenderRecordItem::GetUndoRedoStepPort() const {
    return m_pSender ? m_pSender->GetRecentPortIndex() : -1;
}
