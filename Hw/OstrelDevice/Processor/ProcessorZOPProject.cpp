// The project file a Z-family sender keeps in its project area: stored as an
// image of a 12-byte head (magic DD CC BB AA, length, CRC-32 of the file),
// the file and zeros to a whole 256-byte page, and read back with its check.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceSetIO.h"
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"
#include "ProjectImage.h"
#include "ResultCode.h"

namespace {

using projectimage::kHead;
using projectimage::kPage;
constexpr unsigned kBlock = 1024;
constexpr unsigned kSector = 0x10000;
constexpr uint8_t kTarget = 1;
constexpr uint32_t kNoValidProject = 0xE0830037u;

uint64_t RoundUp(uint64_t n, unsigned unit) {
    return (n + unit - 1) / unit * unit;
}

}  // namespace

bool CProcessorZOP::ReadProjectHead(const unsigned char* head, unsigned int headLen,
                                    uint32_t& length, uint32_t& crc) {
    return projectimage::ReadHead(head, headLen, length, crc);
}

uint32_t CProcessorZOP::CheckProjectImage(const unsigned char* image, size_t imageLen,
                                          uint32_t capacity, uint32_t& length) {
    uint32_t n = 0, stored = 0;
    if (!ReadProjectHead(image, unsigned(std::min<size_t>(imageLen, kHead)), n, stored))
        return RC_REPLY_CHECK1;
    if (n > capacity) return RC_NULL_OUTPUT;
    if (uint64_t(kHead) + n > imageLen) return RC_REPLY_CHECK3;
    if (projectimage::Crc32(image + kHead, n) != stored) return kNoValidProject;
    length = n;
    return RC_OK;
}

uint32_t CProcessorZOP::SaveProjectToSender(unsigned int id, SZSaveProjectParam& param) {
    const uint32_t n = param.nDataLen;
    if (n && !param.pData) return RC_BAD_ARGUMENT;
    const uint64_t size = RoundUp(uint64_t(n) + kHead, kPage);
    if (size > 0xFFFFFFFFu) return RC_BAD_ARGUMENT;
    // The sectors erased are the image's; they must lie inside the area,
    // which holds other images around it.
    const uint64_t blocks = RoundUp(uint64_t(n) + kHead, kSector) / kSector;
    if (blocks * kSector > param.nAreaLen) return RC_AREA_TOO_SMALL;
    if (uint64_t(param.nFlashAddr) + param.nAreaLen > 0x100000000ull) return RC_BAD_ARGUMENT;
    uint32_t crc = 0;
    std::vector<unsigned char> image = projectimage::Build(param.pData, n, crc);

    for (uint64_t k = 0; k < blocks; ++k) {
        const uint32_t rc =
            FlashOpErase(id, kTarget, 0x24, param.nFlashAddr + uint32_t(k) * kSector, 0x02, 0);
        if (rc != RC_OK) return rc;
        s_upgradeSleep(200);
    }
    for (size_t o = 0; o < image.size(); o += kPage) {
        const uint32_t rc =
            FlashOpWrite(id, kTarget, 0x85, param.nFlashAddr + uint32_t(o), &image[o], kPage, 0x00);
        if (rc != RC_OK) return rc;
        s_upgradeSleep(20);
    }
    // The sender checks the stored file against this; its verdict comes
    // with the detection below.
    FlashOpWrite(id, kTarget, 0x04, param.nFlashAddr + kHead, &image[8], 4, 0x00);

    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    unsigned char query[kProbePayload] = {};
    std::vector<unsigned char> reply(kReplySize, 0);
    unsigned int len = kReplySize;
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
        id, 0x8000, 0, 0, 0x02, query, kProbePayload, kProbeTimeoutMs, reply.data(), len);
    if (rc != RC_OK) return rc;
    std::unique_ptr<SNewSenderCardInfo> record(new SNewSenderCardInfo{});
    CProcessorZInfo::InitFromDetectBack(reply.data(), len, record.get());
    for (const SZProgramEntry& e : record->programs) {
        if (e.programType != 1) continue;
        return (e.programStatus & 1) ? RC_OK : kNoValidProject;
    }
    return kNoValidProject;
}

uint32_t CProcessorZOP::ReadProjectFromSender(unsigned int id, SZLoadProjectParam& param) {
    const uint32_t capacity = param.nDataLen;
    param.nDataLen = 0;
    unsigned char head[kPage] = {};
    unsigned int len = kPage;
    uint32_t rc = FlashOpRead(id, kTarget, 0x43, param.nFlashAddr, head, len);
    if (rc != RC_OK) return rc;
    uint32_t n = 0, stored = 0;
    if (!ReadProjectHead(head, len, n, stored)) return RC_REPLY_CHECK1;
    // Nothing more is read for a file that the caller's buffer cannot hold.
    if (n > capacity || (n && !param.pData)) return RC_NULL_OUTPUT;

    std::vector<unsigned char> image(size_t(RoundUp(uint64_t(n) + kHead, kBlock)), 0);
    std::vector<unsigned char> block(kBlock);
    for (size_t o = 0; o < image.size(); o += kBlock) {
        std::fill(block.begin(), block.end(), 0);
        unsigned int got = kBlock;
        // A block that does not come is left as zeros; the CRC then fails.
        if (FlashOpRead(id, kTarget, 0x44, param.nFlashAddr + uint32_t(o), block.data(), got) ==
            RC_OK)
            std::memcpy(&image[o], block.data(), std::min<unsigned>(got, kBlock));
    }
    uint32_t length = 0;
    rc = CheckProjectImage(image.data(), image.size(), capacity, length);
    if (rc != RC_OK) return rc;
    if (length) std::memcpy(param.pData, &image[kHead], length);
    param.nDataLen = length;
    return RC_OK;
}
