/*
 * Owns a list of module types and turns it into and out of one byte block in which all basic
 * records stand before all detail records. Saving and measuring take the inited routes only, while
 * lookup, sorting, renumbering and rotation work on the whole list. Each route is its own heap
 * object, so pointers from the queries survive growth and sorting, but not removal of that route,
 * loading or copying over the list. A derived class loads and copies through the protected
 * LoadRoutes and CopyRoutes.
 */
#pragma once
// The list of shaped module types both cabinet wirings keep. LoadBasic is
// the route's reader of its fixed-size record, named apart by the wirings.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ModuleGeometry.h"

template <class TRoute, uint32_t (TRoute::*LoadBasic)(const uint8_t*, int)>
class CShapeModuleRouteList {
public:
    static bool CmpRouteType(const TRoute* a, const TRoute* b) {
        return a->GetTypeIndex() < b->GetTypeIndex();
    }

    int GetRouteInfoCount() const { return static_cast<int>(m_routes.size()); }
    TRoute* QueryRouteInfoByIndex(int i) const {
        if (i < 0 || i >= static_cast<int>(m_routes.size())) return nullptr;
        return m_routes[static_cast<size_t>(i)].get();
    }
    TRoute* QueryRouteInfoByType(int type) const {
        // The first match wins, inited or not, so a later duplicate of the type stays hidden.
        for (const auto& r : m_routes)
            if (r->GetTypeIndex() == type) return r.get();
        return nullptr;
    }
    void AddRouteInfo(const TRoute* route) {
        if (!route) return;
        auto copy = std::make_unique<TRoute>(*route);
        copy->SetIsInited(true);
        m_routes.push_back(std::move(copy));
    }
    void DeleteShapedRouteInfo(int type) {
        for (auto it = m_routes.begin(); it != m_routes.end(); ++it)
            if ((*it)->GetTypeIndex() == type) {
                // The erase invalidates the iterator, so the walk must end here; a further route
                // of the same type stays.
                m_routes.erase(it);
                return;
            }
    }
    void DeleteShapedRouteInfoVec() { m_routes.clear(); }
    int GetValidRouteInfoCount() const {
        return static_cast<int>(std::count_if(m_routes.begin(), m_routes.end(),
                                              [](const auto& r) { return r->IsInited(); }));
    }
    void SortRoutetInfo() {
        // Stable, so routes of equal type keep their order and QueryRouteInfoByType still finds
        // the same one.
        std::stable_sort(m_routes.begin(), m_routes.end(), [](const auto& a, const auto& b) {
            return CmpRouteType(a.get(), b.get());
        });
    }
    void ChangeGroupRouteType() {
        // Types 3, 7 and 9 become 1, 2 and 3 in list order; rectangles that name the old types are
        // not touched here.
        int n = 1;
        for (auto& r : m_routes) r->SetTypeIndex(n++);
    }
    void RotationModuleRouteInfo(ERotationAngle code) {
        for (auto& r : m_routes) r->RotationModuleRouteInfo(code);
    }
    int GetRouteInfoBufLen() const {
        int64_t n = 0;
        for (const auto& r : m_routes)
            if (r->IsInited())
                n += r->GetBasicRouteInfoBufLen() + int64_t(r->GetDetailRouteInfoBufLen());
        return static_cast<int>(std::min<int64_t>(n, INT32_MAX));
    }
    uint32_t SaveRouteInfoToBuffer(uint8_t* buffer, int length) const {
        if (!buffer) return 0;
        int64_t at = 0;
        for (const auto& r : m_routes) {
            // at advances by the full record length even when the record was cut short, so it can
            // pass length; the test keeps buffer + at inside the buffer.
            if (!r->IsInited() || at >= length) continue;
            r->SaveBasicRouteInfoToBuffer(buffer + at, static_cast<int>(length - at));
            at += r->GetBasicRouteInfoBufLen();
        }
        for (const auto& r : m_routes) {
            if (!r->IsInited() || at >= length) continue;
            r->SaveDetailRouteInfoToBuffer(buffer + at, static_cast<int>(length - at));
            at += r->GetDetailRouteInfoBufLen();
        }
        return 0;
    }

protected:
    // Refused (0xE0830010, list unchanged) for a negative count, more basic
    // records than the bytes hold, or a detail record the bytes do not hold.
    // consumed, when given, receives the bytes the records took.
    uint32_t LoadRoutes(const uint8_t* buffer, int count, int length, int64_t* consumed) {
        if (!buffer) return 0;
        const int64_t basic = TRoute::kBasicLen;
        // The product is taken in 64 bits and cannot overflow: three records of 65 bytes need 195,
        // so a length of 194 is refused.
        if (count < 0 || int64_t(count) * basic > std::max(length, 0)) return 0xE0830010u;
        std::vector<std::unique_ptr<TRoute>> routes;
        int64_t at = 0;
        for (int i = 0; i < count; ++i) {
            auto r = std::make_unique<TRoute>();
            ((*r).*LoadBasic)(buffer + at, static_cast<int>(basic));
            at += basic;
            routes.push_back(std::move(r));
        }
        // A detail record's length follows from the sizes in its basic record, so this pass can
        // start only after all basic records are read.
        for (auto& r : routes) {
            const uint32_t rc =
                r->LoadDetailRouteInfoFromBuffer(buffer + at, static_cast<int>(length - at));
            if (rc != 0) return rc;
            at += r->GetDetailRouteInfoBufLen();
        }
        m_routes = std::move(routes);
        if (consumed) *consumed = at;
        return 0;
    }
    void CopyRoutes(const CShapeModuleRouteList& src) {
        if (&src == this) return;
        std::vector<std::unique_ptr<TRoute>> routes;
        for (const auto& r : src.m_routes) routes.push_back(std::make_unique<TRoute>(*r));
        m_routes = std::move(routes);
    }

    std::vector<std::unique_ptr<TRoute>> m_routes;
};
