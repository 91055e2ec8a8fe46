/*
 * Starts a simulated video processor at the given address and fills the engine's model of
 * processor 0 straight from prepared bytes. The constructor brings up the simulator, then the
 * network side, then the processor's basic information and its project board; later calls edit
 * that same model. If the simulator fails to start, the network side stays null: the accessors for
 * it return null and the editing calls do nothing.
 */
#include "LoopbackVProcessor.h"

#include <cstring>

#include "../../Hw/OstrelDevice/VideoProc/VideoProcNet.h"
#include "HwProcessorInfo.h"
#include "ProcessorVAnalyzer.h"
#include "ProcessorVBoardReplies.h"
#include "TestEnv.h"

namespace devlogictest {

struct CLoopbackVProcessor::SImpl {
    explicit SImpl(const std::string& ip) : sim(ip) { started = sim.Start(&why); }
    fenxtest::CVideoProcSimulator sim;
    bool started = false;
    std::string why;
    std::unique_ptr<fenxtest::SVNet> net;
};

CLoopbackVProcessor::CLoopbackVProcessor(const std::string& ip) : d(new SImpl(ip)) {
    if (!d->started) return;
    d->net.reset(new fenxtest::SVNet(ip.c_str()));
    CProcessorVInfo* service = d->net->Service();
    service->AddProcessorInfo(0);
    const std::string basic = fenxtest::CVideoProcSimulator::WholeBlock(0x60, 256);
    service->GetProcessorVAnalyzer()->AnalyzeProcessorBasicInfo(
        0, reinterpret_cast<const unsigned char*>(basic.data()), int(basic.size()));
    SetBoards(nullptr);
    // The sleeper returns at once, so waits made through it cost a test no time.
    d->net->VOP()->SetSleeper([](unsigned) {});
}

// The slot goes low byte first: slot 300 (0x012C) is stored as 0x2C, 0x01. A second call passes
// only its own input board beside the project board, not the earlier one.
void CLoopbackVProcessor::AddInputBoard(uint16_t slot, uint8_t boardType, uint8_t sourceType) {
    if (!d->net) return;
    // Board class, valid, slot (16-bit), board type, board index.
    const uint8_t input[6] = {4, 1, uint8_t(slot & 0xFF), uint8_t(slot >> 8), boardType, 0};
    SetBoards(input);
    SFeedstageCountPackage videos;
    videos.head[0] = boardType;
    videos.head[1] = 1;
    videos.entries = {sourceType, 0};
    d->net->Service()->GetProcessorInfo(0)->CreateFeedstageInfoObject(videos);
}

// Needs the network side and processor 0 in place, as neither is checked here. The marks go in
// before the board objects are created from them.
void CLoopbackVProcessor::SetBoards(const uint8_t* input) {
    SBoardCountPackage boards[2];
    const std::string project = fenxtest::Hex("01 01 02 00 20 01");
    std::memcpy(boards[0].bytes, project.data(), project.size());
    if (input) std::memcpy(boards[1].bytes, input, 6);
    CHwProcessorInfo* model = d->net->Service()->GetProcessorInfo(0);
    model->SetBoardProtocolMark(boards, input ? 2 : 1);
    model->CreatBoardInfoObjectEx();
}

CLoopbackVProcessor::~CLoopbackVProcessor() {
    // The engine's side goes first, while the simulator it talks to is still running.
    d->net.reset();
    d->sim.Stop();
}

bool CLoopbackVProcessor::Started(std::string* why) const {
    if (why) *why = d->why;
    return d->started && d->net;
}

IProcessorVOP* CLoopbackVProcessor::VOP() {
    return d->net ? d->net->VOP() : nullptr;
}

void CLoopbackVProcessor::SetGroups(const std::vector<uint8_t>& groups, int current, uint8_t type) {
    if (!d->net) return;
    CProcessorVInfo* service = d->net->Service();
    std::string basic = fenxtest::CVideoProcSimulator::WholeBlock(0x60, 256);
    // The block is built afresh on each call, so leaving out the type puts this byte back to 0.
    basic[16] = char(type);
    basic[19] = 0x01;  // bit 0: video outputs
    service->GetProcessorVAnalyzer()->AnalyzeProcessorBasicInfo(
        0, reinterpret_cast<const unsigned char*>(basic.data()), int(basic.size()));
    SScreenGroupIndexInfo list;
    list.count = int32_t(groups.size());
    // Passed on as given, without checking that it is among the groups.
    list.currentGroupIndex = current;
    list.groupIndexes = groups;
    list.hasArray = true;
    service->GetProcessorInfo(0)->SetScreenGroupCountInfo(list);
}

IProcessorVInfo* CLoopbackVProcessor::Info() {
    return d->net ? d->net->Service() : nullptr;
}

fenxtest::CVideoProcSimulator& CLoopbackVProcessor::Sim() {
    return d->sim;
}

}  // namespace devlogictest
