// The bare project document (XML without the archive) as the program opens it.
// What was read is saved and opened again: a save either says why it
// refused or writes a file its reader takes.
#include <cstdlib>

#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::FreshProject();
    const std::string path = fenxfuzz::Home() + "/in/new.prj";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    QString minimum;
    if (!GetProjectData()->LoadProjectFromFile(path.c_str(), minimum, nullptr)) return 0;
    const std::string saved = fenxfuzz::Home() + "/in/saved.prj";
    QString reason;
    if (!GetProjectData()->SaveProjectToFile(QString::fromStdString(saved), nullptr, &reason))
        return 0;
    if (!GetProjectData()->LoadProjectFromFile(saved.c_str(), minimum, nullptr, &reason))
        std::abort();
    return 0;
}
