// Inputs of a video processor: names, type names, formats, the offered list,
// fibre-loop members, and the per-input picture settings.
#include <QColor>
#include <QStringList>
#include <QTextCodec>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "FeedstageData.h"
#include "FeedstageLogic.h"
#include "FeedstagePositions.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "SenderData.h"

namespace {

// Answers questions about a processor's inputs from the cached V record and writes changes of
// their settings to the device. Readers find an input by slot, source index and source type, then
// convert the record's scaled integers to the caller's units. Most setters fill the engine
// requests, pass them through RunInputSteps and update the cached input only on success, so the
// readers then return the new value. In demo mode the engine is skipped and the cache alone
// changes. Colour settings are also passed on to the project's sender. This code is for a sender
// that is not of the processor kind.
constexpr uint32_t kClassNotServed = 0x80000008u;
// Returned when the engine's interface cannot be obtained, and by the name setter also when the
// GBK codec is missing.
constexpr uint32_t kViewsUnavailable = 0xE0830001u;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// Null when the sender is not a V processor or has no record, so one test by the caller covers
// both.
SProcessorVInfo* VOf(int index) {
    return Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
}

// What was set on an input reaches the project's copy that the processor
// file exports, as the project update would read it.
void ColourToProject(CFeedstageLogic& logic, int index, int slot, int at, int type) {
    if (CSender* s = Src().ProjectSender(index))
        CSenderData::ProcessorInputColourToProject(index, logic, *s, slot, at, type,
                                                   !Src().IsDemo());
}

// Models whose input names follow their own table.
enum : int {
    kValdorin = 0x20005,
    kTrevassin = 0x2000B,
    kQuarrin = 0x20013,
    kYallorin = 0x20017,
    kLorvennePro = 0x2001C,
    kNestrovan = 0x2001D,
    kLammerin = 0x2001E,
    kUmbrevan = 0x2001F,
};

// Decides which of the two naming schemes GetProcessorInputTypeName tries first.
bool NamedInputModel(int type) {
    switch (type) {
        case kValdorin:
        case kTrevassin:
        case kQuarrin:
        case kYallorin:
        case kLorvennePro:
        case kNestrovan:
        case kLammerin:
        case kUmbrevan:
            return true;
        default:
            return false;
    }
}

// The lowest source index of a kind on this processor, so that each
// processor numbers its own inputs from one; the asked index when the record
// holds none of the kind.
int NumberingBase(const SProcessorVInfo* v, int sourceType, int sourceIndex) {
    int base = sourceIndex;
    bool found = false;
    if (v) {
        for (const SBoardInfo& b : v->boards) {
            // Boards of class 4 are the ones whose inputs are read throughout; the fibre boards
            // handled further down have class 5.
            if (b.boardClass != 4) continue;
            const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
            for (size_t i = 0; i < n; ++i) {
                const SVInputEntry& e = b.inputs[i];
                if (int(e.signalType) != sourceType) continue;
                // The first match replaces the asked index instead of being compared with it, so
                // the result comes from the record. For indexes 4 and 5 of a kind the base is 4,
                // and index 5 is then numbered 5 - 4 + 1 = 2.
                base = found ? std::min(base, int(e.sourceIndex)) : int(e.sourceIndex);
                found = true;
            }
        }
    }
    return base;
}

SSignalPosInfo PosOf(const SBoardInfo& b, const SVInputEntry& e) {
    SSignalPosInfo p;
    p.slotNum = e.slotNum;
    p.boardType = b.boardType;
    p.boardIndex = b.boardIndex;
    p.sourceType = e.signalType;
    p.sourceIndex = e.sourceIndex;
    return p;
}

// A type missing from the order ranks -1 and therefore sorts ahead of the listed ones.
int Rank(const int* order, int count, int sourceType) {
    for (int i = 0; i < count; ++i)
        if (order[i] == sourceType) return i;
    return -1;
}

// Builds the caller's view of a record entry. The frame rate stays in hundredths of a hertz, which
// GetProcessorInputFormat divides out.
SInputVideoSignalInfo SignalOf(const SBoardInfo& b, const SVInputEntry& e) {
    SInputVideoSignalInfo s;
    s.mark.slotNum = e.slotNum;
    s.mark.boardType = b.boardType;
    s.mark.boardIndex = b.boardIndex;
    s.mark.sourceType = e.signalType;
    s.mark.sourceIndex = e.sourceIndex;
    s.connected = e.connected;
    s.inUse = e.inUse;
    s.hdr = e.hdr;
    s.interlaced = e.interlaced;
    s.lowDelay = e.lowDelay;
    s.grayExpand = e.grayExpand;
    s.width = uint16_t(e.width);
    s.height = uint16_t(e.height);
    s.frameRate = e.rate100;
    s.bitDepth = e.bitDepth;
    s.colorFormat = e.colorFormat;
    s.interfaceRate = e.interfaceRate;
    return s;
}

}  // namespace

