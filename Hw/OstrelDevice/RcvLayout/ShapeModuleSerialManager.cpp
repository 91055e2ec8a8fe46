#include "ShapeModuleSerialManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "ResultCode.h"
#include "ShapeModuleBlock.h"

namespace {

// The ranks of a route's pixels per scan, sorted, so that the place of a
// pixel (the route's CalPointIndex) is a search instead of a walk of the
// whole list for each pixel.
class CRanks {
public:
    explicit CRanks(const CShapeModuleSerailOneRouteInfo& route) {
        const SPixelSequenceEx* list = route.GetPixelSequence();
        for (int k = 0; k < route.GetPixelSequenceCount(); ++k) {
            const SPixelSequenceEx e = list[k];  // packed: copied, never bound
            if (e.x == 0xFFFF || e.y == 0xFFFF) break;
            const uint16_t rank = e.chainIndex;
            m_ranks[e.scan].push_back(rank);
        }
        for (auto& r : m_ranks) std::sort(r.begin(), r.end());
    }
    int Before(uint8_t scan, uint16_t rank) const {
        const auto& r = m_ranks[scan];
        return static_cast<int>(std::lower_bound(r.begin(), r.end(), rank) - r.begin());
    }

private:
    std::array<std::vector<uint16_t>, 256> m_ranks;
};

}  // namespace

CShapeModuleSerialManager::CShapeModuleSerialManager() = default;

CShapeModuleSerialManager::~CShapeModuleSerialManager() = default;

void CShapeModuleSerialManager::SetIsUseChipRealPinNum(bool v) {
    m_bRealPin = v;
    m_rects->SetIsUseChipRealPinNum(v);
}

void CShapeModuleSerialManager::Copy(const CShapeModuleSerialManager* src) {
    if (!src || src == this) return;
    CopyShared(*src);
    // The list rounds with the flag: it follows the manager's new one.
    SetIsUseChipRealPinNum(src->m_bRealPin);
}

uint32_t CShapeModuleSerialManager::LoadBufFromBuffer(const uint8_t* buffer, int length) {
    shapeblock::SHead head;
    std::vector<uint8_t> body;
    uint32_t rc = LoadBodyFromBuffer(buffer, length, head, body);
    if (rc != RC_OK) return rc;
    // Read aside, so that a refused block leaves the model as it was.
    const int n = static_cast<int>(body.size());
    CShapeModuleSerailAllRouteInfo routes;
    int64_t at = 0;
    rc = routes.LoadRouteInfoFromBuffer(NonNull(body), static_cast<int>(head.routes), n, &at);
    if (rc != RC_OK) return rc;
    CShapeModuleSerailAllRectInfo rects;
    rc = rects.LoadRectInfoFromBuffer(NonNull(body) + at, static_cast<int>(head.rects),
                                      static_cast<int>(n - at));
    if (rc != RC_OK) return rc;
    routes.SortRoutetInfo();
    rects.SortRectInfo();
    // The PSC results and the real-pin flag stay the list's own.
    rects.SetMaxPscFull(m_rects->GetMaxPscFull());
    rects.SetMaxPscMax(m_rects->GetMaxPscMax());
    rects.SetValidGroupNum(m_rects->GetValidGroupNum());
    rects.SetIsUseChipRealPinNum(m_rects->GetIsUseChipRealPinNum());
    *m_routes = std::move(routes);
    *m_rects = std::move(rects);
    ResetRectIndexByType();
    return RC_OK;
}

int CShapeModuleSerialManager::GetCalCurGroupPscMax(int group, int indexInGroup) const {
    int64_t sum = 0;
    for (int i = 0; i < m_rects->GetRectInfoCount(); ++i) {
        const CSerailRect* r = m_rects->QueryRectInfo(i);
        if (!r->IsInited() || r->GetGroupIndex() != group) continue;
        if (r->GetIndexInGroup() >= indexInGroup) break;
        sum += r->GetPscMax();
    }
    return static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(sum, INT_MAX)));
}

