#include "LoopbackVProcessor.h"

#include <cstring>

#include "../../Hw/OstrelDevice/VideoProc/VideoProcNet.h"
#include "HwProcessorInfo.h"
#include "ProcessorVAnalyzer.h"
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
    SBoardCountPackage board;
    const std::string rec = fenxtest::Hex("01 01 02 00 20 01 00 00 00 00 00 00");
    std::memcpy(board.bytes, rec.data(), rec.size());
    CHwProcessorInfo* model = service->GetProcessorInfo(0);
    model->SetBoardProtocolMark(&board, 1);
    model->CreatBoardInfoObjectEx();
    d->net->VOP()->SetSleeper([](unsigned) {});
}

CLoopbackVProcessor::~CLoopbackVProcessor() {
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

fenxtest::CVideoProcSimulator& CLoopbackVProcessor::Sim() {
    return d->sim;
}

}  // namespace devlogictest
