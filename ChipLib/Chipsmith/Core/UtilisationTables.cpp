// The OE widths the last image generation left, for the brightness
// utilisation and the gamma maximum.
#include <cstring>

#include "DisplaySettings.h"
#include "Frame16t16.h"
#include "Sc9919.h"
#include "Sc9931Chain.h"
#include "configDLL6619.h"

namespace {

// The 9931 work area as the utilisation reads it: its OE table from entry 384.
constexpr int kLead9931 = 384;
int32_t g_work9931[kLead9931 + 4096];

}  // namespace

const int32_t* UtilisationOeTable(int* entries) {
    const int id = nchipID;
    const int32_t* table = nullptr;
    int n = 0;
    if (id == 20) {
        std::memcpy(g_work9931 + kLead9931, extdata.oe_copy, sizeof(extdata.oe_copy));
        table = g_work9931;
        n = kLead9931 + 4096;
    } else if (id == 7 || id == 11 || id == 9) {
        table = OeTtbl;
        n = kOe9919Entries;
    } else if (id == 4 || id == 10 || id == 5 || id == 6) {
        table = reinterpret_cast<const int32_t*>(m_par.uOeTable);
        n = 4096;
    }
    if (entries != nullptr) *entries = n;
    return table;
}

int Get9930New16t16MaxGray(int notAligned) {
    const int v = notAligned != 0 ? new16t16tmpmem_2.nGammaMaxNA : new16t16tmpmem_2.nGammaMax;
    // Before the first calculation the range is the aligned one.
    return v > 0 ? v : 65535;
}
