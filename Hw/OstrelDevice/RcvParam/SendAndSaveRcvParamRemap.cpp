#include <algorithm>
#include <cstring>

#include "DataRemappingManager.h"
#include "HWParamRcvGeneral.h"
#include "PackBytes.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

using namespace rcvpack;

// ====================================================================
// Data remapping sheet: its packs and its flash image
// ====================================================================

namespace {

// Builds the custom sheet when the configuration uses one, else the computed
// one; false when the line is longer than the sheet holds (no sheet then).
bool Generate(CHWParamRcvGeneral& g, CDataRemappingManager& m) {
    if (!g.m_chipFlag2) return m.GenerateDataRemapping();
    m.GenerateCustomDataRemappingTable();
    return true;
}

// Entries the manager's table really holds, whatever count it reports.
unsigned TableEntries(const CDataRemappingManager& m) {
    return std::min<unsigned>(m.GetDataRemappingTablePixelCount(),
                              CDataRemappingManager::kTableEntries);
}

}  // namespace

void CSendAndSaveRcvParam::InitDataRemappingSize(CDataRemappingManager* manager, int size) {
    if (manager == nullptr) return;
    manager->SetParam(m_pParam);
    manager->SetRemappingSize(size);
}

uint32_t CSendAndSaveRcvParam::GetDataRemappingSheetPack(SDataRemappingTablePack* packs, int* count,
                                                         int size) {
    if (packs == nullptr || count == nullptr) return RC_BAD_ARGUMENT;
    CDataRemappingManager manager;
    InitDataRemappingSize(&manager, size);
    *count = 0;
    if (!Generate(*m_pParam, manager)) return RC_CANNOT_SERVE;
    const uint8_t* table = manager.GetRemappingTable();
    const unsigned entries = table ? TableEntries(manager) : 0;
    const unsigned n = CeilDiv(entries, 512);
    for (unsigned i = 0; i < n; ++i) {
        uint8_t* d = packs[i].data;
        d[5] = static_cast<uint8_t>(i);
        d[6] = manager.GetGatheringWay();
        PutBE16(d + 22, manager.GetMaxSegSize());
        PutBE16(d + 24, manager.GetLastSegSize());
        PutBE16(d + 26, manager.GetPXNumBeforeMap());
        PutBE16(d + 28, manager.GetPXNumAfterMap());
        const unsigned from = 1024 * i;
        std::memcpy(d + 30, table + from, std::min(1024u, 2 * entries - from));
    }
    *count = static_cast<int>(n);
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvDataRemappingSheetBufForSPIFlash(
    SRcvDataRemappingSheetBufForSPIFlash* image, int size) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CDataRemappingManager manager;
    InitDataRemappingSize(&manager, size);
    if (!Generate(*m_pParam, manager)) return RC_CANNOT_SERVE;
    uint8_t* d = image->data;
    d[0] = manager.GetGatheringWay();
    std::memset(d + 1, 0, 8);
    PutBE16(d + 16, manager.GetMaxSegSize());
    PutBE16(d + 18, manager.GetLastSegSize());
    PutBE16(d + 20, manager.GetPXNumBeforeMap());
    PutBE16(d + 22, manager.GetPXNumAfterMap());
    const uint8_t* table = manager.GetRemappingTable();
    if (table == nullptr) return RC_BAD_ARGUMENT;
    const unsigned entries = TableEntries(manager);
    std::memcpy(d + 4096, table, 2 * entries);
    SetDir(image, 65536, 0);
    SetDir(image, 65538, 16 + CeilDiv(entries, 128));
    return RC_OK;
}
