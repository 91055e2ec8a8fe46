#include "MeterDrivers.h"

#include "Lumavex.h"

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
};

}  // namespace

IMinolta* CreateMeterDriver(int type) {
    for (const SDriverRow& row : kDrivers) {
        if (row.type == type) return row.create();
    }
    return nullptr;
}
