// Reading coefficients back from the receiving cards.
#include <algorithm>
#include <cstring>
#include <vector>

#include "CaliDataIO.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProgressWatcher.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kAllRequest = 0xE0830003;
constexpr uint32_t kNoCard = 0xE0830041;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr uint32_t kShortReply = 0xE0831524;
constexpr uint32_t kTooLarge = 0xE0831028;
constexpr unsigned kReadCardMemory = 0xFF09;
constexpr unsigned kReplyBuffer = 4096;
constexpr unsigned kReplyData = 15;
constexpr int kKB = 1024;
// Bytes of one plane held in one chunk of card memory: 256 KiB for brightness, 128 KiB for chroma.
constexpr int kBrightChunk = 0x40000;
constexpr int kChromaChunk = 0x20000;
// Start pages of 256 bytes, one for each chunk, so 0x1800 is byte address 0x180000. Three entries
// allow three chunks, and the readers check their totals before indexing.
constexpr uint16_t kBrightStartPage[3] = {0x0300, 0x1800, 0x3100};
constexpr uint16_t kChromaStartPage[2][3] = {{0x0300, 0x1800, 0x3100}, {0x0500, 0x1A00, 0x3500}};

// High byte first, with the top two bits masked off: 0xD2 0x34 gives 0x1234. DecodeChroma14Bit
// uses those two bits for another coefficient.
unsigned Value14(const uint8_t* p) {
    return (unsigned(p[0] & 0x3F) << 8) | p[1];
}

// Signed fixed point with 6 fraction bits; values from 512 up are negative. 96 gives 1 + 32/64 =
// 1.5, and 928 gives 1024 - 928 = 96, thus -1.5.
float Packed10(unsigned v) {
    if (v < 512) return float((v >> 6) & 7) + float(v & 63) / 64.0f;
    const unsigned m = 1024 - v;
    return -(float((m >> 6) & 7) + float(m & 63) / 64.0f);
}

int CeilKB(int n) {
    return (n + kKB - 1) / kKB;
}

}  // namespace

// Maps -7 to 7 onto 0 to 1 and clamps what lies outside: 0 becomes 0.5 and 1.5 becomes about
// 0.607.
float CCaliDataIO::NormalizedFloat(float x) {
    return std::min(1.0f, std::max(0.0f, (x + 7.0f) / 14.0f));
}

// Copies the data behind the 15-byte head of a reply; 1024 bytes need a reply of at least 1039. A
// short reply leaves out untouched.
uint32_t CCaliDataIO::TakeReplyData(const uint8_t* reply, unsigned replyLen, unsigned want,
                                    uint8_t* out) {
    if (!reply || !out) return kBadArgument;
    // The head is tested first because the subtraction is unsigned and would wrap for a reply
    // under 15 bytes.
    if (replyLen < kReplyData || replyLen - kReplyData < want) return kShortReply;
    std::memcpy(out, reply + kReplyData, want);
    return 0;
}

// The bytes lie in reverse order of the diagonal: byte 0 goes to coef[8] and byte 2 to coef[0].
// 255 becomes 1.0, the fourth byte is skipped, and the other six coefficients are left as they
// were.
void CCaliDataIO::DecodeBrightness8Bit(const uint8_t* data, int pixels, S9FloatCoef* dest) {
    for (int i = 0; i < pixels; ++i) {
        const uint8_t* p = data + size_t(i) * 4;
        dest[i].coef[0] = float(p[2]) / 255.0f;
        dest[i].coef[4] = float(p[1]) / 255.0f;
        dest[i].coef[8] = float(p[0]) / 255.0f;
    }
}

// Wraps the actual read so that the card list is emptied and the progress set to its total on
// failure as well as on success.
uint32_t CCaliDataIO::ReadCoefFromRcv(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                                      S9FloatCoef* dest, bool packed, uint8_t bank, bool subBank) {
    BeginWatch(watcher, port, card);
    const uint32_t rc = DoReadCoefFromRcv(chroma, port, card, dest, packed, bank, subBank);
    m_rcvInfos.clear();
    m_progressDone = m_progressTotal;
    return rc;
}

