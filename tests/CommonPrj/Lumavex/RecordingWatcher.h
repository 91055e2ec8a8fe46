/*
 * Records what a meter driver reports through its watcher interface and lets a test block until
 * enough has arrived. Each callback takes the one mutex, bumps a counter or appends a code, then
 * wakes the waiters; the getters take the same mutex and return copies, so driver task and test
 * may run on different threads. Nothing is reset, so counts and codes add up over the watcher's
 * life.
 */
#pragma once
// A meter watcher that counts its callbacks and lets a test wait for the end
// of a measurement.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "IMinoltaWatcher.h"

class CRecordingWatcher : public IMinoltaWatcher {
public:
    unsigned long OnMeasureFinish() override { return Note(m_finished); }
    unsigned long OnMeasureFailed(unsigned long code) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failCodes.push_back(code);
        m_cond.notify_all();
        return 0;
    }
    unsigned long OnMinoltaConnected() override { return Note(m_connected); }
    unsigned long OnMinoltaDisconnected() override { return Note(m_disconnected); }
    unsigned long OnZeroCaliFinished(unsigned long code) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_zeroCodes.push_back(code);
        m_cond.notify_all();
        return 0;
    }

    // Waits (real time, bounded) until a measurement ended either way.
    bool WaitForEnd(int ends = 1) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is checked before the first wait, so an end reported earlier still counts;
        // after 30 s without enough ends the result is false.
        return m_cond.wait_for(lock, std::chrono::seconds(30), [&] {
            // Successes and failures count alike: one of each satisfies WaitForEnd(2).
            return m_finished + static_cast<int>(m_failCodes.size()) >= ends;
        });
    }
    bool WaitForZero() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(30),
                               [&] { return !m_zeroCodes.empty(); });
    }

    int Finished() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }
    std::vector<unsigned long> FailCodes() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failCodes;
    }
    std::vector<unsigned long> ZeroCodes() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_zeroCodes;
    }
    int Connected() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_connected;
    }
    int Disconnected() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_disconnected;
    }

private:
    // Locks the mutex itself, which is not recursive, so no caller may already hold it.
    unsigned long Note(int& counter) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++counter;
        m_cond.notify_all();
        return 0;
    }

    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_finished = 0;
    int m_connected = 0;
    int m_disconnected = 0;
    std::vector<unsigned long> m_failCodes;
    std::vector<unsigned long> m_zeroCodes;
};
