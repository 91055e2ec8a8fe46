#pragma once
// Helpers every test program shares: the isolated home folder and the check
// that the network is the private loopback-only namespace.
#include <string>

namespace fenxtest {

// The temporary folder that HOME and the XDG folders point to for this run.
const std::string& HomeDir();

// Folder of the source tree, for fixtures.
std::string SourceDir();

// True when the only network interface is loopback (the private namespace
// the test command makes). Network tests skip themselves otherwise.
bool NetworkIsolated();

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

}  // namespace fenxtest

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
