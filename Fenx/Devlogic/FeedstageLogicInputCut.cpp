// Cuts and EDIDs of processor inputs, and the EDID page of S-family senders.
#include <algorithm>
#include <cstring>

#include "EDIDRaw.h"
#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorSDefine.h"

namespace {

// Both codes are chosen here, not sent by a device. This one is returned when the V operation
// object or the V record is absent, or when the EDID pointer is null.
constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// The record is keyed by sender id, so the index is translated first. A sender outside the V
// family gives null, so callers need to test just the pointer.
SProcessorVInfo* VOf(int index) {
    return Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
}

// Copies a cut into the cached entry. A null entry is ignored, so a setter whose input is not
// cached can still report success.
void KeepCut(SVInputEntry* e, const SSenderVideoAndClipInfo& cut) {
    if (!e) return;
    e->bCutOn = cut.bCutOn ? 1 : 0;
    e->cutX = cut.cutX;
    e->cutY = cut.cutY;
    e->cutWidth = cut.cutWidth;
    e->cutHeight = cut.cutHeight;
}

// High byte first: 1920 is 0x0780 and is stored as 07 80. MosaicSize reads its numbers the other
// way round, low byte first.
void PutBE16(uint8_t* p, unsigned v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

}  // namespace

// The cached flag changes only after RunInputSteps returns 0, so a refused switch leaves the cache
// at the old state. The cut window in the cache is not touched.
uint32_t CFeedstageLogic::SetInputVideoClipSwitch(int index, int slotNum, int sourceIndex,
                                                  int sourceType, bool on) {
    FEEDSTAGE_LOGIC_GUARD;
    SVSetInputVideoClipSwitch r;
    r.slotNum = slotNum;
    r.videoIndex = sourceIndex;
    r.enable = on;
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoClipSwitch(id, r); }},
        true);
    if (rc) return rc;
    if (SVInputEntry* e = CachedInput(index, slotNum, sourceIndex, sourceType))
        e->bCutOn = on ? 1 : 0;
    return 0;
}

// Sends the switch and the window as two steps of one RunInputSteps call, so a single result
// decides whether the cache is updated. The window is sent and kept even when the cut is off.
uint32_t CFeedstageLogic::SetInputVideoClip(int index, int slotNum, int sourceIndex,
                                            SSenderVideoAndClipInfo& cut) {
    FEEDSTAGE_LOGIC_GUARD;
    SVSetInputVideoClipSwitch sw;
    sw.slotNum = slotNum;
    sw.videoIndex = sourceIndex;
    sw.enable = cut.bCutOn != 0;
    SVSetInputVideoClip r;
    r.slotNum = slotNum;
    r.videoIndex = sourceIndex;
    r.x = cut.cutX;
    r.y = cut.cutY;
    r.width = cut.cutWidth;
    r.height = cut.cutHeight;
    const uint32_t rc = RunInputSteps(
        index,
        {[&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoClipSwitch(id, sw); },
         [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoClip(id, r); }},
        true);
    if (rc) return rc;
    KeepCut(CachedInput(index, slotNum, sourceIndex, cut.sourceType), cut);
    return 0;
}

// Takes slot, source and window from the cut itself and sends through Call instead of
// RunInputSteps. On a demo sender nothing is sent and only the cached entry changes.
uint32_t CFeedstageLogic::SetProcessorSenderCut(int index, const SSenderVideoAndClipInfo& cut) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kClassNotServed;
        unsigned int id = Src().SenderId(index);
        SVSetInputVideoClipSwitch sw;
        sw.slotNum = cut.slotNum;
        sw.videoIndex = cut.sourceIndex;
        sw.enable = cut.bCutOn != 0;
        // The window below decides; the switch is sent ahead of it.
        Call(m_pProcessorVOP, &IProcessorVOP::SetInputVideoClipSwitch, id, sw);
        SVSetInputVideoClip r;
        r.slotNum = cut.slotNum;
        r.videoIndex = cut.sourceIndex;
        r.x = cut.cutX;
        r.y = cut.cutY;
        r.width = cut.cutWidth;
        r.height = cut.cutHeight;
        if (const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SetInputVideoClip, id, r))
            return rc;
    }
    // A missing record is an error, but a record without a matching input is not: KeepCut then
    // does nothing and the result is 0.
    if (!VOf(index)) return kClassNotServed;
    KeepCut(CachedInput(index, cut.slotNum, cut.sourceIndex, cut.sourceType), cut);
    return 0;
}

// Answers from the cached EDID that SetInputVideoEDID maintains. Slot and source index alone pick
// the entry. On false, edid is left as the caller passed it.
bool CFeedstageLogic::ProcessorInputEdid(int index, const SSignalPosInfo& pos, SHwEdidInfo& edid) {
    FEEDSTAGE_LOGIC_GUARD;
    SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e =
        v ? FindInput(*v, pos.slotNum, pos.sourceIndex, kAnySourceType) : nullptr;
    if (!e) return false;
    // The cached rate is in hundredths and the division drops the fraction: 6000 gives 60, 5994
    // gives 59.
    edid.refreshRate = e->edid.rate / 100u;
    edid.width = e->edid.width;
    edid.height = e->edid.height;
    const uint32_t depth = e->edid.bitDepth;
    // One flag bit per depth: 8 gives 0x02, 9 gives 0x04, 10 gives 0x08. Any other depth gives 0.
    edid.colorFlags = depth == 8 ? 0x02 : depth == 9 ? 0x04 : depth == 10 ? 0x08 : 0;
    int w = 0, h = 0;
    // For source type 37 the combined mosaic size replaces the entry's own size. Without a
    // grouping MosaicSize returns false and the entry's size stays.
    if (pos.sourceType == 37 && MosaicSize(*v, w, h)) {
        edid.width = uint16_t(w);
        edid.height = uint16_t(h);
    }
    return true;
}

