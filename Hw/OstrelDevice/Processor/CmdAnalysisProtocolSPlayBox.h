#pragma once
// Packer of play boxes: the S-family frames, except that the simple
// settings go out raw and the card writes of most models use port frames.
#include "CmdAnalysisProtocolS.h"

class CCmdAnalysisProtocolSPlayBox : public CCmdAnalysisProtocolS {
public:
    explicit CCmdAnalysisProtocolSPlayBox(SCreateSetInfo& info);
    ~CCmdAnalysisProtocolSPlayBox() override = default;

    bool CommandPack(unsigned int op, unsigned char arg, unsigned int* senders, int count, int port,
                     unsigned char flag, unsigned short frameCount, unsigned char* payload,
                     unsigned int payloadLen, CSendCmdReceiveData* record) override;
    bool UnpackFrameHeader(CSendCmdReceiveData* record) override;
};