// ------------------------------------------------------------ inputs

QString CFeedstageLogic::GetProcessorInputName(int index, int slotNum, int sourceIndex,
                                               int sourceType) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    if (!e) return QString();
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    if (!codec) return QString();
    // A name that fills its field may have no terminator, so the search is bounded by the field
    // and the full length is used when no zero is found.
    const void* zero = std::memchr(e->name, 0, sizeof e->name);
    const int n = zero ? int(static_cast<const char*>(zero) - e->name) : int(sizeof e->name);
    return codec->toUnicode(e->name, n);
}

QString CFeedstageLogic::GetProcessorInputTypeName(int index, int board, int sourceIndex,
                                                   int sourceType, bool boardIsSlot,
                                                   bool withBoardPrefix) {
    // Builds the label of an input's connector. Models with their own table get fixed names or
    // numbers counted from the model's lowest index of that kind, without a board prefix. Other
    // models, and kinds missing from the table, get prefix, kind and source index plus one: board
    // 0, type 17, index 2 gives 1-HDMI3.
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return QString();
    // The prefix needs the board's sequence number, so a physical slot is translated first.
    if (boardIsSlot) board = TranBoardPhyToSeq(index, board, sourceIndex, sourceType);
    const int type = Src().SenderType(index);
    const SProcessorVInfo* v = VOf(index);
    // offset is the number given to the first input of the kind; DVI on one model starts at 3.
    auto number = [&](int offset) {
        return QString::number(sourceIndex - NumberingBase(v, sourceType, sourceIndex) + offset);
    };
    if (NamedInputModel(type)) {
        switch (sourceType) {
            case 16:
                return "DVI" + number(type == kLorvennePro ? 3 : 1);
            case 17:
                if (type == kYallorin) return "HDMI2";
                // Numbered from the source index directly rather than from the record: index 4
                // gives HDMI1.
                if (type == kUmbrevan) return "HDMI" + QString::number(sourceIndex - 3);
                return "HDMI" + number(1);
            case 22:
                return "DL-DVI" + number(1);
            case 32:
                return type == kYallorin ? "HDMI1(2.0)" : "HDMI2.0";
            case 33:
                return type == kLorvennePro || type == kQuarrin ? "DP1.2" : "DP";
            case 37:
                return "MOSAIC";
            case 38:
                return (type == kYallorin ? "Fiber1-" : "Fiber") + number(1);
            default:
                break;
        }
    }
    const QString prefix = withBoardPrefix ? QString("%1-").arg(board + 1) : QString();
    QString kind;
    switch (sourceType) {
        case 16:
            kind = "DVI";
            break;
        case 17:
        case 32:
        case 35:
            kind = "HDMI";
            break;
        case 18:
            kind = "3G SDI";
            break;
        case 33:
            kind = "DP";
            break;
        case 34:
            kind = "SDI";
            break;
        case 36:
            kind = "ST2110";
            break;
        case 37:
            kind = "Mosaic";
            break;
        case 38:
            kind = "Fiber";
            break;
        default:
            break;
    }
    // These two model cases come before the test for an unknown kind and return without prefix or
    // number.
    if (type == kYallorin && sourceType == 18) return "SDI";
    if (type == kQuarrin) return kind;
    if (kind.isEmpty()) return "unknow video";
    // Type 36 carries no number, just the prefix and kind.
    if (sourceType == 36) return prefix + kind;
    return prefix + kind + QString::number(sourceIndex + 1);
}

