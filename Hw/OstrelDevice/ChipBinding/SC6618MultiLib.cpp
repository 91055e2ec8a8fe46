#include "SC6618MultiLib.h"

#include <cmath>
#include <mutex>

#include "LEDSysConfigDir.h"
#include "ResultCode.h"

namespace {

std::recursive_mutex& LibLock() {
    static std::recursive_mutex s_lock;
    return s_lock;
}

// The binding whose chip and configuration the library holds now.
CSC6618MultiLib*& CurrentUser() {
    static CSC6618MultiLib* s_p = nullptr;
    return s_p;
}

constexpr size_t kBasicBufferSize = 16384;

}  // namespace

CSC6618MultiLib::CSC6618MultiLib() {
    LoadSCLib6618Multi();
}

CSC6618MultiLib::~CSC6618MultiLib() {
    std::lock_guard<std::recursive_mutex> lock(LibLock());
    uninitSC6618MultiDLL();
    if (CurrentUser() == this) CurrentUser() = nullptr;
    UnloadSCLib6618Multi();
}

uint32_t CSC6618MultiLib::LoadSCLib6618Multi() {
    if (m_hLib != nullptr) return RC_OK;
    if (!OpenWithPair("ChipData\\LS\\Chipsmith.dll", "iniDLL6619", "uniniDLL6619"))
        return RC_GENERAL_FAILURE;
#define X(name, lib, params, args) \
    if (lib != nullptr) BindChipEntry(m_hLib, lib, m_pfn##name);
#define XS X
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS
    return RC_OK;
}

void CSC6618MultiLib::UnloadSCLib6618Multi() {
    ClosePair();
    ClearEntries();
}

void CSC6618MultiLib::ClearEntries() {
#define X(name, lib, params, args) m_pfn##name = nullptr;
#define XS X
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS
}

int CSC6618MultiLib::LibChipID(int chipType) {
    static const struct {
        int nChipType, nID;
    } s_ids[] = {
        {96, 14}, {97, 15},  {98, 16},  {99, 17},  {100, 20}, {101, 21}, {149, 3},
        {150, 4}, {151, 5},  {152, 6},  {153, 7},  {154, 9},  {155, 11}, {156, 10},
        {157, 8}, {158, 12}, {159, 13}, {190, 19}, {284, 23}, {315, 24},
    };
    for (const auto& e : s_ids)
        if (e.nChipType == chipType) return e.nID;
    return 1;
}

void CSC6618MultiLib::SaveCurrent() {
    CSC6618MultiLib* p = CurrentUser();
    if (p == nullptr || !p->m_bInitialised || p->m_pfnGetConfigBuffer6618Multi == nullptr) return;
    // A binding set only through setters has no copy yet: its configuration
    // block is 4096 bytes for the LS9935 type, 2048 for the others.
    if (p->m_config.empty()) {
        const int c = p->m_nChipType;
        const bool ls9935 = (c >= 96 && c <= 100) || (c >= 157 && c <= 159);
        p->m_config.assign(ls9935 ? 4096 : 2048, 0);
    }
    p->m_pfnGetConfigBuffer6618Multi(p->m_config.data(), static_cast<int>(p->m_config.size()));
}

void CSC6618MultiLib::MakeCurrent() {
    if (CurrentUser() == this) return;
    SaveCurrent();
    CurrentUser() = this;
    if (!m_bInitialised || m_pfnInit == nullptr) return;
    m_pfnInit(m_nLibChipID);
    if (!m_config.empty() && m_pfnLoadConfigBuffer6618Multi != nullptr)
        m_pfnLoadConfigBuffer6618Multi(m_config.data(), static_cast<int>(m_config.size()));
}

void CSC6618MultiLib::RememberConfig(const unsigned char* buffer, int length) {
    if (buffer != nullptr && length > 0)
        m_config.assign(buffer, buffer + length);
    else
        m_config.clear();
}

void CSC6618MultiLib::initSC6618MultiDLL(int chipType) {
    if (m_pfnInit == nullptr) return;
    std::lock_guard<std::recursive_mutex> lock(LibLock());
    if (m_pfnRelease != nullptr && m_bInitialised) {
        if (CurrentUser() == this || CurrentUser() == nullptr) {
            if (m_pfnRelease(1) == 0) m_bInitialised = false;
        } else {
            // The library holds another binding's chip: nothing of ours to release.
            m_bInitialised = false;
        }
    }
    const int nID = LibChipID(chipType);
    if (!m_bInitialised) {
        if (CurrentUser() != this) SaveCurrent();
        if (m_pfnInit(nID) == 0) {
            m_bInitialised = true;
            m_nLibChipID = nID;
            m_nChipType = chipType;
            m_config.clear();
        }
        CurrentUser() = this;
    }
    GetLEDSysConfigDir();
}

void CSC6618MultiLib::uninitSC6618MultiDLL() {
    std::lock_guard<std::recursive_mutex> lock(LibLock());
    if (m_pfnRelease == nullptr || !m_bInitialised) return;
    if (CurrentUser() != nullptr && CurrentUser() != this) {
        // Releasing would take the library away from the binding that holds it.
        m_bInitialised = false;
        return;
    }
    if (m_pfnRelease(1) == 0) {
        m_bInitialised = false;
        CurrentUser() = nullptr;
    }
}

void CSC6618MultiLib::SetConfigFilePath() {
    GetLEDSysConfigDir();
}

int CSC6618MultiLib::SetShiftClock6618Multi(double mhz) {
    if (m_pfnSetShiftClock6618Multi == nullptr) return -1;
    std::lock_guard<std::recursive_mutex> lock(LibLock());
    MakeCurrent();
    double cur = 0.0;
    if (m_pfnGetShiftClock6618Multi != nullptr) m_pfnGetShiftClock6618Multi(&cur);
    if (std::fabs(mhz - cur) < 0.01) return -1;
    return m_pfnSetShiftClock6618Multi(mhz);
}

int CSC6618MultiLib::SetIPVersion(int version, int* flag) {
    if (m_pfnSetIPVersion == nullptr) return -1;
    std::lock_guard<std::recursive_mutex> lock(LibLock());
    MakeCurrent();
    if ((version & 0xF0F0) == 0) version = (version & ~0xFFF0) | ((version >> 4) & 0xF0);
    return m_pfnSetIPVersion(version, flag);
}

int CSC6618MultiLib::LoadBasicSC6618MultiBuffer(const char* path, int length) {
    if (m_pfnLoadConfigBuffer6618Multi == nullptr || path == nullptr) return -1;
    if (length <= 0 || static_cast<size_t>(length) > kBasicBufferSize) return -1;
    std::vector<unsigned char> buf;
    // A missing or short file would load a configuration of zeros.
    if (ReadChipConfigFile(path, kBasicBufferSize, buf) < length) return -1;
    std::lock_guard<std::recursive_mutex> lock(LibLock());
    MakeCurrent();
    int rc = m_pfnLoadConfigBuffer6618Multi(buf.data(), length);
    if (rc == 0) RememberConfig(buf.data(), length);
    return rc;
}

int CSC6618MultiLib::LoadConfigBuffer6618Multi(unsigned char* a0, int a1) {
    if (m_pfnLoadConfigBuffer6618Multi == nullptr) return -1;
    std::lock_guard<std::recursive_mutex> lock(LibLock());
    MakeCurrent();
    int rc = m_pfnLoadConfigBuffer6618Multi(a0, a1);
    if (rc == 0) RememberConfig(a0, a1);
    return rc;
}

#define X(name, lib, params, args)                             \
    int CSC6618MultiLib::name params {                         \
        if (m_pfn##name == nullptr) return -1;                 \
        std::lock_guard<std::recursive_mutex> lock(LibLock()); \
        MakeCurrent();                                         \
        return m_pfn##name args;                               \
    }
#define XS(name, lib, params, args)
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS
