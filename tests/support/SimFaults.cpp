#include "SimFaults.h"

#include <cstdlib>

namespace fenxtest {

namespace {
// FENX_SIM_SEED, when set, gives every simulated device of the run another
// sequence of faults: the faulty-network cases walked again by hand.
uint64_t Seed(uint64_t given) {
    const char* v = std::getenv("FENX_SIM_SEED");
    return v && *v ? std::strtoull(v, nullptr, 10) : given;
}
}  // namespace

CSimFaults::CSimFaults(const SRates& rates) : m_rates(rates), m_state(Seed(rates.seed)) {}

double CSimFaults::Uniform() {
    // splitmix64: the same sequence on every platform and library.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) / double(1ull << 53);
}

CSimFaults::SVerdict CSimFaults::Draw() {
    std::lock_guard<std::mutex> lock(m_mutex);
    SVerdict v;
    // Every draw is taken whatever the rates, so that one rate changed
    // leaves the others' sequence alone.
    const double loss = Uniform(), late = Uniform(), dup = Uniform(), howLate = Uniform();
    v.lost = loss < m_rates.loss;
    v.duplicated = dup < m_rates.dup;
    // Late is late by up to a second: beyond the links' reply time-outs in
    // about half of the cases.
    if (late < m_rates.late) v.delay = std::chrono::milliseconds(20 + int(howLate * 980));
    // Drawn only with the schedule on, so that the rates' sequence of the
    // runs without it stays as it was.
    if (m_rates.copyMaxMs > 0 && !v.lost) {
        auto within = [this](int lo, int hi) {
            return std::chrono::milliseconds(lo + int(Uniform() * double(hi - lo + 1)));
        };
        v.copyAfter = within(m_rates.copyMinMs, m_rates.copyMaxMs);
        v.nextAfter = within(m_rates.nextMinMs, m_rates.nextMaxMs);
        ++m_copied;
    }
    if (v.lost || v.duplicated || v.delay.count()) ++m_faulty;
    // A lost reply is neither late nor repeated.
    if (v.lost) {
        ++m_lost;
    } else {
        if (v.delay.count()) ++m_late;
        if (v.duplicated) ++m_repeated;
    }
    return v;
}

CSimFaults::SRates CSimFaults::Rates() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rates;
}

void CSimFaults::SetRates(const SRates& rates) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rates.loss = rates.loss;
    m_rates.late = rates.late;
    m_rates.dup = rates.dup;
    m_rates.repeatPage = rates.repeatPage;
    m_rates.copyMinMs = rates.copyMinMs;
    m_rates.copyMaxMs = rates.copyMaxMs;
    m_rates.nextMinMs = rates.nextMinMs;
    m_rates.nextMaxMs = rates.nextMaxMs;
}

bool CSimFaults::RepeatsPage(int64_t page) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (page < 0 || page != m_rates.repeatPage || m_pageRepeated) return false;
    m_pageRepeated = true;
    return true;
}

bool CSimFaults::PageRepeated() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pageRepeated;
}

size_t CSimFaults::Faulty() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_faulty;
}

size_t CSimFaults::Lost() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lost;
}

size_t CSimFaults::Late() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_late;
}

size_t CSimFaults::Copied() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_copied;
}

size_t CSimFaults::Repeated() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_repeated;
}

}  // namespace fenxtest
