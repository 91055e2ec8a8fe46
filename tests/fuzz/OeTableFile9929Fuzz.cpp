// Reads arbitrary bytes, as an OE-table dump ("oeTable.txt") handed back as
// test file, in both variants of the 9929 family's test-data correction.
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
    sc9929_apply_test_text(reinterpret_cast<const char*>(data), size, 1);
    sc9929_apply_test_text(reinterpret_cast<const char*>(data), size, 0);
    return 0;
}
