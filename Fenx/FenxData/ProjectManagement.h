#pragma once
// The stored projects: deep copies of project documents, one per device set.
#include "FenxDataExport.h"

class FENXDATA_EXPORT CProjectManagement {
public:
    CProjectManagement() = default;
    virtual ~CProjectManagement() = default;
};
