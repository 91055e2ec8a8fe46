// The 14-bit card forms and their writers through the card SDRAM.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CaliDataIO.h"
#include "ColorCorrectCoef.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kNoCoefSet = 0xE0830001;
constexpr uint32_t kTooLarge = 0xE0831028;
constexpr uint32_t kNotSaved = 0xE0830034;
// Bytes per data packet. Stream14Bit also uses it as the step of the SDRAM address, so packet k
// starts at k * 1024.
constexpr int kBlock = 1024;

int CeilDiv(int a, int b) {
    // Rounds up for a non-negative a and a positive b: 1025 bytes in 1024-byte blocks give 2. Zero
    // gives 0, which Stream14Bit relies on to reject a pass without length.
    return (a + b - 1) / b;
}

// Marker in byte 3 of the first pixels of 14-bit brightness data.
uint8_t Bright14Marker(int pos, uint8_t lineDir) {
    // Position 1 gets no marker here, unlike in the chroma form. The cast to uint8_t keeps just
    // the low two bits of lineDir, so the result stays within bits 6-7.
    return pos == 0 || pos == 2 ? 0x40 : pos == 3 ? uint8_t(lineDir << 6) : 0;
}

// Marker in bits 6-7 of byte 3 of the first pixels of 14-bit chroma data.
uint8_t Chroma14Marker(int pos, uint8_t lineDir) {
    return pos >= 0 && pos <= 2 ? 0x40 : pos == 3 ? uint8_t(lineDir << 6) : 0;
}

// A 14-bit value (word >> 2) big-endian in 6 + 8 bits, top bits taken by `top`.
void Put14(uint8_t* p, uint16_t w, unsigned top) {
    // The low two bits of the word are dropped: 0xFFFF with top 0 becomes 3F FF, and with top 3 it
    // becomes FF FF. The upper two bits of the first byte are free for the caller to carry other
    // data.
    p[0] = uint8_t(((w >> 10) & 0x3F) | ((top & 3) << 6));
    p[1] = uint8_t(w >> 2);
}

// The signed 10-bit code of a gain mapped onto -7 .. +7.
uint16_t Signed10(uint16_t word) {
    // Word 0 maps to -7 and 0xFFFF to +7. The magnitude is coded as 3 whole bits and 6 fraction
    // bits, truncated toward zero in steps of 1/64, so +7 becomes 7 * 64 = 448.
    const float u = float(word) / 65535.0f * 14.0f - 7.0f;
    const float mag = std::fabs(u);
    const int whole = int(mag);
    const unsigned code = unsigned(((whole & 7) << 6) | (int((mag - float(whole)) * 64.0f) & 63));
    // Negative gains become 10-bit two's complement: -7 gives 1024 - 448 = 0x240. The test for a
    // nonzero code matters, because a gain such as -0.01 truncates to code 0 and setting the sign
    // bit would turn it into 0x200, which reads as -8.
    if (u < -1.1920929e-7f && code != 0) return uint16_t(((0u - code) & 0x3FF) | 0x200);
    return uint16_t(code);
}

int ModulePollMs(int len) {
    // Time in ms to sleep before the first poll when modules are written, stepped by pass length
    // in bytes: 0x50000 gives 15000.
    return len <= 0x30000 ? 6000 : len <= 0x70000 ? 15000 : 31000;
}

}  // namespace

