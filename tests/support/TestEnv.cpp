/*
 * Gives the test programs their process-level helpers: CPU clocks, shell commands, whole-file
 * access, a network check and the current home folder. HomeDir hands out a reference to the one
 * string that SetHomeDir overwrites, so a kept reference shows the next case's folder; no lock
 * guards it. ReceiveBufferLimit builds on ReadFile and HaveTool on RunCommand, so they inherit how
 * those two report failure.
 */
#include "TestEnv.h"

#include <ctime>

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
}  // namespace

namespace fenxtest {

double ThreadCpuSeconds() {
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds() {
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

size_t ReceiveBufferLimit() {
    const std::string text = ReadFile("/proc/sys/net/core/rmem_max");
    return text.empty() ? 0 : size_t(std::strtoull(text.c_str(), nullptr, 10));
}

namespace {
std::string g_home;
}

void SetHomeDir(const std::string& dir) {
    g_home = dir;
}

const std::string& HomeDir() {
    return g_home;
}

std::string SourceDir() {
    const char* s = std::getenv("FENX_SOURCE_DIR");
    // The environment wins over the path compiled in.
    return s ? s : FENX_TEST_SOURCE_DIR;
}

bool NetworkIsolated() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    std::set<std::string> names;
    for (ifaddrs* p = list; p; p = p->ifa_next) {
        // getifaddrs lists an interface once per address, so lo can appear several times; the set
        // folds these into one name before the count.
        if (p->ifa_name) names.insert(p->ifa_name);
    }
    freeifaddrs(list);
    return names.size() == 1 && names.count("lo") == 1;
}

int RunCommand(const std::string& cmd, std::string* out) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    std::string text;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) text.append(buf.data(), n);
    const int status = pclose(p);
    if (out) *out = text;
    // A command ended by a signal gives -1, as does a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveTool(const std::string& command) {
    return RunCommand("command -v '" + command + "' >/dev/null 2>&1") == 0;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(f);
}

// A file that cannot be opened reads as an empty string, which ReceiveBufferLimit turns into 0.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace fenxtest
