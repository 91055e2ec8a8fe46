/*
 * Holds the EDID limits of the selected sender model, one table per kind of input, and checks a
 * chosen size against them. SetSenderType fills the tables and rule flags from a type code;
 * SetSenderIndex and the named setters lead to it. GetEdidInfo then picks the table for an input
 * code, widens it if an installed query says so, and hands out a copy. GetVideoEdidErrorInfo
 * applies the flags to a width and height. Tables and flags are static, so one model is selected
 * at a time for the whole program, and selecting must come before looking up or checking.
 */
#include "SenderEdidLimit.h"

#include <QObject>
#include <algorithm>

#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "SenderLogic.h"
#include "SendCardTypeDefine.h"

namespace {

// The tables take copies of these lists, so a size added or removed there does not change the
// presets.
const QList<QSize> kTolvernSizes = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 960},
                                    {1280, 1024}, {1366, 768},  {1440, 900},  {1440, 1050},
                                    {1600, 900},  {1680, 1050}, {1920, 1080}, {2048, 1024}};
const QList<QSize> kAldrevoSizes = {{800, 600},  {1024, 768},  {1280, 1024},
                                    {1600, 900}, {1920, 1080}, {1920, 1200}};
const QList<QSize> kMordavelSizes = {{800, 600},  {1024, 768},  {1280, 1024}, {1366, 768},
                                     {1600, 900}, {1920, 1080}, {1920, 1200}, {2048, 1024}};
const QList<QSize> kJessamorSizes = {{800, 600},  {1024, 768},  {1280, 1024},
                                     {1600, 900}, {1920, 1080}, {1900, 1200}};
const QList<QSize> kVerrandelSizes = {{1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600},
                                      {2880, 1800}, {3200, 1880}, {3840, 2160}};
const QList<QSize> kLorvenneSizes = {{1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600},
                                     {2880, 1800}, {3200, 1800}, {3840, 2160}, {4096, 2160}};
const QList<QSize> kKaldrinVSizes = {{720, 480}, {1920, 1080}, {3840, 2160}};

const QSize kExpandSize(4096, 2160);

}  // namespace

// ---- limit tables ---------------------------------------------------------------

CSenderEdidLimitData::CSenderEdidLimitData() {
    SetToInvalid();
}

// Replaces the validity, the limits and the sizes only. Depths, samplings, rates and the DisplayID
// mark stay as they were; SetToInvalid is what puts those back to their defaults.
void CSenderEdidLimitData::Set(int width, int height, int pixels, const QList<QSize>& sizes) {
    bValid = true;
    maxWidth = width;
    maxHeight = height;
    maxPixelCount = pixels;
    sizeList = sizes;
}

void CSenderEdidLimitData::SetToTolvern() {
    // The sides and the area are limited separately. 2304000 is 1920 x 1200, so 2560 x 900 just
    // fits, while 2560 x 1024 (2621440) is too large although both sides are allowed.
    Set(2560, 2560, 2304000, kTolvernSizes);
}
void CSenderEdidLimitData::SetToOldSender() {
    Set(4095, 2560, 2304000, kTolvernSizes);
}
void CSenderEdidLimitData::SetToAldrevoDelphrin() {
    Set(4095, 2560, 2304000, kAldrevoSizes);
}
void CSenderEdidLimitData::SetToGrendolinHestramorIvorlane() {
    Set(4095, 2560, 2304000, kAldrevoSizes);
}
void CSenderEdidLimitData::SetToMordavel() {
    Set(4095, 2560, 2097152, kMordavelSizes);
}
void CSenderEdidLimitData::SetToRostavelEskaronHDMI() {
    Set(4095, 4095, 2304000, kAldrevoSizes);
}
void CSenderEdidLimitData::SetToRostavelEskaronVerrandelOskarelDVI() {
    Set(4095, 4095, 2304000, kAldrevoSizes);
}
void CSenderEdidLimitData::SetToJessamor() {
    Set(4095, 4095, 2304000, kJessamorSizes);
}
void CSenderEdidLimitData::SetToVerrandelHDMI() {
    // 4094 is the largest even number below 4096, so the limit itself passes the even-size rule
    // that the Verrandel case turns on.
    Set(4094, 4094, 8294400, kVerrandelSizes);
}
void CSenderEdidLimitData::SetToVerrandelPRO_G2HDMI() {
    Set(4094, 4094, 8847360, kVerrandelSizes);
}
void CSenderEdidLimitData::SetToOskarelHDMI() {
    Set(4095, 4095, 8847360, kVerrandelSizes);
}
void CSenderEdidLimitData::SetToOskarelPROHDMI() {
    Set(4095, 4095, 8847360, kVerrandelSizes);
}
void CSenderEdidLimitData::SetToLorvenne() {
    Set(4096, 4096, 8847360, kLorvenneSizes);
}
void CSenderEdidLimitData::SetToKaldrinPro_V() {
    Set(4095, 4095, 8294400, kKaldrinVSizes);
}

