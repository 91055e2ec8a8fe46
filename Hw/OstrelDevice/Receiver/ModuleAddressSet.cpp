/*
 * Stores addresses in the order they were added and finds the walk order by search: each step
 * scans the whole vector for the lowest Position above the cursor's. The cursor is a group and
 * module pair, not an iterator, so adding addresses during a walk does not invalidate it.
 * FindFirst(1) has to come first, since both FindNext overloads return false in any other mode.
 */
#include "ModuleAddressSet.h"

CModuleAddressSet::~CModuleAddressSet() {
    Reset();
}

void CModuleAddressSet::Reset() {
    m_nFindMode = 0;
    m_nCurGroup = m_nCurModule = -1;
    m_vecAddress.clear();
}

int CModuleAddressSet::Position(int group, int module) {
    if (group < 0 || module < 0) return -1;
    // Module 7 takes places 0 to 31, module 6 starts at 32, and group 5 of module 6 gives 37.
    return (7 - module) * 32 + group;
}

bool CModuleAddressSet::AddAddress(SModuleAddress address) {
    if (unsigned(address.nGroup) > 31 || unsigned(address.nModule) > 7) return false;
    if (!Find(address.nGroup, address.nModule)) m_vecAddress.push_back(address);
    return true;
}

bool CModuleAddressSet::Find(int group, int module) const {
    for (const SModuleAddress& a : m_vecAddress)
        if (a.nGroup == group && a.nModule == module) return true;
    return false;
}

bool CModuleAddressSet::MoveAfter(int position) {
    const SModuleAddress* best = nullptr;
    for (const SModuleAddress& a : m_vecAddress) {
        const int p = Position(a.nGroup, a.nModule);
        if (p > position && (!best || p < Position(best->nGroup, best->nModule))) best = &a;
    }
    // The cursor stays put at the end, so a further FindNext(address) hands back the last address
    // again, with false.
    if (!best) return false;
    m_nCurGroup = best->nGroup;
    m_nCurModule = best->nModule;
    return true;
}

bool CModuleAddressSet::FindFirst(int mode) {
    m_nFindMode = mode;
    m_nCurGroup = m_nCurModule = -1;
    if (mode != 1) return false;
    return MoveAfter(-1);
}

bool CModuleAddressSet::FindNext(int group, int module) {
    if (m_nFindMode != 1) return false;
    return MoveAfter(Position(group, module));
}

bool CModuleAddressSet::FindNext(SModuleAddress& address) {
    address.nGroup = m_nCurGroup;
    address.nModule = m_nCurModule;
    if (m_nFindMode != 1) return false;
    return MoveAfter(Position(m_nCurGroup, m_nCurModule));
}
