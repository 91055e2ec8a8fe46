#pragma once
// What a pane of the page was last asked to refresh, with a serial number
// shared by all panes so that the order of refreshes can be read back.
#include <cstdint>

#include "LayoutExport.h"

struct LAYOUT_EXPORT SPaneRefresh {
    int count = 0;
    uint64_t serial = 0;
    uint32_t mask = 0;
    bool flag = false;
    void Mark(uint32_t refreshMask, bool refreshFlag);
};
