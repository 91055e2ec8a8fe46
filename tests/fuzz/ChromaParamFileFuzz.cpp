// Feeds bytes as a chroma correction parameter file to the import the
// program runs (the coefficient file worker's set import), which loads it
// into the float grid and copies it into the set, then reads pixels back.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fenxfuzz::Home() + "/chroma-" + std::to_string(getpid()) + ".ccp";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    CCNewBrightCorrectCoef b;
    CCNewChromaCorrectCoef c;
    if (b.AllocateCaliBuf(4, 4) != 0 || c.AllocateCaliBuf(4, 4) != 0) return 0;
    CColorCorrectCoef* sets[2] = {&b, &c};
    for (CColorCorrectCoef* s : sets) s->ImportFromFile(path.c_str());
    unlink(path.c_str());
    return 0;
}
