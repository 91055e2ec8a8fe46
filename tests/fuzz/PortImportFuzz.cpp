// A port layout file (".pprj") imported over the current port.
#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::FreshProject();
    const std::string path = fenxfuzz::Home() + "/in/layout.pprj";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    GetProjectData()->ImportPort(QString::fromStdString(path));
    return 0;
}
