#pragma once
// The few USB library calls the engine makes, behind a face of our own so
// that tests can stand in for the bus. Results follow the library: 0 success,
// negative failure.
#include <cstdint>

class IUSBBackend {
public:
    using Handle = void*;

    virtual int Init() = 0;  // default context, counted
    virtual void Exit() = 0;
    // True when an attached device has these IDs.
    virtual bool HasDevice(uint16_t vendor, uint16_t product) = 0;
    // Opens the first device with these IDs; null when none or not openable.
    virtual Handle Open(uint16_t vendor, uint16_t product) = 0;
    virtual void Close(Handle h) = 0;
    virtual int ClaimInterface(Handle h, int iface) = 0;
    virtual int ReleaseInterface(Handle h, int iface) = 0;
    virtual int DetachKernelDriver(Handle h, int iface) = 0;
    virtual int BulkTransfer(Handle h, unsigned char endpoint, unsigned char* data, int length,
                             int* transferred, unsigned int timeoutMs) = 0;

protected:
    ~IUSBBackend() = default;
};

// The backend every CUSBPlatform uses: libusb unless a test installed another.
IUSBBackend* GetUSBBackend();
// Installs a backend (null restores libusb); returns the previous one.
IUSBBackend* SetUSBBackend(IUSBBackend* backend);
