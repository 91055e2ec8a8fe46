// The project file a processor keeps in the flash of its first board of
// class 1, and the plain flash frames: the image is a magic, its length and
// its CRC-32 before the project bytes, zero-padded to whole 256-byte pages.
#include <algorithm>
#include <cstring>
#include <vector>

#include "DeviceSetIO.h"
#include "HwProcessorInfo.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ProjectImage.h"
#include "ResultCode.h"

namespace {
constexpr unsigned int kOpFlashErase = 0x8056;
constexpr unsigned int kOpFlashWrite = 0x8057;
constexpr unsigned int kOpFlashRead = 0x8058;
constexpr unsigned int kFlashReadTimeoutMs = 300;
constexpr uint8_t kChildErase = 36;
constexpr uint8_t kChildWrite = 133;
constexpr uint8_t kChildCheck = 4;
constexpr uint8_t kChildReadHead = 67;
constexpr uint8_t kChildReadBlock = 68;
constexpr size_t kHead = 23;
constexpr size_t kImageHead = projectimage::kHead;
constexpr size_t kPage = projectimage::kPage;
constexpr size_t kReadBlock = 1024;
constexpr size_t kEraseBlock = 65536;
constexpr unsigned int kErasePauseMs = 200;
constexpr unsigned int kWritePauseMs = 20;
constexpr uint32_t kNoBoard = 1;
// Reads of one part of a saved image before it counts as differing.
constexpr int kVerifyAttempts = 3;
// The longest data part one frame's 16-bit length holds.
constexpr uint32_t kMaxFlashData = 0xFFFFu - kHead;

using projectimage::PutLE32;

// The 23-byte head of a flash payload, then length data bytes when data is
// given.
std::vector<uint8_t> FlashPayload(const SVFlashop& f, bool withData) {
    const size_t data = withData ? f.length : 0;
    std::vector<uint8_t> p(kHead + data, 0);
    p[0] = uint8_t(f.slotNum);
    p[1] = uint8_t(f.slotNum >> 8);
    p[2] = f.boardType;
    p[3] = f.boardIndex;
    p[6] = f.kind;
    p[7] = f.byte7;
    p[14] = f.childCode;
    PutLE32(&p[15], f.address);
    PutLE32(&p[19], f.length);
    if (data && f.data) std::memcpy(&p[kHead], f.data, data);
    return p;
}

size_t RoundUp(size_t n, size_t to) {
    return (n + to - 1) / to * to;
}
}  // namespace

uint32_t CProcessorVOP::FlashOpErase(unsigned int id, SVFlashop* op) {
    if (!op) return RC_BAD_ARGUMENT;
    std::vector<uint8_t> p = FlashPayload(*op, false);
    return DoTransmitSetParam(id, int(kOpFlashErase), p.data(), uint16_t(p.size()));
}

uint32_t CProcessorVOP::FlashOpWrite(unsigned int id, SVFlashop* op) {
    if (!op || op->length > kMaxFlashData || (op->length && !op->data)) return RC_BAD_ARGUMENT;
    std::vector<uint8_t> p = FlashPayload(*op, true);
    return DoTransmitSetParam(id, int(kOpFlashWrite), p.data(), uint16_t(p.size()));
}

uint32_t CProcessorVOP::FlashOpRead(unsigned int id, SVFlashop* op, unsigned char* reply,
                                    unsigned int& replyLen) {
    if (!op || op->length > kMaxFlashData || (op->length && !op->data)) return RC_BAD_ARGUMENT;
    if (!reply || replyLen == 0) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_NOTHING_TO_SEND;
    std::vector<uint8_t> p = FlashPayload(*op, true);
    return m_pDeviceSetIO->SendReceiveData(id, kOpFlashRead, 0, 0, 0, p.data(), unsigned(p.size()),
                                           kFlashReadTimeoutMs, reply, replyLen);
}

uint32_t CProcessorVOP::ProjectTarget(unsigned int id, SVFlashop& head, bool& demo) {
    demo = false;
    CHwProcessorInfo* model = Model(id);
    if (!model) return RC_BAD_ARGUMENT;
    if (model->IsSimulativeProcessor() || IsDemoSet()) {
        demo = true;
        return RC_OK;
    }
    int slots[CHwProcessorInfo::kMaxReportedSlots] = {};
    int count = 0;
    model->GetBoardSlotNumIndex(slots, &count, 1);
    const SBoardMark* mark = model->GetBoardMark(count > 0 ? slots[0] : 0);
    if (!mark) return kNoBoard;
    head = SVFlashop();
    head.slotNum = uint16_t(mark->slotNum);
    head.boardType = uint8_t(mark->boardType);
    head.boardIndex = uint8_t(mark->boardIndex);
    const SVRegularBasicInfo* basic = model->GetProcessorBasicInfo();
    head.kind = basic && basic->bytes184[0] ? 4 : 2;
    head.byte7 = 1;
    return RC_OK;
}

