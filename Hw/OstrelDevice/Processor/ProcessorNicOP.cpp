#include "ProcessorNicOP.h"

#include <chrono>
#include <thread>

void CProcessorNicOP::DoSleep(unsigned int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
