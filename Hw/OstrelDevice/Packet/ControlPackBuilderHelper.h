#pragma once
// Packets for receiving cards, the modules behind them, control cards,
// function cards and fibre converters. Each builder allocates the packet
// (array new, exactly its length), hands length and array back through its
// first two arguments and returns 0; the caller owns and frees the array.
// Multi-byte fields are high byte first unless a builder says otherwise.
//
// Failures allocate nothing: RC_NULL_OUTPUT for a missing out-parameter or
// missing data the packet must carry, RC_BAD_ARGUMENT for data the packet
// cannot hold (a negative length, an SDRAM chunk above 1024 bytes, more CRC
// entries than fit).
#include <cstdint>

#include "HwCommonDef.h"

// Detection and status, 272 bytes.
uint32_t BuildDetectRcvCard(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex);
uint32_t BuildQucikDetectRcvCard(uint32_t* pLen, unsigned char** ppBuf);
// Data beyond 259 bytes is cut.
uint32_t BuildQucikDetectRcvCardEx(uint32_t* pLen, unsigned char** ppBuf, uint8_t kind,
                                   const unsigned char* data, int32_t dataLen);
uint32_t BuildDetectRcvCardPin(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex);
uint32_t BuildDetectLinesCheck(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                               uint8_t first, uint16_t second);
// Clock data beyond 266 bytes is cut.
uint32_t BuildRcvRTCTime(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                         const unsigned char* data, uint16_t dataLen);
uint32_t BuildClearPackCount(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex);
uint32_t BuildDetectControlCard(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex);

// Short commands.
uint32_t BuildHwProgramWritable(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                bool enable);
uint32_t BuildHwProgramWritable2(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                 bool enable);
uint32_t BuildModuleWritable(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex, bool enable,
                             uint8_t module1, uint8_t module2);
uint32_t BuildRcvSetringStep(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                             uint8_t first, uint8_t second);
uint32_t BuildRcvStorageErase(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint16_t firstBlock, uint16_t secondBlock);
uint32_t BuildDetectPixelInfo(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint8_t first, uint8_t second, uint8_t offsetFlag, uint8_t base,
                              uint16_t value);
uint32_t BuildDetectPixelInfoEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                uint8_t mode, uint8_t value);
uint32_t BuildGuiXinCmdTestInfo(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                uint8_t cmd1, uint8_t cmd2, uint8_t cmd3, uint8_t cmd4);
uint32_t BuildRcvCardParamSelectionPack(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                        uint8_t first, uint8_t second);
uint32_t BuildReadQuicklyPack(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint8_t readMode, int32_t source, uint8_t third, uint32_t address,
                              uint32_t length, uint16_t index, bool high);
uint32_t BuildSaveCaliDataByRcv(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                uint8_t first, uint8_t second, uint8_t third);
uint32_t BuildSeamCorrectByManualSwitch(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                        uint8_t operation, uint8_t value, bool on);

// Flash, storage and data transfers.
uint32_t BuildRcvCardFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                    uint8_t operation, uint8_t addrHigh, uint8_t addrLow,
                                    uint8_t count, const unsigned char* data, int32_t dataLen);
uint32_t BuildRcvCardFlashOperationEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                      uint8_t code, uint8_t operation, uint8_t addrHigh,
                                      uint8_t addrLow, uint8_t count, const unsigned char* data,
                                      int32_t dataLen);
uint32_t BuildRcvCardARMFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                       uint8_t code, uint8_t mode, uint8_t operation,
                                       uint8_t addrHigh, uint8_t addrLow, uint8_t count,
                                       const unsigned char* data, int32_t dataLen);
uint32_t BuildModuleFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                   uint8_t module1, uint8_t module2, uint8_t operation,
                                   uint8_t addrHigh, uint8_t addrLow, uint8_t count,
                                   const unsigned char* data, int32_t dataLen);
uint32_t BuildModuleFlashOperationEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                     uint8_t code, uint8_t module1, uint8_t module2,
                                     uint8_t operation, uint8_t addrHigh, uint8_t addrLow,
                                     uint8_t count, const unsigned char* data, int32_t dataLen);
uint32_t BuildModuleFlashDetect(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                const unsigned char* data, int32_t dataLen);
uint32_t BuildControlCardFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                        uint8_t operation, uint8_t addrHigh, uint8_t addrLow,
                                        uint8_t count, const unsigned char* data, int32_t dataLen);