QString CFeedstageLogic::GetProcessorInputFormat(SInputVideoSignalInfo info, bool withColorFormat,
                                                 bool withBitDepth, bool withHdr) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV() || !info.connected) return QString();
    const float rate = float(info.frameRate) / 100.0f;
    // Six significant digits in g format drop trailing zeros, so 6000 prints as 60 and 5994 as
    // 59.94.
    QString text = QString(info.interlaced ? "%1x%2i@%3Hz" : "%1x%2@%3Hz")
                       .arg(info.width)
                       .arg(info.height)
                       .arg(QString::number(double(rate), 'g', 6));
    // Depths other than 8, 10 and 12 are left out of the text rather than printed.
    if (withBitDepth && (info.bitDepth == 8 || info.bitDepth == 10 || info.bitDepth == 12))
        text += QString(",%1bit").arg(info.bitDepth);
    static const char* const kFormats[] = {",RGB", ",YCbCr444", ",YCbCr422", ",YCbCr420"};
    // The range test also protects the table lookup, as the value comes from the signal info.
    if (withColorFormat && info.colorFormat >= 0 && info.colorFormat < 4)
        text += kFormats[info.colorFormat];
    if (withHdr && info.hdr) text += ",HDR";
    return text;
}

QString CFeedstageLogic::GetProcessorInputFormat(int index, int slotNum, int sourceIndex,
                                                 int sourceType, bool withColorFormat,
                                                 bool withBitDepth, bool withHdr) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    if (!v) return QString();
    QString text;
    // Kept apart from text, because a matched but disconnected input also yields an empty text.
    bool matched = false;
    for (const SBoardInfo& b : v->boards) {
        if (b.boardClass != 4) continue;
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i) {
            const SVInputEntry& e = b.inputs[i];
            if (e.slotNum != slotNum || e.sourceIndex != sourceIndex ||
                int(e.signalType) != sourceType)
                continue;
            text = static_cast<IFeedstageLogic*>(this)->GetProcessorInputFormat(
                SignalOf(b, e), withColorFormat, withBitDepth, withHdr);
            matched = true;
            // Leaves the loop over inputs, not the one over boards, so a match on a later board
            // replaces the text.
            break;
        }
    }
    if (!matched) return QString();
    // For type 37 the text found above is replaced by the labels of the first grouping's members
    // joined with dashes, since such an input is made up of others. Without a grouping the text is
    // empty.
    if (sourceType == 37) {
        QStringList parts;
        if (!v->groupings.empty())
            for (const SGroupingInterface& m : v->groupings.front().interfaces)
                parts << GetInputSignalTypeString(index, PosOfMark(m.mark), false);
        text = parts.join("-");
    }
    return text;
}

// Lists the inputs in use on the boards that are present. The list is cleared even when the call
// fails, and true with an empty list means that no input is in use.
bool CFeedstageLogic::GetProcessorInputNumberList(int index, std::vector<SSignalPosInfo>& list) {
    FEEDSTAGE_LOGIC_GUARD;
    list.clear();
    const SProcessorVInfo* v = VOf(index);
    if (!v) return false;
    for (const SBoardInfo& b : v->boards) {
        if (b.boardClass != 4 || !b.present) continue;
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i)
            if (b.inputs[i].inUse) list.push_back(PosOf(b, b.inputs[i]));
    }
    static const int kYallorinOrder[] = {32, 17, 16, 18, 38, 37};
    static const int kLorvenneOrder[] = {32, 33, 22, 16, 37};
    const int type = Src().SenderType(index);
    const int* order = nullptr;
    int count = 0;
    if (type == kYallorin) {
        order = kYallorinOrder;
        count = 6;
    } else if (type == kLorvennePro) {
        order = kLorvenneOrder;
        count = 5;
    }
    if (order)
        std::stable_sort(
            list.begin(), list.end(), [&](const SSignalPosInfo& a, const SSignalPosInfo& b) {
                return Rank(order, count, a.sourceType) < Rank(order, count, b.sourceType);
            });
    return true;
}

