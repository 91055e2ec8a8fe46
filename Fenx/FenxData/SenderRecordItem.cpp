/*
 * Keeps one sender's state for undo and redo, either as a live CSender or as a snapshot of its 160
 * port slots. TakeSnapshot hands the ports to MakeSnap, which builds a tree of header, branches,
 * chunks and cabinets and reuses the parts of an earlier snapshot that are equal at the same
 * place. Shared groups are not written to: Slot copies one before handing out a slot. The getters
 * look at m_pSender first and fall back to the snapshot. Two snapshots are compared through their
 * trees, while GetPort puts a whole port together on first request.
 */
#include "SenderRecordItem.h"

#include <algorithm>

#include "Sender.h"
#include "Tile.h"

// The slots are split into SENDER_PORT_SLOTS / m_ciGroupSize groups by integer division, so the
// group size has to divide 160 evenly; with a remainder the last slots would fall outside the
// groups that TakeSnapshot fills.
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

// Chunks in one branch of a port's cabinet tree.
constexpr int kBranchSize = 16;

// The members a port copy carries besides its cabinets, as the port compares
// them (`CPort::BeSameAs`) and with the colour a copy carries too.
bool SameHeader(const CPort& port, const CPort& header, bool colour) {
    // MakeSnap passes colour as true, so a recoloured port gets a new header. The comparisons pass
    // false, so two ports that differ in colour alone still count as the same.
    return port.m_senderId == header.m_senderId && port.m_portIndex == header.m_portIndex &&
           port.m_bBackupDest == header.m_bBackupDest &&
           port.m_backupSrcSenderId == header.m_backupSrcSenderId &&
           port.m_backupSrcIP == header.m_backupSrcIP &&
           port.m_backupSrcPortIndex == header.m_backupSrcPortIndex &&
           (!colour || port.m_portColor == header.m_portColor) &&
           port.m_portProject.m_tileGroupSet == header.m_portProject.m_tileGroupSet;
}

std::shared_ptr<const CPort> Header(const CPort& port) {
    auto h = std::make_shared<CPort>();
    h->Copy(port, true);  // every member but the layout
    // The group set is part of the layout that Copy was told to leave out, yet SameHeader compares
    // it, so it is added here. The cabinets stay out because the snapshot holds them in its
    // chunks.
    h->m_portProject.m_tileGroupSet = port.m_portProject.m_tileGroupSet;
    return h;
}

// Null entries are skipped, so a position in the result can be lower than the index in the set.
// The pointers are borrowed from the port and hold only while its cabinets exist.
std::vector<const CTile*> TilesOf(const CPort& port) {
    const CTileSet& set = port.m_portProject.m_tileSet;
    std::vector<const CTile*> tiles;
    tiles.reserve(size_t(set.GetCount()));
    for (int j = 0; j < set.GetCount(); ++j)
        if (const CTile* t = set.GetTile(j)) tiles.push_back(t);
    return tiles;
}
}  // namespace

CSenderRecordItem::CSenderRecordItem() : m_pSender(new CSender) {}

CSenderRecordItem::CSenderRecordItem(CSender* sender) : CSenderRecordItem(sender, nullptr) {}

// With a null sender the record holds a new default CSender instead of a snapshot.
CSenderRecordItem::CSenderRecordItem(CSender* sender, const CSenderRecordItem* previous) {
    if (sender) {
        TakeSnapshot(*sender, previous);
    } else {
        m_pSender = new CSender;
    }
}

// Without ownership the record starts empty, with neither sender nor snapshot. Clone starts from
// this state and fills in the snapshot itself.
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
    // A previous record that holds a live sender has no groups to share, so it is treated as no
    // previous record.
    const bool share = previous && previous->m_bSnapshot;
    for (int g = 0; g < SENDER_PORT_SLOTS / m_ciGroupSize; ++g) {
        const SPortGroup* before = share ? previous->m_groups[g].get() : nullptr;
        auto group = std::make_shared<SPortGroup>();
        bool same = before != nullptr;
        for (int k = 0; k < m_ciGroupSize; ++k) {
            const CPort& port = *sender.GetPort(g * m_ciGroupSize + k);
            static const std::shared_ptr<const SPortSnap> kNone;
            group->ports[k] = MakeSnap(port, before ? before->ports[k] : kNone);
            // Compares pointers, not contents: MakeSnap returns the old snapshot itself when
            // nothing changed. One new port is enough to keep the new group; otherwise it is
            // dropped and the old one is shared.
            same = same && group->ports[k] == before->ports[k];
        }
        m_groups[g] = same ? previous->m_groups[g] : group;
    }
}

