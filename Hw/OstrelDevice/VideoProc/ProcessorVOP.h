#pragma once
// The operations object of a video-processor set: the query block and
// reply buffer every query reuses, the senders every setting leaves
// through, and the pause between long runs of writes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AesEcb.h"
#include "ProcessorOP.h"
#include "ProcessorVDefine.h"

class CProcessorVInfo;

class CProcessorVOP : public CProcessorOP, public IProcessorVOP, public IProcessorVUpgrade {
public:
    CProcessorVOP(CDeviceInfo* info, CDeviceSetIO* io);
    ~CProcessorVOP() override;

    IProcessorVOP* GetProcessorVOP() override { return this; }
    IProcessorVUpgrade* GetProcessorVUpgrade() override { return this; }
    // On a TCP set the processors pause themselves; elsewhere we wait here.
    void DoSleep(unsigned int ms) override;

    // One frame to one processor; 0xE0830000 for a null payload.
    uint32_t DoTransmitSetParam(unsigned int id, int op, unsigned char* payload,
                                unsigned short len);
    uint32_t DoTransmitSetParam(unsigned int id, int op, unsigned char sub, unsigned char* payload,
                                unsigned short len);
    uint32_t DoTransmitSetParamOnlyFrame(unsigned int id, int op);
    uint32_t DoTransmitSetParamForFlag(unsigned int id, int op, unsigned char* payload,
                                       unsigned short len, unsigned char flags);

    // Queries: one block, one answer, parsed into the processor's model.
    uint32_t DetectInputVideoSignalInfo(unsigned int id, int slot);
    uint32_t DetectScreenGroupNameInfo(unsigned int id, int group);
    // The web information straight into the caller's buffer (length: its
    // capacity in, the information's length out), checked by its CRC-32.
    uint32_t DetectWebInfo(unsigned int id, char* buffer, int& length);

    uint32_t DoDefaultDetect(unsigned int id, uint8_t frame);
    uint32_t DoDetectByBoard(unsigned int id, uint8_t frame, const SBoardProtocolCoordinate& board);
    uint32_t DoDetectByScreenGroup(unsigned int id, uint8_t frame, unsigned char group);

    // Test seam: how a local pause is made.
    void SetSleeper(std::function<void(unsigned int)> sleeper) { m_sleeper = std::move(sleeper); }

    static constexpr unsigned int kQueryLen = 112;
    static constexpr unsigned int kReplyCapacity = 4096;

protected:
    std::vector<uint8_t> m_pQueryBuf;
    unsigned int m_queryLen = kQueryLen;
    std::vector<uint8_t> m_pReplyBuf;
    unsigned int m_replyLen = kReplyCapacity;
    std::unique_ptr<CAesEcb> m_pAes;
    std::vector<unsigned int> m_vecProcessorID;

private:
    void StartBlock(uint8_t frame);
    uint32_t SendQuery(unsigned int id);
    CProcessorVInfo* Service() const;

    std::function<void(unsigned int)> m_sleeper;
};