// Checks the card and its size, then picks one of eight readers by chroma, 14-bit support and
// quick reading. Sizes are checked in 64 bits before pixels is narrowed to int.
uint32_t CCaliDataIO::DoReadCoefFromRcv(bool chroma, int port, int card, S9FloatCoef* dest,
                                        bool packed, uint8_t bank, bool subBank) {
    if (card == 0xFFFF) return kAllRequest;
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    if (!dest) return kBadArgument;
    if (!TakeOneCard(port, card)) return kNoCard;
    const SRcvCardInfo* c = m_rcvInfos[0];
    const int64_t pixels = int64_t(c->areaWidth) * c->areaHeight;
    if (c->areaWidth <= 0 || c->areaHeight <= 0) return kBadArgument;
    const bool quick =
        (!m_bCheckSenderQuick || GetSenderQuickSupportFlag()) && (c->caliCapA & 0x04) != 0;
    if (int32_t(c->cardType) >= 28 && (c->caliCapA & 0x40)) {
        if (pixels > ONE_RCV_COEF_PIXEL_MAX_COUNT) return kTooLarge;
        CalTimeForReadToRcv14Bit(chroma, int(pixels));
        // A 14-bit card that cannot be read quickly is read from its flash,
        // not left untouched and reported as read.
        if (!quick)
            return chroma ? ReadChromaCoefFromRcv14Bit(uint16_t(card), uint8_t(port), m_senderID,
                                                       int(pixels), dest)
                          : ReadBrightnessCoefFromRcv14Bit(uint16_t(card), uint8_t(port),
                                                           m_senderID, int(pixels), dest, packed);
        return chroma
                   ? ReadChromaCoefFromRcvQuick14Bit(uint16_t(card), uint8_t(port), m_senderID,
                                                     int(pixels), dest, bank, subBank)
                   : ReadBrightnessCoefFromRcvQuick14Bit(uint16_t(card), uint8_t(port), m_senderID,
                                                         int(pixels), dest, packed, bank, subBank);
    }
    // Larger cards than the chunks of the card memory hold are refused
    // before any request, with the code the saves give for them.
    const bool ext = IsSupport8BitCalibrationEx();
    // The limits follow from the chunks each reader can address, at 4 bytes a pixel: flash chroma
    // takes 3 * 128 KiB or 98304 pixels, quick chroma 131072, brightness 196608 and the extended
    // quick form 1048576.
    const int64_t limit = quick ? (ext      ? 0x400000
                                   : chroma ? 2 * kBrightChunk
                                            : 3 * kBrightChunk)
                                : (chroma ? 3 * kChromaChunk : 3 * kBrightChunk);
    if (pixels * 4 > limit) return kTooLarge;
    CalTimeForReadToRcv(chroma, int(pixels));
    const uint16_t rcv = uint16_t(card);
    if (quick)
        return chroma
                   ? ReadChromaCoefFromRcvQuick(rcv, uint8_t(port), m_senderID, int(pixels), dest)
                   : ReadBrightnessCoefFromRcvQuick(rcv, uint8_t(port), m_senderID, int(pixels),
                                                    dest);
    return chroma ? ReadChromaCoefFromRcv(rcv, uint8_t(port), m_senderID, int(pixels), dest)
                  : ReadBrightnessCoefFromRcv(rcv, uint8_t(port), m_senderID, int(pixels), dest);
}

