// Feeds bytes as a text coefficient file (tagged or plain) to the float
// grid's text readers and to a word set's placed and rectangle imports.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "CNewChromaCorrectCoef.h"
#include "ChromaCorrectCoef.h"
#include "FuzzSupport.h"
#include "ProgressWatcher.h"

namespace {
// Answers every call; cancels at the third question so the cancel path runs.
struct Quiet : IProgressNotify {
    // Counts the questions put to this object; a new object starts again at 0.
    int asked = 0;
    void OnStart(uint32_t, uint32_t) override {}
    void OnProgress(uint32_t, uint32_t, int, float) override {}
    // The count rises before the test: the first two questions get 0, the third gets 1, and from
    // the fourth on the answer is 0 again.
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override {
        return ++asked == 3 ? 1u : 0u;
    }
    void OnFinish(uint32_t, uint32_t, uint64_t, int, int) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fenxfuzz::Home() + "/text-" + std::to_string(getpid()) + ".txt";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    const char* p = path.c_str();
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(6, 5);
    int w = 1, h = 1;
    g.GetWHFromUVCoefFile(nullptr, p, w, h);
    g.GetWHFromTxtCoefFile(p, w, h);
    // Clears what the header readers stored, so the imports do not start from sizes found there.
    w = h = 0;
    g.ImportFromVUCoefFile(p, 1, 1, w, h, false);
    g.ImportFromTxtCoefFile(p, 2, 0, w, h, true);
    for (bool limit : {true, false}) {
        SRect rc;
        rc.left = 2;
        rc.top = 1;
        rc.right = 5;
        rc.bottom = 4;
        // Copied before the first import receives rc itself, so the second one starts from the
        // same rectangle whatever the first does to it.
        SRect r2 = rc;
        g.ImportFromVUCoefFileByRegion(p, rc, limit, true, true, false, true, true, false, true,
                                       false, true);
        g.ImportFromTxtFileCoefFileByRegion(p, r2, limit, true, false, true, false, true, false,
                                            true, false, true);
    }
    CCNewChromaCorrectCoef c;
    if (c.AllocateCaliBuf(40, 30) == 0) {
        w = h = 1;
        // Placed at 35, 25 in a 40 x 30 set, only 5 columns and 5 rows remain, so a larger text
        // grid runs into the edge.
        c.ImportFromVUCoefFile(p, 35, 25, w, h, false);
        w = h = 1;
        c.ImportFromTxtCoefFile(p, 0, 0, w, h, true);
        SRect rc;
        rc.left = 10;
        rc.top = 10;
        rc.right = 20;
        rc.bottom = 20;
        c.ImportFromVUCoefFileByRegion(p, rc, true, true, true, true, true, true, true, true, true,
                                       true);
        // The region imports with a recorded watcher.
        for (bool limit : {true, false}) {
            // A new counter for each pass, shared by both imports in it: if the text import asks
            // once, the cancel falls on the second question of the other.
            Quiet q;
            SProgressWatcherEx2 rec;
            rec.pNotify = &q;
            SRect r2 = rc;
            c.SetpWatcherInfo(&rec);
            c.ImportFromTxtFileCoefFileByRegion(p, r2, limit, true, true, true, true, true, true,
                                                true, true, true);
            // Recorded again so that this import has the watcher even if the previous one dropped
            // it.
            c.SetpWatcherInfo(&rec);
            r2 = rc;
            c.ImportFromVUCoefFileByRegion(p, r2, limit, true, true, true, true, true, true, true,
                                           true, true);
        }
    }
    unlink(p);
    return 0;
}
