#pragma once
// Stand-ins for the monitoring's seams: a clock the test owns and the
// sender and receiver logic as far as the monitoring asks them.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "IMonitorClock.h"
#include "IMonitorDevices.h"
#include "ISenderLogic.h"
#include "Monitor/MonitorDetectData.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace devlogictest {

// Time moves only by the sleeps and waits of the monitoring thread and the
// detections' own lengths. Timed waits up to holdAfter time out at once;
// later ones block until a request wakes them or the test releases them.
class CFakeMonitorClock final : public IMonitorClock {
public:
    int64_t NowMs() override {
        std::lock_guard<std::mutex> l(m);
        return now;
    }
    void Advance(int64_t ms) {
        std::lock_guard<std::mutex> l(m);
        now += ms;
    }
    bool Wait(QWaitCondition& condition, QMutex& mutex, int64_t ms) override {
        if (ms < 0) {
            {
                // The waiter holds its mutex until it waits: a request
                // this wakes cannot come before the wait.
                std::lock_guard<std::mutex> l(m);
                ++untimed;
                cv.notify_all();
            }
            return condition.wait(&mutex);
        }
        {
            std::lock_guard<std::mutex> l(m);
            waits.push_back(ms);
            if (onTimedWait) {
                // A request that comes while the wait runs out.
                auto call = std::move(onTimedWait);
                onTimedWait = nullptr;
                now += ms;
                m.unlock();
                mutex.unlock();
                call();
                mutex.lock();
                m.lock();
                return false;
            }
            if (int(waits.size()) <= holdAfter) {
                now += ms;
                return false;
            }
            if (release) {
                release = false;
                now += ms;
                return false;
            }
            held = true;
            heldCondition = &condition;
            heldMutex = &mutex;
            cv.notify_all();
        }
        // An untimed wait: a timed one that runs out just as the request's
        // wake comes reports a time-out, and the request would be lost.
        // The test's release wakes it under the same mutex.
        condition.wait(&mutex);
        std::lock_guard<std::mutex> l(m);
        const bool woken = !release;
        held = false;
        heldCondition = nullptr;
        heldMutex = nullptr;
        if (!woken) now += ms;
        release = false;
        cv.notify_all();
        return woken;
    }
    // Waits until the monitoring thread blocks in a held wait.
    bool WaitHeld() {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return held; });
    }
    // Lets a held wait time out.
    void Release() {
        QWaitCondition* condition;
        QMutex* mutex;
        {
            std::lock_guard<std::mutex> l(m);
            release = true;
            condition = heldCondition;
            mutex = heldMutex;
        }
        if (!condition) return;
        // The waiter holds its mutex until it waits, so the wake cannot
        // come before the wait.
        QMutexLocker lock(mutex);
        condition->wakeAll();
    }
    // Waits until n waits without limit have begun.
    bool WaitUntimed(int n) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return untimed >= n; });
    }
    bool IsHeld() {
        std::lock_guard<std::mutex> l(m);
        return held;
    }

    std::mutex m;
    std::condition_variable cv;
    int64_t now = 1000000;
    int holdAfter = 1 << 30;
    int untimed = 0;
    bool held = false;
    bool release = false;
    std::function<void()> onTimedWait;
    QWaitCondition* heldCondition = nullptr;
    QMutex* heldMutex = nullptr;
    std::vector<int64_t> waits;
};

// Detections take their length on the fake clock; a closed gate holds a
// sender detection until the test opens it.
class CFakeMonitorDevices final : public IMonitorDevices {
public:
    explicit CFakeMonitorDevices(CFakeMonitorClock& clock) : m_clock(clock) {}

