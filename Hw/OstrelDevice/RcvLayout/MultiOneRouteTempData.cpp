#include "MultiOneRouteTempData.h"

#include "ModuleBlockIO.h"

SPixelOffset* CMultiOneRouteTempData::CreatePixelOffset(int n) {
    m_pixel.assign(n > 0 ? static_cast<size_t>(n) : 0, routeword::kFresh);
    return GetPixelOffset();
}

SPixelOffset* CMultiOneRouteTempData::CreateScanOffset(int n) {
    m_scan.assign(n > 0 ? static_cast<size_t>(n) : 0, routeword::kFresh);
    return GetScanOffset();
}

void CMultiOneRouteTempData::DeleteRouteInfo() {
    m_pixel.clear();
    m_scan.clear();
}

void CMultiOneRouteTempData::Copy(const CMultiOneRouteTempData* src) {
    if (!src || src == this) return;
    *this = *src;
    m_pixel = moduleblock::SizedCopy(src->m_pixel, m_pscFull);
    m_scan = moduleblock::SizedCopy(src->m_scan, m_scanCount);
}

void CMultiOneRouteTempData::CopyRouteTempData(int type, const CMultiOneGroupRouteInfo* route) {
    if (!route) return;
    m_moduleType = type;
    m_groupSerialIndex = route->GetIndex();
    m_scanCount = route->GetScanCount();
    m_pscFull = route->GetPscFull();
    m_groupWidth = route->GetGroupRect().width;
    m_groupHeight = route->GetGroupRect().height;
    m_pixel = moduleblock::SizedCopy(route->PixelTable(), m_pscFull);
    m_scan = moduleblock::SizedCopy(route->ScanTable(), m_scanCount);
}

bool CMultiOneRouteTempData::IsSameRouteType(const CMultiOneRouteTempData* other) const {
    return other && other->m_pscFull == m_pscFull && other->m_scanCount == m_scanCount &&
           other->m_pixel == m_pixel && other->m_scan == m_scan;
}

void CMultiOneRouteTempData::CalMinRouteOffsetData() {
    int64_t minColumn = int64_t(m_groupWidth) - 1, minRow = int64_t(m_groupHeight) - 1;
    if (m_pscFull > 0) {
        for (SPixelOffset w : m_pixel) {
            minColumn = std::min<int64_t>(minColumn, routeword::Column(w));
            minRow = std::min<int64_t>(minRow, routeword::Row(w));
        }
        for (SPixelOffset& w : m_pixel)
            w = routeword::WithColumnRow(w, routeword::Column(w) - minColumn,
                                         routeword::Row(w) - minRow);
    }
    if (m_scanCount > 0) {
        int64_t c0 = 0, r0 = 0;
        for (SPixelOffset w : m_scan)
            if (!routeword::IsVoid(w)) {
                c0 = routeword::Column(w);
                r0 = routeword::Row(w);
                break;
            }
        for (SPixelOffset& w : m_scan)
            w = routeword::WithColumnRow(w, routeword::Column(w) + minColumn - c0,
                                         routeword::Row(w) + minRow - r0);
    }
}
