#pragma once
// Zoom and scroll state of the layout canvas.
#include "FenxDataExport.h"

class FENXDATA_EXPORT CDesignBackground {
public:
    CDesignBackground() = default;
    virtual ~CDesignBackground() = default;
};
