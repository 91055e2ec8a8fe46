#pragma once
// Limits of a custom input resolution per input kind of the selected sender
// model, and the check of a typed size against them.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CSenderEdidLimitData {
public:
    CSenderEdidLimitData();

    void SetToTolvern();
    void SetToOldSender();
    void SetToAldrevoDelphrin();
    void SetToGrendolinHestramorIvorlane();
    void SetToMordavel();
    void SetToRostavelEskaronHDMI();
    void SetToRostavelEskaronVerrandelOskarelDVI();
    void SetToJessamor();
    void SetToVerrandelHDMI();
    void SetToVerrandelPRO_G2HDMI();
    void SetToOskarelHDMI();
    void SetToOskarelPROHDMI();
    void SetToLorvenne();
    void SetToKaldrinPro_V();
    void SetToInvalid();
    // Keeps to what a detailed timing of the EDID block holds: 12 bits of
    // width and of height (4095).
    void FitTimingBlock();

    bool bValid = false;
    int maxWidth = 0;
    int maxHeight = 0;
    int maxPixelCount = 0;
    bool bDisplayIdExt = false;
    QList<QSize> sizeList;
    QList<QString> depthList;
    QList<QString> samplingList;
    QList<QString> rateList;

private:
    void Set(int width, int height, int pixels, const QList<QSize>& sizes);
};

class DEVLOGIC_EXPORT CSenderEdidLimit {
public:
    CSenderEdidLimit() = delete;

    static void SetSenderIndex(int senderIndex);
    static void SetSenderType(uint32_t typeCode);

    static void SetToTolvern();
    static void SetToRostavel();
    static void SetToTambrelis();
    static void SetToEskaron();
    static void SetToVerrandel();
    static void SetToZembrol();
    static void SetToAldrevo();
    static void SetToSablemar();
    static void SetToCasselin();
    static void SetToDelphrin();
    static void SetToJorrimac();
    static void SetToOskarel();
    static void SetToPemberlin();
    static void SetToQuintrel();
    static void SetToVerrandelPRO();
    static void SetToAbrevane();
    static void SetToHestramor();
    static void SetToOskarelPRO();
    static void SetToMordavel();
    static void SetToLorvenne();
    static void SetToSelvadon();
    static void SetToKaldrinPRO();
    static void SetToJessamor();
    static void SetToVerrandelPRO_G2();
    static void SetToKaldrinPRO_V();
    static void SetToFrambelGestrin();
    static void SetToOldSender();

    static bool GetEdidInfo(int senderIndex, uint8_t inputCode, CSenderEdidLimitData* out);
    static int GetVideoEdidErrorInfo(int width, int height, int limit, QString& text);
    static int GetEdidMinWidth() { return m_minWidth; }
    static int GetEdidMinHeight() { return m_minHeight; }

    // The video-source logic's answers about an input: its sub-board type
    // and whether its HDMI or DP EDID may be widened. The video-source
    // logic sets them; unset, an input has no sub-board and no widening.
    struct SInputQueries {
        std::function<int(int sender, int input)> subBoardType;
        std::function<bool(int sender, int input)> hdmiExpand;
        std::function<bool(int sender, int input)> dpExpand;
    };
    static void SetInputQueries(const SInputQueries& queries);

    static CSenderEdidLimitData m_hdmi, m_dvi, m_dp, m_hdmiEx, m_dpEx, m_dviEx, m_vbo;
    static bool m_isEven;
    static bool m_octupleOverHD;
    static bool m_DpDisplay;
    static const int m_minWidth = 256;
    static const int m_minHeight = 256;

private:
    static void Rest();
    static SInputQueries s_queries;
};