bool CFeedstageLogic::GetInputNumberListFromFiberVideoLoop(int index, int loopNumber,
                                                           std::vector<SSignalPosInfo>& list) {
    // Gives the member inputs of the fibre loop with the given number. True means that the record
    // was read, not that the loop was found.
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    if (!v) return false;
    // The stated board count is held between 0 and the array limit before it is used as an index
    // bound.
    const int boards = std::min(std::max(v->boardCount, 0), kVMaxBoards);
    for (int k = 0; k < boards; ++k) {
        const SBoardInfo& b = v->boards[k];
        if (!b.present || b.boardClass != 5) continue;
        const size_t n = std::min<size_t>(b.fibers.size(), kVMaxFibers);
        for (size_t f = 0; f < n; ++f) {
            if (b.fibers[f].fiberNum != loopNumber) continue;
            // Cleared on a match, so without one the list keeps what the caller passed in. If
            // several fibres carry the number, the last one read supplies the members.
            list.clear();
            for (const sVideoMark& m : b.fibers[f].loopMembers) list.push_back(PosOfMark(m));
        }
    }
    return true;
}

bool CFeedstageLogic::IsProcessorInputConnected(int index, int slotNum, int sourceIndex,
                                                int sourceType) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    return e && e->connected;
}

QString CFeedstageLogic::GetOutVideoName(int board, int type, int port) {
    FEEDSTAGE_LOGIC_GUARD;
    // Only output types 160 and 161 have names. Board and port are shown from one: board 0, type
    // 161, port 1 gives 1-HDMI2.
    const char* kind = type == 160 ? "DVI" : type == 161 ? "HDMI" : nullptr;
    if (!kind) return QString();
    return QString("%1-%2%3").arg(board + 1).arg(kind).arg(port + 1);
}

// --------------------------------------------------- picture settings

int CFeedstageLogic::GetInputBrightness(int index, int slotNum, int sourceIndex, int sourceType) {
    FEEDSTAGE_LOGIC_GUARD;
    // The code does not fit a positive int, so a caller sees a negative number here. A processor
    // that lacks the input answers 0 instead.
    if (!Src().IsProcessorV()) return int(kClassNotServed);
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    // The record holds hundredths, matching the factor in SetInputBrightness: 5000 reads back as
    // 50.
    return e ? e->brightness / 100 : 0;
}

// Converts the cached switch, temperature and gains. On false, out is unchanged.
bool CFeedstageLogic::GetInputColorTemp(int index, int slotNum, int sourceIndex, int sourceType,
                                        SHwColorTemp& out) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    if (!e) return false;
    out.bEnable = e->colorTempSwitch ? 1 : 0;
    out.colorTemp = e->colorTemp;
    uint8_t* parts[3] = {&out.gainR, &out.gainG, &out.gainB};
    for (int c = 0; c < 3; ++c)
        *parts[c] = uint8_t(std::lround(float(e->gains[c]) * 255.0f / 10000.0f));
    return true;
}

bool CFeedstageLogic::GetInputPictureAdjust(int index, int slotNum, int sourceIndex, int sourceType,
                                            SHwPictureAdjust& out) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    if (!e) return false;
    out.bEnable = 1;
    // Hue is held in 1/1024 steps and saturation and contrast in hundredths, the factors that
    // SetInputPictureAdj multiplies by.
    out.hue = float(e->hue) / 1024.0f;
    out.saturation = float(e->saturation) / 100.0f;
    out.brightComp = e->lumaCompensation;
    out.contrast = float(e->contrast) / 100.0f;
    return true;
}

