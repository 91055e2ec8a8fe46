// The user's signal formats ("edid.cfg"), read as a format list reads them;
// what was kept is written and read again to the same number of formats.
#include <QList>
#include <cstdlib>

#include "EdidConfig.h"
#include "QtFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::Application();
    const QString path = CEdidConfig::GetConfigFileSavePath();
    if (!fenxfuzz::WriteInput(path.toStdString(), data, size)) return 0;
    CEdidConfig store(0, 0, false);
    if (!store.LoadEdidConfigInfo()) return 0;
    QList<SEdidData> read;
    store.GetAllEdidConfigData(read);
    for (SEdidData& d : read) d.edidFrom = 2;  // all of them written
    CEdidConfig copy(0, 0, false);
    for (SEdidData& d : read) copy.AddEdidData(d);
    if (!copy.Save()) return 0;
    CEdidConfig again(0, 0, false);
    if (!again.LoadEdidConfigInfo()) std::abort();
    QList<SEdidData> back;
    again.GetAllEdidConfigData(back);
    // Six digits of a rate or clock can round a value just inside a bound
    // onto it, never past it, so every format comes back.
    if (back.size() != read.size()) std::abort();
    return 0;
}
