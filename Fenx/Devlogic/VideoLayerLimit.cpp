/*
 * Keeps the layer limits of the selected sender model in static members and turns a sender's
 * record of inputs and boards into input number lists and board descriptions. Selection runs from
 * SetSenderIndex through SetSenderType to one SetTo preset, which overwrites the shared state and
 * installs a preset input list. GetInputNumberListForAll selects the sender itself, then may
 * replace that list from the record and recompute the layer count from the fitted boards. The
 * plain getters return whatever the last selection or list build left behind, so a sender has to
 * be selected before they are read. The board functions mostly append blank boards to the caller's
 * vector first and fill them afterwards, so a missing record still yields blank entries.
 */
#include "VideoLayerLimit.h"

#include <QCoreApplication>
#include <algorithm>

#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "SendCardTypeDefine.h"

// Starting values until a preset runs. The static members are shared by the whole process, so
// selecting another sender changes the limits for every user of the class.
int32_t CVideoLayerLimit::m_maxLayer = 3;
int32_t CVideoLayerLimit::m_minWidth = 64;
int32_t CVideoLayerLimit::m_minHeight = 64;
CLayerLimit CVideoLayerLimit::m_hdmi;
CLayerLimit CVideoLayerLimit::m_dvi;
CLayerLimit CVideoLayerLimit::m_sdi;
CLayerLimit CVideoLayerLimit::m_sdiBoard;
CLayerLimit CVideoLayerLimit::m_screen;
CAllWndPixelLimit CVideoLayerLimit::m_allWndPixel;
CDviBoardPixelLimit CVideoLayerLimit::m_dviBoardPixel;
CSdiBoardPixelLimit CVideoLayerLimit::m_sdiBoardPixel;
CVideoLayerSetup CVideoLayerLimit::m_videoLayerSetup;
CInputMutiChannelSupport CVideoLayerLimit::m_videoMutiSupport;
CInputNumberList CVideoLayerLimit::m_inputNumberList;
// Last sender type other than -1 that GetScType has read; -1 until there was one.
int32_t CVideoLayerLimit::iLastType = -1;

namespace {

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// Goes from sender index to sender id to record. The callers take null as "no record" and return
// early or leave blank boards.
const SNewSenderCardInfo* ZOf(int index) {
    return Src().ZRecord(Src().SenderId(index));
}

// The models whose boards GetBoardInfoForJorrimacOskarel rebuilds from the input numbers when no
// board record carries a type.
bool IsOskarelFamily(int type) {
    return type == SEND_CARD_TYPE_Jorrimac || type == SEND_CARD_TYPE_Oskarel ||
           type == SEND_CARD_TYPE_Pemberlin || type == SEND_CARD_TYPE_Quintrel ||
           type == SEND_CARD_TYPE_ZaberdinLite || type == SEND_CARD_TYPE_OskarelPRO;
}

// Both ends are included. The int parameters let uint8_t numbers and negative ints be compared
// without wrapping.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The two ranges lie 0x20 apart, so 0x12 and 0x32 form one HDMI/DP pair; GetDPSwicth derives one
// from the other by that distance.
bool IsHdmiOrDp(int c) {
    return InRange(c, 0x10, 0x13) || InRange(c, 0x30, 0x33);
}

bool IsDviNumber(int c) {
    return InRange(c, 1, 12) || InRange(c, 0x90, 0x93);
}

// The signal of an HDMI/DP number on the side the sender reported.
void PairSignal(const SNewSenderCardInfo& z, uint8_t c, SBoardSignalInfo& b) {
    // Place 1 is the HDMI side and place 2 the DP side, as in GetDPSwicth. Just the reported
    // side's flag is written; for 0x31 that is inputHasSignal[2], and the flag at place 1 keeps
    // its value.
    if (InRange(c, 0x10, 0x13))
        b.inputHasSignal[1] = ZRec::HasSignal(z, c);
    else if (InRange(c, 0x30, 0x33))
        b.inputHasSignal[2] = ZRec::HasSignal(z, c);
}

void PutInput(const SNewSenderCardInfo& z, SBoardSignalInfo& b, int at, uint8_t c) {
    // A place outside the board is ignored. The test looks at inputNumbers but the index is used
    // for inputHasSignal too, so both lists must have the same length.
    if (at < 0 || at >= int(b.inputNumbers.size())) return;
    b.inputNumbers[size_t(at)] = c;
    b.inputHasSignal[size_t(at)] = ZRec::HasSignal(z, c);
}

// The four inputs from entry p on give the board's places; names in turn.
void TakeFour(const SNewSenderCardInfo& z, int p, SBoardSignalInfo& b) {
    for (int u = 0; u < 4 && p + u < ZRec::kInputs; ++u) {
        const uint8_t c = ZRec::InputNumber(z, p + u);
        PutInput(z, b, u, c);
        // Overwritten on each turn, so the text that remains belongs to the last input read.
        b.boardText = CVideoLayerLimit::GetBoardText(c);
    }
    b.switchState[0] = 0;
}

// An HDMI/DP board from an old descriptor or the first plug-in input.
void HdmiDpBoard(const SNewSenderCardInfo& z, uint8_t c, bool pair, SBoardSignalInfo& b) {
    // Without the record's HDMI/DP property the input is a plain HDMI one: it goes to place 1 and
    // the switch state is cleared.
    if (!ZRec::HdmiDpBoard(z)) {
        b.switchState[0] = 0;
        PutInput(z, b, 1, c);
        b.boardText = "HDMI";
        return;
    }
    // With pair set, places 1 and 2 are both filled and the switch state names the side in use.
    // Without it one number is stored, so a caller that counts inputs does not count the pair
    // twice.
    if (pair)
        CVideoLayerLimit::GetDPSwicth(c, 0, b);
    else
        b.inputNumbers[1] = c;
    b.boardText = "HDMI/DP";
    PairSignal(z, c, b);
}

// Says which reader calls TypedRule: GetBoardInfo, GetNewProtocolBoardInfo,
// GetBoardInfoForOskarelPRO or GetSingleBoardInfo, in that order. The rules differ in the type
// ranges they accept and in when the type is stored on the board.
enum class ETyped { Board, NewProtocol, OskarelPro, Single };

// One typed board record into its target.
void TypedRule(const SNewSenderCardInfo& z, const ZRec::SBoard& r, SBoardSignalInfo& b,
               ETyped kind) {
    const int t = r.type;
    const bool dp = ZRec::HdmiDpBoard(z);
    // For these two kinds the naming step also stores the record type. Single has it stored before
    // the call, and Board stores it just in the branches that write it themselves.
    const bool setsType = kind == ETyped::NewProtocol || kind == ETyped::OskarelPro;
    // 0x82 and 0x83 count as dual DVI under the new protocol alone; for the other kinds they match
    // no later range and end in the generic case.
    const int dualTop = kind == ETyped::NewProtocol ? 0x83 : 0x81;
    // The boards are set up with four places, so inputs beyond the fourth are not placed here.
    const int n = std::min<int>(r.inputCount, 4);
    for (int l = 0; l < n; ++l) {
        const uint8_t c = r.inputNumbers[l];
        // The first input names the board; later inputs leave text and type alone.
        auto named = [&](const QString& text) {
            if (l != 0) return;
            b.boardText = text;
            if (setsType) b.boardType = uint8_t(t);
        };
        auto generic = [&] {
            PutInput(z, b, l, c);
            named(CVideoLayerLimit::GetBoardText(c));
        };
        // GetDPSwicth runs first and sets boardType if it is still 0. For the kinds that store the
        // type, the naming step then replaces that value with the record's own type.
        auto pairCase = [&] {
            CVideoLayerLimit::GetDPSwicth(c, l, b);
            PairSignal(z, c, b);
            named(CVideoLayerLimit::GetBoardText(c));
        };
        if (InRange(t, 0x30, 0x33)) {
            pairCase();
        } else if (InRange(t, 0x10, 0x13)) {
            if (dp) {
                pairCase();
            } else {
                PutInput(z, b, 1, c);
                named("HDMI");
            }
        } else if ((t == 0 && !dp) || t == 0x40) {
            // The first input goes to place 1 and the second to place 2, the same layout as the
            // built-in SDI board of GetBoardInfoForJorrimacOskarel. Type 0 can arrive here because
            // one typed record is enough to send its untyped neighbours through this function.
            PutInput(z, b, l == 0 ? 1 : l == 1 ? 2 : l, c);
            named("SDI");
        } else if (InRange(t, 0x80, dualTop)) {
            if (l == 0) {
                // Dual DVI uses places 0 and 2 and leaves place 1 blank, as GetBoardInfoForOskarel
                // does for the same board types.
                PutInput(z, b, 0, c);
                b.boardText = "DVI x 2";
                b.switchState[0] = 0;
                // Stored for every kind, because ApplyLayerRule reads boardType and adds two
                // layers for 0x80 and 0x81. The "3 IN 1" and "2 IN 1" branches store it for the
                // same reason: without it no layers would be taken off.
                b.boardType = uint8_t(t);
            } else {
                PutInput(z, b, 2, c);
            }
        } else if (InRange(t, 0x60, 0x61)) {
            PutInput(z, b, l, c);
            named("DVI&HDMI");
        } else if (InRange(t, 0x78, 0x7B) && kind != ETyped::OskarelPro) {
            // Under OskarelPro these types take the generic case instead. The text then comes from
            // the first input, but the type is still stored there, so GetInputNumberBySendCardType
            // can take off its two inputs.
            PutInput(z, b, l, c);
            if (l == 0) {
                b.boardText = "3 IN 1";
                b.boardType = uint8_t(t);
            }
        } else if (InRange(t, 0x70, 0x73)) {
            // Place 0 stays unused; the first input goes to place 1 and later ones to place 2.
            PutInput(z, b, l == 0 ? 1 : 2, c);
            if (l == 0) {
                b.boardText = "2 IN 1";
                b.boardType = uint8_t(t);
            }
        } else if (InRange(t, 0x88, 0x8B) && kind == ETyped::Single) {
            PutInput(z, b, l, c);
            named("SDI x 4");
        } else {
            generic();
        }
    }
}

// An untyped record; storeOwn also keeps an HDMI or DP number at its own place.
void UntypedRule(const SNewSenderCardInfo& z, const ZRec::SBoard& r, SBoardSignalInfo& b,
                 bool storeOwn) {
    const int n = std::min<int>(r.inputCount, 4);
    for (int l = 0; l < n; ++l) {
        const uint8_t c = r.inputNumbers[l];
        // Written before the pair is resolved, so GetDPSwicth can still overwrite places 1 and 2.
        // With storeOwn and 0x11 as first input, place 0 holds 0x11, place 1 holds 0x11 and place
        // 2 holds 0x31.
        if (storeOwn) b.inputNumbers[size_t(l)] = c;
        if (IsHdmiOrDp(c)) {
            CVideoLayerLimit::GetDPSwicth(c, l, b);
            PairSignal(z, c, b);
        } else {
            // A number outside the HDMI/DP ranges clears the switch state, even if an earlier
            // input of the same record had set it.
            b.switchState[0] = 0;
            PutInput(z, b, l, c);
        }
        if (l == 0) b.boardText = CVideoLayerLimit::GetBoardText(c);
    }
}

// The list's record at a board slot, or null when the slot names none.
SBoardSignalInfo* At(std::vector<SBoardSignalInfo>& boards, size_t base, int slot) {
    // A negative slot wraps in this unsigned sum; the slot test in the next line rejects it before
    // an address is formed. The returned pointer is valid until the vector grows.
    const size_t i = base + size_t(slot);
    return slot >= 0 && i < boards.size() ? &boards[i] : nullptr;
}

// Adds blank boards behind what the caller already has and returns the index of the first new one.
// With two boards present and a count of 4 it returns 2, so slot 1 is entry 3. Slots must be
// offset by this base or they would hit the caller's earlier boards.
size_t Append(std::vector<SBoardSignalInfo>& boards, int count, const QString& text) {
    const size_t base = boards.size();
    for (int i = 0; i < count; ++i) {
        SBoardSignalInfo b;
        b.Init(4, text);
        boards.push_back(b);
    }
    return base;
}

// Both 0 and 0xFF mean that the record names no board type.
bool IsTyped(int t) {
    return t != 0 && t != 0xFF;
}

}  // namespace

