#include "ProcessorSInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "SCDetectBack.h"
#include "SenderInfoList.h"

namespace {

uint16_t LE16(const unsigned char* r, unsigned at) {
    return uint16_t(r[at] | (r[at + 1] << 8));
}
uint16_t BE16(const unsigned char* r, unsigned at) {
    return uint16_t((r[at] << 8) | r[at + 1]);
}
uint32_t BE24(const unsigned char* r, unsigned at) {
    return (uint32_t(r[at]) << 16) | (uint32_t(r[at + 1]) << 8) | r[at + 2];
}
uint16_t Bcd(unsigned char b) {
    return uint16_t((b >> 4) * 10 + (b & 0x0F));
}

SSenderDateTime DateAt(const unsigned char* r, unsigned year, unsigned month, unsigned weekday,
                       unsigned day) {
    SSenderDateTime t{};
    t.year = uint16_t(Bcd(r[year]) + 2000);
    t.month = Bcd(r[month]);
    t.weekday = r[weekday] == 7 ? 0 : r[weekday];
    t.day = Bcd(r[day]);
    t.hour = Bcd(r[day + 1]);
    t.minute = Bcd(r[day + 2]);
    t.second = Bcd(r[day + 3]);
    return t;
}

uint32_t PortCountOf(uint32_t type) {
    switch (type) {
        case 7:
        case 10:
        case 11:
        case 12:
        case 14:
        case 23:
        case 47:
            return 4;
        case 18:
            return 6;
        case 103:
            return 1;
        default:
            return 2;
    }
}

const char* TypeName(uint8_t type) {
    switch (type) {
        case 1:
            return "Morvane";
        case 2:
            return "Pellidor";
        case 3:
            return "Ganwick";
        case 6:
            return "Tolvern";
        case 7:
            return "Brennick";
        case 8:
        case 21:
            return "Gestrin";
        case 10:
            return "Pardessa";
        case 11:
            return "Cadderly";
        case 12:
            return "Hallimor";
        case 14:
            return "Dunvorra";
        case 16:
            return "Rostavel";
        case 17:
            return "Verrandel";
        case 18:
        case 22:
            return "Frambel";
        case 19:
            return "Aldrevo";
        case 20:
            return "Delphrin";
        case 23:
            return "Sablemar";
        case 24:
            return "Eskaron";
        case 25:
            return "Wistrom";
        case 26:
            return "Jorrimac";
        case 27:
            return "Oskarel";
        case 28:
            return "Pemberlin";
        case 29:
            return "Quintrel";
        case 30:
            return "Zembrol";
        case 31:
            return "Tambrelis";
        case 34:
            return "Casselin";
        case 35:
            return "Verrandel PRO";
        case 36:
            return "Zaberdin pro";
        case 37:
            return "Zaberdin lite";
        case 38:
            return "Abrevane";
        case 39:
            return "Grendolin";
        case 40:
            return "Hestramor";
        case 41:
            return "Ivorlane";
        case 42:
            return "Borrivan";
        case 43:
            return "Folvesta";
        case 44:
            return "Corvellin";
        case 45:
            return "Kaldrin";
        case 46:
            return "Oskarel PRO";
        case 47:
            return "Kivrane Brennick";
        case 48:
            return "Jastrevel VC";
        case 49:
            return "Mordavel";
        case 50:
            return "Lorvenne";
        case 51:
            return "Selvadon";
        case 52:
            return "Forradin";
        case 53:
            return "Kaldrin PRO";
        case 54:
            return "Irvasco";
        case 55:
            return "Lemmarel";
        case 56:
            return "Selvadon PRO";
        case 57:
            return "Rostavel PRO";
        case 59:
            return "Mystrel";
        case 60:
            return "Frambel(new)";
        case 61:
            return "Jessamor";
        case 62:
            return "Kaldrin PRO_U";
        case 63:
            return "Rostavel II";
        case 64:
            return "Ellomar PRO";
        case 65:
            return "Dravenor";
        case 66:
            return "Rammoren";
        case 68:
            return "Verrandel PRO_G2";
        case 69:
            return "Kesterval";
        case 73:
            return "Kaldrin Pro-V";
        case 150:
            return "Gallovar";
        default:
            return "Unknown Type";
    }
}

// Prefix of the version text, or null for the types with their own form.
const char* VersionPrefix(uint32_t type) {
    switch (type) {
        case 2:
        case 4:
        case 13:
        case 19:
            return "Pellidor ";
        case 3:
            return "Ganwick ";
        case 6:
            return "Tolvern ";
        case 7:
            return "Brennick ";
        case 8:
            return "Gestrin ";
        case 9:
            return "Farrovel ";
        case 10:
            return "Pardessa ";
        case 11:
            return "Cadderly ";
        case 12:
            return "Hallimor ";
        case 14:
            return "Dunvorra";
        case 18:
            return "Frambel ";
        case 47:
            return "Kivrane Brennick ";
        default:
            return nullptr;
    }
}

std::string VersionText(const SSenderCardInfo& r) {
    char text[128] = {};
    const int fMaj = int(r.fpgaVersionMajor), fMin = int(r.fpgaVersionMinor);
    const int aMaj = int(r.armVersionMajor), aMin = int(r.armVersionMinor);
    const int build = (r.versionBuild[0] << 8) | r.versionBuild[1];
    switch (r.senderType) {
        case 0:
        case 100:
        case 101:
        case 102:
            std::snprintf(text, sizeof text, r.typeVariant ? "DallowinH %d.%d" : "Dallowin %d.%d",
                          fMaj, fMin);
            return text;
        default:
            break;
    }
    const char* prefix = VersionPrefix(r.senderType);
    if (!prefix) {
        std::snprintf(text, sizeof text, "Unknow Type %d.%d", fMaj, fMin);
        return text;
    }
    const char* form = fMin && aMin ? "%s%d.%.2d ARM %d.%.2d(%d)"
                       : aMin       ? "%s%d.%d ARM %d.%.2d(%d)"
                       : fMin       ? "%s%d.%.2d ARM %d.%d(%d)"
                                    : "%s%d.%d ARM %d.%d(%d)";
    std::snprintf(text, sizeof text, form, prefix, fMaj, fMin, aMaj, aMin, build);
    return text;
}

}  // namespace