// Meant for the caller's copy: GetEdidInfo runs it after copying, so the shared table keeps its
// 4096 entries. A Lorvenne copy drops to 4095 a side and loses 4096 x 2160 but keeps 3840 x 2160;
// the pixel limit is not touched.
void CSenderEdidLimitData::FitTimingBlock() {
    constexpr int kMost = 4095;
    maxWidth = std::min(maxWidth, kMost);
    maxHeight = std::min(maxHeight, kMost);
    // Runs backwards because removeAt shifts the later elements down; going forwards would skip
    // the one after each removal.
    for (int i = sizeList.size() - 1; i >= 0; --i)
        if (sizeList[i].width() > kMost || sizeList[i].height() > kMost) sizeList.removeAt(i);
}

// An invalid table still carries usable-looking limits and choices, so readers have to test bValid
// and not the numbers.
void CSenderEdidLimitData::SetToInvalid() {
    bValid = false;
    bDisplayIdExt = false;
    maxWidth = 4095;
    maxHeight = 4095;
    maxPixelCount = 2304000;
    sizeList.clear();
    depthList = {"8 Bit", "10 Bit", "12 Bit"};
    samplingList = {"RGB", "YCBCR 4:4:4", "YCBCR 4:2:2", "YCBCR 4:4:0"};
    rateList.clear();
    // The static tables are constructed at program start, when the logic and project objects may
    // not exist yet. The rate list then stays empty until the next SetToInvalid. The 60 entry
    // depends on the project's current sender, not on a sender passed in.
    if (g_pSenderLogic && g_pProjectData) {
        if (g_pSenderLogic->IsTModeEnable(g_pProjectData->GetCurSenderIndex())) rateList << "60";
        rateList << "50"
                 << "30";
    }
}

// ---- the selected model's tables --------------------------------------------------

CSenderEdidLimitData CSenderEdidLimit::m_hdmi, CSenderEdidLimit::m_dvi, CSenderEdidLimit::m_dp,
    CSenderEdidLimit::m_hdmiEx, CSenderEdidLimit::m_dpEx, CSenderEdidLimit::m_dviEx,
    CSenderEdidLimit::m_vbo;
bool CSenderEdidLimit::m_isEven = false;
bool CSenderEdidLimit::m_octupleOverHD = false;
// Turned on by GetEdidInfo for an expanded DP input, and it stays on until SetSenderType or Rest
// clears it. It changes what GetVideoEdidErrorInfo expects as its limit.
bool CSenderEdidLimit::m_DpDisplay = false;
CSenderEdidLimit::SInputQueries CSenderEdidLimit::s_queries;

// The queries are called from later GetEdidInfo calls, so whatever they refer to must live until
// they are replaced.
void CSenderEdidLimit::SetInputQueries(const SInputQueries& queries) {
    s_queries = queries;
}

// Clears the Ex tables and the rule flags but none of the main tables, which each case sets for
// itself.
void CSenderEdidLimit::Rest() {
    m_hdmiEx.SetToInvalid();
    m_dpEx.SetToInvalid();
    m_isEven = false;
    m_octupleOverHD = false;
    m_DpDisplay = false;
}

// For an offline sender nothing happens: the tables of the model selected before remain.
void CSenderEdidLimit::SetSenderIndex(int senderIndex) {
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(senderIndex))
        SetSenderType(g_pSenderLogic->GetSenderTypeValue(senderIndex));
}

