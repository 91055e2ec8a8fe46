#pragma once
// Puts one receiving-card configuration into the cards behind the senders
// and ports of a device set: as real-time packs into their working
// registers (send), or also into their flash and EEPROM followed by a
// reload (save); the extended send sends only the pack groups a mask names.
// One writer serves one operation; it borrows the receiver operations, the
// configuration and the watcher, and owns its images and packets.
#include <cstdint>
#include <functional>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ProgressWatcher.h"
#include "RcvParamPacks.h"

class CHWParamRcvGeneral;
class CReceiverOP;
class CSendControl;
struct SRcvCardInfo;

// One shaped-module table transfer through the cards' SDRAM.
struct SRcvShapeModuleParam {
    const uint8_t* data = nullptr;  // borrowed for the call
    int32_t length = 0;
    uint32_t baseAddress = 0;  // 0x400000 pixels, 0x800000 pins
    uint8_t pinTable = 0;      // type 14 instead of 13 when opening and closing
    uint8_t chained = 0;       // real time, pixels: the pin transfer closes
    uint8_t realTime = 0;      // second flag of the opening and closing packets
};

class OSTRELDEVICE_EXPORT CBasicParamSendAndWriter {
public:
    // Receiver index that addresses every card behind a port.
    static constexpr int32_t kAllReceivers = 0xFFFF;
    // Pack-group bits of the extended send.
    enum : uint32_t {
        enMaskBasic = 0x1,
        enMaskVoidPoint = 0x2,
        enMaskPixelSequence = 0x4,
        enMaskGamma = 0x8,
        enMaskScan = 0x10,
        enMaskModulePos = 0x20,
        enMaskEeprom = 0x40,
        enMaskSC6660 = 0x80,
        enMaskSC6618 = 0x100,
        enMaskSC6618Multi = 0x200,
        enMaskChipCustomPlus = 0x400,
        enMaskVoidLine = 0x800,
        enMaskDataSwap = 0x1000,
        enMaskXM11202G = 0x2000,
        enMaskGammaCalibration = 0x4000,
        enMaskCurrentBright = 0x8000,
        enMaskDataRemapping = 0x10000,
        enMaskMultiModule = 0x20000,
    };

    explicit CBasicParamSendAndWriter(CReceiverOP* receiverOP);
    ~CBasicParamSendAndWriter();
    CBasicParamSendAndWriter(const CBasicParamSendAndWriter&) = delete;
    CBasicParamSendAndWriter& operator=(const CBasicParamSendAndWriter&) = delete;

    // ---- entries ------------------------------------------------------------
    // Both the configuration and the watcher are required (0xE0830000).
    uint32_t SendOrSave(CHWParamRcvGeneral* pRcvGeneral, SProgressWatcherEx2* pWatcher,
                        uint32_t senderIndex, uint8_t portIndex, const int32_t* rcvIndexes,
                        int32_t rcvCount, bool flag);
    uint32_t SendOrSaveEx(CHWParamRcvGeneral* pRcvGeneral, uint32_t mask, uint32_t senderIndex,
                          uint8_t portIndex, const int32_t* rcvIndexes, int32_t rcvCount);
    void NotifyProgress(bool force);

    // ---- sequences ------------------------------------------------------------
    uint32_t DoSendSave();
    uint32_t DoSendSaveEx(uint32_t mask);
    uint32_t SendRealTimePacks();
    uint32_t PrepareMultiModuleParam();

    uint32_t PrepareShapeModuleParam();
    uint32_t PrepareFlashData();
    uint32_t SaveBasicParam();