CProcessorSInfo::CProcessorSInfo(SCreateSetInfo& info) : CProcessorInfo(info) {}

CProcessorSInfo::~CProcessorSInfo() {
    DeleteAllSenderSInfo();
}

void CProcessorSInfo::InitFromDetectBack(const unsigned char* r, SSenderCardInfo* info) {
    if (!r || !info) return;
    CSCDetectBack view;
    std::memcpy(view.m_data, r, CSCDetectBack::kSize);
    SSenderCardInfo& s = *info;
    const unsigned char flagBytes[] = {0x24, 0x8A, 0x3A, 0x72, 0x87, 0x59, 0x4D};
    s.stateFlags = 0;
    for (unsigned bit = 0; bit < sizeof flagBytes; ++bit)
        if (r[flagBytes[bit]]) s.stateFlags |= 1u << bit;
    s.senderType = view.GetScType();
    s.typeVariant = r[0x27];
    s.fpgaVersionMajor = r[0x02];
    s.fpgaVersionMinor = r[0x03];
    s.armVersionMajor = r[0x70];
    s.armVersionMinor = r[0x71];
    s.portCount = PortCountOf(s.senderType);
    // x, y, width, height of each port.
    static const unsigned kAreas[6][4] = {
        {0x08, 0x04, 0x0A, 0x06}, {0x10, 0x0C, 0x12, 0x0E},     {0x18, 0x14, 0x1A, 0x16},
        {0x20, 0x1C, 0x22, 0x1E}, {0x165, 0x161, 0x167, 0x163}, {0x16D, 0x169, 0x16F, 0x16B},
    };
    for (int p = 0; p < 6; ++p)
        for (int k = 0; k < 4; ++k) s.portAreas[p][k] = LE16(r, kAreas[p][k]);
    s.syncByte = r[0x74];
    s.syncStyle = uint32_t(view.GetSyncStyle());
    s.brightness = r[0x25];
    s.r26 = r[0x26];
    s.betterGray = r[0x28];
    s.r29 = r[0x29];
    s.lineModeFlag = r[0x2A];
    std::memcpy(s.colorGains, r + 0x2B, 4);
    s.colorTemp[0] = r[0x2F];
    s.colorTemp[1] = r[0x30];
    s.r3B = r[0x3B];
    s.vSync = view.Get_VS_Sync();
    s.hSyncCount = view.Get_HSync_Num();
    s.deCount = view.Get_de_num();
    s.inputWidth = view.Get_Width();
    s.inputHeight = view.Get_Height();
    std::memcpy(s.r76, r + 0x76, 8);
    std::memcpy(s.r7E, r + 0x7E, 4);
    s.r85 = BE16(r, 0x85);
    s.r83 = BE16(r, 0x83);
    s.r48 = r[0x48];
    s.firstDateTime = DateAt(r, 0x52, 0x53, 0x58, 0x54);
    s.secondDateTime = DateAt(r, 0x5A, 0x5B, 0x60, 0x5C);
    s.r64 = r[0x64];
    s.r67 = r[0x67];
    s.currentInput = 1;
    s.inputFlags = r[0x75];
    s.initInputType = uint32_t(view.GetInitInputType());
    s.noInputNoOutput = view.GetbNoVInputNoOut() ? 1 : 0;
    s.autoSwitch = view.GetbAutoSwitch() ? 1 : 0;
    s.videoBits = uint32_t(view.GetVideoBitsFlag());
    s.r88 = r[0x88];
    s.fpgaFlashAddress = BE24(r, 0xA2);
    s.fpgaImageSizeHigh = BE24(r, 0xA5);
    s.fpgaImageSizeLow = BE16(r, 0xA8);
    s.bImageStored = (r[0xAA] >> 4) & 1;
    s.bImageVerified = r[0xAA] & 1;
    const unsigned char r38[] = {r[0x38], r[0x89], r[0x49], r[0x4A], r[0x4B], r[0x4C]};
    std::memcpy(s.r38, r38, sizeof r38);
    std::memcpy(s.rBA, r + 0xBA, 8);
    std::memcpy(s.rAB, r + 0xAB, 4);
    s.layoutFromProcessor = r[0xAF];
    std::memcpy(s.rC2, r + 0xC2, 2);
    std::memcpy(s.versionBuild, r + 0xC4, 2);
    std::memcpy(s.rC6, r + 0xC6, 3);
    std::memcpy(s.rC9, r + 0xC9, 2);
    std::memcpy(s.rCB, r + 0xCB, 3);
    std::memcpy(s.rCE, r + 0xCE, 2);
    std::memcpy(s.rD0, r + 0xD0, 12);
    const unsigned char r4E[] = {r[0x4E], r[0xB0], r[0xB1], r[0xB2]};
    std::memcpy(s.r4E, r4E, sizeof r4E);
    // DMX control, laid out as 0x8063 writes it: the switches, five entries
    // of channel (LE), minimum and maximum, then five channels (LE).
    s.dmx = SSenderDMXBlock{};
    s.dmx.funcFlags = r[0xDC];
    for (unsigned g = 0; g < 5; ++g) {
        const unsigned at = 0xDD + 4 * g;
        s.dmx.groups[g] = {LE16(r, at), r[at + 2], r[at + 3]};
    }
    for (unsigned k = 0; k < 5; ++k) s.dmx.params[k] = LE16(r, 0xF1 + 2 * k);
    std::memcpy(s.r100, r + 0x100, 64);
    if (s.senderType == 2) std::memcpy(s.r100, r + 0x8C, 21);
    s.r140 = r[0x140];
    std::memcpy(s.r141, r + 0x141, 32);
    std::memcpy(s.r68, r + 0x68, 8);
    s.cameraCorrect = view.GetIsSupportCameraCorrect() ? 1 : 0;
    s.r171 = r[0x171];
    std::memcpy(s.r172, r + 0x172, 16);
    s.r182 = r[0x182] ? 1 : 0;
    std::memcpy(s.r183, r + 0x183, 15);
    std::memcpy(&s.r192, r + 0x192, 4);
    s.newUpgrade = view.GetIsSupportBrennickNewUpgrade() ? 1 : 0;
}

