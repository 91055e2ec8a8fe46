/*
 * Looks up and edits rows of the scene list, by row index or by scene number. A row index outside
 * the list changes nothing or yields an empty row.
 */
#include "SceneCallSheetData.h"

void CSceneCallSheetData::DelOneSceneData(int i) {
    if (CheckIndexIsLegal(i)) m_rows.erase(m_rows.begin() + i);
}

SSceneSheetCellData CSceneCallSheetData::GetOneSceneData(int i) const {
    return CheckIndexIsLegal(i) ? m_rows[size_t(i)] : SSceneSheetCellData();
}

void CSceneCallSheetData::UpdateOneSceneName(int i, const QString& name) {
    if (CheckIndexIsLegal(i)) m_rows[size_t(i)].name = name;
}

int CSceneCallSheetData::GetIndexByNumber(int number) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].number == number) return static_cast<int>(i);
    return -1;
}

void CSceneCallSheetData::ChangeCycleCheck(int i) {
    if (CheckIndexIsLegal(i)) m_rows[size_t(i)].cycleCheck = !m_rows[size_t(i)].cycleCheck;
}

// Sets the check of one row; a caller that wants all of them has to go through the rows.
void CSceneCallSheetData::ChangeCycleSelectAll(int i, bool on) {
    if (CheckIndexIsLegal(i)) m_rows[size_t(i)].cycleCheck = on;
}

// Writes the numbers of the ticked rows in list order and stops at capacity: with three ticked and
// a capacity of 2, the third is left out and 2 is returned.
int CSceneCallSheetData::GetCycleNumber(uint16_t* out, int capacity) const {
    if (!out) return 0;
    int n = 0;
    for (const SSceneSheetCellData& row : m_rows) {
        if (n >= capacity) break;
        if (row.cycleCheck) out[n++] = static_cast<uint16_t>(row.number & 0xFFFF);
    }
    return n;
}

// Ticks the first row with this number and leaves the other rows' checks alone; an unknown number
// changes nothing.
void CSceneCallSheetData::SetCycleCheckEnable(uint16_t number) {
    for (SSceneSheetCellData& row : m_rows)
        if (row.number == number) {
            row.cycleCheck = true;
            return;
        }
}
