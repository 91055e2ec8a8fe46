// Input cuts, group inputs, EDIDs and the joint layout of Z-family senders,
// and the cut records of processor inputs.
#include <QRect>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorSDefine.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

// The general refusal of the setters: wrong family, no view, no cached record, or no size to check
// a cut against.
constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;
constexpr uint32_t kOffline = 0xE0830000u;
constexpr uint32_t kNotZClass = 0xE0830003u;
// Used when a new detection fails and also when a setter finds no cached record left to update
// after its engine call.
constexpr uint32_t kNotRedetected = 0xE0831222u;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// Null when there is no Z record for the sender. The pointer is not to be kept across an engine
// call; code that goes on afterwards looks it up again.
SNewSenderCardInfo* ZOf(int index) {
    return Src().ZRecord(Src().SenderId(index));
}

// Both ends belong to the range.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Each of these codes stands for four ordinary inputs shown as one picture, two by two. They need
// their own size rules because no single input entry describes the whole picture.
bool IsGroup(int code) {
    return code == 80 || code == 81 || code == 96 || code == 97;
}

// The four members of a group input, quadrants 1 to 4.
void Members(int code, int senderType, int out[4]) {
    // On these two types the SDI groups start two numbers lower: 96 means inputs 32 to 35 instead
    // of 34 to 37. The DVI groups are the same for all types.
    const bool shifted =
        senderType == SEND_CARD_TYPE_Corvellin || senderType == SEND_CARD_TYPE_VerrandelPRO;
    int first = 0;
    switch (code) {
        case 80:
            first = 1;
            break;
        case 81:
            first = 5;
            break;
        case 96:
            first = shifted ? 32 : 34;
            break;
        case 97:
            first = shifted ? 36 : 38;
            break;
        default:
            break;
    }
    // A code that is not a group leaves first at 0 and gives four times -1. For 97 on an unshifted
    // type the result is 38, 39, 40, 41.
    for (int q = 0; q < 4; ++q) out[q] = first ? first + q : -1;
}

// The first entry wins if a code appears twice. The pointer leads into z, so callers can change
// the entry through it.
SZInputCut* FirstCut(SNewSenderCardInfo& z, int code) {
    for (SZInputCut& c : z.inputCuts)
        if (c.cutBoard == code) return &c;
    return nullptr;
}

const SZEdidEntry* FirstEdid(const SNewSenderCardInfo& z, int code) {
    for (const SZEdidEntry& e : z.inputEdids)
        if (e.edidIndex == code) return &e;
    return nullptr;
}

// With withSize an entry lacking a width or height is passed over, so a later entry of the same
// code can still answer. Without it the first entry is taken as it stands.
const SSenderVideoInfo* FirstInput(const SNewSenderCardInfo& z, int code, bool withSize) {
    for (const SSenderVideoInfo& e : z.inputs)
        if (e.inputBoard == code && (!withSize || (e.inputWidth && e.inputHeight))) return &e;
    return nullptr;
}

// The joint layout of a group: 2 x 2 tiles of the group's EDID size.
void DefaultJoint(SNewSenderCardInfo& z, int code, int w, int h) {
    // Always rewrites the first joint block, whatever group or input it held before. A caller that
    // still needs the old block must copy it first.
    SZJointGroup& j = z.jointGroups[0];
    j = SZJointGroup{};
    j.jointIndex = uint8_t(code);
    // The total is twice one tile, or 3840 by 2160 where the tile size is unknown. The tiles
    // themselves keep the size passed in, even if that is 0.
    j.jointX = uint16_t(w ? 2 * w : 3840);
    j.jointY = uint16_t(h ? 2 * h : 2160);
    j.itemCount = 4;
    for (int t = 0; t < 4; ++t) {
        // The remainder gives the column and the quotient the row. Tiles of 1920 x 1080 land at
        // (0, 0), (1920, 0), (0, 1080) and (1920, 1080).
        const uint16_t x = uint16_t(t % 2 ? w : 0), y = uint16_t(t / 2 ? h : 0);
        j.items[t].item0 = uint8_t(t + 1);
        j.items[t].item1 = 1;
        // The tile's place is written twice, followed by its size.
        const uint16_t words[6] = {x, y, x, y, uint16_t(w), uint16_t(h)};
        std::copy(words, words + 6, j.items[t].words);
    }
}

// Quadrant sizes of a group joined into one bounding rectangle.
QSize Quadrants(const SNewSenderCardInfo& z, const int members[4], bool& any) {
    // Starts as a null rectangle, which QRect::united ignores, so the first member alone sets the
    // box.
    QRect box;
    any = false;
    for (const SSenderVideoInfo& e : z.inputs) {
        // A member without a size must not count, or any would become true for a group that shows
        // nothing.
        if (!e.inputWidth || !e.inputHeight) continue;
        for (int q = 0; q < 4; ++q) {
            if (e.inputBoard != members[q]) continue;
            const int w = e.inputWidth, h = e.inputHeight;
            // Each member is placed by its own size. Members 1 and 4 at 1920 x 1080 span 3840 x
            // 2160, while member 2 alone gives 1920 x 1080, since only the box size is returned
            // and not its place.
            box = box.united(QRect(q % 2 ? w : 0, q / 2 ? h : 0, w, h));
            any = true;
        }
    }
    return box.size();
}

QSize DviGroupSize(const SNewSenderCardInfo& z, int code) {
    int members[4];
    // The sender type matters for the SDI groups only, so 0 will do here.
    Members(code, 0, members);
    // This value remains when neither an EDID nor an input gives a size.
    QSize fallback(-2, -2);
    for (const SZEdidEntry& e : z.inputEdids) {
        const bool member = std::find(members, members + 4, int(e.edidIndex)) != members + 4;
        // The first usable EDID, of a member or of the group code itself, is taken as one tile and
        // doubled: 1920 x 1200 becomes 3840 x 2400.
        if (e.edidWidth && e.edidHeight && (member || e.edidIndex == code)) {
            fallback = QSize(2 * e.edidWidth, 2 * e.edidHeight);
            break;
        }
    }
    bool any = false;
    const QSize s = Quadrants(z, members, any);
    // Sizes reported by the inputs go before the size worked out from an EDID.
    return any ? s : fallback;
}

