#include "SenderRecordItem.h"

#include "Sender.h"

static_assert(SENDER_PORT_SLOTS == 160, "a snapshot holds every port slot");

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

// Equal in every member a port copy carries, so a shared slot restores and
// clones exactly what a copy of its own would.
bool SamePort(const CPort& a, const CPort& b) {
    return const_cast<CPort&>(a).BeSameAs(const_cast<CPort&>(b)) && a.m_bLock == b.m_bLock &&
           a.m_bVisible == b.m_bVisible && a.m_portColor == b.m_portColor &&
           a.m_portArea == b.m_portArea;
}
}  // namespace

CSenderRecordItem::CSenderRecordItem() : m_pSender(new CSender) {}

CSenderRecordItem::CSenderRecordItem(CSender* sender) : CSenderRecordItem(sender, nullptr) {}

CSenderRecordItem::CSenderRecordItem(CSender* sender, const CSenderRecordItem* previous) {
    if (sender) {
        TakeSnapshot(*sender, previous);
    } else {
        m_pSender = new CSender;
    }
}

CSenderRecordItem::CSenderRecordItem(bool owner)
    : m_pSender(owner ? new CSender : nullptr), m_bOwner(owner) {}

CSenderRecordItem::~CSenderRecordItem() {
    Release();
}

void CSenderRecordItem::TakeSnapshot(const CSender& sender, const CSenderRecordItem* previous) {
    m_bSnapshot = true;
    m_id = sender.GetId();
    m_portCount = sender.GetPortCount();
    m_recentPortIndex = sender.GetRecentPortIndex();
    const bool share = previous && previous->m_bSnapshot;
    for (int g = 0; g < SENDER_PORT_SLOTS / m_ciGroupSize; ++g) {
        const SPortGroup* before = share ? previous->m_groups[g].get() : nullptr;
        auto group = std::make_shared<SPortGroup>();
        bool same = before != nullptr;
        for (int k = 0; k < m_ciGroupSize; ++k) {
            const CPort& port = *sender.GetPort(g * m_ciGroupSize + k);
            if (before && before->ports[k] && SamePort(port, *before->ports[k])) {
                group->ports[k] = before->ports[k];
            } else {
                group->ports[k] = std::make_shared<const CPort>(port);
                same = false;
            }
        }
        m_groups[g] = same ? previous->m_groups[g] : group;
    }
}

std::shared_ptr<const CPort>& CSenderRecordItem::Slot(int i) {
    std::shared_ptr<SPortGroup>& group = m_groups[i / m_ciGroupSize];
    if (!group) {
        group = std::make_shared<SPortGroup>();
    } else if (group.use_count() > 1) {
        group = std::make_shared<SPortGroup>(*group);  // shared groups never change
    }
    return group->ports[i % m_ciGroupSize];
}

void CSenderRecordItem::DropSnapshot() {
    m_bSnapshot = false;
    m_id = QUuid();
    m_portCount = 0;
    m_recentPortIndex = 0;
    for (auto& group : m_groups) group.reset();
}

void CSenderRecordItem::Release() {
    if (m_bOwner) delete m_pSender;
    m_pSender = nullptr;
    DropSnapshot();
}

bool CSenderRecordItem::Bind(CSender* sender) {
    if (!sender) return false;
    if (m_pSender) {
        if (m_bOwner) SnapshotInto(m_pSender, *sender);
    } else if (m_bOwner) {
        TakeSnapshot(*sender, nullptr);
    }
    return true;
}

QUuid CSenderRecordItem::GetGuid() const {
    if (m_pSender) return m_pSender->GetId();
    return m_bSnapshot ? m_id : QUuid();
}

int CSenderRecordItem::GetPortCount() const {
    if (m_pSender) return m_pSender->GetPortCount();
    return m_bSnapshot ? m_portCount : 0;
}

const CPort* CSenderRecordItem::GetPort(int i) const {
    if (i < 0 || i >= SENDER_PORT_SLOTS) return nullptr;
    if (m_pSender) return m_pSender->GetPort(i);
    if (!m_bSnapshot || !m_groups[i / m_ciGroupSize]) return nullptr;
    return m_groups[i / m_ciGroupSize]->ports[i % m_ciGroupSize].get();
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
    } else if (!owner) {
        DropSnapshot();  // the snapshot is the record's own copy
    }
    m_bOwner = owner;
    return true;
}

// A new default sender's identity with this record's 160 port slots, which a
// snapshot shares rather than copies.
CSenderRecordItem* CSenderRecordItem::Clone() const {
    CSenderRecordItem* copy = new CSenderRecordItem(false);
    copy->m_bOwner = true;
    copy->m_bSnapshot = true;
    copy->m_id = QUuid::createUuid();
    copy->m_portCount = SENDER_PORT_SLOTS;
    copy->m_recentPortIndex = 0;
    for (int g = 0; g < SENDER_PORT_SLOTS / m_ciGroupSize; ++g) {
        if (m_bSnapshot && m_groups[g]) copy->m_groups[g] = m_groups[g];
    }
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        if (copy->GetPort(i)) continue;
        copy->Slot(i) = m_pSender ? std::make_shared<const CPort>(*m_pSender->GetPort(i))
                                  : std::make_shared<const CPort>();
    }
    return copy;
}

bool CSenderRecordItem::CopyFrom(CSenderRecordItem* other) {
    if (!other || !other->HasSender() || !HasSender()) return false;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        if (m_pSender) {
            m_pSender->m_ports[i] = *other->GetPort(i);
        } else {
            Slot(i) = std::make_shared<const CPort>(*other->GetPort(i));
        }
    }
    return true;
}

bool CSenderRecordItem::DataCopy(CSender* sender) {
    if (!sender || !HasSender()) return false;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        if (m_pSender) {
            m_pSender->m_ports[i] = sender->m_ports[i];
        } else {
            Slot(i) = std::make_shared<const CPort>(sender->m_ports[i]);
        }
    }
    return true;
}

namespace {
bool SamePorts(const CSenderRecordItem& a, int count, const CPort* (*port)(const void*, int),
               const void* other, int otherCount) {
    if (count != otherCount) return false;
    for (int i = 0; i < count && i < SENDER_PORT_SLOTS; ++i) {
        const CPort* x = a.GetPort(i);
        const CPort* y = port(other, i);
        if (!x || !y) return false;
        if (x != y && !const_cast<CPort*>(x)->BeSameAs(*const_cast<CPort*>(y))) return false;
    }
    return true;
}
}  // namespace

bool CSenderRecordItem::BeSameAs(CSenderRecordItem* other) const {
    if (!other || !HasSender() || !other->HasSender()) return false;
    return SamePorts(
        *this, GetPortCount(),
        [](const void* o, int i) { return static_cast<const CSenderRecordItem*>(o)->GetPort(i); },
        other, other->GetPortCount());
}

bool CSenderRecordItem::BeDataSameAs(CSender* sender) const {
    if (!sender || !HasSender()) return false;
    return SamePorts(
        *this, GetPortCount(),
        [](const void* o, int i) {
            return static_cast<const CPort*>(static_cast<const CSender*>(o)->GetPort(i));
        },
        sender, sender->GetPortCount());
}

int CSenderRecordItem::GetUndoRedoStepPort() const {
    if (m_pSender) return m_pSender->GetRecentPortIndex();
    return m_bSnapshot ? m_recentPortIndex : -1;
}
