// Reading module coefficients back: one module, or every module of a card
// assembled into one array the size of the card. Every line of a module
// image is checked against its CRC-32 before it is decoded.
#include <algorithm>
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
constexpr uint32_t kBadReply = 0xE0830035;
constexpr uint32_t kBadCrc = 0xE0830037;
constexpr uint32_t kNoCard = 0xE0830041;
constexpr uint32_t kNoModuleRecord = 0xE0830042;
constexpr uint32_t kNoModule = 0xE0831224;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr uint32_t kLineFailed = 0x80000008;
// 128 KiB, which is 128 flash requests of 1 KiB. ReadOneModuleNormal holds its images to this
// size, 16-bit FCCL data aside, and CalTimeForReadMoudleInfo caps its estimate for a module with
// it.
constexpr int kRegionLimit = 0x20000;
constexpr int kKB = 1024;
constexpr unsigned kReplyBuffer = 4096;
constexpr unsigned kReplyData = 15;

// Rounds up to whole KiB, the unit of a flash request: 1024 gives 1, 1025 gives 2 and 0 gives 0.
int CeilKB(int n) {
    return (n + kKB - 1) / kKB;
}

// The rectangle counts from the card's own top left corner and is half open, so right may equal
// the card's width. On a card 128 wide a module from 64 to 128 passes and one from 64 to 129 does
// not. ReadCardModules relies on this test to keep its row copies inside the card's array, and the
// progress estimate skips the same modules by it.
bool ValidModule(const CCaliDataIO::SModuleEntry& m, const SRect& card) {
    const int64_t cw = card.right - card.left, ch = card.bottom - card.top;
    return m.present && m.rect.left >= 0 && m.rect.top >= 0 && m.rect.right > m.rect.left &&
           m.rect.bottom > m.rect.top && m.rect.right <= cw && m.rect.bottom <= ch;
}

}  // namespace

// Takes the first record found for the card under the current m_senderID, so the sender has to be
// chosen before the call. When nothing is found, out is left as it was.
bool CCaliDataIO::ModuleRecordOf(int port, int card, SModuleCard& out) {
    std::vector<SModuleCard> found;
    m_moduleRecords(m_senderID, port, card, found);
    if (found.empty()) return false;
    out = found[0];
    return true;
}

// Two present modules with the same first number make a cascade: entries (3, 0) and (3, 1) bring
// count[3] to 2. A failed call does not set cascade, so the return code has to be looked at first.
uint32_t CCaliDataIO::IsModuleCascade(int port, int card, bool& cascade) {
    if (port > 254 || port >= m_portCount || card == 0xFFFF) return kBadArgument;
    SModuleCard c;
    if (!ModuleRecordOf(port, card, c) || c.modules.empty()) return kNoModuleRecord;
    int count[32] = {};
    cascade = false;
    // The bound on first is tested before the increment because count has 32 places; a module
    // beyond it takes no part in the answer.
    for (const SModuleEntry& m : c.modules)
        if (m.present && m.first < 32 && ++count[m.first] >= 2) cascade = true;
    return 0;
}

// Reads one module image with the quick command, in up to three tries, and returns 0 only for a
// reply that is long enough and has no bad line. On success image holds the length rounded up to
// whole KiB, so its size is not the image length. When the tries run out, the code of the last one
// is returned.
uint32_t CCaliDataIO::QuickReadModuleRegion(int port, int card, uint16_t module, uint32_t address,
                                            int width, int height, bool wide,
                                            std::vector<uint8_t>& image, bool marked,
                                            bool firstFailureEnds) {
    const int length = int(ModuleImageLength(width, height, wide));
    if (length <= 0 || !m_pDeviceSetIO) return kBadArgument;
    // The reply buffer is in whole KiB: a length of 1500 gets 2048 bytes. The line check below
    // still uses the exact length.
    image.assign(size_t(CeilKB(length)) * kKB, 0);
    uint32_t rc = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        rc = BuildReadQuicklyPack(&len, &packet, uint16_t(card), 6, 4, 7, address, uint32_t(length),
                                  module, marked);
        // A packet that cannot be built ends the call at once; the further tries are for the
        // transfer and for the contents of the reply.
        if (rc) return rc;
        // Cleared before each try, so that bytes left by an earlier reply cannot fill up a later
        // one that came back short.
        std::fill(image.begin(), image.end(), 0);
        unsigned replyLen = unsigned(image.size());
        rc = m_pDeviceSetIO->SendReceiveData(m_senderID, 0x8080, 0, uint8_t(port), 0, packet, len,
                                             500, image.data(), replyLen);
        delete[] packet;
        // With firstFailureEnds, a transfer that fails on the very first try is final. A first
        // reply that arrives with a bad line still gets its two further tries.
        if (rc && attempt == 0 && firstFailureEnds) return rc;
        if (rc) continue;
        if (IsNeedCancel()) return kCancelled;
        // replyLen went in as the size of the buffer and is read here as the size received. It is
        // tested first, so the line check runs on received bytes and not on the zero fill.
        if (replyLen >= unsigned(length) &&
            FirstBadModuleLine(image.data(), size_t(length), width, height, wide) < 0)
            return 0;
        rc = kBadCrc;
    }
    return rc;
}

