// Inputs of a sender as the pages list them: names, formats, signals and sizes,
// all answered from the cached device records.
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "DevlogicGlobal.h"
#include "FeedstageData.h"
#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "ProcessorSDefine.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// Z records are looked up by sender id, so the index goes through SenderId first. S records, in
// contrast, are fetched with the index itself. Callers test the result for null.
const SNewSenderCardInfo* ZOf(int index) {
    return Src().ZRecord(Src().SenderId(index));
}

// Does not check the sender family. The methods below settle that before they call it.
const SProcessorVInfo* VOf(int index) {
    return Src().VRecord(Src().SenderId(index));
}

// The first input entry with that number; with signal only those showing one.
const SSenderVideoInfo* ZEntry(const SNewSenderCardInfo& z, int number, bool signalOnly) {
    if (signalOnly) return ZRec::SignalEntry(z, number);
    for (const SSenderVideoInfo& e : z.inputs)
        if (e.inputBoard == number) return &e;
    return nullptr;
}

// The signal reply's own flag: a size may stay behind once the signal is gone.
bool VConnected(const SVInputEntry& e) {
    return e.connected != 0;
}

}  // namespace

// Draws on the same lists as GetAccessibleInputSignalType, so valid positions there run from 0 to
// this count minus 1. An offline or S-family sender, or a list that could not be read, counts as
// 0.
int CFeedstageLogic::GetAccessibleInputSignalCount(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index) || Src().IsSenderS()) return 0;
    if (Src().IsSenderZ()) {
        unsigned char numbers[32];
        int count = 0;
        return GetInputNumberListForAll(index, numbers, count) ? count : 0;
    }
    std::vector<SSignalPosInfo> list;
    return GetProcessorInputNumberList(index, list) ? int(list.size()) : 0;
}

// Turns position n of the input list into a signal position. An offline or S-family sender, or an
// n outside the list, gives a default-constructed position.
SSignalPosInfo CFeedstageLogic::GetAccessibleInputSignalType(int index, int n) {
    FEEDSTAGE_LOGIC_GUARD;
    SSignalPosInfo pos;
    if (!Src().IsSenderOnline(index) || Src().IsSenderS()) return pos;
    if (Src().IsProcessorV()) {
        std::vector<SSignalPosInfo> list;
        // The test for a negative n comes before the cast; as size_t a negative number would
        // become a huge one.
        if (GetProcessorInputNumberList(index, list) && n >= 0 && size_t(n) < list.size())
            pos = list[size_t(n)];
        return pos;
    }
    unsigned char numbers[32];
    int count = 0;
    GetInputNumberListForAll(index, numbers, count);
    // The limit of 32 keeps n inside the array whatever count comes back. When count stays 0,
    // every n is refused.
    if (n < 0 || n >= std::min(count, 32)) return pos;
    // Outside the V family the input number itself travels as sourceType, and the lookups below
    // search by it.
    pos.sourceType = numbers[n];
    // Finds which of four boards carries the input. The first match wins; without a match, or
    // without a record, the board fields keep their defaults.
    if (Src().ZRecord(Src().ZRecordId(index))) {
        for (int b = 0; b < 4; ++b) {
            SBoardSignalInfo board;
            CVideoLayerLimit::GetSingleBoardInfo(index, board, b);
            // At most the first four numbers of a board are searched, and fewer when its list is
            // shorter, so the iterator range stays inside the vector.
            const size_t places = std::min<size_t>(board.inputNumbers.size(), 4);
            if (std::find(board.inputNumbers.begin(), board.inputNumbers.begin() + long(places),
                          numbers[n]) != board.inputNumbers.begin() + long(places)) {
                pos.boardIndex = b;
                pos.boardType = board.boardType;
                break;
            }
        }
    }
    return pos;
}

// S and Z names depend only on the input number and come from the shared data object, or are empty
// if that does not exist. V names are built without a format, and useStoredName matters only
// there.
QString CFeedstageLogic::GetInputSignalTypeString(int index, const SSignalPosInfo& pos,
                                                  bool useStoredName) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index)) return QString();
    if (Src().IsSenderS() || Src().IsSenderZ())
        return g_pFeedstageData ? g_pFeedstageData->GetVideoInputTypeString(index, pos.sourceType)
                                : QString();
    return GetProcessorInputShowName(index, pos.slotNum, pos.sourceIndex, pos.sourceType, false,
                                     false, useStoredName);
}

