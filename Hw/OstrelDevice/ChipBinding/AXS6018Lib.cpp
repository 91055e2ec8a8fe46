#include "AXS6018Lib.h"

#include <cstddef>

#include "ResultCode.h"

static_assert(offsetof(structParamAxs6018, nCustomPlus3) == 40, "record layout");
static_assert(sizeof(void*) != 8 || offsetof(structParamAxs6018, pRegisters) == 48,
              "register pointer at the next pointer-aligned offset");

CAXS6018Lib::CAXS6018Lib() {
    LoadAXS6018Lib();
}

CAXS6018Lib::~CAXS6018Lib() {
    UnloadAXS6018Lib();
}

uint32_t CAXS6018Lib::LoadAXS6018Lib() {
    if (m_hLib != nullptr) return RC_OK;
    m_hLib = OpenChipLibrary(s2ws(ChipLibraryPath("ChipData\\AXS\\AxsChipConf.dll")));
    if (m_hLib == nullptr) {
        m_bLoaded = false;
        return RC_GENERAL_FAILURE;
    }
    BindChipEntry(m_hLib, "axs_GetDLLVersion", m_pfnGetDLLVersion);
    BindChipEntry(m_hLib, "axs6018_GetDefConf", m_pfnGetDefConf);
    BindChipEntry(m_hLib, "axs6018_GetBitsOrder", m_pfnGetBitsOrder);
    BindChipEntry(m_hLib, "axs6018_GetGamma", m_pfnGetGamma);
    BindChipEntry(m_hLib, "axs6018_GetBlankTime", m_pfnGetBlankTime);
    BindChipEntry(m_hLib, "axs6018_GetFreshFreq", m_pfnGetFreshFreq);
    BindChipEntry(m_hLib, "axs6018_GetMaxWidth", m_pfnGetMaxWidth);
    m_bLoaded = true;
    return RC_OK;
}

void CAXS6018Lib::UnloadAXS6018Lib() {
    CloseChipLibrary(m_hLib);
    m_hLib = nullptr;
    ClearEntries();
}

void CAXS6018Lib::ClearEntries() {
    m_pfnGetDLLVersion = nullptr;
    m_pfnGetDefConf = nullptr;
    m_pfnGetBitsOrder = nullptr;
    m_pfnGetGamma = nullptr;
    m_pfnGetBlankTime = nullptr;
    m_pfnGetFreshFreq = nullptr;
    m_pfnGetMaxWidth = nullptr;
}

int CAXS6018Lib::axs_GetDLLVersion() {
    return m_pfnGetDLLVersion ? m_pfnGetDLLVersion() : 0;
}

int CAXS6018Lib::axs6018_GetDefConf(float a0, int a1, int* a2, int* a3, int* a4, int* a5, int* a6) {
    return m_pfnGetDefConf ? m_pfnGetDefConf(a0, a1, a2, a3, a4, a5, a6) : 0;
}

int CAXS6018Lib::axs6018_GetBitsOrder(int scanCount, int grayLevel, int* first, int* second,
                                      int* tableA, int* tableB) {
    return m_pfnGetBitsOrder
               ? m_pfnGetBitsOrder(scanCount, grayLevel, first, second, tableA, tableB)
               : 0;
}

int CAXS6018Lib::axs6018_GetGamma(int grayLevel, float gamma, int a, int colour, int b,
                                  int* table) {
    return m_pfnGetGamma ? m_pfnGetGamma(grayLevel, gamma, a, colour, b, table) : 0;
}

float CAXS6018Lib::axs6018_GetBlankTime(structParamAxs6018* param) {
    return m_pfnGetBlankTime ? m_pfnGetBlankTime(param) : -1.0f;
}

int CAXS6018Lib::axs6018_GetFreshFreq(structParamAxs6018* param, int* refreshRate, float* percent) {
    return m_pfnGetFreshFreq ? m_pfnGetFreshFreq(param, refreshRate, percent) : 0;
}

int CAXS6018Lib::axs6018_GetMaxWidth(structParamAxs6018* param) {
    return m_pfnGetMaxWidth ? m_pfnGetMaxWidth(param) : -1;
}
