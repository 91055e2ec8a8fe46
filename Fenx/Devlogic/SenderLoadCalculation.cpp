/*
 * Turns a sender's model code, 3D state, T mode and colour depth into three load limits: width,
 * height and pixel area. The query by index collects these four values from the demo data or the
 * device data and hands them to the query by type, which picks one preset through a switch.
 * Presets write the three member fields, some with fixed numbers and some with an area that
 * depends on port count. The fields are then halved where 3D is on and copied out. Since a preset
 * overwrites all three fields, one object can be queried repeatedly without carrying over an
 * earlier halving.
 */
#include "SenderLoadCalculation.h"

#include "DemoSenderData.h"

#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SendCardTypeDefine.h"

namespace {

// Device data is looked up by id, while project and demo data go by position. Without runtime data
// the position itself serves as the id.
unsigned IdOf(int index) {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : unsigned(index);
}

// Falls back to position 0 when the sender logic does not exist, so the port rules still have a
// position to ask about.
int FirstPosition() {
    return g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : 0;
}

// Port count the project keeps for the sender at that position; a project
// without a sender there counts as a sender's default of 4.
int ProjectPortCount(int position) {
    // A missing project and an empty position both end in a null pointer here, so both give 4
    // ports.
    const CSender* s = g_pProjectData ? g_pProjectData->GetSender(position) : nullptr;
    return s ? s->GetPortCount() : 4;
}

// Without device data the answer is false, which sends the area rules on to counting ports.
bool VideoOut(int position) {
    return g_pSenderData && g_pSenderData->IsVideoOutProcessor(IdOf(position));
}

}  // namespace

// Replaces all three limits together. Nothing is checked or clamped, and the width comes before
// the height.
void CSenderLoadCalculation::Load(int width, int height, int area) {
    m_maxWidth = width;
    m_maxHeight = height;
    m_maxArea = area;
}

// The area grows with the ports of the sender at the first position, not of the sender being
// queried. The project's count is the starting value, and the device's own count replaces it while
// that sender is online.
int CSenderLoadCalculation::PortRuleArea() const {
    const int position = FirstPosition();
    // A video-out processor gets a fixed area, so its port count is not read at all.
    if (VideoOut(position)) return 70000000;
    int ports = ProjectPortCount(position);
    if (g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(position)))
        ports = g_pSenderData->GetPortCount(IdOf(position));
    // Each port adds 655360 pixels: 4 ports give 2621440 and 16 give 10485760.
    return ports * 655360;
}

// Differs from PortRuleArea in using the project's port count even when the sender is online. With
// no project the 4 default ports give 2621440.
int CSenderLoadCalculation::DefaultRuleArea() const {
    const int position = FirstPosition();
    if (VideoOut(position)) return 70000000;
    return ProjectPortCount(position) * 655360;
}

void CSenderLoadCalculation::SetToYarrowin() {
    Load(16384, 16384, 52428800);
}

void CSenderLoadCalculation::SetToXantrel() {
    Load(16384, 16384, PortRuleArea());
}

// Shares the port-dependent area of SetToXantrel; the width limit is what sets it apart, 32767
// instead of 16384.
void CSenderLoadCalculation::SetToXantrel7U() {
    Load(32767, 16384, PortRuleArea());
}

// The fallback of both model switches, so an unlisted type still gets usable limits instead of
// whatever the fields held before.
void CSenderLoadCalculation::SetToDefault() {
    Load(32768, 16384, DefaultRuleArea());
}

void CSenderLoadCalculation::SetTo1310w_8192X8192() {
    Load(8192, 8192, 13107200);
}

// Load takes the width first, so this preset allows a width of 16384 and a height of 8192.
void CSenderLoadCalculation::SetTo2620w_8192X16384() {
    Load(16384, 8192, 26214400);
}

void CSenderLoadCalculation::SetTo1310w_8192X16384() {
    Load(16384, 8192, 13107200);
}

void CSenderLoadCalculation::SetTo885w_8192X16384() {
    Load(16384, 8192, 8850000);
}

void CSenderLoadCalculation::SetTo655w_8192X16384() {
    Load(16384, 8192, 6553600);
}

void CSenderLoadCalculation::SetTo650w_8192X16384() {
    Load(16384, 8192, 6553600);
}

void CSenderLoadCalculation::SetTo1310w_16384X16384() {
    Load(16384, 16384, 13107200);
}

void CSenderLoadCalculation::SetTo786w_8192X8192() {
    Load(8192, 8192, 7864320);
}

void CSenderLoadCalculation::SetTo524w_8192X8192() {
    Load(8192, 8192, 5242880);
}

void CSenderLoadCalculation::SetTo1703w_16384X8192() {
    Load(16384, 8192, 17039360);
}

void CSenderLoadCalculation::SetTo655w_8192X9192() {
    Load(8192, 8192, 6553600);
}

void CSenderLoadCalculation::SetTo2620w_8192X8192() {
    Load(8192, 8192, 26214400);
}

void CSenderLoadCalculation::SetTo262W() {
    Load(4096, 2560, 2621440);
}

