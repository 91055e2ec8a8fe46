#pragma once
// A video processor simulated on loopback behind the engine's own processor
// operations: processor 0 with its project board (class 1) at slot 2, type
// 0x20, index 1. Kept apart from the logic fixtures, whose data headers
// clash with the engine's internal ones.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VideoProcSimulator.h"

class IProcessorVInfo;
class IProcessorVOP;

namespace devlogictest {

class CLoopbackVProcessor {
public:
    explicit CLoopbackVProcessor(const std::string& ip);
    ~CLoopbackVProcessor();
    // False with the reason when the simulator could not listen.
    bool Started(std::string* why) const;
    IProcessorVOP* VOP();
    // Adds an input board (class 4) at a slot, of a board type, with one
    // input of that source type at index 0 beside the project board.
    void AddInputBoard(uint16_t slot, uint8_t boardType, uint8_t sourceType);
    fenxtest::CVideoProcSimulator& Sim();
    // Gives the processor video outputs, its type byte (0x20000 + byte) and
    // these screen groups, one of them current.
    void SetGroups(const std::vector<uint8_t>& groups, int current, uint8_t type = 0);
    // The engine's information service that holds the processor's model.
    IProcessorVInfo* Info();

private:
    // The project board, and the input board's mark when given.
    void SetBoards(const uint8_t* input);
    struct SImpl;
    std::unique_ptr<SImpl> d;
};

}  // namespace devlogictest