// Queues one item per usable card, with its rectangle in screen coordinates and a length of 8
// bytes per pixel. Null cards, empty cards and cards above the pixel maximum are skipped without
// an error, while a card that exceeds its supported length ends the call. Items queued before that
// point stay in the lists.
uint32_t CCaliDataIO::AddDataForWriteToRcv14Bit(bool chroma, bool) {
    int first = 0, second = 0;
    GetSupportCalibrationLen(first, second);
    for (const SRcvCardInfo* c : m_rcvInfos) {
        if (!c || c->areaWidth <= 0 || c->areaHeight <= 0) continue;
        const int64_t pixels = int64_t(c->areaWidth) * c->areaHeight;
        if (pixels > ONE_RCV_COEF_PIXEL_MAX_COUNT) continue;
        // The supported length is in bytes and a pixel takes 8 of them per area, so a length of
        // 0x80000 allows 65536 pixels.
        if (pixels > (chroma ? second : first) / 8) return kTooLarge;
        const SPortArea area = m_pProcessorInfo
                                   ? m_pProcessorInfo->GetPortArea(m_senderID, c->portIndex)
                                   : SPortArea{};
        SRect r;
        r.left = int64_t(area.x) + c->areaLeft + m_offsetX;
        r.top = int64_t(area.y) + c->areaTop + m_offsetY;
        // Right and bottom are exclusive, so later code gets width and height by plain
        // subtraction.
        r.right = r.left + c->areaWidth;
        r.bottom = r.top + c->areaHeight;
        m_ccpData.AddRcvCCCoef14Bit(c->portIndex, c->rcvIndex, r, int32_t(pixels * 8));
        if (chroma) m_chcpData.AddRcvCCCoef14Bit(c->portIndex, c->rcvIndex, r, int32_t(pixels * 8));
    }
    return 0;
}

// Sets the progress total that the later write adds up to; the brightness writer also takes this
// total as its pass scale, so this has to run first.
uint32_t CCaliDataIO::CalTimeForWriteToRcv14Bit(bool chroma, bool sdram) {
    if (!sdram) return CalTimeForWriteToRcv(chroma, false);
    m_progressDone = 0;
    if (!chroma) {
        m_progressTotal = 100.0f;
        return 0;
    }
    std::vector<SCCCoefDataItem*> older, newer;
    InitChromaSeperationArray(older, newer);
    // Newer cards need two passes and older cards one, each scaled to 100 by ChromaPass14Bit. A
    // mix of both therefore totals 300.
    m_progressTotal = (newer.empty() ? 0.0f : 200.0f) + (older.empty() ? 0.0f : 100.0f);
    return 0;
}

uint32_t CCaliDataIO::WriteCoefToRcvTransfer14Bit(bool chroma, bool sdram, bool signedForm,
                                                  uint8_t slot, bool option) {
    // The 14-bit forms are written through SDRAM alone. For chroma the signedForm flag has no
    // effect.
    if (!sdram) return kBadArgument;
    return chroma ? WriteNewChromaCoefBySDRAM14Bit(false, slot, option)
                  : WriteBrightnessCoefBySDRAM14Bit(false, signedForm, slot, option);
}

// Reads the rectangle's coefficients into scratch and packs them pixel by pixel in row order. The
// caller must supply w * h scratch entries and w * h * 4 bytes of output for the signed form, or w
// * h * 8 for the other. An empty rectangle succeeds and writes nothing.
uint32_t CCaliDataIO::Get14BitRcvBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* scratch,
                                                           SRect rect, bool moduleMarks,
                                                           bool signedForm) {
    if (!out.pFirstArea || !scratch || !m_pCaliCoef) return kNoCoefSet;
    const int w = int(rect.right - rect.left);
    const int h = int(rect.bottom - rect.top);
    if (w <= 0 || h <= 0) return 0;
    const uint32_t rc = m_pCaliCoef->GetParam(int(rect.left), int(rect.top), w, h, scratch);
    if (rc) return rc;
    for (int i = 0; i < w * h; ++i) {
        const uint16_t* c = scratch[i].coef;
        if (signedForm) {
            uint8_t* d = out.pFirstArea + size_t(i) * 4;
            const unsigned r = Signed10(c[0]), g = Signed10(c[1]), b = Signed10(c[2]);
            // Three 10-bit codes are packed big-endian into the low 30 bits of four bytes, leaving
            // the top two bits zero and no room for a line marker. Three words of 0xFFFF give code
            // 0x1C0 each and the bytes 1C 07 01 C0.
            d[0] = uint8_t((r >> 4) & 0x3F);
            d[1] = uint8_t((r << 4) | (g >> 6));
            d[2] = uint8_t((g << 2) | (b >> 8));
            d[3] = uint8_t(b);
            continue;
        }
        uint8_t* d = out.pFirstArea + size_t(i) * 8;
        Put14(d, c[0], 0);
        d[2] = 0;
        d[3] = Bright14Marker(MarkerPos(i, w, moduleMarks), m_moduleLineDir);
        Put14(d + 4, c[1], 0);
        Put14(d + 6, c[2], 0);
    }
    return 0;
}

