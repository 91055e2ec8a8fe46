// Reads arbitrary bytes as the 9929 family's test file, in the variant the
// first byte chooses, against a mode of 5 slots and 60 rows.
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
    if (size == 0) return 0;
    sc9929_apply_test_text(reinterpret_cast<const char*>(data + 1), size - 1, data[0] & 1);
    return 0;
}
