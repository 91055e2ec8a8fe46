#pragma once
// A receiving-card parameter file (".rcvp", ".rcvbp") opened for one
// request: read, changed in memory, written back or sent to the cards.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "DevlogicExport.h"
#include "MD5.h"
#include "ReceiverLogicDefine.h"

class CHWParamReceiver;
class CHWParamRcvGeneral;
class ICustomProgressbar;

DEVLOGIC_EXPORT QByteArray utf8Togbk(const QByteArray& text);
DEVLOGIC_EXPORT QByteArray gbk2utf8(const QByteArray& text);

class DEVLOGIC_EXPORT CRcvParamMgt {
public:
    // Size of the 8-bit gamma table in bytes.
    static constexpr int kGamma8Size = 2304;
    // Card positions a receivers-in-cabinet block holds.
    static constexpr int kMaxRcvsInCabinet = 12;

    explicit CRcvParamMgt(QString path);
    ~CRcvParamMgt();
    CRcvParamMgt(const CRcvParamMgt&) = delete;
    CRcvParamMgt& operator=(const CRcvParamMgt&) = delete;

    bool IsError() const { return m_bError; }
    uint32_t SaveRcvParamToFile(QString path);
    // The parameter-file image of what is held; empty when it cannot be made.
    QByteArray Image();

    SHwCabinetInfo GetCabinetInfo();
    bool IsRcvsInCabinet();
    void GetRcvsInCabinetBpFile(QString& name, SMD5& md5, uint8_t& fixedDirection, uint8_t& columns,
                                uint8_t& rows, uint8_t* positions, float& weight, float& power,
                                float& voltageMin, float& voltageMax);
    void MakeRcvsInCabinetBpFile(QString name, SMD5 md5, uint8_t fixedDirection, uint8_t columns,
                                 uint8_t rows, const uint8_t* positions, float weight, float power,
                                 float voltageMin, float voltageMax);

    uint32_t IsCustomGamma(bool* custom);
    uint32_t GetGamma(float* gamma);
    uint32_t SetGamma(float gamma);
    uint32_t Get8bitGammaTable(uint8_t* table);
    uint32_t Set8bitGammaTalbe(const uint8_t* table);
    uint32_t IsUseSeparateGamma(bool* separate);
    uint32_t GetGammaControl(int colour, uint8_t* count, float* x, float* y);
    uint32_t SetGammaControl(int colour, uint8_t count, const float* x, const float* y);
    void SetUseModifiedGama(bool use);
    void SetUseSeparateGamma(bool separate);
    uint32_t GetMaxGammaTableValue(uint32_t* value);
    uint32_t GetGrayLevel(int* level);
    uint32_t GetShowGrayLevel(int* level, int mode);
    uint32_t IsSupportNormalScanMethod(bool* supported);
    uint32_t IsNormalScanMethod(bool* normal);
    bool IsCalibrationEnabled(bool which);
    bool IsSC6618MultiChip();

    uint32_t SetIPVersion(int senderIndex, int port, int receiver);
    bool HasIPVersion() const { return m_bIPVersion; }
    uint16_t GetIPVersion() const;

    uint32_t SaveBasicParamToRcv(bool ignored, ICustomProgressbar* bar, int mode, uint32_t senderID,
                                 int port, int* receivers, int count);

    // Pause of the progress polling; tests replace it.
    static void (*s_pollSleep)(unsigned ms);

private:
    CHWParamRcvGeneral& Model();

    CHWParamReceiver* m_pParam;
    bool m_bError = false;
    bool m_bIPVersion = false;
};
