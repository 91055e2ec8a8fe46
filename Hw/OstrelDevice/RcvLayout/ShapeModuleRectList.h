/*
 * Owns a cabinet's rectangles and offers lookup, renumbering, sorting, turning and block storage
 * over them. List order carries meaning: the renumbering methods hand out numbers in that order,
 * so the wanted sort comes first, and lookups by type, module or group return the first match. The
 * in-use flag decides which rectangles count toward the cabinet size, the record count and the
 * saved bytes; adding a rectangle sets it, and loading takes it from the record.
 */
#pragma once
// The list of placed module rectangles both shaped-cabinet wirings keep;
// what the wirings do apart (PSC sums, module numbering, copying) stays in
// the classes built on it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ModuleGeometry.h"

template <class TRect>
class CShapeModuleRectList {
public:
    static bool CmpRectType(const TRect* a, const TRect* b) {
        return a->GetTypeIndex() < b->GetTypeIndex();
    }
    static bool CmpRectIndex(const TRect* a, const TRect* b) {
        if (a->GetTypeIndex() != b->GetTypeIndex()) return a->GetTypeIndex() < b->GetTypeIndex();
        return a->GetModuleIndex() < b->GetModuleIndex();
    }
    static bool CmpGroup(const TRect* a, const TRect* b) {
        return a->GetGroupIndex() < b->GetGroupIndex();
    }
    static bool CmpIndexInGroup(const TRect* a, const TRect* b) {
        if (a->GetGroupIndex() != b->GetGroupIndex())
            return a->GetGroupIndex() < b->GetGroupIndex();
        return a->GetIndexInGroup() < b->GetIndexInGroup();
    }