QSize SdiGroupSize(const SNewSenderCardInfo& z, int code) {
    int members[4];
    Members(code, Src().SenderType(Src().CurSenderIndex()), members);
    bool any = false;
    const QSize s = Quadrants(z, members, any);
    // Two by two tiles of 1920 x 1080 when no member reports a size.
    return any ? s : QSize(3840, 2160);
}

// The four group inputs: DVI 1 to 4 (80), DVI 5 to 8 (81), SDI 3 to 6 (96)
// and SDI 7 to 10 (97).
QSize GetDVI1To4CutSize(const SNewSenderCardInfo& z) {
    return DviGroupSize(z, 80);
}

QSize GetDVI5To8CutSize(const SNewSenderCardInfo& z) {
    return DviGroupSize(z, 81);
}

QSize GetSDI3To6CutSize(const SNewSenderCardInfo& z) {
    return SdiGroupSize(z, 96);
}

QSize GetSDI7To10CutSize(const SNewSenderCardInfo& z) {
    return SdiGroupSize(z, 97);
}

bool EdidOf(const SNewSenderCardInfo& z, int code, SHwEdidInfo& edid) {
    const int lookup = code == 80 ? 1 : code == 81 ? 5 : code;
    for (const SZEdidEntry& e : z.inputEdids) {
        // A group takes the first entry found among its members, so the size returned is that of
        // one part and not of the joined picture. DefaultJoint does the doubling.
        const bool hit = code == 80   ? InRange(e.edidIndex, 1, 4)
                         : code == 81 ? InRange(e.edidIndex, 5, 8)
                                      : e.edidIndex == lookup;
        if (!hit) continue;
        // The caller gets back the code it asked for, so a group stays 80 or 81 and does not turn
        // into the member's number.
        edid.inputCode = uint32_t(code);
        edid.width = e.edidWidth;
        edid.height = e.edidHeight;
        // The entry's second byte holds the frame rate and its seventh the
        // colour flags, where the EDID setting puts them.
        edid.refreshRate = e.edidKind;
        edid.standard = e.edidMode;
        edid.colorFlags = e.edidRate;
        edid.fractional = e.edidCustom;
        return true;
    }
    return false;
}

// The Z cut steps shared by both cut readers.
// The EDID is the caller's: each reader takes it its own way.
bool ZCutInfo(SNewSenderCardInfo& z, int code, SSenderVideoAndClipInfo& cut, bool groupsOfJoints,
              bool always, const SHwEdidInfo& edid) {
    // First the stored cut, then the signal size, then the reference size the cut is measured
    // against. If there is no stored cut, the cut fields keep what the caller put in them, so pass
    // a fresh structure.
    if (SZInputCut* c = FirstCut(z, code)) {
        cut.sourceType = uint8_t(code);
        cut.bCutOn = c->cutEnabled;
        cut.cutX = c->cutX;
        cut.cutY = c->cutY;
        cut.cutWidth = c->cutWidth;
        cut.cutHeight = c->cutHeight;
    } else if (always) {
        cut.sourceType = uint8_t(code);
    }
    if (IsGroup(code)) {
        int members[4];
        Members(code, int(z.senderType), members);
        for (int m : members)
            if (const SSenderVideoInfo* e = FirstInput(z, m, true)) {
                cut.signalWidth = uint16_t(2 * e->inputWidth);
                cut.signalHeight = uint16_t(2 * e->inputHeight);
                break;
            }
    } else if (groupsOfJoints && InRange(code, 104, 107)) {
        // Only the first four cut entries have a joint layout beside them.
        for (int k = 0; k < 4; ++k)
            if (z.inputCuts[k].cutBoard == code) {
                cut.signalWidth = z.jointGroups[k].jointX;
                cut.signalHeight = z.jointGroups[k].jointY;
                break;
            }
    } else {
        // There is no break, so the last entry with this code decides. Only this path sets
        // bSignal, from bit 0 of inputValid; groups and joint inputs leave it alone.
        for (const SSenderVideoInfo& e : z.inputs)
            if (e.inputBoard == code) {
                cut.signalWidth = e.inputWidth;
                cut.signalHeight = e.inputHeight;
                cut.bSignal = e.inputValid & 1;
            }
    }
    if (IsGroup(code)) {
        // Reading a group's cut therefore changes the cached record: the first joint block is laid
        // out anew from the EDID. That is why z is not const.
        DefaultJoint(z, code, edid.width, edid.height);
        const SZJointGroup& j = z.jointGroups[0];
        cut.signalWidth = cut.refWidth = j.jointX;
        cut.signalHeight = cut.refHeight = j.jointY;
        // DefaultJoint already replaces an unknown size, so a zero total can only come from
        // doubling in 16 bits, such as 2 * 32768, which is stored as 0.
        if (!j.jointX || !j.jointY) {
            cut.signalWidth = 3840;
            cut.signalHeight = 2160;
        }
    } else if (groupsOfJoints && InRange(code, 104, 107)) {
        // Applies when none of the first four cut entries carries the code or its joint block has
        // no size.
        if (!cut.signalWidth || !cut.signalHeight) {
            cut.signalWidth = 3840;
            cut.signalHeight = 2160;
        }
    } else if (edid.width && edid.height) {
        cut.refWidth = edid.width;
        cut.refHeight = edid.height;
    } else if (cut.signalWidth && cut.signalHeight) {
        cut.refWidth = cut.signalWidth;
        cut.refHeight = cut.signalHeight;
    }
    // The last resort, so that after this function the reference size is never zero and callers
    // can divide by it or compare with it.
    if (!cut.refWidth || !cut.refHeight) {
        cut.refWidth = 1920;
        cut.refHeight = 1080;
    }
    return true;
}

