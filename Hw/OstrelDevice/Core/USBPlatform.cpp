#include "USBPlatform.h"

CUSBPlatform::CUSBPlatform() : m_backend(GetUSBBackend()), m_handle(nullptr) {
    m_bContext = m_backend->Init() == 0;
}

CUSBPlatform::~CUSBPlatform() {
    DoClose();
    if (m_bContext) m_backend->Exit();
}

bool CUSBPlatform::open(int vendor, int product) {
    DoClose();
    return DoOpen(nullptr, vendor, product);
}

bool CUSBPlatform::DoOpen(wchar_t const*, int vendor, int product) {
    if (!m_bContext) return false;
    if (!m_handle)
        m_handle = m_backend->Open(static_cast<uint16_t>(vendor), static_cast<uint16_t>(product));
    if (!m_handle) return false;
    if (m_backend->ClaimInterface(m_handle, 0) != 0) {
        m_backend->DetachKernelDriver(m_handle, 0);
        if (m_backend->ClaimInterface(m_handle, 0) != 0) return false;
    }
    return true;
}

void CUSBPlatform::DoClose() {
    if (!m_handle) return;
    m_backend->ReleaseInterface(m_handle, 0);
    m_backend->Close(m_handle);
    m_handle = nullptr;
}

int CUSBPlatform::Transfer(unsigned char endpoint, unsigned char* data, int length, int timeoutMs) {
    if (!m_handle || !data || length < 0) return -1;
    int done = 0;
    const int rc = m_backend->BulkTransfer(m_handle, endpoint, data, length, &done,
                                           static_cast<unsigned>(timeoutMs < 0 ? 0 : timeoutMs));
    return rc == 0 ? done : -1;
}

int CUSBPlatform::send(unsigned char* data, int length, int timeoutMs) {
    return Transfer(0x01, data, length, timeoutMs);
}

int CUSBPlatform::recv(unsigned char* data, int length, int timeoutMs) {
    return Transfer(0x81, data, length, timeoutMs);
}

static bool Attached(bool sender, bool processor) {
    IUSBBackend* b = GetUSBBackend();
    if (b->Init() != 0) return false;
    const bool found = (sender && b->HasDevice(USB_VENDOR_ID, USB_PRODUCT_SENDER)) ||
                       (processor && b->HasDevice(USB_VENDOR_ID, USB_PRODUCT_PROCESSOR));
    b->Exit();
    return found;
}

bool CUSBPlatform::GetbOpen() {
    return Attached(true, true);
}

bool CUSBPlatform::IsSenderUSBConnected() {
    return Attached(true, false);
}

bool CUSBPlatform::IsProcessorUSBConnected() {
    return Attached(false, true);
}