// Puts the lower level first, despite the name. The comparison is strict, as std::sort requires;
// with <= equal levels would break its contract. HDMI 0x10 has level 0, DP 0x30 has 100 and DVI
// 0x01 has 200, so they sort in that order.
bool IsInputNumberMoreThan(unsigned char a, unsigned char b) {
    return CVideoLayerLimit::GetInputLeval(a) < CVideoLayerLimit::GetInputLeval(b);
}

// Constructing an object resets the shared static limits to the Verrandel preset, so whatever
// sender was selected before has to be selected again.
CVideoLayerLimit::CVideoLayerLimit() {
    SetToVerrandel(false, false);
}

// ------------------------------------------------------------ selection

bool CVideoLayerLimit::SetSenderIndex(int index) {
    // An offline sender changes nothing: the limits of the previous selection stay in force and
    // the caller gets false.
    if (!Src().IsSenderOnline(index)) return false;
    const int type = Src().SenderType(index);
    const bool threeD = Src().Sender3DEnabled(index);
    const uint8_t depth = Src().OutputColorDepth(index);
    // flagA has two meanings: for KaldrinPro it is the 5G port state, for the other types the 3D
    // state. The presets that receive it rely on this choice.
    const bool flagA = type == SEND_CARD_TYPE_KaldrinPro ? Src().Is5GNetPort(index) : threeD;
    SetSenderType(type, flagA, false, threeD, depth);
    return true;
}

void CVideoLayerLimit::SetSenderType(int type, bool flagA, bool flagB, bool flagC,
                                     unsigned char colorDepth) {
    // Reset before the type is looked at. A type that neither switch knows therefore ends with the
    // default input list and the previous model's limits.
    m_inputNumberList.SetToDeault();
    // Processors use type numbers of their own, so they are handled apart and return before the
    // sender card switch is reached.
    if (Src().IsProcessorV()) {
        switch (type) {
            case 0x20002:
            case 0x20003:
            case 0x20004:
                SetToXantrel(false);
                break;
            case 0x20009:
            case 0x2000A:
            case 0x20013:
                SetToUlvestra(false);
                break;
            default:
                break;
        }
        return;
    }
    switch (type) {
        case SEND_CARD_TYPE_Rostavel:
        case SEND_CARD_TYPE_Tambrelis:
        case SEND_CARD_TYPE_RostavelNEW:
            SetToRostavel(flagC);
            break;
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            SetToVerrandel(false, flagC);
            break;
        case SEND_CARD_TYPE_Aldrevo:
            SetToAldrevo(flagB);
            break;
        case SEND_CARD_TYPE_Delphrin:
            SetToDelphrin(flagB);
            break;
        case SEND_CARD_TYPE_GestrinEx:
            SetToGestrin();
            break;
        case SEND_CARD_TYPE_Sablemar:
            SetToSablemar(flagB);
            break;
        case SEND_CARD_TYPE_Eskaron:
            SetToEskaron(flagC);
            break;
        case SEND_CARD_TYPE_Jorrimac:
            SetToJorrimac();
            break;
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_ZaberdinLite:
            SetToOskarel(flagC);
            break;
        case SEND_CARD_TYPE_Pemberlin:
            SetToPemberlin(flagC);
            break;
        case SEND_CARD_TYPE_Quintrel:
            SetToQuintrel(flagC);
            break;
        case SEND_CARD_TYPE_Zembrol:
        case SEND_CARD_TYPE_Borrivan:
            SetToZembrol();
            break;
        case SEND_CARD_TYPE_Casselin:
        case SEND_CARD_TYPE_Folvesta:
            SetToCasselin();
            break;
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_Corvellin:
        case SEND_CARD_TYPE_VerrandelPRO_G2:
            SetToVerrandelPRO(flagA, colorDepth);
            break;
        case SEND_CARD_TYPE_Abrevane:
            SetToAbrevane();
            break;
        case SEND_CARD_TYPE_Grendolin:
        case SEND_CARD_TYPE_Hestramor:
        case SEND_CARD_TYPE_Ivorlane:
            SetToGrendolinHestramorIvorlane(uint8_t(type));
            break;
        case SEND_CARD_TYPE_OskarelPRO:
            SetToOskarelPRO(flagA, flagC);
            break;
        case SEND_CARD_TYPE_Mordavel:
            SetToMordavel(false);
            break;
        case SEND_CARD_TYPE_Lorvenne:
        case SEND_CARD_TYPE_Mystrel:
            SetToLorvenne();
            break;
        case SEND_CARD_TYPE_Selvadon:
        case SEND_CARD_TYPE_Rammoren:
        case SEND_CARD_TYPE_Kesterval:
            SetToSelvadon(flagA);
            break;
        case SEND_CARD_TYPE_KaldrinPro:
        case SEND_CARD_TYPE_KaldrinPro_U:
            SetToKaldrinPRO(flagA);
            break;
        case SEND_CARD_TYPE_Jessamor:
        case SEND_CARD_TYPE_Dravenor:
            SetToJessamor();
            break;
        case SEND_CARD_TYPE_KaldrinPro_VBO:
            SetToKaldrinPRO_V(flagA);
            break;
        default:
            break;
    }
}

