#include "ShapeModuleParallelManager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ResultCode.h"
#include "ShapeModuleBlock.h"

namespace {

// Rectangle and route records need a buffer even when there are none.
const uint8_t* NonNull(const std::vector<uint8_t>& v) {
    static const uint8_t kNone = 0;
    return v.empty() ? &kNone : v.data();
}

int ClampLength(int64_t n) {
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(n, 0), INT_MAX));
}

}  // namespace

CShapeModuleParallelManager::CShapeModuleParallelManager()
    : m_routes(std::make_unique<CShapeModuleParallelAllRouteInfo>()),
      m_rects(std::make_unique<CShapeModuleParallelAllRectInfo>()),
      m_tables(std::make_unique<CProtocalShapeModuleParallelInfo>()) {}

CShapeModuleParallelManager::~CShapeModuleParallelManager() = default;

void CShapeModuleParallelManager::Copy(const CShapeModuleParallelManager* src) {
    if (!src || src == this) return;
    m_scanNum = src->m_scanNum;
    m_channelNum = src->m_channelNum;
    m_sendType = src->m_sendType;
    m_bcdAsClock = src->m_bcdAsClock;
    m_outputExtendEx = src->m_outputExtendEx;
    m_dataGroupCount = src->m_dataGroupCount;
    m_routes->Copy(src->m_routes.get());
    m_rects->Copy(src->m_rects.get());
    m_tables->Copy(src->m_tables.get());
}

void CShapeModuleParallelManager::DeleteAllShapeData() {
    m_routes->DeleteShapedRouteInfoVec();
    m_rects->DeleteShapedRectInfoVec();
    m_tables->DeleteAllScanPtrVec();
}

void CShapeModuleParallelManager::ResetRectIndexByType() {
    for (int i = 0; i < m_routes->GetRouteInfoCount(); ++i) {
        const CShapeModuleParallelOneRouteInfo* r = m_routes->QueryRouteInfoByIndex(i);
        if (r->IsInited()) m_rects->ResetRectIndex(r->GetTypeIndex());
    }
}

int CShapeModuleParallelManager::GetNeedBlockLen() const {
    return shapeblock::NeedLength(int64_t(m_routes->GetRouteInfoBufLen()) +
                                  m_rects->GetRectInfoBufLen());
}

uint32_t CShapeModuleParallelManager::SaveBufToBuffer(uint8_t* buffer, int& length) const {
    if (!buffer || length < shapeblock::kHeadLen + 1) return RC_BAD_IMAGE;
    const int64_t routeBytes = m_routes->GetRouteInfoBufLen();
    const int64_t rectBytes = m_rects->GetRectInfoBufLen();
    if (routeBytes + rectBytes + shapeblock::kMinLen > INT_MAX) return RC_BAD_IMAGE;
    std::vector<uint8_t> body(static_cast<size_t>(routeBytes + rectBytes));
    if (!body.empty()) {
        m_routes->SaveRouteInfoToBuffer(body.data(), static_cast<int>(routeBytes));
        m_rects->SaveRectInfoToBuffer(body.data() + routeBytes, static_cast<int>(rectBytes));
    }
    return shapeblock::Save(
        shapeblock::kParallel, static_cast<uint32_t>(m_routes->GetValidRouteInfoCount()),
        static_cast<uint32_t>(m_rects->GetValidRectInfoCount()), m_rotation, body, buffer, length);
}

uint32_t CShapeModuleParallelManager::LoadHeadFromBuffer(const uint8_t* buffer, int& length,
                                                         bool& compressed) const {
    if (!buffer || length < shapeblock::kHeadLen + 1) return RC_BAD_IMAGE;
    shapeblock::SHead head;
    const uint32_t rc = shapeblock::LoadHead(buffer, length, shapeblock::kSerial, head);
    if (rc != RC_OK) return rc;
    length = head.workLength;
    compressed = head.compressed;
    return RC_OK;
}