// Finds cabinet j by arithmetic alone, which works because every chunk and branch except the last
// is full. If chunks held 8 cabinets, a branch would hold 128, and cabinet 300 would be in branch
// 2, chunk 5 (44 / 8), place 4. There is no range check: j must be from 0 to tileCount - 1.
const CTile* CSenderRecordItem::SPortSnap::Tile(int j) const {
    const int perBranch = m_ciChunkSize * kBranchSize;
    return branches[size_t(j / perBranch)]
        ->chunks[size_t(j % perBranch / m_ciChunkSize)]
        ->tiles[size_t(j % m_ciChunkSize)]
        .get();
}

// Builds the snapshot of one port and shares with before whatever is equal at the same position:
// single cabinets, chunks, branches, the header or the whole snapshot. Sharing goes by position,
// so a cabinet inserted at the front shifts the later ones and they are mostly copied anew. A null
// before shares nothing.
std::shared_ptr<const CSenderRecordItem::SPortSnap> CSenderRecordItem::MakeSnap(
    const CPort& port, const std::shared_ptr<const SPortSnap>& before) {
    const std::vector<const CTile*> tiles = TilesOf(port);
    const int n = int(tiles.size());
    auto snap = std::make_shared<SPortSnap>();
    snap->tileCount = n;
    snap->header =
        before && SameHeader(port, *before->header, true) ? before->header : Header(port);
    // The header pointers match only if the old header was reused above. The count matters too:
    // without it, a port that lost its last cabinets could pass for unchanged.
    bool same = before && snap->header == before->header && before->tileCount == n;
    const int perBranch = m_ciChunkSize * kBranchSize;
    // Rounds up so that a partly filled last branch counts: with 128 cabinets to a branch, 129
    // cabinets give 2 branches and none give 0.
    const int branchCount = (n + perBranch - 1) / perBranch;
    snap->branches.resize(size_t(branchCount));
    for (int b = 0; b < branchCount; ++b) {
        const STileBranch* oldBranch = before && size_t(b) < before->branches.size()
                                           ? before->branches[size_t(b)].get()
                                           : nullptr;
        auto branch = std::make_shared<STileBranch>();
        bool branchSame = oldBranch != nullptr;
        const int end = std::min(n, (b + 1) * perBranch);
        for (int first = b * perBranch, c = 0; first < end; first += m_ciChunkSize, ++c) {
            const int last = std::min(first + m_ciChunkSize, end);
            const STileChunk* oldChunk = oldBranch && size_t(c) < oldBranch->chunks.size()
                                             ? oldBranch->chunks[size_t(c)].get()
                                             : nullptr;
            // A chunk is shared only at equal length, so a last chunk that grew or shrank is
            // rebuilt, though its equal cabinets are still shared below.
            bool chunkSame = oldChunk && int(oldChunk->tiles.size()) == last - first;
            for (int j = first; chunkSame && j < last; ++j)
                chunkSame = *oldChunk->tiles[size_t(j - first)] == *tiles[size_t(j)];
            if (chunkSame) {
                branch->chunks.push_back(oldBranch->chunks[size_t(c)]);
                continue;
            }
            branchSame = false;
            auto chunk = std::make_shared<STileChunk>();
            chunk->tiles.reserve(size_t(last - first));
            for (int j = first; j < last; ++j) {
                const size_t at = size_t(j - first);
                if (oldChunk && at < oldChunk->tiles.size() &&
                    *oldChunk->tiles[at] == *tiles[size_t(j)])
                    chunk->tiles.push_back(oldChunk->tiles[at]);
                else
                    chunk->tiles.push_back(std::make_shared<const CTile>(*tiles[size_t(j)]));
            }
            branch->chunks.push_back(std::move(chunk));
        }
        // The chunk count is checked as well, because a branch that lost whole chunks at its end
        // finds all its remaining chunks equal and branchSame stays true.
        if (branchSame && branch->chunks.size() == oldBranch->chunks.size()) {
            snap->branches[size_t(b)] = before->branches[size_t(b)];
        } else {
            snap->branches[size_t(b)] = std::move(branch);
            same = false;
        }
    }
    // Returning the old pointer, not an equal copy, is what lets TakeSnapshot recognise an
    // unchanged port and share its group.
    if (same && snap->branches.size() == before->branches.size()) return before;
    return snap;
}

// Estimates the memory this record holds beyond what it shares with other. Sharing is judged by
// pointer at the same position, so equal parts that were copied separately count in full. If one
// cabinet of one port changed, the sum takes in one group, one port snapshot, one branch, one
// chunk and one cabinet, plus the pointer arrays.
size_t CSenderRecordItem::BytesNotSharedWith(const CSenderRecordItem* other) const {
    // A copied cabinet: the object, what it holds on the heap, its shared
    // pointer's block and its slot (measured: about 110 bytes past the object).
    const size_t tileBytes = sizeof(CTile) + 112;
    const size_t portBytes = sizeof(CPort) + 48;
    // A live sender shares nothing, so its cabinets are all counted.
    if (!m_bSnapshot) {
        if (!m_pSender) return 0;
        size_t n = sizeof(CSender);
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
            const CPort* port = m_pSender->GetPort(i);
            n += port ? size_t(port->m_portProject.GetTileSet()->GetCount()) * tileBytes : 0;
        }
        return n;
    }
    if (other && !other->m_bSnapshot) other = nullptr;
    size_t n = 0;
    for (int g = 0; g < SENDER_PORT_SLOTS / m_ciGroupSize; ++g) {
        const SPortGroup* mine = m_groups[g].get();
        const SPortGroup* theirs = other ? other->m_groups[g].get() : nullptr;
        if (!mine || mine == theirs) continue;
        n += sizeof(SPortGroup);
        for (int k = 0; k < m_ciGroupSize; ++k) {
            const SPortSnap* a = mine->ports[k].get();
            const SPortSnap* b = theirs ? theirs->ports[k].get() : nullptr;
            if (!a || a == b) continue;
            n += sizeof(SPortSnap) + a->branches.size() * 16;
            if (!b || a->header != b->header) n += portBytes;
            for (size_t br = 0; br < a->branches.size(); ++br) {
                const STileBranch* x = a->branches[br].get();
                const STileBranch* y =
                    b && br < b->branches.size() ? b->branches[br].get() : nullptr;
                if (x == y) continue;
                n += sizeof(STileBranch) + x->chunks.size() * 16;
                for (size_t c = 0; c < x->chunks.size(); ++c) {
                    const STileChunk* u = x->chunks[c].get();
                    const STileChunk* v = y && c < y->chunks.size() ? y->chunks[c].get() : nullptr;
                    if (u == v) continue;
                    n += sizeof(STileChunk) + 48;
                    for (size_t t = 0; t < u->tiles.size(); ++t)
                        if (!v || t >= v->tiles.size() || u->tiles[t] != v->tiles[t])
                            n += tileBytes;
                }
            }
        }
    }
    return n;
}

// Compares contents but takes equal pointers as proof of equality at once, so snapshots that share
// most chunks compare quickly. The counts are compared first, which keeps Tile(j) in range for
// both.
bool CSenderRecordItem::SameSnap(const SPortSnap& a, const SPortSnap& b) {
    if (&a == &b) return true;
    if (a.tileCount != b.tileCount || !SameHeader(*a.header, *b.header, false)) return false;
    for (int j = 0; j < a.tileCount; ++j) {
        const CTile* x = a.Tile(j);
        const CTile* y = b.Tile(j);
        if (x != y && !(*x == *y)) return false;
    }
    return true;
}

