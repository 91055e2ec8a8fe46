#pragma once
// Packer of a PC network card standing in for a sender: the payload behind
// two fixed Ethernet addresses.
#include "CmdAnalysis.h"

class CCmdAnalysisProtocolNic : public CCmdAnalysis {
public:
    explicit CCmdAnalysisProtocolNic(SCreateSetInfo& info);
    ~CCmdAnalysisProtocolNic() override = default;

    bool CommandPack(unsigned int op, unsigned char arg, unsigned int* senders, int count, int port,
                     unsigned char flag, unsigned short frameCount, unsigned char* payload,
                     unsigned int payloadLen, CSendCmdReceiveData* record) override;
    bool UnpackFrameHeader(CSendCmdReceiveData* record) override;

    static constexpr unsigned int kFrameBufSize = 2048;
};