// An S-family sender's one input: its size, and its rate from the frame period.
bool SInputEdid(const SSenderCardInfo* s, SHwEdidInfo& edid) {
    if (!s) return false;
    edid.width = s->inputWidth;
    edid.height = s->inputHeight;
    // The period is counted in ticks of 125 MHz: 2500000 ticks give 50. A zero period would mean a
    // division by zero, so 60 is assumed. The function leaves inputCode unset.
    edid.refreshRate = s->vSync ? uint32_t(std::lround(125000000.0 / s->vSync)) : 60;
    return true;
}

}  // namespace

bool CFeedstageLogic::GetProcessorCutInfo(int index, int slotNum, int sourceIndex,
                                          unsigned char sourceType, SSenderVideoAndClipInfo& cut) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return false;
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    // The source type must match as well here, along with slot and source, and a processor without
    // a record is treated like an unknown input.
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    if (!e) return false;
    cut.sourceType = sourceType;
    cut.slotNum = slotNum;
    cut.sourceIndex = sourceIndex;
    cut.bCutOn = e->bCutOn;
    cut.cutX = e->cutX;
    cut.cutY = e->cutY;
    cut.cutWidth = e->cutWidth;
    cut.cutHeight = e->cutHeight;
    // Signal and reference start out equal and are narrowed to 16 bits.
    cut.signalWidth = cut.refWidth = uint16_t(e->width);
    cut.signalHeight = cut.refHeight = uint16_t(e->height);
    // Without a signal the cut is checked against the offered format.
    if (!cut.signalWidth || !cut.signalHeight) {
        // One missing dimension is enough to replace both, so the reference never mixes a signal
        // width with an EDID height. The signal size stays as it was, which still shows the caller
        // that there is none.
        cut.refWidth = e->edid.width;
        cut.refHeight = e->edid.height;
    }
    return true;
}

bool CFeedstageLogic::GetInputSignalCutInfo(int index, const SSignalPosInfo& pos,
                                            SSenderVideoAndClipInfo& cut) {
    FEEDSTAGE_LOGIC_GUARD;
    // S-family senders have no cut, so they are turned away before any record is looked up.
    if (index < 0 || !Src().IsSenderOnline(index) || Src().IsSenderS()) return false;
    if (Src().IsProcessorV())
        return GetProcessorCutInfo(index, pos.slotNum, pos.sourceIndex,
                                   static_cast<unsigned char>(pos.sourceType), cut);
    SNewSenderCardInfo* z = ZOf(index);
    if (!z) return false;
    SHwEdidInfo edid;
    // The result is not tested: ZCutInfo treats a zero width or height as having no EDID and falls
    // back to other sizes.
    GetInputSignalEDIDInfo(index, pos, edid);
    // The two flags add the sizes of the joint inputs 104 to 107 and set sourceType even when no
    // cut is stored for the code.
    return ZCutInfo(*z, pos.sourceType & 0xFF, cut, true, true, edid);
}

// The narrower of the two readers. It takes its EDID from GetSenderEDIDInfo, has no special sizes
// for 104 to 107, and leaves sourceType alone when the code has no cut entry.
bool CFeedstageLogic::GetCutInfo(int index, unsigned char code, SSenderVideoAndClipInfo& cut) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    SNewSenderCardInfo* z = ZOf(index);
    if (!z) return false;
    SHwEdidInfo edid;
    GetSenderEDIDInfo(index, code, edid);
    return ZCutInfo(*z, code, cut, false, false, edid);
}

bool CFeedstageLogic::GetSenderEDIDInfo(int index, unsigned char code, SHwEdidInfo& edid) {
    FEEDSTAGE_LOGIC_GUARD;
    // True here does not mean that edid was filled; for a processor it is left untouched.
    if (Src().IsProcessorV()) return true;
    if (!Src().IsSenderOnline(index) || code > 128) return false;
    if (Src().IsSenderZ()) {
        const SNewSenderCardInfo* z = ZOf(index);
        if (!z) return false;
        edid.inputCode = code;
        // The DVI groups are read through their first member, so 80 reports the EDID of input 1,
        // which is the size of one quarter.
        const int lookup = code == 80 ? 1 : code == 81 ? 5 : code;
        if (InRange(code, 32, 41) || code == 96 || code == 97) {
            // SDI inputs take no EDID: they show one HD picture.
            edid.refreshRate = 0;
            edid.width = 1920;
            edid.height = 1080;
        } else {
            // The last matching entry wins for size and rate, while the colour flags further down
            // come from the first.
            for (const SZEdidEntry& e : z->inputEdids)
                if (e.edidIndex == lookup) {
                    edid.width = e.edidWidth;
                    edid.height = e.edidHeight;
                    edid.refreshRate = e.edidKind;
                }
        }
        // Only these three types fill colorFlags; for others the caller's value stays. The first
        // entry is used, or 0 if there is none.
        const int type = int(z->senderType);
        if (type == SEND_CARD_TYPE_Verrandel || type == SEND_CARD_TYPE_ZaberdinPro ||
            type == SEND_CARD_TYPE_Corvellin) {
            const SZEdidEntry* first = FirstEdid(*z, lookup);
            edid.colorFlags = first ? first->edidRate : 0;
        }
        return true;
    }
    // Whatever is neither a processor nor Z-family is answered from the S record, and a missing
    // record gives false.
    return SInputEdid(Src().SRecord(index), edid);
}