void CProcessorSInfo::SortByIndex() {
    std::stable_sort(m_senderInfos.begin(), m_senderInfos.end(),
                     [](const SSenderCardInfo* a, const SSenderCardInfo* b) {
                         return a->senderID < b->senderID;
                     });
}

void CProcessorSInfo::AddSenderSInfo(SSenderCardInfo* info) {
    if (!info || SenderInfoList::ReplaceByID(m_senderInfos, info)) return;
    m_senderInfos.push_back(info);
    SortByIndex();
}

void CProcessorSInfo::DeleteAllSenderSInfo() {
    SenderInfoList::DeleteAll(m_senderInfos);
}

void CProcessorSInfo::DeleteSenderInfo(unsigned int id) {
    SenderInfoList::DeleteByID(m_senderInfos, id);
}

SSenderCardInfo* CProcessorSInfo::GetSenderSInfoByIndex(int index) {
    return SenderInfoList::AtIndex(m_senderInfos, index);
}

SSenderCardInfo* CProcessorSInfo::GetSenderSInfoByID(unsigned int id) {
    return SenderInfoList::FindByID(m_senderInfos, id);
}

int CProcessorSInfo::GetIndexByID(unsigned int id) {
    return SenderInfoList::IndexOfID(m_senderInfos, id);
}

unsigned int CProcessorSInfo::GetIDByIndex(int index) {
    const SSenderCardInfo* r = GetSenderSInfoByIndex(index);
    return r ? r->senderID : 0;
}

bool CProcessorSInfo::IsConnectedByIndex(int index) {
    return GetSenderSInfoByIndex(index) != nullptr;
}

bool CProcessorSInfo::IsConnectedByID(unsigned int id) {
    return GetSenderSInfoByID(id) != nullptr;
}