    // ---- non-volatile items -----------------------------------------------------
    uint32_t DoWriteGammaTable();
    uint32_t DoWriteHDRGammaTable();
    uint32_t DoWriteHLG12BitGammaTable();
    uint32_t DoWriteHLGInterpolationTable();
    uint32_t DoWriteSC6660Param();
    uint32_t DoWriteSC6618Param();
    uint32_t DoWriteSC6618MultiParam();
    uint32_t DoWriteXM11202GParam();
    uint32_t DoWriteDataRemappingParam();
    uint32_t DoWriteAntiPixelSequenceParam();
    uint32_t DoWriteGammaCaliTable();
    uint32_t DoWriteRouteTableEx();
    uint32_t DoWriteMultiModuleParam();
    uint32_t DoWriteBasicParamExOne();
    uint32_t DoWriteBasicParamExTwo();
    uint32_t DoWriteToRcvForSeparate();
    uint32_t DoWriteToRcvEeprom();
    uint32_t DoWriteToRcvEepromEx();
    uint32_t DoLoadParam(uint8_t flags);
    uint32_t CheckParamOverLoad();

    // ---- shaped-module tables through the cards' SDRAM --------------------------
    uint32_t DoSendShapeModuleParam();
    uint32_t SendShapeModuleParamBySDRAM(SRcvShapeModuleParam param);
    uint32_t DoWriteShapeModuleParam();
    uint32_t WriteShapeParallelParam();
    uint32_t WriteShapeSerialPixelParam();
    uint32_t WriteShapeSerialPinParam();
    uint32_t SaveShapeModuleParamBySDRAM(SRcvShapeModuleParam param);
    uint32_t PrepareLSChipParam();
    int32_t GetMaxRcvIndex();

    // ---- real-time packs ------------------------------------------------------
    uint32_t GetParamPacksBasic(CHWParamRcvGeneral* pRcvGeneral,
                                std::vector<CSendControl*>& packets, uint32_t senderIndex,
                                uint8_t portIndex, bool defaultLayout);
    uint32_t GetParamPacksBasicEx(CHWParamRcvGeneral* pRcvGeneral,
                                  std::vector<CSendControl*>& packets, uint32_t senderIndex,
                                  uint8_t portIndex, uint32_t mask);
    uint32_t GetParamPacksLayoutDefault(int32_t width, int32_t height,
                                        std::vector<CSendControl*>& packets, uint32_t senderIndex,
                                        uint8_t portIndex);
    uint32_t DoSendDataRemappingTable(CHWParamRcvGeneral* pRcvGeneral,
                                      std::vector<CSendControl*>& packets);
    uint32_t GetBasicParamRTPacks();
    uint32_t GetBasicParamRTPacksEx(uint32_t mask);
    bool IsSupportDataRemapping();

    // ---- what the first addressed card announces -------------------------------
    bool IsSupportMultiModuleParam();
    bool IsSupportExtendFlashOne();
    bool IsSupportExtendFlashTwo();
    bool IsUseChipRealPinNum();
    int32_t GetDataRemappingSize();

