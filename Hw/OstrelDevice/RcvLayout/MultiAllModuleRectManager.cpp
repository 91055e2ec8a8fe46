/*
 * Keeps the module rectangles of a cabinet in one owning list and answers queries, edits,
 * selection, layout and buffer storage over them. A module is addressed by the index it carries,
 * not by its place in the list, so edits by module look it up first and do nothing when it is
 * absent. Questions about groups are passed down to the modules and combined here. Rectangle
 * selection needs indexes that run from 0 without gaps, which ChangeModuleRectIndex restores after
 * deletions. Loading and copying build a new list aside and put it in place at the end.
 */
#include "MultiAllModuleRectManager.h"

#include <algorithm>
#include <cstdint>

bool CmpModuleIndex(const CMultiOneModuleRectInfo* a, const CMultiOneModuleRectInfo* b) {
    return a->GetModuleIndex() < b->GetModuleIndex();
}

// The first match in list order wins, so a second module with the same index is out of reach of
// lookups by index. The list keeps ownership; the pointer is good only while the entry exists.
CMultiOneModuleRectInfo* CMultiAllModuleRectManager::QueryModuleRectInfo(int module) const {
    for (const auto& m : m_rects)
        if (m->GetModuleIndex() == module) return m.get();
    return nullptr;
}

CMultiOneGroupRectInfo* CMultiAllModuleRectManager::QueryGroupRectInfo(int module,
                                                                       int group) const {
    const CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module);
    return m ? m->QueryGroupRectInfo(group) : nullptr;
}

// Goes by list position, not by carried index: once module 0 of three is deleted, position 0 holds
// the module with index 1.
CMultiOneModuleRectInfo* CMultiAllModuleRectManager::ModuleRectAt(int i) const {
    if (i < 0 || i >= static_cast<int>(m_rects.size())) return nullptr;
    return m_rects[static_cast<size_t>(i)].get();
}

// Sorts a separate list of borrowed pointers, so the stored order does not change. The stable sort
// keeps modules with equal indexes in list order.
std::vector<CMultiOneModuleRectInfo*> CMultiAllModuleRectManager::ModulesInIndexOrder() const {
    std::vector<CMultiOneModuleRectInfo*> order;
    for (const auto& m : m_rects) order.push_back(m.get());
    std::stable_sort(order.begin(), order.end(), CmpModuleIndex);
    return order;
}

void CMultiAllModuleRectManager::AddModuleRectInfo(const CMultiOneModuleRectInfo* rect) {
    if (!rect) return;
    auto copy = std::make_unique<CMultiOneModuleRectInfo>(*rect);
    // Counting, layout and saving pass over modules without this flag, so a copy left unmarked
    // would be ignored by them. The index comes in as the caller set it and is not checked against
    // those present.
    copy->SetIsInited(true);
    m_rects.push_back(std::move(copy));
}

// Fills the grid column by column, taking only the size from the template's rectangle. With an
// empty list, 2 rows and 3 columns, index 3 lands in column 1, row 1, at x0 + width, y0 + height.
void CMultiAllModuleRectManager::BatchAddModuleRectInfo(const CMultiOneModuleRectInfo* tmpl, int x0,
                                                        int y0, int rows, int columns) {
    if (!tmpl || rows <= 0 || columns <= 0) return;
    const SCustomRect t = tmpl->GetModuleRect();
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            auto m = std::make_unique<CMultiOneModuleRectInfo>(*tmpl);
            // The list size is a free index only while the indexes present run from 0 without
            // gaps.
            m->SetModuleIndex(static_cast<int>(m_rects.size()));
            m->SetModuleRect({x0 + c * t.width, y0 + r * t.height, t.width, t.height});
            m->SetIsInited(true);
            m->SetUnGroupedAllRect();
            m_rects.push_back(std::move(m));
        }
}

void CMultiAllModuleRectManager::DeleteModuleRectInfoByType(int type) {
    m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(),
                                 [type](const auto& m) { return m->GetModuleType() == type; }),
                  m_rects.end());
}

// Removes the first match only, and must return at once because the erase invalidates the
// iterator. The remaining modules keep their indexes, so a gap stays until ChangeModuleRectIndex
// runs.
void CMultiAllModuleRectManager::DeleteModuleRectInfoByIndex(int module) {
    for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
        if ((*it)->GetModuleIndex() == module) {
            m_rects.erase(it);
            return;
        }
}

// Numbers the modules by list position: indexes 0, 2, 3 become 0, 1, 2. Module indexes a caller
// has kept from before may then mean another module.
void CMultiAllModuleRectManager::ChangeModuleRectIndex() {
    for (size_t i = 0; i < m_rects.size(); ++i) m_rects[i]->SetModuleIndex(static_cast<int>(i));
}