// Shared body of the quick readers for one module: it picks the flash sectors, reads one region
// for brightness or two for chroma, and decodes at the end. A failed or cancelled transfer
// therefore leaves dest untouched.
uint32_t CCaliDataIO::ReadOneModuleQuick(int port, int card, uint16_t module, int width, int height,
                                         S9FloatCoef* dest, bool chroma, bool fourteen, bool packed,
                                         uint8_t slot) {
    if (width < 1 || height < 1 || !dest) return kBadArgument;
    if (!chroma && IsNeedCancel()) return kCancelled;
    // Unpacked 14-bit pixels take 8 bytes, 8-bit and packed ones 4, so packed turns the wide
    // layout off.
    const bool wide = fourteen && !packed;
    // A double-calibration card keeps its second calibration from sector
    // 21, and a chroma module's second region right behind its first.
    const bool twice = fourteen && IsSupportDoubleCalibration();
    // slot counts only for 14-bit data on a card with double calibration; otherwise the first
    // sector is used whatever slot says.
    const int base14 = twice && slot ? kModule14BitSecondSector : kModule14BitFirstSector;
    const int64_t pixels = int64_t(width) * height;
    // Distance, in sectors of 64 KiB, from the first region to the second on a double-calibration
    // card. At 128 x 128 the sum is 16 * 16384 + 512 = 262656, within 0x60000 (393216), so 3
    // sectors; at 256 x 128 it is 524800, so 6.
    const int behind = 16 * pixels + 4 * int64_t(height) <= 0x60000 ? 3 : 6;
    // Sector numbers become byte addresses by a factor of 64 KiB: sector 21 lies at 0x150000.
    const uint32_t first = fourteen
                               ? uint32_t(packed ? kModule14BitPackedSector : base14) * 0x10000u
                               : uint32_t(kModule8BitFirstSector) * 0x10000u;
    const uint32_t second = uint32_t(!fourteen ? kModule8BitSecondSector
                                     : twice   ? base14 + behind
                                               : kModule14BitSecondSector) *
                            0x10000u;
    // For brightness b stays empty and reaches the decoder with size 0.
    std::vector<uint8_t> a, b;
    uint32_t rc = QuickReadModuleRegion(port, card, module, first, width, height, wide, a);
    if (rc) return rc;
    if (chroma) {
        rc = QuickReadModuleRegion(port, card, module, second, width, height, wide, b);
        if (rc) return rc;
    }
    return DecodeModuleImage(chroma, fourteen, packed, a.data(), a.size(), b.data(), b.size(),
                             width, height, dest)
               ? 0
               : kBadArgument;
}

// The unnamed bool of these quick readers has no effect. They differ just in the chroma, fourteen,
// packed and slot values they hand to ReadOneModuleQuick.
uint32_t CCaliDataIO::ReadChromaCoefFromOneMoudleQuick(int port, int card, unsigned short module,
                                                       int width, int height, S9FloatCoef* dest,
                                                       bool) {
    return ReadOneModuleQuick(port, card, module, width, height, dest, true, false, false);
}

uint32_t CCaliDataIO::ReadBrightnessCoefFromOneMoudleQuick(int port, int card,
                                                           unsigned short module, int width,
                                                           int height, S9FloatCoef* dest, bool) {
    return ReadOneModuleQuick(port, card, module, width, height, dest, false, false, false);
}

