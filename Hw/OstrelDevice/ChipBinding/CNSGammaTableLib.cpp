#include "CNSGammaTableLib.h"

#include "ChipLibFrame.h"
#include "ResultCode.h"

CCNSGammaTableLib::CCNSGammaTableLib() {
    LoadCNSGammaTableLib();
}

CCNSGammaTableLib::~CCNSGammaTableLib() {
    UnloadCNSGammaTableLib();
}

uint32_t CCNSGammaTableLib::LoadCNSGammaTableLib() {
    if (m_hLib == nullptr) {
        m_hLib = OpenChipLibrary(s2ws(ChipLibraryPath("ChipData\\cks\\Toneplate.dll")));
        BindChipEntry(m_hLib, "GeneratedGammaCurve", m_pfnGeneratedGammaCurve);
    }
    m_bLoaded = m_hLib != nullptr;
    return m_bLoaded ? RC_OK : RC_GENERAL_FAILURE;
}

void CCNSGammaTableLib::UnloadCNSGammaTableLib() {
    CloseChipLibrary(m_hLib);
    m_hLib = nullptr;
    m_pfnGeneratedGammaCurve = nullptr;
}

int CCNSGammaTableLib::GetCNSGammaTable(int* table, double gamma, int refreshRate, int brightLevel,
                                        int /*chipType*/, int /*reserved*/) {
    if (m_pfnGeneratedGammaCurve == nullptr) return -2;
    return m_pfnGeneratedGammaCurve(table, gamma, refreshRate, brightLevel);
}
