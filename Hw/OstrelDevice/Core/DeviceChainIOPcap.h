#pragma once
// Link of a PC network card on raw Ethernet. Not available here: it is
// always closed and sends nothing; its analysis works on a frame buffer that
// a raw transport would fill.
#include <cstdint>

#include "DeviceChainIO.h"

class CDeviceChainIOPcap : public CDeviceChainIO {
public:
    CDeviceChainIOPcap();

    bool IsOpen() override { return false; }
    bool WriteRead(CSendCmdReceiveData*) override { return false; }
    virtual int GetDeviceClass() { return 16; }
    virtual bool AnalysisReadDataNetCard(CSendCmdReceiveData* pCmd);

protected:
    uint8_t m_rawBuf[2048];
    uint32_t m_nRawLen;
};
