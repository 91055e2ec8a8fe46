#pragma once
// The receiver logic's operations on receiving-card parameter files: each
// opens the file with a fresh CRcvParamMgt, asks or changes it and lets it
// go; the read-back takes a card's image into a file.
#include <QString>
#include <cstdint>

#include "DevlogicExport.h"
#include "ReceiverLogicDefine.h"

class ICustomProgressbar;
class IReceiverOP;

class DEVLOGIC_EXPORT CRcvParamFileOps {
public:
    // Largest basic parameter image a card hands back.
    static constexpr uint32_t kReadbackSize = 32768;

    // op is the receiver operations of the refreshed view, null when the
    // refresh failed; senderID the device ID of sender.
    static uint32_t ReadRcvParamToFile(IReceiverOP* op, uint32_t senderID, int sender, int port,
                                       unsigned short receiver, QString path);
    static SHwCabinetInfo GetCabinetInfo(QString path);
    // RC_SAVE_UNCONFIRMED when a sender written to did not answer after the
    // writes, its index in `silent`.
    static uint32_t SaveBasicParamToRcv(QString path, float gamma, ICustomProgressbar* bar,
                                        int sender, int port, int* receivers, int count,
                                        int* silent = nullptr);
    static uint32_t IsCustomGamma(QString path, bool* out);
    static uint32_t SetRcvParamGammaToFile(QString path, float gamma);
    static uint32_t GetRcvParamGammaFromFile(QString path, float* out);
    static bool IsRcvsInCabinet(QString path);
    static uint32_t MakeRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info);
    static uint32_t GetRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info);
    static uint32_t GetTileSizeFromRcvParamFile(QString path, int& width, int& height);
    static uint32_t Get8bitGammaTable(QString path, unsigned char* table);
    static uint32_t IsUseSeparateGamma(QString path, bool* out);
    static uint32_t GetGammaControl(QString path, int channel, unsigned char* control, float* first,
                                    float* second);
    static uint32_t GetMaxGammaTableValue(QString path, unsigned int* out);
    static uint32_t GetGrayLevel(QString path, int* out);
    static uint32_t IsSupportNormalScanMethod(QString path, bool* out);
    static uint32_t IsNormalScanMethod(QString path, bool* out);
    static uint32_t GetShowGrayLevel(QString path, int* out, int mode);
    static uint32_t SaveGammaInfoToFile(QString path, QString savePath, SHwRcvParamGammaInfo& info);
};
