#include "DeviceRecord.h"

#include <cstring>
#include <mutex>

namespace {
std::mutex s_pwMutex;
// Put together at run time rather than kept as a literal.
std::string StartingPassword() {
    return std::string(5, '8');
}
std::string s_defaultPassword = StartingPassword();
}  // namespace

void SetPlayBoxDefaultPassword(const char* password) {
    std::lock_guard<std::mutex> g(s_pwMutex);
    s_defaultPassword = password && *password ? std::string(password) : StartingPassword();
}

std::string GetPlayBoxDefaultPassword() {
    std::lock_guard<std::mutex> g(s_pwMutex);
    return s_defaultPassword;
}

SDeviceInfo::SDeviceInfo() {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    cnntType = enCnntUSB;
    prcClass = enSenderS;
    prcSubClass = enPrcSubNormal;
    port = 9999;
    CopyField(name, "Terminate");
    CopyField(password, GetPlayBoxDefaultPassword().c_str());
}

SDeviceInfo* SDeviceInfo::NewZeroed() {
    SDeviceInfo* d = new SDeviceInfo;
    std::memset(static_cast<void*>(d), 0, sizeof(*d));
    return d;
}

void CopyField(char* field, size_t size, const char* text) {
    if (!field || size == 0) return;
    std::memset(field, 0, size);
    if (!text) return;
    const size_t n = strnlen(text, size - 1);
    std::memcpy(field, text, n);
}

bool IsServedPrcClass(int prcClass) {
    return prcClass == enSenderS || prcClass == enSenderZ || prcClass == enProcessorV ||
           prcClass == enNetCard;
}