QSize CFeedstageLogic::GetInputSignalCutSize(int index, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) {
        SSenderVideoAndClipInfo cut;
        if (!GetProcessorCutInfo(index, pos.slotNum, pos.sourceIndex,
                                 static_cast<unsigned char>(pos.sourceType), cut))
            return QSize(0, 0);
        // With the cut off the measured size is returned, not the reference size, so an input
        // without a signal can give zero here.
        return cut.bCutOn ? QSize(cut.cutWidth, cut.cutHeight)
                          : QSize(cut.signalWidth, cut.signalHeight);
    }
    SNewSenderCardInfo* z = ZOf(index);
    const int code = pos.sourceType;
    // Source 0 means that no input is chosen, so it gets an empty size and not the 1920 x 1080
    // fallback below.
    if (!z || code == 0) return QSize(0, 0);
    QSize size;
    if (code == 80 || code == 81) {
        size = code == 80 ? GetDVI1To4CutSize(*z) : GetDVI5To8CutSize(*z);
        if (size.width() == 0 || size.height() == 0) size = QSize(0, 0);
    } else if (code == 96 || code == 97) {
        size = code == 96 ? GetSDI3To6CutSize(*z) : GetSDI7To10CutSize(*z);
    } else {
        // Only an entry that reports a valid signal, bit 0, may give the size; a stale size on an
        // invalid entry is passed over and the EDID is asked instead.
        const SSenderVideoInfo* e = nullptr;
        for (const SSenderVideoInfo& in : z->inputs)
            if (in.inputBoard == code && (in.inputValid & 1)) {
                e = &in;
                break;
            }
        if (e && e->inputWidth && e->inputHeight) {
            size = QSize(e->inputWidth, e->inputHeight);
        } else if (const SZEdidEntry* d = FirstEdid(*z, code)) {
            size = QSize(d->edidWidth, d->edidHeight);
        }
        // Also catches the case where nothing was found, because a default QSize is -1 by -1.
        if (size.width() <= 0 || size.height() <= 0) size = QSize(1920, 1080);
    }
    // Comes last so that it overrides every size above, for groups too. An enabled cut with a zero
    // side is ignored and the uncut size returned.
    if (const SZInputCut* c = FirstCut(*z, code))
        if (c->cutEnabled && c->cutWidth && c->cutHeight) return QSize(c->cutWidth, c->cutHeight);
    return size;
}

bool CFeedstageLogic::IsInputSignalCutted(int index, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index) || Src().IsSenderS()) return false;
    if (Src().IsProcessorV()) {
        SSenderVideoAndClipInfo cut;
        return GetProcessorCutInfo(index, pos.slotNum, pos.sourceIndex,
                                   static_cast<unsigned char>(pos.sourceType), cut) &&
               cut.bCutOn;
    }
    SNewSenderCardInfo* z = ZOf(index);
    // Source 0 is not looked up, so a cut entry numbered 0 cannot pass for a cut of the chosen
    // input.
    const SZInputCut* c = z && pos.sourceType ? FirstCut(*z, pos.sourceType) : nullptr;
    return c && c->cutEnabled;
}

bool CFeedstageLogic::IsInputSignalReduceToFull(int index, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = ZOf(index);
    const SSenderVideoInfo* e = z ? FirstInput(*z, pos.sourceType, false) : nullptr;
    // Bit 3 of inputValid gives the answer; bit 0 of the same field is the signal flag. An entry
    // without a size still counts, hence the false.
    return e && (e->inputValid & 8);
}

bool CFeedstageLogic::IsSupportInputSignalCut(int index, const SSignalPosInfo&) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) {
        const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
        // A processor can cut unless it is of this one type; without a record the answer is no.
        return v && v->processorType != 0x2001C;
    }
    return Src().IsSupportLayerCut(index);
}

bool CFeedstageLogic::IsProcessorOpenCut(int index, int slotNum, int sourceIndex, int sourceType) {
    FEEDSTAGE_LOGIC_GUARD;
    // Here true stands for every sender that is not a processor, without looking at its cut.
    // IsInputSignalCutted is the call that reads the stored state.
    if (!Src().IsProcessorV()) return true;
    SSenderVideoAndClipInfo cut;
    return GetProcessorCutInfo(index, slotNum, sourceIndex, static_cast<unsigned char>(sourceType),
                               cut) &&
           cut.bCutOn;
}

// The steps depend on their order: send the cut, copy it to the cache, close the batch, then save
// on the device. Each later step relies on the cut having been accepted.
uint32_t CFeedstageLogic::SetSenderCut(int index, SSenderVideoAndClipInfo& cut) {
    FEEDSTAGE_LOGIC_GUARD;
    const bool demo = Src().IsDemo();
    // A demo needs no engine view, and it skips every send below while still changing the cache.
    if (!demo && !UpdateInterface()) return kClassNotServed;
    if (!Src().IsSenderOnline(index)) return kOffline;
    if (Src().IsProcessorV()) return SetProcessorSenderCut(index, cut);
    // The controller view may be left from an earlier Z set.
    if (!Src().IsSenderZ()) return kClassNotServed;
    unsigned int id = Src().SenderId(index);
    if (!demo) {
        if (!m_pProcessorZOP) return kClassNotServed;
        SZVideoInputClipInfo p;
        p.input = cut.sourceType;
        p.selector = cut.bCutOn;
        p.x = cut.cutX;
        p.y = cut.cutY;
        p.width = cut.cutWidth;
        p.height = cut.cutHeight;
        const uint32_t rc = Call(m_pProcessorZOP, &IProcessorZOP::SetVideoInputClipInfo, &id, 1, p);
        // A refusal ends the call here, so the cache goes on showing the cut that is in force.
        if (rc) return rc;
    }
    // All entries with this code are changed, not only the first, so duplicates cannot disagree.
    if (SNewSenderCardInfo* z = ZOf(index))
        for (SZInputCut& c : z->inputCuts)
            if (c.cutBoard == cut.sourceType) {
                c.cutEnabled = cut.bCutOn;
                c.cutX = cut.cutX;
                c.cutY = cut.cutY;
                c.cutWidth = cut.cutWidth;
                c.cutHeight = cut.cutHeight;
            }
    if (demo) return 0;
    // This code is what the caller hears, and the save runs whatever it is.
    const uint32_t rc = Call(m_pProcessorZOP, &IProcessorZOP::SetCmdBatchFinished, &id, 1);
    Free([&] { return Src().SaveParamToSenders(&id, 1); });
    return rc;
}

