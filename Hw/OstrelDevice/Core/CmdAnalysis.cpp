/*
 * Stores what the family packers need from the set's creation data and supplies their stateless
 * frame helpers: the sender bitmap, bit-field writes and the byte checksum. The helpers work only
 * on the caller's buffers.
 */
#include "CmdAnalysis.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DeviceRecord.h"
#include "ResultCode.h"

CCmdAnalysis::CCmdAnalysis(SCreateSetInfo& info)
    : m_nSubClass(static_cast<uint32_t>(info.prcSubClass)), m_nPrcType(info.prcType) {
    // strnlen stops at the array's size, so a type that fills it without a terminating zero is
    // still read within bounds. Without play-box info the model stays empty.
    if (info.pPlayBoxInfo)
        m_strPlayBoxType.assign(info.pPlayBoxInfo->type,
                                strnlen(info.pPlayBoxInfo->type, sizeof(info.pPlayBoxInfo->type)));
}

uint32_t CCmdAnalysis::GetSenderIndexBuf(unsigned int* senders, int count, unsigned char* bitmap,
                                         unsigned short* slots) {
    if (!senders || count <= 0 || !bitmap) return RC_NULL_OUTPUT;
    // Only the first entry is tested for the all-senders value; the rest of the list is then
    // ignored.
    if (senders[0] == 0xFFFFu || senders[0] == 0xFFFFFFFFu) {
        std::memset(bitmap, 0xFF, 32);
        if (slots) *slots = 255;
        return RC_OK;
    }
    unsigned int highest = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned int low = senders[i] & 0xFFFFu;
        if (low > highest) highest = low;
        // Bits are only ORed in, so the caller clears the 32 bytes first. Sender 10 sets bit 2 of
        // byte 1.
        if (senders[i] <= 255) bitmap[senders[i] / 8] |= uint8_t(1u << (senders[i] % 8));
    }
    if (slots) *slots = static_cast<unsigned short>(highest + 1);
    return RC_OK;
}

static const char kBitFieldContract[] =
    "((startBitPos >= 0) && (startBitPos < 8)) && ((bitCount + startBitPos <= 8) && ( bitCount > "
    "0))";

void CCmdAnalysis::SetBitsInByte(unsigned char& byte, unsigned char startBitPos,
                                 unsigned char bitCount, unsigned char value) {
    if (startBitPos >= 8 || bitCount == 0 || bitCount + startBitPos > 8) {
        // A field outside the byte is the caller's programming error; debug
        // builds stop with the contract's own text, release builds leave the
        // byte alone.
#ifndef NDEBUG
        std::fprintf(stderr, "Assertion failed: %s\n", kBitFieldContract);
        std::abort();
#endif
        return;
    }
    // Start 2 and count 3 give mask 0x1C; value 5 lands as 0x14, and value bits beyond the count
    // are cut off.
    const unsigned mask = ((1u << bitCount) - 1u) << startBitPos;
    byte = static_cast<unsigned char>((byte & ~mask) | ((unsigned(value) << startBitPos) & mask));
}

uint8_t CCmdAnalysis::CalCheck(const unsigned char* data, int len) {
    if (!data || len < 1) return 0;
    unsigned sum = 0;
    for (int i = 0; i < len; ++i) sum += data[i];
    // The sum wraps at 256: bytes 0xFF and 0x02 give 0x01.
    return static_cast<uint8_t>(sum & 0xFF);
}