// Prefers the name stored in the device, when asked for, and builds one from the input type if
// that is empty or alwaysBuild is set. A sender of another family or without a record gives an
// empty string; an input that is not found gives the fixed text.
QString CFeedstageLogic::GetProcessorInputShowName(int index, int slotNum, int sourceIndex,
                                                   int sourceType, bool withFormat,
                                                   bool alwaysBuild, bool useStoredName) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return QString();
    const SProcessorVInfo* v = VOf(index);
    if (!v) return QString();
    int seq = 0;
    // FindInput also fills seq, which the type name below needs, so the lookup has to come first.
    const SVInputEntry* e = FindInput(*v, slotNum, sourceIndex, sourceType, &seq);
    if (!e) return "unknow video";
    QString text;
    if (useStoredName) text = CFeedstageData::FromDeviceName(e->name, int(sizeof e->name));
    if (text.isEmpty() || alwaysBuild) {
        text = GetProcessorInputTypeName(index, seq, sourceIndex, sourceType, false, true);
        // The format is added only while a signal is present. An empty type name gets no format,
        // so the fallback at the end still applies instead of a format standing alone.
        if (withFormat && VConnected(*e) && !text.isEmpty())
            text += " " + GetProcessorInputFormat(index, slotNum, sourceIndex, sourceType,
                                                  alwaysBuild, alwaysBuild, alwaysBuild);
    }
    return text.isEmpty() ? QString("unknow video") : text;
}

// Reduces a name to its bare type. It asks for the built name, not the stored one, since stripping
// characters would mangle a name given freely.
QString CFeedstageLogic::GetPureInputSignalTypeString(int index, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    QString text = GetInputSignalTypeString(index, pos, false);
    // Drops digits, hyphens, small x, dots and parentheses, so a text like "HDMI2.0-1" becomes
    // "HDMI". "ST2110" loses its digits too, which is why a bare "ST" is turned back on the next
    // line.
    text.remove(QRegularExpression("[0-9\\-x.()]"));
    return text == "ST" ? QString("ST2110") : text;
}

// For V inputs brief has no effect: the three format switches are passed as true. For S and Z it
// is handed on to GetFormInputFormat.
QString CFeedstageLogic::GetInputSignalFormatString(int index, const SSignalPosInfo& pos,
                                                    bool brief) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index)) return QString();
    if (Src().IsSenderS() || Src().IsSenderZ())
        return GetFormInputFormat(index, pos.sourceType, brief);
    if (Src().IsProcessorV())
        return GetProcessorInputFormat(index, pos.slotNum, pos.sourceIndex, pos.sourceType, true,
                                       true, true);
    return QString();
}

// A Z record is tried first, with brief turned into three switches that are off when it is set.
// Only without such a record is the sender looked up in the S family.
QString CFeedstageLogic::GetFormInputFormat(int index, int inputNumber, bool brief) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return QString();
    if (const SNewSenderCardInfo* z = ZOf(index))
        return CVideoLayerLimit::GetInputFormat(inputNumber, z, !brief, !brief, !brief);
    // An S-family sender has one input: DVI (1) or HDMI (16).
    const SSenderCardInfo* s = Src().SRecord(index);
    // Bit 0 of inputFlags chooses DVI. With it set, asking for input 1 gets an answer and asking
    // for 16 gets an empty string; with it clear it is the reverse.
    if (!s || inputNumber != ((s->inputFlags & 1) ? 1 : 16)) return QString();
    return Src().InputSignalInfo(index, brief);
}

// Tries four sources in order: the cut window, the live signal, the EDID and finally 1920 by 1080.
// A cut 2000 wide on a reference 1920 wide yields 1920.
QSize CFeedstageLogic::GetInputSignalAddToLayerSize(int index, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    CVideoLayerLimit::SetSenderIndex(index);
    // A cut input shows its window, never more than the reference size.
    SSenderVideoAndClipInfo cut;
    if (GetInputSignalCutInfo(index, pos, cut) && cut.bCutOn)
        return QSize(std::min(cut.cutWidth, cut.refWidth), std::min(cut.cutHeight, cut.refHeight));
    SHwSenderVideoInfo info;
    // The return value alone is not enough: a V input without a signal also returns true and may
    // still hold an old size. Bit 0 of statusFlags says whether the signal is there.
    if (GetInputSignalInfo(index, pos, info) && (info.statusFlags & 1))
        return QSize(info.timing[3], info.timing[4]);
    SHwEdidInfo edid;
    if (GetInputSignalEDIDInfo(index, pos, edid)) return QSize(edid.width, edid.height);
    return QSize(1920, 1080);
}

