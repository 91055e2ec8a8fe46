#include <algorithm>
#include <cstring>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "PackBytes.h"
#include "RCVMultiModuleDataManager.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

using namespace rcvpack;

// ====================================================================
// Route packs and the route image of a multi-module cabinet
// ====================================================================

namespace {

constexpr int kEntriesPerPack = 256;
constexpr int kRouteHead = 17;  // entries of a route pack start here

// Low three bytes of a 32-bit value, high byte first.
void Put24(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>((v >> 16) & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    p[2] = static_cast<uint8_t>(v & 0xFF);
}

uint32_t NativeU32(const std::vector<uint8_t>& buf, size_t i) {
    uint32_t v;
    std::memcpy(&v, buf.data() + 4 * i, 4);
    return v;
}

// The offsets of each route type, fetched into a buffer of 0xFF, as 24-bit
// entries in a block of `room` bytes a type.
template <class Fetch>
void PutRouteOffsets(uint8_t* at, int types, int room, int entries, std::vector<uint8_t>& buf,
                     Fetch fetch) {
    for (int r = 0; r < types; ++r) {
        std::fill(buf.begin(), buf.end(), 0xFF);
        fetch(r);
        for (int j = 0; j < entries; ++j) Put24(at + room * r + 3 * j, NativeU32(buf, j));
    }
}

void HeadOf(ST_AntiRounteTablePack& pack, int kind, int part, int route, int types) {
    pack.data[3] = static_cast<uint8_t>(kind);
    pack.data[4] = static_cast<uint8_t>(part);
    pack.data[5] = static_cast<uint8_t>(route);
    pack.data[6] = static_cast<uint8_t>(types);
}

}  // namespace

uint32_t CSendAndSaveRcvParam::GetRoutePixelOffsetData(int route, uint8_t* out, int length) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (g.m_pMultiModule == nullptr || out == nullptr) return RC_BAD_ARGUMENT;
    return g.m_pMultiModule->GetRoutePixelOffsetData(g.GetChipDataSendType(), route, out, length);
}

uint32_t CSendAndSaveRcvParam::GetGetMultiPixelOffsetPack(ST_AntiRounteTablePack* packs, int* count,
                                                          int limit) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (packs == nullptr || count == nullptr || g.m_pMultiModule == nullptr) return RC_BAD_ARGUMENT;
    CRCVMultiModuleDataManager& m = *g.m_pMultiModule;
    const int types = m.GetRouteTypeCount();
    const int P = std::max(m.GetMaxPsc_Full(), 0);
    std::vector<uint8_t> buf(4u * static_cast<size_t>(P));
    for (int r = 0; r < types; ++r) {
        std::fill(buf.begin(), buf.end(), 0xFF);
        GetRoutePixelOffsetData(r, buf.data(), static_cast<int>(buf.size()));
        const int parts = (P + kEntriesPerPack - 1) / kEntriesPerPack;
        for (int k = 0; k < parts; ++k) {
            if (*count >= limit) return 1;
            ST_AntiRounteTablePack& pack = packs[*count];
            HeadOf(pack, 0, k, r, types);
            for (int j = k * kEntriesPerPack; j < std::min(P, (k + 1) * kEntriesPerPack); ++j)
                Put24(pack.data + kRouteHead + 3 * (j % kEntriesPerPack), NativeU32(buf, j));
            if (++*count >= limit) return 1;
        }
    }
    return 0;
}

uint32_t CSendAndSaveRcvParam::GetGetMultiScanOffsetPack(ST_AntiRounteTablePack* packs, int* count,
                                                         int limit) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (packs == nullptr || count == nullptr || g.m_pMultiModule == nullptr) return RC_BAD_ARGUMENT;
    CRCVMultiModuleDataManager& m = *g.m_pMultiModule;
    const int types = m.GetRouteTypeCount();
    const int scans = std::min(std::max(m.GetMaxScanCount(), 0), kEntriesPerPack);
    std::vector<uint8_t> buf(4u * kEntriesPerPack);
    for (int r = 0; r < types; ++r) {
        if (*count >= limit) return 1;
        std::fill(buf.begin(), buf.end(), 0xFF);
        m.GetRouteScanOffsetData(r, buf.data(), static_cast<int>(buf.size()));
        ST_AntiRounteTablePack& pack = packs[*count];
        HeadOf(pack, 1, 0, r, types);
        for (int j = 0; j < scans; ++j) Put24(pack.data + kRouteHead + 3 * j, NativeU32(buf, j));
        if (++*count >= limit) return 1;
    }
    return 0;
}

uint32_t CSendAndSaveRcvParam::GetGetMultiGroupOffsetPack(ST_AntiRounteTablePack* packs, int* count,
                                                          int limit) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (packs == nullptr || count == nullptr || g.m_pMultiModule == nullptr) return RC_BAD_ARGUMENT;
    if (*count >= limit) return 1;
    CRCVMultiModuleDataManager& m = *g.m_pMultiModule;
    const int types = m.GetRouteTypeCount();
    // Six bytes per output; the pack has room for 128 outputs.
    const int bytes = 6 * std::min(std::max(g.GetOutputCountEx(), 0), 128);
    std::vector<uint8_t> buf(static_cast<size_t>(bytes), 0xFF);
    if (bytes) m.GetRouteGroupOffsetData(buf.data(), bytes);
    ST_AntiRounteTablePack& pack = packs[*count];
    HeadOf(pack, 2, 0, types - 1, types);
    if (bytes) std::memcpy(pack.data + kRouteHead, buf.data(), static_cast<size_t>(bytes));
    if (++*count >= limit) return 1;
    return 0;
}

