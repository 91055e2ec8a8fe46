#pragma once
// The faults a simulated device puts on its replies: lost, late and
// duplicated, each at its own rate, drawn from a seeded generator so that a
// run can be repeated.
#include <chrono>
#include <cstdint>
#include <mutex>

namespace fenxtest {

class CSimFaults {
public:
    struct SRates {
        double loss = 0;
        double late = 0;
        double dup = 0;
        uint64_t seed = 1;
    };
    struct SVerdict {
        bool lost = false;
        bool duplicated = false;
        std::chrono::milliseconds delay{0};
    };

    explicit CSimFaults(const SRates& rates);
    // The fate of one reply.
    SVerdict Draw();
    SRates Rates();
    // New rates from the next draw on (the sequence goes on).
    void SetRates(const SRates& rates);
    // Draws that lost, delayed or repeated the reply.
    size_t Faulty();
    // Each fault apart: replies lost, and of those not lost the ones
    // delayed and the ones repeated.
    size_t Lost();
    size_t Late();
    size_t Repeated();

private:
    double Uniform();  // [0, 1)

    SRates m_rates;
    uint64_t m_state;
    size_t m_faulty = 0;
    size_t m_lost = 0;
    size_t m_late = 0;
    size_t m_repeated = 0;
    std::mutex m_mutex;
};

}  // namespace fenxtest
