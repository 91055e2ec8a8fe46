// Feeds bytes as a compressed word-coefficient file to the import the
// program runs (the coefficient file worker's set import): the kind check,
// the header and the block stream, into a brightness and a chroma grid,
// whole and at an offset.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fenxfuzz::Home() + "/calibuf-" + std::to_string(getpid()) + ".cof";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    CCNewBrightCorrectCoef b;
    CCNewChromaCorrectCoef c;
    if (b.AllocateCaliBuf(300, 200) != 0 || c.AllocateCaliBuf(300, 200) != 0) return 0;
    CColorCorrectCoef* sets[2] = {&b, &c};
    for (CColorCorrectCoef* s : sets) {
        s->ImportFromFile(path.c_str());
        tagRECT moved{100, 50, 300, 200};
        s->ImportFromFile(path.c_str(), moved, true);
    }
    unlink(path.c_str());
    return 0;
}
