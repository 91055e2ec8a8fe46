#include "SC6660Lib.h"

#include <vector>

#include "ResultCode.h"

namespace {
constexpr size_t kBasicBufferSize = 2048;
}

CSC6660Lib::CSC6660Lib() {
    LoadSCLib();
}

CSC6660Lib::~CSC6660Lib() {
    if (m_pfnRelease != nullptr && m_bInitialised && m_pfnRelease(0) == 0) m_bInitialised = false;
    UnloadSCLib();
}

uint32_t CSC6660Lib::LoadSCLib() {
    if (m_hLib != nullptr) return RC_OK;
    m_hLib = OpenChipLibrary(s2ws(ChipLibraryPath("ChipData\\SC6660\\configDLL6660.dll")));
    if (m_hLib == nullptr) {
        m_bLoaded = false;
        return RC_GENERAL_FAILURE;
    }
    BindChipEntry(m_hLib, "iniDLL6660", m_pfnInit);
    BindChipEntry(m_hLib, "uniniDLL6660", m_pfnRelease);
#define X(name, params, args) BindChipEntry(m_hLib, #name, m_pfn##name);
#include "SC6660LibEntries.inc"
#undef X
    m_bLoaded = true;
    return RC_OK;
}

void CSC6660Lib::UnloadSCLib() {
    CloseChipLibrary(m_hLib);
    m_hLib = nullptr;
    ClearEntries();
}

void CSC6660Lib::ClearEntries() {
    m_pfnInit = nullptr;
    m_pfnRelease = nullptr;
#define X(name, params, args) m_pfn##name = nullptr;
#include "SC6660LibEntries.inc"
#undef X
}

void CSC6660Lib::iniSC6660DLL(int mode) {
    if (m_pfnInit == nullptr) return;
    if (m_pfnRelease != nullptr && m_bInitialised && m_pfnRelease(0) == 0) m_bInitialised = false;
    if (m_bInitialised) return;
    if (m_pfnInit(mode) == 0) m_bInitialised = true;
}

void CSC6660Lib::uniniSC6660DLL(int arg) {
    if (m_pfnRelease != nullptr && m_bInitialised && m_pfnRelease(arg) == 0) m_bInitialised = false;
}

int CSC6660Lib::LoadBasicSC6660Buffer(const char* path) {
    if (m_pfnLoadConfigBuffer == nullptr || path == nullptr) return -1;
    std::vector<unsigned char> buf;
    const int nRead = ReadChipConfigFile(path, kBasicBufferSize, buf);
    // An empty read would hand the library an all-zero configuration.
    if (nRead <= 0) return -1;
    return m_pfnLoadConfigBuffer(buf.data(), nRead);
}

int CSC6660Lib::CheckFormat(const char*, int*) {
    return -1;
}

#define X(name, params, args)                  \
    int CSC6660Lib::name params {              \
        if (m_pfn##name == nullptr) return -1; \
        return m_pfn##name args;               \
    }
#include "SC6660LibEntries.inc"
#undef X