uint32_t CCaliDataIO::ReadChromaCoefFromOneMoudleQuick14Bit(int port, int card,
                                                            unsigned short module, int width,
                                                            int height, S9FloatCoef* dest, bool,
                                                            uint8_t slot) {
    return ReadOneModuleQuick(port, card, module, width, height, dest, true, true, false, slot);
}

// Alone among these readers it can ask for the packed form; the chroma readers pass false for it.
uint32_t CCaliDataIO::ReadBrightnessCoefFromOneMoudleQuick14Bit(int port, int card,
                                                                unsigned short module, int width,
                                                                int height, S9FloatCoef* dest, bool,
                                                                bool packed, uint8_t slot) {
    return ReadOneModuleQuick(port, card, module, width, height, dest, false, true, packed, slot);
}

// Reads 1 KiB of module flash from a 256-byte page onwards and copies want bytes of it to out. The
// caller moves the page on by 4 for each KiB and makes the pauses between requests itself.
uint32_t CCaliDataIO::ReadModuleFlash(int port, int card, uint8_t first, uint8_t second,
                                      unsigned page, uint8_t* out, unsigned want) {
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    // The page travels as two bytes: 0xB504 goes out as 0xB5 and 0x04, so it has to fit in 16
    // bits.
    uint32_t rc =
        BuildModuleFlashOperation(&len, &packet, uint16_t(card), first, second, 0x44,
                                  uint8_t(page >> 8), uint8_t(page & 0xFF), 1, nullptr, 0);
    if (rc) return rc;
    std::vector<uint8_t> reply(kReplyBuffer, 0);
    unsigned replyLen = kReplyBuffer;
    rc = m_pDeviceSetIO->SendReceiveData(m_senderID, 0xFF09, 0, uint8_t(port), 0, packet, len, 500,
                                         reply.data(), replyLen);
    delete[] packet;
    if (rc) return rc;
    if (IsNeedCancel()) return kCancelled;
    // A reply with 9 in byte 12 and 0 in byte 14 is turned down before its data are taken. The
    // length test ensures that both bytes were received. The line repair in ReadOneModuleNormal
    // gives up on this code instead of trying again.
    if (replyLen > 14 && reply[12] == 9 && reply[14] == 0) return kBadReply;
    return TakeReplyData(reply.data(), replyLen, want, out);
}

