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
#include "DeviceSetIO.h"
#include "HwReceiverUpgrade.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

class CReplyIO final : public CDeviceSetIO {
public:
    CReplyIO(SCreateSetInfo& info, const uint8_t* data, size_t size)
        : CDeviceSetIO(info), m_data(data), m_size(size) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                             unsigned char*, unsigned int, unsigned int, unsigned char* reply,
                             unsigned int& replyLen) override {
        const size_t n = std::min<size_t>(replyLen, m_size);
        if (n) std::memcpy(reply, m_data, n);
        replyLen = unsigned(n);
        return RC_OK;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

void NoSleep(unsigned) {}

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

    CReceiverOP::s_upgradeSleep = NoSleep;
    SCreateSetInfo info;
    CReplyIO io(info, data + 2, size - 2);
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
