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

void CSendAndSaveRcvParam::CalGammaTableAfterCompensation(uint8_t* table, int size) {
    if (table == nullptr) return;
    int levels;
    switch (size) {
        case CHWParamRcvGeneral::kGamma8Size:
            levels = 256;
            break;
        case CHWParamRcvGeneral::kGamma10Size:
            levels = 1024;
            break;
        case CHWParamRcvGeneral::kGamma12Size:
            levels = 4096;
            break;
        default:
            return;
    }
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t on = 0, type = 0;
    g.GetScreenShakeParam(on, type);
    if (!on || type != 6 || g.m_imageByte2 == 0) return;
    const int shift = 24 - g.GetEditGammaBitsExtend();
    const uint32_t k =
        shift >= 0 && shift < 32 ? static_cast<uint32_t>(g.m_imageByte2) << shift : 0u;
    for (int i = 1; i < levels - 1; ++i) {
        uint8_t* p = table + 3 * i;
        const uint32_t v = (Get24(p) + k) & 0xFFFFFF;
        p[0] = static_cast<uint8_t>(v >> 16);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v);
    }
    if (levels == 256 || levels == 1024) {
        RepeatGammaTable(table, 3u * static_cast<unsigned>(levels));
    } else {
        std::memcpy(table + 12288, table, 12288);
    }
}

uint8_t* CSendAndSaveRcvParam::Get8bitGamaTablePack(SGamaTablePackEx* packs) {
    assert(packs && "pGamaTablePack");
    if (packs == nullptr) return nullptr;
    CHWParamRcvGeneral& g = *m_pParam;
    if (g.IsHighRefreshValid() && g.m_bHighRefresh) {
        uint8_t* d = packs[0].data;
        std::memset(d + 10, 0xFF, 1159 - 10);
        std::memset(d + 7, 0, 3);
        std::memset(d + 775, 0, 3);
        std::memset(d + 967, 0, 3);
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) std::memset(packs[i].data + 7, 0, 1152);
    std::vector<uint8_t> table(CHWParamRcvGeneral::kGamma8Size, 0);
    g.Get8bitGammaTalbe(table.data());
    CalGammaTableAfterCompensation(table.data(), CHWParamRcvGeneral::kGamma8Size);
    std::memcpy(packs[0].data + 7, table.data(), 1152);
    std::memcpy(packs[1].data + 7, table.data() + 1152, 576);
    std::memcpy(packs[2].data + 7, table.data() + 1728, 576);
    for (int i = 0; i < 3; ++i) packs[i].data[3] = static_cast<uint8_t>(i);
    return nullptr;
}

namespace {

void CutTable(SGamaTablePackEx* packs, const uint8_t* table, int count, int piece, uint8_t depth,
              uint8_t kind) {
    for (int i = 0; i < count; ++i) {
        uint8_t* d = packs[i].data;
        d[3] = static_cast<uint8_t>(i);
        d[4] = depth;
        d[5] = kind;
        std::memcpy(d + 7, table + piece * i, piece);
    }
}

}  // namespace

uint8_t* CSendAndSaveRcvParam::Get10BitGamaTablePack(SGamaTablePackEx* packs) {
    assert(packs && "p24BitGamaTablePack");
    if (packs == nullptr) return nullptr;
    std::vector<uint8_t> table(CHWParamRcvGeneral::kGamma10Size, 0);
    m_pParam->Get10bitGammaTable(table.data());
    CalGammaTableAfterCompensation(table.data(), CHWParamRcvGeneral::kGamma10Size);
    CutTable(packs, table.data(), 8, 1152, 2, 0);
    return nullptr;
}

uint8_t* CSendAndSaveRcvParam::Get12BitGamaTablePack(SGamaTablePackEx* packs) {
    assert(packs && "p24BitGamaTablePack");
    if (packs == nullptr) return nullptr;
    std::vector<uint8_t> table(CHWParamRcvGeneral::kGamma12Size, 0);
    m_pParam->Get12bitGammaTable(table.data());
    CalGammaTableAfterCompensation(table.data(), CHWParamRcvGeneral::kGamma12Size);
    CutTable(packs, table.data(), 48, 768, 4, 0);
    return nullptr;
}

