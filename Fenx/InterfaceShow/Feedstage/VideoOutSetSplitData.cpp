/*
 * Keeps two ascending lists of line positions, one per direction, and finds, moves and hit-tests
 * lines in them. Methods reach a list through List(), whose null result for an unknown type
 * becomes their failure value. Indexes are places in the sorted list, so an insert or delete can
 * shift them. The stored selection is not adjusted when that happens.
 */
#include "VideoOutSetSplitData.h"

#include <algorithm>
#include <cstdlib>

std::vector<uint16_t>* CVideoOutSetSplitData::List(int type) {
    if (type == enSpiltLineLevel) return &m_level;
    if (type == enSpiltLineVertical) return &m_vertical;
    return nullptr;
}

// The non-const overload only picks an address and changes nothing, so casting const away here
// modifies no data.
const std::vector<uint16_t>* CVideoOutSetSplitData::List(int type) const {
    return const_cast<CVideoOutSetSplitData*>(this)->List(type);
}

// Only the line positions count. Selection, backup lines and ruler frame are ignored.
bool CVideoOutSetSplitData::operator!=(const CVideoOutSetSplitData& other) const {
    return m_vertical != other.m_vertical || m_level != other.m_level;
}

bool CVideoOutSetSplitData::AddSpiltLine(EnSpiltLieneType type, uint16_t pos) {
    std::vector<uint16_t>* list = List(type);
    if (!list) return false;
    // In front of the first entry not below it, so the list stays ascending.
    list->insert(std::lower_bound(list->begin(), list->end(), pos), pos);
    return true;
}

int CVideoOutSetSplitData::GetSpiltLineCount(int type) const {
    const std::vector<uint16_t>* list = List(type);
    return list ? static_cast<int>(list->size()) : 0;
}

int CVideoOutSetSplitData::GetSpiltLinePos(int type, int index) const {
    const std::vector<uint16_t>* list = List(type);
    // Positions are unsigned, so -1 cannot be mistaken for one.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return -1;
    return (*list)[static_cast<size_t>(index)];
}

// Among duplicates the lowest index is returned.
int CVideoOutSetSplitData::GetSpiltLineIndex(EnSpiltLieneType type, int pos) const {
    const std::vector<uint16_t>* list = List(type);
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i] == pos) return static_cast<int>(i);
    }
    return -1;
}

// Deletes by value, so among duplicates the first one goes. The list left behind is the same
// either way.
bool CVideoOutSetSplitData::DeleteOneSpiltLineByIndex(EnSpiltLieneType type, int index) {
    const int pos = GetSpiltLinePos(type, index);
    if (pos < 0) return false;
    return DeleteOneSpiltLineByLinePos(type, static_cast<uint16_t>(pos));
}

bool CVideoOutSetSplitData::DeleteOneSpiltLineByLinePos(EnSpiltLieneType type, uint16_t pos) {
    std::vector<uint16_t>* list = List(type);
    if (!list) return false;
    auto it = std::find(list->begin(), list->end(), pos);
    // A position that is not in the list still counts as success; only an unknown type returns
    // false.
    if (it != list->end()) list->erase(it);
    return true;
}

bool CVideoOutSetSplitData::ChangeOneSpiltLinePos(EnSpiltLieneType type, uint16_t oldPos,
                                                  uint16_t newPos) {
    if (!List(type)) return false;
    // Removing and inserting again keeps the order, so the line's index may change: moving 100 to
    // 250 in 100, 200, 300 takes it from index 0 to 1. If oldPos is absent, newPos is still added.
    DeleteOneSpiltLineByLinePos(type, oldPos);
    return AddSpiltLine(type, newPos);
}

bool CVideoOutSetSplitData::ChangeOneSpiltLinePosByIndex(EnSpiltLieneType type, int index,
                                                         uint16_t newPos) {
    const int pos = GetSpiltLinePos(type, index);
    if (pos < 0) return false;
    return ChangeOneSpiltLinePos(type, static_cast<uint16_t>(pos), newPos);
}

// Drops the backup positions too, but leaves the selection for ClearSelectLineData.
bool CVideoOutSetSplitData::ClearSpiltLine() {
    m_vertical.clear();
    m_level.clear();
    ClearBackupLine();
    return true;
}

void CVideoOutSetSplitData::ClearBackupLine() {
    m_backupLevel = -1;
    m_backupVertical = -1;
}

int CVideoOutSetSplitData::GetBackupSpiltLine(EnSpiltLieneType type) const {
    if (type == enSpiltLineLevel) return m_backupLevel;
    if (type == enSpiltLineVertical) return m_backupVertical;
    return -1;
}

bool CVideoOutSetSplitData::SetSelectSpiltLine(EnSpiltLieneType type, int index) {
    // A negative index passes and means that no line is selected.
    if (List(type) && index >= GetSpiltLineCount(type)) return false;
    m_selectType = type;
    m_selectIndex = index;
    return true;
}

// After a clear the type is 0, which is no enumerator, so look at the index first.
void CVideoOutSetSplitData::GetSelectSpiltLine(EnSpiltLieneType& type, int& index) const {
    type = static_cast<EnSpiltLieneType>(m_selectType);
    index = m_selectIndex;
}

// Returns true only if there was something to clear, so a caller can tell whether anything
// changed.
bool CVideoOutSetSplitData::ClearSelectLineData() {
    if (m_selectIndex == -1 && m_selectType == 0) return false;
    m_selectType = 0;
    m_selectIndex = -1;
    return true;
}

// Returns the index in the upper part and the position in the low 16 bits, or -1 for no hit. Index
// 2 at position 1080 gives 2 * 65536 + 1080 = 132152.
int CVideoOutSetSplitData::HitTestForArrow(EnSpiltLieneType type, QPoint& pt) const {
    const std::vector<uint16_t>* list = List(type);
    if (!list) return -1;
    const int tolerance = static_cast<int>(m_tolerance * 5);
    const bool level = type == enSpiltLineLevel;
    const int at = static_cast<uint16_t>(level ? pt.y() : pt.x());
    for (size_t i = 0; i < list->size(); ++i) {
        const int pos = (*list)[i];
        // Maps a canvas position to the ruler. Position 1000 with x origin 200, scale 0.5 and
        // offset 20 is marked at 420, and tolerance 1 accepts 415 to 425.
        const int mark = level ? static_cast<int>((pos - m_originY) * m_scale)
                               : static_cast<int>((pos - m_originX) * m_scale + m_arrowOffset);
        if (std::abs(mark - at) <= tolerance) return static_cast<int>(i) * 65536 + pos;
    }
    return -1;
}

void CVideoOutSetSplitData::SetRulerFrame(int originX, int originY, float scale, int arrowOffset,
                                          float tolerance) {
    m_originX = originX;
    m_originY = originY;
    m_scale = scale;
    m_arrowOffset = arrowOffset;
    m_tolerance = tolerance;
}