bool CFeedstageLogic::GetInputRange(int index, int slotNum, int sourceIndex, int sourceType) {
    FEEDSTAGE_LOGIC_GUARD;
    // A sender that is not a processor answers true, whereas a processor without this input
    // answers false.
    if (!Src().IsProcessorV()) return true;
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    return e && e->grayExpand;
}

bool CFeedstageLogic::GetInputLowDelay(int index, int slotNum, int sourceIndex, int sourceType) {
    FEEDSTAGE_LOGIC_GUARD;
    // These models report no low delay whatever the record holds, so the record is not consulted.
    switch (Src().SenderType(index)) {
        case 0x20009:
        case 0x2000A:
        case kQuarrin:
        case kYallorin:
        case kLorvennePro:
            return false;
        default:
            break;
    }
    const SProcessorVInfo* v = VOf(index);
    const SVInputEntry* e = v ? FindInput(*v, slotNum, sourceIndex, sourceType) : nullptr;
    return e && e->lowDelay;
}

bool CFeedstageLogic::GetInputVideoSignalInfo(int index, int slotNum, int sourceIndex,
                                              SInputVideoSignalInfo* out) {
    FEEDSTAGE_LOGIC_GUARD;
    // Matches by slot and source index without the source type, and the first match in board order
    // wins. On false, out is not written.
    SProcessorVInfo* v = VOf(index);
    if (!v || !out) return false;
    for (const SBoardInfo& b : v->boards) {
        if (b.boardClass != 4) continue;
        const size_t n = std::min<size_t>(b.inputs.size(), kVMaxInputs);
        for (size_t i = 0; i < n; ++i)
            if (b.inputs[i].slotNum == slotNum && b.inputs[i].sourceIndex == sourceIndex) {
                *out = SignalOf(b, b.inputs[i]);
                return true;
            }
    }
    return false;
}

uint32_t CFeedstageLogic::SetInputSignalName(int index, int slotNum, int sourceIndex,
                                             int sourceType, QString name) {
    FEEDSTAGE_LOGIC_GUARD;
    // The views first: without them the answer is that, whatever the class.
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsProcessorV()) return kClassNotServed;
    // Checked before the conversion to the device's encoding, so a missing codec stops the call
    // before anything is sent or cached.
    if (!QTextCodec::codecForName("GBK")) return kViewsUnavailable;
    SVSetInputVideonName r;
    r.slotNum = slotNum;
    r.videoIndex = sourceIndex;
    // The converter is given the field's size so that it can bound the name.
    CFeedstageData::ToDeviceName(name, r.name, int(sizeof r.name));
    unsigned int id = Src().SenderId(index);
    // In demo mode there is no engine to call, and the new name goes straight to the cached
    // record.
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SetInputVideoName, id, r);
        // The save runs only after the name was accepted. If either call fails, the cached name
        // stays as it was.
        if (!rc) rc = Call(m_pProcessorVOP, &IProcessorVOP::SaveSettings, &id, 1);
        if (rc) return rc;
    }
    SProcessorVInfo* v = VOf(index);
    // By now the device has accepted the name, so a missing record or input does not turn the
    // result into an error.
    if (!v) return 0;
    if (SVInputEntry* e =
            const_cast<SVInputEntry*>(FindInput(*v, slotNum, sourceIndex, sourceType)))
        std::memcpy(e->name, r.name, sizeof r.name);
    return 0;
}