// Resets the input list alone; layer count, minimum sizes and area limits stay as the last preset
// set them.
void CVideoLayerLimit::ClearToDefault() {
    m_inputNumberList.SetToDeault();
}

namespace {

using L = CVideoLayerLimit;

// These flags decide whether GetVideoInputString adds a number to a name. The reset comes first so
// that flags not passed here, such as the CVBS one, do not carry over from the previous model.
void Multi(bool dvi, bool hdmi, bool dp, bool sdi) {
    L::m_videoMutiSupport.SetToDefault();
    L::m_videoMutiSupport.m_bMultiDvi = dvi;
    L::m_videoMutiSupport.m_bMultiHdmi = hdmi;
    L::m_videoMutiSupport.m_bMultiDp = dp;
    L::m_videoMutiSupport.m_bMultiSdi = sdi;
}

void Head(int layers, int minW = 64, int minH = 64) {
    L::m_maxLayer = layers;
    L::m_minWidth = minW;
    L::m_minHeight = minH;
}

// HDMI, DVI, SDI board and screen from one preset; SDI from the HDMI area.
template <typename P>
void Wide(P preset) {
    (L::m_hdmi.*preset)();
    // The preset has to be applied to m_hdmi before this point, since the other limits are copies
    // of it and the SDI limit is computed from its area.
    L::m_dvi = L::m_hdmi;
    L::m_sdi.SetToSDI(L::m_hdmi.m_maxArea);
    L::m_sdiBoard = L::m_hdmi;
    L::m_screen = L::m_hdmi;
}

// The pointer names a member of CBoardPixelLimit, so both budget classes have to derive from it
// for this call to compile.
template <typename P>
void BoardBudgets(P preset) {
    (L::m_dviBoardPixel.*preset)();
    (L::m_sdiBoardPixel.*preset)();
}

void NoBoardBudgets() {
    L::m_dviBoardPixel.SetToInvalid();
    L::m_sdiBoardPixel.SetToInvalid();
}

// The Oskarel-like models: layer area 10485760, or 10880000 with flagC.
void OskarelLike(int layers, bool flagC) {
    Head(layers);
    Wide(flagC ? &CLayerLimit::SetTo1088W : &CLayerLimit::SetTo1048W);
    L::m_allWndPixel.SetToInvalid();
    BoardBudgets(flagC ? &CBoardPixelLimit::SetTo1088W : &CBoardPixelLimit::SetTo1048W);
}

// Small single-layer models: HDMI/DVI, SDI limited to one HD picture.
template <typename P>
void Small(P preset, int minW, int minH) {
    Head(1, minW, minH);
    (L::m_hdmi.*preset)();
    // m_sdi is left to the caller, which has to set it afterwards: three of the four callers
    // derive it from the width and height that m_hdmi has just received.
    L::m_dvi = L::m_hdmi;
    L::m_sdiBoard = L::m_hdmi;
    L::m_screen = L::m_hdmi;
    L::m_allWndPixel.SetToInvalid();
    NoBoardBudgets();
}

}  // namespace

void CVideoLayerLimit::SetToXantrel(bool b3D) {
    Head(8);
    m_hdmi.Set7000W();
    m_dvi = m_hdmi;
    m_sdi.Set7000W();
    m_screen.Set7000W();
    m_allWndPixel.SetToInvalid();
    m_videoLayerSetup.SetToVerrandelPRO(b3D);
    Multi(true, true, true, true);
}

void CVideoLayerLimit::SetToYarrowin(bool b3D) {
    SetToXantrel(b3D);
}

void CVideoLayerLimit::SetToUlvestra(bool b3D) {
    // The Selvadon limits with a single layer.
    SetToSelvadon(b3D);
    // Has to follow the call above, which sets the count to 6.
    m_maxLayer = 1;
}

void CVideoLayerLimit::SetToZembrol() {
    Small(&CLayerLimit::SetTo230W, 64, 64);
    m_sdi.SetToSDILimit(m_hdmi.m_maxWidth, m_hdmi.m_maxHeight);
    m_videoLayerSetup.SetToZembrol();
    Multi(true, false, false, false);
    m_inputNumberList.SetToZembrol();
}

void CVideoLayerLimit::SetToCasselin() {
    Small(&CLayerLimit::SetTo262W, 64, 64);
    m_sdi.SetToSDILimit(m_hdmi.m_maxWidth, m_hdmi.m_maxHeight);
    m_videoLayerSetup.SetToZembrol();
    Multi(true, false, false, false);
    m_inputNumberList.SetToZembrol();
}

void CVideoLayerLimit::SetToAldrevo(bool flag) {
    Small(&CLayerLimit::SetTo230W, 32, 128);
    m_sdi.SetTo230W();
    m_videoLayerSetup.SetToAldrevoDelphrin(flag);
    m_videoMutiSupport.SetToDefault();
    m_inputNumberList.SetToAldrevoDelphrin();
}

void CVideoLayerLimit::SetToDelphrin(bool flag) {
    Small(&CLayerLimit::SetTo260W_4096X2560, 32, 128);
    m_sdi.SetToSDILimit(m_hdmi.m_maxWidth, m_hdmi.m_maxHeight);
    m_videoLayerSetup.SetToAldrevoDelphrin(flag);
    m_videoMutiSupport.SetToDefault();
    m_inputNumberList.SetToAldrevoDelphrin();
}

void CVideoLayerLimit::SetToGrendolinHestramorIvorlane(unsigned char type) {
    Head(3);
    m_hdmi.SetToGrendolinHestramorIvorlane_8192X4096();
    m_dvi = m_sdi = m_sdiBoard = m_hdmi;
    // The type selects just the screen area. The layer limits, minimum sizes and input list are
    // the same for these models.
    switch (type) {
        case SEND_CARD_TYPE_Grendolin:
            m_screen.SetTo260W_8192X8192();
            break;
        case SEND_CARD_TYPE_Hestramor:
            m_screen.SetTo390W_8192X8192();
            break;
        case SEND_CARD_TYPE_Ivorlane:
            m_screen.SetTo520W_8192X8192();
            break;
        default:
            m_screen.SetTo393W();
            break;
    }
    m_allWndPixel.SetTo888W();
    NoBoardBudgets();
    m_videoLayerSetup.SetToGrendolinHestramorIvorlane();
    Multi(true, false, false, false);
    m_inputNumberList.SetToHestramor();
}

