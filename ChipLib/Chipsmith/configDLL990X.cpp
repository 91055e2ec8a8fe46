/*
 * Starts a 990X configuration by clearing its image and recording the chip, and ends it by
 * resetting just the flag.
 */
#include "configDLL990X.h"

#include <cstring>

uint16_t usMain0x[kImageWords];
unsigned char bIni0x = 0;
int32_t nchipID0x = 0;
char m_strModulePath0x[kModulePathSize];

int iniDLL990X(int chipID) {
    ReadExecutableFolder(m_strModulePath0x);
    bIni0x = 1;
    nchipID0x = chipID;
    std::memset(usMain0x, 0, sizeof(usMain0x));
    return 0;
}

int uniniDLL990X(int /*unused*/) {
    bIni0x = 0;
    return 0;
}