void CMultiAllModuleRectManager::ModifyModuleRectGroupNumber(int module, int group,
                                                             int groupIndex) {
    if (CMultiOneGroupRectInfo* g = QueryGroupRectInfo(module, group)) {
        g->SetGroupIndex(groupIndex);
        // Group index -1 stands for ungrouped, so the flag is derived from it and the two stay in
        // step.
        g->SetIsEanbleGrouped(groupIndex != -1);
    }
}

void CMultiAllModuleRectManager::ModifyModuleRectType(int module, int type) {
    if (CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module)) m->SetModuleType(type);
}

void CMultiAllModuleRectManager::ModifyModuleRect(int module, SCustomRect rect) {
    if (CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module)) m->SetModuleRect(rect);
}

void CMultiAllModuleRectManager::SetMultiModuleStartX(int module, int x) {
    if (CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module)) m->SetMultiModuleStartX(x);
}

void CMultiAllModuleRectManager::SetMultiModuleStartY(int module, int y) {
    if (CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module)) m->SetMultiModuleStartY(y);
}

// A group's rectangle is relative to its module, so the module's origin is added: a module at
// (128, 64) with a group at (0, 16) gives (128, 80). When either is missing, out keeps its old
// value.
void CMultiAllModuleRectManager::GetRealDataGroupRectByIndex(int module, int group,
                                                             SCustomRect& out) const {
    const CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module);
    const CMultiOneGroupRectInfo* g = m ? m->QueryGroupRectInfo(group) : nullptr;
    if (!g) return;
    const SCustomRect mr = m->GetModuleRect(), gr = g->GetGroupRect();
    out = {mr.x + gr.x, mr.y + gr.y, gr.width, gr.height};
}

// The arguments are only ever raised, so a caller must set them to 0 first to get the plain size.
// The size is measured from the origin: a single module at x 64 with width 128 gives 192.
void CMultiAllModuleRectManager::GetCabinetSize(int& width, int& height) const {
    // Summed wide and held at the int range: a module moved far out must
    // not wrap the size negative.
    const auto edge = [](int at, int extent) {
        return static_cast<int>(std::clamp<int64_t>(int64_t(at) + extent, INT32_MIN, INT32_MAX));
    };
    for (const auto& m : m_rects) {
        const SCustomRect r = m->GetModuleRect();
        width = std::max(width, edge(r.x, r.width));
        height = std::max(height, edge(r.y, r.height));
    }
}

int CMultiAllModuleRectManager::GetInitedModuleRectInfoCount() const {
    return static_cast<int>(
        std::count_if(m_rects.begin(), m_rects.end(), [](const auto& m) { return m->IsInited(); }));
}

int CMultiAllModuleRectManager::GetEffectiveGroupCount() const {
    int n = 0;
    for (const auto& m : m_rects)
        if (m->IsInited()) n += m->GetEffectiveGroupCount();
    return n;
}

int CMultiAllModuleRectManager::GetSelectedModuleCount() const {
    return static_cast<int>(std::count_if(m_rects.begin(), m_rects.end(),
                                          [](const auto& m) { return m->IsSelected(); }));
}

// Groups count even in a module that is not itself selected.
int CMultiAllModuleRectManager::GetSelectedGroupCount() const {
    int n = 0;
    for (const auto& m : m_rects) n += m->GetSelectedGroupCount();
    return n;
}

void CMultiAllModuleRectManager::SetSelecteNone() {
    for (auto& m : m_rects) {
        m->SetIsSelected(false);
        m->SetGroupSelecteNone();
    }
}

void CMultiAllModuleRectManager::SetSelecteAll() {
    for (auto& m : m_rects) {
        m->SetIsSelected(true);
        m->SetSelecteAllGroup();
    }
}

// An empty list counts as fully selected.
bool CMultiAllModuleRectManager::IsSelecteAll() const {
    return std::all_of(m_rects.begin(), m_rects.end(),
                       [](const auto& m) { return m->IsSelected() && m->IsGroupSelecteAll(); });
}

bool CMultiAllModuleRectManager::IsSelectMultiModule(int module) const {
    const CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module);
    return m && m->IsSelected();
}

bool CMultiAllModuleRectManager::IsSelectMultiModuleDataGroup(int module, int group) const {
    const CMultiOneGroupRectInfo* g = QueryGroupRectInfo(module, group);
    return g && g->IsSelected();
}

