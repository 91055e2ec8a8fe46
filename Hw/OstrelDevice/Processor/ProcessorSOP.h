#pragma once
// Operations of an S-family set: detection of its senders, the ways its
// commands are sent and judged, its settings, flash access, factory reset and
// firmware upgrades.
#include <vector>

#include "LongOperation.h"
#include "ProcessorOP.h"

class CProcessorSInfo;

class CProcessorSOP : public CProcessorOP, public IProcessorSOP, public IProcessorSUpgrade {
public:
    CProcessorSOP(CDeviceInfo* info, CDeviceSetIO* io);
    ~CProcessorSOP() override;

    IProcessorSOP* GetProcessorSOP() override { return this; }
    IProcessorSUpgrade* GetProcessorSUpgrade() override { return this; }
    void DoSleep(unsigned int ms) override;

    uint32_t DetectAllProcessor(SSDetectPrcParam& param) override;
    uint32_t DetectOneProcessor(unsigned int id) override;

    // Settings (framed, direct frames, a request with its reply, and the two
    // blocks kept in flash).
    uint32_t SetRealtimeBrightColorTemp(unsigned int id, SSRealtimeBrightColorTemp& param) override;
    uint32_t SetScreenShowOnOrOff(unsigned int id, SSScreenShowOnOrOff& param) override;
    uint32_t SetBanAllPortOutput(unsigned int id, SSBanAllPortOutput& param) override;
    uint32_t SetScreenLocked(unsigned int id, SSScreenLocked& param) override;
    uint32_t SetInputNumber(unsigned int* ids, int count, SSInputNumber& param) override;
    uint32_t SetEnableZeroDelay(unsigned int* ids, int count, SSEnableZeroDelay& param) override;
    uint32_t SetMTUType(unsigned int* ids, int count, SSMTUType& param) override;
    virtual uint32_t SetEnable3D(unsigned int* ids, int count, SSEnable3D& param);
    virtual uint32_t SetEnableDMX(unsigned int* ids, int count, SSEnableDMX& param);
    uint32_t SetName(unsigned int id, SSPrcName& param) override;
    virtual uint32_t SetID(unsigned int id, SSPrcID& param);
    uint32_t SetEnableBetterGray(unsigned int* ids, int count, SSEnableBetterGray& param) override;
    uint32_t SetDMXParam(unsigned int* ids, int count, SSDMXParam& param) override;
    uint32_t SetSyncSource(unsigned int* ids, int count, SSSyncSourceParam& param) override;
    uint32_t SetPortBackupFlags(unsigned int* ids, int count, SSPortBackupFlags& param) override;
    uint32_t SetEnableFiberOrNet(unsigned int* ids, int count, SSEnableFiberOrNet& param) override;
    uint32_t SetIPAddr(unsigned int* ids, int count, SSIPAddrParam& param) override;
    uint32_t SetLayoutFromProcessor(unsigned int id, SSLayoutFromPrcParam& param) override;
    uint32_t SetBrightness(unsigned int* ids, int count, SSBrightness& param) override;
    uint32_t SetColorTemperature(unsigned int* ids, int count, SSColorTemperature& param) override;
    uint32_t SetEnablePeriodBrightAdj(unsigned int* ids, int count,
                                      SSPeriodBrightAdjEnable& param) override;
    uint32_t SetPictureAdjust(unsigned int* ids, int count, SSPictureAdjust& param) override;
    uint32_t SaveSettings(unsigned int* ids, int count) override;
    uint32_t ResetFactory(unsigned int id, SResetFactory& param) override;
    uint32_t SetRTCBeginTime(unsigned int id, SSSetDateTimeParam& param) override;
    uint32_t SetTestMode(unsigned int id, SSTestModeParam& param) override;
    virtual uint32_t SetEndDate(unsigned int id, SBCDDate& param);
    uint32_t SetCameraCorrect(unsigned int id, SSCameraCorrectParam& param) override;
    virtual uint32_t SetPassword(unsigned int id, SSPasswordParam& param);
    uint32_t SetSeamColorEnable(unsigned int id, SSSeamColorEnable& param) override;
    uint32_t SetSeamCrosshairsCoordinate(unsigned int id,
                                         SSSeamCrosshairsCoordinate& param) override;
    uint32_t SetPrcPortArea(unsigned int id, SSPortArea& param) override;
    virtual uint32_t SetEnableBackupMode(unsigned int id, SSEnableBackupMode& param);
    uint32_t ClearSenderARMCRCFlags(unsigned int id, SSClearARMCRCFlags& param) override;
    uint32_t StoreUpgradePackVersion(unsigned int id, SSSaveUpgradeVersion& param) override;
    uint32_t SetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) override;
    uint32_t GetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) override;
    virtual uint32_t SetRcvLayout(unsigned int id, int port, SSRcvLayoutParam& param);
    uint32_t SendEDIDParam(unsigned int id, SSEDIDParam& param) override;
    uint32_t SendPrcBasicParam(unsigned int id, SSPrcBasicParam& param) override;
    uint32_t SetLayoutFromProcessorByFlashOp(unsigned int id, SSLayoutFromPrcParam& param) override;
    uint32_t SetPrcPortAreaByFlashOp(unsigned int id, SSPortArea& param) override;
    uint32_t ResetFactoryByFlashOp(unsigned int id, SResetFactory& param) override;
    uint32_t SaveSettingsByFlashOp(unsigned int* ids, int count) override;
    // Clears the FPGA CRC flags, then asks sender 0 whether that is done.
    virtual uint32_t ClearSenderLatticeCRCFlags(unsigned int id, SSClearLatticeCRCFlags& param);

    // Firmware upgrades. The long ones run on a worker thread when the
    // record asks for one (bBackground or a watcher) and no progress record
    // is running, and report through the upgrade record (16).
    uint32_t Upgrade(unsigned int id, SSUpgrade& param) override;
    uint32_t UpgradeFPGA(unsigned int id, SSUpgrade& param) override;
    uint32_t QuickUpgradeFpga(unsigned int id, SSQuickUpgrade& param) override;
    uint32_t QuickReadbackFpga(unsigned int id, SSQuickUpgrade& param) override;
    uint32_t UpgradePlayerFPGA(unsigned int id, SSQuickUpgrade& param) override;
    uint32_t UpgradeVerifyArm(unsigned int id, SSUpgrade& param) override;

    // Workers of the long upgrades.
    uint32_t DoUpgrade(unsigned int id, SSWriteFlash param);
    uint32_t DoUpgradeFPGA(unsigned int id, SSWriteFlash param);
    uint32_t DoQuickUpgradeFpga(unsigned int id, SSQuickUpgrade& param);
    uint32_t DoUpgradePlayerFPGA(unsigned int id, SSQuickUpgrade& param);
    // The quick-upgrade frames (first byte 0x9F).
    uint32_t QuickUpgradeErase(unsigned int id, unsigned int length);
    uint32_t QuickUpgradeWrite(unsigned int id, unsigned int offset, const unsigned char* block,
                               unsigned int length);
    uint32_t QuickUpgradeSave(unsigned int id, unsigned int length);
    uint32_t QuickUpgradeCalCRC(unsigned int id, const unsigned char* data, unsigned int length);
    // Reads length bytes into buffer (a long operation's body: the
    // record is finished by whoever runs it).
    uint32_t QuickUpgradeRead(unsigned int id, unsigned int value, unsigned char* buffer,
                              unsigned int length);
    // Only the 0x87 frame; the set IO's result.
    uint32_t LatticeClearCRCFlags(unsigned int id, unsigned int address, unsigned int length,
                                  unsigned int crc);
    // The fixed pauses of the upgrades; tests replace it to run fast.
    static void (*s_upgradeSleep)(unsigned ms);

    // Flash primitives, one command each. Writes carry at most 256 bytes;
    // reads leave the device's data from reply byte 2 on.
    uint32_t MainSpiFlashOpErase64K(unsigned int id, unsigned int base, unsigned int sector,
                                    bool bExtAddr);
    uint32_t MainSpiFlashOpErase4K(unsigned int id, unsigned int base, unsigned int sector,
                                   bool bExtAddr);
    uint32_t MainSpiFlashOpWrite(unsigned int id, unsigned int base, unsigned int page,
                                 bool bExtAddr, const unsigned char* data, unsigned int len);
    uint32_t MainSpiFlashOpRead256B(unsigned int id, unsigned int base, unsigned int page,
                                    bool bExtAddr, unsigned char* reply, unsigned int& replyLen);
    uint32_t FrontSpiFlashOpErase64K(unsigned int id, unsigned int base, unsigned int sector,
                                     bool bExtAddr);
    uint32_t FrontSpiFlashOpWrite(unsigned int id, unsigned int base, unsigned int page,
                                  bool bExtAddr, const unsigned char* data, unsigned int len);
    uint32_t FrontSpiFlashOpRead256B(unsigned int id, unsigned int base, unsigned int page,
                                     bool bExtAddr, unsigned char* reply, unsigned int& replyLen);
    uint32_t MainArmFlashOpErase16K(unsigned int id, unsigned int address);
    uint32_t MainArmFlashOpWrite(unsigned int id, unsigned int address, const unsigned char* data,
                                 unsigned int len);
    uint32_t MainArmFlashOpRead1024B(unsigned int id, unsigned int base, unsigned int block,
                                     unsigned char* reply, unsigned int& replyLen);
    uint32_t FrontArmFlashOpErase64K(unsigned int id, unsigned int address);
    uint32_t FrontArmFlashOpWrite(unsigned int id, unsigned int address, const unsigned char* data,
                                  unsigned int len);
    uint32_t FrontArmFlashOpRead1024B(unsigned int id, unsigned int base, unsigned int block,
                                      unsigned char* reply, unsigned int& replyLen);
    uint32_t LatticeErase64K(unsigned int id, unsigned int base, unsigned int sector);
    uint32_t LatticeWrite(unsigned int id, unsigned int base, unsigned int page,
                          const unsigned char* data, unsigned int len);
    uint32_t LatticeRead(unsigned int id, unsigned int base, unsigned int page,
                         unsigned char* reply, unsigned int& replyLen);

    // Bytes 2 to 4 of an SPI erase or read/write frame, with the sender
    // nibble taken as the ID shifted left by four.
    static void GetSpiFlashEraseAddr(unsigned int id, unsigned int base, unsigned int sector,
                                     bool bExtAddr, unsigned char* out, int outSize);
    static void GetSpiFlashReadWriteAddr(unsigned int id, unsigned int base, unsigned int page,
                                         bool bExtAddr, unsigned char* out, int outSize);
    // Whether the device finished its last flash operation.
    uint32_t GetLastFlashOpResult(unsigned int id);
    // Erases the sectors an image covers at address and writes it page by page.
    uint32_t WriteSendingFlash(unsigned int address, const unsigned char* data, unsigned int len,
                               unsigned int id);
    // Bulk reads and the bulk write; progress goes to the flash-transfer record.
    uint32_t DoReadSPIFlash256B(unsigned int id, SSReadFlash param);
    uint32_t DoReadARMFlash1K(unsigned int id, SSReadFlash param);
    uint32_t DoReadFPGAFlash(unsigned int id, SSReadFlash param);
    uint32_t DoWriteSPIFlash4K(unsigned int id, SSWriteFlash param);
    // Where a setting kind lives in the main SPI flash: 1 basic settings,
    // 8 the EDID page, 9 the test-mode block.
    static void GetFlashAddressAndOpType(int kind, unsigned int& address, unsigned int& size);

    // A framed setting to the listed senders; 255, 0xFFFF and 0xFFFFFFFF
    // alone address all of them.
    uint32_t DoSendData98Cmd(unsigned int op, unsigned char* payload, unsigned int len,
                             unsigned int* ids, int count);
    static uint32_t GetSenderIndexBuf(unsigned int* ids, int count, unsigned char* bitmap,
                                      unsigned short* highestPlusOne);
    static void SetBitsInByte(unsigned char& byte, unsigned char startBit, unsigned char bitCount,
                              unsigned char value);

    static constexpr unsigned kProbeTimeoutMs = 500;
    static constexpr unsigned kProbeReplySize = 4096;
    static constexpr unsigned kMaxCascade = 15;

