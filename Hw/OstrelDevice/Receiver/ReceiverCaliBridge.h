#pragma once
// The face through which the receiver operations reach their calibration
// transfer object. The transfer is a part of its own that builds on the
// receiver operations, so it installs the maker of this face
// (CReceiverOP::SetCaliBridgeMaker); without it every calibration call
// answers 0xE0830001, as with no transfer object.
#include <cstdint>

#include "ReceiverOP.h"

class CCaliDataIO;
class CColorCorrectCoef;
struct S9FloatCoef;
struct SPictureSaveParam;

class CReceiverOP::CaliBridge {
public:
    virtual ~CaliBridge() = default;
    virtual uint32_t Init(int width, int height, uint32_t sender, bool chroma) = 0;
    virtual uint32_t SetCorrectCoefPtr(uint32_t sender, CColorCorrectCoef* set) = 0;
    virtual uint32_t ChangeSendCard(uint32_t sender) = 0;
    virtual uint32_t SetScOffset(int x, int y) = 0;
    virtual void SetModuleLineDir(int direction) = 0;
    virtual uint32_t SetCoef(S9FloatCoef* coef, int x, int y, int width, int height) = 0;
    virtual uint32_t GetSizeFromCoefFile(const char* path, int& width, int& height, bool nine) = 0;
    virtual uint32_t LoadCoefFromFile(S9FloatCoef* coef, int width, int height, bool nine,
                                      const char* path) = 0;
    virtual uint32_t SaveCoefToFile(S9FloatCoef* coef, int width, int height, int left, int top,
                                    int regionWidth, int regionHeight, bool nine,
                                    const char* path) = 0;
    virtual uint32_t WriteCoefToRcvEx(SProgressWatcherEx2* watcher, int count, int* ports,
                                      int* cards, bool chroma, bool signedForm, uint8_t slot,
                                      bool option) = 0;
    virtual uint32_t WriteCoefToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports,
                                         int* cards, uint16_t* modules, bool chroma,
                                         bool signedForm, uint8_t slot) = 0;
    virtual uint32_t WriteCoefToMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                       bool chroma, bool signedForm, uint8_t slot) = 0;
    virtual uint32_t SendFCCLDataToRcv(SProgressWatcherEx2* watcher, bool chroma, uint8_t port,
                                       uint16_t card, bool sdram) = 0;
    virtual uint32_t WriteFCCLToRcv(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                                    bool chip) = 0;
    virtual uint32_t WriteFCCLToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports,
                                         int* cards, uint16_t* modules, bool chroma, bool chip) = 0;
    virtual uint32_t ReadCoefFromRcv(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                                     S9FloatCoef* dest, bool packed, uint8_t bank,
                                     bool subBank) = 0;
    virtual uint32_t ReadFCCLFromRcv(SProgressWatcherEx2* watcher, int port, int card,
                                     S9FloatCoef* dest, bool chip) = 0;
    virtual uint32_t ReadCoefFromMoudle(SProgressWatcherEx2* watcher, bool chroma, int port,
                                        int card, S9FloatCoef* dest, bool packed, uint8_t bank) = 0;
    virtual uint32_t ReadCoefFromOneMoudle(SProgressWatcherEx2* watcher, bool chroma, int port,
                                           int card, uint16_t module, S9FloatCoef* dest,
                                           bool packed) = 0;
    virtual uint32_t ReadFCCLCoefFromOneMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                               uint16_t module, S9FloatCoef* dest, bool chip) = 0;
    virtual uint32_t DoSendPictureDataParam(uint32_t sender, int port, int card,
                                            SPictureSaveParam& record) = 0;
    // The transfer object behind the face.
    virtual CCaliDataIO* Transfer() = 0;
};
