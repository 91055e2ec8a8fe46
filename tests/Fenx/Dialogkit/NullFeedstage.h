#pragma once
// A video-source face that answers every question with nothing; the fakes of
// the dialog tests and benchmarks override what they need.
#include "DialogFeedstage.h"
#include "SenderEdidLimit.h"

class CNullFeedstage : public IDialogFeedstage {
public:
    float GetAllInputMaxRate(int) override { return 0; }
    bool IsMustBeTmodeByOutput(int, unsigned&) override { return false; }
    bool GetEdidLimitInfo(int, int, CSenderEdidLimitData*) override { return false; }
    QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) override { return {}; }
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo&) override { return false; }
    int GetVideoEdidErrorInfo(int, int, int, QString&) override { return 0; }
    uint32_t SetEdidInfo(int, int, const SHwEdidInfo&) override { return 0; }
    uint32_t SetNewSenderCutToValid(int, bool) override { return 0; }
    bool CheckSuccessOldSenderSetEdid(int, int, int, bool&) override { return false; }
};
