#pragma once
// What the bindings of libraries with an initialise/release pair share: the
// library handle, the pair and the state they leave.
#include "ChipLibFrame.h"

class CChipLibBinding {
public:
    bool IsInitialised() const { return m_bInitialised; }
    bool IsLoaded() const { return m_bLoaded; }

protected:
    using PFN_Init = int (*)(int);

    // Opens the library given by its relative Windows name and binds the
    // pair; false, and not loaded, when it cannot be opened.
    bool OpenWithPair(const char* relative, const char* initName, const char* releaseName) {
        m_hLib = OpenChipLibrary(s2ws(ChipLibraryPath(relative)));
        m_bLoaded = m_hLib != nullptr;
        if (!m_bLoaded) return false;
        BindChipEntry(m_hLib, initName, m_pfnInit);
        BindChipEntry(m_hLib, releaseName, m_pfnRelease);
        return true;
    }
    // Closes the library and forgets the pair.
    void ClosePair() {
        CloseChipLibrary(m_hLib);
        m_hLib = nullptr;
        m_pfnInit = nullptr;
        m_pfnRelease = nullptr;
    }
    // Releases with arg while initialised; a failed release keeps the state.
    void ReleasePair(int arg) {
        if (m_pfnRelease != nullptr && m_bInitialised && m_pfnRelease(arg) == 0)
            m_bInitialised = false;
    }
    // Releases a previous initialisation, then initialises with mode unless
    // the release failed.
    void InitPair(int mode, int releaseArg) {
        if (m_pfnInit == nullptr) return;
        ReleasePair(releaseArg);
        if (m_bInitialised) return;
        if (m_pfnInit(mode) == 0) m_bInitialised = true;
    }

    void* m_hLib = nullptr;
    PFN_Init m_pfnInit = nullptr;
    PFN_Init m_pfnRelease = nullptr;
    bool m_bInitialised = false;
    bool m_bLoaded = false;
};