// Gives null for an index out of range, for a record without a snapshot and for a missing group.
// The pointer is borrowed from the group and must not outlive it.
const CSenderRecordItem::SPortSnap* CSenderRecordItem::Snap(int i) const {
    if (i < 0 || i >= SENDER_PORT_SLOTS || !m_bSnapshot || !m_groups[i / m_ciGroupSize])
        return nullptr;
    return m_groups[i / m_ciGroupSize]->ports[i % m_ciGroupSize].get();
}

// Gives a writable slot after making sure that this record alone holds the group. The copy
// duplicates only the port pointers, so the port snapshots stay shared. The index is not checked
// here; callers pass 0 to 159.
std::shared_ptr<const CSenderRecordItem::SPortSnap>& CSenderRecordItem::Slot(int i) {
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
    // Only this record's references are given up; groups that other records share live on.
    for (auto& group : m_groups) group.reset();
}

// The sender is deleted only if owned. Ownership itself stays set, so a later Bind on an owning
// record takes a fresh snapshot.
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
    const SPortSnap* snap = Snap(i);
    if (!snap) return nullptr;
    // The whole port is built once and kept in the port snapshot, so records that share the
    // snapshot share this port too. The cabinets are copied, leaving those in the chunks
    // untouched.
    if (!snap->whole) {
        auto whole = std::make_shared<CPort>(*snap->header);
        for (int j = 0; j < snap->tileCount; ++j)
            whole->m_portProject.m_tileSet.AddTile(new CTile(*snap->Tile(j)));
        snap->whole = std::move(whole);
    }
    return snap->whole.get();
}

bool CSenderRecordItem::RestorePort(int i, CPort& target) const {
    if (i < 0 || i >= SENDER_PORT_SLOTS) return false;
    if (m_pSender) {
        target.UndoRedoCopy(*m_pSender->GetPort(i));
        return true;
    }
    const SPortSnap* snap = Snap(i);
    if (!snap) return false;
    const CPort& h = *snap->header;
    // If the target's backup role differs from the recorded one, the recorded layout is not
    // applied: the target only loses its cabinets, and the call still reports success.
    if (target.m_bBackupDest != h.m_bBackupDest) {
        target.m_portProject.ClearAllTiles();
        return true;
    }
    // Only identity, groups and cabinets are written back; the target keeps its own colour and
    // backup source.
    target.m_senderId = h.m_senderId;
    target.m_portIndex = h.m_portIndex;
    target.m_portProject.m_tileGroupSet = h.m_portProject.m_tileGroupSet;
    CTileSet& set = target.m_portProject.m_tileSet;
    // The old cabinets go while the set still has its previous ownership setting. Ownership is
    // switched on before the new ones are added, since nothing else holds the pointers created
    // below.
    set.DeleteAllTiles();
    set.SetOwnerShip(true);
    for (int j = 0; j < snap->tileCount; ++j) set.AddTile(new CTile(*snap->Tile(j)));
    return true;
}