// Switches off each enabled cut that no longer fits its input's picture. The results need care: 0
// means that at least one cut was switched off and 1 that nothing had to change; other values are
// failures.
uint32_t CFeedstageLogic::SetNewSenderCutToValid(int index, bool detectFirst) {
    FEEDSTAGE_LOGIC_GUARD;
    // The new detection must come before anything reads the record, because the cuts are checked
    // against the sizes it brings in.
    if (detectFirst && !Free([&] { return Src().DetectOneSender(index); })) return kNotRedetected;
    if (!Src().IsSenderZ()) return kNotZClass;
    if (!UpdateInterface()) return kViewsUnavailable;
    SNewSenderCardInfo* z = ZOf(index);
    if (!z) return kClassNotServed;
    const bool demo = Src().IsDemo();
    unsigned int id = Src().SenderId(index);
    bool changed = false;
    // By position, the record looked up again after each engine call.
    for (size_t k = 0; k < std::size(z->inputCuts); ++k) {
        // A copy, because the record behind z may be replaced during the calls below while the
        // values of this entry are still needed.
        const SZInputCut c = z->inputCuts[k];
        if (c.cutEnabled != 1) continue;
        const int code = c.cutBoard;
        // These inputs are passed over and keep their cut whatever its size; 32 to 41 are the SDI
        // inputs.
        if (code == 0 || InRange(code, 32, 41) || code == 65 || code == 66) continue;
        QSize size;
        if (code == 80) {
            // Members 1 to 4 sit top-left, top-right, bottom-left, bottom-right:
            // the group spans the box of the quadrants that report a size, so
            // two diagonal members give the whole picture.
            const int members[4] = {1, 2, 3, 4};
            bool any = false;
            size = Quadrants(*z, members, any);
            // With no member reporting a size, the EDID of input 1 counts as one quarter and is
            // doubled. If that is missing too, there is nothing to check against.
            if (!any || size.width() <= 0 || size.height() <= 0) {
                const SZEdidEntry* d = FirstEdid(*z, 1);
                if (!d) return kClassNotServed;
                size = QSize(2 * d->edidWidth, 2 * d->edidHeight);
            }
            const SZJointGroup& j = z->jointGroups[0];
            // The joint takes the size of one part: the group is two by two of them.
            if (j.jointIndex != 80 || j.jointX != size.width() || j.jointY != size.height()) {
                // SetjointOffset doubles what it gets: 3840 x 2160 is handed over as 1920 x 1080
                // and stored as 3840 x 2160, which the test above then accepts on the next run.
                SetjointOffset(index, QSize(size.width() / 2, size.height() / 2));
                if (!(z = ZOf(index))) return kClassNotServed;
            }
        } else if (const SSenderVideoInfo* e = FirstInput(*z, code, true)) {
            size = QSize(e->inputWidth, e->inputHeight);
        } else if (const SZEdidEntry* d = FirstEdid(*z, code)) {
            size = QSize(d->edidWidth, d->edidHeight);
        } else {
            return kClassNotServed;
        }
        // Touching the edge still fits: on a 1920 wide picture x 960 with width 960 ends at 1920
        // and is kept, while x 1000 with the same width ends at 1960 and is switched off.
        if (size.width() >= c.cutX + c.cutWidth && size.height() >= c.cutY + c.cutHeight) continue;
        if (!demo && m_pProcessorZOP) {
            SZVideoInputClipInfo p;
            // Only the input is named; the other fields keep their defaults.
            p.input = uint8_t(code);
            const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetVideoInputClipInfo, &id, 1, p);
            if (rc) return rc;
            if (!(z = ZOf(index))) return kClassNotServed;
        }
        SZInputCut& stored = z->inputCuts[k];
        // After the new lookup this position may hold another input, so the entry is cleared only
        // if it still has the same code.
        if (stored.cutBoard == c.cutBoard) {
            stored.cutEnabled = 0;
            stored.cutX = stored.cutY = stored.cutWidth = stored.cutHeight = 0;
        }
        changed = true;
    }
    return changed ? 0 : 1;
}

bool CFeedstageLogic::GetSenderJointOffsetData(int index, SHwSenderJointOffset& offset) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return false;
    const SZJointGroup* found = nullptr;
    // The group block may sit in any position, and the first one found is used.
    for (const SZJointGroup& j : z->jointGroups)
        if (j.jointIndex == 80 || j.jointIndex == 81 || j.jointIndex == 96 || j.jointIndex == 97) {
            found = &j;
            break;
        }
    if (!found) return false;
    // Taken before the cut is read: reading a group's cut lays out the first
    // block again.
    const SZJointGroup block = *found;
    // The block names the parts; their places follow from the input's picture,
    // split in two each way.
    offset = SHwSenderJointOffset{};
    offset.inputCode = block.jointIndex;
    offset.totalWidth = block.jointX;
    // Four parts at most, which is what the two by two layout below can place.
    offset.partCount = std::min<uint8_t>(block.itemCount, 4);
    SSenderVideoAndClipInfo cut;
    GetCutInfo(Src().CurSenderIndex(), block.jointIndex, cut);
    offset.pictureWidth = cut.signalWidth;
    offset.pictureHeight = cut.signalHeight;
    // A picture of 3840 x 2160 gives parts of 1920 x 1080, so part index 2 sits at (0, 1080) and
    // index 3 at (1920, 1080).
    const uint16_t w = uint16_t(cut.signalWidth / 2), h = uint16_t(cut.signalHeight / 2);
    for (int i = 0; i < offset.partCount; ++i) {
        SHwSenderJointOffset::Part& p = offset.parts[i];
        p.number = block.items[i].item0;
        p.enabled = block.items[i].item1;
        p.word = block.items[i].words[0];
        // Both pairs of coordinates get the same computed place. Of the block's own words only the
        // first is passed on, in p.word.
        p.x = p.x2 = uint16_t((i % 2) * w);
        p.y = p.y2 = uint16_t((i / 2) * h);
        p.width = w;
        p.height = h;
    }
    return true;
}