void CSenderLoadCalculation::SetTo260W_8192X8192() {
    Load(8192, 4096, 5242880);
}

void CSenderLoadCalculation::SetTo390W_8192X8192() {
    Load(8192, 4096, 5242880);
}

void CSenderLoadCalculation::SetTo520W_8192X8192() {
    Load(8192, 4096, 5242880);
}

void CSenderLoadCalculation::SetTo500W() {
    Load(8192, 4096, 5000000);
}

void CSenderLoadCalculation::SetTo786W() {
    Load(8192, 4096, 7864320);
}

void CSenderLoadCalculation::SetTo1048W() {
    Load(8192, 8192, 10485760);
}

void CSenderLoadCalculation::SetTo1088W() {
    Load(8192, 8192, 10880000);
}

void CSenderLoadCalculation::SetTo300W() {
    Load(4096, 4096, 3000000);
}

void CSenderLoadCalculation::SetTo260W_4096X4096() {
    Load(4096, 4096, 2600000);
}

void CSenderLoadCalculation::SetTo4KWideScreenSuperMode() {
    Load(8192, 8192, 9800000);
}

void CSenderLoadCalculation::SetTo4KWideScreen() {
    Load(8192, 8192, 8847360);
}

void CSenderLoadCalculation::SetTo4KWideScreen8Bit() {
    Load(8192, 8192, 8847360);
}

void CSenderLoadCalculation::SetTo130W() {
    Load(2560, 2560, 1310720);
}

void CSenderLoadCalculation::SetTo230W() {
    Load(4096, 2560, 2304000);
}

void CSenderLoadCalculation::SetTo500W_4096X4096() {
    Load(4096, 4096, 5000000);
}

void CSenderLoadCalculation::SetTo1572w_8192X8192() {
    Load(8192, 8192, 15728640);
}

void CSenderLoadCalculation::SetTo1048w_8192X8192() {
    Load(8192, 8192, 10485760);
}

void CSenderLoadCalculation::SetTo4KScreen12Bit_8192x8192() {
    Load(8192, 8192, 7864320);
}

void CSenderLoadCalculation::SetTo4KScreen8Bit_8192x8192() {
    Load(8192, 8192, 8847360);
}

void CSenderLoadCalculation::SetTo260W_4096X2560() {
    Load(4096, 2560, 2600000);
}

void CSenderLoadCalculation::SetTo4KScreen8Bit_8192X16384() {
    Load(16384, 8192, 8847360);
}

// Starts from type 0 with 3D, T mode and depth off, and these values go on to the other overload
// if neither data object exists.
void CSenderLoadCalculation::GetSenderLoadParameter(int senderIndex, SSenderLoadParameter& out) {
    const unsigned id = IdOf(senderIndex);
    int type = 0;
    bool threeD = false;
    bool tMode = false;
    uint8_t depth = 0;
    const bool demo = g_pProjectData && g_pProjectData->GetDemoModeEnable();
    // Demo mode needs its data object as well as the flag; with the flag alone the real device
    // data is used. The demo data is asked by index, the device data by id.
    if (demo && g_pDemoSenderData) {
        type = int(g_pDemoSenderData->GetSenderTypeValue(senderIndex));
        SHwSender3D record;
        g_pDemoSenderData->GetSender3DInfo(senderIndex, record);
        threeD = record.bEnable3D;
        tMode = g_pDemoSenderData->IsTModeEnable(senderIndex);
        depth = g_pDemoSenderData->GetOutputColorDepth(senderIndex);
    } else if (g_pSenderData) {
        type = int(g_pSenderData->GetSenderTypeValue(id));
        SHwSender3D record;
        g_pSenderData->GetSender3DInfo(id, record);
        threeD = record.bEnable3D;
        tMode = g_pSenderData->IsTModeEnable(id);
        depth = g_pSenderData->GetOutputColorDepth(id);
    }
    // The choice of limits is left to the overload by type, so demo and real senders share the
    // same tables.
    GetSenderLoadParameter(type, threeD, tMode, depth, out);
}

