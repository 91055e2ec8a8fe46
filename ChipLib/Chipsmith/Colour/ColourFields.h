#pragma once
// Per-colour register fields of the driver chips: MCup, SelVds, BlSel, Iges
// and Shut, each as red, green and blue.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
// The 9931 keeps its packed fields in these mirrors as well (BLSel1 is Iges).
CHIPSMITH_EXPORT extern int32_t m_nMCupR, m_nMCupG, m_nMCupB;
CHIPSMITH_EXPORT extern int32_t m_nSelVdsR, m_nSelVdsG, m_nSelVdsB;
CHIPSMITH_EXPORT extern int32_t m_nBlSelR, m_nBlSelG, m_nBlSelB;
CHIPSMITH_EXPORT extern int32_t m_nBLSel1R, m_nBLSel1G, m_nBLSel1B;
CHIPSMITH_EXPORT extern int32_t m_nShutR, m_nShutG, m_nShutB;

CHIPSMITH_EXPORT int SetMCup(int red, int green, int blue);
CHIPSMITH_EXPORT int GetMCup(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetSelVds(int red, int green, int blue);
CHIPSMITH_EXPORT int GetSelVds(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetBlSel(int red, int green, int blue);
CHIPSMITH_EXPORT int GetBlSel(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetIges(int red, int green, int blue);
CHIPSMITH_EXPORT int GetIges(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetShut(int red, int green, int blue);
CHIPSMITH_EXPORT int GetShut(int* red, int* green, int* blue);
}
