/*
 * Maps a meter type to a factory for its driver through one table, so a new meter needs just a row
 * and its header.
 */
#include "MeterDrivers.h"

#include "ChromameterWuHanJingCe.h"
#include "Lumavex.h"
#include "LumavexCas40.h"
#include "LuminanceMeter.h"
#include "PhotoResearch.h"

namespace {

struct SDriverRow {
    int type;
    IMinolta* (*create)();
};

template <typename T>
IMinolta* Make() {
    return new T();
}

constexpr SDriverRow kDrivers[] = {
    {kMeterCs2000, &Make<CLumavex>},
    {kMeterCas40, &Make<CLumavexCas40>},
    {kMeterLuminance, &Make<CLuminanceMeter>},
    {kMeterPhotoResearch, &Make<CPhotoResearch>},
    {kMeterWuHan, &Make<CChromameterWuHanJingCe>},
};

}  // namespace

IMinolta* CreateMeterDriver(int type) {
    for (const SDriverRow& row : kDrivers) {
        if (row.type == type) return row.create();
    }
    // A driver returned above is newly allocated and not kept here.
    return nullptr;
}