uint32_t CSendAndSaveRcvParam::GetMulti_ModuleRoutePack(ST_AntiRounteTablePack* packs, int* count,
                                                        int limit) {
    if (packs == nullptr || count == nullptr || m_pParam->m_pMultiModule == nullptr)
        return RC_BAD_ARGUMENT;
    *count = 0;
    // Card route numbers have two bits: five or more routes are never sent.
    if (m_pParam->m_pMultiModule->GetRouteTypeCount() > 4) return 0xE083123Cu;
    if (GetGetMultiPixelOffsetPack(packs, count, limit) == 1) return 1;
    if (GetGetMultiScanOffsetPack(packs, count, limit) == 1) return 1;
    if (GetGetMultiGroupOffsetPack(packs, count, limit) == 1) return 1;
    return 0;
}

uint32_t CSendAndSaveRcvParam::GetRcvMultiHeadBufForSPIFlash(
    SRcvMultiModuleParamBufForSPIFlash* image, int offset) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (image == nullptr) return RC_NULL_OUTPUT;
    if (g.m_pMultiModule == nullptr) return RC_BAD_ARGUMENT;
    if (offset < 0 || offset + 256 > 65536) return RC_BAD_ARGUMENT;
    std::memset(image->data + offset, 0xFF, 256);
    image->data[offset] = static_cast<uint8_t>(g.m_pMultiModule->GetRouteTypeCount());
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvMultiPixelOffsetBufForSPIFlash(
    SRcvMultiModuleParamBufForSPIFlash* image, int offset) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (image == nullptr) return RC_NULL_OUTPUT;
    if (g.m_pMultiModule == nullptr || offset < 0) return RC_BAD_ARGUMENT;
    CRCVMultiModuleDataManager& m = *g.m_pMultiModule;
    const int types = m.GetRouteTypeCount();
    // Up to four route types: 2048, 1024 or 512 offsets of 3 bytes per type.
    if (types > 4) return RC_CANNOT_SERVE;
    const int room = types == 1 ? 6144 : types == 2 ? 3072 : 1536;
    const int P = std::max(m.GetMaxPsc_Full(), 0);
    if (types > 0 && 3 * P > room) return RC_CANNOT_SERVE;
    if (offset + types * room > 65536) return RC_BAD_ARGUMENT;
    std::vector<uint8_t> buf(4u * static_cast<size_t>(P));
    PutRouteOffsets(image->data + offset, types, room, P, buf, [&](int r) {
        GetRoutePixelOffsetData(r, buf.data(), static_cast<int>(buf.size()));
    });
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvMultiScanOffsetBufForSPIFlash(
    SRcvMultiModuleParamBufForSPIFlash* image, int offset) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (image == nullptr) return RC_NULL_OUTPUT;
    if (g.m_pMultiModule == nullptr || offset < 0) return RC_BAD_ARGUMENT;
    CRCVMultiModuleDataManager& m = *g.m_pMultiModule;
    const int types = m.GetRouteTypeCount();
    if (types > 4) return RC_CANNOT_SERVE;
    const int scans = std::max(m.GetMaxScanCount(), 0);
    if (scans > 128) return RC_CANNOT_SERVE;
    if (offset + 384 * types > 65536) return RC_BAD_ARGUMENT;
    std::vector<uint8_t> buf(4u * 128);
    PutRouteOffsets(image->data + offset, types, 384, scans, buf, [&](int r) {
        m.GetRouteScanOffsetData(r, buf.data(), static_cast<int>(buf.size()));
    });
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvMultiGroupOffsetBufForSPIFlash(
    SRcvMultiModuleParamBufForSPIFlash* image, int offset) {
    CHWParamRcvGeneral& g = *m_pParam;
    if (image == nullptr) return RC_NULL_OUTPUT;
    if (g.m_pMultiModule == nullptr || offset < 0) return RC_BAD_ARGUMENT;
    const int bytes = 6 * std::min(std::max(g.GetOutputCountEx(), 0), 128);
    if (offset + bytes > 65536) return RC_BAD_ARGUMENT;
    std::vector<uint8_t> buf(static_cast<size_t>(bytes), 0xFF);
    if (bytes) g.m_pMultiModule->GetRouteGroupOffsetData(buf.data(), bytes);
    if (bytes) std::memcpy(image->data + offset, buf.data(), static_cast<size_t>(bytes));
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvMulti_ModuleRouteBufForSPIFlash(
    SRcvMultiModuleParamBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    if (m_pParam->m_pMultiModule == nullptr) return RC_BAD_ARGUMENT;
    std::memset(image->data, 0xFF, sizeof image->data);
    uint32_t rc = GetRcvMultiHeadBufForSPIFlash(image, 0);
    if (rc == RC_OK) rc = GetRcvMultiPixelOffsetBufForSPIFlash(image, 256);
    if (rc == RC_OK) rc = GetRcvMultiScanOffsetBufForSPIFlash(image, 6400);
    if (rc == RC_OK) rc = GetRcvMultiGroupOffsetBufForSPIFlash(image, 7936);
    if (rc != RC_OK) return rc;
    SetDir(image, 65540, 34);
    return RC_OK;
}