// Counts 20 units for each request of 1 KiB. For 65536 pixels, 262144 bytes, brightness needs 256
// requests and 5120 units; chroma reads two planes and gets 10240.
uint32_t CCaliDataIO::CalTimeForReadToRcv(bool chroma, int pixels) {
    const int b = pixels * 4;
    if (chroma)
        m_progressTotal =
            40.0f * float(CeilKB(std::min(b, 0x20000)) + CeilKB(std::max(b - 0x20000, 0)));
    else
        m_progressTotal = 20.0f * float(CeilKB(std::min(b, 0xC0000)) +
                                        CeilKB(std::min(std::max(b, 0xC0000), 0x180000) - 0xC0000));
    m_progressDone = 0;
    return 0;
}

// Reads the brightness plane from flash KiB by KiB and decodes it after the last one, so dest is
// written only by a complete read.
uint32_t CCaliDataIO::ReadBrightnessCoefFromRcv(uint16_t card, uint8_t port, uint32_t senderID,
                                                int pixels, S9FloatCoef* dest) {
    if (pixels <= 0 || !dest || !m_pDeviceSetIO) return kBadArgument;
    const int total = pixels * 4;
    // Keeps k below 3, the number of start pages.
    if (total > 3 * kBrightChunk) return kBadArgument;
    std::vector<uint8_t> data(size_t(total), 0);
    for (int k = 0, offset = 0; offset < total; ++k, offset += kBrightChunk) {
        const int chunk = std::min(kBrightChunk, total - offset);
        for (int j = 0; j < CeilKB(chunk); ++j) {
            // A cancelled read hands back nothing: half a card is no read-back.
            if (IsNeedCancel()) return kCancelled;
            m_sleep(20);
            // Four pages make 1 KiB: request 5 of chunk 1 reads page 0x1800 + 20 = 0x1814.
            const unsigned page = kBrightStartPage[k] + 4u * unsigned(j);
            const unsigned n = unsigned(std::min(kKB, chunk - j * kKB));
            const uint32_t rc =
                FlashRead1K(card, port, senderID, page, n, data.data() + offset + j * kKB);
            if (rc) return rc;
            m_progressDone += 20;
            NotifyProgress(false);
        }
    }
    if (IsNeedCancel()) return kCancelled;
    DecodeBrightness8Bit(data.data(), pixels, dest);
    return 0;
}

// One flash request to a card, with the same command byte (0x44) as ReadModuleFlash. The page goes
// out as high and low byte. The packet is freed before the result is looked at, so a failed
// transfer releases it too.
uint32_t CCaliDataIO::FlashRead1K(uint16_t card, uint8_t port, uint32_t senderID, unsigned page,
                                  unsigned want, uint8_t* out) {
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, card, 'D', uint8_t(page >> 8),
                                             uint8_t(page & 0xFF), 1, nullptr, 0);
    if (rc) return rc;
    std::vector<uint8_t> reply(kReplyBuffer, 0);
    unsigned replyLen = kReplyBuffer;
    rc = m_pDeviceSetIO->SendReceiveData(senderID, kReadCardMemory, 0, port, 0, packet, len, 500,
                                         reply.data(), replyLen);
    delete[] packet;
    if (rc) return rc;
    return TakeReplyData(reply.data(), replyLen, want, out);
}

// Two planes of 4 bytes a pixel give nine coefficients: the first holds the diagonal and e[1], the
// second the other five. The off-diagonal ones have 6 bits but are divided by 255 as well, so they
// reach at most 63/255, about 0.247.
void CCaliDataIO::DecodeChroma8Bit(const uint8_t* first, const uint8_t* second, int pixels,
                                   S9FloatCoef* dest) {
    for (int i = 0; i < pixels; ++i) {
        const uint8_t* a = first + size_t(i) * 4;
        const uint8_t* b = second + size_t(i) * 4;
        float* e = dest[i].coef;
        e[8] = float(a[0]) / 255.0f;
        e[4] = float(a[1]) / 255.0f;
        e[0] = float(a[2]) / 255.0f;
        e[1] = float(a[3] & 0x3F) / 255.0f;
        // Three bytes, low byte first, hold four values of 6 bits. 0x81 0x30 0x10 make 0x103081,
        // which splits into 1, 2, 3 and 4 for e[7], e[6], e[5] and e[3].
        const uint32_t w = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16;
        e[7] = float(w & 0x3F) / 255.0f;
        e[6] = float((w >> 6) & 0x3F) / 255.0f;
        e[5] = float((w >> 12) & 0x3F) / 255.0f;
        e[3] = float((w >> 18) & 0x3F) / 255.0f;
        e[2] = float(b[3] & 0x3F) / 255.0f;
    }
}