bool CProcessorSInfo::IsLayoutMapFromProcessor(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    return r && r->layoutFromProcessor == 1;
}

int CProcessorSInfo::GetPortCountByIndex(int index, bool) {
    const SSenderCardInfo* r = GetSenderSInfoByIndex(index);
    return r ? int(r->portCount) : 0;
}

int CProcessorSInfo::GetPortCountByID(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    return r ? int(r->portCount) : 0;
}

SPortArea CProcessorSInfo::GetPortArea(unsigned int id, int port) {
    SPortArea a;
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    if (!r || port < 0 || port > 5) return a;
    a.x = int(r->portAreas[port][0]);
    a.y = int(r->portAreas[port][1]);
    a.width = int(r->portAreas[port][2]);
    a.height = int(r->portAreas[port][3]);
    return a;
}

void CProcessorSInfo::GetPortAreaByID(unsigned int id, int port, SRect& rect) {
    if (!GetSenderSInfoByID(id) || port < 0 || port > 5) return;
    const SPortArea a = GetPortArea(id, port);
    rect.left = a.x;
    rect.top = a.y;
    rect.right = int64_t(a.x) + a.width;
    rect.bottom = int64_t(a.y) + a.height;
}

bool CProcessorSInfo::IsEnableBetterGray(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    return r && r->betterGray != 0;
}

int CProcessorSInfo::GetRealTimeBright(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    return r ? int(r->brightness) : 0;
}

float CProcessorSInfo::GetBrightness(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    if (!r) return 0.0f;
    double b = double(r->brightness) / 255.0;
    if (r->betterGray == 0) b = std::pow(b, 2.5);
    return float(std::round(b * 100.0));
}

bool CProcessorSInfo::IsColorTempEnabled(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    return r && (r->colorTemp[0] || r->colorTemp[1]);
}

int CProcessorSInfo::GetColorTempture(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    if (!r) return 0;
    const uint8_t hi = r->colorTemp[0], lo = r->colorTemp[1];
    if ((hi == 0 && lo == 0) || (hi == 0xFF && lo == 0xFF)) return 6500;
    return hi * 256 + lo;
}

SSenderTypeVersion CProcessorSInfo::GetSenderTypeVersion(unsigned int id) {
    SSenderTypeVersion v;
    std::memset(&v, 0, sizeof v);
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    if (!r) return v;
    v.senderType = uint8_t(r->senderType);
    v.armMajor = uint8_t(r->armVersionMajor);
    v.armMinor = uint8_t(r->armVersionMinor);
    v.build = uint16_t((r->versionBuild[0] << 8) | r->versionBuild[1]);
    v.fpgaMajor = uint8_t(r->fpgaVersionMajor);
    v.fpgaMinor = uint8_t(r->fpgaVersionMinor);
    v.extra[0] = r->rC6[1];
    v.extra[1] = r->rC6[2];
    return v;
}

bool CProcessorSInfo::IsScreenLocked(unsigned int id) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    return r && (r->stateFlags & 0x10);
}

double CProcessorSInfo::GetPortUsePercent(unsigned int id, int width, int height) {
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    if (!r || width <= 0 || height <= 0) return 0.0;
    // Detected records hold 8, 10 or 12; one made elsewhere may hold 0.
    const int bits = r->videoBits ? int(r->videoBits) : 8;
    long long cycles;
    if (r->lineModeFlag) {
        cycles = (long long)width * 24 / bits + 16;
    } else {
        const int d = bits == 10 ? 4 : bits == 12 ? 5 : 3;
        const int f = 1491 / d;
        const int rest = width % f;
        cycles = (long long)(width / f) * (f * d + 51) + (rest ? d * rest + 51 : 0) + 16;
    }
    const double a = 655360.0 / width;
    const double b = 2083333.3333333333 / double(cycles);
    return height / std::min(a, b);
}

bool CProcessorSInfo::_GetSenderTypeNameEx(uint8_t type, char* buffer, int& length) {
    if (!buffer || length <= 0) return false;
    const char* name = TypeName(type);
    const int n = int(std::strlen(name));
    std::memcpy(buffer, name, size_t(std::min(n, length)));
    length = n;
    return true;
}

bool CProcessorSInfo::GetSenderTypeName(unsigned int, char* buffer, int& length) {
    return _GetSenderTypeNameEx(uint8_t(m_setInfo.prcType), buffer, length);
}

bool CProcessorSInfo::GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) {
    if (!buffer || length <= 0) return false;
    std::memset(buffer, 0, size_t(length));
    const SSenderCardInfo* r = GetSenderSInfoByID(id);
    if (!r) return false;
    const std::string text = VersionText(*r);
    std::memcpy(buffer, text.data(), std::min(text.size(), size_t(length)));
    length = int(text.size());
    return true;
}
