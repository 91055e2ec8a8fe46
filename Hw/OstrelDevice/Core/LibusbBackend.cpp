/*
 * Forwards each backend call to libusb's default context and holds the process-wide choice of
 * backend. A null s_backend stands for the libusb object, so both accessors return a usable
 * pointer before anything is installed.
 */
#include "LibusbBackend.h"

#include <libusb.h>

#include <atomic>

int CLibusbBackend::Init() {
    return libusb_init(nullptr);
}

// Has to be paired with a successful Init, because the default context is counted.
void CLibusbBackend::Exit() {
    libusb_exit(nullptr);
}

bool CLibusbBackend::HasDevice(uint16_t vendor, uint16_t product) {
    libusb_device** list = nullptr;
    // A failure gives a negative count and leaves list null, so the loop and the free are both
    // skipped.
    const ssize_t n = libusb_get_device_list(nullptr, &list);
    bool found = false;
    for (ssize_t i = 0; i < n && !found; ++i) {
        libusb_device_descriptor d;
        if (libusb_get_device_descriptor(list[i], &d) == 0)
            found = d.idVendor == vendor && d.idProduct == product;
    }
    // The 1 also drops the reference held on each listed device; found was worked out from a
    // copied descriptor and stays valid.
    if (list) libusb_free_device_list(list, 1);
    return found;
}

IUSBBackend::Handle CLibusbBackend::Open(uint16_t vendor, uint16_t product) {
    return libusb_open_device_with_vid_pid(nullptr, vendor, product);
}

void CLibusbBackend::Close(Handle h) {
    if (h) libusb_close(static_cast<libusb_device_handle*>(h));
}

int CLibusbBackend::ClaimInterface(Handle h, int iface) {
    return libusb_claim_interface(static_cast<libusb_device_handle*>(h), iface);
}

int CLibusbBackend::ReleaseInterface(Handle h, int iface) {
    return libusb_release_interface(static_cast<libusb_device_handle*>(h), iface);
}

int CLibusbBackend::DetachKernelDriver(Handle h, int iface) {
    return libusb_detach_kernel_driver(static_cast<libusb_device_handle*>(h), iface);
}

int CLibusbBackend::BulkTransfer(Handle h, unsigned char endpoint, unsigned char* data, int length,
                                 int* transferred, unsigned int timeoutMs) {
    return libusb_bulk_transfer(static_cast<libusb_device_handle*>(h), endpoint, data, length,
                                transferred, timeoutMs);
}

static CLibusbBackend s_libusb;
static std::atomic<IUSBBackend*> s_backend{nullptr};

IUSBBackend* GetUSBBackend() {
    IUSBBackend* b = s_backend.load();
    return b ? b : &s_libusb;
}

IUSBBackend* SetUSBBackend(IUSBBackend* backend) {
    // The exchange is atomic, and passing the returned pointer back in restores the former choice,
    // libusb included.
    IUSBBackend* prev = s_backend.exchange(backend);
    return prev ? prev : &s_libusb;
}