// The size is that of one part, and the total stored is twice that each way. The layout is sent
// first and copied into the first cached block only if it was accepted.
uint32_t CFeedstageLogic::SetjointOffset(int index, QSize size) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    // A processor has no joint block, so there is nothing to do and that counts as success.
    if (Src().IsProcessorV()) return 0;
    const uint16_t w = uint16_t(size.width()), h = uint16_t(size.height());
    SZVideoJointOffset r;
    r.jointIndex = 80;
    r.jointX = uint16_t(2 * w);
    r.jointY = uint16_t(2 * h);
    r.itemCount = 4;
    for (int t = 0; t < 4; ++t) {
        r.items[t].lead[0] = uint8_t(t + 1);
        r.items[t].lead[1] = 1;
        // Words 2 and 3 carry the tile's place and 4 and 5 its size, while the first two stay 0.
        // DefaultJoint fills those first two with the place as well.
        const uint16_t words[6] = {0, 0, uint16_t(t % 2 ? w : 0), uint16_t(t / 2 ? h : 0), w, h};
        std::copy(words, words + 6, r.items[t].values);
    }
    unsigned int id = Src().SenderId(index);
    // In a demo, or without a Z view, only the cached block is changed.
    if (!Src().IsDemo() && m_pProcessorZOP) {
        const uint32_t rc = Call(m_pProcessorZOP, &IProcessorZOP::SetVideoJointOffset, &id, 1, r);
        if (rc) return rc;
    }
    // Looked up only after the engine call, since a pointer taken before it might no longer be
    // valid.
    SNewSenderCardInfo* z = ZOf(index);
    if (!z) return kNotRedetected;
    SZJointGroup& j = z->jointGroups[0];
    j.jointIndex = r.jointIndex;
    j.jointX = r.jointX;
    j.jointY = r.jointY;
    j.itemCount = r.itemCount;
    for (int t = 0; t < 4; ++t) {
        j.items[t].item0 = r.items[t].lead[0];
        j.items[t].item1 = r.items[t].lead[1];
        std::copy(r.items[t].values, r.items[t].values + 6, j.items[t].words);
    }
    return 0;
}

// ----------------------------------------------------------------- EDID

bool CFeedstageLogic::GetInputSignalEDIDInfo(int index, const SSignalPosInfo& pos,
                                             SHwEdidInfo& edid) {
    FEEDSTAGE_LOGIC_GUARD;
    if (index < 0 || !Src().IsSenderOnline(index)) return false;
    if (Src().IsProcessorV()) return ProcessorInputEdid(index, pos, edid);
    const SNewSenderCardInfo* z = ZOf(index);
    // With no Z record the sender is read as S-family, which has one input, so pos plays no part.
    if (!z) return SInputEdid(Src().SRecord(index), edid);
    const int code = pos.sourceType;
    const int type = int(z->senderType);
    // For these types the answer comes from the first input's reported size and rate when it
    // matches the code. Otherwise the EDID table below is searched as for the rest.
    if (type == SEND_CARD_TYPE_Gestrin || type == SEND_CARD_TYPE_Hallimor ||
        type == SEND_CARD_TYPE_GestrinEx || type == SEND_CARD_TYPE_Irvasco) {
        const SSenderVideoInfo& first = z->inputs[0];
        // A group also matches if the first input is one of its members; the size is then that of
        // the single member.
        if (code == first.inputBoard || (code == 80 && InRange(first.inputBoard, 1, 4)) ||
            (code == 81 && InRange(first.inputBoard, 5, 8))) {
            edid.inputCode = uint32_t(code);
            edid.width = first.inputWidth;
            edid.height = first.inputHeight;
            // Converting a negative float to an unsigned number is undefined, so it is raised to 0
            // first. The fraction is cut off, so 59.94 becomes 59.
            edid.refreshRate = uint32_t(std::max(0.0f, first.frameRate));
            return true;
        }
    }
    return EdidOf(*z, code, edid);
}

bool CFeedstageLogic::IsSupportInputSignalSetEdid(int, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    const int c = pos.sourceType;
    // For a processor the whole test comes down to refusing 18, 34, 37 and 38; every other code is
    // allowed.
    if (Src().IsProcessorV())
        return !InRange(c, 18, 38) || (c != 18 && c != 34 && c != 37 && c != 38);
    // Other senders refuse source 0 and the listed ranges, which include the SDI inputs and their
    // groups 96 and 97. Code 48, for example, is allowed.
    return !(c == 0 || InRange(c, 32, 47) || InRange(c, 64, 66) || InRange(c, 96, 112) ||
             c == 194 || c == 195);
}