uint8_t* CSendAndSaveRcvParam::GetHDR8bitGamaTablePack(SGamaTablePackEx* packs, bool hlg) {
    assert(packs && "pHDRGamaTablePack");
    if (packs == nullptr) return nullptr;
    std::vector<uint8_t> table(CHWParamRcvGeneral::kGamma8Size, 0);
    hlg ? m_pParam->GetHLG8bitGammaTable(table.data())
        : m_pParam->GetHDR8bitGammaTable(table.data());
    const uint8_t kind = hlg ? 3 : 2;
    const int sizes[3] = {1152, 576, 576};
    int at = 0;
    for (int i = 0; i < 3; ++i) {
        uint8_t* d = packs[i].data;
        d[3] = static_cast<uint8_t>(i);
        d[4] = 0;
        d[5] = kind;
        std::memcpy(d + 7, table.data() + at, sizes[i]);
        at += sizes[i];
    }
    return nullptr;
}

uint8_t* CSendAndSaveRcvParam::GetHDR10bitGamaTablePack(SGamaTablePackEx* packs, bool hlg) {
    assert(packs && "pHDRGamaTablePack");
    if (packs == nullptr) return nullptr;
    std::vector<uint8_t> table(CHWParamRcvGeneral::kGamma10Size, 0);
    hlg ? m_pParam->GetHLG10bitGammaTable(table.data())
        : m_pParam->GetHDR10bitGammaTable(table.data());
    CutTable(packs, table.data(), 8, 1152, 2, hlg ? 3 : 2);
    return nullptr;
}

uint8_t* CSendAndSaveRcvParam::GetHDR12bitGamaTablePack(SGamaTablePackEx* packs, bool hlg) {
    assert(packs && "pHDRGamaTablePack");
    if (packs == nullptr) return nullptr;
    std::vector<uint8_t> table(CHWParamRcvGeneral::kGamma12Size, 0);
    hlg ? m_pParam->GetHLG12bitGammaTable(table.data())
        : m_pParam->GetHDR12bitGammaTable(table.data());
    CutTable(packs, table.data(), 48, 768, 4, hlg ? 3 : 2);
    return nullptr;
}

// ====================================================================

// Scan, void, pixel-order and module-position packs

// ====================================================================

uint32_t CSendAndSaveRcvParam::GetVoidLineInfoPacks(SVoidLineInfoPack* packs, unsigned* count) {
    assert(packs && count && "pVoidLineInfoPack");
    if (packs == nullptr || count == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    g.ChangeVoidLineDataFromNormalToCustom();
    const unsigned n = g.IsSupportLargeLoad() ? 4 : 2;
    static const int from[4] = {0, 2048, 1024, 3072};
    for (unsigned i = 0; i < n; ++i) {
        packs[i].data[3] = static_cast<uint8_t>(i);
        if (g.m_pVoidLineData != nullptr)
            std::memcpy(packs[i].data + 8, g.m_pVoidLineData + from[i], 1024);
    }
    *count = n;
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetAntiVoidLineInfoPacks(SAntiVoidLineInfoPack* packs,
                                                        unsigned* count) {
    assert(packs && count && "pAntiVoidLineInfoPack");
    if (packs == nullptr || count == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    std::vector<uint8_t> table(8192, 0);
    g.GetAntiVoidLineParam(table.data());
    const unsigned n = g.IsSupportLargeLoad() ? 8 : 4;
    static const int from[8] = {0, 1024, 4096, 5120, 2048, 3072, 6144, 7168};
    for (unsigned i = 0; i < n; ++i) {
        packs[i].data[3] = static_cast<uint8_t>(i);
        std::memcpy(packs[i].data + 8, table.data() + from[i], 1024);
    }
    *count = n;
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetModulePosPack(SModulePosPack* pack) {
    if (pack == nullptr) return RC_GENERAL_FAILURE;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* d = pack->data;
    if (!g.m_bCustomModulePos) {
        SModulePos records[64] = {};
        int count = 0;
        const uint32_t rc = g.GetDefaultModulePos(&count, records);
        count = std::min(std::max(count, 0), 64);
        std::memcpy(d + 27, records, sizeof(SModulePos) * static_cast<size_t>(count));
        d[10] = static_cast<uint8_t>(count);
        return rc;
    }
    if (g.m_customModulePosCount == 0) return RC_GENERAL_FAILURE;
    std::memcpy(d + 27, g.m_customModulePos, 640);
    d[10] = static_cast<uint8_t>(g.m_customModulePosCount & 0xFF);
    return RC_OK;
}