// Reads a module from flash in requests of 1 KiB, checks the lines, reads bad ones again and
// decodes last, so dest is untouched if a read fails. book tells whether this call sets up the
// progress itself; ReadCardModules passes false because the total for the whole card is already
// set. An fcclForm of 0 or more selects FCCL data and their layout.
uint32_t CCaliDataIO::ReadOneModuleNormal(int port, int card, uint16_t module, int width,
                                          int height, S9FloatCoef* dest, bool chroma, bool fourteen,
                                          bool book, int fcclForm) {
    if (width < 1 || height < 1 || !dest) return kBadArgument;
    // The module address carries the entry's first number in the high byte and its second in the
    // low byte, as the callers compose it.
    const uint8_t a1 = uint8_t(module >> 8), a2 = uint8_t(module);
    const bool fccl = fcclForm >= 0;
    int full = int(ModuleImageLength(width, height, fourteen));
    // The readers hold at most one region of 128 KiB: a larger image is no
    // image these modules keep. FCCL data are read up to that size (2 MiB
    // in 16-bit words) and the pixels within it taken.
    if (fccl)
        full = std::min(full, fourteen ? 0x200000 : kRegionLimit);
    else if (full > kRegionLimit)
        return kBadArgument;
    const int chunks = CeilKB(full);
    if (book) {
        // Each request counts 20 units. An image of 16640 bytes needs 17 requests, thus 340 units,
        // or 680 with the second chroma plane.
        m_progressTotal = float(chunks * 20 * (chroma ? 2 : 1));
        m_progressDone = 0;
    }
    // Start pages of 256 bytes, hence 256 pages to a sector. The FCCL pages 0xB500 and 0x2200 are
    // the byte addresses 0xB50000 and 0x220000 of the quick FCCL reader.
    const unsigned starts[2] = {
        fccl ? (fourteen ? 0xB500u : 0x2200u)
             : unsigned(fourteen ? kModule14BitFirstSector : kModule8BitFirstSector) * 256u,
        unsigned(fourteen ? kModule14BitSecondSector : kModule8BitSecondSector) * 256u};
    auto pause = [this, fourteen](unsigned ms) { fourteen ? m_wait(ms) : m_sleep(ms); };
    std::vector<uint8_t> plane[2];
    const int planes = chroma ? 2 : 1;
    for (int p = 0; p < planes; ++p) {
        plane[p].assign(size_t(chunks) * kKB, 0);
        for (int k = 0; k < chunks; ++k) {
            pause(20);
            // The last request takes just what is left: with 16640 bytes, request 16 wants 16640 -
            // 16384 = 256.
            const unsigned want = unsigned(std::min(kKB, full - k * kKB));
            const uint32_t rc = ReadModuleFlash(port, card, a1, a2, starts[p] + 4u * unsigned(k),
                                                plane[p].data() + size_t(k) * kKB, want);
            // A request that fails in this first pass ends the read. Repeated tries are kept for
            // lines whose CRC does not match.
            if (rc) return rc;
            m_progressDone += 20;
            NotifyProgress(false);
        }
    }
    // Lines checked one by one; once one failed, every later line is read again.
    const size_t line = size_t(width) * (fourteen ? 8 : 4) + 4;
    bool failed = false;
    std::vector<uint8_t> piece;
    // Only lines that lie wholly within the bytes read are checked. FCCL data cut at 131072 bytes
    // with lines of 1028 bytes have 127 whole lines; the 128th would end at 131584.
    for (int y = 0; y < height && size_t(y + 1) * line <= size_t(full); ++y)
        for (int p = 0; p < planes; ++p) {
            const size_t at = size_t(y) * line;
            const bool good =
                FirstBadModuleLine(plane[p].data() + at, line, width, 1, fourteen) < 0;
            if (good && !failed) continue;
            failed = true;
            const size_t from = at / kKB * kKB;
            const size_t to = (at + line + kKB - 1) / kKB * kKB;
            bool ok = false;
            // Up to five tries for a line. The window is fetched anew each time, and a failed
            // request ends the inner loop early but leaves the remaining tries.
            for (int attempt = 0; attempt < 5 && !ok; ++attempt) {
                if (attempt && IsNeedCancel()) return kCancelled;
                piece.assign(to - from, 0);
                uint32_t rc = 0;
                for (size_t off = from; off < to && !rc; off += kKB) {
                    pause(20);
                    rc = ReadModuleFlash(port, card, a1, a2, starts[p] + unsigned(off / 256),
                                         piece.data() + (off - from),
                                         unsigned(std::min<size_t>(kKB, size_t(full) - off)));
                }
                // A refused reply or a cancel is final; other failures fall through to the next
                // try.
                if (rc == kBadReply || rc == kCancelled) return rc;
                ok = !rc &&
                     FirstBadModuleLine(piece.data() + (at - from), line, width, 1, fourteen) < 0;
            }
            if (!ok) return kLineFailed;
            // Only the line just checked is copied out of the window. Its neighbours there have
            // not been checked in this fetch.
            std::copy_n(piece.begin() + long(at - from), line, plane[p].begin() + long(at));
        }
    // length is passed because FCCL data may have been cut; rows beyond it keep what dest held
    // before.
    if (fccl) {
        DecodeFcclModuleImage(plane[0].data(), width, height, fcclForm, dest, size_t(full));
        return 0;
    }
    return DecodeModuleImage(chroma, fourteen, false, plane[0].data(), plane[0].size(),
                             plane[1].data(), plane[1].size(), width, height, dest)
               ? 0
               : kBadArgument;
}

// One module read by itself owns the progress, hence true for book here and in the brightness
// reader.
uint32_t CCaliDataIO::ReadChromaCoefFromOneMoudle(int port, int card, unsigned short module,
                                                  int width, int height, S9FloatCoef* dest) {
    return ReadOneModuleNormal(port, card, module, width, height, dest, true, false, true);
}

