#include "ProcessorKey.h"

#include <cstring>
#include <mutex>

namespace {
const char kDefaultKey[] = "9081726354091827";
std::mutex g_mutex;
std::string g_key = kDefaultKey;

bool IsSixteenDigits(const char* key) {
    if (!key || std::strlen(key) != 16) return false;
    for (int i = 0; i < 16; ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}
}  // namespace

void SetProcessorKey(const char* key) {
    std::lock_guard<std::mutex> g(g_mutex);
    g_key = IsSixteenDigits(key) ? key : kDefaultKey;
}

std::string GetProcessorKey() {
    std::lock_guard<std::mutex> g(g_mutex);
    return g_key;
}