void CVideoLayerLimit::SetToMordavel(bool) {
    Head(3);
    m_hdmi.SetTo700W_8192X4096_Mordavel();
    m_dvi = m_hdmi;
    m_screen.SetTo700W_8192X4096_Mordavel();
    m_allWndPixel.SetTo888W();
    m_videoLayerSetup.SetToGrendolinHestramorIvorlane();
    Multi(true, true, false, false);
    m_inputNumberList.SetToMordavel();
}

void CVideoLayerLimit::SetToSablemar(bool flag) {
    Head(1);
    m_hdmi.SetTo260W_4096X4096();
    m_dvi = m_hdmi;
    m_sdi.SetToSDILimit(m_hdmi.m_maxWidth, m_hdmi.m_maxHeight);
    m_screen.SetTo260W_4096X4096();
    m_allWndPixel.SetToInvalid();
    m_dviBoardPixel.SetToInvalid();
    m_videoLayerSetup.SetToAldrevoDelphrin(flag);
    Multi(false, false, false, true);
    m_inputNumberList.SetToSablemar();
}

void CVideoLayerLimit::SetToOskarel(bool flagC) {
    OskarelLike(7, flagC);
    m_videoLayerSetup.SetToOskarel();
    Multi(true, true, false, true);
    m_inputNumberList.SetToOskarel();
}

void CVideoLayerLimit::SetToOskarelPRO(bool b3D, bool flagC) {
    OskarelLike(10, flagC);
    m_videoLayerSetup.SetToOskarelPRO(b3D);
    Multi(true, true, true, true);
    m_inputNumberList.SetToOskarelPRO();
}

void CVideoLayerLimit::SetToPemberlin(bool flagC) {
    OskarelLike(10, flagC);
    m_videoLayerSetup.SetToOskarel();
    Multi(true, false, false, true);
    m_inputNumberList.SetToPemberlin();
}

void CVideoLayerLimit::SetToQuintrel(bool flagC) {
    OskarelLike(4, flagC);
    m_videoLayerSetup.SetToOskarel();
    Multi(true, true, true, true);
    m_inputNumberList.SetToQuintrel();
}

void CVideoLayerLimit::SetToJorrimac() {
    Head(6);
    Wide(&CLayerLimit::SetTo500W);
    m_allWndPixel.SetToInvalid();
    BoardBudgets(&CBoardPixelLimit::SetTo888W);
    m_videoLayerSetup.SetToOskarel();
    Multi(true, false, false, true);
    m_inputNumberList.SetToJorrimac();
}

void CVideoLayerLimit::SetToRostavel(bool flagC) {
    Head(3);
    if (flagC)
        m_hdmi.SetTo300W();
    else
        m_hdmi.SetTo260W_4096X4096();
    m_dvi = m_sdiBoard = m_screen = m_hdmi;
    // Reads the width and height of m_hdmi, so it has to come after flagC has chosen between the
    // two presets.
    m_sdi.SetToSDILimit(m_hdmi.m_maxWidth, m_hdmi.m_maxHeight);
    m_allWndPixel.SetToInvalid();
    NoBoardBudgets();
    m_videoLayerSetup.SetToRostavelEskaron(false);
    Multi(false, false, false, true);
    m_inputNumberList.SetToRostavelEskaron();
}

void CVideoLayerLimit::SetToTambrelis(bool flagC) {
    SetToRostavel(flagC);
}

void CVideoLayerLimit::SetToEskaron(bool flagC) {
    SetToRostavel(flagC);
}

void CVideoLayerLimit::SetToAbrevane() {
    Head(3);
    m_hdmi.SetTo500W_4096X4096();
    m_screen.SetTo500W_4096X4096();
    m_allWndPixel.SetTo800W();
    NoBoardBudgets();
    m_videoLayerSetup.SetToAbrevane();
    Multi(false, true, false, false);
    m_inputNumberList.SetToAbrevane();
}

void CVideoLayerLimit::SetToVerrandel(bool, bool flagC) {
    Head(3);
    Wide(flagC ? &CLayerLimit::SetTo4KWideScreenSuperMode : &CLayerLimit::SetTo4KWideScreen);
    m_allWndPixel.SetToInvalid();
    NoBoardBudgets();
    m_videoLayerSetup.SetToVerrandel(false);
    Multi(true, false, false, true);
    m_inputNumberList.SetToVerrandel();
}

void CVideoLayerLimit::SetToVerrandelPRO(bool b3D, unsigned char colorDepth) {
    // The layer count comes from the boards fitted once an input list was built.
    if (m_maxLayer == 0) m_maxLayer = 16;
    // Head is not used here because it would overwrite the layer count that
    // GetInputNumberListForVerrandelPro worked out. Selecting the sender again therefore keeps
    // that count.
    m_minWidth = m_minHeight = 64;
    // A colour depth of 0 selects the 8-bit layer preset, any other value the standard one. The
    // board budgets below follow the same test, so layer and board limits belong to the same
    // depth.
    Wide(colorDepth != 0 ? &CLayerLimit::SetTo4KWideScreen : &CLayerLimit::SetTo4KWideScreen8Bit);
    m_allWndPixel.SetToInvalid();
    BoardBudgets(colorDepth != 0 ? &CBoardPixelLimit::SetTo4KWideScreen
                                 : &CBoardPixelLimit::SetTo4K);
    m_videoLayerSetup.SetToVerrandelPRO(b3D);
    Multi(true, true, true, true);
    m_inputNumberList.SetToVerrandelPRO();
}

void CVideoLayerLimit::SetToGestrin() {
    Head(1);
    m_hdmi.SetTo230W();
    m_dvi = m_hdmi;
    m_screen.SetTo230W();
    m_videoMutiSupport.SetToDefault();
    m_inputNumberList.SetToDeault();
}

void CVideoLayerLimit::SetToIrvasco() {
    Head(1);
    m_hdmi.SetTo230W();
    m_screen.SetTo230W();
    m_videoMutiSupport.SetToDefault();
    m_inputNumberList.SetToDeault();
}

void CVideoLayerLimit::SetToLorvenne() {
    Head(1);
    m_hdmi.SetTo1088W();
    m_screen.SetTo1088W();
    m_videoLayerSetup.SetToLorvenne();
    m_inputNumberList.SetToLorvenne();
}

void CVideoLayerLimit::SetToSelvadon(bool b3D) {
    Head(6);
    m_hdmi.SetTo1310W();
    m_dvi = m_hdmi;
    m_sdi.SetTo1310W();
    m_screen.SetTo1310W();
    m_allWndPixel.SetTo1650W();
    NoBoardBudgets();
    m_videoLayerSetup.SetToSelvadon(b3D);
    Multi(true, true, false, false);
    m_inputNumberList.SetToSelvadon();
}

void CVideoLayerLimit::SetToKaldrinPRO(bool flagA) {
    Head(1);
    if (flagA)
        m_hdmi.SetTo884W_4096X2160();
    else
        m_hdmi.SetTo4KWideScreen8Bit();
    m_screen = m_hdmi;
    m_videoLayerSetup.SetToLorvenne();
    m_inputNumberList.SetToKaldrinPRO();
}

void CVideoLayerLimit::SetToKaldrinPRO_V(bool flagA) {
    SetToKaldrinPRO(flagA);
    // Has to run second, since SetToKaldrinPRO installs its own input list.
    m_inputNumberList.SetToKaldrinPRO_V();
}

