// Seam coefficients: one byte per pixel of a card's area, cut into blocks
// that fit a 1 KB packet; and the cards' own CRC check of their memory.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HwReceiverParamDefine.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint8_t kSeamClear = 0x23;
constexpr uint8_t kSeamRead = 0x44;
constexpr uint8_t kSeamWrite = 0x66;
constexpr uint8_t kSeamStore = 0x85;
constexpr uint8_t kSeamLoad = 0x77;
constexpr int kBlockBytes = 1024;  // WRITE_COEF_BUF_1KB

}  // namespace

uint64_t CReceiverOP::DeseamCoefConvert(float* coef, uint8_t* bytes, int count) {
    if (!coef || !bytes || count < 0) return RC_NULL_OUTPUT;
    constexpr float kLow = 129.0f / 256.0f, kHigh = 382.0f / 256.0f;
    for (int i = 0; i < count; ++i) {
        float c = coef[i];
        // Below 2^-23 (zero, negative, NaN): no correction for that pixel.
        if (!(c >= 1.1920929e-7f)) {
            bytes[i] = 0;
            continue;
        }
        c = std::min(std::max(c, kLow), kHigh);
        coef[i] = c;
        bytes[i] = uint8_t(std::lround(c * 256.0f - 128.0f));
    }
    return RC_OK;
}

uint64_t CReceiverOP::GetDeseamCoefBlockInfo(int width, int height, int& blockWidth, int& columns,
                                             int& blockHeight, int& rows) {
    if (width < 0 || height < 0) return RC_NULL_OUTPUT;
    const float half = std::ceil(float(width) / 2.0f);
    columns = int(std::ceil(half / 512.0f));
    blockWidth = columns > 0 ? 2 * int(std::ceil(half / float(columns))) : 0;
    blockHeight = blockWidth > 0 ? int(std::floor(float(kBlockBytes) / float(blockWidth))) : 0;
    rows = blockHeight > 0 ? int(std::ceil(float(height) / float(blockHeight))) : 0;
    return RC_OK;
}

uint64_t CReceiverOP::SendSeam(uint32_t sender, int port, int receiver, uint8_t operation,
                               const SRect& rect, const uint8_t* data, int32_t length,
                               uint8_t flags) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc =
        BuildSeamCorrect(&len, &packet, uint16_t(receiver), operation, rect, data, length, false);
    return SendBuilt(rc, sender, port, packet, len, flags);
}

uint64_t CReceiverOP::SendSeamCoefData(uint32_t sender, int port, int receiver,
                                       SSeamCoefFloatData& param) {
    return RunLong(enTfSeamCoef, param.pWatcher, [this, sender, port, receiver, &param] {
        return DoSendSeamCoefData(sender, port, receiver, param);
    });
}

uint64_t CReceiverOP::DoSendSeamCoefData(uint32_t sender, int port, int receiver,
                                         SSeamCoefFloatData& param) {
    if (!param.pCoef || param.count <= 0) return RC_NULL_OUTPUT;
    if (port == -1 || receiver == -1) return RC_NO_FIELD;
    const SRcvCardInfo* card =
        m_pReceiverInfo ? m_pReceiverInfo->GetRcvInfoByIndex(sender, port, receiver) : nullptr;
    if (!card) return RC_BAD_ARGUMENT;
    const int w = card->areaWidth, h = card->areaHeight;
    if (w <= 0 || h <= 0) return RC_NULL_OUTPUT;
    const size_t pixels = size_t(w) * size_t(h);
    std::vector<uint8_t> bytes(pixels, 0);
    uint64_t rc = DeseamCoefConvert(param.pCoef, bytes.data(),
                                    int(std::min<size_t>(size_t(param.count), pixels)));
    if (rc != RC_OK) return rc;
    int bw = 0, columns = 0, bh = 0, rows = 0;
    rc = GetDeseamCoefBlockInfo(w, h, bw, columns, bh, rows);
    if (rc != RC_OK) return rc;
    std::vector<uint8_t> block(size_t(bw) * size_t(bh));
    const int total = columns * rows;
    int sent = 0;
    for (int i = 0; i < rows && rc == RC_OK; ++i) {
        for (int j = 0; j < columns && rc == RC_OK; ++j) {
            const int left = j * bw, top = i * bh;
            std::fill(block.begin(), block.end(), 0);
            for (int k = 0; k < bh && top + k < h; ++k)
                std::memcpy(&block[size_t(k) * size_t(bw)],
                            &bytes[size_t(top + k) * size_t(w) + size_t(left)],
                            size_t(std::min(w - left, bw)));
            SRect rect;
            rect.left = left;
            rect.top = top;
            rect.right = left + bw;
            rect.bottom = top + bh;
            rc = SendSeam(sender, port, receiver, kSeamStore, rect, block.data(),
                          int32_t(block.size()), 0);
            if (rc != RC_OK) break;
            ParamPause(100, false);
            ++sent;
            if (param.pWatcher) {
                const int l = param.pWatcher->rangeBegin, u = param.pWatcher->rangeEnd;
                CDeviceManager::getInstance()->SetCurrentProgressValue(
                    enTfSeamCoef, float(l + (u - l) * sent / total) / 100.0f);
            }
        }
    }
    ParamPause(350, false);
    return rc;
}

