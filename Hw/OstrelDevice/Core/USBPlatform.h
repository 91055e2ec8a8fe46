#pragma once
// USB bulk transfers to one sending device (interface 0, endpoints 0x01 out
// and 0x81 in), through the engine's USB backend.
#include <cstdint>

#include "IUSBBackend.h"

constexpr uint16_t USB_VENDOR_ID = 0x0483;
constexpr uint16_t USB_PRODUCT_SENDER = 0x5710;
constexpr uint16_t USB_PRODUCT_PROCESSOR = 0x4810;

class CUSBPlatform {
public:
    CUSBPlatform();
    ~CUSBPlatform();
    CUSBPlatform(const CUSBPlatform&) = delete;
    CUSBPlatform& operator=(const CUSBPlatform&) = delete;

    bool open(int vendor, int product);
    bool DoOpen(wchar_t const* unused, int vendor, int product);
    void DoClose();
    int send(unsigned char* data, int length, int timeoutMs);
    int recv(unsigned char* data, int length, int timeoutMs);
    void CancelWriteRead() {}
    bool DoCancelWrite() const { return m_handle != nullptr; }
    bool DoCancelRead() const { return m_handle != nullptr; }
    bool IsHandleOpen() const { return m_handle != nullptr; }

    static bool GetbOpen();
    static bool IsSenderUSBConnected();
    static bool IsProcessorUSBConnected();

private:
    int Transfer(unsigned char endpoint, unsigned char* data, int length, int timeoutMs);

    IUSBBackend* m_backend;
    bool m_bContext;
    IUSBBackend::Handle m_handle;
};
