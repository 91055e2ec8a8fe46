#pragma once
// Open detection, pre-current and low first line: per-colour settings of the
// 9931, the 9935 family and (open detection) the DU9832.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT extern int32_t m_nOpenDetectParaR, m_nOpenDetectParaG, m_nOpenDetectParaB;
// Pre-currents in chip units 0..127.
CHIPSMITH_EXPORT extern int32_t m_nPreCurrentR, m_nPreCurrentG, m_nPreCurrentB;
CHIPSMITH_EXPORT extern int32_t m_nLowFirstLineR, m_nLowFirstLineG, m_nLowFirstLineB;

CHIPSMITH_EXPORT int SetOpenDetection(int toggle, int on, int level);
CHIPSMITH_EXPORT int GetOpenDetection(int* first, int* second, int* third);
CHIPSMITH_EXPORT int SetOpenDetectionNew(int toggle, int on, int red, int green, int blue);
CHIPSMITH_EXPORT int GetOpenDetectionNew(int* toggle, int* on, int* red, int* green, int* blue);
// Pre-currents in percent.
CHIPSMITH_EXPORT int SetPreCurrent(int red, int green, int blue);
CHIPSMITH_EXPORT int GetPreCurrent(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetLowFirstLine(int red, int green, int blue);
CHIPSMITH_EXPORT int GetLowFirstLine(int* red, int* green, int* blue);
}