int CShapeModuleSerialManager::GetCalCurGroupPscFull(int group, int indexInGroup) const {
    int64_t sum = 0;
    for (int i = 0; i < m_rects->GetRectInfoCount(); ++i) {
        const CSerailRect* r = m_rects->QueryRectInfo(i);
        if (!r->IsInited() || r->GetGroupIndex() != group) continue;
        if (r->GetIndexInGroup() > indexInGroup) break;
        sum += r->GetPscFull();
    }
    return static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(sum, INT_MAX)));
}

int CShapeModuleSerialManager::GetProtocolPixelDataLen() const {
    return ClampLength(
        shapeblock::TableBytes(m_scanNum, m_rects->GetMaxPscMax(), m_rects->GetValidGroupNum(), 3));
}

int CShapeModuleSerialManager::GetProtocolPinDataLen() const {
    return ClampLength(shapeblock::TableBytes(m_scanNum, m_rects->GetMaxPscFull(),
                                              m_rects->GetValidGroupNum(), 2));
}

void CShapeModuleSerialManager::GetProtocolPixelData(uint8_t* buffer, int length) const {
    m_tables->GetProtocolPixelData(buffer, length);
}

void CShapeModuleSerialManager::GetProtocolPinData(uint8_t* buffer, int length) {
    m_tables->GetProtocolPinData(buffer, length);
}

