#pragma once
// What the EDID and the colour depth and frame rate dialogs ask of the
// video-source logic. Its interface does not offer these operations yet, so
// the library reaches them through this face. The built-in answers take the
// model limits from the logic layer's EDID limit tables and otherwise answer
// as for a sender without input information: no input rate, no output limit
// exceeded, no present EDID, and a send that only succeeds in demo mode. The
// video-source logic, or a test, installs its own.
#include <QString>
#include <cstdint>

#include "DialogkitExport.h"
#include "SenderParam.h"

class CSenderEdidLimitData;

// The EDID of one input.
struct SHwEdidInfo {
    uint32_t inputCode = 0;
    uint32_t refreshRate = 0;  // whole hertz
    uint8_t fractional = 0;    // rate times 1000/1001
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t colorFlags = 0;  // bits 1-3 depth, 4-7 format
    uint8_t standard = 0;    // 0 CVT reduced blanking, 1 CVT
    uint8_t connectPC = 0;
};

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

// Null restores the built-in answers.
DIALOGKIT_EXPORT void SetDialogFeedstage(IDialogFeedstage* face);
DIALOGKIT_EXPORT IDialogFeedstage* GetDialogFeedstage();
