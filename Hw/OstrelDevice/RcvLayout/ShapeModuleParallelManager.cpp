#include "ShapeModuleParallelManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "ResultCode.h"
#include "ShapeModuleBlock.h"

CShapeModuleParallelManager::CShapeModuleParallelManager() = default;

CShapeModuleParallelManager::~CShapeModuleParallelManager() = default;

void CShapeModuleParallelManager::Copy(const CShapeModuleParallelManager* src) {
    if (!src || src == this) return;
    CopyShared(*src);
}

uint32_t CShapeModuleParallelManager::LoadBufFromBuffer(const uint8_t* buffer, int length) {
    shapeblock::SHead head;
    std::vector<uint8_t> body;
    uint32_t rc = LoadBodyFromBuffer(buffer, length, head, body);
    if (rc != RC_OK) return rc;
    // Read aside, so that a refused block leaves the model as it was.
    const int n = static_cast<int>(body.size());
    CShapeModuleParallelAllRouteInfo routes;
    rc = routes.LoadRouteInfoFromBuffer(NonNull(body), static_cast<int>(head.routes), n);
    if (rc != RC_OK) return rc;
    int64_t at = int64_t(CShapeModuleParallelOneRouteInfo::kBasicLen) * head.routes;
    for (int i = 0; i < routes.GetRouteInfoCount(); ++i)
        at += routes.QueryRouteInfoByIndex(i)->GetDetailRouteInfoBufLen();
    if (at > n) return RC_BAD_IMAGE;
    CShapeModuleParallelAllRectInfo rects;
    rc = rects.LoadRectInfoFromBuffer(NonNull(body) + at, static_cast<int>(head.rects),
                                      static_cast<int>(n - at));
    if (rc != RC_OK) return rc;
    routes.SortRoutetInfo();
    rects.SortRectInfo();
    // The PSC results stay those of the last computation.
    rects.SetMaxPscFull(m_rects->GetMaxPscFull());
    rects.SetValidGroupNum(m_rects->GetValidGroupNum());
    *m_routes = std::move(routes);
    *m_rects = std::move(rects);
    ResetRectIndexByType();
    return RC_OK;
}

int CShapeModuleParallelManager::GetProtocolPixelDataLen() const {
    return ClampLength(shapeblock::TableBytes(m_scanNum, m_rects->GetMaxPscFull(),
                                              m_rects->GetValidGroupNum(), 3));
}

void CShapeModuleParallelManager::GetProtocolPixelData(uint8_t* buffer, int length) const {
    if (!buffer) return;
    if (m_tables->GetSendType() == 1)
        m_tables->GetProtocolPixelData_MBI(buffer, length);
    else
        m_tables->GetProtocolPixelData_MY(buffer, length);
}

namespace {

// The pixels one module of a type places, with their chain positions and
// their places in the module: the walk of the type's flag positions, done
// once per type rather than once per module. A pixel's chain position is
// its rank plus the void positions before the pixel position of that rank
// in its scan's row (GetCurPixelSequenceInfo), looked up in a table of the
// row made once.
std::vector<SPixelSequenceEx> PlacedPixels(const CShapeModuleParallelOneRouteInfo& route,
                                           int scans) {
    constexpr int kRow = CShapeModuleParallelOneRouteInfo::kFlagRow;
    const uint8_t* flags = route.GetVoidFlag();
    const int64_t count = route.GetVoidFlagCount();
    const int64_t positions = std::min<int64_t>(int64_t(std::max(scans, 0)) * kRow, count);
    const SPixelSequenceEx* map = route.GetPixelSequence();
    const int entries = route.GetPixelSequenceCount();
    std::array<std::unique_ptr<std::vector<uint16_t>>, 256> voidsBefore;  // per pixel position
    std::array<int, 256> voids{};
    auto row = [&](uint8_t scan) -> const std::vector<uint16_t>& {
        if (!voidsBefore[scan]) {
            voidsBefore[scan] = std::make_unique<std::vector<uint16_t>>();
            int v = 0;
            for (int64_t k = int64_t(scan) * kRow; k < (int64_t(scan) + 1) * kRow && k < count;
                 ++k) {
                if (flags[k] == CShapeModuleParallelOneRouteInfo::kVoidPosition)
                    ++v;
                else if (flags[k] == CShapeModuleParallelOneRouteInfo::kPixelPosition)
                    voidsBefore[scan]->push_back(static_cast<uint16_t>(v));
            }
            voids[scan] = v;
        }
        return *voidsBefore[scan];
    };
    std::vector<SPixelSequenceEx> placed;
    int cursor = 0;
    for (int64_t k = 0; k < positions && cursor < entries; ++k) {
        if (flags[k] == CShapeModuleParallelOneRouteInfo::kVoidPosition ||
            flags[k] == CShapeModuleParallelOneRouteInfo::kNoPosition)
            continue;
        while (cursor < entries && map[cursor].x == 0xFFFF && map[cursor].y == 0xFFFF) ++cursor;
        if (cursor >= entries) break;
        SPixelSequenceEx e = map[cursor++];
        const std::vector<uint16_t>& before = row(e.scan);
        const uint16_t rank = e.chainIndex;
        e.chainIndex =
            static_cast<uint16_t>(rank + (rank < before.size() ? before[rank] : voids[e.scan]));
        placed.push_back(e);
    }
    return placed;
}

}  // namespace

