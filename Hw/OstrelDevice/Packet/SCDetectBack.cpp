#include "SCDetectBack.h"

#include <cstring>

namespace {

uint16_t BE16(const unsigned char* p) {
    return uint16_t((p[0] << 8) | p[1]);
}

uint16_t Size(const unsigned char* p) {
    const uint16_t v = BE16(p);
    return v == 0xFFFF ? 0 : v;
}

}  // namespace

CSCDetectBack::CSCDetectBack() {
    std::memset(m_data, 0, sizeof m_data);
}

uint32_t CSCDetectBack::GetScType() const {
    if (m_data[161] == 4) return 4;
    return m_data[80] == 0x33 ? m_data[81] : 0;
}

uint32_t CSCDetectBack::Get_VS_Sync() const {
    return (uint32_t(BE16(m_data + 60)) << 16) | BE16(m_data + 62);
}

uint16_t CSCDetectBack::Get_HSync_Num() const {
    return BE16(m_data + 64);
}

uint16_t CSCDetectBack::Get_de_num() const {
    return BE16(m_data + 66);
}

uint16_t CSCDetectBack::Get_Width() const {
    return Size(m_data + 68);
}

uint16_t CSCDetectBack::Get_Height() const {
    return Size(m_data + 70);
}

bool CSCDetectBack::GetIsSupportCameraCorrect() const {
    return (m_data[190] & 0x08) != 0;
}

bool CSCDetectBack::GetIsSupportBrennickNewUpgrade() const {
    return (m_data[191] & 0x01) != 0;
}

bool CSCDetectBack::GetIsSupportGrayRange() const {
    return (m_data[191] & 0x02) != 0;
}

int CSCDetectBack::GetSyncStyle() const {
    if (m_data[116] == 0x11) return 2;
    return m_data[116] == 0x01 ? 1 : 0;
}

int CSCDetectBack::GetInitInputType() const {
    return (m_data[117] & 0x0F) == 0 ? 1 : 0;
}

bool CSCDetectBack::GetGrayRange() const {
    return (m_data[117] & 0x20) != 0;
}

bool CSCDetectBack::GetbNoVInputNoOut() const {
    return (m_data[117] & 0x10) == 0;
}

bool CSCDetectBack::GetbAutoSwitch() const {
    return (m_data[117] & 0xC0) != 0x40;
}

int CSCDetectBack::GetCurInput() const {
    return 1;
}

int CSCDetectBack::GetVideoBitsFlag() const {
    if (m_data[115] == 1) return 10;
    return m_data[115] == 2 ? 12 : 8;
}
