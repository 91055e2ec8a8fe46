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
    if (!OpenWithPair("ChipData\\LS\\Win\\x86\\configDLL6618.dll", "iniDLL6618", "uniniDLL6618"))
        return RC_GENERAL_FAILURE;
#define X(name, params, args) BindChipEntry(m_hLib, #name, m_pfn##name);
#include "SC6618LibEntries.inc"
#undef X
    return RC_OK;
}

void CSC6618Lib::UnloadSCLib6618() {
    ClosePair();
    ClearEntries();
}

void CSC6618Lib::ClearEntries() {
#define X(name, params, args) m_pfn##name = nullptr;
#include "SC6618LibEntries.inc"
#undef X
}

void CSC6618Lib::initSC6618DLL(int chipType) {
    InitPair(chipType == 146 ? 2 : 1, 1);
}

void CSC6618Lib::uninitSC6618DLL() {
    ReleasePair(1);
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
