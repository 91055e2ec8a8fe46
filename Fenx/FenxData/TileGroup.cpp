/*
 * Implements one node of the group tree. Every constructor allocates a rotation record and a
 * sub-group set, and the destructor frees both, so neither pointer is null in between. Copying
 * writes through these pointers instead of replacing them. Id changes and selection travel down
 * the tree through the sub-group set, while an offset moves only the group's own rotation
 * geometry.
 */
#include "TileGroup.h"

#include "InterfaceEnumDefine.h"
#include "TileGroupSet.h"

CTileGroup::CTileGroup()
    : m_id(QUuid::createUuid()),
      m_pRotateParam(new SRotateParam),
      m_pSubGroupSet(new CTileGroupSet) {}

CTileGroup::CTileGroup(const CTileGroup& other)
    : m_pRotateParam(new SRotateParam), m_pSubGroupSet(new CTileGroupSet) {
    CopyFrom(other);
}

CTileGroup& CTileGroup::operator=(const CTileGroup& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

CTileGroup::~CTileGroup() {
    delete m_pRotateParam;
    delete m_pSubGroupSet;
}

void CTileGroup::CopyFrom(const CTileGroup& other) {
    m_id = other.m_id;
    m_parentId = other.m_parentId;
    m_selectFlags = other.m_selectFlags;
    *m_pRotateParam = *other.m_pRotateParam;
    *m_pSubGroupSet = *other.m_pSubGroupSet;
}

bool CTileGroup::operator==(const CTileGroup& other) const {
    if (this == &other) return true;
    return m_id == other.m_id && m_parentId == other.m_parentId &&
           m_selectFlags == other.m_selectFlags && *m_pRotateParam == *other.m_pRotateParam &&
           *m_pSubGroupSet == *other.m_pSubGroupSet;
}

// The direct sub-groups store this id as their parent link, so they are re-linked at once. Deeper
// groups name their own parents and need no change.
void CTileGroup::SetID(QUuid id) {
    m_id = id;
    for (int i = 0; i < m_pSubGroupSet->GetDirectCount(); ++i) {
        CTileGroup* sub = m_pSubGroupSet->GetDirectGroupByDirIndex(i);
        if (sub) sub->SetParentGroupID(id);
    }
}

void CTileGroup::ModifyIDAndRecord(QList<SGuidCompare>& records) {
    const QUuid newId = QUuid::createUuid();
    records.append(SGuidCompare{m_id, newId});
    SetID(newId);
    // Runs after SetID, so the children already carry the new parent id when each renews its own.
    // The links stay whole, and the record of a group precedes those of its sub-groups.
    for (int i = 0; i < m_pSubGroupSet->GetDirectCount(); ++i) {
        CTileGroup* sub = m_pSubGroupSet->GetDirectGroupByDirIndex(i);
        if (sub) sub->ModifyIDAndRecord(records);
    }
}

bool CTileGroup::IsSelected(int page) const {
    return page == enLayoutDesignDlg && (m_selectFlags & 0x1u) != 0;
}

void CTileGroup::SetSelected(int page, bool on) {
    if (page == enLayoutDesignDlg) {
        if (on) {
            m_selectFlags |= 0x1u;
        } else {
            m_selectFlags &= ~0x1u;
        }
    }
    // Reached for every page: the page test above guards this group's own bit, and each sub-group
    // repeats that test for itself.
    for (int i = 0; i < m_pSubGroupSet->GetDirectCount(); ++i) {
        CTileGroup* sub = m_pSubGroupSet->GetDirectGroupByDirIndex(i);
        if (sub) sub->SetSelected(page, on);
    }
}

int CTileGroup::GetSubGroupCount() const {
    return m_pSubGroupSet->GetDirectCount();
}

void CTileGroup::SetRotateParam(SRotateParam* param) {
    if (param) *m_pRotateParam = *param;
}

void CTileGroup::SetOffset(int dx, int dy) {
    m_pRotateParam->m_Center.rx() += dx;
    m_pRotateParam->m_Center.ry() += dy;
    m_pRotateParam->m_LeftTop.rx() += dx;
    m_pRotateParam->m_LeftTop.ry() += dy;
}

bool CTileGroup::HasAnySubGroupInArray(QList<QUuid>& ids) const {
    if (ids.contains(m_id)) return true;
    QList<CTileGroup*> below;
    m_pSubGroupSet->GetGroupListRecursive(below);
    for (const CTileGroup* g : below) {
        if (g && g->HasAnySubGroupInArray(ids)) return true;
    }
    return false;
}