// Every case has to set the three flags, directly or through Rest or octupleOnly. They are static,
// and a case that forgot them would apply the previous model's rules.
void CSenderEdidLimit::SetSenderType(uint32_t typeCode) {
    // Only the octuple rule, the Ex tables invalid.
    auto octupleOnly = [](bool clearEx) {
        // The OskarelPRO and Selvadon cases fill an Ex table before they call this and so pass
        // false; clearing here would undo their work.
        if (clearEx) {
            m_hdmiEx.SetToInvalid();
            m_dpEx.SetToInvalid();
        }
        m_isEven = false;
        m_octupleOverHD = true;
        m_DpDisplay = false;
    };
    switch (typeCode) {
        case SEND_CARD_TYPE_Tolvern:
            m_hdmi.SetToInvalid();
            m_dvi.SetToTolvern();
            m_dp.SetToInvalid();
            Rest();
            break;
        case SEND_CARD_TYPE_Rostavel:
        case SEND_CARD_TYPE_Eskaron:
        case SEND_CARD_TYPE_Tambrelis:
        case SEND_CARD_TYPE_RostavelNEW:
            m_hdmi.SetToRostavelEskaronHDMI();
            m_dvi.SetToRostavelEskaronVerrandelOskarelDVI();
            m_dp.SetToRostavelEskaronHDMI();
            Rest();
            break;
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            m_hdmi.SetToVerrandelHDMI();
            m_dvi.SetToRostavelEskaronVerrandelOskarelDVI();
            m_dp.SetToVerrandelHDMI();
            m_hdmiEx.SetToInvalid();
            m_dpEx.SetToInvalid();
            // The only case with the even rule. Above 1920 x 1080 the width must also be a
            // multiple of 8, while the height still only has to be even.
            m_isEven = true;
            m_octupleOverHD = true;
            m_DpDisplay = false;
            break;
        case SEND_CARD_TYPE_Aldrevo:
        case SEND_CARD_TYPE_Sablemar:
        case SEND_CARD_TYPE_Zembrol:
        case SEND_CARD_TYPE_Casselin:
        case SEND_CARD_TYPE_Borrivan:
        case SEND_CARD_TYPE_Folvesta:
            m_hdmi.SetToAldrevoDelphrin();
            m_dvi.SetToAldrevoDelphrin();
            m_dp.SetToAldrevoDelphrin();
            Rest();
            break;
        case SEND_CARD_TYPE_Delphrin:
            m_hdmi.SetToAldrevoDelphrin();
            m_dvi.SetToAldrevoDelphrin();
            m_dp.SetToInvalid();
            Rest();
            break;
        case SEND_CARD_TYPE_Jorrimac:
            m_hdmi.SetToRostavelEskaronHDMI();
            m_dvi.SetToRostavelEskaronVerrandelOskarelDVI();
            m_dp.SetToInvalid();
            octupleOnly(true);
            break;
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_ZaberdinLite:
            m_hdmi.SetToOskarelHDMI();
            m_dvi.SetToRostavelEskaronVerrandelOskarelDVI();
            m_dp.SetToOskarelHDMI();
            octupleOnly(true);
            break;
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_Corvellin:
            m_hdmi.SetToVerrandelHDMI();
            m_dvi.SetToRostavelEskaronVerrandelOskarelDVI();
            m_dp.SetToVerrandelHDMI();
            Rest();
            break;
        case SEND_CARD_TYPE_Abrevane:
            m_hdmi.SetToRostavelEskaronHDMI();
            m_dvi.SetToInvalid();
            m_dp.SetToInvalid();
            Rest();
            break;
        case SEND_CARD_TYPE_Grendolin:
        case SEND_CARD_TYPE_Hestramor:
        case SEND_CARD_TYPE_Ivorlane:
            m_hdmi.SetToGrendolinHestramorIvorlane();
            m_dvi.SetToGrendolinHestramorIvorlane();
            m_dp.SetToInvalid();
            Rest();
            break;
        case SEND_CARD_TYPE_OskarelPRO:
            m_hdmi.SetToOskarelPROHDMI();
            m_dvi.SetToRostavelEskaronVerrandelOskarelDVI();
            m_dp.SetToOskarelPROHDMI();
            // Used for an HDMI input whose sub-board query answers 96; the other HDMI inputs of
            // this model get m_hdmi.
            m_hdmiEx.SetToGrendolinHestramorIvorlane();
            octupleOnly(false);
            break;
        case SEND_CARD_TYPE_Mordavel:
            m_hdmi.SetToMordavel();
            m_dvi.SetToMordavel();
            m_dp.SetToInvalid();
            Rest();
            break;
        case SEND_CARD_TYPE_Lorvenne:
        case SEND_CARD_TYPE_Mystrel:
            m_hdmi.SetToLorvenne();
            m_dp.SetToLorvenne();
            Rest();
            break;
        case SEND_CARD_TYPE_Selvadon:
        case SEND_CARD_TYPE_Rammoren:
        case SEND_CARD_TYPE_Kesterval:
            m_hdmi.SetToRostavelEskaronHDMI();
            m_dvi.SetToRostavelEskaronHDMI();
            m_dp.SetToRostavelEskaronHDMI();
            // For types 51, 66 and 69 GetEdidInfo gives these larger tables to input codes 16 and
            // 48 only. The remaining HDMI and DP codes keep the 2304000-pixel tables above.
            m_hdmiEx.SetToLorvenne();
            m_dpEx.SetToLorvenne();
            octupleOnly(false);
            break;
        case SEND_CARD_TYPE_KaldrinPro:
        case SEND_CARD_TYPE_KaldrinPro_U:
            m_hdmi.SetToOskarelHDMI();
            octupleOnly(false);
            break;
        case SEND_CARD_TYPE_Jessamor:
            m_hdmi.SetToJessamor();
            m_dvi.SetToJessamor();
            m_isEven = false;
            m_octupleOverHD = false;
            m_DpDisplay = false;
            break;
        case SEND_CARD_TYPE_VerrandelPRO_G2:
            m_hdmi.SetToVerrandelPRO_G2HDMI();
            m_dvi.SetToRostavelEskaronVerrandelOskarelDVI();
            m_dp.SetToVerrandelPRO_G2HDMI();
            Rest();
            break;
        case SEND_CARD_TYPE_KaldrinPro_VBO:
            m_hdmi.SetToOskarelHDMI();
            // Reached through input code 132; no other case fills this table.
            m_vbo.SetToKaldrinPro_V();
            octupleOnly(false);
            break;
        default:
            m_hdmi.SetToOldSender();
            m_dvi.SetToOldSender();
            m_dp.SetToInvalid();
            Rest();
            break;
    }
}