void CVideoLayerLimit::SetToJessamor() {
    Head(1);
    m_hdmi.SetTo230W();
    m_dvi = m_hdmi;
    m_screen.SetTo230W();
    m_videoLayerSetup.SetToLorvenne();
    m_inputNumberList.SetToJessamor();
}

// -------------------------------------------------------------- queries

int CVideoLayerLimit::GetMaxLayerCount() {
    return m_maxLayer;
}

int CVideoLayerLimit::GetLayerInitMinWidth() {
    return m_minWidth;
}

int CVideoLayerLimit::GetLayerInitMinHeight() {
    return m_minHeight;
}

void CVideoLayerLimit::GetScreenLimit(CLayerLimit& limit) {
    // Halves the caller's copy and leaves m_screen as it is, so repeated calls give the same
    // result. Width and height are not reduced.
    limit = m_screen;
    if (m_videoLayerSetup.m_b3DHalfArea) limit.m_maxArea /= 2;
}

bool CVideoLayerLimit::GetEvenLimit() {
    return m_videoLayerSetup.m_bEvenLimit;
}

bool CVideoLayerLimit::GetIsLimitLayerArea() {
    return m_videoLayerSetup.m_bLimitLayerArea;
}

bool CVideoLayerLimit::GetPipOverlapLimit() {
    return m_videoLayerSetup.m_bPipOverlapLimit;
}

int CVideoLayerLimit::GetScType() {
    // Reads the first online sender, which need not be the one whose index a caller holds. While
    // its type reads -1, the last known type is returned, so the list builders keep working for
    // the same model.
    const int type = Src().SenderType(Src().FirstOnlineIndex());
    if (type == -1) return iLastType;
    iLastType = type;
    return type;
}

// -------------------------------------------------------- input numbers

QString CVideoLayerLimit::GetVideoInputString(unsigned char n) {
    const CInputMutiChannelSupport& m = m_videoMutiSupport;
    // Adds the number just when the selected model has several inputs of that kind, so the text
    // for one input number depends on the last preset. 0x12 gives 18 - 15 = 3: "HDMI3" with the
    // flag set and "HDMI" without it.
    auto numbered = [](const char* kind, bool multi, int number) {
        return multi ? QString(kind) + QString::number(number) : QString(kind);
    };
    if (n == 0x00) return QCoreApplication::translate("CVideoLayerLimit", "无信号");
    if (InRange(n, 0x01, 0x0C)) return numbered("DVI", m.m_bMultiDvi, n);
    if (InRange(n, 0x10, 0x13)) return numbered("HDMI", m.m_bMultiHdmi, n - 15);
    if (InRange(n, 0x14, 0x17)) return numbered("HDMI", m.m_bMultiHdmi, n - 15);
    if (InRange(n, 0x20, 0x2F)) return numbered("SDI", m.m_bMultiSdi, n - 31);
    if (InRange(n, 0x30, 0x37)) return numbered("DP", m.m_bMultiDp, n - 47);
    if (n == 0x40) return "VGA";
    if (n == 0x41 || n == 0x42) return numbered("CVBS", m.m_bMultiCvbs, n - 0x40);
    if (n == 0x50 || n == 0x51) return "DVIx4";
    if (n == 0x60 || n == 0x61) return "SDIx4";
    // These numbers stand for a whole four-input SDI board and come from
    // GetInputNumberListForVerrandelPro. 0x69 gives 105 - 103 = 2, so "2-SDIx4".
    if (InRange(n, 0x68, 0x6B)) return QString::number(n - 103) + "-SDIx4";
    if (n == 0x80) return QCoreApplication::translate("CVideoLayerLimit", "同步信号");
    if (n == 0x84) return "VBO";
    if (n == 0x8F) return QCoreApplication::translate("CVideoLayerLimit", "内部媒体");
    // Continues the DVI count after 0x0C: 0x90 gives 144 - 131 = 13.
    if (InRange(n, 0x90, 0x93)) return numbered("DVI", m.m_bMultiDvi, n - 131);
    if (n == 0xF0) return QCoreApplication::translate("CVideoLayerLimit", "内部VSync");
    // A number outside the ranges above gives a null string.
    return QString();
}

bool CVideoLayerLimit::InputNumberIsDVI(int n) {
    return InRange(n, 0x01, 0x0C) || n == 0x50 || InRange(n, 0x90, 0x93);
}

bool CVideoLayerLimit::InputNumberIsHDMI(int n) {
    return InRange(n, 0x10, 0x13);
}

bool CVideoLayerLimit::InputNumberIsSDI(int n) {
    return InRange(n, 0x20, 0x2F);
}

bool CVideoLayerLimit::InputNumberIsSDIBorad(int n) {
    // Adds 0x60 and 0x61, which are shown as "SDIx4", to the single SDI inputs.
    return InRange(n, 0x20, 0x2F) || n == 0x60 || n == 0x61;
}

// Sort key for input numbers; lower keys come first. HDMI gets 0 to 3, DP 100 to 103, DVI 0x01 to
// 0x0C gets 200 to 211 and 0x90 to 0x93 gets 400 to 403. SDI starts at 1000 and 0xF0 gets 2000.
// Other numbers are their own key, so 0x40 gives 64 and falls between HDMI and DP.
int CVideoLayerLimit::GetInputLeval(unsigned char n) {
    if (n == 0x00) return 0;
    if (InRange(n, 0x01, 0x0C)) return n + 199;
    if (InRange(n, 0x10, 0x13)) return n - 16;
    if (n == 0x20 || n == 0x21) {
        const int cur = Src().SenderType(Src().CurSenderIndex());
        // 0x20 normally gives 1000 and sorts ahead of 0x22 with 1002. For types 17 and 36 it gives
        // 32 + 1168 = 1200, which puts it behind 0x2F (1015) and 0xC3 (1163). The key depends on
        // the current sender, which must not change while a sort is running.
        return cur == 17 || cur == 36 ? n + 0x490 : n + 968;
    }
    if (InRange(n, 0x22, 0x2F) || n == 0xC2 || n == 0xC3) return n + 968;
    if (InRange(n, 0x30, 0x33)) return n + 52;
    if (InRange(n, 0x90, 0x93)) return n + 0x100;
    if (n == 0xF0) return 2000;
    return n;
}

QString CVideoLayerLimit::GetInputFormat(int n, const SNewSenderCardInfo* z, bool withColorFormat,
                                         bool withBitDepth, bool withHdr) {
    if (!z) return QString();
    if (n == 0) return QCoreApplication::translate("CVideoLayerLimit", "无信号");
    // The first entry that carries the number is used. An absent number is reported as not
    // connected, while a present entry without its valid bit is reported as no signal.
    int k = 0;
    while (k < ZRec::kInputs && ZRec::InputNumber(*z, k) != n) ++k;
    if (k == ZRec::kInputs) return QCoreApplication::translate("CVideoLayerLimit", "未连接");
    const SSenderVideoInfo& e = z->inputs[k];
    if (!(e.inputValid & 1)) return QCoreApplication::translate("CVideoLayerLimit", "无信号");
    // Bit 2 of inputValid marks an interlaced picture and bit 1 HDR. A 1920 by 1080 input at 60 Hz
    // with inputValid 5 gives "1920x1080i@60Hz"; the 'g' format drops trailing zeros of the rate.
    QString text = QString((e.inputValid & 4) ? "%1x%2i@%3Hz" : "%1x%2@%3Hz")
                       .arg(e.inputWidth)
                       .arg(e.inputHeight)
                       .arg(double(e.frameRate), 0, 'g', 6);
    // Bits 0 and 1 hold the depth, bits 2 and 3 the colour format. 0x09 gives depth 1 and format
    // 2, so ",10bit" and ",YCbCr422". Depth 3 adds no text. Both masks limit the value to 0 to 3,
    // which keeps it inside the four-entry tables.
    const int depth = e.inputScanFlags & 3;
    const int format = (e.inputScanFlags >> 2) & 3;
    static const char* const kDepth[] = {",8bit", ",10bit", ",12bit", ""};
    static const char* const kFormat[] = {",RGB", ",YCbCr444", ",YCbCr422", ",YCbCr420"};
    if (withBitDepth) text += kDepth[depth];
    if (withColorFormat) text += kFormat[format];
    if (withHdr && (e.inputValid & 2)) text += ",HDR";
    return text;
}

