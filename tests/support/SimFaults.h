#pragma once
// The faults a simulated device puts on its replies: lost, late and
// duplicated, each at its own rate, drawn from a seeded generator so that a
// run can be repeated; and one put at a named flash page on every run.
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
        // Not a rate: the answer to the first read of this flash page (of
        // 256 bytes: a card's page, high << 8 | low, or the sender's own
        // flash at 256 times it) goes out once more right before the next
        // answer, in one write with it on a stream: a late copy of one
        // page's answer met by the next page's request. -1: none.
        int64_t repeatPage = -1;
        // Not a rate either, on a stream only: when copyMaxMs is not 0,
        // every answer goes out once more, in a write of its own, D ms after
        // it, and the next answer no sooner than G ms after that copy (a
        // proxy that repeats and holds answers); D and G drawn for each
        // answer from [copyMinMs, copyMaxMs] and [nextMinMs, nextMaxMs].
        int copyMinMs = 0, copyMaxMs = 0;
        int nextMinMs = 0, nextMaxMs = 0;
    };
    struct SVerdict {
        bool lost = false;
        bool duplicated = false;
        std::chrono::milliseconds delay{0};
        // The copy schedule: 0 for none.
        std::chrono::milliseconds copyAfter{0};
        std::chrono::milliseconds nextAfter{0};
    };

    explicit CSimFaults(const SRates& rates);
    // The fate of one reply.
    SVerdict Draw();
    SRates Rates();
    // New rates from the next draw on (the sequence goes on).
    void SetRates(const SRates& rates);
    // True once, for the first read of the page named in the rates.
    bool RepeatsPage(int64_t page);
    // That read came.
    bool PageRepeated();
    // Draws that lost, delayed or repeated the reply.
    size_t Faulty();
    // Each fault apart: replies lost, and of those not lost the ones
    // delayed and the ones repeated.
    size_t Lost();
    size_t Late();
    size_t Repeated();
    // Answers copied by the schedule.
    size_t Copied();

private:
    double Uniform();  // [0, 1)

    SRates m_rates;
    uint64_t m_state;
    size_t m_faulty = 0;
    size_t m_lost = 0;
    size_t m_late = 0;
    size_t m_repeated = 0;
    size_t m_copied = 0;
    bool m_pageRepeated = false;
    std::mutex m_mutex;
};

}  // namespace fenxtest