bool CFeedstageLogic::IsSupportDPEdidExpand(int index, unsigned char code) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsDemo()) return false;
    if (Src().IsProcessorV()) {
        const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
        // A processor answers for this one code only, and the flag then belongs to the processor
        // and not to the input.
        if (!v || code != 33) return false;
        const int t = v->processorType;
        return (t == 0x20005 || t == 0x20009 || t == 0x2000A || t == 0x20013 || t == 0x2001F) &&
               v->bDpEdidExpand;
    }
    const SNewSenderCardInfo* z = ZOf(index);
    static const int kTypes[] = {
        SEND_CARD_TYPE_Verrandel,    SEND_CARD_TYPE_Oskarel,       SEND_CARD_TYPE_VerrandelPRO,
        SEND_CARD_TYPE_OskarelPRO,   SEND_CARD_TYPE_Selvadon,      SEND_CARD_TYPE_KaldrinPro,
        SEND_CARD_TYPE_KaldrinPro_U, SEND_CARD_TYPE_Rammoren,      SEND_CARD_TYPE_VerrandelPRO_G2,
        SEND_CARD_TYPE_Kesterval,    SEND_CARD_TYPE_KaldrinPro_VBO};
    // For other senders three things must agree: the code range, the sender type and the flag of
    // the input itself.
    if (!z || !InRange(code, 48, 55) ||
        std::find(std::begin(kTypes), std::end(kTypes), int(z->senderType)) == std::end(kTypes))
        return false;
    // The cached record keeps no sender-wide flag: the input's own decides.
    const SSenderVideoInfo* e = FirstInput(*z, code, false);
    return e && e->dpEdidExpand;
}

bool CFeedstageLogic::IsSupportHDMIEdidExpand(int index, unsigned char code) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsDemo()) return false;
    if (Src().IsProcessorV()) {
        const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
        // The HDMI code here is 32, where the DP test wants 33. The list of types below has one
        // more entry than the DP one, 0x20017.
        if (!v || code != 32) return false;
        const int t = v->processorType;
        return (t == 0x20005 || t == 0x20009 || t == 0x2000A || t == 0x20013 || t == 0x20017 ||
                t == 0x2001F) &&
               v->bHdmiEdidExpand;
    }
    const SNewSenderCardInfo* z = ZOf(index);
    // The same types as for DP without SEND_CARD_TYPE_KaldrinPro_VBO, so a new type has to be
    // considered for each list separately.
    static const int kTypes[] = {SEND_CARD_TYPE_Verrandel,       SEND_CARD_TYPE_Oskarel,
                                 SEND_CARD_TYPE_VerrandelPRO,    SEND_CARD_TYPE_OskarelPRO,
                                 SEND_CARD_TYPE_Selvadon,        SEND_CARD_TYPE_KaldrinPro,
                                 SEND_CARD_TYPE_KaldrinPro_U,    SEND_CARD_TYPE_Rammoren,
                                 SEND_CARD_TYPE_VerrandelPRO_G2, SEND_CARD_TYPE_Kesterval};
    if (!z || !InRange(code, 16, 23) ||
        std::find(std::begin(kTypes), std::end(kTypes), int(z->senderType)) == std::end(kTypes))
        return false;
    const SSenderVideoInfo* e = FirstInput(*z, code, false);
    return e && e->hdmiEdidExpand;
}

// The return value says whether a comparison was possible, and ok holds its outcome. On false ok
// is not written, so test the return value first.
bool CFeedstageLogic::CheckSuccessOldSenderSetEdid(int index, int width, int height, bool& ok) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    const SSenderCardInfo* s = Src().SRecord(index);
    if (!s) return false;
    ok = width == s->inputWidth && height == s->inputHeight;
    return true;
}

uint32_t CFeedstageLogic::SetEdidInfo(int index, int code, const SHwEdidInfo& edid) {
    FEEDSTAGE_LOGIC_GUARD;
    const bool demo = Src().IsDemo();
    // A demo goes on without an engine view and changes only the cached record.
    if (!demo && !UpdateInterface()) return kViewsUnavailable;
    if (Src().IsProcessorV() || !Src().IsSenderOnline(index)) return kClassNotServed;
    // S-family senders have one input, so the code is dropped and their own setter does the whole
    // job.
    if (Src().IsSenderS()) return SetSenderSEdid(index, edid);
    unsigned int id = Src().SenderId(index);
    if (!demo) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        SZEDIDParam p;
        p.inputIndex = uint8_t(code);
        // The rate goes out as 8 bits, and the cache below stores it cut the same way in edidKind.
        p.kind = uint8_t(edid.refreshRate);
        p.width = edid.width;
        p.height = edid.height;
        // Bits 1 to 6 of the flags become rates 0 to 5, and bit 0 is not sent in them. A value of
        // 6, with bits 1 and 2 set, turns on rates[0] and rates[1].
        for (int b = 0; b < 6; ++b) p.rates[b] = (edid.colorFlags >> (b + 1)) & 1;
        // The mode bits the detection reads back as the standard.
        p.mode = edid.standard;
        p.standardFormat = edid.connectPC != 0;
        p.last = edid.standard != 0;
        uint32_t rc = 0;
        // A DVI group has no EDID of its own, so each of its four members is given the same one: 1
        // to 4 for 80, 5 to 8 for 81.
        if (code == 80 || code == 81) {
            // A failed input stops the group and is what the caller hears.
            for (int m = code == 80 ? 1 : 5, end = m + 4; m < end && rc == 0; ++m) {
                p.inputIndex = uint8_t(m);
                rc = Call(m_pProcessorZOP, &IProcessorZOP::SetEDIDParam, &id, 1, p);
            }
            // The joint layout follows only when all four members took the EDID, with the EDID
            // size as the size of one part.
            if (rc == 0) rc = SetjointOffset(index, QSize(edid.width, edid.height));
        } else if (code != 96 && code != 97) {
            rc = Call(m_pProcessorZOP, &IProcessorZOP::SetEDIDParam, &id, 1, p);
        }
        if (rc) return rc;
        // Closes the batch before the save; its code is not looked at, while a failed save is
        // returned and leaves the cache unchanged.
        Call(m_pProcessorZOP, &IProcessorZOP::SetCmdBatchFinished, &id, 1);
        SZSaveSettingsParam save;
        save.flag1 = true;
        if (const uint32_t s = Call(m_pProcessorZOP, &IProcessorZOP::SaveSettings, &id, 1, save))
            return s;
    }
    SNewSenderCardInfo* z = ZOf(index);
    if (!z) return kNotRedetected;
    // One position k serves both tables, so the input entry and the EDID entry at k are written as
    // a pair for the same input.
    for (int k = 0; k < ZRec::kInputs; ++k) {
        const int n = z->inputs[k].inputBoard;
        // For a group this picks all of its members, so each cached input shows the size of one
        // part.
        const bool in = code == 80 ? InRange(n, 1, 4) : code == 81 ? InRange(n, 5, 8) : n == code;
        if (!in) continue;
        z->inputs[k].inputWidth = edid.width;
        z->inputs[k].inputHeight = edid.height;
        z->inputs[k].frameRate = float(edid.refreshRate);
        SZEdidEntry& e = z->inputEdids[k];
        // The number is written too, because the EDID entry at this position may have held another
        // input; the readers find entries by this number.
        e.edidIndex = uint8_t(n);
        e.edidKind = uint8_t(edid.refreshRate);
        e.edidMode = edid.standard;
        e.edidWidth = edid.width;
        e.edidHeight = edid.height;
        // The colour flags are kept whole here, including bit 0, so EdidOf returns exactly what
        // was set.
        e.edidRate = edid.colorFlags;
        e.edidCustom = edid.fractional;
    }
    return 0;
}

