#pragma once
// Packer of S-family sending cards: command-byte (0x98), detect, port
// (0xCC) and receiver (0xCD) frames, and raw frames built by the caller.
#include <cstdint>

#include "CmdAnalysis.h"

class CCmdAnalysisProtocolS : public CCmdAnalysis {
public:
    explicit CCmdAnalysisProtocolS(SCreateSetInfo& info);
    ~CCmdAnalysisProtocolS() override = default;

    bool CommandPack(unsigned int op, unsigned char arg, unsigned int* senders, int count, int port,
                     unsigned char flag, unsigned short frameCount, unsigned char* payload,
                     unsigned int payloadLen, CSendCmdReceiveData* record) override;
    bool UnpackFrameHeader(CSendCmdReceiveData* record) override;

    // Command byte of a 0x98 frame; false for an op without one.
    static bool GetCommandByte(unsigned int op, uint8_t& commandByte);

    // Every frame is built in a buffer of this size.
    static constexpr unsigned int kFrameBufSize = 2048;

protected:
    static bool IsBroadcastList(const unsigned int* senders, int count);
    // One sender that is not the broadcast value.
    static bool IsOneRealSender(const unsigned int* senders, int count);

    static bool PackCommandByte(uint8_t commandByte, const unsigned int* senders, int count,
                                const unsigned char* payload, unsigned int len,
                                CSendCmdReceiveData* record);
    static bool PackDetect(const unsigned int* senders, int count, CSendCmdReceiveData* record);
    static bool PackPortFrame(unsigned int sender, int port, const unsigned char* payload,
                              unsigned int len, CSendCmdReceiveData* record);
    static bool PackReceiverFrame(unsigned int sender, int port, const unsigned char* payload,
                                  unsigned int len, CSendCmdReceiveData* record);
    // The receiver frame of a read-back (0x8080) or a receiver read (0xFFxx).
    static bool PackReceiverRead(unsigned int op, const unsigned int* senders, int count, int port,
                                 unsigned short frameCount, const unsigned char* payload,
                                 unsigned int len, CSendCmdReceiveData* record);
    // The raw ops shared by both S-class packers; false for any other op.
    static bool PackRaw(unsigned int op, const unsigned int* senders, int count,
                        unsigned short frameCount, const unsigned char* payload, unsigned int len,
                        CSendCmdReceiveData* record);
    static bool IsReceiverRead(unsigned int op);
};
