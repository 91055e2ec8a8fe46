/*
 * Turns the sending card's settings into a fixed byte image and back, and gives them their
 * starting values. Saving and loading walk the same fields in the same order with a moving
 * pointer, so the two bodies have to change together, along with the image size and version. The
 * image opens with a 16-byte tag and a 4-byte version, and loading checks both before it changes a
 * field.
 */
#include "HWParamSendingCard.h"

#include <cstring>

#include "ResultCode.h"

const uint8_t CHWParamSendingCard::SendingCardParam[16] = {
    0xED, 0xF9, 0xEB, 0x38, 0x0E, 0x21, 0x2D, 0x45, 0xA0, 0x81, 0x6C, 0x09, 0x2D, 0xD1, 0x46, 0x44};

namespace {

// Low byte first whatever the host's byte order, so 1280 (0x0500) is stored as 00 05.
void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The 16 tag bytes plus 4 version bytes; the output areas follow directly.
constexpr int kHeaderSize = 20;
constexpr int kRectsOffset = 20;

}  // namespace

// Each area lists y, height, x, width, so the first two outputs start as the upper and lower 512
// rows of a 1280 by 1024 picture and the other four start empty.
CHWParamSendingCard::CHWParamSendingCard()
    : m_outputRects{{0, 512, 0, 1280}, {512, 512, 0, 1280}, {}, {}, {}, {}},
      m_bigPack(1),
      m_split(0),
      m_autoBright(0),
      m_frameRate(60),
      m_realParamFlags(0),
      m_savedBright(0),
      m_colorTemp{},
      m_width(0),
      m_height(0),
      m_hasEndTime(0),
      m_endTime(),
      m_zeroDelay(0),
      m_tenBitFlag(0),
      m_hdcpArea(0),
      m_inputType(0),
      m_syncMethod(0),
      m_audioInfo(0),
      m_edid(),
      m_brightColorFrom(0),
      m_grayRange(0),
      m_workMode(0),
      m_opticFibereFlags(1),
      m_sendRcvLayout(0),
      m_portBackup(0),
      m_syncSource(0) {}

void CHWParamSendingCard::SetOutputRect(int index, SUSCAreaInfo area) {
    if (index < 0 || index >= OUTPUT_COUNT) return;
    m_outputRects[index] = area;
}

SUSCAreaInfo CHWParamSendingCard::GetOutputRect(int index) {
    if (index < 0 || index >= OUTPUT_COUNT) return SUSCAreaInfo{};
    return m_outputRects[index];
}

// Methods 0, 1 and 2 become the bit patterns 0, 1 and 3. Any other value returns false and leaves
// the byte as it was.
bool CHWParamSendingCard::SetSyncMethod(uint8_t method) {
    uint8_t bits;
    switch (method) {
        case 0:
            bits = 0x00;
            break;
        case 1:
            bits = 0x01;
            break;
        case 2:
            bits = 0x03;
            break;
        default:
            return false;
    }
    // Only the low two bits are replaced: with 0x84 stored, method 2 gives 0x87.
    m_syncMethod = static_cast<uint8_t>((m_syncMethod & ~0x03u) | bits);
    return true;
}

uint32_t CHWParamSendingCard::SaveToBuffer(uint8_t* buf, int len) {
    // Checked before the first write, so a refused call leaves the buffer untouched.
    if (buf == nullptr || len < IMAGE_SIZE) return RC_NULL_OUTPUT;
    uint8_t* p = buf;
    std::memcpy(p, SendingCardParam, 16);
    p[16] = IMAGE_VERSION;
    // Loading reads the version as 32 bits, so its upper three bytes must be zero.
    p[17] = p[18] = p[19] = 0;
    p += kRectsOffset;
    for (const SUSCAreaInfo& r : m_outputRects) {
        PutU16(p, r.y);
        PutU16(p + 2, r.height);
        PutU16(p + 4, r.x);
        PutU16(p + 6, r.width);
        p += 8;
    }
    *p++ = m_bigPack;
    *p++ = m_split;
    *p++ = m_autoBright;
    *p++ = m_frameRate;
    *p++ = m_realParamFlags;
    *p++ = m_savedBright;
    std::memcpy(p, m_colorTemp.data, 4);
    PutU16(p + 4, m_colorTemp.value);
    p += 6;
    PutU16(p, m_width);
    PutU16(p + 2, m_height);
    p += 4;
    *p++ = m_hasEndTime;
    std::memcpy(p, m_endTime.bytes, 8);
    p += 8;
    *p++ = m_zeroDelay;
    *p++ = m_tenBitFlag;
    *p++ = m_hdcpArea;
    *p++ = m_inputType;
    *p++ = m_syncMethod;
    *p++ = m_audioInfo;
    *p++ = m_brightColorFrom;
    *p++ = m_workMode;
    *p++ = m_opticFibereFlags;
    *p++ = m_sendRcvLayout;
    *p++ = m_portBackup;
    *p++ = m_syncSource;
    return RC_OK;
}

uint32_t CHWParamSendingCard::LoadFromBuffer(uint8_t* buf, int len) {
    // Only the header is required at this point, so a short buffer with a foreign tag is reported
    // as the wrong kind, not as too short.
    if (buf == nullptr || len < kHeaderSize) return RC_NULL_OUTPUT;
    if (std::memcmp(buf, SendingCardParam, 16) != 0) return RC_WRONG_KIND;
    const uint32_t version =
        static_cast<uint32_t>(buf[16]) | (static_cast<uint32_t>(buf[17]) << 8) |
        (static_cast<uint32_t>(buf[18]) << 16) | (static_cast<uint32_t>(buf[19]) << 24);
    if (version != IMAGE_VERSION) return RC_BAD_VERSION;
    // The last check before fields are assigned; a failed load therefore keeps the previous
    // settings whole.
    if (len < IMAGE_SIZE) return RC_NULL_OUTPUT;

    const uint8_t* p = buf + kRectsOffset;
    for (SUSCAreaInfo& r : m_outputRects) {
        r.y = GetU16(p);
        r.height = GetU16(p + 2);
        r.x = GetU16(p + 4);
        r.width = GetU16(p + 6);
        p += 8;
    }
    // Bytes are taken as stored, without the 0-or-1 reduction some setters apply.
    m_bigPack = *p++;
    m_split = *p++;
    m_autoBright = *p++;
    m_frameRate = *p++;
    m_realParamFlags = *p++;
    m_savedBright = *p++;
    std::memcpy(m_colorTemp.data, p, 4);
    m_colorTemp.value = GetU16(p + 4);
    p += 6;
    m_width = GetU16(p);
    m_height = GetU16(p + 2);
    p += 4;
    m_hasEndTime = *p++;
    std::memcpy(m_endTime.bytes, p, 8);
    p += 8;
    m_zeroDelay = *p++;
    m_tenBitFlag = *p++;
    m_hdcpArea = *p++;
    m_inputType = *p++;
    m_syncMethod = *p++;
    m_audioInfo = *p++;
    m_brightColorFrom = *p++;
    m_workMode = *p++;
    m_opticFibereFlags = *p++;
    m_sendRcvLayout = *p++;
    m_portBackup = *p++;
    m_syncSource = *p++;
    return RC_OK;
}
