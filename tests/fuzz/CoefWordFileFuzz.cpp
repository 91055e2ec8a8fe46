// Feeds bytes as a coefficient file to the word sets' imports: the kind
// dispatch (word, float and parameter files), the rectangle import and the
// word file readers at an offset.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fenxfuzz::Home() + "/word-" + std::to_string(getpid()) + ".cof";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    CCNewBrightCorrectCoef b;
    CCNewChromaCorrectCoef c;
    if (b.AllocateCaliBuf(300, 200) != 0 || c.AllocateCaliBuf(300, 200) != 0) return 0;
    CColorCorrectCoef* sets[2] = {&b, &c};
    for (CColorCorrectCoef* s : sets) {
        s->ImportFromFile(path.c_str());
        tagRECT rc{20, 10, 120, 60};
        s->ImportFromFile(path.c_str(), rc, true);
        tagRECT all{250, 120, 0, 0};
        s->ImportFromFile(path.c_str(), all, false);
        int w = 0, h = 0;
        s->GetWHFromCompressed3FloatsCoefFile(path.c_str(), w, h);
        s->GetWHFromCompressed9FloatsCoefFile(path.c_str(), w, h);
    }
    b.ImportFrom3WordFile(path.c_str(), 290, 190);
    c.ImportFrom9WordFile(path.c_str(), 100, 50);
    unlink(path.c_str());
    return 0;
}