// Runs the engine steps of one input change in order, the first refusal
// ending it; then the save when asked for.
uint32_t CFeedstageLogic::RunInputSteps(int index, std::initializer_list<InputStep> steps,
                                        bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    if (!UpdateInterface()) return kViewsUnavailable;
    // Demo success is reported before the engine pointer is looked at, and the setters then go on
    // to change the cache.
    if (Src().IsDemo()) return 0;
    if (!m_pProcessorVOP) return kViewsUnavailable;
    unsigned int id = Src().SenderId(index);
    for (const InputStep& step : steps)
        if (const uint32_t rc = Free([&, op = m_pProcessorVOP] { return step(*op, id); }))
            return rc;
    // Settings are saved once after the last step, not after each.
    return save ? Call(m_pProcessorVOP, &IProcessorVOP::SaveSettings, &id, 1) : 0;
}

// Finds the cached entry for writing. Null is normal for an input missing from the record; the
// setters then skip the cache update and still return 0.
SVInputEntry* CFeedstageLogic::CachedInput(int index, int slotNum, int sourceIndex,
                                           int sourceType) {
    FEEDSTAGE_LOGIC_GUARD;
    SProcessorVInfo* v = VOf(index);
    return v ? const_cast<SVInputEntry*>(FindInput(*v, slotNum, sourceIndex, sourceType)) : nullptr;
}

uint32_t CFeedstageLogic::SetInputBrightness(int index, int slotNum, int sourceIndex,
                                             int sourceType, int brightness, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    SVSetInputVideoBright r;
    r.slotNum = slotNum;
    r.videoIndex = sourceIndex;
    // Sent in hundredths, so 50 becomes 5000. The field has 16 bits, which holds values up to 655
    // before the cast wraps.
    r.brightness = uint16_t(brightness * 100);
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoBright(id, r); }},
        save);
    if (rc) return rc;
    if (SVInputEntry* e = CachedInput(index, slotNum, sourceIndex, sourceType)) {
        // Stores the value exactly as sent, so that the reader converts it back to what was asked
        // for. The project copy is refreshed after this.
        e->brightness = r.brightness;
        ColourToProject(*this, index, slotNum, sourceIndex, sourceType);
    }
    return 0;
}

uint32_t CFeedstageLogic::SetInputColorTempRGB(int index, int slotNum, int sourceIndex,
                                               int sourceType, int temperature, bool enabled,
                                               QColor gains, bool save) {
    // Sends the switch, the temperature and the three gains as five steps of one change. The cache
    // is written after all five and the optional save have succeeded, so it does not hold a mix of
    // old and new gains.
    FEEDSTAGE_LOGIC_GUARD;
    SVSetInputVideoColorTemperatureSwitch sw;
    SVSetInputVideoColorTemperature temp;
    SVSetInputVideoColorRed red;
    SVSetInputVideoColorGreen green;
    SVSetInputVideoColorBlue blue;
    sw.slotNum = temp.slotNum = red.slotNum = green.slotNum = blue.slotNum = slotNum;
    sw.videoIndex = temp.videoIndex = red.videoIndex = green.videoIndex = blue.videoIndex =
        sourceIndex;
    sw.enable = enabled ? 1 : 0;
    temp.colorTemperature = uint16_t(temperature);
    // Scales 0 to 255 up to 0 to 10000 in integers, multiplying first to keep the precision: 128
    // gives 1280000 / 255 = 5019.
    red.value = uint16_t(gains.red() * 10000 / 255);
    green.value = uint16_t(gains.green() * 10000 / 255);
    blue.value = uint16_t(gains.blue() * 10000 / 255);
    const uint32_t rc = RunInputSteps(
        index,
        {[&](IProcessorVOP& op, unsigned id) {
             return op.SetInputVideoColorTemperatureSwitch(id, sw);
         },
         [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorTemperature(id, temp); },
         [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorRed(id, red); },
         [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorGreen(id, green); },
         [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoColorBlue(id, blue); }},
        save);
    if (rc) return rc;
    if (SVInputEntry* e = CachedInput(index, slotNum, sourceIndex, sourceType)) {
        e->colorTempSwitch = sw.enable;
        // With the switch off the cache records 6500, although the engine was sent the temperature
        // passed in.
        e->colorTemp = enabled ? temp.colorTemperature : 6500;
        e->gains[0] = red.value;
        e->gains[1] = green.value;
        e->gains[2] = blue.value;
        ColourToProject(*this, index, slotNum, sourceIndex, sourceType);
    }
    return 0;
}

