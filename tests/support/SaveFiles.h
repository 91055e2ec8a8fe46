#pragma once
// What lies beside a saved file: what a killed save of this program left
// (which the next save removes) and what a person keeps there (which no save
// may touch); and a recorder of the flushes to the disk of whole-file saves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "SafeTemporary.h"

namespace fenxtest {

// A temporary a killed save left: the program's mark and twelve hex digits.
inline const char kStaleSuffix[] = ".fenx-save-0a1b2c3d4e5f";

// Files a person keeps beside show.prj (the temporaries' former forms among
// them, and near misses of the program's own form).
inline const char* const kUserSuffixes[] = {
    ".backup",
    ".before",
    ".2024v1",
    ".part",
    ".saving",
    ".saving.Xy34Zw",
    ".Ab12Cd",
    ".fenx-save-",
    ".fenx-save-0a1b2c3d4e5",
    ".fenx-save-0a1b2c3d4e5f0",
    ".fenx-save-0A1B2C3D4E5F",
    ".fenx-save-0a1b2c3d4e5g",
    ".fenx-save.0a1b2c3d4e5f",
};

// Records every flush of a save while it lives: for each, whether it was of a
// folder, the inode flushed and the inode the watched target had at that
// moment. Fails the flushes with failErrno when that is not 0.
class CSyncRecorder {
public:
    struct SSync {
        bool folder;
        ino_t inode;
        ino_t targetThen;  // 0: no target yet
    };
    explicit CSyncRecorder(const std::string& target, int failErrno = 0) {
        std::lock_guard<std::mutex> lock(Mutex());
        State() = {target, failErrno, {}};
        m_previous = safetemp::Sync();
        safetemp::Sync() = &Record;
    }
    ~CSyncRecorder() { safetemp::Sync() = m_previous; }
    CSyncRecorder(const CSyncRecorder&) = delete;
    CSyncRecorder& operator=(const CSyncRecorder&) = delete;

    std::vector<SSync> Syncs() const {
        std::lock_guard<std::mutex> lock(Mutex());
        return State().syncs;
    }

    // The target's bytes were flushed before they took its name, and its
    // folder after.
    testing::AssertionResult SavedDurably() const {
        const std::string target = State().target;
        struct stat file, folder;
        const size_t slash = target.find_last_of('/');
        if (stat(target.c_str(), &file) != 0 ||
            stat(target.substr(0, slash == std::string::npos ? 0 : slash).c_str(), &folder) != 0)
            return testing::AssertionFailure() << target << " or its folder is missing";
        const std::vector<SSync> syncs = Syncs();
        size_t i = 0;
        while (i < syncs.size() && !(!syncs[i].folder && syncs[i].inode == file.st_ino &&
                                     syncs[i].targetThen != file.st_ino))
            ++i;
        if (i == syncs.size())
            return testing::AssertionFailure()
                   << "the file was not flushed before its rename (" << syncs.size() << " flushes)";
        for (size_t j = i + 1; j < syncs.size(); ++j)
            if (syncs[j].folder && syncs[j].inode == folder.st_ino &&
                syncs[j].targetThen == file.st_ino)
                return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the folder was not flushed after the rename";
    }

private:
    struct SState {
        std::string target;
        int failErrno;
        std::vector<SSync> syncs;
    };
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static SState& State() {
        static SState s;
        return s;
    }
    static int Record(int fd) {
        std::lock_guard<std::mutex> lock(Mutex());
        struct stat st, target;
        if (fstat(fd, &st) == 0) {
            const ino_t then = stat(State().target.c_str(), &target) == 0 ? target.st_ino : 0;
            State().syncs.push_back({S_ISDIR(st.st_mode), st.st_ino, then});
        }
        if (State().failErrno != 0) {
            errno = State().failErrno;
            return -1;
        }
        return ::fsync(fd);
    }
    safetemp::SyncFunction m_previous;
};

}  // namespace fenxtest