// The result is cleared first and filled only once an entry is found, so after false it holds
// defaults and nothing from an earlier call.
bool CFeedstageLogic::GetInputSignalInfo(int index, const SSignalPosInfo& pos,
                                         SHwSenderVideoInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    info = SHwSenderVideoInfo();
    if (!Src().IsSenderOnline(index) || Src().IsSenderS()) return false;
    if (Src().IsSenderZ()) {
        const SNewSenderCardInfo* z = ZOf(index);
        const SSenderVideoInfo* e = z ? ZEntry(*z, pos.sourceType, true) : nullptr;
        // A Z entry with a zero side is treated as having no signal information, even though
        // SignalEntry returned it.
        if (!e || e->inputWidth == 0 || e->inputHeight == 0) return false;
        info.inputNumber = e->inputBoard;
        info.statusFlags = e->inputValid;
        info.signalKind = e->inputKind;
        // The order matters: width must land in slot 3 and height in slot 4, where the V branch
        // also puts them and GetInputSignalAddToLayerSize reads them.
        const uint16_t timing[6] = {e->inputWord0, e->inputWord1,  e->inputWord2,
                                    e->inputWidth, e->inputHeight, e->inputWord3};
        std::copy(timing, timing + 6, info.timing);
        info.frameRate = e->frameRate;
        // The three status bytes that follow the frame rate in the entry.
        info.extra[0] = e->inputScanFlags;
        info.extra[1] = e->dpFlag;
        info.extra[2] = e->dpEdidExpand;
        return true;
    }
    if (!Src().IsProcessorV()) return false;
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e =
        v ? FindInput(*v, pos.slotNum, pos.sourceIndex, pos.sourceType) : nullptr;
    if (!e) return false;
    info.inputNumber = info.signalKind = uint8_t(pos.sourceType);
    // Being disconnected is not a failure for V inputs. The call still returns true and reports
    // the state in bit 0.
    info.statusFlags = VConnected(*e) ? 1 : 0;
    info.timing[3] = uint16_t(e->width);
    info.timing[4] = uint16_t(e->height);
    info.frameRate = float(e->frameRate);
    info.extra[2] = e->hdr;
    int w = 0, h = 0;
    // Source type 37 reports the combined mosaic size, as ProcessorInputEdid does, so signal and
    // EDID sizes agree in kind.
    if (pos.sourceType == 37 && MosaicSize(*v, w, h)) {
        info.timing[3] = uint16_t(w);
        info.timing[4] = uint16_t(h);
    }
    return true;
}

// Each family has its own sign of a signal: a non-zero size for S, bit 0 of inputValid for Z, and
// the connected flag for V. A missing record or entry means not connected.
bool CFeedstageLogic::IsInputSignalConnected(int index, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index)) return false;
    if (Src().IsSenderS()) {
        const SSenderCardInfo* s = Src().SRecord(index);
        return s && s->inputWidth != 0 && s->inputHeight != 0;
    }
    if (Src().IsSenderZ()) {
        const SNewSenderCardInfo* z = ZOf(index);
        // Takes the first entry with this number whether or not it shows a signal; the flag is
        // tested on the next line.
        const SSenderVideoInfo* e = z ? ZEntry(*z, pos.sourceType, false) : nullptr;
        return e && (e->inputValid & 1);
    }
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e =
        v ? FindInput(*v, pos.slotNum, pos.sourceIndex, pos.sourceType) : nullptr;
    return e && VConnected(*e);
}

// On a V processor slot and source index identify an input, so two positions that differ only in
// sourceType are equal. For other families sourceType is the input number and the only thing
// compared.
bool CFeedstageLogic::IsInputSignalInfoEqual(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return a.sourceType == b.sourceType;
    return a.slotNum == b.slotNum && a.sourceIndex == b.sourceIndex;
}