bool CMultiAllModuleRectManager::SelectMultiModuleByRect(const SRect& rect) {
    if (m_rects.empty()) return false;
    bool changed = false;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        // Looks up by carried index, not position. The first missing index ends the walk with
        // false, and modules already handled keep their new selection.
        CMultiOneModuleRectInfo* m = QueryModuleRectInfo(static_cast<int>(i));
        if (!m) return false;
        const bool inside = !IsRectOutside(m->GetModuleRect(), rect);
        if (m->IsSelected() != inside) {
            m->SetIsSelected(inside);
            changed = true;
        }
        // Runs even when the module's own state did not change, since the rectangle may cover
        // other groups now. Group changes do not enter the returned value.
        if (m->IsSelected()) m->SelectGroupByRect(rect);
    }
    return changed;
}

// Packs the selected modules edge to edge in index order, behind the first one, which stays put
// and sets the line. Horizontally, a first module at x 10 with widths 64, 32, 64 puts the others
// at 74 and 106. The result is true from two modules on, even if none had to move.
bool CMultiAllModuleRectManager::LayOutSelected(bool horizontal) {
    // Reorders the stored list itself, so list positions and the order of saved records change
    // too, even when fewer than two modules are selected.
    std::stable_sort(m_rects.begin(), m_rects.end(),
                     [](const auto& a, const auto& b) { return CmpModuleIndex(a.get(), b.get()); });
    int considered = 0, line = 0, running = 0;
    for (auto& m : m_rects) {
        if (!m->IsInited() || !m->IsSelected()) continue;
        SCustomRect r = m->GetModuleRect();
        if (considered++ == 0) {
            line = horizontal ? r.y : r.x;
            running = horizontal ? r.x + r.width : r.y + r.height;
            continue;
        }
        if (horizontal) {
            r.x = running;
            r.y = line;
            running += r.width;
        } else {
            r.x = line;
            r.y = running;
            running += r.height;
        }
        m->SetModuleRect(r);
    }
    return considered >= 2;
}

bool CMultiAllModuleRectManager::SelectedCabinetModuleHorizontalSort() {
    return LayOutSelected(true);
}

bool CMultiAllModuleRectManager::SelectedCabinetModuleVerticalSort() {
    return LayOutSelected(false);
}

// Works in two passes: the first finds the outermost edge among the selected modules, the second
// moves each of them to it. It cannot be one pass, because the edge is known only after the last
// module.
bool CMultiAllModuleRectManager::SelectedCabinetModuleAlign(EAlignType align) {
    if (m_rects.empty() || align < enAlignTop || align > enAlignRight) return false;
    auto value = [align](const SCustomRect& r) {
        switch (align) {
            case enAlignTop:
                return r.y;
            case enAlignBottom:
                return r.y + r.height;
            case enAlignLeft:
                return r.x;
            default:
                return r.x + r.width;
        }
    };
    const bool smaller = align == enAlignTop || align == enAlignLeft;
    std::vector<CMultiOneModuleRectInfo*> chosen;
    int ref = 0;
    bool aligned = true;
    for (auto& m : m_rects) {
        if (!m->IsInited() || !m->IsSelected()) continue;
        const int v = value(m->GetModuleRect());
        if (chosen.empty()) {
            // Seeded from the first module; a start at 0 would win over positive top or left edges
            // and over negative bottom or right ones.
            ref = v;
        } else if (v != ref) {
            ref = smaller ? std::min(ref, v) : std::max(ref, v);
            aligned = false;
        }
        chosen.push_back(m.get());
    }
    // Still true with no or one module selected, so false also means that nothing was moved.
    if (aligned) return false;
    for (CMultiOneModuleRectInfo* m : chosen) {
        SCustomRect r = m->GetModuleRect();
        switch (align) {
            case enAlignTop:
                r.y = ref;
                break;
            case enAlignBottom:
                // The edge is exclusive, so the height is taken off: with bottoms at 64 and 96,
                // ref is 96 and a module 64 high moves to y 32.
                r.y = ref - r.height;
                break;
            case enAlignLeft:
                r.x = ref;
                break;
            default:
                r.x = ref - r.width;
                break;
        }
        m->SetModuleRect(r);
    }
    return true;
}

void CMultiAllModuleRectManager::DeleteAllInvaildGroupIndex(int limit) {
    for (auto& m : m_rects)
        if (m->IsInited()) m->DeleteAllInvaildGroupIndex(limit);
}

bool CMultiAllModuleRectManager::IsAllDataGroupGrouped() const {
    return std::all_of(m_rects.begin(), m_rects.end(),
                       [](const auto& m) { return m->IsAllDataGroupGrouped(); });
}

bool CMultiAllModuleRectManager::IsCurGroupIndexExisted(int group) const {
    return std::any_of(m_rects.begin(), m_rects.end(),
                       [group](const auto& m) { return m->IsCurGroupIndexExisted(group); });
}

