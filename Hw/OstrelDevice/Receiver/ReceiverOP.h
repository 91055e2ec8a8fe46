#pragma once
// Operations on the receiving cards behind the senders of one device set.
// Every receiver packet leaves through the set's IO object, relayed by the
// sender down one output port (or every port). Long operations run on the
// engine's long-operation helper under their progress record.
#include <cstdint>
#include <functional>

#include "HwDeviceDefine.h"
#include "IDeviceObjects.h"
#include "LongOperation.h"
#include "OstrelDeviceExport.h"

class CDeviceInfo;
class CDeviceSetIO;
class CHWParamRcvGeneral;
struct SProgressWatcherEx2;
struct SRClearArmFlashParam;
struct SRClearRcvLcdFlashParam;

class OSTRELDEVICE_EXPORT CReceiverOP : public IReceiverOP, public IReceiverUpgrade {
public:
    CReceiverOP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo, CDeviceSetIO* deviceSetIO);
    CReceiverOP(const CReceiverOP&) = delete;
    CReceiverOP& operator=(const CReceiverOP&) = delete;

    CDeviceSetIO* GetDeviceSetIO() const { return m_pDeviceSetIO; }

    // ---- slots of the receiver operations face ----
    uint64_t ReloadRcvBrightCaliCoef(uint32_t sender, uint8_t port, bool flag) override;
    // Tells the cards (receiver -1: every card) to reload their parameters.
    uint64_t ReLoadLocalParam(uint32_t sender, int port, int receiver,
                              SLocalParamInfo& info) override;
    uint64_t DetectOneRcvInfo(uint32_t sender, int port, int receiver,
                              SDetectOneRcvParam& param) override;
    uint64_t QuickDetectReceivers(uint32_t sender, int port, SQuickDetectRcvsParam& param) override;
    uint64_t ReadPixelDetectInfo(uint32_t sender, int port, int receiver,
                                 SPixelDetectInfoParam& param) override;
    uint64_t ReadEepromBuffer(uint32_t sender, int port, int receiver, uint32_t address,
                              uint32_t length, unsigned char* buffer) override;
    uint64_t ClearFlashSector4KBEx(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                                   uint8_t addrLow) override;
    // One call reads at most 256 bytes; a failed read leaves zeros.
    uint64_t ReadEepromFlashToBuffer(uint32_t sender, int port, int receiver, uint32_t address,
                                     uint32_t length, unsigned char* buffer) override;
    // EEPROM writes: write and save (0x85), write only (0x86); then save (0x87).
    uint64_t WriteSaveDataToEepromFlash(uint32_t sender, int port, int receiver, uint32_t address,
                                        const unsigned char* data, uint32_t length) override;
    uint64_t WriteDataToEepromFlash(uint32_t sender, int port, int receiver, uint32_t address,
                                    const unsigned char* data, uint32_t length) override;
    uint64_t SaveEepromFlash(uint32_t sender, uint8_t port, uint16_t receiver) override;
    // Erases one 64 KB flash sector of the cards.
    uint64_t ClearFlashSector(uint32_t sender, uint16_t port, uint16_t receiver,
                              uint8_t sector) override;
    uint64_t Write256BytesToFlashEx(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                                    uint8_t addrLow, const unsigned char* data) override;
    // Reads length bytes from a page on, one KB a request.
    uint64_t ReadFlashToBuffer(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                               uint8_t addrLow, uint32_t length, unsigned char* buffer) override;
    uint64_t ClearOtherRcvFirmwareFlashSector64KB(uint32_t sender, int port, int receiver,
                                                  uint8_t sector, uint8_t operation) override;
    uint64_t Write256BytesToOtherRcvFirmwareFlash(uint32_t sender, int port, int receiver,
                                                  uint8_t addrHigh, uint8_t addrLow,
                                                  const unsigned char* data,
                                                  uint8_t operation) override;
    uint64_t ReadOtherRcvFirmwareFlashToBuffer(uint32_t sender, int port, int receiver,
                                               uint8_t addrHigh, uint8_t addrLow, uint32_t length,
                                               unsigned char* buffer, uint8_t operation) override;
    uint64_t ReadbackRcvLayoutMapping(uint32_t sender, int port, int receiver,
                                      SRcvLayoutMappingParam& param) override;
    uint64_t ReadbackRcvBasicParam(uint32_t sender, int port, int receiver,
                                   SRcvParamInfo& param) override;
    uint64_t ReadbackRcvBasicParamExtendOne(uint32_t sender, int port, int receiver,
                                            SRcvParamInfo& param) override;
    uint64_t ReadbackRcvBasicParamExtendTwo(uint32_t sender, int port, int receiver,
                                            SRcvParamInfo& param) override;

    // ---- program transfers and fonts ----
    uint64_t QuickReadRcvProgram(uint32_t sender, int port, int receiver,
                                 SQuickReadRcvUpgradeProgramParam& param) override;
    // Synchronous; reports through the watcher's notification object.
    uint64_t SlowReadRcvProgram(uint32_t sender, int port, int receiver,
                                SSlowReadRcvUpgradeProgramParam& param) override;
    uint64_t WriteFontToRcv(uint32_t sender, int port, int receiver,
                            SWriteFontToRcvParam& param) override;
    uint64_t UpgradeOtherRcvFirmware(uint32_t sender, int port, int receiver,
                                     SOtherRcvFirmwareUpgradeParam& param) override;
    uint64_t DoQuickReadRcvProgram(uint32_t sender, int port, int receiver,
                                   SQuickReadRcvUpgradeProgramParam& param);
    uint64_t DoWriteFontToRcv(uint32_t sender, int port, int receiver, SWriteFontToRcvParam& param);
    uint64_t DoUpgradeOtherRcvFirmware(uint32_t sender, int port, int receiver,
                                       SOtherRcvFirmwareUpgradeParam& param);
    uint64_t ShowPictureToScreen(uint32_t sender, int port, int receiver,
                                 SPreviewPictureParam& param) override;
    uint64_t DoShowPictureToScreen(uint32_t sender, int port, int receiver,
                                   SPreviewPictureParam& param);
    // The CRC trailer of a program image of `length` bytes: 0 when it
    // matches or is absent, 0xE0830037 when it differs.
    static uint32_t CheckProgramTrailer(const unsigned char* data, uint32_t length);
    // The fixed pauses of the upgrades; tests replace it to run fast.
    static void (*s_upgradeSleep)(unsigned ms);

    // Waits for a worker that is still running.
    ~CReceiverOP() override;

    // ---- the object's own operations ----
    virtual uint64_t ClearRcvArmFlash1KB(uint32_t sender, int port, int receiver,
                                         SRClearArmFlashParam& param);
    virtual uint64_t ClearRcvLcdFlash64kB(uint32_t sender, int port, int receiver,
                                          SRClearRcvLcdFlashParam& param);
    // Writes a current-and-brightness table into the 4 KB block of sector
    // 0x93 that starts at page 0x20 (first area) or 0x30: erase, 200 ms,
    // then 256-byte pages (the last one zero-padded), 15 ms after each.
    // Returns 0 or the first failing code; a length of 0 only erases.
    virtual uint32_t WriteCurrentBrightParam(uint32_t sender, uint16_t port, uint16_t receiver,
                                             const unsigned char* data, int length, bool firstArea);
    // The faulty pixels of one card; *count in is ignored, out the records.
    virtual uint64_t DoReadOneRcvPixelDetectInfo2(uint16_t sender, uint8_t port, uint16_t receiver,
                                                  uint8_t mode, SPiexInfo* out, int* count,
                                                  CHWParamRcvGeneral* params);
    // The card fields a quick detection of this use type asks for; *count
    // in is the capacity of units, out their number.
    virtual uint64_t GetParamUnitSet(RcvInfoUseType type, int* units, int* count);
    virtual uint64_t EnableCalcRcvLcdCrcByHw(uint32_t sender, int port, int receiver, int command,
                                             int reserved, uint8_t rangeCount,
                                             const uint32_t* ranges, uint32_t crc);

    // Program flash writable (enable) or protected again.
    uint64_t SendEnableHwProgramWritable(uint16_t sender, uint8_t port, uint16_t receiver,
                                         bool enable);

    // Workers of the long operations, run on whichever thread X chose.
    uint64_t DoQuickDetectReceivers(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    uint64_t DoReadPixelDetectInfo(uint32_t sender, int port, int receiver,
                                   SPixelDetectInfoParam& param);

    // ---- readers of reply bytes, pure so that they can be checked alone ----
    // Takes the card information block from a detection reply (reply
    // without its 4-byte head) and normalises it as the card type asks.
    static void NormaliseDetectBlock(const unsigned char* reply, uint32_t replyLen, int receiver,
                                     unsigned char block[276]);
    // Decodes a pixel-detection reply into (a, b, c, colour) records; at most
    // `capacity` (and 480); returns the records decoded.
    struct SPixelRecord {
        int a, b, c, colour;
    };
    static int DecodePixelReply(const unsigned char* reply, uint32_t replyLen, SPixelRecord* out,
                                int capacity);
    // The stored-image head of the first KB of an image: with a mark, its
    // six bytes come first. False when the mark is missing.
    static bool ReadStoredImageLength(const unsigned char* firstKB, bool marked, uint32_t* length);

private:
    using Worker = std::function<uint64_t()>;
    // The long-operation pattern: busy refusal, caller's or worker thread.
    uint64_t RunLong(EnThreadFuncType type, const SProgressWatcherEx2* watcher, Worker worker);
    // Publishes fraction f of the work inside the watcher's sub-range.
    static void Publish(EnThreadFuncType type, const SProgressWatcherEx2* watcher, double f);

    uint64_t SendBuilt(uint32_t rc, uint32_t sender, int port, unsigned char* packet,
                       uint32_t length, uint8_t flags = 2);
    uint64_t EepromOperation(uint32_t sender, int port, int receiver, uint8_t operation,
                             uint32_t address, const unsigned char* data, uint32_t length);
    // One packet with operator 0x807F and sub-code 0; a port of 255 or
    // above addresses every port.
    uint64_t SendPacket(uint32_t sender, int port, unsigned char* packet, uint32_t length,
                        uint8_t flags = 2);
    uint64_t ReadKBLoop(uint32_t sender, int port, int receiver, uint8_t addrHigh, uint8_t addrLow,
                        uint32_t length, unsigned char* buffer, bool second, uint8_t operation);
    uint64_t ReadStoredImage(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                             uint8_t addrLow, bool marked, unsigned char* buffer, uint32_t* pLength,
                             uint32_t tooSmall);

    // Quick detection, by connection kind.
    uint64_t BatchExchange(uint32_t sender, int port, const int* units, int unitCount,
                           unsigned timeoutMs, bool setPortByte, SQuickDetectRcvsParam& param,
                           int& stored, int* found);
    void StoreAnswers(uint32_t sender, int port, const unsigned char* reply, uint32_t replyLen,
                      SQuickDetectRcvsParam& param, int& stored, int* found);
    uint64_t DetectBatchMode(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    uint64_t DetectStarMode(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    uint64_t DetectOneByOneMode(uint32_t sender, int port, SQuickDetectRcvsParam& param);
    void Pause(unsigned ms);

    CDeviceSetIO* m_pDeviceSetIO;
    CDeviceInfo* m_pDeviceInfo;
    IProcessorOP* m_pProcessorOP;
    IProcessorInfo* m_pProcessorInfo;
    IReceiverInfo* m_pReceiverInfo;
    // The one worker thread of the object (m_thread).
    CLongOperation m_thread;

    // ---- calibration: forwards to the transfer object (ReceiverOPCali.cpp) ----
public:
    uint64_t SetCaliCoefSet(uint32_t sender, CColorCorrectCoef* set) override;
    uint64_t ReleaseCaliData() override;
    uint64_t SetCaliScOffset(int x, int y) override;
    uint64_t SetModuleLineDir(int direction) override;
    uint64_t SetCaliPrcID(uint32_t sender) override;
    uint64_t SaveCaliCoefToRcv(int* ports, int* receivers, int count,
                               SSendOrSaveCaliCoefParam& param) override;
    uint64_t SaveCaliFCCLToRcv(int* ports, int* receivers, int count,
                               SSendOrSaveCaliCoefParam& param) override;
    uint64_t SaveCaliCoefToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                  SSendOrSaveCaliCoefParam& param) override;
    uint64_t SaveCaliFCCLToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                  SSendOrSaveCaliCoefParam& param) override;
    uint64_t ReadbackCaliCoefFromRcv(int* ports, int* receivers, int count,
                                     SReadCaliCoefParam& param) override;
    uint64_t ReadbackCaliFCCLFromRcv(int* ports, int* receivers, int count,
                                     SReadCaliCoefParam& param) override;
    uint64_t ReadbackCaliCoefFromModule(int* ports, int* receivers, uint16_t* modules, int count,
                                        SReadCaliCoefParam& param) override;
    uint64_t ReadbackCaliFCCLFromModule(int* ports, int* receivers, uint16_t* modules, int count,
                                        SReadCaliCoefParam& param) override;
    uint64_t CaliInit(uint32_t sender, int width, int height, bool chroma) override;
    uint64_t CaliSetCoef(int x, int y, int width, int height, S9FloatCoef* coef) override;
    uint64_t CaliGetSizeFromCoefFile(const char* path, bool nine, int& width, int& height) override;
    uint64_t CaliLoadCoefFromFile(const char* path, int width, int height, bool nine,
                                  S9FloatCoef* coef) override;
    uint64_t CaliSaveCoefToFile(const char* path, int width, int height, int left, int top,
                                int regionWidth, int regionHeight, bool nine,
                                S9FloatCoef* coef) override;
    uint64_t SaveCaliCoefToModule(int port, int receiver, SSendOrSaveCaliCoefParam& param) override;
    uint64_t ReadbackCaliCoefFromModule(int port, int receiver, SReadCaliCoefParam& param) override;
    uint64_t SavePictureDataToOneRcv(uint32_t sender, int port, int receiver,
                                     SPictureSaveParam& param) override;
    // The transfer object's face (ReceiverCaliBridge.h); its part installs the maker.
    class CaliBridge;
    using CaliBridgeMaker = CaliBridge* (*)(CReceiverOP*, IProcessorOP*, CDeviceInfo*,
                                            CDeviceSetIO*);
    static void SetCaliBridgeMaker(CaliBridgeMaker maker);
    // Null after ReleaseCaliData until a synchronous calibration call.
    CaliBridge* GetCaliBridge() const { return m_cali.bridge; }

private:
    CaliBridge* EnsureCali();
    // Owns the transfer object; declared last, so it is made after the
    // pointers it is built from and deleted after the worker is joined.
    struct SCaliHolder {
        explicit SCaliHolder(CReceiverOP* owner);
        ~SCaliHolder();
        SCaliHolder(const SCaliHolder&) = delete;
        SCaliHolder& operator=(const SCaliHolder&) = delete;
        CaliBridge* bridge = nullptr;
    };
    SCaliHolder m_cali{this};
};

// Heap record of RcvOPThreadProc; the entry frees it.
struct SRcvOPThreadParam {
    int32_t kind = 0;  // 8: clear module labels
    CReceiverOP* op = nullptr;
    void* work = nullptr;  // working space, the caller's
    SModuleLable* labels = nullptr;
    int count = 0;
    SModuleLableOPParam* param = nullptr;
};
// A thread entry for one operation of the record's kind; returns 0.
OSTRELDEVICE_EXPORT unsigned int RcvOPThreadProc(void* record);
