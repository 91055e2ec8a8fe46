// Settings only the configuration streams of the 9931 and the DU9832 read;
// the per-colour, first-line, open-detection and low-power values they share
// with the image live beside their setters.
#include "configDLL6619.h"

int32_t m_nCurrentNotFirstLineR = 0, m_nCurrentNotFirstLineG = 0, m_nCurrentNotFirstLineB = 0;
int32_t m_nRxMode = 5, m_nChipVersion = 1;
int32_t N2_TOPEN_1 = 0;