bool CVideoLayerLimit::IsBoardExist(int n, const SNewSenderCardInfo* z) {
    // 0 is refused first because it would match empty input entries.
    if (n == 0 || !z) return false;
    for (int k = 0; k < ZRec::kInputs; ++k)
        if (ZRec::InputNumber(*z, k) == n) return true;
    return false;
}

bool CVideoLayerLimit::IsInputNumberHasSource(int n, const SNewSenderCardInfo* z) {
    // The range test has to come before the cast: 272 would otherwise become 0x10 and report the
    // signal of another input.
    return n > 0 && n < 256 && z && ZRec::HasSignal(*z, uint8_t(n));
}

bool CVideoLayerLimit::IsInputExist(unsigned char n, const SNewSenderCardInfo* z) {
    return IsInputNumberHasSource(n, z);
}

// Corrects a layer count that the caller has just set to the number of inputs. Eight inputs with
// one 0x71 board and one 0x78 board give 8 - 1 - 2 = 5. It changes m_maxLayer in place, so calling
// it twice on one count would apply the correction twice.
void CVideoLayerLimit::ApplyLayerRule(const std::vector<SBoardSignalInfo>& boards) {
    for (const SBoardSignalInfo& b : boards) {
        const int t = b.boardType;
        if (InRange(t, 0x70, 0x73))
            m_maxLayer -= 1;
        else if (InRange(t, 0x78, 0x7B))
            m_maxLayer -= 2;
        else if (t == 0x80 || t == 0x81)
            m_maxLayer += 2;
    }
    // A result outside 1 to 32 becomes 32. That includes 0, so a sender without listed inputs ends
    // with 32 layers.
    if (m_maxLayer < 1 || m_maxLayer > 32) m_maxLayer = 32;
}

bool CVideoLayerLimit::GetInputNumberListForAll(unsigned char index, unsigned char* out,
                                                int& count) {
    // Installs the preset list first. It serves as the result for models the switch does not name,
    // and for a sender without a record.
    SetSenderIndex(index);
    const SNewSenderCardInfo* z = ZOf(index);
    if (z) {
        switch (int(z->senderType)) {
            case SEND_CARD_TYPE_Verrandel:
                GetInputListForVerrandel(index);
                break;
            case SEND_CARD_TYPE_Jorrimac:
            case SEND_CARD_TYPE_Oskarel:
            case SEND_CARD_TYPE_Pemberlin:
            case SEND_CARD_TYPE_Quintrel:
            case SEND_CARD_TYPE_ZaberdinLite:
                GetInputNumberListForOskarel(index);
                break;
            case SEND_CARD_TYPE_VerrandelPRO:
            case SEND_CARD_TYPE_Corvellin:
            case SEND_CARD_TYPE_OskarelPRO:
            case SEND_CARD_TYPE_VerrandelPRO_G2:
                GetInputNumberListForVerrandelPro(index);
                break;
            case SEND_CARD_TYPE_ZaberdinPro: {
                GetInputListForVerrandel(index);
                const int n = std::clamp<int>(m_inputNumberList.m_count, 0, CInputNumberList::kMax);
                // Sorts the used part of the list by level; the other models keep the order in
                // which their inputs were found.
                std::sort(m_inputNumberList.m_inputNumber, m_inputNumberList.m_inputNumber + n,
                          IsInputNumberMoreThan);
                break;
            }
            default:
                break;
        }
    }
    // count and out are filled even when the function returns false. out may be null if just the
    // count is wanted; otherwise it needs room for kMax numbers.
    count = std::clamp<int>(m_inputNumberList.m_count, 0, CInputNumberList::kMax);
    if (out)
        std::copy(m_inputNumberList.m_inputNumber, m_inputNumberList.m_inputNumber + count, out);
    return z != nullptr;
}

bool CVideoLayerLimit::GetInputListForVerrandel(unsigned char index) {
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return false;
    int n = 0;
    for (int k = 0; k < ZRec::kInputs; ++k) {
        const uint8_t c = ZRec::InputNumber(*z, k);
        // Leaves out empty entries and the numbers shown as "DVIx4" and "SDIx4", so the layer
        // count is not raised by them.
        if (c == 0 || c == 0x50 || c == 0x51 || c == 0x60 || c == 0x61) continue;
        m_inputNumberList.m_inputNumber[n++] = c;
    }
    // With the same number of inputs as before, the numbers have been refreshed above but the
    // layer limit is left as it is, and the boards are not read again.
    if (n == m_inputNumberList.m_count) return true;
    m_inputNumberList.m_count = n;
    m_maxLayer = n;
    std::vector<SBoardSignalInfo> boards;
    GetBoardInfo(index, boards, 4);
    ApplyLayerRule(boards);
    return true;
}

bool CVideoLayerLimit::GetInputNumberListForOskarel(unsigned char index) {
    const int type = GetScType();
    std::vector<SBoardSignalInfo> boards;
    // withSwitch is false so that an HDMI/DP board contributes the one number it reports. With
    // true, GetDPSwicth would fill in the partner as well, and 0x10 would put both 0x10 and 0x30
    // in the list. For a type outside the family the vector stays empty.
    if (IsOskarelFamily(type)) GetBoardInfoForJorrimacOskarel(index, boards, false);
    uint8_t found[CInputNumberList::kMax];
    int n = 0;
    // The list has room for 32; further numbers are dropped.
    for (const SBoardSignalInfo& b : boards)
        for (uint8_t c : b.inputNumbers)
            if (c != 0 && c != 0xFF && n < CInputNumberList::kMax) found[n++] = c;
    // If nothing was found, the preset list stays and its length becomes the layer count.
    if (n > 0) {
        std::copy(found, found + n, m_inputNumberList.m_inputNumber);
        m_inputNumberList.m_count = n;
    }
    m_maxLayer = m_inputNumberList.m_count;
    ApplyLayerRule(boards);
    return true;
}

bool CVideoLayerLimit::GetInputNumberListForVerrandelPro(unsigned char index) {
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return false;
    int n = 0;
    const int records = ZRec::BoardCount(*z);
    for (int i = 0; i < records; ++i) {
        const ZRec::SBoard r = ZRec::Board(*z, i);
        if (InRange(r.type, 0x88, 0x8B)) {
            // A four-input SDI board is listed as one input. Type 0x89 becomes 0x69, the number
            // GetVideoInputString shows as "2-SDIx4"; the board's single inputs are skipped.
            m_inputNumberList.m_inputNumber[n++] = uint8_t(r.type - 0x20);
            continue;
        }
        for (int l = 0; l < 8; ++l)
            if (InRange(r.inputNumbers[l], 1, 195))
                m_inputNumberList.m_inputNumber[n++] = r.inputNumbers[l];
    }
    m_inputNumberList.m_count = n;
    m_maxLayer = n;
    std::vector<SBoardSignalInfo> boards;
    GetBoardInfo(index, boards, 4);
    ApplyLayerRule(boards);
    return true;
}

