/*
 * Renders background slots 0 to 4 in turn, then emits RunOver, even without a chart.
 */
#include "ChromaGamutThread.h"

#include "ChromaticityDlgWnd.h"

void CChromaGamutThread::run() {
    if (m_pWnd != nullptr)
        for (int type = 0; type < 5; ++type) m_pWnd->GetChromaticityBmp(type);
    emit RunOver();
}
