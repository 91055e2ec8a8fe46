#pragma once
// Receiving cards of the built-in demo device set, all on sender index 0,
// with a soft-edge buffer per card. The receiver logic reads them in demo
// mode instead of the live store.
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CaliOperation.h"
#include "DevlogicExport.h"
#include "HwReceiverInfo.h"
#include "ReceiverData.h"

struct SDetectReceiverData;
struct SColourGamutOriginal;
struct SColourGamutCoef;
struct SEepromColorGamutCoefEx;

class DEVLOGIC_EXPORT CDemoReceiverData {
public:
    CDemoReceiverData();
    CDemoReceiverData(const CDemoReceiverData&) = delete;
    CDemoReceiverData& operator=(const CDemoReceiverData&) = delete;

    // Both free every card and build the layout of the project's demo model.
    void Init();
    void SetToDefault();
    void SetToGestrinRcvInfo();
    void SetToVerrandelPRORcvInfo();
    void SetToRostavelRcvInfo();
    void SetToVerrandelRcvInfo();
    void SetToOskarelPRORcvInfo();
    void SetToYarrowinRcvInfo();
    void SetCendrovanRcvInfo();
    void SetHollivantRcvInfo();
    // A soft-edge buffer of 128s for every card of sender 0.
    void SetBlendlineColorBright();

    // Appends a card to the port; the rectangle is inclusive.
    void AddReceiverInfo(int senderIndex, int port, const QRect& rect);
    // -1 matches every port or sender.
    void DeleteReceiverInfo(int senderIndex, int port);
    void RemovePortRcvs(int senderIndex, int port) { DeleteReceiverInfo(senderIndex, port); }
    void DeleteAllRcvInfo();
    void RemoveAllRcv() { DeleteAllRcvInfo(); }

    // -1 matches every value.
    int GetRcvCount(int senderIndex, int port) const;
    // Exact matches only: -1 finds nothing.
    const SRcvCardInfo* GetReceiverInfo(int senderIndex, int port, int rcv) const;
    // By running number in key order.
    const SRcvCardInfo* GetReceiverInfo(int n) const;
    bool IsRcvExist(int senderIndex, int port, int rcv) const;
    QRect GetRcvControlArea(int senderIndex, int port, int rcv) const;

    // The card that answers for a position: the card itself, the card of
    // the port that backs it up, the card 20 ports on, or on the fibre
    // models the card of the fibre-served port.
    bool MatchRightRcvInfoBefore(int senderIndex, int port, int rcv, int& outSender, int& outPort,
                                 int& outRcv) const;
    // Rate and text "(0.00/1000,000)"; in order when the rate is at most 1
    // or at most 20 packets failed.
    bool IsRcvCableOK(int senderIndex, int port, int rcv, QString& text) const;
    bool IsRcvTemperatureValid(int senderIndex, int port, int rcv) const;
    float GetRcvTemperature(int senderIndex, int port, int rcv) const;
    uint32_t GetRunningTime(int senderIndex, int port, int rcv) const;
    int GetCalibrateType(int senderIndex, int port, int rcv) const;
    // Every demo card takes soft edges and colour-gamut values.
    bool IsRcvSupportGamut(int senderIndex, int port, int rcv) const;
    bool IsSupportBlendline(int senderIndex, int port, int rcv) const;
    // The demo cards carry no monitoring board.
    bool IsExistTulvaro(int, int, int) const { return false; }
    bool IsExistBraskenBoard(int, int, int) const { return false; }

    // The monitoring record of the card at running number n (untouched when
    // there is none). The type text comes from the product names, which the
    // library does not have yet.
    void CopyDataToMonitor(int n, SDetectReceiverData& record, bool basicOnly) const;

    // The card's soft-edge buffer (area width x height bytes), or null.
    uint8_t* GetAdvBlendlineData(int senderIndex, int port, int rcv);
    // A rectangle of the buffer, row by row; 0x80000008 without a buffer.
    uint32_t ReadSeamCorrectFromRcv(int senderIndex, int port, int rcv, const QRect& rect,
                                    uint8_t* out) const;
    uint32_t SetSeamCorrectToRcv(int senderIndex, int port, int rcv, const QRect& rect,
                                 const uint8_t* in);