uint32_t BulidEepromFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                   uint8_t operation, uint32_t address, const unsigned char* data,
                                   int32_t dataLen);
// data: 1024 bytes.
uint32_t BuildRcvStorageHalfPageWrite(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                      uint32_t address, uint8_t halfPage,
                                      const unsigned char* data);
uint32_t BuilRcvManualPack(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex, uint8_t first,
                           uint8_t second, uint8_t third, const unsigned char* data,
                           int32_t dataLen);
uint32_t BuildSeamCorrect(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                          uint8_t operation, const SRect& area, const unsigned char* data,
                          int32_t dataLen, bool alternate);
uint32_t BuildSDRAMOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                             uint8_t selector, int32_t type, uint32_t address,
                             const unsigned char* data, int32_t dataLen, uint8_t level, bool flag,
                             bool secondFlag);
// data: 512 bytes.
uint32_t BuildVoidPointTable(uint32_t* pLen, unsigned char** ppBuf, const unsigned char* data);
// selection: 256 bytes.
uint32_t BuildRcvCardIsSelectedInfo(uint32_t* pLen, unsigned char** ppBuf,
                                    const unsigned char* selection);

// CRC checks, 128 bytes. An entry is two 32-bit words one after the other;
// at most 13 entries fit.
uint32_t BuildEnableCalcCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex, bool first,
                            bool second, uint8_t entryCount, const uint32_t* entries,
                            uint32_t value);
uint32_t BuildEnableCalcCrcEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint8_t code, bool first, bool second, uint8_t entryCount,
                              const uint32_t* entries, uint32_t value);
uint32_t BuildEnableCalcRcvARMCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                  uint8_t code, bool first, bool second, uint8_t entryCount,
                                  const uint32_t* entries, uint32_t value);
uint32_t BuildEnableCalcModuleCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                  uint8_t module1, uint8_t module2, uint8_t code, bool first,
                                  bool second, uint8_t entryCount, const uint32_t* entries,
                                  uint32_t value);
uint32_t BuildEnableCalcRcvLcdCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                  int32_t mode, int32_t second, uint8_t entryCount,
                                  const uint32_t* entries, uint32_t value);
uint32_t BuildControlCardCalcCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                 bool first, const uint32_t* entry, uint32_t value);

// Function cards.
uint32_t BuildDetectFunCard(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex);
uint32_t BuildDetectFunCardEx(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex);
// part 0 to 3.
uint32_t BuildDetectFunCardTimingEx(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex,
                                    uint8_t value, uint8_t part);
uint32_t BuildDetectFunCardName(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex);
uint32_t BuildDetectFunCardSpecifyInfo(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex,
                                       uint8_t kind);
uint32_t BuildNewFunCardFlashOperationEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                         uint8_t operation, uint16_t address, uint8_t value,
                                         const unsigned char* data, int32_t dataLen, uint8_t last);
uint32_t BuildNewFunCardFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint8_t card,
                                       uint8_t operation, uint8_t address, uint8_t value,
                                       const unsigned char* data, int32_t dataLen, uint8_t last);
uint32_t Build5036PixelCheck(uint32_t* pLen, unsigned char** ppBuf, int32_t value,
                             const unsigned char* data, int32_t dataLen);
uint32_t BuildExecNewFunPower(uint32_t* pLen, unsigned char** ppBuf, const unsigned char* data,
                              int32_t dataLen, int32_t rcvIndex);
uint32_t BuildLatticeFunCardPack(uint32_t* pLen, unsigned char** ppBuf, uint8_t kind,
                                 const unsigned char* data, int32_t dataLen, int32_t rcvIndex);

// Fibre converters: 278 bytes for kind 6, 273 for kinds 10 and 11, else 44.
// Kind 6 carries 256 data bytes for operation 0x86 and 8 for 0x87; kinds 10
// and 11 carry 256 when data is given.
uint32_t BuildFiberPack(uint32_t* pLen, unsigned char** ppBuf, uint8_t kind, uint8_t first,
                        uint8_t operation, uint16_t addrHigh, uint8_t addrLow, uint8_t second,
                        uint8_t third, const unsigned char* data);