// --------------------------------------------------------------- layers

QRect CFeedstageLogic::GetKeepRatioWHRect(int index, int layer, QRect rect, EKeepRatioWH mode) {
    // Finds the picture size of the layer's source, derives the ratio from it, chooses a size of
    // that ratio, and last moves the edges so that the corner named by mode stays in place. An
    // offline sender gets its rectangle back unchanged.
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index)) return rect;
    CVideoLayerLimit::SetSenderIndex(index);
    SSignalPosInfo pos;
    if (const SNewSenderCardInfo* z = ZOf(index)) {
        // A layer outside the table leaves the source empty, and the ratio then comes from the
        // defaults below.
        if (layer >= 0 && layer < 32) pos.sourceType = z->layers[layer].layerSource;
    } else if (const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index))) {
        const SScreenGroupVInfo* g = v->CurGroup();
        // Both the group's own count and the table size limit the layer number.
        if (g && layer >= 0 && layer < std::min(g->layerCount, kVMaxGroupLayers)) {
            pos.slotNum = g->layers[layer].slotNumber;
            pos.boardIndex = g->layers[layer].boardIndex;
            pos.sourceType = g->layers[layer].inputNumber;
            pos.sourceIndex = g->layers[layer].sourceIndex;
        }
    }
    SHwEdidInfo edid;
    // Used unless an EDID with both dimensions is found, which also keeps the divisor ih above
    // zero.
    double iw = 1920, ih = 1080;
    if (GetInputSignalEDIDInfo(index, pos, edid) && edid.width && edid.height) {
        iw = edid.width;
        ih = edid.height;
    }
    SSenderVideoAndClipInfo cut;
    GetCutInfo(index, static_cast<unsigned char>(pos.sourceType), cut);
    // Runs after GetCutInfo on the same structure, so its values prevail where both answer. On a
    // processor only this second call fills anything in.
    GetInputSignalCutInfo(index, pos, cut);
    // A cut changes the visible shape, so its ratio replaces that of the full picture; a zero side
    // would spoil the division.
    if (cut.bCutOn && cut.cutWidth && cut.cutHeight) {
        iw = cut.cutWidth;
        ih = cut.cutHeight;
    }
    const double r = iw / ih;
    const int W = rect.width(), H = rect.height();
    auto round = [](double v) { return int(v + 0.5); };
    // wH is the width that suits the present height and hW the height that suits the present
    // width. For 800 x 800 and a 16:9 source they are 1422 and 450.
    const int wH = round(H * r), hW = round(W / r);
    // The smallest sizes allowed, with one side at 64. For 16:9 wMin is 64 x 36 and hMin is 114 x
    // 64, as 113.78 rounds up.
    const QSize wMin(64, round(64 / r)), hMin(round(64 * r), 64);
    QSize n;
    if (mode == enKeepTopLeftWidth) {
        // The width is kept even if the new height is larger than the rectangle: 800 x 400 with
        // 16:9 gives 800 x 450. The minimum steps in only when a side would fall below 64.
        n = QSize(W, hW);
        if (hW <= H && hW < 64)
            n = hMin;
        else if (wH <= W && wH < 64)
            n = wMin;
    } else if (mode == enKeepTopLeftHeight) {
        // The mirror case: the height is kept and the width may grow beyond the rectangle. The two
        // minimum tests are in the opposite order, so the width is checked first.
        n = QSize(wH, H);
        if (wH <= W && wH < 64)
            n = wMin;
        else if (hW <= H && hW < 64)
            n = hMin;
    } else if (hW <= H && hW >= 64) {
        n = QSize(W, hW);
    } else if (wH <= W && wH >= 64) {
        n = QSize(wH, H);
    } else if (hW <= H) {
        n = hMin;
    } else if (wH <= W) {
        n = wMin;
    } else {
        return rect;
    }
    QRect out = rect;
    switch (mode) {
        case enKeepTopLeft:
        case enKeepTopLeftWidth:
        case enKeepTopLeftHeight:
            // QRect's right and bottom are the last pixels inside, hence the minus 1: left 10 and
            // width 100 give right 109.
            out.setRight(rect.left() + n.width() - 1);
            out.setBottom(rect.top() + n.height() - 1);
            break;
        case enKeepTopRight:
            // The right edge stays and the left one moves. A rectangle from 0 to 99 with a new
            // width of 60 then runs from 40 to 99.
            out.setLeft(rect.right() + 1 - n.width());
            out.setBottom(rect.top() + n.height() - 1);
            break;
        case enKeepBottomRight:
            out.setLeft(rect.right() + 1 - n.width());
            out.setTop(rect.bottom() + 1 - n.height());
            break;
        default:
            // A mode without a corner of its own gets the rectangle back as it came.
            return rect;
    }
    return out;
}