    int GetRectInfoCount() const { return static_cast<int>(m_rects.size()); }
    // The rectangle lives on the heap and stays owned by the list, so the pointer survives sorting
    // and additions; it dies when the rectangle is deleted or the list is loaded or copied over.
    TRect* QueryRectInfo(int i) const {
        if (i < 0 || i >= static_cast<int>(m_rects.size())) return nullptr;
        return m_rects[static_cast<size_t>(i)].get();
    }
    TRect* QueryRectInfo(int type, int module) const {
        for (const auto& r : m_rects)
            if (r->GetTypeIndex() == type && r->GetModuleIndex() == module) return r.get();
        return nullptr;
    }
    TRect* QueryRectInfoByIndexInGroupNoType(int group, int indexInGroup) const {
        for (const auto& r : m_rects)
            if (r->GetGroupIndex() == group && r->GetIndexInGroup() == indexInGroup) return r.get();
        return nullptr;
    }
    TRect* QueryRectInfoByIndexInGroup(int type, int group, int indexInGroup) const {
        for (const auto& r : m_rects)
            if (r->GetTypeIndex() == type && r->GetGroupIndex() == group &&
                r->GetIndexInGroup() == indexInGroup)
                return r.get();
        return nullptr;
    }
    // A second rectangle with the same type and module is accepted; the lookup by that pair then
    // finds the earlier one.
    void AddRectInfo(const TRect* rect) {
        if (!rect) return;
        auto copy = std::make_unique<TRect>(*rect);
        copy->SetIsInited(true);
        m_rects.push_back(std::move(copy));
    }
    void DeleteShapedRectInfo(int type) {
        m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(),
                                     [type](const auto& r) { return r->GetTypeIndex() == type; }),
                      m_rects.end());
    }
    void DeleteShapedRectInfo(int type, int module) {
        for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
            if ((*it)->GetTypeIndex() == type && (*it)->GetModuleIndex() == module) {
                m_rects.erase(it);
                return;
            }
    }
    void DeleteShapedRectInfoVec() { m_rects.clear(); }
    // Every rectangle whose group index is above group, the others kept in
    // their order.
    void DeleteRectInfoAboveGroup(int group) {
        m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(),
                                     [group](const auto& r) { return r->GetGroupIndex() > group; }),
                      m_rects.end());
    }
    int GetObjectMaxGroupIndex() const {
        int n = 0;
        for (const auto& r : m_rects) n = std::max<int>(n, r->GetGroupIndex());
        return n;
    }
    // Gives 0 when the type has no rectangles; ResetRectIndex numbers from 1, so 0 cannot be
    // mistaken for a module it numbered.
    int GetObjectMaxModuleIndex(int type) const {
        int n = 0;
        for (const auto& r : m_rects)
            if (r->GetTypeIndex() == type) n = std::max(n, r->GetModuleIndex());
        return n;
    }
    int GetObjectMaxIndexInGroup(int group) const {
        int n = 0;
        for (const auto& r : m_rects)
            if (r->GetGroupIndex() == group) n = std::max<int>(n, r->GetIndexInGroup());
        return n;
    }
    void SetShapedModuleStartX(int i, int x) {
        if (TRect* r = QueryRectInfo(i)) r->SetXOffset(x);
    }
    void SetShapedModuleStartY(int i, int y) {
        if (TRect* r = QueryRectInfo(i)) r->SetYOffset(y);
    }
    void SetShapeModuleStartX(int type, int module, int x) {
        if (TRect* r = QueryRectInfo(type, module)) r->SetXOffset(x);
    }
    void SetShapeModuleStartY(int type, int module, int y) {
        if (TRect* r = QueryRectInfo(type, module)) r->SetYOffset(y);
    }
    uint16_t GetSelectedCount() const {
        return static_cast<uint16_t>(std::count_if(m_rects.begin(), m_rects.end(),
                                                   [](const auto& r) { return r->IsSelected(); }));
    }
    void SetSelecteNone() {
        for (auto& r : m_rects) r->SetIsSelected(false);
    }
    void SetSelecteAll() {
        for (auto& r : m_rects) r->SetIsSelected(true);
    }
    // An empty list counts as fully selected.
    bool IsSelecteAll() const {
        return std::all_of(m_rects.begin(), m_rects.end(),
                           [](const auto& r) { return r->IsSelected(); });
    }
    int GetValidRectInfoCount() const {
        return static_cast<int>(std::count_if(m_rects.begin(), m_rects.end(),
                                              [](const auto& r) { return r->IsInited(); }));
    }
    // The PSC and group results are only kept here; no change to the list updates them.
    void SetMaxPscFull(int v) { m_maxPscFull = v; }
    int GetMaxPscFull() const { return m_maxPscFull; }
    void SetValidGroupNum(int v) { m_validGroups = v; }
    int GetValidGroupNum() const { return m_validGroups; }
    // The arguments are only ever raised, so they must start at a set value such as 0. Modules at
    // x 0 and 64 with widths 64 and 32 give max(64, 96) = 96; empty space before the first module
    // is included.
    void GetCabinetSize(int& width, int& height) const {
        for (const auto& r : m_rects) {
            if (!r->IsInited()) continue;
            // Block values: summed wide, so that no edge wraps.
            width = static_cast<int>(std::max<int64_t>(
                width, std::min<int64_t>(int64_t(r->GetXOffset()) + r->GetWidth(), INT32_MAX)));
            height = static_cast<int>(std::max<int64_t>(
                height, std::min<int64_t>(int64_t(r->GetYOffset()) + r->GetHeight(), INT32_MAX)));
        }
    }
    void SortRectInfo() {
        std::stable_sort(m_rects.begin(), m_rects.end(), [](const auto& a, const auto& b) {
            return CmpRectIndex(a.get(), b.get());
        });
    }
    void SortGroupInfo() {
        std::stable_sort(m_rects.begin(), m_rects.end(), [](const auto& a, const auto& b) {
            return CmpIndexInGroup(a.get(), b.get());
        });
    }
    // Numbers run from 1 in list order; rectangles not in use keep their number and use none up.
    void ResetRectIndex(int type) {
        int n = 1;
        for (auto& r : m_rects)
            if (r->IsInited() && r->GetTypeIndex() == type) r->SetModuleIndex(n++);
    }
    // Closes the gap when a type is gone: called with 2, a list of types 1, 3, 3 becomes 1, 2, 2.
    // The threshold rises to each type met, so the list must be in ascending type order, as
    // SortRectInfo leaves it; a lower type after a higher one is passed over. Type 1 is never
    // lowered.
    void ChangeModuleType(int type) {
        int threshold = type;
        for (auto& r : m_rects) {
            if (r->GetTypeIndex() < threshold) continue;
            threshold = r->GetTypeIndex();
            if (r->GetTypeIndex() >= 2) r->SetTypeIndex(r->GetTypeIndex() - 1);
        }
    }
    // Counts each rectangle of the group, in use or not. After SortGroupInfo the present order is
    // kept and gaps close, so 1, 3, 4 becomes 1, 2, 3.
    void ChangeIndexInGroup(int group) {
        uint16_t n = 1;
        for (auto& r : m_rects)
            if (r->GetGroupIndex() == group) r->SetIndexInGroup(n++);
    }
    void RotationModuleRectInfo(ERotationAngle code) {
        if (!rotation::Turns(code)) return;
        int W = 0, H = 0;
        // Measured once, before any rectangle moves: measuring inside the loop would mix turned
        // and unturned places. Rectangles not in use are turned too, though they do not count
        // toward the size.
        GetCabinetSize(W, H);
        for (auto& r : m_rects) r->RotationModuleRectInfo(code, W, H);
    }
    // With 33-byte records and three of five rectangles in use this is 99.
    int GetRectInfoBufLen() const { return TRect::kRecordLen * GetValidRectInfoCount(); }
    uint32_t SaveRectInfoToBuffer(uint8_t* buffer, int length) const {
        if (!buffer) return 0;
        int64_t at = 0;
        for (const auto& r : m_rects) {
            if (!r->IsInited()) continue;
            if (at >= length) break;
            // The record is told how many bytes are left, which can be fewer than it needs when
            // the buffer is shorter than GetRectInfoBufLen.
            r->SaveGroupRectInfoToBuffer(buffer + at, static_cast<int>(length - at));
            at += TRect::kRecordLen;
        }
        return 0;
    }
    // Each record is read from the bytes that remain; records past the end of
    // the data stay empty (not in use). Refused (0xE0830010, list unchanged)
    // for a negative count, or one promising more empty records than any
    // block holds, so that a count from a block cannot claim the memory.
    uint32_t LoadRectInfoFromBuffer(const uint8_t* buffer, int count, int length) {
        if (!buffer) return 0;
        const int64_t bytes = std::max(length, 0);
        // Rounded up, so a partial last record counts: 70 bytes of 33-byte records hold 3, the
        // third with only 4 bytes. The count may then be at most 3 + 4096 = 4099.
        const int64_t held = (bytes + TRect::kRecordLen - 1) / TRect::kRecordLen;
        if (count < 0 || count - held > kMaxEmptyRects) return 0xE0830010u;
        std::vector<std::unique_ptr<TRect>> rects;
        for (int i = 0; i < count; ++i) {
            auto r = std::make_unique<TRect>();
            const int64_t at = int64_t(i) * TRect::kRecordLen;
            if (at < bytes)
                r->LoadGroupRectInfoFromBuffer(buffer + at, static_cast<int>(std::min<int64_t>(
                                                                bytes - at, TRect::kRecordLen)));
            rects.push_back(std::move(r));
        }
        // Swapped in only when complete, so an allocation that throws on the way keeps the old
        // list.
        m_rects = std::move(rects);
        return 0;
    }
    static constexpr int kMaxEmptyRects = 4096;

protected:
    // The rectangles only; the PSC results stay.
    void CopyRects(const CShapeModuleRectList& src) {
        // The copies are built aside, so copying a list onto itself does not empty the source
        // first.
        std::vector<std::unique_ptr<TRect>> rects;
        for (const auto& r : src.m_rects) rects.push_back(std::make_unique<TRect>(*r));
        m_rects = std::move(rects);
    }

    std::vector<std::unique_ptr<TRect>> m_rects;
    int m_maxPscFull = 0;
    int m_validGroups = 0;
};
