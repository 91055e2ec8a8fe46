// A video-processor reply block as the parser receives it, handed to the
// member of the kind its byte 4 names (and to the member of the kind the
// first input byte names), on a processor that has boards in slots 3, 7
// and 8 and screen groups 0 and 2.
#include <cstdint>
#include <cstring>
#include <vector>

#include "DeviceRecord.h"
#include "ProcessorVAnalyzer.h"
#include "ProcessorVInfo.h"

namespace {

void Prepare(CProcessorVInfo& info) {
    info.AddProcessorInfo(1);
    CHwProcessorInfo* p = info.GetProcessorInfo(1);
    SBoardCountPackage boards[3];
    const uint8_t rows[3][6] = {{4, 1, 3, 0, 16, 0}, {5, 1, 7, 0, 128, 0}, {5, 1, 8, 0, 161, 0}};
    for (int i = 0; i < 3; ++i) std::memcpy(boards[i].bytes, rows[i], 6);
    p->SetBoardProtocolMark(boards, 3);
    p->CreatBoardInfoObjectEx();
    SFeedstageCountPackage inputs;
    inputs.head[0] = 16;
    inputs.head[1] = 2;
    inputs.entries = {16, 0, 16, 1};
    p->CreateFeedstageInfoObject(inputs);
    SScreenGroupIndexInfo groups;
    groups.count = 2;
    groups.groupIndexes = {0, 2};
    groups.hasArray = true;
    p->SetScreenGroupCountInfo(groups);
    p->GetGroupInfo(2)->CreatSplicePortObject(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t other = data[0];
    std::vector<unsigned char> block(data + 1, data + size);
    const unsigned char* p = block.empty() ? nullptr : block.data();
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CProcessorVInfo info(create);
    Prepare(info);
    CProcessorVAnalyzer* parser = info.GetProcessorVAnalyzer();
    const uint8_t own = block.size() > 4 ? block[4] : 0;
    parser->Analyze(own, 1, p, int(block.size()));
    parser->Analyze(other, 1, p, int(block.size()));
    return 0;
}
