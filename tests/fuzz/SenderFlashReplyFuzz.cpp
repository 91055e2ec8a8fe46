// Answers of an S-family sender to the flash commands, the flash-status
// query and the period brightness table read: every command is answered
// with the input after its first byte, which sets the lengths asked for.
#include <cstring>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "DeviceSetIO.h"
#include "ProcessorSOP.h"
#include "ResultCode.h"

namespace {

// A set IO whose every command is written and answered with the same bytes,
// delivered as the real one delivers them: cut to the caller's buffer.
class CAnsweringSetIO : public CDeviceSetIO {
public:
    CAnsweringSetIO(SCreateSetInfo& info, const uint8_t* data, size_t size)
        : CDeviceSetIO(info), m_reply(data, data + size) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                             unsigned char*, unsigned int, unsigned int, unsigned char* reply,
                             unsigned int& replyLen) override {
        if (!reply) {
            replyLen = 0;
            return RC_OK;
        }
        const size_t n = m_reply.size() < replyLen ? m_reply.size() : replyLen;
        if (n) std::memcpy(reply, m_reply.data(), n);
        const bool cut = m_reply.size() > replyLen;
        replyLen = unsigned(n);
        return cut ? RC_REPLY_CUT : RC_OK;
    }

private:
    std::vector<uint8_t> m_reply;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t lengths = data[0];
    SCreateSetInfo create;
    create.prcClass = enSenderS;
    create.prcSubClass = (lengths & 0x80) ? enPrcSubPlayBox : enPrcSubNormal;
    create.cnntType = (lengths & 0x40) ? enCnntUDPStarNet : enCnntUDPCascade;
    CDeviceInfo info(create);
    CAnsweringSetIO io(create, data + 1, size - 1);
    CProcessorSOP op(&info, &io);

    // Lengths read: up to about three chunks of each kind.
    const unsigned length = 1 + (lengths & 0x0F) * 211u;
    std::vector<uint8_t> buffer(length);
    SSReadFlash read;
    read.pBuffer = buffer.data();
    read.length = length;
    read.bFront = (lengths & 0x10) != 0;
    read.bExtAddr = (lengths & 0x20) != 0;
    op.DoReadSPIFlash256B(2, read);
    op.DoReadARMFlash1K(2, read);
    op.DoReadFPGAFlash(2, read);

    unsigned char reply[300];
    unsigned int replyLen = sizeof reply;
    op.MainSpiFlashOpRead256B(2, 0x050000, 1, false, reply, replyLen);
    replyLen = 3;  // a buffer smaller than the answer
    op.LatticeRead(2, 0, 0, reply, replyLen);
    op.MainSpiFlashOpErase64K(2, 0x070000, 0, false);
    op.LatticeErase64K(0xFFFF, 0, 0);
    op.GetLastFlashOpResult(2);

    unsigned char table[96];
    SSPeriodBrightTable period;
    period.pTable = table;
    period.tableSize = int(lengths & 0x7F);
    op.GetPeriodBrightTable(2, period);
    return 0;
}
