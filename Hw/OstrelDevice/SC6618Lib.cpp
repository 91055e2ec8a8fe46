#include "SC6618Lib.h"

#include <iterator>
#include <vector>

#include "ResultCode.h"

namespace {
constexpr size_t kBasicBufferSize = 0x3000;
}

CSC6618Lib::CSC6618Lib() {
    LoadSCLib6618();
}

CSC6618Lib::~CSC6618Lib() {
    uninitSC6618DLL();
    UnloadSCLib6618();
}

uint32_t CSC6618Lib::LoadSCLib6618() {
    if (m_hLib != nullptr) return RC_OK;
    m_hLib = OpenChipLibrary(s2ws(ChipLibraryPath("ChipData\\LS\\Win\\x86\\configDLL6618.dll")));
    if (m_hLib == nullptr) {
        m_bLoaded = false;
        return RC_GENERAL_FAILURE;
    }
    BindChipEntry(m_hLib, "iniDLL6618", m_pfnInit);
    BindChipEntry(m_hLib, "uniniDLL6618", m_pfnRelease);
#define X(name, params, args) BindChipEntry(m_hLib, #name, m_pfn##name);
#include "SC6618LibEntries.inc"
#undef X
    m_bLoaded = true;
    return RC_OK;
}

void CSC6618Lib::UnloadSCLib6618() {
    CloseChipLibrary(m_hLib);
    m_hLib = nullptr;
    ClearEntries();
}

void CSC6618Lib::ClearEntries() {
    m_pfnInit = nullptr;
    m_pfnRelease = nullptr;
#define X(name, params, args) m_pfn##name = nullptr;
#include "SC6618LibEntries.inc"
#undef X
}

void CSC6618Lib::initSC6618DLL(int chipType) {
    if (m_pfnInit == nullptr) return;
    if (m_pfnRelease != nullptr && m_bInitialised && m_pfnRelease(1) == 0) m_bInitialised = false;
    if (m_bInitialised) return;
    if (m_pfnInit(chipType == 146 ? 2 : 1) == 0) m_bInitialised = true;
}

void CSC6618Lib::uninitSC6618DLL() {
    if (m_pfnRelease != nullptr && m_bInitialised && m_pfnRelease(1) == 0) m_bInitialised = false;
}

int CSC6618Lib::LoadBasicSC6618Buffer(const char* path) {
    if (m_pfnLoadConfigBuffer6618 == nullptr || path == nullptr) return -1;
    std::vector<unsigned char> buf;
    const int nRead = ReadChipConfigFile(path, kBasicBufferSize, buf);
    // An empty read would hand the library an all-zero configuration.
    if (nRead <= 0) return -1;
    return m_pfnLoadConfigBuffer6618(buf.data(), nRead);
}

#define X(name, params, args)                  \
    int CSC6618Lib::name params {              \
        if (m_pfn##name == nullptr) return -1; \
        return m_pfn##name args;               \
    }
#include "SC6618LibEntries.inc"
#undef X
