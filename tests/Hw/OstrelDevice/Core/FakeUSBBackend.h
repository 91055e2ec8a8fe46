#pragma once
// Stands in for the USB bus: records the bulk transfers the engine makes and
// answers reads from a script of byte strings written by the test.
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "IUSBBackend.h"

class CFakeUSBBackend : public IUSBBackend {
public:
    struct SSend {
        std::string bytes;
        std::chrono::steady_clock::time_point when;
    };

    CFakeUSBBackend() { m_prev = SetUSBBackend(this); }
    ~CFakeUSBBackend() { SetUSBBackend(m_prev == this ? nullptr : m_prev); }

    bool sender = true;      // a sending card is attached
    bool processor = false;  // a video processor is attached
    int failSends = 0;       // the next this many sends fail
    int opens = 0;

    // Each read takes the next scripted reply; an empty entry, or an empty
    // script, is a read that times out after its time-out.
    void QueueRead(const std::string& bytes) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_reads.push_back(bytes);
    }
    // A device that answers: bytes read only once the send numbered
    // sendNumber (from 1) went out.
    void QueueReadAfterSend(int sendNumber, const std::string& bytes) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_afterSend.emplace_back(sendNumber, bytes);
    }
    std::vector<SSend> Sends() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_sends;
    }
    int Reads() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_readCalls;
    }
    // The length and time-out each read asked for, in order.
    std::vector<std::pair<int, unsigned int>> ReadAsks() {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_readAsks;
    }

    int Init() override { return 0; }
    void Exit() override {}
    bool HasDevice(uint16_t vendor, uint16_t product) override {
        return vendor == 0x0483 &&
               ((product == 0x5710 && sender) || (product == 0x4810 && processor));
    }
    Handle Open(uint16_t vendor, uint16_t product) override {
        ++opens;
        return HasDevice(vendor, product) ? this : nullptr;
    }
    void Close(Handle) override {}
    int ClaimInterface(Handle, int) override { return 0; }
    int ReleaseInterface(Handle, int) override { return 0; }
    int DetachKernelDriver(Handle, int) override { return 0; }
    int BulkTransfer(Handle, unsigned char endpoint, unsigned char* data, int length,
                     int* transferred, unsigned int timeoutMs) override {
        if (endpoint == 0x01) {
            std::lock_guard<std::mutex> g(m_mutex);
            m_sends.push_back({std::string(reinterpret_cast<char*>(data), size_t(length)),
                               std::chrono::steady_clock::now()});
            if (failSends > 0) {
                --failSends;
                *transferred = 0;
                return -7;  // time-out
            }
            *transferred = length;
            const int number = int(m_sends.size());
            for (const auto& a : m_afterSend)
                if (a.first == number) m_reads.push_back(a.second);
            return 0;
        }
        std::string next;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            ++m_readCalls;
            m_readAsks.emplace_back(length, timeoutMs);
            if (!m_reads.empty()) {
                next = m_reads.front();
                m_reads.pop_front();
            }
        }
        if (next.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
            *transferred = 0;
            return -7;
        }
        const int n = std::min<int>(length, int(next.size()));
        std::copy(next.begin(), next.begin() + n, data);
        *transferred = n;
        return 0;
    }

private:
    IUSBBackend* m_prev;
    std::mutex m_mutex;
    std::deque<std::string> m_reads;
    std::vector<std::pair<int, std::string>> m_afterSend;
    std::vector<SSend> m_sends;
    int m_readCalls = 0;
    std::vector<std::pair<int, unsigned int>> m_readAsks;
};