// The named setters pass plain numbers, which must agree with the SEND_CARD_TYPE constants in the
// switch. A changed constant has to be followed here, or the setter silently selects another case.
void CSenderEdidLimit::SetToTolvern() {
    SetSenderType(6);
}
void CSenderEdidLimit::SetToRostavel() {
    SetSenderType(16);
}
void CSenderEdidLimit::SetToTambrelis() {
    // Shares its number with Rostavel and Eskaron and so gets identical tables; the same holds for
    // the other setters that repeat a number.
    SetSenderType(16);
}
void CSenderEdidLimit::SetToEskaron() {
    SetSenderType(16);
}
void CSenderEdidLimit::SetToVerrandel() {
    SetSenderType(17);
}
void CSenderEdidLimit::SetToZembrol() {
    SetSenderType(19);
}
void CSenderEdidLimit::SetToAldrevo() {
    SetSenderType(19);
}
void CSenderEdidLimit::SetToSablemar() {
    SetSenderType(19);
}
void CSenderEdidLimit::SetToCasselin() {
    SetSenderType(19);
}
void CSenderEdidLimit::SetToDelphrin() {
    SetSenderType(20);
}
void CSenderEdidLimit::SetToJorrimac() {
    SetSenderType(26);
}
void CSenderEdidLimit::SetToOskarel() {
    SetSenderType(27);
}
void CSenderEdidLimit::SetToPemberlin() {
    SetSenderType(27);
}
void CSenderEdidLimit::SetToQuintrel() {
    SetSenderType(27);
}
void CSenderEdidLimit::SetToVerrandelPRO() {
    SetSenderType(35);
}
void CSenderEdidLimit::SetToAbrevane() {
    SetSenderType(38);
}
void CSenderEdidLimit::SetToHestramor() {
    SetSenderType(40);
}
void CSenderEdidLimit::SetToOskarelPRO() {
    SetSenderType(46);
}
void CSenderEdidLimit::SetToMordavel() {
    SetSenderType(49);
}
void CSenderEdidLimit::SetToLorvenne() {
    SetSenderType(50);
}
void CSenderEdidLimit::SetToSelvadon() {
    SetSenderType(51);
}
void CSenderEdidLimit::SetToKaldrinPRO() {
    SetSenderType(53);
}
void CSenderEdidLimit::SetToJessamor() {
    SetSenderType(61);
}
void CSenderEdidLimit::SetToVerrandelPRO_G2() {
    SetSenderType(68);
}
void CSenderEdidLimit::SetToKaldrinPRO_V() {
    SetSenderType(73);
}
// Any code outside the table selects the old senders' tables.
void CSenderEdidLimit::SetToFrambelGestrin() {
    SetSenderType(0);
}
void CSenderEdidLimit::SetToOldSender() {
    SetSenderType(0);
}

// ---- one input's table ------------------------------------------------------------