// Callers can use this overload directly for a model that is not connected. The type code is still
// read according to the current device class, and the port rules still look at the first position.
void CSenderLoadCalculation::GetSenderLoadParameter(int type, bool threeD, bool tMode,
                                                    uint8_t colorDepth, SSenderLoadParameter& out) {
    // The class decides which table applies. Processor codes such as 0x20002 are matched only
    // while a V processor is current; otherwise the code is compared with the sending card types.
    if (g_pSenderLogic && g_pSenderLogic->IsProcessorV()) {
        switch (uint32_t(type)) {
            case 0x20002:
                SetToYarrowin();
                break;
            case 0x20003:
                SetToXantrel();
                break;
            case 0x20004:
                SetToXantrel7U();
                break;
            case 0x20005:
                SetTo2620w_8192X16384();
                break;
            case 0x20009:
                SetTo1310w_8192X16384();
                break;
            // Both codes share one preset with an area of 6553600 pixels.
            case 0x2000A:
            case 0x20017:
                SetTo655w_8192X16384();
                break;
            case 0x2000B:
                SetTo1310w_8192X8192();
                break;
            case 0x20013:
                SetTo885w_8192X16384();
                break;
            case 0x2001C:
                SetTo1310w_16384X16384();
                break;
            case 0x2001D:
                SetTo786w_8192X8192();
                break;
            case 0x2001E:
                SetTo524w_8192X8192();
                break;
            case 0x2001F:
                SetTo1703w_16384X8192();
                break;
            default:
                SetToDefault();
                break;
        }
    } else {
        switch (type) {
            case SEND_CARD_TYPE_Tolvern:
                SetTo130W();
                break;
            case SEND_CARD_TYPE_Brennick:
            case SEND_CARD_TYPE_Gestrin:
            case SEND_CARD_TYPE_Pardessa:
            case SEND_CARD_TYPE_Cadderly:
            case SEND_CARD_TYPE_Hallimor:
            case SEND_CARD_TYPE_Dunvorra:
            case SEND_CARD_TYPE_Frambel:
            case SEND_CARD_TYPE_GestrinEx:
            case SEND_CARD_TYPE_FrambelEx:
            case SEND_CARD_TYPE_Irvasco:
                SetTo230W();
                break;
            case SEND_CARD_TYPE_Rostavel:
            case SEND_CARD_TYPE_Sablemar:
            case SEND_CARD_TYPE_Tambrelis:
            case SEND_CARD_TYPE_RostavelNEW:
                // T mode raises the area from 2600000 to 3000000 pixels; width and height stay at
                // 4096.
                if (tMode)
                    SetTo300W();
                else
                    SetTo260W_4096X4096();
                break;
            case SEND_CARD_TYPE_Verrandel:
            case SEND_CARD_TYPE_Wistrom:
            case SEND_CARD_TYPE_ZaberdinPro:
                // T mode raises the area from 8847360 to 9800000 pixels within the same 8192 by
                // 8192 bounds.
                if (tMode)
                    SetTo4KWideScreenSuperMode();
                else
                    SetTo4KWideScreen();
                break;
            case SEND_CARD_TYPE_Aldrevo:
            case SEND_CARD_TYPE_Delphrin:
            case SEND_CARD_TYPE_Eskaron:
            case SEND_CARD_TYPE_Zembrol:
            case SEND_CARD_TYPE_Casselin:
            case SEND_CARD_TYPE_Borrivan:
            case SEND_CARD_TYPE_Folvesta:
                SetTo262W();
                break;
            case SEND_CARD_TYPE_Jorrimac:
                SetTo500W();
                break;
            case SEND_CARD_TYPE_Oskarel:
            case SEND_CARD_TYPE_Pemberlin:
            case SEND_CARD_TYPE_Quintrel:
            case SEND_CARD_TYPE_ZaberdinLite:
            case SEND_CARD_TYPE_Rammoren:
                SetTo1048W();
                break;
            case SEND_CARD_TYPE_VerrandelPRO:
            case SEND_CARD_TYPE_Corvellin:
                SetTo4KWideScreen8Bit();
                break;
            case SEND_CARD_TYPE_Abrevane:
                SetTo500W_4096X4096();
                break;
            case SEND_CARD_TYPE_Grendolin:
            case SEND_CARD_TYPE_Hestramor:
            case SEND_CARD_TYPE_Ivorlane:
                SetTo260W_8192X8192();
                break;
            case SEND_CARD_TYPE_OskarelPRO:
                // For this model T mode selects the smaller area: 10485760 pixels against 10880000
                // without it.
                if (tMode)
                    SetTo1048W();
                else
                    SetTo1088W();
                break;
            case SEND_CARD_TYPE_Mordavel:
                SetTo786W();
                break;
            case SEND_CARD_TYPE_KaldrinPro:
            case SEND_CARD_TYPE_KaldrinPro_VBO:
                SetTo1310w_8192X8192();
                break;
            case SEND_CARD_TYPE_KaldrinPro_U:
                SetTo1572w_8192X8192();
                break;
            case SEND_CARD_TYPE_VerrandelPRO_G2:
                // Only depth value 2 selects the 12-bit area of 7864320 pixels. Any other value,
                // including the 0 used when no depth was read, gives 8847360.
                if (colorDepth == 2)
                    SetTo4KScreen12Bit_8192x8192();
                else
                    SetTo4KScreen8Bit_8192x8192();
                break;
            default:
                SetToDefault();
                break;
        }
    }
    // 3D halves width and area but leaves the height alone: 8192 by 8192 with 8847360 pixels
    // becomes 4096 by 8192 with 4423680. This has to follow the preset, which would otherwise
    // overwrite the halved values.
    if (threeD) {
        m_maxWidth /= 2;
        m_maxArea /= 2;
    }
    // All three output fields are written on every path, so the caller's earlier values do not
    // survive.
    out.loadWidth = m_maxWidth;
    out.loadHeight = m_maxHeight;
    out.loadArea = m_maxArea;
}