// Adjusts the caller's count in place according to the boards fitted; the caller supplies the
// starting value. flag suppresses the bonus of two for the 0x80 to 0x83 boards.
void CVideoLayerLimit::GetInputNumberBySendCardType(int index, int& count, bool flag) {
    const int type = GetScType();
    std::vector<SBoardSignalInfo> boards;
    if (InRange(type, 26, 29)) {
        GetBoardInfoForJorrimacOskarel(index, boards, true);
        for (const SBoardSignalInfo& b : boards) {
            if (InRange(b.boardType, 0x70, 0x73)) count -= 1;
            if (InRange(b.boardType, 0x80, 0x83) && !flag) count += 2;
        }
    } else if (type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Corvellin ||
               type == SEND_CARD_TYPE_VerrandelPRO_G2) {
        // This reader stores the type on each board it fills, which the tests below need. A count
        // of 12 with one 0x78 and one 0x88 board gives 12 - 2 - 4 = 6.
        GetNewProtocolBoardInfo(index, boards, 4);
        for (const SBoardSignalInfo& b : boards) {
            if (InRange(b.boardType, 0x70, 0x73)) count -= 1;
            if (InRange(b.boardType, 0x78, 0x7B)) count -= 2;
            if (InRange(b.boardType, 0x88, 0x8B)) count -= 4;
        }
    } else if (type == SEND_CARD_TYPE_OskarelPRO) {
        GetBoardInfoForOskarelPRO(index, boards, 3);
        for (const SBoardSignalInfo& b : boards) {
            if (InRange(b.boardType, 0x70, 0x73)) count -= 1;
            if (InRange(b.boardType, 0x78, 0x7B)) count -= 2;
            if (InRange(b.boardType, 0x80, 0x83) && !flag) count += 2;
        }
    }
}

// ---------------------------------------------------------------- boards

QString CVideoLayerLimit::GetBoardText(uint8_t n) {
    if (InRange(n, 1, 12) || InRange(n, 0x90, 0x93)) return "DVI x 4";
    if (n == 0x20 || InRange(n, 0x22, 0x2F)) return "SDI x 4";
    // The low two bits are the same for both sides of a pair, so 0x11 and 0x31 both give
    // "HDMI/DP2".
    if (IsHdmiOrDp(n)) return "HDMI/DP" + QString::number((n & 3) + 1);
    return QCoreApplication::translate("CVideoLayerLimit", "未连接");
}

// Fills both sides of an HDMI/DP pair from the one number reported. 0x12 puts 0x12 at place 1 and
// 0x32 at place 2, sets the switch state to 0x12 and returns 1. 0x32 gives the same places but a
// switch state of 0x32 and returns 2. Another number clears the switch and returns 0.
uint8_t CVideoLayerLimit::GetDPSwicth(uint8_t c, int, SBoardSignalInfo& b) {
    if (b.inputNumbers.size() < 3 || b.switchState.empty()) return 0;
    if ((c & ~3) == 0x10) {
        b.inputNumbers[1] = c;
        b.inputNumbers[2] = uint8_t(c + 0x20);
        b.switchState[0] = c;
        // An already stored type is kept. A new one is taken from the HDMI range on both paths, so
        // the board has the same type whichever side is in use.
        if (b.boardType == 0) b.boardType = c;
        return 1;
    }
    if ((c & ~3) == 0x30) {
        b.inputNumbers[2] = c;
        b.inputNumbers[1] = uint8_t(c - 0x20);
        b.switchState[0] = c;
        if (b.boardType == 0) b.boardType = uint8_t(c - 0x20);
        return 2;
    }
    b.switchState[0] = 0;
    return 0;
}

uint8_t CVideoLayerLimit::GetDPSwitchStatus(uint8_t c, int position, SBoardSignalInfo& b) {
    return GetDPSwicth(c, position, b);
}

bool CVideoLayerLimit::GetBoardBSwitch(SBoardSignalInfo& b) {
    // The state is nonzero after GetDPSwicth has recognised an HDMI or DP number; other board
    // fills set it to 0.
    return !b.switchState.empty() && b.switchState[0] != 0;
}

int CVideoLayerLimit::GetBoardInfo(int index, std::vector<SBoardSignalInfo>& boards, int count) {
    const size_t base =
        Append(boards, count, QCoreApplication::translate("CVideoLayerLimit", "未连接"));
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return 0;
    const int records = ZRec::BoardCount(*z);
    bool typed = false;
    // One typed record is enough to send the whole set through the typed rules. The input-based
    // rebuild and the untyped rule are used just when no record has a type.
    for (int i = 0; i < records; ++i) typed = typed || IsTyped(ZRec::Board(*z, i).type);
    if (typed) {
        for (int i = 0; i < records; ++i) {
            const ZRec::SBoard r = ZRec::Board(*z, i);
            // The record's slot, not its position in the loop, chooses the board. A record without
            // inputs leaves its board blank.
            if (SBoardSignalInfo* b = r.inputCount ? At(boards, base, r.slot) : nullptr)
                TypedRule(*z, r, *b, ETyped::Board);
        }
        return count;
    }
    if (IsOskarelFamily(Src().SenderType(index))) {
        std::vector<SBoardSignalInfo> built;
        GetBoardInfoForJorrimacOskarel(index, built, false);
        // The rebuild yields two or three boards while the caller may ask for more. The surplus
        // entries stay blank, and both bounds are tested since count may also be smaller.
        for (size_t i = 0; i < built.size() && base + i < boards.size(); ++i)
            boards[base + i] = built[i];
        return count;
    }
    for (int i = 0; i < records; ++i) {
        const ZRec::SBoard r = ZRec::Board(*z, i);
        if (SBoardSignalInfo* b = r.inputCount ? At(boards, base, r.slot) : nullptr)
            UntypedRule(*z, r, *b, false);
    }
    return count;
}

int CVideoLayerLimit::GetNewProtocolBoardInfo(int index, std::vector<SBoardSignalInfo>& boards,
                                              int count) {
    const size_t base =
        Append(boards, count, QCoreApplication::translate("CVideoLayerLimit", "无信号"));
    const SNewSenderCardInfo* z = ZOf(index);
    // A missing record gives -1 here, where GetBoardInfo gives 0; the blank boards have been
    // appended in both cases.
    if (!z) return -1;
    for (int i = 0; i < ZRec::BoardCount(*z); ++i) {
        const ZRec::SBoard r = ZRec::Board(*z, i);
        // Slot 4 passes this test, but At still refuses it when count is 4.
        if (r.inputCount == 0 || r.slot > 4) continue;
        if (SBoardSignalInfo* b = At(boards, base, r.slot))
            TypedRule(*z, r, *b, ETyped::NewProtocol);
    }
    return count;
}

int CVideoLayerLimit::GetBoardInfoForOskarelPRO(int index, std::vector<SBoardSignalInfo>& boards,
                                                int count) {
    const size_t base =
        Append(boards, count, QCoreApplication::translate("CVideoLayerLimit", "未连接"));
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return 0;
    for (int i = 0; i < ZRec::BoardCount(*z); ++i) {
        const ZRec::SBoard r = ZRec::Board(*z, i);
        if (SBoardSignalInfo* b = r.inputCount ? At(boards, base, r.slot) : nullptr)
            TypedRule(*z, r, *b, ETyped::OskarelPro);
    }
    return count;
}

void CVideoLayerLimit::GetSingleBoardInfo(int index, SBoardSignalInfo& board, int position) {
    // Done before the checks, so an early return leaves a blank board and not the caller's old
    // contents.
    board.Init(4, QCoreApplication::translate("CVideoLayerLimit", "未连接"));
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z || position < 0 || position >= ZRec::kBoards) return;
    const ZRec::SBoard r = ZRec::Board(*z, position);
    if (!IsTyped(r.type)) {
        if (IsOskarelFamily(Src().SenderType(index))) {
            std::vector<SBoardSignalInfo> list;
            GetBoardInfoForJorrimacOskarel(index, list, false);
            // For this family position is an index into the rebuilt boards, where 0 is the
            // built-in SDI board; otherwise it is the index of a board record.
            if (size_t(position) < list.size()) board = list[size_t(position)];
            return;
        }
        UntypedRule(*z, r, board, !ZRec::HdmiDpBoard(*z));
        return;
    }
    // Has to come before TypedRule: the Single kind does not store the type when naming the board,
    // and GetDPSwicth would put its own value into a type that is still 0.
    board.boardType = uint8_t(r.type);
    TypedRule(*z, r, board, ETyped::Single);
}