// Only the first grouping is read. With no grouping, width and height keep the caller's values.
bool CFeedstageLogic::MosaicSize(const SProcessorVInfo& v, int& width, int& height) {
    FEEDSTAGE_LOGIC_GUARD;
    if (v.groupings.empty()) return false;
    // The block the processor sends with a mosaic starts with the combined
    // width and height, 32 bits each, low byte first.
    const uint8_t* b = v.groupings.front().block3;
    // Each byte is widened to unsigned before the shift, so a high top byte does not shift into a
    // sign bit. The bytes 80 07 00 00 give 0x780, which is 1920.
    auto le32 = [](const uint8_t* p) {
        return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                       uint32_t(p[3]) << 24);
    };
    width = le32(b);
    height = le32(b + 4);
    return true;
}

// Writes to the device first and mirrors the accepted values into the cached entry afterwards.
// Null is rejected at the top because the step dereferences the pointer.
uint32_t CFeedstageLogic::SetInputVideoEDID(int index, SVSetInputVideoEDID* edid) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!edid) return kClassNotServed;
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoEDID(id, *edid); }},
        true);
    if (rc) return rc;
    SVInputEntry* e = CachedInput(index, edid->slotNum, edid->videoIndex, kAnySourceType);
    if (!e) return 0;
    SInputVideoEDIDInfo& d = e->edid;
    // Must be worked out before the assignments below; after them the old and new values would be
    // equal and the demo branch would never run.
    const bool newFormat =
        d.width != edid->width || d.height != edid->height || d.rate != edid->rate;
    d.videoMark.slotNum = edid->slotNum;
    d.videoMark.sourceIndex = edid->videoIndex;
    d.rate = edid->rate;
    d.width = edid->width;
    d.height = edid->height;
    d.bitDepth = uint32_t(edid->colorDepth);
    d.bOption2 = edid->supportRGB;
    d.bOption3 = edid->supportYCbCr444;
    d.bOption4 = edid->supportYCbCr422;
    d.bOption5 = edid->supportYCbCr420;
    d.optionBit8 = edid->standard == 1 ? 1u : 0u;
    d.bOptionBit11 = edid->extendedMode;
    d.timingMode = uint32_t(edid->edidType);
    // Only type 1 carries its own timing. For other types edidData keeps its earlier bytes. The
    // struct starts zeroed, so a field not set here is copied as 0.
    if (edid->edidType == 1) {
        SInputVideoCustomTiming t{};
        t.hFrontPorch = edid->hFrontPorch;
        t.vFrontPorch = edid->vFrontPorch;
        t.hSyncWidth = edid->hSyncWidth;
        t.vSyncWidth = edid->vSyncWidth;
        t.hSyncPol = uint32_t(edid->hSyncPolarity);
        t.vSyncPol = uint32_t(edid->vSyncPolarity);
        t.hBackPorch = edid->hBackPorch;
        t.vBackPorch = edid->vBackPorch;
        t.hTotal = edid->hTotal;
        t.vTotal = edid->vTotal;
        t.pixelFreq = edid->pixelFrequency;
        std::memcpy(d.edidData, &t, sizeof t);
    }
    if (Src().IsDemo() && newFormat) {
        // A demo input shows the format it now offers; its flags stay, so
        // it neither vanishes from the offered list nor loses its signal.
        // The same format written again (an import of an exported file)
        // leaves the signal the input has.
        e->width = edid->width;
        e->height = edid->height;
        e->rate100 = edid->rate;
        // Dividing by 100.0 keeps the fraction, so 5994 gives 59.94, while rate100 holds the plain
        // hundredths.
        e->frameRate = edid->rate / 100.0;
    }
    return 0;
}

// Builds the page, sends it and then has the sender save its settings. A failed send returns
// before the save; otherwise the save's result is the answer.
uint32_t CFeedstageLogic::SetSenderSEdid(int index, const SHwEdidInfo& edid) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!m_pProcessorSOP) return kViewsUnavailable;
    CEDIDRaw raw;
    // The mode has to be set before GetData is read below, or the copied block would not describe
    // it.
    raw.ChangeWH(edid.width, edid.height, float(edid.refreshRate));
    // The sender's EDID page: a head naming the mode, the block at 128.
    SSEDIDParam page;
    page.edid[0] = 1;
    // Width fills bytes 1 and 2, height bytes 3 and 4: 1920 by 1080 becomes 07 80 04 38.
    PutBE16(page.edid + 1, edid.width);
    PutBE16(page.edid + 3, edid.height);
    std::memcpy(page.edid + 128, raw.GetData(), CEDIDRaw::EDID_BLOCK_SIZE);
    page.length = 256;
    unsigned int id = Src().SenderId(index);
    if (const uint32_t rc = Call(m_pProcessorSOP, &IProcessorSOP::SendEDIDParam, id, page))
        return rc;
    return Call(m_pProcessorSOP, &IProcessorSOP::SaveSettings, &id, 1);
}