bool CFeedstageLogic::IsSupportInputSignalBalanceSet(int index, const SSignalPosInfo& pos) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return Src().IsSupportBalanceSettings(index, pos.sourceType);
    // On V processors only source type 32 can qualify, and the models listed below are excluded
    // even then. A model not in the list counts as supporting it.
    if (pos.sourceType != 32) return false;
    switch (Src().SenderType(index)) {
        case 0x20005:
        case 0x20009:
        case 0x2000A:
        case 0x2000B:
        case 0x20013:
        case 0x20017:
        case 0x2001C:
        case 0x2001D:
        case 0x2001E:
        case 0x2001F:
            return false;
        default:
            return true;
    }
}

// Reads bit 3 of inputValid from the first entry with this number: a value of 9 gives true, 1
// gives false. V processors and unknown inputs give false.
bool CFeedstageLogic::GetVideoInputRange(int index, unsigned char code) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    const SNewSenderCardInfo* z = ZOf(index);
    const SSenderVideoInfo* e = z ? ZEntry(*z, code, false) : nullptr;
    return e && (e->inputValid & 8);
}

// An entry with the right number but a zero side is passed over and the search goes on. With no
// usable entry, no Z record or a V processor, the answer is 1920 by 1080.
QSize CFeedstageLogic::GetInputNumberSize(int index, unsigned char code) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = Src().IsProcessorV() ? nullptr : ZOf(index);
    if (z)
        for (const SSenderVideoInfo& e : z->inputs)
            if (e.inputBoard == code && e.inputWidth && e.inputHeight)
                return QSize(e.inputWidth, e.inputHeight);
    return QSize(1920, 1080);
}

// The size is the reach of the layers for Z and V senders, and the input's own size for S. The
// type named in the first test is answered from its inputs instead, before the family checks.
QSize CFeedstageLogic::GetSenderVideoSignalSize(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    // Grows s to the right and bottom edge of a layer, measured from the origin: layers at x 0 and
    // x 1920, each 1920 wide, give 3840. Empty layers are skipped so that their offset does not
    // count.
    auto extent = [](int x, int y, int w, int h, QSize& s) {
        if (w == 0 || h == 0) return;
        s.setWidth(std::max(s.width(), x + w));
        s.setHeight(std::max(s.height(), y + h));
    };
    if (Src().SenderTypeName(index) == "Gestrin") {
        const SNewSenderCardInfo* z = ZOf(index);
        // The first entry whose inputValid is exactly 1 decides. If its number is neither 1 nor 16
        // the result is 0 by 0, and later entries are not looked at.
        if (z)
            for (const SSenderVideoInfo& e : z->inputs)
                if (e.inputValid == 1)
                    return e.inputBoard == 1 || e.inputBoard == 16
                               ? QSize(e.inputWidth, e.inputHeight)
                               : QSize(0, 0);
        return QSize(0, 0);
    }
    QSize s(0, 0);
    if (Src().IsSenderZ()) {
        if (const SNewSenderCardInfo* z = ZOf(index))
            for (const SSenderLayer& l : z->layers)
                extent(l.layerX, l.layerY, l.layerWidth, l.layerHeight, s);
    } else if (Src().IsSenderS()) {
        if (const SSenderCardInfo* r = Src().SRecord(index))
            s = QSize(r->inputWidth, r->inputHeight);
    } else if (Src().IsProcessorV()) {
        const SProcessorVInfo* v = VOf(index);
        if (const SScreenGroupVInfo* g = v ? v->CurGroup() : nullptr) {
            // The count comes from the record, so it is clamped to the array's limit before it
            // drives the loop.
            const int n = std::clamp(g->layerCount, 0, kVMaxGroupLayers);
            for (int i = 0; i < n; ++i)
                extent(g->layers[i].x, g->layers[i].y, g->layers[i].width, g->layers[i].height, s);
        }
    }
    return s;
}

