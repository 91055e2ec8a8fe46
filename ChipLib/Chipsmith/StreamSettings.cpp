// Settings of the configuration streams of the 9931 and the DU9832.
#include "configDLL6619.h"

int32_t m_nOpenDetectParaR = 0, m_nOpenDetectParaG = 0, m_nOpenDetectParaB = 0;
int32_t m_nBlSelR = 0, m_nBlSelG = 0, m_nBlSelB = 0, m_nMCupR = 0, m_nMCupG = 0, m_nMCupB = 0;
int32_t m_nSelVdsR = 0, m_nSelVdsG = 0, m_nSelVdsB = 0, m_nShutR = 0, m_nShutG = 0, m_nShutB = 0;
int32_t m_nCurrentFirstLineR = 0, m_nCurrentFirstLineG = 0, m_nCurrentFirstLineB = 0;
int32_t m_nCurrentNotFirstLineR = 0, m_nCurrentNotFirstLineG = 0, m_nCurrentNotFirstLineB = 0;
int32_t m_nPreCurrentR = 0, m_nPreCurrentG = 0, m_nPreCurrentB = 0;
int32_t m_nBLSel1R = 0, m_nBLSel1G = 0, m_nBLSel1B = 0;
// Unlike the settings above, which start at 0, m_nRxMode and m_nChipVersion start at 5 and 1; code
// reading them before anything is stored gets those numbers, so a zero test cannot detect an unset
// value.
int32_t m_nLowPower = 0, m_nRxMode = 5, m_nChipVersion = 1;
int32_t N2_TOPEN_1 = 0;