// Packed pixels are 4 bytes, high byte first, with three 10-bit values below two unused bits.
// Unpacked pixels are 8 bytes, of which bytes 2 and 3 are passed over; DecodeChroma14Bit takes
// e[2] from that place. Only the diagonal is written.
void CCaliDataIO::DecodeBrightness14Bit(const uint8_t* data, int pixels, bool packed,
                                        S9FloatCoef* dest) {
    for (int i = 0; i < pixels; ++i) {
        float* e = dest[i].coef;
        if (packed) {
            const uint8_t* p = data + size_t(i) * 4;
            const uint32_t w =
                uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
            e[0] = NormalizedFloat(Packed10((w >> 20) & 0x3FF));
            e[4] = NormalizedFloat(Packed10((w >> 10) & 0x3FF));
            e[8] = NormalizedFloat(Packed10(w & 0x3FF));
            continue;
        }
        const uint8_t* p = data + size_t(i) * 8;
        e[0] = float(Value14(p)) / 16384.0f;
        e[4] = float(Value14(p + 4)) / 16384.0f;
        e[8] = float(Value14(p + 6)) / 16384.0f;
    }
}

void CCaliDataIO::DecodeChroma14Bit(const uint8_t* first, const uint8_t* second, int pixels,
                                    S9FloatCoef* dest) {
    for (int i = 0; i < pixels; ++i) {
        const uint8_t* a = first + size_t(i) * 8;
        const uint8_t* b = second + size_t(i) * 8;
        float* e = dest[i].coef;
        e[0] = float(Value14(a)) / 16384.0f;
        e[4] = float(Value14(a + 4)) / 16384.0f;
        e[8] = float(Value14(a + 6)) / 16384.0f;
        // Split differently from the others, with 8 high bits and then 6 low ones: 0x48 0x34 gives
        // 0x1200 + 0x34 = 0x1234.
        e[2] = float((unsigned(a[2]) << 6) | (a[3] & 0x3F)) / 16384.0f;
        // e[1] has no bytes of its own. Its 14 bits are the top two bits of seven bytes, a[0]
        // being the highest: 0xC0 there and zeros elsewhere give 3 << 12 = 12288, thus 0.75.
        const unsigned w1 = unsigned(a[0] >> 6) << 12 | unsigned(a[4] >> 6) << 10 |
                            unsigned(a[6] >> 6) << 8 | unsigned(b[0] >> 6) << 6 |
                            unsigned(b[2] >> 6) << 4 | unsigned(b[4] >> 6) << 2 |
                            unsigned(b[6] >> 6);
        e[1] = float(w1) / 16384.0f;
        e[3] = float(Value14(b)) / 16384.0f;
        e[5] = float(Value14(b + 2)) / 16384.0f;
        e[6] = float(Value14(b + 4)) / 16384.0f;
        e[7] = float(Value14(b + 6)) / 16384.0f;
    }
}

