#pragma once
// Packer of video-processor frames: the detect frames that ask for one kind
// of information, the generic setting frame, the 0xCD frames that carry
// receiving-card packets through the processor and a few special reads.
// All numbers little-endian.
#include <cstdint>

#include "CmdAnalysis.h"

class CCmdAnalysisProtocolV : public CCmdAnalysis {
public:
    explicit CCmdAnalysisProtocolV(SCreateSetInfo& info);
    ~CCmdAnalysisProtocolV() override = default;

    // False (nothing built, the record left empty) for a receiver-packet
    // frame that does not name exactly one real processor, and for a
    // payload that does not fit its frame.
    bool CommandPack(unsigned int op, unsigned char arg, unsigned int* pID, int count, int port,
                     unsigned char flag, unsigned short frameCount, unsigned char* payload,
                     unsigned int payloadLen, CSendCmdReceiveData* record) override;
    bool UnpackFrameHeader(CSendCmdReceiveData* record) override;

    // Detect-frame kind of the fixed 128-byte detect ops 0x8098 to 0x80C0;
    // 0x60 for any other op.
    static uint8_t DetectKindOfOp(unsigned int op);

    static constexpr unsigned int kFrameBufSize = 2048;
    static constexpr unsigned int kHeadSize = 16;
    static constexpr unsigned int kBitmapSize = 32;
    static constexpr unsigned int kFixedDetectSize = 128;
    static constexpr unsigned int kDetectBlockSize = 112;
    // Caller bytes a fixed detect frame takes behind its block's byte 17.
    static constexpr unsigned int kFixedDetectPayload = 94;
    static constexpr unsigned int kCdHeadSize = 22;

    static constexpr unsigned int kOpDetect = 0x8096;
    static constexpr unsigned int kOpWebInfo = 0x80C1;
    static constexpr unsigned int kOpWebSet = 0x80C2;

private:
    bool Pack(unsigned int op, unsigned char arg, const unsigned int* pID, int count, int port,
              unsigned char flag, unsigned short frameCount, const unsigned char* payload,
              unsigned int len, CSendCmdReceiveData* record);
    bool PackReceiverFrame(unsigned int op, const unsigned int* pID, int count, int port,
                           unsigned short frameCount, const unsigned char* payload,
                           unsigned int len, CSendCmdReceiveData* record);
};