uint32_t CProcessorVOP::SaveProjectToProcessor(unsigned int id, SVSaveProjectParam& param) {
    SVFlashop f;
    bool demo = false;
    const uint32_t target = ProjectTarget(id, f, demo);
    if (target != RC_OK || demo) return target;
    if (param.length && !param.data) return RC_NULL_OUTPUT;

    const size_t n = param.length;
    uint32_t crc = 0;
    const std::vector<uint8_t> image = projectimage::Build(param.data, param.length, crc);

    const size_t erases = (n + kImageHead + kEraseBlock - 1) / kEraseBlock;
    // A connection lost part-way drops what was written into it, and the
    // next frame goes out on a new one: the save also needs every frame to
    // have gone over the one connection the closing read-back used. The
    // first erase opens it.
    uint64_t generation = 0;
    for (size_t k = 0; k < erases; ++k) {
        f.childCode = kChildErase;
        f.address = param.flashAddress + uint32_t(k * kEraseBlock);
        f.length = uint32_t(kEraseBlock);
        const uint32_t rc = FlashOpErase(id, &f);
        if (rc != RC_OK) return rc;
        if (k == 0 && m_pDeviceSetIO) generation = m_pDeviceSetIO->ConnectionGeneration();
        m_sleeper(kErasePauseMs);
    }
    for (size_t o = 0; o < image.size(); o += kPage) {
        f.childCode = kChildWrite;
        f.address = param.flashAddress + uint32_t(o);
        f.length = uint32_t(kPage);
        f.data = &image[o];
        const uint32_t rc = FlashOpWrite(id, &f);
        if (rc != RC_OK) return rc;
        m_sleeper(kWritePauseMs);
    }
    uint8_t check[4];
    PutLE32(check, crc);
    f.childCode = kChildCheck;
    f.address = param.flashAddress + uint32_t(kImageHead);
    f.length = sizeof check;
    f.data = check;
    uint32_t rc = FlashOpWrite(id, &f);
    if (rc != RC_OK) return rc;
    // The frames get no answer, and a link that loses one without
    // reconnecting (a datagram, a USB packet) leaves no other trace: the
    // save holds only when the stored image reads back as written.
    f.data = nullptr;
    rc = VerifyStoredImage(id, f, param.flashAddress, image.data(), n + kImageHead);
    if (rc != RC_OK) return rc;
    if (m_pDeviceSetIO && m_pDeviceSetIO->ConnectionGeneration() != generation)
        return RC_NOT_CONNECTED;  // lost while the frames went out
    return RC_OK;
}

uint32_t CProcessorVOP::VerifyStoredImage(unsigned int id, SVFlashop f, uint32_t flashAddress,
                                          const uint8_t* image, size_t length) {
    // Read as a load reads it: the head, then 1024-byte blocks from the
    // image's start.
    struct SRead {
        uint8_t child;
        size_t at, span;
    };
    std::vector<SRead> reads{{kChildReadHead, 0, kPage}};
    for (size_t o = 0; o < length; o += kReadBlock)
        reads.push_back({kChildReadBlock, o, kReadBlock});
    std::vector<uint8_t> block(kReadBlock);
    for (const SRead& r : reads) {
        const size_t want = std::min(r.span, length - r.at);
        f.childCode = r.child;
        f.address = flashAddress + uint32_t(r.at);
        f.length = 0;
        f.data = nullptr;
        // A reply lost or cut on the way says nothing about the flash, and a
        // stray one differs once only: only bytes that differ on every read
        // fail the save.
        uint32_t outcome = RC_OK;
        bool same = false;
        for (int attempt = 0; attempt < kVerifyAttempts && !same; ++attempt) {
            std::fill(block.begin(), block.end(), 0);
            unsigned int got = unsigned(r.span);
            const uint32_t rc = FlashOpRead(id, &f, block.data(), got);
            if (rc != RC_OK || got < want) {
                if (outcome == RC_OK) outcome = rc != RC_OK ? rc : uint32_t(RC_GENERAL_FAILURE);
                continue;
            }
            same = std::memcmp(block.data(), image + r.at, want) == 0;
            if (!same) outcome = RC_GENERAL_FAILURE;
        }
        if (!same) return outcome;
    }
    return RC_OK;
}

uint32_t CProcessorVOP::ReadProjectFromProcessor(unsigned int id, SVLoadProjectParam& param) {
    SVFlashop f;
    bool demo = false;
    const uint32_t target = ProjectTarget(id, f, demo);
    if (target != RC_OK || demo) return target;
    if (!param.data) return RC_NULL_OUTPUT;

    uint8_t head[kPage] = {};
    unsigned int got = sizeof head;
    f.childCode = kChildReadHead;
    f.address = param.flashAddress;
    f.length = 0;
    uint32_t rc = FlashOpRead(id, &f, head, got);
    if (rc != RC_OK) return rc;
    uint32_t n = 0;
    uint32_t stored = 0;
    rc = ProjectImageHead(head, got, param.length, n, stored);
    if (rc != RC_OK) return rc;

    std::vector<uint8_t> image(RoundUp(size_t(n) + kImageHead, kReadBlock), 0);
    for (size_t o = 0; o < image.size(); o += kReadBlock) {
        f.childCode = kChildReadBlock;
        f.address = param.flashAddress + uint32_t(o);
        f.length = 0;
        got = unsigned(kReadBlock);
        rc = FlashOpRead(id, &f, &image[o], got);
        if (rc != RC_OK) return rc;
    }
    rc = ProjectImageBody(image.data(), image.size(), n, stored, param.data);
    if (rc != RC_OK) return rc;
    param.length = n;
    return RC_OK;
}

uint32_t CProcessorVOP::ProjectImageHead(const uint8_t* head, unsigned int len, uint32_t capacity,
                                         uint32_t& n, uint32_t& crc) {
    if (!projectimage::ReadHead(head, len, n, crc)) return RC_GENERAL_FAILURE;
    // The length comes from the device: it must fit the caller's buffer
    // before anything is sized by it.
    return n > capacity ? RC_NULL_OUTPUT : RC_OK;
}

uint32_t CProcessorVOP::ProjectImageBody(const uint8_t* image, size_t len, uint32_t n, uint32_t crc,
                                         uint8_t* out) {
    if (!image || len < kImageHead || len - kImageHead < n) return RC_GENERAL_FAILURE;
    if (projectimage::Crc32(image + kImageHead, n) != crc) return RC_GENERAL_FAILURE;
    if (n && out) std::memcpy(out, image + kImageHead, n);
    return RC_OK;
}