// Fetches length bytes in one request and copies exactly those to out. The reply buffer is rounded
// up to whole KiB, and out is not written on failure.
uint32_t CCaliDataIO::QuickRead(uint16_t card, uint8_t port, uint32_t senderID, uint8_t selector,
                                uint8_t mode, uint32_t address, int length, uint8_t* out,
                                bool checkLen) {
    if (!m_pDeviceSetIO || length <= 0) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildReadQuicklyPack(&len, &packet, card, selector, 1, 6, address,
                                       uint32_t(length), 0, false);
    if (rc) return rc;
    std::vector<uint8_t> reply(size_t(CeilKB(length)) * kKB, 0);
    unsigned replyLen = unsigned(reply.size());
    // The watcher is bound for this transfer alone and unbound before the result is looked at, so
    // a failure does not leave it attached.
    m_pDeviceSetIO->BindProgressWatcher(m_pProgressWatcher);
    rc = m_pDeviceSetIO->SendReceiveData(senderID, 0x8080, 0, port, mode, packet, len, 500,
                                         reply.data(), replyLen);
    m_pDeviceSetIO->BindProgressWatcher(nullptr);
    delete[] packet;
    if (rc) return rc;
    // Every reply is checked: a short one would read as zero gains.
    (void)checkLen;
    // The reply must fill the rounded buffer exactly: a length of 1500 needs 2048 bytes back.
    if (replyLen != reply.size()) return kShortReply;
    std::copy_n(reply.begin(), length, out);
    return 0;
}

namespace {

// Narrows the watcher's range to [begin, end] of itself while alive.
struct SSubRange {
    // Both ends are worked out from the saved range: 0.5 to 1.0 of a range from 20 to 60 becomes
    // 40 to 60. Without a watcher nothing is done.
    SSubRange(SProgressWatcherEx2* w, double from, double to) : w(w) {
        if (!w) return;
        b = w->rangeBegin;
        e = w->rangeEnd;
        w->rangeBegin = int32_t(b + (e - b) * from);
        w->rangeEnd = int32_t(b + (e - b) * to);
    }
    // Restores the range when the scope ends, also on an early return, so the next part starts
    // from the full range again.
    ~SSubRange() {
        if (!w) return;
        w->rangeBegin = b;
        w->rangeEnd = e;
    }
    SProgressWatcherEx2* w;
    int32_t b = 0, e = 100;
};

}  // namespace

// Reads brightness in chunks of 256 KiB, or in a single piece from 0x400000 on cards with the
// extended 8-bit form. A total of 600000 bytes gives chunks of 262144, 262144 and 75712.
uint32_t CCaliDataIO::ReadBrightnessCoefFromRcvQuick(uint16_t card, uint8_t port, uint32_t senderID,
                                                     int pixels, S9FloatCoef* dest) {
    if (pixels <= 0 || !dest) return kBadArgument;
    const int total = pixels * 4;
    const bool ext = IsSupport8BitCalibrationEx();
    if (!ext && total > 3 * kBrightChunk) return kBadArgument;
    const SRcvCardInfo* c =
        m_pReceiverInfo ? m_pReceiverInfo->GetRcvInfoByID(senderID, port, card) : nullptr;
    // Card type 45 has its own selector and its own first two addresses; a card that is not found
    // is treated like the other types.
    const bool type45 = c && int32_t(c->cardType) == 45;
    const uint8_t selector = type45 ? 8 : 6;
    const uint32_t address[3] = {type45 ? 0x030000u : 0x130000u, type45 ? 0x050000u : 0x190000u,
                                 0x310000u};
    const int chunk = ext ? total : kBrightChunk;
    const int n = (total + chunk - 1) / chunk;
    std::vector<uint8_t> data(size_t(total), 0);
    for (int k = 0; k < n; ++k) {
        if (IsNeedCancel()) return kCancelled;
        const int len = std::min(chunk, total - k * chunk);
        // Gives the chunk its share of the progress range, which shrinks back at the end of the
        // loop body.
        SSubRange range(m_pProgressWatcher, double(k) / n, double(k + 1) / n);
        const uint32_t rc =
            QuickRead(card, port, senderID, selector, 2, ext ? 0x400000u : address[k], len,
                      data.data() + size_t(k) * chunk, true);
        if (rc) return rc;
    }
    if (IsNeedCancel()) return kCancelled;
    DecodeBrightness8Bit(data.data(), pixels, dest);
    return 0;
}