uint32_t CCaliDataIO::Get14BitRcvChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* scratch,
                                                           SRect rect, bool moduleMarks) {
    if (!out.pFirstArea || !out.pSecondArea || !scratch || !m_pCaliCoef) return kNoCoefSet;
    const int w = int(rect.right - rect.left);
    const int h = int(rect.bottom - rect.top);
    if (w <= 0 || h <= 0) return 0;
    const uint32_t rc = m_pCaliCoef->GetParam(int(rect.left), int(rect.top), w, h, scratch);
    if (rc) return rc;
    // Nine 14-bit values fill two areas of 8 bytes per pixel. Eight have a place of their own, and
    // c[1] is split into seven 2-bit pieces, from its top bits down, placed in the upper bits of
    // the seven Put14 values. With c[1] = 0x8000 the first piece is 2, so a[0] gets 0x80.
    for (int i = 0; i < w * h; ++i) {
        const uint16_t* c = scratch[i].coef;
        const unsigned w1 = c[1];
        uint8_t* a = out.pFirstArea + size_t(i) * 8;
        Put14(a, c[0], w1 >> 14);
        // c[2] is written by hand because the two spare bits of its 14-bit value sit in byte 3,
        // where the marker goes; Put14 would leave them in byte 2.
        a[2] = uint8_t(c[2] >> 8);
        a[3] = uint8_t(((c[2] >> 2) & 0x3F) |
                       Chroma14Marker(MarkerPos(i, w, moduleMarks), m_moduleLineDir));
        Put14(a + 4, c[4], w1 >> 12);
        Put14(a + 6, c[8], w1 >> 10);
        uint8_t* b = out.pSecondArea + size_t(i) * 8;
        Put14(b, c[3], w1 >> 8);
        Put14(b + 2, c[5], w1 >> 6);
        Put14(b + 4, c[6], w1 >> 4);
        Put14(b + 6, c[7], w1 >> 2);
    }
    return 0;
}

// Address where the second area starts when both areas share one pass. A nonzero caliChromaArea
// counts units of 0x20000, so 3 gives 0x60000; an unknown card or a zero field falls back to
// 0x200000.
uint32_t CCaliDataIO::Get14BitChromaStartAddr(int port, int card) {
    const SRcvCardInfo* c =
        m_pReceiverInfo ? m_pReceiverInfo->GetRcvInfoByID(m_senderID, port, card) : nullptr;
    if (c && c->caliChromaArea) return uint32_t(c->caliChromaArea) * 0x20000;
    return 0x200000;
}

