// The project archive (a zip holding project/new.prj and the parameter
// files) as the program opens it.
#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::FreshProject();
    const std::string path = fenxfuzz::Home() + "/in/project.fprj";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    // Only archives: the bare document has a target of its own.
    if (size < 2 || data[0] != 'P' || data[1] != 'K') return 0;
    QString minimum;
    GetProjectData()->LoadProjectFromFile(path.c_str(), minimum, nullptr);
    return 0;
}