// Reads both planes of a chunk before the next chunk, and decodes once all are in. The size check
// keeps k below 2, the number of addresses for a plane.
uint32_t CCaliDataIO::ReadChromaCoefFromRcvQuick(uint16_t card, uint8_t port, uint32_t senderID,
                                                 int pixels, S9FloatCoef* dest) {
    if (pixels <= 0 || !dest) return kBadArgument;
    const int total = pixels * 4;
    const bool ext = IsSupport8BitCalibrationEx();
    if (!ext && total > 2 * kBrightChunk) return kBadArgument;
    const SRcvCardInfo* c =
        m_pReceiverInfo ? m_pReceiverInfo->GetRcvInfoByID(senderID, port, card) : nullptr;
    const bool type45 = c && int32_t(c->cardType) == 45;
    const uint8_t selector = type45 ? 8 : 6;
    const uint32_t address[2][2] = {{type45 ? 0x030000u : 0x130000u, 0x310000u},
                                    {type45 ? 0x050000u : 0x190000u, 0x350000u}};
    const int chunk = ext ? total : kBrightChunk;
    const int n = (total + chunk - 1) / chunk;
    std::vector<uint8_t> plane[2] = {std::vector<uint8_t>(size_t(total), 0),
                                     std::vector<uint8_t>(size_t(total), 0)};
    for (int k = 0; k < n; ++k) {
        const int len = std::min(chunk, total - k * chunk);
        for (int p = 0; p < 2; ++p) {
            if (IsNeedCancel()) return kCancelled;
            // Half a chunk's share for each plane: with two chunks, the first plane of the second
            // covers 0.5 to 0.75.
            SSubRange range(m_pProgressWatcher, (k + p * 0.5) / n, (k + (p + 1) * 0.5) / n);
            const uint32_t addr = ext ? (p ? 0x6F0000u : 0x400000u) : address[p][k];
            const uint32_t rc = QuickRead(card, port, senderID, selector, 0, addr, len,
                                          plane[p].data() + size_t(k) * chunk, true);
            if (rc) return rc;
        }
    }
    DecodeChroma8Bit(plane[0].data(), plane[1].data(), pixels, dest);
    return 0;
}

// Flash counterpart of the quick chroma reader, with up to three chunks of 128 KiB a plane. Both
// planes of chunk k are read from their own start pages in turn and land at the same offset.
uint32_t CCaliDataIO::ReadChromaCoefFromRcv(uint16_t card, uint8_t port, uint32_t senderID,
                                            int pixels, S9FloatCoef* dest) {
    if (pixels <= 0 || !dest || !m_pDeviceSetIO) return kBadArgument;
    const int total = pixels * 4;
    if (total > 3 * kChromaChunk) return kBadArgument;
    std::vector<uint8_t> plane[2] = {std::vector<uint8_t>(size_t(total), 0),
                                     std::vector<uint8_t>(size_t(total), 0)};
    for (int k = 0, offset = 0; offset < total; ++k, offset += kChromaChunk) {
        const int chunk = std::min(kChromaChunk, total - offset);
        for (int p = 0; p < 2; ++p) {
            for (int j = 0; j < CeilKB(chunk); ++j) {
                if (IsNeedCancel()) return kCancelled;
                m_sleep(20);
                const unsigned page = kChromaStartPage[p][k] + 4u * unsigned(j);
                const unsigned n = unsigned(std::min(kKB, chunk - j * kKB));
                const uint32_t rc =
                    FlashRead1K(card, port, senderID, page, n, plane[p].data() + offset + j * kKB);
                if (rc) return rc;
                // 40 units a KiB of both planes: 20 a request.
                m_progressDone += 20;
                NotifyProgress(false);
            }
        }
    }
    if (IsNeedCancel()) return kCancelled;
    // Written only once every chunk is in: a failed read leaves the array alone.
    DecodeChroma8Bit(plane[0].data(), plane[1].data(), pixels, dest);
    return 0;
}

