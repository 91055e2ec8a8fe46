/*
 * Declares the backend that passes USB calls to libusb. It has no state of its own: the context
 * belongs to the library and the opaque handles are libusb device handles held by the caller.
 */
#pragma once
// IUSBBackend over libusb-1.0's default context.
#include "IUSBBackend.h"

class CLibusbBackend final : public IUSBBackend {
public:
    int Init() override;
    void Exit() override;
    bool HasDevice(uint16_t vendor, uint16_t product) override;
    Handle Open(uint16_t vendor, uint16_t product) override;
    void Close(Handle h) override;
    int ClaimInterface(Handle h, int iface) override;
    int ReleaseInterface(Handle h, int iface) override;
    int DetachKernelDriver(Handle h, int iface) override;
    int BulkTransfer(Handle h, unsigned char endpoint, unsigned char* data, int length,
                     int* transferred, unsigned int timeoutMs) override;
};