uint32_t CCaliDataIO::ReadBrightnessCoefFromOneMoudle(int port, int card, unsigned short module,
                                                      int width, int height, S9FloatCoef* dest) {
    return ReadOneModuleNormal(port, card, module, width, height, dest, false, false, true);
}

// Unpacks the image row by row into dest, which needs width * height entries. Form 2 has 8-byte
// pixels; the other forms have 4-byte pixels of which the first 3 bytes go to DecodeFccl.
void CCaliDataIO::DecodeFcclModuleImage(const uint8_t* image, int width, int height, int form,
                                        S9FloatCoef* dest, size_t length) {
    // Rows of 4-byte pixels (6 bits or chip bytes, then the marker) or
    // 8-byte pixels (16-bit words), each row closed by its CRC.
    const size_t bpp = form == 2 ? 8 : 4;
    const size_t row = size_t(width) * bpp + 4;
    std::vector<uint8_t> packed(size_t(width) * (form == 2 ? 8 : 3));
    for (int y = 0; y < height; ++y) {
        const size_t at = size_t(y) * row;
        if (at >= length) break;
        // Pixels of a row that was cut off. At width 256 and a length of 131072, row 127 starts at
        // 130556, and the 516 bytes left hold 129 pixels.
        const int n = int(std::min<size_t>(size_t(width), (length - at) / bpp));
        const uint8_t* r = image + at;
        if (form == 2) {
            std::copy_n(r, size_t(n) * 8, packed.begin());
        } else {
            // Closes the gap of the marker byte: pixel x moves from offset 4x to offset 3x.
            for (int x = 0; x < n; ++x) std::copy_n(r + size_t(x) * 4, 3, packed.begin() + x * 3);
        }
        DecodeFccl(packed.data(), n, form, dest + size_t(y) * size_t(width));
    }
}

uint32_t CCaliDataIO::ReadFCCLCoefFromOneMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                                uint16_t module, S9FloatCoef* out, bool chip) {
    BeginWatch(watcher, port, card);
    return DoReadFCCLCoefFromOneMoudle(port, card, module, out, chip);
}

// Finds the module's size in the card's record, then picks the quick or the flash reader.
// SelectPortCard and TakeOneCard have to come first, since the record lookup needs the sender and
// the choice of reader needs m_rcvInfos[0].
uint32_t CCaliDataIO::DoReadFCCLCoefFromOneMoudle(int port, int card, uint16_t module,
                                                  S9FloatCoef* out, bool chip) {
    if (card == 0xFFFF) return kAllRequest;
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    if (!TakeOneCard(port, card)) return kNoCard;
    SModuleCard rec;
    if (!ModuleRecordOf(port, card, rec) || rec.modules.empty()) return kNoModuleRecord;
    const auto it = std::find_if(rec.modules.begin(), rec.modules.end(), [module](const auto& m) {
        return uint16_t(m.first << 8 | m.second) == module;
    });
    if (it == rec.modules.end()) return kNoModuleRecord;
    const int w = int(it->rect.right - it->rect.left), h = int(it->rect.bottom - it->rect.top);
    // The card's 0x04 bit is needed in any case; the sender's support is asked for only when
    // m_bCheckSenderQuick is set.
    const bool quick = (!m_bCheckSenderQuick || GetSenderQuickSupportFlag()) &&
                       (m_rcvInfos[0]->caliCapA & 0x04) != 0;
    if (!quick) return ReadFCCLFromOneMoudle(port, card, module, w, h, out, chip);
    // Only its failure counts here; the quick read asks for one module either way.
    bool cascade = false;
    if (const uint32_t rc = IsModuleCascade(port, card, cascade)) return rc;
    return ReadFCCLFromOneMoudleQuick(port, card, module, w, h, out, false, chip);
}

// Chip data use the 4-byte layout even on a card with 16-bit FCCL data, so chip outranks sixteen
// in the address, the width and the form: 1 for chip, 2 for 16 bits, 0 for the rest.
uint32_t CCaliDataIO::ReadFCCLFromOneMoudleQuick(int port, int card, uint16_t module, int width,
                                                 int height, S9FloatCoef* out, bool, bool chip) {
    if (width < 1 || height < 1 || !out) return kBadArgument;
    if (IsNeedCancel()) return kCancelled;
    const bool sixteen = IsSupport16BitFCCLData() && !chip;
    std::vector<uint8_t> image;
    const uint32_t rc = QuickReadModuleRegion(port, card, module, sixteen ? 0xB50000u : 0x220000u,
                                              width, height, sixteen, image, chip, true);
    if (rc) return rc;
    DecodeFcclModuleImage(image.data(), width, height, chip ? 1 : sixteen ? 2 : 0, out);
    return 0;
}