    bool GetBlendlineEnable() const { return m_blendline; }
    void SetBlendlineEnable(bool on) { m_blendline = on; }
    bool IsCoefFromModule() const { return m_coefFromModule; }
    void SetCoefFromModule(bool on) { m_coefFromModule = on; }
    bool GetCalibrationEnable() const { return m_calibrationEnable; }
    void SetCalibrationEnable(bool on) { m_calibrationEnable = on; }
    // Colour gamut of the demo cards: original values and coefficients with
    // their switch, made with the soft-edge data; 0x80000008 for a card
    // without them. Switching where nothing matches is no failure.
    uint32_t ColourGamutGetOriginal(SColourGamutOriginal& record) const;
    uint32_t ColourGamutSetOriginal(const SColourGamutOriginal& record);
    uint32_t ColourGamutGetCoefAndEnable(int senderIndex, int port, int rcv,
                                         SColourGamutCoef& out) const;
    uint32_t ColourGamutSetEnable(int senderIndex, int port, int rcv, bool on);
    uint32_t ColourGamutSetCoef(int senderIndex, int port, int rcv,
                                const SEepromColorGamutCoefEx& coef);

    // Calibration coefficients written to a card: one point a pixel of its
    // area, row by row, brightness and chroma kept apart. Null for a card
    // never written, or written for an area of another size.
    void SetCaliCoef(int senderIndex, int port, int rcv, const QSize& area,
                     std::vector<S3WordCoef> points);
    void SetCaliCoef(int senderIndex, int port, int rcv, const QSize& area,
                     std::vector<S9WordCoef> points);
    const std::vector<S3WordCoef>* GetBrightCaliCoef(int senderIndex, int port, int rcv,
                                                     const QSize& area) const;
    const std::vector<S9WordCoef>* GetChromaCaliCoef(int senderIndex, int port, int rcv,
                                                     const QSize& area) const;

    // The calibration status of every matching demo card (-1 matches all).
    void SetCalibrateType(int senderIndex, int port, int rcv, uint32_t type);
    // The light (bit 0 of lightFlags: off) and soft-edge (bit 0 of
    // seamEnableFlags: on) states of every matching demo card.
    void SetLightOff(int senderIndex, int port, int rcv, bool off);
    void SetSeamEnable(int senderIndex, int port, int rcv, bool on);
    const SRcvCardRecord* GetCardRecord(int senderIndex, int port, int rcv) const;
    // The basic parameters written to every matching card (-1 matches all);
    // the number of cards written.
    int SetBasicParams(int senderIndex, int port, int rcv, const QByteArray& image);

private:
    static uint64_t Key(int senderIndex, int port, int rcv);
    template <class F>
    void EachCard(int senderIndex, int port, int rcv, F f);
    // The layout of the 5- or 8-card models on every port of sender 0.
    void BuildLayout(const SRcvCardInfo& tpl, int cards, bool eight, int width, int height);
    void Insert(const SRcvCardInfo& card);

    // The port of a card key (its card bits cleared).
    static uint64_t PortKey(uint64_t key) { return key & ~uint64_t(0xFFFF); }

    std::map<uint64_t, std::unique_ptr<SRcvCardRecord>> m_rcvCardInfos;
    // Cards per port (key with the card bits cleared), kept with the map so
    // that counting never walks every card.
    std::map<uint64_t, int> m_portCounts;
    std::map<uint64_t, std::vector<uint8_t>> m_seams;
    SRcvCardInfo m_cendrovan;
    SRcvCardInfo m_hollivant;
    bool m_blendline = false;
    bool m_coefFromModule = false;
    bool m_calibrationEnable = false;
    struct SDemoGamut {
        bool hasOriginal = false;
        uint32_t original[9] = {};
        uint8_t enabled = 0;
        float coef[9] = {1, 1, 1, 0, 0, 0, 0, 0, 0};  // card order: the identity
    };
    std::map<uint64_t, SDemoGamut> m_gamut;
    template <class T>
    struct SDemoCaliCoef {
        QSize area;
        std::vector<T> points;
    };
    std::map<uint64_t, SDemoCaliCoef<S3WordCoef>> m_brightCoef;
    std::map<uint64_t, SDemoCaliCoef<S9WordCoef>> m_chromaCoef;
    SDemoGamut* Gamut(int senderIndex, int port, int rcv);
};