uint32_t CShapeModuleParallelManager::LoadBufFromBuffer(const uint8_t* buffer, int length) {
    if (!buffer || length < shapeblock::kHeadLen + 1) return RC_BAD_IMAGE;
    shapeblock::SHead head;
    uint32_t rc = shapeblock::LoadHead(buffer, length, shapeblock::kSerial, head);
    if (rc != RC_OK) return rc;
    std::vector<uint8_t> body;
    if ((rc = shapeblock::Body(buffer, length, head, body)) != RC_OK) return rc;
    if (head.routes > INT_MAX || head.rects > INT_MAX) return RC_BAD_IMAGE;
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
    return ClampLength(int64_t(std::max(m_scanNum, 0)) * m_rects->GetMaxPscFull() *
                       m_rects->GetValidGroupNum() * 3);
}

void CShapeModuleParallelManager::GetProtocolPixelData(uint8_t* buffer, int length) const {
    if (!buffer) return;
    if (m_tables->GetSendType() == 1)
        m_tables->GetProtocolPixelData_MBI(buffer, length);
    else
        m_tables->GetProtocolPixelData_MY(buffer, length);
}

uint32_t CShapeModuleParallelManager::ShapeModuleDataConversion() {
    m_rects->CalMaxPscAndValidGroup();
    m_rects->SortGroupInfo();
    const int P = m_rects->GetMaxPscFull(), G = m_rects->GetValidGroupNum();
    if (int64_t(std::max(m_scanNum, 0)) * P * G * 3 > shapeblock::kMaxCardTable) {
        // PSC values from a block can ask for any size; such a model has
        // no table a card could hold, and none is allocated for it.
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
        const CShapeModuleParallelOneRectInfo* r = m_rects->QueryRectInfo(i);
        if (r->IsInited()) PlaceModule(*r);
    }
    m_tables->SetVoidPosition();
    return RC_OK;
}

void CShapeModuleParallelManager::PlaceModule(const CShapeModuleParallelOneRectInfo& rect) {
    const int p = m_rects->GetPscInGroup(rect.GetGroupIndex());
    // A group without chain positions has no table of its own.
    if (p == 0) return;
    const int g = m_rects->GetRealGroupIndexInData(rect.GetGroupIndex());
    int step = 0;
    for (int i = 0; i < m_routes->GetRouteInfoCount(); ++i) {
        const CShapeModuleParallelOneRouteInfo* route = m_routes->QueryRouteInfoByIndex(i);
        if (!route->IsInited() || route->GetTypeIndex() != rect.GetTypeIndex()) continue;
        step = route->GetPsc();
        const uint8_t* flags = route->GetVoidFlag();
        const SPixelSequenceEx* map = route->GetPixelSequence();
        const int64_t positions =
            std::min<int64_t>(int64_t(std::max(m_scanNum, 0)) * 16384, route->GetVoidFlagCount());
        const int entries = route->GetPixelSequenceCount();
        int cursor = 0;
        // Each pixel position of the chain places the next pixel of the map.
        for (int64_t k = 0; k < positions && cursor < entries; ++k) {
            if (flags[k] == CShapeModuleParallelOneRouteInfo::kVoidPosition ||
                flags[k] == CShapeModuleParallelOneRouteInfo::kNoPosition)
                continue;
            while (cursor < entries && map[cursor].x == 0xFFFF && map[cursor].y == 0xFFFF) ++cursor;
            if (cursor >= entries) break;
            SPixelSequenceEx e{};
            route->GetCurPixelSequenceInfo(cursor++, &e);
            e.x = static_cast<uint16_t>(e.x + int64_t(rect.GetXOffset()));
            e.y = static_cast<uint16_t>(e.y + int64_t(rect.GetYOffset()));
            m_tables->SetProtocolData(g, p, e);
        }
    }
    m_tables->SetOneGroupOffset(g, step);
}