    SDetectRead DetectAllSender() override {
        std::unique_lock<std::mutex> l(m);
        threads.push_back({'D', QThread::currentThread()});
        senderStarts.push_back(m_clock.NowMs());
        const size_t number = senderStarts.size();
        if (number == closeAt) open = false;
        ++running;
        cv.notify_all();
        cv.wait(l, [&] { return open || (holdOnly != 0 && number != holdOnly); });
        l.unlock();
        m_clock.Advance(senderMs);
        l.lock();
        --running;
        ++senderDone;
        cv.notify_all();
        SDetectRead read;
        read.result = uint32_t(senderDone);
        return read;
    }
    void CopySenderDataFromHw() override {
        std::lock_guard<std::mutex> l(m);
        threads.push_back({'C', QThread::currentThread()});
    }
    void ApplySenderDetection(const SDetectRead& read) override {
        std::lock_guard<std::mutex> l(m);
        threads.push_back({'d', QThread::currentThread()});
        applied.push_back(read.result);
    }
    void ApplySenderCopy() override {
        std::lock_guard<std::mutex> l(m);
        threads.push_back({'c', QThread::currentThread()});
    }
    void DetectAllReceivers() override {
        std::lock_guard<std::mutex> l(m);
        receiverStarts.push_back(m_clock.NowMs());
        if (running > 0) ++receiversDuringSender;
        cv.notify_all();
    }
    void CopyRcvDataFromHw() override {}
    bool CurDeviceSetIsStarNetLnk() override { return star; }
    bool IsSenderOnline(unsigned int address) override {
        if (allOffline) return false;
        for (const SDetectSenderData& s : senders)
            if (s.senderID == address) return true;
        return false;
    }
    void CopySenderToMonitor(int index, SDetectSenderData& record) override {
        if (onQuery) onQuery('c');
        if (index >= 0 && index < int(senders.size())) record = senders[size_t(index)];
    }
    int GetRcvCount() override { return int(cards.size()); }
    void CopyRcvToMonitor(int position, SDetectReceiverData& record) override {
        if (position >= 0 && position < int(cards.size())) record = cards[size_t(position)];
    }
    bool IsFirberOrPortSender(int) override {
        if (onQuery) onQuery('f');
        return fibreOrPort;
    }
    bool IsSupportFixedBackUp(int, int) override { return fixedBackup; }

    // Sender detections started so far.
    size_t Started() {
        std::lock_guard<std::mutex> l(m);
        return senderStarts.size();
    }
    bool WaitStarted(size_t n, std::chrono::milliseconds within = std::chrono::seconds(10)) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, within, [&] { return senderStarts.size() >= n; });
    }
    size_t Receivers() {
        std::lock_guard<std::mutex> l(m);
        return receiverStarts.size();
    }
    // Whether the receiver detections reach n within the given time.
    bool WaitReceivers(size_t n, std::chrono::milliseconds within) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, within, [&] { return receiverStarts.size() >= n; });
    }
    bool WaitDone(int n) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return senderDone >= n; });
    }
    void Close() {
        std::lock_guard<std::mutex> l(m);
        open = false;
    }
    void Open() {
        std::lock_guard<std::mutex> l(m);
        open = true;
        cv.notify_all();
    }

    std::mutex m;
    std::condition_variable cv;
    bool open = true;
    // The detection of this number (counted from 1) finds the gate closed.
    size_t closeAt = 0;
    // When set, a closed gate holds only the detection of this number.
    size_t holdOnly = 0;
    int running = 0;
    int senderDone = 0;
    int receiversDuringSender = 0;
    int64_t senderMs = 0;
    std::vector<int64_t> senderStarts, receiverStarts;
    // Each call of the sender steps with its thread: D detection, C copy,
    // d and c their applications to the project.
    std::vector<std::pair<char, QThread*>> threads;
    std::vector<uint32_t> applied;
    std::vector<SDetectSenderData> senders;
    std::vector<SDetectReceiverData> cards;
    bool fibreOrPort = false;
    bool fixedBackup = false;
    bool allOffline = false;
    bool star = false;  // the current set is a star network
    // Called on the asking thread: 'c' a sender copied into the record, 'f'
    // the evaluation asking for the sender's kind.
    std::function<void(char)> onQuery;

private:
    CFakeMonitorClock& m_clock;
};

// n connected cabinets of one card each on a port of project sender 0.
inline void ExpectCards(int port, int n) {
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(port)->m_portProject.GetTileSet();
    for (int k = 0; k < n; ++k) {
        auto* t = new CTile;
        t->SetWidth(64);
        t->SetHeight(64);
        t->SetX(64 * k);
        set->AddTile(t);
        t->SetConnectionIndex(k, set);
    }
}

}  // namespace devlogictest