bool CMultiAllModuleRectManager::IsExistInvalidGroupInSeleted() const {
    return std::any_of(m_rects.begin(), m_rects.end(),
                       [](const auto& m) { return m->IsExistInvalidGroupInSeleted(); });
}

bool CMultiAllModuleRectManager::IsExistGroupedInAllDataGroup() const {
    return std::any_of(m_rects.begin(), m_rects.end(),
                       [](const auto& m) { return m->IsExistGroupedInAllDataGroup(); });
}

bool CMultiAllModuleRectManager::IsModuleExistInvalidGroup(int module) const {
    const CMultiOneModuleRectInfo* m = QueryModuleRectInfo(module);
    return m && m->IsExistInvalidGroup();
}

// Finds the lowest group index not in use below count: with 0, 1 and 3 taken and count 4 it gives
// 2. It gives -1 when all are taken or count is not positive.
int CMultiAllModuleRectManager::GetCurMinDataGroupIndex(int count) const {
    for (int n = 0; n < count; ++n)
        if (!IsCurGroupIndexExisted(n)) return n;
    return -1;
}

// Rebuilds the list in index order, so positions here may differ from those in the source. The
// present modules are released only once all the copies exist.
void CMultiAllModuleRectManager::Copy(const CMultiAllModuleRectManager* src) {
    if (!src || src == this) return;
    std::vector<std::unique_ptr<CMultiOneModuleRectInfo>> rects;
    for (const CMultiOneModuleRectInfo* m : src->ModulesInIndexOrder()) {
        auto copy = std::make_unique<CMultiOneModuleRectInfo>();
        copy->Copy(m);
        rects.push_back(std::move(copy));
    }
    m_rects = std::move(rects);
}

void CMultiAllModuleRectManager::RotationModuleRectInfo(ERotationAngle code) {
    int W = 0, H = 0;
    // Measured once, before any module turns: the rotation rules need the container's size before
    // the turn, and measuring inside the loop would mix turned and unturned modules.
    GetCabinetSize(W, H);
    for (auto& m : m_rects) m->RotationModuleRectInfo(code, W, H);
}

// Counts the same modules that SaveModuleRectInfoToBuffer writes, so the two conditions must
// change together. The sum is taken wide and held at the int maximum.
int CMultiAllModuleRectManager::GetModuleRectInfoBufLen() const {
    int64_t n = 0;
    for (const auto& m : m_rects)
        if (m->IsInited()) n += m->GetModuleRectInfoBufLen();
    return static_cast<int>(std::min<int64_t>(n, INT32_MAX));
}

// Writes the records back to back in list order. Each gets only the space that is left, and a
// short buffer ends the walk but still returns 0, so the caller should size it with
// GetModuleRectInfoBufLen.
uint32_t CMultiAllModuleRectManager::SaveModuleRectInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0xE0830014u;
    int64_t at = 0;
    for (const auto& m : m_rects) {
        if (!m->IsInited()) continue;
        if (at >= length) break;
        m->SaveModuleRectInfoToBuffer(buffer + at, static_cast<int>(length - at));
        at += m->GetModuleRectInfoBufLen();
    }
    return 0;
}

uint32_t CMultiAllModuleRectManager::LoadModuleRectInfoFromBuffer(const uint8_t* buffer, int count,
                                                                  int length) {
    if (!buffer || count < 0 || length < 0) return 0xE0830013u;
    // Each record needs at least its head, so an impossible count is refused before anything is
    // read. The product is taken wide so that a large count cannot overflow.
    if (int64_t(count) * CMultiOneModuleRectInfo::kHeadLen > length) return 0xE0830013u;
    std::vector<std::unique_ptr<CMultiOneModuleRectInfo>> rects;
    int64_t at = 0;
    for (int i = 0; i < count; ++i) {
        auto m = std::make_unique<CMultiOneModuleRectInfo>();
        const uint32_t rc =
            m->LoadModuleRectInfoFromBuffer(buffer + at, static_cast<int>(length - at));
        // Leaves before m_rects is touched, so a failed load keeps the present modules.
        if (rc != 0) return rc;
        // The step is the length the loaded record reports, which may reach past the data; the cap
        // keeps the offset inside the buffer and the remaining length from going negative.
        at = std::min<int64_t>(at + m->GetModuleRectInfoBufLen(), length);
        // A record without the initialised flag is never written back, so
        // it is not kept either: what loads is what a save writes.
        if (m->IsInited()) rects.push_back(std::move(m));
    }
    m_rects = std::move(rects);
    return 0;
}
