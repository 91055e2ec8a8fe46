#pragma once
// Packer of Z-family sending cards: sender command frames, the short
// detection frame and port frames, all little-endian.
#include <cstdint>

#include "CmdAnalysis.h"

class CCmdAnalysisProtocolZ : public CCmdAnalysis {
public:
    explicit CCmdAnalysisProtocolZ(SCreateSetInfo& info);
    ~CCmdAnalysisProtocolZ() override = default;

    bool CommandPack(unsigned int op, unsigned char arg, unsigned int* senders, int count, int port,
                     unsigned char flag, unsigned short frameCount, unsigned char* payload,
                     unsigned int payloadLen, CSendCmdReceiveData* record) override;
    bool UnpackFrameHeader(CSendCmdReceiveData* record) override;

    // Command byte of a sender command frame of the command table; false for
    // any other op.
    static bool GetCommandByte(unsigned int op, uint8_t& commandByte);

    static constexpr unsigned int kFrameBufSize = 2048;

private:
    bool Pack(unsigned int op, unsigned char arg, unsigned int* senders, int count, int port,
              unsigned char flag, unsigned short frameCount, const unsigned char* payload,
              unsigned int len, CSendCmdReceiveData* record);
    void Stamp(unsigned int op, CSendCmdReceiveData* record);
};
