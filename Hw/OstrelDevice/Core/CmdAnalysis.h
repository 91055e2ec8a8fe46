#pragma once
// Base of the family packers: what they share (the set's sub-class, type
// and play-box model) and the small helpers of their frames.
#include <cstdint>
#include <string>

struct SCreateSetInfo;
class CSendCmdReceiveData;

class CCmdAnalysis {
public:
    explicit CCmdAnalysis(SCreateSetInfo& info);
    virtual ~CCmdAnalysis() = default;

    // Resets the record and fills it as one frame for the listed senders;
    // false when the operation cannot be packed for that list.
    virtual bool CommandPack(unsigned int op, unsigned char arg, unsigned int* senders, int count,
                             int port, unsigned char flag, unsigned short frameCount,
                             unsigned char* payload, unsigned int payloadLen,
                             CSendCmdReceiveData* record) = 0;
    // Strips the family frame header from the stored reply.
    virtual bool UnpackFrameHeader(CSendCmdReceiveData* record) = 0;

    // 256-bit bitmap of the addressed senders; slots is the count of sender
    // slots up to the highest index (255 for all senders).
    static uint32_t GetSenderIndexBuf(unsigned int* senders, int count, unsigned char* bitmap,
                                      unsigned short* slots);
    static void SetBitsInByte(unsigned char& byte, unsigned char startBitPos,
                              unsigned char bitCount, unsigned char value);
    static uint8_t CalCheck(const unsigned char* data, int len);

protected:
    uint32_t m_nSubClass;
    std::string m_strPlayBoxType;
    uint32_t m_nPrcType;
};
