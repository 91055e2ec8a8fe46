// The receiver frame test bench as the device manager writes it: the input is
// the template "data_emu.txt" in the folder the program runs in, and a small
// receiver set is rendered through it into the settings folder below HOME.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "DeviceManager.h"
#include "FuzzSupport.h"
#include "HWParamReceiver.h"
#include "RcvLayout.h"

namespace {

// Three receiving cards of 16 x 4 pixels on sender 0, port 0, and modules of
// 16 x 16 pixels: one control-area frame and one routing frame.
void Fill(CHWParamReceiver& set) {
    CRcvLayout& l = set.m_layout;
    l.SetSimpleStyle(false);
    l.ChangeTotalCount(0);
    l.ChangeTotalCount(3);
    for (int k = 0; k < 3; ++k) {
        SRcvRegionData* r = l.GetRcvRegion(k);
        r->senderIndex = 0;
        r->portIndex = 0;
        r->cardIndex = int16_t(k);
        r->x = uint16_t(16 * k);
        r->y = 0;
        r->width = 16;
        r->height = 4;
        r->flags = CRcvLayout::FLAG_INITED;
    }
    set.m_general.m_moduleWidth = 16;
    set.m_general.m_moduleHeight = 16;
}

// Runs in the private home folder, which holds the template, and goes back
// to the folder it came from, where libFuzzer keeps its corpus and findings.
class CInFolder {
public:
    explicit CInFolder(const std::string& dir) : m_back(open(".", O_RDONLY | O_DIRECTORY)) {
        if (m_back < 0 || chdir(dir.c_str()) != 0) std::abort();
    }
    ~CInFolder() {
        if (fchdir(m_back) != 0) std::abort();
        close(m_back);
    }
    CInFolder(const CInFolder&) = delete;
    CInFolder& operator=(const CInFolder&) = delete;

private:
    int m_back;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& home = fenxfuzz::Home();
    if (!fenxfuzz::WriteInput(home + "/data_emu.txt", data, size)) return 0;
    const std::string out = home + "/Pelluvanta/Fenx/SysConfig/data_emu.vhd";
    unlink(out.c_str());
    CHWParamReceiver set;
    Fill(set);
    uint32_t rc;
    {
        CInFolder here(home);
        // The switch-frame flag from the input's length: both bodies run.
        rc = CDeviceManager::getInstance()->SaveRcvInfoToVHDL(&set, size % 2 == 1);
    }
    // Any template is copied: a result other than written, or no output,
    // means the input never reached the copy.
    struct stat st;
    if (rc != 0 || stat(out.c_str(), &st) != 0 || st.st_size == 0) std::abort();
    return 0;
}
