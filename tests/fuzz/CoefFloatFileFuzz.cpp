// Feeds bytes as a compressed float or byte coefficient file to every reader
// of the float grid: header readers, whole-file and rectangle readers.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "ChromaCorrectCoef.h"
#include "FuzzSupport.h"

// Stores the input under a name made from the process id and passes that one path to each reader
// of a single grid. The header readers come first, then the whole-file imports, then the rectangle
// imports with the limit flag on and off. The grid is not reset in between, so a later import
// starts from the size and contents the earlier ones left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fenxfuzz::Home() + "/float-" + std::to_string(getpid()) + ".cof";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    const char* p = path.c_str();
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(5, 4);
    int w = 0, h = 0;
    g.GetWHFromCompressed9FloatsCoefFile(p, w, h);
    g.GetWHFromCompressed3FloatsCoefFile(p, w, h);
    g.GetWHFromCompressed9BytesCoefFile(p, w, h);
    g.GetWHFromCompressed3BytesCoefFile(p, w, h);
    g.ImportFromCompressed9FloatsCoefFile(p);
    g.ImportFromCompressed9FloatsTo3FloatsCoefFile(p, nullptr);
    g.ImportFromCompressed3FloatsCoefFile(p);
    g.ImportFromCompressed3FloatsTo9FloatsCoefFile(p, nullptr);
    g.ImportFromCompressed9BytesCoefFile(p);
    g.ImportFromCompressed9BytesTo3FloatsCoefFile(p);
    g.ImportFromCompressed3BytesCoefFile(p);
    for (bool limit : {true, false}) {
        SRect rc;
        rc.left = 1;
        rc.top = 2;
        rc.right = 4;
        rc.bottom = 3;
        // Each reader gets its own copy, so one that adjusts its rectangle cannot change what the
        // next is asked for. The rectangle fits the 5 x 4 starting size, though the imports above
        // may have resized the grid.
        SRect r1 = rc, r2 = rc, r3 = rc, r4 = rc;
        g.ImportFromCompressed9FloatsCoefFileByRegion(p, r1, limit, true, false, true, false, true,
                                                      false, true, false, true);
        g.ImportFromCompressed9BytesCoefFileByRegion(p, r2, limit, true, true, true, true, true,
                                                     true, true, true, true);
        g.ImportFromCompressed3FloatsCoefFileByRegion(p, r3, limit, true, false, true);
        g.ImportFromCompressed3BytesCoefFileByRegion(p, r4, limit, false, true, true);
    }
    unlink(p);
    return 0;
}