uint64_t CReceiverOP::SendSeamCoefData(uint32_t sender, int port, int receiver,
                                       SSeamCoefByteData& param) {
    const int64_t w = param.rect.right - param.rect.left, h = param.rect.bottom - param.rect.top;
    // A rectangle that does not fit one packet's 32-bit length is refused.
    if (w < 0 || h < 0 || w * h > 0x7FFFFFFF) return RC_BAD_ARGUMENT;
    return SendSeam(sender, port, receiver, param.bStore ? kSeamStore : kSeamWrite, param.rect,
                    param.pData, int32_t(w * h), 2);
}

uint64_t CReceiverOP::ReadbackSeamCoefData(uint32_t sender, int port, int receiver,
                                           SSeamCoefByteData& param) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildSeamCorrect(&len, &packet, uint16_t(receiver), kSeamRead, param.rect,
                                         nullptr, 0, false);
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(4096, 0);
    unsigned replyLen = 4096;
    const uint32_t read = m_pDeviceSetIO->SendReceiveData(sender, 0xFF59, 0, port, 2, packet, len,
                                                          200, reply.data(), replyLen);
    delete[] packet;
    if (read != RC_OK) return RC_GENERAL_FAILURE;
    const int64_t w = param.rect.right - param.rect.left, h = param.rect.bottom - param.rect.top;
    const int64_t want = w > 0 && h > 0 ? w * h : 0;
    if (replyLen > 15 && reply[13] && reply[14] && param.pData) {
        const int64_t n = std::min<int64_t>(int64_t(replyLen) - 15, want);
        if (n > 0) std::memcpy(param.pData, reply.data() + 15, size_t(n));
    }
    return RC_OK;
}

uint64_t CReceiverOP::ReSetSeamData(uint32_t sender, int port, int receiver) {
    return SendSeam(sender, port, receiver, kSeamClear, SRect{}, nullptr, 0, 2);
}

uint64_t CReceiverOP::LoadSeamData(uint32_t sender, int port, int receiver) {
    return SendSeam(sender, port, receiver, kSeamLoad, SRect{}, nullptr, 0, 2);
}

uint64_t CReceiverOP::LoadSeamDataByManualSwitch(uint32_t sender, int port, int receiver,
                                                 SSeamCoefManualData& param) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildSeamCorrectByManualSwitch(&len, &packet, uint16_t(receiver), 0x74,
                                                       param.value, param.flag != 0);
    if (rc == RC_OK) packet[7] = param.flag;  // the flag byte as the caller gave it
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::SendCrcPacket(uint32_t sender, int port, int receiver, uint8_t code,
                                    bool execute, bool option, uint8_t rangeCount,
                                    const uint32_t* ranges, uint32_t crc) {
    // The packet holds at most 13 ranges; the builder refuses more.
    static const uint32_t none[2] = {0, 0};
    if (rangeCount && !ranges) return RC_NULL_OUTPUT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildEnableCalcCrcEx(&len, &packet, uint16_t(receiver), code, execute,
                                             option, rangeCount, ranges ? ranges : none, crc);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::ClearRcvCrcFlag(uint32_t sender, int port, int receiver,
                                      SClearRcvCrcFlagParam& param) {
    const uint64_t rc = SendCrcPacket(sender, port, receiver, param.packetCode, param.bExecute,
                                      param.bOption, param.rangeCount, param.pRanges, param.crc);
    if (rc != RC_OK || !param.bExecute) return rc;
    ParamPause(200, false);
    return RC_OK;
}

uint64_t CReceiverOP::ExecutRcvCrcCheck(uint32_t sender, int port, int receiver,
                                        SExecuteRcvCrcCheckParam& param) {
    return SendCrcPacket(sender, port, receiver, param.packetCode, true, param.bOption,
                         param.rangeCount, param.pRanges, param.crc);
}