uint32_t CCaliDataIO::ReadFCCLFromOneMoudle(int port, int card, uint16_t module, int width,
                                            int height, S9FloatCoef* out, bool chip) {
    if (width < 1 || height < 1 || !out) return kBadArgument;
    if (IsNeedCancel()) return kCancelled;
    const bool sixteen = IsSupport16BitFCCLData() && !chip;
    return ReadOneModuleNormal(port, card, module, width, height, out, false, sixteen, true,
                               chip      ? 1
                               : sixteen ? 2
                                         : 0);
}

uint32_t CCaliDataIO::ReadCoefFromOneMoudle(SProgressWatcherEx2* watcher, bool chroma, int port,
                                            int card, uint16_t module, S9FloatCoef* dest,
                                            bool packed) {
    BeginWatch(watcher, port, card);
    return DoReadCoefFromOneMoudle(chroma, port, card, module, dest, packed);
}

// Same steps as for FCCL data: select the card, find the module by its address, then choose a
// reader by the abilities of card and sender. Both numbers of the entry form the address, so first
// 3 and second 1 match module 0x0301.
uint32_t CCaliDataIO::DoReadCoefFromOneMoudle(bool chroma, int port, int card, uint16_t module,
                                              S9FloatCoef* dest, bool packed) {
    if (card == 0xFFFF) return kAllRequest;
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    if (!TakeOneCard(port, card)) return kNoCard;
    const SRcvCardInfo* c = m_rcvInfos[0];
    const bool quick =
        (!m_bCheckSenderQuick || GetSenderQuickSupportFlag()) && (c->caliCapA & 0x04) != 0;
    SModuleCard rec;
    if (!ModuleRecordOf(port, card, rec) || rec.modules.empty()) return kNoModuleRecord;
    const auto it = std::find_if(rec.modules.begin(), rec.modules.end(), [module](const auto& m) {
        return uint16_t(m.first << 8 | m.second) == module;
    });
    if (it == rec.modules.end()) return kNoModuleRecord;
    const int w = int(it->rect.right - it->rect.left), h = int(it->rect.bottom - it->rect.top);
    const bool fourteen = int32_t(c->cardType) > 27 && (c->caliCapA & 0x40);
    if (quick || fourteen) {
        // The cascade answer itself is not used here; a failed lookup ends the read.
        if (quick) {
            bool cascade = false;
            const uint32_t rc = IsModuleCascade(port, card, cascade);
            if (rc) return rc;
        }
        // 14-bit module data are always read by the quick readers, the
        // packed form only where the card reads quickly.
        if (fourteen)
            return chroma ? ReadChromaCoefFromOneMoudleQuick14Bit(port, card, module, w, h, dest,
                                                                  false, 0)
                          : ReadBrightnessCoefFromOneMoudleQuick14Bit(
                                port, card, module, w, h, dest, false, quick && packed, 0);
        return chroma ? ReadChromaCoefFromOneMoudleQuick(port, card, module, w, h, dest, false)
                      : ReadBrightnessCoefFromOneMoudleQuick(port, card, module, w, h, dest, false);
    }
    return chroma ? ReadChromaCoefFromOneMoudle(port, card, module, w, h, dest)
                  : ReadBrightnessCoefFromOneMoudle(port, card, module, w, h, dest);
}

// Wraps the actual read so that m_moduleInfos is emptied whichever way it returns.
uint32_t CCaliDataIO::ReadCoefFromMoudle(SProgressWatcherEx2* watcher, bool chroma, int port,
                                         int card, S9FloatCoef* dest, bool packed, uint8_t bank) {
    BeginWatch(watcher, port, card);
    const uint32_t rc = DoReadCoefFromMoudle(chroma, port, card, dest, packed, bank);
    m_moduleInfos.clear();
    return rc;
}

