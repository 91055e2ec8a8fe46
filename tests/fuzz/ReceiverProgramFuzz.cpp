// Program images and their read-back: the trailer check over the input as an
// image, then the quick and slow read-backs and the font verification with the input
// handed out as the cards' replies (bytes 0 and 1: the length asked for,
// little-endian, in KB steps).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DeviceRecord.h"
#include "HwReceiverUpgrade.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SetIOFuzz.h"

namespace {

struct SilentNotify : IProgressNotify {
    void OnStart(uint32_t, uint32_t) override {}
    void OnProgress(uint32_t, uint32_t, int, float) override {}
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 0; }
    void OnFinish(uint32_t, uint32_t, uint64_t, int, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> image(data, data + size);
    CReceiverOP::CheckProgramTrailer(image.data(), uint32_t(image.size()));
    if (size < 2) return 0;

    CReceiverOP::s_upgradeSleep = fenxfuzz::NoSleep;
    SCreateSetInfo info;
    fenxfuzz::CSameReplyIO io(info, data + 2, size - 2);
    CReceiverOP op(nullptr, nullptr, &io);
    const uint32_t wanted = ((uint32_t(data[0]) | (uint32_t(data[1]) << 8)) % 64) * 1024 + 17;
    std::vector<unsigned char> buffer(wanted);
    SQuickReadRcvUpgradeProgramParam read;
    read.pData = buffer.data();
    read.nLength = wanted;
    op.DoQuickReadRcvProgram(0, 0, 0, read);

    SilentNotify notify;
    SProgressWatcherEx2 watcher;
    watcher.pNotify = &notify;
    SSlowReadRcvUpgradeProgramParam slow;
    slow.pWatcher = &watcher;
    slow.pData = buffer.data();
    slow.nLength = std::min<uint32_t>(wanted, 3000);
    op.SlowReadRcvProgram(0, 0, 0, slow);

    std::vector<unsigned char> font(std::min<size_t>(size, 3000), 0x5A);
    SRcvUpgradeItem item;
    SWriteFontToRcvParam write;
    write.pData = font.data();
    write.nLength = int32_t(font.size());
    write.nItemCount = 1;
    write.pItems = &item;
    op.DoWriteFontToRcv(0, 0, 0, write);
    return 0;
}
