// Test driver of the 9931 chain, built only with CHIPSMITH_SC9931_DEBUG: the
// first 9931 mode with fixed parameters, its tables written as text into the
// user's cache folder. A file is written beside its place and then moved
// there, so a failed write leaves the previous one.
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SafeTextFile.h"
#include "Sc9931Chain.h"
#include "ScanModes.h"

namespace {

// $XDG_CACHE_HOME/chipsmith/sc9931, or ~/.cache/chipsmith/sc9931; empty when
// neither is known or the folder cannot be made.
std::string Folder() {
    std::string base;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdg != nullptr && xdg[0] == '/')
        base = xdg;
    else if (home != nullptr && home[0] == '/')
        base = std::string(home) + "/.cache";
    else
        return {};
    std::string path;
    for (const char* part : {"", "/chipsmith", "/sc9931"}) {
        path = part[0] == '\0' ? base : path + part;
        if (mkdir(path.c_str(), 0700) != 0) {
            struct stat st {};
            if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
        }
    }
    return path + "/";
}

class Out {
public:
    Out(const std::string& folder, const char* name) : file_((folder + name).c_str()) {}
    ~Out() {
        if (open() && !failed_) file_.Commit();
    }
    bool open() const { return file_.File() != nullptr; }
    void put(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, format);
        if (std::vfprintf(file_.File(), format, args) < 0) failed_ = true;
        va_end(args);
    }

private:
    // A temporary of this write's own, so that two runs never mix a file.
    CSafeTextFile file_;
    bool failed_ = false;
};

}  // namespace

void sc9931_test() {
    oecalcpara rec{&ntMode9931[0], 720, 4, 4, 1.2, 64.0, 2.8, 65535.0, testoetable};
    const errsc9931 err{{0, 0, 0}, {0, 0, 0}, {1.0, 1.0, 1.0}};
    Check16t16Sc9931(
        Calc16t16Sc9931_format_dm(Calc16t16Sc9931(CalcTestDataSc9931(OecalcSc9931(&rec), &err))));
    const std::string folder = Folder();
    if (folder.empty()) return;
    const sc9931_oecalc_blk& w = extdata;
    const int R = rec.mode->subframeCount9931;
    const int K = rec.mode->tWeight9931;
    {
        Out o(folder, "dbg.txt");
        if (o.open()) {
            o.put("====oetable...=====\r\n");
            for (int r = 0; r < R; ++r) {
                o.put("%3d\t", r);
                for (int c = 0; c < K; ++c) o.put("%4d\t", w.oe_copy[r * K + c]);
                o.put("(%02d)\r\n", w.row_bit[r]);
            }
            o.put("=====weights...======\r\n");
            for (int k = 0; k < 32; ++k)
                o.put("%02d\t%03d\t%lf\t%04d\t%d\r\n", k, w.bit_count[k], w.bit_width[k],
                      w.low_oe[k], w.low_oe[k] * w.bit_count[k]);
            o.put("=======test data...======\r\n");
            for (int i = 0; i < 256; ++i) o.put("%03d\t%f\r\n", i, w.test_data[0][i]);
            o.put("========ori low table...======\r\n");
            for (int i = 0; i < 4096; ++i)
                o.put("%04d\t0x%04x\t%d\r\n", i, static_cast<unsigned>(w.low_table[i]),
                      w.low_table[i]);
            o.put("=======cmpress low table...=========\r\n");
            for (int i = 0; i < 1024; ++i)
                o.put("%04d\t0x%04x\t%d\r\n", i, static_cast<unsigned>(w.low_table_cmp[i]),
                      w.low_table_cmp[i]);
            o.put("====hitable about...======\r\n");
            for (int j = 0; j < 512; ++j)
                o.put("%04d\t%02d\t%f\t%f\r\n", j, w.hi_index[j], w.hi_offset[j], w.hi_step[j]);
        }
    }
    {
        Out o(folder, "dm0.txt");
        if (o.open())
            for (int i = 0; i < 1024; ++i) o.put("%04x,\r\n", static_cast<unsigned>(w.dm_low[i]));
    }
    {
        Out o(folder, "dm1.txt");
        if (o.open())
            for (int i = 0; i < 512; ++i) o.put("%04x,\r\n", static_cast<unsigned>(w.dm_step[i]));
    }
    {
        Out o(folder, "dm2.txt");
        if (o.open())
            for (int i = 0; i < 512; ++i) {
                const unsigned v = static_cast<unsigned>(w.dm_hi[i]);
                o.put("%04x,\r\n", v & 0xFFFFu);
                o.put("%04x,\r\n", v >> 16);
            }
    }
    {
        Out o(folder, "chk.txt");
        if (o.open())
            for (int x = 0; x < 65536; ++x)
                o.put("%05d\t%04x\t%04x\r\n", x, static_cast<unsigned>(x),
                      static_cast<unsigned>(w.chk[x]));
    }
}
