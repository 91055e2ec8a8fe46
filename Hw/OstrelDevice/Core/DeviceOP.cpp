#include "DeviceOP.h"

#include "DeviceInfo.h"

CDeviceOP::CDeviceOP(CDeviceInfo* info, CDeviceSetIO* io) : m_pProcessorOP(nullptr) {
    IDeviceObjectFactory* f = GetDeviceObjectFactory();
    if (info && info->IsComplete()) m_pProcessorOP = f->CreateProcessorOP(info, io);
    m_receiverOP = f->CreateReceiverOP(m_pProcessorOP, info, io);
    m_funcCardOP = f->CreateFuncCardOP(m_pProcessorOP, info, io);
    m_fiberSROP = f->CreateFiberSROP(m_pProcessorOP, info, io);
}

CDeviceOP::~CDeviceOP() {
    delete m_fiberSROP.op;
    delete m_funcCardOP.op;
    delete m_receiverOP.op;
    delete m_pProcessorOP;
}
