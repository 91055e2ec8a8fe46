#pragma once
// Receiver logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class. The slot order is the
// contract with the page modules.
#include <QRect>
#include <QString>
#include <cstdint>

#include "ReceiverLogicDefine.h"

class ICustomProgressbar;
class QWidget;
struct SDetectReceiverData;

class IReceiverLogic {
public:
    /* 0 */ virtual uint32_t DetectPortReceiver(int sender, int port, ICustomProgressbar* bar) = 0;
    /* 1 */ virtual uint32_t DetectModule(int sender, int port, ICustomProgressbar* bar) = 0;
    /* 2 */ virtual bool CopyRcvDataFromHw() = 0;
    /* 3 */ virtual void ClearInvalidRcvInfo() = 0;
    /* 4 */ virtual void RemovePortRcvs(int sender, int port) = 0;
    /* 5 */ virtual void DemoAddReceiverInfo(int sender, int port, QRect rect) = 0;
    /* 6 */ virtual void DemoSetReceiverData() = 0;
    /* 7 */ virtual void CopyDataToMonitor(int n, SDetectReceiverData& record, bool basicOnly) = 0;
    /* 8 */ virtual bool IsDetecting() = 0;
    /* 9 */ virtual int GetRcvCount(int sender, int port) = 0;
    /* 10 */ virtual bool GetRcvInfoArray(int sender, int* ports, int* rcvs, int count) = 0;
    /* 11 */ virtual bool IsRcvExist(int sender, int port, int rcv) = 0;
    /* 12 */ virtual int GetRcvFromScIndex(int n) = 0;
    /* 13 */ virtual int GetRcvFromPortIndex(int n) = 0;
    /* 14 */ virtual int GetRcvFromPortRcvIndex(int n) = 0;
    /* 15 */ virtual QRect GetRcvControlArea(int sender, int port, int rcv) = 0;
    /* 16 */ virtual bool IsRcvCableOK(int sender, int port, int rcv, QString& text) = 0;
    /* 17 */ virtual QString GetRcvTypeString(int sender, int port, int rcv) = 0;
    /* 18 */ virtual bool IsRcvTemperatureValid(int sender, int port, int rcv) = 0;
    /* 19 */ virtual float GetRcvTemperature(int sender, int port, int rcv) = 0;
    /* 20 */ virtual uint32_t GetRunningTime(int sender, int port, int rcv) = 0;
    /* 21 */ virtual int GetEndPortIndexWithRcv(int sender) = 0;
    /* 22 */ virtual bool GetRcvPosition(int n, int& sender, int& port, int& rcv) = 0;
    /* 23 */ virtual bool GetRcvPosition(int sender, int port, int rcv, int& outSender,
                                         int& outPort, int& outRcv) = 0;
    /* 24 */ virtual uint32_t GetRcvCoefSource(int sender, int port, int rcv) = 0;
    /* 25 */ virtual bool IsCoefFromModule() = 0;
    /* 26 */ virtual int GetCalibrateType(int sender, int port, int rcv) = 0;
    /* 27 */ virtual bool GetBlendlineEnable() = 0;
    /* 28 */ virtual bool GetLowBrightCaliEnable() = 0;
    /* 29 */ virtual bool GetAdvBlendlineFirstRcvPosition(int& sender, int& port, int& rcv) = 0;
    /* 30 */ virtual bool GetRcvCalibrationEnable(int sender, int port, int rcv) = 0;
    /* 31 */ virtual bool IsSupportBlendline(int sender, int port, int rcv) = 0;
    /* 32 */ virtual bool IsRcvSupportGamut(int sender, int port, int rcv) = 0;
    /* 33 */ virtual bool IsReceiverOver(int sender, bool chroma, bool flag) = 0;
    /* 34 */ virtual bool IsModuleExist(int sender, int port, int rcv) = 0;
    /* 35 */ virtual bool FindValidModule(int sender, int port) = 0;
    /* 36 */ virtual bool IsHasRcvData() = 0;
    /* 37 */ virtual void SetDetectStop() = 0;
    /* 38 */ virtual uint32_t ClearRcvCableError(int sender, int port, int rcv) = 0;
    /* 39 */ virtual bool EepromSortEnable(int sender, int port, bool enable, QWidget* parent) = 0;
    /* 40 */ virtual bool EepromSortRelease() = 0;
    /* 41 */ virtual bool EepromDemarcateEnable(int sender, int port, int rcv, bool enable) = 0;
    /* 42 */ virtual bool EepromDemarcateRelease(bool direct, int sender, int port) = 0;
    /* 43 */ virtual uint32_t ReadbackConnection(int sender, int port, IAskRet* ask) = 0;
    /* 44 */ virtual void RealConnectionOpen(int sender) = 0;
    /* 45 */ virtual bool RealConnectionEnable(bool enable) = 0;
    /* 46 */ virtual uint32_t SetSingleRcvLedLightTurnOn(int sender, int port, int rcv,
                                                         bool on) = 0;
    /* 47 */ virtual uint32_t SetRcvCoefSource(int sender, int port, int rcv, bool fromModule,
                                               bool reload, ICustomProgressbar* bar) = 0;
    /* 48 */ virtual void SetBlendlineEnable(bool enable) = 0;
    /* 49 */ virtual uint32_t SetSingleRcvCaliEnable(int sender, int port, int rcv, bool enable,
                                                     unsigned char* mode) = 0;
    /* 50 */ virtual uint32_t RcvSingleSetCorrectRelease() = 0;
    /* 51 */ virtual uint32_t RcvSingleGetBlendlineEnable(int sender, int port, int rcv) = 0;
    /* 52 */ virtual uint32_t SetSingleRcvBlendlineEnable(int sender, int port, int rcv,
                                                          bool enable) = 0;
    /* 53 */ virtual uint32_t GetRcvSingleLowBrightCaliEnable(int sender, int port, int rcv) = 0;
    /* 54 */ virtual uint32_t SetSingleRcvLowBrightEnable(int sender, int port, int rcv,
                                                          bool enable) = 0;
    /* 55 */ virtual uint32_t SavePortConnection(int sender, int port, ICustomProgressbar* bar,
                                                 bool save) = 0;
    /* 56 */ virtual uint32_t SaveRotateConnection(int sender, int port) = 0;
    /* 57 */ virtual void DeleteAllRcvInfo() = 0;
    /* 58 */ virtual void RemoveAllRcv() = 0;
    // Receiving-card parameter files.
    /* 59 */ virtual uint32_t ReadRcvParamToFile(int sender, int port, unsigned short rcv,
                                                 QString path) = 0;
    /* 60 */ virtual SHwCabinetInfo GetCabinetInfo(QString path) = 0;
    /* 61 */ virtual uint32_t SaveBasicParamToRcv(QString path, float gamma,
                                                  ICustomProgressbar* bar, int sender, int port,
                                                  int* rcvs, int count) = 0;
    /* 62 */ virtual uint32_t IsCustomGamma(QString path, bool* out) = 0;
    /* 63 */ virtual uint32_t SetRcvParamGammaToFile(QString path, float gamma) = 0;
    /* 64 */ virtual uint32_t GetRcvParamGammaFromFile(QString path, float* out) = 0;
    /* 65 */ virtual bool IsRcvsInCabinet(QString path) = 0;
    /* 66 */ virtual uint32_t MakeRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) = 0;
    /* 67 */ virtual uint32_t GetRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) = 0;
    /* 68 */ virtual uint32_t GetTileSizeFromRcvParamFile(QString path, int& width,
                                                          int& height) = 0;
    /* 69 */ virtual uint32_t Get8bitGammaTable(QString path, unsigned char* table) = 0;
    /* 70 */ virtual uint32_t IsUseSeparateGamma(QString path, bool* out) = 0;
    /* 71 */ virtual uint32_t GetGammaControl(QString path, int channel, unsigned char* control,
                                              float* first, float* second) = 0;
    /* 72 */ virtual uint32_t GetMaxGammaTableValue(QString path, unsigned int* out) = 0;
    /* 73 */ virtual uint32_t GetGrayLevel(QString path, int* out) = 0;
    /* 74 */ virtual uint32_t IsSupportNormalScanMethod(QString path, bool* out) = 0;
    /* 75 */ virtual uint32_t IsNormalScanMethod(QString path, bool* out) = 0;
    /* 76 */ virtual uint32_t GetShowGrayLevel(QString path, int* out, int mode) = 0;
    /* 77 */ virtual uint32_t SaveGammaInfoToFile(QString path, QString savePath,
                                                  SHwRcvParamGammaInfo& info) = 0;
    // The cards whose stored connection differed from the last save's (that
    // save returned 0xE0830037): a save of their ports again is the retry.
    /* 78 */ virtual int GetUnsavedRcvCount() { return 0; }
    /* 79 */ virtual bool GetUnsavedRcv(int, int&, int&, int&) { return false; }
    // Ports whose last detection found another number of cards than the
    // project's cabinets on them expect: the answers name no card, so a
    // doubled or lost answer shows only here.
    /* 80 */ virtual int GetDetectMismatchCount() { return 0; }
    /* 81 */ virtual bool GetDetectMismatch(int, int&, int&, int&, int&) { return false; }
    // The sender that did not answer after the writes of the last parameter
    // save (that save returned RC_SAVE_UNCONFIRMED); -1 when none.
    /* 82 */ virtual int GetUnconfirmedSender() { return -1; }
    // The ports whose chain the last detection found longer than a port may
    // hold (it returned RC_PORT_CHAIN_TOO_LONG): sender index and port; and
    // the words that name them, one sentence a port.
    /* 83 */ virtual int GetLongChainCount() { return 0; }
    /* 84 */ virtual bool GetLongChain(int, int&, int&) { return false; }
    /* 85 */ virtual QString GetLongChainText() { return QString(); }
    // Why a connection save of (sender, port) (-1 all) cannot be kept by
    // the cards, its wall past what their image holds, judged from the
    // project alone before anything is asked of the device; empty when it
    // fits.
    /* 86 */ virtual QString GetOversizeSaveText(int, int) { return QString(); }

protected:
    ~IReceiverLogic() = default;
};
