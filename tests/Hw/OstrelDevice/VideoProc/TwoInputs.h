#pragma once
// A processor state with one input board of two inputs, parsed from the
// board and source replies as the processor sends them.
#include <gtest/gtest.h>

#include <string>

#include "../Processor/ProcessorTestUtil.h"
#include "ProcessorVAnalyzer.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"
#include "VideoProcSimulator.h"

namespace fenxtest {

// Processor 0 with an input board in slot 3 (type 16, index 0) holding two
// inputs of source type 16, indexes 0 and 1.
inline void GiveInputs(CProcessorVInfo* service) {
    ASSERT_TRUE(service->AddProcessorInfo(0));
    CProcessorVAnalyzer* parser = service->GetProcessorVAnalyzer();
    const std::string boards = CVideoProcSimulator::Block(
        0x62, Hex("04 01 03 00 10 00 00 00 00 00 00 00"), Hex("0C 00 00 00 01"));
    const std::string sources = CVideoProcSimulator::Block(
        0x63, Hex("10 02 00 00 00 00 00 00 10 00 10 01"), Hex("00 00 00 00 01"));
    for (const std::string* b : {&boards, &sources})
        ASSERT_EQ(
            parser->Analyze(uint8_t((*b)[4]), 0, reinterpret_cast<const unsigned char*>(b->data()),
                            int(b->size())),
            RC_OK);
}

}  // namespace fenxtest