// Reads the modules of one card into an array of the card's size. bank reaches only the quick
// 14-bit readers, and packed only the quick 14-bit brightness reader; the flash readers take
// neither.
uint32_t CCaliDataIO::DoReadCoefFromMoudle(bool chroma, int port, int card, S9FloatCoef* dest,
                                           bool packed, uint8_t bank) {
    if (card == 0xFFFF) return kAllRequest;
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    if (!dest) return kBadArgument;
    std::vector<SModuleCard> found;
    m_moduleRecords(m_senderID, port, card, found);
    // Stricter than ModuleRecordOf, which takes the first of several: here two records for one
    // card are refused as well.
    if (found.size() != 1) return kNoModuleRecord;
    m_rcvInfos.clear();
    if (m_pReceiverInfo) m_pReceiverInfo->GetRcvInfosByID(m_senderID, port, card, m_rcvInfos);
    if (m_rcvInfos.empty()) return kNoCard;
    const bool fourteen = IsSupport14BitCorrect();
    const bool quick =
        (!m_bCheckSenderQuick || GetSenderQuickSupportFlag()) && GetRcvSDRAMSupportFlag();
    if (const uint32_t rc = CalTimeForReadMoudleInfo(chroma)) return rc;
    if (quick) {
        if (fourteen)
            return chroma ? ReadChromaCoefFromMoudleQuick14Bit(port, card, dest, bank)
                          : ReadBrightnessCoefFromMoudleQuick14Bit(port, card, dest, packed, bank);
        return chroma ? ReadChromaCoefFromMoudleQuick(port, card, dest)
                      : ReadBrightnessCoefFromMoudleQuick(port, card, dest);
    }
    if (fourteen)
        return chroma ? ReadChromaCoefFromMoudle14Bit(port, card, dest)
                      : ReadBrightnessCoefFromMoudle14Bit(port, card, dest);
    return chroma ? ReadChromaCoefFromMoudle(port, card, dest)
                  : ReadBrightnessCoefFromMoudle(port, card, dest);
}

// Sets the progress total for the flash reading of a card, using m_portIndex and m_rcvIndex, so
// the card has to be selected before. A module of 128 x 128 counts 4 * 128 * 129 = 66048 bytes, 65
// requests and 1300 units, doubled for chroma.
uint32_t CCaliDataIO::CalTimeForReadMoudleInfo(bool chroma) {
    m_progressTotal = 0;
    m_progressDone = 0;
    SModuleCard rec;
    if (!ModuleRecordOf(m_portIndex, m_rcvIndex, rec)) return kNoModuleRecord;
    // The 8-bit line length counts for 14-bit data too.
    int requests = 0;
    for (const SModuleEntry& m : rec.modules)
        if (ValidModule(m, rec.rect)) {
            const int64_t w = m.rect.right - m.rect.left, h = m.rect.bottom - m.rect.top;
            requests += CeilKB(int(std::min<int64_t>(4 * h * (w + 1), kRegionLimit)));
        }
    // A valid module has at least one pixel and so at least one request; zero means that no module
    // passed ValidModule.
    if (!requests) return kNoModule;
    m_progressTotal = float(20 * requests * (chroma ? 2 : 1));
    return 0;
}

// This and the seven readers below only fix the flags for ReadCardModules, in the order chroma,
// fourteen, quick, packed, bank.
uint32_t CCaliDataIO::ReadBrightnessCoefFromMoudleQuick(int port, int card, S9FloatCoef* dest) {
    return ReadCardModules(port, card, dest, false, false, true, false, 0);
}

uint32_t CCaliDataIO::ReadChromaCoefFromMoudleQuick(int port, int card, S9FloatCoef* dest) {
    return ReadCardModules(port, card, dest, true, false, true, false, 0);
}

uint32_t CCaliDataIO::ReadBrightnessCoefFromMoudleQuick14Bit(int port, int card, S9FloatCoef* dest,
                                                             bool packed, uint8_t bank) {
    return ReadCardModules(port, card, dest, false, true, true, packed, bank);
}

uint32_t CCaliDataIO::ReadChromaCoefFromMoudleQuick14Bit(int port, int card, S9FloatCoef* dest,
                                                         uint8_t bank) {
    return ReadCardModules(port, card, dest, true, true, true, false, bank);
}