bool CSenderEdidLimit::GetEdidInfo(int senderIndex, uint8_t inputCode, CSenderEdidLimitData* out) {
    // The type is asked for senderIndex, but the tables belong to the model selected last, so that
    // sender must be selected first. A null out returns false at once.
    if (!out) return false;
    const uint32_t t = g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(senderIndex) : 0;
    const bool wide = t == 51 || t == 66 || t == 69;
    const int code = inputCode;
    const CSenderEdidLimitData* table = nullptr;
    if (code >= 16 && code <= 19) {
        // A query that was not installed counts as a no, here and for both expansions below.
        const bool subBoard96 =
            t == 46 && s_queries.subBoardType && s_queries.subBoardType(senderIndex, code) == 96;
        if ((wide && code == 16) || subBoard96) {
            table = &m_hdmiEx;
        } else {
            // The expansion alters the shared table, so later HDMI lookups see it too until a
            // model is selected again.
            if (s_queries.hdmiExpand && s_queries.hdmiExpand(senderIndex, code)) {
                // Asked again, the size is not offered twice.
                if (!m_hdmi.sizeList.contains(kExpandSize)) m_hdmi.sizeList.append(kExpandSize);
                // Exactly 4096 x 2160. FitTimingBlock removes the added size from the copy again,
                // so what the caller gains is this larger pixel limit.
                m_hdmi.maxPixelCount = 8847360;
            }
            table = &m_hdmi;
        }
    } else if (code >= 1 && code <= 12) {
        table = &m_dvi;
    } else if (code >= 48 && code <= 51) {
        if (wide && code == 48) {
            table = &m_dpEx;
        } else {
            if (s_queries.dpExpand && s_queries.dpExpand(senderIndex, code)) {
                if (!m_dp.sizeList.contains(kExpandSize)) m_dp.sizeList.append(kExpandSize);
                m_dp.maxWidth = 32768;
                m_dp.maxHeight = 16384;
                // Keeps FitTimingBlock from cutting the copy back to 4095, which would undo the
                // two limits just raised.
                m_dp.bDisplayIdExt = true;
                m_DpDisplay = true;
            }
            table = &m_dp;
        }
    } else if ((code >= 144 && code <= 147) || code == 96 || code == 97 || code == 80 ||
               code == 81) {
        table = &m_dvi;
    } else if (code == 132) {
        table = &m_vbo;
    } else {
        *out = m_dvi;
        // An unknown code reports failure, yet out already holds the DVI table, without the 4095
        // cut.
        return false;
    }
    *out = *table;
    // Some tables take 4096 (the Lorvenne and Mystrel, the wide senders'
    // first HDMI and DP, an expanded HDMI input), but an EDID block keeps 12
    // bits of a width: 4096 would be stored as 0. Without the DisplayID block
    // the dialog stops at 4095.
    if (!out->bDisplayIdExt) out->FitTimingBlock();
    return true;
}

// Returns a bit for every rule broken, but text gets only the first message, and only if it came
// in empty; the order of the checks is therefore their priority. Maximum width and height are not
// tested here, so the caller must apply the table's own. Zero means that no rule applied.
int CSenderEdidLimit::GetVideoEdidErrorInfo(int width, int height, int limit, QString& text) {
    int bits = 0;
    auto fail = [&](int bit, const QString& message) {
        bits |= bit;
        if (text.isEmpty()) text = message;
    };
    // In 64 bits: a large typed size must not wrap below the limit.
    const int64_t area = int64_t(width) * height;
    if (width < m_minWidth) fail(0x2, QObject::tr("宽不能小于%1。").arg(m_minWidth));
    if (height < m_minHeight) fail(0x8, QObject::tr("高不能小于%1。").arg(m_minHeight));
    // The bound is inclusive: with 2304000, 1920 x 1200 passes and 1920 x 1201 (2305920) fails.
    if (!m_DpDisplay && area > limit) fail(0x80, QObject::tr("宽高乘积不能大于%1。").arg(limit));
    if (m_isEven && width % 2 != 0) fail(0x20, QObject::tr("宽必须是偶数！"));
    if (m_isEven && height % 2 != 0) fail(0x40, QObject::tr("高必须是偶数！"));
    // 1920 x 1080 is exactly 2073600 and so exempt, as is 1366 x 768. At 1440 lines a width of
    // 2560 passes and 2564 fails.
    if (m_octupleOverHD && area > 2073600 && width % 8 != 0)
        fail(0x100, QObject::tr("面积大于1920x1080时，宽度应为8的倍数。"));
    // With the DisplayID flag on, limit is a pixel clock in MHz and no longer an area, so the
    // caller must pass the value that fits the flag.
    if (m_DpDisplay && limit > 600) fail(0x200, QObject::tr("非法时序, 像素时钟不能超过600MHz。"));
    // A notice more than an error: the message says that the DisplayID extension block is in use.
    // Callers should not treat this bit alone as a refusal. Both tests mean 4096 or more.
    if (m_DpDisplay && (width > 4095 || height >= 4096))
        fail(0x400, QObject::tr("已使用DisplayID 1.3扩展块"));
    return bits;
}