// The 14-bit estimate counts 8 bytes a pixel, also for packed data, and splits them at the first
// length that GetSupportCalibrationLen reports.
uint32_t CCaliDataIO::CalTimeForReadToRcv14Bit(bool chroma, int pixels) {
    int l1 = 0, l2 = 0;
    GetSupportCalibrationLen(l1, l2);
    const int b = pixels * 8;
    if (chroma)
        m_progressTotal = 40.0f * float(CeilKB(std::min(b, l1)) + CeilKB(std::max(b - l1, 0)));
    else
        m_progressTotal =
            20.0f * float(CeilKB(std::min(b, l1)) + CeilKB(std::min(std::max(b - l1, 0), l1)));
    m_progressDone = 0;
    return 0;
}

// Reads the whole brightness plane in one request. bank and subBank pick the address of unpacked
// data; packed data have one fixed place and ignore them.
uint32_t CCaliDataIO::ReadBrightnessCoefFromRcvQuick14Bit(uint16_t card, uint8_t port,
                                                          uint32_t senderID, int pixels,
                                                          S9FloatCoef* dest, bool packed,
                                                          uint8_t bank, bool subBank) {
    if (pixels <= 0 || !dest) return kBadArgument;
    int l1 = 0, l2 = 0;
    GetSupportCalibrationLen(l1, l2);
    const int total = pixels * (packed ? 4 : 8);
    // The card holds no more than its first area: a larger card was never
    // written whole, and is refused with the code the saves give for it.
    if (total > l1) return kTooLarge;
    if (IsNeedCancel()) return kCancelled;
    NotifyProgress(false);
    // Each bank is 1 MiB further and the sub-bank 64 KiB: bank 1 with subBank gives 0x510000. The
    // mask keeps the address within 24 bits.
    const uint32_t address =
        packed ? 0xB50000u
               : (0x400000u + uint32_t(bank) * 0x100000u + (subBank ? 0x10000u : 0u)) & 0xF10000u;
    std::vector<uint8_t> data(size_t(total), 0);
    const uint32_t rc = QuickRead(card, port, senderID, 8, 2, address, total, data.data(), true);
    if (rc) return rc;
    m_progressDone += 20.0f * float(CeilKB(total));
    if (IsNeedCancel()) return kCancelled;
    DecodeBrightness14Bit(data.data(), pixels, packed, dest);
    return 0;
}

// Reads the two chroma planes in two requests, each under its own half of the watcher's range. The
// size is held against the second length from GetSupportCalibrationLen, where brightness uses the
// first.
uint32_t CCaliDataIO::ReadChromaCoefFromRcvQuick14Bit(uint16_t card, uint8_t port,
                                                      uint32_t senderID, int pixels,
                                                      S9FloatCoef* dest, uint8_t bank,
                                                      bool subBank) {
    if (pixels <= 0 || !dest) return kBadArgument;
    int l1 = 0, l2 = 0;
    GetSupportCalibrationLen(l1, l2);
    const int total = pixels * 8;
    if (total > l2) return kTooLarge;
    if (IsNeedCancel()) return kCancelled;
    m_progressDone = m_progressTotal * 0.2f;
    NotifyProgress(false);
    std::vector<uint8_t> first(size_t(total), 0), second(size_t(total), 0);
    const uint32_t a1 =
        (0x400000u + uint32_t(bank) * 0x100000u + (subBank ? 0x10000u : 0u)) & 0xF10000u;
    // The second plane starts at 0x6F0000 and moves with the bank as the first does: bank 1 with
    // subBank gives 0x6F + 0x10 + 1 = 0x80, thus 0x800000.
    const uint32_t a2 = ((0x6Fu + 16u * bank + (subBank ? 1u : 0u)) & 0xFFu) * 0x10000u;
    uint32_t rc;
    {
        // The block ends the narrowed range before the next one is set up; otherwise the second
        // half would be taken from within the first.
        SSubRange range(m_pProgressWatcher, 0.0, 0.5);
        rc = QuickRead(card, port, senderID, 8, 0, a1, total, first.data(), true);
    }
    if (rc) return rc;
    m_progressDone = m_progressTotal * 0.5f;
    NotifyProgress(false);
    if (IsNeedCancel()) return kCancelled;
    m_progressDone = m_progressTotal * 0.7f;
    NotifyProgress(false);
    {
        SSubRange range(m_pProgressWatcher, 0.5, 1.0);
        rc = QuickRead(card, port, senderID, 8, 0, a2, total, second.data(), true);
    }
    if (rc) return rc;
    m_progressDone = m_progressTotal * 0.9f;
    NotifyProgress(false);
    DecodeChroma14Bit(first.data(), second.data(), pixels, dest);
    return 0;
}

