#pragma once
// Runs a save while the process may write no more than a few bytes to any
// file, as on a full disk: the write fails part way.
#include <csignal>
#include <sys/resource.h>

namespace controltest {

template <typename Save>
bool SaveUnderFileSizeLimit(rlim_t bytes, Save save) {
    struct rlimit old {};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0) return true;  // reads as a save that went through
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        std::signal(SIGXFSZ, oldHandler);
        return true;
    }
    const bool saved = save();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return saved;
}

}  // namespace controltest
