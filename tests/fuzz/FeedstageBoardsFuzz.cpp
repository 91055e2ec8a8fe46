// The board and input builders over a Z-family record whose inputs, board
// records and counts come from the device, and the device-name decoder.
#include <QCoreApplication>
#include <cstring>
#include <vector>

#include "FeedstageData.h"
#include "FeedstageSource.h"
#include "ProcessorZDefine.h"
#include "ProcessorZInfo.h"
#include "VideoLayerLimit.h"

namespace {

// Poses as one online Z sender. Every index and id leads to the same record, so the builders work
// on whatever the input put there.
class CFuzzSource : public CFeedstageSource {
public:
    SNewSenderCardInfo record{};
    int type = 0;
    bool IsDemo() override { return false; }
    bool IsSenderS() override { return false; }
    bool IsSenderZ() override { return true; }
    bool IsProcessorV() override { return false; }
    bool IsSenderOnline(int) override { return true; }
    int SenderType(int) override { return type; }
    bool Sender3DEnabled(int) override { return false; }
    uint8_t OutputColorDepth(int) override { return 0; }
    int FirstOnlineIndex() override { return 0; }
    unsigned int SenderId(int) override { return 1; }
    unsigned int ZRecordId(int) override { return 1; }
    SNewSenderCardInfo* ZRecord(unsigned int) override { return &record; }
    int CurSenderIndex() override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Static because a process may hold only one application object, and it keeps references to
    // argc and argv, which must live as long as it does.
    static QCoreApplication app(argc, argv);
    static CFuzzSource src;
    CFeedstageSource::Set(&src);
    // The source outlives a run, so the record is emptied to keep each result dependent on its own
    // input.
    src.record = SNewSenderCardInfo{};
    size_t at = 0;
    // Yields 0 once the input is used up, so a short input still fills the whole record.
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    src.type = next();
    src.record.senderType = uint32_t(src.type);
    src.record.bHdmiDpBoard = next() & 1;
    src.record.subBoardCount = next();
    for (SZSubBoard& b : src.record.subBoards) {
        b.boardType = uint16_t(next() | (next() << 8));
        b.boardSignal = next();
        for (uint8_t& c : b.boardInputs) c = next();
    }
    for (SSenderVideoInfo& in : src.record.inputs) {
        in.inputBoard = next();
        in.inputValid = next();
    }
    // The flag is kept across the call, so the builders see the bit the input chose even if
    // filling the views changes it.
    const uint8_t hdmiDp = src.record.bHdmiDpBoard;
    CProcessorZInfo::FillBoardViews(src.record);
    src.record.bHdmiDpBoard = hdmiDp;
    // Set after the views are filled, so the count can be anything from 0 to 255 and need not
    // agree with the inputs marked valid.
    src.record.activeInputCount = next();
    for (int i = 0; i < 4; ++i) {
        std::vector<SBoardSignalInfo> boards;
        CVideoLayerLimit::GetBoardInfo(0, boards, 4);
        boards.clear();
        CVideoLayerLimit::GetNewProtocolBoardInfo(0, boards, 4);
        boards.clear();
        CVideoLayerLimit::GetBoardInfoForOskarelPRO(0, boards, 3);
        boards.clear();
        CVideoLayerLimit::GetBoardInfoForJorrimacOskarel(0, boards, i & 1);
        SBoardSignalInfo one;
        CVideoLayerLimit::GetSingleBoardInfo(0, one, i);
    }
    unsigned char numbers[32];
    int count = 0;
    CVideoLayerLimit::GetInputNumberListForAll(0, numbers, count);
    CVideoLayerLimit::GetInputNumberListForVerrandelPro(0);
    CVideoLayerLimit::GetInputListForVerrandel(0);
    CVideoLayerLimit::GetInputNumberListForOskarel(0);
    char field[64] = {};
    // Copies what is left, up to 64 bytes: with 10 left, the other 54 stay zero; with 64 or more,
    // the field may have no terminator, so the decoder must rely on the length.
    std::memcpy(field, data + std::min(at, size), std::min<size_t>(size - std::min(at, size), 64));
    CFeedstageData::FromDeviceName(field, 64);
    // Unhooks the source, so none stays registered between runs.
    CFeedstageSource::Set(nullptr);
    return 0;
}
