// A sender layout file (".sprj") imported over the current sender, with and
// without keeping locked ports and reading the group.
#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::FreshProject();
    const std::string path = fenxfuzz::Home() + "/in/layout.sprj";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    CProjectData* p = GetProjectData();
    const QUuid id = p->GetSender(0)->GetId();
    p->ImportSender(QString::fromStdString(path), id, false, true);
    p->ImportSender(QString::fromStdString(path), id, true, false);
    return 0;
}