    // ---- time estimates ---------------------------------------------------------
    uint32_t CalculateTime();
    uint32_t CalculateTimeEx(uint32_t flags);
    float GetTimeForGammaTable();
    float GetTimeForHDRGammaTable();
    float GetTimeForHLG12BitGammaTable();
    float GetTimeForHLGInterpolationTable();
    float GetTimeForSC6660Param();
    float GetTimeForSC6618Param();
    float GetTimeForSC6618MultiParam();
    float GetTimeForXM11202GParam();
    float GetTimeForDataRemappingParam();
    float GetTimeForAntiPixelSequenceParam();
    float GetTimeForGammaCaliTable();
    float GetTimeForRouteTableEx();
    float GetTimeForMultiModuleParam();
    float GetTimeForBasicParamExOne();
    float GetTimeForBasicParamExTwo();
    float GetTimeForSeparate();
    float GetTimeForEeprom();
    float GetTimeForEepromEx();
    float GetTimeForLoadParam();
    float GetTimeForSaveShapeModuleParam();
    // One second per started block of 65535 bytes of each table a shaped
    // cabinet saves (pixels, and pins with serial wiring).
    static float ShapeModuleSaveTime(bool serial, long long pixelLength, long long pinLength);

protected:
    // The addressing rule of both entries; 0xE0830000 for a narrow address
    // without receivers.
    uint32_t ApplyAddress(uint32_t senderIndex, uint8_t portIndex, const int32_t* rcvIndexes,
                          int32_t rcvCount, bool append);
    bool IsBroadcastList() const;
    // Packs reach every card of a port: they are built when every sender or
    // port is addressed, or every card of one port.
    bool AddressesWholePorts() const;
    // The card record of the first listed receiver, or null.
    SRcvCardInfo* GetFirstRcvInfo();
    // Writes the current-and-brightness block where the operation is
    // addressed; results are not checked.
    void WriteCurrentBright(CHWParamRcvGeneral* g, bool save);
    // A flash item's estimate for n pages.
    float FlashItemTime(unsigned pages) const;
    void FreePackets();
    // A counted pause: sleep, add to the elapsed time, publish (or not).
    void Pause(int ms, bool notify = true);
    // Erases one sector and writes the leading pages of an image into it;
    // an image of more pages than its area holds is refused untouched.
    uint32_t WriteFlashImage(const uint8_t* image, unsigned capacityPages, unsigned pages,
                             uint8_t sector, bool skipWhenEmpty);
    // Erase of one sector for every addressed card (5 ms after each
    // addressed one), then the 3 s the cards take.
    uint32_t EraseSector(uint8_t sector);
    // One page of a sector to every addressed card.
    uint32_t WritePage(uint8_t sector, uint8_t page, const uint8_t* bytes);
    uint32_t SendToPort(unsigned char* packet, uint32_t length);
    uint32_t SendSdram(uint16_t receiver, uint8_t selector, int32_t type, uint32_t address,
                       const uint8_t* data, int32_t length, bool realTime);
    uint32_t SendSdramChunks(uint16_t receiver, const SRcvShapeModuleParam& param);
    // Receivers to address, one by one: {0xFFFF} in the broadcast form.
    std::vector<uint16_t> Targets() const;

    // How the writer waits; the default sleeps.
    std::function<void(int)> m_sleep;
    // Monotonic milliseconds for the progress window and the cards' SDRAM
    // waits; the default reads the steady clock.
    std::function<uint64_t()> m_nowMs;

    CReceiverOP* m_pReceiverOP;
    SProgressWatcherEx2* m_pWatcher;
    IProgressNotify* m_pNotify;
    uint32_t m_opKind;
    uint32_t m_opParam;
    uint32_t m_senderIndex;
    uint8_t m_portIndex;
    std::vector<int32_t> m_rcvIndexList;
    uint64_t m_lastNotifyMs;
    CHWParamRcvGeneral* m_pRcvGeneral;
    SRcvParamBufForSPIFlash* m_pRcvParamBuf;
    SRcvParamBackupExBufForSPIFlash* m_pParamBackupExOneBuf;
    SRcvParamBackupExBufForSPIFlash* m_pParamBackupExTwoBuf;
    SRcvParamBufForEeprom* m_pEepromBuf;
    SRcvGammaTableBufForSPIFlash* m_pGammaTableBuf;
    SRcvGammaTableBufForSPIFlash* m_pHDRGammaTableBuf;
    SRcvGammaTableBufForSPIFlash* m_pHLG12BitGammaTableBuf;
    SRcvHLGInterpolationBufForSPIFlash* m_pHLGInterpolationBuf;
    SRcvSC6660ParamBufForSPIFlash* m_pSC6660ParamBuf;
    SRcvXM11202GParamBufForSPIFlash* m_pXM11202GParamBuf;
    SRcvDataRemappingSheetBufForSPIFlash* m_pDataRemappingBuf;
    SRcvMultiModuleParamBufForSPIFlash* m_pMultiModuleBuf;
    SRcvAntiPixelSequenceBufForSPIFlash* m_pAntiPixelSequenceBuf;
    SRcvSC6618ParamBufForSPIFlash* m_pSC6618ParamBuf;
    SRcvSC6618MultiParamBufForSPIFlash* m_pSC6618MultiParamBuf;
    SRcvRouteTableExBufForSPIFlash* m_pRouteTableExBuf;
    SRcvGammaCaliBufForSPIFlash* m_pGammaCaliBuf;
    int32_t m_timePerPacket;
    std::vector<CSendControl*> m_packets;
    float m_totalTime;
    float m_elapsedTime;
};
