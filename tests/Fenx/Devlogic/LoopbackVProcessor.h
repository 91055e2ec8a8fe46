#pragma once
// A video processor simulated on loopback behind the engine's own processor
// operations: processor 0 with its project board (class 1) at slot 2, type
// 0x20, index 1. Kept apart from the logic fixtures, whose data headers
// clash with the engine's internal ones.
#include <memory>
#include <string>

#include "VideoProcSimulator.h"

class IProcessorVOP;

namespace devlogictest {

class CLoopbackVProcessor {
public:
    explicit CLoopbackVProcessor(const std::string& ip);
    ~CLoopbackVProcessor();
    // False with the reason when the simulator could not listen.
    bool Started(std::string* why) const;
    IProcessorVOP* VOP();
    fenxtest::CVideoProcSimulator& Sim();

private:
    struct SImpl;
    std::unique_ptr<SImpl> d;
};

}  // namespace devlogictest
