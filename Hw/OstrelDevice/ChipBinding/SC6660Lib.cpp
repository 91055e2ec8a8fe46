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
    ReleasePair(0);
    UnloadSCLib();
}

uint32_t CSC6660Lib::LoadSCLib() {
    if (m_hLib != nullptr) return RC_OK;
    if (!OpenWithPair("ChipData\\SC6660\\configDLL6660.dll", "iniDLL6660", "uniniDLL6660"))
        return RC_GENERAL_FAILURE;
#define X(name, params, args) BindChipEntry(m_hLib, #name, m_pfn##name);
#include "SC6660LibEntries.inc"
#undef X
    return RC_OK;
}

void CSC6660Lib::UnloadSCLib() {
    ClosePair();
    ClearEntries();
}

void CSC6660Lib::ClearEntries() {
#define X(name, params, args) m_pfn##name = nullptr;
#include "SC6660LibEntries.inc"
#undef X
}

void CSC6660Lib::iniSC6660DLL(int mode) {
    InitPair(mode, 0);
}

void CSC6660Lib::uniniSC6660DLL(int arg) {
    ReleasePair(arg);
}

int CSC6660Lib::LoadBasicSC6660Buffer(const char* path) {
    // Always 0: the basic configuration is a best effort, and a missing file
    // leaves the library with its own defaults.
    if (m_pfnLoadConfigBuffer == nullptr || path == nullptr) return 0;
    std::vector<unsigned char> buf;
    const int nRead = ReadChipConfigFile(path, kBasicBufferSize, buf);
    // An empty read would hand the library an all-zero configuration.
    if (nRead > 0) m_pfnLoadConfigBuffer(buf.data(), nRead);
    return 0;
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