uint32_t CShapeModuleParallelManager::ShapeModuleDataConversion() {
    m_rects->CalMaxPscAndValidGroup();
    m_rects->SortGroupInfo();
    // Each group's PSC and place among the groups in use, and the module
    // types in use by type, in list order.
    std::array<int, 129> psc{}, place{};
    for (int g = 1; g <= 128; ++g) {
        psc[size_t(g)] = m_rects->GetPscInGroup(g);
        place[size_t(g)] = m_rects->GetRealGroupIndexInData(g);
    }
    // A group whose modules take no position still has its place (and its
    // data-swap entry): the table holds every placed group, so the groups
    // after it keep their pixels.
    int groupsPlaced = 0;
    for (int i = 0; i < m_rects->GetRectInfoCount(); ++i) {
        const CShapeModuleParallelOneRectInfo* r = m_rects->QueryRectInfo(i);
        const int g = r->GetGroupIndex();
        if (r->IsInited() && g >= 1 && g <= 128)
            groupsPlaced = std::max(groupsPlaced, place[size_t(g)] + 1);
    }
    if (groupsPlaced > m_rects->GetValidGroupNum()) m_rects->SetValidGroupNum(groupsPlaced);
    const int P = m_rects->GetMaxPscFull(), G = m_rects->GetValidGroupNum();
    std::map<int, std::vector<int>> types;
    for (int i = 0; i < m_routes->GetRouteInfoCount(); ++i) {
        const CShapeModuleParallelOneRouteInfo* r = m_routes->QueryRouteInfoByIndex(i);
        if (r->IsInited()) types[r->GetTypeIndex()].push_back(i);
    }
    std::vector<std::vector<SPixelSequenceEx>> placed(size_t(m_routes->GetRouteInfoCount()));
    std::vector<bool> walked(placed.size(), false);
    int64_t placements = 0;
    for (int i = 0; i < m_rects->GetRectInfoCount(); ++i) {
        const CShapeModuleParallelOneRectInfo* r = m_rects->QueryRectInfo(i);
        const auto t = types.find(r->GetTypeIndex());
        if (!r->IsInited() || t == types.end()) continue;
        for (int k : t->second) {
            if (!walked[size_t(k)]) {
                placed[size_t(k)] = PlacedPixels(*m_routes->QueryRouteInfoByIndex(k), m_scanNum);
                walked[size_t(k)] = true;
            }
            placements += int64_t(placed[size_t(k)].size());
        }
    }
    // PSC values and counts from a block can ask for any size; such a
    // model has no table a card could hold (nor more pixels than the 2048
    // x 2048 its positions can name), and none is built for it.
    if (shapeblock::TableBytes(m_scanNum, P, G, 3) > shapeblock::kMaxCardTable ||
        placements > shapeblock::kMaxPlacements) {
        m_tables->DeleteAllScanPtrVec();
        m_tables->SetPscMax(0);
        m_tables->SetGroupCount(0);
        return RC_CANNOT_SERVE;
    }
    m_tables->SetGroupCount(G);
    m_tables->SetPscMax(P);
    m_tables->SetScanCount(m_scanNum);
    m_tables->SetChannals(m_channelNum);
    m_tables->SetSendType(m_sendType);
    m_tables->CreateAllScanPtrVec();
    for (int i = 0; i < m_rects->GetRectInfoCount(); ++i) {
        const CShapeModuleParallelOneRectInfo& rect = *m_rects->QueryRectInfo(i);
        const int group = rect.GetGroupIndex();
        // A group outside the model's groups has no table of its own.
        if (!rect.IsInited() || group < 1 || group > 128) continue;
        const int g = place[size_t(group)], p = psc[size_t(group)];
        int step = 0;
        const auto t = types.find(rect.GetTypeIndex());
        if (t != types.end()) {
            for (int k : t->second) {
                step = m_routes->QueryRouteInfoByIndex(k)->GetPsc();
                for (SPixelSequenceEx e : placed[size_t(k)]) {
                    e.x = static_cast<uint16_t>(e.x + int64_t(rect.GetXOffset()));
                    e.y = static_cast<uint16_t>(e.y + int64_t(rect.GetYOffset()));
                    m_tables->SetProtocolData(g, p, e);
                }
            }
        }
        m_tables->SetOneGroupOffset(g, step);
    }
    m_tables->SetVoidPosition();
    return RC_OK;
}