int CVideoLayerLimit::GetBoardInfoForJorrimacOskarel(int index,
                                                     std::vector<SBoardSignalInfo>& boards,
                                                     bool withSwitch) {
    const SNewSenderCardInfo* z = ZOf(index);
    const int model = z ? int(z->senderType) : 27;
    const int n = model == SEND_CARD_TYPE_Jorrimac ? 2 : 3;
    const size_t base =
        Append(boards, n, QCoreApplication::translate("CVideoLayerLimit", "未连接"));
    if (!z) return n;
    // The first board is the built-in SDI board with 0x20 and 0x21. The reference stays valid
    // because boards does not grow again in this function.
    SBoardSignalInfo& sdi = boards[base];
    sdi.switchState[0] = 0;
    PutInput(*z, sdi, 1, 0x20);
    PutInput(*z, sdi, 2, 0x21);
    sdi.boardText = "SDI";
    // 0xFF lies outside the ranges tested in ApplyLayerRule and GetInputNumberBySendCardType, so
    // this board does not alter their counts.
    sdi.boardType = 0xFF;
    int p = 0;
    uint8_t o = 0;
    // Looks for the first input of a plug-in board, passing over empty entries and the two
    // built-in SDI numbers. If there is none, o stays 0, which matches no plug-in rule for
    // Jorrimac or OskarelPRO, and those boards stay blank.
    for (int k = 0; k < ZRec::kInputs; ++k) {
        const uint8_t c = ZRec::InputNumber(*z, k);
        if (c != 0 && c != 0x20 && c != 0x21 && c != 0xFF) {
            o = c;
            p = k;
            break;
        }
    }
    auto quadStart = [](uint8_t c) { return InRange(c, 1, 4) || InRange(c, 0x22, 0x25); };
    if (model == SEND_CARD_TYPE_Jorrimac) {
        SBoardSignalInfo& b = boards[base + 1];
        if (IsHdmiOrDp(o))
            HdmiDpBoard(*z, o, withSwitch, b);
        else if (quadStart(o))
            TakeFour(*z, p, b);
        return 2;
    }
    if (model == SEND_CARD_TYPE_Oskarel || model == SEND_CARD_TYPE_Pemberlin ||
        model == SEND_CARD_TYPE_Quintrel || model == SEND_CARD_TYPE_ZaberdinLite) {
        // GetBoardInfoForOskarel indexes its boards from 0, whereas here they start at base. It
        // works on a copy, which is then written back over the same entries.
        std::vector<SBoardSignalInfo> three(boards.begin() + long(base), boards.end());
        const int rc = GetBoardInfoForOskarel(index, three, withSwitch);
        std::copy(three.begin(), three.end(), boards.begin() + long(base));
        return rc;
    }
    if (model == SEND_CARD_TYPE_OskarelPRO && (o == 0x11 || o == 0x12 || InRange(o, 1, 12))) {
        // The first four plug-in inputs belong to the last board, and the fifth decides what the
        // middle one is. With 1, 2, 3, 4, 0x11 the last board gets 1 to 4 and the middle one is
        // set up from 0x11.
        TakeFour(*z, p, boards[base + 2]);
        const uint8_t c = ZRec::InputNumber(*z, p + 4);
        if (IsHdmiOrDp(c))
            HdmiDpBoard(*z, c, true, boards[base + 1]);
        else if (InRange(c, 3, 12) || InRange(c, 0x90, 0x93) || InRange(c, 0x22, 0x2F))
            TakeFour(*z, p + 4, boards[base + 1]);
    }
    return 3;
}

int CVideoLayerLimit::GetBoardInfoForOskarel(int index, std::vector<SBoardSignalInfo>& boards,
                                             bool withSwitch) {
    const SNewSenderCardInfo* z = ZOf(index);
    // The code below indexes boards 0 to 2, so the caller has to pass at least three.
    if (!z || boards.size() < 3) return z ? 3 : 0;
    int p = 0;
    for (int k = 0; k < ZRec::kInputs; ++k) {
        const uint8_t c = ZRec::InputNumber(*z, k);
        if (InRange(c, 1, 0xC3) && c != 0x20 && c != 0x21) {
            p = k;
            break;
        }
    }
    const int descriptors = ZRec::OldBoardCount(*z);
    // Descriptors run forwards while boards are filled from the last to the first, and p moves on
    // by the inputs each board uses. Descriptors 0x01, 0x10 with inputs 0x20, 0x21, 1, 2, 3, 4,
    // 0x10 start at p = 2. Board 2 takes 1 to 4, then p = 6 and s = 1, so board 1 takes 0x10. A
    // descriptor type outside the ranges below moves neither p nor s.
    int s = 2;
    for (int d = 0; d < descriptors; ++d) {
        // Stops before p leaves the input entries or s leaves the three boards.
        if (p > 31 || s < 0 || s > 2) break;
        int t = ZRec::OldBoardType(*z, d);
        const uint8_t c = ZRec::InputNumber(*z, p);
        SBoardSignalInfo& b = boards[size_t(s)];
        // Captures t by reference, so the SDI case below stores the type of its second descriptor.
        // b stays bound to the current board when s is lowered.
        auto fill = [&] {
            b.boardType = uint8_t(t);
            --s;
        };
        if (InRange(t, 1, 4)) {
            TakeFour(*z, p, b);
            p += 4;
            fill();
        } else if (InRange(t, 0x10, 0x13) || InRange(t, 0x30, 0x33)) {
            // A descriptor whose input does not match uses up its board, which stays blank, but
            // consumes no input, so the next descriptor tries the same one.
            if (!IsHdmiOrDp(c)) {
                --s;
                continue;
            }
            HdmiDpBoard(*z, c, withSwitch, b);
            p += 1;
            fill();
        } else if (InRange(t, 0x20, 0x27)) {
            // An SDI board is described by two descriptors in a row. A single one leaves its board
            // blank.
            if (d + 1 >= descriptors || !InRange(ZRec::OldBoardType(*z, d + 1), 0x20, 0x27)) {
                --s;
                continue;
            }
            // Consumes the second descriptor; without the increment the loop would take it for
            // another board.
            t = ZRec::OldBoardType(*z, ++d);
            if (InRange(c, 0x22, 0x2F)) {
                TakeFour(*z, p, b);
                p += 4;
            }
            fill();
        } else if (InRange(t, 0x80, 0x81)) {
            if (!IsDviNumber(c)) {
                --s;
                continue;
            }
            // The two inputs go to places 0 and 2, the same layout as in TypedRule, and p moves on
            // by two.
            PutInput(*z, b, 0, c);
            PutInput(*z, b, 2, ZRec::InputNumber(*z, p + 1));
            b.boardText = "DVI x 2";
            p += 2;
            b.switchState[0] = 0;
            fill();
        } else if (InRange(t, 0x70, 0x73)) {
            // The first input decides between the two forms of this board: a DVI number takes four
            // inputs, an HDMI number takes two at places 1 and 2. With another number just the
            // type is stored and p stays where it is.
            if (IsDviNumber(c)) {
                for (int u = 0; u < 4; ++u) {
                    PutInput(*z, b, u, ZRec::InputNumber(*z, p + u));
                    b.switchState[size_t(u)] = 0;
                }
                b.boardText = "4 IN 1";
                p += 4;
            } else if (InRange(c, 0x10, 0x13)) {
                b.inputNumbers[0] = 0;
                b.switchState[0] = 0;
                b.boardText = "2 IN 1";
                PutInput(*z, b, 1, c);
                PutInput(*z, b, 2, ZRec::InputNumber(*z, p + 1));
                p += 2;
            }
            fill();
        }
    }
    return 3;
}
