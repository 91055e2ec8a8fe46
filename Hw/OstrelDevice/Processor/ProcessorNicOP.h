#pragma once
// Operations of a PC network card: nothing to detect or set, all succeed.
#include "ProcessorOP.h"

struct SSScreenShowOnOrOff;
struct SSScreenLocked;

class CProcessorNicOP : public CProcessorOP {
public:
    CProcessorNicOP(CDeviceInfo* info, CDeviceSetIO* io) : CProcessorOP(info, io) {}

    void DoSleep(unsigned int ms) override;

    virtual uint32_t DetectAllProcessor() { return 0; }
    virtual uint32_t DetectOneProcessor(unsigned int) { return 0; }
    virtual uint32_t SetScreenShowOnOrOff(unsigned int*, int, SSScreenShowOnOrOff&) { return 0; }
    virtual uint32_t SetScreenLocked(unsigned int*, int, SSScreenLocked&) { return 0; }
    virtual uint32_t DetectOneSender(unsigned int) { return 0; }
    virtual uint32_t DetectAllSender() { return 0; }
};
