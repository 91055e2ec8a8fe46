#pragma once
// Operations on the receiving cards behind the senders of one device set.
// Every receiver packet leaves through the set's IO object, relayed by the
// sender down one output port (or every port) with operator 0x807F.
#include <cstdint>

#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"

class CDeviceInfo;
class CDeviceSetIO;

// Reload request: bits 0-2 keep the first three reload bytes from being set,
// bits 3 and 4 set the last two; bit 7 asks for the other reload command.
struct SLocalParamInfo {
    uint8_t flags = 0;
};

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

    // The cards reload their brightness calibration coefficients.
    uint32_t ReloadRcvBrightCaliCoef(uint32_t sender, uint8_t port, bool flag);
    // Erases one 64 KB flash sector of the cards.
    uint32_t ClearFlashSector(uint32_t sender, uint16_t port, uint16_t receiver, uint8_t sector);
    // EEPROM writes: write and save (0x85), write only (0x86); then save (0x87).
    uint32_t WriteSaveDataToEepromFlash(uint32_t sender, uint16_t port, uint16_t receiver,
                                        uint32_t address, const unsigned char* data,
                                        uint32_t length);
    uint32_t WriteDataToEepromFlash(uint32_t sender, uint16_t port, uint16_t receiver,
                                    uint32_t address, const unsigned char* data, uint32_t length);
    uint32_t SaveEepromFlash(uint32_t sender, uint8_t port, uint16_t receiver);
    // Tells the cards (receiver -1: every card) to reload their parameters.
    uint32_t ReLoadLocalParam(uint32_t sender, int port, int receiver, const SLocalParamInfo& info);

private:
    uint32_t SendBuilt(uint32_t rc, uint32_t sender, int port, unsigned char* packet,
                       uint32_t length);
    uint32_t EepromOperation(uint32_t sender, int port, uint16_t receiver, uint8_t operation,
                             uint32_t address, const unsigned char* data, uint32_t length);
    // One packet with operator 0x807F, sub-code 0 and mode 2; a port of 255
    // or above addresses every port.
    uint32_t SendPacket(uint32_t sender, int port, unsigned char* packet, uint32_t length);

    CDeviceSetIO* m_pDeviceSetIO;
    CDeviceInfo* m_pDeviceInfo;
    IProcessorOP* m_pProcessorOP;
};