// Reads bytes from flash into out, KiB by KiB, pausing 20 before each request. out fills as it
// goes, so the callers hand in buffers of their own and decode only after a 0.
uint32_t CCaliDataIO::ReadFlashPlane(uint16_t card, uint8_t port, uint32_t senderID,
                                     unsigned startPage, int bytes, uint8_t* out, bool local) {
    for (int j = 0; j * kKB < bytes; ++j) {
        local ? m_wait(20) : m_sleep(20);
        const unsigned n = unsigned(std::min(kKB, bytes - j * kKB));
        const uint32_t rc =
            FlashRead1K(card, port, senderID, startPage + 4u * unsigned(j), n, out + j * kKB);
        if (rc) return rc;
        if (IsNeedCancel()) return kCancelled;
        m_progressDone += 20;
        NotifyProgress(false);
    }
    return 0;
}

// Flash counterpart of the quick 14-bit brightness reader. Pages 0xB500 and 0x4000 are its
// addresses 0xB50000 and 0x400000 for bank 0. The limit of 1 MiB allows 131072 pixels, or 262144
// packed.
uint32_t CCaliDataIO::ReadBrightnessCoefFromRcv14Bit(uint16_t card, uint8_t port, uint32_t senderID,
                                                     int pixels, S9FloatCoef* dest, bool packed) {
    if (pixels <= 0 || !dest) return kBadArgument;
    const int total = pixels * (packed ? 4 : 8);
    // More than the area holds was never written whole.
    if (total > 0x100000) return kTooLarge;
    std::vector<uint8_t> data(size_t(total), 0);
    const uint32_t rc =
        ReadFlashPlane(card, port, senderID, packed ? 0xB500u : 0x4000u, total, data.data());
    if (rc) return rc;
    DecodeBrightness14Bit(data.data(), pixels, packed, dest);
    return 0;
}

uint32_t CCaliDataIO::ReadChromaCoefFromRcv14Bit(uint16_t card, uint8_t port, uint32_t senderID,
                                                 int pixels, S9FloatCoef* dest) {
    if (pixels <= 0 || !dest) return kBadArgument;
    const int total = pixels * 8;
    // 768 KiB a plane, thus 98304 pixels of 8 bytes.
    if (total > 0xC0000) return kTooLarge;
    std::vector<uint8_t> first(size_t(total), 0), second(size_t(total), 0);
    // The chroma planes pause locally between their requests.
    uint32_t rc = ReadFlashPlane(card, port, senderID, 0x4000u, total, first.data(), true);
    // The second plane is asked for only after the first came in whole, and its code then stands
    // for both.
    if (!rc) rc = ReadFlashPlane(card, port, senderID, 0x6F00u, total, second.data(), true);
    if (rc) return rc;
    DecodeChroma14Bit(first.data(), second.data(), pixels, dest);
    return 0;
}
