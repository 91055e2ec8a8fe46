#pragma once
// Seams that the code under test also calls from threads of its own (a send
// task, a polling worker): what a test records through them must not depend
// on when the scheduler lets those threads run.
#include <atomic>
#include <chrono>
#include <thread>

namespace fenxtest {

// The thread that made it (the test's own thread).
class CTestThread {
public:
    bool IsCurrent() const { return std::this_thread::get_id() == m_id; }

private:
    std::thread::id m_id = std::this_thread::get_id();
};

// A sleep seam that records the pauses asked on the test's thread into
// `record` (anything with push_back) and lets the pauses of every other
// thread really pass, as they would outside the test; those are not
// recorded, so their number, which depends on the machine's load, never
// shows in what the test expects. `others`, when given, counts them.
template <class Record>
auto SleepsOnTestThread(Record& record, std::atomic<int>* others = nullptr) {
    return [&record, others, self = CTestThread()](auto ms) {
        if (self.IsCurrent()) {
            record.push_back(ms);
            return;
        }
        if (others) ++*others;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
}

}  // namespace fenxtest
