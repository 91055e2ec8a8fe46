#pragma once
// Helpers every test program shares: the isolated home folder and the check
// that the network is the private loopback-only namespace.
#include <cstddef>
#include <string>

namespace fenxtest {

// The temporary folder that HOME and the XDG folders point to for this run.
const std::string& HomeDir();

// Folder of the source tree, for fixtures.
std::string SourceDir();

// True when the only network interface is loopback (the private namespace
// the test command makes). Network tests skip themselves otherwise.
bool NetworkIsolated();

// Whether the network guard found the network private (only loopback) when
// the program started; it refuses every destination but loopback otherwise.
bool NetworkGuardPrivate();
// Whether this program runs in a network namespace it made for itself, one
// no other test program shares.
bool NetworkGuardOwnNamespace();
// How many sends and connections the guard has refused in this program.
int NetworkGuardRefusals();
// For the guard's own test: within the scope the guard acts as outside the
// private namespace, and its refusals are counted without failing the test.
class CNetworkAsIfOpen {
public:
    CNetworkAsIfOpen();
    ~CNetworkAsIfOpen();
    CNetworkAsIfOpen(const CNetworkAsIfOpen&) = delete;
    CNetworkAsIfOpen& operator=(const CNetworkAsIfOpen&) = delete;
};

// Counts the datagrams this program sends with sendto to a UDP port whose
// payload is `size` bytes long and starts with `first`, split into those
// addressed to a broadcast address (255.255.255.255 or 127.255.255.255) and
// the others; counting lasts as long as the object.
class CSentDatagramCount {
public:
    CSentDatagramCount(unsigned short port, size_t size, unsigned char first);
    ~CSentDatagramCount();
    CSentDatagramCount(const CSentDatagramCount&) = delete;
    CSentDatagramCount& operator=(const CSentDatagramCount&) = delete;
    int Broadcasts() const;
    int Others() const;
};

// Runs a command through the shell; returns its exit status and stdout.
int RunCommand(const std::string& cmd, std::string* out = nullptr);

// True when the outside program `command` is on the PATH.
bool HaveTool(const std::string& command);

// Writes and reads whole files as bytes.
bool WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// CPU time in seconds used so far by the calling thread, or by the process.
double ThreadCpuSeconds();
double ProcessCpuSeconds();

// The largest socket receive buffer the kernel grants (net.core.rmem_max),
// in bytes; 0 when it cannot be read.
size_t ReceiveBufferLimit();

}  // namespace fenxtest

// Skips the calling test when the kernel grants no receive buffer of
// `bytes`: a burst of datagrams that size is dropped by the system there,
// not by the program.
#define FENX_REQUIRE_RECEIVE_BUFFER(bytes)                                            \
    do {                                                                              \
        if (fenxtest::ReceiveBufferLimit() < size_t(bytes))                           \
            GTEST_SKIP() << "net.core.rmem_max is below " << (bytes)                  \
                         << " bytes: the system drops the device's burst of answers"; \
    } while (0)

// Skips the calling test unless the network is isolated.
#define FENX_REQUIRE_ISOLATED_NETWORK()                                                   \
    do {                                                                                  \
        if (!fenxtest::NetworkIsolated())                                                 \
            GTEST_SKIP() << "network test skipped: not inside a loopback-only namespace"; \
    } while (0)

// Fails the calling test, naming the package to install, when an outside
// program the test compares against is missing (scripts/deps.sh --tests
// installs them): a comparison that cannot run is no pass and no skip.
#define FENX_REQUIRE_TOOL(command, package)                                               \
    do {                                                                                  \
        if (!fenxtest::HaveTool(command))                                                 \
            FAIL() << "outside tool '" << (command) << "' missing: install the package '" \
                   << (package) << "' (scripts/deps.sh --tests)";                         \
    } while (0)

// The same for helpers that return a value: the test goes on and fails.
#define FENX_EXPECT_TOOL(command, package)                                                       \
    do {                                                                                         \
        if (!fenxtest::HaveTool(command))                                                        \
            ADD_FAILURE() << "outside tool '" << (command) << "' missing: install the package '" \
                          << (package) << "' (scripts/deps.sh --tests)";                         \
    } while (0)
