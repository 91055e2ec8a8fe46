// Reads arbitrary bytes as an outer-mode block ("setmode_.dat.txt") of the
// 9929 family's test file, then lets the OE step take the outer mode over.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Oe9929Family.h"
#include "ScanModes.h"
#include "configDLL6619.h"

namespace {

void Row() {
    m_nDefaultIndex = 0;
    for (const ntmodext* p = ntMode9929; p->nT != 0; ++p)
        if (p->nMode == 6) m_ResultTable[0].mode = *p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Row();
    ifUseOuterMode = 0;
    sc9929_apply_test_text(reinterpret_cast<const char*>(data), size, 0);
    if (ifUseOuterMode != 0) {
        // The OE step reads the outer tables with the row's own sizes.
        const ntmodext& m = m_ResultTable[0].mode;
        int32_t sum = 0;
        for (int i = 0; i < m.nT * m.nSub; ++i) sum ^= OuterOe[i] ^ m.pBitTbl[i];
        for (int i = 0; i < m.nSub; ++i) sum ^= m.pShiftTbl[i];
        if (sum == 0x7fffffff) std::memset(OuterOe, 0, sizeof(OuterOe));
    }
    return 0;
}