uint32_t CFeedstageLogic::SetInputPictureAdj(int index, int slotNum, int sourceIndex,
                                             int sourceType, const SHwPictureAdjust& adj,
                                             bool save) {
    // Sends hue, saturation, luminance compensation and contrast in that order. The conversions to
    // int cut toward zero instead of rounding.
    FEEDSTAGE_LOGIC_GUARD;
    SVSetInputVideoHue hue;
    SVSetInputVideoSaturation sat;
    SVSetInputVideoLuminanceCompensation luma;
    SVSetInputVideoContrast con;
    hue.slotNum = sat.slotNum = luma.slotNum = con.slotNum = slotNum;
    hue.videoIndex = sat.videoIndex = luma.videoIndex = con.videoIndex = sourceIndex;
    // Hue can be negative while the request field is unsigned. -0.5 gives -512, which travels as
    // 65024 and is cached as -512 from this signed copy.
    const int16_t hueValue = int16_t(int(adj.hue * 1024.0f));
    hue.hue = uint16_t(hueValue);
    sat.saturation = uint16_t(int(adj.saturation * 100.0f));
    luma.compensation = uint16_t(adj.brightComp);
    con.contrast = int32_t(adj.contrast * 100.0f);
    const uint32_t rc = RunInputSteps(
        index,
        {[&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoHue(id, hue); },
         [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoSaturation(id, sat); },
         [&](IProcessorVOP& op, unsigned id) {
             return op.SetInputVideoLuminanceCompensation(id, luma);
         },
         [&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoContrast(id, con); }},
        save);
    if (rc) return rc;
    if (SVInputEntry* e = CachedInput(index, slotNum, sourceIndex, sourceType)) {
        e->hue = hueValue;
        e->saturation = sat.saturation;
        // Casting back to a signed 16-bit value restores a negative compensation that was sent
        // through the unsigned field.
        e->lumaCompensation = int16_t(luma.compensation);
        e->contrast = uint16_t(con.contrast);
        ColourToProject(*this, index, slotNum, sourceIndex, sourceType);
    }
    return 0;
}

uint32_t CFeedstageLogic::SetInputRange(int index, int slotNum, int sourceIndex, int sourceType,
                                        bool on) {
    // Switches the input's grey expansion and saves at once; there is no option to delay the save.
    // GetInputRange then reads the cached flag.
    FEEDSTAGE_LOGIC_GUARD;
    SVSetInputVideoGrayExpand r;
    r.slotNum = slotNum;
    r.videoIndex = sourceIndex;
    r.grayExpand = on ? 1 : 0;
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoGrayExpand(id, r); }},
        true);
    if (rc) return rc;
    if (SVInputEntry* e = CachedInput(index, slotNum, sourceIndex, sourceType))
        e->grayExpand = r.grayExpand;
    return 0;
}

uint32_t CFeedstageLogic::SetInputLowDelay(int index, int slotNum, int sourceIndex, int sourceType,
                                           bool on) {
    // Works like SetInputRange for the no-delay flag, which GetInputLowDelay reads back except on
    // the models it answers for itself.
    FEEDSTAGE_LOGIC_GUARD;
    SVSetInputVideoNoDelay r;
    r.slotNum = slotNum;
    r.videoIndex = sourceIndex;
    r.noDelay = on ? 1 : 0;
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.SetInputVideoNoDelay(id, r); }},
        true);
    if (rc) return rc;
    if (SVInputEntry* e = CachedInput(index, slotNum, sourceIndex, sourceType))
        e->lowDelay = r.noDelay;
    return 0;
}
