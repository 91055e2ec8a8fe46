#include "ModuleOperationControl.h"

CModuleOperationControl* CModuleOperationControl::m_pInstance = new CModuleOperationControl;

CModuleOperationControl::CGarbo::~CGarbo() {
    delete CModuleOperationControl::m_pInstance;
    CModuleOperationControl::m_pInstance = nullptr;
}

namespace {
CModuleOperationControl::CGarbo s_garbo;
}  // namespace
