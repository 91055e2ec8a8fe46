#pragma once
// Operations on the receiving cards behind the senders of one device set.
// Every receiver packet leaves through the set's IO object, relayed by the
// sender down one output port (or every port) with operator 0x807F.
#include <cstdint>

#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"

class CDeviceInfo;
class CDeviceSetIO;

class OSTRELDEVICE_EXPORT CReceiverOP : public IReceiverOP, public IReceiverUpgrade {
public:
    CReceiverOP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo, CDeviceSetIO* deviceSetIO);
    ~CReceiverOP() override = default;
    CReceiverOP(const CReceiverOP&) = delete;
    CReceiverOP& operator=(const CReceiverOP&) = delete;

    CDeviceSetIO* GetDeviceSetIO() const { return m_pDeviceSetIO; }

    // Writes a current-and-brightness table into the 4 KB block of sector
    // 0x93 that starts at page 0x20 (first area) or 0x30: erase, 200 ms,
    // then 256-byte pages (the last one zero-padded), 15 ms after each.
    // Returns 0 or the first failing code; a length of 0 only erases.
    uint32_t WriteCurrentBrightParam(uint32_t sender, uint16_t port, uint16_t receiver,
                                     const unsigned char* data, int length, bool firstArea);

private:
    // One packet with operator 0x807F, sub-code 0 and mode 2; a port of 255
    // or above addresses every port.
    uint32_t SendPacket(uint32_t sender, int port, unsigned char* packet, uint32_t length);

    CDeviceSetIO* m_pDeviceSetIO;
    CDeviceInfo* m_pDeviceInfo;
    IProcessorOP* m_pProcessorOP;
};
