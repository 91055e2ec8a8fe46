#include "SendAndSaveRcvParam.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "ChipCustom.h"
#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "ICN2055Custom.h"
#include "ICN2076CustomPlus.h"
#include "ChipCurrentCalculator.h"
#include "RCVMultiModuleDataManager.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "ShapeModuleManager.h"
#include "XmSerialChipData.h"
#include "PackBytes.h"
#include "ResultCode.h"

using namespace rcvpack;

// ====================================================================
// Scan-table packs
// ====================================================================

uint32_t CSendAndSaveRcvParam::GetScanTable(SScanTablePack* pack) {
    assert(pack && "pScanTablePack");
    if (pack == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    SScanTable table{};
    table.Clear();
    if (g.m_bHighRefresh)
        g.CalScanTalbeForCalibration(table, g.m_frameRateScale);
    else if (g.m_bCustomScanTable)
        table = *g.GetCustomScanTable();
    else if (const uint32_t rc = g.CalScanTalbe(table))
        return rc;
    std::memcpy(pack->data + 4, table.data, 1024);
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetScanTable(SScanTablePack* packs, int* count) {
    assert(packs && count && "pScanTablePack && pCount");
    if (packs == nullptr || count == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    CChipTypeClassify cls(m_pParam);
    uint8_t table[2048] = {};
    int n = 1;
    if (g.m_bHighRefresh) {
        SScanTable t{};
        t.Clear();
        g.CalScanTalbeForCalibration(t, g.m_frameRateScale);
        std::memcpy(table, t.data, 2048);
    } else if (g.m_bCustomScanTable) {
        std::memcpy(table, g.GetCustomScanTable()->data, 2048);
        if (cls.IsFM6128Series() || cls.IsDP3263Series()) n = 2;
    } else if (cls.IsDoubleBufScan()) {
        SScanTableEx t{};
        t.PresetHead();
        g.CalScanTalbe(t);
        std::memcpy(table, t.data, 2048);
        n = 2;
    } else if (cls.IsMBI5124Scan()) {
        SScanTableEx_5124 t{};
        t.PresetHead();
        g.CalScanTalbe(t);
        std::memcpy(table, t.data, 2048);
        n = 2;
    } else {
        SScanTable t{};
        t.Clear();
        if (const uint32_t rc = g.CalScanTalbe(t)) return rc;
        std::memcpy(table, t.data, 2048);
        if (cls.IsLS9917Series() || cls.IsFM6128Series() || cls.IsDP3263Series()) n = 2;
    }
    std::memcpy(packs[0].data + 4, table, 1024);
    if (n == 2) {
        std::memcpy(packs[1].data + 4, table + 1024, 1024);
        packs[1].data[3] = 1;
    }
    *count = n;
    return RC_OK;
}