// Builds the byte buffers for one card, replacing what the vectors held. An empty rectangle
// returns success with empty buffers, and Stream14Bit then sends no data packets for that card.
// Brightness fills only the first buffer.
uint32_t CCaliDataIO::Cut14Bit(bool chroma, bool signedForm, const SCCCoefDataItem& item,
                               std::vector<uint8_t>& first, std::vector<uint8_t>& second,
                               bool moduleMarks) {
    if (!m_pCaliCoef) return kNoCoefSet;
    const int64_t pixels =
        (item.m_rect.right - item.m_rect.left) * (item.m_rect.bottom - item.m_rect.top);
    first.clear();
    second.clear();
    if (pixels <= 0) return 0;
    SWriteData wd;
    if (!chroma) {
        first.assign(size_t(pixels) * (signedForm ? 4 : 8), 0);
        wd.pFirstArea = first.data();
        // Scratch starts at full gain, so an entry that GetParam leaves untouched is still packed
        // as a valid coefficient.
        std::vector<S3WordCoef> scratch(size_t(pixels), S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
        return Get14BitRcvBrightCaliDataFromCaliBuf(wd, scratch.data(), item.m_rect, moduleMarks,
                                                    signedForm);
    }
    first.assign(size_t(pixels) * 8, 0);
    second.assign(size_t(pixels) * 8, 0);
    wd.pFirstArea = first.data();
    wd.pSecondArea = second.data();
    S9WordCoef neutral{};
    // The neutral start for chroma is an identity-like matrix: full value at 0, 4 and 8, the
    // diagonal, and zero elsewhere.
    neutral.coef[0] = neutral.coef[4] = neutral.coef[8] = 0xFFFF;
    std::vector<S9WordCoef> scratch(size_t(pixels), neutral);
    return Get14BitRcvChromaCaliDataFromCaliBuf(wd, scratch.data(), item.m_rect, moduleMarks);
}

// Runs one pass over the cards: start a card, send its data in 1024-byte packets, go on to the
// next, then wait, send the outstanding saves and poll until they are finished. The first error
// ends the pass at once, so later cards may be neither sent nor saved.
uint32_t CCaliDataIO::Stream14Bit(const std::vector<SCCCoefDataItem*>& items, const S14Pass& pass,
                                  bool modules) {
    const int n = int(items.size());
    if (n == 0) return 0;
    const int pages = CeilDiv(pass.len, kBlock);
    if (pages <= 0) return kBadArgument;
    // Both times allow one second per started 64 KB: a length of 0x28000 gives 3000 ms, to which
    // the final wait adds extraWaitMs.
    const uint64_t wait = uint64_t(CeilDiv(pass.len, 0x10000)) * 1000 + pass.extraWaitMs;
    const uint64_t saveAfter = uint64_t(CeilDiv(pass.len, 0x10000)) * 1000;
    const unsigned char sel = pass.selector;
    // A selector of 0 is sent as no data at all. The pointer refers to the local sel, which
    // outlives every sendSave call.
    const unsigned char* selData = sel ? &sel : nullptr;
    std::vector<bool> saved(size_t(n), false);
    auto sendSave = [&](int i) {
        // Marked here so that the final loop does not save the same card twice.
        saved[size_t(i)] = true;
        const SCCCoefDataItem* item = items[size_t(i)];
        return SendSDRAM(item->m_port, item->m_rcvIndex, 3, pass.type, 0, selData,
                         pass.StartLength(item->m_validLen), pass.slot, pass.option, false);
    };
    uint64_t firstStart = 0, lastStart = 0;
    std::vector<uint8_t> a, b;
    for (int i = 0; i < n; ++i) {
        const SCCCoefDataItem* item = items[size_t(i)];
        uint32_t rc = SendSDRAM(item->m_port, item->m_rcvIndex, 5, pass.type, 0, selData,
                                pass.StartLength(item->m_validLen), pass.slot, pass.option, false);
        if (rc) return rc;
        if (i == 0) firstStart = m_clock();
        if (i == n - 1) lastStart = m_clock();
        m_progressDone += pass.scale * 0.1f / float(n);
        rc = Cut14Bit(pass.chroma, pass.signedForm, *item, a, b, modules);
        if (rc) return rc;
        // Area 2 sends the second buffer, the other values the first; area 3 sends the second as
        // well, further down.
        const std::vector<uint8_t>& data = pass.area == 2 ? b : a;
        const int bytes = std::min(int(data.size()), pass.len);
        const uint32_t secondStart =
            pass.area == 3 ? Get14BitChromaStartAddr(item->m_port, item->m_rcvIndex) : 0;
        for (int k = 0; k < pages; ++k) {
            const int offset = k * kBlock;
            // Pages are counted from the longest card, so a smaller card, or the 4-byte signed
            // form, runs out of data early. Its remaining pages send nothing and only move the
            // progress.
            if (offset < bytes) {
                const int m = std::min(kBlock, bytes - offset);
                rc = SendSDRAM(item->m_port, item->m_rcvIndex, 1, 0, uint32_t(offset),
                               data.data() + offset, m, 0, false, false);
                // The second area goes out in step with the first, at the same offset from its own
                // start address. Both buffers have equal size for chroma, so the remaining length
                // stays positive here.
                if (!rc && pass.area == 3)
                    rc = SendSDRAM(item->m_port, item->m_rcvIndex, 1, 0,
                                   secondStart + uint32_t(offset), b.data() + offset,
                                   std::min(m, int(b.size()) - offset), 0, false, false);
                if (rc) return rc;
            }
            // The starts add 0.1 of the scale and the pages 0.6 over all cards, so 70 of 100 is
            // reached when the last packet is sent.
            m_progressDone += pass.scale * 0.59999996f / float(n * pages);
            NotifyProgress(false);
        }
        // Once enough time has passed since the first start, each further card lets one earlier
        // save go out. At most one save follows each card and they go in list order, so a save
        // can't overtake the card's own data.
        if (m_clock() - firstStart > saveAfter) {
            const auto it = std::find(saved.begin(), saved.end(), false);
            if (it != saved.end()) {
                rc = sendSave(int(it - saved.begin()));
                if (rc) return rc;
            }
        }
    }
    // Clamped to 1 so that the division below is defined when no time has passed since the last
    // start.
    const float e = float(std::max<uint64_t>(1, (m_clock() - lastStart) * 1000));
    while (m_clock() - lastStart < wait) {
        m_wait(200);
        m_progressDone += pass.scale * 0.7f * 20000.0f / e;
        NotifyProgress(false);
    }
    // Saves the cards that the sending loop didn't reach, which in a short pass may be all of
    // them.
    for (int i = 0; i < n; ++i) {
        if (saved[size_t(i)]) continue;
        const uint32_t rc = sendSave(i);
        if (rc) return rc;
    }
    // The poll takes a pointer to a non-const list, hence the copy.
    std::vector<SCCCoefDataItem*> list(items);
    const int pollMs = modules ? ModulePollMs(pass.len) : int(saveAfter);
    return ReadSaveFinishedFlagBySDRAM14Bit(modules, pollMs, true, &list);
}

uint32_t CCaliDataIO::WriteBrightnessCoefBySDRAM14Bit(bool modules, bool signedForm, uint8_t slot,
                                                      bool option) {
    int first = 0, second = 0;
    GetSupportCalibrationLen(first, second);
    SRect largest;
    S14Pass pass;
    // The longest item sets the length for the whole pass, capped by what the cards support.
    pass.len = std::min(first, m_ccpData.GetMaxValidLen(largest));
    if (m_ccpData.GetCount() < 1 || pass.len <= 0) return kBadArgument;
    if (!m_pCaliCoef) return kNoCoefSet;
    pass.type = signedForm ? (modules ? 10 : 9) : (modules ? 3 : 1);
    pass.slot = slot;
    pass.option = option;
    pass.signedForm = signedForm;
    pass.extraWaitMs = 1000;
    pass.scale = m_progressTotal;
    std::vector<SCCCoefDataItem*> items;
    for (int i = 0; i < m_ccpData.GetCount(); ++i) items.push_back(m_ccpData.GetItem(i));
    return WithModulesWritable(modules, [&] { return Stream14Bit(items, pass, modules); });
}

uint32_t CCaliDataIO::WriteNewChromaCoefBySDRAM14Bit(bool modules, uint8_t slot, bool option) {
    int first = 0, second = 0;
    GetSupportCalibrationLen(first, second);
    SRect largest;
    // One length, taken over all queued cards, serves both the newer and the older group.
    const int len = std::min(second, m_ccpData.GetMaxValidLen(largest));
    if (m_ccpData.GetCount() < 1 || len <= 0) return kBadArgument;
    if (!m_pCaliCoef) return kNoCoefSet;
    const int width = int(largest.right - largest.left);
    const int height = int(largest.bottom - largest.top);
    std::vector<SCCCoefDataItem*> older, newer;
    InitChromaSeperationArray(older, newer);
    // The order matters for newer cards: their two passes both write from SDRAM address 0, so the
    // second overwrites the first. Stream14Bit returns success only after the save is reported
    // finished, which keeps the first area from being lost. An error in one step skips the
    // remaining ones.
    return WithModulesWritable(modules, [&]() -> uint32_t {
        uint32_t rc =
            WriteNewChromaCoefBySDRAM14Bit_Bright(newer, len, width, height, modules, slot, option);
        if (rc) return rc;
        rc =
            WriteNewChromaCoefBySDRAM14Bit_Chroma(newer, len, width, height, modules, slot, option);
        if (rc) return rc;
        return WriteNewChromaCoefBySDRAM14Bit_Old(older, len, width, height, modules, slot, option);
    });
}

CCaliDataIO::S14Pass CCaliDataIO::ChromaPass14Bit(int length, bool modules, uint8_t slot,
                                                  bool option, int area, uint8_t selector) {
    S14Pass p;
    p.len = length;
    p.type = modules ? 4 : 2;
    p.slot = slot;
    p.option = option;
    p.chroma = true;
    // Must match the share per pass that CalTimeForWriteToRcv14Bit counts into the total.
    p.scale = 100.0f;
    p.area = area;
    p.selector = selector;
    return p;
}

// Newer cards: the first area with selector 1, polled on its own.
uint32_t CCaliDataIO::WriteNewChromaCoefBySDRAM14Bit_Bright(std::vector<SCCCoefDataItem*>& list,
                                                            int length, int, int, bool modules,
                                                            uint8_t slot, bool option) {
    if (list.empty()) return 0;
    return Stream14Bit(list, ChromaPass14Bit(length, modules, slot, option, 1, 1), modules);
}

// Newer cards: the second area from SDRAM address 0 with selector 0x81.
uint32_t CCaliDataIO::WriteNewChromaCoefBySDRAM14Bit_Chroma(std::vector<SCCCoefDataItem*>& list,
                                                            int length, int, int, bool modules,
                                                            uint8_t slot, bool option) {
    if (list.empty()) return 0;
    return Stream14Bit(list, ChromaPass14Bit(length, modules, slot, option, 2, 0x81), modules);
}

// Older cards: both areas in one pass of twice the length, no selector.
uint32_t CCaliDataIO::WriteNewChromaCoefBySDRAM14Bit_Old(std::vector<SCCCoefDataItem*>& list,
                                                         int length, int, int, bool modules,
                                                         uint8_t slot, bool option) {
    if (list.empty()) return 0;
    return Stream14Bit(list, ChromaPass14Bit(length, modules, slot, option, 3, 0), modules);
}

// Sleeps for the expected save time, then polls about once a second until the save is reported or
// 44200 ms have passed since entry. The modules flag plays no part here.
uint32_t CCaliDataIO::ReadSaveFinishedFlagBySDRAM14Bit(bool, int waitMs, bool useList,
                                                       std::vector<SCCCoefDataItem*>* list) {
    const uint64_t t0 = m_clock();
    // Long waits are cut to 42200 ms to leave about two seconds for polling before the limit. A
    // wait of 0 skips the loop, and with it the division by w.
    const int w = waitMs >= 43200 ? 42200 : waitMs;
    for (int slept = 0; slept < w; slept += 200) {
        m_wait(200);
        m_progressDone += 30.0f * 200.0f / float(w);
        NotifyProgress(false);
    }
    while (m_clock() - t0 < 44200) {
        if (IsSaveFinishedBySDRAM(useList, list)) return 0;
        for (int i = 0; i < 5; ++i) {
            m_wait(200);
            m_progressDone += 6;
        }
        m_progressDone += 15;
        NotifyProgress(false);
    }
    return kNotSaved;
}

// Writes both chroma areas of every queued card in a single pass, without splitting newer from
// older cards. Slot, option, selector and scale keep the defaults of S14Pass.
uint32_t CCaliDataIO::WriteChromaCoefBySDRAM14Bit(bool modules) {
    int first = 0, second = 0;
    GetSupportCalibrationLen(first, second);
    SRect largest;
    S14Pass pass;
    pass.len = std::min(second, m_ccpData.GetMaxValidLen(largest));
    if (m_ccpData.GetCount() < 1 || pass.len <= 0) return kBadArgument;
    if (!m_pCaliCoef) return kNoCoefSet;
    pass.type = modules ? 4 : 2;
    pass.chroma = true;
    pass.area = 3;
    std::vector<SCCCoefDataItem*> items;
    for (int i = 0; i < m_ccpData.GetCount(); ++i) items.push_back(m_ccpData.GetItem(i));
    return WithModulesWritable(modules, [&] { return Stream14Bit(items, pass, modules); });
}

uint32_t CCaliDataIO::WaitAfterSaveSDRAM(int length, int seconds, bool modules,
                                         std::vector<SCCCoefDataItem*>* list) {
    // For modules the sleep follows from the length and seconds is ignored; otherwise seconds
    // decides and the length is ignored.
    const int ms = modules ? ModulePollMs(length) : seconds * 1000;
    return ReadSaveFinishedFlagBySDRAM14Bit(modules, ms, true, list);
}