uint32_t CCaliDataIO::ReadBrightnessCoefFromMoudle(int port, int card, S9FloatCoef* dest) {
    return ReadCardModules(port, card, dest, false, false, false, false, 0);
}

uint32_t CCaliDataIO::ReadChromaCoefFromMoudle(int port, int card, S9FloatCoef* dest) {
    return ReadCardModules(port, card, dest, true, false, false, false, 0);
}

uint32_t CCaliDataIO::ReadBrightnessCoefFromMoudle14Bit(int port, int card, S9FloatCoef* dest) {
    return ReadCardModules(port, card, dest, false, true, false, false, 0);
}

uint32_t CCaliDataIO::ReadChromaCoefFromMoudle14Bit(int port, int card, S9FloatCoef* dest) {
    return ReadCardModules(port, card, dest, true, true, false, false, 0);
}

// Reads the valid modules one after another and places each in dest, which needs one entry for
// each pixel of the card. Pixels under no module keep their old values. An error stops the loop,
// and modules copied before it stay in dest.
uint32_t CCaliDataIO::ReadCardModules(int port, int card, S9FloatCoef* dest, bool chroma,
                                      bool fourteen, bool quick, bool packed, uint8_t bank) {
    SModuleCard rec;
    if (!ModuleRecordOf(port, card, rec)) return kNoModuleRecord;
    if (!dest) return kBadArgument;
    const int64_t cw = rec.rect.right - rec.rect.left, ch = rec.rect.bottom - rec.rect.top;
    if (quick) {
        if (rec.rect.left < 0 || rec.rect.top < 0 || cw <= 0 || ch <= 0) return kBadArgument;
        if (IsNeedCancel()) return kCancelled;
        // The quick readers replace the total worked out from requests by a plain scale of 100,
        // with 10 spent at the start.
        m_progressTotal = 100;
        m_progressDone = 10;
        NotifyProgress(false);
        if (chroma) {
            bool cascade = false;
            const uint32_t rc = IsModuleCascade(port, card, cascade);
            if (rc) return rc;
        }
    }
    for (const SModuleEntry& m : rec.modules) {
        if (!ValidModule(m, rec.rect)) continue;
        const int w = int(m.rect.right - m.rect.left), h = int(m.rect.bottom - m.rect.top);
        std::vector<S9FloatCoef> scratch(size_t(w) * size_t(h));
        // Starts the diagonal at 1, so an entry that the decoder does not write keeps a diagonal
        // of 1.
        for (S9FloatCoef& s : scratch) s.coef[0] = s.coef[4] = s.coef[8] = 1.0f;
        const uint16_t address = uint16_t(m.first << 8 | m.second);
        S9FloatCoef* const out = scratch.data();
        uint32_t rc;
        if (!quick)
            rc = ReadOneModuleNormal(port, card, address, w, h, out, chroma, fourteen, false);
        else if (fourteen)
            rc = chroma ? ReadChromaCoefFromOneMoudleQuick14Bit(port, card, address, w, h, out,
                                                                false, bank)
                        : ReadBrightnessCoefFromOneMoudleQuick14Bit(port, card, address, w, h, out,
                                                                    false, packed, bank);
        else
            rc = chroma
                     ? ReadChromaCoefFromOneMoudleQuick(port, card, address, w, h, out, false)
                     : ReadBrightnessCoefFromOneMoudleQuick(port, card, address, w, h, out, false);
        if (rc) return rc;
        if (quick && fourteen) {
            // Shares the remaining 90 units among the entries by whole-number division: 4 modules
            // give 22 each and end at 98. Skipped entries count in the divisor too.
            m_progressDone += float(90 / int(rec.modules.size()));
            NotifyProgress(false);
        }
        // Rows go from the module's own width to the card's. On a card 128 wide, a module at left
        // 64 and top 32 starts at entry 32 * 128 + 64 = 4160.
        for (int y = 0; y < h; ++y)
            std::copy_n(scratch.begin() + long(y) * w, w,
                        dest + size_t(m.rect.top + y) * size_t(cw) + size_t(m.rect.left));
        if (!quick && IsNeedCancel()) return kCancelled;
    }
    return 0;
}
