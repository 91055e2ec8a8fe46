#pragma once
// What the EDID and the colour depth and frame rate dialogs ask of the
// video-source logic. Once the library has the video-source logic the face
// forwards to it; before that it takes the model limits from the logic
// layer's EDID limit tables and otherwise answers as for a sender without
// input information: no input rate, no output limit exceeded, no present
// EDID, and a send that only succeeds in demo mode. A test installs its own.
#include <QString>
#include <cstdint>

#include "DialogkitExport.h"
#include "FeedstageDefine.h"
#include "SenderParam.h"

class CSenderEdidLimitData;

class DIALOGKIT_EXPORT IDialogFeedstage {
public:
    virtual ~IDialogFeedstage() = default;
    // Highest input frame rate of the sender in hertz; 0 when unknown.
    virtual float GetAllInputMaxRate(int sender) = 0;
    // True when the sender's output exceeds a limit of its model; flags name
    // the limits (0x800, 0x1000, 0x2000, 0x8000000, 0x10000000).
    virtual bool IsMustBeTmodeByOutput(int sender, unsigned& flags) = 0;

    virtual bool GetEdidLimitInfo(int sender, int inputCode, CSenderEdidLimitData* limits) = 0;
    virtual QString GetInputSignalTypeString(int sender, const SSignalPosInfo& pos,
                                             bool details) = 0;
    virtual bool GetInputSignalEDIDInfo(int sender, const SSignalPosInfo& pos,
                                        SHwEdidInfo& info) = 0;
    virtual int GetVideoEdidErrorInfo(int width, int height, int limit, QString& message) = 0;
    // 0 on success.
    virtual uint32_t SetEdidInfo(int sender, int inputCode, const SHwEdidInfo& info) = 0;
    virtual uint32_t SetNewSenderCutToValid(int sender, bool redetect) = 0;
    virtual bool CheckSuccessOldSenderSetEdid(int sender, int width, int height, bool& success) = 0;
};

// Null restores the answers of the video-source logic, or the built-in ones.
DIALOGKIT_EXPORT void SetDialogFeedstage(IDialogFeedstage* face);
DIALOGKIT_EXPORT IDialogFeedstage* GetDialogFeedstage();
