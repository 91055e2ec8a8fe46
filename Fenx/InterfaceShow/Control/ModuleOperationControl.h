#pragma once
// Operation singleton of the control page module; it holds nothing yet.
#include "ControlExport.h"

class CONTROL_EXPORT CModuleOperationControl {
public:
    static CModuleOperationControl* m_pInstance;

    class CGarbo {
    public:
        ~CGarbo();
    };
};