// Sets inputCode only where a single input gives the size: the S branch and the five types listed
// below. When the size comes from layers, or is 0 by 0, the caller's value stays.
QSize CFeedstageLogic::GetSenderVideoSignalSize(int index, int& inputCode) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return QSize(0, 0);
    if (Src().IsSenderS()) {
        const SSenderCardInfo* r = Src().SRecord(index);
        if (!r || r->inputWidth == 0 || r->inputHeight == 0) return QSize(0, 0);
        inputCode = (r->inputFlags & 1) ? 1 : 16;
        return QSize(r->inputWidth, r->inputHeight);
    }
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return QSize(0, 0);
    const int type = Src().SenderType(index);
    // The first layer's source steers the rest of the method. If it is 0, both paths below return
    // 0 by 0.
    const uint8_t first = z->layers[0].layerSource;
    if (type == SEND_CARD_TYPE_Frambel || type == SEND_CARD_TYPE_FrambelEx ||
        type == SEND_CARD_TYPE_Gestrin || type == SEND_CARD_TYPE_GestrinEx ||
        type == SEND_CARD_TYPE_Irvasco) {
        if (first == 0) return QSize(0, 0);
        for (const SSenderVideoInfo& e : z->inputs) {
            if (!(e.inputValid & 1)) continue;
            // Only the first input with bit 0 set is considered. Any number other than 1 or 16
            // ends the search with 0 by 0.
            if (e.inputBoard != 1 && e.inputBoard != 16) return QSize(0, 0);
            inputCode = e.inputBoard;
            return QSize(e.inputWidth, e.inputHeight);
        }
        return QSize(0, 0);
    }
    if (first == 0) return QSize(0, 0);
    bool matched = false;
    for (const SSenderVideoInfo& e : z->inputs) {
        const int c = e.inputBoard;
        // Sources 96 and 80 each cover four inputs: 96 matches 34 to 37 and 80 matches 1 to 4.
        // With a first source of 96, a valid input 35 is enough.
        const bool same =
            c == first || (first == 96 && c >= 34 && c <= 37) || (first == 80 && c >= 1 && c <= 4);
        if (same && (e.inputValid & 1)) matched = true;
    }
    // Layers keep their sizes without a signal, so they are measured only once a matching input is
    // valid.
    if (!matched) return QSize(0, 0);
    QSize s(0, 0);
    for (const SSenderLayer& l : z->layers) {
        // Layers without a source are left out here, whereas the other overload leaves out layers
        // of zero size.
        if (l.layerSource == 0) continue;
        s.setWidth(std::max(s.width(), l.layerX + l.layerWidth));
        s.setHeight(std::max(s.height(), l.layerY + l.layerHeight));
    }
    return s;
}

// Gives the highest frame rate among the inputs that count for the sender's family, or 0 if it is
// offline, has no record or has no such input.
float CFeedstageLogic::GetAllInputMaxRate(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index)) return 0.0f;
    float best = 0.0f;
    if (Src().IsProcessorV()) {
        const SProcessorVInfo* v = VOf(index);
        if (!v) return 0.0f;
        // Only boards of class 4 are searched, and an input must be both connected and in use. A
        // fast signal that is not in use does not raise the result.
        for (const SBoardInfo& b : v->boards)
            if (b.boardClass == 4)
                for (const SVInputEntry& e : b.inputs)
                    if (e.connected && e.inUse) best = std::max(best, float(e.frameRate));
        return best;
    }
    if (Src().IsSenderZ()) {
        const SNewSenderCardInfo* z = ZOf(index);
        // A non-zero inputValid is enough here, which is a wider test than the bit 0 used in
        // IsInputSignalConnected.
        if (z)
            for (const SSenderVideoInfo& e : z->inputs)
                if (e.inputValid != 0) best = std::max(best, e.frameRate);
        return best;
    }
    const SSenderCardInfo* s = Src().SRecord(index);
    // A zero side means no signal, so a rate left in the record is not reported.
    if (!s || s->inputWidth == 0 || s->inputHeight == 0) return 0.0f;
    const int type = Src().SenderType(index);
    if (type != SEND_CARD_TYPE_Brennick && type != SEND_CARD_TYPE_Cadderly &&
        type != SEND_CARD_TYPE_Dunvorra)
        return float(s->r3B);  // the rate the sender reports (detect byte 0x3B)
    // These models measure the frame period in ticks of a 125 MHz clock.
    if (s->vSync == 0) return 0.0f;
    // The rate is clock ticks per second divided by ticks per frame, so the zero test above has to
    // come first.
    const float rate = 125000000.0f / float(s->vSync);
    // Whole ticks rarely give a round rate. A period of 2083333 yields about 60.00001 and snaps to
    // 60, while 59.94 is too far from 60 and is returned as measured.
    for (float snap : {50.0f, 60.0f, 120.0f, 240.0f})
        if (std::fabs(rate - snap) <= 0.01f) return snap;
    return rate;
}
