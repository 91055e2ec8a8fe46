// The bare project document (XML without the archive) as the program opens it.
#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::FreshProject();
    const std::string path = fenxfuzz::Home() + "/in/new.prj";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    QString minimum;
    GetProjectData()->LoadProjectFromFile(path.c_str(), minimum, nullptr);
    return 0;
}
