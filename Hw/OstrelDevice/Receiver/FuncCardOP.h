#pragma once
// Operations on the function cards behind a set's senders: detection of the
// cards of a port, their relay timing and names, the setters, the factory
// reset (a long operation) and the FPGA upgrade and its verification.
#include <cstdint>
#include <functional>

#include "IDeviceObjects.h"
#include "LongOperation.h"
#include "OstrelDeviceExport.h"

class CDeviceInfo;
class CDeviceSetIO;
class CFuncCardInfo;

class OSTRELDEVICE_EXPORT CFuncCardOP : public IFuncCardOP, public IFuncCardUpgrade {
public:
    CFuncCardOP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo, CDeviceSetIO* deviceSetIO);
    CFuncCardOP(const CFuncCardOP&) = delete;
    CFuncCardOP& operator=(const CFuncCardOP&) = delete;

    // Sender 0xFFFFFFFF or 0xFFFF: every sender; port 255: every port.
    uint32_t DetectPortFuncCardInfo(uint32_t sender, uint8_t port) override;
    // Card 0xFFFFFFFF or 0xFFFF: every index.
    uint32_t DetectOneFuncCardInfo(uint32_t sender, uint8_t port, int card,
                                   SDetectOneFcParam& param) override;
    // Group 0 to 3.
    uint32_t DetectOneFuncTimingInfo(uint32_t sender, uint8_t port, int card, int group) override;
    uint32_t DetectOneFuncNameInfo(uint32_t sender, uint8_t port, int card) override;
    uint32_t SaveFuncCardParam(uint32_t sender, uint8_t port, int card,
                               SSaveFuncCardParam& param) override;
    uint32_t SetBrightCurveParam(uint32_t sender, uint8_t port, int card,
                                 SBrightCurveParam& param) override;
    uint32_t SetLuxmeterTable(uint32_t sender, uint8_t port, int card,
                              SLuxmeterTableParam& param) override;
    uint32_t SetRelayAutoCtrlCondition(uint32_t sender, uint8_t port, int card,
                                       SRelayAutoCtrlInfo& param) override;
    uint32_t SetRelayManually(uint32_t sender, uint8_t port, int card,
                              SSetRelayManuallyParam& param) override;
    uint32_t SetRelayTimingCtrlCmd(uint32_t sender, uint8_t port, int card,
                                   SRelayTimingCtrlSet& param) override;
    uint32_t SetRelayNameInfo(uint32_t sender, uint8_t port, int card,
                              SRelayNameInfo& param) override;
    uint32_t SetFuncCardTime(uint32_t sender, uint8_t port, int card,
                             SFuncCardTime& param) override;
    // On progress record 13; with a watcher and no record running it runs
    // on a worker thread and returns 0 at once.
    uint32_t ResetFactory(uint32_t sender, uint8_t port, int card,
                          SResetFactoryParam& param) override;
    // Reads (operation 0x44) length bytes of the card's flash from the page
    // `address` into pData, 256 bytes a request; other operations: RC_NULL_OUTPUT.
    uint32_t FlashOp(uint32_t sender, uint8_t port, int card, SFuncCardUpgrade& upgrade) override;
    uint32_t UpgradeArm(uint32_t sender, uint8_t port, int card,
                        SFuncCardUpgrade& upgrade) override;
    // Erases and writes the image; reports values on progress record 15,
    // which the caller starts and finishes.
    uint32_t UpgradeFPGA(uint32_t sender, uint8_t port, int card,
                         SFuncCardUpgrade& upgrade) override;
    // Reads the image back and compares it: 0, RC_GENERAL_FAILURE on a
    // difference, or the read's failure.
    uint32_t VerifyFunFpga(uint32_t sender, uint8_t port, int card,
                           SFuncCardUpgrade& upgrade) override;
    // Joins a running factory reset.
    ~CFuncCardOP() override;

    // The work of the factory reset, on whichever thread ResetFactory chose.
    uint32_t DoResetFactory(uint32_t sender, uint8_t port, int card, SResetFactoryParam& param);

    static void DefaultBrightCurve(SBrightCurveParam& curve);
    static void DefaultLuxmeterTable(SLuxmeterTableParam& table);
    // The card clock: China time (UTC+8) whatever the zone of the computer.
    static SFuncCardTime CardClockTime(int64_t unixSeconds);

    // Where a card's answer frame lies in a reply, by processor class:
    // false when the reply is not accepted; *unknownClass tells a class
    // that never carries that answer.
    enum class EnAnswer { Detect, Timing, Name };
    static bool LocateAnswer(int prcClass, EnAnswer kind, const unsigned char* reply,
                             uint32_t length, uint32_t* offset, bool* unknownClass);

protected:
    // How the operations wait between commands; the default sleeps.
    std::function<void(unsigned)> m_sleep;

private:
    uint32_t SendLattice(uint32_t sender, uint8_t port, int card, uint8_t subType,
                         const unsigned char* payload, int length);
    uint32_t Scan(uint32_t sender, uint8_t port, uint32_t card, bool one);
    uint32_t ScanPort(uint32_t id, uint8_t port, uint32_t card, bool one);
    uint32_t ReadCard(uint32_t sender, uint8_t port, unsigned op, unsigned timeoutMs,
                      unsigned char* packet, uint32_t length, unsigned char* reply,
                      unsigned& replyLen);
    void ProgressSteps(const SProgressWatcherEx2* watcher, int from, int to);
    void Pause(unsigned ms);
    int PrcClass() const;

    CDeviceSetIO* m_pDeviceSetIO;
    CDeviceInfo* m_pDeviceInfo;
    IProcessorOP* m_pProcessorOP;
    IProcessorInfo* m_pProcessorInfo;
    IFuncCardInfo* m_pFuncCardInfo;
    CLongOperation m_thread;
};
