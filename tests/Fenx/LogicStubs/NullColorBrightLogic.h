/*
 * Answers colour and brightness calls with false, 0 or nullptr and stores nothing, so loading,
 * saving and sending have no effect on later reads. Pointer results are null and must be tested
 * before use. Buffers and bool references passed for output keep the caller's contents.
 */
#pragma once
// Neutral stand-in for the logic interface: every call answers a zero or
// empty value. Test fakes derive from it and override what a case needs.
#include "IColorBrightLogic.h"

class CNullColorBrightLogic : public IColorBrightLogic {
public:
    virtual ~CNullColorBrightLogic() = default;
    // Stays null after LoadDefaultValueFromFile. A fake that returns a CLxy must keep it alive
    // while callers use it.
    CLxy* GetDefaultValue(int) override { return nullptr; }
    void LoadDefaultValueFromFile() override {}
    uint32_t SetColorGamutAdjEnable(int, int, int, bool) override { return {}; }
    bool GetSelectedRecvEnableAdjStaus(bool&, bool&, bool&) override { return {}; }
    bool GetAllRecvEnableAdjStaus(bool&, bool&) override { return {}; }
    bool GetBrightRGB(int, int, int, CLxy*) override { return {}; }
    bool SaveHWBrightRGB(int, int, int, CLxy*) override { return {}; }
    bool SendGamutCoef(int, int, int, float*) override { return {}; }
    bool SaveGamutCoefData(int, int, int, float*) override { return {}; }
    bool LoadRcvFlashBase(int, int, int) override { return {}; }
    uint32_t ReadHWGamutOriginal(int, int, int, ICustomProgressbar*) override { return {}; }
    uint32_t ReadHWGamutCoeff(int, int, int, ICustomProgressbar*) override { return {}; }
    // Null rather than an empty list, also after ReadHWGamutOriginal has returned 0.
    QList<SColourGamutOriginal*>* GetGamutOriginalArr() override { return nullptr; }
    SColourGamutCoef* GetGamutCoeff(int, int, int) override { return nullptr; }
    bool GetCoeff(int, int, int, float*) override { return {}; }
    void Release() override {}
    bool HasTileSelected() override { return {}; }
    bool AllSelectedInOneBatch() override { return {}; }
    bool AllRecvInOneBatch() override { return {}; }
    bool SelectSameBatch() override { return {}; }
    // False even when both pointers are the same, so a batch comparison needs a fake that really
    // compares.
    bool IsSameBatch(CLxy*, CLxy*) override { return {}; }
    uint32_t SetGamutCoefZero(int, int, int) override { return {}; }
    uint32_t SetGamutTestMode(int, int, int) override { return {}; }
    bool SelectAllRecv() override { return {}; }
};
