/*
 * Offers pages the reading, sending and saving of colour-gamut coefficients and brightness values,
 * mostly for one receiver addressed by sender, port and receiver index. Other calls name no
 * receiver and work on the selection or on all receivers, so their answer depends on state kept in
 * the implementing object. The slot numbers give the call order in the virtual table, which pages
 * and library must share.
 */
#pragma once
// Colour-gamut and brightness logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
#include <QList>
#include <cstdint>

class CLxy;
class ICustomProgressbar;
struct SColourGamutCoef;
// Slot 12 hands out a list of pointers to these records. Copying the QList copies the pointers,
// not the records, and destroying it frees none of them.
struct SColourGamutOriginal;

// Slots 3 and 4 report through separate flags because a mixed group can be on and off at once. The
// float pointers in slots 7, 8 and 14 carry no length, so the callee cannot check the buffer.
class IColorBrightLogic {
public:
    /* 0 */ virtual CLxy* GetDefaultValue(int index) = 0;
    /* 1 */ virtual void LoadDefaultValueFromFile() = 0;
    /* 2 */ virtual uint32_t SetColorGamutAdjEnable(int sender, int port, int rcv, bool on) = 0;
    /* 3 */ virtual bool GetSelectedRecvEnableAdjStaus(bool& someOn, bool& someOff,
                                                       bool& someUnsupported) = 0;
    /* 4 */ virtual bool GetAllRecvEnableAdjStaus(bool& someOn, bool& someOff) = 0;
    /* 5 */ virtual bool GetBrightRGB(int sender, int port, int rcv, CLxy* lxy) = 0;
    /* 6 */ virtual bool SaveHWBrightRGB(int sender, int port, int rcv, CLxy* lxy) = 0;
    /* 7 */ virtual bool SendGamutCoef(int sender, int port, int rcv, float* values) = 0;
    /* 8 */ virtual bool SaveGamutCoefData(int sender, int port, int rcv, float* values) = 0;
    /* 9 */ virtual bool LoadRcvFlashBase(int sender, int port, int rcv) = 0;
    /* 10 */ virtual uint32_t ReadHWGamutOriginal(int sender, int port, int rcv,
                                                  ICustomProgressbar* bar) = 0;
    /* 11 */ virtual uint32_t ReadHWGamutCoeff(int sender, int port, int rcv,
                                               ICustomProgressbar* bar) = 0;
    /* 12 */ virtual QList<SColourGamutOriginal*>* GetGamutOriginalArr() = 0;
    /* 13 */ virtual SColourGamutCoef* GetGamutCoeff(int sender, int port, int rcv) = 0;
    /* 14 */ virtual bool GetCoeff(int sender, int port, int rcv, float* out) = 0;
    /* 15 */ virtual void Release() = 0;
    /* 16 */ virtual bool HasTileSelected() = 0;
    /* 17 */ virtual bool AllSelectedInOneBatch() = 0;
    /* 18 */ virtual bool AllRecvInOneBatch() = 0;
    /* 19 */ virtual bool SelectSameBatch() = 0;
    /* 20 */ virtual bool IsSameBatch(CLxy* a, CLxy* b) = 0;
    /* 21 */ virtual uint32_t SetGamutCoefZero(int sender, int port, int rcv) = 0;
    /* 22 */ virtual uint32_t SetGamutTestMode(int sender, int mode, int colour) = 0;
    /* 23 */ virtual bool SelectAllRecv() = 0;

protected:
    // Protected, so pages cannot delete through the interface; Release in slot 15 is the call they
    // have instead.
    ~IColorBrightLogic() = default;
};
