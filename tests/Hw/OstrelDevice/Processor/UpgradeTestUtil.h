#pragma once
// What the S and Z upgrade tests share: patterned images, the wait for an
// upgrade run in the background, and pauses recorded instead of slept (a
// closed gate holds the pausing thread).
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceManager.h"
#include "ProcessorTestUtil.h"

namespace fenxtest {

inline std::string Image(size_t n, unsigned mul, unsigned add) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * mul + add) & 0xFF);
    return s;
}

inline bool WaitUpgradeFinished() {
    CDeviceManager* m = CDeviceManager::getInstance();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m->GetCurrentProgressbFinish(enTfUpgrade)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

struct SPauseLog {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<unsigned> pauses;
    bool gateClosed = false;
};

inline SPauseLog& PauseLog() {
    static SPauseLog log;
    return log;
}

inline void RecordPause(unsigned ms) {
    SPauseLog& l = PauseLog();
    std::unique_lock<std::mutex> g(l.mutex);
    l.pauses.push_back(ms);
    l.cv.wait(g, [&l] { return !l.gateClosed; });
}

inline void SetGate(bool closed) {
    SPauseLog& l = PauseLog();
    {
        std::lock_guard<std::mutex> g(l.mutex);
        l.gateClosed = closed;
    }
    l.cv.notify_all();
}

inline std::vector<unsigned> Pauses() {
    SPauseLog& l = PauseLog();
    std::lock_guard<std::mutex> g(l.mutex);
    return l.pauses;
}

inline unsigned PauseSum() {
    unsigned sum = 0;
    for (unsigned p : Pauses()) sum += p;
    return sum;
}

inline void ClearPauses() {
    SPauseLog& l = PauseLog();
    std::lock_guard<std::mutex> g(l.mutex);
    l.pauses.clear();
}

// The processor fixture with TOp's upgrade pauses recorded, the gate open
// and the record empty.
template <class TOp>
class CUpgradeFixture : public CProcessorFixture {
protected:
    void SetUp() override {
        CProcessorFixture::SetUp();
        m_sleep = TOp::s_upgradeSleep;
        TOp::s_upgradeSleep = RecordPause;
        SetGate(false);
        ClearPauses();
    }
    void TearDown() override {
        SetGate(false);
        TOp::s_upgradeSleep = m_sleep;
        CProcessorFixture::TearDown();
    }
    void (*m_sleep)(unsigned) = nullptr;
};

}  // namespace fenxtest
