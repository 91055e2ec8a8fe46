#pragma once
// Colour-gamut and brightness logic: the cached original colours and gamut
// coefficients of the receiving cards, read from and written to the cards.
#include <QList>
#include <cstdint>
#include <functional>

#include "DevlogicExport.h"
#include "IColorBrightLogic.h"
#include "Lxy.h"

class ICustomProgressbar;
class IDeviceManager;
class IReceiverOP;
class IProcessorSOP;
class IProcessorZOP;
class IProcessorVOP;
struct SColourGamutOriginal;

#pragma pack(push, 1)
// Gamut coefficients of one card: nine in card order (diagonal first).
struct SColourGamutCoef {
    uint32_t senderID = 0;
    uint8_t port = 0;
    uint16_t rcv = 0;
    uint8_t enabled = 0;
    float coef[9] = {};
};
#pragma pack(pop)

class DEVLOGIC_EXPORT CColorBrightLogic final : public IColorBrightLogic {
public:
    static constexpr uint32_t kRcNoOriginals = 0xE083101Eu;

    CColorBrightLogic();
    CColorBrightLogic(const CColorBrightLogic&) = delete;
    CColorBrightLogic& operator=(const CColorBrightLogic&) = delete;
    ~CColorBrightLogic();

    CLxy* GetDefaultValue(int index) override;
    void LoadDefaultValueFromFile() override;
    bool UpdateInterface();
    uint32_t ReadHWGamutOriginal(int sender, int port, int rcv, ICustomProgressbar* bar) override;
    uint32_t ReadHWGamutCoeff(int sender, int port, int rcv, ICustomProgressbar* bar) override;
    SColourGamutOriginal* GetGamutOriginal(int sender, int port, int rcv);
    // The four colours of lxy into the cached original record, when there is one.
    void RefillMemory(int sender, int port, int rcv, CLxy* lxy);
    QList<SColourGamutOriginal*>* GetGamutOriginalArr() override { return &m_originals; }
    SColourGamutCoef* GetGamutCoeff(int sender, int port, int rcv) override;
    bool GetCoeff(int sender, int port, int rcv, float* out) override;
    bool GetBrightRGB(int sender, int port, int rcv, CLxy* lxy) override;
    // Write failures and missing device interfaces give false.
    bool SaveHWBrightRGB(int sender, int port, int rcv, CLxy* lxy) override;
    bool SendGamutCoef(int sender, int port, int rcv, float* values) override;
    bool SaveGamutCoefData(int sender, int port, int rcv, float* values) override;
    bool LoadRcvFlashBase(int sender, int port, int rcv) override;
    static bool SameBatch(const CLxy* a, const CLxy* b);
    // Every colour of lxy zero.
    static void ZeroLxy(CLxy& lxy);
    bool IsSameBatch(CLxy* a, CLxy* b) override { return SameBatch(a, b); }
    void Release() override;

    // The gamut switch and the neutral coefficients of one card, and the
    // switches of the selected or of all cards.
    uint32_t SetColorGamutAdjEnable(int sender, int port, int rcv, bool on) override;
    uint32_t SetGamutCoefZero(int sender, int port, int rcv) override;
    bool GetSelectedRecvEnableAdjStaus(bool& someOn, bool& someOff, bool& someUnsupported) override;
    bool GetAllRecvEnableAdjStaus(bool& someOn, bool& someOff) override;
    // Selections of the colour-brightness page and the batches in them.
    bool HasTileSelected() override;
    bool AllSelectedInOneBatch() override;
    bool AllRecvInOneBatch() override;
    bool SelectSameBatch() override;
    bool SelectAllRecv() override;
    // A gamut test pattern shown by one sender.
    uint32_t SetGamutTestMode(int sender, int mode, int colour) override;

    // The 16-bit form of a coefficient is coefficient x 65535: the card
    // order of the caller's nine, each kept within 0 .. 1.
    static void ToCardOrder(const float* callerOrder, float* cardOrder);
    static void ToCallerOrder(const float* cardOrder, float* callerOrder);

    void SetSleep(std::function<void(int)> sleep) { m_sleep = std::move(sleep); }

private:
    // The receivers a read visits: (sender, port, receiver) of every port of
    // the matching senders, with the count of all of them.
    template <typename F>
    uint32_t Walk(int sender, int port, int rcv, ICustomProgressbar* bar, F&& visit);

    QList<SColourGamutCoef*> m_coefs;
    QList<SColourGamutOriginal*> m_originals;
    CLxy m_defaults[4];
    IDeviceManager* m_pManager = nullptr;
    IReceiverOP* m_pRcvOP = nullptr;
    IProcessorSOP* m_pSOP = nullptr;
    IProcessorZOP* m_pZOP = nullptr;
    IProcessorVOP* m_pVOP = nullptr;
    std::function<void(int)> m_sleep;
};