private:
    CProcessorSInfo* SInfo();
    bool IsStarNet();
    // The sender's address byte: the cascade position in the high nibble
    // (0 on a star network), or the broadcast value for every sender.
    unsigned char NibbleAddress(unsigned int id, unsigned char broadcast);
    // The cascade position itself (0 on a star network), 0xFF for all.
    unsigned char PlainAddress(unsigned int id);
    // The head of a 0x99 frame of len bytes.
    std::vector<unsigned char> Frame99(unsigned int id, unsigned char subCommand, unsigned int len);
    uint32_t SendDirect(unsigned int id, unsigned int op, std::vector<unsigned char>& frame);
    uint32_t SendFramedToOne(unsigned int op, unsigned char* payload, unsigned int len,
                             unsigned int id);
    // One 0xAA flash command: sent to every sender without waiting, or
    // answered with a status; reads hand the reply to the caller.
    uint32_t FlashCommand(unsigned int id, unsigned char command, const unsigned char* address,
                          const unsigned char* data, unsigned int len, bool read,
                          unsigned char* reply, unsigned int& replyLen);
    uint32_t SpiCommand(unsigned int id, unsigned char command, unsigned int address, bool erase,
                        bool bExtAddr, const unsigned char* data, unsigned int len, bool read,
                        unsigned char* reply, unsigned int& replyLen);
    uint32_t ArmCommand(unsigned int id, unsigned char command, unsigned int address,
                        const unsigned char* data, unsigned int len, bool read,
                        unsigned char* reply, unsigned int& replyLen);
    uint32_t LatticeCommand(unsigned int id, unsigned int op, unsigned char command,
                            unsigned int address, const unsigned char* data, unsigned int len,
                            unsigned char* reply, unsigned int& replyLen, bool* pTransport);
    // Reads length bytes in chunks through one of the read primitives.
    template <typename TRead>
    uint32_t ReadInChunks(SSReadFlash& param, unsigned int chunk, TRead read);
    // Fills a new record from a reply; null when its type is not the set's.
    SSenderCardInfo* RecordOfSetType(const unsigned char* block512);
    void DeleteAllCardInfo();
    void DeleteInvalidCardInfo();

    // Starts a long upgrade on record 16 (busy refusal, thread choice).
    uint32_t RunUpgrade(bool bThread, CLongOperation::Body body);
    // The sender record an FPGA upgrade takes its addresses from.
    SSenderCardInfo* UpgradeRecord(unsigned int id);
    std::vector<unsigned char> QuickFrame(unsigned int id, unsigned char subCommand,
                                          unsigned int len);

    CLongOperation m_thread;
};