uint32_t CShapeModuleSerialManager::ShapeModuleDataConversion() {
    m_rects->CalMaxPscAndValidGroup(m_channelNum);
    m_rects->SortGroupInfo();
    // A group whose modules have no pins still has its place (and its
    // data-swap entry): the table holds every placed group, so the groups
    // after it keep their pixels.
    const int placed = m_rects->GetRealGroupIndexInData(0);
    if (placed > m_rects->GetValidGroupNum()) m_rects->SetValidGroupNum(placed);
    const int F = m_rects->GetMaxPscFull(), M = m_rects->GetMaxPscMax();
    const int G = m_rects->GetValidGroupNum();
    // PSC values and counts from a block can ask for any size; such a model
    // has no table a card could hold (nor more pixels than its positions can
    // name), and none is built for it.
    auto refuse = [this] {
        m_tables->DeleteAllScanPtrVec();
        m_tables->SetPscMaxMax(0);
        m_tables->SetPscFullMax(0);
        m_tables->SetGroupCount(0);
        return RC_CANNOT_SERVE;
    };
    if (shapeblock::TableBytes(m_scanNum, M, G, 3) > shapeblock::kMaxCardTable ||
        shapeblock::TableBytes(m_scanNum, F, G, 2) > shapeblock::kMaxCardTable)
        return refuse();
    // Per group the two sums (GetPscMaxInGroup carries the PscFull sum) and
    // the place among the groups in use; the module types in use by type.
    std::array<int, 129> fullSum{}, maxSum{}, place{};
    for (int g = 1; g <= 128; ++g) {
        fullSum[size_t(g)] = m_rects->GetPscMaxInGroup(g);
        maxSum[size_t(g)] = m_rects->GetPscFullInGroup(g);
        place[size_t(g)] = m_rects->GetRealGroupIndexInData(g);
    }
    std::map<int, std::vector<int>> types;
    for (int k = 0; k < m_routes->GetRouteInfoCount(); ++k) {
        const CShapeModuleSerailOneRouteInfo* r = m_routes->QueryRouteInfoByIndex(k);
        if (r->IsInited()) types[r->GetTypeIndex()].push_back(k);
    }
    // What the modules before each one in its group take, in the list just
    // sorted by group and index in group (GetCalCurGroupPscMax and
    // GetCalCurGroupPscFull in one walk): PscMax of lower indexes, PscFull
    // up to its own index.
    const int n = m_rects->GetRectInfoCount();
    std::vector<int64_t> maxBefore(size_t(n), 0), fullUpTo(size_t(n), 0);
    int64_t placements = 0;
    for (int i = 0; i < n;) {
        const int group = m_rects->QueryRectInfo(i)->GetGroupIndex();
        int64_t maxSoFar = 0, fullSoFar = 0;
        while (i < n && m_rects->QueryRectInfo(i)->GetGroupIndex() == group) {
            const int index = m_rects->QueryRectInfo(i)->GetIndexInGroup();
            int end = i;
            int64_t maxHere = 0, fullHere = 0;
            for (; end < n; ++end) {
                const CSerailRect* r = m_rects->QueryRectInfo(end);
                if (r->GetGroupIndex() != group || r->GetIndexInGroup() != index) break;
                if (!r->IsInited()) continue;
                maxHere += r->GetPscMax();
                fullHere += r->GetPscFull();
            }
            for (int k = i; k < end; ++k) {
                maxBefore[size_t(k)] = maxSoFar;
                fullUpTo[size_t(k)] = fullSoFar + fullHere;
            }
            maxSoFar += maxHere;
            fullSoFar += fullHere;
            i = end;
        }
    }
    for (int i = 0; i < n; ++i) {
        const CSerailRect* r = m_rects->QueryRectInfo(i);
        const auto t = types.find(r->GetTypeIndex());
        if (!r->IsInited() || t == types.end()) continue;
        for (int k : t->second) {
            const CShapeModuleSerailOneRouteInfo* route = m_routes->QueryRouteInfoByIndex(k);
            placements += route->GetPixelSequenceCount() + int64_t(route->GetPinPositionCount());
        }
    }
    if (placements > shapeblock::kMaxPlacements + shapeblock::kMaxPinPlacements) return refuse();

    m_tables->SetScanCount(m_scanNum);
    m_tables->SetSendType(m_sendType);
    m_tables->SetGroupCount(G);
    m_tables->SetPscMaxMax(M);
    m_tables->SetPscFullMax(F);
    m_tables->CreateAllScanPtrVec();
    m_tables->DealPinDataBySendType();

    std::vector<std::unique_ptr<CRanks>> ranks(static_cast<size_t>(m_routes->GetRouteInfoCount()));
    const bool fromEnd = m_sendType == 1 || m_sendType == 2;
    for (int i = 0; i < n; ++i) {
        const CSerailRect& rect = *m_rects->QueryRectInfo(i);
        const int group = rect.GetGroupIndex();
        // A group outside the model's groups has no table of its own.
        if (!rect.IsInited() || group < 1 || group > 128) continue;
        const auto t = types.find(rect.GetTypeIndex());
        if (t == types.end()) continue;
        const int g = place[size_t(group)];
        const int a = maxSum[size_t(group)], b = fullSum[size_t(group)];
        const int64_t before = maxBefore[size_t(i)];
        // Values from a block: a shift beyond the pin slots drops every pin.
        const int shift = static_cast<int>(std::max<int64_t>(
            -int64_t(INT_MAX),
            std::min<int64_t>(fromEnd ? int64_t(F) - fullUpTo[size_t(i)] : 0, INT_MAX)));
        for (int k : t->second) {
            const CShapeModuleSerailOneRouteInfo& route = *m_routes->QueryRouteInfoByIndex(k);
            if (!ranks[size_t(k)]) ranks[size_t(k)] = std::make_unique<CRanks>(route);
            const SPixelSequenceEx* pixels = route.GetPixelSequence();
            for (int p = 0; p < route.GetPixelSequenceCount(); ++p) {
                SPixelSequenceEx e = pixels[p];
                if (e.x == 0xFFFF || e.y == 0xFFFF) break;
                const int64_t slot = ranks[size_t(k)]->Before(e.scan, e.chainIndex) + before;
                if (slot < 0 || slot > INT_MAX) continue;
                e.x = static_cast<uint16_t>(e.x + int64_t(rect.GetXOffset()));
                e.y = static_cast<uint16_t>(e.y + int64_t(rect.GetYOffset()));
                m_tables->SetProtocolPixelData(g, a, b, static_cast<int>(slot), e);
            }
            const SPinPositionInfo* pins = route.GetPinPositionInfo();
            for (int p = 0; p < route.GetPinPositionCount(); ++p) {
                SPinPositionInfo pin = pins[p];
                if (pin.scan == 0xFF || pin.pinSlot == 0xFFFF) continue;
                // The sub-pixel column becomes the pixel's column in the cabinet.
                pin.subColumn =
                    static_cast<uint16_t>((int64_t(rect.GetXOffset()) * 3 + pin.subColumn) / 3);
                pin.y = static_cast<uint16_t>(pin.y + int64_t(rect.GetYOffset()));
                m_tables->SetProtocolPinData(g, shift, pin);
            }
        }
    }
    return RC_OK;
}