bool CSenderRecordItem::SetOwner(bool owner) {
    if (owner == m_bOwner) return false;
    if (m_pSender) {
        if (owner) {
            // The record takes a copy rather than the sender it was pointing at, because an owning
            // record deletes its sender on release.
            CSender* own = new CSender;
            own->CopySender(*m_pSender);
            own->m_index = m_pSender->m_index;
            for (int i = 0; i < SENDER_PORT_SLOTS; ++i) own->m_ports[i] = m_pSender->m_ports[i];
            m_pSender = own;
        } else {
            // The record was the owner up to now, so it deletes the sender here and is left empty.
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
// snapshot shares rather than copies, and its port count: the first step
// compares against it, so a sender of fewer ports would otherwise see a
// change where there is none.
CSenderRecordItem* CSenderRecordItem::Clone() const {
    // Created as a non-owner so that the constructor allocates no CSender; the flag is then set by
    // hand, because the snapshot belongs to the copy.
    CSenderRecordItem* copy = new CSenderRecordItem(false);
    copy->m_bOwner = true;
    copy->m_bSnapshot = true;
    copy->m_id = QUuid::createUuid();
    copy->m_portCount = GetPortCount();
    copy->m_recentPortIndex = 0;
    for (int g = 0; g < SENDER_PORT_SLOTS / m_ciGroupSize; ++g) {
        if (m_bSnapshot && m_groups[g]) copy->m_groups[g] = m_groups[g];
    }
    // Fills the slots that no shared group covered, from the live sender if there is one and
    // otherwise with default ports. After this all 160 slots hold a snapshot.
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        if (copy->GetPort(i)) continue;
        static const std::shared_ptr<const SPortSnap> kNone;
        copy->Slot(i) = MakeSnap(m_pSender ? *m_pSender->GetPort(i) : CPort(), kNone);
    }
    return copy;
}

// Copies the ports only; this record's id, port count and recent port stay as they were. Between
// two snapshots just pointers are passed on, while a live sender on either side means copying port
// contents.
bool CSenderRecordItem::CopyFrom(CSenderRecordItem* other) {
    if (!other || !other->HasSender() || !HasSender()) return false;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        if (m_pSender) {
            m_pSender->m_ports[i] = *other->GetPort(i);
        } else if (other->m_bSnapshot && other->m_groups[i / m_ciGroupSize]) {
            Slot(i) = other->m_groups[i / m_ciGroupSize]->ports[i % m_ciGroupSize];
        } else {
            Slot(i) = MakeSnap(*other->GetPort(i), nullptr);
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
            // No earlier snapshot is passed, so every cabinet is copied and nothing is shared with
            // the slot's old content.
            Slot(i) = MakeSnap(sender->m_ports[i], nullptr);
        }
    }
    return true;
}

namespace {
// The port callback takes an untyped pointer so that one loop can compare a record with either
// another record or a sender. Counts above 160 are compared as numbers, but only the first 160
// slots are visited. A port missing on either side makes the result false.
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
    if (m_bSnapshot && other->m_bSnapshot) {
        // Compared by their snapshots: nothing is put together.
        if (GetPortCount() != other->GetPortCount()) return false;
        for (int i = 0; i < GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
            const SPortSnap* x = Snap(i);
            const SPortSnap* y = other->Snap(i);
            if (!x || !y || !SameSnap(*x, *y)) return false;
        }
        return true;
    }
    // At least one side is a live sender here, so ports are fetched through GetPort, which
    // assembles them for a side that is a snapshot.
    return SamePorts(
        *this, GetPortCount(),
        [](const void* o, int i) { return static_cast<const CSenderRecordItem*>(o)->GetPort(i); },
        other, other->GetPortCount());
}

bool CSenderRecordItem::BeDataSameAs(CSender* sender) const {
    if (!sender || !HasSender()) return false;
    if (m_bSnapshot) {
        if (GetPortCount() != sender->GetPortCount()) return false;
        for (int i = 0; i < GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
            const SPortSnap* x = Snap(i);
            if (!x) return false;
            const CPort& port = *sender->GetPort(i);
            const std::vector<const CTile*> tiles = TilesOf(port);
            // The cabinet counts have to match before the loop below, which indexes both lists by
            // the same j.
            if (!SameHeader(port, *x->header, false) || int(tiles.size()) != x->tileCount)
                return false;
            for (int j = 0; j < x->tileCount; ++j)
                if (!(*x->Tile(j) == *tiles[size_t(j)])) return false;
        }
        return true;
    }
    return SamePorts(
        *this, GetPortCount(),
        [](const void* o, int i) {
            return static_cast<const CPort*>(static_cast<const CSender*>(o)->GetPort(i));
        },
        sender, sender->GetPortCount());
}

// Gives -1 when the record is empty, which keeps that case apart from port index 0.
int CSenderRecordItem::GetUndoRedoStepPort() const {
    if (m_pSender) return m_pSender->GetRecentPortIndex();
    return m_bSnapshot ? m_recentPortIndex : -1;
}
